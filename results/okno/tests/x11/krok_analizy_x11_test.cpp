// "Krok analizy" in the real results window on an X server, with the
// user's real keys: the solved portal frame (columns of 3 m, a beam of
// 6 m) gets the working distance typed into the scale dialog; the bars are
// divided at that distance as soon as the dialog closes (1 m: 2 points in a
// column, 3 = 3 · 1 is not shorter than it, 5 in the beam), and the main
// window answers afterwards (its bar-force menu opens).
#include <QApplication>
#include <algorithm>
#include <string>
#include <vector>

#include "results/okno/dialogi_widoku.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/tests/menu_qt.h"
#include "results/okno/tests/okno_testowe.h"
#include "ui/qt/canvas_app.h"
#include "ui/qt/okna.h"
#include "results/okno/tests/x11/klik_okna.h"
#include "ui/qt/tests/x11/miejsce_kontrolki.h"
#include "ui/qt/tests/x11/serwer_x.h"

namespace qd6::wyniki::test {
namespace {

using namespace ui::testy;

class KrokAnalizyX11 : public TestOkna {
 protected:
  void SetUp() override {
    TestOkna::SetUp();
    const std::string& blad = SerwerX();
    ASSERT_TRUE(blad.empty()) << blad;
    ::setenv("QD6_UI", "qt", 1);
    ui::App().SetBackend(ui::qt::MakeQtBackend());
  }
  void TearDown() override {
    f.reset();
    ui::App().SetBackend(ui::MakeHeadlessBackend());
    TestOkna::TearDown();
  }
  // A real click on a control of the main window.
  void Kliknij(ui::Control& c) { testy::KliknijWOknie(*f, c); }
  std::unique_ptr<TFormWyniki> f;
  testy::OdpowiedziMenuQt menu_;
};

TEST_F(KrokAnalizyX11, TheTypedDistanceDividesTheBars) {
  Rozwiazana();
  f = OtworzOknoWynikow<TFormWyniki>(folder_);
  ASSERT_TRUE(Czekaj([&] { return OknoX(*f) != 0; }));
  Czekaj([&] { return ui::testy::OknoAktywne(*f); });
  // "0,5m" emptied, "12" typed and one digit taken back: "1"; Enter ends
  // the field and "OK" is clicked.
  bool otwarty = false, zamkniety = false;
  std::string tekst;
  auto dalej = obslugaOkna;
  obslugaOkna = [&](ui::Form& forma) {
    auto* d = dynamic_cast<TFormSkalaU*>(&forma);
    if (!d) return;
    const ui::TPoint pole = Srodek(d->EditSkala), ok = Srodek(d->ButtonOk);
    // Enter has ended the field once "OK" holds the focus; the click on it
    // has closed the dialog once its result is OK.
    WarunekProgramu zakonczone([d] { return FokusKontrolki(d->ButtonOk); });
    WarunekProgramu przyjete([d] { return d->GetModalResult() == ui::mrOk; });
    Sesja s([&](Uzytkownik& u) {
      const unsigned long o = u.Okno("Krok analizy");
      if (o == 0) return;
      otwarty = true;
      u.Aktywuj(o);
      u.Kliknij(o, pole.X, pole.Y);
      u.Klawisz("End");
      for (int i = 0; i < 4; ++i) u.Klawisz("BackSpace");
      u.Klawisz("1");
      u.Klawisz("2");
      u.Klawisz("BackSpace");
      u.Klawisz("Return");
      zakonczone.Czekaj();
      u.Kliknij(o, ok.X, ok.Y);
      przyjete.Czekaj();
    });
    EXPECT_TRUE(s.Zakoncz());
    EXPECT_TRUE(s.U().Ok()) << s.U().Bledy();
    tekst = d->EditSkala.Text();
    zamkniety = d->GetModalResult() == ui::mrOk;
  };
  f->OdlegloscRob.Click();
  ASSERT_TRUE(Czekaj([&] { return zamkniety; }, 20000)) << "dialog shown: " << otwarty << ", text " << tekst;
  EXPECT_EQ(tekst, "1");
  EXPECT_DOUBLE_EQ(Stan().OdlegloscRobocza, 1.0);
  std::vector<std::int32_t> punkty = Stan().PunktyPosrednie;
  std::sort(punkty.begin(), punkty.end());
  EXPECT_EQ(punkty, (std::vector<std::int32_t>{2, 2, 5}));
  // The window answers: with "M" down a real click on "Siły" opens the
  // bar-force menu (closed by Escape).
  obslugaOkna = dalej;
  if (!f->SpeedButtonMenu.Down()) {
    ASSERT_NO_FATAL_FAILURE(Kliknij(f->SpeedButtonMenu));
  }
  ASSERT_TRUE(f->SpeedButtonMenu.Down());
  menu_.Odpowiedz({""});
  ASSERT_NO_FATAL_FAILURE(Kliknij(f->SpeedButtonSily));
  EXPECT_EQ(menu_.otwarte.size(), 1u);
}

}  // namespace
}  // namespace qd6::wyniki::test
