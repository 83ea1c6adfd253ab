#pragma once
// Small numeric routines of the solver: the displacement vector from
// "Disp.$$$", local axes from three points, the centre of an arc through
// three points, rotations of 3 x 3 matrices and plane tensors, and the
// reference direction of a plane element.
#include <cstdint>

#include "common/rekord.h"
#include "common/rekordy_solvera.h"
#include "solver/plik_roboczy.h"

namespace qd6::kalder {

struct TabliceWezlow;

using Macierz3 = long double[3][3];

#pragma pack(push, 1)
// An arc given by three points in a plane perpendicular to a global axis:
// the text names the axis ("Oś X", "Oś Y", "Oś Z"), the six singles are the
// two in-plane coordinates of P1, P2 and P3.
struct TRekordLuku {
  ShortString<47> Opis;  // 0
  float Wspolrzedne[6];  // 48
};
#pragma pack(pop)
QD6_ROZMIAR(TRekordLuku, 72);
QD6_POLE(TRekordLuku, Wspolrzedne, 48);

// Fills `tablica` with NEQ values of "Disp.$$$" (100 to a record), from the
// record `pierwszyRekord` on. False when the file is too short.
bool CzytajTabliceBlokami(const PlikRoboczy& disp, long double* tablica, int NEQ, std::int64_t pierwszyRekord = 0);

// Columns e1, e2, e3 of R: e1 along P1->P2, e3 normal to the plane of the
// three points, e2 = e3 x e1 towards P3. False when |a|, |d| or |c| is at
// most 1e-20 (R then holds partial values).
bool UkladLokalnyPreta(const double P1[3], const double P2[3], const double P3[3], Macierz3 R);

// C the centre of the circle through the arc's three points, D = C plus 1
// along the named axis; nothing is written when the points make no circle.
void SrodekLukuZTrzechPunktow(const TRekordLuku& luk, const double S[3], double C[3], double D[3]);

// The plane tensor (a11, a12, a22) turned by T: V = T S T' with
// a11 := V11, a22 := V22, a12 := -V12.
void TransformujTensorPlaski(const Macierz3 T, double& a11, double& a12, double& a22);

// A := R A R' with R the rotation by x (radians) about z.
void ObrocMacierzWokolZ(Macierz3 A, long double x);

// The angle (radians) of a plane element's reference direction in the x-y
// plane, from the solver node coordinates.
long double KatKierunkuElementu(const TDaneSolveraPLS& element, const TabliceWezlow& wezly);

}  // namespace qd6::kalder
