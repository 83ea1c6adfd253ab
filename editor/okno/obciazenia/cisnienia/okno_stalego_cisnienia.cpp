#include "editor/okno/obciazenia/cisnienia/okno_stalego_cisnienia.h"

#include <cmath>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "editor/edytor.h"
#include "editor/zestaw_okien/pola_liczbowe.h"
#include "editor/porady.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

TFormStaleCis::TFormStaleCis(Edytor& e, const std::string& podpis, const std::string& etykieta, double wartosc)
    : Form("TFormStaleCis"), e_(e) {
  SetCaption(podpis);
  SetBorderStyle(ui::bsDialog);
  if (wartosc == 0) wartosc = -1;
  Label1.SetCaption(etykieta);
  EditCis.SetText(FormatujWartosc(e_.Liczby, 0, 4, 3, wartosc) + " kPa");
  UpDownCis.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    double v = TekstNaLiczbe(e_.Liczby, EditCis.Text());
    if (!std::isfinite(v)) v = 0;
    v += b == ui::btNext ? 1 : -1;
    EditCis.SetText(FormatujWartosc(e_.Liczby, 0, 4, 4, v) + " kPa");
    ButtonOK.SetFocus();
  };
  UstawPoleLiczbowe(e_, EditCis, LabelEnter, true, 4, " kPa", [this] { ButtonOK.SetFocus(); });
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  const int typ = e_.Naglowek().TypModelu;
  const bool osie = typ == 10, pokaz = typ != 7;
  LabelZ.SetCaption("w powłokach");
  CheckBoxOsZ.SetCaption("V");
  LabelZ.SetVisible(osie);
  CheckBoxOsZ.SetVisible(osie);
  OtwarcieDialogu(e_, *this, "", ButtonOK, EditCis);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  ButtonOK.SetCaption("OK");
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  pokaz_ = pokaz;
  SetColor(KolorTlaOkien());
  // The value; the z` axes of shells (only there); the Enter prompt; the
  // display of pressures (not in axisymmetric models: the dialog is lower
  // without it) and the buttons.
  ui::Describe(*this, {ui::Row{&Label1, ui::Spin(EditCis, UpDownCis, 12)},
                       ui::Row{ui::Item(&LabelZ).Collapse(), ui::Item(&CheckBoxOsZ).Collapse()}, &LabelEnter, Pokaz.Opis(),
                       ui::Buttons{&SpeedButtonAnuluj, &ButtonOK}});
}

void TFormStaleCis::Okno(const PokazCisnienOkna& okno) {
  Pokaz.Podlacz(okno, &CheckBoxOsZ, okno.Osie, ButtonOK, nullptr);
  Pokaz.Grupa.SetVisible(pokaz_);
}

// A value that is not a number is refused with its message; the dialog
// stays open on it.
void TFormStaleCis::ButtonOKClick() {
  double v = 0;
  if (!WartoscPola(e_, EditCis, "ciśnienia", v)) return;
  Wartosc = v;
  SetModalResult(ui::mrOk);
}

namespace {

// The constant pressure of a shell: the z` axes box and the display of
// pressures shown.
const ui::FormRegistration kRejestracjaStalegoCisnienia{"Tobrin6", "TFormStaleCis", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    e.Naglowek().TypModelu = TypModeluZadania::Powloka;
    auto f = std::make_unique<TFormStaleCis>(e, "Ciśnienie stałe", "Ciśnienie", 0);
    f->Okno(PokazCisnienOkna{});
    return f;
  });
}};

}  // namespace

}  // namespace qd6::edytor
