#pragma once
// The attribute and the Polish-code multipliers of one load variant or of
// several at once.
#include <cstdint>
#include <vector>

#include "results/dialogi/atrybut_wariantu.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"

namespace qd6::wyniki {

struct Wyniki;

class TFormOpisObc : public ui::Form {
 public:
  ui::Label LabelOpis{this, "LabelOpis"};
  ui::Edit EditOpis{this, "EditOpis"};
  ui::GroupBox GroupBoxMnozniki{this, "GroupBoxMnozniki"};
  ui::Label LabelObciazenia{&GroupBoxMnozniki, "LabelObciazenia"};
  ui::Edit EditPlus{&GroupBoxMnozniki, "EditPlus"};
  ui::UpDown UpDownPlus{&GroupBoxMnozniki, "UpDownPlus"};
  ui::Edit EditMinus{&GroupBoxMnozniki, "EditMinus"};
  ui::UpDown UpDownMinus{&GroupBoxMnozniki, "UpDownMinus"};
  ui::Label LabelMnoznik{&GroupBoxMnozniki, "LabelMnoznik"};
  ui::Label LabelDynamiczny{&GroupBoxMnozniki, "LabelDynamiczny"};
  ui::Edit EditDyn{&GroupBoxMnozniki, "EditDyn"};
  ui::UpDown UpDownDyn{&GroupBoxMnozniki, "UpDownDyn"};
  ui::GroupBox GroupBoxAtrybut{this, "GroupBoxAtrybut"};
  ui::RadioButton RadioButtonWylaczony{&GroupBoxAtrybut, "RadioButtonWylaczony"};
  ui::RadioButton RadioButtonStaly{&GroupBoxAtrybut, "RadioButtonStaly"};
  ui::RadioButton RadioButtonZmienny{&GroupBoxAtrybut, "RadioButtonZmienny"};
  ui::RadioButton RadioButtonWarunkowy{&GroupBoxAtrybut, "RadioButtonWarunkowy"};
  ui::RadioButton RadioButtonZalezny{&GroupBoxAtrybut, "RadioButtonZalezny"};
  ui::CheckBox CheckBoxNoweMnozniki{this, "CheckBoxNoweMnozniki"};
  ui::Label LabelGrupa{this, "LabelGrupa"};
  ui::ComboBox ComboBoxGrupa{this, "ComboBoxGrupa"};
  ui::Button ButtonTabela{this, "ButtonTabela"};
  ui::Label LabelZalezny{this, "LabelZalezny"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::Button ButtonPorada{this, "ButtonPorada"};
  ui::Button ButtonAnuluj{this, "ButtonAnuluj"};
  ui::Button ButtonOK{this, "ButtonOK"};

  explicit TFormOpisObc(Wyniki& w);
  void FormShow();
  void RadioButtonWylaczonyClick();
  void RadioButtonStalyClick();
  void RadioButtonWarunkowyClick();
  void RadioButtonZaleznyClick();
  void CheckBoxNoweMnozniki_Click();
  void ButtonTabelaClick();
  void ButtonOKClick();
  void ButtonOKKeyPress(ui::KeyChar& klawisz);
  void EditMnoznikKeyPress(ui::KeyChar& klawisz);
  void Strzalka(ui::Edit& pole, bool wGore);
  // The save; false when the dialog stays open.
  bool ZapiszAtrybutWariantu();

  // The attribute chosen (0..4), -1 none.
  int Wybor() const;

 private:
  void PokazMnozniki();
  KontrolkiAtrybutu Kontrolki();
  bool Wypelniony_ = false;
 private:
  // The state of the results program the dialog reads and changes.
  Wyniki& w_;
};

}  // namespace qd6::wyniki
