// The RC design files of a task as the results program reads them: the
// design data sets of a plate, wall or shell (.ZBO) with their place
// captions, the last set as the current one and the repair before a design
// command; the beam and column places (.ZBB) with their plate segments
// (.ZBD) and bars (.ZBE): their layout test, the numbers of new places and
// the removals that keep the three files linked.
#include "common/miejsca_zbrojenia.h"
#include "fuzz/zadanie_wynikow.h"
#include "results/design/zelbet_plyt/zelbet_plyt_zestawy.h"

namespace {

const char* const kRozszerzenia[] = {"OGL", "WES", "BES", "PLS", "PLY", "WAR", "PRS", "SWP", "SWB", "MAT",
                                     "GRU", "ZBO", "ZBB", "ZBD", "ZBE"};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  qd6::fuzz::ZacznijZadanieWynikow(kRozszerzenia);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
  using namespace qd6;
  using namespace qd6::wyniki;
  const bool zadanie = fuzz::CzytajZadanieWynikow(dane, rozmiar, kRozszerzenia);
  Wyniki& w = Stan();
  if (zadanie) {
    (void)PodpisyMiejsc(CzytajZestawy(w));
    UstawMaterialZelbetu(w, 1);
    CzytajOstatnieDaneZelb(w);
    (void)NaprawPlikZestawow(w);
    TZbrojenieObszaru z{};
    (void)CzytajZestaw(w, static_cast<std::int32_t>(LiczbaZestawow(w)), z);
  }
  const PlikiMiejsc p((fuzz::Folder() / "zadanie" / "T").string());
  if (!MiejscaWObecnymFormacie(p)) return 0;
  volatile std::int64_t n = std::int64_t{NowyNumerMiejscaBelki(p)} + NowyNumerMiejscaPreta(p);
  (void)n;
  (void)UsunZbedneMiejsca(p, true, [](std::int32_t e) { return e % 3; });
  (void)UsunMiejsce(p, 1, true);
  (void)UsunMiejscaRodzaju(p, RodzajMiejscDoUsuniecia::Slupy);
  return 0;
}
