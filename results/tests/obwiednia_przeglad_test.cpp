// The envelope of summation and of the automatic EN mode against a plain
// enumeration of every admissible combination, on random variant sets with
// overlapping exclusion groups and dependent variants of both rules (some
// listing other dependent ones). The enumeration is written from the
// definition of an admissible combination alone:
// - every permanent variant takes part;
// - any variable variants may take part;
// - a conditional variant may take part, at most one member of each of its
//   exclusion groups being in the combination;
// - a dependent variant with the absence rule may take part only when none
//   of the variants it lists is in the combination; one with the presence
//   rule only when one of them is and that one does not itself depend on
//   the dependent variant being there.
// Its values follow the summation rule or equations 6.10a and 6.10b.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <string>

#include "results/obwiednia.h"

namespace qd6::wyniki {
namespace {

struct Zestaw {
  int V = 0;
  std::vector<std::int32_t> kod;
  std::vector<double> plus, minus, dyn;
  std::vector<TWspolczynnikiEN> en;
  std::vector<std::uint8_t> znacznik, scianki;
  std::array<std::vector<std::int32_t>, 10> grupy;
  std::vector<TZaleznoscWariantu> zal;
  std::vector<Wektor8> W;

  DaneObwiedni Dane() const {
    DaneObwiedni d;
    d.Atrybuty = kod;
    d.MnoznikiDodatnie = plus;
    d.MnoznikiUjemne = minus;
    d.MnoznikiDynamiczne = dyn;
    d.MnoznikiEN = en;
    d.Znaczniki = znacznik;
    d.Scianki = scianki;
    d.GrupyWykluczen = grupy;
    d.Zaleznosci = zal;
    return d;
  }
  const TZaleznoscWariantu* Zal(int v) const {
    for (const auto& z : zal)
      if (z.Wariant == v) return &z;
    return nullptr;
  }
  bool WGrupie(int v) const {
    for (const auto& g : grupy)
      if (std::find(g.begin(), g.end(), v) != g.end()) return true;
    return false;
  }
  // The variants that may take part beside the permanent ones.
  std::vector<int> Uczestnicy() const {
    std::vector<int> u;
    for (int v = 1; v <= V; ++v)
      if (Zal(v) || std::abs(kod[v - 1]) == 2 || WGrupie(v)) u.push_back(v);
    return u;
  }
};

Zestaw Losuj(std::mt19937& los, bool en) {
  Zestaw z;
  std::uniform_int_distribution<int> ile(5, 10), wart(-9, 9), proc(0, 99);
  z.V = ile(los);
  const double mnozniki[] = {0.9, 1.0, 1.1, 1.2, 1.35, 1.5};
  for (int v = 1; v <= z.V; ++v) {
    int p = proc(los);
    std::int32_t k = p < 15 ? 1 : p < 20 ? 10 : p < 45 ? 2 : p < 65 ? 3 : p < 90 ? 4 : 0;
    if (en && (k == 2 || k == 3) && proc(los) < 10) k = -k;
    z.kod.push_back(k);
    z.plus.push_back(mnozniki[proc(los) % 6]);
    z.minus.push_back(mnozniki[proc(los) % 6]);
    z.dyn.push_back(proc(los) < 20 ? 1.2 : 1.0);
    TWspolczynnikiEN f{1.35, 0.85, 1.5, 0.7};
    if (proc(los) < 30) f.Psi0 = proc(los) < 50 ? 0.5 : 0.6;
    if (proc(los) < 20) f.GammaZmienne = 1.35;
    if (proc(los) < 15) f.GammaStale = -1.2;  // a factor stored negated reads by its magnitude
    z.en.push_back(f);
    z.znacznik.push_back(proc(los) < 20 ? static_cast<std::uint8_t>(1 + proc(los) % 2) : 0);
    z.scianki.push_back(proc(los) < 10 ? 1 : 0);
    Wektor8 w{};
    for (int c = 0; c < 3; ++c) w[c] = proc(los) < 15 ? 0.0 : wart(los);
    z.W.push_back(w);
  }
  for (int v = 1; v <= z.V; ++v) {
    const std::int32_t k = z.kod[v - 1];
    if (std::abs(k) == 3) {
      // One or two of three groups, so that groups overlap.
      int g1 = proc(los) % 3;
      z.grupy[g1].push_back(v);
      if (proc(los) < 40) {
        int g2 = (g1 + 1 + proc(los) % 2) % 3;
        z.grupy[g2].push_back(v);
      }
    }
    if (k == 4) {
      TZaleznoscWariantu d;
      d.Wariant = v;
      d.Liczba = 1 + proc(los) % 3;
      for (int i = 0; i < d.Liczba; ++i) d.Numery[i] = 1 + proc(los) % z.V;
      d.Nieobecnosc = proc(los) < 50 ? 1 : 0;
      z.zal.push_back(d);
    }
  }
  return z;
}

bool Dopuszczalny(const Zestaw& z, const std::vector<int>& S) {
  auto jest = [&](int v) { return std::find(S.begin(), S.end(), v) != S.end(); };
  for (const auto& g : z.grupy) {
    int ile = 0;
    for (int v : g) ile += jest(v);
    if (ile > 1) return false;
  }
  // Presence is settled step by step from the variants that need no other:
  // a dependent variant with the presence rule joins once a listed variant
  // other than itself has joined.
  std::set<int> obecne;
  for (int v : S) {
    const TZaleznoscWariantu* d = z.Zal(v);
    if (!d || d->Nieobecnosc) obecne.insert(v);
  }
  for (bool zmiana = true; zmiana;) {
    zmiana = false;
    for (int v : S) {
      const TZaleznoscWariantu* d = z.Zal(v);
      if (!d || d->Nieobecnosc || obecne.count(v)) continue;
      for (int i = 0; i < d->Liczba; ++i)
        if (d->Numery[i] != v && obecne.count(d->Numery[i])) {
          obecne.insert(v);
          zmiana = true;
          break;
        }
    }
  }
  for (int v : S) {
    const TZaleznoscWariantu* d = z.Zal(v);
    if (!d) continue;
    if (d->Nieobecnosc) {
      for (int i = 0; i < d->Liczba; ++i)
        if (d->Numery[i] != v && jest(d->Numery[i])) return false;
    } else if (!obecne.count(v)) {
      return false;
    }
  }
  return true;
}

constexpr double Eps = 1e-6;

// Summation: the permanent sum and the contributions of the combination
// (simultaneity coefficients 1.0, 0.9, 0.8, 0.7 by falling magnitude).
double Suma(const Zestaw& z, const std::vector<int>& S, int c, bool maks, bool obl, bool wsp) {
  double s = 0;
  for (int v = 1; v <= z.V; ++v) {
    const std::int32_t k = z.kod[v - 1];
    if (k != 1 && k != 10) continue;
    s += z.dyn[v - 1] * (obl ? (maks ? z.plus[v - 1] : z.minus[v - 1]) : 1.0) * z.W[v - 1][c];
  }
  std::vector<double> x;
  for (int v : S) {
    const double w = z.W[v - 1][c];
    if (std::fabs(w) <= Eps) continue;
    x.push_back(z.dyn[v - 1] * (obl ? (maks ? z.plus[v - 1] : z.minus[v - 1]) : 1.0) * w);
  }
  // Of two equal magnitudes the one towards the extreme takes the larger
  // coefficient.
  if (wsp)
    std::stable_sort(x.begin(), x.end(), [&](double a, double b) {
      return std::fabs(a) > std::fabs(b) || (std::fabs(a) == std::fabs(b) && (maks ? a > b : a < b));
    });
  for (std::size_t i = 0; i < x.size(); ++i)
    s += (wsp ? (i == 0 ? 1.0 : i == 1 ? 0.9 : i == 2 ? 0.8 : 0.7) : 1.0) * x[i];
  return s;
}

// Equations 6.10a (a) and 6.10b with the permanent factor gamma G or 1.0
// (jeden) and the leading action l (0 none; with the user's marks, l < 0).
double SumaEN(const Zestaw& z, const std::vector<int>& S, int c, bool a, bool jeden, int l) {
  double s = 0;
  for (int v = 1; v <= z.V; ++v) {
    const std::int32_t k = z.kod[v - 1];
    const TWspolczynnikiEN& f = z.en[v - 1];
    const double d = z.dyn[v - 1];
    if (k == 10) s += z.W[v - 1][c];
    if (k == 1)
      s += (jeden ? 1.0 : a ? std::fabs(f.GammaStale) * d : std::fabs(f.GammaStale) * d * f.Ksi) * z.W[v - 1][c];
  }
  const int znak = l > 0 ? z.znacznik[l - 1] : 0;
  for (int v : S) {
    const double w = z.W[v - 1][c];
    if (std::fabs(w) <= Eps) continue;
    const TWspolczynnikiEN& f = z.en[v - 1];
    const double d = z.dyn[v - 1];
    double g;
    if (z.Zal(v))
      g = d * f.GammaZmienne * f.Psi0;
    else if (a)
      g = d * f.GammaZmienne * (z.scianki[v - 1] ? 1.0 : f.Psi0);
    else if (l < 0)
      g = d * f.GammaZmienne * (z.kod[v - 1] < 0 ? 1.0 : f.Psi0);
    else
      g = d * f.GammaZmienne * ((v == l || (znak > 0 && z.znacznik[v - 1] == znak)) ? 1.0 : f.Psi0);
    s += g * w;
  }
  return s;
}

// Every admissible subset of the variants that may take part.
std::vector<std::vector<int>> Zbiory(const Zestaw& z) {
  const std::vector<int> u = z.Uczestnicy();
  std::vector<std::vector<int>> wynik;
  for (unsigned m = 0; m < (1u << u.size()); ++m) {
    std::vector<int> S;
    for (std::size_t i = 0; i < u.size(); ++i)
      if (m & (1u << i)) S.push_back(u[i]);
    if (Dopuszczalny(z, S)) wynik.push_back(std::move(S));
  }
  return wynik;
}

// The variants named (by magnitude) in entry c of a result list, permanent
// ones left out.
std::vector<int> Nazwane(const Zestaw& z, const std::vector<Warianty8>& l, int c) {
  std::set<int> s;
  for (const auto& r : l)
    if (r[c] != 0) {
      const int v = std::abs(r[c]);
      if (z.kod[v - 1] != 1 && z.kod[v - 1] != 10) s.insert(v);
    }
  return {s.begin(), s.end()};
}

class PrzegladObwiedni : public ::testing::TestWithParam<int> {};

TEST_P(PrzegladObwiedni, SumowanieJestEkstremumDopuszczalnychKombinacji) {
  std::mt19937 los(static_cast<unsigned>(GetParam()));
  for (int proba = 0; proba < 20; ++proba) {
    const Zestaw z = Losuj(los, false);
    const auto zbiory = Zbiory(z);
    for (int wariant = 0; wariant < 4; ++wariant) {
      const bool obl = wariant % 2 == 0, wsp = wariant >= 2;
      UstawieniaObwiedni u;
      u.Tryb = ObwSumowanie;
      u.Obliczeniowe = u.StaleObliczeniowe = obl;
      u.WspJednoczesnosci = wsp;
      WynikObwiedni wy;
      PoliczObwiednie(z.Dane(), u, z.W, 3, 0, wy);
      for (int c = 0; c < 3; ++c)
        for (int e = 0; e < 2; ++e) {
          const bool maks = e == 0;
          SCOPED_TRACE("proba " + std::to_string(proba) + " skladowa " + std::to_string(c) + (maks ? " max" : " min") +
                       (obl ? " obl" : " char") + (wsp ? " wsp" : ""));
          bool zero = true;
          for (const auto& w : z.W) zero = zero && std::fabs(w[c]) <= Eps;
          double naj = maks ? -1e300 : 1e300;
          for (const auto& S : zbiory) {
            const double x = Suma(z, S, c, maks, obl, wsp);
            naj = maks ? std::max(naj, x) : std::min(naj, x);
          }
          if (zero) naj = 0;
          const double wynik = maks ? wy.Maksimum[c] : wy.Minimum[c];
          EXPECT_NEAR(wynik, naj, 1e-9);
          // The combination the engine names is admissible and gives it.
          const std::vector<int> S = Nazwane(z, maks ? wy.WariantyMaksimum : wy.WariantyMinimum, c);
          EXPECT_TRUE(Dopuszczalny(z, S));
          if (!zero) {
            EXPECT_NEAR(Suma(z, S, c, maks, obl, wsp), wynik, 1e-9);
          }
        }
    }
  }
}

TEST_P(PrzegladObwiedni, SumowanieWedlugWiodacejSkladowej) {
  std::mt19937 los(static_cast<unsigned>(GetParam()) + 1000);
  for (int proba = 0; proba < 20; ++proba) {
    const Zestaw z = Losuj(los, false);
    const auto zbiory = Zbiory(z);
    UstawieniaObwiedni u;
    u.Tryb = ObwSumowanie;
    for (int L = 1; L <= 3; ++L) {
      WynikObwiedni wy;
      PoliczObwiednie(z.Dane(), u, z.W, 3, L, wy);
      for (int e = 0; e < 2; ++e) {
        const bool maks = e == 0;
        SCOPED_TRACE("proba " + std::to_string(proba) + " L " + std::to_string(L) + (maks ? " max" : " min"));
        double naj = maks ? -1e300 : 1e300;
        for (const auto& S : zbiory) {
          const double x = Suma(z, S, L - 1, maks, true, false);
          naj = maks ? std::max(naj, x) : std::min(naj, x);
        }
        bool zero = true;
        for (const auto& w : z.W) zero = zero && std::fabs(w[L - 1]) <= Eps;
        if (zero) continue;
        const Wektor8& wynik = maks ? wy.Maksimum : wy.Minimum;
        EXPECT_NEAR(wynik[L - 1], naj, 1e-9);
        // The other components accompany the same combination.
        const std::vector<int> S = Nazwane(z, maks ? wy.WariantyMaksimum : wy.WariantyMinimum, L - 1);
        EXPECT_TRUE(Dopuszczalny(z, S));
        for (int c = 0; c < 3; ++c) {
          bool zc = true;
          for (const auto& w : z.W) zc = zc && std::fabs(w[c]) <= Eps;
          if (zc) continue;
          double s = 0;
          for (int v = 1; v <= z.V; ++v)
            if (z.kod[v - 1] == 1 || z.kod[v - 1] == 10)
              s += z.dyn[v - 1] * (maks ? z.plus[v - 1] : z.minus[v - 1]) * z.W[v - 1][c];
          for (int v : S)
            if (c == L - 1 ? std::fabs(z.W[v - 1][c]) > Eps : true)
              s += z.dyn[v - 1] * (maks ? z.plus[v - 1] : z.minus[v - 1]) * z.W[v - 1][c];
          EXPECT_NEAR(wynik[c], s, 1e-9) << "component " << c;
        }
      }
    }
  }
}

TEST_P(PrzegladObwiedni, AutomatENJestEkstremumDopuszczalnychKombinacji) {
  std::mt19937 los(static_cast<unsigned>(GetParam()) + 2000);
  for (int proba = 0; proba < 20; ++proba) {
    const Zestaw z = Losuj(los, true);
    const auto zbiory = Zbiory(z);
    bool zaznaczone = false, zmienne = false;
    for (std::int32_t k : z.kod) {
      zaznaczone = zaznaczone || k == -2 || k == -3;
      zmienne = zmienne || k == 2 || k == 3 || k == 4;
    }
    UstawieniaObwiedni u;
    u.Tryb = ObwAutomatEN;
    WynikObwiedni wy;
    PoliczObwiednie(z.Dane(), u, z.W, 3, 0, wy);
    for (int c = 0; c < 3; ++c)
      for (int e = 0; e < 2; ++e) {
        const bool maks = e == 0;
        SCOPED_TRACE("proba " + std::to_string(proba) + " skladowa " + std::to_string(c) + (maks ? " max" : " min"));
        bool zero = true;
        for (const auto& w : z.W) zero = zero && std::fabs(w[c]) <= Eps;
        if (zero) continue;
        double naj = maks ? -1e300 : 1e300;
        for (int wzor = 0; wzor < 4; ++wzor) {
          const bool a = wzor < 2, jeden = wzor % 2 == 1;
          for (const auto& S : zbiory) {
            if (!zaznaczone && !zmienne && !S.empty()) continue;
            std::vector<int> wiodace{0};
            if (!a && zaznaczone) wiodace = {-1};
            if (!a && !zaznaczone)
              for (int v : S)
                if (!z.Zal(v)) wiodace.push_back(v);
            for (int l : wiodace) {
              const double x = SumaEN(z, S, c, a, jeden, l);
              naj = maks ? std::max(naj, x) : std::min(naj, x);
            }
          }
        }
        const double wynik = maks ? wy.Maksimum[c] : wy.Minimum[c];
        EXPECT_NEAR(wynik, naj, 1e-9);
        // The governing combination named by the lists gives the extreme:
        // permanent variants negated when the factor 1.0 governs, the
        // leading variable ones negated in 6.10b.
        const auto& l = maks ? wy.WariantyMaksimum : wy.WariantyMinimum;
        ASSERT_EQ(static_cast<int>(l.size()), z.V);
        const bool a = (maks ? wy.WzorMaksimum : wy.WzorMinimum)[c] != 0;
        bool jeden = false;
        std::vector<int> S;
        int wiodacy = 0;
        for (int v = 1; v <= z.V; ++v) {
          const std::int32_t x = l[v - 1][c];
          if (x == 0) continue;
          EXPECT_EQ(std::abs(x), v);
          if (z.kod[v - 1] == 1 || z.kod[v - 1] == 10) {
            if (x < 0 && z.kod[v - 1] == 1) jeden = true;
            continue;
          }
          S.push_back(v);
          if (x < 0) wiodacy = v;
        }
        EXPECT_TRUE(Dopuszczalny(z, S));
        if (!a && zaznaczone) wiodacy = -1;
        EXPECT_NEAR(SumaEN(z, S, c, a, jeden, wiodacy), wynik, 1e-9);
      }
  }
}

INSTANTIATE_TEST_SUITE_P(Losowe, PrzegladObwiedni, ::testing::Values(1, 2, 3, 4, 5),
                         [](const ::testing::TestParamInfo<int>& i) { return "Ziarno" + std::to_string(i.param); });

}  // namespace
}  // namespace qd6::wyniki
