// The grid of the bulk node insertion. A node matches a point when it is
// nearer than the tolerance in each coordinate, so it lies in the point's
// cell or in one of the 26 around it; of the matches the highest number
// wins, as the walk from the last node down finds it first.
#include "editor/siatka/indeks_wezlow.h"

#include <cmath>

#include "editor/edytor.h"
#include "editor/plaskie.h"

namespace qd6::edytor {

std::size_t IndeksWezlow::Skrot::operator()(const Komorka& c) const {
  const auto h = [](std::int64_t v) { return static_cast<std::size_t>(v) * 0x9E3779B97F4A7C15ULL; };
  return h(c.i) ^ (h(c.j) >> 1) ^ (h(c.k) << 1);
}

bool IndeksWezlow::KomorkaPunktu(const TPunkt3& p, Komorka& c) const {
  const double x = std::floor(p.x / tol_), y = std::floor(p.y / tol_), z = std::floor(p.z / tol_);
  constexpr double granica = 1e15;  // whole numbers far inside int64
  if (!(std::fabs(x) < granica && std::fabs(y) < granica && std::fabs(z) < granica)) return false;
  c = {static_cast<std::int64_t>(x), static_cast<std::int64_t>(y), static_cast<std::int64_t>(z)};
  return true;
}

IndeksWezlow::IndeksWezlow(Edytor& e) : e_(e), tol_(e.Naglowek().Odchylka) {
  if (!(tol_ > 0)) return;  // nothing matches: every point gets a new node
  for (std::size_t n = 0; n < e_.WspolrzedneWezlow.size(); ++n) {
    if (n < e_.AktywneWezly.size() && !e_.AktywneWezly[n]) continue;
    const TWezel& w = e_.WspolrzedneWezlow[n];
    Komorka c{};
    if (KomorkaPunktu({w.x, w.y, w.z}, c)) komorki_[c].push_back(static_cast<std::int32_t>(n + 1));
  }
}

std::int32_t IndeksWezlow::Dodaj(const TPunkt3& p) {
  if (!(tol_ > 0)) return DopiszWezel(e_, p);
  Komorka c{};
  if (!KomorkaPunktu(p, c)) return DodajWezel(e_, p);
  std::int32_t najlepszy = 0;
  for (std::int64_t di = -1; di <= 1; ++di)
    for (std::int64_t dj = -1; dj <= 1; ++dj)
      for (std::int64_t dk = -1; dk <= 1; ++dk) {
        const auto it = komorki_.find({c.i + di, c.j + dj, c.k + dk});
        if (it == komorki_.end()) continue;
        for (const std::int32_t n : it->second) {
          if (n <= najlepszy) continue;
          const TWezel& w = e_.WspolrzedneWezlow[static_cast<std::size_t>(n - 1)];
          if (std::fabs(p.x - w.x) < tol_ && std::fabs(p.y - w.y) < tol_ && std::fabs(p.z - w.z) < tol_) najlepszy = n;
        }
      }
  if (najlepszy > 0) return najlepszy;
  const std::int32_t n = DopiszWezel(e_, p);
  komorki_[c].push_back(n);
  return n;
}

}  // namespace qd6::edytor
