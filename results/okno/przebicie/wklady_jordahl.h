#pragma once
// "Wkłady Jordahl" of the punching dialog: the place shown handed to the
// outside punching-reinforcement program. "Opis słupa" asks for the
// column's description, the designer and the project number; the input
// file (.JMP) of the program is written where the user chooses; the
// program, whose place is a setting, is started in the task's folder.
#include <string>

#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/przyciski.h"

namespace qd6::zelbet {
struct Przebicie;
}

namespace qd6::wyniki {

struct Wyniki;
class TFormPrzebicie;

class TFormOpisSlupa : public ui::Form {
 public:
  explicit TFormOpisSlupa(const Wyniki& w);
  ui::Label LabelOpis{this, "LabelOpis"};
  ui::Edit EditOpis{this, "EditOpis"};
  ui::Label LabelMen{this, "LabelMen"};
  ui::Edit EditMen{this, "EditMen"};
  ui::Label LabelNrPr{this, "LabelNrPr"};
  ui::Edit EditNrPr{this, "EditNrPr"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{this, "ButtonOK"};

 private:
  const Wyniki& w_;
  bool aktywowany_ = false;
};

// The title of the outside program's window while it runs.
inline constexpr const char* kOknoJordahl = "JORDAHL® - Zbrojenie na przebicie JDA: nieznany";

// The outside program: the setting "Program" of "JORDAHL" under the
// program's key, by default the folder the program installs itself in.
std::string ProgramJordahl();

// The file written for the place of the dialog: the description dialog,
// the file dialog and the question before an existing file is replaced;
// false when the user gave up or the file could not be written (said).
bool ZapiszPlikJordahl(Wyniki& w, TFormPrzebicie& f, const zelbet::Przebicie& p);
// Starts the program in the task's folder; when it is not there, says so;
// when its window is open already, says how to reach it and starts nothing.
void UruchomJordahl(Wyniki& w);
// The button: the menu when a .jmp file lies in the task's folder,
// otherwise the file written and the program started at once.
void WkladyJordahl(Wyniki& w, TFormPrzebicie& f, const zelbet::Przebicie& p);

}  // namespace qd6::wyniki
