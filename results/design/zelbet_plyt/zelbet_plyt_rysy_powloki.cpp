// The PN-B cracks of a shell: its data dialog and its crack map. The map
// is computed from the task files at every change of variant, place, face,
// layer or state; nothing of it is saved but the bars added to reach a
// width limit (.ZB3).
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_powloki.h"
#include "results/rejestracja_formy.h"

#include <algorithm>
#include <numbers>
#include <cmath>
#include <string>
#include <vector>

#include "common/liczby.h"
#include "common/liczby_delphi.h"
#include "common/rekordy_zbrojenia_plyt.h"
#include "results/czytanie_zadania.h"
#include "results/design/zelbet_plyt/zelbet_plyt_obliczenia.h"
#include "results/design/zelbet_plyt/zelbet_plyt_punkt.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_powloki_en.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_tarczy.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_tarczy_en.h"
#include "results/design/zelbet_plyt/zelbet_plyt_zestawy.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/sily_plaskie.h"
#include "results/sily_pretow.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

namespace {

constexpr double kZeroKataZelbetPlytRysyPowloki = 1e-6;

std::string DniZelbetPlytRysyPowloki(std::int64_t n) { return std::to_string(n) + " dni"; }

}  // namespace

TFormRysyPowloki::TFormRysyPowloki(Wyniki& w) : TFormRysyPlyty(w, "TFormRysyPowloki") {
  SetCaption("Dane do zarysowania powłoki");
  // The shell dialog computes nothing itself: the map runs from the window.
  for (ui::SpeedButton* b : {&SpeedButtonOblicz, &SpeedButtonGora, &SpeedButtonDol}) b->SetVisible(false);
  GroupBoxPion.SetCaption(" Zbr.pionowe tarczy ");
  RadioButtonPionZ.SetCaption("od Zewnątrz");
  RadioButtonPionW.SetCaption("od Wewnątrz");
  RadioButtonPionZ.SetChecked(true);
  GroupBoxKon.SetCaption(" Konstrukcja ");
  RadioButtonMono.SetCaption("Monolityczna");
  RadioButtonPref.SetCaption("Prefabrykowana");
  RadioButtonMono.SetChecked(true);
  CheckBoxGrunt.SetCaption("W gruncie");
  CheckBoxKrusz.SetCaption("Krusz.>32mm");
  LabelOd.SetCaption("Odchyłka otulenia");
  EditOd.SetText("5 mm");
  CheckBoxRysa.SetCaption("Dozbroić do rozwarcia <=  ");
  LabelRysaP.SetCaption("Stan Zgięciowy");
  LabelRysaG.SetCaption("strona (+)");
  LabelRysaD.SetCaption("strona (-)");
  bezZmianRysy_ = true;
  EditRysaG.SetText("0,3mm");
  EditRysaD.SetText("0,3mm");
  bezZmianRysy_ = false;
  LabelRysaT.SetCaption("Stan Tarczowy");
  CheckBoxRysaT.SetCaption("Dozbroić do rozwarcia<=");
  wypelnianieT_ = true;
  EditRysa.SetText("0,3mm");
  wypelnianieT_ = false;
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelRysaT, &CheckBoxRysaT, &EditRysa, &UpDownRysa})
    c->SetVisible(false);
  // The plate's dialog with the shell's own column at the right: the
  // vertical bars, the construction, the aggregate, the cover deviation and
  // the membrane crack limit.
  Opisz(ui::Row{&CheckBoxRysa, &LabelRysaP},
        ui::Column{ui::Group(GroupBoxPion, {&RadioButtonPionZ, &RadioButtonPionW}),
                   ui::Group(GroupBoxKon, {&RadioButtonMono, &RadioButtonPref, &CheckBoxGrunt}), &CheckBoxKrusz, &LabelOd,
                   ui::Spin(EditOd, UpDownOd, 6), &LabelRysaT, &CheckBoxRysaT, ui::Spin(EditRysa, UpDownRysa, 7)});
  // Every number box ends in "OK"; the other clicks only move the focus.
  auto fokus = [this](ui::Component*) { ButtonOK.SetFocus(); };
  for (ui::RadioButton* r : {&RadioButtonPionZ, &RadioButtonPionW, &RadioButtonMono, &RadioButtonPref}) r->OnClick = fokus;
  for (ui::CheckBox* c : {&CheckBoxGrunt, &CheckBoxKrusz, &CheckBoxRysaT}) c->OnClick = fokus;
  PodlaczOdchylkeOtulenia(w_, EditOd, UpDownOd, RadioButtonMono, LabelEnter, ButtonOK);
  PodlaczGraniceRysy(w_, EditRysa, UpDownRysa, CheckBoxRysaT, LabelEnter, ButtonOK, wypelnianieT_);
  // The age of the structure stays within 1..25500 days.
  const UstawieniaLiczb& L = w_.Liczby;
  EditWiek.OnKeyPress = [this, &L](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      EditWiek.SetText(DniZelbetPlytRysyPowloki(Round(std::clamp(TekstNaLiczbe(L, EditWiek.Text()), 1.0, 25500.0))));
      KoniecLiczby();
      return;
    }
    FiltrujZnakLiczby(true, false, k);
    if (k != 0) LabelEnter.SetVisible(true);
  };
  UpDownWiek.OnClick = [this, &L](ui::Component*, ui::UDBtnType b) {
    const double v = TekstNaLiczbe(L, EditWiek.Text()) + (b == ui::btNext ? 360 : -360);
    EditWiek.SetText(DniZelbetPlytRysyPowloki(Round(std::clamp(v, 1.0, 25500.0))));
    KoniecLiczby();
  };
}

void TFormRysyPowloki::FormActivate() {
  if (aktywowany_) return;
  TFormRysyPlyty::FormActivate();
  const TStanZelbetuPlyt& s = w_.ZelbetPlyt;
  const TMapaRys& r = s.MapaRys;
  const TRysaTarczy& t = s.RysaTarczy;
  for (ui::SpeedButton* b : {&SpeedButtonOblicz, &SpeedButtonGora, &SpeedButtonDol}) b->SetVisible(false);
  if (s.RysaPlyty.Wariant != 0) {
    (t.PionoweZewnatrz ? RadioButtonPionZ : RadioButtonPionW).SetChecked(true);
    (t.Monolityczna ? RadioButtonMono : RadioButtonPref).SetChecked(true);
    CheckBoxGrunt.SetChecked(t.WGruncie != 0);
    CheckBoxKrusz.SetChecked(t.KruszywoPonad32 != 0);
    EditOd.SetText(FormatujWartosc(w_.Liczby, 0, 4, 4, t.DeltaC) + " mm");
  }
  // The limits of the bending state once its widths are known.
  const TMaksimaRys& m = r.MaksimaRys;
  const bool zginanie = r.Menu.StanPlytowyRys && (m.Dol > 0 || m.Gora > 0);
  GroupBoxRysa.SetVisible(zginanie);
  CheckBoxRysa.SetVisible(zginanie);
  LabelRysaP.SetVisible(zginanie);
  if (zginanie) PokazGranice();
  for (ui::SpeedButton* b : {&SpeedButtonGora, &SpeedButtonDol}) b->SetVisible(false);
  // The limit of the membrane state: the largest membrane width offered.
  const bool tarcza = r.Menu.StanTarczowyRys && m.Dol > 0;
  if (tarcza) {
    wypelnianieT_ = true;
    EditRysa.SetText(FormatujLiczbe(w_.Liczby, 2, m.Dol) + "mm");
    wypelnianieT_ = false;
  }
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelRysaT, &CheckBoxRysaT, &EditRysa, &UpDownRysa})
    c->SetVisible(tarcza);
  ButtonOK.SetFocus();
}

void TFormRysyPowloki::UstalGranice() {
  TStanZelbetuPlyt& s = w_.ZelbetPlyt;
  const TMenuRys& m = s.MapaRys.Menu;
  s.GranicaDozbrojeniaDol = s.GranicaDozbrojeniaGora = s.GranicaDozbrojeniaTarczy = -1;
  // A limit adds bars only while its check is ticked, as in the plate
  // dialog: the boxes are filled (and hidden) before any width is known.
  if (m.StanPlytowyRys && CheckBoxRysa.Checked()) {
    s.GranicaDozbrojeniaDol = TekstNaLiczbe(w_.Liczby, EditRysaD.Text());
    s.GranicaDozbrojeniaGora = TekstNaLiczbe(w_.Liczby, EditRysaG.Text());
  }
  if (m.StanTarczowyRys && CheckBoxRysaT.Checked())
    s.GranicaDozbrojeniaTarczy = TekstNaLiczbe(w_.Liczby, EditRysa.Text());
}

void TFormRysyPowloki::Zapisz() {
  TStanZelbetuPlyt& s = w_.ZelbetPlyt;
  (void)CzytajZestaw(w_, 1, s.AktualneDaneZelb);  // a set the file does not hold leaves the data as they were
  TRysaPowloki p{};
  p.Plyta = RekordZDialogu();
  // The humidity side is no field of the shell record.
  p.Plyta.Strona = 0;
  TRysaTarczy& t = p.Tarcza;
  t.Wariant = p.Plyta.Wariant;
  t.DeltaC = TekstNaLiczbe(w_.Liczby, EditOd.Text());
  t.PionoweZewnatrz = RadioButtonPionZ.Checked() ? 1 : 0;
  t.Wymuszenie = RadioButtonWym.Checked() ? 1 : 0;
  t.Dlugotrwale = RadioButtonDlugo.Checked() ? 1 : 0;
  t.Monolityczna = RadioButtonMono.Checked() ? 1 : 0;
  t.WGruncie = CheckBoxGrunt.Checked() ? 1 : 0;
  t.KruszywoPonad32 = CheckBoxKrusz.Checked() ? 1 : 0;
  s.RysaPlyty = p.Plyta;
  s.RysaTarczy = t;
  PlikZadania ry3 = w_.Plik("RY3", sizeof(TRysaPowloki));
  const std::vector<std::int32_t>& miejsca = s.BiezaceMiejsca;
  if (miejsca.size() <= 1 && ry3.Istnieje()) {
    const std::int32_t nr = miejsca.empty() ? 0 : std::max(0, miejsca.front() - 1);
    (void)ZapisUdany(w_, ry3, ry3.Zapisz(nr, p));  // its message is shown
    return;
  }
  (void)ZapisUdany(w_, ry3, ry3.ZapiszWszystkie(std::vector<TRysaPowloki>(std::max<std::size_t>(1, miejsca.size()), p)));  // its message is shown
}

bool DaneRysPowloki(Wyniki& w) {
  // Under EN a shell designed as a wall takes the wall's crack data.
  if (NormaENZelbetu(w))
    return BajtNaglowka(w.NaglowekZadania, 195) != 0 ? DaneRysTarczyENPowloki(w) : PokazRysyPowlokiEN(w) == ui::mrOk;
  TFormRysyPowloki f(w);
  return PokazDialogRys(w, f) == ui::mrOk;
}

namespace {

// The first state of a shell map: the tables sized, the crack variants and
// the point records of the shown state rebuilt, the results cleared.
void ZacznijMapePowloki(Wyniki& w, std::vector<TZbrojeniePowloki>& zb3, bool tarczowy) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  TMapaRys& r = s.MapaRys;
  const std::size_t E = static_cast<std::size_t>(std::max(0, w.LiczbaPlaskich()));
  PrzebudujGrubosciElementow(w, true);
  UstalWariantyDoRys(w, 0);
  static_cast<void>(CzytajPlik(w, w.Plik("ZB3", sizeof(TZbrojeniePowloki)), zb3));  // its message is shown
  zb3.resize(E, TZbrojeniePowloki{});
  s.ZbrojenieWPunktach.assign(E, TZbrojeniePlyty{});
  for (std::size_t i = 0; i < E; ++i) s.ZbrojenieWPunktach[i] = RekordStanuPowloki(zb3[i], !tarczowy);
  r.KierunkiRys.assign(E, TRysaElementu{});
  r.WartosciMapyRys.assign(E, 0.0);
  r.SzerokosciWarstw.assign(E, std::array<double, 4>{});
  r.SkladnikiRysEN.assign(E, std::array<TRysaEN, 4>{});
  r.BledneDane.clear();
  r.WarstwaZarysowana = {};
  r.MaksimaRys = {};
  s.MaksRysaDol = s.MaksRysaGora = 0;
  s.MinMomentRysujacyDol = s.MinMomentRysujacyGora = 1e20;
  s.MaksNaprezenieRysujace = 0;
  s.ZbrojenieDodaneRysy = false;
}

// A new place: its set, the reinforcement axes, its crack record, the load
// history of the element's material with the set's concrete, the variant.
// False when the place has no set or no crack record.
bool ZacznijMiejscePowloki(Wyniki& w, std::int32_t p, std::int32_t j) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  TMapaRys& r = s.MapaRys;
  if (!CzytajZestaw(w, p, s.AktualneDaneZelb)) return false;
  OsieZbrojeniaPowloki(w, j);
  if (!CzytajRysyMiejsca(w, NormaENZelbetu(w) ? "RYS" : "RY3", p)) return false;
  const std::int32_t G = s.LiczbaGrubosciHistorii, m = w.ElementyPlaskie[static_cast<std::size_t>(j - 1)].Material;
  if (m >= 1 && m <= s.LiczbaMaterialowHistorii)
    for (std::int32_t g = 1; g <= G; ++g) {
      auto& wpis = s.DaneHistoriiObciazen[static_cast<std::size_t>((m - 1) * G + (g - 1))];
      wpis[1] = s.AktualneDaneZelb.Fcm, wpis[2] = s.AktualneDaneZelb.Ecm;
      // A failing history keeps the values it has.
      (void)HistoriaObciazenRysy(w, m, g);  // a failing history keeps the values it has
    }
  if (r.WariantZarysowania == 0)
    r.WariantZarysowania = s.RysaPlyty.Wariant >= 1 ? s.RysaPlyty.Wariant
                           : s.WariantyDoRys.empty() ? 0
                                                     : s.WariantyDoRys.front();
  return true;
}

}  // namespace

void RysyPowloki(Wyniki& w) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  TMapaRys& r = s.MapaRys;
  const TMenuRys& m = r.Menu;
  const bool en = NormaENZelbetu(w);
  const std::string rozszerzenie = en ? "RYS" : "RY3";
  if (!w.Plik(rozszerzenie, RozmiarRekorduRys(w, rozszerzenie)).Istnieje()) return;
  const bool tarczowy = m.StanTarczowyRys;
  std::vector<TZbrojeniePowloki> zb3;
  ZacznijMapePowloki(w, zb3, tarczowy);
  const std::size_t E = s.ZbrojenieWPunktach.size();
  std::vector<double> psi(E, 0.0);
  std::vector<char> ocenione(E, 0);

  std::int32_t poprzednie = -1;
  bool miejsceDobre = false;
  for (std::size_t i = 0; i < E && i < w.ElementyPlaskie.size(); ++i) {
    const std::int32_t j = static_cast<std::int32_t>(i + 1);
    TZbrojeniePlyty& punkt = s.ZbrojenieWPunktach[i];
    const std::int32_t p = punkt.Miejsce;
    if (p == 0 || !ElementPlaskiWidoczny(w, j)) continue;
    if (p != poprzednie) {
      poprzednie = p;
      miejsceDobre = ZacznijMiejscePowloki(w, p, j);
    }
    if (!miejsceDobre) continue;
    TWynikPlaskiego wynik{};
    if (r.WariantZarysowania < 1 || !CzytajWynikPlaskiego(w, r.WariantZarysowania, j, wynik)) break;
    ocenione[i] = 1;
    const TElementPlaski& e = w.ElementyPlaskie[i];
    if (tarczowy) {
      // The membrane forces in the reinforcement axes, MPa.
      double x = 0, y = 0, t = 0;
      RzutujSilyNaPrzekroj(w, j, x, 0, wynik.Naprezenia[0], wynik.Naprezenia[1], wynik.Naprezenia[3], y, t);
      double s1 = 0, s2 = 0, alfa = 0;
      NaprezeniaGlowne(x / 1000, y / 1000, t / 1000, s1, s2, alfa);
      const double h = e.Grubosc >= 1 && e.Grubosc <= s.GrubosciElementow.size() ? s.GrubosciElementow[e.Grubosc - 1][0] : 0;
      const double f = s.AktualneDaneZelb.Fctm;
      std::array<double, 2> sz{};
      if (!DaneRysPoprawne(w, j, h, {s1, s2, t}, "Naprężenie w tarczy")) continue;
      if (en) {
        // The creep of the element's concrete in its thickness group.
        const std::int32_t G = s.LiczbaGrubosciHistorii;
        const double fi = e.Material >= 1 && e.Material <= s.LiczbaMaterialowHistorii && e.Grubosc >= 1 && e.Grubosc <= G
                              ? s.DaneHistoriiObciazen[static_cast<std::size_t>((e.Material - 1) * G + (e.Grubosc - 1))][4]
                              : 0;
        std::array<TRysaEN, 2> sk{};
        sz = SzerokoscRysTarczyEN(w, s1, s2, t / 1000, punkt, alfa, fi, h, &sk);
        r.SkladnikiRysEN[i] = {sk[0], sk[1], TRysaEN{}, TRysaEN{}};
      } else {
        sz = DozbrojTarczeDoRysy(w, punkt, s1, s2, h);
        s.MaksNaprezenieRysujace = std::max(s.MaksNaprezenieRysujace, f);
      }
      // The directions as a wall draws them; the width drawn is the larger
      // width whatever the stresses.
      const double kat = alfa == 0 ? kZeroKataZelbetPlytRysyPowloki : alfa;
      const bool widoczna = sz[0] > 0.01 || sz[1] > 0.01;
      TRysaElementu& k = r.KierunkiRys[i];
      if (s1 > f && widoczna) k.Kierunek1 = kat + std::numbers::pi / 2;
      if (s2 > f && widoczna) k.Kierunek2 = kat;
      k.Szerokosc = sz[0] > sz[1] ? sz[0] : sz[1];
      r.WartosciMapyRys[i] = k.Szerokosc;
      r.SzerokosciWarstw[i] = {sz[0], sz[1], 0, 0};
      if (sz[0] > 0) r.WarstwaZarysowana[0] = true;
      if (sz[1] > 0) r.WarstwaZarysowana[1] = true;
      if (k.Szerokosc > r.MaksimaRys.Dol) r.MaksimaRys.Dol = k.Szerokosc, r.MaksimaRys.ElementDol = j;
      continue;
    }
    // The bending moments in the reinforcement axes.
    double mx = 0, my = 0, ms = 0;
    RzutujSilyNaPrzekroj(w, j, mx, 0, wynik.Momenty[0], wynik.Momenty[1], -wynik.Momenty[2], my, ms);
    const double mxy = -ms;
    double m1 = 0, m2 = 0;
    NaprezeniaGlowne(my, mx, -mxy, m1, m2, psi[i]);
    const MomentyWarstw warstwy = s.AktualneDaneZelb.MetodaMomentow != 0 ? MomentyWKierunkachZbrojenia(mxy, mx, my, 0)
                                                                         : TransformujDoKierunku(-psi[i], m2, m1);
    r.SzerokosciWarstw[i] = RysaWPunkcie(w, j, e.Material, -psi[i], e.Grubosc, warstwy, punkt, &r.SkladnikiRysEN[i]);
  }

  // Bars added up to a limit stay in the shell's records.
  const bool dozbrojone = tarczowy ? s.GranicaDozbrojeniaTarczy > -1
                                   : s.GranicaDozbrojeniaDol > -1 || s.GranicaDozbrojeniaGora > -1;
  if (dozbrojone) {
    for (std::size_t i = 0; i < E; ++i) {
      const TZbrojeniePlyty& punkt = s.ZbrojenieWPunktach[i];
      if (tarczowy) {
        zb3[i].RysaTarczyX = punkt.Zadane[0], zb3[i].RysaTarczyY = punkt.Zadane[1];
      } else {
        for (int k = 0; k < 4; ++k) zb3[i].Rysy[k] = punkt.Zadane[k];
      }
    }
    PlikZadania plik = w.Plik("ZB3", sizeof(TZbrojeniePowloki));
    (void)ZapisUdany(w, plik, plik.ZapiszWszystkie(zb3));  // its message is shown
  }

  if (!tarczowy) {
    for (std::size_t i = 0; i < E; ++i) {
      if (!ocenione[i]) continue;
      const auto& sz = r.SzerokosciWarstw[i];
      for (int k = 0; k < 4; ++k)
        if (sz[static_cast<std::size_t>(k)] > 0) r.WarstwaZarysowana[static_cast<std::size_t>(k)] = true;
      const std::int32_t p = s.ZbrojenieWPunktach[i].Miejsce;
      if (std::find(s.BiezaceMiejsca.begin(), s.BiezaceMiejsca.end(), p) != s.BiezaceMiejsca.end()) {
        const std::int32_t j = static_cast<std::int32_t>(i + 1);
        const double dol = std::max(sz[0], sz[1]), gora = std::max(sz[2], sz[3]);
        if (dol > r.MaksimaRys.Dol) r.MaksimaRys.Dol = dol, r.MaksimaRys.ElementDol = j;
        if (gora > r.MaksimaRys.Gora) r.MaksimaRys.Gora = gora, r.MaksimaRys.ElementGora = j;
      }
      TRysaElementu& k = r.KierunkiRys[i];
      if (m.NaDole) {
        if (sz[0] > 0 || sz[1] > 0) k.Kierunek1 = psi[i] + kZeroKataZelbetPlytRysyPowloki;
        if (sz[0] > 0 && sz[1] > 0) k.Kierunek2 = psi[i] + std::numbers::pi / 2;
        k.Szerokosc = std::max(sz[0], sz[1]);
      } else if (m.NaGorze) {
        if (sz[2] > 0 || sz[3] > 0) k.Kierunek1 = psi[i] + std::numbers::pi / 2;
        if (sz[2] > 0 && sz[3] > 0) k.Kierunek2 = psi[i] + kZeroKataZelbetPlytRysyPowloki;
        k.Szerokosc = std::max(sz[2], sz[3]);
      }
      const int warstwa = m.DolneXRys ? 0 : m.DolneYRys ? 1 : m.GorneXRys ? 2 : m.GorneYRys ? 3 : -1;
      if (warstwa >= 0) r.WartosciMapyRys[i] = sz[static_cast<std::size_t>(warstwa)];
    }
  }
  s.GranicaDozbrojeniaDol = s.GranicaDozbrojeniaGora = s.GranicaDozbrojeniaTarczy = -1;
  r.RysyPoliczone = true;
  ZglosBledneDaneRys(w);
}

namespace {

const ui::FormRegistration kRejestracjaRysPowloki = RejestracjaFormy<TFormRysyPowloki>("TFormRysyPowloki");

}  // namespace

}  // namespace qd6::wyniki
