#include "common/plik_tekstowy.h"

#include <cstdio>

#include "common/plik_zadania.h"
#include "platform/kodowanie.h"
#include "platform/pliki.h"

namespace qd6 {

namespace {
std::string Zakoduj(const std::vector<std::string>& linie) {
  std::string t;
  for (const std::string& l : linie) {
    t += platform::Utf8NaCp1250(l);
    t += "\r\n";
  }
  return t;
}
}  // namespace

bool ZapiszPlikTekstowy(const std::string& sciezka, const std::vector<std::string>& linie) {
  const std::string t = Zakoduj(linie);
  return ZapiszAtomowo(sciezka, [&](std::FILE* f) { return std::fwrite(t.data(), 1, t.size(), f) == t.size(); });
}

bool CzytajPlikTekstowy(const std::string& sciezka, std::vector<std::string>& linie) {
  linie.clear();
  std::string tresc;
  if (!platform::ReadWholeFile(sciezka, tresc)) return false;
  std::string biezaca;
  for (std::size_t i = 0; i < tresc.size(); ++i) {
    const char c = tresc[i];
    if (c == '\r' || c == '\n') {
      linie.push_back(platform::Cp1250NaUtf8(biezaca));
      biezaca.clear();
      if (c == '\r' && i + 1 < tresc.size() && tresc[i + 1] == '\n') ++i;
    } else {
      biezaca += c;
    }
  }
  if (!biezaca.empty()) linie.push_back(platform::Cp1250NaUtf8(biezaca));
  return true;
}

bool DopiszPlikTekstowy(const std::string& sciezka, const std::vector<std::string>& linie) {
  const std::string t = Zakoduj(linie);
  std::FILE* f = std::fopen(sciezka.c_str(), "ab");
  if (!f) return false;
  const bool ok = std::fwrite(t.data(), 1, t.size(), f) == t.size();
  return std::fclose(f) == 0 && ok;
}

}  // namespace qd6
