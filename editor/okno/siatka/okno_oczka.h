#pragma once
// The mesh-cell dialog "Wymiary oczka" (TFormOczko): the cell of the
// working-plane grid of plane models, dX and dY in metres (the general
// record's mesh spacings). "OK" puts them into the record in memory; the
// opener writes the record. There is no cancel button: the close box leaves
// both spacings as they were.
#include <functional>

#include "ui/formularz.h"
#include "ui/kontrolki.h"

namespace qd6::edytor {

struct Edytor;

class TFormOczko : public ui::Form {
 public:
  ui::GroupBox GroupBoxOczko{this, "GroupBoxOczko"};
  ui::Label LabelX{&GroupBoxOczko, "LabelX"};
  ui::Edit EditX{&GroupBoxOczko, "EditX"};
  ui::UpDown UpDownX{&GroupBoxOczko, "UpDownX"};
  ui::Label LabelY{&GroupBoxOczko, "LabelY"};
  ui::Edit EditY{&GroupBoxOczko, "EditY"};
  ui::UpDown UpDownY{&GroupBoxOczko, "UpDownY"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::Button ButtonOK{this, "ButtonOK"};

  // Skroty: the main window's key handler for the keys typed on "OK".
  TFormOczko(Edytor& e, std::function<void(char32_t&)> skroty);

 private:
  void FormActivate();
  void ButtonOKClick();
  Edytor& e_;
};

}  // namespace qd6::edytor
