#pragma once
// The dialog "Linie wpływu": which load cases of the task are the positions
// of the moving load ("Obciążenia ruchome", the conditional cases, all
// ticked at first) and which permanent cases ("Obciążenia stałe", none
// ticked at first) are added to every ordinate of the influence line.
#include <cstdint>
#include <functional>
#include <vector>

#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"
#include "ui/pojemniki.h"
#include "ui/przyciski.h"

namespace qd6::wyniki {

struct Wyniki;
class TFormWyniki;

// The code of a variant in an influence line's choice: not used, a
// permanent case added to every ordinate, a position of the moving load.
constexpr std::int32_t LiniaNieUzyty = 0;
constexpr std::int32_t LiniaStaly = 1;
constexpr std::int32_t LiniaRuchomy = 3;

class TFormLinie : public ui::Form {
 public:
  ui::Label LabelSt{this, "LabelSt"};
  ui::CheckListBox CheckListBoxSt{this, "CheckListBoxSt"};
  ui::CheckBox CheckBoxStale{this, "CheckBoxStale"};
  ui::Label LabelZm{this, "LabelZm"};
  ui::CheckListBox CheckListBoxZm{this, "CheckListBoxZm"};
  ui::SpeedButton SpeedButtonZmien{this, "SpeedButtonZmien"};
  ui::Panel Panel1{this, "Panel1"};
  ui::SpeedButton SpeedButtonHelp{&Panel1, "SpeedButtonHelp"};
  ui::SpeedButton SpeedButtonAnuluj{&Panel1, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{&Panel1, "ButtonOK"};

  // `rodzaj`: the kind of the line (1 node displacement, 7 support
  // reaction, the others element results); `klawisz`: the main window's
  // key handler, which gets every key but Backspace pressed on OK.
  TFormLinie(Wyniki& w, int rodzaj, std::function<void(ui::KeyChar&)> klawisz = {});

  void FormActivate();
  void SpeedButtonZmienClick();
  void CheckBoxStaleClick();
  void ButtonOKClick();

  // After OK: one code per variant (base, then added) and the component
  // the diagram starts with.
  std::vector<std::int32_t> ListaPrzebiegow;
  std::uint8_t SkladowaWykresu = 1;

 private:
  Wyniki& w_;
  int rodzaj_;
  std::function<void(ui::KeyChar&)> klawisz_;
};

}  // namespace qd6::wyniki

namespace qd6::wyniki {

// The store rebuilt with the influence line of w.LinieWykresu: one point
// per moving case (station j for the j-th, from 0) holding the quantity
// at the place in that case, raised by the sum of the chosen permanent
// cases; design values when the variant menu shows them. False, the store
// empty, when the results cannot be read or the kind is one this program
// does not compute.
bool PoliczLinieWplywu(Wyniki& w);


// The "Linie wpływu" items of the result menus: the dialog of the cases
// for the kind `rodzaj` (1 displacements, 2 bar forces, 3 plate moments,
// 5 membrane forces, 6 stresses, 7 reactions), then the pick of the place
// on the picture ("Wybierz węzeł", "Wybierz miejsce", for bar forces
// "Wybierz pręt" in trusses); a click on it opens the diagram window with
// the line. Cancelled, nothing is picked. A kind this program does not
// compute says "W opracowaniu".
void LinieWynikow(Wyniki& w, TFormWyniki& f, int rodzaj);

// The clicks of that pick on the main picture; false when no such pick
// runs.
// The plane element a pick of one place takes, the button pressed at
// (x0, y0) and released at (x, y): a window wider or higher than the click
// slack takes the first pickable element whose centre is in it, a click
// the pickable element under it; 0 for none.
std::int32_t ElementMiejscaWyboru(Wyniki& w, int x0, int y0, int x, int y);
bool MyszLiniiWplywu(Wyniki& w, TFormWyniki& f, bool wDol, int przycisk, int x, int y);

// Ends the pick: the diagram window closes and the buttons come back.
void ZakonczLinieWplywu(Wyniki& w, TFormWyniki& f);

// The items of the deflection, reaction, bar-force and subgrade menus and
// their visibility (the task allows influence lines, the full menu).
void PodlaczLinieWplywu(Wyniki& w, TFormWyniki& f);

}  // namespace qd6::wyniki
