#include "results/rysunki/powierzchnie_pomocnicze.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "results/czytanie_zadania.h"
#include "results/rysunki/rysunek.h"
#include "results/sily_plaskie.h"
#include "results/sily_pretow.h"

namespace qd6::wyniki {

const std::vector<ui::TPoint>& PunktyMapy(const Wyniki& w, bool ugiete) {
  const TStanRysunku& r = w.Rysunek;
  return ugiete && !r.PunktyEkranuUgiete.empty() ? r.PunktyEkranuUgiete : r.PunktyEkranu;
}

ui::TPoint PunktWezlaMapy(const std::vector<ui::TPoint>& punkty, std::int32_t n) {
  if (n < 1 || n > static_cast<std::int32_t>(punkty.size())) return {0, 0};
  return punkty[n - 1];
}

void ZapewnijFlagiMapy(Wyniki& w) {
  TStanPlaskich& p = w.Plaskie;
  const std::size_t n = w.ElementyPlaskie.size() + 1;
  if (p.ElementyNaMapie.size() != n) p.ElementyNaMapie.assign(n, 1);
  if (p.ElementyWPrzedziale.size() != n) p.ElementyWPrzedziale.assign(n, 1);
}

bool ElementNaMapie(const Wyniki& w, int e) {
  const TStanPlaskich& p = w.Plaskie;
  if (e < 1 || e >= static_cast<int>(p.ElementyNaMapie.size()) || e >= static_cast<int>(p.ElementyWPrzedziale.size()))
    return false;
  return p.ElementyNaMapie[e] && p.ElementyWPrzedziale[e] && ElementPlaskiWidoczny(w, e);
}

std::vector<int> ElementyWgGlebokosci(const Wyniki& w) {
  const int E = static_cast<int>(w.ElementyPlaskie.size());
  const double* m = w.NaglowekZadania.MacierzWidoku;
  std::vector<double> g(static_cast<std::size_t>(E) + 1, 0);
  for (int e = 1; e <= E && e <= static_cast<int>(w.SrodkiPlaskich.size()); ++e) {
    const Punkt3& s = w.SrodkiPlaskich[e - 1];
    g[e] = m[6] * s[0] + m[7] * s[1] + m[8] * s[2];
  }
  std::vector<int> kolejnosc(static_cast<std::size_t>(E));
  std::iota(kolejnosc.begin(), kolejnosc.end(), 1);
  std::stable_sort(kolejnosc.begin(), kolejnosc.end(), [&](int a, int b) { return g[a] < g[b]; });
  return kolejnosc;
}

int WezlyElementu(const Wyniki& w, int e, std::array<std::int32_t, 5>& wezly) {
  int n = 0;
  if (e < 1 || e > static_cast<int>(w.ElementyPlaskie.size())) return 0;
  for (std::int32_t k : w.ElementyPlaskie[e - 1].Wezly)
    if (k > 0) wezly[n++] = k;
  return n;
}

RozneWartosciMapy ZbierzRozneWartosci(const Wyniki& w, const std::function<bool(double, double)>& jedna) {
  const auto& V = w.Plaskie.WartosciMapy;
  RozneWartosciMapy r;
  for (int e = 1; e <= static_cast<int>(w.ElementyPlaskie.size()) && e < static_cast<int>(V.size()); ++e) {
    const double v = V[static_cast<std::size_t>(e)];
    if (!ElementPlaskiWidoczny(w, e) || !ElementNaMapie(w, e) || v == 0) continue;
    r.Maks = std::max(r.Maks, v);
    r.Min = std::min(r.Min, v);
    if (std::none_of(r.Wartosci.begin(), r.Wartosci.end(), [&](double x) { return jedna(x, v); })) {
      r.Wartosci.push_back(v);
      r.Elementy.push_back(e);
    }
  }
  return r;
}

std::vector<std::pair<std::int32_t, std::int32_t>> BokiStrefy(const Wyniki& w, const std::vector<int>& elementy) {
  std::vector<std::pair<std::int32_t, std::int32_t>> boki;
  for (int e : elementy) {
    std::array<std::int32_t, 5> n{};
    const int k = WezlyElementu(w, e, n);
    for (int i = 0; i < k; ++i) {
      std::pair<std::int32_t, std::int32_t> b{n[static_cast<std::size_t>(i)], n[static_cast<std::size_t>((i + 1) % k)]};
      if (b.first > b.second) std::swap(b.first, b.second);
      const auto jest = std::find(boki.begin(), boki.end(), b);
      if (jest != boki.end()) boki.erase(jest);
      else boki.push_back(b);
    }
  }
  return boki;
}

std::vector<std::array<int, 3>> TrojkatyElementu(const Wyniki& w, int e, const std::vector<double>& wartosci,
                                                  bool izolinie) {
  std::array<std::int32_t, 5> wezly{};
  const int c = WezlyElementu(w, e, wezly);
  std::vector<std::array<int, 3>> t;
  if (c < 3) return t;
  auto v = [&](int i) {
    const std::int32_t n = wezly[i];
    return n < static_cast<std::int32_t>(wartosci.size()) ? wartosci[n] : 0.0;
  };
  if (c == 5 && !izolinie) return {{4, 0, 1}, {4, 1, 2}, {4, 2, 3}};
  int s = 0;
  for (int i = 1; i < c; ++i)
    if (std::fabs(v(i)) > std::fabs(v(s))) s = i;
  // The first three nodes enclosing no area (a corner of a degenerate
  // element): the fan starts one node on.
  Punkt3 q[3];
  std::array<double, 9> R{1, 0, 0, 0, 1, 0, 0, 0, 1};
  const bool lokalne = w.TypModelu() > TypModeluZadania::Plyta && WezlyWPlaszczyznieCiecia(w, e, R);
  for (int i = 0; i < 3; ++i) {
    const std::int32_t n = wezly[i];
    const Punkt3 p = n <= static_cast<std::int32_t>(w.WspolrzedneWezlow.size()) ? w.WspolrzedneWezlow[n - 1] : Punkt3{};
    q[i] = lokalne ? Punkt3{R[0] * p[0] + R[1] * p[1] + R[2] * p[2], R[3] * p[0] + R[4] * p[1] + R[5] * p[2], 0} : p;
  }
  if (std::fabs(PoleTrojkata(q[0], q[1], q[2])) < 1e-6) s = (s + 1) % c;
  for (int k = 1; k + 1 < c; ++k) t.push_back({s, (s + k) % c, (s + k + 1) % c});
  return t;
}

EkstremaWartosci WyznaczEkstrema(const Wyniki& w) {
  EkstremaWartosci x;
  const TStanPlaskich& p = w.Plaskie;
  const int E = static_cast<int>(w.ElementyPlaskie.size());
  for (int e = 1; e <= E; ++e) {
    if (!ElementNaMapie(w, e)) continue;
    if (e < static_cast<int>(p.WartosciElementowMapy.size())) {
      const double v = p.WartosciElementowMapy[e];
      x.MaksE = std::max(x.MaksE, v);
      x.MinE = std::min(x.MinE, v);
    }
    for (std::int32_t n : w.ElementyPlaskie[e - 1].Wezly) {
      if (n <= 0 || n >= static_cast<std::int32_t>(p.WartosciMapy.size())) continue;
      const double v = p.WartosciMapy[n];
      if (v > x.MaksN) x.MaksN = v, x.WezelMaks = n;
      if (v < x.MinN) x.MinN = v, x.WezelMin = n;
    }
  }
  return x;
}

void RysujKrawedzieSwobodne(Wyniki& w, ui::Canvas& c, bool ugiete) {
  if (w.KrawedzieSwobodne.empty()) WyznaczKrawedzieBrzegowe(w, w.TypModelu() == TypModeluZadania::Powloka);
  const auto& P = PunktyMapy(w, ugiete);
  for (const auto& [a, b] : w.KrawedzieSwobodne) {
    const bool widoczne = a >= 1 && b >= 1 && a <= static_cast<std::int32_t>(w.WidoczneWezly.size()) &&
                          b <= static_cast<std::int32_t>(w.WidoczneWezly.size()) && w.WidoczneWezly[a - 1] &&
                          w.WidoczneWezly[b - 1];
    if (!widoczne) continue;
    const ui::TPoint p = PunktWezlaMapy(P, a), q = PunktWezlaMapy(P, b);
    c.MoveTo(p.X, p.Y);
    c.LineTo(q.X, q.Y);
  }
}

void RysujKrawedzieElementow(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc, const std::vector<ui::TPoint>& P) {
  for (int e = 1; e <= static_cast<int>(w.ElementyPlaskie.size()); ++e) {
    if (!ElementPlaskiWidoczny(w, e)) continue;
    std::array<std::int32_t, 5> n{};
    const int k = WezlyElementu(w, e, n);
    for (int i = 0; i < k; ++i) {
      const ui::TPoint a = PunktWezlaMapy(P, n[i]), b = PunktWezlaMapy(P, n[(i + 1) % k]);
      if (!OdcinekWRamce(w, szerokosc, wysokosc, a, b)) continue;
      c.MoveTo(a.X, a.Y);
      c.LineTo(b.X, b.Y);
    }
  }
}

std::string OpisZestawuRysunku(const Wyniki& w) {
  static const char* const klasy[6] = {"30", "60", "90", "120", "180", "240"};
  const TStanZelbetuPlyt& s = w.ZelbetPlyt;
  std::string t;
  if (s.NrMiejsca > 0) {
    t = std::to_string(s.NrMiejsca) + "." + s.AktualneDaneZelb.Opis.Tekst();
    const int p = s.AktualneDaneZelb.Pozar;
    if (p >= 1 && p <= 6) t += std::string(" REI ") + klasy[p - 1];
  }
  if (s.AktualneDaneZelb.Ekspert != 0) t += " EKSPERTYZA";
  return t;
}

int MiejscaDziesietne(const Wyniki& w) {
  const int m = w.NaglowekZadania.MiejscaDziesietne;
  return m <= 0 ? -1 : m;
}

double WartoscEkstremum(const Wyniki& w, std::int32_t wezel, bool najwiekszy, double wezlowa) {
  const TStanPlaskich& p = w.Plaskie;
  if (p.WezlyMapy || w.Warstwa.Ugiecia) return wezlowa;
  double x = najwiekszy ? -1e20 : 1e20;
  bool jest = false;
  for (int e = 1; e <= static_cast<int>(w.ElementyPlaskie.size()); ++e) {
    if (!ElementNaMapie(w, e) || e >= static_cast<int>(p.WartosciElementowMapy.size())) continue;
    const auto& n = w.ElementyPlaskie[e - 1].Wezly;
    if (std::find(std::begin(n), std::end(n), wezel) == std::end(n)) continue;
    const double v = p.WartosciElementowMapy[e];
    x = najwiekszy ? std::max(x, v) : std::min(x, v);
    jest = true;
  }
  return jest ? x : wezlowa;
}

}  // namespace qd6::wyniki
