#pragma once
// "Otulenia dla pręta (PN-EN 1992-1-1:2008)" (TFormOtulenia_R): the nominal
// concrete cover of the top and bottom faces of a design place from the
// exposure classes, the corrections of durability, abrasion, an uneven
// surface, the aggregate and the allowance for deviation; recomputed on
// every change, written into the place record.
#include <string>

#include "common/miejsca_zbrojenia.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"

namespace qd6::wyniki {

struct Wyniki;

class TFormOtulenia_R : public ui::Form {
 public:
  ui::Label LabelBet{this, "LabelBet"};
  ui::Label LabelExp{this, "LabelExp"};
  ui::ComboBox ComboBoxExpG{this, "ComboBoxExpG"};
  ui::ComboBox ComboBoxExpD{this, "ComboBoxExpD"};
  ui::CheckBox CheckBoxBezpG{this, "CheckBoxBezpG"};
  ui::Edit EditBezpG{this, "EditBezpG"};
  ui::UpDown UpDownBezpG{this, "UpDownBezpG"};
  ui::CheckBox CheckBoxBezpD{this, "CheckBoxBezpD"};
  ui::Edit EditBezpD{this, "EditBezpD"};
  ui::UpDown UpDownBezpD{this, "UpDownBezpD"};
  ui::CheckBox CheckBoxStalG{this, "CheckBoxStalG"};
  ui::Edit EditStalG{this, "EditStalG"};
  ui::UpDown UpDownStalG{this, "UpDownStalG"};
  ui::CheckBox CheckBoxStalD{this, "CheckBoxStalD"};
  ui::Edit EditStalD{this, "EditStalD"};
  ui::UpDown UpDownStalD{this, "UpDownStalD"};
  ui::CheckBox CheckBoxBetG{this, "CheckBoxBetG"};
  ui::Edit EditBetG{this, "EditBetG"};
  ui::UpDown UpDownBetG{this, "UpDownBetG"};
  ui::CheckBox CheckBoxBetD{this, "CheckBoxBetD"};
  ui::Edit EditBetD{this, "EditBetD"};
  ui::UpDown UpDownBetD{this, "UpDownBetD"};
  ui::CheckBox CheckBoxNierowna{this, "CheckBoxNierowna"};
  ui::CheckBox CheckBoxScier{this, "CheckBoxScier"};
  ui::ComboBox ComboBoxXM{this, "ComboBoxXM"};
  ui::Edit EditXM{this, "EditXM"};
  ui::CheckBox CheckBoxKontrola{this, "CheckBoxKontrola"};
  ui::CheckBox CheckBox100{this, "CheckBox100"};
  ui::CheckBox CheckBoxOdch{this, "CheckBoxOdch"};
  ui::Edit EditOdch{this, "EditOdch"};
  ui::UpDown UpDownOdch{this, "UpDownOdch"};
  ui::Label LabelPrefabrykat{this, "LabelPrefabrykat"};
  ui::Label LabelKruszywo{this, "LabelKruszywo"};
  ui::ComboBox ComboBoxKruszywo{this, "ComboBoxKruszywo"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::Label LabelGora{this, "LabelGora"};
  ui::Edit EditGora{this, "EditGora"};
  ui::Label LabelDol{this, "LabelDol"};
  ui::Edit EditDol{this, "EditDol"};
  // The "?" buttons of the rows: the exposure classes ("Opis klas"), the
  // safety element, the steel and concrete protection, the uneven surface,
  // abrasion, quality control with 100 years, the deviation allowance.
  ui::SpeedButton SpeedButtonOpisKlas{this, "SpeedButtonOpisKlas"};
  ui::SpeedButton SpeedButtonBezp{this, "SpeedButtonBezp"};
  ui::SpeedButton SpeedButtonStal{this, "SpeedButtonStal"};
  ui::SpeedButton SpeedButtonBet{this, "SpeedButtonBet"};
  ui::SpeedButton SpeedButtonNierowna{this, "SpeedButtonNierowna"};
  ui::SpeedButton SpeedButtonScier{this, "SpeedButtonScier"};
  ui::SpeedButton SpeedButtonBrak{this, "SpeedButtonBrak"};
  ui::SpeedButton SpeedButtonOdch{this, "SpeedButtonOdch"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::Button ButtonAnuluj{this, "ButtonAnuluj"};

  // `r` is the place record the dialog reads and writes; `plyta` gives the
  // caption of a plate task.
  TFormOtulenia_R(const Wyniki& w, TZbrojenieBelki& r, bool plyta = false);

  void FormActivate();
  // Takes every control into the record and shows the two nominal covers.
  void PrzeliczOtuliny();
  // The question whether the concrete is to be raised to the class the
  // exposure asks for; false when the user refused (the combo goes back).
  bool ProponujKlaseBetonu(bool gora);
  void ButtonOKClick();

 private:
  void ZmianaEkspozycji(bool gora);
  void Pole(ui::CheckBox& c, ui::Edit& e, ui::UpDown& u, bool redukcja);
  // The groups of controls, built and connected in the window's order.
  void ZbudujPola();
  void Uloz();
  void PodlaczPomoce();
  void PodlaczPola();
  void PokazKlase();
  const Wyniki& w_;
  TZbrojenieBelki& r_;
  bool plyta_;
  bool wypelnianie_ = false;
};

}  // namespace qd6::wyniki
