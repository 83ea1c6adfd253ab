// Label boxes, turned text, running extremes and polylines of the sketch.
#include "editor/okno/etykiety_szkicu.h"

#include <algorithm>
#include <cmath>

#include "common/obroty.h"
#include "editor/edytor.h"
#include "editor/okno/szkic.h"
#include "editor/okno/widok.h"

namespace qd6::edytor {

namespace {

// Pen, brush and font of a label: black on the box's colour (white on
// pictures and prints), the description font of the settings.
void PioroEtykiety(const Edytor& e, ui::Canvas& c, ui::Color kolor) {
  const StanRysunku& s = e.Rysunek;
  c.Pen.Mode = ui::pmCopy;
  c.Pen.Width = 1;
  c.Pen.Style = ui::psSolid;
  c.Pen.Color = ui::clBlack;
  c.Font.Color = ui::clBlack;
  c.Font.Style = 0;
  c.Font.Size = RozmiarCzcionki(s.IndeksCzcionkiOpisow);
  c.Brush.Style = ui::bsSolid;
  c.Brush.Color = s.CelRysunku == 0 ? kolor : ui::clWhite;
}

// The gap between a point and its box: 5 pixels, 2 mm on the printer.
int Odstep(const Edytor& e) {
  const StanRysunku& s = e.Rysunek;
  return s.CelRysunku == 2 ? Zaokraglij(2 * s.PunktyNaMilimetr) : 5;
}

struct Pudelko {
  int szer = 0, wys = 0, h = 0;
};

Pudelko Rozmiar(ui::Canvas& c, const std::vector<std::string>& linie) {
  Pudelko b;
  for (const std::string& l : linie) b.szer = std::max(b.szer, c.TextWidth(l));
  b.h = c.TextHeight(linie.front());
  b.szer += 10;
  b.wys = static_cast<int>(linie.size()) * b.h + 2;
  return b;
}

void Linie(ui::Canvas& c, int lewa, int gora, const Pudelko& b, const std::vector<std::string>& linie) {
  c.Brush.Style = ui::bsClear;
  for (std::size_t i = 0; i < linie.size(); ++i)
    c.TextOut(lewa + b.szer / 2 - c.TextWidth(linie[i]) / 2, gora + 1 + static_cast<int>(i) * b.h, linie[i]);
}

}  // namespace

ui::TSize RamkaRysunku(const Edytor& e) {
  const StanRysunku& s = e.Rysunek;
  int szer = s.SzerokoscRamki > 0 ? s.SzerokoscRamki : e.Widok.SzerokoscSzkicu;
  int wys = s.WysokoscRamki > 0 ? s.WysokoscRamki : e.Widok.WysokoscSzkicu;
  if (szer <= 0) szer = 1 << 20;
  if (wys <= 0) wys = 1 << 20;
  return {szer, wys};
}

bool RysujEtykieteOpisu(const Edytor& e, ui::Canvas& c, int szerokosc, int wysokosc, ui::Color kolor, TOdczytRysunku& o,
                        const ui::TPoint& p, const std::vector<std::string>& linie) {
  const StanRysunku& s = e.Rysunek;
  const int x0 = s.PoczatekRamkiX, y0 = s.PoczatekRamkiY;
  if (linie.empty() || !(x0 < p.X && p.X < x0 + szerokosc && y0 < p.Y && p.Y < y0 + wysokosc)) return false;
  PioroEtykiety(e, c, kolor);
  const Pudelko b = Rozmiar(c, linie);
  o.SzerokoscRamki = b.szer;
  o.WysokoscRamki = b.wys;
  // A box placed once keeps its place; an aqua one is set beside the
  // point every time.
  int lewa = p.X + Odstep(e), gora = p.Y + Odstep(e);
  if (o.PrzesuniecieX != 0 && kolor != ui::clAqua) {
    lewa = p.X + o.PrzesuniecieX;
    gora = p.Y + o.PrzesuniecieY;
  }
  if (lewa < x0) lewa = x0 + 1;
  if (lewa + b.szer > x0 + szerokosc - 3) lewa = x0 + szerokosc - b.szer - 5;
  if (gora < y0) gora = y0 + 1;
  if (gora + b.wys > y0 + wysokosc) gora = y0 + wysokosc - b.wys - 2;
  o.PrzesuniecieX = lewa - p.X;
  o.PrzesuniecieY = gora - p.Y;
  c.Rectangle(lewa, gora, lewa + b.szer, gora + b.wys);
  // The leader to the nearest corner: a later corner only when strictly
  // nearer.
  const ui::TPoint rogi[4] = {{lewa, gora}, {lewa + b.szer, gora}, {lewa + b.szer, gora + b.wys}, {lewa, gora + b.wys}};
  ui::TPoint rog = rogi[0];
  long najblizej = -1;
  for (const ui::TPoint& r : rogi) {
    const long d = static_cast<long>(r.X - p.X) * (r.X - p.X) + static_cast<long>(r.Y - p.Y) * (r.Y - p.Y);
    if (najblizej < 0 || d < najblizej) {
      najblizej = d;
      rog = r;
    }
  }
  if (s.KolorTla != ui::clWhite) c.Pen.Color = ui::clWhite;
  c.MoveTo(p.X, p.Y);
  c.LineTo(rog.X, rog.Y);
  c.Pen.Color = ui::clBlack;
  Linie(c, lewa, gora, b, linie);
  return true;
}

void RysujEtykieteObok(const Edytor& e, ui::Canvas& c, int szerokosc, int wysokosc, const ui::TPoint& p, bool lewo, bool gora,
                       ui::Color kolor, const std::vector<std::string>& linie) {
  const StanRysunku& s = e.Rysunek;
  const int x0 = s.PoczatekRamkiX, y0 = s.PoczatekRamkiY;
  if (linie.empty() || !(x0 <= p.X && p.X <= x0 + szerokosc && y0 <= p.Y && p.Y <= y0 + wysokosc)) return;
  PioroEtykiety(e, c, kolor);
  const Pudelko b = Rozmiar(c, linie);
  const int d = Odstep(e);
  const int l = lewo ? p.X - d - b.szer : p.X + d, g = gora ? p.Y - d - b.wys : p.Y + d;
  c.Rectangle(l, g, l + b.szer, g + b.wys);
  Linie(c, l, g, b, linie);
  c.Brush.Color = s.KolorTla;
}

void PiszTekstPionowo(ui::Canvas& c, int x, int y, const std::string& tekst) {
  c.Font.Name = "MS Saint Serif";
  c.Font.Orientation = 900;
  c.Brush.Style = ui::bsClear;
  c.TextOut(x, y, tekst);
  c.Font.Orientation = 0;
}

void ZapamietajMaksimum(int x, int y, double& najwieksza, double wartosc, ui::TPoint& punkt) {
  if (wartosc > najwieksza) {
    najwieksza = wartosc;
    punkt = {x, y};
  }
}

void ZapamietajMinimum(int x, int y, double& najmniejsza, double wartosc, ui::TPoint& punkt) {
  if (wartosc < najmniejsza) {
    najmniejsza = wartosc;
    punkt = {x, y};
  }
}

void RysujLamanaPunktow(ui::Canvas& c, const std::vector<ui::TPoint>& punkty, int n) {
  if (n <= 0 || punkty.empty()) return;
  c.MoveTo(punkty[0].X, punkty[0].Y);
  for (int i = 1; i <= n && static_cast<std::size_t>(i) < punkty.size(); ++i) c.LineTo(punkty[i].X, punkty[i].Y);
}

}  // namespace qd6::edytor
