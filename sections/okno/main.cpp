// Sekvio6: the section properties program.
#include <string>
#include <vector>

#include "common/opcje_programu.h"
#include "platform/okna.h"
#include "sections/okno/okno_sekvio.h"
#include "ui/aplikacja.h"

int main(int argc, char** argv) {
  if (qd6::OdpowiedzNaOpcje("Sekvio6", argc, argv)) return 0;
  using namespace qd6::sekvio;
  // One instance at a time: a second one hands back "not accepted" at once,
  // so that its caller does not wait for it.
  if (qd6::platform::FindWindow("TSekvio")) {
    ZapiszZwrotWFolderze(false);
    return 0;
  }
  qd6::platform::RegisterWindowClass("TSekvio");
  std::vector<std::string> argumenty(argv + 1, argv + argc);
  ui::App().SetProgramName("Sekvio6");
  TSekvio form(Sekvio(), argumenty);
  ui::App().SetMainForm(&form);
  ui::App().Run();
  form.ZapiszZwrot();
  qd6::platform::UnregisterWindowClass("TSekvio");
  return 0;
}
