#pragma once
// One value per plane element on the sketch, drawn as a colour map of at
// most 20 classes with its legend, as prisms raised by the value, or as the
// outlines of the regions of equal value. The caller gives the values (one
// per element, element i at i − 1) and marks the elements that carry one.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/canvas.h"

namespace qd6::edytor {

struct WartosciPlaskich {
  std::vector<double> Wartosc;
  std::vector<std::uint8_t> Zaznaczony;
};

// The classes of the values of the shown, marked elements: at most 20
// distinct values (those within 1e-5 of the range of each other count as
// one) give a discrete map of the non-zero values in increasing order;
// more give 20 equal intervals between the slightly widened extremes.
struct KlasyMapy {
  bool Ciagla = false;
  std::vector<double> Wpisy;  // discrete: entry 0 is 0, then the classes
  std::vector<double> Granice;  // continuous: b0 .. b20
  double Tolerancja = 1e-10;
  double Min = 0, Max = 0;
  // The class 1 .. 20 of a value, 0 when none.
  int Klasa(double v) const;
  int LiczbaKlas() const { return Ciagla ? 20 : static_cast<int>(Wpisy.size()) - 1; }
};
KlasyMapy KlasyWartosci(const WartosciPlaskich& w);

// Each class filled in its colour of the scale, the class regions outlined
// in black, the legend panel filled with the class values and the unit.
void RysujMapeKolorowPlaskich(ui::Canvas& c, const WartosciPlaskich& w, const std::string& jednostka);
// Prisms: the outline of each element raised by |v| / e × H pixels (e the
// largest |v|), red for v ≥ 0, blue otherwise, drawn from the top of the
// sketch down.
void RysujSlupkiWartosci(ui::Canvas& c, const WartosciPlaskich& w, int H = 30);
// For each distinct non-zero value the free edges of the elements carrying
// it, 3 pixels purple; a single value is written at the middle of the
// sketch instead ("Stałe: " value and unit).
void RysujBrzegiWartosci(ui::Canvas& c, const WartosciPlaskich& w, int szerokosc, int wysokosc,
                         const std::string& jednostka);

}  // namespace qd6::edytor
