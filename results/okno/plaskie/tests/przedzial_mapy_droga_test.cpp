// "Przedział.." of the stress map: a wall beam 6 m long and 1 m high
// (12 x 2 elements, t = 0.2 m, ν = 0) resting on its bottom corners under
// its own weight, solved by the real Kalder6, its σx map shown with "M"
// down: the lower row of elements stretched, the upper one compressed.
// Each range is answered in the dialog with keys; the map then keeps the
// elements the range keeps, told here from each element's map value by the
// range's own rule, and the colour scale takes the bounds.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "results/okno/plaskie/dialog_przedzialu.h"
#include "results/okno/tests/plyta_w_oknie.h"
#include "results/rysunki/powierzchnie_pomocnicze.h"
#include "results/okno/warianty/warianty_okna.h"

namespace qd6::droga {
namespace {

class PrzedzialMapyNaprezen : public PlytaWOknie {
 protected:
  void SetUp() override {
    PlytaWOknie::SetUp();
    PrzechwytujDialog<wyniki::TFormOd_do>(dialogi, praca, [](wyniki::TFormOd_do& d) { d.SpeedButtonAnuluj.Click(); });
    ASSERT_NO_FATAL_FAILURE(BelkaSciana(6, 1, 0.2, 25, 12, 2));
    ASSERT_NO_FATAL_FAILURE(Licz());
    Otworz(false);
    if (!okno->SpeedButtonMenu.Down()) okno->SpeedButtonMenu.Click();
    okno->SpeedButtonNaprezenia.Click();
    okno->Warianty->CharakterWar.Click();
    ASSERT_TRUE(wyniki::Stan().Warstwa.NaprezeniaPowierzchni);
    P().Sig.Pozycja("MapySig")->Click();
  }
  // A bound typed key by key into its field, ended by Enter.
  static void Wpisz(wyniki::TFormOd_do& d, ui::Edit& e, const std::string& t) {
    e.SetText("");
    for (char k : t) d.PressKey(&e, k == '-' ? 189 : k == ',' ? 188 : k, 0, static_cast<ui::KeyChar>(k));
    d.PressKey(&e, 13, 0, '\r');
  }
  // The elements the map keeps: each, 1-based, against `zostaje` of its
  // map value.
  void SprawdzMape(const std::function<bool(double)>& zostaje) {
    const wyniki::Wyniki& w = wyniki::Stan();
    const auto& v = w.Plaskie.WartosciElementowMapy;
    ASSERT_EQ(v.size(), 25u);
    for (int e = 1; e <= 24; ++e) EXPECT_EQ(wyniki::ElementNaMapie(w, e), zostaje(v[e])) << "element " << e << ", " << v[e];
  }
  int dialogi = 0;
  std::function<void(wyniki::TFormOd_do&)> praca;
};

// The map has both signs: "Dodatnie" keeps the stretched row, "Ujemne" the
// compressed one; "Od - do" between half the least and half the greatest
// value keeps the elements strictly inside, "Usunąć" the others; a minimum
// not below the maximum is refused and the dialog stays open; "Cały" gives
// the whole map back.
TEST_F(PrzedzialMapyNaprezen, TheMapKeepsTheElementsOfTheRange) {
  ui::MenuItem* pozycja = P().Sig.Pozycja("PrzedzialSigP");
  ASSERT_NE(pozycja, nullptr);
  EXPECT_TRUE(pozycja->Visible());
  const auto& v = wyniki::Stan().Plaskie.WartosciElementowMapy;
  ASSERT_EQ(v.size(), 25u);
  double maks = -1e20, min = 1e20;
  for (int e = 1; e <= 24; ++e) maks = std::max(maks, v[e]), min = std::min(min, v[e]);
  ASSERT_GT(maks, 0);
  ASSERT_LT(min, 0);
  char b[32];
  std::snprintf(b, sizeof b, "%.3f", maks / 2);
  std::string gorna = b;
  std::snprintf(b, sizeof b, "%.3f", min / 2);
  std::string dolna = b;
  for (std::string* t : {&gorna, &dolna})
    for (char& c : *t)
      if (c == '.') c = ',';
  // The bounds as typed, to the three decimals of the text.
  const double G = std::round(maks / 2 * 1000) / 1000, D = std::round(min / 2 * 1000) / 1000;

  struct Przypadek {
    const char* nazwa;
    std::function<void(wyniki::TFormOd_do&)> odpowiedz;
    std::function<bool(double)> zostaje;
  };
  const Przypadek przypadki[] = {
      {"Dodatnie", [](wyniki::TFormOd_do& d) { d.RadioButtonPlus.Click(); d.ButtonOK.Click(); },
       [](double x) { return x >= 0; }},
      {"Ujemne", [](wyniki::TFormOd_do& d) { d.RadioButtonMinus.Click(); d.ButtonOK.Click(); },
       [](double x) { return x <= 0; }},
      {"Od - do",
       [&](wyniki::TFormOd_do& d) {
         Wpisz(d, d.EditMax, gorna);
         Wpisz(d, d.EditMin, dolna);
         EXPECT_TRUE(d.RadioButtonOdDo.Checked()) << "a key in a bound ticks it";
         d.ButtonOK.Click();
       },
       [&](double x) { return x > D && x < G; }},
      {"Usunąć",
       [&](wyniki::TFormOd_do& d) {
         Wpisz(d, d.EditMax, gorna);
         Wpisz(d, d.EditMin, dolna);
         d.RadioButtonUs.Click();
         d.ButtonOK.Click();
       },
       [&](double x) { return !(x > D && x < G); }},
      {"Cały", [](wyniki::TFormOd_do& d) { d.RadioButtonCaly.Click(); d.ButtonOK.Click(); },
       [](double) { return true; }},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    praca = p.odpowiedz;
    const int przed = dialogi;
    pozycja->Click();
    ASSERT_EQ(dialogi, przed + 1);
    ASSERT_NO_FATAL_FAILURE(SprawdzMape(p.zostaje));
    const wyniki::TStanPlaskich& s = wyniki::Stan().Plaskie;
    EXPECT_EQ(s.PrzedzialAktywny, std::string(p.nazwa) != "Cały");
    if (std::string(p.nazwa) == "Od - do") {
      EXPECT_DOUBLE_EQ(s.PrzedzialWartosci[0], G);
      EXPECT_DOUBLE_EQ(s.PrzedzialWartosci[1], D);
    }
  }

  // Min 1 and Max 1: refused, the dialog stays open and the map as it was.
  komunikaty.clear();
  bool otwarty = false;
  praca = [&](wyniki::TFormOd_do& d) {
    Wpisz(d, d.EditMax, "1");
    Wpisz(d, d.EditMin, "1");
    d.ButtonOK.Click();
    otwarty = d.GetModalResult() == 0;
    d.SpeedButtonAnuluj.Click();
  };
  pozycja->Click();
  EXPECT_TRUE(otwarty);
  EXPECT_EQ(komunikaty, std::vector<std::string>{"Wartość minimalna musi być mniejsza od maksymalnej"});
  ASSERT_NO_FATAL_FAILURE(SprawdzMape([](double) { return true; }));
  EXPECT_TRUE(okno->SpeedButtonNaprezenia.Enabled()) << "the result buttons come back";
}

}  // namespace
}  // namespace qd6::droga
