#include "editor/obciazenia/usuwanie_wezlowych.h"

#include <algorithm>
#include <cstdlib>

#include "editor/obciazenia/obciazenia.h"

namespace qd6::edytor::obciazenia {

void UsunWszystkieTemperatury(Edytor& e) {
  e.SchematZmieniony = true;
  e.Naglowek().ModelZmieniony = 1;
  e.BiezacySchemat.Temperatury = 0;
  e.Obciazenia.Temperatury.clear();
  UsunSchematZPliku<TTemperatura>(e, e.Pliki().TEM, e.AktualnySchemat, [](const TTemperatura& r) { return r.Wezel != 0; });
}

bool UsunWybraneTemperatury(Edytor& e, const std::vector<std::int32_t>& wezly) {
  std::vector<TTemperatura>& t = e.Obciazenia.Temperatury;
  const std::size_t przed = t.size();
  t.erase(std::remove_if(t.begin(), t.end(),
                         [&](const TTemperatura& r) {
                           return std::find(wezly.begin(), wezly.end(), std::abs(r.Wezel)) != wezly.end();
                         }),
          t.end());
  if (t.size() == przed) return false;
  e.SchematZmieniony = true;
  e.Naglowek().ModelZmieniony = 1;
  if (t.empty()) {
    // The writer skips an empty list: the case's records leave the file now.
    e.BiezacySchemat.Temperatury = 0;
    UsunSchematZPliku<TTemperatura>(e, e.Pliki().TEM, e.AktualnySchemat, [](const TTemperatura& r) { return r.Wezel != 0; });
  }
  return true;
}

void UsunWszystkiePrzemieszczenia(Edytor& e) {
  e.Naglowek().ModelZmieniony = 1;
  e.SchematZmieniony = true;
  e.BiezacySchemat.Przemieszczenia = 0;
  e.Obciazenia.Przemieszczenia.clear();
  UsunSchematZPliku<TPrzemieszczenieWymuszone>(e, e.Pliki().PRW, e.AktualnySchemat,
                                               [](const TPrzemieszczenieWymuszone&) { return true; });
}

bool UsunWybranePrzemieszczenia(Edytor& e, const std::vector<std::int32_t>& wezly) {
  const bool usuniete = UsunPierwszeRekordy(e.Obciazenia.Przemieszczenia, wezly,
                                            [](TPrzemieszczenieWymuszone& r) -> std::int32_t& { return r.Wezel; });
  if (usuniete) {
    e.SchematZmieniony = true;
    e.Naglowek().ModelZmieniony = 1;
  }
  return usuniete;
}

std::vector<std::uint8_t> WezlyZPrzemieszczeniami(const Edytor& e) {
  std::vector<std::uint8_t> w(e.WidoczneWezly.size(), 0);
  for (const TPrzemieszczenieWymuszone& p : e.Obciazenia.Przemieszczenia)
    if (p.Wezel >= 1 && static_cast<std::size_t>(p.Wezel) <= w.size()) w[p.Wezel - 1] = e.WidoczneWezly[p.Wezel - 1];
  return w;
}

}  // namespace qd6::edytor::obciazenia
