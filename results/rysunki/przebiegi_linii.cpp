// Courses of a result along the lines laid across the model: for each line
// a row of small arrows standing on it, one every few pixels, each as long
// as the value there (interpolated between the line's points) against the
// largest value of all lines; the largest value of a line may be labelled.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/liczby.h"
#include "results/linie_przebiegu.h"
#include "results/rysunki/malarze.h"
#include "results/rysunki/powierzchnie.h"
#include "results/rysunki/rysunek.h"
#include "results/wartosci_przebiegu.h"

namespace qd6::wyniki {

namespace {

using V3 = std::array<double, 3>;

int ZaokraglijPrzebiegu(double x) { return static_cast<int>(std::lround(x)); }

V3 Roznica(const V3& a, const V3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
V3 Iloczyn(const V3& a, const V3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double Dlugosc(const V3& a) { return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]); }
V3 Jednostkowy(const V3& a) {
  const double d = Dlugosc(a);
  return d > 0 ? V3{a[0] / d, a[1] / d, a[2] / d} : V3{0, 0, 0};
}

// The direction in which a line's ordinates stand: the line's axes from its
// first and last point and an auxiliary point (the last point raised to
// z = 1 for walls and plates, else moved along x, y or z until the three
// points span a plane); x′ along the line, z′ square to that plane, y′ in
// it. "Prostopadle" takes y′, otherwise z′.
V3 KierunekRzednych(const Wyniki& w, const V3& P1, const V3& P2) {
  V3 x = Jednostkowy(Roznica(P2, P1));
  if (Dlugosc(x) == 0) x = {1, 0, 0};
  const TypModeluZadania typ = w.TypModelu();
  std::vector<V3> pomocnicze;
  if (typ == TypModeluZadania::Tarcza || typ == TypModeluZadania::Plyta) pomocnicze.push_back({P2[0], P2[1], 1});
  pomocnicze.push_back({P2[0] + 1, P2[1], P2[2]});
  pomocnicze.push_back({P2[0], P2[1] + 1, P2[2]});
  pomocnicze.push_back({P2[0], P2[1], P2[2] + 1});
  V3 z{};
  for (const V3& A : pomocnicze) {
    z = Iloczyn(x, Roznica(A, P1));
    if (Dlugosc(z) > 1e-9 * std::max(1.0, Dlugosc(Roznica(A, P1)))) break;
  }
  z = Jednostkowy(z);
  return w.Plaskie.PrzebiegiProstopadle ? Iloczyn(z, x) : z;
}

}  // namespace

void RysujPrzebiegiNaLiniach(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  TStanPlaskich& p = w.Plaskie;
  const TStanRysunku& r = w.Rysunek;
  // The first drawing sets the look: scale 1, sign +1, and for walls and
  // plates seen in one of their plane views the ordinates lie in the view.
  if (p.SkalaPrzebiegow <= 0) {
    p.SkalaPrzebiegow = 1;
    p.ZnakPrzebiegow = 1;
    const TypModeluZadania typ = w.TypModelu();
    if ((typ == TypModeluZadania::Tarcza || typ == TypModeluZadania::Plyta) && w.NaglowekZadania.RzutPlaski != 0)
      p.PrzebiegiProstopadle = false;
  }
  const bool druk = r.Cel != CelRysunku::Ekran && r.SkalaStrony > 0;
  const int krok = druk ? std::max(1, ZaokraglijPrzebiegu(r.SkalaStrony)) : 4;
  double L = druk ? ZaokraglijPrzebiegu(10 * r.SkalaStrony) : 20;
  // Plate moments stand on the side of the tension face.
  if (w.Warstwa.MomentyPlyt) L = -L;
  c.Pen.Mode = ui::pmCopy;
  RysujModel(w, c, szerokosc, wysokosc);

  const ui::Color model = Kolor(w, KolorGranatowy), wyroznienie = Kolor(w, KolorCzerwony);
  auto tytul = [&] {
    UstawPioro(w, c, 1, model, ui::psSolid, 8, model, 0, Kolor(w, KolorTla), ui::bsClear);
    UstawCzcionkeWydruku(w, c);
    // The subgrade layer has no title of its own here.
    if (w.Warstwa.Odksztalcenia)
      RysujKrotkiTytulOdksztalcen(w, c);
    else if (!w.Warstwa.Podloze)
      RysujTytulWarstwy(w, c);
  };
  const std::size_t n = p.PunktyPrzebiegu.size();
  if (n == 0 || p.PunktyLiniiPrzebiegu.empty()) {
    tytul();
    return;
  }

  // The values of the layer at the line points; the envelope shown
  // together gives the maxima, then the minima (strains have one set).
  const bool razem = w.BiezacyWariant <= 0 && w.Menu.RazemObw && !w.Menu.MaxObw && !w.Menu.MinObw &&
                     !w.Warstwa.Odksztalcenia;
  std::vector<double> wartosci(razem ? 2 * n : n, 0.0);
  if (!WartosciPrzebiegu(w, wartosci)) {
    tytul();
    return;
  }
  double M = 0;
  for (double v : wartosci) M = std::max(M, std::fabs(v));
  if (M == 0) {
    UstawPioro(w, c, 1, wyroznienie, ui::psSolid, 12, wyroznienie, ui::fsBold, Kolor(w, KolorTla), ui::bsClear);
    const std::string t = " Zerowe wartości ";
    c.TextOut(r.LewyMargines + szerokosc / 2 - c.TextWidth(t) / 2, r.GornyMargines + wysokosc / 2 - 10, t);
    return;
  }

  const bool wWezlach = PunktyPrzebieguWWezlach(w);
  const std::vector<ui::TPoint>& ekran = wWezlach ? r.PunktyEkranu : r.SrodkiPlaskichEkranu;
  const std::vector<Punkt3>& modelowe = wWezlach ? w.WspolrzedneWezlow : w.SrodkiPlaskich;
  auto punktEkranu = [&](std::int32_t k) {
    return k >= 1 && static_cast<std::size_t>(k) <= ekran.size() ? ekran[static_cast<std::size_t>(k - 1)]
                                                                  : ui::TPoint{0, 0};
  };
  auto punktModelu = [&](std::int32_t k) {
    return k >= 1 && static_cast<std::size_t>(k) <= modelowe.size() ? V3(modelowe[static_cast<std::size_t>(k - 1)])
                                                                      : V3{0, 0, 0};
  };
  const double* Vw = w.NaglowekZadania.MacierzWidoku;
  const double s = p.SkalaPrzebiegow * p.ZnakPrzebiegow;

  std::size_t poczatek = 0;
  for (const std::int32_t ileLinii : p.PunktyLiniiPrzebiegu) {
    const std::size_t ile = static_cast<std::size_t>(std::max(0, ileLinii));
    if (ile == 0 || poczatek + ile > n) break;
    const std::int32_t* punkty = p.PunktyPrzebiegu.data() + poczatek;
    const V3 d = KierunekRzednych(w, punktModelu(punkty[0]), punktModelu(punkty[ile - 1]));
    // The screen components of the ordinate direction (y upwards).
    const double dx = Vw[0] * d[0] + Vw[1] * d[1] + Vw[2] * d[2];
    const double dy = Vw[3] * d[0] + Vw[4] * d[1] + Vw[5] * d[2];
    const ui::TPoint S1 = punktEkranu(punkty[0]), S2 = punktEkranu(punkty[ile - 1]);
    UstawPioro(w, c, 1, model, ui::psSolid, 8, model, 0, Kolor(w, KolorTla), ui::bsClear);
    c.MoveTo(S1.X, S1.Y);
    c.LineTo(S2.X, S2.Y);
    // The walk goes along the screen axis on which the ends lie farther
    // apart; u is that coordinate, v the other.
    const bool poX = std::abs(S2.X - S1.X) >= std::abs(S2.Y - S1.Y);
    auto u = [poX](ui::TPoint q) { return poX ? q.X : q.Y; };
    const int du = u(S2) - u(S1), dv = poX ? S2.Y - S1.Y : S2.X - S1.X;
    const int dl = std::abs(du), zwrot = du >= 0 ? 1 : -1;
    for (int zestaw = 0; zestaw < (razem ? 2 : 1); ++zestaw) {
      const double* v = wartosci.data() + zestaw * n + poczatek;
      std::size_t maks = 0;
      for (std::size_t k = 1; k < ile; ++k)
        if (std::fabs(v[k]) > std::fabs(v[maks])) maks = k;
      for (int t = zestaw == 0 ? 0 : 2; t <= dl; t += krok) {
        const int uu = u(S1) + zwrot * t;
        const int vv = (poX ? S1.Y : S1.X) + (dl > 0 ? ZaokraglijPrzebiegu(static_cast<double>(dv) * t / dl) : 0);
        // The value between the first pair of consecutive points whose
        // screen places bracket the step; a line of one point has its value.
        bool jest = ile == 1;
        double x = v[0];
        for (std::size_t k = 0; k + 1 < ile && !jest; ++k) {
          const int a = u(punktEkranu(punkty[k])), b = u(punktEkranu(punkty[k + 1]));
          if (uu < std::min(a, b) || uu > std::max(a, b)) continue;
          jest = true;
          x = a == b ? v[k] : v[k] + (v[k + 1] - v[k]) * (uu - a) / static_cast<double>(b - a);
        }
        if (!jest) continue;
        const int dlug = ZaokraglijPrzebiegu(s * L * x / M);
        const ui::Color kolor = std::abs(dlug) < 1 ? model : wyroznienie;
        UstawPioro(w, c, 1, kolor, ui::psSolid, 8, kolor, 0, Kolor(w, KolorTla), ui::bsClear);
        int X = poX ? uu : vv, Y = poX ? vv : uu;
        RysujStrzalkeOsi(w, c, X, Y, dlug, dx, dy, 1, "", false, false, false);
      }
      if (p.MiejsceMaxPrzebiegow) {
        std::string jednostka = p.JednostkaWartosci;
        if (w.Warstwa.Ugiecia && jednostka == "mm") jednostka = " mm";
        DodajLinieEtykiety(w, FormatujWartosc(w.Liczby, 0, 4, 4, v[maks]) + jednostka);
        TMiejsceOdczytu miejsce{};
        RysujEtykiete(w, c, szerokosc, wysokosc, 1, punktEkranu(punkty[maks]), miejsce, ui::clAqua);
      }
    }
    poczatek += ile;
  }
  tytul();
}

}  // namespace qd6::wyniki
