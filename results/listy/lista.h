#pragma once
// One tabular list of results as the list window shows it: the caption,
// twelve column headings and widths, the lines of the main box and of the
// minimum box of an envelope. The builders turn the values their openers
// computed (one row of 11 reals per line) into these lines; they read no
// result file. Every cell is padded with blanks on the left to its
// column's width, the widths measured over all cells first.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "results/wyniki.h"

namespace qd6::wyniki {

using Wiersz11 = std::array<double, 11>;

// What an opener prepares for a list: per line the number (below 1: a line
// without a number), the distances (either array may be empty), the values
// (for the envelope its maximum) and the envelope's minimum; the twelve
// reaction sums (six of the maximum or the variant, six of the minimum).
struct TDaneListy {
  std::vector<std::int32_t> Numery;
  std::vector<double> Odleglosci, Odleglosci2;
  std::vector<Wiersz11> Wartosci, WartosciMin;
  bool DwieListy = false;
  bool WyborOknem = false;  // the places were picked with the window tool
  std::array<double, 12> Sumy{};
};

struct TLista {
  std::string Tytul = "FormListy";
  std::array<std::string, 12> Naglowki{};
  std::array<int, 12> Szerokosci{};
  int LiczbaKolumn = 0;
  std::vector<std::string> Max, Min;
  bool DwieListy = false;  // the minimum box is shown
  RodzajListy Rodzaj = RodzajListy::Brak;
  // The caption says all (the sums of forces): printed and saved without
  // the shown variant.
  bool PelnyTytul = false;
};

// The suffix of a caption by the shown variant or envelope: " (Max/Min)",
// " (Min)" or " (Max)" for the envelope (in capitals with `wielkie`), then
// " (char.)", " (obl.)" or for an added variant with `dodany` " (def.)".
std::string PrzyrostekTytulu(const Wyniki& w, bool wielkie, bool dodany);

// The default component mask of the model type for a list kind.
TProfilListy KierunkiWynikow(const Wyniki& w, RodzajListy rodzaj);

// The builders: displacements of picked nodes, bar forces at picked bar
// places, reactions of picked supports with their sums.
void BudujListePrzemieszczen(const Wyniki& w, const TDaneListy& d, const TProfilListy& p, TLista& l);
void BudujListeSilPretow(const Wyniki& w, const TDaneListy& d, const TProfilListy& p, TLista& l);
void BudujListeReakcji(const Wyniki& w, const TDaneListy& d, const TProfilListy& p, TLista& l);
// Deflection sags: per line its distance L (m) and the sag f (mm) in the
// first value; the envelope's minima in the minimum box when both halves
// are shown. The lines are numbered 1, 2, 3 ... whatever the numbering.
void BudujListeStrzalki(const Wyniki& w, const TDaneListy& d, TLista& l);
// Plate moments (kNm/m) or membrane forces (kN/m) at picked plane
// elements: the two axes, the shear, the principal values and the angle of
// the first (radians, listed in degrees).
void BudujListePlaskich(const Wyniki& w, const TDaneListy& d, const TProfilListy& p, RodzajListy rodzaj, TLista& l);

// The sums of forces of every variant (base variants first, then the added
// ones numbered "v/a"): per variant the sums along X, Y, Z (kN) and about
// Xx, Yy, Zz (kNm), the columns the model type carries, and the variant's
// name left-justified in the last column " Opis".
void BudujListeSumSil(const Wyniki& w, const std::vector<std::array<double, 6>>& sumy, TLista& l);

// The components of an added variant: per line the base variant with its
// attribute tag, its factor and two blanks before its name.
struct TSkladnikWariantu {
  std::int32_t Wariant = 0;
  double Mnoznik = 0;
};
void BudujListeSkladnikow(const Wyniki& w, const std::vector<TSkladnikWariantu>& skladniki, TLista& l);

}  // namespace qd6::wyniki
