// Isolines of a surface result: at most ten levels at round values, traced
// triangle by triangle through the elements, numbered along the lines and
// listed in the window's legend with their values.
#include <algorithm>
#include <cmath>

#include "common/liczby.h"
#include "results/czytanie_zadania.h"
#include "results/design/zelbet_plyt/zelbet_plyt_stan.h"
#include "results/rysunki/malarze.h"
#include "results/rysunki/powierzchnie.h"
#include "results/rysunki/powierzchnie_pomocnicze.h"
#include "results/rysunki/rysunek.h"

namespace qd6::wyniki {

namespace {

// Rounding of the level search: to the nearest integer, halves to even.
double ZaokraglijIzolinii(double x) { return std::nearbyint(x); }

// The number of a level along its lines: on the first segment and then on
// every (odstep + 1)-th.
void OpiszIzolinie(ui::Canvas& c, int& licznik, int y, int x, int numer, int odstep) {
  if (licznik == 0) {
    const std::string t = " " + std::to_string(numer - 1) + " ";
    c.TextOut(x - c.TextWidth(t) / 2, y - c.TextHeight(t) / 2, t);
    licznik = 1;
  } else if (++licznik > odstep) {
    licznik = 0;
  }
}

std::string JednostkaLegendy(const Wyniki& w) {
  const TWarstwaWynikow& t = w.Warstwa;
  if (!w.Menu.Statyka) return "";
  // The displacement map names its component's unit: mm of a translation,
  // degrees of a rotation.
  if (t.Ugiecia) return w.Plaskie.JednostkaMapy == "°" ? "°" : "mm";
  if (t.Zbrojenie) {
    const TMenuZelbetu& m = w.ZelbetPlyt.Menu;
    if (m.MomentyZelb) return "kNm/m";
    if (m.PolaZbrojenia) return "mm2/m";
    if (m.LiczbyWkladek) return "szt/m";
    if (m.RozstawWkladek) return "mm";
    if (m.ProcentZbr) return "%";
  }
  if (t.Sztywnosc) return "x";
  if (t.MomentyPlyt) return "kNm/m";
  if (t.SilyPoprzeczne || t.SilyTarczowe) return "kN/m";
  // The subgrade layer may show the depth of the active subsoil or the
  // equivalent Winkler coefficient in place of the pressure.
  if (t.Podloze) return w.Plaskie.Menu.Ekwiwalentne ? "MPa/m" : w.Plaskie.Menu.GlebokoscCalki ? "m" : "kPa";
  if (t.NaprezeniaGruntu) return w.Grunt.Naprezenia ? "kPa" : "mm";
  if (t.StalPowlok) return "";
  // Strains are per cent, not stresses.
  if (t.Odksztalcenia) return "%";
  return "MPa";
}

}  // namespace

PoziomyIzolinii WyznaczPoziomy(double najwieksza, double najmniejsza) {
  PoziomyIzolinii p;
  double a = najwieksza, b = najmniejsza;
  for (int i = 0; i < 40 && std::fabs(a) < 10 && std::fabs(b) < 10; ++i) {
    p.F *= 10;
    a *= 10;
    b *= 10;
  }
  int G = 10;
  double H = 10 * ZaokraglijIzolinii((a - b) / G / 10);
  if (H == 0) H = ZaokraglijIzolinii((a - b) / G);
  if (H == 0) H = 1;
  double r = 0;
  for (int proba = 0; proba < 64; ++proba) {
    r = 10 * ZaokraglijIzolinii((H / 2 + b) / 10);
    if (r < b) {
      while (r < b) r += H;
    } else if (r > b) {
      while (r >= b) r -= H;
      r += H;
    }
    while (G > 0 && r + (G - 1) * H > a) --G;
    if (G > 0 && a - (r + (G - 1) * H) > H) {
      H *= 2;
      continue;
    }
    break;
  }
  p.H = H;
  p.Liczba = G;
  p.Gora = r + (G - 1) * H;
  return p;
}

void RysujWarstwice(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  TStanPlaskich& p = w.Plaskie;
  TStanRysunku& r = w.Rysunek;
  if (p.WartosciMapy.empty() || r.PunktyEkranu.empty()) return;
  ZapewnijFlagiMapy(w);
  const bool ugiete = w.Warstwa.ModelUgiety && !w.Warstwa.Ugiecia;
  const auto& P = PunktyMapy(w, ugiete);
  const ui::Color mk = Kolor(w, KolorGranatowy), tk = Kolor(w, KolorNiebieski);
  UstawPioro(w, c, 1, mk, ui::psSolid, 8, tk, 0, Kolor(w, KolorTla), ui::bsClear);
  RysujKrawedzieSwobodne(w, c, ugiete);
  const EkstremaWartosci x = WyznaczEkstrema(w);
  if (!(std::fabs(x.MaksN) >= 1e-6) && !(std::fabs(x.MinN) >= 1e-6)) {
    if (p.Okno.UkryjLegendeWartosci) p.Okno.UkryjLegendeWartosci();
    // The soil layer keeps the outline of its analysis over the zeros.
    if (w.Warstwa.NaprezeniaGruntu) RysujKonturGruntu(w, c);
    NapisNaSrodku(w, c, szerokosc, wysokosc, " Wartości zerowe ");
    return;
  }
  const PoziomyIzolinii poz = WyznaczPoziomy(x.MaksN, x.MinN);
  if (poz.Liczba <= 0 || poz.Gora == poz.Gora - (poz.Liczba - 1) * poz.H) {
    NapisNaSrodku(w, c, szerokosc, wysokosc, "Nie można narysować warstwic");
    return;
  }
  p.EtykietyIzolinii.fill("");
  p.LiczbaIzolinii = poz.Liczba;
  p.JednostkaIzolinii = JednostkaLegendy(w);
  UstawPioro(w, c, 1, tk, w.Warstwa.StalPowlok ? ui::psSolid : ui::psDot, 8, tk, 0, Kolor(w, KolorTla), ui::bsClear);
  if (r.Cel != CelRysunku::Ekran) c.Font.Size = RozmiarCzcionkiWydruku(r.CzcionkaLiczb);
  const ui::Pen pioro = c.Pen;
  int szerokoscLegendy = c.TextWidth(p.JednostkaIzolinii) + 5, wysokoscLegendy = c.TextHeight("T");
  const int odstep = p.Menu.OdstepOpisowIzolinii;
  for (int k = 0; k < poz.Liczba; ++k) {
    const double Z = poz.Gora - k * poz.H;
    p.EtykietyIzolinii[k] = std::to_string(k) + " (" + FormatujWartosc(w.Liczby, 0, 4, 4, Z / poz.F) + ")";
    szerokoscLegendy = std::max(szerokoscLegendy, c.TextWidth(p.EtykietyIzolinii[k]));
    wysokoscLegendy += c.TextHeight("T");
    int licznik = 0;
    for (int e = 1; e <= static_cast<int>(w.ElementyPlaskie.size()); ++e) {
      if (!ElementPlaskiWidoczny(w, e)) continue;
      std::array<std::int32_t, 5> n{};
      const int ile = WezlyElementu(w, e, n);
      if (!ElementNaMapie(w, e)) {
        // An element left out of the map shows as its grey outline.
        std::vector<ui::TPoint> obrys;
        for (int i = 0; i < ile; ++i) obrys.push_back(PunktWezlaMapy(P, n[i]));
        if (ile > 0) obrys.push_back(obrys.front());
        c.Pen = {Kolor(w, KolorSrebrny), 1, ui::psSolid, ui::pmCopy};
        c.Polyline(obrys);
        c.Pen = pioro;
        continue;
      }
      for (const auto& t : TrojkatyElementu(w, e, p.WartosciMapy, true)) {
        const ui::TPoint A = PunktWezlaMapy(P, n[t[0]]), B = PunktWezlaMapy(P, n[t[1]]), C = PunktWezlaMapy(P, n[t[2]]);
        const double a = p.WartosciMapy[n[t[0]]] * poz.F, b = p.WartosciMapy[n[t[1]]] * poz.F,
                     cc = p.WartosciMapy[n[t[2]]] * poz.F;
        ui::TPoint s, e2;
        if (a > Z && Z > b) {
          s = PunktIzolinii(A, B, Z, b, a);
          e2 = cc > Z ? PunktIzolinii(B, C, Z, cc, b) : PunktIzolinii(A, C, Z, cc, a);
        } else if (a < Z && Z < b) {
          s = PunktIzolinii(A, B, Z, b, a);
          e2 = cc >= Z ? PunktIzolinii(A, C, Z, cc, a) : PunktIzolinii(B, C, Z, cc, b);
        } else if ((a > Z && b > Z && cc < Z) || (a < Z && b < Z && cc > Z)) {
          s = PunktIzolinii(B, C, Z, cc, b);
          e2 = PunktIzolinii(A, C, Z, cc, a);
        } else {
          continue;
        }
        c.MoveTo(s.X, s.Y);
        c.LineTo(e2.X, e2.Y);
        if (odstep > 0) OpiszIzolinie(c, licznik, s.Y, s.X, k + 1, odstep);
      }
      if (e < static_cast<int>(p.Wyroznione.size()) && p.Wyroznione[e]) {
        std::vector<ui::TPoint> obrys;
        for (int i = 0; i < ile; ++i) obrys.push_back(PunktWezlaMapy(P, n[i]));
        obrys.push_back(obrys.front());
        c.Pen = {Kolor(w, KolorCzerwony), 3, ui::psSolid, ui::pmCopy};
        c.Polyline(obrys);
        c.Pen = pioro;
      }
    }
  }
  UstawPioro(w, c, 1, mk, ui::psSolid, 8, mk, 0, Kolor(w, KolorTla), ui::bsClear);
  UstawCzcionkeWydruku(w, c);
  RysujTytulWarstwy(w, c);
  if (p.Menu.MiejscaMaxPok) {
    const double naj = p.WezlyMapy || w.Warstwa.Ugiecia ? x.MaksN : WartoscEkstremum(w, x.WezelMaks, true, x.MaksN);
    const double mn = p.WezlyMapy || w.Warstwa.Ugiecia ? x.MinN : WartoscEkstremum(w, x.WezelMin, false, x.MinN);
    p.EkstremaMapy = {naj, mn, x.WezelMaks, x.WezelMin};
    const int pol = r.PolozeniePlakietek;
    DodajLinieEtykiety(w, FormatujLiczbe(w.Liczby, MiejscaDziesietne(w), naj) + p.JednostkaMapy);
    RysujEtykieteZTlem(w, c, szerokosc, wysokosc, PunktWezlaMapy(P, x.WezelMaks), pol & 1, pol & 2, ui::clAqua);
    if (std::fabs(naj - mn) > 0.001) {
      DodajLinieEtykiety(w, FormatujLiczbe(w.Liczby, MiejscaDziesietne(w), mn) + p.JednostkaMapy);
      RysujEtykieteZTlem(w, c, szerokosc, wysokosc, PunktWezlaMapy(P, x.WezelMin), !(pol & 1), !(pol & 2), ui::clAqua);
    }
  }
  wysokoscLegendy += 2 * c.TextHeight("T") + 5;
  if (p.LegendaMapy) {
    if (r.Cel == CelRysunku::Ekran) {
      if (p.Okno.UlozLegendeWynikow) p.Okno.UlozLegendeWynikow(szerokoscLegendy + 10, wysokoscLegendy);
    } else {
      RysujLegendeNaRysunku(w, c, wysokosc);
    }
  }
}

void RysujLegendeNaRysunku(Wyniki& w, ui::Canvas& c, int wysokosc) {
  const TStanPlaskich& p = w.Plaskie;
  const TStanRysunku& r = w.Rysunek;
  if (r.Cel != CelRysunku::Ekran) c.Font.Size = RozmiarCzcionkiWydruku(r.CzcionkaLiczb);
  const int h = c.TextHeight("1");
  const int n = p.LiczbaIzolinii;
  const int x = r.LewyMargines + 5;
  c.Brush.Color = ui::clWhite;
  c.Brush.Style = ui::bsSolid;
  c.TextOut(x, wysokosc + r.GornyMargines - h * (n + 3), p.JednostkaIzolinii);
  for (int i = 1; i <= n; ++i) c.TextOut(x, wysokosc + r.GornyMargines - h * (n - i + 3), p.EtykietyIzolinii[i - 1]);
}

}  // namespace qd6::wyniki
