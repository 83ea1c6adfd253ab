// Vyr6: the launcher and task manager.
#include "komunikaty/komunikat.h"
#include "launcher/vyr.h"
#include "platform/instalacja.h"
#include "platform/okna.h"
#include "ui/aplikacja.h"

int main() {
  // One launcher at a time.
  if (qd6::platform::FindWindow("TFormVyr")) return 0;
  ui::App().SetProgramName("Vyr6");
  // The programs it starts need the data files of the suite.
  if (qd6::platform::DataFolder().empty()) {
    qd6::PokazKomunikat({qd6::KomunikatInformacja, "Niekompletna instalacja"});
    return 1;
  }
  qd6::platform::RegisterWindowClass("TFormVyr");
  qd6::vyr::TFormVyr form;
  ui::App().SetMainForm(&form);
  ui::App().Run();
  qd6::platform::UnregisterWindowClass("TFormVyr");
  return 0;
}
