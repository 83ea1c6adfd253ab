// "Wykresy" of the reinforcement layer: the plate of the road tests solved
// by the real Kalder6 under three times its weight and designed by one
// press of "Żelbet SGN" with 8 mm bars; a segment clicked across the plate
// gives the step diagram of the required steel in the diagram window, each
// step checked by hand from its element's design moment.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "results/linie_wykresu.h"
#include "results/okno/okno_wykresu.h"
#include "results/okno/tests/plyta_zelbetowa_w_oknie.h"
#include "results/okno/zelbet_okna.h"

namespace qd6::droga {
namespace {

using wyniki::TFormWyniki;

class WykresZbrojenia : public PlytaZelbetowaWOknie {
 protected:
  wyniki::TFormWykres* Okno() { return wyniki::OknoWykresu(*okno); }
};

// The row at y = 2.75 m: twelve elements make eleven steps in each line
// (the last element's own steel does not appear). The first line holds the
// bottom steel negated, the second the top steel; the steps run between
// the centres 0.5 m apart and carry the bars' 8 mm on the first point of a
// bottom step and on both points of a top step. The bottom X steel is the
// stress-block design of each element's own design moment, at least the
// minimum steel.
TEST_F(WykresZbrojenia, ARowOfElementsGivesStepsOfBottomAndTopSteel) {
  TFormWyniki& f = PlytaZMapa();
  wyniki::Wyniki& w = wyniki::Stan();
  wyniki::ZelbetOkna& Z = *P().Zelbet;
  ui::MenuItem* wykresy = Z.Pozycja("Wykresy");
  ASSERT_NE(wykresy, nullptr);
  EXPECT_EQ(wykresy->Caption(), "Wykresy");
  wykresy->Click();
  EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Wykres zbrojenia - wybierz odcinek");
  EXPECT_TRUE(w.LinieWykresu.WyborLiniiWykresu);
  EXPECT_TRUE(f.OdcinekWybor.Checked());
  for (ui::MenuItem* m : {&f.OdcinekWybor, &f.LukWybor, &f.OdchylkaWybor, &f.ZakonczWybor})
    EXPECT_TRUE(m->Visible()) << m->Caption();
  EXPECT_FALSE(f.LamanaWybor.Visible()) << "a segment or an arc only";
  Klik(Ekran(0.1, 2.75));
  Klik(Ekran(5.9, 2.75));
  wyniki::TFormWykres* d = Okno();
  ASSERT_NE(d, nullptr);
  std::vector<std::int32_t> wiersz;
  for (int i = 0; i < kN; ++i) wiersz.push_back(ElementW(w, 0.25 + 0.5 * i, 2.75));
  ASSERT_EQ(w.Rysunek.ZbiorWyboru, wiersz);
  const wyniki::TLinieWykresu& l = w.LinieWykresu;
  const int n = 2 * kN - 2;
  ASSERT_EQ(l.LiczbyPunktowWykresu, (std::vector<std::int32_t>{n, n}));
  ASSERT_EQ(l.PunktyWykresu.size(), static_cast<std::size_t>(2 * n));
  const auto& zbp = w.ZelbetPlyt.ZbrojenieWPunktach;
  for (int j = 0; j + 1 < kN; ++j) {
    SCOPED_TRACE(j);
    const TZbrojeniePlyty& z = zbp.at(static_cast<std::size_t>(wiersz[static_cast<std::size_t>(j)] - 1));
    // Near the supports the minimum of 0.13 % of b·d = 1000 · 171 mm
    // governs.
    const double dol = std::max(PoleDolneX(z.Momenty[0]), 0.0013 * 1000 * 171);
    const wyniki::TPunktWykresu* p = &l.PunktyWykresu[static_cast<std::size_t>(2 * j)];
    const wyniki::TPunktWykresu* q = &l.PunktyWykresu[static_cast<std::size_t>(n + 2 * j)];
    for (int k = 0; k < 2; ++k) {
      EXPECT_NEAR(p[k].Stacja, 0.5 * (j + k), 1e-9);
      EXPECT_NEAR(q[k].Stacja, 0.5 * (j + k), 1e-9);
      EXPECT_NEAR(p[k].Wartosc, -dol, 0.05);
      // A sagging plate needs no top steel.
      EXPECT_NEAR(q[k].Wartosc, std::fabs(z.Pola[2]), 1e-6);
      EXPECT_NEAR(q[k].Trzecia, 8, 1e-6);
    }
    EXPECT_NEAR(p[0].Trzecia, 8, 1e-6);
    EXPECT_EQ(p[1].Trzecia, 0);
  }
  // The middle of the row against the hand design of Navier's moment.
  EXPECT_NEAR(-l.PunktyWykresu[12].Wartosc, PoleSrodka(3), 0.03 * PoleSrodka(3));

  EXPECT_EQ(d->ComboBoxSklad.Items().Count(), 2);
  EXPECT_EQ(d->ComboBoxSklad.Text(), "- X -");
  EXPECT_FALSE(d->ComboBoxWar.Visible()) << "reinforcement is no variant's";
  EXPECT_FALSE(d->CheckBoxSklad.Visible());
  EXPECT_FALSE(d->CheckBoxWar.Visible());
  d->PaintBox.Paint();
  EXPECT_EQ(d->Caption(), "Zbrojenie X");
  EXPECT_EQ(d->JednostkaWartosci, "[mm2/m]");

  // Direction Y in the window: the bottom Y layer of the same elements.
  d->ComboBoxSklad.UserSelect(1);
  ASSERT_EQ(l.LiczbyPunktowWykresu, (std::vector<std::int32_t>{n, n}));
  for (int j = 0; j + 1 < kN; ++j) {
    const TZbrojeniePlyty& z = zbp.at(static_cast<std::size_t>(wiersz[static_cast<std::size_t>(j)] - 1));
    EXPECT_NEAR(l.PunktyWykresu[static_cast<std::size_t>(2 * j)].Wartosc, -std::fabs(z.Pola[1]), 1e-6) << j;
  }
  d->PaintBox.Paint();
  EXPECT_EQ(d->Caption(), "Zbrojenie Y");
  d->ButtonOK.Click();
  f.SpeedButtonZakoncz.Click();
  EXPECT_FALSE(w.LinieWykresu.WyborLiniiWykresu);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

}  // namespace
}  // namespace qd6::droga
