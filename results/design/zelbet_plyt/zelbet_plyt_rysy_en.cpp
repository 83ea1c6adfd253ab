#include "results/design/zelbet_plyt/zelbet_plyt_rysy_en.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qd6::wyniki {

double WspolczynnikKtRysEN(std::uint8_t trwanie) { return trwanie == 1 ? 0.6 : 0.4; }

double OdstepRysEN(double c, double fi, double ro, double k2, double rozstaw, double odstepBezPretow, bool* odstep714) {
  const bool blisko = ro > 0 && rozstaw <= 5 * (c + fi / 2000);
  if (odstep714) *odstep714 = !blisko;
  if (!blisko) return odstepBezPretow;
  return 3.4 * c + 0.425 * 0.8 * k2 * (fi / 1000) / ro;
}

double OdstepRysUkosnychEN(double theta, double srY, double srZ) {
  const double t = std::min(std::fabs(theta), std::numbers::pi / 2);
  const double odwrotnosc = (srY > 0 ? std::cos(t) / srY : 0) + (srZ > 0 ? std::sin(t) / srZ : 0);
  return odwrotnosc > 0 ? 1 / odwrotnosc : 0;
}

double RoznicaOdksztalcenEN(double sigmaS, double kt, double fctEff, double ro, double alfaE, double Es) {
  if (!(ro > 0) || !(Es > 0)) return 0;
  const double e = (sigmaS - kt * fctEff / ro * (1 + alfaE * ro)) / Es;
  return std::max(e, 0.6 * sigmaS / Es);
}

std::array<TRysaEN, 4> RysyWarstwEN(const TWarstwyRysEN& d) {
  std::array<TRysaEN, 4> r{};
  std::array<double, 4> sr{};
  std::array<bool, 4> odstep714{};
  for (int k = 0; k < 4; ++k) {
    const double h = d.h[k], a = d.a[k], x = d.x[k];
    // The effective tension area round the bars of the layer, 7.3.2(3).
    r[k].Hcef = std::min({2.5 * a, (h - x) / 3, h / 2});
    r[k].RoPEff = d.As[k] > 0 && r[k].Hcef > 0 ? d.As[k] / r[k].Hcef : 0;
    const double c = a - d.fi[k] / 2000;
    const double pret = std::numbers::pi * (d.fi[k] / 1000) * (d.fi[k] / 1000) / 4;
    const double rozstaw = d.As[k] > 0 ? pret / d.As[k] : 0;
    sr[k] = OdstepRysEN(c, d.fi[k], r[k].RoPEff, 0.5, rozstaw, 1.3 * (h - x), &odstep714[k]);
  }
  for (int k = 0; k < 4; ++k) {
    TRysaEN& w = r[k];
    w.Kt = d.Kt;
    w.Odstep714 = odstep714[k];
    if (!(d.M[k] > 0) || !(d.As[k] > 0) || !(d.III[k] > 0)) continue;
    // The crack of a layer's own moment meets its bars at θ and the other
    // layer of the face at 90° − θ, which lends its spacing to (7.15).
    w.SrMax = OdstepRysUkosnychEN(d.Theta, sr[k], sr[k ^ 1]);
    w.Ukosna = std::sin(std::fabs(d.Theta)) > 1e-9 && std::cos(std::fabs(d.Theta)) > 1e-9;
    const double dk = d.h[k] - d.a[k];
    w.SigmaS = d.AlfaT * d.M[k] / 1000 * (dk - d.x[k]) / d.III[k];
    w.Eps = RoznicaOdksztalcenEN(w.SigmaS, d.Kt, d.FctEff, w.RoPEff, d.AlfaE, d.Es);
    w.Wk = w.SrMax * w.Eps * 1000;
  }
  return r;
}

}  // namespace qd6::wyniki
