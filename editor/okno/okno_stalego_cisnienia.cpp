#include "editor/okno/okno_stalego_cisnienia.h"

#include <cmath>

#include "common/komunikat.h"
#include "common/liczby.h"
#include "editor/edytor.h"
#include "editor/okno/pola_liczbowe.h"

namespace qd6::edytor {

TFormStaleCis::TFormStaleCis(Edytor& e, const std::string& podpis, const std::string& etykieta, double wartosc)
    : Form("TFormStaleCis"), e_(e) {
  SetCaption(podpis);
  SetBorderStyle(ui::bsDialog);
  if (wartosc == 0) wartosc = -1;
  Label1.SetBounds(8, 24, 70, 16);
  Label1.SetCaption(etykieta);
  EditCis.SetBounds(80, 20, 100, 21);
  EditCis.SetText(FormatujWartosc(e_.Liczby, 0, 4, 3, wartosc) + " kPa");
  UpDownCis.SetBounds(180, 20, 16, 21);
  UpDownCis.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    double v = TekstNaLiczbe(e_.Liczby, EditCis.Text());
    if (!std::isfinite(v)) v = 0;
    v += b == ui::btNext ? 1 : -1;
    EditCis.SetText(FormatujWartosc(e_.Liczby, 0, 4, 4, v) + " kPa");
    ButtonOK.SetFocus();
  };
  UstawPoleLiczbowe(e_, EditCis, LabelEnter, true, 4, " kPa", [this] { ButtonOK.SetFocus(); });
  LabelEnter.SetBounds(8, 52, 150, 16);
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  SpeedButtonAnuluj.SetBounds(40, 72, 70, 25);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  ButtonOK.SetBounds(120, 72, 76, 25);
  ButtonOK.SetCaption("OK");
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  SetClientSize(206, 105);
  SetColor(KolorTlaOkien());
}

// A value that is not a number is refused with its message; the dialog
// stays open on it.
void TFormStaleCis::ButtonOKClick() {
  double v = 0;
  if (!WartoscPola(e_, EditCis, "ciśnienia", v)) return;
  Wartosc = v;
  SetModalResult(ui::mrOk);
}

}  // namespace qd6::edytor
