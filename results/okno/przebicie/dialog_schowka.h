#pragma once
// The clipboard options dialog TFormDoSchowka ("Zapis do schowka") of the
// punching summary: the report text, or a picture of the column location
// or of the control perimeter, in colour or not, at a size in pixels and
// with a caption font. The choice is kept in the picture caption record
// and the settings for the next copy.
#include "results/wyniki.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"

namespace qd6::wyniki {

class TFormDoSchowka : public ui::Form {
 public:
  ui::RadioButton RadioButtonTekst{this, "RadioButtonTekst"};
  ui::RadioButton RadioButtonCaly{this, "RadioButtonCaly"};
  ui::RadioButton RadioButtonKontur{this, "RadioButtonKontur"};
  ui::CheckBox CheckBoxKolor{this, "CheckBoxKolor"};
  ui::ComboBox ComboBoxRozd{this, "ComboBoxRozd"};
  ui::Label Label1{this, "Label1"};
  ui::Label Label2{this, "Label2"};
  ui::ComboBox ComboBoxFont{this, "ComboBoxFont"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{this, "ButtonOK"};

  explicit TFormDoSchowka(Wyniki& w);
  void FormActivate();
  // The picture controls are shown while a picture is chosen.
  void RadioButtonTekstClick();
  void ComboBoxRozdClick();
  void ButtonOKClick();

 private:
  Wyniki& w_;
  bool aktywowany_ = false;
};

// Shows the dialog; its modal result (OK 1, "Anuluj" 3).
int PokazDialogSchowka(Wyniki& w);

}  // namespace qd6::wyniki
