#pragma once
// "Silos kołowy wg PN-EN 1991-4": the stored solid of a circular silo (unit
// weight, wall friction, lateral pressure ratio tied to the angle of
// internal friction, the equivalent surface, the angle of repose of a squat
// silo), the part to be loaded (the cylindrical wall or the hopper), the
// silo's shape and filling or discharge with its multipliers. OK fills the
// continuous-load type of kind 6 that the silo run completes.
#include <string>

#include "common/rekordy_obciazen.h"
#include "editor/obciazenia/silos.h"
#include "ui/formularz.h"
#include "ui/pojemniki.h"
#include "ui/pola.h"
#include "ui/przyciski.h"

namespace qd6::edytor {

struct Edytor;

class TFormSilos : public ui::Form {
 public:
  ui::Edit EditOpis{this, "EditOpis"};
  ui::GroupBox GroupBoxMaterial{this, "GroupBoxMaterial"};
  ui::Label LabelGam{&GroupBoxMaterial, "LabelGam"}, LabelGam2{&GroupBoxMaterial, "LabelGam2"};
  ui::Edit EditGam{&GroupBoxMaterial, "EditGam"};
  ui::UpDown UpDownGam{&GroupBoxMaterial, "UpDownGam"};
  ui::Label LabelMi{&GroupBoxMaterial, "LabelMi"}, LabelMi2{&GroupBoxMaterial, "LabelMi2"};
  ui::Edit EditMi{&GroupBoxMaterial, "EditMi"};
  ui::UpDown UpDownMi{&GroupBoxMaterial, "UpDownMi"};
  ui::Label LabelK{&GroupBoxMaterial, "LabelK"};
  ui::Edit EditK{&GroupBoxMaterial, "EditK"};
  ui::UpDown UpDownK{&GroupBoxMaterial, "UpDownK"};
  ui::Label LabelFi{&GroupBoxMaterial, "LabelFi"};
  ui::Edit EditFi{&GroupBoxMaterial, "EditFi"};
  ui::UpDown UpDownFi{&GroupBoxMaterial, "UpDownFi"};
  ui::Label LabelZ{&GroupBoxMaterial, "LabelZ"}, LabelZ2{&GroupBoxMaterial, "LabelZ2"};
  ui::Edit EditZ{&GroupBoxMaterial, "EditZ"};
  ui::UpDown UpDownZ{&GroupBoxMaterial, "UpDownZ"};
  ui::Label LabelStoku{&GroupBoxMaterial, "LabelStoku"}, LabelStoku2{&GroupBoxMaterial, "LabelStoku2"};
  ui::Edit EditStok{&GroupBoxMaterial, "EditStok"};
  ui::UpDown UpDownStok{&GroupBoxMaterial, "UpDownStok"};
  ui::GroupBox GroupBoxStrona{this, "GroupBoxStrona"};
  ui::Label LabelStrona{&GroupBoxStrona, "LabelStrona"}, LabelStrona2{&GroupBoxStrona, "LabelStrona2"};
  ui::GroupBox GroupBoxCzesc{this, "GroupBoxCzesc"};
  ui::RadioButton RadioButtonWalec{&GroupBoxCzesc, "RadioButtonWalec"};
  ui::RadioButton RadioButtonStozek{&GroupBoxCzesc, "RadioButtonStozek"};
  ui::GroupBox GroupBoxKsztalt{this, "GroupBoxKsztalt"};
  ui::RadioButton RadioButtonPlaskie{&GroupBoxKsztalt, "RadioButtonPlaskie"};
  ui::RadioButton RadioButtonZeStozkiem{&GroupBoxKsztalt, "RadioButtonZeStozkiem"};
  ui::GroupBox GroupBoxNapelnianie{this, "GroupBoxNapelnianie"};
  ui::RadioButton RadioButtonNap{&GroupBoxNapelnianie, "RadioButtonNap"};
  ui::RadioButton RadioButtonOpr{&GroupBoxNapelnianie, "RadioButtonOpr"};
  ui::Label LabelCh{&GroupBoxNapelnianie, "LabelCh"};
  ui::Edit EditCh{&GroupBoxNapelnianie, "EditCh"};
  ui::UpDown UpDownCh{&GroupBoxNapelnianie, "UpDownCh"};
  ui::Label LabelCw{&GroupBoxNapelnianie, "LabelCw"};
  ui::Edit EditCw{&GroupBoxNapelnianie, "EditCw"};
  ui::UpDown UpDownCw{&GroupBoxNapelnianie, "UpDownCw"};
  ui::Label LabelCb{&GroupBoxNapelnianie, "LabelCb"};
  ui::Edit EditCb{&GroupBoxNapelnianie, "EditCb"};
  ui::UpDown UpDownCb{&GroupBoxNapelnianie, "UpDownCb"};
  ui::GroupBox GroupBoxSmukly{this, "GroupBoxSmukly"};
  ui::CheckBox CheckBoxSmukly{&GroupBoxSmukly, "CheckBoxSmukly"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{this, "ButtonOK"};

  // Filled from `biezacy` when it is a silo type (its angle of internal
  // friction not 0), else the defaults: "Na walec", 25°, the highest z of
  // the shown nodes.
  TFormSilos(Edytor& e, const TTypObcCiaglego& biezacy);
  // A stored silo type shown (the one given to the constructor): the
  // material and slenderness read-only, the choices of the run hidden;
  // OK closes.
  void Podglad();

  // At OK: the type (kind 6: Z, γ, φi, μ, the angle of repose or 0 for a
  // slender silo, the multiplier texts), the silo state's choices set.
  TTypObcCiaglego Typ{};

 private:
  void UstawCzesc(bool walec);
  void UstawKsztalt(bool plaskie);
  void UstawDostepnosc();
  void ButtonOKClick();
  Edytor& e_;
  double zmin_ = 0, zmax_ = 0;
  std::string katStoku_;
  bool podglad_ = false;
  float stok_ = 0;  // the angle of repose while the hopper's factor fills its box
};

// "Kalibracja obciążenia silosu": the multipliers of the open case's silo
// pressures, the wall's horizontal (Ch) and vertical (Cw) ones and the
// hopper's or the bottom's (shown only when the case has one); a change of
// Cw is copied into the third. OK leaves the texts in `Mnozniki`.
class TFormSkalaSilosu : public ui::Form {
 public:
  ui::Label Label1{this, "Label1"};
  ui::Edit EditCh{this, "EditCh"};
  ui::UpDown UpDownCh{this, "UpDownCh"};
  ui::Label Label2{this, "Label2"}, Label4{this, "Label4"};
  ui::Edit EditCw{this, "EditCw"};
  ui::UpDown UpDownCw{this, "UpDownCw"};
  ui::Label Label3{this, "Label3"};
  ui::Edit EditCd{this, "EditCd"};
  ui::UpDown UpDownCd{this, "UpDownCd"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{this, "ButtonOK"};

  TFormSkalaSilosu(Edytor& e, const obciazenia::MnoznikiSilosu& m);
  obciazenia::MnoznikiSilosu Mnozniki;

 private:
  Edytor& e_;
  bool wypelnianie_ = true;
};

}  // namespace qd6::edytor
