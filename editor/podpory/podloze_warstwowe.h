#pragma once
// The layered subsoil of plane elements: a soil profile of layers, each
// with its deformation modulus E0 (MPa), Poisson ratio, the depth of its
// bottom below the excavation (m) and its unit weight (kN/m³), with the
// excavation depth, the limit ratio of vertical stresses and the
// tangential ratio on the first layer. One .TGR record per layer, all
// layers of a subsoil under one number; soil-profile files (.wrs) hold the
// same records.
#include <cstdint>
#include <string>
#include <vector>

#include "common/rekordy_podpor.h"
#include "editor/podpory/cechy_podloza.h"

namespace qd6::edytor {

struct Edytor;

struct WarstwaGruntu {
  double E0 = 10, Ni = 0.2, Glebokosc = 5, Ciezar = 16;
};

// What the layered-subsoil dialog collects.
struct DanePodlozaWarstwowego {
  std::string Opis;
  double Wykop = 0;          // m
  double Graniczny = 0.3;    // limit ratio of vertical stresses
  double Styczna = 0;        // ratio of tangential to normal stiffness, 0 none
  // The non-linear subsoil; its friction (shell models, no excavation) is
  // stored where the excavation depth is.
  CechyNieliniowePodloza Nieliniowe;
  std::vector<WarstwaGruntu> Warstwy;
};

// Whether a layer whose bottom lies at depth h may follow the layers ending
// at glebokosci: a depth of 0 and one not below the last are refused with
// their messages.
bool SprawdzNowaWarstwe(const Edytor& e, const std::vector<double>& glebokosci, double h);

// Whether layer i may take the depth h: it must lie below the layer above
// and above the layer below; refused with its message.
bool SprawdzZmianeWarstwy(const Edytor& e, const std::vector<double>& glebokosci, std::size_t i, double h);

// The records of the layers with description number numer, top layer
// first; empty after the message when a Poisson ratio is 0.5 or more or
// there is no layer.
std::vector<TPodloze> RekordyWarstw(const Edytor& e, const DanePodlozaWarstwowego& d, std::uint8_t numer);

// The profile back from its records (the excavation depth is not taken,
// nor the friction, which shares its field).
DanePodlozaWarstwowego WarstwyZRekordow(const std::vector<TPodloze>& r);

// The highest description number in .TGR, 0 without the file.
std::uint8_t NajwyzszyNumerPodloza(Edytor& e);

// Appends the layers to .TGR (another kind of subsoil is replaced), makes
// the task's kind layered and returns the layers' number; 0 when nothing
// was stored.
std::uint8_t DopiszPodlozeWarstwowe(Edytor& e, std::vector<TPodloze> warstwy);

// The layers of description numer changed: the new layers take that number
// and stand where its old layers stood (the other descriptions keep their
// places); an undo step is stored. False (nothing written) when the task's
// subsoil is not layered, the number has no layers or no layer is given.
bool ZmienPodlozeWarstwowe(Edytor& e, std::uint8_t numer, std::vector<TPodloze> warstwy);

}  // namespace qd6::edytor
