#pragma once
// The full lists of the displacement and reaction read-outs ("Pełna
// lista"): at every picked node the values of every load variant, one
// block of lines per node and one line per variant, with the variant's
// attribute in the last column; the values are those each variant gives
// alone (characteristic, before any combination).
#include <cstdint>
#include <string>
#include <vector>

#include "results/listy/lista.h"

namespace qd6::wyniki {

// What the builder lists: per place its number (solver position) and per
// place N rows of values (variant 1 to N); the shown components; the
// direction flags of each place (reactions); the headings of the
// components.
struct TDanePelnejListy {
  std::vector<std::int32_t> Numery;
  std::vector<Wiersz11> Wartosci;  // place by place, variants 1..N within
  std::vector<std::array<bool, 6>> Kierunki;
  // Up to nine components (the surface stresses carry nine).
  std::array<bool, 9> Skladowe{};
  std::array<std::string, 9> Nazwy;
  bool Kreski = false;  // a direction the support does not hold shows "-"
  // Bar lists: the place column " Ne" with the model's own bar numbers.
  bool Prety = false;
  // Plane-element lists: the place column " Ne" with Numery as given.
  bool Plaskie = false;
  // A point inside a bar: no place number (the "Numer" box hidden).
  bool BezNumerow = false;
  // No attribute column: the lines end with the last value (strains).
  bool BezAtrybutu = false;
  // Saved with the caption and "; " alone; the strains' list is saved
  // naming the shown variant or envelope, as the lists of one variant.
  bool ZapisPelnejListy = true;
  // The place column's own heading, when not the kind's " Nw" or " Ne".
  std::string NaglowekMiejsca;
  // The second box, laid out as the first: its places' numbers, their
  // positions among the first box's places (the running numbers when
  // "Numer" is unticked) and their rows; empty: one box.
  std::vector<std::int32_t> NumeryMin, PozycjeMin;
  std::vector<Wiersz11> WartosciMin;
};

// The attribute text of variant v (1-based) for the full lists: " Stały",
// " Zmienny", " Warunkowy 2,5" ... from its attribute code and, for a
// conditional variant, the exclusion groups of its .WAR record.
std::string TekstAtrybutu(const Wyniki& w, const std::vector<TSchematObciazen>& schematy, int v);
// The variant label: "  v", ".n" for a record numbered n > 0, "/a" for an
// added variant.
std::string EtykietaWariantu(const Wyniki& w, const std::vector<TSchematObciazen>& schematy, int v);

// Lays the list out: " Nw" and " Nr" columns, the components, " Atrybut";
// the second box when `d` has rows for it.
void BudujPelnaListe(const Wyniki& w, const TDanePelnejListy& d, const std::vector<TSchematObciazen>& schematy,
                     TLista& l);

// Shows the full list of `d` in the list window under its own caption
// `tytul`; true when it was closed with OK.
// `hasla`: the prompter keywords of the list window.
bool PokazPelnaListeWOknie(Wyniki& w, const TDanePelnejListy& d, const std::string& tytul,
                           const std::vector<std::string>& hasla = {});

// The full list of the read-out marks of displacements (at nodes and at
// points inside bars) or of reactions (at supported nodes); shown in the
// list window, whose OK removes the marks of the kind. A point inside a bar
// makes the list one of translations alone, without place numbers. False
// when nothing was listed (no results, or no mark of the kind).
bool PokazPelnaListeWezlow(Wyniki& w, bool reakcje);

// "Pełny odczyt" of the reaction read-out of the envelope: at each picked
// support, for every restrained direction chosen as leading, the whole set
// of reactions of the state giving its maximum (main box) and its minimum
// (minimum box), then the support's type lines. False when nothing was
// listed; a column standing on a column below (whose moments the list
// would share by stiffness) stops with "W opracowaniu".
bool PokazPelnyOdczytReakcji(Wyniki& w, const std::vector<std::int32_t>& wezly);

// The variant records of .WAR the full lists read, loaded once.
const std::vector<TSchematObciazen>& SchematyPelnejListy(Wyniki& w);

}  // namespace qd6::wyniki
