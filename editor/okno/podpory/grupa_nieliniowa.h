#pragma once
// The " Nieliniowe " group of the subsoil dialogs of plane elements (the
// layered subsoil and the half-space), opened by their "M" button: a
// one-sided subsoil with its upward limit, or a limited one with its upward
// and bearing limits (kPa), and friction with its coefficient. Each dialog
// decides where friction is offered and what its "Usuń" asks.
#include <functional>

#include "editor/podpory/cechy_podloza.h"
#include "ui/formularz.h"
#include "ui/opis_formularza.h"
#include "ui/kontrolki.h"
#include "ui/pojemniki.h"
#include "ui/pola.h"
#include "ui/przyciski.h"

namespace qd6::edytor {

struct Edytor;

class GrupaNieliniowaPodloza {
 public:
  // The controls on form f; usun names the group's "Usuń" button.
  GrupaNieliniowaPodloza(ui::Form* f, const char* usun);
  ui::SpeedButton SpeedButtonNielin;
  ui::GroupBox GroupBoxNielin;
  ui::RadioButton RadioButtonJedno;
  ui::RadioButton RadioButtonOgran;
  ui::Label LabelGoraJ;
  ui::Label LabelGoraO;
  ui::Label LabelDol;
  ui::Edit EditJg;
  ui::UpDown UpDownJg;
  ui::Edit EditOg;
  ui::UpDown UpDownOg;
  ui::Edit EditOd;
  ui::UpDown UpDownOd;
  ui::CheckBox CheckBoxTar;
  ui::Edit EditMi;
  ui::UpDown UpDownMi;
  ui::SpeedButton SpeedButtonUsun;

  // "M" is shown for the full option range in the model types that take a
  // non-linear subsoil. uklad runs after "M" and after each toggle.
  void Zbuduj(const Edytor& e, ui::Label& napis, ui::Button& ok, bool pelne, const char* podpowiedzGory,
              const char* podpowiedzDolu, std::function<void()> uklad);
  // The group's place in its dialog's description: the kinds with their
  // limits under their headings, friction with its coefficient (and
  // `obokTarcia` beside it) and "Usuń"; no room while the group is hidden.
  ui::Item Opis(ui::Control* obokTarcia = nullptr);
  // "M" shown and down.
  bool Wlaczona() const { return SpeedButtonNielin.Visible() && SpeedButtonNielin.Down(); }
  // The fields follow the kind buttons and the friction box; "Usuń" is
  // shown while any of the three is checked.
  void Nieliniowe();
  // "Usuń": the settings gone, their fields disabled while the dialog lives,
  // "M" released.
  void Usun();
  // Stored settings shown (a flag checks its button, the limits in kPa, a
  // coefficient above 0 checks the friction box when it is offered).
  void Pokaz(const Edytor& e, const CechyNieliniowePodloza& c);
  // The settings while "M" is down (the friction when its box is shown and
  // checked); none otherwise.
  // `tarcieBezPola`: the friction coefficient is taken whether "Z tarciem"
  // is ticked or not (a description of a shell being changed).
  CechyNieliniowePodloza Cechy(const Edytor& e, bool tarcieBezPola = false) const;

 private:
  std::function<void()> uklad_;
};

}  // namespace qd6::edytor
