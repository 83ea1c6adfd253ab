#include "ui/canvas_image.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QString>

#include "ui/bitmap.h"
#include "ui/malowanie_qt.h"
#include "ui/rysowanie.h"

namespace ui {

using namespace malowanie;

namespace {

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
// brush is solid and stay untouched otherwise. On an image of `s` device
// pixels per pixel (a screen scaled by the desktop) the line is drawn at the
// device's resolution, s device pixels thick across its run: each column
// (or row) of a mostly horizontal (vertical) line gets s pixels, each
// once, so that the pen modes still undo themselves.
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
void CienkaLinia(QImage& img, TPoint a, TPoint b, const Pen& pen, const Brush& brush, int& faza, int s = 1) {
  if (pen.Style == psClear || pen.Mode == pmNop) return;
  const std::vector<int>* wzor = WzorPiora(pen.Style);
  int dlugosc = 0;
  if (wzor)
    for (int d : *wzor) dlugosc += d;
  const QRgb kolorPiora = ColorToArgb(pen.Color);
  const bool przerwyPedzlem = wzor && brush.Style == bsSolid && !(brush.Bitmap && !brush.Bitmap->Empty());
  const QRgb kolorPrzerw = ColorToArgb(brush.Color);
  using Szeroka = __int128;
  const std::int64_t w = img.width(), h = img.height();
  // The line's run starts on the side of its first pixel's block that it
  // comes from, so that it covers the blocks of a up to (without) b. The
  // device coordinates of far points do not fit an int.
  const bool poziomo = std::abs(static_cast<std::int64_t>(b.X) - a.X) >= std::abs(static_cast<std::int64_t>(b.Y) - a.Y);
  auto poczatek = [s](int v, bool wstecz) { return std::int64_t{v} * s + (wstecz ? s - 1 : 0); };
  std::int64_t odX = std::int64_t{a.X} * s, odY = std::int64_t{a.Y} * s;
  std::int64_t doX = std::int64_t{b.X} * s, doY = std::int64_t{b.Y} * s;
  if (poziomo) {
    odX = poczatek(a.X, b.X < a.X);
    doX = poczatek(b.X, b.X < a.X);
  } else {
    odY = poczatek(a.Y, b.Y < a.Y);
    doY = poczatek(b.Y, b.Y < a.Y);
  }
  const std::int64_t dx = std::abs(doX - odX), dy = -std::abs(doY - odY);
  const int sx = odX < doX ? 1 : -1, sy = odY < doY ? 1 : -1;
  const std::int64_t kroki = std::max(dx, -dy);
  // The phase counts device steps (s to a pixel of the pattern).
  const std::int64_t faza0 = faza, okres = std::int64_t{dlugosc} * s;
  auto przesunFaze = [&](std::int64_t o) { faza = wzor ? static_cast<int>((faza0 + o) % okres) : 0; };
  if (kroki == 0) return;
  // The steps whose major coordinate lies within the image (the line's
  // thickness runs across the minor axis).
  const bool poX = dx >= -dy;
  const std::int64_t start = poX ? odX : odY, granica = poX ? w : h;
  const int znak = poX ? sx : sy;
  std::int64_t kOd = znak > 0 ? -start : start - (granica - 1);
  std::int64_t kDo = znak > 0 ? granica - 1 - start : start;
  kOd = std::max<std::int64_t>(kOd, 0);
  kDo = std::min<std::int64_t>(kDo, kroki - 1);
  if (kOd > kDo) {
    przesunFaze(kroki);
    return;
  }
  // The walk's state at step kOd: the steps made along x and along y, and
  // the error term dx·(1 + ny) + dy·(1 + nx) (bounded by the line's extent,
  // though its two products are not).
  const std::int64_t glowna = poX ? dx : -dy, poboczna = poX ? -dy : dx;
  const std::int64_t krokiPoboczne =
      static_cast<std::int64_t>((2 * static_cast<Szeroka>(poboczna) * kOd + glowna) / (2 * static_cast<Szeroka>(glowna)));
  const std::int64_t nx = poX ? kOd : krokiPoboczne, ny = poX ? krokiPoboczne : kOd;
  std::int64_t x = odX + sx * nx, y = odY + sy * ny;
  std::int64_t err = static_cast<std::int64_t>(static_cast<Szeroka>(dx) * (1 + ny) + static_cast<Szeroka>(dy) * (1 + nx));
  przesunFaze(kOd);
  QRgb* const piksele = reinterpret_cast<QRgb*>(img.bits());
  const qsizetype linia = img.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
  for (std::int64_t k = kOd; k <= kDo; ++k) {
    bool wlaczony = true;
    if (wzor) {
      int poz = (faza / s) % dlugosc, i = 0;
      while (poz >= (*wzor)[static_cast<std::size_t>(i)]) poz -= (*wzor)[static_cast<std::size_t>(i++)];
      wlaczony = (i % 2) == 0;
    }
    ++faza;
    if (wlaczony || przerwyPedzlem)
      for (int g = 0; g < s; ++g) {
        const std::int64_t px = poziomo ? x : x + g, py = poziomo ? y + g : y;
        if (px < 0 || py < 0 || px >= w || py >= h) continue;
        QRgb& p = piksele[py * linia + px];
        p = Zmieszaj(pen.Mode, wlaczony ? kolorPiora : kolorPrzerw, p);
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

// The pixels (l, t) to (r, b), both corners included, that lie in the
// image (in the canvas's pixels, s device pixels each): a fill of a
// rectangle reaching far outside (its width beyond what an int holds) fills
// what is seen of it.
QRect WObrazie(const QImage& img, std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b) {
  const int s = SkalaObrazu(img);
  l = std::max<std::int64_t>(l, 0);
  t = std::max<std::int64_t>(t, 0);
  r = std::min<std::int64_t>(r, img.width() / s - 1);
  b = std::min<std::int64_t>(b, img.height() / s - 1);
  if (l > r || t > b) return QRect();
  return QRect(QPoint(static_cast<int>(l), static_cast<int>(t)), QPoint(static_cast<int>(r), static_cast<int>(b)));
}

}  // namespace

QFont ScreenFont(const Font& f) {
  QFont q(QString::fromStdString(f.Name));
  q.setPixelSize(std::max(1, (f.Size * 96 + 36) / 72));
  q.setBold((f.Style & fsBold) != 0);
  q.setItalic((f.Style & fsItalic) != 0);
  q.setUnderline((f.Style & fsUnderline) != 0);
  q.setStrikeOut((f.Style & fsStrikeOut) != 0);
  return q;
}

struct ImageCanvas::CzcionkaTekstu {
  std::string Nazwa;
  int Rozmiar;
  FontStyles Styl;
  int Ppi;
  QFont Qt;
  QFontMetrics Metryka;
  std::shared_ptr<const GlifyCzcionki> Glify;  // null: not asked for yet
};

namespace {

// The characters a label may be written with from the glyph cache: those of
// numbers, coordinates and axis names. Any other text goes through Qt.
constexpr char16_t kZnakiSzybkie[] = u"0123456789-+.,:;=/()` xyzXYZ";

bool ZnakSzybki(char16_t c) {
  for (const char16_t* z = kZnakiSzybkie; *z; ++z)
    if (*z == c) return true;
  return false;
}

// Text as Qt writes it on the image: without antialiasing, from (x, y) as
// the top left, on the brush's box when the brush is solid.
void TekstQt(QImage& img, int x, int y, const QFont& f, const QFontMetrics& fm, int obrot, bool tlo, QColor kolorTla,
             QColor kolor, const QString& t) {
  QPainter p(&img);
  p.setRenderHint(QPainter::TextAntialiasing, false);
  p.setFont(f);
  p.translate(x, y);
  if (obrot != 0) p.rotate(-obrot / 10.0);
  if (tlo) p.fillRect(QRect(0, 0, fm.horizontalAdvance(t), fm.height()), kolorTla);
  p.setPen(kolor);
  p.drawText(0, fm.ascent(), t);
}

}  // namespace

// The glyphs of one font: for each character the pixels Qt's own writing
// of it alone sets (relative to the top left of its box) and its advance.
// Labels of numbers are most of what a sketch writes; setting these pixels
// is many times cheaper than shaping each label anew. Before the cache is
// used for a font it is checked once: every pair of the characters it
// serves, written side by side, must come out exactly as Qt writes the same
// text, else the font keeps to Qt.
struct ImageCanvas::GlifyCzcionki {
  struct Glif {
    double Postep = 0;  // the advance, in fractions of a pixel as Qt lays text
    std::vector<std::pair<int, int>> Piksele;
  };
  // Where a text's glyph stands whose advances before it sum to `p`, and
  // the width of a text whose advances sum to `p`: both rounded as Qt does.
  static int Miejsce(double p) { return static_cast<int>(std::floor(p + 0.5)); }
  std::vector<Glif> Znaki;  // by the position in kZnakiSzybkie
  // The kerning of each pair (first character's position × count +
  // second's): what the pair's advance differs from its two glyphs'.
  std::vector<double> Pary;
  int Liczba = 0;
  bool Zgodne = false;

  double Para(char16_t a, char16_t b) const {
    return Pary[static_cast<std::size_t>(Pozycja(a) * Liczba + Pozycja(b))];
  }
  // The width of a text of the cache's characters, as Qt measures it.
  int Szerokosc(const std::string& text) const {
    double postep = 0;
    char16_t poprzedni = 0;
    for (char c : text) {
      const char16_t z = static_cast<char16_t>(c);
      if (poprzedni) postep += Para(poprzedni, z);
      poprzedni = z;
      postep += Znaki[static_cast<std::size_t>(Pozycja(z))].Postep;
    }
    return Miejsce(postep);
  }

  GlifyCzcionki(const QFont& f, const QFontMetrics& fm) {
    const QFontMetricsF fmf(f);
    const int n = static_cast<int>(std::char_traits<char16_t>::length(kZnakiSzybkie));
    const int h = fm.height();
    for (int i = 0; i < n; ++i) {
      const QString t = QString(QChar(kZnakiSzybkie[i]));
      Glif g;
      g.Postep = fmf.horizontalAdvance(t);
      // Room round the box for strokes that stand out of it.
      const int m = h;
      QImage obraz(fm.horizontalAdvance(t) + 2 * m, h + 2 * m, QImage::Format_RGB32);
      obraz.fill(0xFFFFFFFFu);
      TekstQt(obraz, m, m, f, fm, 0, false, QColor(), QColor(0, 0, 0), t);
      for (int y = 0; y < obraz.height(); ++y) {
        const QRgb* l = reinterpret_cast<const QRgb*>(obraz.constScanLine(y));
        for (int x = 0; x < obraz.width(); ++x)
          if (l[x] != 0xFFFFFFFFu) g.Piksele.push_back({x - m, y - m});
      }
      Znaki.push_back(std::move(g));
    }
    Liczba = n;
    Pary.assign(static_cast<std::size_t>(n * n), 0.0);
    for (int a = 0; a < n; ++a)
      for (int b = 0; b < n; ++b) {
        QString ab;
        ab += QChar(kZnakiSzybkie[a]);
        ab += QChar(kZnakiSzybkie[b]);
        Pary[static_cast<std::size_t>(a * n + b)] =
            fmf.horizontalAdvance(ab) - Znaki[static_cast<std::size_t>(a)].Postep - Znaki[static_cast<std::size_t>(b)].Postep;
      }
    // Every pair, side by side, written by Qt and from the glyphs.
    QString wzor;
    for (int a = 0; a < n; ++a)
      for (int b = 0; b < n; ++b) wzor += QChar(kZnakiSzybkie[a]), wzor += QChar(kZnakiSzybkie[b]);
    const int szer = fm.horizontalAdvance(wzor) + 4 * h;
    QImage qt(szer, 3 * h, QImage::Format_RGB32), nasze(szer, 3 * h, QImage::Format_RGB32);
    qt.fill(0xFFFFFFFFu);
    nasze.fill(0xFFFFFFFFu);
    TekstQt(qt, h, h, f, fm, 0, false, QColor(), QColor(0, 0, 0), wzor);
    double postep = 0;
    char16_t poprzedni = 0;
    for (QChar c : wzor) {
      const Glif& g = Znaki[static_cast<std::size_t>(Pozycja(c.unicode()))];
      if (poprzedni) postep += Para(poprzedni, c.unicode());
      poprzedni = c.unicode();
      const int x = h + Miejsce(postep);
      for (auto [dx, dy] : g.Piksele) {
        const int px = x + dx, py = h + dy;
        if (px >= 0 && py >= 0 && px < szer && py < 3 * h) reinterpret_cast<QRgb*>(nasze.scanLine(py))[px] = 0xFF000000u;
      }
      postep += g.Postep;
    }
    Zgodne = qt == nasze && Miejsce(postep) == fm.horizontalAdvance(wzor);
  }

  static int Pozycja(char16_t c) {
    for (int i = 0; kZnakiSzybkie[i]; ++i)
      if (kZnakiSzybkie[i] == c) return i;
    return -1;
  }
};

ImageCanvas::ImageCanvas(QImage* image) : image_(image) {}

const ImageCanvas::CzcionkaTekstu& ImageCanvas::Czcionka() {
  const CzcionkaTekstu* c = czcionka_.get();
  if (!c || c->Nazwa != Font.Name || c->Rozmiar != Font.Size || c->Styl != Font.Style || c->Ppi != PixelsPerInch) {
    QFont f = CzcionkaQt(Font, PixelsPerInch);
    czcionka_ = std::make_unique<CzcionkaTekstu>(
        CzcionkaTekstu{Font.Name, Font.Size, Font.Style, PixelsPerInch, f, QFontMetrics(f)});
  }
  return *czcionka_;
}

ImageCanvas::~ImageCanvas() { ZakonczMalowanie(); }

void ImageCanvas::ZakonczMalowanie() {
  if (malarz_) malarz_->end();
  malarz_.reset();
  bityMalarza_ = nullptr;
}

QPainter& ImageCanvas::Malowanie() {
  // The same image data as when it began (no copy detached it since).
  if (malarz_ && malarz_->isActive() && image_->constBits() == bityMalarza_) return *malarz_;
  ZakonczMalowanie();
  malarz_ = std::make_unique<QPainter>(image_);
  bityMalarza_ = image_->constBits();
  return *malarz_;
}

bool ImageCanvas::Gotowy() {
  if (!image_ || image_->isNull()) return false;
  if (image_->format() != QImage::Format_RGB32) {
    ZakonczMalowanie();
    const qreal dpr = image_->devicePixelRatio();
    *image_ = image_->convertToFormat(QImage::Format_RGB32);
    image_->setDevicePixelRatio(dpr);
  }
  return true;
}

namespace {
// The canvas's kept painter given every setting of one operation (all that
// a painter begun afresh would start from).
struct Malarz {
  QPainter& p;
  bool rysuj = true;
  Malarz(QPainter& malarz, QImage* img, const Pen& pen, const Brush& brush, bool piorem, bool pedzlem,
         bool zamkniety = false)
      : p(malarz) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.setBackgroundMode(Qt::TransparentMode);
    rysuj = UstawTryb(p, pen.Mode);
    p.setPen(piorem ? PiorQt(pen, zamkniety, SkalaObrazu(*img) > 1) : QPen(Qt::NoPen));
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
    CienkaLinia(*image_, od, {x, y}, Pen, Brush, faza, SkalaObrazu(*image_));
  } else {
    Malarz m(Malowanie(), image_, Pen, Brush, true, false);
    m.p.drawLine(od.X, od.Y, x, y);
  }
  Changed();
}

void ImageCanvas::Polyline(const std::vector<TPoint>& points) {
  if (points.size() < 2 || !Gotowy() || Pen.Style == psClear || Pen.Mode == pmNop) return;
  if (Cienkie(Pen)) {
    int faza = 0;
    const int k = SkalaObrazu(*image_);
    for (std::size_t i = 1; i < points.size(); ++i) CienkaLinia(*image_, points[i - 1], points[i], Pen, Brush, faza, k);
  } else {
    Malarz m(Malowanie(), image_, Pen, Brush, true, false);
    m.p.drawPolyline(WielokatQt(points));
  }
  Changed();
}

void ImageCanvas::Polygon(const std::vector<TPoint>& points) {
  if (points.size() < 2 || !Gotowy()) return;
  {
    Malarz m(Malowanie(), image_, Pen, Brush, !Cienkie(Pen), true, true);
    if (!m.rysuj) return;
    m.p.drawPolygon(WielokatQt(points), Qt::OddEvenFill);
  }
  if (Cienkie(Pen)) {
    // The outline closed back to the first point, every vertex once.
    int faza = 0;
    for (std::size_t i = 0; i < points.size(); ++i)
      CienkaLinia(*image_, points[i], points[(i + 1) % points.size()], Pen, Brush, faza, SkalaObrazu(*image_));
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
      Malarz m(Malowanie(), image_, Pen, Brush, false, false);
      m.p.fillRect(wnetrze, PedzelQt(Brush, Pen.Mode));
    }
  }
  if (pioro && Cienkie(Pen)) {
    int faza = 0;
    if (Rozpietosc(x1, x2) == 1 || Rozpietosc(y1, y2) == 1) {
      // A rectangle one pixel wide or high is a single line, both ends drawn.
      TPoint koniec = Rozpietosc(x1, x2) == 1 ? TPoint{x1, y2} : TPoint{x2, y1};
      CienkaLinia(*image_, {x1, y1}, koniec, Pen, Brush, faza, SkalaObrazu(*image_));
    } else {
      // Four sides, each pixel once.
      const TPoint r[4] = {{x1, y1}, {x2 - 1, y1}, {x2 - 1, y2 - 1}, {x1, y2 - 1}};
      const int k = SkalaObrazu(*image_);
      for (int i = 0; i < 4; ++i) CienkaLinia(*image_, r[i], r[(i + 1) % 4], Pen, Brush, faza, k);
    }
  } else if (pioro) {
    Malarz m(Malowanie(), image_, Pen, Brush, true, false, true);
    m.p.drawRect(QRect(QPoint(x1, y1), QPoint(x2 - 2, y2 - 2)));
  }
  Changed();
}

void ImageCanvas::FillRect(const TRect& r) {
  if (!Gotowy() || r.IsEmpty() || !PedzelWypelnia(Brush)) return;
  {
    ZakonczMalowanie();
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
    ZakonczMalowanie();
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
    Malarz m(Malowanie(), image_, Pen, Brush, true, true, true);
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
bool RysujLuk(QPainter& malarz, QImage* image, const Pen& pen, const Brush& brush, Luk rodzaj, int x1, int y1, int x2, int y2,
              int x3, int y3, int x4, int y4) {
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  if (Rozpietosc(x1, x2) < 2 || Rozpietosc(y1, y2) < 2) return false;
  Malarz m(malarz, image, pen, brush, true, rodzaj != Luk::Sam, true);
  if (!m.rysuj) return false;
  const QRectF r = ProstokatFigury(x1, y1, x2, y2);
  const auto [od, dlugosc] = KatyLuku(r, x3, y3, x4, y4);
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
  if (RysujLuk(Malowanie(), image_, Pen, Brush, Luk::Sam, x1, y1, x2, y2, x3, y3, x4, y4)) Changed();
}

void ImageCanvas::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  if (!Gotowy()) return;
  if (RysujLuk(Malowanie(), image_, Pen, Brush, Luk::Wycinek, x1, y1, x2, y2, x3, y3, x4, y4)) Changed();
}

void ImageCanvas::Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  if (!Gotowy()) return;
  if (RysujLuk(Malowanie(), image_, Pen, Brush, Luk::Odcinek, x1, y1, x2, y2, x3, y3, x4, y4)) Changed();
}

void ImageCanvas::DrawFocusRect(const TRect& r) {
  if (!Gotowy() || r.IsEmpty()) return;
  // Every other pixel of the border inverted (a checkerboard aligned to the
  // canvas origin); a second call restores the pixels. Only the border's
  // pixels within the image are walked.
  const int k = SkalaObrazu(*image_);
  const int x1 = std::max(r.Left, 0), x2 = std::min(r.Right, image_->width() / k);
  const int y1 = std::max(r.Top, 0), y2 = std::min(r.Bottom, image_->height() / k);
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
    if (((x + y) & 1) != 0) continue;
    for (int py = y * k; py < (y + 1) * k; ++py)
      for (int px = x * k; px < (x + 1) * k; ++px) {
        if (px < 0 || py < 0 || px >= image_->width() || py >= image_->height()) continue;
        QRgb* linia = reinterpret_cast<QRgb*>(image_->scanLine(py));
        linia[px] = 0xFF000000u | (~linia[px] & 0x00FFFFFFu);
      }
  }
  Changed();
}

bool ImageCanvas::TekstZGlifow(const std::string& text) const {
  return !text.empty() && Font.Orientation == 0 && (Font.Style & (fsUnderline | fsStrikeOut)) == 0 &&
         std::all_of(text.begin(), text.end(), [](char c) {
           return static_cast<unsigned char>(c) < 0x80 && ZnakSzybki(static_cast<char16_t>(c));
         });
}

const ImageCanvas::GlifyCzcionki* ImageCanvas::Glify() {
  const CzcionkaTekstu& c = Czcionka();
  if (!c.Glify) {
    // One check and one set of glyphs per font for the whole program, made
    // only once the font has written many labels: building and checking
    // them costs as much as some thousands of labels written by Qt, which a
    // picture of a few labels never repays.
    constexpr int kEtykietPrzedGlifami = 300;
    struct Wpis {
      int Etykiety = 0;
      std::shared_ptr<const GlifyCzcionki> Glify;
    };
    using Klucz = std::tuple<std::string, int, int, int>;
    static std::map<Klucz, Wpis> wszystkie;
    static std::mutex straz;
    std::lock_guard<std::mutex> l(straz);
    Wpis& g = wszystkie[Klucz{c.Nazwa, c.Rozmiar, static_cast<int>(c.Styl), c.Ppi}];
    if (!g.Glify) {
      if (++g.Etykiety < kEtykietPrzedGlifami) return nullptr;
      g.Glify = std::make_shared<const GlifyCzcionki>(c.Qt, c.Metryka);
    }
    czcionka_->Glify = g.Glify;
  }
  return c.Glify->Zgodne ? c.Glify.get() : nullptr;
}

void ImageCanvas::TextOut(int x, int y, const std::string& text) {
  EnsureGuiApplication();
  const QFont& f = Czcionka().Qt;
  const QFontMetrics& fm = Czcionka().Metryka;
  // Labels of numbers in a plain font on an unscaled image are written from
  // the glyph cache, pixel for pixel what Qt would write.
  if (TekstZGlifow(text) && Gotowy() && SkalaObrazu(*image_) == 1) {
    if (const GlifyCzcionki* g = Glify()) {
      const int szer = g->Szerokosc(text);
      const int w = image_->width(), h = image_->height();
      // Pixels are set straight into the image, as thin lines are.
      QRgb* piksele = reinterpret_cast<QRgb*>(image_->bits());
      const qsizetype linia = image_->bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
      if (PedzelPelny(Brush)) {
        const QRgb tlo = ColorToArgb(Brush.Color) | 0xFF000000u;
        for (int py = std::max(y, 0); py < std::min(y + fm.height(), h); ++py) {
          QRgb* l = piksele + py * linia;
          for (int px = std::max(x, 0); px < std::min(x + szer, w); ++px) l[px] = tlo;
        }
      }
      const QRgb kolor = ColorToArgb(Font.Color) | 0xFF000000u;
      double postep = 0;
      char16_t poprzedni = 0;
      for (char c : text) {
        const char16_t zn = static_cast<char16_t>(c);
        if (poprzedni) postep += g->Para(poprzedni, zn);
        poprzedni = zn;
        const auto& z = g->Znaki[static_cast<std::size_t>(GlifyCzcionki::Pozycja(zn))];
        const int px0 = x + GlifyCzcionki::Miejsce(postep);
        for (auto [dx, dy] : z.Piksele) {
          const int px = px0 + dx, py = y + dy;
          if (px >= 0 && py >= 0 && px < w && py < h) piksele[py * linia + px] = kolor;
        }
        postep += z.Postep;
      }
      penPos_ = {x + szer, y};
      Changed();
      return;
    }
  }
  QString t = QString::fromStdString(text);
  int szer = fm.horizontalAdvance(t);
  if (Gotowy() && !text.empty()) {
    ZakonczMalowanie();
    TekstQt(*image_, x, y, f, fm, Font.Orientation, PedzelPelny(Brush), Kolor(Brush.Color), Kolor(Font.Color), t);
  }
  penPos_ = {x + szer, y};
  if (!text.empty()) Changed();
}

void ImageCanvas::TextRect(const TRect& r, int x, int y, const std::string& text) {
  EnsureGuiApplication();
  if (!Gotowy()) return;
  const QFont& f = Czcionka().Qt;
  const QFontMetrics& fm = Czcionka().Metryka;
  // The rectangle's part in the image (an empty one shows nothing).
  const QRect obszar = WObrazie(*image_, r.Left, r.Top, std::int64_t{r.Right} - 1, std::int64_t{r.Bottom} - 1);
  if (r.IsEmpty() || !obszar.isValid()) return;
  {
    ZakonczMalowanie();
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
  const QFontMetrics& fm = Czcionka().Metryka;
  // Labels are measured as often as they are written (to centre them):
  // those the cache writes it measures too, as Qt would.
  if (TekstZGlifow(text))
    if (const GlifyCzcionki* g = Glify()) return {g->Szerokosc(text), fm.height()};
  return {fm.horizontalAdvance(QString::fromStdString(text)), fm.height()};
}

// A pixel of a scaled image is a block of device pixels: read at its first,
// written whole.
Color ImageCanvas::GetPixel(int x, int y) {
  if (!Gotowy()) return -1;
  const int k = SkalaObrazu(*image_);
  if (x < 0 || y < 0 || x * k >= image_->width() || y * k >= image_->height()) return -1;
  const QRgb* linia = reinterpret_cast<const QRgb*>(image_->constScanLine(y * k));
  return ArgbToColor(linia[x * k]);
}

void ImageCanvas::SetPixel(int x, int y, Color c) {
  if (!Gotowy()) return;
  const int k = SkalaObrazu(*image_);
  if (x < 0 || y < 0 || x * k >= image_->width() || y * k >= image_->height()) return;
  for (int py = y * k; py < std::min((y + 1) * k, image_->height()); ++py) {
    QRgb* linia = reinterpret_cast<QRgb*>(image_->scanLine(py));
    for (int px = x * k; px < std::min((x + 1) * k, image_->width()); ++px) linia[px] = ColorToArgb(c);
  }
  Changed();
}


void ImageCanvas::Draw(int x, int y, const Bitmap& bitmap) {
  if (!Gotowy() || bitmap.Empty()) return;
  {
    ZakonczMalowanie();
    QPainter p(image_);
    p.drawImage(QPoint(x, y), ObrazDoRysowania(bitmap));
  }
  Changed();
}

void ImageCanvas::StretchDraw(const TRect& r, const Bitmap& bitmap) {
  if (!Gotowy() || bitmap.Empty() || r.IsEmpty()) return;
  {
    ZakonczMalowanie();
    QPainter p(image_);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(QRectF(r.Left, r.Top, Rozpietosc(r.Left, r.Right), Rozpietosc(r.Top, r.Bottom)),
                ObrazDoRysowania(bitmap));
  }
  Changed();
}

void ImageCanvas::CopyRect(const TRect& r, Canvas& source, const TRect& sourceRect) {
  if (!Gotowy() || r.IsEmpty() || sourceRect.IsEmpty()) return;
  const QImage kawalek = PikseleKanwy(source, sourceRect);
  {
    ZakonczMalowanie();
    QPainter p(image_);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(QRectF(r.Left, r.Top, Rozpietosc(r.Left, r.Right), Rozpietosc(r.Top, r.Bottom)), kawalek);
  }
  Changed();
}

TRect ImageCanvas::ClipRect() const {
  if (!image_ || image_->isNull()) return {};
  const int k = SkalaObrazu(*image_);
  return {0, 0, image_->width() / k, image_->height() / k};
}

}  // namespace ui
