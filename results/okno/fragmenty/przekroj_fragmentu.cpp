// The section box of the results window (PanelPrz): the outline of the one
// section of a section fragment on an aqua square, its parts in navy, and
// the principal axes through the centroid named at both ends.
#include <algorithm>

#include "results/okno/fragmenty/fragmenty_okna.h"
#include "results/okno/okno_wynikow.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

void FragmentyOkna::PaintBoxPrzPaint() {
  RysujPrzekroj(Okno.PaintBoxPrz.Canvas(), Okno.PaintBoxPrz.Width(), Okno.PaintBoxPrz.Height());
}

void FragmentyOkna::RysujPrzekroj(ui::Canvas& c, int W, int H) {
  const Wyniki& w = w_;
  const std::vector<TPunktZarysu>& zarys = w.WarstwyPretow.ZarysPrzekroju;
  if (PunktyObrysu.size() != zarys.size() + 1) return;
  c.Pen.Mode = ui::pmCopy;
  c.Pen.Width = 1;
  c.Pen.Color = ui::clAqua;
  c.Brush.Style = ui::bsSolid;
  c.Brush.Color = ui::clAqua;
  c.Rectangle(0, 0, W, H);
  // Each part closed and filled, in increasing part number, later parts
  // over earlier ones (so an opening, a part of its own, shows through).
  c.Pen.Color = ui::clNavy;
  std::int32_t czesci = 0;
  for (const TPunktZarysu& p : zarys) czesci = std::max(czesci, p.Czesc);
  for (std::int32_t n = 1; n <= czesci; ++n) {
    std::vector<ui::TPoint> wielokat;
    for (std::size_t i = 0; i < zarys.size(); ++i)
      if (zarys[i].Czesc == n) wielokat.push_back(PunktyObrysu[i + 1]);
    if (wielokat.size() >= 2) c.Polygon(wielokat);
  }
  // The axes through the image of the centroid: y` up, z` across.
  c.Pen.Color = ui::clBlue;
  c.Font.Size = 8;
  c.Font.Color = ui::clBlue;
  const int ox = PunktyObrysu[0].X, oy = PunktyObrysu[0].Y, l = 5;
  c.MoveTo(ox, H - l);
  c.LineTo(ox, 5);
  c.TextOut(ox + 5, -3, "y`");
  c.TextOut(ox + 5, H - 13, "y`");
  c.MoveTo(l, oy);
  c.LineTo(W - 5, oy);
  c.TextOut(W - 8, oy - 14, "z`");
  c.TextOut(3, oy - 14, "z`");
}

}  // namespace qd6::wyniki
