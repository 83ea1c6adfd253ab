#pragma once
// "Wektor korekty": the constant correction vector that the deflection
// picture adds to every displacement shown (X, Y, Z as the model type has
// them), opened by the deflection menu's "Dodaj wektor..".
#include "ui/formularz.h"
#include "ui/kontrolki.h"

namespace qd6::wyniki {

struct Wyniki;

class TFormDodajW : public ui::Form {
 public:
  ui::Label LabelX{this, "LabelX"};
  ui::Label LabelY{this, "LabelY"};
  ui::Label LabelZ{this, "LabelZ"};
  ui::Edit EditX{this, "EditX"};
  ui::Edit EditY{this, "EditY"};
  ui::Edit EditZ{this, "EditZ"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::SpeedButton SpeedButton{this, "SpeedButton"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{this, "ButtonOK"};

  explicit TFormDodajW(Wyniki& w);
  void FormActivate();
  void EditXKeyPress(ui::Edit& pole, ui::KeyChar& klawisz);
  void SpeedButtonClick();
  void ButtonOKClick();
 private:
  // The state of the results program the dialog reads and changes.
  Wyniki& w_;
};

// Shows the dialog modally at the dialog place and keeps its place; true
// when it closed with "OK" (WektorKorekty then holds the typed vector; the
// window recomputes the picture's scale and centre and repaints).
bool PokazWektorKorekty(Wyniki& w);

}  // namespace qd6::wyniki
