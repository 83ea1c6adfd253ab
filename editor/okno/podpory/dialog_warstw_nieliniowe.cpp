// The " Nieliniowe " group of "Podłoże uwarstwione": friction is offered in
// shells only and only without an excavation depth (its coefficient is
// stored in the excavation depth's field), and while it is on no
// excavation depth can be given; "Usuń" asks nothing.
#include "common/liczby.h"
#include "editor/edytor.h"
#include "editor/okno/podpory/dialog_warstw.h"

namespace qd6::edytor {

void TFormWarstwy::ZbudujGrupeNieliniowa(bool pelne) {
  Nielin.Zbuduj(e_, LabelEnter, ButtonOK, pelne, "Minimalny odpór ujemny", "Graniczna nośność podłoża", [this] { Uklad(); });
  LabelTarcie.SetCaption("Tarcie tylko bez wykopu");
  Nielin.SpeedButtonUsun.OnClick = [this](ui::Component*) {
    Nielin.Usun();
    Nielin.SpeedButtonUsun.SetVisible(false);
    ButtonOK.SetFocus();
  };
  Uklad();
}

void TFormWarstwy::Uklad() {
  const bool powloka = e_.TypModelu() == Powloka;
  ui::CheckBox& tarcie = Nielin.CheckBoxTar;
  tarcie.SetVisible(powloka && TekstNaLiczbe(e_.Liczby, EditGw.Text()) == 0);
  if (!tarcie.Visible()) tarcie.SetChecked(false);
  Nielin.Nieliniowe();
  LabelTarcie.SetVisible(powloka);
  EditGw.SetReadOnly(tarcie.Checked());
  UpDownGw.SetVisible(!tarcie.Checked());
  const bool m = Nielin.Wlaczona();
  Nielin.GroupBoxNielin.SetVisible(m);
}

}  // namespace qd6::edytor
