#pragma once
// "Masa, pole, środek.." of the "Pokaż" menu's "Różne" (digit command 3):
// the weight, the mass, the lumped mass, the surface of the bars, the area
// of the plane elements and the centre of gravity of the model or of the
// shown fragment, in the dialog TFormMasaPole ("Model").
#include <string>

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
// shown ones. Bars without a material get material 1 and are written;
// when that happened and the model has several materials, "Sprawdź
// materiał" and false. False with "W opracowaniu" for a bar of a tapered
// section, whose area along the bar is not computed here.
bool LiczMaseIPole(Edytor& e, bool calyModel, TMasaIPole& wynik);

// The centre of gravity of the shown part: each bar's mass split between
// its ends, each plane element's among its nodes (in axisymmetric models
// 2π·x·G·ρ/k), the lumped masses at their nodes, over the shown nodes.
// False when the shown nodes carry no mass.
bool SrodekCiezkosci(const Edytor& e, double& xs, double& ys, double& zs);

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
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::Button ButtonOK{this, "ButtonOK"};

  TFormMasaPole(Edytor& e, bool fragment);

 private:
  Edytor& e_;
};

// The menu item and its command.
class MasaPoleOkna {
 public:
  MasaPoleOkna(TFormDane& okno, Edytor& e);
  ui::MenuItem MasaiPole;
  void PokazMaseIPole();

 private:
  TFormDane& okno_;
  Edytor& e_;
};

}  // namespace qd6::edytor
