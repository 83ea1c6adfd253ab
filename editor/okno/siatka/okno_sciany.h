#pragma once
// The wall dialog "Ściana" (TFormScianaPow): the height and its division,
// the thickness and material of the new elements (a new material made on
// the spot), the way the base line is picked and its straightening. OK puts
// the values into the wall record of the editor's state.
#include <cstdint>

#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"
#include "ui/menu.h"
#include "ui/pojemniki.h"
#include "ui/pola.h"

namespace qd6::edytor {

struct Edytor;

class TFormScianaPow : public ui::Form {
 public:
  ui::Label LabelH{this, "LabelH"};
  ui::Edit EditH{this, "EditH"};
  ui::UpDown UpDownH{this, "UpDownH"};
  ui::Label LabelP1{this, "LabelP1"};
  ui::Label LabelP2{this, "LabelP2"};
  ui::Edit EditP{this, "EditP"};
  ui::UpDown UpDownP{this, "UpDownP"};
  ui::Label LabelGr{this, "LabelGr"};
  ui::ComboBox ComboBoxGr{this, "ComboBoxGr"};
  ui::Label LabelMat{this, "LabelMat"};
  ui::ComboBox ComboBoxMat{this, "ComboBoxMat"};
  ui::SpeedButton SpeedButton1{this, "SpeedButton1"};
  ui::GroupBox GroupBoxSposob{this, "GroupBoxSposob"};
  ui::RadioButton RadioButtonOdcinek{&GroupBoxSposob, "RadioButtonOdcinek"};
  ui::RadioButton RadioButtonLamana{&GroupBoxSposob, "RadioButtonLamana"};
  ui::RadioButton RadioButtonLukiem{&GroupBoxSposob, "RadioButtonLukiem"};
  ui::CheckBox CheckBoxProsta{this, "CheckBoxProsta"};
  ui::Label LabelOd1{this, "LabelOd1"};
  ui::Label LabelOd2{this, "LabelOd2"};
  ui::Edit EditOdLinii{this, "EditOdLinii"};
  ui::UpDown UpDownOdLinii{this, "UpDownOdLinii"};
  ui::CheckBox CheckBoxLinieScian{this, "CheckBoxLinieScian"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::PopupMenu PopupMenuMatSciany{this, "PopupMenuMatSciany"};
  ui::MenuItem MatStal{&PopupMenuMatSciany, "MatStal", "Stal.."};
  ui::MenuItem MatBeton{&PopupMenuMatSciany, "MatBeton", "Beton.."};
  ui::MenuItem MatDrewno{&PopupMenuMatSciany, "MatDrewno", "Drewno.."};
  ui::MenuItem MatInny{&PopupMenuMatSciany, "MatInny", "Inny.."};
  ui::MenuItem MatKreska{&PopupMenuMatSciany, "MatKreska", "-"};
  // "Z bazy danych": one item "n.name" per entry of the material base,
  // filled as the menu opens; hidden without a base.
  ui::MenuItem MatZBazy{&PopupMenuMatSciany, "MatZBazy", "Z bazy danych"};

  explicit TFormScianaPow(Edytor& e);

  // The element height the division suggests: about 0,3 m.
  static std::int32_t ProponowanyPodzial(double wysokosc);

 private:
  Edytor& e_;
  void UlozPola();
  void WypelnijPola();
  void PodlaczPola();
  void PodlaczPrzyciski();
  void WypelnijMaterialy(bool ostatni);
  void Sposob();
  void NowyMaterial(int rodzaj);
  void WypelnijBaze();
  void ButtonOKClick();
};

// Shows "Ściana" at `pozycja` (left, top; written back); true for OK, the
// values then in the wall record.
bool DaneSciany(Edytor& e, ui::TPoint& pozycja);

}  // namespace qd6::edytor
