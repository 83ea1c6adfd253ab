#include "editor/okno/okno_co_pisac.h"

#include "common/komunikat.h"

namespace qd6::edytor {

TFormCoPisac::TFormCoPisac(bool& nazwa, bool& odleglosc) : Form("TFormCoPisac"), nazwa_(nazwa), odleglosc_(odleglosc) {
  SetCaption("");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  SetClientSize(200, 116);
  CheckBoxNazwa.SetBounds(8, 8, 180, 17);
  CheckBoxNazwa.SetCaption("Nazwa");
  CheckBoxOdl.SetBounds(8, 30, 180, 17);
  CheckBoxOdl.SetCaption("Odległość");
  Panel1.SetBounds(8, 52, 184, 24);
  Panel1.SetEnabled(false);
  CheckBoxWartosc.SetBounds(4, 4, 170, 17);
  CheckBoxWartosc.SetCaption("Wartość");
  CheckBoxWartosc.SetChecked(true);
  SpeedButtonAnuluj.SetBounds(8, 84, 88, 25);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetFlat(true);
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  ButtonOK.SetBounds(104, 84, 88, 25);
  ButtonOK.SetCaption("OK");
  ButtonOK.OnClick = [this](ui::Component*) {
    nazwa_ = CheckBoxNazwa.Checked();
    odleglosc_ = CheckBoxOdl.Checked();
    SetModalResult(ui::mrOk);
  };
  CheckBoxNazwa.SetChecked(nazwa_);
  CheckBoxOdl.SetChecked(odleglosc_);
  // A click on either box hands the focus back to "OK".
  CheckBoxNazwa.OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  CheckBoxOdl.OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  ButtonOK.SetFocus();
}

}  // namespace qd6::edytor
