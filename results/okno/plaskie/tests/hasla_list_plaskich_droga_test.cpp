// The prompter keywords of the surface lists of the results window: a
// plate solved by the real Kalder6, the prompter file of the program
// folder holding the keywords, the prompter on.
#include <fstream>
#include <string>
#include <vector>

#include "komunikaty/komunikat_sufler.h"
#include "platform/kodowanie.h"
#include "results/okno/tests/plyta_w_oknie.h"

namespace qd6::droga {
namespace {

// The plate opened in the results window with the prompter file `plik` in
// the program folder; the captions of the prompter texts shown are kept in
// `porady` (each closed at once).
class HaslaPlaskie : public PlytaWOknie {
 protected:
  TFormWyniki& OtworzZSuflerem(const std::string& plik) {
    TFormWyniki& f = Otworz();
    wyniki::Wyniki& w = wyniki::Stan();
    w.Sufler.FolderProgramu = folder_.string();
    std::ofstream(folder_ / w.Sufler.NazwaPliku, std::ios::binary) << platform::Utf8NaCp1250(plik);
    WypelnijFlagiPorad(w.Sufler, true);
    const auto dalej = ui::App().ModalHandler;
    ui::App().ModalHandler = [this, dalej](ui::Form& d) {
      if (auto* h = dynamic_cast<TFormHelp*>(&d)) {
        porady.push_back(h->Caption());
        h->ButtonOk.Click();
        return;
      }
      dalej(d);
    };
    return f;
  }
  std::vector<std::string> porady;
};

// With the prompter on, "Lista wartości" of the plate's moment and
// transverse-force menus shows its menu path's keyword first.
TEST_F(HaslaPlaskie, SurfaceListsShowTheirPrompterKeyword) {
  TFormWyniki& f =
      OtworzZSuflerem("#Momenty/Lista\r\nm\r\n#Siły tarczowe/Lista\r\nn\r\n#Siły poprzeczne/Lista\r\nq\r\n#Koniec");
  wyniki::Wyniki& w = wyniki::Stan();
  const struct {
    ui::SpeedButton TFormWyniki::*przycisk;
    const char* pozycja;
    const char* haslo;
  } przypadki[] = {{&TFormWyniki::SpeedButtonMomenty, "ListaMom", "Momenty/Lista"},
                   {&TFormWyniki::SpeedButtonTnace, "ListaT", "Siły poprzeczne/Lista"}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.haslo);
    (f.*p.przycisk).Click();
    ui::MenuItem* m = nullptr;
    for (auto* menu : {&P().Mom, &P().Tar, &P().Tnace})
      if (!m) m = menu->Pozycja(p.pozycja);
    ASSERT_NE(m, nullptr);
    porady.clear();
    w.Sufler.PokazSuflera = true;
    m->Click();
    w.Sufler.PokazSuflera = false;
    f.SpeedButtonZakoncz.Click();
    ASSERT_FALSE(porady.empty());
    EXPECT_EQ(porady.front(), std::string("Sufler: ") + p.haslo);
  }
}

// "Główne" of the plate's stress menu shows its keyword
// "Naprężenia/Główne"; that of the moment menu has none, though the file
// holds "Momenty/Główne".
TEST_F(HaslaPlaskie, OnlyTheStressesPrincipalValuesShowAPrompterKeyword) {
  TFormWyniki& f = OtworzZSuflerem("#Momenty/Główne\r\nm\r\n#Naprężenia/Główne\r\ns\r\n#Koniec");
  wyniki::Wyniki& w = wyniki::Stan();
  // "M" down: the plate's stresses are offered with the full menu.
  PelneMenu();
  const struct {
    ui::SpeedButton TFormWyniki::*przycisk;
    const char* pozycja;
    std::vector<std::string> porady;
  } przypadki[] = {{&TFormWyniki::SpeedButtonMomenty, "GlowneMom", {}},
                   {&TFormWyniki::SpeedButtonNaprezenia, "GlowneSig", {"Sufler: Naprężenia/Główne"}}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.pozycja);
    ASSERT_TRUE((f.*p.przycisk).Visible());
    (f.*p.przycisk).Click();
    ui::MenuItem* m = nullptr;
    for (auto* menu : {&P().Mom, &P().Sig})
      if (!m) m = menu->Pozycja(p.pozycja);
    ASSERT_NE(m, nullptr);
    porady.clear();
    w.Sufler.PokazSuflera = true;
    m->Click();
    w.Sufler.PokazSuflera = false;
    EXPECT_EQ(porady, p.porady);
    EXPECT_TRUE(m->Checked());
  }
}

}  // namespace
}  // namespace qd6::droga
