#include "results/design/zelbet_plyt/zelbet_plyt_otulenia_pola.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "common/klasy_betonu.h"
#include "common/komunikat.h"
#include "results/projekt_miejsca.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

namespace {

std::uint8_t Bajt(double v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0, 255.0)); }

double Wartosc(const UstawieniaLiczb& u, const ui::Edit& e, bool calkowite) {
  const double v = TekstNaLiczbe(u, e.Text());
  return calkowite ? std::trunc(v) : v;
}

}  // namespace

void OtworzPoleOdchylki(ui::Edit& e, ui::UpDown* strzalki, ui::Label* prefabrykaty, bool otwarte) {
  if (!otwarte) {
    if (prefabrykaty) prefabrykaty->SetVisible(false);
    e.SetText("10 mm");
  }
  e.SetReadOnly(!otwarte);
  e.SetColor(otwarte ? ui::clWindow : ui::clInfoBk);
  if (strzalki) strzalki->SetVisible(otwarte);
}

double OdchylkaZPola(const UstawieniaLiczb& u, ui::Edit& e, double min, double max, bool przepisz) {
  const double v = TekstNaLiczbe(u, e.Text());
  const double g = std::clamp(v, min, max);
  if (g != v && przepisz) e.SetText(FormatujLiczbe(u, 0, g) + " mm");
  return g;
}

void PodlaczPoleOdchylki(const UstawieniaLiczb& u, const PoleOdchylki& p) {
  p.Edit.OnKeyPress = [&u, p](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      p.Enter.SetVisible(false);
      const double v = std::clamp(Wartosc(u, p.Edit, p.Calkowite), p.Min, p.Max);
      if (p.Prefabrykaty) p.Prefabrykaty->SetVisible(v < 5);
      p.Edit.SetText((p.Calkowite ? FormatujLiczbe(u, 0, v) : FormatujWartosc(u, 0, 4, 4, v)) + " mm");
      if (p.Przelicz) p.Przelicz();
      p.OK.SetFocus();
      return;
    }
    FiltrujZnakLiczby(false, false, k);
    p.Enter.SetVisible(true);
  };
  p.Strzalki.OnClick = [&u, p](ui::Component*, ui::UDBtnType b) {
    p.Enter.SetVisible(false);
    const double v = std::clamp(Wartosc(u, p.Edit, p.Calkowite) + (b == ui::btNext ? 1 : -1), p.Min, p.Max);
    if (p.Prefabrykaty) p.Prefabrykaty->SetVisible(v < 5);
    p.Edit.SetText(FormatujLiczbe(u, 0, v) + " mm");
    if (p.Przelicz) p.Przelicz();
  };
}

void PodlaczPoleDodatku(const UstawieniaLiczb& u, const PoleDodatku& p, ui::Label& enter, ui::WinControl& ok,
                        const std::function<void()>& przelicz, const std::function<void()>& zmiana) {
  ui::CheckBox& c = p.Tick;
  ui::Edit& e = p.Edit;
  ui::UpDown& s = p.Strzalki;
  e.SetText("0 mm");
  e.SetReadOnly(true);
  e.SetColor(ui::clInfoBk);
  s.SetVisible(false);
  c.OnClick = [&c, &e, &s, przelicz](ui::Component*) {
    const bool z = c.Checked();
    e.SetReadOnly(!z);
    e.SetColor(z ? ui::clWindow : ui::clInfoBk);
    s.SetVisible(z);
    if (!z) e.SetText("0 mm");
    przelicz();
  };
  e.OnChange = [zmiana](ui::Component*) { zmiana(); };
  const RodzajDodatku rodzaj = p.Rodzaj;
  e.OnKeyPress = [&u, &e, &enter, &ok, rodzaj](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      enter.SetVisible(false);
      double v = TekstNaLiczbe(u, e.Text());
      if (rodzaj == RodzajDodatku::Bezpieczenstwo && v < 1) v = 1;
      if (rodzaj == RodzajDodatku::Redukcja && v > 0) v = -v;
      if (rodzaj == RodzajDodatku::RedukcjaDolna && v > 0) v = -1;
      e.SetText(FormatujWartosc(u, 0, 4, 4, v) + " mm");
      ok.SetFocus();
      return;
    }
    FiltrujZnakLiczby(false, rodzaj != RodzajDodatku::Bezpieczenstwo, k);
    enter.SetVisible(true);
  };
  s.OnClick = [&u, &e, &enter, rodzaj](ui::Component*, ui::UDBtnType b) {
    enter.SetVisible(false);
    double v = TekstNaLiczbe(u, e.Text()) + (b == ui::btNext ? 1 : -1);
    v = rodzaj == RodzajDodatku::Bezpieczenstwo ? std::max(v, 0.0) : std::min(v, 0.0);
    e.SetText(FormatujLiczbe(u, 0, v) + " mm");
  };
}

void WpiszDodatek(const UstawieniaLiczb& u, const PoleDodatku& p, int v) {
  if (v == 0) return;
  p.Edit.SetText(FormatujLiczbe(u, 0, p.Rodzaj == RodzajDodatku::Bezpieczenstwo ? v : -v) + " mm");
  p.Tick.SetChecked(true);
}

std::uint8_t DodatekZPola(const UstawieniaLiczb& u, const PoleDodatku& p) {
  if (!p.Tick.Checked()) return 0;
  const double v = std::trunc(TekstNaLiczbe(u, p.Edit.Text()));
  return Bajt(p.Rodzaj == RodzajDodatku::Bezpieczenstwo ? v : -v);
}

bool ProponujKlaseBetonu(Wyniki& w, ui::ComboBox& lista, int zapisana, bool& wczytywanie) {
  TZbrojenieObszaru& z = w.ZelbetPlyt.AktualneDaneZelb;
  const int min = MinimalnaKlasaBetonu(std::max(lista.ItemIndex(), 0));
  if (min == 0 || z.Beton >= min) return true;
  if (Komunikat(w, "PYTANIE", "Zamienić beton na " + NazwaBetonuEN(min) + "?", "", "Tak", "Nie")) {
    z.Beton = static_cast<std::uint8_t>(min);
    return true;
  }
  wczytywanie = true;
  lista.SetItemIndex(zapisana);
  wczytywanie = false;
  return false;
}

std::string NazwaBetonuZestawu(int beton) {
  return BetonEN(beton) ? NazwaBetonuEN(beton) : std::string("Inny");
}

namespace {

constexpr std::uint8_t kKodObiektu[3] = {0, 2, 1};  // "Strop A", "Strop B", "Fundament"

}  // namespace

void UstawStrone(ui::GroupBox& grupa, const char* napis, ui::Label& etykieta, ui::ComboBox& klasy,
                 ui::GroupBox& dodatki, const PoleDodatku* pola, const char* stal) {
  grupa.SetCaption(napis);
  etykieta.SetCaption("Klasa ekspozycji");
  WypelnijEkspozycje(klasy);
  dodatki.SetCaption(" Dodatki ");
  const char* const napisy[3] = {"Bezpieczeństwo", stal, "Ochrona betonu"};
  for (int i = 0; i < 3; ++i) pola[i].Tick.SetCaption(napisy[i]);
}

void UstawScieranie(const TPolaOtulin& p) {
  p.Scier.SetCaption("Ścieranie");
  p.ListaScier.Style = ui::csDropDownList;
  for (const char* n : {"XM1", "XM2", "XM3"}) p.ListaScier.Items().Add(n);
  p.EditScier.SetText("0 mm");
  p.EditScier.SetReadOnly(true);
  p.EditScier.SetColor(ui::clInfoBk);
  p.ListaScier.SetVisible(false);
  p.EditScier.SetVisible(false);
}

void UstawGrupeElementu(const TPolaOtulin& p) {
  p.LabelDKrusz.SetCaption("Średnica kruszywa");
  p.DKrusz.Style = ui::csDropDownList;
  for (const char* n : {"4 mm", "8 mm", "16 mm", "31,5 mm", "63 mm"}) p.DKrusz.Items().Add(n);
  p.LabelObiekt.SetCaption("Obiekt");
  p.Obiekt.Style = ui::csDropDownList;
  for (const char* n : {"Strop A", "Strop B", "Fundament"}) p.Obiekt.Items().Add(n);
  p.Obiekt.SetHint("Obustronne wysychanie");
  p.LabelPodloze.SetCaption("Podłoże");
  p.Podloze.Style = ui::csDropDownList;
  for (const char* n : {"Gruntowe", "Betonowe"}) p.Podloze.Items().Add(n);
  p.LabelPodloze.SetVisible(false);
  p.Podloze.SetVisible(false);
  const std::pair<ui::CheckBox*, const char*> ticki[] = {{&p.Plyta, "Płyta, belka"},
                                                          {&p.Kontrol, "Specjalna kontrola jakości betonu"},
                                                          {&p.Lat100, "Projektowanie na okres 100 lat"},
                                                          {&p.KontroOdch, "Korekta odchyłek"}};
  for (const auto& [tick, napis] : ticki) tick->SetCaption(napis);
  p.Plyta.SetChecked(true);
  OtworzPoleOdchylki(p.EditKontroOdch, &p.StrzalkiKontroOdch, &p.Prefabrykaty, false);
  p.Prefabrykaty.SetCaption("dla prefabrykatów");
}

ui::Item OpisGornejStrony(ui::GroupBox& grupa, ui::Label& etykieta, ui::ComboBox& klasy, ui::SpeedButton& opisKlas,
                          ui::GroupBox& dodatki, const TPolaOtulin& p, const TPomoceOtulin& h) {
  const auto& d = p.Dodatki;
  return ui::Group(
      grupa, {ui::Row{&etykieta, &klasy, &opisKlas},
              ui::Group(dodatki, ui::Grid(3, {&d[0].Tick, ui::Spin(d[0].Edit, d[0].Strzalki, 6), &h.Bezp, &d[1].Tick,
                                              ui::Spin(d[1].Edit, d[1].Strzalki, 6), &h.OchSt, &d[2].Tick,
                                              ui::Spin(d[2].Edit, d[2].Strzalki, 6), &h.OchBet})),
              ui::Row{&p.NierPow, &h.NierPow},
              ui::Row{&p.Scier, &p.ListaScier, ui::Chars(p.EditScier, 6), &h.Scier}});
}

ui::Item OpisDolnejStrony(ui::GroupBox& grupa, ui::Label& etykieta, ui::ComboBox& klasy, ui::GroupBox& dodatki,
                          const TPolaOtulin& p, const TPomoceOtulin& h) {
  const auto& d = p.Dodatki;
  return ui::Group(grupa, {ui::Row{&etykieta, &klasy},
                           ui::Group(dodatki, ui::Grid(2, {&d[3].Tick, ui::Spin(d[3].Edit, d[3].Strzalki, 6), &d[4].Tick,
                                                           ui::Spin(d[4].Edit, d[4].Strzalki, 6), &d[5].Tick,
                                                           ui::Spin(d[5].Edit, d[5].Strzalki, 6)})),
                           ui::Row{&p.Pref, &h.Pref}});
}

ui::Item OpisGrupyElementu(const TPolaOtulin& p, const TPomoceOtulin& h, ui::CheckBox* grunt,
                           ui::SpeedButton* pomocGrunt) {
  const ui::Grid listy(3, {&p.LabelDKrusz, &p.DKrusz, ui::Empty(), &p.LabelObiekt, &p.Obiekt, &h.Obiekt, &p.LabelPodloze,
                           &p.Podloze, ui::Empty()});
  const ui::Row odchylki{&p.KontroOdch, ui::Spin(p.EditKontroOdch, p.StrzalkiKontroOdch, 6), &p.Prefabrykaty};
  const ui::Grid ticki = grunt && pomocGrunt
                             ? ui::Grid(2, {&p.Plyta, &h.Plyta, &p.Kontrol, &h.Kontrol, &p.Lat100, &h.Lat100, odchylki,
                                            &h.Odch, grunt, pomocGrunt})
                             : ui::Grid(2, {&p.Plyta, &h.Plyta, &p.Kontrol, &h.Kontrol, &p.Lat100, &h.Lat100, odchylki,
                                            &h.Odch});
  return ui::Group(p.Element, ui::Row{listy, ui::Stretch(), ticki});
}

void ZmianaObiektu(const TPolaOtulin& p) {
  const bool fundament = p.Obiekt.ItemIndex() == 2;
  p.LabelPodloze.SetVisible(fundament);
  p.Podloze.SetVisible(fundament);
  p.Obiekt.SetHint(p.Obiekt.ItemIndex() <= 0 ? "Obustronne wysychanie" : "Jednostronne wysychanie");
}

void PodlaczScieranie(const TPolaOtulin& p, const bool& wczytywanie, const std::function<void()>& przelicz) {
  p.Scier.OnClick = [p, &wczytywanie, przelicz](ui::Component*) {
    const bool z = p.Scier.Checked();
    p.ListaScier.SetVisible(z);
    p.EditScier.SetVisible(z);
    if (!wczytywanie) {
      p.ListaScier.SetItemIndex(0);
      p.EditScier.SetText("5 mm");
    }
    przelicz();
  };
  p.ListaScier.OnChange = [p, przelicz](ui::Component*) {
    p.EditScier.SetText(std::to_string(5 * (std::max(p.ListaScier.ItemIndex(), 0) + 1)) + " mm");
    przelicz();
  };
}

double PobierzWyboryOtulin(const UstawieniaLiczb& u, const TPolaOtulin& p, TZbrojenieObszaru& z) {
  const double dev = OdchylkaZPola(u, p.EditKontroOdch, -1e300, 10);
  z.EkspozycjaGora = Bajt(p.EksG.ItemIndex());
  z.EkspozycjaDol = Bajt(p.EksD.ItemIndex());
  const std::array<PoleDodatku, 6>& d = p.Dodatki;
  z.DeltaCGamGora = DodatekZPola(u, d[0]);
  z.DeltaCStGora = DodatekZPola(u, d[1]);
  z.DeltaCAddGora = DodatekZPola(u, d[2]);
  z.DeltaCGamDol = DodatekZPola(u, d[3]);
  z.DeltaCStDol = DodatekZPola(u, d[4]);
  z.DeltaCAddDol = DodatekZPola(u, d[5]);
  z.NierownaPowierzchnia = p.NierPow.Checked() ? 1 : 0;
  z.Scieranie = p.Scier.Checked() ? Bajt(1 + std::max(p.ListaScier.ItemIndex(), 0)) : 0;
  z.NaPrefabrykacie = p.Pref.Checked() ? 1 : 0;
  z.PlytaBelka = p.Plyta.Checked() ? 1 : 0;
  z.KontrolaJakosci = p.Kontrol.Checked() ? 1 : 0;
  z.Okres100Lat = p.Lat100.Checked() ? 1 : 0;
  z.KorektaOdchylek = p.KontroOdch.Checked() ? Bajt(std::nearbyint(dev)) : 0;
  z.Obiekt = kKodObiektu[std::clamp(p.Obiekt.ItemIndex(), 0, 2)];
  if (z.Obiekt == 1) z.Podloze = Bajt(p.Podloze.ItemIndex());
  z.Kruszywo = Bajt(std::clamp(p.DKrusz.ItemIndex(), 0, 4));
  return dev;
}

void WpiszWyboryOtulin(const UstawieniaLiczb& u, const TPolaOtulin& p, const TZbrojenieObszaru& z) {
  if (z.WytrzKlasy == 0) {
    const int e = z.Beton == 1 ? 0 : 1;
    p.EksG.SetItemIndex(e);
    p.EksD.SetItemIndex(e);
    p.Obiekt.SetItemIndex(0);
    p.Podloze.SetItemIndex(0);
    p.ListaScier.SetItemIndex(0);
    p.EditKontroOdch.SetText("10 mm");
    return;
  }
  p.EksG.SetItemIndex(std::min<int>(z.EkspozycjaGora, 10));
  p.EksD.SetItemIndex(std::min<int>(z.EkspozycjaDol, 10));
  p.Obiekt.SetItemIndex(z.Obiekt == 1 ? 2 : (z.Obiekt == 2 ? 1 : 0));
  p.Podloze.SetItemIndex(std::min<int>(z.Podloze, 1));
  ZmianaObiektu(p);
  const int v[6] = {z.DeltaCGamGora, z.DeltaCStGora, z.DeltaCAddGora, z.DeltaCGamDol, z.DeltaCStDol, z.DeltaCAddDol};
  for (int i = 0; i < 6; ++i) WpiszDodatek(u, p.Dodatki[static_cast<std::size_t>(i)], v[i]);
  p.NierPow.SetChecked(z.NierownaPowierzchnia != 0);
  p.Pref.SetChecked(z.NaPrefabrykacie != 0);
  p.Plyta.SetChecked(z.PlytaBelka != 0);
  p.Kontrol.SetChecked(z.KontrolaJakosci != 0);
  p.Lat100.SetChecked(z.Okres100Lat != 0);
  if (z.Scieranie >= 1 && z.Scieranie <= 3) {
    p.Scier.SetChecked(true);
    p.ListaScier.SetItemIndex(z.Scieranie - 1);
    p.EditScier.SetText(std::to_string(5 * z.Scieranie) + " mm");
  }
  if (z.KorektaOdchylek != 0) {
    p.EditKontroOdch.SetText(FormatujLiczbe(u, 0, z.KorektaOdchylek) + " mm");
    p.KontroOdch.SetChecked(true);
  }
}

void WypelnijEkspozycje(ui::ComboBox& c) {
  c.Style = ui::csDropDownList;
  for (const char* n : NazwyEkspozycji) c.Items().Add(n);
}

}  // namespace qd6::wyniki
