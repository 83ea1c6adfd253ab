// The disc of the sphere generator. The quarter is built first as a list of
// points in the disc's own coordinates (u, v) and a list of elements on
// them; the half and the full disc are copies of it turned by a quarter and
// mirrored; then the points become nodes, those closer than 1 mm sharing
// one (so the seams of the copies and the centre close), and the elements
// are stored on them.
#include "editor/nowy/okno/kolo_kuli.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <vector>

#include "editor/edytor.h"
#include "editor/plaskie.h"
#include "editor/siatka/siatka.h"

namespace qd6::edytor {

namespace {

struct ElementKola {
  std::array<std::int32_t, 5> w{};  // point indices; w[3] < 0 a triangle, w[4] < 0 no fifth node
  bool wachlarz = false;            // closes the disc at its centre
};

struct Kolo {
  std::vector<std::array<double, 2>> punkty;
  std::vector<ElementKola> elementy;
  std::int32_t Punkt(double u, double v) {
    punkty.push_back({u, v});
    return static_cast<std::int32_t>(punkty.size()) - 1;
  }
  void Element(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d, std::int32_t f = -1, bool w = false) {
    elementy.push_back({{a, b, c, d, f}, w});
  }
};

// Rings of equal point counts, from the rim inwards: L intervals of the
// quarter on every ring, L rings, and L/2 fan quadrilaterals round the
// centre.
Kolo Staly(double R, std::int32_t L) {
  Kolo k;
  const double krok = std::numbers::pi / 2 / L;
  std::vector<std::int32_t> poprzedni;
  for (std::int32_t i = 1; i <= L; ++i) {
    const double r = R - (i - 1) * R / L;
    std::vector<std::int32_t> pierscien;
    for (std::int32_t j = 0; j <= L; ++j) pierscien.push_back(k.Punkt(r * std::cos(j * krok), r * std::sin(j * krok)));
    if (!poprzedni.empty())
      for (std::int32_t j = 0; j < L; ++j) k.Element(poprzedni[j], poprzedni[j + 1], pierscien[j + 1], pierscien[j]);
    poprzedni = std::move(pierscien);
  }
  const std::int32_t srodek = k.Punkt(0, 0);
  for (std::int32_t m = 1; m <= L / 2; ++m)
    k.Element(poprzedni[2 * m - 2], poprzedni[2 * m - 1], poprzedni[2 * m], srodek, -1, true);
  return k;
}

// Rings from the centre outwards whose point count doubles at rings 2, 4,
// 8 .. 128 while the ring is below both division counts: the doubling ring
// is joined by five-node elements, the others by quadrilaterals.
Kolo Zmienny(double R, std::int32_t P, std::int32_t Nc) {
  Kolo k;
  const double pi = std::numbers::pi;
  const std::int32_t srodek = k.Punkt(0, 0);
  std::int32_t K = 1;
  auto pierscien = [&](std::int32_t i) {
    const double r = i * R / P;
    std::vector<std::int32_t> p;
    for (std::int32_t j = 0; j <= 2 * K; ++j) p.push_back(k.Punkt(r * std::cos(j * pi / (4 * K)), r * std::sin(j * pi / (4 * K))));
    return p;
  };
  std::vector<std::int32_t> poprzedni = pierscien(1);
  k.Element(poprzedni[1], poprzedni[2], srodek, poprzedni[0], -1, true);
  bool rosnie = true;
  for (std::int32_t i = 2; i <= P; ++i) {
    const bool podwojny = i <= 128 && (i & (i - 1)) == 0;
    if (podwojny && rosnie && !(i < Nc && i < P)) rosnie = false;
    if (podwojny && rosnie) {
      K = i;
      const auto p = pierscien(i);
      for (std::int32_t m = 0; m < K; ++m) k.Element(p[2 * m + 2], poprzedni[m + 1], poprzedni[m], p[2 * m], p[2 * m + 1]);
      poprzedni = p;
    } else {
      const auto p = pierscien(i);
      for (std::int32_t m = 1; m <= 2 * K; ++m) k.Element(p[m], poprzedni[m], poprzedni[m - 1], p[m - 1]);
      poprzedni = p;
    }
  }
  return k;
}

// The half: every point turned by a quarter, every element copied on the
// turned points. The full disc: the half mirrored about the u axis, every
// element reversed so that its normal stays +Z.
void Skopiuj(Kolo& k, double kat, bool staly) {
  if (kat != 180 && kat != 360) return;
  for (int krok = 0; krok < (kat == 360 ? 2 : 1); ++krok) {
    const auto n = static_cast<std::int32_t>(k.punkty.size());
    const std::size_t m = k.elementy.size();
    for (std::int32_t i = 0; i < n; ++i) {
      const auto p = k.punkty[i];
      k.punkty.push_back(krok == 0 ? std::array<double, 2>{-p[1], p[0]} : std::array<double, 2>{p[0], -p[1]});
    }
    for (std::size_t i = 0; i < m; ++i) {
      ElementKola el = k.elementy[i];
      for (std::int32_t& c : el.w)
        if (c >= 0) c += n;
      auto& w = el.w;
      if (krok == 1) {
        if (staly)
          w = el.wachlarz ? std::array<std::int32_t, 5>{w[2], w[1], w[0], w[3], w[4]}
                          : std::array<std::int32_t, 5>{w[1], w[0], w[3], w[2], w[4]};
        else
          w = el.wachlarz ? std::array<std::int32_t, 5>{w[0], w[3], w[2], w[1], w[4]}
                          : std::array<std::int32_t, 5>{w[3], w[2], w[1], w[0], w[4]};
      }
      k.elementy.push_back(el);
    }
  }
}

}  // namespace

bool BudujKoloKuli(Edytor& e, const ParametryKolaKuli& p) {
  if (!(p.Promien > 0) || !std::isfinite(p.Promien)) return BladSiatki("Wymiar obszaru musi być dodatni");
  if (p.PodzialLuku < 1 || (!p.StalyPodzial && p.PodzialPromienia < 1)) return BladSiatki("Podział nie może być zerowy");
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
  if (elementy > static_cast<double>(LimitElementowSiatki)) return BladSiatki("Za dużo elementów", "Zwiększ krok siatki");
  Kolo k = p.StalyPodzial ? Staly(p.Promien, L) : Zmienny(p.Promien, p.PodzialPromienia, p.PodzialLuku);
  Skopiuj(k, p.Kat, p.StalyPodzial);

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
    const auto [u, v] = k.punkty[i];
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
  for (const ElementKola& el : k.elementy) {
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
