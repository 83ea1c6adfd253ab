#pragma once
// Numeric kernels of the plane elements: elasticity matrices, the
// constant-strain triangle and the four-node quadrilateral with two
// incompatible modes (walls and axisymmetric solids), the discrete-Kirchhoff
// plate-bending triangle (plates and the bending part of shells) and the
// centroid of a polygon. They hold no state and allocate nothing: every
// array belongs to the caller. Arithmetic in 80-bit extended reals.
#include "common/rekordy_modelu.h"

namespace qd6::kalder {

// 4 x 4 elasticity matrix; walls and solids: rows and columns (ex, ey, et,
// gxy); plates: (x, y, xy) in the first three.
using TMacierzSprezystosci = double[4][4];

inline constexpr int kModelOsiowy = 7;
inline constexpr int kModelTarcza = 8;
inline constexpr int kModelPlyta = 9;
inline constexpr int kModelPowloka = 10;

// The centroid of the closed polygon of n corners (Green's sums).
void SrodekCiezkosciWieloboku(const long double* X, const long double* Y, int n, long double& Xc, long double& Yc);

// Isotropic elasticity; PlaskiStan: plane stress, else plane strain and
// axisymmetric (three-dimensional normal block).
void MacierzSprezystosci(bool PlaskiStan, TMacierzSprezystosci D, double E, double Nu);

// Material constants: E in kPa, nu (0.06 for a timber material without
// orthotropy), Alfa = (alpha x, alpha y, nu of the record). With orthotropy D
// is filled from the record (Rodzaj 8: rows 1, 2, 4 scaled by 1000; else the
// 3 x 3 block scaled by 1000 and D[4][4] the principal-axis angle as given).
// Returns the orthotropy flag.
bool StaleMaterialuElementu(int Rodzaj, const TMaterial& Mat, TMacierzSprezystosci D, bool& Ortotropia,
                            long double Alfa[3], double& Nu, double& E);

// Shape functions of the quadrilateral at (Ksi, Eta): N1..N4, the 4 x 12
// strain matrix (corners 1..4, then the two incompatible modes) and the
// Jacobian determinant (times 2 pi r for model type 7). DetJ = 0 leaves B
// untouched. The modes take the Jacobian of the centre, scaled by
// det J0 / det J, so that their strains integrate to zero over any
// quadrilateral and the element passes the patch test when distorted.
void FunkcjeKsztaltuCzworokata(int typModelu, const long double X[4], const long double Y[4], long double Ksi,
                               long double Eta, long double N[4], long double B[4][12], long double& DetJ);

// The quadrilateral: stiffness K (8 x 8 used after condensing the modes),
// F row 1 the shares, row 2 the loads of the unit temperature field, DB the
// stresses at the centre per unit nodal displacement, S0 the initial stress
// at the centre. DetJ = 0 on return: the Jacobian vanished (at a Gauss point
// or at the centre); the outputs are then incomplete.
void MacierzCzworokata(int typModelu, const long double X[4], const long double Y[4], const long double T[4],
                       const long double Eps0[4], const TMacierzSprezystosci D, double t, long double B[4][12],
                       long double DB[4][12], long double K[12][12], long double F[2][12], long double S0[4],
                       long double& DetJ);

// The constant-strain triangle (columns 1..6 used). False when its area is
// zero (outputs partly zeroed); the caller reports the element.
bool MacierzTrojkata(int typModelu, const long double X[3], const long double Y[3], const long double T[3],
                     const long double Eps0[4], const TMacierzSprezystosci D, double t, long double B[4][12],
                     long double DB[4][12], long double K[12][12], long double F[2][12], long double S0[4]);

// The discrete-Kirchhoff plate-bending triangle. DOF per corner (w, tx, ty),
// tx = dw/dy, ty = -dw/dx; curvatures (-w,xx, -w,yy, -2 w,xy), moments D k.
// M rows 1..3: (mx, my, mxy) at the centroid per unit nodal displacement
// (rows 4, 5 zero); K 9 x 9; P row 1 the loads of a unit pressure along +w,
// row 2 the loads of the imposed curvatures (Kx0, Ky0, 0). False when the
// triangle has no area (outputs untouched).
bool MacierzZginaniaPlyty(const long double X[3], const long double Y[3], const long double D[3][3], double Kx0,
                          double Ky0, long double M[5][9], long double K[9][9], long double P[2][9]);

}  // namespace qd6::kalder

namespace qd6::kalder {

// The geometric stiffness of a bending triangle under the membrane forces
// N (kN/m: N11 = nx, N22 = ny, N12 = N21 = nxy) with the incomplete cubic
// deflection of its corners (w, tx, ty): the integral over the triangle of
// G' N G, G the slopes (w,x, w,y), by the seven-point rule. Kg is added to.
void SztywnoscGeometrycznaPlyty(const long double X[3], const long double Y[3], const long double N[2][2],
                                long double Kg[9][9]);

}  // namespace qd6::kalder
