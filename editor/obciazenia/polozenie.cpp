// Where a point lies in the model, and the field forces placed by points.
#include <algorithm>
#include <cmath>

#include "common/typ_modelu.h"
#include "editor/geometria.h"
#include "editor/komunikaty.h"
#include "editor/obciazenia/obciazenia.h"

namespace qd6::edytor::obciazenia {

namespace {

// The fan of triangles from the element's first node, in the plane of the
// coordinates a and b of its nodes.
template <class FA, class FB>
bool PunktWElemencie(const Edytor& e, const TElementPlaski& el, double pa, double pb, double tol, FA a, FB b) {
  const auto W = [&](int k) -> const TWezel& { return e.WspolrzedneWezlow[el.Wezly[k] - 1]; };
  for (int k = 1; k + 1 < 5 && el.Wezly[k + 1] > 0; ++k) {
    if (el.Wezly[k + 1] > static_cast<std::int32_t>(e.WspolrzedneWezlow.size())) return false;
    if (PunktWTrojkacie(pa, pb, a(W(0)), b(W(0)), a(W(k)), b(W(k)), a(W(k + 1)), b(W(k + 1)), tol)) return true;
  }
  return false;
}

bool ElementZywy(const Edytor& e, const TElementPlaski& el) {
  for (int k = 0; k < 3; ++k)
    if (el.Wezly[k] < 1 || el.Wezly[k] > static_cast<std::int32_t>(e.WspolrzedneWezlow.size())) return false;
  return true;
}

}  // namespace

MiejscePunktu ZnajdzMiejscePunktu(Edytor& e, double x, double y, double z, double tol) {
  if (tol == 0) tol = 0.05;
  MiejscePunktu m;
  const auto& wezly = e.WspolrzedneWezlow;
  const std::int32_t lw = std::min<std::int32_t>(e.LiczbaWezlow(), static_cast<std::int32_t>(wezly.size()));
  // 1. A shown node within the tolerance (every node while no flags are
  // set up).
  for (std::int32_t n = 1; n <= lw; ++n) {
    if (!e.WidoczneWezly.empty() && (n > static_cast<std::int32_t>(e.WidoczneWezly.size()) || !e.WidoczneWezly[n - 1]))
      continue;
    const TWezel& w = wezly[n - 1];
    if (std::sqrt((w.x - x) * (w.x - x) + (w.y - y) * (w.y - y) + (w.z - z) * (w.z - z)) <= tol) {
      m.Numer = n;
      return m;
    }
  }
  const TypModeluZadania typ = e.TypModelu();
  auto pret = [&](std::int32_t b, const TWezel*& A, const TWezel*& B) {
    const TPret& p = e.ElementyPretowe[b - 1];
    if (p.Wezel1 < 1 || p.Wezel1 > lw || p.Wezel2 < 1 || p.Wezel2 > lw) return false;
    A = &wezly[p.Wezel1 - 1];
    B = &wezly[p.Wezel2 - 1];
    return std::fabs(A->z - B->z) < tol;  // level bars only
  };
  const std::int32_t lp = static_cast<std::int32_t>(e.ElementyPretowe.size());
  // A shell whose moving loads run on its bars looks among the bars.
  const std::uint8_t tor = e.Naglowek().ElementyObcRuchomych;
  switch (typ == TypModeluZadania::Powloka && tor == 1 ? TypModeluZadania::Rama3D : typ) {
    // 3. Plane truss, straight beam, plane frame: the x-range of a level bar.
    case TypModeluZadania::KrataPlaska:
    case TypModeluZadania::BelkaProsta:
    case TypModeluZadania::RamaPlaska: {
      m.NaPrecie = true;
      for (std::int32_t b = 1; b <= lp; ++b) {
        const TWezel *A, *B;
        if (!pret(b, A, B)) continue;
        if (std::min(A->x, B->x) - tol <= x && x <= std::max(A->x, B->x) + tol) {
          m.Numer = b;
          return m;
        }
      }
      return m;
    }
    // 4. Space truss, grillage, space frame (and a shell whose tracks run
    // on bars): near the axis of a level bar.
    case TypModeluZadania::Krata3D:
    case TypModeluZadania::Ruszt:
    case TypModeluZadania::Rama3D: {
      m.NaPrecie = true;
      for (std::int32_t b = 1; b <= lp; ++b) {
        const TWezel *A, *B;
        if (!pret(b, A, B)) continue;
        if (x < std::min(A->x, B->x) - tol || x > std::max(A->x, B->x) + tol) continue;
        if (y < std::min(A->y, B->y) - tol || y > std::max(A->y, B->y) + tol) continue;
        const double d[3] = {B->x - A->x, B->y - A->y, B->z - A->z};
        const double w[3] = {x - A->x, y - A->y, z - A->z};
        const double c[3] = {w[1] * d[2] - w[2] * d[1], w[2] * d[0] - w[0] * d[2], w[0] * d[1] - w[1] * d[0]};
        const double L = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
        if (L > 0 && std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]) / L < tol) {
          m.Numer = b;
          return m;
        }
      }
      return m;
    }
    default:
      break;
  }
  // 5-6. Plane elements: in plan for walls and plates; in x-z for models
  // lying in that plane; shells in plan within the element's z-range.
  const bool wPlanie = typ == TypModeluZadania::Tarcza || typ == TypModeluZadania::Plyta;
  const bool xz = !wPlanie && e.Naglowek().TylkoTarcza != 0;
  const bool powloka = !wPlanie && !xz && typ == TypModeluZadania::Powloka && (tor == 0 || tor == 2);
  if (!wPlanie && !xz && !powloka) return m;
  auto X = [](const TWezel& w) { return w.x; };
  auto Y = [](const TWezel& w) { return w.y; };
  auto Z = [](const TWezel& w) { return w.z; };
  for (std::size_t k = 0; k < e.ElementyPlaskie.size(); ++k) {
    const TElementPlaski& el = e.ElementyPlaskie[k];
    if (!ElementZywy(e, el)) continue;
    bool jest;
    if (xz) {
      jest = PunktWElemencie(e, el, x, z, tol, X, Z);
    } else {
      if (powloka) {
        double zmin = 1e10, zmax = -1e10;
        for (int j = 0; j < 5 && el.Wezly[j] > 0; ++j) {
          zmin = std::min(zmin, wezly[el.Wezly[j] - 1].z);
          zmax = std::max(zmax, wezly[el.Wezly[j] - 1].z);
        }
        if (z < zmin - tol || z > zmax + tol) continue;
      }
      jest = PunktWElemencie(e, el, x, y, tol, X, Y);
    }
    if (jest) {
      m.Numer = static_cast<std::int32_t>(k) + 1;
      return m;
    }
  }
  return m;
}

MiejscePunktu PrzylozSilePolowa(Edytor& e, std::array<double, 3> P, std::array<double, 3> punkt, double tolerancja,
                                bool ruchoma) {
  if (P[0] == 0 && P[1] == 0 && P[2] == 0) {
    KomunikatEdytora(e, "UWAGA", "Zerowe siły", "", "OK");
    return {};
  }
  const MiejscePunktu m = ZnajdzMiejscePunktu(e, punkt[0], punkt[1], punkt[2], tolerancja);
  if (m.Numer == 0) {
    KomunikatEdytora(e, "INFORMACJA", "Siła działa poza modelem", "", "OK");
    return m;
  }
  double d = e.Naglowek().Odchylka;
  if (d == 0) d = 0.01;
  TSilaPola nowa{};
  nowa.Schemat = e.AktualnySchemat;
  for (int k = 0; k < 3; ++k) nowa.P[k] = P[k], nowa.Punkt[k] = punkt[k];
  std::vector<TSilaPola>& lista = ruchoma ? e.Obciazenia.SilyRuchome : e.Obciazenia.SilyPolowe;
  auto it = std::find_if(lista.begin(), lista.end(), [&](const TSilaPola& r) {
    return r.Schemat > 0 && std::fabs(r.Punkt[0] - punkt[0]) < d && std::fabs(r.Punkt[1] - punkt[1]) < d &&
           std::fabs(r.Punkt[2] - punkt[2]) < d;
  });
  if (it != lista.end()) {
    if (KomunikatEdytora(e, "PYTANIE", "W tym miejscu siła już jest", "Zastąpić?", "Tak", "Nie")) *it = nowa;
    else return {};
  } else {
    lista.push_back(nowa);
  }
  (ruchoma ? e.BiezacySchemat.SilyRuchome : e.BiezacySchemat.SilyPolowe) = 1;
  e.SchematZmieniony = true;
  e.Naglowek().ModelZmieniony = 1;
  return m;
}

}  // namespace qd6::edytor::obciazenia
