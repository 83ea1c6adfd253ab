#pragma once
// The attribute and the EN 1990 factors of one load variant or of several
// at once.
#include <cstdint>

#include "results/dialogi/atrybut_wariantu.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"

namespace qd6::wyniki {

struct Wyniki;

class TFormOpisObcEN : public ui::Form {
 public:
  ui::Label LabelOpis{this, "LabelOpis"};
  ui::Edit EditOpis{this, "EditOpis"};
  ui::GroupBox GroupBoxAtrybut{this, "GroupBoxAtrybut"};
  ui::RadioButton RadioButtonWylaczony{&GroupBoxAtrybut, "RadioButtonWylaczony"};
  ui::RadioButton RadioButtonStaly{&GroupBoxAtrybut, "RadioButtonStaly"};
  ui::RadioButton RadioButtonZmienny{&GroupBoxAtrybut, "RadioButtonZmienny"};
  ui::RadioButton RadioButtonWarunkowy{&GroupBoxAtrybut, "RadioButtonWarunkowy"};
  ui::RadioButton RadioButtonZalezny{&GroupBoxAtrybut, "RadioButtonZalezny"};
  ui::GroupBox GroupBoxMnozniki{this, "GroupBoxMnozniki"};
  ui::Label LabelMn{&GroupBoxMnozniki, "LabelMn"};
  ui::Edit EditMn{&GroupBoxMnozniki, "EditMn"};
  ui::UpDown UpDownMn{&GroupBoxMnozniki, "UpDownMn"};
  ui::Label LabelRed{&GroupBoxMnozniki, "LabelRed"};
  ui::Edit EditRed{&GroupBoxMnozniki, "EditRed"};
  ui::UpDown UpDownRed{&GroupBoxMnozniki, "UpDownRed"};
  ui::Label LabelTez{&GroupBoxMnozniki, "LabelTez"};
  ui::CheckBox CheckBoxKorzystne{&GroupBoxMnozniki, "CheckBoxKorzystne"};
  ui::CheckBox CheckBoxWiodacy{&GroupBoxMnozniki, "CheckBoxWiodacy"};
  ui::CheckBox CheckBoxScianki{&GroupBoxMnozniki, "CheckBoxScianki"};
  ui::Label LabelDyn{&GroupBoxMnozniki, "LabelDyn"};
  ui::Edit EditDyn{&GroupBoxMnozniki, "EditDyn"};
  ui::UpDown UpDownDyn{&GroupBoxMnozniki, "UpDownDyn"};
  ui::ComboBox ComboBoxGrupa{this, "ComboBoxGrupa"};
  ui::Label LabelGrupa{this, "LabelGrupa"};
  ui::Button ButtonTabela{this, "ButtonTabela"};
  ui::Label LabelZalezny{this, "LabelZalezny"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::Button ButtonPorada{this, "ButtonPorada"};
  ui::Button ButtonAnuluj{this, "ButtonAnuluj"};
  ui::Button ButtonOK{this, "ButtonOK"};

  explicit TFormOpisObcEN(Wyniki& w);
  void FormShow();
  void RadioButtonWylaczonyClick();
  void RadioButtonStalyClick();
  void RadioButtonZmiennyClick();
  void RadioButtonWarunkowyClick();
  void RadioButtonZaleznyClick();
  void CheckBoxKorzystneClick();
  void CheckBoxSciankiClick();
  void ButtonTabelaClick();
  void ButtonOKClick();
  void ButtonAnulujClick();
  void ButtonOKKeyPress(ui::KeyChar& klawisz);
  void PoleKeyPress(ui::KeyChar& klawisz, bool czynnik);
  // kind 0 load factor, 1 reduction factor, 2 dynamic multiplier.
  void Strzalka(ui::Edit& pole, int rodzaj, bool wGore);
  void ZapiszAtrybutWariantuEN();

  int Wybor() const;

 private:
  // The variant whose values the fields show and whose defaults the choices
  // fill in.
  std::int32_t Wzorcowy() const;
  KontrolkiAtrybutu Kontrolki();
  // Clears "Obciążenie korzystne" without proposing factors.
  void WyczyscKorzystne();
  void PokazCzynniki(bool staly);
  bool ciszaScianek_ = false;
  bool ciszaKorzystne_ = false;
 private:
  // The state of the results program the dialog reads and changes.
  Wyniki& w_;
};

}  // namespace qd6::wyniki
