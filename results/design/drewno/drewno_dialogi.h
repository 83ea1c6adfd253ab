#pragma once
// The dialogs of the timber design: the design assumptions, the list of
// load-duration classes, the member dialog and the data read-out choices.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/rekordy_obciazen.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"

namespace qd6::wyniki {

struct Wyniki;

// "Zalożenia do wymiarowania drewna": the assumptions of a timber design.
class TFormStaleDr : public ui::Form {
 public:
  ui::GroupBox GroupBox1{this, "GroupBox1"};
  ui::Label LabelPlik{&GroupBox1, "LabelPlik"};
  ui::Label LabelLiczba{&GroupBox1, "LabelLiczba"};
  ui::RadioButton RadioButtonOdNowa{&GroupBox1, "RadioButtonOdNowa"};
  ui::RadioButton RadioButtonDopisac{&GroupBox1, "RadioButtonDopisac"};
  ui::CheckBox CheckBoxPelna{&GroupBox1, "CheckBoxPelna"};
  ui::GroupBox GroupBox2{this, "GroupBox2"};
  ui::Label LabelKlasa{&GroupBox2, "LabelKlasa"};
  ui::ComboBox ComboBoxDrewno{&GroupBox2, "ComboBoxDrewno"};
  ui::SpeedButton SpeedButtonOpis{&GroupBox2, "SpeedButtonOpis"};
  ui::Label LabelTrwania{&GroupBox2, "LabelTrwania"};
  ui::SpeedButton SpeedButtonListaKlas{&GroupBox2, "SpeedButtonListaKlas"};
  ui::SpeedButton SpeedButtonUsun{&GroupBox2, "SpeedButtonUsun"};
  ui::Label LabelKmod{&GroupBox2, "LabelKmod"};
  ui::Edit EditKmod{&GroupBox2, "EditKmod"};
  ui::UpDown UpDownKmod{&GroupBox2, "UpDownKmod"};
  ui::GroupBox GroupBoxSGN{this, "GroupBoxSGN"};
  ui::RadioButton RadioButtonObw{&GroupBoxSGN, "RadioButtonObw"};
  ui::RadioButton RadioButtonWar{&GroupBoxSGN, "RadioButtonWar"};
  ui::ComboBox ComboBoxObw{&GroupBoxSGN, "ComboBoxObw"};
  ui::ComboBox ComboBoxWar{&GroupBoxSGN, "ComboBoxWar"};
  ui::Edit EditMn{&GroupBoxSGN, "EditMn"};
  ui::UpDown UpDownMn{&GroupBoxSGN, "UpDownMn"};
  ui::SpeedButton SpeedButtonLista{&GroupBoxSGN, "SpeedButtonLista"};
  ui::SpeedButton SpeedButtonNowy{&GroupBoxSGN, "SpeedButtonNowy"};
  ui::SpeedButton SpeedButtonKrok{&GroupBoxSGN, "SpeedButtonKrok"};
  ui::GroupBox GroupBoxSGU{this, "GroupBoxSGU"};
  ui::RadioButton RadioButtonObwU{&GroupBoxSGU, "RadioButtonObwU"};
  ui::RadioButton RadioButtonWarU{&GroupBoxSGU, "RadioButtonWarU"};
  ui::CheckListBox CheckListBox{&GroupBoxSGU, "CheckListBox"};
  ui::CheckBox CheckBoxZginanie{this, "CheckBoxZginanie"};
  ui::GroupBox GroupBoxInne{this, "GroupBoxInne"};
  ui::Label LabelFtk{&GroupBoxInne, "LabelFtk"};
  ui::Edit EditFtk{&GroupBoxInne, "EditFtk"};
  ui::UpDown UpDownFtk{&GroupBoxInne, "UpDownFtk"};
  ui::Label LabelFck{&GroupBoxInne, "LabelFck"};
  ui::Edit EditFck{&GroupBoxInne, "EditFck"};
  ui::UpDown UpDownFck{&GroupBoxInne, "UpDownFck"};
  ui::Label LabelFmk{&GroupBoxInne, "LabelFmk"};
  ui::Edit EditFmk{&GroupBoxInne, "EditFmk"};
  ui::UpDown UpDownFmk{&GroupBoxInne, "UpDownFmk"};
  ui::Label LabelFvk{&GroupBoxInne, "LabelFvk"};
  ui::Edit EditFvk{&GroupBoxInne, "EditFvk"};
  ui::UpDown UpDownFvk{&GroupBoxInne, "UpDownFvk"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};

  explicit TFormStaleDr(Wyniki& w);
  void FormActivate();
  void ButtonOKClick();
  void ComboBoxDrewnoChange();
  void SpeedButtonListaKlasClick();
  void SpeedButtonUsunClick();
  void RadioButtonObwClick();
  void ComboBoxObwChange();
  void ComboBoxWarChange();
  void SpeedButtonListaClick();
  void SpeedButtonNowyClick();
  void RadioButtonObwUClick();
  void RadioButtonWarUClick();
  void CheckListBoxClick();
  void LabelKrokClick();
  void RadioButtonOdNowaClick();
  void MnoznikEnter();
  void UpDownMnClick(bool wGore);
  void UpDownKmodClick(bool wGore);
  void WytrzymaloscEnter(ui::Edit& pole, ui::WinControl& nastepny);
  void UpDownWytrzymalosciClick(ui::Edit& pole, bool wGore);

 private:
  void WypelnijListyWariantow();
  void OtworzListeKlas();
  void PokazWyborSGN(bool obwiednia);
  bool aktywowany_ = false;
  Wyniki& w_;
};

// "Lista klas obciążenia": the load-duration class and psi of every load case.
class TFormListaKlas : public ui::Form {
 public:
  ui::HeaderControl HeaderControlListaKlas{this, "HeaderControlListaKlas"};
  ui::CheckListBox CheckListBox{this, "CheckListBox"};
  ui::Label Label1{this, "Label1"};
  ui::ComboBox ComboBoxKlasa{this, "ComboBoxKlasa"};
  ui::Panel PanelPsi{this, "PanelPsi"};
  ui::Label LabelPsi{&PanelPsi, "LabelPsi"};
  ui::Edit EditPsi{&PanelPsi, "EditPsi"};
  ui::SpeedButton SpeedButtonPsi{&PanelPsi, "SpeedButtonPsi"};
  ui::SpeedButton SpeedButtonZadaj{this, "SpeedButtonZadaj"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::SpeedButton SpeedButtonDrukuj{this, "SpeedButtonDrukuj"};
  ui::SpeedButton SpeedButtonSchowek{this, "SpeedButtonSchowek"};

  explicit TFormListaKlas(Wyniki& w);
  void FormActivate();
  void PokazListeKlas();
  void CheckListBoxClick();
  void ComboBoxKlasaChange();
  void SpeedButtonZadajClick();
  void ButtonOKClick();
  void SpeedButtonAnulujClick();

  // The numbers (1-based) of the ticked rows.
  const std::vector<std::int32_t>& Wybrane() const { return wybrane_; }
  bool Zmieniono() const { return zmieniono_; }

 private:
  std::vector<std::int32_t> wybrane_;
  std::vector<char> zaznaczenia_;
  bool zmieniono_ = false;
  Wyniki& w_;
};

// "Wymiarowanie elementu drewnianego": the data of one member.
class TFormWymiarDr : public ui::Form {
 public:
  ui::Label LabelOpis{this, "LabelOpis"};
  ui::Edit EditOpis{this, "EditOpis"};
  ui::GroupBox GroupBoxElem{this, "GroupBoxElem"};
  ui::Label LabelNetto{&GroupBoxElem, "LabelNetto"};
  ui::Edit EditNetto{&GroupBoxElem, "EditNetto"};
  ui::UpDown UpDownNetto{&GroupBoxElem, "UpDownNetto"};
  ui::Label LabelDLE{&GroupBoxElem, "LabelDLE"};
  ui::Label LabelDKE{&GroupBoxElem, "LabelDKE"};
  ui::Edit EditDKE{&GroupBoxElem, "EditDKE"};
  ui::UpDown UpDownDKE{&GroupBoxElem, "UpDownDKE"};
  ui::SpeedButton SpeedButtonDk{&GroupBoxElem, "SpeedButtonDk"};
  ui::GroupBox GroupBoxWybocz{this, "GroupBoxWybocz"};
  ui::Label Label6{&GroupBoxWybocz, "Label6"};
  ui::Label Label8{&GroupBoxWybocz, "Label8"};
  ui::Edit EditLz{&GroupBoxWybocz, "EditLz"};
  ui::UpDown UpDownLz{&GroupBoxWybocz, "UpDownLz"};
  ui::Edit EditLy{&GroupBoxWybocz, "EditLy"};
  ui::UpDown UpDownLy{&GroupBoxWybocz, "UpDownLy"};
  ui::Edit EditMz{&GroupBoxWybocz, "EditMz"};
  ui::UpDown UpDownMz{&GroupBoxWybocz, "UpDownMz"};
  ui::Edit EditMy{&GroupBoxWybocz, "EditMy"};
  ui::UpDown UpDownMy{&GroupBoxWybocz, "UpDownMy"};
  ui::SpeedButton SpeedButtonMz{&GroupBoxWybocz, "SpeedButtonMz"};
  ui::SpeedButton SpeedButtonMy{&GroupBoxWybocz, "SpeedButtonMy"};
  ui::Label LabelErrorMz{&GroupBoxWybocz, "LabelErrorMz"};
  ui::Label LabelErrorMy{&GroupBoxWybocz, "LabelErrorMy"};
  ui::GroupBox GroupBoxZw{this, "GroupBoxZw"};
  ui::CheckBox CheckBoxZwich{&GroupBoxZw, "CheckBoxZwich"};
  ui::Label LabelZwich{&GroupBoxZw, "LabelZwich"};
  ui::Edit EditZwich{&GroupBoxZw, "EditZwich"};
  ui::UpDown UpDownZwich{&GroupBoxZw, "UpDownZwich"};
  ui::SpeedButton SpeedButtonL{&GroupBoxZw, "SpeedButtonL"};
  ui::SpeedButton SpeedButtonL1{&GroupBoxZw, "SpeedButtonL1"};
  ui::ComboBox ComboBoxH{&GroupBoxZw, "ComboBoxH"};
  ui::ComboBox ComboBoxL_L{&GroupBoxZw, "ComboBoxL_L"};
  ui::Label LabelFiL{&GroupBoxZw, "LabelFiL"};
  ui::Edit EditFiL{&GroupBoxZw, "EditFiL"};
  ui::UpDown UpDownFiL{&GroupBoxZw, "UpDownFiL"};
  ui::GroupBox GroupBoxUg{this, "GroupBoxUg"};
  ui::Label LabelUg{&GroupBoxUg, "LabelUg"};
  ui::ComboBox ComboBoxUg{&GroupBoxUg, "ComboBoxUg"};
  ui::CheckBox CheckBoxWspornik{&GroupBoxUg, "CheckBoxWspornik"};
  ui::Label LabelDlP{&GroupBoxUg, "LabelDlP"};
  ui::Edit EditDlP{&GroupBoxUg, "EditDlP"};
  ui::UpDown UpDownDlP{&GroupBoxUg, "UpDownDlP"};
  ui::CheckBox CheckBoxStary{&GroupBoxUg, "CheckBoxStary"};
  ui::SpeedButton SpeedButtonOpisU{&GroupBoxUg, "SpeedButtonOpisU"};
  ui::Panel Panel2{this, "Panel2"};
  ui::PaintBox PaintBoxPrz{&Panel2, "PaintBoxPrz"};
  ui::CheckBox CheckBoxOsie{this, "CheckBoxOsie"};
  ui::CheckBox CheckBoxPrz{this, "CheckBoxPrz"};
  ui::ComboBox ComboBoxSkala{this, "ComboBoxSkala"};
  ui::Label LabelSkala{this, "LabelSkala"};
  ui::Label LabelWar{this, "LabelWar"};
  ui::Label LabelNr{this, "LabelNr"};
  ui::Label Label1{this, "Label1"};
  ui::SpeedButton SpeedButtonLista{this, "SpeedButtonLista"};
  ui::CheckBox CheckBoxPelny{this, "CheckBoxPelny"};
  ui::SpeedButton SpeedButtonUsun{this, "SpeedButtonUsun"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};

  explicit TFormWymiarDr(Wyniki& w);
  void FormActivate();
  void ButtonOKClick();
  void CheckBoxZwichClick();
  void UstawDlugoscZwichrzenia(double L);
  void SpeedButtonListaClick();
  void SpeedButtonUsunClick();
  void CheckBoxWspornikClick();
  void PaintBoxPrzPaint();
  // The sketch of the section: what was drawn last (for its callers).
  int NarysowaneKontury() const { return kontury_; }

  // The capacities are recomputed after the dialog closes.
  bool Przelicz = false;
  // The results of the member check, for the result window.
  double Rs = 0, Re = 0;

 private:
  // The groups of controls, built in the constructor.
  void ZbudujGrupeElementu();
  void ZbudujGrupeWyboczenia();
  void ZbudujGrupeZwichrzenia();
  void ZbudujGrupeUgiec();
  void ZbudujPanelPrzekrojuIPrzyciski();
  // Lays the form out from its description.
  void Opisz();
  void PodlaczPrzyciski();
  void PodlaczPolaZwichrzenia();
  void PodlaczPolaDlugosci();
  void RysujZarysPrzekrojuDr();
  double DlugoscElementu() const;
  Wyniki& w_;
  int kontury_ = 0;
  bool ustawianyKcrit_ = false;
  bool ustawianeOsie_ = false;
};

// "Odczyt": the data that the timber data read-out writes.
class TFormOdczytDr : public ui::Form {
 public:
  ui::CheckBox CheckBoxKonst{this, "CheckBoxKonst"};
  ui::CheckBox CheckBoxKlasa{this, "CheckBoxKlasa"};
  ui::CheckBox CheckBoxNetto{this, "CheckBoxNetto"};
  ui::CheckBox CheckBoxZwich{this, "CheckBoxZwich"};
  ui::CheckBox CheckBoxStrzalka{this, "CheckBoxStrzalka"};
  ui::CheckBox CheckBoxStary{this, "CheckBoxStary"};
  ui::SpeedButton SpeedButtonZmien{this, "SpeedButtonZmien"};
  ui::SpeedButton SpeedButtonUsun{this, "SpeedButtonUsun"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::Button ButtonOK{this, "ButtonOK"};

  explicit TFormOdczytDr(Wyniki& w);
  void FormActivate();
  void ButtonOKClick();
  void SpeedButtonZmienClick();
  void SpeedButtonUsunClick();

  // Whether the read-out list holds timber data read-outs, and how to remove
  // them (set by the opener).
  bool SaOdczytyDanych = false;
  std::function<void()> UsunOdczytyDanych;

 private:
  ui::CheckBox* Pola(int i);
  Wyniki& w_;
};

// The assumptions dialog shown with its caption; false when it was not
// accepted.
bool ZalozeniaDrewnaDialog(Wyniki& w);

// The member dialog for the member prepared; true when the capacities of
// its bars are to be recomputed.
bool PokazDialogElementuDr(Wyniki& w);

// The data read-out choices; true when the read-out goes on to picking.
bool OdczytDanychDrewna(Wyniki& w, bool saOdczytyDanych, const std::function<void()>& usunOdczyty);

}  // namespace qd6::wyniki
