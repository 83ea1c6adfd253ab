// The PN-B cracks of a wall: its data dialog and its crack map.
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_tarczy.h"

#include <algorithm>
#include <numbers>
#include <cmath>
#include <vector>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "common/rekordy_wynikow.h"
#include "common/rekordy_zbrojenia_plyt.h"
#include "results/czytanie_zadania.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialogi_wspolne.h"
#include "results/design/zelbet_plyt/zelbet_plyt_obliczenia.h"
#include "results/design/zelbet_plyt/zelbet_plyt_punkt.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_dialog.h"
#include "results/design/zelbet_plyt/zelbet_plyt_wspolne.h"
#include "results/design/zelbet_plyt/zelbet_plyt_zestawy.h"
#include "results/zestaw_okien/klawisze_dialogow.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/opis_wariantu.h"
#include "results/rejestracja_formy.h"
#include "results/sily_plaskie.h"
#include "results/wyniki.h"
#include "ui/opis_formularza.h"

namespace qd6::wyniki {

namespace {


std::string Mm4(const UstawieniaLiczb& L, double v) { return FormatujWartosc(L, 0, 4, 4, v) + " mm"; }

}  // namespace

TFormRysyTarczy::TFormRysyTarczy(Wyniki& w) : Form("TFormRysyTarczy"), w_(w) {
  SetCaption("Dane do zarysowania tarczy");
  SetBorderStyle(ui::bsDialog);
  Zbuduj();
  Podlacz();
}

void TFormRysyTarczy::Zbuduj() {
  LabelWar.SetCaption("Wariant dla zarysowania");
  ComboBoxWar.Style = ui::csDropDownList;
  SpeedButtonNowy.SetCaption("Definiuj nowy");
  SpeedButtonNowy.SetHint("Definiowanie dodatkowego wariantu");
  SpeedButtonLista.SetCaption("Lista składników");
  SpeedButtonLista.SetHint("Lista składników dodatkowego wariantu");
  GroupBoxZbr.SetCaption(" Zbrojenie pionowe ");
  RadioButtonZew.SetCaption("od Zewnątrz");
  RadioButtonWew.SetCaption("od Wewnątrz");
  RadioButtonZew.SetChecked(true);
  GroupBoxKon.SetCaption(" Konstrukcja ");
  RadioButtonMono.SetCaption("Monolityczna");
  RadioButtonPref.SetCaption("Prefabrykowana");
  RadioButtonMono.SetChecked(true);
  CheckBoxGrunt.SetCaption("Zagłębiona");
  LabelGrunt.SetCaption("w gruncie");
  CheckBoxKruszywo.SetCaption("Kruszywo>32mm");
  LabelDc.SetCaption("Odchyłka otulenia");
  EditDc.SetText("5 mm");
  GroupBoxObc.SetCaption(" Obciążenie ");
  RadioButtonDlugo.SetCaption("Długotrwałe");
  RadioButtonKrotko.SetCaption("Krótkotrwałe");
  RadioButtonDlugo.SetChecked(true);
  GroupBoxTyp.SetCaption(" Typ ");
  RadioButtonObc.SetCaption("Obciążenie");
  RadioButtonWym.SetCaption("Wymuszenie");
  RadioButtonObc.SetChecked(true);
  CheckBoxRysa.SetCaption("Dozbroić do rozwarcia<=");
  for (ui::Control* c : std::initializer_list<ui::Control*>{&CheckBoxRysa, &EditRysa, &UpDownRysa}) c->SetVisible(false);
  LabelEnter.SetCaption("Zakończ Enter");
  LabelEnter.GetFont().Color = ui::clRed;
  LabelEnter.SetVisible(false);
  SpeedButtonOblicz.SetCaption("Oblicz");
  SpeedButtonOblicz.SetHint("Obliczenie zarysowania tarczy dla aktualnych danych");
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetHint("Porada");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetHint("Zamykanie okna bez dalszych działań");
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Zamknięcie okna i obliczenie zarysowania");
  // The variant with its two buttons; the reinforcement, aggregate and
  // cover deviation, the construction, and the load and its kind side by
  // side; the added reinforcement, the Enter prompt and the buttons under
  // them.
  ui::Describe(
      *this,
      {ui::Row{ui::Column{&LabelWar, ui::Chars(ComboBoxWar, 38)}, ui::Column{ui::Fill(SpeedButtonNowy), ui::Fill(SpeedButtonLista)}},
       ui::Row{ui::Column{ui::Group(GroupBoxZbr, {&RadioButtonZew, &RadioButtonWew}), &CheckBoxKruszywo, &LabelDc,
                          ui::Spin(EditDc, UpDownDc, 8)},
               ui::Group(GroupBoxKon, {&RadioButtonMono, &RadioButtonPref, ui::Row{&CheckBoxGrunt, &LabelGrunt}.Gap(0)}),
               ui::Column{ui::Group(GroupBoxObc, {&RadioButtonDlugo, &RadioButtonKrotko}),
                          ui::Group(GroupBoxTyp, {&RadioButtonObc, &RadioButtonWym})}},
       ui::Row{&CheckBoxRysa, ui::Spin(EditRysa, UpDownRysa, 8)}, &LabelEnter,
       ui::Buttons{ui::Item(&SpeedButtonOblicz).MinWidth(64), ui::Stretch(), ui::Item(&SpeedButtonHelp).MinWidth(25),
                   ui::Item(&SpeedButtonAnuluj).MinWidth(64), ui::Item(&ButtonOK).MinWidth(64)}});
}

void PodlaczOdchylkeOtulenia(Wyniki& w, ui::Edit& pole, ui::UpDown& strzalki, const ui::RadioButton& monolityczna,
                             ui::Label& enter, ui::Button& ok) {
  const UstawieniaLiczb& L = w.Liczby;
  pole.OnKeyPress = [&L, &pole, &monolityczna, &enter, &ok](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      enter.SetVisible(false);
      const double v = TekstNaLiczbe(L, pole.Text());
      pole.SetText(Mm4(L, monolityczna.Checked() ? std::clamp(v, 5.0, 10.0) : std::min(v, 5.0)));
      ok.SetFocus();
      return;
    }
    FiltrujZnakLiczby(false, false, k);
    if (k != 0) enter.SetVisible(true);
  };
  strzalki.OnClick = [&L, &pole, &monolityczna, &ok](ui::Component*, ui::UDBtnType b) {
    double v = TekstNaLiczbe(L, pole.Text()) + (b == ui::btNext ? 1 : -1);
    if (monolityczna.Checked()) {
      v = std::clamp(v, 5.0, 10.0);
    } else {
      v = std::clamp(v, 0.0, 5.0);
      if (v < 0.001) v = 0;
    }
    pole.SetText(Mm4(L, v));
    ok.SetFocus();
  };
}

void PodlaczGraniceRysy(Wyniki& w, ui::Edit& pole, ui::UpDown& strzalki, ui::CheckBox& dozbroic, ui::Label& enter,
                        ui::Button& ok, const bool& wypelnianie) {
  const UstawieniaLiczb& L = w.Liczby;
  pole.OnChange = [&dozbroic, &wypelnianie](ui::Component*) {
    if (!wypelnianie) dozbroic.SetChecked(true);
  };
  pole.OnKeyPress = [&L, &pole, &dozbroic, &enter, &ok](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      enter.SetVisible(false);
      pole.SetText(FormatujLiczbe(L, 2, TekstNaLiczbe(L, pole.Text())) + "mm");
      ok.SetFocus();
      return;
    }
    FiltrujZnakLiczby(false, false, k);
    if (k == 0) return;
    enter.SetVisible(true);
    dozbroic.SetChecked(true);
  };
  strzalki.OnClick = [&L, &pole, &dozbroic, &ok](ui::Component*, ui::UDBtnType b) {
    double v = TekstNaLiczbe(L, pole.Text()) + (b == ui::btNext ? 0.1 : -0.1);
    v = std::clamp(v, 0.0, 0.5);
    if (v < 1e-6) v = 0;
    pole.SetText(FormatujLiczbe(L, 2, v) + "mm");
    dozbroic.SetChecked(true);
    ok.SetFocus();
  };
}

void TFormRysyTarczy::Podlacz() {
  const UstawieniaLiczb& L = w_.Liczby;
  OnShow = [this](ui::Component*) { FormActivate(); };
  auto fokus = [this](ui::Component*) { ButtonOK.SetFocus(); };
  for (ui::RadioButton* r : {&RadioButtonZew, &RadioButtonWew, &RadioButtonDlugo, &RadioButtonKrotko, &RadioButtonObc,
                             &RadioButtonWym})
    r->OnClick = fokus;
  for (ui::CheckBox* c : {&CheckBoxGrunt, &CheckBoxKruszywo, &CheckBoxRysa}) c->OnClick = fokus;
  // Either kind of construction puts the deviation back to 5 mm.
  for (ui::RadioButton* r : {&RadioButtonMono, &RadioButtonPref})
    r->OnClick = [this](ui::Component*) {
      EditDc.SetText("5 mm");
      ButtonOK.SetFocus();
    };
  ComboBoxWar.OnChange = [this](ui::Component*) {
    SpeedButtonLista.SetEnabled(ComboBoxWar.ItemIndex() + 1 > w_.LiczbaBazowych());
  };
  ComboBoxWar.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') k = 0, ButtonOK.SetFocus();
  };
  PodlaczOdchylkeOtulenia(w_, EditDc, UpDownDc, RadioButtonMono, LabelEnter, ButtonOK);
  PodlaczGraniceRysy(w_, EditRysa, UpDownRysa, CheckBoxRysa, LabelEnter, ButtonOK, wypelnianie_);
  SpeedButtonNowy.OnClick = [this](ui::Component*) {
    if (!NowyWariantRys(w_, *this, ComboBoxWar)) return;
    SpeedButtonLista.SetEnabled(ComboBoxWar.ItemIndex() + 1 > w_.LiczbaBazowych());
    ButtonOK.SetFocus();
  };
  SpeedButtonLista.OnClick = [this](ui::Component*) {
    w_.BiezacyWariant = ComboBoxWar.ItemIndex() + 1;
    if (w_.ZelbetPlyt.Okno.ListaSkladowychWariantu) w_.ZelbetPlyt.Okno.ListaSkladowychWariantu(w_.BiezacyWariant);
  };
  SpeedButtonHelp.OnClick = [this](ui::Component*) { PokazOpisHasla(w_.Sufler, 2, "Zarysowanie tarczy"); };
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { KlawiszPrzyciskuOK(w_, k, "Zarysowanie tarczy"); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  SpeedButtonOblicz.OnClick = [this](ui::Component*) {
    ZapiszDaneRysTarczy();
    RysyTarczy(w_);
    TMapaRys& r = w_.ZelbetPlyt.MapaRys;
    r.Menu.RysyModelu = true, r.Menu.RozwarciaRys = false;
    if (r.Okno.UkryjSklad) r.Okno.UkryjSklad();
    if (w_.ZelbetPlyt.Okno.Odswiez) w_.ZelbetPlyt.Okno.Odswiez();
    ButtonOK.SetFocus();
  };
  ButtonOK.OnClick = [this, &L](ui::Component*) {
    TStanZelbetuPlyt& s = w_.ZelbetPlyt;
    s.MapaRys.NazwaWariantuRys = ComboBoxWar.Text();
    s.GranicaDozbrojeniaTarczy = CheckBoxRysa.Checked() ? TekstNaLiczbe(L, EditRysa.Text()) : -1;
    ZapiszDaneRysTarczy();
    SetModalResult(ui::mrOk);
  };
}

void TFormRysyTarczy::WypelnijWarianty() { WypelnijListeWariantow(w_, ComboBoxWar, "."); }

void TFormRysyTarczy::FormActivate() {
  if (aktywowany_) return;
  aktywowany_ = true;
  const TStanZelbetuPlyt& s = w_.ZelbetPlyt;
  const TRysaTarczy& t = s.RysaTarczy;
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Zarysowanie tarczy");
  WypelnijWarianty();
  const int domyslny = w_.LiczbaDodanych() > 0 ? w_.LiczbaBazowych() : 0;
  (s.AktualneDaneZelb.Wymuszenie ? RadioButtonWym : RadioButtonObc).SetChecked(true);
  if (t.Wariant != 0) {
    ComboBoxWar.SetItemIndex(t.Wariant - 1);
    (t.PionoweZewnatrz ? RadioButtonZew : RadioButtonWew).SetChecked(true);
    (t.Wymuszenie ? RadioButtonWym : RadioButtonObc).SetChecked(true);
    (t.Dlugotrwale ? RadioButtonDlugo : RadioButtonKrotko).SetChecked(true);
    (t.Monolityczna ? RadioButtonMono : RadioButtonPref).SetChecked(true);
    CheckBoxGrunt.SetChecked(t.WGruncie != 0);
    CheckBoxKruszywo.SetChecked(t.KruszywoPonad32 != 0);
    EditDc.SetText(Mm4(w_.Liczby, t.DeltaC));
  } else {
    ComboBoxWar.SetItemIndex(ComboBoxWar.Items().Count() > 0 ? domyslny : -1);
  }
  // After a map that found cracks, the limit of added bars is offered.
  wypelnianie_ = true;
  if (s.MapaRys.MaksimaRys.Dol > 0) {
    EditRysa.SetText(FormatujLiczbe(w_.Liczby, 2, s.MapaRys.MaksimaRys.Dol) + "mm");
    for (ui::Control* c : std::initializer_list<ui::Control*>{&CheckBoxRysa, &EditRysa, &UpDownRysa})
      c->SetVisible(true);
  }
  wypelnianie_ = false;
  SpeedButtonLista.SetEnabled(ComboBoxWar.ItemIndex() + 1 > w_.LiczbaBazowych());
  ButtonOK.SetFocus();
}

void TFormRysyTarczy::ZapiszDaneRysTarczy() {
  TStanZelbetuPlyt& s = w_.ZelbetPlyt;
  TRysaTarczy t{};
  t.Wariant = ComboBoxWar.ItemIndex() + 1;
  t.PionoweZewnatrz = RadioButtonZew.Checked() ? 1 : 0;
  t.Wymuszenie = RadioButtonWym.Checked() ? 1 : 0;
  t.Dlugotrwale = RadioButtonDlugo.Checked() ? 1 : 0;
  t.Monolityczna = RadioButtonMono.Checked() ? 1 : 0;
  t.WGruncie = CheckBoxGrunt.Checked() ? 1 : 0;
  t.KruszywoPonad32 = CheckBoxKruszywo.Checked() ? 1 : 0;
  t.DeltaC = TekstNaLiczbe(w_.Liczby, EditDc.Text());
  s.RysaTarczy = t;
  w_.BiezacyWariant = t.Wariant;
  PlikZadania ryt = w_.Plik("RYT", sizeof(TRysaTarczy));
  (void)ZapisUdany(w_, ryt, ryt.ZapiszWszystkie(std::vector<TRysaTarczy>{t}));  // its message is shown
}

bool DaneRysTarczy(Wyniki& w) {
  TFormRysyTarczy f(w);
  const int wynik = PokazDialogRys(w, f);
  if (wynik != ui::mrOk) return false;
  (void)ZmienWariant(w);  // called for the variant menu it settles
  return true;
}

void RysyTarczy(Wyniki& w) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  TMapaRys& r = s.MapaRys;
  const std::size_t E = static_cast<std::size_t>(std::max(0, w.LiczbaPlaskich()));
  if (s.ZbrojenieWPunktach.empty()) {
    static_cast<void>(CzytajPlik(w, w.Plik("ZBT", sizeof(TZbrojeniePlyty)), s.ZbrojenieWPunktach));  // its message is shown
    s.ZbrojenieWPunktach.resize(E, TZbrojeniePlyty{});
  }
  PrzebudujGrubosciElementow(w);
  r.KierunkiRys.assign(E, TRysaElementu{});
  r.WartosciMapyRys.assign(E, 0.0);
  r.SzerokosciWarstw.assign(E, std::array<double, 4>{});
  const bool en = NormaENZelbetu(w);
  // The EN widths need the creep of every concrete of the wall: each
  // material and thickness group takes the concrete of its first place.
  if (en) {
    std::vector<std::uint8_t> miejsca(E, 0);
    for (std::size_t i = 0; i < E && i < s.ZbrojenieWPunktach.size(); ++i)
      miejsca[i] = ElementPlaskiWidoczny(w, static_cast<std::int32_t>(i + 1)) ? s.ZbrojenieWPunktach[i].Miejsce : 0;
    WypelnijBetonyHistorii(w, miejsca);
    for (std::int32_t m = 1; m <= s.LiczbaMaterialowHistorii; ++m)
      for (std::int32_t g = 1; g <= s.LiczbaGrubosciHistorii; ++g)
        if (s.DaneHistoriiObciazen[static_cast<std::size_t>((m - 1) * s.LiczbaGrubosciHistorii + (g - 1))][1] > 0 &&
            !HistoriaObciazenRysy(w, m, g))
          return;
  }
  // The EN record names its variant, or several are flagged in .WAR.
  const std::int32_t wariant = en ? s.RysaPlyty.Wariant : s.RysaTarczy.Wariant;
  if (en && wariant < 1) UstalWariantyDoRys(w, 0);
  if (wariant >= 1 || !en) w.BiezacyWariant = wariant;
  if (r.WariantZarysowania == 0)
    r.WariantZarysowania = wariant >= 1 || s.WariantyDoRys.empty() ? wariant : s.WariantyDoRys.front();
  s.MaksNaprezenieRysujace = 0;
  r.MaksimaRys = {};
  r.WarstwaZarysowana = {};
  s.ZbrojenieDodaneRysy = false;
  std::int32_t poprzednie = -1;
  for (std::size_t i = 0; i < E && i < s.ZbrojenieWPunktach.size() && i < w.ElementyPlaskie.size(); ++i) {
    const std::int32_t j = static_cast<std::int32_t>(i + 1);
    TZbrojeniePlyty& punkt = s.ZbrojenieWPunktach[i];
    if (punkt.Miejsce == 0 || !ElementPlaskiWidoczny(w, j)) continue;
    if (punkt.Miejsce != poprzednie) {
      poprzednie = punkt.Miejsce;
      if (!CzytajZestaw(w, punkt.Miejsce, s.AktualneDaneZelb)) continue;
    }
    TWynikPlaskiego wynik{};
    if (r.WariantZarysowania < 1 || !CzytajWynikPlaskiego(w, r.WariantZarysowania, j, wynik)) break;
    const double sx = wynik.Naprezenia[0] / 1000, sy = wynik.Naprezenia[1] / 1000, txy = wynik.Naprezenia[3] / 1000;
    double s1 = 0, s2 = 0, alfa = 0;
    NaprezeniaGlowne(sx, sy, txy, s1, s2, alfa);
    const std::uint8_t g = w.ElementyPlaskie[i].Grubosc;
    const double h = g >= 1 && g <= s.GrubosciElementow.size() ? s.GrubosciElementow[g - 1][0] : 0;
    const double f = s.AktualneDaneZelb.Fctm;
    std::array<double, 2> sz{};
    if (en) {
      // The creep of the current material in the element's thickness group.
      const std::int32_t m = s.MaterialBiezacy, G = s.LiczbaGrubosciHistorii;
      const double fi = m >= 1 && m <= s.LiczbaMaterialowHistorii && g >= 1 && g <= G
                            ? s.DaneHistoriiObciazen[static_cast<std::size_t>((m - 1) * G + (g - 1))][4]
                            : 0;
      sz = SzerokoscRysTarczyEN(w, s1, s2, txy, punkt, alfa, fi, h);
    } else {
      sz = DozbrojTarczeDoRysy(w, punkt, s1, s2, h);
      s.MaksNaprezenieRysujace = std::max(s.MaksNaprezenieRysujace, f);
    }
    // The directions of the cracks: across the first principal stress and
    // across the second, each where that stress cracks the concrete and a
    // width beyond 0.01 mm shows.
    const double kat = alfa == 0 ? 1e-6 : alfa;
    const bool widoczna = sz[0] > 0.01 || sz[1] > 0.01;
    TRysaElementu& k = r.KierunkiRys[i];
    if (s1 > f && widoczna) k.Kierunek1 = kat + std::numbers::pi / 2;
    if (s2 > f && widoczna) k.Kierunek2 = kat;
    if (s1 > f || s2 > f) {
      k.Szerokosc = sz[0] > sz[1] ? sz[0] : sz[1];
      r.WartosciMapyRys[i] = k.Szerokosc;
    }
    r.SzerokosciWarstw[i] = {sz[0], sz[1], 0, 0};
    if (sz[0] > 0) r.WarstwaZarysowana[0] = true;
    if (sz[1] > 0) r.WarstwaZarysowana[1] = true;
    const double wieksza = std::max(sz[0], sz[1]);
    if (wieksza > r.MaksimaRys.Dol) r.MaksimaRys.Dol = wieksza, r.MaksimaRys.ElementDol = j;
  }
  PlikZadania zbt = w.Plik("ZBT", sizeof(TZbrojeniePlyty));
  if (s.ZbrojenieDodaneRysy) {
    (void)ZapisUdany(w, zbt, zbt.ZapiszWszystkie(s.ZbrojenieWPunktach));  // its message is shown
    Komunikat(w, "UWAGA", "Zostało dodane zbrojenie");
  } else if (s.GranicaDozbrojeniaTarczy > 0) {
    (void)ZapisUdany(w, zbt, zbt.ZapiszWszystkie(s.ZbrojenieWPunktach));  // its message is shown
  }
  s.GranicaDozbrojeniaTarczy = -1;
  r.RysyPoliczone = true;
}

namespace {

const ui::FormRegistration kRejestracjaRysTarczy = RejestracjaFormy<TFormRysyTarczy>("TFormRysyTarczy");

}  // namespace

}  // namespace qd6::wyniki
