#pragma once
// The animation of the deformed shape: the data prepared when it starts and
// the drawing of one frame into an off-screen bitmap that is then copied
// onto the main picture.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "results/wyniki.h"
#include "ui/bitmap.h"
#include "ui/canvas.h"

namespace qd6::wyniki {

// The share of the displacement drawn in frames 1 to 17, in per cent.
constexpr std::array<int, 17> AmplitudyAnimacji{100, 98, 93, 84, 72, 57, 41, 22, 0,
                                                -22, -41, -57, -72, -84, -93, -98, -100};

struct TStanAnimacji {
  // Undeformed screen points (nodes, then the intermediate bar points) and
  // per point the deformed position minus the undeformed one.
  std::vector<ui::TPoint> PolozeniaEkranowe;
  std::vector<ui::TPoint> PrzesunieciaEkranowe;
  // Positions (1-based, 0 none) of the supported nodes.
  std::vector<std::int32_t> WezlyPodporAnimacji;
  // Top-left corner of the box of every swing: where the bitmap goes.
  std::int32_t MinX = 0, MinY = 0;
  ui::Bitmap BitmapaAnimacji;
  std::int32_t KlatkaAnimacji = 0;
  std::int32_t KrokAnimacji = 1;
};

// Every segment of every shown bar, from its first node through its
// intermediate points (`punkt` of 1-based point numbers: nodes, then the
// intermediate points bar after bar) to its second node; the points of
// hidden bars are skipped in the count.
void OdcinkiPretow(const Wyniki& w, const std::function<ui::TPoint(std::int64_t)>& punkt,
                   const std::function<void(ui::TPoint, ui::TPoint)>& odcinek);

// The supported nodes from the task's .POD and then .PTX records, the
// offsets, the bounds and the bitmap's size; frame 0, step +1.
void PrzygotujAnimacje(Wyniki& w, TStanAnimacji& a);
// Advances the frame and draws it into the bitmap; with `podpory` the
// supported nodes get small squares. The bitmap is then copied onto `c`.
void RysujKlatkeAnimacji(Wyniki& w, TStanAnimacji& a, bool podpory, ui::Canvas& c);

}  // namespace qd6::wyniki
