#include "solver/okno_obliczen.h"

#include <cstdio>

namespace qd6::kalder {

bool OknoObliczen::Komunikat(const std::string& tytul, const std::string& tekst, const std::string& linia2,
                             const std::string& /*przycisk1*/, const std::string& /*przycisk2*/) {
  std::fprintf(stderr, "[%s] %s%s%s\n", tytul.c_str(), tekst.c_str(), linia2.empty() ? "" : " / ", linia2.c_str());
  return true;
}

void OknoObliczen::ListaBelek(const std::vector<std::string>& linie) {
  for (const auto& l : linie) std::fprintf(stderr, "  %s\n", l.c_str());
}

OknoObliczen& OknoDomyslne() {
  static OknoObliczen okno;
  return okno;
}

}  // namespace qd6::kalder
