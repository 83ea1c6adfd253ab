#pragma once
// "Edycja sztywności podpory": the six springs of one support given by its
// stiffnesses (.PTX), each a number or "Sztywna"; the directions shown
// follow the model type.
#include "common/rekordy_podpor.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/pola.h"

namespace qd6::edytor {

struct Edytor;

class TFormEdycjaPdp : public ui::Form {
 public:
  ui::Label LabelX{this, "LabelX"};
  ui::Edit EditX{this, "EditX"};
  ui::UpDown UpDownX{this, "UpDownX"};
  ui::SpeedButton SpeedButtonX{this, "SpeedButtonX"};
  ui::Label LabelY{this, "LabelY"};
  ui::Edit EditY{this, "EditY"};
  ui::UpDown UpDownY{this, "UpDownY"};
  ui::SpeedButton SpeedButtonY{this, "SpeedButtonY"};
  ui::Label LabelZ{this, "LabelZ"};
  ui::Edit EditZ{this, "EditZ"};
  ui::UpDown UpDownZ{this, "UpDownZ"};
  ui::SpeedButton SpeedButtonZ{this, "SpeedButtonZ"};
  ui::Label LabelXx{this, "LabelXx"};
  ui::Edit EditXx{this, "EditXx"};
  ui::UpDown UpDownXx{this, "UpDownXx"};
  ui::SpeedButton SpeedButtonXx{this, "SpeedButtonXx"};
  ui::Label LabelYy{this, "LabelYy"};
  ui::Edit EditYy{this, "EditYy"};
  ui::UpDown UpDownYy{this, "UpDownYy"};
  ui::SpeedButton SpeedButtonYy{this, "SpeedButtonYy"};
  ui::Label LabelZz{this, "LabelZz"};
  ui::Edit EditZz{this, "EditZz"};
  ui::UpDown UpDownZz{this, "UpDownZz"};
  ui::SpeedButton SpeedButtonZz{this, "SpeedButtonZz"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::Label LabelEnter{this, "LabelEnter"};

  // The springs of o, in a model of type typModelu (byte 0 of the header).
  TFormEdycjaPdp(Edytor& e, const TOpisPodpory& o, int typModelu);
  // The six springs as the fields read ("Sztywna" is −1).
  void Sztywnosci(double (&k)[6]) const;
  Edytor& e_;
};

}  // namespace qd6::edytor
