#pragma once
// Commands on the line-load types of a task and the line loads that use
// them: a type rewritten in place, one type replaced by another in the
// current case or in every case, the types no load uses removed with the
// numbers of the others closed up, and all line loads of the current case
// deleted.
#include <cstdint>

#include "common/rekordy_obciazen.h"
#include "editor/edytor.h"

namespace qd6::edytor::obciazenia {

// Type `n` of .TYL read into `t`; false (with the file's message when it is
// damaged) for a number beyond the file.
bool CzytajTypLinii(Edytor& e, std::int32_t n, TTypLinii& t);
// Type `n` of .TYL rewritten in place with `t`: every load that names it,
// in every case, takes the new values.
bool ZapiszTypLinii(Edytor& e, std::int32_t n, const TTypLinii& t);

// The line loads of type `zrodlo` take type `cel` (both numbers of .TYL):
// only the current case's, or those of every case. The current case is
// written first and read again after. False with nothing changed for equal
// or missing numbers.
bool ZamienTypLinii(Edytor& e, std::int32_t zrodlo, std::int32_t cel, bool wszystkieSchematy);

// Whether some type of .TYL is named by no line load: the current case's
// in memory, or another case's in .LIB or .LIP while that case has one of
// its line-load flags set.
bool SaZbedneTypyLinii(Edytor& e);
// Removes the types no line load uses and numbers the rest anew in .TYL,
// .LIB and .LIP; the current case is written first and read again.
void UsunZbedneTypyLinii(Edytor& e);
// Continuous loads of type `zrodlo` take type `cel` (both 1-based numbers
// of .TYC): in the open case, or in every case when wszystkieSchematy; the
// data file (.CIS, .LIC of axisymmetric models) keeps its order and the
// open case is read again. False when a number is out of range or equal.
bool ZamienTypCiaglego(Edytor& e, std::int32_t zrodlo, std::int32_t cel, bool wszystkieSchematy);

// Deletes every line load of the current case on bars and on plate edges:
// .LIB and .LIP keep the records of the other cases at once.
void UsunWszystkieSilyLiniowe(Edytor& e);
// "Usuń wybrane" of the line loads: the first load of the case on each
// picked bar, and every plate-edge load of the case whose two nodes were
// both picked, are deleted (dropped when the case is saved). True when one
// was.
bool UsunWybraneSilyLiniowe(Edytor& e, const std::vector<std::int32_t>& prety,
                            const std::vector<std::int32_t>& wezly);
// Whether the open case still holds a line load on a bar or an edge.
bool SaSilyLiniowe(const Edytor& e);

}  // namespace qd6::edytor::obciazenia
