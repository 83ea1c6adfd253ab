// The button of the derived analyses in the real results window on an X
// server: the portal frame solved by the real Kalder6; a real click on
// "Nielin/Iter" pops up its two analyses, each opens the dialog of derived
// analyses in its own form, "Anuluj" (a real click) closes it, the task's
// files stay as they were and the main window answers afterwards.
#include <QApplication>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <thread>

#include "results/okno/warianty/dialog_nielin.h"
#include "results/okno/tests/x11/okno_wynikow_x11.h"

namespace qd6::wyniki::testy {
namespace {

namespace fs = std::filesystem;

// Every file of the task folder with its bytes.
std::map<std::string, std::string> PlikiNielinX11(const fs::path& folder) {
  std::map<std::string, std::string> pliki;
  for (const auto& p : fs::directory_iterator(folder)) {
    if (!p.is_regular_file()) continue;
    std::ifstream f(p.path(), std::ios::binary);
    pliki[p.path().filename().string()] = std::string(std::istreambuf_iterator<char>(f), {});
  }
  return pliki;
}

class NielinX11 : public OknoWynikowX11 {
 protected:
  // One item of the button's popup: the dialog that opens is closed by a
  // real click on "Anuluj"; its caption is kept.
  void AnulujZMenu(const QString& pozycja) {
    otwarty_ = zamkniety_ = false;
    podpis_.clear();
    Akcja<TFormNielin>("TFormNielin", [this](TFormNielin& d) {
      d.FormActivate();
      podpis_ = d.Caption();
      const ui::TPoint p = ui::testy::Srodek(d.SpeedButtonAnuluj);
      ui::testy::Sesja s([&](ui::testy::Uzytkownik& u) {
        const unsigned long o = u.Okno(podpis_);
        if (o == 0) return;
        otwarty_ = true;
        u.Aktywuj(o);
        u.IZaczekaj(1, 0, [&] { u.Kliknij(o, p.X, p.Y); });
      });
      EXPECT_TRUE(s.Zakoncz());
      EXPECT_TRUE(s.U().Ok()) << s.U().Bledy();
      zamkniety_ = d.GetModalResult() == ui::mrAbort;
    });
    menu_.Odpowiedz({pozycja});
    ASSERT_NO_FATAL_FAILURE(Kliknij(f_->SpeedButtonNielin));
    ASSERT_TRUE(ui::testy::Czekaj([&] { return zamkniety_; }, 20000)) << "dialog shown: " << otwarty_;
    ui::testy::Czekaj([] { return false; }, 300);
  }
  bool otwarty_ = false, zamkniety_ = false;
  std::string podpis_;
};

TEST_F(NielinX11, NielinIterOffersBothAnalysesAndTheWindowAnswersAfterTheDialog) {
  ASSERT_NO_FATAL_FAILURE(RamaPortalowa({Sila(2, {5, 0, -200}), Sila(3, {5, 0, -200})}));
  ASSERT_NO_FATAL_FAILURE(PokazOkno());
  ASSERT_NO_FATAL_FAILURE(Kliknij(f_->SpeedButtonMenu));
  ASSERT_TRUE(f_->SpeedButtonMenu.Down());
  ASSERT_TRUE(f_->SpeedButtonNielin.Visible());
  ASSERT_EQ(f_->SpeedButtonNielin.Caption(), "Nielin/Iter");
  ASSERT_TRUE(f_->SpeedButtonNielin.Enabled());
  const auto przed = PlikiNielinX11(folder_);

  ASSERT_NO_FATAL_FAILURE(AnulujZMenu("Wymiana podłoża"));
  EXPECT_TRUE(otwarty_);
  // The dialog in its subsoil-exchange form.
  EXPECT_EQ(podpis_, "Osiadanie na podłożu uwarstwionym");
  // The mark that keeps the header unwritten is given back.
  EXPECT_FALSE(Stan().Rysunek.TrybOsiadania);

  ASSERT_NO_FATAL_FAILURE(AnulujZMenu("Obliczenia nieliniowe"));
  EXPECT_TRUE(otwarty_);
  EXPECT_EQ(podpis_, "Obliczenia nieliniowe");

  // Nothing was made or changed, and the window answers: its buttons are
  // back and the deflection menu opens again (closed by Escape).
  EXPECT_EQ(PlikiNielinX11(folder_), przed);
  EXPECT_TRUE(f_->SpeedButtonNielin.Enabled());
  EXPECT_TRUE(f_->SpeedButtonUgiecia.Enabled());
  menu_.Odpowiedz({""});
  ASSERT_NO_FATAL_FAILURE(Kliknij(f_->SpeedButtonUgiecia));
  ASSERT_FALSE(menu_.otwarte.empty());
}

}  // namespace
}  // namespace qd6::wyniki::testy
