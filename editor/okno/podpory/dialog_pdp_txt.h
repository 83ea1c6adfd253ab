#pragma once
// "Plik z podatnymi podporami": the supports of a text file listed, moved
// and turned as a whole onto the model ("Sprowadź", "Wróć"), their Z
// springs scaled ("Redukcja"), then attached at OK to the nearest nodes
// within the distance given and stored as .PTX records.
#include <string>
#include <vector>

#include "editor/podpory/podpory_z_pliku.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"
#include "ui/pojemniki.h"
#include "ui/pola.h"

namespace qd6::edytor {

struct Edytor;

class TFormPdpTxt : public ui::Form {
 public:
  ui::ListBox ListBox{this, "ListBox"};
  ui::Label LabelLiczba{this, "LabelLiczba"};
  ui::GroupBox GroupBoxFormat{this, "GroupBoxFormat"};
  ui::RadioButton RadioButtonZmienny{&GroupBoxFormat, "RadioButtonZmienny"};
  ui::RadioButton RadioButtonStaly{&GroupBoxFormat, "RadioButtonStaly"};
  ui::Edit EditWsp{&GroupBoxFormat, "EditWsp"};
  ui::UpDown UpDownWsp{&GroupBoxFormat, "UpDownWsp"};
  ui::Edit EditSil{&GroupBoxFormat, "EditSil"};
  ui::UpDown UpDownSil{&GroupBoxFormat, "UpDownSil"};
  ui::GroupBox GroupBoxDopasowanie{this, "GroupBoxDopasowanie"};
  ui::Label LabelOdl{&GroupBoxDopasowanie, "LabelOdl"};
  ui::Edit EditOdl{&GroupBoxDopasowanie, "EditOdl"};
  ui::UpDown UpDownOdl{&GroupBoxDopasowanie, "UpDownOdl"};
  ui::RadioButton RadioButtonPdp{&GroupBoxDopasowanie, "RadioButtonPdp"};
  ui::RadioButton RadioButtonWez{&GroupBoxDopasowanie, "RadioButtonWez"};
  ui::Label LabelBiegun{this, "LabelBiegun"};
  ui::Label LabelX{this, "LabelX"};
  ui::Edit EditX{this, "EditX"};
  ui::UpDown UpDownX{this, "UpDownX"};
  ui::Edit EditY{this, "EditY"};
  ui::UpDown UpDownY{this, "UpDownY"};
  ui::Edit EditZ{this, "EditZ"};
  ui::UpDown UpDownZ{this, "UpDownZ"};
  ui::Label LabelAl{this, "LabelAl"};
  ui::Edit EditAl{this, "EditAl"};
  ui::UpDown UpDownAl{this, "UpDownAl"};
  ui::SpeedButton SpeedButtonSpr{this, "SpeedButtonSpr"};
  ui::SpeedButton SpeedButtonWroc{this, "SpeedButtonWroc"};
  ui::Label LabelRed{this, "LabelRed"};
  ui::Edit EditRed{this, "EditRed"};
  ui::UpDown UpDownred{this, "UpDownred"};
  ui::SpeedButton SpeedButtonRed{this, "SpeedButtonRed"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::Label LabelEnter{this, "LabelEnter"};

  // wiersze: the lines of the file (at least two).
  TFormPdpTxt(Edytor& e, const std::vector<std::string>& wiersze);

 private:
  Edytor& e_;
  PodporyZPliku plik_;
  std::vector<TPodporaZPliku> odczytane_;  // the points as read, for "Wróć"
  double x0_ = 0, y0_ = 0, z0_ = 0;        // the reference point
  void PokazListePodpor();
  // The arrows, keys and Enter of the small number fields.
  void UstawPolaLiczbowe();
  void ButtonOKClick();
};

}  // namespace qd6::edytor
