#pragma once
// .PPO: the fire protection of the design places of a slab, one 56-byte
// record per place (record n belongs to record n of .ZBO): the kind of the
// element and its support, the fire resistance class and the axis distance
// of the bottom bars it needs, and, when the class was derived from the
// building, the data it was derived from.
#include <cstdint>

#include "common/rekord.h"

namespace qd6 {

#pragma pack(push, 1)

struct TWarunkiPPoz {
  std::uint8_t KlasaWyznaczona;      // 0: 1 derived from the building (bytes 5..9 valid)
  std::uint8_t PlytaSlupowaSpelnia;  // 1: flat slab, its conditions confirmed
  std::uint8_t BelkaCiaglaSpelnia;   // 2: continuous T-beam, its conditions confirmed
  std::uint8_t Element;              // 3: 0 none, 1 single-span slab, 2 continuous slab, 3 flat slab,
                                     //    4 simply supported T-beam, 5 continuous T-beam
  std::uint8_t Podparcie;            // 4: single-span: 1 one-way, 2..4 two-way on 2, 3, 4 edges
  std::uint8_t Wysokosc;             // 5: building height group 1..5
  std::uint8_t Rola;                 // 6: role of the element 1..4
  std::uint8_t Przeznaczenie;        // 7: 1 "ZL", 2 "PM"
  std::uint8_t KategoriaZL;          // 8: 1..5
  std::uint8_t GestoscPM;            // 9: 1..5; of a column place: the least number of main
                                     //    bars the fire table asks for (0 none)
  std::uint8_t Zarezerwowane10[2];   // 10
  std::int32_t Klasa;                // 12: 0 none, 1 R 30 .. 6 R 240
  std::int32_t OdlegloscOsi;         // 16: axis distance a of the bottom bars, mm
  std::uint8_t Zarezerwowane20[4];   // 20
  double SzerokoscBelki;             // 24: rib width, m
  double DluzszyBok;                 // 32: m
  double KrotszyBok;                 // 40: m
  double GruboscMin;                 // 48: hmin, m
};

#pragma pack(pop)

QD6_ROZMIAR(TWarunkiPPoz, 56);
QD6_POLE(TWarunkiPPoz, Element, 3);
QD6_POLE(TWarunkiPPoz, Podparcie, 4);
QD6_POLE(TWarunkiPPoz, GestoscPM, 9);
QD6_POLE(TWarunkiPPoz, Klasa, 12);
QD6_POLE(TWarunkiPPoz, OdlegloscOsi, 16);
QD6_POLE(TWarunkiPPoz, SzerokoscBelki, 24);
QD6_POLE(TWarunkiPPoz, DluzszyBok, 32);
QD6_POLE(TWarunkiPPoz, KrotszyBok, 40);
QD6_POLE(TWarunkiPPoz, GruboscMin, 48);

}  // namespace qd6
