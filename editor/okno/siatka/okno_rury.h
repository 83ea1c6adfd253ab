#pragma once
// "Rura..": the pipe dialog "Rura" (TFormRura): the length along the
// contour's normal, its division, the material and thickness of the new
// elements. OK writes the pipe record.
#include <string>

#include "editor/siatka/rura.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"
#include "ui/pojemniki.h"
#include "ui/pola.h"

namespace qd6::edytor {

struct Edytor;

class TFormRura : public ui::Form {
 public:
  ui::Label LabelL{this, "LabelL"};
  ui::Edit EditL{this, "EditL"};
  ui::UpDown UpDownL{this, "UpDownL"};
  ui::Label LabelP{this, "LabelP"};
  ui::Edit EditP{this, "EditP"};
  ui::UpDown UpDownP{this, "UpDownP"};
  ui::Label LabelMat{this, "LabelMat"};
  ui::ComboBox ComboBoxMat{this, "ComboBoxMat"};
  ui::Label LabelGr{this, "LabelGr"};
  ui::ComboBox ComboBoxGr{this, "ComboBoxGr"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};

  // p: the last confirmed values, shown when its length is above 0.
  TFormRura(Edytor& e, TParametryRury& p);

 private:
  Edytor& e_;
  TParametryRury& p_;
  void ButtonOKClick();
};

// "Kolano..": the elbow dialog "Kolano" (TFormKolano): the bend radius,
// angle and division, the side of the bend (the first contour node or a
// point), the pipe centre (from a circular contour or typed), the material
// and thickness of the new elements. OK writes the elbow record.
class TFormKolano : public ui::Form {
 public:
  ui::GroupBox GroupBoxWymiary{this, "GroupBoxWymiary"};
  ui::Label LabelR{&GroupBoxWymiary, "LabelR"};
  ui::Edit EditR{&GroupBoxWymiary, "EditR"};
  ui::UpDown UpDownR{&GroupBoxWymiary, "UpDownR"};
  ui::Label LabelK{&GroupBoxWymiary, "LabelK"};
  ui::Edit EditK{&GroupBoxWymiary, "EditK"};
  ui::UpDown UpDownK{&GroupBoxWymiary, "UpDownK"};
  ui::Label LabelP{&GroupBoxWymiary, "LabelP"};
  ui::Edit EditP{&GroupBoxWymiary, "EditP"};
  ui::UpDown UpDownP{&GroupBoxWymiary, "UpDownP"};
  ui::GroupBox GroupBoxPolozenie{this, "GroupBoxPolozenie"};
  ui::CheckBox CheckBoxWezel{&GroupBoxPolozenie, "CheckBoxWezel"};
  ui::CheckBox CheckBoxPunkt{&GroupBoxPolozenie, "CheckBoxPunkt"};
  // The plane point X, Y, Z and the pipe-centre point X, Y, Z, each with
  // its arrows.
  ui::Edit EditPX{&GroupBoxPolozenie, "EditPX"}, EditPY{&GroupBoxPolozenie, "EditPY"},
      EditPZ{&GroupBoxPolozenie, "EditPZ"};
  ui::UpDown UpDownPX{&GroupBoxPolozenie, "UpDownPX"}, UpDownPY{&GroupBoxPolozenie, "UpDownPY"},
      UpDownPZ{&GroupBoxPolozenie, "UpDownPZ"};
  ui::CheckBox CheckBoxRura{this, "CheckBoxRura"};
  ui::Label LabelKolowa{this, "LabelKolowa"};
  ui::Label LabelOsi{this, "LabelOsi"};
  ui::Edit EditOX{this, "EditOX"}, EditOY{this, "EditOY"}, EditOZ{this, "EditOZ"};
  ui::UpDown UpDownOX{this, "UpDownOX"}, UpDownOY{this, "UpDownOY"}, UpDownOZ{this, "UpDownOZ"};
  ui::Label LabelMat{this, "LabelMat"};
  ui::ComboBox ComboBoxMat{this, "ComboBoxMat"};
  ui::Label LabelGr{this, "LabelGr"};
  ui::ComboBox ComboBoxGr{this, "ComboBoxGr"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};

  // p: the last confirmed values, shown when its radius is above 0.
  TFormKolano(Edytor& e, TParametryKolana& p);

 private:
  Edytor& e_;
  TParametryKolana& p_;
  void Uklad();
  void Widocznosc();
  void ButtonOKClick();
};

// "Pierścieniowy..": the ring dialog "Pierścień" (TFormPierscien): the
// description, the side of the ring, its width and division, one
// thickness or the two edge thicknesses, the material. OK writes the ring
// record and the group name; it checks nothing.
class TFormPierscien : public ui::Form {
 public:
  ui::Label LabelOpis{this, "LabelOpis"};
  ui::Edit EditOpis{this, "EditOpis"};
  ui::RadioButton RadioButtonZew{this, "RadioButtonZew"};
  ui::RadioButton RadioButtonWew{this, "RadioButtonWew"};
  ui::Label LabelBp{this, "LabelBp"};
  ui::Edit EditBp{this, "EditBp"};
  ui::UpDown UpDownBp{this, "UpDownBp"};
  ui::Label LabelPodzBp{this, "LabelPodzBp"};
  ui::Edit EditPodzBp{this, "EditPodzBp"};
  ui::UpDown UpDownPodzBp{this, "UpDownPodzBp"};
  ui::Label LabelGr{this, "LabelGr"};
  ui::ComboBox ComboBoxGr{this, "ComboBoxGr"};
  ui::Label LabelMat{this, "LabelMat"};
  ui::ComboBox ComboBoxMat{this, "ComboBoxMat"};
  ui::CheckBox CheckBoxZmienna{this, "CheckBoxZmienna"};
  ui::Label LabelG1{this, "LabelG1"};
  ui::Edit EditG1{this, "EditG1"};
  ui::UpDown UpDownG1{this, "UpDownG1"};
  ui::Label LabelG2{this, "LabelG2"};
  ui::Edit EditG2{this, "EditG2"};
  ui::UpDown UpDownG2{this, "UpDownG2"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};

  // p: the last confirmed values, shown when its width is above 0; opis:
  // the group name written on OK.
  TFormPierscien(Edytor& e, TParametryPierscienia& p, std::string& opis);

 private:
  Edytor& e_;
  TParametryPierscienia& p_;
  std::string& opis_;
  void Uklad();
  void Zmienna();
  void ButtonOKClick();
};

// "Króciec..": the nozzle dialog "Króciec" (TFormKrociec): the nozzle's
// diameter, height, depth, circumferential division and wall thickness,
// the model (half or whole), the band on the cylinder, the optional pad.
// OK resolves the three thickness boxes, corrects what it must (telling
// so) and writes the nozzle record.
class TFormKrociec : public ui::Form {
 public:
  ui::GroupBox GroupBoxKrociec{this, "GroupBoxKrociec"};
  ui::Label LabelD{&GroupBoxKrociec, "LabelD"}, LabelH{&GroupBoxKrociec, "LabelH"},
      LabelG{&GroupBoxKrociec, "LabelG"}, LabelPodz1{&GroupBoxKrociec, "LabelPodz1"},
      LabelPodz2{&GroupBoxKrociec, "LabelPodz2"}, LabelGrK1{&GroupBoxKrociec, "LabelGrK1"},
      LabelGrK2{&GroupBoxKrociec, "LabelGrK2"};
  ui::Edit EditD{&GroupBoxKrociec, "EditD"}, EditH{&GroupBoxKrociec, "EditH"}, EditG{&GroupBoxKrociec, "EditG"},
      EditPodz{&GroupBoxKrociec, "EditPodz"};
  ui::UpDown UpDownD{&GroupBoxKrociec, "UpDownD"}, UpDownH{&GroupBoxKrociec, "UpDownH"},
      UpDownG{&GroupBoxKrociec, "UpDownG"}, UpDownPodz{&GroupBoxKrociec, "UpDownPodz"};
  ui::ComboBox ComboBoxGrK{&GroupBoxKrociec, "ComboBoxGrK"};
  ui::GroupBox GroupBoxModel{this, "GroupBoxModel"};
  ui::RadioButton RadioButtonPol{&GroupBoxModel, "RadioButtonPol"};
  ui::RadioButton RadioButtonPelny{&GroupBoxModel, "RadioButtonPelny"};
  ui::GroupBox GroupBoxWalec{this, "GroupBoxWalec"};
  ui::Label LabelB1{&GroupBoxWalec, "LabelB1"}, LabelB2{&GroupBoxWalec, "LabelB2"},
      LabelPodzB1{&GroupBoxWalec, "LabelPodzB1"}, LabelPodzB2{&GroupBoxWalec, "LabelPodzB2"},
      LabelGrB1{&GroupBoxWalec, "LabelGrB1"}, LabelGrB2{&GroupBoxWalec, "LabelGrB2"};
  ui::Edit EditB{&GroupBoxWalec, "EditB"}, EditPodzB{&GroupBoxWalec, "EditPodzB"};
  ui::UpDown UpDownB{&GroupBoxWalec, "UpDownB"}, UpDownPodzB{&GroupBoxWalec, "UpDownPodzB"};
  ui::ComboBox ComboBoxGrB{&GroupBoxWalec, "ComboBoxGrB"};
  ui::CheckBox CheckBoxNakladka{this, "CheckBoxNakladka"};
  ui::GroupBox GroupBoxNakladka{this, "GroupBoxNakladka"};
  ui::Label LabelP{&GroupBoxNakladka, "LabelP"}, LabelPodzP1{&GroupBoxNakladka, "LabelPodzP1"},
      LabelPodzP2{&GroupBoxNakladka, "LabelPodzP2"}, LabelGrP1{&GroupBoxNakladka, "LabelGrP1"},
      LabelGrP2{&GroupBoxNakladka, "LabelGrP2"};
  ui::Edit EditP{&GroupBoxNakladka, "EditP"}, EditPodzP{&GroupBoxNakladka, "EditPodzP"};
  ui::UpDown UpDownP{&GroupBoxNakladka, "UpDownP"}, UpDownPodzP{&GroupBoxNakladka, "UpDownPodzP"};
  ui::ComboBox ComboBoxGrP{&GroupBoxNakladka, "ComboBoxGrP"};
  ui::Label LabelOpis{this, "LabelOpis"};
  ui::Edit EditOpis{this, "EditOpis"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};

  // p: the last confirmed values, shown when its diameter is above 0;
  // opis: the nozzle's description written on OK.
  TFormKrociec(Edytor& e, TParametryKrocca& p, std::string& opis);

 private:
  Edytor& e_;
  TParametryKrocca& p_;
  std::string& opis_;
  void Uklad();
  void ButtonOKClick();
};

// The thickness number of a fitting dialog's box: in a plate of kind 3 its
// list position; the record of an entry chosen from the list; otherwise the
// first record of exactly the typed value, or a record of it alone
// appended. 0 after "Grubość musi być dodatnia" when the typed text is no
// positive number, or after the message when .GRU cannot be read or
// written.
std::int32_t GruboscOkuciaZPola(Edytor& e, const ui::ComboBox& gr);

}  // namespace qd6::edytor
