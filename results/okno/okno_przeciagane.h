#pragma once
// A window dragged in the picture with the left button: the press notes one
// corner, the release ends the drag with the rectangle between the two.
#include <algorithm>

#include "ui/geometria.h"

namespace qd6::wyniki {

struct OknoPrzeciagane {
  // The press starts a drag (false); the release that ends one gives its
  // rectangle in `okno` (true); a release without a press gives nothing.
  bool Mysz(bool wDol, int x, int y, ui::TRect& okno) {
    if (wDol) {
      poczatek_ = {x, y};
      ciagnie_ = true;
      return false;
    }
    if (!ciagnie_) return false;
    ciagnie_ = false;
    okno = {std::min(poczatek_.X, x), std::min(poczatek_.Y, y), std::max(poczatek_.X, x), std::max(poczatek_.Y, y)};
    return true;
  }
  void Przerwij() { ciagnie_ = false; }

 private:
  ui::TPoint poczatek_{};
  bool ciagnie_ = false;
};

}  // namespace qd6::wyniki
