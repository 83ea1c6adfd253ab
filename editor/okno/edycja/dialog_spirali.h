#pragma once
// "Elementy na spirali": the parameters of a spiral of new bars about an
// axis, the start radius proposed from the first picked point. "OK" fills
// the parameters the editor keeps for the whole run.
#include <string>

#include "editor/edycja/spirale.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"

namespace qd6::edytor {

struct Edytor;

class TFormSpirala : public ui::Form {
 public:
  ui::GroupBox GroupBoxPodzial{this, "GroupBoxPodzial"};
  ui::RadioButton RadioButtonKat{&GroupBoxPodzial, "RadioButtonKat"};
  ui::Edit EditKat{&GroupBoxPodzial, "EditKat"};
  ui::RadioButton RadioButtonDlugosc{&GroupBoxPodzial, "RadioButtonDlugosc"};
  ui::Edit EditDlugosc{&GroupBoxPodzial, "EditDlugosc"};
  ui::Label LabelLiczba{this, "LabelLiczba"};
  ui::Edit EditLiczba{this, "EditLiczba"};
  ui::Label LabelZwoj{this, "LabelZwoj"};
  ui::Edit EditZwoj{this, "EditZwoj"};
  ui::CheckBox CheckBoxPochylnia{this, "CheckBoxPochylnia"};
  ui::Label LabelStopien{this, "LabelStopien"};
  ui::Edit EditStopien{this, "EditStopien"};
  ui::Label LabelWysokosc{this, "LabelWysokosc"};
  ui::Edit EditWysokosc{this, "EditWysokosc"};
  ui::Label LabelKatCalkowity{this, "LabelKatCalkowity"};
  ui::Edit EditKatCalkowity{this, "EditKatCalkowity"};
  ui::Label LabelPromien{this, "LabelPromien"};
  ui::Edit EditPromien{this, "EditPromien"};
  ui::RadioButton RadioButtonLog{this, "RadioButtonLog"};
  ui::Edit EditProcent{this, "EditProcent"};
  ui::RadioButton RadioButtonArch{this, "RadioButtonArch"};
  ui::Edit EditMetry{this, "EditMetry"};
  ui::Label LabelMat{this, "LabelMat"};
  ui::ComboBox ComboBoxMat{this, "ComboBoxMat"};
  ui::Label LabelPrz{this, "LabelPrz"};
  ui::ComboBox ComboBoxPrz{this, "ComboBoxPrz"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  // p: the parameters kept (shown when filled before); promien: the
  // distance of the first picked point from the axis. For a duplication
  // (`powielanie`) the division is the motif's, by its angle only, and the
  // radius is the picked one.
  TFormSpirala(Edytor& e, TParametrySpirali& p, double promien, bool powielanie = false);

 private:
  Edytor& e_;
  TParametrySpirali& p_;
  bool wypelnianie_ = true, zwojZeStopnia_ = false, stopienZeZwoju_ = false;
  double Liczba(const ui::Edit& pole) const;
  std::string Tekst(double v, const char* jednostka) const;
  // The total angle and the spiral's height from the angle (or the length),
  // the count, the radius and the growth.
  void Przelicz();
  void ZmianaZwoju();
  void ZmianaStopnia();
  void ButtonOKClick();
};

}  // namespace qd6::edytor
