// "Dodaj inne" in the real results window on an X server, with the user's
// real clicks and keys: the two-hinged portal frame solved by the real
// Kalder6 and copied as the other task; its deflections added with the
// scale −1 typed into "Inne zadanie" cancel the shown ones at every node,
// and the main window answers afterwards.
#include <QApplication>
#include <cmath>
#include <filesystem>
#include <string>

#include "results/okno/menu_ugiec_okna.h"
#include "results/design/stal/tests/stal_zadanie.h"
#include "results/dialogi/inne_zadanie.h"
#include "results/okno/tests/menu_qt.h"
#include "results/okno/tests/x11/okno_wynikow_x11.h"
#include "ui/qt/canvas_app.h"
#include "ui/qt/okna.h"
#include "ui/qt/tests/x11/miejsce_kontrolki.h"
#include "ui/qt/tests/x11/serwer_x.h"

namespace qd6::wyniki::testy {
namespace {

using namespace ui::testy;
namespace fs = std::filesystem;

class UgieciaInnegoX11 : public OknoWynikowX11 {};

TEST_F(UgieciaInnegoX11, TheOtherTaskTimesMinusOneCancelsTheDeflections) {
  ASSERT_NO_FATAL_FAILURE(RamaPortalowa({Sila(2, {5, 0, -200}), Sila(3, {5, 0, -200})}));
  fs::create_directories(folder_ / "inne");
  for (const auto& p : fs::directory_iterator(folder_))
    if (p.is_regular_file() && p.path().stem() == "Test") fs::copy_file(p.path(), folder_ / "inne" / p.path().filename());
  const std::string inne = (folder_ / "inne" / "Test.OGL").string();
  ui::App().DialogHandler = [inne](ui::CommonDialog& d) {
    static_cast<ui::OpenDialog&>(d).Accept(inne);
    return true;
  };
  ASSERT_NO_FATAL_FAILURE(PokazOkno());
  ASSERT_NO_FATAL_FAILURE(Kliknij(f_->SpeedButtonMenu));
  ASSERT_TRUE(f_->SpeedButtonMenu.Down());

  // The scale typed over "1,0": Enter ends the field, the second Enter is
  // "OK", which closes the dialog with the OK result.
  bool otwarty = false, zamkniety = false;
  Akcja<TFormInne>("TFormInne", [&](TFormInne& d) {
    const ui::TPoint pole = Srodek(d.EditSkala);
    // The first Enter has ended the field once "OK" holds the focus; the
    // second has closed the dialog once its result is OK.
    WarunekProgramu zakonczone([&d] { return FokusKontrolki(d.ButtonOK); });
    WarunekProgramu przyjete([&d] { return d.GetModalResult() == ui::mrOk; });
    Sesja s([&](Uzytkownik& u) {
      const unsigned long o = u.Okno("Inne zadanie");
      if (o == 0) return;
      otwarty = true;
      u.Aktywuj(o);
      u.Kliknij(o, pole.X, pole.Y);
      u.Klawisz("End");
      for (int i = 0; i < 3; ++i) u.Klawisz("BackSpace");
      u.Klawisz("minus");
      u.Klawisz("1");
      u.Klawisz("Return");
      zakonczone.Czekaj();
      u.Klawisz("Return");
      przyjete.Czekaj();
    });
    EXPECT_TRUE(s.Zakoncz());
    // The window goes when the test's handler of the modal form returns.
    zamkniety = d.GetModalResult() == ui::mrOk;
    EXPECT_TRUE(s.U().Ok()) << s.U().Bledy() << " scale " << d.EditSkala.Text() << " focus "
                            << (d.ActiveControl() ? d.ActiveControl()->Name() : std::string("-")) << " messages "
                            << wiadomosci.size() << (wiadomosci.empty() ? "" : " " + wiadomosci.back().tekst);
  });
  menu_.Odpowiedz({"Dodaj inne"});
  ASSERT_NO_FATAL_FAILURE(Kliknij(f_->SpeedButtonUgiecia));
  ASSERT_TRUE(Czekaj([&] { return zamkniety; }, 20000)) << "dialog shown: " << otwarty;
  // The program reads the other task once the dialog has closed.
  Czekaj([&] { return !Stan().UgieciaInnegoZadania.empty(); }, 5000);
  const Wyniki& w = Stan();
  ASSERT_FALSE(w.UgieciaInnegoZadania.empty());
  EXPECT_DOUBLE_EQ(w.DaneInnegoZadania.Skala, -1);
  // P − P: nothing moves.
  const std::size_t N = static_cast<std::size_t>(w.LiczbaWezlow());
  ASSERT_GE(w.PrzemieszczeniaPunktow.size(), N);
  for (std::size_t i = 0; i < N; ++i)
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(w.PrzemieszczeniaPunktow[i][static_cast<std::size_t>(k)], 0, 1e-6) << i + 1;

  // The main window answers: its deflection menu opens again (closed by
  // Escape) and offers the removal.
  menu_.Odpowiedz({""});
  ASSERT_NO_FATAL_FAILURE(Kliknij(f_->SpeedButtonUgiecia));
  ASSERT_NE(f_->MenuUgiec->PopupMenuUgiecia.Find("DodajInne"), nullptr);
  EXPECT_EQ(f_->MenuUgiec->PopupMenuUgiecia.Find("DodajInne")->Caption(), "Usuń inne");
  EXPECT_TRUE(f_->SpeedButtonUgiecia.Enabled());
}

}  // namespace
}  // namespace qd6::wyniki::testy
