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

#include "komunikaty/okno_obszaru.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"

namespace qd6::wyniki {

struct Wyniki;

// The working-area dialog is the one of komunikaty/okno_obszaru.h; this gives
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
  // The end of the box's caption: "wariantów" or "zadań".
  ui::Label Label3{this, "Label3"};
  // "Zakończ Enter", shown while the value is being typed.
  ui::Label LabelEnter{this, "LabelEnter"};
  // The arrows that double (up) and halve (down) the value.
  ui::UpDown UpDown{this, "UpDown"};
  ui::Label LabelRazy{this, "LabelRazy"};
  ui::Label LabelPrzez{this, "LabelPrzez"};
  // The arithmetic steps of the deflection magnification, shown by its
  // opener only.
  ui::UpDown UpDownPlus{this, "UpDownPlus"};
  ui::Label LabelPlus{this, "LabelPlus"};
  ui::Label LabelMinus{this, "LabelMinus"};
  ui::Button ButtonOk{this, "ButtonOk"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  // What a value doubled or halved by the arrows does at once (the
  // opener's mode: the magnification or the ordinate scale applied and the
  // picture repainted); the unit written after the number; the prompter's
  // keyword of "?" (and of Backspace on "OK").
  std::function<void(double)> Zastosuj;
  std::string Jednostka;
  std::string Haslo;
  explicit TFormSkalaU(Wyniki& w);
  // Shows the arithmetic-step arrows and their labels.
  void PokazPrzyrosty();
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
