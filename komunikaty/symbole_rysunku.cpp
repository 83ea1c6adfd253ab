#include "komunikaty/symbole_rysunku.h"

#include <cstdlib>

#include "common/obroty.h"
#include "ui/kolory.h"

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

void UstawPioroPodkladuCad(ui::Canvas& c, const std::string& kolorCad, const std::string& liniaCad, bool gruba,
                           ui::Color tlo) {
  static constexpr ui::Color kKolory[16] = {ui::clBlack,  ui::clMaroon, ui::clGreen,  ui::clOlive, ui::clNavy,  ui::clPurple,
                                            ui::clTeal,   ui::clGray,   ui::clSilver, ui::clRed,   ui::clLime,  ui::clYellow,
                                            ui::clBlue,   ui::clFuchsia, ui::clAqua,  ui::clWhite};
  if (kolorCad.empty()) {
    c.Pen.Color = ui::clRed;
  } else {
    const int k = std::atoi(kolorCad.c_str());
    if (k >= 1 && k <= 16) c.Pen.Color = kKolory[k - 1];
  }
  c.Pen.Width = gruba ? 2 : 1;
  c.Pen.Mode = ui::pmCopy;
  c.Brush.Color = tlo;
  const std::string linia = liniaCad.empty() ? "2" : liniaCad;
  if (linia == "1") c.Pen.Style = ui::psSolid;
  else if (linia == "2") c.Pen.Style = ui::psDash;
  else if (linia == "3") c.Pen.Style = ui::psDot;
  else if (linia == "4") c.Pen.Style = ui::psDashDot;
}

}  // namespace qd6
