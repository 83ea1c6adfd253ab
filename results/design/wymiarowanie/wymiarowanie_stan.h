#pragma once
// What the member design of the results program keeps between its steps and
// its windows, shared by the steel and the timber design: the two
// design-force sets of a member place and the variant lists that make them,
// the member's buckling data, cantilever, span and deflection, and the
// utilisation of every result place of the bars. The report list itself is
// the program's BuforListy.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/rekordy_wynikow.h"

namespace qd6::wyniki {

// One entry of a variant list: the variant and its factors for positive and
// for negative force values.
struct TSkladnikObwiedni {
  std::int32_t Wariant = 0;
  double MnoznikDodatni = 1;
  double MnoznikUjemny = 1;
};

// The extremes of one design-force set over the places summed (kN, kNm):
// the largest tension and compression as positive values, the largest
// magnitudes of the shear force parallel to the flanges (V1) and to the web
// (V2) and of the torsion, and the moments about the strong axis (M1) and
// the weak axis (M2) of largest magnitude with their signs. Axis 1 is x of
// the Polish steel code, y of the European one and z of the timber design;
// axis 2 is y, z and y.
struct TZestawSil {
  double Nt = 0, Nc = 0;
  double V1 = 0, V2 = 0, Ms = 0;
  double M1 = 0, M2 = 0;
  // The largest shear forces over the whole member (member design only).
  double V1Elementu = 0, V2Elementu = 0;
  // Load-duration classes of the variants that govern tension, compression,
  // bending and shear or torsion in the set (timber design; 10: none).
  std::array<std::uint8_t, 4> KlasyTrwania{10, 10, 10, 10};
  bool Zerowe() const { return Nt == 0 && Nc == 0 && V1 == 0 && V2 == 0 && Ms == 0 && M1 == 0 && M2 == 0; }
};

// The design forces of a place or a member: the set of the maximum list and
// the set of the minimum list.
struct TSilyElementu {
  TZestawSil Max, Min;
  bool JestSciskanie() const { return Max.Nc > 0 || Min.Nc > 0; }
  bool JestRozciaganie() const { return Max.Nt > 0 || Min.Nt > 0; }
  bool JestM1() const { return Max.M1 != 0 || Min.M1 != 0; }
  bool JestM2() const { return Max.M2 != 0 || Min.M2 != 0; }
  bool JestMoment() const { return JestM1() || JestM2(); }
};

// The buckling data of a member: the lengths (m) and the buckling-length
// factors about the first (strong) and the second (weak) axis, a factor 0
// meaning no buckling about that axis; and for each axis whether its factor
// was assumed because the end conditions gave none.
struct TDaneWyboczenia {
  double L1 = 0, Mi1 = 1, L2 = 0, Mi2 = 1;
  bool Zalozony1 = false, Zalozony2 = false;
};

struct TStanWymiarowania {
  // The variant lists of the place in hand.
  std::vector<TSkladnikObwiedni> ListaWariantowMax, ListaWariantowMin;
  TSilyElementu SilyElementu;
  // The min set is built apart from the max set.
  bool RozneZestawy = false;
  TDaneWyboczenia DaneWyboczenia;
  bool Wspornik = false;
  double DlugoscPrzesla = 0;   // m
  double UgiecieElementu = 0;  // m
  // The capacity utilisation of every result place of the bars: entries
  // 2n - 2 and 2n - 1 the start and the end of bar n, then the intermediate
  // places of all bars in bar order; 0 not designed.
  std::vector<double> WykorzystanieMiejsc;
  // The .SWB records of a slice of bars in every variant, read once for all
  // their places: bars PretSilWariantow .. + LiczbaPretowSil - 1 (0: none
  // read), variant v's records of the slice at (v - 1) * LiczbaPretowSil.
  std::int32_t PretSilWariantow = 0;
  std::int32_t LiczbaPretowSil = 0;
  std::vector<TWynikPreta> SilyWariantowPreta;
};

}  // namespace qd6::wyniki
