// A colour-scale file of the program folder (the colour maps of the results
// and the launcher's scale dialog): read into a scale, written back and
// read again.
#include "common/mapy_kolorow.h"
#include "fuzz/wspolne.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  qd6::fuzz::Folder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
  using namespace qd6;
  const std::string plik = (fuzz::Folder() / "skala.dat").string();
  fuzz::ZapiszPlik(plik, {dane, rozmiar});
  SkalaKolorow skala = SkalaWbudowana();
  if (CzytajPlikSkali(plik, skala) && ZapiszPlikSkali(plik, skala)) {
    SkalaKolorow druga = SkalaWbudowana();
    (void)CzytajPlikSkali(plik, druga);
  }
  return 0;
}
