#pragma once
// The canvas that paints into a Qt image with QPainter: the one painter of
// every real target (screen control, bitmap, printer page, clipboard). The
// image is 32-bit RGB; antialiasing is off so that pixels are exact and XOR
// drawing can be undone.
#include <memory>

#include <QFont>
#include <QImage>
#include <QPainter>

#include "ui/canvas.h"

namespace ui {

// A control's font as the screen shows it: the size in points at 96 pixels
// an inch, as the Qt widgets take it (the layout of forms measures with it).
QFont ScreenFont(const Font& f);

class ImageCanvas : public Canvas {
 public:
  // Paints into *image, which the caller owns and keeps alive; the image may
  // be replaced or resized between operations. A non-RGB32 image is
  // converted on first use.
  explicit ImageCanvas(QImage* image);
  ~ImageCanvas() override;

  // The image, its painting finished (the picture is taken).
  QImage* Image() {
    ZakonczMalowanie();
    return image_;
  }
  // Figures and lines are painted by one painter kept on the image from one
  // operation to the next (a map of many thousand polygons would otherwise
  // begin a painter on the image for every one). The owner of the image
  // ends it before the image is replaced, resized or destroyed; the pixels
  // are in the image all along.
  void ZakonczMalowanie();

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
  TSize TextExtent(const std::string& text) override;
  Color GetPixel(int x, int y) override;
  void SetPixel(int x, int y, Color c) override;
  void Draw(int x, int y, const Bitmap& bitmap) override;
  void StretchDraw(const TRect& r, const Bitmap& bitmap) override;
  void CopyRect(const TRect& r, Canvas& source, const TRect& sourceRect) override;
  TRect ClipRect() const override;

  // Logical pixels per inch used to size fonts (96 on screen and bitmaps;
  // the printer sets its own).
  int PixelsPerInch = 96;

 private:
  bool Gotowy();
  // The kept painter, begun on the image when none is active on it.
  QPainter& Malowanie();
  QImage* image_;
  std::unique_ptr<QPainter> malarz_;
  const uchar* bityMalarza_ = nullptr;
  // The Qt font and its metrics of the last font used for text, kept while
  // the font's name, size and style stay the same: a sketch writes
  // thousands of labels in one font, and building the font for each is
  // most of a label's cost.
  struct CzcionkaTekstu;
  std::unique_ptr<CzcionkaTekstu> czcionka_;
  const CzcionkaTekstu& Czcionka();
  // The glyph cache of the current font; null when the font keeps to Qt.
  struct GlifyCzcionki;
  const GlifyCzcionki* Glify();
  // A text the cache can write and measure: of its characters only, in a
  // font neither turned, underlined nor struck out.
  bool TekstZGlifow(const std::string& text) const;
};

}  // namespace ui
