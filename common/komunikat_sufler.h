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

#include "ui/formularz.h"
#include "ui/kontrolki.h"

namespace qd6 {

// The results program's state the prompter reads and changes.
struct StanSuflera {
  // The folder of the description file and its name.
  std::string FolderProgramu;
  std::string NazwaPliku = "VARNEL6.HLP";
  // One byte per "#" keyword line of the file, in file order; 0: no longer
  // shown by the automatic prompter. Filled at start (WypelnijFlagiPorad).
  std::vector<std::uint8_t> FlagiPorad;
  // Where tool dialogs open (left, top).
  ui::TPoint PolozenieDialogu{100, 100};
  // The main window's item "[H]Pokazuj suflera".
  bool PokazSuflera = true;
  // Printing of the shown description ("Drukuj"); the button is disabled
  // while it is not set.
  std::function<void(const std::string& naglowek, const std::vector<std::string>& linie)> DrukujOpis;
  // The main window's key handler.
  std::function<void(ui::KeyChar& klawisz)> ButtonZamknijKeyPress;
  // The editor's rules (unset in the results program). ModelBezWezlow: the
  // model has no nodes yet; then "Nie pokazuj" is offered with the start
  // hints ("$") too, no keyword's flag is cleared on closing, and
  // PoZamknieciuBezWezlow gets the keyword and the state of "Nie".
  std::function<bool()> ModelBezWezlow;
  std::function<void(const std::string& haslo, bool nie)> PoZamknieciuBezWezlow;
  // A click on "Nie": the prompter is switched off at once (every keyword's
  // flag cleared, PokazSuflera false) and the program is told.
  std::function<void()> SuflerWylaczony;
};
StanSuflera& Sufler();

// The description file: FolderProgramu + "/" + NazwaPliku.
std::string PlikOpisow();

// Fills FlagiPorad with one byte per "#" line of the description file, each
// `pokazuj` (the state of "Pokazuj suflera" at start).
void WypelnijFlagiPorad(bool pokazuj);

// Mode 1: automatic prompter ("#" keyword, shown only while its flag is
// set); mode 2: explicit hint ("#" keyword, the message "Nie ma opisu
// hasła:" when it has none); mode 0: search window ("$" keyword).
void PokazOpisHasla(std::uint8_t tryb, const std::string& haslo);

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

  TFormHelp();
  // The description lines (the empty ones are left out) and the size.
  void Wypelnij(const std::vector<std::string>& linie);
  void FormActivate();
  void ButtonOkClick();
  void ButtonOkKeyPress(ui::KeyChar& klawisz);
  void SpeedButtonDrukClick();
  void CheckBoxNieClick();
};

}  // namespace qd6
