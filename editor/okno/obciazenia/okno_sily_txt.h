#pragma once
// "Plik z siłami skupionymi" (TFormSilyTxt): the forces of a text file shown
// as a table, edited as a set (removal, component swap, mirrors, rotation
// and move onto the model, common Z, moments into force pairs) and placed
// in the open case as field forces or as point forces at nodes; the columns
// that come with them are kept in the task's .SLU.
#include <string>
#include <vector>

#include "editor/obciazenia/sily_z_tekstu.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"
#include "ui/pojemniki.h"
#include "ui/pola.h"

namespace qd6::edytor {

struct Edytor;

class TFormSilyTxt : public ui::Form {
 public:
  ui::HeaderControl HeaderControl1{this, "HeaderControl1"};
  ui::ListBox ListBox{this, "ListBox"};
  ui::Label Label1{this, "Label1"};
  ui::Label LabelLiczba{this, "LabelLiczba"};
  ui::Label LabelSumy{this, "LabelSumy"};
  ui::SpeedButton SpeedButtonUsun{this, "SpeedButtonUsun"};
  ui::GroupBox GroupBox1{this, "GroupBox1"};
  ui::RadioButton RadioButtonStaly{&GroupBox1, "RadioButtonStaly"};
  ui::RadioButton RadioButtonZmienny{&GroupBox1, "RadioButtonZmienny"};
  ui::Edit EditWsp{&GroupBox1, "EditWsp"};
  ui::UpDown UpDownWsp{&GroupBox1, "UpDownWsp"};
  ui::Edit EditSil{&GroupBox1, "EditSil"};
  ui::UpDown UpDownSil{&GroupBox1, "UpDownSil"};
  ui::GroupBox GroupBox2{this, "GroupBox2"};
  ui::RadioButton RadioButtonSily{&GroupBox2, "RadioButtonSily"};
  ui::RadioButton RadioButtonWezly{&GroupBox2, "RadioButtonWezly"};
  ui::Label LabelOdl{&GroupBox2, "LabelOdl"};
  ui::Edit EditOdl{&GroupBox2, "EditOdl"};
  ui::UpDown UpDownOdl{&GroupBox2, "UpDownOdl"};
  ui::GroupBox GroupBox4{this, "GroupBox4"};
  ui::RadioButton RadioButtonWez{&GroupBox4, "RadioButtonWez"};
  ui::RadioButton RadioButtonPol{&GroupBox4, "RadioButtonPol"};
  ui::Label LabelMom1{&GroupBox4, "LabelMom1"};
  ui::Label LabelMom2{&GroupBox4, "LabelMom2"};
  ui::Edit EditMom{&GroupBox4, "EditMom"};
  ui::UpDown UpDownMom{&GroupBox4, "UpDownMom"};
  ui::SpeedButton SpeedButtonMom{&GroupBox4, "SpeedButtonMom"};
  ui::GroupBox GroupBoxZamiana{this, "GroupBoxZamiana"};
  ui::SpeedButton SpeedButtonZx{&GroupBoxZamiana, "SpeedButtonZx"};
  ui::SpeedButton SpeedButtonZy{&GroupBoxZamiana, "SpeedButtonZy"};
  ui::GroupBox GroupBox5{this, "GroupBox5"};
  ui::Label LabelBiegun{&GroupBox5, "LabelBiegun"};
  ui::Label LabelX{&GroupBox5, "LabelX"};
  ui::Edit EditX{&GroupBox5, "EditX"};
  ui::UpDown UpDownX{&GroupBox5, "UpDownX"};
  ui::Edit EditY{&GroupBox5, "EditY"};
  ui::UpDown UpDownY{&GroupBox5, "UpDownY"};
  ui::Edit EditZ{&GroupBox5, "EditZ"};
  ui::UpDown UpDownZ{&GroupBox5, "UpDownZ"};
  ui::Label LabelAl{&GroupBox5, "LabelAl"};
  ui::Edit EditAl{&GroupBox5, "EditAl"};
  ui::UpDown UpDownAl{&GroupBox5, "UpDownAl"};
  ui::SpeedButton SpeedButtonSpr{&GroupBox5, "SpeedButtonSpr"};
  ui::SpeedButton SpeedButtonWroc{&GroupBox5, "SpeedButtonWroc"};
  ui::SpeedButton SpeedButtonPoziom{&GroupBox5, "SpeedButtonPoziom"};
  ui::SpeedButton SpeedButtonPion{&GroupBox5, "SpeedButtonPion"};
  ui::Label LabelSkala{this, "LabelSkala"};
  ui::Edit EditSkala{this, "EditSkala"};
  ui::UpDown UpDownSkala{this, "UpDownSkala"};
  ui::Edit EditWspZ{this, "EditWspZ"};
  ui::UpDown UpDownWspZ{this, "UpDownWspZ"};
  ui::SpeedButton SpeedButton1{this, "SpeedButton1"};
  ui::CheckBox CheckBoxDodaj{this, "CheckBoxDodaj"};
  ui::Label LabelDodaj{this, "LabelDodaj"};
  ui::SpeedButton SpeedButtonHelpDodaj{this, "SpeedButtonHelpDodaj"};
  ui::Edit EditOpis{this, "EditOpis"};
  ui::CheckBox CheckBoxOpis{this, "CheckBoxOpis"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::Label LabelEnter{this, "LabelEnter"};

  // `linie`: the file's lines (the description first). With
  // `przemieszczenia` the force columns are read as initial displacements
  // (ux, uy, uz in mm) of the open case's supported nodes.
  TFormSilyTxt(Edytor& e, const std::vector<std::string>& linie, bool przemieszczenia = false);

  // The forces as they stand in the dialog (kind 1 field, 2 point forces).
  const obciazenia::SilyZTekstu& Import() const { return plik_; }
  int Rodzaj() const { return rodzaj_; }
  // Nodes moved onto their forces by OK ("Węzłów do sił").
  bool PrzesunieteWezly() const { return przesuniete_ > 0; }
  // Called with a case-less import: the description the forces carry.
  std::string OpisSchematu() const { return opis_; }

 private:
  Edytor& e_;
  obciazenia::SilyZTekstu plik_;
  std::vector<obciazenia::TSilaImportowana> odczytane_;  // points as read, for "Wróć"
  std::vector<TSilaZTekstu> slupyOdczytane_;
  std::vector<int> wiersze_;                             // list row -> force index
  int rodzaj_ = 1;
  bool przemieszczenia_ = false;
  int przesuniete_ = 0;
  int przesuniecie_ = 0;                                 // case numbers shown shifted by this
  double px_ = 0, py_ = 0, pz_ = 0;                      // the reference point P
  std::string opis_;

  void UstawPola();
  // The description the form is laid out by.
  void Opisz();
  void Rodzaj(int r);
  void WypiszSily();
  void Sumy(const std::string& przedrostek);
  // The moment replacement's controls ("Zastąp momenty").
  void PokazZastepowanie(bool pokaz);
  void ZapamietajOdczytane();
  void ButtonOKClick();
  // OK of the displacement mode: false while the dialog stays open.
  bool PrzemieszczeniaOK(double tolerancja);
  // The open case's name, when it has none: the description as edited.
  void NazwaSchematu(const std::string& domyslna);
  // The open case after its field forces were placed: name, flag,
  // attribute, the force labels; then the factors and attribute any
  // changed case needs.
  void PoSilachPolowych();
  void UzupelnijSchemat();
  // OK with no case open: one new case a case of the file.
  bool NoweSchematy(double skala);
};

}  // namespace qd6::edytor
