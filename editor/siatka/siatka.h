#pragma once
// The region meshes of plates, walls and shells: the four-sided region mesh
// and its strips, the segment division by the mesh cell, the shared arc and
// side helpers and the finish of every mesh; the regions of a new model
// (rectangle, circle, sector, ellipse) and the mirror of a quarter.
// Every element goes through the plane-element store (editor/plaskie.h);
// nothing here shows a window.
#include <array>
#include <cstdint>
#include <string>
#include <functional>
#include <utility>
#include <vector>

#include "editor/edytor.h"
#include "editor/geometria.h"

namespace qd6::edytor {

using ListaNumerow = std::vector<std::int32_t>;

// The coordinates of node n (1-based); the origin for a number outside the
// node array.
TPunkt3 WspolrzedneWezla(const Edytor& e, std::int32_t n);

// ---- The four-sided region mesh ----

// The divisions the segment a-b needs for the mesh cells of the task (at
// least 1); d receives the coordinate differences b - a. The cell is the
// horizontal one for a segment horizontal on the sketch, the vertical one for
// a vertical segment, in proportion between; the mean of both for a segment
// of no length on the sketch (or whose nodes are not yet drawn).
std::int32_t LiczbaPodzialowOdcinka(const Edytor& e, std::int32_t a, std::int32_t b, TPunkt3& d);

// Fills the strip between the rows P and C (P[0] and C[0] on the same end
// side) with quadrilaterals, and with triangles (one five-node element in one
// case) where the rows differ by up to three segments; any larger difference
// leaves the strip empty. The elements take every byte of the template but
// the nodes.
void SiatkaPasa(Edytor& e, const ListaNumerow& p, const ListaNumerow& c, const TElementPlaski& wzor);

// Meshes the region of the four divided sides S1 (A-B), S2 (B-C), S3 (D-C)
// and S4 (A-D) row by row between two opposite sides of equal node counts;
// nothing when neither pair has equal counts. With `rownaLiczba` every row
// takes the first row's node count.
void SiatkaZCzterechBokow(Edytor& e, const ListaNumerow& s1, const ListaNumerow& s2, const ListaNumerow& s3,
                          const ListaNumerow& s4, bool rownaLiczba, const TElementPlaski& wzor);

// ---- Shared helpers and the finish ----

// The centre of the arc through A and B on the side of the third point C (in
// the XY plane). With `katDany` the angle is given and the radius computed,
// otherwise the radius is given and the angle computed. C leaves holding the
// centre. False when the frame cannot be built or the radius is too short.
bool SrodekLuku(const TPunkt3& a, const TPunkt3& b, bool katDany, double& kat, double& promien, TPunkt3& c);

// Moves the inner nodes of the list onto the straight line of its ends.
void WyprostujBok(Edytor& e, const ListaNumerow& bok);

// Appends the element of the template's bytes on the nodes given (d = 0 a
// triangle, f the fifth node) through the element store.
void DopiszElement(Edytor& e, const TElementPlaski& wzor, std::int32_t a, std::int32_t b, std::int32_t c,
                   std::int32_t d = 0, std::int32_t f = 0);
// "BŁĄD" with the lines given; false, for the refusals of the meshes.
bool BladSiatki(const Edytor& e, const std::string& linia1, const std::string& linia2 = "");
// A new model's mesh starts from no nodes and no elements.
void WyczyscSiatke(Edytor& e);

// Appends an element group of the name and makes it the current group;
// returns its number.
std::int32_t DodajGrupeSiatki(Edytor& e, const char* nazwa);

// Closes every mesh generation: marks the model changed, erases the
// reinforcement results that no longer match, writes the elements, nodes,
// groups and the general record, stores an undo step. False (after the
// store's message) when a file could not be written.
bool ZapiszSiatke(Edytor& e);

// ---- The cut of a mesh by a plane ----

// The kind of the cutting plane (TParametryPlaszczyzny::Rodzaj).
enum class TRodzajPlaszczyzny : std::uint8_t {
  NieWybrana = 0,       // not chosen yet since the program started
  ProstopadlaDoXY = 1,  // "Prostopadła do XY"
  ProstopadlaDoYZ = 2,  // "Prostopadła do YZ"
  ProstopadlaDoXZ = 3,  // "Prostopadła do XZ"
  PrzezTrzyPunkty = 4,  // "Przez trzy punkty"
};
static_assert(sizeof(TRodzajPlaszczyzny) == 1);

// The choice of the plane dialog "Płaszczyzna", kept while the program runs.
struct TParametryPlaszczyzny {
  std::uint8_t DwaPunkty = 0;  // 1 "Dwa punkty", 0 "Punkt i kąt" (the planes square to a coordinate plane)
  TRodzajPlaszczyzny Rodzaj = TRodzajPlaszczyzny::NieWybrana;
  double Odleglosc = 0;        // m: nodes nearer to the plane are moved onto it
  double Kat = 0;              // degrees, of "Punkt i kąt"
};

enum class WynikCiecia {
  ZaMaloPunktow,   // the picks do not yet give the plane: nothing done
  BrakPlaszczyzny, // "Nie można wyznaczyć płaszczyzny"
  NaProstej,       // "Trzy węzły na prostej"
  BrakElementow,   // no element crossed (nodes may have been moved)
  Pieciowezlowe,   // crossed five-node elements: nothing divided
  Podzielono,
};
struct CiecieSiatki {
  WynikCiecia Wynik = WynikCiecia::ZaMaloPunktow;
  bool Przesuniete = false;                   // some node was moved onto the plane
  std::vector<std::int32_t> Pieciowezlowe;     // the crossed five-node elements
  // Each divided element with its new piece: their attached records are
  // copied once the division is kept.
  std::vector<std::pair<std::int32_t, std::int32_t>> NowePlaskie;
  // Per element (index = number - 1): on the plane's positive side, or a
  // shown element on the other.
  std::vector<std::uint8_t> Dodatnie, Ujemne;
};

// Cuts the shown plane elements by the plane of the picked points (their
// count by the plane kind): the shown nodes nearer than the distance move
// onto it, then every crossed quadrilateral is divided along the plane
// (two triangles, two quadrilaterals, or a triangle and a quadrilateral or
// a five-node element), the pieces taking the element's bytes; crossed
// triangles stay. Nothing is written; the caller keeps or undoes it.
CiecieSiatki PodzielPlaszczyzna(Edytor& e, const TParametryPlaszczyzny& p, const std::vector<TPunkt3>& punkty);

// ---- Regions of a new model ----

// The limit of plane elements one mesh may make.
inline constexpr std::int64_t LimitElementowSiatki = 2'000'000;

// Rectangle (side angle 90) or parallelogram B x H (m) in the working plane
// of the region parameters, cells of the task header, material and thickness
// of the region parameters (1 where 0). Replaces the model's
// nodes and elements. False with a message (model unchanged) for a bad size,
// angle or cell.
bool SiatkaProstokata(Edytor& e, double b, double h, double katBoku);
// The circle, half circle, quarter or sector of the circle parameters.
bool SiatkaKola(Edytor& e);
// The square-core circle of 360, 180 or 90 degrees.
void SiatkaKolaStandardowa(Edytor& e);
// The model's own axes: the frame of a sector drawn from the X axis in the
// XY plane.
inline constexpr TMacierz3 OsieModelu{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
// The ring mesh of a sector on the radial nodes in ListaWezlow (centre
// first), turned about the centre from the frame's first axis towards its
// second (the radius must lie along the first axis). The arcs end on the
// nodes of `konczacy` (the existing nodes of the closing radius) where
// they fall on them.
void SiatkaWycinka(Edytor& e, const TMacierz3& osie = OsieModelu, const ListaNumerow& konczacy = {});
// The sweep of the radial line in ListaWezlow about its first node, from
// the frame's first axis towards its second.
void ObrotPromienia(Edytor& e, const TMacierz3& osie = OsieModelu);
// The ellipse of the semi-axes PolosX, PolosY, a quarter, half or full one
// by the circle parameters' angle (90, 180, 360); equal semi-axes make the
// square-core circle.
bool SiatkaElipsy(Edytor& e);
// Mirrors the mesh about x = 0 (half) and then about y = 0 (full).
void OdbijSiatke(Edytor& e, bool polowa, bool calosc);

// ---- Regions on corner nodes ----
// The corners come from the region command's picks and the region
// parameters from the region dialog; the base nodes are in ListaWezlow and
// those of the second side in Obszary.DrugaListaWezlow. Each returns false
// with a message when the corners or the parameters cannot make a region.

// The nodes on the segment a-b (within the pick tolerance), from a to b,
// both ends included.
ListaNumerow WezlyOdcinka(const Edytor& e, std::int32_t a, std::int32_t b);
// The quadrilateral of the corners A, B, C, D (base A-B, height B-C).
bool SiatkaCzworoboku(Edytor& e, const std::array<std::int32_t, 4>& rogi);
// The triangle on the base P1-P2 with the apex P3.
bool SiatkaTrojkata(Edytor& e, std::int32_t p1, std::int32_t p2, std::int32_t p3);
// The first region of a new model: a symmetric trapezoid of lower base b,
// height h and upper base t, or an isosceles triangle, in the working plane;
// each closes with ZapiszSiatke.
void CzworobokZWymiarow(Edytor& e, double b, double h, double t);
bool TrojkatZWymiarow(Edytor& e, double b, double h);
// The parallelogram over the base A-B in the region frame (columns: the
// base direction, the in-plane height direction, the normal).
bool SiatkaRownolegloboku(Edytor& e, std::int32_t a, std::int32_t b, const TMacierz3& rama);
// Concentric arcs over the base P1-P2 towards the direction node P3.
bool SiatkaLukowaNaPunktach(Edytor& e, std::int32_t p1, std::int32_t p2, std::int32_t p3);
// The four-corner arch: the radial sides A-B (the base, P1-P2) and D-C
// (P4-P3), the inner arc A-D of the first radius and the outer arc B-C of
// the second (Wysokosc), the arcs between of radii in proportion along the
// base. False with "Nie można wyznaczyć łuku", the model unchanged, when a
// radius is not longer than half its chord.
bool SiatkaLukowaNaCzterechPunktach(Edytor& e, std::int32_t p1, std::int32_t p2, std::int32_t p3, std::int32_t p4);
// The arched region of a new model: na divisions along the arc, nr across
// the width w, inner radius rin, angle kat in degrees (360 a full ring).
bool SiatkaLukowa(Edytor& e, std::int32_t na, std::int32_t nr, double w, double rin, double kat);

// The centre of the circle through three points; false when they lie on
// one line.
bool SrodekOkregu(const TPunkt3& z0, const TPunkt3& z1, const TPunkt3& z2, TPunkt3& srodek);
// The disc inside the contour nodes given (in any order): the circle through
// the first three, the nodes ordered round it (an arc when one gap between
// neighbours is plainly the widest), rings of the radial divisions of the
// circle parameters along the radii of the contour nodes and a fan at the
// centre. False with a message (nothing made) when the first three lie on
// one line, a node is off the circle or the division is 0.
bool SiatkaKonturuKolowego(Edytor& e, const ListaNumerow& kontur);

// The conical region of the dialog "Dane obszaru stożkowego": the height
// along the normal of the contour's plane, the divisions of a generatrix,
// a truncated cone's top radius, the material and thickness group.
struct TParametryStozka {
  bool Sciety = false;
  double DrugiPromien = 2, Wysokosc = 3;
  std::int32_t Podzial = 10;
  std::int32_t Material = 1, Grubosc = 1;
};
// A cone raised over the circular contour of the picked nodes (the contour
// read as for the disc): rows of quadrilaterals up the generatrices of the
// contour nodes, to the top ring of radius DrugiPromien at the height of a
// truncated cone, or to a fan of triangles at the apex. False with the
// disc's messages (nothing made) for a contour that is not a circle.
bool SiatkaStozkowa(Edytor& e, const ListaNumerow& kontur, const TParametryStozka& p);

// ---- Changes of single elements ----

// Corners 1..4 of a quadrilateral become (2, 3, 4, 1).
void ObrocCzworobok(TElementPlaski& el);
// Turns the local axes of the picked elements by one corner, again while the
// user answers "Tak"; five-node and fan elements are left. Returns the
// number of elements turned in the last pass (0 with the information that
// none could be turned). `odrysuj` shows each turn on the sketch before the
// user is asked for another.
int ObrocUklad(Edytor& e, const std::vector<std::int32_t>& elementy, const std::function<void()>& odrysuj = nullptr);
// Divides the first element holding the nodes A and B as corners that are
// not neighbours along the chord A-B; returns the number of the new piece,
// 0 when nothing was divided. An undo step is stored.
std::int32_t PodzielJedenElement(Edytor& e, std::int32_t a, std::int32_t b);

// A single element on the picked nodes (three, or four; a fourth equal to
// the first makes a triangle) with the bytes of the first shown element of
// at most four corners (a zero record when there is none). False with
// nothing stored when the store refuses it (an area below the square of the
// minimal length); else the model is written as an undo step.
bool DodajElementPlaski(Edytor& e, const std::vector<std::int32_t>& wezly);

// Turns a plane element over by reversing its corners: a five-node element
// (c1..c5) as (c4, c3, c2, c1, c5); keeping the first corner, a
// quadrilateral as (c1, c4, c3, c2) and a triangle as (c1, c3, c2); else a
// quadrilateral as (c4, c3, c2, c1) and a triangle as (c2, c1, c3).
void OdwrocElement(TElementPlaski& el, bool zPierwszym);
// "Zmień stronę": the listed shell elements turned over (a quadrilateral
// marked in its flag byte keeping its first corner), the model marked
// changed and the reinforcement results (.ZBO, .ZB3) deleted. Returns how
// many were turned; nothing is written.
int ZmienStroneElementow(Edytor& e, const std::vector<std::int32_t>& elementy);
// "Ustaw stronę": the elements with every corner among the listed nodes
// (a picked plane), in number order, turned over where their normal points
// across the screen (the view matrix's third row) the other way than the
// first one's, keeping their first corner. Returns how many were turned;
// nothing is written.
int UjednolicStroneElementow(Edytor& e, const std::vector<std::int32_t>& wezly);

// "Podziel obszar": each listed element divided through its centre and the
// mid-points of its sides into quadrilaterals (a triangle into three, a
// quadrilateral or five-node element into four; the fifth node is the
// mid-point of the side it lies on) keeping its bytes and its attached
// records; each side on the boundary of the divided area puts its mid-node
// into the neighbour across it (a triangle becomes a quadrilateral, a
// quadrilateral a five-node element, a five-node element is split). Nothing
// is written.
void PodzielElementy(Edytor& e, const std::vector<std::int32_t>& lista);
// The mid-side node n of the side a-b put into the first element among the
// first `liczba` that has that side and is not marked in `podzielony`: a
// triangle becomes a quadrilateral, a quadrilateral a five-node element, a
// five-node element is split in two (its attached records copied to the
// piece).
void WstawWezelWBok(Edytor& e, std::int32_t a, std::int32_t b, const std::vector<std::uint8_t>& podzielony,
                    std::int32_t liczba, std::int32_t n);

// The records attached to element `element` (its first subgrade record of
// .EGR, each pressure of .CIS and shrinkage of .SKP) copied to each new
// piece of it; with the automatic correction off nothing is copied and the
// calculation is told to ask whether the subgrade and the loads were checked.
void KopiujDaneElementu(Edytor& e, std::int32_t element, const std::vector<std::int32_t>& nowe);

// Divides the element along the chord a-b (nodes on the line): the corners
// from corner c on (1-based, the corner after b) on c's side with a and b
// replace it, those on the other side with b and a are appended. A piece
// of six nodes (four corners of a five-node element on one side) is stored
// as two quadrilaterals.
void PodzielElementNaDwa(Edytor& e, std::int32_t numer, std::int32_t a, std::int32_t b, int c);
// The corners of element `numer` (k corners) that `naLinii` puts on a
// dividing line: when two of them are not neighbours the element is divided
// along the diagonal between them and -1 is returned; otherwise the one
// corner on the line (1-based) or 0.
template <class NaLinii>
int PodzielPrzezNarozniki(Edytor& e, std::int32_t numer, const TElementPlaski& el, int k, NaLinii&& naLinii) {
  int pierwszy = 0, drugi = 0;
  for (int i = 1; i <= k; ++i) {
    if (!naLinii(el.Wezly[i - 1])) continue;
    if (pierwszy == 0) pierwszy = i;
    else if (i > pierwszy + 1) drugi = i;
  }
  if (pierwszy == 1 && drugi == k) drugi = 0;
  if (pierwszy > 0 && drugi > 0) {
    PodzielElementNaDwa(e, numer, el.Wezly[pierwszy - 1], el.Wezly[drugi - 1], drugi == k ? 1 : drugi + 1);
    return -1;
  }
  return pierwszy;
}
// Cuts the mesh along the line through the first two points (the third, or
// a point 1 m off along X or Y, gives the plane and the side): nodes near the
// line brought onto it, crossed elements divided, the side of the third
// point removed as the parameters say; the model is written and an undo
// step stored.
void SiatkaSciany(Edytor& e, const std::vector<TPunkt3>& punkty, const TParametryLiniiPodzialu& linia);

// ---- Walls and arcs added to a mesh ----

// The wall of the wall record (Obszary.Sciana) raised above the base line
// `linia` (its nodes in order along it) in rows of quadrilaterals of a new
// group "Ściana": along global Z for the segment way (after the segment was
// straightened into the mesh when asked), along the normal of the plane of
// the first three picked nodes `punkty` for the polyline and arc ways. The
// line is added to PoprzednieLinieScian. False with nothing built for a
// segment base that is not level within the pick tolerance ("Podstawa
// ściany musi być pozioma"), for a count over the element limit, and
// silently for a polyline or arc without three picked nodes off one line.
// The model is written and an undo step stored.
bool DodajSciane(Edytor& e, ListaNumerow linia, const std::vector<std::int32_t>& punkty);

// The circle of the arc record (Obszary.LukSiatki) through the three points
// (start, a point of the arc, end) or about the first (centre, start, end)
// set into the mesh: nodes of its plane nearer the circle than the record's
// distance moved onto it along their radii, the elements it crosses
// divided along it, the arc's nodes respaced equally when asked, the shown
// elements whose centres lie outside or inside removed when asked. False
// with "Węzły na prostej" for points on one line. The model is written and
// an undo step stored.
bool UstawNaLuku(Edytor& e, const std::vector<TPunkt3>& punkty);

}  // namespace qd6::edytor
