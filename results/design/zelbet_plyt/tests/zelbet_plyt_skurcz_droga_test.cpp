// The shrinkage deflection run of a designed plate along the whole road: a
// plate strip written through the editor's store and solved by the real
// Kalder6 under a light weight, its design files in place, then the
// results program writes the derived task of the shrinkage deflections and
// the real Kalder6 computes it. The files of the derived task are read
// back and its deflection is checked against the shrinkage curvature of
// the strip's section by hand.
#include <cmath>
#include <filesystem>
#include <map>
#include <vector>

#include "common/naglowek_zadania.h"
#include "common/rekordy_obciazen.h"
#include "common/rekordy_wynikow.h"
#include "common/rekordy_zbrojenia_plyt.h"
#include "results/czytanie_zadania.h"
#include "results/design/zelbet_plyt/zelbet_plyt_skurcz.h"
#include "results/tests/plyta_navier.h"
#include "results/wyniki.h"

namespace qd6::droga {
namespace {

// C30/37 (fck 30, fcm 38, fctm 2.9, Ecm 32000 MPa), cement class N, the
// 0.2 m strip drying from both faces from day 7 to day 10000 at RH 50 %.
// EN 1992-1-1, 3.1.4 and Annex B, by hand:
//   beta_as = 1 - exp(-0.2 sqrt(10000)) = 1 - 2.1e-9
//   beta_ds = 9993 / (9993 + 0.04 sqrt(200^3)) = 0.988805
//   beta_RH = 1.55 (1 - 0.5^3) = 1.35625
//   eps_cd0 = 0.85 (220 + 110 x 4) exp(-0.12 x 3.8) 1e-6 x 1.35625 = 482.24e-6
//   eps_ca = 2.5 (30 - 10) 1e-6 = 50e-6;  kh(200 mm) = 0.85
//   eps_cs = 50e-6 + 0.988805 x 0.85 x 482.24e-6 = 455.316e-6
constexpr double kEcsPasma = 455.316e-6;
// The bottom x layer alone holds bars: 2000 mm2/m of 12 mm at 25 mm cover
// (d = 0.169 m); short-term loads: alpha_e = Es / Ecm = 6.25. The weight's
// moment, 2 kN/m2 x 6^2 / 8 = 9 kNm/m, stays below the cracking moment
// (21.8 kNm/m), so the section is uncracked. From the top face:
//   x_I = (0.2^2/2 + 6.25 x 0.002 x 0.169) / (0.2 + 6.25 x 0.002) = 0.1040588 m
//   I_I = x^3/3 + (0.2 - x)^3/3 + 6.25 x 0.002 (0.169 - x)^2 = 7.226784e-4 m4/m
//   S_I = 0.002 (0.169 - x) = 1.298824e-4 m3/m
//   kappa = eps_cs alpha_e S_I / I_I = 5.11444e-4 1/m
// The bars hold back the bottom: the strip sags, simply supported, by
// kappa L^2 / 8 at mid-span.
constexpr double kKappaPasma = 5.11444e-4;

class SkurczPlytyZWynikow : public TestPlytyNaviera {
 protected:
  static constexpr int N = 6;        // elements along the strip
  static constexpr double L = 6;     // span [m]
  static constexpr double h = 0.2;   // thickness [m]
  static int Wezel(int i, int j) { return j * (N + 1) + i + 1; }

  // The strip (model type 9) L long along X, 1 m wide, held along w at
  // both ends, ν = 0, under a weight of 10 kN/m3 (2 kN/m2).
  void Pasmo() {
    ASSERT_NO_FATAL_FAILURE(PlytaBetonowa(32000, 0, h));
    std::vector<TMaterial> mat;
    ASSERT_EQ(P().MAT.CzytajWszystkie(mat), StanPliku::Ok);
    mat.at(0).CiezarObjetosciowy = 10;
    ASSERT_EQ(P().MAT.ZapiszWszystkie(mat), StanPliku::Ok);
    std::vector<TWezel> wezly;
    std::vector<TElementPlaski> el;
    std::vector<TPodpora> pod;
    for (int j = 0; j <= 1; ++j)
      for (int i = 0; i <= N; ++i) wezly.push_back(TWezel{i * L / N, 1.0 * j, 0});
    for (int i = 0; i < N; ++i) el.push_back(Plaski(Wezel(i, 0), Wezel(i + 1, 0), Wezel(i + 1, 1), Wezel(i, 1)));
    for (int j = 0; j <= 1; ++j)
      for (int i : {0, N}) pod.push_back(Podpora(Wezel(i, j), 1, {2}));
    Zapisz(9, wezly, {}, el, pod);
    TylkoCiezar("Ciężar własny");
  }
  // The design the run starts from: one EN set of C30/37, every element in
  // it with the bars above; the first element's top Y layer overloaded
  // (−1) without bars. The long-term data of the cracks: short-term loads.
  void Zaprojektowane() {
    TZbrojenieObszaru z{};
    z.KlasaCementu = 1;
    z.Poisson = 0.2;
    z.Fctm = 2.9;
    z.Fcm = 38;
    z.Fck = 30;
    z.Ecm = 32000;
    ASSERT_EQ(PlikZadania(Plik("ZBO"), sizeof(TZbrojenieObszaru)).ZapiszWszystkie(std::vector<TZbrojenieObszaru>{z}), StanPliku::Ok);
    std::vector<TZbrojeniePlyty> zbp(N, TZbrojeniePlyty{});
    for (TZbrojeniePlyty& r : zbp) {
      r.Miejsce = 1;
      for (int k = 0; k < 4; ++k) r.Srednice[k] = 12, r.Otuliny[k] = 25;
      r.Pola[0] = 1500;
      r.Zadane[0] = 2000;
    }
    zbp[0].Pola[3] = -1;
    ASSERT_EQ(P().ZBP.ZapiszWszystkie(zbp), StanPliku::Ok);
    TRysaPlyty r{};
    r.Trwanie = 1;
    r.Cement = 1;
    r.T0 = 28;
    r.T = 10000;
    r.Wilgotnosc = 50;
    ASSERT_EQ(PlikZadania(Plik("RYP"), sizeof(TRysaPlyty)).ZapiszWszystkie(std::vector<TRysaPlyty>{r}), StanPliku::Ok);
  }
  template <class T>
  std::vector<T> Pochodne(const char* roz) const {
    std::vector<T> r;
    EXPECT_EQ(PlikZadania((folder_ / (std::string("Test_Sk.") + roz)).string(), sizeof(T)).CzytajWszystkie(r),
              StanPliku::Ok)
        << roz;
    return r;
  }
};

// The derived task holds what the run needs, read back file by file: its
// general record (the description as its topic, kind 6, one load case
// then and at the run, no added variants, the cracked-plate mark), the one
// load case "Skurcz płyty żelbetowej" of old-style temperatures with its
// factors 1, the temperatures +0,5/−0,5 of every node, the settings as
// given, and per element the place, thickness, bars, covers and areas (the
// provided area, the overloaded layer's magnitude 1), the weight's moment
// of the strip along x as the positive part of the first direction; the model and design files copied as they are. The
// real Kalder6 then computes the task: every element's shrinkage strain is
// ε_cs by hand and the strip sags at mid-span by κL²/8.
TEST_F(SkurczPlytyZWynikow, ZadaniePochodneIUgiecieOdSkurczu) {
  ASSERT_NO_FATAL_FAILURE(Pasmo());
  ASSERT_NO_FATAL_FAILURE(Licz());
  ASSERT_NO_FATAL_FAILURE(Zaprojektowane());

  using namespace wyniki;
  NowyStan();
  ASSERT_TRUE(OtworzZadanie(Stan(), folder_.string(), "Test"));
  ASSERT_TRUE(CzytajZadanieIWyniki(Stan()));
  TUstawieniaSkurczu u{};
  u.OpisZadania.Ustaw("Ugięcia od skurczu");
  u.NazwaZadania.Ustaw((folder_ / "Test_Sk").string());
  u.WariantUgiec = 1;
  u.Wilgotnosc = 50;
  u.WiekBetonu = 10000;
  u.PoczatekWysychania = u.KoniecPielegnacji = 7;
  ASSERT_TRUE(ZapiszZadanieSkurczu(Stan(), u));

  const TNaglowekZadania zrodlo = NaglowekZPliku();
  const std::vector<TNaglowekZadania> ogl = Pochodne<TNaglowekZadania>("OGL");
  ASSERT_EQ(ogl.size(), 1u);
  EXPECT_EQ(ogl[0].Temat.Tekst(), "Ugięcia od skurczu");
  EXPECT_EQ(ogl[0].RodzajObliczen, 6);
  EXPECT_EQ(ogl[0].LiczbaSchematow, 1);
  EXPECT_EQ(ogl[0].LiczbaSchematowPrzyObliczeniach, 1);
  EXPECT_EQ(ogl[0].LiczbaWariantowDodanych, 0);
  EXPECT_EQ(ogl[0].ZarysowanaPlyta, 1);
  EXPECT_EQ(ogl[0].LiczbaWezlow, zrodlo.LiczbaWezlow);

  const auto war = Pochodne<TSchematObciazen>("WAR");
  ASSERT_EQ(war.size(), 1u);
  EXPECT_EQ(war[0].Nazwa.Tekst(), "Skurcz płyty żelbetowej");
  EXPECT_EQ(war[0].TemperaturyStare, 1);
  EXPECT_EQ(war[0].Atrybut, 0);
  for (float m : war[0].Mnoznik) EXPECT_EQ(m, 1.0f);

  const auto ten = Pochodne<TTemperatura>("TEN");
  ASSERT_EQ(ten.size(), static_cast<std::size_t>(2 * (N + 1)));
  for (std::size_t i = 0; i < ten.size(); ++i) {
    EXPECT_EQ(ten[i].Wezel, static_cast<std::int32_t>(i + 1));
    EXPECT_EQ(ten[i].Schemat, 1);
    EXPECT_EQ(ten[i].TPlus, 0.5f);
    EXPECT_EQ(ten[i].TMinus, -0.5f);
  }

  const auto usk = Pochodne<TUstawieniaSkurczu>("USK");
  ASSERT_EQ(usk.size(), 1u);
  EXPECT_EQ(usk[0].NazwaZadania.Tekst(), (folder_ / "Test_Sk").string());
  EXPECT_EQ(usk[0].WariantUgiec, 1);
  EXPECT_EQ(usk[0].Wilgotnosc, 50);
  EXPECT_EQ(usk[0].WiekBetonu, 10000);
  EXPECT_EQ(usk[0].PoczatekWysychania, 7);
  EXPECT_EQ(usk[0].KoniecPielegnacji, 7);

  // The weight's moment of a simply supported beam of unit width at the
  // element's centre x: q x (L − x) / 2 with q = 2 kN/m².
  std::vector<TWynikPlaskiego> swp;
  ASSERT_EQ(PlikZadania(Plik("SWP"), sizeof(TWynikPlaskiego)).CzytajWszystkie(swp), StanPliku::Ok);
  ASSERT_EQ(swp.size(), static_cast<std::size_t>(N));
  const auto esk = Pochodne<TElementSkurczu>("ESK");
  ASSERT_EQ(esk.size(), static_cast<std::size_t>(N));
  for (std::size_t e = 0; e < esk.size(); ++e) {
    SCOPED_TRACE(e + 1);
    const TElementSkurczu& r = esk[e];
    EXPECT_EQ(r.RekordZbrojenia, 1);
    EXPECT_DOUBLE_EQ(r.Grubosc, h);
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(r.Srednice[k], 12);
      EXPECT_EQ(r.Otuliny[k], 25);
    }
    EXPECT_EQ(r.Zbrojenie[0], 2000);
    EXPECT_EQ(r.Zbrojenie[1], 0);
    EXPECT_EQ(r.Zbrojenie[2], 0);
    EXPECT_EQ(r.Zbrojenie[3], e == 0 ? 1 : 0);
    const double x = (e + 0.5) * L / N, M = 2 * x * (L - x) / 2;
    EXPECT_NEAR(r.Momenty[0], M, 0.05 * M);
    // The two parts of a direction are the principal moments seen along
    // it, so they add up to the element's own mx and my of .SWP; each part
    // keeps its sign (P sagging, N hogging).
    EXPECT_NEAR(r.Momenty[0] + r.Momenty[2], swp.at(e).Momenty[0], 1e-9 * M);
    EXPECT_NEAR(r.Momenty[1] + r.Momenty[3], swp.at(e).Momenty[1], 1e-9 * M);
    EXPECT_GE(r.Momenty[1], 0);
    EXPECT_LE(r.Momenty[2], 0);
    EXPECT_LE(r.Momenty[3], 0);
  }
  for (const char* roz : {"ZBO", "ZBP", "RYP", "PLS", "GRU", "MAT", "POD", "WEZ"}) {
    std::vector<std::uint8_t> a, b;
    ASSERT_EQ(PlikZadania((folder_ / (std::string("Test.") + roz)).string(), 1).CzytajSurowe(a), StanPliku::Ok) << roz;
    ASSERT_EQ(PlikZadania((folder_ / (std::string("Test_Sk.") + roz)).string(), 1).CzytajSurowe(b), StanPliku::Ok) << roz;
    EXPECT_EQ(a, b) << roz;
  }

  // The real Kalder6 on the derived task.
  fs::current_path(folder_);
  const auto k = kalder::test::UruchomKalder6({"Test_Sk"}, "program Kalder6\nclick TFormSolver.ButtonLicz\n");
  ASSERT_EQ(k.kod, 0) << k.bledy;
  const auto ask = Pochodne<TWynikSkurczu>("ASK");
  ASSERT_EQ(ask.size(), static_cast<std::size_t>(N));
  for (const TWynikSkurczu& a : ask) EXPECT_NEAR(a.Skurcz, kEcsPasma, 1e-5 * kEcsPasma);
  const auto wes = Pochodne<TDaneSolveraWES>("WES");
  const auto prs = Pochodne<TWynikSchematu>("PRS");
  ASSERT_EQ(prs.size(), wes.size());
  std::map<int, double> ugiecia;
  for (std::size_t i = 0; i < wes.size(); ++i) ugiecia[wes[i].Wezel] = prs[i].Przemieszczenia[2];
  for (int j = 0; j <= 1; ++j) {
    ASSERT_TRUE(ugiecia.count(Wezel(N / 2, j)));
    EXPECT_NEAR(ugiecia[Wezel(N / 2, j)], -kKappaPasma * L * L / 8, 0.01 * kKappaPasma * L * L / 8) << j;
  }
}

}  // namespace
}  // namespace qd6::droga
