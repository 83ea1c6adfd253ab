// The derived analyses on a real task: the plate of the road tests solved
// by the real Kalder6 and designed by "Żelbet SGN", then "Metoda iteracyjna"
// of the deflections menu. The dialog of the derived analyses opens in its
// cracked-plate form, is answered as a user does, and the derived task is
// read back from its files; the solver is started on it and the old
// header does not overwrite the new one.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

#include "common/naglowek_zadania.h"
#include "common/rekordy_podpor.h"
#include "common/rekordy_zbrojenia_plyt.h"
#include "platform/procesy.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_dialog.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_plyty_en.h"
#include "results/design/zelbet_plyt/zelbet_plyt_warianty_do_rys.h"
#include "results/listy/opis_wydruku.h"
#include "testy_wsparcie/strony_pdf.h"
#include "ui/clipboard.h"
#include "ui/printer.h"
#include "results/okno/warianty/dialog_nielin.h"
#include "results/okno/tests/plyta_zelbetowa_w_oknie.h"
#include "results/okno/zelbet/ugiecia_zelb_okna.h"

namespace qd6::droga {
namespace {

namespace fs = std::filesystem;

class PrzypadekPochodnyDroga : public PlytaZelbetowaWOknie {
 protected:
  void TearDown() override {
    platform::Shell::setHook({});
    PlytaZelbetowaWOknie::TearDown();
  }
  template <class T>
  std::vector<T> Rekordy(const std::string& plik) {
    std::vector<T> r;
    EXPECT_EQ(PlikZadania((folder_ / plik).string(), sizeof(T)).CzytajWszystkie(r), StanPliku::Ok) << plik;
    return r;
  }
  std::vector<std::uint8_t> Bajty(const std::string& plik) {
    std::vector<std::uint8_t> b;
    EXPECT_EQ(PlikZadania((folder_ / plik).string(), 1).CzytajSurowe(b), StanPliku::Ok) << plik;
    return b;
  }
  // The designed plate opened afresh (of the EN code with `kodBetonu` 1)
  // and its full deflection menu offered by "Ugięcia SGU"; the menu's
  // popping is left to the test (OnPopup does nothing until reset).
  wyniki::UgieciaZelbOkna& MenuUgiecPlyty(std::uint8_t kodBetonu) {
    TFormWyniki& f = PlytaZaprojektowana(3);
    (void)f;
    okno.reset();
    TFormWyniki& g = Otworz(false);
    wyniki::Wyniki& w = wyniki::Stan();
    wyniki::UstawMaterialZelbetu(w, 1);
    if (kodBetonu != 0) w.NaglowekZadania.KodBetonu = kodBetonu;
    g.SpeedButtonMenu.SetDown(true);
    wyniki::UgieciaZelbOkna& U = *P().UgieciaZelb;
    U.Menu.Menu.OnPopup = [](::ui::Component*) {};
    g.SpeedButtonUg.Click();
    return U;
  }
};

TEST_F(PrzypadekPochodnyDroga, MetodaIteracyjnaTworzyZadanieUgiecZarysowanejPlytyDlaSolvera) {
  wyniki::UgieciaZelbOkna& U = MenuUgiecPlyty(0);
  U.Menu.Menu.OnPopup = nullptr;
  TFormWyniki& g = *okno;
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_TRUE(U.Pozycja("MetodaIteracyjna")->Visible());
  const std::vector<std::uint8_t> oglZrodla = Bajty("Test.OGL");
  const std::string temat = w.NaglowekZadania.Temat.Tekst();

  std::vector<platform::ProcessStart> starty;
  platform::Shell::setHook([&starty](const platform::ProcessStart& s, std::string&) {
    starty.push_back(s);
    return true;
  });
  struct Widok {
    std::string podpis, opis, zadanie, iter, dok;
    bool rysy = false, rysyWidoczne = false, drugiRzadWidoczny = true, elementyWidoczne = true, zalozenia = false,
         charakterystyczne = false, okWlaczone = false;
    std::vector<std::string> warianty;
  } v;
  int dialogi = 0;
  auto poprzedni = ui::App().ModalHandler;
  ui::App().ModalHandler = [&](ui::Form& form) {
    if (auto* d = dynamic_cast<wyniki::TFormRysyPlyty*>(&form)) {
      d->ButtonOK.Click();
      return;
    }
    if (auto* d = dynamic_cast<wyniki::TFormNielin*>(&form)) {
      ++dialogi;
      v.podpis = d->Caption();
      v.opis = d->EditOpis.Text();
      v.zadanie = d->EditZadanie.Text();
      v.iter = d->EditIter.Text();
      v.dok = d->EditDok.Text();
      v.rysy = d->RadioButtonRysy.Checked();
      v.rysyWidoczne = d->RadioButtonRysy.Visible();
      v.drugiRzadWidoczny = d->RadioButtonIIgi.Visible();
      v.elementyWidoczne = d->GroupBoxElementy.Visible();
      v.zalozenia = d->SpeedButtonDane.Visible();
      v.charakterystyczne = d->RadioButtonChar.Checked();
      v.okWlaczone = d->ButtonOK.Enabled();
      for (int i = 0; i < d->CheckListBox.Items().Count(); ++i) v.warianty.push_back(d->CheckListBox.Items()[i]);
      // The user: one more iteration, one per cent more, the only variant
      // ticked, OK.
      d->UpDownIter.UserClick(ui::btNext);
      d->UpDownDok.UserClick(ui::btNext);
      if (!d->CheckListBox.Checked(0)) d->CheckListBox.UserToggle(0);
      d->ButtonOK.Click();
      return;
    }
    poprzedni(form);
  };
  U.Pozycja("MetodaIteracyjna")->Click();
  ui::App().ModalHandler = poprzedni;

  ASSERT_EQ(dialogi, 1) << (komunikaty.empty() ? "" : komunikaty.back());
  EXPECT_EQ(v.podpis, "Ugięcia zarysowanej płyty");
  EXPECT_TRUE(v.rysy);
  EXPECT_TRUE(v.rysyWidoczne);
  EXPECT_FALSE(v.drugiRzadWidoczny) << "a plate has no second-order run";
  EXPECT_FALSE(v.elementyWidoczne);
  EXPECT_TRUE(v.zalozenia);
  EXPECT_TRUE(v.charakterystyczne);
  EXPECT_EQ(v.opis, temat + " (ugięcia zarysowanej płyty)");
  EXPECT_EQ(v.zadanie, "Test_U");
  EXPECT_EQ(v.iter, "5");
  EXPECT_EQ(v.dok, "5%");
  ASSERT_EQ(v.warianty.size(), 1u);
  EXPECT_EQ(v.warianty[0].rfind("1.", 0), 0u) << v.warianty[0];

  // The derived task: cracked-plate run of 6 iterations to 6 %, its one
  // load case with the characteristic factor 1, the old results gone.
  ASSERT_TRUE(fs::exists(folder_ / "Test_U.OGL"));
  TNaglowekZadania h{};
  ASSERT_EQ(CzytajNaglowekZadania(PlikZadania((folder_ / "Test_U.OGL").string(), sizeof(TNaglowekZadania)), h),
            StanPliku::Ok);
  EXPECT_EQ(h.RodzajObliczen, 5);
  EXPECT_EQ(h.LiczbaIteracji, 6);
  EXPECT_FLOAT_EQ(h.DokladnoscIteracji, 6.0f);
  EXPECT_EQ(h.Temat.Tekst(), temat + " (ugięcia zarysowanej płyty)");
  EXPECT_EQ(h.LiczbaSchematow, 1);
  EXPECT_EQ(Rekordy<TSchematObciazen>("Test_U.WAR").size(), 1u);
  EXPECT_EQ(Rekordy<double>("Test_U.DEF"), std::vector<double>{1.0});
  EXPECT_FALSE(fs::exists(folder_ / "Test_U.PRS"));
  EXPECT_FALSE(fs::exists(folder_ / "Test_U.SWP"));
  EXPECT_EQ(Bajty("Test_U.ZBP"), Bajty("Test.ZBP")) << "the design goes with the task";
  EXPECT_EQ(Bajty("Test_U.RYP"), Bajty("Test.RYP"));
  EXPECT_TRUE(fs::exists(folder_ / "Test.PRS")) << "the solved task keeps its results";

  // The solver on the new task, then the program ends; the window's task
  // is the new one.
  ASSERT_EQ(starty.size(), 1u);
  EXPECT_NE(starty[0].program.find("Kalder6"), std::string::npos) << starty[0].program;
  EXPECT_EQ(starty[0].arguments, std::vector<std::string>{"Test_U"});
  EXPECT_TRUE(ui::App().Terminated());
  EXPECT_EQ(g.NazwaZadania, "Test_U");
  // Whatever writes the header while the program ends leaves both tasks'
  // general records as made.
  const std::vector<std::uint8_t> oglNowego = Bajty("Test_U.OGL");
  (void)wyniki::ZapiszNaglowekZadania(w);
  okno.reset();
  EXPECT_EQ(Bajty("Test_U.OGL"), oglNowego);
  EXPECT_EQ(Bajty("Test.OGL"), oglZrodla);
}

// "Metoda iteracyjna" of an EN task without crack data: the crack dialog
// opens as the dialog of the cracked-plate deflections and offers the
// printout of its data, "Drukuj" and "Schowek"; both save the data first.
// "Schowek" puts the lines on the clipboard, CR LF between them, and
// disables itself; "Drukuj" asks for the print description (cancelled
// here). The derived-analyses dialog's "Dane" opens it in the same mode;
// the strip method, after the command, opens it without the two buttons.
TEST_F(PrzypadekPochodnyDroga, MetodaIteracyjnaDrukujeDaneUgiecEN) {
  wyniki::UgieciaZelbOkna& U = MenuUgiecPlyty(1);
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_FALSE(fs::exists(folder_ / "Test.RYP"));
  ASSERT_TRUE(U.Pozycja("MetodaIteracyjna")->Visible());

  struct Otwarcie {
    std::string podpis;
    bool drukuj = false, schowek = false;
  };
  std::vector<Otwarcie> otwarcia;
  std::string schowek;
  bool schowekWlaczony = true, rypPoSchowku = false;
  int opisy = 0, nielin = 0;
  // The printout goes to a file of the test.
  ui::Printer& drukarka = ui::GetPrinter();
  drukarka.Abort();
  const fs::path pdf = folder_ / "dane_ugiec.pdf";
  drukarka.FileName = pdf.string();
  std::uint8_t metoda = 0;
  std::int32_t wykladnik = 0;
  auto poprzedni = ui::App().ModalHandler;
  ui::App().ModalHandler = [&](ui::Form& form) {
    if (auto* d = dynamic_cast<wyniki::TFormRysyPlytyEN*>(&form)) {
      otwarcia.push_back({d->Caption(), d->SpeedButtonDrukuj.Visible(), d->SpeedButtonSchowek.Visible()});
      if (otwarcia.size() > 1) return d->SpeedButtonAnuluj.Click();
      d->SpeedButtonWybierz.Click();
      metoda = w.ZelbetPlyt.AktualneDaneZelb.MetodaMomentow;
      wykladnik = w.ZelbetPlyt.AktualneDaneZelb.Wykladnik;
      ui::GetClipboard().SetAsText("");
      d->SpeedButtonSchowek.Click();
      schowek = ui::GetClipboard().AsText();
      schowekWlaczony = d->SpeedButtonSchowek.Enabled();
      rypPoSchowku = fs::exists(folder_ / "Test.RYP");
      d->SpeedButtonDrukuj.Click();
      EXPECT_TRUE(w.BuforListy.Linie.empty()) << "the printout leaves no lines behind";
      return d->ButtonOK.Click();
    }
    if (auto* c = dynamic_cast<wyniki::TFormDoRys*>(&form)) {
      c->CheckListBox.UserToggle(0);
      return c->ButtonOK.Click();
    }
    if (auto* o = dynamic_cast<wyniki::TFormNumerStr*>(&form)) {
      ++opisy;
      // The model alone is offered with the data.
      EXPECT_FALSE(o->CheckBoxRys.Visible());
      EXPECT_TRUE(o->CheckBoxWyniki.Visible());
      EXPECT_TRUE(o->CheckBoxWyniki.Enabled());
      EXPECT_EQ(o->CheckBoxWyniki.Caption(), "Rysunek modelu");
      o->CheckBoxWyniki.Click();
      EXPECT_TRUE(w.Listy.DrukujRysunekZListe);
      return o->ButtonOK.Click();
    }
    if (auto* d = dynamic_cast<wyniki::TFormNielin*>(&form)) {
      ++nielin;
      d->SpeedButtonDane.Click();
      return d->SpeedButtonAnuluj.Click();
    }
    poprzedni(form);
  };
  U.Pozycja("MetodaIteracyjna")->Click();
  // After the command the strip method's data.
  U.Pozycja("ZalozeniaUg")->Click();
  ui::App().ModalHandler = poprzedni;
  U.Menu.Menu.OnPopup = nullptr;

  ASSERT_EQ(otwarcia.size(), 3u) << (komunikaty.empty() ? "" : komunikaty.back());
  EXPECT_EQ(nielin, 1);
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(otwarcia[i].podpis, "Dane do ugięć płyty zarysowanej wg PN-EN 1992-1-1:2008");
    EXPECT_TRUE(otwarcia[i].drukuj);
    EXPECT_TRUE(otwarcia[i].schowek);
  }
  EXPECT_FALSE(otwarcia[2].drukuj) << "the strip method is not the iterative run";
  EXPECT_FALSE(otwarcia[2].schowek);
  EXPECT_FALSE(w.ZelbetPlyt.MapaRys.TrybMetodyIteracyjnej);
  EXPECT_TRUE(rypPoSchowku) << "the data are saved before their lines are made";
  EXPECT_FALSE(schowekWlaczony);
  EXPECT_EQ(opisy, 1);
  EXPECT_FALSE(w.Listy.DrukujRysunekZListe) << "the lists' own picture choice is as it was";

  // The dialog as it opens: long-term load, ordinary cement, the structure
  // 25500 days old, loaded at 28 days, outdoor air 80 %, one history line
  // of 28 days at 20 °C.
  const std::string momenty = metoda == 0   ? "Moment skręcający uwzględniono wektorowo"
                              : metoda == 1 ? "Moment skręcający uwzględniono wg EC-2"
                                            : "Moment skręcający uwzględniono wg EC-2 mod z wykładnikiem: " +
                                                  std::to_string(wykladnik);
  // Each line framed as a list line: one blank before it, blanks after.
  const std::vector<std::string> oczekiwane = {
      " Obliczenia ugięć płyty zarysowanej wg: PN-EN 1992-1-1:2008",
      " Obciążenie: długotrwałe i wielokrotne",
      " " + momenty,
      "",
      " Cement zwykły lub szybko twardniejący",
      "",
      " Wiek obiektu od chwili związania betonu: 25500 dni",
      " Wiek betonu w chwili obciążenia: 28 dni",
      " Wilgotność powietrza w początkowym okresie wiązania betonu: 80%",
      " Czas [dni]     Temperatura [°C]",
      std::string(7, ' ') + "28" + std::string(20, ' ') + "20",
      " Parametr reologiczny: h[m]   fi_tTt0",
  };
  std::vector<std::string> linie;
  for (std::size_t p = 0; p <= schowek.size();) {
    std::size_t k = schowek.find("\r\n", p);
    if (k == std::string::npos) k = schowek.size();
    std::string l = schowek.substr(p, k - p);
    EXPECT_EQ(l.substr(0, 1), " ");
    l.erase(0, 1);
    while (!l.empty() && l.back() == ' ') l.pop_back();
    linie.push_back(l);
    p = k + 2;
  }
  EXPECT_EQ(linie, oczekiwane);
  EXPECT_EQ(schowek.find('\n', 0), schowek.find("\r\n") + 1) << "lines joined by CR LF";

  // "Drukuj" after the print description's OK: the same lines of words on
  // the printed page, with the model's drawing.
  if (drukarka.Printing()) drukarka.EndDoc();
  drukarka.FileName.clear();
  ASSERT_TRUE(fs::exists(pdf));
  const std::string tekst = ::qd6::testy::TekstPdf(pdf);
  for (const std::string& l : oczekiwane) {
    if (l.size() < 2 || l[1] == ' ') continue;
    EXPECT_NE(tekst.find(l.substr(1)), std::string::npos) << l << "\n" << tekst;
  }
}

// The free plate on the subsoil of every element (subsoil kind 3, no
// supports, no bars): the button of the derived analyses reads
// "Osiadanie" and opens the dialog in its settlement form; "Anuluj" starts
// no program, leaves the task's files as they were and keeps the mark
// that the header of a settlement task is not written.
TEST_F(PrzypadekPochodnyDroga, OsiadanieOtwieraDialogOsiadaniaNaPodlozuUwarstwionym) {
  H().RodzajPodloza = 3;
  ASSERT_NO_FATAL_FAILURE(Plyta(kN, false));
  TPodloze typ{};
  typ.Numer = 1;
  typ.C = 20;
  ASSERT_EQ(P_().TGR.ZapiszWszystkie(std::vector<TPodloze>{typ}), StanPliku::Ok);
  std::vector<TPodlozeElementu> egr(kN * kN);
  for (int e = 0; e < kN * kN; ++e) egr[static_cast<std::size_t>(e)].Element = e + 1, egr[static_cast<std::size_t>(e)].Opis = 1;
  ASSERT_EQ(P_().EGR.ZapiszWszystkie(egr), StanPliku::Ok);
  ASSERT_NO_FATAL_FAILURE(Licz());
  TFormWyniki& f = Otworz(false);
  PelneMenu();
  ASSERT_TRUE(f.SpeedButtonNielin.Visible());
  ASSERT_EQ(f.SpeedButtonNielin.Caption(), "Osiadanie");
  EXPECT_EQ(f.SpeedButtonNielin.Hint(), "na podłożu uwarstwionym");
  auto pliki = [this] {
    std::map<std::string, std::string> m;
    for (const auto& p : fs::directory_iterator(folder_))
      if (p.is_regular_file()) {
        std::ifstream s(p.path(), std::ios::binary);
        m[p.path().filename().string()] = std::string(std::istreambuf_iterator<char>(s), {});
      }
    return m;
  };
  const auto przed = pliki();
  int starty = 0;
  platform::Shell::setHook([&starty](const platform::ProcessStart&, std::string&) {
    ++starty;
    return true;
  });
  std::string podpis;
  bool wymiana = false, typWlaczony = true;
  int dialogi = 0;
  auto poprzedni = ui::App().ModalHandler;
  ui::App().ModalHandler = [&](ui::Form& form) {
    if (auto* d = dynamic_cast<wyniki::TFormNielin*>(&form)) {
      ++dialogi;
      podpis = d->Caption();
      wymiana = d->RadioButtonWymiana.Checked();
      typWlaczony = d->GroupBoxTyp.Enabled();
      d->SpeedButtonAnuluj.Click();
      return;
    }
    poprzedni(form);
  };
  f.SpeedButtonNielin.Click();
  ui::App().ModalHandler = poprzedni;
  ASSERT_EQ(dialogi, 1) << (komunikaty.empty() ? "" : komunikaty.back());
  EXPECT_EQ(podpis, "Osiadanie na podłożu uwarstwionym");
  EXPECT_TRUE(wymiana);
  EXPECT_FALSE(typWlaczony);
  EXPECT_EQ(starty, 0);
  EXPECT_TRUE(wyniki::Stan().Rysunek.TrybOsiadania);
  EXPECT_EQ(pliki(), przed);
  EXPECT_TRUE(f.SpeedButtonNielin.Enabled());
}

}  // namespace
}  // namespace qd6::droga
