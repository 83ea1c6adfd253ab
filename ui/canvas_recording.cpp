#include "ui/canvas_recording.h"

#include <sstream>

#include "ui/bitmap.h"

namespace ui {

namespace {

const char* NazwaStylu(PenStyle s) {
  switch (s) {
    case psSolid: return "solid";
    case psDash: return "dash";
    case psDot: return "dot";
    case psDashDot: return "dashdot";
    case psDashDotDot: return "dashdotdot";
    case psClear: return "clear";
    case psInsideFrame: return "insideframe";
  }
  return "?";
}

const char* NazwaTrybu(PenMode m) {
  static const char* const n[] = {"black", "white", "nop", "not", "copy", "notcopy", "mergepennot", "maskpennot",
                                  "mergenotpen", "masknotpen", "merge", "notmerge", "mask", "notmask", "xor", "notxor"};
  return m >= pmBlack && m <= pmNotXor ? n[m] : "?";
}

const char* NazwaPedzla(BrushStyle s) {
  static const char* const n[] = {"solid", "clear", "horizontal", "vertical", "fdiagonal", "bdiagonal", "cross",
                                  "diagcross"};
  return s >= bsSolid && s <= bsDiagCross ? n[s] : "?";
}

std::string OpisPiora(const Pen& p) {
  std::ostringstream o;
  o << "pen=" << ColorToString(p.Color) << ',' << p.Width << ',' << NazwaStylu(p.Style) << ',' << NazwaTrybu(p.Mode);
  return o.str();
}

std::string OpisPedzla(const Brush& b) {
  if (b.Bitmap) return "brush=bitmap";
  if (b.Style == bsClear) return "brush=clear";
  return "brush=" + ColorToString(b.Color) + "," + NazwaPedzla(b.Style);
}

std::string OpisCzcionki(const Font& f) {
  std::ostringstream o;
  o << "font=" << f.Name << ',' << f.Size << ',';
  if (f.Style & fsBold) o << 'B';
  if (f.Style & fsItalic) o << 'I';
  if (f.Style & fsUnderline) o << 'U';
  if (f.Style & fsStrikeOut) o << 'S';
  o << ',' << ColorToString(f.Color) << ',' << f.Orientation;
  return o.str();
}

void Punkty(std::ostringstream& o, const std::vector<TPoint>& pts) {
  for (const TPoint& p : pts) o << ' ' << p.X << ',' << p.Y;
}

void Prostokat(std::ostringstream& o, const TRect& r) {
  o << ' ' << r.Left << ',' << r.Top << ',' << r.Right << ',' << r.Bottom;
}

}  // namespace

const char* DrawKindName(DrawKind k) {
  switch (k) {
    case DrawKind::MoveTo: return "MoveTo";
    case DrawKind::LineTo: return "LineTo";
    case DrawKind::Polyline: return "Polyline";
    case DrawKind::Polygon: return "Polygon";
    case DrawKind::Rectangle: return "Rectangle";
    case DrawKind::FillRect: return "FillRect";
    case DrawKind::FrameRect: return "FrameRect";
    case DrawKind::Ellipse: return "Ellipse";
    case DrawKind::Arc: return "Arc";
    case DrawKind::Pie: return "Pie";
    case DrawKind::Chord: return "Chord";
    case DrawKind::DrawFocusRect: return "DrawFocusRect";
    case DrawKind::TextOut: return "TextOut";
    case DrawKind::TextRect: return "TextRect";
    case DrawKind::SetPixel: return "SetPixel";
    case DrawKind::Draw: return "Draw";
    case DrawKind::StretchDraw: return "StretchDraw";
    case DrawKind::CopyRect: return "CopyRect";
  }
  return "?";
}

RecordingCanvas::RecordingCanvas(int width, int height, Canvas* forward)
    : width_(width), height_(height), forward_(forward) {}

std::size_t RecordingCanvas::Count(DrawKind k) const {
  std::size_t n = 0;
  for (const DrawOp& op : ops_)
    if (op.Kind == k) ++n;
  return n;
}

std::vector<const DrawOp*> RecordingCanvas::OfKind(DrawKind k) const {
  std::vector<const DrawOp*> w;
  for (const DrawOp& op : ops_)
    if (op.Kind == k) w.push_back(&op);
  return w;
}

std::vector<std::string> RecordingCanvas::Texts() const {
  std::vector<std::string> w;
  for (const DrawOp& op : ops_)
    if (op.Kind == DrawKind::TextOut || op.Kind == DrawKind::TextRect) w.push_back(op.Text);
  return w;
}

const DrawOp* RecordingCanvas::FindText(const std::string& t) const {
  for (const DrawOp& op : ops_)
    if ((op.Kind == DrawKind::TextOut || op.Kind == DrawKind::TextRect) && op.Text == t) return &op;
  return nullptr;
}

std::string RecordingCanvas::Describe(const DrawOp& op) {
  std::ostringstream o;
  o << DrawKindName(op.Kind);
  switch (op.Kind) {
    case DrawKind::MoveTo:
      Punkty(o, op.Points);
      break;
    case DrawKind::LineTo:
    case DrawKind::Polyline:
    case DrawKind::Arc:
      Punkty(o, op.Points);
      o << ' ' << OpisPiora(op.Pen);
      break;
    case DrawKind::Polygon:
    case DrawKind::Pie:
    case DrawKind::Chord:
      Punkty(o, op.Points);
      o << ' ' << OpisPiora(op.Pen) << ' ' << OpisPedzla(op.Brush);
      break;
    case DrawKind::Rectangle:
    case DrawKind::Ellipse:
      Prostokat(o, op.Rect);
      o << ' ' << OpisPiora(op.Pen) << ' ' << OpisPedzla(op.Brush);
      break;
    case DrawKind::FillRect:
    case DrawKind::FrameRect:
      Prostokat(o, op.Rect);
      o << ' ' << OpisPedzla(op.Brush);
      break;
    case DrawKind::DrawFocusRect:
      Prostokat(o, op.Rect);
      break;
    case DrawKind::TextOut:
      Punkty(o, op.Points);
      o << " \"" << op.Text << "\" " << OpisCzcionki(op.Font) << ' ' << OpisPedzla(op.Brush);
      break;
    case DrawKind::TextRect:
      Prostokat(o, op.Rect);
      Punkty(o, op.Points);
      o << " \"" << op.Text << "\" " << OpisCzcionki(op.Font) << ' ' << OpisPedzla(op.Brush);
      break;
    case DrawKind::SetPixel:
      Punkty(o, op.Points);
      o << ' ' << ColorToString(op.PixelColor);
      break;
    case DrawKind::Draw:
      Punkty(o, op.Points);
      o << ' ' << op.BitmapWidth << 'x' << op.BitmapHeight;
      break;
    case DrawKind::StretchDraw:
      Prostokat(o, op.Rect);
      o << ' ' << op.BitmapWidth << 'x' << op.BitmapHeight;
      break;
    case DrawKind::CopyRect:
      Prostokat(o, op.Rect);
      Punkty(o, op.Points);
      break;
  }
  return o.str();
}

std::string RecordingCanvas::Listing() const {
  std::string s;
  for (const DrawOp& op : ops_) {
    s += Describe(op);
    s += '\n';
  }
  return s;
}

namespace {
bool zachowujOperacje = true;
}  // namespace

void RecordingCanvas::KeepOps(bool keep) { zachowujOperacje = keep; }
bool RecordingCanvas::KeepsOps() { return zachowujOperacje; }

DrawOp& RecordingCanvas::Add(DrawKind k) {
  if (!zachowujOperacje) {
    // One operation reused: its points keep their storage from call to call.
    scratch_.Kind = k;
    return scratch_;
  }
  DrawOp& op = ops_.emplace_back();
  op.Kind = k;
  op.Pen = Pen;
  op.Brush = Brush;
  op.Font = Font;
  return op;
}

void RecordingCanvas::Sync() {
  if (!forward_) return;
  forward_->Pen = Pen;
  forward_->Brush = Brush;
  forward_->Font = Font;
  forward_->MoveTo(penPos_.X, penPos_.Y);
}

void RecordingCanvas::MoveTo(int x, int y) {
  Add(DrawKind::MoveTo).Points = {{x, y}};
  penPos_ = {x, y};
}

void RecordingCanvas::LineTo(int x, int y) {
  Add(DrawKind::LineTo).Points = {penPos_, {x, y}};
  Sync();
  if (forward_) forward_->LineTo(x, y);
  penPos_ = {x, y};
  Changed();
}

void RecordingCanvas::Polyline(const std::vector<TPoint>& points) {
  Add(DrawKind::Polyline).Points = points;
  Sync();
  if (forward_) forward_->Polyline(points);
  Changed();
}

void RecordingCanvas::Polygon(const std::vector<TPoint>& points) {
  Add(DrawKind::Polygon).Points = points;
  Sync();
  if (forward_) forward_->Polygon(points);
  Changed();
}

void RecordingCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  Add(DrawKind::Rectangle).Rect = {x1, y1, x2, y2};
  Sync();
  if (forward_) forward_->Rectangle(x1, y1, x2, y2);
  Changed();
}

void RecordingCanvas::FillRect(const TRect& r) {
  Add(DrawKind::FillRect).Rect = r;
  Sync();
  if (forward_) forward_->FillRect(r);
  Changed();
}

void RecordingCanvas::FrameRect(const TRect& r) {
  Add(DrawKind::FrameRect).Rect = r;
  Sync();
  if (forward_) forward_->FrameRect(r);
  Changed();
}

void RecordingCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  Add(DrawKind::Ellipse).Rect = {x1, y1, x2, y2};
  Sync();
  if (forward_) forward_->Ellipse(x1, y1, x2, y2);
  Changed();
}

void RecordingCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  Add(DrawKind::Arc).Points = {{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}};
  Sync();
  if (forward_) forward_->Arc(x1, y1, x2, y2, x3, y3, x4, y4);
  Changed();
}

void RecordingCanvas::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  Add(DrawKind::Pie).Points = {{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}};
  Sync();
  if (forward_) forward_->Pie(x1, y1, x2, y2, x3, y3, x4, y4);
  Changed();
}

void RecordingCanvas::Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  Add(DrawKind::Chord).Points = {{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}};
  Sync();
  if (forward_) forward_->Chord(x1, y1, x2, y2, x3, y3, x4, y4);
  Changed();
}

void RecordingCanvas::DrawFocusRect(const TRect& r) {
  Add(DrawKind::DrawFocusRect).Rect = r;
  Sync();
  if (forward_) forward_->DrawFocusRect(r);
  Changed();
}

void RecordingCanvas::TextOut(int x, int y, const std::string& text) {
  DrawOp& op = Add(DrawKind::TextOut);
  op.Points = {{x, y}};
  op.Text = text;
  int szer = TextExtent(text).cx;
  Sync();
  if (forward_) forward_->TextOut(x, y, text);
  penPos_ = {x + szer, y};
  Changed();
}

void RecordingCanvas::TextRect(const TRect& r, int x, int y, const std::string& text) {
  DrawOp& op = Add(DrawKind::TextRect);
  op.Rect = r;
  op.Points = {{x, y}};
  op.Text = text;
  Sync();
  if (forward_) forward_->TextRect(r, x, y, text);
  Changed();
}

TSize RecordingCanvas::TextExtent(const std::string& text) {
  if (forward_) {
    forward_->Font = Font;
    return forward_->TextExtent(text);
  }
  // Characters, not bytes, of the UTF-8 text.
  int n = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++n;
  return {6 * n, 13};
}

Color RecordingCanvas::GetPixel(int x, int y) {
  if (forward_) return forward_->GetPixel(x, y);
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return -1;
  for (auto it = pixels_.rbegin(); it != pixels_.rend(); ++it)
    if (it->first == TPoint{x, y}) return it->second;
  return clWhite;
}

void RecordingCanvas::SetPixel(int x, int y, Color c) {
  DrawOp& op = Add(DrawKind::SetPixel);
  op.Points = {{x, y}};
  op.PixelColor = c;
  if (forward_) {
    forward_->SetPixel(x, y, c);
  } else if (x >= 0 && y >= 0 && x < width_ && y < height_) {
    pixels_.push_back({{x, y}, ColorToRGB(c)});
  }
  Changed();
}

void RecordingCanvas::Draw(int x, int y, const Bitmap& bitmap) {
  DrawOp& op = Add(DrawKind::Draw);
  op.Points = {{x, y}};
  op.BitmapWidth = bitmap.Width();
  op.BitmapHeight = bitmap.Height();
  Sync();
  if (forward_) forward_->Draw(x, y, bitmap);
  Changed();
}

void RecordingCanvas::StretchDraw(const TRect& r, const Bitmap& bitmap) {
  DrawOp& op = Add(DrawKind::StretchDraw);
  op.Rect = r;
  op.BitmapWidth = bitmap.Width();
  op.BitmapHeight = bitmap.Height();
  Sync();
  if (forward_) forward_->StretchDraw(r, bitmap);
  Changed();
}

void RecordingCanvas::CopyRect(const TRect& r, Canvas& source, const TRect& sourceRect) {
  DrawOp& op = Add(DrawKind::CopyRect);
  op.Rect = r;
  op.Points = {sourceRect.TopLeft(), sourceRect.BottomRight()};
  Sync();
  if (forward_) forward_->CopyRect(r, source, sourceRect);
  Changed();
}

TRect RecordingCanvas::ClipRect() const {
  if (forward_) return forward_->ClipRect();
  return {0, 0, width_, height_};
}

}  // namespace ui
