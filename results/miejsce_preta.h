#pragma once
// A bar design place of a frame or shell task built from a picked segment:
// the run of bars along it cut at the first hinge, its section checked, the
// older places sharing its bars dropped from .ZBE, its number, the defaults
// of its .ZBB record, the chain of its nodes with the supports and crossing
// members met there, and its .ZBE bar records.
#include <cstdint>
#include <functional>
#include <vector>

#include "common/miejsca_zbrojenia.h"
#include "common/rekordy_modelu.h"
#include "results/wyniki.h"
#include "ui/geometria.h"

namespace qd6::wyniki {

// An end of the picked segment: its node (position in the model store),
// its screen point and its coordinates (m).
struct TPunktMiejsca {
  std::int32_t Wezel = 0;
  ui::TPoint Ekran{};
  Punkt3 P{};
};

// A node of the place's chain.
struct TWezelMiejscaPreta {
  std::int32_t Wezel = 0;
  std::uint8_t Skrzyzowania = 0;  // members crossing the place here
  std::uint8_t NaMiejscu = 0;     // 1 for every node of the chain
  std::uint8_t Podpora = 0;       // 1 a support record names the node
  std::uint8_t Flaga1 = 0, Flaga2 = 0;  // the support's bytes 31 and 32: a fixed support
  double PolSzerokosci = 0;       // m: half the crossing member's depth along the place
  double BezPrzekrojow = 0;       // m: no section designed within it
};

struct TMiejscePreta {
  TZbrojenieBelki Rekord{};
  std::int32_t Numer = 0;                  // the place's .ZBB record, from 1
  std::vector<std::int32_t> Prety;         // the run, in order from the first picked point
  std::vector<TWezelMiejscaPreta> Wezly;   // the chain: one more than the bars
  std::vector<std::int32_t> Podpory;       // chain nodes supporting the member; a support record negated
  std::vector<TPretMiejsca> PretyMiejsca;  // the .ZBE records of the place
  TPunktMiejsca A, B;                      // the segment, a column from its top
};

// The kind of the place (a beam, a column or an inclined place) by the segment's
// ends within the pick deviation; a column picked from below gets its ends
// exchanged.
TRodzajMiejscaZbrojenia RodzajMiejscaPreta(TPunktMiejsca& a, TPunktMiejsca& b, double odchylka);

// The bars share one straight line and one local system (their axes
// within 0.001, a bar laid the other way round counting as the same).
bool PretProsty(const Wyniki& w, const std::vector<std::int32_t>& prety);

// The picked bars as one member: all of one section (the number
// `przekroj` gives for a bar), and several of them one straight member with
// one local system (PretProsty). False after the message; the local axes of
// the picked bars are shown then ("[V] Układy wsp.prętów" checked, "Tylko
// osie y`z`" cleared) and the picture repainted, so the user sees why.
bool SprawdzTenSamPrzekroj(Wyniki& w, const std::vector<std::int32_t>& prety,
                           const std::function<std::int32_t(std::int32_t)>& przekroj);

// The run of picked bars up to the first hinge between two of them.
std::vector<std::int32_t> PrzetnijNaPrzegubie(const Wyniki& w, const std::vector<std::int32_t>& prety);

// The bars' section must be ribbed with a rectangular rib or reinforced
// concrete; an RC section gives the place its width, height, area and
// shape. False after the message.
bool SprawdzPrzekrojMiejscaPreta(const Wyniki& w, std::int32_t numer, TZbrojenieBelki& r);

// The place of the picked bars `prety` (in order from a): false after the
// message, or with nothing to build (no bar), leaving `m.Prety` empty.
// `material` is the record of the design material.
bool UtworzMiejscePreta(Wyniki& w, TPunktMiejsca a, TPunktMiejsca b, const std::vector<std::int32_t>& prety,
                        const TMaterial& material, TMiejscePreta& m);

}  // namespace qd6::wyniki
