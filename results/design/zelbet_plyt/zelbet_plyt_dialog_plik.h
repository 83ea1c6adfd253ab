#pragma once
// "Zapisz zbrojenie do pliku": the reinforcement of every plane element
// written to a text file as the map shows it (Zelbet.txt in the task
// folder by default), with a comment line of the user's.
#include <functional>
#include <string>

#include "ui/dialogi.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/przyciski.h"

namespace qd6::wyniki {

struct Wyniki;

class TFormPlik : public ui::Form {
 public:
  ui::Label Label1{this, "Label1"}, Label2{this, "Label2"}, Label3{this, "Label3"};
  ui::Edit EditOpis{this, "EditOpis"};
  ui::Edit EditPlik{this, "EditPlik"};
  ui::SpeedButton SpeedButtonZmien{this, "SpeedButtonZmien"};
  ui::SaveDialog SaveDialog{this, "SaveDialog"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};

  explicit TFormPlik(Wyniki& w);
  void ButtonOKClick();

 private:
  Wyniki& w_;
};

// The dialog at the RC dialogs' place, the window's result buttons
// disabled meanwhile (`dostep`); its modal result.
int ZapiszZbrojenieDoPliku(Wyniki& w, const std::function<void(bool)>& dostep);

}  // namespace qd6::wyniki
