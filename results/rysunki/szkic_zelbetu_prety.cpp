// The longitudinal bars of the member sketch: the number of bars that each
// design section needs is turned into a few groups of different lengths in
// staggered rows, each labelled with its count, diameter and length (plus
// the anchorage of tension bars), and each adding its steel to the sum.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/liczby.h"
#include "common/podpis_rysunku.h"
#include "results/projekt_miejsca.h"
#include "results/rysunki/rysunek.h"
#include "results/rysunki/szkic_zelbetu.h"

namespace qd6::wyniki {

namespace {

int ZaokrPretow(double v) { return static_cast<int>(std::nearbyint(v)); }

// One horizontal group of n bars of d mm from `od` to `doX` (m) at row y.
void RysujPretPoziomy(Wyniki& w, ui::Canvas& c, int d, bool sciskany, bool gorne, int n, int y, double doX,
                      double od) {
  StanProjektuMiejsca& st = w.ProjektMiejscaPreta;
  StanSzkicuZelbetu& s = st.Szkic;
  const double L = st.Rekord.Dlugosc;
  od = std::max(od, 0.0);
  doX = std::min(doX, L);
  const int x1 = ZaokrPretow(od * s.SkalaSzkicu) + s.GeometriaSzkicu.LewyX;
  const int x2 = ZaokrPretow(doX * s.SkalaSzkicu) + s.GeometriaSzkicu.LewyX;
  c.MoveTo(x1, y);
  c.LineTo(x2, y);
  const int th = c.TextHeight("H");
  if (od > 0) {
    const std::string t = "X=" + FormatujWartosc(w.Liczby, 0, 4, 4, od) + " m ";
    c.TextOut(x1 - c.TextWidth(t), y - th / 2, t);
  }
  // Tension bars are anchored at their inner ends.
  double a = 0, b = 0;
  if (!sciskany) {
    if (od > 0) {
      a = std::min(DlugoscZakotwienia(st.Rekord, st.Przekroje, gorne, od), od);
      s.ZakotwieniaPokazane = true;
    }
    if (doX < L) {
      b = std::min(DlugoscZakotwienia(st.Rekord, st.Przekroje, gorne, doX), L - doX);
      s.ZakotwieniaPokazane = true;
    }
  }
  std::string t = std::to_string(n) + "#" + std::to_string(d) + " (" + FormatujLiczbe(w.Liczby, 0, (doX - od) * 100);
  if (a + b > 0.001) t += "+" + FormatujLiczbe(w.Liczby, 0, (a + b) * 100);
  t += " cm)";
  c.TextOut((x1 + x2) / 2 - c.TextWidth(t) / 2, y - 4 - th, t);
  const double fi = d / 10.0;
  s.ObjetoscStaliPodluznej += fi * fi * std::numbers::pi * n * (a + (doX - od) + b) * 100 / 4;
}

// The thresholds of the staggered rows of the bottom bars over T through
// bars: `poziomy` rows at a step of 2, or one a bar when the extra bars are
// fewer than the rows; the step grows until the last reaches M.
std::vector<int> ProgiDolne(int T, int M, int poziomy) {
  const double q = static_cast<double>(M - T) / (poziomy - 1);
  double krok = q >= 1 ? 2 : 1;
  const int ile = q >= 1 ? poziomy : M - T + 1;
  std::vector<int> p(static_cast<std::size_t>(std::max(ile, 1)));
  auto licz = [&]() {
    for (std::size_t k = 0; k < p.size(); ++k) p[k] = ZaokrPretow(static_cast<double>(k) * krok) + T;
  };
  licz();
  while (p.back() < M) {
    krok += 1;
    licz();
  }
  while (p.size() > 1 && p.back() > M) p.pop_back();
  if (p.back() < M) p.push_back(M);
  p.back() = M;
  return p;
}

// The thresholds of the top rows: 0, the least count m, then a step up to
// M; those more than one above M are dropped. The step grows until the
// last threshold reaches `cel` (M for a beam, M - 1 for a column face).
std::vector<int> ProgiGorne(int m, int M, int poziomy, int cel) {
  double krok = static_cast<double>(M - m) / (poziomy - 1);
  int ile = poziomy + 1;
  if (krok < 1) krok = 1, ile = M + 1;
  std::vector<int> p(static_cast<std::size_t>(std::max(ile, 2)));
  auto licz = [&]() {
    p[0] = 0;
    p[1] = m;
    for (std::size_t k = 2; k < p.size(); ++k) p[k] = ZaokrPretow(static_cast<double>(k - 1) * krok) + m;
  };
  licz();
  while (p.back() < cel) {
    krok += 1;
    licz();
  }
  while (p.size() > 2 && p.back() > M + 1) p.pop_back();
  if (p.back() < M) p.push_back(M);
  p.back() = M;
  return p;
}

struct Wpis {
  int n;
  double x;
  std::size_t k;
};

// One bar count of every section.
std::vector<int> Liczby(const std::vector<TPrzekrojMiejsca>& P, std::int32_t TPrzekrojMiejsca::*pole) {
  std::vector<int> v;
  for (const TPrzekrojMiejsca& p : P) v.push_back(p.*pole);
  return v;
}

// The runs of consecutive sections whose count exceeds `prog`.
std::vector<std::vector<Wpis>> Przebiegi(const std::vector<int>& liczby, const std::vector<double>& x, int prog) {
  std::vector<std::vector<Wpis>> wynik;
  std::vector<Wpis> biezacy;
  for (std::size_t k = 0; k < liczby.size(); ++k) {
    if (liczby[k] > prog) {
      biezacy.push_back({liczby[k], x[k], k});
    } else if (!biezacy.empty()) {
      wynik.push_back(std::move(biezacy));
      biezacy.clear();
    }
  }
  if (!biezacy.empty()) wynik.push_back(std::move(biezacy));
  return wynik;
}

void Granice(const std::vector<Wpis>& e, int& M, int& m) {
  M = e.front().n, m = e.front().n;
  for (const Wpis& p : e) M = std::max(M, p.n), m = std::min(m, p.n);
}

// A group shorter than the pick tolerance is lengthened by 0,5 m at each
// end that has room.
struct Wydluzenie {
  double Tolerancja = 0, Ostatni = 0;
  // A group of one section has no length at all: it is lengthened even
  // where the task's pick tolerance is 0, so that no bar of 0 cm is drawn.
  void operator()(double& od, double& doX) const {
    if (doX - od < Tolerancja || doX - od <= 0) {
      if (od > 0) od -= 0.5;
      if (doX < Ostatni) doX += 0.5;
    }
  }
};

// The staggered groups of one run by the rule of the top bars: one group of
// the greatest count with a single level or equal counts, else level by
// level the stretches above each threshold. A group of a single entry stays
// open across a gap, so that the next entry above the threshold extends it.
// `rysuj(level, count, from, to)` draws each group.
template <class F>
void GrupyPoziomow(const std::vector<Wpis>& e, int poziomy, bool slup, const Wydluzenie& wydluz, F rysuj) {
  int M = 0, m = 0;
  Granice(e, M, m);
  if (poziomy <= 1 || M == m) {
    double a = e.front().x, b = e.back().x;
    wydluz(a, b);
    rysuj(1, M, a, b);
    return;
  }
  const std::vector<int> progi = ProgiGorne(m, M, poziomy, slup ? M - 1 : M);
  for (std::size_t k = 1; k < progi.size(); ++k) {
    const int prog = progi[k - 1];
    bool otwarta = false;
    int g = 0;
    double a = 0, b = 0;
    auto zamknij = [&]() {
      double x1 = a, x2 = b;
      wydluz(x1, x2);
      rysuj(static_cast<int>(k), std::min(progi[k], g) - prog, x1, x2);
    };
    for (const Wpis& p : e) {
      if (p.n > prog) {
        if (!otwarta) otwarta = true, g = p.n, a = p.x;
        g = std::max(g, p.n);
        b = p.x;
      } else if (otwarta && a != b) {
        zamknij();
        otwarta = false;
      }
    }
    if (otwarta) zamknij();
  }
}

// One vertical group of a column: n bars of d mm from `od` to `doX` (m
// down from the column's top) at x; no anchorage is added.
void RysujPretPionowy(Wyniki& w, ui::Canvas& c, int d, int n, int x, double doX, double od) {
  StanProjektuMiejsca& st = w.ProjektMiejscaPreta;
  StanSzkicuZelbetu& s = st.Szkic;
  const double L = st.Rekord.Dlugosc;
  od = std::max(od, 0.0);
  doX = std::min(doX, L);
  const int y1 = s.GeometriaSzkicu.GornyY + ZaokrPretow(od * s.SkalaSzkicu);
  const int y2 = s.GeometriaSzkicu.GornyY + ZaokrPretow(doX * s.SkalaSzkicu);
  c.MoveTo(x, y1);
  c.LineTo(x, y2);
  const double fi = d / 10.0;
  s.ObjetoscStaliPodluznej += fi * fi * std::numbers::pi * n * (doX - od) * 100 / 4;
  const int rozmiar = c.Font.Size;
  c.Font.Size = RozmiarCzcionkiWydruku(w.Rysunek.CzcionkaRysunku);
  if (od > 0) {
    const std::string t = "Y=" + FormatujWartosc(w.Liczby, 0, 4, 4, od) + " m ";
    PiszTekstObrocony(w, c, x - 3, t, y1 - c.TextWidth(t) / 2 - 2);
  }
  const std::string t =
      std::to_string(n) + "#" + std::to_string(d) + " x " + FormatujLiczbe(w.Liczby, 0, (doX - od) * 100) + " cm";
  PiszTekstObrocony(w, c, x - 3, t, (y1 + y2) / 2);
  c.Font.Size = rozmiar;
}

// One face of a column: face 1 right of it, face 0 left, its groups
// staggered outwards 30 pixels a level.
void RozlozPretySlupa(Wyniki& w, ui::Canvas& c, int sciana, const std::vector<double>& x, const std::vector<int>& n) {
  const TZbrojenieBelki& r = w.ProjektMiejscaPreta.Rekord;
  const TGeometriaSzkicu& g = w.ProjektMiejscaPreta.Szkic.GeometriaSzkicu;
  const int d = sciana == 1 ? r.SrednicaDolna : r.SrednicaGorna;
  const Wydluzenie wydluz{w.NaglowekZadania.Odchylka, x.empty() ? 0 : x.back()};
  for (const std::vector<Wpis>& e : Przebiegi(n, x, 0))
    GrupyPoziomow(e, r.DlugosciDolne, true, wydluz, [&](int k, int ile, double od, double doX) {
      RysujPretPionowy(w, c, d, ile, sciana == 1 ? g.PrawyX + 30 * k : g.LewyX - 30 * k, doX, od);
    });
}

}  // namespace

void RysujPretyPodluzneSlupa(Wyniki& w, ui::Canvas& c, int, int) {
  StanProjektuMiejsca& st = w.ProjektMiejscaPreta;
  st.Szkic.ZakotwieniaPokazane = false;
  const TZbrojenieBelki& r = st.Rekord;
  const std::vector<TPrzekrojMiejsca>& P = st.Przekroje;
  const ui::Font czcionka = c.Font;
  c.Pen.Width = 4;
  c.Pen.Color = ui::clGray;
  c.Pen.Style = ui::psSolid;
  c.Font.Size = 8;
  c.Font.Color = Kolor(w, KolorTekstu);
  std::vector<double> x;
  for (const TPrzekrojMiejsca& p : P) x.push_back(p.x);
  auto lista = [&](std::int32_t TPrzekrojMiejsca::*pole) { return Liczby(P, pole); };
  auto jest = [](const std::vector<int>& v) { return std::any_of(v.begin(), v.end(), [](int n) { return n > 0; }); };
  const double udzial = r.PlaszczyznaZginania ? r.UdzialMomentuY : r.UdzialMomentuX;
  if (udzial != 1 && !(udzial < 0)) {
    // Each face by the direction that needs more bars at its first section.
    const bool drugi = st.Szkic.DrugiKierunekSlupa;
    for (int sciana : {1, 0}) {
      const std::vector<int> A = lista(sciana == 1 ? &TPrzekrojMiejsca::nDol : &TPrzekrojMiejsca::nGora);
      const std::vector<int> B = lista(sciana == 1 ? &TPrzekrojMiejsca::nY1 : &TPrzekrojMiejsca::nY2);
      if (jest(A) && jest(B)) {
        const int D = A.front(), E = B.front();
        if (drugi ? E >= D : D >= E)
          RozlozPretySlupa(w, c, sciana, x, A);
        else if (drugi ? D > 2 : E > 2)
          RozlozPretySlupa(w, c, sciana, x, B);
      } else if (jest(A)) {
        RozlozPretySlupa(w, c, sciana, x, A);
      } else if (jest(B)) {
        RozlozPretySlupa(w, c, sciana, x, B);
      }
    }
  } else {
    // One list serves both faces.
    std::vector<int> v;
    if (r.Ksztalt == 0) {
      for (int n : lista(&TPrzekrojMiejsca::nOkr)) v.push_back(n / 2);
    } else {
      v = lista(r.PlaszczyznaZginania ? &TPrzekrojMiejsca::nGora : &TPrzekrojMiejsca::nObuScian);
    }
    RozlozPretySlupa(w, c, 1, x, v);
    RozlozPretySlupa(w, c, 0, x, v);
  }
  c.Font = czcionka;
}

void RysujPretyPodluzneBelki(Wyniki& w, ui::Canvas& c, int, int& rzedy, int dolY, int gornyY, int) {
  StanProjektuMiejsca& st = w.ProjektMiejscaPreta;
  st.Szkic.ZakotwieniaPokazane = false;
  const TZbrojenieBelki& r = st.Rekord;
  const std::vector<TPrzekrojMiejsca>& P = st.Przekroje;
  const int rozmiar = c.Font.Size;
  c.Pen.Width = 4;
  c.Pen.Color = ui::clGray;
  c.Pen.Style = ui::psSolid;
  c.Font.Size = RozmiarCzcionkiWydruku(w.Rysunek.CzcionkaRysunku);
  c.Font.Color = Kolor(w, KolorTekstu);
  const Wydluzenie wydluz{w.NaglowekZadania.Odchylka, P.empty() ? 0 : P.back().x};
  std::vector<double> xs;
  for (const TPrzekrojMiejsca& p : P) xs.push_back(p.x);
  auto liczby = [&](std::int32_t TPrzekrojMiejsca::*pole) { return Liczby(P, pole); };

  // Bottom bars.
  auto pierwszy = std::find_if(P.begin(), P.end(), [](const TPrzekrojMiejsca& p) { return p.nDol > 0; });
  if (pierwszy != P.end()) {
    rzedy = 30;
    auto ostatni = std::find_if(P.rbegin(), P.rend(), [](const TPrzekrojMiejsca& p) { return p.nDol > 0; });
    int M = pierwszy->nDol, m = pierwszy->nDol;
    for (auto p = pierwszy; p != ostatni.base(); ++p) M = std::max(M, p->nDol), m = std::min(m, p->nDol);
    const int T = r.DoPodpory;
    const int poziomy = r.DlugosciDolne;
    const int d = r.SrednicaDolna;
    const double od = pierwszy->x, doX = ostatni->x;
    if (poziomy <= 1 || M == m) {
      RysujPretPoziomy(w, c, d, true, false, M, dolY + 45, doX, od);
    } else {
      if (T > 0) RysujPretPoziomy(w, c, d, true, false, T, dolY + 45, doX, od);
      for (const std::vector<Wpis>& e : Przebiegi(liczby(&TPrzekrojMiejsca::nDol), xs, T)) {
        const TPrzekrojMiejsca& p0 = P[e.front().k];
        const bool sciskany = p0.MDuzy < 0 && p0.AsDol > 0;
        int Mr = 0, mr = 0;
        Granice(e, Mr, mr);
        if (poziomy == 2 || Mr == mr) {
          double a = e.front().x, b = e.back().x;
          if (e.size() == 1) a -= 0.5, b += 0.5;
          RysujPretPoziomy(w, c, d, sciskany, false, Mr - T, dolY + 75, b, a);
          rzedy = std::max(rzedy, 60);
          continue;
        }
        const std::vector<int> progi = ProgiDolne(T, Mr, poziomy);
        for (std::size_t k = 1; k < progi.size(); ++k) {
          const int prog = progi[k - 1];
          auto a = std::find_if(e.begin(), e.end(), [prog](const Wpis& p) { return p.n > prog; });
          auto b = std::find_if(e.rbegin(), e.rend(), [prog](const Wpis& p) { return p.n > prog; });
          if (a == e.end()) continue;
          double x1 = a->x, x2 = b->x;
          wydluz(x1, x2);
          RysujPretPoziomy(w, c, d, sciskany, false, progi[k] - prog, dolY + 45 + 30 * static_cast<int>(k), x2,
                           x1);
          rzedy = std::max(rzedy, 30 * (static_cast<int>(k) + 1));
        }
      }
    }
  }

  // Top bars, run by run.
  const int dg = r.SrednicaGorna;
  for (const std::vector<Wpis>& e : Przebiegi(liczby(&TPrzekrojMiejsca::nGora), xs, 0)) {
    const TPrzekrojMiejsca& p0 = P[e.front().k];
    const bool sciskany = p0.MDuzy > 0 && p0.AsGora > 0;
    GrupyPoziomow(e, r.DlugosciGorne, false, wydluz, [&](int k, int n, double od, double doX) {
      RysujPretPoziomy(w, c, dg, sciskany, true, n, gornyY - 30 * k, doX, od);
    });
  }
  c.Font.Size = rozmiar;
}

}  // namespace qd6::wyniki
