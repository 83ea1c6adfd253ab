// The colour legend of the reinforcement map: the plate of the road tests
// solved by the real Kalder6 under three times its weight and designed by
// one press of "Żelbet SGN" (B500SP bars of 8 mm in every layer). Its
// labels run upwards from the smallest value at the top, whole numbers of
// mm²/m; the box beside the top label has the lowest class's colour; bar
// counts carry the bars' name on the first label only, or on every label
// with "Pełna legenda" (kept in the settings as "Srednice"); added steel
// is marked "+".
#include <cmath>
#include <string>
#include <vector>

#include "common/rejestr.h"
#include "results/design/zelbet_plyt/zelbet_plyt_obliczenia.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/tests/plyta_zelbetowa_w_oknie.h"
#include "results/okno/zelbet/zelbet_okna.h"
#include "results/wyniki.h"

namespace qd6::droga {
namespace {

class LegendaZbrojenia : public PlytaZelbetowaWOknie {
 protected:
  // The legend's labels top down.
  std::vector<std::string> Etykiety() {
    std::vector<std::string> e;
    for (const auto& l : P().EtykietyM)
      if (l->Visible()) e.push_back(l->Caption());
    return e;
  }
};

TEST_F(LegendaZbrojenia, EtykietyRosnaceZNazwaWkladek) {
  TFormWyniki& f = PlytaZaprojektowana(3);
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  wyniki::ZelbetOkna& Z = *P().Zelbet;
  MapaDolnychX();
  ASSERT_TRUE(f.PanelLegenda.Visible());
  std::vector<std::string> e = Etykiety();
  ASSERT_GE(e.size(), 3u);
  for (std::size_t i = 0; i < e.size(); ++i) {
    EXPECT_EQ(e[i].find(','), std::string::npos) << "whole numbers: " << e[i];
    if (i > 0) {
      EXPECT_LT(Liczba(e[i - 1]), Liczba(e[i])) << "upwards from the top";
    }
  }
  EXPECT_TRUE(Z.Pozycja("PelnaLegenda")->Visible()) << "offered with a map";
  // The box beside the top label: the lowest class.
  const ui::Panel* gora = nullptr;
  for (const auto& q : P().Pola)
    if (q->Visible() && (!gora || q->Top() < gora->Top())) gora = q.get();
  ASSERT_NE(gora, nullptr);
  EXPECT_EQ(gora->GetColor(), w.Plaskie.KoloryKlas.at(1));

  // Bar counts per metre: "#8" on the first label alone, then on every one.
  Z.Pozycja("LiczbyWkladek")->Click();
  e = Etykiety();
  ASSERT_GE(e.size(), 2u);
  EXPECT_EQ(e[0].substr(e[0].size() - 2), "#8") << e[0];
  for (std::size_t i = 1; i < e.size(); ++i) EXPECT_EQ(e[i].find('#'), std::string::npos) << e[i];
  ASSERT_TRUE(Z.Pozycja("PelnaLegenda")->Visible());
  Z.Pozycja("PelnaLegenda")->Click();
  EXPECT_TRUE(Z.Pozycja("PelnaLegenda")->Checked());
  bool flaga = false;
  ASSERT_TRUE(CzytajFlageRejestru(std::string(KluczBazowy) + "\\CLOSE", "Srednice", flaga));
  EXPECT_TRUE(flaga);
  for (const std::string& t : Etykiety()) EXPECT_EQ(t.substr(t.size() - 2), "#8") << t;

  // Added steel: 1000 mm²/m provided at the centre; "+" on every label.
  w.ZelbetPlyt.ZbrojenieWPunktach[static_cast<std::size_t>(ElementW(w, 2.75, 2.75) - 1)].Zadane[0] = 1000;
  w.ZelbetPlyt.ZbrojenieWPunktach[static_cast<std::size_t>(ElementW(w, 3.25, 2.75) - 1)].Zadane[0] = 1500;
  wyniki::UstawFlagiWarstwZbrojenia(wyniki::Stan());
  if (!f.SpeedButtonMenu.Down()) f.SpeedButtonMenu.Click();
  f.SpeedButtonZelbet.Click();
  Z.Pozycja("PolaZbrojenia")->Click();
  ASSERT_TRUE(Z.Pozycja("DodaneZbr")->Visible());
  Z.Pozycja("DodaneZbr")->Click();
  e = Etykiety();
  ASSERT_FALSE(e.empty());
  for (const std::string& t : e) EXPECT_EQ(t.front(), '+') << t;
}

}  // namespace
}  // namespace qd6::droga
