// The CAD underlay on the sketch and the operations on its lines.
#include "editor/okno/nowy/podklad_cad.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/naglowek_zadania.h"
#include "common/obroty.h"
#include "common/rejestr.h"
#include "komunikaty/symbole_rysunku.h"
#include "editor/edycja/edycja.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/okno/szkic.h"
#include "editor/okno/widok.h"

namespace qd6::edytor {

namespace {

constexpr double kPiPodkladCad = 3.141592653589793;

std::array<double, 4> Tablica(const TLiniaCAD& l) { return {l.x1, l.y1, l.x2, l.y2}; }
TLiniaCAD Linia(const std::array<double, 4>& a) { return {a[0], a[1], a[2], a[3]}; }

std::vector<TLiniaCAD> LiniePamieci(const StanWidoku& w) {
  std::vector<TLiniaCAD> v;
  v.reserve(w.LinieCAD.size());
  for (const auto& a : w.LinieCAD) v.push_back(Linia(a));
  return v;
}

// The setting under the module key's "\SCREEN" (empty when missing).
std::string UstawienieEkranu(const Edytor& e, const char* nazwa) {
  std::string t;
  if (!CzytajTekstRejestru(KluczModulu(e.zadanie.Naglowek.TypModelu) + "\\SCREEN", nazwa, t)) t.clear();
  return t;
}

}  // namespace

ZakresPodkladu ZakresLiniiCAD(const std::vector<TLiniaCAD>& linie) {
  if (linie.empty()) return {};
  ZakresPodkladu z{1e20, -1e20, 1e20, -1e20};
  for (const TLiniaCAD& l : linie) {
    z.xmin = std::min({z.xmin, l.x1, l.x2});
    z.xmax = std::max({z.xmax, l.x1, l.x2});
    z.ymin = std::min({z.ymin, l.y1, l.y2});
    z.ymax = std::max({z.ymax, l.y1, l.y2});
  }
  return z;
}

std::vector<TLiniaCAD> ObroconeLinieCAD(const std::vector<TLiniaCAD>& linie, double alfa) {
  const double a = alfa * kPiPodkladCad / 180, c = std::cos(a), s = std::sin(a);
  std::vector<TLiniaCAD> v;
  v.reserve(linie.size());
  for (const TLiniaCAD& l : linie)
    v.push_back({l.x1 * c - l.y1 * s, l.x1 * s + l.y1 * c, l.x2 * c - l.y2 * s, l.x2 * s + l.y2 * c});
  const ZakresPodkladu z = ZakresLiniiCAD(v);
  return PrzesunieteLinieCAD(v, -z.xmin, -z.ymin);
}

std::vector<TLiniaCAD> PrzesunieteLinieCAD(const std::vector<TLiniaCAD>& linie, double dx, double dy) {
  std::vector<TLiniaCAD> v = linie;
  for (TLiniaCAD& l : v) l = {l.x1 + dx, l.y1 + dy, l.x2 + dx, l.y2 + dy};
  return v;
}

std::vector<TLiniaCAD> PrzeskalowaneLinieCAD(const std::vector<TLiniaCAD>& linie, const ZakresPodkladu& z, double f) {
  std::vector<TLiniaCAD> v = linie;
  for (TLiniaCAD& l : v)
    l = {(l.x1 - z.xmin) * f, (l.y1 - z.ymin) * f, (l.x2 - z.xmin) * f, (l.y2 - z.ymin) * f};
  return v;
}

std::vector<std::array<double, 3>> PunktyLiniiCAD(const std::vector<TLiniaCAD>& linie, std::uint8_t plaszczyzna) {
  std::vector<std::array<double, 2>> konce;
  auto dodaj = [&konce](double x, double y) {
    for (const auto& k : konce)
      if (std::fabs(k[0] - x) < 1e-4 && std::fabs(k[1] - y) < 1e-4) return;
    konce.push_back({x, y});
  };
  for (const TLiniaCAD& l : linie) {
    dodaj(l.x1, l.y1);
    dodaj(l.x2, l.y2);
  }
  std::vector<std::array<double, 3>> p;
  p.reserve(konce.size());
  for (const auto& k : konce) {
    if (plaszczyzna == 1) p.push_back({0, k[0], k[1]});
    else if (plaszczyzna == 2) p.push_back({k[0], 0, k[1]});
    else p.push_back({k[0], k[1], 0});
  }
  return p;
}

bool CzytajPodkladCAD(Edytor& e) {
  const PlikZadania& plik = e.Pliki().CAD;
  if (!plik.Istnieje()) return false;
  std::vector<TLiniaCAD> linie;
  if (!OdczytUdany(e, plik, plik.CzytajWszystkie(linie))) return false;
  StanWidoku& w = e.Widok;
  w.LinieCAD.clear();
  for (const TLiniaCAD& l : linie) w.LinieCAD.push_back(Tablica(l));
  auto& z = w.ZakresCAD;
  if (std::all_of(z.begin(), z.end(), [](double v) { return v == 0; })) {
    const ZakresPodkladu r = ZakresLiniiCAD(linie);
    z = {r.xmin, r.xmax, r.ymin, r.ymax};
  }
  double f = e.Naglowek().StopienWypelnienia;
  if (!(f > 0 && f < 1)) f = 0.85;
  const double sx = z[1] - z[0] > 0 ? w.SzerokoscSzkicu * f / (z[1] - z[0]) : 1e20;
  const double sy = z[3] - z[2] > 0 ? w.WysokoscSzkicu * f / (z[3] - z[2]) : 1e20;
  // A drawing that is a single point gives no scale: the view keeps its own.
  if (std::min(sx, sy) < 1e20) w.SkalaRysunku = std::min(sx, sy);
  return true;
}

void RzutujPodkladCAD(Edytor& e) {
  StanWidoku& w = e.Widok;
  w.LinieCADEkranu.clear();
  w.PunktyCAD.clear();
  if (!w.PokazCAD || w.LinieCAD.empty()) return;
  const double sz = w.SkalaRysunku * w.Powiekszenie;
  // Fitted to the underlay the drawing stands alone; otherwise it is laid
  // in the view's coordinates as the nodes are.
  const double u0 = w.CalyZarysCAD ? 0 : w.ZakresRzutu[0], v0 = w.CalyZarysCAD ? 0 : w.ZakresRzutu[2];
  auto x = [&](double u) { return Zaokraglij((u - u0) * sz) - w.PrzesuniecieX; };
  auto y = [&](double v) { return w.PrzesuniecieY - Zaokraglij((v - v0) * sz); };
  for (const auto& l : w.LinieCAD) w.LinieCADEkranu.push_back({x(l[0]), y(l[1]), x(l[2]), y(l[3])});
  if (e.LiczbaWezlow() > 0) w.PunktyCAD = PunktyLiniiCAD(LiniePamieci(w), e.Naglowek().PlaszczyznaCAD);
}

void UsunPodkladZPamieci(Edytor& e) {
  StanWidoku& w = e.Widok;
  w.LinieCAD.clear();
  w.LinieCADEkranu.clear();
  w.PunktyCAD.clear();
  w.ZakresCAD = {};
}

bool PodkladNaSzkicu(const Edytor& e) {
  const StanWidoku& w = e.Widok;
  if (w.LinieCADEkranu.empty()) return false;
  if (e.LiczbaWezlow() <= 0) return true;
  return w.PokazCAD && e.zadanie.Naglowek.PlaszczyznaCAD == e.zadanie.Naglowek.RzutPlaski;
}

void RysujPodkladCAD(const Edytor& e, ui::Canvas& c) {
  const StanWidoku& w = e.Widok;
  const StanRysunku& s = e.Rysunek;
  UstawPioroPodkladuCad(c, UstawienieEkranu(e, "KolorCad"), UstawienieEkranu(e, "LiniaCad"), w.GrubaLiniaCAD, s.KolorTla);
  const int x0 = s.PoczatekRamkiX, y0 = s.PoczatekRamkiY;
  for (const auto& l : w.LinieCADEkranu) {
    c.MoveTo(x0 + l[0], y0 + l[1]);
    c.LineTo(x0 + l[2], y0 + l[3]);
  }
  const int r = e.zadanie.Naglowek.PunktyCAD;
  if (r > 0 && w.PokazWezlyCAD) {
    c.Pen.Style = ui::psSolid;
    c.Pen.Color = s.KolorTla == ui::clBlack ? ui::clWhite : ui::clBlack;
    c.Brush.Style = ui::bsClear;
    for (const auto& l : w.LinieCADEkranu)
      for (int k = 0; k < 4; k += 2) c.Rectangle(x0 + l[k] - r, y0 + l[k + 1] - r, x0 + l[k] + r, y0 + l[k + 1] + r);
  }
  c.Pen.Style = ui::psSolid;
  c.Pen.Mode = ui::pmCopy;
}

bool PrzytnijPodkladCAD(Edytor& e, const ui::TRect& okno, double f) {
  StanWidoku& w = e.Widok;
  const int x0 = e.Rysunek.PoczatekRamkiX, y0 = e.Rysunek.PoczatekRamkiY;
  auto wewnatrz = [&](int x, int y) {
    return okno.Left < x0 + x && x0 + x < okno.Right && okno.Top < y0 + y && y0 + y < okno.Bottom;
  };
  std::vector<TLiniaCAD> zostaja;
  for (std::size_t k = 0; k < w.LinieCADEkranu.size() && k < w.LinieCAD.size(); ++k) {
    const auto& l = w.LinieCADEkranu[k];
    if (wewnatrz(l[0], l[1]) && wewnatrz(l[2], l[3])) zostaja.push_back(Linia(w.LinieCAD[k]));
  }
  if (zostaja.empty()) return false;
  zostaja = PrzeskalowaneLinieCAD(zostaja, ZakresLiniiCAD(zostaja), f == 0 ? 1 : f);
  if (!ZapisUdany(e, e.Pliki().CAD, e.Pliki().CAD.ZapiszWszystkie(zostaja))) return false;
  const ZakresPodkladu z = ZakresLiniiCAD(zostaja);
  w.ZakresCAD = {z.xmin, z.xmax, z.ymin, z.ymax};
  w.LinieCAD.clear();
  for (const TLiniaCAD& l : zostaja) w.LinieCAD.push_back(Tablica(l));
  return true;
}

std::int32_t WezelNaPodkladzie(Edytor& e, int x, int y) {
  TPunkt3 p{};
  ui::TPoint ekran{};
  return PunktNaPodkladzie(e, x, y, p, ekran) ? WezelWPunkcie(e, p) : 0;
}

bool PunktNaPodkladzie(Edytor& e, int x, int y, TPunkt3& p, ui::TPoint& ekran) {
  const StanWidoku& w = e.Widok;
  if (!PodkladNaSzkicu(e)) return false;
  const int x0 = e.Rysunek.PoczatekRamkiX, y0 = e.Rysunek.PoczatekRamkiY;
  // The nearest line end by its squared pixel distance; a strictly nearer
  // one replaces the best, so the first line's end wins a tie.
  double najblizsza = 32000;
  std::size_t linia = 0;
  int koniec = 0;
  for (std::size_t k = 0; k < w.LinieCADEkranu.size(); ++k) {
    const auto& l = w.LinieCADEkranu[k];
    for (int j = 0; j < 2; ++j) {
      const double dx = x0 + l[2 * j] - x, dy = y0 + l[2 * j + 1] - y;
      if (dx * dx + dy * dy < najblizsza) {
        najblizsza = dx * dx + dy * dy;
        linia = k;
        koniec = j + 1;
      }
    }
  }
  if (koniec == 0 || linia >= w.LinieCAD.size()) return false;
  const auto& s = w.LinieCADEkranu[linia];
  ekran = {x0 + s[2 * koniec - 2], y0 + s[2 * koniec - 1]};
  TNaglowekZadania& h = e.Naglowek();
  if (h.PlaszczyznaCAD == 0) h.PlaszczyznaCAD = 3;
  const auto& l = w.LinieCAD[linia];
  const double u = koniec == 1 ? l[0] : l[2], v = koniec == 1 ? l[1] : l[3];
  const double poziom = h.GlebokoscPlaszczyzny;
  p = {u, v, poziom};
  if (h.PlaszczyznaCAD == 1) p = {poziom, u, v};
  else if (h.PlaszczyznaCAD == 2) p = {u, poziom, v};
  return true;
}

}  // namespace qd6::edytor
