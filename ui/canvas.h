#pragma once
// The drawing surface every painter of the suite draws on: screen, bitmap,
// printer page and clipboard picture alike. Pen, Brush and Font are plain
// values the caller sets before an operation; every operation reads them at
// the moment it is called. Coordinates are pixels with y down.
//
// The operations follow the original's drawing rules:
// - LineTo draws from PenPos to the point, the end point itself excluded, and
//   moves PenPos there; Polyline draws its segments the same way and leaves
//   PenPos alone.
// - Rectangle, Ellipse, Polygon, Pie and Chord outline with the pen and fill
//   with the brush (no fill with bsClear); the right and bottom edges of the
//   bounding rectangle lie just outside the figure.
// - FillRect fills with the brush only; FrameRect frames with the brush colour.
// - TextOut writes with its top-left corner at (x, y) (before turning), over a
//   background of the brush colour unless the brush is bsClear, and moves
//   PenPos to (x + TextWidth, y). Font.Orientation turns the text
//   counter-clockwise by tenths of a degree about (x, y).
// - Pen modes combine the pen colour with the pixels below bit by bit; with
//   pmXor and pmNotXor drawing the same figure twice restores the pixels.
#include <functional>
#include <string>
#include <vector>

#include "ui/geometria.h"
#include "ui/kolory.h"

namespace ui {

class Bitmap;

enum PenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };

// The sixteen binary raster operations of pen and destination.
enum PenMode {
  pmBlack, pmWhite, pmNop, pmNot, pmCopy, pmNotCopy, pmMergePenNot, pmMaskPenNot,
  pmMergeNotPen, pmMaskNotPen, pmMerge, pmNotMerge, pmMask, pmNotMask, pmXor, pmNotXor
};

enum BrushStyle { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };

enum FontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using FontStyles = unsigned;  // a set of FontStyle bits

struct Pen {
  ::ui::Color Color = clBlack;
  int Width = 1;
  PenStyle Style = psSolid;
  PenMode Mode = pmCopy;
  friend bool operator==(const Pen&, const Pen&) = default;
};

// Brush.Bitmap, when set, is the fill pattern (tiled from the canvas origin)
// and takes the place of Color and Style; the brush does not own it.
struct Brush {
  ::ui::Color Color = clWhite;
  BrushStyle Style = bsSolid;
  const ::ui::Bitmap* Bitmap = nullptr;
  friend bool operator==(const Brush&, const Brush&) = default;
};

struct Font {
  std::string Name = "MS Sans Serif";
  int Size = 8;  // points
  FontStyles Style = 0;
  ::ui::Color Color = clWindowText;
  int Orientation = 0;  // tenths of a degree, counter-clockwise

  // The height in pixels of the original (negative: character height without
  // the internal leading) at the given resolution, and the size from it.
  int Height(int pixelsPerInch = 96) const;
  void SetHeight(int height, int pixelsPerInch = 96);
  friend bool operator==(const Font&, const Font&) = default;
};

class Canvas;

// Canvas.Pixels(x, y): reads as the colour, assigning writes the pixel.
class PixelRef {
 public:
  PixelRef(Canvas& c, int x, int y) : canvas_(c), x_(x), y_(y) {}
  operator Color() const;
  PixelRef& operator=(Color c);
  PixelRef& operator=(const PixelRef& other) { return *this = static_cast<Color>(other); }

 private:
  Canvas& canvas_;
  int x_, y_;
};

class Canvas {
 public:
  ::ui::Pen Pen;
  ::ui::Brush Brush;
  ::ui::Font Font;
  // Called after every operation that changes pixels (a screen control uses
  // it to show drawing done outside its paint handler).
  std::function<void()> OnChange;

  Canvas() = default;
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  virtual ~Canvas() = default;

  TPoint PenPos() const { return penPos_; }
  void SetPenPos(TPoint p) { MoveTo(p.X, p.Y); }
  virtual void MoveTo(int x, int y) { penPos_ = {x, y}; }
  virtual void LineTo(int x, int y) = 0;
  virtual void Polyline(const std::vector<TPoint>& points) = 0;
  virtual void Polygon(const std::vector<TPoint>& points) = 0;
  virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
  void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
  virtual void FillRect(const TRect& r) = 0;
  virtual void FrameRect(const TRect& r) = 0;
  virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
  void Ellipse(const TRect& r) { Ellipse(r.Left, r.Top, r.Right, r.Bottom); }
  // Arc, Pie and Chord: the part of the ellipse bounded by (x1,y1)-(x2,y2)
  // going counter-clockwise from the ray towards (x3,y3) to the ray towards
  // (x4,y4).
  virtual void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) = 0;
  virtual void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) = 0;
  virtual void Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) = 0;
  virtual void DrawFocusRect(const TRect& r) = 0;

  // Texts are UTF-8.
  virtual void TextOut(int x, int y, const std::string& text) = 0;
  // Writes the text at (x, y) clipped to r, over r filled with the brush
  // unless the brush is bsClear.
  virtual void TextRect(const TRect& r, int x, int y, const std::string& text) = 0;
  virtual TSize TextExtent(const std::string& text) = 0;
  int TextWidth(const std::string& text) { return TextExtent(text).cx; }
  int TextHeight(const std::string& text) { return TextExtent(text).cy; }

  // Outside the surface GetPixel gives -1 ($FFFFFFFF), the invalid colour of
  // the original, and SetPixel does nothing.
  virtual Color GetPixel(int x, int y) = 0;
  virtual void SetPixel(int x, int y, Color c) = 0;
  PixelRef Pixels(int x, int y) { return PixelRef(*this, x, y); }

  // Draws the bitmap with its top-left corner at (x, y); a bitmap with
  // Transparent set leaves the pixels of its TransparentColor undrawn.
  virtual void Draw(int x, int y, const Bitmap& bitmap) = 0;
  virtual void StretchDraw(const TRect& r, const Bitmap& bitmap) = 0;
  // Copies source's pixels of sourceRect into r of this canvas (scaled when
  // the sizes differ).
  virtual void CopyRect(const TRect& r, Canvas& source, const TRect& sourceRect) = 0;

  // The drawable area: (0, 0) to the surface's size.
  virtual TRect ClipRect() const = 0;

 protected:
  void Changed() {
    if (OnChange) OnChange();
  }
  TPoint penPos_{};
};

inline PixelRef::operator Color() const { return canvas_.GetPixel(x_, y_); }
inline PixelRef& PixelRef::operator=(Color c) {
  canvas_.SetPixel(x_, y_, c);
  return *this;
}

}  // namespace ui
