#pragma once
// What the surface painters share: the screen points the map is drawn on,
// the elements that take part, their order from the back of the picture to
// the front, the triangles of an element, the extremes of the values, the
// free edges and the decimals of shown values.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "results/wyniki.h"
#include "ui/canvas.h"

namespace qd6::wyniki {

// The screen points of the nodes: the deformed ones when the picture shows
// the deformed model (`ugiete`) and they exist.
const std::vector<ui::TPoint>& PunktyMapy(const Wyniki& w, bool ugiete);
// The screen point of node n (1-based) of those points, (0, 0) outside.
ui::TPoint PunktWezlaMapy(const std::vector<ui::TPoint>& punkty, std::int32_t n);

// ElementyNaMapie and ElementyWPrzedziale sized to the plane elements (all
// set where they were missing).
void ZapewnijFlagiMapy(Wyniki& w);
// The element is shown and both its flags are set.
bool ElementNaMapie(const Wyniki& w, int e);

// The plane elements by increasing depth in the view (the back first).
std::vector<int> ElementyWgGlebokosci(const Wyniki& w);

// The used node numbers of element e in slot order.
int WezlyElementu(const Wyniki& w, int e, std::array<std::int32_t, 5>& wezly);
// The distinct values of the elements on the map (shown, flagged, value
// not 0), two of them one where `jedna` says so (a class value met first,
// the new value), each with the first element holding it, in the order
// met; and the extremes of those values.
struct RozneWartosciMapy {
  std::vector<double> Wartosci;
  std::vector<int> Elementy;
  double Maks = -1e20, Min = 1e20;
};
RozneWartosciMapy ZbierzRozneWartosci(const Wyniki& w, const std::function<bool(double, double)>& jedna);
// The border of the zone the elements make: their sides (each with the
// smaller node first), less those two of them share.
std::vector<std::pair<std::int32_t, std::int32_t>> BokiStrefy(const Wyniki& w, const std::vector<int>& elementy);

// The triangles (slot indices into WezlyElementu) over which an element's
// node values are interpolated: a fan from the node of the largest |value|
// (moved one node on when the first three nodes enclose no area). The
// colour map cuts a five-node element about its fifth node; the isolines
// fan it too.
std::vector<std::array<int, 3>> TrojkatyElementu(const Wyniki& w, int e, const std::vector<double>& wartosci,
                                                  bool izolinie);

// The extremes over the elements on the map: of the element values and of
// the node values with the node where each occurs (the first met wins).
struct EkstremaWartosci {
  double MaksE = -1e20, MinE = 1e20;
  double MaksN = -1e20, MinN = 1e20;
  std::int32_t WezelMaks = 0, WezelMin = 0;
};
EkstremaWartosci WyznaczEkstrema(const Wyniki& w);

// The free edges of the shown plane elements whose nodes are shown.
void RysujKrawedzieSwobodne(Wyniki& w, ui::Canvas& c, bool ugiete);
// The edges of every shown plane element on the points P, each drawn when
// one of its ends lies in the frame.
void RysujKrawedzieElementow(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc, const std::vector<ui::TPoint>& P);

// The direction letter of reinforcement layer 1..4 by the direction
// system of the current set: X/Y, R/O of a polar set, x`/y` otherwise.
std::string LiteraKierunku(const Wyniki& w, int warstwa);

// The decimals of shown values: the header's, a negative count (or 0) the
// general format.
int MiejscaDziesietne(const Wyniki& w);

// The current design set under an RC picture: its number and name, " REI "
// and the fire class when the set has one, " EKSPERTYZA" when flagged;
// empty without a current set and the flag.
std::string OpisZestawuRysunku(const Wyniki& w);

// The element value shown at a node extreme: with PRINTER Mapy (or for the
// displacement layer) the node's own value, else the largest (smallest)
// element value among the elements that contain the node.
double WartoscEkstremum(const Wyniki& w, std::int32_t wezel, bool najwiekszy, double wezlowa);

}  // namespace qd6::wyniki
