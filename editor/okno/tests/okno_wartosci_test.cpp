// The one-value dialog by its kind of value, through the real Tobrin6 run
// headless by a script: the wheel step " Rolka" (key Q, the factor kept in
// the task header in hundredths) and the hinge icon diameter of the hinge
// menu. The bounds, steps and units are the kinds' own, worked by hand.
#include <memory>
#include <string>
#include <vector>

#include "komunikaty/okno_wartosci.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/okno/opcje_wartosci.h"
#include "editor/okno/tests/okno_testowe.h"

namespace qd6::edytor::test {
namespace {

class OknoWartosci : public TestOkna {
 protected:
  void SetUp() override {
    TestOkna::SetUp();
    ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  }
  static inline const std::string rolka = "key TFormDane.ButtonZamknij Q\n";
};

// The zoom factor is at least 1,1 after Enter, which writes the bounded value
// with "x" and closes the dialog: 0,5 gives 1,1 (110); the arrow steps by
// 0,1 (1,5x up is 1,6x, Enter keeps 160) and never below 1,1 (1,1x down
// stays 1,1x).
TEST_F(OknoWartosci, WheelStepIsBoundedByEnterAndSteppedByTheArrows) {
  struct Przypadek {
    std::string skrypt;
    std::int32_t skok;
  };
  const std::string pole = "TFormOdchylka.EditOdchylka";
  const Przypadek przypadki[] = {
      {rolka + "set " + pole + " 0,5\nkey " + pole + " Enter\n", 110},
      {rolka + "set " + pole + " 1,5x\nclick TFormOdchylka.UpDownWar up\nexpect " + pole + " 1,6x\nkey " + pole +
           " Enter\n",
       160},
      {rolka + "set " + pole + " 1,1x\nclick TFormOdchylka.UpDownWar down\nexpect " + pole + " 1,1x\nkey " + pole +
           " Enter\n",
       110},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.skrypt);
    ASSERT_EQ(UruchomEdytor(p.skrypt), 0) << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
    EXPECT_TRUE(wynikEdytora_.Niewykonane.empty()) << wynikEdytora_.Niewykonane;
    EXPECT_EQ(NaglowekZPliku().SkokRolki, p.skok);
  }
}

// The icon diameter takes digits only: a comma or a point typed after "1"
// leaves "1"; a diameter below 2 becomes 2 on Enter (the dialog opened
// again shows the 2 kept), and the down arrow stops at 2.
TEST_F(OknoWartosci, IconDiameterTakesWholePixelsFromTwoUp) {
  const std::string pole = "TFormOdchylka.EditOdchylka";
  const std::string ikona = "click TFormDane.WielkoscIkonyPrg\n";
  ASSERT_EQ(UruchomEdytor(ikona + "set " + pole + " 1\ntype " + pole + " ,.\nexpect " + pole + " 1\nset " + pole +
                          " 3\nclick TFormOdchylka.UpDownWar down\nexpect " + pole +
                          " 2\nclick TFormOdchylka.UpDownWar down\nexpect " + pole + " 2\nset " + pole + " 1\nkey " +
                          pole + " Enter\n" + ikona + "expect " + pole + " 2\nclick TFormOdchylka.SpeedButtonAnuluj\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  EXPECT_TRUE(wynikEdytora_.Niewykonane.empty()) << wynikEdytora_.Niewykonane;
}

// The dialog in the real main window of a portal frame, opened by key Q
// (the wheel step) and looked at as it waits.
class DodatkiOknaWartosci : public TestOkna {
 protected:
  void SetUp() override {
    TestOkna::SetUp();
    ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
    f_ = std::make_unique<TFormDane>(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
    f_->SetVisible(true);
  }
  void TearDown() override {
    ui::App().ModalHandler = nullptr;
    f_.reset();
    TestOkna::TearDown();
  }
  // Key Q opens the dialog; `odpowiedz` looks at it and closes it.
  void Q(std::function<void(TFormOdchylka&)> odpowiedz) {
    bool otwarte = false;
    ui::App().ModalHandler = [&](ui::Form& d) {
      auto* o = dynamic_cast<TFormOdchylka*>(&d);
      if (!o) return;
      otwarte = true;
      odpowiedz(*o);
    };
    f_->PressKey(&f_->ButtonZamknij, 'Q', 0, 'q');
    ui::App().ModalHandler = nullptr;
    EXPECT_TRUE(otwarte) << "key Q opened no one-value dialog";
  }
  std::unique_ptr<TFormDane> f_;
};

// The focus starts in the field; with "HotKey" of CLOSE set it starts on OK.
TEST_F(DodatkiOknaWartosci, FocusGoesToOkWhenTheSettingsAskForIt) {
  std::string fokus;
  const auto zapisz = [&](TFormOdchylka& o) {
    fokus = o.ActiveControl() ? o.ActiveControl()->Name() : "";
    o.SpeedButtonAnuluj.Click();
  };
  Q(zapisz);
  EXPECT_EQ(fokus, "EditOdchylka");
  ASSERT_TRUE(ZapiszFlageRejestru(std::string(KluczBazowy) + "\\CLOSE", "HotKey", true));
  Q(zapisz);
  EXPECT_EQ(fokus, "ButtonOK");
}

// A letter pressed on "OK" is the main window's shortcut: P switches the
// support icons while the dialog waits.
TEST_F(DodatkiOknaWartosci, KeysOnOkAreTheMainWindowsShortcuts) {
  const bool ikony = f_->PokazIkonyPodpor.Checked();
  Q([](TFormOdchylka& o) {
    o.PressKey(&o.ButtonOK, 'P', 0, 'p');
    o.SpeedButtonAnuluj.Click();
  });
  EXPECT_NE(f_->PokazIkonyPodpor.Checked(), ikony);
}

// "Anuluj" ends the pick that runs ("Zakończ" goes away); "OK" leaves it
// running.
TEST_F(DodatkiOknaWartosci, CancelEndsTheRunningPick) {
  f_->EdycjaGeometrii->CzytajWsp->Click();
  ASSERT_TRUE(f_->TrybWyboru);
  Q([](TFormOdchylka& o) { o.ButtonOK.Click(); });
  EXPECT_TRUE(f_->TrybWyboru) << "OK ended the pick";
  Q([](TFormOdchylka& o) { o.SpeedButtonAnuluj.Click(); });
  EXPECT_FALSE(f_->TrybWyboru);
  EXPECT_FALSE(f_->SpeedButtonZakoncz.Visible());
}

// While a list display is on the arrows are hidden and "Rysuj" is shown;
// otherwise the reverse. "Zbędna" stays hidden.
TEST_F(DodatkiOknaWartosci, ListDisplayShowsDrawInsteadOfTheArrows) {
  struct Widok {
    bool strzalki, rysuj, zbedna;
  };
  const auto widok = [](TFormOdchylka& o, Widok& w) {
    w = {o.UpDownWar.Visible(), o.SpeedButtonRysuj.Visible(), o.LabelZbedna.Visible()};
    o.SpeedButtonAnuluj.Click();
  };
  Widok w{};
  Q([&](TFormOdchylka& o) { widok(o, w); });
  EXPECT_TRUE(w.strzalki);
  EXPECT_FALSE(w.rysuj);
  EXPECT_FALSE(w.zbedna);
  E().Liczby.TrybListy = true;
  Q([&](TFormOdchylka& o) { widok(o, w); });
  E().Liczby.TrybListy = false;
  EXPECT_FALSE(w.strzalki);
  EXPECT_TRUE(w.rysuj);
  EXPECT_FALSE(w.zbedna);
}

// Kind 18 offers the task's thicknesses in the list, the first chosen, and
// gives back the chosen one; a task with no thickness file gives an empty
// list with nothing chosen. The field, its arrows and "Zbędna" are hidden,
// the label reads "Grubość"; Enter in the list moves the focus to OK.
TEST_F(DodatkiOknaWartosci, ThicknessListOfKind18) {
  ui::TPoint miejsce{};
  std::vector<std::string> pozycje;
  std::string wybrana = "?", etykieta, fokus;
  bool pole = true, strzalki = true;
  ui::App().ModalHandler = [&](ui::Form& d) {
    auto& o = dynamic_cast<TFormOdchylka&>(d);
    pozycje.clear();
    for (int i = 0; i < o.ComboBoxGr.Items().Count(); ++i) pozycje.push_back(o.ComboBoxGr.Items()[i]);
    wybrana = o.ComboBoxGr.Text();
    etykieta = o.Label1.Caption();
    pole = o.EditOdchylka.Visible();
    strzalki = o.UpDownWar.Visible();
    if (o.ComboBoxGr.Items().Count() > 1) o.ComboBoxGr.UserSelect(1);
    o.PressKey(&o.ComboBoxGr, ui::VK_RETURN, 0, '\r');
    fokus = o.ActiveControl() ? o.ActiveControl()->Name() : "";
    o.ButtonOK.Click();
  };
  std::string tekst;
  EXPECT_TRUE(PokazOknoWartosci(OpcjeListyGrubosci(E(), *f_), kRodzajListyGrubosci, " Płyta", "", tekst, miejsce));
  EXPECT_TRUE(pozycje.empty());
  EXPECT_EQ(wybrana, "");
  EXPECT_EQ(tekst, "");
  qd6::OpcjeOknaWartosci dwie = OpcjeListyGrubosci(E(), *f_);
  dwie.Grubosci = {0.2, 0.25};
  EXPECT_TRUE(PokazOknoWartosci(dwie, kRodzajListyGrubosci, " Nowa grubość", "", tekst, miejsce));
  ui::App().ModalHandler = nullptr;
  EXPECT_EQ(pozycje, (std::vector<std::string>{"0,2 m", "0,25 m"}));
  EXPECT_EQ(wybrana, "0,2 m");
  EXPECT_EQ(tekst, "0,25 m");
  EXPECT_EQ(etykieta, "Grubość");
  EXPECT_FALSE(pole);
  EXPECT_FALSE(strzalki);
  EXPECT_EQ(fokus, "ButtonOK");
}

// Browsing three items at the third: the number arrows are shown and
// "Anuluj" is not, the focus is on OK; the up arrow goes round to the first
// and closes with OK, the down arrow from the first to the third; OK ends
// the browse with Abort and says so to the command.
TEST_F(DodatkiOknaWartosci, BrowseArrowsGoRoundAndOkEndsTheBrowse) {
  ui::TPoint miejsce{};
  std::int32_t pozycja = 3;
  int konce = 0;
  qd6::OpcjeOknaWartosci o = OpcjeWartosci(E(), *f_);
  o.Przeglad = o.PoKolei = true;
  o.Pozycja = &pozycja;
  o.Liczba = 3;
  o.KoniecPrzegladu = [&konce] { ++konce; };
  struct Widok {
    bool numery = false, anuluj = true, strzalki = true, rysuj = false;
    std::string fokus;
  } w;
  std::string krok = "up";
  ui::App().ModalHandler = [&](ui::Form& d) {
    auto& f = dynamic_cast<TFormOdchylka&>(d);
    w = {f.UpDownNumGr.Visible(), f.SpeedButtonAnuluj.Visible(), f.UpDownWar.Visible(), f.SpeedButtonRysuj.Visible(),
         f.ActiveControl() ? f.ActiveControl()->Name() : ""};
    if (krok == "ok") f.ButtonOK.Click();
    else f.UpDownNumGr.UserClick(krok == "up" ? ui::btNext : ui::btPrev);
  };
  std::string tekst = "0,2 m";
  EXPECT_TRUE(PokazOknoWartosci(o, 0, " Płyta", " Grubość nr: 3/3", tekst, miejsce));
  EXPECT_EQ(pozycja, 1);
  EXPECT_TRUE(w.numery);
  EXPECT_FALSE(w.anuluj);
  EXPECT_FALSE(w.strzalki);
  EXPECT_TRUE(w.rysuj);
  EXPECT_EQ(w.fokus, "ButtonOK");
  krok = "down";
  EXPECT_TRUE(PokazOknoWartosci(o, 0, " Płyta", " Grubość nr: 1/3", tekst, miejsce));
  EXPECT_EQ(pozycja, 3);
  EXPECT_EQ(konce, 0);
  krok = "ok";
  EXPECT_FALSE(PokazOknoWartosci(o, 0, " Płyta", " Grubość nr: 3/3", tekst, miejsce));
  ui::App().ModalHandler = nullptr;
  EXPECT_EQ(pozycja, 3);
  EXPECT_EQ(konce, 1);
  // Outside a browse the number arrows stay hidden and "Anuluj" shows.
  o.PoKolei = false;
  ui::App().ModalHandler = [&](ui::Form& d) {
    auto& f = dynamic_cast<TFormOdchylka&>(d);
    w.numery = f.UpDownNumGr.Visible(), w.anuluj = f.SpeedButtonAnuluj.Visible();
    f.ButtonOK.Click();
  };
  EXPECT_TRUE(PokazOknoWartosci(o, 0, " Płyta", " Grubość nr: 3/3", tekst, miejsce));
  ui::App().ModalHandler = nullptr;
  EXPECT_FALSE(w.numery);
  EXPECT_TRUE(w.anuluj);
  EXPECT_EQ(konce, 1);
}

}  // namespace
}  // namespace qd6::edytor::test
