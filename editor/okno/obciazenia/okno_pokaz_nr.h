#pragma once
// "Numer obciążenia": the load case to open, by its number (with "Pierwsze"
// and "Ostatni (C)", the arrows wrapping round the cases) and its name
// shown beside.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/pola.h"
#include "ui/przyciski.h"

namespace qd6::edytor {

struct Edytor;

class TFormPokazNr : public ui::Form {
 public:
  ui::RadioButton RadioButtonStart{this, "RadioButtonStart"};
  ui::RadioButton RadioButtonEnd{this, "RadioButtonEnd"};
  ui::Edit EditNr{this, "EditNr"};
  ui::UpDown UpDownNr{this, "UpDownNr"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::Edit EditOpis{this, "EditOpis"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{this, "ButtonOK"};

  explicit TFormPokazNr(Edytor& e);
  // At OK: the case chosen (1..C), also kept as the last case shown.
  std::int32_t Numer = 0;

 private:
  Edytor& e_;
  std::vector<std::string> nazwy_;
  std::int32_t liczba_ = 0;
  void NumerZmieniony();
  void ButtonOKClick();
};

}  // namespace qd6::edytor
