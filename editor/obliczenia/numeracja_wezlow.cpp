// Solver node numbering for a narrow band: the table of the nodes of every
// coupling element, the numbering by breadth-first levels, the renumbering
// along the longest axis and the local search that swaps pairs of numbers.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <set>

#include "editor/edytor.h"
#include "editor/obliczenia/obliczenia.h"
#include "editor/obliczenia/wspolne.h"

namespace qd6::edytor {

namespace {

std::int32_t Solverowy(Edytor& e, std::int32_t wezel) {
  const auto& n = e.Obliczenia.NumeracjaWezlow;
  if (wezel < 1 || wezel > static_cast<std::int32_t>(n.size())) return 0;
  return n[wezel - 1];
}

// The lowest positive and the highest slot of a row. The search for the
// lowest starts above every possible node number: a start at 32000 would
// report 32000 for rows of higher numbers and so a wrong band for models of
// more than 32000 nodes.
void Zakres(const TWierszWezlow& w, std::int32_t& lo, std::int32_t& hi) {
  hi = 0;
  lo = std::numeric_limits<std::int32_t>::max();
  for (std::int32_t v : w) {
    if (v > hi) hi = v;
    if (v > 0 && v < lo) lo = v;
  }
}

std::int32_t Rozpietosc(const TWierszWezlow& w) {
  std::int32_t lo, hi;
  Zakres(w, lo, hi);
  return hi - lo;
}

// The spread of a row with every `z` read as `na`.
std::int32_t RozpietoscZZamiana(const TWierszWezlow& w, std::int32_t z, std::int32_t na) {
  TWierszWezlow k = w;
  for (std::int32_t& v : k)
    if (v == z) v = na;
  return Rozpietosc(k);
}

bool Zawiera(const TWierszWezlow& w, std::int32_t v) { return std::find(w.begin(), w.end(), v) != w.end(); }

}  // namespace

void UtworzTabliceWezlowElementow(Edytor& e) {
  StanObliczenEdytora& s = e.Obliczenia;
  s.WezlyElementow.clear();
  for (const TElementPlaski& el : e.ElementyPlaskie) {
    if (el.Wezly[0] < 1) continue;
    TWierszWezlow w{};
    for (int k = 0; k < 5; ++k) w[k] = el.Wezly[k] > 0 ? Solverowy(e, el.Wezly[k]) : 0;
    s.WezlyElementow.push_back(w);
  }
  for (const TPret& p : e.ElementyPretowe) {
    if (p.Wezel1 < 1) continue;
    s.WezlyElementow.push_back(TWierszWezlow{Solverowy(e, p.Wezel1), Solverowy(e, p.Wezel2), 0, 0, 0});
  }
  for (const TZaleznoscWezlow& z : s.ZaleznosciWezlow)
    s.WezlyElementow.push_back(TWierszWezlow{Solverowy(e, z.WezelA), Solverowy(e, z.WezelB), 0, 0, 0});
}

void ZakresNumerowElementu(const Edytor& e, std::size_t wiersz, std::int32_t& najnizszy, std::int32_t& najwyzszy) {
  Zakres(e.Obliczenia.WezlyElementow[wiersz], najnizszy, najwyzszy);
}

std::int32_t PasmoTablicy(const Edytor& e) {
  std::int32_t b = 0;
  for (const TWierszWezlow& w : e.Obliczenia.WezlyElementow) b = std::max(b, Rozpietosc(w));
  return b;
}

int OsNajwiekszegoZakresu(const Edytor& e) {
  if (e.WspolrzedneWezlow.empty()) return 1;
  double mn[3] = {1e20, 1e20, 1e20}, mx[3] = {-1e20, -1e20, -1e20};
  for (const TWezel& w : e.WspolrzedneWezlow) {
    const double c[3] = {w.x, w.y, w.z};
    for (int i = 0; i < 3; ++i) {
      mn[i] = std::min(mn[i], c[i]);
      mx[i] = std::max(mx[i], c[i]);
    }
  }
  const double dx = mx[0] - mn[0], dy = mx[1] - mn[1], dz = mx[2] - mn[2];
  if (dy > dx && dy > dz) return 2;
  if (dz > dx && dz > dy) return 3;
  return 1;
}

void PrzenumerujWgOsi(Edytor& e, std::int32_t& pasmo) {
  StanObliczenEdytora& s = e.Obliczenia;
  const std::int32_t stare = pasmo;
  pasmo = 0;
  std::vector<std::pair<double, std::int32_t>> wpisy;
  for (std::size_t j = 0; j < s.NumeracjaWezlow.size() && j < e.WspolrzedneWezlow.size(); ++j) {
    const std::int32_t sv = s.NumeracjaWezlow[j];
    if (sv <= 0) continue;
    const TWezel& w = e.WspolrzedneWezlow[j];
    const double klucz = s.OsNajwiekszegoWymiaru == 2 ? w.y : s.OsNajwiekszegoWymiaru == 3 ? w.z : w.x;
    wpisy.push_back({klucz, sv});
  }
  std::stable_sort(wpisy.begin(), wpisy.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::int32_t nmax = 0;
  for (const auto& w : wpisy) nmax = std::max(nmax, w.second);
  for (const TWierszWezlow& w : s.WezlyElementow)
    for (std::int32_t v : w) nmax = std::max(nmax, v);
  std::vector<std::int32_t> ranga(nmax + 1, 0);
  for (std::size_t i = 0; i < wpisy.size(); ++i) ranga[wpisy[i].second] = static_cast<std::int32_t>(i + 1);
  for (const TWierszWezlow& w : s.WezlyElementow) {
    std::int32_t lo, hi;
    Zakres(w, lo, hi);
    if (hi <= 0 || lo > nmax) continue;
    pasmo = std::max(pasmo, std::abs(ranga[hi] - ranga[lo]));
  }
  if (pasmo < stare) {
    for (TWierszWezlow& w : s.WezlyElementow)
      for (std::int32_t& v : w)
        if (v > 0) v = ranga[v];
  } else {
    pasmo = stare;
  }
}

void ZawezPasmo(Edytor& e, std::int32_t& pasmo) {
  StanObliczenEdytora& s = e.Obliczenia;
  auto& t = s.WezlyElementow;
  Klepsydra(e, true);
  std::int32_t n = std::max(e.Naglowek().LiczbaWezlowSolvera, 0);
  for (const TWierszWezlow& w : t)
    for (std::int32_t v : w) n = std::max(n, v);
  // The rows of every node, one entry per slot met before the row's first
  // empty slot.
  std::vector<std::vector<std::int32_t>> listy(n + 1);
  std::vector<std::int32_t> lo(t.size()), hi(t.size());
  for (std::size_t r = 0; r < t.size(); ++r) {
    for (std::int32_t v : t[r]) {
      if (v == 0) break;
      if (v > 0) listy[v].push_back(static_cast<std::int32_t>(r));
    }
    Zakres(t[r], lo[r], hi[r]);
  }
  std::set<std::pair<std::int32_t, std::int32_t>> kolejka;  // (-spread, row)
  for (std::size_t r = 0; r < t.size(); ++r) kolejka.insert({lo[r] - hi[r], static_cast<std::int32_t>(r)});
  bool wDol = true;
  bool ostatnie[2] = {true, true};  // the last two outcomes: true = swap
  std::int32_t B = 0;
  // Exchanges may keep the band as it is; the search ends when many of
  // them in a row bring no narrower band.
  std::int32_t najlepsze = 1 << 30;
  std::int64_t bezPoprawy = 0;
  const std::int64_t limit = 2 * static_cast<std::int64_t>(n) + 100;
  while (true) {
    // Critical row: the first with the largest spread, kept in an ordered
    // set so that a step costs only the rows it changes.
    if (kolejka.empty()) break;
    const std::size_t kr = static_cast<std::size_t>(kolejka.begin()->second);
    B = -kolejka.begin()->first;
    if (B <= 0) break;
    if (B < najlepsze) {
      najlepsze = B;
      bezPoprawy = 0;
    } else if (++bezPoprawy > limit) {
      break;
    }
    const TWierszWezlow wk = t[kr];
    const std::int32_t a = wDol ? hi[kr] : lo[kr];
    std::int32_t wewn = wDol ? lo[kr] : hi[kr];
    for (std::int32_t v : wk)
      if (v > lo[kr] && v < hi[kr]) {
        wewn = v;
        break;
      }
    std::int32_t przyjety = 0;
    for (std::int32_t c = wDol ? a - 1 : a + 1; wDol ? (c >= 1 && wewn - c < B) : (c <= n && c - wewn < B);
         c += wDol ? -1 : 1) {
      if (Zawiera(wk, c)) continue;
      bool dobry = true;
      for (std::int32_t r : listy[c]) {
        if (Zawiera(t[r], a)) continue;
        const std::int32_t sp = RozpietoscZZamiana(t[r], c, a);
        if (sp > B || (sp == B && hi[r] - lo[r] < B)) {
          dobry = false;
          break;
        }
      }
      if (dobry)
        for (std::int32_t r : listy[a]) {
          if (Zawiera(t[r], c)) continue;
          const std::int32_t sp = RozpietoscZZamiana(t[r], a, c);
          if (sp > B || (sp == B && hi[r] - lo[r] < B)) {
            dobry = false;
            break;
          }
        }
      if (dobry) {
        przyjety = c;
        break;
      }
    }
    if (przyjety > 0) {
      const std::int32_t c = przyjety;
      std::vector<std::int32_t> wiersze = listy[a];
      wiersze.insert(wiersze.end(), listy[c].begin(), listy[c].end());
      std::sort(wiersze.begin(), wiersze.end());
      wiersze.erase(std::unique(wiersze.begin(), wiersze.end()), wiersze.end());
      for (std::int32_t r : wiersze) {
        kolejka.erase({lo[r] - hi[r], r});
        for (std::int32_t& v : t[r]) {
          if (v == a) v = c;
          else if (v == c) v = a;
        }
        Zakres(t[r], lo[r], hi[r]);
        kolejka.insert({lo[r] - hi[r], r});
      }
      std::swap(listy[a], listy[c]);
      ostatnie[0] = ostatnie[1];
      ostatnie[1] = true;
      continue;
    }
    if (!ostatnie[0] && !ostatnie[1]) break;
    ostatnie[0] = ostatnie[1];
    ostatnie[1] = false;
    wDol = !wDol;
  }
  pasmo = PasmoTablicy(e);
  Klepsydra(e, false);
}

namespace {

struct Poziomy {
  std::int32_t N = 0;
  std::vector<std::vector<std::int32_t>> ElementyWezla;  // rows of every node, each once
};

std::int32_t NumerujPoziomami(Edytor& e, const Poziomy& p, std::int32_t start, std::vector<std::int32_t>& etykiety) {
  const auto& t = e.Obliczenia.WezlyElementow;
  std::int32_t a = 1;
  etykiety[start] = 1;
  std::vector<std::int32_t> biezacy{start}, nastepny;
  while (!biezacy.empty()) {
    nastepny.clear();
    for (std::int32_t x : biezacy)
      for (std::int32_t r : p.ElementyWezla[x])
        for (std::int32_t y : t[r])
          if (y > 0 && etykiety[y] == 0) {
            etykiety[y] = ++a;
            nastepny.push_back(y);
          }
    biezacy.swap(nastepny);
  }
  std::int32_t wynik = 0;
  for (const TWierszWezlow& w : t) {
    std::int32_t h = 0, l = 640000;
    for (std::int32_t v : w) {
      if (v <= 0) continue;
      h = std::max(h, etykiety[v]);
      l = std::min(l, etykiety[v]);
    }
    wynik = std::max(wynik, h - l);
  }
  return wynik;
}

}  // namespace

void NumeracjaOdWezlaPoczatkowego(Edytor& e, std::int32_t& pasmo, std::int32_t& pierwszyLuzny) {
  StanObliczenEdytora& s = e.Obliczenia;
  auto& t = s.WezlyElementow;
  Klepsydra(e, true);
  pierwszyLuzny = 0;
  Poziomy p;
  for (const TWierszWezlow& w : t)
    for (std::int32_t v : w) p.N = std::max(p.N, v);
  if (p.N == 0) {
    // No element couples any node: there is nothing to number.
    Klepsydra(e, false);
    return;
  }
  std::vector<std::int32_t> stopien(p.N + 1, 0);
  for (const TWierszWezlow& w : t)
    for (std::int32_t v : w)
      if (v > 0) ++stopien[v];
  std::vector<std::int32_t> kandydaci;
  for (std::int32_t v = 1; v <= p.N; ++v)
    if (stopien[v] == 1) kandydaci.push_back(v);
  if (kandydaci.empty()) {
    // The extreme nodes along each axis; the coordinates are looked up
    // through the solver numbering.
    std::vector<std::int32_t> model(p.N + 1, 0);
    for (std::size_t j = 0; j < s.NumeracjaWezlow.size(); ++j) {
      const std::int32_t v = s.NumeracjaWezlow[j];
      if (v >= 1 && v <= p.N) model[v] = static_cast<std::int32_t>(j + 1);
    }
    for (int os = 0; os < 3; ++os)
      for (int znak = 0; znak < 2; ++znak) {
        double najlepsza = znak == 0 ? 1e20 : -1e20;
        std::int32_t wybrany = 0;
        for (const TWierszWezlow& w : t)
          for (std::int32_t v : w) {
            if (v <= 0) continue;
            const TWezel c = WezelModelu(e, model[v] ? model[v] : v);
            const double x = os == 0 ? c.x : os == 1 ? c.y : c.z;
            if (znak == 0 ? x < najlepsza : x > najlepsza) {
              najlepsza = x;
              wybrany = v;
            }
          }
        if (wybrany > 0) kandydaci.push_back(wybrany);
      }
  }
  p.ElementyWezla.assign(p.N + 1, {});
  for (std::size_t r = 0; r < t.size(); ++r)
    for (std::int32_t v : t[r]) {
      if (v <= 0) continue;
      auto& l = p.ElementyWezla[v];
      if (l.empty() || l.back() != static_cast<std::int32_t>(r)) l.push_back(static_cast<std::int32_t>(r));
    }
  std::int32_t najlepsze = 640000;
  std::size_t indeks = 0;
  std::vector<std::int32_t> etykiety(p.N + 1, 0);
  for (std::size_t i = 0; i < kandydaci.size(); ++i) {
    std::fill(etykiety.begin(), etykiety.end(), 0);
    const std::int32_t b = NumerujPoziomami(e, p, kandydaci[i], etykiety);
    for (std::size_t r = 0; r < t.size(); ++r)
      for (std::int32_t v : t[r])
        if (v > 0 && etykiety[v] == 0) {
          pierwszyLuzny = static_cast<std::int32_t>(r + 1);
          Klepsydra(e, false);
          return;
        }
    if (b < najlepsze) {
      najlepsze = b;
      indeks = i;
    }
  }
  std::fill(etykiety.begin(), etykiety.end(), 0);
  const std::int32_t bF = NumerujPoziomami(e, p, kandydaci[indeks], etykiety);
  bool wszystkie = true;
  for (std::int32_t v = 1; v <= p.N; ++v)
    if (etykiety[v] == 0) wszystkie = false;
  if (wszystkie && bF < pasmo) {
    for (TWierszWezlow& w : t)
      for (std::int32_t& v : w)
        if (v > 0) v = etykiety[v];
    pasmo = bF;
  }
  Klepsydra(e, false);
}

}  // namespace qd6::edytor
