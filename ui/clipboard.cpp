#include "ui/clipboard.h"

namespace ui {

void LocalClipboard::SetAsText(const std::string& text) {
  bitmap_.reset();
  text_ = text;
  hasText_ = true;
}

std::string LocalClipboard::AsText() { return hasText_ ? text_ : std::string(); }

bool LocalClipboard::HasText() { return hasText_; }

void LocalClipboard::SetBitmap(const Bitmap& bitmap) {
  hasText_ = false;
  text_.clear();
  bitmap_ = std::make_unique<Bitmap>(bitmap);
}

void LocalClipboard::SetBitmapAndText(const Bitmap& bitmap, const std::string& text) {
  bitmap_ = std::make_unique<Bitmap>(bitmap);
  text_ = text;
  hasText_ = true;
}

bool LocalClipboard::HasBitmap() { return bitmap_ != nullptr; }

bool LocalClipboard::GetBitmap(Bitmap& bitmap) {
  if (!bitmap_) return false;
  bitmap.Assign(*bitmap_);
  return true;
}

void LocalClipboard::Clear() {
  hasText_ = false;
  text_.clear();
  bitmap_.reset();
}

namespace {
std::unique_ptr<Clipboard>& Schowek() {
  static std::unique_ptr<Clipboard> s = std::make_unique<LocalClipboard>();
  return s;
}
}  // namespace

Clipboard& GetClipboard() { return *Schowek(); }

void SetClipboard(std::unique_ptr<Clipboard> clipboard) {
  Schowek() = clipboard ? std::move(clipboard) : std::make_unique<LocalClipboard>();
}

}  // namespace ui
