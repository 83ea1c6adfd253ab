// "W pionie" in the real window, on the plate of plyta_w_pionie.h: the
// dialog's edits typed into with key events and ended with Enter, its
// check box and "OK" clicked with the mouse, then a mouse click on a cell
// of the picture; the diagram window comes up with the profile.
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <string>

#include "results/okno/grunt/tests/plyta_w_pionie.h"
#include "results/tests/zadanie_qt.h"

namespace qd6::droga {
namespace {

using WykresWPionieQt = wyniki::testy::ZadanieQt<PlytaWPionie>;

// A minimum of 25 m typed over the default maximum of 20 m moves the
// maximum to 35 m and Enter gives "OK" the focus; the ratio's edit is
// enabled by the click on "Naprężenia pierwotne". After "OK" a click on the
// corner cell opens the diagram window with the profile's 31 points from
// 25 m to 35 m, the last one Boussinesq's stress at 35 m.
TEST_F(WykresWPionieQt, DialogTypedAndCellClickedOpenTheProfile) {
  if (std::string(ui::App().GetBackend().Name()) != "qt") GTEST_SKIP() << "no Qt windows in this process";
  TFormWyniki& f = PlytaNaSprezynach();
  ui::App().ProcessMessages();
  wyniki::Wyniki& w = wyniki::Stan();
  bool wlaczony = true, fokusNaOK = false;
  std::string max;
  OdpowiadajDialogowi([&](wyniki::TFormWGlab& d) {
    ui::App().ProcessMessages();
    QWidget* st = ui::qt::WidgetOf(d.EditSt);
    ASSERT_NE(st, nullptr);
    wlaczony = st->isEnabled();
    QWidget* min = ui::qt::WidgetOf(d.EditMin);
    ASSERT_NE(min, nullptr);
    min->setFocus();
    d.EditMin.SetText("");
    Wpisz(min, "25");
    ui::App().ProcessMessages();
    max = d.EditMax.Text();
    fokusNaOK = d.ActiveControl() == &d.ButtonOK;
    Kliknij(ui::qt::WidgetOf(d.CheckBoxPierw));
    ui::App().ProcessMessages();
    EXPECT_TRUE(st->isEnabled());
    Kliknij(ui::qt::WidgetOf(d.ButtonOK));
  });
  wyniki::WykresWPionie(f);
  ui::App().ProcessMessages();
  ASSERT_EQ(dialogi, 1);
  EXPECT_FALSE(wlaczony) << "the ratio waits for the primary stresses";
  EXPECT_EQ(max, "35 m");
  EXPECT_TRUE(fokusNaOK);
  EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Wykres w pionie - wybierz miejsce");
  const int e = ElementW(w, 0.25, 0.25);
  const ui::TPoint s = w.Rysunek.SrodkiPlaskichEkranu.at(static_cast<std::size_t>(e - 1));
  Kliknij(ui::qt::WidgetOf(f.PaintBoxSzkic), QPointF(s.X, s.Y));
  ui::App().ProcessMessages();
  wyniki::TFormWykres* o = wyniki::OknoWykresu(f);
  ASSERT_NE(o, nullptr);
  QWidget* okno = ui::qt::WidgetOf(*o);
  ASSERT_NE(okno, nullptr);
  EXPECT_TRUE(okno->isVisible());
  EXPECT_EQ(okno->window()->windowTitle().toStdString(), "Naprężenia w gruncie - pierwotne*0,3");
  ASSERT_FALSE(L().LiczbyPunktowWykresu.empty());
  ASSERT_EQ(L().LiczbyPunktowWykresu[0], 31);
  const std::vector<wyniki::TPunktWykresu> p = Linia(0);
  EXPECT_NEAR(p.front().Wartosc, -25, 1e-9);
  EXPECT_NEAR(p.back().Wartosc, -35, 1e-9);
  EXPECT_NEAR(p.back().Stacja, Boussinesq(0.25, 0.25, 35), 1e-3 * p.back().Stacja);
  Kliknij(ui::qt::WidgetOf(o->ButtonOK));
  EXPECT_EQ(wyniki::OknoWykresu(f), nullptr);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

}  // namespace
}  // namespace qd6::droga
