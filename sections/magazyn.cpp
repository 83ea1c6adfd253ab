// The section store and the property integrals of its polygons.
#include <algorithm>
#include <numbers>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>

#include "sections/sekvio.h"
#include "sections/zarysy_walcowane.h"

namespace qd6::sekvio {

namespace {
std::unique_ptr<TStanSekvio> g_stan;
}  // namespace

TStanSekvio::TStanSekvio() {
  CzesciPrzekroju.resize(1);
  std::memset(static_cast<void*>(&CzesciPrzekroju[0]), 0, sizeof(Rekord));
  ZakonczenieProgramu = [] { std::exit(1); };
}

TStanSekvio& Sekvio() {
  if (!g_stan) g_stan = std::make_unique<TStanSekvio>();
  return *g_stan;
}

void NowyStanSekvio() { g_stan = std::make_unique<TStanSekvio>(); }

bool Komunikat(TStanSekvio& s, const std::string& naglowek, const std::string& linia1, const std::string& przycisk2,
               const std::string& przycisk1, const std::string& linia2) {
  if (s.ObslugaKomunikatu) return s.ObslugaKomunikatu({naglowek, linia1, linia2, przycisk1, przycisk2});
  std::cerr << naglowek << ": " << linia1;
  if (!linia2.empty()) std::cerr << " / " << linia2;
  std::cerr << "\n";
  return true;
}

void BladOK(TStanSekvio& st, const std::string& tekst) { Komunikat(st, "BŁĄD", tekst, "", "OK"); }

Rekord& Element(TStanSekvio& s, std::size_t i) {
  if (s.CzesciPrzekroju.size() <= i) {
    std::size_t stary = s.CzesciPrzekroju.size();
    s.CzesciPrzekroju.resize(i + 1);
    for (std::size_t k = stary; k <= i; ++k) std::memset(static_cast<void*>(&s.CzesciPrzekroju[k]), 0, sizeof(Rekord));
  }
  return s.CzesciPrzekroju[i];
}

void UstawZarys(Rekord& r, int k, double x, double y) {
  if (k < 1 || k > 37) return;
  r.Zarys[k - 1].x = x;
  r.Zarys[k - 1].y = y;
}
void UstawOtwor(Rekord& r, int k, double x, double y) {
  if (k < 1 || k > 37) return;
  r.Otwor[k - 1].x = x;
  r.Otwor[k - 1].y = y;
}
TPunktP PunktZarysu(const Rekord& r, int k) { return {r.Zarys[k - 1].x, r.Zarys[k - 1].y}; }
TPunktP PunktOtworu(const Rekord& r, int k) { return {r.Otwor[k - 1].x, r.Otwor[k - 1].y}; }

void UstawOpis(Parametry& P, const std::string& opis) { P.Opis.Ustaw(opis); }
std::string Opis(const Parametry& P) { return P.Opis.Tekst(); }

// Counts stored in a record are checked against the slots that exist.
static int LiczbaZarysu(const Rekord& r) { return std::clamp(r.LiczbaPunktow, 0, 37); }
static int LiczbaOtworu(const Rekord& r) { return std::clamp(r.LiczbaPunktowOtworu, 0, 37); }

namespace {
// The six sums of the edges of a closed list (the first point repeated at the end).
void SumujKrawedzie(const std::vector<TPunktP>& p, long double s[6]) {
  for (int i = 0; i < 6; ++i) s[i] = 0;
  for (std::size_t i = 1; i < p.size(); ++i) {
    long double x0 = p[i - 1].x, y0 = p[i - 1].y, x1 = p[i].x, y1 = p[i].y;
    s[0] -= (x1 - x0) * (y1 + y0);
    s[1] -= (x1 - x0) * (y0 * y0 + y0 * y1 + y1 * y1);
    s[2] -= (y0 - y1) * (x0 * x0 + x0 * x1 + x1 * x1);
    s[3] -= (x1 - x0) * (y0 * y0 * y0 + y0 * y0 * y1 + y0 * y1 * y1 + y1 * y1 * y1);
    s[4] -= (y0 - y1) * (x0 * x0 * x0 + x0 * x0 * x1 + x0 * x1 * x1 + x1 * x1 * x1);
    s[5] -= (x1 - x0) * (x0 * (3 * y0 * y0 + y1 * y1 + 2 * y0 * y1) + x1 * (3 * y1 * y1 + y0 * y0 + 2 * y0 * y1));
  }
}
}  // namespace

TOsieGlowne OsieGlowne(long double Ix, long double Iy, long double Ixy) {
  TOsieGlowne o;
  if (!(std::fabs(Ixy) < 1e-6L && std::fabs(Ix - Iy) < 1e-6L)) o.Alfa = std::atan2(-2 * Ixy, Ix - Iy) / 2;
  const long double pier = std::sqrt((Ix - Iy) * (Ix - Iy) + 4 * Ixy * Ixy) / 2;
  o.J1 = (Ix + Iy) / 2 + pier;
  o.J2 = (Ix + Iy) / 2 - pier;
  return o;
}

TCalkiWielokata CalkiWielokata(const std::vector<TPunktP>& punkty) {
  TCalkiWielokata c;
  if (punkty.empty()) return c;
  std::vector<TPunktP> p = punkty;
  p.push_back(punkty.front());
  long double s[6];
  SumujKrawedzie(p, s);
  c.A = s[0] / 2;
  c.Sx = s[1] / 6;
  c.Sy = s[2] / 6;
  c.Ix0 = s[3] / 12;
  c.Iy0 = s[4] / 12;
  c.Ixy0 = s[5] / 24;
  return c;
}

void PoliczCharakterystyki(TStanSekvio& st, Parametry& P) {
  Rekord& e0 = Element(st, 0);
  long double S[6] = {0, 0, 0, 0, 0, 0}, H[6] = {0, 0, 0, 0, 0, 0};
  int n = LiczbaZarysu(e0);
  if (n > 0) {
    std::vector<TPunktP> p;
    for (int i = 1; i <= n - 1; ++i) p.push_back(PunktZarysu(e0, i));
    p.push_back(PunktZarysu(e0, 1));
    SumujKrawedzie(p, S);
  }
  if (st.RodzajPrzekroju == StronaPrzekroju::Dowolne && S[0] < 0)
    for (auto& v : S) v = -v;
  int m = LiczbaOtworu(e0);
  if (m > 0) {
    std::vector<TPunktP> p;
    for (int i = 1; i <= m; ++i) p.push_back(PunktOtworu(e0, i));
    p.push_back(PunktOtworu(e0, 1));
    SumujKrawedzie(p, H);
    if ((st.RodzajPrzekroju == StronaPrzekroju::Proste || st.RodzajPrzekroju == StronaPrzekroju::Dowolne) && H[0] > 0)
      for (auto& v : H) v = -v;
  }
  long double A = (S[0] + H[0]) / 2, Sx = (S[1] + H[1]) / 6, Sy = (S[2] + H[2]) / 6;
  long double Ix0 = (S[3] + H[3]) / 12, Iy0 = (S[4] + H[4]) / 12, Ixy0 = (S[5] + H[5]) / 24;
  if (A == 0) {
    BladOK(st, "Zerowe pole przekroju");
    std::memset(static_cast<void*>(&e0.Parametry), 0, sizeof(Parametry));
    return;
  }
  long double xc = Sy / A, yc = Sx / A;
  long double Ix = Ix0 - Sx * Sx / A, Iy = Iy0 - Sy * Sy / A, Ixy = Ixy0 - Sx * Sy / A;
  if (Ix < Iy && std::fabs(Ixy / Ix) < 1e-4L)
    Ixy = 0;
  else if (Iy < Ix && std::fabs(Ixy / Iy) < 1e-4L)
    Ixy = 0;
  const TOsieGlowne osie = OsieGlowne(Ix, Iy, Ixy);
  if (P.xS == 0) P.xS = static_cast<double>(xc);
  if (P.yS == 0) P.yS = static_cast<double>(yc);
  if (P.Alfa == 0) P.Alfa = static_cast<double>(osie.Alfa);
  if (P.A == 0) P.A = static_cast<double>(A / 100);
  if (P.Jx == 0) P.Jx = static_cast<double>(osie.J1 / 10000);
  if (P.Jy == 0) P.Jy = static_cast<double>(osie.J2 / 10000);
  if (std::fabs(std::fabs(P.Alfa) - static_cast<double>(std::numbers::pi_v<long double> / 2)) < 1e-4) {
    std::swap(P.Jx, P.Jy);
    P.Alfa = 0;
  }
  e0.Parametry = P;
}

void PrzytnijOdcinek(TPunktP P0, TPunktP P1, int os, TPunktP& Q0, TPunktP& Q1, bool dodatnia) {
  Q0 = P0;
  Q1 = P1;
  // t: the tested coordinate, f: the free one.
  auto t = [os](const TPunktP& p) { return os == 1 ? p.x : p.y; };
  auto f = [os](const TPunktP& p) { return os == 1 ? p.y : p.x; };
  auto ustaw = [os](TPunktP& p, double tv, double fv) {
    if (os == 1) {
      p.x = tv;
      p.y = fv;
    } else {
      p.y = tv;
      p.x = fv;
    }
  };
  double t0 = t(P0), t1 = t(P1), f0 = f(P0), f1 = f(P1);
  bool przecina = ((t0 < 0 && t1 > 0) || (t0 > 0 && t1 < 0));
  double c = f0;
  if (przecina && f0 != f1) c = (f0 * t1 - f1 * t0) / (t1 - t0);
  auto zla = [dodatnia](double v) { return dodatnia ? v < 0 : v > 0; };
  if (zla(t0)) ustaw(Q0, 0.0, przecina ? c : f0);
  if (zla(t1)) ustaw(Q1, 0.0, przecina ? c : f1);
}

namespace {
struct TWielokatRoboczy {
  std::vector<TPunktP> p;  // closed: the first point repeated at the end
  bool otwor = false;
};

// A sum of edge terms over the part of every polygon on one side of the axis
// (each edge clipped at the axis); outlines add, holes take away.
template <class Wyraz>
double SumaStrony(const std::vector<TWielokatRoboczy>& w, int os, bool dodatnia, Wyraz wyraz) {
  double suma = 0;
  for (const auto& wk : w) {
    double s = 0;
    for (std::size_t i = 1; i < wk.p.size(); ++i) {
      TPunktP a, b;
      PrzytnijOdcinek(wk.p[i - 1], wk.p[i], os, a, b, dodatnia);
      s += wyraz(a, b);
    }
    suma += wk.otwor ? -std::fabs(s) : std::fabs(s);
  }
  return suma;
}

// Twice the area on one side of the axis (outlines minus holes).
double PoleStrony(const std::vector<TWielokatRoboczy>& w, int os, bool dodatnia) {
  return SumaStrony(w, os, dodatnia, [os](const TPunktP& a, const TPunktP& b) {
    return os == 1 ? (a.x - b.x) * (a.y + b.y) : (a.y - b.y) * (a.x + b.x);
  });
}

// Six times the first moment of one side about the axis.
double MomentStrony(const std::vector<TWielokatRoboczy>& w, int os, bool dodatnia) {
  return SumaStrony(w, os, dodatnia, [os](const TPunktP& a, const TPunktP& b) {
    return os == 1 ? (b.x * b.x + b.x * a.x + a.x * a.x) * (b.y - a.y)
                   : (b.y * b.y + b.y * a.y + a.y * a.y) * (a.x - b.x);
  });
}

// Bisection on the shift that balances the areas of the two sides; true when
// it converged within 1000 passes.
bool SzukajOsiPlastycznej(std::vector<TWielokatRoboczy>& w, int os, double& d) {
  d = 0;
  double K = 0, M = 0;
  int N = 0;
  double O = PoleStrony(w, os, true), Q = PoleStrony(w, os, false);
  while (std::fabs(Q - O) > 1e-4 && N != 1000) {
    if (M == 0) K = Q > O ? 10.0 : -10.0;
    if ((Q - O) * M < 0) K = -K / 2;
    M = Q - O;
    d += K;
    for (auto& wk : w)
      for (auto& p : wk.p) (os == 1 ? p.x : p.y) += K;
    ++N;
    O = PoleStrony(w, os, true);
    Q = PoleStrony(w, os, false);
  }
  return N < 1000;
}
// The plastic moduli about both axes of polygons already turned into the
// principal axes: each axis is shifted until it halves the area.
void WskaznikiPlastyczne(std::vector<TWielokatRoboczy>& w, Parametry& P) {
  double d = 0;
  if (SzukajOsiPlastycznej(w, 1, d)) {
    P.Wply = (MomentStrony(w, 1, true) + MomentStrony(w, 1, false)) / 6000;
    P.PrzesuniecieX = d;
  }
  if (SzukajOsiPlastycznej(w, 2, d)) {
    P.Wplx = (MomentStrony(w, 2, true) + MomentStrony(w, 2, false)) / 6000;
    P.PrzesuniecieY = d;
  }
}
}  // namespace

void WskaznikiPrzekroju(TStanSekvio& st, std::int32_t pierwszy, std::int32_t ostatni, Parametry& P) {
  if (P.Opis.dlugosc == 0) return;
  double ca = std::cos(P.Alfa), sa = std::sin(P.Alfa);
  auto obroc = [&](double x, double y) {
    return TPunktP{(x - P.xS) * ca + (y - P.yS) * sa, -(x - P.xS) * sa + (y - P.yS) * ca};
  };
  std::vector<TWielokatRoboczy> w;
  std::vector<TPunktP> wszystkie;
  bool figury = st.JestPunktyFigur;
  if (figury) {
    for (const auto& f : st.PunktyFigur) wszystkie.push_back(obroc(f.x, f.y));
  } else {
    if (pierwszy < 0) pierwszy = 0;
    for (std::int32_t e = pierwszy; e <= ostatni && e < static_cast<std::int32_t>(st.CzesciPrzekroju.size()); ++e) {
      const Rekord& r = st.CzesciPrzekroju[e];
      int n = LiczbaZarysu(r), m = LiczbaOtworu(r);
      if (n > 0) {
        TWielokatRoboczy wk;
        for (int i = 1; i <= n - 1; ++i) wk.p.push_back(obroc(r.Zarys[i - 1].x, r.Zarys[i - 1].y));
        wk.p.push_back(obroc(r.Zarys[0].x, r.Zarys[0].y));
        w.push_back(wk);
      }
      if (m > 0) {
        TWielokatRoboczy wk;
        wk.otwor = true;
        for (int i = 1; i <= m; ++i) wk.p.push_back(obroc(r.Otwor[i - 1].x, r.Otwor[i - 1].y));
        wk.p.push_back(obroc(r.Otwor[0].x, r.Otwor[0].y));
        w.push_back(wk);
      }
    }
    if (w.empty()) return;
    for (const auto& wk : w) wszystkie.insert(wszystkie.end(), wk.p.begin(), wk.p.end());
  }
  if (wszystkie.empty()) return;
  double xmax = -1e20, xmin = 1e20, ymax = -1e20, ymin = 1e20;
  for (const auto& p : wszystkie) {
    xmax = std::max(xmax, p.x);
    xmin = std::min(xmin, p.x);
    ymax = std::max(ymax, p.y);
    ymin = std::min(ymin, p.y);
  }
  if (xmax == 0) xmax = 1.0;
  if (ymax == 0) ymax = 1.0;
  if (xmin == 0) xmin = -1.0;
  if (ymin == 0) ymin = -1.0;
  P.Wcx = P.Jx / (std::fabs(ymax) / 10);
  P.Wtx = P.Jx / (std::fabs(ymin) / 10);
  P.Wcy = P.Jy / (std::fabs(xmax) / 10);
  P.Wty = P.Jy / (std::fabs(xmin) / 10);
  if (figury) return;
  WskaznikiPlastyczne(w, P);
}

void WskaznikiPlastyczneWielokatow(const std::vector<std::vector<TPunktP>>& wielokaty, Parametry& P) {
  double ca = std::cos(P.Alfa), sa = std::sin(P.Alfa);
  std::vector<TWielokatRoboczy> w;
  for (const auto& p : wielokaty) {
    if (p.size() < 3) continue;
    TWielokatRoboczy wk;
    wk.otwor = CalkiWielokata(p).A < 0;
    for (const TPunktP& q : p)
      wk.p.push_back({(q.x - P.xS) * ca + (q.y - P.yS) * sa, -(q.x - P.xS) * sa + (q.y - P.yS) * ca});
    wk.p.push_back(wk.p.front());
    w.push_back(std::move(wk));
  }
  if (!w.empty()) WskaznikiPlastyczne(w, P);
}

void CharakterystykiZlozone(TStanSekvio& st, bool zamianaOsi, Parametry& P) {
  if (P.Opis.dlugosc == 0) return;
  st.PrzekrojZastepczy = false;
  int pierwszy = 0, ostatni = 0;
  if (JestWieloczesciowy(st.RodzajPrzekroju)) {
    pierwszy = 1;
    ostatni = st.LiczbaCzesci;
  }
  ostatni = std::min<int>(ostatni, static_cast<int>(st.CzesciPrzekroju.size()) - 1);
  long double sA = 0, sAy = 0, sAx = 0, sIx = 0, sIy = 0, sIxy = 0, sOz = 0, sOw = 0;
  for (int i = pierwszy; i <= ostatni; ++i) {
    const Parametry& c = st.CzesciPrzekroju[i].Parametry;
    if (c.WagaE > 0 && c.WagaE != 1) st.PrzekrojZastepczy = true;
    long double Ai = c.A, xi = c.xS, yi = c.yS, J1 = c.Jx, J2 = c.Jy, a = c.Alfa;
    long double co = std::cos(a), si = std::sin(a);
    sA += Ai;
    sAy += Ai * yi;
    sAx += Ai * xi;
    sIx += J1 * co * co + J2 * si * si + Ai * (yi / 10) * (yi / 10);
    sIy += J1 * si * si + J2 * co * co + Ai * (xi / 10) * (xi / 10);
    sIxy += -si * (J1 - J2) * co + Ai * xi * yi / 100;
    sOz += c.ObwodZewn;
    sOw += c.ObwodWewn;
  }
  if (sA == 0) return;
  long double xS = sAx / sA, yS = sAy / sA;
  long double Ix = sIx - sA * (yS / 10) * (yS / 10);
  long double Iy = sIy - sA * (xS / 10) * (xS / 10);
  long double Ixy = sIxy - sA * (xS / 10) * (yS / 10);
  const TOsieGlowne osie = OsieGlowne(Ix, Iy, Ixy);
  long double alfa = osie.Alfa, J1 = osie.J1, J2 = osie.J2;
  if (zamianaOsi && std::fabs(std::fabs(alfa) - std::numbers::pi_v<long double> / 2) < 1e-4L) {
    alfa = 0;
    std::swap(J1, J2);
  }
  P.xS = static_cast<double>(xS);
  P.yS = static_cast<double>(yS);
  P.Alfa = static_cast<double>(alfa);
  P.A = static_cast<double>(sA);
  P.Jx = static_cast<double>(J1);
  P.Jy = static_cast<double>(J2);
  P.ObwodZewn = static_cast<double>(sOz);
  P.ObwodWewn = static_cast<double>(sOw);
  if (std::fabs(P.Alfa) > 1e-4) st.PrzekrojZastepczy = false;
  if (st.PrzekrojZastepczy && st.LiczbaCzesci > pierwszy) {
    long double A = 0, Sx = 0, Sy = 0;
    int koniec = static_cast<int>(st.CzesciPrzekroju.size()) - 1;
    auto waga = [](double w) { return w == 0 ? 1.0L : static_cast<long double>(w); };
    for (int i = 1; i <= koniec; ++i) {
      const Parametry& c = st.CzesciPrzekroju[i].Parametry;
      long double wi = waga(c.WagaE);
      A += c.A * wi;
      Sx += c.A * c.xS / 10 * wi;
      Sy += c.A * c.yS / 10 * wi;
    }
    if (A != 0) {
      long double xs = 10 * Sx / A, ys = 10 * Sy / A, Jx = 0, Jy = 0;
      for (int i = 1; i <= koniec; ++i) {
        const Parametry& c = st.CzesciPrzekroju[i].Parametry;
        long double wi = waga(c.WagaE);
        Jx += wi * (c.Jx + c.A * (ys - c.yS) * (ys - c.yS) / 100);
        Jy += wi * (c.Jy + c.A * (xs - c.xS) * (xs - c.xS) / 100);
      }
      P.xS = static_cast<double>(xs);
      P.yS = static_cast<double>(ys);
      P.A = static_cast<double>(A);
      P.Jx = static_cast<double>(Jx);
      P.Jy = static_cast<double>(Jy);
      std::string o = Opis(P);
      if (o.find("Żebro") != std::string::npos)
        UstawOpis(P, o + " Zesp.");
      else
        UstawOpis(P, "Zespolony");
    }
  }
  if (st.Okno.NazwaUzytkownika == "Zespolony") st.Okno.NazwaUzytkownika.clear();
  st.Okno.WagaEWidoczna = st.LiczbaCzesci > 1 && std::fabs(P.Alfa) < 1e-4;
}

double ObwodZarysu(TStanSekvio& st, bool zarys) {
  const Rekord& e0 = Element(st, 0);
  double s = 0;
  if (zarys) {
    int n = LiczbaZarysu(e0);
    if (n < 2) return 0;
    for (int i = 1; i <= n - 1; ++i) {
      TPunktP a = PunktZarysu(e0, i), b = PunktZarysu(e0, i == n - 1 ? 1 : i + 1);
      s += std::hypot(b.x - a.x, b.y - a.y);
    }
  } else {
    int m = LiczbaOtworu(e0);
    if (m <= 0) return 0;
    for (int i = 1; i <= m; ++i) {
      TPunktP a = PunktOtworu(e0, i), b = PunktOtworu(e0, i == m ? 1 : i + 1);
      s += std::hypot(b.x - a.x, b.y - a.y);
    }
  }
  return s;
}

std::string TekstWyboru(const TWyborPrzekroju& w, int k) {
  switch (k) {
    case 1: return w.Tekst1.Tekst();
    case 2: return w.Tekst2.Tekst();
    case 3: return w.Tekst3.Tekst();
    case 4: return w.Tekst4.Tekst();
    case 5: return w.Tekst5.Tekst();
    case 6: return w.Tekst6.Tekst();
    case 7: return w.Tekst7.Tekst();
    case 8: return w.Tekst8.Tekst();
    case 9: return w.Tekst9.Tekst();
    case 10: return w.Tekst10.Tekst();
  }
  return {};
}

void UstawTekstWyboru(TWyborPrzekroju& w, int k, const std::string& t) {
  switch (k) {
    case 1: w.Tekst1.Ustaw(t); break;
    case 2: w.Tekst2.Ustaw(t); break;
    case 3: w.Tekst3.Ustaw(t); break;
    case 4: w.Tekst4.Ustaw(t); break;
    case 5: w.Tekst5.Ustaw(t); break;
    case 6: w.Tekst6.Ustaw(t); break;
    case 7: w.Tekst7.Ustaw(t); break;
    case 8: w.Tekst8.Ustaw(t); break;
    case 9: w.Tekst9.Ustaw(t); break;
    case 10: w.Tekst10.Ustaw(t); break;
  }
}

std::string TekstBezJednostki(const TWyborPrzekroju& w, int k) {
  std::string t = TekstWyboru(w, k);
  UsunJednostke(t);
  return t;
}

double LiczbaZTekstu(const TWyborPrzekroju& w, int k) { return TekstNaLiczbeObliczen(TekstBezJednostki(w, k)); }

void UstawLinie(TStanSekvio& st, const std::vector<TOpisLinii>& linie) {
  st.LinieWymiarowe.clear();
  for (const auto& l : linie) {
    TLiniaWymiarowa lw;
    lw.Kierunek = static_cast<std::uint8_t>(l.Kierunek);
    lw.PunktA = l.PunktA;
    lw.PartnerA = l.PartnerA;
    lw.PunktB = l.PunktB;
    lw.PartnerB = l.PartnerB;
    lw.Odsuniecie = l.Odsuniecie;
    lw.Wartosc = l.Wartosc;
    st.LinieWymiarowe.push_back(lw);
  }
}

}  // namespace qd6::sekvio
