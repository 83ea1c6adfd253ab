#pragma once
// The read-out labels of membrane forces, transverse forces, surface
// stresses and strains at the centres of the picked plane elements, in the
// family of the plate moment read-out.
#include <cstdint>

#include "results/wyniki.h"
#include "ui/canvas.h"

namespace qd6::wyniki {

void RysujOdczytySilTarczowych(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
void RysujOdczytySilPoprzecznych(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
void RysujOdczytyNaprezen(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
void RysujOdczytyOdksztalcen(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);

}  // namespace qd6::wyniki
