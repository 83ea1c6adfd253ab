#pragma once
// Continuous loads whose value varies over the picked plane elements: the
// input state the full dialog keeps, the type it makes, and the relative
// position of each element along the value rule.
#include <cstdint>
#include <string>
#include <vector>

#include "common/rekordy_obciazen.h"
#include "editor/edytor.h"

namespace qd6::edytor::obciazenia {

// How the value is laid: constant in the area, varying along a segment,
// along an arc (the polyline through the picked elements), from a
// reference line, from a reference plane.
enum RegulaWartosci : std::uint8_t { rwStala = 0, rwOdcinek = 1, rwLuk = 2, rwLinia = 3, rwPlaszczyzna = 4 };

// The values of a definition, kept while the editor runs: start and end
// (kPa), the distance over which the value goes from start to end (m).
struct StanObcCiaglego {
  double Poczatek = 0;
  double Koniec = 0;
  double Odleglosc = 0;
  std::uint8_t Regula = rwStala;
};

// The type the full dialog makes: kind 3 in 3-D objects and 1 elsewhere;
// under the constant rule P1 = the start value, otherwise P1, P2 = start
// and end, P3 = distance, P4 = 1. An empty description becomes "Ciągłe ("
// (plates) or "Ciśnienie (" + the value + " kPa)", or "Zmienne (" start
// "/" end " kPa)" for a varying one; cut to 28 characters.
TTypObcCiaglego TypZDialoguCiaglego(const Edytor& e, int typModelu, const StanObcCiaglego& s, const std::string& opis);

// The live, shown plane elements that have an edge (two nodes) among the
// picked nodes, ordered by the first of their nodes in the pick order: a
// segment pick gives the row of elements along it from its start, a window
// the elements it holds.
std::vector<std::int32_t> ElementyWzdluzWyboru(const Edytor& e, const std::vector<std::int32_t>& wezly);

// The relative position r of each element under the rule: 0 for the
// constant rule; along a segment |c - c1| / d with c1 the centre of the
// first element; along an arc the length of the polyline through the
// centres from the first element, over d. Empty when d is 0 under a
// varying rule or the rule needs reference points (3, 4).
std::vector<double> PolozeniaElementow(const Edytor& e, const std::vector<std::int32_t>& elementy,
                                       const StanObcCiaglego& s);

// The shown plane elements a load from a reference line or plane through
// the picked points I, J, K reaches, with their relative positions. The axes
// are e1 along IJ, n normal to the plane IJK and e2 = n x e1 (towards K);
// with c the element centre, a = (c - I).e1, b = (c - I).e2, m = (c - I).n:
// from a line (rule 3) an element lying in the plane (|m| below the pick
// tolerance `tolerancja`, m) inside the rectangle 0 <= a <= |IJ|, 0 <= b <= (K - I).e2
// gets r = b / d; from a plane (rule 4) every shown element gets r = m / d.
// Element-system loads take |b| and |m|. False when I, J, K lie on one line.
struct ElementyOdniesienia {
  std::vector<std::int32_t> Elementy;
  std::vector<double> Polozenia;
};
bool PolozeniaOdniesienia(const Edytor& e, const TPunkt3& I, const TPunkt3& J, const TPunkt3& K,
                          const StanObcCiaglego& s, bool elementowy, double tolerancja,
                          ElementyOdniesienia& wynik);

}  // namespace qd6::edytor::obciazenia
