#pragma once
// What one message dialog shows, the same in every program: the caption (one
// of the four kinds, see komunikaty/komunikat.h), the first line, the second line
// (cut to 45 characters where the dialog shows it) and the captions of the
// first, confirming, button and of the second button; without a second
// caption the dialog has one button. The computing cores report through it
// too, so it needs no window layer.
#include <string>
#include <utility>

namespace qd6 {

struct TrescKomunikatu {
  TrescKomunikatu() = default;
  TrescKomunikatu(std::string naglowek, std::string linia1, std::string linia2 = "", std::string przycisk1 = "OK",
                  std::string przycisk2 = "")
      : Naglowek(std::move(naglowek)),
        Linia1(std::move(linia1)),
        Linia2(std::move(linia2)),
        Przycisk1(std::move(przycisk1)),
        Przycisk2(std::move(przycisk2)) {}

  std::string Naglowek;
  std::string Linia1;
  std::string Linia2;
  std::string Przycisk1 = "OK";
  std::string Przycisk2;
};

}  // namespace qd6
