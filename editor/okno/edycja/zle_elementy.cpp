// The check of faulty elements before a calculation, drawn on the sketch.
#include "editor/okno/edycja/zle_elementy.h"

#include <cmath>
#include <string>
#include <vector>

#include "editor/edytor.h"
#include "editor/geometria.h"
#include "editor/okno/szkic.h"
#include "editor/okno/widok.h"

namespace qd6::edytor {

namespace {

// A one-line label in an aqua box beside the point.
void EtykietaObok(ui::Canvas& c, const ui::TPoint& p, const std::string& tekst) {
  const int w = c.TextWidth(tekst) + 6, h = c.TextHeight(tekst) + 4;
  c.Brush.Style = ui::bsSolid;
  c.Brush.Color = ui::clAqua;
  c.Pen.Width = 1;
  c.Rectangle(p.X + 8, p.Y - h / 2, p.X + 8 + w, p.Y - h / 2 + h);
  c.Brush.Style = ui::bsClear;
  c.TextOut(p.X + 11, p.Y - h / 2 + 2, tekst);
}

void DodajOdczytZleElementy(Edytor& e, RodzajOdczytu rodzaj, std::int32_t numer) {
  TOdczytRysunku o{};
  o.Rodzaj = rodzaj;
  o.Numer = numer;
  e.Opisy.OdczytyRysunku.push_back(o);
}

}  // namespace

bool SprawdzZleElementy(Edytor& e, ui::Canvas& c, int szerokosc, int wysokosc) {
  const StanRysunku& s = e.Rysunek;
  const double prog = e.Naglowek().LiczbaMinimalna > 0 ? e.Naglowek().LiczbaMinimalna : 1e-6;
  bool zle = false;
  auto pioro = [&] {
    c.Pen.Mode = ui::pmCopy;
    c.Pen.Width = 3;
    c.Pen.Style = ui::psSolid;
    c.Pen.Color = s.KolorCzerwony;
    c.Font.Color = s.KolorCzerwony;
    c.Font.Size = 12;
    c.Font.Style = ui::fsBold;
  };
  // 1. Plane elements.
  for (std::size_t k = 0; k < e.ElementyPlaskie.size(); ++k) {
    const TElementPlaski& el = e.ElementyPlaskie[k];
    if (el.Wezly[0] <= 0) continue;
    bool zdegenerowany = false;
    const double pole = GeometriaElementuPlaskiego(e, el.Wezly, zdegenerowany);
    if (std::fabs(pole) >= prog * prog && !zdegenerowany) continue;
    zle = true;
    const auto n = static_cast<std::int32_t>(k + 1);
    pioro();
    DodajOdczytZleElementy(e, kPlaskiZnaleziony, n);
    c.Brush.Style = ui::bsClear;
    c.Polyline(ZarysPlaskiego(e, n));
    if (k < e.Widok.PunktySrodkowPlaskich.size()) EtykietaObok(c, e.Widok.PunktySrodkowPlaskich[k], "Zły element");
  }
  // 2. Bars of zero length.
  for (std::size_t b = 0; b < e.ElementyPretowe.size(); ++b) {
    const TPret& p = e.ElementyPretowe[b];
    const std::int32_t w1 = p.Wezel1, w2 = std::abs(p.Wezel2);
    if (w1 <= 0 || w2 < 1 || w1 > e.LiczbaWezlow() || w2 > e.LiczbaWezlow()) continue;
    const TWezel &a = e.WspolrzedneWezlow[w1 - 1], &z = e.WspolrzedneWezlow[w2 - 1];
    const double l2 = (z.x - a.x) * (z.x - a.x) + (z.y - a.y) * (z.y - a.y) + (z.z - a.z) * (z.z - a.z);
    if (l2 >= 1e-9) continue;
    zle = true;
    pioro();
    DodajOdczytZleElementy(e, kOpisPreta, static_cast<std::int32_t>(b + 1));
    if (b >= e.Widok.PunktySrodkowPretow.size()) continue;
    const ui::TPoint m = e.Widok.PunktySrodkowPretow[b];
    c.Brush.Style = ui::bsClear;
    c.Rectangle(m.X - 2, m.Y - 2, m.X + 3, m.Y + 3);
    EtykietaObok(c, m, "Zły element");
  }
  // 3. The verdict in the middle of the sketch.
  if (zle) {
    pioro();
    c.Brush.Style = ui::bsClear;
    const std::string t = "Złe elementy";
    c.TextOut(s.PoczatekRamkiX + szerokosc / 2 - c.TextWidth(t) / 2,
              s.PoczatekRamkiY + wysokosc / 2 - c.TextHeight(t) / 2, t);
  }
  return !zle;
}

}  // namespace qd6::edytor
