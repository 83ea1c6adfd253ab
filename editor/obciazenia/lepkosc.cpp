#include "editor/obciazenia/lepkosc.h"

#include <algorithm>
#include <string>

#include "common/liczby.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/obciazenia/obciazenia.h"
#include "editor/widocznosc.h"

namespace qd6::edytor::obciazenia {

WynikLepkosci LiczLepkoscCieczy(Edytor& e, const std::vector<TPunkt3>& punkty, TTypObcCiaglego& typ,
                                std::int32_t& numer) {
  if (punkty.size() < 3) return WynikLepkosci::Nic;
  const TPunkt3* p[3] = {&punkty[0], &punkty[1], &punkty[2]};
  auto rozrzut = [&](double TPunkt3::*os) {
    const auto [lo, hi] = std::minmax({p[0]->*os, p[1]->*os, p[2]->*os});
    return hi - lo;
  };
  constexpr double kRozrzut = 0.001;  // m: points in one plane across the axis
  const double rx = rozrzut(&TPunkt3::x), ry = rozrzut(&TPunkt3::y), rz = rozrzut(&TPunkt3::z);
  if (rx >= kRozrzut && ry >= kRozrzut && rz >= kRozrzut) {
    KomunikatEdytora(e, "UWAGA", "Oś wirowania nie może", "być ukośna", "OK");
    return WynikLepkosci::Ukosna;
  }
  // The axis whose coordinate the points share; a later one found wins.
  const char* nazwa = nullptr;
  double TPunkt3::*a = nullptr;
  double TPunkt3::*b = nullptr;
  if (rx < kRozrzut) nazwa = "Oś X p=", a = &TPunkt3::y, b = &TPunkt3::z;
  if (ry < kRozrzut) nazwa = "Oś Y p=", a = &TPunkt3::x, b = &TPunkt3::z;
  if (rz < kRozrzut) nazwa = "Oś Z p=", a = &TPunkt3::x, b = &TPunkt3::y;
  typ.Rodzaj = TRodzajObcCiaglego::rcLepkosc;
  typ.Opis.Ustaw(std::string(nazwa) + FormatujLiczbe(e.Liczby, -1, typ.P[0]) + "kPa");
  for (int k = 0; k < 3; ++k) {
    typ.P[1 + 2 * k] = static_cast<float>(p[k]->*a);
    typ.P[2 + 2 * k] = static_cast<float>(p[k]->*b);
  }
  numer = DodajTypObcCiaglego(e, typ);
  if (numer == 0) return WynikLepkosci::Nic;
  std::vector<std::int32_t> elementy;
  for (std::size_t k = 0; k < e.ElementyPlaskie.size(); ++k)
    if (ElementPlaskiWidoczny(e, static_cast<std::int32_t>(k + 1))) elementy.push_back(static_cast<std::int32_t>(k + 1));
  if (e.BiezacySchemat.Nazwa.Tekst().empty()) NazwijSchemat(e, "Lepkość cieczy");
  if (!elementy.empty() && !PrzylozCisnienia(e, elementy, numer, std::vector<double>(elementy.size(), 0.0)))
    return WynikLepkosci::Nic;
  e.SchematZmieniony = true;
  e.Naglowek().ModelZmieniony = 1;
  return WynikLepkosci::Zadano;
}

}  // namespace qd6::edytor::obciazenia
