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

// With the prompter on, "Lista wartości" of the plate's moment and
// transverse-force menus shows its menu path's keyword first.
TEST_F(PlytaWOknie, SurfaceListsShowTheirPrompterKeyword) {
  TFormWyniki& f = Otworz();
  wyniki::Wyniki& w = wyniki::Stan();
  w.Sufler.FolderProgramu = folder_.string();
  std::ofstream(folder_ / w.Sufler.NazwaPliku, std::ios::binary) << platform::Utf8NaCp1250(
      "#Momenty/Lista\r\nm\r\n#Siły tarczowe/Lista\r\nn\r\n#Siły poprzeczne/Lista\r\nq\r\n#Koniec");
  WypelnijFlagiPorad(w.Sufler, true);
  std::vector<std::string> porady;
  const auto dalej = ui::App().ModalHandler;
  ui::App().ModalHandler = [&](ui::Form& d) {
    if (auto* h = dynamic_cast<TFormHelp*>(&d)) {
      porady.push_back(h->Caption());
      h->ButtonOk.Click();
      return;
    }
    dalej(d);
  };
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
  ui::App().ModalHandler = dalej;
}

}  // namespace
}  // namespace qd6::droga
