#include "editor/okno/edycja/osie_konstrukcyjne.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/liczby.h"
#include "common/osie_konstrukcyjne.h"
#include "common/rekordy_modelu.h"
#include "common/zadanie_pliki.h"
#include "editor/edytor.h"
#include "editor/okno/etykiety_szkicu.h"
#include "editor/okno/szkic.h"
#include "editor/okno/widok.h"

namespace qd6::edytor {

namespace {

constexpr double kTolerancja = 0.001;  // metres, on every comparison of the points

// The view coordinates of a model point: along the screen's horizontal (h)
// and vertical (v) and the depth (d), by the rows of the view matrix. In a
// flat view the rows are the model axes the view code names.
struct PunktWidoku {
  double h, v, d;
};

PunktWidoku WPunktWidoku(const double* m, const double p[3]) {
  return {m[0] * p[0] + m[1] * p[1] + m[2] * p[2], m[3] * p[0] + m[4] * p[1] + m[5] * p[2],
          m[6] * p[0] + m[7] * p[1] + m[8] * p[2]};
}

// The sketch point of view coordinates (h, v): the model point back through
// the (orthonormal) view matrix, projected as every node is.
ui::TPoint NaEkran(const Edytor& e, const double* m, double h, double v) {
  return RzutujPunkt(e, {m[0] * h + m[3] * v, m[1] * h + m[4] * v, m[2] * h + m[5] * v});
}

// The view coordinates under a sketch point, the inverse of NaEkran.
void ZEkranu(const Edytor& e, int x, int y, double& h, double& v) {
  const StanWidoku& w = e.Widok;
  const double sz = w.SkalaRysunku * w.Powiekszenie;
  h = (x - w.PoczatekX + w.PrzesuniecieX) / sz + w.ZakresRzutu[0];
  v = (w.PoczatekY + w.PrzesuniecieY - y) / sz + w.ZakresRzutu[2];
}

struct Rama {
  const Edytor& e;
  ui::Canvas& c;
  int szerokosc, wysokosc;
  int x0, y0;  // the frame's left and top on the canvas
};

void PioroOsi(const Edytor& e, ui::Canvas& c) {
  UstawPioroSzkicu(e, c, 1, ui::clFuchsia, ui::psDash, 8, ui::clBlack, 0, e.Rysunek.KolorTla, ui::bsClear);
}

void Etykieta(const Rama& r, ui::TPoint p, bool lewo, bool gora, const std::string& nazwa) {
  RysujEtykieteObok(r.e, r.c, r.szerokosc, r.wysokosc, p, lewo, gora, ui::clAqua, {nazwa});
}

// A vertical axis line at the sketch x, from t below the top to t above the
// bottom, labelled at both ends.
void RysujLinieOsi(const Rama& r, const std::string& nazwa, int x) {
  if (x <= r.x0 || x >= r.x0 + r.szerokosc) return;
  const int t = r.e.Rysunek.CelRysunku == 0 ? 5 : 2 * r.c.TextHeight("T");
  PioroOsi(r.e, r.c);
  r.c.MoveTo(x, r.y0 + t);
  r.c.LineTo(x, r.y0 + r.wysokosc - t);
  Etykieta(r, {x, r.y0 + t}, false, false, nazwa);
  Etykieta(r, {x, r.y0 + r.wysokosc - t}, false, true, nazwa);
}

// A horizontal level line at the sketch y across the frame, labelled near
// both ends.
void RysujLinieOsiPoziomej(const Rama& r, const std::string& nazwa, int y) {
  if (y <= r.y0 || y >= r.y0 + r.wysokosc) return;
  PioroOsi(r.e, r.c);
  r.c.MoveTo(r.x0 + 5, y);
  r.c.LineTo(r.x0 + r.szerokosc - 5, y);
  Etykieta(r, {r.x0 + 15, y}, true, false, nazwa);
  Etykieta(r, {r.x0 + r.szerokosc - 15, y}, false, false, nazwa);
}

// An oblique axis between two sketch points, labelled at both ends.
void RysujOdcinekOsi(const Rama& r, const std::string& nazwa, ui::TPoint a, ui::TPoint b) {
  PioroOsi(r.e, r.c);
  r.c.MoveTo(a.X, a.Y);
  r.c.LineTo(b.X, b.Y);
  Etykieta(r, a, false, false, nazwa);
  Etykieta(r, b, false, true, nazwa);
}

bool Rowne(double a, double b) { return std::fabs(a - b) <= kTolerancja; }

}  // namespace

void RysujOsieKonstrukcyjne(Edytor& e, ui::Canvas& c, int szerokosc, int wysokosc) {
  const TNaglowekZadania& nag = e.Naglowek();
  const StanRysunku& s = e.Rysunek;
  const StanWidoku& w = e.Widok;
  if (nag.RzutPlaski == 0 || w.SkalaRysunku * w.Powiekszenie == 0 || !e.Pliki().OSP.Istnieje()) return;
  std::vector<TOsKonstrukcyjna> osie;
  if (e.Pliki().OSP.CzytajWszystkie(osie) != StanPliku::Ok) return;  // a damaged file draws no axis
  const double* m = nag.MacierzWidoku;
  const Rama r{e, c, szerokosc, wysokosc, s.PoczatekRamkiX, s.PoczatekRamkiY};
  // The visible range of h and v: the frame less a margin at the top and
  // the bottom.
  const int brzeg = s.CelRysunku == 0 ? 5 : 2 * c.TextHeight("T");
  double hmin, hmax, vmin, vmax;
  ZEkranu(e, r.x0, r.y0 + 2 * brzeg, hmin, vmax);
  ZEkranu(e, r.x0 + szerokosc, r.y0 + wysokosc - 2 * brzeg, hmax, vmin);
  for (const TOsKonstrukcyjna& os : osie) {
    const std::string nazwa = os.Nazwa.Tekst();
    const PunktWidoku p1 = WPunktWidoku(m, os.Punkty[0]), p2 = WPunktWidoku(m, os.Punkty[1]),
                      p3 = WPunktWidoku(m, os.Punkty[2]);
    // A plane lying in the view shows no line.
    if (Rowne(p1.d, p2.d) && Rowne(p1.d, p3.d)) continue;
    if (Rowne(p1.h, p2.h) && Rowne(p1.h, p3.h)) {
      RysujLinieOsi(r, nazwa, NaEkran(e, m, p2.h, p2.v).X);
      continue;
    }
    if (Rowne(p1.v, p2.v) && Rowne(p1.v, p3.v)) {
      RysujLinieOsiPoziomej(r, nazwa, NaEkran(e, m, p2.h, p2.v).Y);
      continue;
    }
    // Through P1 and P2, clipped to the visible range.
    if (Rowne(p1.h, p2.h)) continue;
    std::array<double, 4> k{};
    if (OdcinekOsiWObszarze(p1.h, p1.v, p2.h, p2.v, hmin, hmax, vmin, vmax, k))
      RysujOdcinekOsi(r, nazwa, NaEkran(e, m, k[0], k[1]), NaEkran(e, m, k[2], k[3]));
  }
}

}  // namespace qd6::edytor
