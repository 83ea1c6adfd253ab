#include "editor/geometria.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "common/typ_modelu.h"
#include "common/liczby_delphi.h"
#include "common/klasy_betonu.h"
#include "common/modul_betonu.h"
#include "common/osie_preta.h"
#include "editor/edytor.h"

namespace qd6::edytor {

namespace {

TPunkt3 Odejmij(const TPunkt3& a, const TPunkt3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
TPunkt3 Wektorowy(const TPunkt3& a, const TPunkt3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

TPunkt3 Wezel(const Edytor& e, std::int32_t n) {
  if (n < 1 || n > static_cast<std::int32_t>(e.WspolrzedneWezlow.size())) return {};
  const TWezel& w = e.WspolrzedneWezlow[n - 1];
  return {w.x, w.y, w.z};
}

TPunkt3 Srodek(const TPunkt3& a, const TPunkt3& b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2}; }

}  // namespace


double PoleTrojkata(const TPunkt3& p0, const TPunkt3& p1, const TPunkt3& p2) {
  return ((p1.x - p0.x) * (p2.y - p0.y) - (p1.y - p0.y) * (p2.x - p0.x)) / 2;
}

bool NormalnaTrojkata(const TPunkt3& a, const TPunkt3& b, const TPunkt3& c, TMacierz3& osie) {
  TPunkt3 x = Odejmij(b, a);
  const double lx = Dlugosc(x);
  if (lx < 1e-12) return false;
  TPunkt3 z = Wektorowy(x, Odejmij(c, a));
  const double lz = Dlugosc(z);
  if (lz < 1e-12 * lx * std::max(1.0, Dlugosc(Odejmij(c, a)))) return false;
  x = {x.x / lx, x.y / lx, x.z / lx};
  z = {z.x / lz, z.y / lz, z.z / lz};
  const TPunkt3 y = Wektorowy(z, x);
  const TPunkt3 kolumny[3] = {x, y, z};
  for (int k = 0; k < 3; ++k) {
    osie[0][k] = kolumny[k].x;
    osie[1][k] = kolumny[k].y;
    osie[2][k] = kolumny[k].z;
  }
  return true;
}

bool OsieElementuPowloki(const Edytor& e, const std::int32_t wezly[5], TMacierz3& osie) {
  TPunkt3 a, b, c;
  if (wezly[3] == 0) {
    a = Wezel(e, wezly[0]);
    b = Wezel(e, wezly[1]);
    c = Wezel(e, wezly[2]);
  } else if (wezly[4] < 1) {
    a = Srodek(Wezel(e, wezly[0]), Wezel(e, wezly[3]));
    b = Srodek(Wezel(e, wezly[2]), Wezel(e, wezly[1]));
    c = Srodek(Wezel(e, wezly[2]), Wezel(e, wezly[3]));
  } else {
    a = Srodek(Wezel(e, wezly[0]), Wezel(e, wezly[1]));
    b = Srodek(Wezel(e, wezly[2]), Wezel(e, wezly[3]));
    c = Wezel(e, wezly[4]);
  }
  return NormalnaTrojkata(a, b, c, osie);
}

double GeometriaElementuPlaskiego(const Edytor& e, const std::int32_t wezly[5], bool& zdegenerowany) {
  zdegenerowany = false;
  TPunkt3 v[5];
  if (e.TypModelu() == TypModeluZadania::Powloka) {
    // Collinear points leave the axes global: the area is then the
    // projection on the x-y plane, as in plane models.
    TMacierz3 o{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    OsieElementuPowloki(e, wezly, o);
    for (int i = 0; i < 5; ++i) {
      if (wezly[i] <= 0) continue;
      const TPunkt3 p = Wezel(e, wezly[i]);
      v[i] = {o[0][0] * p.x + o[1][0] * p.y + o[2][0] * p.z, o[0][1] * p.x + o[1][1] * p.y + o[2][1] * p.z,
              o[0][2] * p.x + o[1][2] * p.y + o[2][2] * p.z};
    }
  } else {
    for (int i = 0; i < 5; ++i)
      if (wezly[i] > 0) v[i] = Wezel(e, wezly[i]);
  }
  if (wezly[3] == 0) return PoleTrojkata(v[0], v[1], v[2]);
  TPunkt3 c;
  int n = 0;
  for (int i = 0; i < 5; ++i) {
    if (wezly[i] <= 0) continue;
    c.x += v[i].x;
    c.y += v[i].y;
    ++n;
  }
  if (n > 0) {
    c.x /= n;
    c.y /= n;
  }
  double suma = 0;
  for (int i = 0; i < 5; ++i) {
    if (wezly[i] <= 0) continue;
    const TPunkt3& nast = (i < 4 && wezly[i + 1] != 0) ? v[i + 1] : v[0];
    const double a = PoleTrojkata(v[i], nast, c);
    if (std::fabs(a) < 1e-9) zdegenerowany = true;
    suma += a;
  }
  return suma;
}

bool OsieLokalnePreta(Edytor& e, const TPret& pret, TMacierz3& osie) {
  const TPunkt3 p1 = Wezel(e, std::abs(pret.Wezel1)), p2 = Wezel(e, pret.Wezel2);
  TPunkt3 r;
  if (pret.WektorKIE > 0) {
    if (e.WektoryKIE.empty()) {
      e.PretyBezUkladu = true;
      return false;
    }
    if (pret.WektorKIE > static_cast<std::int32_t>(e.WektoryKIE.size())) return false;
    const TWektorOdniesienia& w = e.WektoryKIE[pret.WektorKIE - 1];
    r = {w.x, w.y, w.z};
  } else if (pret.KodOsi == 0 && OsieDomyslneModelu(e.Naglowek().TypModelu) != OsieBezOdniesienia::KodDomyslny) {
    // A bar of a beam or a plane model without a code: the axes the solver
    // gives it, in which its results come back.
    const double d[3] = {p2.x - p1.x, p2.y - p1.y, p2.z - p1.z};
    double R[3][3];
    if (!OsieDomyslnePreta(e.Naglowek().TypModelu, d, R)) return false;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) osie[j][i] = R[i][j];
    return true;
  } else {
    // One metre from the first node along the code's direction; a code
    // above 6 leaves R on the node, and the axes cannot be formed.
    std::array<double, 3> k;
    KierunekOdniesieniaPreta(pret.KodOsi, p1.x, p2.x, k);
    r = {p1.x + k[0], p1.y + k[1], p1.z + k[2]};
  }
  return NormalnaTrojkata(p1, p2, r, osie);
}

double ModulSprezystosciBetonu(const Edytor& e, int klasa) {
  const UstawieniaBetonu& b = e.Beton;
  if (b.BetonWgEN) {
    const TBetonEN* k = BetonEN(klasa);
    return k ? ModulBetonuEN(k->Fck, b.RodzajKruszywa) : 0;
  }
  return ModulBetonuPNB(klasa);
}

double ModulSprezystosciBetonuDawny(const Edytor& e, int klasa) {
  static const double pnb[9] = {27000, 28500, 29900, 31100, 32700, 34200, 35100, 36000, 36800};
  if (e.Beton.BetonWgEN) {
    const TBetonEN* k = BetonEN(klasa);
    return k ? ModulBetonuENZeWzoru(k->Fck, e.Beton.RodzajKruszywa) : 0;
  }
  return klasa >= 1 && klasa <= 9 ? pnb[klasa - 1] : 0;
}

int KlasaBetonuZModulu(const Edytor& e, double modul, double tolerancja) {
  const int n = e.Beton.BetonWgEN ? LiczbaKlasBetonuEN : LiczbaKlasBetonuPNB;
  for (auto modulKlasy : {ModulSprezystosciBetonu, ModulSprezystosciBetonuDawny})
    for (int k = 1; k <= n; ++k)
      if (std::fabs(modulKlasy(e, k) - modul) <= tolerancja) return k;
  return 0;
}

bool OsieUkladuWezla(const Edytor& e, const TUkladWezla& u, TMacierz3& osie) {
  osie = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  if (u.Rodzaj != RodzajUkladuWezla::Katy) {
    const TPunkt3 a{u.Punkt1[0], u.Punkt1[1], u.Punkt1[2]}, b{u.Punkt2[0], u.Punkt2[1], u.Punkt2[2]};
    TMacierz3 m;
    if (!NormalnaTrojkata(Wezel(e, std::abs(u.Wezel)), a, b, m)) return false;
    osie = m;
    return true;
  }
  constexpr double stopien = 3.14159265358979323846 / 180;
  if (u.KatX != 0) {
    const double c = std::cos(u.KatX * stopien), s = std::sin(u.KatX * stopien);
    osie = {{{1, 0, 0}, {0, c, -s}, {0, s, c}}};
  } else if (u.KatY != 0) {
    const double c = std::cos(u.KatY * stopien), s = std::sin(u.KatY * stopien);
    osie = {{{c, 0, s}, {0, 1, 0}, {-s, 0, c}}};
  } else if (u.KatZ != 0) {
    const double c = std::cos(u.KatZ * stopien), s = std::sin(u.KatZ * stopien);
    osie = {{{c, -s, 0}, {s, c, 0}, {0, 0, 1}}};
  }
  return true;
}

bool PunktWTrojkacie(double px, double py, double x1, double y1, double x2, double y2, double x3, double y3,
                     double tolerancja) {
  const double D = x1 * y2 + x2 * y3 + x3 * y1 - x2 * y1 - x3 * y2 - x1 * y3;
  if (D == 0) return false;
  double l[3] = {(x2 * y3 - x3 * y2 + (y2 - y3) * px + (x3 - x2) * py) / D,
                 (x3 * y1 - x1 * y3 + (y3 - y1) * px + (x1 - x3) * py) / D,
                 (x1 * y2 - x2 * y1 + (y1 - y2) * px + (x2 - x1) * py) / D};
  for (double& v : l)
    if (std::fabs(v) < tolerancja) v = 0;
  for (double& v : l)
    if (std::fabs(v - 1) < tolerancja) v = 1;
  return std::all_of(std::begin(l), std::end(l), [](double v) { return v >= 0 && v <= 1; });
}

}  // namespace qd6::edytor
