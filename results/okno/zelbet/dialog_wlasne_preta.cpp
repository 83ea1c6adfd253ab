#include "results/okno/zelbet/dialog_wlasne_preta.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "results/okno/dialogi_widoku.h"
#include "results/wyniki.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::wyniki {

TFormWlasnePreta::TFormWlasnePreta(Wyniki& w, int rodzaj, int wartosc)
    : Form("TFormWlasnePreta"), w_(w), rodzaj_(std::clamp(rodzaj, 1, 3)) {
  SetCaption(rodzaj_ == 1 ? "Górne" : rodzaj_ == 2 ? "Dolne" : "Strzemiona");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  LabelWlasne.SetCaption("Własne zbrojenie");
  EditZad.SetText(std::to_string(wartosc) + Jednostka());
  RadioButtonAll.SetCaption("na całej długości ");
  RadioButtonWybor.SetCaption("z wyborem miejsca");
  RadioButtonAll.SetChecked(true);
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  ButtonOK.SetCaption("OK");
  ui::Describe(*this, {
      ui::Row{&LabelWlasne, ui::Spin(EditZad, UpDownZad, 8)},
      &RadioButtonAll,
      &RadioButtonWybor,
      ui::Buttons{&LabelEnter, ui::Stretch(), &SpeedButtonAnuluj, &ButtonOK},
  });
  // The arrows step by one and keep 2 bars or 5 cm at least; a typed value
  // is rounded and raised to 2 bars or 20 cm on Enter.
  const bool strzemiona = rodzaj_ == 3;
  PodepnijPoleLiczby(w, EditZad, UpDownZad, LabelEnter, ButtonOK, 1, strzemiona ? 5 : 2, Jednostka(), [this, strzemiona] {
    const double v = std::max<double>(std::nearbyint(TekstNaLiczbe(w_.Liczby, EditZad.Text())), strzemiona ? 20 : 2);
    EditZad.SetText(std::to_string(static_cast<int>(v)) + Jednostka());
    ButtonOK.SetFocus();
  });
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
}

void TFormWlasnePreta::ButtonOKClick() {
  const double v = std::nearbyint(TekstNaLiczbe(w_.Liczby, EditZad.Text()));
  if (!(std::fabs(v) >= 1)) {
    Komunikat(w_, "UWAGA", "Zbrojenie zadawane nie może być zerowe", "", "OK");
    EditZad.SetText("2");
    EditZad.SetFocus();
    return;
  }
  wartosc_ = static_cast<int>(std::min(std::fabs(v), 10000.0));
  SetModalResult(ui::mrOk);
}

namespace {

const ui::FormRegistration kRejestracjaWlasnegoPreta{"Varnel6", "TFormWlasnePreta", [] {
  return ui::MakeSample<Wyniki>([](Wyniki& w) { return std::make_unique<TFormWlasnePreta>(w, 3, 15); });
}};

}  // namespace

}  // namespace qd6::wyniki
