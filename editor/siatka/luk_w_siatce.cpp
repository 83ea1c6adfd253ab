// A circular arc set into the plane-element mesh: nodes near the circle
// moved onto it, every element the circle crosses divided along it, the
// nodes on the arc optionally respaced equally, the elements outside or
// inside the circle optionally removed.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "editor/cofanie.h"
#include "editor/komunikaty.h"
#include "editor/model.h"
#include "editor/plaskie.h"
#include "editor/siatka/siatka.h"

namespace qd6::edytor {

namespace {

constexpr double dwaPi = 2 * std::numbers::pi;

TPunkt3 Odejmij(const TPunkt3& a, const TPunkt3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

int LiczbaNaroznikow(const TElementPlaski& el) {
  int k = 0;
  while (k < 5 && el.Wezly[k] > 0) ++k;
  return k;
}

// The circle and its frame: x towards the start, y towards the next point,
// z the normal of the arc's plane.
struct Okrag {
  TPunkt3 C{}, x{}, y{}, z{};
  double D = 0;
  double Koniec = 0;  // angle of the end point in [0, 2π)

  TPunkt3 Lokalne(const TPunkt3& p) const {
    const TPunkt3 r = Odejmij(p, C);
    return {Iloczyn(r, x), Iloczyn(r, y), Iloczyn(r, z)};
  }
  static double Kat(double u, double v) {
    double t = std::atan2(v, u);
    if (t < 0) t += dwaPi;
    if (std::fabs(t) < 1e-4 || std::fabs(t - dwaPi) < 1e-4) t = 0;
    return t;
  }
  TPunkt3 Punkt(double promien, double kat) const {
    const double c = promien * std::cos(kat), s = promien * std::sin(kat);
    return {C.x + c * x.x + s * y.x, C.y + c * x.y + s * y.y, C.z + c * x.z + s * y.z};
  }
};

// The point where the edge a-b (local coordinates in the arc's plane) meets
// the circle, as a parameter along the edge: the root of |a + t(b - a)|² = D²
// inside the edge. Both neighbours of an edge find the same point from
// either end, so the node made there is shared.
bool PrzeciecieZOkregiem(const TPunkt3& a, const TPunkt3& b, double D, double& t) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double A = dx * dx + dy * dy, B = 2 * (a.x * dx + a.y * dy), Cc = a.x * a.x + a.y * a.y - D * D;
  if (A <= 0) return false;
  const double delta = B * B - 4 * A * Cc;
  if (delta < 0) return false;
  const double s = std::sqrt(delta);
  for (double r : {(-B - s) / (2 * A), (-B + s) / (2 * A)})
    if (r >= 0 && r <= 1) {
      t = r;
      return true;
    }
  return false;
}

// The circle through the three picked points (or, for the centre-first
// way, about the first one through the second), with the end angle of the
// arc at the third. False, with the message, when the points are collinear.
bool OkragZPunktow(const Edytor& e, const TParametryLukuSiatki& p, const std::vector<TPunkt3>& punkty, Okrag& o) {
  const TPunkt3 P1 = punkty[0], P2 = punkty[1], P3 = punkty[2];
  TMacierz3 osie{};
  if (!NormalnaTrojkata(P1, P2, P3, osie)) return BladSiatki(e, "Węzły na prostej");
  if (p.SposobLuku == 5) {
    o.C = P1;
    o.D = std::hypot(P2.x - P1.x, P2.y - P1.y, P2.z - P1.z);
    if (!NormalnaTrojkata(o.C, P2, P3, osie)) return BladSiatki(e, "Węzły na prostej");
  } else {
    if (!SrodekOkregu(P1, P2, P3, o.C)) return BladSiatki(e, "Węzły na prostej");
    o.D = std::hypot(P1.x - o.C.x, P1.y - o.C.y, P1.z - o.C.z);
    if (!NormalnaTrojkata(o.C, P1, P2, osie)) return BladSiatki(e, "Węzły na prostej");
  }
  o.x = Kolumna(osie, 0), o.y = Kolumna(osie, 1), o.z = Kolumna(osie, 2);
  const TPunkt3 l = o.Lokalne(P3);
  // Normalised like the node angles, so that an arc of more than half a
  // circle keeps its nodes.
  o.Koniec = Okrag::Kat(l.x, l.y);
  if (o.Koniec == 0) o.Koniec = dwaPi;
  return true;
}

// The mesh as the arc sees it: which nodes lie in its plane, their polar
// coordinates about the centre (kept up to date as nodes are added) and the
// nodes on the arc with their angles.
class SiatkaPrzyLuku {
 public:
  SiatkaPrzyLuku(Edytor& e, const Okrag& o, bool tylkoLuk) : e_(e), o_(o), tylkoLuk_(tylkoLuk) {
    wPlaszczyznie_.assign(Liczba() + 1, 0);
    rho_.assign(Liczba() + 1, 0);
    theta_.assign(Liczba() + 1, 0);
  }

  std::int32_t Liczba() const { return static_cast<std::int32_t>(e_.WspolrzedneWezlow.size()); }
  bool Widoczny(std::int32_t w) const {
    return w >= 1 && (static_cast<std::size_t>(w) > e_.WidoczneWezly.size() || e_.WidoczneWezly[w - 1]);
  }
  std::vector<std::pair<double, std::int32_t>>& NaLuku() { return naLuku_; }

  // The shown nodes in the arc's plane are measured; those within the
  // distance of the circle (on the arc, when only the arc counts) move onto it.
  void PrzyciagnijWezly(double odleglosc) {
    for (std::int32_t w = 1; w <= Liczba(); ++w) {
      if (!Widoczny(w)) continue;
      const TPunkt3 l = o_.Lokalne(WspolrzedneWezla(e_, w));
      if (std::fabs(l.z) >= 1e-4) continue;
      wPlaszczyznie_[w] = 1;
      Polarne(w);
      if (std::fabs(rho_[w] - o_.D) < odleglosc && (!tylkoLuk_ || theta_[w] <= o_.Koniec + 1e-4)) {
        naLuku_.push_back({theta_[w], w});
        const TPunkt3 q = o_.Punkt(o_.D, theta_[w]);
        e_.WspolrzedneWezlow[w - 1] = {q.x, q.y, q.z};
        rho_[w] = o_.D;
      }
    }
  }

  // Every element with corners on both sides of the circle (within the arc,
  // when only the arc counts) is divided along it: through a corner already
  // on the circle, or between the two points where its edges cross it.
  void PodzielPrzecinaneElementy() {
    const auto elementow = static_cast<std::int32_t>(e_.ElementyPlaskie.size());
    for (std::int32_t numer = 1; numer <= elementow; ++numer) {
      const TElementPlaski el = e_.ElementyPlaskie[numer - 1];
      if (el.Wezly[0] <= 0 || !Przecinany(el)) continue;
      const int k = LiczbaNaroznikow(el);
      const int pierwszy = PodzielPrzezNarozniki(e_, numer, el, k,
                                                 [&](std::int32_t w) { return std::fabs(rho_[w] - o_.D) < 0.001; });
      if (pierwszy < 0) continue;
      if (pierwszy > 0)
        PodzielOdNaroznika(numer, el, k, el.Wezly[pierwszy - 1]);
      else
        PodzielMiedzyKrawedziami(numer, el, k);
    }
  }

 private:
  Edytor& e_;
  const Okrag& o_;
  const bool tylkoLuk_;
  std::vector<std::uint8_t> wPlaszczyznie_;
  std::vector<double> rho_, theta_;
  std::vector<std::pair<double, std::int32_t>> naLuku_;

  void Polarne(std::int32_t w) {
    const TPunkt3 l = o_.Lokalne(WspolrzedneWezla(e_, w));
    rho_[w] = std::hypot(l.x, l.y);
    theta_[w] = Okrag::Kat(l.x, l.y);
  }

  // All corners in the plane, some outside and some inside the circle.
  bool Przecinany(const TElementPlaski& el) const {
    const int k = LiczbaNaroznikow(el);
    int wPl = 0;
    bool zewnatrz = false, wewnatrz = false, wZakresie = true;
    for (int i = 0; i < k; ++i) {
      const std::int32_t w = el.Wezly[i];
      if (w > static_cast<std::int32_t>(wPlaszczyznie_.size()) - 1 || !wPlaszczyznie_[w]) continue;
      ++wPl;
      if (rho_[w] > o_.D + 0.001) zewnatrz = true;
      if (rho_[w] < o_.D - 0.001) wewnatrz = true;
      if (theta_[w] > o_.Koniec + 1e-4) wZakresie = false;
    }
    return wPl >= 3 && wPl >= k && zewnatrz && wewnatrz && (!tylkoLuk_ || wZakresie);
  }

  bool PoStronach(std::int32_t a, std::int32_t b) const {
    const double da = rho_[a] - o_.D, db = rho_[b] - o_.D;
    return (da > 1e-4 && db < -1e-4) || (da < -1e-4 && db > 1e-4);
  }

  // A node made on a crossed edge: in the plane, on the circle, on the arc.
  bool WezelNaOkregu(std::int32_t a, std::int32_t b, std::int32_t& n) {
    double t = 0;
    const TPunkt3 la = o_.Lokalne(WspolrzedneWezla(e_, a)), lb = o_.Lokalne(WspolrzedneWezla(e_, b));
    if (!PrzeciecieZOkregiem(la, lb, o_.D, t)) return false;
    const std::int32_t przed = Liczba();
    n = DodajWezel(e_, o_.Punkt(o_.D, Okrag::Kat(la.x + t * (lb.x - la.x), la.y + t * (lb.y - la.y))));
    if (n > przed) {
      wPlaszczyznie_.resize(Liczba() + 1, 1);
      rho_.resize(Liczba() + 1, o_.D);
      theta_.resize(Liczba() + 1, 0);
      Polarne(n);
      naLuku_.push_back({theta_[n], n});
    }
    return true;
  }

  // From the corner on the circle to the first edge across it that does not
  // touch that corner.
  void PodzielOdNaroznika(std::int32_t numer, const TElementPlaski& el, int k, std::int32_t wp) {
    for (int i = 1; i <= k; ++i) {
      const int nast = i == k ? 1 : i + 1;
      const std::int32_t a = el.Wezly[i - 1], b = el.Wezly[nast - 1];
      if (a == wp || b == wp || !PoStronach(a, b)) continue;
      std::int32_t n = 0;
      if (!WezelNaOkregu(a, b, n)) continue;
      PodzielElementNaDwa(e_, numer, wp, n, nast);
      return;
    }
  }

  void PodzielMiedzyKrawedziami(std::int32_t numer, const TElementPlaski& el, int k) {
    std::int32_t nowe[2] = {0, 0};
    int konce[2] = {0, 0}, znalezione = 0;
    for (int i = 1; i <= k && znalezione < 2; ++i) {
      const int nast = i == k ? 1 : i + 1;
      const std::int32_t a = el.Wezly[i - 1], b = el.Wezly[nast - 1];
      if (!PoStronach(a, b) || !WezelNaOkregu(a, b, nowe[znalezione])) continue;
      konce[znalezione++] = nast;
    }
    if (znalezione == 2 && nowe[0] != nowe[1]) PodzielElementNaDwa(e_, numer, nowe[0], nowe[1], konce[1]);
  }
};

// Equal spacing along the arc from its first node; a full circle spaces all
// of them, an arc keeps its two ends.
void RozlozRownoNaLuku(Edytor& e, const Okrag& o, std::vector<std::pair<double, std::int32_t>>& naLuku) {
  if (naLuku.size() < 3) return;
  std::sort(naLuku.begin(), naLuku.end());
  naLuku.erase(std::unique(naLuku.begin(), naLuku.end(),
                           [](const auto& a, const auto& b) { return a.second == b.second; }),
               naLuku.end());
  const std::size_t n = naLuku.size();
  const bool pelny = std::fabs(naLuku.back().first + naLuku[1].first - dwaPi) < 0.1;
  const double krok = pelny ? dwaPi / n : (naLuku.back().first - naLuku.front().first) / (n - 1);
  const std::size_t ostatni = pelny ? n : n - 1;
  for (std::size_t i = 1; i < ostatni; ++i) {
    const TPunkt3 q = o.Punkt(o.D, naLuku.front().first + i * krok);
    e.WspolrzedneWezlow[naLuku[i].second - 1] = {q.x, q.y, q.z};
  }
}

// The shown elements in the arc's plane outside or inside the circle, judged
// by their centres, are removed; the shown nodes become those of the shown
// elements and bars.
void UsunElementyPoStronieOkregu(Edytor& e, const Okrag& o, const TParametryLukuSiatki& p,
                                 const SiatkaPrzyLuku& siatka) {
  const double tol = e.Naglowek().Odchylka;
  for (std::size_t i = 0; i < e.ElementyPlaskie.size(); ++i) {
    TElementPlaski& el = e.ElementyPlaskie[i];
    if (el.Wezly[0] <= 0) continue;
    if (i < e.WidocznePlaskie.size() && !e.WidocznePlaskie[i]) continue;
    const int k = LiczbaNaroznikow(el);
    bool pokazany = true;
    TPunkt3 s{};
    for (int j = 0; j < k; ++j) {
      if (!siatka.Widoczny(el.Wezly[j])) pokazany = false;
      const TPunkt3 q = WspolrzedneWezla(e, el.Wezly[j]);
      s = {s.x + q.x / k, s.y + q.y / k, s.z + q.z / k};
    }
    if (!pokazany) continue;
    const TPunkt3 l = o.Lokalne(s);
    if (std::fabs(l.z) > tol) continue;
    const double r = std::hypot(l.x, l.y);
    if ((p.UsunNaZewnatrz && r > o.D) || (p.UsunWewnatrz && r < o.D)) el.Wezly[0] = -el.Wezly[0];
  }
  const std::int32_t liczba = siatka.Liczba();
  std::vector<std::uint8_t> pokazane(liczba, 0);
  for (std::size_t i = 0; i < e.ElementyPlaskie.size(); ++i) {
    const TElementPlaski& el = e.ElementyPlaskie[i];
    if (el.Wezly[0] <= 0 || (i < e.WidocznePlaskie.size() && !e.WidocznePlaskie[i])) continue;
    for (std::int32_t w : el.Wezly)
      if (w >= 1 && w <= liczba) pokazane[w - 1] = 1;
  }
  for (std::size_t b = 0; b < e.ElementyPretowe.size(); ++b) {
    const TPret& pr = e.ElementyPretowe[b];
    if (pr.Wezel1 <= 0 || (b < e.WidocznePrety.size() && !e.WidocznePrety[b])) continue;
    for (std::int32_t w : {pr.Wezel1, pr.Wezel2})
      if (w >= 1 && w <= liczba) pokazane[w - 1] = 1;
  }
  e.WidoczneWezly = pokazane;
}

}  // namespace

bool UstawNaLuku(Edytor& e, const std::vector<TPunkt3>& punkty) {
  if (punkty.size() < 3) return false;
  const TParametryLukuSiatki& p = e.Obszary.LukSiatki;
  Okrag o;
  if (!OkragZPunktow(e, p, punkty, o)) return false;
  SiatkaPrzyLuku siatka(e, o, p.TylkoLuk != 0);
  siatka.PrzyciagnijWezly(p.Odleglosc);
  siatka.PodzielPrzecinaneElementy();
  if (p.PodzialRowny) RozlozRownoNaLuku(e, o, siatka.NaLuku());
  if (p.UsunNaZewnatrz || p.UsunWewnatrz) UsunElementyPoStronieOkregu(e, o, p, siatka);
  ZapiszWezly(e);
  ZapiszPlaskie(e);
  ZapiszNaglowekZadania(e);
  ZapamietajKrok(e);
  e.RzutNieaktualny = true;
  return true;
}

}  // namespace qd6::edytor
