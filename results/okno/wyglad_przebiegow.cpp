// The look of the courses drawn along picked lines.
#include "results/okno/wyglad_przebiegow.h"

#include <cmath>
#include <string>
#include <utility>

#include "common/komunikat.h"
#include "common/komunikat_sufler.h"
#include "common/liczby.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"

namespace qd6::wyniki {

namespace {
std::string TekstSkali(int s) { return std::to_string(s) + "x"; }
}  // namespace

TFormWyglad::TFormWyglad(Wyniki& w, std::function<void()> przerysuj)
    : Form("TFormWyglad"), w_(w), przerysuj_(std::move(przerysuj)) {
  SetCaption("Przebiegi");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  SetClientSize(230, 150);
  Label1.SetCaption("Skala");
  Label1.SetBounds(8, 12, 40, 13);
  EditSkala.SetText("1x");
  EditSkala.SetBounds(56, 8, 60, 21);
  UpDownSkala.SetBounds(116, 8, 15, 21);
  LabelEnter.SetCaption("Zakończ Enter");
  LabelEnter.SetBounds(136, 12, 90, 13);
  LabelEnter.SetVisible(false);
  CheckBoxProst.SetCaption("Prostopadle");
  CheckBoxProst.SetBounds(8, 40, 120, 17);
  CheckBoxZnak.SetCaption("Zmień znak");
  CheckBoxZnak.SetBounds(8, 62, 120, 17);
  CheckBoxMax.SetCaption("Miejsce max.");
  CheckBoxMax.SetBounds(8, 84, 120, 17);
  SpeedButtonUsun.SetCaption("Usuń stare");
  SpeedButtonUsun.SetBounds(140, 40, 80, 25);
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetHint("Porada");
  SpeedButtonHelp.SetBounds(200, 110, 22, 22);
  ButtonOK.SetCaption("OK");
  ButtonOK.SetBounds(140, 110, 55, 25);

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

}  // namespace qd6::wyniki
