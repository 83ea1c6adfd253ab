// The look of the courses drawn along picked lines.
#include "results/okno/wykresy/wyglad_przebiegow.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "results/wyniki.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::wyniki {

namespace {
std::string TekstSkali(int s) { return std::to_string(s) + "x"; }
}  // namespace

TFormWyglad::TFormWyglad(Wyniki& w, std::function<void()> przerysuj)
    : Form("TFormWyglad"), w_(w), przerysuj_(std::move(przerysuj)) {
  SetCaption("Przebiegi");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  Label1.SetCaption("Skala");
  EditSkala.SetText("1x");
  LabelEnter.SetCaption("Zakończ Enter");
  LabelEnter.SetVisible(false);
  CheckBoxProst.SetCaption("Prostopadle");
  CheckBoxZnak.SetCaption("Zmień znak");
  CheckBoxMax.SetCaption("Miejsce max.");
  SpeedButtonUsun.SetCaption("Usuń stare");
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetHint("Porada");
  ButtonOK.SetCaption("OK");
  // The scale with its arrows and the Enter prompt; the three switches
  // with "Usuń stare" beside them; OK and "?" at the foot.
  ui::Describe(*this, {ui::Row{&Label1, ui::Spin(EditSkala, UpDownSkala, 6), &LabelEnter},
                       ui::Row{ui::Column{&CheckBoxProst, &CheckBoxZnak, &CheckBoxMax},
                               ui::Column{ui::Item(&SpeedButtonUsun).MinWidth(80), ui::Stretch()}},
                       ui::Buttons{ui::Item(&ButtonOK).MinWidth(55), ui::Item(&SpeedButtonHelp).MinWidth(22)}});

  EditSkala.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      LabelEnter.SetVisible(false);
      Przejmij();
      ButtonOK.SetFocus();
      return;
    }
    FiltrujZnakLiczby(true, false, k);
    LabelEnter.SetVisible(true);
  };
  UpDownSkala.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    LabelEnter.SetVisible(false);
    int s = Skala() + (b == ui::btNext ? 1 : -1);
    if (s <= 0) s = 1;
    EditSkala.SetText(TekstSkali(s));
    w_.Plaskie.SkalaPrzebiegow = s;
    if (przerysuj_) przerysuj_();
    ButtonOK.SetFocus();
  };
  CheckBoxProst.OnClick = [this](ui::Component*) {
    Przejmij();
    ButtonOK.SetFocus();
  };
  CheckBoxMax.OnClick = [this](ui::Component*) {
    Przejmij();
    ButtonOK.SetFocus();
  };
  CheckBoxZnak.OnClick = [this](ui::Component*) {
    w_.Plaskie.ZnakPrzebiegow = CheckBoxZnak.Checked() ? -1 : 1;
    Przejmij();
    ButtonOK.SetFocus();
  };
  ButtonOK.OnClick = [this](ui::Component*) {
    TStanPlaskich& p = w_.Plaskie;
    p.SkalaPrzebiegow = Skala();
    p.PrzebiegiProstopadle = CheckBoxProst.Checked();
    p.MiejsceMaxPrzebiegow = CheckBoxMax.Checked();
    p.ZnakPrzebiegow = CheckBoxZnak.Checked() ? -1 : 1;
    SetModalResult(ui::mrOk);
  };
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == '\b') {
      PokazOpisHasla(w_.Sufler, 0, "Przebiegi");
      return;
    }
    if (w_.Sufler.ButtonZamknijKeyPress) w_.Sufler.ButtonZamknijKeyPress(k);
  };
  // The courses go; the caller repaints without them.
  SpeedButtonUsun.OnClick = [this](ui::Component*) {
    w_.Plaskie.PunktyPrzebiegu.clear();
    w_.Plaskie.PunktyLiniiPrzebiegu.clear();
    SetModalResult(ui::mrAbort);
  };
  SpeedButtonHelp.OnClick = [this](ui::Component*) {
    PokazOpisHasla(w_.Sufler, 0, "Przebiegi");
    ButtonOK.SetFocus();
  };
  OnActivate = [this](ui::Component*) { FormActivate(); };
}

int TFormWyglad::Skala() const {
  const double s = TekstNaLiczbe(w_.Liczby, EditSkala.Text());
  return static_cast<int>(std::lround(s));
}

void TFormWyglad::Przejmij() {
  TStanPlaskich& p = w_.Plaskie;
  p.SkalaPrzebiegow = Skala();
  p.PrzebiegiProstopadle = CheckBoxProst.Checked();
  p.MiejsceMaxPrzebiegow = CheckBoxMax.Checked();
  if (przerysuj_) przerysuj_();
}

void TFormWyglad::FormActivate() {
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Przebiegi");
  const TStanPlaskich& p = w_.Plaskie;
  if (p.SkalaPrzebiegow > 0) {
    EditSkala.SetText(TekstSkali(p.SkalaPrzebiegow));
    // The boxes fire their handlers when their state changes; the state
    // they would take over is the one they show, so they are set quietly.
    auto oc = CheckBoxProst.OnClick, zc = CheckBoxZnak.OnClick, mc = CheckBoxMax.OnClick;
    CheckBoxProst.OnClick = CheckBoxZnak.OnClick = CheckBoxMax.OnClick = nullptr;
    CheckBoxProst.SetChecked(p.PrzebiegiProstopadle);
    CheckBoxZnak.SetChecked(p.ZnakPrzebiegow < 0);
    CheckBoxMax.SetChecked(p.MiejsceMaxPrzebiegow);
    CheckBoxProst.OnClick = oc;
    CheckBoxZnak.OnClick = zc;
    CheckBoxMax.OnClick = mc;
  }
  SpeedButtonUsun.SetVisible(!p.PunktyLiniiPrzebiegu.empty());
  if (w_.Dialogi.FokusNaOK) ButtonOK.SetFocus();
  else EditSkala.SetFocus();
}

void PokazWygladPrzebiegow(Wyniki& w, const std::function<void()>& przerysuj,
                           const std::function<void(bool)>& dostep) {
  if (dostep) dostep(false);
  TFormWyglad f(w, przerysuj);
  f.SetLeft(w.Sufler.PolozenieDialogu.X);
  f.SetTop(w.Sufler.PolozenieDialogu.Y);
  const int wynik = f.ShowModal();
  w.Sufler.PolozenieDialogu = {f.Left(), f.Top()};
  if (dostep) dostep(true);
  if (wynik != ui::mrOk && przerysuj) przerysuj();
}

namespace {

const ui::FormRegistration kRejestracjaWygladuPrzebiegow{"Varnel6", "TFormWyglad", [] {
  return ui::MakeSample<Wyniki>([](Wyniki& w) { return std::make_unique<TFormWyglad>(w, nullptr); });
}};

}  // namespace

}  // namespace qd6::wyniki
