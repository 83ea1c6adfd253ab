#include "editor/tekst_modelu.h"

#include <charconv>
#include <cstring>

#include "common/liczby.h"
#include "platform/kodowanie.h"
#include "platform/pliki.h"

namespace qd6::edytor {

namespace {

// The lines of a file after its title, each split into its columns, with
// their 1-based line numbers; empty lines left out.
struct Linia {
  int Numer;
  std::vector<std::string> Kolumny;
};

bool CzytajLinie(const std::string& sciezka, std::string& tytul, std::vector<Linia>& linie) {
  std::string tresc;
  if (!platform::ReadWholeFile(sciezka, tresc)) return false;
  tresc = platform::Cp1250NaUtf8(tresc);
  std::size_t poczatek = 0;
  int numer = 0;
  while (poczatek <= tresc.size()) {
    std::size_t koniec = tresc.find('\n', poczatek);
    if (koniec == std::string::npos) koniec = tresc.size();
    std::string l = tresc.substr(poczatek, koniec - poczatek);
    poczatek = koniec + 1;
    if (!l.empty() && l.back() == '\r') l.pop_back();
    if (++numer == 1) {
      tytul = l;
      continue;
    }
    Linia x{numer, {}};
    std::size_t i = 0;
    while (i < l.size()) {
      while (i < l.size() && (l[i] == ' ' || l[i] == '\t')) ++i;
      std::size_t j = i;
      while (j < l.size() && l[j] != ' ' && l[j] != '\t') ++j;
      if (j > i) x.Kolumny.push_back(l.substr(i, j - i));
      i = j;
    }
    if (!x.Kolumny.empty()) linie.push_back(std::move(x));
  }
  return true;
}

bool Calkowita(const Linia& l, int kolumna, std::int32_t& w, BladTekstu& blad) {
  const std::string t = kolumna <= static_cast<int>(l.Kolumny.size()) ? l.Kolumny[kolumna - 1] : std::string();
  const auto r = std::from_chars(t.data(), t.data() + t.size(), w);
  if (!t.empty() && r.ec == std::errc() && r.ptr == t.data() + t.size()) return true;
  blad = {l.Numer, kolumna, t};
  return false;
}

// A real column: any text holding a digit (decimal comma or point); "E-"
// anywhere makes it 0.
bool Rzeczywista(const Linia& l, int kolumna, double& w, BladTekstu& blad) {
  const std::string t = kolumna <= static_cast<int>(l.Kolumny.size()) ? l.Kolumny[kolumna - 1] : std::string();
  if (t.find_first_of("0123456789") == std::string::npos ||
      t.find_first_not_of("0123456789.,-+Ee") != std::string::npos) {
    blad = {l.Numer, kolumna, t};
    return false;
  }
  w = t.find("E-") != std::string::npos ? 0.0 : TekstNaLiczbe(UstawieniaLiczb{}, t);
  return true;
}

}  // namespace

std::string BladTekstu::Opis() const {
  if (Linia == 0) return "Nie można czytać pliku";
  return "Błąd w linii " + std::to_string(Linia) + ", kolumna " + std::to_string(Kolumna) + ": \"" + Tekst + "\"";
}

bool CzytajWezlyZTekstu(const std::string& sciezka, bool bezZ, WezlyZTekstu& wynik, BladTekstu& blad) {
  wynik = {};
  blad = {};
  std::vector<Linia> linie;
  if (!CzytajLinie(sciezka, wynik.Tytul, linie)) return false;
  bool punkty = false;
  std::int32_t poprzedni = 0;
  for (const Linia& l : linie) {
    std::int32_t nr = 0;
    double x = 0, y = 0, z = 0;
    if (!Calkowita(l, 1, nr, blad) || !Rzeczywista(l, 2, x, blad) || !Rzeczywista(l, 3, y, blad) ||
        !Rzeczywista(l, 4, z, blad))
      return false;
    if (bezZ) z = 0;
    if (!wynik.Wezly.empty() && nr <= poprzedni) punkty = true;
    poprzedni = nr;
    if (punkty) wynik.Punkty.push_back({x, y, z});
    else wynik.Wezly.push_back({x, y, z});
  }
  return true;
}

bool CzytajPretyZTekstu(const std::string& sciezka, PretyZTekstu& wynik, BladTekstu& blad) {
  wynik = {};
  blad = {};
  std::vector<Linia> linie;
  if (!CzytajLinie(sciezka, wynik.Tytul, linie)) return false;
  for (const Linia& l : linie) {
    std::int32_t k[7];
    for (int c = 0; c < 7; ++c)
      if (!Calkowita(l, c + 1, k[c], blad)) return false;
    // The one-byte fields take what they can hold; a wider number is damage.
    for (int c = 4; c < 7; ++c)
      if (k[c] < 0 || k[c] > 255 || (c == 4 && k[c] > 6)) {
        blad = {l.Numer, c + 1, l.Kolumny[c]};
        return false;
      }
    TPret p{};
    p.Wezel1 = k[1];
    p.Wezel2 = k[2];
    p.WektorKIE = k[3];
    p.KodOsi = static_cast<std::uint8_t>(k[4]);
    p.Material = static_cast<std::uint8_t>(k[5]);
    p.Przekroj = static_cast<std::uint8_t>(k[6]);
    wynik.Prety.push_back(p);
  }
  return true;
}

bool CzytajPlaskieZTekstu(const std::string& sciezka, bool piecWezlow, PlaskieZTekstu& wynik, BladTekstu& blad) {
  wynik = {};
  blad = {};
  std::vector<Linia> linie;
  if (!CzytajLinie(sciezka, wynik.Tytul, linie)) return false;
  for (const Linia& l : linie) {
    TElementPlaski e{};
    std::int32_t nr = 0;
    if (!Calkowita(l, 1, nr, blad)) return false;
    for (int c = 0; c < 4; ++c)
      if (!Calkowita(l, c + 2, e.Wezly[c], blad)) return false;
    const int n = static_cast<int>(l.Kolumny.size());
    int ostatniWezel = 5;
    if (piecWezlow && n >= 6) {
      if (!Calkowita(l, 6, e.Wezly[4], blad)) return false;
      ostatniWezel = 6;
    }
    double g = 0.2;
    if (n > ostatniWezel) {
      if (l.Kolumny[n - 1] == "0") g = 0.2;
      else if (!Rzeczywista(l, n, g, blad)) return false;
    } else if (piecWezlow && ostatniWezel == 6) {
      g = 0;  // the line ends at the fifth node: no thickness
    }
    std::size_t k = 0;
    while (k < wynik.Grubosci.size() && wynik.Grubosci[k] != g) ++k;
    if (k == wynik.Grubosci.size()) wynik.Grubosci.push_back(g);
    if (k >= 255) {
      blad = {l.Numer, n, l.Kolumny[n - 1]};
      return false;
    }
    e.Grubosc = static_cast<std::uint8_t>(k + 1);
    e.Material = 1;
    wynik.Elementy.push_back(e);
  }
  return true;
}

}  // namespace qd6::edytor
