// Pictures read from files (the task picture, bitmaps of the dialogs): the
// check of a BMP's own sizes, then the decoder.
#include "fuzz/wspolne.h"
#include "ui/bitmap.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  qd6::fuzz::Folder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
  const auto plik = qd6::fuzz::Folder() / "obraz.bmp";
  qd6::fuzz::ZapiszPlik(plik, {dane, rozmiar});
  ui::Bitmap b;
  if (b.LoadFromFile(plik.string())) b.SetSize(150, 150);
  return 0;
}
