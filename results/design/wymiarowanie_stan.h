#pragma once
// What the member design of the results program keeps between its steps and
// its windows, shared by the steel and the timber design: the report list,
// the two design-force sets of a member place and the variant lists that
// make them, the member's buckling data, cantilever, span and deflection,
// and the utilisation of every result place of the bars.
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

// The extremes of one design-force set at the places of a member (kN, kNm):
// tension and compression as positive values, the magnitudes of the shear
// forces and the torsion, the bending moments with the sign of the larger
// magnitude. The axes are those of the timber design (Polish code): z the
// strong and y the weak axis of the section; Vy goes with Mz.
struct TZestawSil {
  double Nt = 0, Nc = 0;
  double Vy = 0, Vz = 0, Mt = 0;
  double Mz = 0, My = 0;
  // The largest shear forces over the whole member (member design only).
  double VyElementu = 0, VzElementu = 0;
  // Load-duration classes of the variants that govern tension, compression,
  // bending and shear or torsion in the set (10: none).
  std::array<std::uint8_t, 4> KlasyTrwania{10, 10, 10, 10};
};

// The buckling data of a member: the lengths (m) and the buckling-length
// factors in the first (z) and the second (y) direction; a factor 0 means
// no buckling about that axis.
struct TDaneWyboczenia {
  double Lz = 0, MiZ = 1, Ly = 0, MiY = 1;
};

struct TStanWymiarowania {
  // The lines of the current report or list, at most 80 characters each.
  std::vector<std::string> BuforListy;
  // The variant lists of the place in hand.
  std::vector<TSkladnikObwiedni> ListaWariantowMax, ListaWariantowMin;
  TZestawSil SilyMax, SilyMin;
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
