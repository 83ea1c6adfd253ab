#include "ui/plotna.h"

#include <algorithm>

#include "ui/aplikacja.h"
#include "ui/bitmap.h"

namespace ui {

// ---------------------------------------------------------------- canvas ---
::ui::Canvas& CanvasHolder::Canvas() {
  if (!canvas_) canvas_ = App().GetBackend().MakeCanvas(Self());
  return *canvas_;
}

PaintBox::PaintBox(WinControl* parent, std::string name) : Control(parent, std::move(name)) {
  SetParentColor(true);
  SetBounds(0, 0, 105, 105);
}
void PaintBox::Paint() { Fire(OnPaint, this); }

Image::Image(WinControl* parent, std::string name) : Control(parent, std::move(name)) { SetBounds(0, 0, 105, 105); }
Image::~Image() = default;
Bitmap& Image::Picture() {
  if (!picture_) picture_ = std::make_unique<Bitmap>(std::max(1, Width()), std::max(1, Height()));
  return *picture_;
}
::ui::Canvas& Image::Canvas() { return Picture().Canvas(); }

}  // namespace ui
