// The documentation files of the member design (.WST of steel, .WDR of
// timber: the saved analyses, a list each, between separator lines): the
// count with its damage test, the titles of the menu, every analysis read,
// one removed and one appended.
#include <string>
#include <vector>

#include "common/bufor_listy.h"
#include "fuzz/wspolne.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  qd6::fuzz::Folder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
  using namespace qd6;
  const std::string plik = (fuzz::Folder() / "T.WST").string();
  fuzz::ZapiszPlik(plik, {dane, rozmiar});
  bool uszkodzony = false;
  const int n = LiczbaAnaliz(plik, uszkodzony);
  const int zapisane = ZapisaneAnalizy(plik);
  (void)TytulyAnaliz(plik);
  std::vector<std::string> linie;
  for (int k = 0; k <= std::min(std::max(n, zapisane), 64) + 1; ++k) (void)CzytajAnalize(plik, k, linie);
  (void)UsunAnalize(plik, 1);
  (void)DopiszAnalize(plik, {"Pręt: 1", "  N= 1 kN"});
  return 0;
}
