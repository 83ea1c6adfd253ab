#pragma once
// The soil values along a line of the soil grid: "Wykresy" of the soil
// menu picks a segment, a polyline or an arc over grid nodes and shows the
// stress (or settlement) of the nodes on it in the diagram window, against
// the distance along the line; "Przebiegi" picks segments and draws the
// values as a course standing on each segment over the grid, "Wygląd.."
// sets the look of the courses; "Odległość" adds the distance along the
// picked nodes to the old soil list.

namespace qd6::wyniki {

class TFormWyniki;
struct GruntOkna;

// The pick of the line over the shown grid nodes: for the diagram window
// (`wykres`) with the segment ticked and the polyline and the arc offered,
// for a course with the segment alone; "Zakończ" ends either.
void WykresGruntu(TFormWyniki& f, bool wykres);

// The four items in the soil menu, and their marks and visibility as the
// menu's choices stand.
void DodajWykresyGruntu(GruntOkna& g);
void ZaznaczWykresyGruntu(GruntOkna& g);

}  // namespace qd6::wyniki
