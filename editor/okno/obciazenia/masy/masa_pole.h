#pragma once
// "Masa, pole, środek.." of the "Pokaż" menu's "Różne" (digit command 3):
// the weight, the mass, the lumped mass, the surface of the bars, the area
// of the plane elements and the centre of gravity of the model or of the
// shown fragment, in the dialog TFormMasaPole ("Model").
#include <cstdint>
#include <string>
#include <vector>

#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/menu.h"
#include "ui/pojemniki.h"
#include "ui/przyciski.h"

namespace qd6::edytor {

struct Edytor;
class TFormDane;

// The sums of LiczMaseIPole.
struct TMasaIPole {
  double Masa = 0;          // kg
  double PolePretow = 0;    // m²: length × section perimeter
  double PolePlaskich = 0;  // m²
};

// The mass and the areas of every live element (calyModel) or of the
// shown ones. A bar's mass is its section's mass per metre times its
// length when that is given, else length × density × area, the area of a
// tapered section the mean of its end areas from the section's outline.
// Bars without a material get material 1 and are written; when that
// happened and the model has several materials, "Sprawdź materiał" and
// false. False after "Brak pliku: " when a tapered section's description
// cannot be read.
bool LiczMaseIPole(Edytor& e, bool calyModel, TMasaIPole& wynik);

// The sum of the lumped masses of .MAS at the shown nodes (kg), each also
// added to its node's entry of `wezlom` when given; 0 without the file and,
// after the system's message, for a damaged one.
double MasySkupioneWidoczne(const Edytor& e, std::vector<double>* wezlom = nullptr);

// The centre of gravity of the shown part: each bar's mass split between
// its ends, each plane element's among its nodes (in axisymmetric models
// 2π·x·G·ρ/k), the lumped masses at their nodes, over the shown nodes.
// False when the shown nodes carry no mass, or after "Brak pliku: " when a
// tapered section's description cannot be read.
bool SrodekCiezkosci(Edytor& e, double& xs, double& ys, double& zs);
// The centre the mass summary found, while it is open: a red cross of
// ±5 pixels, 2 wide, and "Xsc=", "Ysc=", "Zsc=" in an aqua box above and
// right of it.
void RysujSrodekMasy(const Edytor& e, ui::Canvas& c);
// The read-outs of a punching sample (header byte 285 set): "r= " the x-y
// distance of nodes 92 and 93 and "L= " the x-y length of the free mesh
// edges whose two nodes are supported, at the middle of nodes 92 and 93;
// "xS= ", "yS= " the centroid of those edges (each weighted by its length)
// at its sketch point, circled. Aqua boxes above and right of their points;
// no centroid without such an edge.
void RysujDlugoscObrysu(Edytor& e, ui::Canvas& c);

class TFormMasaPole : public ui::Form {
 public:
  ui::Label LabelCiezar{this, "LabelCiezar"};
  ui::Label LabelMasa{this, "LabelMasa"};
  ui::Label LabelSkup{this, "LabelSkup"};
  ui::Label Labelbelki{this, "Labelbelki"};
  ui::Label LabelPlaskie{this, "LabelPlaskie"};
  ui::GroupBox GroupBoxSrodek{this, "GroupBoxSrodek"};
  ui::Label LabelXs{&GroupBoxSrodek, "LabelXs"};
  ui::Label LabelYs{&GroupBoxSrodek, "LabelYs"};
  ui::Label LabelZs{&GroupBoxSrodek, "LabelZs"};
  ui::SpeedButton SpeedButtonZrodlo{&GroupBoxSrodek, "SpeedButtonZrodlo"};
  ui::SpeedButton SpeedButtonPlus{this, "SpeedButtonPlus"};
  ui::SpeedButton SpeedButtonMinus{this, "SpeedButtonMinus"};
  ui::SpeedButton SpeedButtonLista{this, "SpeedButtonLista"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::Button ButtonOK{this, "ButtonOK"};

  // jedenPrzekroj: the fragment of one section is shown (the section
  // arrows); lista: the list of masses by sections is offered.
  TFormMasaPole(Edytor& e, bool fragment, bool jedenPrzekroj, bool lista);
};

// The menu item and its command.
class MasaPoleOkna {
 public:
  MasaPoleOkna(TFormDane& okno, Edytor& e);
  ui::MenuItem MasaiPole;
  void PokazMaseIPole();

 private:
  // "Następny" (+1) / "Poprzedni" (−1): the next section's fragment and its
  // sums.
  void KrokPrzekroju(TFormMasaPole& d, std::int32_t krok);
  // "Lista mas przekrojów": each section's bars alone, their mass in
  // tonnes, listed; every bar shown again after.
  void ListaMasPrzekrojow();
  // "X=0; Y=0; Z=0": a node at the origin with its coordinate read-out.
  void DodajWezelZrodla(TFormMasaPole& d);
  // The weight, mass and area labels from the sums.
  void Opisz(TFormMasaPole& d, const TMasaIPole& w, double skupiona);
  TFormDane& okno_;
  Edytor& e_;
  // Whether the origin node was added while the dialog is open.
  bool wezelZrodla_ = false;
};

}  // namespace qd6::edytor
