#include "editor/okno/podpory/dialog_nieliniowy.h"
#include "common/liczby_pola.h"

#include <initializer_list>
#include <memory>
#include <vector>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "editor/edytor.h"
#include "editor/zestaw_okien/enter_dialogu.h"
#include "editor/komunikaty.h"
#include "editor/porady.h"
#include "editor/okno/podpory/dialog_winklera.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace {

std::string WartoscDialogNieliniowy(const Edytor& e, double v, const char* jednostka) { return FormatujPole(e.Liczby, 0, 4, 4, v) + jednostka; }

void PokazDialogNieliniowy(std::initializer_list<ui::Control*> c, bool v) {
  for (ui::Control* k : c) k->SetVisible(v);
}
void Wlacz(std::initializer_list<ui::Control*> c, bool v) {
  for (ui::Control* k : c) k->SetEnabled(v);
}

}  // namespace

TFormNielinPdp::TFormNielinPdp(Edytor& e, const BiezacaNieliniowa& b, const Skladowe& podparte, TypModeluZadania typ,
                               double progZera)
    : Form("TFormNielinPdp"), b_(b), podparte_(podparte), typ_(typ), e_(e) {
  SetCaption("Nieliniowa podpora");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  skladowe_ = {&RadioButtonX, &RadioButtonY, &RadioButtonZ};
  ugiecia_ = {&EditF1, &EditF2, &EditF3, &EditF4, &EditF5};
  sily_ = {&EditS1, &EditS2, &EditS3, &EditS4, &EditS5};
  ZbudujSkladowe();
  ZbudujRodzaje(progZera);
  ZbudujTarcie();
  ZbudujOpisSztywnosci();
  PodlaczPrzyciski();
  UstawStanPoczatkowy();
  // Opening: the prompter, then the focus on OK when the settings ask for
  // it, else on the one-sided field, else on the upward limit.
  OtwarcieDialogu(e_, *this, "Podpory nieliniowe", ButtonOK, EditJedn.Enabled() ? EditJedn : EditGranMi);
  PoradaDialogu(e_, *this, SpeedButtonHelp, ButtonOK, "Podpory nieliniowe", "");
  KlawiszeNaOK(e_, ButtonOK, SpeedButtonHelp);
  // The components, "M", "?", OK and "Anuluj" at the left of the kinds;
  // the spring curve under them while "M" is down.
  const auto pole = [](ui::Edit& p, ui::UpDown& u) { return ui::Spin(p, u, 8); };
  const auto punkty = [this] {
    std::vector<ui::Item> v{&LabelUgiecie, &LabelSila};
    for (int i = 0; i < 5; ++i) v.insert(v.end(), {ui::Chars(*ugiecia_[i], 10), ui::Chars(*sily_[i], 10)});
    return ui::Grid(2, v);
  };
  ui::Describe(
      *this,
      {ui::Row{ui::Column{ui::Group(GroupBoxSkl, {&RadioButtonX, &RadioButtonY, &RadioButtonZ}),
                          ui::Row{&SpeedButtonMax, &SpeedButtonHelp}, ui::Fill(ButtonOK), ui::Fill(SpeedButtonAnuluj)},
               ui::Group(GroupBoxRodzaj,
                         {&RadioButtonJedno, ui::Row{&LabelJedn, pole(EditJedn, UpDownJedn)}, &RadioButtonOgran,
                          ui::Row{&LabelGranMi, pole(EditGranMi, UpDownGranMi), &LabelGranPl, pole(EditGranPl, UpDownGranPl)},
                          &RadioButtonZLuzem, ui::Row{pole(EditLuzPl, UpDownLuzPl), pole(EditLuzMi, UpDownLuzMi)},
                          ui::Row{&CheckBoxZTarciem, ui::Spin(EditMi, UpDownMi, 5)}})},
       &LabelEnter,
       ui::Item(ui::Group(GroupBoxOpis, {&CheckBoxOpis, ui::Row{punkty(), ui::Column{ui::Fill(SpeedButtonDodaj),
                                                                                      ui::Fill(SpeedButtonUsun)}}}))
           .Collapse()});
}

// " Skład. ": one button a translation, enabled where the node is
// restrained.
void TFormNielinPdp::ZbudujSkladowe() {
  GroupBoxSkl.SetCaption(" Skład. ");
  for (int k = 0; k < 3; ++k) {
    skladowe_[k]->SetCaption(std::string(1, static_cast<char>('X' + k)));
    skladowe_[k]->SetEnabled(podparte_[k]);
    skladowe_[k]->OnClick = [this, k](ui::Component*) { Przelacz(static_cast<std::uint8_t>(k + 1)); };
  }
}

// The kinds (one-sided, limited, with a gap) and their limit fields.
void TFormNielinPdp::ZbudujRodzaje(double progZera) {
  RadioButtonJedno.SetCaption("Jednostronna");
  RadioButtonOgran.SetCaption("Ograniczona");
  RadioButtonZLuzem.SetCaption("Z luzem");
  for (ui::RadioButton* r : {&RadioButtonJedno, &RadioButtonOgran, &RadioButtonZLuzem}) {
    r->SetEnabled(false);
    r->OnClick = [this](ui::Component*) { RodzajClick(); };
  }
  RadioButtonJedno.SetChecked(true);
  const PoleDialogu pola[5] = {
      {&LabelJedn, &EditJedn, &UpDownJedn, "W górę", "0 kN", "Graniczna wartość eakcji odrywającej model od podpory"},
      {&LabelGranMi, &EditGranMi, &UpDownGranMi, "W górę", "-1 kN",
       "Graniczna wartość reakcji odrywającej model od podpory"},
      {&LabelGranPl, &EditGranPl, &UpDownGranPl, "W dół", "1 kN", "Nośność podpory"},
      {nullptr, &EditLuzPl, &UpDownLuzPl, "", "-1 mm", "Wartość luzu górnego podpory"},
      {nullptr, &EditLuzMi, &UpDownLuzMi, "", "1 mm", "Wartość luzu dolnego podpory"}};
  for (int i = 0; i < 5; ++i) {
    if (pola[i].l) pola[i].l->SetCaption(pola[i].napis);
    pola[i].e->SetText(pola[i].tekst);
    pola[i].e->SetHint(pola[i].podpowiedz);
  }
  // The fields keep their signs: a lifting limit and the upper gap are
  // negative, the capacity and the lower gap positive.
  const auto sila = [this](double v) { return WartoscDialogNieliniowy(e_, v, " kN"); };
  const auto luz = [this](double v) { return WartoscDialogNieliniowy(e_, v, " mm"); };
  const auto enter = [this](std::function<double(double)> f, const char* j) {
    return [f, j, this](ui::Edit& p) { p.SetText(WartoscDialogNieliniowy(e_, f(TekstNaLiczbe(e_.Liczby, p.Text())), j)); };
  };
  const auto ujemna = [](double v) { return v == 0 ? -1.0 : v > 0 ? -v : v; };
  const auto dodatnia = [](double v) { return v == 0 ? 1.0 : v < 0 ? -v : v; };
  PoleLiczbowe(e_, 
      EditJedn, UpDownJedn, LabelEnter, ButtonOK, true, 1, [progZera](double v) { return v > progZera ? 0.0 : v; },
      sila, enter([](double v) { return v > 0 ? -v : v; }, " kN"));
  PoleLiczbowe(e_, 
      EditGranPl, UpDownGranPl, LabelEnter, ButtonOK, true, 1, [](double v) { return v < 1 ? 1.0 : v; }, sila,
      enter(dodatnia, " kN"));
  PoleLiczbowe(e_, 
      EditGranMi, UpDownGranMi, LabelEnter, ButtonOK, true, 1, [](double v) { return v > -1 ? -1.0 : v; }, sila,
      enter(ujemna, " kN"));
  PoleLiczbowe(e_, 
      EditLuzPl, UpDownLuzPl, LabelEnter, ButtonOK, true, 1, [](double v) { return v > -1 ? -1.0 : v; }, luz,
      enter(ujemna, " mm"));
  PoleLiczbowe(e_, 
      EditLuzMi, UpDownLuzMi, LabelEnter, ButtonOK, true, 1, [](double v) { return v < 1 ? 1.0 : v; }, luz,
      enter(dodatnia, " mm"));
}

// "Z tarciem o współczyniku" and its coefficient, hidden until a
// tangential component can carry friction.
void TFormNielinPdp::ZbudujTarcie() {
  CheckBoxZTarciem.SetCaption("Z tarciem o współczyniku");
  CheckBoxZTarciem.OnClick = [this](ui::Component*) { Tarcie(); };
  EditMi.SetText("0,1");
  EditMi.SetHint("Wartość współczynnika tarcia w podorze");
  PoleLiczbowe(e_, 
      EditMi, UpDownMi, LabelEnter, ButtonOK, false, 0.1, [](double v) { return v < 0.1 ? 0.1 : v; },
      [this](double v) { return FormatujPole(e_.Liczby, 0, 4, 4, v); }, [](ui::Edit&) {});
  PokazDialogNieliniowy({&CheckBoxZTarciem, &EditMi, &UpDownMi}, false);
  Wlacz({&CheckBoxZTarciem, &EditMi, &UpDownMi}, false);
}

// "M" and "Opis sztywności": the spring curve as up to five points of
// deflection and force.
void TFormNielinPdp::ZbudujOpisSztywnosci() {
  SpeedButtonMax.SetCaption("M");
  SpeedButtonMax.SetGroupIndex(9);
  SpeedButtonMax.SetAllowAllUp(true);
  SpeedButtonMax.OnClick = [this](ui::Component*) {
    GroupBoxOpis.SetVisible(SpeedButtonMax.Down());
    CheckBoxOpis.SetChecked(SpeedButtonMax.Down());
    PokazOpis();
    ButtonOK.SetFocus();
  };
  CheckBoxOpis.SetCaption("Opis sztywności");
  CheckBoxOpis.OnClick = [this](ui::Component*) { PokazOpis(); };
  LabelUgiecie.SetCaption("Ugięcie");
  LabelSila.SetCaption("Siła");
  for (int i = 0; i < 5; ++i) {
    for (ui::Edit* p : {ugiecia_[i], sily_[i]}) {
      const char* j = p == ugiecia_[i] ? " mm" : " kN";
      p->OnKeyPress = [this, p, j](ui::Component*, ui::KeyChar& k) {
        LabelEnter.SetVisible(true);
        if (k == '\r') {
          k = 0;
          LabelEnter.SetVisible(false);
          p->SetText(WartoscDialogNieliniowy(e_, TekstNaLiczbe(e_.Liczby, p->Text()), j));
          ButtonOK.SetFocus();
          return;
        }
        FiltrujZnakLiczby(false, false, k);
      };
    }
  }
  EditF1.SetText("1 mm");
  EditF2.SetText("2 mm");
  EditS1.SetText("10 kN");
  EditS2.SetText("30 kN");
  SpeedButtonDodaj.SetCaption("Dodaj punkt");
  SpeedButtonDodaj.OnClick = [this](ui::Component*) { Dodaj(); };
  SpeedButtonUsun.SetCaption("Usuń punkt");
  SpeedButtonUsun.OnClick = [this](ui::Component*) { Usun(); };
  GroupBoxOpis.SetVisible(false);
  CheckBoxOpis.SetChecked(false);
  PokazOpis();
}

void TFormNielinPdp::PodlaczPrzyciski() {
  PrzyciskiDialogu(LabelEnter, ButtonOK, SpeedButtonAnuluj, "Przyjęcie danych i wybór podpór",
                   "Zamykanie okna bez dalszych działań");
  ButtonOK.OnClick = [this](ui::Component*) { OK(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
}

// The component shown first: the first one the record describes, else the
// only restrained translation; a stored spring curve fills its points.
void TFormNielinPdp::UstawStanPoczatkowy() {
  std::uint8_t c = 0;
  if (b_.Podpora.Obecna) {
    for (int k = 0; k < 3 && c == 0; ++k)
      if (b_.Podpora.Skladowe[k].Skladowa != 0 && podparte_[k]) c = static_cast<std::uint8_t>(k + 1);
  }
  const int ile = podparte_[0] + podparte_[1] + podparte_[2];
  if (c == 0 && ile == 1)
    for (int k = 0; k < 3; ++k)
      if (podparte_[k]) c = static_cast<std::uint8_t>(k + 1);
  PokazDialogNieliniowy({&CheckBoxZTarciem, &EditMi, &UpDownMi}, ile == 2);
  if (c != 0) skladowe_[c - 1]->SetChecked(true);
  if (!b_.Krzywa.empty()) {
    SpeedButtonMax.SetDown(true);
    const TZmianaPodporyNieliniowej& k = b_.Krzywa.front();
    for (int i = 0; i < 5; ++i) {
      if (i >= 2 && !(k.Punkty[i].Ugiecie > 0)) break;
      if (i >= 2) Dodaj();
      ugiecia_[i]->SetText(WartoscDialogNieliniowy(e_, k.Punkty[i].Ugiecie, " mm"));
      sily_[i]->SetText(WartoscDialogNieliniowy(e_, k.Punkty[i].Sila, " kN"));
    }
  }
}

std::uint8_t TFormNielinPdp::Normalna() const {
  switch (typ_) {
    case TypModeluZadania::KrataPlaska:
    case TypModeluZadania::Krata3D:
    case TypModeluZadania::RamaPlaska:
    case TypModeluZadania::Rama3D:
    case TypModeluZadania::Powloka:
      return 3;
    case TypModeluZadania::BelkaProsta:
    case TypModeluZadania::OsiowaSymetria:
    case TypModeluZadania::Tarcza:
      return 2;
    default:
      return 0;
  }
}

bool TFormNielinPdp::Styczna(int k) const {
  const std::uint8_t n = Normalna();
  if (n == 0 || k == n) return false;
  const bool przestrzenny =
      typ_ == TypModeluZadania::Krata3D || typ_ == TypModeluZadania::Rama3D || typ_ == TypModeluZadania::Powloka;
  return k == 1 || (k == 2 && przestrzenny);
}

void TFormNielinPdp::Zaladuj() {
  Wlacz({&RadioButtonJedno, &RadioButtonOgran, &RadioButtonZLuzem}, true);
  if (b_.Podpora.Obecna) {
    const TSkladowaPodporyNieliniowej& s = b_.Podpora.Skladowe[wybrana_ - 1];
    bool stycznaWlaczona = false;
    for (int k = 1; k <= 2; ++k) stycznaWlaczona = stycznaWlaczona || (Styczna(k) && skladowe_[k - 1]->Enabled());
    if (s.Jednostronna) {
      RadioButtonJedno.SetChecked(true);
      EditJedn.SetText(WartoscDialogNieliniowy(e_, s.GranicaOdrywania, " kN"));
      CheckBoxZTarciem.SetEnabled((wybrana_ == Normalna() && stycznaWlaczona) || b_.Podpora.SkladowaTarcia != 0);
      CheckBoxZTarciem.SetChecked(b_.Podpora.SkladowaTarcia != 0);
      if (CheckBoxZTarciem.Checked()) EditMi.SetText(FormatujPole(e_.Liczby, 0, 4, 4, b_.Podpora.WspolczynnikTarcia));
    }
    if (s.Ograniczona) {
      RadioButtonOgran.SetChecked(true);
      EditGranPl.SetText(WartoscDialogNieliniowy(e_, s.Nosnosc, " kN"));
      EditGranMi.SetText(WartoscDialogNieliniowy(e_, s.GranicaOgraniczona, " kN"));
    }
    if (s.Szczelina) {
      RadioButtonZLuzem.SetChecked(true);
      EditLuzPl.SetText(WartoscDialogNieliniowy(e_, s.SzczelinaGorna, " mm"));
      EditLuzMi.SetText(WartoscDialogNieliniowy(e_, s.SzczelinaDolna, " mm"));
    }
  }
  RodzajClick();
}

void TFormNielinPdp::Zapamietaj() {
  const int c = wybrana_;
  TSkladowaPodporyNieliniowej& s = b_.Podpora.Skladowe[c - 1];
  s.Skladowa = static_cast<std::uint8_t>(c);
  s.Jednostronna = RadioButtonJedno.Checked();
  s.Ograniczona = RadioButtonOgran.Checked();
  s.Szczelina = RadioButtonZLuzem.Checked();
  const bool tarcie = CheckBoxZTarciem.Visible() && CheckBoxZTarciem.Checked();
  if (s.Jednostronna) {
    s.GranicaOdrywania = static_cast<float>(TekstNaLiczbe(e_.Liczby, EditJedn.Text()));
    // Friction acts along the restrained tangential components.
    if (tarcie) {
      if (podparte_[0]) b_.Podpora.Skladowe[0].Skladowa = 1;
      if (podparte_[1] && c != 2) b_.Podpora.Skladowe[1].Skladowa = 2;
    }
  }
  if (s.Ograniczona) {
    s.Nosnosc = static_cast<float>(TekstNaLiczbe(e_.Liczby, EditGranPl.Text()));
    s.GranicaOgraniczona = static_cast<float>(TekstNaLiczbe(e_.Liczby, EditGranMi.Text()));
  }
  if ((s.Jednostronna || s.Ograniczona) && tarcie) {
    b_.Podpora.SkladowaTarcia = static_cast<std::uint8_t>(c);
    b_.Podpora.WspolczynnikTarcia = static_cast<float>(TekstNaLiczbe(e_.Liczby, EditMi.Text()));
  } else {
    b_.Podpora.SkladowaTarcia = 0;
    b_.Podpora.WspolczynnikTarcia = 0;
  }
  if (s.Szczelina) {
    s.SzczelinaGorna = static_cast<float>(TekstNaLiczbe(e_.Liczby, EditLuzPl.Text()));
    s.SzczelinaDolna = static_cast<float>(TekstNaLiczbe(e_.Liczby, EditLuzMi.Text()));
  }
}

void TFormNielinPdp::Przelacz(std::uint8_t c) {
  if (wybrana_ != 0) Zapamietaj();
  wybrana_ = c;
  Zaladuj();
  ButtonOK.SetFocus();
}

void TFormNielinPdp::RodzajClick() {
  const bool jedno = RadioButtonJedno.Checked(), ogran = RadioButtonOgran.Checked(), luz = RadioButtonZLuzem.Checked();
  PokazDialogNieliniowy({&LabelJedn, &EditJedn, &UpDownJedn}, jedno);
  PokazDialogNieliniowy({&LabelGranMi, &EditGranMi, &UpDownGranMi, &LabelGranPl, &EditGranPl, &UpDownGranPl}, ogran);
  PokazDialogNieliniowy({&EditLuzPl, &UpDownLuzPl, &EditLuzMi, &UpDownLuzMi}, luz);
  Wlacz({&EditJedn, &UpDownJedn}, jedno);
  Wlacz({&EditGranMi, &UpDownGranMi, &EditGranPl, &UpDownGranPl}, ogran);
  Wlacz({&EditLuzPl, &UpDownLuzPl, &EditLuzMi, &UpDownLuzMi}, luz);
  const bool przestrzenny =
      typ_ == TypModeluZadania::Krata3D || typ_ == TypModeluZadania::Rama3D || typ_ == TypModeluZadania::Powloka;
  const bool tarcie =
      wybrana_ != 0 && wybrana_ == Normalna() && (RadioButtonX.Enabled() || (przestrzenny && RadioButtonY.Enabled()));
  PokazDialogNieliniowy({&CheckBoxZTarciem, &EditMi, &UpDownMi}, tarcie);
  ButtonOK.SetFocus();
}

void TFormNielinPdp::Tarcie() {
  const bool z = CheckBoxZTarciem.Checked();
  Wlacz({&EditMi, &UpDownMi}, z);
  for (int k = 1; k <= 2; ++k)
    if (Styczna(k)) skladowe_[k - 1]->SetEnabled(!z && podparte_[k - 1]);
}

int TFormNielinPdp::WierszeWidoczne() const {
  int n = 0;
  while (n < 5 && ugiecia_[n]->Visible()) ++n;
  return n;
}

void TFormNielinPdp::PokazOpis() {
  const bool z = CheckBoxOpis.Checked();
  for (int i = 0; i < 5; ++i) PokazDialogNieliniowy({ugiecia_[i], sily_[i]}, z && i < 2);
  PokazDialogNieliniowy({&LabelUgiecie, &LabelSila, &SpeedButtonDodaj}, z);
  SpeedButtonUsun.SetVisible(false);
}

void TFormNielinPdp::Dodaj() {
  const int n = WierszeWidoczne();
  if (n < 2 || n >= 5) return;
  ugiecia_[n]->SetText(WartoscDialogNieliniowy(e_, TekstNaLiczbe(e_.Liczby, ugiecia_[n - 1]->Text()) + 1, " mm"));
  sily_[n]->SetText(WartoscDialogNieliniowy(e_, TekstNaLiczbe(e_.Liczby, sily_[n - 1]->Text()) + 1, " kN"));
  PokazDialogNieliniowy({ugiecia_[n], sily_[n], &SpeedButtonUsun}, true);
  SpeedButtonDodaj.SetVisible(n + 1 < 5);
}

void TFormNielinPdp::Usun() {
  const int n = WierszeWidoczne();
  if (n <= 2) return;
  PokazDialogNieliniowy({ugiecia_[n - 1], sily_[n - 1]}, false);
  SpeedButtonDodaj.SetVisible(true);
  SpeedButtonUsun.SetVisible(n - 1 > 2);
}

void TFormNielinPdp::OK() {
  b_.Krzywa.clear();
  if (wybrana_ != 0 && CheckBoxOpis.Checked()) {
    std::vector<PunktKrzywej> punkty;
    for (int i = 0; i < WierszeWidoczne(); ++i)
      punkty.push_back({TekstNaLiczbe(e_.Liczby, ugiecia_[i]->Text()), TekstNaLiczbe(e_.Liczby, sily_[i]->Text())});
    TZmianaPodporyNieliniowej z{};
    if (const char* blad = OpisKrzywejPodpory(wybrana_, punkty, z)) {
      KomunikatEdytora(e_, "UWAGA", blad, "Popraw", "OK");
      return;
    }
    b_.Krzywa = {z};
  }
  if (wybrana_ != 0) Zapamietaj();
  SetModalResult(ui::mrOk);
}

namespace {

// A node of a space frame restrained in X and Z, the spring curve shown.
const ui::FormRegistration kRejestracjaNieliniowej{"Tobrin6", "TFormNielinPdp", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    auto f = std::make_unique<TFormNielinPdp>(e, BiezacaNieliniowa{}, Skladowe{true, false, true, false, false, false},
                                              TypModeluZadania::Rama3D, 1e-6);
    f->SpeedButtonMax.Click();
    return f;
  });
}};

}  // namespace

}  // namespace qd6::edytor
