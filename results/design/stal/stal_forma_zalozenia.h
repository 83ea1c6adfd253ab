#pragma once
// "Zalożenia do wymiarowania stali": the assumptions of steel design for the
// whole model: the steel grade and its plastic reserve, the partial factors
// of the European code, the variant or envelope of the ultimate limit
// state, the variants of the deflection check, the step between analysed
// sections and the documentation file .WST.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/formularz.h"
#include "ui/kontrolki.h"

namespace qd6::wyniki {

struct Wyniki;

// The refusal of an envelope mode that cannot run (its message shown):
// "Wybór z kombinacji EN" without combinations, "Wybór ze stałych" with
// fewer than two permanent variants. Nothing is refused while a design
// variant is set.
bool SprawdzTrybObwiedniStali(Wyniki& w);

// The envelope mode the dialog opens with and the items of its list.
std::vector<std::string> PozycjeObwiedniStali(Wyniki& w, std::uint8_t& tryb);

class TFormStaleSt : public ui::Form {
 public:
  ui::GroupBox GroupBoxPlik{this, "GroupBoxPlik"};
  ui::Label LabelPlik{&GroupBoxPlik, "LabelPlik"};
  ui::CheckBox CheckBoxPelna{&GroupBoxPlik, "CheckBoxPelna"};
  ui::RadioButton RadioButtonOdNowa{&GroupBoxPlik, "RadioButtonOdNowa"};
  ui::RadioButton RadioButtonDopisac{&GroupBoxPlik, "RadioButtonDopisac"};
  ui::Label LabelLiczba{&GroupBoxPlik, "LabelLiczba"};
  ui::Button SpeedButtonUsun{&GroupBoxPlik, "SpeedButtonUsun"};

  ui::GroupBox GroupBoxGatunek{this, "GroupBoxGatunek"};
  ui::Label LabelStal{&GroupBoxGatunek, "LabelStal"};
  ui::ComboBox ComboBoxStal{&GroupBoxGatunek, "ComboBoxStal"};
  ui::Label LabelWalc{&GroupBoxGatunek, "LabelWalc"};
  ui::Label LabelWytrzym{&GroupBoxGatunek, "LabelWytrzym"};
  ui::Label LabelOpis{&GroupBoxGatunek, "LabelOpis"};
  ui::Label LabelRoznaStal{&GroupBoxGatunek, "LabelRoznaStal"};
  ui::CheckBox CheckBoxPlast{&GroupBoxGatunek, "CheckBoxPlast"};
  ui::Label LabelRoznaPlast{&GroupBoxGatunek, "LabelRoznaPlast"};
  ui::GroupBox GroupBoxGamma{&GroupBoxGatunek, "GroupBoxGamma"};
  // The names of the three partial factors beside their fields.
  ui::Label LabelM0{&GroupBoxGamma, "LabelM0"};
  ui::Label LabelM1{&GroupBoxGamma, "LabelM1"};
  ui::Label LabelM2{&GroupBoxGamma, "LabelM2"};
  ui::Edit EditM0{&GroupBoxGamma, "EditM0"};
  ui::Edit EditM1{&GroupBoxGamma, "EditM1"};
  ui::Edit EditM2{&GroupBoxGamma, "EditM2"};
  ui::Button SpeedButtonM0{&GroupBoxGamma, "SpeedButtonM0"};
  ui::Button SpeedButtonM1{&GroupBoxGamma, "SpeedButtonM1"};
  ui::Button SpeedButtonm2{&GroupBoxGamma, "SpeedButtonm2"};

  ui::GroupBox GroupBoxSGN{this, "GroupBoxSGN"};
  ui::RadioButton RadioButtonObw{&GroupBoxSGN, "RadioButtonObw"};
  ui::ComboBox ComboBoxObw{&GroupBoxSGN, "ComboBoxObw"};
  ui::RadioButton RadioButtonWar{&GroupBoxSGN, "RadioButtonWar"};
  ui::ComboBox ComboBoxWar{&GroupBoxSGN, "ComboBoxWar"};
  ui::Edit EditMn{&GroupBoxSGN, "EditMn"};
  ui::UpDown UpDownMn{&GroupBoxSGN, "UpDownMn"};
  ui::Button SpeedButtonNowy{&GroupBoxSGN, "SpeedButtonNowy"};
  ui::Button SpeedButtonKrok{&GroupBoxSGN, "SpeedButtonKrok"};
  ui::Button SpeedButtonLista{&GroupBoxSGN, "SpeedButtonLista"};

  ui::GroupBox GroupBoxSGU{this, "GroupBoxSGU"};
  ui::RadioButton RadioButtonWarU{&GroupBoxSGU, "RadioButtonWarU"};
  ui::RadioButton RadioButtonObwU{&GroupBoxSGU, "RadioButtonObwU"};
  ui::CheckListBox CheckListBox{&GroupBoxSGU, "CheckListBox"};

  ui::Button ButtonOK{this, "ButtonOK"};
  ui::Button SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::Button SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::Label LabelEnter{this, "LabelEnter"};

  explicit TFormStaleSt(Wyniki& w);
  void FormActivate();
  void ButtonOKClick();
  void LabelAnulujClick();
  void ComboBoxStalChange();
  void CheckBoxPlastClick();
  void LabelKrokClick();
  void LabelListaClick();
  void RadioButtonObwClick();
  void ComboBoxObwChange();
  void ComboBoxWarChange();
  void SpeedButtonNowyClick();
  void EditMnKeyPress(ui::KeyChar& k);
  void UpDownMnClick(ui::UDBtnType b);
  void RadioButtonObwUClick();
  void RadioButtonWarUClick();
  void CheckListBoxClick();
  void RadioButtonOdNowaClick();
  void CheckBoxPelnaClick();
  void SpeedButtonUsunClick();
  void EditM0KeyPress(ui::KeyChar& k);
  void SpeedButtonHelpClick();
  void ButtonOKKeyPress(ui::KeyChar& k);
  // Default records of the code in force when its array is missing.
  void UstawDomyslneDaneStali();

 private:
  void WypelnijListyWariantow();
  void EtykietyGatunkuPN(int gatunek);
  void PokazMnoznik();
  bool aktywowany_ = false;
  bool wszystkieStale_ = true;
  int poprzedniGatunek_ = 0;
  bool wypelnianie_ = false;
  Wyniki& w_;
};

}  // namespace qd6::wyniki
