#pragma once
// The place marks the results window draws on its main picture: 8 px
// yellow squares centred on the marked node or element centre.
#include <vector>

#include "ui/canvas_recording.h"
#include "ui/plotna.h"

namespace qd6::wyniki::test {

// The centres of the marks after a repaint of the picture `obraz`.
inline std::vector<ui::TPoint> ZnacznikiMiejsc(ui::PaintBox& obraz) {
  auto& c = dynamic_cast<ui::RecordingCanvas&>(obraz.Canvas());
  c.Clear();
  obraz.Paint();
  std::vector<ui::TPoint> v;
  for (const ui::DrawOp* op : c.OfKind(ui::DrawKind::Rectangle))
    if (op->Brush.Color == ui::clYellow && op->Rect.Right - op->Rect.Left == 8 && op->Rect.Bottom - op->Rect.Top == 8)
      v.push_back({op->Rect.Left + 4, op->Rect.Top + 4});
  return v;
}

}  // namespace qd6::wyniki::test
