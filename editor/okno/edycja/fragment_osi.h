#pragma once
// "[O] &Osie i poziomy.." of the Fragment menu (key Ctrl+O): the dialog
// TFormWyborOsi ("Wybór osi i poziomów") lists the construction axes and
// levels of .OSP; the elements lying in the planes of the checked ones are
// kept or removed. With one checked the arrows beside "Fragment" step
// through the axes one at a time. In its group mode ("Wybór grup
// elementów") it lists the element groups instead and renames them.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/rekordy_modelu.h"
#include "editor/okno/edycja/grupy_elementow.h"
#include "ui/formularz.h"
#include "ui/listy.h"
#include "ui/pola.h"
#include "ui/przyciski.h"

namespace qd6::edytor {

struct Edytor;

class TFormWyborOsi : public ui::Form {
 public:
  ui::CheckListBox CheckListBox{this, "CheckListBox"};
  ui::RadioButton RadioButtonZostaw{this, "RadioButtonZostaw"};
  ui::RadioButton RadioButtonUsun{this, "RadioButtonUsun"};
  ui::UpDown UpDown{this, "UpDown"};
  ui::SpeedButton SpeedButtonNazwa{this, "SpeedButtonNazwa"};
  ui::SpeedButton SpeedButtonZamiana{this, "SpeedButtonZamiana"};
  ui::SpeedButton SpeedButtonHelpWybor{this, "SpeedButtonHelpWybor"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{this, "ButtonOK"};

  // osie: the records of .OSP; wybrane: their last checks; usun: "Usunąć"
  // is the choice so far; podglad: the nodes of the checked planes shown on
  // the sketch (none: "Nie ma elementów"); klawisze: the main window's key
  // table for the keys typed on OK.
  TFormWyborOsi(Edytor& e, std::vector<TOsKonstrukcyjna> osie, const std::vector<std::uint8_t>& wybrane, bool usun,
                std::function<void(const std::vector<std::uint8_t>&)> podglad,
                std::function<void(ui::KeyChar&)> klawisze);

  // The group mode: one item per group of e.GrupyElementow (number, "."
  // and name) checked by its choice byte; a click sets the choice bytes
  // and runs podglad (the chosen groups drawn highlighted). "Anuluj" puts
  // the list back as it was at the opening.
  TFormWyborOsi(Edytor& e, bool usun, std::function<void()> podglad, std::function<void(ui::KeyChar&)> klawisze);

  // The checks, one byte per record.
  std::vector<std::uint8_t> Wybrane() const;
  // The nodes in the planes of the checked records, one byte per node.
  std::vector<std::uint8_t> WezlyWybranych() const;

 private:
  void Uloz(const std::vector<std::string>& pozycje, const std::vector<std::uint8_t>& wybrane,
            std::function<void(ui::KeyChar&)> klawisze);
  void ListClick();
  void ZmienNazwe();
  bool grupy_ = false;
  std::string haslo_ = "Fragment/Osie i poziomy";
  std::vector<TGrupaElementow> kopia_;
  std::function<void()> podgladGrup_;
  int LiczbaWybranych() const;
  Edytor& e_;
  // Shift and Ctrl of the list, as in the group dialog.
  ListaGrup lista_{CheckListBox};
  std::vector<TOsKonstrukcyjna> osie_;
  bool usun_;
  std::function<void(const std::vector<std::uint8_t>&)> podglad_;
};

}  // namespace qd6::edytor
