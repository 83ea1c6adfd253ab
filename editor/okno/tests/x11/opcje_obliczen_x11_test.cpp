// The calculation options dialog in a real window: a check box ticked with
// the mouse hands the focus back to "Licz", so the next key the user types
// (a space) presses "Licz" and the dialog closes with the box ticked. The
// calculate command with "M" down opens it with the band widths; "Anuluj"
// keeps the editor with the model of its files, "Licz" after "Teoria II-go
// rzędu" stores the kind, sets the cases' multipliers to 1 and starts the
// solver.
#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <QTimer>

#include "editor/edytor.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/opcje_obliczen.h"
#include "editor/okno/tests/x11/okno_x11.h"

namespace qd6::edytor::test {
namespace {

using namespace ui::testy;

TEST_F(OknoX11, ZaznaczeniePolaOddajeFokusPrzyciskowiLicz) {
  ASSERT_NO_FATAL_FAILURE(RamaWPamieci());
  std::ofstream(Plik("IMP")).put('\0');  // imperfections exist: "Dodaj imperfekcje" is offered
  TFormOblicz d(E());
  bool zamkniety = false;
  Sesja s([&](Uzytkownik& u) {
    const unsigned long o = u.Okno("Obliczenia");
    if (o == 0) return;
    u.Aktywuj(o);
    const ui::TPoint p = Srodek(d.CheckBoxImper);
    u.Kliknij(o, p.X, p.Y);
    u.Klawisz("space");
    zamkniety = u.Zamkniete("Obliczenia", 5000);
  });
  const int wynik = d.ShowModal();
  ASSERT_TRUE(s.Zakoncz());
  EXPECT_TRUE(s.U().Ok()) << s.U().Bledy();
  EXPECT_TRUE(zamkniety) << "the space went to the check box, not to \"Licz\"";
  EXPECT_EQ(wynik, ui::mrOk);
  EXPECT_TRUE(d.CheckBoxImper.Checked());
}

TEST_F(OknoX11, OpcjeObliczenZPrzyciskiemM) {
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  // The dialog's layout, for the clicks into it.
  TFormOblicz wzor(E());
  const ui::TPoint iiRzad = Srodek(wzor.RadioButtonIIrzad);
  const ui::TPoint licz = Srodek(wzor.ButtonOK);
  const ui::TPoint anuluj = Srodek(wzor.SpeedButtonAnuluj);
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  ASSERT_TRUE(Czekaj([&] { return OknoX(f) != 0; }));
  const unsigned long okno = OknoX(f);
  // What the open dialog shows, read while it waits for the user.
  std::string przed, po;
  QTimer podglad;
  podglad.setInterval(50);
  QObject::connect(&podglad, &QTimer::timeout, [&] {
    for (ui::Form* m : ui::App().ModalForms())
      if (auto* d = dynamic_cast<TFormOblicz*>(m)) {
        przed = d->LabelPrzed.Caption();
        po = d->LabelOpty.Caption();
      }
  });
  podglad.start();
  const ui::TPoint m = Srodek(f.SpeedButtonMenu), oblicz = Srodek(f.SpeedButtonOblicz);
  auto oblicz_ = [&](bool pierwszy, const std::vector<ui::TPoint>& klikniecia) {
    Sesja s([&](Uzytkownik& u) {
      u.Aktywuj(okno);
      if (pierwszy) u.Kliknij(okno, m.X, m.Y);
      u.Kliknij(okno, oblicz.X, oblicz.Y);
      const unsigned long d = u.Okno("Obliczenia");
      if (d == 0) return;
      u.Aktywuj(d);
      for (const ui::TPoint& p : klikniecia) u.Kliknij(d, p.X, p.Y);
      u.Zamkniete("Obliczenia");
    });
    ASSERT_TRUE(s.Zakoncz());
    ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();
  };
  ASSERT_NO_FATAL_FAILURE(oblicz_(true, {anuluj}));
  ASSERT_TRUE(f.SpeedButtonMenu.Down());
  // The chain 1-2-3-4 of the portal: every bar spans one node number, and
  // no numbering does better; the dialog shows the band after with one
  // added.
  EXPECT_EQ(przed, "1");
  EXPECT_EQ(po, "2");
  Czekaj([] { return false; }, 300);
  EXPECT_TRUE(f.IsShown());
  EXPECT_TRUE(starty_.empty());
  EXPECT_FALSE(StanEdytora().Rysunek.CzytanieModelu);
  EXPECT_EQ(StanEdytora().ElementyPretowe.size(), 3u);

  ASSERT_NO_FATAL_FAILURE(oblicz_(false, {iiRzad, licz}));
  ASSERT_TRUE(Czekaj([&] { return !f.IsShown(); }, 5000)) << "the editor stayed open after the solver started";
  ASSERT_EQ(starty_.size(), 1u);
  EXPECT_NE(starty_[0].program.find("Kalder6"), std::string::npos);
  EXPECT_EQ(starty_[0].arguments, std::vector<std::string>{"Test"});
  const TNaglowekZadania h = NaglowekZPliku();
  EXPECT_EQ(h.RodzajObliczen, 2);
  EXPECT_EQ(h.Dynamika, 0);
  // The example's case had 1,1 / 0,9 / 1,0: the iterative run starts from 1.
  std::vector<TSchematObciazen> war;
  ASSERT_EQ(E().Pliki().WAR.CzytajWszystkie(war), StanPliku::Ok);
  ASSERT_EQ(war.size(), 1u);
  for (float k : war[0].Mnoznik) EXPECT_EQ(k, 1.0f);
  podglad.stop();
  f.SetVisible(false);
}

}  // namespace
}  // namespace qd6::edytor::test
