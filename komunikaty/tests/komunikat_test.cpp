#include "komunikaty/komunikat.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "komunikaty/komunikat_formy.h"
#include "common/rejestr.h"
#include "platform/procesy.h"
#include "ui/aplikacja.h"
#include "ui/clipboard.h"
#include "ui/opis_formularza.h"
#include "ui/skrypt.h"

namespace fs = std::filesystem;
using namespace qd6;

namespace {

enum class Program { Edytor, Solver, Wyniki };
const char* NazwaProgramu(Program p) {
  return p == Program::Edytor ? "edytor" : p == Program::Solver ? "solver" : "wyniki";
}

// The parts every message form has, whichever program it belongs to.
struct Widok {
  ui::Form* form = nullptr;
  ui::Panel* panel = nullptr;
  ui::Label* linia2 = nullptr;
  ui::Control* pierwszy = nullptr;  // the confirming button
  ui::Control* drugi = nullptr;     // the declining button
};

Widok Zobacz(ui::Form& f) {
  Widok w;
  w.form = &f;
  if (auto* e = dynamic_cast<edytor::TFormMojBlad*>(&f)) {
    w = {&f, &e->PanelOpis, &e->Label1, &e->SpeedButtonOK, &e->SpeedButtonNie};
  } else if (auto* s = dynamic_cast<solver::TFormMojBlad*>(&f)) {
    w = {&f, &s->PanelOpis, &s->Label1, &s->ButtonOK, &s->ButtonTak};
  } else if (auto* r = dynamic_cast<wyniki::TFormMojBlad*>(&f)) {
    w = {&f, &r->PanelOpis, &r->Label1, &r->SpeedButtonOK, &r->SpeedButtonNie};
  }
  return w;
}

// The programs' parts of the dialog, fresh for every test.
StanKomunikatowEdytora stanEdytora;
StanKomunikatowWynikow stanWynikow;

bool Pokaz(Program p, const std::string& naglowek, const std::string& l1, const std::string& l2,
           const std::string& b1, const std::string& b2) {
  switch (p) {
    case Program::Edytor:
      return PokazKomunikatEdytora(stanEdytora, {naglowek, l1, l2, b1, b2});
    case Program::Solver:
      return PokazKomunikatObliczen({naglowek, l1, l2, b1, b2});
    case Program::Wyniki:
      return PokazKomunikat(stanWynikow, {naglowek, l1, l2, b1, b2});
  }
  return false;
}

void Enter(ui::Form& f) { f.PressKey(f.ActiveControl(), ui::VK_RETURN, 0, U'\r'); }

class KomunikatTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string n = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : n)
      if (c == '/') c = '_';
    dir_ = fs::path(QD6_TEST_WORK_DIR) / ("komunikat_" + n);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    ::setenv("QD6_REGISTRY", (dir_ / "registry.ini").c_str(), 1);
    ::setenv("QD6_UI", "headless", 1);
    ::unsetenv("QD6_SCRIPT");
    ui::Script::Reset();
    stanEdytora = StanKomunikatowEdytora{};
    stanWynikow = StanKomunikatowWynikow{};
  }
  void TearDown() override { ui::App().ModalHandler = nullptr; }
  // Shows the message with a handler that acts on its form; returns the
  // result and what the handler saw.
  bool Z(Program p, const std::string& nag, const std::string& l1, const std::string& l2, const std::string& b1,
         const std::string& b2, const std::function<void(Widok&)>& akcja) {
    ui::App().ModalHandler = [&](ui::Form& f) {
      Widok w = Zobacz(f);
      ASSERT_NE(w.panel, nullptr);
      akcja(w);
    };
    bool r = Pokaz(p, nag, l1, l2, b1, b2);
    ui::App().ModalHandler = nullptr;
    return r;
  }
  fs::path dir_;
};

const Program kProgramy[] = {Program::Edytor, Program::Solver, Program::Wyniki};

TEST_F(KomunikatTest, KoloryPaneluITekstuWedlugNaglowka) {
  struct P {
    const char* naglowek;
    ui::Color panel;
    ui::Color tekst;  // of the panel and of the second line
  };
  // "BŁĄD" keeps the form's yellow lettering; any unknown caption is coloured
  // like "PYTANIE".
  const P przypadki[] = {{"BŁĄD", ui::clRed, ui::clYellow},
                         {"INFORMACJA", ui::clLime, ui::clBlack},
                         {"UWAGA", ui::clYellow, ui::clMaroon},
                         {"PYTANIE", ui::clAqua, ui::clNavy},
                         {"Coś innego", ui::clAqua, ui::clNavy}};
  for (Program p : kProgramy)
    for (const P& c : przypadki) {
      SCOPED_TRACE(std::string(NazwaProgramu(p)) + " " + c.naglowek);
      Z(p, c.naglowek, "Linia pierwsza", "druga", "OK", "", [&](Widok& w) {
        EXPECT_EQ(w.form->Caption(), c.naglowek);
        EXPECT_EQ(w.panel->GetColor(), c.panel);
        EXPECT_EQ(w.panel->EffectiveFont().Color, c.tekst);
        EXPECT_EQ(w.linia2->EffectiveFont().Color, c.tekst);
        EXPECT_EQ(w.panel->Caption(), "Linia pierwsza");
        w.pierwszy->Click();
      });
    }
}

// The second line centred in the panel: as wide as its text in its font
// (the layout's measure, the same in both backends), its middle on the
// panel's middle.
void SprawdzWysrodkowanie(const Widok& w) {
  EXPECT_EQ(w.linia2->Width(), ui::MeasureText(w.linia2->EffectiveFont(), w.linia2->Caption()).cx);
  EXPECT_EQ(w.linia2->Left(), w.panel->Width() / 2 - w.linia2->Width() / 2);
}

TEST_F(KomunikatTest, DrugaLiniaUcietaDo45ZnakowIWysrodkowana) {
  // 60 characters, Polish letters among them: the cut counts characters.
  std::string l2;
  for (int i = 0; i < 6; ++i) l2 += "ąbcdęfghij";
  std::string oczekiwana;
  for (int i = 0; i < 4; ++i) oczekiwana += "ąbcdęfghij";
  oczekiwana += "ąbcdę";
  for (Program p : kProgramy) {
    SCOPED_TRACE(NazwaProgramu(p));
    Z(p, "UWAGA", "Tekst", l2, "OK", "", [&](Widok& w) {
      EXPECT_TRUE(w.linia2->Visible());
      EXPECT_EQ(w.linia2->Caption(), oczekiwana);
      SprawdzWysrodkowanie(w);
      w.pierwszy->Click();
    });
    // An empty second line hides the label.
    Z(p, "UWAGA", "Tekst", "", "OK", "", [&](Widok& w) {
      EXPECT_FALSE(w.linia2->Visible());
      w.pierwszy->Click();
    });
  }
  EXPECT_EQ(UtnijDrugaLinie("krótka"), "krótka");
}

// A first line wider than the panel widens the panel and the window; the
// buttons keep their places right of the panel and the second line is
// centred in the wider panel; 24 pixels leave room for the bevels. A short
// line keeps the documented panel; the window is the panel and the button
// column 8 pixels in from the form's edges and 8 apart (the column as wide
// as its widest button: 68 in the editor, the 75 of a button in its bevel
// and 12 in the solver, 85 in the results program).
TEST_F(KomunikatTest, DlugaPierwszaLiniaPoszerzaOkno) {
  const std::string dluga(60, 'x');
  struct P {
    Program p;
    int panel, okno;  // documented panel width, the window's client width
  };
  const P przypadki[] = {{Program::Edytor, 465, 8 + 465 + 8 + 68 + 8},
                         {Program::Solver, 465, 8 + 465 + 8 + 75 + 12 + 8},
                         {Program::Wyniki, 557, 8 + 557 + 8 + 85 + 8}};
  for (const P& c : przypadki) {
    SCOPED_TRACE(NazwaProgramu(c.p));
    Z(c.p, "UWAGA", "krótka", "", "OK", "Nie", [&](Widok& w) {
      EXPECT_EQ(w.panel->Width(), c.panel);
      EXPECT_EQ(w.form->ClientWidth(), c.okno);
      w.pierwszy->Click();
    });
    Z(c.p, "UWAGA", dluga, "druga", "OK", "Nie", [&](Widok& w) {
      const int potrzeba = ui::MeasureText(w.panel->EffectiveFont(), dluga).cx + 24;
      ASSERT_GT(potrzeba, c.panel);
      EXPECT_EQ(w.panel->Width(), potrzeba);
      EXPECT_EQ(w.form->ClientWidth(), c.okno + (potrzeba - c.panel));
      for (ui::Control* b : {w.pierwszy, w.drugi}) {
        EXPECT_GT(b->Left(), w.panel->BoundsRect().Right) << b->Name();
        EXPECT_LE(b->Left() + b->Width(), w.form->ClientWidth()) << b->Name();
      }
      SprawdzWysrodkowanie(w);
      w.pierwszy->Click();
    });
  }
}

TEST_F(KomunikatTest, PrzyciskiIWynikiOdpowiedzi) {
  enum Akcja { Pierwszy, Drugi, Zamkniecie, KlawiszEnter };
  struct P {
    Akcja akcja;
    bool wynik;
  };
  const P przypadki[] = {{Pierwszy, true}, {Drugi, false}, {Zamkniecie, false}, {KlawiszEnter, true}};
  for (Program p : kProgramy) {
    for (const P& c : przypadki) {
      SCOPED_TRACE(std::string(NazwaProgramu(p)) + " akcja " + std::to_string(c.akcja));
      bool r = Z(p, "PYTANIE", "Czy zapisać?", "", "Tak", "Nie", [&](Widok& w) {
        EXPECT_TRUE(w.pierwszy->Visible());
        EXPECT_TRUE(w.drugi->Visible());
        EXPECT_EQ(w.pierwszy->Caption(), "Tak");
        EXPECT_EQ(w.drugi->Caption(), "Nie");
        switch (c.akcja) {
          case Pierwszy: w.pierwszy->Click(); break;
          case Drugi: w.drugi->Click(); break;
          case Zamkniecie: break;  // the handler ends without a result: the close box
          case KlawiszEnter: Enter(*w.form); break;
        }
      });
      EXPECT_EQ(r, c.wynik);
    }
    // A question that puts "Nie" first: closed unanswered, it answers "Nie"
    // (true), never the second button's "Tak".
    const P nieNajpierw[] = {{Pierwszy, true}, {Drugi, false}, {Zamkniecie, true}, {KlawiszEnter, true}};
    for (const P& c : nieNajpierw) {
      SCOPED_TRACE(std::string(NazwaProgramu(p)) + " Nie/Tak, akcja " + std::to_string(c.akcja));
      bool r = Z(p, "PYTANIE", "Usunąć wszystkie wymiary?", "", "Nie", "Tak", [&](Widok& w) {
        EXPECT_EQ(w.pierwszy->Caption(), "Nie");
        EXPECT_EQ(w.drugi->Caption(), "Tak");
        switch (c.akcja) {
          case Pierwszy: w.pierwszy->Click(); break;
          case Drugi: w.drugi->Click(); break;
          case Zamkniecie: break;
          case KlawiszEnter: Enter(*w.form); break;
        }
      });
      EXPECT_EQ(r, c.wynik);
    }
    // One button: the second is hidden, the first returns true.
    SCOPED_TRACE(NazwaProgramu(p));
    bool r = Z(p, "BŁĄD", "Zadanie zniszczone", "", "OK", "", [&](Widok& w) {
      EXPECT_FALSE(w.drugi->Visible());
      EXPECT_EQ(w.pierwszy->Caption(), "OK");
      Enter(*w.form);
    });
    EXPECT_TRUE(r);
  }
}

TEST_F(KomunikatTest, EdytorNiePokazujWiecejWylaczaIWlaczaInformacje) {
  auto& s = stanEdytora;
  ASSERT_TRUE(s.PokazujInformacje);
  auto box = [](Widok& w) { return &dynamic_cast<edytor::TFormMojBlad&>(*w.form).CheckBoxPytaj; };
  // The box is offered, starts unticked; ticked and confirmed it turns the
  // switch off.
  EXPECT_TRUE(Z(Program::Edytor, "INFORMACJA", "Wybierz węzeł", "", "OK", "", [&](Widok& w) {
    EXPECT_TRUE(box(w)->Visible());
    EXPECT_FALSE(box(w)->Checked());
    box(w)->Click();
    w.pierwszy->Click();
  }));
  EXPECT_FALSE(s.PokazujInformacje);
  // Later information boxes offer no check box.
  Z(Program::Edytor, "INFORMACJA", "Wybierz pręt", "", "OK", "", [&](Widok& w) {
    EXPECT_FALSE(box(w)->Visible());
    w.drugi->Visible() ? w.drugi->Click() : w.form->Close();
  });
  EXPECT_FALSE(s.PokazujInformacje) << "closing without the first button changes nothing";
  // The second button of a question leaves it as it is too.
  EXPECT_FALSE(Z(Program::Edytor, "PYTANIE", "Usunąć?", "", "Tak", "Nie", [&](Widok& w) { w.drugi->Click(); }));
  EXPECT_FALSE(s.PokazujInformacje);
  // The next message of any kind confirmed with its first button turns it on.
  Z(Program::Edytor, "UWAGA", "Brak podpór", "", "OK", "", [&](Widok& w) {
    EXPECT_FALSE(box(w)->Visible()) << "only information boxes offer it";
    w.pierwszy->Click();
  });
  EXPECT_TRUE(s.PokazujInformacje);
}

// The choice mode with either order of the buttons: the button captioned
// "Pręty" leaves the bars and hints "Tylko pręty", the one captioned
// "Powłoki" the plane elements, wherever it stands.
TEST_F(KomunikatTest, EdytorWyborPretowLubPowlok) {
  auto& s = stanEdytora;
  std::string wywolane;
  s.TylkoBelkiClick = [&] { wywolane += "P"; };
  s.TylkoPlytyClick = [&] { wywolane += "S"; };
  struct P {
    bool powlokiPierwsze, pierwszy;
    const char* wywolanie;
    bool prety, plaskie;  // pick targets afterwards, both set before
  };
  const P przypadki[] = {{false, true, "P", true, false},
                         {false, false, "S", false, true},
                         {true, true, "S", false, true},
                         {true, false, "P", true, false}};
  for (const P& c : przypadki) {
    SCOPED_TRACE(std::string(c.powlokiPierwsze ? "Powłoki" : "Pręty") + (c.pierwszy ? " first button" : " second"));
    wywolane.clear();
    s.WyborPretyPowloki = true;
    s.PowlokiPierwsze = c.powlokiPierwsze;
    s.WybieranePrety = s.WybieranePlaskie = true;
    const char* b1 = c.powlokiPierwsze ? "Powłoki" : "Pręty";
    const char* b2 = c.powlokiPierwsze ? "Pręty" : "Powłoki";
    bool r = Z(Program::Edytor, "UWAGA", "Wybierz powłoki lub pręty", "", b1, b2, [&](Widok& w) {
      auto& f = dynamic_cast<edytor::TFormMojBlad&>(*w.form);
      EXPECT_FALSE(f.SpeedButtonNie.Flat());
      EXPECT_EQ(f.SpeedButtonNie.Hint(), std::string("Tylko ") + (c.powlokiPierwsze ? "pręty" : "powłoki"));
      EXPECT_EQ(f.SpeedButtonOK.Hint(), std::string("Tylko ") + (c.powlokiPierwsze ? "powłoki" : "pręty"));
      EXPECT_EQ(f.SpeedButtonOK.GetFont().Size, 10);
      EXPECT_EQ(f.SpeedButtonOK.GetFont().Color, ui::clBlue);
      EXPECT_TRUE(f.SpeedButtonOK.GetFont().Style & ui::fsUnderline);
      (c.pierwszy ? w.pierwszy : w.drugi)->Click();
    });
    EXPECT_TRUE(r) << "both buttons answer the choice";
    EXPECT_EQ(wywolane, c.wywolanie);
    EXPECT_FALSE(s.WyborPretyPowloki);
    EXPECT_EQ(s.WybieranePrety, c.prety);
    EXPECT_EQ(s.WybieranePlaskie, c.plaskie);
  }
  s.PowlokiPierwsze = false;
  // Closed by the window: the mode stays set, so the caller stops.
  s.WyborPretyPowloki = true;
  EXPECT_FALSE(Z(Program::Edytor, "UWAGA", "Wybierz powłoki lub pręty", "", "Pręty", "Powłoki", [](Widok&) {}));
  EXPECT_TRUE(s.WyborPretyPowloki);
}

TEST_F(KomunikatTest, InneKlawiszeIdaDoOknaGlownego) {
  std::u32string edytor, wyniki;
  stanEdytora.ButtonZamknijKeyPress = [&](ui::KeyChar& k) { edytor += k; };
  stanWynikow.ButtonZamknijKeyPress = [&](ui::KeyChar& k) { wyniki += k; };
  auto typuj = [](Widok& w) {
    w.form->PressKey(w.form->ActiveControl(), 'A', 0, U'a');
    w.form->PressKey(w.form->ActiveControl(), ui::VK_ESCAPE, 0, 27);
    EXPECT_EQ(w.form->GetModalResult(), ui::mrNone);
    Enter(*w.form);
  };
  EXPECT_TRUE(Z(Program::Edytor, "PYTANIE", "Q", "", "Tak", "Nie", typuj));
  EXPECT_TRUE(Z(Program::Wyniki, "PYTANIE", "Q", "", "Tak", "Nie", typuj));
  EXPECT_EQ(edytor, U"a\x1b");
  EXPECT_EQ(wyniki, U"a\x1b");
}

TEST_F(KomunikatTest, WynikiAnulujTylkoGdyDrugiPrzyciskNieJestNie) {
  auto anuluj = [](Widok& w) { return &dynamic_cast<wyniki::TFormMojBlad&>(*w.form).SpeedButtonAnuluj; };
  Z(Program::Wyniki, "PYTANIE", "Zapisać?", "", "Tak", "Nie", [&](Widok& w) {
    EXPECT_FALSE(anuluj(w)->Visible());
    w.pierwszy->Click();
  });
  Z(Program::Wyniki, "INFORMACJA", "Koniec", "", "OK", "", [&](Widok& w) {
    EXPECT_FALSE(anuluj(w)->Visible());
    EXPECT_FALSE(w.drugi->Visible());
    w.pierwszy->Click();
  });
  // Beside "Nie" "Tak" it is shown too, and it keeps from the "Tak": the
  // question is answered "Nie".
  bool nie = Z(Program::Wyniki, "PYTANIE", "Usunąć wszystkie zestawy?", "", "Nie", "Tak", [&](Widok& w) {
    EXPECT_TRUE(anuluj(w)->Visible());
    anuluj(w)->Click();
  });
  EXPECT_TRUE(nie);
  // Another second text shows "Anuluj", which answers no.
  bool r = Z(Program::Wyniki, "UWAGA", "Wybierz powłoki lub pręty", "", "Pręty", "Powłoki", [&](Widok& w) {
    EXPECT_TRUE(anuluj(w)->Visible());
    anuluj(w)->Click();
  });
  EXPECT_FALSE(r);
}

TEST_F(KomunikatTest, WynikiWyborPretowLubPlaskich) {
  auto& s = stanWynikow;
  std::string wywolane;
  s.TylkoBelkiClick = [&] { wywolane += "P"; };
  s.TylkoPlaskieClick = [&] { wywolane += "E"; };
  for (bool pierwszy : {true, false}) {
    wywolane.clear();
    s.WyborPretyPowloki = true;
    bool r = Z(Program::Wyniki, "UWAGA", "Wybierz powłoki lub pręty", "", "Pręty", "Powłoki", [&](Widok& w) {
      auto& f = dynamic_cast<wyniki::TFormMojBlad&>(*w.form);
      EXPECT_FALSE(f.SpeedButtonNie.Flat()) << "flat only when it reads \"Nie\"";
      EXPECT_EQ(f.SpeedButtonOK.GetFont().Size, 10);
      (pierwszy ? w.pierwszy : w.drugi)->Click();
    });
    EXPECT_TRUE(r);
    EXPECT_EQ(wywolane, pierwszy ? "P" : "E");
    EXPECT_FALSE(s.WyborPretyPowloki);
  }
  // "Anuluj" leaves the flag set, so the caller does nothing.
  s.WyborPretyPowloki = true;
  EXPECT_FALSE(Z(Program::Wyniki, "UWAGA", "Wybierz powłoki lub pręty", "", "Pręty", "Powłoki", [](Widok& w) {
    dynamic_cast<wyniki::TFormMojBlad&>(*w.form).SpeedButtonAnuluj.Click();
  }));
  EXPECT_TRUE(s.WyborPretyPowloki);
}

TEST_F(KomunikatTest, WynikiNiePytajWiecejUstawiaFlageNaglowka) {
  auto& s = stanWynikow;
  int zapisy = 0;
  s.ZapiszNaglowekZadania = [&] { ++zapisy; };
  // Without PokazPytaj the box stays hidden.
  Z(Program::Wyniki, "PYTANIE", "Czy jest to płyta fundamentowa?", "", "Tak", "Nie", [&](Widok& w) {
    EXPECT_FALSE(dynamic_cast<wyniki::TFormMojBlad&>(*w.form).CheckBoxPytaj.Visible());
    w.drugi->Click();
  });
  s.PokazPytaj = true;
  bool r = Z(Program::Wyniki, "PYTANIE", "Czy jest to płyta fundamentowa?", "(Wariant nr: 1 Ciężar własny)", "Tak",
             "Nie", [&](Widok& w) {
               auto& box = dynamic_cast<wyniki::TFormMojBlad&>(*w.form).CheckBoxPytaj;
               EXPECT_TRUE(box.Visible());
               box.Click();
               box.Click();  // ticked and unticked again
               EXPECT_FALSE(box.Checked());
               w.drugi->Click();
             });
  EXPECT_FALSE(r);
  EXPECT_TRUE(s.NiePytajOPlycieFundamentowej);
  EXPECT_EQ(zapisy, 2) << "every click writes the header";
}

TEST_F(KomunikatTest, WynikiKontakt) {
  std::vector<std::string> starty;
  platform::Shell::setHook([&](const platform::ProcessStart& st, std::string&) {
    for (const auto& a : st.arguments) starty.push_back(a);
    starty.push_back(st.program);
    return true;
  });
  Z(Program::Wyniki, "BŁĄD", "Błąd programu", "Kontakt", "OK", "", [&](Widok& w) {
    auto& f = dynamic_cast<wyniki::TFormMojBlad&>(*w.form);
    EXPECT_TRUE(f.SpeedButtonKontakt.Visible());
    EXPECT_FALSE(f.Label1.Visible());
    f.SpeedButtonKontakt.Click();
    w.pierwszy->Click();
  });
  platform::Shell::setHook(nullptr);
  bool mailto = false;
  for (const auto& a : starty) mailto = mailto || a == std::string("mailto:") + AdresPomocy;
  // Opening needs a desktop; where there is none the link is not opened.
  if (platform::DesktopAvailable()) {
    EXPECT_TRUE(mailto);
  }
}

TEST_F(KomunikatTest, KolorTlaZUstawien) {
  const std::string k = std::string(KluczBazowy) + "\\VURODA";
  EXPECT_EQ(KolorTlaOkien(), ui::clBtnFace) << "no settings";
  ASSERT_TRUE(ZapiszTekstRejestru(k, "Kolor", "1"));
  EXPECT_EQ(KolorTlaOkien(), ui::clBtnFace);
  ASSERT_TRUE(ZapiszTekstRejestru(k, "Kolor", "2"));
  ASSERT_TRUE(ZapiszTekstRejestru(k, "Red", "10"));
  ASSERT_TRUE(ZapiszTekstRejestru(k, "Blue", "300"));  // cut to its low byte: 44
  ASSERT_TRUE(ZapiszTekstRejestru(k, "Green", ""));    // empty: 250
  EXPECT_EQ(KolorTlaOkien(), static_cast<ui::Color>(0x022CFA0A));
  ASSERT_TRUE(ZapiszTekstRejestru(k, "Green", "zielony"));  // not a number: 250 as well
  EXPECT_EQ(KolorTlaOkien(), static_cast<ui::Color>(0x022CFA0A));
  // Every form of the messages takes it.
  Z(Program::Solver, "BŁĄD", "x", "", "OK", "", [&](Widok& w) {
    EXPECT_EQ(w.form->GetColor(), static_cast<ui::Color>(0x022CFA0A));
    w.pierwszy->Click();
  });
  TFormListaBledow lista;
  EXPECT_EQ(lista.GetColor(), static_cast<ui::Color>(0x022CFA0A));
}

TEST_F(KomunikatTest, ListaBelekDoSchowka) {
  TFormListaBledow f;
  EXPECT_EQ(f.Caption(), "Belki");
  f.ListBox.Items().Add("12");
  f.ListBox.Items().Add("15");
  ui::App().ModalHandler = [](ui::Form& form) {
    dynamic_cast<TFormListaBledow&>(form).SpeedButtonSchowek.Click();
  };
  EXPECT_EQ(f.ShowModal(), ui::mrOk);
  EXPECT_EQ(ui::GetClipboard().AsText(), "12\r\n15\r\n");
}

TEST_F(KomunikatTest, BezSkryptuPytanieDrugimPrzyciskiemKomunikatPierwszym) {
  ::testing::internal::CaptureStderr();
  bool pytanie = PokazKomunikatEdytora(stanEdytora, {"PYTANIE", "Zapisać zmiany?", "Zadanie: A", "Tak", "Nie"});
  bool blad = PokazKomunikatObliczen({"BŁĄD", "Brak pliku", ""});
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(pytanie);
  EXPECT_TRUE(blad);
  EXPECT_NE(err.find("PYTANIE"), std::string::npos);
  EXPECT_NE(err.find("Zapisać zmiany?"), std::string::npos);
  EXPECT_NE(err.find("Zadanie: A"), std::string::npos);
  EXPECT_NE(err.find("Brak pliku"), std::string::npos);
}

// Runs f in a child process with the script; returns its exit code and
// what it wrote on stderr.
int WCzymsProcesie(const fs::path& skrypt, const std::function<int()>& f, std::string& err) {
  fs::path plikErr = skrypt.string() + ".err";
  pid_t pid = ::fork();
  if (pid == 0) {  // the child
    ::setenv("QD6_SCRIPT", skrypt.c_str(), 1);
    ::unsetenv("QD6_SCRIPT_RUN");
    std::freopen(plikErr.c_str(), "w", stderr);
    ui::Script::Reset();
    ui::App().SetBackend(ui::MakeHeadlessBackend());  // as a program starting afresh
    int kod = f();
    std::fflush(stderr);
    std::_Exit(kod);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  std::ifstream in(plikErr);
  err.assign(std::istreambuf_iterator<char>(in), {});
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(KomunikatTest, SkryptOdpowiadaNaPytanie) {
  fs::path s = dir_ / "tak.txt";
  std::ofstream(s) << "# odpowiedź na pytanie solvera\n"
                      "answer \"Przerwać obliczenia?\" Tak\n"
                      "answer \"Zapisać\" Nie\n";
  std::string err;
  int kod = WCzymsProcesie(s, [] {
    bool a = PokazKomunikatObliczen({"PYTANIE", "Przerwać obliczenia?", "", "Tak", "Nie"});
    bool b = PokazKomunikatEdytora(stanEdytora, {"PYTANIE", "Zapisać zmiany?", "", "Tak", "Nie"});
    return a && !b ? 0 : 1;
  }, err);
  EXPECT_EQ(kod, 0) << err;
}

TEST_F(KomunikatTest, PytanieBezOdpowiedziWSkrypcieKonczyBledem) {
  fs::path s = dir_ / "brak.txt";
  std::ofstream(s) << "answer \"Przerwać obliczenia?\" Tak\n";
  std::string err;
  int kod = WCzymsProcesie(s, [] {
    PokazKomunikatObliczen({"PYTANIE", "Przerwać obliczenia?", "", "Tak", "Nie"});
    // The script has no answer for this one: the run must fail here.
    PokazKomunikatObliczen({"PYTANIE", "Zapisać wyniki?", "", "Tak", "Nie"});
    return 0;
  }, err);
  EXPECT_EQ(kod, 3);
  EXPECT_NE(err.find("Zapisać wyniki?"), std::string::npos) << err;
  // An answer to another text is an error as well.
  fs::path s2 = dir_ / "inny.txt";
  std::ofstream(s2) << "answer \"Inne pytanie\" Tak\n";
  kod = WCzymsProcesie(s2, [] {
    PokazKomunikatObliczen({"PYTANIE", "Przerwać obliczenia?", "", "Tak", "Nie"});
    return 0;
  }, err);
  EXPECT_EQ(kod, 3);
  EXPECT_NE(err.find("Inne pytanie"), std::string::npos) << err;
}

}  // namespace
