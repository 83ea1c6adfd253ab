#pragma once
// "Zmiana właściwości materiału" ("Własności materiału" of the per-case
// structure menu): a multiplier of the modulus E given to the ticked
// materials in the open load case, written to .ZMM on OK.
#include <cstdint>
#include <vector>

#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"
#include "ui/pola.h"
#include "ui/przyciski.h"

namespace qd6::edytor {

struct Edytor;

class TFormZmianaMat : public ui::Form {
 public:
  ui::Label Label1{this, "Label1"};
  ui::CheckListBox CheckListBoxMat{this, "CheckListBoxMat"};
  ui::Edit EditMn{this, "EditMn"};
  ui::UpDown UpDownMn{this, "UpDownMn"};
  ui::SpeedButton SpeedButtonZadaj{this, "SpeedButtonZadaj"};
  ui::SpeedButton SpeedButtonUsun{this, "SpeedButtonUsun"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{this, "ButtonOK"};
  explicit TFormZmianaMat(Edytor& e);
  // The multipliers of the materials as the dialog holds them.
  const std::vector<double>& Mnozniki() const { return mnozniki_; }

 private:
  Edytor& e_;
  std::int32_t schemat_;
  std::vector<double> mnozniki_;
  void Wypelnij();
  void Zadaj();
  bool CosZaznaczone() const;
};

// The dialog for the open case at the dialog position `x`, `y`; true when
// it closed with OK.
bool PokazZmianyMaterialu(Edytor& e, int& x, int& y);

}  // namespace qd6::edytor
