#pragma once
// Bars of the window layer: scroll bars, track bars, gauges and progress
// bars (see ui/kontrolka.h for which setters fire events).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/kontrolka.h"

namespace ui {

class ScrollBar : public WinControl {
 public:
  ScrollBar(WinControl* parent, std::string name);
  const char* ClassName() const override { return "TScrollBar"; }
  ScrollBarKind Kind = sbHorizontal;
  int Min = 0;
  int Max = 100;
  int SmallChange = 1;
  int LargeChange = 1;
  int PageSize = 0;
  int Position() const { return position_; }
  // Clamped to Min..Max; fires OnChange on a change.
  void SetPosition(int p);
  NotifyEvent OnChange;
  std::function<void(Component*, int ScrollCode, int& ScrollPos)> OnScroll;
  // A user moved the thumb to p: OnScroll, then the position (OnChange).
  void UserScroll(int p);

 private:
  int position_ = 0;
};

class TrackBar : public WinControl {
 public:
  TrackBar(WinControl* parent, std::string name);
  const char* ClassName() const override { return "TTrackBar"; }
  int Min = 0;
  int Max = 10;
  int Frequency = 1;
  int Position() const { return position_; }
  // Fires OnChange on a change, as the original's track bar did.
  void SetPosition(int p);
  NotifyEvent OnChange;

 private:
  int position_ = 0;
};

class Gauge : public Control {
 public:
  Gauge(WinControl* parent, std::string name);
  const char* ClassName() const override { return "TGauge"; }
  int MinValue = 0;
  int MaxValue = 100;
  int Progress = 0;
  GaugeKind Kind = gkHorizontalBar;
  Color ForeColor = clBlack;
  Color BackColor = clWhite;
  bool ShowText = true;
  int PercentDone() const;
  void AddProgress(int v) { Progress += v; }
};

class ProgressBar : public WinControl {
 public:
  ProgressBar(WinControl* parent, std::string name);
  const char* ClassName() const override { return "TProgressBar"; }
  int Min = 0;
  int Max = 100;
  int Position = 0;
  int Step = 10;
  void StepIt() { Position = Position + Step > Max ? Min : Position + Step; }
  bool CanFocus() const override { return false; }
};

}  // namespace ui
