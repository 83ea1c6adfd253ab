#pragma once
// The supports of one type on the sketch ("Pokaż typ" of the supports
// menu): a square round each node whose support has the type, the note
// "Nieużywany typ podpory" when none has it, and on pictures and paper the
// type's description in the top-left corner of the frame.
#include <cstdint>
#include <string>
#include <vector>

#include "common/rekordy_podpor.h"
#include "ui/canvas.h"

namespace qd6::edytor {

struct Edytor;

// The plan angle of the support at node w in degrees: that of the node's
// system (kind 3 as stored, else towards its first reference point), 0
// without one.
double KatPodporyNaSzkicu(const Edytor& e, std::int32_t w);

void RysujOpisyPodpor(Edytor& e, ui::Canvas& c, int szerokosc, int wysokosc);

// The lines describing a support type on pictures and paper.
std::vector<std::string> LinieOpisuTypuPodpory(const Edytor& e, const TTypPodpory& t);

}  // namespace qd6::edytor
