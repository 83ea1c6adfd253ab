#include "results/rysunki/wzory_klas.h"

#include "komunikaty/wzory_rastrow.h"

namespace qd6::wyniki {

bool WydrukWzorami(const Wyniki& w) { return w.Rysunek.Cel != CelRysunku::Ekran && w.Rysunek.Podpis.Rastry; }

const ui::Bitmap& WzorKlasy(Wyniki& w, int n) { return WzorRastra(w.Rysunek.WzoryKlas, w.Plaskie.FolderProgramu, n); }

}  // namespace qd6::wyniki
