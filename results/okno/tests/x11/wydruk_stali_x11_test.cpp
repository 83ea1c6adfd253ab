// The steel member's report printed from its list in real windows on an X
// server, by the user's real clicks and keys, with the platform's own print
// dialog: the portal frame's column designed (picked from its foot to its
// head), "Lista" of the result dialog, "Drukuj" of the report's list, "OK"
// of the print description and "Wydrukuj" of the print dialog (Enter). A
// PDF printed before (wydruk.pdf of the task folder) is not what the dialog
// offers, so the dialog prints at once and does not come back with a
// question; the report goes to wydruk_2.pdf, titled by its list, and the
// file printed before stays as it was.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "results/design/stal/stal_forma_wymiar.h"
#include "results/design/stal/stal_forma_wynik.h"
#include "results/design/stal/stal_forma_zalozenia.h"
#include "results/design/stal/tests/stal_zadanie.h"
#include "results/listy/opis_wydruku.h"
#include "results/okno/okno_zestawienia.h"
#include "results/okno/tests/menu_qt.h"
#include "results/okno/tests/x11/klik_okna.h"
#include "results/okno/tests/x11/okno_wynikow_x11.h"
#include "results/widok.h"
#include "testy_wsparcie/strony_pdf.h"
#include "ui/printer.h"
#include "ui/qt/printer.h"

namespace qd6::wyniki::testy {
namespace {

using namespace ui::testy;
namespace fs = std::filesystem;

class WydrukStaliX11 : public OknoWynikowX11 {
 protected:
  void TearDown() override {
    ui::GetPrinter().Folder.clear();
    ui::qt::InstallQtPrintDialog();
    OknoWynikowX11::TearDown();
  }
  static std::string Tresc(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
};

TEST_F(WydrukStaliX11, RaportElementuDrukujeJedenDialogDrukowania) {
  // The two-hinged portal of HEB 200 columns and an IPE 300 beam, 200 kN
  // down and 5 kN sideways on each head, solved and shown.
  ASSERT_NO_FATAL_FAILURE(RamaPortalowa({Sila(2, {5, 0, -200}), Sila(3, {5, 0, -200})}));
  ASSERT_NO_FATAL_FAILURE(PokazOkno());
  ::unsetenv("QD6_PRINTER_PDF");
  ui::qt::InstallQtPrintDialog();
  ui::GetPrinter().Folder = folder_.string();
  const std::string poprzedni = "%PDF-1.4 wydruk poprzedni\n";
  std::ofstream(folder_ / "wydruk.pdf") << poprzedni;

  Akcja<TFormStaleSt>("TFormStaleSt", [](TFormStaleSt& d) {
    DrogaStali::Wpisz(d.EditMn, "1\r");
    d.ButtonOK.Click();
  });
  Akcja<TFormWymiarSt>("TFormWymiarSt", [](TFormWymiarSt& d) { d.ButtonOK.Click(); });
  std::unique_ptr<Sesja> dialog;
  bool wynik = false, lista = false;
  std::string tytulListy;
  Akcja<TFormNumerStr>("TFormNumerStr", [&](TFormNumerStr& d) {
    ASSERT_TRUE(Czekaj([&] { return OknoX(d) != 0; }));
    dialog = PrzyjmijDialogPlatformy("Drukowanie");
    KliknijWOknie(d, d.ButtonOK);
  });
  Akcja<TFormListaSt>("TFormListaSt", [&](TFormListaSt& l) {
    ASSERT_TRUE(Czekaj([&] { return OknoX(l) != 0; }));
    // The list opens over the result dialog: "Drukuj" is clicked once the
    // window manager has made the list the active window, as a click sent
    // before is lost.
    ASSERT_TRUE(Czekaj([&] { return OknoAktywne(l); }));
    tytulListy = l.Caption();
    KliknijWOknie(l, l.SpeedButtonDruk);
    lista = true;
    KliknijWOknie(l, l.ButtonOK, {2, 0});
  });
  Akcja<TFormWynikSt>("TFormWynikSt", [&](TFormWynikSt& r) {
    ASSERT_TRUE(Czekaj([&] { return OknoX(r) != 0; }));
    KliknijWOknie(r, r.SpeedButtonLista);
    wynik = true;
    KliknijWOknie(r, r.ButtonOK, {2, 0});
  });
  // "Wymiar", "Wymiarowanie elem.", the column from its foot to its head.
  menu_.Odpowiedz({"Wymiarowanie elem."});
  ASSERT_NO_FATAL_FAILURE(Kliknij(f_->SpeedButtonWymiar));
  ASSERT_TRUE(Czekaj([&] { return f_->MenuWym.Wybor == WyborWymiarowania::ElementStali; }, 5000))
      << (wiadomosci.empty() ? "" : wiadomosci.back().tekst);
  const std::vector<ui::TPoint> punkty = PunktyWezlowNaRysunku(Stan());
  ASSERT_NO_FATAL_FAILURE(KliknijRysunek(punkty[0]));
  ASSERT_NO_FATAL_FAILURE(KliknijRysunek(punkty[1]));
  ASSERT_TRUE(Czekaj([&] { return wynik; }, 30000)) << "no member was designed";
  ASSERT_TRUE(lista) << "the report's list did not open";
  ASSERT_TRUE(dialog) << "the print description did not open";
  ASSERT_TRUE(dialog->Zakoncz(30000));
  EXPECT_TRUE(dialog->U().Ok()) << dialog->U().Bledy();
  EXPECT_TRUE(Tresc(folder_ / "wydruk.pdf") == poprzedni) << "the print made before was replaced";
  const fs::path pdf = folder_ / "wydruk_2.pdf";
  ASSERT_TRUE(fs::exists(pdf)) << "the report was not printed";
  EXPECT_EQ(qd6::testy::StronyPdf(pdf), 1);
  EXPECT_EQ(tytulListy, "Wymiarowanie stalowego elementu");
  EXPECT_NE(qd6::testy::NarzedziePdf("pdfinfo", pdf, "").find("Wymiarowanie stalowego elementu"), std::string::npos);
  // The member the report is of: the column, 4 m between nodes 1 and 2.
  EXPECT_NE(qd6::testy::TekstPdf(pdf).find("Od węzła: 1 do węzła: 2"), std::string::npos) << qd6::testy::TekstPdf(pdf);
}

}  // namespace
}  // namespace qd6::wyniki::testy
