#pragma once
// "Porady i opisy": the prompter window of the editor and of the results
// program (TFormSufler, "Sufler"). Page "Opisy opcji" lists the keywords of
// the options, commands and dialogs ("#" in the program's description file)
// with a search field; page "Porady" the tips ("$"). "Pokaż" shows the
// chosen text; an option shown here comes back to the automatic prompter.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/stan_komunikatow.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"
#include "ui/pojemniki.h"
#include "ui/pola.h"

namespace qd6 {

class TFormSufler : public ui::Form {
 public:
  ui::PageControl PageControl1{this, "PageControl1"};
  ui::TabSheet TabSheetOpcje{&PageControl1, "TabSheetOpcje"};
  ui::TabSheet TabSheetPorady{&PageControl1, "TabSheetPorady"};
  ui::Edit EditSzukaj{&TabSheetOpcje, "EditSzukaj"};
  ui::SpeedButton SpeedButtonSzukaj{&TabSheetOpcje, "SpeedButtonSzukaj"};
  ui::ListBox ListBoxOpcje{&TabSheetOpcje, "ListBoxOpcje"};
  ui::SpeedButton SpeedButtonPokazOpcje{&TabSheetOpcje, "SpeedButtonPokazOpcje"};
  ui::ListBox ListBoxPorady{&TabSheetPorady, "ListBoxPorady"};
  ui::SpeedButton SpeedButtonPokazPorade{&TabSheetPorady, "SpeedButtonPokazPorade"};
  ui::Button ButtonZamknij{this, "ButtonZamknij"};

  // `pokaz`: the program's way of showing a text (mode 0 a tip, 1 the
  // automatic prompter, 2 an option on demand); `klawisze`: the main
  // window's key handler, which takes the keys of "Zamknij".
  TFormSufler(StanSuflera& s, std::function<void(int tryb, const std::string& haslo)> pokaz,
              std::function<void(ui::KeyChar&)> klawisze);

  void FormActivate();
  void Szukaj();
  void PokazOpcje();
  void PokazPorade();

 private:
  std::function<void(int, const std::string&)> pokaz_;
  std::function<void(ui::KeyChar&)> klawisze_;
  // The window is activated again as each text it shows closes: its own
  // prompter and focus belong to the first activation only.
  bool aktywowane_ = false;
  // The place of each listed option among the "#" keywords of the file (its
  // prompter switch).
  std::vector<std::size_t> numerOpcji_;
  StanSuflera& s_;
};

}  // namespace qd6
