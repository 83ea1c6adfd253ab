#pragma once
// The canvas of a page of vectors: every operation goes to a QPainter that
// the caller keeps open on a paint device of its own (the PDF writer's page,
// a system printer's page), in that device's pixels. Texts stay texts (the
// device embeds their fonts), lines and figures stay lines and figures;
// bitmaps are drawn as pictures. The page is paper: pen modes that combine
// with the pixels below are drawn as they would come out over white, and
// the pixels cannot be read back (GetPixel gives -1); the printer keeps a
// picture of the page beside it for that (ui/printer.h).
#include <QPainter>

#include "ui/canvas.h"

namespace ui {

class PainterCanvas : public Canvas {
 public:
  // Paints through *painter (open on its device, owned by the caller) into
  // a page of width x height pixels.
  PainterCanvas(QPainter* painter, int width, int height);

  void LineTo(int x, int y) override;
  void Polyline(const std::vector<TPoint>& points) override;
  void Polygon(const std::vector<TPoint>& points) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  using Canvas::Rectangle;
  void FillRect(const TRect& r) override;
  void FrameRect(const TRect& r) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  using Canvas::Ellipse;
  void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
  void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
  void Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
  // A focus mark belongs to the screen: nothing is printed.
  void DrawFocusRect(const TRect& r) override;
  void TextOut(int x, int y, const std::string& text) override;
  void TextRect(const TRect& r, int x, int y, const std::string& text) override;
  TSize TextExtent(const std::string& text) override;
  Color GetPixel(int x, int y) override;
  void SetPixel(int x, int y, Color c) override;
  void Draw(int x, int y, const Bitmap& bitmap) override;
  void StretchDraw(const TRect& r, const Bitmap& bitmap) override;
  void CopyRect(const TRect& r, Canvas& source, const TRect& sourceRect) override;
  TRect ClipRect() const override;

  // Logical pixels per inch that size the fonts (the printer's resolution).
  int PixelsPerInch = 300;

 private:
  QPainter* p_;
  int width_, height_;
};

}  // namespace ui
