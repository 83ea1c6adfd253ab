// The list family of surface results in real windows on an X server: the
// moment list of the simply supported square plate solved by the real
// Kalder6, started by real clicks on the moment button and "Lista
// wartości" of its menu, the element picked by a window dragged on the
// picture; the list window copied, saved and printed by real clicks, the
// saved file read back.
#include <map>
#include <string>
#include <vector>

#include "results/listy/okno_listy.h"
#include "results/okno/plaskie/plaskie_okna.h"
#include "results/okno/tests/x11/plyta_w_oknie_x11.h"
#include "results/okno/tests/x11/wyjscie_listy_x11.h"
#include "results/tests/plyta_navier.h"
#include "ui/printer.h"
#include "ui/qt/printer.h"
#include "results/okno/warianty/warianty_okna.h"

namespace qd6::droga {
namespace {

class ListaPlytyX11 : public PlytaWOknieX11 {
 protected:
  void SetUp() override {
    PlytaWOknieX11::SetUp();
    // The system's printer choice confirms the printer (the PDF file) as a
    // user would.
    ui::PrintDialog::SetRunner(nullptr);
    auto dalej = ui::App().ModalHandler;
    ui::App().ModalHandler = [this, dalej](ui::Form& f) {
      if (dalej) dalej(f);
      auto a = akcje.find(f.ClassName());
      if (a != akcje.end() && a->second) a->second(f);
    };
    wyniki::testy::ObslugujListyX11(akcje, folder_, wyjscia, menu_);
  }
  void TearDown() override {
    ui::App().DialogHandler = nullptr;
    ui::GetPrinter().FileName.clear();
    ui::qt::InstallQtPrintDialog();
    PlytaWOknieX11::TearDown();
  }
  std::map<std::string, std::function<void(ui::Form&)>> akcje;
  std::vector<wyniki::testy::WyjscieListy> wyjscia;
};

// The characteristic mX of the element beside the centre: its line in the
// window, the clipboard and the saved file, the printed page; the value
// is Navier's within the 3 % of the 12 x 12 mesh.
TEST_F(ListaPlytyX11, MomentListIsCopiedSavedAndPrinted) {
  ASSERT_NO_FATAL_FAILURE(Plyta());
  ASSERT_NO_FATAL_FAILURE(Licz());
  Otworz(false);
  ASSERT_TRUE(ui::testy::Czekaj([&] { return ui::testy::OknoX(*okno) != 0; }));
  ui::testy::Czekaj([&] { return ui::testy::OknoAktywne(*okno); });
  wyniki::Wyniki& w = wyniki::Stan();
  w.NaglowekZadania.MiejscaListy = 4;
  menu_.Odpowiedz({""});
  ASSERT_NO_FATAL_FAILURE(Kliknij(okno->SpeedButtonMomenty));
  ASSERT_TRUE(w.Warstwa.MomentyPlyt);
  if (!okno->Warianty->CharakterWar.Checked()) okno->Warianty->CharakterWar.Click();
  ui::MenuItem* lista = okno->Powierzchnie->Mom.Pozycja("ListaMom");
  ASSERT_NE(lista, nullptr);
  lista->Click();
  ASSERT_EQ(w.Rysunek.KomunikatRysunku, "Lista momentów - wybierz miejsce");
  const int e = ElementW(w, 2.75, 2.75);
  ASSERT_GE(e, 1);
  const ui::TPoint s = w.Rysunek.SrodkiPlaskichEkranu[static_cast<std::size_t>(e - 1)];
  okno->PaintBoxSzkic.MouseDown(ui::mbLeft, {}, s.X - 2, s.Y - 2);
  okno->PaintBoxSzkic.MouseUp(ui::mbLeft, {}, s.X + 2, s.Y + 2);
  ASSERT_EQ(wyjscia.size(), 1u) << (komunikaty.empty() ? "" : komunikaty.front());
  const wyniki::testy::WyjscieListy& l = wyjscia[0];
  ASSERT_NO_FATAL_FAILURE(wyniki::testy::SprawdzWyjscieListy(l));
  const std::vector<std::string> wiersz = wyniki::testy::SlowaListyX11(l.plik.back());
  ASSERT_EQ(wiersz.size(), 2u) << l.plik.back();
  EXPECT_EQ(wiersz[0], std::to_string(e));
  const MomentyNaviera n = Navier(2.75, 2.75);
  EXPECT_NEAR(Liczba(wiersz[1]), n.Mx, 0.03 * n.Mx);
  EXPECT_EQ(l.tytul.rfind("Lista momentów", 0), 0u) << l.tytul;
  // The window answers after the list: the pick goes on until a real
  // click on "Zakończ", which gives the result buttons back.
  ASSERT_TRUE(w.Rysunek.WyborWToku);
  ASSERT_NO_FATAL_FAILURE(Kliknij(okno->SpeedButtonZakoncz));
  EXPECT_TRUE(ui::testy::Czekaj([&] { return !w.Rysunek.WyborWToku; }, 5000));
  EXPECT_TRUE(okno->SpeedButtonMomenty.Enabled());
}

}  // namespace
}  // namespace qd6::droga
