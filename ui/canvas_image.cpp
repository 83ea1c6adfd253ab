#include "ui/canvas_image.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QString>

#include "ui/bitmap.h"
#include "ui/rysowanie.h"

namespace ui {

namespace {

constexpr double kPi = 3.14159265358979323846;

QColor Kolor(Color c) { return QColor::fromRgb(ColorToArgb(c)); }

// The composition of a pen mode on a 32-bit image; false for pmNop, which
// draws nothing. pmBlack and pmWhite replace the colour.
bool UstawTryb(QPainter& p, PenMode m) {
  using CM = QPainter::CompositionMode;
  CM cm = QPainter::CompositionMode_SourceOver;
  switch (m) {
    case pmNop: return false;
    case pmBlack:
    case pmWhite:
    case pmCopy: cm = QPainter::CompositionMode_SourceOver; break;
    case pmNot: cm = QPainter::RasterOp_NotDestination; break;
    case pmNotCopy: cm = QPainter::RasterOp_NotSource; break;
    case pmMergePenNot: cm = QPainter::RasterOp_SourceOrNotDestination; break;
    case pmMaskPenNot: cm = QPainter::RasterOp_SourceAndNotDestination; break;
    case pmMergeNotPen: cm = QPainter::RasterOp_NotSourceOrDestination; break;
    case pmMaskNotPen: cm = QPainter::RasterOp_NotSourceAndDestination; break;
    case pmMerge: cm = QPainter::RasterOp_SourceOrDestination; break;
    case pmNotMerge: cm = QPainter::RasterOp_NotSourceAndNotDestination; break;
    case pmMask: cm = QPainter::RasterOp_SourceAndDestination; break;
    case pmNotMask: cm = QPainter::RasterOp_NotSourceOrNotDestination; break;
    case pmXor: cm = QPainter::RasterOp_SourceXorDestination; break;
    case pmNotXor: cm = QPainter::RasterOp_NotSourceXorDestination; break;
  }
  p.setCompositionMode(cm);
  return true;
}

Color KolorWTrybie(Color c, PenMode m) {
  if (m == pmBlack) return clBlack;
  if (m == pmWhite) return clWhite;
  return c;
}

// Thin pens are one pixel wide and leave out the last point of a line, as the
// original's lines do; wide pens have round ends and joins. Styled pens are
// thin only (a wide pen draws solid).
QPen PiorQt(const Pen& pen, bool zamkniety = false) {
  if (pen.Style == psClear) return QPen(Qt::NoPen);
  QPen q(Kolor(KolorWTrybie(pen.Color, pen.Mode)));
  if (pen.Width <= 1) {
    q.setWidth(0);
    q.setCosmetic(true);
    // Closed figures keep every pixel of their outline.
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

// The colour of a pixel drawn in a pen mode: pen P over pixel D, bit by bit.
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

// On and off runs of the styled thin pens, in pixels.
const std::vector<int>* WzorPiora(PenStyle s) {
  static const std::vector<int> kreska{18, 6}, kropka{3, 3}, kreskaKropka{9, 6, 3, 6},
      kreskaDwieKropki{9, 3, 3, 3, 3, 3};
  switch (s) {
    case psDash: return &kreska;
    case psDot: return &kropka;
    case psDashDot: return &kreskaKropka;
    case psDashDotDot: return &kreskaDwieKropki;
    default: return nullptr;
  }
}

// A one-pixel line of the original: every pixel from a up to b, b itself
// left out, each pixel once, combined with the pen mode. Styled pens step
// through their pattern with faza; the gaps take the brush colour when the
// brush is solid and stay untouched otherwise.
//
// The pixels are those of the symmetric Bresenham walk (err = dx + dy,
// steps along x when 2·err >= dy and along y when 2·err <= dx). Along the
// major axis the walk moves every step, so step k lies at major offset k and
// at minor offset floor((2·minor·k + major) / (2·major)): the walk starts at
// the first step whose major coordinate lies in the image and stops after
// the last, with the error term of that step. A line whose ends lie far
// outside (a damaged coordinate projects to some 2^31 pixels) costs no more
// than the image is wide, and draws the same pixels inside as the whole
// walk would. The pattern phase still advances by every step of the line.
void CienkaLinia(QImage& img, TPoint a, TPoint b, const Pen& pen, const Brush& brush, int& faza) {
  if (pen.Style == psClear || pen.Mode == pmNop) return;
  const std::vector<int>* wzor = WzorPiora(pen.Style);
  int dlugosc = 0;
  if (wzor)
    for (int d : *wzor) dlugosc += d;
  const QRgb kolorPiora = ColorToArgb(pen.Color);
  const bool przerwyPedzlem = wzor && brush.Style == bsSolid && !(brush.Bitmap && !brush.Bitmap->Empty());
  const QRgb kolorPrzerw = ColorToArgb(brush.Color);
  const std::int64_t w = img.width(), h = img.height();
  const std::int64_t dx = std::abs(static_cast<std::int64_t>(b.X) - a.X);
  const std::int64_t dy = -std::abs(static_cast<std::int64_t>(b.Y) - a.Y);
  const int sx = a.X < b.X ? 1 : -1, sy = a.Y < b.Y ? 1 : -1;
  const std::int64_t kroki = std::max(dx, -dy);
  const std::int64_t faza0 = faza;
  auto przesunFaze = [&](std::int64_t o) {
    faza = wzor ? static_cast<int>((faza0 + o) % dlugosc) : 0;
  };
  if (kroki == 0) return;
  // The steps whose major coordinate lies within the image.
  const bool poX = dx >= -dy;
  const std::int64_t poczatek = poX ? a.X : a.Y, granica = poX ? w : h;
  const int znak = poX ? sx : sy;
  std::int64_t kOd = znak > 0 ? -poczatek : poczatek - (granica - 1);
  std::int64_t kDo = znak > 0 ? granica - 1 - poczatek : poczatek;
  kOd = std::max<std::int64_t>(kOd, 0);
  kDo = std::min<std::int64_t>(kDo, kroki - 1);
  if (kOd > kDo) {
    przesunFaze(kroki);
    return;
  }
  // The walk's state at step kOd: the steps made along x and along y, and
  // the error term dx·(1 + ny) + dy·(1 + nx) (bounded by the line's extent,
  // though its two products are not).
  using Szeroka = __int128;
  const std::int64_t glowna = poX ? dx : -dy, poboczna = poX ? -dy : dx;
  const std::int64_t krokiPoboczne =
      static_cast<std::int64_t>((2 * static_cast<Szeroka>(poboczna) * kOd + glowna) / (2 * static_cast<Szeroka>(glowna)));
  const std::int64_t nx = poX ? kOd : krokiPoboczne, ny = poX ? krokiPoboczne : kOd;
  std::int64_t x = a.X + sx * nx, y = a.Y + sy * ny;
  std::int64_t err = static_cast<std::int64_t>(static_cast<Szeroka>(dx) * (1 + ny) + static_cast<Szeroka>(dy) * (1 + nx));
  przesunFaze(kOd);
  for (std::int64_t k = kOd; k <= kDo; ++k) {
    bool wlaczony = true;
    if (wzor) {
      int poz = faza % dlugosc, i = 0;
      while (poz >= (*wzor)[static_cast<std::size_t>(i)]) poz -= (*wzor)[static_cast<std::size_t>(i++)];
      wlaczony = (i % 2) == 0;
    }
    ++faza;
    if (x >= 0 && y >= 0 && x < w && y < h && (wlaczony || przerwyPedzlem)) {
      QRgb* l = reinterpret_cast<QRgb*>(img.scanLine(static_cast<int>(y)));
      l[x] = Zmieszaj(pen.Mode, wlaczony ? kolorPiora : kolorPrzerw, l[x]);
    }
    const std::int64_t e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
  przesunFaze(kroki);
}

bool Cienkie(const Pen& p) { return p.Width <= 1; }

// The distance from a to b: coordinates of far points (up to some 2^31
// pixels) would overflow a difference in int.
double Rozpietosc(int a, int b) { return static_cast<double>(b) - a; }

// The pixels (l, t) to (r, b), both corners included, that lie in the
// image: a fill of a rectangle reaching far outside (its width beyond what an
// int holds) fills what is seen of it.
QRect WObrazie(const QImage& img, std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b) {
  l = std::max<std::int64_t>(l, 0);
  t = std::max<std::int64_t>(t, 0);
  r = std::min<std::int64_t>(r, img.width() - 1);
  b = std::min<std::int64_t>(b, img.height() - 1);
  if (l > r || t > b) return QRect();
  return QRect(QPoint(static_cast<int>(l), static_cast<int>(t)), QPoint(static_cast<int>(r), static_cast<int>(b)));
}

// The rectangle of an ellipse or arc drawn in the box (x1, y1)-(x2, y2),
// its right and bottom edges just outside the figure.
QRectF ProstokatFigury(int x1, int y1, int x2, int y2) {
  return QRectF(x1, y1, Rozpietosc(x1, x2) - 1, Rozpietosc(y1, y2) - 1);
}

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
  // Pixel-exact text: no smoothing, so that pictures are the same each run.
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

// The angle, in degrees counter-clockwise from the x axis, of the point of
// the ellipse inscribed in r met by the ray from its centre towards (x, y),
// given as Qt's parametric angle of that ellipse.
double KatLuku(const QRectF& r, int x, int y) {
  double cx = r.center().x(), cy = r.center().y();
  double a = r.width() / 2, b = r.height() / 2;
  double th = std::atan2(-(y - cy), x - cx);
  double t = std::atan2(a * std::sin(th), b * std::cos(th));
  return t * 180.0 / kPi;
}

}  // namespace

ImageCanvas::ImageCanvas(QImage* image) : image_(image) {}

bool ImageCanvas::Gotowy() {
  if (!image_ || image_->isNull()) return false;
  if (image_->format() != QImage::Format_RGB32) *image_ = image_->convertToFormat(QImage::Format_RGB32);
  return true;
}

namespace {
// One painter with the canvas's settings for the length of one operation.
struct Malarz {
  QPainter p;
  bool rysuj = true;
  Malarz(QImage* img, const Pen& pen, const Brush& brush, bool piorem, bool pedzlem, bool zamkniety = false)
      : p(img) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    rysuj = UstawTryb(p, pen.Mode);
    p.setPen(piorem ? PiorQt(pen, zamkniety) : QPen(Qt::NoPen));
    p.setBrush(pedzlem ? PedzelQt(brush, pen.Mode) : QBrush(Qt::NoBrush));
    bool stylizowane = piorem && pen.Width <= 1 && pen.Style >= psDash && pen.Style <= psDashDotDot;
    if (stylizowane && PedzelPelny(brush)) {
      // Gaps of styled lines take the brush colour, as in the original.
      // (Only then: Qt's opaque mode also shifts the outlines of figures.)
      p.setBackgroundMode(Qt::OpaqueMode);
      p.setBackground(QBrush(Kolor(brush.Color)));
    }
  }
};
}  // namespace

void ImageCanvas::LineTo(int x, int y) {
  TPoint od = penPos_;
  penPos_ = {x, y};
  if (!Gotowy() || Pen.Style == psClear || Pen.Mode == pmNop) return;
  if (Cienkie(Pen)) {
    int faza = 0;
    CienkaLinia(*image_, od, {x, y}, Pen, Brush, faza);
  } else {
    Malarz m(image_, Pen, Brush, true, false);
    m.p.drawLine(od.X, od.Y, x, y);
  }
  Changed();
}

void ImageCanvas::Polyline(const std::vector<TPoint>& points) {
  if (points.size() < 2 || !Gotowy() || Pen.Style == psClear || Pen.Mode == pmNop) return;
  if (Cienkie(Pen)) {
    int faza = 0;
    for (std::size_t i = 1; i < points.size(); ++i) CienkaLinia(*image_, points[i - 1], points[i], Pen, Brush, faza);
  } else {
    Malarz m(image_, Pen, Brush, true, false);
    m.p.drawPolyline(WielokatQt(points));
  }
  Changed();
}

void ImageCanvas::Polygon(const std::vector<TPoint>& points) {
  if (points.size() < 2 || !Gotowy()) return;
  {
    Malarz m(image_, Pen, Brush, !Cienkie(Pen), true, true);
    if (!m.rysuj) return;
    m.p.drawPolygon(WielokatQt(points), Qt::OddEvenFill);
  }
  if (Cienkie(Pen)) {
    // The outline closed back to the first point, every vertex once.
    int faza = 0;
    for (std::size_t i = 0; i < points.size(); ++i)
      CienkaLinia(*image_, points[i], points[(i + 1) % points.size()], Pen, Brush, faza);
  }
  Changed();
}

void ImageCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  if (!Gotowy() || Pen.Mode == pmNop) return;
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  if (Rozpietosc(x1, x2) < 1 || Rozpietosc(y1, y2) < 1) return;
  const bool pioro = Pen.Style != psClear;
  if (PedzelWypelnia(Brush)) {
    // The inside only, so that no pixel is drawn twice in an XOR mode.
    const int o = pioro ? 1 : 0;
    const QRect wnetrze = WObrazie(*image_, std::int64_t{x1} + o, std::int64_t{y1} + o, std::int64_t{x2} - 1 - o,
                                   std::int64_t{y2} - 1 - o);
    if (wnetrze.isValid()) {
      Malarz m(image_, Pen, Brush, false, false);
      m.p.fillRect(wnetrze, PedzelQt(Brush, Pen.Mode));
    }
  }
  if (pioro && Cienkie(Pen)) {
    int faza = 0;
    if (Rozpietosc(x1, x2) == 1 || Rozpietosc(y1, y2) == 1) {
      // A rectangle one pixel wide or high is a single line, both ends drawn.
      TPoint koniec = Rozpietosc(x1, x2) == 1 ? TPoint{x1, y2} : TPoint{x2, y1};
      CienkaLinia(*image_, {x1, y1}, koniec, Pen, Brush, faza);
    } else {
      // Four sides, each pixel once.
      const TPoint r[4] = {{x1, y1}, {x2 - 1, y1}, {x2 - 1, y2 - 1}, {x1, y2 - 1}};
      for (int i = 0; i < 4; ++i) CienkaLinia(*image_, r[i], r[(i + 1) % 4], Pen, Brush, faza);
    }
  } else if (pioro) {
    Malarz m(image_, Pen, Brush, true, false, true);
    m.p.drawRect(QRect(QPoint(x1, y1), QPoint(x2 - 2, y2 - 2)));
  }
  Changed();
}

void ImageCanvas::FillRect(const TRect& r) {
  if (!Gotowy() || r.IsEmpty() || !PedzelWypelnia(Brush)) return;
  {
    QPainter p(image_);
    // The brush fill of the original ignores the pen mode.
    const QRect w = WObrazie(*image_, r.Left, r.Top, std::int64_t{r.Right} - 1, std::int64_t{r.Bottom} - 1);
    if (w.isValid()) p.fillRect(w, PedzelQt(Brush, pmCopy));
  }
  Changed();
}

void ImageCanvas::FrameRect(const TRect& r) {
  if (!Gotowy() || r.IsEmpty()) return;
  {
    QPainter p(image_);
    QColor k = Kolor(Brush.Color);
    const std::int64_t l = r.Left, t = r.Top, pr = std::int64_t{r.Right} - 1, d = std::int64_t{r.Bottom} - 1;
    for (const QRect& bok : {WObrazie(*image_, l, t, pr, t), WObrazie(*image_, l, d, pr, d), WObrazie(*image_, l, t, l, d),
                             WObrazie(*image_, pr, t, pr, d)})
      if (bok.isValid()) p.fillRect(bok, k);
  }
  Changed();
}

void ImageCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  if (!Gotowy()) return;
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  if (Rozpietosc(x1, x2) < 2 || Rozpietosc(y1, y2) < 2) return;
  {
    Malarz m(image_, Pen, Brush, true, true, true);
    if (!m.rysuj) return;
    m.p.drawEllipse(ProstokatFigury(x1, y1, x2, y2));
  }
  Changed();
}

namespace {
enum class Luk { Sam, Wycinek, Odcinek };

// The arc of the ellipse inscribed in (x1, y1)-(x2, y2), counter-clockwise
// from the ray towards (x3, y3) to the ray towards (x4, y4), as a line, a pie
// slice or a chord figure. False when nothing was painted.
bool RysujLuk(QImage* image, const Pen& pen, const Brush& brush, Luk rodzaj, int x1, int y1, int x2, int y2,
              int x3, int y3, int x4, int y4) {
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  if (Rozpietosc(x1, x2) < 2 || Rozpietosc(y1, y2) < 2) return false;
  Malarz m(image, pen, brush, true, rodzaj != Luk::Sam, true);
  if (!m.rysuj) return false;
  const QRectF r = ProstokatFigury(x1, y1, x2, y2);
  double a = KatLuku(r, x3, y3), b = KatLuku(r, x4, y4);
  double rozp = std::fmod(b - a + 720.0, 360.0);
  if (rozp <= 0) rozp = 360.0;
  const int od = static_cast<int>(std::lround(a * 16)), dlugosc = static_cast<int>(std::lround(rozp * 16));
  switch (rodzaj) {
    case Luk::Sam: m.p.drawArc(r, od, dlugosc); break;
    case Luk::Wycinek: m.p.drawPie(r, od, dlugosc); break;
    case Luk::Odcinek: m.p.drawChord(r, od, dlugosc); break;
  }
  return true;
}
}  // namespace

void ImageCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  if (!Gotowy() || Pen.Style == psClear) return;
  if (RysujLuk(image_, Pen, Brush, Luk::Sam, x1, y1, x2, y2, x3, y3, x4, y4)) Changed();
}

void ImageCanvas::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  if (!Gotowy()) return;
  if (RysujLuk(image_, Pen, Brush, Luk::Wycinek, x1, y1, x2, y2, x3, y3, x4, y4)) Changed();
}

void ImageCanvas::Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  if (!Gotowy()) return;
  if (RysujLuk(image_, Pen, Brush, Luk::Odcinek, x1, y1, x2, y2, x3, y3, x4, y4)) Changed();
}

void ImageCanvas::DrawFocusRect(const TRect& r) {
  if (!Gotowy() || r.IsEmpty()) return;
  // Every other pixel of the border inverted (a checkerboard aligned to the
  // canvas origin); a second call restores the pixels. Only the border's
  // pixels within the image are walked.
  const int x1 = std::max(r.Left, 0), x2 = std::min(r.Right, image_->width());
  const int y1 = std::max(r.Top, 0), y2 = std::min(r.Bottom, image_->height());
  std::set<std::pair<int, int>> punkty;
  for (int x = x1; x < x2; ++x) {
    punkty.insert({x, r.Top});
    punkty.insert({x, r.Bottom - 1});
  }
  for (int y = y1; y < y2; ++y) {
    punkty.insert({r.Left, y});
    punkty.insert({r.Right - 1, y});
  }
  for (auto [x, y] : punkty) {
    if (((x + y) & 1) != 0 || x < 0 || y < 0 || x >= image_->width() || y >= image_->height()) continue;
    QRgb* linia = reinterpret_cast<QRgb*>(image_->scanLine(y));
    linia[x] = 0xFF000000u | (~linia[x] & 0x00FFFFFFu);
  }
  Changed();
}

void ImageCanvas::TextOut(int x, int y, const std::string& text) {
  EnsureGuiApplication();
  QFont f = CzcionkaQt(Font, PixelsPerInch);
  QFontMetrics fm(f);
  QString t = QString::fromStdString(text);
  int szer = fm.horizontalAdvance(t);
  if (Gotowy() && !text.empty()) {
    QPainter p(image_);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setFont(f);
    p.translate(x, y);
    if (Font.Orientation != 0) p.rotate(-Font.Orientation / 10.0);
    if (PedzelPelny(Brush)) p.fillRect(QRect(0, 0, szer, fm.height()), Kolor(Brush.Color));
    p.setPen(Kolor(Font.Color));
    p.drawText(0, fm.ascent(), t);
  }
  penPos_ = {x + szer, y};
  if (!text.empty()) Changed();
}

void ImageCanvas::TextRect(const TRect& r, int x, int y, const std::string& text) {
  EnsureGuiApplication();
  if (!Gotowy()) return;
  QFont f = CzcionkaQt(Font, PixelsPerInch);
  QFontMetrics fm(f);
  // The rectangle's part in the image (an empty one shows nothing).
  const QRect obszar = WObrazie(*image_, r.Left, r.Top, std::int64_t{r.Right} - 1, std::int64_t{r.Bottom} - 1);
  if (r.IsEmpty() || !obszar.isValid()) return;
  {
    QPainter p(image_);
    p.setClipRect(obszar);
    if (PedzelPelny(Brush) && !r.IsEmpty()) p.fillRect(obszar, Kolor(Brush.Color));
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setFont(f);
    p.translate(x, y);
    if (Font.Orientation != 0) p.rotate(-Font.Orientation / 10.0);
    p.setPen(Kolor(Font.Color));
    p.drawText(0, fm.ascent(), QString::fromStdString(text));
  }
  Changed();
}

TSize ImageCanvas::TextExtent(const std::string& text) {
  EnsureGuiApplication();
  QFontMetrics fm(CzcionkaQt(Font, PixelsPerInch));
  return {fm.horizontalAdvance(QString::fromStdString(text)), fm.height()};
}

Color ImageCanvas::GetPixel(int x, int y) {
  if (!Gotowy() || x < 0 || y < 0 || x >= image_->width() || y >= image_->height()) return -1;
  const QRgb* linia = reinterpret_cast<const QRgb*>(image_->constScanLine(y));
  return ArgbToColor(linia[x]);
}

void ImageCanvas::SetPixel(int x, int y, Color c) {
  if (!Gotowy() || x < 0 || y < 0 || x >= image_->width() || y >= image_->height()) return;
  reinterpret_cast<QRgb*>(image_->scanLine(y))[x] = ColorToArgb(c);
  Changed();
}

namespace {
// The bitmap's image with its transparent colour made see-through, or the
// image itself when it is not transparent.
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
}  // namespace

void ImageCanvas::Draw(int x, int y, const Bitmap& bitmap) {
  if (!Gotowy() || bitmap.Empty()) return;
  {
    QPainter p(image_);
    p.drawImage(QPoint(x, y), ObrazDoRysowania(bitmap));
  }
  Changed();
}

void ImageCanvas::StretchDraw(const TRect& r, const Bitmap& bitmap) {
  if (!Gotowy() || bitmap.Empty() || r.IsEmpty()) return;
  {
    QPainter p(image_);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(QRectF(r.Left, r.Top, Rozpietosc(r.Left, r.Right), Rozpietosc(r.Top, r.Bottom)),
                ObrazDoRysowania(bitmap));
  }
  Changed();
}

void ImageCanvas::CopyRect(const TRect& r, Canvas& source, const TRect& sourceRect) {
  if (!Gotowy() || r.IsEmpty() || sourceRect.IsEmpty()) return;
  QImage kawalek;
  if (auto* obraz = dynamic_cast<ImageCanvas*>(&source); obraz && obraz->Gotowy()) {
    kawalek = obraz->image_->copy(sourceRect.Left, sourceRect.Top, sourceRect.Width(), sourceRect.Height());
  } else {
    kawalek = QImage(sourceRect.Width(), sourceRect.Height(), QImage::Format_RGB32);
    for (int y = 0; y < sourceRect.Height(); ++y)
      for (int x = 0; x < sourceRect.Width(); ++x) {
        Color c = source.GetPixel(sourceRect.Left + x, sourceRect.Top + y);
        kawalek.setPixel(x, y, ColorToArgb(c == -1 ? clBlack : c));
      }
  }
  {
    QPainter p(image_);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(QRect(r.Left, r.Top, r.Width(), r.Height()), kawalek);
  }
  Changed();
}

TRect ImageCanvas::ClipRect() const {
  if (!image_ || image_->isNull()) return {};
  return {0, 0, image_->width(), image_->height()};
}

}  // namespace ui
