#pragma once
// The sketch of a designed RC member that replaces the results picture: the
// cross-section with its dimensions and axis marks in the upper left
// corner, the title, and below it the member's elevation to scale along its
// length with the supports, the longitudinal bar groups, the stirrup zones,
// the dimensions, the stirrup legend and the moment and shear diagrams.
// While it draws it adds up the steel volumes of the member (cm³).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/miejsca_zbrojenia.h"
#include "results/projekt_miejsca_stan.h"
#include "results/wyniki.h"
#include "ui/canvas.h"

namespace qd6::wyniki {

// The colour slots of the sketch by their roles.
inline constexpr SlotKoloru KolorTekstu = KolorNiebieski;
inline constexpr SlotKoloru KolorOpisu = KolorCzarny;

// The outline of the place's section (cm, origin at its middle, y up) by
// its shape: 0 a circle of 37 points, 1 a rectangle, 2 and 3 T-sections
// with the flange at the top or at the bottom (a flange wider than 1,4
// times the height is cut to that), 4 a web crossed by a slab (no outline
// when the web is wider than the first dimension). `polkaOgraniczona` is
// set when the flange drawn is narrower than given, and always for shape 4.
std::vector<std::array<double, 3>> ObrysPrzekroju(const TZbrojenieBelki& r, bool& polkaOgraniczona);

// One entry of a span's stirrup list: the section, its required spacing
// (cm) and its position (m).
struct TWpisRozstawu {
  std::size_t Przekroj = 0;
  std::int32_t Rozstaw = 0;
  double x = 0;
};
std::int32_t NajmniejszyRozstaw(const std::vector<TWpisRozstawu>& lista);
std::int32_t NajwiekszyRozstaw(const std::vector<TWpisRozstawu>& lista);

// The stirrup zones of one span appended to `strefy`: one zone in mode 1;
// otherwise the support zones of length min(2h, 1 m, L/3) at supported
// ends with their least spacing, and the middle in one zone of the mean
// spacing (mode 2) or graded; neighbouring zones of equal spacing merged.
void WyznaczStrefyStrzemion(const TZbrojenieBelki& r, const std::vector<TPrzekrojMiejsca>& przekroje,
                            const std::vector<TWpisRozstawu>& lista, std::vector<TStrefaStrzemion>& strefy);

// The spans of the member and their stirrup lists: a span ends at a
// supported section or at the last one.
std::vector<std::vector<TWpisRozstawu>> PrzeslaStrzemion(const std::vector<TPrzekrojMiejsca>& przekroje);

// A text turned by 90° reading upwards, centred on y, just left of x.
void PiszTekstObrocony(const Wyniki& w, ui::Canvas& c, int x, const std::string& tekst, int y);

// The whole sketch of the designed place but its plaques and summary.
void RysujPrzekrojElementuZb(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);

// The read-out plaques of the sketch (the kind-200 read-out places: first
// byte of the flags 1 a shear plaque, 0 a bending one), then the design
// summary of their sections while it is shown, and on paper the header
// with the load choice and the footer with the task.
void RysujOpisElementuZb(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
// While a read-out or a list awaits a section: a red square at the centre
// of every plaque box drawn and "Kliknij w czerwony kwadrat" across the
// member's axis; nothing once a plaque is chosen.
void RysujCzerwonyKwadrat(Wyniki& w, ui::Canvas& c, int szerokosc);
// The ordinal (from 1) of the plaque whose red square holds the pixel
// (x, y), 0 when none does.
std::int32_t PlakietkaWPunkcie(const Wyniki& w, int x, int y);

// The beam's longitudinal bars in rows below and above its elevation; the
// depth in pixels below the bottom edge that the bottom rows take (left
// alone without bottom bars).
void RysujPretyPodluzneBelki(Wyniki& w, ui::Canvas& c, int szerokosc, int& rzedy, int dolY, int gornyY, int wysokosc);

// The column seen from the side in the picture's middle: the slab at its
// head, its end conditions, stirrups, bars and the moment diagram.
void RysujWidokSlupa(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);

// The bars of a column's two faces in columns right and left of it.
void RysujPretyPodluzneSlupa(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);

// The force diagrams of the member: moments and shears under a beam, the
// end moments beside a column.
void RysujWykresySilElementu(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
void RysujWykresySlupa(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);

// A support triangle with its tip at (x, y).
void RysujTrojkatPodpory(ui::Canvas& c, int x, int y);

// The screen point of abscissa x (m) on the sketch's member axis.
ui::TPoint PunktSzkicu(const Wyniki& w, double x);

}  // namespace qd6::wyniki
