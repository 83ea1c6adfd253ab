#pragma once
// A canvas that keeps what is drawn on it as a list of operations, each with
// the pen, brush and font in force when it was called; tests assert on it.
// It may also pass every operation on to another canvas (an ImageCanvas, so
// that pixels can be read back too).
#include <cstddef>
#include <utility>
#include <string>
#include <vector>

#include "ui/canvas.h"

namespace ui {

enum class DrawKind {
  MoveTo, LineTo, Polyline, Polygon, Rectangle, FillRect, FrameRect, Ellipse, Arc, Pie, Chord,
  DrawFocusRect, TextOut, TextRect, SetPixel, Draw, StretchDraw, CopyRect
};

struct DrawOp {
  DrawKind Kind{};
  // The points of the operation: MoveTo/LineTo/SetPixel/TextOut/Draw one
  // (for LineTo the start and the end: two); Polyline/Polygon all; Arc, Pie
  // and Chord the two corners and the two ray points.
  std::vector<TPoint> Points;
  TRect Rect{};        // Rectangle, FillRect, FrameRect, Ellipse, TextRect, StretchDraw, CopyRect
  std::string Text;    // TextOut, TextRect
  Color PixelColor = clNone;  // SetPixel
  ::ui::Pen Pen;
  ::ui::Brush Brush;
  ::ui::Font Font;
  int BitmapWidth = 0, BitmapHeight = 0;  // Draw, StretchDraw
};

// The original's name of an operation kind ("LineTo").
const char* DrawKindName(DrawKind k);

class RecordingCanvas : public Canvas {
 public:
  // width x height is the surface for ClipRect; forward, when given, also
  // receives every operation (with this canvas's pen, brush and font).
  RecordingCanvas(int width = 640, int height = 480, Canvas* forward = nullptr);

  const std::vector<DrawOp>& Ops() const { return ops_; }
  void Clear() { ops_.clear(); }
  std::size_t Count(DrawKind k) const;
  std::vector<const DrawOp*> OfKind(DrawKind k) const;
  // The texts written by TextOut and TextRect, in order.
  std::vector<std::string> Texts() const;
  // The first TextOut/TextRect whose text equals t, or null.
  const DrawOp* FindText(const std::string& t) const;
  // One line per operation, e.g.
  //   "LineTo 0,0 10,5 pen=clRed,1,solid,copy"
  //   "Rectangle 1,1,9,9 pen=clBlack,1,solid,copy brush=clAqua,solid"
  //   "TextOut 3,4 \"Ala\" font=Arial,10,B,clBlack,900 brush=clear"
  // Pen shown for line figures, brush for filled ones, font for texts.
  std::string Listing() const;
  static std::string Describe(const DrawOp& op);

  // Whether the canvases keep their operations (the default). A program
  // run by its automation script has no one to read them, and a picture of
  // many elements would pile up hundreds of thousands of operations with
  // every repaint: its main loop stops the keeping while it runs. Pixels
  // set without a forward canvas are kept all the same (GetPixel).
  static void KeepOps(bool keep);
  static bool KeepsOps();

  void MoveTo(int x, int y) override;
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
  void DrawFocusRect(const TRect& r) override;
  void TextOut(int x, int y, const std::string& text) override;
  void TextRect(const TRect& r, int x, int y, const std::string& text) override;
  // Without a forward canvas: 6 pixels per character wide, 13 high (an
  // 8-point screen font), so that layouts stay predictable in tests.
  TSize TextExtent(const std::string& text) override;
  // Without a forward canvas: the last colour set at the pixel, else white.
  Color GetPixel(int x, int y) override;
  void SetPixel(int x, int y, Color c) override;
  void Draw(int x, int y, const Bitmap& bitmap) override;
  void StretchDraw(const TRect& r, const Bitmap& bitmap) override;
  void CopyRect(const TRect& r, Canvas& source, const TRect& sourceRect) override;
  TRect ClipRect() const override;

 private:
  DrawOp& Add(DrawKind k);
  void Sync();  // gives the forward canvas this canvas's pen, brush, font and pen position
  int width_, height_;
  Canvas* forward_;
  std::vector<DrawOp> ops_;
  DrawOp scratch_;  // the operation being drawn while none are kept
  std::vector<std::pair<TPoint, Color>> pixels_;
};

}  // namespace ui
