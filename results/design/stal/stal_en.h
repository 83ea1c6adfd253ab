#pragma once
// The member checks of the European steel code, PN-EN 1993-1-1 with the
// Polish National Annex, as pure functions: the buckling curves and their
// reduction factors, the elastic critical moment of lateral-torsional
// buckling with the moment-diagram factors C1 and C2, the equivalent
// uniform moment factors Cm and the interaction factors kij of Annex B, the
// shear area of 6.2.6(3), the bending and shear interaction of 6.2.8, and
// the local buckling of slender walls and webs of PN-EN 1993-1-5.
//
// Units: stresses MPa, wall dimensions mm, section constants cm², cm⁴, cm⁶,
// member lengths m, forces kN, moments kNm.
#include <cstdint>
#include <vector>

#include "results/design/stal/stal_stan.h"

namespace qd6::wyniki {

// The elastic constants of structural steel (EN 1993-1-1 3.2.6), MPa.
inline constexpr double ModulYoungaStaliEN = 210000;
inline constexpr double ModulKirchhoffaStaliEN = 81000;

// The relative slenderness below which lateral-torsional buckling may be
// ignored, λLT,0 of 6.3.2.3(1): the Polish National Annex fixes 0.4, and
// 6.3.2.2(4) takes it for the general case too.
inline constexpr double LambdaLT0EN = 0.4;

// γM0 of the section resistances and γM1 of the member checks: the European
// code's partial factors of the bar in hand, 1 under the Polish code (whose
// fd is already the design strength).
inline double WspolczynnikM0(const TStanStali& s) { return s.NormaStaliEN && s.GammaM0 > 0 ? s.GammaM0 : 1.0; }
inline double WspolczynnikM1(const TStanStali& s) { return s.NormaStaliEN && s.GammaM1 > 0 ? s.GammaM1 : 1.0; }

// The buckling curves of Table 6.1 (flexural) and Table 6.3 (lateral-torsional).
enum class KrzywaEN : std::uint8_t { a0, a, b, c, d };

// The imperfection factor α of a curve (Tables 6.1 and 6.3).
double ImperfekcjaEN(KrzywaEN k);

// The reduction factor χ of 6.3.1.2 (6.49), also χLT of the general case of
// 6.3.2.2 (6.56): Φ = 0.5 (1 + α (λ − 0.2) + λ²), χ = 1/(Φ + √(Φ² − λ²)) ≤ 1.
double WspolczynnikRedukcjiEN(double lambda, double alfa);

// λ1 = π √(E/fy) of 6.3.1.3 (93.9 ε).
double Lambda1EN(double fy);

// The flexural buckling curves about the strong (y) and the weak (z) axis
// of a section kind by Table 6.2; h, b, tf in mm; `zimnoGiety` a cold-formed
// hollow section, `s460` the grades S460 (their own columns of the table).
struct TKrzyweEN {
  KrzywaEN y = KrzywaEN::c, z = KrzywaEN::c;
};
TKrzyweEN KrzyweWyboczeniaEN(std::uint8_t ksztalt, double h, double b, double tf, bool zimnoGiety, bool s460);

// The lateral-torsional buckling curve of the general case by Table 6.4.
KrzywaEN KrzywaZwichrzeniaEN(std::uint8_t ksztalt, double h, double b);

// The elastic critical moment (kNm) of a member with fork supports over the
// length L (m) between its lateral restraints, bent about its strong axis:
//   Mcr = C1 π²E·Iz/L² · (√(Iw/Iz + L²·G·It/(π²E·Iz) + (C2·zg)²) − C2·zg),
// Iz, It in cm⁴, Iw in cm⁶; zg (mm) the distance of the load's point of
// application from the shear centre, positive when the load acts towards
// the shear centre (a gravity load on the top flange: +h/2).
double MomentKrytycznyEN(double C1, double C2, double zg, double L, double Iz, double It, double Iw);

// C1 and C2 of a moment diagram between two lateral restraints (stations x
// in m, moments M in kNm), with fork supports (k = kw = 1):
// - a linear diagram (end moments M and ψM): C1 = 1.88 − 1.40ψ + 0.52ψ²,
//   at most 2.70, C2 = 0;
// - a span loaded across with no end moments: the tabulated cases, a
//   uniform load C1 = 1.127, C2 = 0.454 and a point load at mid-span
//   C1 = 1.348, C2 = 0.630;
// - any other diagram: C1 from its quarter points,
//   4 Mmax/√(Mmax² + 4 Ma² + 7 Mb² + 4 Mc²) at most 2.5, and the C2 of the
//   load's shape (uniform or point).
struct TWspolczynnikiMomentuEN {
  double C1 = 1, C2 = 0;
};
TWspolczynnikiMomentuEN WspolczynnikiC1C2EN(const std::vector<double>& x, const std::vector<double>& M);

// The equivalent uniform moment factor Cm of a moment diagram by Table B.3
// (a member without sway): the end moments Mh and ψMh, the span moment Ms
// where the load across the member moves the diagram farthest from its
// chord, the uniform or the concentrated column by the shape of the load.
double WspolczynnikCmEN(const std::vector<double>& x, const std::vector<double>& M);

// The part of a diagram between the abscissae a and b, its ends
// interpolated, the abscissae measured from a.
void WycinekWykresuEN(const std::vector<double>& x, const std::vector<double>& M, double a, double b,
                      std::vector<double>& xw, std::vector<double>& Mw);

// The interaction factors kij of Annex B (Method 2): Table B.1 for members
// not susceptible to torsional deformations, Table B.2 for those that are.
struct TDaneInterakcjiEN {
  double NEd = 0;        // compression, kN
  double NRkM1 = 0;      // NRk/γM1, kN
  double chiY = 1, chiZ = 1, lambdaY = 0, lambdaZ = 0;
  double Cmy = 1, Cmz = 1, CmLT = 1;
  bool plastyczny = true;   // classes 1 and 2, else 3 and 4
  bool skretny = false;     // susceptible to torsional deformations
  bool zamkniety = false;   // a hollow section: the kzz of RHS sections
};
struct TWspolczynnikiInterakcjiEN {
  double kyy = 0, kyz = 0, kzy = 0, kzz = 0;
};
TWspolczynnikiInterakcjiEN WspolczynnikiInterakcjiEN(const TDaneInterakcjiEN& d);

// The shear area (cm²) of 6.2.6(3) for a load parallel to the web
// (`wzdluzSrodnika`) or to the flanges; η of PN-EN 1993-1-5 5.1(2). Kinds
// the clause does not name keep the area of their section description.
double PoleScinaniaEN(const TOpisPrzekrojuStali& o, std::uint8_t ksztalt, bool wzdluzSrodnika, double eta);

// η of PN-EN 1993-1-5 5.1(2): 1.2 for steels up to S460, 1.0 above.
double EtaEN(double fy);

// ρ of 6.2.8(3) for the shear force V against the plastic shear resistance
// Vpl: 0 up to half of it, (2V/Vpl − 1)² above.
double RedukcjaScinaniaEN(double V, double Vpl);

// The reduction factor ρ of a compressed wall (PN-EN 1993-1-5 4.4): b/t,
// ε, ψ the stress ratio of its edges (1 uniform compression), an outstand
// (its free edge the most compressed) or an internal wall; λp written.
double RedukcjaSciankiEN(double bt, double eps, double psi, bool wspornikowa, double& lambdaP);

// Shear buckling of a web (PN-EN 1993-1-5 5.2, 5.3, non-rigid end posts):
// depth hw and thickness t in mm, transverse stiffeners `a` mm apart (0:
// at the supports only); returns χw and writes λw and kτ.
double ScinanieSrodnikaEN(double hw, double t, double a, double eps, double eta, double& lambdaW, double& kTau);

}  // namespace qd6::wyniki
