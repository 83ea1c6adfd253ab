#pragma once
// The attribute and the multipliers of one load variant or of several at
// once: the Polish-code dialog (TFormOpisObc) and the EN 1990 one
// (TFormOpisObcEN, opis_obciazenia_en.h) on one form, their differences
// (captions, the multipliers' group, the handlers of the choices) as data
// and overrides.
#include <cstdint>
#include <vector>

#include "results/dialogi/atrybut_wariantu.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/opis_formularza.h"

namespace qd6::wyniki {

struct Wyniki;

// What tells the two attribute dialogs apart besides their multipliers.
struct TOpisDialoguAtrybutu {
  const char* Nazwa;
  const char* NapisOpisu;    // the description's label
  int ZnakiOpisu;            // the description box's width in characters
  const char* NapisGrupy;    // the exclusion group's label
  const char* Porada;        // the topic of "?" and of Backspace on OK
  bool Podpowiedzi;          // the hints of the description and the buttons
  bool AnulujUkrywaListy;    // "Anuluj" also closes the attribute lists
};

class TFormAtrybutuWariantu : public ui::Form {
 public:
  ui::Label LabelOpis{this, "LabelOpis"};
  ui::Edit EditOpis{this, "EditOpis"};
  ui::GroupBox GroupBoxAtrybut{this, "GroupBoxAtrybut"};
  ui::RadioButton RadioButtonWylaczony{&GroupBoxAtrybut, "RadioButtonWylaczony"};
  ui::RadioButton RadioButtonStaly{&GroupBoxAtrybut, "RadioButtonStaly"};
  ui::RadioButton RadioButtonZmienny{&GroupBoxAtrybut, "RadioButtonZmienny"};
  ui::RadioButton RadioButtonWarunkowy{&GroupBoxAtrybut, "RadioButtonWarunkowy"};
  ui::RadioButton RadioButtonZalezny{&GroupBoxAtrybut, "RadioButtonZalezny"};
  // The multipliers; each dialog puts its own inputs in.
  ui::GroupBox GroupBoxMnozniki{this, "GroupBoxMnozniki"};
  ui::Label LabelGrupa{this, "LabelGrupa"};
  ui::ComboBox ComboBoxGrupa{this, "ComboBoxGrupa"};
  ui::Button ButtonTabela{this, "ButtonTabela"};
  ui::Label LabelZalezny{this, "LabelZalezny"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::Button ButtonPorada{this, "ButtonPorada"};
  ui::Button ButtonAnuluj{this, "ButtonAnuluj"};
  ui::Button ButtonOK{this, "ButtonOK"};

  virtual void FormShow() = 0;
  void RadioButtonWylaczonyClick();
  virtual void RadioButtonStalyClick() = 0;
  virtual void RadioButtonZmiennyClick() = 0;
  virtual void RadioButtonWarunkowyClick() = 0;
  virtual void RadioButtonZaleznyClick() = 0;
  virtual void ButtonTabelaClick() = 0;
  void ButtonOKClick();
  void ButtonAnulujClick();
  void ButtonOKKeyPress(ui::KeyChar& klawisz);

  // The attribute chosen (0..4), -1 none.
  int Wybor() const;

 protected:
  TFormAtrybutuWariantu(Wyniki& w, const TOpisDialoguAtrybutu& opis);
  KontrolkiAtrybutu Kontrolki();
  // The description under its label with "?" beside it; the two columns
  // given (the attribute's column is Atrybut()); the buttons at the foot.
  void Opisz(const ui::Item& lewa, const ui::Item& prawa);
  // The attribute over its exclusion group (or its dependency) and the table.
  ui::Item Atrybut();
  // The save; false when the dialog stays open.
  virtual bool Zapisz() = 0;
  // The state of the results program the dialog reads and changes.
  Wyniki& w_;

 private:
  const TOpisDialoguAtrybutu& opis_;
};

class TFormOpisObc final : public TFormAtrybutuWariantu {
 public:
  ui::Label LabelObciazenia{&GroupBoxMnozniki, "LabelObciazenia"};
  ui::Edit EditPlus{&GroupBoxMnozniki, "EditPlus"};
  ui::UpDown UpDownPlus{&GroupBoxMnozniki, "UpDownPlus"};
  ui::Edit EditMinus{&GroupBoxMnozniki, "EditMinus"};
  ui::UpDown UpDownMinus{&GroupBoxMnozniki, "UpDownMinus"};
  ui::Label LabelMnoznik{&GroupBoxMnozniki, "LabelMnoznik"};
  ui::Label LabelDynamiczny{&GroupBoxMnozniki, "LabelDynamiczny"};
  ui::Edit EditDyn{&GroupBoxMnozniki, "EditDyn"};
  ui::UpDown UpDownDyn{&GroupBoxMnozniki, "UpDownDyn"};
  ui::CheckBox CheckBoxNoweMnozniki{this, "CheckBoxNoweMnozniki"};

  explicit TFormOpisObc(Wyniki& w);
  void FormShow() override;
  void RadioButtonStalyClick() override;
  // "Zmienny" of the Polish code is handled as "Stały".
  void RadioButtonZmiennyClick() override { RadioButtonStalyClick(); }
  void RadioButtonWarunkowyClick() override;
  void RadioButtonZaleznyClick() override;
  void CheckBoxNoweMnozniki_Click();
  void ButtonTabelaClick() override;
  void EditMnoznikKeyPress(ui::KeyChar& klawisz);
  void Strzalka(ui::Edit& pole, bool wGore);
  // The save; false when the dialog stays open.
  bool ZapiszAtrybutWariantu();

 private:
  bool Zapisz() override { return ZapiszAtrybutWariantu(); }
};

}  // namespace qd6::wyniki
