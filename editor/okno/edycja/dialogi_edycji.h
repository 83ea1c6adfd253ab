#pragma once
// The dialogs of geometry editing: the options of new bars ("Dodaj pręty"),
// the division ("Podział prętów"), the duplication by a translation
// ("Powielanie elementów") and the point typed by its coordinates ("Punkt").
// Each refuses its bad values with the system's message and stays open.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "editor/edycja/przeksztalcenia.h"
#include "ui/formularz.h"
#include "ui/menu.h"
#include "ui/kontrolki.h"
#include "editor/okno/edycja/dialog_punktu.h"

namespace qd6::edytor {

struct Edytor;

// "OK" (Enter in a field moves to it) and "Anuluj" (closing with abort) of
// a form laid out from its description, and the dialog's background colour
// of the settings.
void PrzyciskiDialogu(ui::Form& f, ui::Button& ok, ui::SpeedButton& anuluj);

class TFormPrzRamy : public ui::Form {
 public:
  ui::Label Label6{this, "Label6"};
  ui::Edit EditPodz{this, "EditPodz"};
  ui::UpDown UpDownPodz{this, "UpDownPodz"};
  ui::Label Label2{this, "Label2"};
  ui::Edit EditDlMin{this, "EditDlMin"};
  ui::UpDown UpDownDlMin{this, "UpDownDlMin"};
  ui::Label Label4{this, "Label4"};
  ui::Label Label5{this, "Label5"};
  ui::Label LabelMat{this, "LabelMat"};
  ui::ComboBox ComboBoxMat{this, "ComboBoxMat"};
  ui::Label LabelPrz{this, "LabelPrz"};
  ui::ComboBox ComboBoxPrz{this, "ComboBoxPrz"};
  ui::Label LabelKier{this, "LabelKier"};
  ui::RadioButton RadioButtonX{this, "RadioButtonX"};
  ui::RadioButton RadioButtonY{this, "RadioButtonY"};
  ui::RadioButton RadioButtonZ{this, "RadioButtonZ"};
  ui::CheckBox CheckBoxCiagle{this, "CheckBoxCiagle"};
  ui::CheckBox CheckBoxPrg{this, "CheckBoxPrg"};
  ui::CheckBox CheckBoxCiegno{this, "CheckBoxCiegno"};
  ui::CheckBox CheckBoxSkurcz{this, "CheckBoxSkurcz"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::Label LabelEnter{this, "LabelEnter"};
  // klawisz takes the keys typed on "OK" for the main window.
  // "Nowy" of the material list opens the dialog of the material's kind.
  ui::PopupMenu PopupMenuMat{this, "PopupMenuMat"};
  ui::MenuItem Stal1{&PopupMenuMat, "Stal1", "Stal.."};
  ui::MenuItem Beton1{&PopupMenuMat, "Beton1", "Beton.."};
  ui::MenuItem Drewno1{&PopupMenuMat, "Drewno1", "Drewno.."};
  ui::MenuItem Inny1{&PopupMenuMat, "Inny1", "Inny.."};
  explicit TFormPrzRamy(Edytor& e, std::function<void(ui::KeyChar&)> klawisz = {});

 private:
  Edytor& e_;
  void ButtonOKClick();
  // The division fields may be changed (not while "Cięgno" is ticked).
  void UstawPodzial(bool wlaczony);
};

// "Podział prętów": division A (every picked bar into equal parts, or a
// first and a last piece of given lengths, or pieces no longer than given)
// or
// division B (one node put into a picked chain at a distance from its start,
// measured along the bars, "M", or along X, Y or Z).
class TFormPodzBelek : public ui::Form {
 public:
  ui::GroupBox GroupBox3{this, "GroupBox3"};
  ui::RadioButton RadioButtonA{&GroupBox3, "RadioButtonA"};
  ui::RadioButton RadioButtonB{&GroupBox3, "RadioButtonB"};
  ui::Label LabelPodz{this, "LabelPodz"};
  ui::Edit EditPodz{this, "EditPodz"};
  ui::UpDown UpDownPodz{this, "UpDownPodz"};
  // "Minimalna" "długość pręta": the task's minimum bar length.
  ui::Label Label3{this, "Label3"};
  ui::Label Label4{this, "Label4"};
  ui::Edit EditDlMin{this, "EditDlMin"};
  ui::UpDown UpDownDlMin{this, "UpDownDlMin"};
  ui::Label Label1{this, "Label1"};
  ui::Edit EditWez{this, "EditWez"};
  ui::UpDown UpDownWez{this, "UpDownWez"};
  ui::GroupBox GroupBoxKierunek{this, "GroupBoxKierunek"};
  ui::RadioButton RadioButtonMod{&GroupBoxKierunek, "RadioButtonMod"};
  ui::RadioButton RadioButtonX{&GroupBoxKierunek, "RadioButtonX"};
  ui::RadioButton RadioButtonY{&GroupBoxKierunek, "RadioButtonY"};
  ui::RadioButton RadioButtonZ{&GroupBoxKierunek, "RadioButtonZ"};
  ui::CheckBox CheckBoxRowno{this, "CheckBoxRowno"};
  // "M": the panel of the first and last pieces and the longest piece.
  ui::SpeedButton SpeedButton{this, "SpeedButton"};
  ui::GroupBox GroupBox1{this, "GroupBox1"};
  ui::Label LabelOdcP{&GroupBox1, "LabelOdcP"};
  ui::Edit EditOdcP{&GroupBox1, "EditOdcP"};
  ui::UpDown UpDownOdcP{&GroupBox1, "UpDownOdcP"};
  ui::Label LabelOdcO{&GroupBox1, "LabelOdcO"};
  ui::Edit EditOdcO{&GroupBox1, "EditOdcO"};
  ui::UpDown UpDownOdcO{&GroupBox1, "UpDownOdcO"};
  ui::CheckBox CheckBoxDl{&GroupBox1, "CheckBoxDl"};
  ui::Edit EditDlMax{&GroupBox1, "EditDlMax"};
  ui::UpDown UpDownDlMax{&GroupBox1, "UpDownDlMax"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  explicit TFormPodzBelek(Edytor& e);
  // Set on "OK" when division B lowered the task's minimum bar length;
  // the caller tells the user on the sketch.
  bool ZmienionoDlugoscMinimalna = false;

 private:
  Edytor& e_;
  // One arrow counter per box with arrows.
  int licznikPodz_ = 0, licznikDlMin_ = 0, licznikWez_ = 0, licznikOdcP_ = 0, licznikOdcO_ = 0,
      licznikDlMax_ = 0;
  void PokazWariant();
  void WlaczPola();
  void ButtonOKClick();
  void PoleLiczby(ui::Edit& pole, bool calkowite);
  void Strzalki(ui::UpDown& u, ui::Edit& pole, int& licznik, double krok, int cyfry,
                std::function<double(double)> granica);
};

class TFormMotyw : public ui::Form {
 public:
  // " Jak powielić ": "Liniowo co" copies by the increments, "Obrotowo co"
  // turns each copy by the angle more about an axis picked next, "Po
  // promieniu o " puts each copy of plane elements the step farther from
  // the centre of the arc that picked them.
  ui::RadioButton RadioButtonLiniowy{this, "RadioButtonLiniowy"};
  ui::RadioButton RadioButtonObrot{this, "RadioButtonObrot"};
  ui::Edit EditKat{this, "EditKat"};
  ui::UpDown UpDownKat{this, "UpDownKat"};
  ui::Label Label2{this, "Label2"};
  ui::RadioButton RadioButtonLustro{this, "RadioButtonLustro"};
  ui::CheckBox CheckBoxProsto{this, "CheckBoxProsto"};
  ui::RadioButton RadioButtonOdcinek{this, "RadioButtonOdcinek"};
  ui::RadioButton RadioButtonPoR{this, "RadioButtonPoR"};
  ui::Edit EditdR{this, "EditdR"};
  ui::UpDown UpDowndR{this, "UpDowndR"};
  // The spiral: the dialog closes at once and the spiral's points follow.
  ui::RadioButton RadioButtonSpirala{this, "RadioButtonSpirala"};
  // "Przesuń elementy" of the translation and the rotation (with one copy
  // only), of the mirror, of the segment and of the radius: the motif
  // itself goes.
  ui::CheckBox CheckBoxPrzesunLi{this, "CheckBoxPrzesunLi"};
  ui::CheckBox CheckBoxPrzesunOb{this, "CheckBoxPrzesunOb"};
  ui::CheckBox CheckBoxPrzesunLu{this, "CheckBoxPrzesunLu"};
  ui::CheckBox CheckBoxPrzesunOd{this, "CheckBoxPrzesunOd"};
  ui::CheckBox CheckBoxPrzesunPoR{this, "CheckBoxPrzesunPoR"};
  // " Skalowanie " of a translation in space trusses and frames: the pole
  // and the scales of the growing copies.
  ui::GroupBox GroupBoxSkala{this, "GroupBoxSkala"};
  ui::Label LabelBiegun{&GroupBoxSkala, "LabelBiegun"};
  ui::Label LabelSkala{&GroupBoxSkala, "LabelSkala"};
  ui::Edit EditX0{&GroupBoxSkala, "EditX0"}, EditY0{&GroupBoxSkala, "EditY0"}, EditZ0{&GroupBoxSkala, "EditZ0"};
  ui::UpDown UpDownX0{&GroupBoxSkala, "UpDownX0"}, UpDownY0{&GroupBoxSkala, "UpDownY0"},
      UpDownZ0{&GroupBoxSkala, "UpDownZ0"};
  ui::Edit EditsX{&GroupBoxSkala, "EditsX"}, EditsY{&GroupBoxSkala, "EditsY"}, EditsZ{&GroupBoxSkala, "EditsZ"};
  ui::UpDown UpDownsX{&GroupBoxSkala, "UpDownsX"}, UpDownsY{&GroupBoxSkala, "UpDownsY"},
      UpDownsZ{&GroupBoxSkala, "UpDownsZ"};
  ui::CheckBox CheckBoxXYZ{&GroupBoxSkala, "CheckBoxXYZ"};
  // The increments: each button ("dX", "dY", "dZ") zeroes its box.
  ui::SpeedButton SpeedButtondX{this, "SpeedButtondX"};
  ui::Edit EditdX{this, "EditdX"};
  ui::UpDown UpDowndX{this, "UpDowndX"};
  ui::SpeedButton SpeedButtondY{this, "SpeedButtondY"};
  ui::Edit EditdY{this, "EditdY"};
  ui::UpDown UpDowndY{this, "UpDowndY"};
  ui::SpeedButton SpeedButtondZ{this, "SpeedButtondZ"};
  ui::Edit EditdZ{this, "EditdZ"};
  ui::UpDown UpDowndZ{this, "UpDowndZ"};
  ui::GroupBox GroupBoxRazy{this, "GroupBoxRazy"};
  ui::Edit EditRazy{&GroupBoxRazy, "EditRazy"};
  ui::UpDown UpDownRazy{&GroupBoxRazy, "UpDownRazy"};
  ui::GroupBox GroupBoxTez{this, "GroupBoxTez"};
  ui::CheckBox CheckBoxPodp{&GroupBoxTez, "CheckBoxPodp"};
  ui::CheckBox CheckBoxGrunt{&GroupBoxTez, "CheckBoxGrunt"};
  ui::CheckBox CheckBoxObc{&GroupBoxTez, "CheckBoxObc"};
  // "Nie pokazu więcej": the next motifs of the command are copied with
  // these settings without the dialog.
  ui::CheckBox CheckBoxPokaz{this, "CheckBoxPokaz"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  // `prety`, `plaskie`: the motif holds bars, plane elements; `poPromieniu`:
  // plane elements picked by an arc, which offers "Po promieniu o ".
  TFormMotyw(Edytor& e, bool prety = true, bool plaskie = false, bool poPromieniu = false);

 private:
  // A translation, rotation or mirror moves the motif.
  bool Przesuwa() const;
  // The boxes of the checked variant shown, the others hidden, the window
  // laid out to the visible groups, the focus on "OK".
  void PokazWariant();
  void ButtonOKClick();
  // The arrows of a number box: `krok` a click, the value shown by `tekst`.
  void Strzalki(ui::UpDown& u, ui::Edit& pole, int& licznik, double krok, std::function<std::string(double)> tekst);
  Edytor& e_;
  int licznikdX_ = 0, licznikdY_ = 0, licznikdZ_ = 0, licznikdR_ = 0, licznikKat_ = 0, licznikRazy_ = 0;
  int licznikBiegun_[3] = {0, 0, 0}, licznikSkala_[3] = {0, 0, 0};
};

// "Razem węzły ": the radius within which nodes are merged ("Promień
// sąsiedztwa", arrows by 0,01 m, never below 0,01 m) and the option
// "Średnie z wybranych", which stays checked.
class TFormRazemAuto : public ui::Form {
 public:
  ui::Label LabelPromien{this, "LabelPromien"};
  ui::Edit EditPromien{this, "EditPromien"};
  ui::UpDown UpDownPromien{this, "UpDownPromien"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::CheckBox CheckBoxSrednie{this, "CheckBoxSrednie"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  explicit TFormRazemAuto(Edytor& e, double promien);
  double Promien = 0;  // m, read on "OK"

 private:
  int licznik_ = 0;
  Edytor& e_;
};

// The arrows of the node dialogs count their clicks from 0 within -100 to
// 100: UstawLicznikStrzalek prepares them; StrzalkaPoliczona tells whether
// a click moved the count (one at the limit did not) and keeps it in
// `poprzednia`.
void UstawLicznikStrzalek(ui::UpDown& u);
// The keys on "OK" of a node or bar dialog: Backspace opens the hint of
// "?", any other key goes to the main window (`klawisz`); the first
// activation shows the dialog's prompter `haslo`, each one puts the focus
// on "OK".
void KlawiszeOK(const Edytor& e, ui::Form& f, ui::Button& ok, ui::SpeedButton& pomoc, std::function<void(ui::KeyChar&)> klawisz,
                const std::string& haslo);
bool StrzalkaPoliczona(const ui::UpDown& u, int& poprzednia);


}  // namespace qd6::edytor
