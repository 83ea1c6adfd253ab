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

#include "results/rekordy_kombinacji.h"
#include "results/wyniki.h"
#include "ui/kontrolka.h"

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
  // The node forces along a line: their mean per metre (of the maxima or
  // the variant, and of the minima), listed when set.
  bool SredniaWezlowych = false;
  std::array<double, 2> Srednie{};
  // The reactions could not be taken per metre (a line of no length).
  bool BezUsredniania = false;
};

struct TLista {
  std::string Tytul = "FormListy";
  std::array<std::string, 12> Naglowki{};
  // How each heading stands over its column; centred unless a list says.
  std::array<ui::Alignment, 12> WyrownanieNaglowkow = [] {
    std::array<ui::Alignment, 12> a;
    a.fill(ui::taCenter);
    return a;
  }();
  std::array<int, 12> Szerokosci{};
  int LiczbaKolumn = 0;
  std::vector<std::string> Max, Min;
  bool DwieListy = false;  // the minimum box is shown
  RodzajListy Rodzaj = RodzajListy::Brak;
  // The compliance list of elastic supports: "Zapisz" offers its file.
  bool Podatnosci = false;
  // The caption says all (the sums of forces): printed without the shown
  // variant.
  bool PelnyTytul = false;
  // A full list of all variants at read-out places: saved with the
  // caption and "; " alone, since the list is not one of the shown
  // variant.
  bool PelnaLista = false;
  // The text the list's width must cover, when it is not the caption.
  std::string TytulSzerokosci;
  // The report lines under the list (the run's time, its iteration limit
  // or count, its accuracy); each shown when not empty, the list box made
  // shorter to give them room.
  std::string EtykietaCzas, EtykietaIter, EtykietaBlad;
};

// Lays out lines of cells: each column as wide as its widest cell or its
// heading, each cell right-aligned in it, into the main box.
void UlozKomorkiListy(TLista& l, int kolumny, const std::vector<std::vector<std::string>>& linie);
// The same over both boxes (the widths measured over both), the columns
// marked in `doLewej` left-aligned; blanks ending a line are dropped. The
// caller sets `DwieListy`.
void UlozKomorkiListy(TLista& l, int kolumny, const std::vector<std::vector<std::string>>& max,
                      const std::vector<std::vector<std::string>>& min, const std::array<bool, 12>& doLewej);

// The suffix of a caption by the shown variant or envelope: " (Max/Min)",
// " (Min)" or " (Max)" for the envelope (in capitals with `wielkie`), then
// " (char.)", " (obl.)" or for an added variant with `dodany` " (def.)".
std::string PrzyrostekTytulu(const Wyniki& w, bool wielkie, bool dodany);
// The values part of that suffix alone: " (char.)", " (obl.)", " (obl.*dyn.)"
// or " (def.)".
std::string RodzajWartosci(const Wyniki& w, bool dodany);

// The model's own number of the node, bar or plane element at solver
// position n (by its numbering table `indeksy`).
std::int32_t NumerModeluPozycji(const std::vector<std::int32_t>& indeksy, std::int32_t n);

// The default component mask of the model type for a list kind.
TProfilListy KierunkiWynikow(const Wyniki& w, RodzajListy rodzaj);

// The builders: displacements of picked nodes, bar forces at picked bar
// places, reactions of picked supports with their sums.
void BudujListePrzemieszczen(const Wyniki& w, const TDaneListy& d, const TProfilListy& p, TLista& l);
// The bar list takes forces (kN, kNm) with `sily`, else stresses (MPa:
// the greatest and the least normal stress, the shears from Ty and Tz, the
// torsion stress).
void BudujListeSilPretow(const Wyniki& w, const TDaneListy& d, const TProfilListy& p, TLista& l, bool sily = true);
// The components the bar list shows, by their names (1 N, 2 Ty, 3 Tz, 4 Ms,
// 5 My, 6 Mz; stresses 1 to 5): the set of the model type in the layout of
// the extremes with their accompanying values, else the profile's fields;
// a truss bar its axial force (stress) alone.
std::vector<int> SkladoweListySil(const Wyniki& w, const TProfilListy& p, bool sily);
void BudujListeReakcji(const Wyniki& w, const TDaneListy& d, const TProfilListy& p, TLista& l);
// Deflection sags: per line its distance L (m) and the sag f (mm) in the
// first value; the envelope's minima in the minimum box when both halves
// are shown. The lines are numbered 1, 2, 3 ... whatever the numbering.
void BudujListeStrzalki(const Wyniki& w, const TDaneListy& d, TLista& l);
// Plate moments (kNm/m) or membrane forces (kN/m) at picked plane
// elements: the two axes, the shear, the principal values and the angle of
// the first (radians, listed in degrees).
void BudujListePlaskich(const Wyniki& w, const TDaneListy& d, const TProfilListy& p, RodzajListy rodzaj, TLista& l);

// The list of a force course along a chain of bars: per place (m) its
// forces in bar axes (N, Ty, Tz, Ms, My, Mz), the components the model type
// shows (beams, plane frames and walls N, V, M; grillages V, T, M; plates
// V, T, M about their axes; others all six); with `naprezenia` the stresses
// of a stress course instead (the normal stress of the minus side, of the
// plus side, then the shears the model type has); with `dwie` the
// envelope's minima in the minimum box. A line equal to the last written
// one (both halves within 1e-6) is dropped.
void BudujListePrzebiegu(const Wyniki& w, const std::vector<double>& polozenia, const std::vector<Wiersz11>& max,
                         const std::vector<Wiersz11>& min, bool dwie, bool naprezenia, TLista& l);

// Transverse forces (kN/m) of picked plane elements, or with field 3 of the
// options their shear stresses (MPa): fields 1 and 2 choose qx and qy,
// field 16 puts the envelope's minima into the minimum box.
void BudujListePoprzecznych(const Wyniki& w, const TDaneListy& d, const TOpcjeOdczytu& o, TLista& l);

// Stresses (MPa) of picked plane elements: fields 1 to 9 of the options
// choose the normal stresses along x, y, z, the shear xy, the principal
// stresses, the angle of the first (degrees), the greatest shear and the
// reduced stress.
void BudujListeNaprezenPlaskich(const Wyniki& w, const TDaneListy& d, const TOpcjeOdczytu& o, TLista& l);

// Strains (%) of picked plane elements: fields 1 to 7 of the options
// choose εx, εy, εz, γxy, the principal strains and the angle of the
// first (degrees); field 14 the distance column.
void BudujListeOdksztalcen(const Wyniki& w, const TDaneListy& d, const TOpcjeOdczytu& o, TLista& l);

// Subgrade reactions (kPa) at picked places: fields 1 to 3 of the options
// choose the components, field 16 shows the envelope's maxima and minima
// together.
void BudujListeOdporow(const Wyniki& w, const TDaneListy& d, const TOpcjeOdczytu& o, TLista& l);

// Soil stresses (kPa, "Naprężenia" of the soil menu) or settlements (mm) at
// picked nodes of the soil grid: per line its position 1, 2, 3 ... whatever
// the numbering, the distance (m) when the opener measured one, and the
// first value. The caption is the opener's.
void BudujListeGruntu(const Wyniki& w, const TDaneListy& d, TLista& l);

// The sums of forces of every variant (base variants first, then the added
// ones numbered "v/a"): per variant the sums along X, Y, Z (kN) and about
// Xx, Yy, Zz (kNm), the columns the model type carries, and the variant's
// name left-justified in the last column " Opis".
void BudujListeSumSil(const Wyniki& w, const std::vector<std::array<double, 6>>& sumy, TLista& l);

// The compliance list of elastic supports (Lista.PodatnosciPodpor): per
// entry its point number, its node and its compliance.
void BudujListePodatnosci(const Wyniki& w, TLista& l);

// The components of an added variant: per line the base variant with its
// attribute tag, its factor and two blanks before its name.
struct TSkladnikWariantu {
  std::int32_t Wariant = 0;
  double Mnoznik = 0;
};
void BudujListeSkladnikow(const Wyniki& w, const std::vector<TSkladnikWariantu>& skladniki, TLista& l);

// The base cases of a derived task's load case made of the linear variant
// `liniowy`: per .DEO record of that variant with a non-zero factor its
// position in the file (from 1), its factor as in the list above, two
// blanks and its name.
void BudujListeWariantuLiniowego(const Wyniki& w, const std::vector<TWierszDEO>& wiersze, std::int32_t liniowy,
                                 TLista& l);

// The variant chooser: per variant its number (with the number its .WAR
// record carries, `numery`, when above 0, and the added variants' own
// count), two blanks, its name and two blanks.
void BudujListeWariantow(const Wyniki& w, const std::vector<std::int32_t>& numery, TLista& l);

// The capacity list of a chain of bars: per line the node (the bar in
// trusses; none inside a bar), the distance from the chain's start (m) when
// the profile asks for it, and the utilisation in the first value.
void BudujListeNosnosci(const Wyniki& w, const TDaneListy& d, const TProfilListy& p, TLista& l);

// The summary of designed steel members, one line per analysis: "Nr" and
// the chosen columns of section number, description, grade, length (m),
// mass (kg), slenderness ("-" for none), the section and the member
// utilisation and the deflection (mm, "#" behind one over its limit).
void BudujListeZestawieniaStali(const Wyniki& w, const std::vector<TWierszZestawieniaStali>& wiersze,
                                const std::array<bool, 9>& kolumny, TLista& l);

}  // namespace qd6::wyniki
