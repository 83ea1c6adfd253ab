#include "editor/okno/obciazenia/okno_wstepne.h"

#include <memory>
#include <string>
#include <vector>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "editor/komunikaty.h"
#include "editor/zestaw_okien/pola_liczbowe.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace {

const char* const kNazwyOknoWstepne[12] = {"ux", "uy", "uz", "rx", "ry", "rz", "dux", "duy", "duz", "drx", "dry", "drz"};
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
    grupy[g]->SetCaption(podpisy[g]);
    grupy[g]->SetVisible(grupa[g]);
  }
  for (int k = 0; k < 12; ++k) {
    etykiety[k]->SetCaption(nazwyEtykiet[k]);
    const std::string j = kJednostki[(k / 3) % 2 + 2 * (k / 6)];
    pola[k]->SetText(FormatujLiczbe(e_.Liczby, 4, w[k]) + j);
    etykiety[k]->SetVisible(widoczne_[k]);
    pola[k]->SetVisible(widoczne_[k]);
    UstawPoleLiczbowe(e_, *pola[k], LabelEnter, true, 4, j, [this] { ButtonOK.SetFocus(); });
  }
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  ButtonOK.SetCaption("OK");
  // The values at the left, their increments at the right, the linear
  // groups over the angular ones; the form narrows to the groups shown and
  // shortens without rotations.
  std::vector<ui::Item> wiersze[4];
  for (int k = 0; k < 12; ++k) wiersze[k / 3].insert(wiersze[k / 3].end(), {etykiety[k], ui::Chars(*pola[k], 11)});
  const auto g = [&](int i) { return ui::Item(ui::Group(*grupy[i], ui::Grid(2, wiersze[i]))).Collapse(); };
  ui::Describe(*this, {ui::Row{ui::Column{g(0), g(1)}, ui::Column{g(2), g(3)}},
                       ui::Buttons{&LabelEnter, ui::Stretch(), &SpeedButtonAnuluj, &ButtonOK}});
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
    if (!WartoscPola(e_, *pola[k], kNazwyOknoWstepne[k], v)) return;
    w[k] = static_cast<float>(v);
  }
  Wartosci = w;
  SetModalResult(ui::mrOk);
}

namespace {

// The displacements of a space frame along a line: every group shown.
const ui::FormRegistration kRejestracjaWstepnych{"Tobrin6", "TFormWstepne", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    std::array<bool, 6> aktywne;
    aktywne.fill(true);
    return std::make_unique<TFormWstepne>(e, obciazenia::WartosciPrzemieszczen{}, aktywne, true);
  });
}};

}  // namespace

}  // namespace qd6::edytor
