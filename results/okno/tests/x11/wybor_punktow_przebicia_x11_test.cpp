// The window pick of punching points in real windows on an X server: the
// designed plate of the road tests, the test load picked at its centre
// node by a click, the punching dialog's "Odczyt" and "Usuń" pressed with
// real clicks and a window dragged by the user over points of the control
// contour. The
// contour (Polish code) stands X = 0,2 + d/2 off the place: points 1 to 10
// along its top side y = +X, 29 to 36 up its right side x = +X between its
// corners (X, −X) (point 28) and (X, X) (point 1), sy = (0,4 + d)/9 apart.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "results/okno/tests/plyta_zelbetowa_w_oknie.h"
#include "results/okno/tests/x11/plyta_w_oknie_x11.h"
#include "results/widok.h"

namespace qd6::droga {
namespace {

class WyborPunktowPrzebiciaX11 : public PlytaWOknieX11T<PlytaZelbetowaWOknie> {
 protected:
  // The punching dialog on the test load at the centre node, reached by the
  // user's clicks.
  wyniki::TFormPrzebicie* Przebicie() {
    menu_.Odpowiedz({""});
    TFormWyniki& f = PlytaZaprojektowana(3);
    if (HasFatalFailure()) return nullptr;
    f.SetBounds(0, 0, 1000, 700);
    if (!ui::testy::Czekaj([&] { return ui::testy::OknoX(f) != 0; })) return nullptr;
    ui::testy::Czekaj([] { return false; }, 300);
    okno_ = ui::testy::OknoX(f);
    // The way to the punching menu as the road tests take it (the buttons'
    // commands); what is under test, the picks, by the user's hand.
    if (f.SpeedButtonMenu.Down()) f.SpeedButtonMenu.Click();
    f.SpeedButtonMenu.Click();
    menu_.Odpowiedz({""});
    f.SpeedButtonWymiar.Click();
    if (!f.SpeedButtonSlup.Visible()) {
      powod_ = std::string("no punching button, menu ") + (f.SpeedButtonMenu.Down() ? "down" : "up") + (f.PanelWymiar.Visible() ? " panel" : "");
      return nullptr;
    }
    menu_.Odpowiedz({"Obciążenie testowe"});
    f.SpeedButtonSlup.Click();
    const int wezel = (kN / 2) * (kN + 1) + kN / 2 + 1;
    const ui::TPoint e = wyniki::Stan().Rysunek.PunktyEkranu.at(static_cast<std::size_t>(Pozycja(wezel) - 1));
    KliknijRysunek(e);
    powod_ = std::string("prompt: ") + wyniki::Stan().Rysunek.KomunikatRysunku + (f.Przebicia ? " menu" : "") +
             (f.Przebicia && f.Przebicia->Formularz ? " dialog" : "");
    return f.Przebicia && f.Przebicia->Formularz && f.Przebicia->Formularz->Visible() ? f.Przebicia->Formularz.get()
                                                                                    : nullptr;
  }
  // The user drags the left button over the picture from a to b (picture
  // pixels), the mouse coming from elsewhere.
  void Przeciagnij(ui::TPoint a, ui::TPoint b) {
    const ui::TPoint p = ui::testy::WOknie(okno->PaintBoxSzkic, a), q = ui::testy::WOknie(okno->PaintBoxSzkic, b);
    const ui::testy::Wejscie przed = ui::testy::WejscieDotad();
    ui::testy::Sesja s([&](ui::testy::Uzytkownik& u) {
      u.Aktywuj(okno_);
      u.Przesun(okno_, p.X + 30, p.Y + 30);
      u.Przeciagnij(okno_, p.X, p.Y, q.X, q.Y);
    });
    ASSERT_TRUE(s.Zakoncz(30000));
    ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();
    ui::testy::CzekajNaWejscie(przed, 1, 0);
  }
  // The user clicks the picture at a (picture pixels).
  void KliknijRysunek(ui::TPoint a) { wyniki::testy::KliknijWPunkcie(okno_, okno->PaintBoxSzkic, a); }
  // A real click on a control of the punching dialog.
  void KliknijDialog(wyniki::TFormPrzebicie& d, ui::Control& c) { wyniki::testy::KliknijWOknie(d, c); }
  // The picture's pixel of the contour's plan point (x, y) from the place.
  ui::TPoint Punkt(double x, double y) const {
    const zelbet::DanePrzebicia& d = okno->Przebicia->Stan.Dane;
    return wyniki::PunktNaEkran(wyniki::Stan(), {d.X + x, d.Y + y, d.Z});
  }
  std::set<int> OdczytyPrzebicia() const {
    std::set<int> s;
    for (const wyniki::TMiejsceOdczytu& m : wyniki::Stan().Rysunek.MiejscaOdczytu)
      if (m.Rodzaj == wyniki::kOdczytPrzebicia) s.insert(m.Wezel);
    return s;
  }
  unsigned long okno_ = 0;
  std::string powod_;
};

// "Usuń": a window round the right side between its corners takes points
// 29 to 36 out of the contour when the pick ends ("Zakończ", which gives
// the dialog back), and no other. "Odczyt": a window round the top side
// labels its ten points at once, before the pick ends; the same window
// again adds none of them twice.
TEST_F(WyborPunktowPrzebiciaX11, OknoBierzePunktyKonturuWOknie) {
  wyniki::TFormPrzebicie* d = Przebicie();
  ASSERT_TRUE(d) << powod_ << " " << ::testing::PrintToString(komunikaty);
  const zelbet::Przebicie& p = okno->Przebicia->Stan;
  const double X = 0.2 + p.Dane.d / 2, sy = (0.4 + p.Dane.d) / 9;

  KliknijDialog(*d, d->ButtonUsun);
  ASSERT_TRUE(ui::testy::Czekaj([&] { return !d->Visible(); }));
  const ui::TPoint c = Punkt(X - sy / 2, -X + sy / 2), e = Punkt(X + sy / 2, X - sy / 2);
  ASSERT_NO_FATAL_FAILURE(Przeciagnij({std::min(c.X, e.X), std::min(c.Y, e.Y)}, {std::max(c.X, e.X), std::max(c.Y, e.Y)}));
  EXPECT_EQ(wyniki::Stan().Rysunek.KomunikatRysunku, "Wybierz węzły konturu");
  Kliknij(okno->SpeedButtonZakoncz);
  ASSERT_TRUE(ui::testy::Czekaj([&] { return d->Visible(); }));
  std::set<int> nieaktywne;
  for (int i = 0; i < zelbet::PunktowKonturu; ++i)
    if (!p.KonturKontrolny[static_cast<std::size_t>(i)].Aktywny) nieaktywne.insert(i + 1);
  EXPECT_EQ(nieaktywne, (std::set<int>{29, 30, 31, 32, 33, 34, 35, 36}));

  KliknijDialog(*d, d->ButtonOdczyt);
  ASSERT_TRUE(ui::testy::Czekaj([&] { return !d->Visible(); }));
  ASSERT_EQ(wyniki::Stan().Rysunek.KomunikatRysunku, "Wybierz węzły konturu");
  const ui::TPoint a = Punkt(-X - sy / 2, X + sy / 2), b = Punkt(X + sy / 2, X - sy / 2);
  const ui::TPoint lg{std::min(a.X, b.X), std::min(a.Y, b.Y)}, pd{std::max(a.X, b.X), std::max(a.Y, b.Y)};
  ASSERT_NO_FATAL_FAILURE(Przeciagnij(lg, pd));
  EXPECT_EQ(OdczytyPrzebicia(), (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  ASSERT_NO_FATAL_FAILURE(Przeciagnij({lg.X + 1, lg.Y + 1}, {pd.X + 1, pd.Y + 1}));
  EXPECT_EQ(std::count_if(wyniki::Stan().Rysunek.MiejscaOdczytu.begin(), wyniki::Stan().Rysunek.MiejscaOdczytu.end(),
                          [](const wyniki::TMiejsceOdczytu& m) { return m.Rodzaj == wyniki::kOdczytPrzebicia; }),
            10);
  Kliknij(okno->SpeedButtonZakoncz, {2, 2});
  ASSERT_TRUE(ui::testy::Czekaj([&] { return d->Visible(); }));
}

}  // namespace
}  // namespace qd6::droga
