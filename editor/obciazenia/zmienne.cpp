#include "editor/obciazenia/zmienne.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "common/liczby.h"
#include "editor/geometria.h"
#include "editor/obciazenia/obciazenia.h"

namespace qd6::edytor::obciazenia {

TTypObcCiaglego TypZDialoguCiaglego(const Edytor& e, int typModelu, const StanObcCiaglego& s, const std::string& opis) {
  TTypObcCiaglego t{};
  t.Rodzaj = typModelu == 10 ? TRodzajObcCiaglego::rcCisnienie : TRodzajObcCiaglego::rcCiezar;
  t.P[0] = static_cast<float>(s.Poczatek);
  std::string o = opis;
  if (s.Regula == rwStala) {
    if (o.empty()) o = (typModelu == 9 ? "Ciągłe (" : "Ciśnienie (") + FormatujWartosc(e.Liczby, 0, 4, 2, s.Poczatek) + " kPa)";
  } else {
    t.P[1] = static_cast<float>(s.Koniec);
    t.P[2] = static_cast<float>(s.Odleglosc);
    t.P[3] = 1;
    if (o.empty())
      o = "Zmienne (" + FormatujWartosc(e.Liczby, 0, 4, 2, s.Poczatek) + "/" + FormatujWartosc(e.Liczby, 0, 4, 2, s.Koniec) + " kPa)";
  }
  t.Opis.Ustaw(o);  // the record keeps 28 characters
  return t;
}

std::vector<std::int32_t> ElementyWzdluzWyboru(const Edytor& e, const std::vector<std::int32_t>& wezly) {
  std::map<std::int32_t, std::size_t> miejsce;
  for (std::size_t k = 0; k < wezly.size(); ++k) miejsce.emplace(wezly[k], k);
  std::vector<std::pair<std::size_t, std::int32_t>> wynik;
  for (std::size_t i = 0; i < e.ElementyPlaskie.size(); ++i) {
    const TElementPlaski& el = e.ElementyPlaskie[i];
    if (el.Wezly[0] <= 0 || (i < e.WidocznePlaskie.size() && !e.WidocznePlaskie[i])) continue;
    int ile = 0;
    std::size_t pierwszy = std::numeric_limits<std::size_t>::max();
    for (std::int32_t n : el.Wezly) {
      const auto m = n > 0 ? miejsce.find(n) : miejsce.end();
      if (m == miejsce.end()) continue;
      ++ile;
      pierwszy = std::min(pierwszy, m->second);
    }
    if (ile >= 2) wynik.emplace_back(pierwszy, static_cast<std::int32_t>(i + 1));
  }
  std::stable_sort(wynik.begin(), wynik.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::int32_t> elementy;
  for (const auto& [k, n] : wynik) elementy.push_back(n);
  return elementy;
}

std::vector<double> PolozeniaElementow(const Edytor& e, const std::vector<std::int32_t>& elementy,
                                       const StanObcCiaglego& s) {
  if (s.Regula == rwStala) return std::vector<double>(elementy.size(), 0.0);
  if ((s.Regula != rwOdcinek && s.Regula != rwLuk) || s.Odleglosc == 0 || elementy.empty()) return {};
  auto srodek = [&](std::int32_t n) { return SrodekElementu(e, e.ElementyPlaskie[n - 1]); };
  auto odleglosc = [](const TPunkt3& a, const TPunkt3& b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
  };
  const TPunkt3 c1 = srodek(elementy.front());
  std::vector<double> r;
  TPunkt3 poprzedni = c1;
  double droga = 0;
  for (std::int32_t n : elementy) {
    const TPunkt3 c = srodek(n);
    droga += odleglosc(poprzedni, c);
    poprzedni = c;
    r.push_back((s.Regula == rwOdcinek ? odleglosc(c, c1) : droga) / s.Odleglosc);
  }
  return r;
}

bool PolozeniaOdniesienia(const Edytor& e, const TPunkt3& I, const TPunkt3& J, const TPunkt3& K,
                          const StanObcCiaglego& s, bool elementowy, double tolerancja,
                          ElementyOdniesienia& wynik) {
  wynik = {};
  TMacierz3 osie{};
  if (!NormalnaTrojkata(I, J, K, osie)) return false;
  auto rzut = [&](const TPunkt3& p, int os) {
    return (p.x - I.x) * osie[0][os] + (p.y - I.y) * osie[1][os] + (p.z - I.z) * osie[2][os];
  };
  if (s.Odleglosc == 0) return true;  // the dialog refuses it; nothing to lay
  const double dlugoscIJ = rzut(J, 0), szerokosc = rzut(K, 1);
  for (std::size_t i = 0; i < e.ElementyPlaskie.size(); ++i) {
    const TElementPlaski& el = e.ElementyPlaskie[i];
    if (el.Wezly[0] <= 0 || (i < e.WidocznePlaskie.size() && !e.WidocznePlaskie[i])) continue;
    const TPunkt3 c = SrodekElementu(e, el);
    double r;
    if (s.Regula == rwLinia) {
      const double a = rzut(c, 0), b = rzut(c, 1), m = rzut(c, 2);
      if (a < 0 || a > dlugoscIJ || b < 0 || b > szerokosc || !(std::fabs(m) < tolerancja)) continue;
      r = (elementowy ? std::fabs(b) : b) / s.Odleglosc;
    } else if (s.Regula == rwPlaszczyzna) {
      const double m = rzut(c, 2);
      r = (elementowy ? std::fabs(m) : m) / s.Odleglosc;
    } else {
      return true;
    }
    wynik.Elementy.push_back(static_cast<std::int32_t>(i + 1));
    wynik.Polozenia.push_back(r);
  }
  return true;
}

}  // namespace qd6::edytor::obciazenia
