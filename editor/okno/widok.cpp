// The sketch view: projection, fit, zoom, pan and rotation.
#include "editor/okno/widok.h"
#include "editor/okno/dopasowanie_widoku.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/typ_modelu.h"
#include "common/liczby.h"
#include "common/obroty.h"
#include "common/rejestr.h"
#include "editor/edytor.h"
#include "editor/okno/nowy/podklad_cad.h"
#include "editor/obliczenia/obliczenia.h"
#include "editor/srodki.h"

namespace qd6::edytor {

namespace {

// The fill fraction of the general record; outside (0, 1) the default 0.85.
double Wypelnienie(const Edytor& e) {
  const double f = e.zadanie.Naglowek.StopienWypelnienia;
  return (f > 0 && f < 1) ? f : 0.85;
}

std::int32_t DivObc(std::int32_t a, std::int32_t b) { return a / b; }  // truncates toward zero

ui::TPoint PunktEkranu(const StanWidoku& w, double u, double v) {
  const double sz = w.SkalaRysunku * w.Powiekszenie;
  return {Zaokraglij(sz * (u - w.ZakresRzutu[0])) + w.PoczatekX - w.PrzesuniecieX,
          w.PoczatekY + w.PrzesuniecieY - Zaokraglij(sz * (v - w.ZakresRzutu[2]))};
}

}  // namespace

void ObliczRzutyWezlow(Edytor& e, const std::vector<std::int32_t>& wezly) {
  StanWidoku& w = e.Widok;
  const double* m = e.zadanie.Naglowek.MacierzWidoku;
  for (std::int32_t n : wezly) {
    if (n < 1 || n > static_cast<std::int32_t>(e.WspolrzedneWezlow.size())) continue;
    if (static_cast<std::size_t>(n) > w.RzutyWezlow.size()) w.RzutyWezlow.resize(n, {0, 0});
    const TWezel& p = e.WspolrzedneWezlow[n - 1];
    w.RzutyWezlow[n - 1] = {m[0] * p.x + m[1] * p.y + m[2] * p.z, m[3] * p.x + m[4] * p.y + m[5] * p.z};
  }
}

void ObliczRzutyWszystkichWezlow(Edytor& e) {
  const std::int32_t n = std::min<std::int32_t>(e.LiczbaWezlow(), static_cast<std::int32_t>(e.WspolrzedneWezlow.size()));
  std::vector<std::int32_t> lista(std::max(n, 0));
  for (std::int32_t i = 0; i < n; ++i) lista[i] = i + 1;
  ObliczRzutyWezlow(e, lista);
}

void ObliczZakresWezlow(Edytor& e) {
  StanWidoku& w = e.Widok;
  const std::size_t n = std::min<std::size_t>(std::max(e.LiczbaWezlow(), 0), e.WspolrzedneWezlow.size());
  if (!e.WidoczneWezly.empty()) {
    auto& z = w.ZakresWezlow;
    z = {1e20, -1e20, 1e20, -1e20, 1e20, -1e20};
    for (std::size_t i = 0; i < n && i < e.WidoczneWezly.size(); ++i) {
      if (!e.WidoczneWezly[i]) continue;
      const TWezel& p = e.WspolrzedneWezlow[i];
      const double c[3] = {p.x, p.y, p.z};
      for (int k = 0; k < 3; ++k) {
        z[2 * k] = std::min(z[2 * k], c[k]);
        z[2 * k + 1] = std::max(z[2 * k + 1], c[k]);
      }
    }
    for (int k = 0; k < 3; ++k)
      if (z[2 * k] == 1e20) z[2 * k] = 0;
  }
  // Axisymmetric models keep the nodes at the smallest radius of the model.
  if (e.TypModelu() == TypModeluZadania::OsiowaSymetria && w.ZakresWezlow[0] != e.PromienMinimalny &&
      !w.GenerowanieObszaru && e.PromienMinimalny < 1e10) {
    const double d = e.PromienMinimalny - w.ZakresWezlow[0];
    for (std::size_t i = 0; i < n; ++i) e.WspolrzedneWezlow[i].x += d;
    w.ZakresWezlow[1] += d;
    w.ZakresWezlow[0] = e.PromienMinimalny;
  }
  w.ZakresWezlowZapas = w.ZakresWezlow;
  w.RzutyWezlow.clear();
  ObliczRzutyWszystkichWezlow(e);
}

bool UstawWidocznoscWezlow(Edytor& e) {
  StanWidoku& w = e.Widok;
  const std::size_t n = std::min<std::size_t>(std::max(e.LiczbaWezlow(), 0), w.RzutyWezlow.size());
  auto widoczny = [&](std::size_t i) { return i < e.WidoczneWezly.size() && e.WidoczneWezly[i]; };
  bool jest = false;
  for (std::size_t i = 0; i < n; ++i) jest = jest || widoczny(i);
  w.PokazWszystkieWezly = false;
  if (!jest) {
    e.WidoczneWezly.resize(std::max<std::size_t>(e.WidoczneWezly.size(), n), 1);
    for (std::size_t i = 0; i < n; ++i) e.WidoczneWezly[i] = 1;
    w.PokazWszystkieWezly = true;
  }
  auto& r = w.ZakresRzutu;
  r = {1e20, -1e20, 1e20, -1e20};
  for (std::size_t i = 0; i < n; ++i) {
    if (!w.PokazWszystkieWezly && !w.PokazCaly && !widoczny(i)) continue;
    r[0] = std::min(r[0], w.RzutyWezlow[i][0]);
    r[1] = std::max(r[1], w.RzutyWezlow[i][0]);
    r[2] = std::min(r[2], w.RzutyWezlow[i][1]);
    r[3] = std::max(r[3], w.RzutyWezlow[i][1]);
  }
  if (n == 0) r = {0, 0, 0, 0};
  const double f = Wypelnienie(e);
  const double su = r[1] - r[0] > 0 ? w.SzerokoscSzkicu * f / (r[1] - r[0]) : 1e20;
  const double sv = r[3] - r[2] > 0 ? w.WysokoscSzkicu * f / (r[3] - r[2]) : 1e20;
  const double s = su < sv ? su : sv;
  if (s > 1e5) {
    if (w.SkalaRysunku == 0) w.SkalaRysunku = 1.0;
  } else {
    w.SkalaRysunku = s;
  }
  w.SrodekRzutu = {(r[1] - r[0]) / 2, (r[3] - r[2]) / 2};
  return jest;
}

void DopasujZPowiekszeniem(Edytor& e) {
  StanWidoku& w = e.Widok;
  if (w.Powiekszenie != 1) {
    const double sz = w.Powiekszenie * w.SkalaRysunku;
    DopasujRysunek(e, Zaokraglij(sz * w.SrodekRzutu[0]) - w.PrzesuniecieX,
                   w.PrzesuniecieY - Zaokraglij(sz * w.SrodekRzutu[1]), w.SrodekRzutu[0], w.SrodekRzutu[1]);
  } else {
    DopasujRysunek(e, w.SzerokoscSzkicu / 2, w.WysokoscSzkicu / 2, w.SrodekRzutu[0], w.SrodekRzutu[1]);
  }
}

void PrzeliczPunktySrodkow(Edytor& e) {
  StanWidoku& w = e.Widok;
  const std::size_t n = w.PunktyWezlow.size();
  auto punkt = [&](std::int32_t wezel) -> ui::TPoint {
    wezel = std::abs(wezel);
    if (wezel < 1 || static_cast<std::size_t>(wezel) > n) return {0, 0};
    return w.PunktyWezlow[wezel - 1];
  };
  w.PunktySrodkowPretow.assign(e.ElementyPretowe.size(), {0, 0});
  for (std::size_t i = 0; i < e.ElementyPretowe.size(); ++i) {
    const ui::TPoint a = punkt(e.ElementyPretowe[i].Wezel1), b = punkt(e.ElementyPretowe[i].Wezel2);
    w.PunktySrodkowPretow[i] = {(a.X + b.X) / 2, (a.Y + b.Y) / 2};
  }
  w.PunktySrodkowPlaskich.assign(e.ElementyPlaskie.size(), {0, 0});
  for (std::size_t i = 0; i < e.ElementyPlaskie.size(); ++i) {
    const auto& el = e.ElementyPlaskie[i];
    std::int32_t sx = 0, sy = 0;
    for (int k = 0; k < 4; ++k) {
      if (el.Wezly[k] == 0) continue;
      const ui::TPoint p = punkt(el.Wezly[k]);
      sx += p.X;
      sy += p.Y;
    }
    const std::int32_t d = el.Wezly[3] > 0 ? 4 : 3;
    w.PunktySrodkowPlaskich[i] = {sx / d, sy / d};
  }
}

void DopasujRysunek(Edytor& e, std::int32_t xc, std::int32_t yc, double du, double dv) {
  StanWidoku& w = e.Widok;
  if (w.KolorPrzyciskuPowieksz) w.KolorPrzyciskuPowieksz(w.Powiekszenie != 1);
  w.SrodekDu = du;
  w.SrodekDv = dv;
  w.SrodekXc = xc;
  w.SrodekYc = yc;
  const double sz = w.SkalaRysunku * w.Powiekszenie;
  w.PrzesuniecieX = Zaokraglij(du * sz) - xc;
  w.PrzesuniecieY = yc + Zaokraglij(dv * sz);
  const std::size_t n = std::min<std::size_t>(std::max(e.LiczbaWezlow(), 0), w.RzutyWezlow.size());
  w.PunktyWezlow.assign(n, {0, 0});
  for (std::size_t i = 0; i < n; ++i) w.PunktyWezlow[i] = PunktEkranu(w, w.RzutyWezlow[i][0], w.RzutyWezlow[i][1]);
  PrzeliczPunktySrodkow(e);
  // The CAD underlay's lines and snap points follow the view.
  RzutujPodkladCAD(e);
}

ui::TPoint RzutujPunkt(const Edytor& e, const TPunkt3& p) {
  const double* m = e.zadanie.Naglowek.MacierzWidoku;
  return PunktEkranu(e.Widok, m[0] * p.x + m[1] * p.y + m[2] * p.z, m[3] * p.x + m[4] * p.y + m[5] * p.z);
}

bool PlaszczyznaZTrzechPunktow(const Edytor& e, const TPunkt3& p1, const TPunkt3& p2, const TPunkt3& p3,
                               ui::TRect& kwadrat) {
  kwadrat = {};
  TPunkt3 c;
  if (!SrodekOkreguZTrzechPunktow(p1, p2, p3, c)) return false;
  const ui::TPoint s = RzutujPunkt(e, c);
  const int k = Zaokraglij(std::hypot(c.x - p1.x, c.y - p1.y, c.z - p1.z) * e.Widok.SkalaRysunku * e.Widok.Powiekszenie);
  kwadrat = {s.X - k, s.Y - k, s.X + k, s.Y + k};
  return true;
}

bool PunktZEkranu(const Edytor& e, std::int32_t x, std::int32_t y, TPunkt3& p) {
  const StanWidoku& w = e.Widok;
  const double sz = w.SkalaRysunku * w.Powiekszenie;
  if (sz == 0) return false;
  const double a = (x + w.PrzesuniecieX) / sz, b = (w.PrzesuniecieY - y) / sz;
  const double glebokosc = e.zadanie.Naglowek.GlebokoscPlaszczyzny;
  const auto& z = w.ZakresWezlow;
  switch (e.zadanie.Naglowek.RzutPlaski) {
    case 1: p = {glebokosc, z[2] + a, z[4] + b}; return true;
    case 2: p = {z[0] + a, glebokosc, z[4] + b}; return true;
    case 3: p = {z[0] + a, z[2] + b, glebokosc}; return true;
    default: return false;
  }
}

void PrzesunWidok(Edytor& e, std::int32_t dx, std::int32_t dy) {
  StanWidoku& w = e.Widok;
  const double sz = w.SkalaRysunku * w.Powiekszenie;
  w.PrzesuniecieX -= dx;
  w.PrzesuniecieY += dy;
  if (sz != 0) {
    w.SrodekDu -= dx / sz;
    w.SrodekDv += dy / sz;
  }
  for (auto* tab : {&w.PunktyWezlow, &w.PunktySrodkowPretow, &w.PunktySrodkowPlaskich})
    for (auto& p : *tab) {
      p.X += dx;
      p.Y += dy;
    }
  for (auto& l : w.LinieCADEkranu) l = {l[0] + dx, l[1] + dy, l[2] + dx, l[3] + dy};
}

void UstawKierunekWidoku(Edytor& e, bool aksonometria, int kod) {
  UstawWidokStandardowy(e.Naglowek(), aksonometria, kod);
  if (!aksonometria && kod >= 1 && kod <= 3) e.Widok.OsieWidoku = KolejnoscOsiRzutu(kod);
  ZapiszNaglowekZadania(e);
}

void ObrocWidok(Edytor& e, int k, double alfa) {
  TNaglowekZadania& h = e.Naglowek();
  StanWidoku& w = e.Widok;
  h.RzutPlaski = 0;
  h.RzutAksonometryczny = 0;
  MacierzObrotu(k, h.MacierzWidoku, alfa);
  ObliczRzutyWszystkichWezlow(e);
  const double s = w.SkalaRysunku;
  UstawWidocznoscWezlow(e);
  w.SkalaRysunku = s;
  const double sz = w.SkalaRysunku * w.Powiekszenie;
  const double du = w.SrodekRzutu[0], dv = w.SrodekRzutu[1];
  DopasujRysunek(e, Zaokraglij(du * sz) - w.PrzesuniecieX, w.PrzesuniecieY - Zaokraglij(dv * sz), du, dv);
}

bool RzutujNaPlaszczyzne(Edytor& e, const TPunkt3& a, const TPunkt3& b, const TPunkt3& c) {
  TMacierz3 osie;
  if (!NormalnaTrojkata(a, b, c, osie)) return false;
  const std::size_t n = std::min<std::size_t>(std::max(e.LiczbaWezlow(), 0), e.WspolrzedneWezlow.size());
  StanWidoku& w = e.Widok;
  w.RzutyWezlow.assign(n, {0, 0});
  for (std::size_t i = 0; i < n; ++i) {
    const TWezel& p = e.WspolrzedneWezlow[i];
    // Columns 0 and 1 of the axes are the local x' and y'.
    w.RzutyWezlow[i] = {osie[0][0] * p.x + osie[1][0] * p.y + osie[2][0] * p.z,
                        osie[0][1] * p.x + osie[1][1] * p.y + osie[2][1] * p.z};
  }
  return true;
}

void OdswiezSzkic(Edytor& e) {
  StanWidoku& w = e.Widok;
  // "Cały zarys CAD": the view fitted to the underlay alone, the model laid
  // over it in its own coordinates.
  if (w.CalyZarysCAD && CzytajPodkladCAD(e)) {
    w.ZakresWezlow = {};
    w.ZakresRzutu = {};
    ObliczRzutyWszystkichWezlow(e);
    DopasujRysunek(e, DivObc(w.SzerokoscSzkicu, 2), DivObc(w.WysokoscSzkicu, 2), w.ZakresCAD[1] / 2, w.ZakresCAD[3] / 2);
    return;
  }
  ObliczZakresWezlow(e);
  UstawWidocznoscWezlow(e);
  DopasujRysunek(e, DivObc(w.SzerokoscSzkicu, 2), DivObc(w.WysokoscSzkicu, 2), w.SrodekRzutu[0], w.SrodekRzutu[1]);
}

bool PowiekszOknem(Edytor& e, std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) {
  StanWidoku& w = e.Widok;
  if (r - l <= 0 || b - t <= 0) return false;
  const double sz = w.SkalaRysunku * w.Powiekszenie;
  if (sz == 0) return false;
  const double du = (DivObc(l + r, 2) + w.PrzesuniecieX) / sz;
  const double dv = (w.PrzesuniecieY - DivObc(t + b, 2)) / sz;
  w.Powiekszenie *= std::min(static_cast<double>(w.SzerokoscSzkicu) / (r - l),
                             static_cast<double>(w.WysokoscSzkicu) / (b - t));
  DopasujRysunek(e, DivObc(w.SzerokoscSzkicu, 2), DivObc(w.WysokoscSzkicu, 2), du, dv);
  return true;
}

void PowiekszWokolPunktu(Edytor& e, std::int32_t px, std::int32_t py, double r, bool powieksz) {
  StanWidoku& w = e.Widok;
  const double sz = w.SkalaRysunku * w.Powiekszenie;
  if (sz == 0 || r <= 0) return;
  const double x = (w.PrzesuniecieX + px) / sz, y = (w.PrzesuniecieY - py) / sz;
  w.Powiekszenie = powieksz ? w.Powiekszenie * r : w.Powiekszenie / r;
  DopasujRysunek(e, px, py, x, y);
}

void ZerujPowiekszenie(Edytor& e) {
  e.Widok.Powiekszenie = 1;
  OdswiezSzkic(e);
}

void DopasujSkaleNowegoModelu(Edytor& e, double dx, double dy) {
  TNaglowekZadania& h = e.Naglowek();
  StanWidoku& w = e.Widok;
  if (h.StopienWypelnienia == 0) {
    std::string t;
    double f = 0.85;
    if (CzytajTekstRejestru(KluczModulu(h.TypModelu) + "\\DATE", "Stopien", t) && !t.empty()) {
      const double v = TekstNaLiczbe(e.Liczby, t);
      if (v > 0) f = v;
    }
    h.StopienWypelnienia = static_cast<float>(f);
  }
  const double f = h.StopienWypelnienia;
  const double sx = dx > 0 ? w.SzerokoscSzkicu * f / dx : 1e20;
  const double sy = dy > 0 ? w.WysokoscSzkicu * f / dy : 1e20;
  w.SkalaRysunku = std::min(sx, sy);
  w.PrzesuniecieX = DivObc(Zaokraglij(w.SkalaRysunku * dx) - w.SzerokoscSzkicu, 2);
  w.PrzesuniecieY = DivObc(Zaokraglij(w.SkalaRysunku * dy) + w.WysokoscSzkicu, 2);
}

}  // namespace qd6::edytor
