#include "editor/okno/etykiety_szkicu.h"

#include <algorithm>
#include <cmath>

#include "editor/okno/szkic.h"

namespace qd6::edytor {

void RysujEtykieteObok(ui::Canvas& c, int szerokosc, int wysokosc, ui::TPoint p, bool lewo, bool gora,
                       ui::Color kolor, const std::vector<std::string>& linie) {
  const StanRysunku& s = Rysunek();
  if (linie.empty()) return;
  const int x0 = s.PoczatekRamkiX, y0 = s.PoczatekRamkiY;
  if (p.X < x0 || p.X > x0 + szerokosc || p.Y < y0 || p.Y > y0 + wysokosc) return;
  UstawPioroSzkicu(c, 1, ui::clBlack, ui::psSolid, 8, ui::clBlack, 0, s.CelRysunku == 0 ? kolor : ui::clWhite,
                   ui::bsSolid);
  c.Font.Size = RozmiarCzcionki(s.IndeksCzcionkiOdczytow);
  int w = 0;
  for (const std::string& l : linie) w = std::max(w, c.TextWidth(l));
  const int wysLinii = c.TextHeight(linie.front());
  const int bw = w + 10, bh = static_cast<int>(linie.size()) * wysLinii + 2;
  // The box stands off the point by 5 pixels, 2 mm on paper.
  const int odstep = s.CelRysunku == 2 ? static_cast<int>(std::lround(2 * s.PunktyNaMilimetr)) : 5;
  const int x = lewo ? p.X - odstep - bw : p.X + odstep;
  const int y = gora ? p.Y - odstep - bh : p.Y + odstep;
  c.Pen.Mode = ui::pmCopy;
  c.Rectangle(x, y, x + bw, y + bh);
  for (std::size_t i = 0; i < linie.size(); ++i)
    c.TextOut(x + bw / 2 - c.TextWidth(linie[i]) / 2, y + 1 + static_cast<int>(i) * wysLinii, linie[i]);
  c.Brush.Color = s.KolorTla;
}

}  // namespace qd6::edytor
