// The EN crack data dialog of shells: its controls, its opening from the
// set's crack record, the effective tensile strength at an age, and OK.
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_powloki_en.h"

#include <algorithm>
#include <memory>
#include <cmath>
#include <initializer_list>
#include <functional>
#include <string>
#include <vector>

#include "common/klasy_betonu.h"
#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "common/rekordy_obciazen.h"
#include "common/rekordy_zbrojenia_plyt.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_en_beton.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialogi_en_wspolne.h"
#include "results/design/zelbet_plyt/zelbet_plyt_stan.h"
#include "results/design/zelbet_plyt/zelbet_plyt_warianty_do_rys.h"
#include "results/design/zelbet_plyt/zelbet_plyt_zestawy.h"
#include "results/zestaw_okien/klawisze_dialogow.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/dialogi/stan_uzytkowalnosci.h"
#include "results/projekt_miejsca.h"
#include "results/wyniki.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::wyniki {

namespace {

std::string DniZelbetPlytRysyPowlokiEn(int t) { return std::to_string(t) + " dni"; }
int Calkowita(const Wyniki& w, const ui::Edit& e) {
  return static_cast<int>(std::nearbyint(TekstNaLiczbe(w.Liczby, e.Text())));
}

void Radio(ui::RadioButton& r, const char* t) { r.SetCaption(t); }
void Pole(ui::Edit& e, const char* t) { e.SetText(t); }
void Pytajnik(ui::SpeedButton& b) { b.SetCaption("?"); }
void Napis(ui::Label& l, const char* t) { l.SetCaption(t); }

}  // namespace

TFormRysyPowEN::TFormRysyPowEN(Wyniki& w) : TFormRysyPowEN(w, "TFormRysyPowEN") { Opisz({}); }

TFormRysyPowEN::TFormRysyPowEN(Wyniki& w, const char* nazwa) : Form(nazwa), w_(w) {
  SetCaption("Zarysowanie powłok wg PN-EN 1992-1-1:2008");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  Zbuduj();
  Podlacz();
}

void TFormRysyPowEN::Zbuduj() {
  SpeedButtonNowy.SetCaption("Zdefiniuj nowy wariant");
  SpeedButtonWybierz.SetCaption("Wybierz wariant/y do rys");
  SpeedButtonUsunDodane.SetCaption("Usuń warianty dodatkowe");
  SpeedButtonUsunDodane.SetVisible(false);
  LabelRys.GetFont().Color = ui::clRed;
  LabelRys.SetVisible(false);
  SpeedButtonDoRys.SetCaption("Lista");
  SpeedButtonDoRys.SetHint("Lista wariantów do zarysowania");
  SpeedButtonDoRys.SetVisible(false);
  GroupBoxBet.SetCaption(" Wytrzymałość betonu C ");
  Napis(LabelCzasEff, "Czas:");
  SpeedButtonCzasEff.SetCaption("Czas");
  SpeedButtonCzasEff.SetVisible(false);
  Pole(EditCzasEff, "28 dni");
  Napis(LabelFctEff, "fct,eff:");
  SpeedButtonFctEff.SetCaption("fct,eff");
  SpeedButtonFctEff.SetVisible(false);
  Pole(EditFct_Eff, "");
  GroupBoxCem.SetCaption(" Cement ");
  Radio(RadioButtonZwykly, "Zwykły i szybkotrwardniejący");
  Radio(RadioButtonWolny, "Wolnotrwardniejący");
  Radio(RadioButtonSzybki, "Szybkotrwardniejący wysokiej wytrz.");
  RadioButtonZwykly.SetChecked(true);
  GroupBoxZbr.SetCaption(" Zbrojenie pionowe ");
  Radio(RadioButtonZbrZew, "od strony zewnetrznej");
  Radio(RadioButtonZbrWew, "od środka ");
  RadioButtonZbrZew.SetChecked(true);
  GroupBoxObc.SetCaption(" Obciążenie ");
  Radio(RadioButtonKrotko, "Krótkotrwałe i jednorazowe");
  Radio(RadioButtonSrednio, "Średniotrwałe");
  Radio(RadioButtonDlugo, "Długotrwałe i wielokrotne");
  RadioButtonDlugo.SetChecked(true);
  GroupBoxWilg.SetCaption(" Wilgotność powietrza ");
  Radio(RadioButtonZew, "Zewnątrz");
  Radio(RadioButtonWew, "Wewnątrz");
  RadioButtonZew.SetChecked(true);
  Pole(EditWilg, "80%");
  GroupBoxCzas.SetCaption(" Czas ");
  Napis(LabelCzasB, "Wiek betonu w");
  Napis(LabelCzasB2, "chwili obciążenia");
  Pole(EditCzasB, "28 dni");
  Napis(LabelWiekB, "Wiekobiektu od");
  Napis(LabelWiekB2, "związania betonu");
  Pole(EditWiekB, "25500 dni");
  GroupBoxHist.SetCaption(" Historia od ułożenia betonu ");
  Napis(LabelDni, "Liczba dni");
  Pole(EditDni, "28 dni");
  Napis(LabelTemp, "Temper.");
  Pole(EditTemp, "20°C");
  SpeedButtonDodaj.SetCaption("Dodaj do historii");
  SpeedButtonUsun.SetCaption("Usuń linię historii");
  SpeedButtonUsun.SetEnabled(false);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  ButtonOK.SetCaption("OK");
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  for (ui::SpeedButton* b : {&SpeedButtonHelpNowy, &SpeedButtonHelpCzasEff, &SpeedButtonHelpFct, &SpeedButtonHelpZbr,
                             &SpeedButtonHelpKrotko, &SpeedButtonHelpSrednio, &SpeedButtonHelpDlugo,
                             &SpeedButtonHelpWilg, &SpeedButtonHelpCzasB, &SpeedButtonHelpWiekB, &SpeedButtonHelpHist})
    Pytajnik(*b);
}

// One description for the shell's, the plate's and the wall's dialogs: the
// wall adds a row above (its exposure class and crack width), the plate a
// label in the strength's frame and its print buttons; the bar side and the
// medium-term load give their place up where a dialog hides them. Each
// label or button that the dialog swaps in one place shares it.
void TFormRysyPowEN::Opisz(const TOpisDodatkow& d) {
  const auto pole = [](ui::Edit& e, ui::UpDown& u) { return ui::Spin(e, u, 9); };
  const auto dwa = [](ui::Label& a, ui::Label& b) { return ui::Column{&a, &b}.Gap(0); };
  std::vector<ui::Item> beton = {ui::Stack{&LabelCzasEff, &SpeedButtonCzasEff}, pole(EditCzasEff, UpDownCzasEff),
                                 &SpeedButtonHelpCzasEff, ui::Space(8, 0),
                                 ui::Stack{&LabelFctEff, &SpeedButtonFctEff}, pole(EditFct_Eff, UpDownFctEff),
                                 &SpeedButtonHelpFct};
  beton.insert(beton.end(), d.Beton.begin(), d.Beton.end());
  std::vector<ui::Item> przyciski = {&LabelEnter};
  przyciski.insert(przyciski.end(), d.Przyciski.begin(), d.Przyciski.end());
  przyciski.push_back(ui::Stretch());
  przyciski.push_back(&SpeedButtonAnuluj);
  przyciski.push_back(&ButtonOK);
  std::vector<ui::Item> kolumna;
  if (!d.Gora.empty()) kolumna.push_back(ui::Row(d.Gora));
  const std::vector<ui::Item> reszta = {
      ui::Row{&SpeedButtonNowy, &SpeedButtonHelpNowy, &SpeedButtonWybierz, &SpeedButtonUsunDodane},
      ui::Row{ui::Item(&LabelRys).MinWidth(400), &SpeedButtonDoRys},
      ui::Group(GroupBoxBet, ui::Row(beton)),
      ui::Row{ui::Item(ui::Group(GroupBoxCem, {&RadioButtonZwykly, &RadioButtonWolny, &RadioButtonSzybki})).Fill(),
              ui::Item(ui::Group(GroupBoxZbr, {&RadioButtonZbrZew, ui::Row{&RadioButtonZbrWew, &SpeedButtonHelpZbr}}))
                  .Collapse()},
      ui::Row{ui::Item(ui::Group(GroupBoxObc, {ui::Row{&RadioButtonKrotko, &SpeedButtonHelpKrotko},
                                               ui::Row{ui::Item(&RadioButtonSrednio).Collapse(),
                                                       ui::Item(&SpeedButtonHelpSrednio).Collapse()},
                                               ui::Row{&RadioButtonDlugo, &SpeedButtonHelpDlugo}}))
                  .Fill(),
              ui::Item(ui::Group(GroupBoxWilg, ui::Row{ui::Column{&RadioButtonZew, &RadioButtonWew},
                                                       ui::Spin(EditWilg, UpDownWilg, 6), &SpeedButtonHelpWilg}))
                  .Fill()},
      ui::Row{ui::Item(ui::Group(GroupBoxCzas, ui::Grid(3, {dwa(LabelCzasB, LabelCzasB2), pole(EditCzasB, UpDownCzasB),
                                                            &SpeedButtonHelpCzasB, dwa(LabelWiekB, LabelWiekB2),
                                                            pole(EditWiekB, UpDownWiekB), &SpeedButtonHelpWiekB})))
                  .Fill(),
              ui::Item(ui::Group(GroupBoxHist,
                                 {ui::Row{ui::Column{&LabelDni, pole(EditDni, UpDownDni)},
                                          ui::Column{&LabelTemp, pole(EditTemp, UpDownTemp)}, &SpeedButtonHelpHist},
                                  ui::Row{ui::Item(&ListBox1).Chars(16).Lines(5),
                                          ui::Column{&SpeedButtonDodaj, &SpeedButtonUsun}}}))
                  .Fill()},
      ui::Row(przyciski)};
  kolumna.insert(kolumna.end(), reszta.begin(), reszta.end());
  ui::Describe(*this, ui::Column(kolumna));
}

// The number boxes: digits only, Enter tidies the box (`enter`) and hides
// the Enter label, an arrow steps it (`krok`).
void TFormRysyPowEN::Podlacz() {
  OnShow = [this](ui::Component*) { FormActivate(); };
  struct TPole {
    ui::Edit* e;
    ui::UpDown* u;
    bool ulamek;
    std::function<void()> enter;
    std::function<void(bool)> krok;
  };
  auto wpisz = [](ui::Edit& e, int v, const char* j) { e.SetText(std::to_string(v) + j); };
  const std::vector<TPole> pola = {
      {&EditCzasEff, &UpDownCzasEff, false,
       [this, wpisz] { wpisz(EditCzasEff, std::min(Calkowita(w_, EditCzasEff), NajwiekszyWiekEff()), " dni"); },
       [this, wpisz](bool g) { wpisz(EditCzasEff, KrokWiekuEff(Calkowita(w_, EditCzasEff), g), " dni"); }},
      {&EditFct_Eff, &UpDownFctEff, true,
       [this] { EditFct_Eff.SetText(FormatujWartosc(w_.Liczby, 2, 4, 2, TekstNaLiczbe(w_.Liczby, EditFct_Eff.Text())) + " MPa"); },
       [this](bool g) {
         const double v = std::max(0.1, TekstNaLiczbe(w_.Liczby, EditFct_Eff.Text()) + (g ? 0.01 : -0.01));
         EditFct_Eff.SetText(FormatujWartosc(w_.Liczby, 2, 4, 2, v) + " MPa");
       }},
      {&EditWilg, &UpDownWilg, false, [this, wpisz] { wpisz(EditWilg, std::clamp(Calkowita(w_, EditWilg), 0, 100), "%"); },
       [this, wpisz](bool g) { wpisz(EditWilg, std::clamp(Calkowita(w_, EditWilg) + (g ? 10 : -10), 0, 100), "%"); }},
      {&EditCzasB, &UpDownCzasB, false, [this, wpisz] { wpisz(EditCzasB, std::clamp(Calkowita(w_, EditCzasB), 1, 28), " dni"); },
       [this, wpisz](bool g) { wpisz(EditCzasB, std::clamp(Calkowita(w_, EditCzasB) + (g ? 7 : -7), 1, 360), " dni"); }},
      {&EditWiekB, &UpDownWiekB, false, [this, wpisz] { wpisz(EditWiekB, std::clamp(Calkowita(w_, EditWiekB), 1, 25500), " dni"); },
       [this, wpisz](bool g) { wpisz(EditWiekB, std::clamp(Calkowita(w_, EditWiekB) + (g ? 360 : -360), 1, 25500), " dni"); }},
      {&EditDni, &UpDownDni, false, [this, wpisz] { wpisz(EditDni, Calkowita(w_, EditDni), " dni"); },
       [this, wpisz](bool g) { wpisz(EditDni, std::max(Calkowita(w_, EditDni) + (g ? 1 : -1), 3), " dni"); }},
      {&EditTemp, &UpDownTemp, false, [this, wpisz] { wpisz(EditTemp, std::clamp(Calkowita(w_, EditTemp), 0, 80), "°C"); },
       [this, wpisz](bool g) { wpisz(EditTemp, std::clamp(Calkowita(w_, EditTemp) + (g ? 1 : -1), 0, 80), "°C"); }},
  };
  for (const TPole& p : pola) {
    ui::Edit* e = p.e;
    const auto enter = p.enter;
    const bool ulamek = p.ulamek;
    e->OnKeyPress = [this, enter, ulamek](ui::Component*, ui::KeyChar& k) {
      if (k == '\r') {
        k = 0;
        LabelEnter.SetVisible(false);
        enter();
        ButtonOK.SetFocus();
        return;
      }
      FiltrujZnakLiczby(!ulamek, false, k);
      LabelEnter.SetVisible(true);
    };
    const auto krok = p.krok;
    p.u->OnClick = [krok](ui::Component*, ui::UDBtnType b) { krok(b == ui::btNext); };
  }
  EditCzasEff.OnChange = [this](ui::Component*) { CzasEffZmiana(); };
  EditFct_Eff.OnChange = [this](ui::Component*) { FctEffZmiana(); };
  SpeedButtonCzasEff.OnClick = [this](ui::Component*) { EditCzasEff.SetText("28 dni"); };
  SpeedButtonFctEff.OnClick = [this](ui::Component*) { FctEffPrzycisk(); };
  RadioButtonZew.OnClick = [this](ui::Component*) {
    if (RadioButtonZew.Checked()) EditWilg.SetText("80%");
  };
  RadioButtonWew.OnClick = [this](ui::Component*) {
    if (RadioButtonWew.Checked()) EditWilg.SetText("40%");
  };
  for (ui::Edit* e : {&EditDni, &EditTemp, &EditWilg})
    e->OnChange = [this](ui::Component*) { SpeedButtonDodaj.SetEnabled(true); };
  SpeedButtonDodaj.OnClick = [this](ui::Component*) {
    ListBox1.Items().Add(EditDni.Text() + "/" + EditTemp.Text());
    SpeedButtonDodaj.SetEnabled(false);
  };
  ListBox1.OnClick = [this](ui::Component*) { SpeedButtonUsun.SetEnabled(true); };
  SpeedButtonUsun.OnClick = [this](ui::Component*) {
    if (ListBox1.ItemIndex() >= 0) ListBox1.Items().Delete(ListBox1.ItemIndex());
  };
  for (ui::RadioButton* r : {&RadioButtonZwykly, &RadioButtonWolny, &RadioButtonSzybki, &RadioButtonZbrZew,
                             &RadioButtonZbrWew, &RadioButtonKrotko, &RadioButtonSrednio, &RadioButtonDlugo})
    r->OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  SpeedButtonNowy.OnClick = [this](ui::Component*) { NowyWariant(); };
  SpeedButtonWybierz.OnClick = [this](ui::Component*) {
    (void)PokazWyborWariantowDoRys(w_);  // the dialog's modal result is not needed
    PokazWariantyRys(false);
  };
  SpeedButtonDoRys.OnClick = [this](ui::Component*) {
    TStanZelbetuPlyt& s = w_.ZelbetPlyt;
    if (s.WariantyDoRys.size() == 1) {
      const std::int32_t b = w_.BiezacyWariant;
      w_.BiezacyWariant = s.WariantyDoRys.front();
      if (s.Okno.ListaSkladowychWariantu) s.Okno.ListaSkladowychWariantu(w_.BiezacyWariant);
      w_.BiezacyWariant = b;
    } else {
      (void)PokazListeDoRys(w_, nullptr);  // the list's modal result is not needed
      PokazWariantyRys(false);
      ZbierzWariantyDoRys();
    }
  };
  SpeedButtonUsunDodane.OnClick = [this](ui::Component*) { UsunWariantyDodatkowe(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { KlawiszPrzyciskuOK(w_, k, "Żelbet/Wariant dla rys"); };
  PodlaczPomoce(w_, ButtonOK,
                {{&SpeedButtonHelpNowy, "Żelbet/Wariant dla rys"},
                 {&SpeedButtonHelpCzasEff, "Żelbet/Wiek betonu w chwili zarysowania"},
                 {&SpeedButtonHelpFct, "Żelbet/Średnia wytrzymałość betonu"},
                 {&SpeedButtonHelpZbr, "Żelbet/Zbrojenie pionowe"},
                 {&SpeedButtonHelpKrotko, "Żelbet/Obciążenie krótkotrwałe"},
                 {&SpeedButtonHelpSrednio, "Żelbet/Obciążenie średniotrwałe"},
                 {&SpeedButtonHelpDlugo, "Żelbet/Obciążenie długotrwałe"},
                 {&SpeedButtonHelpWilg, "Żelbet/Wilgotność powietrza"},
                 {&SpeedButtonHelpCzasB, "Żelbet/Wiek w chwili obciążenia"},
                 {&SpeedButtonHelpWiekB, "Żelbet/Analizowany wiek betonu"},
                 {&SpeedButtonHelpHist, "Żelbet/Historia od ułożenia betonu"}});
}

void TFormRysyPowEN::FormActivate() {
  if (aktywowany_) return;
  aktywowany_ = true;
  Wyniki& w = w_;
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  const TZbrojenieObszaru& z = s.AktualneDaneZelb;
  wczytywanie_ = true;
  // 1. The main window's variant arrows off; "Usuń warianty dodatkowe" when an added variant is marked for cracks.
  if (s.MapaRys.Okno.UkryjStrzalkiWariantu) s.MapaRys.Okno.UkryjStrzalkiWariantu();
  std::vector<TSchematObciazen> war;
  (void)CzytajPlik(w, w.Plik("WAR", sizeof(TSchematObciazen)), war);  // its message is shown
  const std::int32_t N = w.LiczbaBazowych(), K = w.LiczbaDodanych();
  bool oznaczony = false;
  for (std::size_t i = static_cast<std::size_t>(std::max(N, 0)); i < war.size(); ++i) oznaczony = oznaczony || war[i].Rysy != 0;
  SpeedButtonUsunDodane.SetVisible(oznaczony);
  if (K == 1) SpeedButtonUsunDodane.SetCaption("Usuń wariant do rys");
  // 2.
  GroupBoxBet.SetCaption(" Wytrzymałość betonu C" + (BetonEN(z.Beton) ? std::string(BetonEN(z.Beton)->Nazwa) : std::string("Inny")) + " ");
  // 3. The set's crack record.
  const PlikZadania rys = PlikOdczytu();
  TRysaPlyty r{};
  if (rys.Istnieje() && rys.LiczbaRekordow() == 0) (void)UsunPlik(w, rys);  // its message is shown
  if (rys.Istnieje() && rys.LiczbaRekordow() > 0) {
    const std::int64_t n = std::min<std::int64_t>(std::max(1, s.NrMiejsca), rys.LiczbaRekordow());
    if (rys.Czytaj(n - 1, r) != StanPliku::Ok) {
      Komunikat(w, "UWAGA", "Zadanie zniszczone");
      r = {};
    }
    (r.Strona == 1 ? RadioButtonZbrZew : RadioButtonZbrWew).SetChecked(true);
    (r.Trwanie == 2 ? RadioButtonSrednio : r.Trwanie == 3 ? RadioButtonDlugo : RadioButtonKrotko).SetChecked(true);
    (r.Cement == 2 ? RadioButtonWolny : r.Cement == 3 ? RadioButtonSzybki : RadioButtonZwykly).SetChecked(true);
    EditCzasB.SetText(DniZelbetPlytRysyPowlokiEn(r.T0));
    EditWiekB.SetText(DniZelbetPlytRysyPowlokiEn(r.T));
    ListBox1.Items().Clear();
    for (int i = 0; i < 100 && r.Okresy[i] >= 1; ++i) {
      ListBox1.Items().Add(std::to_string(r.Okresy[i]) + " dni/" + std::to_string(r.Temperatury[i]) + "°C");
      EditDni.SetText(DniZelbetPlytRysyPowlokiEn(r.Okresy[i]));
      EditTemp.SetText(std::to_string(r.Temperatury[i]) + "°C");
    }
    EditWilg.SetText(std::to_string(r.Wilgotnosc) + " %");
  }
  s.RysaPlyty = r;
  // 4, 5. The chosen variants.
  ZbierzWariantyDoRys();
  if (s.RysaPlyty.Wariant > 0) {
    s.WariantyDoRys = {s.RysaPlyty.Wariant};
    const std::size_t v = static_cast<std::size_t>(s.RysaPlyty.Wariant);
    if (v <= war.size()) s.MapaRys.NazwaWariantuRys = war[v - 1].Nazwa.Tekst();
  }
  // 6. fct,eff and its age.
  EditTemp.SetText("20°C");
  EditFct_Eff.SetText(FormatujWartosc(w.Liczby, 2, 4, 2, r.FctEff != 0 ? r.FctEff : z.Fctm) + " MPa");
  wczytywanie_ = false;
  EditCzasEff.SetText(DniZelbetPlytRysyPowlokiEn(r.WiekFctEff != 0 ? r.WiekFctEff : 28));
  wczytywanie_ = true;
  // 7.
  PokazWariantyRys(true);
  SpeedButtonDodaj.SetEnabled(true);
  wczytywanie_ = false;
  ButtonOK.SetFocus();
}

void TFormRysyPowEN::ZbierzWariantyDoRys() {
  TStanZelbetuPlyt& s = w_.ZelbetPlyt;
  if (s.WariantyDoRys.size() == 1) s.RysaPlyty.Wariant = s.WariantyDoRys.front();
  if (s.RysaPlyty.Wariant != 0) return;
  std::vector<TSchematObciazen> war;
  (void)CzytajPlik(w_, w_.Plik("WAR", sizeof(TSchematObciazen)), war);  // its message is shown
  s.WariantyDoRys.clear();
  for (std::size_t i = 0; i < war.size(); ++i)
    if (war[i].Rysy != 0) {
      s.WariantyDoRys.push_back(static_cast<std::int32_t>(i + 1));
      s.MapaRys.NazwaWariantuRys = war[i].Nazwa.Tekst();
    }
}

void TFormRysyPowEN::PokazWariantyRys(bool komunikat) {
  const TStanZelbetuPlyt& s = w_.ZelbetPlyt;
  const std::vector<std::int32_t>& v = s.WariantyDoRys;
  if (v.empty()) {
    if (komunikat) Komunikat(w_, "UWAGA", "Wybierz lub zdefiniuj kombinację", "charakterystyczną dla stanow użytkowalności");
    LabelRys.SetCaption("Brak wariantu do rys");
    LabelRys.SetVisible(!komunikat);
    SpeedButtonDoRys.SetVisible(false);
  } else {
    const std::string numer = NumerWariantuTekst(w_, v.front());
    LabelRys.SetCaption(v.size() == 1 ? numer + "." + s.MapaRys.NazwaWariantuRys
                                      : "Wariantów do rys: " + std::to_string(v.size()));
    LabelRys.SetVisible(true);
    SpeedButtonDoRys.SetVisible(true);
  }
  if (!komunikat) SpeedButtonUsunDodane.SetVisible(w_.LiczbaDodanych() > 0);
}

// fctm of the set at age t, by the set's own rule of strengths at an age;
// the set itself is restored unless `zostaw`.
double TFormRysyPowEN::FctmWWieku(int t, bool zostaw) {
  TZbrojenieObszaru& z = w_.ZelbetPlyt.AktualneDaneZelb;
  const TZbrojenieObszaru przed = z;
  z.WiekBetonu = t;
  WytrzymalosciBetonuEN(z, z.Fck);
  const double f = z.FctmT;
  if (!zostaw) z = przed;
  return f;
}

int TFormRysyPowEN::WiekEff() {
  const int t = Calkowita(w_, EditCzasEff);
  const int k = std::clamp(t, 3, NajwiekszyWiekEff());
  if (k != t && !EditCzasEff.Text().empty()) EditCzasEff.SetText(DniZelbetPlytRysyPowlokiEn(k));
  SpeedButtonCzasEff.SetVisible(k != 28);
  LabelCzasEff.SetVisible(k == 28);
  SpeedButtonFctEff.SetHint("Wartość obliczona dla " + std::to_string(k) + " dni");
  return k;
}

void TFormRysyPowEN::CzasEffZmiana() {
  if (wczytywanie_ || EditCzasEff.Text().empty()) return;
  const int t = WiekEff();
  EditFct_Eff.SetText(FormatujWartosc(w_.Liczby, 2, 4, 2, FctmWWieku(t, false)) + " MPa");
}

void TFormRysyPowEN::FctEffZmiana() {
  if (wczytywanie_) return;
  const double f = FctmWWieku(WiekEff(), true);
  const bool inna = std::abs(TekstNaLiczbe(w_.Liczby, EditFct_Eff.Text()) - f) > 0.01;
  SpeedButtonFctEff.SetVisible(inna);
  LabelFctEff.SetVisible(!inna);
}

void TFormRysyPowEN::FctEffPrzycisk() {
  EditFct_Eff.SetText(FormatujWartosc(w_.Liczby, 2, 4, 2, FctmWWieku(WiekEff(), true)) + " MPa");
  ButtonOK.SetFocus();
}

// The serviceability variant dialog for a new added variant; on OK it is
// the one variant of the crack computation.
void TFormRysyPowEN::NowyWariant() {
  Wyniki& w = w_;
  w.DefiniowanyWariant = w.LiczbaWariantow() + 1;
  TFormStanU d(w);
  d.SetLeft(Left() + 50);
  d.SetTop(Top() + 50);
  if (d.ShowModal() != ui::mrOk) return;
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  s.WariantyDoRys = {w.LiczbaWariantow()};
  TSchematObciazen war{};
  if (w.Plik("WAR", sizeof(TSchematObciazen)).Czytaj(w.LiczbaWariantow() - 1, war) == StanPliku::Ok)
    s.MapaRys.NazwaWariantuRys = war.Nazwa.Tekst();
  if (s.MapaRys.Okno.UkryjStrzalkiWariantu) s.MapaRys.Okno.UkryjStrzalkiWariantu();
  PokazWariantyRys(false);
  ButtonOK.SetFocus();
}

bool TFormRysyPowEN::ZapiszDaneRys() {
  Wyniki& w = w_;
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  TRysaPlyty& r = s.RysaPlyty;
  r = {};
  r.Dzialanie = 1;
  if (s.WariantyDoRys.size() == 1) r.Wariant = s.WariantyDoRys.front();
  r.WiekFctEff = static_cast<std::uint16_t>(std::clamp(Calkowita(w, EditCzasEff), 0, 65535));
  r.FctEff = TekstNaLiczbe(w.Liczby, EditFct_Eff.Text());
  r.Trwanie = RadioButtonSrednio.Checked() ? 2 : RadioButtonDlugo.Checked() ? 3 : 1;
  r.Cement = RadioButtonWolny.Checked() ? 2 : RadioButtonSzybki.Checked() ? 3 : 1;
  r.Strona = RadioButtonZbrZew.Checked() ? 1 : 0;
  r.T0 = Calkowita(w, EditCzasB);
  r.T = Calkowita(w, EditWiekB);
  r.Wilgotnosc = Calkowita(w, EditWilg);
  // The history: one interval from the boxes when the list is empty.
  if (ListBox1.Items().Count() == 0) {
    r.Okresy[0] = Calkowita(w, EditDni);
    r.Temperatury[0] = Calkowita(w, EditTemp);
  }
  for (int i = 0; i < std::min(ListBox1.Items().Count(), 100); ++i) {
    const std::string l = ListBox1.Items()[i];
    const std::size_t p = l.find('/');
    if (p == std::string::npos) continue;
    r.Okresy[i] = static_cast<std::int32_t>(std::nearbyint(TekstNaLiczbe(w.Liczby, l.substr(0, p))));
    r.Temperatury[i] = static_cast<std::int32_t>(std::nearbyint(TekstNaLiczbe(w.Liczby, l.substr(p + 1, 5))));
  }
  UzupelnijRekord(r);
  // The set's record, or a new file of one record per set.
  const PlikZadania rys = PlikZapisu();
  if (rys.Istnieje()) {
    if (!ZapisUdany(w, rys, rys.Zapisz(std::max(1, s.NrMiejsca) - 1, r))) return false;
  } else {
    const std::int64_t n = PlikZestawow(w).Istnieje() ? std::max<std::int64_t>(1, LiczbaZestawow(w)) : 1;
    if (!ZapisUdany(w, rys, rys.ZapiszWszystkie(std::vector<TRysaPlyty>(static_cast<std::size_t>(n), r)))) return false;
  }
  // The chosen variants marked in .WAR.
  if (!ZaznaczWarianty()) return true;
  const PlikZadania plikWar = w.Plik("WAR", sizeof(TSchematObciazen));
  for (std::int32_t v : s.WariantyDoRys) {
    TSchematObciazen war{};
    if (v < 1 || plikWar.Czytaj(v - 1, war) != StanPliku::Ok || war.Rysy == 1) continue;
    war.Rysy = 1;
    if (!ZapisUdany(w, plikWar, plikWar.Zapisz(v - 1, war))) return false;
  }
  return true;
}

int TFormRysyPowEN::KrokWiekuEff(int t, bool wGore) const { return std::clamp(t + (wGore ? 1 : -1), 3, 28); }

bool TFormRysyPowEN::UsunDaneBezWariantu() {
  Wyniki& w = w_;
  if (PlikOdczytu().Istnieje() && !Komunikat(w, "PYTANIE", "Usunąć dane do zarysowania?", "", "Tak", "Nie")) return false;
  UsunDaneRys();
  const PlikZadania plikWar = w.Plik("WAR", sizeof(TSchematObciazen));
  std::vector<TSchematObciazen> war;
  if (plikWar.Istnieje() && CzytajPlik(w, plikWar, war)) {
    const bool oznaczone = std::any_of(war.begin(), war.end(), [](const TSchematObciazen& r) { return r.Rysy != 0; });
    for (TSchematObciazen& r : war) r.Rysy = 0;
    if (oznaczone && !ZapisUdany(w, plikWar, plikWar.ZapiszWszystkie(war))) return false;
  }
  w.ZelbetPlyt.RysaPlyty = {};
  return true;
}

PlikZadania TFormRysyPowEN::PlikOdczytu() { return w_.Plik("RYS", sizeof(TRysaPlyty)); }

void TFormRysyPowEN::UsunDaneRys() {
  Wyniki& w = w_;
  TZbrojenieObszaru& z = w.ZelbetPlyt.AktualneDaneZelb;
  (void)UsunPlik(w, PlikOdczytu());  // its message is shown
  std::vector<TZbrojenieObszaru> zestawy = CzytajZestawy(w);
  if (!zestawy.empty()) {
    for (TZbrojenieObszaru& e : zestawy) e.RysaGora = e.RysaDol = 0;
    (void)ZapisUdany(w, PlikZestawow(w), PlikZestawow(w).ZapiszWszystkie(zestawy));  // its message is shown
  }
  z.RysaGora = z.RysaDol = z.RysaTarczy = 0;
}

bool TFormRysyPowEN::UsunDodane() {
  TStanZelbetuPlyt& s = w_.ZelbetPlyt;
  if (s.MapaRys.Okno.UsunWszystkieDodane) s.MapaRys.Okno.UsunWszystkieDodane();
  return true;
}

void TFormRysyPowEN::UsunWariantyDodatkowe() {
  TStanZelbetuPlyt& s = w_.ZelbetPlyt;
  if (!UsunDodane()) return;
  s.WariantyDoRys.clear();
  if (w_.LiczbaDodanych() > 0) {
    PokazWariantyRys(false);
    return;
  }
  UsunDaneRys();
  s.RysaPlyty = {};
  aktywowany_ = false;
  FormActivate();
}

void TFormRysyPowEN::ButtonOKClick() {
  if (ZapiszDaneRys()) SetModalResult(ui::mrOk);
}

int PokazRysyPowlokiEN(Wyniki& w) {
  TFormRysyPowEN f(w);
  const ui::TPoint p = MiejsceDialogow(w);
  f.SetLeft(p.X + 50);
  f.SetTop(p.Y + 50);
  return f.ShowModal();
}

namespace {

// The dialog as it opens on a shell set without crack data.
const ui::FormRegistration kRejestracjaRysPowlokiEN{"Varnel6", "TFormRysyPowEN", [] {
  return ui::MakeSample<Wyniki>([](Wyniki& w) { return std::make_unique<TFormRysyPowEN>(w); });
}};

}  // namespace

}  // namespace qd6::wyniki
