#pragma once
// "Hydrostatyczne": the liquid of a hydrostatic pressure: its unit weight,
// the coordinate of its surface, the gravity direction and, in shells, the
// wet side; made into a continuous-load type of kind 4 at OK.
#include <array>

#include "common/rekordy_obciazen.h"
#include "editor/obciazenia/okno_ciagle.h"
#include "ui/formularz.h"
#include "ui/pojemniki.h"
#include "ui/pola.h"
#include "ui/przyciski.h"

namespace qd6::edytor {

struct Edytor;

class TFormHydro : public ui::Form {
 public:
  ui::Label LabelGam{this, "LabelGam"};
  ui::Edit EditGam{this, "EditGam"};
  ui::UpDown UpDownGam{this, "UpDownGam"};
  ui::Label LabelH{this, "LabelH"};
  ui::Edit EditH{this, "EditH"};
  ui::UpDown UpDownH{this, "UpDownH"};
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

  // The level (m) and unit weight (kN/m³) offered, the gravity direction;
  // the side group only in shells (model type 10), the X and Z fields not
  // in axisymmetric models (7).
  // strona: the wet side of the current type (its P4: above 0 "Żółta (+)",
  // below 0 "Zielona (-)", 0 the default).
  TFormHydro(Edytor& e, int typModelu, double poziom, double ciezar, std::array<double, 3> grawitacja,
             double strona = 0);
  // The window's display of pressures and its keys (before showing).
  void Okno(const PokazCisnienOkna& okno);

  // At OK: the type of kind 4 (P1 level, P2 unit weight, P4 the wet side
  // ±1, P5..P7 gravity) with the description typed or "Hydro (" + the
  // level's text + ")".
  TTypObcCiaglego Typ{};

 private:
  void ButtonOKClick();
  Edytor& e_;
};

}  // namespace qd6::edytor
