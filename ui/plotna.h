#pragma once
// Controls with a drawing surface: PaintBox and Image, and the canvas holder
// that forms share.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/kontrolka.h"

namespace ui {

class Bitmap;

// A control with a drawing surface: the canvas exists from creation and keeps
// what is drawn on it (also outside OnPaint), sized to the control.
class CanvasHolder {
 public:
  virtual ~CanvasHolder() = default;
  virtual ::ui::Canvas& Canvas();
  // For the backends: the canvas as made by the backend for this control, or
  // null before the first use.
  ::ui::Canvas* CanvasIfAny() { return canvas_.get(); }
  void ResetCanvas() { canvas_.reset(); }

 protected:
  virtual Control& Self() = 0;
  std::unique_ptr<::ui::Canvas> canvas_;
};

class PaintBox : public Control, public CanvasHolder {
 public:
  PaintBox(WinControl* parent, std::string name);
  const char* ClassName() const override { return "TPaintBox"; }
  NotifyEvent OnPaint;
  // Runs OnPaint (the backends call it when the control needs painting).
  void Paint();
  using CanvasHolder::Canvas;

 protected:
  Control& Self() override { return *this; }
};

// A picture control: its Picture is a bitmap the program draws on or loads.
class Image : public Control, public CanvasHolder {
 public:
  Image(WinControl* parent, std::string name);
  ~Image() override;
  const char* ClassName() const override { return "TImage"; }
  // The picture, made at the control's size on first use.
  Bitmap& Picture();
  bool HasPicture() const { return picture_ != nullptr; }
  // The picture's canvas.
  ::ui::Canvas& Canvas() override;
  bool Stretch = false;
  bool Center = false;
  bool Transparent = false;
  bool AutoSize = false;

 protected:
  Control& Self() override { return *this; }

 private:
  std::unique_ptr<Bitmap> picture_;
};

}  // namespace ui
