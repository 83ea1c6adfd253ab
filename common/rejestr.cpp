#include "common/rejestr.h"

#include "platform/rejestr_systemowy.h"

namespace qd6 {
namespace {

using platform::Registry;
using platform::RegistryError;

// Reads one value of a key under HKEY_LOCAL_MACHINE; `czytaj` reads it from
// the opened key and returns the result of the procedure.
template <class F>
bool CzytajWartosc(const std::string& klucz, F&& czytaj) {
  try {
    Registry rej;
    rej.SetRootKey(platform::HKEY_LOCAL_MACHINE);
    // The three steps read the store once.
    rej.BeginSnapshot();
    if (!rej.KeyExists(klucz)) return false;
    if (!rej.OpenKeyReadOnly(klucz)) return true;
    bool wynik = czytaj(rej);
    rej.CloseKey();
    return wynik;
  } catch (const RegistryError&) {
    return false;
  }
}

template <class F>
bool ZapiszWartosc(const std::string& klucz, F&& zapisz) {
  try {
    Registry rej;
    rej.SetRootKey(platform::HKEY_LOCAL_MACHINE);
    if (!rej.OpenKey(klucz, true)) return false;
    zapisz(rej);
    rej.CloseKey();
    return true;
  } catch (const RegistryError&) {
    return false;
  }
}

}  // namespace

bool CzytajTekstRejestru(const std::string& klucz, const std::string& nazwa, std::string& wartosc) {
  return CzytajWartosc(klucz, [&](Registry& rej) {
    // A missing value reads as the empty text; one of another kind raises.
    wartosc = rej.ReadString(nazwa);
    return true;
  });
}

bool CzytajFlageRejestru(const std::string& klucz, const std::string& nazwa, bool& wartosc) {
  return CzytajWartosc(klucz, [&](Registry& rej) {
    // A missing value or one that is not an integer raises, leaving wartosc.
    wartosc = rej.ReadBool(nazwa);
    return true;
  });
}

bool ZapiszTekstRejestru(const std::string& klucz, const std::string& nazwa, const std::string& wartosc) {
  return ZapiszWartosc(klucz, [&](Registry& rej) { rej.WriteString(nazwa, wartosc); });
}

bool ZapiszFlageRejestru(const std::string& klucz, const std::string& nazwa, bool wartosc) {
  return ZapiszWartosc(klucz, [&](Registry& rej) { rej.WriteBool(nazwa, wartosc); });
}

}  // namespace qd6
