// The disc on a contour of existing nodes: the circle through the contour,
// concentric rings of quadrilaterals along the radii of the contour nodes
// and a fan at the centre.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "editor/komunikaty.h"
#include "editor/srodki.h"
#include "editor/plaskie.h"
#include "editor/siatka/siatka.h"

namespace qd6::edytor {

namespace {

double Skalar(const TPunkt3& a, const TPunkt3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

}  // namespace

bool SrodekOkregu(const TPunkt3& z0, const TPunkt3& z1, const TPunkt3& z2, TPunkt3& srodek) {
  // x′ from Z0 towards Z2, Z1 on the side of y′.
  return SrodekOkreguZTrzechPunktow(z0, z2, z1, srodek);
}

namespace {

// A contour of nodes on a circle: its centre, the frame of its plane (x
// towards the first node), its radius, the nodes in the order of their
// angles about the centre and the angles, and whether it closes.
struct KonturKolowy {
  TPunkt3 c, x, y, z;
  double R = 0;
  ListaNumerow wezly;
  std::vector<double> katy;
  bool zamkniety = false;
};

// The circle through the first three nodes, every node on it in its plane,
// the nodes ordered round it; false with the message when there is none.
bool AnalizujKontur(Edytor& e, const ListaNumerow& wybrane, KonturKolowy& k) {
  if (!SrodekOkregu(WspolrzedneWezla(e, wybrane[0]), WspolrzedneWezla(e, wybrane[1]), WspolrzedneWezla(e, wybrane[2]),
                    k.c)) {
    KomunikatEdytora(e, "UWAGA", "Nie można wyznaczyć środka koła", "");
    return false;
  }
  const TPunkt3 c = k.c;
  // The plane of the circle: from the centre towards the first node and
  // towards the first node not opposite it (the first two may lie on one
  // diameter).
  TMacierz3 f{};
  std::size_t j = 1;
  while (j < wybrane.size() &&
         !NormalnaTrojkata(c, WspolrzedneWezla(e, wybrane[0]), WspolrzedneWezla(e, wybrane[j]), f))
    ++j;
  if (j == wybrane.size()) {
    KomunikatEdytora(e, "UWAGA", "Nie można wyznaczyć środka koła", "");
    return false;
  }
  k.x = Kolumna(f, 0), k.y = Kolumna(f, 1), k.z = Kolumna(f, 2);
  const TPunkt3 d0 = Roznica(WspolrzedneWezla(e, wybrane[0]), c);
  k.R = std::sqrt(Skalar(d0, d0));
  // Every contour node on that circle, in its plane; the contour in the
  // order of its angles about the centre.
  const double tol = std::max<double>(e.zadanie.Naglowek.Odchylka, 1e-6);
  std::vector<std::pair<double, std::int32_t>> katy;
  for (std::int32_t n : wybrane) {
    const TPunkt3 d = Roznica(WspolrzedneWezla(e, n), c);
    const double u = Skalar(d, k.x), v = Skalar(d, k.y);
    if (std::fabs(std::hypot(u, v) - k.R) > tol || std::fabs(Skalar(d, k.z)) > tol) {
      KomunikatEdytora(e, "UWAGA", "Węzły nie leżą na okręgu", "");
      return false;
    }
    double a = std::atan2(v, u);
    if (a < 0) a += 2 * std::numbers::pi;
    katy.push_back({a, n});
  }
  std::sort(katy.begin(), katy.end());
  const std::size_t n = katy.size();
  // The widest gap between neighbours: an arc when it is plainly wider than
  // the mean of the others (the contour starts after it), else a full circle.
  std::size_t przerwa = n - 1;
  double najwieksza = katy[0].first + 2 * std::numbers::pi - katy[n - 1].first;
  for (std::size_t i = 0; i + 1 < n; ++i)
    if (katy[i + 1].first - katy[i].first > najwieksza) najwieksza = katy[i + 1].first - katy[i].first, przerwa = i;
  k.zamkniety = najwieksza <= 1.5 * (2 * std::numbers::pi - najwieksza) / static_cast<double>(n - 1);
  std::rotate(katy.begin(), katy.begin() + static_cast<std::ptrdiff_t>((przerwa + 1) % n), katy.end());
  for (const auto& [a, w] : katy) k.wezly.push_back(w), k.katy.push_back(a);
  return true;
}

}  // namespace

bool SiatkaKonturuKolowego(Edytor& e, const ListaNumerow& wybrane) {
  if (wybrane.size() < 3) return false;
  const TParametryKola& pk = e.Obszary.Kolo;
  const int podzial = pk.PodzialPromienia;
  if (podzial < 1) return BladSiatki(e, "Podział nie może być zerem");
  KonturKolowy k;
  if (!AnalizujKontur(e, wybrane, k)) return false;
  const TPunkt3 c = k.c, x = k.x, y = k.y;
  const double R = k.R;
  const bool zamkniety = k.zamkniety;
  const std::size_t n = k.wezly.size();
  ListaNumerow zewnetrzny = k.wezly;
  const std::vector<double>& kat = k.katy;
  if (static_cast<double>(n) * podzial > static_cast<double>(LimitElementowSiatki))
    return BladSiatki(e, "Za dużo elementów", "Zwiększ krok siatki");
  if (zamkniety) zewnetrzny.push_back(zewnetrzny.front());

  TElementPlaski wzor{};
  wzor.Material = static_cast<std::uint8_t>(pk.Material > 0 ? pk.Material : 1);
  wzor.Grubosc = static_cast<std::uint8_t>(pk.Grubosc > 0 ? pk.Grubosc : 1);
  const std::size_t segmenty = zewnetrzny.size() - 1;
  // Rings inwards along the radii of the contour nodes.
  for (int k = 1; k < podzial; ++k) {
    const double r = R - R * k / podzial;
    ListaNumerow pierscien;
    for (std::size_t i = 0; i < n; ++i) {
      const double u = r * std::cos(kat[i]), v = r * std::sin(kat[i]);
      pierscien.push_back(DodajWezel(e, {c.x + u * x.x + v * y.x, c.y + u * x.y + v * y.y, c.z + u * x.z + v * y.z}));
    }
    if (zamkniety) pierscien.push_back(pierscien.front());
    for (std::size_t i = 0; i < segmenty; ++i)
      DopiszElement(e, wzor, zewnetrzny[i], zewnetrzny[i + 1], pierscien[i + 1], pierscien[i]);
    zewnetrzny = std::move(pierscien);
  }
  // The fan: quadrilaterals over two segments each, a triangle over an odd
  // last one.
  const std::int32_t s = DodajWezel(e, c);
  TElementPlaski wachlarz = wzor;
  wachlarz.OpcjaOsi = 1;
  const ListaNumerow& L = zewnetrzny;
  for (std::size_t j = 0; j < segmenty / 2; ++j) DopiszElement(e, wachlarz, L[2 * j], L[2 * j + 1], L[2 * j + 2], s);
  if (segmenty % 2 == 1) DopiszElement(e, wzor, L[segmenty - 1], L[segmenty], s);
  return true;
}

bool SiatkaStozkowa(Edytor& e, const ListaNumerow& wybrane, const TParametryStozka& p) {
  if (wybrane.size() < 3) return false;
  const int podzial = std::max(p.Podzial, 1);
  KonturKolowy k;
  if (!AnalizujKontur(e, wybrane, k)) return false;
  const std::size_t n = k.wezly.size();
  if (static_cast<double>(n) * podzial > static_cast<double>(LimitElementowSiatki))
    return BladSiatki(e, "Za dużo elementów", "Zwiększ krok siatki");
  TElementPlaski wzor{};
  wzor.Material = static_cast<std::uint8_t>(p.Material > 0 ? p.Material : 1);
  wzor.Grubosc = static_cast<std::uint8_t>(p.Grubosc > 0 ? p.Grubosc : 1);
  // The rows up the generatrices along the contour nodes' own radii: to
  // the top ring of a truncated cone, or one row below the apex.
  ListaNumerow poprzedni = k.wezly;
  if (k.zamkniety) poprzedni.push_back(poprzedni.front());
  const std::size_t segmenty = poprzedni.size() - 1;
  const int wiersze = p.Sciety ? podzial : podzial - 1;
  for (int w = 1; w <= wiersze; ++w) {
    const double r = p.Sciety ? k.R - (k.R - p.DrugiPromien) * w / podzial : k.R - k.R * w / podzial;
    const double h = p.Wysokosc * w / podzial;
    ListaNumerow wiersz;
    for (std::size_t i = 0; i < n; ++i) {
      const double u = r * std::cos(k.katy[i]), v = r * std::sin(k.katy[i]);
      wiersz.push_back(DodajWezel(e, {k.c.x + u * k.x.x + v * k.y.x + h * k.z.x, k.c.y + u * k.x.y + v * k.y.y + h * k.z.y,
                                   k.c.z + u * k.x.z + v * k.y.z + h * k.z.z}));
    }
    if (k.zamkniety) wiersz.push_back(wiersz.front());
    for (std::size_t i = 0; i < segmenty; ++i)
      DopiszElement(e, wzor, poprzedni[i], poprzedni[i + 1], wiersz[i + 1], wiersz[i]);
    poprzedni = std::move(wiersz);
  }
  // A full cone closes at its apex with a fan of triangles.
  if (!p.Sciety) {
    const std::int32_t a = DodajWezel(e, {k.c.x + p.Wysokosc * k.z.x, k.c.y + p.Wysokosc * k.z.y, k.c.z + p.Wysokosc * k.z.z});
    for (std::size_t i = 0; i < segmenty; ++i) DopiszElement(e, wzor, poprzedni[i], poprzedni[i + 1], a);
  }
  return true;
}

}  // namespace qd6::edytor
