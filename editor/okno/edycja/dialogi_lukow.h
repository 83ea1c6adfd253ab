#pragma once
// The dialogs of bars along an arc ("Pręty na łuku") and of bar end zones
// ("Końce prętów"). Each refuses its bad values with the system's message
// and stays open.
#include "ui/formularz.h"
#include "ui/menu.h"
#include "ui/kontrolki.h"

namespace qd6::edytor {

struct Edytor;

// "Pręty na łuku": the kind of the arc (circle, ellipse, parabola), how it
// is given by its three picked points, its sweep, the number of bars and
// how they divide it (for an ellipse along the arc with the ratio of the
// longest bar to the shortest), and the section axis of the new bars. "OK"
// fills ParametryLuku.
class TFormLuki : public ui::Form {
 public:
  ui::GroupBox GroupBoxSposob{this, "GroupBoxSposob"};
  ui::RadioButton RadioButtonTrzy{&GroupBoxSposob, "RadioButtonTrzy"};
  ui::RadioButton RadioButtonWysokosc{&GroupBoxSposob, "RadioButtonWysokosc"};
  ui::RadioButton RadioButtonProporcja{&GroupBoxSposob, "RadioButtonProporcja"};
  ui::RadioButton RadioButtonPromien{&GroupBoxSposob, "RadioButtonPromien"};
  ui::RadioButton RadioButtonSrodek{&GroupBoxSposob, "RadioButtonSrodek"};
  ui::Label LabelH{this, "LabelH"};
  ui::Edit EditH{this, "EditH"};
  ui::UpDown UpDownH{this, "UpDownH"};
  ui::GroupBox GroupBoxKat{this, "GroupBoxKat"};
  ui::RadioButton RadioButtonPK{&GroupBoxKat, "RadioButtonPK"};
  ui::RadioButton RadioButton90{&GroupBoxKat, "RadioButton90"};
  ui::RadioButton RadioButton180{&GroupBoxKat, "RadioButton180"};
  ui::RadioButton RadioButton360{&GroupBoxKat, "RadioButton360"};
  ui::RadioButton RadioButtonZadany{&GroupBoxKat, "RadioButtonZadany"};
  ui::Edit EditKat{&GroupBoxKat, "EditKat"};
  ui::UpDown UpDownKat{&GroupBoxKat, "UpDownKat"};
  ui::GroupBox GroupBoxPodzial{this, "GroupBoxPodzial"};
  ui::RadioButton RadioButtonLuku{&GroupBoxPodzial, "RadioButtonLuku"};
  ui::RadioButton RadioButtonCieciwy{&GroupBoxPodzial, "RadioButtonCieciwy"};
  ui::Label LabelL{this, "LabelL"};
  ui::Edit EditL{this, "EditL"};
  ui::UpDown UpDownL{this, "UpDownL"};
  ui::CheckBox CheckBoxWynika{this, "CheckBoxWynika"};
  ui::GroupBox GroupBoxOs{this, "GroupBoxOs"};
  ui::RadioButton RadioButtonDoSrodka{&GroupBoxOs, "RadioButtonDoSrodka"};
  ui::RadioButton RadioButtonProstopadle{&GroupBoxOs, "RadioButtonProstopadle"};
  ui::RadioButton RadioButtonOsX{&GroupBoxOs, "RadioButtonOsX"};
  ui::RadioButton RadioButtonOsY{&GroupBoxOs, "RadioButtonOsY"};
  ui::RadioButton RadioButtonOsZ{&GroupBoxOs, "RadioButtonOsZ"};
  // The material and the section of the new bars, each list ending with
  // "Nowy"; shown where the task has such records.
  ui::GroupBox GroupBoxPret{this, "GroupBoxPret"};
  ui::Label LabelMat{&GroupBoxPret, "LabelMat"};
  ui::ComboBox ComboBoxMat{&GroupBoxPret, "ComboBoxMat"};
  ui::Label LabelPrz{&GroupBoxPret, "LabelPrz"};
  ui::ComboBox ComboBoxPrz{&GroupBoxPret, "ComboBoxPrz"};
  ui::PopupMenu PopupMenuMat{this, "PopupMenuMat"};
  ui::MenuItem Stal1{&PopupMenuMat, "Stal1", "Stal.."};
  ui::MenuItem Beton1{&PopupMenuMat, "Beton1", "Beton.."};
  ui::MenuItem Drewno1{&PopupMenuMat, "Drewno1", "Drewno.."};
  ui::MenuItem Inny1{&PopupMenuMat, "Inny1", "Inny.."};
  ui::GroupBox GroupBoxRodzaj{this, "GroupBoxRodzaj"};
  ui::RadioButton RadioButtonKolowy{&GroupBoxRodzaj, "RadioButtonKolowy"};
  ui::RadioButton RadioButtonEliptyczny{&GroupBoxRodzaj, "RadioButtonEliptyczny"};
  ui::RadioButton RadioButtonParaboliczny{&GroupBoxRodzaj, "RadioButtonParaboliczny"};
  ui::Label LabelK{this, "LabelK"};
  ui::Edit EditK{this, "EditK"};
  ui::UpDown UpDownK{this, "UpDownK"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  explicit TFormLuki(Edytor& e);

 private:
  Edytor& e_;
  int Sposob() const;
  int Rodzaj() const;
  void PokazSposob();
  // The methods, sweeps and fields the chosen kind takes, with its first
  // choices checked.
  void PokazRodzaj();
  void PokazStosunek();
  // "wynika z podziału": the nodes of the plane elements give the arc, so
  // its kind, method, sweep and division are not asked for.
  void PokazWynika();
  void ButtonOKClick();
};

// "Końce prętów": the length of an end zone of other stiffness and its
// stiffness multipliers about y′ (grillages and space models) and z′
// (plane frames and space models). "OK" fills OpisKonca.
class TFormKonce : public ui::Form {
 public:
  ui::Label LabelOdl{this, "LabelOdl"};
  ui::Edit EditOdl{this, "EditOdl"};
  ui::Label LabelZmiana{this, "LabelZmiana"};
  ui::Label Labely{this, "Labely"};
  ui::Edit EditZmy{this, "EditZmy"};
  ui::Label Labelz{this, "Labelz"};
  ui::Edit EditZmz{this, "EditZmz"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  explicit TFormKonce(Edytor& e);

 private:
  Edytor& e_;
  void ButtonOKClick();
};

}  // namespace qd6::edytor
