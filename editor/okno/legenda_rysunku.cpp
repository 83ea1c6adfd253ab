#include "editor/okno/legenda_rysunku.h"

#include <algorithm>
#include <cmath>

#include "common/liczby.h"
#include "editor/edytor.h"
#include "editor/okno/szkic.h"

namespace qd6::edytor {

namespace {
int Calk(double v) { return static_cast<int>(std::lround(v)); }
}  // namespace

void RysujLegendeMapy(Edytor& e, ui::Canvas& c, const std::vector<KlasaLegendy>& klasy, bool ciagla,
                      const std::string& jednostka, int wysokoscRamki) {
  if (klasy.empty()) return;
  const StanRysunku& r = e.Rysunek;
  const double k = r.PunktyNaMilimetr > 0 ? r.PunktyNaMilimetr : 4.0;
  const int n = static_cast<int>(klasy.size());
  // The texts, the highest value first, in the task's number format.
  std::vector<std::string> teksty;
  for (int i = n - 1; i >= 0; --i)
    teksty.push_back(FormatujLiczbe(e.Liczby, e.Naglowek().MiejscaSzkicu, klasy[static_cast<std::size_t>(i)].Wartosc));
  c.Pen.Mode = ui::pmCopy;
  c.Pen.Style = ui::psSolid;
  c.Pen.Width = 1;
  c.Pen.Color = ui::clBlack;
  c.Brush.Style = ui::bsSolid;
  c.Brush.Color = r.KolorTla;
  c.Font.Color = ui::clBlack;
  c.Font.Style = 0;
  const int h = c.TextHeight("1");
  int szer = c.TextWidth(jednostka);
  for (const std::string& t : teksty) szer = std::max(szer, c.TextWidth(t));
  const int wys = (n + 2) * h;
  const int lewa = r.PoczatekRamkiX;
  const int y0 = r.PoczatekRamkiY + wysokoscRamki - wys - (3 * h) / 2;
  c.Rectangle(lewa, y0, lewa + szer + Calk(5 * k), y0 + wys);
  c.Brush.Style = ui::bsClear;
  c.TextOut(lewa + Calk(k), y0 + Calk(h / 10.0), jednostka);
  for (int i = 1; i <= n; ++i) c.TextOut(lewa + Calk(4 * k), y0 + i * h, teksty[static_cast<std::size_t>(i - 1)]);
  // The swatches: a discrete class beside its value, a range between its
  // two bounds (so one swatch fewer).
  c.Brush.Style = ui::bsSolid;
  const int x1 = lewa + Calk(0.5 * k), x2 = lewa + Calk(3.5 * k);
  const int ile = ciagla ? n - 1 : n;
  for (int j = 1; j <= ile; ++j) {
    c.Brush.Color = klasy[static_cast<std::size_t>(n - j)].Kolor;
    const int g = ciagla ? y0 + j * h + h / 2 : y0 + h / 5 + j * h;
    c.Rectangle(x1, g, x2, g + h);
  }
  c.Brush.Style = ui::bsClear;
}

}  // namespace qd6::edytor
