// The digit keys of the main window: the commands a family's assignment
// file gives them (written as the shortcut dialog leaves it), typed while
// "Zamknij" holds the focus; and the key list the dialog's "Lista" shows.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/bufor_listy.h"
#include "common/rejestr.h"
#include "editor/okno/edycja/fragment_osi.h"
#include "editor/okno/edycja/fragmenty_okna.h"
#include "editor/okno/edycja/grupy_elementow.h"
#include "editor/obciazenia/obciazenia.h"
#include "editor/okno/klawisze_skrotow.h"
#include "editor/okno/lista_kolumn.h"
#include "ui/clipboard.h"
#include "ui/printer.h"
#include "editor/okno/wydruk_listy.h"
#include "testy_wsparcie/strony_pdf.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/obciazenia/panel_obciazen.h"
#include "editor/okno/przekroje/przekroje_okna.h"
#include "editor/okno/tests/okno_testowe.h"
#include "ui/aplikacja.h"
#include "ui/canvas_recording.h"

namespace qd6::edytor::test {
namespace {

class KlawiszeSkrotow : public TestOkna {
 protected:
  void SetUp() override {
    TestOkna::SetUp();
    fs::create_directories(folder_ / "bin");
    ASSERT_TRUE(ZapiszTekstRejestru(std::string(KluczBazowy) + "\\BEAM", "Miejsce", (folder_ / "bin").string()));
  }
  void TearDown() override {
    ui::App().ModalHandler = nullptr;
    TestOkna::TearDown();
  }
  // The frames' file with command numbers at the digits' bytes (10·k + 199
  // for key k, 299 for key 0), as the dialog writes it.
  void ZapiszPlikRam(const std::vector<std::pair<char, int>>& klawisze) {
    std::string r(2048, '\0');
    for (const auto& [cyfra, numer] : klawisze)
      r[cyfra == '0' ? 299 : 10 * (cyfra - '0') + 199] = static_cast<char>(numer);
    std::ofstream(folder_ / "bin" / "Num_Key_Ra.dat", std::ios::binary) << r;
  }
};

// Each digit runs the command its byte names, or nothing when the command
// has nothing to work on; a digit without a command does nothing.
TEST_F(KlawiszeSkrotow, DigitsRunTheirCommands) {
  ZapiszPlikRam({{'1', 5}, {'2', 12}, {'3', 33}, {'4', 72}, {'5', 71}, {'6', 35}, {'8', 4}, {'9', 70}, {'0', 14}});
  auto f = OtworzRame();
  struct Wiersz {
    const char* nazwa;
    ui::KeyChar cyfra;
    std::function<bool(TFormDane&)> stan;  // what the command changes
    bool zmienia;
  };
  const Wiersz tabela[] = {
      {"5 \"Skurczone\"", '1', [](TFormDane& o) { return o.Skurczone.Checked(); }, true},
      {"12 \"Numery węzłów\"", '2', [](TFormDane& o) { return o.NumeryWezlowPok.Checked(); }, true},
      {"14 \"Numery prętów\" on the key 0", '0', [](TFormDane& o) { return o.NumeryBelekPok.Checked(); }, true},
      // A frame has no plane elements: "Dodaj obszar prosty" starts no pick.
      {"33 without plane elements", '3', [](TFormDane& o) { return o.SpeedButtonZakoncz.Visible(); }, false},
      // No pick runs: "Wybór odcinkiem" does nothing, "Wybór oknem" starts
      // the fragment's window pick.
      {"72 with no pick", '4', [](TFormDane& o) { return o.SpeedButtonZakoncz.Visible(); }, false},
      {"71 with no pick", '5', [](TFormDane& o) { return o.SpeedButtonZakoncz.Visible(); }, true},
      {"35 does nothing", '6', [](TFormDane& o) { return o.Skurczone.Checked() || o.SpeedButtonZakoncz.Visible(); },
       false},
      {"7 has no command", '7', [](TFormDane& o) { return o.Skurczone.Checked(); }, false},
      // "[M] Bez opisu" on, the thickness menu's item ticked with it.
      {"70 \"Opis sił skup.i lin.\"", '9',
       [](TFormDane& o) { return o.BezOpisu && o.PrzekrojeIGrubosci->WartosciG.Checked(); }, true},
      // "Nowy wymiar": the pick of the dimension's two nodes.
      {"4 \"Nowy wymiar\"", '8',
       [](TFormDane& o) { return o.StatusBar1.Panels.size() > 7 && o.StatusBar1.Panels[7].Text == "Wymiary - wybierz węzły"; },
       true},
  };
  for (const Wiersz& w : tabela) {
    SCOPED_TRACE(w.nazwa);
    if (f->SpeedButtonZakoncz.Visible()) f->SpeedButtonZakoncz.Click();
    const bool przed = w.stan(*f);
    Klawisz(*f, w.cyfra);
    EXPECT_EQ(w.stan(*f) != przed, w.zmienia);
  }
}

// "?" opens the dialog on the family's assignment; "Lista" shows every key:
// the family, the Ctrl heading, 26 letters with the Ctrl text from the 32nd
// character, Esc, then the digits that have a command.
TEST_F(KlawiszeSkrotow, QuestionMarkOpensTheDialogAndItsList) {
  ZapiszPlikRam({{'0', 83}});
  auto f = OtworzRame();
  std::string naglowek, wybor0;
  bool skasuj = false;
  std::vector<std::string> lista;
  std::string schowek;
  bool zapisz = true, drukuj = false;
  std::string zamknij;
  ui::TPoint miejsce;
  ui::App().ModalHandler = [&](ui::Form& d) {
    if (auto* l = dynamic_cast<TFormListaKolumn*>(&d)) {
      for (const std::string& t : l->LinieZNaglowkiem()) lista.push_back(t);
      zapisz = l->SpeedButtonZapisz.Visible();
      drukuj = l->SpeedButtonDruk.Visible();
      zamknij = l->ButtonOK.Caption();
      miejsce = {l->Left(), l->Top()};
      l->SpeedButtonSchowek.Click();
      schowek = ui::GetClipboard().AsText();
      l->SetModalResult(ui::mrOk);
      return;
    }
    auto& h = dynamic_cast<TFormHotKey&>(d);
    naglowek = h.Caption();
    wybor0 = h.Listy[9]->Text();
    skasuj = h.SpeedButtonSkasuj.Visible();
    h.SpeedButtonLista.Click();
    h.ButtonOK.Click();
  };
  Klawisz(*f, '?');
  EXPECT_EQ(naglowek, "Klawisze skrótów dla ram i krat");
  EXPECT_EQ(wybor0, "Wybór grup");
  EXPECT_TRUE(skasuj) << "a key has a command";
  ASSERT_EQ(lista.size(), 30u);
  EXPECT_EQ(lista[0], " Dla ram i krat");
  EXPECT_EQ(lista[1], std::string(29, ' ') + "Ctrl");
  // " A - podkład CAD" is 16 characters: 15 blanks bring it to 31.
  EXPECT_EQ(lista[2], " A - podkład CAD" + std::string(15, ' ') + "A - zmiana grubości linii CAD");
  EXPECT_EQ(LiczbaZnakow(lista[15].substr(0, lista[15].find("N - pokazanie"))), 31u) << lista[15];
  EXPECT_EQ(lista[28], std::string(19, ' ') + "Esc - zamyka moduł Dane");
  EXPECT_EQ(lista[29], " 0 - Wybór grup");
  EXPECT_FALSE(f->OknoSkrotowOtwarte);
  // The window of the list: "Zamknij", "Drukuj", no "Zapisz", 50 pixels
  // right of and below the dialogs' place; "Schowek" copies CR LF, a rule
  // of 110 "-", CR LF, then every line with its CR LF.
  EXPECT_FALSE(zapisz);
  EXPECT_TRUE(drukuj);
  EXPECT_EQ(zamknij, "Zamknij");
  EXPECT_EQ(miejsce, (ui::TPoint{f->PozycjaOkna.X + 50, f->PozycjaOkna.Y + 50}));
  std::string oczekiwany = "\r\n" + std::string(110, '-') + "\r\n";
  for (const std::string& t : lista) oczekiwany += t + "\r\n";
  EXPECT_EQ(schowek, oczekiwany);
}

// S: a small s shrinks the elements; a capital S does too unless a
// support type of a column or a wall (kind 3, 4 or 41) exists, when it is
// the outline of walls and columns instead.
TEST_F(KlawiszeSkrotow, CapitalSWithAColumnTypeIsNotTheShrunkElements) {
  struct Wiersz {
    TRodzajPodpory rodzaj;  // of the task's one support type
    ui::KeyChar znak;
    bool skurczone;         // "[S] Skurczone" toggled
  };
  using R = TRodzajPodpory;
  const Wiersz tabela[] = {{R::Sztywna, 's', true}, {R::Sztywna, 'S', true}, {R::Slup, 's', true},
                           {R::Slup, 'S', false},   {R::Sciana, 'S', false}, {R::ScianaDwuwarstwowa, 'S', false}};
  for (const Wiersz& w : tabela) {
    SCOPED_TRACE(std::to_string(static_cast<int>(w.rodzaj)) + " " + static_cast<char>(w.znak));
    ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
    std::vector<TTypPodpory> typy;
    ASSERT_EQ(E().Pliki().TYP.CzytajWszystkie(typy), StanPliku::Ok);
    typy[0].Rodzaj = w.rodzaj;
    ASSERT_EQ(E().Pliki().TYP.ZapiszWszystkie(typy), StanPliku::Ok);
    auto f = OtworzRame(false);
    const bool przed = f->Skurczone.Checked();
    Klawisz(*f, w.znak, w.znak == 'S' ? ui::ShiftState{ui::ssShift} : ui::ShiftState{0});
    EXPECT_EQ(f->Skurczone.Checked() != przed, w.skurczone);
  }
}

// Command 83 "Wybór grup" opens the element groups' choice: with the
// portal frame's columns in group 1 "Słupy" and its beam in group 2
// "Rygiel", "Rygiel" unchecked leaves the two columns shown (kind 5).
// Without .GRP the digit does nothing.
TEST_F(KlawiszeSkrotow, DigitOf83ShowsTheFragmentOfTheCheckedGroups) {
  ZapiszPlikRam({{'9', 83}});
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  {
    auto f = OtworzRame(false);
    int otwarte = 0;
    ui::App().ModalHandler = [&otwarte](ui::Form&) { ++otwarte; };
    Klawisz(*f, '9');
    EXPECT_EQ(otwarte, 0);
    EXPECT_EQ(E().Edycja.StanFragmentu, 0);
  }
  ASSERT_NO_FATAL_FAILURE(DwieGrupyRamy());
  auto f = OtworzRame(false);
  std::string tytul;
  ui::App().ModalHandler = [&tytul](ui::Form& d) {
    tytul = d.Caption();
    auto* o = dynamic_cast<TFormWyborOsi*>(&d);
    ASSERT_NE(o, nullptr);
    o->CheckListBox.UserToggle(1);
    o->ButtonOK.Click();
  };
  Klawisz(*f, '9');
  EXPECT_EQ(tytul, "Wybór grup elementów");
  EXPECT_EQ(E().Edycja.StanFragmentu, 5);
  EXPECT_EQ(E().WidocznePrety, (std::vector<std::uint8_t>{1, 0, 1}));
}

// With the fragment of the columns shown (the beam hidden), a case of
// 2 kN/m downwards on all three bars sums the two 3 m columns only:
// "Sumy fragmentu: PZ=-12kN" in place of the whole model's 2·12 = 24 kN.
TEST_F(KlawiszeSkrotow, LoadSumsOfAFragmentCountTheShownBarsOnly) {
  ZapiszPlikRam({{'9', 83}});
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  ASSERT_NO_FATAL_FAILURE(DwieGrupyRamy());
  TTypLinii q{};
  q.Rodzaj = TRodzajLinii::rlCiezar;
  q.PoczatekSily[2] = q.KoniecSily[2] = -2;
  ASSERT_EQ(E().Pliki().TYL.ZapiszWszystkie(std::vector<TTypLinii>{q}), StanPliku::Ok);
  auto f = OtworzRame(false);
  auto obraz = [](ui::RecordingCanvas& c) {
    c.Clear();
    StanEdytora().Rysunek.CelRysunku = 1;
    RysujSzkicModelu(StanEdytora(), nullptr, c, 400, 300);
    StanEdytora().Rysunek.CelRysunku = 0;
  };
  ASSERT_TRUE(obciazenia::NowySchemat(E(), 1));
  ASSERT_TRUE(obciazenia::PrzylozSilyLiniowe(E(), {1, 2, 3}, 1));
  f->PrzyciskiObciazen->Pokaz();
  ui::RecordingCanvas c(400, 300);
  obraz(c);
  EXPECT_NE(c.FindText("Sumy: PZ=-24kN"), nullptr);
  ui::App().ModalHandler = [](ui::Form& d) {
    auto* o = dynamic_cast<TFormWyborOsi*>(&d);
    ASSERT_NE(o, nullptr);
    o->CheckListBox.UserToggle(1);
    o->ButtonOK.Click();
  };
  Klawisz(*f, '9');
  ASSERT_EQ(E().WidocznePrety, (std::vector<std::uint8_t>{1, 0, 1}));
  obraz(c);
  EXPECT_NE(c.FindText("Sumy fragmentu: PZ=-12kN"), nullptr);
  EXPECT_EQ(c.FindText("Sumy: PZ=-24kN"), nullptr);
  f->PrzyciskiObciazen->KoniecObc();
}

// Command 18 "Definiuj grupy" opens the element groups' dialog with the
// task's groups listed.
TEST_F(KlawiszeSkrotow, DigitOf18OpensTheElementGroups) {
  ZapiszPlikRam({{'9', 18}});
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  ASSERT_NO_FATAL_FAILURE(DwieGrupyRamy());
  auto f = OtworzRame(false);
  std::string tytul;
  std::vector<std::string> pozycje;
  ui::App().ModalHandler = [&](ui::Form& d) {
    tytul = d.Caption();
    auto* g = dynamic_cast<TFormGrupyElem*>(&d);
    ASSERT_NE(g, nullptr);
    for (int i = 0; i < g->CheckListBox.Items().Count(); ++i) pozycje.push_back(g->CheckListBox.Items()[i]);
    g->SpeedButtonAnuluj.Click();
  };
  Klawisz(*f, '9');
  EXPECT_EQ(tytul, "Grupy elementów");
  EXPECT_EQ(pozycje, (std::vector<std::string>{"1.Słupy", "2.Rygiel"}));
}

// Command 69 "Pręty skrzyżowane" starts the pick of "Skrzyżowane" in the
// bars menu.
TEST_F(KlawiszeSkrotow, DigitOf69StartsThePickOfCrossingBars) {
  ZapiszPlikRam({{'9', 69}});
  auto f = OtworzRame();
  Klawisz(*f, '9');
  ASSERT_GT(f->StatusBar1.Panels.size(), 7u);
  EXPECT_EQ(f->StatusBar1.Panels[7].Text, "Wybierz pręty przecinające się");
}

// Command 59 "Odczyt podpory" starts the read-out pick of supports.
TEST_F(KlawiszeSkrotow, DigitOf59StartsTheReadOutOfSupports) {
  ZapiszPlikRam({{'9', 59}});
  auto f = OtworzRame();
  Klawisz(*f, '9');
  ASSERT_GT(f->StatusBar1.Panels.size(), 7u);
  EXPECT_EQ(f->StatusBar1.Panels[7].Text, "Odczyt podpór - wybierz węzły");
}

// Commands 3 "Masa i pole", 19 "Definiuj osie i poziomy" and 63 "Lista sum
// sił" open their windows: the mass summary of the model, the axes and
// levels, and the force sums of the load cases.
TEST_F(KlawiszeSkrotow, DigitsOf3_19And63OpenTheirWindows) {
  const std::pair<int, const char*> tabela[] = {{3, "Model"}, {19, "Osie i poziomy"}, {63, "Sumy sił dla obciążeń"}};
  for (const auto& [numer, podpis] : tabela) {
    SCOPED_TRACE(numer);
    ZapiszPlikRam({{'9', numer}});
    auto f = OtworzRame();
    std::string tytul;
    ui::App().ModalHandler = [&tytul](ui::Form& d) {
      tytul = d.Caption();
      d.SetModalResult(ui::mrCancel);
    };
    Klawisz(*f, '9');
    EXPECT_EQ(tytul, podpis);
  }
}

// Without assignments the list has exactly 29 lines.
TEST_F(KlawiszeSkrotow, ListWithoutAssignmentsHas29Lines) {
  EXPECT_EQ(ListaKlawiszySkrotow(4, TKlawiszeCyfrowe{}).size(), 29u);
}

// The list buffer's window prints a line that begins without a blank in
// bold and the others regular: a buffer of one heading and one indented
// line gives the bold fixed-pitch face in the printed file, one of indented
// lines only does not.
TEST_F(KlawiszeSkrotow, BufferLinesWithoutALeadingBlankArePrintedBold) {
  auto f = OtworzRame();
  auto pogrubione = [&](const std::vector<std::string>& linie) {
    const fs::path pdf = folder_ / "wydruk.pdf";
    fs::remove(pdf);
    // The printer of the run writes into this test's folder.
    ui::GetPrinter().Folder = folder_.string();
    ui::App().ModalHandler = [](ui::Form& d) {
      if (auto* n = dynamic_cast<TFormNumerStr*>(&d)) n->ButtonOK.Click();
    };
    {
      std::vector<std::vector<std::string>> wiersze;
      for (const std::string& l : linie) wiersze.push_back({l});
      TFormListaKolumn d("TFormListaSt", "Klawisze skrótów", {}, wiersze, std::vector<bool>(wiersze.size(), true));
      d.UstawBufor(E());
      d.SpeedButtonDruk.Click();
    }
    ui::App().ModalHandler = nullptr;
    ZakonczWydrukList(E());
    EXPECT_TRUE(fs::exists(pdf));
    bool gruba = false;
    std::string nazwy;
    for (const testy::CzcionkaPdf& c : testy::CzcionkiPdf(pdf)) {
      nazwy += c.nazwa + " ";
      const bool stala = c.nazwa.find("Mono") != std::string::npos || c.nazwa.find("Cour") != std::string::npos;
      gruba = gruba || (stala && c.nazwa.find("Bold") != std::string::npos);
    }
    return std::make_pair(gruba, nazwy);
  };
  const auto z = pogrubione({"Dla ram i krat", " A - podkład CAD"});
  EXPECT_TRUE(z.first) << z.second;
  const auto bez = pogrubione({" Dla ram i krat", " A - podkład CAD"});
  EXPECT_FALSE(bez.first) << bez.second;
}

}  // namespace
}  // namespace qd6::edytor::test
