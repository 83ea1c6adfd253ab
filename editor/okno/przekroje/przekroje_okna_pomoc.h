#pragma once
// Small helpers of the window side of thicknesses and sections: the
// caption of the thickness dialogs, the number of a numbered menu item and
// the geometry of picks on the sketch.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/liczby.h"
#include "editor/edytor.h"
#include "editor/okno/widok.h"
#include "editor/okno/odczyty.h"
#include "ui/geometria.h"
#include "ui/menu.h"

namespace qd6::edytor::okno_przekrojow {


inline std::string W(const Edytor& e, double v) { return FormatujWartosc(e.Liczby, 0, 4, 4, v); }

// The caption of the thickness dialogs by model type.
inline std::string NaglowekGrubosci(const Edytor& e) {
  switch (e.TypModelu()) {
    case TypModeluZadania::Tarcza: return " Tarcza";
    case TypModeluZadania::Plyta: return " Płyta";
    default: return " Powłoka";
  }
}

// The number of a submenu item: the digits of its caption before the
// first point (an accelerator "&" ignored).
inline std::int32_t NumerPozycji(const ui::MenuItem& m) {
  std::string c = m.Caption();
  c.erase(std::remove(c.begin(), c.end(), '&'), c.end());
  return static_cast<std::int32_t>(std::atoi(c.substr(0, c.find('.')).c_str()));
}

inline bool WProstokacie(ui::TPoint p, int l, int t, int r, int d) { return p.X >= l && p.X <= r && p.Y >= t && p.Y <= d; }

// Whether the point lies inside the polygon (even-odd rule).
inline bool WWielokacie(ui::TPoint p, const std::vector<ui::TPoint>& w) {
  bool wewnatrz = false;
  for (std::size_t i = 0, j = w.size() - 1; i < w.size(); j = i++) {
    if ((w[i].Y > p.Y) != (w[j].Y > p.Y) &&
        p.X < (w[j].X - w[i].X) * static_cast<double>(p.Y - w[i].Y) / (w[j].Y - w[i].Y) + w[i].X)
      wewnatrz = !wewnatrz;
  }
  return wewnatrz;
}

inline double OdlegloscOdOdcinka(ui::TPoint p, ui::TPoint a, ui::TPoint b) {
  const double dx = b.X - a.X, dy = b.Y - a.Y, l2 = dx * dx + dy * dy;
  double t = l2 > 0 ? ((p.X - a.X) * dx + (p.Y - a.Y) * dy) / l2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.X - a.X - t * dx, p.Y - a.Y - t * dy);
}


// Node `w` projected on the sketch; false for a number outside the model.
inline bool WezelNaSzkicu(const Edytor& e, std::int32_t w, ui::TPoint& q) {
  if (w < 1 || w > e.LiczbaWezlow()) return false;
  const TWezel& n = e.WspolrzedneWezlow[w - 1];
  q = RzutujPunkt(e, {n.x, n.y, n.z});
  return true;
}

// The outline on the sketch of plane element `i` (0-based); empty when the
// element is deleted, hidden or has fewer than three nodes drawn.
inline std::vector<ui::TPoint> ZarysPlaskiegoNaSzkicu(const Edytor& e, std::size_t i) {
  std::vector<ui::TPoint> w;
  const TElementPlaski& el = e.ElementyPlaskie[i];
  if (el.Wezly[0] <= 0 || (i < e.WidocznePlaskie.size() && !e.WidocznePlaskie[i])) return w;
  for (int k = 0; k < 5; ++k) {
    ui::TPoint q;
    if (el.Wezly[k] > 0 && WezelNaSzkicu(e, el.Wezly[k], q)) w.push_back(q);
  }
  if (w.size() < 3) w.clear();
  return w;
}

}  // namespace qd6::edytor::okno_przekrojow
