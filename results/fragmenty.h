#pragma once
// The shown fragment of the model in the results program: the node, bar and
// plane-element flags (WidoczneWezly, WidocznePrety, WidocznePlaskie) that
// the visibility tests read, the kind of the fragment shown
// (TStanRysunku::StanFragmentu) and the node snapshots that "Cofnij" walks
// back. A new choice is combined with the fragment shown by the keep or the
// remove switch; flags are only cleared by it, so the result always lies
// within the fragment it started from.
#include <cstdint>
#include <vector>

#include "results/wyniki.h"

namespace qd6::wyniki {

// The kinds of the shown fragment, as saved fragments store them.
enum class RodzajFragmentu : std::uint8_t {
  CalyModel = 0,
  Okno = 1,
  Plaszczyzna = 3,
  OsieIPoziomy = 4,
  Grupy = 5,
  Materialy = 7,
  Przekroje = 8,
  Grubosci = 9,
  Aktualny = 10,
  TylkoPlaskie = 11,
  TylkoPrety = 12,
  Walec = 13,
  Stozek = 14,
  PlytaBezBelek = 15,
  BelkaPlyty = 16,
  Polprzestrzen = 16,
};

// The nodes of the model, without the inner result points of the bars
// that follow them in the node arrays.
std::size_t LiczbaWezlowModelu(const Wyniki& w);

// Applies the node set `s` (one entry per node, only 1 counts) to the
// fragment: a bar is inside when both its ends are in the set, a plane
// element when all its positive nodes are; keeping clears what is not
// inside, removing what is. The node flags are then those of the bars and
// elements still shown (judged with the old node flags).
void ZastosujWezlyFragmentu(Wyniki& w, const std::vector<std::uint8_t>& s, bool zostaw);

// Applies per-element marks (one byte per bar and per plane element) to
// the fragment: keeping clears the flags of the elements not marked,
// removing those of the marked ones; the node flags are then those of the
// elements still shown, judged with the old node flags.
void ZastosujElementyFragmentu(Wyniki& w, const std::vector<std::uint8_t>& prety,
                               const std::vector<std::uint8_t>& plaskie, bool zostaw);

// The node flags of the shown bars (both ends) and plane elements (their
// positive nodes), all others cleared.
void WezlyZElementow(Wyniki& w);

// The nodes a fragment pick offers (one flag per model node): both ends of
// every shown bar and every positive node of every shown plane element.
std::vector<std::uint8_t> WezlyDoWyboruFragmentu(const Wyniki& w);

// "Pokaż usunięte": the bars shown become hidden and the hidden ones shown
// (only when some bar is shown; plane elements alike, on their own), the
// node flags rebuilt from them.
void OdwrocFragment(Wyniki& w);

// The whole model: every node, bar and plane element shown, the kind 0,
// the snapshots dropped. With the reinforced-concrete layer on, a kind of
// elements none of which was shown stays hidden.
void PokazCalyModel(Wyniki& w);

// The whole model of a member design: with the steel, timber or
// reinforced-concrete layer on and a design material (`material`, 1-based;
// 0 none) it is limited to the bars (when `prety`) and plane elements (when
// `plaskie`) of that material, the nodes following them, the kind 0 and the
// snapshots dropped; true then. Otherwise the whole model as above, false.
bool PokazCalyModelMaterialu(Wyniki& w, std::int32_t material, bool prety, bool plaskie);

// "tylko Powłoki": no bar, every plane element shown; "tylko Pręty": no
// plane element, every bar shown. The node flags follow the elements.
void FragmentTylkoPlaskie(Wyniki& w);
void FragmentTylkoPrety(Wyniki& w);

// The node flags pushed before a choice changes the fragment, and taken
// back: false when there is no snapshot (the whole model is then shown).
void ZapamietajFragment(Wyniki& w);
bool CofnijFragment(Wyniki& w);

// The fragment by material (kind 7), bar section (8) or thickness group
// (9): `wybrane` holds one entry per material, section or group, 1 when
// ticked. Materials flag the bars and plane elements (with a positive first
// node) whose first or non-zero second material is ticked; sections the
// bars by their sections, the plane elements left as they are; thicknesses
// the plane elements by their groups, the bars left as they are. Removing
// inverts the flags of the kinds flagged. The node flags follow the shown
// elements.
void FragmentWgCechy(Wyniki& w, RodzajFragmentu rodzaj, const std::vector<std::uint8_t>& wybrane, bool zostaw);

// The fragment by element groups (kind 5): `grupy` holds one entry per
// group (entry k for group k + 1), 1 when chosen. A bar or plane element is
// shown when its group number is a chosen one, every other hidden; the node
// flags follow the shown elements.
void FragmentWgGrup(Wyniki& w, const std::vector<std::uint8_t>& grupy);

// The fragment on marked nodes (kind 4, the construction axes and levels):
// `wezly` one entry per node, 1 when marked. A bar is shown when it is not
// removed and both its ends are marked, a plane element when it is not
// removed and all its positive nodes are; the node flags follow them.
void FragmentNaWezlach(Wyniki& w, const std::vector<std::uint8_t>& wezly);

// Whether some bar or some plane element is hidden.
bool FragmentPokazany(const Wyniki& w);

}  // namespace qd6::wyniki
