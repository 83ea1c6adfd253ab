#include "results/widok.h"

#include <algorithm>
#include <cmath>

#include "common/obroty.h"
#include "common/rekordy_modelu.h"
#include "results/belki_plaskie.h"
#include "results/czytanie_zadania.h"
#include "results/odswiezanie.h"
#include "results/przemieszczenia.h"

namespace qd6::wyniki {

namespace {

std::int32_t N(const Wyniki& w) { return std::max(0, w.LiczbaWezlow()); }
std::int32_t NP(const Wyniki& w) { return N(w) + std::max(0, w.LiczbaPunktowPosrednich); }

double Wypelnienie(const Wyniki& w) {
  const double f = w.NaglowekZadania.StopienWypelnienia;
  return f > 0 ? f : 0.85;
}

// The two screen axes of a projection: the first two rows of the view
// matrix, or the axes e1, e2 of a plane seen square-on.
struct OsieRzutu {
  std::array<double, 3> x, y;
};

OsieRzutu OsieWidoku(const Wyniki& w) {
  const double* m = w.NaglowekZadania.MacierzWidoku;
  return {{m[0], m[1], m[2]}, {m[3], m[4], m[5]}};
}

// The projection of a model point, measured from the least corner C of the
// model's extent.
std::array<double, 2> Rzut(const Wyniki& w, const OsieRzutu& o, const Punkt3& p) {
  const double d[3] = {p[0] - w.ZakresModelu[0], p[1] - w.ZakresModelu[2], p[2] - w.ZakresModelu[4]};
  return {o.x[0] * d[0] + o.x[1] * d[1] + o.x[2] * d[2], o.y[0] * d[0] + o.y[1] * d[1] + o.y[2] * d[2]};
}
std::array<double, 2> Rzut(const Wyniki& w, const Punkt3& p) { return Rzut(w, OsieWidoku(w), p); }

bool Liczy(const Wyniki& w, std::size_t i) {
  return w.Rysunek.Pokaz.CalyModelFrag || (i < w.WidoczneWezly.size() && w.WidoczneWezly[i] != 0);
}

// The deformed point i from displacement entry e (mm): each component
// corrected and switched, times the deflection scale.
std::array<double, 2> RzutUgiety(const Wyniki& w, const OsieRzutu& o, std::size_t i, std::size_t e) {
  Punkt3 p = i < w.WspolrzedneWezlow.size() ? w.WspolrzedneWezlow[i] : Punkt3{};
  const TStanRysunku& r = w.Rysunek;
  if (e < w.PrzemieszczeniaPunktow.size())
    for (int k = 0; k < 3; ++k) {
      const double u = r.WektorKorekty[k] + w.PrzelacznikiPrzemieszczen[k] * w.PrzemieszczeniaPunktow[e][k];
      p[k] += r.SkalaUgiec * u;
    }
  return Rzut(w, o, p);
}

ui::TPoint NaEkran(const TStanRysunku& r, const std::array<double, 2>& q) {
  const double s = r.SkalaRysunku, z = r.Powiekszenie;
  return {Zaokraglij(z * (s * q[0])) + r.LewyMargines - r.PrzesuniecieX,
          r.GornyMargines + r.PrzesuniecieY - Zaokraglij(z * (s * q[1]))};
}

void LinieCAD(Wyniki& w) {
  PlikZadania cad = w.Plik("CAD", sizeof(TLiniaCAD));
  if (!cad.Istnieje()) return;
  std::vector<TLiniaCAD> linie;
  // A damaged underlay only loses its lines; the picture of the model stays.
  if (cad.CzytajWszystkie(linie) != StanPliku::Ok) linie.clear();
  TStanRysunku& r = w.Rysunek;
  const double sz = r.SkalaRysunku * r.Powiekszenie;
  const double x0 = w.ZakresModelu[0] + r.MinRzutuX, y0 = w.ZakresModelu[2] + r.MinRzutuY;
  r.LinieCADEkranu.clear();
  for (const TLiniaCAD& l : linie)
    r.LinieCADEkranu.push_back({Zaokraglij((l.x1 - x0) * sz) - r.PrzesuniecieX,
                                r.PrzesuniecieY - Zaokraglij((l.y1 - y0) * sz),
                                Zaokraglij((l.x2 - x0) * sz) - r.PrzesuniecieX,
                                r.PrzesuniecieY - Zaokraglij((l.y2 - y0) * sz)});
}

}  // namespace

void UstawKierunekWidoku(Wyniki& w, bool aksonometria, int kod) {
  UstawWidokStandardowy(w.NaglowekZadania, aksonometria, kod);
  if (!aksonometria) w.Rysunek.KolejnoscOsi = KolejnoscOsiRzutu(kod);
  ZapiszNaglowekZadania(w);
}

namespace {

// The projection of every node and intermediate point on the axes `o`,
// the extent of what is shown, the deformed points and the fitted scale.
// A plane view (`plaszczyzna`) keeps the deformation scale and the extent
// of every deformed set, and has no upper limit on the scale.
bool DopasujRzut(Wyniki& w, const OsieRzutu& o, bool plaszczyzna) {
  TStanRysunku& r = w.Rysunek;
  const std::size_t np = static_cast<std::size_t>(NP(w));
  // Projected points of the nodes and intermediate points.
  r.PunktyRzutu.assign(np, {0, 0});
  for (std::size_t i = 0; i < np && i < w.WspolrzedneWezlow.size(); ++i) r.PunktyRzutu[i] = Rzut(w, o, w.WspolrzedneWezlow[i]);
  double minX = 1e20, minY = 1e20, maxX = -1e20, maxY = -1e20;
  auto uwzglednij = [&](const std::array<double, 2>& q) {
    minX = std::min(minX, q[0]);
    maxX = std::max(maxX, q[0]);
    minY = std::min(minY, q[1]);
    maxY = std::max(maxY, q[1]);
  };
  for (std::size_t i = 0; i < np; ++i)
    if (Liczy(w, i)) uwzglednij(r.PunktyRzutu[i]);

  // The deformed shape, when shown, widens the extent. The mode shapes of a
  // dynamic run have no loader here yet: without them the model stays
  // undeformed.
  r.PunktyRzutuUgiete.clear();
  bool ugiety = w.Warstwa.ModelUgiety;
  if (ugiety && w.PrzemieszczeniaPunktow.empty()) {
    if (!w.Menu.Statyka) {
      ugiety = false;
    } else if (!w.Plik("PRS", sizeof(TWynikSchematu)).Istnieje()) {
      Komunikat(w, "BŁĄD", "Brak pliku: " + w.NazwaZadania + ".PRS");
      if (w.Okno.ZakonczProgram) w.Okno.ZakonczProgram();
      return false;
    } else {
      PrzemieszczeniaWezlow(w);
      WyznaczMaksimaWynikow(w);
    }
  }
  if (ugiety) {
    if (!r.SkalaUgiecStala && !plaszczyzna) {
      const double najwieksze = w.NajwiekszaSkladowaPrzemieszczen;
      r.SkalaUgiec =
          najwieksze > 0 ? std::max(maxX - minX, maxY - minY) / ((najwieksze + r.DrugieMaksimum) * 15) : 0;
    }
    r.PunktyRzutuUgiete.assign(np, {0, 0});
    for (std::size_t i = 0; i < np; ++i) r.PunktyRzutuUgiete[i] = RzutUgiety(w, o, i, i);
    const bool zMinimum = w.BiezacyWariant == 0 && w.PrzemieszczeniaPunktow.size() > np;
    if (zMinimum) {
      r.PunktyRzutuUgiete.resize(2 * np, {0, 0});
      for (std::size_t i = 0; i < np; ++i) r.PunktyRzutuUgiete[np + i] = RzutUgiety(w, o, i, np + i);
    }
    for (std::size_t i = 0; i < np; ++i)
      if (Liczy(w, i)) uwzglednij(r.PunktyRzutuUgiete[i]);
    if (zMinimum && (plaszczyzna || w.Menu.RazemObw || w.Menu.MinObw)) {
      // "Tylko minimum" fits the minimum shape alone.
      if (w.Menu.MinObw && !plaszczyzna) minX = minY = 1e20, maxX = maxY = -1e20;
      for (std::size_t i = 0; i < np; ++i)
        if (Liczy(w, i)) uwzglednij(r.PunktyRzutuUgiete[np + i]);
    }
  }
  if (minX > maxX) minX = maxX = 0;  // nothing counts: an empty extent
  if (minY > maxY) minY = maxY = 0;

  // The scale that fits the extent; a frame without size keeps the last one.
  const double W = r.SzerokoscRysunku, H = r.WysokoscRysunku;
  if (W > 0 && H > 0) {
    const double f = Wypelnienie(w);
    const double sx = maxX - minX > 0 ? W * f / (maxX - minX) : 1e20;
    const double sy = maxY - minY > 0 ? H * f / (maxY - minY) : 1e20;
    const double s = sx < sy ? sx : sy;
    if (plaszczyzna ? s >= 1e20 : s > 100000)
      r.SkalaRysunku = r.SkalaRysunku == 0 ? 1.0 : r.SkalaRysunku;
    else
      r.SkalaRysunku = s;
  }
  for (auto& q : r.PunktyRzutu) q = {q[0] - minX, q[1] - minY};
  for (auto& q : r.PunktyRzutuUgiete) q = {q[0] - minX, q[1] - minY};
  r.MinRzutuX = minX;
  r.MinRzutuY = minY;
  r.ZakresX = maxX - minX;
  r.ZakresY = maxY - minY;
  r.SrodekWidokuX = r.ZakresX / 2;
  r.SrodekWidokuY = r.ZakresY / 2;
  return true;
}

}  // namespace

bool PoliczSkaleRysunku(Wyniki& w) { return DopasujRzut(w, OsieWidoku(w), false); }

bool WidokNaPlaszczyzne(Wyniki& w, const Punkt3& P1, const Punkt3& P2, const Punkt3& P3) {
  Osie9 osie{};
  if (!NormalnaTrojkata(P1, P2, P3, osie)) {
    Komunikat(w, "BŁĄD", "Trzy węzły na prostej", "", "OK");
    return false;
  }
  // The columns of the frame: e1 along P1 -> P2, e2 in the plane towards P3.
  const OsieRzutu o{{osie[0], osie[3], osie[6]}, {osie[1], osie[4], osie[7]}};
  if (!DopasujRzut(w, o, true)) return false;
  const TStanRysunku& r = w.Rysunek;
  UstawSrodekRysunku(w, r.SzerokoscRysunku / 2, r.WysokoscRysunku / 2, r.SrodekWidokuX, r.SrodekWidokuY);
  return true;
}

void UstawSrodekRysunku(Wyniki& w, std::int32_t px, std::int32_t py, double X, double Y) {
  TStanRysunku& r = w.Rysunek;
  const double s = r.SkalaRysunku, z = r.Powiekszenie;
  if (w.Okno.KolorPowieksz) w.Okno.KolorPowieksz(z != 1);
  r.OstatniSrodekX = X;
  r.OstatniSrodekY = Y;
  r.OstatniSrodekPx = px;
  r.OstatniSrodekPy = py;
  const std::int32_t n = N(w);
  if (n > 0) {
    bool jest = false;
    for (std::int32_t i = 0; i < n && i < static_cast<std::int32_t>(w.WidoczneWezly.size()); ++i)
      jest = jest || w.WidoczneWezly[i] != 0;
    if (!jest) {
      // A fragment showing no node: the legend goes, the points stay.
      if (w.Okno.UkryjLegende) w.Okno.UkryjLegende();
      return;
    }
  }
  r.PrzesuniecieX = Zaokraglij(X * s * z) - px;
  r.PrzesuniecieY = Zaokraglij(z * (Y * s)) + py;
  r.PunktyEkranu.resize(r.PunktyRzutu.size());
  for (std::size_t i = 0; i < r.PunktyRzutu.size(); ++i) r.PunktyEkranu[i] = NaEkran(r, r.PunktyRzutu[i]);
  r.PunktyEkranuUgiete.clear();
  if (w.Warstwa.ModelUgiety && !r.PunktyRzutuUgiete.empty()) {
    r.PunktyEkranuUgiete.resize(r.PunktyRzutuUgiete.size());
    for (std::size_t i = 0; i < r.PunktyRzutuUgiete.size(); ++i)
      r.PunktyEkranuUgiete[i] = NaEkran(r, r.PunktyRzutuUgiete[i]);
  }
  auto punkt = [&](std::int32_t wezel) -> ui::TPoint {
    wezel = std::abs(wezel);  // a removed bar still has its midpoint
    if (wezel < 1 || wezel > static_cast<std::int32_t>(r.PunktyEkranu.size())) return {0, 0};
    return r.PunktyEkranu[wezel - 1];
  };
  if (!w.ElementyPretowe.empty() && !w.SiatkaGruntu) {
    r.SrodkiPretowEkranu.resize(w.ElementyPretowe.size());
    for (std::size_t j = 0; j < w.ElementyPretowe.size(); ++j) {
      const ui::TPoint a = punkt(w.ElementyPretowe[j].Wezel1), b = punkt(w.ElementyPretowe[j].Wezel2);
      r.SrodkiPretowEkranu[j] = {(a.X + b.X) / 2, (a.Y + b.Y) / 2};
    }
  }
  if (!w.ElementyPlaskie.empty()) {
    r.SrodkiPlaskichEkranu.resize(w.SrodkiPlaskich.size());
    for (std::size_t j = 0; j < w.SrodkiPlaskich.size(); ++j) {
      const auto q = Rzut(w, w.SrodkiPlaskich[j]);
      r.SrodkiPlaskichEkranu[j] = NaEkran(r, {q[0] - r.MinRzutuX, q[1] - r.MinRzutuY});
    }
  }
  LinieCAD(w);
  if (w.Warstwa.Ugiecia) ZnajdzNajwiekszePrzemieszczenie(w);
}

void OdswiezWidok(Wyniki& w) {
  if (!PoliczSkaleRysunku(w)) return;
  const TStanRysunku& r = w.Rysunek;
  UstawSrodekRysunku(w, r.SzerokoscRysunku / 2, r.WysokoscRysunku / 2, r.SrodekWidokuX, r.SrodekWidokuY);
}

void OdswiezRysunek(Wyniki& w) {
  TStanRysunku& r = w.Rysunek;
  if (!w.Warstwa.ModelUgiety && !w.Plik("ZMC", 8).Istnieje()) return;
  if (!PoliczSkaleRysunku(w)) return;
  const double X = r.SrodekWidokuX, Y = r.SrodekWidokuY, s = r.SkalaRysunku, z = r.Powiekszenie;
  UstawSrodekRysunku(w, Zaokraglij(X * s * z) - r.PrzesuniecieX, r.PrzesuniecieY - Zaokraglij(z * (Y * s)), X, Y);
}

void PrzesunPunktyRysunku(Wyniki& w, std::int32_t dx, std::int32_t dy) {
  TStanRysunku& r = w.Rysunek;
  auto przesun = [&](std::vector<ui::TPoint>& v) {
    for (auto& p : v) {
      p.X += dx;
      p.Y += dy;
    }
  };
  if (dx != 0 || dy != 0) {
    przesun(r.PunktyEkranu);
    przesun(r.PunktyEkranuUgiete);
    przesun(r.SrodkiPretowEkranu);
    przesun(r.SrodkiPlaskichEkranu);
    for (auto& l : r.LinieCADEkranu) {
      l[0] += dx, l[2] += dx;
      l[1] += dy, l[3] += dy;
    }
  }
  r.PrzesuniecieX -= dx;
  r.PrzesuniecieY += dy;
  const double sz = r.SkalaRysunku * r.Powiekszenie;
  if (sz != 0) {
    r.SrodekWidokuX -= dx / sz;
    r.SrodekWidokuY += dy / sz;
  }
  if (w.Okno.Przerysuj) w.Okno.Przerysuj();
}

const std::vector<ui::TPoint>& PunktyWezlowNaRysunku(const Wyniki& w) {
  const TStanRysunku& r = w.Rysunek;
  // A diagram or a course is picked on the model as it stands.
  const auto& t = w.WarstwyPretow.Wybor.Tryby;
  const bool naModelu = w.LinieWykresu.WyborLiniiWykresu || w.LinieWykresu.WyborLiniiWplywu || t.Przebieg ||
                        t.LancuchPrzebiegow || t.ElementyPrzebiegu;
  const bool nieugiete =
      naModelu || r.Wektory || !w.Warstwa.ModelUgiety || w.BiezacyWariant < 1 || r.PunktyEkranuUgiete.empty();
  return nieugiete ? r.PunktyEkranu : r.PunktyEkranuUgiete;
}

ui::TPoint PunktNaEkran(const Wyniki& w, const Punkt3& p) {
  const TStanRysunku& r = w.Rysunek;
  const auto q = Rzut(w, p);
  const double sz = r.SkalaRysunku * r.Powiekszenie;
  return {Zaokraglij((q[0] - r.MinRzutuX) * sz) - r.PrzesuniecieX,
          r.PrzesuniecieY - Zaokraglij((q[1] - r.MinRzutuY) * sz)};
}

void PunktRzutuPodEkranem(const Wyniki& w, std::int32_t x, std::int32_t y, double& u, double& v) {
  const TStanRysunku& r = w.Rysunek;
  const double sz = r.SkalaRysunku * r.Powiekszenie;
  if (sz == 0) return;
  u = (x + r.PrzesuniecieX) / sz;
  v = (r.PrzesuniecieY - y) / sz;
}

bool PunktZEkranu(const Wyniki& w, std::int32_t x, std::int32_t y, Punkt3& p) {
  const TStanRysunku& r = w.Rysunek;
  const int rzut = w.NaglowekZadania.RzutPlaski;
  if (r.SkalaRysunku == 0 || r.Powiekszenie == 0 || rzut < 1 || rzut > 3) return false;
  double a = 0, b = 0;
  PunktRzutuPodEkranem(w, x, y, a, b);
  a += r.MinRzutuX;
  b += r.MinRzutuY;
  const auto& z = w.ZakresModelu;
  if (rzut == 1) p = {0, a + z[2], b + z[4]};
  else if (rzut == 2) p = {a + z[0], 0, b + z[4]};
  else p = {a + z[0], b + z[2], 0};
  return true;
}

void ZnajdzNajwiekszePrzemieszczenie(Wyniki& w) {
  TStanRysunku& r = w.Rysunek;
  double najwieksze = 0;  // squared while searching
  if (!w.PrzemieszczeniaPunktow.empty()) {
    const std::size_t n = static_cast<std::size_t>(N(w)), np = static_cast<std::size_t>(NP(w));
    auto odwiedz = [&](std::size_t punkt, std::size_t wpis) {
      if (wpis >= w.PrzemieszczeniaPunktow.size()) return;
      double d = 0;
      for (int k = 0; k < 3; ++k) {
        const double v = r.WektorKorekty[k] + w.PrzelacznikiPrzemieszczen[k] * w.PrzemieszczeniaPunktow[wpis][k];
        d += v * v;
      }
      if (d > najwieksze) {
        najwieksze = d;
        if (punkt < r.PunktyRzutu.size()) r.PunktNajwiekszego = r.PunktyRzutu[punkt];
        if (wpis < r.PunktyRzutuUgiete.size()) r.PunktNajwiekszegoUgiety = r.PunktyRzutuUgiete[wpis];
      }
    };
    auto zbior = [&](std::size_t od) {
      for (std::size_t i = 0; i < n; ++i)
        if (i < w.WidoczneWezly.size() && w.WidoczneWezly[i]) odwiedz(i, od + i);
      std::size_t p = n;
      for (std::size_t b = 0; b < w.ElementyPretowe.size(); ++b) {
        const std::int32_t m = b < w.PunktyPosrednie.size() ? w.PunktyPosrednie[b] : 0;
        if (PretWidoczny(w, static_cast<std::int32_t>(b + 1)))
          for (std::int32_t j = 0; j < m; ++j) odwiedz(p + j, od + p + j);
        p += m;
      }
    };
    const bool obwiednia = w.BiezacyWariant <= 0;
    if (!obwiednia || w.Menu.RazemObw || w.Menu.MaxObw) zbior(0);
    if (obwiednia && (w.Menu.RazemObw || w.Menu.MinObw) && w.PrzemieszczeniaPunktow.size() > np) zbior(np);
  }
  r.NajwiekszePrzemieszczenie = std::sqrt(najwieksze);
}

bool ZoomDoOkna(Wyniki& w, const ui::TRect& p) {
  TStanRysunku& r = w.Rysunek;
  const int szer = p.Right - p.Left, wys = p.Bottom - p.Top;
  const double sz = r.SkalaRysunku * r.Powiekszenie;
  if (szer <= 0 || wys <= 0 || sz == 0) return false;
  const double X = ((p.Left + p.Right) / 2 + r.PrzesuniecieX) / sz;
  const double Y = (r.PrzesuniecieY - (p.Top + p.Bottom) / 2) / sz;
  r.Powiekszenie *= std::min(static_cast<double>(r.SzerokoscRysunku) / szer, static_cast<double>(r.WysokoscRysunku) / wys);
  UstawSrodekRysunku(w, r.SzerokoscRysunku / 2, r.WysokoscRysunku / 2, X, Y);
  r.KomunikatRysunku.clear();
  return true;
}

void PowiekszWokolPunktu(Wyniki& w, std::int32_t x, std::int32_t y, double czynnik) {
  TStanRysunku& r = w.Rysunek;
  double u = 0, v = 0;
  if (r.SkalaRysunku * r.Powiekszenie == 0 || !(czynnik > 0)) return;
  PunktRzutuPodEkranem(w, x, y, u, v);
  r.Powiekszenie *= czynnik;
  UstawSrodekRysunku(w, x, y, u, v);
}

void SzerokoscWokolPunktu(Wyniki& w, std::int32_t x, std::int32_t y, double metry) {
  TStanRysunku& r = w.Rysunek;
  double u = 0, v = 0;
  if (r.SkalaRysunku * r.Powiekszenie == 0 || !(metry > 0) || r.SzerokoscRysunku <= 0) return;
  PunktRzutuPodEkranem(w, x, y, u, v);
  r.Powiekszenie = r.SzerokoscRysunku / (metry * r.SkalaRysunku);
  UstawSrodekRysunku(w, r.SzerokoscRysunku / 2, r.WysokoscRysunku / 2, u, v);
}

void PowiekszenieJedenDoJeden(Wyniki& w) {
  w.Rysunek.Powiekszenie = 1;
  OdswiezWidok(w);
}

void ObrocWidok(Wyniki& w, int k, double alfa) {
  TNaglowekZadania& h = w.NaglowekZadania;
  TStanRysunku& r = w.Rysunek;
  h.RzutPlaski = 0;
  h.RzutAksonometryczny = 0;
  MacierzObrotu(k, h.MacierzWidoku, alfa);
  const double s = r.SkalaRysunku;
  if (!PoliczSkaleRysunku(w)) return;
  r.SkalaRysunku = s;
  // The middle of the new extent goes where the same offsets put it, so the
  // zoom and the offsets stay as they were.
  const double uc = r.ZakresX / 2, vc = r.ZakresY / 2, z = r.Powiekszenie;
  UstawSrodekRysunku(w, Zaokraglij(uc * s * z) - r.PrzesuniecieX, r.PrzesuniecieY - Zaokraglij(z * (vc * s)),
                     uc, vc);
}

void ObrocOCwiercKata(Wyniki& w, int k) {
  MacierzObrotu(k, w.NaglowekZadania.MacierzWidoku, 90);
  OdswiezWidok(w);
}

void DodajPunktWskazany(Wyniki& w, std::int32_t numer, std::int32_t x, std::int32_t y) {
  StanWyboru& s = w.WarstwyPretow.Wybor;
  const TStanRysunku& r = w.Rysunek;
  TPunktWyboru p{numer, x, y, {}};
  auto ekran = [&](const std::vector<ui::TPoint>& v, std::int32_t n) {
    if (n >= 1 && static_cast<std::size_t>(n) <= v.size()) {
      p.X = v[static_cast<std::size_t>(n - 1)].X;
      p.Y = v[static_cast<std::size_t>(n - 1)].Y;
    }
  };
  auto model = [&](const std::vector<Punkt3>& v, std::int32_t n) {
    if (n >= 1 && static_cast<std::size_t>(n) <= v.size()) p.P = v[static_cast<std::size_t>(n - 1)];
  };
  const bool lukiem = s.Narzedzie == NarzedzieWyboru::Odcinek || s.Narzedzie == NarzedzieWyboru::Lamana ||
                      s.Narzedzie == NarzedzieWyboru::Luk;
  if (s.WybieraneWezly || (s.WybieranePrety && lukiem)) {
    // A read-out or a course is read on the model as it stands, so its
    // points stay on the undeformed nodes.
    const bool odczyt = s.Cel != CelWyboru::Brak || s.Tryby.LancuchPrzebiegow || s.Tryby.Przebieg ||
                        s.Tryby.ElementyPrzebiegu;
    const bool ugiety = !r.PunktyEkranuUgiete.empty() && (w.Warstwa.ModelUgiety || w.Warstwa.Ugiecia) &&
                        w.BiezacyWariant > 0 && !odczyt;
    ekran(ugiety ? r.PunktyEkranuUgiete : r.PunktyEkranu, numer);
    model(w.WspolrzedneWezlow, numer);
  } else if (s.WybieranePrety) {
    if (s.WezelPretaA > 0)
      ekran(r.PunktyEkranu, s.WezelPretaA);
    else if (s.WezelPretaB > 0)
      ekran(r.PunktyEkranu, s.WezelPretaB);
    else
      ekran(r.SrodkiPretowEkranu, numer);
    model(w.SrodkiPretow, numer);
  } else if (s.WybieraneElementy) {
    ekran(r.SrodkiPlaskichEkranu, numer);
    model(w.SrodkiPlaskich, numer);
  }
  s.PunktyWyboru.push_back(p);
  // The last picked node is taken at the picked number; a bar or element
  // number past the last node leaves it as it was.
  if (numer >= 1 && static_cast<std::size_t>(numer) <= w.WspolrzedneWezlow.size())
    s.OstatniWezelWskazany = w.WspolrzedneWezlow[static_cast<std::size_t>(numer - 1)];
}

}  // namespace qd6::wyniki
