#pragma once
// The Winkler subsoil of plane elements: one normal stiffness (MPa/m), an
// optional tangential one, the side of a shell it lies on and the optional
// non-linear features, stored in .TGR; the elements that rest on it are
// stored in .EGR as whole plane elements (no nodes).
#include <cstdint>
#include <string>
#include <vector>

#include "common/rekordy_podpor.h"
#include "editor/podpory/cechy_podloza.h"

namespace qd6::edytor {

struct Edytor;

// What the Winkler dialog collects.
struct DanePodlozaWinklera {
  std::string Opis;
  double C = 10;              // MPa/m
  double Styczna = 0.5;       // tangential stiffness as a multiple of C ("x0,5")
  bool ZeStyczna = false;     // "Sztywność styczna"
  bool StronaZielona = false;
  double MaksymalnaDlugosc = 0;  // m; bars only, 0 for plane elements
  bool Jednostronne = false, Ograniczone = false;
  double GranicaOdrywania = 0;   // kPa, 0 or below
  double GranicaNosnosci = 0;    // kPa
  double Tarcie = 0;             // friction coefficient, 0 none
  bool DlaWszystkich = false;    // a change: "Dla wszystkich opisów"
};

// The description record of d, its tangential stiffness Styczna·C in MPa/m.
// An empty text becomes "Winkler C MPa/m", with "/" and the tangential
// stiffness behind C when that is given.
TPodloze OpisPodlozaWinklera(const Edytor& e, const DanePodlozaWinklera& d);

// Checks d as the dialog's OK does; false after the message.
bool SprawdzPodlozeWinklera(const Edytor& e, const DanePodlozaWinklera& d);

// The stiffness of every plane element from the lines of a text file: the
// first line is the description; every further line a label, the element
// number and its stiffness in MPa/m, separated by blanks (a later line of
// one element wins, an empty line changes nothing). sztywnosci gets one
// entry per plane element (0 none). False, with sztywnosci empty, when a
// line names no element of 1 to liczbaPlaskich or its stiffness is not a
// number, negative or infinite.
bool SztywnosciZTekstu(const Edytor& e, const std::vector<std::string>& linie, int liczbaPlaskich, std::string& opis,
                       std::vector<double>& sztywnosci);

// Puts every plane element of a stiffness above 0 on a description of that
// stiffness: stiffnesses closer than 0.01 MPa/m share the first one,
// "Winkler: " C " MPa/m", made from wzor (the dialog's description) with
// its tangential stiffness in the same ratio to C. .TGR and .EGR then hold
// only these. Returns the number of descriptions.
std::size_t PodlozeZeSztywnosciElementow(Edytor& e, const TPodloze& wzor, const std::vector<double>& sztywnosci);

// The descriptions of .TGR when the task's subsoil is of kind rodzaj (1
// layered, 2 half-space, 3 Winkler); another kind is dropped with its
// element records (one kind per task). Stores the undo step before the
// first change.
std::vector<TPodloze> OpisyRodzaju(Edytor& e, std::uint8_t rodzaj);
// Writes the descriptions to .TGR, makes the task's subsoil of kind rodzaj
// and biezace the current description.
void ZapiszOpisyPodloza(Edytor& e, const std::vector<TPodloze>& tgr, std::uint8_t rodzaj, const TPodloze& biezace);

// What the half-space dialog collects.
struct DanePolprzestrzeni {
  std::string Opis = "Jednorodne";
  double E = 10;          // compressibility modulus, MPa
  double Ni = 0.2;        // Poisson ratio
  double Ciezar = 16;     // unit weight, kN/m³
  double Styczna = 0;     // tangential ratio (shell models), 0 none
  CechyNieliniowePodloza Nieliniowe;
};

// The half-space record of d (number 1); false after the message when E is
// not above 0 or the Poisson ratio is not below 0.5.
bool OpisPolprzestrzeni(const Edytor& e, const DanePolprzestrzeni& d, TPodloze& t);

// Stores the half-space as the task's only description and makes the
// task's kind the half-space.
void ZapiszPolprzestrzen(Edytor& e, const TPodloze& t);

// Stores a Winkler description: an equal one already in .TGR (stiffness,
// tangential value, greatest length, limits, friction and flags) is
// reused, else it is appended with the next number. Another kind of
// subsoil is replaced. Makes the task's kind Winkler; returns the number, 0
// when the file holds 255 descriptions already.
std::uint8_t DopiszOpisWinklera(Edytor& e, TPodloze t);

// Changes Winkler description numer (1-based) of .TGR to t. With
// wszystkie its stiffness and text stay: the tangential flag, the
// non-linear flags, both limits, the friction coefficient and the ratio of
// the tangential stiffness to C of t go to every description of plane
// elements, each getting the tangential stiffness of that ratio to its own
// C (bar descriptions, whose value there is a stiffness along the bar, are
// left). False when the task holds no such description.
bool ZmienOpisWinklera(Edytor& e, std::uint8_t numer, TPodloze t, bool wszystkie);

// Multiplies every Winkler stiffness of .TGR by k: C, the tangential
// stiffness with it (its ratio to C stays) and the two other stiffnesses of
// a bar bed; each description becomes "Winkler " C " MPa/m". A factor not
// above 0 is refused with the message; false then and when nothing changes.
bool SkalujOpisyWinklera(Edytor& e, double k);

// Descriptions without element records are a leftover of a pick that
// took nothing (and element records without descriptions one of a lost
// file): without both files the task has no subsoil, so its kind becomes
// 0 and the file left is erased. True when something changed.
bool UsunNieprzypisanePodloze(Edytor& e);

// Writes the element records after a change of them: the undo step before
// (when none was stored yet), .EGR, the general record, the undo step after.
void ZapiszPodlozeElementow(Edytor& e, const std::vector<TPodlozeElementu>& egr);

// Puts the plane elements (1-based) on description numer: a record of the
// whole element takes the number, else one is added. Writes .EGR and the
// general record and stores an undo step.
void PrzypiszPodlozePlaskim(Edytor& e, std::uint8_t numer, const std::vector<std::int32_t>& plaskie);

// Puts the sides of walls and axisymmetric elements along the picked
// nodes (in their order: each node and the next make a side) on
// description numer. A stored record of that side (its nodes in either
// order) takes the number; otherwise every plane element with that side
// gets a record (element, first node, second node). Consecutive nodes that
// are no element's side are passed over. Writes .EGR and the general
// record and stores an undo step; returns the number of sides put on it.
std::size_t PrzypiszPodlozeKrawedziom(Edytor& e, std::uint8_t numer, const std::vector<std::int32_t>& wezly);

// "Usuń wybrane": each picked element (1-based) loses its first subsoil
// record; in a shell model (not worked as a wall) only records of the
// family picked count (bars: records naming two nodes; shells: whole
// elements). .EGR is written again,
// or deleted when nothing is left, with an undo step. Returns the number
// of records removed.
std::size_t UsunPodlozeElementow(Edytor& e, const std::vector<std::int32_t>& elementy, bool prety);

// "Usuń zbędne": the description numbers used by element records are kept
// and numbered 1, 2, ... in increasing order, the others dropped (all
// layers of a subsoil together); both files are rewritten and an undo step
// stored. False when nothing was dropped.
bool UsunZbedneOpisyPodloza(Edytor& e);
// Whether some description number from 1 to the highest is used by no
// element record.
bool SaZbedneOpisyPodloza(Edytor& e);

// "Usuń wszędzie": in a shell model the records of bars (prety) or of
// shells go, and what is left is kept with its descriptions renumbered;
// otherwise (or when nothing is left) the whole subsoil goes: its files
// (.TGR, .EGR, .ZMG, .SGR), its kind and counts in the header.
void UsunPodlozeWszedzie(Edytor& e, bool powloka, bool prety);

}  // namespace qd6::edytor
