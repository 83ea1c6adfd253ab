#include "results/design/stal/stal_forma_zestawienie.h"

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "results/design/stal/stal_forma_wspolne.h"
#include "results/design/stal/stal_zestawienie.h"
#include "results/rejestracja_formy.h"
#include "results/wyniki.h"
#include "ui/opis_formularza.h"

namespace qd6::wyniki {

TFormProfilStali::TFormProfilStali(Wyniki& wyniki) : Form("TFormProfilStali"), w_(wyniki) {
  SetCaption("Zestawienie wymiarowania");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  const char* napisy[9] = {"Numer przekroju", "Opis przekroju",     "Gatunek stali",     "Długość elementu",
                           "Masa elementu",   "Smukłość",           "Nośność przekroju W", "Nośność elementu S",
                           "Strzałka ugięcia"};
  for (int k = 0; k < 9; ++k) {
    Kolumna(k).SetCaption(napisy[k]);
    Kolumna(k).SetChecked(true);
    Kolumna(k).OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  }
  SpeedButtonLista.SetCaption("Lista");
  SpeedButtonLista.SetHint("Dokumentacja wyróżnionego wymiarowania");
  SpeedButtonLista.SetEnabled(false);
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  ButtonOK.SetCaption("OK");
  // The designs at the left; the columns of the summary over the buttons
  // at the right.
  ui::Describe(*this, {ui::Row{ui::Item(&CheckListBox).Chars(34).Lines(13),
                               ui::Column{&CheckBoxNrPrz, &CheckBoxOpis, &CheckBoxStal, &CheckBoxDl, &CheckBoxMasa,
                                          &CheckBoxSmuk, &CheckBoxNosPrz, &CheckBoxNosElem, &CheckBoxUg, ui::Stretch(),
                                          ui::Row{&SpeedButtonLista, &SpeedButtonHelp, &SpeedButtonAnuluj, &ButtonOK}}}});
  CheckListBox.OnClick = [this](ui::Component*) { SpeedButtonLista.SetEnabled(CheckListBox.ItemIndex() >= 0); };
  CheckListBox.OnDblClick = [this](ui::Component*) { SpeedButtonListaClick(); };
  SpeedButtonLista.OnClick = [this](ui::Component*) { SpeedButtonListaClick(); };
  ButtonOK.OnClick = [this](ui::Component*) { SetModalResult(ui::mrOk); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  auto pomoc = [this] { PokazOpisHasla(w_.Sufler, 2, "Wymiarowanie stalowego obiektu"); };
  SpeedButtonHelp.OnClick = [pomoc](ui::Component*) { pomoc(); };
  ButtonOK.OnKeyPress = [this, pomoc](ui::Component*, ui::KeyChar& k) { KlawiszPrzyciskuOK(w_, k, pomoc); };
  OnActivate = [this](ui::Component*) {
    if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Wymiarowanie stalowego obiektu");
  };
}

ui::CheckBox& TFormProfilStali::Kolumna(int k) {
  ui::CheckBox* c[9] = {&CheckBoxNrPrz, &CheckBoxOpis,   &CheckBoxStal,    &CheckBoxDl, &CheckBoxMasa,
                        &CheckBoxSmuk,  &CheckBoxNosPrz, &CheckBoxNosElem, &CheckBoxUg};
  return *c[k];
}

void TFormProfilStali::SpeedButtonListaClick() {
  const int i = CheckListBox.ItemIndex();
  if (i < 0) return;
  PokazDokumentacjeAnalizy(w_, std::to_string(i + 1) + ".");
}

namespace {

const ui::FormRegistration kRejestracjaZestawienia = RejestracjaFormy<TFormProfilStali>("TFormProfilStali");

}  // namespace

}  // namespace qd6::wyniki
