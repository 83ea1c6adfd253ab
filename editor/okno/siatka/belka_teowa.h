#pragma once
// " Zadawanie belki teowej w płycie": every way of placing a plate beam
// with its geometry — the strip division, new elements along an axis
// picked by points (a straight, arc or ring axis with edge strips and the
// joins to the rest of the mesh), the edge beam and the node shift. OK
// fills the beam record of the editor and writes the type to .BLP; the
// pick that follows belongs to the window.
#include "editor/edytor.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"
#include "ui/pojemniki.h"
#include "ui/pola.h"

namespace qd6::edytor {

class TFormBelka : public ui::Form {
 public:
  ui::GroupBox GroupBoxJaka{this, "GroupBoxJaka"};
  ui::RadioButton RadioButtonPodzial{&GroupBoxJaka, "RadioButtonPodzial"};
  ui::RadioButton RadioButtonOsi{&GroupBoxJaka, "RadioButtonOsi"};
  ui::RadioButton RadioButtonKrawedz{&GroupBoxJaka, "RadioButtonKrawedz"};
  ui::RadioButton RadioButtonPrzesun{&GroupBoxJaka, "RadioButtonPrzesun"};
  ui::GroupBox GroupBoxBelka{this, "GroupBoxBelka"};
  ui::Label LabelSzer{&GroupBoxBelka, "LabelSzer"};
  ui::ComboBox ComboBoxSzer{&GroupBoxBelka, "ComboBoxSzer"};
  ui::Label LabelWys1{&GroupBoxBelka, "LabelWys1"};
  ui::Label LabelWys2{&GroupBoxBelka, "LabelWys2"};
  ui::ComboBox ComboBoxWys{&GroupBoxBelka, "ComboBoxWys"};
  ui::Label LabelPodz{&GroupBoxBelka, "LabelPodz"};
  ui::Edit EditPodz{&GroupBoxBelka, "EditPodz"};
  ui::UpDown UpDownPodz{&GroupBoxBelka, "UpDownPodz"};
  ui::Label LabelMat{&GroupBoxBelka, "LabelMat"};
  ui::ComboBox ComboBoxMat{&GroupBoxBelka, "ComboBoxMat"};
  ui::Label LabelOdl1{&GroupBoxBelka, "LabelOdl1"};
  ui::Label LabelOdl2{&GroupBoxBelka, "LabelOdl2"};
  ui::Edit EditOdl{&GroupBoxBelka, "EditOdl"};
  ui::UpDown UpDownOdl{&GroupBoxBelka, "UpDownOdl"};
  ui::CheckBox CheckBoxPasmo{this, "CheckBoxPasmo"};
  ui::GroupBox GroupBoxPasmo{this, "GroupBoxPasmo"};
  ui::Label LabelPas1{&GroupBoxPasmo, "LabelPas1"};
  ui::Label LabelPas2{&GroupBoxPasmo, "LabelPas2"};
  ui::Edit EditPas{&GroupBoxPasmo, "EditPas"};
  ui::UpDown UpDownPas{&GroupBoxPasmo, "UpDownPas"};
  ui::Label LabelGrPas{&GroupBoxPasmo, "LabelGrPas"};
  ui::ComboBox ComboBoxGrPas{&GroupBoxPasmo, "ComboBoxGrPas"};
  ui::Label LabelMatPas{&GroupBoxPasmo, "LabelMatPas"};
  ui::ComboBox ComboBoxMatPas{&GroupBoxPasmo, "ComboBoxMatPas"};
  ui::GroupBox GroupBoxOs{this, "GroupBoxOs"};
  ui::RadioButton RadioButtonProsta{&GroupBoxOs, "RadioButtonProsta"};
  ui::RadioButton RadioButtonLukowa{&GroupBoxOs, "RadioButtonLukowa"};
  ui::RadioButton RadioButtonKolowa{&GroupBoxOs, "RadioButtonKolowa"};
  ui::Label LabelProm1{&GroupBoxOs, "LabelProm1"};
  ui::Label LabelProm2{&GroupBoxOs, "LabelProm2"};
  ui::Edit EditProm{&GroupBoxOs, "EditProm"};
  ui::UpDown UpDownProm{&GroupBoxOs, "UpDownProm"};
  ui::GroupBox GroupBoxPolacz{this, "GroupBoxPolacz"};
  ui::CheckBox CheckBoxPrawa{&GroupBoxPolacz, "CheckBoxPrawa"};
  ui::CheckBox CheckBoxLewa{&GroupBoxPolacz, "CheckBoxLewa"};
  ui::GroupBox GroupBoxPolka{this, "GroupBoxPolka"};
  ui::Label LabelGorna{&GroupBoxPolka, "LabelGorna"};
  ui::ComboBox ComboBoxPolka{&GroupBoxPolka, "ComboBoxPolka"};
  ui::RadioButton RadioButtonGora{&GroupBoxPolka, "RadioButtonGora"};
  ui::RadioButton RadioButtonDol{&GroupBoxPolka, "RadioButtonDol"};
  ui::Label LabelNazwa{this, "LabelNazwa"};
  ui::Edit EditNazwa{this, "EditNazwa"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};

  // `nowa`: OK appends the type to .BLP (a new beam), otherwise it writes
  // over the current type.
  TFormBelka(Edytor& e, bool nowa);

 private:
  Edytor& e_;
  bool nowa_;
  // The boxes that only the axis way uses shown for it alone; "Prosta"
  // ticked.
  void UkladSposobow();
  // The labels and boxes of the axis kind ticked.
  void UkladOsi();
  void Pasmo();
  void OK();
};

}  // namespace qd6::edytor
