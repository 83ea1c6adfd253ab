// The results program's hints in the real window. "?" of "Zalożenia do
// wymiarowania stali", clicked over the solved steel column, shows the
// hint of its keyword from the program folder's VARNEL6.HLP; closed by a
// real click on its "Zamknij", the user's very next click, on OK, closes
// the dialog.
#include <string>

#include "results/design/stal/stal_forma_zalozenia.h"
#include "results/okno/tests/x11/okno_wynikow_x11.h"
#include "ui/qt/tests/x11/miejsce_kontrolki.h"

namespace qd6::wyniki::testy {
namespace {

class PoradyOknaX11 : public OknoWynikowX11 {
 protected:
  // A dialog the user's actions failed to close ends the test instead of
  // waiting for ever.
  void SetUp() override {
    OknoWynikowX11::SetUp();
    straznik_.setSingleShot(true);
    straznik_.setInterval(60000);
    QObject::connect(&straznik_, &QTimer::timeout, [] {
      for (ui::Form* f : ui::App().ModalForms()) {
        ADD_FAILURE() << "the modal form " << f->ClassName() << " was still open";
        f->SetModalResult(ui::mrCancel);
      }
    });
    straznik_.start();
  }
  QTimer straznik_;
};

TEST_F(PoradyOknaX11, PoradaPytajnikaIPierwszyKlikPoJejZamknieciu) {
  ASSERT_NO_FATAL_FAILURE(Slup({Staly}));
  ASSERT_TRUE(WybierzMaterialStali(Stan(), 1));
  ASSERT_NO_FATAL_FAILURE(PokazOkno());
  // The hint file as the program folder ships it.
  Stan().Sufler.FolderProgramu = QD6_BIN_DIR;
  ui::TPoint pytajnik, ok, zamknij;
  {
    TFormStaleSt wzor(Stan());
    pytajnik = ui::testy::Srodek(wzor.SpeedButtonHelp), ok = ui::testy::Srodek(wzor.ButtonOK);
    // The hint window's layout follows its lines (those of the file).
    TFormHelp porada(Stan().Sufler);
    porada.Wypelnij({"Założenia wymiarowania stali: gatunek stali, rezerwa plastyczna,",
                     "współczynniki gamma M, wariant obciążenia z mnożnikiem albo",
                     "obwiednia do SGN oraz warianty do sprawdzenia ugięć (SGU)."});
    zamknij = ui::testy::Srodek(porada.ButtonOk);
  }
  // The dialogs and the hint come in real windows.
  ui::App().ModalHandler = nullptr;
  std::vector<std::string> okna;
  QTimer zapis;
  QObject::connect(&zapis, &QTimer::timeout, [&] {
    for (ui::Form* f : ui::App().ModalForms())
      if (okna.empty() || okna.back() != f->Caption()) okna.push_back(f->Caption());
  });
  zapis.start(20);
  const ui::TPoint wymiar = ui::testy::Srodek(f_->SpeedButtonWymiar);
  bool zamkniety = false;
  // The steel menu that follows the dialog is closed once it is on the
  // screen.
  ui::testy::MenuNaEkranie menu;
  ui::testy::Sesja s([&](ui::testy::Uzytkownik& u) {
    u.Aktywuj(okno_);
    u.Kliknij(okno_, wymiar.X, wymiar.Y);
    const unsigned long d = u.Okno("Zalo.*enia do wymiarowania stali");
    if (d == 0) return;
    u.Aktywuj(d);
    u.Kliknij(d, pytajnik.X, pytajnik.Y);
    const unsigned long p = u.Okno("Porada: .*");
    if (p == 0) return;
    u.Aktywuj(p);
    u.Kliknij(p, zamknij.X, zamknij.Y);
    if (!u.Zamkniete("Porada: .*")) return;
    // One click on OK, the mouse coming from the hint's place.
    u.Przesun(d, ok.X + 20, ok.Y + 20);
    u.Kliknij(d, ok.X, ok.Y);
    zamkniety = u.Zamkniete("Zalo.*enia do wymiarowania stali", 3000);
    if (!zamkniety) u.Kliknij(d, ok.X, ok.Y);
    menu.Czekaj(1, 5000);
    u.Klawisz("Escape");
  });
  ASSERT_TRUE(s.Zakoncz(60000));
  ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();
  zapis.stop();
  ASSERT_GE(okna.size(), 2u) << ::testing::PrintToString(okna);
  EXPECT_EQ(okna[1], "Porada: Stal/Założenia");
  EXPECT_TRUE(zamkniety) << "the first click on OK after the hint was lost";
  EXPECT_TRUE(ui::testy::Czekaj([&] { return ui::App().ModalForms().empty(); }, 5000));
}

}  // namespace
}  // namespace qd6::wyniki::testy
