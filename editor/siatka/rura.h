#pragma once
// A straight pipe continuing a circular contour of nodes: the contour moved
// along the axis of its circle in equal steps, each step a ring of
// quadrilaterals.
#include <cstdint>
#include <string>
#include <vector>

#include "editor/geometria.h"

namespace qd6::edytor {

struct Edytor;

// The pipe dialog's record, kept for the editor run.
struct TParametryRury {
  double Dlugosc = 0;  // m along the contour's normal
  std::int32_t Podzial = 0, Material = 1, Grubosc = 1;
};

// The pipe on the contour nodes (in pick order) whose circle passes through
// the three picked points: its axis the normal of the circle's plane, turned
// by the right hand from the centre towards the first contour node and on
// to the second. A contour whose first and last nodes are corners of one
// element is closed round. The nodes go through the node insertion, the
// elements (of the record's material and thickness, no group) through the
// store; the model is written and an undo step stored. False: fewer than
// three contour nodes (silently), or "Nie można wyznaczyć środka rury" for
// points on one line; nothing made.
bool GenerujRure(Edytor& e, const std::vector<std::int32_t>& kontur, const std::vector<TPunkt3>& punkty,
                 const TParametryRury& p);

// The elbow dialog's record, kept for the editor run.
struct TParametryKolana {
  double PromienOsi = 0;  // m, from the pipe centre to the bend centre
  double Kat = 0;         // degrees
  std::int32_t Podzial = 0, Material = 1, Grubosc = 1;
  bool PierwszyWezel = true;  // the bend centre towards the first contour node
  bool RuraKolowa = true;     // the pipe centre from the contour's first three nodes
  TPunkt3 PunktPlaszczyzny{}, PunktOsi{};
};

// The elbow on the contour nodes (in pick order): the contour turned in
// equal steps through the angle about the axis lying in the contour's
// plane at the bend radius from the pipe centre, towards the first node or
// the record's plane point; each step a ring of quadrilaterals, closed
// round as the pipe's. False: fewer than three contour nodes (silently),
// "Nie można wyznaczyć środka rury" or "Nie można wyznaczyć środka kolana"
// when the centres cannot be fixed; nothing made.
bool GenerujKolano(Edytor& e, const std::vector<std::int32_t>& kontur, const TParametryKolana& p);

// The ring dialog's record, kept for the editor run, and the name of the
// ring's element group.
struct TParametryPierscienia {
  bool Wewnetrzny = false;  // towards the circle's centre; else away from it
  double Szerokosc = 0;     // m across the ring
  double GruboscPrzyWalcu = 0, GruboscKrawedzi = 0;  // m at the picked edge and at the other
  std::int32_t Podzial = 0, Material = 1;
};

// A flat ring of plane elements laid on the circular row of edge nodes (in
// pick order) whose circle passes through the three picked points: Podzial
// strips across the width, in the circle's plane, each row of new nodes
// moved radially from the row before; each strip's thickness that of its
// middle on the straight line between the two edge thicknesses, found in
// the thickness file within 0,001 m or added to it. The elements join the
// new group `opis`; a row whose ends are corners of one element is closed
// round. Points on one line give no elements. The model is written and an
// undo step stored.
void GenerujPierscien(Edytor& e, const std::vector<std::int32_t>& krawedz, const std::vector<TPunkt3>& punkty,
                      const TParametryPierscienia& p, const std::string& opis);

// The nozzle dialog's record, kept for the editor run.
struct TParametryKrocca {
  bool Pelny = false;     // the whole nozzle; else half of it
  bool Nakladka = false;  // with a reinforcing pad
  double Srednica = 0, Wysokosc = 0, Glebokosc = 0;  // m: D, H above and G into the cylinder
  double SzerokoscPierscienia = 0, SzerokoscNakladki = 0;  // m: the band B and the pad P
  std::int32_t PodzialObwodu = 0, PodzialPierscienia = 0, PodzialNakladki = 0;
  std::int32_t GruboscKrocca = 1, GruboscPierscienia = 1, GruboscNakladki = 1;  // thickness numbers
};

// A nozzle standing radially on the cylinder at the first picked node
// (`wezelA`), the cylinder's section the circle through the three picked
// points: the intersection curve, the tube up by H (and in by G, then in a
// group "Kruciec"), a band of new cylinder elements round it in the group
// of the last element at the node, with a pad the pad offset from the
// surface by half the two thicknesses; the cylinder's elements under the
// band removed. Points on one line make nothing. The elements and nodes
// stay in memory for the command's end to write; false when nothing was
// made.
bool GenerujKrociec(Edytor& e, std::int32_t wezelA, const std::vector<TPunkt3>& punkty, const TParametryKrocca& p);

}  // namespace qd6::edytor
