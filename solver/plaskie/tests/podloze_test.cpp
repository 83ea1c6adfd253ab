// The subsoil records of "MacWin.$$$" for each subsoil model, against hand
// values of the springs and contact areas.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>

#include "solver/pliki_tymczasowe.h"
#include "solver/rekordy_robocze.h"
#include "solver/plaskie/tests/przebieg_plaskich.h"
#include "solver/tablice_wezlow.h"

namespace qd6::kalder {
namespace {

using test::Model;

// Writes the model and its subsoil, builds the node tables and the subsoil
// records, and reads them back.
std::vector<TElementPodloza> RekordyPodloza(Model& m, const std::vector<TPodlozeElementu>& egr,
                                            const std::vector<TPodloze>& tgr, int rodzaj) {
  Solver& s = NowyStanSolvera();
  UstawZadanie(s, "T");
  test::OknoTestu okno;
  s.okno = &okno;
  m.ZapiszPliki(s.Naglowek());
  s.Naglowek().RodzajPodloza = static_cast<std::uint8_t>(rodzaj);
  s.Naglowek().LiczbaPodlozySolvera = static_cast<std::int32_t>(egr.size());
  Model::Zapisz("EGR", egr);
  Model::Zapisz("TGR", tgr);
  std::vector<TElementPodloza> r;
  EXPECT_TRUE(PrzygotujTabliceWezlow(s));
  EXPECT_TRUE(MacierzeElementowPodloza(s));
  PlikRoboczy win;
  EXPECT_TRUE(win.Otworz(s.PlikTymczasowy("MacWin.$$$"), tymczasowe::MacWin));
  for (std::int64_t i = 0; i < win.LiczbaRekordow(); ++i) {
    TElementPodloza e;
    EXPECT_TRUE(win.Czytaj(i, &e));
    r.push_back(e);
  }
  win.Zamknij();
  s.UsunPlikiTymczasowe();
  return r;
}

// Two square plate elements of side 2 m, their centres 2 m apart.
Model DwaKwadraty() {
  Model m;
  m.typ = 9;
  for (int j = 0; j <= 1; ++j)
    for (int i = 0; i <= 2; ++i) m.DodajWezel(2.0 * i, 2.0 * j, 0, {0, 0, 1, 1, 1, 0});
  const int mat = m.DodajMaterial(30000, 0.2);
  const int gr = test::DodajGrubosc(m, 0.3);
  m.plaskie.push_back(test::Element({1, 2, 5, 4}, mat, gr));
  m.plaskie.push_back(test::Element({2, 3, 6, 5}, mat, gr));
  return m;
}

TPodlozeElementu Egr(int e, int typ = 1, int w1 = 0, int w2 = 0) {
  TPodlozeElementu r{};
  r.Element = e, r.Opis = static_cast<std::uint8_t>(typ), r.Wezel1 = w1, r.Wezel2 = w2;
  return r;
}

// Winkler: a square of side a gets a^2 k 1000 / 4 along z at each node and a
// quarter of its area; an element listed twice gets a blank second record;
// the layered model writes the springs of 1 MPa/m; the half-space gives two
// equal elements r apart k = r / c, c = (1 - nu^2) / (pi E 1000), shared by
// the four nodes.
TEST(Podloze, RekordyPlytyWKazdymModelu) {
  test::FolderPlaskich folder;
  TPodloze t{};
  t.C = 20;
  t.Wartosc52 = 0.3f;
  {
    Model m = DwaKwadraty();
    const auto r = RekordyPodloza(m, {Egr(1), Egr(2), Egr(1)}, {t}, 3);
    ASSERT_EQ(r.size(), 3u);
    for (int e : {0, 1}) {
      EXPECT_EQ(r[e].LiczbaWezlow, 4);
      EXPECT_EQ(r[e].Element, e + 1);
      for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(static_cast<double>(r[e].Sprezyny[k][2].Wartosc()), 4 * 20 * 1000 / 4.0, 1e-9);
        EXPECT_EQ(r[e].Sprezyny[k][0].Wartosc(), 0);  // no tangential flag
        EXPECT_NEAR(static_cast<double>(r[e].Pola[k].Wartosc()), 1.0, 1e-15);
        EXPECT_GT(r[e].Rownania[k][2], 0);
      }
    }
    EXPECT_EQ(r[2].LiczbaWezlow, 0);
  }
  {
    Model m = DwaKwadraty();
    const auto r = RekordyPodloza(m, {Egr(1), Egr(2)}, {t}, 1);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_NEAR(static_cast<double>(r[0].Sprezyny[0][2].Wartosc()), 4 * 1000 / 4.0, 1e-9);
  }
  {
    TPodloze p{};
    p.C = 30;           // E in MPa
    p.Wartosc52 = 0.3f;  // nu
    Model m = DwaKwadraty();
    const auto r = RekordyPodloza(m, {Egr(1), Egr(2)}, {p}, 2);
    ASSERT_EQ(r.size(), 2u);
    const double nu = static_cast<float>(0.3), c = (1 - nu * nu) / (std::numbers::pi * 30 * 1000);
    EXPECT_NEAR(static_cast<double>(r[0].Sprezyny[0][2].Wartosc()), 2 / c / 4, 1e-6 * 2 / c);
    EXPECT_EQ(r[0].TypPodloza, 1);
  }
}

// Sides of walls and axisymmetric solids: a wall side of length l on an
// element t thick gives each node half its area, l t / 2 (the two nodes
// carry the whole side, as a ring side's two areas sum to its whole area
// pi l (ra + rb)); an axisymmetric side from the axis to radius R gives
// pi l R / 4 and 3 pi l R / 4.
TEST(Podloze, RekordyKrawedziTarczyIOsiowe) {
  test::FolderPlaskich folder;
  TPodloze t{};
  t.C = 10;
  for (int typ : {8, 7}) {
    Model m;
    m.typ = typ;
    m.DodajWezel(0, 0, 0, {1, 1, 0, 0, 0, 0});
    m.DodajWezel(2, 0, 0, {1, 1, 0, 0, 0, 0});
    m.DodajWezel(2, 1, 0, {1, 1, 0, 0, 0, 0});
    m.DodajWezel(0, 1, 0, {1, 1, 0, 0, 0, 0});
    const int mat = m.DodajMaterial(30000, 0.2);
    const int gr = test::DodajGrubosc(m, 0.25);
    m.plaskie.push_back(test::Element({1, 2, 3, 4}, mat, gr));
    const auto r = RekordyPodloza(m, {Egr(1, 1, 1, 2), Egr(1, 1, 1, 2)}, {t}, 3);
    ASSERT_EQ(r.size(), 2u);
    const double pi = std::numbers::pi;
    const double a0 = typ == 8 ? 2 * 0.25 / 2 : pi * 2 * 2 / 4, a1 = typ == 8 ? 2 * 0.25 / 2 : 3 * pi * 2 * 2 / 4;
    for (const auto& e : r) {
      EXPECT_EQ(e.LiczbaWezlow, 2);
      EXPECT_NEAR(static_cast<double>(e.Pola[0].Wartosc()), a0, 1e-12) << typ;
      EXPECT_NEAR(static_cast<double>(e.Pola[1].Wartosc()), a1, 1e-12) << typ;
      // The normal spring along the side's y axis, which points into the
      // element: global +Y here.
      EXPECT_NEAR(static_cast<double>(e.Sprezyny[1][1].Wartosc()), a1 * 10 * 1000, 1e-9) << typ;
      EXPECT_NEAR(static_cast<double>(e.Transformacje[0][1][1].Wartosc()), 1.0, 1e-15) << typ;
    }
  }
}

// The layered subsoil and the half-space are built under plane elements in
// plan only: a wall side or a bar named on either stops the stage with a
// message and leaves no work file, instead of springs worked out from the
// half-space modulus or the unit springs of the layered model.
TEST(Podloze, JednorodneIUwarstwionePodPretemLubTarczaZatrzymuja) {
  test::FolderPlaskich folder;
  TPodloze t{};
  t.C = 30;
  t.Wartosc52 = 0.3f;
  struct Przypadek {
    int typ, rodzaj;
  } przypadki[] = {{8, 2}, {8, 1}, {4, 2}, {4, 1}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::to_string(p.typ) + " " + std::to_string(p.rodzaj));
    Model m;
    m.typ = p.typ;
    m.DodajWezel(0, 0, 0, {1, 1, 1, 0, 0, 0});
    m.DodajWezel(2, 0, 0, {1, 1, 1, 0, 0, 0});
    m.DodajWezel(2, 1, 0, {1, 1, 1, 0, 0, 0});
    m.DodajWezel(0, 1, 0, {1, 1, 1, 0, 0, 0});
    const int mat = m.DodajMaterial(30000, 0.2);
    std::vector<TPodlozeElementu> egr;
    if (p.typ == 8) {
      m.plaskie.push_back(test::Element({1, 2, 3, 4}, mat, test::DodajGrubosc(m, 0.25)));
      egr.push_back(Egr(1, 1, 1, 2));
    } else {
      TDaneSolveraBES b{};
      b.Pret = 1;
      b.Dane.Wezel1 = 1, b.Dane.Wezel2 = 2, b.Dane.Material = static_cast<std::uint8_t>(mat);
      m.prety.push_back(b);
      egr.push_back(Egr(1));
    }
    Solver& s = NowyStanSolvera();
    UstawZadanie(s, "T");
    test::OknoTestu okno;
    s.okno = &okno;
    m.ZapiszPliki(s.Naglowek());
    s.Naglowek().RodzajPodloza = static_cast<std::uint8_t>(p.rodzaj);
    s.Naglowek().LiczbaPodlozySolvera = 1;
    Model::Zapisz("EGR", egr);
    Model::Zapisz("TGR", std::vector<TPodloze>{t});
    ASSERT_TRUE(PrzygotujTabliceWezlow(s));
    EXPECT_FALSE(MacierzeElementowPodloza(s));
    EXPECT_EQ(okno.komunikaty,
              std::vector<std::string>{"BŁĄD: Źle zadane podłoże / Tylko Winklera pod prętami i tarczami"});
    EXPECT_FALSE(folder.Istnieje("MacWin.$$$"));
  }
}

}  // namespace
}  // namespace qd6::kalder

namespace qd6::kalder {
namespace {

// The stiffness records of a plate run (header changes by `naglowek`, the
// run's iteration counter `iteracja`).
std::vector<TMacierzPlaska> RekordyPlyty(test::Model& m, const std::function<void(TNaglowekZadania&)>& naglowek,
                                         int iteracja) {
  Solver& s = NowyStanSolvera();
  UstawZadanie(s, "T");
  test::OknoTestu okno;
  s.okno = &okno;
  m.ZapiszPliki(s.Naglowek());
  naglowek(s.Naglowek());
  s.LicznikIteracji = iteracja;
  std::vector<TMacierzPlaska> r;
  EXPECT_TRUE(PrzygotujTabliceWezlow(s));
  EXPECT_TRUE(MacierzePlyty(s)) << (okno.komunikaty.empty() ? "" : okno.komunikaty[0]);
  PlikRoboczy ply;
  EXPECT_TRUE(ply.Otworz(s.PlikTymczasowy("MacPly.$$$"), tymczasowe::MacPly));
  for (std::int64_t i = 0; i < ply.LiczbaRekordow(); ++i) {
    auto e = std::make_unique<TMacierzPlaska>();
    EXPECT_TRUE(ply.Czytaj(i, e.get()));
    r.push_back(*e);
  }
  ply.Zamknij();
  s.UsunPlikiTymczasowe();
  return r;
}

// The cracked plate (analysis kind 5): from the first iteration on the
// stiffness is divided by the ratios of "Korekta.$$$"; equal ratios of 2
// in both directions halve the whole rigidity (P12 = nu sqrt(P11 P22),
// P33 = (P11 + P22 - 2 nu sqrt(P11 P22)) / 4), whatever the direction.
TEST(PlytaZarysowana, KorektaDzieliSztywnosc) {
  test::FolderPlaskich folder;
  test::Model m = DwaKwadraty();
  auto rodzaj5 = [](TNaglowekZadania& h) { h.RodzajObliczen = 5; };
  const auto przed = RekordyPlyty(m, rodzaj5, 0);
  std::vector<TKorektaSztywnosci> korekta(2, TKorektaSztywnosci{});
  for (auto& k : korekta) k.Sily[0] = 2, k.Sily[1] = 2, k.Sily[2] = 0.3;
  std::filesystem::create_directories("T.$$$");
  ASSERT_EQ(PlikZadania(StanSolvera().PlikTymczasowy("Korekta.$$$"), sizeof(TKorektaSztywnosci)).ZapiszWszystkie(korekta),
            StanPliku::Ok);
  const auto po = RekordyPlyty(m, rodzaj5, 1);
  ASSERT_EQ(przed.size(), 2u);
  ASSERT_EQ(po.size(), 2u);
  ASSERT_GT(przed[0].K[2][2].Wartosc(), 0);
  for (int e = 0; e < 2; ++e)
    for (int r = 0; r < 24; ++r)
      for (int c = 0; c < 24; ++c) {
        const long double a = przed[e].K[r][c].Wartosc(), b = po[e].K[r][c].Wartosc();
        EXPECT_NEAR(static_cast<double>(b), static_cast<double>(a / 2), 1e-9 * std::fabs(static_cast<double>(przed[e].K[2][2].Wartosc())))
            << e << " " << r << " " << c;
      }
}

}  // namespace
}  // namespace qd6::kalder
