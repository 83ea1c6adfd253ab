#include "editor/okno/gabaryty.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/liczby.h"
#include "editor/edytor.h"
#include "editor/okno/szkic.h"
#include "editor/okno/widok.h"

namespace qd6::edytor {

namespace {

int Zaokr(double v) { return static_cast<int>(std::lround(v)); }

}  // namespace

// Strokes either side of the line, longer away from the tip; a longer,
// denser head on the printer.
void GrotPoziomy(const Edytor& e, ui::Canvas& c, int x, bool naLewo, int y) {
  const int k = naLewo ? 1 : -1;
  const bool drukarka = e.Rysunek.CelRysunku == 2;
  const int n = drukarka ? 6 : 2, krok = drukarka ? 6 : 4, dlugosc = drukarka ? 38 : 12;
  for (int i = 1; i <= n; ++i)
    for (int s : {-1, 1}) {
      c.MoveTo(x + k * krok * i, y + s * i);
      c.LineTo(x + k * dlugosc, y + s * i);
    }
}

// The same along a vertical line, pointing up (wGore) or down.
void GrotPionowy(const Edytor& e, ui::Canvas& c, int x, bool wGore, int y) {
  const int k = wGore ? 1 : -1;
  const bool drukarka = e.Rysunek.CelRysunku == 2;
  const int n = drukarka ? 6 : 2, krok = drukarka ? 6 : 4, dlugosc = drukarka ? 38 : 12;
  for (int i = 1; i <= n; ++i)
    for (int s : {-1, 1}) {
      c.MoveTo(x + s * i, y + k * krok * i);
      c.LineTo(x + s * i, y + k * dlugosc);
    }
}

void RysujGabaryty(Edytor& e, ui::Canvas& c) {
  const StanRysunku& s = e.Rysunek;
  const StanWidoku& w = e.Widok;
  const TNaglowekZadania& h = e.Naglowek();
  const std::size_t n = std::min<std::size_t>(std::max(h.LiczbaWezlow, 0), w.PunktyWezlow.size());
  if (w.Powiekszenie != 1 || h.RzutPlaski == 0 || h.StopienWypelnienia > 0.9f || n == 0 ||
      e.WspolrzedneWezlow.size() < n)
    return;
  if (e.WidoczneWezly.size() < n) e.WidoczneWezly.resize(n, 1);
  double mn[3] = {1e30, 1e30, 1e30}, mx[3] = {-1e30, -1e30, -1e30};
  int lewy = 1 << 30, prawy = -(1 << 30), gora = 1 << 30, dol = -(1 << 30);
  bool widoczny = false;
  for (std::size_t i = 0; i < n; ++i) {
    if (!e.WidoczneWezly[i]) continue;
    widoczny = true;
    const TWezel& p = e.WspolrzedneWezlow[i];
    const double v[3] = {p.x, p.y, p.z};
    for (int k = 0; k < 3; ++k) mn[k] = std::min(mn[k], v[k]), mx[k] = std::max(mx[k], v[k]);
    const ui::TPoint q = w.PunktyWezlow[i];
    lewy = std::min(lewy, q.X), prawy = std::max(prawy, q.X);
    gora = std::min(gora, q.Y), dol = std::max(dol, q.Y);
  }
  if (!widoczny) return;
  // The extents across and up the view: y and z looking along X, x and z
  // looking along Y, x and y looking along Z.
  const int poziomaOs = h.RzutPlaski == 1 ? 1 : 0, pionowaOs = h.RzutPlaski == 3 ? 1 : 2;
  const std::string poziomy = " " + FormatujLiczbe(e.Liczby, h.MiejscaSzkicu, mx[poziomaOs] - mn[poziomaOs]) + " ";
  const std::string pionowy = " " + FormatujLiczbe(e.Liczby, h.MiejscaSzkicu, mx[pionowaOs] - mn[pionowaOs]) + " ";
  UstawPioroSzkicu(e, c, 1, s.KolorGranatowy, ui::psSolid, 8, s.KolorGranatowy, 0, s.KolorTla, ui::bsClear);
  const double u = s.CelRysunku == 2 ? s.PunktyNaMilimetr / 5 : 1;
  const int A = Zaokr(30 * u);
  if (prawy - lewy > A + c.TextWidth(poziomy)) {
    const int y = gora - Zaokr(17 * u);
    for (int x : {lewy, prawy}) {
      c.MoveTo(x, gora - Zaokr(5 * u));
      c.LineTo(x, gora - Zaokr(22 * u));
    }
    c.MoveTo(lewy, y);
    c.LineTo(prawy, y);
    GrotPoziomy(e, c, lewy, true, y);
    GrotPoziomy(e, c, prawy, false, y);
    c.TextOut((lewy + prawy) / 2 - c.TextWidth(poziomy) / 2 - 2, y - c.TextHeight(poziomy), poziomy);
  }
  if (dol - gora > A + c.TextWidth(pionowy)) {
    const int x = prawy + A;
    for (int y : {gora, dol}) {
      c.MoveTo(prawy + Zaokr(15 * u), y);
      c.LineTo(prawy + Zaokr(35 * u), y);
    }
    c.MoveTo(x, gora);
    c.LineTo(x, dol);
    GrotPionowy(e, c, x, true, gora);
    GrotPionowy(e, c, x, false, dol);
    // The text reads upwards along the line, centred on it, left of it.
    const int orientacja = c.Font.Orientation;
    c.Font.Orientation = 900;
    c.TextOut(x - c.TextHeight(pionowy), (gora + dol) / 2 + c.TextWidth(pionowy) / 2, pionowy);
    c.Font.Orientation = orientacja;
  }
}

}  // namespace qd6::edytor
