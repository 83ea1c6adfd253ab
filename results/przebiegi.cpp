#include "results/przebiegi.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>

#include "results/czytanie_zadania.h"
#include "results/przemieszczenia.h"
#include "results/sily_pretow.h"
#include "results/widok.h"

namespace qd6::wyniki {

namespace {

// Even samples of a bar besides its inner result points: the ends and this
// many intervals between them.
constexpr int PrzedzialyPreta = 40;
// The search of an extreme inside a bar: grids of this many intervals,
// each narrowing the bracket to two of them.
constexpr int PunktySiatki = 32;
constexpr int PoziomyPoszukiwania = 4;

double OdlegloscOdOdcinka(ui::TPoint p, ui::TPoint a, ui::TPoint b, double& t) {
  const double dx = b.X - a.X, dy = b.Y - a.Y, l2 = dx * dx + dy * dy;
  t = l2 > 0 ? ((p.X - a.X) * dx + (p.Y - a.Y) * dy) / l2 : 0;
  const double tc = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.X - (a.X + tc * dx), p.Y - (a.Y + tc * dy));
}

bool WezelWidoczny(const Wyniki& w, std::size_t i) { return i >= w.WidoczneWezly.size() || w.WidoczneWezly[i] != 0; }

std::size_t LiczbaPunktowWezlow(const Wyniki& w) {
  return std::min<std::size_t>(w.Rysunek.PunktyEkranu.size(), static_cast<std::size_t>(std::max(0, w.LiczbaWezlow())));
}

// The rows a course of the kind fills.
int PierwszyWiersz(RodzajPrzebiegu r) { return r == RodzajPrzebiegu::Ugiecia ? UgiecieX : 0; }
int KoniecWierszy(RodzajPrzebiegu r) {
  return r == RodzajPrzebiegu::Ugiecia ? LiczbaSkladowychPrzebiegu : r == RodzajPrzebiegu::Naprezenia ? 5 : 6;
}

// The bar whose values are read; for the envelope of forces along a chain
// also the chain's reader, which holds the records of every variant, and
// the bar's place in the chain.
struct PretPrzebiegu {
  std::int32_t pret = 0;
  ObwiedniaSilPretow* lancuch = nullptr;
  std::size_t indeks = 0;
  int skladowa = -1;  // the chain's envelope of this force alone (-1 all)
};

// The values of one bar at relative places x (0..1 from its first node):
// the variant's in A, or the envelope's maxima in A and minima in B; the
// forces, the stresses or the displacements.
bool WartosciPreta(Wyniki& w, const PretPrzebiegu& b, const std::vector<double>& x, bool obwiednia,
                   RodzajPrzebiegu rodzaj, std::vector<WartosciPrzebiegu>& A, std::vector<WartosciPrzebiegu>& B) {
  const std::int32_t pret = b.pret;
  A.assign(x.size(), WartosciPrzebiegu{});
  B.assign(x.size(), WartosciPrzebiegu{});
  if (rodzaj == RodzajPrzebiegu::Naprezenia) {
    std::vector<Naprezenia5> a, b;
    if (!NaprezeniaPretaWzdluz(w, pret, x, a, b) || a.size() < x.size() || b.size() < x.size()) return false;
    for (std::size_t i = 0; i < x.size(); ++i) {
      // The minima run from the least normal stress to the greatest.
      if (obwiednia) std::swap(b[i][0], b[i][1]);
      for (int k = 0; k < 5; ++k) {
        A[i][k] = a[i][k];
        B[i][k] = b[i][k];
      }
      // A shear whose section lacks the constant (-1) has no course.
      for (int k = 2; k < 5; ++k) {
        A[i][k] = std::max(0.0, A[i][k]);
        B[i][k] = std::max(0.0, B[i][k]);
      }
    }
    return true;
  }
  if (rodzaj == RodzajPrzebiegu::Sily && obwiednia) {
    // A course shows values alone: the variants of the extremes are not
    // listed. A single place keeps them for the read-outs that follow.
    std::vector<Sily6> a, c;
    const bool ok = b.lancuch ? b.lancuch->Policz(b.indeks, x, a, c, false, b.skladowa)
                              : SilyPretowWzdluzObwiedni(w, {pret}, {x}, a, c);
    if (!ok || a.size() < x.size() || c.size() < x.size()) return false;
    for (std::size_t i = 0; i < x.size(); ++i)
      for (int k = 0; k < 6; ++k) {
        A[i][k] = a[i][k];
        B[i][k] = c[i][k];
      }
    return true;
  }
  if (rodzaj == RodzajPrzebiegu::Sily) {
    // The bar's record read once for all its places.
    std::vector<Sily6> s;
    if (!SilyPretaWzdluz(w, pret, x, s)) return false;
    for (std::size_t i = 0; i < x.size(); ++i)
      for (int k = 0; k < 6; ++k) A[i][k] = s[i][k];
    return true;
  }
  // Metres to millimetres.
  for (std::size_t i = 0; i < x.size(); ++i) {
    std::array<double, 3> u{}, v{};
    if (!PrzemieszczeniePunktuPreta(w, pret, x[i], u, v)) return false;
    for (int j = 0; j < 3; ++j) {
      A[i][UgiecieX + j] = 1000.0 * u[j];
      B[i][UgiecieX + j] = 1000.0 * v[j];
    }
  }
  return true;
}

// The place inside (a, b) where row k of the bar is greatest (znak 1) or
// least (znak -1): the bracket around a discrete extreme searched on a
// finer grid, narrowed round the best point a few times. Each grid is read
// in one call, so that the envelope reads every variant once a grid.
double Ekstremum(Wyniki& w, const PretPrzebiegu& pret0, int k, bool obwiednia, RodzajPrzebiegu rodzaj, bool minimum,
                 double znak, double a, double b) {
  // The search reads row k alone: the chain's envelope of that force.
  PretPrzebiegu pret = pret0;
  if (rodzaj == RodzajPrzebiegu::Sily) pret.skladowa = k;
  for (int poziom = 0; poziom < PoziomyPoszukiwania; ++poziom) {
    std::vector<double> x;
    for (int i = 0; i <= PunktySiatki; ++i) x.push_back(a + (b - a) * i / PunktySiatki);
    std::vector<WartosciPrzebiegu> A, B;
    if (!WartosciPreta(w, pret, x, obwiednia, rodzaj, A, B)) return (a + b) / 2;
    const std::vector<WartosciPrzebiegu>& V = minimum ? B : A;
    std::size_t j = 0;
    for (std::size_t i = 1; i < x.size(); ++i)
      if (znak * V[i][static_cast<std::size_t>(k)] > znak * V[j][static_cast<std::size_t>(k)]) j = i;
    const double nowyA = x[j == 0 ? 0 : j - 1], nowyB = x[std::min(j + 1, x.size() - 1)];
    a = nowyA;
    b = nowyB;
  }
  return (a + b) / 2;
}

// The inner places of a bar where a row of either set has a local extreme
// between the even samples.
std::vector<double> MiejscaEkstremow(Wyniki& w, const PretPrzebiegu& pret, bool obwiednia, RodzajPrzebiegu rodzaj,
                                     const std::vector<double>& x, const std::vector<WartosciPrzebiegu>& A,
                                     const std::vector<WartosciPrzebiegu>& B) {
  std::vector<double> m;
  for (int zestaw = 0; zestaw < (obwiednia ? 2 : 1); ++zestaw) {
    const std::vector<WartosciPrzebiegu>& V = zestaw == 0 ? A : B;
    for (int k = PierwszyWiersz(rodzaj); k < KoniecWierszy(rodzaj); ++k) {
      double skala = 0;
      for (const auto& v : V) skala = std::max(skala, std::fabs(v[k]));
      const double prog = 1e-9 * skala;
      for (std::size_t i = 1; i + 1 < x.size(); ++i) {
        const double l = V[i][k] - V[i - 1][k], p = V[i + 1][k] - V[i][k];
        if (!(l > prog && p < -prog) && !(l < -prog && p > prog)) continue;
        m.push_back(Ekstremum(w, pret, k, obwiednia, rodzaj, zestaw == 1, l > 0 ? 1 : -1, x[i - 1], x[i + 1]));
      }
    }
  }
  return m;
}

// The places x with their values A and B and the added places with theirs,
// merged in ascending order of place (a sample first where an added place
// equals it).
void Scal(std::vector<double>& x, std::vector<WartosciPrzebiegu>& A, std::vector<WartosciPrzebiegu>& B,
          const std::vector<double>& dx, const std::vector<WartosciPrzebiegu>& dA,
          const std::vector<WartosciPrzebiegu>& dB) {
  std::vector<std::size_t> k(x.size() + dx.size());
  std::iota(k.begin(), k.end(), 0);
  auto miejsce = [&](std::size_t i) { return i < x.size() ? x[i] : dx[i - x.size()]; };
  std::stable_sort(k.begin(), k.end(), [&](std::size_t a, std::size_t b) { return miejsce(a) < miejsce(b); });
  std::vector<double> nx;
  std::vector<WartosciPrzebiegu> nA, nB;
  for (std::size_t i : k) {
    nx.push_back(miejsce(i));
    nA.push_back(i < x.size() ? A[i] : dA[i - x.size()]);
    nB.push_back(i < x.size() ? B[i] : dB[i - x.size()]);
  }
  x.swap(nx);
  A.swap(nA);
  B.swap(nB);
}

}  // namespace

std::int32_t WezelPrzyPunkcie(const Wyniki& w, int x, int y, int tolerancja) {
  // The window of a click: the slack both ways in x and in y, its bounds
  // strict; the first node in number order inside it, so that of nodes
  // drawn on one pixel (one behind the other in the view) the lowest
  // numbered is taken in every view. The points are those the marks are
  // drawn at: on the deflected model of a variant the deflected ones.
  const auto& P = PunktyWezlowNaRysunku(w);
  const std::size_t n = std::min(P.size(), static_cast<std::size_t>(std::max(0, w.LiczbaWezlow())));
  for (std::size_t i = 0; i < n; ++i)
    if (WezelWidoczny(w, i) && std::abs(P[i].X - x) < tolerancja && std::abs(P[i].Y - y) < tolerancja)
      return static_cast<std::int32_t>(i + 1);
  return 0;
}

std::vector<std::int32_t> WezlyNaOdcinku(const Wyniki& w, ui::TPoint a, ui::TPoint b, int tolerancja) {
  std::vector<std::pair<double, std::int32_t>> z;
  const auto& P = w.Rysunek.PunktyEkranu;
  for (std::size_t i = 0; i < LiczbaPunktowWezlow(w); ++i) {
    if (!WezelWidoczny(w, i)) continue;
    double t = 0;
    if (OdlegloscOdOdcinka(P[i], a, b, t) <= tolerancja) z.push_back({t, static_cast<std::int32_t>(i + 1)});
  }
  std::stable_sort(z.begin(), z.end(), [](const auto& p, const auto& q) { return p.first < q.first; });
  std::vector<std::int32_t> v;
  for (const auto& [t, n] : z) v.push_back(n);
  return v;
}

std::vector<std::int32_t> LancuchPretow(const Wyniki& w, const std::vector<std::int32_t>& wezly,
                                        std::array<std::int32_t, 2>& konce) {
  std::vector<std::int32_t> prety;
  konce = {0, 0};
  for (std::size_t i = 0; i + 1 < wezly.size(); ++i) {
    const std::int32_t a = wezly[i], b = wezly[i + 1];
    std::int32_t znaleziony = 0;
    for (std::size_t j = 0; j < w.ElementyPretowe.size() && znaleziony == 0; ++j) {
      const TPret& p = w.ElementyPretowe[j];
      const std::int32_t n = static_cast<std::int32_t>(j + 1);
      if (p.Wezel1 <= 0 || !PretWidoczny(w, n)) continue;  // a removed or hidden bar
      if ((p.Wezel1 == a && p.Wezel2 == b) || (p.Wezel1 == b && p.Wezel2 == a)) znaleziony = n;
    }
    if (znaleziony == 0) break;
    if (prety.empty()) konce[0] = a;
    prety.push_back(znaleziony);
    konce[1] = b;
  }
  return prety;
}

bool PoliczPrzebiegi(Wyniki& w, const std::vector<std::int32_t>& prety, std::int32_t poczatek, RodzajPrzebiegu rodzaj,
                     TPrzebiegi& p) {
  p = TPrzebiegi{};
  p.Rodzaj = rodzaj;
  p.Obwiednia = w.BiezacyWariant <= 0;
  p.Prety = prety;
  std::int32_t wezel = poczatek;
  p.Wezly.push_back(wezel);
  p.Poczatki.push_back(0);
  // The envelope of forces reads the records of the whole chain through one
  // reader: the file is checked once and each bar read once.
  ObwiedniaSilPretow lancuch(w, prety);
  const bool czytnik = p.Obwiednia && rodzaj == RodzajPrzebiegu::Sily;
  for (std::size_t indeks = 0; indeks < prety.size(); ++indeks) {
    const std::int32_t b = prety[indeks];
    if (b < 1 || b > static_cast<std::int32_t>(w.ElementyPretowe.size())) return false;
    const TPret& r = w.ElementyPretowe[b - 1];
    const bool wprzod = r.Wezel1 == wezel;
    if (!wprzod && r.Wezel2 != wezel) return false;
    const double L = DlugoscPreta(w, b);
    // The bar's own inner result points, then the even samples.
    std::vector<double> x;
    const std::int32_t n = static_cast<std::size_t>(b - 1) < w.PunktyPosrednie.size() ? w.PunktyPosrednie[b - 1] : 0;
    for (std::int32_t k = 1; k <= n; ++k) x.push_back(static_cast<double>(k) / (n + 1));
    for (int i = 0; i <= PrzedzialyPreta; ++i) x.push_back(static_cast<double>(i) / PrzedzialyPreta);
    std::sort(x.begin(), x.end());
    x.erase(std::unique(x.begin(), x.end(), [](double a, double c) { return std::fabs(a - c) < 1e-12; }), x.end());
    const PretPrzebiegu pret{b, czytnik ? &lancuch : nullptr, indeks};
    std::vector<WartosciPrzebiegu> A, B;
    if (!WartosciPreta(w, pret, x, p.Obwiednia, rodzaj, A, B)) return false;
    std::vector<double> dodane = MiejscaEkstremow(w, pret, p.Obwiednia, rodzaj, x, A, B);
    if (!dodane.empty()) {
      // Only the added places are read; the samples keep their values, a
      // place's values depending on that place alone.
      std::vector<WartosciPrzebiegu> dA, dB;
      if (!WartosciPreta(w, pret, dodane, p.Obwiednia, rodzaj, dA, dB)) return false;
      Scal(x, A, B, dodane, dA, dB);
    }
    // Along the path: from the chain's node onward, the bar's own places
    // turned round when the chain meets its second node first.
    const double s0 = p.Poczatki.back();
    for (std::size_t j = 0; j < x.size(); ++j) {
      const std::size_t i = wprzod ? j : x.size() - 1 - j;
      p.Polozenia.push_back(s0 + (wprzod ? x[i] : 1 - x[i]) * L);
      p.Wartosci.push_back(A[i]);
      if (p.Obwiednia) p.Minima.push_back(B[i]);
    }
    wezel = wprzod ? r.Wezel2 : r.Wezel1;
    p.Wezly.push_back(wezel);
    p.Poczatki.push_back(s0 + L);
  }
  p.Dlugosc = p.Poczatki.back();
  return !prety.empty();
}

double WartoscPrzebiegu(const TPrzebiegi& p, int k, double s, bool minimum) {
  const std::vector<WartosciPrzebiegu>& V = minimum && p.Obwiednia ? p.Minima : p.Wartosci;
  const std::vector<double>& x = p.Polozenia;
  if (x.empty() || V.size() != x.size() || k < 0 || k >= LiczbaSkladowychPrzebiegu) return 0;
  if (s <= x.front()) return V.front()[k];
  if (s >= x.back()) return V.back()[k];
  // The last place at or before s: at a node of the chain the bar ahead.
  const std::size_t j = static_cast<std::size_t>(std::upper_bound(x.begin(), x.end(), s) - x.begin());
  const std::size_t i = j - 1;
  const double d = x[j] - x[i];
  if (d <= 0) return V[j][k];
  return V[i][k] + (V[j][k] - V[i][k]) * (s - x[i]) / d;
}

bool WartosciWMiejscu(Wyniki& w, const TPrzebiegi& p, double s, WartosciPrzebiegu& A, WartosciPrzebiegu& B) {
  A = {};
  B = {};
  if (p.Rodzaj == RodzajPrzebiegu::Belka) {
    // A beam has its values at its stations only: read between them.
    if (p.Polozenia.empty() || p.Wartosci.size() != p.Polozenia.size()) return false;
    for (int k = 0; k < 6; ++k) {
      A[static_cast<std::size_t>(k)] = WartoscPrzebiegu(p, k, s);
      B[static_cast<std::size_t>(k)] = WartoscPrzebiegu(p, k, s, true);
    }
    return true;
  }
  if (p.Prety.empty() || p.Poczatki.size() != p.Prety.size() + 1 || p.Wezly.size() != p.Prety.size() + 1) return false;
  s = std::clamp(s, 0.0, p.Dlugosc);
  std::size_t i = 0;
  while (i + 1 < p.Prety.size() && s >= p.Poczatki[i + 1]) ++i;
  const std::int32_t b = p.Prety[i];
  const double L = p.Poczatki[i + 1] - p.Poczatki[i];
  double x = L > 0 ? (s - p.Poczatki[i]) / L : 0;
  // The bar runs against the chain when its first node is the far one.
  if (w.ElementyPretowe[static_cast<std::size_t>(b - 1)].Wezel1 != p.Wezly[i]) x = 1 - x;
  std::vector<WartosciPrzebiegu> a, c;
  if (!WartosciPreta(w, PretPrzebiegu{b}, {std::clamp(x, 0.0, 1.0)}, p.Obwiednia, p.Rodzaj, a, c)) return false;
  A = a[0];
  B = c[0];
  return true;
}

double KrokPodzialki(double dlugosc) {
  if (!(dlugosc > 0)) return 0;
  double podstawa = 0.0001;
  const double czynniki[3] = {1, 2, 5};
  for (int proba = 0; proba < 60; ++proba) {
    for (double c : czynniki)
      if (dlugosc / (c * podstawa) < 6) return c * podstawa;
    podstawa *= 10;
  }
  return podstawa;
}

}  // namespace qd6::wyniki
