#pragma once
// The message dialogs of the programs. Every message, warning, information
// and yes/no question goes through one modal dialog per program:
//   editor   PokazKomunikatEdytora   (form TFormMojBlad of the editor)
//   solver   PokazKomunikatObliczen  (form TFormMojBlad of the solver)
//   results  PokazKomunikat          (form TFormMojBlad of the results program)
// They share the caption colours, the cut of the second line, its centring
// and the background colour of the settings; the special modes differ per
// program and live with each form.
//
// The forms describe themselves to the window layer (caption, lines, answer
// buttons), so headless runs answer them from the automation script:
//   answer "Przerwać obliczenia?" Tak
#include <functional>
#include <string>

#include "common/stan_komunikatow.h"
#include "common/tresc_komunikatu.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"

namespace qd6 {

// Caption texts of the four kinds of message.
inline constexpr const char* KomunikatBlad = "BŁĄD";
inline constexpr const char* KomunikatInformacja = "INFORMACJA";
inline constexpr const char* KomunikatUwaga = "UWAGA";
inline constexpr const char* KomunikatPytanie = "PYTANIE";

// The second line is shown with at most this many characters.
inline constexpr int DlugoscDrugiejLinii = 45;

// The first n characters (not bytes) of a UTF-8 text.
std::string UtnijZnaki(const std::string& tekst, std::size_t n);
// The first 45 characters of a UTF-8 text.
std::string UtnijDrugaLinie(const std::string& linia);

// The background colour of every window: when the value `Kolor` under
// "SOFTWARE\QD6\Setup\VURODA" reads "2", the colour of `Red`, `Green` and
// `Blue` of the same key (each an integer cut to its low byte; 250 when
// missing, empty or not a number) as a palette-relative colour ($02BBGGRR);
// otherwise the button-face colour.
ui::Color KolorTlaOkien();
// The same rule under another key of the settings (the section program reads
// its own key "SOFTWARE\QD6\Setup\SEKV").
ui::Color KolorTlaOkien(const std::string& klucz);

// Panel colour and the text colour of the panel and the second line by
// caption: "BŁĄD" red (text colour kept), "INFORMACJA" lime with black,
// "UWAGA" yellow with maroon, any other caption aqua with navy.
struct KoloryKomunikatu {
  ui::Color Panel;
  bool ZmienTekst;  // false: the text keeps its colour
  ui::Color Tekst;
};
KoloryKomunikatu KoloryWgNaglowka(const std::string& naglowek);
void UstawKoloryKomunikatu(ui::Panel& panel, ui::Label& linia2, const std::string& naglowek);

// Shows the second line in the label, centred in the panel (left = panel
// width div 2 - text width div 2), or hides the label when the line is empty.
void PokazDrugaLinie(ui::Panel& panel, ui::Label& linia2, const std::string& tekst);

// ------------------------------------------------------------- editor ----
// The dialog reads and changes the editor's state `s` (the editor keeps it
// in its program state).

// True when the dialog ends with the first button (or Enter).
bool PokazKomunikatEdytora(StanKomunikatowEdytora& s, const TrescKomunikatu& k);

// ------------------------------------------------------------- solver ----
// True when the first (confirming) button was pressed.
bool PokazKomunikatObliczen(const TrescKomunikatu& k);

// ------------------------------------------------------------ results ----

// The support address behind the contact button.
inline constexpr const char* AdresPomocy = "pomoc@qd6.example";

// True exactly when the dialog closes with the OK result. The dialog reads
// and changes the results program's state `s`; the form without it shows the
// plain dialog (no special modes, no main-window hooks) for the programs and
// shared windows that keep none.
bool PokazKomunikat(StanKomunikatowWynikow& s, const TrescKomunikatu& k);
bool PokazKomunikat(const TrescKomunikatu& k);

}  // namespace qd6
