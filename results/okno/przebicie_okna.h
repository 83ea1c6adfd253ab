#pragma once
// The punching menu of the results window (PopupMenuPrzebicie), popped up
// by "Przebicie" of the RC design panel: the kinds of punching place that
// the task has (a column support, a pier or column bar, a point force on a
// plate or on a foundation with the load-area groups of .SLU, the test
// load). The picking of the place behind each kind is not in the program
// yet: choosing one says so.
#include "ui/formularz.h"
#include "ui/menu.h"

namespace qd6::wyniki {

struct Wyniki;
class TFormWyniki;

struct PrzebicieOkna {
  PrzebicieOkna(Wyniki& w, TFormWyniki& okno);
  Wyniki& w_;
  TFormWyniki& Okno;

  ui::PopupMenu PopupMenuPrzebicie;
  ui::MenuItem Slup{&PopupMenuPrzebicie, "Slup", "Słup (podpora)"};
  ui::MenuItem Filarek{&PopupMenuPrzebicie, "Filarek", "Filarek"};
  ui::MenuItem SilySPlyta{&PopupMenuPrzebicie, "SilySPlyta", "Siła skupiona na płycie"};
  ui::MenuItem SilySPlytaWyb{&PopupMenuPrzebicie, "SilySPlytaWyb", "Siła skupiona na płycie"};
  ui::MenuItem SilySFund{&PopupMenuPrzebicie, "SilySFund", "Siła skupiona na fundamencie"};
  ui::MenuItem SilySFundWyb{&PopupMenuPrzebicie, "SilySFundWyb", "Siła skupiona na fundamencie"};
  ui::MenuItem SilaTest{&PopupMenuPrzebicie, "SilaTest", "Obciążenie testowe"};

  // Prepares the items for the task and pops the menu up at (x, y); with
  // the test load alone it starts at once. `poziomPlyty` is the level of a
  // shell's horizontal fragment (0 in a plate).
  void PokazMenuPrzebicia(double poziomPlyty, int x, int y);

 private:
  // Ticks the kind chosen; its pick is not built yet.
  void Wybierz(ui::MenuItem& pozycja);
  // The submenu of the load-area groups of .SLU.
  void WypelnijGrupy(ui::MenuItem& podmenu, ui::MenuItem& pozycja);
};

}  // namespace qd6::wyniki
