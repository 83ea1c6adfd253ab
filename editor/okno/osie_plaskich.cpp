#include "editor/okno/osie_plaskich.h"

#include <string>

#include "editor/edytor.h"
#include "editor/okno/geometria_elementow.h"
#include "editor/okno/szkic.h"
#include "editor/okno/widok.h"
#include "editor/przekroje/okno/zarysy_na_pretach.h"

namespace qd6::edytor {


void RysujOsiePlaskich(Edytor& e, ui::Canvas& c) {
  const StanRysunku& r = e.Rysunek;
  const auto& srodki = e.Widok.PunktySrodkowPlaskich;
  const bool powloka = e.TypModelu() == TypModeluZadania::Powloka;
  c.Pen.Mode = ui::pmCopy;
  c.Pen.Style = ui::psSolid;
  c.Pen.Width = 1;
  c.Pen.Color = r.KolorNiebieski;
  c.Font.Color = r.KolorNiebieski;
  c.Brush.Style = ui::bsClear;
  for (std::size_t k = 0; k < e.ElementyPlaskie.size() && k < srodki.size(); ++k) {
    const auto n = static_cast<std::int32_t>(k + 1);
    if (!ElementPlaskiWidoczny(e, n)) continue;
    const TElementPlaski& el = e.ElementyPlaskie[k];
    // The element's centre in the model, for the projection of the axes.
    TPunkt3 s{};
    int w = 0;
    for (std::int32_t q : el.Wezly)
      if (q >= 1 && q <= e.LiczbaWezlow()) {
        const TWezel& p = e.WspolrzedneWezlow[q - 1];
        s.x += p.x, s.y += p.y, s.z += p.z;
        ++w;
      }
    if (w == 0) continue;
    s = {s.x / w, s.y / w, s.z / w};
    TMacierz3 osie{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    const bool lokalne = powloka && OsieLokalnePlaskiego(e, n, osie);
    if (powloka && !lokalne) continue;
    const char* nazwy[3] = {lokalne ? "x`" : "x", lokalne ? "y`" : "y", lokalne ? "z`" : "z"};
    const ui::TPoint a = RzutujPunkt(e, s);
    for (int i = 0; i < 3; ++i) {
      // A metre along the axis, projected: the direction on the sketch.
      constexpr double L = 1000;
      const ui::TPoint b = RzutujPunkt(e, {s.x + L * osie[0][i], s.y + L * osie[1][i], s.z + L * osie[2][i]});
      RysujStrzalkeOsi(c, srodki[k], b.X - a.X, b.Y - a.Y, 20, nazwy[i]);
    }
  }
}

}  // namespace qd6::edytor
