#pragma once
// "Porady i opisy": the prompter window of the editor (TFormSufler,
// "Sufler"). Page "Opisy opcji" lists the keywords of the options, commands
// and dialogs ("#" in TOBRIN6.HLP) with a search field; page "Porady" the
// start hints of the model families ("$"). "Pokaż" shows the chosen text; an
// option shown here comes back to the automatic prompter.
#include <functional>
#include <string>
#include <vector>

#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"
#include "ui/pojemniki.h"
#include "ui/pola.h"

namespace qd6::edytor {

struct Edytor;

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

  // `klawisze`: the main window's key handler, which takes the keys of
  // "Zamknij".
  explicit TFormSufler(Edytor& e, std::function<void(ui::KeyChar&)> klawisze);

  void FormActivate();
  void Szukaj();
  void PokazOpcje();
  void PokazPorade();

 private:
  std::function<void(ui::KeyChar&)> klawisze_;
  // The window is activated again as each text it shows closes: its own
  // prompter and focus belong to the first activation only.
  bool aktywowane_ = false;
  // The place of each listed option among the "#" keywords of the file (its
  // prompter switch).
  std::vector<std::size_t> numerOpcji_;
  Edytor& e_;
};

}  // namespace qd6::edytor
