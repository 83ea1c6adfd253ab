#pragma once
// Elastic supports computed elsewhere, read from a text file: one support a
// line (a label, the point X Y Z in m, the springs along X, Y, Z in kN/mm
// and optionally about X, Y, Z in kNm/°; a negative spring is rigid), moved
// and turned onto the model, attached to the nearest node and stored as
// .PTX records.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/rekordy_podpor.h"

namespace qd6::edytor {

struct Edytor;

struct TPodporaZPliku {
  double X = 0, Y = 0, Z = 0;
  double k[6] = {0, 0, 0, 0, 0, 0};
};

struct PodporyZPliku {
  std::string Tytul;                   // the first line, not read
  std::vector<TPodporaZPliku> Podpory;
  bool SzescWartosci = false;          // lines of seven fields (no rotational springs)
};

// The supports of the file's lines. Fields are split by spaces (a tab is
// no separator); the first line that ends right after its seventh field
// fixes the seven-field form, and a later longer line then ends the
// reading; an empty line ends it too. Reading never fails: a line short of
// fields gives a support with what it holds.
PodporyZPliku CzytajPodporyZPliku(const Edytor& e, const std::vector<std::string>& wiersze);

// The support nearest the origin in plan (least X² + Y², the first on a
// tie); false when there is none.
bool PunktOdniesienia(const std::vector<TPodporaZPliku>& p, double& x0, double& y0, double& z0);

// Where "Sprowadź" brings the reference point by default: the node of the
// last coordinate read-out (kind 0) on the sketch, else the least x, the
// least y and the least z of the model's nodes, each on its own (0 for a
// model without nodes).
void PunktDocelowy(const Edytor& e, double cel[3]);

// "Sprowadź": every support turned by alfa degrees about Z round the
// reference point (x0, y0) and moved so that it goes to (X, Y); every Z
// becomes Z.
void SprowadzPodpory(std::vector<TPodporaZPliku>& p, double X, double Y, double Z, double alfa, double x0, double y0);

// Each support goes to the nearest active node (the lower number on a tie)
// when that node lies no farther than `limit` m; with `wezlyDoPodpor` the
// node is moved onto the support. Each attached support appends a .PTX
// record (its springs, no limits) and the node's ordinary support is
// removed; the header's counts follow. Returns how many were left out.
int DolaczPodporyZPliku(Edytor& e, const std::vector<TPodporaZPliku>& p, double limit, bool wezlyDoPodpor);

// The translations X, Y, Z that may take limits at the picked nodes: those
// in which every .PTX record of these nodes has a spring (rigid counts).
std::array<bool, 3> KierunkiGranicPodporZPliku(Edytor& e, const std::vector<std::int32_t>& wezly);

// Sets in every .PTX record of the picked nodes the plus limit (kN) of
// translation kierunek (0 X, 1 Y, 2 Z) and, for a limited support
// (ograniczona), its minus limit too; .PTX is written again. Returns the
// number of records changed.
int ZadajGranicePodporZPliku(Edytor& e, const std::vector<std::int32_t>& wezly, int kierunek, double plus,
                             double minus, bool ograniczona);

}  // namespace qd6::edytor
