// The CAD underlay: the lines of the task's .CAD drawing in the plan view,
// in the colour and line style of the family's SCREEN values.
#include "komunikaty/symbole_rysunku.h"
#include "results/rysunki/malarze.h"
#include "results/rysunki/rysunek.h"

namespace qd6::wyniki {

void RysujPodkladCad(Wyniki& w, ui::Canvas& c, int, int) {
  const TStanRysunku& r = w.Rysunek;
  UstawPioroPodkladuCad(c, r.KolorCad, r.LiniaCad, r.Pokaz.GrubaLiniaCAD, Kolor(w, KolorTla));
  for (const auto& l : r.LinieCADEkranu) {
    c.MoveTo(l[0] + r.LewyMargines, l[1] + r.GornyMargines);
    c.LineTo(l[2] + r.LewyMargines, l[3] + r.GornyMargines);
  }
  c.Pen.Style = ui::psSolid;
  c.Pen.Width = 1;
}

}  // namespace qd6::wyniki
