#pragma once
// "Obciążenie montażowe": the pretension of bars as a difference of length
// (mm) or a tensioning force (kN); the two exclude each other.
#include "editor/obciazenia/naciagi.h"
#include "ui/formularz.h"
#include "ui/pojemniki.h"
#include "ui/pola.h"
#include "ui/przyciski.h"

namespace qd6::edytor {

struct Edytor;

class TFormNaciag : public ui::Form {
 public:
  ui::Label LabelD{this, "LabelD"};
  ui::Edit EditD{this, "EditD"};
  ui::UpDown UpDownD{this, "UpDownD"};
  ui::Label LabelLub{this, "LabelLub"};
  ui::Label LabelS{this, "LabelS"};
  ui::Edit EditS{this, "EditS"};
  ui::UpDown UpDownS{this, "UpDownS"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::Button ButtonOK{this, "ButtonOK"};

  // The template's value shown in the field of its kind.
  explicit TFormNaciag(Edytor& e, const obciazenia::WzorNaciagu& wzor);

  // At OK: the force when it is not 0, else the length difference. A text
  // that holds no number reads as 0.
  obciazenia::WzorNaciagu Wzor{};

 private:
  bool zmiana_ = false;  // one field clearing the other
  Edytor& e_;
};

}  // namespace qd6::edytor
