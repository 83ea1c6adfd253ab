#pragma once
// Geometry editing of the model editor: the selection tools that turn picks
// into the selection set, the node and bar store routines every generator
// uses, and the commands that draw bars, divide and duplicate them, put
// hinges at bar ends and join nodes. Every function takes the editor's state;
// none writes a task file except where it says so (the commands write the
// geometry and store an undo step when they changed the model).
#include <cstdint>
#include <vector>

#include "common/rekordy_modelu.h"
#include "editor/edytor.h"
#include "editor/edycja/stan_edycji.h"
#include "editor/geometria.h"

namespace qd6::edytor {

// --- Selection -------------------------------------------------------------

// Checks a tool, empties the picked points and makes the nodes pickable that
// the tool may pick (every shown node for the segment tools; the end nodes of
// the shown bars when bars are picked with another tool).
void UstawNarzedzieWyboru(Edytor& e, NarzedzieWyboru narzedzie);
// Only the end nodes of the shown bars are pickable.
void WezlyKoncowWidocznychPretow(Edytor& e);
// The pick rectangle of a drag (or of a click when both corners are equal).
void UstawProstokatWyboru(Edytor& e, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
// Whether the sketch point p lies in the pick rectangle (left, top, right,
// bottom): a click, of no size on an axis, is widened by the slack on that
// axis; every comparison is strict, so a point `slack` pixels away is out.
bool WProstokacieWyboru(std::int32_t lewy, std::int32_t gorny, std::int32_t prawy, std::int32_t dolny, int luz,
                        const ui::TPoint& p);
// Window pick over the pick rectangle. A click (klik) leaves ZbiorWyboru as
// it is; a window fills it with what it found. Returns the first item.
std::int32_t WyborOknem(Edytor& e, bool klik);
// The shown node whose sketch point is nearest to the rectangle's top-left
// corner; the lower number wins a tie; 0 when no node is shown.
std::int32_t NajblizszyWezel(const Edytor& e);
// Items along the segment from p to q, ordered by their distance from p.
void WyborOdcinkiem(Edytor& e, const TPunkt3& p, const TPunkt3& q);
// Items whose sketch points lie inside the polygon of the picked points.
void WyborWielokatem(Edytor& e);
// The centre and radius of the circle through a, b (a point of the arc) and
// c, and the frame of the pick: origin a, e1 towards c, e3 normal to the
// plane of a, c, b (columns of osie). False when the points are collinear.
bool SrodekLuku(const TPunkt3& a, const TPunkt3& b, const TPunkt3& c, TPunkt3& srodek, double& promien,
                TMacierz3& osie);
// Items on the circular arc from a through b to c, ordered from a: the
// shown nodes (nodes picked), or the bars joining consecutive such nodes.
// Collinear points select nothing.
void WyborLukiem(Edytor& e, const TPunkt3& a, const TPunkt3& b, const TPunkt3& c);
// Items in the plane of the first three picked points: the shown nodes, or
// the shown bars with both ends in it, in number order. Collinear points
// give "Trzy węzły w jednej linii" and an empty set.
void WyborPlaszczyzna(Edytor& e);
// Runs the pick of the checked tool into ZbiorWyboru.
void WykonajWybor(Edytor& e);

// --- Store -----------------------------------------------------------------

// The node that now stands at p: the first used node within the pick
// tolerance (moved onto p), or a new node, which splits the first bar whose
// line it lies on within the tolerance.
std::int32_t WezelWPunkcie(Edytor& e, const TPunkt3& p);
// Builds the node cells of a command that adds many nodes (dropped with
// e.Edycja.Siatka.reset()); WezelWPunkcie then searches them alone.
void ZbudujSiatkeWezlow(Edytor& e);
// Marks in e.UzyteWezly the nodes of live bars and plane elements: copies
// and stitched meshes merge only into them.
void ZaznaczUzyteWezly(Edytor& e);
// The plane elements not removed.
std::int32_t LiczbaZywychPlaskich(const Edytor& e);
// The pick tolerance of the task, or 1 mm where the task gives none.
double TolerancjaWezlow(const Edytor& e);
// Stores a bar: a number above the bar count appends, unless a bar already
// joins the two nodes, which is then overwritten. Returns the bar's number.
std::int32_t UstawPret(Edytor& e, std::int32_t numer, const TPret& pret);
// Appends a bar without looking for one that joins the same nodes (the
// caller has looked). Returns its number.
std::int32_t DopiszPret(Edytor& e, const TPret& pret);
// Swaps the nodes and the end codes of a bar.
void OdwrocPret(Edytor& e, std::int32_t numer);
// Bar k was cut and its new pieces are the bars m + 1 .. n: they get k's
// line loads and shrinkage of every load case (.LIB, .SKB) and its
// subgrade (.EGR), each record of k followed by its copies.
void PrzepiszDanePreta(Edytor& e, std::int32_t k, std::int32_t m, std::int32_t n);

// --- Commands --------------------------------------------------------------

// The new-bar chain: bars (divided into LiczbaCzesci parts) between the
// consecutive nodes the segment of the two picked points passes. False with
// the message when two nodes are closer than the minimum element length.
bool DodajPret(Edytor& e);
// Divides the bars of ZbiorWyboru into LiczbaCzesci equal parts.
void PodzielPrety(Edytor& e);
// The division set to halving: the first variant (each picked bar divided),
// two equal parts over the whole bar.
void UstawPodzialNaPol(Edytor& e);
// "Skrzyżowane": the first two bars of ZbiorWyboru, when they cross inside
// both within one plane, get a node at the crossing and are cut there into
// four. False with nothing changed otherwise (no message).
bool PolaczSkrzyzowanePrety(Edytor& e);
// Copies the bars of ZbiorWyboru IleRazy times by k·(dX, dY, dZ). False with
// the message when the count is outside 1..999 or no increment is given.
bool PowielPrety(Edytor& e);
// Copies the bars of ZbiorWyboru IleRazy times, copy k turned by
// k·KatPowielania degrees about the axis from p1 to p2 (in plane frames and
// trusses the axis runs along +Y through p1, in grids, walls and plates
// along +Z; p2 is then not read), from the axis's local e2 towards e3 (so a
// plane frame's copies turn clockwise on its sketch). Writes the model and
// stores an undo step. False after the message when the count is outside
// 1..999 or no motif node lies off the axis; false for a zero angle.
bool PowielPretyObrotowo(Edytor& e, const TPunkt3& p1, const TPunkt3& p2);
// One mirrored copy of the bars of ZbiorWyboru in the plane through p1, p2
// and p3; in plane frames and trusses p3 is p1 at y = 1, in the other plane
// models p1 at z = 1 (the plane then holds the line p1 p2 and stands square
// to the model's plane). The copies' local-axis codes are reversed (+X to
// −X and so on). With `prostopadle` in a space model the plane holds p1 and
// p2 and stands square to the plane of the three points. Writes the model
// and stores an undo step; false when the points give no plane (with the
// message for a perpendicular mirror of three points on a line).
bool PowielPretyLustrzanie(Edytor& e, const TPunkt3& p1, const TPunkt3& p2, const TPunkt3& p3,
                           bool prostopadle = false);
// One copy of the bars of ZbiorWyboru shifted by the segment from p1 (a
// motif node) to p2. Writes the model and stores an undo step; false for a
// zero segment or an empty motif.
bool PowielPretyOdcinkiem(Edytor& e, const TPunkt3& p1, const TPunkt3& p2);
// The copies of a motif of bars and plane elements together, IleRazy times
// by k·(dX, dY, dZ): copied nodes join used nodes within the pick
// tolerance, a bar is not made twice between two nodes nor a plane element
// where a live one has the same centre; each copy carries the data of its
// motif once (PowielDaneElementow, PowielDanePlaskich). Nothing is
// written. Not done (after the message) when the count is outside 1..999
// or no increment is given, nor for an empty motif.
// The load, support and subgrade files as they were are kept in `Przed`
// for the caller to tie to the undo step it stores.
struct TPowielenie {
  bool Wykonane = false;
  std::int32_t Plaskie = 0;  // plane elements made
  // A move wrote the model and stored the undo step itself.
  bool Zapisane = false;
  PrzedKrokiem Przed;
};
TPowielenie PowielMotyw(Edytor& e, const std::vector<std::int32_t>& prety, const std::vector<std::int32_t>& plaskie);
// The rotated, mirrored and shifted copies of a motif of bars and plane
// elements (the rules of PowielPretyObrotowo, PowielPretyLustrzanie and
// PowielPretyOdcinkiem); a mirror makes no image of a plane element whose
// nodes all lie within the pick tolerance of the mirror. Nothing is
// written; not done for an empty motif or the refusals above.
TPowielenie PowielMotywObrotowo(Edytor& e, const std::vector<std::int32_t>& prety,
                                const std::vector<std::int32_t>& plaskie, const TPunkt3& p1, const TPunkt3& p2);
TPowielenie PowielMotywLustrzanie(Edytor& e, const std::vector<std::int32_t>& prety,
                                  const std::vector<std::int32_t>& plaskie, const TPunkt3& p1, const TPunkt3& p2,
                                  const TPunkt3& p3, bool prostopadle);
TPowielenie PowielMotywOdcinkiem(Edytor& e, const std::vector<std::int32_t>& prety,
                                 const std::vector<std::int32_t>& plaskie, const TPunkt3& p1, const TPunkt3& p2);
// The IleRazy copies of the plane elements of a motif along the radius of
// the circle through p1, p2, p3 ("Po promieniu o "): copy k of a node k·
// PrzyrostPromienia farther from the centre, measured in the XY plane (the
// height kept only in shells, z = 0 otherwise); no data of the motif are
// copied. Nothing is written; not done for three points on a line, an empty
// motif or a count out of range.
TPowielenie PowielMotywPoPromieniu(Edytor& e, const std::vector<std::int32_t>& plaskie, const TPunkt3& p1,
                                   const TPunkt3& p2, const TPunkt3& p3);
// The copies of a motif along the spiral of `p` about the axis from osA to
// osB whose start (and radius) `start` gives, LiczbaElementow of them:
// copy k of a node turned by k times the element's angle (right-handed
// about the axis) and raised by k rises from its own level; each copy
// takes the motif's data. A spiral of growing radius carries the bars
// alone rigidly along its path and copies no data. Nothing is written; not
// done when the start lies on the axis.
struct TParametrySpirali;
TPowielenie PowielMotywSpiralnie(Edytor& e, const std::vector<std::int32_t>& prety,
                                 const std::vector<std::int32_t>& plaskie, const TParametrySpirali& p,
                                 const TPunkt3& start, const TPunkt3& osA, const TPunkt3& osB);
// Writes the bars and nodes after copies without plane elements, with one
// undo step that takes back the data copied with them. False when nothing
// was copied.
bool ZapiszPowielenie(Edytor& e, TPowielenie p);
// The record counts of the load files when a duplication starts: only
// those records are copied to the copies.
struct TLiczbyPrzedPowieleniem {
  std::size_t SKU = 0, LIB = 0, TEM = 0;
  std::size_t EGR = 0, LIP = 0, CIS = 0;
};
TLiczbyPrzedPowieleniem LiczbyPrzedPowieleniem(Edytor& e);
// Carries the data of the motif over to one copy, whose nodes and bars are
// given by the maps (the copy's number per motif item, 0 = none): the line
// hinges of its nodes; with TezPodpory the supports (not to a node that has
// one); with TezObciazenie and load cases the point forces, bar line loads
// and temperatures there before the duplication.
void PowielDaneElementow(Edytor& e, const std::vector<std::int32_t>& mapaWezlow,
                         const std::vector<std::int32_t>& mapaPretow, const TLiczbyPrzedPowieleniem& liczby);
// The same for the plane elements of the motif, given by the map of plane
// elements: their object hinges always; with TezPodloze the first subgrade
// record of each; with TezObciazenie and load cases the edge loads whose two
// nodes have copies, the pressures, and the field forces whose point lies in
// a motif element (moved by `przesuniecie` with the copy).
void PowielDanePlaskich(Edytor& e, const std::vector<std::int32_t>& mapaWezlow,
                        const std::vector<std::int32_t>& mapaPlaskich, const TLiczbyPrzedPowieleniem& liczby,
                        const TPunkt3& przesuniecie);

// Sets hinge type NumerTypu at the ends of the bars of ElementyPrzegubu that
// meet the picked nodes of ZbiorWyboru. False with the message in a truss,
// whose bars have no rotations to release.
bool PrzypiszPrzeguby(Edytor& e);
// Object hinges of type NumerTypu: each picked node of ZbiorWyboru joined to
// each plane element of ElementyPrzegubu among whose nodes it is, unless that
// node and element are already joined. The hinges are written and the step
// stored; false when nothing was added.
bool PrzypiszPrzegubyObiektowe(Edytor& e);
// A line of node hinges through the picked nodes, in pick order: a plate's
// hinge line (rodzaj 6, two nodes at least) or sliding hinges (5), each
// record with the direction from the first node to the last (0 for one
// node). Sliding hinges are appended at every node each time; a plate line
// skips nodes that already carry a hinge, flagging an inner one as a
// crossing and an end one as a corner when it ends an earlier line (the
// first or last record). The lines are loaded first when the list is empty;
// nothing is written.
struct TLiniaPrzegubow {
  bool Skrzyzowanie = false, Naroznik = false;
};
TLiniaPrzegubow DopiszLiniePrzegubow(Edytor& e, const std::vector<std::int32_t>& wezly, TRodzajPrzegubu rodzaj);
// Clears the crossing flag of every line hinge.
void UsunSkrzyzowaniaPrzegubow(Edytor& e);
// Stores the beam hinge of the model type (rotations released as the model
// type has them) as the current hinge type; false in trusses.
bool UstawPrzegubBelkowy(Edytor& e);
// The hinge type of new bars: a beam hinge with the stiffness multiplier 1
// releasing the rotation about z′ (straight beam, plane frame), about y′
// (grillage) or both (space frame, shell), stored as a hinge type (an equal
// one reused); the header shows hinges. False on a truss.
bool UstawPrzegubNowychPretow(Edytor& e);
// "Usuń wszystkie": after the question, every hinge at a bar end goes (end
// zones stay), with the hinge types, the line and object hinges and what the
// calculation added for them. False when the answer was "Nie".
bool UsunWszystkiePrzeguby(Edytor& e);
// Clears both ends of the bars of ZbiorWyboru (hinges, or end zones when
// konce). Returns whether any bar still has a hinge (an end zone); with the
// last end zone its descriptions are erased.
bool UsunPrzegubyWybranychPretow(Edytor& e, bool konce);
// "Zastąp przeguby": after the question, every bar end with a beam hinge
// (bending rotations released only) gets the end zone of the hinge's
// distance with bending stiffness 0.001 about each released axis. False
// when the answer was "Nie" or the task has no hinge types.
bool ZastapPrzegubySprezystymi(Edytor& e);

// Joins the picked nodes into the first one, placed at their mean. False
// with the message when they hold a bar or more than two corners of a
// plane element.
bool PolaczWezly(Edytor& e);
// A picked point where it stands: a picked node at its coordinates, a free
// point at its own.
TPunkt3 PunktWyboru(const Edytor& e, const TPunktWyboru& q);
// The distinct nodes of ZbiorWyboru in their order.
std::vector<std::int32_t> WezlyDoPolaczenia(const Edytor& e);
// The mean point of the nodes.
TPunkt3 SredniaWezlow(const Edytor& e, const std::vector<std::int32_t>& wezly);
// Whether a live bar has both ends, or a live plane element more than two
// corners, among the nodes (they cannot be joined).
bool WezlyJednegoElementu(const Edytor& e, const std::vector<std::int32_t>& wezly);
// The nodes joined into `zostaje` placed at `cel`: bar ends and element
// corners follow it (an element's further joined corners drop out, the
// rest closing up), the other nodes go for good with the numbering closed
// up in every file, as one undo step.
bool PolaczWezly(Edytor& e, const std::vector<std::int32_t>& wezly, std::int32_t zostaje, const TPunkt3& cel);
// "Przecięcie krawędzi" of nodes n1 and n2: where an edge of n1's element
// crosses an edge of n2's element (in their plane, within the pick
// tolerance, inside both), a new node takes the place of n1 and n2 in the
// two elements, the files are written and the nodes left unused go; true
// then, and true with nothing changed when no edges cross. False when a
// node belongs to more than one element: `cel` is then their midpoint, for
// the plain join.
bool PolaczPrzecieciemKrawedzi(Edytor& e, std::int32_t n1, std::int32_t n2, TPunkt3& cel);
// Appends a node where the edge A–B meets the edge D–C; false when they do
// not cross inside A–B or C is off the plane of A, B, D.
bool WezelNaPrzecieciuKrawedzi(Edytor& e, const TPunkt3& A, const TPunkt3& B, const TPunkt3& C, const TPunkt3& D);
// Merges every node closer than the radius into the lowest-numbered such
// node, then deletes the unused nodes and renumbers.
void PolaczBliskieWezly(Edytor& e, double promien);

// Bars along an arc by the three picked points and ParametryLuku (an
// ellipse or a parabola by the two generators below), a circular one with
// LiczbaCzesciLuku new bars (equal along the arc, or with their nodes'
// projections equally spaced on the chord), or with 0 bars between the
// nodes already on the arc. False with nothing changed when the points are
// collinear ("Trzy węzły na prostej"), when a sweep above a half circle with
// chord spacing is not turned into equal parts, or when nothing was found.
bool DodajPretyNaLuku(Edytor& e);
// The elliptic and the parabolic arc of ParametryLuku on the picked start A,
// middle B and end E, in the plane of the three; both chains are written
// once with an undo step. The ellipse: a quarter standing on A with its
// major semi-axis to E (90°), or a half or a whole one about the middle of
// AE, its minor semi-axis through B, of the height or of the proportion to
// the chord; the chain runs from E. False with "Zły punkt środkowy" when B
// lies beyond the major axis's ends. The parabola: through A, B and E, or
// of the height or the proportion; an odd number of bars is raised by one;
// the chain runs from E to A. False with "Zły węzeł pośredni" when B lies
// square above an end. Collinear picks give "Trzy węzły na prostej".
bool GenerujLukEliptyczny(Edytor& e);
bool GenerujLukParaboliczny(Edytor& e);

// Writes bars, nodes and the general record and stores an undo step; the end
// of every command that changed the geometry.
void ZapiszGeometrieIKrok(Edytor& e);

// The centre of the circle through a, b and c kept as the next arc centre
// and read out on the sketch (a coordinate read-out naming it); false when
// the three points lie on a line.
bool DodajOdczytSrodkaLuku(Edytor& e, const TPunkt3& a, const TPunkt3& b, const TPunkt3& c);

}  // namespace qd6::edytor
