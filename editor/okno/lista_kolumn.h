#pragma once
// The list of what a pick found, in a window of its own: the headings in a
// header control over the list, one line per row, each column as wide as its
// widest cell.
#include <functional>
#include <string>
#include <vector>

#include "common/liczby.h"
#include "ui/aplikacja.h"
#include "ui/dialogi.h"
#include "ui/listy.h"
#include "ui/pola.h"
#include "ui/przyciski.h"

namespace qd6::edytor {

struct Edytor;

// While a listing is built its numbers keep the decimals they are given
// (no trailing zeros dropped), as in every listing window.
class TrybListyLiczb {
 public:
  explicit TrybListyLiczb(UstawieniaLiczb& u) : u_(u), dawny_(u.TrybListy) { u_.TrybListy = true; }
  ~TrybListyLiczb() { u_.TrybListy = dawny_; }
  TrybListyLiczb(const TrybListyLiczb&) = delete;
  TrybListyLiczb& operator=(const TrybListyLiczb&) = delete;

 private:
  UstawieniaLiczb& u_;
  bool dawny_;
};

// The date line of a listing: "Data: …; Czas: …; Zadanie: …; Typ: …" of
// today and the task.
std::string PiszNaglowekListy(const Edytor& e);

// The keywords of a listing by its caption: the prompter's, shown as the
// window opens, and the help's of "?"; empty for a list that has none.
struct HaslaListy {
  std::string Sufler, Pomoc;
};
HaslaListy HaslaListyWgPodpisu(const std::string& podpis);

class TFormListaKolumn : public ui::Form {
 public:
  ui::HeaderControl HeaderControlLista{this, "HeaderControlLista"};
  ui::ListBox ListBox1{this, "ListBox1"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonZapisz{this, "SpeedButtonZapisz"};
  ui::SaveDialog SaveDialog{this, "SaveDialog"};
  ui::CheckBox CheckBoxNumery{this, "CheckBoxNumery"};
  ui::CheckBox CheckBoxWezly{this, "CheckBoxWezly"};
  ui::SpeedButton SpeedButtonFormat{this, "SpeedButtonFormat"};
  ui::SpeedButton SpeedButtonSchowek{this, "SpeedButtonSchowek"};
  ui::SpeedButton SpeedButtonDruk{this, "SpeedButtonDruk"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};

  // `nazwa` names the window (the list it shows); the first column (the
  // number) is put on the right of its width, the others on the left. A
  // row marked in `linie` is a whole line (its first cell, as it stands)
  // and does not widen the columns.
  TFormListaKolumn(const std::string& nazwa, const std::string& tytul, const std::vector<std::string>& naglowki,
                   const std::vector<std::vector<std::string>>& wiersze, const std::vector<bool>& linie = {});
  ~TFormListaKolumn() override;
  TFormListaKolumn(const TFormListaKolumn&) = delete;
  TFormListaKolumn& operator=(const TFormListaKolumn&) = delete;

  // The task the list belongs to; only then can it be saved ("Zapisz"),
  // copied ("Schowek") and printed ("Drukuj").
  void UstawZadanie(Edytor& e);
  // The text file of the list: the edition line, the date line, the topic,
  // the heading line (each heading filled out to its column), then the lines
  // of the window; the keywords, the model's name and the headings in the
  // language of the prints.
  std::vector<std::string> LiniePliku() const;
  // The heading line (each heading filled out with blanks to its column;
  // none when the list has no headings), then the lines of the window.
  std::vector<std::string> LinieZNaglowkiem() const;
  // Shows "Numer" checked as `wlasna`; each click keeps the new state in the
  // task set by UstawZadanie (ZapiszNumeracjeList), gives `zbuduj` the
  // state (the items' own numbers when checked, else the positions 1, 2, 3)
  // and shows the rows it returns under the same headings.
  using Przebudowa = std::function<std::vector<std::vector<std::string>>(bool)>;
  void UstawNumeracje(bool wlasna, Przebudowa zbuduj);
  // Shows "Format": a click runs `dialog` (the number-format dialog) and,
  // when it ends with OK, shows the rows `zbuduj` returns.
  using Wiersze = std::vector<std::vector<std::string>>;
  void UstawFormat(std::function<bool()> dialog, std::function<Wiersze()> zbuduj);
  // The window of the editor's list buffer (the list of shortcut keys):
  // "Zamknij" closes it; "Drukuj" prints the lines and "Schowek" copies
  // them as they stand under a rule of 110 "-"; nothing is saved.
  void UstawBufor(Edytor& e);
  // Shows "Węzły" (under "Numer") checked as `stan`; each click gives
  // `zmiana` the new state.
  void UstawWezly(bool stan, std::function<void(bool)> zmiana);
  // A button of the caller's (the force sums' "Momenty") beside "Numer",
  // giving its room up while hidden; it lives as long as the dialog.
  void DodajPrzycisk(ui::SpeedButton& b);
  // The top the window opens at for the place `y`: 50 when its bottom would
  // pass the main window's sketch.
  int GoraOkna(int y) const;

 private:
  void SpeedButtonZapiszClick();
  void SpeedButtonSchowekClick();
  void SpeedButtonDrukClick();
  void SpeedButtonHelpClick();
  void Wypelnij(const std::vector<std::vector<std::string>>& wiersze);
  // Lays the header sections over the columns and sizes the list, the
  // buttons and the window to them.
  void UlozNaglowek();
  // The heading line of `naglowki`: each filled out with blanks to its
  // column.
  std::string LiniaNaglowkow(const std::vector<std::string>& naglowki) const;
  Edytor* e_ = nullptr;
  std::vector<std::string> naglowki_;
  std::vector<std::size_t> szerokosci_;
  std::vector<bool> linie_;
  Przebudowa zbuduj_;
  std::function<void(bool)> wezly_;
  bool bufor_ = false;
  ui::SpeedButton* dodatkowy_ = nullptr;
  // The main window was told the list is open (and is told it goes).
  bool trzyma_ = false;
};

// The list shown modally at `miejsce` (the editor's dialog place), which
// keeps the place it was left at.
void PokazListeKolumn(ui::TPoint& miejsce, const std::string& nazwa, const std::string& tytul,
                      const std::vector<std::string>& naglowki, const std::vector<std::vector<std::string>>& wiersze,
                      const std::vector<bool>& linie = {});
// The same list with "Zapisz" for the task of `e`.
void PokazListeKolumn(Edytor& e, ui::TPoint& miejsce, const std::string& nazwa, const std::string& tytul,
                      const std::vector<std::string>& naglowki, const std::vector<std::vector<std::string>>& wiersze,
                      const std::vector<bool>& linie = {});
// The window shown modally at `miejsce`, which keeps the place it was left at.
void PokazListeKolumn(TFormListaKolumn& d, ui::TPoint& miejsce);

}  // namespace qd6::edytor
