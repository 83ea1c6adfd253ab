#pragma once
// The read-out labels of membrane forces, transverse forces, surface
// stresses and strains at the centres of the picked plane elements, in the
// family of the plate moment read-out.
#include <cstdint>

#include "results/stan_list.h"
#include "results/wyniki.h"
#include "ui/canvas.h"

namespace qd6::wyniki {

// The colour of the directions drawn with the read-out labels (byte 12 of
// the read-out settings): 1 white, 2 black, anything else grey.
ui::Color KolorKierunkowOdczytu(const TOpcjeOdczytu& u);
// The axes x` and y` of the view turned by `stopnie` about the model's
// axis 3, drawn from (x, y); with `pokazKat` the angle in degrees under
// them as an aqua label.
void RysujKierunekGlowny(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc, int x, int y, double stopnie,
                         bool pokazKat, ui::Color kolor);
// The local axes of plane element e at its centre: walls, axisymmetric
// models and plates x and y along the global X and Y, shells x` and y` of
// the element's own axes.
void RysujOsieElementu(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc, std::int32_t e, ui::Color kolor);

void RysujOdczytySilTarczowych(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
void RysujOdczytySilPoprzecznych(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
void RysujOdczytyNaprezen(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
void RysujOdczytyOdksztalcen(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);

}  // namespace qd6::wyniki
