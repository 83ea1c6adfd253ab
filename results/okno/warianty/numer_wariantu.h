#pragma once
// "Numer wariantu..": the variant to show by its number, stepped through
// or the first or last, its name shown as the number changes, optionally
// among the base variants only. OK leaves the number in BiezacyWariant and
// in the task header's last chosen number.
#include <string>
#include <vector>

#include "results/wyniki.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"

namespace qd6::wyniki {

class TFormNumerWar : public ui::Form {
 public:
  ui::Edit EditNr{this, "EditNr"};
  ui::UpDown UpDownNr{this, "UpDownNr"};
  ui::RadioButton RadioButtonStart{this, "RadioButtonStart"};
  ui::RadioButton RadioButtonEnd{this, "RadioButtonEnd"};
  ui::CheckBox CheckBoxBaz{this, "CheckBoxBaz"};
  ui::Edit EditOpis{this, "EditOpis"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};

  explicit TFormNumerWar(Wyniki& w);
  void FormActivate();
  void EditNrChange();
  void EditNrKeyPress(ui::KeyChar& k);
  void UpDownNrClick(bool wGore);
  void RadioButtonStartClick();
  void RadioButtonEndClick();
  void CheckBoxBazClick();
  void ButtonOKClick();

 private:
  Wyniki& w_;
  std::vector<std::string> nazwy_;
  int Numer() const;
  int Ostatni() const;  // B with "Tylko bazowe" (or without added variants), else B + A
  void UstawNumer(int n);
};

}  // namespace qd6::wyniki
