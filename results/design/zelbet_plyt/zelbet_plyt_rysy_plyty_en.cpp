// The EN crack data dialog of plates: the shell dialog's controls without
// the bar side and the medium-term load, the plate's crack file, the ages
// of fct,eff up to the age of the structure, and OK without a variant
// deleting the crack data.
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_plyty_en.h"

#include <algorithm>
#include <initializer_list>
#include <memory>

#include "common/bufor_listy.h"
#include "common/liczby.h"
#include "common/rekordy_obciazen.h"
#include "results/warianty_dodane.h"
#include "results/design/zelbet_plyt/zelbet_plyt_lista.h"
#include "results/design/zelbet_plyt/zelbet_plyt_stan.h"
#include "results/design/zelbet_plyt/zelbet_plyt_zestawy.h"
#include "results/listy/druk_bufora.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/wyniki.h"
#include "ui/clipboard.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::wyniki {

TFormRysyPlytyEN::TFormRysyPlytyEN(Wyniki& w) : TFormRysyPowEN(w, "TFormRysyPlytyEN") {
  SetCaption("Dane do zarysowania płyty wg PN-EN 1992-1-1:2008");
  // The plate's form names its fct,eff field as the plate's scripts know it.
  EditFct_Eff.SetName("EditFct_eff");
  for (ui::Control* c : std::initializer_list<ui::Control*>{&GroupBoxZbr, &RadioButtonSrednio, &SpeedButtonHelpSrednio})
    c->SetVisible(false);
  SpeedButtonUsunDodane.SetCaption("Usuń warianty do rys");
  LabelEff.SetCaption("na rozciąganie (efektywna) ");
  RadioButtonDlugo.OnClick = [this](ui::Component*) {
    if (RadioButtonDlugo.Checked()) EditWiekB.SetText("25500 dni");
    PokazWiekObiektu();
    ButtonOK.SetFocus();
  };
  RadioButtonKrotko.OnClick = [this](ui::Component*) {
    PokazWiekObiektu();
    ButtonOK.SetFocus();
  };
  SpeedButtonDrukuj.SetCaption("Drukuj");
  SpeedButtonSchowek.SetCaption("Schowek");
  SpeedButtonDrukuj.SetVisible(false);
  SpeedButtonSchowek.SetVisible(false);
  SpeedButtonDrukuj.OnClick = [this](ui::Component*) { SpeedButtonDrukujClick(); };
  SpeedButtonSchowek.OnClick = [this](ui::Component*) { SpeedButtonSchowekClick(); };
  // The cement frame takes the width the bar side leaves.
  Opisz({{}, {&LabelEff}, {&SpeedButtonDrukuj, &SpeedButtonSchowek}});
}

PlikZadania TFormRysyPlytyEN::PlikOdczytu() { return w_.Plik("RYP", sizeof(TRysaPlyty)); }

// Up: +4 below 7 days, +7 below 28, +30 below 360, else +360, at most 25500;
// down: −7 below 29, −30 below 361, else −360, at least 3.
int TFormRysyPlytyEN::KrokWiekuEff(int t, bool wGore) const {
  if (wGore) return std::min(25500, t + (t < 7 ? 4 : t < 28 ? 7 : t < 360 ? 30 : 360));
  return std::max(3, t - (t < 29 ? 7 : t < 361 ? 30 : 360));
}

// No bar side; under short-term load the time considered is two days after loading.
void TFormRysyPlytyEN::UzupelnijRekord(TRysaPlyty& r) {
  r.Strona = 0;
  if (r.Trwanie != 3) r.Trwanie = 1, r.T = r.T0 + 2;
}

bool TFormRysyPlytyEN::UsunDodane() {
  Wyniki& w = w_;
  std::vector<TSchematObciazen> war;
  if (!CzytajPlik(w, w.Plik("WAR", sizeof(TSchematObciazen)), war)) return false;
  std::vector<std::int32_t> oznaczone;
  for (std::size_t i = static_cast<std::size_t>(std::max(0, w.LiczbaBazowych())); i < war.size(); ++i)
    if (war[i].Rysy != 0) oznaczone.push_back(static_cast<std::int32_t>(i + 1));
  if (oznaczone.empty() || !UsunWariantyDodane(w, oznaczone, true, true)) return false;
  if (w.ZelbetPlyt.MapaRys.Okno.OdswiezWariant) w.ZelbetPlyt.MapaRys.Okno.OdswiezWariant();
  return true;
}

void TFormRysyPlytyEN::PokazWiekObiektu() {
  const bool dlugo = RadioButtonDlugo.Checked();
  for (ui::Control* c : std::initializer_list<ui::Control*>{&EditWiekB, &UpDownWiekB, &LabelWiekB, &LabelWiekB2,
                                                           &SpeedButtonHelpWiekB})
    c->SetVisible(dlugo);
}

void TFormRysyPlytyEN::FormActivate() {
  if (aktywowany_) return;
  const bool bylPlik = PlikOdczytu().Istnieje() && PlikOdczytu().LiczbaRekordow() > 0;
  const TMapaRys& m = w_.ZelbetPlyt.MapaRys;
  if (m.TrybMetodyIteracyjnej) SetCaption("Dane do ugięć płyty zarysowanej wg PN-EN 1992-1-1:2008");
  TFormRysyPowEN::FormActivate();
  if (w_.LiczbaDodanych() != 1) SpeedButtonUsunDodane.SetCaption("Usuń warianty do rys");
  wczytywanie_ = true;
  if (bylPlik) {
    // The place of the stored humidity, the humidity itself left as stored.
    const std::string wilgotnosc = EditWilg.Text();
    (w_.ZelbetPlyt.RysaPlyty.Wilgotnosc > 41 ? RadioButtonZew : RadioButtonWew).SetChecked(true);
    EditWilg.SetText(wilgotnosc);
  }
  PokazWiekObiektu();
  wczytywanie_ = false;
  // The 28-day strength whatever the record holds.
  EditFct_Eff.SetText(FormatujWartosc(w_.Liczby, 2, 4, 2, w_.ZelbetPlyt.AktualneDaneZelb.Fctm) + " MPa");
  SpeedButtonDrukuj.SetVisible(m.TrybMetodyIteracyjnej);
  SpeedButtonSchowek.SetVisible(m.TrybMetodyIteracyjnej);
  ButtonOK.SetFocus();
}

bool TFormRysyPlytyEN::LinieDanychUgiec() {
  Wyniki& w = w_;
  TBuforListy& b = w.BuforListy;
  b.Linie.clear();
  if (!ZapiszDaneRys()) return false;
  const TRysaPlyty& r = w.ZelbetPlyt.RysaPlyty;
  const TZbrojenieObszaru& z = w.ZelbetPlyt.AktualneDaneZelb;
  const bool dlugo = r.Trwanie == 3;
  DodajWierszListy(b, NormaENZelbetu(w) ? " Obliczenia ugięć płyty zarysowanej wg: PN-EN 1992-1-1:2008"
                                        : " Obliczenia ugięć płyty zarysowanej wg: PN-B-03264:2002");
  DodajWierszListy(b, dlugo ? " Obciążenie: długotrwałe i wielokrotne" : " Obciążenie: krótkotwałe i jednorazowe");
  if (z.MetodaMomentow == 0) DodajWierszListy(b, " Moment skręcający uwzględniono wektorowo");
  else if (z.MetodaMomentow == 1) DodajWierszListy(b, " Moment skręcający uwzględniono wg EC-2");
  else if (z.MetodaMomentow == 2)
    DodajWierszListy(b, " Moment skręcający uwzględniono wg EC-2 mod z wykładnikiem: " + std::to_string(z.Wykladnik));
  DodajWierszListy(b, " ");
  DodajWierszListy(b, r.Cement == 2   ? " Cement wolno twardniejący"
                      : r.Cement == 3 ? " Cement szybko twardniejący wysokiej wytrzymałości"
                                      : " Cement zwykły lub szybko twardniejący");
  DodajWierszListy(b, " ");
  DodajWierszListy(b, " Wiek obiektu od chwili związania betonu: " + EditWiekB.Text());
  DodajWierszListy(b, " Wiek betonu w chwili obciążenia: " + EditCzasB.Text());
  DodajWierszListy(b, " Wilgotność powietrza w początkowym okresie wiązania betonu: " + EditWilg.Text());
  DodajWierszListy(b, " Czas [dni]     Temperatura [°C]");
  // The history as saved (the boxes' one interval when the list is empty).
  for (int i = 0; i < 100 && r.Okresy[i] >= 1; ++i)
    DodajWierszListy(b, DopelnijZLewej(FormatujWartosc(w.Liczby, 2, 4, 0, r.Okresy[i]), 9) +
                            DopelnijZLewej(FormatujWartosc(w.Liczby, 2, 4, 0, r.Temperatury[i]), 22));
  if (dlugo) DodajWierszListy(b, " " + OpisMaterialu(w, "Parametr reologiczny", ": ") + "h[m]   fi_tTt0");
  return true;
}

void TFormRysyPlytyEN::SpeedButtonDrukujClick() {
  if (LinieDanychUgiec()) {
    // The model alone may go with the data; the lists' own picture choice
    // is kept for them.
    TStanList& l = w_.Listy;
    const bool rysunek = l.DrukujRysunekZListe, model = l.RysunekTylkoModel;
    l.DrukDanychUgiec = true;
    l.DrukujRysunekZListe = l.RysunekTylkoModel = false;
    (void)DrukujBuforListy(w_, Caption());
    l.DrukDanychUgiec = false;
    l.DrukujRysunekZListe = rysunek;
    l.RysunekTylkoModel = model;
  }
  w_.BuforListy.Linie.clear();
  ButtonOK.SetFocus();
}

void TFormRysyPlytyEN::SpeedButtonSchowekClick() {
  if (!LinieDanychUgiec()) return;
  std::string t;
  for (const std::string& l : w_.BuforListy.Linie) t += (t.empty() ? "" : "\r\n") + l;
  ui::GetClipboard().SetAsText(t);
  w_.BuforListy.Linie.clear();
  SpeedButtonSchowek.SetEnabled(false);
  ButtonOK.SetFocus();
}

// Without a chosen variant the crack data are deleted and the map with them,
// the plate's edges no longer drawn over it.
void TFormRysyPlytyEN::ButtonOKClick() {
  TStanZelbetuPlyt& s = w_.ZelbetPlyt;
  if (!s.WariantyDoRys.empty()) {
    TFormRysyPowEN::ButtonOKClick();
    return;
  }
  if (!UsunDaneBezWariantu()) return;
  s.MapaRys.RysyPoliczone = false;
  if (s.MapaRys.Okno.UkryjBrzegi) s.MapaRys.Okno.UkryjBrzegi();
  if (s.Okno.Odswiez) s.Okno.Odswiez();
  SetModalResult(ui::mrOk);
}

int PokazRysyPlytyEN(Wyniki& w) {
  TFormRysyPlytyEN f(w);
  PrzygotujDialog(w, f, 50, 50);
  const int wynik = f.ShowModal();
  MiejsceDialogow(w) = {f.Left(), f.Top()};
  return wynik;
}

namespace {

// The plate's dialog with its print buttons shown.
const ui::FormRegistration kRejestracjaRysPlytyEN{"Varnel6", "TFormRysyPlytyEN", [] {
  return ui::MakeSample<Wyniki>([](Wyniki& w) {
    auto f = std::make_unique<TFormRysyPlytyEN>(w);
    f->SpeedButtonDrukuj.SetVisible(true);
    f->SpeedButtonSchowek.SetVisible(true);
    return f;
  });
}};

}  // namespace

}  // namespace qd6::wyniki
