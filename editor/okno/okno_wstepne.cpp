#include "editor/okno/okno_wstepne.h"

#include <string>

#include "common/komunikat.h"
#include "common/liczby.h"
#include "editor/komunikaty.h"
#include "editor/zestaw_okien/pola_liczbowe.h"

namespace qd6::edytor {

namespace {

const char* const kNazwy[12] = {"ux", "uy", "uz", "rx", "ry", "rz", "dux", "duy", "duz", "drx", "dry", "drz"};
const char* const kJednostki[4] = {" mm", "°", " mm/m", "°/m"};

}  // namespace

std::array<ui::Edit*, 12> TFormWstepne::Pola() {
  return {&EditX, &EditY, &EditZ, &EditXx, &EditYy, &EditZz, &EditdX, &EditdY, &EditdZ, &EditdXx, &EditdYy, &EditdZz};
}

TFormWstepne::TFormWstepne(Edytor& e, const obciazenia::WartosciPrzemieszczen& w, const std::array<bool, 6>& aktywne, bool linia)
    : Form("TFormWstepne"), e_(e) {
  SetCaption("Przemieszczenia");
  SetBorderStyle(ui::bsDialog);
  ui::GroupBox* grupy[4] = {&GroupBoxLiniowe, &GroupBoxKatowe, &GroupBoxZmianaL, &GroupBoxZmianaK};
  const char* podpisy[4] = {" Liniowe ", " Kątowe ", " Zmiana liniowych ", " Zmiana kątowych "};
  ui::Label* etykiety[12] = {&LabelX,  &LabelY,  &LabelZ,  &LabelXx,  &LabelYy,  &LabelZz,
                             &LabeldX, &LabeldY, &LabeldZ, &LabeldXx, &LabeldYy, &LabeldZz};
  const char* nazwyEtykiet[12] = {"Oś X", "Oś Y", "Oś Z", "Wokół X", "Wokół Y", "Wokół Z",
                                  "oś X", "oś Y", "oś Z", "wokół X", "wokół Y", "wokół Z"};
  const std::array<ui::Edit*, 12> pola = Pola();
  bool grupa[4] = {false, false, false, false};
  for (int k = 0; k < 12; ++k) {
    widoczne_[k] = aktywne[k % 6] && (k < 6 || linia);
    grupa[k / 3] = grupa[k / 3] || widoczne_[k];
  }
  // The increments only beside the values they change.
  grupa[2] = grupa[2] && grupa[0];
  grupa[3] = grupa[3] && grupa[1];
  for (int g = 0; g < 4; ++g) {
    grupy[g]->SetBounds(8 + 170 * (g / 2), 8 + 104 * (g % 2), 162, 98);
    grupy[g]->SetCaption(podpisy[g]);
    grupy[g]->SetVisible(grupa[g]);
  }
  for (int k = 0; k < 12; ++k) {
    const int y = 20 + 26 * (k % 3);
    etykiety[k]->SetBounds(8, y + 3, 56, 16);
    etykiety[k]->SetCaption(nazwyEtykiet[k]);
    pola[k]->SetBounds(66, y, 88, 21);
    const std::string j = kJednostki[(k / 3) % 2 + 2 * (k / 6)];
    pola[k]->SetText(FormatujLiczbe(e_.Liczby, 4, w[k]) + j);
    etykiety[k]->SetVisible(widoczne_[k]);
    pola[k]->SetVisible(widoczne_[k]);
    UstawPoleLiczbowe(e_, *pola[k], LabelEnter, true, 4, j, [this] { ButtonOK.SetFocus(); });
  }
  // Without increments the form narrows to the value groups; without
  // rotations it shortens to the linear group.
  const bool obrotowe = grupa[1] || grupa[3];
  const int szer = grupa[2] || grupa[3] ? 348 : 178;
  const int y = obrotowe ? 216 : 112;
  LabelEnter.SetBounds(8, y + 6, 150, 16);
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  SpeedButtonAnuluj.SetBounds(szer - 160, y, 70, 25);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  ButtonOK.SetBounds(szer - 84, y, 76, 25);
  ButtonOK.SetCaption("OK");
  SetClientSize(szer, y + 33);
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  SetColor(KolorTlaOkien());
}

// A field that holds no number is refused with its message and the dialog
// stays open on it.
void TFormWstepne::ButtonOKClick() {
  const std::array<ui::Edit*, 12> pola = Pola();
  obciazenia::WartosciPrzemieszczen w{};
  for (int k = 0; k < 12; ++k) {
    if (!widoczne_[k]) continue;
    double v = 0;
    if (!WartoscPola(e_, *pola[k], kNazwy[k], v)) return;
    w[k] = static_cast<float>(v);
  }
  Wartosci = w;
  SetModalResult(ui::mrOk);
}

}  // namespace qd6::edytor
