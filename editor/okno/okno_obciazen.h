#pragma once
// The load-case dialogs of the main window: "Nowe obciążenie" (the number
// under which a new case is made) and the item of the load menu that opens
// it.
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/pola.h"

namespace qd6::edytor {

struct Edytor;
class TFormDane;

class TFormNowySch : public ui::Form {
 public:
  ui::Label LabelJako{this, "LabelJako"};
  ui::Edit EditNr{this, "EditNr"};
  ui::UpDown UpDownNr{this, "UpDownNr"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::Button ButtonOK{this, "ButtonOK"};

  explicit TFormNowySch(Edytor& e);

 private:
  void EnterNr();
  void Strzalka(ui::UDBtnType b);
  void ButtonOKClick();
  Edytor& e_;
};

// "Nowe obciążenie..": the number dialog, then a new case after the last one
// or in place of the number chosen (the later cases move up). False when
// the dialog was closed without a number or the case could not be made.
bool NowySchematPodNumerem(TFormDane& okno, Edytor& e);

}  // namespace qd6::edytor
