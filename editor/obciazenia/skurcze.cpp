#include "editor/obciazenia/skurcze.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/zadanie_pliki.h"
#include "editor/geometria.h"
#include "editor/komunikaty.h"
#include "editor/obciazenia/obciazenia.h"

namespace qd6::edytor::obciazenia {

namespace {

bool JestElement(const Edytor& e, std::int32_t n, bool plaskie) {
  if (plaskie)
    return n >= 1 && n <= static_cast<std::int32_t>(e.ElementyPlaskie.size()) && e.ElementyPlaskie[n - 1].Wezly[0] > 0;
  return n >= 1 && n <= static_cast<std::int32_t>(e.ElementyPretowe.size()) && e.ElementyPretowe[n - 1].Wezel1 > 0;
}

bool Widoczny(const Edytor& e, std::size_t i, bool plaskie) {
  const auto& w = plaskie ? e.WidocznePlaskie : e.WidocznePrety;
  return i >= w.size() || w[i] != 0;
}

TPunkt3 Srodek(const Edytor& e, std::int32_t n, bool plaskie) {
  if (plaskie) return SrodekElementu(e, e.ElementyPlaskie[n - 1]);
  const TPret& p = e.ElementyPretowe[n - 1];
  const TWezel& a = e.WspolrzedneWezlow.at(std::abs(p.Wezel1) - 1);
  const TWezel& b = e.WspolrzedneWezlow.at(p.Wezel2 - 1);
  return {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2};
}

double Odleglosc(const TPunkt3& a, const TPunkt3& b) {
  return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}

std::vector<TSkurcz>& Lista(Edytor& e, bool plaskie) {
  return plaskie ? e.Obciazenia.SkurczPlaskich : e.Obciazenia.SkurczPretow;
}

}  // namespace

std::vector<double> OdleglosciSkurczu(const Edytor& e, const std::vector<std::int32_t>& elementy, bool plaskie,
                                      std::uint8_t sposob) {
  std::vector<double> d(elementy.size(), 0.0);
  if (sposob != rwOdcinek && sposob != rwLuk) return d;
  double droga = 0;
  for (std::size_t k = 0; k < elementy.size(); ++k) {
    if (!JestElement(e, elementy[k], plaskie) || !JestElement(e, elementy[0], plaskie)) continue;
    const TPunkt3 c = Srodek(e, elementy[k], plaskie);
    if (sposob == rwOdcinek) {
      d[k] = Odleglosc(c, Srodek(e, elementy[0], plaskie));
    } else {
      if (k > 0 && JestElement(e, elementy[k - 1], plaskie)) droga += Odleglosc(Srodek(e, elementy[k - 1], plaskie), c);
      d[k] = droga;
    }
  }
  return d;
}

bool SkurczOdniesienia(const Edytor& e, const TPunkt3& I, const TPunkt3& J, const TPunkt3& K, bool plaskie,
                       std::uint8_t sposob, std::vector<std::int32_t>& elementy, std::vector<double>& d) {
  elementy.clear();
  d.clear();
  TMacierz3 osie{};
  if (!NormalnaTrojkata(I, J, K, osie)) return false;
  const int os = sposob == rwPlaszczyzna ? 2 : 1;
  const std::size_t ile = plaskie ? e.ElementyPlaskie.size() : e.ElementyPretowe.size();
  for (std::size_t i = 0; i < ile; ++i) {
    const std::int32_t n = static_cast<std::int32_t>(i + 1);
    if (!JestElement(e, n, plaskie) || !Widoczny(e, i, plaskie)) continue;
    const TPunkt3 c = Srodek(e, n, plaskie);
    elementy.push_back(n);
    d.push_back((c.x - I.x) * osie[0][os] + (c.y - I.y) * osie[1][os] + (c.z - I.z) * osie[2][os]);
  }
  return true;
}

bool PrzylozSkurcze(Edytor& e, const std::vector<std::int32_t>& elementy, bool plaskie, double s0, double g,
                    const std::vector<double>& d) {
  for (std::int32_t n : elementy)
    if (!JestElement(e, n, plaskie)) {
      KomunikatEdytora(e, "BŁĄD", (plaskie ? "Nie ma elementu nr " : "Nie ma pręta nr ") + std::to_string(n),
                       "Obciążenia nie zadano", "OK");
      return false;
    }
  if (elementy.empty()) return false;
  e.SchematZmieniony = true;
  e.Naglowek().ModelZmieniony = 1;
  std::vector<TSkurcz>& lista = Lista(e, plaskie);
  for (std::size_t k = 0; k < elementy.size(); ++k) {
    const std::int32_t n = elementy[k];
    auto it = std::find_if(lista.begin(), lista.end(), [n](const TSkurcz& r) { return r.Element == n; });
    TSkurcz& r = it != lista.end() ? *it : lista.emplace_back();
    r.Element = n;
    r.Schemat = e.AktualnySchemat;
    r.Skurcz = static_cast<float>(s0 + (k < d.size() ? d[k] : 0.0) * g);
  }
  (plaskie ? e.BiezacySchemat.SkurczPlaskich : e.BiezacySchemat.SkurczPretow) = 1;
  if (e.BiezacySchemat.Nazwa.Tekst().empty()) e.BiezacySchemat.Nazwa.Ustaw("Skurcz");
  return true;
}

bool UsunWybraneSkurcze(Edytor& e, const std::vector<std::int32_t>& elementy, bool plaskie) {
  const bool usuniete =
      UsunPierwszeRekordy(Lista(e, plaskie), elementy, [](TSkurcz& r) -> std::int32_t& { return r.Element; });
  if (usuniete) {
    e.SchematZmieniony = true;
    e.Naglowek().ModelZmieniony = 1;
  }
  return usuniete;
}

void UsunWszystkieSkurcze(Edytor& e) {
  e.Naglowek().ModelZmieniony = 1;
  PlikiZadania& pl = e.Pliki();
  for (bool plaskie : {false, true}) {
    (plaskie ? e.BiezacySchemat.SkurczPlaskich : e.BiezacySchemat.SkurczPretow) = 0;
    Lista(e, plaskie).clear();
    UsunSchematZPliku<TSkurcz>(e, plaskie ? pl.SKP : pl.SKB, e.AktualnySchemat,
                               [](const TSkurcz& r) { return r.Element > 0; });
  }
}

std::size_t DodajOdczytySkurczu(Edytor& e, const std::vector<std::int32_t>& elementy, bool plaskie) {
  auto& lista = e.Opisy.OdczytyRysunku;
  const std::vector<TSkurcz>& skurcze = plaskie ? e.Obciazenia.SkurczPlaskich : e.Obciazenia.SkurczPretow;
  std::size_t dodane = 0;
  for (std::int32_t n : elementy) {
    const bool ma = std::any_of(skurcze.begin(), skurcze.end(), [n](const TSkurcz& s) { return s.Element == n; });
    const bool jest = std::any_of(lista.begin(), lista.end(), [&](const TOdczytRysunku& o) {
      return o.Rodzaj == kOdczytSkurczu && o.Numer == n && o.PiszNumer == (plaskie ? 1 : 0) &&
             o.Klucz == e.AktualnySchemat;
    });
    if (!ma || jest) continue;
    TOdczytRysunku o{};
    o.Rodzaj = kOdczytSkurczu;
    o.Numer = n;
    o.PiszNumer = plaskie ? 1 : 0;
    o.Klucz = e.AktualnySchemat;
    lista.push_back(o);
    ++dodane;
  }
  return dodane;
}

std::vector<std::pair<std::int32_t, float>> SkurczeElementow(const Edytor& e, const std::vector<std::int32_t>& elementy,
                                                             bool plaskie) {
  const std::vector<TSkurcz>& lista = plaskie ? e.Obciazenia.SkurczPlaskich : e.Obciazenia.SkurczPretow;
  std::vector<std::pair<std::int32_t, float>> wiersze;
  for (std::int32_t el : elementy) {
    const auto it = std::find_if(lista.rbegin(), lista.rend(), [el](const TSkurcz& r) { return r.Element == el; });
    if (it != lista.rend()) wiersze.emplace_back(el, it->Skurcz);
  }
  return wiersze;
}

}  // namespace qd6::edytor::obciazenia
