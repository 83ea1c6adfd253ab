#pragma once
// "Narożniki modelu" (TFormBrzeg, Ctrl+B in shells): whether the edges
// where two plane elements meet at an angle above the one given are drawn
// with the model's boundary, and whether the boundary keeps the lines where
// three elements meet ("Pokaż krawędzie przecięcia").
#include <functional>

#include "ui/formularz.h"
#include "ui/kontrolki.h"

namespace qd6::edytor {

struct Edytor;

class TFormBrzeg : public ui::Form {
 public:
  ui::GroupBox GroupBoxNaroza{this, "GroupBoxNaroza"};
  ui::CheckBox CheckBoxNar{&GroupBoxNaroza, "CheckBoxNar"};
  ui::Label LabelKat{&GroupBoxNaroza, "LabelKat"};
  ui::Edit EditKat{&GroupBoxNaroza, "EditKat"};
  ui::UpDown UpDownKat{&GroupBoxNaroza, "UpDownKat"};
  ui::CheckBox CheckBoxKrawedz{this, "CheckBoxKrawedz"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};

  // Skroty: the main window's key handler for the keys typed on "OK".
  TFormBrzeg(Edytor& e, std::function<void(char32_t&)> skroty);

 private:
  void ButtonOKClick();
  Edytor& e_;
};

// The dialog from Ctrl+B of a shell model: OK stores the switches and the
// angle and, unless the corners were shown before and still are, finds the
// boundary and the corners again; true after OK.
bool PokazOknoBrzegu(Edytor& e, ui::TPoint& pozycja, std::function<void(char32_t&)> skroty);

}  // namespace qd6::edytor
