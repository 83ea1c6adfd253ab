#pragma once
// "Pokaż rozłożone" of the load menu: a finished distribution shown on the
// sketch. The dialog "Obciążenia rozłożone" lists the field cases of the
// distributed case, lets their names be changed, and chooses what the field
// labels say and whether they are placed by themselves or by picking.
#include <cstdint>
#include <vector>

#include "common/rekordy_obciazen.h"
#include "ui/formularz.h"
#include "ui/listy.h"
#include "ui/pojemniki.h"
#include "ui/pola.h"
#include "ui/przyciski.h"

namespace qd6::edytor {

class TFormDane;
struct Edytor;

class TFormObcRazem : public ui::Form {
 public:
  ui::ListBox ListBoxWar{this, "ListBoxWar"};
  ui::Edit EditNowy{this, "EditNowy"};
  ui::SpeedButton SpeedButtonZmien{this, "SpeedButtonZmien"};
  ui::GroupBox GroupBoxJak{this, "GroupBoxJak"};
  ui::RadioButton RadioButtonMapa{&GroupBoxJak, "RadioButtonMapa"};
  ui::RadioButton RadioButtonWektory{&GroupBoxJak, "RadioButtonWektory"};
  ui::GroupBox GroupBox1{this, "GroupBox1"};
  ui::CheckBox CheckBoxPole{&GroupBox1, "CheckBoxPole"};
  ui::CheckBox CheckBoxSchemat{&GroupBox1, "CheckBoxSchemat"};
  ui::CheckBox CheckBoxWart{&GroupBox1, "CheckBoxWart"};
  ui::GroupBox GroupBox2{this, "GroupBox2"};
  ui::RadioButton RadioButtonAuto{&GroupBox2, "RadioButtonAuto"};
  ui::RadioButton RadioButtonWybor{&GroupBox2, "RadioButtonWybor"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};

  // For the distribution of case s; `plyta`: the display of the loads is
  // offered (plates), `kolory` the colour map checked there.
  TFormObcRazem(Edytor& e, std::int32_t s, bool plyta, bool kolory);

 private:
  Edytor& e_;
  std::int32_t s_;
  std::vector<TSchematObciazen> rekordy_;
  bool zmienione_ = false;
  void ListBoxWarClick();
  void SpeedButtonZmienClick();
  void RadioButtonAutoClick();
  void ButtonOKClick();
};

// The handler of an item of "Pokaż rozłożone": distribution s shown, the
// dialog, then the labels placed or their pick started.
void PokazSchematRozlozony(TFormDane& okno, Edytor& e, std::int32_t s);

}  // namespace qd6::edytor
