#include "results/slup_plyty.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "common/klasy_betonu.h"
#include "common/liczby_delphi.h"
#include "common/modul_betonu.h"
#include "common/rekordy_wynikow.h"
#include "results/obwiednia.h"
#include "results/pliki_wynikow.h"
#include "results/projekt_miejsca.h"
#include "results/reakcje.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

namespace {


bool Okragly(const TZbrojenieBelki& r) { return r.Ksztalt == 0; }

// The area of one bar of diameter fi [mm] in cm².
double PolePreta(double fi) { return std::numbers::pi * (fi / 10) * (fi / 10) / 4; }

// Bars needed for an area; a single bar becomes two (a face holds at least
// its two corner bars).
std::int32_t Prety(double As, double fi) {
  if (As <= 0 || fi <= 0) return 0;
  const auto n = static_cast<std::int32_t>(std::ceil(As / PolePreta(fi) - 1e-9));
  return n == 1 ? 2 : n;
}

}  // namespace

std::uint8_t KlasaBetonuSlupa(double E, int rodzajKruszywa) {
  for (int i = 1; i <= 14; ++i) {
    const double fck = TablicaBetonuEN[static_cast<std::size_t>(i - 1)].Fck;
    // The class's modulus by table 3.1, or the one its relation gave the
    // supports of tasks made before the table was taken.
    if (std::fabs(E - ModulBetonuEN(fck, rodzajKruszywa)) < 10 ||
        std::fabs(E - ModulBetonuENZeWzoru(fck, rodzajKruszywa)) < 10)
      return static_cast<std::uint8_t>(i);
  }
  return 0;
}

double WspolczynnikWyboczeniaSlupa(const TTypPodpory& t) {
  const bool gora = t.DolnyPrzegubGora != 0, dol = t.DolnyPrzegubDol != 0;
  if (gora && dol) return 1.0;
  if (!gora && !dol) return 0.5;
  return gora ? -0.7 : 0.7;
}

void PrzeliczPrzekrojSlupa(TZbrojenieBelki& r) {
  const bool okragly = Okragly(r);
  if (okragly) r.H = 0;
  r.BeffDol = r.B / 100;
  r.HfDol = r.H / 100;
  double hMin = r.BeffDol;
  if (okragly) {
    r.Ac = std::numbers::pi * r.BeffDol * r.BeffDol / 4;
  } else {
    r.Ac = r.BeffDol * r.HfDol;
    hMin = std::min(r.BeffDol, r.HfDol);
  }
  r.Mimosrod = std::max({0.02, hMin / 30, std::fabs(r.WspolczynnikWyboczeniaX) * r.Dlugosc / 400});
}

void GeometriaSlupa(TZbrojenieBelki& r, const TTypPodpory& t) {
  const bool okragly = t.DolnyOkragly != 0;
  r.Ksztalt = okragly ? 0 : 1;
  r.B = t.DolnyWymiarX * 100;
  r.H = okragly ? 0.0 : t.DolnyWymiarY * 100;
  r.Dlugosc = t.DolnaWysokosc;
  const double beta = WspolczynnikWyboczeniaSlupa(t);
  r.WspolczynnikWyboczeniaX = r.WspolczynnikWyboczeniaY = beta;
  PrzeliczPrzekrojSlupa(r);
  const bool przegub = t.DolnyPrzegubGora != 0 || t.DolnyPrzegubDol != 0;
  r.RamieScinania = przegub ? r.Dlugosc : 0.7 * r.Dlugosc;
}

SmuklosSlupa Smuklosc(const TZbrojenieBelki& r) {
  SmuklosSlupa s;
  const double b1 = r.BeffDol, b2 = r.HfDol;
  if (b1 <= 0 || r.Ac <= 0) return s;
  const double I = Okragly(r) ? std::numbers::pi * std::pow(b1, 4) / 64
                              : std::max(b1, b2) * std::pow(std::min(b1, b2), 3) / 12;
  const double l0 = std::fabs(r.WspolczynnikWyboczeniaX) * r.Dlugosc;
  s.Lambda = l0 / std::sqrt(I / r.Ac);
  s.L0h = b2 > 0 && b2 < b1 ? l0 / b2 : l0 / b1;
  return s;
}

void KierunkiMomentowSlupa(TZbrojenieBelki& r, SilySlupa& s, bool momentX, bool momentY) {
  if (!momentX && !momentY) r.BezMomentowZPlyty = 1;
  if (r.BezMomentowZPlyty != 0) {
    r.JednokierunkoweZginanie = 1;
    const bool x = Okragly(r) || r.B >= r.H;
    r.PlaszczyznaZginania = x ? 1 : 0;
    for (int k : {0, 3}) {
      if (k == 3 && r.WariantNosnosci != 0) break;
      const double M = std::fabs(s[k][0]) * r.Mimosrod;
      s[k][1] = x ? M : 0.0;
      s[k][2] = x ? 0.0 : M;
    }
  } else if (momentX != momentY) {
    r.JednokierunkoweZginanie = 1;
    r.PlaszczyznaZginania = momentX ? 1 : 0;
  }
  if (Okragly(r) && r.WspolczynnikWyboczeniaX < 1) {
    r.PlaszczyznaZginania = 1;
    for (ZestawSilSlupa& z : s) {
      z[1] = std::hypot(z[1], z[2]);
      z[2] = 0;
    }
  }
}

bool ObciazeniaSlupa(Wyniki& w, TZbrojenieBelki& r, SilySlupa& s) {
  for (ZestawSilSlupa& z : s) z = {0, 0, 0};
  r.BezMomentowZPlyty = 0;
  r.JednokierunkoweZginanie = 0;
  w.BiezacyWariant = r.WariantNosnosci;
  const std::int32_t Rn = RekordowReakcjiNaWariant(w, 216);
  const std::int32_t V = std::max(0, w.LiczbaWariantow());
  if (Rn <= 0 || r.PodporaSlupa < 1) return true;
  const PlikZadania swr = w.Plik("SWR", sizeof(TWynikReakcji));
  if (!SprawdzPlikWynikow(w, "SWR", sizeof(TWynikReakcji), Rn, V)) return false;
  // The reaction record of the column's node in block 1: the .SWR order is
  // that of the active supports, which need not be the .POD order.
  const std::int64_t rekord = RekordReakcjiPodpory(w, r.WezelSlupa, Rn, r.PodporaSlupa - 1);
  auto czytaj = [&](int v, TWynikReakcji& z) {
    return swr.Czytaj(static_cast<std::int64_t>(v - 1) * Rn + rekord, z) == StanPliku::Ok;
  };
  const double prog = w.ProgZera();
  const double ux = r.UdzialMomentuX, uy = r.UdzialMomentuY;
  bool momentX = false, momentY = false;
  const std::int32_t v = r.WariantNosnosci;
  if (v > 0) {
    TWynikReakcji z{};
    if (!czytaj(v, z)) return OdczytUdany(w, swr, StanPliku::ZlyIndeks);
    double m = w.Menu.WspDynamiczny && v <= static_cast<int>(w.MnoznikiDynamiczne.size())
                   ? w.MnoznikiDynamiczne[static_cast<std::size_t>(v - 1)]
                   : 1.0;
    if (w.Menu.ObliczenWar) m *= r.Mnoznik;
    s[0][0] = m * z.Reakcje[2];
    s[0][1] = -ux * m * z.Reakcje[3];
    s[0][2] = -uy * m * z.Reakcje[4];
    for (int k : {1, 2}) {
      if (std::fabs(s[0][k]) < 0.01)
        s[0][k] = 0;
      else
        (k == 1 ? momentX : momentY) = true;
    }
    if (std::fabs(z.Reakcje[3]) < prog && std::fabs(z.Reakcje[4]) < prog) r.BezMomentowZPlyty = 1;
    if (r.SilaOsiowa > 0) s[0][0] = r.SilaOsiowa;
  } else {
    w.WartosciWariantow.assign(static_cast<std::size_t>(V), Wektor8{});
    for (int x = 1; x <= V; ++x) {
      TWynikReakcji z{};
      if (!czytaj(x, z)) {
        w.WartosciWariantow.clear();
        return OdczytUdany(w, swr, StanPliku::ZlyIndeks);
      }
      Wektor8& t = w.WartosciWariantow[static_cast<std::size_t>(x - 1)];
      if (std::fabs(z.Reakcje[2]) > prog) t[0] = z.Reakcje[2];
      for (int k : {1, 2})
        if (std::fabs(z.Reakcje[2 + k]) > 0.01) {
          t[k] = z.Reakcje[2 + k];
          (k == 1 ? momentX : momentY) = true;
        }
    }
    // A column hinged at the top takes no moment: only the extremes of N.
    const int n = r.WspolczynnikWyboczeniaX < 0 ? 1 : 3;
    for (int i = 1; i <= n; ++i) {
      Wektor8 mx{}, mn{};
      PoliczObwiednie(w, n, i, mx, mn);
      s[static_cast<std::size_t>(i - 1)] = {mx[0], -ux * mx[1], -uy * mx[2]};
      s[static_cast<std::size_t>(i + 2)] = {mn[0], -ux * mn[1], -uy * mn[2]};
      if (std::max({std::fabs(mx[1]), std::fabs(mx[2]), std::fabs(mn[1]), std::fabs(mn[2])}) < prog)
        r.BezMomentowZPlyty = 1;
    }
    w.WartosciWariantow.clear();
  }
  KierunkiMomentowSlupa(r, s, momentX, momentY);
  return true;
}

void ZbrojenieSlupaWKierunku(const TZbrojenieBelki& r, double N, double M, double b, double h, double& As1,
                             double& As2) {
  const double fck = r.Fck, fcd = r.Fcd, fyd = r.FydDol;
  double lambda = 0.8, eta = 1.0;
  if (fck > 50) {
    lambda = 0.8 - (fck - 50) / 400;
    eta = 1 - (fck - 50) / 200;
  }
  const double ecu = OdksztalcenieGraniczneEN(fck);
  const double xiLim = 200 * ecu / (200 * ecu + fyd);
  const double omegaLim = lambda * eta * xiLim;
  const double muLim = omegaLim * (1 - 0.5 * lambda * xiLim);
  if (Okragly(r)) h = b;
  const double a1 = r.SrednicaDolna / 2.0 + r.OtulinaDolna;
  const double d = 10 * h - a1;
  const double F = b * d * fcd / 100;
  As1 = As2 = 0;
  if (F <= 0 || fyd <= 0) return;
  const double K = a1 / d, nu = N / F, mu = std::fabs(M) / (F * d / 1000);
  const double muS = 0.5 * nu * (1 - K) + mu;
  const double pod = eta * eta - 2 * eta * muS;
  const double omegaC = pod > 0 ? eta - std::sqrt(pod) : eta;
  const double MLim = (d / 10) * (d / 10) * muLim * b * fcd / 1000;
  const double omegaMin = 0.5 * std::max(0.1 * nu, 0.002 * (1 + K) * fyd / fcd);
  const bool ponad = std::fabs(M) > MLim;
  const double omega20 = ponad ? omegaMin : 0.0;
  const double omega2 = (muS - muLim) / (1 - K);
  double omega1;
  if (omega2 >= omega20)
    omega1 = omegaLim - nu + omega2;
  else if (ponad)
    omega1 = omegaLim + omega2;
  else
    omega1 = omegaC - nu;
  As1 = std::max(omega1, omegaMin) * F / fyd * 10;
  As2 = std::max(omega2, omega20) * F / fyd * 10;
}

void LiczbaPretowScianek(const TZbrojenieBelki& r, double Aplus, double Aminus, double B, std::int32_t& na,
                         std::int32_t& nb, std::uint8_t& kod) {
  na = Prety(Aplus, r.SrednicaDolna);
  nb = 0;
  if (Okragly(r)) return;
  // The side goes in cm: the row routine reads a width of 1 or more as cm,
  // so a side of 1 m or more given in metres would count as millimetres.
  const double szer = B * 100;
  const std::int32_t m = LiczbaPretowWRzedzie(r, r.OtulinaDolna, r.SrednicaStrzemion, r.SrednicaDolna, szer);
  if (m < na) kod = SlupZaWaski;
  nb = Prety(Aminus, r.SrednicaGorna);
  if (m < nb) kod = SlupZaWaski;
}

std::int32_t StopienZbrojeniaSlupa(const TZbrojenieBelki& r, const TPrzekrojMiejsca& p) {
  double Ac, As;
  if (Okragly(r)) {
    Ac = std::numbers::pi * r.B * r.B / 4;
    As = p.nOkr * PolePreta(r.SrednicaDolna);
  } else {
    Ac = r.B * r.H;
    const double fD = r.SrednicaDolna / 10.0, fG = r.SrednicaGorna / 10.0;
    As = (fD * fD * (p.nGora + p.nY1) + fG * fG * (p.nDol + p.nY2)) * std::numbers::pi / 4;
    if (p.nDol + p.nGora > 0 && p.nY1 + p.nY2 > 0) As -= std::numbers::pi * fD * fD;
  }
  if (Ac <= 0) return 0;
  return static_cast<std::int32_t>(Round(10000 * As / Ac));
}

double NosnoscOsiowaSlupa(const TZbrojenieBelki& r, const TPrzekrojMiejsca& p) {
  const double fi = r.SrednicaDolna;
  double Ac, As;
  if (Okragly(r)) {
    Ac = std::numbers::pi * r.BeffDol * r.BeffDol / 4;
    As = p.nOkr * std::numbers::pi * fi * fi / 4;
  } else {
    Ac = r.BeffDol * r.HfDol;
    As = (p.nDol + p.nGora + p.nY1 + p.nY2) * std::numbers::pi * fi * fi / 4;
    if (p.nDol + p.nGora > 0 && p.nY1 + p.nY2 > 0) As -= std::numbers::pi * fi * fi;
  }
  return Ac * r.Fcd * 1000 + As * r.FydDol / 1000;
}

// The interaction of a symmetric section with the constants of f_yd =
// 435 MPa (ε_cu3 = 3,5 ‰, E_s = 200 GPa, λ = 0,8), whatever the place's
// steel: the design check of biaxial bending uses them as they stand.
double NosnoscSlupaNaZginanie(const TZbrojenieBelki& r, int n, double N, double b, double h) {
  const double a = (r.OtulinaDolna + r.SrednicaDolna / 2.0) / 1000;
  const double d = h - a;
  const double F = b * d * r.Fcd;
  if (F <= 0) return 0;
  const double nu = N / (1000 * F);
  const double fi = r.SrednicaDolna / 1000.0;
  const double omega = r.FydDol * n * std::numbers::pi * fi * fi / 4 / F;
  const double w1 = omega, w2 = omega, X = a / d;
  double mu;
  if (nu > 0.8 + w2) {
    if (nu > 1 + X + 0.805 * (w1 + w2)) return 0;
    mu = std::min((1 - X) * w2 + 0.48, 0.5 * (1 - X * X) + 0.805 * w2 * (1 - X));
  } else {
    double xi, psi = 1;
    if (2.11 * X <= nu && nu <= 0.493) {
      xi = 1.25 * nu;
    } else if (nu > 0.493) {
      const double t = 1.61 * w1 + w2 - nu;
      xi = 0.625 * (std::sqrt(t * t + 5.15 * w1) - t);
    } else {
      const double t = 1.61 * w2 - w1 - nu;
      xi = 0.625 * (std::sqrt(t * t + 5.15 * w2 * X) - t);
      psi = xi > 0 ? 1.61 * (xi - X) / xi : 0;
    }
    mu = 0.8 * xi * (1 - 0.4 * xi) + psi * w2 * (1 - X);
  }
  return (mu - 0.5 * nu * (1 - X)) * F * d * 1000;
}

std::int32_t RozstawStrzemionSlupa(const TZbrojenieBelki& r) {
  const double fi = r.SrednicaDolna;
  double s = 0.75 * (1000 * std::max(r.BeffDol, r.HfDol) - fi / 2);
  s = std::min({s, 400.0, 15 * fi});
  const double bok = Okragly(r) ? r.BeffDol : std::min(r.BeffDol, r.HfDol);
  s = std::min(s, 1000 * bok);
  return static_cast<std::int32_t>(Round(s / 10));
}

double WspolczynnikKrSlupa(const TZbrojenieBelki& r, double N, std::int32_t stopien) {
  if (!(N > 0) || !(r.Ac > 0) || !(r.Fcd > 0)) return 1;
  const double n = N / (r.Ac * r.Fcd * 1000);
  const double nu = 1 + stopien / 10000.0 * r.FydDol / r.Fcd;
  // A force past the section's nu leaves no Kr below 1 to take.
  return nu > n ? std::min((nu - n) / (nu - 0.4), 1.0) : 1.0;
}

double MomentDrugiegoRzeduSlupa(const TZbrojenieBelki& r, double N, double h, double Kr) {
  const double l0 = std::fabs(r.WspolczynnikWyboczeniaX) * r.Dlugosc;
  // A round column bends across its diameter either way.
  const double hm = (Okragly(r) ? r.B : h) / 100, a1 = (r.SrednicaDolna / 2.0 + r.OtulinaDolna) / 1000;
  const double d = hm - a1, Ac = r.Ac;
  if (!(N > 0) || !(l0 > 0) || !(d > 0) || !(Ac > 0) || !(r.Fcd > 0) || !(r.FydDol > 0)) return 0;
  const double i = Okragly(r) ? hm / 4 : hm / std::sqrt(12.0);
  const double n = N / (Ac * r.Fcd * 1000);
  // (5.13N) with A = 0,7, B = 1,1 and C = 0,7: the place knows neither the
  // creep ratio, the steel ratio nor the end moments' ratio.
  const double lambdaLim = 20 * 0.7 * 1.1 * 0.7 / std::sqrt(n);
  if (l0 / i <= lambdaLim) return 0;
  // Nominal curvature (5.8.8.3): 1/r = Kr·Kφ·εyd/(0,45 d) with Kr of the
  // section's bars (5.36) and Kφ = 1, the place holding no creep ratio;
  // e2 = (1/r)·l0²/10, with the imperfection l0/400 of 5.2(7).
  const double krzywizna = Kr * r.FydDol / 200000.0 / (0.45 * d);
  const double e2 = krzywizna * l0 * l0 / 10;
  return N * (e2 + (r.BezMomentowZPlyty != 0 ? 0.0 : l0 / 400));
}

namespace {

// The needs of one section over the load sets: the faces +X (f), −X (g),
// +Y (h) and −Y (l), and the largest tension need for a round column.
struct PotrzebySekcji {
  double f = 0, g = 0, h = 0, l = 0, At = 0;
};

// `stopien`: the reinforcement ratio (0,01 %) whose Kr the second-order
// moments take, each set by its own N; below 0, Kr = 1.
PotrzebySekcji PotrzebyPrzekroju(TZbrojenieBelki& r, const SilySlupa& s, int j, int n, TPrzekrojMiejsca& p,
                                 std::int32_t stopien) {
  PotrzebySekcji q;
  const double beta = r.WspolczynnikWyboczeniaX;
  const double ramie = r.RamieScinania > 0 ? r.RamieScinania : 1;
  double mxNaj = -1, myNaj = -1;
  for (const ZestawSilSlupa& z : s) {
    const double N = z[0], MX = z[1], MY = z[2];
    if (N <= 0) continue;
    // The moment runs from its plate value at the top to −0,5 of it at a
    // fixed bottom, to 0 at a hinged bottom, or stays (hinged at both).
    const double k = beta < 0.6 ? -1.5 : (beta < 0.8 ? -1.0 : 0.0);
    double MXj = MX + j * k * MX / n, MYj = MY + j * k * MY / n;
    p.VMax = std::max(p.VMax, std::fabs(MXj) / ramie);
    p.VMin = std::max(p.VMin, std::fabs(MYj) / ramie);
    // A slender column adds the second-order moment of its direction at
    // every section (its largest, from the mid-height of a pinned member).
    const double Kr = stopien < 0 ? 1.0 : WspolczynnikKrSlupa(r, N, stopien);
    if (std::fabs(MX) > 0.01) MXj += std::copysign(MomentDrugiegoRzeduSlupa(r, N, r.H, Kr), MXj == 0 ? MX : MXj);
    if (std::fabs(MY) > 0.01) MYj += std::copysign(MomentDrugiegoRzeduSlupa(r, N, r.B, Kr), MYj == 0 ? MY : MYj);
    // One direction: a positive moment puts its + face in tension; each
    // face keeps its largest need over the sets.
    auto kierunek = [&](double M, double Mj, double b, double h, double& plus, double& minus) {
      if (std::fabs(M) <= 0.01) return;
      double As1 = 0, As2 = 0;
      ZbrojenieSlupaWKierunku(r, N, Mj, b, h, As1, As2);
      q.At = std::max(q.At, As1);
      plus = std::max(plus, Mj > 0 ? As1 : As2);
      minus = std::max(minus, Mj > 0 ? As2 : As1);
    };
    kierunek(MX, MXj, r.B, r.H, q.f, q.g);
    kierunek(MY, MYj, r.H, r.B, q.h, q.l);
    if (std::fabs(MXj) > mxNaj) mxNaj = std::fabs(MXj), p.MMax = MXj;
    if (std::fabs(MYj) > myNaj) myNaj = std::fabs(MYj), p.MMin = MYj;
  }
  return q;
}

// The exponent of the biaxial check from N/N_Rd (EN 1992-1-1 5.39).
double WykladnikDwukierunkowy(double n) {
  if (n <= 0.1) return 1.0;
  if (n <= 0.7) return 1 + (n - 0.1) * 5 / 6;
  if (n <= 1.0) return 1.5 + (n - 0.7) * 5 / 3;
  return 2.0;
}

// The bars of a rectangular section: face counts, then bars added on the
// weaker direction until the biaxial check holds.
std::uint8_t PretyProstokatnego(TZbrojenieBelki& r, const PotrzebySekcji& q, TPrzekrojMiejsca& p) {
  std::uint8_t kod = 0;
  if (q.h == 0 && q.l == 0) {
    r.PlaszczyznaZginania = 1;
    r.JednokierunkoweZginanie = 1;
  } else if (q.f == 0 && q.g == 0) {
    r.PlaszczyznaZginania = 0;
    r.JednokierunkoweZginanie = 1;
  } else {
    r.JednokierunkoweZginanie = 0;
    r.PlaszczyznaZginania = 0;
  }
  LiczbaPretowScianek(r, q.f, q.g, r.BeffDol, p.nGora, p.nDol, kod);
  LiczbaPretowScianek(r, q.h, q.l, r.HfDol, p.nY1, p.nY2, kod);
  if (kod != 0) return kod;
  if (r.Symetryczne != 0) {
    p.nGora = p.nDol = std::max(p.nGora, p.nDol);
    p.nY1 = p.nY2 = std::max(p.nY1, p.nY2);
  }
  bool dodane = false;
  for (;;) {
    p.Stopien = StopienZbrojeniaSlupa(r, p);
    if (p.Stopien > 400) return SlupPonad4Procent;
    if (r.JednokierunkoweZginanie != 0 || std::fabs(p.MMax) <= 0.001 || std::fabs(p.MMin) <= 0.001) break;
    const double NRd = NosnoscOsiowaSlupa(r, p);
    const double a = WykladnikDwukierunkowy(NRd > 0 ? p.NMax / NRd : 2.0);
    const double MRdX = NosnoscSlupaNaZginanie(r, p.nGora, p.NMax, r.BeffDol, r.HfDol);
    const double MRdY = NosnoscSlupaNaZginanie(r, p.nY1, p.NMax, r.HfDol, r.BeffDol);
    const double S = MRdX > 0 && MRdY > 0
                         ? std::pow(std::fabs(p.MMax) / MRdX, a) + std::pow(std::fabs(p.MMin) / MRdY, a)
                         : 1.0;
    if (S <= 1) break;
    if (std::fabs(p.MMax) > std::fabs(p.MMin)) {
      p.nDol += 1;
      p.nGora = p.nDol;
    } else {
      p.nY1 = p.nY2 + 1;
      p.nY2 = p.nY1;
    }
    dodane = true;
  }
  // The provided area, the four corner bars counted once.
  if (dodane) p.AsGora = (p.nDol + p.nGora + p.nY1 + p.nY2 - 4) * PolePreta(r.SrednicaDolna);
  return 0;
}

// Section j of n of the column of height L designed with Kr of the ratio
// `stopien` in its second-order moments (below 0: Kr = 1): its forces,
// needs and bars into p.
std::uint8_t WymiarujPrzekrojSlupa(TZbrojenieBelki& r, const SilySlupa& s, int j, int n, double L, std::int32_t stopien,
                                   TPrzekrojMiejsca& p) {
  p = TPrzekrojMiejsca{};
  p.x = j * L / n;
  const PotrzebySekcji q = PotrzebyPrzekroju(r, s, j, n, p, stopien);
  p.Rozstaw = RozstawStrzemionSlupa(r);
  p.NMax = s[0][0];
  p.NMin = s[3][0];
  if (r.JednokierunkoweZginanie != 0) {
    p.MDuzy = std::fabs(p.MMax) > std::fabs(p.MMin) ? p.MMax : p.MMin;
  } else {
    p.MDuzy = p.MMax;
    p.MMaly = p.MMin;
  }
  p.AsGora = q.f + q.h;
  p.AsDol = q.g + q.l;
  std::uint8_t kod = 0;
  if (Okragly(r)) {
    r.PlaszczyznaZginania = 1;
    r.JednokierunkoweZginanie = 1;
    p.nOkr = std::max<std::int32_t>(static_cast<std::int32_t>(std::ceil(q.At / PolePreta(r.SrednicaDolna) - 1e-9)),
                                    r.PretyOkraglego);
    p.nDol = p.nGora = p.nOkr / 2;
    p.Stopien = StopienZbrojeniaSlupa(r, p);
    if (p.Stopien > 400) kod = SlupPonad4Procent;
  } else {
    kod = PretyProstokatnego(r, q, p);
  }
  p.NRd = NosnoscOsiowaSlupa(r, p);
  return kod;
}

}  // namespace

std::uint8_t WymiarujSlup(TZbrojenieBelki& r, const SilySlupa& s, std::vector<TPrzekrojMiejsca>& przekroje) {
  // The sides in metres follow those in cm, which every change of the
  // section writes.
  r.BeffDol = r.B / 100;
  r.HfDol = Okragly(r) ? 0.0 : r.H / 100;
  const double L = r.Dlugosc;
  // A column shorter than 0,25 m has no half-metre step: it is designed at
  // its two ends.
  const int n = std::max<int>(1, static_cast<int>(Round(L / 0.5)));
  przekroje.assign(static_cast<std::size_t>(n) + 1, TPrzekrojMiejsca{});
  if (Okragly(r) && r.PretyOkraglego == 0) r.PretyOkraglego = 6;
  for (int j = 0; j <= n; ++j) {
    TPrzekrojMiejsca& p = przekroje[static_cast<std::size_t>(j)];
    const std::uint8_t kod = WymiarujPrzekrojSlupa(r, s, j, n, L, -1, p);
    if (kod != 0) return kod;
    // Kr of 5.8.8.3 (5.36) follows from the bars: the section is designed
    // again with the Kr of the bars it got with Kr = 1. Kr grows with the
    // steel, so bars no more than the first keep their own Kr at or below
    // the one designed with; otherwise the first design (safe) stays.
    if (WspolczynnikKrSlupa(r, p.NMax, p.Stopien) < 1 - 1e-9) {
      const TZbrojenieBelki zapis = r;
      TPrzekrojMiejsca q;
      if (WymiarujPrzekrojSlupa(r, s, j, n, L, p.Stopien, q) == 0 && q.Stopien <= p.Stopien) {
        q.StopienKr = p.Stopien;
        p = q;
      } else {
        r = zapis;
      }
    }
  }
  return 0;
}

}  // namespace qd6::wyniki
