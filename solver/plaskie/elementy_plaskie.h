#pragma once
// The matrices of one plane element from its corners: a wall or axisymmetric
// element of three, four or five nodes (two DOF per node), and a plate
// element of three, four or five nodes (three DOF per node; four and five
// corners are split into triangles around the centroid, whose centre DOF
// are condensed out). The element stages write them to the work records.
#include "solver/plaskie/jadra_plaskie.h"

namespace qd6::kalder {

enum class BladElementu { Brak, ZerowePole, ZerowyWyznacznik };

// A wall or axisymmetric element: DOF 2(k-1) + c of node k (c = 0 ux,
// 1 uy).
struct ElementTarczy {
  int n = 0;
  long double K[10][10] = {};
  long double DB[4][10] = {};   // stresses per unit displacement
  long double B[4][10] = {};    // strains per unit displacement
  long double Udzialy[10] = {}; // area (axisymmetric: 2 pi r area) per DOF
  long double F2[10] = {};      // loads of the unit temperature field
  long double S0[4] = {};       // stress of the temperature field
};

// Builds the element of n = 3, 4 or 5 corners; T nodal temperatures (may be
// null), Eps0 the strains of a unit temperature (may be null).
BladElementu ZbudujElementTarczy(int typModelu, int n, const long double* X, const long double* Y,
                                 const TMacierzSprezystosci D, double t, ElementTarczy& e,
                                 const long double* T = nullptr, const long double* Eps0 = nullptr);

// A plate element: DOF 3(k-1) + c of node k (c = 0 w, 1 tx, 2 ty).
struct ElementPlyty {
  int n = 0;
  long double G[15][15] = {};  // condensed stiffness
  long double M[3][15] = {};   // moments (mx, my, mxy) at the centre per unit displacement
  long double L1[15] = {};     // loads of a unit pressure
  long double L2[15] = {};     // loads of the unit thermal curvatures (aT, bT)
  long double mT[3] = {};      // thermal moments per unit thermal parameter
};

// Builds the plate element of n = 3, 4 or 5 corners in the element's own
// plane coordinates with rigidity P; `a` (may be null) is the rigidity of
// the moment matrix when it differs from P. False on a sub-triangle without
// area.
// N (may be null): membrane forces whose geometric stiffness is added to
// every sub-triangle before the centre is condensed.
bool ZbudujElementPlyty(int n, const long double* X, const long double* Y, const long double P[3][3],
                        const long double (*a)[3], double aT, double bT, ElementPlyty& e,
                        const long double (*N)[2] = nullptr);

}  // namespace qd6::kalder

namespace qd6::kalder {

// A flat shell element in its own axes: six DOF per node (ux, uy, uz, rx,
// ry, rz at 6(k-1) + c), the plane-stress membrane of thickness hm, the plate
// of rigidity Db (already times hp^3 / 12), and a drilling stiffness
// 4e-5 Db11 A hp on every rz.
struct ElementPowloki {
  int n = 0;
  long double K[30][30] = {};
  long double Naprezenia[7][30] = {};  // rows 1..4 membrane stresses, 5..7 moments
  long double Odksztalcenia[4][30] = {};  // membrane strains
  long double Udzialy[30] = {};        // in-plane area shares and unit-pressure loads (uz, rx, ry)
  long double L2[30] = {};             // loads of the unit thermal curvatures
  long double mT[3] = {};
  long double Pole = 0;                // area in element axes
};

BladElementu ZbudujElementPowloki(int n, const long double* X, const long double* Y, const TMacierzSprezystosci Dm,
                                  double hm, const long double Db[3][3], double hp, double aT, double bT,
                                  ElementPowloki& e, const long double (*N)[2] = nullptr);

// K := T' K T and S := S T over 6n DOF, T block-diagonal with R (rows: the
// element's axes in global components) on every group of three.
void ObrocElementDoUkladuGlobalnego(int n, const long double R[3][3], long double K[30][30], long double S[7][30]);

}  // namespace qd6::kalder
