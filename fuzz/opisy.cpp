// The description file of the hints (VARNEL6.HLP in the program folder):
// its lines in code page 1250, the keyword lines and the text of a keyword.
#include "komunikaty/komunikat_sufler.h"
#include "fuzz/wspolne.h"
#include "ui/aplikacja.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  qd6::fuzz::Folder();
  ui::App().ModalHandler = [](ui::Form&) {};
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
  using namespace qd6;
  StanSuflera sufler;
  sufler.FolderProgramu = fuzz::Folder().string();
  fuzz::ZapiszPlik(PlikOpisow(sufler), {dane, rozmiar});
  WypelnijFlagiPorad(sufler, true);
  PokazOpisHasla(sufler, 1, "Ugięcia");
  PokazOpisHasla(sufler, 0, "Wyniki");
  return 0;
}
