#pragma once
// Courses of bar results along a chain of bars: the nodes that a segment
// picked on the picture passes, the chain of bars joining them, and the
// internal forces, the stresses or the deflection of the shown variant (or
// the envelope of the forces or stresses) at places along the chain, measured in metres from its
// first node. Each bar is sampled evenly, and the places where a course
// has a local extreme inside a bar are found and added, so that the largest
// span moment of a beam is read where it is and not at the nearest sample.
#include <array>
#include <cstdint>
#include <vector>

#include "results/wyniki.h"
#include "ui/geometria.h"

namespace qd6::wyniki {

// The visible node (1-based position) a click at the screen point picks:
// the first drawn less than `tolerancja` pixels away in x and in y, at the
// points of PunktyWezlowNaRysunku; 0 none.
std::int32_t WezelPrzyPunkcie(const Wyniki& w, int x, int y, int tolerancja);

// The visible nodes within `tolerancja` pixels of the screen segment a-b,
// ordered along it from a.
std::vector<std::int32_t> WezlyNaOdcinku(const Wyniki& w, ui::TPoint a, ui::TPoint b, int tolerancja);

// The bars that join consecutive nodes of `wezly` (pick order), a chain in
// that order. The chain stops before the first pair that no bar joins.
// `konce` receives the chain's first and last node (0, 0 for no bar).
std::vector<std::int32_t> LancuchPretow(const Wyniki& w, const std::vector<std::int32_t>& wezly,
                                        std::array<std::int32_t, 2>& konce);

// The rows of a course: the six bar forces in bar axes (N, Ty, Tz, Ms, My,
// Mz in kN and kNm), then the displacements along the global X, Y and Z
// (mm). A course of stresses takes the first five rows for the stresses of
// the bar's section (MPa): the greatest and the least normal stress over
// its stress points, the shear from Ty (or the resultant), from Tz and from
// torsion.
constexpr int LiczbaSkladowychPrzebiegu = 9;
constexpr int UgiecieX = 6, UgiecieY = 7, UgiecieZ = 8;
using WartosciPrzebiegu = std::array<double, LiczbaSkladowychPrzebiegu>;

// What a course shows.
// Belka: the forces of a beam summed across a strip of plane elements,
// rows 0 to 5 N, Vy, Vz, T, My, Mz at its stations.
enum class RodzajPrzebiegu { Sily, Naprezenia, Ugiecia, Belka };

struct TPrzebiegi {
  std::vector<std::int32_t> Prety;  // the chain, in order
  std::vector<std::int32_t> Wezly;  // its nodes, one more than bars
  std::vector<double> Poczatki;     // the path position of each node of the chain
  double Dlugosc = 0;
  bool Obwiednia = false;           // the envelope: Wartosci the maxima, Minima the minima
  RodzajPrzebiegu Rodzaj = RodzajPrzebiegu::Sily;
  // Places along the path, ascending; a node inside the chain appears twice
  // (the end of one bar, the start of the next), so that a jump shows.
  std::vector<double> Polozenia;
  std::vector<WartosciPrzebiegu> Wartosci, Minima;
  // A beam's course: the components chosen to be drawn (N .. Mz), and the
  // force that governs its envelope as the beam dialog codes it (0 each
  // apart; plates 1 V, 2 T, 3 M; walls 1 N, 2 V, 3 M; shells 1..6 N .. Mz).
  std::array<std::uint8_t, 6> SkladoweBelki{1, 1, 1, 1, 1, 1};
  std::uint8_t ObwiedniaBelkiWg = 0;
};

// The courses of the shown variant or of the envelope (its maxima and
// minima) along the chain that starts at node `poczatek`: the forces, the
// stresses or the displacements (the other rows stay zero). In the envelope
// of stresses the maxima carry the greatest normal stress in row 0 and the
// least in row 1, the minima the other way round, so that both rows show
// the band between them. False, with the program's message, when the
// results cannot be read; a chain that is broken gives false silently.
bool PoliczPrzebiegi(Wyniki& w, const std::vector<std::int32_t>& prety, std::int32_t poczatek, RodzajPrzebiegu rodzaj,
                     TPrzebiegi& p);

// The value of row k at path position s: linear between the places that
// bracket it (at a node of the chain the bar ahead wins); the envelope's
// minima with `minimum`.
double WartoscPrzebiegu(const TPrzebiegi& p, int k, double s, bool minimum = false);

// The values at path position s computed anew from the bar there (at a
// node of the chain the bar ahead): the read-out of a place. False, with
// the program's message, when the results cannot be read.
bool WartosciWMiejscu(Wyniki& w, const TPrzebiegi& p, double s, WartosciPrzebiegu& A, WartosciPrzebiegu& B);

// The spacing of the ticks of a length axis: the first of 1, 2, 5 times a
// power of ten (from 0.0001 m up) that divides the length into fewer than
// six intervals.
double KrokPodzialki(double dlugosc);

}  // namespace qd6::wyniki
