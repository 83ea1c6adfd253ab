// The editor's reading of a model: the general record and every model file
// that CzytajModel reads, with its repairs (the damaged originals it keeps
// are written too). Messages take their default answer.
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/model.h"
#include "editor/obliczenia/obliczenia.h"
#include "fuzz/wspolne.h"

namespace {

const char* const kRozszerzenia[] = {"OGL", "WEZ", "BEL", "PLY", "KIE", "KIZ", "GRP", "KIW", "MAT", "PRZ", "GRU",
                                     "POD", "TYC", "PLS", "WES", "TEW", "TEO", "TEP", "TEB", "WAR", "TEM"};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  qd6::fuzz::ZapiszZiarnoIZakoncz(kRozszerzenia);
  qd6::fuzz::Folder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
  using namespace qd6::edytor;
  const auto folder = qd6::fuzz::PustyFolderZadania();
  qd6::fuzz::RozpakujZadanie(dane, rozmiar, folder, "T", kRozszerzenia);
  NowyStanEdytora();
  StanEdytora().Naprawy = {&PrzeliczTermike, &NaprawElementyPieciowezlowe};
  UstawObslugeKomunikatow(StanEdytora(), [](const Komunikat& k) { return k.Przycisk2.empty(); });
  UstawZadanie(StanEdytora(), (folder / "T").string());
  if (!CzytajNaglowekZadania(StanEdytora())) return 0;
  CzytajModel(StanEdytora());
  return 0;
}
