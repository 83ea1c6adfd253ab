// The review form of the one-value dialog for thickness groups.
#include "editor/przekroje/okno/przeglad_grubosci.h"

#include <string>

#include "common/komunikat.h"

namespace qd6::edytor {

TFormPrzegladGrubosci::TFormPrzegladGrubosci(const std::string& naglowek, std::int32_t n, std::int32_t liczba,
                             const std::string& wartosc, bool zbedna, bool poKolei)
    : Form("TFormOdchylka") {
  SetCaption(naglowek);
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  SetClientSize(250, 110);
  Label1.SetBounds(8, 8, 200, 16);
  Label1.SetCaption(" Grubość nr: " + std::to_string(n) + "/" + std::to_string(liczba));
  EditOdchylka.SetBounds(8, 30, 120, 21);
  EditOdchylka.SetText(wartosc);
  EditOdchylka.SetReadOnly(true);
  EditOdchylka.SetColor(ui::clYellow);
  LabelZbedna.SetBounds(140, 33, 80, 16);
  LabelZbedna.SetCaption("Zbędna");
  LabelZbedna.SetVisible(zbedna);
  UpDownNumGr.SetBounds(226, 28, 16, 25);
  UpDownNumGr.SetVisible(poKolei);
  UpDownNumGr.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    Krok = b == ui::btNext ? 1 : -1;
    SetModalResult(ui::mrOk);
  };
  ButtonOK.SetBounds(8, 72, 70, 28);
  ButtonOK.SetCaption("OK");
  // While stepping OK ends the review; otherwise it closes the one view.
  ButtonOK.OnClick = [this, poKolei](ui::Component*) { SetModalResult(poKolei ? ui::mrAbort : ui::mrOk); };
  SpeedButtonRysuj.SetBounds(86, 72, 70, 28);
  SpeedButtonRysuj.SetCaption("Rysuj");
  SpeedButtonRysuj.OnClick = [this](ui::Component*) {
    if (Rysuj) Rysuj();
    ButtonOK.SetFocus();
  };
  SpeedButtonAnuluj.SetBounds(164, 72, 78, 28);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetVisible(!poKolei);
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
}

}  // namespace qd6::edytor
