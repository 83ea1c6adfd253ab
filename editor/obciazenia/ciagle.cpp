#include "editor/obciazenia/ciagle.h"

#include <set>
#include <string>

#include "common/liczby.h"

namespace qd6::edytor::obciazenia {

TRodzajObcCiaglego RodzajCisnienModelu(int typModelu) {
  return typModelu == 7 || typModelu == 10 ? rcCisnienie : rcCiezar;
}

TTypObcCiaglego TypStalegoCiaglego(const Edytor& e, int typModelu, TRodzajObcCiaglego rodzaj, double p) {
  TTypObcCiaglego t{};
  t.Rodzaj = rodzaj;
  t.P[0] = static_cast<float>(p);
  std::string opis;
  switch (rodzaj) {
    case rcCiezar: opis = typModelu == 9 ? "Ciągłe (" : "Ciężar ("; break;
    case rcSnieg: opis = "Śnieg ("; break;
    default: opis = "Ciśnienie ("; break;
  }
  opis += FormatujWartosc(e.Liczby, 0, 4, 2, p) + " kPa)";
  t.Opis.Ustaw(opis);  // the record keeps 28 characters
  return t;
}

std::vector<std::int32_t> ElementyNaWezlach(const Edytor& e, const std::vector<std::int32_t>& wezly) {
  const std::set<std::int32_t> w(wezly.begin(), wezly.end());
  std::vector<std::int32_t> wynik;
  for (std::size_t i = 0; i < e.ElementyPlaskie.size(); ++i) {
    const TElementPlaski& el = e.ElementyPlaskie[i];
    if (el.Wezly[0] <= 0 || (i < e.WidocznePlaskie.size() && !e.WidocznePlaskie[i])) continue;
    bool wszystkie = true;
    int ile = 0;
    for (std::int32_t n : el.Wezly)
      if (n > 0) ++ile, wszystkie = wszystkie && w.count(n);
    if (ile >= 3 && wszystkie) wynik.push_back(static_cast<std::int32_t>(i + 1));
  }
  return wynik;
}

}  // namespace qd6::edytor::obciazenia
