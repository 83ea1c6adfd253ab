// Angle read-outs on the sketch.
#include "editor/okno/odczyt_kata.h"

#include <numbers>
#include <string>

#include "common/liczby.h"
#include "editor/edytor.h"
#include "editor/okno/edycja/rysunek_przegubow.h"
#include "editor/okno/szkic.h"
#include "editor/okno/widok.h"
#include "editor/plaskie.h"

namespace qd6::edytor {

void RysujKatyMiedzyPretami(Edytor& e, ui::Canvas& c) {
  const auto& pw = e.Widok.PunktyWezlow;
  auto pokazany = [&](std::int32_t n) {
    return n >= 1 && static_cast<std::size_t>(n) <= pw.size() && static_cast<std::size_t>(n) <= e.WidoczneWezly.size() &&
           e.WidoczneWezly[n - 1] && static_cast<std::size_t>(n) <= e.WspolrzedneWezlow.size();
  };
  auto punkt = [&](std::int32_t n) {
    const TWezel& w = e.WspolrzedneWezlow[n - 1];
    return TPunkt3{w.x, w.y, w.z};
  };
  c.Font.Size = 8;
  c.Font.Style = 0;
  for (TOdczytRysunku& o : e.Opisy.OdczytyRysunku) {
    if (o.Rodzaj != kOdczytKata || !pokazany(o.Numer) || !pokazany(o.DrugiNumer) || !pokazany(o.TrzeciNumer)) continue;
    const ui::TPoint a = pw[o.Numer - 1], w = pw[o.DrugiNumer - 1], b = pw[o.TrzeciNumer - 1];
    c.Pen.Mode = ui::pmCopy;
    c.Pen.Style = ui::psSolid;
    c.Pen.Width = 2;
    c.Pen.Color = e.Rysunek.KolorFioletowy;
    c.MoveTo(a.X, a.Y);
    c.LineTo(w.X, w.Y);
    c.LineTo(b.X, b.Y);
    c.Pen.Width = 1;
    const double kat = KatMiedzyOdcinkami(punkt(o.DrugiNumer), punkt(o.Numer), punkt(o.TrzeciNumer));
    RysujEtykieteOdczytu(e, c, w, {FormatujWartosc(e.Liczby, 0, 4, 4, kat * 180 / std::numbers::pi) + "°"}, o);
  }
}

}  // namespace qd6::edytor
