// The disc of the sphere generator. The quarter is built first as a list of
// points in the disc's own coordinates (u, v) and a list of elements on
// them; the half and the full disc are copies of it turned by a quarter and
// mirrored; then the points become nodes, those closer than 1 mm sharing
// one (so the seams of the copies and the centre close), and the elements
// are stored on them.
#include "editor/okno/nowy/kolo_kuli.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <vector>

#include "editor/edytor.h"
#include "editor/plaskie.h"
#include "editor/siatka/powierzchnia_kuli.h"
#include "editor/siatka/siatka.h"

namespace qd6::edytor {

bool BudujKoloKuli(Edytor& e, const ParametryKolaKuli& p) {
  if (!(p.Promien > 0) || !std::isfinite(p.Promien)) return BladSiatki(e, "Wymiar obszaru musi być dodatni");
  if (p.PodzialLuku < 1 || (!p.StalyPodzial && p.PodzialPromienia < 1)) return BladSiatki(e, "Podział nie może być zerowy");
  // The constant division: intervals of a quarter, even (the fan pairs
  // them) and at least two.
  std::int32_t L = p.PodzialLuku;
  if (p.Kat == 180) L /= 2;
  if (p.Kat == 360) L /= 4;
  if (L % 2 != 0) ++L;
  L = std::max(L, 2);
  const double cwiartki = p.Kat == 360 ? 4 : p.Kat == 180 ? 2 : 1;
  const double elementy = cwiartki * (p.StalyPodzial ? static_cast<double>(L) * L
                                                     : static_cast<double>(p.PodzialPromienia) * 256);
  if (elementy > static_cast<double>(LimitElementowSiatki)) return BladSiatki(e, "Za dużo elementów", "Zwiększ krok siatki");
  // The sphere generator's rings at level 0: with the constant division L
  // rings from the rim inwards and a fan at the centre, otherwise rings
  // from the centre outwards.
  PowierzchniaKuli k;
  std::vector<PunktPoludnika> pierscienie;
  if (p.StalyPodzial) {
    for (std::int32_t i = 1; i <= L; ++i) pierscienie.push_back({p.Promien - (i - 1) * p.Promien / L, 0});
    StalyPodzialKuli(k, pierscienie, 0, L);
  } else {
    for (std::int32_t i = 1; i <= p.PodzialPromienia; ++i)
      pierscienie.push_back({i * p.Promien / p.PodzialPromienia, 0});
    ZmiennyPodzialKuli(k, pierscienie, {0, 0}, p.PodzialLuku);
  }
  KopiujCwiartke(k, p.Kat, p.StalyPodzial);

  WyczyscSiatke(e);
  TElementPlaski wzor{};
  wzor.Grupa = static_cast<std::uint8_t>(DodajGrupeSiatki(e, "Kołowy"));
  wzor.Material = 1;
  wzor.Grubosc = 1;
  // The nodes are numbered as the elements first meet their corners; points
  // closer than 1 mm share a node: a grid of 1 mm cells, each point looked
  // for in its cell and the eight round it.
  constexpr double scal = 0.001;
  std::map<std::pair<long long, long long>, std::vector<std::int32_t>> siatka;
  std::vector<std::int32_t> wezel(k.punkty.size(), 0);
  auto wezelPunktu = [&](std::int32_t i) {
    if (wezel[i] != 0) return wezel[i];
    const double u = k.punkty[i].x, v = k.punkty[i].y;
    const long long cu = std::llround(u / scal), cv = std::llround(v / scal);
    for (long long du = -1; du <= 1; ++du)
      for (long long dv = -1; dv <= 1; ++dv) {
        const auto it = siatka.find({cu + du, cv + dv});
        if (it == siatka.end()) continue;
        for (std::int32_t n : it->second) {
          const TWezel& q = e.WspolrzedneWezlow[n - 1];
          if (std::hypot(q.x - u, q.y - v) < scal) return wezel[i] = n;
        }
      }
    const std::int32_t n = DopiszWezel(e, {u, v, 0});
    siatka[{cu, cv}].push_back(n);
    return wezel[i] = n;
  };
  for (const PowierzchniaKuli::Element& el : k.elementy) {
    TElementPlaski x = wzor;
    for (int c = 0; c < 5; ++c) x.Wezly[c] = el.w[c] >= 0 ? wezelPunktu(el.w[c]) : 0;
    x.OpcjaOsi = el.wachlarz ? 1 : 0;
    WstawElementPlaski(e, static_cast<std::int32_t>(e.ElementyPlaskie.size()) + 1, x);
  }
  return true;
}

bool GenerujKoloKuli(Edytor& e, const ParametryKolaKuli& p) {
  if (!BudujKoloKuli(e, p)) return false;
  // The disc is made in XY; a shell's working plane takes its two axes.
  const PlaszczyznaObszaru pl = e.Obszary.Obszar.Plaszczyzna;
  for (TWezel& w : e.WspolrzedneWezlow) {
    if (pl == PlaszczyznaObszaru::YZ) w = {0, w.x, w.y};
    else if (pl == PlaszczyznaObszaru::XZ) w = {w.x, 0, w.y};
  }
  return ZapiszSiatke(e);
}

}  // namespace qd6::edytor
