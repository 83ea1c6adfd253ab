#pragma once
// The two dialogs of the masses: the correction of the elements' own mass
// by multipliers in .MAW (TFormMasaWlasna, "Masa własna") and the
// replacement of lumped masses value by value (TFormZamienMasy, "Zamiana
// mas").
#include <cstdint>
#include <functional>
#include <vector>

#include "common/rekordy_obciazen.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"
#include "ui/pola.h"
#include "ui/przyciski.h"

namespace qd6::edytor {

struct Edytor;

// The self-mass multipliers of the plane elements proportional to the
// weight-type continuous loads of load case `schemat`: 1 for an element
// without one, else 1 + |P1| / (γ·t + γ2·t2), P1 of the element's last
// such record; one entry per plane element.
std::vector<double> MnoznikiProporcjonalne(const Edytor& e, std::int32_t schemat);

class TFormMasaWlasna : public ui::Form {
 public:
  ui::Label Label1{this, "Label1"};
  ui::Label LabelMasa{this, "LabelMasa"};
  ui::RadioButton RadioButtonStaly{this, "RadioButtonStaly"};
  ui::Edit EditMnoznik{this, "EditMnoznik"};
  ui::UpDown UpDownMnoznik{this, "UpDownMnoznik"};
  ui::RadioButton RadioButtonZmienny{this, "RadioButtonZmienny"};
  ui::ComboBox ComboBoxNrWar{this, "ComboBoxNrWar"};
  ui::Label LabelZmienny{this, "LabelZmienny"};
  ui::SpeedButton SpeedButtonUsun{this, "SpeedButtonUsun"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::Label LabelEnter{this, "LabelEnter"};

  // `masa`: the model's mass with the lumped masses at the shown nodes
  // (kg); `bezKorekty` runs when the correction is removed.
  TFormMasaWlasna(Edytor& e, double masa, std::function<void(ui::KeyChar&)> klawisze,
                  std::function<void()> bezKorekty);

 private:
  void Aktywacja();
  void PokazMase(double mnoznik);
  double Mnoznik() const;
  void Staly();
  void Zmienny();
  void Proporcjonalne();
  void OK();
  Edytor& e_;
  double masa_;
  std::function<void()> bezKorekty_;
  // One entry a bar and a plane element.
  std::vector<double> mnozniki_;
};

class TFormZamienMasy : public ui::Form {
 public:
  ui::ListBox ListBoxWar{this, "ListBoxWar"};
  ui::SpeedButton SpeedButtonZamien{this, "SpeedButtonZamien"};
  ui::Edit EditNowa{this, "EditNowa"};
  ui::UpDown UpDownNowa{this, "UpDownNowa"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::Label LabelEnter{this, "LabelEnter"};

  // Works on `masy` (the editor's copy); `przerysuj` after a replacement.
  TFormZamienMasy(Edytor& e, std::vector<TMasa>& masy, std::function<void(ui::KeyChar&)> klawisze,
                  std::function<void()> przerysuj);

 private:
  void Wypelnij();
  void Zamien();
  bool Pokazany(std::int32_t wezel) const;
  Edytor& e_;
  std::vector<TMasa>& masy_;
  std::function<void()> przerysuj_;
  // The values of the list's lines, as the masses hold them.
  std::vector<float> wartosci_;
};

}  // namespace qd6::edytor
