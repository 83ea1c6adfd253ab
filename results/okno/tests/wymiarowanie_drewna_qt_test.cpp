// The timber member pick in the real window: "Wymiar" and the timber
// menu's item clicked, the pick menu opened by a right click on the
// picture, its tolerance item chosen there and the value typed key by key
// into the tolerance dialog, the nodes of the segment pressed on the
// picture.
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QWidget>

#include "results/okno/dialogi_widoku.h"
#include "results/okno/tests/menu_qt.h"
#include "results/okno/tests/wymiarowanie_drewna_testowe.h"
#include "results/okno/tests/wymiarowanie_qt.h"
#include "results/tests/zadanie_qt.h"

namespace qd6::wyniki::testy {
namespace {

class WymiarowanieDrewnaQt : public WymiarowanieWOknieQt<DrogaDrewna> {
 protected:
  // The visible items of the pick menu, by their captions without "&".
  static std::vector<std::string> WidocznePozycje(TFormWyniki& f) {
    std::vector<std::string> v;
    for (int i = 0; i < f.PopupMenuWybor.Count(); ++i) {
      const ui::MenuItem* m = f.PopupMenuWybor.Items(i);
      if (!m->Visible()) continue;
      std::string c = m->Caption();
      std::erase(c, '&');
      v.push_back(c);
    }
    return v;
  }
};

// A post of two bars whose middle node stands 20 mm off the line of its
// ends (x = 0,02 m at z = 1,5 m). The segment from the base to the top has
// L = 3 m; the middle node gives sqrt(|a x d|² / L) = sqrt((0,02 · 3)² / 3)
// = 0,0346 m. With the default tolerance 0,01 m the segment finds no bar
// between the base and the top, and the pick stays on; "[D] Odchyłka.."
// of the pick menu: 0,7 m is held to 0,5 m and, not kept above 0,1 m,
// becomes 0,1 m; then 0,05 m is taken without a question, and the same
// segment takes the middle node and with it both bars, from the base.
TEST_F(WymiarowanieDrewnaQt, OdcinekZOdchylkaZMenuWyboru) {
  if (std::string(ui::App().GetBackend().Name()) != "qt") GTEST_SKIP() << "no Qt windows in this process";
  ASSERT_NO_FATAL_FAILURE(Drewno(10, 20));
  ASSERT_NO_FATAL_FAILURE(SlupDwaPrety(20, 0.02));
  Zalozenia();
  std::vector<std::int32_t> prety;
  std::int32_t poczatek = 0;
  Akcja<TFormWymiarDr>("TFormWymiarDr", [&](TFormWymiarDr& d) {
    prety = Stan().Drewno.Element.Prety;
    poczatek = Stan().Drewno.Element.WezelPoczatkowy;
    d.ButtonOK.Click();
  });
  Akcja<TFormWynikSt>("TFormWynikSt", [](TFormWynikSt& r) { r.ButtonOK.Click(); });
  std::vector<std::string> naglowki, pola;
  std::vector<QString> wpisy = {"0,7", "0,05"};
  Akcja<TFormOdchylkaWidoku>("TFormOdchylka", [&](TFormOdchylkaWidoku& d) {
    naglowki.push_back(d.Caption());
    QWidget* pole = ui::qt::WidgetOf(d.EditOdchylka);
    ASSERT_NE(pole, nullptr);
    // The shown value selected, as a double click does, and typed over.
    auto* linia = qobject_cast<QLineEdit*>(pole);
    ASSERT_NE(linia, nullptr);
    pole->setFocus();
    linia->selectAll();
    Wpisz(pole, wpisy.front());
    wpisy.erase(wpisy.begin());
    Kliknij(ui::qt::WidgetOf(d.ButtonOK));
    pola.push_back(d.EditOdchylka.Text());
  });
  auto f = OtworzOkno(folder_);
  ui::App().ProcessMessages();

  menu_.Odpowiedz({"Wymiarowanie pręta"});
  Kliknij(ui::qt::WidgetOf(f->SpeedButtonWymiar));
  ASSERT_TRUE(Stan().Drewno.TrybDrewna) << (wiadomosci.empty() ? "" : wiadomosci.back().tekst);
  ASSERT_EQ(f->MenuWym.Wybor, WyborWymiarowania::ElementDrewna);
  // A plane frame: the segment, checked, its tolerance and the end; no
  // other tool.
  EXPECT_EQ(WidocznePozycje(*f), (std::vector<std::string>{"Odcinkiem", "[D] Odchyłka..", "Zakończ"}));
  EXPECT_TRUE(f->OdcinekWybor.Checked());
  EXPECT_TRUE(f->SpeedButtonZakoncz.Visible());

  // The task's tolerance is the default one.
  ASSERT_LE(Stan().NaglowekZadania.Odchylka, 0.01f);
  KliknijRysunek(*f, Wezel(1), Qt::LeftButton);
  KliknijRysunek(*f, Wezel(3), Qt::LeftButton);
  ui::App().ProcessMessages();
  EXPECT_TRUE(prety.empty());
  ASSERT_EQ(f->MenuWym.Wybor, WyborWymiarowania::ElementDrewna);

  // Each choice of the tolerance item: the dialog, then the pick menu
  // again, closed by Escape.
  for (int i = 0; i < 2; ++i) {
    odpowiedzi = {false};  // "Zostawić?" - "Nie"
    wiadomosci.clear();
    menu_.Odpowiedz({"[D] Odchyłka..", ""});
    KliknijRysunek(*f, {Wezel(1).X + 40, Wezel(1).Y - 40}, Qt::RightButton);
    ui::App().ProcessMessages();
    if (i == 0) {
      ASSERT_EQ(wiadomosci.size(), 1u);
      EXPECT_EQ(wiadomosci[0].naglowek, "PYTANIE");
      EXPECT_EQ(wiadomosci[0].tekst, "Odchyłka większa od 0,1 m");
      EXPECT_EQ(wiadomosci[0].linia2, "Zostawić?");
      EXPECT_FLOAT_EQ(Stan().NaglowekZadania.Odchylka, 0.1f);
    } else {
      EXPECT_TRUE(wiadomosci.empty());
      EXPECT_FLOAT_EQ(Stan().NaglowekZadania.Odchylka, 0.05f);
    }
  }
  EXPECT_EQ(menu_.otwarte.size(), 5u);
  EXPECT_EQ(naglowki, (std::vector<std::string>{"Odchyłka od linii i łuku", "Odchyłka od linii i łuku"}));
  EXPECT_EQ(pola, (std::vector<std::string>{"0,5 m", "0,05 m"}));
  // The pick is still on.
  ASSERT_EQ(f->MenuWym.Wybor, WyborWymiarowania::ElementDrewna);

  KliknijRysunek(*f, Wezel(1), Qt::LeftButton);
  KliknijRysunek(*f, Wezel(3), Qt::LeftButton);
  ui::App().ProcessMessages();
  EXPECT_EQ(prety, (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(poczatek, 1);
  EXPECT_EQ(f->MenuWym.Wybor, WyborWymiarowania::Brak);
}

}  // namespace
}  // namespace qd6::wyniki::testy
