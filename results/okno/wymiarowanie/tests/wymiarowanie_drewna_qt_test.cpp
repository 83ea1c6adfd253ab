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

#include "results/dialogi/odchylka.h"
#include "results/okno/dialogi_widoku.h"
#include "results/okno/tests/menu_qt.h"
#include "results/okno/wymiarowanie/tests/wymiarowanie_drewna_testowe.h"
#include "results/okno/wymiarowanie/tests/wymiarowanie_qt.h"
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
  Akcja<TFormOdchylka>("TFormOdchylka", [&](TFormOdchylka& d) {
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

// "Nowy wariant" of the timber assumptions, clicked: the added-variant
// dialog opens for variant 2 (one case, so one variant before) without
// "Tylko Stałe" and "Tylko Zmienne"; with all variants taken the new
// variant "2/1." is chosen with the multiplier 1,0 fixed. The post under
// 20 kN designed on it with kmod 0,8 (C24, γM = 1,3):
//   σc = 20 kN / 200 cm² = 1,0 MPa, fc,0,d = 0,8 · 21 / 1,3 = 12,92 MPa:
//   the section 0,077 → "0,08"; kc = 0,285 about the weak axis
//   (λ = 300 · √12 / 10 = 103,9, λrel = 1,762): the member 0,27.
TEST_F(WymiarowanieDrewnaQt, NowyWariantZZalozen) {
  if (std::string(ui::App().GetBackend().Name()) != "qt") GTEST_SKIP() << "no Qt windows in this process";
  ASSERT_NO_FATAL_FAILURE(Drewno(10, 20));
  ASSERT_NO_FATAL_FAILURE(Slup());
  // The case's partial factors 1, so that the variants read again after the
  // new one give no notice of zero factors.
  {
    std::vector<TSchematObciazen> war;
    ASSERT_EQ(P().WAR.CzytajWszystkie(war), StanPliku::Ok);
    for (auto& s : war) s.Mnoznik[0] = s.Mnoznik[1] = s.Mnoznik[2] = 1;
    ASSERT_EQ(P().WAR.ZapiszWszystkie(war), StanPliku::Ok);
  }
  akcje["TFormListaKlas"] = [](ui::Form& f) { static_cast<TFormListaKlas&>(f).ButtonOK.Click(); };
  NowyWariantDialogu nowy;
  OdpowiedzNowyWariant(nowy);
  WariantPoNowym po;
  Akcja<TFormStaleDr>("TFormStaleDr", [&](TFormStaleDr& d) {
    DrogaDrewna::Wpisz(d.EditKmod, "0,8\r");
    po = KliknijNowyWariant(d);
    Kliknij(ui::qt::WidgetOf(d.ButtonOK));
  });
  Akcja<TFormWymiarDr>("TFormWymiarDr", [](TFormWymiarDr& d) { Kliknij(ui::qt::WidgetOf(d.ButtonOK)); });
  std::string przekroj, element;
  Akcja<TFormWynikSt>("TFormWynikSt", [&](TFormWynikSt& r) {
    przekroj = r.LabelPrz.Caption();
    element = r.LabelEle.Caption();
    Kliknij(ui::qt::WidgetOf(r.ButtonOK));
  });
  auto f = OtworzOkno(folder_);
  ui::App().ProcessMessages();
  menu_.Odpowiedz({"Wymiarowanie pręta"});
  Kliknij(ui::qt::WidgetOf(f->SpeedButtonWymiar));
  ui::App().ProcessMessages();
  ASSERT_TRUE(Stan().Drewno.TrybDrewna) << (wiadomosci.empty() ? "" : wiadomosci.back().tekst);
  ASSERT_EQ(f->MenuWym.Wybor, WyborWymiarowania::ElementDrewna);
  KliknijRysunek(*f, Wezel(1), Qt::LeftButton);
  KliknijRysunek(*f, Wezel(2), Qt::LeftButton);
  ui::App().ProcessMessages();
  for (const auto& w : wiadomosci) ADD_FAILURE() << w.naglowek << ": " << w.tekst << " " << w.linia2;
  EXPECT_EQ(nowy.definiowany, 2);
  EXPECT_FALSE(nowy.stale);
  EXPECT_FALSE(nowy.zmienne);
  EXPECT_EQ(po.liczba, 2);
  EXPECT_EQ(po.wybrany, 1);
  EXPECT_EQ(po.pozycja.rfind("2/1.", 0), 0u) << po.pozycja;
  EXPECT_EQ(po.mnoznik, "1,0");
  EXPECT_TRUE(po.tylkoOdczyt);
  EXPECT_FALSE(po.strzalki);
  EXPECT_TRUE(po.lista);
  EXPECT_EQ(WariantDrewnaNaglowka(Stan().NaglowekZadania), 2);
  EXPECT_EQ(przekroj, "0,08");
  EXPECT_EQ(element, "0,27");
}

}  // namespace
}  // namespace qd6::wyniki::testy
