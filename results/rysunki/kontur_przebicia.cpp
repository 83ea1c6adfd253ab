#include "results/rysunki/kontur_przebicia.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/obroty.h"
#include "results/design/przebicie.h"
#include "results/rysunki/rysunek.h"

namespace qd6::wyniki {

void RysujKonturPrzebicia(const Wyniki& w, ui::Canvas& c, const zelbet::Przebicie& p, ui::TPoint srodek, double skala,
                          double pikseleNaMm) {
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
  // The section's axes and the centroid of the control section, with the
  // column's pen; the lengths in millimetres of the page.
  c.Pen.Width = 1;
  c.Pen.Color = Kolor(w, KolorZielony);
  c.Brush.Style = ui::bsClear;
  c.Font.Color = Kolor(w, KolorNiebieski);
  auto mm = [&](double n) { return Zaokraglij(n * pikseleNaMm); };
  auto linia = [&c](ui::TPoint a, ui::TPoint b) {
    c.MoveTo(a.X, a.Y);
    c.LineTo(b.X, b.Y);
  };
  const int cx = srodek.X, cy = srodek.Y;
  linia({cx - mm(2), cy}, {cx + mm(11), cy});
  c.Polyline({{cx + mm(11), cy}, {cx + mm(8), cy + mm(1)}, {cx + mm(8), cy - mm(1)}, {cx + mm(11), cy}});
  c.TextOut(cx + mm(12), cy - c.TextHeight("X") / 2, "X");
  linia({cx, cy + mm(2)}, {cx, cy - mm(11)});
  c.Polyline({{cx, cy - mm(11)}, {cx - mm(1), cy - mm(8)}, {cx + mm(1), cy - mm(8)}, {cx, cy - mm(11)}});
  c.TextOut(cx - c.TextWidth("Y") / 2, cy - mm(11) - c.TextHeight("Y"), "Y");
  const double kat = p.Dane.Alfa * std::numbers::pi / 180, sn = std::sin(kat), cs = std::cos(kat);
  const double sx = p.Dane.xS, sy = p.Dane.yS;
  const ui::TPoint sc{cx - Zaokraglij((-cs * sx + sn * sy) * skala), cy - Zaokraglij((sn * sx + cs * sy) * skala)};
  linia({sc.X - mm(2), sc.Y}, {sc.X + mm(2), sc.Y});
  linia({sc.X, sc.Y - mm(2)}, {sc.X, sc.Y + mm(2)});
  c.TextOut(sc.X + mm(0.5), sc.Y - c.TextHeight("Sc"), "Sc");
  // The perimeter: each segment whose two points both take part.
  c.Pen.Width = 2;
  c.Pen.Color = Kolor(w, KolorCzerwony);
  const std::vector<zelbet::PunktKonturu>& k = p.KonturKontrolny;
  // Once the stirrups are computed, a thick line over the part of each
  // segment where |τ| exceeds k·fctd: from the point beyond it, else from
  // the segment's middle; the last segment's end stress is the first
  // point's.
  const bool strzemiona = p.Dane.StanWyniku == zelbet::StanWynikuPrzebicia::Strzemiona;
  const double granica = p.Dane.K2 * p.Dane.fctd;
  for (std::size_t i = 0; i + 1 < k.size(); ++i) {
    if (!k[i].Aktywny || !k[i + 1].Aktywny) continue;
    const ui::TPoint a = punkt(k[i].x, k[i].y), b = punkt(k[i + 1].x, k[i + 1].y);
    c.Pen.Width = 2;
    c.Pen.Color = Kolor(w, KolorCzerwony);
    linia(a, b);
    if (!strzemiona) continue;
    const bool ponadA = std::abs(k[i].Tau) > granica;
    const bool ponadB = std::abs(k[i + 2 == k.size() ? 0 : i + 1].Tau) > granica;
    if (!ponadA && !ponadB) continue;
    const ui::TPoint srodekOdcinka{Zaokraglij((a.X + b.X) / 2.0), Zaokraglij((a.Y + b.Y) / 2.0)};
    c.Pen.Width = 6;
    c.Pen.Color = Kolor(w, KolorNiebieski);
    linia(ponadA ? a : srodekOdcinka, ponadB ? b : srodekOdcinka);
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
