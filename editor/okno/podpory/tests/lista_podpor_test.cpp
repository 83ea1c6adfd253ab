// "Lista podpór" and "Lista typów" of the supports menu in the editor's own
// window: the rows of the picked supported nodes by direction and type
// number, and the task's types by number and name. The lines are worked by
// hand from the window's layout (a number flush right under "Nr", one blank
// before every further cell, each column as wide as its widest cell).
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "editor/okno/lista_kolumn.h"
#include "editor/okno/okno_dane.h"
#include "komunikaty/okno_strony_wydruku.h"
#include "editor/okno/wydruk_listy.h"
#include "editor/porady.h"
#include "editor/okno/podpory/podpory_okna.h"
#include "editor/podpory/podpory.h"
#include "editor/okno/podpory/tests/okno_podpor_test.h"
#include "ui/aplikacja.h"
#include "ui/clipboard.h"
#include "testy_wsparcie/strony_pdf.h"
#include "ui/printer.h"

namespace qd6::edytor::test {
namespace {

class ListaPodpor : public OknoPodpor {
 protected:
  // The portal frame (nodes 1 (0, 0), 2 (0, 3), 3 (6, 3), 4 (6, 0)): the
  // left foot of type 1 fixed in X, Z and Yy, the right foot of type 2 with
  // type 3 as its second, held in Z only; nodes 2 and 3 carry none.
  std::unique_ptr<TFormDane> Otworz(bool numeracjaWlasna) {
    EXPECT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
    PlikiZadania& pl = E().Pliki();
    std::vector<TTypPodpory> typy(3);
    const char* nazwy[3] = {"Utwierdzenie", "Przegub", "Ściana dolna"};
    for (int k = 0; k < 3; ++k) {
      typy[k].Rodzaj = kPodporaSztywna;
      typy[k].Nazwa.Ustaw(nazwy[k]);
    }
    EXPECT_EQ(pl.TYP.ZapiszWszystkie(typy), StanPliku::Ok);
    std::vector<TPodpora> p(2);
    p[0].Wezel = 1, p[0].Typ = 1;
    p[0].Stopnie[0] = p[0].Stopnie[2] = p[0].Stopnie[4] = 1;
    p[1].Wezel = 4, p[1].Typ = 2, p[1].Typ2 = 3;
    p[1].Stopnie[2] = 1;
    EXPECT_EQ(pl.POD.ZapiszWszystkie(p), StanPliku::Ok);
    TNaglowekZadania h{};
    EXPECT_EQ(CzytajNaglowekZadania(pl.OGL, h), StanPliku::Ok);
    h.LiczbaPodpor = 2;
    h.ListaNumer = numeracjaWlasna ? 1 : 0;
    EXPECT_EQ(qd6::ZapiszNaglowekZadania(pl.OGL, h), StanPliku::Ok);
    auto f = std::make_unique<TFormDane>(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
    f->SetVisible(true);
    f->SpeedButtonMenu.SetDown(true);
    return f;
  }
  struct Lista {
    int okna = 0;
    std::string tytul;
    std::vector<std::string> linie;
  };
  // Runs `polecenie` and keeps what the list window showed.
  static Lista Pokaz(const std::function<void()>& polecenie) {
    Lista l;
    ui::App().ModalHandler = [&](ui::Form& d) {
      if (d.Name() != "TFormListy") return;
      ++l.okna;
      l.tytul = d.Caption();
      l.linie = dynamic_cast<TFormListaKolumn&>(d).LinieZNaglowkiem();
      d.SetModalResult(ui::mrOk);
    };
    polecenie();
    ui::App().ModalHandler = nullptr;
    return l;
  }
};

// The whole frame picked by a window: only the two feet are listed, with
// the columns X, Z and Yy that they hold; node 4 shows its two types in Z
// and nothing where it is free. The rows are numbered by position, or by
// node with the task's own numbering on.
TEST_F(ListaPodpor, PickedSupportsByDirectionAndType) {
  struct Przypadek {
    bool numeracjaWlasna;
    const char* drugi;
  };
  for (const Przypadek& c : {Przypadek{false, " 2       2/3    "}, Przypadek{true, " 4       2/3    "}}) {
    SCOPED_TRACE(c.numeracjaWlasna ? "node numbers" : "positions");
    auto f = Otworz(c.numeracjaWlasna);
    auto& menu = f->Podpory->PopupMenuPodpory;
    menu.OnPopup(&menu);
    ASSERT_TRUE(f->Podpory->PokazListaPodp.Visible());
    const Lista l = Pokaz([&] {
      f->Podpory->PokazListaPodp.Click();
      EXPECT_TRUE(f->PokazIkonyPodpor.Checked());
      f->PaintBoxSzkic.MouseDown(ui::mbLeft, {}, 1, 1);
      f->PaintBoxSzkic.MouseUp(ui::mbLeft, {}, 1900, 1400);
    });
    EXPECT_EQ(l.okna, 1);
    EXPECT_EQ(l.tytul, "Warunki podporowe");
    EXPECT_EQ(l.linie, (std::vector<std::string>{"Nr  X    Z   Yy ", " 1    1    1   1", c.drugi}));
    // One pick ends the command.
    EXPECT_FALSE(f->SpeedButtonZakoncz.Visible());
  }
}

// "Numer" in the open list switches the first column between the positions
// and the node numbers (the right foot is node 4, the second row) and is
// kept in the task: the next list opens with it as it was left.
TEST_F(ListaPodpor, NumberSwitchRenumbersTheOpenListAndIsKept) {
  auto f = Otworz(false);
  std::vector<std::vector<std::string>> widziane;
  std::vector<bool> zaznaczone;
  ui::App().ModalHandler = [&](ui::Form& d) {
    if (d.Name() != "TFormListy") return;
    auto& numer = dynamic_cast<ui::CheckBox&>(*d.FindComponent("CheckBoxNumery"));
    auto linie = [&d] {
      return dynamic_cast<TFormListaKolumn&>(d).LinieZNaglowkiem();
    };
    EXPECT_TRUE(numer.Visible());
    EXPECT_EQ(numer.Caption(), "Numer");
    zaznaczone.push_back(numer.Checked());
    widziane.push_back(linie());
    numer.Click();
    zaznaczone.push_back(numer.Checked());
    widziane.push_back(linie());
    d.SetModalResult(ui::mrOk);
  };
  auto lista = [&] {
    f->Podpory->PopupMenuPodpory.OnPopup(&f->Podpory->PopupMenuPodpory);
    f->Podpory->PokazListaPodp.Click();
    f->PaintBoxSzkic.MouseDown(ui::mbLeft, {}, 1, 1);
    f->PaintBoxSzkic.MouseUp(ui::mbLeft, {}, 1900, 1400);
  };
  lista();
  EXPECT_EQ(E().Naglowek().ListaNumer, 1);
  lista();
  ui::App().ModalHandler = nullptr;
  EXPECT_EQ(E().Naglowek().ListaNumer, 0);
  const std::string naglowek = "Nr  X    Z   Yy ", pierwszy = " 1    1    1   1";
  const std::vector<std::string> pozycje{naglowek, pierwszy, " 2       2/3    "};
  const std::vector<std::string> wezly{naglowek, pierwszy, " 4       2/3    "};
  EXPECT_EQ(zaznaczone, (std::vector<bool>{false, true, true, false}));
  EXPECT_EQ(widziane, (std::vector<std::vector<std::string>>{pozycje, wezly, wezly, pozycje}));
}

// "Lista typów" (full menu only) lists the three types at once, the names
// after two blanks in a column one wider than the longest name.
TEST_F(ListaPodpor, TypesByNumberAndName) {
  auto f = Otworz(false);
  auto& menu = f->Podpory->PopupMenuPodpory;
  f->SpeedButtonMenu.SetDown(false);
  menu.OnPopup(&menu);
  EXPECT_FALSE(f->Podpory->PokazListaTypPdp.Visible());
  f->SpeedButtonMenu.SetDown(true);
  menu.OnPopup(&menu);
  ASSERT_TRUE(f->Podpory->PokazListaTypPdp.Visible());
  const Lista l = Pokaz([&] { f->Podpory->PokazListaTypPdp.Click(); });
  EXPECT_EQ(l.okna, 1);
  EXPECT_EQ(l.tytul, "Lista typów podpór");
  EXPECT_EQ(l.linie, (std::vector<std::string>{"Nr Opis         ", " 1  Utwierdzenie", " 2  Przegub     ",
                                                " 3  Ściana dolna"}));
}

// "Zapisz" writes the list as a text file in code page 1250: the edition
// line, 140 dashes, the date line, 140 dashes, "Opis: " and the topic, then
// the heading line and the rows as the window shows them. A typed name gets
// ".TXT" after a lower-case extension; an existing file is replaced only
// after "Tak".
TEST_F(ListaPodpor, SavedListIsReadBackInCodePage1250) {
  auto f = Otworz(false);
  TNaglowekZadania& h = E().Naglowek();
  h.Temat.Ustaw("Hala żelbetowa");
  std::string wybrany;
  ui::App().DialogHandler = [&](ui::CommonDialog& d) {
    auto& o = dynamic_cast<ui::SaveDialog&>(d);
    EXPECT_EQ(o.Filter, "*.TXT|*.TXT");
    o.Accept((folder_ / wybrany).string());
    return true;
  };
  auto zapisz = [&](const std::string& nazwa) {
    wybrany = nazwa;
    ui::App().ModalHandler = [&](ui::Form& d) {
      if (d.Name() != "TFormListy") return;
      auto& z = dynamic_cast<ui::SpeedButton&>(*d.FindComponent("SpeedButtonZapisz"));
      EXPECT_TRUE(z.Visible());
      EXPECT_EQ(z.Caption(), "Zapisz");
      z.Click();
      d.SetModalResult(ui::mrOk);
    };
    f->Podpory->PopupMenuPodpory.OnPopup(&f->Podpory->PopupMenuPodpory);
    f->Podpory->PokazListaTypPdp.Click();
    ui::App().ModalHandler = nullptr;
  };
  auto bajty = [](const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  zapisz("typy.txt");
  ui::App().DialogHandler = nullptr;
  ASSERT_TRUE(fs::exists(folder_ / "typy.txt.TXT"));
  const std::string plik = bajty(folder_ / "typy.txt.TXT");
  const std::string kreska(140, '-');
  // "Ściana" and "żelbetowa" in code page 1250: Ś is 0x8C, ż is 0xBF.
  const std::string oczekiwany_ogon = "Opis: Hala \xBF" "elbetowa\r\n" "Nr Opis         \r\n" " 1  Utwierdzenie\r\n"
                                      " 2  Przegub     \r\n" " 3  \x8C" "ciana dolna\r\n";
  ASSERT_GE(plik.size(), oczekiwany_ogon.size());
  EXPECT_EQ(plik.substr(plik.size() - oczekiwany_ogon.size()), oczekiwany_ogon);
  const std::string poczatek = "Tobrin6 Pr\xEAty  wersja 6.24\r\n" + kreska + "\r\nData: ";
  EXPECT_EQ(plik.substr(0, poczatek.size()), poczatek);
  const std::size_t typ = plik.find("; Zadanie: Test; Typ: Rama p\xB3" "aska\r\n" + kreska + "\r\nOpis: ");
  EXPECT_NE(typ, std::string::npos);

  // Saving again under "typy.txt" finds "typy.txt.TXT": "Nie" keeps it, "Tak"
  // replaces it with the list of the renamed types.
  wybrany = "typy.txt";
  ui::App().DialogHandler = [&](ui::CommonDialog& d) {
    dynamic_cast<ui::SaveDialog&>(d).Accept((folder_ / wybrany).string());
    return true;
  };
  std::vector<TTypPodpory> typy;
  ASSERT_EQ(E().Pliki().TYP.CzytajWszystkie(typy), StanPliku::Ok);
  typy[1].Nazwa.Ustaw("Wahacz");
  ASSERT_EQ(E().Pliki().TYP.ZapiszWszystkie(typy), StanPliku::Ok);
  odpowiedzi_ = {false};
  zapisz("typy.txt");
  EXPECT_TRUE(BylKomunikat("Plik istnieje"));
  EXPECT_EQ(bajty(folder_ / "typy.txt.TXT"), plik);
  odpowiedzi_ = {true};
  zapisz("typy.txt");
  EXPECT_NE(bajty(folder_ / "typy.txt.TXT").find(" 2  Wahacz      \r\n"), std::string::npos);
  ui::App().DialogHandler = nullptr;
}

// "Schowek" copies the caption, the headings and each row's fields joined by
// TAB ("Ściana dolna" is two fields), then is disabled.
TEST_F(ListaPodpor, ListCopiedToTheClipboardByFields) {
  auto f = Otworz(false);
  ui::GetClipboard().Clear();
  bool wylaczony = false;
  ui::App().ModalHandler = [&](ui::Form& d) {
    if (d.Name() != "TFormListy") return;
    auto& s = dynamic_cast<ui::SpeedButton&>(*d.FindComponent("SpeedButtonSchowek"));
    EXPECT_TRUE(s.Visible());
    s.Click();
    wylaczony = !s.Enabled();
    d.SetModalResult(ui::mrOk);
  };
  f->Podpory->PopupMenuPodpory.OnPopup(&f->Podpory->PopupMenuPodpory);
  f->Podpory->PokazListaTypPdp.Click();
  ui::App().ModalHandler = nullptr;
  EXPECT_TRUE(wylaczony);
  EXPECT_EQ(ui::GetClipboard().AsText(),
            "Lista typów podpór\r\nNr\t Opis \r\n1\tUtwierdzenie\r\n2\tPrzegub\r\n3\tŚciana\tdolna\r\n");
}

// "?" of the list, and Backspace on its OK, ask for the help under the
// list's keyword; the task's hint file has no text for it, so the answer
// is "Nie ma opisu hasła:" with the keyword, once for each.
TEST_F(ListaPodpor, HelpUnderTheListsKeyword) {
  fs::create_directories(folder_ / "bin");
  fs::copy_file(fs::path(QD6_SOURCE_DIR) / "data" / PlikPorad, folder_ / "bin" / PlikPorad);
  ASSERT_TRUE(ZapiszTekstRejestru(std::string(KluczBazowy) + "\\BEAM", "Miejsce", (folder_ / "bin").string()));
  auto f = Otworz(false);
  std::vector<std::vector<std::string>> komunikaty;
  ui::App().ModalHandler = [&](ui::Form& d) {
    if (d.Name() != "TFormListy") {
      ui::MessageDescription m;
      if (d.DescribeMessage(m)) komunikaty.push_back(m.Lines);
      d.SetModalResult(ui::mrOk);
      return;
    }
    auto& pomoc = dynamic_cast<ui::SpeedButton&>(*d.FindComponent("SpeedButtonHelp"));
    auto& ok = dynamic_cast<ui::Button&>(*d.FindComponent("ButtonOK"));
    EXPECT_TRUE(pomoc.Visible());
    pomoc.Click();
    d.PressKey(&ok, 8, 0, 8);
    d.SetModalResult(ui::mrOk);
  };
  f->Podpory->PopupMenuPodpory.OnPopup(&f->Podpory->PopupMenuPodpory);
  f->Podpory->PokazListaTypPdp.Click();
  ui::App().ModalHandler = nullptr;
  int razy = 0;
  for (const auto& k : komunikaty)
    if (!k.empty() && k.front() == "Nie ma opisu hasła:") {
      ++razy;
      EXPECT_EQ(k, (std::vector<std::string>{"Nie ma opisu hasła:", "Pokaż/Podpory/Typy podpór"}));
    }
  EXPECT_EQ(razy, 2);
}

// Printing "Lista typów" through its window. The print takes 13 lines: the
// page header (version line, dashes, the column headings of the open list),
// the date line, dashes, "Opis: …", an empty line, the caption, an empty
// line, the heading line and the three types.
class WydrukListy : public ListaPodpor {
 protected:
  void SetUp() override {
    ListaPodpor::SetUp();
    EXPECT_TRUE(ZapiszFlageRejestru(std::string(KluczBazowy) + "\\PRINTER", "HP4L", true));
    ui::Printer& p = ui::GetPrinter();
    p.FileName = (folder_ / "lista.pdf").string();
    p.SetResolution(100);
  }
  void TearDown() override {
    ui::App().ModalHandler = nullptr;
    ui::GetPrinter().FileName.clear();
    ListaPodpor::TearDown();
  }
  // "Drukuj" of the types list; `opis` answers the print dialog.
  static void Drukuj(TFormDane& f, const std::function<void(TFormNumerStr&)>& opis) {
    ui::App().ModalHandler = [&](ui::Form& d) {
      if (auto* o = dynamic_cast<TFormNumerStr*>(&d)) {
        opis(*o);
        return;
      }
      if (d.Name() != "TFormListy") return;
      auto& druk = dynamic_cast<ui::SpeedButton&>(*d.FindComponent("SpeedButtonDruk"));
      EXPECT_TRUE(druk.Visible());
      EXPECT_EQ(druk.Caption(), "Drukuj");
      druk.Click();
      d.SetModalResult(ui::mrOk);
    };
    f.Podpory->PopupMenuPodpory.OnPopup(&f.Podpory->PopupMenuPodpory);
    f.Podpory->PokazListaTypPdp.Click();
    ui::App().ModalHandler = nullptr;
  }
  TNaglowekZadania NaglowekZPliku() {
    TNaglowekZadania h{};
    EXPECT_EQ(CzytajNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
    return h;
  }
};

// A numbered page of N lines holds N - 1 lines and the footer; an
// unnumbered one N lines. 13 lines on pages of 14: numbered, 13 lines fill
// page 1 and the break opens page 2 with its 3 header lines; unnumbered,
// they fit on one page. On pages of 20 both fit on one. Each footer raises
// the page number, which the task file keeps.
TEST_F(WydrukListy, PagesAndFootersByLinesPerPage) {
  struct Przypadek {
    int pierwsza, linii, strony, potem;
  };
  for (const Przypadek& c : {Przypadek{1, 14, 2, 3}, Przypadek{-1, 14, 1, -1}, Przypadek{1, 20, 1, 2},
                             Przypadek{4, 10, 2, 6}}) {
    SCOPED_TRACE(std::to_string(c.pierwsza) + " / " + std::to_string(c.linii));
    fs::remove(folder_ / "lista.pdf");
    {
      auto f = Otworz(false);
      TNaglowekZadania& h = E().Naglowek();
      h.PierwszaStrona = c.pierwsza;
      h.LiniiNaStronie = c.linii;
      h.BezNowejStrony = 0;
      int okna = 0;
      Drukuj(*f, [&](TFormNumerStr& o) {
        ++okna;
        EXPECT_EQ(o.Caption(), "Opis tabeli");
        EXPECT_EQ(o.LabelNumer.Caption(), "Numer początkowej strony");
        EXPECT_EQ(o.CheckBoxRys.Caption(), "Rysunek z numerami");
        EXPECT_TRUE(o.LabelEnter.Visible());
        EXPECT_EQ(o.LabelEnter.Caption(), "Zakończ klawiszem Enter");
        EXPECT_EQ(o.EditNumer.Visible(), c.pierwsza >= 0);
        if (c.pierwsza >= 0) { EXPECT_EQ(o.EditNumer.Text(), std::to_string(c.pierwsza)); }
        EXPECT_EQ(o.LabelLiczba.Visible(), c.pierwsza > 0);
        if (c.pierwsza > 0) { EXPECT_EQ(o.LabelLiczba.Caption(), "Wydrukowano stron: " + std::to_string(c.pierwsza - 1)); }
        EXPECT_EQ(o.LabelNaStronie.Caption(), "Liczba linii na stronie: " + std::to_string(c.linii));
        EXPECT_FALSE(o.SpeedButtonBufor.Visible());
        o.ButtonOK.Click();
      });
      EXPECT_EQ(okna, 1);
      EXPECT_EQ(NaglowekZPliku().PierwszaStrona, c.potem);
    }
    // Closing the editor ends the job that HP4L kept open.
    EXPECT_FALSE(ui::GetPrinter().Printing());
    ASSERT_TRUE(fs::exists(folder_ / "lista.pdf"));
    EXPECT_EQ(testy::StronyPdf(folder_ / "lista.pdf"), c.strony);
  }
}

// "Anuluj" prints nothing and leaves the page number as it was.
TEST_F(WydrukListy, CancelledDialogPrintsNothing) {
  {
    auto f = Otworz(false);
    E().Naglowek().PierwszaStrona = 2;
    Drukuj(*f, [](TFormNumerStr& o) { o.SpeedButtonAnuluj.Click(); });
    EXPECT_FALSE(ui::GetPrinter().Printing());
  }
  EXPECT_FALSE(fs::exists(folder_ / "lista.pdf"));
}

// Without "Od nowej strony" a second print goes on on the open page below
// the first: the dialog shows the 13 lines waiting, the second table adds
// its caption block (empty line, caption, empty line, headings) and its 3
// rows, 20 lines in all; "Drukuj z bufora" of a third print finishes the
// page, one page for both tables.
TEST_F(WydrukListy, PrintsShareThePageUntilPrintedFromTheBuffer) {
  {
    auto f = Otworz(false);
    TNaglowekZadania& h = E().Naglowek();
    h.PierwszaStrona = -1;
    h.LiniiNaStronie = 60;
    h.BezNowejStrony = 1;
    Drukuj(*f, [](TFormNumerStr& o) {
      EXPECT_FALSE(o.SpeedButtonBufor.Visible());
      o.ButtonOK.Click();
    });
    EXPECT_TRUE(ui::GetPrinter().Printing());
    Drukuj(*f, [](TFormNumerStr& o) {
      EXPECT_TRUE(o.SpeedButtonBufor.Visible());
      EXPECT_EQ(o.LabelWBuforze.Caption(), "Liczba linii w buforze: 13");
      o.ButtonOK.Click();
    });
    Drukuj(*f, [](TFormNumerStr& o) {
      EXPECT_EQ(o.LabelWBuforze.Caption(), "Liczba linii w buforze: 20");
      o.SpeedButtonBufor.Click();
    });
  }
  EXPECT_FALSE(ui::GetPrinter().Printing());
  ASSERT_TRUE(fs::exists(folder_ / "lista.pdf"));
  EXPECT_EQ(testy::StronyPdf(folder_ / "lista.pdf"), 1);
}

// "Ustaw stronę" of the print dialog: a top margin of 15 mm on an A4 page
// with the default printer strips leaves the whole part of
// (297 - 15 - 7 - 5) / 4 = 67.5, 67 lines; after OK the task file keeps the
// margin and the count and the dialog shows it. Cancelling the print
// leaves the settings stored.
TEST_F(WydrukListy, PageSettingsCountWholeLines) {
  auto f = Otworz(false);
  E().Naglowek().LiniiNaStronie = 0;
  ui::App().ModalHandler = [&](ui::Form& d) {
    if (auto* o = dynamic_cast<TFormNumerStr*>(&d)) {
      o->SpeedButtonUstaw.Click();
      EXPECT_EQ(o->LabelNaStronie.Caption(), "Liczba linii na stronie: 67");
      o->SpeedButtonAnuluj.Click();
      return;
    }
    if (auto* s = dynamic_cast<TFormStrona*>(&d)) {
      s->EditGorny.SetText("15 mm");
      EXPECT_EQ(s->EditLinii.Text(), "67");
      s->ButtonOK.Click();
      return;
    }
    if (d.Name() != "TFormListy") return;
    dynamic_cast<ui::SpeedButton&>(*d.FindComponent("SpeedButtonDruk")).Click();
    d.SetModalResult(ui::mrOk);
  };
  f->Podpory->PopupMenuPodpory.OnPopup(&f->Podpory->PopupMenuPodpory);
  f->Podpory->PokazListaTypPdp.Click();
  ui::App().ModalHandler = nullptr;
  const TNaglowekZadania h = NaglowekZPliku();
  EXPECT_EQ(h.PusteLinieNaGorze, 15);
  EXPECT_EQ(h.LiniiNaStronie, 67);
  EXPECT_FALSE(fs::exists(folder_ / "lista.pdf"));
}

}  // namespace
}  // namespace qd6::edytor::test
