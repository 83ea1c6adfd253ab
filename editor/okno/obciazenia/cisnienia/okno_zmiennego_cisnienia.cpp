#include "editor/okno/obciazenia/cisnienia/okno_zmiennego_cisnienia.h"

#include <memory>
#include <vector>

#include "komunikaty/komunikat.h"
#include "editor/edytor.h"
#include "editor/porady.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

TFormZmienne::TFormZmienne(const Edytor& e, const std::string& podpis, const std::string& start,
                           const std::string& koniec, const std::string& odleglosc, const std::string& opis)
    : Form("TFormZmienne") {
  SetCaption(podpis);
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  Label4.SetCaption("Obciążenie zmienne liniowo");
  ui::Label* etykiety[3] = {&LabelStart, &LabelEnd, &LabelOdl};
  ui::Edit* pola[3] = {&EditStart, &EditEnd, &EditOdl};
  const char* podpisy[3] = {"Od", "do", "odległość"};
  const std::string teksty[3] = {start, koniec, odleglosc};
  for (int k = 0; k < 3; ++k) {
    etykiety[k]->SetCaption(podpisy[k]);
    pola[k]->SetText(teksty[k]);
    pola[k]->SetReadOnly(true);
    pola[k]->SetColor(ui::clYellow);
  }
  LabelOdl.SetVisible(!odleglosc.empty());
  EditOdl.SetVisible(!odleglosc.empty());
  EditOpis.SetText(opis);
  EditOpis.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') k = 0, ButtonOK.SetFocus();
  };
  ButtonOK.SetCaption("OK");
  ButtonOK.OnClick = [this](ui::Component*) { SetModalResult(ui::mrOk); };
  // The start, the end and the distance side by side under their captions.
  std::vector<ui::Item> wartosci;
  for (int k = 0; k < 3; ++k) wartosci.push_back(ui::Column{etykiety[k], ui::Chars(*pola[k], 10)}.Gap(2));
  ui::Describe(*this, {&Label4, ui::Row(wartosci), ui::Item(&EditOpis).Chars(36).Fill(), ui::Buttons{&ButtonOK}});
  OtwarcieDialogu(e, *this, "", ButtonOK, EditOpis);
}

namespace {

const ui::FormRegistration kRejestracjaZmiennych{"Tobrin6", "TFormZmienne", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    return std::make_unique<TFormZmienne>(e, "Obciążenie zmienne", "2 kPa", "5 kPa", "3,5 m", "Parcie gruntu");
  });
}};

}  // namespace

}  // namespace qd6::edytor
