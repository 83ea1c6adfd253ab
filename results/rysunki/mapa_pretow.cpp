// The bar colour map: every shown bar as a thick line whose stretches take
// the colour of the value class they fall in, with the class scale of the
// shown range, the extreme values labelled and the legend set up.
#include <cmath>

#include "common/liczby.h"
#include "common/obroty.h"
#include "common/rejestr.h"
#include "results/czytanie_zadania.h"
#include "results/rysunki/malarze.h"
#include "results/rysunki/rysunek.h"
#include "results/rysunki/warstwy_pretow.h"

namespace qd6::wyniki {

namespace {

// The part of a rising segment (values A to B, A <= B) from `p` that lies
// in class k (above limit k-1 up to limit k): its end point and value;
// true when the segment ends inside the class.
struct Odcinek {
  ui::TPoint a, b;
  double A, B;
};

ui::TPoint Przeciecie(const Odcinek& o, double granica) {
  const double t = (granica - o.A) / (o.B - o.A);
  return {o.a.X + Zaokraglij((o.b.X - o.a.X) * t), o.a.Y + Zaokraglij((o.b.Y - o.a.Y) * t)};
}

// The ten classes of the range MIN..MAX: the limits 1..11 of GraniceKlas
// and the colours of classes 1..10.
void DziesiecKlas(TStanWarstwPretow& s, double MAX, double MIN) {
  auto kolor = [&](int k) { return s.SkalaBarw[std::clamp(k, 1, 20) - 1]; };
  if (MAX * MIN >= 0) {
    const double krok = (MAX - MIN) / 10;
    for (int k = 1; k <= 11; ++k) s.GraniceKlas[k] = MIN + (k - 1) * krok;
    for (int k = 1; k <= 10; ++k) s.KoloryKlas[k] = kolor(MIN < 0 ? k : 10 + k);
    return;
  }
  // Both signs: the classes shared so that both sides get about the same
  // width, zero a limit.
  int j = 1;
  double P = 0, Q = 0;
  for (;; ++j) {
    P = MAX / (10 - j);
    Q = -MIN / j;
    if (j == 9 || Q < P || std::fabs(Q - P) * 2 / (Q + P) < 0.05) break;
  }
  for (int k = 1; k <= j; ++k) s.GraniceKlas[k] = MIN + (k - 1) * Q;
  s.GraniceKlas[j + 1] = 0;
  for (int k = j + 2; k <= 11; ++k) s.GraniceKlas[k] = (k - j - 1) * P;
  for (int k = 1; k <= j; ++k) s.KoloryKlas[k] = kolor(10 - j + k);
  for (int k = j + 1; k <= 10; ++k) s.KoloryKlas[k] = kolor(10 + k - j);
}

}  // namespace

int GruboscMapy(const Wyniki& w) {
  std::string t;
  if (!CzytajTekstRejestru(std::string(KluczBazowy) + "\\PRINTER", "GrMapa", t) || t.empty()) t = "5";
  const int g = std::atoi(t.c_str());
  return g > 0 ? g : 5;
  (void)w;  // unused here; the signature is shared
}

// The legend boxes take fixed entries of the colour table (by the table's
// own index c, which the scale holds at position 19 - c): the capacity
// boxes 1..6 the entries 19, 17, 15, 13, 11 and 5, the class boxes 1..4
// the entries 1, 4, 9 and 14.
ui::Color KolorPolaNosnosci(const TStanWarstwPretow& s, int k) {
  static constexpr int wpis[7] = {19, 19, 17, 15, 13, 11, 5};
  return s.SkalaBarw[static_cast<std::size_t>(19 - wpis[std::clamp(k, 1, 6)])];
}

ui::Color KolorPolaKlasy(const TStanWarstwPretow& s, int k) {
  static constexpr int wpis[5] = {1, 1, 4, 9, 14};
  return s.SkalaBarw[static_cast<std::size_t>(19 - wpis[std::clamp(k, 1, 4)])];
}

void RysujMapePretow(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  TStanWarstwPretow& s = w.WarstwyPretow;
  const TStanRysunku& r = w.Rysunek;
  if (s.WartosciPretow.empty() || s.PretyPokazane.empty()) return;
  const std::size_t W = w.ElementyPretowe.size();
  const std::size_t P = static_cast<std::size_t>(std::max(0, w.LiczbaPunktowPosrednich));
  const std::size_t blok = 2 * W + P;
  if (s.WartosciPretow.size() < blok) return;
  const bool projekt = w.Warstwa.KlasyStali || w.Warstwa.Drewno;
  // With double bars the design layers show one set of the pair; the model
  // underneath keeps the other visible.
  const bool model = projekt && w.SaDrugiePrety;
  if (model) RysujModel(w, c, szerokosc, wysokosc);
  s.GraniceKlas.fill(0);
  const bool obwiednia = s.WartosciPretow.size() >= 2 * blok;
  const std::size_t od = obwiednia && w.Menu.MinObw && !projekt ? blok : 0;
  // The range: the range dialog's, else every value of the layer.
  double MAX, MIN;
  const auto& z = r.ZakresPokazany;
  const bool bezZakresu = z[0] < -1e10 || z[1] > 1e10;
  if (bezZakresu) {
    MAX = -1e20, MIN = 1e20;
    for (double v : s.WartosciPretow) MAX = std::max(MAX, v), MIN = std::min(MIN, v);
  } else {
    MAX = z[0], MIN = z[1];
  }
  const double prog = w.ProgZera();
  if (std::fabs(MAX - MIN) <= prog) {
    if (!model) RysujModel(w, c, szerokosc, wysokosc);
    NapisSrodkowy(w, c, szerokosc, wysokosc,
                  std::fabs(MAX) < prog ? " Zerowe wartości " : " Stała wartość: " + FormatujWartosc(w.Liczby, 0, 4, 2, MAX) + " ");
    return;
  }
  // The class scale.
  int n = 10;
  auto& G = s.GraniceMapyPretow;
  const bool klasyPrzekrojow = w.Warstwa.KlasyStali && w.Stal.Menu.KlasySt;
  if (w.Warstwa.Drewno || (w.Warstwa.KlasyStali && !klasyPrzekrojow)) {
    // Utilisation: fixed classes of 0.2 up to 1.0 and one above, in the
    // colours of the capacity legend's boxes (light for low use, red for
    // overload); limits outside the range shown fall onto its ends.
    // Without a range in force the classes keep their fixed limits from 0:
    // raising them to the smallest value found would draw a bar at 0.58 in
    // the colour of the 0 to 0.2 box when no bar uses less.
    n = 6;
    const double g[6] = {0, 0.2, 0.4, 0.6, 0.8, 1.0};
    const double dolna = bezZakresu ? std::min(MIN, 0.0) : MIN;
    for (int k = 0; k < 6; ++k) G[k] = std::clamp(g[k], std::min(dolna, MAX), MAX);
    G[6] = MAX;
    for (int k = 1; k <= 6; ++k) s.KoloryKlas[k] = KolorPolaNosnosci(s, k);
  } else if (klasyPrzekrojow) {
    // Section classes 1 to 4 in the colours of the class legend's boxes.
    n = 4;
    for (int k = 0; k <= 4; ++k) G[k] = 1.001 * k;
    for (int k = 1; k <= 4; ++k) s.KoloryKlas[k] = KolorPolaKlasy(s, k);
  } else {
    DziesiecKlas(s, MAX, MIN);
    for (int k = 0; k <= 10; ++k) G[k] = s.GraniceKlas[k + 1];
    G[0] = MIN * (MIN >= 0 ? 0.9999 : 1.0001);
    G[10] = MAX * (MAX >= 0 ? 1.0001 : 0.9999);
  }
  s.LiczbaKlas = n;

  const bool ugiety = w.Warstwa.ModelUgiety && !r.PunktyEkranuUgiete.empty();
  const auto& ekran = ugiety ? r.PunktyEkranuUgiete : r.PunktyEkranu;
  auto punkt = [&](std::int32_t e) -> ui::TPoint {
    return e >= 1 && e <= static_cast<std::int32_t>(ekran.size()) ? ekran[e - 1] : ui::TPoint{};
  };
  UstawPioro(w, c, GruboscMapy(w), Kolor(w, KolorGranatowy), ui::psSolid, 8, Kolor(w, KolorNiebieski), 0,
             Kolor(w, KolorTla), ui::bsSolid);
  const int gruby = c.Pen.Width;
  const bool krata = w.TypModelu() == TypModeluZadania::KrataPlaska || w.TypModelu() == TypModeluZadania::Krata3D;
  const std::int32_t N = w.LiczbaWezlow();
  const std::int32_t wlasne = w.NaglowekZadania.LiczbaPretow > 0 ? w.NaglowekZadania.LiczbaPretow
                                                                  : static_cast<std::int32_t>(W);
  TEkstrema e;
  auto kreska = [&](ui::TPoint a, ui::TPoint b, int k) {
    c.Pen.Color = s.KoloryKlas[k];
    c.Pen.Width = gruby;
    c.MoveTo(a.X, a.Y);
    c.LineTo(b.X, b.Y);
  };
  std::size_t pierwszyPunkt = 0;
  for (std::size_t i = 0; i < W; ++i) {
    const std::int32_t m = i < w.PunktyPosrednie.size() ? std::max(0, w.PunktyPosrednie[i]) : 0;
    const std::size_t punkty = pierwszyPunkt;
    pierwszyPunkt += m;
    const std::int32_t pret = static_cast<std::int32_t>(i + 1);
    if (!PretWidoczny(w, pret) || (i < s.PretyPokazane.size() && !s.PretyPokazane[i])) continue;
    const TPret& p = w.ElementyPretowe[i];
    // Points and values of the bar from end to end through its inner points.
    std::vector<ui::TPoint> pt{punkt(p.Wezel1)};
    std::vector<double> v{s.WartosciPretow[od + 2 * i]};
    for (std::int32_t j = 0; j < m; ++j) {
      pt.push_back(punkt(N + static_cast<std::int32_t>(punkty) + j + 1));
      v.push_back(s.WartosciPretow[od + 2 * W + punkty + j]);
    }
    pt.push_back(punkt(p.Wezel2));
    v.push_back(s.WartosciPretow[od + 2 * i + 1]);
    for (double& x : v)
      if (std::fabs(x) < prog) x = 0;
    for (std::size_t k = 0; k + 1 < pt.size(); ++k) {
      if (!OdcinekWRamce(w, szerokosc, wysokosc, pt[k], pt[k + 1])) continue;
      const Odcinek o{pt[k], pt[k + 1], v[k], v[k + 1]};
      bool narysowany = false;
      if (o.A <= o.B && o.B >= G[0]) {
        ui::TPoint biezacy = o.A < G[0] ? Przeciecie(o, G[0]) : o.a;
        for (int kl = 1; kl <= n; ++kl) {
          if (o.A > G[kl]) continue;
          const bool koniec = o.B <= G[kl];
          const ui::TPoint nastepny = koniec ? o.b : Przeciecie(o, G[kl]);
          kreska(biezacy, nastepny, kl);
          narysowany = true;
          biezacy = nastepny;
          if (koniec) break;
        }
      } else if (o.A > o.B && o.B <= G[n]) {
        ui::TPoint biezacy = o.A > G[n] ? Przeciecie(o, G[n]) : o.a;
        double wartosc = std::min(o.A, G[n]);
        for (int kl = n; kl >= 1; --kl) {
          if (!(wartosc > G[kl - 1])) continue;
          const bool koniec = G[kl - 1] <= o.B;
          const ui::TPoint nastepny = koniec ? o.b : Przeciecie(o, G[kl - 1]);
          kreska(biezacy, nastepny, kl);
          narysowany = true;
          biezacy = nastepny;
          wartosc = G[kl - 1];
          if (koniec) break;
        }
      }
      if (!narysowany || pret > wlasne) continue;
      // The extremes over the drawn segments: at their ends, or at the bar's
      // middle in trusses.
      ui::TPoint mniejszy = o.A <= o.B ? o.a : o.b, wiekszy = o.A <= o.B ? o.b : o.a;
      if (krata) {
        const ui::TPoint a = punkt(p.Wezel1), b = punkt(p.Wezel2);
        mniejszy = wiekszy = ugiety ? ui::TPoint{(a.X + b.X) / 2, (a.Y + b.Y) / 2}
                                    : r.SrodkiPretowEkranu.size() >= i + 1 ? r.SrodkiPretowEkranu[i]
                                                                            : ui::TPoint{};
      }
      const double mn = std::min(o.A, o.B), mx = std::max(o.A, o.B);
      if (mn < e.Najmniejsza) e.Najmniejsza = mn, e.PunktNajmniejszej = mniejszy, e.PretNajmniejszej = pret;
      if (mx > e.Najwieksza) e.Najwieksza = mx, e.PunktNajwiekszej = wiekszy, e.PretNajwiekszej = pret;
    }
  }
  c.Pen.Width = 1;
  if (s.Pokaz.MiejscaMaxPok) {
    if (e.Najwieksza > -1e20 && e.Najwieksza <= MAX)
      OpiszEkstremum(w, c, szerokosc, wysokosc, e.PunktNajwiekszej, e.Najwieksza, false, projekt);
    if (e.Najwieksza - e.Najmniejsza > 0.001 && e.Najmniejsza >= MIN)
      OpiszEkstremum(w, c, szerokosc, wysokosc, e.PunktNajmniejszej, e.Najmniejsza, true, projekt);
  }
  if (e.Najwieksza <= -1e20) return;
  // The design layers have their fixed legends: the section classes or
  // the capacities; the others the colour scale.
  if (projekt) {
    if (r.Cel != CelRysunku::Ekran)
      klasyPrzekrojow ? RysujLegendeKlasNaWydruku(w, c, wysokosc)
                      : RysujLegendeNosnosciNaWydruku(w, c, wysokosc, e.Najwieksza);
    else if (w.Plaskie.LegendaMapy && s.PokazLegendeProjektu)
      s.PokazLegendeProjektu(klasyPrzekrojow);
    return;
  }
  if (s.UstawLegendeBarw) s.UstawLegendeBarw(c, true, wysokosc, e.Najwieksza, e.Najmniejsza);
}

}  // namespace qd6::wyniki
