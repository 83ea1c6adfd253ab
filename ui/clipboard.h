#pragma once
// The clipboard: text and bitmaps. The process-local store serves the
// headless backend (and tests); the Qt backend installs the desktop
// clipboard with SetClipboard (ui/qt/clipboard.h).
#include <memory>
#include <string>

#include "ui/bitmap.h"

namespace ui {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  // Text in UTF-8; line breaks as the caller wrote them (CR LF stays CR LF).
  virtual void SetAsText(const std::string& text) = 0;
  virtual std::string AsText() = 0;  // empty when the clipboard holds no text
  virtual bool HasText() = 0;
  virtual void SetBitmap(const Bitmap& bitmap) = 0;
  // A picture together with its text: one clipboard entry offered in both
  // formats, as a program pastes it (a drawing program takes the picture, a
  // text editor the text).
  virtual void SetBitmapAndText(const Bitmap& bitmap, const std::string& text) = 0;
  virtual bool HasBitmap() = 0;
  // Copies the clipboard picture into bitmap; false when there is none.
  virtual bool GetBitmap(Bitmap& bitmap) = 0;
  virtual void Clear() = 0;
};

// A clipboard that lives in this process only. Putting text on it removes a
// picture and the other way round, as on the desktop clipboard.
class LocalClipboard : public Clipboard {
 public:
  void SetAsText(const std::string& text) override;
  std::string AsText() override;
  bool HasText() override;
  void SetBitmap(const Bitmap& bitmap) override;
  void SetBitmapAndText(const Bitmap& bitmap, const std::string& text) override;
  bool HasBitmap() override;
  bool GetBitmap(Bitmap& bitmap) override;
  void Clear() override;

 private:
  bool hasText_ = false;
  std::string text_;
  std::unique_ptr<Bitmap> bitmap_;
};

// The clipboard of the program (a LocalClipboard until one is installed).
Clipboard& GetClipboard();
// Installs the clipboard the program uses; null returns to a LocalClipboard.
void SetClipboard(std::unique_ptr<Clipboard> clipboard);

}  // namespace ui
