#include "results/design/stal/stal_forma_odczyt_nosnosci.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "results/design/stal/stal_forma_wspolne.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/wyniki.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::wyniki {

namespace {
const char* const kHaslo = "Odczyt nośności";
std::string Metry(const Wyniki& w, double v) { return FormatujWartosc(w.Liczby, 0, 4, 4, v) + " m"; }
}  // namespace

TFormOdczytNo::TFormOdczytNo(Wyniki& wyniki, TUstawieniaOdczytuNosnosci& u) : Form("TFormOdczytNo"), u_(u), w_(wyniki) {
  SetCaption("Odczyt nośności przekroju");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  RadioButtonKlik.SetCaption("W miejscu wskazania");
  RadioButtonKlik.SetHint("Odczyt wartości w miejscu wskazania myszą");
  RadioButtonKlik.SetChecked(true);
  RadioButtonOdl.SetCaption("W odległości od węzła");
  EditOdl.SetHint("Odległość od węzła");
  EditOdl.SetText("0 m");
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  SpeedButtonUsun.SetCaption("Usuń");
  SpeedButtonUsun.SetHint("Kasowanie wcześniejszych odczytów");
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  ButtonOK.SetCaption("OK");
  // The two places of reading, the distance indented under the second one
  // with the Enter prompt beside it, "Usuń" at the right of the first; help
  // at the left of the buttons.
  ui::Describe(*this, {ui::Row{&RadioButtonKlik, ui::Stretch(), ui::Item(&SpeedButtonUsun).MinWidth(70)},
                       &RadioButtonOdl,
                       ui::Row{ui::Space(10, 0), ui::Spin(EditOdl, UpDownOdl, 12), &LabelEnter},
                       ui::Buttons{ui::Item(&SpeedButtonHelp).MinWidth(25), ui::Stretch(),
                                   ui::Item(&SpeedButtonAnuluj).MinWidth(75), &ButtonOK}});

  OnShow = [this](ui::Component*) { FormActivate(); };
  RadioButtonKlik.OnClick = [this](ui::Component*) { RadioButtonClick(); };
  RadioButtonOdl.OnClick = [this](ui::Component*) { RadioButtonClick(); };
  UpDownOdl.OnClick = [this](ui::Component*, ui::UDBtnType b) { UpDownOdlClick(b); };
  EditOdl.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    FiltrujKlawiszStali(k, false);
    LabelEnter.SetVisible(true);
    if (k != KlawiszEnter) return;
    k = 0;
    LabelEnter.SetVisible(false);
    EditOdl.SetText(EditOdl.Text() + " m");
    ButtonOK.SetFocus();
  };
  SpeedButtonUsun.OnClick = [this](ui::Component*) { SpeedButtonUsunClick(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  SpeedButtonHelp.OnClick = [this](ui::Component*) { PokazOpisHasla(w_.Sufler, 2, kHaslo); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { KlawiszPrzyciskuOK(w_, k, [this] { PokazOpisHasla(w_.Sufler, 2, kHaslo); }); };
}

void TFormOdczytNo::FormActivate() {
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, kHaslo);
  EditOdl.SetText(Metry(w_, u_.Odleglosc));
  (u_.WOdleglosci ? RadioButtonOdl : RadioButtonKlik).SetChecked(true);
  RadioButtonClick();
  SpeedButtonUsun.SetVisible(SaOdczyty);
  ButtonOK.SetFocus();
}

void TFormOdczytNo::RadioButtonClick() {
  const bool odl = RadioButtonOdl.Checked();
  EditOdl.SetVisible(odl);
  UpDownOdl.SetVisible(odl);
}

void TFormOdczytNo::UpDownOdlClick(ui::UDBtnType b) {
  double d = TekstNaLiczbe(w_.Liczby, EditOdl.Text()) + (b == ui::btNext ? 0.1 : -0.1);
  if (std::fabs(d) < 0.0001) d = 0;
  EditOdl.SetText(Metry(w_, d));
}

void TFormOdczytNo::SpeedButtonUsunClick() {
  if (UsunOdczyty) UsunOdczyty();
  SpeedButtonUsun.SetVisible(false);
  if (w_.Stal.Okno.Odswiez) w_.Stal.Okno.Odswiez();
}

void TFormOdczytNo::ButtonOKClick() { SetModalResult(ui::mrOk); }

bool OdczytNosnosciDialog(Wyniki& w, TUstawieniaOdczytuNosnosci& u, bool saOdczyty, const std::function<void()>& usunOdczyty) {
  TFormOdczytNo f(w, u);
  PrzygotujDialog(w, f);
  f.SaOdczyty = saOdczyty;
  f.UsunOdczyty = usunOdczyty;
  const int wynik = f.ShowModal();
  MiejsceDialogow(w) = ui::TPoint{f.Left(), f.Top()};
  if (wynik != ui::mrOk) return false;
  // A distance below zero is measured as none.
  u.Odleglosc = std::max(0.0, TekstNaLiczbe(w.Liczby, f.EditOdl.Text()));
  u.WOdleglosci = f.RadioButtonOdl.Checked();
  return true;
}

namespace {

// The dialog as a new place opens it: fresh settings of a fresh state.
struct StanOdczytuNosnosci {
  Wyniki w;
  TUstawieniaOdczytuNosnosci u;
};

const ui::FormRegistration kRejestracjaOdczytuNosnosci{"Varnel6", "TFormOdczytNo", [] {
  return ui::MakeSample<StanOdczytuNosnosci>(
      [](StanOdczytuNosnosci& s) { return std::make_unique<TFormOdczytNo>(s.w, s.u); });
}};

}  // namespace

}  // namespace qd6::wyniki
