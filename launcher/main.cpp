// Vyr6: the launcher and task manager.
#include "launcher/vyr.h"
#include "platform/okna.h"
#include "ui/aplikacja.h"

int main() {
  // One launcher at a time.
  if (qd6::platform::FindWindow("TFormVyr")) return 0;
  qd6::platform::RegisterWindowClass("TFormVyr");
  ui::App().SetProgramName("Vyr6");
  qd6::vyr::TFormVyr form;
  ui::App().SetMainForm(&form);
  ui::App().Run();
  qd6::platform::UnregisterWindowClass("TFormVyr");
  return 0;
}
