#pragma once
// One value per plane element on the sketch, drawn as a colour map of at
// most 20 classes with its legend, as prisms raised by the value, or as the
// outlines of the regions of equal value. The caller gives the values (one
// per element, element i at i − 1) and marks the elements that carry one.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <string>
#include <vector>

#include "ui/canvas.h"

namespace qd6::edytor {

struct Edytor;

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
// With `opis` a class value it names (a non-empty text) is shown by that
// name in the legend, the thickness map naming its groups so.
void RysujMapeKolorowPlaskich(Edytor& e, ui::Canvas& c, const WartosciPlaskich& w, const std::string& jednostka,
                              const std::function<std::string(double)>& opis = {});
// Prisms: the outline of each element raised by |v| / e × H pixels (e the
// largest |v|), red for v ≥ 0, blue otherwise, drawn from the top of the
// sketch down. With a unit text the values worth a label (WartosciDoOpisu)
// are written with it at the first top corner of their first element,
// unless "[M] Bez opisu" is ticked; while the plane-strain zones are shown
// ("Pokaż miejsca") a value v is written as 100 − v.
// With `zarys` the model's outline follows the prisms (RysujZarysPodWartosciami).
void RysujSlupkiWartosci(const Edytor& e, ui::Canvas& c, const WartosciPlaskich& w, int H = 30,
                         const char* jednostka = nullptr, bool zarys = false);
// The outline of the model under a value display: every shown plane
// element of value exactly 0 (no prism stands on it) as a navy polyline
// through its corners, then every shown bar between its nodes, 1 pixel
// when the model has no plane elements or "tylko Pręty" is ticked, else 2.
void RysujZarysPodWartosciami(const Edytor& e, ui::Canvas& c, const WartosciPlaskich& w);
// The outlines of the regions of equal value (distinct values, exact):
// for each value other than 0, in increasing order, the free edges of the
// elements carrying it, 3 pixels purple, and with "Opis sił" on a label at
// the middle of the first edge (the number, " m" added in the thickness
// display `grubosci`, whose thinnest value counts as 0; the material's
// name while "Pokaż materiał" is ticked). A model marked by a surface
// generator (header byte 285) gets a cross at its origin node instead of
// the labels. A single value other than 0 is written bold across the
// middle of the frame instead ("Stałe: " value and unit, or the name).
// While the plane-strain zones are shown the values are told less 100,
// and nothing is drawn without a plane-strain element. "[B] Pokaż brzegi"
// draws the free edges of the mesh first.
void RysujBrzegiWartosci(Edytor& e, ui::Canvas& c, const WartosciPlaskich& w, int szerokosc, int wysokosc,
                         const std::string& jednostka, bool grubosci = false);

// A value beside a point in an aqua box (the largest and smallest of a
// painter, the values of nodal displays).
void EtykietaWartosci(ui::Canvas& c, ui::TPoint p, const std::string& tekst);
// The values worth a label: in order of appearance, each differing from
// every earlier one by at least 1 % of itself; with more than 20 only the
// largest and the smallest.
std::vector<std::pair<double, ui::TPoint>> WartosciDoOpisu(const std::vector<std::pair<double, ui::TPoint>>& v);

// Values at nodes as prisms: each shown plane element with a corner of a
// value raised corner by corner, 30 pixels for the largest |value| over the
// shown nodes, drawn from the back; its top outlined by 2 pixels when the
// corners sum to 0 or more, else its base again; each distinct value
// labelled with the unit. "[B] Pokaż brzegi" goes off first.
void RysujSlupkiWezlowe(ui::Canvas& c, const Edytor& e, const std::map<std::int32_t, double>& wartosci,
                        const std::string& jednostka);

// The eleven bounds and ten map colours (1 .. 20) of a nodal colour map of
// values from vmin to vmax: one sign, ten equal bands (colours 1 .. 10
// below zero, 11 .. 20 above); both signs, bands of two widths meeting at
// zero, which falls between colours 10 and 11. False for values all zero
// or all equal.
bool GraniceMapyWezlow(double vmin, double vmax, std::array<double, 11>& granice, std::array<int, 10>& kolory);
// Values at nodes as a colour map: each shown plane element, from the
// back, a fan of triangles filled band by band between the isolines of the
// bounds; an element with a node of no value plain; the largest and the
// smallest value labelled at their nodes. All values zero or equal: the
// element edges and "Wartości zerowe" or "Stała wartość= " the value.
void RysujMapeWartosciWezlow(ui::Canvas& c, Edytor& e, const std::map<std::int32_t, double>& wartosci,
                             int szerokosc, int wysokosc, const std::string& jednostka);

}  // namespace qd6::edytor
