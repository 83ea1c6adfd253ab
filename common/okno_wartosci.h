#pragma once
// The one-value dialog (TFormOdchylka) that the editor and the results
// program open for a single number of the view: a label, an edit field with
// the value and its unit, "OK" and "Anuluj". The caller gives the caption,
// the label and the text, and reads the typed text back; the dialog opens at
// the program's dialog place and leaves its own place there when it closes.
#include <string>

#include "ui/formularz.h"
#include "ui/kontrolki.h"

namespace qd6 {

class TFormOdchylka : public ui::Form {
 public:
  ui::Label Label1{this, "Label1"};
  ui::Edit EditOdchylka{this, "EditOdchylka"};
  ui::BitBtn BitBtnOK{this, "BitBtnOK"};
  ui::BitBtn BitBtnAnuluj{this, "BitBtnAnuluj"};
  TFormOdchylka(const std::string& naglowek, const std::string& etykieta, const std::string& tekst);
};

// Shows the dialog modally at miejsce and keeps its place there. True when
// it was closed with "OK" (or Enter); tekst is then the typed text.
bool PokazOknoWartosci(const std::string& naglowek, const std::string& etykieta, std::string& tekst,
                       ui::TPoint& miejsce);

}  // namespace qd6
