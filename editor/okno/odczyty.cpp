// Number labels and read-outs of the sketch.
#include "editor/okno/odczyty.h"

#include <algorithm>

#include "common/liczby.h"
#include "editor/edytor.h"

namespace qd6::edytor {

void DodajEtykieteLiczby(Edytor& e, const std::string& przedrostek, const std::string& przyrostek, double wartosc) {
  std::string t = przedrostek + FormatujLiczbe(e.Liczby, e.Naglowek().MiejscaSzkicu, wartosc) + przyrostek;
  // At most 40 characters, not bytes.
  std::size_t znaki = 0, i = 0;
  for (; i < t.size(); ++i) {
    if ((static_cast<unsigned char>(t[i]) & 0xC0) != 0x80) {
      if (znaki == 40) break;
      ++znaki;
    }
  }
  t.resize(i);
  e.Opisy.EtykietyLiczb.push_back(t);
}

namespace {
void UsunOpisy(Edytor& e, const std::function<bool(const TOdczytRysunku&)>& usun) {
  auto& l = e.Opisy.OdczytyRysunku;
  l.erase(std::remove_if(l.begin(), l.end(), usun), l.end());
  if (l.empty()) l.shrink_to_fit();
  if (e.Opisy.BiezacyOdczyt >= static_cast<std::int32_t>(l.size())) e.Opisy.BiezacyOdczyt = -1;
}
}  // namespace

void UsunOpisyRodzaju(Edytor& e, RodzajOdczytu rodzaj, std::int32_t klucz) {
  UsunOpisy(e, [&](const TOdczytRysunku& o) { return o.Rodzaj == rodzaj && o.Klucz == klucz; });
}

void UsunOpisyRodzaju(Edytor& e, RodzajOdczytu rodzaj) {
  UsunOpisy(e, [&](const TOdczytRysunku& o) { return o.Rodzaj == rodzaj; });
}

bool UsunOdczyt(Edytor& e) {
  auto& o = e.Opisy;
  if (o.BiezacyOdczyt < 0 || o.BiezacyOdczyt >= static_cast<std::int32_t>(o.OdczytyRysunku.size())) return false;
  o.OdczytyRysunku.erase(o.OdczytyRysunku.begin() + o.BiezacyOdczyt);
  o.BiezacyOdczyt = -1;
  return true;
}

bool DodajOdczyty(Edytor& e, RodzajOdczytu rodzaj, const std::vector<std::int32_t>& wybrane,
                  const std::function<bool(std::int32_t)>& ma) {
  bool dodane = false;
  for (std::int32_t n : wybrane) {
    if (!ma(n)) continue;
    const bool jest = std::any_of(e.Opisy.OdczytyRysunku.begin(), e.Opisy.OdczytyRysunku.end(), [&](const TOdczytRysunku& o) {
      return o.Rodzaj == rodzaj && o.Numer == n && o.Klucz == e.AktualnySchemat;
    });
    if (jest) continue;
    TOdczytRysunku o{};
    o.Rodzaj = rodzaj, o.Numer = n, o.Klucz = e.AktualnySchemat;
    e.Opisy.OdczytyRysunku.push_back(o);
    dodane = true;
  }
  return dodane;
}

void DodajOdczytyWybranych(Edytor& e, RodzajOdczytu rodzaj) {
  auto& lista = e.Opisy.OdczytyRysunku;
  for (std::int32_t n : e.ZbiorWyboru) {
    if (std::any_of(lista.begin(), lista.end(),
                    [n, rodzaj](const TOdczytRysunku& r) { return r.Rodzaj == rodzaj && r.Numer == n; }))
      continue;
    TOdczytRysunku r{};
    r.Rodzaj = rodzaj;
    r.Numer = n;
    lista.push_back(r);
  }
}

}  // namespace qd6::edytor
