#include "editor/podpory/podpory_z_pliku.h"

#include <algorithm>
#include <cmath>

#include "common/liczby.h"
#include "common/zadanie_pliki.h"
#include "editor/cofanie.h"
#include "editor/edytor.h"
#include "editor/model.h"

namespace qd6::edytor {

namespace {

void BezSpacji(std::string& s) {
  const std::size_t p = s.find_first_not_of(' ');
  s.erase(0, p == std::string::npos ? s.size() : p);
}

// A field ended by a blank: taken with the blank; with no blank after it
// the field is empty and nothing is taken.
double PoleDoSpacji(const Edytor& e, std::string& s) {
  const std::size_t p = s.find(' ');
  if (p == std::string::npos) return 0;
  const double v = TekstNaLiczbe(e.Liczby, s.substr(0, p));
  s.erase(0, p + 1);
  return v;
}

// The last field of a group: up to the next blank or to the end of the line.
double PoleDoKonca(const Edytor& e, std::string& s) {
  const std::size_t p = s.find(' ');
  const double v = TekstNaLiczbe(e.Liczby, s.substr(0, p));
  s.erase(0, p == std::string::npos ? s.size() : p);
  return v;
}

}  // namespace

PodporyZPliku CzytajPodporyZPliku(const Edytor& e, const std::vector<std::string>& wiersze) {
  PodporyZPliku w;
  if (wiersze.empty()) return w;
  w.Tytul = wiersze.front();
  for (std::size_t i = 1; i < wiersze.size(); ++i) {
    std::string s = wiersze[i];
    BezSpacji(s);
    if (s.empty()) return w;
    // The label.
    if (const std::size_t p = s.find(' '); p != std::string::npos) s.erase(0, p + 1);
    BezSpacji(s);
    w.Podpory.emplace_back();
    TPodporaZPliku& t = w.Podpory.back();
    t.X = PoleDoSpacji(e, s);
    double* dalej[4] = {&t.Y, &t.Z, &t.k[0], &t.k[1]};
    for (double* v : dalej) {
      BezSpacji(s);
      if (s.empty()) return w;
      *v = PoleDoSpacji(e, s);
    }
    BezSpacji(s);
    if (s.empty()) return w;
    t.k[2] = PoleDoKonca(e, s);
    BezSpacji(s);
    if (s.empty()) {
      w.SzescWartosci = true;
      continue;
    }
    if (w.SzescWartosci) return w;
    t.k[3] = PoleDoSpacji(e, s);
    BezSpacji(s);
    if (s.empty()) return w;
    t.k[4] = PoleDoSpacji(e, s);
    BezSpacji(s);
    if (s.empty()) return w;
    t.k[5] = PoleDoKonca(e, s);
  }
  return w;
}

bool PunktOdniesienia(const std::vector<TPodporaZPliku>& p, double& x0, double& y0, double& z0) {
  if (p.empty()) return false;
  const TPodporaZPliku* n = &p.front();
  for (const TPodporaZPliku& t : p)
    if (t.X * t.X + t.Y * t.Y < n->X * n->X + n->Y * n->Y) n = &t;
  x0 = n->X, y0 = n->Y, z0 = n->Z;
  return true;
}

void PunktDocelowy(const Edytor& e, double cel[3]) {
  cel[0] = cel[1] = cel[2] = 0;
  std::int32_t odczyt = 0;
  for (const TOdczytRysunku& o : e.Opisy.OdczytyRysunku)
    if (o.Rodzaj == kOdczytWspolrzednych && o.Numer >= 1 && o.Numer <= e.LiczbaWezlow()) odczyt = o.Numer;
  if (odczyt > 0) {
    const TWezel& w = e.WspolrzedneWezlow[odczyt - 1];
    cel[0] = w.x, cel[1] = w.y, cel[2] = w.z;
    return;
  }
  if (e.WspolrzedneWezlow.empty()) return;
  cel[0] = cel[1] = cel[2] = 1e20;
  for (const TWezel& w : e.WspolrzedneWezlow)
    cel[0] = std::min(cel[0], w.x), cel[1] = std::min(cel[1], w.y), cel[2] = std::min(cel[2], w.z);
}

void SprowadzPodpory(std::vector<TPodporaZPliku>& p, double X, double Y, double Z, double alfa, double x0, double y0) {
  const double a = alfa * 3.14159265358979323846 / 180, c = std::cos(a), s = std::sin(a);
  for (TPodporaZPliku& t : p) {
    const double dx = t.X - x0, dy = t.Y - y0;
    t.X = X + c * dx - s * dy;
    t.Y = Y + s * dx + c * dy;
    t.Z = Z;
  }
}

int DolaczPodporyZPliku(Edytor& e, const std::vector<TPodporaZPliku>& p, double limit, bool wezlyDoPodpor) {
  int opuszczone = 0;
  std::vector<TOpisPodpory> nowe;
  for (const TPodporaZPliku& t : p) {
    std::int32_t najblizszy = 0;
    double d = 1e20;
    for (std::size_t i = 0; i < e.WspolrzedneWezlow.size(); ++i) {
      if (i < e.AktywneWezly.size() && !e.AktywneWezly[i]) continue;
      const TWezel& w = e.WspolrzedneWezlow[i];
      const double r = std::sqrt((w.x - t.X) * (w.x - t.X) + (w.y - t.Y) * (w.y - t.Y) + (w.z - t.Z) * (w.z - t.Z));
      if (r < d) d = r, najblizszy = static_cast<std::int32_t>(i + 1);
    }
    if (najblizszy == 0 || d > limit) {
      ++opuszczone;
      continue;
    }
    if (wezlyDoPodpor) e.WspolrzedneWezlow[najblizszy - 1] = {t.X, t.Y, t.Z};
    TOpisPodpory o{};
    o.Wezel = najblizszy;
    for (int k = 0; k < 6; ++k) {
      o.Sztywnosci[k] = t.k[k];
      o.GraniceDodatnie[k] = o.GraniceUjemne[k] = -1.0;
    }
    nowe.push_back(o);
  }
  if (nowe.empty()) return opuszczone;
  if (e.NumerKroku == 0) ZapamietajKrok(e);
  PlikiZadania& pl = e.Pliki();
  std::vector<TOpisPodpory> ptx;
  if (pl.PTX.Istnieje()) static_cast<void>(OdczytUdany(e, pl.PTX, pl.PTX.CzytajWszystkie(ptx)));  // after its message the whole records go on
  ptx.insert(ptx.end(), nowe.begin(), nowe.end());
  static_cast<void>(ZapisUdany(e, pl.PTX, pl.PTX.ZapiszWszystkie(ptx)));  // its message is shown
  TNaglowekZadania& h = e.Naglowek();
  h.LiczbaOpisowPodpor = static_cast<std::int32_t>(ptx.size());
  // A node described by its springs keeps no ordinary support.
  for (TPodpora& s : e.PodporyWezlow)
    for (const TOpisPodpory& o : nowe)
      if (s.Wezel == o.Wezel) s.Wezel = 0;
  PrzepiszPodpory(e);
  if (wezlyDoPodpor) ZapiszWezly(e);
  h.ModelZmieniony = 1;
  ZapiszNaglowekZadania(e);
  ZapamietajKrok(e);
  return opuszczone;
}

std::array<bool, 3> KierunkiGranicPodporZPliku(Edytor& e, const std::vector<std::int32_t>& wezly) {
  std::array<bool, 3> k{true, true, true};
  std::vector<TOpisPodpory> ptx;
  if (e.Pliki().PTX.Istnieje()) static_cast<void>(CzytajRekordy(e.Pliki().PTX, ptx));  // read only: a damaged file gives its whole records
  for (const TOpisPodpory& o : ptx)
    if (std::find(wezly.begin(), wezly.end(), o.Wezel) != wezly.end())
      for (int c = 0; c < 3; ++c)
        if (o.Sztywnosci[c] == 0) k[c] = false;
  return k;
}

int ZadajGranicePodporZPliku(Edytor& e, const std::vector<std::int32_t>& wezly, int kierunek, double plus,
                             double minus, bool ograniczona) {
  if (kierunek < 0 || kierunek > 2) return 0;
  PlikiZadania& pl = e.Pliki();
  std::vector<TOpisPodpory> ptx;
  if (pl.PTX.Istnieje()) static_cast<void>(OdczytUdany(e, pl.PTX, pl.PTX.CzytajWszystkie(ptx)));  // after its message the whole records go on
  int zmienione = 0;
  for (TOpisPodpory& o : ptx) {
    if (std::find(wezly.begin(), wezly.end(), o.Wezel) == wezly.end()) continue;
    o.GraniceDodatnie[kierunek] = plus;
    if (ograniczona) o.GraniceUjemne[kierunek] = minus;
    ++zmienione;
  }
  if (zmienione > 0) {
    if (e.NumerKroku == 0) ZapamietajKrok(e);
    static_cast<void>(ZapisUdany(e, pl.PTX, pl.PTX.ZapiszWszystkie(ptx)));  // its message is shown
    e.Naglowek().ModelZmieniony = 1;
    ZapiszNaglowekZadania(e);
    ZapamietajKrok(e);
  }
  return zmienione;
}

}  // namespace qd6::edytor
