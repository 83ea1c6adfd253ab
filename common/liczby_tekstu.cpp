#include "common/liczby_tekstu.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "common/liczby.h"

namespace qd6 {

namespace {

bool Cyfra(char c) { return c >= '0' && c <= '9'; }

// The decimal number of a text of digits, signs and points ("." as the
// separator); 0 for an empty text, a text that starts with no number or a
// value beyond the range of extended.
long double Konwertuj(const std::string& s, NieczytelnyTekst nieczytelny) {
  if (s.empty()) return 0;
  char* koniec = nullptr;
  const long double v = std::strtold(s.c_str(), &koniec);
  if (koniec == s.c_str() || !std::isfinite(v)) return 0;
  if (nieczytelny == NieczytelnyTekst::Zero && *koniec != '\0') return 0;
  return v;
}

}  // namespace

long double TekstNaLiczbeObliczen(std::string_view tekst, NieczytelnyTekst nieczytelny) {
  std::string s;
  for (char c : tekst) {
    if (c == '^') break;
    if (Cyfra(c) || c == ',' || c == '-' || c == '.') s.push_back(c);
  }
  s = UstawSeparatorDziesietny(std::move(s), true);
  return Konwertuj(s, nieczytelny);
}

long double TekstWykladniczyNaLiczbe(std::string_view tekst) {
  if (tekst.empty()) return 0;
  auto Wewnatrz = [&](char z) {
    for (std::size_t i = 1; i + 1 < tekst.size(); ++i)
      if (tekst[i] == z) return true;
    return false;
  };
  if (Wewnatrz('e') || Wewnatrz('E')) {
    std::string s(tekst);
    while (!s.empty() && !Cyfra(s.back())) s.pop_back();
    // Only a decimal mantissa and exponent are numbers here: the C conversion
    // would also read hexadecimal texts, "inf" and "nan".
    for (char c : s)
      if (!(Cyfra(c) || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E' || c == ' ')) return 0;
    return Konwertuj(s, NieczytelnyTekst::Zero);
  }
  std::string s;
  for (char c : tekst) {
    if (!(Cyfra(c) || c == '+' || c == ',' || c == '-' || c == '.')) break;
    s.push_back(c);
  }
  s = UstawSeparatorDziesietny(std::move(s), true);
  return Konwertuj(s, NieczytelnyTekst::Poczatek);
}

}  // namespace qd6
