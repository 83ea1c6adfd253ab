#include "results/dialogi/wektor_korekty.h"

#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "results/dialogi/atrybut_wariantu.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/rejestracja_formy.h"
#include "results/wyniki.h"
#include "ui/opis_formularza.h"

namespace qd6::wyniki {

TFormDodajW::TFormDodajW(Wyniki& w) : Form("TFormDodajW"), w_(w) {
  SetCaption("Wektor korekty");
  SetBorderStyle(ui::bsDialog);
  ui::Label* etykiety[3] = {&LabelX, &LabelY, &LabelZ};
  ui::Edit* pola[3] = {&EditX, &EditY, &EditZ};
  const char* opisy[3] = {"oś X", "Oś Y", "Oś Z"};
  for (int i = 0; i < 3; ++i) {
    etykiety[i]->SetCaption(opisy[i]);
    ui::Edit* pole = pola[i];
    pole->OnKeyPress = [this, pole](ui::Component*, ui::KeyChar& k) { EditXKeyPress(*pole, k); };
  }
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  SpeedButton.SetCaption("Z");
  SpeedButton.SetHint("Zerowanie");
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  ButtonOK.SetCaption("OK");
  // The components under each other over the Enter prompt; zeroing and
  // help over "Anuluj" and OK at the right.
  ui::Describe(*this, {ui::Row{ui::Column{ui::Grid(2, {&LabelX, ui::Chars(EditX, 13), &LabelY, ui::Chars(EditY, 13), &LabelZ,
                                                       ui::Chars(EditZ, 13)}),
                                          &LabelEnter},
                               ui::Column{ui::Row{&SpeedButton, &SpeedButtonHelp}, ui::Fill(SpeedButtonAnuluj), ui::Fill(ButtonOK)}}});
  // The components the model type has: no X for grillages, walls of
  // revolution and plates, no Y for grillages and plates, Z only in space
  // models, grillages and plates. Plane trusses and frames lie in the XZ
  // plane and move in X and Z: their second component is Z, not Y, so that
  // a correction never goes along a direction the model cannot move in.
  const TypModeluZadania t = w_.TypModelu();
  const bool wXZ = t == TypModeluZadania::KrataPlaska || t == TypModeluZadania::RamaPlaska;
  const bool x = !(t == TypModeluZadania::Ruszt || t == TypModeluZadania::OsiowaSymetria || t == TypModeluZadania::Plyta);
  const bool y = !(wXZ || t == TypModeluZadania::Ruszt || t == TypModeluZadania::Plyta);
  const bool z = wXZ || t == TypModeluZadania::Krata3D || t == TypModeluZadania::Ruszt || t == TypModeluZadania::Rama3D ||
                 t == TypModeluZadania::Plyta || t == TypModeluZadania::Powloka;
  EditX.SetVisible(x);
  LabelX.SetVisible(x);
  EditY.SetVisible(y);
  LabelY.SetVisible(y);
  EditZ.SetVisible(z);
  LabelZ.SetVisible(z);
  // X is typed only in space trusses and frames (enabled on activation).
  EditX.SetEnabled(false);
  LabelX.SetEnabled(false);
  PrzygotujDialog(w_, *this);
  OnActivate = [this](ui::Component*) { FormActivate(); };
  SpeedButton.OnClick = [this](ui::Component*) { SpeedButtonClick(); };
  SpeedButtonHelp.OnClick = [this](ui::Component*) { PokazOpisHasla(w_.Sufler, 2, "Ugięcia/Dodaj wektor"); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { KlawiszPrzyciskuOK(w_, k, "Ugięcia/Dodaj wektor"); };
}

void TFormDodajW::FormActivate() {
  PokazOpisHasla(w_.Sufler, 1, "Ugięcia/Dodaj wektor");
  const TypModeluZadania t = w_.TypModelu();
  if (t == TypModeluZadania::Krata3D || t == TypModeluZadania::Rama3D) {
    EditX.SetEnabled(true);
    LabelX.SetEnabled(true);
  }
  const auto& k = w_.Rysunek.WektorKorekty;
  ui::Edit* pola[3] = {&EditX, &EditY, &EditZ};
  for (int i = 0; i < 3; ++i) pola[i]->SetText(FormatujWartosc(w_.Liczby, 0, 4, 2, k[i]) + " mm");
  ButtonOK.SetFocus();
}

void TFormDodajW::EditXKeyPress(ui::Edit& pole, ui::KeyChar& klawisz) {
  if (klawisz == '\r') {
    LabelEnter.SetVisible(false);
    pole.SetText(pole.Text() + " m");
    ButtonOK.SetFocus();
    klawisz = 0;
    return;
  }
  FiltrujKlawiszMnoznika(klawisz, true);  // a signed real
  LabelEnter.SetVisible(true);
}

void TFormDodajW::SpeedButtonClick() {
  for (ui::Edit* pole : {&EditX, &EditY, &EditZ}) pole->SetText("0 mm");
  ButtonOK.SetFocus();
}

void TFormDodajW::ButtonOKClick() {
  // The numbers as typed; the unit texts are not read.
  auto& k = w_.Rysunek.WektorKorekty;
  k = {TekstNaLiczbe(w_.Liczby, EditX.Text()), TekstNaLiczbe(w_.Liczby, EditY.Text()), TekstNaLiczbe(w_.Liczby, EditZ.Text())};
  SetModalResult(ui::mrOk);
}

bool PokazWektorKorekty(Wyniki& w) {
  TFormDodajW d(w);
  d.SetLeft(MiejsceDialogow(w).X);
  d.SetTop(MiejsceDialogow(w).Y);
  const int wynik = d.ShowModal();
  MiejsceDialogow(w) = {d.Left(), d.Top()};
  return wynik == ui::mrOk;
}

namespace {

const ui::FormRegistration kRejestracjaWektoraKorekty = RejestracjaFormy<TFormDodajW>("TFormDodajW");

}  // namespace

}  // namespace qd6::wyniki
