#pragma once
// "Sumy sił.." of the load menu: the dialog "Całkowita suma sił" with the
// task's load cases, their attributes and multipliers, and the resultant
// of their loads summed over all cases or a chosen part of them, as
// characteristic (plain) or design (each case times its multiplier) sums.
// In plates the vertical resultant is also spread over the plate's area.
// The dialog changes no task file.
#include <string>
#include <vector>

#include <functional>

#include "common/rekordy_obciazen.h"
#include "editor/obciazenia/obciazenia.h"
#include "ui/formularz.h"
#include "ui/listy.h"
#include "ui/pojemniki.h"
#include "ui/pola.h"
#include "ui/przyciski.h"

namespace qd6::edytor {

struct Edytor;

class TFormCalaSuma : public ui::Form {
 public:
  ui::HeaderControl HeaderControlSuma{this, "HeaderControlSuma"};
  ui::CheckListBox CheckListBox{this, "CheckListBox"};
  ui::Edit EditSuma{this, "EditSuma"};
  ui::Panel PanelRodzaj{this, "PanelRodzaj"};
  ui::RadioButton RadioButtonChar{&PanelRodzaj, "RadioButtonChar"};
  ui::RadioButton RadioButtonObl{&PanelRodzaj, "RadioButtonObl"};
  ui::Label LabelMnoz{&PanelRodzaj, "LabelMnoz"};
  ui::Edit EditMnoz{&PanelRodzaj, "EditMnoz"};
  ui::UpDown UpDownMnoz{&PanelRodzaj, "UpDownMnoz"};
  ui::GroupBox GroupBox1{this, "GroupBox1"};
  ui::RadioButton RadioButtonCala{&GroupBox1, "RadioButtonCala"};
  ui::RadioButton RadioButtonWybrane{&GroupBox1, "RadioButtonWybrane"};
  ui::CheckBox CheckBoxCiagle{&GroupBox1, "CheckBoxCiagle"};
  ui::GroupBox GroupBox2{this, "GroupBox2"};
  ui::RadioButton RadioButtonStale{&GroupBox2, "RadioButtonStale"};
  ui::RadioButton RadioButtonZmienne{&GroupBox2, "RadioButtonZmienne"};
  ui::RadioButton RadioButtonWybr{&GroupBox2, "RadioButtonWybr"};
  ui::SpeedButton SpeedButtonFormat{this, "SpeedButtonFormat"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::Button ButtonOK{this, "ButtonOK"};

  // `sumy` are the loads' resultants of each case of `rekordy` (the task's
  // .WAR records), as SumyKazdegoSchematu gives them; `wysokoscSzkicu` the
  // sketch's height that bounds the list. `format` opens the number-format
  // dialog (true after "OK"); none leaves "Format" without effect.
  TFormCalaSuma(Edytor& e, std::vector<TSchematObciazen> rekordy, std::vector<obciazenia::SumyObciazen> sumy,
                int wysokoscSzkicu, std::function<bool()> format = nullptr);
  ~TFormCalaSuma() override;

  void FormActivate();
  // The list and the result field built again from the cases' state.
  void Buduj();
  // The result field alone: "X=… Y=… Z=… kN", for a plate with
  // "obc.ciągłe" the area and the pressure after it.
  void PiszWynik();

  // The state of each case (index k for case k + 1).
  struct Schemat {
    std::string Tytul;
    double Mnoznik = 1.0;
    bool Wliczony = true;
    bool Oznaczony = false;
    std::uint8_t Atrybut = 0;
    std::int32_t Zrodlo = 0;
  };
  std::vector<Schemat> Schematy;
  double Suma[3] = {0, 0, 0};

 private:
  bool TrybWybranych() const { return RadioButtonWybrane.Checked(); }
  void MnoznikiObliczeniowe();
  void ZmienRodzaj(bool obliczeniowe);
  void PokazMnoznik(bool pokaz);
  void KlikListy();
  void UstawMnoznikZaznaczonym(double m, bool oznacz);
  Edytor& e_;
  std::vector<obciazenia::SumyObciazen> sumy_;
  int wysokoscSzkicu_;
  std::function<bool()> format_;
  bool dawnyTrybListy_;
  // Area of the shown plane elements (m²) for the plate pressure; < 0
  // until first needed.
  double pole_ = -1;
};

}  // namespace qd6::edytor
