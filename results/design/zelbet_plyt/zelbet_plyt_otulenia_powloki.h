#pragma once
// "Otulenia dla powłoki (PN-EN 1992-1-1:2008)" (TFormOtulenia_O): the plate
// cover dialog with the (+) and (−) sides of a shell for its faces, the
// colour of its upper side and the tick of a wall in the ground; the
// nominal covers of the two layer pairs, c_min of the membrane and the
// shell's exposure class written straight into the current set.
#include <vector>

#include "common/rekordy_zbrojenia_plyt.h"
#include "results/design/zelbet_plyt/zelbet_plyt_otulenia_dialog.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"

namespace qd6::wyniki {

struct Wyniki;

// The fire raise of the (−) side: the axis distance `a` (mm) of the fire
// record less half the bar of each layer (φx, φy, mm).
struct TOsiePozarowe {
  double a = 0, FiX = 0, FiY = 0;
};
// The covers of the shell cover dialog from the choices stored in the set
// and the deviation allowance `dev` (mm): the (+) side's c_nom in both
// layers of pair `paraPlus` (3 the top pair gX, gY; 1 the bottom pair dX,
// dY), the (−) side's in the other pair, raised by the fire rule when the
// set has fire conditions; byte 623 the later of the two exposure classes.
// Returns c_min of the membrane: the larger c_min of the two sides, the
// (−) side's before its 10-mm and foundation rules.
double PrzeliczOtuleniaPowloki(TZbrojenieObszaru& z, double dev, int paraPlus, const TOsiePozarowe& pozar);

class TFormOtulenia_O final : public TFormOtuleniaStron {
 public:
  // The tick of a wall in the ground, below the element's other ticks.
  ui::CheckBox CheckBoxGrunt{&GroupBoxElement, "CheckBoxGrunt"};
  ui::SpeedButton SpeedButtonGrunt{&GroupBoxElement, "SpeedButtonGrunt"}, SpeedButtonKolor{this, "SpeedButtonKolor"};
  // The covers for bending and c_min of the membrane; the colour of the
  // upper side.
  ui::Label LabelOtulenia{this, "LabelOtulenia"}, LabelZginanie{this, "LabelZginanie"},
      LabelTarcza{this, "LabelTarcza"}, LabelMin{this, "LabelMin"}, LabelMinMin{this, "LabelMinMin"};
  ui::Edit EditMin{this, "EditMin"};
  ui::Label LabelKolor{this, "LabelKolor"};
  ui::ComboBox ComboBoxKolor{this, "ComboBoxKolor"};

  // φx and φy are the bars of the (−) side's layers for the fire rule.
  TFormOtulenia_O(Wyniki& w, double fiX, double fiY);
  void PrzeliczOtulenia() override;
  void ButtonOKClick() override;
  // The layer pairs of the (+) and (−) sides (3 top, 1 bottom).
  int WarstwaStronyPlus = 3, WarstwaStronyMinus = 1;

 private:
  void Oblicz(TZbrojenieObszaru& z, double dev) override;
  void Wpisz(TZbrojenieObszaru& z) override;
  std::vector<ui::Control*> Zablokowane() override { return {&ComboBoxKolor}; }
  void ButtonAnulujClick() override { SetModalResult(ui::mrAbort); }
  void KolorZmiana();
  void PokazKolor();
  double fiX_, fiY_;
};

// The shell cover dialog at the given place, shown modally; the modal
// result. The fire rule takes the bars φx, φy (mm) of the (−) side.
int PokazOtuleniaPowloki(Wyniki& w, int lewo, int gora, double fiX, double fiY);

}  // namespace qd6::wyniki
