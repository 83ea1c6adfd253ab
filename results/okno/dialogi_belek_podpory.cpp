// The keys and arrows of the support-width dialog: a range of supports
// ticked by a Shift click, all lines turned over by Ctrl or "Z", the
// distance boxes taking numbers only and ending with Enter, and their
// arrows stepping by 0.1 m.
#include <cstdlib>

#include "common/liczby.h"
#include "results/okno/dialogi_belek.h"

namespace qd6::wyniki {

void TFormSzerPod::PolaczKlawisze() {
  UpDownL.SetBounds(156, 18, 16, 21);
  UpDownP.SetBounds(156, 46, 16, 21);
  EditL.SetWidth(74);
  EditP.SetWidth(74);
  LabelEnter.SetBounds(8, 106, 150, 13);
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  CheckListBox.OnMouseDown = [this](ui::Component*, ui::MouseButton, ui::ShiftState s, int, int) {
    shift_ = (s & ui::ssShift) != 0;
  };
  CheckListBox.OnClick = [this](ui::Component*) {
    ZaznaczZakres();
    CheckListBoxClick();
  };
  CheckListBox.OnKeyDown = [this](ui::Component*, ui::Word& k, ui::ShiftState s) { KlawiszListy(k, s); };
  UpDownL.OnClick = [this](ui::Component*, ui::UDBtnType b) { StrzalkaOdleglosci(EditL, b); };
  UpDownP.OnClick = [this](ui::Component*, ui::UDBtnType b) { StrzalkaOdleglosci(EditP, b); };
  for (ui::Edit* e : {&EditL, &EditP})
    e->OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
      if (k == 13) {
        k = 0;
        LabelEnter.SetVisible(false);
        ButtonZadajClick();
        return;
      }
      FiltrujZnakLiczby(false, false, k);
      LabelEnter.SetVisible(true);
    };
}

void TFormSzerPod::ZaznaczZakres() {
  const bool shift = shift_;
  shift_ = false;
  const int i = CheckListBox.ItemIndex();
  if (!shift || i < 0) return;
  // The nearest other ticked line; none drops the Shift.
  int najblizszy = -1;
  for (int j = 0; j < CheckListBox.Items().Count(); ++j)
    if (j != i && CheckListBox.Checked(j) && (najblizszy < 0 || std::abs(j - i) < std::abs(najblizszy - i)))
      najblizszy = j;
  if (najblizszy < 0) return;
  for (int j = std::min(i, najblizszy); j <= std::max(i, najblizszy); ++j) CheckListBox.SetChecked(j, true);
}

void TFormSzerPod::KlawiszListy(ui::Word klawisz, ui::ShiftState) {
  const int n = CheckListBox.Items().Count();
  if (n == 0) return;
  if (klawisz == ui::VK_CONTROL) {
    const bool stan = !CheckListBox.Checked(0);
    for (int j = 0; j < n; ++j) CheckListBox.SetChecked(j, stan);
  } else if (klawisz == 'Z') {
    for (int j = 0; j < n; ++j) CheckListBox.SetChecked(j, !CheckListBox.Checked(j));
  } else {
    return;
  }
  CheckListBoxClick();
}

void TFormSzerPod::StrzalkaOdleglosci(ui::Edit& e, ui::UDBtnType b) {
  double d = TekstNaLiczbe(e.Text()) + (b == ui::btNext ? 0.1 : -0.1);
  if (d < 0.1) d = 0.1;
  e.SetText(FormatujWartosc(2, 4, 2, d) + " m");
}

}  // namespace qd6::wyniki
