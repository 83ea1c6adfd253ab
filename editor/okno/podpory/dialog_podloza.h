#pragma once
// "Podłoże Winklera" for bars: the description, the stiffnesses along the
// bar and across it in its two local directions (MPa/m), the greatest bar
// length on the subgrade and the pile mark. OK checks the values (a refused
// value gets its message, its default back and the dialog stays open);
// Dane() gives what the fields hold.
#include <functional>

#include "editor/podpory/podloze_pretow.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/pola.h"

namespace qd6::edytor {

struct Edytor;

class TFormWinkler3R : public ui::Form {
 public:
  ui::Label Label1{this, "Label1"};
  ui::Edit EditOpis{this, "EditOpis"};
  ui::SpeedButton SpeedButton1{this, "SpeedButton1"};
  ui::Label Label4{this, "Label4"};
  ui::Edit EditCx{this, "EditCx"};
  ui::UpDown UpDownCx{this, "UpDownCx"};
  ui::SpeedButton SpeedButtonX{this, "SpeedButtonX"};
  ui::Label Label2{this, "Label2"};
  ui::Edit EditCy{this, "EditCy"};
  ui::UpDown UpDownCy{this, "UpDownCy"};
  ui::SpeedButton SpeedButtonY{this, "SpeedButtonY"};
  ui::Label Label3{this, "Label3"};
  ui::Edit EditCz{this, "EditCz"};
  ui::UpDown UpDownCz{this, "UpDownCz"};
  ui::SpeedButton SpeedButtonZ{this, "SpeedButtonZ"};
  ui::Label Label5{this, "Label5"};
  ui::Edit EditMin{this, "EditMin"};
  ui::UpDown UpDownMin{this, "UpDownMin"};
  ui::CheckBox CheckBoxPal{this, "CheckBoxPal"};
  ui::CheckBox CheckBoxUkl{this, "CheckBoxUkl"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::Label LabelEnter{this, "LabelEnter"};

  // Starts from biezace when it holds a subgrade (C above 0).
  TFormWinkler3R(Edytor& e, const TPodloze& biezace, bool konwencjaEN);
  DanePodlozaPretow Dane() const;
  // The main window's bar axes: whether they are shown, and their item,
  // which a click on "Pokaż układy współrzędnych w prętach" runs.
  void UkladyPretow(bool pokazane, std::function<void()> przelacz);

 private:
  void ButtonOKClick();
  Edytor& e_;
};

}  // namespace qd6::edytor
