#pragma once
// Work records of the plane elements: the full stress record of
// "MacPSW.$$$" (twelve rows), the strain record of "MacPls.$$$" and the
// shares record of "MacPSE.$$$".
#include <cstdint>

#include "common/rekord.h"
#include "solver/rekordy_robocze.h"

namespace qd6::kalder {

#pragma pack(push, 1)

// "MacPSW.$$$": walls and solids rows 1..4 (stresses), plates rows 4..6
// (moments) and 8..7+n (transverse force at node k), shells rows 1..4
// (membrane stresses), 5..7 (moments) and 8..7+n.
struct TMacierzNaprezenPlaskiego {
  Extended10 S[12][30];            // 0: row stride 300
  Extended10 Obrot[3][3];          // 3600
  std::uint8_t Wypelnienie3690[2];
  std::int32_t Rownania[30];       // 3692
  std::uint8_t LiczbaWezlow;       // 3812
  std::uint8_t ZnacznikOsi;        // 3813
  std::uint8_t Wypelnienie3814[2];
};

// "MacPls.$$$": D B and B of walls, solids and shell membranes, not turned.
struct TMacierzOdksztalcenPlaskiego {
  Extended10 DB[12][30];           // 0
  Extended10 B[4][30];             // 3600
  std::int32_t Wezly[5];           // 4800
  std::uint8_t Wypelnienie4820[4];
  Extended10 Obrot[3][3];          // 4824
  std::uint8_t Wypelnienie4914[2];
  std::int32_t Rownania[30];       // 4916
  std::uint8_t LiczbaWezlow;       // 5036
  std::uint8_t Wypelnienie5037[3];
};

// "MacPSE.$$$": the shares and unit loads of a plane element.
struct TUdzialyWezlowPlaskiego {
  Extended10 Wiersz1[30];          // 0: shares (slots 1, 2) and unit-pressure loads (slots 3..5)
  Extended10 Wiersz2[30];          // 300: loads of the unit thermal parameters (slots 3..5)
  std::uint8_t Wypelnienie600[40];
  Extended10 MomentyTermiczne[3];  // 640
  std::uint8_t Wypelnienie670[2];
  Extended10 Obrot[3][3];          // 672
  std::uint8_t Wypelnienie762[6];
  double Srodek[3];                // 768: shells
  Extended10 Pole;                 // 792: shells
  std::uint8_t Wypelnienie802[2];
  std::int32_t Rownania[30];       // 804
  std::uint8_t LiczbaWezlow;       // 924
  std::uint8_t ZnacznikOsi;        // 925
  std::uint8_t Wypelnienie926[2];
};

#pragma pack(pop)

QD6_ROZMIAR(TMacierzNaprezenPlaskiego, 3816);
QD6_POLE(TMacierzNaprezenPlaskiego, Obrot, 3600);
QD6_POLE(TMacierzNaprezenPlaskiego, Rownania, 3692);
QD6_POLE(TMacierzNaprezenPlaskiego, LiczbaWezlow, 3812);
QD6_POLE(TMacierzNaprezenPlaskiego, ZnacznikOsi, 3813);
QD6_ROZMIAR(TMacierzOdksztalcenPlaskiego, 5040);
QD6_POLE(TMacierzOdksztalcenPlaskiego, B, 3600);
QD6_POLE(TMacierzOdksztalcenPlaskiego, Wezly, 4800);
QD6_POLE(TMacierzOdksztalcenPlaskiego, Obrot, 4824);
QD6_POLE(TMacierzOdksztalcenPlaskiego, Rownania, 4916);
QD6_POLE(TMacierzOdksztalcenPlaskiego, LiczbaWezlow, 5036);
QD6_ROZMIAR(TUdzialyWezlowPlaskiego, 928);
QD6_POLE(TUdzialyWezlowPlaskiego, Wiersz2, 300);
QD6_POLE(TUdzialyWezlowPlaskiego, MomentyTermiczne, 640);
QD6_POLE(TUdzialyWezlowPlaskiego, Obrot, 672);
QD6_POLE(TUdzialyWezlowPlaskiego, Srodek, 768);
QD6_POLE(TUdzialyWezlowPlaskiego, Pole, 792);
QD6_POLE(TUdzialyWezlowPlaskiego, Rownania, 804);
QD6_POLE(TUdzialyWezlowPlaskiego, LiczbaWezlow, 924);
QD6_POLE(TUdzialyWezlowPlaskiego, ZnacznikOsi, 925);

}  // namespace qd6::kalder
