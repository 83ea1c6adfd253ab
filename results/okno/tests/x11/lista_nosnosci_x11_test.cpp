// The capacity list of the steel design in the real results window on an X
// server: the simply supported IPE 300 beam of six 1 m bars under
// q = 20 kN/m, solved by the real Kalder6, listed along its six bars with
// the distances. In the list window the user's real clicks press
// "Schowek", "Zapisz" and "Drukuj" (with "OK" of "Opis wydruku"), then
// "OK": the clipboard, the saved file and the PDF hold the list. By hand
// the inner nodes read M(x) / MR, M(x) = q x (6 − x) / 2 and
// MR = Wpl fy = 628,4 cm³ · 235 MPa = 147,674 kNm. The menu items and the
// bar picks are called directly.
#include <sstream>
#include <string>
#include <vector>

#include "common/liczby.h"
#include "results/design/stal/stal_forma_zalozenia.h"
#include "results/listy/okno_listy.h"
#include "ui/printer.h"
#include "ui/qt/printer.h"
#include "results/okno/tests/x11/okno_wynikow_x11.h"
#include "results/okno/tests/x11/wyjscie_listy_x11.h"

namespace qd6::wyniki::testy {
namespace {

class ListaNosnosciX11 : public OknoWynikowX11 {
 protected:
  // The system's printer choice is the platform's dialog, not the
  // program's: it confirms the printer (the PDF file) as a user would.
  void SetUp() override {
    OknoWynikowX11::SetUp();
    ui::PrintDialog::SetRunner(nullptr);
  }
  void TearDown() override {
    ui::GetPrinter().FileName.clear();
    ui::qt::InstallQtPrintDialog();
    OknoWynikowX11::TearDown();
  }
};

TEST_F(ListaNosnosciX11, CapacityListIsCopiedSavedAndPrintedAndFollowsTheMoment) {
  ASSERT_NO_FATAL_FAILURE(BelkaIPE300());
  Akcja<TFormStaleSt>("TFormStaleSt", [](TFormStaleSt& d) {
    Wpisz(d.EditMn, "1\r");
    d.ButtonOK.Click();
  });
  ASSERT_NO_FATAL_FAILURE(PokazOkno());
  // The steel layer opens with its menu, closed by Escape.
  menu_.Odpowiedz({""});
  f_->SpeedButtonWymiar.Click();
  ASSERT_TRUE(Stan().Stal.TrybStali) << (wiadomosci.empty() ? "" : wiadomosci.back().tekst);
  f_->SpeedButtonMenu.Click();
  f_->MenuWym.NosnosciSt.Click();
  Akcja<TFormProfil>("TFormProfil", [](TFormProfil& d) {
    d.CheckBoxOdc.SetChecked(true);
    d.ButtonOK.Click();
  });
  std::vector<WyjscieListy> wyjscia;
  ObslugujListyX11(akcje, folder_, wyjscia, menu_);
  f_->MenuWym.ListaSt.Click();
  for (std::int32_t n = 1; n <= 6; ++n) KliknijPret(*f_, n);
  f_->SpeedButtonZakoncz.Click();
  ASSERT_EQ(wyjscia.size(), 1u);
  const WyjscieListy& w = wyjscia[0];
  EXPECT_EQ(w.tytul, "Nośność przekroju");
  ASSERT_EQ(w.linie.size(), 7u);
  ASSERT_NO_FATAL_FAILURE(SprawdzWyjscieListy(w));
  const double MR = 147.674;
  for (std::size_t i = 1; i < 6; ++i) {
    const std::vector<std::string> s = SlowaListyX11(w.linie[i]);
    ASSERT_EQ(s.size(), 3u) << w.linie[i];
    const double x = static_cast<double>(i);
    EXPECT_EQ(s[0], std::to_string(i + 1));
    EXPECT_NEAR(TekstNaLiczbe(Stan().Liczby, s[1]), x, 1e-9) << w.linie[i];
    EXPECT_NEAR(TekstNaLiczbe(Stan().Liczby, s[2]), 10 * x * (6 - x) / MR, 0.006) << w.linie[i];
  }
  // The window answers after the list: its buttons are back.
  EXPECT_TRUE(f_->SpeedButtonWymiar.Enabled());
}

}  // namespace
}  // namespace qd6::wyniki::testy
