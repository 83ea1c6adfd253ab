// The displacement list and the results picture of the example portal frame
// printed into a PDF file, read back with poppler's tools as a user's
// viewer reads it: the list's Polish headings and its numbers are text (the
// corner's settlement and turn as worked by hand), every font is embedded,
// and no page is a picture.
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "komunikaty/okno_podpisu.h"
#include "common/rejestr.h"
#include "komunikaty/okno_strony_wydruku.h"
#include "results/okno/menu_ugiec_okna.h"
#include "results/listy/okno_listy.h"
#include "results/listy/opis_wydruku.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/tests/listy_testowe.h"
#include "testy_wsparcie/strony_pdf.h"
#include "ui/printer.h"

namespace qd6::wyniki::test {
namespace {

// The words of the text's line that begins with `poczatek` (after blanks);
// none when no line does.
std::vector<std::string> WierszPdf(const std::string& tekst, const std::string& poczatek) {
  std::istringstream in(tekst);
  for (std::string linia; std::getline(in, linia);) {
    const std::vector<std::string> slowa = Slowa(linia);
    if (!slowa.empty() && slowa[0] == poczatek) return slowa;
  }
  return {};
}

// The picture first, on a page of two places (a page of its own with HP4L
// once the list comes), then the list on the next page.
TEST_F(Listy, PrintedListAndPictureOfTheFrameAreTextAndLinesInThePdf) {
  EXPECT_TRUE(ZapiszFlageRejestru(std::string(KluczBazowy) + "\\PRINTER", "HP4L", true));
  auto f = Otworz();
  ui::Printer& p = ui::GetPrinter();
  p.FileName = (folder_ / "wydruk.pdf").string();
  Warstwa(*f, f->SpeedButtonUgiecia);
  StanStronyRysunkow& strona = Stan().Rysunek.Strona;
  strona.PokazStroneRysunkow = false;
  strona.MiejscaNaStronie = 2;
  // An A5 picture, 178 x 126 mm.
  Stan().NaglowekZadania.SzerokoscRysunku = 178;
  Stan().NaglowekZadania.WysokoscRysunku = 126;
  DrukujNaDrukarce();
  f->SpeedButtonRys.Click();
  ASSERT_TRUE(p.Printing());
  f->MenuUgiec->ListaUgNew.Click();
  WybierzWszystko(*f);
  odpowiedzi = {false, false, false};
  f->ButtonZamknij.Click();
  ASSERT_FALSE(p.Printing());
  const fs::path pdf = folder_ / "wydruk.pdf";
  ASSERT_TRUE(fs::exists(pdf));
  for (const auto& m : wiadomosci) ADD_FAILURE() << m.Naglowek << ": " << m.Tekst;

  const std::string tekst = ::qd6::testy::TekstPdf(pdf);
  for (const char* s : {"Lista przemieszczeń (char.); wariant: 1 (Ciężar własny-charakterystyczne)", "X[mm]", "Z[mm]",
                        "Yy[°]", "Opis: Rama portalowa", "Zadanie: Rama; Typ: Rama płaska",
                        // the picture's own texts
                        "Ciężar własny", "Skala 1:"})
    EXPECT_NE(tekst.find(s), std::string::npos) << s << "\n" << tekst;
  // Node 2, a corner: it sinks by the column's shortening, 0.01125 mm, and
  // turns by 0.011459 (the hand-worked values of the frame).
  const std::vector<std::string> wezel = WierszPdf(tekst, "2");
  ASSERT_EQ(wezel.size(), 4u) << tekst;
  EXPECT_LT(std::fabs(Liczba(wezel[1])), 0.01);
  EXPECT_NEAR(Liczba(wezel[2]), -0.01125, 0.0002);
  EXPECT_NEAR(std::fabs(Liczba(wezel[3])), 0.011459, 0.00015);

  const auto czcionki = ::qd6::testy::CzcionkiPdf(pdf);
  ASSERT_FALSE(czcionki.empty());
  for (const auto& c : czcionki) EXPECT_TRUE(c.osadzona) << c.nazwa;
  // At 300 dpi a page is 2480 x 3508 pixels: nothing of that size is a
  // picture in the file.
  for (const auto& o : ::qd6::testy::ObrazyPdf(pdf))
    EXPECT_TRUE(o.szerokosc < 1240 && o.wysokosc < 1754) << "a picture of " << o.szerokosc << " x " << o.wysokosc
                                                         << " on page " << o.strona;
  EXPECT_EQ(::qd6::testy::StronyPdf(pdf), 2);
}

}  // namespace
}  // namespace qd6::wyniki::test
