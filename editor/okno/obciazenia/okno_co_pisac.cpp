#include "editor/okno/obciazenia/okno_co_pisac.h"

#include <memory>

#include "komunikaty/komunikat.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

TFormCoPisac::TFormCoPisac(bool& nazwa, bool& odleglosc) : Form("TFormCoPisac"), nazwa_(nazwa), odleglosc_(odleglosc) {
  SetCaption("");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  CheckBoxNazwa.SetCaption("Nazwa");
  CheckBoxOdl.SetCaption("Odległość");
  Panel1.SetEnabled(false);
  CheckBoxWartosc.SetCaption("Wartość");
  CheckBoxWartosc.SetChecked(true);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetFlat(true);
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  ButtonOK.SetCaption("OK");
  ButtonOK.OnClick = [this](ui::Component*) {
    nazwa_ = CheckBoxNazwa.Checked();
    odleglosc_ = CheckBoxOdl.Checked();
    SetModalResult(ui::mrOk);
  };
  ui::Describe(*this, {&CheckBoxNazwa, &CheckBoxOdl, ui::Item(ui::Group(Panel1, {&CheckBoxWartosc})).Fill(),
                       ui::Buttons{&SpeedButtonAnuluj, ui::Stretch(), &ButtonOK}});
  CheckBoxNazwa.SetChecked(nazwa_);
  CheckBoxOdl.SetChecked(odleglosc_);
  // A click on either box hands the focus back to "OK".
  CheckBoxNazwa.OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  CheckBoxOdl.OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  ButtonOK.SetFocus();
}

namespace {

const ui::FormRegistration kRejestracjaCoPisac{"Tobrin6", "TFormCoPisac", [] {
  struct Stan {
    bool nazwa = true, odleglosc = false;
  };
  return ui::MakeSample<Stan>([](Stan& s) { return std::make_unique<TFormCoPisac>(s.nazwa, s.odleglosc); });
}};

}  // namespace

}  // namespace qd6::edytor
