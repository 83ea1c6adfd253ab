#include "results/okno/dialog_ekwiwalentu.h"

#include <algorithm>
#include <cmath>

#include "common/komunikat.h"
#include "results/okno/dialogi_widoku.h"

namespace qd6::wyniki {

TFormEkwiwalent::TFormEkwiwalent(int przedzialy, double granica) : Form("TFormEkwiwalent") {
  SetCaption("Ekwiwalentne podłoże Winklera");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  SetClientWidth(250);
  SetClientHeight(118);
  LabelPrzedzialy.SetCaption("liczba przedziałów");
  LabelPrzedzialy.SetBounds(8, 14, 130, 13);
  SpinEditPrzedzialy.SetBounds(150, 10, 60, 21);
  SpinEditPrzedzialy.MinValue = 1;
  SpinEditPrzedzialy.MaxValue = 20;
  SpinEditPrzedzialy.SetValue(std::clamp(przedzialy, 1, 20));
  LabelPominac.SetCaption("Pominąć wartości");
  LabelPominac.SetBounds(8, 42, 130, 13);
  LabelWieksze.SetCaption("większe od");
  LabelWieksze.SetBounds(8, 58, 130, 13);
  SpinEditGranica.SetBounds(150, 50, 60, 21);
  SpinEditGranica.MinValue = 10;
  SpinEditGranica.MaxValue = 100000;
  SpinEditGranica.Increment = 10;
  SpinEditGranica.SetValue(std::max(10, static_cast<int>(std::lround(granica))));
  LabelKPa.SetCaption("kPa");
  LabelKPa.SetBounds(216, 54, 30, 13);
  Panel1.SetBounds(0, 82, 250, 36);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetBounds(74, 6, 80, 25);
  ButtonOK.SetCaption("OK");
  ButtonOK.SetBounds(162, 6, 80, 25);
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  // A typed value outside the bounds is held within them.
  ButtonOK.OnClick = [this](ui::Component*) {
    Przedzialy = std::clamp(SpinEditPrzedzialy.Value(), 1, 20);
    Granica = std::max(10, SpinEditGranica.Value());
    SetModalResult(ui::mrOk);
  };
}

}  // namespace qd6::wyniki
