#include "results/obwiednia_wybor.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <numeric>

namespace qd6::wyniki::obwiednia {

namespace {

constexpr std::uint8_t CzescWolna = 1, CzescGrupa = 2, CzescGwiazda = 3, CzescSkupisko = 4;

// x when positive, else +0: a select by bit mask, so that the loops over
// variants of either sign at random do not branch on every value.
inline double Dodatnia(double x) {
  return std::bit_cast<double>(std::bit_cast<std::uint64_t>(x) &
                               (std::uint64_t{0} - static_cast<std::uint64_t>(x > 0)));
}

int Korzen(std::vector<int>& r, int x) {
  while (r[x] != x) {
    r[x] = r[r[x]];
    x = r[x];
  }
  return x;
}

void Polacz(std::vector<int>& r, int a, int b) {
  a = Korzen(r, a);
  b = Korzen(r, b);
  if (a != b) r[std::max(a, b)] = std::min(a, b);
}

// The local description of a set of variants that is searched as a whole:
// dependent variants in the order of their records, then the others
// ascending.
Skupisko Opisz(const std::vector<std::int32_t>& zalezneCzlonki, const std::vector<std::int32_t>& bazoweCzlonki,
               const std::vector<std::vector<int>>& grupyWariantu, const std::vector<std::vector<std::int32_t>>& lista,
               const std::vector<int>& rekord, std::span<const TZaleznoscWariantu> zaleznosci, int V) {
  Skupisko k;
  k.warianty = zalezneCzlonki;
  k.liczbaZaleznych = static_cast<int>(zalezneCzlonki.size());
  k.warianty.insert(k.warianty.end(), bazoweCzlonki.begin(), bazoweCzlonki.end());
  const int m = static_cast<int>(k.warianty.size());
  std::vector<int> lokalny(static_cast<std::size_t>(V) + 1, -1);
  for (int i = 0; i < m; ++i) lokalny[k.warianty[i]] = i;
  k.nieobecnosc.assign(m, 0);
  k.lista.assign(m, {});
  k.wymieniajacy.assign(m, {});
  k.grupy.assign(m, {});
  for (int d = 0; d < k.liczbaZaleznych; ++d) {
    const std::int32_t t = k.warianty[d];
    k.nieobecnosc[d] = zaleznosci[rekord[t]].Nieobecnosc != 0 ? 1 : 0;
    for (std::int32_t n : lista[t]) {
      const int j = lokalny[n];
      if (j < 0) continue;
      k.lista[d].push_back(j);
      k.wymieniajacy[j].push_back(d);
    }
  }
  std::vector<int> grupaLokalna(10, -1);
  for (int i = 0; i < m; ++i)
    for (int g : grupyWariantu[k.warianty[i]]) {
      if (grupaLokalna[g] < 0) grupaLokalna[g] = k.liczbaGrup++;
      k.grupy[i].push_back(grupaLokalna[g]);
    }
  return k;
}

// The branch-and-bound search over one cluster: every member in or out, the
// dependent members first. The bound is the value so far plus every
// positive weight still undecided, less what a dependent member already
// taken with the presence rule must at least pay for a listed member.
class Szukanie {
 public:
  Szukanie(const Skupisko& k, const double* y, bool wspolczynniki, std::span<const double> stale, Pamiec& p)
      : K_(k), y_(y), wsp_(wspolczynniki), stale_(stale), p_(p), m_(static_cast<int>(k.warianty.size())) {}

  double Rozwiaz(std::uint8_t* wybrane) {
    p_.stan.assign(m_, 0);
    p_.najlepszy.assign(m_, 0);
    p_.zakaz.assign(m_, 0);
    p_.zajeta.assign(K_.liczbaGrup, 0);
    p_.wartosci.resize(m_);
    p_.reszta.assign(m_ + 1, 0.0);
    for (int i = 0; i < m_; ++i) p_.wartosci[i] = y_[K_.warianty[i]];
    for (int i = m_ - 1; i >= 0; --i) p_.reszta[i] = p_.reszta[i + 1] + std::max(0.0, p_.wartosci[i]);
    for (int i = 0; i < m_; ++i) p_.stan[i] = -1;
    // Leaving every member out is always admissible.
    najlepsza_ = wsp_ ? Wartosc(m_, false) : 0.0;
    Rek(0, 0.0);
    for (int i = 0; i < m_; ++i)
      if (p_.najlepszy[i] == 1) wybrane[K_.warianty[i]] = 1;
    return najlepsza_;
  }

 private:
  const Skupisko& K_;
  const double* y_;
  bool wsp_;
  std::span<const double> stale_;
  Pamiec& p_;
  int m_;
  double najlepsza_ = 0;

  double W(int i) const { return p_.wartosci[i]; }

  // The simultaneity sum of the fixed contributions, the members in and,
  // for a bound, the positive members still undecided from `od` on.
  double Wartosc(int od, bool zGorna) {
    p_.lista.assign(stale_.begin(), stale_.end());
    for (int i = 0; i < m_; ++i) {
      if (p_.stan[i] == 1 || (zGorna && i >= od && p_.stan[i] < 0 && p_.zakaz[i] == 0 && W(i) > 0))
        p_.lista.push_back(W(i));
    }
    return SumaZWspolczynnikami(p_.lista, p_.robocze);
  }

  // What a dependent member taken with the presence rule and not yet
  // supported must at least lose to get a listed member; infinity when no
  // listed member can still come.
  double Kara(int od) const {
    double kara = 0;
    for (int d = 0; d < K_.liczbaZaleznych; ++d) {
      if (p_.stan[d] != 1 || K_.nieobecnosc[d]) continue;
      bool wsparty = false;
      double koszt = std::numeric_limits<double>::infinity();
      for (int j : K_.lista[d]) {
        if (p_.stan[j] == 1) {
          wsparty = true;
          break;
        }
        if (j >= od && p_.stan[j] < 0 && p_.zakaz[j] == 0) koszt = std::min(koszt, std::max(0.0, -W(j)));
      }
      if (!wsparty) kara = std::max(kara, koszt);
    }
    return kara;
  }

  // A member listed by a dependent member that is in and not yet supported.
  bool Potrzebny(int i) const {
    for (int d : K_.wymieniajacy[i]) {
      if (p_.stan[d] != 1 || K_.nieobecnosc[d]) continue;
      bool wsparty = false;
      for (int j : K_.lista[d])
        if (p_.stan[j] == 1) wsparty = true;
      if (!wsparty) return true;
    }
    return false;
  }

  bool MoznaWziac(int i) const {
    if (p_.zakaz[i] != 0) return false;
    for (int g : K_.grupy[i])
      if (p_.zajeta[g] != 0) return false;
    if (i < K_.liczbaZaleznych && K_.nieobecnosc[i])
      for (int j : K_.lista[i])
        if (p_.stan[j] == 1) return false;
    return true;
  }

  void Wez(int i, int znak) {
    for (int g : K_.grupy[i]) p_.zajeta[g] += znak;
    if (i < K_.liczbaZaleznych && K_.nieobecnosc[i])
      for (int j : K_.lista[i]) p_.zakaz[j] += znak;
  }

  // Every dependent member with the presence rule is supported through a
  // chain that starts at a member which needs no support.
  bool Wsparte() {
    const int nz = K_.liczbaZaleznych;
    std::vector<std::uint8_t>& obecny = p_.obecny;
    obecny.assign(m_, 0);
    for (int i = 0; i < m_; ++i)
      if (p_.stan[i] == 1 && (i >= nz || K_.nieobecnosc[i])) obecny[i] = 1;
    bool zmiana = true;
    while (zmiana) {
      zmiana = false;
      for (int d = 0; d < nz; ++d) {
        if (p_.stan[d] != 1 || obecny[d]) continue;
        for (int j : K_.lista[d])
          if (obecny[j]) {
            obecny[d] = 1;
            zmiana = true;
            break;
          }
      }
    }
    for (int d = 0; d < nz; ++d)
      if (p_.stan[d] == 1 && !obecny[d]) return false;
    return true;
  }

  void Rek(int i, double suma) {
    double gorna;
    if (wsp_) {
      gorna = Wartosc(i, true);
    } else {
      gorna = suma + p_.reszta[i];
      if (gorna <= najlepsza_) return;
      gorna -= Kara(i);
    }
    if (gorna <= najlepsza_) return;
    if (i == m_) {
      if (!Wsparte()) return;
      const double w = wsp_ ? Wartosc(m_, false) : suma;
      if (w > najlepsza_) {
        najlepsza_ = w;
        p_.najlepszy.assign(p_.stan.begin(), p_.stan.end());
      }
      return;
    }
    const bool najpierwWez = W(i) > 0 || Potrzebny(i);
    for (int proba = 0; proba < 2; ++proba) {
      const bool wez = (proba == 0) == najpierwWez;
      if (wez) {
        if (!MoznaWziac(i)) continue;
        p_.stan[i] = 1;
        Wez(i, 1);
        Rek(i + 1, suma + W(i));
        Wez(i, -1);
      } else {
        p_.stan[i] = 0;
        Rek(i + 1, suma);
      }
      p_.stan[i] = -1;
    }
  }
};

// A dependent variant over free variables: with the absence rule either the
// dependent alone or the positive listed ones; with the presence rule the
// positive listed ones and the dependent when it adds, or, when no listed
// one adds, the dependent with the cheapest listed one when together they
// add. What the choice needs of the listed variants is gathered in one
// pass: the sum of the positive ones, how many there are, and the two
// largest values.
struct StanGwiazdy {
  double P = 0;
  int dodatnie = 0;
  double naj1 = -std::numeric_limits<double>::infinity(), naj2 = -std::numeric_limits<double>::infinity();
  std::int32_t arg1 = 0;
};

StanGwiazdy Zbierz(const Gwiazda& g, const double* y) {
  // Branch-free: the values are of either sign at random.
  StanGwiazdy z;
  for (std::int32_t l : g.lista) {
    const double x = y[l];
    z.P += Dodatnia(x);
    z.dodatnie += x > 0;
    const bool wyzej = x > z.naj1;
    z.naj2 = std::max(z.naj2, std::min(z.naj1, x));
    z.arg1 = wyzej ? l : z.arg1;
    z.naj1 = wyzej ? x : z.naj1;
  }
  return z;
}

// The value of the star from its gathered state and the dependent's value.
inline double WartoscGwiazdy(const Gwiazda& g, double P, bool dodaje, double naj, double yt) {
  const double zObecnym = dodaje ? P + Dodatnia(yt) : Dodatnia(yt + naj);
  return g.nieobecnosc ? std::max(yt, P) : zObecnym;
}

double Gwiazdy(const Gwiazda& g, const StanGwiazdy& z, const double* y, std::uint8_t* wybrane) {
  const double yt = y[g.zalezny];
  const bool dodaje = z.dodatnie > 0;
  // Which of the dependent and of the listed variants the star takes.
  const bool zaleznyA = yt > z.P;
  const bool zaleznyO = dodaje ? yt > 0 : (z.arg1 != 0 && yt + z.naj1 > 0);
  const bool zalezny = g.nieobecnosc ? zaleznyA : zaleznyO;
  wybrane[g.zalezny] = zalezny;
  for (std::int32_t l : g.lista) {
    const bool dodatnia = y[l] > 0;
    const bool wO = dodaje ? dodatnia : (zalezny && l == z.arg1);
    wybrane[l] = g.nieobecnosc ? (!zalezny && dodatnia) : wO;
  }
  return WartoscGwiazdy(g, z.P, dodaje, z.naj1, yt);
}

double Gwiazdy(const Gwiazda& g, const double* y, std::uint8_t* wybrane) {
  return Gwiazdy(g, Zbierz(g, y), y, wybrane);
}

// The value of the star when listed variant l takes the value y1 instead
// of its own, from the state gathered with the own values.
inline double GwiazdaZInnym(const Gwiazda& g, const StanGwiazdy& z, double yt, std::int32_t l, double y0, double y1) {
  const double P = z.P - Dodatnia(y0) + Dodatnia(y1);
  const int dodatnie = z.dodatnie - (y0 > 0) + (y1 > 0);
  const double naj = std::max(y1, z.arg1 == l ? z.naj2 : z.naj1);
  return WartoscGwiazdy(g, P, dodatnie > 0, naj, yt);
}

}  // namespace

void Struktura::Zbuduj(std::span<const std::int32_t> kody, std::span<const std::vector<std::int32_t>> grupy,
                       std::span<const TZaleznoscWariantu> zaleznosci, int liczbaWariantow) {
  V = liczbaWariantow;
  const std::size_t V1 = static_cast<std::size_t>(V) + 1;
  bazowe.clear();
  zalezne.clear();
  wolne.clear();
  grupyProste.clear();
  gwiazdy.clear();
  skupiska.clear();
  wszystkieZlozone = Skupisko{};
  zlozone = false;
  bazowy.assign(V1, 0);
  zalezny.assign(V1, 0);
  rodzajCzesci.assign(V1, 0);
  numerCzesci.assign(V1, -1);
  auto kod = [&](int v) { return v - 1 < static_cast<int>(kody.size()) ? kody[v - 1] : 0; };

  std::vector<std::vector<int>> grupyWariantu(V1);
  for (int g = 0; g < static_cast<int>(grupy.size()) && g < 10; ++g)
    for (std::int32_t v : grupy[g])
      if (v >= 1 && v <= V && std::find(grupyWariantu[v].begin(), grupyWariantu[v].end(), g) == grupyWariantu[v].end())
        grupyWariantu[v].push_back(g);

  // A dependent variant is ruled by its first record.
  std::vector<int> rekord(V1, -1);
  for (int i = 0; i < static_cast<int>(zaleznosci.size()); ++i) {
    const std::int32_t t = zaleznosci[i].Wariant;
    if (t < 1 || t > V || rekord[t] >= 0) continue;
    rekord[t] = i;
    zalezny[t] = 1;
    zalezne.push_back(t);
  }
  for (int v = 1; v <= V; ++v)
    if (!zalezny[v] && (std::abs(kod(v)) == 2 || !grupyWariantu[v].empty())) {
      bazowy[v] = 1;
      bazowe.push_back(v);
    }

  // What each dependent variant lists, of the variants that can take part;
  // a dependent variant does not list itself.
  std::vector<std::vector<std::int32_t>> lista(V1);
  std::vector<int> ileWymienia(V1, 0);
  for (std::int32_t t : zalezne) {
    const TZaleznoscWariantu& a = zaleznosci[rekord[t]];
    const int ile = std::clamp(a.Liczba, 0, static_cast<std::int32_t>(a.Numery.size()));
    for (int k = 0; k < ile; ++k) {
      const std::int32_t n = a.Numery[k];
      if (n < 1 || n > V || n == t || !(bazowy[n] || zalezny[n])) continue;
      if (std::find(lista[t].begin(), lista[t].end(), n) != lista[t].end()) continue;
      lista[t].push_back(n);
      ++ileWymienia[n];
    }
  }

  // Clusters of variants that constrain one another.
  std::vector<int> korzen(V1);
  std::iota(korzen.begin(), korzen.end(), 0);
  for (int g = 0; g < static_cast<int>(grupy.size()) && g < 10; ++g) {
    int pierwszy = 0;
    for (std::int32_t v : grupy[g]) {
      if (v < 1 || v > V || !(bazowy[v] || zalezny[v])) continue;
      if (pierwszy == 0)
        pierwszy = v;
      else
        Polacz(korzen, pierwszy, v);
    }
  }
  for (std::int32_t t : zalezne)
    for (std::int32_t n : lista[t]) Polacz(korzen, t, n);

  std::vector<std::vector<std::int32_t>> czlonkowie(V1);
  for (int v = 1; v <= V; ++v)
    if (bazowy[v] || zalezny[v]) czlonkowie[Korzen(korzen, v)].push_back(v);
  std::vector<int> pozycjaZaleznego(V1, 0);
  for (int i = 0; i < static_cast<int>(zalezne.size()); ++i) pozycjaZaleznego[zalezne[i]] = i;

  std::vector<std::int32_t> zalezneZlozone, bazoweZlozone;
  for (int r = 1; r <= V; ++r) {
    const auto& c = czlonkowie[r];
    if (c.empty()) continue;
    std::vector<std::int32_t> zal, baz;
    for (std::int32_t v : c) (zalezny[v] ? zal : baz).push_back(v);
    std::sort(zal.begin(), zal.end(), [&](int a, int b) { return pozycjaZaleznego[a] < pozycjaZaleznego[b]; });
    if (zal.empty() && baz.size() == 1 && grupyWariantu[baz[0]].empty()) {
      rodzajCzesci[baz[0]] = CzescWolna;
      wolne.push_back(baz[0]);
      continue;
    }
    if (zal.empty()) {
      // One group whose members belong to no other group.
      bool prosta = true;
      const int g = grupyWariantu[baz[0]].empty() ? -1 : grupyWariantu[baz[0]][0];
      for (std::int32_t v : baz)
        if (grupyWariantu[v].size() != 1 || grupyWariantu[v][0] != g) prosta = false;
      if (prosta) {
        std::vector<std::int32_t> wGrupie;
        for (std::int32_t v : grupy[g])
          if (v >= 1 && v <= V && bazowy[v] && std::find(wGrupie.begin(), wGrupie.end(), v) == wGrupie.end())
            wGrupie.push_back(v);
        for (std::int32_t v : wGrupie) {
          rodzajCzesci[v] = CzescGrupa;
          numerCzesci[v] = static_cast<std::int32_t>(grupyProste.size());
        }
        grupyProste.push_back(std::move(wGrupie));
        continue;
      }
    }
    if (zal.size() == 1 && grupyWariantu[zal[0]].empty()) {
      // A dependent variant over variables that nothing else constrains.
      bool gwiazda = true;
      for (std::int32_t v : baz)
        if (!grupyWariantu[v].empty() || ileWymienia[v] != 1) gwiazda = false;
      if (gwiazda) {
        Gwiazda s;
        s.zalezny = zal[0];
        s.nieobecnosc = zaleznosci[rekord[zal[0]]].Nieobecnosc != 0 ? 1 : 0;
        s.lista = lista[zal[0]];
        for (std::int32_t v : c) {
          rodzajCzesci[v] = CzescGwiazda;
          numerCzesci[v] = static_cast<std::int32_t>(gwiazdy.size());
        }
        gwiazdy.push_back(std::move(s));
        zalezneZlozone.insert(zalezneZlozone.end(), zal.begin(), zal.end());
        bazoweZlozone.insert(bazoweZlozone.end(), baz.begin(), baz.end());
        continue;
      }
    }
    for (std::int32_t v : c) {
      rodzajCzesci[v] = CzescSkupisko;
      numerCzesci[v] = static_cast<std::int32_t>(skupiska.size());
    }
    skupiska.push_back(Opisz(zal, baz, grupyWariantu, lista, rekord, zaleznosci, V));
    zalezneZlozone.insert(zalezneZlozone.end(), zal.begin(), zal.end());
    bazoweZlozone.insert(bazoweZlozone.end(), baz.begin(), baz.end());
  }
  std::sort(wolne.begin(), wolne.end());
  niewolneBazowe.clear();
  doWyzerowania.clear();
  for (int v = 1; v <= V; ++v) {
    if (bazowy[v] && rodzajCzesci[v] != CzescWolna) niewolneBazowe.push_back(v);
    if (rodzajCzesci[v] == CzescGrupa || rodzajCzesci[v] == CzescSkupisko) doWyzerowania.push_back(v);
  }
  std::sort(zalezneZlozone.begin(), zalezneZlozone.end(),
            [&](int a, int b) { return pozycjaZaleznego[a] < pozycjaZaleznego[b]; });
  std::sort(bazoweZlozone.begin(), bazoweZlozone.end());
  zlozone = !gwiazdy.empty() || !skupiska.empty();
  if (zlozone) wszystkieZlozone = Opisz(zalezneZlozone, bazoweZlozone, grupyWariantu, lista, rekord, zaleznosci, V);
}

double SumaZWspolczynnikami(std::span<const double> x, std::vector<double>& robocze) {
  robocze.assign(x.begin(), x.end());
  std::stable_sort(robocze.begin(), robocze.end(), PrzedWeWspolczynnikach);
  double s = 0;
  for (std::size_t i = 0; i < robocze.size(); ++i) s += WspolczynnikMiejsca(i) * robocze[i];
  return s;
}

namespace {

// The free variables: each taken when it adds (branch-free, the values
// being of either sign at random).
[[gnu::noinline]] double Wolne(const Struktura& s, const double* y, std::uint8_t* wybrane) {
  double suma = 0;
  for (std::int32_t v : s.wolne) {
    const double x = y[v];
    wybrane[v] = x > 0;
    suma += Dodatnia(x);
  }
  return suma;
}

// The best member of a group standing alone (0 when none adds), with the
// second best for the trial of a leading action.
struct NajlepszyWGrupie {
  double b1 = 0, b2 = 0;
  std::int32_t a1 = 0;
};
inline NajlepszyWGrupie Grupa(const std::vector<std::int32_t>& g, const double* y) {
  // Branch-free: the values are of either sign at random.
  NajlepszyWGrupie n;
  for (std::int32_t v : g) {
    const double x = y[v];
    const bool wyzej = x > n.b1;
    n.b2 = std::max(n.b2, std::min(n.b1, x));
    n.a1 = wyzej ? v : n.a1;
    n.b1 = wyzej ? x : n.b1;
  }
  return n;
}

}  // namespace

double NajlepszyZbior(const Struktura& s, const double* y, std::uint8_t* wybrane, bool wspolczynniki, Pamiec& p) {
  std::fill(wybrane, wybrane + s.V + 1, 0);
  if (!wspolczynniki) {
    double suma = Wolne(s, y, wybrane);
    for (const auto& g : s.grupyProste) {
      const NajlepszyWGrupie n = Grupa(g, y);
      wybrane[n.a1] = n.a1 != 0;
      suma += n.b1;
    }
    for (const Gwiazda& g : s.gwiazdy) suma += Gwiazdy(g, y, wybrane);
    for (const Skupisko& k : s.skupiska) suma += Szukanie(k, y, false, {}, p).Rozwiaz(wybrane);
    return suma;
  }
  // The coefficients rank all contributions together: the free variables
  // and the groups standing alone still take their best (a larger
  // contribution never lowers the sum), and the stars and clusters are
  // searched as one against them.
  std::vector<double>& stale = p.stale;
  stale.clear();
  for (std::int32_t v : s.wolne)
    if (y[v] > 0) {
      wybrane[v] = 1;
      stale.push_back(y[v]);
    }
  for (const auto& g : s.grupyProste) {
    const NajlepszyWGrupie n = Grupa(g, y);
    if (n.a1 == 0) continue;
    wybrane[n.a1] = 1;
    stale.push_back(n.b1);
  }
  if (!s.zlozone) return SumaZWspolczynnikami(stale, p.robocze);
  return Szukanie(s.wszystkieZlozone, y, true, stale, p).Rozwiaz(wybrane);
}

void NajlepszeEN(const Struktura& s, const double* ya, const double* y0, const double* y1,
                 const std::uint8_t* znaczniki, const WolneEN& wolne, std::uint8_t* wybraneA, std::uint8_t* wybraneB,
                 double& Pa, double& Pb, std::int32_t& wiodacy, Pamiec& p) {
  const std::size_t V1 = static_cast<std::size_t>(s.V) + 1;
  // The stars set every flag of theirs; the groups and clusters only those
  // they take.
  for (std::int32_t v : s.doWyzerowania) wybraneA[v] = wybraneB[v] = 0;
  auto znacznik = [&](std::int32_t v) -> std::uint8_t { return znaczniki ? znaczniki[v] : 0; };
  // Both equations part by part, the free variables given; alongside, what
  // a candidate of each part gains as the leading action of 6.10b (a
  // candidate with a mark leads with its whole mark and is tried below). Of
  // equal gains the lowest variant leads. Without the walls flag the
  // weights of 6.10a are those of 6.10b without a leading action (ya is
  // then null): one set serves both.
  const bool osobnoA = ya != nullptr;
  double najZysk = wolne.zysk;
  std::int32_t naj = wolne.wiodacy;
  double sb = wolne.sb;
  double sa = wolne.sa;
  auto sprobuj = [&](std::int32_t l, double zysk) {
    const bool lepszy = zysk > najZysk || (zysk == najZysk && naj != 0 && l < naj);
    if (lepszy && zysk > 0) {
      najZysk = zysk;
      naj = l;
    }
  };
  auto& grupy = p.grupy;
  grupy.resize(s.grupyProste.size());
  for (std::size_t i = 0; i < s.grupyProste.size(); ++i) {
    const auto& g = s.grupyProste[i];
    if (osobnoA) {
      const NajlepszyWGrupie na = Grupa(g, ya);
      wybraneA[na.a1] = na.a1 != 0;
      sa += na.b1;
    }
    const NajlepszyWGrupie n = Grupa(g, y0);
    grupy[i] = {n.b1, n.b2, n.a1};
    wybraneB[n.a1] = n.a1 != 0;
    sb += n.b1;
    for (std::int32_t l : g) {
      // A member that adds nothing adds nothing leading either (its two
      // weights have one sign).
      if (y0[l] <= 0 || znacznik(l) != 0) continue;
      const double inne = n.a1 == l ? n.b2 : n.b1;
      sprobuj(l, std::max({0.0, y1[l], inne}) - n.b1);
    }
  }
  for (const Gwiazda& g : s.gwiazdy) {
    if (osobnoA) sa += Gwiazdy(g, ya, wybraneA);
    const StanGwiazdy z = Zbierz(g, y0);
    const double w = Gwiazdy(g, z, y0, wybraneB);
    sb += w;
    for (std::int32_t l : g.lista)
      if (y0[l] > 0 && znacznik(l) == 0) sprobuj(l, GwiazdaZInnym(g, z, y0[g.zalezny], l, y0[l], y1[l]) - w);
  }
  if (!s.skupiska.empty()) {
    p.y.assign(y0, y0 + V1);
    p.flagi.assign(V1, 0);
    for (const Skupisko& k : s.skupiska) {
      if (osobnoA) sa += Szukanie(k, ya, false, {}, p).Rozwiaz(wybraneA);
      const double w = Szukanie(k, y0, false, {}, p).Rozwiaz(wybraneB);
      sb += w;
      for (int i = k.liczbaZaleznych; i < static_cast<int>(k.warianty.size()); ++i) {
        const std::int32_t l = k.warianty[i];
        if (znacznik(l) != 0) continue;
        p.y[l] = y1[l];
        sprobuj(l, Szukanie(k, p.y.data(), false, {}, p).Rozwiaz(p.flagi.data()) - w);
        p.y[l] = y0[l];
      }
    }
  }
  if (!osobnoA) std::copy(wybraneB, wybraneB + V1, wybraneA);
  Pa = osobnoA ? sa : sb;
  // The candidates of one mark lead together: one trial per mark, over the
  // whole structure.
  std::uint8_t najZnacznik = 0;
  if (znaczniki) {
    p.y.assign(y0, y0 + V1);
    p.flagi.assign(V1, 0);
    std::array<std::uint8_t, 256> sprawdzony{};
    for (std::int32_t l : s.bazowe) {
      const std::uint8_t k = znaczniki[l];
      if (k == 0 || sprawdzony[k]) continue;
      sprawdzony[k] = 1;
      for (std::int32_t v : s.bazowe)
        if (znaczniki[v] == k) p.y[v] = y1[v];
      const double zysk = NajlepszyZbior(s, p.y.data(), p.flagi.data(), false, p) - sb;
      for (std::int32_t v : s.bazowe)
        if (znaczniki[v] == k) p.y[v] = y0[v];
      if (zysk > najZysk) {
        najZysk = zysk;
        naj = l;
        najZnacznik = k;
      }
    }
  }
  wiodacy = naj;
  Pb = sb + najZysk;
  if (naj == 0) return;
  if (najZnacznik != 0) {
    p.y.assign(y0, y0 + V1);
    for (std::int32_t v : s.bazowe)
      if (znaczniki[v] == najZnacznik) p.y[v] = y1[v];
    Pb = NajlepszyZbior(s, p.y.data(), wybraneB, false, p);
    return;
  }
  // Only the leading candidate's part changes.
  const int n = s.numerCzesci[naj];
  switch (s.rodzajCzesci[naj]) {
    case CzescWolna:
      wybraneB[naj] = 1;  // it gains, so it adds
      break;
    case CzescGrupa: {
      const auto& g = s.grupyProste[n];
      for (std::int32_t v : g) wybraneB[v] = 0;
      p.y.assign(y0, y0 + V1);
      p.y[naj] = y1[naj];
      const NajlepszyWGrupie b = Grupa(g, p.y.data());
      wybraneB[b.a1] = b.a1 != 0;
      break;
    }
    case CzescGwiazda: {
      const Gwiazda& g = s.gwiazdy[n];
      wybraneB[g.zalezny] = 0;
      for (std::int32_t v : g.lista) wybraneB[v] = 0;
      p.y.assign(y0, y0 + V1);
      p.y[naj] = y1[naj];
      Gwiazdy(g, p.y.data(), wybraneB);
      break;
    }
    case CzescSkupisko: {
      const Skupisko& k = s.skupiska[n];
      for (std::int32_t v : k.warianty) wybraneB[v] = 0;
      p.y.assign(y0, y0 + V1);
      p.y[naj] = y1[naj];
      Szukanie(k, p.y.data(), false, {}, p).Rozwiaz(wybraneB);
      break;
    }
    default:
      break;
  }
}

}  // namespace qd6::wyniki::obwiednia
