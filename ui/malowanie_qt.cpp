#include "ui/malowanie_qt.h"

#include <algorithm>
#include <numbers>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include <QList>
#include <QString>

#include "ui/bitmap.h"
#include "ui/canvas_image.h"

namespace ui::malowanie {

namespace {
}  // namespace

QColor Kolor(Color c) { return QColor::fromRgb(ColorToArgb(c)); }

Color KolorWTrybie(Color c, PenMode m) {
  if (m == pmBlack) return clBlack;
  if (m == pmWhite) return clWhite;
  return c;
}

QPen PiorQt(const Pen& pen, bool zamkniety, bool skalowany) {
  if (pen.Style == psClear) return QPen(Qt::NoPen);
  QPen q(Kolor(KolorWTrybie(pen.Color, pen.Mode)));
  if (pen.Width <= 1) {
    if (skalowany) {
      q.setWidth(1);
    } else {
      q.setWidth(0);
      q.setCosmetic(true);
    }
    q.setCapStyle(zamkniety ? Qt::SquareCap : Qt::FlatCap);
    q.setJoinStyle(Qt::MiterJoin);
    QList<qreal> wzor;
    switch (pen.Style) {
      case psDash: wzor = {18, 6}; break;
      case psDot: wzor = {3, 3}; break;
      case psDashDot: wzor = {9, 6, 3, 6}; break;
      case psDashDotDot: wzor = {9, 3, 3, 3, 3, 3}; break;
      default: break;
    }
    if (!wzor.isEmpty()) q.setDashPattern(wzor);
  } else {
    q.setWidth(pen.Width);
    q.setCapStyle(Qt::RoundCap);
    q.setJoinStyle(Qt::RoundJoin);
  }
  return q;
}

QBrush PedzelQt(const Brush& b, PenMode m) {
  if (b.Bitmap && !b.Bitmap->Empty()) return QBrush(b.Bitmap->Image());
  QColor k = Kolor(KolorWTrybie(b.Color, m));
  switch (b.Style) {
    case bsClear: return QBrush(Qt::NoBrush);
    case bsSolid: return QBrush(k, Qt::SolidPattern);
    case bsHorizontal: return QBrush(k, Qt::HorPattern);
    case bsVertical: return QBrush(k, Qt::VerPattern);
    case bsFDiagonal: return QBrush(k, Qt::FDiagPattern);
    case bsBDiagonal: return QBrush(k, Qt::BDiagPattern);
    case bsCross: return QBrush(k, Qt::CrossPattern);
    case bsDiagCross: return QBrush(k, Qt::DiagCrossPattern);
  }
  return QBrush(Qt::NoBrush);
}

QRgb Zmieszaj(PenMode m, QRgb P, QRgb D) {
  std::uint32_t w = D;
  switch (m) {
    case pmBlack: w = 0; break;
    case pmWhite: w = 0xFFFFFF; break;
    case pmNop: w = D; break;
    case pmNot: w = ~D; break;
    case pmCopy: w = P; break;
    case pmNotCopy: w = ~P; break;
    case pmMergePenNot: w = P | ~D; break;
    case pmMaskPenNot: w = P & ~D; break;
    case pmMergeNotPen: w = ~P | D; break;
    case pmMaskNotPen: w = ~P & D; break;
    case pmMerge: w = P | D; break;
    case pmNotMerge: w = ~(P | D); break;
    case pmMask: w = P & D; break;
    case pmNotMask: w = ~(P & D); break;
    case pmXor: w = P ^ D; break;
    case pmNotXor: w = ~(P ^ D); break;
  }
  return 0xFF000000u | (w & 0x00FFFFFFu);
}

bool Cienkie(const Pen& p) { return p.Width <= 1; }

bool PedzelWypelnia(const Brush& b) { return b.Style != bsClear || (b.Bitmap && !b.Bitmap->Empty()); }
bool PedzelPelny(const Brush& b) { return b.Style == bsSolid && !(b.Bitmap && !b.Bitmap->Empty()); }

QFont CzcionkaQt(const ::ui::Font& f, int ppi) {
  QFont q(QString::fromStdString(f.Name));
  int px = std::abs(f.Height(ppi));
  q.setPixelSize(px > 0 ? px : 1);
  q.setBold((f.Style & fsBold) != 0);
  q.setItalic((f.Style & fsItalic) != 0);
  q.setUnderline((f.Style & fsUnderline) != 0);
  q.setStrikeOut((f.Style & fsStrikeOut) != 0);
  q.setStyleStrategy(QFont::NoAntialias);
  q.setHintingPreference(QFont::PreferFullHinting);
  return q;
}

QPolygon WielokatQt(const std::vector<TPoint>& pts) {
  QPolygon q;
  q.reserve(static_cast<int>(pts.size()));
  for (const TPoint& t : pts) q << QPoint(t.X, t.Y);
  return q;
}

double Rozpietosc(int a, int b) { return static_cast<double>(b) - a; }

QRectF ProstokatFigury(int x1, int y1, int x2, int y2) {
  return QRectF(x1, y1, Rozpietosc(x1, x2) - 1, Rozpietosc(y1, y2) - 1);
}

double KatLuku(const QRectF& r, int x, int y) {
  double cx = r.center().x(), cy = r.center().y();
  double a = r.width() / 2, b = r.height() / 2;
  double th = std::atan2(-(y - cy), x - cx);
  double t = std::atan2(a * std::sin(th), b * std::cos(th));
  return t * 180.0 / std::numbers::pi;
}

std::pair<int, int> KatyLuku(const QRectF& r, int x3, int y3, int x4, int y4) {
  const double a = KatLuku(r, x3, y3), b = KatLuku(r, x4, y4);
  double rozp = std::fmod(b - a + 720.0, 360.0);
  if (rozp <= 0) rozp = 360.0;
  return {static_cast<int>(std::lround(a * 16)), static_cast<int>(std::lround(rozp * 16))};
}

QImage ObrazDoRysowania(const Bitmap& b) {
  if (!b.Transparent) return b.Image();
  QImage img = b.Image().convertToFormat(QImage::Format_ARGB32);
  QRgb przezr = ColorToArgb(b.EffectiveTransparentColor()) & 0x00FFFFFFu;
  for (int y = 0; y < img.height(); ++y) {
    QRgb* l = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x)
      if ((l[x] & 0x00FFFFFFu) == przezr) l[x] = 0;
  }
  return img;
}

int SkalaObrazu(const QImage& img) { return std::max(1, static_cast<int>(std::lround(img.devicePixelRatio()))); }

QImage PikseleKanwy(Canvas& source, const TRect& sourceRect) {
  if (auto* obraz = dynamic_cast<ImageCanvas*>(&source); obraz && obraz->Image() && !obraz->Image()->isNull()) {
    const int k = SkalaObrazu(*obraz->Image());
    return obraz->Image()->copy(sourceRect.Left * k, sourceRect.Top * k, sourceRect.Width() * k,
                                sourceRect.Height() * k);
  }
  QImage kawalek(sourceRect.Width(), sourceRect.Height(), QImage::Format_RGB32);
  for (int y = 0; y < sourceRect.Height(); ++y)
    for (int x = 0; x < sourceRect.Width(); ++x) {
      Color c = source.GetPixel(sourceRect.Left + x, sourceRect.Top + y);
      kawalek.setPixel(x, y, ColorToArgb(c == -1 ? clBlack : c));
    }
  return kawalek;
}

}  // namespace ui::malowanie
