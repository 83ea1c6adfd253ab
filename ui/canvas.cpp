#include "ui/canvas.h"

#include <cstdlib>

namespace ui {

int Font::Height(int pixelsPerInch) const {
  // The original's MulDiv: rounded to the nearest integer.
  long long n = static_cast<long long>(Size) * pixelsPerInch;
  long long h = (std::llabs(n) + 36) / 72;
  return n < 0 ? static_cast<int>(h) : -static_cast<int>(h);
}

void Font::SetHeight(int height, int pixelsPerInch) {
  if (pixelsPerInch <= 0) return;
  long long n = -static_cast<long long>(height) * 72;
  long long a = (std::llabs(n) + pixelsPerInch / 2) / pixelsPerInch;
  Size = static_cast<int>(n < 0 ? -a : a);
}

}  // namespace ui
