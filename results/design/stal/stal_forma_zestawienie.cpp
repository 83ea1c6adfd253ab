#include "results/design/stal/stal_forma_zestawienie.h"

#include "common/komunikat.h"
#include "common/komunikat_sufler.h"
#include "results/design/stal/stal_forma_wspolne.h"
#include "results/design/stal/stal_zestawienie.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

TFormProfilStali::TFormProfilStali(Wyniki& wyniki) : Form("TFormProfilStali"), w_(wyniki) {
  SetCaption("Zestawienie wymiarowania");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  SetClientSize(460, 240);
  CheckListBox.SetBounds(8, 8, 250, 220);
  const char* napisy[9] = {"Numer przekroju", "Opis przekroju",     "Gatunek stali",     "Długość elementu",
                           "Masa elementu",   "Smukłość",           "Nośność przekroju W", "Nośność elementu S",
                           "Strzałka ugięcia"};
  for (int k = 0; k < 9; ++k) {
    Kolumna(k).SetCaption(napisy[k]);
    Kolumna(k).SetBounds(266, 8 + 20 * k, 186, 17);
    Kolumna(k).SetChecked(true);
    Kolumna(k).OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  }
  SpeedButtonLista.SetCaption("Lista");
  SpeedButtonLista.SetHint("Dokumentacja wyróżnionego wymiarowania");
  SpeedButtonLista.SetBounds(266, 200, 56, 25);
  SpeedButtonLista.SetEnabled(false);
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetBounds(326, 200, 22, 25);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetBounds(352, 200, 50, 25);
  ButtonOK.SetCaption("OK");
  ButtonOK.SetBounds(406, 200, 46, 25);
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

}  // namespace qd6::wyniki
