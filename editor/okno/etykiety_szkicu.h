#pragma once
// Label boxes on the sketch: the lines of a read-out in a framed, filled
// box next to its point with a leader line, kept where it was placed (or
// set beside the point afresh), bounded by the drawing's frame; the text
// turned upwards; the running extremes of the painters; a polyline of
// screen points. The same routines serve the screen, pictures and prints.
#include <string>
#include <vector>

#include "editor/stan_szkicu.h"
#include "ui/canvas.h"
#include "ui/geometria.h"

namespace qd6::edytor {

struct Edytor;

// The frame of the drawing under way (the sketch's before the first one;
// unbounded when neither is known).
ui::TSize RamkaRysunku(const Edytor& e);

// The box of one read-out entry at the anchor p: nothing without lines or
// with p not strictly inside the frame; the box in `kolor` on the screen
// (white on pictures and prints), placed at the entry's offset when it has
// one and is not aqua, else 5 pixels right of and below p (2 mm on the
// printer), moved inside the frame, its offset and size stored in the
// entry; the leader line to its nearest corner; the lines centred. True
// when the box was drawn.
bool RysujEtykieteOpisu(const Edytor& e, ui::Canvas& c, int szerokosc, int wysokosc, ui::Color kolor, TOdczytRysunku& o,
                        const ui::TPoint& p, const std::vector<std::string>& linie);
// A box of the lines beside p (to its left with `lewo`, above it with
// `gora`), drawn when p lies in the frame, edges included; nothing stored.
void RysujEtykieteObok(const Edytor& e, ui::Canvas& c, int szerokosc, int wysokosc, const ui::TPoint& p, bool lewo, bool gora,
                       ui::Color kolor, const std::vector<std::string>& linie);
// The text turned by 90° (reading upwards) with its reference corner at
// (x, y).
void PiszTekstPionowo(ui::Canvas& c, int x, int y, const std::string& tekst);
// A value greater (smaller) than the best so far becomes the best, and its
// point (x, y) the point of it; an equal value changes nothing.
void ZapamietajMaksimum(int x, int y, double& najwieksza, double wartosc, ui::TPoint& punkt);
void ZapamietajMinimum(int x, int y, double& najmniejsza, double wartosc, ui::TPoint& punkt);
// Lines through the first n + 1 of the points (n = 0 draws nothing).
void RysujLamanaPunktow(ui::Canvas& c, const std::vector<ui::TPoint>& punkty, int n);

}  // namespace qd6::edytor
