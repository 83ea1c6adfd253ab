#pragma once
// "Zmienne": a stored pressure that varies linearly, shown with its start
// and end values and the distance between them (read-only) and its
// description, which the user may change.
#include <string>

#include "ui/formularz.h"
#include "ui/pola.h"
#include "ui/przyciski.h"

namespace qd6::edytor {

struct Edytor;

class TFormZmienne : public ui::Form {
 public:
  ui::Label Label4{this, "Label4"};
  ui::Label LabelStart{this, "LabelStart"}, LabelEnd{this, "LabelEnd"}, LabelOdl{this, "LabelOdl"};
  ui::Edit EditStart{this, "EditStart"}, EditEnd{this, "EditEnd"}, EditOdl{this, "EditOdl"};
  ui::Edit EditOpis{this, "EditOpis"};
  ui::Button ButtonOK{this, "ButtonOK"};

  // The caption, the three values' texts as shown (an empty distance hides
  // its box and label) and the description.
  TFormZmienne(const Edytor& e, const std::string& podpis, const std::string& start, const std::string& koniec,
               const std::string& odleglosc, const std::string& opis);
};

}  // namespace qd6::edytor
