// The dimension lines of the picture: each measures the distance of two
// nodes along the screen's vertical or horizontal, drawn beside them at its
// offset with extension lines, arrowheads and its length. Where the nodes lie
// too close for the text (or even for the arrows) the line runs on past both
// ends and the text moves out beside it.
#include <cstdlib>
#include <string>

#include "common/liczby.h"
#include "common/obroty.h"
#include "common/podpis_rysunku.h"
#include "results/rysunki/malarze.h"
#include "results/rysunki/rysunek.h"

namespace qd6::wyniki {

namespace {

// The screen points of a dimension's two nodes; false when either is not a
// node of the model.
bool PunktyWymiaru(const Wyniki& w, const TWymiar& d, ui::TPoint& a, ui::TPoint& b) {
  const auto& p = w.Rysunek.PunktyEkranu;
  const auto n = static_cast<std::int32_t>(std::min<std::size_t>(p.size(), std::max(0, w.LiczbaWezlow())));
  if (d.Wezel1 < 1 || d.Wezel1 > n || d.Wezel2 < 1 || d.Wezel2 > n) return false;
  a = p[static_cast<std::size_t>(d.Wezel1 - 1)];
  b = p[static_cast<std::size_t>(d.Wezel2 - 1)];
  return true;
}

void Linia(ui::Canvas& c, int x1, int y1, int x2, int y2) {
  c.MoveTo(x1, y1);
  c.LineTo(x2, y2);
}

}  // namespace

void RysujWymiary(Wyniki& w, ui::Canvas& c) {
  TStanRysunku& r = w.Rysunek;
  const int widok = w.NaglowekZadania.RzutPlaski;
  if (widok == 0) return;
  const ui::Color kolor = Kolor(w, KolorGranatowy);
  UstawPioro(w, c, 1, kolor, ui::psSolid, 8, kolor, 0, Kolor(w, KolorTla), ui::bsClear);
  c.Font.Size = RozmiarCzcionkiWydruku(r.Cel == CelRysunku::Strona ? r.CzcionkaLiczb : r.CzcionkaRysunku);
  const double skala = r.Cel == CelRysunku::Strona ? r.SkalaStrony / 5 : 1;
  auto px = [skala](double d) { return Zaokraglij(d * skala); };
  for (const TWymiar& d : r.WymiaryRysunku) {
    ui::TPoint A, B;
    if (d.Widok != widok || !PunktyWymiaru(w, d, A, B)) continue;
    c.Pen.Mode = ui::pmCopy;
    const std::string T = " " + FormatujLiczbe(w.Liczby, w.NaglowekZadania.MiejscaDziesietne, d.Wartosc) + " ";
    const int o = d.Odsuniecie > 0 ? px(5) : -px(5);
    const int s = Zaokraglij(d.Odsuniecie * r.SkalaRysunku * r.Powiekszenie);
    const int th = c.TextHeight(T), tw = c.TextWidth(T), dalej = px(15);
    if (d.Pionowy) {
      const int X = A.X + s;
      Linia(c, A.X, A.Y, X + o, A.Y);
      Linia(c, B.X, B.Y, X + o, B.Y);
      const int gora = std::min(A.Y, B.Y), dol = std::max(A.Y, B.Y), srodek = (A.Y + B.Y) / 2;
      const int dl = dol - gora;
      if (dl > px(20) + th) {
        Linia(c, X, A.Y, X, B.Y);
      } else {
        Linia(c, X, gora - dalej, X, dol + dalej);
      }
      GrotPionowy(w, c, X, gora, true);
      GrotPionowy(w, c, X, dol, false);
      if (dl > px(20) + th) {
        const int stara = c.Font.Orientation;
        c.Font.Orientation = 900;
        c.TextOut(X - th, srodek + tw / 2, T);
        c.Font.Orientation = stara;
      } else if (dl > px(5) + th) {
        c.TextOut(X - tw / 2, srodek - th / 2, T);
      } else {
        // Beside the lower end, further out than the line runs on.
        c.TextOut(X - tw / 2, dol + dalej, T);
      }
    } else if (d.Poziomy) {
      const int Y = A.Y + s;
      Linia(c, A.X, A.Y, A.X, Y + o);
      Linia(c, B.X, B.Y, B.X, Y + o);
      const int lewy = std::min(A.X, B.X), prawy = std::max(A.X, B.X), srodek = (A.X + B.X) / 2;
      const int dl = prawy - lewy;
      if (dl > px(30) + tw)
        Linia(c, A.X, Y, B.X, Y);
      else
        Linia(c, lewy - dalej, Y, prawy + dalej, Y);
      GrotPoziomy(w, c, A.X, Y, B.X > A.X);
      GrotPoziomy(w, c, B.X, Y, A.X > B.X);
      if (dl > px(5) + tw) {
        c.TextOut(srodek - tw / 2, Y - th, T);
      } else {
        // Beside A on its outer side.
        const int x = A.X <= B.X ? A.X - dalej - tw : A.X + dalej;
        c.TextOut(x, Y - th / 2, T);
      }
    }
  }
}

void RysujLinieWymiaru(const Wyniki& w, ui::Canvas& c, int mx, int my) {
  const auto& wymiary = w.Rysunek.WymiaryRysunku;
  ui::TPoint A, B;
  if (wymiary.empty() || !PunktyWymiaru(w, wymiary.back(), A, B)) return;
  const TWymiar& d = wymiary.back();
  c.Pen = {ui::clGray, 1, ui::psSolid, ui::pmNotXor};
  c.MoveTo(A.X, A.Y);
  if (d.Pionowy) {
    c.LineTo(mx, A.Y);
    c.LineTo(mx, B.Y);
  } else {
    c.LineTo(A.X, my);
    c.LineTo(B.X, my);
  }
  c.LineTo(B.X, B.Y);
  c.Pen.Mode = ui::pmCopy;
}

}  // namespace qd6::wyniki
