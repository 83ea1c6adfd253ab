#pragma once
// The editor's model store: the writers of the geometry files, the model
// reader and the thickness-group services.
#include <cstdint>
#include <string>

#include "editor/edytor.h"

namespace qd6::edytor {

struct Edytor;

// The model writers below return the path of the first file they could not
// write, empty when every file was written (the old contents of a file that
// failed are kept).
// .KIE and .KIZ (when their lists exist) and the first LiczbaWezlow nodes.
std::string ZapiszWezly(Edytor& e);
// Compacts the reference vectors to those bars use, renumbers the bars and
// writes .BEL. Callers write the vectors afterwards with ZapiszWezly.
std::string ZapiszPrety(Edytor& e);
// Checks and repairs the plane elements and writes .PLY; reports what it
// repaired.
std::string ZapiszPlaskie(Edytor& e);
// Rewrites .POD from PodporyWezlow (supports at node 0 or below dropped),
// erases it when no support is at a node of the model, reads it back.
void PrzepiszPodpory(Edytor& e);
// Writes the group names to .GRP (nothing when there are no groups).
void ZapiszGrupy(Edytor& e);
// Deletes the marked groups and renumbers the groups of bars and elements.
void UsunOznaczoneGrupy(Edytor& e);
// The thickness group of uniform thickness t (m), appended when missing.
std::int32_t ZnajdzLubDodajGrubosc(Edytor& e, double t);
// The same for plates that may be ribbed or orthotropic.
std::int32_t ZnajdzLubDodajGruboscZebrowana(Edytor& e, double t);
// Kept for the thickness commands; it has no effect.
void UsunZbedneBelki();

// Fills the model store from the task files with the checks and repairs of
// damaged or inconsistent data. False when .WEZ is missing or .PLY cannot be
// read.
bool CzytajModel(Edytor& e);

// Recomputes UzyteWezly and WidoczneWezly from the elements that are shown.
void UstawFlagiWezlow(Edytor& e);

}  // namespace qd6::edytor
