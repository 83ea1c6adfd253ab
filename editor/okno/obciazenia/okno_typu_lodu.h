#pragma once
// The ice dialog "Oblodzenie": the thickness and unit weight of an ice
// layer round a bar and the direction of gravity it weighs along; the
// weight per metre follows from the perimeter of each bar's section.
#include <optional>
#include <string>

#include "common/rekordy_obciazen.h"
#include "ui/formularz.h"
#include "ui/pojemniki.h"
#include "ui/pola.h"
#include "ui/przyciski.h"

namespace qd6::edytor {

struct Edytor;

class TFormTypLod : public ui::Form {
 public:
  ui::Label LabelOpis{this, "LabelOpis"};
  ui::Edit EditOpis{this, "EditOpis"};
  ui::SpeedButton SpeedButton1{this, "SpeedButton1"};
  ui::Label LabelGr{this, "LabelGr"}, LabelCW{this, "LabelCW"};
  ui::Edit EditGr{this, "EditGr"}, EditCW{this, "EditCW"};
  ui::GroupBox GroupBoxGrawitacja{this, "GroupBoxGrawitacja"};
  ui::Label LabelX{&GroupBoxGrawitacja, "LabelX"}, LabelY{&GroupBoxGrawitacja, "LabelY"},
      LabelZ{&GroupBoxGrawitacja, "LabelZ"};
  ui::Edit EditX{&GroupBoxGrawitacja, "EditX"}, EditY{&GroupBoxGrawitacja, "EditY"},
      EditZ{&GroupBoxGrawitacja, "EditZ"};
  ui::UpDown UpDownGr{this, "UpDownGr"}, UpDownCW{this, "UpDownCW"};
  ui::UpDown UpDownX{&GroupBoxGrawitacja, "UpDownX"}, UpDownY{&GroupBoxGrawitacja, "UpDownY"},
      UpDownZ{&GroupBoxGrawitacja, "UpDownZ"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::Button ButtonOK{this, "ButtonOK"};

  // `typ` is the current ice type: its values fill the fields, the
  // defaults (0,01 m, 9 kN/m3, gravity -1 along the model's vertical)
  // where it has none.
  TFormTypLod(Edytor& e, const TTypLinii& typ);

  // At "Zadaj": the type of kind 3 read from the fields with the
  // description typed (empty when none was).
  TTypLinii Typ{};

  // The view of stored ice type `numer` (the dialog built with that type):
  // the caption with the number, the stored thickness, unit weight and
  // gravity direction for reading; OK keeps the values and takes the
  // description.
  void Podglad(std::int32_t numer);

 private:
  void ButtonOKClick();
  bool podglad_ = false;
  bool widoczne_[3] = {true, true, true};
  Edytor& e_;
};

}  // namespace qd6::edytor
