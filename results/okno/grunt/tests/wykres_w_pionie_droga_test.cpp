// The vertical stress diagram of the soil under a plate ("W pionie") on
// the plate of plyta_w_pionie.h: the dialog "Rozkład naprężeń w gruncie"
// answered as a user fills it, the cell clicked on the picture, the
// diagram window's profile and primary stress line read back.
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "results/grunt/dialog_danych_gruntu.h"
#include "results/okno/grunt/grunt_okna.h"
#include "results/okno/grunt/tests/plyta_w_pionie.h"

namespace qd6::droga {
namespace {

using WykresWPionie = PlytaWPionie;

// With the dialog's defaults (1 m to 20 m, no primary stress) a click on
// the corner element (centre 0.25, 0.25) ends the pick and opens the
// diagram window on one line of 31 points: the depths 1 m to 20 m in
// steps of 19/30 m (negative downwards), each with Boussinesq's stress.
TEST_F(WykresWPionie, ProfileBelowAClickedCellIsBoussinesqOfTheNodeForces) {
  TFormWyniki& f = PlytaNaSprezynach();
  wyniki::Wyniki& w = wyniki::Stan();
  OdpowiadajDialogowi([](wyniki::TFormWGlab& d) {
    EXPECT_EQ(d.Caption(), "Rozkład naprężeń w gruncie");
    EXPECT_EQ(d.EditMin.Text(), "1 m");
    EXPECT_EQ(d.EditMax.Text(), "20 m");
    EXPECT_EQ(d.EditSt.Text(), "0,3");
    EXPECT_FALSE(d.CheckBoxPierw.Checked());
    EXPECT_FALSE(d.EditSt.Enabled());
    d.ButtonOK.Click();
  });
  wyniki::WykresWPionie(f);
  ASSERT_EQ(dialogi, 1);
  EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Wykres w pionie - wybierz miejsce");
  EXPECT_TRUE(f.SpeedButtonZakoncz.Visible());
  const int e = ElementW(w, 0.25, 0.25);
  Klik(w.Rysunek.SrodkiPlaskichEkranu.at(static_cast<std::size_t>(e - 1)));
  EXPECT_FALSE(L().WyborProfiluGruntu);
  EXPECT_FALSE(f.SpeedButtonZakoncz.Visible());
  ASSERT_EQ(L().LiczbyPunktowWykresu, std::vector<std::int32_t>{31});
  const std::vector<wyniki::TPunktWykresu> p = Linia(0);
  for (int i = 0; i < 31; ++i) {
    SCOPED_TRACE(i);
    const double z = 1 + i * 19.0 / 30;
    EXPECT_NEAR(p[static_cast<std::size_t>(i)].Wartosc, -z, 1e-9);
    const double s = Boussinesq(0.25, 0.25, z);
    EXPECT_NEAR(p[static_cast<std::size_t>(i)].Stacja, s, 1e-3 * s);
  }
  // Deep down the plate acts nearly as one force of q a² at its centre
  // (within 5 %: at 20 m the load's spread over 6 m still shows).
  const double Q = kQ * kA * kA, R = std::sqrt(20 * 20 + 2 * 2.75 * 2.75);
  EXPECT_NEAR(p[30].Stacja, 3 * Q * std::pow(20 / R, 3) / (2 * std::numbers::pi * R * R), 0.05 * p[30].Stacja);
  wyniki::TFormWykres* o = wyniki::OknoWykresu(f);
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->Caption(), "Naprężenia w gruncie - pierwotne*0,3");
  EXPECT_EQ(o->JednostkaOdleglosci, "[kPa]");
  EXPECT_EQ(o->JednostkaWartosci, "[m]");
  EXPECT_FALSE(o->ComboBoxSklad.Visible() || o->ComboBoxWar.Visible());
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// The primary stress line times the ratio typed (0,5) from the foundation
// level down to the last depth typed (10 m), in the profile of the picked
// cell (profile 2 by .SGR): D·γ1 at depth 0, then each layer's weight times
// its thickness, ending at 10 m exactly; a profile ending above 10 m goes
// on with its last layer's weight.
struct PrzypadekPierwotnych {
  const char* nazwa;
  std::vector<std::array<double, 4>> warstwy;
  std::vector<std::array<double, 2>> linia;  // (stress, depth)
};

class PierwotneWPionie : public PlytaWPionie, public ::testing::WithParamInterface<PrzypadekPierwotnych> {};

TEST_P(PierwotneWPionie, PrimaryLineOfTheCellsProfileEndsAtTheLastDepth) {
  TFormWyniki& f = PlytaNaSprezynach();
  wyniki::Wyniki& w = wyniki::Stan();
  const int e = ElementW(w, 2.75, 2.75);
  ASSERT_NO_FATAL_FAILURE(Profile(e, 2, GetParam().warstwy));
  OdpowiadajDialogowi([](wyniki::TFormWGlab& d) {
    Wpisz(d, d.EditMax, "10");
    EXPECT_EQ(d.EditMax.Text(), "10 m");
    d.CheckBoxPierw.Click();
    EXPECT_TRUE(d.EditSt.Enabled());
    Wpisz(d, d.EditSt, "0,5");
    d.ButtonOK.Click();
  });
  wyniki::WykresWPionie(f);
  Klik(w.Rysunek.SrodkiPlaskichEkranu.at(static_cast<std::size_t>(e - 1)));
  ASSERT_EQ(L().LiczbyPunktowWykresu.size(), 2u);
  EXPECT_EQ(L().LiczbyPunktowWykresu[0], 31);
  EXPECT_NEAR(Linia(0).back().Wartosc, -10, 1e-9);
  const std::vector<wyniki::TPunktWykresu> p = Linia(1);
  ASSERT_EQ(p.size(), GetParam().linia.size());
  for (std::size_t i = 0; i < p.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(p[i].Stacja, GetParam().linia[i][0], 1e-4);
    EXPECT_NEAR(p[i].Wartosc, GetParam().linia[i][1], 1e-6);
  }
  ASSERT_NE(wyniki::OknoWykresu(f), nullptr);
  EXPECT_EQ(wyniki::OknoWykresu(f)->Caption(), "Naprężenia w gruncie - pierwotne*0,5");
}

// 0,5·1,5·18 = 13,5; + 0,5·18·4 = 49,5 at 4 m; + 0,5·20·6 = 109,5 at 10 m
// (the second layer reaches 12 m). With the first layer alone: + 0,5·18·6
// = 103,5 at 10 m. A third profile's layers are not the cell's.
INSTANTIATE_TEST_SUITE_P(
    Profile, PierwotneWPionie,
    ::testing::Values(PrzypadekPierwotnych{"DwieWarstwy",
                                           {{2, 4, 18, 1.5}, {2, 12, 20, 0}, {3, 2, 30, 9}},
                                           {{13.5, 0}, {49.5, -4}, {109.5, -10}}},
                      PrzypadekPierwotnych{"JednaWarstwaPrzedluzona",
                                           {{2, 4, 18, 1.5}},
                                           {{13.5, 0}, {49.5, -4}, {103.5, -10}}}),
    [](const auto& i) { return std::string(i.param.nazwa); });

// The dialog's rules: a minimum typed at or below the maximum moves the
// maximum 10 m below it; a maximum typed above the minimum becomes the
// minimum + 1 m; the ratio is held within 0,1 and 1 and its arrows step by
// 0,1; the arrows of the depths keep them 1 m apart. "Anuluj" starts no
// pick and gives the result buttons back; the values confirmed with OK
// open the next dialog.
TEST_F(WykresWPionie, DialogKeepsTheDepthsApartAndTheRatioWithinItsBounds) {
  TFormWyniki& f = PlytaNaSprezynach();
  wyniki::Wyniki& w = wyniki::Stan();
  OdpowiadajDialogowi([](wyniki::TFormWGlab& d) {
    Wpisz(d, d.EditMin, "25");
    EXPECT_EQ(d.EditMin.Text(), "25 m");
    EXPECT_EQ(d.EditMax.Text(), "35 m");
    Wpisz(d, d.EditMin, "0,5");
    EXPECT_EQ(d.EditMin.Text(), "1 m");
    Wpisz(d, d.EditMax, "0,5");
    EXPECT_EQ(d.EditMax.Text(), "2 m");
    d.UpDownMin.UserClick(ui::btNext);
    EXPECT_EQ(d.EditMin.Text(), "1 m") << "a metre above the maximum at most";
    d.UpDownMax.UserClick(ui::btPrev);
    EXPECT_EQ(d.EditMax.Text(), "2 m");
    d.UpDownMax.UserClick(ui::btNext);
    EXPECT_EQ(d.EditMax.Text(), "3 m");
    d.CheckBoxPierw.Click();
    Wpisz(d, d.EditSt, "1,5");
    EXPECT_EQ(d.EditSt.Text(), "1");
    Wpisz(d, d.EditSt, "0,05");
    EXPECT_EQ(d.EditSt.Text(), "0,1");
    d.UpDownSt.UserClick(ui::btNext);
    d.UpDownSt.UserClick(ui::btNext);
    EXPECT_EQ(d.EditSt.Text(), "0,3");
    d.UpDownSt.UserClick(ui::btPrev);
    d.UpDownSt.UserClick(ui::btPrev);
    d.UpDownSt.UserClick(ui::btPrev);
    EXPECT_EQ(d.EditSt.Text(), "0,1");
    d.SpeedButtonAnuluj.Click();
  });
  wyniki::WykresWPionie(f);
  EXPECT_FALSE(L().WyborProfiluGruntu);
  EXPECT_FALSE(w.Rysunek.WyborWToku);
  EXPECT_TRUE(f.SpeedButtonOdpory.Enabled());
  // Confirmed, the values come back in the next dialog.
  OdpowiadajDialogowi([](wyniki::TFormWGlab& d) {
    Wpisz(d, d.EditMin, "2");
    Wpisz(d, d.EditMax, "8");
    d.CheckBoxPierw.Click();
    Wpisz(d, d.EditSt, "0,4");
    d.ButtonOK.Click();
  });
  wyniki::WykresWPionie(f);
  f.SpeedButtonZakoncz.Click();
  EXPECT_FALSE(L().WyborProfiluGruntu);
  OdpowiadajDialogowi([](wyniki::TFormWGlab& d) {
    EXPECT_EQ(d.EditMin.Text(), "2 m");
    EXPECT_EQ(d.EditMax.Text(), "8 m");
    EXPECT_EQ(d.EditSt.Text(), "0,4");
    EXPECT_TRUE(d.CheckBoxPierw.Checked());
    EXPECT_TRUE(d.EditSt.Enabled());
    d.SpeedButtonAnuluj.Click();
  });
  wyniki::WykresWPionie(f);
  EXPECT_EQ(dialogi, 3);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// "W pionie" of the soil layer's menu on the free plate (q = 10 kN/m² of
// its weight) resting on a homogeneous half-space (γ = 18 kN/m³): the
// soil grid of 12 m × 12 m, 1 m cells, about the plate; the cell at the
// plate's centre picked. The plate carries its whole load Q = q a² = 360
// kN on the soil; 20 m down it acts nearly as one force (5 %). The
// half-space's record is a layer ending at the foundation level (depth 0),
// so the primary line times 0,3 starts at 0, takes that layer's point of
// no thickness at 0 again, and runs on with its weight to 0,3·18·20 =
// 108 kPa at 20 m.
TEST_F(WykresWPionie, VerticalDiagramOfTheSoilLayerAtTheCentreCell) {
  ASSERT_NO_FATAL_FAILURE(PlytaNaPolprzestrzeni());
  TFormWyniki& f = *okno;
  auto stary = ui::App().ModalHandler;
  ui::App().ModalHandler = [stary](ui::Form& okienko) {
    auto* d = dynamic_cast<wyniki::TFormDaneGrunt*>(&okienko);
    if (!d) return stary(okienko);
    d->RadioButtonSigma.SetChecked(true);
    d->EditX.SetText("12 m");
    d->EditY.SetText("12 m");
    d->EditOczko.SetText("1");
    d->EditH.SetText("1");
    d->ButtonOK.Click();
  };
  f.SpeedButtonGrunt.Click();
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_TRUE(w.SiatkaGruntu);
  OdpowiadajDialogowi([](wyniki::TFormWGlab& d) {
    d.CheckBoxPierw.Click();
    d.ButtonOK.Click();
  });
  ui::MenuItem* wPionie = f.Grunt->Gr.Pozycja("WPionieGrunt");
  ASSERT_NE(wPionie, nullptr);
  wPionie->Click();
  ASSERT_EQ(dialogi, 1);
  EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Wykres w pionie - wybierz miejsce");
  std::size_t srodek = w.Grunt.Srodki.size();
  for (std::size_t i = 0; i < w.Grunt.Srodki.size(); ++i)
    if (std::fabs(w.Grunt.Srodki[i][0] - 3.5) < 1e-6 && std::fabs(w.Grunt.Srodki[i][1] - 3.5) < 1e-6) srodek = i;
  ASSERT_LT(srodek, w.Grunt.Srodki.size());
  Klik(w.Rysunek.SrodkiPlaskichEkranu.at(srodek));
  ASSERT_NE(wyniki::OknoWykresu(f), nullptr);
  double Q = 0;
  for (const auto& o : w.Grunt.Obciazenia) Q -= o.P;
  EXPECT_NEAR(Q, kQ * kA * kA, 0.5);
  ASSERT_EQ(L().LiczbyPunktowWykresu, (std::vector<std::int32_t>{31, 3}));
  const std::vector<wyniki::TPunktWykresu> p = Linia(0), pierwotne = Linia(1);
  const double R = std::sqrt(20 * 20 + 2 * 0.5 * 0.5);
  EXPECT_NEAR(p.back().Wartosc, -20, 1e-9);
  EXPECT_NEAR(p.back().Stacja, 3 * Q * std::pow(20 / R, 3) / (2 * std::numbers::pi * R * R), 0.05 * p.back().Stacja);
  for (std::size_t i = 1; i < p.size(); ++i) EXPECT_LT(p[i].Stacja, p[i - 1].Stacja) << i;
  for (std::size_t i : {0, 1}) {
    EXPECT_NEAR(pierwotne[i].Stacja, 0, 1e-9);
    EXPECT_NEAR(pierwotne[i].Wartosc, 0, 1e-9);
  }
  EXPECT_NEAR(pierwotne[2].Stacja, 108, 1e-3);
  EXPECT_NEAR(pierwotne[2].Wartosc, -20, 1e-9);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

}  // namespace
}  // namespace qd6::droga
