#pragma once
// The dialog "Obiekt prostopadłościenny" (TFormDaneBoxa) of a new shell
// model shaped as a box or tank: its length, width and height, the
// thicknesses of the bottom, the long and short walls and an optional
// cover, and the greatest element size. OK refuses a zero field and writes
// the editor's box record.
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/pojemniki.h"
#include "ui/pola.h"

namespace qd6::edytor {

struct Edytor;

class TFormDaneBoxa : public ui::Form {
 public:
  ui::GroupBox GroupBoxWymiary{this, "GroupBoxWymiary"};
  ui::Label LabelL{&GroupBoxWymiary, "LabelL"}, LabelB{&GroupBoxWymiary, "LabelB"},
      LabelH{&GroupBoxWymiary, "LabelH"};
  ui::Edit EditL{&GroupBoxWymiary, "EditL"}, EditB{&GroupBoxWymiary, "EditB"}, EditH{&GroupBoxWymiary, "EditH"};
  ui::UpDown UpDownL{&GroupBoxWymiary, "UpDownL"}, UpDownB{&GroupBoxWymiary, "UpDownB"},
      UpDownH{&GroupBoxWymiary, "UpDownH"};
  ui::CheckBox CheckBoxPokrywa{this, "CheckBoxPokrywa"};
  ui::GroupBox GroupBoxGrubosci{this, "GroupBoxGrubosci"};
  ui::Label LabelDno{&GroupBoxGrubosci, "LabelDno"}, LabelDlugie{&GroupBoxGrubosci, "LabelDlugie"},
      LabelKrotkie{&GroupBoxGrubosci, "LabelKrotkie"}, LabelPokrywa{&GroupBoxGrubosci, "LabelPokrywa"};
  ui::Edit EditDno{&GroupBoxGrubosci, "EditDno"}, EditDlugie{&GroupBoxGrubosci, "EditDlugie"},
      EditKrotkie{&GroupBoxGrubosci, "EditKrotkie"}, EditPokrywa{&GroupBoxGrubosci, "EditPokrywa"};
  ui::UpDown UpDownDno{&GroupBoxGrubosci, "UpDownDno"}, UpDownDlugie{&GroupBoxGrubosci, "UpDownDlugie"},
      UpDownKrotkie{&GroupBoxGrubosci, "UpDownKrotkie"}, UpDownPokrywa{&GroupBoxGrubosci, "UpDownPokrywa"};
  ui::Label LabelOczko{this, "LabelOczko"};
  ui::Edit EditOczko{this, "EditOczko"};
  ui::UpDown UpDownOczko{this, "UpDownOczko"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};

  explicit TFormDaneBoxa(Edytor& e);

 private:
  Edytor& e_;
  void Otworz();
  void Pokrywa();
  void ButtonOKClick();
};

}  // namespace qd6::edytor
