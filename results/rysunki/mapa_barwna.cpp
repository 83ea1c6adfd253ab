// The colour map of a surface result: node values interpolated linearly
// over the triangles of each element, every triangle filled in the class of
// its lowest vertex and then, part by part, in each class above.
#include <algorithm>
#include <cmath>

#include "results/czytanie_zadania.h"
#include "common/liczby.h"
#include "results/paleta_map.h"
#include "results/rysunki/malarze.h"
#include "results/rysunki/powierzchnie.h"
#include "results/rysunki/powierzchnie_pomocnicze.h"
#include "results/rysunki/rysunek.h"
#include "results/rysunki/warstwy_pretow.h"
#include "results/rysunki/wzory_klas.h"

namespace qd6::wyniki {

namespace {

// Ten classes between the widened extremes: one sign uses one half of the
// scale, mixed signs put zero between colours 10 and 11.
void KlasyMapy(TStanPlaskich& p, double najwieksza, double najmniejsza) {
  constexpr int m = 10;
  const double a = najwieksza + std::fabs(najwieksza) * 1e-6, b = najmniejsza - std::fabs(najmniejsza) * 1e-6;
  p.GraniceKlas.assign(m + 2, 0);
  p.KoloryKlas.assign(m + 1, 0);
  if (a * b >= 0) {
    const double krok = (a - b) / m;
    for (int k = 1; k <= m + 1; ++k) p.GraniceKlas[k] = b + (k - 1) * krok;
    for (int k = 1; k <= m; ++k) p.KoloryKlas[k] = p.KoloryMapy[b < 0 ? k : 10 + k];
  } else {
    int n = 1;
    auto krokU = [&](int x) { return -b / x; };
    auto krokD = [&](int x) { return a / (m - x); };
    while (n + 1 < m && krokU(n) >= krokD(n) &&
           std::fabs(krokU(n) - krokD(n)) * 2 / (krokU(n) + krokD(n)) >= 0.05)
      ++n;
    for (int k = 1; k <= n; ++k) p.GraniceKlas[k] = b + (k - 1) * krokU(n);
    p.GraniceKlas[n + 1] = 0;
    for (int k = n + 2; k <= m + 1; ++k) p.GraniceKlas[k] = (k - n - 1) * krokD(n);
    for (int k = 1; k <= m; ++k) p.KoloryKlas[k] = p.KoloryMapy[10 - n + k];
  }
  p.GraniceKlasPretow = p.GraniceKlas;
}

// The utilisation of steel shells in fixed classes: five between 0 and 1
// (limits 0; 0,2; ... 1,0) and, when the largest value is above 1, the
// overload class up to it, each in the colour of its box of the capacity
// legend.
void KlasyStaliPowlok(Wyniki& w, double najwieksza) {
  TStanPlaskich& p = w.Plaskie;
  const double a = najwieksza + std::fabs(najwieksza) * 1e-6;
  p.GraniceKlas = {0, 0, 0.2, 0.4, 0.6, 0.8, 1.0};
  if (a > 1) p.GraniceKlas.push_back(a);
  const int m = static_cast<int>(p.GraniceKlas.size()) - 2;
  p.KoloryKlas.assign(static_cast<std::size_t>(m) + 1, 0);
  for (int k = 1; k <= m; ++k) p.KoloryKlas[static_cast<std::size_t>(k)] = KolorPolaNosnosci(w.WarstwyPretow, k);
  p.GraniceKlasPretow = p.GraniceKlas;
}

// The fills of a triangle's classes: colours, or in a patterned print the
// pattern of each class's number, outlined black (the first fill of a
// triangle in its class colour when the print is in colour).
struct WypelnieniaKlas {
  Wyniki* Wzory = nullptr;  // patterns of this state; none: colours
  bool Kolorowy = false;
};

void Wypelnij(ui::Canvas& c, std::vector<ui::TPoint> punkty, ui::Color kolor, const ui::Bitmap* wzor = nullptr,
              ui::Color obrys = ui::clBlack) {
  // Consecutive points within a pixel of each other are one point.
  std::vector<ui::TPoint> q;
  for (const ui::TPoint& t : punkty)
    if (q.empty() || std::abs(t.X - q.back().X) > 1 || std::abs(t.Y - q.back().Y) > 1) q.push_back(t);
  if (q.size() > 1 && std::abs(q.front().X - q.back().X) <= 1 && std::abs(q.front().Y - q.back().Y) <= 1) q.pop_back();
  if (q.size() < 3) q = std::move(punkty);
  c.Pen.Color = wzor ? obrys : kolor;
  c.Brush.Color = kolor;
  c.Brush.Style = ui::bsSolid;
  c.Brush.Bitmap = wzor;
  c.Polygon(q);
  c.Brush.Bitmap = nullptr;
}

// One triangle: the whole in the class of its lowest vertex, then the part
// above each further limit in the next class.
void RysujTrojkat(const TStanPlaskich& p, ui::Canvas& c, const std::array<ui::TPoint, 3>& P,
                  const std::array<double, 3>& v, const WypelnieniaKlas& f) {
  auto wzor = [&f](int k) { return f.Wzory ? &WzorKlasy(*f.Wzory, k) : nullptr; };
  const int m = static_cast<int>(p.KoloryKlas.size()) - 1;
  const auto& L = p.GraniceKlas;
  const double vmin = std::min({v[0], v[1], v[2]});
  int G = 0;
  for (int k = 1; k <= m; ++k)
    if (L[k] < vmin && vmin <= L[k + 1]) {
      G = k;
      break;
    }
  if (G == 0) G = 1;
  if (vmin > L[m + 1] || G > m) return;
  Wypelnij(c, {P[0], P[1], P[2]}, p.KoloryKlas[G], wzor(G), f.Kolorowy ? p.KoloryKlas[G] : ui::clBlack);
  while (G < m) {
    const double Z = L[G + 1];
    int a = -1;
    for (int i = 0; i < 3 && a < 0; ++i)
      if (v[i] > Z) a = i;
    if (a < 0) break;
    const int b = (a + 1) % 3, d = (a + 2) % 3;
    const ui::TPoint ab = PunktIzolinii(P[a], P[b], Z, v[b], v[a]);
    const ui::TPoint bc = PunktIzolinii(P[b], P[d], Z, v[d], v[b]);
    const ui::TPoint ca = PunktIzolinii(P[d], P[a], Z, v[a], v[d]);
    if (v[b] > Z)
      Wypelnij(c, {P[a], P[b], bc, ca}, p.KoloryKlas[G + 1], wzor(G + 1));
    else if (v[d] > Z)
      Wypelnij(c, {P[a], ab, bc, P[d]}, p.KoloryKlas[G + 1], wzor(G + 1));
    else
      Wypelnij(c, {P[a], ab, ca}, p.KoloryKlas[G + 1], wzor(G + 1));
    ++G;
  }
}

void ObrysElementu(Wyniki& w, ui::Canvas& c, int e, const std::vector<ui::TPoint>& P) {
  std::array<std::int32_t, 5> n{};
  const int k = WezlyElementu(w, e, n);
  if (k < 2) return;
  std::vector<ui::TPoint> obrys;
  for (int i = 0; i < k; ++i) obrys.push_back(PunktWezlaMapy(P, n[i]));
  obrys.push_back(obrys.front());
  c.Polyline(obrys);
}

}  // namespace

ui::TPoint PunktIzolinii(ui::TPoint P, ui::TPoint Q, double poziom, double wartoscQ, double wartoscP) {
  if (wartoscP == wartoscQ) return P;
  const double t = (wartoscP - poziom) / (wartoscP - wartoscQ);
  return {P.X + static_cast<int>(std::nearbyint(t * (Q.X - P.X))), P.Y + static_cast<int>(std::nearbyint(t * (Q.Y - P.Y)))};
}

void NapisNaSrodku(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc, const std::string& tekst) {
  const TStanRysunku& r = w.Rysunek;
  const ui::Color k = Kolor(w, KolorCzerwony);
  UstawPioro(w, c, 1, k, ui::psSolid, 10, k, ui::fsBold, Kolor(w, KolorTla), ui::bsClear);
  const int x = r.LewyMargines + szerokosc / 2 - c.TextWidth(tekst) / 2;
  const int y = r.GornyMargines + wysokosc / 2 - 10 - c.TextHeight(tekst);
  c.TextOut(x, y, tekst);
}

void RysujMapeBarwna(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  TStanPlaskich& p = w.Plaskie;
  const TStanRysunku& r = w.Rysunek;
  if (p.WartosciMapy.empty() || r.PunktyEkranu.empty()) return;
  ZapewnijFlagiMapy(w);
  CzytajPaleteKolorow(w, true);
  if (p.Okno.UkryjLegendeWartosci) p.Okno.UkryjLegendeWartosci();
  const bool ugiete = w.Warstwa.ModelUgiety && !w.Warstwa.Ugiecia;
  const auto& P = PunktyMapy(w, ugiete);
  const std::vector<int> kolejnosc = ElementyWgGlebokosci(w);
  const EkstremaWartosci x = WyznaczEkstrema(w);
  if (!p.PrzedzialAktywny) p.PrzedzialWartosci = {x.MaksE, x.MinE};

  const double M = std::max(std::fabs(x.MaksN), std::fabs(x.MinN));
  const bool zero = !(M >= 1e-6);
  if (zero || std::fabs(x.MaksN - x.MinN) < 1e-6) {
    if (p.Okno.UkryjLegendeBarw) p.Okno.UkryjLegendeBarw();
    const ui::Color k = Kolor(w, KolorGranatowy);
    UstawPioro(w, c, 1, k, ui::psSolid, 8, k, 0, Kolor(w, KolorTla), ui::bsSolid);
    RysujKrawedzieSwobodne(w, c, false);
    NapisNaSrodku(w, c, szerokosc, wysokosc,
                  zero ? " Wartości zerowe "
                       : " Stała wartość= " + FormatujLiczbe(w.Liczby, MiejscaDziesietne(w), x.MaksN) + p.JednostkaMapy);
    return;
  }
  const bool stal = w.Warstwa.StalPowlok;
  if (stal)
    KlasyStaliPowlok(w, x.MaksN);
  else
    KlasyMapy(p, x.MaksN, x.MinN);

  const WypelnieniaKlas wypelnienia{WydrukWzorami(w) ? &w : nullptr, r.KolorowyWydruk};
  bool pokolorowane = false;
  for (int e : kolejnosc) {
    if (!ElementNaMapie(w, e)) {
      if (w.Rysunek.StanFragmentu != 0 && w.Rysunek.Pokaz.ZarysModelu && ElementPlaskiWidoczny(w, e)) {
        UstawPioro(w, c, 1, Kolor(w, KolorSrebrny), ui::psSolid, 8, Kolor(w, KolorNiebieski), 0, Kolor(w, KolorTla),
                   ui::bsClear);
        ObrysElementu(w, c, e, P);
      }
      continue;
    }
    std::array<std::int32_t, 5> n{};
    WezlyElementu(w, e, n);
    UstawPioro(w, c, 1, ui::clBlack, ui::psSolid, 8, Kolor(w, KolorNiebieski), 0, Kolor(w, KolorTla), ui::bsSolid);
    for (const auto& t : TrojkatyElementu(w, e, p.WartosciMapy, false)) {
      std::array<ui::TPoint, 3> T;
      std::array<double, 3> v;
      for (int i = 0; i < 3; ++i) {
        T[i] = PunktWezlaMapy(P, n[t[i]]);
        v[i] = p.WartosciMapy[n[t[i]]];
      }
      RysujTrojkat(p, c, T, v, wypelnienia);
    }
    pokolorowane = true;
    if (e < static_cast<int>(p.Wyroznione.size()) && p.Wyroznione[e]) {
      UstawPioro(w, c, 3, Kolor(w, KolorCzerwony), ui::psSolid, 8, Kolor(w, KolorNiebieski), 0, Kolor(w, KolorTla),
                 ui::bsClear);
      ObrysElementu(w, c, e, P);
    }
  }
  if (p.Menu.ZarysSiatki) {
    UstawPioro(w, c, 1, Kolor(w, KolorSrebrny), ui::psSolid, 8, Kolor(w, KolorNiebieski), 0, Kolor(w, KolorTla),
               ui::bsClear);
    RysujKrawedzieElementow(w, c, szerokosc, wysokosc, P);
  }
  if (r.Pokaz.PokazBrzegi) {
    UstawPioro(w, c, 1, stal ? ui::clBlack : ui::clWhite, ui::psSolid, 8, Kolor(w, KolorNiebieski), 0,
               Kolor(w, KolorTla), ui::bsClear);
    RysujKrawedzieSwobodne(w, c, ugiete);
  }
  const ui::Color mk = Kolor(w, KolorGranatowy);
  UstawPioro(w, c, 1, mk, ui::psSolid, 8, mk, 0, Kolor(w, KolorTla), ui::bsClear);
  UstawCzcionkeWydruku(w, c);
  if (stal)
    RysujTytulStaliPowlok(w, c);
  else
    RysujTytulWarstwy(w, c);

  // The extremes shown: node values, or element values at the nodes of the
  // node extremes.
  p.EkstremaMapy.Maks = WartoscEkstremum(w, x.WezelMaks, true, x.MaksN);
  p.EkstremaMapy.Min = WartoscEkstremum(w, x.WezelMin, false, x.MinN);
  p.EkstremaMapy.WezelMaks = x.WezelMaks;
  p.EkstremaMapy.WezelMin = x.WezelMin;
  // The overload class of steel shells reaches the largest value shown.
  if (stal && p.EkstremaMapy.Maks > 1 && p.GraniceKlas.size() > 7) p.GraniceKlas.back() = p.EkstremaMapy.Maks;
  if (p.Menu.MiejscaMaxPok && pokolorowane) {
    const auto& Pn = PunktyMapy(w, ugiete);
    const int pol = w.Rysunek.PolozeniePlakietek;
    DodajLinieEtykiety(w, FormatujLiczbe(w.Liczby, MiejscaDziesietne(w), p.EkstremaMapy.Maks) + p.JednostkaMapy);
    RysujEtykieteZTlem(w, c, szerokosc, wysokosc, PunktWezlaMapy(Pn, x.WezelMaks), pol & 1, pol & 2, ui::clAqua);
    if (std::fabs(p.EkstremaMapy.Maks - p.EkstremaMapy.Min) > 0.001) {
      DodajLinieEtykiety(w, FormatujLiczbe(w.Liczby, MiejscaDziesietne(w), p.EkstremaMapy.Min) + p.JednostkaMapy);
      RysujEtykieteZTlem(w, c, szerokosc, wysokosc, PunktWezlaMapy(Pn, x.WezelMin), !(pol & 1), !(pol & 2),
                         ui::clAqua);
    }
  }
  if (p.LegendaMapy && pokolorowane)
    UstawLegendeBarw(w, c, true, wysokosc, p.EkstremaMapy.Maks, p.EkstremaMapy.Min);
}

}  // namespace qd6::wyniki
