#pragma once
// What every picture of the RC member calculator shares: whole pixels taken
// to the nearest integer (halves to the even neighbour), the font size of
// paper and screen, the offset of a quarter of the shared printer page, the
// product title, the footer of printed pictures and the number texts.
#include <array>
#include <string>
#include <vector>

#include "results/design/zelbet/kalkulator_model.h"
#include "results/design/zelbet/nosnosc_przekroju.h"
#include "ui/canvas.h"

namespace qd6::zelbet {

// The product title on paper and in the printer's job list.
inline constexpr const char* TytulKalkulatora = "Kalkulator żelbetu";

// nearest(v): halves to the even neighbour.
inline int R(double v) { return Zaokraglij(v); }

// Where and how a picture is drawn: on paper (font size 7 and the page
// offset of its quarter) or on the screen and the clipboard (size 8, no
// offset), and the decimal separator of the numbers.
struct TCel {
  bool Ekran = true;        // the window's picture: no frame, footer or titles
  bool NaPapierze = false;
  int Przesuniecie = 0;  // q: pixel row of the quarter's top on the page
  char Separator = ',';
  int RozmiarCzcionki() const { return NaPapierze ? 7 : 8; }
  // A printer quarter at row q, and the clipboard's picture.
  static TCel Papier(int q, char separator) { return {false, true, q, separator}; }
  static TCel Schowek(char separator) { return {false, false, 0, separator}; }
};

// The row of the top of quarter `slot` (1..4) of a page `wysokoscStrony` high.
int PrzesuniecieCwiartki(int wysokoscStrony, int slot);

// Fixed notation with `miejsca` decimals at the precision given.
std::string Stale(double v, int miejsca, char separator, int precyzja = 8);
// The shortest general text of a value.
std::string Ogolne(double v, char separator);

// The frame of a printed picture (pen given by the caller) and its footer on
// the bottom line: the product title at the right, "(" date and time ")" at
// the left and, when given, a title centred.
void RamkaIStopka(ui::Canvas& c, int W, int H, int q, const std::string& tytulSrodka);

// The 14 corners of the double-T outline (top flange BeffG x Hg, web Bw,
// bottom flange BeffD x Hd, depth H) about its centre, scaled by sx and sy
// pixels per metre, starting at the top middle and running clockwise.
std::vector<ui::TPoint> ZarysPrzekroju(const TPrzekrojZelbetowy& p, double cx, double cy, double sx, double sy);

// The section outline with its dimension lines and values in metres, centred
// in the box (left, top, width, height): the polygon with the pen width given
// and filled with `wypelnienie` (clDefault: the canvas brush, clNone: not
// filled), then, with the canvas brush as it was, the dimensions with their
// own pen width. The largest of the six dimensions is the
// scale reference: a width of that size fills the box width, a depth of that
// size the box height (a square box keeps the proportions). Returns the
// pixel row of the section's bottom edge. `symbole`, when given, labels the
// dimensions bw, beff,d, beff,g, hg, hd, h by these texts in place of their
// values (the code's scheme of a section).
int RysujPrzekrojZWymiarami(ui::Canvas& c, const TPrzekrojZelbetowy& p, double lewa, double gora, double szerokosc,
                            double wysokosc, int pioroZarysu, int pioroWymiarow, ui::Color wypelnienie, char separator,
                            const std::array<std::string, 6>* symbole = nullptr);

}  // namespace qd6::zelbet
