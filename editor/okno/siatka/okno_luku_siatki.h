#pragma once
// The dialogs of nodes brought onto a line or an arc: "Ustaw na łuku"
// (TFormUstNaLuku), the arc set into the mesh with what is removed, its
// division, the distance of the nodes moved and how the arc is picked; and
// "Węzły na prostej" / "Węzły na łuku" (TFormNaProstej), how the picked
// nodes are placed.
#include <cstdint>
#include <vector>

#include "editor/geometria.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/pojemniki.h"
#include "ui/pola.h"

namespace qd6::edytor {

struct Edytor;

// The distance field of the dialogs that bring nodes onto a line or an
// arc: an unsigned number, Enter rewrites it in metres and gives the focus
// to `ok`; the arrows step it by 0,01 m, never below 0,01 m.
void PoleOdleglosciWezlow(const Edytor& e, ui::Edit& pole, ui::UpDown& strzalki, ui::WinControl& ok);

class TFormUstNaLuku : public ui::Form {
 public:
  ui::GroupBox GroupBoxCo{this, "GroupBoxCo"};
  ui::RadioButton RadioButtonZew{&GroupBoxCo, "RadioButtonZew"};
  ui::RadioButton RadioButtonWew{&GroupBoxCo, "RadioButtonWew"};
  ui::RadioButton RadioButtonUstaw{&GroupBoxCo, "RadioButtonUstaw"};
  ui::GroupBox GroupBoxPodzial{this, "GroupBoxPodzial"};
  ui::RadioButton RadioButtonDom{&GroupBoxPodzial, "RadioButtonDom"};
  ui::RadioButton RadioButtonRowny{&GroupBoxPodzial, "RadioButtonRowny"};
  ui::Label LabelOd1{this, "LabelOd1"};
  ui::Label LabelOd2{this, "LabelOd2"};
  ui::Edit EditOd{this, "EditOd"};
  ui::UpDown UpDownOd{this, "UpDownOd"};
  ui::GroupBox GroupBoxSposob{this, "GroupBoxSposob"};
  ui::RadioButton RadioButton3W{&GroupBoxSposob, "RadioButton3W"};
  ui::RadioButton RadioButtonSPK{&GroupBoxSposob, "RadioButtonSPK"};
  ui::SpeedButton SpeedButton3W{&GroupBoxSposob, "SpeedButton3W"};
  ui::SpeedButton SpeedButtonSPK{&GroupBoxSposob, "SpeedButtonSPK"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};

  explicit TFormUstNaLuku(Edytor& e);

 private:
  Edytor& e_;
};

// Shows "Ustaw na łuku"; on OK its values go to the arc record of the mesh
// (cleared first). True for OK.
bool DaneLukuSiatki(Edytor& e);

// How picked nodes are placed on a line or an arc: 0 perpendicular, 1 the
// same X (R), 2 the same Y, 3 the same Z, 4 equally spaced.
class TFormNaProstej : public ui::Form {
 public:
  ui::GroupBox GroupBoxPolozenie{this, "GroupBoxPolozenie"};
  ui::RadioButton RadioButtonR{&GroupBoxPolozenie, "RadioButtonR"};
  ui::RadioButton RadioButtonX{&GroupBoxPolozenie, "RadioButtonX"};
  ui::RadioButton RadioButtonY{&GroupBoxPolozenie, "RadioButtonY"};
  ui::RadioButton RadioButtonZ{&GroupBoxPolozenie, "RadioButtonZ"};
  ui::RadioButton RadioButtonP{&GroupBoxPolozenie, "RadioButtonP"};
  ui::CheckBox CheckBoxPokaz{this, "CheckBoxPokaz"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};

  // The line's two direction points, or the arc's three (luk); `tryb` the
  // mode checked at opening.
  TFormNaProstej(Edytor& e, const std::vector<TPunkt3>& punkty, bool luk, std::uint8_t tryb);
  // The checked mode.
  std::uint8_t Tryb() const;
};

// The placing mode and the "show after every pick" flag of the node-placing
// commands, kept for the run.
struct UstawienieWezlow {
  std::uint8_t Tryb = 0;
  bool PokazOkno = true;
};
// Shows the placing dialog for the points given; on OK the mode and the flag
// go to `u`. True for OK.
bool DaneUstawieniaWezlow(Edytor& e, const std::vector<TPunkt3>& punkty, bool luk, UstawienieWezlow& u);

}  // namespace qd6::edytor
