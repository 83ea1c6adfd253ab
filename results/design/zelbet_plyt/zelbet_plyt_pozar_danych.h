#pragma once
// The fire conditions of an EN data dialog of plates and shells: the fire
// record of the set (its record of .PPO), the check box "Warunki
// pożarowe" with "Zmień" and "Pokaż", and the covers of the first two
// layers (dX, dY) that the axis distance of the fire design asks for.
#include <array>
#include <functional>

#include "ui/kontrolki.h"
#include "ui/listy.h"

namespace qd6::wyniki {

struct Wyniki;

class TPozarDanych {
 public:
  // `fi` and `otulina` are the dialog's four bar lists and cover boxes;
  // `przelicz` recomputes the required covers as an aggregate change does.
  TPozarDanych(Wyniki& w, ui::CheckBox& ppoz, ui::SpeedButton& zmien, ui::SpeedButton& pokaz,
               const std::array<ui::ComboBox*, 4>& fi, const std::array<ui::Edit*, 4>& otulina, ui::WinControl& ok,
               std::function<void()> przelicz);
  // Opening: the set's stored class, dropped with "Zadaj na nowo" when its
  // record lost the element data (a new set starts without one).
  void Czytaj();
  // The box's caption ("REI " and the class in bold, or "Zabezp.
  // pożarowe") and "Zmień", "Pokaż" shown while there is a class.
  void Opis();
  void Klik();
  void Zmien();
  void Pokaz();
  // The covers of dX and dY raised to the axis distance less half the bar.
  void OtulinaPozarowa();

 private:
  Wyniki& w_;
  ui::CheckBox& ppoz_;
  ui::SpeedButton &zmien_, &pokaz_;
  const std::array<ui::ComboBox*, 4>& fi_;
  const std::array<ui::Edit*, 4>& otulina_;
  ui::WinControl& ok_;
  std::function<void()> przelicz_;
  bool wTrakcie_ = false;
};

}  // namespace qd6::wyniki
