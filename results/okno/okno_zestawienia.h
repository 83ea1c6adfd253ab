#pragma once
// The text summary window TFormListaSt: a finished report held in
// BuforListy (a steel or timber member design, the RC design summary, the
// crack summary, the strip-method deflection, the punching check, the
// forces in a strip or beam) shown line by line, printed through the line
// printer, saved (a .TXT file, or an entry of the task's steel or timber
// documentation, or the deletion of such an entry in browse mode) and
// copied to the clipboard. The window does not build the text; its opener
// fills BuforListy first.
#include <functional>
#include <string>

#include "results/wyniki.h"
#include "ui/dialogi.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"

namespace qd6::wyniki {

class TFormListaSt : public ui::Form {
 public:
  ui::ListBox ListBox{this, "ListBox"};
  ui::Bevel Bevel1{this, "Bevel1"};
  ui::Panel Panel1{this, "Panel1"};
  ui::SpeedButton SpeedButtonDruk{&Panel1, "SpeedButtonDruk"};
  ui::SpeedButton SpeedButtonHelp{&Panel1, "SpeedButtonHelp"};
  ui::SpeedButton SpeedButtonZapisz{&Panel1, "SpeedButtonZapisz"};
  ui::Label LabelNr{&Panel1, "LabelNr"};
  ui::SpeedButton SpeedButtonSchowek{&Panel1, "SpeedButtonSchowek"};
  ui::Button ButtonOK{&Panel1, "ButtonOK"};
  ui::SaveDialog SaveDialog{this, "SaveDialog"};

  // `przegladany`: the number of the saved design shown again in browse
  // mode (0: a new report).
  explicit TFormListaSt(Wyniki& w, int przegladany = 0);
  ~TFormListaSt() override;

  void FormActivate();
  void SpeedButtonDrukClick();
  void SpeedButtonZapiszClick();
  void SpeedButtonSchowekClick();
  void SpeedButtonHelpClick();
  void ButtonOKClick();

  // The clipboard text: the list header line, 110 "-" and the lines, each
  // followed by CR LF; without the header line when `bezNaglowka`.
  std::string TekstSchowka(bool bezNaglowka = false);
  // The prompter keyword of the report (empty: none).
  std::string Haslo() const;

  // The window shows the list of hot keys: its clipboard text has no list
  // header line.
  bool ListaKlawiszy = false;

 private:
  // The report in the description language of prints, when one other than
  // Polish is chosen.
  void Przetlumacz();
  void ZapiszTekst();
  void ZapiszDokumentacje();
  void UsunZapis();
  // The documentation file of the design mode (.WST steel, .WDR timber).
  std::string Dokumentacja() const;
  void PokazNumer(int n);
  Wyniki& w_;
  int przegladany_ = 0;
  bool aktywowane_ = false;
  // The OK handler of a summary window open beneath this one.
  std::function<void()> poprzednie_;
};

// The caption of the summary by the context its opener set.
std::string TytulZestawienia(const Wyniki& w);

// Opens the summary window over BuforListy with the caption of its
// context ("Usuń" for a saved design shown again); the result buttons of
// the main window are off while it is open. The modal result.
int PokazZestawienie(Wyniki& w, int przegladany = 0);

// The list of hot keys of the hot-key dialog in the summary window
// ("Klawisze skrótów", nothing to save); BuforListy is kept as it was.
void PokazListeKlawiszy(Wyniki& w, const std::vector<std::string>& linie);

}  // namespace qd6::wyniki
