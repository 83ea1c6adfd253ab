// The envelope engine: the examples worked out by hand, then every mode
// against an enumeration of all admissible combinations.
#include "results/obwiednia.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <set>

namespace qd6::wyniki {
namespace {

// A variant set held in the store directly.
struct Wariant {
  std::int32_t kod;
  std::vector<double> W;   // components
  double plus = 1.0, minus = 1.0, dyn = 1.0;
  TWspolczynnikiEN en{1.35, 0.85, 1.5, 0.7};
  std::uint8_t znacznik = 0;
};

class Obwiednia : public ::testing::Test {
 protected:
  void SetUp() override {
    NowyStan();
    Stan().NaglowekZadania.LiczbaMinimalna = 1e-6f;
  }
  void Ustaw(const std::vector<Wariant>& w) {
    Wyniki& s = Stan();
    s.NaglowekZadania.LiczbaSchematow = static_cast<std::int32_t>(w.size());
    s.NaglowekZadania.LiczbaWariantowDodanych = 0;
    s.AtrybutyWariantow.clear();
    s.MnoznikiDodatnie.clear();
    s.MnoznikiUjemne.clear();
    s.MnoznikiDynamiczne.clear();
    s.MnoznikiWariantowEN.clear();
    s.ZnacznikiWariantow.clear();
    s.WartosciWariantow.assign(w.size(), Wektor8{});
    for (std::size_t v = 0; v < w.size(); ++v) {
      s.AtrybutyWariantow.push_back(w[v].kod);
      s.MnoznikiDodatnie.push_back(w[v].plus);
      s.MnoznikiUjemne.push_back(w[v].minus);
      s.MnoznikiDynamiczne.push_back(w[v].dyn);
      s.MnoznikiWariantowEN.push_back(w[v].en);
      s.ZnacznikiWariantow.push_back(w[v].znacznik);
      for (std::size_t c = 0; c < w[v].W.size(); ++c) s.WartosciWariantow[v][c] = w[v].W[c];
    }
  }
  void Tryb(TrybObwiedniWynikow t, bool obliczeniowe = true) {
    UstawieniaWynikow& m = Stan().Menu;
    m.AutomatEN = t == ObwAutomatEN;
    m.SumujObw = t == ObwSumowanie;
    m.WyborObw = t == ObwWyborStalych;
    m.WyborKombEN = t == ObwWyborKombEN;
    m.ObliczenObw = obliczeniowe;
    m.CharakterObw = !obliczeniowe;
    Stan().AtrybutWyboru = t == ObwWyborKombEN ? 5 : 1;
  }
  void Grupa(int k, std::vector<std::int32_t> czlonkowie) { Stan().GrupyWykluczen[k - 1] = std::move(czlonkowie); }
  void Zalezny(std::int32_t v, std::vector<std::int32_t> lista, std::uint8_t nieobecnosc) {
    TZaleznoscWariantu z;
    z.Wariant = v;
    z.Liczba = static_cast<std::int32_t>(lista.size());
    for (std::size_t i = 0; i < lista.size(); ++i) z.Numery[i] = lista[i];
    z.Nieobecnosc = nieobecnosc;
    Stan().ZaleznosciWariantow.push_back(z);
  }
  // The variants named (by absolute value) in entry c of a set.
  static std::set<std::int32_t> Nazwane(const std::vector<Warianty8>& zbior, int c) {
    std::set<std::int32_t> s;
    for (const auto& r : zbior)
      if (r[c] != 0) s.insert(std::abs(r[c]));
    return s;
  }
  Wektor8 mx{}, mn{};
};

// ---------------------------------------------------------------- examples

TEST_F(Obwiednia, WyborZeStalychZMnoznikami) {
  // Three permanent variants, moments 10, -4, 6, (+) 1.1 and (-) 0.9.
  Ustaw({{1, {10}, 1.1, 0.9}, {1, {-4}, 1.1, 0.9}, {1, {6}, 1.1, 0.9}});
  Tryb(ObwWyborStalych);
  PoliczObwiednie(Stan(), 1, 0, mx, mn);
  EXPECT_DOUBLE_EQ(mx[0], 11.0);
  EXPECT_DOUBLE_EQ(mn[0], -3.6);
  EXPECT_EQ(Stan().WariantyMaksimum[0][0], 1);
  EXPECT_EQ(Stan().WariantyMinimum[0][0], 2);
}

TEST_F(Obwiednia, WyborWedlugWiodacejDajeCalyWektorWariantu) {
  Ustaw({{1, {1, 5, 2}}, {1, {9, 7, -3}}, {1, {-2, -1, 4}}});
  Tryb(ObwWyborStalych, false);
  PoliczObwiednie(Stan(), 3, 2, mx, mn);
  EXPECT_EQ((std::array<double, 3>{mx[0], mx[1], mx[2]}), (std::array<double, 3>{9, 7, -3}));
  EXPECT_EQ((std::array<double, 3>{mn[0], mn[1], mn[2]}), (std::array<double, 3>{-2, -1, 4}));
  EXPECT_EQ(Stan().WariantyMaksimum[0][1], 2);
  EXPECT_EQ(Stan().WariantyMaksimum[0][0], 0);
}

TEST_F(Obwiednia, WyborZerWariantowNazywaPierwszy_ABezWariantowZostajaGranice) {
  Ustaw({{2, {3}}, {1, {0}}, {1, {0}}});
  Tryb(ObwWyborStalych);
  PoliczObwiednie(Stan(), 1, 0, mx, mn);
  EXPECT_EQ(mx[0], 0);
  EXPECT_EQ(mn[0], 0);
  EXPECT_EQ(Stan().WariantyMaksimum[0][0], 2);
  EXPECT_EQ(Stan().WariantyMinimum[0][0], 2);
  // Code 10 does not take part in the choice among permanents.
  Ustaw({{10, {5}}, {2, {3}}});
  PoliczObwiednie(Stan(), 1, 0, mx, mn);
  EXPECT_EQ(mx[0], -1e20);
  EXPECT_EQ(mn[0], 1e20);
  EXPECT_EQ(Stan().WariantyMaksimum[0][0], 0);
}

TEST_F(Obwiednia, SumowanieStalych_IZamianaMnoznikowSilyOsiowej) {
  Ustaw({{1, {10, 10}, 1.1, 0.9}, {1, {-4, -4}, 1.1, 0.9}});
  Tryb(ObwSumowanie);
  PoliczObwiednie(Stan(), 2, 0, mx, mn);
  EXPECT_NEAR(mx[0], 6.6, 1e-12);
  EXPECT_NEAR(mn[0], 5.4, 1e-12);
  Stan().Warstwa.SilyPretow = true;
  PoliczObwiednie(Stan(), 2, 0, mx, mn);
  EXPECT_NEAR(mx[0], 5.4, 1e-12);  // N takes the (-) multiplier for its maximum
  EXPECT_NEAR(mn[0], 6.6, 1e-12);
  EXPECT_NEAR(mx[1], 6.6, 1e-12);
  // Code 10 joins the permanent sums.
  Stan().Warstwa.SilyPretow = false;
  Ustaw({{10, {3}}, {1, {10}, 1.1, 0.9}});
  PoliczObwiednie(Stan(), 1, 0, mx, mn);
  EXPECT_NEAR(mx[0], 14.0, 1e-12);
}

TEST_F(Obwiednia, SumowanieGrupyWykluczenINakladajaceSieGrupy) {
  Ustaw({{1, {0}}, {1, {0}}, {3, {5}}, {3, {8}}, {1, {0}}, {3, {2}}});
  Tryb(ObwSumowanie, false);
  Grupa(1, {3, 4});
  PoliczObwiednie(Stan(), 1, 0, mx, mn);
  EXPECT_DOUBLE_EQ(mx[0], 8);
  EXPECT_EQ(Nazwane(Stan().WariantyMaksimum, 0), (std::set<std::int32_t>{4}));
  // Groups {3, 4} and {3, 6}: 4 and 6 share no group, so together they are
  // admissible and give 8 + 2; 3 would exclude both.
  Grupa(2, {3, 6});
  PoliczObwiednie(Stan(), 1, 0, mx, mn);
  EXPECT_DOUBLE_EQ(mx[0], 10);
  EXPECT_EQ(Nazwane(Stan().WariantyMaksimum, 0), (std::set<std::int32_t>{4, 6}));
}

// A dependent variant taken only without variant 2: leaving out the small
// variable variant 2 lets the dependent one in (10 + 10, not 10 + 0.1).
TEST_F(Obwiednia, ZaleznyBezWariantuWypieraMalyZmienny) {
  Ustaw({{1, {10}}, {2, {0.1}}, {4, {10}}});
  Tryb(ObwSumowanie, false);
  Zalezny(3, {2}, 1);
  PoliczObwiednie(Stan(), 1, 0, mx, mn);
  EXPECT_DOUBLE_EQ(mx[0], 20);
  EXPECT_EQ(Nazwane(Stan().WariantyMaksimum, 0), (std::set<std::int32_t>{3}));
}

// A dependent variant taken only with variant 2: variant 2 lowers the
// maximum by 0.5 but brings the dependent one's 10 (10 - 0.5 + 10).
TEST_F(Obwiednia, ZaleznyZWariantemWciagaUjemnyZmienny) {
  Ustaw({{1, {10}}, {2, {-0.5}}, {4, {10}}});
  Tryb(ObwSumowanie, false);
  Zalezny(3, {2}, 0);
  PoliczObwiednie(Stan(), 1, 0, mx, mn);
  EXPECT_DOUBLE_EQ(mx[0], 19.5);
  EXPECT_EQ(Nazwane(Stan().WariantyMaksimum, 0), (std::set<std::int32_t>{2, 3}));
  EXPECT_DOUBLE_EQ(mn[0], 9.5);  // the minimum takes variant 2 alone
}

// The engine works from its arguments alone: neither the state's variant
// store nor its menus enter, and the state's result lists stay as they are.
TEST_F(Obwiednia, SilnikBierzeDaneIUstawieniaZArgumentow) {
  Ustaw({{1, {99}}});  // a store that must not be read
  Tryb(ObwWyborStalych);
  const std::vector<std::int32_t> kody{1, 2, 3, 3};
  const std::vector<double> plus{1.1, 1.5, 1.2, 1.2}, minus{0.9, 1.5, 1.2, 1.2}, dyn(4, 1.0);
  std::array<std::vector<std::int32_t>, 10> grupy;
  grupy[0] = {3, 4};
  DaneObwiedni d;
  d.Atrybuty = kody;
  d.MnoznikiDodatnie = plus;
  d.MnoznikiUjemne = minus;
  d.MnoznikiDynamiczne = dyn;
  d.GrupyWykluczen = grupy;
  UstawieniaObwiedni u;
  u.Tryb = ObwSumowanie;
  u.Obliczeniowe = true;
  u.StaleObliczeniowe = true;
  const std::vector<Wektor8> W{{10}, {4}, {3}, {5}};
  WynikObwiedni wy;
  PoliczObwiednie(d, u, W, 1, 0, wy);
  EXPECT_NEAR(wy.Maksimum[0], 11 + 6 + 6, 1e-12);  // 1.1·10 + 1.5·4 + 1.2·5
  EXPECT_NEAR(wy.Minimum[0], 9, 1e-12);            // 0.9·10 alone
  ASSERT_EQ(wy.WariantyMaksimum.size(), 2u);
  EXPECT_EQ(wy.WariantyMaksimum[0][0], 2);
  EXPECT_EQ(wy.WariantyMaksimum[1][0], 4);
  EXPECT_TRUE(Stan().WariantyMaksimum.empty());
  // The settings decide the value kind: characteristic values.
  u.Obliczeniowe = u.StaleObliczeniowe = false;
  PoliczObwiednie(d, u, W, 1, 0, wy);
  EXPECT_NEAR(wy.Maksimum[0], 10 + 4 + 5, 1e-12);
}

TEST_F(Obwiednia, ZaleznyLiczySieGdyWariantZListyDziala) {
  Ustaw({{1, {1, 1}}, {2, {4, -4}}, {4, {3, 3}}});
  Tryb(ObwSumowanie, false);
  Zalezny(3, {2}, 0);
  PoliczObwiednie(Stan(), 2, 0, mx, mn);
  EXPECT_DOUBLE_EQ(mx[0], 1 + 4 + 3);  // variant 2 acts positively in component 1
  EXPECT_DOUBLE_EQ(mx[1], 1);          // but not in component 2
  EXPECT_DOUBLE_EQ(mn[1], 1 - 4);
}

TEST_F(Obwiednia, WspolczynnikiJednoczesnosci) {
  Ustaw({{2, {10}}, {2, {6}}, {2, {3}}, {2, {2}}, {2, {-10}}, {2, {-6}}});
  Tryb(ObwSumowanie, false);
  Stan().Menu.WspJednoczesnosci = true;
  PoliczObwiednie(Stan(), 1, 0, mx, mn);
  EXPECT_NEAR(mx[0], 19.2, 1e-12);
  EXPECT_NEAR(mn[0], -15.4, 1e-12);
}

TEST_F(Obwiednia, AutomatENJedenStalyIDwaZmienne) {
  Ustaw({{1, {10}}, {2, {8}}, {2, {4}}});
  Tryb(ObwAutomatEN);
  PoliczObwiednie(Stan(), 1, 0, mx, mn);
  EXPECT_NEAR(mx[0], 27.675, 1e-12);
  EXPECT_EQ(Stan().WzorMaksimum[0], 0);
  ASSERT_EQ(Stan().WariantyMaksimum.size(), 3u);
  EXPECT_EQ(Stan().WariantyMaksimum[0][0], 1);
  EXPECT_EQ(Stan().WariantyMaksimum[1][0], -2);
  EXPECT_EQ(Stan().WariantyMaksimum[2][0], 3);
  EXPECT_NEAR(mn[0], 10, 1e-12);
  EXPECT_EQ(Stan().WzorMinimum[0], 1);
  EXPECT_EQ(Stan().WariantyMinimum[0][0], -1);
}

TEST_F(Obwiednia, AutomatENUjemnyStalyBezCzynnika) {
  Ustaw({{1, {-10}}});
  Tryb(ObwAutomatEN);
  PoliczObwiednie(Stan(), 1, 0, mx, mn);
  EXPECT_NEAR(mx[0], -10, 1e-12);
  EXPECT_EQ(Stan().WariantyMaksimum[0][0], -1);
  EXPECT_NEAR(mn[0], -13.5, 1e-12);
}

TEST_F(Obwiednia, PrzyUgieciachMaleWartosciSaNiezerowe) {
  Ustaw({{1, {1e-7}}, {2, {5e-7}}});
  Tryb(ObwSumowanie, false);
  PoliczObwiednie(Stan(), 1, 0, mx, mn);
  EXPECT_EQ(mx[0], 0);  // below the zero threshold the component counts as zero
  Stan().Warstwa.Ugiecia = true;
  PoliczObwiednie(Stan(), 1, 0, mx, mn);
  EXPECT_DOUBLE_EQ(mx[0], 1e-7);  // the permanent sum, the variable one stays under epsilon
}

// -------------------------------------------------------------- brute force
//
// Variants: 1, 2 permanent; 3, 4 variable; 5, 6 conditional in one exclusion
// group; 7 dependent, taken when 3 acts; 8 dependent, taken only when 4 does
// not act; 9, 10 EN combinations; 11 conditional outside every group
// (never taken); 12 excluded.
std::vector<Wariant> ZestawObwiednia() {
  std::vector<Wariant> w = {
      {1, {10, -5, 3}, 1.1, 0.9},       {1, {-4, 2, 1}, 1.2, 0.8},        {2, {6, -7, 2}, 1.3, 1.3},
      {2, {-3, 4, 5}, 1.4, 1.4},        {3, {5, -6, -4}, 1.2, 1.2},       {3, {8, 3, -9}, 1.2, 1.2},
      {4, {2, -1, 6}, 1.3, 1.3},        {4, {1.5, -2, 1}, 1.3, 1.3},      {5, {20, -30, 7}},
      {5, {-25, 12, 9}},                {3, {40, -40, 40}, 1.2, 1.2},     {0, {50, -50, 50}},
  };
  w[3].en.Psi0 = 0.5;  // one variable with another combination factor
  w[5].en.GammaZmienne = 1.35;
  return w;
}

struct Dane {
  std::vector<Wariant> w;
  std::vector<int> stale, zmienne, grupa{5, 6};
  struct Zal {
    int v;
    int lista;
    bool nieobecnosc;
  };
  std::vector<Zal> zalezne{{7, 3, false}, {8, 4, true}};
  Dane() : w(ZestawObwiednia()) {
    for (int v = 1; v <= static_cast<int>(w.size()); ++v) {
      if (w[v - 1].kod == 1) stale.push_back(v);
      if (w[v - 1].kod == 2) zmienne.push_back(v);
    }
  }
  double W(int v, int c) const { return w[v - 1].W[c]; }
};

// Every admissible set of non-permanent variants: any variables, at most one
// group member, and each dependent variant only where its rule admits it.
void ZbioryObwiednia(const Dane& d, const std::function<void(const std::vector<int>&)>& f) {
  const int nz = static_cast<int>(d.zmienne.size());
  for (int maska = 0; maska < (1 << nz); ++maska)
    for (int g = -1; g < static_cast<int>(d.grupa.size()); ++g)
      for (int z = 0; z < 4; ++z) {
        std::vector<int> S;
        for (int i = 0; i < nz; ++i)
          if (maska & (1 << i)) S.push_back(d.zmienne[i]);
        if (g >= 0) S.push_back(d.grupa[g]);
        bool ok = true;
        for (int k = 0; k < 2; ++k) {
          if (!(z & (1 << k))) continue;
          bool jest = std::find(S.begin(), S.end(), d.zalezne[k].lista) != S.end();
          if (jest == d.zalezne[k].nieobecnosc) ok = false;
          S.push_back(d.zalezne[k].v);
        }
        if (ok) f(S);
      }
}

TEST_F(Obwiednia, SumowanieJakPrzegladWszystkichKombinacji) {
  Dane d;
  Ustaw(d.w);
  Grupa(1, d.grupa);
  Zalezny(7, {3}, 0);
  Zalezny(8, {4}, 1);
  for (bool obl : {true, false}) {
    Tryb(ObwSumowanie, obl);
    PoliczObwiednie(Stan(), 3, 0, mx, mn);
    for (int c = 0; c < 3; ++c) {
      SCOPED_TRACE("component " + std::to_string(c) + (obl ? " design" : " characteristic"));
      for (int e = 0; e < 2; ++e) {
        const bool maks = e == 0;
        double stale = 0;
        for (int v : d.stale) stale += (obl ? (maks ? d.w[v - 1].plus : d.w[v - 1].minus) : 1.0) * d.W(v, c);
        double naj = maks ? -1e30 : 1e30;
        std::vector<int> najS;
        ZbioryObwiednia(d, [&](const std::vector<int>& S) {
          double x = stale;
          for (int v : S) x += (obl ? (maks ? d.w[v - 1].plus : d.w[v - 1].minus) : 1.0) * d.W(v, c);
          if (maks ? x > naj + 1e-12 : x < naj - 1e-12) {
            naj = x;
            najS = S;
          }
        });
        EXPECT_NEAR(maks ? mx[c] : mn[c], naj, 1e-9);
        std::set<std::int32_t> oczekiwane(najS.begin(), najS.end());
        EXPECT_EQ(Nazwane(maks ? Stan().WariantyMaksimum : Stan().WariantyMinimum, c), oczekiwane);
      }
    }
  }
}

TEST_F(Obwiednia, AutomatENJakPrzegladWszystkichKombinacji) {
  Dane d;
  Ustaw(d.w);
  Grupa(1, d.grupa);
  Zalezny(7, {3}, 0);
  Zalezny(8, {4}, 1);
  Tryb(ObwAutomatEN);
  PoliczObwiednie(Stan(), 3, 0, mx, mn);
  for (int c = 0; c < 3; ++c) {
    for (int e = 0; e < 2; ++e) {
      const bool maks = e == 0;
      SCOPED_TRACE("component " + std::to_string(c) + (maks ? " max" : " min"));
      double naj = maks ? -1e30 : 1e30;
      bool najA = false, najInf = false;
      int najWiodacy = 0;
      std::vector<int> najS;
      // Permanent actions: gamma G (6.10a), xi gamma G (6.10b), or 1.0.
      for (int wzor = 0; wzor < 4; ++wzor) {
        const bool a = wzor < 2, inf = wzor % 2 == 1;
        double stale = 0;
        for (int v : d.stale) {
          const auto& f = d.w[v - 1].en;
          stale += (inf ? 1.0 : a ? f.GammaStale : f.GammaStale * f.Ksi) * d.W(v, c);
        }
        ZbioryObwiednia(d, [&](const std::vector<int>& S) {
          // 6.10a: every variable with psi0; 6.10b: one leading with gamma Q.
          std::vector<int> wiodace = a ? std::vector<int>{0} : std::vector<int>{0};
          if (!a)
            for (int v : S)
              if (d.w[v - 1].kod != 4) wiodace.push_back(v);
          for (int l : wiodace) {
            if (!a && l == 0 && !S.empty()) continue;
            double x = stale;
            for (int v : S) {
              const auto& f = d.w[v - 1].en;
              x += (v == l ? f.GammaZmienne : f.GammaZmienne * f.Psi0) * d.W(v, c);
            }
            if (maks ? x > naj + 1e-12 : x < naj - 1e-12) {
              naj = x;
              najA = a;
              najInf = inf;
              najWiodacy = l;
              najS = S;
            }
          }
        });
      }
      EXPECT_NEAR(maks ? mx[c] : mn[c], naj, 1e-9);
      EXPECT_EQ((maks ? Stan().WzorMaksimum : Stan().WzorMinimum)[c], najA ? 1 : 0);
      // The governing combination: permanents (negated with factor 1.0), the
      // variable actions, the leading one negated.
      const auto& zbior = maks ? Stan().WariantyMaksimum : Stan().WariantyMinimum;
      ASSERT_EQ(zbior.size(), d.w.size());
      for (int v = 1; v <= static_cast<int>(d.w.size()); ++v) {
        std::int32_t oczekiwany = 0;
        if (d.w[v - 1].kod == 1) oczekiwany = najInf ? -v : v;
        if (std::find(najS.begin(), najS.end(), v) != najS.end()) oczekiwany = v == najWiodacy ? -v : v;
        EXPECT_EQ(zbior[v - 1][c], oczekiwany) << "variant " << v;
      }
    }
  }
}

TEST_F(Obwiednia, WyboryJakPrzegladWariantow) {
  Dane d;
  Ustaw(d.w);
  Grupa(1, d.grupa);
  for (TrybObwiedniWynikow t : {ObwWyborStalych, ObwWyborKombEN}) {
    Tryb(t);
    const int kod = t == ObwWyborStalych ? 1 : 5;
    PoliczObwiednie(Stan(), 3, 0, mx, mn);
    for (int c = 0; c < 3; ++c) {
      double a = -1e30, b = 1e30;
      int va = 0, vb = 0;
      for (int v = 1; v <= static_cast<int>(d.w.size()); ++v) {
        if (d.w[v - 1].kod != kod) continue;
        double x = d.W(v, c) * (d.W(v, c) > 0 ? d.w[v - 1].plus : d.w[v - 1].minus);
        if (x > a) a = x, va = v;
        if (x < b) b = x, vb = v;
      }
      EXPECT_NEAR(mx[c], a, 1e-12);
      EXPECT_NEAR(mn[c], b, 1e-12);
      EXPECT_EQ(Stan().WariantyMaksimum[0][c], va);
      EXPECT_EQ(Stan().WariantyMinimum[0][c], vb);
    }
  }
}

// A caller that shows the values alone asks for no variant lists: the
// extremes and the 6.10a marks must be those of the listed envelope to the
// last bit, in every mode, with a leading component or without, with the
// simultaneity coefficients, over groups and dependent variants.
TEST_F(Obwiednia, BezListWartosciTeSameCoDoBitu) {
  Dane d;
  Ustaw(d.w);
  Grupa(1, d.grupa);
  Zalezny(7, {3}, 0);
  Zalezny(8, {4}, 1);
  for (TrybObwiedniWynikow t : {ObwSumowanie, ObwAutomatEN, ObwWyborStalych, ObwWyborKombEN})
    for (int L : {0, 2})
      for (bool wsp : {false, true}) {
        SCOPED_TRACE("mode " + std::to_string(t) + ", leading " + std::to_string(L) + (wsp ? ", coefficients" : ""));
        Tryb(t);
        Stan().Menu.WspJednoczesnosci = wsp;
        Wektor8 a{}, b{}, c{}, e{};
        PoliczObwiednie(Stan(), 3, L, a, b);
        const auto wzorA = Stan().WzorMaksimum, wzorB = Stan().WzorMinimum;
        Stan().WzorMaksimum.fill(7);
        Stan().WzorMinimum.fill(7);
        PoliczObwiednie(Stan(), 3, L, c, e, false);
        for (int k = 0; k < 3; ++k) {
          EXPECT_EQ(std::bit_cast<std::uint64_t>(a[k]), std::bit_cast<std::uint64_t>(c[k])) << "max " << k;
          EXPECT_EQ(std::bit_cast<std::uint64_t>(b[k]), std::bit_cast<std::uint64_t>(e[k])) << "min " << k;
        }
        if (t == ObwAutomatEN)
          for (int k = 0; k < 3; ++k) {
            if (L > 0 && k != L - 1) continue;  // the mark of the leading component alone is written
            EXPECT_EQ(Stan().WzorMaksimum[k], wzorA[k]) << k;
            EXPECT_EQ(Stan().WzorMinimum[k], wzorB[k]) << k;
          }
        EXPECT_TRUE(Stan().WariantyMaksimum.empty());
        EXPECT_TRUE(Stan().WariantyMinimum.empty());
      }
}

// Without a leading component every component is enveloped by itself: the
// envelope of one component, the others zero in every variant, gives that
// component's maximum and minimum to the bit (the course's extreme search
// of a bar force relies on it). The bar-force layer's own rule for the
// axial force (component 0) is kept with its index.
TEST_F(Obwiednia, JednaSkladowaJakWCalosciCoDoBitu) {
  Dane d;
  Ustaw(d.w);
  Grupa(1, d.grupa);
  Zalezny(7, {3}, 0);
  Zalezny(8, {4}, 1);
  Stan().Warstwa.SilyPretow = true;
  const std::vector<Wektor8> wszystkie = Stan().WartosciWariantow;
  for (TrybObwiedniWynikow t : {ObwSumowanie, ObwAutomatEN, ObwWyborStalych, ObwWyborKombEN})
    for (bool wsp : {false, true}) {
      SCOPED_TRACE("mode " + std::to_string(t) + (wsp ? ", coefficients" : ""));
      Tryb(t);
      Stan().Menu.WspJednoczesnosci = wsp;
      Stan().WartosciWariantow = wszystkie;
      Wektor8 a{}, b{};
      PoliczObwiednie(Stan(), 3, 0, a, b, false);
      for (int k = 0; k < 3; ++k) {
        Stan().WartosciWariantow = wszystkie;
        for (Wektor8& r : Stan().WartosciWariantow)
          for (int j = 0; j < 8; ++j)
            if (j != k) r[static_cast<std::size_t>(j)] = 0;
        Wektor8 c{}, e{};
        PoliczObwiednie(Stan(), 3, 0, c, e, false);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(a[k]), std::bit_cast<std::uint64_t>(c[k])) << "max " << k;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(b[k]), std::bit_cast<std::uint64_t>(e[k])) << "min " << k;
      }
    }
}

}  // namespace
}  // namespace qd6::wyniki
