// Varnel6: the results program.
#include <string>
#include <vector>

#include "platform/okna.h"
#include "results/okno/okno_wynikow.h"
#include "ui/aplikacja.h"

int main(int argc, char** argv) {
  using namespace qd6::wyniki;
  std::vector<std::string> argumenty(argv + 1, argv + argc);
  ui::App().SetProgramName("Varnel6");
  TFormWyniki form(Stan(), argumenty);
  if (form.KoniecProgramu) return 1;
  qd6::platform::RegisterWindowClass("TFormWyniki");
  ui::App().SetMainForm(&form);
  ui::App().Run();
  qd6::platform::UnregisterWindowClass("TFormWyniki");
  return form.KoniecProgramu ? 1 : 0;
}
