#include "results/design/zelbet_plyt/zelbet_plyt_pozar_tablice.h"

#include <algorithm>

namespace qd6::wyniki {

namespace {

// Simply supported beams, EN 1992-1-2 table 5.5. R 60 takes a = 40 mm at
// its least width of 0,12 m, R 90 needs 0,15 m with a = 55 mm up to 0,20 m
// and R 240 a = 80 mm from 0,35 m, as the code's table gives them.
const TablicaBelki kBelkaSwobodna[6] = {
    {"0,08", {{0.08, 25}, {0.12, 20}, {0.16, 15}, {0.20, 15}}},
    {"0,12", {{0.12, 40}, {0.16, 35}, {0.20, 30}, {0.30, 25}}},
    {"0,15", {{0.15, 55}, {0.20, 45}, {0.30, 40}, {0.40, 35}}},
    {"0,2", {{0.20, 65}, {0.24, 60}, {0.30, 55}, {0.50, 50}}},
    {"0,24", {{0.24, 80}, {0.30, 70}, {0.40, 65}, {0.60, 60}}},
    {"0,28", {{0.28, 90}, {0.35, 80}, {0.50, 75}, {0.70, 70}}}};
// Continuous beams whose conditions were confirmed.
const TablicaBelki kBelkaCiagla[6] = {
    {"0,08", {{0.08, 15}, {0.16, 12}}},
    {"0,12", {{0.12, 25}, {0.20, 12}}},
    {"0,15", {{0.15, 35}, {0.25, 25}}},
    {"0,2", {{0.20, 45}, {0.30, 35}, {0.45, 35}, {0.50, 30}}},
    {"0,24", {{0.24, 60}, {0.40, 50}, {0.55, 50}, {0.60, 40}}},
    {"0,28", {{0.28, 75}, {0.50, 60}, {0.65, 60}, {0.70, 50}}}};

// Columns, by class: the least dimension heated from one side and from all
// sides, a from one side, a from all sides below and from the boundary
// dimension `Granica` on, and the least number of bars below and from it.
struct WierszSlupa {
  int DminJedna, Dmin, aJedna, aMaly, aDuzy, Granica, PretyMaly, PretyDuzy;
};
constexpr WierszSlupa kSlup[6] = {{155, 200, 25, 32, 27, 300, 0, 0},   {155, 250, 25, 46, 40, 350, 0, 0},
                                  {155, 350, 25, 53, 40, 450, 0, 8},   {175, 350, 35, 57, 51, 450, 8, 8},
                                  {230, 450, 55, 70, 70, 450, 8, 8},   {295, 0, 70, 0, 0, 0, 0, 0}};

// Widths are compared with a margin for the centimetre values turned into
// metres (0,2 m may come as 0.19999…).
constexpr double kMargines = 1e-9;

}  // namespace

const TablicaBelki& TablicaPozarowaBelki(int klasa, bool ciagla) {
  const auto k = static_cast<std::size_t>(std::clamp(klasa, 1, 6) - 1);
  return (ciagla ? kBelkaCiagla : kBelkaSwobodna)[k];
}

int OdlegloscOsiBelki(const TablicaBelki& t, double b) {
  int a = 0;
  for (const WierszBelki& r : t.Wiersze)
    if (b >= r.b - kMargines) a = r.a;
  return a;
}

WymaganiaSlupa WymaganiaPozaroweSlupa(int klasa, bool jednaStrona, double d) {
  const WierszSlupa& r = kSlup[static_cast<std::size_t>(std::clamp(klasa, 1, 6) - 1)];
  WymaganiaSlupa w;
  // R 240 is offered heated from one side only.
  if ((jednaStrona || klasa >= 6) && d < r.DminJedna - kMargines) {
    w.Odmowa = r.DminJedna;
    return w;
  }
  if (klasa >= 6 || jednaStrona) {
    if (klasa < 6 && d < r.Dmin - kMargines) {
      w.Odmowa = r.Dmin;
      return w;
    }
    w.a = r.aJedna;
    w.Prety = klasa >= 6 ? 0 : (d >= r.Granica - kMargines ? r.PretyDuzy : r.PretyMaly);
    return w;
  }
  if (d < r.Dmin - kMargines) {
    w.Odmowa = r.Dmin;
    return w;
  }
  const bool duzy = d >= r.Granica - kMargines;
  w.a = duzy ? r.aDuzy : r.aMaly;
  w.Prety = duzy ? r.PretyDuzy : r.PretyMaly;
  return w;
}

}  // namespace qd6::wyniki
