#pragma once
// An off-screen picture with its own canvas, held as a 32-bit Qt image.
// BMP files are read and written in the Windows layout (24-bit for colour
// pictures, 1-bit for pf1bit); PNG where no format is fixed.
#include <memory>
#include <string>

#include <QImage>

#include "ui/canvas.h"

namespace ui {

enum PixelFormat { pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit };

class Bitmap {
 public:
  Bitmap();
  Bitmap(int width, int height);  // filled white, like a new bitmap
  Bitmap(const Bitmap& other);
  Bitmap& operator=(const Bitmap& other);
  ~Bitmap();

  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }
  // Changing the size keeps the pixels that stay inside and makes the new
  // ones white.
  void SetWidth(int width) { SetSize(width, Height()); }
  void SetHeight(int height) { SetSize(Width(), height); }
  void SetSize(int width, int height);
  bool Empty() const { return image_.isNull() || Width() == 0 || Height() == 0; }

  ::ui::Canvas& Canvas();

  // Draw leaves the pixels of the transparent colour undrawn while
  // Transparent is set; TransparentColor clDefault means the colour of the
  // bottom-left pixel.
  bool Transparent = false;
  Color TransparentColor = clDefault;
  Color EffectiveTransparentColor() const;

  // The format the bitmap is saved in; pf1bit also turns every pixel that is
  // not white to black when set.
  PixelFormat GetPixelFormat() const { return format_; }
  void SetPixelFormat(PixelFormat f);

  void Assign(const Bitmap& other);
  // BMP files. False (and the bitmap unchanged) when the file is missing or
  // not a readable BMP, or cannot be written.
  bool LoadFromFile(const std::string& path);
  bool SaveToFile(const std::string& path) const;
  bool SaveToPngFile(const std::string& path) const;
  // Any picture Qt reads (BMP, PNG, JPEG...), for picture-open dialogs.
  bool LoadPicture(const std::string& path);

  // The image to change: the canvas's painting on it is finished first.
  QImage& Image();
  const QImage& Image() const { return image_; }

 private:
  // Finishes the canvas's painting before the image is changed or replaced.
  void KoniecMalowania();
  QImage image_;
  PixelFormat format_ = pfDevice;
  std::unique_ptr<::ui::Canvas> canvas_;
};

}  // namespace ui
