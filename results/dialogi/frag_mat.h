#pragma once
// The check-list dialog of the fragments by material, bar section and
// thickness: the opener fills the list and the ticks; the user ticks the
// items whose elements form the fragment and chooses keep or remove. "OK"
// needs at least one tick.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "komunikaty/okno_listy_zaznaczen.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"

namespace qd6::wyniki {

struct Wyniki;

class TFormFragMat : public ui::Form {
 public:
  ui::CheckListBox CheckListBoxMater{this, "CheckListBoxMater"};
  ui::Panel Panel2{this, "Panel2"};
  ui::SpeedButton SpeedButtonNext{&Panel2, "SpeedButtonNext"};
  ui::RadioButton RadioButtonZostaw{&Panel2, "RadioButtonZostaw"};
  ui::RadioButton RadioButtonUsun{&Panel2, "RadioButtonUsun"};
  ui::SpeedButton SpeedButtonHelpWybor{this, "SpeedButtonHelpWybor"};
  ui::SpeedButton SpeedButtonZamiana{this, "SpeedButtonZamiana"};
  ui::SpeedButton SpeedButtonOsZ{&Panel2, "SpeedButtonOsZ"};
  ui::Panel Panel1{this, "Panel1"};
  ui::SpeedButton SpeedButtonHelp{&Panel1, "SpeedButtonHelp"};
  ui::SpeedButton SpeedButtonAnuluj{&Panel1, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{&Panel1, "ButtonOK"};

  // `zostaw`: the keep/remove switch of the main window at opening;
  // `haslo`: the advice keyword of the fragment's kind, shown by "?" and,
  // with the prompter on, at activation.
  TFormFragMat(Wyniki& w, bool zostaw, std::string haslo);
  void CheckListBoxMaterClick();
  void SpeedButtonNextClick();
  void SpeedButtonZamienClick();
  void ButtonOKClick();

  // The 1-based positions of the ticked items.
  std::vector<std::int32_t> Zaznaczone() const;
  // Run with the keep choice when "OK" is pressed (before the tick test).
  std::function<void(bool)> ZostawUsun;
  // "Oś Z": the main window's view with Z vertical.
  std::function<void()> OsZ;
  // The main window repainted with the ticked items' elements marked.
  std::function<void()> Podglad;

 private:
  Wyniki& w_;
  std::string haslo_;
  // The ticks before the user's click, to find the clicked item.
  std::vector<char> zaznaczenia_;
  KontrolkiListyFragmentu Kontrolki();
  // The dialog closes with `wynik`; the preview of the ticks ends.
  void Zamknij(int wynik);
};

}  // namespace qd6::wyniki
