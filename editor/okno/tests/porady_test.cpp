// The editor's hints and prompter: the "?" button, "Pokazuj suflera" and
// key H switching the prompter, the prompter showing each keyword once as a
// command advances, the "?" of a dialog, "Nie pokazuj", and the hints
// missing with their file. The hint file is the one the program folder
// ships; the expected lines are those written in it.
#include <fstream>
#include <string>
#include <vector>

#include "komunikaty/komunikat_sufler.h"
#include "komunikaty/okno_strony_wydruku.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/okno/nowy/zmiana_jednostek.h"
#include "editor/okno/okno_formatu.h"
#include "editor/okno/tests/okno_testowe.h"
#include "editor/porady.h"
#include "platform/kodowanie.h"
#include "testy_wsparcie/strony_pdf.h"
#include "ui/printer.h"

namespace qd6::edytor::test {
namespace {

class Porady : public TestOkna {
 protected:
  void SetUp() override {
    TestOkna::SetUp();
    // The program folder of the family holds the shipped hint file.
    fs::create_directories(folder_ / "bin");
    fs::copy_file(fs::path(QD6_SOURCE_DIR) / "data" / PlikPorad, folder_ / "bin" / PlikPorad);
    ASSERT_TRUE(ZapiszTekstRejestru(std::string(KluczBazowy) + "\\BEAM", "Miejsce", (folder_ / "bin").string()));
    ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
    // Every hint window is recorded and closed with "Zamknij"; "Nie" is
    // ticked first while nie_ is set.
    ui::App().ModalHandler = [this](ui::Form& f) {
      auto* h = dynamic_cast<TFormHelp*>(&f);
      if (!h) {
        inne_.push_back(f.Caption());
        f.SetModalResult(ui::mrCancel);
        return;
      }
      okna_.push_back(h->Caption());
      linie_ = h->ListBoxHelp.Items().Items();
      nieWidoczne_ = h->CheckBoxNie.Visible();
      if (nie_) h->CheckBoxNie.Click();
      h->ButtonOk.Click();
    };
  }
  void TearDown() override {
    ui::App().ModalHandler = nullptr;
    TestOkna::TearDown();
  }
  std::vector<std::string> okna_, inne_, linie_;
  bool nie_ = false, nieWidoczne_ = false;
};

TEST_F(Porady, PrzyciskPytajnikaKlawiszHIPozycjaMenuPrzelaczajaSuflera) {
  {
    TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
    f.SetVisible(true);
    ASSERT_TRUE(f.PokazSuflera.Visible()) << "the hint file is in the program folder";
    EXPECT_FALSE(f.PokazSuflera.Checked());
    EXPECT_FALSE(f.SpeedButtonPomoc.Down());
    // The user's click of "?" ticks the item and keeps the button down.
    f.SpeedButtonPomoc.Click();
    EXPECT_TRUE(f.PokazSuflera.Checked());
    EXPECT_TRUE(f.SpeedButtonPomoc.Down());
    EXPECT_TRUE(SuflerWlaczony(StanEdytora()));
    // Key H and the item switch it back and forth; the button follows.
    Klawisz(f, 'h');
    EXPECT_FALSE(f.PokazSuflera.Checked());
    EXPECT_FALSE(f.SpeedButtonPomoc.Down());
    f.PokazSuflera.Click();
    EXPECT_TRUE(f.PokazSuflera.Checked());
    EXPECT_TRUE(f.SpeedButtonPomoc.Down());
    EXPECT_TRUE(okna_.empty()) << "switching shows no hint";
  }
  // The switch is the family's setting: kept at the end, read at the next
  // start.
  bool zapisany = false;
  ASSERT_TRUE(CzytajFlageRejestru(std::string(KluczBazowy) + "\\BEAM", "Sufler", zapisany));
  EXPECT_TRUE(zapisany);
  NowyStart();
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  EXPECT_TRUE(f.PokazSuflera.Checked());
  EXPECT_TRUE(f.SpeedButtonPomoc.Down());
}

// The prompter follows the command: the removal of bars shows its hint as
// it starts, the user's choice of the segment tool the tool's hint, the end
// of the pick the hint of picking; each keyword once in a run, and nothing
// at all while the prompter is off.
TEST_F(Porady, SuflerPokazujeHasloKolejnychKrokowPoleceniaRazWCzasiePracy) {
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  EdycjaOkna& ed = *f.EdycjaGeometrii;
  // Prompter off: the command runs without hints.
  ed.UsunBelki.Click();
  f.SpeedButtonZakoncz.Click();
  EXPECT_TRUE(okna_.empty());

  f.SpeedButtonPomoc.Click();
  f.SpeedButtonOgolne.Click();
  ed.UsunBelki.Click();
  ed.OdcinekWybor.Click();
  f.SpeedButtonZakoncz.Click();
  EXPECT_EQ(okna_, (std::vector<std::string>{"Sufler: Ogólne", "Sufler: Elementy/Usuń", "Sufler: Wybór/Odcinek",
                                             "Sufler: Wybór"}));
  EXPECT_EQ(linie_, (std::vector<std::string>{
                        "Po zakończeniu wyboru model jest gotowy do następnego",
                        "polecenia. Narzędzie wyboru (okno, odcinek, łamana,",
                        "łuk, wielokąt) zmienia się w menu prawego przycisku myszy."}));
  EXPECT_TRUE(nieWidoczne_) << "the prompter offers \"Nie pokazuj\"";
  // The same steps again: every keyword was shown once already.
  f.SpeedButtonOgolne.Click();
  ed.UsunBelki.Click();
  ed.OdcinekWybor.Click();
  f.SpeedButtonZakoncz.Click();
  EXPECT_EQ(okna_.size(), 4u);
  // Switching the prompter on again gives every keyword back.
  Klawisz(f, 'h');
  Klawisz(f, 'h');
  f.SpeedButtonOgolne.Click();
  EXPECT_EQ(okna_.back(), "Sufler: Ogólne");
  f.PokazIkonyPodpor.Click();
  EXPECT_EQ(okna_.back(), "Sufler: Pokaż/Ikony podpór");
  EXPECT_TRUE(inne_.empty());
}

// A dialog's "?" shows its hint on request whether the prompter is on or
// not, Backspace on "OK" does the same, and the focus comes back to "OK";
// with the prompter on, the dialog's own hint opens first, once.
TEST_F(Porady, PytajnikDialoguPokazujePoradeIOddajeFokusOK) {
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  {
    TFormFormat d(StanEdytora(), false, nullptr);
    d.SpeedButtonHelp.Click();
    EXPECT_EQ(okna_, (std::vector<std::string>{"Porada: Format"}));
    EXPECT_FALSE(nieWidoczne_) << "a hint on request has no \"Nie pokazuj\"";
    EXPECT_EQ(linie_.front(), "Sposób pokazywania liczb na rysunku: stała liczba miejsc");
    EXPECT_EQ(d.ActiveControl(), &d.ButtonOK);
    ui::KeyChar bs = 8;
    d.ButtonOK.OnKeyPress(&d.ButtonOK, bs);
    EXPECT_EQ(okna_.size(), 2u) << "Backspace on OK";
  }
  okna_.clear();
  f.SpeedButtonPomoc.Click();
  ui::App().ModalHandler = [this, stary = ui::App().ModalHandler](ui::Form& g) {
    if (auto* d = dynamic_cast<TFormFormat*>(&g)) {
      okna_.push_back(d->Caption());
      d->SpeedButtonAnuluj.Click();
      return;
    }
    stary(g);
  };
  // F opens the number format; its prompter comes as it opens, once.
  Klawisz(f, 'f');
  Klawisz(f, 'f');
  ASSERT_EQ(okna_.size(), 3u) << ::testing::PrintToString(okna_);
  EXPECT_EQ(okna_[0], "Sufler: Format");
  EXPECT_EQ(okna_[2], okna_[1]) << "the second opening shows the dialog alone";
}

// "Nie pokazuj" switches the prompter off at once: the item unticked, the
// "?" button up, the family setting false, every keyword off; "Zamknij"
// with "Nie" unticked again ticks the item but the keywords stay off.
TEST_F(Porady, NiePokazujWylaczaSuflera) {
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  f.SpeedButtonPomoc.Click();
  nie_ = true;
  f.SpeedButtonOgolne.Click();
  ASSERT_EQ(okna_.size(), 1u);
  EXPECT_FALSE(f.PokazSuflera.Checked());
  EXPECT_FALSE(f.SpeedButtonPomoc.Down());
  bool zapisany = true;
  ASSERT_TRUE(CzytajFlageRejestru(std::string(KluczBazowy) + "\\BEAM", "Sufler", zapisany));
  EXPECT_FALSE(zapisany);
  f.NumeryWezlowPok.Click();
  EXPECT_EQ(okna_.size(), 1u);

  // "Nie" ticked and unticked, then "Zamknij".
  f.SpeedButtonPomoc.Click();
  nie_ = false;
  ui::App().ModalHandler = [this](ui::Form& g) {
    auto& h = dynamic_cast<TFormHelp&>(g);
    okna_.push_back(h.Caption());
    h.CheckBoxNie.Click();
    h.CheckBoxNie.Click();
    h.ButtonOk.Click();
  };
  f.SkurczoneClick();
  ASSERT_EQ(okna_.back(), "Sufler: Pokaż/Skurczone");
  EXPECT_TRUE(f.PokazSuflera.Checked());
  f.NumeryBelekPok.Click();
  EXPECT_EQ(okna_.size(), 2u) << "the keywords stay off";
}

// A keyword with only a start hint ("$") is no prompter keyword; a keyword
// the file lacks gives the message on request only.
TEST_F(Porady, HasloStartoweIBrakujaceHaslo) {
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  f.SpeedButtonPomoc.Click();
  Sufler(E(), "Belka prosta");
  EXPECT_TRUE(okna_.empty());
  PokazPorade(E(), 0, "Belka prosta");
  EXPECT_EQ(okna_, (std::vector<std::string>{"Porada: Belka prosta"}));
  EXPECT_FALSE(nieWidoczne_) << "the model has nodes";
  Sufler(E(), "Nieznane hasło");
  EXPECT_TRUE(komunikaty_.empty());
  PokazPorade(E(), 2, "Nieznane hasło");
  ASSERT_EQ(inne_.size() + komunikaty_.size(), 1u);
}

// Without the hint file the hints are simply unavailable: the item is
// hidden, "?" of a dialog and the prompter show nothing and say nothing.
TEST_F(Porady, BezPlikuPoradNicNieWidac) {
  fs::remove(folder_ / "bin" / PlikPorad);
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  EXPECT_FALSE(f.PokazSuflera.Visible());
  f.SpeedButtonPomoc.Click();
  f.SpeedButtonOgolne.Click();
  TFormFormat d(StanEdytora(), false, nullptr);
  d.SpeedButtonHelp.Click();
  EXPECT_TRUE(okna_.empty());
  EXPECT_TRUE(inne_.empty());
  EXPECT_TRUE(komunikaty_.empty());
}

// The real Tobrin6 by script, with the hint file of its program folder:
// "?" pressed, "Ogólne" opens its prompter that the script closes, the
// prompter of "Numeracja" likewise; a second "Ogólne" shows none (a
// script line for a hint window would then fail). The switch is kept.
TEST_F(Porady, ProgramPokazujeSuflerZPlikuFolderuProgramu) {
  ASSERT_TRUE(ZapiszTekstRejestru(std::string(KluczBazowy) + "\\BEAM", "Miejsce", QD6_BIN_DIR));
  ASSERT_TRUE(fs::exists(fs::path(QD6_BIN_DIR) / PlikPorad)) << "the program folder ships the hint file";
  ASSERT_EQ(UruchomEdytor("click TFormDane.SpeedButtonPomoc\n"
                          "expect TFormDane.PokazSuflera 1\n"
                          "click TFormDane.SpeedButtonOgolne\n"
                          "click TFormHelp.ButtonOk\n"
                          "click TFormDane.NumeryWezlowPok\n"
                          "click TFormHelp.ButtonOk\n"
                          "click TFormDane.SpeedButtonOgolne\n"
                          "expect TFormDane.NumeryWezlowPok 1\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  EXPECT_TRUE(wynikEdytora_.Niewykonane.empty()) << wynikEdytora_.Niewykonane;
  bool zapisany = false;
  ASSERT_TRUE(CzytajFlageRejestru(std::string(KluczBazowy) + "\\BEAM", "Sufler", zapisany));
  EXPECT_TRUE(zapisany);
}

}  // namespace
}  // namespace qd6::edytor::test

namespace qd6::edytor::test {
namespace {

// "Ogólne" with "M" down: "Usuń Notkę" only while the task has its note,
// "Pełna opcja Cofnij" ticked while header byte 284 is 0, "Jako Rama3D.."
// only for a 3-D object of bars alone (never for a plane frame). The two
// questions: "Tak" switches the correction off (byte 284 = 1 in the file)
// and deletes the note; "Nie" changes nothing but the header is written.
class Ogolne : public TestOkna {};

TEST_F(Ogolne, PelnaOpcjaCofnijIUsuniecieNotki) {
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  if (!f.SpeedButtonMenu.Down()) f.SpeedButtonMenu.Click();
  f.SpeedButtonOgolne.Click();
  EXPECT_FALSE(f.UsunNotke.Visible());
  EXPECT_FALSE(f.ZmianaJednostek->JakoRama3D.Visible()) << "a plane frame";
  EXPECT_TRUE(f.PelnaCofnij.Checked());
  std::ofstream(Plik("NOT")) << "Zadanie: Test\n";
  f.SpeedButtonOgolne.Click();
  EXPECT_TRUE(f.UsunNotke.Visible());

  odpowiedzi_ = {false};
  f.PelnaCofnij.Click();
  EXPECT_TRUE(f.PelnaCofnij.Checked());
  EXPECT_EQ(NaglowekZPliku().PelneCofnij, 0);
  odpowiedzi_ = {true};
  f.PelnaCofnij.Click();
  EXPECT_FALSE(f.PelnaCofnij.Checked());
  EXPECT_EQ(NaglowekZPliku().PelneCofnij, 1);
  EXPECT_TRUE(BylKomunikat("Wyłączyć automatyczną korektę"));
  odpowiedzi_ = {true};
  f.PelnaCofnij.Click();
  EXPECT_EQ(NaglowekZPliku().PelneCofnij, 0);
  EXPECT_TRUE(BylKomunikat("Przywrócić automatyczną korektę"));

  odpowiedzi_ = {false};
  f.UsunNotke.Click();
  EXPECT_TRUE(Istnieje("NOT"));
  odpowiedzi_ = {true};
  f.UsunNotke.Click();
  EXPECT_FALSE(Istnieje("NOT"));
  f.SpeedButtonOgolne.Click();
  EXPECT_FALSE(f.UsunNotke.Visible());
}

// "Pręty + Powłoki" with "M" down: offered to a 3-D object that does not
// hold both bars and plane elements and is not worked as a wall, never to a
// plane frame. Clicked on the portal's bars taken as a 3-D object it marks
// the task (header byte 365) and captions the elements button "Elementy";
// without the material and section files it says so and leaves the mark 0.
TEST_F(Ogolne, PretyIPowlokiOznaczaZadanie) {
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  {
    TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
    f.SetVisible(true);
    if (!f.SpeedButtonMenu.Down()) f.SpeedButtonMenu.Click();
    f.SpeedButtonOgolne.Click();
    EXPECT_FALSE(f.BelkiPlyty.Visible()) << "a plane frame";
  }
  for (const int tarcza : {1, 0}) {
    TNaglowekZadania h = NaglowekZPliku();
    h.TypModelu = TypModeluZadania::Powloka;
    h.TylkoTarcza = static_cast<std::uint8_t>(tarcza);
    ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
    TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
    f.SetVisible(true);
    if (!f.SpeedButtonMenu.Down()) f.SpeedButtonMenu.Click();
    f.SpeedButtonOgolne.Click();
    EXPECT_EQ(f.BelkiPlyty.Visible(), tarcza == 0);
  }
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  if (!f.SpeedButtonMenu.Down()) f.SpeedButtonMenu.Click();
  f.SpeedButtonOgolne.Click();
  ASSERT_TRUE(f.BelkiPlyty.Visible());
  EXPECT_FALSE(f.BelkiPlyty.Checked());
  fs::rename(Plik("MAT"), Plik("MAT.bak"));
  fs::rename(Plik("PRZ"), Plik("PRZ.bak"));
  f.BelkiPlyty.Click();
  EXPECT_TRUE(BylKomunikat("Zadaj materiał i przekroje"));
  EXPECT_EQ(E().Naglowek().PretyIPowloki, 0);
  fs::rename(Plik("PRZ.bak"), Plik("PRZ"));
  komunikaty_.clear();
  f.BelkiPlyty.Click();
  EXPECT_TRUE(komunikaty_.empty());
  EXPECT_EQ(E().Naglowek().PretyIPowloki, 1);
  EXPECT_EQ(f.SpeedButtonElem.Caption(), "Elementy");
  f.SpeedButtonOgolne.Click();
  EXPECT_TRUE(f.BelkiPlyty.Checked());
}

// "Drukuj" of a hint window: "Tak" to "Czy wydrukować opis tej opcji"
// prints one page holding the window's caption and the hint's lines, the
// button is disabled, and the task keeps its own lines a page; "Nie"
// prints nothing and leaves the button enabled.
TEST_F(Porady, DrukujWydrukowujeOpisHasla) {
  ASSERT_TRUE(ZapiszFlageRejestru(std::string(KluczBazowy) + "\\PRINTER", "HP4L", false));
  ui::Printer& p = ui::GetPrinter();
  const fs::path pdf = folder_ / "porada.pdf";
  p.FileName = pdf.string();
  p.SetResolution(100);
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  E().Naglowek().LiniiNaStronie = 40;
  bool wlaczony = true, poWydruku = true;
  ui::App().ModalHandler = [&](ui::Form& okno) {
    auto* h = dynamic_cast<TFormHelp*>(&okno);
    ASSERT_NE(h, nullptr);
    wlaczony = h->SpeedButtonDruk.Enabled();
    h->SpeedButtonDruk.Click();
    poWydruku = h->SpeedButtonDruk.Enabled();
    h->ButtonOk.Click();
  };
  odpowiedzi_ = {false};
  PokazPorade(E(), 2, "Format");
  EXPECT_TRUE(wlaczony);
  EXPECT_TRUE(poWydruku);
  EXPECT_FALSE(fs::exists(pdf));
  ASSERT_TRUE(BylKomunikat("Czy wydrukować opis tej opcji"));

  odpowiedzi_ = {true};
  PokazPorade(E(), 2, "Format");
  EXPECT_FALSE(poWydruku);
  EXPECT_FALSE(p.Printing());
  p.FileName.clear();
  ASSERT_TRUE(fs::exists(pdf));
  EXPECT_EQ(testy::StronyPdf(pdf), 1);
  const std::string tekst = testy::TekstPdf(pdf);
  if (!tekst.empty()) {
    EXPECT_NE(tekst.find("Porada: Format"), std::string::npos) << tekst;
    EXPECT_NE(tekst.find("Sposób pokazywania liczb na rysunku"), std::string::npos) << tekst;
  }
  EXPECT_EQ(E().Naglowek().LiniiNaStronie, 40);
}


// A task whose listing leaves 5 spaces at the left, within the printer's
// 7 mm margin: "Drukuj" of a hint window opens "Ustawienia strony wydruku"
// first, showing the task's own 40 lines a page; 30 typed at the left and
// "OK" go into the task header on disk, which keeps its 40 lines (the 65 a
// hint is printed with are not written).
TEST_F(Porady, DrukujAsksForThePageFirstWhenTheMarginLeavesNoRoom) {
  ASSERT_TRUE(ZapiszFlageRejestru(std::string(KluczBazowy) + "\\PRINTER", "HP4L", false));
  ui::Printer& p = ui::GetPrinter();
  const fs::path pdf = folder_ / "porada_strona.pdf";
  p.FileName = pdf.string();
  p.SetResolution(100);
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  E().Naglowek().LiniiNaStronie = 40;
  E().Naglowek().SpacjeZLewej = 5;
  E().Naglowek().PusteLinieNaGorze = 15;
  std::string liniiWOknie;
  bool strona = false;
  ui::App().ModalHandler = [&](ui::Form& okno) {
    if (auto* s = dynamic_cast<TFormStrona*>(&okno)) {
      strona = true;
      EXPECT_EQ(s->Caption(), "Ustawienia strony wydruku");
      liniiWOknie = s->EditLinii.Text();
      s->EditLewy.SetText("30");
      s->ButtonOK.Click();
      return;
    }
    auto* h = dynamic_cast<TFormHelp*>(&okno);
    ASSERT_NE(h, nullptr);
    h->SpeedButtonDruk.Click();
    h->ButtonOk.Click();
  };
  odpowiedzi_ = {true};
  PokazPorade(E(), 2, "Format");
  ui::App().ModalHandler = nullptr;
  p.FileName.clear();
  ASSERT_TRUE(strona);
  EXPECT_EQ(liniiWOknie, "40");
  TNaglowekZadania h{};
  ASSERT_EQ(CzytajNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  EXPECT_EQ(h.SpacjeZLewej, 30);
  EXPECT_EQ(h.LiniiNaStronie, 40);
  EXPECT_EQ(E().Naglowek().LiniiNaStronie, 40);
  EXPECT_TRUE(fs::exists(pdf));
}

}  // namespace
}  // namespace qd6::edytor::test
