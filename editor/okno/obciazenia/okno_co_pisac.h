#pragma once
// What the load read-outs write beside the value: the load's name
// ("Nazwa") and, for the line-load read-out, the reading along a run
// between two picked nodes ("Odległość"). The value itself is always
// written.
#include "ui/formularz.h"
#include "ui/pojemniki.h"
#include "ui/pola.h"
#include "ui/przyciski.h"

namespace qd6::edytor {

class TFormCoPisac : public ui::Form {
 public:
  ui::CheckBox CheckBoxNazwa{this, "CheckBoxNazwa"};
  ui::CheckBox CheckBoxOdl{this, "CheckBoxOdl"};
  ui::Panel Panel1{this, "Panel1"};
  ui::CheckBox CheckBoxWartosc{&Panel1, "CheckBoxWartosc"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{this, "ButtonOK"};

  // The two switches the dialog edits: they are changed only by "OK".
  TFormCoPisac(bool& nazwa, bool& odleglosc);

 private:
  bool& nazwa_;
  bool& odleglosc_;
};

}  // namespace qd6::edytor
