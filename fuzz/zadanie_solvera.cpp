// The solver's reading of a task and its whole run: the general record, the
// derived files, the model files and the stages that read them, as "Licz"
// runs them. Messages are declined silently.
#include "fuzz/wspolne.h"
#include "solver/przebieg/przebieg.h"

namespace {

const char* const kRozszerzenia[] = {"OGL", "WES", "NUR", "BES", "PLS", "MAT", "PRZ", "GRU", "TYP", "POD",
                                     "PTX", "WAR", "SKU", "LIB", "LIS", "TYL", "TEN", "KIE", "KIZ", "KIW",
                                     "KIG", "ZMS", "EGR", "TGR", "WGR", "DEF", "MON", "PRW", "CIS", "TYC",
                                     "LIP", "SKB", "SKP", "MAS", "MAW", "ZMC", "ZMM", "TYG", "SPR", "SRU"};

class CichaOkno : public qd6::kalder::OknoPrzebiegu {
 public:
  bool Komunikat(const qd6::TrescKomunikatu&) override {
    return false;
  }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  qd6::fuzz::ZapiszZiarnoIZakoncz(kRozszerzenia);
  qd6::fuzz::Folder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
  using namespace qd6;
  using namespace qd6::kalder;
  const auto folder = fuzz::PustyFolderZadania();
  fuzz::RozpakujZadanie(dane, rozmiar, folder, "T", kRozszerzenia);
  Solver& s = NowyStanSolvera();
  UstawZadanie(s, (folder / "T").string());
  if (CzytajNaglowekZadania(s.zadanie.Pliki.OGL, s.Naglowek()) != StanPliku::Ok) return 0;
  CichaOkno okno;
  StanPrzebiegu p;
  WykonajPrzebieg(s, p, okno);
  return 0;
}
