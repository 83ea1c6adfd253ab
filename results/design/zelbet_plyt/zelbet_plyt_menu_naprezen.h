#pragma once
// The menu of the in-plane stresses (.SIP) of the EN plate and shell data
// dialogs: which items it offers, typing stresses at elements picked in
// the drawing, the map of one component, the read-out and the removal.
#include <cstdint>
#include <functional>

#include "ui/menu.h"

namespace qd6::wyniki {

struct Wyniki;

struct PozycjeMenuNaprezen {
  ui::PopupMenu& Menu;
  ui::MenuItem &ZadajX, &ZadajY, &ZadajXY, &Czytaj, &PokazX, &PokazY, &Odczyt, &Usun;
};

// The items by the stresses stored (any σx ≠ 0, any σy ≠ 0; an empty
// file has none) and the directions ticked (`kx`, `ky`); the items that
// change the stresses only when `zmiany`; then the menu at the mouse.
void PokazMenuNaprezen(Wyniki& w, const PozycjeMenuNaprezen& p, bool kx, bool ky, bool zmiany);
// Typing component `skladowa` (1 σx, 2 σy, 3 both) at picked elements:
// the pick asked for, `zapiszZestaw` applies the controls and writes the
// set marked as waiting for the stresses, and the stored stresses, when
// there are any, are shown as the map. False when the set was not written
// (the dialog then stays open).
bool ZadajNaprezeniaWOsi(Wyniki& w, std::uint8_t skladowa, const std::function<bool()>& zapiszZestaw);
// The stresses of .SIP as the map of one component (1 σx, 2 σy).
void PokazNaprezeniaWOsi(Wyniki& w, std::uint8_t skladowa);
// The read-out of the stresses asked for: the values read when none are
// held, the component σx when any is not zero, else σy.
void OdczytNaprezenWOsi(Wyniki& w);
// "Usunąć plik z naprężeniami?"; "Tak" erases .SIP and the map (true).
bool UsunNaprezeniaWOsi(Wyniki& w);

}  // namespace qd6::wyniki
