// The results program's reading of a task and of its results: the general
// record, the solver's files of nodes, bars and plane elements, supports,
// load cases and added variants, and the result files. Messages close.
#include "fuzz/wspolne.h"
#include "results/czytanie_zadania.h"
#include "results/wyniki.h"
#include "ui/aplikacja.h"

namespace {

const char* const kRozszerzenia[] = {"OGL", "WES", "BES", "PLS", "KIE", "KIZ", "KIW", "KIG", "POD", "PTX",
                                     "WAR", "DOD", "PLY", "BLP", "PRS", "SWB", "SWP", "SWR", "SUM", "DEN"};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  qd6::fuzz::ZapiszZiarnoIZakoncz(kRozszerzenia);
  qd6::fuzz::Folder();
  ui::App().ModalHandler = [](ui::Form&) {};  // every message closes as by its close box
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
  using namespace qd6::wyniki;
  const auto folder = qd6::fuzz::PustyFolderZadania();
  qd6::fuzz::RozpakujZadanie(dane, rozmiar, folder, "T", kRozszerzenia);
  NowyStan();
  if (OtworzZadanie(Stan(), folder.string(), "T")) CzytajZadanieIWyniki(Stan());
  return 0;
}
