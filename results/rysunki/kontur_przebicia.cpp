#include "results/rysunki/kontur_przebicia.h"

#include <algorithm>
#include <cmath>

#include "common/obroty.h"
#include "results/design/przebicie.h"
#include "results/rysunki/rysunek.h"

namespace qd6::wyniki {

void RysujKonturPrzebicia(const Wyniki& w, ui::Canvas& c, const zelbet::Przebicie& p, ui::TPoint srodek, double skala) {
  auto punkt = [&](double x, double y) {
    return ui::TPoint{srodek.X + Zaokraglij(x * skala), srodek.Y - Zaokraglij(y * skala)};
  };
  c.Pen.Mode = ui::pmCopy;
  c.Pen.Style = ui::psSolid;
  // The column's section, closed by its first point again.
  if (!p.ObrysSlupa.empty()) {
    std::vector<ui::TPoint> obrys;
    for (const auto& q : p.ObrysSlupa) obrys.push_back(punkt(q[0], q[1]));
    obrys.push_back(obrys.front());
    c.Pen.Width = 1;
    c.Pen.Color = Kolor(w, KolorZielony);
    c.Brush.Style = ui::bsFDiagonal;
    c.Brush.Color = Kolor(w, KolorZielony);
    c.Polygon(obrys);
  }
  // The perimeter: each segment whose two points both take part.
  c.Pen.Width = 2;
  c.Pen.Color = Kolor(w, KolorCzerwony);
  c.Brush.Style = ui::bsClear;
  const std::vector<zelbet::PunktKonturu>& k = p.KonturKontrolny;
  for (std::size_t i = 0; i + 1 < k.size(); ++i) {
    if (!k[i].Aktywny || !k[i + 1].Aktywny) continue;
    const ui::TPoint a = punkt(k[i].x, k[i].y), b = punkt(k[i + 1].x, k[i + 1].y);
    c.MoveTo(a.X, a.Y);
    c.LineTo(b.X, b.Y);
  }
}

double SkalaKonturuPrzebicia(const zelbet::Przebicie& p, int bok) {
  double mx = 0, my = 0;
  for (const zelbet::PunktKonturu& q : p.KonturKontrolny) {
    mx = std::max(mx, std::abs(q.x));
    my = std::max(my, std::abs(q.y));
  }
  const double rozpietosc = 2 * std::max(mx, my);
  return rozpietosc > 0 ? 0.8 * bok / rozpietosc : 0;
}

}  // namespace qd6::wyniki
