#pragma once
// "Dane do analizy gruntowej" (TFormDaneGrunt): the area of the soil
// analysis around the plate, the mesh of the soil grid, the depth of the
// soil map, and what the soil layer shows and how.
#include <functional>

#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/pojemniki.h"
#include "ui/pola.h"

namespace qd6::wyniki {

struct Wyniki;

class TFormDaneGrunt : public ui::Form {
 public:
  ui::Label LabelX{this, "LabelX"};
  ui::Edit EditX{this, "EditX"};
  ui::UpDown UpDownX{this, "UpDownX"};
  ui::Label LabelY{this, "LabelY"};
  ui::Edit EditY{this, "EditY"};
  ui::UpDown UpDownY{this, "UpDownY"};
  ui::Label LabelOczko{this, "LabelOczko"};
  ui::Edit EditOczko{this, "EditOczko"};
  ui::UpDown UpDownOczko{this, "UpDownOczko"};
  ui::Label LabelH{this, "LabelH"};
  ui::Edit EditH{this, "EditH"};
  ui::UpDown UpDownH{this, "UpDownH"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::GroupBox GroupBoxCo{this, "GroupBoxCo"};
  ui::RadioButton RadioButtonOsiad{&GroupBoxCo, "RadioButtonOsiad"};
  ui::RadioButton RadioButtonSigma{&GroupBoxCo, "RadioButtonSigma"};
  ui::GroupBox GroupBoxJak{this, "GroupBoxJak"};
  ui::RadioButton RadioButtonMapy{&GroupBoxJak, "RadioButtonMapy"};
  ui::RadioButton RadioButtonLinie{&GroupBoxJak, "RadioButtonLinie"};
  ui::RadioButton RadioButtonWidoki{&GroupBoxJak, "RadioButtonWidoki"};
  ui::RadioButton RadioButtonLiczby{&GroupBoxJak, "RadioButtonLiczby"};
  ui::SpeedButton SpeedButtonRysuj{this, "SpeedButtonRysuj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{this, "ButtonOK"};

  // `rysuj`: the results window's drawing output ("[R]ysuj").
  TFormDaneGrunt(Wyniki& w, std::function<void()> rysuj);

  void FormActivate();
  void ButtonOKClick();

 private:
  Wyniki& w_;
  std::function<void()> rysuj_;
  // The plate's extent (xmin, xmax, ymin, ymax) the arrows keep the area above.
  double szerokoscPlyty_ = 0, wysokoscPlyty_ = 0;
  double Wartosc(const ui::Edit& e) const;
  void Pokaz(ui::Edit& e, double v);
  void Pole(ui::Edit& e, bool calkowite);
};

}  // namespace qd6::wyniki
