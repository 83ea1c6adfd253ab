// Printing from the results window in real windows on an X server, by the
// user's real clicks and keys, with the platform's own print and file
// dialogs: a PDF printed before (wydruk.pdf of the task folder) is never
// what a new print offers, so that the print dialog's "Wydrukuj" prints at
// once, without a question that brings the dialog back; "[R]ysuj" with
// "Zapis do pliku" asks the file's name as a save does, and the file
// printed before stays as it was. The task is the two-span beam of the
// calculator's tests, solved by the real Kalder6.
#include <QColor>
#include <QImage>

#include <cstdlib>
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
#include "results/okno/warianty/warianty_okna.h"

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
    dialog = PrzyjmijDialogPlatformy("Drukowanie");
    KliknijWOknie(d, d.ButtonOK);
  };
  akcje["TFormListy"] = [&](ui::Form& forma) {
    auto& l = static_cast<TFormListy&>(forma);
    ASSERT_TRUE(Czekaj([&] { return OknoX(l) != 0; }));
    KliknijWOknie(l, l.SpeedButtonDruk);
    lista = true;
    KliknijWOknie(l, l.ButtonOK, {2, 0});
  };
  f->Warianty->ListaSumSil.Click();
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
  std::string podpis;
  akcje["TFormPodpis"] = [&](ui::Form& forma) {
    auto& d = static_cast<TFormPodpis&>(forma);
    ASSERT_TRUE(Czekaj([&] { return OknoX(d) != 0; }));
    KliknijWOknie(d, d.RadioButtonDruk);
    if (!d.CheckBoxKolor.Checked()) KliknijWOknie(d, d.CheckBoxKolor);
    ASSERT_TRUE(d.CheckBoxKolor.Checked());
    podpis = d.EditOpis.Text();
    KliknijWOknie(d, d.ButtonOk);
  };
  akcje["TFormDrukuj"] = [&](ui::Form& forma) {
    auto& d = static_cast<TFormDrukuj&>(forma);
    ASSERT_TRUE(Czekaj([&] { return OknoX(d) != 0; }));
    if (!d.CheckBoxPlik.Checked()) KliknijWOknie(d, d.CheckBoxPlik);
    ASSERT_TRUE(d.CheckBoxPlik.Checked());
    dialog = PrzyjmijDialogPlatformy("Zapis wydruku do pliku");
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
  // Titled by this picture's caption, not by a print before.
  const std::string info = qd6::testy::NarzedziePdf("pdfinfo", folder_ / "wydruk_2.pdf");
  const std::string tytul = podpis.empty() ? std::string("Rysunek") : podpis;
  const std::size_t t = info.find("Title:");
  ASSERT_NE(t, std::string::npos) << info;
  const std::size_t od = info.find_first_not_of(' ', t + 6);
  EXPECT_EQ(info.substr(od, info.find('\n', od) - od), tytul) << info;
  // "Kolor" ticked: the model's lines keep their blue on the paper.
  const fs::path png = folder_ / "strona";
  ASSERT_EQ(std::system(("pdftoppm -r 50 -png -singlefile '" + (folder_ / "wydruk_2.pdf").string() + "' '" +
                         png.string() + "'")
                            .c_str()),
            0);
  const QImage kartka(QString::fromStdString(png.string() + ".png"));
  ASSERT_FALSE(kartka.isNull());
  int niebieskie = 0;
  for (int y = 0; y < kartka.height(); ++y)
    for (int x = 0; x < kartka.width(); ++x) {
      const QColor c(kartka.pixel(x, y));
      niebieskie += c.blue() > c.red() + 60 && c.blue() > c.green() + 60;
    }
  EXPECT_GT(niebieskie, 100) << "the picture printed grey";
}

}  // namespace
}  // namespace qd6::wyniki::testy
