#pragma once
// The value range dialog "Przedział" of the bar force, bar stress and
// reaction layers and of the deflection map: every value ("Cały"), the positive or the negative ones only, or
// those between a typed minimum and maximum, kept ("Zostawić") or left out
// ("Usunąć"). OK sets the range of the picture (TStanRysunku); the bar
// painters then draw only the bars with a value that passes it.
#include "ui/formularz.h"
#include "ui/kontrolki.h"

namespace qd6::wyniki {

struct Wyniki;

class TFormOd_do : public ui::Form {
 public:
  ui::GroupBox GroupBox1{this, "GroupBox1"};
  ui::RadioButton RadioButtonCaly{&GroupBox1, "RadioButtonCaly"};
  ui::RadioButton RadioButtonPlus{&GroupBox1, "RadioButtonPlus"};
  ui::RadioButton RadioButtonMinus{&GroupBox1, "RadioButtonMinus"};
  ui::RadioButton RadioButtonOdDo{&GroupBox1, "RadioButtonOdDo"};
  ui::Label LabelMax{this, "LabelMax"};
  ui::Edit EditMax{this, "EditMax"};
  ui::Label LabelMin{this, "LabelMin"};
  ui::Edit EditMin{this, "EditMin"};
  ui::GroupBox GroupBox2{this, "GroupBox2"};
  ui::RadioButton RadioButtonZos{&GroupBox2, "RadioButtonZos"};
  ui::RadioButton RadioButtonUs{&GroupBox2, "RadioButtonUs"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::Bevel Bevel1{this, "Bevel1"};
  ui::Panel Panel1{this, "Panel1"};
  ui::SpeedButton SpeedButtonHelp{&Panel1, "SpeedButtonHelp"};
  ui::SpeedButton SpeedButtonAnuluj{&Panel1, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{&Panel1, "ButtonOK"};

  // The picture the range narrows: bar values and surface maps, the
  // deflection map of plane elements, or the support reactions.
  enum class Obraz { Inny, Ugiecia, Reakcje };

  // `maksimum`, `minimum`: the extremes of the shown values; `gorna`,
  // `dolna`: the range in force (the extremes when there is none).
  TFormOd_do(const Wyniki& w, double maksimum, double minimum, double gorna, double dolna, Obraz obraz = Obraz::Inny);

  // After OK: the range chosen; with "Cały" the extremes of the values.
  // Reactions take typed bounds beyond 99 % of an extreme as that
  // extreme; a deflection map takes a typed bound only strictly inside
  // the extremes.
  double Gorna = 0, Dolna = 0;
  bool Caly = true, Usun = false;
  // Which range was ticked and the bounds as typed (the deflection map
  // keeps its elements by these).
  bool Dodatnie = false, Ujemne = false;
  double TypowanaGorna = 0, TypowanaDolna = 0;

 private:
  const Wyniki& w_;
  double maksimum_, minimum_;
  Obraz obraz_;
  void OK();
};

}  // namespace qd6::wyniki
