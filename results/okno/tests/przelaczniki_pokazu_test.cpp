// The display switches of the "Pokaż" menu that the task keeps, and the
// wire frame, on the solved portal frame.
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "komunikaty/komunikat_sufler.h"
#include "common/naglowek_zadania.h"
#include "common/rejestr.h"
#include "platform/kodowanie.h"
#include "results/okno/menu_ugiec_okna.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/tests/okno_testowe.h"

namespace qd6::wyniki::test {
namespace {

class PrzelacznikiPokazu : public TestOkna {
 protected:
  TNaglowekZadania NaglowekRamy() const {
    TNaglowekZadania h{};
    EXPECT_EQ(CzytajNaglowekZadania(PlikZadania(Sciezka("Rama", "OGL"), sizeof(TNaglowekZadania)), h), StanPliku::Ok);
    return h;
  }
  // The window with the prompter on and the prompter file `tekst` (UTF-8)
  // in the program folder the family's settings name.
  std::unique_ptr<TFormWyniki> ZSuflerem(const std::string& tekst) {
    Rozwiazana();
    const std::string klucz = OtworzOknoWynikow<TFormWyniki>(folder_)->KluczRodziny;
    EXPECT_TRUE(ZapiszTekstRejestru(klucz, "Miejsce", folder_.string()));
    EXPECT_TRUE(ZapiszFlageRejestru(klucz, "Sufler", true));
    std::ofstream(folder_ / Stan().Sufler.NazwaPliku, std::ios::binary) << platform::Utf8NaCp1250(tekst);
    return OtworzOknoWynikow<TFormWyniki>(folder_);
  }
  // The captions of the prompter windows shown, each closed at once.
  void ZbierajPorady(std::vector<std::string>& pokazane) {
    obslugaOkna = [&pokazane](ui::Form& form) {
      if (auto* h = dynamic_cast<TFormHelp*>(&form)) {
        pokazane.push_back(h->Caption());
        h->ButtonOk.Click();
      }
    };
  }
};

// Support icons, hinges and extents are written to the task header at the
// click (extents as their negation) and come back when the task is opened
// again; each click of the pair returns the file to the mark before.
TEST_F(PrzelacznikiPokazu, SupportIconsHingesAndExtentsAreKeptInTheHeaderAtOnce) {
  Rozwiazana();
  auto f = OtworzOknoWynikow<TFormWyniki>(folder_);
  const bool ikony = f->PokazIkonyPodpor.Checked(), przeguby = f->PrzegubyPokaz.Checked(),
             gabaryty = f->Gabaryty.Checked();
  f->PokazIkonyPodpor.Click();
  f->PrzegubyPokaz.Click();
  f->Gabaryty.Click();
  TNaglowekZadania h = NaglowekRamy();
  EXPECT_EQ(h.Bajt411 != 0, !ikony);
  EXPECT_EQ(h.PokazPrzeguby != 0, !przeguby);
  EXPECT_EQ(h.BezGabarytow != 0, gabaryty);
  f.reset();
  f = OtworzOknoWynikow<TFormWyniki>(folder_);
  EXPECT_EQ(f->PokazIkonyPodpor.Checked(), !ikony);
  EXPECT_EQ(f->PrzegubyPokaz.Checked(), !przeguby);
  EXPECT_EQ(f->Gabaryty.Checked(), !gabaryty);
  f->Gabaryty.Click();
  h = NaglowekRamy();
  EXPECT_EQ(h.BezGabarytow != 0, !gabaryty);
  EXPECT_EQ(h.Bajt411 != 0, !ikony);
}

// "Zarys druciany" gives "Zarys modelu" its mark, on and off.
TEST_F(PrzelacznikiPokazu, TheWireFrameChecksAndUnchecksTheModelOutline) {
  Rozwiazana();
  auto f = OtworzOknoWynikow<TFormWyniki>(folder_);
  for (int i = 0; i < 2; ++i) {
    f->ZarysDruciany.Click();
    EXPECT_EQ(f->MenuUgiec->SiatkaModelu.Checked(), f->ZarysDruciany.Checked()) << i;
  }
}

}  // namespace
}  // namespace qd6::wyniki::test

namespace qd6::wyniki::test {
namespace {

// "[B]Brzegi" of the deflection menu and "[B] Brzegi" of "Pokaż" show one
// mark, whichever of them was clicked.
TEST_F(PrzelacznikiPokazu, TheDeflectionMenuEdgesShareTheMarkOfTheShowMenu) {
  Rozwiazana();
  auto f = OtworzOknoWynikow<TFormWyniki>(folder_);
  f->SpeedButtonUgiecia.Click();
  const bool przed = f->PokazBrzegi.Checked();
  f->MenuUgiec->BrzegiUgiec.Click();
  EXPECT_EQ(f->PokazBrzegi.Checked(), !przed);
  EXPECT_EQ(f->MenuUgiec->BrzegiUgiec.Checked(), !przed);
  f->PokazBrzegi.Click();
  f->SpeedButtonUgiecia.Click();  // the menu of the open layer
  EXPECT_EQ(f->PokazBrzegi.Checked(), przed);
  EXPECT_EQ(f->MenuUgiec->BrzegiUgiec.Checked(), przed);
}

}  // namespace
}  // namespace qd6::wyniki::test

namespace qd6::wyniki::test {
namespace {

// With the prompter on, each switch shows its own entry the first time it
// is used (bar and plane-element numbers share one), and not again.
TEST_F(PrzelacznikiPokazu, EachSwitchShowsItsPrompterEntryOnce) {
  auto f = ZSuflerem("$$\r\n#Pokaż/Numery węzłów\r\nW\r\n#Pokaż/Numery elementów\r\nE\r\n#Pokaż/Wymiary\r\nG\r\n");
  ASSERT_TRUE(f->PokazSuflera.Checked());
  std::vector<std::string> pokazane;
  ZbierajPorady(pokazane);
  for (ui::MenuItem* p : {&f->NumeryWezlow, &f->NumeryBelek, &f->NumeryPlaskich, &f->Gabaryty, &f->NumeryWezlow})
    p->Click();
  obslugaOkna = nullptr;
  EXPECT_EQ(pokazane, (std::vector<std::string>{"Sufler: Pokaż/Numery węzłów", "Sufler: Pokaż/Numery elementów",
                                                "Sufler: Pokaż/Wymiary"}));
}

}  // namespace
}  // namespace qd6::wyniki::test

namespace qd6::wyniki::test {
namespace {

// The deflection components show "Razem", "Dwie" or "Jedna" with the
// prompter on, each entry once; the frame's own components are offered.
TEST_F(PrzelacznikiPokazu, DeflectionComponentsShowTheirPrompterEntryOnce) {
  auto f = ZSuflerem("$$\r\n#Ugięcia/Składowe/Razem\r\nR\r\n#Ugięcia/Składowe/Dwie\r\nD\r\n#Ugięcia/Składowe/Jedna\r\nJ\r\n");
  f->SpeedButtonUgiecia.Click();
  const std::pair<ui::MenuItem*, const char*> tabela[] = {
      {&f->MenuUgiec->XYZUg, "Razem"}, {&f->MenuUgiec->XYUg, "Dwie"}, {&f->MenuUgiec->YZUg, "Dwie"}, {&f->MenuUgiec->ZXUg, "Dwie"},
      {&f->MenuUgiec->XUg, "Jedna"},   {&f->MenuUgiec->YUg, "Jedna"}, {&f->MenuUgiec->ZUg, "Jedna"}};
  std::vector<std::string> oczekiwane, pokazane;
  ZbierajPorady(pokazane);
  int widoczne = 0;
  for (const auto& [pozycja, haslo] : tabela) {
    if (!pozycja->Visible()) continue;
    ++widoczne;
    const std::string c = std::string("Sufler: Ugięcia/Składowe/") + haslo;
    if (std::find(oczekiwane.begin(), oczekiwane.end(), c) == oczekiwane.end()) oczekiwane.push_back(c);
    pozycja->Click();
    EXPECT_TRUE(pozycja->Checked());
  }
  obslugaOkna = nullptr;
  EXPECT_GE(widoczne, 2);
  EXPECT_EQ(pokazane, oczekiwane);
}

}  // namespace
}  // namespace qd6::wyniki::test
