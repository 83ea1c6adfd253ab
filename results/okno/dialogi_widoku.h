#pragma once
// The small setting dialogs of the results window's view: the working area
// ("Obszar roboczy"), the multiplier of shown numbers ("Mnożnik" or
// "Skala"), the working distance ("Skala ugięć") and the steps of the wheel
// and of turning (" Rolka", " Obrót XYZ"). Each takes the window colour of
// the settings, opens at the program's dialog place and keeps its own place
// there when it closes, and passes the keys of its OK button to the main
// window's shortcuts.
#include <functional>
#include <string>

#include "common/okno_obszaru.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"

namespace qd6::wyniki {

struct Wyniki;

// The working-area dialog is the one of common/okno_obszaru.h; this gives
// it the results window's keys, advice and focus.
using qd6::TFormObszar;
void PrzygotujOknoObszaru(const Wyniki& w, TFormObszar& d);

class TFormMnoznik : public ui::Form {
 public:
  ui::Edit EditMnoz{this, "EditMnoz"};
  ui::UpDown UpDownMnoz{this, "UpDownMnoz"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  // The arrows step by 1 (a view's ordinates) or by a factor of 10.
  bool Widoki = false;
  explicit TFormMnoznik(const Wyniki& w);

 private:
  const Wyniki& w_;
};

class TFormSkalaU : public ui::Form {
 public:
  ui::Label Label1{this, "Label1"};
  ui::Edit EditSkala{this, "EditSkala"};
  ui::CheckBox CheckBoxStala{this, "CheckBoxStala"};
  // The arithmetic steps of the deflection magnification, shown by its
  // opener only.
  ui::UpDown UpDownPlus{this, "UpDownPlus"};
  ui::Label LabelPlus{this, "LabelPlus"};
  ui::Label LabelMinus{this, "LabelMinus"};
  ui::Button ButtonOk{this, "ButtonOk"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  explicit TFormSkalaU(const Wyniki& w);
  // Shows the arithmetic-step arrows and their labels.
  void PokazPrzyrosty();
};

// A value with its unit: the wheel's zoom step ("x"), the rotation step
// ("°") and the pick tolerance (" m"). The form is "TFormOdchylka" as the
// one-value dialog of results/dialogi/odchylka.h is; the class has its own
// name so that the two layouts do not share one vtable in the program.
class TFormOdchylkaWidoku : public ui::Form {
 public:
  ui::Edit EditOdchylka{this, "EditOdchylka"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  TFormOdchylkaWidoku(const Wyniki& w, const std::string& naglowek, const std::string& tekst);
  // From then on "OK" keeps the typed value within [min, max] and writes it
  // back with its unit before the dialog closes.
  void Granice(const Wyniki& w, double min, double max, const std::string& jednostka);
};

// A number field with its arrows: the arrows step by `krok` and keep at
// least `najmniej`, the value written back (general format, 4 digits) with
// `jednostka` after it, focus to OK; typing filters the keys of a number
// and shows "Zakończ klawiszem Enter"; Enter hides it and runs `enter`
// (focus to OK when none is given).
void PodepnijPoleLiczby(const Wyniki& w, ui::Edit& e, ui::UpDown& u, ui::Label& labelEnter, ui::Button& ok, double krok,
                        double najmniej, std::string jednostka = {}, std::function<void()> enter = {});

// Shows a dialog modally at the program's dialog place and keeps its place;
// the result buttons of the window are disabled meanwhile by the caller.
int PokazWMiejscu(const Wyniki& w, ui::Form& f);

}  // namespace qd6::wyniki
