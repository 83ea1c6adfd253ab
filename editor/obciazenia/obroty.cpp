#include "editor/obciazenia/obroty.h"

#include <cmath>
#include <numbers>

#include "common/typ_modelu.h"
#include "common/zadanie_pliki.h"
#include "editor/edytor.h"
#include "editor/srodki.h"

namespace qd6::edytor::obciazenia {

namespace {

constexpr double kG = 9.81;

TPunkt3 WezelObrotu(const Edytor& e, std::int32_t w) {
  const TWezel& p = e.WspolrzedneWezlow[w - 1];
  return {p.x, p.y, p.z};
}

}  // namespace

bool MasyWezlow(Edytor& e, std::vector<double>& m) {
  const std::int32_t lw = e.LiczbaWezlow();
  m.assign(static_cast<std::size_t>(std::max(lw, 0)), 0.0);
  PlikiZadania& pl = e.Pliki();
  std::vector<TMaterial> mat;
  std::vector<TPrzekroj> prz;
  std::vector<TGrubosc> gru;
  static_cast<void>(CzytajRekordy(pl.MAT, mat));  // read only: a damaged file gives its whole records
  static_cast<void>(CzytajRekordy(pl.PRZ, prz));  // read only: a damaged file gives its whole records
  static_cast<void>(CzytajRekordy(pl.GRU, gru));  // read only: a damaged file gives its whole records
  auto ro = [&](int k) { return k >= 1 && static_cast<std::size_t>(k) <= mat.size() ? mat[k - 1].CiezarObjetosciowy / kG : 0.0; };
  auto pole = [&](int k) { return k >= 1 && static_cast<std::size_t>(k) <= prz.size() ? prz[k - 1].A / 1e4 : 0.0; };
  auto grubosc = [&](int k) { return k >= 1 && static_cast<std::size_t>(k) <= gru.size() ? gru[k - 1].h : 0.0; };
  auto dodaj = [&](std::int32_t w, double x) {
    if (w >= 1 && w <= lw) m[static_cast<std::size_t>(w - 1)] += x;
  };
  // A tapered section (flagged, with a taper of at least 0,1 mm/m) weighs
  // by the bar's mean area from its outline.
  auto zbieznosc = [&](int k) {
    if (k < 1 || static_cast<std::size_t>(k) > prz.size()) return 0.0;
    const TPrzekroj& r = prz[static_cast<std::size_t>(k - 1)];
    return r.Zmienny != 0 && std::fabs(r.Zbieznosc) >= 0.1 ? r.Zbieznosc : 0.0;
  };
  PolaPretowZmiennych zmienne(e);
  for (const TPret& p : e.ElementyPretowe) {
    if (p.Wezel1 <= 0 || p.Wezel1 > lw || p.Wezel2 < 1 || p.Wezel2 > lw) continue;
    const TPunkt3 a = WezelObrotu(e, p.Wezel1), b = WezelObrotu(e, p.Wezel2);
    const double L = std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y) + (b.z - a.z) * (b.z - a.z));
    double A = pole(p.Przekroj);
    if (const double k = zbieznosc(p.Przekroj); k != 0 && !zmienne.Pole(p, k, A)) return false;
    double masa = L * ro(p.Material) * A;
    if (p.Material2 != 0 && p.Przekroj2 != 0) masa += L * ro(p.Material2) * pole(p.Przekroj2);
    dodaj(p.Wezel1, masa / 2);
    dodaj(p.Wezel2, masa / 2);
  }
  const bool osiowa = e.TypModelu() == TypModeluZadania::OsiowaSymetria;
  for (const TElementPlaski& el : e.ElementyPlaskie) {
    if (el.Wezly[0] <= 0) continue;
    int n = 0;
    while (n < 5 && el.Wezly[n] > 0) ++n;
    if (n < 3) continue;
    bool zdegenerowany = false;
    const double A = std::fabs(GeometriaElementuPlaskiego(e, el.Wezly, zdegenerowany));
    if (osiowa) {
      const double masa = A * ro(el.Material) / n;
      for (int k = 0; k < n; ++k)
        if (el.Wezly[k] <= lw) dodaj(el.Wezly[k], 2 * std::numbers::pi * WezelObrotu(e, el.Wezly[k]).x * masa);
      continue;
    }
    double masa = A * ro(el.Material) * grubosc(el.Grubosc);
    if (el.Material2 != 0 && el.Grubosc2 != 0) masa += A * ro(el.Material2) * grubosc(el.Grubosc2);
    for (int k = 0; k < n; ++k) dodaj(el.Wezly[k], masa / n);
  }
  std::vector<TMasa> mas;
  static_cast<void>(CzytajRekordy(pl.MAS, mas));  // read only: a damaged file gives its whole records
  for (const TMasa& x : mas) dodaj(x.Wezel, x.Masa / 1000.0);
  return true;
}

double MomentBezwladnosci(Edytor& e, const std::vector<double>& masy, int punktyOsi, const TPunkt3& A,
                          const TPunkt3& B, const std::vector<std::uint8_t>* tylko) {
  double I = 0;
  for (std::size_t i = 0; i < masy.size() && i < e.WspolrzedneWezlow.size(); ++i) {
    if (!(masy[i] > 0) || (tylko && (i >= tylko->size() || !(*tylko)[i]))) continue;
    const TPunkt3 p = WezelObrotu(e, static_cast<std::int32_t>(i + 1));
    double r2 = 0;
    if (punktyOsi == 2) {
      // Across the axis, in the plane through it and the node.
      TMacierz3 osie{};
      if (!NormalnaTrojkata(A, B, p, osie)) continue;
      const double d[3] = {p.x - A.x, p.y - A.y, p.z - A.z};
      const double r = d[0] * osie[0][1] + d[1] * osie[1][1] + d[2] * osie[2][1];
      r2 = r * r;
    } else {
      r2 = (p.x - A.x) * (p.x - A.x) + (p.y - A.y) * (p.y - A.y) + (p.z - A.z) * (p.z - A.z);
    }
    I += masy[i] * r2;
  }
  return I;
}

}  // namespace qd6::edytor::obciazenia
