#pragma once
// The cracks of a reinforced-concrete wall under PN-B: "Dane do zarysowania
// tarczy" (the one 24-byte record of .RYT) and the crack map of the wall
// from the principal membrane stresses of each element.
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"
#include "ui/pojemniki.h"
#include "ui/pola.h"
#include "ui/przyciski.h"

namespace qd6::wyniki {

struct Wyniki;

class TFormRysyTarczy : public ui::Form {
 public:
  ui::Label LabelWar{this, "LabelWar"};
  ui::ComboBox ComboBoxWar{this, "ComboBoxWar"};
  ui::SpeedButton SpeedButtonNowy{this, "SpeedButtonNowy"};
  ui::SpeedButton SpeedButtonLista{this, "SpeedButtonLista"};
  ui::GroupBox GroupBoxZbr{this, "GroupBoxZbr"};
  ui::RadioButton RadioButtonZew{&GroupBoxZbr, "RadioButtonZew"};
  ui::RadioButton RadioButtonWew{&GroupBoxZbr, "RadioButtonWew"};
  ui::GroupBox GroupBoxKon{this, "GroupBoxKon"};
  ui::RadioButton RadioButtonMono{&GroupBoxKon, "RadioButtonMono"};
  ui::RadioButton RadioButtonPref{&GroupBoxKon, "RadioButtonPref"};
  ui::CheckBox CheckBoxGrunt{&GroupBoxKon, "CheckBoxGrunt"};
  ui::Label LabelGrunt{&GroupBoxKon, "LabelGrunt"};
  ui::CheckBox CheckBoxKruszywo{this, "CheckBoxKruszywo"};
  ui::Label LabelDc{this, "LabelDc"};
  ui::Edit EditDc{this, "EditDc"};
  ui::UpDown UpDownDc{this, "UpDownDc"};
  ui::GroupBox GroupBoxObc{this, "GroupBoxObc"};
  ui::RadioButton RadioButtonDlugo{&GroupBoxObc, "RadioButtonDlugo"};
  ui::RadioButton RadioButtonKrotko{&GroupBoxObc, "RadioButtonKrotko"};
  ui::GroupBox GroupBoxTyp{this, "GroupBoxTyp"};
  ui::RadioButton RadioButtonObc{&GroupBoxTyp, "RadioButtonObc"};
  ui::RadioButton RadioButtonWym{&GroupBoxTyp, "RadioButtonWym"};
  ui::CheckBox CheckBoxRysa{this, "CheckBoxRysa"};
  ui::Edit EditRysa{this, "EditRysa"};
  ui::UpDown UpDownRysa{this, "UpDownRysa"};
  ui::SpeedButton SpeedButtonOblicz{this, "SpeedButtonOblicz"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::Label LabelEnter{this, "LabelEnter"};

  explicit TFormRysyTarczy(Wyniki& w);
  void FormActivate();
  // Stores the shown data into the wall's crack record and .RYT.
  void ZapiszDaneRysTarczy();

 private:
  Wyniki& w_;
  bool aktywowany_ = false;
  bool wypelnianie_ = false;  // the limit box filled by the program
  void Zbuduj();
  void Podlacz();
  void WypelnijWarianty();
};

// The number boxes the wall and shell crack dialogs share. The cover
// deviation: Enter limits it to 5..10 mm for a monolithic structure and to
// at most 5 mm for a precast one, the arrows step 1 mm within the same
// limits (a precast value below 0.001 mm becomes 0). The crack-width limit:
// Enter writes it with 2 decimals, the arrows step 0.1 mm within 0..0.5 mm;
// a key, a step or a change typed ticks the limit check (not while
// `wypelnianie` says the program fills the box). Both end in the focus on
// "OK" with the Enter note hidden.
void PodlaczOdchylkeOtulenia(Wyniki& w, ui::Edit& pole, ui::UpDown& strzalki, const ui::RadioButton& monolityczna,
                             ui::Label& enter, ui::Button& ok);
void PodlaczGraniceRysy(Wyniki& w, ui::Edit& pole, ui::UpDown& strzalki, ui::CheckBox& dozbroic, ui::Label& enter,
                        ui::Button& ok, const bool& wypelnianie);

// The crack map of a wall: for every shown element with a place its
// principal stresses of the crack variant, the two bar directions checked
// (under PN-B bars added up to the membrane limit and written to .ZBT;
// under EN the widths of 7.3.4 from the EN crack record, with the creep of
// each concrete, bars added where the steel yields).
void RysyTarczy(Wyniki& w);

// The opener of the PN-B wall crack data at the saved dialog place; on OK
// the chosen variant becomes the shown one. True when it closed with OK.
bool DaneRysTarczy(Wyniki& w);

}  // namespace qd6::wyniki
