#pragma once
// The CAD underlay of a task on the sketch: the lines of its .CAD file kept
// in the view, their sketch lines and snap points for the view as it
// stands, the underlay layer of the painter, the snap of a click to the
// nearest line end, and the operations on the lines that the placement
// dialog and the import share (extents, turning, scaling, the line ends
// placed in the working plane).
#include <array>
#include <cstdint>
#include <vector>

#include "common/rekordy_modelu.h"
#include "editor/geometria.h"
#include "editor/podklad_dxf.h"
#include "ui/canvas.h"
#include "ui/geometria.h"

namespace qd6::edytor {

struct Edytor;

// The extents over both ends of every line; all 0 without lines.
ZakresPodkladu ZakresLiniiCAD(const std::vector<TLiniaCAD>& linie);
// The lines turned about the origin by `alfa` degrees, then moved so that
// their smallest x and y are 0.
std::vector<TLiniaCAD> ObroconeLinieCAD(const std::vector<TLiniaCAD>& linie, double alfa);
// The lines moved by (dx, dy).
std::vector<TLiniaCAD> PrzesunieteLinieCAD(const std::vector<TLiniaCAD>& linie, double dx, double dy);
// Each line ((x − xmin)·f, (y − ymin)·f) at both ends.
std::vector<TLiniaCAD> PrzeskalowaneLinieCAD(const std::vector<TLiniaCAD>& linie, const ZakresPodkladu& z, double f);
// Every line end once (an end within 1e-4 in both x and y of one listed is
// that point), placed in the plane the underlay is drawn in: the drawing's
// first coordinate along the sketch's horizontal, its second along the
// vertical: plane 1 (YZ) gives (0, x, y), plane 2 (XZ) (x, 0, y), the
// others (x, y, 0).
std::vector<std::array<double, 3>> PunktyLiniiCAD(const std::vector<TLiniaCAD>& linie, std::uint8_t plaszczyzna);

// Reads the task's .CAD into the view: the lines, their extents when the
// kept ones are all 0, and the fit scale of those extents (a span of no
// length sets no limit; with neither the scale stays). False with nothing
// changed when the task has no .CAD, or after the message of a damaged file.
bool CzytajPodkladCAD(Edytor& e);
// The sketch lines and the snap points of the underlay for the view as it
// stands (after every fit and pan); nothing unless "[A] Podkład CAD" is
// ticked and lines are in memory.
void RzutujPodkladCAD(Edytor& e);
// The underlay out of memory and off the sketch (the file stays).
void UsunPodkladZPamieci(Edytor& e);
// Whether the painter draws the underlay: "[A] Podkład CAD" ticked, lines
// in memory and the underlay's plane that of the view; in a model without
// nodes whenever lines are in memory.
bool PodkladNaSzkicu(const Edytor& e);
// The underlay layer: the lines in the colour and style of the settings
// ("KolorCad", "LiniaCad"), 2 pixels wide with the thick-line switch, and
// with the CAD point size of the header above 0 and "Węzły CAD" ticked a
// square of that half size at both ends of every line.
void RysujPodkladCAD(const Edytor& e, ui::Canvas& c);
// The underlay cut to a window of the sketch: the lines whose two ends lie
// strictly inside it are kept, moved so that their least x and y are 0 and
// multiplied by the unit factor f, and written to .CAD; the extents are
// theirs. False, with nothing changed, when no line lies inside.
bool PrzytnijPodkladCAD(Edytor& e, const ui::TRect& okno, double f);

// The snap of a click at sketch point (x, y) to the nearest end of an
// underlay line on the sketch: the node there, made or reused, in the
// working plane at its level; 0 when the underlay has no line on the sketch.
std::int32_t WezelNaPodkladzie(Edytor& e, int x, int y);
// The same end as a point alone: its model point `p` and its sketch point
// `ekran`; false when the underlay has no line on the sketch.
bool PunktNaPodkladzie(Edytor& e, int x, int y, TPunkt3& p, ui::TPoint& ekran);

}  // namespace qd6::edytor
