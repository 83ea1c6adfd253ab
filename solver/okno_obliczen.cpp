#include "solver/okno_obliczen.h"

#include <cstdio>

namespace qd6::kalder {

bool OknoObliczen::Komunikat(const TrescKomunikatu& k) {
  std::fprintf(stderr, "[%s] %s%s%s\n", k.Naglowek.c_str(), k.Linia1.c_str(), k.Linia2.empty() ? "" : " / ",
               k.Linia2.c_str());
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
