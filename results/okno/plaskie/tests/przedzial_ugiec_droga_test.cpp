// "Przedział.." of the deflection map on the simply supported square plate
// (6 m, 12 x 12 elements, 10 kN/m²) solved by the real Kalder6: the range
// keeps the elements whose mean sag lies in it. The expected sags come from
// Navier's series w = 16 q a⁴ / (π⁶ D) Σ sin(mπx/a) sin(nπy/a) /
// (m n (m² + n²)²), m, n odd; the mesh is within 3 % of it, so elements
// more than 5 % of the centre sag away from a bound are judged.
#include <cmath>
#include <numbers>
#include <string>

#include "common/liczby.h"
#include "results/okno/menu_ugiec_okna.h"
#include "results/okno/plaskie/dialog_przedzialu.h"
#include "results/okno/tests/plyta_w_oknie.h"

namespace qd6::droga {
namespace {

double SagNaviera(double x, double y) {
  constexpr double pi = std::numbers::pi;
  const double D = 3.0e7 * kH * kH * kH / (12 * (1 - kNi * kNi));
  double s = 0;
  for (int m = 1; m < 200; m += 2)
    for (int n = 1; n < 200; n += 2)
      s += std::sin(m * pi * x / kA) * std::sin(n * pi * y / kA) / (m * n * std::pow(m * m + n * n, 2.0));
  return 16 * kQ * std::pow(kA, 4) / (std::pow(pi, 6) * D) * s;
}

TEST_F(PlytaWOknie, DeflectionRangeKeepsTheElementsThatSagMoreThanHalfTheCentre) {
  TFormWyniki& f = Otworz();
  if (!f.SpeedButtonMenu.Down()) f.SpeedButtonMenu.Click();
  f.SpeedButtonUgiecia.Click();
  f.MenuUgiec->MapaUgiec.Click();
  // The menu again: with the map shown and "M" down it offers the range.
  f.SpeedButtonUgiecia.Click();
  ASSERT_TRUE(f.MenuUgiec->PrzedzialUg.Visible());
  wyniki::Wyniki& w = wyniki::Stan();
  const double srodek = 1000 * SagNaviera(kA / 2, kA / 2);  // mm, drawn as -srodek
  const double gorna = -0.5 * srodek, dolna = -2 * srodek;
  const auto poprzedni = ui::App().ModalHandler;
  int otwarte = 0;
  ui::App().ModalHandler = [&](ui::Form& form) {
    auto* d = dynamic_cast<wyniki::TFormOd_do*>(&form);
    if (!d) {
      poprzedni(form);
      return;
    }
    ++otwarte;
    // Every sag is downward or zero: one sign only.
    EXPECT_FALSE(d->RadioButtonPlus.Enabled());
    EXPECT_FALSE(d->RadioButtonMinus.Enabled());
    d->RadioButtonOdDo.SetChecked(true);
    d->EditMax.SetText(wyniki::FormatujWartosc(w.Liczby, 0, 4, 4, gorna));
    d->EditMin.SetText(wyniki::FormatujWartosc(w.Liczby, 0, 4, 4, dolna));
    d->ButtonOK.Click();
  };
  const ui::TPoint rog = Ekran(0.25, 0.25), srodekEkranu = Ekran(kA / 2 + 0.25, kA / 2 + 0.25);
  ASSERT_NE(KolorW(rog), -1) << "the map colours the corner before the range";
  f.MenuUgiec->PrzedzialUg.Click();
  ASSERT_EQ(otwarte, 1);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
  // The scale's upper bound is the typed maximum (inside the sags); the
  // typed minimum lies below every sag and leaves the lower bound.
  EXPECT_TRUE(w.Plaskie.PrzedzialAktywny);
  EXPECT_NEAR(w.Plaskie.PrzedzialWartosci[0], gorna, 1e-3 * srodek);
  EXPECT_GT(w.Plaskie.PrzedzialWartosci[1], dolna);
  int zostaly = 0, usuniete = 0;
  for (std::size_t e = 1; e <= w.ElementyPlaskie.size(); ++e) {
    double sag = 0;
    for (int i = 0; i < 4; ++i) {
      const auto& p = w.WspolrzedneWezlow[static_cast<std::size_t>(w.ElementyPlaskie[e - 1].Wezly[i] - 1)];
      sag += 1000 * SagNaviera(p[0], p[1]) / 4;
    }
    const int jest = w.Plaskie.ElementyWPrzedziale.at(e);
    if (sag > 0.55 * srodek) {
      EXPECT_EQ(jest, 1) << "element " << e << " sags " << sag << " mm";
      ++zostaly;
    } else if (sag < 0.45 * srodek) {
      EXPECT_EQ(jest, 0) << "element " << e << " sags " << sag << " mm";
      ++usuniete;
    }
  }
  EXPECT_GT(zostaly, 0);
  EXPECT_GT(usuniete, 0);
  // The picture: the corner is no longer coloured, the centre still is.
  Rysunek().Clear();
  f.PaintBoxSzkicPaint();
  EXPECT_EQ(KolorW(rog), -1);
  EXPECT_NE(KolorW(srodekEkranu), -1);
  // A new map shows every element again.
  f.MenuUgiec->MapaUgiec.Click();
  EXPECT_FALSE(w.Plaskie.PrzedzialAktywny);
  Rysunek().Clear();
  f.PaintBoxSzkicPaint();
  EXPECT_NE(KolorW(rog), -1);
}

}  // namespace
}  // namespace qd6::droga
