#include "ui/wskazniki.h"

#include <algorithm>

#include "ui/formularz.h"

namespace ui {

ScrollBar::ScrollBar(WinControl* parent, std::string name) : WinControl(parent, std::move(name)) {
  SetBounds(0, 0, 121, 17);
}
void ScrollBar::SetPosition(int p) {
  p = std::clamp(p, std::min(Min, Max), std::max(Min, Max));
  if (p == position_) return;
  position_ = p;
  Fire(OnChange, this);
}
void ScrollBar::UserScroll(int p) {
  int pos = p;
  Fire(OnScroll, this, 5 /* thumb position */, pos);
  SetPosition(pos);
}

Gauge::Gauge(WinControl* parent, std::string name) : Control(parent, std::move(name)) { SetBounds(0, 0, 100, 100); }
int Gauge::PercentDone() const {
  if (MaxValue == MinValue) return 0;
  return static_cast<int>((static_cast<long long>(Progress) - MinValue) * 100 / (MaxValue - MinValue));
}
ProgressBar::ProgressBar(WinControl* parent, std::string name) : WinControl(parent, std::move(name)) {
  SetBounds(0, 0, 150, 16);
}
TrackBar::TrackBar(WinControl* parent, std::string name) : WinControl(parent, std::move(name)) {
  SetBounds(0, 0, 150, 45);
}
void TrackBar::SetPosition(int p) {
  p = std::clamp(p, std::min(Min, Max), std::max(Min, Max));
  if (p == position_) return;
  position_ = p;
  Fire(OnChange, this);
}

}  // namespace ui
