#include "editor/obciazenia/okno_ciagle.h"
#include "common/liczby_pola.h"

#include <cmath>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "editor/komunikaty.h"
#include "editor/zestaw_okien/pola_liczbowe.h"
#include "editor/porady.h"
#include "editor/edytor.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace ob = obciazenia;

namespace {

// The up-down of a value field: +-krok from the number the field holds,
// shown to `miejsca` decimals.
void Strzalki(const Edytor& e, ui::UpDown& u, ui::Edit& pole, std::string jednostka, bool odleglosc, ui::Button& ok, double krok = 1,
              int miejsca = 2) {
  u.OnClick = [&pole, &ok, jednostka, odleglosc, krok, miejsca, &e](ui::Component*, ui::UDBtnType b) {
    double v = TekstNaLiczbe(e.Liczby, pole.Text());
    if (!std::isfinite(v)) v = 0;
    v += b == ui::btNext ? krok : -krok;
    // A distance never drops below 1 in magnitude; a value near 0 shows 0.
    if (odleglosc && std::fabs(v) < 1) v = 1;
    if (!odleglosc && std::fabs(v) < 1e-6) v = 0;
    pole.SetText(FormatujPole(e.Liczby, 0, 4, miejsca, v) + jednostka);
    ok.SetFocus();
  };
}

}  // namespace

void PodlaczPokazCisnien(const PokazCisnienOkna& okno, ui::RadioButton* const (&przyciski)[4], ui::CheckBox* osie,
                         bool stanOsi, ui::Button& ok, std::function<void()> pomoc) {
  // The states first: setting them runs no item of the window.
  for (int k = 0; k < 4; ++k) {
    przyciski[k]->OnClick = nullptr;
    przyciski[k]->SetChecked(okno.Sposob == k + 1);
  }
  for (int k = 0; k < 4; ++k)
    przyciski[k]->OnClick = [ustaw = okno.UstawSposob, k, &ok](ui::Component*) {
      if (ustaw) ustaw(k + 1);
      ok.SetFocus();
    };
  if (osie) {
    osie->OnClick = nullptr;
    osie->SetChecked(stanOsi);
    osie->OnClick = [przelacz = okno.PrzelaczOsie, &ok](ui::Component*) {
      if (przelacz) przelacz();
      ok.SetFocus();
    };
  }
  ok.OnKeyPress = [osie, klawisz = okno.Klawisz, pomoc = std::move(pomoc)](ui::Component*, ui::KeyChar& k) {
    if (osie && (k == 'V' || k == 'v')) {
      k = 0;
      if (osie->Visible() && osie->Enabled()) osie->SetChecked(!osie->Checked());
    } else if (k == '\b' && pomoc) {
      k = 0;
      pomoc();
    } else if (k != '\r' && k != 0 && klawisz) {
      klawisz(k);
    }
  };
}

GrupaPokazuCisnien::GrupaPokazuCisnien(ui::WinControl* okno, const char* nazwa) : Grupa(okno, nazwa) {
  Grupa.SetCaption(" Jak pokazać ");
  Grupa.SetVisible(false);
  ui::RadioButton* const przyciski[4] = {&RadioButtonKol, &RadioButtonSlu, &RadioButtonBrz, &RadioButtonWek};
  const char* napisy[4] = {"Kolory", "Słupki", "Brzegi", "Wektory"};
  for (int k = 0; k < 4; ++k) przyciski[k]->SetCaption(napisy[k]);
}

ui::Item GrupaPokazuCisnien::Opis() {
  return ui::Item(ui::Group(Grupa, ui::Row{&RadioButtonKol, &RadioButtonSlu, &RadioButtonBrz, &RadioButtonWek})).Collapse();
}

void GrupaPokazuCisnien::Podlacz(const PokazCisnienOkna& okno, ui::CheckBox* osie, bool stanOsi, ui::Button& ok,
                                 std::function<void()> pomoc) {
  ui::RadioButton* const przyciski[4] = {&RadioButtonKol, &RadioButtonSlu, &RadioButtonBrz, &RadioButtonWek};
  Grupa.SetVisible(true);
  PodlaczPokazCisnien(okno, przyciski, osie, stanOsi, ok, std::move(pomoc));
}

TFormCiagle::TFormCiagle(Edytor& e, const std::string& podpis, ob::StanObcCiaglego& stan, bool obiekt3D, TTypObcCiaglego* typ,
                         bool skurcz)
    : Form("TFormCiagle"), stan_(stan), typ_(typ), skurcz_(skurcz), e_(e) {
  const std::string jednostka = skurcz_ ? " %" : " kPa";
  SetCaption(podpis);
  SetBorderStyle(ui::bsDialog);
  Label6.SetCaption("Opis");
  EditOpis.OnChange = [this](ui::Component*) { SpeedButton1.SetVisible(!EditOpis.Text().empty()); };
  EditOpis.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') k = 0, ButtonOK.SetFocus();
  };
  SpeedButton1.SetCaption("Z");
  SpeedButton1.SetVisible(false);
  SpeedButton1.OnClick = [this](ui::Component*) { EditOpis.SetText(""); };
  // The element axes are offered for pressures in 3-D objects only.
  CheckBoxElem.SetCaption("w układzie elementowym");
  CheckBoxElem.SetVisible(obiekt3D && !skurcz_ && typ_ != nullptr);
  CheckBoxElem.OnClick = [this](ui::Component*) { UstawElementowy(CheckBoxElem.Checked()); };

  GroupBox1.SetCaption(" Ciśnienia ");
  EditPocz.SetHint("Wartość na początku odcinka wyboru lub na linii I-J przy wyborze płaszczyzną");
  LabelWar.SetCaption("Wartość");
  EditWar.SetHint("Wartość na końcu odcinka wyboru lub w punkcie K przy wyborze płaszczyzną");
  LabelOdl.SetCaption("w odległości");
  Label7.SetCaption("od początku");
  Label8.SetCaption("(Linii odniesienia)");

  GroupBox3.SetCaption(" Układ elementowy  ");
  GroupBox3.SetVisible(false);
  LabelPoczatek.SetCaption("Początek");
  LabelDelta.SetCaption("Przyrost");
  {
    ui::Label* etykiety[3] = {&LabelpX, &LabelpY, &LabelpZ};
    ui::Edit* poczatki[3] = {&EditpX, &EditpY, &EditpZ};
    ui::UpDown* strzalkiP[3] = {&UpDownpX, &UpDownpY, &UpDownpZ};
    ui::Edit* przyrosty[3] = {&EditdX, &EditdY, &EditdZ};
    ui::UpDown* strzalkiD[3] = {&UpDowndX, &UpDowndY, &UpDowndZ};
    const char* nazwy[3] = {"p x'", "p y'", "p z'"};
    auto doOk = [this] { ButtonOK.SetFocus(); };
    for (int k = 0; k < 3; ++k) {
      etykiety[k]->SetCaption(nazwy[k]);
      poczatki[k]->SetText("1 kPa");
      przyrosty[k]->SetText("1 kPa/m");
      UstawPoleLiczbowe(e_, *poczatki[k], LabelEnter, true, 4, " kPa", doOk);
      UstawPoleLiczbowe(e_, *przyrosty[k], LabelEnter, true, 4, " kPa/m", doOk);
      Strzalki(e_, *strzalkiP[k], *poczatki[k], " kPa", false, ButtonOK, 1, 4);
      Strzalki(e_, *strzalkiD[k], *przyrosty[k], " kPa/m", false, ButtonOK, 0.1, 4);
    }
  }
  SpeedButtonZero.SetCaption("Z");
  SpeedButtonZero.SetHint("Zerowanie");
  SpeedButtonZero.OnClick = [this](ui::Component*) {
    for (ui::Edit* p : {&EditpX, &EditpY, &EditpZ}) p->SetText("0 kPa");
    for (ui::Edit* p : {&EditdX, &EditdY, &EditdZ}) p->SetText("0 kPa/m");
  };

  GroupBox2.SetCaption(" Sposób zadawania ");
  RadioButtonStale.SetCaption("Wartość stała w obszarze");
  RadioButtonOdc.SetCaption("Wartość zmienna w odcinku");
  RadioButtonLuk.SetCaption("Wartość zmienna po łuku");
  RadioButtonLinia.SetCaption("Linia odniesienia");
  RadioButtonPlaszcz.SetCaption("Płaszczyzna odniesienia");
  RadioButtonPlaszcz.SetVisible(obiekt3D);
  RadioButtonStale.OnClick = [this](ui::Component*) { UstawRegule(ob::rwStala); };
  RadioButtonOdc.OnClick = [this](ui::Component*) { UstawRegule(ob::rwOdcinek); };
  RadioButtonLuk.OnClick = [this](ui::Component*) { UstawRegule(ob::rwLuk); };
  RadioButtonLinia.OnClick = [this](ui::Component*) { UstawRegule(ob::rwLinia); };
  RadioButtonPlaszcz.OnClick = [this](ui::Component*) { UstawRegule(ob::rwPlaszczyzna); };

  {
    ui::SpeedButton* const porady[5] = {&SpeedButtonStale, &SpeedButtonOdc, &SpeedButtonLuk, &SpeedButtonLinia,
                                        &SpeedButtonPlaszcz};
    PodlaczPoradySposobow(e_, porady, ButtonOK);
    SpeedButtonPlaszcz.SetVisible(obiekt3D);
  }
  SpeedButtonElem.SetCaption("?");
  PodlaczPorade(e_, SpeedButtonElem, ButtonOK, "Ciśnienia/W układzie elementowym");
  CheckBoxUkl.SetCaption("[V] Układy wsp.elementowych");
  CheckBoxUkl.SetVisible(false);
  const std::string porada = skurcz_ ? "Skurcze/Opis" : "Ciśnienia/Pełny opis";
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetHint("Porada");
  PodlaczPorade(e_, SpeedButtonHelp, ButtonOK, porada);
  OtwarcieDialogu(e_, *this, porada, ButtonOK, EditOpis);
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetHint("Zamykanie okna bez dalszych działań");
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  ButtonOK.SetCaption("Zadaj");
  ButtonOK.SetHint("Przyjęcie danych i wybór miejsca");
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };

  auto doOk = [this] { ButtonOK.SetFocus(); };
  UstawPoleLiczbowe(e_, EditPocz, LabelEnter, true, 4, jednostka, doOk);
  UstawPoleLiczbowe(e_, EditWar, LabelEnter, true, 4, jednostka, doOk);
  UstawPoleLiczbowe(e_, EditOdl, LabelEnter, false, 4, " m", doOk);
  Strzalki(e_, UpDownPocz, EditPocz, jednostka, false, ButtonOK);
  Strzalki(e_, UpDownWar, EditWar, jednostka, false, ButtonOK);
  Strzalki(e_, UpDownOdl, EditOdl, " m", true, ButtonOK);

  // A pressure never starts from 0 (the creator's rule); shrinkage shows
  // what was last given.
  if (!skurcz_ && stan_.Poczatek == 0) stan_.Poczatek = -1;
  EditPocz.SetText(FormatujPole(e_.Liczby, 0, 4, 4, stan_.Poczatek) + jednostka);
  EditWar.SetText(
      FormatujPole(e_.Liczby, 0, 4, 4, !skurcz_ && stan_.Regula == ob::rwStala && stan_.Koniec == 0 ? 1 : stan_.Koniec) +
      jednostka);
  EditOdl.SetText(stan_.Odleglosc > 0 ? FormatujPole(e_.Liczby, 0, 4, 4, stan_.Odleglosc) + " m" : "1 m");
  // A reference plane kept from a 3-D object is not offered elsewhere.
  const std::uint8_t regula =
      stan_.Regula == ob::rwPlaszczyzna && !obiekt3D ? static_cast<std::uint8_t>(ob::rwStala) : stan_.Regula;
  PrzyciskReguly(regula).SetChecked(true);
  UstawRegule(regula);
  SetColor(KolorTlaOkien());
  // The description with the element-axes box; the values (or in their
  // place the components in the element axes) beside the way of giving
  // them; the element-axes systems box, the Enter prompt, the display of
  // pressures (once the window lends it) and the buttons.
  const auto pole = [](ui::Edit& e, ui::UpDown& u) { return ui::Spin(e, u, 7); };
  ui::Describe(
      *this,
      {ui::Row{&Label6, ui::Chars(EditOpis, 34), &SpeedButton1, &CheckBoxElem},
       ui::Row{ui::Stack{ui::Group(GroupBox1, {ui::Item(&LabelPocz).Texts({"Początkowe", "Ciśnienie", "Skurcz"}),
                                               pole(EditPocz, UpDownPocz),
                                               ui::Grid(2, {&LabelWar, &LabelOdl, pole(EditWar, UpDownWar),
                                                            pole(EditOdl, UpDownOdl), ui::Empty(), &Label7}),
                                               ui::Item(&Label8).Texts({"(Płaszczyzna odniesienia)"})}),
                         ui::Group(GroupBox3, {ui::Grid(3, {ui::Empty(), &LabelPoczatek, &LabelDelta, &LabelpX,
                                                            pole(EditpX, UpDownpX), pole(EditdX, UpDowndX), &LabelpY,
                                                            pole(EditpY, UpDownpY), pole(EditdY, UpDowndY), &LabelpZ,
                                                            pole(EditpZ, UpDownpZ), pole(EditdZ, UpDowndZ)}),
                                               ui::Row{&SpeedButtonZero, ui::Stretch(), &SpeedButtonElem}})},
               ui::Group(GroupBox2, ui::Grid(2, {&RadioButtonStale, &SpeedButtonStale, &RadioButtonOdc, &SpeedButtonOdc,
                                                 &RadioButtonLuk, &SpeedButtonLuk, &RadioButtonLinia, &SpeedButtonLinia,
                                                 &RadioButtonPlaszcz, &SpeedButtonPlaszcz}))},
       &CheckBoxUkl, &LabelEnter, Pokaz.Opis(),
       ui::Buttons{&SpeedButtonHelp, ui::Stretch(), &SpeedButtonAnuluj, &ButtonOK}});
}

void TFormCiagle::Okno(const PokazCisnienOkna& okno) {
  Pokaz.Podlacz(okno, &CheckBoxUkl, okno.Uklady, ButtonOK, [this] { SpeedButtonHelp.Click(); });
}

ui::RadioButton& TFormCiagle::PrzyciskReguly(std::uint8_t regula) {
  switch (regula) {
    case ob::rwOdcinek: return RadioButtonOdc;
    case ob::rwLuk: return RadioButtonLuk;
    case ob::rwLinia: return RadioButtonLinia;
    case ob::rwPlaszczyzna: return RadioButtonPlaszcz;
    default: return RadioButtonStale;
  }
}

void TFormCiagle::UstawRegule(std::uint8_t regula) {
  const bool zmienna = regula != ob::rwStala;
  LabelPocz.SetCaption(zmienna ? "Początkowe" : skurcz_ ? "Skurcz" : "Ciśnienie");
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelWar, &EditWar, &UpDownWar, &LabelOdl, &EditOdl,
                                                            &UpDownOdl, &Label7})
    c->SetVisible(zmienna);
  const bool odniesienie = regula == ob::rwLinia || regula == ob::rwPlaszczyzna;
  Label8.SetCaption(regula == ob::rwPlaszczyzna ? "(Płaszczyzna odniesienia)" : "Linia odniesienia");
  Label8.SetVisible(odniesienie);
  // The increments of the element axes act only where the value varies.
  for (ui::Control* c : std::initializer_list<ui::Control*>{&EditdX, &EditdY, &EditdZ, &UpDowndX, &UpDowndY,
                                                            &UpDowndZ, &LabelDelta})
    c->SetVisible(zmienna);
  ButtonOK.SetFocus();
}

// The element-axes box in place of the value box; an axis whose start
// value the current type gives shows that type's start and increment.
void TFormCiagle::TrybZamiany() {
  CheckBoxElem.SetVisible(true);
  CheckBoxElem.SetChecked(true);
  CheckBoxElem.SetEnabled(false);
  UstawElementowy(true);
  GroupBox2.SetVisible(false);
  RadioButtonStale.SetChecked(true);
  if (typ_ == nullptr) return;
  ui::Edit* poczatki[3] = {&EditpX, &EditpY, &EditpZ};
  for (int k = 0; k < 3; ++k) poczatki[k]->SetText(FormatujPole(e_.Liczby, 0, 3, 3, typ_->P[4 + k]) + " kPa");
}

void TFormCiagle::TrybPodgladu() {
  podglad_ = true;
  GroupBox1.SetVisible(false);
  GroupBox3.SetVisible(true);
  GroupBox2.SetVisible(false);
  CheckBoxElem.SetVisible(false);
  for (ui::Control* c : {static_cast<ui::Control*>(&SpeedButtonAnuluj), static_cast<ui::Control*>(&LabelPoczatek),
                         static_cast<ui::Control*>(&LabelDelta), static_cast<ui::Control*>(&SpeedButtonZero),
                         static_cast<ui::Control*>(&SpeedButton1)})
    c->SetVisible(false);
  for (ui::UpDown* u : {&UpDownpX, &UpDownpY, &UpDownpZ, &UpDowndX, &UpDowndY, &UpDowndZ}) u->SetVisible(false);
  SpeedButtonElem.SetVisible(false);
  CheckBoxUkl.SetVisible(false);
  ButtonOK.SetCaption("OK");
  EditOpis.SetReadOnly(true);
  if (typ_ == nullptr) return;
  EditOpis.SetText(typ_->Opis.Tekst());
  ui::Label* etykiety[3] = {&LabelpX, &LabelpY, &LabelpZ};
  ui::Edit* poczatki[3] = {&EditpX, &EditpY, &EditpZ};
  ui::Edit* przyrosty[3] = {&EditdX, &EditdY, &EditdZ};
  for (int k = 0; k < 3; ++k) {
    const float p = typ_->P[4 + k], d = typ_->P[1 + k];
    poczatki[k]->SetText(FormatujPole(e_.Liczby, 0, 4, 4, p) + " kPa");
    przyrosty[k]->SetText(FormatujPole(e_.Liczby, 0, 4, 4, d) + " kPa");
    for (ui::Edit* pole : {poczatki[k], przyrosty[k]}) {
      pole->SetReadOnly(true);
      pole->SetColor(ui::clYellow);
    }
    poczatki[k]->SetVisible(p != 0 || d != 0);
    etykiety[k]->SetVisible(p != 0 || d != 0);
    przyrosty[k]->SetVisible(d != 0);
  }
}

void TFormCiagle::UstawElementowy(bool elementowy) {
  GroupBox1.SetVisible(!elementowy);
  GroupBox3.SetVisible(elementowy);
  CheckBoxUkl.SetVisible(elementowy && !podglad_);
  if (!elementowy || typ_ == nullptr) return;
  ui::Edit* poczatki[3] = {&EditpX, &EditpY, &EditpZ};
  ui::Edit* przyrosty[3] = {&EditdX, &EditdY, &EditdZ};
  for (int k = 0; k < 3; ++k) {
    if (typ_->P[4 + k] == 0) continue;
    poczatki[k]->SetText(FormatujPole(e_.Liczby, 0, 4, 4, typ_->P[4 + k]) + " kPa");
    przyrosty[k]->SetText(FormatujPole(e_.Liczby, 0, 4, 4, typ_->P[1 + k]) + " kPa/m");
  }
}

// A value that is not a number, or a distance of 0, is refused with its
// message; the dialog stays open on the field. Shrinkage is stored as
// typed.
void TFormCiagle::ButtonOKClick() {
  if (podglad_) {
    SetModalResult(ui::mrOk);
    return;
  }
  ob::StanObcCiaglego s = stan_;
  auto regula = [this] {
    std::uint8_t r = ob::rwStala;
    for (std::uint8_t k : {ob::rwOdcinek, ob::rwLuk, ob::rwLinia, ob::rwPlaszczyzna})
      if (PrzyciskReguly(k).Checked()) r = k;
    return r;
  };
  if (skurcz_) {
    s.Poczatek = TekstNaLiczbe(e_.Liczby, EditPocz.Text());
    s.Koniec = TekstNaLiczbe(e_.Liczby, EditWar.Text());
    s.Odleglosc = TekstNaLiczbe(e_.Liczby, EditOdl.Text());
    for (double* v : {&s.Poczatek, &s.Koniec, &s.Odleglosc})
      if (!std::isfinite(*v)) *v = 0;
    s.Regula = regula();
    stan_ = s;
    SetModalResult(ui::mrOk);
    return;
  }
  if (CheckBoxElem.Visible() && CheckBoxElem.Checked()) {
    // The increments are hidden under a constant value and play no part.
    const bool zmienna = regula() != ob::rwStala;
    double p[3], dp[3] = {0, 0, 0};
    const char* nazwy[3] = {"p x'", "p y'", "p z'"};
    ui::Edit* poczatki[3] = {&EditpX, &EditpY, &EditpZ};
    ui::Edit* przyrosty[3] = {&EditdX, &EditdY, &EditdZ};
    for (int k = 0; k < 3; ++k)
      if (!WartoscPola(e_, *poczatki[k], nazwy[k], p[k]) || (zmienna && !WartoscPola(e_, *przyrosty[k], nazwy[k], dp[k])))
        return;
    if (p[0] == 0 && p[1] == 0 && p[2] == 0 && dp[0] == 0 && dp[1] == 0 && dp[2] == 0) {
      KomunikatEdytora(e_, "UWAGA", "Brak składowych ciśnienia", "", "OK");
      EditpZ.SetFocus();
      return;
    }
    TTypObcCiaglego t{};
    t.Opis.Ustaw(EditOpis.Text());
    t.Rodzaj = TRodzajObcCiaglego::rcElementowe;
    for (int k = 0; k < 3; ++k) {
      t.P[1 + k] = static_cast<float>(dp[k]);
      t.P[4 + k] = static_cast<float>(p[k]);
    }
    *typ_ = t;
    stan_.Regula = regula();
    elementowy_ = true;
    SetModalResult(ui::mrOk);
    return;
  }
  if (!WartoscPola(e_, EditPocz, "ciśnienia", s.Poczatek) || !WartoscPola(e_, EditWar, "ciśnienia", s.Koniec) ||
      !WartoscPola(e_, EditOdl, "odległości", s.Odleglosc))
    return;
  if (s.Odleglosc == 0) {
    KomunikatEdytora(e_, "UWAGA", "Odległość nie może być zerem", "", "OK");
    EditOdl.SetFocus();
    return;
  }
  s.Regula = regula();
  stan_ = s;
  SetModalResult(ui::mrOk);
}

namespace {

// A pressure of a 3-D object, by its values and by its components in the
// element axes (the replacement of an element-axes type); each with the
// window's display of pressures.
template <bool Zamiana>
std::unique_ptr<ui::FormSample> ProbkaCiaglego() {
  struct Stan {
    Edytor e;
    obciazenia::StanObcCiaglego obc;
    TTypObcCiaglego typ{};
  };
  return ui::MakeSample<Stan>([](Stan& s) {
    s.e.Naglowek().TypModelu = TypModeluZadania::Powloka;
    auto f = std::make_unique<TFormCiagle>(s.e, "Ciśnienia", s.obc, true, &s.typ);
    if (Zamiana) f->TrybZamiany();
    f->Okno(PokazCisnienOkna{});
    return f;
  });
}
const ui::FormRegistration kRejestracjaCiaglego{"Tobrin6", "TFormCiagle", ProbkaCiaglego<false>};
const ui::FormRegistration kRejestracjaCiaglegoElementowego{"Tobrin6", "TFormCiagle/elementowy", ProbkaCiaglego<true>};

}  // namespace

}  // namespace qd6::edytor
