#pragma once
// Sections drawn to scale along the bars: each part of the section outline
// at both ends of a bar, the corresponding points joined into a prism, and
// the bar's local axes at its midpoint.
#include <cstdint>
#include <string>
#include <vector>

#include "editor/geometria.h"
#include "ui/canvas.h"
#include "ui/geometria.h"

namespace qd6::edytor {

struct Edytor;

// The outline of the current section (ZarysPrzekroju, millimetres) placed at
// the two (possibly shrunk) ends of bar n with the magnification `skala`:
// one closed polyline per part at each end, in the order of the parts. The
// outline of a variable section read last grows at each end by half its
// taper rate times the end's distance from the bar's taper start point.
struct ZarysNaPrecie {
  std::vector<std::vector<ui::TPoint>> Poczatek, Koniec;
  bool Obrocony = false;  // the bar turns its section
};

// False when the bar has no ends on the sketch or no local axes.
bool ZarysPreta(Edytor& e, std::int32_t n, int skala, ZarysNaPrecie& z);

// The section layer of the shown section: each bar of `prety` as its
// section's prism (green, blue when turned) when the magnification is
// positive and the section has an outline, else as a thick red line; a bar
// without local axes as a red line marked "Bez układu"; the local axes at
// the midpoints while "Układy wsp.prętów" is on. Bar models of types 1 and
// 2 get red lines only. Without `linie` the bars that get no prism are left
// to the caller's own marking.
void RysujPrzekroje(Edytor& e, ui::Canvas& c, const std::vector<std::int32_t>& prety, bool linie);

// Every shown bar with its own first section (all sections together).
void RysujOsiePrzekrojow(Edytor& e, ui::Canvas& c);

// An axis arrow of `dlugosc` pixels from p along the sketch direction
// (dx, dy), with a small head and its name at the tip; nothing for a
// direction of no length on the sketch.
void RysujStrzalkeOsi(ui::Canvas& c, ui::TPoint p, double dx, double dy, int dlugosc, const std::string& opis);

// The same arrow in two steps, for layers that draw many arrows of one
// direction: its pixels relative to the start (the tip and the ends of the
// two head strokes; none for a direction of no length), then drawn at p.
struct KsztaltStrzalkiOsi {
  bool Jest = false;
  ui::TPoint Koniec{}, Grot[2]{};
};
KsztaltStrzalkiOsi KsztaltStrzalki(double dx, double dy, int dlugosc);
void RysujStrzalkeOsi(ui::Canvas& c, ui::TPoint p, const KsztaltStrzalkiOsi& k, const std::string& opis);

// The local axes `osie` of bar n as arrows of `dlugosc` pixels from the
// midpoint of its sketch line, in the canvas's pen and font: y` and z` (and
// x` with zOsiaX), named as the axis naming of the task says.
void RysujStrzalkiOsiPreta(const Edytor& e, ui::Canvas& c, std::int32_t n, const TMacierz3& osie, int dlugosc,
                           bool zOsiaX);

// The name of the second (os 2) or third (os 3) local axis of sections with
// its accent: y` and z`, exchanged under the European naming.
std::string NazwaOsiPrzekroju(const Edytor& e, int os);

// The outline of the current section (ZarysPrzekroju) scaled into a box
// with its two section axes through the centroid: with arrowheads on
// pictures and prints (zGrotami), across the whole box on the screen. On
// the screen a box 125 wide also says "Nie używany" when no bar has the
// section, or "Przekrój obrócony" when the last bar drawn turns it.
void RysujPrzekrojWOknie(Edytor& e, ui::Canvas& c, int szerokosc, int gora, int lewy, int wysokosc, bool zGrotami);

// Reads the description of section NumerPrzekroju into ZarysPrzekroju when
// its record says it has one; false (the outline empty) otherwise or when
// the file is missing.
bool CzytajZarysPrzekroju(Edytor& e);

// The current section's outline in the 125 × 125 box at the top right of
// the sketch on the screen; false (nothing drawn) when the section has no
// readable description or the drawing goes to a picture or a print.
bool RysujPrzekrojWRogu(Edytor& e, ui::Canvas& c);

// The section box of a picture or a print: the square of side `bok` with
// its top-left corner at (lewy, gora), axes with arrowheads, while a
// section is shown ("Pokaż przekrój..") and, unless `takzeRazem`, not all
// sections together; false (nothing drawn) otherwise or without a readable
// description.
bool RysujPrzekrojNaObrazie(Edytor& e, ui::Canvas& c, int lewy, int gora, int bok, bool takzeRazem);

}  // namespace qd6::edytor
