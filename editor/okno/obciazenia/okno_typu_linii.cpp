#include "editor/okno/obciazenia/okno_typu_linii.h"

#include <cmath>
#include <tuple>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/obciazenia/typy_linii.h"
#include "editor/zestaw_okien/enter_dialogu.h"
#include "editor/zestaw_okien/pola_liczbowe.h"
#include "editor/porady.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace ob = obciazenia;

namespace {

const char* const kNazwyPoczatkow[6] = {"PX", "PY", "PZ", "PXx", "PYy", "PZz"};
const char* const kNazwyKoncow[6] = {"KX", "KY", "KZ", "KXx", "KYy", "KZz"};
const char* const kJednostka[2] = {" kN/m", " kNm/m"};

// The current type has no values and the task no type yet: a load of -1
// downwards (along Y in beams and walls, along Z otherwise).
TTypLinii TypPoczatkowy(Edytor& e, const TTypLinii& typ) {
  TTypLinii t = typ;
  if (e.Pliki().TYL.Istnieje() || ob::TypMaWartosci(t)) return t;
  const int s = e.Naglowek().TypModelu == TypModeluZadania::BelkaProsta || e.Naglowek().TypModelu == TypModeluZadania::Tarcza ? 1 : 2;
  t.PoczatekSily[s] = t.KoniecSily[s] = -1;
  return t;
}

float WartoscOknoTypuLinii(const TTypLinii& t, int slot, bool koniec) {
  if (slot < 3) return koniec ? t.KoniecSily[slot] : t.PoczatekSily[slot];
  return koniec ? t.KoniecMomentu[slot - 3] : t.PoczatekMomentu[slot - 3];
}

}  // namespace

std::array<ui::Edit*, 6> TFormTypLin::Poczatki() { return {&EditPX, &EditPY, &EditPZ, &EditPXx, &EditPYy, &EditPZz}; }
std::array<ui::Edit*, 6> TFormTypLin::Konce() { return {&EditKX, &EditKY, &EditKZ, &EditKXx, &EditKYy, &EditKZz}; }
std::array<ui::UpDown*, 6> TFormTypLin::StrzalkiPoczatkow() {
  return {&UpDownPX, &UpDownPY, &UpDownPZ, &UpDownPXx, &UpDownPYy, &UpDownPZz};
}
std::array<ui::UpDown*, 6> TFormTypLin::StrzalkiKoncow() {
  return {&UpDownKX, &UpDownKY, &UpDownKZ, &UpDownKXx, &UpDownKYy, &UpDownKZz};
}

std::string TFormTypLin::HasloPorady() const {
  const std::string podpis = Caption();
  const std::size_t k = podpis.find('/');
  return "Liniowe/" + (k == std::string::npos ? podpis : podpis.substr(k + 1));
}

void TFormTypLin::PokazStrzalki() {
  const std::array<ui::Edit*, 6> p = Poczatki(), k = Konce();
  const std::array<ui::UpDown*, 6> sp = StrzalkiPoczatkow(), sk = StrzalkiKoncow();
  const bool edycja = !podglad_ || Zmieniony;
  for (int r = 0; r < 6; ++r) {
    sp[r]->SetVisible(edycja && p[r]->Visible());
    sk[r]->SetVisible(edycja && k[r]->Visible());
  }
}

TFormTypLin::TFormTypLin(Edytor& e, const TTypLinii& typ, const std::string& podpis)
    : Form("TFormTypLin"), e_(e), typModelu_(e.Naglowek().TypModelu), en_(e.Materialy.UkladWspEN) {
  Typ = TypPoczatkowy(e, typ);
  SetCaption(podpis);
  SetBorderStyle(ui::bsDialog);
  LabelOpis.SetCaption("Opis obciążenia");
  SpeedButton1.SetCaption("Z");
  CheckBoxOpis.SetCaption("Z opisem");
  CheckBoxUklad.SetCaption("Układy wsp.w prętach");
  CheckBoxUklad.SetVisible(Caption() == "Typu wiatr" && typModelu_ != TypModeluZadania::Tarcza);
  GroupBox3.SetCaption(" Oś z` obciążenia zgodna z ");
  RadioButtonUp.SetCaption("układem pręta");
  RadioButtonZ.SetCaption("osią Z");
  RadioButtonUp.OnClick = [this](ui::Component*) { UstawRodzaj(ob::rlWiatr); };
  RadioButtonZ.OnClick = [this](ui::Component*) { UstawRodzaj(ob::rlWiatrZ); };
  GroupBoxSily.SetCaption(" Siły liniowe ");
  GroupBoxMomenty.SetCaption(" Momenty liniowe ");
  LabelPoczatek.SetCaption("Początek");
  LabelKoniec.SetCaption("Koniec");
  SpeedButtonZs.SetCaption("Z");
  SpeedButtonZs.SetHint("Zerowanie");
  SpeedButtonZm.SetCaption("Z");
  SpeedButtonZm.SetHint("Zerowanie");
  SpeedButtonMax.SetCaption("M");
  SpeedButtonMax.SetHint("Pełny zakres");
  SpeedButtonMax.SetGroupIndex(2);
  SpeedButtonMax.SetAllowAllUp(true);
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetHint("Porada");
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonZmien.SetCaption("Zmień");
  SpeedButtonZmien.SetVisible(false);  // only in the view of a stored type
  ButtonOK.SetCaption("Zadaj");
  ButtonOK.SetHint("Przyjęcie danych i wybór miejsca");
  // Each row: its axis (the labels change with the kind), the start and the
  // end with their arrows. The EN options of wind and the moments ("M"
  // down) give their place up while hidden; "Zmień" of the view stands in
  // the place of "Anuluj".
  auto os = [](ui::Label& l) { return ui::Item(&l).Texts({"Oś X", "oś x`", "Oś R", "Oś x`"}); };
  auto pole = [](ui::Edit& e, ui::UpDown& u) { return ui::Spin(e, u, 11); };
  ui::Describe(
      *this,
      {
          ui::Row{&LabelOpis, ui::Stretch(), &CheckBoxOpis, &CheckBoxUklad},
          ui::Row{ui::Fill(EditOpis), &SpeedButton1},
          ui::Group(GroupBoxSily,
                    ui::Grid(4, {ui::Empty(), &LabelPoczatek, &LabelKoniec, &SpeedButtonZs,
                                 os(LabelX), pole(EditPX, UpDownPX), pole(EditKX, UpDownKX), ui::Empty(),
                                 os(LabelY), pole(EditPY, UpDownPY), pole(EditKY, UpDownKY), ui::Empty(),
                                 os(LabelZ), pole(EditPZ, UpDownPZ), pole(EditKZ, UpDownKZ), ui::Empty()})),
          ui::Item(ui::Group(GroupBox3, ui::Row{&RadioButtonUp, &RadioButtonZ})).Collapse(),
          ui::Item(ui::Group(GroupBoxMomenty,
                             ui::Grid(4, {ui::Empty(), ui::Empty(), ui::Empty(), &SpeedButtonZm,
                                          os(LabelXx), pole(EditPXx, UpDownPXx), pole(EditKXx, UpDownKXx), ui::Empty(),
                                          os(LabelYy), pole(EditPYy, UpDownPYy), pole(EditKYy, UpDownKYy), ui::Empty(),
                                          os(LabelZz), pole(EditPZz, UpDownPZz), pole(EditKZz, UpDownKZz), ui::Empty()})))
              .Collapse(),
          ui::Buttons{&SpeedButtonMax, &SpeedButtonHelp, &LabelEnter, ui::Stretch(),
                      ui::Stack{&SpeedButtonAnuluj, &SpeedButtonZmien}, &ButtonOK},
      });

  const std::array<ui::Edit*, 6> p = Poczatki(), k = Konce();
  for (int r = 0; r < 6; ++r) {
    const int jednostka = r < 3 ? 0 : 1;
    // A start value alone gives a uniform load: the end follows the start.
    ui::Edit* koniec = k[r];
    p[r]->OnChange = [koniec, pp = p[r]](ui::Component*) { koniec->SetText(pp->Text()); };
    for (ui::Edit* pole : {p[r], k[r]})
      UstawPoleLiczbowe(e_, *pole, LabelEnter, true, -1, kJednostka[jednostka], [this] { ButtonOK.SetFocus(); });
    // Each arrow adds or takes 1 from its field's number; a result near 0
    // is 0.
    const std::array<ui::UpDown*, 6> sp = StrzalkiPoczatkow(), sk = StrzalkiKoncow();
    for (auto [u, pole] : {std::pair{sp[r], p[r]}, std::pair{sk[r], k[r]}}) {
      StrzalkiPola(
          e_, *u, *pole, 1, std::nullopt,
          [this, j = std::string(kJednostka[jednostka])](double v) { return FormatujLiczbe(e_.Liczby, -1, v) + j; }, ButtonOK);
    }
  }
  SpeedButtonHelp.OnClick = [this](ui::Component*) {
    PokazPorade(e_, 2, HasloPorady());
    ButtonOK.SetFocus();
  };
  KlawiszeNaOK(e_, ButtonOK, SpeedButtonHelp);
  // Outside the view the prompter of the dialog's keyword, once.
  OnActivate = [this, raz = false](ui::Component*) mutable {
    if (raz) return;
    raz = true;
    if (!podglad_) Sufler(e_, HasloPorady());
    PierwszyFokus(ButtonOK, EditOpis);
  };
  SpeedButton1.OnClick = [this](ui::Component*) { EditOpis.SetText(""); };
  // Enter ends the description: OK takes the next one.
  EditOpis.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k != '\r') return;
    k = 0;
    ButtonOK.SetFocus();
  };
  // "Z" is offered while there is a description to clear.
  SpeedButton1.SetVisible(false);
  EditOpis.OnChange = [this](ui::Component*) { SpeedButton1.SetVisible(!EditOpis.Text().empty()); };
  SpeedButtonZs.OnClick = [this](ui::Component*) {
    for (ui::Edit* pole : {&EditPX, &EditPY, &EditPZ, &EditKX, &EditKY, &EditKZ}) pole->SetText("0 kN/m");
  };
  SpeedButtonZm.OnClick = [this](ui::Component*) {
    for (ui::Edit* pole : {&EditPXx, &EditPYy, &EditPZz, &EditKXx, &EditKYy, &EditKZz}) pole->SetText("0 kNm/m");
  };
  SpeedButtonMax.OnClick = [this](ui::Component*) {
    Max();
    // Line moments of a grillage act about the bars' own axes: they are
    // shown as the moments are offered.
    if (typModelu_ == TypModeluZadania::Ruszt && SpeedButtonMax.Down() && !podglad_ && pokazUklady_) {
      // The box's click shows them.
      if (CheckBoxUklad.Checked()) pokazUklady_(true);
      else CheckBoxUklad.SetChecked(true);
    }
  };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  UstawWiersze();
  SetColor(KolorTlaOkien());
}

// The rows the model type has, their labels, and their values from the
// slots they feed; "M" only where line moments exist, down when the type
// has a moment.
void TFormTypLin::UstawWiersze(bool wypelnij) {
  const TRodzajLinii rodzaj = Typ.Rodzaj;
  const std::array<bool, 6> bylo = widoczne_;
  widoczne_ = ob::WidoczneWierszeTypu(typModelu_, rodzaj, en_);
  const bool lokalne = rodzaj >= ob::rlWiatr;
  const char* osie[3] = {lokalne ? "oś x`" : "Oś X", lokalne ? "oś y`" : "Oś Y", lokalne ? "oś z`" : "Oś Z"};
  ui::Label* etykiety[6] = {&LabelX, &LabelY, &LabelZ, &LabelXx, &LabelYy, &LabelZz};
  const std::array<ui::Edit*, 6> p = Poczatki(), k = Konce();
  for (int r = 0; r < 6; ++r) {
    std::string etykieta = osie[r % 3];
    if (r == ob::wX && typModelu_ == 7) etykieta = "Oś R";
    // Grillages and plates load across their plane along global Z.
    if (r == ob::wZ && (typModelu_ == TypModeluZadania::Ruszt || typModelu_ == TypModeluZadania::Plyta)) etykieta = "Oś Z";
    // A plate's line moment about its edge.
    if (r == ob::wXx && typModelu_ == TypModeluZadania::Plyta) etykieta = "Oś x`";
    etykiety[r]->SetCaption(etykieta);
    const int slot = ob::SlotWiersza(typModelu_, rodzaj, en_, r);
    const bool widoczny = widoczne_[r] && slot >= 0;
    widoczne_[r] = widoczny;
    etykiety[r]->SetVisible(widoczny);
    p[r]->SetVisible(widoczny);
    k[r]->SetVisible(widoczny);
    if (!widoczny || (!wypelnij && bylo[r])) continue;
    const std::string j = kJednostka[r < 3 ? 0 : 1];
    p[r]->SetText(FormatujLiczbe(e_.Liczby, -1, WartoscOknoTypuLinii(Typ, slot, false)) + j);
    k[r]->SetText(FormatujLiczbe(e_.Liczby, -1, WartoscOknoTypuLinii(Typ, slot, true)) + j);
  }
  // The EN options of wind: the kind the type has.
  const bool wiatr = rodzaj == ob::rlWiatr || rodzaj == ob::rlWiatrZ;
  GroupBox3.SetVisible(en_ && wiatr);
  if (wiatr) (rodzaj == ob::rlWiatrZ ? RadioButtonZ : RadioButtonUp).SetChecked(true);
  const int t = typModelu_;
  SpeedButtonMax.SetVisible((t >= 3 && t <= 6) || t == 9 || t == 10);
  if (wypelnij) {
    bool moment = false;
    for (int r = ob::wXx; r <= ob::wZz; ++r) {
      const int slot = ob::SlotWiersza(t, rodzaj, en_, r);
      moment = moment || (widoczne_[r] && (WartoscOknoTypuLinii(Typ, slot, false) != 0 || WartoscOknoTypuLinii(Typ, slot, true) != 0));
    }
    SpeedButtonMax.SetDown(moment && SpeedButtonMax.Visible());
  }
  Max();
  PokazStrzalki();
}

// A kind chosen by the EN options of wind: its rows, the values typed in
// the rows that stay shown kept.
void TFormTypLin::UstawRodzaj(TRodzajLinii rodzaj) {
  if (Typ.Rodzaj == rodzaj || (Typ.Rodzaj != ob::rlWiatr && Typ.Rodzaj != ob::rlWiatrZ)) return;
  Typ.Rodzaj = rodzaj;
  UstawWiersze(false);
}

// "M" down shows the moments group (the dialog grows by it); the EN
// options of wind stand between the forces and the moments.
void TFormTypLin::Max() { GroupBoxMomenty.SetVisible(SpeedButtonMax.Down()); }

void TFormTypLin::Podglad(std::int32_t numer) {
  podglad_ = true;
  const TRodzajLinii rodzaj = Typ.Rodzaj;
  std::string podpis = (rodzaj == ob::rlLiniowe ? "Obc liniowe nr: " : "Obc.liniowe nr: ") + std::to_string(numer);
  if (typModelu_ != 5 && typModelu_ != 9) {
    if (rodzaj == ob::rlCiezar) podpis += " /Typu ciężar";
    if (rodzaj == ob::rlSnieg) podpis += " /Typu śnieg";
    if (rodzaj == ob::rlWiatr || rodzaj == ob::rlWiatrZ) podpis += " /Typu wiatr";
  }
  SetCaption(podpis);
  CheckBoxUklad.SetVisible(false);
  EditOpis.SetText(Typ.Opis.Tekst());
  // A row whose start and end are both 0 is not shown.
  ui::Label* etykiety[6] = {&LabelX, &LabelY, &LabelZ, &LabelXx, &LabelYy, &LabelZz};
  const std::array<ui::Edit*, 6> p = Poczatki(), k = Konce();
  for (int r = 0; r < 6; ++r) {
    if (!widoczne_[r]) continue;
    const int slot = ob::SlotWiersza(typModelu_, rodzaj, en_, r);
    if (WartoscOknoTypuLinii(Typ, slot, false) != 0 || WartoscOknoTypuLinii(Typ, slot, true) != 0) continue;
    for (ui::Control* c : {static_cast<ui::Control*>(etykiety[r]), static_cast<ui::Control*>(p[r]),
                           static_cast<ui::Control*>(k[r])})
      c->SetVisible(false);
  }
  GroupBoxSily.SetEnabled(false);
  GroupBoxMomenty.SetEnabled(false);
  GroupBox3.SetEnabled(false);
  for (ui::Control* c : {&SpeedButtonMax, &SpeedButtonAnuluj, &SpeedButtonZs, &SpeedButtonZm})
    c->SetVisible(false);
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Zamykanie okna");
  SpeedButtonZmien.SetVisible(true);
  SpeedButtonZmien.OnClick = [this](ui::Component*) { Zmien(); };
  PokazStrzalki();
}

// "Zmień" leaves the view: the rows as for a definition, the forces
// enabled and "Anuluj" shown.
void TFormTypLin::Zmien() {
  Zmieniony = true;
  SpeedButtonZmien.SetVisible(false);
  GroupBoxSily.SetEnabled(true);
  GroupBoxMomenty.SetEnabled(true);
  GroupBox3.SetEnabled(true);
  SpeedButtonZs.SetVisible(true);
  SpeedButtonZm.SetVisible(true);
  SpeedButtonAnuluj.SetVisible(true);
  UstawWiersze();
}

// A field that holds no number is refused with its message and the dialog
// stays open on it.
void TFormTypLin::ButtonOKClick() {
  if (podglad_ && !Zmieniony) {
    // The view keeps the values; only the description may change.
    Typ.Opis.Ustaw(EditOpis.Text());
    SetModalResult(ui::mrOk);
    return;
  }
  std::array<std::array<double, 2>, 6> wiersze{};
  const std::array<ui::Edit*, 6> p = Poczatki(), k = Konce();
  const bool momenty = SpeedButtonMax.Down();
  for (int r = 0; r < 6; ++r) {
    if (!widoczne_[r] || (r >= ob::wXx && !momenty)) continue;
    if (!WartoscPola(e_, *p[r], kNazwyPoczatkow[r], wiersze[r][0])) return;
    if (!WartoscPola(e_, *k[r], kNazwyKoncow[r], wiersze[r][1])) return;
  }
  ob::TypZWierszy(Typ, typModelu_, en_, widoczne_, wiersze, momenty);
  Typ.Opis.Ustaw(EditOpis.Text());
  SetModalResult(ui::mrOk);
}

void TFormTypLin::PodlaczOkno(bool opis, std::function<void(bool)> ustawOpis, bool uklady,
                              std::function<void(bool)> pokazUklady) {
  pokazUklady_ = pokazUklady;
  CheckBoxOpis.OnClick = nullptr;
  CheckBoxOpis.SetChecked(opis);
  CheckBoxOpis.OnClick = [this, ustawOpis](ui::Component*) {
    if (ustawOpis) ustawOpis(CheckBoxOpis.Checked());
  };
  CheckBoxUklad.OnClick = nullptr;
  CheckBoxUklad.SetChecked(uklady);
  CheckBoxUklad.OnClick = [this](ui::Component*) {
    if (pokazUklady_) pokazUklady_(CheckBoxUklad.Checked());
  };
}

}  // namespace qd6::edytor

namespace qd6::edytor {
namespace {

// The forces dialog for display at its largest: wind of a 3-D frame of the
// EN codes (the bars' axes and the EN options offered), the moments shown.
const ui::FormRegistration kRejestracjaTypuLinii{"Tobrin6", "TFormTypLin", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    e.Naglowek().TypModelu = TypModeluZadania::Rama3D;
    e.Materialy.UkladWspEN = true;
    TTypLinii typ{};
    typ.Rodzaj = obciazenia::rlWiatr;
    auto f = std::make_unique<TFormTypLin>(e, typ, "Typu wiatr");
    f->SpeedButtonMax.Click();
    return f;
  });
}};

}  // namespace
}  // namespace qd6::edytor
