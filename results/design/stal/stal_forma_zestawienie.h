#pragma once
// "Zestawienie wymiarowania": the saved analyses of .WST that the summary
// takes and its columns; "Lista" shows one analysis in the summary window.
#include "ui/formularz.h"
#include "ui/kontrolki.h"

namespace qd6::wyniki {

struct Wyniki;

class TFormProfilStali : public ui::Form {
 public:
  ui::CheckListBox CheckListBox{this, "CheckListBox"};
  ui::CheckBox CheckBoxNrPrz{this, "CheckBoxNrPrz"};
  ui::CheckBox CheckBoxOpis{this, "CheckBoxOpis"};
  ui::CheckBox CheckBoxStal{this, "CheckBoxStal"};
  ui::CheckBox CheckBoxDl{this, "CheckBoxDl"};
  ui::CheckBox CheckBoxMasa{this, "CheckBoxMasa"};
  ui::CheckBox CheckBoxSmuk{this, "CheckBoxSmuk"};
  ui::CheckBox CheckBoxNosPrz{this, "CheckBoxNosPrz"};
  ui::CheckBox CheckBoxNosElem{this, "CheckBoxNosElem"};
  ui::CheckBox CheckBoxUg{this, "CheckBoxUg"};
  ui::Button SpeedButtonLista{this, "SpeedButtonLista"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::Button SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::Button SpeedButtonHelp{this, "SpeedButtonHelp"};

  explicit TFormProfilStali(Wyniki& w);
  // The column check box k (0..8) in the order of the summary's columns.
  ui::CheckBox& Kolumna(int k);
  void SpeedButtonListaClick();

 private:
  Wyniki& w_;
};

}  // namespace qd6::wyniki
