#pragma once
// "Dodaj słup..": the column dialog "Słup" (TFormSlupPow) of a 3-D model of
// plane elements: the height (negative downwards) and its division, the
// material and the section of the bars (each list ending with "Nowy"), the
// hinges at the ends and the direction of the section's axis. OK writes the
// column record.
#include "editor/siatka/slupy.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"
#include "ui/menu.h"
#include "ui/pojemniki.h"
#include "ui/pola.h"

namespace qd6::edytor {

struct Edytor;

class TFormSlupPow : public ui::Form {
 public:
  ui::Label LabelH{this, "LabelH"};
  ui::Label LabelH2{this, "LabelH2"};
  ui::Edit EditH{this, "EditH"};
  ui::UpDown UpDownH{this, "UpDownH"};
  ui::Label LabelP1{this, "LabelP1"};
  ui::Label LabelP2{this, "LabelP2"};
  ui::Edit EditP{this, "EditP"};
  ui::UpDown UpDownP{this, "UpDownP"};
  ui::Label LabelMat{this, "LabelMat"};
  ui::ComboBox ComboBoxMat{this, "ComboBoxMat"};
  ui::Label LabelPrz{this, "LabelPrz"};
  ui::ComboBox ComboBoxPrz{this, "ComboBoxPrz"};
  ui::Label LabelOs{this, "LabelOs"};
  ui::RadioButton RadioButtonX{this, "RadioButtonX"};
  ui::RadioButton RadioButtonY{this, "RadioButtonY"};
  ui::GroupBox GroupBoxPrzeguby{this, "GroupBoxPrzeguby"};
  ui::CheckBox CheckBoxDol{&GroupBoxPrzeguby, "CheckBoxDol"};
  ui::CheckBox CheckBoxGora{&GroupBoxPrzeguby, "CheckBoxGora"};
  ui::CheckBox CheckBoxKoniec{this, "CheckBoxKoniec"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::PopupMenu PopupMenuMat{this, "PopupMenuMat"};
  ui::MenuItem MatStal{&PopupMenuMat, "MatStal", "Stal.."};
  ui::MenuItem MatBeton{&PopupMenuMat, "MatBeton", "Beton.."};
  ui::MenuItem MatDrewno{&PopupMenuMat, "MatDrewno", "Drewno.."};
  ui::MenuItem MatInny{&PopupMenuMat, "MatInny", "Inny.."};

  // p: the last confirmed values, shown when its division is above 0; OK
  // writes them back.
  TFormSlupPow(Edytor& e, TParametrySlupa& p);

 private:
  Edytor& e_;
  TParametrySlupa& p_;
  void UlozPola();
  void PodlaczPola();
  void Otworz();
  void NowyMaterial(int rodzaj);
  // "Nowy" of the section list: the section program adds a section (given
  // to no bar); its entry then stands where "Nowy" stood.
  void NowyPrzekroj();
  void ButtonOKClick();
};

}  // namespace qd6::edytor
