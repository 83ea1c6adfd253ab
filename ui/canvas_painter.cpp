#include "ui/canvas_painter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QFontMetrics>
#include <QString>

#include "ui/bitmap.h"
#include "ui/canvas_image.h"
#include "ui/malowanie_qt.h"
#include "ui/rysowanie.h"

namespace ui {

using namespace malowanie;

namespace {

// A colour drawn in a pen mode as it comes out over white paper.
QColor NaPapierze(Color c, PenMode m) { return QColor::fromRgb(Zmieszaj(m, ColorToArgb(c), 0xFFFFFFFFu)); }

QBrush PedzelNaPapierze(const Brush& b, PenMode m) {
  QBrush q = PedzelQt(b, pmCopy);
  if (q.style() != Qt::NoBrush && q.style() != Qt::TexturePattern) q.setColor(NaPapierze(b.Color, m));
  return q;
}

// The painter set up for one operation and put back after it. Outlines
// are drawn along the middle of their pixels (half a pixel in), so that a
// line one pixel wide covers the pixels the picture of the page shows.
struct Operacja {
  QPainter& p;
  bool rysuj;
  Operacja(QPainter& malarz, const Pen& pen, const Brush& brush, bool piorem, bool pedzlem, bool zamkniety = false)
      : p(malarz), rysuj(pen.Mode != pmNop) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    QPen q = piorem ? PiorQt(pen, zamkniety, true) : QPen(Qt::NoPen);
    if (q.style() != Qt::NoPen) q.setColor(NaPapierze(KolorWTrybie(pen.Color, pen.Mode), pen.Mode));
    p.setPen(q);
    p.setBrush(pedzlem ? PedzelNaPapierze(brush, pen.Mode) : QBrush(Qt::NoBrush));
    if (piorem && Cienkie(pen) && pen.Style >= psDash && pen.Style <= psDashDotDot && PedzelPelny(brush)) {
      // Gaps of styled lines take the brush colour, as on the screen.
      p.setBackgroundMode(Qt::OpaqueMode);
      p.setBackground(QBrush(Kolor(brush.Color)));
    }
    if (piorem) p.translate(0.5, 0.5);
  }
  ~Operacja() { p.restore(); }
  Operacja(const Operacja&) = delete;
  Operacja& operator=(const Operacja&) = delete;
};

QFont CzcionkaWektorowa(const Font& f, int ppi) {
  QFont q = CzcionkaQt(f, ppi);
  // The outlines of the glyphs go into the file; nothing is smoothed there.
  q.setStyleStrategy(QFont::PreferDefault);
  return q;
}

// A canvas rectangle on the page: its width and height in double, as the
// corners of far points (a damaged number) would overflow them in int.
QRectF Prostokat(const TRect& r) {
  return QRectF(r.Left, r.Top, Rozpietosc(r.Left, r.Right), Rozpietosc(r.Top, r.Bottom));
}

}  // namespace

PainterCanvas::PainterCanvas(QPainter* painter, int width, int height) : p_(painter), width_(width), height_(height) {}

void PainterCanvas::LineTo(int x, int y) {
  const TPoint od = penPos_;
  penPos_ = {x, y};
  if (!p_ || Pen.Style == psClear || Pen.Mode == pmNop) return;
  Operacja o(*p_, Pen, Brush, true, false);
  o.p.drawLine(QPointF(od.X, od.Y), QPointF(x, y));
  Changed();
}

void PainterCanvas::Polyline(const std::vector<TPoint>& points) {
  if (!p_ || points.size() < 2 || Pen.Style == psClear || Pen.Mode == pmNop) return;
  Operacja o(*p_, Pen, Brush, true, false);
  o.p.drawPolyline(WielokatQt(points));
  Changed();
}

void PainterCanvas::Polygon(const std::vector<TPoint>& points) {
  if (!p_ || points.size() < 2) return;
  Operacja o(*p_, Pen, Brush, true, true, true);
  if (!o.rysuj) return;
  o.p.drawPolygon(WielokatQt(points), Qt::OddEvenFill);
  Changed();
}

void PainterCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  if (!p_ || Pen.Mode == pmNop) return;
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  if (Rozpietosc(x1, x2) < 1 || Rozpietosc(y1, y2) < 1) return;
  if (PedzelWypelnia(Brush)) {
    Operacja o(*p_, Pen, Brush, false, false);
    o.p.fillRect(QRectF(x1, y1, Rozpietosc(x1, x2), Rozpietosc(y1, y2)), PedzelNaPapierze(Brush, Pen.Mode));
  }
  if (Pen.Style != psClear) {
    Operacja o(*p_, Pen, Brush, true, false, true);
    o.p.drawRect(ProstokatFigury(x1, y1, x2, y2));
  }
  Changed();
}

void PainterCanvas::FillRect(const TRect& r) {
  if (!p_ || r.IsEmpty() || !PedzelWypelnia(Brush)) return;
  // The brush fill of the original ignores the pen mode.
  p_->fillRect(Prostokat(r), PedzelQt(Brush, pmCopy));
  Changed();
}

void PainterCanvas::FrameRect(const TRect& r) {
  if (!p_ || r.IsEmpty()) return;
  const QColor k = Kolor(Brush.Color);
  const double szer = Rozpietosc(r.Left, r.Right), wys = Rozpietosc(r.Top, r.Bottom);
  p_->fillRect(QRectF(r.Left, r.Top, szer, 1), k);
  p_->fillRect(QRectF(r.Left, r.Bottom - 1.0, szer, 1), k);
  p_->fillRect(QRectF(r.Left, r.Top, 1, wys), k);
  p_->fillRect(QRectF(r.Right - 1.0, r.Top, 1, wys), k);
  Changed();
}

void PainterCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  if (!p_) return;
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  if (Rozpietosc(x1, x2) < 2 || Rozpietosc(y1, y2) < 2) return;
  Operacja o(*p_, Pen, Brush, true, true, true);
  if (!o.rysuj) return;
  o.p.drawEllipse(ProstokatFigury(x1, y1, x2, y2));
  Changed();
}

namespace {
enum class RodzajLuku { Sam, Wycinek, Odcinek };

bool RysujLuk(QPainter& p, const Pen& pen, const Brush& brush, RodzajLuku rodzaj, int x1, int y1, int x2, int y2, int x3,
              int y3, int x4, int y4) {
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  if (Rozpietosc(x1, x2) < 2 || Rozpietosc(y1, y2) < 2) return false;
  Operacja o(p, pen, brush, true, rodzaj != RodzajLuku::Sam, true);
  if (!o.rysuj) return false;
  const QRectF r = ProstokatFigury(x1, y1, x2, y2);
  const auto [od, dlugosc] = KatyLuku(r, x3, y3, x4, y4);
  switch (rodzaj) {
    case RodzajLuku::Sam: o.p.drawArc(r, od, dlugosc); break;
    case RodzajLuku::Wycinek: o.p.drawPie(r, od, dlugosc); break;
    case RodzajLuku::Odcinek: o.p.drawChord(r, od, dlugosc); break;
  }
  return true;
}
}  // namespace

void PainterCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  if (!p_ || Pen.Style == psClear) return;
  if (RysujLuk(*p_, Pen, Brush, RodzajLuku::Sam, x1, y1, x2, y2, x3, y3, x4, y4)) Changed();
}

void PainterCanvas::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  if (p_ && RysujLuk(*p_, Pen, Brush, RodzajLuku::Wycinek, x1, y1, x2, y2, x3, y3, x4, y4)) Changed();
}

void PainterCanvas::Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  if (p_ && RysujLuk(*p_, Pen, Brush, RodzajLuku::Odcinek, x1, y1, x2, y2, x3, y3, x4, y4)) Changed();
}

void PainterCanvas::DrawFocusRect(const TRect&) {}

void PainterCanvas::TextOut(int x, int y, const std::string& text) {
  EnsureGuiApplication();
  const QFont f = CzcionkaWektorowa(Font, PixelsPerInch);
  const QFontMetrics fm(CzcionkaQt(Font, PixelsPerInch));
  const QString t = QString::fromStdString(text);
  const int szer = fm.horizontalAdvance(t);
  if (p_ && !text.empty()) {
    p_->save();
    p_->setFont(f);
    p_->translate(x, y);
    if (Font.Orientation != 0) p_->rotate(-Font.Orientation / 10.0);
    if (PedzelPelny(Brush)) p_->fillRect(QRect(0, 0, szer, fm.height()), Kolor(Brush.Color));
    p_->setPen(Kolor(Font.Color));
    p_->drawText(QPointF(0, fm.ascent()), t);
    p_->restore();
    Changed();
  }
  penPos_ = {x + szer, y};
}

void PainterCanvas::TextRect(const TRect& r, int x, int y, const std::string& text) {
  EnsureGuiApplication();
  if (!p_) return;
  const QFontMetrics fm(CzcionkaQt(Font, PixelsPerInch));
  p_->save();
  const QRectF obszar = Prostokat(r);
  p_->setClipRect(obszar);
  if (PedzelPelny(Brush) && !r.IsEmpty()) p_->fillRect(obszar, Kolor(Brush.Color));
  p_->setFont(CzcionkaWektorowa(Font, PixelsPerInch));
  p_->translate(x, y);
  if (Font.Orientation != 0) p_->rotate(-Font.Orientation / 10.0);
  p_->setPen(Kolor(Font.Color));
  p_->drawText(QPointF(0, fm.ascent()), QString::fromStdString(text));
  p_->restore();
  Changed();
}

TSize PainterCanvas::TextExtent(const std::string& text) {
  EnsureGuiApplication();
  const QFontMetrics fm(CzcionkaQt(Font, PixelsPerInch));
  return {fm.horizontalAdvance(QString::fromStdString(text)), fm.height()};
}

Color PainterCanvas::GetPixel(int, int) { return -1; }

void PainterCanvas::SetPixel(int x, int y, Color c) {
  if (!p_ || x < 0 || y < 0 || x >= width_ || y >= height_) return;
  p_->fillRect(QRect(x, y, 1, 1), Kolor(c));
  Changed();
}

void PainterCanvas::Draw(int x, int y, const Bitmap& bitmap) {
  if (!p_ || bitmap.Empty()) return;
  p_->drawImage(QPoint(x, y), ObrazDoRysowania(bitmap));
  Changed();
}

void PainterCanvas::StretchDraw(const TRect& r, const Bitmap& bitmap) {
  if (!p_ || bitmap.Empty() || r.IsEmpty()) return;
  p_->drawImage(Prostokat(r), ObrazDoRysowania(bitmap));
  Changed();
}

void PainterCanvas::CopyRect(const TRect& r, Canvas& source, const TRect& sourceRect) {
  if (!p_ || r.IsEmpty() || sourceRect.IsEmpty()) return;
  p_->drawImage(Prostokat(r), PikseleKanwy(source, sourceRect));
  Changed();
}

TRect PainterCanvas::ClipRect() const { return {0, 0, width_, height_}; }

}  // namespace ui
