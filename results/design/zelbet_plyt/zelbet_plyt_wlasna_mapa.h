#pragma once
// "Własne przedziały": the user's own interval boundaries of the map of one
// reinforcement layer, kept per layer in the task's .WZB, and optionally the
// intervals taken as provided reinforcement (each element gets the upper
// end of the interval its required steel falls into).
#include <array>
#include <cstdint>

#include "ui/formularz.h"
#include "ui/kontrolki.h"

namespace qd6::wyniki {

struct Wyniki;

class TFormWlasnaMapa : public ui::Form {
 public:
  ui::Label LabelLiczba{this, "LabelLiczba"};
  ui::Edit EditLiczba{this, "EditLiczba"};
  ui::UpDown UpDownLiczba{this, "UpDownLiczba"};
  // The n + 1 boundaries of n intervals; Edit1 (the lowest) is not edited.
  std::array<ui::Edit*, 20> Pola{};
  ui::Edit Edit1{this, "Edit1"}, Edit2{this, "Edit2"}, Edit3{this, "Edit3"}, Edit4{this, "Edit4"},
      Edit5{this, "Edit5"}, Edit6{this, "Edit6"}, Edit7{this, "Edit7"}, Edit8{this, "Edit8"}, Edit9{this, "Edit9"},
      Edit10{this, "Edit10"}, Edit11{this, "Edit11"}, Edit12{this, "Edit12"}, Edit13{this, "Edit13"},
      Edit14{this, "Edit14"}, Edit15{this, "Edit15"}, Edit16{this, "Edit16"}, Edit17{this, "Edit17"},
      Edit18{this, "Edit18"}, Edit19{this, "Edit19"}, Edit20{this, "Edit20"};
  ui::Label LabelJedna{this, "LabelJedna"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::CheckBox CheckBoxZadane{this, "CheckBoxZadane"};
  ui::CheckBox CheckBoxMin{this, "CheckBoxMin"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};

  explicit TFormWlasnaMapa(Wyniki& w);
  void FormActivate();
  void EditLiczbaChange();
  void ButtonOKClick();

 private:
  // Whether the map has more than one value to divide.
  bool WieleWartosci() const;
  // The fields filled from the stored boundaries (at activation only).
  bool zWlasnych_ = false;
  bool aktywowany_ = false;
  void PoleEnter(int i);
  // The provided steel of the shown elements by the intervals.
  void PrzyjmijJakoZadane();
 private:
  Wyniki& w_;  // the results state the dialog works on
};

// The layer the own map works on: a wall 2 with "Kierunek Y" ticked, else
// 1; a plate 2, 3 or 4 with "Dolne Y", "Górne X" or "Górne Y", else 1.
std::uint8_t WarstwaWlasnejMapy(Wyniki& w);
// Rewrites .WZB: the other layers' records in file order, then the own
// boundaries (Wyniki::WlasnaLegendaZbrojenia) of the layer of the own map.
[[nodiscard]] bool ZapiszWlasnaMapa(Wyniki& w);
// Shows the dialog; true when it closed with OK.
bool WlasnePrzedzialyMapy(Wyniki& w);

}  // namespace qd6::wyniki
