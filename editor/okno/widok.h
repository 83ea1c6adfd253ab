#pragma once
// The sketch view of the editor: the parallel projection of the model through
// the view matrix of the general record, the fit scale, the zoom factor and
// the pixel offsets, and the screen points of nodes, bar midpoints and plane
// element centres that every painter and pick reads.
//
// Screen mapping of a point with view coordinates (u, v):
//   X = round(Z·S·(u − umin)) + X0 − offx
//   Y = Y0 + offy − round(Z·S·(v − vmin))
// rounding to the nearest integer with halves to even.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "common/obroty.h"
#include "common/zakres_punktow.h"
#include "editor/geometria.h"
#include "ui/geometria.h"
#include "editor/stan_szkicu.h"

namespace qd6::edytor {

struct Edytor;

// Extents of the visible nodes, then the view coordinates of all nodes.
void ObliczZakresWezlow(Edytor& e);
// View coordinates of the listed nodes (1-based numbers); the array grows to
// the largest number listed.
void ObliczRzutyWezlow(Edytor& e, const std::vector<std::int32_t>& wezly);
void ObliczRzutyWszystkichWezlow(Edytor& e);
// Extents of the view, the fit scale S and the half spans; false when no
// node was visible (every node is then made visible).
bool UstawWidocznoscWezlow(Edytor& e);
// Places the view point (umin + du, vmin + dv) at the sketch point
// (X0 + xc, Y0 + yc) and recomputes every screen array.
void DopasujRysunek(Edytor& e, std::int32_t xc, std::int32_t yc, double du, double dv);
// The sketch points of the bars' middles and of the plane elements'
// centres from the nodes' sketch points.
void PrzeliczPunktySrodkow(Edytor& e);
ui::TPoint RzutujPunkt(const Edytor& e, const TPunkt3& p);
// The square on the sketch that bounds the circle through three picked
// points: centred on the projected circle centre C, half side
// round(|C − P1| · S · Z). False with an empty square when the points are
// collinear or coincident.
bool PlaszczyznaZTrzechPunktow(const Edytor& e, const TPunkt3& p1, const TPunkt3& p2, const TPunkt3& p3,
                               ui::TRect& kwadrat);
// The model point under a sketch point in an orthographic view; false (and
// p unchanged) when S is 0 or no orthographic view is set.
bool PunktZEkranu(const Edytor& e, std::int32_t x, std::int32_t y, TPunkt3& p);
// Pans by a pixel offset.
void PrzesunWidok(Edytor& e, std::int32_t dx, std::int32_t dy);
// Sets a standard view and writes the general record.
void UstawKierunekWidoku(Edytor& e, bool aksonometria, int kod);
// Rotates the view about model axis k by alfa degrees and re-anchors it so
// that origin, scale and zoom stay (the wheel and the arrows).
void ObrocWidok(Edytor& e, int k, double alfa);
// View coordinates of every node in the plane of the points a, b, c: u and
// v along the first two local axes of the triangle (x' from a to b, y' in
// the plane towards c). The view matrix is left as it is, so the next
// recomputation returns to the stored view. False, with nothing changed,
// when the points lie on a line.
bool RzutujNaPlaszczyzne(Edytor& e, const TPunkt3& a, const TPunkt3& b, const TPunkt3& c);
// Recompute and fit the whole model at the middle of the sketch.
void OdswiezSzkic(Edytor& e);
// The end of a zoom by window over the rectangle l, t, r, b; false when it
// has no width or no height.
bool PowiekszOknem(Edytor& e, std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b);
// Zoom about a sketch point by the factor r (> 1 zooms in when powieksz).
void PowiekszWokolPunktu(Edytor& e, std::int32_t px, std::int32_t py, double r, bool powieksz);
// Back to 1 : 1.
void ZerujPowiekszenie(Edytor& e);
// Fit scale and offsets for a new model of extents dx × dy metres.
void DopasujSkaleNowegoModelu(Edytor& e, double dx, double dy);

}  // namespace qd6::edytor
