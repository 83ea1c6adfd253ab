#include "solver/przekroje.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <string>

#include "common/liczby_tekstu.h"
#include "common/klasy_drewna.h"
#include "common/rekordy_przekroju.h"
#include "common/zadanie.h"
#include "solver/solver.h"

namespace qd6::kalder {

namespace {


long double TekstWykl(const TRekordPrzekrojuPlik& r, int i) {
  return TekstWykladniczyNaLiczbe(r.TekstyWymiarow[i].Tekst());
}

std::string PlikPrzekroju(const Solver& s, int numer) {
  return s.zadanie.PlikWFolderze(NazwaPlikuNumerowana(s.zadanie.Nazwa, numer));
}

}  // namespace

// A malformed dimension text gives the value of its well-formed beginning:
// the solver does not look at the conversion's error position.
long double TekstNaLiczbeObliczen(std::string_view tekst) {
  return qd6::TekstNaLiczbeObliczen(tekst, NieczytelnyTekst::Poczatek);
}

long double TekstWykladniczyNaLiczbe(std::string_view tekst) { return qd6::TekstWykladniczyNaLiczbe(tekst); }

bool CzytajPrzekrojZPliku(Solver& s, int numer) {
  return CzytajOpisPrzekrojuZmiennego(PlikPrzekroju(s, numer), s.opisPrzekroju);
}

bool PrzekrojZmiennyWPunkcie(const Solver& s, int w1, int w2, int odniesienie, double zbieznosc,
                             TPrzekrojObliczeniowy& p) {
  const OpisPrzekrojuObliczen& o = s.opisPrzekroju;
  auto Punkt = [&](int w) -> std::array<double, 3> {
    if (w >= 1 && w <= static_cast<int>(s.wezly.Wspolrzedne.size())) return s.wezly.Wspolrzedne[w - 1];
    return {0, 0, 0};
  };
  std::array<double, 3> Q{0, 0, 0};
  if (odniesienie >= 1 && odniesienie <= static_cast<int>(s.wezly.WektoryKIZ.size())) Q = s.wezly.WektoryKIZ[odniesienie - 1];
  auto Odleglosc = [&](const std::array<double, 3>& a) {
    const long double dx = a[0] - Q[0], dy = a[1] - Q[1], dz = a[2] - Q[2];
    return std::sqrt(dx * dx + dy * dy + dz * dz);
  };
  const long double u = (Odleglosc(Punkt(w1)) + Odleglosc(Punkt(w2))) / 2;
  const long double sw = u * zbieznosc / 2;  // half the growth, mm

  if (o.rodzaj == 1 || o.rodzaj == 2) {
    const long double d = (o.D + 2 * sw) / 1000;
    long double A = std::numbers::pi_v<long double> * d * d / 4, J = std::numbers::pi_v<long double> * std::pow(d, 4) / 32, I = std::numbers::pi_v<long double> * std::pow(d, 4) / 64;
    long double Ascin = A;
    if (o.rodzaj == 2) {
      Ascin = 2 * o.t * (1000 * d - o.t) * 1e-6L;
      const long double di = (o.D + 2 * sw - 2 * o.t) / 1000;
      A -= std::numbers::pi_v<long double> * di * di / 4;
      J -= std::numbers::pi_v<long double> * std::pow(di, 4) / 32;
      I -= std::numbers::pi_v<long double> * std::pow(di, 4) / 64;
    }
    p.A = static_cast<double>(A);
    p.Ay = p.Az = static_cast<double>(Ascin);
    p.J = static_cast<double>(J);
    p.Iv = p.Ih = static_cast<double>(I);
    return true;
  }

  PunktPrzekroju zarys[38], otwor[38];
  const int n = std::clamp(o.n, 0, 36), m = std::clamp(o.m, 0, 36);
  std::copy(o.zarys, o.zarys + n, zarys);
  std::copy(o.otwor, o.otwor + m, otwor);
  long double Hp = o.H, Dp = o.D;
  if (o.rodzaj == 3) {
    const long double R = (o.D + 2 * sw) / 2, r = (o.D + 2 * sw - 2 * o.t) / 2;
    for (int k = 1; k <= n; ++k) {
      const long double th = (2.0L * k - 2) * std::numbers::pi_v<long double> / n;
      zarys[k - 1] = {static_cast<double>(R * std::cos(th)), static_cast<double>(R * std::sin(th))};
    }
    for (int k = 1; k <= m; ++k) {
      const long double fi = (2.0L - 2 * k) * std::numbers::pi_v<long double> / m;
      otwor[k - 1] = {static_cast<double>(r * std::cos(fi)), static_cast<double>(r * std::sin(fi))};
    }
    Dp = o.D + 2 * sw;
  } else {
    auto Przesun = [&](double v) {
      if (v > 0.001) return static_cast<double>(v + sw);
      if (v < -0.001) return static_cast<double>(v - sw);
      return v;
    };
    for (int k = 0; k < n; ++k) {
      zarys[k].y = Przesun(zarys[k].y);
      if (o.rodzaj == 4) zarys[k].x = Przesun(zarys[k].x);
    }
    for (int k = 0; k < m; ++k) {
      otwor[k].y = Przesun(otwor[k].y);
      if (o.rodzaj == 4) otwor[k].x = Przesun(otwor[k].x);
    }
    Hp = o.H + 2 * sw;
    if (o.rodzaj == 4) Dp = o.D + 2 * sw;
  }
  if (n > 0) zarys[n] = zarys[0];
  if (m > 0) otwor[m] = otwor[0];

  long double SA = 0, Sx = 0, Sy = 0;
  auto Krawedzie = [&](const PunktPrzekroju* w, int ile) {
    for (int k = 0; k < ile; ++k) {
      const long double x1 = w[k].x, y1 = w[k].y, x2 = w[k + 1].x, y2 = w[k + 1].y;
      SA -= (x2 - x1) * (y1 + y2);
      Sx += (y2 - y1) * (x1 * x1 * x1 + x1 * x1 * x2 + x1 * x2 * x2 + x2 * x2 * x2);
      Sy -= (x2 - x1) * (y1 * y1 * y1 + y1 * y1 * y2 + y1 * y2 * y2 + y2 * y2 * y2);
    }
  };
  Krawedzie(zarys, n);
  if (m > 0) Krawedzie(otwor, m);
  p.A = static_cast<double>(SA / 2e6L);
  p.Iv = static_cast<double>(Sx / 1.2e13L);
  p.Ih = static_cast<double>(Sy / 1.2e13L);
  if (p.A == 0) return false;

  const long double t = o.t;
  auto Iloraz = [](long double a, long double b) { return b != 0 ? a / b : 0.0L; };
  switch (o.rodzaj) {
    case 0:
      p.Ay = p.Az = 0.9 * p.A;
      p.J = static_cast<double>(std::max(Dp, Hp) * std::pow(std::min(Dp, Hp), 3) / 3 * 1e-12L);
      break;
    case 3:
      p.J = p.Iv + p.Ih;
      // A solid polygon carries its whole area in shear, a ring its walls.
      p.Ay = p.Az = m > 0 ? static_cast<double>(2 * t * (Dp - t) * 1e-6L) : p.A;
      break;
    case 4:
    case 5: {
      p.Ay = static_cast<double>(2 * t * (Hp - t) * 1e-6L);
      p.Az = static_cast<double>(2 * t * (Dp - t) * 1e-6L);
      const long double pole = (Dp - t) * (Hp - t);
      p.J = static_cast<double>(Iloraz(4 * pole * pole, Iloraz(2 * (Dp - t), t) + Iloraz(2 * (Hp - t), t)) * 1e-12L);
      break;
    }
    case 6:
      p.Ay = static_cast<double>(t * (Hp - o.tf1 - o.tf2) * 1e-6L);
      p.Az = static_cast<double>((o.b1 * o.tf1 + o.b2 * o.tf2) * 1e-6L);
      p.J = static_cast<double>((t * t * t * (Hp - (o.tf1 + o.tf2) / 2) + std::pow(o.tf1, 3) * o.b1 +
                                 std::pow(o.tf2, 3) * o.b2) / 3 * 1e-12L);
      break;
    case 7: {
      p.Ay = static_cast<double>(2 * t * (Hp - o.tf1 - o.tf2) * 1e-6L);
      p.Az = static_cast<double>((o.b1 * o.tf1 + o.b2 * o.tf2) * 1e-6L);
      const long double G = Hp - o.tf1 / 2 - o.tf2 / 2;
      const long double Am = G * (o.c1 + o.c2 + 2 * t) / 2, N = (o.c1 - o.c2) / 2;
      const long double mian = Iloraz(o.c1 + t, o.tf1) + Iloraz(o.c2 + t, o.tf2) + Iloraz(2 * std::sqrt(G * G + N * N), t);
      p.J = static_cast<double>(Iloraz(4 * Am * Am, mian) * 1e-12L);
      break;
    }
    default:
      break;
  }
  return true;
}

bool CzytajPrzekrojSkladany(const Solver& s, TPrzekrojSkladany& p, int numer) {
  p = TPrzekrojSkladany{};
  PlikZadania plik(PlikPrzekroju(s, numer), sizeof(TRekordPrzekrojuPlik));
  auto r = std::make_unique<TRekordPrzekrojuPlik>();
  if (plik.Czytaj(0, *r) != StanPliku::Ok) return false;
  p.rodzaj = static_cast<std::uint8_t>(r->KodyRodzaju[1] & 0xFF);
  p.b1 = static_cast<double>(TekstWykl(*r, 0) / 100);
  p.h1 = static_cast<double>(TekstWykl(*r, 1) / 100);
  p.d1 = static_cast<double>(TekstWykl(*r, 6));
  p.s1 = r->GruboscMaks / 1000;
  p.b2 = static_cast<double>(TekstWykl(*r, 2) / 100);
  p.h2 = static_cast<double>(TekstWykl(*r, 3) / 100);
  p.b3 = static_cast<double>(TekstWykl(*r, 4) / 100);
  p.h3 = static_cast<double>(TekstWykl(*r, 5) / 100);
  p.d2 = static_cast<double>(TekstWykl(*r, 7));
  p.s2 = r->GruboscMin / 1000;
  if (p.rodzaj == 4) {
    p.b1 /= 2;
    p.b3 /= 2;
  }
  if (p.rodzaj == 5 || p.rodzaj == 6) p.b2 /= 2;
  p.k1 = r->KodyRodzaju[7] == 1;
  p.k2 = r->Zarezerwowane1232 == 1;
  p.c1 = static_cast<std::uint8_t>(r->KodyRodzaju[3] & 0xFF);
  p.c2 = static_cast<std::uint8_t>(r->KodyRodzaju[4] & 0xFF);
  p.c3 = static_cast<std::uint8_t>(r->KodyRodzaju[5] & 0xFF);
  p.a = r->Parametry.RozstawWewnetrzny / 100;
  return true;
}

bool SztywnoscPrzekrojuSkladanego(const TPrzekrojSkladany& p, double L, SztywnoscSkladanego& w) {
  const int r = p.rodzaj;
  if (r < 2 || r > 6) return false;
  // The class codes of the common timber table.
  const TKlasaDrewna* kk1 = qd6::KlasaDrewna(p.c1);
  const TKlasaDrewna* kk2 = qd6::KlasaDrewna(p.c2);
  const TKlasaDrewna* kk3 = qd6::KlasaDrewna(p.c3);
  if (!kk1 || !kk2 || (r >= 3 && !kk3)) return false;
  const TKlasaDrewna& k1 = *kk1;
  const TKlasaDrewna& k2 = *kk2;
  const TKlasaDrewna& k3 = kk3 ? *kk3 : k2;
  const long double b1 = p.b1, h1 = p.h1, b2 = p.b2, h2 = p.h2, b3 = p.b3, h3 = p.h3;
  // Parts of no size, or fasteners of no diameter over a span, give no
  // stiffness (a zero or an infinite one).
  auto Dodatnie = [](std::initializer_list<long double> v) {
    return std::all_of(v.begin(), v.end(), [](long double x) { return x > 0; });
  };
  if (!Dodatnie({b1, h1, b2, h2}) || (r >= 3 && !Dodatnie({b3, h3}))) return false;
  if (L != 0 && (!(p.d1 > 0) || (r >= 3 && !(p.d2 > 0)))) return false;
  const long double A1 = b1 * h1, A2 = b2 * h2, A3 = b3 * h3;
  const long double E1 = k1.E0mean, E2 = k2.E0mean, E3 = k3.E0mean;

  auto Gamma = [&](const TKlasaDrewna& ka, long double d, bool liniowy, long double b, long double h, long double E05,
                   long double sp) -> long double {
    if (L == 0) return 1;
    const long double rhom = std::sqrt(static_cast<long double>(ka.rhok) * k2.rhok);
    const long double Kser = liniowy ? std::pow(rhom, 1.5L) * d / 20 : std::pow(rhom, 1.5L) * std::pow(d, 0.8L) / 25;
    const long double Ku = 2.0L / 3 * Kser;
    long double x = std::numbers::pi_v<long double> * std::numbers::pi_v<long double> * b * h * E05 * sp / (static_cast<long double>(L) * L * Ku) * 1e6L;
    if (r >= 4) x /= 2;
    return 1 / (1 + x);
  };
  const long double g1 = Gamma(k1, p.d1, p.k1, b1, h1, k1.E005, p.s1);
  const long double n1 = E1 / E2;
  long double g3 = 1, n3 = 1;
  if (r >= 3) {
    g3 = Gamma(k3, p.d2, p.k2, b3, h3, k3.E005, p.s2);
    n3 = E3 / E2;
  }
  const long double d1 = (r == 4 || r == 6) ? h2 / 2 - h1 / 2 : h2 / 2 + h1 / 2;
  long double d3 = 0;
  if (r == 3 || r == 5) d3 = h2 / 2 + h3 / 2;
  if (r == 4 || r == 6) d3 = h2 / 2 - h3 / 2;
  long double a2;
  switch (r) {
    case 2: a2 = g1 * E1 * A1 * d1 / (E2 * A2 + g1 * E1 * A1); break;
    case 3: a2 = (g1 * E1 * A1 * d1 - g3 * E3 * A3 * d3) / (g3 * E3 * A3 + E2 * A2 + g1 * E1 * A1); break;
    case 4: a2 = (2 * g1 * E1 * A1 * d1 - 2 * g3 * E3 * A3 * d3) / (2 * g3 * E3 * A3 + E2 * A2 + 2 * g1 * E1 * A1); break;
    default: a2 = (g1 * E1 * A1 * d1 - g3 * E3 * A3 * d3) / (g3 * E3 * A3 + 2 * E2 * A2 + g1 * E1 * A1); break;
  }
  const long double a1 = d1 - a2, a3 = d3 + a2;
  auto c3 = [](long double v) { return v * v * v; };
  long double A, Ay, Az, J, Iv, Ih;
  switch (r) {
    case 2:
      A = A2 + n1 * A1;
      Ay = A2;
      Az = n1 * A1;
      J = n1 * b1 * c3(h1) / 3 + c3(b2) * h2 / 3;
      Iv = n1 * c3(b1) * h1 / 12 + c3(b2) * h2 / 12;
      Ih = n1 * (b1 * c3(h1) / 12 + g1 * A1 * a1 * a1) + b2 * c3(h2) / 12 + A2 * a2 * a2;
      break;
    case 3:
      A = n3 * A3 + A2 + n1 * A1;
      Ay = A2;
      Az = n3 * A3 + n1 * A1;
      J = n1 * b1 * c3(h1) / 3 + c3(b2) * h2 / 3 + n3 * b3 * c3(h3) / 3;
      Iv = n1 * c3(b1) * h1 / 12 + c3(b2) * h2 / 12 + n3 * c3(b3) * h3 / 12;
      Ih = n1 * (b1 * c3(h1) / 12 + g1 * A1 * a1 * a1) + b2 * c3(h2) / 12 + A2 * a2 * a2 +
           n3 * (b3 * c3(h3) / 12 + g3 * A3 * a3 * a3);
      break;
    case 4: {
      const long double e1 = (b1 + b2) / 2, e3 = (b2 + b3) / 2;
      A = 2 * n3 * A3 + A2 + 2 * n1 * A1;
      Ay = A2;
      Az = 2 * n3 * A3 + 2 * n1 * A1;
      J = 2 * n1 * b1 * c3(h1) / 3 + c3(b2) * h2 / 3 + 2 * n3 * b3 * c3(h3) / 3;
      Iv = 2 * n1 * (c3(b1) * h1 / 12 + g1 * A1 * e1 * e1) + c3(b2) * h2 / 12 + 2 * n3 * (c3(b3) * h3 / 12 + g3 * A3 * e3 * e3);
      Ih = 2 * n1 * (b1 * c3(h1) / 12 + g1 * A1 * a1 * a1) + b2 * c3(h2) / 12 + A2 * a2 * a2 +
           2 * n3 * (b3 * c3(h3) / 12 + g3 * A3 * a3 * a3);
      break;
    }
    default: {
      const long double e = r == 5 ? (b2 + p.a) / 2 : (b2 + b1) / 2;
      A = n3 * A3 + 2 * A2 + n1 * A1;
      Ay = 2 * A2;
      Az = n3 * A3 + n1 * A1;
      J = n1 * b1 * c3(h1) / 3 + c3(2 * b2) * h2 / 3 + n3 * b3 * c3(h3) / 3;
      Iv = n1 * c3(b1) * h1 / 12 + 2 * (c3(b2) * h2 / 12 + ((g1 + g3) / 2) * A2 * e * e) + n3 * c3(b3) * h3 / 12;
      Ih = n1 * (b1 * c3(h1) / 12 + g1 * A1 * a1 * a1) + 2 * (b2 * c3(h2) / 12 + A2 * a2 * a2) +
           n3 * (b3 * c3(h3) / 12 + g3 * A3 * a3 * a3);
      break;
    }
  }
  const SztywnoscSkladanego wynik{static_cast<double>(A),  static_cast<double>(Ay), static_cast<double>(Az),
                                  static_cast<double>(J),  static_cast<double>(Iv), static_cast<double>(Ih)};
  for (double x : {wynik.A, wynik.Ay, wynik.Az, wynik.J, wynik.Iv, wynik.Ih})
    if (!std::isfinite(x)) return false;
  w = wynik;
  return true;
}

}  // namespace qd6::kalder
