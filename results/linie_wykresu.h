#pragma once
// The result lines of a line diagram: the course of one result quantity
// along a chain of picked nodes, value against the distance from the first
// node, the lines of one diagram kept one after another; the reader of node
// displacements; the division of the diagram's value and distance axes.
#include <cstdint>
#include <string>
#include <vector>

namespace qd6::wyniki {

struct Wyniki;

// One point of a line: the distance along the path from its first item
// (m), the value in the unit of the quantity, a third value (0 here).
struct TPunktWykresu {
  double Stacja = 0;
  double Wartosc = 0;
  double Trzecia = 0;
};

// The variant selector of the readers: the envelope's maximum, its minimum,
// both as a pair (maximum first); a value of 1 and above is that variant.
constexpr std::int32_t LiniaMaksimum = -2;
constexpr std::int32_t LiniaMinimum = -1;
constexpr std::int32_t LiniaPara = 0;

struct TLinieWykresu {
  std::vector<TPunktWykresu> PunktyWykresu;
  std::vector<std::int32_t> LiczbyPunktowWykresu;
  std::vector<std::string> OpisyLiniiWykresu;
  // The width of each item of a line of plane elements, the weights of a
  // weighted mean ("Ważona"); none for lines of nodes.
  std::vector<double> SzerokosciElementowWykresu;
  // The 1-based component the readers take (0: not chosen yet).
  std::uint8_t SkladowaWykresu = 0;
  // The pick of a diagram line runs.
  bool WyborLiniiWykresu = false;
  // The lines are support reactions (else displacements).
  bool Reakcje = false;
  // The course mode of reactions ("Przebiegi"): the line of one reaction
  // component, the one the reaction menu has ticked; it lasts until the
  // pick ends.
  bool Przebieg = false;
  // The mean reaction per metre of the reaction line (of the maximum line
  // of a pair) and of the pair's minimum line.
  double SredniaReakcjiLinii = 0, SredniaReakcjiMinimum = 0;

  void Wyczysc() {
    PunktyWykresu.clear();
    LiczbyPunktowWykresu.clear();
    OpisyLiniiWykresu.clear();
    SzerokosciElementowWykresu.clear();
  }
  // Room for the next line of m points, or for the pair of the envelope.
  void DodajLinie(std::int32_t m, bool para) {
    for (int i = 0; i < (para ? 2 : 1); ++i) {
      LiczbyPunktowWykresu.push_back(m);
      PunktyWykresu.resize(PunktyWykresu.size() + static_cast<std::size_t>(m));
    }
  }
};


// The displacements of the picked nodes (w.Rysunek.ZbiorWyboru, node
// positions in picking order) into the newest line, or into the pair when
// a is LiniaPara: components 1 to 3 in mm, 4 to 6 in degrees, 7 the length
// of the translation in mm (of the envelope's maximum or minimum vector,
// not an envelope of lengths). Stations are the straight distances between
// consecutive nodes. A variant takes its characteristic or design values
// as the variant menu says. False when the results cannot be read.
bool CzytajLinieUgiec(Wyniki& w, std::int32_t a);

// The support reactions of the picked nodes (kN, kNm; components 1 to 6,
// in the support's own axes where it has them) into the newest line or the
// pair, by the protocol of CzytajLinieUgiec; a node without a support
// gives 0. The design values follow the shown variant's or envelope's
// menu. The mean reactions are the sums over the path's length (kN/m), the
// plain sums on a path of no length. False when the results cannot be read.
bool CzytajLinieReakcji(Wyniki& w, std::int32_t a);

// The division of the value axis of a diagram: the step (1, 2 or 5 times a
// power of ten, giving between 2 and 6 steps over the range), the first
// tick at or below the least value and the number of steps that reach the
// greatest.
struct PodzialOsi {
  double Krok = 0;
  double Poczatek = 0;
  int Przedzialy = 0;
};
PodzialOsi PodzialOsiWartosci(double vmin, double vmax);

// The step of the distance axis: 1, 2 or 5 times a power of ten giving
// between 4 and 11 steps over the length.
double KrokOsiOdleglosci(double dlugosc);

}  // namespace qd6::wyniki
