#include "ui/bitmap.h"

#include <cstdint>
#include <string_view>

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QPainter>

#include "platform/pliki.h"
#include "ui/canvas_image.h"

namespace ui {

namespace {

QImage BialyObraz(int w, int h) {
  if (w <= 0 || h <= 0) return QImage();
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(0xFFFFFFFFu);
  return img;
}

// Every pixel that is not white becomes black.
void NaCzarnoBiale(QImage& img) {
  for (int y = 0; y < img.height(); ++y) {
    QRgb* l = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x)
      l[x] = (l[x] & 0x00FFFFFFu) == 0x00FFFFFFu ? 0xFFFFFFFFu : 0xFF000000u;
  }
}

bool ZapiszObraz(const QImage& img, const std::string& path, const char* format) {
  QByteArray bajty;
  QBuffer bufor(&bajty);
  if (!bufor.open(QIODevice::WriteOnly) || !img.save(&bufor, format)) return false;
  return qd6::platform::WriteFileAtomically(path,
                                       std::string_view(bajty.constData(), static_cast<std::size_t>(bajty.size())));
}

std::uint64_t Liczba(const std::string& b, std::size_t o, int n) {
  std::uint64_t w = 0;
  for (int i = n - 1; i >= 0; --i) w = (w << 8) | static_cast<unsigned char>(b[o + static_cast<std::size_t>(i)]);
  return w;
}

// Whether a BMP file holds all that its headers announce: an uncompressed
// picture cut short is damaged, though the image reader would fill the
// missing rows on its own.
bool BmpKompletny(const std::string& b) {
  if (b.size() < 26 || b[0] != 'B' || b[1] != 'M') return false;
  std::uint64_t dane = Liczba(b, 10, 4), naglowek = Liczba(b, 14, 4);
  std::int64_t w = 0, h = 0;
  std::uint64_t bity = 0, kompresja = 0;
  if (naglowek == 12) {
    w = static_cast<std::int64_t>(Liczba(b, 18, 2));
    h = static_cast<std::int64_t>(Liczba(b, 20, 2));
    bity = Liczba(b, 24, 2);
  } else if (naglowek >= 40 && b.size() >= 54) {
    w = static_cast<std::int32_t>(Liczba(b, 18, 4));
    h = static_cast<std::int32_t>(Liczba(b, 22, 4));
    bity = Liczba(b, 28, 2);
    kompresja = Liczba(b, 30, 4);
  } else {
    return false;
  }
  if (w <= 0 || h == 0 || bity == 0) return false;
  if (kompresja == 0 || kompresja == 3) {
    std::uint64_t wiersz = (static_cast<std::uint64_t>(w) * bity + 31) / 32 * 4;
    std::uint64_t wysokosc = static_cast<std::uint64_t>(h < 0 ? -h : h);
    if (b.size() < dane + wiersz * wysokosc) return false;
  }
  return true;
}

bool CzytajObraz(const std::string& path, const char* format, QImage& out) {
  std::string tresc;
  if (!qd6::platform::ReadWholeFile(path, tresc) || tresc.empty()) return false;
  bool bmp = tresc.size() >= 2 && tresc[0] == 'B' && tresc[1] == 'M';
  if ((bmp || (format && std::string_view(format) == "BMP")) && !BmpKompletny(tresc)) return false;
  QByteArray bajty(tresc.data(), static_cast<qsizetype>(tresc.size()));
  QBuffer bufor(&bajty);
  if (!bufor.open(QIODevice::ReadOnly)) return false;
  QImageReader czytnik(&bufor, format);
  QImage img;
  if (!czytnik.read(&img) || img.isNull()) return false;
  out = img.convertToFormat(QImage::Format_RGB32);
  return !out.isNull();
}

}  // namespace

Bitmap::Bitmap() = default;

Bitmap::Bitmap(int width, int height) : image_(BialyObraz(width, height)) {}

Bitmap::Bitmap(const Bitmap& other) { Assign(other); }

Bitmap& Bitmap::operator=(const Bitmap& other) {
  if (this != &other) Assign(other);
  return *this;
}

Bitmap::~Bitmap() = default;

void Bitmap::SetSize(int width, int height) {
  if (width < 0) width = 0;
  if (height < 0) height = 0;
  if (width == Width() && height == Height()) return;
  KoniecMalowania();
  QImage nowy = BialyObraz(width, height);
  if (!nowy.isNull() && !image_.isNull()) {
    QPainter p(&nowy);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, 0, image_);
  }
  image_ = nowy;
}

void Bitmap::KoniecMalowania() {
  if (canvas_) static_cast<ImageCanvas&>(*canvas_).ZakonczMalowanie();
}

QImage& Bitmap::Image() {
  KoniecMalowania();
  return image_;
}

::ui::Canvas& Bitmap::Canvas() {
  if (!canvas_) canvas_ = std::make_unique<ImageCanvas>(&image_);
  return *canvas_;
}

Color Bitmap::EffectiveTransparentColor() const {
  if (TransparentColor != clDefault) return ColorToRGB(TransparentColor);
  if (Empty()) return clWhite;
  return ArgbToColor(image_.pixel(0, Height() - 1));
}

void Bitmap::SetPixelFormat(PixelFormat f) {
  format_ = f;
  if (f == pf1bit && !image_.isNull()) {
    KoniecMalowania();
    image_ = image_.convertToFormat(QImage::Format_RGB32);
    NaCzarnoBiale(image_);
  }
}

void Bitmap::Assign(const Bitmap& other) {
  KoniecMalowania();
  image_ = other.image_.isNull() ? QImage() : other.image_.copy();
  Transparent = other.Transparent;
  TransparentColor = other.TransparentColor;
  format_ = other.format_;
}

bool Bitmap::LoadFromFile(const std::string& path) {
  QImage img;
  if (!CzytajObraz(path, "BMP", img)) return false;
  KoniecMalowania();
  image_ = img;
  format_ = pfDevice;
  return true;
}

bool Bitmap::LoadPicture(const std::string& path) {
  QImage img;
  if (!CzytajObraz(path, nullptr, img)) return false;
  KoniecMalowania();
  image_ = img;
  format_ = pfDevice;
  return true;
}

bool Bitmap::SaveToFile(const std::string& path) const {
  if (Empty()) return false;
  if (format_ == pf1bit) {
    QImage kopia = image_.convertToFormat(QImage::Format_RGB32);
    NaCzarnoBiale(kopia);
    return ZapiszObraz(kopia.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither), path, "BMP");
  }
  // 24 bits per pixel, the colour depth of a new picture.
  return ZapiszObraz(image_.convertToFormat(QImage::Format_RGB888), path, "BMP");
}

bool Bitmap::SaveToPngFile(const std::string& path) const {
  if (Empty()) return false;
  return ZapiszObraz(image_.convertToFormat(QImage::Format_RGB888), path, "PNG");
}

}  // namespace ui
