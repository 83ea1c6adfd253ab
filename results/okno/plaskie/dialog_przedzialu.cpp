#include "results/okno/plaskie/dialog_przedzialu.h"

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "results/okno/dialogi_widoku.h"
#include "results/wyniki.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::wyniki {

TFormOd_do::TFormOd_do(const Wyniki& w, double maksimum, double minimum, double gorna, double dolna, Obraz obraz)
    : Form("TFormOd_do"), Gorna(gorna), Dolna(dolna), w_(w), maksimum_(maksimum), minimum_(minimum), obraz_(obraz) {
  SetCaption("Przedział");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  const std::pair<ui::RadioButton*, const char*> zakresy[] = {
      {&RadioButtonCaly, "Cały"}, {&RadioButtonPlus, "Dodatnie"}, {&RadioButtonMinus, "Ujemne"}, {&RadioButtonOdDo, "Od - do"}};
  for (const auto& [b, t] : zakresy) {
    b->SetCaption(t);
    b->OnClick = [&w, this, b = b](ui::Component*) {
      if (!b->Checked()) return;
      if (b == &RadioButtonCaly) {
        EditMax.SetText(FormatujWartosc(w.Liczby, 0, 4, 4, maksimum_));
        EditMin.SetText(FormatujWartosc(w.Liczby, 0, 4, 4, minimum_));
      } else if (b == &RadioButtonPlus) {
        EditMax.SetText(FormatujWartosc(w.Liczby, 0, 4, 4, maksimum_));
        EditMin.SetText("0,0");
      } else if (b == &RadioButtonMinus) {
        EditMax.SetText("0,0");
        EditMin.SetText(FormatujWartosc(w.Liczby, 0, 4, 4, minimum_));
      }
      if (b != &RadioButtonCaly) RadioButtonCaly.SetEnabled(true);
      GroupBox2.SetVisible(b == &RadioButtonOdDo);
      ButtonOK.SetFocus();
    };
  }
  RadioButtonCaly.SetHint("Rysunek dla wszystkich wartości");
  RadioButtonMinus.SetHint("Rysunek tylko dl wartości ujemnych");
  RadioButtonOdDo.SetHint("Rysunke wartości z zadanego przedziału");
  LabelMax.SetCaption("Max");
  EditMax.SetHint("Wartość maksymalna");
  LabelMin.SetCaption("Min");
  EditMin.SetHint("Wartość minimalna");
  RadioButtonZos.SetCaption("Zostawić");
  RadioButtonUs.SetCaption("Usunąć");
  RadioButtonZos.SetChecked(true);
  RadioButtonZos.OnClick = [this](ui::Component*) { Usun = false; };
  RadioButtonUs.OnClick = [this](ui::Component*) { Usun = RadioButtonUs.Checked(); };
  GroupBox2.SetVisible(false);
  LabelEnter.SetCaption("Zakończ klawiszme Enter");
  LabelEnter.SetVisible(false);
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  ButtonOK.SetCaption("OK");
  // The ranges and the bounds beside them in a frame, with "Zostawić" /
  // "Usunąć" of a range "Od - do" and the Enter hint under them, each
  // taking room only while shown; the buttons on their panel at the foot.
  ui::Describe(*this, {ui::Stack{ui::Item(&Bevel1).Fill().Grow(),
                                 ui::Column{ui::Row{ui::Group(GroupBox1, {&RadioButtonCaly, &RadioButtonPlus,
                                                                          &RadioButtonMinus, &RadioButtonOdDo}),
                                                    ui::Grid(2, {&LabelMax, ui::Chars(EditMax, 9), &LabelMin,
                                                                 ui::Chars(EditMin, 9)})},
                                            ui::Item(ui::Group(GroupBox2, ui::Row{&RadioButtonZos, &RadioButtonUs}))
                                                .Collapse(),
                                            ui::Item(&LabelEnter).Collapse()}
                                     .Margin(6)},
                       ui::Group(Panel1, ui::Buttons{&SpeedButtonHelp, ui::Stretch(), &SpeedButtonAnuluj, &ButtonOK})});
  SpeedButtonHelp.OnClick = [this](ui::Component*) { PokazOpisHasla(w_.Sufler, 2, "Przedział"); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  ButtonOK.OnClick = [this](ui::Component*) { OK(); };
  // A key in a bound ticks "Od - do"; Enter ends the number.
  for (ui::Edit* e : {&EditMax, &EditMin})
    e->OnKeyPress = [this, e](ui::Component*, ui::KeyChar& k) {
      if (k == '\r') {
        k = 0;
        LabelEnter.SetVisible(false);
        ButtonOK.SetFocus();
        return;
      }
      // The range button's click gives the focus to "OK"; the typing goes
      // on in the bound.
      if (!RadioButtonOdDo.Checked()) {
        RadioButtonOdDo.SetChecked(true);
        e->SetFocus();
      }
      FiltrujZnakLiczby(false, true, k);
      LabelEnter.SetVisible(true);
    };
  OnActivate = [this](ui::Component*) {
    if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Przedział");
  };
  EditMax.SetText(FormatujWartosc(w.Liczby, 0, 4, 4, gorna));
  EditMin.SetText(FormatujWartosc(w.Liczby, 0, 4, 4, dolna));
  // "Cały" only while a narrower range is in force; one sign only: neither
  // "Dodatnie" nor "Ujemne".
  RadioButtonCaly.SetEnabled(maksimum != gorna || minimum != dolna);
  const bool jedenZnak = maksimum * minimum >= 0;
  RadioButtonPlus.SetEnabled(!jedenZnak);
  RadioButtonMinus.SetEnabled(!jedenZnak);
}

// Nothing happens until a range is ticked; a minimum not below the maximum
// is refused and the dialog stays open.
void TFormOd_do::OK() {
  const bool plus = RadioButtonPlus.Checked(), minus = RadioButtonMinus.Checked(), oddo = RadioButtonOdDo.Checked();
  Caly = RadioButtonCaly.Checked();
  if (!Caly && !plus && !minus && !oddo) return;
  const double gorna = TekstNaLiczbe(w_.Liczby, EditMax.Text()), dolna = TekstNaLiczbe(w_.Liczby, EditMin.Text());
  TypowanaGorna = gorna;
  TypowanaDolna = dolna;
  Dodatnie = plus;
  Ujemne = minus;
  if (obraz_ == Obraz::Reakcje) {
    // Only the scale's bounds change; bounds typed near or beyond an
    // extreme snap to it.
    Gorna = Caly || plus ? maksimum_ : minus ? 0.0 : gorna > 0.99 * maksimum_ ? maksimum_ : gorna;
    Dolna = Caly || minus ? minimum_ : plus ? 0.0 : dolna < 0.99 * minimum_ ? minimum_ : dolna;
    Usun = oddo && RadioButtonUs.Checked();
    SetModalResult(ui::mrOk);
    return;
  }
  if (obraz_ == Obraz::Ugiecia) {
    // The scale takes a typed bound only strictly inside the extremes; the
    // caller keeps the elements by the typed bounds.
    if (Caly) {
      Gorna = maksimum_, Dolna = minimum_;
    } else {
      if (gorna > minimum_ && gorna < maksimum_) Gorna = gorna;
      if (dolna > minimum_ && dolna < maksimum_) Dolna = dolna;
    }
    Usun = false;
    SetModalResult(ui::mrOk);
    return;
  }
  Gorna = gorna;
  Dolna = dolna;
  if (plus) Dolna = 0;
  if (minus) Gorna = 0;
  if (Caly) Gorna = maksimum_, Dolna = minimum_;
  if (!Caly && !(Dolna < Gorna)) {
    Komunikat(w_, "UWAGA", "Wartość minimalna musi być mniejsza od maksymalnej", "", "OK", "Zmień");
    EditMin.SetFocus();
    return;
  }
  Usun = oddo && RadioButtonUs.Checked();
  SetModalResult(ui::mrOk);
}

}  // namespace qd6::wyniki

namespace qd6::wyniki {
namespace {

// The range of a map of moments between -12,5 and 30,25.
const ui::FormRegistration kRejestracjaPrzedzialu{"Varnel6", "TFormOd_do", [] {
  return ui::MakeSample<Wyniki>([](Wyniki& w) { return std::make_unique<TFormOd_do>(w, 30.25, -12.5, 30.25, -12.5); });
}};

}  // namespace
}  // namespace qd6::wyniki
