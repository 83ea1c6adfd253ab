#include "results/design/stal/stal_en.h"

#include <algorithm>
#include <numbers>
#include <cmath>

namespace qd6::wyniki {

namespace {


bool DwuteownikWalcowany(std::uint8_t k) { return k == 1; }
bool DwuteownikSpawany(std::uint8_t k) { return k == 15 || k == 19 || k == 20; }
bool RuraEN(std::uint8_t k) {
  return (k >= 81 && k <= 83) || (k >= 91 && k <= 93) || (k >= 181 && k <= 183) || (k >= 191 && k <= 193);
}
bool SkrzynkaEN(std::uint8_t k) { return k >= 84 && k <= 87; }

// The moment of a diagram at abscissa xq, linear between its stations.
double WartoscWykresu(const std::vector<double>& x, const std::vector<double>& M, double xq) {
  if (xq <= x.front()) return M.front();
  for (std::size_t j = 1; j < x.size(); ++j)
    if (xq <= x[j]) {
      const double d = x[j] - x[j - 1];
      return d > 0 ? M[j - 1] + (M[j] - M[j - 1]) * (xq - x[j - 1]) / d : M[j];
    }
  return M.back();
}

// What the diagram tells of its load: the end moments, the largest moment,
// and the part of the diagram that the load across the member adds to the
// chord of the end moments (its largest deviation, where it lies and
// whether its shape is that of a point load rather than a spread one).
struct TKsztaltWykresu {
  bool pusty = true;
  double L = 0, Ma = 0, Mb = 0, Mmax = 0;
  double Mh = 0, psi = 1;    // the end moment of larger magnitude, the ratio of the other
  bool poprzeczne = false;   // a load across the member bends the diagram off its chord
  double Ms = 0;             // the moment where it lies farthest from the chord
  double xiS = 0.5;          // that place as a fraction of L
  bool skupione = false;     // the load across is a point load
  bool bezMomentowKoncowych = false;
};

TKsztaltWykresu KsztaltWykresu(const std::vector<double>& x, const std::vector<double>& M) {
  TKsztaltWykresu k;
  const std::size_t n = M.size();
  if (n < 2 || x.size() != n) return k;
  k.L = x.back() - x.front();
  for (double m : M) k.Mmax = std::max(k.Mmax, std::fabs(m));
  if (!(k.L > 0) || k.Mmax == 0) return k;
  k.pusty = false;
  k.Ma = M.front();
  k.Mb = M.back();
  const bool pierwszy = std::fabs(k.Ma) >= std::fabs(k.Mb);
  k.Mh = pierwszy ? k.Ma : k.Mb;
  const double inny = pierwszy ? k.Mb : k.Ma;
  k.psi = k.Mh != 0 ? std::clamp(inny / k.Mh, -1.0, 1.0) : 1.0;
  // A deviation below half a per cent of the largest moment is the
  // rounding of the bar forces, not a load.
  const double prog = 0.005 * k.Mmax;
  k.bezMomentowKoncowych = std::fabs(k.Ma) <= prog && std::fabs(k.Mb) <= prog;
  std::vector<double> D(n);
  std::size_t jp = 0;
  for (std::size_t j = 0; j < n; ++j) {
    const double xi = (x[j] - x.front()) / k.L;
    D[j] = M[j] - (k.Ma + (k.Mb - k.Ma) * xi);
    if (std::fabs(D[j]) > std::fabs(D[jp])) jp = j;
  }
  if (std::fabs(D[jp]) <= prog) return k;
  k.poprzeczne = true;
  k.Ms = M[jp];
  k.xiS = (x[jp] - x.front()) / k.L;
  // The shape of the load across: the deviations against the parabola of a
  // spread load and the triangle of a point load at the farthest place; a
  // tie (too few stations to tell) counts as a spread load.
  double rp = 0, rt = 0;
  for (std::size_t j = 0; j < n; ++j) {
    const double xi = (x[j] - x.front()) / k.L, d = D[j] / D[jp];
    const double p = 4 * xi * (1 - xi);
    const double t = xi <= k.xiS ? (k.xiS > 0 ? xi / k.xiS : 1.0) : (k.xiS < 1 ? (1 - xi) / (1 - k.xiS) : 1.0);
    rp += (d - p) * (d - p);
    rt += (d - t) * (d - t);
  }
  k.skupione = rt < rp - 1e-9;
  return k;
}

}  // namespace

double ImperfekcjaEN(KrzywaEN k) {
  switch (k) {
    case KrzywaEN::a0: return 0.13;
    case KrzywaEN::a: return 0.21;
    case KrzywaEN::b: return 0.34;
    case KrzywaEN::c: return 0.49;
    case KrzywaEN::d: return 0.76;
  }
  return 0.76;
}

double WspolczynnikRedukcjiEN(double lambda, double alfa) {
  // Up to 0.2 the member reaches its section's resistance (6.3.1.2(4)).
  if (!(lambda > 0.2)) return 1.0;
  const double fi = 0.5 * (1 + alfa * (lambda - 0.2) + lambda * lambda);
  return std::min(1.0, 1 / (fi + std::sqrt(std::max(0.0, fi * fi - lambda * lambda))));
}

double Lambda1EN(double fy) { return fy > 0 ? std::numbers::pi * std::sqrt(ModulYoungaStaliEN / fy) : 0; }

TKrzyweEN KrzyweWyboczeniaEN(std::uint8_t k, double h, double b, double tf, bool zimnoGiety, bool s460) {
  using K = KrzywaEN;
  if (DwuteownikWalcowany(k)) {
    if (b > 0 && h / b > 1.2) {
      if (tf <= 40) return s460 ? TKrzyweEN{K::a0, K::a0} : TKrzyweEN{K::a, K::b};
      return s460 ? TKrzyweEN{K::a, K::a} : TKrzyweEN{K::b, K::c};
    }
    if (tf <= 100) return s460 ? TKrzyweEN{K::a, K::a} : TKrzyweEN{K::b, K::c};
    return s460 ? TKrzyweEN{K::c, K::c} : TKrzyweEN{K::d, K::d};
  }
  if (DwuteownikSpawany(k)) return tf <= 40 ? TKrzyweEN{K::b, K::c} : TKrzyweEN{K::c, K::d};
  if (RuraEN(k)) {
    if (zimnoGiety) return {K::c, K::c};
    return s460 ? TKrzyweEN{K::a0, K::a0} : TKrzyweEN{K::a, K::a};
  }
  // Welded boxes in general (not with thick welds).
  if (SkrzynkaEN(k)) return {K::b, K::b};
  // Angles; an angle pair of kind 242 too.
  if ((k >= 41 && k <= 45) || k == 242) return {K::b, K::b};
  // Channels, tees, solid sections, crosses of plates and the built-up
  // members (their equivalent slenderness): curve c.
  return {K::c, K::c};
}

KrzywaEN KrzywaZwichrzeniaEN(std::uint8_t k, double h, double b) {
  const bool smukly = !(b > 0) || h / b > 2;
  if (DwuteownikWalcowany(k)) return smukly ? KrzywaEN::b : KrzywaEN::a;
  if (DwuteownikSpawany(k)) return smukly ? KrzywaEN::d : KrzywaEN::c;
  return KrzywaEN::d;
}

double MomentKrytycznyEN(double C1, double C2, double zg, double L, double Iz, double It, double Iw) {
  if (!(L > 0) || !(Iz > 0)) return 0;
  const double E = ModulYoungaStaliEN * 1e3, G = ModulKirchhoffaStaliEN * 1e3;  // kN/m²
  const double iz = Iz * 1e-8, it = It * 1e-8, iw = Iw * 1e-12, z = zg / 1000;     // m⁴, m⁶, m
  const double Pz = std::numbers::pi * std::numbers::pi * E * iz / (L * L);                                       // kN
  const double pod = iw / iz + L * L * G * it / (std::numbers::pi * std::numbers::pi * E * iz) + (C2 * z) * (C2 * z);
  return C1 * Pz * (std::sqrt(pod) - C2 * z);
}

TWspolczynnikiMomentuEN WspolczynnikiC1C2EN(const std::vector<double>& x, const std::vector<double>& M) {
  const TKsztaltWykresu k = KsztaltWykresu(x, M);
  if (k.pusty) return {};
  if (!k.poprzeczne) {
    const double p = k.psi;
    return {std::min(1.88 - 1.40 * p + 0.52 * p * p, 2.70), 0.0};
  }
  TWspolczynnikiMomentuEN c;
  c.C2 = k.skupione ? 0.630 : 0.454;
  if (k.bezMomentowKoncowych && !k.skupione) {
    c.C1 = 1.127;
    return c;
  }
  if (k.bezMomentowKoncowych && std::fabs(k.xiS - 0.5) <= 0.05) {
    c.C1 = 1.348;
    return c;
  }
  const double x0 = x.front();
  const double Ma = WartoscWykresu(x, M, x0 + k.L / 4), Mb = WartoscWykresu(x, M, x0 + k.L / 2),
               Mc = WartoscWykresu(x, M, x0 + 3 * k.L / 4);
  const double m = k.Mmax;
  c.C1 = std::min(4 * m / std::sqrt(m * m + 4 * Ma * Ma + 7 * Mb * Mb + 4 * Mc * Mc), 2.5);
  return c;
}

double WspolczynnikCmEN(const std::vector<double>& x, const std::vector<double>& M) {
  const TKsztaltWykresu k = KsztaltWykresu(x, M);
  if (k.pusty) return 1.0;
  const double psi = k.psi;
  if (!k.poprzeczne) return std::max(0.6 + 0.4 * psi, 0.4);
  double cm;
  if (std::fabs(k.Mh) >= std::fabs(k.Ms)) {
    const double as = k.Mh != 0 ? k.Ms / k.Mh : 0;
    if (as >= 0)
      cm = 0.2 + 0.8 * as;
    else if (psi >= 0)
      cm = k.skupione ? -0.8 * as : 0.1 - 0.8 * as;
    else
      cm = k.skupione ? 0.2 * (-psi) - 0.8 * as : 0.1 * (1 - psi) - 0.8 * as;
    cm = std::max(cm, 0.4);
  } else {
    const double ah = k.Mh / k.Ms;
    const double mnoznik = (ah < 0 && psi < 0) ? 1 + 2 * psi : 1.0;
    cm = k.skupione ? 0.90 + 0.10 * ah * mnoznik : 0.95 + 0.05 * ah * mnoznik;
  }
  return std::clamp(cm, 0.4, 1.0);
}

void WycinekWykresuEN(const std::vector<double>& x, const std::vector<double>& M, double a, double b,
                      std::vector<double>& xw, std::vector<double>& Mw) {
  xw.clear();
  Mw.clear();
  if (x.empty() || x.size() != M.size() || !(b > a)) return;
  xw.push_back(0);
  Mw.push_back(WartoscWykresu(x, M, a));
  for (std::size_t j = 0; j < x.size(); ++j)
    if (x[j] > a && x[j] < b) {
      xw.push_back(x[j] - a);
      Mw.push_back(M[j]);
    }
  xw.push_back(b - a);
  Mw.push_back(WartoscWykresu(x, M, b));
}

TWspolczynnikiInterakcjiEN WspolczynnikiInterakcjiEN(const TDaneInterakcjiEN& d) {
  TWspolczynnikiInterakcjiEN k;
  const double ny = d.NRkM1 > 0 && d.chiY > 0 ? d.NEd / (d.chiY * d.NRkM1) : 0;
  const double nz = d.NRkM1 > 0 && d.chiZ > 0 ? d.NEd / (d.chiZ * d.NRkM1) : 0;
  const double ly = d.lambdaY, lz = d.lambdaZ;
  // CmLT − 0.25 of Table B.2; CmLT is at least 0.4 (Table B.3).
  const double cLT = std::max(d.CmLT, 0.4) - 0.25;
  if (d.plastyczny) {
    k.kyy = std::min(d.Cmy * (1 + (ly - 0.2) * ny), d.Cmy * (1 + 0.8 * ny));
    k.kzz = d.zamkniety ? std::min(d.Cmz * (1 + (lz - 0.2) * nz), d.Cmz * (1 + 0.8 * nz))
                        : std::min(d.Cmz * (1 + (2 * lz - 0.6) * nz), d.Cmz * (1 + 1.4 * nz));
    k.kyz = 0.6 * k.kzz;
    if (!d.skretny) {
      k.kzy = 0.6 * k.kyy;
    } else if (lz < 0.4) {
      k.kzy = std::min(0.6 + lz, 1 - 0.1 * lz * nz / cLT);
    } else {
      k.kzy = std::max(1 - 0.1 * lz * nz / cLT, 1 - 0.1 * nz / cLT);
    }
  } else {
    k.kyy = std::min(d.Cmy * (1 + 0.6 * ly * ny), d.Cmy * (1 + 0.6 * ny));
    k.kzz = std::min(d.Cmz * (1 + 0.6 * lz * nz), d.Cmz * (1 + 0.6 * nz));
    k.kyz = k.kzz;
    k.kzy = d.skretny ? std::max(1 - 0.05 * lz * nz / cLT, 1 - 0.05 * nz / cLT) : 0.8 * k.kyy;
  }
  return k;
}

double EtaEN(double fy) { return fy <= 460 ? 1.2 : 1.0; }

double PoleScinaniaEN(const TOpisPrzekrojuStali& o, std::uint8_t k, bool wzdluzSrodnika, double eta) {
  const double A = o.A, h = o.h, b = o.b, tw = o.tw, tf = o.tf, r = o.r;
  // The web between the flanges, cm².
  auto srodnik = [&](double hw) { return hw * tw / 100; };
  switch (k) {
    case 1: {  // (a) rolled I and H sections
      const double hw = h - 2 * tf;
      if (wzdluzSrodnika) return std::max(A - (2 * b * tf - (tw + 2 * r) * tf) / 100, eta * srodnik(hw));
      return A - srodnik(hw);
    }
    case 21: {  // (b) rolled channels
      const double hw = h - 2 * tf;
      if (wzdluzSrodnika) return A - (2 * b * tf - (tw + r) * tf) / 100;
      return A - srodnik(hw);
    }
    case 15: case 19: case 20: case 26: {  // (d) welded I, H and channel sections; (g) along the flanges
      const double hw = k == 20 ? h - tf - o.t2 : h - 2 * tf;
      return wzdluzSrodnika ? eta * srodnik(hw) : A - srodnik(hw);
    }
    case 61: case 62: case 63: case 64: case 65: {  // (c) rolled T sections
      if (wzdluzSrodnika) return A - (b * tf - (tw + 2 * r) * tf / 2) / 100;
      return A - srodnik(h - tf);
    }
    case 66:  // (c) welded T sections
      return wzdluzSrodnika ? tw * (h - tf / 2) / 100 : A - srodnik(h - tf);
    case 82: case 83: case 92: case 93: case 182: case 183:  // (f) rectangular hollow sections
      return h + b > 0 ? A * (wzdluzSrodnika ? h : b) / (b + h) : 0;
    case 81: case 91: case 181:  // (h) circular hollow sections
      return 2 * A / std::numbers::pi;
    case 84: case 85: case 86: case 87: {  // (d), (g) boxes: two webs
      const double hw = k == 87 ? h - tf - o.t2 : h - 2 * tf;
      return wzdluzSrodnika ? eta * 2 * srodnik(hw) : A - 2 * srodnik(hw);
    }
    default:
      return wzdluzSrodnika ? o.Av2 : o.Av1;
  }
}

double RedukcjaScinaniaEN(double V, double Vpl) {
  if (!(Vpl > 0) || V <= 0.5 * Vpl) return 0;
  const double r = 2 * V / Vpl - 1;
  return std::min(1.0, r * r);
}

double RedukcjaSciankiEN(double bt, double eps, double psi, bool wspornikowa, double& lambdaP) {
  psi = std::clamp(psi, -3.0, 1.0);
  double k;
  if (wspornikowa) {
    // Table 4.2 of PN-EN 1993-1-5, the free edge the most compressed (its
    // columns ψ = 1, 0 and −1 as tabulated).
    if (psi >= 1)
      k = 0.43;
    else if (psi >= 0)
      k = 0.578 / (psi + 0.34);
    else if (psi > -1)
      k = 1.7 - 5 * psi + 17.1 * psi * psi;
    else
      k = 23.8;
  } else {
    // Table 4.1: internal walls.
    if (psi == 0)
      k = 7.81;
    else if (psi > 0)
      k = 8.2 / (1.05 + psi);
    else if (psi > -1)
      k = 7.81 - 6.29 * psi + 9.78 * psi * psi;
    else
      k = 5.98 * (1 - psi) * (1 - psi);
  }
  lambdaP = eps > 0 ? bt / (28.4 * eps * std::sqrt(k)) : 0;
  const double lp = lambdaP;
  if (wspornikowa) return lp <= 0.748 ? 1.0 : std::min(1.0, (lp - 0.188) / (lp * lp));
  if (lp <= 0.5 + std::sqrt(std::max(0.0, 0.085 - 0.055 * psi))) return 1.0;
  return std::min(1.0, (lp - 0.055 * (3 + psi)) / (lp * lp));
}

double ScinanieSrodnikaEN(double hw, double t, double a, double eps, double eta, double& lambdaW, double& kTau) {
  if (!(t > 0) || !(eps > 0)) {
    lambdaW = 0;
    kTau = 0;
    return 1.0;
  }
  if (a > 0 && hw > 0) {
    const double r = hw / a;
    kTau = a / hw >= 1 ? 5.34 + 4 * r * r : 4 + 5.34 * r * r;
    lambdaW = hw / (37.4 * t * eps * std::sqrt(kTau));
  } else {
    // Transverse stiffeners at the supports only (5.3(3)).
    kTau = 5.34;
    lambdaW = hw / (86.4 * t * eps);
  }
  return lambdaW < 0.83 / eta ? eta : 0.83 / lambdaW;
}

}  // namespace qd6::wyniki
