#pragma once
// "Obciążenie dla stanu użytkowalności": one added variant composed of the
// task's load cases, the permanent ones with 1,0 and the variable ones with
// the factor of their line, marked for the serviceability checks (cracks
// and deflections). OK appends it to the added-variant files and computes
// it; a variant of the same components is refused.
#include <cstdint>
#include <string>
#include <vector>

#include "komunikaty/okno_listy_zaznaczen.h"
#include "common/rekordy_obciazen.h"
#include "ui/formularz.h"
#include "ui/klawisze.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"
#include "ui/pola.h"
#include "ui/przyciski.h"

namespace qd6::wyniki {

struct Wyniki;

class TFormStanU : public ui::Form {
 public:
  ui::Label LabelOpis{this, "LabelOpis"};
  ui::Edit EditOpis{this, "EditOpis"};
  ui::Label LabelStale{this, "LabelStale"};
  ui::ListBox ListBox{this, "ListBox"};
  ui::SpeedButton SpeedButtonUsunSt{this, "SpeedButtonUsunSt"};
  ui::Label LabelZmienne{this, "LabelZmienne"};
  ui::CheckListBox CheckListBox{this, "CheckListBox"};
  ui::SpeedButton SpeedButtonUsunZm{this, "SpeedButtonUsunZm"};
  ui::SpeedButton SpeedButtonZadaj{this, "SpeedButtonZadaj"};
  ui::ComboBox ComboBoxMnoz{this, "ComboBoxMnoz"};
  ui::SpeedButton SpeedButtonZamiana{this, "SpeedButtonZamiana"};
  ui::ComboBox ComboBoxWar{this, "ComboBoxWar"};
  ui::SpeedButton SpeedButtonDodaj{this, "SpeedButtonDodaj"};
  ui::Label LabelGlowne{this, "LabelGlowne"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{this, "ButtonOK"};

  explicit TFormStanU(Wyniki& w);
  void FormActivate();
  void CheckListBoxClick();
  void KlawiszListy(ui::Word& klawisz);
  void SpeedButtonZadajClick();
  void SpeedButtonUsunStClick();
  void SpeedButtonUsunZmClick();
  void SpeedButtonDodajClick();
  void ButtonOKClick();

 private:
  std::string LiniaZmiennej(std::size_t nr, const std::string& mnoznik) const;
  std::vector<TSchematObciazen> bazowe_;
  bool kropka_ = false;
  bool aktywowany_ = false;
 private:
  // The state of the results program the dialog reads and changes.
  Wyniki& w_;
};

}  // namespace qd6::wyniki
