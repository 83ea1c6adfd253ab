#pragma once
// "Ciężar właściwy" (TFormCW): the unit weight of every column and wall
// support type of a plate, and the multiplier of the added weights under
// design values. Only OK writes: the unit weights into .TYP (rewritten
// whole) and the multiplier into the task's .OGL.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/formularz.h"
#include "ui/kontrolki.h"

namespace qd6::wyniki {

struct Wyniki;

// One listed unit weight: the 1-based .TYP record, γ [kN/m³] and the
// member with its concrete class ("Słup(C20/25)").
struct TCiezar {
  std::int32_t NrTypu = 0;
  double Gamma = 25;
  std::string Opis;
};

// The concrete class of a modulus E [MPa] by exact equality with the
// table's values; "Inny" when none matches.
std::string KlasaBetonuWgModulu(double E);

class TFormCW : public ui::Form {
 public:
  ui::ListBox ListBox1{this, "ListBox1"};
  ui::Edit EditGam{this, "EditGam"};
  ui::UpDown UpDownGam{this, "UpDownGam"};
  ui::SpeedButton SpeedButtonZmien{this, "SpeedButtonZmien"};
  ui::Label Label1{this, "Label1"};
  ui::Label Label2{this, "Label2"};
  ui::Label Label3{this, "Label3"};
  ui::Edit EditMnoz{this, "EditMnoz"};
  ui::UpDown UpDownMnoz{this, "UpDownMnoz"};
  ui::SpeedButton SpeedButtonEN{this, "SpeedButtonEN"};
  ui::SpeedButton SpeedButton1{this, "SpeedButton1"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::Label LabelEnter{this, "LabelEnter"};

  explicit TFormCW(Wyniki& w);
  void FormActivate();
  void ButtonOKClick();
  // The list built on activation, in .TYP order.
  std::vector<TCiezar> CiezaryTypow;
  // One line a listed weight: "1. 25 kN/m^3 (Słup(C20/25))".
  void PokazListeCiezarow();

 private:
  void ListBox1Click();
  void SpeedButtonZmienClick();
  void PokazPomoc();
  Wyniki& w_;
};

}  // namespace qd6::wyniki
