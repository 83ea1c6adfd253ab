#pragma once
// A shell region under the code choice "Inny algorytm": the program does
// not design it; its new place is described ("Opis zbrojonego miejsca":
// the description, the concrete class, the load variant; OK appends the
// set to .ZBO) and the region's data go to INNYALGOR.POW in the task
// folder for a design program outside the system: the task, the region's
// kind and first three nodes, the concrete, the load basis, and each
// element of the region with its thickness and its eight design forces.
#include <cstdint>
#include <string>
#include <vector>

#include "results/design/zelbet_plyt/zelbet_plyt_stan.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"
#include "ui/pojemniki.h"
#include "ui/pola.h"
#include "ui/przyciski.h"

namespace qd6::wyniki {

struct Wyniki;

class TFormOpisMiejsca : public ui::Form {
 public:
  ui::Edit EditOpis{this, "EditOpis"};
  ui::Label LabelBet{this, "LabelBet"};
  ui::ComboBox ComboBoxBet{this, "ComboBoxBet"};
  ui::GroupBox GroupBoxObc{this, "GroupBoxObc"};
  ui::RadioButton RadioButtonWar{&GroupBoxObc, "RadioButtonWar"};
  ui::RadioButton RadioButtonObw{&GroupBoxObc, "RadioButtonObw"};
  ui::ComboBox ComboBoxWar{&GroupBoxObc, "ComboBoxWar"};
  ui::ComboBox ComboBoxObw{&GroupBoxObc, "ComboBoxObw"};
  ui::SpeedButton SpeedButtonLista{&GroupBoxObc, "SpeedButtonLista"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};

  // `opis`: the preset description.
  TFormOpisMiejsca(Wyniki& w, const std::string& opis);
  void ButtonOKClick();

 private:
  Wyniki& w_;
  void WariantClick();
};

// The lines of INNYALGOR.POW for the region of the picked nodes (node
// positions) with the current set; `trzy`: the first three picked nodes
// with their model numbers.
std::vector<std::string> LinieInnegoAlgorytmu(Wyniki& w, const std::vector<std::int32_t>& wezly,
                                              const std::vector<TPunktOsi>& trzy);

// The export after the pick of the region's nodes: the place described
// (false when cancelled, without a file), the variant of its set shown,
// the file written and the user told where.
bool ZapiszDaneInnegoAlgorytmu(Wyniki& w, const std::vector<std::int32_t>& wezly, const std::vector<TPunktOsi>& trzy);

}  // namespace qd6::wyniki
