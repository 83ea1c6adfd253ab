// "Dane do zarysowania płyt": the PN-B crack assumptions of a plate. The
// dialog keeps no data of its own: it shows the current crack record and
// stores into it and into .RYP (one record) on OK and before every
// computation started from it.
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_dialog.h"

#include <algorithm>
#include <cmath>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "common/liczby_delphi.h"
#include "common/rekordy_obciazen.h"
#include "common/rekordy_zbrojenia_plyt.h"
#include "common/rodzaj_obliczen.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialogi_wspolne.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_mapa.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_plyty_en.h"
#include "results/design/zelbet_plyt/zelbet_plyt_zestawy.h"
#include "results/zestaw_okien/klawisze_dialogow.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/dialogi/stan_uzytkowalnosci.h"
#include "results/opis_wariantu.h"
#include "results/rejestracja_formy.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

namespace {

bool PlytaZarysowana(const Wyniki& w) {
  return RodzajObliczen(w.NaglowekZadania) == RodzajObliczenZadania::PlytaZarysowana;
}

std::string Dni(std::int64_t n) { return std::to_string(n) + " dni"; }

}  // namespace

TFormRysyPlyty::TFormRysyPlyty(Wyniki& w) : TFormRysyPlyty(w, "TFormRysyPlyty") { Opisz(&CheckBoxRysa, ui::Empty()); }

TFormRysyPlyty::TFormRysyPlyty(Wyniki& w, const char* nazwa) : Form(nazwa), w_(w) {
  SetCaption("Dane do zarysowania płyt");
  SetBorderStyle(ui::bsDialog);
  ZbudujWariantyIGrupy();
  ZbudujCzasIHistorie();
  ZbudujGranice();
  PodlaczPola();
  PodlaczPrzyciski();
}

// The long-term variant and the groups of the action and the cement.
void TFormRysyPlyty::ZbudujWariantyIGrupy() {
  LabelWar.SetCaption("Wariant obciążeń długotrwałych");
  ComboBoxWar.Style = ui::csDropDownList;
  ComboBoxWar.SetHint("Wariant obciążeń długotrwałych");
  SpeedButtonListaD.SetCaption("Lista");
  SpeedButtonListaD.SetHint("Lista składników wariantu dodanego");
  SpeedButtonNowy.SetCaption("Zdefiniuj nowy wariant");
  GroupBoxObc.SetCaption(" Obciążenie ");
  const std::pair<ui::RadioButton*, const char*> obc[3] = {
      {&RadioButtonKrotko, "Krótkotrwałe"}, {&RadioButtonSrednio, "Średniotrwałe"}, {&RadioButtonDlugo, "Długotrwałe"}};
  for (int i = 0; i < 3; ++i) obc[i].first->SetCaption(obc[i].second);
  RadioButtonDlugo.SetChecked(true);
  GroupBoxTyp.SetCaption(" Typ ");
  RadioButtonObc.SetCaption("Obciążenie");
  RadioButtonWym.SetCaption("Wymuszenie");
  RadioButtonObc.SetChecked(true);
  GroupBoxCement.SetCaption(" Cement ");
  const std::pair<ui::RadioButton*, const char*> cem[3] = {{&RadioButtonZwykly, "Zwykły i szybkotwardniejący"},
                                                           {&RadioButtonWolny, "Wolno twardniejący"},
                                                           {&RadioButtonSzybki, "Szybkotwardniejący wysokiej wytrz."}};
  for (int i = 0; i < 3; ++i) cem[i].first->SetCaption(cem[i].second);
  RadioButtonZwykly.SetChecked(true);
}

// The ages, the humidity and the temperature history.
void TFormRysyPlyty::ZbudujCzasIHistorie() {
  GroupBoxCzas.SetCaption(" Czas ");
  LabelCzas.SetCaption("Wiek betonu w\nchwili obciążenia");
  EditCzas.SetText("28 dni");
  LabelWiek.SetCaption("Wiek obiektu od\nzwiązania betonu");
  EditWiek.SetText("25500 dni");
  LabelWilg.SetCaption("Wilgotność\npowietrza dla");
  RadioButtonZew.SetCaption("Zewnątrz");
  RadioButtonWew.SetCaption("Wewnątrz");
  EditWilg.SetText("80%");
  GroupBoxHist.SetCaption(" Historia od ułożenia betonu ");
  EditDni.SetText("28 dni");
  EditTemp.SetText("20 stC");
  SpeedButtonDodaj.SetCaption("Dodaj do historii");
  SpeedButtonUsun.SetCaption("Usuń linię historii");
  SpeedButtonUsun.SetEnabled(false);
}

// The crack-width limits, the computing buttons and the closing buttons.
void TFormRysyPlyty::ZbudujGranice() {
  GroupBoxRysa.SetVisible(false);
  CheckBoxRysa.SetCaption("Dozbroić do rozwarcia <=  ");
  LabelRysaG.SetCaption("na górze");
  LabelRysaD.SetCaption("na dole");
  SpeedButtonOblicz.SetCaption("Oblicz");
  SpeedButtonOblicz.SetHint("Obliczenie zarysowania dla aktualnych danych");
  SpeedButtonGora.SetCaption("Góra");
  SpeedButtonDol.SetCaption("Dół");
  SpeedButtonGora.SetGroupIndex(1);
  SpeedButtonDol.SetGroupIndex(1);
  SpeedButtonDol.SetDown(true);
  SpeedButtonGora.SetVisible(false);
  SpeedButtonDol.SetVisible(false);
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.GetFont().Color = ui::clRed;
  LabelEnter.SetVisible(false);
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  ButtonOK.SetCaption("OK");
}

// The variant row; the action, its kind, the cement, the ages and the
// humidity at the left, the history and the limit group at the right (a
// dialog of another element puts its own column, `prawa`, beside them);
// the computing and closing buttons.
void TFormRysyPlyty::Opisz(const ui::Item& naglowekRysy, const ui::Item& prawa) {
  ui::Describe(
      *this,
      {
          &LabelWar,
          ui::Row{ui::Chars(ComboBoxWar, 40), ui::Column{&SpeedButtonListaD, &SpeedButtonNowy}},
          ui::Row{ui::Column{ui::Row{ui::Group(GroupBoxObc, {&RadioButtonKrotko, &RadioButtonSrednio, &RadioButtonDlugo}),
                                     ui::Group(GroupBoxTyp, {&RadioButtonObc, &RadioButtonWym})},
                             ui::Group(GroupBoxCement, {&RadioButtonZwykly, &RadioButtonWolny, &RadioButtonSzybki}),
                             ui::Group(GroupBoxCzas, ui::Grid(2, {&LabelCzas, ui::Spin(EditCzas, UpDownCzas, 9), &LabelWiek,
                                                                  ui::Spin(EditWiek, UpDownWiek, 9)})),
                             ui::Group(GroupBoxWilg, ui::Row{&LabelWilg, ui::Column{&RadioButtonZew, &RadioButtonWew},
                                                             ui::Spin(EditWilg, UpDownWilg, 5)})},
                  ui::Column{ui::Group(GroupBoxHist, {ui::Row{ui::Spin(EditDni, UpDownDni, 9), ui::Spin(EditTemp, UpDownTemp, 7)},
                                                      ui::Item(&SpeedButtonDodaj).Fill(),
                                                      ui::Item(&ListBox1).Fill().Lines(8),
                                                      ui::Item(&SpeedButtonUsun).Fill()}),
                             ui::Group(GroupBoxRysa, {naglowekRysy, ui::Grid(2, {&LabelRysaG, ui::Spin(EditRysaG, UpDownRysaG, 7),
                                                                                 &LabelRysaD, ui::Spin(EditRysaD, UpDownRysaD, 7)})})},
                  prawa},
          ui::Row{&SpeedButtonOblicz, &SpeedButtonGora, &SpeedButtonDol, ui::Stretch(), &LabelEnter, &SpeedButtonHelp,
                  &SpeedButtonAnuluj, &ButtonOK},
      });
}

void TFormRysyPlyty::KoniecLiczby() {
  LabelEnter.SetVisible(false);
  ButtonOK.SetFocus();
}

void TFormRysyPlyty::PodlaczPola() {
  const UstawieniaLiczb& L = w_.Liczby;
  auto liczba = [&L](const ui::Edit& e) { return TekstNaLiczbe(L, e.Text()); };
  // Each box: its key filter, what Enter makes of the value and what an
  // arrow does; `po` runs after both (the history boxes enable "Dodaj").
  struct Pole {
    ui::Edit* e;
    ui::UpDown* u;
    bool calkowite;
    std::function<std::string(double)> enter;
    std::function<std::string(double, bool)> strzalka;
    std::function<void()> po;
  };
  auto dodaj = [this] { SpeedButtonDodaj.SetEnabled(true); };
  auto rysa = [this] {
    if (!bezZmianRysy_) CheckBoxRysa.SetChecked(true);
  };
  auto mm2 = [&L](double v) { return FormatujWartosc(L, 2, 4, 2, v); };
  const Pole pola[] = {
      {&EditCzas, &UpDownCzas, true, [](double v) { return Dni(Round(std::clamp(v, 1.0, 360.0))); },
       [](double v, bool gora) { return Dni(Round(std::clamp(v + (gora ? 7 : -7), 1.0, 360.0))); }, nullptr},
      {&EditWiek, &UpDownWiek, true, [](double v) { return Dni(v < 0 ? 1 : Round(v)); },
       [](double v, bool gora) {
         v += gora ? 360 : -360;
         return Dni(v < 0 ? 1 : Round(v));
       },
       nullptr},
      {&EditDni, &UpDownDni, true, [](double v) { return Dni(Round(v)); },
       [](double v, bool gora) { return Dni(std::max<std::int64_t>(7, Round(v + (gora ? 1 : -1)))); }, dodaj},
      {&EditTemp, &UpDownTemp, true,
       [](double v) { return std::to_string(Round(std::clamp(v, 0.0, 80.0))) + "°C"; },
       [](double v, bool gora) {
         v += gora ? 1 : -1;
         if (std::fabs(v) < 1e-6) v = 0;
         return std::to_string(Round(std::clamp(v, 0.0, 80.0))) + "°C";
       },
       dodaj},
      {&EditWilg, &UpDownWilg, true, [](double v) { return std::to_string(Round(std::min(v, 100.0))) + "%"; },
       [](double v, bool gora) {
         v += gora ? 10 : -10;
         if (v < 1e-6) v = 0;
         return std::to_string(Round(std::min(v, 100.0))) + "%";
       },
       dodaj},
      {&EditRysaG, &UpDownRysaG, false, [mm2](double v) { return mm2(v) + " mm"; },
       [mm2](double v, bool gora) {
         v += gora ? 0.1 : -0.1;
         if (v < 1e-6) v = 0;
         return mm2(std::min(v, 0.5)) + "mm";
       },
       rysa},
      {&EditRysaD, &UpDownRysaD, false, [mm2](double v) { return mm2(v) + " mm"; },
       [mm2](double v, bool gora) {
         v += gora ? 0.1 : -0.1;
         if (v < 1e-6) v = 0;
         return mm2(std::min(v, 0.5)) + "mm";
       },
       rysa},
  };
  for (const Pole& p : pola) {
    ui::Edit* e = p.e;
    p.e->OnKeyPress = [this, p, e, liczba](ui::Component*, ui::KeyChar& k) {
      if (k == '\r') {
        k = 0;
        e->SetText(p.enter(liczba(*e)));
        if (p.po) p.po();
        KoniecLiczby();
        return;
      }
      FiltrujZnakLiczby(p.calkowite, false, k);
      if (k == 0) return;
      LabelEnter.SetVisible(true);
    };
    p.u->OnClick = [this, p, e, liczba](ui::Component*, ui::UDBtnType b) {
      e->SetText(p.strzalka(liczba(*e), b == ui::btNext));
      if (p.po) p.po();
      KoniecLiczby();
    };
  }
  // Typing into a limit box ticks the limit check.
  for (ui::Edit* e : {&EditRysaG, &EditRysaD})
    e->OnChange = [rysa](ui::Component*) { rysa(); };
}

void TFormRysyPlyty::PodlaczPrzyciski() {
  OnShow = [this](ui::Component*) { FormActivate(); };
  for (ui::RadioButton* r : {&RadioButtonKrotko, &RadioButtonSrednio, &RadioButtonDlugo})
    r->OnClick = [this](ui::Component*) { GroupBoxHist.SetEnabled(RadioButtonDlugo.Checked()); };
  for (ui::RadioButton* r : {&RadioButtonObc, &RadioButtonWym, &RadioButtonZwykly, &RadioButtonWolny, &RadioButtonSzybki})
    r->OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  CheckBoxRysa.OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  RadioButtonZew.OnClick = [this](ui::Component*) {
    EditWilg.SetText("80%");
    ButtonOK.SetFocus();
  };
  RadioButtonWew.OnClick = [this](ui::Component*) {
    EditWilg.SetText("50%");
    ButtonOK.SetFocus();
  };
  ComboBoxWar.OnChange = [this](ui::Component*) {
    const int v = ComboBoxWar.ItemIndex() + 1;
    SpeedButtonListaD.SetEnabled(v > w_.LiczbaBazowych());
    w_.ZelbetPlyt.MapaRys.WariantZarysowania = v;
  };
  SpeedButtonListaD.OnClick = [this](ui::Component*) {
    const std::int32_t poprzedni = w_.BiezacyWariant;
    w_.BiezacyWariant = ComboBoxWar.ItemIndex() + 1;
    if (w_.ZelbetPlyt.Okno.ListaSkladowychWariantu) w_.ZelbetPlyt.Okno.ListaSkladowychWariantu(w_.BiezacyWariant);
    w_.BiezacyWariant = poprzedni;
  };
  SpeedButtonNowy.OnClick = [this](ui::Component*) {
    if (!NowyWariantRys(w_, *this, ComboBoxWar)) return;
    SpeedButtonListaD.SetEnabled(ComboBoxWar.ItemIndex() + 1 > w_.LiczbaBazowych());
    ButtonOK.SetFocus();
  };
  SpeedButtonDodaj.OnClick = [this](ui::Component*) {
    ListBox1.Items().Add(EditDni.Text() + "/" + EditTemp.Text());
    SpeedButtonDodaj.SetEnabled(false);
  };
  ListBox1.OnClick = [this](ui::Component*) { SpeedButtonUsun.SetEnabled(ListBox1.ItemIndex() >= 0); };
  auto usun = [this](ui::Component*) {
    const int i = ListBox1.ItemIndex();
    if (i >= 0) ListBox1.Items().Delete(i);
    SpeedButtonUsun.SetEnabled(false);
  };
  SpeedButtonUsun.OnClick = usun;
  ListBox1.OnDblClick = usun;
  SpeedButtonHelp.OnClick = [this](ui::Component*) { PokazOpisHasla(w_.Sufler, 2, Haslo()); };
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { KlawiszPrzyciskuOK(w_, k, Haslo()); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  SpeedButtonOblicz.OnClick = [this](ui::Component*) { Oblicz(); };
  SpeedButtonGora.OnClick = [this](ui::Component*) {
    TMenuRys& m = w_.ZelbetPlyt.MapaRys.Menu;
    m.NaGorze = true, m.NaDole = false;
    Oblicz();
  };
  SpeedButtonDol.OnClick = [this](ui::Component*) {
    TMenuRys& m = w_.ZelbetPlyt.MapaRys.Menu;
    m.NaDole = true, m.NaGorze = false;
    Oblicz();
  };
  ButtonOK.OnClick = [this](ui::Component*) {
    TMapaRys& r = w_.ZelbetPlyt.MapaRys;
    r.NazwaWariantuRys = ComboBoxWar.Text();
    w_.Rysunek.ModelSam = false;
    UstalGranice();
    Zapisz();
    SetModalResult(ui::mrOk);
  };
}

const char* TFormRysyPlyty::Haslo() const {
  const TMapaRys& r = w_.ZelbetPlyt.MapaRys;
  if (r.TrybPasma) return "Metoda pasma/Założenia";
  if (r.TrybMetodyIteracyjnej) return "Metoda iteracyjna";
  return "Zarysowanie/Założenia";
}

void TFormRysyPlyty::WypelnijWarianty() {
  WypelnijListeWariantow(w_, ComboBoxWar, ".");
  pierwszyDodany_ = w_.LiczbaDodanych() > 0 ? w_.LiczbaBazowych() : 0;
}

void TFormRysyPlyty::FormActivate() {
  if (aktywowany_) return;
  aktywowany_ = true;
  TStanZelbetuPlyt& s = w_.ZelbetPlyt;
  TMapaRys& r = s.MapaRys;
  const TRysaPlyty& d = s.RysaPlyty;
  const bool zarysowana = PlytaZarysowana(w_);
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, Haslo());
  if (r.Okno.UkryjStrzalkiWariantu) r.Okno.UkryjStrzalkiWariantu();
  if (!w_.Plik(PlikRys(), 1).Istnieje()) {
    Komunikat(w_, "UWAGA", "Wybierz lub zdefiniuj", "wariant obciążeń długotrwałych");
    ComboBoxWar.SetFocus();
  }
  WypelnijWarianty();
  if (s.AktualneDaneZelb.Wymuszenie == 1) RadioButtonWym.SetChecked(true);
  if (d.Wariant != 0) {
    if (d.Strona == 1)
      RadioButtonZew.SetChecked(true);
    else
      RadioButtonWew.SetChecked(true);
    ComboBoxWar.SetItemIndex(zarysowana ? 0 : d.Wariant - 1);
    (d.Trwanie == 1 ? RadioButtonKrotko : d.Trwanie == 2 ? RadioButtonSrednio : RadioButtonDlugo).SetChecked(true);
    (d.Dzialanie == 2 ? RadioButtonWym : RadioButtonObc).SetChecked(true);
    (d.Cement == 2 ? RadioButtonWolny : d.Cement == 3 ? RadioButtonSzybki : RadioButtonZwykly).SetChecked(true);
    EditCzas.SetText(Dni(d.T0));
    EditWiek.SetText(Dni(static_cast<std::int64_t>(d.T) - d.T0));
    ListBox1.Items().Clear();
    for (int k = 0; k < 100 && d.Okresy[k] > 0; ++k) {
      ListBox1.Items().Add(std::to_string(d.Okresy[k]) + " dni/" + std::to_string(d.Temperatury[k]) + "°" + "C");
      EditDni.SetText(Dni(d.Okresy[k]));
      EditTemp.SetText(std::to_string(d.Temperatury[k]) + "°C");
    }
    EditWilg.SetText(std::to_string(d.Wilgotnosc) + " %");
  } else {
    ComboBoxWar.SetItemIndex(ComboBoxWar.Items().Count() > 0 ? pierwszyDodany_ : -1);
  }
  GroupBoxHist.SetEnabled(RadioButtonDlugo.Checked());
  SpeedButtonListaD.SetEnabled(ComboBoxWar.ItemIndex() + 1 > w_.LiczbaBazowych());
  SpeedButtonGora.SetVisible(r.RysyPoliczone);
  SpeedButtonDol.SetVisible(r.RysyPoliczone);
  const bool granice = r.RysyPoliczone && !zarysowana && !r.TrybMetodyIteracyjnej && s.AktualneDaneZelb.Ekspert == 0;
  GroupBoxRysa.SetVisible(granice);
  CheckBoxRysa.SetVisible(granice);
  if (granice) PokazGranice();
  if (zarysowana) {
    // The solver's cracked-plate run read these assumptions: they stay.
    SpeedButtonAnuluj.SetVisible(false);
    SpeedButtonNowy.SetVisible(false);
    for (ui::GroupBox* g : {&GroupBoxHist, &GroupBoxObc, &GroupBoxTyp, &GroupBoxCement, &GroupBoxCzas, &GroupBoxWilg})
      g->SetEnabled(false);
    EditWilg.SetColor(ui::clYellow);
    for (ui::UpDown* u : {&UpDownWilg, &UpDownDni, &UpDownTemp, &UpDownCzas, &UpDownWiek}) u->SetVisible(false);
  }
  ButtonOK.SetFocus();
}

// The limit group from the largest widths of the last map: a box shows the
// limit in force, else the largest width of its face.
void TFormRysyPlyty::PokazGranice() {
  const TStanZelbetuPlyt& s = w_.ZelbetPlyt;
  const TMaksimaRys& m = s.MapaRys.MaksimaRys;
  const UstawieniaLiczb& L = w_.Liczby;
  bezZmianRysy_ = true;
  if (m.Dol > 0)
    EditRysaD.SetText(FormatujWartosc(L, 2, 4, 2, s.GranicaDozbrojeniaDol > -1 ? s.GranicaDozbrojeniaDol : m.Dol) + "mm");
  if (m.Gora > 0)
    EditRysaG.SetText(FormatujWartosc(L, 2, 4, 2, s.GranicaDozbrojeniaGora > -1 ? s.GranicaDozbrojeniaGora : m.Gora) +
                      "mm");
  bezZmianRysy_ = false;
  const bool jest = m.Dol > 0 || m.Gora > 0;
  GroupBoxRysa.SetVisible(jest);
  CheckBoxRysa.SetVisible(jest);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelRysaG, &EditRysaG, &UpDownRysaG, &SpeedButtonGora})
    c->SetVisible(m.Gora > 0);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelRysaD, &EditRysaD, &UpDownRysaD, &SpeedButtonDol})
    c->SetVisible(m.Dol > 0);
}

void TFormRysyPlyty::UstalGranice() {
  TStanZelbetuPlyt& s = w_.ZelbetPlyt;
  s.GranicaDozbrojeniaDol = s.GranicaDozbrojeniaGora = -1;
  if (!CheckBoxRysa.Checked()) return;
  s.GranicaDozbrojeniaDol = TekstNaLiczbe(w_.Liczby, EditRysaD.Text());
  s.GranicaDozbrojeniaGora = TekstNaLiczbe(w_.Liczby, EditRysaG.Text());
}

void TFormRysyPlyty::Zapisz() {
  TStanZelbetuPlyt& s = w_.ZelbetPlyt;
  const TRysaPlyty d = RekordZDialogu();
  s.RysaPlyty = d;
  PlikZadania ryp = w_.Plik("RYP", sizeof(TRysaPlyty));
  (void)ZapisUdany(w_, ryp, ryp.ZapiszWszystkie(std::vector<TRysaPlyty>{d}));  // its message is shown
}

TRysaPlyty TFormRysyPlyty::RekordZDialogu() {
  const UstawieniaLiczb& L = w_.Liczby;
  const std::int32_t v = ComboBoxWar.ItemIndex() + 1;
  // The variant made current with characteristic values.
  w_.BiezacyWariant = v;
  w_.Menu.CharakterWar = true;
  w_.Menu.ObliczenWar = false;
  (void)ZmienWariant(w_);  // called for the variant menu it settles
  TRysaPlyty d{};
  d.Wariant = v;
  d.Trwanie = RadioButtonSrednio.Checked() ? 2 : RadioButtonDlugo.Checked() ? 3 : 1;
  d.Dzialanie = RadioButtonWym.Checked() ? 2 : 1;
  d.Cement = RadioButtonWolny.Checked() ? 2 : RadioButtonSzybki.Checked() ? 3 : 1;
  d.T0 = static_cast<std::int32_t>(Round(TekstNaLiczbe(L, EditCzas.Text())));
  d.T = static_cast<std::int32_t>(Round(TekstNaLiczbe(L, EditWiek.Text()))) + d.T0;
  d.Strona = RadioButtonZew.Checked() ? 1 : 0;
  d.Wilgotnosc = static_cast<std::int32_t>(Round(TekstNaLiczbe(L, EditWilg.Text())));
  // The history lines "days/temperature"; 100 lines fill the record, the
  // lines beyond them are not stored.
  const int n = std::min(100, ListBox1.Items().Count());
  for (int i = 0; i < n; ++i) {
    const std::string t = ListBox1.Items()[i];
    const std::size_t p = t.find('/');
    const std::string dni = p == std::string::npos ? t : t.substr(0, p + 1);
    const std::string temp = p == std::string::npos ? "" : t.substr(p + 1, 5);
    d.Okresy[i] = static_cast<std::int32_t>(Round(TekstNaLiczbe(L, dni)));
    d.Temperatury[i] = static_cast<std::int32_t>(Round(TekstNaLiczbe(L, temp)));
  }
  if (n == 0) {
    d.Okresy[0] = static_cast<std::int32_t>(Round(TekstNaLiczbe(L, EditDni.Text())));
    d.Temperatury[0] = static_cast<std::int32_t>(Round(TekstNaLiczbe(L, EditTemp.Text())));
  }
  return d;
}

void TFormRysyPlyty::Oblicz() {
  TMapaRys& r = w_.ZelbetPlyt.MapaRys;
  w_.Rysunek.ModelSam = false;
  UstalGranice();
  Zapisz();
  RysyPlyty(w_);
  PokazGranice();
  r.Menu.RysyModelu = true, r.Menu.RozwarciaRys = false;
  if (r.Okno.UkryjSklad) r.Okno.UkryjSklad();
  if (w_.ZelbetPlyt.Okno.Odswiez) w_.ZelbetPlyt.Okno.Odswiez();
  ButtonOK.SetFocus();
}

bool NowyWariantRys(Wyniki& w, const ui::Form& dialog, ui::ComboBox& lista) {
  w.DefiniowanyWariant = w.LiczbaWariantow() + 1;
  TFormStanU s(w);
  s.SetCaption("Obciążenia długotrwałe");
  s.SetLeft(dialog.Left() + 50);
  s.SetTop(dialog.Top() + 50);
  if (s.ShowModal() != ui::mrOk) return false;
  WypelnijListeWariantow(w, lista, ".");
  lista.SetItemIndex(std::max(1, w.BiezacyWariant) - 1);
  if (w.ZelbetPlyt.MapaRys.Okno.UkryjStrzalkiWariantu) w.ZelbetPlyt.MapaRys.Okno.UkryjStrzalkiWariantu();
  return true;
}

int PokazDialogRys(Wyniki& w, ui::Form& f) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  if (s.Okno.UstawDostepPrzyciskow) s.Okno.UstawDostepPrzyciskow(false);
  PrzygotujDialog(w, f);
  f.SetColor(ui::clBtnFace);
  const int wynik = f.ShowModal();
  MiejsceDialogow(w) = {f.Left(), f.Top()};
  if (s.Okno.UstawDostepPrzyciskow) s.Okno.UstawDostepPrzyciskow(true);
  return wynik;
}

bool DaneUgiecPlyty(Wyniki& w) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  if (NormaENZelbetu(w)) {
    if (s.Okno.UstawDostepPrzyciskow) s.Okno.UstawDostepPrzyciskow(false);
    const bool ok = PokazRysyPlytyEN(w) == ui::mrOk;
    if (s.Okno.UstawDostepPrzyciskow) s.Okno.UstawDostepPrzyciskow(true);
    if (!ok && s.MapaRys.Okno.RysyNiepotwierdzone) s.MapaRys.Okno.RysyNiepotwierdzone();
    return ok;
  }
  TFormRysyPlyty f(w);
  if (s.MapaRys.TrybPasma) f.SetCaption("Dane do metody pasma");
  const bool ok = PokazDialogRys(w, f) == ui::mrOk;
  if (!ok && s.MapaRys.Okno.RysyNiepotwierdzone) s.MapaRys.Okno.RysyNiepotwierdzone();
  return ok;
}

namespace {

const ui::FormRegistration kRejestracjaRysPlyty = RejestracjaFormy<TFormRysyPlyty>("TFormRysyPlyty");

}  // namespace

}  // namespace qd6::wyniki
