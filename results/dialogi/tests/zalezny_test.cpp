// "Do zależnego": the candidates, the limit of sixteen variants, the mode
// and the range ticking with Shift.
#include "results/dialogi/zalezny.h"

#include "zadanie_dialogow.h"

namespace qd6::wyniki::testy {
namespace {

class DoZaleznego : public ZadanieDialogow {
 protected:
  int Pokaz(const std::function<void(TFormWarunkowy&)>& akcja) {
    akcje["TFormWarunkowy"] = [&](ui::Form& f) { akcja(static_cast<TFormWarunkowy&>(f)); };
    TFormWarunkowy d(Stan());
    return d.ShowModal();
  }
};

TEST_F(DoZaleznego, KandydaciZaznaczeniaITrybPomijania) {
  // 1 permanent, 2 variable, 3 conditional, 4 the dependent one being
  // edited (stored "2,1", omitted when present), 5 excluded, 6 variable.
  Warianty({Schemat("G", 1), Schemat("Q1", 2), Warunkowy("W", {1}), Zalezny("D", "2,1", 1), Schemat("X", 0),
            Schemat("Q2", 2)});
  Stan().WariantyEdytowane = {4};
  Stan().SchematyWariantow = Czytaj<TSchematObciazen>("WAR");
  Stan().ListaZaleznosci = {-2, -1};
  int wynik = Pokaz([](TFormWarunkowy& d) {
    auto& l = d.CheckListBoxWarianty;
    ASSERT_EQ(l.Items().Count(), 3);
    EXPECT_EQ(l.Items()[0], "2.Q1");
    EXPECT_EQ(l.Items()[1], "3.W");
    EXPECT_EQ(l.Items()[2], "6.Q2");
    EXPECT_TRUE(l.Checked(0));
    EXPECT_FALSE(l.Checked(1));
    EXPECT_TRUE(d.RadioButtonOpusc.Checked());
    EXPECT_TRUE(d.RadioButtonOpusc.Enabled());
    l.UserToggle(2);
    d.ButtonOK.Click();
  });
  EXPECT_EQ(wynik, ui::mrOk);
  // Variant 1 (permanent) is no candidate and is dropped.
  EXPECT_EQ(Stan().ListaZaleznosci, (std::vector<std::int32_t>{-2, -6}));
}

TEST_F(DoZaleznego, PustaListaWylaczaWyboryAOKBezWariantowPrzerywa) {
  Warianty({Schemat("Q1", 2), Schemat("Q2", 2), Schemat("D", 4)});
  Stan().WariantyEdytowane = {3};
  Stan().SchematyWariantow = Czytaj<TSchematObciazen>("WAR");
  Stan().ListaZaleznosci = {};
  int wynik = Pokaz([](TFormWarunkowy& d) {
    EXPECT_TRUE(d.RadioButtonDodaj.Checked());
    EXPECT_FALSE(d.RadioButtonDodaj.Enabled());
    EXPECT_FALSE(d.RadioButtonOpusc.Enabled());
    d.CheckListBoxWarianty.UserToggle(1);
    EXPECT_TRUE(d.RadioButtonOpusc.Enabled());
    d.CheckListBoxWarianty.UserToggle(1);
    EXPECT_FALSE(d.RadioButtonOpusc.Enabled());
    d.ButtonOK.Click();
  });
  EXPECT_EQ(wynik, ui::mrAbort);
  EXPECT_TRUE(Stan().ListaZaleznosci.empty());
}

TEST_F(DoZaleznego, SzesnascieWariantowPrzyjeteSiedemnascieOdrzucone) {
  std::vector<TSchematObciazen> war(18, Schemat("Q", 2));
  war.push_back(Schemat("D", 4));
  Warianty(war);
  Stan().WariantyEdytowane = {19};
  Stan().SchematyWariantow = Czytaj<TSchematObciazen>("WAR");
  Stan().ListaZaleznosci = {5};
  int wynik = Pokaz([this](TFormWarunkowy& d) {
    auto& l = d.CheckListBoxWarianty;
    ASSERT_EQ(l.Items().Count(), 18);
    l.UserToggle(4);  // variant 5 was checked: now nothing is
    for (int i = 0; i < 17; ++i) l.UserToggle(i);
    d.ButtonOK.Click();
    ASSERT_EQ(wiadomosci.size(), 1u);
    EXPECT_EQ(wiadomosci[0].naglowek, "UWAGA");
    EXPECT_EQ(wiadomosci[0].tekst, "Liczba wariantów większa od 16");
    EXPECT_EQ(wiadomosci[0].linia2, "Zmniejsz liczbę wariantów");
    EXPECT_EQ(d.GetModalResult(), ui::mrNone);
    EXPECT_EQ(Stan().ListaZaleznosci, (std::vector<std::int32_t>{5}));
    l.UserToggle(16);
    d.RadioButtonOpusc.Click();
    d.ButtonOK.Click();
  });
  EXPECT_EQ(wynik, ui::mrOk);
  ASSERT_EQ(Stan().ListaZaleznosci.size(), 16u);
  EXPECT_EQ(Stan().ListaZaleznosci.front(), -1);
  EXPECT_EQ(Stan().ListaZaleznosci.back(), -16);
}

TEST_F(DoZaleznego, ZakresZShiftem) {
  Warianty(std::vector<TSchematObciazen>(7, Schemat("Q", 2)));
  Stan().WariantyEdytowane = {7};
  Stan().SchematyWariantow = Czytaj<TSchematObciazen>("WAR");
  Pokaz([](TFormWarunkowy& d) {
    auto& l = d.CheckListBoxWarianty;
    ASSERT_EQ(l.Items().Count(), 6);
    auto stan = [&] {
      std::string s;
      for (int i = 0; i < l.Items().Count(); ++i) s += l.Checked(i) ? 'x' : '.';
      return s;
    };
    auto shift = [&] {
      ui::Word k = ui::VK_SHIFT;
      l.OnKeyDown(&l, k, ui::ssShift);
    };
    l.UserToggle(0);
    l.UserToggle(4);
    // Nearest ticked items of item 2 lie at 0 and 4: the upper one wins;
    // the range above keeps the clicked item as the click left it.
    shift();
    l.UserToggle(2);
    EXPECT_EQ(stan(), "xxx.x.");
    // From item 5 the nearest ticked one lies above.
    l.UserToggle(5);
    EXPECT_EQ(stan(), "xxx.xx");
    // Without Shift a click ticks one item only.
    ui::Word k = ui::VK_SHIFT;
    l.OnKeyUp(&l, k, 0);
    l.UserToggle(3);
    l.UserToggle(3);
    EXPECT_EQ(stan(), "xxx.xx");
    // A range downwards takes the clicked item in.
    for (int i : {0, 1, 2, 4}) l.UserToggle(i);
    EXPECT_EQ(stan(), ".....x");
    shift();
    l.UserToggle(1);
    EXPECT_EQ(stan(), ".xxxxx");
    d.ButtonAnuluj.Click();
  });
}

}  // namespace
}  // namespace qd6::wyniki::testy
