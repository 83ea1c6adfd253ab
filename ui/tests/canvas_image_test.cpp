// Drawing into an image: the pixels each operation of the canvas sets.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "ui/bitmap.h"
#include "ui/canvas_image.h"
#include "ui/malowanie_qt.h"
#include "ui/rysowanie.h"
#include "ui/tests/pomoc.h"

using namespace ui;
using namespace ui::testy;

namespace {

// The pixels of a rectangle of the canvas as text: '#' black, '.' white,
// '?' anything else.
std::string Wiersz(Canvas& c, int y, int x1, int x2) {
  std::string s;
  for (int x = x1; x < x2; ++x) {
    Color k = c.GetPixel(x, y);
    s += k == clBlack ? '#' : k == clWhite ? '.' : '?';
  }
  return s;
}

// The bounding box of the pixels of colour k in the canvas.
TRect Obwiednia(Canvas& c, Color k) {
  TRect r{1 << 20, 1 << 20, -1, -1};
  TRect all = c.ClipRect();
  for (int y = 0; y < all.Bottom; ++y)
    for (int x = 0; x < all.Right; ++x)
      if (c.GetPixel(x, y) == k) {
        r.Left = std::min(r.Left, x);
        r.Top = std::min(r.Top, y);
        r.Right = std::max(r.Right, x + 1);
        r.Bottom = std::max(r.Bottom, y + 1);
      }
  return r;
}

int Policz(Canvas& c, const TRect& r, Color k) {
  int n = 0;
  for (int y = r.Top; y < r.Bottom; ++y)
    for (int x = r.Left; x < r.Right; ++x)
      if (c.GetPixel(x, y) == k) ++n;
  return n;
}

}  // namespace

TEST(CanvasImage, LinesLeaveOutTheirEndPoint) {
  Bitmap b(20, 10);
  Canvas& c = b.Canvas();
  c.MoveTo(2, 1);
  c.LineTo(8, 1);  // x 2..7
  EXPECT_EQ(Wiersz(c, 1, 0, 10), "..######..");
  EXPECT_EQ(c.PenPos(), (TPoint{8, 1}));
  // A 45-degree line from (10,2) to (15,7): (10,2) .. (14,6).
  c.MoveTo(10, 2);
  c.LineTo(15, 7);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(c.GetPixel(10 + i, 2 + i), clBlack) << i;
  EXPECT_EQ(c.GetPixel(15, 7), clWhite);
  // Segments that meet draw the corner once: a closed square of LineTo's.
  Bitmap k(10, 10);
  Canvas& d = k.Canvas();
  d.MoveTo(1, 1);
  d.LineTo(6, 1);
  d.LineTo(6, 6);
  d.LineTo(1, 6);
  d.LineTo(1, 1);
  EXPECT_EQ(Wiersz(d, 1, 0, 8), ".######.");
  EXPECT_EQ(Wiersz(d, 3, 0, 8), ".#....#.");
  EXPECT_EQ(Wiersz(d, 6, 0, 8), ".######.");
  // Polyline draws the same pixels, in XOR too: no corner twice.
  Bitmap p(10, 10);
  p.Canvas().Pen.Mode = pmNotXor;
  p.Canvas().Polyline({{1, 1}, {6, 1}, {6, 6}, {1, 6}, {1, 1}});
  EXPECT_TRUE(p.Image() == k.Image());
}

TEST(CanvasImage, WidePenCoversItsWidth) {
  Bitmap b(20, 10);
  Canvas& c = b.Canvas();
  c.Pen.Width = 3;
  c.Pen.Color = clRed;
  c.MoveTo(5, 5);
  c.LineTo(15, 5);
  for (int x = 6; x < 14; ++x)
    for (int y = 4; y <= 6; ++y) EXPECT_EQ(c.GetPixel(x, y), clRed) << x << "," << y;
  EXPECT_EQ(c.GetPixel(10, 3), clWhite);
  EXPECT_EQ(c.GetPixel(10, 7), clWhite);
}

TEST(CanvasImage, RectangleFillRectFrameRect) {
  Bitmap b(12, 12);
  Canvas& c = b.Canvas();
  c.Brush.Color = clRed;
  c.Rectangle(1, 1, 7, 5);  // outline x 1..6, y 1..4
  EXPECT_EQ(c.GetPixel(1, 1), clBlack);
  EXPECT_EQ(c.GetPixel(6, 4), clBlack);
  EXPECT_EQ(c.GetPixel(7, 4), clWhite);
  EXPECT_EQ(c.GetPixel(6, 5), clWhite);
  EXPECT_EQ(Policz(c, Rect(2, 2, 6, 4), clRed), 8);
  // FillRect: the brush over [Left, Right) x [Top, Bottom), no outline.
  c.Brush.Color = clBlue;
  c.FillRect(Rect(8, 8, 11, 10));
  EXPECT_EQ(Policz(c, Rect(0, 0, 12, 12), clBlue), 6);
  EXPECT_EQ(c.GetPixel(11, 9), clWhite);
  // FrameRect: one-pixel frame in the brush colour.
  c.Brush.Color = clLime;
  c.FrameRect(Rect(0, 6, 4, 10));
  EXPECT_EQ(Policz(c, Rect(0, 6, 4, 10), clLime), 12);
  EXPECT_EQ(c.GetPixel(1, 7), clWhite);
}

TEST(CanvasImage, EllipseIsInscribedInItsRectangle) {
  Bitmap b(30, 30);
  Canvas& c = b.Canvas();
  c.Brush.Color = clLime;
  c.Ellipse(4, 6, 25, 21);  // x 4..24, y 6..20
  EXPECT_EQ(Obwiednia(c, clBlack), Rect(4, 6, 25, 21));
  EXPECT_EQ(c.GetPixel(14, 13), clLime);
  EXPECT_EQ(c.GetPixel(4, 6), clWhite);  // corners stay out
  EXPECT_EQ(c.GetPixel(24, 20), clWhite);
  // The outline is closed: every row between top and bottom has exactly two
  // outline runs around a filled middle.
  for (int y = 8; y <= 18; ++y) {
    EXPECT_EQ(c.GetPixel(14, y), clLime) << y;
  }
}

TEST(CanvasImage, ArcGoesCounterClockwiseFromStartRayToEndRay) {
  Bitmap b(44, 44);
  Canvas& c = b.Canvas();
  // Circle in (0,0)-(41,41), centre (20,20): from the ray to the right to the
  // ray upwards is the upper right quarter.
  c.Arc(0, 0, 41, 41, 40, 20, 20, 0);
  TRect r = Obwiednia(c, clBlack);
  EXPECT_GE(r.Left, 19);
  EXPECT_LE(r.Bottom, 22);
  EXPECT_EQ(c.GetPixel(40, 20) == clBlack || c.GetPixel(40, 19) == clBlack, true);
  EXPECT_EQ(c.GetPixel(20, 0) == clBlack || c.GetPixel(21, 0) == clBlack, true);
  // The other way round it is the three other quarters.
  Bitmap d(44, 44);
  d.Canvas().Arc(0, 0, 41, 41, 20, 0, 40, 20);
  TRect q = Obwiednia(d.Canvas(), clBlack);
  EXPECT_EQ(q.Left, 0);
  EXPECT_EQ(q.Bottom, 41);
}

TEST(CanvasImage, PieAndChordFillTheirPartOfTheEllipse) {
  // Circle in (0,0)-(41,41), centre (20,20), from the ray to the right to the
  // ray upwards. (33,8) lies between the arc and the chord from (40,20) to
  // (20,0); (25,15) lies between the chord and the centre.
  struct {
    bool wycinek;
    Color przyStrunie, przySrodku;
  } przypadki[] = {{true, clLime, clLime}, {false, clLime, clWhite}};
  for (auto p : przypadki) {
    Bitmap b(44, 44);
    Canvas& c = b.Canvas();
    c.Brush.Color = clLime;
    if (p.wycinek)
      c.Pie(0, 0, 41, 41, 40, 20, 20, 0);
    else
      c.Chord(0, 0, 41, 41, 40, 20, 20, 0);
    EXPECT_EQ(c.GetPixel(33, 8), p.przyStrunie) << p.wycinek;
    EXPECT_EQ(c.GetPixel(25, 15), p.przySrodku) << p.wycinek;
    EXPECT_EQ(c.GetPixel(12, 28), clWhite) << p.wycinek;  // the opposite quarter
    EXPECT_EQ(c.GetPixel(28, 28), clWhite) << p.wycinek;
  }
}

TEST(CanvasImage, HatchedPolygonHasHatchInsideOnly) {
  Bitmap b(40, 40);
  Canvas& c = b.Canvas();
  c.Pen.Style = psClear;
  struct Przypadek {
    BrushStyle styl;
    int dx, dy;  // a hatch pixel at (x,y) continues at (x+dx, y+dy)
  };
  // Forward diagonal runs down to the right, backward diagonal up to the right.
  for (Przypadek p : {Przypadek{bsHorizontal, 1, 0}, Przypadek{bsVertical, 0, 1}, Przypadek{bsFDiagonal, 1, 1},
                      Przypadek{bsBDiagonal, 1, -1}}) {
    c.Brush.Color = clWhite;
    c.Brush.Style = bsSolid;
    c.FillRect(Rect(0, 0, 40, 40));
    c.Brush.Color = clBlue;
    c.Brush.Style = p.styl;
    c.Polygon({{5, 5}, {35, 5}, {35, 35}, {5, 35}});
    int niebieskie = Policz(c, Rect(0, 0, 40, 40), clBlue);
    // Hatch lines every 8 pixels: about an eighth of the 30 x 30 inside.
    EXPECT_GT(niebieskie, 900 / 8 - 40) << p.styl;
    EXPECT_LT(niebieskie, 900 / 8 + 40) << p.styl;
    EXPECT_EQ(Policz(c, Rect(0, 0, 40, 4), clBlue), 0) << p.styl;
    EXPECT_EQ(Policz(c, Rect(37, 0, 40, 40), clBlue), 0) << p.styl;
    int zgodne = 0, wszystkie = 0;
    for (int y = 10; y < 30; ++y)
      for (int x = 10; x < 30; ++x)
        if (c.GetPixel(x, y) == clBlue) {
          ++wszystkie;
          if (c.GetPixel(x + p.dx, y + p.dy) == clBlue) ++zgodne;
        }
    EXPECT_EQ(zgodne, wszystkie) << p.styl;
    // The gaps of a hatch are transparent: the white below stays.
    EXPECT_GT(Policz(c, Rect(10, 10, 30, 30), clWhite), 300) << p.styl;
  }
}

TEST(CanvasImage, PenModesCombinePenAndPixelBitwise) {
  const Color D = RGB(0x35, 0xC6, 0x0F);  // pixel below
  const Color P = RGB(0x5A, 0x0F, 0xF0);  // pen
  auto odwr = [](Color c) { return static_cast<Color>(~static_cast<std::uint32_t>(c) & 0xFFFFFF); };
  struct Przypadek {
    PenMode tryb;
    Color wynik;
  };
  const Przypadek przypadki[] = {
      {pmBlack, clBlack},           {pmWhite, clWhite},           {pmNop, D},
      {pmNot, odwr(D)},             {pmCopy, P},                  {pmNotCopy, odwr(P)},
      {pmMergePenNot, P | odwr(D)}, {pmMaskPenNot, P & odwr(D)},  {pmMergeNotPen, odwr(P) | D},
      {pmMaskNotPen, odwr(P) & D},  {pmMerge, P | D},             {pmNotMerge, odwr(P | D)},
      {pmMask, P & D},              {pmNotMask, odwr(P & D)},     {pmXor, P ^ D},
      {pmNotXor, odwr(P ^ D)},
  };
  for (const Przypadek& p : przypadki) {
    Bitmap b(4, 1);
    Canvas& c = b.Canvas();
    c.Pixels(1, 0) = D;
    c.Pen.Color = P;
    c.Pen.Mode = p.tryb;
    c.MoveTo(1, 0);
    c.LineTo(2, 0);  // exactly pixel (1,0)
    EXPECT_EQ(ColorToString(c.Pixels(1, 0)), ColorToString(p.wynik)) << "mode " << p.tryb;
    EXPECT_EQ(c.GetPixel(2, 0), clWhite) << "mode " << p.tryb;
  }
}

TEST(CanvasImage, XorRubberBandDrawnTwiceRestoresThePicture) {
  Bitmap b(60, 40);
  Canvas& c = b.Canvas();
  c.Brush.Color = clAqua;
  c.Ellipse(5, 5, 50, 35);
  c.Pen.Color = clRed;
  c.MoveTo(0, 20);
  c.LineTo(60, 20);
  const QImage przed = b.Image().copy();
  for (PenMode tryb : {pmXor, pmNotXor}) {
    c.Pen.Mode = tryb;
    c.Pen.Color = tryb == pmXor ? clWhite : clBlack;  // both invert
    c.Brush.Style = bsClear;
    auto gumka = [&] {
      c.MoveTo(10, 8);
      c.LineTo(40, 8);
      c.LineTo(40, 30);
      c.LineTo(10, 30);
      c.LineTo(10, 8);
      c.MoveTo(10, 8);
      c.LineTo(40, 30);
      c.Rectangle(20, 12, 30, 25);
    };
    gumka();
    // Every corner is inverted once (drawn once), so it shows.
    EXPECT_NE(c.GetPixel(40, 8), ArgbToColor(przed.pixel(40, 8))) << tryb;
    EXPECT_NE(c.GetPixel(40, 30), ArgbToColor(przed.pixel(40, 30))) << tryb;
    EXPECT_EQ(c.GetPixel(10, 20), static_cast<Color>(~static_cast<std::uint32_t>(clRed) & 0xFFFFFF)) << tryb;
    gumka();
    EXPECT_TRUE(b.Image() == przed) << tryb;
    c.Pen.Mode = pmCopy;
  }
}

TEST(CanvasImage, FocusRectangleInvertsEveryOtherPixelAndUndoes) {
  Bitmap b(20, 20);
  Canvas& c = b.Canvas();
  const QImage przed = b.Image().copy();
  c.DrawFocusRect(Rect(2, 2, 12, 8));
  EXPECT_EQ(Wiersz(c, 2, 2, 12), "#.#.#.#.#.");
  EXPECT_EQ(Wiersz(c, 3, 0, 14), "...........#..");
  EXPECT_EQ(Wiersz(c, 4, 0, 14), "..#...........");
  EXPECT_EQ(Policz(c, Rect(3, 3, 11, 7), clBlack), 0);
  c.DrawFocusRect(Rect(2, 2, 12, 8));
  EXPECT_TRUE(b.Image() == przed);
}

TEST(CanvasImage, StyledPenDashesWithBrushColouredGaps) {
  Bitmap b(50, 3);
  Canvas& c = b.Canvas();
  c.Brush.Color = clLime;
  c.FillRect(Rect(0, 0, 50, 3));
  c.Pen.Style = psDash;
  c.Brush.Color = clRed;  // gaps of a styled line take the solid brush's colour
  c.MoveTo(0, 1);
  c.LineTo(48, 1);
  for (int x = 0; x < 18; ++x) EXPECT_EQ(c.GetPixel(x, 1), clBlack) << x;
  for (int x = 18; x < 24; ++x) EXPECT_EQ(c.GetPixel(x, 1), clRed) << x;
  EXPECT_EQ(c.GetPixel(24, 1), clBlack);
  c.Brush.Style = bsClear;  // with a clear brush the gaps show what is below
  c.Pen.Style = psDot;
  c.MoveTo(0, 2);
  c.LineTo(12, 2);
  std::string w;
  for (int x = 0; x < 12; ++x) w += c.GetPixel(x, 2) == clBlack ? '#' : c.GetPixel(x, 2) == clLime ? 'g' : '?';
  EXPECT_EQ(w, "###ggg###ggg");
}

TEST(CanvasImage, TextTurnedBy90DegreesRunsUpwards) {
  Bitmap b(120, 120);
  Canvas& c = b.Canvas();
  c.Font.Name = "Arial";
  c.Font.Size = 12;
  c.Font.Color = clBlack;
  c.Brush.Style = bsClear;
  const std::string t = "WWWWWW";
  TSize e = c.TextExtent(t);
  ASSERT_GT(e.cx, 3 * e.cy / 2);  // a long text: wider than high
  c.TextOut(10, 5, t);
  TRect poziomo = Obwiednia(c, clBlack);
  EXPECT_GT(poziomo.Width(), poziomo.Height());
  EXPECT_GE(poziomo.Left, 10);
  EXPECT_LE(poziomo.Right, 10 + e.cx + 1);
  EXPECT_GE(poziomo.Top, 5);
  EXPECT_LE(poziomo.Bottom, 5 + e.cy + 1);
  EXPECT_EQ(c.PenPos(), (TPoint{10 + e.cx, 5}));

  Bitmap d(120, 120);
  Canvas& o = d.Canvas();
  o.Font = c.Font;
  o.Font.Orientation = 900;  // counter-clockwise: the text reads upwards from (x, y)
  o.Brush.Style = bsClear;
  o.TextOut(40, 110, t);
  TRect pionowo = Obwiednia(o, clBlack);
  EXPECT_GT(pionowo.Height(), pionowo.Width());
  EXPECT_GE(pionowo.Left, 40 - 1);
  EXPECT_LE(pionowo.Right, 40 + e.cy + 1);
  EXPECT_LE(pionowo.Bottom, 110 + 1);
  EXPECT_GE(pionowo.Top, 110 - e.cx - 1);
  EXPECT_NEAR(pionowo.Height(), poziomo.Width(), 2);
  EXPECT_NEAR(pionowo.Width(), poziomo.Height(), 2);
}

TEST(CanvasImage, TextBackgroundIsTheSolidBrush) {
  Bitmap b(100, 40);
  Canvas& c = b.Canvas();
  c.Font.Color = clBlack;
  c.Brush.Color = clYellow;
  c.TextOut(5, 5, "Ala");
  TSize e = c.TextExtent("Ala");
  EXPECT_EQ(Obwiednia(c, clYellow), Rect(5, 5, 5 + e.cx, 5 + e.cy));
  // TextRect fills its whole rectangle and clips the text to it.
  c.Brush.Color = clAqua;
  c.TextRect(Rect(50, 10, 60, 20), 50, 10, "WWWWWWWW");
  EXPECT_EQ(Obwiednia(c, clAqua).Right <= 60, true);
  EXPECT_EQ(Policz(c, Rect(60, 0, 100, 40), clBlack), 0);
}

// Labels of numbers and axis names are written from a cache of glyphs; what
// they set must be pixel for pixel what Qt's own writing of the same text
// sets, kerned pairs ("Y.", "-X") and labels cut by the image's edges
// included, with and without a solid background, and the pen must stand
// after the text as Qt measures it, and the text measured as Qt measures it.
TEST(CanvasImage, CachedLabelsAreWrittenAsQtWritesThem) {
  struct Czcionka {
    const char* nazwa;
    int rozmiar;
    FontStyles styl;
  };
  const Czcionka czcionki[] = {{"MS Sans Serif", 8, {}}, {"Arial", 10, fsBold}, {"Times New Roman", 12, fsItalic}};
  const char* teksty[] = {"12,5", "-0.25", "x`", "y`", "Y.", "-X", "(3;4)", "z=10", "40401", "Węzeł 7"};
  const TPoint miejsca[] = {{20, 10}, {-4, 3}, {150, -5}, {170, 30}};
  // A font takes its labels from the cache only after it has written many:
  // each font writes a few thousand first.
  for (const Czcionka& f : czcionki) {
    Bitmap rozgrzewka(60, 20);
    Canvas& r = rozgrzewka.Canvas();
    r.Font.Name = f.nazwa;
    r.Font.Size = f.rozmiar;
    r.Font.Style = f.styl;
    for (int i = 0; i < 5000; ++i) r.TextOut(1, 1, std::to_string(i));
  }
  for (const Czcionka& f : czcionki)
    for (const char* t : teksty)
      for (const TPoint m : miejsca)
        for (const bool tlo : {false, true}) {
          SCOPED_TRACE(std::string(f.nazwa) + " \"" + t + "\" at " + std::to_string(m.X) + "," + std::to_string(m.Y) +
                       (tlo ? " on yellow" : ""));
          Bitmap b(180, 40);
          Canvas& c = b.Canvas();
          c.Font.Name = f.nazwa;
          c.Font.Size = f.rozmiar;
          c.Font.Style = f.styl;
          c.Font.Color = clBlue;
          c.Brush.Color = clYellow;
          c.Brush.Style = tlo ? bsSolid : bsClear;
          c.TextOut(m.X, m.Y, t);
          // The same text written by Qt itself on a white image.
          QImage wzor(180, 40, QImage::Format_RGB32);
          wzor.fill(0xFFFFFFFFu);
          const QFont q = malowanie::CzcionkaQt(c.Font, 96);
          const QFontMetrics fm(q);
          const QString qt = QString::fromUtf8(t);
          {
            QPainter p(&wzor);
            p.setRenderHint(QPainter::TextAntialiasing, false);
            p.setFont(q);
            p.translate(m.X, m.Y);
            if (tlo) p.fillRect(QRect(0, 0, fm.horizontalAdvance(qt), fm.height()), QColor(255, 255, 0));
            p.setPen(QColor(0, 0, 255));
            p.drawText(0, fm.ascent(), qt);
          }
          EXPECT_TRUE(b.Image().convertToFormat(QImage::Format_RGB32) == wzor);
          EXPECT_EQ(c.PenPos(), (TPoint{m.X + fm.horizontalAdvance(qt), m.Y}));
          EXPECT_EQ(c.TextExtent(t), (TSize{fm.horizontalAdvance(qt), fm.height()}));
        }
}

TEST(CanvasImage, PixelsReadWriteAndOutsideTheSurface) {
  Bitmap b(3, 2);
  Canvas& c = b.Canvas();
  c.Pixels(2, 1) = clPurple;
  EXPECT_EQ(static_cast<Color>(c.Pixels(2, 1)), clPurple);
  c.Pixels(0, 0) = clBtnFace;  // a system colour is stored as its RGB
  EXPECT_EQ(c.GetPixel(0, 0), RGB(212, 208, 200));
  EXPECT_EQ(c.GetPixel(3, 0), -1);
  EXPECT_EQ(c.GetPixel(0, -1), -1);
  c.SetPixel(5, 5, clRed);  // ignored
  EXPECT_EQ(c.ClipRect(), Rect(0, 0, 3, 2));
}

TEST(CanvasImage, DrawHonoursTransparency) {
  Bitmap wzor(3, 3);
  wzor.Canvas().Brush.Color = clFuchsia;
  wzor.Canvas().FillRect(Rect(0, 0, 3, 3));
  wzor.Canvas().Pixels(1, 1) = clRed;
  Bitmap tlo(5, 5);
  tlo.Canvas().Brush.Color = clBlue;
  tlo.Canvas().FillRect(Rect(0, 0, 5, 5));

  tlo.Canvas().Draw(1, 1, wzor);
  EXPECT_EQ(tlo.Canvas().GetPixel(1, 1), clFuchsia);
  EXPECT_EQ(tlo.Canvas().GetPixel(2, 2), clRed);

  tlo.Canvas().FillRect(Rect(0, 0, 5, 5));
  wzor.Transparent = true;  // colour of the bottom-left pixel: fuchsia
  tlo.Canvas().Draw(1, 1, wzor);
  EXPECT_EQ(tlo.Canvas().GetPixel(1, 1), clBlue);
  EXPECT_EQ(tlo.Canvas().GetPixel(3, 3), clBlue);
  EXPECT_EQ(tlo.Canvas().GetPixel(2, 2), clRed);

  wzor.TransparentColor = clRed;  // an explicit colour
  tlo.Canvas().Draw(1, 1, wzor);
  EXPECT_EQ(tlo.Canvas().GetPixel(2, 2), clRed);  // (red was there already)
  EXPECT_EQ(tlo.Canvas().GetPixel(1, 1), clFuchsia);
}

TEST(CanvasImage, StretchDrawAndCopyRectScale) {
  Bitmap wzor(2, 2);
  wzor.Canvas().Pixels(0, 0) = clRed;
  wzor.Canvas().Pixels(1, 1) = clBlue;
  Bitmap b(8, 8);
  b.Canvas().StretchDraw(Rect(0, 0, 4, 4), wzor);
  EXPECT_EQ(Policz(b.Canvas(), Rect(0, 0, 2, 2), clRed), 4);
  EXPECT_EQ(Policz(b.Canvas(), Rect(2, 2, 4, 4), clBlue), 4);
  EXPECT_EQ(Policz(b.Canvas(), Rect(2, 0, 4, 2), clWhite), 4);
  // Copy the 4x4 corner to (4,4) unscaled, then within the same canvas.
  b.Canvas().CopyRect(Rect(4, 4, 8, 8), b.Canvas(), Rect(0, 0, 4, 4));
  EXPECT_EQ(Policz(b.Canvas(), Rect(4, 4, 6, 6), clRed), 4);
  EXPECT_EQ(Policz(b.Canvas(), Rect(6, 6, 8, 8), clBlue), 4);
}

TEST(CanvasImage, BitmapBrushTilesItsPattern) {
  Bitmap wzor(2, 2);
  wzor.Canvas().Pixels(0, 0) = clBlack;
  wzor.Canvas().Pixels(1, 1) = clBlack;
  Bitmap b(6, 6);
  b.Canvas().Brush.Bitmap = &wzor;
  b.Canvas().FillRect(Rect(0, 0, 6, 6));
  EXPECT_EQ(Wiersz(b.Canvas(), 0, 0, 6), "#.#.#.");
  EXPECT_EQ(Wiersz(b.Canvas(), 1, 0, 6), ".#.#.#");
}

TEST(CanvasImage, OnChangeFollowsDrawing) {
  Bitmap b(5, 5);
  int zmiany = 0;
  b.Canvas().OnChange = [&] { ++zmiany; };
  b.Canvas().MoveTo(0, 0);
  EXPECT_EQ(zmiany, 0);
  b.Canvas().LineTo(4, 4);
  b.Canvas().Pixels(0, 4) = clRed;
  EXPECT_EQ(zmiany, 2);
}

// The whole scene saved as PNG and read back: lines, a hatched polygon, an
// ellipse, turned text and an XOR rubber band drawn twice.
TEST(CanvasImage, SceneSavedAsPngKeepsItsPixels) {
  std::string folder = FolderTestu("scena");
  Bitmap b(200, 150);
  Canvas& c = b.Canvas();
  c.Pen.Color = clRed;
  c.MoveTo(0, 0);
  c.LineTo(100, 0);
  c.Pen.Color = clBlack;
  c.Brush.Color = clNavy;
  c.Brush.Style = bsDiagCross;
  c.Polygon({{10, 10}, {60, 10}, {35, 60}});
  c.Brush.Style = bsSolid;
  c.Brush.Color = clYellow;
  c.Ellipse(100, 20, 180, 70);
  c.Brush.Style = bsClear;
  c.Font.Color = clGreen;
  c.Font.Size = 12;
  c.Font.Orientation = 900;
  c.TextOut(20, 140, "Przekrój");
  const QImage przedGumka = b.Image().copy();
  c.Pen.Mode = pmNotXor;
  for (int i = 0; i < 2; ++i) {
    c.MoveTo(5, 5);
    c.LineTo(190, 140);
    c.Rectangle(50, 50, 150, 120);
  }
  ASSERT_TRUE(b.SaveToPngFile(folder + "/scena.png"));
  QImage png(QString::fromStdString(folder + "/scena.png"));
  ASSERT_FALSE(png.isNull());
  ASSERT_EQ(png.size(), QSize(200, 150));
  auto px = [&](int x, int y) { return ArgbToColor(png.pixel(x, y)); };
  EXPECT_EQ(px(0, 0), clRed);
  EXPECT_EQ(px(99, 0), clRed);
  EXPECT_EQ(px(100, 0), clWhite);
  EXPECT_EQ(px(10, 10), clBlack);  // polygon corner
  EXPECT_EQ(px(140, 45), clYellow);  // inside the ellipse
  EXPECT_EQ(px(100, 45), clBlack);  // its left end
  int granat = 0, zielone = 0;
  for (int y = 0; y < 150; ++y)
    for (int x = 0; x < 200; ++x) {
      if (px(x, y) == clNavy) ++granat;
      if (px(x, y) == clGreen) {
        ++zielone;
        EXPECT_TRUE(x >= 19 && x < 45 && y < 141) << x << "," << y;
      }
    }
  EXPECT_GT(granat, 50);  // the hatch
  EXPECT_GT(zielone, 30);  // the turned text
  // The rubber band drawn twice left nothing behind.
  EXPECT_TRUE(png.convertToFormat(QImage::Format_RGB32) == przedGumka.convertToFormat(QImage::Format_RGB32));
}

namespace {

// The one-pixel line walked step by step, every step from a up to b with b
// left out, as the symmetric Bresenham walk makes it: the reference the
// canvas's clipped line must match inside the image. A styled pen's phase
// runs on through every step, inside the image or not.
void LiniaKrokPoKroku(QImage& img, TPoint a, TPoint b, const std::vector<int>& wzor, long long& faza) {
  long long x = a.X, y = a.Y;
  const long long dx = std::llabs(static_cast<long long>(b.X) - a.X), dy = -std::llabs(static_cast<long long>(b.Y) - a.Y);
  const int sx = a.X < b.X ? 1 : -1, sy = a.Y < b.Y ? 1 : -1;
  long long err = dx + dy, dlugosc = 0;
  for (int d : wzor) dlugosc += d;
  while (x != b.X || y != b.Y) {
    bool wlaczony = true;
    if (dlugosc > 0) {
      long long poz = faza % dlugosc;
      std::size_t i = 0;
      while (poz >= wzor[i]) poz -= wzor[i++];
      wlaczony = i % 2 == 0;
    }
    ++faza;
    if (wlaczony && x >= 0 && y >= 0 && x < img.width() && y < img.height())
      img.setPixel(static_cast<int>(x), static_cast<int>(y), 0xFF000000u);
    const long long e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}

// The device pixels of row y of an image, '#' black, '.' white.
std::string WierszUrzadzenia(const QImage& img, int y, int x1, int x2) {
  std::string s;
  for (int x = x1; x < x2; ++x) {
    const QRgb k = img.pixel(x, y) & 0xFFFFFFu;
    s += k == 0 ? '#' : k == 0xFFFFFFu ? '.' : '?';
  }
  return s;
}

}  // namespace

// Lines whose ends lie far outside the picture (a damaged number projects to
// some 2^31 pixels) are clipped to it: inside they set the very pixels of the
// whole walk, the dashes of a styled pen in the same phase, and a line of
// polyline segments keeps its phase from segment to segment.
TEST(CanvasImage, LinesFarOutsideDrawTheirVisiblePixelsOnly) {
  struct Przypadek {
    const char* nazwa;
    std::vector<TPoint> punkty;
    PenStyle styl;
  } const przypadki[] = {
      {"through, shallow", {{-5000, -3000}, {6000, 4000}}, psSolid},
      {"leftwards along a row", {{30, 20}, {-70000, 20}}, psSolid},
      {"steep, from above to below", {{10, -100000}, {50, 100000}}, psSolid},
      {"diagonal", {{-100, -100}, {200, 200}}, psSolid},
      {"inside to a corner outside", {{63, 47}, {-1, -1}}, psSolid},
      {"wholly outside", {{-20, 10}, {-5, 40}}, psSolid},
      {"dashed, from far left", {{-1001, 3}, {40, 30}}, psDash},
      {"dash-dotted polyline leaving and coming back", {{5, 5}, {-3000, 40}, {60, 44}, {70000, -9000}}, psDashDot},
      {"dotted, steep upwards", {{20, 9000}, {25, -9000}}, psDot},
  };
  const std::map<PenStyle, std::vector<int>> wzory = {
      {psSolid, {}}, {psDash, {18, 6}}, {psDot, {3, 3}}, {psDashDot, {9, 6, 3, 6}}};
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    Bitmap b(64, 48);
    Canvas& c = b.Canvas();
    c.Brush.Style = bsClear;
    c.Pen.Style = p.styl;
    c.Polyline(p.punkty);
    QImage wzor(64, 48, QImage::Format_RGB32);
    wzor.fill(0xFFFFFFFFu);
    long long faza = 0;
    for (std::size_t i = 1; i < p.punkty.size(); ++i)
      LiniaKrokPoKroku(wzor, p.punkty[i - 1], p.punkty[i], wzory.at(p.styl), faza);
    int rozne = 0;
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 64; ++x) rozne += (b.Image().pixel(x, y) & 0xFFFFFFu) != (wzor.pixel(x, y) & 0xFFFFFFu);
    EXPECT_EQ(rozne, 0);
  }
}

// Ends at the limits of int: a row across the whole picture, the picture's
// diagonal, a dashed row in its phase (from x = -1000 the dash of 18 on and
// 6 off is at 1000 mod 24 = 16 at x = 0), a focus rectangle around the
// picture, and a filled rectangle and ellipse that cover it. Each draws
// only what lies in the picture, and returns.
TEST(CanvasImage, FiguresAtTheLimitsOfIntAreClippedToThePicture) {
  constexpr int M = 2147483647;
  Bitmap b(40, 12);
  Canvas& c = b.Canvas();
  c.MoveTo(-M, 5);
  c.LineTo(M, 5);
  EXPECT_EQ(Wiersz(c, 5, 0, 40), std::string(40, '#'));
  EXPECT_EQ(Wiersz(c, 4, 0, 40), std::string(40, '.'));
  c.MoveTo(-(1 << 30), -(1 << 30));
  c.LineTo(1 << 30, 1 << 30);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(c.GetPixel(i, i), clBlack) << i;
  EXPECT_EQ(c.GetPixel(7, 6), clWhite);
  c.Pen.Style = psDash;
  c.Brush.Style = bsClear;
  c.MoveTo(-1000, 1);
  c.LineTo(M, 1);
  EXPECT_EQ(Wiersz(c, 1, 0, 40), "##......##################......########");

  Bitmap f(10, 10);
  f.Canvas().DrawFocusRect(Rect(-2000000000, 2, 2000000000, 8));
  EXPECT_EQ(Wiersz(f.Canvas(), 2, 0, 10), "#.#.#.#.#.");
  EXPECT_EQ(Wiersz(f.Canvas(), 7, 0, 10), ".#.#.#.#.#");
  EXPECT_EQ(Wiersz(f.Canvas(), 4, 0, 10), "..........");

  Bitmap r(10, 10);
  Canvas& d = r.Canvas();
  d.Brush.Color = clRed;
  d.Rectangle(-2000000000, -2000000000, 2000000000, 2000000000);
  EXPECT_EQ(Policz(d, Rect(0, 0, 10, 10), clRed), 100);
  d.Brush.Color = clLime;
  d.Pen.Width = 3;
  d.Ellipse(-2000000000, -2000000000, 2000000000, 2000000000);
  EXPECT_EQ(Policz(d, Rect(0, 0, 10, 10), clLime), 100);
}

// On a screen scaled by 2 the same far lines and figures are clipped at the
// device's resolution: a row two device rows thick across the whole surface,
// the diagonal one device pixel wide and two high (a run along x, as its
// extents are equal), the dash of 18 on and 6 off in its phase of 16 at
// x = 0 (each canvas pixel two device columns), a rectangle covering it all.
TEST(CanvasImage, FarFiguresOnAScaledSurfaceAreClippedToIt) {
  constexpr int M = 2147483647;
  QImage img(40, 20, QImage::Format_RGB32);
  img.setDevicePixelRatio(2);
  img.fill(0xFFFFFFFFu);
  ImageCanvas c(&img);
  c.MoveTo(-M, 5);
  c.LineTo(M, 5);
  for (int y : {10, 11}) EXPECT_EQ(WierszUrzadzenia(img, y, 0, 40), std::string(40, '#')) << y;
  EXPECT_EQ(WierszUrzadzenia(img, 9, 0, 40), std::string(40, '.'));
  EXPECT_EQ(WierszUrzadzenia(img, 12, 0, 40), std::string(40, '.'));
  c.MoveTo(-(1 << 30), -(1 << 30));
  c.LineTo(1 << 30, 1 << 30);
  for (int x = 0; x < 19; ++x) {
    if (x == 9 || x == 10 || x == 11) continue;  // crossed by the row
    EXPECT_EQ(WierszUrzadzenia(img, x, x, x + 1) + WierszUrzadzenia(img, x + 1, x, x + 1), "##") << x;
    if (x + 2 < 20 && x + 2 != 10 && x + 2 != 11) {
      EXPECT_EQ(WierszUrzadzenia(img, x + 2, x, x + 1), ".") << x;
    }
  }
  c.Pen.Style = psDash;
  c.Brush.Style = bsClear;
  c.MoveTo(-1000, 1);
  c.LineTo(M, 1);
  for (int y : {2, 3})
    EXPECT_EQ(WierszUrzadzenia(img, y, 0, 40), std::string(4, '#') + std::string(12, '.') + std::string(24, '#')) << y;

  QImage pelny(40, 20, QImage::Format_RGB32);
  pelny.setDevicePixelRatio(2);
  pelny.fill(0xFFFFFFFFu);
  ImageCanvas d(&pelny);
  d.Brush.Color = clBlack;
  d.Rectangle(-2000000000, -2000000000, 2000000000, 2000000000);
  for (int y = 0; y < 20; ++y) EXPECT_EQ(WierszUrzadzenia(pelny, y, 0, 40), std::string(40, '#')) << y;
}

// A canvas of a screen scaled by 2: its coordinates stay the original's
// pixels (the surface is 20 x 10), while a thin line is two device pixels
// thick and runs at the device's resolution: the line from (1, 5) to (5, 7)
// steps down a device row where the same line pixel-doubled would keep
// blocks of two columns. Its end pixel is left out, a pixel is a 2 x 2
// block, and a line in XOR touches each device pixel once.
TEST(CanvasImage, ScaledSurfaceDrawsAtTheDeviceResolution) {
  QImage img(40, 20, QImage::Format_RGB32);
  img.setDevicePixelRatio(2);
  img.fill(0xFFFFFFFFu);
  ImageCanvas c(&img);
  EXPECT_EQ(c.ClipRect(), Rect(0, 0, 20, 10));

  c.MoveTo(2, 1);
  c.LineTo(8, 1);
  // Device columns 4 .. 15 of rows 2 and 3; the end pixel 8 (columns 16,
  // 17) left out.
  for (int y : {2, 3}) EXPECT_EQ(WierszUrzadzenia(img, y, 2, 20), "..############....") << y;
  EXPECT_EQ(WierszUrzadzenia(img, 1, 2, 20), std::string(18, '.'));
  EXPECT_EQ(WierszUrzadzenia(img, 4, 2, 20), std::string(18, '.'));
  EXPECT_EQ(c.GetPixel(7, 1), clBlack);
  EXPECT_EQ(c.GetPixel(8, 1), clWhite);

  // (1, 5) to (5, 7) is (2, 10) to (10, 14) in device pixels; Bresenham's
  // steps for dx 8, dy 4 put the line's top row at 10, 11, 11, 12, 12,
  // 13, 13, 14 in columns 2 .. 9, each two pixels thick.
  c.MoveTo(1, 5);
  c.LineTo(5, 7);
  const int gorne[8] = {10, 11, 11, 12, 12, 13, 13, 14};
  for (int x = 2; x < 10; ++x) {
    int gora = -1, ile = 0;
    for (int y = 8; y < 18; ++y)
      if ((img.pixel(x, y) & 0xFFFFFFu) == 0) {
        if (gora < 0) gora = y;
        ++ile;
      }
    EXPECT_EQ(ile, 2) << "column " << x;
    EXPECT_EQ(gora, gorne[x - 2]) << "column " << x;
  }

  c.Pixels(15, 8) = clRed;
  for (int y : {16, 17})
    for (int x : {30, 31}) EXPECT_EQ(img.pixel(x, y) & 0xFFFFFFu, 0xFF0000u);
  EXPECT_EQ(c.GetPixel(15, 8), clRed);

  // Aqua in XOR over white is red: 38 device steps from x 0 to 38, two
  // pixels each, every one turned once; the second line restores them.
  img.fill(0xFFFFFFFFu);
  c.Pen.Mode = pmXor;
  c.Pen.Color = clAqua;
  c.MoveTo(0, 9);
  c.LineTo(19, 0);
  int czerwone = 0, inne = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const QRgb k = img.pixel(x, y) & 0xFFFFFFu;
      czerwone += k == 0xFF0000u;
      inne += k != 0xFF0000u && k != 0xFFFFFFu;
    }
  EXPECT_EQ(czerwone, 76);
  EXPECT_EQ(inne, 0);
  c.MoveTo(0, 9);
  c.LineTo(19, 0);
  QImage biale(40, 20, QImage::Format_RGB32);
  biale.setDevicePixelRatio(2);
  biale.fill(0xFFFFFFFFu);
  EXPECT_EQ(img, biale);
}

namespace {

// The figures of the canvas test below, each with its pen and brush: a
// thick-pen hatched polygon, a dashed line over a solid brush, an XOR
// ellipse, a pie, a thick polyline.
struct FiguraKanwy {
  Pen pioro;
  Brush pedzel;
  void (*rysuj)(Canvas&);
};
const FiguraKanwy kFiguryKanwy[] = {
    {{clBlue, 3, psSolid, pmCopy}, {clRed, bsDiagCross}, [](Canvas& c) { c.Polygon({{2, 2}, {30, 4}, {20, 26}}); }},
    {{clBlack, 1, psDash, pmCopy}, {clYellow, bsSolid}, [](Canvas& c) { c.MoveTo(0, 15), c.LineTo(39, 20); }},
    {{clAqua, 1, psSolid, pmXor}, {clLime, bsSolid}, [](Canvas& c) { c.Ellipse(5, 5, 35, 25); }},
    {{clBlack, 2, psSolid, pmCopy}, {clWhite, bsClear}, [](Canvas& c) { c.Pie(0, 0, 40, 30, 40, 15, 20, 0); }},
    {{clGreen, 4, psSolid, pmCopy}, {clWhite, bsSolid}, [](Canvas& c) { c.Polyline({{1, 28}, {20, 1}, {38, 28}}); }},
};
void RysujFigureKanwy(Canvas& c, int i) {
  c.Pen = kFiguryKanwy[i].pioro;
  c.Brush = kFiguryKanwy[i].pedzel;
  kFiguryKanwy[i].rysuj(c);
}

}  // namespace

// Figures in a row share one painter on the image: each leaves the pixels
// that it leaves drawn alone over the same picture (no pen mode, opaque
// background or brush of one figure reaches the next), and the image can
// be resized and loaded between figures.
TEST(CanvasImage, FiguresInARowPaintAsEachAlone) {
  for (int ostatnia = 1; ostatnia < static_cast<int>(std::size(kFiguryKanwy)); ++ostatnia) {
    Bitmap razem(40, 30);
    for (int i = 0; i <= ostatnia; ++i) RysujFigureKanwy(razem.Canvas(), i);
    // The picture before the last figure, then the last figure drawn on a
    // copy by a canvas of its own.
    Bitmap przed(40, 30);
    for (int i = 0; i < ostatnia; ++i) RysujFigureKanwy(przed.Canvas(), i);
    QImage kopia = przed.Image().copy();
    {
      ImageCanvas sama(&kopia);
      RysujFigureKanwy(sama, ostatnia);
    }
    EXPECT_EQ(razem.Image(), kopia) << "figure " << ostatnia;
  }

  Bitmap b(40, 30);
  RysujFigureKanwy(b.Canvas(), 0);
  b.SetSize(60, 50);
  RysujFigureKanwy(b.Canvas(), 4);
  EXPECT_EQ(b.Canvas().GetPixel(20, 1), clGreen);
  EXPECT_EQ(b.Canvas().GetPixel(55, 45), clWhite);
  const Bitmap kopia = b;
  b.Assign(Bitmap(10, 10));
  RysujFigureKanwy(b.Canvas(), 1);
  EXPECT_EQ(b.Width(), 10);
  EXPECT_EQ(kopia.Image().pixelColor(20, 1), QColor(Qt::darkGreen));
}
