// Wall lines of the reaction averages and their .SSC file.
#include "results/sciany_odczytu.h"

#include <algorithm>
#include <cmath>

#include "common/rekordy_modelu.h"
#include "common/rekordy_podpor.h"
#include "results/reakcje.h"
#include "results/sily_pretow.h"

namespace qd6::wyniki {

std::vector<TLiniaSciany> LinieScian(const std::vector<std::int32_t>& g) {
  std::vector<TLiniaSciany> v;
  std::size_t i = 0;
  while (i < g.size()) {
    const std::int32_t n = g[i++];
    if (n < 1) continue;  // an added length without its line
    TLiniaSciany l;
    for (std::int32_t k = 0; k < n && i < g.size(); ++k) l.Wezly.push_back(g[i++]);
    if (i < g.size() && g[i] < 0) l.Dodac = -g[i++] / 100.0;
    v.push_back(std::move(l));
  }
  return v;
}

namespace {

void DodajMiejsce(Wyniki& w, const TLiniaSciany& l) {
  if (l.Wezly.empty()) return;
  TMiejsceOdczytu m;
  m.Rodzaj = kOdczytSredniejSciany;
  m.Wezel = l.Wezly.front();
  m.Element = l.Wezly.back();
  m.Polozenie = l.Dodac;
  w.Rysunek.MiejscaOdczytu.push_back(m);
}

}  // namespace

bool CzytajScianyOdczytu(Wyniki& w) {
  if (!w.ScianyOdczytu.empty() || !w.Plik("SSC", sizeof(std::int32_t)).Istnieje()) return false;
  return CzytajLinieScian(w, false);
}

bool CzytajLinieScian(Wyniki& w, bool sciany) {
  UsunScianyOdczytu(w);
  w.LinieScianWPlikuSSS = sciany;
  const PlikZadania plik = w.Plik(sciany ? "SSS" : "SSC", sizeof(std::int32_t));
  if (!plik.Istnieje()) return false;
  std::vector<std::int32_t> g;
  if (!CzytajPlik(w, plik, g)) return false;
  // A node beyond the task's nodes: the lines belong to another model.
  if (std::any_of(g.begin(), g.end(), [&w](std::int32_t x) { return x > w.LiczbaWezlow(); })) {
    static_cast<void>(UsunPlik(w, plik));  // its message is shown
    return false;
  }
  w.ScianyOdczytu = g;
  for (const TLiniaSciany& l : LinieScian(g)) DodajMiejsce(w, l);
  return true;
}

void DodajLinieSciany(Wyniki& w, const std::vector<std::int32_t>& wezly, std::int32_t cm) {
  std::vector<std::int32_t>& s = w.ScianyOdczytu;
  TLiniaSciany l;
  l.Wezly = wezly;
  s.push_back(static_cast<std::int32_t>(l.Wezly.size()));
  s.insert(s.end(), l.Wezly.begin(), l.Wezly.end());
  if (cm > 0) {
    s.push_back(-cm);
    l.Dodac = cm / 100.0;
  }
  DodajMiejsce(w, l);
}

std::vector<std::int32_t> PodparteWezly(const Wyniki& w, const std::vector<std::int32_t>& wezly) {
  std::vector<std::int32_t> podparte;
  for (std::int32_t n : wezly)
    if (RekordReakcjiWezla(w, n) != 0 && std::find(podparte.begin(), podparte.end(), n) == podparte.end())
      podparte.push_back(n);
  return podparte;
}

bool DodajScianeOdczytu(Wyniki& w, const std::vector<std::int32_t>& wezly, double dodac) {
  if (!ReakcjePodporWariantu(w)) return false;
  const std::vector<std::int32_t> podparte = PodparteWezly(w, wezly);
  if (podparte.size() < 2) return false;
  DodajLinieSciany(w, podparte, static_cast<std::int32_t>(std::lround(dodac * 100)));
  return true;
}

bool SprawdzLinieSciany(const Wyniki& w, const std::vector<std::int32_t>& wezly) {
  const auto& P = w.WspolrzedneWezlow;
  const std::int32_t N = static_cast<std::int32_t>(P.size());
  auto wMiejscu = [&](std::int32_t a, std::int32_t b) {
    if (a < 1 || b < 1 || a > N || b > N) return false;
    const Punkt3& p = P[static_cast<std::size_t>(a - 1)];
    const Punkt3& q = P[static_cast<std::size_t>(b - 1)];
    return std::fabs(p[0] - q[0]) <= 1e-4 && std::fabs(p[1] - q[1]) <= 1e-4 && std::fabs(p[2] - q[2]) <= 1e-4;
  };
  auto dotyka = [&](const TElementPlaski& e, std::int32_t wezel) {
    for (std::int32_t k : e.Wezly)
      if (k != 0 && wMiejscu(std::abs(k), wezel)) return true;
    return false;
  };
  int przerwy = 0;
  for (std::size_t i = 1; i < wezly.size(); ++i) {
    const bool polaczone = std::any_of(w.ElementyPlaskie.begin(), w.ElementyPlaskie.end(), [&](const TElementPlaski& e) {
      return dotyka(e, wezly[i - 1]) && dotyka(e, wezly[i]);
    });
    przerwy += polaczone ? 0 : 1;
  }
  if (przerwy == 0) return true;
  Komunikat(w, "UWAGA", "Linia ściany z przerwami", "", "OK");
  return false;
}

bool ZapiszScianyOdczytu(Wyniki& w) {
  const std::vector<std::int32_t>& s = w.ScianyOdczytu;
  if (s.empty()) return true;
  const char* ext = w.LinieScianWPlikuSSS ? "SSS" : "SSC";
  if (w.Plik(ext, sizeof(std::int32_t)).ZapiszWszystkie(s) == StanPliku::Ok) return true;
  Komunikat(w, "BŁĄD", "Błąd zapisu pliku", w.NazwaZadania + "." + ext);
  return false;
}

void UsunScianyOdczytu(Wyniki& w) {
  w.ScianyOdczytu.clear();
  w.LinieScianWPlikuSSS = false;
  auto& M = w.Rysunek.MiejscaOdczytu;
  M.erase(std::remove_if(M.begin(), M.end(),
                         [](const TMiejsceOdczytu& m) { return m.Rodzaj == kOdczytSredniejSciany; }),
          M.end());
}

bool UsunOstatniaLinieSciany(Wyniki& w) {
  std::vector<std::int32_t>& s = w.ScianyOdczytu;
  // The start of the last group: a count, its nodes, its added-length mark.
  std::size_t i = 0, ostatnia = s.size();
  while (i < s.size()) {
    const std::int32_t n = s[i];
    if (n < 1) {
      ++i;
      continue;
    }
    ostatnia = i;
    i += 1 + static_cast<std::size_t>(n);
    if (i < s.size() && s[i] < 0) ++i;
  }
  if (ostatnia >= s.size()) return false;
  s.resize(ostatnia);
  auto& M = w.Rysunek.MiejscaOdczytu;
  for (auto it = M.rbegin(); it != M.rend(); ++it)
    if (it->Rodzaj == kOdczytSredniejSciany) {
      M.erase(std::next(it).base());
      break;
    }
  return true;
}

std::int32_t OstatniWezelScian(const Wyniki& w) {
  const std::vector<TLiniaSciany> l = LinieScian(w.ScianyOdczytu);
  return l.empty() || l.back().Wezly.empty() ? 0 : l.back().Wezly.back();
}

std::vector<std::vector<double>> UdzialyWezlowScian(const Wyniki& w, const std::vector<TLiniaSciany>& linie) {
  std::vector<std::vector<double>> udzialy;
  const auto& P = w.WspolrzedneWezlow;
  const std::size_t N = P.size();
  // Supported nodes: the nodes of the supports; in a plate with line
  // hinges a supported hinge node also flags the nodes at its place.
  std::vector<std::uint8_t> podparty(N + 1, 0);
  auto pozycja = [&w](std::int32_t model) -> std::int32_t {
    if (model < 1 || model >= static_cast<std::int32_t>(w.IndeksyWezlow.size())) return 0;
    return w.IndeksyWezlow[static_cast<std::size_t>(model)];
  };
  std::vector<TPodpora> pod;
  if (w.Plik("POD", sizeof(TPodpora)).Istnieje()) static_cast<void>(CzytajPlik(w, w.Plik("POD", sizeof(TPodpora)), pod));  // its message is shown
  for (const TPodpora& r : pod) {
    const std::int32_t i = pozycja(r.Wezel);
    if (i >= 1 && static_cast<std::size_t>(i) <= N) podparty[static_cast<std::size_t>(i)] = 1;
  }
  const PlikZadania pgp = w.Plik("PGP", sizeof(TPrzegubLiniowy));
  if (w.TypModelu() == Plyta && pgp.Istnieje()) {
    std::vector<TPrzegubLiniowy> h;
    static_cast<void>(CzytajPlik(w, pgp, h));  // its message is shown
    for (const TPrzegubLiniowy& r : h) {
      const std::int32_t i = pozycja(r.Wezel);
      if (i < 1 || static_cast<std::size_t>(i) > N || !podparty[static_cast<std::size_t>(i)]) continue;
      for (std::size_t j = 1; j <= N; ++j)
        if (WezlyPokrywajaSie(w, i, static_cast<std::int32_t>(j))) podparty[j] = 1;
    }
  }
  auto plan = [&P](std::int32_t i, std::int32_t j) {
    const Punkt3 &p = P[static_cast<std::size_t>(i - 1)], &q = P[static_cast<std::size_t>(j - 1)];
    return std::hypot(p[0] - q[0], p[1] - q[1]);
  };
  auto wezel = [N](std::int32_t n) { return n >= 1 && static_cast<std::size_t>(n) <= N; };
  const double zero = w.ProgZera();
  // The plane elements at each node of the lines, in element order.
  std::vector<std::vector<std::size_t>> elementyWezla(N + 1);
  std::vector<std::uint8_t> naLinii(N + 1, 0);
  for (const TLiniaSciany& l : linie)
    for (std::int32_t k : l.Wezly)
      if (wezel(k)) naLinii[static_cast<std::size_t>(k)] = 1;
  for (std::size_t ei = 0; ei < w.ElementyPlaskie.size(); ++ei) {
    const TElementPlaski& e = w.ElementyPlaskie[ei];
    if (e.Wezly[0] <= 0) continue;
    const int rogi = e.Wezly[3] > 0 ? 4 : 3;
    for (int r = 0; r < rogi; ++r)
      if (wezel(e.Wezly[r]) && naLinii[static_cast<std::size_t>(e.Wezly[r])]) {
        auto& v = elementyWezla[static_cast<std::size_t>(e.Wezly[r])];
        if (v.empty() || v.back() != ei) v.push_back(ei);
      }
  }
  for (const TLiniaSciany& l : linie) {
    const std::size_t n = l.Wezly.size();
    std::vector<double> s(n, 1.0);
    for (std::int32_t k : l.Wezly)
      if (wezel(k)) podparty[static_cast<std::size_t>(k)] = 0;
    for (std::size_t i = 0; i < n && n >= 2; ++i) {
      const std::int32_t k = l.Wezly[i];
      if (!wezel(k)) continue;
      // The first element with this corner and an edge from it to a
      // supported node.
      double c = 0;
      bool znaleziony = false;
      for (std::size_t ei : elementyWezla[static_cast<std::size_t>(k)]) {
        const TElementPlaski& e = w.ElementyPlaskie[ei];
        const int rogi = e.Wezly[3] > 0 ? 4 : 3;
        for (int r = 0; r < rogi && !znaleziony; ++r) {
          if (e.Wezly[r] != k) continue;
          for (const std::int32_t sasiad : {e.Wezly[(r + 1) % rogi], e.Wezly[(r + rogi - 1) % rogi]})
            if (wezel(sasiad) && podparty[static_cast<std::size_t>(sasiad)]) {
              c = plan(k, sasiad);
              znaleziony = true;
              break;
            }
        }
        if (znaleziony) break;
      }
      if (!(std::fabs(c) > zero)) continue;
      bool poza = false;
      for (std::size_t j : {i == 0 ? std::size_t{1} : i - 1, i + 1 < n ? i + 1 : i - 1}) poza = poza || !wezel(l.Wezly[j]);
      if (poza) continue;
      const double a = i == 0       ? plan(k, l.Wezly[1])
                       : i + 1 == n ? plan(l.Wezly[n - 2], k)
                                    : plan(l.Wezly[i - 1], k) + plan(k, l.Wezly[i + 1]);
      s[i] = a / (c + a);
    }
    udzialy.push_back(std::move(s));
  }
  return udzialy;
}

bool OsieLiniiSciany(const Wyniki& w, const TLiniaSciany& l, std::array<std::array<double, 3>, 3>& osie) {
  const auto& P = w.WspolrzedneWezlow;
  if (l.Wezly.size() < 2) return false;
  for (std::int32_t n : l.Wezly)
    if (n < 1 || static_cast<std::size_t>(n) > P.size()) return false;
  auto punkt = [&](std::int32_t n) { return P[static_cast<std::size_t>(n - 1)]; };
  const Punkt3 a = punkt(l.Wezly.front()), b = punkt(l.Wezly.back()), c = punkt(l.Wezly[1]);
  std::array<double, 3> e1{b[0] - a[0], b[1] - a[1], b[2] - a[2]};
  const double d1 = std::hypot(e1[0], e1[1], e1[2]);
  if (d1 <= 0) return false;
  for (double& x : e1) x /= d1;
  const std::array<double, 3> krok = std::fabs(a[0] - c[0]) <= 0.01 ? std::array<double, 3>{-1, 0, 0}
                                                                    : std::array<double, 3>{0, -1, 0};
  std::array<double, 3> n{e1[1] * krok[2] - e1[2] * krok[1], e1[2] * krok[0] - e1[0] * krok[2],
                          e1[0] * krok[1] - e1[1] * krok[0]};
  const double dn = std::hypot(n[0], n[1], n[2]);
  if (dn <= 0) return false;
  for (double& x : n) x /= dn;
  const std::array<double, 3> e2{n[1] * e1[2] - n[2] * e1[1], n[2] * e1[0] - n[0] * e1[2],
                                 n[0] * e1[1] - n[1] * e1[0]};
  osie = {e1, e2, n};
  return true;
}

bool SredniaSciany(Wyniki& w, const TLiniaSciany& l, std::array<double, 6>& A, std::array<double, 6>& B,
                   double& dlugosc) {
  return SredniaSciany(w, l, {}, A, B, dlugosc);
}

bool SredniaSciany(Wyniki& w, const TLiniaSciany& l, const std::vector<double>& udzialy, std::array<double, 6>& A,
                   std::array<double, 6>& B, double& dlugosc, std::array<double, 6>* sumaMax,
                   std::array<double, 6>* sumaMin) {
  A = {};
  B = {};
  dlugosc = 0;
  if (l.Wezly.size() < 2 || !ReakcjePodporWariantu(w)) return false;
  const auto& P = w.WspolrzedneWezlow;
  for (std::int32_t n : l.Wezly)
    if (n < 1 || static_cast<std::size_t>(n) > P.size()) return false;
  auto punkt = [&](std::int32_t n) { return P[static_cast<std::size_t>(n - 1)]; };
  std::array<std::array<double, 3>, 3> osie{};
  if (!OsieLiniiSciany(w, l, osie)) return false;
  const bool obwiednia = w.BiezacyWariant <= 0;
  const bool obliczeniowe = obwiednia ? w.Menu.ObliczenObw : w.Menu.ObliczenWar;
  for (std::size_t i = 0; i < l.Wezly.size(); ++i) {
    if (i > 0) {
      const Punkt3 p = punkt(l.Wezly[i]), q = punkt(l.Wezly[i - 1]);
      dlugosc += std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
    }
    const std::int32_t rekord = RekordReakcjiWezla(w, l.Wezly[i]);
    if (rekord == 0) continue;
    std::array<double, 6> a6{}, b6{};
    if (!ReakcjaPodporyObwiednia(w, obliczeniowe, true, a6, b6, rekord, osie)) return false;
    const double s = i < udzialy.size() ? udzialy[i] : 1.0;
    for (int k = 0; k < 6; ++k) {
      A[k] += s * a6[k];
      B[k] += s * (obwiednia ? b6[k] : a6[k]);
      if (sumaMax) (*sumaMax)[k] += a6[k];
      if (sumaMin) (*sumaMin)[k] += obwiednia ? b6[k] : a6[k];
    }
  }
  const double L = dlugosc + l.Dodac;
  if (L <= 0) return false;
  for (int k = 0; k < 6; ++k) {
    A[k] /= L;
    B[k] /= L;
  }
  return true;
}

}  // namespace qd6::wyniki
