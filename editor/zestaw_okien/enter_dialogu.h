#pragma once
// Enter in the editor's dialogs. A field ends its input with Enter: its own
// handler acts on the key (reformats the value, recomputes a neighbour) and
// the focus moves to OK, which takes the next Enter. OK is therefore never
// the default button of such a dialog: a default button would take the
// first Enter typed in a field and close the dialog before the field's
// handler ran.
#include <functional>
#include <string>

#include "ui/formularz.h"
#include "ui/pola.h"
#include "ui/przyciski.h"

namespace qd6::edytor {

struct Edytor;

// Makes `ok` the button where Enter in a field of `f` ends: OK stops being
// a default button, and when the dialog is shown every single-line edit of
// it whose own handlers leave Enter as typed moves the focus to `ok`.
void EnterKonczyPola(ui::Form& f, ui::Button& ok);

// The keys typed on a dialog's OK: Backspace shows the dialog's hint (its
// "?" button), any other key goes to the main window's key table `skroty`.
// The dialog's prompter text `haslo` shows at its first activation only:
// closing the hint activates the dialog again.
void KlawiszeOK(const Edytor& e, ui::Form& f, ui::WinControl& ok, ui::SpeedButton& pomoc, std::function<void(ui::KeyChar&)> skroty,
                const std::string& haslo, std::function<void()> aktywacja = nullptr);

// A number field of a dialog: the number key filter (whole numbers with
// `calkowite`, a minus sign with `ujemne`); any key typed shows `enter`
// ("Zakończ klawiszem Enter" or the like); Enter hides it and gives the
// focus to `ok`.
// `poEnter`, when given, runs on Enter before the focus moves (to rewrite
// the value, say).
void PoleZEnterem(ui::WinControl& pole, ui::Label& enter, ui::WinControl& ok, bool calkowite, bool ujemne = false,
                  std::function<void()> poEnter = nullptr);

// The keys on OK alone: Backspace is the "?", any other key goes to
// `skroty` (none: the main window's key table the editor's window set).
void KlawiszeNaOK(const Edytor& e, ui::WinControl& ok, ui::SpeedButton& pomoc,
                  std::function<void(ui::KeyChar&)> skroty = nullptr);
// Every key typed on OK goes to the main window's key table.
void KlawiszeOKDoOkna(const Edytor& e, ui::WinControl& ok);

}  // namespace qd6::edytor
