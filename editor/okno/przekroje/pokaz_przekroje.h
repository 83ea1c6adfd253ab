#pragma once
// The two small dialogs of showing and reading sections: "Pokaż przekrój"
// (which section to show, or all together, or all in colours, and which
// section of bars with two) and "Odczyt przekroju" (the items the brief
// read-out labels a picked bar with).
#include <cstdint>
#include <functional>

#include "ui/formularz.h"
#include "ui/kontrolki.h"

namespace qd6::edytor {

struct Edytor;

// "Pokaż przekrój": the sections listed as "n.name", the first chosen;
// choosing one, ticking "Pokaż wybrane przekroje" or "Pokaż razem kolorami"
// closes the dialog with OK. The group of first and second sections sets
// WyborPrzekrojowPodwojnych at once.
class TFormPokazPrz : public ui::Form {
 public:
  ui::Label LabelPrz{this, "LabelPrz"};
  ui::ComboBox ComboBoxPrz{this, "ComboBoxPrz"};
  ui::CheckBox CheckBoxRazem{this, "CheckBoxRazem"};
  ui::Label LabelSkala{this, "LabelSkala"};
  ui::ComboBox ComboBoxSkala{this, "ComboBoxSkala"};
  ui::CheckBox CheckBoxWybrane{this, "CheckBoxWybrane"};
  ui::CheckBox CheckBoxKolory{this, "CheckBoxKolory"};
  ui::CheckBox CheckBoxModel{this, "CheckBoxModel"};
  ui::CheckBox CheckBoxUklady{this, "CheckBoxUklady"};
  ui::GroupBox GroupBoxPodwojne{this, "GroupBoxPodwojne"};
  ui::RadioButton RadioButtonPierwsze{&GroupBoxPodwojne, "RadioButtonPierwsze"};
  ui::RadioButton RadioButtonDrugie{&GroupBoxPodwojne, "RadioButtonDrugie"};
  ui::RadioButton RadioButtonRazem{&GroupBoxPodwojne, "RadioButtonRazem"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  // `skala`: the current section scale the scale box preselects; `ukladyPretow`
  // the state of the bar-axes drawing.
  TFormPokazPrz(Edytor& e, int skala, bool ukladyPretow);
  // Called as "[V] Układy wsp.prętów" is clicked, with its new state: the
  // main menu's drawing of bar axes follows it.
  std::function<void(bool)> PrzelaczUklady;
  // The chosen section, 1-based (0 when the task has none).
  std::int32_t Przekroj() const;
  // The number of the scale box's text ("12x" gives 12); `domyslna` when it
  // holds no positive number.
  int Skala(int domyslna) const;

 private:
  Edytor& e_;
  // Moves the section box to the first section used as the first (`ktora`
  // 1) or second (2) section of some bar when the chosen one is not.
  void DoUzytego(int ktora);
};

// "Odczyt przekroju": "numer przekroju", "opis przekroju", "materiał pręta";
// the last is enabled when the task has materials and ticked when it has
// more than one. OK stores the ticks in OpcjeOdczytuPrzekroju.
class TFormCzytajPrz : public ui::Form {
 public:
  ui::CheckBox CheckBoxNumer{this, "CheckBoxNumer"};
  ui::CheckBox CheckBoxOpis{this, "CheckBoxOpis"};
  ui::CheckBox CheckBoxMaterial{this, "CheckBoxMaterial"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  explicit TFormCzytajPrz(Edytor& e);

 private:
  Edytor& e_;
};

}  // namespace qd6::edytor
