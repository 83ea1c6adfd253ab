#pragma once
// Crack widths by PN-EN 1992-1-1 7.3.4, the pieces that the bending check of
// a plate or shell point and the membrane check of a wall or shell share:
// the maximum crack spacing of one bar direction ((7.11), or (7.14) where
// the bars lie too far apart or there are none), the spacing of a crack
// oblique to an orthogonal mesh (7.15), the mean strain difference (7.9)
// with its lower bound, and the quantities of one width kept for the crack
// list. Lengths in m unless mm is said, stresses in MPa.
#include <array>
#include <cstdint>

namespace qd6::wyniki {

// The quantities of one crack width, as the crack list reports them.
struct TRysaEN {
  double SigmaS = 0;   // MPa: stress of the tension bars in the cracked section
  double Hcef = 0;     // m: depth of the effective tension area, 7.3.2(3)
  double RoPEff = 0;   // As/Ac,eff (7.10)
  double SrMax = 0;    // m: maximum crack spacing across the crack
  double Eps = 0;      // εsm − εcm (7.9), at least 0.6·σs/Es
  double Kt = 0;       // the load-duration factor of (7.9)
  double Wk = 0;       // mm: sr,max·(εsm − εcm) (7.8)
  bool Odstep714 = false;  // the spacing of (7.14), not (7.11)
  bool Ukosna = false;     // the crack is oblique to the bars: (7.15)
};

// kt of (7.9): 0.6 for a short-term load, 0.4 for a long-term one (the
// medium-term load of the crack data counts as long-term).
double WspolczynnikKtRysEN(std::uint8_t trwanie);

// The maximum crack spacing of one bar direction: (7.11) sr,max = 3.4·c +
// 0.425·k1·k2·φ/ρp,eff with k1 = 0.8 (bars of high bond) when the bars lie
// at most 5·(c + φ/2) apart, else (7.14) 1.3·(h − x), passed as
// `odstepBezPretow`. c and the axis spacing `rozstaw` in m, φ in mm; a
// direction without bars (ρ not above 0) takes (7.14) too.
double OdstepRysEN(double c, double fi, double ro, double k2, double rozstaw, double odstepBezPretow,
                   bool* odstep714 = nullptr);

// (7.15): the spacing of a crack whose principal tension makes the angle
// θ with the bars of spacing srY (and 90° − θ with those of srZ):
// 1/(cos θ/srY + sin θ/srZ), θ taken as |θ| ≤ π/2.
double OdstepRysUkosnychEN(double theta, double srY, double srZ);

// (7.9): (σs − kt·fct,eff/ρp,eff·(1 + αe·ρp,eff))/Es, at least 0.6·σs/Es;
// αe = Es/Ecm.
double RoznicaOdksztalcenEN(double sigmaS, double kt, double fctEff, double ro, double alfaE, double Es);

// The four layers of a plate or shell point (1 bottom X, 2 bottom Y, 3 top
// X, 4 top Y) as the bending check hands them over: thickness h, bars As
// (m²/m, 0 none), axis distance a from the face, the bar diameter (mm),
// the cracked depth x and second moment III of the layer's case (both with
// the long-term modular ratio αe,t), and the layer moment (kNm/m; 0 when
// the layer is not cracked).
struct TWarstwyRysEN {
  std::array<double, 4> h{}, As{}, a{}, fi{}, x{}, III{}, M{};
  double Theta = 0;                 // angle of the principal moment to the X bars
  double FctEff = 0, AlfaT = 0, AlfaE = 0, Kt = 0.6, Es = 200000;
};

// The widths of the four layers by 7.3.4 (k2 = 0.5, bending), each with its
// quantities: σs = αe,t·M·(d − x)/III; hc,ef = min(2.5·(h − d), (h − x)/3,
// h/2); the spacing of each layer by (7.11)/(7.14), turned across the
// crack of its face by (7.15) (the second layer of a face sees the crack
// at 90° − θ); wk = sr,max·(εsm − εcm).
std::array<TRysaEN, 4> RysyWarstwEN(const TWarstwyRysEN& d);

}  // namespace qd6::wyniki
