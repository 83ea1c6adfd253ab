#pragma once
// Internal forces of plane elements for the shown variant or the envelope:
// the reading of the plane-element result file (.SWP) with the rules every
// reader applies (the bottom elements of a foundation slab in its
// zero-moment variant, the layer share of a double element, the design
// value of a variant), the moments or membrane forces of one element, the
// design forces of one element for the reinforced-concrete design, the
// transverse forces of all elements, and three small geometric routines
// (principal values of a plane tensor, the signed area of a triangle, the
// mean widths of an element). Everything takes the program's state and
// reaches no window, so the design of plates calls it as the layers do.
//
// The .SWP record (TWynikPlaskiego): d0..d3 the membrane stresses σx, σy,
// σz, τxy [kPa]; d4, d5 the moments mx, my [kNm/m]; d6 holds −T'12, so that
// the twisting moment of the tensor [[mx, mS], [mS, my]] is mS = −d6; d7 to
// d11 the transverse nodal forces [kN].
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "common/rekordy_modelu.h"
#include "common/rekordy_wynikow.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

// Thicknesses and material constants of the task (.GRU, .MAT), read once
// for a pass over the elements.
struct DaneGrubosci {
  std::vector<TGrubosc> Grupy;
  std::vector<TMaterial> Materialy;
  // The first real of thickness group g (1-based); `brak` for a group the
  // file does not hold.
  double Grubosc(int g, double brak = 0) const;
  // D = h³ E / (12 (1 − ν²)) of a layer of group g and material m.
  double SztywnoscZginania(int g, int m) const;
};
DaneGrubosci CzytajDaneGrubosci(const Wyniki& w);

// Elements of the foundation slab's bottom, from .DNO once (int32 element
// positions, 1-based).
void CzytajElementyDna(Wyniki& w);
// True when variant v is the header's zero-moment variant and element e
// (1-based) is a bottom element: its record reads as zeros.
bool ZeroweMomenty(const Wyniki& w, int v, int e);

// The raw record of variant v and plane element e (both 1-based), from the
// slice cache Wyniki::SilyPlaskie: a miss reads the slice of elements from
// e on in every variant (one read per variant), since the design and the
// envelopes ask for one element in every variant before they go on to the
// next element. False when .SWP cannot give it: a missing file says "Brak
// pliku: " and the file name once per reading, a damaged or short one
// "Zadanie zniszczone".
bool CzytajWynikPlaskiego(Wyniki& w, std::int32_t v, std::int32_t e, TWynikPlaskiego& r);
// Forgets the records read (the results changed).
void ZapomnijWynikiPlaskie(Wyniki& w);

// The record of element e (1-based) in variant v (1-based), read as
// CzytajWynikPlaskiego does, with the zero-moment rule; false (a zero
// record) when the file does not hold it.
bool RekordPlaskiego(Wyniki& w, int v, int e, TWynikPlaskiego& r);
// Every element's record of variant v (the zero-moment rule applied);
// false, with "Zadanie zniszczone" once, when the file is short or damaged.
bool BlokPlaskich(const Wyniki& w, int v, std::vector<TWynikPlaskiego>& blok);
// The first variant's records of the derived task (ZadaniePochodne), or
// an empty vector.
std::vector<TWynikPlaskiego> RekordyZadaniaPochodnego(const Wyniki& w);

// Calls f(e, r) for every element e (1-based), r(v) being its record of
// variant v (1-based, base variants then added ones, the zero-moment rule
// applied). The records come slice by slice through the cache of
// CzytajWynikPlaskiego. False (nothing called for the rest) when
// .SWP does not hold every variant.
struct RekordyWariantow {
  const TWynikPlaskiego* Bufor = nullptr;
  int Ile = 0, Element = 0;
  const TWynikPlaskiego& operator()(int v) const { return Bufor[static_cast<std::size_t>(v - 1) * Ile + Element]; }
};
bool DlaKazdegoElementu(Wyniki& w, const std::function<void(int, const RekordyWariantow&)>& f);

// The layer share of a double element (two plate layers solved as one):
// D2/(D1 + D2) with `drugie`, else D1/(D1 + D2); an ordinary element has
// 1, or 0 with `drugie`.
double UdzialWarstwy(const DaneGrubosci& d, const TElementPlaski& e, bool drugie);

// The design value of x in variant v ("Obliczeniowe" of the variant menu):
// x times the dynamic factor ("Wsp.dynamiczny") and by "Wg PN-EN" |γG| of a
// permanent variant (code 1, and code 10 with `stale10`) else γQ, by
// "Wg PN-B" the (+) factor for x > 0 and the (−) factor otherwise. Without
// "Obliczeniowe" x as it is.
double WartoscObliczeniowa(const Wyniki& w, int v, double x, bool stale10 = false);
// The factor itself (by PN-B the (+) one), for sums of forces.
double MnoznikObliczeniowy(const Wyniki& w, int v, bool stale10);
// The PN-B factor of variant v for a value x: (+) for x > 0, else (−).
double MnoznikPNB(const Wyniki& w, int v, double x);

// Signed area of a triangle in the x-y plane, positive counter-clockwise.
double PoleTrojkata(const Punkt3& p0, const Punkt3& p1, const Punkt3& p2);
// The mean widths of an element across its centre lines from its node
// coordinates in its own plane: wy from the y extents of the nodes right
// and left of xc, wx from the x extents of the nodes above and below yc.
// A side without nodes makes its width negative (no width).
void SrednieSzerokosciElementu(int liczbaWezlow, const double y[5], double& wx, double& wy, double xc, double yc,
                               const double x[5]);
// The element's centre and its used nodes' coordinates in its own plane:
// in the common coordinate system when one is set, else global x, y for
// plane models and the element's axes for shells. Returns the number of
// used nodes.
int SrodekElementu(const Wyniki& w, int e, double& xc, double& yc, double x[5], double y[5]);

// The local axes (rows e1, e2, n) of plane element e: in the frame of the
// active section plane when one is set, else in global coordinates; false
// when its three defining points are collinear or coincide.
bool WezlyWPlaszczyznieCiecia(const Wyniki& w, int e, std::array<double, 9>& osie);
// The same axes measured in the frame that three points span (the first
// the origin, the second on its x axis, the third in its xy plane); with
// fewer than three points in global axes.
bool OsieElementuWUkladzie(const Wyniki& w, int e, const std::vector<std::array<double, 3>>& punkty,
                           std::array<double, 9>& osie);

// The three force components of one element (moment layer: mx, my, −mxy,
// with "Wektor" my, mx, −mxy; membrane layer: thickness × σx, σy, τxy): for
// a variant in A, for the envelope the maxima in A and the minima in B.
void SilyPlaskieWPunkcie(Wyniki& w, int e, bool bezTransformacji, double kat, double grubosc,
                         std::array<double, 3>& A, std::array<double, 3>& B);

// The design forces of one element: mx, my, −mxy, nx, ny, nxy, qy, qx (the
// transverse forces for a variant only, with the twisting part of
// GradientSkretu); for the envelope the maxima in A
// and the minima in B of the first three (six for a shell whose moment
// envelope is led by a membrane component).
void SilyObliczenioweElementu(Wyniki& w, int e, double grubosc, std::array<double, 8>& A, std::array<double, 8>& B);

// The gradient (∂/∂x, ∂/∂y) of the twisting moment mS at the centre of
// plate element e (1-based): the plane a + b·x + c·y fitted by least squares
// to mS at the element's centre and at the centres of the elements sharing
// a node with it (mxy(k) gives element k's mS, k 1-based; the record form
// takes mS = −d6 of blok). The transverse nodal forces of an element give
// only the part ∂mx/∂x of qx (∂my/∂y of qy): the twisting moment reaches
// the nodes as couples of corner forces that cancel in the left-right
// split, so its part ∂mS/∂y (∂mS/∂x) needs its change from one element to
// the next. Zero for shells, whose moments stay in each element's own
// axes, and where the centres do not span the plane.
std::array<double, 2> GradientSkretu(Wyniki& w, int e, const std::function<double(int)>& mxy);
std::array<double, 2> GradientSkretu(Wyniki& w, int e, const std::vector<TWynikPlaskiego>& blok);
// The gradients of every element in every variant, variant by variant
// (index (v − 1)·E + (e − 1)); empty but for plates. False when .SWP cannot
// give a variant's block.
bool GradientySkretuWariantow(Wyniki& w, std::vector<std::array<double, 2>>& g);

// The transverse nodal forces [kN] meeting at node position n: over the
// shown plane elements that hold the node, the sum of their .SWP forces at
// the node's place (the zero-moment rule applied). For a variant `pierwsza`
// is that sum (times the design factor with "Obliczeniowe") and `druga` is
// left alone; for the envelope they are the maximum and the minimum of the
// sums over the variants. False when the result file cannot serve them.
bool SumujSilyWezlowe(Wyniki& w, std::int32_t n, double& pierwsza, double& druga);
// That sum in variant v alone, characteristic; false when the result file
// cannot serve it.
bool SumaSilWezlowych(Wyniki& w, std::int32_t n, int v, double& suma);

// The transverse forces across the centre lines of plane element e
// (1-based) in variant v, from its .SWP nodal forces: across y = yc the
// nodes below against those above, |ΣF below − ΣF above| / wx / 2 in
// `silaA`, and across x = xc the nodes left against those right over wy in
// `silaB` (kN/m); `szerA` and `szerB` are the element's mean widths wx and
// wy. With e < 1 the forces are averaged over the picked elements
// (w.Rysunek.ZbiorWyboru) and the widths are those of the last one. False,
// the values 0, when .SWP cannot give a record (its message given).
bool SilyPlaskieNaOdcinku(Wyniki& w, int e, int v, double& szerA, double& szerB, double& silaA, double& silaB);

// SilyPoprzeczneElementow for every element: qy, qx (the maxima), their
// minima in the envelope, and the mean x- and y-widths. False when the
// result file cannot serve them (its message given).
bool PoliczSilyPlaskieWariantu(Wyniki& w);

}  // namespace qd6::wyniki
