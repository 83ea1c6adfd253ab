#include "results/design/zelbet_plyt/zelbet_plyt_otulenia_powloki.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "common/komunikat.h"
#include "common/komunikat_sufler.h"
#include "common/liczby.h"
#include "results/design/zelbet_plyt/zelbet_plyt_otulenia_dialog.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/wyniki.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::wyniki {

namespace {

std::uint8_t Bajt(double v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0, 255.0)); }

}  // namespace

double PrzeliczOtuleniaPowloki(TZbrojenieObszaru& z, double dev, int paraPlus, const TOsiePozarowe& pozar) {
  for (double& o : z.OtulinaMin) o = 0;
  const TOtulinyMinimalne c = OtulinyMinimalne(z);
  // Pair k holds its first layer at index k − 1 and its second at k.
  const int plus = paraPlus == 1 ? 0 : 2, minus = paraPlus == 1 ? 2 : 0;
  z.OtulinaMin[plus] = z.OtulinaMin[plus + 1] = c.Gora + dev;
  z.OtulinaMin[minus] = z.OtulinaMin[minus + 1] = OtulinaNominalnaDolu(z, c.Dol, dev);
  if (z.Pozar != 0) {
    z.OtulinaMin[minus] = std::max(z.OtulinaMin[minus], pozar.a - pozar.FiX / 2);
    z.OtulinaMin[minus + 1] = std::max(z.OtulinaMin[minus + 1], pozar.a - pozar.FiY / 2);
  }
  z.EkspozycjaTarczy = std::max(z.EkspozycjaGora, z.EkspozycjaDol);
  return std::max(c.Gora, c.Dol);
}

TFormOtulenia_O::TFormOtulenia_O(Wyniki& w, double fiX, double fiY)
    : Form("TFormOtulenia_O"), w_(w), fiX_(fiX), fiY_(fiY) {
  SetCaption("Otulenia dla powłoki (PN-EN 1992-1-1:2008)");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  Zbuduj();
  ZbudujMinus();
  ZbudujElement();
  ZbudujWyniki();
  PodlaczPomoce();
  Opisz();
  Podlacz();
}

TZbrojenieObszaru& TFormOtulenia_O::Z() { return w_.ZelbetPlyt.AktualneDaneZelb; }

void TFormOtulenia_O::Zbuduj() {
  const std::array<PoleDodatku, 6> d = Dodatki();
  UstawStrone(GroupBoxWspolne, " Wspólne ", LabelEksG, ComboBoxEksG, GroupBoxDodatkiG, &d[0], "Odchrona stali zbr.");
  SpeedButtonOpisKlas.SetCaption("Opis klas");
  CheckBoxNierPow.SetCaption("Nierówna powierzchnia górna płyty");
  UstawScieranie(Pola());
}

void TFormOtulenia_O::ZbudujMinus() {
  const std::array<PoleDodatku, 6> d = Dodatki();
  UstawStrone(GroupBoxMinus, " Strona (-) ", LabelEksD, ComboBoxEksD, GroupBoxDodatkiD, &d[3], "Ochrona stali zbr.");
  CheckBoxPref.SetCaption("Zbrojenie leży na prefabrykacie");
}

void TFormOtulenia_O::ZbudujElement() {
  UstawGrupeElementu(Pola());
  CheckBoxGrunt.SetCaption("Ściana zatopiona w gruncie");
}

void TFormOtulenia_O::ZbudujWyniki() {
  LabelOtulenia.SetCaption("Otulenia");
  LabelZginanie.SetCaption("dla zginania");
  LabelTarcza.SetCaption("dla tarczy");
  const std::pair<ui::Label*, const char*> napisy[] = {
      {&LabelGora, "Str.(+) C"}, {&LabelNomG, "nom"}, {&LabelDol, "Str.(-) C"},
      {&LabelNomD, "nom"},       {&LabelMin, "C"},    {&LabelMinMin, "min"}};
  for (const auto& [l, napis] : napisy) l->SetCaption(napis);
  for (ui::Edit* e : {&EditGora, &EditDol, &EditMin}) {
    e->SetReadOnly(true);
    e->SetColor(ui::clInfoBk);
  }
  LabelKolor.SetCaption("Kolor górnej strony");
  ComboBoxKolor.Style = ui::csDropDownList;
  for (const char* n : {"Żółty", "Zielony"}) ComboBoxKolor.Items().Add(n);
  SpeedButtonKolor.SetCaption("?");
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  ButtonOK.SetCaption("OK");
  ButtonAnuluj.SetCaption("Anuluj");
}

// The plate cover dialog's description with the shell's differences: the
// "in the ground" tick in the element's group, the covers for bending and
// for the membrane, the colour of the upper side.
void TFormOtulenia_O::Opisz() {
  const TPolaOtulin p = Pola();
  const TPomoceOtulin h{SpeedButtonBezp,   SpeedButtonOchSt, SpeedButtonOchBet,  SpeedButtonNierPow,
                        SpeedButtonScier,  SpeedButtonPref,  SpeedButtonPlyta,   SpeedButtonKontrol,
                        SpeedButton100lat, SpeedButtonOdch,  SpeedButtonObiekt};
  ui::Describe(
      *this,
      {
          ui::Row{OpisGornejStrony(GroupBoxWspolne, LabelEksG, ComboBoxEksG, SpeedButtonOpisKlas, GroupBoxDodatkiG, p, h),
                  OpisDolnejStrony(GroupBoxMinus, LabelEksD, ComboBoxEksD, GroupBoxDodatkiD, p, h)},
          OpisGrupyElementu(p, h, &CheckBoxGrunt, &SpeedButtonGrunt),
          ui::Row{&LabelOtulenia, ui::Stretch(), &LabelKolor, &ComboBoxKolor, &SpeedButtonKolor},
          ui::Row{ui::Column{&LabelZginanie, ui::Grid(2, {ui::Row{&LabelGora, &LabelNomG}.Gap(0), ui::Chars(EditGora, 6),
                                                         ui::Row{&LabelDol, &LabelNomD}.Gap(0), ui::Chars(EditDol, 6)})},
                  ui::Column{&LabelTarcza, ui::Row{ui::Row{&LabelMin, &LabelMinMin}.Gap(0), ui::Chars(EditMin, 6)},
                             ui::Stretch()},
                  ui::Stretch(), ui::Column{ui::Item(&LabelBet).Texts({"C100/115"}), &LabelEnter}},
          ui::Buttons{&ButtonOK, &ButtonAnuluj},
      });
}

void TFormOtulenia_O::PodlaczPomoce() {
  const std::pair<ui::SpeedButton*, const char*> pomoce[] = {
      {&SpeedButtonOpisKlas, "Żelbet/Klasa ekspozycji"}, {&SpeedButtonBezp, "Żelbet/Bezpieczeństwo"},
      {&SpeedButtonOchSt, "Żelbet/Ochrona stali"},       {&SpeedButtonOchBet, "Żelbet/Ochrona betonu"},
      {&SpeedButtonNierPow, "Żelbet/Nierówna powierzchnia"}, {&SpeedButtonScier, "Żelbet/Ścieranie"},
      {&SpeedButtonPref, "Żelbet/Prefabrykat"},          {&SpeedButtonPlyta, "Żelbet/Płyta-Belka"},
      {&SpeedButtonKontrol, "Żelbet/Brak"},              {&SpeedButton100lat, "Żelbet/Brak"},
      {&SpeedButtonOdch, "Żelbet/Korekta odchyłek"},     {&SpeedButtonObiekt, "Żelbet/Wysychanie obiektu"},
      {&SpeedButtonGrunt, "Żelbet/Ściana w gruncie"},    {&SpeedButtonKolor, "Żelbet/Strona powłoki"}};
  for (std::size_t i = 0; i < std::size(pomoce); ++i) {
    ui::SpeedButton& b = *pomoce[i].first;
    const std::string haslo = pomoce[i].second;
    if (i > 0 && i + 1 < std::size(pomoce)) b.SetCaption("?");
    b.OnClick = [this, haslo](ui::Component*) {
      PokazOpisHasla(w_.Sufler, 2, haslo);
      ButtonOK.SetFocus();
    };
  }
}

TPolaOtulin TFormOtulenia_O::Pola() {
  return {ComboBoxEksG,   ComboBoxEksD,   Dodatki(),       CheckBoxNierPow, CheckBoxScier,   ComboBoxScier,
          EditScier,      CheckBoxPref,   GroupBoxElement, LabelDKrusz,     LabelObiekt,     LabelPodloze,
          ComboBoxDKrusz, ComboBoxObiekt, ComboBoxPodloze, CheckBoxPlyta,   CheckBoxKontrol, CheckBox100Lat,
          CheckBoxKontroOdch, EditKontroOdch, UpDownKontroOdch, LabelPrefabrykaty};
}

std::array<PoleDodatku, 6> TFormOtulenia_O::Dodatki() {
  return {PoleDodatku{CheckBoxBezp, EditBezp, UpDownBezp, RodzajDodatku::Bezpieczenstwo},
          {CheckBoxOchrSt, EditOchrSt, UpDownOchrSt, RodzajDodatku::Redukcja},
          {CheckBoxOchBet, EditOchBet, UpDownOchBet, RodzajDodatku::Redukcja},
          {CheckBoxBezpD, EditBezpD, UpDownBezpD, RodzajDodatku::Bezpieczenstwo},
          {CheckBoxOchrStD, EditOchrStD, UpDownOchrStD, RodzajDodatku::Redukcja},
          {CheckBoxOchBetD, EditOchBetD, UpDownOchBetD, RodzajDodatku::RedukcjaDolna}};
}

void TFormOtulenia_O::Podlacz() {
  OnShow = [this](ui::Component*) { FormActivate(); };
  // The (+) class is checked against the concrete and carried to the (−) side.
  ComboBoxEksG.OnChange = [this](ui::Component*) {
    if (wczytywanie_ || !ProponujKlaseBetonu(w_, ComboBoxEksG, Z().EkspozycjaGora, wczytywanie_)) return;
    ComboBoxEksD.SetItemIndex(ComboBoxEksG.ItemIndex());
    LabelBet.SetCaption(NazwaBetonuZestawu(Z().Beton));
    PrzeliczOtulenia();
  };
  ComboBoxEksD.OnChange = [this](ui::Component*) {
    if (wczytywanie_ || !ProponujKlaseBetonu(w_, ComboBoxEksD, Z().EkspozycjaDol, wczytywanie_)) return;
    PrzeliczOtulenia();
    LabelBet.SetCaption(NazwaBetonuZestawu(Z().Beton));
  };
  // The allowances, lists and ticks of a shell only recompute.
  const auto przelicz = [this] { PrzeliczOtulenia(); };
  for (const PoleDodatku& p : Dodatki()) PodlaczPoleDodatku(w_.Liczby, p, LabelEnter, ButtonOK, przelicz, przelicz);
  for (ui::ComboBox* c : {&ComboBoxDKrusz, &ComboBoxPodloze})
    c->OnChange = [this](ui::Component*) { PrzeliczOtulenia(); };
  ComboBoxObiekt.OnChange = [this](ui::Component*) {
    ObiektZmiana();
    PrzeliczOtulenia();
  };
  PodlaczScieranie(Pola(), wczytywanie_, przelicz);
  for (ui::CheckBox* c : {&CheckBoxNierPow, &CheckBoxPref, &CheckBoxPlyta, &CheckBoxKontrol, &CheckBox100Lat,
                          &CheckBoxGrunt})
    c->OnClick = [this](ui::Component*) { PrzeliczOtulenia(); };
  CheckBoxKontroOdch.OnClick = [this](ui::Component*) {
    OtworzPoleOdchylki(EditKontroOdch, &UpDownKontroOdch, &LabelPrefabrykaty, CheckBoxKontroOdch.Checked());
    PrzeliczOtulenia();
  };
  PodlaczPoleOdchylki(w_.Liczby, {EditKontroOdch, UpDownKontroOdch, &LabelPrefabrykaty, LabelEnter, ButtonOK, 0, 10,
                                  false, przelicz});
  ComboBoxKolor.OnChange = [this](ui::Component*) { KolorZmiana(); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  ButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
}

void TFormOtulenia_O::ObiektZmiana() { ZmianaObiektu(Pola()); }

// The upper side's colour names which pair is the (+) side; the shown
// covers follow without a recomputation.
void TFormOtulenia_O::KolorZmiana() {
  const std::string g = EditGora.Text();
  EditGora.SetText(EditDol.Text());
  EditDol.SetText(g);
  std::swap(WarstwaStronyPlus, WarstwaStronyMinus);
  PokazKolor();
}

// The (−) side's list in its colour: lime under a yellow upper side, yellow
// under a green one; the colour choice matters only while the two sides'
// covers differ.
void TFormOtulenia_O::PokazKolor() {
  ComboBoxEksD.SetColor(ComboBoxKolor.ItemIndex() == 1 ? ui::clYellow : ui::clLime);
  const bool rozne = EditGora.Text() != EditDol.Text();
  for (ui::Control* c : std::initializer_list<ui::Control*>{&ComboBoxKolor, &SpeedButtonKolor, &LabelKolor})
    c->SetVisible(rozne);
}

void TFormOtulenia_O::PrzeliczOtulenia() {
  if (wczytywanie_) return;
  TZbrojenieObszaru& z = Z();
  const UstawieniaLiczb& u = w_.Liczby;
  const double dev = PobierzWyboryOtulin(u, Pola(), z);
  const TOsiePozarowe pozar{static_cast<double>(w_.ZelbetPlyt.WarunkiPPoz.OdlegloscOsi), fiX_, fiY_};
  const double cmin = PrzeliczOtuleniaPowloki(z, dev, WarstwaStronyPlus, pozar);
  // The tick of a wall in the ground takes the subsoil byte after the
  // foundation rule has read it.
  z.Podloze = CheckBoxGrunt.Checked() ? 1 : 0;
  EditMin.SetText(FormatujLiczbe(u, 0, cmin) + " mm");
  EditGora.SetText(FormatujLiczbe(u, 0, z.OtulinaMin[2]) + " mm");
  EditDol.SetText(FormatujLiczbe(u, 0, z.OtulinaMin[0]) + " mm");
  PokazKolor();
}

void TFormOtulenia_O::FormActivate() {
  TZbrojenieObszaru& z = Z();
  const UstawieniaLiczb& u = w_.Liczby;
  LabelBet.SetCaption(NazwaBetonuZestawu(z.Beton));
  wczytywanie_ = true;
  const bool zielony = z.StronaKolor == 1;
  WarstwaStronyPlus = zielony ? 1 : 3;
  WarstwaStronyMinus = zielony ? 3 : 1;
  ComboBoxKolor.SetItemIndex(zielony ? 1 : 0);
  ComboBoxDKrusz.SetItemIndex(std::min<int>(z.Kruszywo, 4));
  // The aggregate stays the caller's also for a set without concrete data.
  WpiszWyboryOtulin(u, Pola(), z);
  if (z.WytrzKlasy != 0) CheckBoxGrunt.SetChecked(z.Podloze != 0);
  if (w_.ZelbetPlyt.TylkoPodglad) {
    ButtonAnuluj.SetVisible(false);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&GroupBoxWspolne, &GroupBoxMinus, &GroupBoxElement,
                                                             &ComboBoxKolor})
      c->SetEnabled(false);
  }
  z.PlytaBelka = 1;
  wczytywanie_ = false;
  PrzeliczOtulenia();
  ButtonOK.SetFocus();
}

void TFormOtulenia_O::ButtonOKClick() {
  Z().OdchylkaCdev = Bajt(std::nearbyint(TekstNaLiczbe(w_.Liczby, EditKontroOdch.Text())));
  PrzeliczOtulenia();
  Z().StronaKolor = Bajt(std::max(ComboBoxKolor.ItemIndex(), 0));
  SetModalResult(ui::mrOk);
}

int PokazOtuleniaPowloki(Wyniki& w, int lewo, int gora, double fiX, double fiY) {
  TFormOtulenia_O f(w, fiX, fiY);
  f.SetLeft(lewo);
  f.SetTop(gora);
  return f.ShowModal();
}

namespace {

// The shell cover dialog of a fresh EN set with bars of 12 mm.
const ui::FormRegistration kRejestracjaOtulenPowloki{"Varnel6", "TFormOtulenia_O", [] {
  return ui::MakeSample<Wyniki>([](Wyniki& w) {
    auto f = std::make_unique<TFormOtulenia_O>(w, 12, 12);
    f->FormActivate();
    return f;
  });
}};

}  // namespace

}  // namespace qd6::wyniki
