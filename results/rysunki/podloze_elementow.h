#pragma once
// The subgrade layer's element-wise views instead of the pressure: the
// depth of the active subsoil ("Głębokość") or the equivalent Winkler
// coefficient ("Ekwiwalentne").
#include "results/wyniki.h"
#include "ui/canvas.h"

namespace qd6::wyniki {

// Fills the map values (one per element) and draws them by the layer's
// presentation: "Mapy" the element map with its legend, "Liczby" the
// numbers, "Izolinie" the isolines of the coefficient's node means (the
// depth has none); "Widoki" the element value view (prisms lifted by
// their values with labels of the distinct values). The unit is "m" or "MPa/m".
void RysujPodlozeElementow(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);

}  // namespace qd6::wyniki
