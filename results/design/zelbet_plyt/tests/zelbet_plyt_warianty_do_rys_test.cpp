// "Do zarysowania": the choice of the variants the EN crack check takes,
// the marks it leaves in .WAR and the size of the first multiple choice
// kept in the task header.
#include <gtest/gtest.h>

#include "results/design/zelbet_plyt/zelbet_plyt_warianty_do_rys.h"
#include "zelbet_plyt_zadanie.h"

namespace qd6::wyniki::testy {
namespace {

class WariantyDoRys : public ZadanieZelbetowe {
 protected:
  // The crack marks of the three load cases as .WAR holds them.
  std::vector<int> Znaki() {
    std::vector<TSchematObciazen> war;
    EXPECT_TRUE(CzytajPlik(Stan(), Stan().Plik("WAR", sizeof(TSchematObciazen)), war));
    std::vector<int> z;
    for (const TSchematObciazen& s : war) z.push_back(s.Rysy);
    return z;
  }
};

// Two of three cases chosen: both marked, 2 remembered. Then all three:
// "Można wybrać tylko jeden wariant" and the dialog stays; two again close
// it. One alone is named; none resets the remembered count.
TEST_F(WariantyDoRys, WyborWielokrotnyTylkoOTejSamejLiczbie) {
  Zadanie(9, 1, 1, 1.0, 0.2, {Schemat("G", 1), Schemat("Q1", 2), Schemat("Q2", 2)},
          std::vector<std::vector<Sily>>(3, std::vector<Sily>(1)));
  const std::uint8_t& zapamietana = BajtNaglowka(Stan().NaglowekZadania, 242);
  auto wybierz = [&](std::vector<int> linie) {
    akcje["TFormDoRys"] = [linie](ui::Form& f) {
      auto& d = static_cast<TFormDoRys&>(f);
      for (int i = 0; i < d.CheckListBox.Items().Count(); ++i)
        if (d.CheckListBox.Checked(i)) d.CheckListBox.UserToggle(i);
      for (int i : linie) d.CheckListBox.UserToggle(i);
      d.ButtonOK.Click();
    };
    wiadomosci.clear();
    return PokazWyborWariantowDoRys(Stan());
  };
  EXPECT_EQ(wybierz({0, 1}), ui::mrOk);
  EXPECT_EQ(Stan().ZelbetPlyt.WariantyDoRys, (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(zapamietana, 2);
  EXPECT_EQ(Znaki(), (std::vector<int>{1, 1, 0}));

  int wynik = -1;
  akcje["TFormDoRys"] = [&](ui::Form& f) {
    auto& d = static_cast<TFormDoRys&>(f);
    d.CheckListBox.UserToggle(2);
    d.ButtonOK.Click();
    wynik = d.GetModalResult();
    d.CheckListBox.UserToggle(0);
    d.ButtonOK.Click();
  };
  wiadomosci.clear();
  EXPECT_EQ(PokazWyborWariantowDoRys(Stan()), ui::mrOk);
  EXPECT_EQ(wynik, 0);
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].tekst, "Można wybrać tylko jeden wariant");
  EXPECT_EQ(wiadomosci[0].linia2, "lub przyjąć wszystkie definiowane do rys");
  EXPECT_EQ(Stan().ZelbetPlyt.WariantyDoRys, (std::vector<std::int32_t>{2, 3}));
  EXPECT_EQ(Znaki(), (std::vector<int>{1, 1, 1})) << "the marks stay";

  EXPECT_EQ(wybierz({2}), ui::mrOk);
  EXPECT_EQ(Stan().ZelbetPlyt.MapaRys.NazwaWariantuRys, "Q2");
  EXPECT_EQ(zapamietana, 2);
  EXPECT_EQ(wybierz({}), ui::mrOk);
  EXPECT_TRUE(Stan().ZelbetPlyt.WariantyDoRys.empty());
  EXPECT_EQ(zapamietana, 0);
  EXPECT_TRUE(wiadomosci.empty());
}

}  // namespace
}  // namespace qd6::wyniki::testy
