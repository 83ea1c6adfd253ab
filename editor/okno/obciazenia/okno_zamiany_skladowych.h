#pragma once
// "Zamiana wartości składowej": the distinct values one component takes in
// the point forces or the given support displacements of the open case, one
// of them replaced by a value typed, as often as the user asks.
#include <array>

#include "editor/obciazenia/zamiana_skladowych.h"
#include "ui/formularz.h"
#include "ui/listy.h"
#include "ui/pojemniki.h"
#include "ui/pola.h"
#include "ui/przyciski.h"

namespace qd6::edytor {

class TFormZamienSS : public ui::Form {
 public:
  ui::SpeedButton SpeedButtonPX{this, "SpeedButtonPX"}, SpeedButtonPY{this, "SpeedButtonPY"},
      SpeedButtonPZ{this, "SpeedButtonPZ"};
  ui::SpeedButton SpeedButtonMX{this, "SpeedButtonMX"}, SpeedButtonMY{this, "SpeedButtonMY"},
      SpeedButtonMZ{this, "SpeedButtonMZ"};
  ui::ListBox ListBoxWar{this, "ListBoxWar"};
  ui::Edit EditNowa{this, "EditNowa"};
  ui::UpDown UpDownNowa{this, "UpDownNowa"};
  ui::SpeedButton SpeedButtonZamien{this, "SpeedButtonZamien"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};

  // The component buttons the model type has; the first one pressed and
  // its values listed (none in shells).
  TFormZamienSS(Edytor& e, obciazenia::TrybZamiany tryb);

 private:
  std::array<ui::SpeedButton*, 6> Przyciski();
  void WypelnijListe(int k);
  void Zamien();
  const char* Jednostka() const;
  Edytor& e_;
  obciazenia::TrybZamiany tryb_;
  int skladowa_ = 0;  // 1..6, 0 none pressed
};

}  // namespace qd6::edytor
