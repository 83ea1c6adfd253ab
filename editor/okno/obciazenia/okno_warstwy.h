#pragma once
// "Warstwa - Ciężar" / "Warstwa - Śnieg": a layer of weight or snow acting
// along a gravity direction on plane elements of walls and shells; and
// "Sypkie": the pressure of a bulk material with a fill surface and an
// angle of internal friction (or a given ratio of horizontal to vertical
// pressure), made into a continuous-load type of kind 5.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "common/rekordy_obciazen.h"
#include "editor/obciazenia/okno_ciagle.h"
#include "ui/formularz.h"
#include "ui/opis_formularza.h"
#include "ui/pojemniki.h"
#include "ui/pola.h"
#include "ui/przyciski.h"

namespace qd6::edytor {

struct Edytor;

// The up-down of a number field of the load dialogs: the field's number
// plus or minus krok, put through `regula` (its bounds), written with the
// unit; "Zakończ klawiszem Enter" goes.
void StrzalkiPolaObciazenia(const Edytor& e, ui::UpDown& u, ui::Edit& pole, ui::Control& enter, double krok,
                            std::function<double(double)> regula, std::string jednostka);
// The description row: "Z" empties the field and shows while it holds
// text; Enter gives OK the focus.
void WierszOpisuObciazenia(ui::Edit& opis, ui::SpeedButton& z, ui::Button& ok);
// The description row of a described dialog: the label, the field, "Z".
ui::Row OpisWierszaOpisu(ui::Label& etykieta, ui::Edit& opis, ui::SpeedButton& z);
// The up-downs of the gravity fields: 0,1 a step, within -1 ... 1; shown
// with their fields.
void StrzalkiGrawitacji(const Edytor& e, ui::UpDown* strzalki[3], ui::Edit* pola[3], ui::Control& enter);
// The gravity group's fields: "X", "Y", "Z" with the components of g and
// number keys (Enter gives OK the focus); `widoczne` says which are shown.
void Grawitacja(const Edytor& e, ui::Label* etykiety[3], ui::Edit* pola[3], ui::Control& enter, ui::Button& ok,
                const std::array<double, 3>& g, const std::array<bool, 3>& widoczne);
// The gravity group of a described dialog: each component's label beside
// its field and arrows (a hidden one keeps its place).
ui::Item OpisGrawitacji(ui::GroupBox& grupa, ui::Label* etykiety[3], ui::Edit* pola[3], ui::UpDown* strzalki[3]);

class TFormWarstwa : public ui::Form {
 public:
  ui::Label LabelWar{this, "LabelWar"};
  ui::Edit EditWar{this, "EditWar"};
  ui::UpDown UpDownWar{this, "UpDownWar"};
  ui::GroupBox GroupBoxGrawitacja{this, "GroupBoxGrawitacja"};
  ui::Label LabelX{&GroupBoxGrawitacja, "LabelX"}, LabelY{&GroupBoxGrawitacja, "LabelY"},
      LabelZ{&GroupBoxGrawitacja, "LabelZ"};
  ui::Edit EditX{&GroupBoxGrawitacja, "EditX"}, EditY{&GroupBoxGrawitacja, "EditY"},
      EditZ{&GroupBoxGrawitacja, "EditZ"};
  ui::UpDown UpDownX{&GroupBoxGrawitacja, "UpDownX"}, UpDownY{&GroupBoxGrawitacja, "UpDownY"},
      UpDownZ{&GroupBoxGrawitacja, "UpDownZ"};
  ui::Label LabelOpis{this, "LabelOpis"};
  ui::Edit EditOpis{this, "EditOpis"};
  ui::SpeedButton SpeedButton1{this, "SpeedButton1"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{this, "ButtonOK"};
  // How the window shows pressures, and the hint.
  GrupaPokazuCisnien Pokaz{this, "GroupBoxPokaz"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};

  // `rodzaj` 1 (weight) or 2 (snow) in a model of `typModelu` (a wall keeps
  // gravity in its plane, along -Y, without the Z field; a shell drawn as a
  // wall, `jakTarcza`, has no Y field either); the current type's value,
  // description and gravity offered when it has them.
  TFormWarstwa(Edytor& e, TRodzajObcCiaglego rodzaj, int typModelu, bool jakTarcza, const TTypObcCiaglego& biezacy);
  // The window's display of pressures and its keys (before showing).
  void Okno(const PokazCisnienOkna& okno);
  // For a stored type, of which only the description is taken back: a
  // change of the gravity then leaves the description as it stands.
  void TylkoOpis();

  // At OK: the layer type (P1 = P2 = the value, P5..P7 the gravity), the
  // description typed or "Ciężar(" / "Śnieg(" with the letters of the
  // gravity's non-zero components, ") ", the value and " kPa".
  TTypObcCiaglego Typ{};

 private:
  void ButtonOKClick();
  TRodzajObcCiaglego rodzaj_;
  Edytor& e_;
};

class TFormSypkie : public ui::Form {
 public:
  ui::Label LabelGam{this, "LabelGam"};
  ui::Edit EditGam{this, "EditGam"};
  ui::UpDown UpDownGam{this, "UpDownGam"};
  ui::Label LabelH{this, "LabelH"};
  ui::Edit EditH{this, "EditH"};
  ui::UpDown UpDownH{this, "UpDownH"};
  ui::Edit EditFi{this, "EditFi"};
  ui::UpDown UpDownFi{this, "UpDownFi"};
  ui::RadioButton RadioButtonFi{this, "RadioButtonFi"};
  ui::RadioButton RadioButtonHV{this, "RadioButtonHV"};
  ui::GroupBox GroupBoxGrawitacja{this, "GroupBoxGrawitacja"};
  ui::Label LabelX{&GroupBoxGrawitacja, "LabelX"}, LabelY{&GroupBoxGrawitacja, "LabelY"},
      LabelZ{&GroupBoxGrawitacja, "LabelZ"};
  ui::Edit EditX{&GroupBoxGrawitacja, "EditX"}, EditY{&GroupBoxGrawitacja, "EditY"},
      EditZ{&GroupBoxGrawitacja, "EditZ"};
  ui::UpDown UpDownX{&GroupBoxGrawitacja, "UpDownX"}, UpDownY{&GroupBoxGrawitacja, "UpDownY"},
      UpDownZ{&GroupBoxGrawitacja, "UpDownZ"};
  ui::GroupBox GroupBoxStrona{this, "GroupBoxStrona"};
  ui::RadioButton RadioButtonPlus{&GroupBoxStrona, "RadioButtonPlus"};
  ui::RadioButton RadioButtonMinus{&GroupBoxStrona, "RadioButtonMinus"};
  ui::Label LabelOpis{this, "LabelOpis"};
  ui::Edit EditOpis{this, "EditOpis"};
  ui::SpeedButton SpeedButton1{this, "SpeedButton1"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{this, "ButtonOK"};
  // How the window shows pressures, and the hint.
  GrupaPokazuCisnien Pokaz{this, "GroupBoxPokaz"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};

  // Filled from the current type when it gives an angle or ratio (P3 not
  // 0), else the surface at `najwyzszy` (the model's largest Y) and 25°;
  // the side group only in shells, the X and Z fields not in axisymmetric
  // models.
  TFormSypkie(Edytor& e, int typModelu, double najwyzszy, const TTypObcCiaglego& biezacy);
  // The window's display of pressures and its keys (before showing).
  void Okno(const PokazCisnienOkna& okno);
  // For a stored type, of which only the description is taken back: a
  // change of the gravity then leaves the description as it stands.
  void TylkoOpis();

  // At OK: the type of kind 5 (P1 surface, P2 unit weight, P3 the angle or
  // the negated ratio, P4 the side ±1, P5..P7 gravity), the description
  // typed or "Sypkie (" + the surface's text + ")".
  TTypObcCiaglego Typ{};

 private:
  void ButtonOKClick();
  Edytor& e_;
};

}  // namespace qd6::edytor
