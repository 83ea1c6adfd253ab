#pragma once
// What one message dialog shows, the same in every program: the caption (one
// of the four kinds, see common/komunikat.h), the first line, the second line
// (cut to 45 characters where the dialog shows it) and the captions of the
// first, confirming, button and of the second button; without a second
// caption the dialog has one button. The computing cores report through it
// too, so it needs no window layer.
#include <string>

namespace qd6 {

struct TrescKomunikatu {
  std::string Naglowek;
  std::string Linia1;
  std::string Linia2;
  std::string Przycisk1 = "OK";
  std::string Przycisk2;
};

}  // namespace qd6
