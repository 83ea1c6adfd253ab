// Tobrin6: the model editor.
#include <string>
#include <vector>

#include "editor/edytor.h"
#include "editor/model.h"
#include "editor/obliczenia/obliczenia.h"
#include "editor/okno/okno_dane.h"
#include "common/opcje_programu.h"
#include "komunikaty/komunikat.h"
#include "editor/komunikaty.h"
#include "platform/instalacja.h"
#include "platform/okna.h"
#include "ui/aplikacja.h"

int main(int argc, char** argv) {
  if (qd6::OdpowiedzNaOpcje("Tobrin6", argc, argv)) return 0;
  using namespace qd6::edytor;
  Edytor& e = StanEdytora();
  e.Naprawy = {&PrzeliczTermike, &NaprawElementyPieciowezlowe};
  std::vector<std::string> argumenty(argv + 1, argv + argc);
  ui::App().SetProgramName("Tobrin6");
  // Without the data files of the suite nothing can be edited; the program
  // ends before anything is written.
  if (qd6::platform::DataFolder().empty()) {
    KomunikatEdytora(e, qd6::KomunikatInformacja, "Niekompletna instalacja", "", "OK");
    return 1;
  }
  TFormDane form(e, argumenty);
  if (form.KoniecProgramu) return 1;
  qd6::platform::RegisterWindowClass("TFormDane");
  ui::App().SetMainForm(&form);
  ui::App().Run();
  qd6::platform::UnregisterWindowClass("TFormDane");
  return form.KoniecProgramu ? 1 : 0;
}
