#pragma once
// The full lists of the bar read-outs: "Pełna lista" of bar forces and of
// bar stresses (every variant at every read place of the kind, one block
// per place, one line per variant) and "Pełny odczyt" of bar forces (for
// every chosen leading force the whole set of forces of the envelope's
// state giving its maximum, in the main box, and its minimum, in the
// minimum box).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "results/listy/lista.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

// The factor of a value x of variant v in the full lists, by the shown
// variant or envelope and the value menus `menu`: with the envelope shown
// "Charakterystyczne" gives the dynamic factor (1 with `bezCharObw`),
// "Obliczeniowe" the PN-B factor of x's sign times the dynamic factor;
// with a variant shown and "Obliczeniowe" the PN-B factor of x's sign, or
// by "Wg PN-EN" |γG| of a permanent variant else γQ, times the dynamic
// factor while "Wsp.dynamiczny" is ticked; 1 otherwise.
double CzynnikPelnejListy(const Wyniki& w, const UstawieniaWynikow& menu, bool obwiednia, int v, double x,
                          bool bezCharObw);

// The kind of values a full list's caption names: " (char.)", " (obl.)"
// or " (obl.*dyn.)".
std::string OpisWartosci(const Wyniki& w);

// The headings of the bar-force and bar-stress full lists by model type
// and axis names.
std::array<std::string, 6> NaglowkiSilPelnejListy(const Wyniki& w);
std::array<std::string, 6> NaglowkiNaprezenPelnejListy(const Wyniki& w);

// What the Max/Min read-out computed: per (bar place, leading force) the
// bar (solver position), the leading force (1..6) and the maximum and
// minimum sets of six forces.
struct TParaMaxMin {
  int Miejsce = 0;  // 1-based order of the place; a new number starts a block
  std::int32_t Pret = 0;
  int Wiodaca = 1;
  std::array<double, 6> Max{}, Min{};
};

// The Max/Min list of bar forces: " Ne", " Wg" and the shown force
// columns (with "Składowe" those of the model type, else the chosen
// leading ones); a dashed line closes each bar's block when more than one
// bar place exists.
void BudujListeMaxMinSilPretow(const Wyniki& w, const std::vector<TParaMaxMin>& pary, int liczbaMiejsc,
                               TLista& l);

// "Pełna lista" of the bar read-out (`sily`: forces, else stresses) at
// every read place of its kind; shown in the list window. OK removes the
// listed places. False when nothing was listed.
bool PokazPelnaListePretow(Wyniki& w, bool sily);

// "Pełny odczyt" of the bar forces of the envelope at every read place of
// kind 2; OK removes those places. False when nothing was listed.
bool PokazPelnyOdczytSilPretow(Wyniki& w);

}  // namespace qd6::wyniki
