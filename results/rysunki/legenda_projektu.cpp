// The fixed legends of the steel and timber design layers: the section
// classes 1 to 4 and the capacity ratios 0 to 1,0 (and the overload above
// it). On the screen the window shows their panels; on paper they are
// written into the picture's bottom left corner here.
#include <algorithm>
#include <string>

#include "common/liczby.h"
#include "common/podpis_rysunku.h"
#include "results/rysunki/powierzchnie_pomocnicze.h"
#include "results/rysunki/rysunek.h"
#include "results/rysunki/warstwy_pretow.h"

namespace qd6::wyniki {

namespace {

// The pen, brush and font of both legends: navy lines and text, the
// background's brush, the print font's size on paper.
void PioroLegendy(Wyniki& w, ui::Canvas& c) {
  const ui::Color g = Kolor(w, KolorGranatowy);
  UstawPioro(w, c, 1, g, ui::psSolid, 8, g, 0, Kolor(w, KolorTla), ui::bsSolid);
  if (w.Rysunek.Cel != CelRysunku::Ekran) c.Font.Size = RozmiarCzcionkiWydruku(w.Rysunek.CzcionkaLiczb);
}

void Pole(Wyniki& w, ui::Canvas& c, ui::Color kolor, int x1, int y1, int x2, int y2) {
  c.Brush.Color = kolor;
  c.Brush.Style = ui::bsSolid;
  c.Rectangle(x1, y1, x2, y2);
  c.Brush.Color = Kolor(w, KolorTla);
}

}  // namespace

void RysujLegendeKlasNaWydruku(Wyniki& w, ui::Canvas& c, int wysokosc) {
  PioroLegendy(w, c);
  const TStanRysunku& r = w.Rysunek;
  const int L = r.LewyMargines, T = r.GornyMargines;
  const int H = c.TextHeight("Klasa"), W = c.TextWidth(" Klasa "), C = L + W / 2, H1 = c.TextHeight("1");
  const int gora = wysokosc + T - 8 * H - H / 2;
  c.Rectangle(L, gora, L + W, wysokosc + T - 2 * H);
  c.TextOut(C - c.TextWidth("Klasa") / 2, gora + H / 6, "Klasa");
  for (int i = 1; i <= 4; ++i) {
    c.TextOut(C + c.TextWidth("1"), gora + H1 * i + H1 / 2, std::to_string(i));
    Pole(w, c, KolorPolaKlasy(w.WarstwyPretow, i), L + W / 4, gora + H1 / 2 + H1 * i, C, gora + H1 / 2 + H1 * (i + 1));
  }
}

void RysujLegendeNosnosciNaWydruku(Wyniki& w, ui::Canvas& c, int wysokosc, double najwieksza) {
  PioroLegendy(w, c);
  const TStanRysunku& r = w.Rysunek;
  const int L = r.LewyMargines, T = r.GornyMargines;
  const int H = c.TextHeight("Nośność"), W = c.TextWidth(" Nośność "), H1 = c.TextHeight("1");
  const int w0 = c.TextWidth("0") / 2;
  const int gora = wysokosc + T - 10 * H - H / 2;
  const bool ponad = najwieksza > 1.0;
  c.Rectangle(L, gora, L + W, wysokosc + T - 2 * H);
  c.TextOut(L + W / 2 - c.TextWidth("Nośność") / 2, gora + H / 6, "Nośność");
  // Top to bottom: the largest ratio above 1,0, then the class limits.
  const std::string etykiety[7] = {ponad ? FormatujWartosc(w.Liczby, 2, 4, 2, najwieksza) : std::string(),
                                   "1,0", "0,8", "0,6", "0,4", "0,2", "0"};
  for (int i = 1; i <= 7; ++i) c.TextOut(L + W / 2, gora + H1 * i, etykiety[i - 1]);
  // Box i in the colour of the capacity class 7 − i: the overload box
  // only when some bar is overloaded.
  for (int i = ponad ? 1 : 2; i <= 6; ++i)
    Pole(w, c, KolorPolaNosnosci(w.WarstwyPretow, 7 - i), L + W / 4 - w0, gora + H1 / 2 + H1 * i, L + W / 2 - w0,
         gora + H1 / 2 + H1 * (i + 1));
}

}  // namespace qd6::wyniki
