#include "common/opis_grubosci.h"

namespace qd6 {

std::string OpisGrubosci(int rodzajPlyty, const TGrubosc& g, const std::function<std::string(double)>& W) {
  if (g.h > 0) {
    if (rodzajPlyty == 2) return W(g.h) + "/p:" + W(g.Wartosc32);
    if (g.T > 0) return "P:" + W(g.h) + "/T:" + W(g.T) + "/C:" + W(g.C);
    return W(g.h);
  }
  if (g.T != g.Y || g.Y != g.C) return "X:" + W(g.T) + "/Y:" + W(g.Y) + "/C:" + W(g.C);
  return W(g.T);
}

}  // namespace qd6
