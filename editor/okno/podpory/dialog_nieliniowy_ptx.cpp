#include "editor/okno/podpory/dialog_nieliniowy_ptx.h"
#include "common/liczby_pola.h"

#include "common/komunikat.h"
#include "common/liczby.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/okno/podpory/dialog_winklera.h"
#include "editor/porady.h"
#include "editor/zestaw_okien/enter_dialogu.h"

namespace qd6::edytor {

namespace {

std::string Sila(const Edytor& e, double v) { return FormatujPole(e.Liczby, 0, 4, 4, v) + " kN"; }

}  // namespace

TFormNielinPdpTx::TFormNielinPdpTx(Edytor& e, const std::array<bool, 3>& kierunki) : Form("TFormNielinPdpTx"), e_(e) {
  SetCaption("Cechy nieliniowe podpór");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  SetClientSize(290, 200);
  RadioButtonJedno.SetBounds(8, 8, 110, 17);
  RadioButtonJedno.SetCaption("Jednostronne");
  RadioButtonOgran.SetBounds(8, 30, 110, 17);
  RadioButtonOgran.SetCaption("Ograniczone");
  // The minus limit belongs to a limited support only.
  const auto rodzaj = [this](ui::Component*) {
    const bool ograniczona = RadioButtonOgran.Checked();
    for (ui::Control* c : {static_cast<ui::Control*>(&LabelMinus), static_cast<ui::Control*>(&EditMinus),
                           static_cast<ui::Control*>(&UpDownMinus)})
      c->SetVisible(ograniczona);
    ButtonOK.SetFocus();
  };
  RadioButtonJedno.OnClick = rodzaj;
  RadioButtonOgran.OnClick = rodzaj;

  GroupBoxSkl.SetBounds(140, 4, 140, 90);
  GroupBoxSkl.SetCaption(" Składowa ");
  ui::RadioButton* skladowe[3] = {&RadioButtonX, &RadioButtonY, &RadioButtonZ};
  bool zaznaczona = false;
  for (int k = 0; k < 3; ++k) {
    skladowe[k]->SetBounds(10, 18 + 22 * k, 110, 17);
    skladowe[k]->SetCaption(std::string("Kierunek ") + static_cast<char>('X' + k));
    skladowe[k]->SetEnabled(kierunki[k]);
    if (kierunki[k] && !zaznaczona) {
      skladowe[k]->SetChecked(true);
      zaznaczona = true;
    }
    skladowe[k]->OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  }

  const PoleDialogu pola[2] = {{&LabelPlus, &EditPlus, &UpDownPlus, "Plus", "0 ", ""},
                               {&LabelMinus, &EditMinus, &UpDownMinus, "Minus", "100 kN", ""}};
  pola[0].Ustaw({8, 63, 50, 79}, 60, 60, 60);
  pola[1].Ustaw({8, 93, 50, 109}, 60, 90, 60);
  // Both limits are magnitudes in kN; the arrows never go below 0.
  for (ui::Edit* p : {&EditPlus, &EditMinus}) {
    ui::UpDown& u = p == &EditPlus ? UpDownPlus : UpDownMinus;
    PoleLiczbowe(
        e_, *p, u, LabelEnter, ButtonOK, false, 1, [](double v) { return v < 0 ? 0.0 : v; }, [this](double v) { return Sila(e_, v); },
        [this](ui::Edit& e) { e.SetText(Sila(e_, TekstNaLiczbe(e_.Liczby, e.Text()))); });
  }
  PrzyciskiDialogu(LabelEnter, ButtonOK, SpeedButtonAnuluj, 120, "", "");
  ButtonOK.OnClick = [this](ui::Component*) {
    if (TekstNaLiczbe(e_.Liczby, EditPlus.Text()) == 0 && TekstNaLiczbe(e_.Liczby, EditMinus.Text()) == 0) {
      KomunikatEdytora(e_, "UWAGA", "Nie mogą być dwa zera", "", "OK");
      EditMinus.SetText("100 kN");
    }
    SetModalResult(ui::mrOk);
  };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  RadioButtonJedno.SetChecked(true);
  LabelMinus.SetVisible(false);
  EditMinus.SetVisible(false);
  UpDownMinus.SetVisible(false);
  OnActivate = [this](ui::Component*) { PierwszyFokus(ButtonOK, EditPlus); };
  // Keys typed on OK are the main window's shortcuts.
  KlawiszeOKDoOkna(e_, ButtonOK);
}

int TFormNielinPdpTx::Kierunek() const {
  if (RadioButtonX.Checked()) return 0;
  if (RadioButtonY.Checked()) return 1;
  if (RadioButtonZ.Checked()) return 2;
  return -1;
}

double TFormNielinPdpTx::Plus() const { return TekstNaLiczbe(e_.Liczby, EditPlus.Text()); }
double TFormNielinPdpTx::Minus() const { return TekstNaLiczbe(e_.Liczby, EditMinus.Text()); }

}  // namespace qd6::edytor
