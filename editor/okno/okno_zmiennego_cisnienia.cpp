#include "editor/okno/okno_zmiennego_cisnienia.h"

#include "common/komunikat.h"
#include "editor/edytor.h"
#include "editor/porady.h"

namespace qd6::edytor {

TFormZmienne::TFormZmienne(const Edytor& e, const std::string& podpis, const std::string& start,
                           const std::string& koniec, const std::string& odleglosc, const std::string& opis)
    : Form("TFormZmienne") {
  SetCaption(podpis);
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  Label4.SetBounds(8, 8, 250, 16);
  Label4.SetCaption("Obciążenie zmienne liniowo");
  ui::Label* etykiety[3] = {&LabelStart, &LabelEnd, &LabelOdl};
  ui::Edit* pola[3] = {&EditStart, &EditEnd, &EditOdl};
  const char* podpisy[3] = {"Od", "do", "odległość"};
  const std::string teksty[3] = {start, koniec, odleglosc};
  for (int k = 0; k < 3; ++k) {
    etykiety[k]->SetBounds(8 + 88 * k, 30, 80, 16);
    etykiety[k]->SetCaption(podpisy[k]);
    pola[k]->SetBounds(8 + 88 * k, 48, 80, 21);
    pola[k]->SetText(teksty[k]);
    pola[k]->SetReadOnly(true);
    pola[k]->SetColor(ui::clYellow);
  }
  LabelOdl.SetVisible(!odleglosc.empty());
  EditOdl.SetVisible(!odleglosc.empty());
  EditOpis.SetBounds(8, 80, 256, 21);
  EditOpis.SetText(opis);
  EditOpis.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') k = 0, ButtonOK.SetFocus();
  };
  ButtonOK.SetBounds(184, 110, 80, 25);
  ButtonOK.SetCaption("OK");
  ButtonOK.OnClick = [this](ui::Component*) { SetModalResult(ui::mrOk); };
  SetClientSize(272, 144);
  OtwarcieDialogu(e, *this, "", ButtonOK, EditOpis);
}

}  // namespace qd6::edytor
