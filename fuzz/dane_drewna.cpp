// The timber design files of a task as the results program reads them: the
// member data of the bars (.DDR) built into the design's array with the
// classes of the design material, the strengths of a timber "Inne" (.DIN),
// the saved documentation (.WDR) with its menu and each analysis in it, and
// the load-duration classes of the load cases.
#include <vector>

#include "fuzz/zadanie_wynikow.h"
#include "results/design/drewno/drewno_dane.h"
#include "results/design/wymiarowanie/wymiarowanie_wspolne.h"

namespace {

const char* const kRozszerzenia[] = {"OGL", "WES", "BES", "WAR", "PRS", "SWB", "MAT", "PRZ", "BEL", "DDR", "DIN", "WDR"};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  qd6::fuzz::ZacznijZadanieWynikow(kRozszerzenia);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
  using namespace qd6;
  using namespace qd6::wyniki;
  if (!fuzz::CzytajZadanieWynikow(dane, rozmiar, kRozszerzenia)) return 0;
  Wyniki& w = Stan();
  if (UstawMaterialDrewna(w, 1)) ZbudujDaneDrewna(w);
  (void)CzytajWytrzymalosciDrewna(w);
  for (const std::string& pozycja : PozycjeDokumentacji(w, "WDR")) (void)PokazDokumentacjeDrewna(w, pozycja);
  (void)PokazDokumentacjeDrewna(w, "&9999.");
  std::vector<TSchematObciazen> war;
  if (w.Plik("WAR", sizeof(TSchematObciazen)).CzytajWszystkie(war) == StanPliku::Ok) {
    (void)KlasyTrwaniaZRekordow(w, war);
    volatile double k = PropozycjaKmod(w, war);
    (void)k;
  }
  return 0;
}
