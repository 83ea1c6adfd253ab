#pragma once
// "Wybór miejsc zbrojonych": which design places the reinforcement layer
// shows ("Kilka miejsc" of the place menu).
#include <vector>

#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"

namespace qd6::wyniki {

struct Wyniki;

class TFormWyborMiejsc : public ui::Form {
 public:
  ui::CheckListBox CheckListBox1{this, "CheckListBox1"};
  ui::SpeedButton SpeedButtonZamiana{this, "SpeedButtonZamiana"};
  ui::SpeedButton SpeedButtonHelpWybor{this, "SpeedButtonHelpWybor"};
  ui::Bevel Bevel1{this, "Bevel1"};
  ui::Panel Panel1{this, "Panel1"};
  ui::Button ButtonOK{&Panel1, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{&Panel1, "SpeedButtonAnuluj"};

  explicit TFormWyborMiejsc(Wyniki& w);
  void FormActivate();
  void ButtonOKClick();
  void SpeedButtonAnulujClick();

 private:
  bool aktywowany_ = false;
  std::vector<char> zaznaczenia_;  // the ticks before the user's click
 private:
  Wyniki& w_;  // the results state the dialog works on
};

// Shows the dialog; the places ticked become Wyniki::ZelbetPlyt's
// BiezaceMiejsca (place 1 alone when none is ticked or the dialog is
// cancelled) and NrMiejsca that place, or 0 with several. True after OK.
bool WybierzKilkaMiejsc(Wyniki& w);

}  // namespace qd6::wyniki
