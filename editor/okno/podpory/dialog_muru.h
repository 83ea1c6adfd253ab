#pragma once
// "Materiał muru": the masonry catalogue, one list per group; a group's
// radio button enables OK and its own list.
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"

namespace qd6::edytor {

class TFormDaneDoMuru : public ui::Form {
 public:
  ui::RadioButton RadioButtonBB{this, "RadioButtonBB"};
  ui::RadioButton RadioButtonSilka{this, "RadioButtonSilka"};
  ui::RadioButton RadioButtonBK{this, "RadioButtonBK"};
  ui::RadioButton RadioButtonYtong{this, "RadioButtonYtong"};
  ui::RadioButton RadioButtonPoro{this, "RadioButtonPoro"};
  ui::RadioButton RadioButtonCegla{this, "RadioButtonCegla"};
  ui::ComboBox ComboBoxBB{this, "ComboBoxBB"};
  ui::ComboBox ComboBoxSilka{this, "ComboBoxSilka"};
  ui::ComboBox ComboBoxBK{this, "ComboBoxBK"};
  ui::ComboBox ComboBoxYtong{this, "ComboBoxYtong"};
  ui::ComboBox ComboBoxPoro{this, "ComboBoxPoro"};
  ui::ComboBox ComboBoxCegla{this, "ComboBoxCegla"};
  ui::Label LabelE{this, "LabelE"};
  ui::Label LabelCw{this, "LabelCw"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};

  TFormDaneDoMuru();
  // The checked group's digit and its list's item letter; 0 with none.
  char Grupa() const;
  char Pozycja() const;

 private:
  ui::RadioButton* Przycisk(int g);
  ui::ComboBox* Lista(int g);
  const ui::RadioButton* Przycisk(int g) const { return const_cast<TFormDaneDoMuru*>(this)->Przycisk(g); }
  const ui::ComboBox* Lista(int g) const { return const_cast<TFormDaneDoMuru*>(this)->Lista(g); }
};

// What the wall dialog takes from the catalogue.
struct WybranyMur {
  double E = 0, Grubosc = 0, Ciezar = 0;
  char Grupa = 0, Pozycja = 0;
};

// Shows the catalogue 50 pixels right of and below (left, top); true with
// the unit chosen when it is confirmed.
bool WybierzMur(int left, int top, WybranyMur& mur);

}  // namespace qd6::edytor
