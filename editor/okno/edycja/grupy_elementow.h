#pragma once
// Element groups of the main window: "Grupy elementów.." of the "Pokaż"
// menu (digit command 18) opens the dialog TFormGrupyElem, which joins,
// renames, steps through and deletes the groups of .GRP and asks for the
// picks that make a new group of picked elements or add picked elements to
// a group. The group number of an element is byte 34 of a bar and byte 30
// of a plane element; OK writes them with the model and into the solver's
// copies .BES and .PLS.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/rekordy_modelu.h"
#include "ui/formularz.h"
#include "ui/listy.h"
#include "ui/menu.h"
#include "ui/pola.h"
#include "ui/przyciski.h"

namespace qd6::edytor {

struct Edytor;
class TFormDane;

// A group list (one item per group, number "." name) as its dialogs share
// it: Shift held while an item is ticked ticks every item between it and
// the nearest other ticked one (the upper of two equally near); with none
// Shift mode ends. Ctrl in the list gives every item the first item's
// state turned over.
class ListaGrup {
 public:
  explicit ListaGrup(ui::CheckListBox& lista) : lista_(lista) {}
  // Binds the Shift and Ctrl keys of the list; `klik` is the list click
  // the dialog runs after a check changes.
  void Podlacz(std::function<void()> klik);
  // The Shift range of a click on item i, done before the list click.
  void ZakresShift(int i);
  int LiczbaZaznaczonych() const;
  int PierwszaZaznaczona() const;

 private:
  ui::CheckListBox& lista_;
  bool shift_ = false;
};

// "Zmień nazwę" of a group list (and a double click of the group mode of
// TFormWyborOsi): only the selected group is chosen while the name dialog
// "Opis grupy elementów" is open centred on the sketch; its OK renames the
// item and the group and writes .GRP. The choice bytes come back
// afterwards; `podglad` repaints the sketch with the chosen groups.
void ZmienNazweGrupy(Edytor& e, ui::CheckListBox& lista, const std::function<void()>& podglad);

class TFormGrupyElem : public ui::Form {
 public:
  ui::CheckListBox CheckListBox{this, "CheckListBox"};
  ui::SpeedButton SpeedButtonNowa{this, "SpeedButtonNowa"};
  ui::SpeedButton SpeedButtonDodaj{this, "SpeedButtonDodaj"};
  ui::SpeedButton SpeedButtonPolacz{this, "SpeedButtonPolacz"};
  ui::SpeedButton SpeedButtonNazwa{this, "SpeedButtonNazwa"};
  ui::SpeedButton SpeedButtonKolejna{this, "SpeedButtonKolejna"};
  ui::SpeedButton SpeedButtonUsun{this, "SpeedButtonUsun"};
  ui::SpeedButton SpeedButtonReset{this, "SpeedButtonReset"};
  ui::CheckBox CheckBoxBelki{this, "CheckBoxBelki"};
  ui::SpeedButton SpeedButtonZamiana{this, "SpeedButtonZamiana"};
  ui::SpeedButton SpeedButtonHelpWybor{this, "SpeedButtonHelpWybor"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::SpeedButton SpeedButtonRys{this, "SpeedButtonRys"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{this, "ButtonOK"};

  // The pick the dialog closed for.
  enum class Prosba { Brak, Nowa, Dodaj };
  Prosba Wybor = Prosba::Brak;
  // The group "Dodaj do grupy" adds to (1-based, 0 none).
  std::int32_t GrupaDodawania = 0;

  // poNowej: opened again after a new group was made (the list click runs
  // once, so the new group shows highlighted). Without the main window
  // (okno null) the dialog edits the groups alone: nothing is redrawn or
  // printed and "Pokaż belki" has no menu item to run.
  TFormGrupyElem(Edytor& e, TFormDane* okno, bool poNowej);

 private:
  void Wypelnij();
  void ListClick();
  void UstawPrzyciski();
  void Polacz();
  void Kolejna();
  void UsunWybrane();
  void UsunGrupy();
  void WybierzNowa();
  void OK();
  void Anuluj();
  void Podglad();
  Edytor& e_;
  TFormDane* okno_;
  ListaGrup grupy_{CheckListBox};
  std::vector<TGrupaElementow> kopia_;
  bool kliknieta_ = false;
};

// The window side: the menu item and the picks of a new group and of
// adding to one.
class GrupyElementowOkna {
 public:
  GrupyElementowOkna(TFormDane& okno, Edytor& e);
  // "Grupy elementów.." (with the full range of options).
  ui::MenuItem GrupyElem;
  // Opens the dialog; starts the pick it asks for.
  void PokazGrupyElementow(bool poNowej = false);

 private:
  void NowaGrupaZWyboru(bool prety);
  void DodajDoGrupyZWyboru(bool prety);
  TFormDane& okno_;
  Edytor& e_;
  std::int32_t grupaDodawania_ = 0;
};

}  // namespace qd6::edytor
