#pragma once
// The icons menu of the results window's status bar ("Ikony"),
// MenuIkonOkna: its items, each the twin of an item of the "Pokaż" menu
// whose handler it runs and whose tick it carries, the read-out font one
// step larger or smaller, and the icon-size dialog of "[I]Rozmiar ikon".
// It is owned by the main window (TFormWyniki::MenuIkon) and reaches the
// "Pokaż" menu's items through the window it was built with.
#include <utility>
#include <vector>

#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/menu.h"

namespace qd6::wyniki {

struct Wyniki;
class TFormWyniki;

class MenuIkonOkna {
 public:
  MenuIkonOkna(Wyniki& w, TFormWyniki& okno);
  Wyniki& w_;
  TFormWyniki& Okno;
  // The window as the parent of the menu.
  ui::Form& Forma;

  // The icons menu of the status bar ("Ikony"): each item runs the
  // handler of its twin in the "Pokaż" menu and carries its tick
  // (ikony_okna.cpp).
  ui::PopupMenu PopupMenuIkony{&Forma, "PopupMenuIkony"};
  ui::MenuItem WymiarIkon{&PopupMenuIkony, "WymiarIkon", "[I] Rozmiar ikon"};
  ui::MenuItem IkonaWezla{&PopupMenuIkony, "IkonaWezla", "Ikony węzłów"};
  ui::MenuItem NumeryW{&PopupMenuIkony, "NumeryW", "Numery węzłów"};
  ui::MenuItem NumeryPr{&PopupMenuIkony, "NumeryPr", "Numery prętów"};
  ui::MenuItem NumeryPl{&PopupMenuIkony, "NumeryPl", "Numery płaskich"};
  ui::MenuItem MarkeryWezlow{&PopupMenuIkony, "MarkeryWezlow", "Markery węzłów"};
  ui::MenuItem MarkeryPlyt{&PopupMenuIkony, "MarkeryPlyt", "Markery płaskich"};
  ui::MenuItem IkonyPrzegubu{&PopupMenuIkony, "IkonyPrzegubu", "Ikony przegubów"};
  ui::MenuItem IkonyBelek{&PopupMenuIkony, "IkonyBelek", "Belki w płycie"};
  ui::MenuItem IkonyMasy{&PopupMenuIkony, "IkonyMasy", "Masy"};
  ui::MenuItem UkladyDlaPretow{&PopupMenuIkony, "UkladyDlaPretow", "[V] Układy wsp.prętów"};
  ui::MenuItem UkladyDlaPlyt{&PopupMenuIkony, "UkladyDlaPlyt", "[V] Układy wsp.płaskich"};
  ui::MenuItem UkladyDlaWezlow{&PopupMenuIkony, "UkladyDlaWezlow", "Układy węzłowe"};
  ui::MenuItem UkladyDlaScian{&PopupMenuIkony, "UkladyDlaScian", "Układy wsp.ścian"};
  ui::MenuItem IkonyOsiZ{&PopupMenuIkony, "IkonyOsiZ", "Tylko oś z`"};
  ui::MenuItem WybranePlaskieIko{&PopupMenuIkony, "WybranePlaskieIko", "Wybrane płaskie"};
  // The read-out font, one step larger or smaller (1 to 14), kept in the
  // settings (VURODA Czcionka).
  ui::MenuItem CzcionkaPlus{&PopupMenuIkony, "CzcionkaPlus", "Czcionka odczytu (+)"};
  ui::MenuItem CzcionkaMinus{&PopupMenuIkony, "CzcionkaMinus", "Czciionka odczytu (-)"};

  // "[I]Rozmiar ikon": the icon-size dialog TFormIkony (okno_ikon.cpp).
  void PokazOknoIkon();
  // The icons menu: its items wired to their twins, and its set-up and
  // popup at the mouse from the status bar (ikony_okna.cpp).
  void PodlaczMenuIkon();
  void PokazMenuIkon();
  void CzcionkaPlusClick();
  void CzcionkaMinusClick();
  void ZmienCzcionkeOdczytow(int krok);
  // Each item of the icons menu with its twin.
  std::vector<std::pair<ui::MenuItem*, ui::MenuItem*>> BlizniakiIkon_;
};

}  // namespace qd6::wyniki
