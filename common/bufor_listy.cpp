#include "common/bufor_listy.h"

#include <algorithm>
#include <optional>

#include "common/plik_tekstowy.h"
#include "platform/pliki.h"

namespace qd6 {

namespace {
// The byte length of the first n characters of a UTF-8 text.
std::size_t BajtyZnakow(const std::string& t, std::size_t n) {
  std::size_t i = 0, z = 0;
  while (i < t.size() && z < n) {
    const unsigned char c = static_cast<unsigned char>(t[i]);
    std::size_t d = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    i += d;
    ++z;
  }
  return i < t.size() ? i : t.size();
}

bool JestSeparatorem(const std::string& l) { return !l.empty() && l[0] == '='; }

// The line of the separator that opens analysis k (1-based); none when the
// file holds fewer separators or the k-th is its last line (it only closes
// the analysis before it).
std::optional<std::size_t> OtwarcieAnalizy(const std::vector<std::string>& linie, int k) {
  int separatory = 0;
  for (std::size_t i = 0; i < linie.size(); ++i)
    if (JestSeparatorem(linie[i]) && ++separatory == k) {
      if (i + 1 == linie.size()) return std::nullopt;
      return i;
    }
  return std::nullopt;
}
}  // namespace

std::string PierwszeZnaki(const std::string& tekst, std::size_t n) { return tekst.substr(0, BajtyZnakow(tekst, n)); }

std::size_t LiczbaZnakow(const std::string& tekst) {
  std::size_t z = 0;
  for (unsigned char c : tekst)
    if ((c & 0xC0) != 0x80) ++z;
  return z;
}

std::string Dopelnij(const std::string& tekst, std::size_t n) {
  std::string t = tekst;
  for (std::size_t z = LiczbaZnakow(t); z < n; ++z) t += ' ';
  return t;
}

std::string DopelnijZLewej(const std::string& tekst, std::size_t n) {
  const std::size_t z = LiczbaZnakow(tekst);
  return z >= n ? tekst : std::string(n - z, ' ') + tekst;
}

void DodajWierszListy(TBuforListy& bufor, const std::string& tekst) {
  constexpr std::size_t Kawalek = DlugoscWierszaListy - 3;
  std::string reszta = tekst;
  while (!reszta.empty()) {
    const std::size_t b = BajtyZnakow(reszta, Kawalek);
    bufor.Linie.push_back(" " + reszta.substr(0, b) + "  ");
    reszta.erase(0, b);
  }
}

void DodajWierszOpisu(TBuforListy& bufor, const std::string& tekst) {
  bufor.Linie.push_back(PierwszeZnaki(tekst, DlugoscWierszaListy));
}

std::string SeparatorDokumentacji() { return std::string(40, '='); }

bool DopiszAnalize(const std::string& sciezka, const std::vector<std::string>& linie) {
  std::vector<std::string> dopisane;
  if (!platform::FileExists(sciezka)) dopisane.push_back(SeparatorDokumentacji());
  dopisane.insert(dopisane.end(), linie.begin(), linie.end());
  dopisane.push_back(SeparatorDokumentacji());
  return DopiszPlikTekstowy(sciezka, dopisane);
}

int LiczbaAnaliz(const std::string& sciezka, bool& uszkodzony) {
  uszkodzony = false;
  std::vector<std::string> linie;
  if (!CzytajPlikTekstowy(sciezka, linie)) return 0;
  int n = 0;
  for (std::size_t i = 1; i < linie.size(); ++i) {
    if (linie[i].empty()) {
      uszkodzony = true;
      break;
    }
    if (JestSeparatorem(linie[i])) ++n;
  }
  return n;
}

int ZapisaneAnalizy(const std::string& sciezka) {
  std::vector<std::string> linie;
  if (!CzytajPlikTekstowy(sciezka, linie)) return 0;
  const auto n = std::count_if(linie.begin(), linie.end(), [](const std::string& l) { return JestSeparatorem(l); });
  return std::max(0, static_cast<int>(n) - 1);
}

std::vector<std::string> TytulyAnaliz(const std::string& sciezka) {
  std::vector<std::string> tytuly;
  std::vector<std::string> linie;
  if (!CzytajPlikTekstowy(sciezka, linie)) return tytuly;
  for (std::size_t i = 0; i + 1 < linie.size(); ++i) {
    if (!JestSeparatorem(linie[i])) continue;
    const std::string& nast = linie[i + 1];
    const std::size_t d = nast.find(':');
    std::string t = d == std::string::npos ? nast : nast.substr(d + 1);
    if (d != std::string::npos && !t.empty()) t.erase(0, BajtyZnakow(t, 1));
    tytuly.push_back(t);
  }
  return tytuly;
}

bool CzytajAnalize(const std::string& sciezka, int k, std::vector<std::string>& linie) {
  linie.clear();
  std::vector<std::string> wszystkie;
  if (k < 1 || !CzytajPlikTekstowy(sciezka, wszystkie)) return false;
  const std::optional<std::size_t> otwarcie = OtwarcieAnalizy(wszystkie, k);
  if (!otwarcie) return false;
  for (std::size_t i = *otwarcie + 1; i < wszystkie.size() && !JestSeparatorem(wszystkie[i]); ++i)
    linie.push_back(PierwszeZnaki(wszystkie[i], DlugoscWierszaListy));
  return true;
}

bool UsunAnalize(const std::string& sciezka, int k) {
  std::vector<std::string> wszystkie;
  if (k < 1 || !CzytajPlikTekstowy(sciezka, wszystkie)) return false;
  const std::optional<std::size_t> otwarcie = OtwarcieAnalizy(wszystkie, k);
  if (!otwarcie) return false;
  std::vector<std::string> zostaja;
  std::size_t i = 0;
  for (; i < *otwarcie; ++i) zostaja.push_back(PierwszeZnaki(wszystkie[i], DlugoscWierszaListy));
  for (++i; i < wszystkie.size() && !JestSeparatorem(wszystkie[i]);) ++i;  // the analysis' lines
  for (; i < wszystkie.size(); ++i) zostaja.push_back(PierwszeZnaki(wszystkie[i], DlugoscWierszaListy));
  return ZapiszPlikTekstowy(sciezka, zostaja);
}

}  // namespace qd6
