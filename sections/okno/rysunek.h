#pragma once
// Drawing of the current section from the screen points of the last
// DopasujSzkic: outlines and holes, principal and plastic axes, reference
// marks and dimension lines. One painter serves the main window's sketch,
// the property list, its printout and its clipboard picture; d multiplies
// every pixel size (1 on screen, 3 on paper).
#include "sections/sekvio.h"
#include "ui/canvas.h"

namespace qd6::sekvio {

// The other coordinate system of the property list (origin in mm, angle in
// degrees), drawn when Pokaz is set.
struct TInnyUklad {
  bool Pokaz = false;
  double X0 = 0, Y0 = 0, Fi = 0;
};

// Outlines hatched, holes white; free figures when the main window holds
// them.
void RysujPrzekroj(TStanSekvio& st, ui::Canvas& c, int d, bool papier);
// Principal axes from the centroid to the box less its margin, labelled, and
// the plastic axes (purple) of every kind but 8.
void RysujOsie(TStanSekvio& st, ui::Canvas& c, int szerokosc, int wysokosc, int margines, bool trybEN, int d);
// Origin arrows ("X", "Y", "P"), the centroid "S", the shear centre "T" and
// the other coordinate system, in red (its axes blue).
void RysujZnaczniki(TStanSekvio& st, ui::Canvas& c, int dlugosc, bool trybEN, const TInnyUklad& inny, int d);
// Recomputes the screen points of the dimension lines from their point
// numbers (kinds 5 to 8: two overall lines).
void UlozLinieWymiarowe(TStanSekvio& st);
// One dimension line in a box of the given size; stores the text place in
// the entry's anchor.
void RysujLinieWymiarowa(ui::Canvas& c, TLiniaWymiarowa& l, int szerokosc, int wysokosc, int d);
// The text of a dimension value: mm with one decimal, ".0" dropped, comma,
// a blank on each side.
std::string TekstWymiaru(double wartosc);
// The screen point of a model point by the sketch transform in force.
TPunktEkranu PunktNaEkranie(const TStanSekvio& st, double x, double y, int wysokosc);

}  // namespace qd6::sekvio
