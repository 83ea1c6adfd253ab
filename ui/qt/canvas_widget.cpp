#include "ui/qt/canvas_widget.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

namespace ui::qt {

CanvasWidget::CanvasWidget(QWidget* parent) : QWidget(parent), canvas_(&image_) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  canvas_.OnChange = [this] { update(); };
}

void CanvasWidget::Refresh() {
  if (image_.width() != width() || image_.height() != height()) {
    Dopasuj();  // makes the image and comes back here
    return;
  }
  if (!image_.isNull()) image_.fill(ColorToArgb(Background));
  if (OnPaint) OnPaint();
  update();
}

void CanvasWidget::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  if (image_.isNull()) {
    p.fillRect(e->rect(), QColor::fromRgb(ColorToArgb(Background)));
    return;
  }
  p.drawImage(e->rect().topLeft(), image_, e->rect());
}

void CanvasWidget::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  Dopasuj();
}

void CanvasWidget::Dopasuj() {
  int w = width(), h = height();
  if (w <= 0 || h <= 0) {
    canvas_.ZakonczMalowanie();
    image_ = QImage();
    return;
  }
  if (image_.width() == w && image_.height() == h) return;
  canvas_.ZakonczMalowanie();
  image_ = QImage(w, h, QImage::Format_RGB32);
  Refresh();
}

}  // namespace ui::qt
