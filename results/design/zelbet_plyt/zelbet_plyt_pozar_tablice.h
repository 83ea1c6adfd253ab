#pragma once
// The fire tables of RC members by the standard fire class R 30 … R 240
// (class 1 … 6): the least width of a beam and the axis distance a of its
// main bars by its width, simply supported or continuous; the least side of
// a column, its axis distance and the least number of its main bars, heated
// from one side or from all. Distances in millimetres, widths in metres.
#include <cstdint>
#include <vector>

namespace qd6::wyniki {

struct WierszBelki {
  double b;  // m: the row applies from this width up
  int a;     // mm
};
struct TablicaBelki {
  const char* Bmin;  // the least width as the message writes it, m
  std::vector<WierszBelki> Wiersze;
};

// The beam table of class `klasa` (1 … 6); `ciagla`: a continuous beam whose
// conditions were confirmed.
const TablicaBelki& TablicaPozarowaBelki(int klasa, bool ciagla);
// The axis distance of the widest row not wider than b; 0 when b is below
// the least width.
int OdlegloscOsiBelki(const TablicaBelki& t, double b);

// What a column of least side (or diameter) d [mm] needs for class `klasa`
// (1 … 6): `Odmowa` the least dimension it fails (0 when it passes), else a
// and the least number of main bars (0 none).
struct WymaganiaSlupa {
  int Odmowa = 0;
  int a = 0;
  int Prety = 0;
};
WymaganiaSlupa WymaganiaPozaroweSlupa(int klasa, bool jednaStrona, double d);

}  // namespace qd6::wyniki
