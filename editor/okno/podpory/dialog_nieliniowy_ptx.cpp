#include "editor/okno/podpory/dialog_nieliniowy_ptx.h"
#include "common/liczby_pola.h"

#include <array>
#include <memory>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/okno/podpory/dialog_winklera.h"
#include "editor/porady.h"
#include "editor/zestaw_okien/enter_dialogu.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace {

std::string Sila(const Edytor& e, double v) { return FormatujPole(e.Liczby, 0, 4, 4, v) + " kN"; }

}  // namespace

TFormNielinPdpTx::TFormNielinPdpTx(Edytor& e, const std::array<bool, 3>& kierunki) : Form("TFormNielinPdpTx"), e_(e) {
  SetCaption("Cechy nieliniowe podpór");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  RadioButtonJedno.SetCaption("Jednostronne");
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

  GroupBoxSkl.SetCaption(" Składowa ");
  ui::RadioButton* skladowe[3] = {&RadioButtonX, &RadioButtonY, &RadioButtonZ};
  bool zaznaczona = false;
  for (int k = 0; k < 3; ++k) {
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
  for (const PoleDialogu& p : pola) p.UstawTeksty();
  // Both limits are magnitudes in kN; the arrows never go below 0.
  for (ui::Edit* p : {&EditPlus, &EditMinus}) {
    ui::UpDown& u = p == &EditPlus ? UpDownPlus : UpDownMinus;
    PoleLiczbowe(
        e_, *p, u, LabelEnter, ButtonOK, false, 1, [](double v) { return v < 0 ? 0.0 : v; }, [this](double v) { return Sila(e_, v); },
        [this](ui::Edit& e) { e.SetText(Sila(e_, TekstNaLiczbe(e_.Liczby, e.Text()))); });
  }
  PrzyciskiDialogu(LabelEnter, ButtonOK, SpeedButtonAnuluj, "", "");
  // The kind and the limits at the left, the component at the right.
  ui::Describe(*this, {ui::Row{ui::Column{&RadioButtonJedno, &RadioButtonOgran,
                                          ui::Grid(2, {&LabelPlus, ui::Spin(EditPlus, UpDownPlus, 9), &LabelMinus,
                                                       ui::Spin(EditMinus, UpDownMinus, 9)})},
                               ui::Group(GroupBoxSkl, {&RadioButtonX, &RadioButtonY, &RadioButtonZ})},
                       &LabelEnter, ui::Buttons{&ButtonOK, &SpeedButtonAnuluj, ui::Stretch()}});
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

namespace {

// A space frame's supports restrained in X and Z.
const ui::FormRegistration kRejestracjaNieliniowychZPliku{"Tobrin6", "TFormNielinPdpTx", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    return std::make_unique<TFormNielinPdpTx>(e, std::array<bool, 3>{true, false, true});
  });
}};

}  // namespace

}  // namespace qd6::edytor
