#include "editor/okno/obciazenia/rysunek_obciazen.h"
#include "editor/okno/obciazenia/ruchome/rysunek_sil_polowych.h"

#include <array>
#include <algorithm>
#include <map>
#include <cmath>
#include <string>
#include <vector>

#include "common/liczby.h"
#include "common/typ_modelu.h"
#include "common/zadanie_pliki.h"
#include "editor/edytor.h"
#include "editor/geometria.h"
#include "editor/obciazenia/obciazenia.h"
#include "editor/obciazenia/silos.h"
#include "editor/obciazenia/opisy_liniowych.h"
#include "editor/obciazenia/typy_linii.h"
#include "editor/okno/geometria_elementow.h"
#include "editor/obciazenia/skurcze.h"
#include "editor/okno/mapy_plaskich.h"
#include "editor/okno/wektory_wartosci.h"
#include "editor/okno/etykiety_szkicu.h"
#include "editor/okno/edycja/rysunek_przegubow.h"
#include "editor/obciazenia/naciagi.h"
#include "editor/obciazenia/odczyty_cisnien.h"
#include "editor/obciazenia/odczyty_liniowych.h"
#include "editor/obciazenia/usuwanie_wezlowych.h"
#include "editor/okno/obciazenia/rysunek_rozkladu.h"
#include "editor/okno/obciazenia/ruchome/rysunek_ruchomych.h"
#include "editor/okno/szkic.h"
#include "editor/okno/widok.h"

namespace qd6::edytor {

namespace {
int ZaokrRysunekObciazen(double v) { return static_cast<int>(std::lround(v)); }
}  // namespace

double PelnaDlugosc(const Edytor& e, int wymiar) {
  const StanRysunku& s = e.Rysunek;
  return (s.CelRysunku == 2 ? ZaokrRysunekObciazen(wymiar * s.PunktyNaMilimetr / 3) : wymiar) * std::max(s.PowiekszenieObciazen, 1);
}

namespace {

// The screen direction (x right, y up) of the global vector v at point p;
// (0, 0) when v points at the viewer.
void KierunekNaEkranie(const Edytor& e, const TPunkt3& p, const std::array<double, 3>& v, double& dx, double& dy) {
  const ui::TPoint a = RzutujPunkt(e, p);
  const double n = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  dx = dy = 0;
  if (n == 0) return;
  // A long lever keeps the rounding of the projection out of the angle.
  const double k = 1000 / std::max(e.Widok.SkalaRysunku * e.Widok.Powiekszenie, 1e-9) / n;
  const ui::TPoint b = RzutujPunkt(e, {p.x + v[0] * k, p.y + v[1] * k, p.z + v[2] * k});
  const double ex = b.X - a.X, ey = -(b.Y - a.Y), d = std::hypot(ex, ey);
  if (d < 1e-3 * 1000) return;
  dx = ex / d;
  dy = ey / d;
}

TPunkt3 PunktWezlaRysunekObciazen(const Edytor& e, std::int32_t w) {
  const TWezel& p = e.WspolrzedneWezlow[w - 1];
  return {p.x, p.y, p.z};
}

bool WezelWidocznyRysunekObciazen(const Edytor& e, std::int32_t w) {
  return w >= 1 && w <= e.LiczbaWezlow() && static_cast<std::size_t>(w) <= e.WidoczneWezly.size() &&
         e.WidoczneWezly[w - 1] && static_cast<std::size_t>(w) <= e.Widok.PunktyWezlow.size();
}

// An arrow of value v (its sign turns it) of full length L at the point,
// along the global axis vector.
void StrzalkaRysunekObciazen(const Edytor& e, ui::Canvas& c, ui::TPoint p, const TPunkt3& punkt, const std::array<double, 3>& os, double dlugosc,
              int groty, bool duzy, bool moment) {
  double dx, dy;
  KierunekNaEkranie(e, punkt, os, dx, dy);
  RysujSymbolSily(e, c, p.X, p.Y, dlugosc, dx, dy, groty, "", duzy, true, moment);
}

const std::array<double, 3> kOsieRysunekObciazen[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

// The largest and the smallest value a painter of distributed values drew,
// each with the first point where it was met.
struct Ekstrema {
  double Najwieksza = -1e10, Najmniejsza = 1e10;
  ui::TPoint PunktNajwiekszej{}, PunktNajmniejszej{};
  void Dodaj(double v, ui::TPoint p) {
    if (v > Najwieksza) Najwieksza = v, PunktNajwiekszej = p;
    if (v < Najmniejsza) Najmniejsza = v, PunktNajmniejszej = p;
  }
};

// The largest value with its unit in an aqua box beside its point, the
// smallest in a second one when they differ by more than 0.1; nothing
// while "[M] Bez opisu" is ticked or when nothing was drawn.
void RysujEkstrema(const Edytor& e, ui::Canvas& c, const Ekstrema& x, const char* jednostka) {
  if (e.Rysunek.BezOpisu || x.Najwieksza < x.Najmniejsza) return;
  EtykietaWartosci(c, x.PunktNajwiekszej, FormatujWartosc(e.Liczby, 0, 4, 4, x.Najwieksza) + jednostka);
  if (x.Najwieksza - x.Najmniejsza > 0.1)
    EtykietaWartosci(c, x.PunktNajmniejszej, FormatujWartosc(e.Liczby, 0, 4, 4, x.Najmniejsza) + jednostka);
}

// The block arrow of self weight with its factors.
void RysujCiezarWlasny(const Edytor& e, ui::Canvas& c, const TSchematObciazen& s, int wysokosc) {
  const StanRysunku& r = e.Rysunek;
  const bool drukarka = r.CelRysunku == 2;
  const int m = drukarka ? 3 : 1;
  const int x0 = drukarka ? r.PoczatekRamkiX + ZaokrRysunekObciazen(5 * r.PunktyNaMilimetr) : r.PoczatekRamkiX + 20;
  const int y0 = drukarka ? r.PoczatekRamkiY + wysokosc - ZaokrRysunekObciazen(10 * r.PunktyNaMilimetr)
                          : r.PoczatekRamkiY + wysokosc - wysokosc / 3;
  UstawPioroSzkicu(e, c, 1, r.KolorNiebieski, ui::psSolid, 8, r.KolorNiebieski, 0, r.KolorTla, ui::bsClear);
  c.Polyline({{x0, y0}, {x0 - 10 * m, y0 - 10 * m}, {x0 - 6 * m, y0 - 10 * m}, {x0 - 6 * m, y0 - 25 * m},
              {x0 + 6 * m, y0 - 25 * m}, {x0 + 6 * m, y0 - 10 * m}, {x0 + 10 * m, y0 - 10 * m}, {x0, y0}});
  std::string t;
  const char* nazwy[3] = {"X=", "Y=", "Z="};
  for (int k = 0; k < 3; ++k)
    if (s.Grawitacja[k] != 0) t += std::string(t.empty() ? "" : " ") + nazwy[k] + FormatujWartosc(e.Liczby, 0, 4, 4, s.Grawitacja[k]);
  if (!t.empty()) c.TextOut(x0 + 6 * m + 2, y0 - 25 * m - c.TextHeight(t), t);
}

}  // namespace

void RysujCisnienia(ui::Canvas& c, Edytor& e, const std::vector<TCisnienie>& lista, int szerokosc, int wysokosc) {
  StanRysunku& r = e.Rysunek;
  std::vector<TTypObcCiaglego> typy;
  static_cast<void>(CzytajRekordy(e.Pliki().TYC, typy));  // read only: a damaged file gives its whole records
  std::vector<std::pair<std::int32_t, obciazenia::CisnienieElementu>> cis;
  double pmax = 0;
  for (const TCisnienie& rek : lista) {
    obciazenia::CisnienieElementu ce;
    if (!ElementPlaskiWidoczny(e, rek.Element) || !obciazenia::PoliczCisnienie(e, rek, typy, ce)) continue;
    cis.push_back({rek.Element, ce});
    pmax = std::max(pmax, std::fabs(ce.p));
  }
  obciazenia::PrzejscieSilosu(e, lista, typy);
  if (pmax == 0) return;
  // Colours, vectors, prisms or edges of the value on each element, in kPa.
  WartosciPlaskich w;
  w.Wartosc.assign(e.ElementyPlaskie.size(), 0);
  w.Zaznaczony.assign(e.ElementyPlaskie.size(), 0);
  for (const auto& [n, ce] : cis) {
    if (n < 1 || static_cast<std::size_t>(n) > w.Wartosc.size()) continue;
    w.Wartosc[n - 1] = ce.p;
    w.Zaznaczony[n - 1] = 1;
  }
  switch (e.Rysunek.PokazCisnien) {
    case 1:
      r.SaCisnienia = true;
      RysujMapeKolorowPlaskich(e, c, w, "kPa");
      return;
    case 2: RysujSlupkiWartosci(e, c, w, MnoznikWartosci(e, "SkalaObc") * 30, "kPa", true); return;
    case 3: RysujBrzegiWartosci(e, c, w, szerokosc, wysokosc, "kPa"); return;
    default: RysujWektoryWartosci(e, c, w, szerokosc, wysokosc, "kPa"); return;
  }
}

namespace {

// Continuous loads on the element edges of an axisymmetric model: a row of
// arrows every 6 pixels along each loaded edge whose two nodes are shown,
// scaled to the largest value. Weight and snow act along the global y
// axis; pressures and liquids along the edge's normal into its element,
// a liquid only where it lies below its surface.
void RysujObciazeniaKrawedziowe(ui::Canvas& c, Edytor& e) {
  const StanRysunku& r = e.Rysunek;
  std::vector<TTypObcCiaglego> typy;
  static_cast<void>(CzytajRekordy(e.Pliki().TYC, typy));  // read only: a damaged file gives its whole records
  struct Krawedz {
    const TObcLiniowe* rek;
    const TTypObcCiaglego* typ;
    double q1, q2;
  };
  std::vector<Krawedz> krawedzie;
  double R = 0;
  for (const TObcLiniowe& rek : e.Obciazenia.CiagleOsiowe) {
    if (rek.Element < 1 || rek.Element > static_cast<std::int32_t>(e.ElementyPlaskie.size())) continue;
    if (!WezelWidocznyRysunekObciazen(e, rek.Wezel1) || !WezelWidocznyRysunekObciazen(e, rek.Wezel2)) continue;
    if (rek.Typ < 1 || rek.Typ > static_cast<std::int32_t>(typy.size())) continue;
    const TTypObcCiaglego& t = typy[rek.Typ - 1];
    if (t.Rodzaj < TRodzajObcCiaglego::rcCiezar || t.Rodzaj > TRodzajObcCiaglego::rcHydro) continue;
    double q1 = t.P[0], q2 = t.P[0];
    if (t.Rodzaj == TRodzajObcCiaglego::rcHydro) {
      q1 = (t.P[0] - e.WspolrzedneWezlow[rek.Wezel1 - 1].y) * t.P[1];
      q2 = (t.P[0] - e.WspolrzedneWezlow[rek.Wezel2 - 1].y) * t.P[1];
      R = std::max({R, q1, q2});
    } else {
      R = std::max(R, static_cast<double>(std::fabs(t.P[0])));
    }
    krawedzie.push_back({&rek, &t, q1, q2});
  }
  if (R <= 0) return;
  const double dlugosc = PelnaDlugosc(e, 30);
  for (const Krawedz& k : krawedzie) {
    const TRodzajObcCiaglego rodzaj = k.typ->Rodzaj;
    using Rc = TRodzajObcCiaglego;
    const ui::Color kolor = rodzaj == Rc::rcCiezar      ? r.KolorNiebieski
                            : rodzaj == Rc::rcSnieg     ? r.KolorGranatowy
                            : rodzaj == Rc::rcCisnienie ? r.KolorZielony
                                                        : r.KolorJasnozielony;
    UstawPioroSzkicu(e, c, 1, kolor, ui::psSolid, 8, r.KolorNiebieski, 0, r.KolorTla, ui::bsSolid);
    const TPunkt3 a = PunktWezlaRysunekObciazen(e, k.rek->Wezel1), b = PunktWezlaRysunekObciazen(e, k.rek->Wezel2);
    std::array<double, 3> kierunek{0, 1, 0};
    if (rodzaj >= TRodzajObcCiaglego::rcCisnienie) {
      // The normal of the edge in the element's plane, toward its corners.
      bool jest = false;
      for (std::int32_t w : e.ElementyPlaskie[k.rek->Element - 1].Wezly) {
        if (w < 1 || w > e.LiczbaWezlow()) continue;
        TMacierz3 osie{};
        if (!NormalnaTrojkata(a, b, PunktWezlaRysunekObciazen(e, w), osie)) continue;
        kierunek = {osie[0][1], osie[1][1], osie[2][1]};
        jest = true;
        break;
      }
      if (!jest) continue;
    }
    const ui::TPoint pa = e.Widok.PunktyWezlow[k.rek->Wezel1 - 1], pb = e.Widok.PunktyWezlow[k.rek->Wezel2 - 1];
    const int L = ZaokrRysunekObciazen(std::hypot(pb.X - pa.X, pb.Y - pa.Y));
    if (L <= 0) continue;
    for (int s = 0; s <= L; s += 6) {
      const double u = static_cast<double>(s) / L;
      const double v = k.q1 + u * (k.q2 - k.q1);
      if (rodzaj == TRodzajObcCiaglego::rcHydro ? !(v > 0) : !(std::fabs(v) > 1e-6)) continue;
      const ui::TPoint p{pa.X + ZaokrRysunekObciazen((pb.X - pa.X) * u), pa.Y + ZaokrRysunekObciazen((pb.Y - pa.Y) * u)};
      const TPunkt3 q{a.x + (b.x - a.x) * u, a.y + (b.y - a.y) * u, a.z + (b.z - a.z) * u};
      StrzalkaRysunekObciazen(e, c, p, q, kierunek, v / R * dlugosc, 1, false, false);
    }
  }
}

// Every 4 pixels along each shown bar of `wartosci` (bar, value) a line
// across it, along its local y axis, as long as its share of the largest
// value (printer: every 1.5 mm); `opis` gives the label written above and
// right of the bar's middle ("" for none).
template <class FRysunekObciazen>
void RysujKreskiPretow(ui::Canvas& c, Edytor& e, const std::vector<std::pair<std::int32_t, double>>& wartosci,
                       ui::Color kolor, int szerokosc, int wysokosc, FRysunekObciazen opis) {
  const StanRysunku& r = e.Rysunek;
  double vmax = 0;
  for (const auto& [pret, v] : wartosci)
    if (pret > 0 && PretWidoczny(e, pret)) vmax = std::max(vmax, std::fabs(v));
  if (vmax == 0) return;
  const double L = PelnaDlugosc(e, e.Rysunek.WymiarObcLiniowego);
  const double krok = r.CelRysunku == 2 ? ZaokrRysunekObciazen(1.5 * r.PunktyNaMilimetr) : 4;
  for (const auto& [pret, v] : wartosci) {
    if (pret <= 0 || !PretWidoczny(e, pret) || v == 0) continue;
    const TPret& b = e.ElementyPretowe[pret - 1];
    ui::TPoint p1, p2;
    TMacierz3 R;
    if (!PunktyPreta(e, pret, p1, p2) || !OsieLokalnePreta(e, b, R)) continue;
    const double dl = std::hypot(p2.X - p1.X, p2.Y - p1.Y);
    if (dl == 0) continue;
    UstawPioroSzkicu(e, c, 1, kolor, ui::psSolid, 8, r.KolorNiebieski, 0, r.KolorTla, ui::bsClear);
    const TPunkt3 A = PunktWezlaRysunekObciazen(e, b.Wezel1), B = PunktWezlaRysunekObciazen(e, b.Wezel2);
    const double d = v / vmax * L;
    for (double t = 0; t <= dl; t += krok) {
      const double u = t / dl;
      const ui::TPoint p{ZaokrRysunekObciazen(p1.X + (p2.X - p1.X) * u), ZaokrRysunekObciazen(p1.Y + (p2.Y - p1.Y) * u)};
      double dx, dy;
      KierunekNaEkranie(e, {A.x + (B.x - A.x) * u, A.y + (B.y - A.y) * u, A.z + (B.z - A.z) * u},
                        {R[0][1], R[1][1], R[2][1]}, dx, dy);
      c.Polyline({p, {p.X + ZaokrRysunekObciazen(dx * d), p.Y - ZaokrRysunekObciazen(dy * d)}});
    }
    const std::string t = opis(pret, v);
    if (!t.empty() && !r.BezOpisu)
      RysujEtykieteObok(e, c, szerokosc, wysokosc, {(p1.X + p2.X) / 2, (p1.Y + p2.Y) / 2}, false, true, ui::clAqua, {t});
  }
}

// Shrinkage of bars: lines across each bar, green, without labels.
void RysujSkurczPretow(ui::Canvas& c, Edytor& e) {
  std::vector<std::pair<std::int32_t, double>> w;
  for (const TSkurcz& s : e.Obciazenia.SkurczPretow) w.push_back({s.Element, s.Skurcz});
  RysujKreskiPretow(c, e, w, e.Rysunek.KolorZielony, 0, 0, [](std::int32_t, double) { return std::string(); });
}

// The read-outs of forced displacements of the open case: at each labelled
// node the components of its first record that are not 0, the axis name,
// "=" and the value in "mm" (displacements) or "°" (rotations).
void RysujOdczytyPrzemieszczen(ui::Canvas& c, Edytor& e) {
  const bool osiowa = e.Naglowek().TypModelu == TypModeluZadania::OsiowaSymetria;
  const char* const nazwy[6] = {osiowa ? "R" : "X", "Y", "Z", "Xx", "Yy", "Zz"};
  c.Font.Size = 8;
  c.Font.Style = 0;
  for (TOdczytRysunku& o : e.Opisy.OdczytyRysunku) {
    if (o.Rodzaj != kOdczytPrzemieszczen || o.Klucz != e.AktualnySchemat || !WezelWidocznyRysunekObciazen(e, o.Numer))
      continue;
    const auto& lista = e.Obciazenia.Przemieszczenia;
    const auto it = std::find_if(lista.begin(), lista.end(),
                                 [&](const TPrzemieszczenieWymuszone& p) { return p.Wezel == o.Numer; });
    if (it == lista.end()) continue;
    std::vector<std::string> linie;
    for (int k = 0; k < 6; ++k) {
      const double v = k < 3 ? it->U[k] : it->Obrot[k - 3];
      if (v != 0) linie.push_back(std::string(nazwy[k]) + "=" + FormatujWartosc(e.Liczby, 0, 4, 4, v) + (k < 3 ? "mm" : "°"));
    }
    if (!linie.empty()) RysujEtykieteOdczytu(e, c, e.Widok.PunktyWezlow[o.Numer - 1], linie, o, ui::clLime);
  }
}

// The read-outs of continuous loads of the open case: at each labelled
// element centre (or edge node in axisymmetric models) the values its load
// stands for, in a lime box.
void RysujOdczytyCisnien(ui::Canvas& c, Edytor& e) {
  const bool osiowa = e.Naglowek().TypModelu == TypModeluZadania::OsiowaSymetria;
  c.Font.Size = 8;
  c.Font.Style = 0;
  for (TOdczytRysunku& o : e.Opisy.OdczytyRysunku) {
    if (o.Rodzaj != kOdczytCisnien || o.Klucz != e.AktualnySchemat) continue;
    if (osiowa ? !WezelWidocznyRysunekObciazen(e, o.Numer)
               : !ElementPlaskiWidoczny(e, o.Numer) ||
                     static_cast<std::size_t>(o.Numer) > e.Widok.PunktySrodkowPlaskich.size())
      continue;
    const std::vector<std::string> linie = obciazenia::OpisOdczytuCisnien(e, o.Numer, o.Zarezerwowany0 != 0);
    if (linie.empty()) continue;
    const ui::TPoint p = osiowa ? e.Widok.PunktyWezlow[o.Numer - 1] : e.Widok.PunktySrodkowPlaskich[o.Numer - 1];
    RysujEtykieteOdczytu(e, c, p, linie, o, ui::clLime);
  }
}

// The line-load read-outs of the open case in lime boxes: a uniform load
// read on a bar at the bar's middle, a load read at a node at that node, a
// load read with its length at the run's first node, both its end nodes
// marked by small squares.
void RysujOdczytyObcLiniowych(ui::Canvas& c, Edytor& e) {
  if (!e.Pliki().TYL.Istnieje()) return;
  c.Font.Size = 8;
  c.Font.Style = 0;
  for (TOdczytRysunku& o : e.Opisy.OdczytyRysunku) {
    if (o.Klucz != e.AktualnySchemat) continue;
    ui::TPoint p;
    if (o.Rodzaj == kOdczytLiniowegoPreta) {
      ui::TPoint a, b;
      if (!PretWidoczny(e, o.Numer) || !PunktyPreta(e, o.Numer, a, b)) continue;
      p = {(a.X + b.X) / 2, (a.Y + b.Y) / 2};
    } else if (o.Rodzaj == kOdczytLiniowegoWezla) {
      const std::int32_t w = o.DrugiNumer > 0 ? o.DrugiNumer : o.Numer;
      if (!WezelWidocznyRysunekObciazen(e, w)) continue;
      p = e.Widok.PunktyWezlow[w - 1];
    } else if (o.Rodzaj == kOdczytLiniowegoZDlugoscia) {
      if (!WezelWidocznyRysunekObciazen(e, o.DrugiNumer) || !WezelWidocznyRysunekObciazen(e, o.TrzeciNumer)) continue;
      UstawPioroSzkicu(e, c, 1, e.Rysunek.KolorNiebieski, ui::psSolid, 8, ui::clBlack, 0, e.Rysunek.KolorTla, ui::bsClear);
      for (std::int32_t w : {o.DrugiNumer, o.TrzeciNumer}) {
        const ui::TPoint q = e.Widok.PunktyWezlow[w - 1];
        c.Rectangle(q.X - 3, q.Y - 3, q.X + 4, q.Y + 4);
      }
      p = e.Widok.PunktyWezlow[o.DrugiNumer - 1];
    } else {
      continue;
    }
    const std::vector<std::string> linie = obciazenia::OpisOdczytuLiniowego(e, o);
    if (!linie.empty()) RysujEtykieteOdczytu(e, c, p, linie, o, ui::clLime);
  }
}

// Pretension: lines across each bar, purple, each bar labelled with its
// value in "kN" (a force) or "mm" (an elongation); then the read-outs
// "Siła=" / "Naciąg=" at the middles of the labelled bars.
void RysujNaciagi(ui::Canvas& c, Edytor& e, int szerokosc, int wysokosc) {
  const std::vector<TNaciag>& lista = e.Obciazenia.Naciagi;
  auto naciag = [&](std::int32_t pret) -> const TNaciag* {
    for (const TNaciag& n : lista)
      if (n.Pret == pret) return &n;
    return nullptr;
  };
  std::vector<std::pair<std::int32_t, double>> w;
  for (const TNaciag& n : lista) w.push_back({n.Pret, n.Wartosc});
  RysujKreskiPretow(c, e, w, e.Rysunek.KolorFioletowy, szerokosc, wysokosc, [&](std::int32_t pret, double v) {
    const TNaciag* n = naciag(pret);
    return FormatujWartosc(e.Liczby, 0, 4, 4, v) + (n && n->Sila ? "kN" : "mm");
  });
  if (!e.Rysunek.OdczytyNaciagowWidoczne) return;
  c.Font.Size = 8;
  c.Font.Style = 0;
  for (TOdczytRysunku& o : e.Opisy.OdczytyRysunku) {
    if (o.Rodzaj != kOdczytNaciagu || o.Klucz != e.AktualnySchemat || !PretWidoczny(e, o.Numer)) continue;
    const TNaciag* n = naciag(o.Numer);
    ui::TPoint a, b;
    if (!n || !PunktyPreta(e, o.Numer, a, b)) continue;
    const std::string t = n->Sila ? "Siła=" + FormatujWartosc(e.Liczby, 0, 4, 4, n->Wartosc) + "kN"
                                  : "Naciąg=" + FormatujWartosc(e.Liczby, 0, 4, 4, n->Wartosc) + "mm";
    RysujEtykieteOdczytu(e, c, {(a.X + b.X) / 2, (a.Y + b.Y) / 2}, {t}, o, ui::clLime);
  }
}

// The read-outs of shrinkage of the open case: "Skurcz=" value "%" in a
// label at the middle of each labelled bar or the centre of each labelled
// plane element that carries it.
void RysujOdczytySkurczu(ui::Canvas& c, Edytor& e) {
  const std::vector<ui::TPoint>& srodki = e.Widok.PunktySrodkowPlaskich;
  c.Font.Size = 8;
  c.Font.Style = 0;
  for (TOdczytRysunku& o : e.Opisy.OdczytyRysunku) {
    if (o.Rodzaj != kOdczytSkurczu || o.Klucz != e.AktualnySchemat) continue;
    const bool plaskie = o.PiszNumer == 1;
    const std::vector<TSkurcz>& lista = plaskie ? e.Obciazenia.SkurczPlaskich : e.Obciazenia.SkurczPretow;
    auto it = std::find_if(lista.begin(), lista.end(), [&](const TSkurcz& s) { return s.Element == o.Numer; });
    if (it == lista.end()) continue;
    ui::TPoint p;
    if (plaskie) {
      if (!ElementPlaskiWidoczny(e, o.Numer) || static_cast<std::size_t>(o.Numer) > srodki.size()) continue;
      p = srodki[o.Numer - 1];
    } else {
      ui::TPoint a, b;
      if (!PretWidoczny(e, o.Numer) || !PunktyPreta(e, o.Numer, a, b)) continue;
      p = {(a.X + b.X) / 2, (a.Y + b.Y) / 2};
    }
    RysujEtykieteOdczytu(e, c, p, {"Skurcz=" + FormatujWartosc(e.Liczby, 0, 4, 4, it->Skurcz) + "%"}, o);
  }
}

// Shrinkage of plane elements, one value an element in %, drawn as the
// shrinkage display of the "Skurcz" menu chooses: colours, prisms, edges
// or arrows.
void RysujSkurczPlaskich(ui::Canvas& c, Edytor& e, int szerokosc, int wysokosc) {
  WartosciPlaskich w;
  w.Wartosc.assign(e.ElementyPlaskie.size(), 0);
  w.Zaznaczony.assign(e.ElementyPlaskie.size(), 0);
  double smax = 0;
  for (const TSkurcz& s : e.Obciazenia.SkurczPlaskich) {
    if (s.Element < 1 || static_cast<std::size_t>(s.Element) > w.Wartosc.size() || s.Skurcz == 0 ||
        !ElementPlaskiWidoczny(e, s.Element))
      continue;
    w.Wartosc[s.Element - 1] = s.Skurcz;
    w.Zaznaczony[s.Element - 1] = 1;
    smax = std::max(smax, static_cast<double>(std::fabs(s.Skurcz)));
  }
  if (smax == 0) return;
  switch (e.Rysunek.PokazSkurczu) {
    case 1: RysujMapeKolorowPlaskich(e, c, w, "%"); return;
    case 2: RysujSlupkiWartosci(e, c, w, MnoznikWartosci(e, "SkalaObc") * 30, "%", true); return;
    case 3: RysujBrzegiWartosci(e, c, w, szerokosc, wysokosc, "%"); return;
    default: RysujWektoryWartosci(e, c, w, szerokosc, wysokosc, "%"); return;
  }
}

}  // namespace

void RysujObciazeniaPretow(ui::Canvas& c, Edytor& e, const std::vector<TObcLiniowe>& lista) {
  const StanRysunku& r = e.Rysunek;
  std::vector<TTypLinii> typy;
  static_cast<void>(CzytajRekordy(e.Pliki().TYL, typy));  // read only: a damaged file gives its whole records
  if (typy.empty()) return;
  auto typ = [&](const TObcLiniowe& l) -> const TTypLinii* {
    return l.Typ >= 1 && l.Typ <= static_cast<std::int32_t>(typy.size()) ? &typy[l.Typ - 1] : nullptr;
  };
  double pmax = 0, mmax = 0;
  for (const TObcLiniowe& l : lista) {
    const TTypLinii* t = typ(l);
    if (!t || !PretWidoczny(e, l.Element) || t->Rodzaj == TRodzajLinii::rlLod) continue;
    const double cz = std::max(std::fabs(l.Pozycja1), std::fabs(l.Pozycja2));
    for (int k = 0; k < 3; ++k) {
      pmax = std::max({pmax, std::fabs(t->PoczatekSily[k]) * cz, std::fabs(t->KoniecSily[k]) * cz});
      mmax = std::max({mmax, std::fabs(t->PoczatekMomentu[k]) * cz, std::fabs(t->KoniecMomentu[k]) * cz});
    }
  }
  if (pmax == 0 && mmax == 0) return;
  const double L = PelnaDlugosc(e, e.Rysunek.WymiarObcLiniowego);
  const double krok = r.CelRysunku == 2 ? ZaokrRysunekObciazen(1.5 * r.PunktyNaMilimetr) : 6;
  Ekstrema ekstrema;
  for (const TObcLiniowe& l : lista) {
    const TTypLinii* t = typ(l);
    if (!t || !PretWidoczny(e, l.Element) || t->Rodzaj == TRodzajLinii::rlLod) continue;
    const TPret& pret = e.ElementyPretowe[l.Element - 1];
    ui::TPoint a, b;
    if (!PunktyPreta(e, l.Element, a, b)) continue;
    const double dl = std::hypot(b.X - a.X, b.Y - a.Y);
    if (dl == 0) continue;
    // Local kinds act along the bar's axes, the others along global ones.
    std::array<std::array<double, 3>, 3> osie = {kOsieRysunekObciazen[0], kOsieRysunekObciazen[1], kOsieRysunekObciazen[2]};
    if (t->Rodzaj == TRodzajLinii::rlWiatr || t->Rodzaj == TRodzajLinii::rlWiatrZ) {
      TMacierz3 R;
      if (!OsieLokalnePreta(e, pret, R)) continue;
      for (int k = 0; k < 3; ++k) osie[k] = {R[0][k], R[1][k], R[2][k]};
    }
    const TPunkt3 A = PunktWezlaRysunekObciazen(e, pret.Wezel1), B = PunktWezlaRysunekObciazen(e, pret.Wezel2);
    for (double s = 0; s <= dl; s += krok) {
      const double u = s / dl;
      const double poz = l.Pozycja1 + (l.Pozycja2 - l.Pozycja1) * u;
      const ui::TPoint p{ZaokrRysunekObciazen(a.X + (b.X - a.X) * u), ZaokrRysunekObciazen(a.Y + (b.Y - a.Y) * u)};
      const TPunkt3 P{A.x + (B.x - A.x) * u, A.y + (B.y - A.y) * u, A.z + (B.z - A.z) * u};
      for (int k = 0; k < 3; ++k) {
        if (pmax > 0 && (t->PoczatekSily[k] != 0 || t->KoniecSily[k] != 0)) {
          UstawPioroSzkicu(e, c, 1, r.KolorCzerwony, ui::psSolid, 8, r.KolorNiebieski, 0, r.KolorTla, ui::bsClear);
          const double v = t->PoczatekSily[k] + (t->KoniecSily[k] - t->PoczatekSily[k]) * poz;
          StrzalkaRysunekObciazen(e, c, p, P, osie[k], v / pmax * L, 1, false, false);
          ekstrema.Dodaj(v, p);
        }
        if (mmax > 0 && (t->PoczatekMomentu[k] != 0 || t->KoniecMomentu[k] != 0)) {
          UstawPioroSzkicu(e, c, 1, r.KolorRozowy, ui::psSolid, 8, r.KolorNiebieski, 0, r.KolorTla, ui::bsClear);
          const double v = t->PoczatekMomentu[k] + (t->KoniecMomentu[k] - t->PoczatekMomentu[k]) * poz;
          StrzalkaRysunekObciazen(e, c, p, P, osie[k], v / mmax * L, 2, false, true);
        }
      }
    }
  }
  // Without "Opis sił " the largest and the smallest load are labelled.
  if (!r.OpisySilLiniowychWidoczne) RysujEkstrema(e, c, ekstrema, "kN/m");
}

namespace {

// Line loads on plate edges: every 6 pixels along each edge of the open
// case whose two nodes are shown, forces in red with one arrowhead and
// moments in blue with two, scaled to the largest values of the types
// used. Wind and general kinds act in the edge's own frame, the others
// along the global axes. In models of plane elements the edge itself is
// drawn blue; the edges that lie on no element edge are drawn thick.
void RysujObciazeniaKrawedzi(ui::Canvas& c, Edytor& e) {
  const StanRysunku& r = e.Rysunek;
  std::vector<TTypLinii> typy;
  static_cast<void>(CzytajRekordy(e.Pliki().TYL, typy));  // read only: a damaged file gives its whole records
  const auto typ = [&](const TObcLiniowe& l) -> const TTypLinii* {
    return l.Typ >= 1 && l.Typ <= static_cast<std::int32_t>(typy.size()) ? &typy[l.Typ - 1] : nullptr;
  };
  const auto rysowana = [&](const TObcLiniowe& l) {
    return l.Wezel1 > 0 && typ(l) && WezelWidocznyRysunekObciazen(e, l.Wezel1) && WezelWidocznyRysunekObciazen(e, l.Wezel2);
  };
  double pmax = 0, mmax = 0;
  for (const TObcLiniowe& l : e.Obciazenia.LinioweNaKrawedziach) {
    if (!rysowana(l)) continue;
    const TTypLinii& t = *typ(l);
    for (int k = 0; k < 3; ++k) {
      pmax = std::max({pmax, std::fabs(double(t.PoczatekSily[k])), std::fabs(double(t.KoniecSily[k]))});
      mmax = std::max({mmax, std::fabs(double(t.PoczatekMomentu[k])), std::fabs(double(t.KoniecMomentu[k]))});
    }
  }
  const int typModelu = e.Naglowek().TypModelu;
  const double L = 30.0 * std::max(r.PowiekszenieObciazen, 1);
  Ekstrema ekstrema;
  for (const TObcLiniowe& l : e.Obciazenia.LinioweNaKrawedziach) {
    if (!rysowana(l) || (pmax == 0 && mmax == 0)) continue;
    const TTypLinii& t = *typ(l);
    const TPunkt3 A = PunktWezlaRysunekObciazen(e, l.Wezel1), B = PunktWezlaRysunekObciazen(e, l.Wezel2);
    std::array<std::array<double, 3>, 3> osie = {kOsieRysunekObciazen[0], kOsieRysunekObciazen[1], kOsieRysunekObciazen[2]};
    if (t.Rodzaj == TRodzajLinii::rlWiatr || t.Rodzaj == TRodzajLinii::rlLiniowe) {
      TMacierz3 R{};
      if (!NormalnaTrojkata(A, B, PrzeksztalcPunkt(A, B), R)) continue;
      for (int k = 0; k < 3; ++k) osie[k] = {R[0][k], R[1][k], R[2][k]};
    }
    const ui::TPoint a = e.Widok.PunktyWezlow[l.Wezel1 - 1], b = e.Widok.PunktyWezlow[l.Wezel2 - 1];
    const double dl = std::hypot(b.X - a.X, b.Y - a.Y);
    if (dl == 0) continue;
    for (double s = 0; s <= dl; s += 6) {
      const double u = s / dl;
      const double poz = l.Pozycja1 + (l.Pozycja2 - l.Pozycja1) * u;
      const ui::TPoint p{ZaokrRysunekObciazen(a.X + (b.X - a.X) * u), ZaokrRysunekObciazen(a.Y + (b.Y - a.Y) * u)};
      const TPunkt3 P{A.x + (B.x - A.x) * u, A.y + (B.y - A.y) * u, A.z + (B.z - A.z) * u};
      if (typModelu >= 7 && typModelu <= 10) {
        const double u2 = std::min(1.0, (s + 6) / dl);
        UstawPioroSzkicu(e, c, 1, r.KolorNiebieski, ui::psSolid, 8, r.KolorNiebieski, 0, r.KolorTla, ui::bsClear);
        c.Polyline({p, {ZaokrRysunekObciazen(a.X + (b.X - a.X) * u2), ZaokrRysunekObciazen(a.Y + (b.Y - a.Y) * u2)}});
      }
      for (int k = 0; k < 3; ++k) {
        if (pmax > 0 && (t.PoczatekSily[k] != 0 || t.KoniecSily[k] != 0)) {
          UstawPioroSzkicu(e, c, 1, r.KolorCzerwony, ui::psSolid, 8, r.KolorNiebieski, 0, r.KolorTla, ui::bsClear);
          const double v = t.PoczatekSily[k] + (t.KoniecSily[k] - t.PoczatekSily[k]) * poz;
          StrzalkaRysunekObciazen(e, c, p, P, osie[k], v / pmax * L, 1, false, false);
          ekstrema.Dodaj(v, p);
        }
        if (mmax > 0 && (t.PoczatekMomentu[k] != 0 || t.KoniecMomentu[k] != 0)) {
          UstawPioroSzkicu(e, c, 1, r.KolorNiebieski, ui::psSolid, 8, r.KolorNiebieski, 0, r.KolorTla, ui::bsClear);
          const double v = t.PoczatekMomentu[k] + (t.KoniecMomentu[k] - t.PoczatekMomentu[k]) * poz;
          StrzalkaRysunekObciazen(e, c, p, P, osie[k], v / mmax * 30, 2, false, true);
        }
      }
    }
  }
  if (!r.OpisySilLiniowychWidoczne) RysujEkstrema(e, c, ekstrema, "kN/m");
  UstawPioroSzkicu(e, c, 3, r.KolorNiebieski, ui::psSolid, 8, r.KolorNiebieski, 0, r.KolorTla, ui::bsClear);
  for (const auto& [w1, w2] : e.Obciazenia.NiespojneKrawedzie)
    if (WezelWidocznyRysunekObciazen(e, w1) && WezelWidocznyRysunekObciazen(e, w2))
      c.Polyline({e.Widok.PunktyWezlow[w1 - 1], e.Widok.PunktyWezlow[w2 - 1]});
}

// "Opis sił " of line loads: each chain label of the open case whose ends
// are shown gets a red square at its first node, a blue one at its last,
// and a lime label at its middle node with its length and its type (bars:
// the type's values; edges: its description).
void RysujOpisySilLiniowych(ui::Canvas& c, Edytor& e) {
  const StanRysunku& r = e.Rysunek;
  std::vector<TTypLinii> typy;
  static_cast<void>(CzytajRekordy(e.Pliki().TYL, typy));  // read only: a damaged file gives its whole records
  std::vector<std::uint8_t> naPretach(static_cast<std::size_t>(std::max(e.LiczbaWezlow(), 0)) + 1, 0);
  for (const TObcLiniowe& l : e.Obciazenia.LinioweNaPretach)
    if (l.Element >= 1 && l.Element <= static_cast<std::int32_t>(e.ElementyPretowe.size())) {
      const TPret& p = e.ElementyPretowe[l.Element - 1];
      for (std::int32_t w : {p.Wezel1, p.Wezel2})
        if (w >= 1 && w < static_cast<std::int32_t>(naPretach.size())) naPretach[w] = 1;
    }
  c.Font.Size = 8;
  c.Font.Style = 0;
  for (TOdczytRysunku& o : e.Opisy.OdczytyRysunku) {
    if (o.Rodzaj != kOpisSilLiniowych || o.Klucz != e.AktualnySchemat) continue;
    if (!WezelWidocznyRysunekObciazen(e, o.DrugiNumer) || !WezelWidocznyRysunekObciazen(e, o.TrzeciNumer) || !WezelWidocznyRysunekObciazen(e, o.Numer)) continue;
    if (o.Znacznik < 1 || o.Znacznik > static_cast<std::int32_t>(typy.size())) continue;
    const ui::TPoint p1 = e.Widok.PunktyWezlow[o.DrugiNumer - 1], p2 = e.Widok.PunktyWezlow[o.TrzeciNumer - 1];
    UstawPioroSzkicu(e, c, 1, r.KolorCzerwony, ui::psSolid, 8, r.KolorCzerwony, 0, r.KolorTla, ui::bsClear);
    c.Rectangle(p1.X - 4, p1.Y - 4, p1.X + 4, p1.Y + 4);
    UstawPioroSzkicu(e, c, 1, r.KolorNiebieski, ui::psSolid, 8, r.KolorNiebieski, 0, r.KolorTla, ui::bsClear);
    c.Rectangle(p2.X - 4, p2.Y - 4, p2.X + 4, p2.Y + 4);
    TTypLinii t = typy[o.Znacznik - 1];
    const bool pret = naPretach[o.DrugiNumer] && naPretach[o.TrzeciNumer];
    if (pret) {
      // The values' text: the description made anew from them.
      t.Opis.Ustaw("");
      obciazenia::OpisTypuLinii(e, t, e.Naglowek().TypModelu, e.Materialy.UkladWspEN);
    }
    RysujEtykieteOdczytu(e, c, e.Widok.PunktyWezlow[o.Numer - 1],
                         {"L=" + FormatujWartosc(e.Liczby, 0, 4, 4, o.Wartosc1) + "m", std::to_string(o.Znacznik) + "." + t.Opis.Tekst()},
                         o, ui::clLime);
  }
}

// Forces and moments at nodes: point forces, and forced displacements in
// their own colour.
template <class TRysunekObciazen, class FP, class FM>
void RysujWektoryWezlow(ui::Canvas& c, Edytor& e, const std::vector<TRysunekObciazen>& lista, FP sily, FM momenty, ui::Color kolorSil,
                        ui::Color kolorMomentow) {
  const StanRysunku& r = e.Rysunek;
  double pmax = 0, mmax = 0;
  for (const TRysunekObciazen& rek : lista) {
    if (!WezelWidocznyRysunekObciazen(e, rek.Wezel)) continue;
    for (int k = 0; k < 3; ++k) pmax = std::max(pmax, std::fabs(double(sily(rek)[k])));
    for (int k = 0; k < 3; ++k) mmax = std::max(mmax, std::fabs(double(momenty(rek)[k])));
  }
  const double L = PelnaDlugosc(e, e.Rysunek.WymiarSilySkupionej);
  for (const TRysunekObciazen& rek : lista) {
    if (!WezelWidocznyRysunekObciazen(e, rek.Wezel)) continue;
    const ui::TPoint p = e.Widok.PunktyWezlow[rek.Wezel - 1];
    const TPunkt3 P = PunktWezlaRysunekObciazen(e, rek.Wezel);
    UstawPioroSzkicu(e, c, 3, kolorSil, ui::psSolid, 8, r.KolorGranatowy, 0, kolorSil, ui::bsClear);
    for (int k = 0; k < 3; ++k)
      if (sily(rek)[k] != 0) StrzalkaRysunekObciazen(e, c, p, P, kOsieRysunekObciazen[k], sily(rek)[k] / pmax * L, 1, true, false);
    UstawPioroSzkicu(e, c, 3, kolorMomentow, ui::psSolid, 8, r.KolorGranatowy, 0, r.KolorTla, ui::bsClear);
    for (int k = 0; k < 3; ++k)
      if (momenty(rek)[k] != 0) StrzalkaRysunekObciazen(e, c, p, P, kOsieRysunekObciazen[k], momenty(rek)[k] / mmax * L, 2, true, true);
  }
}

// "Opis sił" of the field forces: each force of the open case (a kind-42
// entry, made when it has none) described by its PX and PY when not 0 and
// its PZ when |PZ| is above the limit of "Większych od", in a lime box.
void RysujOpisySilPolowych(ui::Canvas& c, Edytor& e) {
  const std::vector<TSilaPola>& lista = e.Obciazenia.SilyPolowe;
  std::vector<TOdczytRysunku>& odczyty = e.Opisy.OdczytyRysunku;
  for (std::size_t i = 0; i < lista.size(); ++i) {
    const std::int32_t nr = static_cast<std::int32_t>(i + 1);
    if (std::none_of(odczyty.begin(), odczyty.end(), [&](const TOdczytRysunku& o) {
          return o.Rodzaj == kOpisSilyPolowej && o.Klucz == e.AktualnySchemat && o.Numer == nr;
        })) {
      TOdczytRysunku o{};
      o.Rodzaj = kOpisSilyPolowej;
      o.Numer = nr;
      o.Klucz = e.AktualnySchemat;
      odczyty.push_back(o);
    }
  }
  c.Font.Size = 8;
  c.Font.Style = 0;
  for (TOdczytRysunku& o : odczyty) {
    if (o.Rodzaj != kOpisSilyPolowej || o.Klucz != e.AktualnySchemat || o.Numer < 1 ||
        o.Numer > static_cast<std::int32_t>(lista.size()))
      continue;
    const TSilaPola& s = lista[o.Numer - 1];
    if (s.Schemat <= 0) continue;
    std::vector<std::string> linie;
    if (s.P[0] != 0) linie.push_back("PX=" + FormatujWartosc(e.Liczby, 0, 4, 4, s.P[0]) + "kN");
    if (s.P[1] != 0) linie.push_back("PY=" + FormatujWartosc(e.Liczby, 0, 4, 4, s.P[1]) + "kN");
    if (std::fabs(s.P[2]) > e.Rysunek.ProgOpisuSilPolowych)
      linie.push_back("PZ=" + FormatujWartosc(e.Liczby, 0, 4, 4, s.P[2]) + "kN");
    if (!linie.empty())
      RysujEtykieteOdczytu(e, c, RzutujPunkt(e, {s.Punkt[0], s.Punkt[1], s.Punkt[2]}), linie, o, ui::clLime);
  }
}

// The arrows of the forces of a list along the global axes, each as long
// as its share of the largest component, drawn when their sketch point
// lies strictly inside the frame; only forces of a case above 0 when
// `wlasne`, else only those with Pz not 0. The points drawn are returned.
std::vector<std::pair<const TSilaPola*, ui::TPoint>> StrzalkiSilPola(ui::Canvas& c, Edytor& e, const std::vector<TSilaPola>& lista,
                                                                     bool wlasne, ui::Color kolor, int szerokosc, int wysokosc) {
  std::vector<std::pair<const TSilaPola*, ui::TPoint>> narysowane;
  auto rysowana = [&](const TSilaPola& s) { return wlasne ? s.Schemat > 0 : s.P[2] != 0; };
  double pmax = 0;
  for (const TSilaPola& s : lista)
    if (wlasne ? s.Schemat > 0 : true)
      for (double v : s.P) pmax = std::max(pmax, std::fabs(v));
  if (pmax == 0) return narysowane;
  const double L = PelnaDlugosc(e, e.Rysunek.WymiarSilySkupionej);
  UstawPioroSzkicu(e, c, 3, kolor, ui::psSolid, 8, e.Rysunek.KolorGranatowy, 0, e.Rysunek.KolorTla, ui::bsClear);
  for (const TSilaPola& s : lista) {
    if (!rysowana(s)) continue;
    const TPunkt3 P{s.Punkt[0], s.Punkt[1], s.Punkt[2]};
    const ui::TPoint p = RzutujPunkt(e, P);
    if (!WRamce(e, p, szerokosc, wysokosc)) continue;
    for (int k = 0; k < 3; ++k)
      if (s.P[k] != 0) StrzalkaRysunekObciazen(e, c, p, P, kOsieRysunekObciazen[k], s.P[k] / pmax * L, 1, true, false);
    narysowane.push_back({&s, p});
  }
  return narysowane;
}

// The forces an import from text left outside the model: lime arrows of
// those with Pz, labelled under "Siły poza siatką", and "Siły poza
// modelem" across the middle of the sketch.
void RysujSilyOpuszczone(ui::Canvas& c, Edytor& e, int szerokosc, int wysokosc) {
  const auto narysowane =
      StrzalkiSilPola(c, e, e.Obciazenia.SilyPolowePominiete, false, ui::clLime, szerokosc, wysokosc);
  if (e.Rysunek.OpisSilPozaSiatka)
    for (const auto& [s, p] : narysowane)
      RysujEtykieteObok(e, c, szerokosc, wysokosc, p, false, true, ui::clAqua,
                        {"Siła= " + FormatujWartosc(e.Liczby, 0, 4, 4, s->P[2]) + " kN",
                         "X= " + FormatujWartosc(e.Liczby, 0, 4, 4, s->Punkt[0]) +
                             "/Y= " + FormatujWartosc(e.Liczby, 0, 4, 4, s->Punkt[1])});
  if (!e.Rysunek.WybraneSily.empty()) RysujZaznaczoneSily(c, e, true);
  PiszNaSzkicu(e, c, szerokosc, e.Rysunek.KolorCzerwony, "Siły poza modelem", wysokosc / 2);
}

void RysujSilyPolowe(ui::Canvas& c, Edytor& e, int szerokosc, int wysokosc) {
  if (e.Obciazenia.SilyPolowe.empty()) return;
  StrzalkiSilPola(c, e, e.Obciazenia.SilyPolowe, true, ui::clMaroon, szerokosc, wysokosc);
  if (!e.Rysunek.WybraneSily.empty()) RysujZaznaczoneSily(c, e, false);
  if (!e.Obciazenia.SilyPolowePominiete.empty()) RysujSilyOpuszczone(c, e, szerokosc, wysokosc);
  if (e.Rysunek.OpisSilPolowych) RysujOpisySilPolowych(c, e);
  if (e.Rysunek.OpisSilPolowych || e.Rysunek.PokazOdczytySilRuchomych) RysujOdczytySilPolowych(c, e);
}

// The face of the temperatures that is drawn: T1 (side +) or T2.
float Strona(const Edytor& e, const TTemperatura& t) { return e.Rysunek.StronaTemperaturPlus ? t.TPlus : t.TMinus; }

// The chosen face's temperature of every node that carries one.
std::map<std::int32_t, float> TemperaturyWezlow(const Edytor& e) {
  std::map<std::int32_t, float> w;
  for (const TTemperatura& t : e.Obciazenia.Temperatury)
    if (t.Wezel != 0) w[std::abs(t.Wezel)] = Strona(e, t);
  return w;
}


// The largest |T| of the shown nodes.
double NajwiekszaWidoczna(const Edytor& e, const std::map<std::int32_t, float>& t) {
  double m = 0;
  for (const auto& [w, v] : t)
    if (WezelWidocznyRysunekObciazen(e, w)) m = std::max(m, std::fabs(double(v)));
  return m;
}

// Temperatures of plane elements. "Kolory" and "Brzegi": each element
// whose every node carries a temperature gets the mean of the chosen
// face's values over its nodes, in °C. "Wektory" and "Słupki" draw the
// chosen face's value of every node.
void RysujTemperaturyPlaskich(ui::Canvas& c, Edytor& e, int szerokosc, int wysokosc) {
  const int tryb = e.Rysunek.PokazTemperatur;
  const std::map<std::int32_t, float> wezlowe = TemperaturyWezlow(e);
  if (tryb == 4 || tryb == 2) {
    const std::map<std::int32_t, double> w(wezlowe.begin(), wezlowe.end());
    if (tryb == 4) RysujWektoryWezlowe(e, c, w, "°C");
    else RysujSlupkiWezlowe(c, e, w, "°C");
    return;
  }
  WartosciPlaskich w;
  w.Wartosc.assign(e.ElementyPlaskie.size(), 0);
  w.Zaznaczony.assign(e.ElementyPlaskie.size(), 0);
  bool jest = false;
  for (std::size_t i = 0; i < e.ElementyPlaskie.size(); ++i) {
    const TElementPlaski& el = e.ElementyPlaskie[i];
    if (!ElementPlaskiWidoczny(e, static_cast<std::int32_t>(i + 1))) continue;
    double suma = 0;
    int ile = 0;
    bool wszystkie = true;
    for (int k = 0; k < 5 && el.Wezly[k] > 0; ++k, ++ile) {
      const auto it = wezlowe.find(el.Wezly[k]);
      if (it == wezlowe.end()) {
        wszystkie = false;
        break;
      }
      suma += it->second;
    }
    if (!wszystkie || ile == 0) continue;
    w.Wartosc[i] = suma / ile;
    w.Zaznaczony[i] = 1;
    jest = true;
  }
  if (!jest) return;
  if (tryb == 1) RysujMapeKolorowPlaskich(e, c, w, "°C");
  else RysujBrzegiWartosci(e, c, w, szerokosc, wysokosc, "°C");
}

// Temperatures of bars: along each shown bar with a temperature at one of
// its ends, every 4 pixels, a line across the bar as long as T(s) / Tmax
// × 20 pixels, T running linearly between the chosen face's values at the
// ends (0 at an end without one), red where warm and blue elsewhere; the
// largest and the smallest value labelled. The lines lie along the local
// y axis, in space frames along local z unless a record names a
// difference across y (a negative node).
void RysujTemperaturyPretow(ui::Canvas& c, Edytor& e) {
  const StanRysunku& r = e.Rysunek;
  const std::map<std::int32_t, float> t = TemperaturyWezlow(e);
  const double tmax = NajwiekszaWidoczna(e, t);
  if (tmax == 0) return;
  const bool osY = e.TypModelu() != TypModeluZadania::Rama3D ||
                   std::any_of(e.Obciazenia.Temperatury.begin(), e.Obciazenia.Temperatury.end(),
                               [](const TTemperatura& x) { return x.Wezel < 0; });
  const double L = PelnaDlugosc(e, 20);
  const double krok = r.CelRysunku == 2 ? ZaokrRysunekObciazen(1.5 * r.PunktyNaMilimetr) : 4;
  Ekstrema ekstrema;
  for (std::int32_t n = 1; n <= static_cast<std::int32_t>(e.ElementyPretowe.size()); ++n) {
    const TPret& pret = e.ElementyPretowe[n - 1];
    const auto a1 = t.find(pret.Wezel1), a2 = t.find(pret.Wezel2);
    if ((a1 == t.end() && a2 == t.end()) || !PretWidoczny(e, n)) continue;
    const double t1 = a1 == t.end() ? 0 : a1->second, t2 = a2 == t.end() ? 0 : a2->second;
    ui::TPoint a, b;
    TMacierz3 R;
    if (!PunktyPreta(e, n, a, b) || !OsieLokalnePreta(e, pret, R)) continue;
    const double dl = std::hypot(b.X - a.X, b.Y - a.Y);
    if (dl == 0) continue;
    const int os = osY ? 1 : 2;
    const TPunkt3 A = PunktWezlaRysunekObciazen(e, pret.Wezel1), B = PunktWezlaRysunekObciazen(e, pret.Wezel2);
    for (double s = 0; s <= dl; s += krok) {
      const double u = s / dl, v = t1 + (t2 - t1) * u;
      const ui::TPoint p{ZaokrRysunekObciazen(a.X + (b.X - a.X) * u), ZaokrRysunekObciazen(a.Y + (b.Y - a.Y) * u)};
      double dx, dy;
      KierunekNaEkranie(e, {A.x + (B.x - A.x) * u, A.y + (B.y - A.y) * u, A.z + (B.z - A.z) * u},
                        {R[0][os], R[1][os], R[2][os]}, dx, dy);
      const ui::Color kolor = v > 0 ? r.KolorCzerwony : r.KolorNiebieski;
      UstawPioroSzkicu(e, c, 1, kolor, ui::psSolid, 8, kolor, 0, r.KolorTla, ui::bsClear);
      const double d = v / tmax * L;
      const ui::TPoint k{p.X + ZaokrRysunekObciazen(dx * d), p.Y - ZaokrRysunekObciazen(dy * d)};
      c.Polyline({p, k});
      ekstrema.Dodaj(v, k);
    }
  }
  RysujEkstrema(e, c, ekstrema, "°");
}

// The caption of the face drawn, red and bold at the frame's top left, and
// in shells with plane elements the face's colour in navy.
void RysujStroneTemperatur(ui::Canvas& c, Edytor& e) {
  const StanRysunku& r = e.Rysunek;
  const TypModeluZadania typ = e.TypModelu();
  if (!StronyTemperaturDostepne(e) || typ == TypModeluZadania::OsiowaSymetria || typ == TypModeluZadania::Tarcza)
    return;
  const bool plus = e.Rysunek.StronaTemperaturPlus;
  const bool prety = e.LiczbaPretow() > 0, plaskie = e.LiczbaPlaskich() > 0;
  std::string t;
  if (typ == TypModeluZadania::Plyta) t = plus ? "Góra płyty" : "Dół płyty";
  else if (plaskie && !prety) t = plus ? "Strona (+)" : "Strona (-)";
  else if (!plaskie) t = plus ? "Góra +y`" : "Dół -y`";
  else t = plus ? "Strona (+)/+y`" : "Strona(-)/-y`";
  UstawPioroSzkicu(e, c, 1, r.KolorCzerwony, ui::psSolid, 10, r.KolorCzerwony, ui::fsBold, r.KolorTla, ui::bsClear);
  const int mm = r.CelRysunku == 2 ? ZaokrRysunekObciazen(r.PunktyNaMilimetr) : 0;
  c.TextOut(r.PoczatekRamkiX + mm + 3, r.PoczatekRamkiY + 3, t);
  if (typ == TypModeluZadania::Powloka && plaskie) {
    UstawPioroSzkicu(e, c, 1, r.KolorGranatowy, ui::psSolid, 8, r.KolorGranatowy, 0, r.KolorTla, ui::bsClear);
    c.TextOut(5, 5, plus ? "Na stronie żółtej (+)" : "Na stronie zielonej (-)");
  }
}

// The read-outs of temperatures of the open case: "T=" (a difference across
// y′ "Ty=") T1, and "/" T2 when they differ, "°C", at each labelled node.
void RysujOdczytyTemperatur(ui::Canvas& c, Edytor& e) {
  c.Font.Size = 8;
  c.Font.Style = 0;
  for (TOdczytRysunku& o : e.Opisy.OdczytyRysunku) {
    if (o.Rodzaj != kOdczytTemperatur || o.Klucz != e.AktualnySchemat || !WezelWidocznyRysunekObciazen(e, o.Numer)) continue;
    const auto it = std::find_if(e.Obciazenia.Temperatury.begin(), e.Obciazenia.Temperatury.end(),
                                 [&](const TTemperatura& t) { return std::abs(t.Wezel) == o.Numer; });
    if (it == e.Obciazenia.Temperatury.end()) continue;
    std::string t = (it->Wezel < 0 ? "Ty=" : "T=") + FormatujWartosc(e.Liczby, 0, 4, 4, it->TPlus);
    if (it->TMinus != it->TPlus) t += "/" + FormatujWartosc(e.Liczby, 0, 4, 4, it->TMinus);
    RysujEtykieteOdczytu(e, c, e.Widok.PunktyWezlow[o.Numer - 1], {t + "°C"}, o);
  }
}

// The non-zero components of a point force as label lines: "PX=", "PY=",
// "PZ=" in kN (PZ only above `progPZ` in magnitude), "MX=", "MY=", "MZ=" in
// kNm.
std::vector<std::string> LinieSily(const Edytor& e, const TSilaSkupiona& f, double progPZ) {
  static const char* const nazwy[6] = {"PX=", "PY=", "PZ=", "MX=", "MY=", "MZ="};
  std::vector<std::string> linie;
  for (int k = 0; k < 6; ++k) {
    const float v = k < 3 ? f.P[k] : f.M[k - 3];
    if (v == 0 || (k == 2 && std::fabs(v) <= progPZ)) continue;
    linie.push_back(nazwy[k] + FormatujWartosc(e.Liczby, 0, 4, 4, v) + (k < 3 ? "kN" : "kNm"));
  }
  return linie;
}

// The labels of the point forces: the "Odczyt sił" read-outs with the sum
// of what they read (on the screen only), and with "Opis sił" a lime box of
// the values at every loaded node (one description entry a node and case).
void RysujOpisySil(ui::Canvas& c, Edytor& e) {
  const StanRysunku& r = e.Rysunek;
  const auto& sily = e.Obciazenia.SilySkupione;
  auto sila = [&](std::int32_t n) {
    return std::find_if(sily.begin(), sily.end(), [n](const TSilaSkupiona& f) { return f.Wezel == n; });
  };
  auto& lista = e.Opisy.OdczytyRysunku;
  c.Font.Size = 8;
  c.Font.Style = 0;
  if (e.Rysunek.OdczytySilWidoczne) {
    std::array<double, 6> suma{};
    for (TOdczytRysunku& o : lista) {
      if (o.Rodzaj != kOdczytSily || o.Klucz != e.AktualnySchemat || !WezelWidocznyRysunekObciazen(e, o.Numer)) continue;
      const auto f = sila(o.Numer);
      if (f == sily.end()) continue;
      for (int k = 0; k < 3; ++k) suma[k] += f->P[k], suma[k + 3] += f->M[k];
      RysujEtykieteOdczytu(e, c, e.Widok.PunktyWezlow[o.Numer - 1], LinieSily(e, *f, -1), o, ui::clLime);
    }
    std::string t;
    static const char* const nazwy[6] = {"PX=", "PY=", "PZ=", "MX=", "MY=", "MZ="};
    for (int k = 0; k < 6; ++k)
      if (suma[k] != 0) t += (t.empty() ? "" : "/") + std::string(nazwy[k]) + FormatujWartosc(e.Liczby, 0, 4, 4, suma[k]);
    if (r.CelRysunku == 0 && !t.empty()) {
      UstawPioroSzkicu(e, c, 1, r.KolorCzerwony, ui::psSolid, 8, r.KolorCzerwony, ui::fsBold, r.KolorTla, ui::bsClear);
      c.TextOut(r.PoczatekRamkiX + ZaokrRysunekObciazen(r.PunktyNaMilimetr) + 5, r.PoczatekRamkiY + 3, "Suma odczytanych sił: " + t);
      c.Font.Style = 0;
    }
  }
  if (!e.Rysunek.OpisySilWidoczne) return;
  for (const TSilaSkupiona& f : sily) {
    if (!WezelWidocznyRysunekObciazen(e, f.Wezel)) continue;
    const bool jest = std::any_of(lista.begin(), lista.end(), [&](const TOdczytRysunku& o) {
      return o.Rodzaj == kOpisSily && o.Numer == f.Wezel && o.Klucz == e.AktualnySchemat;
    });
    if (jest) continue;
    TOdczytRysunku o{};
    o.Rodzaj = kOpisSily, o.Numer = f.Wezel, o.Klucz = e.AktualnySchemat;
    lista.push_back(o);
  }
  for (TOdczytRysunku& o : lista) {
    if (o.Rodzaj != kOpisSily || o.Klucz != e.AktualnySchemat || !WezelWidocznyRysunekObciazen(e, o.Numer)) continue;
    const auto f = sila(o.Numer);
    if (f == sily.end()) continue;
    RysujEtykieteOdczytu(e, c, e.Widok.PunktyWezlow[o.Numer - 1], LinieSily(e, *f, e.Rysunek.ProgOpisuSil), o, ui::clLime);
  }
}

void RysujTemperatury(ui::Canvas& c, Edytor& e, int szerokosc, int wysokosc) {
  if (e.Obciazenia.Temperatury.empty()) return;
  if (!e.ElementyPlaskie.empty()) RysujTemperaturyPlaskich(c, e, szerokosc, wysokosc);
  if (!e.ElementyPretowe.empty()) RysujTemperaturyPretow(c, e);
  RysujStroneTemperatur(c, e);
  if (e.Rysunek.OdczytyTemperaturWidoczne) RysujOdczytyTemperatur(c, e);
}

}  // namespace








bool StronyTemperaturDostepne(Edytor& e) {
  const TypModeluZadania typ = static_cast<TypModeluZadania>(e.Naglowek().TypModelu);
  const bool typy = (typ >= TypModeluZadania::BelkaProsta && typ <= TypModeluZadania::Rama3D) ||
                    typ == TypModeluZadania::Plyta || typ == TypModeluZadania::Powloka;
  return typy && std::any_of(e.Obciazenia.Temperatury.begin(), e.Obciazenia.Temperatury.end(),
                             [](const TTemperatura& t) { return t.TPlus != t.TMinus; });
}



namespace {
// The loads of the open case, each kind that it holds.
void RysujObciazeniaSchematu(ui::Canvas& c, Edytor& e, int szerokosc, int wysokosc);
}  // namespace

void RysujObciazenia(Edytor& e, ui::Canvas& c, int szerokosc, int wysokosc) {
  RysujObciazeniaSchematu(c, e, szerokosc, wysokosc);
  // A distribution: the fields being picked, or a finished one shown with
  // or without the loads of its field cases.
  const StanRozkladuNaSzkicu& r = e.Rysunek.Rozklad;
  if (r.PokazPolaRozkladu && r.PokazOdczytyZmienne)
    RysujObciazeniaRozlozone(e, c, szerokosc, wysokosc);
  else if (r.WToku || r.PokazPolaRozkladu)
    RysujPolaRozkladu(e, c, szerokosc, wysokosc);
}

namespace {
void RysujObciazeniaSchematu(ui::Canvas& c, Edytor& e, int szerokosc, int wysokosc) {
  if (e.AktualnySchemat < 1) return;
  const TSchematObciazen& s = e.BiezacySchemat;
  if (s.Grawitacja[0] != 0 || s.Grawitacja[1] != 0 || s.Grawitacja[2] != 0) RysujCiezarWlasny(e, c, s, wysokosc);
  if (s.Ciagle) {
    if (TypModelu(e.Naglowek()) == TypModeluZadania::OsiowaSymetria)
      RysujObciazeniaKrawedziowe(c, e);
    else
      RysujCisnienia(c, e, e.Obciazenia.Cisnienia, szerokosc, wysokosc);
  }
  if (s.Ciagle && e.Rysunek.OdczytyCisnienWidoczne) RysujOdczytyCisnien(c, e);
  if (s.LinioweNaPretach) RysujObciazeniaPretow(c, e, e.Obciazenia.LinioweNaPretach);
  if (s.LinioweNaKrawedziach || !e.Obciazenia.LinioweNaKrawedziach.empty()) RysujObciazeniaKrawedzi(c, e);
  if (e.Rysunek.OpisySilLiniowychWidoczne) RysujOpisySilLiniowych(c, e);
  if (e.Rysunek.OdczytyLiniowychWidoczne && (s.LinioweNaPretach || s.LinioweNaKrawedziach ||
                                             !e.Obciazenia.LinioweNaPretach.empty() ||
                                             !e.Obciazenia.LinioweNaKrawedziach.empty()))
    RysujOdczytyObcLiniowych(c, e);
  if (s.SkurczPretow) RysujSkurczPretow(c, e);
  if (s.Naciagi || !e.Obciazenia.Naciagi.empty()) RysujNaciagi(c, e, szerokosc, wysokosc);
  if (s.SkurczPlaskich || !e.Obciazenia.SkurczPlaskich.empty()) RysujSkurczPlaskich(c, e, szerokosc, wysokosc);
  if ((s.SkurczPretow || s.SkurczPlaskich) && e.Rysunek.OdczytySkurczuWidoczne) RysujOdczytySkurczu(c, e);
  if (s.SilyPolowe) RysujSilyPolowe(c, e, szerokosc, wysokosc);
  if (s.SilyRuchome) RysujSilyRuchome(e, c, szerokosc, wysokosc);
  if (s.SilySkupione)
    RysujWektoryWezlow(c, e, e.Obciazenia.SilySkupione, [](const TSilaSkupiona& r) { return r.P; },
                       [](const TSilaSkupiona& r) { return r.M; }, e.Rysunek.KolorCzerwony, e.Rysunek.KolorRozowy);
  if (s.SilySkupione) RysujOpisySil(c, e);
  if (s.Temperatury) RysujTemperatury(c, e, szerokosc, wysokosc);
  if (s.Przemieszczenia)
    RysujWektoryWezlow(c, e, e.Obciazenia.Przemieszczenia, [](const TPrzemieszczenieWymuszone& r) { return r.U; },
                       [](const TPrzemieszczenieWymuszone& r) { return r.Obrot; }, e.Rysunek.KolorFioletowy,
                       e.Rysunek.KolorFioletowy);
  if (s.Przemieszczenia && e.Rysunek.OdczytyPrzemieszczenWidoczne) RysujOdczytyPrzemieszczen(c, e);
}

}  // namespace

}  // namespace qd6::edytor
