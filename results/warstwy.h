#pragma once
// The active result layer of the results picture: the switches of
// TWarstwaWynikow in the order in which the main painter tests them, leaving
// a layer (the presentation state goes back to its rest) and reading the
// model again while a view is kept.
#include "results/wyniki.h"

namespace qd6::wyniki {

// The result layers in the order of the main painter's chain; the first
// switch that is on is the one painted. Brak: no result layer.
enum class WarstwaRysunku : int {
  Brak = 0,
  OdksztalceniaGrubosci,
  Ugiecia,
  SilyPretow,
  MomentyPlyt,
  SilyTarczowe,
  SilyPoprzeczne,
  NaprezeniaPowierzchni,
  Odksztalcenia,
  NaprezeniaPretow,
  StalPowlok,
  Reakcje,
  Podloze,
  KlasyStali,
  Drewno,
  Zbrojenie,
  Rysy,
  Sztywnosc,
  ZalozeniaGruntu,
  NaprezeniaGruntu,
  SilyWPasmie,
};

// The switch of a layer (null for Brak).
bool* Przelacznik(TWarstwaWynikow& t, WarstwaRysunku k);
// The first layer of the chain whose switch is on. The reactions layer
// counts only while no diagram along a line is shown; with `pomin` the
// test starts after that layer (a layer whose own condition failed).
WarstwaRysunku PierwszaWarstwa(const TWarstwaWynikow& t, bool trybWykresu,
                               WarstwaRysunku pomin = WarstwaRysunku::Brak);
// Clears every result switch (and buckling); ModelUgiety stays.
void WylaczWarstwy(TWarstwaWynikow& t);
// Sets the one layer, clearing the others.
void WlaczWarstwe(TWarstwaWynikow& t, WarstwaRysunku k);

// Leaves the shown result kind: the state part of closing a result view.
// The window hides its legend panels through Okno.UkryjPaneleWyniku. When
// the deflection layer was on, "Charakterystyczne" is unchecked and the EN
// factors of every variant are read again from .AEN (a file with fewer
// records than variants is deleted and the defaults 1.35, 0.85, 1.5, 0.7
// taken).
void ZamknijWynikiWidoku(Wyniki& w);

// Reads the header (keeping the depth of soil stresses at byte 496) and the
// task again after its files changed, then fits the picture and puts the
// kept centre back at the middle. False when the task cannot be read (its
// message given).
bool CzytajModelPonownie(Wyniki& w);

}  // namespace qd6::wyniki
