// "Lista węzłów" in the real window, by the user's real mouse and keys: the
// item chosen from the Show menu, one window dragged round the portal's top
// nodes, and the listing window "Współrzędne węzłów" opens at once with
// their coordinates while the sketch numbers them; a real click on its OK
// closes it and the command is over. While it is shown the main window
// hides "Zakończ" and holds its command buttons and "[R]ysuj".
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <QTimer>

#include "editor/edytor.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/okno/edycja/szukanie_okna.h"
#include "editor/okno/lista_kolumn.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/tests/x11/okno_x11.h"

namespace qd6::edytor::test {
namespace {

using namespace ui::testy;

TEST_F(OknoX11, ListaWezlowOtwieraSiePoJednymWyborze) {
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  ASSERT_TRUE(Czekaj([&] { return OknoX(f) != 0; }));
  const unsigned long okno = OknoX(f);
  // One decimal, the nodes' own numbers.
  StanEdytora().Naglowek().MiejscaListy = 1;
  StanEdytora().Naglowek().ListaNumer = 1;
  const ui::TPoint p2 = WOknie(f.PaintBoxSzkic, StanEdytora().Widok.PunktyWezlow[1]);
  const ui::TPoint p3 = WOknie(f.PaintBoxSzkic, StanEdytora().Widok.PunktyWezlow[2]);
  // The list window's layout is fixed: a copy never shown tells where its
  // OK lies.
  ui::TPoint ok;
  {
    TFormListaKolumn wzor("TFormListy", "Współrzędne węzłów", {"Nr"}, {});
    ok = Srodek(wzor.ButtonOK);
  }
  // Seen while the list waits for the user: its caption and lines, and the
  // nodes the sketch numbers meanwhile.
  std::string podpis;
  std::vector<std::string> linie;
  std::vector<std::int32_t> naSzkicu;
  bool zakonczWidoczne = true, rysujDostepne = true, wezlyDostepne = true;
  QTimer podglad;
  podglad.setInterval(20);
  QObject::connect(&podglad, &QTimer::timeout, [&] {
    for (ui::Form* m : ui::App().ModalForms()) {
      auto* d = dynamic_cast<TFormListaKolumn*>(m);
      if (d == nullptr || !linie.empty()) continue;
      podpis = d->Caption();
      linie = d->LinieZNaglowkiem();
      if (StanEdytora().Opisy.RodzajListy == 1) naSzkicu = StanEdytora().Opisy.ListaBiezaca;
      zakonczWidoczne = f.SpeedButtonZakoncz.Visible();
      rysujDostepne = f.SpeedButtonRys.Enabled();
      wezlyDostepne = f.SpeedButtonWezly.Enabled();
    }
  });
  podglad.start();
  bool otwarte = false;
  ASSERT_NO_FATAL_FAILURE(WybierzZMenu(f, f.SpeedButtonPokaz, f.PopupMenuPokaz,
                                       {&f.EdycjaGeometrii->Szukanie->ListaWezlow}, [&](Uzytkownik& u) {
                                         u.Przeciagnij(okno, p2.X - 15, p2.Y - 15, p3.X + 15, p3.Y + 15);
                                         const unsigned long d = u.Okno("Wsp.*rz.*dne w.*z.*w");
                                         otwarte = d != 0;
                                         if (d == 0) return;
                                         u.Aktywuj(d);
                                         u.Kliknij(d, ok.X, ok.Y);
                                         u.Zamkniete("Wsp.*rz.*dne w.*z.*w");
                                       }));
  podglad.stop();
  ASSERT_TRUE(otwarte) << "no list window after the pick";
  EXPECT_TRUE(Czekaj([&] { return ui::App().ModalForms().empty(); }, 5000));
  EXPECT_EQ(podpis, "Współrzędne węzłów");
  // Nodes 2 (0; 3) and 3 (6; 3) of the XZ frame, X and Z with one decimal,
  // flush right under their headings (a zero is written "0,0").
  EXPECT_EQ(linie, (std::vector<std::string>{"Nr X[m]  Z[m] ", " 2   0,0   3,0", " 3   6,0   3,0"}));
  EXPECT_EQ(naSzkicu, (std::vector<std::int32_t>{2, 3}));
  // While the list was shown the main window held its commands: no
  // "Zakończ", "[R]ysuj" and "Węzły" disabled; all given back after it.
  EXPECT_FALSE(zakonczWidoczne);
  EXPECT_FALSE(rysujDostepne);
  EXPECT_FALSE(wezlyDostepne);
  EXPECT_TRUE(f.SpeedButtonRys.Enabled());
  EXPECT_TRUE(f.SpeedButtonWezly.Enabled());
  // The command ended with the window: no "Zakończ", nothing numbered.
  EXPECT_EQ(StanEdytora().Edycja.Polecenie, PolecenieEdycji::Brak);
  EXPECT_FALSE(f.SpeedButtonZakoncz.Visible());
  EXPECT_TRUE(StanEdytora().Opisy.ListaBiezaca.empty());
  f.SetVisible(false);
}

}  // namespace
}  // namespace qd6::edytor::test
