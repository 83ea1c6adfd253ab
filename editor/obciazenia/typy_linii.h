#pragma once
// Line-load types as the type dialog gives them: which rows of the dialog a
// model type shows, which slot of the type record each row feeds and is
// filled from, the default description of a type, and whether a type holds
// any value.
#include <array>
#include <cstdint>

#include "common/rekordy_obciazen.h"
#include "editor/edytor.h"

namespace qd6::edytor::obciazenia {

// The kinds of a line-load type (the kind byte of the record).
using RodzajLinii = TRodzajLinii;
using enum TRodzajLinii;

// Wind along the bar's own axes in a task of the EN codes: the second slot
// holds the component along z', the third the one along y'. The names are
// exchanged where bars have both axes across them, in the trusses and
// frames and the bars of shells; beams, grillages and the models of plane
// elements keep each slot on its axis, and wind laid along the global Z
// (kind 6) is never exchanged. The type dialog, the read-out labels of line
// loads and the pressure on frame bars all follow this rule.
bool WiatrEN(int typModelu, TRodzajLinii rodzaj, bool en);

// Rows of the type dialog: forces along X, Y, Z, then moments about them.
enum WierszTypuLinii { wX = 0, wY, wZ, wXx, wYy, wZz };

// The rows the dialog shows for the model type (1..10) and kind; `en` is
// the editor's EN flag (wind of kind 4 exchanges y' and z').
std::array<bool, 6> WidoczneWierszeTypu(int typModelu, TRodzajLinii rodzaj, bool en);

// The slot of the record (0..2 the forces PX PY PZ, 3..5 the moments) that
// row `wiersz` feeds and is filled from; -1 for a row that feeds none.
int SlotWiersza(int typModelu, TRodzajLinii rodzaj, bool en, int wiersz);

// Values typed in the dialog's rows (start and end of each) made into the
// type: the values and the description are cleared first, the kind kept;
// hidden rows give nothing; the moment rows count only with `momenty` (and
// then a plate model's type becomes a general one, kind 5).
void TypZWierszy(TTypLinii& t, int typModelu, bool en, const std::array<bool, 6>& widoczne,
                 const std::array<std::array<double, 2>, 6>& wiersze, bool momenty);

// Whether a type made by the dialog holds a load: one of its twelve values
// is not 0.
bool TypMaWartosci(const TTypLinii& t);
// Whether an ice type (kind 3) holds a load: a gravity direction that is
// not zero (the forces' start slots), a layer thickness above zero (the X
// end slot) and a unit weight that is not zero (the Y end slot).
bool TypLoduMaWartosci(const TTypLinii& t);
// Whether the three force components have equal start and end values.
bool SilyTypuRowne(const TTypLinii& t);

// The default description of a type without one, e.g. "Ciężar pZ=-2/-4
// kN/m": the kind's prefix, the non-zero force components, then the moment
// components after ";", cut to 40 characters; an ice type "Lód Z
// t=0,01m/g=9kN/m^3" (the axes of the gravity direction, the thickness and
// the unit weight). A description kept as it is.
void OpisTypuLinii(const Edytor& e, TTypLinii& t, int typModelu, bool en);

}  // namespace qd6::edytor::obciazenia
