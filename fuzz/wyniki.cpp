// The results program's reading of a task and of its results: the general
// record, the solver's files of nodes, bars and plane elements, supports,
// load cases and added variants, and the result files. Messages close.
#include "fuzz/zadanie_wynikow.h"

namespace {

const char* const kRozszerzenia[] = {"OGL", "WES", "BES", "PLS", "KIE", "KIZ", "KIW", "KIG", "POD", "PTX",
                                     "WAR", "DOD", "PLY", "BLP", "PRS", "SWB", "SWP", "SWR", "SUM", "DEN"};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  qd6::fuzz::ZacznijZadanieWynikow(kRozszerzenia);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
  (void)qd6::fuzz::CzytajZadanieWynikow(dane, rozmiar, kRozszerzenia);
  return 0;
}
