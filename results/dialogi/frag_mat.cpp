#include "results/dialogi/frag_mat.h"

#include "common/komunikat.h"
#include "common/komunikat_sufler.h"
#include "results/dialogi/atrybut_wariantu.h"
#include "results/wyniki.h"
#include "ui/klawisze.h"

namespace qd6::wyniki {

TFormFragMat::TFormFragMat(bool zostaw, std::string haslo) : Form("TFormFragMat"), haslo_(std::move(haslo)) {
  SetCaption("Wybór wg materiałów");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  SetShowHint(true);
  CheckListBoxMater.SetHint("Lista materiałów modelu");
  SpeedButtonNext.SetCaption("Następny");
  SpeedButtonNext.SetVisible(false);
  RadioButtonZostaw.SetCaption("Zostawić");
  RadioButtonUsun.SetCaption("Usunąć");
  RadioButtonZostaw.SetChecked(zostaw);
  RadioButtonUsun.SetChecked(!zostaw);
  SpeedButtonZamiana.SetCaption("Z");
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelpWybor.SetCaption("?");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  ButtonOK.SetCaption("OK");
  CheckListBoxMater.OnClickCheck = [this](ui::Component*) { CheckListBoxMaterClick(CheckListBoxMater.ItemIndex()); };
  // Shift held while a key goes down extends the next tick to a range.
  CheckListBoxMater.OnKeyDown = [this](ui::Component*, ui::Word& k, ui::ShiftState s) {
    if (s == ui::ssShift) Shift_ = true;
    // Ctrl: the first item toggled and every item given its new state.
    if (k == ui::VK_CONTROL && CheckListBoxMater.Items().Count() > 0) {
      const bool v = !CheckListBoxMater.Checked(0);
      for (int i = 0; i < CheckListBoxMater.Items().Count(); ++i) CheckListBoxMater.SetChecked(i, v);
      CheckListBoxMaterClick(-1);
    }
  };
  CheckListBoxMater.OnKeyUp = [this](ui::Component*, ui::Word&, ui::ShiftState) { Shift_ = false; };
  RadioButtonZostaw.OnClick = RadioButtonUsun.OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  SpeedButtonNext.OnClick = [this](ui::Component*) { SpeedButtonNextClick(); };
  SpeedButtonZamiana.OnClick = [this](ui::Component*) { SpeedButtonZamienClick(); };
  SpeedButtonHelp.OnClick = [this](ui::Component*) { PokazOpisHasla(0, haslo_); };
  SpeedButtonHelpWybor.OnClick = [](ui::Component*) { PokazOpisHasla(0, "Wybór z listy"); };
  CheckListBoxMater.OnKeyPress = [](ui::Component*, ui::KeyChar& k) {
    if (k == U'?') PokazOpisHasla(0, "Wybór z listy");
  };
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { KlawiszPrzyciskuOK(k, haslo_.c_str()); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  OnActivate = [this](ui::Component*) {
    SpeedButtonNext.SetVisible(Zaznaczone().size() == 1);
    if (Sufler().PokazSuflera && !haslo_.empty()) PokazOpisHasla(1, haslo_);
    ButtonOK.SetFocus();
  };
}

std::vector<std::int32_t> TFormFragMat::Zaznaczone() const {
  std::vector<std::int32_t> r;
  for (int i = 0; i < CheckListBoxMater.Items().Count(); ++i)
    if (CheckListBoxMater.Checked(i)) r.push_back(i + 1);
  return r;
}

// After a tick: with Shift held every item from the nearest other ticked
// item (the upper one on equal distance) to the clicked one is ticked.
void TFormFragMat::CheckListBoxMaterClick(int klikniety) {
  const int n = CheckListBoxMater.Items().Count();
  if (Shift_ && klikniety >= 0 && klikniety < n) {
    int kotwica = -1;
    for (int d = 1; d < n && kotwica < 0; ++d) {
      if (klikniety - d >= 0 && CheckListBoxMater.Checked(klikniety - d))
        kotwica = klikniety - d;
      else if (klikniety + d < n && CheckListBoxMater.Checked(klikniety + d))
        kotwica = klikniety + d;
    }
    if (kotwica < 0) {
      Shift_ = false;
    } else {
      for (int i = std::min(kotwica, klikniety); i <= std::max(kotwica, klikniety); ++i)
        CheckListBoxMater.SetChecked(i, true);
    }
  }
  SpeedButtonNext.SetVisible(Zaznaczone().size() == 1);
}

void TFormFragMat::SpeedButtonZamienClick() {
  for (int i = 0; i < CheckListBoxMater.Items().Count(); ++i)
    CheckListBoxMater.SetChecked(i, !CheckListBoxMater.Checked(i));
  CheckListBoxMaterClick(-1);
}

// The item after the last ticked one (after the last, the first) becomes
// the only tick, and the choice is confirmed.
void TFormFragMat::SpeedButtonNextClick() {
  const int n = CheckListBoxMater.Items().Count();
  if (n == 0) return;
  const std::vector<std::int32_t> z = Zaznaczone();
  const int nastepny = z.empty() || z.back() >= n ? 0 : z.back();
  for (int i = 0; i < n; ++i) CheckListBoxMater.SetChecked(i, i == nastepny);
  ButtonOKClick();
}

void TFormFragMat::ButtonOKClick() {
  if (ZostawUsun) ZostawUsun(RadioButtonZostaw.Checked());
  if (Zaznaczone().empty()) {
    Komunikat("UWAGA", "Nic nie wybrano", "", "OK");
    return;
  }
  SetModalResult(ui::mrOk);
}

}  // namespace qd6::wyniki
