#pragma once
// The dialog "Ekwiwalentne podłoże Winklera" of the subgrade layer: the
// number of classes of the equivalent Winkler coefficient (1 to 20) and
// the pressure above which pressures count as that value (at least 10 kPa,
// in steps of 10).
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/pola.h"

namespace qd6::wyniki {

class TFormEkwiwalent : public ui::Form {
 public:
  ui::Label LabelPrzedzialy{this, "LabelPrzedzialy"};
  ui::SpinEdit SpinEditPrzedzialy{this, "SpinEditPrzedzialy"};
  ui::Label LabelPominac{this, "LabelPominac"};
  ui::Label LabelWieksze{this, "LabelWieksze"};
  ui::SpinEdit SpinEditGranica{this, "SpinEditGranica"};
  ui::Label LabelKPa{this, "LabelKPa"};
  ui::Panel Panel1{this, "Panel1"};
  ui::SpeedButton SpeedButtonAnuluj{&Panel1, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{&Panel1, "ButtonOK"};

  TFormEkwiwalent(int przedzialy, double granica);
  // After OK: the values taken, each held within its bounds.
  int Przedzialy = 1;
  double Granica = 10;
};

}  // namespace qd6::wyniki
