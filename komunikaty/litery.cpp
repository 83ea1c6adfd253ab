#include "komunikaty/litery.h"

#include "ui/klawisze.h"

namespace qd6 {

std::u32string WielkieLitery(const std::string& tekst) {
  std::u32string t = ui::DecodeUtf8(tekst);
  const std::u32string male = U"ąćęłńóśźż", duze = U"ĄĆĘŁŃÓŚŹŻ";
  for (char32_t& c : t) {
    if (c >= U'a' && c <= U'z') c = c - U'a' + U'A';
    else if (const auto k = male.find(c); k != std::u32string::npos) c = duze[k];
  }
  return t;
}

}  // namespace qd6
