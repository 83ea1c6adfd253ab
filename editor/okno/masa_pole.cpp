#include "editor/okno/masa_pole.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "common/komunikat.h"
#include "common/liczby.h"
#include "common/rekordy_modelu.h"
#include "common/rekordy_obciazen.h"
#include "common/typ_modelu.h"
#include "editor/edycja/fragmenty.h"
#include "editor/edytor.h"
#include "editor/geometria.h"
#include "editor/komunikaty.h"
#include "editor/model.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/szkic.h"

namespace qd6::edytor {

namespace {

// What the sums need of the task's materials, sections and thicknesses.
struct DaneMas {
  std::vector<double> Gestosc;    // kg/m³ per material (γ·1000/9,81)
  std::vector<double> Pole;       // m² per section
  std::vector<double> Obwod;      // m per section
  std::vector<bool> Zmienny;      // a tapered section
  std::vector<double> Grubosc;    // m per thickness group
};

DaneMas CzytajDaneMas(const Edytor& e) {
  DaneMas d;
  std::vector<TMaterial> mat;
  if (e.zadanie.Pliki.MAT.Istnieje()) static_cast<void>(OdczytUdany(e, e.zadanie.Pliki.MAT, e.zadanie.Pliki.MAT.CzytajWszystkie(mat)));
  for (const TMaterial& m : mat) d.Gestosc.push_back(m.CiezarObjetosciowy * 1000.0 / 9.81);
  std::vector<TPrzekroj> prz;
  if (e.zadanie.Pliki.PRZ.Istnieje()) static_cast<void>(OdczytUdany(e, e.zadanie.Pliki.PRZ, e.zadanie.Pliki.PRZ.CzytajWszystkie(prz)));
  for (const TPrzekroj& p : prz) {
    d.Pole.push_back(p.A / 10000.0);
    d.Obwod.push_back(p.Obwod / 100.0);
    d.Zmienny.push_back(p.Zmienny != 0 && std::fabs(p.Zbieznosc) >= 0.1);
  }
  std::vector<TGrubosc> gru;
  if (e.zadanie.Pliki.GRU.Istnieje()) static_cast<void>(OdczytUdany(e, e.zadanie.Pliki.GRU, e.zadanie.Pliki.GRU.CzytajWszystkie(gru)));
  for (const TGrubosc& g : gru) {
    double t = 0;
    if (g.h > 0 && g.T == 0) t = g.h;
    else if (g.T > 0 && g.h >= 0) t = g.C;
    d.Grubosc.push_back(t);
  }
  return d;
}

// The value of a 1-based number's entry; 0 for a number without a record.
double Wartosc(const std::vector<double>& v, int n) {
  return n >= 1 && static_cast<std::size_t>(n) <= v.size() ? v[static_cast<std::size_t>(n - 1)] : 0.0;
}

double DlugoscPreta(const Edytor& e, const TPret& p) {
  const auto& w = e.WspolrzedneWezlow;
  const auto a = static_cast<std::size_t>(std::abs(p.Wezel1)), b = static_cast<std::size_t>(p.Wezel2);
  if (a < 1 || b < 1 || a > w.size() || b > w.size()) return 0;
  return std::hypot(w[b - 1].x - w[a - 1].x, w[b - 1].y - w[a - 1].y, w[b - 1].z - w[a - 1].z);
}

// The bar's mass: its first material and section, and the second pair when
// both are given.
double MasaPreta(const DaneMas& d, const TPret& p, double L) {
  double m = L * Wartosc(d.Gestosc, p.Material) * Wartosc(d.Pole, p.Przekroj);
  if (p.Material2 != 0 && p.Przekroj2 != 0) m += L * Wartosc(d.Gestosc, p.Material2) * Wartosc(d.Pole, p.Przekroj2);
  return m;
}

double MasaPlaskiego(const DaneMas& d, const TElementPlaski& p, double pole) {
  double m = pole * Wartosc(d.Gestosc, p.Material) * Wartosc(d.Grubosc, p.Grubosc);
  if (p.Material2 != 0 && p.Grubosc2 != 0) m += pole * Wartosc(d.Gestosc, p.Material2) * Wartosc(d.Grubosc, p.Grubosc2);
  return m;
}

bool Zmienny(const DaneMas& d, const TPret& p) {
  return p.Przekroj >= 1 && static_cast<std::size_t>(p.Przekroj) <= d.Zmienny.size() && d.Zmienny[p.Przekroj - 1];
}

// The lumped masses of .MAS at the shown nodes.
double MasySkupione(const Edytor& e, std::vector<double>* wezlom = nullptr) {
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

}  // namespace

bool LiczMaseIPole(Edytor& e, bool calyModel, TMasaIPole& wynik) {
  const DaneMas d = CzytajDaneMas(e);
  // Bars without a material take material 1; with several materials the
  // user is to check them.
  bool bezMaterialu = false;
  for (TPret& p : e.ElementyPretowe)
    if (p.Wezel1 > 0 && p.Material == 0) p.Material = 1, bezMaterialu = true;
  if (bezMaterialu) {
    static_cast<void>(ZapiszPrety(e));
    if (d.Gestosc.size() > 1) {
      KomunikatEdytora(e, "UWAGA", "Sprawdź materiał", "", "OK");
      return false;
    }
  }
  wynik = {};
  const bool obiekt = TypModelu(e.Naglowek()) == TypModeluZadania::Powloka;
  if (!(obiekt && e.Rysunek.TylkoPlyty)) {
    for (std::size_t i = 0; i < e.ElementyPretowe.size(); ++i) {
      const TPret& p = e.ElementyPretowe[i];
      if (p.Wezel1 <= 0 || (!calyModel && !PretWidoczny(e, static_cast<std::int32_t>(i + 1)))) continue;
      if (Zmienny(d, p)) {
        KomunikatEdytora(e, "UWAGA", "W opracowaniu", "", "OK");
        return false;
      }
      const double L = DlugoscPreta(e, p);
      wynik.Masa += MasaPreta(d, p, L);
      wynik.PolePretow += L * Wartosc(d.Obwod, p.Przekroj);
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

bool SrodekCiezkosci(const Edytor& e, double& xs, double& ys, double& zs) {
  const DaneMas d = CzytajDaneMas(e);
  const auto& w = e.WspolrzedneWezlow;
  std::vector<double> m(w.size(), 0.0);
  auto dodaj = [&m](std::int32_t n, double v) {
    if (n >= 1 && static_cast<std::size_t>(n) <= m.size()) m[static_cast<std::size_t>(n - 1)] += v;
  };
  for (std::size_t i = 0; i < e.ElementyPretowe.size(); ++i) {
    const TPret& p = e.ElementyPretowe[i];
    if (p.Wezel1 <= 0 || !PretWidoczny(e, static_cast<std::int32_t>(i + 1))) continue;
    const double mp = MasaPreta(d, p, DlugoscPreta(e, p));
    dodaj(p.Wezel1, mp / 2);
    dodaj(p.Wezel2, mp / 2);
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
        dodaj(n, 2 * std::numbers::pi * w[static_cast<std::size_t>(n - 1)].x * G * Wartosc(d.Gestosc, p.Material) / k);
      else
        dodaj(n, MasaPlaskiego(d, p, G) / k);
    }
  }
  static_cast<void>(MasySkupione(e, &m));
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

TFormMasaPole::TFormMasaPole(Edytor& e, bool fragment) : Form("TFormMasaPole"), e_(e) {
  SetCaption(fragment ? "Wybrany fragment" : "Model");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  int y = 8;
  for (ui::Label* l : {&LabelCiezar, &LabelMasa, &LabelSkup, &Labelbelki, &LabelPlaskie}) {
    l->SetBounds(12, y, 220, 16);
    y += 20;
  }
  GroupBoxSrodek.SetCaption(fragment ? " Środek ciężkości fragmentu " : " Środek ciężkości ");
  GroupBoxSrodek.SetBounds(8, y + 4, 230, 76);
  LabelXs.SetBounds(10, 18, 200, 16);
  LabelYs.SetBounds(10, 36, 200, 16);
  LabelZs.SetBounds(10, 54, 200, 16);
  y += 88;
  SpeedButtonHelp.SetBounds(8, y, 25, 28);
  SpeedButtonHelp.SetCaption("?");
  ButtonOK.SetBounds(40, y, 80, 28);
  ButtonOK.SetCaption("OK");
  ButtonOK.OnClick = [this](ui::Component*) { SetModalResult(ui::mrOk); };
  SetClientSize(246, y + 36);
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

void MasaPoleOkna::PokazMaseIPole() {
  TMasaIPole w;
  if (!LiczMaseIPole(e_, false, w)) return;
  const double skupiona = MasySkupione(e_);
  const double masa = w.Masa + skupiona;
  auto liczba = [this](double v) { return FormatujWartosc(e_.Liczby, 0, 4, 4, v); };
  auto wTonach = [&liczba](double kg) { return kg > 1000 ? liczba(kg / 1000) + " t" : liczba(kg) + " kg"; };
  okno_.KoniecTrybuEdycji(false, false);
  {
    TFormMasaPole d(e_, FragmentPokazany(e_));
    d.LabelCiezar.SetCaption("Ciężar: " + liczba(masa * 9.81 / 1000) + " kN");
    d.LabelMasa.SetCaption("Masa: " + wTonach(masa));
    d.LabelSkup.SetCaption("Masa skupiona: " + wTonach(skupiona));
    d.LabelSkup.SetVisible(skupiona > 0);
    d.Labelbelki.SetCaption("Pole prętów: " + liczba(w.PolePretow) + " m^2");
    d.Labelbelki.SetVisible(w.PolePretow > 0);
    d.LabelPlaskie.SetCaption("Pole płaskich: " + liczba(w.PolePlaskich) + " m^2");
    d.LabelPlaskie.SetVisible(w.PolePlaskich > 0);
    double xs = 0, ys = 0, zs = 0;
    const bool srodek = SrodekCiezkosci(e_, xs, ys, zs);
    d.GroupBoxSrodek.SetVisible(srodek);
    d.LabelXs.SetCaption("Xs= " + liczba(xs) + " m");
    d.LabelYs.SetCaption("Ys= " + liczba(ys) + " m");
    d.LabelZs.SetCaption("Zs= " + liczba(zs) + " m");
    d.SetBounds(okno_.PozycjaOkna.X, okno_.PozycjaOkna.Y, d.Width(), d.Height());
    d.ShowModal();
    okno_.PozycjaOkna = {d.Left(), d.Top()};
  }
  okno_.KoniecTrybuEdycji(true, true);
}

}  // namespace qd6::edytor
