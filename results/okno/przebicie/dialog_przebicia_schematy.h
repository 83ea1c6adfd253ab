#pragma once
// "Schematy z siłami skupionymi" (TFormSilySkup): the modal choice of the
// load cases whose point forces take part in a punching check under point
// forces, each with its multiplier. "OK" leaves the first chosen case as
// the shown variant (0 when the dialog is left otherwise).
#include <string>
#include <vector>

#include "results/design/zelbet/przebicie_schematy.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"
#include "ui/pola.h"

namespace qd6::wyniki {

struct Wyniki;

class TFormSilySkup : public ui::Form {
 public:
  // `prog` takes the drawing threshold of point forces [kN].
  TFormSilySkup(Wyniki& w, std::vector<zelbet::WariantSilSkupionych>& schematy, double& prog);

  ui::CheckListBox CheckListBox{this, "CheckListBox"};
  ui::Label LabelMnObc{this, "LabelMnObc"};
  ui::Label LabelMax{this, "LabelMax"};
  ui::Label LabelMnoz1{this, "LabelMnoz1"};
  ui::Label LabelMnoz2{this, "LabelMnoz2"};
  ui::Edit EditMnoz{this, "EditMnoz"};
  ui::UpDown UpDownMnoz{this, "UpDownMnoz"};
  ui::Label LabelPokaz{this, "LabelPokaz"};
  ui::Edit EditMax{this, "EditMax"};
  ui::SpeedButton SpeedButtonZam{this, "SpeedButtonZam"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::Button ButtonAnuluj{this, "ButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};

  // The first chosen case after "OK", 0 otherwise.
  int Wariant = 0;

 private:
  Wyniki& w_;
  std::vector<zelbet::WariantSilSkupionych>& s_;
  double& prog_;
  char Separator() const;
  // The lines again, the checks and the selection kept.
  void Wiersze();
  void Uloz();
  void PokazMnoznik(int i);
  void UstawMnoznik(double m);
  void Ok();
};

}  // namespace qd6::wyniki
