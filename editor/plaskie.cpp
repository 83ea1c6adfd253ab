#include "editor/plaskie.h"
#include "common/typ_modelu.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "editor/edytor.h"

namespace qd6::edytor {

namespace {

TPunkt3 X(const Edytor& e, std::int32_t n) {
  if (n < 1 || n > static_cast<std::int32_t>(e.WspolrzedneWezlow.size())) return {};
  const TWezel& w = e.WspolrzedneWezlow[n - 1];
  return {w.x, w.y, w.z};
}

void UaktywnijWszystkie(Edytor& e) { e.AktywneWezly.assign(e.WspolrzedneWezlow.size(), 1); }

}  // namespace

// The last active node within the tolerance of the point in every
// coordinate, 0 when none.
std::int32_t ZnajdzWezel(const Edytor& e, const TPunkt3& q) {
  const double tol = e.zadanie.Naglowek.Odchylka;
  for (std::int32_t j = static_cast<std::int32_t>(e.WspolrzedneWezlow.size()); j >= 1; --j) {
    // A node the activity list does not reach yet (a task just read) is
    // active, as the store makes every node it appends.
    if (j <= static_cast<std::int32_t>(e.AktywneWezly.size()) && !e.AktywneWezly[j - 1]) continue;
    const TWezel& w = e.WspolrzedneWezlow[j - 1];
    if (std::fabs(q.x - w.x) < tol && std::fabs(q.y - w.y) < tol && std::fabs(q.z - w.z) < tol) return j;
  }
  return 0;
}

namespace {

TPunkt3 SrodekElementu(const Edytor& e, const TElementPlaski& el) {
  TPunkt3 s;
  int n = 0;
  for (int i = 0; i < 4; ++i) {
    if (el.Wezly[i] <= 0) continue;
    const TPunkt3 p = X(e, el.Wezly[i]);
    s.x += p.x;
    s.y += p.y;
    s.z += p.z;
    ++n;
  }
  if (n > 0) s = {s.x / n, s.y / n, s.z / n};
  return s;
}

double Pole(const Edytor& e, std::int32_t a, std::int32_t b, std::int32_t c) {
  const std::int32_t w[5] = {a, b, c, 0, 0};
  bool zd = false;
  return GeometriaElementuPlaskiego(e, w, zd);
}

}  // namespace

double KatMiedzyOdcinkami(const TPunkt3& a, const TPunkt3& b, const TPunkt3& c) {
  const TPunkt3 u{b.x - a.x, b.y - a.y, b.z - a.z}, v{c.x - a.x, c.y - a.y, c.z - a.z};
  const double lu = std::sqrt(u.x * u.x + u.y * u.y + u.z * u.z), lv = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  if (lu == 0 || lv == 0) return 0;
  const double c0 = std::clamp((u.x * v.x + u.y * v.y + u.z * v.z) / (lu * lv), -1.0, 1.0);
  return std::acos(c0);
}

int UlozPiatyWezel(const Edytor& e, std::int32_t w[5]) {
  for (int obroty = 0; obroty <= 5; ++obroty) {
    const double kat = KatMiedzyOdcinkami(X(e, std::abs(w[4])), X(e, std::abs(w[0])), X(e, std::abs(w[3])));
    if (std::fabs(kat - std::numbers::pi) <= 1) return obroty;
    if (obroty < 5) std::rotate(w, w + 1, w + 5);
  }
  return -1;
}

void UporzadkujElementPieciowezlowy(Edytor& e, std::int32_t numer) {
  if (numer < 1 || static_cast<std::size_t>(numer) > e.ElementyPlaskie.size()) return;
  std::int32_t* w = e.ElementyPlaskie[numer - 1].Wezly;
  // The corners the other way round from the same first one; slots past the
  // last corner keep what they held (0).
  const std::int32_t wziete[5] = {w[0], w[1], w[2], w[3], w[4]};
  int slot = 1;
  for (int i = 4; i >= 1; --i)
    if (wziete[i] > 0) w[slot++] = wziete[i];
  // A five-node element: its middle node goes back onto the side from the
  // fourth corner to the first.
  if (w[4] > 0 && UlozPiatyWezel(e, w) < 0) e.Obliczenia.BledneElementy.push_back(numer);
}

std::int32_t DopiszWezel(Edytor& e, const TPunkt3& p) {
  e.WspolrzedneWezlow.resize(std::max<std::size_t>(e.LiczbaWezlow(), 0));
  e.WspolrzedneWezlow.push_back({p.x, p.y, p.z});
  const auto n = static_cast<std::int32_t>(e.WspolrzedneWezlow.size());
  e.Naglowek().LiczbaWezlow = n;
  e.AktywneWezly.resize(n, 1);
  e.AktywneWezly[n - 1] = 1;
  e.WidoczneWezly.resize(n, 1);
  e.WidoczneWezly[n - 1] = 1;
  e.UzyteWezly.resize(n, 0);
  return n;
}

std::int32_t DodajWezel(Edytor& e, const TPunkt3& p) {
  std::int32_t j = ZnajdzWezel(e, p);
  return j > 0 ? j : DopiszWezel(e, p);
}

TWezel NowyWezel(Edytor& e, double x, double y, double z) {
  DopiszWezel(e, {x, y, z});
  e.RzutNieaktualny = true;
  return {x, y, z};
}

void WstawElementPlaski(Edytor& e, std::int32_t numer, const TElementPlaski& element) {
  const auto liczba = static_cast<std::int32_t>(e.ElementyPlaskie.size());
  if (numer < 1 || numer > liczba + 1) return;  // outside the store's contract

  // 1. Consecutive repeated corners are dropped.
  std::int32_t w[5] = {element.Wezly[0], 0, 0, 0, 0};
  int k = 1;
  for (int i = 1; i < 5; ++i)
    if (element.Wezly[i] != element.Wezly[i - 1] && k < 5) w[k++] = element.Wezly[i];
  // 2. Signed area, with the two halves of a quadrilateral set right.
  double a = 0;
  if (w[3] == 0) {
    a = Pole(e, w[0], w[1], w[2]);
  } else {
    const double a1 = Pole(e, w[0], w[1], w[2]), a2 = Pole(e, w[0], w[2], w[3]);
    if (a1 < 0 && a2 > 0) {
      std::swap(w[0], w[1]);
      a = a2 - a1;
    } else if (a1 > 0 && a2 < 0) {
      std::swap(w[2], w[3]);
      a = a1 - a2;
    } else {
      a = a1 + a2;
    }
  }
  // 3. An element of no area is not stored.
  const double lmin = e.Naglowek().LiczbaMinimalna;
  if (std::fabs(a) < lmin * lmin) return;
  // 4-5. Growth and the record.
  if (numer > liczba) {
    e.ElementyPlaskie.push_back(element);
    e.Naglowek().LiczbaPlaskich = numer;
    e.WidocznePlaskie.resize(numer, 1);
    e.DoWyboruPlaskie.resize(numer, 1);
    e.WidocznePlaskie[numer - 1] = 1;
    e.DoWyboruPlaskie[numer - 1] = 1;
  }
  TElementPlaski& el = e.ElementyPlaskie[numer - 1];
  el = element;
  // Its nodes are shown and used: the support, load and copy commands that
  // follow a mesh take only the nodes an element uses.
  e.WidoczneWezly.resize(e.WspolrzedneWezlow.size(), 0);
  e.UzyteWezly.resize(e.WspolrzedneWezlow.size(), 0);
  for (std::int32_t n : w)
    if (n >= 1 && n <= static_cast<std::int32_t>(e.WidoczneWezly.size())) e.WidoczneWezly[n - 1] = e.UzyteWezly[n - 1] = 1;
  // 6. Orientation.
  std::int32_t o[5] = {0, 0, 0, 0, 0};
  if (e.TypModelu() == TypModeluZadania::Powloka) {
    if (e.PowielanieLustrzane) {
      if (w[4] != 0) {
        const std::int32_t t[5] = {w[3], w[2], w[1], w[0], w[4]};
        std::copy(t, t + 5, o);
      } else if (w[3] != 0) {
        if (element.OpcjaOsi) {
          const std::int32_t t[5] = {w[0], w[3], w[2], w[1], 0};
          std::copy(t, t + 5, o);
        } else {
          const std::int32_t t[5] = {w[3], w[2], w[1], w[0], 0};
          std::copy(t, t + 5, o);
        }
      } else {
        const std::int32_t t[5] = {w[1], w[0], w[2], 0, 0};
        std::copy(t, t + 5, o);
      }
    } else {
      std::copy(w, w + 5, o);
    }
  } else if (a > 0) {
    std::copy(w, w + 5, o);
  } else {
    int j = 0;
    for (int i = 4; i >= 0; --i)
      if (w[i] != 0) o[j++] = w[i];
  }
  std::copy(o, o + 5, el.Wezly);
  // 7. The fifth node ends on the side between the fourth and the first.
  if (el.Wezly[4] > 0) UlozPiatyWezel(e, el.Wezly);
  // 8-9. Centre and the sketch.
  e.SrodkiPlaskich.resize(std::max<std::size_t>(e.SrodkiPlaskich.size(), numer));
  e.SrodkiPlaskich[numer - 1] = SrodekElementu(e, el);
  e.RzutNieaktualny = true;
}

void WezlyNaOdcinku(Edytor& e, std::vector<std::int32_t>& l, int n) {
  UaktywnijWszystkie(e);
  if (n < 1 || static_cast<int>(l.size()) <= n) return;
  const TPunkt3 p0 = X(e, l[0]), pn = X(e, l[n]);
  const TPunkt3 d{(pn.x - p0.x) / n, (pn.y - p0.y) / n, (pn.z - p0.z) / n};
  for (int i = 1; i < n; ++i) l[i] = DodajWezel(e, {p0.x + i * d.x, p0.y + i * d.y, p0.z + i * d.z});
}

void WezlyNaOdcinkuWgWzoru(Edytor& e, std::vector<std::int32_t>& l, int n) {
  UaktywnijWszystkie(e);
  if (n < 2 || static_cast<int>(l.size()) <= n || e.ListaWezlow.empty()) return;
  const TPunkt3 p0 = X(e, l[0]), pn = X(e, l[n]);
  const TPunkt3 d{pn.x - p0.x, pn.y - p0.y, pn.z - p0.z};
  const TPunkt3 w0 = X(e, e.ListaWezlow.front()), wk = X(e, e.ListaWezlow.back());
  auto odl = [](const TPunkt3& a, const TPunkt3& b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
  };
  const double dl = odl(wk, w0);
  if (dl == 0) return;
  for (int i = 1; i < n && i < static_cast<int>(e.ListaWezlow.size()); ++i) {
    const double t = odl(X(e, e.ListaWezlow[i]), w0) / dl;
    l[i] = DodajWezel(e, {p0.x + t * d.x, p0.y + t * d.y, p0.z + t * d.z});
  }
}

void WezlyMiedzyPunktami(Edytor& e, const TPunkt3& a, const TPunkt3& b, int od, int do_, std::vector<std::int32_t>& l,
                         bool zKoncami) {
  if (do_ <= od || static_cast<int>(l.size()) < do_) return;
  const double m = do_ - od;
  const TPunkt3 d{(b.x - a.x) / m, (b.y - a.y) / m, (b.z - a.z) / m};
  if (zKoncami) {
    for (int i = 1; i <= do_; ++i)
      l[i - 1] = DopiszWezel(e, {a.x + (i - 1) * d.x, a.y + (i - 1) * d.y, a.z + (i - 1) * d.z});
  } else {
    for (int h = od + 1; h <= do_ - 1; ++h)
      l[h - 1] = DopiszWezel(e, {a.x + (h - od) * d.x, a.y + (h - od) * d.y, a.z + (h - od) * d.z});
  }
}

void WezlyNaLuku(Edytor& e, const TPunkt3& srodek, const TMacierz3& osie, std::vector<std::int32_t>& l, double promien,
                 double kat) {
  const int n = static_cast<int>(l.size()) - 1;
  if (n < 1) return;
  const int ile = l[n] != 0 ? n - 1 : n;
  if (ile < 1) return;
  for (int i = 1; i <= ile; ++i) {
    const double t = i * kat / n;
    const double c = promien * std::cos(t), s = promien * std::sin(t);
    l[i] = DodajWezel(e, {srodek.x + c * osie[0][0] + s * osie[0][1], srodek.y + c * osie[1][0] + s * osie[1][1],
                       srodek.z + c * osie[2][0] + s * osie[2][1]});
  }
}

}  // namespace qd6::edytor
