#include "editor/okno/okno_formatu.h"
#include "editor/okno/obciazenia/masy/masa_pole.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "common/rekordy_modelu.h"
#include "common/rekordy_obciazen.h"
#include "common/typ_modelu.h"
#include "editor/edycja/fragmenty.h"
#include "editor/edytor.h"
#include "editor/geometria.h"
#include "editor/komunikaty.h"
#include "editor/model.h"
#include "editor/okno/etykiety_szkicu.h"
#include "editor/okno/lista_kolumn.h"
#include "editor/okno/odczyty.h"
#include "editor/okno/edycja/odczyty_wspolrzednych.h"
#include "editor/okno/edycja/fragmenty_okna.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/plaskie.h"
#include "editor/srodki.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/szkic.h"
#include "editor/okno/widok.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace {

// What the sums need of the task's materials, sections and thicknesses.
struct DaneMas {
  std::vector<double> Gestosc;    // kg/m³ per material (γ·1000/9,81)
  std::vector<double> Pole;       // m² per section
  std::vector<double> Obwod;      // m per section
  std::vector<double> MasaNaMetr; // kg/m per section, 0 when not given
  std::vector<double> Zbieznosc;  // mm/m per section, 0 unless tapered
  std::vector<double> Grubosc;    // m per thickness group
};

DaneMas CzytajDaneMas(const Edytor& e) {
  DaneMas d;
  std::vector<TMaterial> mat;
  if (e.zadanie.Pliki.MAT.Istnieje()) static_cast<void>(OdczytUdany(e, e.zadanie.Pliki.MAT, e.zadanie.Pliki.MAT.CzytajWszystkie(mat)));  // its message is shown
  for (const TMaterial& m : mat) d.Gestosc.push_back(m.CiezarObjetosciowy * 1000.0 / 9.81);
  std::vector<TPrzekroj> prz;
  if (e.zadanie.Pliki.PRZ.Istnieje()) static_cast<void>(OdczytUdany(e, e.zadanie.Pliki.PRZ, e.zadanie.Pliki.PRZ.CzytajWszystkie(prz)));  // its message is shown
  for (const TPrzekroj& p : prz) {
    d.Pole.push_back(p.A / 10000.0);
    d.Obwod.push_back(p.Obwod / 100.0);
    d.MasaNaMetr.push_back(p.WartoscOpisu);
    d.Zbieznosc.push_back(p.Zmienny != 0 && std::fabs(p.Zbieznosc) >= 0.1 ? p.Zbieznosc : 0.0);
  }
  std::vector<TGrubosc> gru;
  if (e.zadanie.Pliki.GRU.Istnieje()) static_cast<void>(OdczytUdany(e, e.zadanie.Pliki.GRU, e.zadanie.Pliki.GRU.CzytajWszystkie(gru)));  // its message is shown
  for (const TGrubosc& g : gru) {
    double t = 0;
    if (g.h > 0 && g.T == 0) t = g.h;
    else if (g.T > 0 && g.h >= 0) t = g.C;
    d.Grubosc.push_back(t);
  }
  return d;
}

// The value of a 1-based number's entry; 0 for a number without a record.
double WartoscMasaPole(const std::vector<double>& v, int n) {
  return n >= 1 && static_cast<std::size_t>(n) <= v.size() ? v[static_cast<std::size_t>(n - 1)] : 0.0;
}

double DlugoscPreta(const Edytor& e, const TPret& p) {
  const auto& w = e.WspolrzedneWezlow;
  const auto a = static_cast<std::size_t>(std::abs(p.Wezel1)), b = static_cast<std::size_t>(p.Wezel2);
  if (a < 1 || b < 1 || a > w.size() || b > w.size()) return 0;
  return std::hypot(w[b - 1].x - w[a - 1].x, w[b - 1].y - w[a - 1].y, w[b - 1].z - w[a - 1].z);
}

// The bar's mass: its first material and section (the area A, which is the
// mean area of a tapered section), and the second pair, always with its
// plain area, when both are given.
double MasaPreta(const DaneMas& d, const TPret& p, double L, double A) {
  double m = L * WartoscMasaPole(d.Gestosc, p.Material) * A;
  if (p.Material2 != 0 && p.Przekroj2 != 0) m += L * WartoscMasaPole(d.Gestosc, p.Material2) * WartoscMasaPole(d.Pole, p.Przekroj2);
  return m;
}

// The area of the bar's first section; false when a tapered one cannot be
// read.
bool PolePreta(const DaneMas& d, PolaPretowZmiennych& zmienne, const TPret& p, double& A) {
  const double k = WartoscMasaPole(d.Zbieznosc, p.Przekroj);
  if (k == 0) {
    A = WartoscMasaPole(d.Pole, p.Przekroj);
    return true;
  }
  return zmienne.Pole(p, k, A);
}

double MasaPlaskiego(const DaneMas& d, const TElementPlaski& p, double pole) {
  double m = pole * WartoscMasaPole(d.Gestosc, p.Material) * WartoscMasaPole(d.Grubosc, p.Grubosc);
  if (p.Material2 != 0 && p.Grubosc2 != 0) m += pole * WartoscMasaPole(d.Gestosc, p.Material2) * WartoscMasaPole(d.Grubosc, p.Grubosc2);
  return m;
}

}  // namespace

double MasySkupioneWidoczne(const Edytor& e, std::vector<double>* wezlom) {
  if (!e.zadanie.Pliki.MAS.Istnieje()) return 0;
  std::vector<TMasa> masy;
  if (!OdczytUdany(e, e.zadanie.Pliki.MAS, e.zadanie.Pliki.MAS.CzytajWszystkie(masy))) return 0;
  double suma = 0;
  for (const TMasa& m : masy) {
    const std::size_t w = static_cast<std::size_t>(m.Wezel);
    if (m.Wezel < 1 || w > e.WidoczneWezly.size() || !e.WidoczneWezly[w - 1]) continue;
    suma += m.Masa;
    if (wezlom != nullptr && w <= wezlom->size()) (*wezlom)[w - 1] += m.Masa;
  }
  return suma;
}

bool LiczMaseIPole(Edytor& e, bool calyModel, TMasaIPole& wynik) {
  const DaneMas d = CzytajDaneMas(e);
  // Bars without a material take material 1; with several materials the
  // user is to check them.
  bool bezMaterialu = false;
  for (TPret& p : e.ElementyPretowe)
    if (p.Wezel1 > 0 && p.Material == 0) p.Material = 1, bezMaterialu = true;
  if (bezMaterialu) {
    static_cast<void>(ZapiszPrety(e));  // its message is shown
    if (d.Gestosc.size() > 1) {
      KomunikatEdytora(e, "UWAGA", "Sprawdź materiał", "", "OK");
      return false;
    }
  }
  wynik = {};
  const bool obiekt = TypModelu(e.Naglowek()) == TypModeluZadania::Powloka;
  if (!(obiekt && e.Rysunek.TylkoPlyty)) {
    PolaPretowZmiennych zmienne(e);
    for (std::size_t i = 0; i < e.ElementyPretowe.size(); ++i) {
      const TPret& p = e.ElementyPretowe[i];
      if (p.Wezel1 <= 0 || (!calyModel && !PretWidoczny(e, static_cast<std::int32_t>(i + 1)))) continue;
      const double L = DlugoscPreta(e, p);
      const double q = WartoscMasaPole(d.MasaNaMetr, p.Przekroj);
      double A = 0;
      if (q > 0) wynik.Masa += q * L;
      else if (!PolePreta(d, zmienne, p, A)) return false;
      else wynik.Masa += MasaPreta(d, p, L, A);
      wynik.PolePretow += L * WartoscMasaPole(d.Obwod, p.Przekroj);
    }
  }
  if (!(obiekt && e.Rysunek.TylkoBelki)) {
    for (std::size_t i = 0; i < e.ElementyPlaskie.size(); ++i) {
      const TElementPlaski& p = e.ElementyPlaskie[i];
      if (p.Wezly[0] <= 0 || (!calyModel && !ElementPlaskiWidoczny(e, static_cast<std::int32_t>(i + 1)))) continue;
      bool zdegenerowany = false;
      const double pole = std::fabs(GeometriaElementuPlaskiego(e, p.Wezly, zdegenerowany));
      wynik.PolePlaskich += pole;
      wynik.Masa += MasaPlaskiego(d, p, pole);
    }
  }
  return true;
}

void RysujSrodekMasy(const Edytor& e, ui::Canvas& c) {
  const StanRysunku& s = e.Rysunek;
  if (!s.PokazSrodekMasy) return;
  const ui::TPoint p = RzutujPunkt(e, {s.SrodekMasy[0], s.SrodekMasy[1], s.SrodekMasy[2]});
  c.Pen.Mode = ui::pmCopy;
  c.Pen.Style = ui::psSolid;
  c.Pen.Width = 2;
  c.Pen.Color = s.KolorCzerwony;
  c.MoveTo(p.X - 5, p.Y - 5);
  c.LineTo(p.X + 5, p.Y + 5);
  c.MoveTo(p.X - 5, p.Y + 5);
  c.LineTo(p.X + 5, p.Y - 5);
  c.Pen.Width = 1;
  auto liczba = [&e](double v) { return FormatujWartosc(e.Liczby, 0, 4, 4, v) + "m"; };
  const ui::TSize r = RamkaRysunku(e);
  RysujEtykieteObok(e, c, r.cx, r.cy, p, false, true, ui::clAqua,
                    {"Xsc=" + liczba(s.SrodekMasy[0]), "Ysc=" + liczba(s.SrodekMasy[1]), "Zsc=" + liczba(s.SrodekMasy[2])});
}

void RysujDlugoscObrysu(Edytor& e, ui::Canvas& c) {
  if (e.zadanie.Naglowek.PokazGrubosci == 0) return;
  const auto& w = e.WspolrzedneWezlow;
  const auto& pw = e.Widok.PunktyWezlow;
  if (w.size() < 93 || pw.size() < 93) return;
  if (e.Rysunek.BrzegiPlaskich.empty() && !e.ElementyPlaskie.empty()) ObliczRzutModelu(e);
  auto podparty = [&e](std::int32_t n) {
    return std::any_of(e.PodporyWezlow.begin(), e.PodporyWezlow.end(), [n](const TPodpora& p) { return p.Wezel == n; });
  };
  auto dlugosc = [&w](std::int32_t a, std::int32_t b) {
    return std::hypot(w[a - 1].x - w[b - 1].x, w[a - 1].y - w[b - 1].y);
  };
  const double r = dlugosc(92, 93);
  double L = 0, sx = 0, sy = 0;
  // Each edge once: the list may hold it both ways (a, b) and (b, a).
  for (const auto& [a, b] : e.Rysunek.BrzegiPlaskich) {
    if (a >= b || a < 1 || a > static_cast<std::int32_t>(w.size()) || b > static_cast<std::int32_t>(w.size()) ||
        !podparty(a) || !podparty(b))
      continue;
    const double l = dlugosc(a, b);
    L += l;
    sx += l * (w[a - 1].x + w[b - 1].x) / 2;
    sy += l * (w[a - 1].y + w[b - 1].y) / 2;
  }
  auto liczba = [&e](double v) { return FormatujWartosc(e.Liczby, 0, 4, 4, v) + " m"; };
  const ui::TSize ramka = RamkaRysunku(e);
  const ui::TPoint srodek{(pw[91].X + pw[92].X) / 2, (pw[91].Y + pw[92].Y) / 2};
  RysujEtykieteObok(e, c, ramka.cx, ramka.cy, srodek, false, true, ui::clAqua, {"r= " + liczba(r), "L= " + liczba(L)});
  if (L <= 0) return;
  const double xs = sx / L, ys = sy / L;
  const ui::TPoint p = RzutujPunkt(e, {xs, ys, 0});
  c.Pen.Mode = ui::pmCopy;
  c.Pen.Style = ui::psSolid;
  c.Pen.Width = 2;
  c.Pen.Color = e.Rysunek.KolorCzerwony;
  c.Brush.Style = ui::bsClear;
  c.Ellipse(p.X - 3, p.Y - 3, p.X + 4, p.Y + 4);
  c.Pen.Width = 1;
  RysujEtykieteObok(e, c, ramka.cx, ramka.cy, p, false, true, ui::clAqua, {"xS= " + liczba(xs), "yS= " + liczba(ys)});
}

bool SrodekCiezkosci(Edytor& e, double& xs, double& ys, double& zs) {
  const DaneMas d = CzytajDaneMas(e);
  const auto& w = e.WspolrzedneWezlow;
  std::vector<double> m(w.size(), 0.0);
  auto dodaj = [&m](std::int32_t n, double v) {
    if (n >= 1 && static_cast<std::size_t>(n) <= m.size()) m[static_cast<std::size_t>(n - 1)] += v;
  };
  {
    PolaPretowZmiennych zmienne(e);
    for (std::size_t i = 0; i < e.ElementyPretowe.size(); ++i) {
      const TPret& p = e.ElementyPretowe[i];
      if (p.Wezel1 <= 0 || !PretWidoczny(e, static_cast<std::int32_t>(i + 1))) continue;
      double A = 0;
      if (!PolePreta(d, zmienne, p, A)) return false;
      const double mp = MasaPreta(d, p, DlugoscPreta(e, p), A);
      dodaj(p.Wezel1, mp / 2);
      dodaj(p.Wezel2, mp / 2);
    }
  }
  const bool osiowa = TypModelu(e.Naglowek()) == TypModeluZadania::OsiowaSymetria;
  for (std::size_t i = 0; i < e.ElementyPlaskie.size(); ++i) {
    const TElementPlaski& p = e.ElementyPlaskie[i];
    if (p.Wezly[0] <= 0 || !ElementPlaskiWidoczny(e, static_cast<std::int32_t>(i + 1))) continue;
    bool zdegenerowany = false;
    const double G = std::fabs(GeometriaElementuPlaskiego(e, p.Wezly, zdegenerowany));
    const int k = static_cast<int>(std::count_if(std::begin(p.Wezly), std::end(p.Wezly), [](std::int32_t n) { return n > 0; }));
    if (k == 0) continue;
    for (std::int32_t n : p.Wezly) {
      if (n <= 0 || static_cast<std::size_t>(n) > w.size()) continue;
      if (osiowa)
        dodaj(n, 2 * std::numbers::pi * w[static_cast<std::size_t>(n - 1)].x * G * WartoscMasaPole(d.Gestosc, p.Material) / k);
      else
        dodaj(n, MasaPlaskiego(d, p, G) / k);
    }
  }
  static_cast<void>(MasySkupioneWidoczne(e, &m));  // called for the masses it marks in m
  double M = 0, sx = 0, sy = 0, sz = 0;
  for (std::size_t i = 0; i < m.size(); ++i) {
    if (i >= e.WidoczneWezly.size() || !e.WidoczneWezly[i]) continue;
    M += m[i];
    sx += m[i] * w[i].x;
    sy += m[i] * w[i].y;
    sz += m[i] * w[i].z;
  }
  if (M <= 0) return false;
  xs = sx / M, ys = sy / M, zs = sz / M;
  return true;
}

TFormMasaPole::TFormMasaPole(Edytor&, bool fragment, bool jedenPrzekroj, bool lista) : Form("TFormMasaPole") {
  SetCaption(fragment ? "Wybrany fragment" : "Model");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  GroupBoxSrodek.SetCaption(fragment ? " Środek ciężkości fragmentu " : " Środek ciężkości ");
  SpeedButtonZrodlo.SetCaption("X=0; Y=0; Z=0");
  SpeedButtonZrodlo.SetHint("Początek głównego układu współrzędnych");
  // The section arrows while one section's fragment is shown; the list of
  // masses by sections while every bar and no plane element is shown. The
  // window is smaller without any of them.
  SpeedButtonPlus.SetCaption("Następny");
  SpeedButtonMinus.SetCaption("Poprzedni");
  SpeedButtonPlus.SetHint("Przekrój");
  SpeedButtonMinus.SetHint("Przekrój");
  SpeedButtonLista.SetCaption("Lista mas przekrojów");
  SpeedButtonPlus.SetVisible(jedenPrzekroj);
  SpeedButtonMinus.SetVisible(jedenPrzekroj);
  SpeedButtonLista.SetVisible(!jedenPrzekroj && lista);
  SpeedButtonHelp.SetCaption("?");
  ButtonOK.SetCaption("OK");
  ButtonOK.OnClick = [this](ui::Component*) { SetModalResult(ui::mrOk); };
  // The weight, the masses and the areas (written when the values are
  // known, so as wide as the window), the centre of gravity, the section
  // arrows or the list, the buttons.
  std::vector<ui::Item> wyniki;
  for (ui::Label* l : {&LabelCiezar, &LabelMasa, &LabelSkup, &Labelbelki, &LabelPlaskie}) wyniki.push_back(ui::Item(l).MinWidth(220));
  const auto znika = [](ui::Control& c) { return ui::Item(&c).Collapse(); };
  ui::Describe(*this, {ui::Column(wyniki).Gap(4),
                       ui::Group(GroupBoxSrodek, {ui::Item(&LabelXs).MinWidth(200), ui::Item(&LabelYs).MinWidth(200),
                                                  ui::Item(&LabelZs).MinWidth(200), &SpeedButtonZrodlo}),
                       ui::Row{znika(SpeedButtonMinus), znika(SpeedButtonPlus)}, ui::Item(&SpeedButtonLista).Fill().Collapse(),
                       ui::Buttons{&SpeedButtonHelp, &ButtonOK, ui::Stretch()}});
}

MasaPoleOkna::MasaPoleOkna(TFormDane& okno, Edytor& e)
    : MasaiPole(&okno.Rozne, "MasaiPole", "Masa, pole, środek.."), okno_(okno), e_(e) {
  MasaiPole.OnClick = [this](ui::Component*) { PokazMaseIPole(); };
  // With the full range of options, a material and a section or a
  // thickness group.
  okno_.PopupMenuPokaz.OnPopup = [this, dalej = okno_.PopupMenuPokaz.OnPopup](ui::Component* c) {
    if (dalej) dalej(c);
    MasaiPole.SetVisible(okno_.SpeedButtonMenu.Down() && e_.Pliki().MAT.LiczbaRekordow() > 0 &&
                         (e_.Pliki().PRZ.LiczbaRekordow() > 0 || e_.Pliki().GRU.LiczbaRekordow() > 0));
  };
}

void MasaPoleOkna::Opisz(TFormMasaPole& d, const TMasaIPole& w, double skupiona) {
  const double masa = w.Masa + skupiona;
  auto liczba = [this](double v) { return FormatujWartosc(e_.Liczby, 0, 4, 4, v); };
  auto wTonach = [&liczba](double kg) { return kg > 1000 ? liczba(kg / 1000) + " t" : liczba(kg) + " kg"; };
  d.LabelCiezar.SetCaption("Ciężar: " + liczba(masa * 9.81 / 1000) + " kN");
  d.LabelMasa.SetCaption("Masa: " + wTonach(masa));
  d.LabelSkup.SetCaption("Masa skupiona: " + wTonach(skupiona));
  d.LabelSkup.SetVisible(skupiona > 0);
  d.Labelbelki.SetCaption("Pole prętów: " + liczba(w.PolePretow) + " m^2");
  d.Labelbelki.SetVisible(w.PolePretow > 0);
  d.LabelPlaskie.SetCaption("Pole płaskich: " + liczba(w.PolePlaskich) + " m^2");
  d.LabelPlaskie.SetVisible(w.PolePlaskich > 0);
}

void MasaPoleOkna::KrokPrzekroju(TFormMasaPole& d, std::int32_t krok) {
  okno_.Fragmenty->KrokJednegoPrzekroju(krok);
  d.SetCaption(okno_.SpeedButtonFrag.Caption());
  TMasaIPole w;
  if (!LiczMaseIPole(e_, false, w)) return;
  Opisz(d, w, 0);
}

void MasaPoleOkna::ListaMasPrzekrojow() {
  std::vector<TPrzekroj> prz;
  if (!OdczytUdany(e_, e_.Pliki().PRZ, e_.Pliki().PRZ.CzytajWszystkie(prz))) return;
  std::vector<double> masy;
  for (std::size_t s = 1; s <= prz.size(); ++s) {
    e_.WidocznePrety.assign(e_.ElementyPretowe.size(), 0);
    for (std::size_t i = 0; i < e_.ElementyPretowe.size(); ++i)
      e_.WidocznePrety[i] = e_.ElementyPretowe[i].Przekroj == static_cast<std::uint8_t>(s) ? 1 : 0;
    TMasaIPole w;
    const bool ok = LiczMaseIPole(e_, false, w);
    if (!ok) break;
    masy.push_back(w.Masa);
  }
  // Every existing bar is shown again.
  e_.WidocznePrety.assign(e_.ElementyPretowe.size(), 1);
  if (masy.size() != prz.size()) return;
  PokazListeZFormatem(okno_, e_, "TFormListy", "Masy wg przekrojów", {"Nr", " Opis ", " masa[ton] "}, [&] {
    std::vector<std::vector<std::string>> wiersze;
    for (std::size_t s = 1; s <= prz.size(); ++s) {
      std::string nazwa = prz[s - 1].Nazwa.Tekst();
      if (nazwa.size() > 40) nazwa.resize(40);
      wiersze.push_back(
          {std::to_string(s), nazwa, FormatujLiczbe(e_.Liczby, e_.Naglowek().MiejscaListy, masy[s - 1] / 1000)});
    }
    return wiersze;
  });
}

void MasaPoleOkna::DodajWezelZrodla(TFormMasaPole& d) {
  const std::int32_t n = DopiszWezel(e_, {0, 0, 0});
  okno_.Zoom1_1.Click();
  TOdczytRysunku o{};
  o.Rodzaj = kOdczytWspolrzednych;
  o.Numer = n;
  e_.Opisy.OdczytyRysunku.push_back(o);
  okno_.EdycjaGeometrii->PokazWsp->SetChecked(true);
  e_.Rysunek.PokazWsp = true;
  okno_.Przerysuj();
  d.SpeedButtonZrodlo.SetEnabled(false);
  wezelZrodla_ = true;
}

void MasaPoleOkna::PokazMaseIPole() {
  TMasaIPole w;
  if (!LiczMaseIPole(e_, false, w)) return;
  const double skupiona = MasySkupioneWidoczne(e_);
  okno_.KoniecTrybuEdycji(false, false);
  wezelZrodla_ = false;
  {
    const bool jeden = okno_.Fragmenty->JedenPrzekroj();
    bool wszystkiePrety = true, zadenPlaski = true;
    for (std::int32_t n = 1; n <= static_cast<std::int32_t>(e_.ElementyPretowe.size()); ++n)
      if (e_.ElementyPretowe[static_cast<std::size_t>(n - 1)].Wezel1 > 0 && !PretWidoczny(e_, n)) wszystkiePrety = false;
    for (std::int32_t n = 1; n <= static_cast<std::int32_t>(e_.ElementyPlaskie.size()); ++n)
      if (ElementPlaskiWidoczny(e_, n)) zadenPlaski = false;
    TFormMasaPole d(e_, FragmentPokazany(e_), jeden, wszystkiePrety && zadenPlaski && !e_.ElementyPretowe.empty());
    if (jeden) d.SetCaption(okno_.SpeedButtonFrag.Caption());
    Opisz(d, w, skupiona);
    double xs = 0, ys = 0, zs = 0;
    const bool srodek = SrodekCiezkosci(e_, xs, ys, zs);
    d.GroupBoxSrodek.SetVisible(srodek);
    auto liczba = [this](double v) { return FormatujWartosc(e_.Liczby, 0, 4, 4, v); };
    d.LabelXs.SetCaption("Xs= " + liczba(xs) + " m");
    d.LabelYs.SetCaption("Ys= " + liczba(ys) + " m");
    d.LabelZs.SetCaption("Zs= " + liczba(zs) + " m");
    // The centre marked on the sketch while the summary is open.
    StanRysunku& r = e_.Rysunek;
    r.PokazSrodekMasy = srodek;
    r.SrodekMasy[0] = xs, r.SrodekMasy[1] = ys, r.SrodekMasy[2] = zs;
    if (srodek) okno_.Przerysuj();
    d.SpeedButtonPlus.OnClick = [this, &d](ui::Component*) { KrokPrzekroju(d, 1); };
    d.SpeedButtonMinus.OnClick = [this, &d](ui::Component*) { KrokPrzekroju(d, -1); };
    d.SpeedButtonLista.OnClick = [this](ui::Component*) { ListaMasPrzekrojow(); };
    d.SpeedButtonZrodlo.OnClick = [this, &d](ui::Component*) { DodajWezelZrodla(d); };
    okno_.PokazDialog(d);
    e_.Rysunek.PokazSrodekMasy = false;
  }
  // The origin node goes with the nodes no element uses, its read-out with
  // the coordinate read-outs, and the view is fitted again.
  if (wezelZrodla_) {
    wezelZrodla_ = false;
    okno_.EdycjaGeometrii->UsunZbedneWez.Click();
    UsunOpisyRodzaju(e_, kOdczytWspolrzednych, 0);
    okno_.Zoom1_1.Click();
  }
  okno_.KoniecTrybuEdycji(true, true);
}

namespace {

// One section's fragment: the section arrows shown.
const ui::FormRegistration kRejestracjaMasyIPola{"Tobrin6", "TFormMasaPole", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) { return std::make_unique<TFormMasaPole>(e, true, true, false); });
}};

}  // namespace

}  // namespace qd6::edytor
