#pragma once
// Records of the combination files of the results program: the components
// of added variants (.DOD) and of EN combinations (.DEN).
#include <cstddef>
#include <cstdint>

#include "common/rekord.h"

namespace qd6::wyniki {

#pragma pack(push, 1)

// .DOD: one component of an added variant (12 bytes); the records are
// grouped by added variant in ascending order.
struct TWariantDodany {
  std::int32_t Wariant;     // 0: the added variant, B+1..B+A
  std::int32_t Skladnik;    // 4: the base variant, 1..B
  float Mnoznik;            // 8: its factor
};

// .DEO: one base case of a load case of a derived (non-linear) task, as
// the task was made from the linear one (64 bytes): the linear variant the
// load case was made of (0 for a base case that is none of its
// components), the base case's factor in it and the base case's name.
struct TWierszDEO {
  std::int32_t WariantLiniowy;     // 0
  std::uint8_t Zarezerwowane4[4];  // 4
  double Mnoznik;                  // 8
  ShortString<40> Nazwa;           // 16
  std::uint8_t Zarezerwowane57[7]; // 57
};

// .DEN: one component of an EN combination (72 bytes).
struct TKombinacjaEN {
  ShortString<40> Nazwa;            // 0: the component variant's name
  std::uint8_t Wiodacy;             // 41: leading variable action of 6.10b
  std::uint8_t Wzor610a;            // 42: 1 for 6.10a, 0 for 6.10b
  std::uint8_t Zarezerwowany43;     // 43
  std::int32_t NumerKombinacji;     // 44: the combination's variant number
  std::int32_t NumerSkladnika;      // 48: the component's variant number
  std::uint8_t Zarezerwowane52[4];  // 52
  double MnoznikObciazenia;         // 56: load factor
  double WspolczynnikRedukcyjny;    // 64: xi, psi0 or 1.0
};

// The design and crack files of plane elements that belong to one variant:
// what the deletion of added variants reads of them, the variant the record
// was computed for (0 = the envelope). The RC design data of a zone (.ZBO,
// 632 bytes) hold it in byte 61; the crack data of walls (.RYT, 840 bytes
// under the EN code, else 24), plates (.RYP, 840) and shells (.RYS 840,
// .RY3 864) in an int32 at 0.
struct TZbrojenieObszaruWariantu {
  std::uint8_t Przed[61];           // 0
  std::uint8_t Wariant;             // 61
  std::uint8_t Po[570];             // 62
};
template <std::size_t N>
struct TRysyWariantu {
  std::int32_t Wariant;             // 0
  std::uint8_t Po[N - 4];           // 4
};

#pragma pack(pop)

QD6_ROZMIAR(TZbrojenieObszaruWariantu, 632);
QD6_POLE(TZbrojenieObszaruWariantu, Wariant, 61);
QD6_ROZMIAR(TRysyWariantu<24>, 24);
QD6_ROZMIAR(TRysyWariantu<840>, 840);
QD6_ROZMIAR(TRysyWariantu<864>, 864);

QD6_ROZMIAR(TWariantDodany, 12);
QD6_POLE(TWariantDodany, Wariant, 0);
QD6_POLE(TWariantDodany, Skladnik, 4);
QD6_POLE(TWariantDodany, Mnoznik, 8);

QD6_ROZMIAR(TWierszDEO, 64);
QD6_POLE(TWierszDEO, WariantLiniowy, 0);
QD6_POLE(TWierszDEO, Mnoznik, 8);
QD6_POLE(TWierszDEO, Nazwa, 16);
QD6_POLE(TWierszDEO, Zarezerwowane57, 57);

QD6_ROZMIAR(TKombinacjaEN, 72);
QD6_POLE(TKombinacjaEN, Nazwa, 0);
QD6_POLE(TKombinacjaEN, Wiodacy, 41);
QD6_POLE(TKombinacjaEN, Wzor610a, 42);
QD6_POLE(TKombinacjaEN, NumerKombinacji, 44);
QD6_POLE(TKombinacjaEN, NumerSkladnika, 48);
QD6_POLE(TKombinacjaEN, MnoznikObciazenia, 56);
QD6_POLE(TKombinacjaEN, WspolczynnikRedukcyjny, 64);

}  // namespace qd6::wyniki
