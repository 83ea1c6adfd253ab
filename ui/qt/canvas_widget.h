#pragma once
// A Qt widget that shows a canvas held in an image: the screen side of every
// PaintBox, Image and form canvas of the Qt backend. Whatever is drawn on
// Canvas() stays in the image; a repaint of the window only shows the image
// again, so drawing done outside the paint handler (XOR rubber bands,
// overlays, animation frames) survives it. Refresh() is the control's own
// repaint: the image is cleared to the background colour and OnPaint draws
// the picture anew.
#include <functional>

#include <QImage>
#include <QWidget>

#include "ui/canvas_image.h"

namespace ui::qt {

class CanvasWidget : public QWidget {
 public:
  explicit CanvasWidget(QWidget* parent = nullptr);

  // The image always has the widget's size (also before a hidden widget
  // got its resize event).
  ImageCanvas& Canvas() {
    Dopasuj();
    return canvas_;
  }
  QImage& Image() {
    Dopasuj();
    return image_;
  }

  Color Background = clBtnFace;
  // Draws the picture on Canvas(); called by Refresh and after a resize.
  std::function<void()> OnPaint;

  void Refresh();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Dopasuj();
  QImage image_;
  ImageCanvas canvas_;
};

}  // namespace ui::qt
