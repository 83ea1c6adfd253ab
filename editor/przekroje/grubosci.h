#pragma once
// Thickness groups of plane elements: the short text of a record, finding or
// appending the current record, assigning a group to the picked elements,
// one thickness for the whole model, editing, replacing, dropping unused
// groups and the preparation the thickness menu runs when it opens.
#include <cstdint>
#include <string>
#include <vector>

#include "common/rekordy_modelu.h"
#include "editor/geometria.h"

namespace qd6::edytor {

struct Edytor;

// The short text of a thickness record (no unit): a plain h, "P:h/T:t/C:c",
// "X:x/Y:y/C:c", the single value of an isotropic orthotropic record, or
// "h/p:s" in filigree plates.
std::string OpisGrubosci(const Edytor& e, const TGrubosc& g);

// The records of .GRU (empty when there is none); false after the damage
// message.
bool CzytajGrubosci(Edytor& e, std::vector<TGrubosc>& g);

// The first record whose h and T equal those of AktualnaGrubosc exactly, or
// AktualnaGrubosc appended; NumerGrubosci becomes its number. False (nothing
// changed) when the file cannot be written or 255 groups are full.
bool ZnajdzLubDopiszGrubosc(Edytor& e);

// The number of the first record whose thickness lies within 0,001 m of t,
// or of a record of t alone appended (the file made when it is missing);
// 0 after the message when the file cannot be read or written or is full.
std::int32_t ZmienGrubosci(Edytor& e, double t);

// The number of the first record of exactly thickness t (a plain record,
// or an orthotropic one whose X and Y are both t), or of a record of t
// appended: in orthotropic and foundation plates as X = Y = C = t (an
// orthotropic one with its rib record, the fibres at half of t), in the
// others as a plain thickness; the file made when it is missing. 0 after
// the message when the file cannot be read or written or is full.
std::int32_t ZapiszGrubosci(Edytor& e, double t);

// What the thickness menu does when it opens: an orthotropic plate whose
// .GRW is missing or does not match .GRU is cut to group 1 ("Sprawdź
// grubości"); a model without thicknesses gets group 1 of AktualnaGrubosc
// (0.16 m when that is zero) on every element; elements without a group
// get group 1 (not in orthotropic plates); a foundation plate whose
// plate-and-membrane groups no live element uses again becomes an ordinary
// plate; NajczestszaGrubosc is set; plate-and-membrane records with equal
// thicknesses become plain ones when the user agrees ("Zamienić grubości
// P/T"). Returns the records of .GRU as the menu reads them (in an
// orthotropic plate a plain record as X = Y = C = h); AktualnaGrubosc is
// the last of them.
std::vector<TGrubosc> PrzygotujGrubosci(Edytor& e);

// Gives NumerGrubosci to the plane elements of ZbiorWyboru, clears their
// plate-beam fields, turns an ordinary plate into a foundation plate for a
// plate-and-membrane record, writes .PLY and the header and stores an undo
// step. False when the pick is empty.
bool ZadajGruboscWybranym(Edytor& e);

// Drops the groups no element (own or second, removed ones included) uses,
// renumbers the elements, the plate beams of .BLP and .GRW.
void PrzenumerujGrubosci(Edytor& e);

// "Usuń zbędne": with `usun` the unused groups are dropped; the elements
// and the header are written and an undo step stored whatever the answer.
void UsunZbedneGrubosci(Edytor& e, bool usun);

// Gives every element of group `z` (own or second) the group `na`; with
// `usunZbedne` the unused groups are then dropped. Writes .PLY and the
// header and stores an undo step.
void ZamienGrubosc(Edytor& e, std::int32_t z, std::int32_t na, bool usunZbedne);

// One thickness for the whole model: .GRU holds AktualnaGrubosc alone (and
// .GRW AktualnaGruboscZebrowana in orthotropic plates), every element gets
// group 1 with its plate-beam fields cleared, .BLP is deleted.
void JednaGrubosc(Edytor& e);

// Writes AktualnaGrubosc over record n (and, in orthotropic plates,
// AktualnaGruboscZebrowana over the .GRW record of group n, or appends it).
bool ZapiszGrubosc(Edytor& e, std::int32_t n);

// The orthotropic group of AktualnaGrubosc (X, Y, C): the first record with
// the same three values or the record appended; its .GRW record written at
// the group's position. NumerGrubosci becomes its number.
bool ZapiszGruboscOrtotropowa(Edytor& e);

// The .GRW record of group n: the first record of that group (a record
// with group number 0 standing for its position), else the last record
// read (zero when the file is empty).
TGruboscZebrowana GruboscZebrowanaGrupy(Edytor& e, std::int32_t n);

// A thickness varying linearly from P to K over the plane elements of
// ZbiorWyboru, turned into thickness groups (levels). With N > 0 (and more
// than N elements picked) N equally spaced levels are added, each element
// taking the nearest level of all; with N = 0 (or N elements or fewer, N
// then kept as 0) each distinct value is a level of its own. Ways 1 and 2:
// the elements in pick order, P at the first centre and K at the last along
// the path through their centres (P for all when the path has no length).
// Way 3: the frame of the points I, J, K; an element whose centre lies
// within I→J along the line, between the line and K across it and within the
// pick tolerance of the plane gets P + (K − P)·b/D, b its distance from the
// line and D that of K; the others keep theirs. Way 4 (reference plane):
// no element gets a thickness; an element centre on the positive side of
// the plane of I, J, K gives "Za dużo grubości" / "Zwiększ rozdzielczość",
// the elements are read back from .PLY and nothing is written (true: the
// pick is over). Existing groups within the
// zero threshold are reused. .GRU is rewritten with the plain levels, the
// elements and the header written, an undo step stored. False, with nothing
// written, for an empty pick, collinear I, J, K ("Trzy węzły na prostej")
// or more than 255 levels.
bool ZadajGruboscZmienna(Edytor& e, const TPunkt3& I, const TPunkt3& J, const TPunkt3& K);

}  // namespace qd6::edytor
