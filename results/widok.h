#pragma once
// The view of the results picture: the projection of every node and
// intermediate bar point through the view matrix of the task header, the
// scale that fits what is shown into the frame, the placing of one model
// point at one pixel and the screen points every painter reads, panning,
// zooming, turning the view and the standard views. Screen points are
// computed once per change of the view, never while painting.
//
// A model point p is projected as u = r1·(p - C), v = r2·(p - C), r1 and r2
// the first two rows of the view matrix and C the least corner of the
// model's extent; PoliczSkaleRysunku measures (u, v) from the least
// projected point of what is shown, and a measured point (u, v) lies on the
// screen at x = round(z·(s·u)) + L - PrzesuniecieX,
// y = T + PrzesuniecieY - round(z·(s·v)) (s the scale, z the zoom, L and T
// the frame's corner). Rounding is to the nearest integer, halves to even.
#include <cstdint>

#include "common/obroty.h"
#include "results/wyniki.h"
#include "ui/geometria.h"

namespace qd6::wyniki {

// Sets a standard view (axonometric with the vertical axis kod 1..3, or the
// projection on YZ, XZ, XY for kod 1, 2, 3), the axis order of a projection,
// and writes the header.
void UstawKierunekWidoku(Wyniki& w, bool aksonometria, int kod);

// Projects every node and intermediate point, builds the deformed points
// when the deformed model is shown, measures the extent of what is shown
// and fits the scale to the frame (SzerokoscRysunku × WysokoscRysunku).
// False when the deformed model is asked for without displacements and the
// task has no .PRS (its message given; the program then ends).
bool PoliczSkaleRysunku(Wyniki& w);

// The model seen square-on to the plane of three points: every point
// projected on the plane's axes (x along P1 -> P2, y in the plane towards
// P3), the scale fitted as above (the deformation scale kept, no upper
// limit; a model that projects onto a point keeps the scale) and the middle
// of the extent put at the middle of the frame. The view matrix of the
// header stays: the next fit returns to it. Three points on a line (or two
// the same): "Trzy węzły na prostej" and nothing changes.
bool WidokNaPlaszczyzne(Wyniki& w, const Punkt3& P1, const Punkt3& P2, const Punkt3& P3);

// Places the measured point (X, Y) at the pixel (L + px, T + py) and
// recomputes every screen point.
void UstawSrodekRysunku(Wyniki& w, std::int32_t px, std::int32_t py, double X, double Y);

// The usual pair: fit the scale, then the middle of the extent at the middle
// of the frame.
void OdswiezWidok(Wyniki& w);

// After a change of the shown variant: with the deformed model (or bars
// switched off per variant) the scale is fitted again and the middle of the
// new extent put where the present offsets place it.
void OdswiezRysunek(Wyniki& w);

// Pans every screen point by whole pixels and repaints.
void PrzesunPunktyRysunku(Wyniki& w, std::int32_t dx, std::int32_t dy);

// A model point on the screen (frame coordinates, without the frame's
// corner).
ui::TPoint PunktNaEkran(const Wyniki& w, const Punkt3& p);
// The screen points of the nodes where their marks are drawn and where a
// click picks them: the deflected ones on the deflected model of a variant
// (the vectors of the displacements aside), except while a diagram or a
// course is picked, which is read on the model as it stands.
const std::vector<ui::TPoint>& PunktyWezlowNaRysunku(const Wyniki& w);
// The model point under a pixel in a projection on a plane; false (and p
// unchanged) in an axonometric view or before a scale exists. The
// coordinate across the plane is 0.
bool PunktZEkranu(const Wyniki& w, std::int32_t x, std::int32_t y, Punkt3& p);
// Appends the picked node, bar or plane element (position, 0 a free point
// at pixel (x, y)) to the picked points of the running pick: its pixel is
// where the item is drawn (the deflected node while the deflected model of
// a variant is shown and no read-out or course is being picked), its model
// point the node, the bar's midpoint or the element's centre.
void DodajPunktWskazany(Wyniki& w, std::int32_t numer, std::int32_t x = 0, std::int32_t y = 0);
// The measured point (u, v) under a pixel with the current transform.
void PunktRzutuPodEkranem(const Wyniki& w, std::int32_t x, std::int32_t y, double& u, double& v);

// The largest shown displacement vector and its points (the deflection
// arrow).
void ZnajdzNajwiekszePrzemieszczenie(Wyniki& w);

// Zoom to the rectangle of a window pick: false (nothing changed) when it
// has no width or no height.
bool ZoomDoOkna(Wyniki& w, const ui::TRect& prostokat);
// Zoom by the factor about a pixel: the model point under it stays there.
void PowiekszWokolPunktu(Wyniki& w, std::int32_t x, std::int32_t y, double czynnik);
// The zoom at which `metry` metres of the projection fill the picture's
// width, the model point under pixel (x, y) at the picture's middle.
void SzerokoscWokolPunktu(Wyniki& w, std::int32_t x, std::int32_t y, double metry);
// Zoom 1, the scale fitted again and the middle of the extent at the middle.
void PowiekszenieJedenDoJeden(Wyniki& w);
// Turns the view about global axis k (1..3) by alfa degrees keeping scale,
// zoom and offsets (the wheel and the rotation arrows); the projection and
// vertical-axis bytes of the header become 0.
void ObrocWidok(Wyniki& w, int k, double alfa);
// A quarter turn about global axis k, the picture fitted and centred again.
void ObrocOCwiercKata(Wyniki& w, int k);

}  // namespace qd6::wyniki
