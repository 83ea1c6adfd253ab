#pragma once
// Steel design mode and the design of a picked member: the entry into the
// mode (the profile base, the design material, the assumptions), the
// preparation of a member from the picked bars (its shape, governing place,
// design forces, buckling and lateral-torsional buckling data), the member
// check with its report, and what follows the member dialog.
#include <cstdint>
#include <string>

#include "results/design/stal/stal_stan.h"

namespace qd6::wyniki {

struct Wyniki;

// The design material of steel design (a record of .MAT, 1-based): refused
// with the system's message for another kind of material, and in walls and
// plates. Sets WybranyMaterial and the design code (PN-EN when the
// material's code text names it or is empty).
[[nodiscard]] bool WybierzMaterialStali(Wyniki& w, std::uint8_t material);

// The entry into steel design mode ("Wymiar"): the profile base PROFILE.DAT
// of the program folder, the envelope mode of several variants, the
// assumptions the first time, then the mode and the menu state. False when
// the mode was not entered.
bool WymiarujStal(Wyniki& w);

// The assumptions dialog; `anulowano` when it was cancelled.
void ZalozeniaStali(Wyniki& w, bool& anulowano);

// "Wymiarowanie elem.": the pick of a member starts.
void WymiarujElementStalowy(Wyniki& w);

// The member of the picked bars (ZbiorWyboru) prepared for its dialog:
// steps of the member design up to the dialog. False, after the system's
// message where there is one, when the member cannot be designed.
[[nodiscard]] bool PrzygotujElement(Wyniki& w);

// The whole design of a picked member: the preparation, the member dialog,
// the reclassification after a section change.
void WymiarujWybranyElement(Wyniki& w);

// The member check of the prepared member and its report in BuforListy;
// the section and the member utilisation.
void SprawdzElement(Wyniki& w, const std::string& opis, double& wytezeniePrzekroju, double& wytezenieElementu);

// The member's end nodes from its bars in chain order (store positions).
void WezlyKoncoweElementu(Wyniki& w);

}  // namespace qd6::wyniki
