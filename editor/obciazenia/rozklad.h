#pragma once
// Distributed loads: the line loads of one case on bars, or its continuous
// loads on plane elements, split into areas, each area becoming a load case
// of its own (the pattern cases of variable loads). The workers act on the
// task files; the case being distributed must not be open.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "editor/edytor.h"

namespace qd6::edytor::obciazenia {

// Whether case `s` may be distributed, by model type. Bar models (types 1
// to 6) refuse self weight, point, moving and field forces, temperatures,
// bar shrinkage, pretension, unit forces and forced displacements with
// "Można rozłożyć tylko obciążenia liniowe"; plates refuse gravity along Z,
// those forces, edge line loads, temperatures, unit forces and forced
// displacements with "... ciągłe". A shell distributed over its bars
// (`prety`) is checked as a bar model; over its plane elements it goes on
// while it has bars and `tylkoPowloki` ("tylko Powłoki") is off, else it
// refuses self weight, the forces, temperatures, plate shrinkage, unit
// forces and forced displacements with "... ciagle". Other models go on.
bool MoznaRozlozyc(Edytor& e, std::int32_t s, bool prety, bool tylkoPowloki);

// One flag per bar (`prety`) or plane element: it carries a load of case s.
std::vector<std::uint8_t> ElementyObciazone(Edytor& e, std::int32_t s, bool prety);

// The areas picked turned into load cases: `pola[k]` is the area (1..N) of
// bar or plane element k + 1, 0 when not picked. Loaded elements never
// picked form one more area. Area a becomes case s + a − 1; the later cases
// move up by N − 1 in every per-case file; .WAR and .AEN get N copies of
// case s's record marked as distributed from s and variable. Returns N, 0
// when nothing was picked (nothing written).
std::int32_t PrzyjmijSchematyZmienne(Edytor& e, std::int32_t s, const std::vector<std::int32_t>& pola, bool prety);

// Dividing lines of a plate: the cells between the lines typed for x and y
// (values split at ";") and the model's extreme coordinates; each loaded
// element of case s whose centre lies strictly inside a cell gets the
// cell's index (from 0, counting only cells that hold an element).
std::vector<std::pair<std::int32_t, std::int32_t>> PodzialLiniami(Edytor& e, std::int32_t s,
                                                                   const std::string& tekstX,
                                                                   const std::string& tekstY);
// The cells of PodzialLiniami turned into cases s .. s + K (K the largest
// index); elements in no cell keep case s. Returns the number of cases
// made (K + 1), 0 for an empty division.
std::int32_t UtworzSchematyZmienne(Edytor& e, std::int32_t s,
                                   const std::vector<std::pair<std::int32_t, std::int32_t>>& podzial);

// Cases `inne` joined to case C: their loads become C's in every per-case
// file, their records leave .WAR and .AEN and the later cases move down;
// `zmienC` may change C's record. Returns C's new number, 0 when C is no
// case.
std::int32_t PolaczSchematy(Edytor& e, std::int32_t C, const std::vector<std::int32_t>& inne,
                            const std::function<void(TSchematObciazen&)>& zmienC);

// "Sumuj rozłożone": the cases distributed from source case `zrodlo` joined
// again into the first of them (F), which gets source 0 and attribute
// "Stały"; the later ones are removed, their loads given to F, and the cases
// after them move down. Returns F, 0 when no case has that source.
std::int32_t SumujRozlozoneSchematy(Edytor& e, std::int32_t zrodlo);

}  // namespace qd6::edytor::obciazenia
