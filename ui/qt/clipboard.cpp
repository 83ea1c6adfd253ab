#include "ui/qt/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include "ui/rysowanie.h"

namespace ui::qt {

namespace {
QClipboard* Schowek() {
  EnsureGuiApplication();
  return QGuiApplication::clipboard();
}
}  // namespace

void SystemClipboard::SetAsText(const std::string& text) {
  if (QClipboard* s = Schowek()) s->setText(QString::fromStdString(text));
}

std::string SystemClipboard::AsText() {
  QClipboard* s = Schowek();
  if (!s) return {};
  const QMimeData* d = s->mimeData();
  if (!d || !d->hasText()) return {};
  return d->text().toStdString();
}

bool SystemClipboard::HasText() {
  QClipboard* s = Schowek();
  const QMimeData* d = s ? s->mimeData() : nullptr;
  return d && d->hasText();
}

void SystemClipboard::SetBitmap(const Bitmap& bitmap) {
  if (QClipboard* s = Schowek()) s->setImage(bitmap.Image().convertToFormat(QImage::Format_RGB32));
}

void SystemClipboard::SetBitmapAndText(const Bitmap& bitmap, const std::string& text) {
  QClipboard* s = Schowek();
  if (!s) return;
  auto* d = new QMimeData;
  d->setImageData(bitmap.Image().convertToFormat(QImage::Format_RGB32));
  d->setText(QString::fromStdString(text));
  s->setMimeData(d);  // the clipboard takes the data
}

bool SystemClipboard::HasBitmap() {
  QClipboard* s = Schowek();
  const QMimeData* d = s ? s->mimeData() : nullptr;
  return d && d->hasImage();
}

bool SystemClipboard::GetBitmap(Bitmap& bitmap) {
  QClipboard* s = Schowek();
  if (!s) return false;
  QImage img = s->image();
  if (img.isNull()) return false;
  Bitmap b(img.width(), img.height());
  b.Image() = img.convertToFormat(QImage::Format_RGB32);
  bitmap.Assign(b);
  return true;
}

void SystemClipboard::Clear() {
  if (QClipboard* s = Schowek()) s->clear();
}

void InstallSystemClipboard() { SetClipboard(std::make_unique<SystemClipboard>()); }

}  // namespace ui::qt
