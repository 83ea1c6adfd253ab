// The two numberings of the nodes (see numery_wezlow.h).
#include "results/numery_wezlow.h"

#include "results/wyniki.h"

namespace qd6::wyniki {

PozycjaWezla PozycjaWezlaModelu(const Wyniki& w, NumerWezla n) {
  if (n.Numer < 1 || static_cast<std::size_t>(n.Numer) >= w.IndeksyWezlow.size()) return PozycjaWezla{};
  return PozycjaWezla{w.IndeksyWezlow[static_cast<std::size_t>(n.Numer)]};
}

NumerWezla NumerWezlaPozycji(const Wyniki& w, PozycjaWezla p) {
  const auto& m = w.IndeksyWezlow;
  for (std::size_t k = 1; k < m.size(); ++k)
    if (m[k] == p.Numer) return NumerWezla{static_cast<std::int32_t>(k)};
  return NumerWezla{p.Numer};
}

const std::array<double, 3>* WspolrzedneWezla(const Wyniki& w, PozycjaWezla p) {
  return p.Jest() && p.Indeks() < w.WspolrzedneWezlow.size() ? &w.WspolrzedneWezlow[p.Indeks()] : nullptr;
}

bool WezelPokazany(const Wyniki& w, PozycjaWezla p) {
  return p.Jest() && p.Indeks() < w.WspolrzedneWezlow.size() &&
         (p.Indeks() >= w.WidoczneWezly.size() || w.WidoczneWezly[p.Indeks()] != 0);
}

std::optional<ui::TPoint> PunktEkranuWezla(const Wyniki& w, PozycjaWezla p) {
  const auto& e = w.Rysunek.PunktyEkranu;
  if (!p.Jest() || p.Indeks() >= e.size()) return std::nullopt;
  return e[p.Indeks()];
}

std::vector<std::int32_t> NumeryPozycji(const std::vector<PozycjaWezla>& p) {
  std::vector<std::int32_t> v;
  v.reserve(p.size());
  for (PozycjaWezla q : p) v.push_back(q.Numer);
  return v;
}

}  // namespace qd6::wyniki
