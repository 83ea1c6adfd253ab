#pragma once
// The state the shared message dialog and the prompter read and change. Each
// program keeps its own copy in its state object (the editor's `Edytor`, the
// results program's `Wyniki`) and hands it to the dialog it shows, so a fresh
// program state starts with fresh switches and no bound hooks.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/geometria.h"
#include "ui/klawisze.h"

namespace qd6 {

// The editor's part of the message dialog; the editor's main window fills
// the handlers.
struct StanKomunikatowEdytora {
  // True while optional information may be shown; an "INFORMACJA" box then
  // offers "Nie pokazuj więcej". The first button sets it to "not ticked".
  bool PokazujInformacje = true;
  // The same switch of the one note of the load button that loads from
  // pressures are added to the existing line loads: its "Nie pokazuj
  // więcej" turns only this one off.
  bool InformacjaOCisnieniach = true;
  // Set by a command just before asking "bars or shells?".
  bool WyborPretyPowloki = false;
  // The question's first button is "Powłoki" (and its second "Pręty"),
  // so the buttons' roles in the choice mode swap.
  bool PowlokiPierwsze = false;
  // The pick targets: bars, plane elements.
  bool WybieranePrety = false;
  bool WybieranePlaskie = false;
  // The main window's "tylko Pręty" and "tylko Powłoki" commands.
  std::function<void()> TylkoBelkiClick;
  std::function<void()> TylkoPlytyClick;
  // The main window's key handler, for keys other than Enter.
  std::function<void(ui::KeyChar& klawisz)> ButtonZamknijKeyPress;
};

// The results program's part of the message dialog.
struct StanKomunikatowWynikow {
  // The question shows "Nie pytaj więcej" while set.
  bool PokazPytaj = false;
  // Set by a caller before asking "bars or plane elements?"; the pressed
  // button clears it, so a caller finding it still set knows the user
  // cancelled.
  bool WyborPretyPowloki = false;
  // The task header's flag (byte 383) that "Nie pytaj więcej" sets, and the
  // writing of the header to the task's .OGL file.
  bool NiePytajOPlycieFundamentowej = false;
  std::function<void()> ZapiszNaglowekZadania;
  std::function<void()> TylkoBelkiClick;
  std::function<void()> TylkoPlaskieClick;
  std::function<void(ui::KeyChar& klawisz)> ButtonZamknijKeyPress;
};

// The prompter's state of one program (see komunikaty/komunikat_sufler.h).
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
  // Printing of the shown description ("Drukuj"), true when it was
  // printed (the window's button is then disabled); the button is disabled
  // while it is not set.
  std::function<bool(const std::string& naglowek, const std::vector<std::string>& linie)> DrukujOpis;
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

}  // namespace qd6
