// The arc pick tool.
#include "results/wybor_luku.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

#include "common/geometria_fragmentu.h"
#include "common/liczby.h"
#include "common/odchylka_wyboru.h"
#include "results/belki_plaskie.h"
#include "results/czytanie_zadania.h"

namespace qd6::wyniki {

namespace {

bool Widoczny(const Wyniki& w, std::size_t i) { return i >= w.WidoczneWezly.size() || w.WidoczneWezly[i] != 0; }

std::size_t LiczbaWezlowLuku(const Wyniki& w) {
  return std::min<std::size_t>(w.WspolrzedneWezlow.size(), static_cast<std::size_t>(std::max(0, w.LiczbaWezlow())));
}


// Coordinates of v in the frame (columns of `o`).
Punkt3 WUkladzie(const Osie9& o, const Punkt3& v) {
  Punkt3 r{};
  for (int k = 0; k < 3; ++k)
    r[static_cast<std::size_t>(k)] = o[static_cast<std::size_t>(k)] * v[0] + o[static_cast<std::size_t>(3 + k)] * v[1] +
                                     o[static_cast<std::size_t>(6 + k)] * v[2];
  return r;
}

}  // namespace

namespace {

// The candidates (number and point) along the segment A-B, ordered from A.
template <class Kandydat>
std::vector<std::int32_t> NaOdcinku(const Punkt3& A, const Punkt3& B, double tol, std::size_t liczba, Kandydat kandydat) {
  const Punkt3 d = Roznica(B, A);
  const double L = std::hypot(d[0], d[1], d[2]);
  std::vector<std::pair<double, std::int32_t>> z;
  if (L <= 0) return {};
  for (std::size_t i = 0; i < liczba; ++i) {
    const Punkt3* p = kandydat(i);
    if (!p) continue;
    const Punkt3& P = *p;
    bool wPudle = true;
    for (std::size_t k = 0; k < 3; ++k)
      wPudle = wPudle && P[k] > std::min(A[k], B[k]) - tol && P[k] < std::max(A[k], B[k]) + tol;
    if (!wPudle) continue;
    const Punkt3 a = Roznica(P, A);
    const Punkt3 x{a[1] * d[2] - a[2] * d[1], a[2] * d[0] - a[0] * d[2], a[0] * d[1] - a[1] * d[0]};
    if (std::sqrt((x[0] * x[0] + x[1] * x[1] + x[2] * x[2]) / L) < tol)
      z.push_back({a[0] * a[0] + a[1] * a[1] + a[2] * a[2], static_cast<std::int32_t>(i + 1)});
  }
  std::stable_sort(z.begin(), z.end(), [](const auto& p, const auto& q) { return p.first < q.first; });
  std::vector<std::int32_t> v;
  for (const auto& [k, n] : z) v.push_back(n);
  return v;
}

}  // namespace

namespace {

const Punkt3* WezelKandydat(const Wyniki& w, std::size_t i) {
  return Widoczny(w, i) ? &w.WspolrzedneWezlow[i] : nullptr;
}

const Punkt3* PlaskiKandydat(const Wyniki& w, std::size_t i) {
  const bool pokazany = i >= w.WidocznePlaskie.size() || w.WidocznePlaskie[i] != 0;
  return pokazany && w.ElementyPlaskie[i].Wezly[0] > 0 ? &w.SrodkiPlaskich[i] : nullptr;
}

std::size_t LiczbaPlaskichWyboru(const Wyniki& w) { return std::min(w.ElementyPlaskie.size(), w.SrodkiPlaskich.size()); }

}  // namespace

std::vector<std::int32_t> WezlyNaOdcinkuModelu(const Wyniki& w, const Punkt3& A, const Punkt3& B, double tol) {
  return NaOdcinku(A, B, tol, LiczbaWezlowLuku(w), [&w](std::size_t i) { return WezelKandydat(w, i); });
}

std::vector<std::int32_t> PlaskieNaOdcinkuModelu(const Wyniki& w, const Punkt3& A, const Punkt3& B, double tol) {
  return NaOdcinku(A, B, tol, LiczbaPlaskichWyboru(w), [&w](std::size_t i) { return PlaskiKandydat(w, i); });
}

double OdchylkaWyboru(const Wyniki& w) {
  return w.NaglowekZadania.Odchylka > 0 ? w.NaglowekZadania.Odchylka : 0.01;
}

bool SprawdzOdchylkeWyboru(Wyniki& w) {
  TNaglowekZadania& h = w.NaglowekZadania;
  const double l = NajkrotszaKrawedzElementow(w.ElementyPlaskie, w.LiczbaWezlow(), [&w](std::int32_t n) {
    return w.WspolrzedneWezlow[static_cast<std::size_t>(n - 1)];
  });
  if (h.Odchylka <= l) return false;
  const double d = l <= 0.05 ? TekstNaLiczbe(w.Liczby, FormatujLiczbe(w.Liczby, 3, 0.9 * l)) : 0.05;
  if (!Komunikat(w, "UWAGA", "Za duża odchyłka wyboru (" + FormatujWartosc(w.Liczby, 0, 4, 4, h.Odchylka) + " m)",
                 "Powinna być: " + FormatujLiczbe(w.Liczby, 3, d) + " m", "Tak", "Nie"))
    return false;
  h.Odchylka = static_cast<float>(d);
  ZapiszNaglowekZadania(w);
  return true;
}

bool CzyRamaPlaska(Wyniki& w) {
  double xMin = 1e20, xMax = -1e20, yMin = 1e20, yMax = -1e20;
  bool saPrety = false;
  for (const TPret& p : w.ElementyPretowe) {
    const auto n = static_cast<std::size_t>(std::abs(p.Wezel1));
    if (n < 1 || n > w.WspolrzedneWezlow.size()) continue;
    const Punkt3& q = w.WspolrzedneWezlow[n - 1];
    xMin = std::min(xMin, q[0]), xMax = std::max(xMax, q[0]);
    yMin = std::min(yMin, q[1]), yMax = std::max(yMax, q[1]);
    saPrety = true;
  }
  const double tol = OdchylkaWyboru(w);
  if (!saPrety || (xMax - xMin >= tol && yMax - yMin >= tol)) return false;
  w.OknoKomunikatow.PokazPytaj = false;
  if (!Komunikat(w, "PYTANIE", "Czy jest to Rama Płaska?", "", "Tak", "Nie")) return false;
  w.NaglowekZadania.Bajt292 = 1;
  ZapiszNaglowekZadania(w);
  return true;
}

namespace {

// The candidates (number and point) on the arc from P1 through P2 to P3,
// ordered by the angle from P1; three points on one line give the segment
// from P2 to P3.
template <class Kandydat>
std::vector<std::int32_t> NaLuku(const Punkt3& p1, const Punkt3& p2, const Punkt3& p3, double tol, std::size_t liczba,
                                 Kandydat kandydat) {
  Osie9 o{};
  if (!NormalnaTrojkata(p1, p3, p2, o)) return NaOdcinku(p2, p3, tol, liczba, kandydat);
  // The centre in the frame at P1 with axis 1 towards P3: on the chord's
  // bisector, at offset k along axis 2.
  const Punkt3 d13 = Roznica(p1, p3);
  const double c = std::hypot(d13[0], d13[1], d13[2]) / 2;
  const Punkt3 q = WUkladzie(o, Roznica(p2, p1));
  const double l = q[0], m = q[1];
  const double k = std::fabs(l) < 1e-20 ? m / 2 : std::fabs(m) < 1e-20 ? 0.0 : -l / m * (c - l / 2) + m / 2;
  const double R = std::hypot(k, c);
  Punkt3 C{};
  for (std::size_t r = 0; r < 3; ++r) C[r] = p1[r] + c * o[3 * r] + k * o[3 * r + 1];
  // The frame at the centre: axis 1 to P1, axis 3 the normal about which
  // P1, P2, P3 turn counter-clockwise, so that the arc from P1 always runs
  // through P2 (a frame built on P1 and P2 alone turns the wrong way when
  // P2 lies more than half a circle past P1, and fails when it lies
  // opposite); the sweep is the angle of P3, a little widened.
  {
    const Punkt3 a = Roznica(p2, p1), b = Roznica(p3, p1), r1 = Roznica(p1, C);
    Punkt3 n{a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    const double ln = std::hypot(n[0], n[1], n[2]), lr = std::hypot(r1[0], r1[1], r1[2]);
    if (ln <= 0 || lr <= 0) return NaOdcinku(p2, p3, tol, liczba, kandydat);
    for (double& x : n) x /= ln;
    const Punkt3 e1{r1[0] / lr, r1[1] / lr, r1[2] / lr};
    const Punkt3 e2{n[1] * e1[2] - n[2] * e1[1], n[2] * e1[0] - n[0] * e1[2], n[0] * e1[1] - n[1] * e1[0]};
    for (std::size_t r = 0; r < 3; ++r) {
      o[3 * r] = e1[r];
      o[3 * r + 1] = e2[r];
      o[3 * r + 2] = n[r];
    }
  }
  const double dwaPi = 2 * std::numbers::pi;
  auto kat = [](const Punkt3& x) { return std::atan2(x[1], x[0]); };
  double zakres = kat(WUkladzie(o, Roznica(p3, C)));
  if (zakres < 0) zakres += dwaPi;
  zakres *= 1.001;
  std::vector<std::pair<double, std::int32_t>> z;
  for (std::size_t i = 0; i < liczba; ++i) {
    const Punkt3* q = kandydat(i);
    if (!q) continue;
    const Punkt3 x = WUkladzie(o, Roznica(*q, C));
    if (std::fabs(x[2]) >= tol || std::fabs(R - std::hypot(x[0], x[1])) >= tol) continue;
    double a = kat(x);
    if (a < -0.001) a += dwaPi;
    else if (a < 0) a = std::fabs(a);
    if (a < zakres) z.push_back({a, static_cast<std::int32_t>(i + 1)});
  }
  std::stable_sort(z.begin(), z.end(), [](const auto& p, const auto& q2) { return p.first < q2.first; });
  std::vector<std::int32_t> v;
  for (const auto& [a, n] : z) v.push_back(n);
  return v;
}

}  // namespace


std::vector<std::int32_t> WezlyNaLuku(const Wyniki& w, const Punkt3& p1, const Punkt3& p2, const Punkt3& p3,
                                      double tol) {
  return NaLuku(p1, p2, p3, tol, LiczbaWezlowLuku(w), [&w](std::size_t i) { return WezelKandydat(w, i); });
}

std::vector<std::int32_t> PlaskieNaLuku(const Wyniki& w, const Punkt3& p1, const Punkt3& p2, const Punkt3& p3,
                                        double tol) {
  return NaLuku(p1, p2, p3, tol, LiczbaPlaskichWyboru(w), [&w](std::size_t i) { return PlaskiKandydat(w, i); });
}

std::optional<std::vector<std::int32_t>> PlaskieNaPlaszczyznie(const Wyniki& w, const Punkt3& p1, const Punkt3& p2,
                                                               const Punkt3& p3, double tol) {
  Punkt3 n{};
  if (!NormalnaPlaszczyzny(p1, p2, p3, n)) return std::nullopt;
  auto odleglosc = [&](const Punkt3& q) {
    const Punkt3 d = Roznica(q, p1);
    return std::fabs(n[0] * d[0] + n[1] * d[1] + n[2] * d[2]);
  };
  std::vector<std::int32_t> v;
  for (std::size_t i = 0; i < w.ElementyPlaskie.size(); ++i) {
    const auto e = static_cast<std::int32_t>(i + 1);
    if (!ElementPlaskiWidoczny(w, e)) continue;
    bool blisko = true;
    for (std::int32_t k : w.ElementyPlaskie[i].Wezly) {
      if (k <= 0) continue;
      if (static_cast<std::size_t>(k) > w.WspolrzedneWezlow.size() ||
          !(odleglosc(w.WspolrzedneWezlow[static_cast<std::size_t>(k - 1)]) < tol)) {
        blisko = false;
        break;
      }
    }
    if (blisko) v.push_back(e);
  }
  return v;
}

namespace {

// The candidates (screen point, or none) whose screen point lies inside
// the polygon of the screen points (closed by the first again),
// ascending.
template <class Kandydat>
std::vector<std::int32_t> WWielokacie(const std::vector<ui::TPoint>& wierzcholki, std::size_t liczba, Kandydat kandydat) {
  std::vector<std::int32_t> v;
  if (wierzcholki.empty()) return v;
  // The box of the vertices; the polygon closed by its first vertex again.
  int x0 = 16000, y0 = 16000, x1 = 0, y1 = 0;
  for (const ui::TPoint& p : wierzcholki) {
    x0 = std::min(x0, p.X), y0 = std::min(y0, p.Y);
    x1 = std::max(x1, p.X), y1 = std::max(y1, p.Y);
  }
  std::vector<ui::TPoint> P = wierzcholki;
  P.push_back(wierzcholki.front());
  for (std::size_t i = 0; i < liczba; ++i) {
    const ui::TPoint* q = kandydat(i);
    if (!q) continue;
    const ui::TPoint s = *q;
    if (!(s.X > x0 && s.X < x1 && s.Y > y0 && s.Y < y1)) continue;
    // The abscissae where the edges cross the point's row: inside when
    // the point lies between the outermost ones with an odd number of
    // them to its left.
    std::vector<double> x;
    for (std::size_t k = 1; k < P.size(); ++k) {
      const ui::TPoint a = P[k - 1], b = P[k];
      if (!((a.Y >= s.Y && s.Y > b.Y) || (a.Y < s.Y && s.Y <= b.Y))) continue;
      x.push_back(a.X == b.X ? a.X
                             : static_cast<double>(s.Y - a.Y) * (b.X - a.X) / static_cast<double>(b.Y - a.Y) + a.X);
    }
    if (x.empty()) continue;
    std::sort(x.begin(), x.end());
    const auto lewe = std::count_if(x.begin(), x.end(), [&s](double c) { return c < s.X; });
    if (s.X > x.front() && s.X < x.back() && lewe % 2 == 1) v.push_back(static_cast<std::int32_t>(i + 1));
  }
  return v;
}

}  // namespace

std::vector<std::int32_t> PlaskieWWielokacie(const Wyniki& w, const std::vector<ui::TPoint>& wierzcholki) {
  const auto& S = w.Rysunek.SrodkiPlaskichEkranu;
  return WWielokacie(wierzcholki, std::min(S.size(), w.ElementyPlaskie.size()), [&](std::size_t i) -> const ui::TPoint* {
    return ElementPlaskiWidoczny(w, static_cast<std::int32_t>(i + 1)) ? &S[i] : nullptr;
  });
}

std::vector<std::int32_t> WezlyWWielokacie(const Wyniki& w, const std::vector<ui::TPoint>& wierzcholki) {
  const auto& S = w.Rysunek.PunktyEkranu;
  return WWielokacie(wierzcholki, std::min(S.size(), LiczbaWezlowLuku(w)),
                     [&](std::size_t i) -> const ui::TPoint* { return Widoczny(w, i) ? &S[i] : nullptr; });
}

namespace {

// The candidates (model point, taken or not) at most the tolerance off the
// plane through P1, P2 and P3, ascending; nothing when the three points lie
// on one line.
template <class Punkt, class Wziety>
std::optional<std::vector<std::int32_t>> NaPlaszczyznie(const Punkt3& p1, const Punkt3& p2, const Punkt3& p3,
                                                        std::size_t liczba, Punkt punkt, Wziety wziety, double tol) {
  std::vector<std::uint8_t> flagi;
  if (!WezlyNaPlaszczyznie(p1, p2, p3, liczba, punkt, wziety, tol, flagi)) return std::nullopt;
  std::vector<std::int32_t> v;
  for (std::size_t i = 0; i < flagi.size(); ++i)
    if (flagi[i]) v.push_back(static_cast<std::int32_t>(i + 1));
  return v;
}

}  // namespace

std::optional<std::vector<std::int32_t>> WezlyNaPlaszczyznieWyboru(const Wyniki& w, const Punkt3& p1, const Punkt3& p2,
                                                                   const Punkt3& p3, double tol) {
  return NaPlaszczyznie(
      p1, p2, p3, LiczbaWezlowLuku(w), [&w](std::size_t i) { return w.WspolrzedneWezlow[i]; },
      [&w](std::size_t i) { return Widoczny(w, i); }, tol);
}

std::vector<std::int32_t> PretyWWielokacie(const Wyniki& w, const std::vector<ui::TPoint>& wierzcholki) {
  const auto& S = w.Rysunek.SrodkiPretowEkranu;
  return WWielokacie(wierzcholki, std::min(S.size(), w.ElementyPretowe.size()), [&](std::size_t i) -> const ui::TPoint* {
    return PretWidoczny(w, static_cast<std::int32_t>(i + 1)) ? &S[i] : nullptr;
  });
}

std::optional<std::vector<std::int32_t>> PretyNaPlaszczyznieWyboru(const Wyniki& w, const Punkt3& p1, const Punkt3& p2,
                                                                   const Punkt3& p3, double tol) {
  return NaPlaszczyznie(
      p1, p2, p3, std::min(w.SrodkiPretow.size(), w.ElementyPretowe.size()),
      [&w](std::size_t i) { return w.SrodkiPretow[i]; },
      [&w](std::size_t i) { return PretWidoczny(w, static_cast<std::int32_t>(i + 1)); }, tol);
}

}  // namespace qd6::wyniki
