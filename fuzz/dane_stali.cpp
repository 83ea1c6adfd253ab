// The steel design files of a task as the results program reads them: the
// bar records of the Polish (.DST) and the European code (.DSE), dropped
// when they do not match the bars, erased when damaged, and their fields
// read as the design reads them (deflection limit, stiffener spacing,
// weakening, buckling length, the user steel's strength); the steel-shell
// places of .STP.
#include "fuzz/zadanie_wynikow.h"
#include "results/design/stal/stal_dane.h"

namespace {

const char* const kRozszerzenia[] = {"OGL", "WES", "BES", "WAR", "PRS", "SWB", "MAT", "PRZ", "BEL", "DST", "DSE", "STP"};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  qd6::fuzz::ZacznijZadanieWynikow(kRozszerzenia);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
  using namespace qd6::wyniki;
  if (!qd6::fuzz::CzytajZadanieWynikow(dane, rozmiar, kRozszerzenia)) return 0;
  Wyniki& w = Stan();
  UsunNiezgodneDaneStali(w);
  for (bool en : {false, true}) {
    w.Stal.NormaStaliEN = en;
    w.Stal.DaneStaliPN.clear();
    w.Stal.DaneStaliEN.clear();
    CzytajDaneStali(w);
    for (std::int32_t p = 1; p <= w.LiczbaPretow() + 1; ++p) {
      const RekordStali r = Rekord(w.Stal, p);
      if (!r) continue;
      volatile double v = r.Ugiecie(w) + r.RozstawZeber(w) + r.Oslabienie(w) + r.DlugoscZwichrzenia(w) +
                          r.WytrzymaloscUzytkownika(w) + (r.BezZeber() ? 1 : 0);
      (void)v;
    }
  }
  for (std::int32_t m = 0; m < 4; ++m) {
    qd6::TDaneStaliPowloki r{};
    (void)CzytajMiejsceStalPow(w, m, r);
  }
  return 0;
}
