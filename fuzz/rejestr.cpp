// The settings store file: its text parsed as every program reads it, and
// values of it read, written and removed (each access reads the file anew
// and a write rewrites it whole).
#include "fuzz/wspolne.h"
#include "platform/rejestr_systemowy.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  qd6::fuzz::Folder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
  using namespace qd6::platform;
  const auto plik = qd6::fuzz::Folder() / "rejestr_fuzz.ini";
  qd6::fuzz::ZapiszPlik(plik, {dane, rozmiar});
  Registry r(plik.string());
  try {
    for (const char* klucz : {"SOFTWARE\\QD6\\Setup\\CLOSE", "SOFTWARE\\QD6\\Setup\\BEAM", "SOFTWARE"}) {
      if (!r.OpenKeyReadOnly(klucz)) continue;
      for (const std::string& n : r.GetValueNames()) {
        if (r.GetDataType(n) == RegistryDataType::String) r.ReadString(n);
        else r.ReadInteger(n);
      }
      r.GetKeyNames();
      r.CloseKey();
    }
    if (r.OpenKey("SOFTWARE\\QD6\\Setup\\CLOSE", true)) {
      r.WriteString("Dysk", "D:");
      r.WriteInteger("Liczba", 7);
      r.DeleteValue("Liczba");
    }
  } catch (const RegistryError&) {
    // A value of another type than asked for: the documented error.
  }
  return 0;
}
