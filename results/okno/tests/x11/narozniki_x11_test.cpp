// Ctrl+B in the real results window of a shell, on an X server, with the
// user's real keys and clicks: while the model edges are shown it opens
// "Narożniki modelu"; the angle typed there goes to the task's header file
// in radians (no other file of the task changes), "Nie pokazuj więcej tego
// okna" makes the next Ctrl+B only toggle the edges, and the window answers
// after the dialog closes.
#include <QApplication>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "common/naglowek_zadania.h"
#include "common/plik_zadania.h"
#include "results/okno/okno_brzegu.h"
#include "results/okno/tests/plyta_w_oknie.h"
#include "testy_wsparcie/uszkodzenia_pliku.h"
#include "ui/qt/canvas_app.h"
#include "ui/qt/okna.h"
#include "ui/qt/tests/x11/miejsce_kontrolki.h"
#include "ui/qt/tests/x11/serwer_x.h"

namespace qd6::droga {
namespace {

class NaroznikiX11 : public PlytaWOknie {
 protected:
  void SetUp() override {
    PlytaWOknie::SetUp();
    const std::string& blad = ui::testy::SerwerX();
    ASSERT_TRUE(blad.empty()) << blad;
    ::setenv("QD6_UI", "qt", 1);
    ui::App().SetBackend(ui::qt::MakeQtBackend());
  }
  void TearDown() override {
    okno.reset();
    ui::App().SetBackend(ui::MakeHeadlessBackend());
    PlytaWOknie::TearDown();
  }
  void KlawiszOkna(const std::string& k) { ASSERT_EQ(ui::testy::KlawiszIZaczekaj(ui::testy::OknoX(*okno), k), ""); }
  // The corner angle as the task's header file holds it.
  float KatZPliku() {
    std::vector<TNaglowekZadania> h;
    EXPECT_EQ(PlikZadania((folder_ / "Test.OGL").string(), sizeof(TNaglowekZadania)).CzytajWszystkie(h),
              StanPliku::Ok);
    return h.empty() ? -1.0f : h[0].KatKrawedzi;
  }
};

TEST_F(NaroznikiX11, CtrlBAsksForTheCornersKeepsTheAngleAndCanBeSwitchedOff) {
  ASSERT_NO_FATAL_FAILURE(PowlokaNaKrawedziach());
  Licz();
  Otworz(false);
  ASSERT_TRUE(ui::testy::Czekaj([&] { return ui::testy::OknoX(*okno) != 0; }));
  ui::testy::Czekaj([&] { return ui::testy::OknoAktywne(*okno); });
  wyniki::TFormWyniki& f = *okno;

  // With the edges hidden Ctrl+B only shows them.
  int otwarte = 0;
  std::string kat;
  bool zamkniety = false;
  auto dalej = ui::App().ModalHandler;
  ui::App().ModalHandler = [&, dalej](ui::Form& form) {
    auto* d = dynamic_cast<wyniki::TFormBrzeg*>(&form);
    if (!d) return dalej(form);
    ++otwarte;
    EXPECT_FALSE(f.SpeedButtonUgiecia.Enabled()) << "the result buttons stay enabled under the dialog";
    const ui::TPoint pole = ui::testy::Srodek(d->EditKat), nie = ui::testy::Srodek(d->CheckBoxNiePokazuj);
    ui::testy::WarunekProgramu naOK([d] { return ui::testy::FokusKontrolki(d->ButtonOK); });
    ui::testy::WarunekProgramu przyjete([d] { return d->GetModalResult() == ui::mrOk; });
    ui::testy::Sesja s([&](ui::testy::Uzytkownik& u) {
      const unsigned long o = u.Okno("Naro.*niki modelu");
      if (o == 0) return;
      u.Aktywuj(o);
      u.Kliknij(o, nie.X, nie.Y);
      u.Kliknij(o, pole.X, pole.Y);
      u.Klawisz("End");
      for (int i = 0; i < 8; ++i) u.Klawisz("BackSpace");
      u.Klawisz("3");
      u.Klawisz("0");
      u.Klawisz("Return");  // the field ends, the focus goes to "OK"
      naOK.Czekaj();
      u.Klawisz("Return");  // "OK"
      przyjete.Czekaj();
    });
    EXPECT_TRUE(s.Zakoncz());
    EXPECT_TRUE(s.U().Ok()) << s.U().Bledy();
    kat = d->EditKat.Text();
    zamkniety = d->GetModalResult() == ui::mrOk;
  };
  ASSERT_FALSE(f.PokazBrzegi.Checked());
  ASSERT_NO_FATAL_FAILURE(KlawiszOkna("ctrl+b"));
  EXPECT_TRUE(ui::testy::Czekaj([&] { return f.PokazBrzegi.Checked(); }, 5000));
  EXPECT_EQ(otwarte, 0);

  // With the edges shown it asks first; OK and the edges go off.
  const auto przed = testy::BajtyZadania(folder_, "Test");
  ASSERT_NO_FATAL_FAILURE(KlawiszOkna("ctrl+b"));
  ASSERT_TRUE(ui::testy::Czekaj([&] { return zamkniety; }, 20000)) << "dialogs opened: " << otwarte;
  EXPECT_EQ(kat, "30°");
  EXPECT_TRUE(ui::testy::Czekaj([&] { return !f.PokazBrzegi.Checked(); }, 5000));
  EXPECT_TRUE(f.SpeedButtonUgiecia.Enabled());
  EXPECT_NEAR(KatZPliku(), std::numbers::pi / 6, 1e-6);
  EXPECT_EQ(testy::ZmienionePliki(przed, testy::BajtyZadania(folder_, "Test")), std::vector<std::string>{"Test.OGL"});

  // The window answers; the edges shown again, Ctrl+B no longer asks.
  ASSERT_NO_FATAL_FAILURE(KlawiszOkna("b"));
  EXPECT_TRUE(ui::testy::Czekaj([&] { return f.PokazBrzegi.Checked(); }, 5000));
  ASSERT_NO_FATAL_FAILURE(KlawiszOkna("ctrl+b"));
  EXPECT_TRUE(ui::testy::Czekaj([&] { return !f.PokazBrzegi.Checked(); }, 5000));
  EXPECT_EQ(otwarte, 1);
  ui::App().ModalHandler = dalej;
}

}  // namespace
}  // namespace qd6::droga
