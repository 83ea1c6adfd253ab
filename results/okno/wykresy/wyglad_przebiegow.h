#pragma once
// The look of the courses drawn along picked lines (TFormWyglad,
// "Przebiegi"): the ordinate scale, ordinates square to the line, their
// sign and the label of the largest value. Every change repaints the
// picture at once through `przerysuj`, so the user sees it while the
// dialog is open; "Usuń stare" deletes the courses drawn so far.
#include <functional>

#include "results/wyniki.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"

namespace qd6::wyniki {

class TFormWyglad : public ui::Form {
 public:
  ui::Label Label1{this, "Label1"};
  ui::Edit EditSkala{this, "EditSkala"};
  ui::UpDown UpDownSkala{this, "UpDownSkala"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::CheckBox CheckBoxProst{this, "CheckBoxProst"};
  ui::CheckBox CheckBoxZnak{this, "CheckBoxZnak"};
  ui::CheckBox CheckBoxMax{this, "CheckBoxMax"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonUsun{this, "SpeedButtonUsun"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};

  TFormWyglad(Wyniki& w, std::function<void()> przerysuj);
  void FormActivate();

 private:
  // The scale of the edit (the trailing "x" ignored), rounded.
  int Skala() const;
  // The scale and both flags taken from the dialog, the picture repainted.
  void Przejmij();
  Wyniki& w_;
  std::function<void()> przerysuj_;
};

// "Wygląd.." of the result menus: the dialog at the dialogs' place; the
// picture repainted when it did not close with OK (a cancel keeps what
// was applied, "Usuń stare" shows the picture without courses).
// `dostep` switches the result buttons off while it is open and back on.
void PokazWygladPrzebiegow(Wyniki& w, const std::function<void()>& przerysuj,
                           const std::function<void(bool)>& dostep);

}  // namespace qd6::wyniki
