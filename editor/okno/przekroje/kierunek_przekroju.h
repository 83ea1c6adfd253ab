#pragma once
// "Ustawienie przekroju": asked when a section is given to picked bars of a
// space frame or a shell model: the global direction the bars' y′ (z′ in the
// EN convention) follows, the construction length of a timber section, the
// magnification of the section outline and whether the picked bars' axes are
// drawn.
#include <cstdint>
#include <functional>

#include "ui/formularz.h"
#include "ui/kontrolki.h"

namespace qd6::edytor {

struct Edytor;

class TFormKierPrz : public ui::Form {
 public:
  struct Ustawienia {
    int TypModelu = 6;
    bool Zmienny = false;   // a tapered section
    bool Drewno = false;    // a timber section
    bool Zarys = false;     // the section has an outline
    int Kod = 0;            // preselected direction, 1..6 +X .. -Z
    int Skala = 1;
    double Dlugosc = 0;     // timber: the summed length of the picked bars
    double MaksymalnaDlugosc = 0;
    // A tapered section in a plane model: |atan2(Δx, Δz)| of the first bar.
    double KatXZ = 0;
    bool OsieEN = false;
  };
  ui::Label LabelOs{this, "LabelOs"};
  ui::Label LabelOsia{this, "LabelOsia"};
  ui::RadioButton RadioButtonXp{this, "RadioButtonXp"};
  ui::RadioButton RadioButtonYp{this, "RadioButtonYp"};
  ui::RadioButton RadioButtonZp{this, "RadioButtonZp"};
  ui::RadioButton RadioButtonXm{this, "RadioButtonXm"};
  ui::RadioButton RadioButtonYm{this, "RadioButtonYm"};
  ui::RadioButton RadioButtonZm{this, "RadioButtonZm"};
  ui::RadioButton RadioButtonBez{this, "RadioButtonBez"};
  ui::Label LabelMaxD{this, "LabelMaxD"};
  ui::Label LabelMaxD2{this, "LabelMaxD2"};
  ui::Edit EditMaxD{this, "EditMaxD"};
  ui::UpDown UpDownMaxD{this, "UpDownMaxD"};
  ui::CheckBox CheckBoxStale{this, "CheckBoxStale"};
  ui::Label LabelSkala{this, "LabelSkala"};
  ui::ComboBox ComboBoxSkala{this, "ComboBoxSkala"};
  ui::CheckBox CheckBoxUklad{this, "CheckBoxUklad"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  // `uklad` draws (true) the section directions of the picked bars or
  // redraws the model (false) when "Układ wsp." is clicked.
  TFormKierPrz(Edytor& e, const Ustawienia& u, std::function<void(bool)> uklad);
  // 0 "Bez zmiany", 1..6 +X, +Y, +Z, -X, -Y, -Z.
  int Kierunek() const;
  int Skala(int domyslna) const;
  // The length field (m).
  double Dlugosc() const;

 private:
  std::function<void(bool)> uklad_;
  Edytor& e_;
};

}  // namespace qd6::edytor
