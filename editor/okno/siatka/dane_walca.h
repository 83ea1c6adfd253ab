#pragma once
// "Walec..": the dialog "Bryły obrotowe i pochodne" (TFormDaneWalca) of the
// cylinder, the barrel, the shell vault "Łupina" (or its "Konoida") and the
// side surface of a profile read from a text file, with the height, radius,
// angle, divisions, base centre, axis, material and a constant or
// height-varying thickness; the shell relabels the boxes as its length,
// width, divisions and rise. OK writes the editor's solid record (and the
// profile) for the cylinder generator.
#include <array>
#include <string>
#include <vector>

#include "editor/siatka/bryly.h"
#include "ui/dialogi.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"
#include "ui/opis_formularza.h"
#include "ui/pojemniki.h"
#include "ui/pola.h"

namespace qd6::edytor {

struct Edytor;

// The material, thickness and height-varying thickness controls the
// cylinder and cone dialogs share.
struct PolaGrubosciBryly {
  ui::Label& LabelMat;
  ui::ComboBox& ComboBoxMat;
  ui::Label& LabelGr;
  ui::ComboBox& ComboBoxGr;
  ui::CheckBox& CheckBoxZm;
  ui::GroupBox& GroupBoxGr;
  ui::Label &LabelGrP1, &LabelGrP2;
  ui::Edit& EditGrP;
  ui::UpDown& UpDownGrP;
  ui::Label &LabelGrH1, &LabelGrH2;
  ui::Edit& EditGrH;
  ui::UpDown& UpDownGrH;
  ui::Edit& EditH;  // the height the top thickness is at
};
// Their captions and their description: the material row, the thickness
// row with the variable-thickness box, and under them the group of the two
// thicknesses (its place kept while it is hidden); `naWysokosci` the
// caption of the top thickness.
ui::Column OpisGrubosciBryly(const PolaGrubosciBryly& p, const char* naWysokosci);
// The group " Wsp.środka podstawy " with its rows X, Y, Z.
ui::Group OpisSrodkaBryly(ui::GroupBox& g, const std::array<ui::Label*, 3>& l, const std::array<ui::Edit*, 3>& p,
                          const std::array<ui::UpDown*, 3>& u);
// "Zakończ klawiszem Enter" (hidden) and the buttons of a solid dialog:
// "?", OK with its hint `podpowiedzOK`, "Anuluj", at the right.
ui::Buttons PrzyciskiBryly(ui::Label& enter, ui::SpeedButton& pomoc, ui::Button& ok, ui::SpeedButton& anuluj,
                           const char* podpowiedzOK);
// The variable-thickness box ticked or not: the two thicknesses start
// from the list's, the box replaces the list.
void GruboscZmiennaBryly(const PolaGrubosciBryly& p);

class TFormDaneWalca : public ui::Form {
 public:
  ui::Label LabelOpis{this, "LabelOpis"};
  ui::Edit EditOpis{this, "EditOpis"};
  ui::RadioButton RadioButtonWalc{this, "RadioButtonWalc"};
  ui::RadioButton RadioButtonBecz{this, "RadioButtonBecz"};
  ui::RadioButton RadioButtonLup{this, "RadioButtonLup"};
  ui::RadioButton RadioButtonBok{this, "RadioButtonBok"};
  ui::Label LabelH{this, "LabelH"};
  ui::Edit EditH{this, "EditH"};
  ui::UpDown UpDownH{this, "UpDownH"};
  ui::Label LabelR{this, "LabelR"};
  ui::Edit EditR{this, "EditR"};
  ui::UpDown UpDownR{this, "UpDownR"};
  ui::Label LabelK{this, "LabelK"};
  ui::Edit EditK{this, "EditK"};
  ui::UpDown UpDownK{this, "UpDownK"};
  ui::Label LabelPh{this, "LabelPh"};
  ui::Edit EditPh{this, "EditPh"};
  ui::UpDown UpDownPh{this, "UpDownPh"};
  ui::Label LabelRp{this, "LabelRp"};
  ui::Edit EditRp{this, "EditRp"};
  ui::UpDown UpDownRp{this, "UpDownRp"};
  ui::Label LabelPk{this, "LabelPk"};
  ui::Edit EditPk{this, "EditPk"};
  ui::UpDown UpDownPk{this, "UpDownPk"};
  ui::CheckBox CheckBoxKono{this, "CheckBoxKono"};
  ui::GroupBox GroupBoxSrodek{this, "GroupBoxSrodek"};
  ui::Label LabelX0{&GroupBoxSrodek, "LabelX0"};
  ui::Edit EditX0{&GroupBoxSrodek, "EditX0"};
  ui::UpDown UpDownX0{&GroupBoxSrodek, "UpDownX0"};
  ui::Label LabelY0{&GroupBoxSrodek, "LabelY0"};
  ui::Edit EditY0{&GroupBoxSrodek, "EditY0"};
  ui::UpDown UpDownY0{&GroupBoxSrodek, "UpDownY0"};
  ui::Label LabelZ0{&GroupBoxSrodek, "LabelZ0"};
  ui::Edit EditZ0{&GroupBoxSrodek, "EditZ0"};
  ui::UpDown UpDownZ0{&GroupBoxSrodek, "UpDownZ0"};
  ui::GroupBox GroupBoxOs{this, "GroupBoxOs"};
  ui::RadioButton RadioButtonX{&GroupBoxOs, "RadioButtonX"};
  ui::RadioButton RadioButtonY{&GroupBoxOs, "RadioButtonY"};
  ui::RadioButton RadioButtonZ{&GroupBoxOs, "RadioButtonZ"};
  ui::Label LabelMat{this, "LabelMat"};
  ui::ComboBox ComboBoxMat{this, "ComboBoxMat"};
  ui::Label LabelGr{this, "LabelGr"};
  ui::ComboBox ComboBoxGr{this, "ComboBoxGr"};
  ui::CheckBox CheckBoxZm{this, "CheckBoxZm"};
  ui::GroupBox GroupBoxGr{this, "GroupBoxGr"};
  ui::Label LabelGrP1{&GroupBoxGr, "LabelGrP1"};
  ui::Label LabelGrP2{&GroupBoxGr, "LabelGrP2"};
  ui::Edit EditGrP{&GroupBoxGr, "EditGrP"};
  ui::UpDown UpDownGrP{&GroupBoxGr, "UpDownGrP"};
  ui::Label LabelGrH1{&GroupBoxGr, "LabelGrH1"};
  ui::Label LabelGrH2{&GroupBoxGr, "LabelGrH2"};
  ui::Edit EditGrH{&GroupBoxGr, "EditGrH"};
  ui::UpDown UpDownGrH{&GroupBoxGr, "UpDownGrH"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::OpenDialog OpenDialog1{this, "OpenDialog1"};

  explicit TFormDaneWalca(Edytor& e);

 private:
  Edytor& e_;
  void UlozPola();
  void PodlaczPola();
  void PodlaczPrzyciski();
  void Otworz();
  // The boxes of the chosen kind: captions and defaults, then the record's
  // values when it holds a surface (not for the profile).
  void Rodzaj();
  // The profile file chosen and read; false when the choice is cancelled
  // or the file holds no profile.
  bool CzytajProfil();
  void ButtonOKClick();
  std::vector<TPunktProfilu> profil_;
  PolaGrubosciBryly Grubosci() {
    return {LabelMat,  ComboBoxMat, LabelGr, ComboBoxGr, CheckBoxZm, GroupBoxGr, LabelGrP1, LabelGrP2,
            EditGrP,   UpDownGrP,   LabelGrH1, LabelGrH2, EditGrH,  UpDownGrH,  EditH};
  }
};

// The material list (shown with its label when the task has materials, the
// first selected) and the thickness list ("0,25 m", then the task's
// thicknesses, the first selected) of the solid dialogs.
void WypelnijListyBryly(Edytor& e, ui::Label& labelMat, ui::ComboBox& mat, ui::ComboBox& gr);
// The number of thickness t in .GRU (the last equal record), the record of
// t alone appended (the file made) when none is equal; 0 after the message
// when the file cannot be read or written.
std::int32_t NumerGrubosciBryly(Edytor& e, double t);

// Reads a side-surface profile file (code page 1250): a description line,
// then "number radius height" a line. False with the line's message when a
// line does not hold the three numbers, or fewer than two points are read.
bool CzytajProfilPobocznicy(const Edytor& e, const std::string& plik, std::string& opis, std::vector<TPunktProfilu>& punkty);

}  // namespace qd6::edytor
