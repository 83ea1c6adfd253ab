// Varnel6: the results program.
#include <string>
#include <vector>

#include "common/opcje_programu.h"
#include "komunikaty/komunikat.h"
#include "platform/instalacja.h"
#include "platform/okna.h"
#include "results/okno/okno_wynikow.h"
#include "ui/aplikacja.h"

int main(int argc, char** argv) {
  if (qd6::OdpowiedzNaOpcje("Varnel6", argc, argv)) return 0;
  using namespace qd6::wyniki;
  std::vector<std::string> argumenty(argv + 1, argv + argc);
  ui::App().SetProgramName("Varnel6");
  // Without the data files of the suite the program ends before it reads
  // or writes anything of the task.
  if (qd6::platform::DataFolder().empty()) {
    Komunikat(Stan(), qd6::KomunikatInformacja, "Niekompletna instalacja");
    return 1;
  }
  TFormWyniki form(Stan(), argumenty);
  if (form.KoniecProgramu) return 1;
  qd6::platform::RegisterWindowClass("TFormWyniki");
  ui::App().SetMainForm(&form);
  ui::App().Run();
  qd6::platform::UnregisterWindowClass("TFormWyniki");
  return form.KoniecProgramu ? 1 : 0;
}
