// A beam laid in a plate by the editor's "Belka w płycie" changes what the
// real Kalder6 solves: the strip of its elements bends as the T-section of
// the beam's web and flange, not as the plain strip of its full height.
#include <cmath>

#include "common/naglowek_zadania.h"
#include "editor/model.h"
#include "platform/tests/uruchom_program.h"
#include "solver/tests/droga/droga.h"

namespace qd6::droga {
namespace {

class BelkaWPlycie : public TestDrogi {
 protected:
  // A strip 6 m x 1 m of six square elements along X (node i + 1 at
  // (i, 0), node i + 8 at (i, 1)), all of the 0,5 m group of the groups
  // 0,2 and 0,5 m; E = 30000 MPa, nu = 0; held along w at both ends and
  // loaded by 10 kN down at the two nodes of x = 3 m.
  void Pasmo() {
    Wlasciwosci(30000, 0, 0, 100, 1000, 1000, 1000);
    std::vector<TGrubosc> g(2);
    g[0].h = 0.2, g[1].h = 0.5;
    ASSERT_EQ(P().GRU.ZapiszWszystkie(g), StanPliku::Ok);
    std::vector<TWezel> wezly;
    for (int j = 0; j <= 1; ++j)
      for (int i = 0; i <= 6; ++i) wezly.push_back(TWezel{static_cast<double>(i), static_cast<double>(j), 0});
    std::vector<TElementPlaski> el;
    for (int i = 1; i <= 6; ++i) {
      TElementPlaski p = Plaski(i, i + 1, i + 8, i + 7);
      p.Grubosc = 2;
      el.push_back(p);
    }
    H().OczkoX = H().OczkoY = 1.0f;
    H().Odchylka = 0.001f;
    Zapisz(9, wezly, {}, el, {Podpora(1, 1, {2}), Podpora(7, 1, {2}), Podpora(8, 1, {2}), Podpora(14, 1, {2})});
    TSchematObciazen s = Schemat();
    s.SilySkupione = 1;
    Schematy({s});
    EXPECT_EQ(P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(4, {0, 0, -10}), Sila(11, {0, 0, -10})}),
              StanPliku::Ok);
  }
};

// Without a beam the strip is a 1 m x 0,5 m section. Marked in Tobrin6 as
// one beam of web 0,3 m, flange 1 m and height 0,5 m over a plate of
// 0,2 m (the thinnest group), it bends as the T-section of a 1 m x 0,2 m
// flange over a 0,3 m x 0,3 m web. By hand, from the top: areas 0,2 and
// 0,09 m² at 0,1 and 0,35 m, centroid 0,0515/0,29 = 0,177586 m; I =
// 1·0,2³/12 + 0,2·0,077586² + 0,3·0,3³/12 + 0,09·0,172414² = 0,00522098 m⁴
// against the web's 0,3·0,5³/12 = 0,003125 m⁴: 1,670713 times as stiff.
// With nu = 0 the strip bends as a beam, so the mid-span deflection falls by
// that ratio; the beam's elements also take their own, lower twisting
// stiffness, which the ratio leaves out, hence 1 % rather than round-off.
TEST_F(BelkaWPlycie, TBeamStripBendsAsItsSection) {
  ASSERT_NO_FATAL_FAILURE(Pasmo());
  ASSERT_NO_FATAL_FAILURE(Licz());
  const double bez = Wczytaj(1).U(4, 2);
  ASSERT_LT(bez, 0);
  // Beam theory for the plain strip, P L³ / 48 E I = 20·6³/(48·30e6·1·0,5³/12).
  EXPECT_NEAR(bez, -20.0 * 216 / (48 * 30e6 * 0.125 / 12), 0.05 * 0.00288);

  const auto w = testy::UruchomProgram(
      std::string(QD6_BIN_DIR) + "/Tobrin6", {(folder_ / "Test").string()}, folder_.string(),
      "program Tobrin6\nanswer \"Liczby będą pokazywane bez części dziesiętnych\" Nie\n"
      "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonElem\nclick TFormDane.BelkaWPlycie\n"
      "set TFormDaneBel.ComboBoxWys 0,5 m\nset TFormDaneBel.ComboBoxSzer 0,3 m\nset TFormDaneBel.ComboBoxPolka 1 m\n"
      "click TFormDaneBel.RadioButtonElementy\nclick TFormDaneBel.ButtonOK\n"
      "mouse TFormDane.PaintBoxSzkic down 1 1\nmouse TFormDane.PaintBoxSzkic up 1270 1000\n"
      "click TFormDane.SpeedButtonZakoncz\n");
  ASSERT_EQ(w.Kod, 0) << w.Bledy << w.Niewykonane;
  std::vector<TElementPlaski> el;
  ASSERT_EQ(P().PLY.CzytajWszystkie(el), StanPliku::Ok);
  for (const TElementPlaski& x : el) {
    ASSERT_EQ(x.BelkaWPlycie, 1);
    ASSERT_EQ(x.SzerokoscBelki, 30);
    ASSERT_EQ(x.SzerokoscPolki, 100);
  }

  ASSERT_TRUE(edytor::CzytajNaglowekZadania(edytor::StanEdytora()));
  ASSERT_TRUE(edytor::CzytajModel(edytor::StanEdytora()));
  starty_.clear();
  ASSERT_NO_FATAL_FAILURE(Licz());
  const double z = Wczytaj(1).U(4, 2);
  const double f = 0.00522098 / 0.003125;
  EXPECT_NEAR(bez / z, f, 0.01 * f);
}

}  // namespace
}  // namespace qd6::droga
