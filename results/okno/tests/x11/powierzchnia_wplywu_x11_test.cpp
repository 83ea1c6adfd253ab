// "Obc.pow.wpływu" in the real results window on an X server, with the
// user's real clicks and keys: the simply supported plate of the road
// tests solved by the real Kalder6 (its corners lift a little on the stiff
// springs of the supports, so its deflection has a zero line, but every
// element sinks on average); the load typed into "Obciążenia ciągłe" goes
// to the minus file for all 144 elements, the plus file holds only the
// description, and the main window answers afterwards.
#include <QApplication>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "common/plik_tekstowy.h"
#include "results/dialogi/obciazenie_ciagle.h"
#include "results/okno/tests/x11/plyta_w_oknie_x11.h"
#include "ui/qt/tests/x11/serwer_x.h"

namespace qd6::droga {
namespace {

using namespace ui::testy;

using PowierzchniaWplywuX11 = PlytaWOknieX11;

TEST_F(PowierzchniaWplywuX11, TheTypedLoadGoesToBothFiles) {
  Otworz();
  ASSERT_TRUE(Czekaj([&] { return OknoX(*okno) != 0; }));
  Czekaj([&] { return ui::testy::OknoAktywne(*okno); });
  komunikaty.clear();
  ASSERT_NO_FATAL_FAILURE(Kliknij(okno->SpeedButtonMenu));
  ASSERT_TRUE(okno->SpeedButtonMenu.Down());
  // "-1 kPa" replaced by -2 typed: Enter ends the field ("-2 kPa"), the
  // second Enter is "OK".
  bool otwarty = false, zamkniety = false;
  std::string tekst;
  auto komunikat = ui::App().ModalHandler;
  ui::App().ModalHandler = [&, komunikat](ui::Form& f) {
    komunikat(f);
    auto* d = dynamic_cast<wyniki::TFormObcCiagle*>(&f);
    if (!d) return;
    const ui::TPoint pole = Srodek(d->EditObc);
    Sesja s([&](Uzytkownik& u) {
      const unsigned long o = u.Okno("Obci.*enia ci.*g.*e");
      if (o == 0) return;
      otwarty = true;
      u.Aktywuj(o);
      u.Kliknij(o, pole.X, pole.Y);
      u.Klawisz("End");
      for (int i = 0; i < 6; ++i) u.Klawisz("BackSpace");
      u.Klawisz("minus");
      u.Klawisz("2");
      u.IZaczekaj(0, 1, [&] { u.Klawisz("Return"); });
      u.IZaczekaj(0, 1, [&] { u.Klawisz("Return"); });
    });
    EXPECT_TRUE(s.Zakoncz());
    EXPECT_TRUE(s.U().Ok()) << s.U().Bledy();
    tekst = d->EditObc.Text();
    // The window goes when this handler of the modal form returns.
    zamkniety = d->GetModalResult() == ui::mrOk;
  };
  menu_.Odpowiedz({"Obc.pow.wpływu"});
  ASSERT_NO_FATAL_FAILURE(Kliknij(okno->SpeedButtonUgiecia));
  ASSERT_TRUE(Czekaj([&] { return zamkniety; }, 20000)) << "dialog shown: " << otwarty << ", load " << tekst;
  EXPECT_EQ(tekst, "-2 kPa");
  EXPECT_EQ(komunikaty, std::vector<std::string>{"Obciążenie zapisane do plików"});
  std::vector<std::string> plus, minus;
  ASSERT_TRUE(CzytajPlikTekstowy((folder_ / "Test.PWP").string(), plus));
  ASSERT_TRUE(CzytajPlikTekstowy((folder_ / "Test.PWM").string(), minus));
  EXPECT_EQ(plus, std::vector<std::string>{"Ciągłe do powierzchni wpływu"});
  ASSERT_EQ(minus.size(), 145u);
  for (std::size_t i = 1; i < minus.size(); ++i) EXPECT_EQ(minus[i].substr(20), "    -2.000") << i;
  // The main window answers: its deflection menu opens again (closed by
  // Escape).
  ui::App().ModalHandler = komunikat;
  menu_.Odpowiedz({""});
  ASSERT_NO_FATAL_FAILURE(Kliknij(okno->SpeedButtonUgiecia));
  ASSERT_EQ(menu_.otwarte.size(), 2u);
  EXPECT_TRUE(okno->SpeedButtonUgiecia.Enabled());
}

}  // namespace
}  // namespace qd6::droga
