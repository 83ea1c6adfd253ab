#pragma once
// The support-kind dialogs: "Podpora sztywna", "Podpora podatna", "Słup jako
// podpora", "Ściana jako podpora ciągła", and "Usuwanie podpór" that asks which directions to delete. Each
// shows what the model type offers; OK turns the fields into the support
// type (Typ()) or the chosen directions; a bad value is refused with the
// system's message and the dialog stays open. Opened to show a stored type
// (pokaz), a kind dialog shows the current type read-only, its values in
// yellow, without "Anuluj"; only the description can be changed.
#include <functional>
#include <string>

#include "common/rekordy_podpor.h"
#include "editor/podpory/podpory.h"
#include "ui/dialogi.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"
#include "ui/plotna.h"
#include "ui/pojemniki.h"

namespace qd6::edytor {

struct Edytor;

class TFormSztywna : public ui::Form {
 public:
  ui::Label LabelOpis{this, "LabelOpis"};
  ui::Edit EditOpis{this, "EditOpis"};
  // "Z" clears the description; "?" the advice.
  ui::SpeedButton SpeedButton1{this, "SpeedButton1"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::Label LabelPodp{this, "LabelPodp"};
  ui::CheckBox CheckBoxX{this, "CheckBoxX"};
  ui::CheckBox CheckBoxY{this, "CheckBoxY"};
  ui::CheckBox CheckBoxZ{this, "CheckBoxZ"};
  ui::SpeedButton SpeedButtonPdp{this, "SpeedButtonPdp"};
  ui::Label Label2{this, "Label2"};
  ui::CheckBox CheckBoxXX{this, "CheckBoxXX"};
  ui::CheckBox CheckBoxYY{this, "CheckBoxYY"};
  ui::CheckBox CheckBoxZZ{this, "CheckBoxZZ"};
  ui::SpeedButton SpeedButtonUtw{this, "SpeedButtonUtw"};
  ui::CheckBox CheckBoxDodaj{this, "CheckBoxDodaj"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  // "Następny typ podpory": shown while "Pokaż typ" browses the types.
  ui::UpDown UpDownNext{this, "UpDownNext"};
  // "Rysuj", shown in show mode: runs Rysuj (the picture of the sketch).
  ui::SpeedButton SpeedButtonRysuj{this, "SpeedButtonRysuj"};
  std::function<void()> Rysuj;
  explicit TFormSztywna(Edytor& e, bool pokaz = false);
  // Closed without the next-type arrows, the browse ends.
  ~TFormSztywna() override;
  // The type the fields describe (kind 1), after OK.
  TTypPodpory Typ() const;

 private:
  Edytor& e_;
  bool nastepny_ = false;
};

// "Fundament jako podpora": a rigid footing on a Winkler subgrade, its
// modulus C and its sizes X, Y, Z (kind 5).
class TFormFund : public ui::Form {
 public:
  ui::Label LabelOpis{this, "LabelOpis"};
  ui::Edit EditOpis{this, "EditOpis"};
  // "Z" clears the description; "?" the advice.
  ui::SpeedButton SpeedButton1{this, "SpeedButton1"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::Label Label1{this, "Label1"};
  ui::Label Label2{this, "Label2"};
  ui::Label LabelC{this, "LabelC"};
  ui::Edit EditC{this, "EditC"};
  ui::UpDown UpDownC{this, "UpDownC"};
  ui::Label LabelX{this, "LabelX"};
  ui::Edit EditX{this, "EditX"};
  ui::UpDown UpDownX{this, "UpDownX"};
  ui::Label LabelY{this, "LabelY"};
  ui::Edit EditY{this, "EditY"};
  ui::UpDown UpDownY{this, "UpDownY"};
  ui::Label LabelZ{this, "LabelZ"};
  ui::Edit EditZ{this, "EditZ"};
  ui::UpDown UpDownZ{this, "UpDownZ"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::UpDown UpDownNext{this, "UpDownNext"};
  // "Rysuj", shown in show mode: runs Rysuj (the picture of the sketch).
  ui::SpeedButton SpeedButtonRysuj{this, "SpeedButtonRysuj"};
  std::function<void()> Rysuj;
  explicit TFormFund(Edytor& e, bool pokaz = false);
  ~TFormFund() override;
  // The type the fields describe (kind 5): without a description the name
  // "Fund." X/Y/Z/C as typed; the components the model type's footing holds.
  TTypPodpory Typ() const;

 private:
  Edytor& e_;
  bool nastepny_ = false;
};

class TFormPodatna : public ui::Form {
 public:
  ui::Label LabelOpis{this, "LabelOpis"};
  ui::Edit EditOpis{this, "EditOpis"};
  // "Z" clears the description; "?" the advice.
  ui::SpeedButton SpeedButton1{this, "SpeedButton1"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::CheckBox CheckBoxX{this, "CheckBoxX"};
  ui::CheckBox CheckBoxY{this, "CheckBoxY"};
  ui::CheckBox CheckBoxZ{this, "CheckBoxZ"};
  ui::ComboBox ComboBoxX{this, "ComboBoxX"};
  ui::ComboBox ComboBoxY{this, "ComboBoxY"};
  ui::ComboBox ComboBoxZ{this, "ComboBoxZ"};
  ui::RadioButton RadioButtonUtw{this, "RadioButtonUtw"};
  ui::RadioButton RadioButtonBez{this, "RadioButtonBez"};
  ui::CheckBox CheckBoxXX{this, "CheckBoxXX"};
  ui::CheckBox CheckBoxYY{this, "CheckBoxYY"};
  ui::CheckBox CheckBoxZZ{this, "CheckBoxZZ"};
  ui::ComboBox ComboBoxXX{this, "ComboBoxXX"};
  ui::ComboBox ComboBoxYY{this, "ComboBoxYY"};
  ui::ComboBox ComboBoxZZ{this, "ComboBoxZZ"};
  ui::CheckBox CheckBoxLiniowa{this, "CheckBoxLiniowa"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  // Closed by the window's close box during a browse, the elastic dialog
  // leaves the type's number, so the same type is shown again.
  ui::UpDown UpDownNext{this, "UpDownNext"};
  // "Rysuj", shown in show mode: runs Rysuj (the picture of the sketch).
  ui::SpeedButton SpeedButtonRysuj{this, "SpeedButtonRysuj"};
  std::function<void()> Rysuj;
  explicit TFormPodatna(Edytor& e, bool pokaz = false);
  // The type the fields describe (kind 2, or 6 for "Podpora liniowa").
  TTypPodpory Typ() const;
  // A stored type to be changed: its components checked with their
  // stiffnesses, "Utwierdzenie" when it holds a rotation, "Podpora
  // liniowa" for a line spring.
  void UstawTyp(const TTypPodpory& t);

 private:
  Edytor& e_;
  UkladPodatnej uklad_;
  bool nastepny_ = false;
  ui::CheckBox* Pole(int k);
  ui::ComboBox* Lista(int k);
  void Jednostki();
  void Utwierdzenie();
  void ButtonOKClick();
};

class TFormSlup : public ui::Form {
 public:
  // The frame (made first, so it lies under the controls): the left bevel
  // round the groups, the right one round the sketch and the buttons.
  ui::Bevel Bevel1{this, "Bevel1"};
  ui::Bevel Bevel2{this, "Bevel2"};
  ui::Label LabelOpis{this, "LabelOpis"};
  ui::Edit EditOpis{this, "EditOpis"};
  // "Z" clears the description; "?" the advice.
  ui::SpeedButton SpeedButton1{this, "SpeedButton1"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  // The column above the plate, its group shown while "  Słup NAD" is
  // checked.
  ui::CheckBox CheckBoxSlupG{this, "CheckBoxSlupG"};
  ui::GroupBox GroupBoxSlupG{this, "GroupBoxSlupG"};
  ui::Label LabelBg{&GroupBoxSlupG, "LabelBg"};
  ui::ComboBox ComboBoxEg{&GroupBoxSlupG, "ComboBoxEg"};
  ui::Label LabelEg{&GroupBoxSlupG, "LabelEg"};
  ui::Edit EditEg{&GroupBoxSlupG, "EditEg"};
  ui::UpDown UpDownEg{&GroupBoxSlupG, "UpDownEg"};
  ui::Label LabelHg{&GroupBoxSlupG, "LabelHg"};
  ui::Edit EditHg{&GroupBoxSlupG, "EditHg"};
  ui::UpDown UpDownHg{&GroupBoxSlupG, "UpDownHg"};
  ui::Label LabelXg{&GroupBoxSlupG, "LabelXg"};
  ui::Edit EditXg{&GroupBoxSlupG, "EditXg"};
  ui::UpDown UpDownXg{&GroupBoxSlupG, "UpDownXg"};
  ui::Label LabelYg{&GroupBoxSlupG, "LabelYg"};
  ui::Edit EditYg{&GroupBoxSlupG, "EditYg"};
  ui::UpDown UpDownYg{&GroupBoxSlupG, "UpDownYg"};
  ui::CheckBox CheckBoxOkrG{&GroupBoxSlupG, "CheckBoxOkrG"};
  ui::CheckBox CheckBoxPgG{&GroupBoxSlupG, "CheckBoxPgG"};
  // The thickness of the plate round the column (plate models).
  ui::GroupBox GroupBoxGr{this, "GroupBoxGr"};
  ui::RadioButton RadioButton3x{&GroupBoxGr, "RadioButton3x"};
  ui::RadioButton RadioButtonBz{&GroupBoxGr, "RadioButtonBz"};
  ui::RadioButton RadioButtonPy{&GroupBoxGr, "RadioButtonPy"};
  // The column under the plate.
  ui::GroupBox GroupBoxSlupD{this, "GroupBoxSlupD"};
  ui::Label LabelBd{&GroupBoxSlupD, "LabelBd"};
  ui::ComboBox ComboBoxEd{&GroupBoxSlupD, "ComboBoxEd"};
  ui::Label LabelEd{&GroupBoxSlupD, "LabelEd"};
  ui::Edit EditEd{&GroupBoxSlupD, "EditEd"};
  ui::UpDown UpDownEd{&GroupBoxSlupD, "UpDownEd"};
  ui::Label LabelHd{&GroupBoxSlupD, "LabelHd"};
  ui::Edit EditHd{&GroupBoxSlupD, "EditHd"};
  ui::UpDown UpDownHd{&GroupBoxSlupD, "UpDownHd"};
  ui::Label LabelXd{&GroupBoxSlupD, "LabelXd"};
  ui::Edit EditXd{&GroupBoxSlupD, "EditXd"};
  ui::UpDown UpDownXd{&GroupBoxSlupD, "UpDownXd"};
  ui::Label LabelYd{&GroupBoxSlupD, "LabelYd"};
  ui::Edit EditYd{&GroupBoxSlupD, "EditYd"};
  ui::UpDown UpDownYd{&GroupBoxSlupD, "UpDownYd"};
  ui::CheckBox CheckBoxOkrD{&GroupBoxSlupD, "CheckBoxOkrD"};
  ui::CheckBox CheckBoxPdG{&GroupBoxSlupD, "CheckBoxPdG"};
  ui::CheckBox CheckBoxPdD{&GroupBoxSlupD, "CheckBoxPdD"};
  ui::CheckBox CheckBoxPodZ{&GroupBoxSlupD, "CheckBoxPodZ"};
  // The unit weight's label in two lines.
  ui::Label LabelCW{&GroupBoxSlupD, "LabelCW"};
  ui::Label LabelCW2{&GroupBoxSlupD, "LabelCW2"};
  ui::Edit EditCW{&GroupBoxSlupD, "EditCW"};
  ui::UpDown UpDownCW{&GroupBoxSlupD, "UpDownCW"};
  ui::Label LabelKat{&GroupBoxSlupD, "LabelKat"};
  ui::Edit EditKat{&GroupBoxSlupD, "EditKat"};
  ui::UpDown UpDownKat{&GroupBoxSlupD, "UpDownKat"};
  // "Zero": the turn back to 0, shown while it is not 0.
  ui::SpeedButton SpeedButtonZero{&GroupBoxSlupD, "SpeedButtonZero"};
  // The stiffness reduction of transfer slabs.
  ui::GroupBox GroupBoxTr{this, "GroupBoxTr"};
  ui::Label LabelRed{&GroupBoxTr, "LabelRed"};
  ui::Label LabelRed2{&GroupBoxTr, "LabelRed2"};
  ui::Edit EditRed{&GroupBoxTr, "EditRed"};
  ui::UpDown UpDownRed{&GroupBoxTr, "UpDownRed"};
  // The outlines of columns and walls on the main sketch, as "Zarys ścian i
  // słupów" of the "Pokaż" menu.
  ui::CheckBox CheckBoxZarys{&GroupBoxTr, "CheckBoxZarys"};
  // "Zakończ klawiszem Enter", shown while a number is typed.
  ui::Label LabelEnter{this, "LabelEnter"};
  // A footing on a Winkler subgrade under the column.
  ui::CheckBox CheckBoxFund{this, "CheckBoxFund"};
  ui::GroupBox GroupBoxFund{this, "GroupBoxFund"};
  ui::Label LabelCo{&GroupBoxFund, "LabelCo"};
  ui::Edit EditCo{&GroupBoxFund, "EditCo"};
  ui::UpDown UpDownCo{&GroupBoxFund, "UpDownCo"};
  ui::Label LabelXf{&GroupBoxFund, "LabelXf"};
  ui::Edit EditXf{&GroupBoxFund, "EditXf"};
  ui::UpDown UpDownXf{&GroupBoxFund, "UpDownXf"};
  ui::Label LabelYf{&GroupBoxFund, "LabelYf"};
  ui::Edit EditYf{&GroupBoxFund, "EditYf"};
  ui::UpDown UpDownYf{&GroupBoxFund, "UpDownYf"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  // The support base (editor/okno/podpory/okno_bazy_podpor.cpp): the
  // description saved to or read from a ".slp" file.
  ui::SpeedButton SpeedButtonZapisz{this, "SpeedButtonZapisz"};
  ui::SpeedButton SpeedButtonCzytaj{this, "SpeedButtonCzytaj"};
  ui::SaveDialog SaveDialog{this, "SaveDialog"};
  ui::OpenDialog OpenDialog{this, "OpenDialog"};
  // The sketch of the column as the fields describe it.
  ui::PaintBox PaintBox1{this, "PaintBox1"};
  ui::UpDown UpDownNext{this, "UpDownNext"};
  // "Rysuj", shown in show mode: runs Rysuj (the picture of the sketch).
  ui::SpeedButton SpeedButtonRysuj{this, "SpeedButtonRysuj"};
  std::function<void()> Rysuj;
  explicit TFormSlup(Edytor& e, bool pokaz = false);
  // The code flag comes back as the dialog found it.
  ~TFormSlup() override;
  // The type the fields describe (kind 3), after OK.
  TTypPodpory Typ() const;

 private:
  Edytor& e_;
  bool betonWgEN_ = true;
  bool nastepny_ = false;
  std::string KodOpisu() const;
  void ButtonOKClick();
  // The checks of OK, each refusing with its message; false on the first.
  bool SprawdzPola();
  void PodlaczBaze(bool pokaz);
  void Zapisz();
  void Czytaj();
  void RysujSzkic();
  // The form's description: the frame, the groups from the top, the
  // sketch and the buttons.
  void Opisz();
  // A choice in the upper or the lower class list.
  void ZmianaGornej();
  void ZmianaDolnej();
  bool zmianaKlasy_ = false;
};

class TFormSciana : public ui::Form {
 public:
  // The frame, as in the column dialog.
  ui::Bevel Bevel1{this, "Bevel1"};
  ui::Bevel Bevel2{this, "Bevel2"};
  ui::Label LabelOpis{this, "LabelOpis"};
  ui::Edit EditOpis{this, "EditOpis"};
  // "Z" clears the description; "?" the advice.
  ui::SpeedButton SpeedButton1{this, "SpeedButton1"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  // The wall above the plate, its group shown while "  Ściana NAD" is
  // checked; the same group holds the upper layer of a wall of two layers
  // over its height, whose unit weight is asked too.
  ui::CheckBox CheckBoxNad{this, "CheckBoxNad"};
  ui::GroupBox GroupBoxNad{this, "GroupBoxNad"};
  ui::Label LabelBg{&GroupBoxNad, "LabelBg"};
  ui::ComboBox ComboBoxEg{&GroupBoxNad, "ComboBoxEg"};
  ui::CheckBox CheckBoxPgG{&GroupBoxNad, "CheckBoxPgG"};
  ui::Label LabelEg{&GroupBoxNad, "LabelEg"};
  ui::Edit EditEg{&GroupBoxNad, "EditEg"};
  ui::UpDown UpDownEg{&GroupBoxNad, "UpDownEg"};
  ui::Label LabelHg{&GroupBoxNad, "LabelHg"};
  ui::Edit EditHg{&GroupBoxNad, "EditHg"};
  ui::UpDown UpDownHg{&GroupBoxNad, "UpDownHg"};
  ui::Label LabelGg{&GroupBoxNad, "LabelGg"};
  ui::Edit EditGg{&GroupBoxNad, "EditGg"};
  ui::UpDown UpDownGg{&GroupBoxNad, "UpDownGg"};
  ui::Label LabelCwG{&GroupBoxNad, "LabelCwG"};
  ui::Edit EditCwg{&GroupBoxNad, "EditCwg"};
  ui::UpDown UpDownCwG{&GroupBoxNad, "UpDownCwG"};
  ui::GroupBox GroupBoxDwie{this, "GroupBoxDwie"};
  ui::CheckBox CheckBoxDwie{&GroupBoxDwie, "CheckBoxDwie"};
  // The wall under the plate (the lower layer of two).
  ui::GroupBox GroupBoxPod{this, "GroupBoxPod"};
  ui::Label LabelBd{&GroupBoxPod, "LabelBd"};
  ui::ComboBox ComboBoxEd{&GroupBoxPod, "ComboBoxEd"};
  ui::Label LabelEd{&GroupBoxPod, "LabelEd"};
  ui::Edit EditEd{&GroupBoxPod, "EditEd"};
  ui::UpDown UpDownEd{&GroupBoxPod, "UpDownEd"};
  ui::Label LabelHd{&GroupBoxPod, "LabelHd"};
  ui::Edit EditHd{&GroupBoxPod, "EditHd"};
  ui::UpDown UpDownHd{&GroupBoxPod, "UpDownHd"};
  ui::Label LabelGd{&GroupBoxPod, "LabelGd"};
  ui::Edit EditGd{&GroupBoxPod, "EditGd"};
  ui::UpDown UpDownGd{&GroupBoxPod, "UpDownGd"};
  ui::CheckBox CheckBoxPdG{&GroupBoxPod, "CheckBoxPdG"};
  ui::CheckBox CheckBoxPdD{&GroupBoxPod, "CheckBoxPdD"};
  ui::CheckBox CheckBoxPodZ{&GroupBoxPod, "CheckBoxPodZ"};
  // The unit weight's label in two lines.
  ui::Label LabelCW{&GroupBoxPod, "LabelCW"};
  ui::Label LabelCW2{&GroupBoxPod, "LabelCW2"};
  ui::Edit EditCW{&GroupBoxPod, "EditCW"};
  ui::UpDown UpDownCW{&GroupBoxPod, "UpDownCW"};
  // The horizontal in-plane stiffness (wall and shell models); its "?"
  // does nothing.
  ui::GroupBox GroupBoxSztT{this, "GroupBoxSztT"};
  ui::Edit EditSztT{&GroupBoxSztT, "EditSztT"};
  ui::SpeedButton SpeedButtonHelp2{&GroupBoxSztT, "SpeedButtonHelp2"};
  // The stiffness reduction of transfer slabs, and the outlines of columns
  // and walls on the main sketch, as "Zarys ścian i słupów" of the "Pokaż"
  // menu.
  ui::GroupBox GroupBoxTr{this, "GroupBoxTr"};
  ui::Label LabelRed{&GroupBoxTr, "LabelRed"};
  ui::Label LabelRed2{&GroupBoxTr, "LabelRed2"};
  ui::Edit EditRed{&GroupBoxTr, "EditRed"};
  ui::UpDown UpDownRed{&GroupBoxTr, "UpDownRed"};
  ui::CheckBox CheckBoxZarys{&GroupBoxTr, "CheckBoxZarys"};
  ui::Label LabelEnter{this, "LabelEnter"};
  // A strip footing on a Winkler subgrade.
  ui::CheckBox CheckBoxFund{this, "CheckBoxFund"};
  ui::GroupBox GroupBoxFund{this, "GroupBoxFund"};
  ui::Label LabelCo{&GroupBoxFund, "LabelCo"};
  ui::Edit EditCo{&GroupBoxFund, "EditCo"};
  ui::UpDown UpDownCo{&GroupBoxFund, "UpDownCo"};
  ui::Label LabelSzerF{&GroupBoxFund, "LabelSzerF"};
  ui::Label LabelSzerF2{&GroupBoxFund, "LabelSzerF2"};
  ui::Edit EditSzerF{&GroupBoxFund, "EditSzerF"};
  ui::UpDown UpDownSzerF{&GroupBoxFund, "UpDownSzerF"};
  // How the wall's line is picked (define mode only).
  ui::GroupBox GroupBoxWybor{this, "GroupBoxWybor"};
  ui::RadioButton RadioButtonOdcinek{&GroupBoxWybor, "RadioButtonOdcinek"};
  ui::RadioButton RadioButtonLamana{&GroupBoxWybor, "RadioButtonLamana"};
  ui::RadioButton RadioButtonLukiem{&GroupBoxWybor, "RadioButtonLukiem"};
  ui::CheckBox CheckBoxYY{&GroupBoxWybor, "CheckBoxYY"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  // The support base, as in the column dialog.
  ui::SpeedButton SpeedButtonZapisz{this, "SpeedButtonZapisz"};
  ui::SpeedButton SpeedButtonCzytaj{this, "SpeedButtonCzytaj"};
  ui::SaveDialog SaveDialog{this, "SaveDialog"};
  ui::OpenDialog OpenDialog{this, "OpenDialog"};
  ui::PaintBox PaintBox1{this, "PaintBox1"};
  // "Zmień beton na": while a stored type is rewritten, the class lists of
  // the other concrete code (editor/okno/podpory/okno_bazy_podpor.cpp).
  ui::SpeedButton SpeedButtonZmien{this, "SpeedButtonZmien"};
  ui::UpDown UpDownNext{this, "UpDownNext"};
  // "Rysuj", shown in show mode: runs Rysuj (the picture of the sketch).
  ui::SpeedButton SpeedButtonRysuj{this, "SpeedButtonRysuj"};
  std::function<void()> Rysuj;
  // `przepisanie`: a stored type is rewritten (its values preset, a wall of
  // two layers with them).
  explicit TFormSciana(Edytor& e, bool pokaz = false, bool przepisanie = false);
  // The code flag comes back as the dialog found it.
  ~TFormSciana() override;
  // A stored type is rewritten: "Zmień beton na" is offered.
  void TrybPrzepisania();
  // The type the fields describe (kind 4), after OK.
  TTypPodpory Typ() const;

 private:
  Edytor& e_;
  std::string KodOpisu() const;
  void ButtonOKClick();
  bool SprawdzPola();
  void PodlaczBaze(bool pokaz);
  void Zapisz();
  void Czytaj();
  void RysujSzkic();
  void ZmienBeton();
  bool betonWgEN_ = true;
  bool nastepny_ = false;
  // The task's concrete, and whether the constructor is still running (a
  // stored type of two layers then keeps its own lower layer).
  TMaterial odniesienie_{};
  bool budowa_ = true;
  bool pokaz_ = false;
  bool przepisanie_ = false;
  bool zmianaKlasy_ = false;
  void Strzalki();
  // The form's description: the frame, the groups from the top by the model
  // type and the mode, the sketch and the buttons.
  void Opisz();
  // Whether the wall is of two layers over its height.
  bool DwieWarstwy() const { return CheckBoxDwie.Visible() && CheckBoxDwie.Checked(); }
  bool Nad() const { return CheckBoxNad.Visible() && CheckBoxNad.Checked(); }
  // "Dwie warstwy na wysokości" turned on or off.
  void DwieWarstwyClick();
  // The upper list rebuilt: the classes, "Inny" and, for the upper layer of
  // two, "Mur".
  void ListaGornej(bool mur);
  // A choice in the upper or the lower list: a class, "Inny" or the
  // masonry catalogue.
  void ZmianaGornej();
  void ZmianaDolnej();
  void MurZKatalogu(ui::Edit& modul, ui::Edit& ciezar, ui::Edit& grubosc, char* kody);
};

class TFormUsunPod : public ui::Form {
 public:
  ui::Label Label1{this, "Label1"};
  ui::CheckBox CheckBoxX{this, "CheckBoxX"};
  ui::CheckBox CheckBoxY{this, "CheckBoxY"};
  ui::CheckBox CheckBoxZ{this, "CheckBoxZ"};
  ui::SpeedButton SpeedButton2{this, "SpeedButton2"};
  ui::Label Label2{this, "Label2"};
  ui::CheckBox CheckBoxXx{this, "CheckBoxXx"};
  ui::CheckBox CheckBoxYy{this, "CheckBoxYy"};
  ui::CheckBox CheckBoxZz{this, "CheckBoxZz"};
  ui::SpeedButton SpeedButton1{this, "SpeedButton1"};
  ui::CheckBox CheckBoxZbedne{this, "CheckBoxZbedne"};
  ui::Button ButtonUsun{this, "ButtonUsun"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  // obecne: the components held at the picked supports.
  TFormUsunPod(Edytor& e, const Skladowe& obecne);
  // The directions to delete (a hidden box keeps its component).
  Skladowe DoUsuniecia() const;
};

}  // namespace qd6::edytor
