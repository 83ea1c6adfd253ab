#pragma once
// "Odczyt nośności przekroju": where the capacity read-out is taken on a
// picked bar, at the click or at a distance from the bar's nearer node.
#include <functional>

#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/pola.h"

namespace qd6::wyniki {

struct Wyniki;

// The read-out options kept for the program run.
struct TUstawieniaOdczytuNosnosci {
  double Odleglosc = 0;      // m from the node
  bool WOdleglosci = false;  // "W odległości od węzła"
};

class TFormOdczytNo : public ui::Form {
 public:
  ui::RadioButton RadioButtonKlik{this, "RadioButtonKlik"};
  ui::RadioButton RadioButtonOdl{this, "RadioButtonOdl"};
  ui::Edit EditOdl{this, "EditOdl"};
  ui::UpDown UpDownOdl{this, "UpDownOdl"};
  ui::SpeedButton SpeedButtonUsun{this, "SpeedButtonUsun"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::Button ButtonOK{this, "ButtonOK"};

  TFormOdczytNo(Wyniki& w, TUstawieniaOdczytuNosnosci& u);
  void FormActivate();
  void RadioButtonClick();
  void UpDownOdlClick(ui::UDBtnType b);
  void SpeedButtonUsunClick();
  void ButtonOKClick();

  // Whether capacity read-outs exist, and how to remove them (the opener's).
  bool SaOdczyty = false;
  std::function<void()> UsunOdczyty;

 private:
  TUstawieniaOdczytuNosnosci& u_;
  Wyniki& w_;
};

// The dialog at the stored place; true after OK (the options stored).
bool OdczytNosnosciDialog(Wyniki& w, TUstawieniaOdczytuNosnosci& u, bool saOdczyty, const std::function<void()>& usunOdczyty);

}  // namespace qd6::wyniki
