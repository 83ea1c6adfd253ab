#pragma once
// The support template windows: "Szablon podpór" lists the template's
// columns and walls, deletes and shows them, places them on the plate and
// saves the template to the base; "Przesuwanie szablonu" moves and turns
// the whole template over the plate before it is placed. Each takes the
// main window it redraws and places from (none for a form that is only
// shown, the sample of the form alone: its commands then do nothing).
#include <string>
#include <vector>

#include "editor/podpory/baza_podpor.h"
#include "ui/dialogi.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"
#include "ui/pojemniki.h"
#include "ui/pola.h"

namespace qd6::edytor {

class TFormDane;
struct Edytor;

// Places the template held in memory, asks "Dobre?" and, on "Nie", puts
// the supports and the node coordinates back. True when accepted.
bool UstawPodporySzablonu(Edytor& e, TFormDane& okno);

// "Edycja szablonu" / "Dodanie pozycji": the place and the description of
// the current entry, a new description for the checked entries, or a new
// entry. The description comes from a type of the task, the support base
// or the column or wall dialog.
class TFormEdycjaSzablonu : public ui::Form {
 public:
  ui::Label LabelX{this, "LabelX"};
  ui::Edit EditX{this, "EditX"};
  ui::UpDown UpDownX{this, "UpDownX"};
  ui::Label LabelY{this, "LabelY"};
  ui::Edit EditY{this, "EditY"};
  ui::UpDown UpDownY{this, "UpDownY"};
  ui::Label LabelXk{this, "LabelXk"};
  ui::Edit EditXk{this, "EditXk"};
  ui::UpDown UpDownXk{this, "UpDownXk"};
  ui::Label LabelYk{this, "LabelYk"};
  ui::Edit EditYk{this, "EditYk"};
  ui::UpDown UpDownYk{this, "UpDownYk"};
  ui::Label LabelKat{this, "LabelKat"};
  ui::Edit EditKat{this, "EditKat"};
  ui::UpDown UpDownKat{this, "UpDownKat"};
  ui::CheckBox CheckBoxWsp{this, "CheckBoxWsp"};
  ui::CheckBox CheckBoxPar{this, "CheckBoxPar"};
  ui::Label LabelZadanie{this, "LabelZadanie"};
  ui::ComboBox ComboBoxZadanie{this, "ComboBoxZadanie"};
  ui::SpeedButton SpeedButtonBaza{this, "SpeedButtonBaza"};
  ui::OpenDialog OpenDialog{this, "OpenDialog"};
  ui::SpeedButton SpeedButtonPokaz{this, "SpeedButtonPokaz"};
  ui::SpeedButton SpeedButtonEdytuj{this, "SpeedButtonEdytuj"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};

  // biezacy: the current entry (0-based, -1 none); wybrane: how many are
  // checked; dodanie: a new entry is made (appended at OK).
  TFormEdycjaSzablonu(Edytor& e, TFormDane* okno, int biezacy, int wybrane, bool dodanie);
  // The description being edited, after OK.
  TOpisSlupaSciany EdytowanaPozycja{};

 private:
  Edytor& e_;
  TFormDane* okno_;
  int wybrane_;
  bool dodanie_;
  bool zBazy_ = false;  // a base record or a task type was chosen
  void PokazPola();
  void PokazPolaRodzaju(bool slup, bool sciana);
  void WybierzTyp();
  void WybierzZBazy();
  void PokazOpis(bool edycja);
  void OK();
};

class TFormSzablon : public ui::Form {
 public:
  ui::HeaderControl HeaderControl{this, "HeaderControl"};
  ui::CheckListBox CheckListBox{this, "CheckListBox"};
  ui::SpeedButton SpeedButtonEdytuj{this, "SpeedButtonEdytuj"};
  ui::SpeedButton SpeedButtonDodaj{this, "SpeedButtonDodaj"};
  ui::SpeedButton SpeedButtonUsun{this, "SpeedButtonUsun"};
  ui::SpeedButton SpeedButtonZamien{this, "SpeedButtonZamien"};
  ui::SpeedButton SpeedButtonPokaz{this, "SpeedButtonPokaz"};
  ui::CheckBox CheckBoxOpis{this, "CheckBoxOpis"};
  ui::Label LabelShift{this, "LabelShift"};
  ui::SpeedButton SpeedButtonZadaj{this, "SpeedButtonZadaj"};
  ui::Label Label1{this, "Label1"};
  ui::Edit EditOdc{this, "EditOdc"};
  ui::UpDown UpDownOdc{this, "UpDownOdc"};
  ui::SpeedButton SpeedButtonPrzesun{this, "SpeedButtonPrzesun"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::Panel Panel{this, "Panel"};
  ui::SpeedButton SpeedButtonAnuluj{&Panel, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{&Panel, "ButtonOK"};
  ui::SaveDialog SaveDialogSzablon{this, "SaveDialogSzablon"};

  // nowy: the template is being made ("Nowy.."); edytowany: one read
  // from the base is edited ("Edytuj..").
  TFormSzablon(Edytor& e, TFormDane* okno, bool nowy, bool edytowany);
  // The rows again from the template.
  void WypelnijListe();
  // Shown again after the shift dialog.
  void Wroc();
  // The labels "Słup: n" / "Ściana: n" on the sketch: while "Opis" is
  // checked, one for each checked entry, or for the current one when none
  // is checked.
  void OpiszPozycje();
  // The work on the template goes on (the form is only hidden while the
  // shift dialog is open or the placement asks "Dobre?").
  bool Otwarty() const { return otwarty_; }

 private:
  Edytor& e_;
  TFormDane* okno_;
  bool nowy_, edytowany_;
  bool zakres_ = false;  // Shift alone is held in the list
  bool otwarty_ = true;
  // The work on the template ends: the command buttons unlocked.
  void Zakoncz();
  // The checked rows (from 0); rebuilds the entry numbers of the state's
  // `WybranePozycje` (from 1) on the way.
  std::vector<int> Wybrane();
  void Klik();
  void Edytuj();
  void Dodaj();
  void Usun();
  void Pokaz();
  void Zadaj();
  void Przesun();
  void OK();
  void Anuluj();
  void Zamknij();
  void ZadajWidoczne(bool v);
};

class TFormPrzesunPdp : public ui::Form {
 public:
  ui::SpeedButton SpeedButtonLG{this, "SpeedButtonLG"};
  ui::SpeedButton SpeedButtonG{this, "SpeedButtonG"};
  ui::SpeedButton SpeedButtonPG{this, "SpeedButtonPG"};
  ui::SpeedButton SpeedButtonL{this, "SpeedButtonL"};
  ui::SpeedButton SpeedButtonP{this, "SpeedButtonP"};
  ui::SpeedButton SpeedButtonDL{this, "SpeedButtonDL"};
  ui::SpeedButton SpeedButtonD{this, "SpeedButtonD"};
  ui::SpeedButton SpeedButtonDP{this, "SpeedButtonDP"};
  ui::Label Label1{this, "Label1"};
  ui::ComboBox ComboBoxKrok{this, "ComboBoxKrok"};
  ui::Label Label2{this, "Label2"};
  ui::Label Label4{this, "Label4"};
  ui::Edit EditX{this, "EditX"};
  ui::UpDown UpDownX{this, "UpDownX"};
  ui::Label Label5{this, "Label5"};
  ui::Edit EditY{this, "EditY"};
  ui::UpDown UpDownY{this, "UpDownY"};
  ui::Label Label3{this, "Label3"};
  ui::Edit EditKat{this, "EditKat"};
  ui::UpDown UpDownKat{this, "UpDownKat"};
  ui::SpeedButton SpeedButtonObrot{this, "SpeedButtonObrot"};
  ui::Label Label7{this, "Label7"};
  ui::UpDown UpDownIkona{this, "UpDownIkona"};
  ui::SpeedButton SpeedButtonZero{this, "SpeedButtonZero"};
  ui::Label Label8{this, "Label8"};
  ui::Label Label9{this, "Label9"};
  ui::Edit EditOdc{this, "EditOdc"};
  ui::UpDown UpDownOdc{this, "UpDownOdc"};
  ui::SpeedButton SpeedButtonSpr{this, "SpeedButtonSpr"};
  ui::Label Label6{this, "Label6"};
  ui::Label LabeleNTER{this, "LabeleNTER"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{this, "ButtonOK"};

  // formularz: the template form it was opened from, or null ("Zadaj..").
  TFormPrzesunPdp(Edytor& e, TFormDane* okno, TFormSzablon* formularz);
  // Open until its OK or Anuluj.
  bool Otwarty() const { return otwarty_; }

 private:
  Edytor& e_;
  TFormDane* okno_;
  TFormSzablon* formularz_;
  bool otwarty_ = true;
  void Krok(double kx, double ky);
  void Obroc();
  void Sprowadz();
  void Sprawdz();
  void OK();
  void Anuluj();
};

}  // namespace qd6::edytor
