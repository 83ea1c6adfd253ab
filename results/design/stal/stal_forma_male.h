#pragma once
// The small dialogs of steel design: the classes of the section with the
// class imposed by hand ("Klasy przekroju"), the interval of utilisation
// shown ("Przedział nośności"), the reduction factors ψ of a class-4
// section ("Klasa 4") and the moment coefficients β with the correction
// terms Δ ("Współczynniki ß").
#include <array>
#include <cstdint>
#include <functional>

#include "results/design/stal/stal_statecznosc.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"

namespace qd6::wyniki {

struct Wyniki;

class TFormWymiarSt;

class TFormKlasaSt : public ui::Form {
 public:
  ui::Label LabelNc{this, "LabelNc"};
  ui::Label LabelVx{this, "LabelVx"};
  ui::Label LabelMx{this, "LabelMx"};
  ui::Label LabelVy{this, "LabelVy"};
  ui::Label LabelMy{this, "LabelMy"};
  ui::GroupBox GroupBoxZmiana{this, "GroupBoxZmiana"};
  ui::RadioButton RadioButton1{&GroupBoxZmiana, "RadioButton1"};
  ui::RadioButton RadioButton2{&GroupBoxZmiana, "RadioButton2"};
  ui::RadioButton RadioButton3{&GroupBoxZmiana, "RadioButton3"};
  ui::RadioButton RadioButton4{&GroupBoxZmiana, "RadioButton4"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::Button SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};

  explicit TFormKlasaSt(Wyniki& w);
  void ButtonOKClick();
  // The number of the ticked radio button, 0 for none.
  int Zaznaczona() const;

 private:
  Wyniki& w_;
};

// Shows the classes of the member's section beside the "Klasy" button of
// the member dialog; after OK the dialog's class label and stiffener
// controls follow the class imposed.
void PokazKlasyPrzekroju(Wyniki& w, TFormWymiarSt& dialog, std::uint8_t klasa);

class TFormPrzedNos : public ui::Form {
 public:
  ui::RadioButton RadioButton1{this, "RadioButton1"};
  ui::RadioButton RadioButton2{this, "RadioButton2"};
  ui::RadioButton RadioButton3{this, "RadioButton3"};
  ui::RadioButton RadioButton4{this, "RadioButton4"};
  ui::RadioButton RadioButton5{this, "RadioButton5"};
  ui::RadioButton RadioButton6{this, "RadioButton6"};
  ui::RadioButton RadioButton7{this, "RadioButton7"};
  ui::Edit EditOd{this, "EditOd"};
  ui::UpDown UpDownOd{this, "UpDownOd"};
  ui::Label LabelDo{this, "LabelDo"};
  ui::Edit EditDo{this, "EditDo"};
  ui::UpDown UpDownDo{this, "UpDownDo"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::Button SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};

  explicit TFormPrzedNos(Wyniki& w);
  void FormActivate();
  void RadioButtonClick(int k);
  void RadioButton7Click();
  void UpDownOdClick(ui::UDBtnType b);
  void UpDownDoClick(ui::UDBtnType b);
  void ButtonOKClick();

 private:
  ui::RadioButton* Radio(int k);
  bool aktywowany_ = false;
  Wyniki& w_;
};

// The results window's command of the capacity interval: the dialog at the
// stored place; OK repaints.
void PokazPrzedzialNosnosci(Wyniki& w);

// "Odczyt": which steel design data the labels on the bars carry. The boxes
// follow the label options in their order, the unused option 3 left out.
class TFormOdczytSt : public ui::Form {
 public:
  ui::CheckBox CheckBoxKlasa{this, "CheckBoxKlasa"};
  ui::CheckBox CheckBoxZebra{this, "CheckBoxZebra"};
  ui::CheckBox CheckBoxStal{this, "CheckBoxStal"};
  ui::CheckBox CheckBoxSpawane{this, "CheckBoxSpawane"};
  ui::CheckBox CheckBoxOslab{this, "CheckBoxOslab"};
  ui::CheckBox CheckBoxZwich{this, "CheckBoxZwich"};
  ui::CheckBox CheckBoxStrzalka{this, "CheckBoxStrzalka"};
  ui::SpeedButton SpeedButtonZmiana{this, "SpeedButtonZmiana"};
  ui::SpeedButton SpeedButtonUsun{this, "SpeedButtonUsun"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::Button ButtonOK{this, "ButtonOK"};

  TFormOdczytSt(Wyniki& w, std::array<bool, 8>& opcje);
  void FormActivate();
  void SpeedButtonZmianaClick();
  void LabelUsunClick();
  void ButtonOKClick();

  // Whether capacity read-outs exist, and how to remove them (set by the
  // opener).
  bool SaOdczytyNosnosci = false;
  std::function<void()> UsunOdczytyNosnosci;

 private:
  std::array<bool, 8>& opcje_;
  // The box of each option; none for the unused option 3.
  ui::CheckBox* Pole(int i);
  Wyniki& w_;
};

// The steel data read-out choices written into `opcje`; true when the
// read-out goes on to picking (OK with at least one line chosen).
bool OdczytDanychStali(Wyniki& w, std::array<bool, 8>& opcje, bool saOdczytyNosnosci, const std::function<void()>& usunOdczyty);

class TFormPsi : public ui::Form {
 public:
  ui::Label LabelNapis{this, "LabelNapis"};
  ui::Label LabelC{this, "LabelC"};
  ui::Edit EditC{this, "EditC"};
  ui::UpDown UpDownC{this, "UpDownC"};
  ui::Label LabelMx{this, "LabelMx"};
  ui::Edit EditMx{this, "EditMx"};
  ui::UpDown UpDownMx{this, "UpDownMx"};
  ui::Label LabelMy{this, "LabelMy"};
  ui::Edit EditMy{this, "EditMy"};
  ui::UpDown UpDownMy{this, "UpDownMy"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::Button SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};

  explicit TFormPsi(Wyniki& w);
  void FormActivate();
  void ButtonOKClick();

 private:
  bool aktywowany_ = false;
  Wyniki& w_;
};

class TFormBeta : public ui::Form {
 public:
  ui::Label LabelMax{this, "LabelMax"};
  ui::Panel PanelMax{this, "PanelMax"};
  ui::PaintBox PaintBoxMax{&PanelMax, "PaintBoxMax"};
  ui::Label LabelMin{this, "LabelMin"};
  ui::Panel PanelMin{this, "PanelMin"};
  ui::PaintBox PaintBoxMin{&PanelMin, "PaintBoxMin"};
  ui::Panel Panel1{this, "Panel1"};
  ui::GroupBox GroupBoxMxMax{&Panel1, "GroupBoxMxMax"};
  ui::GroupBox GroupBoxMyMax{&Panel1, "GroupBoxMyMax"};
  ui::GroupBox GroupBoxMxMin{&Panel1, "GroupBoxMxMin"};
  ui::GroupBox GroupBoxMyMin{&Panel1, "GroupBoxMyMin"};
  ui::Edit EditBXMax{&GroupBoxMxMax, "EditBXMax"};
  ui::UpDown UpDownBXMax{&GroupBoxMxMax, "UpDownBXMax"};
  ui::Edit EditBXMax1{&GroupBoxMxMax, "EditBXMax1"};
  ui::Edit EditBXMax2{&GroupBoxMxMax, "EditBXMax2"};
  ui::Edit EditMxMax{&GroupBoxMxMax, "EditMxMax"};
  ui::Edit EditBYMax{&GroupBoxMyMax, "EditBYMax"};
  ui::UpDown UpDownBYMax{&GroupBoxMyMax, "UpDownBYMax"};
  ui::Edit EditBYMax1{&GroupBoxMyMax, "EditBYMax1"};
  ui::Edit EditByMax2{&GroupBoxMyMax, "EditByMax2"};
  ui::Edit EditMyMax{&GroupBoxMyMax, "EditMyMax"};
  ui::Edit EditBXMIn{&GroupBoxMxMin, "EditBXMIn"};
  ui::UpDown UpDownBxMin{&GroupBoxMxMin, "UpDownBxMin"};
  ui::Edit EditBXMin1{&GroupBoxMxMin, "EditBXMin1"};
  ui::Edit EditBXMin2{&GroupBoxMxMin, "EditBXMin2"};
  ui::Edit EditMxMin{&GroupBoxMxMin, "EditMxMin"};
  ui::Edit EditByMin{&GroupBoxMyMin, "EditByMin"};
  ui::UpDown UpDownByMin{&GroupBoxMyMin, "UpDownByMin"};
  ui::Edit EditBYMin1{&GroupBoxMyMin, "EditBYMin1"};
  ui::Edit EditBYMin2{&GroupBoxMyMin, "EditBYMin2"};
  ui::Edit EditMyMin{&GroupBoxMyMin, "EditMyMin"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::Button ButtonOk{this, "ButtonOk"};
  ui::Button SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};

  explicit TFormBeta(Wyniki& w);
  void ButtonOkClick();
  // Draws the diagram of one combination on the paint box.
  void RysujWykres(ui::PaintBox& p, bool maksimum);

  TWykresyMomentow Wykresy;

 private:
  Wyniki& w_;
};

}  // namespace qd6::wyniki
