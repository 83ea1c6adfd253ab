#include "common/fragmenty_zapisane.h"


namespace qd6 {

namespace {

// The leading decimal number of a kind line (0 when there is none).
std::uint8_t CzytajStan(const std::string& l) {
  std::size_t i = 0;
  while (i < l.size() && l[i] == ' ') ++i;
  int v = 0;
  bool cyfry = false;
  for (; i < l.size() && l[i] >= '0' && l[i] <= '9' && v <= 255; ++i) {
    v = v * 10 + (l[i] - '0');
    cyfry = true;
  }
  return cyfry && v <= 255 ? static_cast<std::uint8_t>(v) : 0;
}

}  // namespace

std::vector<std::string> OpisyFragmentow(const std::vector<std::string>& linie) {
  std::vector<std::string> r;
  for (std::size_t i = 0; i < linie.size(); ++i)
    if (linie[i].size() >= 3) {
      r.push_back(linie[i]);
      ++i;  // its kind line
    }
  return r;
}

bool CzytajBlokFragmentu(const std::vector<std::string>& linie, int numer, std::size_t prety, std::size_t plaskie,
                         BlokFragmentu& blok) {
  blok = BlokFragmentu{};
  blok.Prety.assign(prety, 0);
  blok.Plaskie.assign(plaskie, 0);
  // The n-th description: the first line for n = 1, else the n-th line of
  // three or more characters, each one's next line being its kind.
  std::size_t i = 0;
  int opisy = 0;
  for (; i < linie.size(); ++i) {
    if (numer == 1 && i == 0) break;
    if (linie[i].size() > 2 && ++opisy == numer) break;
    if (linie[i].size() > 2) ++i;
  }
  if (i >= linie.size()) return false;
  blok.Opis = linie[i++];
  if (i < linie.size()) blok.Stan = CzytajStan(linie[i++]);
  std::size_t b = 0, p = 0;
  for (; i < linie.size() && linie[i].size() < 3; ++i) {
    const std::string& l = linie[i];
    if (l.size() != 2) continue;
    const bool pret = l[0] == 'B';
    std::size_t& k = pret ? b : p;
    std::vector<std::uint8_t>& f = pret ? blok.Prety : blok.Plaskie;
    if (k >= f.size()) {
      blok.Pasuje = false;
    } else {
      f[k] = l == (pret ? "B1" : "P1") ? 1 : 0;
    }
    ++k;
  }
  return true;
}

std::vector<std::string> LinieBlokuFragmentu(const std::string& opis, int stan, const std::vector<std::uint8_t>& prety,
                                             const std::vector<std::uint8_t>& plaskie) {
  std::vector<std::string> linie{opis, std::to_string(stan)};
  for (std::uint8_t f : prety) linie.push_back(f ? "B1" : "B0");
  for (std::uint8_t f : plaskie) linie.push_back(f ? "P1" : "P0");
  return linie;
}

}  // namespace qd6
