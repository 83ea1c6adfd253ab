// The construction axes and levels of the task (.OSP) over the results
// picture. In a projection on a plane each record is the plane through its
// three points: one standing across the view at a fixed horizontal screen
// coordinate is a vertical axis line, one at a fixed vertical coordinate a
// level line, any other an oblique segment clipped to the picture; a plane
// parallel to the screen shows nothing.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/liczby.h"
#include "common/osie_konstrukcyjne.h"
#include "common/rekordy_modelu.h"
#include "results/rysunki/malarze.h"
#include "results/rysunki/rysunek.h"
#include "results/widok.h"

namespace qd6::wyniki {

namespace {

constexpr double kTolerancja = 0.001;  // metres

// The screen's horizontal (h) and vertical (v) model axes of a projection
// and the axis across it (n): 1 looks along X (y, z), 2 along Y (x, z), 3
// along Z (x, y).
struct OsieRzutu {
  int h, v, n;
};
OsieRzutu Osie(int rzut) {
  if (rzut == 1) return {1, 2, 0};
  if (rzut == 2) return {0, 2, 1};
  return {0, 1, 2};
}

// The model point of view coordinates (h, v) on the screen plane.
Punkt3 PunktWidoku(const OsieRzutu& o, double h, double v) {
  Punkt3 p{0, 0, 0};
  p[o.h] = h;
  p[o.v] = v;
  return p;
}

void PioroOsi(const Wyniki& w, ui::Canvas& c) {
  UstawPioro(w, c, 1, ui::clFuchsia, ui::psDash, 8, Kolor(w, KolorGranatowy), 0, Kolor(w, KolorTla), ui::bsClear);
}

void Etykieta(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc, ui::TPoint p, bool wLewo, bool wGore,
              const std::string& nazwa) {
  DodajLinieEtykiety(w, nazwa);
  RysujEtykieteZTlem(w, c, szerokosc, wysokosc, p, wLewo, wGore, ui::clAqua);
}

}  // namespace

void RysujOsieKonstrukcyjne(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  TStanRysunku& r = w.Rysunek;
  const int rzut = w.NaglowekZadania.RzutPlaski;
  if (rzut < 1 || rzut > 3 || r.SkalaRysunku * r.Powiekszenie == 0) return;
  const PlikZadania plik = w.Plik("OSP", sizeof(TOsKonstrukcyjna));
  std::vector<TOsKonstrukcyjna> osie;
  if (!plik.Istnieje() || plik.CzytajWszystkie(osie) != StanPliku::Ok) return;
  const OsieRzutu o = Osie(rzut);
  const int L = r.LewyMargines, T = r.GornyMargines;
  auto naEkran = [&](double h, double v) {
    const ui::TPoint p = PunktNaEkran(w, PunktWidoku(o, h, v));
    return ui::TPoint{p.X + L, p.Y + T};
  };
  // The visible area: the frame less twice the margin at the top and the
  // bottom, in model coordinates.
  const int m = r.Cel == CelRysunku::Ekran ? 5 : c.TextHeight("T");
  Punkt3 lg{}, pd{};
  if (!PunktZEkranu(w, 0, 2 * m, lg) || !PunktZEkranu(w, szerokosc, wysokosc - 2 * m, pd)) return;
  const double hmin = lg[o.h], vmax = lg[o.v], hmax = pd[o.h], vmin = pd[o.v];
  const int t = r.Cel == CelRysunku::Ekran ? 5 : 2 * c.TextHeight("T");
  for (const TOsKonstrukcyjna& os : osie) {
    const std::string nazwa = os.Nazwa.Tekst();
    const auto& P = os.Punkty;
    auto rowne = [&](int k) {
      return std::fabs(P[0][k] - P[1][k]) <= kTolerancja && std::fabs(P[0][k] - P[2][k]) <= kTolerancja;
    };
    // A plane parallel to the screen.
    if (P[0][o.n] == P[1][o.n] && P[0][o.n] == P[2][o.n]) continue;
    if (rowne(o.h)) {
      // A vertical axis line across the frame, labelled at both ends.
      const int x = naEkran(P[1][o.h], P[1][o.v]).X;
      if (x - L <= 0 || x - L >= szerokosc) continue;
      PioroOsi(w, c);
      c.MoveTo(x, T + t);
      c.LineTo(x, T + wysokosc - t);
      Etykieta(w, c, szerokosc, wysokosc, {x, T + t}, false, false, nazwa);
      Etykieta(w, c, szerokosc, wysokosc, {x, T + wysokosc - t}, false, true, nazwa);
    } else if (rowne(o.v)) {
      // A level line, kept clear of the legend at the left and of the
      // panel's last 50 pixels at the right.
      const int y = naEkran(P[1][o.h], P[1][o.v]).Y;
      if (y - T <= 0 || y - T >= wysokosc) continue;
      const int lw = r.Cel == CelRysunku::Ekran && w.Okno.SzerokoscLegendy ? w.Okno.SzerokoscLegendy() : 0;
      const int szer = szerokosc - 50;
      PioroOsi(w, c);
      c.MoveTo(lw + 5, y);
      c.LineTo(szer - lw - 5, y);
      Etykieta(w, c, szer, wysokosc, {lw + 15, y}, true, false, nazwa);
      Etykieta(w, c, szer, wysokosc, {szer - lw - 15, y}, false, false, nazwa);
    } else if (P[1][o.h] != P[0][o.h]) {
      std::array<double, 4> k{};
      if (!OdcinekOsiWObszarze(P[0][o.h], P[0][o.v], P[1][o.h], P[1][o.v], hmin, hmax, vmin, vmax, k)) continue;
      const ui::TPoint a = naEkran(k[0], k[1]), b = naEkran(k[2], k[3]);
      PioroOsi(w, c);
      c.MoveTo(a.X, a.Y);
      c.LineTo(b.X, b.Y);
      Etykieta(w, c, szerokosc, wysokosc, a, false, false, nazwa);
      Etykieta(w, c, szerokosc, wysokosc, b, false, true, nazwa);
    }
  }
}

}  // namespace qd6::wyniki
