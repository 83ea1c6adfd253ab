// "Przedział.." of the stress map in the real results window on an X
// server, with the user's real clicks and keys: the wall beam of the range
// road test (6 m x 1 m, 12 x 2 elements, under its own weight), its σx map
// chosen in the stress menu; "Od - do" from -0,1 to 0,1 MPa typed into the
// dialog keeps only the four elements next to the supports, whose |σx| is
// below 0,1, and the main window answers afterwards.
#include <QApplication>
#include <chrono>
#include <cmath>
#include <string>
#include <thread>

#include "results/okno/plaskie/dialog_przedzialu.h"
#include "results/okno/tests/x11/plyta_w_oknie_x11.h"
#include "results/rysunki/powierzchnie_pomocnicze.h"
#include "ui/qt/tests/x11/serwer_x.h"

namespace qd6::droga {
namespace {

using namespace ui::testy;

using PrzedzialMapyX11 = PlytaWOknieX11;

TEST_F(PrzedzialMapyX11, TheTypedRangeKeepsTheElementsInIt) {
  ASSERT_NO_FATAL_FAILURE(BelkaSciana(6, 1, 0.2, 25, 12, 2));
  ASSERT_NO_FATAL_FAILURE(Licz());
  Otworz(false);
  ASSERT_TRUE(Czekaj([&] { return OknoX(*okno) != 0; }));
  Czekaj([&] { return ui::testy::OknoAktywne(*okno); });
  komunikaty.clear();
  if (!okno->SpeedButtonMenu.Down()) {
    ASSERT_NO_FATAL_FAILURE(Kliknij(okno->SpeedButtonMenu));
  }
  ASSERT_TRUE(okno->SpeedButtonMenu.Down());
  menu_.Odpowiedz({"Mapy"});
  ASSERT_NO_FATAL_FAILURE(Kliknij(okno->SpeedButtonNaprezenia));
  ASSERT_TRUE(wyniki::Stan().Warstwa.NaprezeniaPowierzchni);

  bool otwarty = false, zamkniety = false;
  std::string max, min;
  auto komunikat = ui::App().ModalHandler;
  ui::App().ModalHandler = [&, komunikat](ui::Form& f) {
    komunikat(f);
    auto* d = dynamic_cast<wyniki::TFormOd_do*>(&f);
    if (!d) return;
    const ui::TPoint pMax = Srodek(d->EditMax), pMin = Srodek(d->EditMin);
    Sesja s([&](Uzytkownik& u) {
      const unsigned long o = u.Okno("Przedzia.*");
      if (o == 0) return;
      otwarty = true;
      u.Aktywuj(o);
      for (const auto& [p, znaki] : {std::pair{pMax, std::vector<std::string>{"0", "comma", "1"}},
                                     std::pair{pMin, std::vector<std::string>{"minus", "0", "comma", "1"}}}) {
        u.Kliknij(o, p.X, p.Y);
        u.Klawisz("End");
        for (int i = 0; i < 10; ++i) u.Klawisz("BackSpace");
        for (const std::string& z : znaki) u.Klawisz(z);
        u.IZaczekaj(0, 1, [&] { u.Klawisz("Return"); });
      }
      // The last Enter gave "OK" the focus ("Od - do" has moved it down).
      u.IZaczekaj(0, 1, [&] { u.Klawisz("Return"); });
    });
    EXPECT_TRUE(s.Zakoncz());
    EXPECT_TRUE(s.U().Ok()) << s.U().Bledy();
    max = d->EditMax.Text();
    min = d->EditMin.Text();
    zamkniety = d->GetModalResult() == ui::mrOk;
  };
  menu_.Odpowiedz({"Przedział.."});
  ASSERT_NO_FATAL_FAILURE(Kliknij(okno->SpeedButtonNaprezenia, {3, 2}));
  ASSERT_TRUE(Czekaj([&] { return zamkniety; }, 20000)) << "dialog shown: " << otwarty << ", " << min << " .. " << max;
  EXPECT_EQ(max, "0,1");
  EXPECT_EQ(min, "-0,1");
  const wyniki::Wyniki& w = wyniki::Stan();
  int zostaja = 0;
  for (int e = 1; e <= 24; ++e) {
    const bool w_przedziale = std::fabs(w.Plaskie.WartosciElementowMapy.at(static_cast<std::size_t>(e))) < 0.1;
    EXPECT_EQ(wyniki::ElementNaMapie(w, e), w_przedziale) << e;
    zostaja += wyniki::ElementNaMapie(w, e);
  }
  EXPECT_EQ(zostaja, 4);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
  // The main window answers: its stress menu opens again (closed by
  // Escape).
  ui::App().ModalHandler = komunikat;
  menu_.Odpowiedz({""});
  ASSERT_NO_FATAL_FAILURE(Kliknij(okno->SpeedButtonNaprezenia));
  EXPECT_EQ(menu_.otwarte.size(), 3u);
}

}  // namespace
}  // namespace qd6::droga
