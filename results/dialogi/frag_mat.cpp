#include "results/dialogi/frag_mat.h"

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "results/dialogi/atrybut_wariantu.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/dialogi/stan_uzytkowalnosci.h"
#include "results/wyniki.h"
#include "ui/klawisze.h"

namespace qd6::wyniki {

TFormFragMat::TFormFragMat(Wyniki& w, bool zostaw, std::string haslo)
    : Form("TFormFragMat"), w_(w), haslo_(std::move(haslo)) {
  SetCaption("Wybór wg materiałów");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  SetShowHint(true);
  UlozListeFragmentu(Kontrolki());
  CheckListBoxMater.SetHint("Lista materiałów modelu");
  SpeedButtonNext.SetCaption("Następny");
  SpeedButtonNext.SetVisible(false);
  RadioButtonZostaw.SetCaption("Zostawić");
  RadioButtonUsun.SetCaption("Usunąć");
  RadioButtonZostaw.SetChecked(zostaw);
  RadioButtonUsun.SetChecked(!zostaw);
  SpeedButtonZamiana.SetCaption("Z");
  SpeedButtonOsZ.SetCaption("Oś Z");
  SpeedButtonOsZ.SetHint("Widok z pionową osią Z");
  // Only frames in space and shells shown in a plane view turn to Z up.
  const TypModeluZadania typ = w_.TypModelu();
  SpeedButtonOsZ.SetVisible((typ == TypModeluZadania::Rama3D || typ == TypModeluZadania::Powloka) &&
                            w_.NaglowekZadania.RzutPlaski != 0);
  SpeedButtonOsZ.OnClick = [this](ui::Component*) {
    if (OsZ) OsZ();
  };
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelpWybor.SetCaption("?");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  ButtonOK.SetCaption("OK");
  CheckListBoxMater.OnClickCheck = [this](ui::Component*) { CheckListBoxMaterClick(); };
  KlawiszeListyZakresu(w_, CheckListBoxMater, [this] { CheckListBoxMaterClick(); });
  RadioButtonZostaw.OnClick = RadioButtonUsun.OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  SpeedButtonNext.OnClick = [this](ui::Component*) { SpeedButtonNextClick(); };
  SpeedButtonZamiana.OnClick = [this](ui::Component*) { SpeedButtonZamienClick(); };
  SpeedButtonHelp.OnClick = [this](ui::Component*) { PokazOpisHasla(w_.Sufler, 0, haslo_); };
  SpeedButtonHelpWybor.OnClick = [this](ui::Component*) { PokazOpisHasla(w_.Sufler, 0, "Wybór z listy"); };
  CheckListBoxMater.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == U'?') PokazOpisHasla(w_.Sufler, 0, "Wybór z listy");
  };
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { KlawiszPrzyciskuOK(w_, k, haslo_.c_str()); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { Zamknij(ui::mrAbort); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  OnActivate = [this](ui::Component*) {
    RozmiescListeFragmentu(Kontrolki());
    zaznaczenia_ = StanZaznaczen(CheckListBoxMater);
    SpeedButtonNext.SetVisible(Zaznaczone().size() == 1);
    if (w_.Sufler.PokazSuflera && !haslo_.empty()) PokazOpisHasla(w_.Sufler, 1, haslo_);
    ButtonOK.SetFocus();
  };
}

KontrolkiListyFragmentu TFormFragMat::Kontrolki() {
  return {*this,  CheckListBoxMater, Panel2,          SpeedButtonNext,   RadioButtonZostaw, RadioButtonUsun,
          SpeedButtonHelpWybor, SpeedButtonZamiana, Panel1, SpeedButtonHelp, SpeedButtonAnuluj, ButtonOK,
          &SpeedButtonOsZ};
}

void TFormFragMat::Zamknij(int wynik) {
  w_.Rysunek.ZaznaczoneNaLiscie.clear();
  SetModalResult(wynik);
}

std::vector<std::int32_t> TFormFragMat::Zaznaczone() const {
  std::vector<std::int32_t> r;
  for (int i = 0; i < CheckListBoxMater.Items().Count(); ++i)
    if (CheckListBoxMater.Checked(i)) r.push_back(i + 1);
  return r;
}

// After a change of the ticks: the range of a Shift-held tick, "Następny"
// only for a single tick, the preview of the ticked items.
void TFormFragMat::CheckListBoxMaterClick() {
  ZaznaczZakres(w_, CheckListBoxMater, KliknietaPozycja(CheckListBoxMater, zaznaczenia_));
  zaznaczenia_ = StanZaznaczen(CheckListBoxMater);
  SpeedButtonNext.SetVisible(Zaznaczone().size() == 1);
  w_.Rysunek.ZaznaczoneNaLiscie = Zaznaczone();
  if (Podglad) Podglad();
}

void TFormFragMat::SpeedButtonZamienClick() {
  ui::Word z = 'Z';
  KlawiszZaznaczen(CheckListBoxMater, z);
  CheckListBoxMaterClick();
}

// The item after the last ticked one (after the last, the first) becomes
// the only tick, and the choice is confirmed.
void TFormFragMat::SpeedButtonNextClick() {
  if (CheckListBoxMater.Items().Count() == 0) return;
  ZaznaczTylkoNastepny(CheckListBoxMater);
  ButtonOKClick();
}

void TFormFragMat::ButtonOKClick() {
  if (ZostawUsun) ZostawUsun(RadioButtonZostaw.Checked());
  if (Zaznaczone().empty()) {
    Komunikat(w_, "UWAGA", "Nic nie wybrano", "", "OK");
    return;
  }
  Zamknij(ui::mrOk);
}

}  // namespace qd6::wyniki
