#pragma once
// The ticking rules of the check lists that choose items for a fragment or
// a set (the editor's and the results program's alike): the item a click
// changed, the range ticked while Shift is held, and the Ctrl and "Z" keys.
#include <functional>
#include <vector>

#include "ui/formularz.h"
#include "ui/klawisze.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"

namespace qd6 {

// The ticks of the list, one per item.
std::vector<char> StanZaznaczen(const ui::CheckListBox& l);
// The item whose tick differs from `zapamietane` (the ticks before the
// user's click); the item under the cursor when none differs.
int KliknietaPozycja(const ui::CheckListBox& l, const std::vector<char>& zapamietane);
// With `zakres` set (Shift held): the ticked item nearest to the clicked one
// (the upper one on a tie) and the items between are ticked; above it the
// clicked item keeps its tick, below it is ticked too. With none found
// `zakres` is cleared.
void ZaznaczZakres(bool& zakres, ui::CheckListBox& l, int klikniety);
int LiczbaZaznaczonych(const ui::CheckListBox& l);
// "Następny": the item after the last ticked one (after the last item, or
// with none ticked, the first) becomes the only tick.
void ZaznaczTylkoNastepny(ui::CheckListBox& l);
// Ctrl gives every item the first item's state turned over, "Z" turns every
// item over. True when the key changed the ticks.
bool KlawiszZaznaczen(ui::CheckListBox& lista, ui::Word klawisz);
// The keys of a check list that ticks ranges: Shift alone held sets `zakres`
// for the next tick, any key released clears it; Ctrl as above, then
// `poZmianie` runs. `zakres` outlives the list.
void KlawiszeListyZakresu(bool& zakres, ui::CheckListBox& l, std::function<void()> poZmianie);

// The controls of the fragment check-list dialog (by material, section or
// thickness) that its layout places; "Oś Z" only where the dialog has it.
struct KontrolkiListyFragmentu {
  ui::Form& Forma;
  ui::CheckListBox& Lista;
  ui::Panel& Panel2;
  ui::SpeedButton& Nastepny;
  ui::RadioButton& Zostaw;
  ui::RadioButton& Usun;
  ui::SpeedButton& PomocWyboru;
  ui::SpeedButton& Zamiana;
  ui::Panel& Panel1;
  ui::SpeedButton& Pomoc;
  ui::SpeedButton& Anuluj;
  ui::Button& OK;
  ui::SpeedButton* OsZ = nullptr;
};
// The dialog as it is made: a list of six items with its panels beside it.
void UlozListeFragmentu(const KontrolkiListyFragmentu& k);
// On activation: the list as wide as its widest item plus 55 pixels, the
// panels 4 pixels apart to its right ("Oś Z" at the right of the first);
// with more than 6 items as tall as the items, but no taller than the main
// window's drawing area less 100 pixels (the dialog then stands at the top,
// 40); the buttons at the feet of the panels.
void RozmiescListeFragmentu(const KontrolkiListyFragmentu& k);

}  // namespace qd6
