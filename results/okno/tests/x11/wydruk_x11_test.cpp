// Printing from the results window in real windows on an X server, by the
// user's real clicks and keys, with the platform's own print and file
// dialogs: a PDF printed before (wydruk.pdf of the task folder) is never
// what a new print offers, so that the print dialog's "Wydrukuj" prints at
// once, without a question that brings the dialog back; "[R]ysuj" with
// "Zapis do pliku" asks the file's name as a save does, and the file
// printed before stays as it was. The task is the two-span beam of the
// calculator's tests, solved by the real Kalder6.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "komunikaty/okno_podpisu.h"
#include "komunikaty/okno_strony.h"
#include "results/listy/okno_listy.h"
#include "results/listy/opis_wydruku.h"
#include "results/okno/tests/x11/kalkulator_x11.h"
#include "results/okno/tests/x11/klik_okna.h"
#include "testy_wsparcie/strony_pdf.h"

namespace qd6::wyniki::testy {
namespace {

using namespace ui::testy;
namespace fs = std::filesystem;

class WydrukX11 : public ZadanieKalkulatoraX11 {
 protected:
  // The results window with the platform's print dialog; wydruk.pdf of the
  // task folder holds a print made before.
  void Przygotuj() {
    ASSERT_NO_FATAL_FAILURE(BelkaDwuprzeslowa());
    ::unsetenv("QD6_PRINTER_PDF");
    ASSERT_NO_FATAL_FAILURE(Okno());
    ui::qt::InstallQtPrintDialog();
    ui::GetPrinter().Folder = folder_.string();
    std::ofstream(folder_ / "wydruk.pdf") << poprzedni_;
  }
  std::string Tresc(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  // The user, on a thread of their own, waits for the platform dialog
  // whose title begins with `tytul`, takes what it offers with Enter and
  // sees it close; when it does not (a question came up over it instead),
  // Escape twice leaves both.
  std::unique_ptr<Sesja> PrzyjmijDialog(const std::string& tytul) {
    return std::make_unique<Sesja>([tytul](Uzytkownik& u) {
      const unsigned long d = u.Okno(tytul + ".*", 20000);
      if (d == 0) return;
      u.Aktywuj(d);
      u.Klawisz("Return");
      if (u.Zamkniete(tytul + ".*", 5000)) return;
      // The failure is noted; the user, going on, leaves every such
      // window (a question over the dialog, the dialog) with Escape.
      for (int i = 0; i < 6; ++i) {
        Uzytkownik patrzy, reka;
        if (patrzy.Zamkniete(tytul + ".*", 1000)) break;
        reka.Klawisz("Escape");
      }
    });
  }
  const std::string poprzedni_ = "%PDF-1.4 wydruk poprzedni\n";
};

// "Sumy sił" printed: "Drukuj", "OK" of the print description, "Wydrukuj"
// of the print dialog (Enter), each a real action; the list goes to
// wydruk_2.pdf, titled by the list, and nothing asks again.
TEST_F(WydrukX11, WydrukListyNieProponujePlikuPoprzedniego) {
  ASSERT_NO_FATAL_FAILURE(Przygotuj());
  std::unique_ptr<Sesja> dialog;
  bool lista = false;
  akcje["TFormNumerStr"] = [&](ui::Form& forma) {
    auto& d = static_cast<TFormNumerStr&>(forma);
    ASSERT_TRUE(Czekaj([&] { return OknoX(d) != 0; }));
    dialog = PrzyjmijDialog("Drukowanie");
    KliknijWOknie(d, d.ButtonOK);
  };
  akcje["TFormListy"] = [&](ui::Form& forma) {
    auto& l = static_cast<TFormListy&>(forma);
    ASSERT_TRUE(Czekaj([&] { return OknoX(l) != 0; }));
    KliknijWOknie(l, l.SpeedButtonDruk);
    lista = true;
    KliknijWOknie(l, l.ButtonOK, {2, 0});
  };
  f->ListaSumSil.Click();
  ASSERT_TRUE(lista);
  ASSERT_TRUE(dialog);
  ASSERT_TRUE(dialog->Zakoncz(30000));
  EXPECT_TRUE(dialog->U().Ok()) << dialog->U().Bledy();
  EXPECT_TRUE(Tresc(folder_ / "wydruk.pdf") == poprzedni_) << "the print made before was replaced";
  ASSERT_TRUE(fs::exists(folder_ / "wydruk_2.pdf")) << "the list was not printed";
  EXPECT_EQ(qd6::testy::StronyPdf(folder_ / "wydruk_2.pdf"), 1);
}

// "[R]ysuj": "Drukarka" and "OK" of the caption dialog, "Zapis do pliku"
// and "OK" of the page set-up, each a real click; the file dialog asks
// the PDF's name, offering wydruk_2.pdf of the task folder, taken with
// Enter; the picture is in it at once (the page waits for its second
// picture), and wydruk.pdf stays as it was.
TEST_F(WydrukX11, RysunekDoPlikuPytaONazwePliku) {
  ASSERT_NO_FATAL_FAILURE(Przygotuj());
  std::unique_ptr<Sesja> dialog;
  bool strona = false;
  akcje["TFormPodpis"] = [](ui::Form& forma) {
    auto& d = static_cast<TFormPodpis&>(forma);
    ASSERT_TRUE(Czekaj([&] { return OknoX(d) != 0; }));
    KliknijWOknie(d, d.RadioButtonDruk);
    KliknijWOknie(d, d.ButtonOk);
  };
  akcje["TFormDrukuj"] = [&](ui::Form& forma) {
    auto& d = static_cast<TFormDrukuj&>(forma);
    ASSERT_TRUE(Czekaj([&] { return OknoX(d) != 0; }));
    if (!d.CheckBoxPlik.Checked()) KliknijWOknie(d, d.CheckBoxPlik);
    ASSERT_TRUE(d.CheckBoxPlik.Checked());
    dialog = PrzyjmijDialog("Zapis wydruku do pliku");
    strona = true;
    KliknijWOknie(d, d.ButtonOK);
  };
  f->SpeedButtonRys.Click();
  ASSERT_TRUE(strona);
  ASSERT_TRUE(dialog);
  ASSERT_TRUE(dialog->Zakoncz(30000));
  EXPECT_TRUE(dialog->U().Ok()) << dialog->U().Bledy();
  EXPECT_TRUE(Tresc(folder_ / "wydruk.pdf") == poprzedni_) << "the print made before was replaced";
  ASSERT_TRUE(fs::exists(folder_ / "wydruk_2.pdf")) << "the picture was not printed where the user chose";
  EXPECT_EQ(qd6::testy::StronyPdf(folder_ / "wydruk_2.pdf"), 1);
}

}  // namespace
}  // namespace qd6::wyniki::testy
