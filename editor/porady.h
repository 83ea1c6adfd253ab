#pragma once
// The editor's hints: the text of a keyword from "TOBRIN6.HLP" in the
// program folder, shown by the "?" buttons of the dialogs (on request) and,
// while "Pokazuj suflera" is ticked, by the dialogs and commands as they open
// or advance (the prompter, each keyword once per run). Every dialog and
// command calls these procedures; the window and the file are those of
// komunikaty/komunikat_sufler.*.
#include <functional>
#include <string>

#include "ui/formularz.h"
#include "ui/kontrolki.h"

namespace qd6::edytor {

struct Edytor;

// The hint file's name in the program folder.
inline constexpr const char* PlikPorad = "TOBRIN6.HLP";

// Binds the hints to the program folder and reads the keyword switches,
// each starting as `pokazuj` ("Pokazuj suflera" at start); false when the
// file is missing (the window then hides its items).
bool PrzygotujPorady(Edytor& e, const std::string& folderProgramu, bool pokazuj);

// Told whenever the prompter is switched on or off, also by "Nie" in the
// hint window (the main window ticks its item and presses its "?" button;
// the family setting `Sufler` is written).
void PoZmianieSuflera(Edytor& e, std::function<void(bool wlaczony)> f);

// Where dialogs open now (the hint window opens 100 pixels lower).
void MiejscePorad(Edytor& e, std::function<ui::TPoint()> f);

// Whether "Pokazuj suflera" is ticked.
bool SuflerWlaczony(const Edytor& e);
// "Pokazuj suflera" ticked or not: every keyword's switch takes the state.
void UstawSuflera(const Edytor& e, bool wlaczony);

// Mode 0: start hint of a model family ("$" keyword); mode 1: the prompter
// ("#", shown only while the keyword's switch is on); mode 2: the hint of a
// "#" keyword on request ("Nie ma opisu hasła:" when it has none).
void PokazPorade(const Edytor& e, int tryb, const std::string& haslo);

// The start hint of a model family ("$" keyword: "Belka prosta", "Tarcza",
// "Płyta", "Obiekt3D", ...), shown by itself as its start dialog opens
// unless the family's setting records its "Nie pokazuj".
void PoradaStartowa(const Edytor& e, const std::string& haslo);

// The prompter of a dialog or command: the keyword's hint when "Pokazuj
// suflera" is ticked, nothing otherwise.
void Sufler(const Edytor& e, const std::string& haslo);

// Whether a hint window is open now.
bool PodpowiedzOtwarta();

// A dialog's "?": shows the keyword's hint on request, then gives the focus
// back to `ok`.
void PodlaczPorade(const Edytor& e, ui::SpeedButton& pomoc, ui::WinControl& ok, const std::string& haslo);

// The "?" of each way of giving values of a load dialog, in the order
// constant, along a segment, along an arc, reference line, reference
// plane: the segment and the arc share one hint.
void PodlaczPoradySposobow(const Edytor& e, ui::SpeedButton* const (&pomoce)[5], ui::WinControl& ok);

// The editor's dialog opening: the prompter `sufler` once, as the dialog
// first activates, and the focus to OK when the settings ask for it
// ("HotKey" of CLOSE) and OK is enabled, else to `pole`.
void OtwarcieDialogu(const Edytor& e, ui::Form& f, const std::string& sufler, ui::WinControl& ok, ui::WinControl& pole);
// The focus of a dialog as it opens: to OK when the settings ask for it
// ("HotKey" of CLOSE) and OK is enabled, else to `pole`.
void PierwszyFokus(ui::WinControl& ok, ui::WinControl& pole);
// A dialog that opens with the focus on OK whatever the settings say.
void FokusNaOKPrzyOtwarciu(ui::Form& f, ui::WinControl& ok);

// A dialog's "?" (hint "Porada", the advice of `porada`; the dialog's
// description places it) and its prompter `sufler` shown once as the
// dialog first activates, before what the dialog itself does then.
void PoradaDialogu(const Edytor& e, ui::Form& f, ui::SpeedButton& pomoc, ui::WinControl& ok, const std::string& porada,
                   const std::string& sufler);

// The prompter `sufler` shown once, as the dialog first activates (closing
// the hint activates it again), before what the dialog itself does then.
void SuflerPrzyOtwarciu(const Edytor& e, ui::Form& f, const std::string& sufler);

}  // namespace qd6::edytor
