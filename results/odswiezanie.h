#pragma once
// The result refresh for the shown variant: the support state and the
// switched-off elements of the variant, the displacements, the values of
// the active result layer, and the extremes that scale diagrams and
// legends; and the drawing colour table.
#include <cstdint>

#include "results/wyniki.h"

namespace qd6::wyniki {

// Checks and loads the result files the active layer needs. A missing
// layer file gives "Brak pliku: " and the close command of the results
// window (w.ZamknijProgram); false when the refresh stopped.
bool SprawdzPlikiWynikow(Wyniki& w);

// Resets the read-outs, picks the value kind when none is picked, and
// refreshes.
bool PrzygotujPokazWynikow(Wyniki& w);

// The kind of values a result layer starts with: a base variant's design
// values, an added variant's characteristic ones, the envelope's design
// values.
void WartosciNaWejsciuWarstwy(Wyniki& w);

// The largest displacement components and the extremes of the bar or
// reaction layer.
void WyznaczMaksimaWynikow(Wyniki& w);

// Fills KoloryRysunku (slots 1..11) from the background colour in slot 0
// ($00BBGGRR); `kolor` chooses colour or black and white on white paper.
void UstawKoloryRysunku(Wyniki& w, bool kolor);

}  // namespace qd6::wyniki
