// Vyr6: the launcher and task manager.
#include "common/opcje_programu.h"
#include "komunikaty/komunikat.h"
#include "launcher/vyr.h"
#include "platform/instalacja.h"
#include "platform/okna.h"
#include "ui/aplikacja.h"

int main(int argc, char** argv) {
  if (qd6::OdpowiedzNaOpcje("Vyr6", argc, argv)) return 0;
  // One launcher at a time: a second start brings the running one's window
  // to the front.
  if (qd6::platform::FindWindow("TFormVyr")) {
    static_cast<void>(qd6::platform::RequestActivation("TFormVyr"));  // the running launcher is there either way
    return 0;
  }
  ui::App().SetProgramName("Vyr6");
  // The programs it starts need the data files of the suite.
  if (qd6::platform::DataFolder().empty()) {
    qd6::PokazKomunikat({qd6::KomunikatInformacja, "Niekompletna instalacja"});
    return 1;
  }
  // Listening before the class is registered: a second start that finds
  // the class can always reach this one.
  qd6::platform::ActivationListener prosby("TFormVyr");
  qd6::platform::RegisterWindowClass("TFormVyr");
  qd6::vyr::TFormVyr form;
  ui::App().GetBackend().WatchReadable(prosby.Fd(), [&] {
    if (prosby.TakeRequests()) form.BringToFront();
  });
  ui::App().SetMainForm(&form);
  ui::App().Run();
  qd6::platform::UnregisterWindowClass("TFormVyr");
  return 0;
}
