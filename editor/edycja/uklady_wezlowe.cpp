// Node coordinate systems given by commands.
#include "editor/edycja/uklady_wezlowe.h"

#include <algorithm>

#include "common/zadanie_pliki.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"

namespace qd6::edytor {

void PrzypiszUkladyWezlowe(Edytor& e, const std::vector<std::int32_t>& wezly, const TUkladWezla& wzor) {
  auto& uklady = e.UkladyWezlowZadania;
  const int typ = e.Naglowek().TypModelu;
  for (std::int32_t n : wezly) {
    if (n < 1 || static_cast<std::size_t>(n) > e.WspolrzedneWezlow.size()) continue;
    TUkladWezla u = wzor;
    if (u.Rodzaj == RodzajUkladuWezla::JedenPunkt && typ == 4) {
      u.Punkt2[0] = u.Punkt1[0];
      u.Punkt2[1] = 1.0;
      u.Punkt2[2] = u.Punkt1[2];
    } else if (u.Rodzaj == RodzajUkladuWezla::JedenPunkt && typ >= 7 && typ <= 9) {
      const TWezel& w = e.WspolrzedneWezlow[n - 1];
      const double dx = u.Punkt1[0] - w.x, dy = u.Punkt1[1] - w.y;
      u.Punkt2[0] = w.x - dy;
      u.Punkt2[1] = w.y + dx;
    }
    u.Wezel = n;
    auto it = std::find_if(uklady.begin(), uklady.end(), [n](const TUkladWezla& r) { return r.Wezel == n; });
    if (it != uklady.end())
      *it = u;
    else
      uklady.push_back(u);
  }
}

void UsunWybraneUkladyWezlowe(Edytor& e, const std::vector<std::int32_t>& wezly) {
  auto& uklady = e.UkladyWezlowZadania;
  for (std::int32_t n : wezly) {
    auto it = std::find_if(uklady.begin(), uklady.end(), [n](const TUkladWezla& r) { return r.Wezel == n; });
    if (it != uklady.end()) it->Rodzaj = RodzajUkladuWezla::Brak;
  }
}

bool ZapiszUkladyWezlowe(Edytor& e) {
  PlikZadania& plik = e.Pliki().KIW;
  std::vector<TUkladWezla> zywe;
  for (const TUkladWezla& u : e.UkladyWezlowZadania)
    if (u.Rodzaj != RodzajUkladuWezla::Brak) zywe.push_back(u);
  if ((!zywe.empty() || plik.Istnieje()) && !ZapisUdany(e, plik, ZapiszLubUsun(plik, zywe))) return false;
  e.UkladyWezlowZadania.clear();
  if (plik.Istnieje() && !OdczytUdany(e, plik, plik.CzytajWszystkie(e.UkladyWezlowZadania))) return false;
  return true;
}

}  // namespace qd6::edytor
