#include "results/design/stal/stal_forma_odczyt_nosnosci.h"

#include <algorithm>
#include <cmath>

#include "common/komunikat.h"
#include "common/komunikat_sufler.h"
#include "common/liczby.h"
#include "results/design/stal/stal_forma_wspolne.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

namespace {
const char* const kHaslo = "Odczyt nośności";
std::string Metry(const Wyniki& w, double v) { return FormatujWartosc(w.Liczby, 0, 4, 4, v) + " m"; }
}  // namespace

TFormOdczytNo::TFormOdczytNo(Wyniki& wyniki, TUstawieniaOdczytuNosnosci& u) : Form("TFormOdczytNo"), u_(u), w_(wyniki) {
  SetCaption("Odczyt nośności przekroju");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  SetClientSize(260, 150);
  RadioButtonKlik.SetCaption("W miejscu wskazania");
  RadioButtonKlik.SetHint("Odczyt wartości w miejscu wskazania myszą");
  RadioButtonKlik.SetBounds(8, 8, 170, 17);
  RadioButtonKlik.SetChecked(true);
  RadioButtonOdl.SetCaption("W odległości od węzła");
  RadioButtonOdl.SetBounds(8, 32, 170, 17);
  EditOdl.SetHint("Odległość od węzła");
  EditOdl.SetText("0 m");
  EditOdl.SetBounds(26, 56, 90, 21);
  UpDownOdl.SetBounds(116, 56, 16, 21);
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetBounds(140, 60, 115, 13);
  LabelEnter.SetVisible(false);
  SpeedButtonUsun.SetCaption("Usuń");
  SpeedButtonUsun.SetHint("Kasowanie wcześniejszych odczytów");
  SpeedButtonUsun.SetBounds(185, 8, 70, 25);
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetBounds(8, 118, 25, 25);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetBounds(95, 118, 75, 25);
  ButtonOK.SetCaption("OK");
  ButtonOK.SetBounds(178, 118, 75, 25);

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

}  // namespace qd6::wyniki
