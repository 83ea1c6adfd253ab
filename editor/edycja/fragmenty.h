#pragma once
// Fragments of the model in the editor: the part of the model shown and
// edited, the fragments saved in the task's .FRA text file and shown again.
//
// A saved fragment is a block of lines: its description, its kind as a
// decimal integer, one line "B1" (shown) or "B0" per bar and one line "P1"
// or "P0" per plane element. Saving appends a block; the file is made when
// missing.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/rekordy_modelu.h"
#include "common/fragmenty_zapisane.h"
#include "editor/geometria.h"

namespace qd6::edytor {

struct Edytor;

// A block of the task's .FRA read for the model (common/fragmenty_zapisane.h).
using ZapisanyFragment = BlokFragmentu;

// The number of fragments of the file's lines as the description dialog
// counts them: every line of at least three characters is a description
// and the line after it (the kind) is skipped.
int LiczbaOpisowFragmentow(const std::vector<std::string>& linie);

// The fragments of the task's .FRA (none when the file is missing), each
// read for the model's bars and plane elements.
std::vector<ZapisanyFragment> CzytajZapisaneFragmenty(const Edytor& e);

// The block of the fragment shown now under the description: one "B" line
// per bar and one "P" line per plane element from their shown flags.
std::vector<std::string> LinieFragmentu(const Edytor& e, const std::string& opis);
// Appends that block to the task's .FRA; false when the file cannot be
// written (the message is shown).
bool DopiszFragment(const Edytor& e, const std::string& opis);

// Whether an element of the model is removed (its first node below 0): the
// numbers of a saved fragment would change when it is deleted for good.
bool SaUsunieteElementy(const Edytor& e);

// Shows the saved fragment: its bars and plane elements that exist in the
// model now (elements beyond its lines are hidden), the nodes of the shown
// elements, picks limited to them, its kind and number kept; the fragment
// shown before is kept for "Cofnij". False, with nothing changed, when the
// fragment shows no element of the model.
bool PokazZapisanyFragment(Edytor& e, const ZapisanyFragment& f, std::int32_t numer);
// The fragment shown before the current one again; false when there is
// none.
bool CofnijFragment(Edytor& e);
// The whole model again: every element shown and pickable, the kind and
// the saved number 0 (the history of fragments is kept).
void PokazCalyModel(Edytor& e);
// Whether a fragment is shown (its kind is not 0).
bool FragmentPokazany(const Edytor& e);

// Whether the task's .TYP holds a support type of the kind (3 a column, 4
// a wall).
bool JestTypPodpory(const Edytor& e, std::uint8_t rodzaj);
// Whether the model has a support: a .POD record or a .PTX record.
bool SaPodpory(const Edytor& e);
// "tylko Podpory" (0), "tylko Słupy" (3) / "tylko Ściany" (4): no element
// shown, the nodes of every support of .POD and .PTX (0) or of the .POD
// supports whose type is of that kind (kind 9 of the fragment). False,
// with nothing changed, when no such support is at a node.
bool FragmentTylkoPodpory(Edytor& e, std::uint8_t rodzaj);

// Whether the task switches bars (.ZMB) or plane elements (.ZME) off in
// some load case.
bool SaElementyWylaczaneWSchematach(const Edytor& e);
// "tylko Aktywne" (kind 10): the shown nodes are those of the elements the
// open load case keeps, of each kind the task switches per case (a kind it
// never switches shows no node); the element flags stay, so an element the
// case switches off is drawn only where all its nodes belong to kept ones.
// `zapamietaj`: the fragment before goes to the history of "Cofnij".
void PokazAktualnyFragment(Edytor& e, bool zapamietaj);

// "Pokaż usunięte": the flags of each kind of element of which something
// is shown are inverted (a kind of which nothing is shown stays as it is);
// the shown nodes are those of the shown elements of the inverted kinds.
void PokazUsunieteFragmentu(Edytor& e);

// The nodes (every node, shown or not) within the pick tolerance of the
// plane of a construction axis or level; false, with none, when its three
// points lie on a line.
bool WezlyWPlaszczyznieOsi(const Edytor& e, const TOsKonstrukcyjna& os, std::vector<std::uint8_t>& wezly);
// "[O] &Osie i poziomy..": the elements not removed lying wholly on the
// chosen nodes shown ("Usunąć", usun: every other one instead), the nodes
// those of the shown elements (kind 4 of the fragment).
void FragmentWgOsi(Edytor& e, const std::vector<std::uint8_t>& wezly, bool usun);
// One axis of the chosen ones shown: the elements wholly in its plane, and
// every node of the plane even off them (kind 4). False when no element is
// shown.
bool FragmentJednejOsi(Edytor& e, const std::vector<std::uint8_t>& wezly);

// The fragment of the element groups whose choice byte is set: the bars
// and plane elements not removed whose group is chosen are shown
// ("Usunąć", usun: every other one instead), the nodes those of the shown
// elements (kind 5); the fragment shown before is kept for "Cofnij" when
// `zapamietaj`. False when no element is shown.
bool ZastosujGrupyFragmentu(Edytor& e, bool usun, bool zapamietaj);

// "W&spółrzędne..": every node (shown or not) with xmin − dx ≤ x ≤ xmax + dx,
// and so for y and z, flagged; `zakres` holds xmin, xmax, ymin, ymax, zmin,
// zmax, `odchylki` dx, dy, dz.
std::vector<std::uint8_t> WezlyWZakresie(const Edytor& e, const std::array<double, 6>& zakres,
                                        const std::array<double, 3>& odchylki);
// Whether a plane element has a subgrade record of .EGR ("tylko na
// Podłożu" is offered).
bool SaPlaskieNaPodlozu(const Edytor& e);
// "tylko na Podłożu" (kind 15): the plane elements named by .EGR shown and
// no bar (usun: every other plane element instead), the nodes of the shown
// elements. False, with nothing changed, when no element would be shown.
bool FragmentNaPodlozu(Edytor& e, bool usun);

// "Wybór 3D": the shown bars (midpoints) and plane elements (centres) on
// the side of the plane through a, b, c that its normal (b − a) × (c − a)
// points to, within t of the plane; flags per bar and plane element. False
// when the points lie on a line.
bool ZaznaczPolprzestrzen(const Edytor& e, const TPunkt3& a, const TPunkt3& b, const TPunkt3& c, double t,
                          std::vector<std::uint8_t>& prety, std::vector<std::uint8_t>& plaskie);
// The marked elements kept ("Zostawić") or removed ("Usunąć", usun): the
// shown elements that stay keep their flags and show their nodes, the
// others are hidden (kind 16 of the fragment).
void ZastosujPolprzestrzen(Edytor& e, const std::vector<std::uint8_t>& prety, const std::vector<std::uint8_t>& plaskie,
                           bool usun);

// "Stożek": the nodes on the cone through the circle of p1, p2, p3 whose
// generatrix passes through p4, within t of its surface, flagged per node
// (every node, shown or not). The radius changes linearly along the axis
// from the circle's to p4's; the cone has no ends. False when p1, p2, p3
// lie on a line or p4 lies in the circle's plane.
bool ZaznaczStozek(const Edytor& e, const TPunkt3& p1, const TPunkt3& p2, const TPunkt3& p3, const TPunkt3& p4,
                   double t, std::vector<std::uint8_t>& wezly);
// "Walec": the nodes (shown or not) within t of the cylinder through the
// circle of p1, p2, p3 (it has no ends). "&Płaszczyzna": the shown nodes
// within t of the plane of p1, p2, p3. False for points on a line.
bool ZaznaczWalec(const Edytor& e, const TPunkt3& p1, const TPunkt3& p2, const TPunkt3& p3, double t,
                  std::vector<std::uint8_t>& wezly);
bool ZaznaczPlaszczyzne(const Edytor& e, const TPunkt3& p1, const TPunkt3& p2, const TPunkt3& p3, double t,
                        std::vector<std::uint8_t>& wezly);
// The chosen nodes applied: "Zostawić" keeps the shown elements lying
// wholly on chosen nodes, "Usunąć" (usun) hides exactly those; an element
// across both stays under "Usunąć" and goes under "Zostawić"; nothing
// hidden comes back; the shown nodes are those of the shown elements.
void ZastosujWyborWezlow(Edytor& e, const std::vector<std::uint8_t>& wezly, bool usun, std::uint8_t stan);

// The fragment by the materials (kind 7), sections (8) or thickness groups
// (9) checked in `wybrane` (1-based numbers each flagged at index − 1):
// the elements not removed whose first or second one is checked are shown
// (materials: bars and plane elements; sections: bars, the plane elements
// kept as they are; thicknesses: plane elements, the bars kept), "Usunąć"
// (usun) shows the others instead; the nodes follow the shown elements.
// False when no element is left shown (the fragment is applied all the
// same).
bool FragmentWgListy(Edytor& e, std::uint8_t rodzaj, const std::vector<std::uint8_t>& wybrane, bool usun,
                     bool zapamietaj = true);

// The plate-beam fragment: the plane elements (not removed) of beam type
// k of .BLP shown alone for `biezaca` = k + 1, those of the plate itself
// (no beam) for 1; the nodes shown are theirs alone, so a bar off them is
// not drawn; the bar flags stay (kind 1 of the fragment). False, with
// nothing changed, when no element belongs to it.
bool FragmentBelkiPlyty(Edytor& e, std::int32_t biezaca);

// The next (krok +1) or previous (krok −1) of n numbers 1 … n, cyclically:
// below 1 becomes n, above n becomes 1.
std::int32_t NastepnyCyklicznie(std::int32_t numer, std::int32_t krok, std::int32_t n);

}  // namespace qd6::edytor
