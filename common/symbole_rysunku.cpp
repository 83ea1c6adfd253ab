#include "common/symbole_rysunku.h"

#include "common/obroty.h"

namespace qd6 {

void RysujSymbolMomentu(ui::Canvas& c, int x, int y, int r, bool przeciwnieDoZegara) {
  const int szer = c.Pen.Width;
  const int v = Zaokraglij(0.707 * r);
  c.Pen.Width = 2;
  if (przeciwnieDoZegara) {
    c.Arc(x - r, y - r, x + r, y + r, x + v, y + v, x - v, y - v);
    c.MoveTo(x + v, y + v);
    c.LineTo(x, y);
    c.Pen.Width = 1;
    const int ax = x - v, ay = y - v;
    c.Polyline({{ax, ay}, {ax - 3, ay - 3}, {ax - 8, ay + 8}, {ax + 3, ay + 3}, {ax, ay}});
  } else {
    c.Arc(x - r, y - r, x + r, y + r, x + v, y - v, x - v, y + v);
    c.MoveTo(x - v, y + v);
    c.LineTo(x, y);
    c.Pen.Width = 1;
    const int ax = x + v, ay = y - v;
    c.Polyline({{ax, ay}, {ax + 3, ay - 3}, {ax + 8, ay + 8}, {ax - 3, ay + 3}, {ax, ay}});
  }
  c.Pen.Width = szer;
}

void RysujKrzyzyk(ui::Canvas& c, int x, int y, int h) {
  c.MoveTo(x - h, y - h);
  c.LineTo(x + h, y + h);
  c.MoveTo(x + h, y - h);
  c.LineTo(x - h, y + h);
}

}  // namespace qd6
