// "[H]Pokazuj suflera" and "Porady i opisy" of the results window, on the
// solved portal frame, with a small prompter file of two tips and three
// options.
#include <fstream>
#include <string>
#include <vector>

#include "komunikaty/komunikat_sufler.h"
#include "komunikaty/okno_suflera.h"
#include "common/rejestr.h"
#include "platform/kodowanie.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/tests/okno_testowe.h"
#include "testy_wsparcie/strony_pdf.h"
#include "ui/printer.h"

namespace qd6::wyniki::test {
namespace {

class SuflerOkna : public TestOkna {
 protected:
  // `dalsze`: further option entries after the file's own.
  std::unique_ptr<TFormWyniki> OtworzZSuflerem(const std::string& dalsze = "") {
    Rozwiazana();
    // The prompter file in the program folder the family's settings name,
    // present when the window starts.
    std::string klucz = OtworzOknoWynikow<TFormWyniki>(folder_)->KluczRodziny;
    EXPECT_TRUE(ZapiszTekstRejestru(klucz, "Miejsce", folder_.string()));
    std::ofstream(folder_ / Stan().Sufler.NazwaPliku, std::ios::binary) << platform::Utf8NaCp1250(
        "$Pierwsze kroki\r\nOpis\r\n$Wydruk\r\nDrukarka\r\n$$\r\n#Pokaż/Suflera\r\nSufler\r\n"
        "#Pokaż/Brzegi\r\nBrzegi\r\n##\r\n#Ugięcia/Lista\r\nLista ugięć\r\n#Siły wewnętrzne/Lista\r\nSiły\r\n" +
        dalsze);
    auto f = OtworzOknoWynikow<TFormWyniki>(folder_);
    EXPECT_TRUE(f->PoradyiOpisy.Visible());
    if (!f->PokazSuflera.Checked()) f->PokazSuflera.Click();
    return f;
  }
  // The captions of the texts shown while the prompter window is open (each
  // closed at once), and what `dzialanie` does in that window.
  std::vector<std::string> OtworzPorady(TFormWyniki& f, const std::function<void(TFormSufler&)>& dzialanie) {
    std::vector<std::string> pokazane;
    obslugaOkna = [&](ui::Form& form) {
      if (auto* h = dynamic_cast<TFormHelp*>(&form)) {
        pokazane.push_back(h->Caption());
        h->ButtonOk.Click();
      } else if (auto* s = dynamic_cast<TFormSufler*>(&form)) {
        s->FormActivate();
        if (dzialanie) dzialanie(*s);
        s->ButtonZamknij.Click();
      }
    };
    f.PoradyiOpisy.Click();
    obslugaOkna = nullptr;
    return pokazane;
  }
};

// The window lists the tips up to "$$" and the options after it ("##" is
// none); a search walks on from the chosen option, and "Pokaż" shows the
// found option on demand and the chosen tip.
TEST_F(SuflerOkna, PoradyIOpisyListsTheFileAndShowsTheFoundOptionAndTip) {
  auto f = OtworzZSuflerem();
  std::vector<std::string> opcje, porady, wybrane;
  auto pokazane = OtworzPorady(*f, [&](TFormSufler& d) {
    for (int i = 0; i < d.ListBoxOpcje.Items().Count(); ++i) opcje.push_back(d.ListBoxOpcje.Items()[i]);
    for (int i = 0; i < d.ListBoxPorady.Items().Count(); ++i) porady.push_back(d.ListBoxPorady.Items()[i]);
    d.EditSzukaj.SetText("lista");
    d.SpeedButtonSzukaj.Click();
    wybrane.push_back(d.ListBoxOpcje.Items()[d.ListBoxOpcje.ItemIndex()]);
    d.SpeedButtonSzukaj.Click();
    wybrane.push_back(d.ListBoxOpcje.Items()[d.ListBoxOpcje.ItemIndex()]);
    d.SpeedButtonPokazOpcje.Click();
    // Found nowhere: the last option.
    d.ListBoxOpcje.SetItemIndex(0);
    d.EditSzukaj.SetText("żadna");
    d.SpeedButtonSzukaj.Click();
    wybrane.push_back(d.ListBoxOpcje.Items()[d.ListBoxOpcje.ItemIndex()]);
    d.ListBoxPorady.SetItemIndex(1);
    d.SpeedButtonPokazPorade.Click();
  });
  EXPECT_EQ(opcje, (std::vector<std::string>{"Pokaż/Suflera", "Pokaż/Brzegi", "Ugięcia/Lista", "Siły wewnętrzne/Lista"}));
  EXPECT_EQ(porady, (std::vector<std::string>{"Pierwsze kroki", "Wydruk"}));
  EXPECT_EQ(wybrane, (std::vector<std::string>{"Ugięcia/Lista", "Siły wewnętrzne/Lista", "Siły wewnętrzne/Lista"}));
  EXPECT_EQ(pokazane, (std::vector<std::string>{"Sufler: Pokaż/Suflera", "Porada: Siły wewnętrzne/Lista", "Porada: Wydruk"}));
}

// "Dynamika" and "Statyka" of the result sets show their entries, "Wyniki
// dynamiki" and "Wyniki statyki", each once.
TEST_F(SuflerOkna, ResultSetItemsShowTheirEntries) {
  auto f = OtworzZSuflerem("#Wyniki dynamiki\r\nPostacie drgań\r\n#Wyniki statyki\r\nWarianty\r\n");
  std::vector<std::string> pokazane;
  obslugaOkna = [&](ui::Form& form) {
    if (auto* h = dynamic_cast<TFormHelp*>(&form)) {
      pokazane.push_back(h->Caption());
      h->ButtonOk.Click();
    }
  };
  f->Dynamika.Click();
  f->Statyka.Click();
  f->Dynamika.Click();
  obslugaOkna = nullptr;
  EXPECT_EQ(pokazane, (std::vector<std::string>{"Sufler: Wyniki dynamiki", "Sufler: Wyniki statyki"}));
}

// The result buttons rest while the prompter window is open and answer
// again once it is closed.
TEST_F(SuflerOkna, ResultButtonsRestWhileThePrompterWindowIsOpen) {
  auto f = OtworzZSuflerem();
  ASSERT_TRUE(f->SpeedButtonWariant.Enabled());
  bool wariant = true, reakcje = true;
  OtworzPorady(*f, [&](TFormSufler&) {
    wariant = f->SpeedButtonWariant.Enabled();
    reakcje = f->SpeedButtonReakcje.Enabled();
  });
  EXPECT_FALSE(wariant);
  EXPECT_FALSE(reakcje);
  EXPECT_TRUE(f->SpeedButtonWariant.Enabled());
  EXPECT_TRUE(f->SpeedButtonReakcje.Enabled());
}

// An entry shown automatically is not shown again until "[H]Pokazuj
// suflera" is switched off and on, which offers every entry again; the "?"
// button follows the item.
TEST_F(SuflerOkna, SwitchingThePrompterOffAndOnOffersEveryEntryAgain) {
  auto f = OtworzZSuflerem();
  EXPECT_EQ(OtworzPorady(*f, nullptr), (std::vector<std::string>{"Sufler: Pokaż/Suflera"}));
  EXPECT_TRUE(OtworzPorady(*f, nullptr).empty());
  f->PokazSuflera.Click();
  EXPECT_FALSE(f->SpeedButtonHelp.Down());
  EXPECT_TRUE(OtworzPorady(*f, nullptr).empty());
  f->PokazSuflera.Click();
  EXPECT_TRUE(f->SpeedButtonHelp.Down());
  EXPECT_EQ(OtworzPorady(*f, nullptr), (std::vector<std::string>{"Sufler: Pokaż/Suflera"}));
}

// "Drukuj" of a description window: "Nie" to "Czy wydrukować opis tej
// opcji" prints nothing and leaves the button enabled; "Tak" prints one
// page with the window's caption and the description's lines, disables
// the button, and the task keeps its own lines a page.
TEST_F(SuflerOkna, DrukujPrintsTheShownDescription) {
  auto f = OtworzZSuflerem();
  ASSERT_TRUE(ZapiszFlageRejestru(std::string(KluczBazowy) + "\\PRINTER", "HP4L", false));
  ui::Printer& p = ui::GetPrinter();
  const fs::path pdf = folder_ / "porada.pdf";
  p.FileName = pdf.string();
  p.SetResolution(100);
  Stan().NaglowekZadania.LiniiNaStronie = 40;
  bool przed = false, po = false;
  obslugaOkna = [&](ui::Form& form) {
    auto* h = dynamic_cast<TFormHelp*>(&form);
    if (!h) return;
    przed = h->SpeedButtonDruk.Enabled();
    h->SpeedButtonDruk.Click();
    po = h->SpeedButtonDruk.Enabled();
    h->ButtonOk.Click();
  };
  odpowiedzi = {false};  // "Nie"
  PokazOpisHasla(Stan().Sufler, 2, "Ugięcia/Lista");
  EXPECT_TRUE(przed);
  EXPECT_TRUE(po);
  EXPECT_TRUE(BylaWiadomosc("Czy wydrukować opis tej opcji"));
  EXPECT_FALSE(fs::exists(pdf));

  odpowiedzi = {true};  // "Tak"
  PokazOpisHasla(Stan().Sufler, 2, "Ugięcia/Lista");
  obslugaOkna = nullptr;
  EXPECT_FALSE(po);
  EXPECT_FALSE(p.Printing());
  p.FileName.clear();
  ASSERT_TRUE(fs::exists(pdf));
  EXPECT_EQ(testy::StronyPdf(pdf), 1);
  const std::string tekst = testy::TekstPdf(pdf);
  if (!tekst.empty()) {
    EXPECT_NE(tekst.find("Porada: Ugięcia/Lista"), std::string::npos) << tekst;
    EXPECT_NE(tekst.find("Lista ugięć"), std::string::npos) << tekst;
  }
  EXPECT_EQ(Stan().NaglowekZadania.LiniiNaStronie, 40);
}

}  // namespace
}  // namespace qd6::wyniki::test
