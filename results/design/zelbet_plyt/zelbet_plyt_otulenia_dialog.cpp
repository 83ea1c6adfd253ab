#include "results/design/zelbet_plyt/zelbet_plyt_otulenia_dialog.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "common/komunikat.h"
#include "common/komunikat_sufler.h"
#include "common/liczby.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_en.h"
#include "results/design/zelbet_plyt/zelbet_plyt_otulenia_pola.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/projekt_miejsca.h"
#include "results/wyniki.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::wyniki {

namespace {

constexpr double kWiazanie[5] = {4, 8, 16, 32, 68};  // bond term of "4 mm" … "63 mm"

std::uint8_t Bajt(double v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0, 255.0)); }

}  // namespace

TOtulinyMinimalne OtulinyMinimalne(const TZbrojenieObszaru& z) {
  const double cb = kWiazanie[std::min<int>(z.Kruszywo, 4)];
  const double scieranie = z.Scieranie >= 1 && z.Scieranie <= 3 ? 5.0 * z.Scieranie : 0.0;
  TOtulinyMinimalne c;
  c.Gora = std::max({10.0, cb,
                     OtulinaMinimalnaTrwalosci(z, z.EkspozycjaGora) + z.DeltaCGamGora - z.DeltaCStGora - z.DeltaCAddGora +
                         scieranie + (z.NierownaPowierzchnia ? 5.0 : 0.0)});
  if (!z.NaPrefabrykacie)
    c.Dol = std::max({10.0, cb,
                      OtulinaMinimalnaTrwalosci(z, z.EkspozycjaDol) + z.DeltaCGamDol - z.DeltaCStDol - z.DeltaCAddDol});
  return c;
}

double OtulinaNominalnaDolu(const TZbrojenieObszaru& z, double cmin, double dev) {
  double dol = std::max(cmin + dev, 10.0);
  if (z.Obiekt == 1) dol = std::max(dol, z.Podloze == 0 ? 75.0 : 40.0);
  return dol;
}

void PrzeliczOtuleniaPlyty(TZbrojenieObszaru& z, double dev) {
  for (double& o : z.OtulinaMin) o = 0;
  const TOtulinyMinimalne c = OtulinyMinimalne(z);
  const double dol = OtulinaNominalnaDolu(z, c.Dol, dev);
  z.OtulinaMin[0] = z.OtulinaMin[1] = dol;
  z.OtulinaMin[2] = z.OtulinaMin[3] = c.Gora + dev;
}

TFormOtulenia_P::TFormOtulenia_P(Wyniki& w) : Form("TFormOtulenia_P"), w_(w) {
  SetCaption("Otulenia dla płyty (PN-EN 1992-1-1:2008)");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  Zbuduj();
  ZbudujDol();
  ZbudujElement();
  PodlaczPomoce();
  Opisz();
  Podlacz();
}

TZbrojenieObszaru& TFormOtulenia_P::Z() { return w_.ZelbetPlyt.AktualneDaneZelb; }

void TFormOtulenia_P::Zbuduj() {
  const std::array<PoleDodatku, 6> d = Dodatki();
  UstawStrone(GroupBoxGora, " Góra płyty ", LabelEksG, ComboBoxEksG, GroupBoxDodatkiG, &d[0], "Ochrona stali zbr.");
  SpeedButtonOpisKlas.SetCaption("Opis klas");
  CheckBoxNierPow.SetCaption("Nierówna powierzchnia");
  UstawScieranie(Pola());
}

void TFormOtulenia_P::ZbudujDol() {
  const std::array<PoleDodatku, 6> d = Dodatki();
  UstawStrone(GroupBoxDol, "Dół płyty ", LabelEksD, ComboBoxEksD, GroupBoxDodatkiD, &d[3], "Ochrona stali zbr.");
  CheckBoxPref.SetCaption("Zbrojenie leży na prefabrykacie");
}

void TFormOtulenia_P::ZbudujElement() {
  UstawGrupeElementu(Pola());
  LabelGora.SetCaption("Otulina górą C");
  LabelNomG.SetCaption("nom");
  LabelDol.SetCaption("Otulina dołem C");
  LabelNomD.SetCaption("nom");
  for (ui::Edit* e : {&EditGora, &EditDol}) {
    e->SetReadOnly(true);
    e->SetColor(ui::clInfoBk);
  }
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  ButtonOK.SetCaption("OK");
  ButtonAnuluj.SetCaption("Anuluj");
}

TPomoceOtulin TFormOtulenia_P::Pomoce() {
  return {SpeedButtonBezp,    SpeedButtonOchSt,   SpeedButtonOchBet,  SpeedButtonNierPow,
          SpeedButtonScier,   SpeedButtonPref,    SpeedButtonPlyta,   SpeedButtonKontrol,
          SpeedButton100lat,  SpeedButtonOdch,    SpeedButtonObiekt};
}

// The two faces side by side, the whole element under them, the covers and
// the concrete class at the foot with the buttons.
void TFormOtulenia_P::Opisz() {
  const TPolaOtulin p = Pola();
  const TPomoceOtulin h = Pomoce();
  ui::Describe(
      *this,
      {
          ui::Row{ui::Item(OpisGornejStrony(GroupBoxGora, LabelEksG, ComboBoxEksG, SpeedButtonOpisKlas,
                                            GroupBoxDodatkiG, p, h)),
                  OpisDolnejStrony(GroupBoxDol, LabelEksD, ComboBoxEksD, GroupBoxDodatkiD, p, h)},
          OpisGrupyElementu(p, h),
          ui::Row{ui::Grid(2, {ui::Row{&LabelGora, &LabelNomG}.Gap(0), ui::Chars(EditGora, 6),
                               ui::Row{&LabelDol, &LabelNomD}.Gap(0), ui::Chars(EditDol, 6)}),
                  ui::Column{ui::Item(&LabelBet).Texts({"C100/115"}), &LabelEnter}, ui::Stretch(),
                  ui::Buttons{&ButtonOK, &ButtonAnuluj}},
      });
}

void TFormOtulenia_P::PodlaczPomoce() {
  const std::pair<ui::SpeedButton*, const char*> pomoce[] = {
      {&SpeedButtonOpisKlas, "Żelbet/Klasa ekspozycji"}, {&SpeedButtonBezp, "Żelbet/Bezpieczeństwo"},
      {&SpeedButtonOchSt, "Żelbet/Ochrona stali"},       {&SpeedButtonOchBet, "Żelbet/Ochrona betonu"},
      {&SpeedButtonNierPow, "Żelbet/Nierówna powierzchnia"}, {&SpeedButtonScier, "Żelbet/Ścieranie"},
      {&SpeedButtonPref, "Żelbet/Prefabrykat"},          {&SpeedButtonPlyta, "Żelbet/Płyta-Belka"},
      {&SpeedButtonKontrol, "Żelbet/Brak"},              {&SpeedButton100lat, "Żelbet/Brak"},
      {&SpeedButtonOdch, "Żelbet/Korekta odchyłek"},     {&SpeedButtonObiekt, "Żelbet/Wysychanie obiektu"}};
  for (std::size_t i = 0; i < std::size(pomoce); ++i) {
    ui::SpeedButton& b = *pomoce[i].first;
    const std::string haslo = pomoce[i].second;
    if (i > 0) b.SetCaption("?");
    b.OnClick = [this, haslo](ui::Component*) {
      PokazOpisHasla(w_.Sufler, 2, haslo);
      ButtonOK.SetFocus();
    };
  }
}

void TFormOtulenia_P::Podlacz() {
  // Filled once when shown: a question closing must not refill the lists.
  OnShow = [this](ui::Component*) { FormActivate(); };
  ComboBoxEksG.OnChange = [this](ui::Component*) { ZmianaGory(); };
  ComboBoxEksD.OnChange = [this](ui::Component*) {
    if (wczytywanie_ || !ProponujKlaseBetonu(false)) return;
    PrzeliczOtulenia();
    PokazBeton();
  };
  // Every allowance box serves the top list's handler.
  for (const PoleDodatku& p : Dodatki())
    PodlaczPoleDodatku(
        w_.Liczby, p, LabelEnter, ButtonOK, [this] { PrzeliczOtulenia(); }, [this] { ZmianaGory(); });
  ComboBoxDKrusz.OnChange = [this](ui::Component*) { ZmianaGory(); };
  ComboBoxPodloze.OnChange = [this](ui::Component*) { ZmianaGory(); };
  ComboBoxObiekt.OnChange = [this](ui::Component*) {
    ObiektZmiana();
    PrzeliczOtulenia();
  };
  PodlaczScieranie(Pola(), wczytywanie_, [this] { PrzeliczOtulenia(); });
  for (ui::CheckBox* c : {&CheckBoxNierPow, &CheckBoxPref, &CheckBoxPlyta, &CheckBoxKontrol, &CheckBox100lat})
    c->OnClick = [this](ui::Component*) { PrzeliczOtulenia(); };
  CheckBoxKontroOdch.OnClick = [this](ui::Component*) {
    OtworzPoleOdchylki(EditKontroOdch, &UpDownKontroOdch, &LabelPrefabrykaty, CheckBoxKontroOdch.Checked());
    PrzeliczOtulenia();
  };
  PodlaczPoleOdchylki(w_.Liczby, {EditKontroOdch, UpDownKontroOdch, &LabelPrefabrykaty, LabelEnter, ButtonOK, 0, 10,
                                  false, [this] { PrzeliczOtulenia(); }});
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  ButtonAnuluj.OnClick = [this](ui::Component*) {
    for (double& o : Z().OtulinaMin)
      if (o == 0) o = 30;
    SetModalResult(ui::mrAbort);
  };
}

TPolaOtulin TFormOtulenia_P::Pola() {
  return {ComboBoxEksG,   ComboBoxEksD,   Dodatki(),       CheckBoxNierPow,  CheckBoxScier,    ComboBoxScier,
          EditScier,      CheckBoxPref,   GroupBoxElement, LabelDKrusz,      LabelObiekt,      LabelPodloze,
          ComboBoxDKrusz, ComboBoxObiekt, ComboBoxPodloze, CheckBoxPlyta,    CheckBoxKontrol,  CheckBox100lat,
          CheckBoxKontroOdch, EditKontroOdch, UpDownKontroOdch, LabelPrefabrykaty};
}

std::array<PoleDodatku, 6> TFormOtulenia_P::Dodatki() {
  return {PoleDodatku{CheckBoxBezpG, EditBezpG, UpDownBezpG, RodzajDodatku::Bezpieczenstwo},
          {CheckBoxOchStG, EditOchStG, UpDownOchStG, RodzajDodatku::Redukcja},
          {CheckBoxOchBetG, EditOchBetG, UpDownOchBetG, RodzajDodatku::Redukcja},
          {CheckBoxBezpD, EditBezpD, UpDownBezpD, RodzajDodatku::Bezpieczenstwo},
          {CheckBoxOchStD, EditOchStD, UpDownOchStD, RodzajDodatku::Redukcja},
          {CheckBoxOchBetD, EditOchBetD, UpDownOchBetD, RodzajDodatku::RedukcjaDolna}};
}

void TFormOtulenia_P::PokazBeton() { LabelBet.SetCaption(NazwaBetonuZestawu(Z().Beton)); }

bool TFormOtulenia_P::ProponujKlaseBetonu(bool gora) {
  return qd6::wyniki::ProponujKlaseBetonu(w_, gora ? ComboBoxEksG : ComboBoxEksD,
                                          gora ? Z().EkspozycjaGora : Z().EkspozycjaDol, wczytywanie_);
}

// The top exposure list and the inputs that share its handler: the class
// check, the bottom face takes the top class, the covers.
void TFormOtulenia_P::ZmianaGory() {
  if (wczytywanie_ || !ProponujKlaseBetonu(true)) return;
  ComboBoxEksD.SetItemIndex(ComboBoxEksG.ItemIndex());
  PokazBeton();
  PrzeliczOtulenia();
}

void TFormOtulenia_P::ObiektZmiana() { ZmianaObiektu(Pola()); }

void TFormOtulenia_P::PrzeliczOtulenia() {
  if (wczytywanie_) return;
  TZbrojenieObszaru& z = Z();
  const UstawieniaLiczb& u = w_.Liczby;
  const double dev = PobierzWyboryOtulin(u, Pola(), z);
  PrzeliczOtuleniaPlyty(z, dev);
  EditGora.SetText(FormatujLiczbe(u, 0, z.OtulinaMin[2]) + " mm");
  EditDol.SetText(FormatujLiczbe(u, 0, z.OtulinaMin[0]) + " mm");
}

void TFormOtulenia_P::FormActivate() {
  TZbrojenieObszaru& z = Z();
  const UstawieniaLiczb& u = w_.Liczby;
  PokazBeton();
  wczytywanie_ = true;
  WpiszWyboryOtulin(u, Pola(), z);
  if (z.WytrzKlasy == 0) {
    // The plate starts on the 8 mm aggregate.
    z.Kruszywo = 1;
    ComboBoxDKrusz.SetItemIndex(1);
  } else {
    ComboBoxDKrusz.SetItemIndex(std::min<int>(z.Kruszywo, 4));
  }
  if (w_.ZelbetPlyt.TylkoPodglad || w_.ZelbetPlyt.TylkoOdczytDanych) {
    ButtonAnuluj.SetVisible(false);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&GroupBoxGora, &GroupBoxDol, &GroupBoxElement})
      c->SetEnabled(false);
  }
  wczytywanie_ = false;
  PrzeliczOtulenia();
  ButtonOK.SetFocus();
}

void TFormOtulenia_P::ButtonOKClick() {
  Z().OdchylkaCdev = Bajt(std::nearbyint(TekstNaLiczbe(w_.Liczby, EditKontroOdch.Text())));
  PrzeliczOtulenia();
  SetModalResult(ui::mrOk);
}

int PokazOtuleniaPlyty(Wyniki& w, int lewo, int gora) {
  TFormOtulenia_P f(w);
  f.SetColor(KolorTlaOkien());
  f.SetLeft(lewo);
  f.SetTop(gora);
  return f.ShowModal();
}

namespace {

// The plate cover dialog of a fresh EN set, as a new plate task opens it.
const ui::FormRegistration kRejestracjaOtulenPlyty{"Varnel6", "TFormOtulenia_P", [] {
  return ui::MakeSample<Wyniki>([](Wyniki& w) {
    auto f = std::make_unique<TFormOtulenia_P>(w);
    f->FormActivate();
    return f;
  });
}};

}  // namespace

}  // namespace qd6::wyniki
