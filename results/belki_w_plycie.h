#pragma once
// Beams lying in a plate designed as RC design places: the place built from
// an axis picked along element edges of a beam strip (its .ZBB record from
// the plate's design set and the beam's description, its .ZBD segment
// lines), and the design run of such a place (its sections at the axis
// nodes, the design forces summed from the two strip elements of every
// segment, bending and shear, the own bars of the strip).
//
// Units as in the bar places: kN, kNm; cm for the section, mm for covers
// and diameters, m along the axis.
#include <cstdint>
#include <functional>
#include <vector>

#include "common/miejsca_zbrojenia.h"
#include "common/rekordy_zbrojenia_plyt.h"
#include "results/projekt_miejsca_stan.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

// A new beam place while it is built, before the data dialog writes it.
struct TNoweMiejsceBelki {
  TZbrojenieBelki Rekord{};
  std::int32_t Numer = 0;           // its .ZBB record, from 1
  std::int32_t NumerBelki = 0;      // its .BLP record
  std::int32_t SzerokoscBelki = 0;  // the strip's width in the elements, cm
  std::int32_t Zestaw = 0;          // the plate's design set of the strip
  std::int32_t GrupaBelki = 0;      // the thickness group of the strip
  std::vector<TOdcinekBelki> Odcinki;
  // The strip crosses plate parts of different thicknesses beside it: the
  // user chooses the flange's group (offset 104) among the thicknesses of
  // all groups (m, in the beam's direction).
  bool PolkaInna = false;
  std::vector<double> Grubosci;
};

// The bars of diameter d (mm) that carry the density A (mm²/m) over a
// strip `szerokosc` cm wide: the whole count, one more when it misses A by
// more than 1 mm²/m.
std::int32_t LiczbaPretowWBelce(double A, double d, std::int32_t szerokosc);

// The thickness (m) of group g (1-based) of a beam in direction x or y:
// its first real, else the one of that direction.
double GruboscGrupyBelki(const std::vector<TGrubosc>& g, std::int32_t grupa, bool kierunekX);

// A new place's record: zeros, the builder's defaults and the design set's
// concrete, steel, bars, covers, exposure, situation and variant in the
// beam's direction.
void RekordNowejBelki(const TZbrojenieObszaru& z, bool kierunekX, std::int32_t numerBelki, TZbrojenieBelki& r);

// The beam's description of .BLP: its height from its thickness group, the
// flange from the record's group (offset 104), the shape and the section's
// fields of `r`. False after the message.
bool SprawdzOpisBelki(Wyniki& w, TZbrojenieBelki& r, std::int32_t numerBelki, std::vector<std::int32_t>& zbior);

// The segments of a new place along the picked nodes `zbior` (model
// positions, in the order picked): its number (an overlapping place is
// removed when `usunStare` agrees), the two strip elements of every edge,
// the width check, the flange's thickness group, the own bars of the strip
// and the supports at its nodes. False after the message, with `zbior`
// cleared where the place cannot be taken.
bool UtworzOdcinkiBelki(Wyniki& w, std::vector<std::int32_t>& zbior, TNoweMiejsceBelki& m);

// The sections of a beam place with their design forces: one at every
// axis node, forces of the segments' strip elements of the place's variant
// (0: the automatic EN envelope), support widths from .POD and .TYP.
bool PrzekrojeBelkiWPlycie(Wyniki& w, const TZbrojenieBelki& r, const std::vector<TOdcinekBelki>& odcinki,
                           std::vector<TPrzekrojMiejsca>& przekroje);

// The envelope of the moment at the section of the beam place nearest to
// abscissa x (m), as the design ran it for the section's first strip
// element under the results program's envelope settings: the variants of
// its extremes and their 6.10a marks are left in w (the moment is the
// envelope's second component). False when the results cannot be read.
bool ObwiedniaMomentuBelkiWPlycie(Wyniki& w, const std::vector<TOdcinekBelki>& odcinki, double x);

// Designs the beam place (record r, its segments) into
// w.ProjektMiejscaPreta: the code of the first failing section after its
// message, else 0 (r's bars carried to the support may change).
std::uint8_t ObliczMiejsceBelki(Wyniki& w, TZbrojenieBelki& r, const std::vector<TOdcinekBelki>& odcinki);

// The own bars of the place's segments given back to the plate: each
// segment's own bottom (top) count as a density over the strip's width in
// both strip elements' bottom (top) layer of the beam's direction, .ZBP
// written and the message shown. False when .ZBP cannot be written.
bool ZbrojenieBelkiDoPlyty(Wyniki& w, const TZbrojenieBelki& r, const std::vector<TOdcinekBelki>& odcinki, bool dolne,
                           bool gorne);

// The centroid eccentricity (m) of the T-section of an element of a beam
// strip; 0 for any other element.
double GruboscZmiennaElementu(Wyniki& w, std::int32_t j);
// The same of every element of `elementy` in one pass over the plate.
std::vector<double> GruboscZmiennaElementow(const Wyniki& w, const std::vector<std::int32_t>& elementy);

}  // namespace qd6::wyniki
