#include "common/plik_tekstowy.h"

#include <cstdio>
#include <fstream>

#include "common/plik_zadania.h"
#include "platform/kodowanie.h"
#include "platform/pliki.h"

namespace qd6 {

bool ZapiszPlikTekstowy(const std::string& sciezka, const std::vector<std::string>& linie) {
  return ZapiszAtomowo(sciezka, [&](std::FILE* f) {
    for (const std::string& l : linie) {
      const std::string cp = platform::Utf8NaCp1250(l) + "\r\n";
      if (std::fwrite(cp.data(), 1, cp.size(), f) != cp.size()) return false;
    }
    return true;
  });
}

bool CzytajPlikTekstowy(const std::string& sciezka, std::vector<std::string>& linie) {
  linie.clear();
  std::ifstream f(sciezka, std::ios::binary);
  if (!f) return false;
  for (std::string l; std::getline(f, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    linie.push_back(platform::Cp1250NaUtf8(l));
  }
  return true;
}

}  // namespace qd6
