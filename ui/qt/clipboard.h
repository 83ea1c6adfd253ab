#pragma once
// The desktop clipboard through Qt, for the Qt backend. InstallSystemClipboard
// makes it the program's clipboard (GetClipboard); call it once the
// application object exists.
#include "ui/clipboard.h"

namespace ui::qt {

class SystemClipboard : public Clipboard {
 public:
  void SetAsText(const std::string& text) override;
  std::string AsText() override;
  bool HasText() override;
  void SetBitmap(const Bitmap& bitmap) override;
  void SetBitmapAndText(const Bitmap& bitmap, const std::string& text) override;
  bool HasBitmap() override;
  bool GetBitmap(Bitmap& bitmap) override;
  void Clear() override;
};

void InstallSystemClipboard();

}  // namespace ui::qt
