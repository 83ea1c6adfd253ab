#pragma once
// The prompter of the results program and of the editor: the description of
// a keyword (a menu option, a command, a dialog) from the program's
// description file ("VARNEL6.HLP" or "TOBRIN6.HLP", code page 1250) in the
// program folder, shown on demand or, while the automatic prompter is on,
// the first time an option is used.
//
// The file holds keyword lines ("#" or "$" followed directly by the
// keyword) and description lines; a keyword's description is every line
// after it up to the next line that begins with "#" or "$". "#" keywords
// belong to the automatic prompter and to explicit hints, "$" keywords to
// the prompter search window.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/stan_komunikatow.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"

namespace qd6 {

// Every routine reads and changes the prompter's state `s` of the program
// that shows it (common/stan_komunikatow.h).

// The description file: FolderProgramu + "/" + NazwaPliku.
std::string PlikOpisow(const StanSuflera& s);

// Fills FlagiPorad with one byte per "#" line of the description file, each
// `pokazuj` (the state of "Pokazuj suflera" at start).
void WypelnijFlagiPorad(StanSuflera& s, bool pokazuj);

// Mode 1: automatic prompter ("#" keyword, shown only while its flag is
// set); mode 2: explicit hint ("#" keyword, the message "Nie ma opisu
// hasła:" when it has none); mode 0: search window ("$" keyword).
void PokazOpisHasla(StanSuflera& s, std::uint8_t tryb, const std::string& haslo);

// A key on a dialog's "OK": Backspace runs `porada` (the dialog's advice)
// and is taken; any other key goes on to the main window's key handler,
// which runs the program's shortcuts.
void PrzekazKlawiszOK(const StanSuflera& s, ui::KeyChar& klawisz, const std::function<void()>& porada);

// The prompter window.
class TFormHelp : public ui::Form {
 public:
  ui::ListBox ListBoxHelp{this, "ListBoxHelp"};
  ui::Bevel Bevel1{this, "Bevel1"};
  ui::Panel Panel1{this, "Panel1"};
  ui::SpeedButton SpeedButtonDruk{&Panel1, "SpeedButtonDruk"};
  ui::Button ButtonOk{&Panel1, "ButtonOk"};
  ui::CheckBox CheckBoxNie{&Panel1, "CheckBoxNie"};
  ui::Label Label1{&Panel1, "Label1"};

  explicit TFormHelp(StanSuflera& s);
  // The description lines (the empty ones are left out) and the size.
  void Wypelnij(const std::vector<std::string>& linie);
  void FormActivate();
  void ButtonOkClick();
  void ButtonOkKeyPress(ui::KeyChar& klawisz);
  void SpeedButtonDrukClick();
  void CheckBoxNieClick();

 private:
  StanSuflera& s_;
};

}  // namespace qd6
