#include "editor/okno/edycja/dialog_przegubu.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "editor/okno/edycja/dialogi_edycji.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/porady.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace {

// The six boxes in freedom order: translations along x, y, z, rotations
// about x, y, z; the captions of the local and of the global axes.
const char* const kLokalne[6] = {"Przesuw po x`", "Przesuw po y`", "Przesuw po z`",
                                 "Obrót wokół x`", "Obrót wokół y`", "Obrót wokół z`"};
const char* const kGlobalne[6] = {"Przesuw po X", "Przesuw po Y", "Przesuw po Z",
                                  "Obrót wokół X", "Obrót wokół Y", "Obrót wokół Z"};

// The boxes a model type shows (freedom, caption; nullptr keeps the local
// caption).
struct PoleSwobody {
  int swoboda;
  const char* napis;
};
std::vector<PoleSwobody> PolaModelu(std::uint8_t typ, bool en) {
  switch (typ) {
    case 3: return {{0, kGlobalne[0]}, {1, kGlobalne[1]}, {5, kGlobalne[5]}};
    case 4:
      if (en) return {{0, nullptr}, {1, "Przesuw z`(Z)"}, {5, "Obrót y`(Y)"}};
      return {{0, nullptr}, {1, "Przesuw y`(Z)"}, {5, "Obrót z`(Y)"}};
    // A grillage bar's y' axis is vertical: its vertical translation is
    // the one along y', its bending the rotation about z'.
    case 5: return {{1, "Przesuw Z"}, {3, nullptr}, {5, nullptr}};
    case 7:
    case 8: return {{0, kGlobalne[0]}, {1, kGlobalne[1]}};
    case 9: return {{2, kGlobalne[2]}, {3, kGlobalne[3]}, {4, kGlobalne[4]}};
    default: return {{0, nullptr}, {1, nullptr}, {2, nullptr}, {3, nullptr}, {4, nullptr}, {5, nullptr}};
  }
}

// The EN convention names the bar's local axes y′ and z′ the other way
// round; the record keeps one order. The exchange holds where the boxes
// name local axes: not in beams and the plane models (global captions) and
// not for a hinge in the global axes (kind 8).
bool ZamianaOsi(const Edytor& e, TRodzajPrzegubu rodzaj) {
  const std::uint8_t typ = e.zadanie.Naglowek.TypModelu;
  return e.Materialy.UkladWspEN && PrzegubWOsiachPreta(rodzaj) && typ != 3 && (typ < 7 || typ > 9);
}

// The prompter keyword of the description by the hinge's kind (the sliding
// and the plate hinge have none).
const char* HasloOpisu(TRodzajPrzegubu rodzaj) {
  switch (rodzaj) {
    case TRodzajPrzegubu::Belkowy: return "Przeguby/Belkowy/Opis";
    case TRodzajPrzegubu::Kulowy: return "Przeguby/Kulowy/Opis";
    case TRodzajPrzegubu::Teleskopowy: return "Przeguby/Teleskopowy/Opis";
    case TRodzajPrzegubu::Platwiowy: return "Przeguby/Płatwiowy/Opis";
    case TRodzajPrzegubu::Definiowany: return "Przeguby/Definiowany";
    case TRodzajPrzegubu::Obiektowy: return "Przeguby/Obiektowy";
    default: return "";
  }
}

std::string LiczbaDialogPrzegubu(const Edytor& e, double v, const char* jednostka) { return FormatujWartosc(e.Liczby, 0, 4, 4, v) + jednostka; }

}  // namespace

TFormOpisPrg::TFormOpisPrg(Edytor& e, const char* naglowek) : Form("TFormOpisPrg"), e_(e) {
  SetCaption(naglowek);
  SetBorderStyle(ui::bsDialog);
  GroupBoxPrg.SetCaption(" Niezależny ");
  for (int k = 0; k < 6; ++k) {
    Pole(k)->SetCaption(kLokalne[k]);
    Pole(k)->SetVisible(false);
  }
  GroupBoxParam.SetCaption(" Parametry ");
  LabelOdl.SetCaption("Odległość od końca");
  EditOdl.SetHint("Miejsce umieszczenia przegubu na belce");
  LabelSzt.SetCaption("Zmiana sztywności");
  EditSzt.SetHint("Mnożnik zmiany sztywności odcinka belki od przegubu do końca");
  CheckBoxXYZ.SetCaption("Układ XYZ");
  CheckBoxXYZ.SetHint("Przegub w układzie głównym XYZ");
  SpeedButtonMax.SetCaption("M");
  SpeedButtonMax.SetHint("Pełny zakres");
  SpeedButtonMax.SetGroupIndex(1);
  SpeedButtonMax.SetAllowAllUp(true);
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  PrzyciskiDialogu(*this, ButtonOK, SpeedButtonAnuluj);
  // The freedoms at the left; with "M" down the distance and the stiffness
  // and the global axes box at the right (the window widens by them).
  const auto pole = [](ui::Edit& p, ui::UpDown& u) { return ui::Spin(p, u, 8); };
  ui::Describe(*this, {ui::Row{ui::Group(GroupBoxPrg, {&CheckBoxX, &CheckBoxY, &CheckBoxZ, &CheckBoxXx, &CheckBoxYy, &CheckBoxZz}),
                               ui::Column{ui::Item(ui::Group(GroupBoxParam, ui::Grid(2, {&LabelOdl, pole(EditOdl, UpDownOdl), &LabelSzt,
                                                                                          pole(EditSzt, UpDownSzt)})))
                                              .Collapse(),
                                          ui::Item(&CheckBoxXYZ).Collapse()}},
                       ui::Row{&SpeedButtonMax, &LabelEnter}, ui::Buttons{&ButtonOK, &SpeedButtonAnuluj, ui::Stretch()}});
  ButtonOK.SetHint("Przyjęcie danych i wybór miejsca");

  const TTypPrzegubu& opis = e.OpisPrzegubu;
  const std::uint8_t typ = e.Naglowek().TypModelu;
  SuflerPrzyOtwarciu(e_, *this, HasloOpisu(opis.Rodzaj));
  zamiana_ = ZamianaOsi(e, opis.Rodzaj);
  for (const PoleSwobody& p : PolaModelu(typ, zamiana_)) {
    Pole(PoleDla(p.swoboda))->SetVisible(true);
    if (p.napis) Pole(PoleDla(p.swoboda))->SetCaption(p.napis);
  }
  // An object hinge releases freedoms in the global axes and has no
  // distance from the bar end.
  const bool obiektowy = opis.Rodzaj == TRodzajPrzegubu::Obiektowy;
  if (obiektowy)
    for (int k = 0; k < 6; ++k) Pole(k)->SetCaption(kGlobalne[k]);
  for (int k = 0; k < 6; ++k) Pole(PoleDla(k))->SetChecked(opis.Zwolnione[k] != 0);
  // The freedoms of the named kinds are fixed; a defined hinge chooses them.
  GroupBoxPrg.SetEnabled(!PrzegubStalychSwobod(opis.Rodzaj));
  SpeedButtonMax.SetVisible(typ != 3 && typ != 7 && typ != 8 && !obiektowy);
  EditOdl.SetText(LiczbaDialogPrzegubu(e_, opis.Odleglosc, " m"));
  EditSzt.SetText(LiczbaDialogPrzegubu(e_, opis.MnoznikSztywnosci > 0 ? opis.MnoznikSztywnosci : 1.0, "x"));
  PokazMax();
  WlaczMnoznik();

  SpeedButtonMax.OnClick = [this](ui::Component*) { PokazMax(); };
  CheckBoxXYZ.OnClick = [this](ui::Component*) {
    const bool xyz = CheckBoxXYZ.Checked();
    GroupBoxParam.SetVisible(!xyz && SpeedButtonMax.Down());
    for (int k = 0; k < 6; ++k) Pole(k)->SetCaption(xyz ? kGlobalne[k] : kLokalne[k]);
  };
  EditOdl.OnChange = [this](ui::Component*) { WlaczMnoznik(); };
  for (auto [pole, jednostka] : {std::pair{&EditOdl, " m"}, std::pair{&EditSzt, "x"}}) {
    pole->OnKeyPress = [this, pole = pole, jednostka = jednostka](ui::Component*, ui::KeyChar& k) {
      if (k == '\r') {
        k = 0;
        pole->SetText(LiczbaDialogPrzegubu(e_, TekstNaLiczbe(e_.Liczby, pole->Text()), jednostka));
        LabelEnter.SetVisible(false);
        ButtonOK.SetFocus();
        return;
      }
      LabelEnter.SetVisible(true);
      FiltrujZnakLiczby(false, false, k);
    };
  }
  // The distance by 0,1 m, never below the zero threshold; the multiplier
  // by 1 above 1 (and from 1 upwards), by 0,1 below, never below 0,1.
  UpDownOdl.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    double d = TekstNaLiczbe(e_.Liczby, EditOdl.Text()) + (b == ui::btNext ? 0.1 : -0.1);
    if (d < e_.Naglowek().LiczbaMinimalna) d = 0;
    EditOdl.SetText(LiczbaDialogPrzegubu(e_, d, " m"));
  };
  UpDownSzt.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    const double m = TekstNaLiczbe(e_.Liczby, EditSzt.Text());
    const bool wGore = b == ui::btNext;
    const double krok = m > 1 + 1e-9 || (std::fabs(m - 1) <= 1e-9 && wGore) ? 1 : 0.1;
    EditSzt.SetText(LiczbaDialogPrzegubu(e_, std::max(std::round((m + (wGore ? krok : -krok)) * 1e6) / 1e6, 0.1), "x"));
  };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
}

int TFormOpisPrg::PoleDla(int swoboda) const {
  // y with z and the rotations about them: the exchange is its own inverse.
  static constexpr int zamiana[6] = {0, 2, 1, 3, 5, 4};
  return zamiana_ ? zamiana[swoboda] : swoboda;
}

ui::CheckBox* TFormOpisPrg::Pole(int swoboda) {
  ui::CheckBox* pola[6] = {&CheckBoxX, &CheckBoxY, &CheckBoxZ, &CheckBoxXx, &CheckBoxYy, &CheckBoxZz};
  return pola[swoboda];
}

// "M" shows the distance and the multiplier beside the freedoms, and in a
// space frame the choice of global axes.
void TFormOpisPrg::PokazMax() {
  const std::uint8_t typ = e_.Naglowek().TypModelu;
  const bool max = SpeedButtonMax.Down() && typ != 3;
  GroupBoxParam.SetVisible(max && !CheckBoxXYZ.Checked());
  CheckBoxXYZ.SetVisible(max && typ == 6);
}

// The multiplier belongs to the segment from the hinge to the bar end: it
// is given only when the distance is.
void TFormOpisPrg::WlaczMnoznik() {
  const bool jest = TekstNaLiczbe(e_.Liczby, EditOdl.Text()) > 0;
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelSzt, &EditSzt, &UpDownSzt}) c->SetEnabled(jest);
}

void TFormOpisPrg::ButtonOKClick() {
  bool wszystkie = true, zadna = true;
  for (int k = 0; k < 6; ++k) {
    if (!Pole(k)->Visible()) continue;
    wszystkie = wszystkie && Pole(k)->Checked();
    zadna = zadna && !Pole(k)->Checked();
  }
  if (wszystkie && !KomunikatEdytora(e_, "PYTANIE", "To jest przerwa między węzłami", "Zadawać?", "Tak", "Nie")) {
    SetModalResult(ui::mrAbort);
    return;
  }
  if (zadna && !KomunikatEdytora(e_, "PYTANIE", "To jest sztywne połączenie", "Zadawać?", "Tak", "Nie")) {
    SetModalResult(ui::mrAbort);
    return;
  }
  TTypPrzegubu& opis = e_.OpisPrzegubu;
  if (opis.Rodzaj == TRodzajPrzegubu::Definiowany && CheckBoxXYZ.Visible() && CheckBoxXYZ.Checked()) opis.Rodzaj = TRodzajPrzegubu::Obiektowy;
  zamiana_ = ZamianaOsi(e_, opis.Rodzaj);
  for (int k = 0; k < 6; ++k) {
    const ui::CheckBox* pole = Pole(PoleDla(k));
    opis.Zwolnione[k] = pole->Checked() && pole->Visible() ? 1 : 0;
  }
  opis.Odleglosc = static_cast<float>(TekstNaLiczbe(e_.Liczby, EditOdl.Text()));
  opis.MnoznikSztywnosci = static_cast<float>(TekstNaLiczbe(e_.Liczby, EditSzt.Text()));
  std::fill(std::begin(opis.Nosnosci), std::end(opis.Nosnosci), 0.0f);
  SetModalResult(ui::mrOk);
}

namespace {

// A defined hinge of a space frame with the full range: every freedom and
// the parameters shown.
const ui::FormRegistration kRejestracjaOpisuPrzegubu{"Tobrin6", "TFormOpisPrg", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    e.Naglowek().TypModelu = TypModeluZadania::Rama3D;
    e.OpisPrzegubu.Rodzaj = TRodzajPrzegubu::Definiowany;
    auto f = std::make_unique<TFormOpisPrg>(e, "Przegub definiowany");
    f->SpeedButtonMax.Click();
    return f;
  });
}};

}  // namespace

}  // namespace qd6::edytor
