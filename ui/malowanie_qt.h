#pragma once
// Inside ui/: how the canvases that paint with QPainter turn the original's
// pens, brushes, fonts and figures into Qt's. The image canvas (pixels of
// screens, bitmaps and printed pages) and the painter canvas (vectors and
// text of PDF and printer pages) share them, so that both draw the same
// figure from the same settings.
#include <utility>
#include <vector>

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPen>
#include <QPolygon>
#include <QRectF>

#include "ui/canvas.h"

namespace ui::malowanie {

QColor Kolor(Color c);

// pmBlack and pmWhite replace the colour; other modes keep it.
Color KolorWTrybie(Color c, PenMode m);

// The Qt pen of a canvas pen. Thin pens (width 1 or less) are one pixel
// wide: on an image at one device pixel a pixel a cosmetic pen, on a
// scaled image or a page of vectors (`skalowany`) a pen one logical pixel
// wide; they have flat ends (square ones for closed figures, which keep
// every pixel of their outline) and carry the dash pattern of their style.
// Wide pens have round ends and joins and draw solid.
QPen PiorQt(const Pen& pen, bool zamkniety = false, bool skalowany = false);

QBrush PedzelQt(const Brush& b, PenMode m);

// The colour of a pixel drawn in a pen mode: pen P over pixel D, bit by bit.
QRgb Zmieszaj(PenMode m, QRgb P, QRgb D);

bool Cienkie(const Pen& p);
bool PedzelWypelnia(const Brush& b);
bool PedzelPelny(const Brush& b);

// The Qt font of a canvas font at `ppi` logical pixels per inch. Pixel
// exact (no smoothing) so that pictures are the same each run; vectors
// are not smoothed by the font anyway.
QFont CzcionkaQt(const ::ui::Font& f, int ppi);

QPolygon WielokatQt(const std::vector<TPoint>& pts);

// The distance from a to b: coordinates of far points (up to some 2^31
// pixels, where a damaged number projects) would overflow a difference in
// int.
double Rozpietosc(int a, int b);

// The rectangle of an ellipse or arc drawn in the box (x1, y1)-(x2, y2),
// its right and bottom edges just outside the figure.
QRectF ProstokatFigury(int x1, int y1, int x2, int y2);

// The angle, in degrees counter-clockwise from the x axis, of the point of
// the ellipse inscribed in r met by the ray from its centre towards (x, y),
// given as Qt's parametric angle of that ellipse.
double KatLuku(const QRectF& r, int x, int y);
// The arc of that ellipse counter-clockwise from the ray towards (x3, y3)
// to the ray towards (x4, y4): its start and its span in sixteenths of a
// degree, as QPainter takes them (a whole turn when the rays meet).
std::pair<int, int> KatyLuku(const QRectF& r, int x3, int y3, int x4, int y4);

// The bitmap's image with its transparent colour made see-through, or the
// image itself when it is not transparent.
QImage ObrazDoRysowania(const Bitmap& b);

// Device pixels per pixel of an image: 1, or the image's device-pixel ratio
// rounded (the canvas of a scaled screen), in which case a canvas keeps its
// coordinates in pixels of the original and draws at the device's finer
// resolution.
int SkalaObrazu(const QImage& img);

// The pixels of sourceRect of a canvas as an image: an image canvas's own
// (at its device pixels), any other canvas's read pixel by pixel.
QImage PikseleKanwy(Canvas& source, const TRect& sourceRect);

}  // namespace ui::malowanie
