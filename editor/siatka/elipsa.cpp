// The elliptic region of a new model: a quarter ellipse approximated by two
// tangent circular arcs (four-centre construction), an outer ring of
// quadrilaterals along the boundary, vertical strips from the minor axis and
// a tip region at the end of the major axis; then mirrored to a half or a
// full ellipse.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "editor/komunikaty.h"
#include "editor/plaskie.h"
#include "editor/siatka/siatka.h"

namespace qd6::edytor {

namespace {



// The large arc's radius R of the four-centre construction for the semi-axes
// A > B, searched from 2A in steps of 0.1 reversed and divided by ten at each
// sign change of F, reversed when |F| grows. False when it does not settle.
bool PromienDuzegoLuku(double A, double B, double& R, double& r) {
  auto maly = [&](double Rx) { return (A * A + B * B - 2 * Rx * B) / (2 * (A - Rx)); };
  auto F = [&](double Rx) {
    const double rx = maly(Rx);
    return B * B * Rx * Rx * (A - rx) * (A - rx) + A * A * rx * rx * (Rx - B) * (Rx - B) -
           A * A * B * B * (Rx - rx) * (Rx - rx);
  };
  R = 2 * A;
  double krok = 0.1, poprzednia = F(R);
  for (int i = 0; i < 1'000'000 && std::fabs(krok) >= 1e-4; ++i) {
    R += krok;
    const double f = F(R);
    if ((f < 0) != (poprzednia < 0)) krok = -krok / 10;
    else if (std::fabs(f) > std::fabs(poprzednia)) krok = -krok;
    poprzednia = f;
  }
  r = maly(R);
  return std::fabs(krok) < 1e-4 && std::isfinite(R) && r > 0 && r < B && R > B;
}


}  // namespace

bool SiatkaElipsy(Edytor& e) {
  StanObszarow& o = e.Obszary;
  TNaglowekZadania& h = e.Naglowek();
  const double ax = o.PolosX, ay = o.PolosY, kat = o.Kolo.Kat;
  if (!(ax > 0) || !(ay > 0) || !std::isfinite(ax) || !std::isfinite(ay)) return BladSiatki(e, "Półoś elipsy musi być dodatnia");
  if (kat != 90 && kat != 180 && kat != 360) return BladSiatki(e, "Kąt elipsy: 90°, 180° albo 360°");
  if (!(h.OczkoX > 0) || !(h.OczkoY > 0)) return BladSiatki(e, "Krok siatki musi być dodatni");
  const double hx = h.OczkoX, hy = h.OczkoY;
  if (ax == ay) {
    // Equal semi-axes make a circle: the square-core circle at the cell.
    TParametryKola& k = o.Kolo;
    k.TypB = 1, k.TypD = 0, k.Promien = ax;
    k.PodzialLuku = static_cast<std::int32_t>(std::trunc(2 * std::numbers::pi * ax * kat / 360 / std::min(hx, hy))) + 1;
    return SiatkaKola(e);
  }
  const double A = std::max(ax, ay), B = std::min(ax, ay);
  // The boundary is offset inwards by a vertical cell.
  if (B <= hy) return BladSiatki(e, "Za duży krok siatki", "dla tej elipsy");
  double R = 0, r = 0;
  if (!PromienDuzegoLuku(A, B, R, r)) return BladSiatki(e, "Nie można wyznaczyć łuków elipsy");
  if (r <= hy) return BladSiatki(e, "Za duży krok siatki", "dla tej elipsy");
  const double alfa = std::acos((R - B) / (R - r)), beta = std::numbers::pi / 2 - alfa;
  const int nL = static_cast<int>(std::trunc(R * alfa / hx)) + 1;
  const int nS = std::max(3, static_cast<int>(std::trunc(r * beta / hy)) + 1);
  const int s = static_cast<int>(std::trunc((r / 2) / hy)) + nS;
  const int nb = nL + nS + 1;  // boundary nodes of the quarter
  if (nb - 1 - s < 1 || s < 2) return BladSiatki(e, "Za duży krok siatki", "dla tej elipsy");
  if (static_cast<double>(nb) * nb * (kat / 90) > static_cast<double>(LimitElementowSiatki))
    return BladSiatki(e, "Za dużo elementów", "Zwiększ krok siatki");

  // Model replaced by the quarter's nodes: the centre, the boundary and the
  // boundary offset inwards by the vertical cell.
  WyczyscSiatke(e);
  const std::int32_t grupa = DodajGrupeSiatki(e, "Elipsa");
  TElementPlaski wzor{};
  wzor.Grupa = static_cast<std::uint8_t>(grupa), wzor.Material = 1, wzor.Grubosc = 1;
  const std::int32_t srodek = DopiszWezel(e, {0, 0, 0});
  auto brzeg = [&](double odsuniecie) {
    ListaNumerow l;
    for (int i = 1; i <= nL; ++i) {
      const double f = (i - 1) * alfa / nL, Rx = R - odsuniecie;
      l.push_back(DopiszWezel(e, {Rx * std::sin(f), Rx * std::cos(f) - (R - B), 0}));
    }
    for (int i = 0; i <= nS; ++i) {
      const double p = beta - i * beta / nS, rx = r - odsuniecie;
      l.push_back(DopiszWezel(e, {A - r + rx * std::cos(p), rx * std::sin(p), 0}));
    }
    return l;
  };
  const ListaNumerow zew = brzeg(0), wew = brzeg(hy);
  for (int i = 0; i + 1 < nb; ++i) DopiszElement(e, wzor, wew[i], wew[i + 1], zew[i + 1], zew[i]);

  // Vertical lines from the x axis up to the inner boundary, s parts each.
  ListaNumerow linia(s + 1, 0);
  linia.front() = srodek, linia.back() = wew[0];
  WezlyNaOdcinku(e, linia, s);
  const int ostatniaLinia = nb - 1 - s;
  for (int i = 1; i <= ostatniaLinia; ++i) {
    const TWezel gora = e.WspolrzedneWezlow[wew[i] - 1];
    ListaNumerow nowa(s + 1, 0);
    nowa.front() = DopiszWezel(e, {gora.x, 0, 0}), nowa.back() = wew[i];
    WezlyNaOdcinku(e, nowa, s);
    // Columns run from the axis up: the previous line on the left.
    SiatkaPasa(e, nowa, linia, wzor);
    linia = std::move(nowa);
  }
  // The tip: rows from the last line to the inner boundary's end, joined
  // strip by strip, with the cells of the last column.
  const float oczkoX = h.OczkoX, oczkoY = h.OczkoY;
  {
    const TWezel p = e.WspolrzedneWezlow[wew[ostatniaLinia] - 1], q = e.WspolrzedneWezlow[wew[ostatniaLinia - 1] - 1];
    const TWezel d0 = e.WspolrzedneWezlow[linia[0] - 1], d1 = e.WspolrzedneWezlow[linia[1] - 1];
    h.OczkoX = static_cast<float>(std::hypot(p.x - q.x, p.y - q.y));
    h.OczkoY = static_cast<float>(std::hypot(d1.x - d0.x, d1.y - d0.y));
  }
  ListaNumerow poprzedni;
  for (int j = 0; j < s; ++j) {
    const std::int32_t a = linia[j], b = wew[nb - 1 - j];
    TPunkt3 d;
    const std::int32_t n = LiczbaPodzialowOdcinka(e, a, b, d);
    int wezly = j == 0 ? n + 1 : n;
    if (!poprzedni.empty()) wezly = std::clamp(wezly, static_cast<int>(poprzedni.size()) - 3, static_cast<int>(poprzedni.size()) + 3);
    wezly = std::max(wezly, 2);
    ListaNumerow rzad(wezly, 0);
    rzad.front() = a, rzad.back() = b;
    if (wezly > 2) WezlyNaOdcinku(e, rzad, wezly - 1);
    if (!poprzedni.empty()) SiatkaPasa(e, poprzedni, rzad, wzor);
    poprzedni = std::move(rzad);
  }
  if (poprzedni.size() == 2) {
    TElementPlaski el = wzor;
    el.Wezly[0] = poprzedni[0], el.Wezly[1] = poprzedni[1], el.Wezly[2] = linia[s];
    WstawElementPlaski(e, static_cast<std::int32_t>(e.ElementyPlaskie.size()) + 1, el);
  } else {
    DopiszElement(e, wzor, poprzedni[0], poprzedni[1], poprzedni[2], linia[s]);
  }
  h.OczkoX = oczkoX, h.OczkoY = oczkoY;

  // The larger semi-axis along y: x and y exchanged, each element keeping
  // its first corner with the others reversed.
  if (ay > ax) {
    for (TWezel& w : e.WspolrzedneWezlow) std::swap(w.x, w.y);
    for (TElementPlaski& el : e.ElementyPlaskie) {
      const int k = el.Wezly[4] > 0 ? 5 : el.Wezly[3] > 0 ? 4 : 3;
      std::reverse(el.Wezly + 1, el.Wezly + k);
    }
  }
  if (kat != 90) OdbijSiatke(e, kat == 180, kat == 360);
  if (h.RzutPlaski == 1 || h.RzutPlaski == 2)
    for (TWezel& w : e.WspolrzedneWezlow) w = h.RzutPlaski == 1 ? TWezel{0, w.x, w.y} : TWezel{w.x, 0, w.y};
  return ZapiszSiatke(e);
}

}  // namespace qd6::edytor
