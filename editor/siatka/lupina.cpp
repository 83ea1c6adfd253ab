// The shell of the cylinder family: a vault whose cross-section is a
// circular segment of given chord and rise, run straight along one model
// axis, or the conoid joining that arch at the near end to its chord at the
// far end by straight generator lines. And the thickness rule of the solids
// whose thickness varies with the height.
#include <cmath>
#include <numbers>
#include <vector>

#include "editor/edytor.h"
#include "editor/plaskie.h"
#include "editor/przekroje/grubosci.h"
#include "editor/siatka/bryly.h"
#include "editor/siatka/siatka.h"

namespace qd6::edytor {

namespace {

// The model point of the section point (u across the axis, v up) in row k
// of the axial step s. Code 2 runs its rows down Y, so that the element
// normals point up Z for the codes 1 and 2 and along +Y for code 3.
TPunkt3 PunktLupiny(const TParametryBryly& p, double u, double v, double a) {
  const double L = p.Wysokosc;
  switch (p.Os) {
    case 1: return {p.X0 - L / 2 + a, p.Y0 + u, p.Z0 + v};
    case 2: return {p.X0 + u, p.Y0 + L / 2 - a, p.Z0 + v};
    default: return {p.X0 + u, p.Y0 + v, p.Z0 - L / 2 + a};
  }
}

}  // namespace

bool GenerujLupine(Edytor& e, const TParametryBryly& p) {
  const std::int32_t NB = p.PodzialSzerokosci, NL = p.PodzialWysokosci;
  if (NB < 1 || NL < 1) return BladSiatki(e, "Podział nie może być zerowy");
  if (static_cast<std::int64_t>(NB) * NL > LimitElementowSiatki) return BladSiatki(e, "Za dużo elementów", "Zwiększ krok siatki");
  const double B = p.Promien, f = p.DrugiPromien, L = p.Wysokosc;
  if (f == 0 || !(B > 0)) return BladSiatki(e, "Wymiar obszaru musi być dodatni");

  // The circle through both springing points and the crown, cut into NB
  // equal arcs from the springing point at +B/2.
  const double a = std::fabs(f);
  const double rho = B * B / (8 * a) + a / 2;
  const double delta = std::acos(1 - a / rho);
  const double krok = 2 * delta / NB, s = L / NL;
  const double theta1 = std::numbers::pi / 2 - delta;
  std::vector<double> u(NB + 1), v(NB + 1);
  for (std::int32_t i = 0; i <= NB; ++i) {
    const double t = theta1 + i * krok;
    u[i] = rho * std::cos(t);
    v[i] = rho * std::sin(t) - rho * std::sin(theta1);
    if (f < 0) v[i] = -v[i];
  }

  TElementPlaski wzor{};
  wzor.Grupa = static_cast<std::uint8_t>(DodajGrupeSiatki(e, "Łupina"));
  wzor.Material = static_cast<std::uint8_t>(p.Material & 0xFF);
  wzor.Grubosc = static_cast<std::uint8_t>(p.Grubosc & 0xFF);
  auto element = [&](std::int32_t w1, std::int32_t w2, std::int32_t w3, std::int32_t w4) {
    TElementPlaski el = wzor;
    el.Wezly[0] = w1, el.Wezly[1] = w2, el.Wezly[2] = w3, el.Wezly[3] = w4;
    WstawElementPlaski(e, static_cast<std::int32_t>(e.ElementyPlaskie.size()) + 1, el);
  };

  std::vector<std::int32_t> luk(NB + 1);
  for (std::int32_t i = 0; i <= NB; ++i) luk[i] = DodajWezel(e, PunktLupiny(p, u[i], v[i], 0));
  if (!p.Konoida) {
    // Row after row, each node shared with one already there.
    std::vector<std::int32_t> poprzedni = luk, wiersz(NB + 1);
    for (std::int32_t k = 1; k <= NL; ++k) {
      for (std::int32_t i = 0; i <= NB; ++i) wiersz[i] = DodajWezel(e, PunktLupiny(p, u[i], v[i], k * s));
      for (std::int32_t i = 0; i < NB; ++i) element(poprzedni[i], poprzedni[i + 1], wiersz[i + 1], wiersz[i]);
      poprzedni = wiersz;
    }
  } else {
    // The far chord at the springing level and the straight generator lines
    // to it: their nodes are always new.
    const TPunkt3 c1 = PunktLupiny(p, u[0], v[0], L), c2 = PunktLupiny(p, u[NB], v[NB], L);
    std::vector<std::vector<std::int32_t>> linie(NB + 1, std::vector<std::int32_t>(NL + 1));
    for (std::int32_t i = 0; i <= NB; ++i) {
      const double t = static_cast<double>(i) / NB;
      const TPunkt3 koniec{c1.x + t * (c2.x - c1.x), c1.y + t * (c2.y - c1.y), c1.z + t * (c2.z - c1.z)};
      linie[i][0] = luk[i];
      linie[i][NL] = DopiszWezel(e, koniec);
    }
    for (std::int32_t i = 0; i <= NB; ++i) {
      const TWezel &a0 = e.WspolrzedneWezlow[linie[i][0] - 1], &a1 = e.WspolrzedneWezlow[linie[i][NL] - 1];
      const TPunkt3 poczatek{a0.x, a0.y, a0.z}, koniec{a1.x, a1.y, a1.z};
      for (std::int32_t j = 1; j < NL; ++j) {
        const double t = static_cast<double>(j) / NL;
        linie[i][j] = DopiszWezel(e, {poczatek.x + t * (koniec.x - poczatek.x), poczatek.y + t * (koniec.y - poczatek.y),
                                      poczatek.z + t * (koniec.z - poczatek.z)});
      }
    }
    for (std::int32_t i = 1; i <= NB; ++i)
      for (std::int32_t j = 0; j < NL; ++j) element(linie[i - 1][j], linie[i][j], linie[i][j + 1], linie[i - 1][j + 1]);
  }
  return ZapiszSiatke(e);
}

std::int32_t GruboscNaWysokosci(Edytor& e, const TParametryBryly& p, const TElementPlaski& el, double h) {
  const int m = el.Wezly[4] > 0 ? 5 : el.Wezly[3] > 0 ? 4 : 3;
  const int os = (p.Os - 1) % 3;  // 0 X, 1 Y, 2 Z
  double c = 0;
  for (int i = 0; i < 5; ++i) {
    const std::int32_t n = el.Wezly[i];
    if (n <= 0 || n > e.LiczbaWezlow()) continue;
    const TWezel& w = e.WspolrzedneWezlow[n - 1];
    c += os == 0 ? w.x : os == 1 ? w.y : w.z;
  }
  c /= m;
  const double c0 = os == 0 ? p.X0 : os == 1 ? p.Y0 : p.Z0;
  const double t1 = p.GruboscPodstawy, t2 = p.GruboscGorna;
  const double t = h == 0 ? t1 : p.Os <= 3 ? t1 + (t2 - t1) * (c - c0) / h : t1 + (t2 - t1) * (c0 - c) / h;
  return ZmienGrubosci(e, t);
}

}  // namespace qd6::edytor
