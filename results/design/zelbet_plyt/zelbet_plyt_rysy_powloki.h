#pragma once
// The cracks of a reinforced-concrete shell under PN-B: "Dane do
// zarysowania powłoki" (the assumptions of the plate dialog and the
// membrane data of the wall dialog, one 864-byte record of .RY3 per place)
// and the crack map of the shell in its bending or its membrane state.
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_dialog.h"

namespace qd6::wyniki {

struct Wyniki;

class TFormRysyPowloki : public TFormRysyPlyty {
 public:
  ui::GroupBox GroupBoxPion{this, "GroupBoxPion"};
  ui::RadioButton RadioButtonPionZ{&GroupBoxPion, "RadioButtonPionZ"};
  ui::RadioButton RadioButtonPionW{&GroupBoxPion, "RadioButtonPionW"};
  ui::GroupBox GroupBoxKon{this, "GroupBoxKon"};
  ui::RadioButton RadioButtonMono{&GroupBoxKon, "RadioButtonMono"};
  ui::RadioButton RadioButtonPref{&GroupBoxKon, "RadioButtonPref"};
  ui::CheckBox CheckBoxGrunt{&GroupBoxKon, "CheckBoxGrunt"};
  ui::CheckBox CheckBoxKrusz{this, "CheckBoxKrusz"};
  ui::Label LabelOd{this, "LabelOd"};
  ui::Edit EditOd{this, "EditOd"};
  ui::UpDown UpDownOd{this, "UpDownOd"};
  ui::Label LabelRysaP{&GroupBoxRysa, "LabelRysaP"};
  ui::Label LabelRysaT{this, "LabelRysaT"};
  ui::CheckBox CheckBoxRysaT{this, "CheckBoxRysaT"};
  ui::Edit EditRysa{this, "EditRysa"};
  ui::UpDown UpDownRysa{this, "UpDownRysa"};

  explicit TFormRysyPowloki(Wyniki& w);
  void FormActivate() override;
  // The record of the shown data into the current crack records and
  // .RY3: at the one current place when the file exists, else one copy
  // per place of the place list.
  void Zapisz() override;

 protected:
  const char* PlikRys() const override { return "RY3"; }
  // Every limit -1, then the ticked bending limits while the bending
  // state is shown and the ticked membrane limit while the membrane state is.
  void UstalGranice() override;

 private:
  bool wypelnianieT_ = false;  // the membrane limit filled by the program
};

// The opener of the PN-B shell crack data at the saved dialog place, kept
// when it closes; under EN the EN shell dialog, or the wall's for a shell
// designed as a wall. True when it closed with OK.
bool DaneRysPowloki(Wyniki& w);

// The crack map of a shell (runs only when .RY3 exists under PN-B, .RYS
// under EN): for
// every shown element with a place, the crack record of its place, its
// forces of the crack variant in the reinforcement axes, then in the
// membrane state ("Stan tarczowy") the two bar directions of the membrane
// check (the EN widths of 7.3.4 under EN), in the bending state the four layers of the plate check; bars
// added up to a limit are written back to .ZB3.
void RysyPowloki(Wyniki& w);

}  // namespace qd6::wyniki
