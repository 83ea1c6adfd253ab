#pragma once
// The dialog that names a fragment before it is saved to the task's .FRA
// (common/fragmenty_zapisane.h), the same in the editor and the results
// program.
#include <functional>
#include <string>

#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/przyciski.h"

namespace qd6 {

// "Fragment": the description of a fragment to save. With saved fragments
// in `plik` it shows their count and "Usuń", which after `pytanie` (true to
// delete) erases the file; the description proposed is "Fragment nr " and
// the number the new one gets. "Zapisz" closes with OK.
class TFormOpisFrag : public ui::Form {
 public:
  ui::Label Label1{this, "Label1"};
  ui::Edit EditOpis{this, "EditOpis"};
  ui::Label Label2{this, "Label2"};
  ui::BitBtn BitBtnZapisz{this, "BitBtnZapisz"};
  ui::BitBtn BitBtnAnuluj{this, "BitBtnAnuluj"};
  ui::Button ButtonUsun{this, "ButtonUsun"};
  TFormOpisFrag(std::string plik, std::function<bool()> pytanie);

 private:
  void FormActivate();
  void ButtonUsunClick();
  std::string plik_;
  std::function<bool()> pytanie_;
};

}  // namespace qd6
