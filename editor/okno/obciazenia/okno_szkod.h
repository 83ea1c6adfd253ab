#pragma once
// "Odkształcenia poziome", "Promień krzywizny", "Nachylenie": the parameter
// of one kind of mining damage, the ground's concavity (radius only), the
// support component it moves, the pick tool and a description.
#include <cstdint>

#include "editor/obciazenia/szkody.h"
#include "ui/formularz.h"
#include "ui/pojemniki.h"
#include "ui/pola.h"
#include "ui/przyciski.h"

namespace qd6::edytor {

struct Edytor;

class TFormSzkody : public ui::Form {
 public:
  ui::Label LabelWart{this, "LabelWart"};
  ui::Edit EditWart{this, "EditWart"};
  ui::UpDown UpDownWart{this, "UpDownWart"};
  ui::CheckBox CheckBoxUjemny{this, "CheckBoxUjemny"};
  ui::GroupBox GroupBoxKierunek{this, "GroupBoxKierunek"};
  ui::RadioButton RadioButtonX{&GroupBoxKierunek, "RadioButtonX"};
  ui::RadioButton RadioButtonY{&GroupBoxKierunek, "RadioButtonY"};
  ui::RadioButton RadioButtonZ{&GroupBoxKierunek, "RadioButtonZ"};
  ui::GroupBox GroupBoxWybor{this, "GroupBoxWybor"};
  ui::RadioButton RadioButtonOdcinek{&GroupBoxWybor, "RadioButtonOdcinek"};
  ui::RadioButton RadioButtonPlaszcz{&GroupBoxWybor, "RadioButtonPlaszcz"};
  ui::Label LabelOpis{this, "LabelOpis"};
  ui::Edit EditOpis{this, "EditOpis"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{this, "ButtonOK"};

  // The damage of `rodzaj` in a model of `typModelu`; the last values offered
  // when they were given for the same kind.
  TFormSzkody(Edytor& e, obciazenia::RodzajSzkody rodzaj, int typModelu, const obciazenia::ParametrySzkod& ostatnie);

  // At OK: the parameters (the value negated for a concave ground), and
  // whether the pick is by three points of a plane.
  obciazenia::ParametrySzkod Parametry;
  bool Plaszczyzna = false;

 private:
  void ButtonOKClick();
  obciazenia::RodzajSzkody rodzaj_;
  Edytor& e_;
};

}  // namespace qd6::edytor
