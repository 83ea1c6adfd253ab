#pragma once
// "Opisy" (TFormOpisy), the editor of the descriptions in a second
// language: OPISY.POL of the program folder holds the Polish texts, one a
// line, and the language's file (OPISY.ANG, OPISY.NIE, OPISY.INN) the
// translation of each line on the same line. A text typed into the search
// field selects the first Polish line that contains it; "Dodaj", "Zmień"
// and "Usuń" edit the pairs, and only "OK" (or "Tak" to "Zapisać je?")
// writes both files.
#include <functional>
#include <string>
#include <vector>

#include "common/stan_komunikatow.h"
#include "common/tresc_komunikatu.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"
#include "ui/pola.h"

namespace qd6 {

class TFormOpisy : public ui::Form {
 public:
  ui::Label LabelHaslo{this, "LabelHaslo"};
  ui::Edit EditHaslo{this, "EditHaslo"};
  ui::Label LabelNowe{this, "LabelNowe"};
  ui::Edit EditNowe{this, "EditNowe"};
  ui::ListBox ListBox{this, "ListBox"};
  ui::SpeedButton SpeedButtonDodaj{this, "SpeedButtonDodaj"};
  ui::SpeedButton SpeedButtonZmien{this, "SpeedButtonZmien"};
  ui::SpeedButton SpeedButtonUsun{this, "SpeedButtonUsun"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{this, "ButtonOK"};

  // `folder`: the program folder; `jezyk`: the task's description language
  // (1 English, 2 German, any other the other language); `komunikat`: the
  // program's message dialog, true for its first button.
  TFormOpisy(StanSuflera& s, std::string folder, int jezyk,
             std::function<bool(const TrescKomunikatu&)> komunikat);

  void FormActivate();
  // The two lists as the dialog holds them.
  const std::vector<std::string>& OpisyPolskie() const { return polskie_; }
  const std::vector<std::string>& OpisyObce() const { return obce_; }

 private:
  void Szukaj();
  void Dodaj();
  void Zmien();
  void Usun();
  // Both files written from the lists; false after the message.
  bool Zapisz();
  void Odswiez();
  // A pair changed or removed: noted, the list refilled, the fields
  // cleared and the edit buttons hidden.
  void PoZmianie();
  std::string PlikObcy() const;

  StanSuflera& s_;
  std::string folder_;
  int jezyk_;
  std::function<bool(const TrescKomunikatu&)> komunikat_;
  std::vector<std::string> polskie_, obce_;
  bool zmienione_ = false;
  bool aktywowane_ = false;
  int pozycja_ = 0;  // 1-based line found or clicked, 0 for none
};

// The path of OPISY.POL in the program folder.
std::string PlikOpisowPolskich(const std::string& folder);

// PrzywrocOpisyPolskie, the item that opens the editor of descriptions:
// without OPISY.POL in the program folder `folder` "UWAGA", "Nie ma pliku z
// polskimi opisami" and its path, and nothing more; otherwise the program's
// buttons are locked (`dostep` false), TFormOpisy of the language `jezyk`
// opens modally at `polozenie`, which takes its place back, and the buttons
// are unlocked again.
void PrzywrocOpisyPolskie(StanSuflera& s, const std::string& folder, int jezyk,
                          const std::function<bool(const TrescKomunikatu&)>& komunikat, ui::TPoint& polozenie,
                          const std::function<void(bool)>& dostep);

}  // namespace qd6
