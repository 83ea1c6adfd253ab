#pragma once
// The solver's result files, written by the solver and read by the results
// program (which appends blocks of the same layout for the variants it
// computes itself). Block v (1-based) of a file holds one record per object
// in solver order; the record of case v and object i is record number
// (v - 1) * N + (i - 1):
//   .PRS  TWynikSchematu   solver nodes (header int32 at 304)
//   .PRD  TWynikSchematu   solver nodes, one block per computed mode
//   .SWB  TWynikPreta      solver bars in .BES order (header int32 at 312)
//   .SWP  TWynikPlaskiego  plane elements in .PLS order (header int32 at 320)
//   .SWR  TWynikReakcji    the active .POD supports (header int32 at 324),
//                          then every .PTX record
//   .SWG  TWynikPodloza    one record per .EGR record (header int32 at 328)
//   .SWZ  TWynikDodatkowy  node springs of .WGR, one block per load case
//   .EPS  TWynikEPS        plane elements
//   .ASK  TWynikSkurczu    plane elements, one block only
//   .PES  TWynikPlastycznosci plane elements of the plastic run, one block
// Reals are doubles, lengths m, forces kN, moments kNm, rotations radians,
// unless a field says otherwise.
#include <cstdint>

#include "common/rekord.h"

namespace qd6 {

#pragma pack(push, 1)

// .PRS / .PRD: node displacements (or a mode shape) in global axes.
struct TWynikSchematu {
  double Przemieszczenia[6];  // 0: ux, uy, uz [m], rx, ry, rz [rad]
};

// .SWB: bar results, 26 doubles d0..d25 in bar axes.
//   d2..d4   distributed px, py, pz at the first end [kN/m]
//   d5..d7   the same at the second end
//   d8..d10  distributed mx, my, mz at the first end [kNm/m]
//   d11..d13 the same at the second end
//   d14..d19 end forces on the first end Fx, Fy, Fz, Mx, My, Mz
//   d20..d25 the same on the second end
// As internal forces: first end N = -d14, Ty = d15, Tz = d16, Ms = d17,
// My = d18, Mz = -d19; second end N = d20, Ty = -d21, Tz = -d22,
// Ms = -d23, My = -d24, Mz = d25.
struct TWynikPreta {
  double Zarezerwowane[2];    // 0: always 0
  double ObciazeniaPrzesla[12];  // 16: p1, p2 (3 each), then m1, m2 (3 each)
  double SilyPoczatek[6];     // 112
  double SilyKoniec[6];       // 160
};

// .SWP: plane-element results, 12 doubles.
//   d0..d3  stresses sigma x, y, z, tau xy [kPa] of walls, axisymmetric
//           solids and shells (membrane forces = stress x thickness)
//   d4..d6  mx, my, mxy [kNm/m] of plates and shells; d6 holds -T'12
//   d7..d11 transverse force at element nodes 1..5 [kN]
// A record whose d0, d1 and d3 are all 0.0 has no result in that variant.
struct TWynikPlaskiego {
  double Naprezenia[4];       // 0
  double Momenty[3];          // 32
  double SilyPoprzeczne[5];   // 56
};

// .SWR: a support reaction in the support's axes.
struct TWynikReakcji {
  std::int32_t Wezel;         // 0: model node number
  float KatPodpory;           // 4: the .POD turn about Z in degrees, 0 for .PTX
  std::uint8_t Stan[6];       // 8: 0 not acting, 1 acting, 2 and 3 non-linear states
  std::uint8_t Zero14[2];     // 14
  double Reakcje[6];          // 16: R1..R6
};

// Kinds of .SWG records, kept in the spare byte 87 so that the writer and
// every reader tell a bar record from a plane-element record in one way.
enum RodzajRekorduPodloza : std::uint8_t {
  PodlozeElementu = 0,  // plane-element (or shell) record
  PodlozePreta = 1,     // record of a bar on subgrade
  PodlozeKrawedzi = 2,  // edge record of membrane and axisymmetric models
};

// .SWG: subsoil reactions of one .EGR record.
struct TWynikPodloza {
  std::int32_t Element;       // 0: the .EGR model number (positive)
  std::int32_t Pole4;         // 4: the .EGR int32 at 4
  std::int32_t Pole8;         // 8: the .EGR int32 at 8
  float Sily[15];             // 12: node k, component c at 12 + 12(k-1) + 4(c-1) [kN]
  std::uint8_t Stany[15];     // 72: 0 normal, 2 non-linear, 3 friction
  std::uint8_t Rodzaj;        // 87: RodzajRekorduPodloza
  double Pola[5];             // 88: tributary area of node k [m2]
  double Obroty[5][9];        // 128: subsoil axes of node k, 3 x 3 row by row
  double Glebokosc;           // 488: active depth of the layered subsoil [m]
};

// .SWZ: a node spring of the layered subsoil.
struct TWynikDodatkowy {
  std::int32_t Wezel;         // 0: model node number
  std::uint8_t Zero4[4];      // 4
  double Reakcja;             // 8: -k * uz
  double Pole;                // 16: tributary area [m2]
};

// .EPS: strains of a plane element in the plastic run [%].
struct TWynikEPS {
  double Odksztalcenia[4];
};

// .ASK: total shrinkage strain of a plane element.
struct TWynikSkurczu {
  double Skurcz;
};

// .PES: the plastic state of a plane element in the plastic run: below 1
// the element has plastified.
struct TWynikPlastycznosci {
  double Wskaznik;
};

// .USK: settings of the shrinkage-deflection run (first record read),
// written by the results program with the derived task. The solver reads
// only the humidity and the two ages.
struct TUstawieniaSkurczu {
  ShortString<80> OpisZadania;      // 0: description of the derived task
  ShortString<250> NazwaZadania;    // 81: its path without extension
  std::int32_t WariantUgiec;        // 332: variant of the moments, 1-based
  std::int32_t Wilgotnosc;          // 336: RH [%]
  std::int32_t WiekBetonu;          // 340: t [days]
  std::int32_t PoczatekWysychania;  // 344: ts, end of curing [days]
  std::int32_t KoniecPielegnacji;   // 348: the same age again
};

// .ESK: one plane element of the shrinkage-deflection run.
struct TElementSkurczu {
  std::int32_t RekordZbrojenia;  // 0: record of .ZBO
  std::uint8_t Wypelnienie4[4];  // 4
  double Grubosc;             // 8: h [m]
  double Srednice[4];         // 16: bar diameters of layers 1..4 [mm]
  double Otuliny[4];          // 48: covers [mm]
  double Momenty[4];          // 80: [kNm/m]
  double Zbrojenie[4];        // 112: [mm2/m]
};

// .KOR: the correction of the force of one .MON record found by a
// selection of initial cable tensions.
struct TKorektaNaciagu {
  std::int32_t Ciegno;          // 0: bar number of the record
  std::uint8_t Wypelnienie[4];  // 4
  double Korekta;               // 8: kN, added to the record's force
};

#pragma pack(pop)

QD6_ROZMIAR(TWynikSchematu, 48);
QD6_POLE(TWynikSchematu, Przemieszczenia, 0);

QD6_ROZMIAR(TWynikPreta, 208);
QD6_POLE(TWynikPreta, Zarezerwowane, 0);
QD6_POLE(TWynikPreta, ObciazeniaPrzesla, 16);
QD6_POLE(TWynikPreta, ObciazeniaPrzesla[3], 40);
QD6_POLE(TWynikPreta, ObciazeniaPrzesla[6], 64);
QD6_POLE(TWynikPreta, ObciazeniaPrzesla[9], 88);
QD6_POLE(TWynikPreta, SilyPoczatek, 112);
QD6_POLE(TWynikPreta, SilyKoniec, 160);

QD6_ROZMIAR(TWynikPlaskiego, 96);
QD6_POLE(TWynikPlaskiego, Naprezenia, 0);
QD6_POLE(TWynikPlaskiego, Momenty, 32);
QD6_POLE(TWynikPlaskiego, SilyPoprzeczne, 56);

QD6_ROZMIAR(TWynikReakcji, 64);
QD6_POLE(TWynikReakcji, Wezel, 0);
QD6_POLE(TWynikReakcji, KatPodpory, 4);
QD6_POLE(TWynikReakcji, Stan, 8);
QD6_POLE(TWynikReakcji, Zero14, 14);
QD6_POLE(TWynikReakcji, Reakcje, 16);

QD6_ROZMIAR(TWynikPodloza, 496);
QD6_POLE(TWynikPodloza, Element, 0);
QD6_POLE(TWynikPodloza, Pole4, 4);
QD6_POLE(TWynikPodloza, Pole8, 8);
QD6_POLE(TWynikPodloza, Sily, 12);
QD6_POLE(TWynikPodloza, Sily[2], 20);
QD6_POLE(TWynikPodloza, Stany, 72);
QD6_POLE(TWynikPodloza, Rodzaj, 87);
QD6_POLE(TWynikPodloza, Pola, 88);
QD6_POLE(TWynikPodloza, Pola[2], 104);
QD6_POLE(TWynikPodloza, Obroty, 128);
QD6_POLE(TWynikPodloza, Glebokosc, 488);

QD6_ROZMIAR(TWynikPlastycznosci, 8);
QD6_POLE(TWynikPlastycznosci, Wskaznik, 0);

QD6_ROZMIAR(TWynikDodatkowy, 24);
QD6_POLE(TWynikDodatkowy, Wezel, 0);
QD6_POLE(TWynikDodatkowy, Reakcja, 8);
QD6_POLE(TWynikDodatkowy, Pole, 16);

QD6_ROZMIAR(TWynikEPS, 32);
QD6_ROZMIAR(TWynikSkurczu, 8);

QD6_ROZMIAR(TKorektaNaciagu, 16);
QD6_POLE(TKorektaNaciagu, Korekta, 8);

QD6_ROZMIAR(TUstawieniaSkurczu, 352);
QD6_POLE(TUstawieniaSkurczu, OpisZadania, 0);
QD6_POLE(TUstawieniaSkurczu, NazwaZadania, 81);
QD6_POLE(TUstawieniaSkurczu, WariantUgiec, 332);
QD6_POLE(TUstawieniaSkurczu, Wilgotnosc, 336);
QD6_POLE(TUstawieniaSkurczu, WiekBetonu, 340);
QD6_POLE(TUstawieniaSkurczu, PoczatekWysychania, 344);
QD6_POLE(TUstawieniaSkurczu, KoniecPielegnacji, 348);

QD6_ROZMIAR(TElementSkurczu, 144);
QD6_POLE(TElementSkurczu, RekordZbrojenia, 0);
QD6_POLE(TElementSkurczu, Grubosc, 8);
QD6_POLE(TElementSkurczu, Srednice, 16);
QD6_POLE(TElementSkurczu, Otuliny, 48);
QD6_POLE(TElementSkurczu, Momenty, 80);
QD6_POLE(TElementSkurczu, Zbrojenie, 112);

// Record sizes by extension, for binding the result files.
inline constexpr std::size_t RozmiarPRS = sizeof(TWynikSchematu);
inline constexpr std::size_t RozmiarSWB = sizeof(TWynikPreta);
inline constexpr std::size_t RozmiarSWP = sizeof(TWynikPlaskiego);
inline constexpr std::size_t RozmiarSWR = sizeof(TWynikReakcji);
inline constexpr std::size_t RozmiarSWG = sizeof(TWynikPodloza);
inline constexpr std::size_t RozmiarSWZ = sizeof(TWynikDodatkowy);
inline constexpr std::size_t RozmiarEPS = sizeof(TWynikEPS);

}  // namespace qd6
