#include "results/grunt/siatka_gruntu.h"

#include <algorithm>
#include <cmath>

#include "common/rekordy_solvera.h"
#include "results/czytanie_zadania.h"
#include "results/grunt/plyta_gruntu.h"
#include "results/grunt/rekordy_gruntu.h"
#include "results/sily_pretow.h"
#include "results/widok.h"

namespace qd6::wyniki {

bool GeometriaSiatki(double szerokosc, double wysokosc, double oczko, const std::array<double, 4>& zakres,
                     TGeometriaSiatki& g) {
  g = {};
  if (!(oczko > 0) || !(szerokosc >= oczko) || !(wysokosc >= oczko)) return false;
  // Truncation: the cells grow to fill the area exactly.
  const int nx = static_cast<int>(std::trunc(szerokosc / oczko)), ny = static_cast<int>(std::trunc(wysokosc / oczko));
  if (nx < 1 || ny < 1) return false;
  g.Nx = nx;
  g.Ny = ny;
  const double dx = szerokosc / 2 - (zakres[0] + zakres[1]) / 2, dy = wysokosc / 2 - (zakres[2] + zakres[3]) / 2;
  g.Wezly.reserve(static_cast<std::size_t>(nx + 1) * (ny + 1));
  for (int r = 1; r <= ny + 1; ++r)
    for (int c = 1; c <= nx + 1; ++c)
      g.Wezly.push_back({szerokosc / nx * (c - 1) - dx, wysokosc / ny * (r - 1) - dy});
  for (int r = 1; r <= ny; ++r)
    for (int c = 1; c <= nx; ++c) {
      const std::int32_t a = c + (nx + 1) * (r - 1), b = c + (nx + 1) * r;
      g.Komorki.push_back({a, a + 1, b + 1, b});
      std::array<double, 2> s{0, 0};
      for (std::int32_t n : g.Komorki.back())
        for (int k = 0; k < 2; ++k) s[k] += g.Wezly[static_cast<std::size_t>(n - 1)][k] / 4;
      g.Srodki.push_back(s);
    }
  return true;
}

int ElementPodPunktem(const std::vector<std::array<double, 2>>& wezly,
                      const std::vector<std::array<std::int32_t, 5>>& elementy, double x, double y) {
  for (std::size_t e = 0; e < elementy.size(); ++e) {
    double x0 = 1e30, x1 = -1e30, y0 = 1e30, y1 = -1e30;
    bool jest = false;
    for (std::int32_t n : elementy[e]) {
      if (n < 1 || static_cast<std::size_t>(n) > wezly.size()) continue;
      const auto& p = wezly[static_cast<std::size_t>(n - 1)];
      x0 = std::min(x0, p[0]), x1 = std::max(x1, p[0]);
      y0 = std::min(y0, p[1]), y1 = std::max(y1, p[1]);
      jest = true;
    }
    if (jest && x >= x0 && x <= x1 && y >= y0 && y <= y1) return static_cast<int>(e) + 1;
  }
  return 0;
}

std::vector<double> WartosciPodElementami(const TGeometriaSiatki& g, const std::vector<std::array<double, 2>>& wezly,
                                          const std::vector<std::array<std::int32_t, 5>>& elementy,
                                          const std::vector<double>& wartoscElementu, double brak) {
  std::vector<double> v(g.Srodki.size(), brak);
  auto wartosc = [&](double x, double y, double& out) {
    const int e = ElementPodPunktem(wezly, elementy, x, y);
    if (e < 1 || static_cast<std::size_t>(e) > wartoscElementu.size()) return false;
    out = wartoscElementu[static_cast<std::size_t>(e - 1)];
    return true;
  };
  // A corner node gives its value to every cell around it.
  const int nx = g.Nx, ny = g.Ny;
  if (g.Wezly.size() < static_cast<std::size_t>(nx + 1) * (ny + 1) || v.size() < static_cast<std::size_t>(nx) * ny)
    return v;
  for (int r = 0; r <= ny; ++r)
    for (int c = 0; c <= nx; ++c) {
      const auto& p = g.Wezly[static_cast<std::size_t>(r * (nx + 1) + c)];
      double x = 0;
      if (!wartosc(p[0], p[1], x)) continue;
      for (int rr = r - 1; rr <= r; ++rr)
        for (int cc = c - 1; cc <= c; ++cc)
          if (rr >= 0 && rr < ny && cc >= 0 && cc < nx) v[static_cast<std::size_t>(rr * nx + cc)] = x;
    }
  // The element under a cell's centre wins.
  for (std::size_t k = 0; k < g.Srodki.size(); ++k) {
    double x = 0;
    if (wartosc(g.Srodki[k][0], g.Srodki[k][1], x)) v[k] = x;
  }
  return v;
}

bool CzytajGruntyKomorek(const Wyniki& w, std::size_t komorek, int zero, std::vector<int>& grunty) {
  const PlikZadania sgr = w.Plik("SGR", sizeof(TGruntKomorki));
  if (!sgr.Istnieje()) return false;
  std::vector<TGruntKomorki> r;
  if (!CzytajPlik(w, sgr, r) || r.size() < komorek) return false;
  grunty.assign(komorek, 0);
  for (std::size_t k = 0; k < komorek; ++k) {
    const double x = r[k].Numer;
    // A damaged real must not become an undefined integer.
    const int n = std::isfinite(x) && std::fabs(x) < 1e6 ? static_cast<int>(std::lround(x)) : -1;
    grunty[k] = n == 0 ? zero : n;
  }
  return true;
}

bool ZapiszGruntyKomorek(const Wyniki& w, const std::vector<int>& grunty) {
  std::vector<TGruntKomorki> r(grunty.size());
  for (std::size_t k = 0; k < grunty.size(); ++k) r[k].Numer = grunty[k];
  const PlikZadania sgr = w.Plik("SGR", sizeof(TGruntKomorki));
  return ZapisUdany(w, sgr, sgr.ZapiszWszystkie(r));
}

bool UtworzSiatkeGruntu(Wyniki& w) {
  TStanGruntu& G = w.Grunt;
  TNaglowekZadania& h = w.NaglowekZadania;
  // The plate's own extent and counts, kept while the grid is shown.
  if (!w.SiatkaGruntu) {
    G.ZakresPlyty = {w.ZakresModelu[0], w.ZakresModelu[1], w.ZakresModelu[2], w.ZakresModelu[3]};
    G.WezlyPlyty = w.LiczbaWezlow();
    G.ElementyPlyty = w.LiczbaPlaskich();
  }
  TGeometriaSiatki g;
  if (!GeometriaSiatki(h.SzerokoscGruntu, h.WysokoscGruntu, h.OczkoGruntu, G.ZakresPlyty, g)) {
    Komunikat(w, "BŁĄD", "Zadaj na nowo dane do analizy gruntowej");
    return false;
  }
  G.Nx = g.Nx;
  G.Ny = g.Ny;
  G.Srodki = g.Srodki;
  const std::size_t N = g.Wezly.size(), E = g.Komorki.size();
  // Soil numbers: the half-space is one soil; a layered subsoil without
  // .SGR keeps 0 until its soils are assigned.
  if (h.RodzajPodloza != 1)
    G.Grunty.assign(E, 1);
  else if (!CzytajGruntyKomorek(w, E, 1, G.Grunty))
    G.Grunty.assign(E, 0);

  // The grid in the model's place.
  w.WspolrzedneWezlow.clear();
  for (const auto& p : g.Wezly) w.WspolrzedneWezlow.push_back({p[0], p[1], 0});
  w.IndeksyWezlow.resize(N + 1);
  for (std::size_t i = 0; i <= N; ++i) w.IndeksyWezlow[i] = static_cast<std::int32_t>(i);
  w.ElementyPlaskie.assign(E, TElementPlaski{});
  for (std::size_t k = 0; k < E; ++k)
    for (int j = 0; j < 4; ++j) w.ElementyPlaskie[k].Wezly[j] = g.Komorki[k][static_cast<std::size_t>(j)];
  w.IndeksyPlaskich.resize(E + 1);
  for (std::size_t i = 0; i <= E; ++i) w.IndeksyPlaskich[i] = static_cast<std::int32_t>(i);
  w.ElementyPretowe.clear();
  w.IndeksyPretow.assign(1, 0);
  w.WidocznePrety.clear();
  w.PretyFragmentu.clear();
  w.PunktyPosrednie.clear();
  w.LiczbaPunktowPosrednich = 0;
  w.PretyWylaczone.clear();
  w.PlaskieWylaczone.clear();
  w.WidoczneWezly.assign(N, 1);
  w.WezlyFragmentu.assign(N, 1);
  w.WidocznePlaskie.assign(E, 1);
  w.PlaskieFragmentu.assign(E, 1);
  // Every cell is drawn on the maps, whatever range the plate's map had.
  w.Plaskie.ElementyNaMapie.assign(E + 1, 1);
  w.Plaskie.ElementyWPrzedziale.assign(E + 1, 1);
  w.Plaskie.PrzedzialAktywny = false;
  // The courses laid over a former grid name its nodes: they go.
  w.Plaskie.PunktyPrzebiegu.clear();
  w.Plaskie.PunktyLiniiPrzebiegu.clear();
  h.LiczbaWezlowSolvera = static_cast<std::int32_t>(N);
  h.LiczbaPlaskichSolvera = static_cast<std::int32_t>(E);
  h.LiczbaPretowSolvera = 0;
  w.SiatkaGruntu = true;
  w.Rysunek.StanFragmentu = 0;
  w.Rysunek.Pokaz.PokazBrzegi = false;
  SrodkiElementow(w);
  ZakresWezlow(w);
  w.ZakresModeluPelny = w.ZakresModelu;
  WyznaczKrawedzieBrzegowe(w, false);
  OdswiezWidok(w);
  return true;
}

}  // namespace qd6::wyniki
