#include "results/obwiednia.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <numeric>
#include <span>

namespace qd6::wyniki {

namespace {

using ListaWariantow = std::vector<Warianty8>;

// Byte-wise equality of two arrays of plain values (a changed sign of zero
// or a NaN counts as a change, so the copy below always mirrors the store).
template <class T>
bool Rowne(const std::vector<T>& a, const std::vector<T>& b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

bool Rowne(const std::vector<TZaleznoscWariantu>& a, const std::vector<TZaleznoscWariantu>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].Wariant != b[i].Wariant || a[i].Liczba != b[i].Liczba || a[i].Nieobecnosc != b[i].Nieobecnosc ||
        a[i].Numery != b[i].Numery)
      return false;
  return true;
}

// The variant data that the engine reads, in plain arrays indexed by the
// variant number (entry 0 unused; entries beyond a short store array take
// the defaults), with what follows from it alone: the factors of the sums,
// the permanent and the variable variants in ascending order, the state of
// the automatic EN mode and whether exclusion groups overlap. An envelope
// asks the engine place by place with the same store, so the copy is kept
// between calls and rebuilt only when the store differs from it.
struct Magazyn {
  int V = -1;
  // The store as copied.
  std::vector<std::int32_t> zAtrybuty;
  std::vector<double> zDyn, zPlus, zMinus;
  std::vector<TWspolczynnikiEN> zEN;
  std::vector<std::uint8_t> zZnaczniki, zScianki;
  std::array<std::vector<std::int32_t>, 10> grupy;
  std::vector<TZaleznoscWariantu> zalezne;

  std::vector<std::int32_t> kod;
  std::vector<double> dyn, plus, minus, gG, ksi, gQ, psi;
  std::vector<std::uint8_t> znacznik, scianki;
  std::vector<double> gA, gB;   // permanent factor of 6.10a and 6.10b: |γG|·d and |γG|·d·ξ, 1.0 for code 10
  std::vector<double> fA;       // variable factor of 6.10a: d·γQ·ψ0, d·γQ with walls
  std::vector<double> dg, dgp;  // d·γQ and d·γQ·ψ0
  std::vector<int> stale;       // code 1 or 10
  std::vector<int> zmienne;     // |code| = 2
  std::vector<int> niepusteGrupy;
  int stanEN = 0;               // 2 leading actions marked, 1 variable actions, 0 none
  bool nakladanie = false;      // a variant belongs to two groups
  bool grupyProste = true;      // no overlap and no member 0: groups never meet in a result set

  bool Aktualny(const Wyniki& w, int liczba) const {
    return V == liczba && Rowne(w.AtrybutyWariantow, zAtrybuty) && Rowne(w.MnoznikiDynamiczne, zDyn) &&
           Rowne(w.MnoznikiDodatnie, zPlus) && Rowne(w.MnoznikiUjemne, zMinus) && Rowne(w.MnoznikiWariantowEN, zEN) &&
           Rowne(w.ZnacznikiWariantow, zZnaczniki) && Rowne(w.SciankiWariantow, zScianki) &&
           [&] {
             for (int g = 0; g < 10; ++g)
               if (!Rowne(w.GrupyWykluczen[g], grupy[g])) return false;
             return true;
           }() &&
           Rowne(w.ZaleznosciWariantow, zalezne);
  }

  void Zbuduj(const Wyniki& w, int liczba) {
    V = liczba;
    zAtrybuty = w.AtrybutyWariantow;
    zDyn = w.MnoznikiDynamiczne;
    zPlus = w.MnoznikiDodatnie;
    zMinus = w.MnoznikiUjemne;
    zEN = w.MnoznikiWariantowEN;
    zZnaczniki = w.ZnacznikiWariantow;
    zScianki = w.SciankiWariantow;
    grupy = w.GrupyWykluczen;
    zalezne = w.ZaleznosciWariantow;

    const std::size_t V1 = static_cast<std::size_t>(V) + 1;
    auto z = [&](const std::vector<double>& t, std::vector<double>& cel) {
      cel.assign(V1, 1.0);
      for (int i = 0; i < V && i < static_cast<int>(t.size()); ++i) cel[i + 1] = t[i];
    };
    kod.assign(V1, 0);
    for (int i = 0; i < V && i < static_cast<int>(zAtrybuty.size()); ++i) kod[i + 1] = zAtrybuty[i];
    z(zDyn, dyn);
    z(zPlus, plus);
    z(zMinus, minus);
    gG.assign(V1, 1.35);
    ksi.assign(V1, 0.85);
    gQ.assign(V1, 1.5);
    psi.assign(V1, 0.7);
    for (int i = 0; i < V && i < static_cast<int>(zEN.size()); ++i) {
      const TWspolczynnikiEN& e = zEN[i];
      gG[i + 1] = std::fabs(e.GammaStale);
      ksi[i + 1] = e.Ksi;
      gQ[i + 1] = e.GammaZmienne;
      psi[i + 1] = e.Psi0;
    }
    znacznik.assign(V1, 0);
    for (int i = 0; i < V && i < static_cast<int>(zZnaczniki.size()); ++i) znacznik[i + 1] = zZnaczniki[i];
    scianki.assign(V1, 0);
    for (int i = 0; i < V && i < static_cast<int>(zScianki.size()); ++i) scianki[i + 1] = zScianki[i];

    gA.assign(V1, 1.0);
    gB.assign(V1, 1.0);
    fA.assign(V1, 0.0);
    dg.assign(V1, 0.0);
    dgp.assign(V1, 0.0);
    stale.clear();
    zmienne.clear();
    stanEN = 0;
    for (int v = 1; v <= V; ++v) {
      // The products keep the order of the formulas, so that every sum is
      // the same to the last bit whichever way it is reached.
      if (kod[v] == AtrStaly) {
        gA[v] = gG[v] * dyn[v];
        gB[v] = gG[v] * dyn[v] * ksi[v];
      }
      fA[v] = dyn[v] * gQ[v] * (scianki[v] ? 1.0 : psi[v]);
      dg[v] = dyn[v] * gQ[v];
      dgp[v] = dyn[v] * gQ[v] * psi[v];
      if (KodStaly(kod[v])) stale.push_back(v);
      if (std::abs(kod[v]) == 2) zmienne.push_back(v);
      if (kod[v] == -2 || kod[v] == -3) stanEN = 2;
    }
    if (stanEN == 0)
      for (int v = 1; v <= V; ++v)
        if (kod[v] == 2 || kod[v] == 3 || kod[v] == 4) stanEN = 1;

    niepusteGrupy.clear();
    nakladanie = false;
    bool zero = false;
    std::vector<char> raz(V1, 0);
    for (int g = 1; g <= 10; ++g) {
      if (!grupy[g - 1].empty()) niepusteGrupy.push_back(g);
      for (std::int32_t v : grupy[g - 1]) {
        if (v == 0) zero = true;
        if (v < 1 || v > V) continue;
        if (raz[v]) nakladanie = true;
        raz[v] = 1;
      }
    }
    grupyProste = !nakladanie && !zero;
  }
};

Magazyn& MagazynWatku() {
  static thread_local Magazyn m;
  return m;
}

// A working list of variant records of one extreme. Every record names one
// variant in one entry c, so the list is kept compact: the (entry, variant)
// pairs in order, the entries of each component in order, and a presence
// table of the variants named (by absolute value), so that presence tests do
// not scan the list. The buffers only grow; a call writes each candidate
// into them and advances past it only when it counts, which keeps the hot
// loops free of unpredictable branches.
struct Lista {
  struct Para {
    std::int32_t x;
    std::int32_t c;
  };
  std::vector<Para> kolejne;
  std::size_t liczba = 0;
  std::vector<std::int32_t> wpisy;  // component c at c * pojemnosc
  std::array<std::size_t, 8> ile{};
  std::size_t pojemnosc = 0;
  std::vector<std::uint8_t> jest;  // component c, variant v at c * V1 + v
  std::size_t V1 = 1;

  // An empty list for V variants with at most `naSkladowa` records per component.
  void Zacznij(int V, std::size_t naSkladowa) {
    V1 = static_cast<std::size_t>(V) + 1;
    pojemnosc = naSkladowa + 1;
    if (kolejne.size() < 8 * pojemnosc) kolejne.resize(8 * pojemnosc);
    if (wpisy.size() < 8 * pojemnosc) wpisy.resize(8 * pojemnosc);
    jest.assign(8 * V1, 0);
    liczba = 0;
    ile.fill(0);
  }
  // A record with entry c = x (1 <= |x| <= V).
  void Dodaj(int c, std::int32_t x) {
    kolejne[liczba++] = {x, c};
    wpisy[c * pojemnosc + ile[c]++] = x;
    jest[c * V1 + static_cast<std::size_t>(std::abs(x))] = 1;
  }
  // Appends the records of one component in a loop: the counters stay in
  // registers, and each candidate is written and kept only when it counts.
  // The order of the records across components is kept only when asked for
  // (the summation hands it on; the automatic EN mode needs the entries of
  // each component alone).
  template <bool Porzadek>
  class Dopisywanie {
   public:
    Dopisywanie(Lista& l, int c)
        : l_(l), c_(c), kolejne_(l.kolejne.data()), liczba_(l.liczba), wpisy_(l.wpisy.data() + c * l.pojemnosc),
          ile_(l.ile[c]), jest_(l.jest.data() + c * l.V1) {}
    ~Dopisywanie() {
      l_.liczba = liczba_;
      l_.ile[c_] = ile_;
    }
    // A record with entry c = x, kept when `bierze`; v = |x|.
    void operator()(std::int32_t x, std::int32_t v, bool bierze) {
      if constexpr (Porzadek) kolejne_[liczba_] = {x, c_};
      liczba_ += bierze;
      wpisy_[ile_] = x;
      ile_ += bierze;
      jest_[v] |= static_cast<std::uint8_t>(bierze);
    }

   private:
    Lista& l_;
    int c_;
    Para* kolejne_;
    std::size_t liczba_;
    std::int32_t* wpisy_;
    std::size_t ile_;
    std::uint8_t* jest_;
  };
  bool Jest(int c, std::int32_t v) const {
    return v > 0 && static_cast<std::size_t>(v) < V1 && jest[c * V1 + v] != 0;
  }
  bool empty() const { return liczba == 0; }
  std::size_t size() const { return liczba; }
  const std::int32_t* Wpisy(int c) const { return wpisy.data() + c * pojemnosc; }
  // The records in full, in order.
  void Rekordy(ListaWariantow& r) const {
    r.assign(liczba, Warianty8{});
    for (std::size_t i = 0; i < liczba; ++i) r[i][kolejne[i].c] = kolejne[i].x;
  }
};

// x when `bierze`, else +0 (which changes no sum): a select by bit mask, so
// that the hot loops do not branch on the sign of every value.
inline double Gdy(bool bierze, double x) {
  return std::bit_cast<double>(std::bit_cast<std::uint64_t>(x) & (std::uint64_t{0} - static_cast<std::uint64_t>(bierze)));
}

// A value record of summation with L = 0: entry c holds x, the others 0.
struct Wklad {
  double x;
  int c;
};

// Scratch storage kept by the thread between calls, so that a call
// allocates nothing once it has grown.
struct Robocze {
  Lista lMax, lMin, lMax2, lMin2;
  std::vector<Wklad> wkMax, wkMin;  // grown only, counted apart
  std::vector<Wektor8> pelneMax, pelneMin;
  std::vector<Wektor8> gMax, gMin;
  std::vector<int> kand, dodatkowe;  // grown only; the candidates are a span of kand
  std::vector<std::size_t> kolejnosc;
};

Robocze& RoboczeWatku() {
  static thread_local Robocze r;
  return r;
}

// The data of one call.
struct Dane {
  Wyniki& w;
  const Magazyn& M;
  int V = 0;      // variants taking part: records of WartosciWariantow
  int n = 0;      // components
  int L = 0;      // leading component, 1-based, 0 none
  double eps = 0; // threshold of a contribution
  bool en = false;
  bool obliczeniowe = false;  // design values of variable contributions
  bool stalychObliczeniowe = false;  // design values of permanent sums and choice
  std::array<bool, 8> niezerowa{};
  int skladowe[8] = {};  // the components the steps run over: every non-zero one, or L alone
  int liczbaSkladowych = 0;
  const Wektor8* wartosci = nullptr;

  Robocze& R;

  Dane(Wyniki& s, const Magazyn& m) : w(s), M(m), R(RoboczeWatku()) {}

  double W(int v, int c) const { return wartosci[v - 1][c]; }
  std::int32_t Kod(int v) const { return M.kod[v]; }
  double d(int v) const { return M.dyn[v]; }
  double Plus(int v) const { return M.plus[v]; }
  double Minus(int v) const { return M.minus[v]; }
  double GammaG(int v) const { return M.gG[v]; }
  double Ksi(int v) const { return M.ksi[v]; }
  double GammaQ(int v) const { return M.gQ[v]; }
  double Psi0(int v) const { return M.psi[v]; }
  std::uint8_t Znacznik(int v) const { return M.znacznik[v]; }
  const int* begin() const { return skladowe; }
  const int* end() const { return skladowe + liczbaSkladowych; }
  void UstalSkladowe() {
    liczbaSkladowych = 0;
    if (L > 0) {
      skladowe[liczbaSkladowych++] = L - 1;
      return;
    }
    for (int c = 0; c < n; ++c)
      if (niezerowa[c]) skladowe[liczbaSkladowych++] = c;
  }
};

const Magazyn& Przygotuj(Wyniki& w, int V) {
  Magazyn& m = MagazynWatku();
  if (!m.Aktualny(w, V)) m.Zbuduj(w, V);
  return m;
}

bool WLiscie(const ListaWariantow& lista, int c, std::int32_t v) {
  for (const Warianty8& r : lista)
    if (r[c] == v) return true;
  return false;
}

// Every variant with |code| = 2 and every variant that is entry c of a
// record of the list, in ascending order.
std::span<const int> Kandydaci(const Dane& D, const ListaWariantow& lista, int c) {
  Robocze& R = D.R;
  R.dodatkowe.clear();
  for (const Warianty8& r : lista)
    if (r[c] >= 1 && r[c] <= D.V) R.dodatkowe.push_back(r[c]);
  if (R.dodatkowe.empty()) return D.M.zmienne;
  std::sort(R.dodatkowe.begin(), R.dodatkowe.end());
  R.dodatkowe.erase(std::unique(R.dodatkowe.begin(), R.dodatkowe.end()), R.dodatkowe.end());
  const std::size_t najwiecej = D.M.zmienne.size() + R.dodatkowe.size();
  if (R.kand.size() < najwiecej) R.kand.resize(najwiecej);
  int* koniec = std::set_union(D.M.zmienne.begin(), D.M.zmienne.end(), R.dodatkowe.begin(), R.dodatkowe.end(),
                               R.kand.data());
  return {R.kand.data(), static_cast<std::size_t>(koniec - R.kand.data())};
}

SkrajneGrupy Skrajne(const Dane& D, int grupa, int c) {
  SkrajneGrupy s;
  for (std::int32_t v : D.M.grupy[grupa - 1]) {
    if (v < 1 || v > D.V) continue;
    double f = 1.0;
    if (D.en)
      f = D.GammaQ(v) * D.Psi0(v);
    else if (D.obliczeniowe)
      f = D.Plus(v);
    double x = f * D.W(v, c);
    if (x > s.Maks) {
      s.Maks = x;
      s.WariantMaks = v;
    }
    if (x < s.Min) {
      s.Min = x;
      s.WariantMin = v;
    }
  }
  return s;
}

// One group into both result sets, with its group values when groups
// overlap (only then are they read).
void DodajZGrupy(const Dane& D, int grupa, ListaWariantow& wMax, std::vector<Wektor8>& gMax, ListaWariantow& wMin,
                 std::vector<Wektor8>& gMin) {
  const auto& czlonkowie = D.M.grupy[grupa - 1];
  for (int c : D) {
    SkrajneGrupy s = Skrajne(D, grupa, c);
    // Groups that share no member never find one of theirs already taken.
    auto juz = [&](const ListaWariantow& l) {
      if (D.M.grupyProste) return false;
      for (std::int32_t m : czlonkowie)
        if (WLiscie(l, c, m)) return true;
      return false;
    };
    if (s.WariantMaks != 0 && s.Maks > 0 && !juz(wMax)) {
      Warianty8 r{};
      r[c] = s.WariantMaks;
      wMax.push_back(r);
      if (D.M.nakladanie) {
        Wektor8 g{};
        g[c] = s.Maks;
        gMax.push_back(g);
      }
    }
    if (s.WariantMin != 0 && s.Min < 0 && !juz(wMin)) {
      Warianty8 r{};
      r[c] = s.WariantMin;
      wMin.push_back(r);
      if (D.M.nakladanie) {
        Wektor8 g{};
        g[c] = s.Min;
        gMin.push_back(g);
      }
    }
  }
}

// Overlapping groups: of the members of one group chosen through several
// groups, only the one with the best group value stays.
void RozstrzygnijGrupe(const Dane& D, int grupa, int c, bool maks, const ListaWariantow& kopia,
                       const std::vector<Wektor8>& wartosci, ListaWariantow& zbior) {
  struct Zebrany {
    std::int32_t v;
    double wartosc;
  };
  std::vector<Zebrany> zebrane;
  for (std::int32_t m : D.M.grupy[grupa - 1])
    for (std::size_t r = 0; r < kopia.size(); ++r)
      if (kopia[r][c] == m) zebrane.push_back({m, r < wartosci.size() ? wartosci[r][c] : 0.0});
  if (zebrane.size() < 2) return;
  std::size_t best = 0;
  for (std::size_t i = 1; i < zebrane.size(); ++i)
    if (maks ? zebrane[i].wartosc > zebrane[best].wartosc : zebrane[i].wartosc < zebrane[best].wartosc) best = i;
  for (std::size_t i = 0; i < zebrane.size(); ++i) {
    if (i == best || zebrane[i].v == zebrane[best].v) continue;
    for (Warianty8& r : zbior)
      if (r[c] == zebrane[i].v) r[c] = 0;
  }
}

void RozstrzygnijGrupy(const Dane& D, ListaWariantow& wMax, const std::vector<Wektor8>& gMax, ListaWariantow& wMin,
                       const std::vector<Wektor8>& gMin) {
  // Without a variant in two groups every group brings at most one member
  // per component, and there is nothing to resolve.
  if (!D.M.nakladanie) return;
  for (int e = 0; e < 2; ++e) {
    ListaWariantow& zbior = e == 0 ? wMax : wMin;
    const std::vector<Wektor8>& wart = e == 0 ? gMax : gMin;
    const ListaWariantow kopia = zbior;
    for (int c : D)
      for (int g : D.M.niepusteGrupy) RozstrzygnijGrupe(D, g, c, e == 0, kopia, wart, zbior);
  }
}

// Both result sets filled from the exclusion groups.
void Grupy(const Dane& D) {
  Wyniki& w = D.w;
  Robocze& R = D.R;
  R.gMax.clear();
  R.gMin.clear();
  for (int g : D.M.niepusteGrupy) DodajZGrupy(D, g, w.WariantyMaksimum, R.gMax, w.WariantyMinimum, R.gMin);
  RozstrzygnijGrupy(D, w.WariantyMaksimum, R.gMax, w.WariantyMinimum, R.gMin);
}

// Whether a dependent variant can contribute to component c of an extreme
// at all (a variant of the task with a value of the extreme's sign): the
// cheap part of the test of DodajZalezny, checked before the call.
inline bool MozeDojsc(const Dane& D, const TZaleznoscWariantu& a, int c, bool maks) {
  const int t = a.Wariant;
  if (t < 1 || t > D.V) return false;
  const double w = D.W(t, c);
  return maks ? w > D.eps : w < -D.eps;
}

// One dependent variant against a working list; returns the contribution
// (0 when it adds nothing) and its factor.
double DodajZalezny(const Dane& D, const TZaleznoscWariantu& a, int c, bool maks, Lista& lista, double& f) {
  f = 0;
  int t = a.Wariant;
  if (t < 1 || t > D.V) return 0;
  // The sign test first: it is cheaper than the presence test and either
  // failing means the same.
  double w = D.W(t, c);
  if (maks ? !(w > D.eps) : !(w < -D.eps)) return 0;
  bool obecny = false;
  for (int i = 0; i < a.Liczba && i < 50; ++i)
    if (lista.Jest(c, a.Numery[i])) {
      obecny = true;
      break;
    }
  bool bierze = (a.Nieobecnosc == 0 && obecny) || (a.Nieobecnosc == 1 && !obecny);
  if (!bierze) return 0;
  f = D.d(t);
  if (D.en)
    f *= D.GammaQ(t) * D.Psi0(t);
  else if (D.obliczeniowe)
    f *= maks ? D.Plus(t) : D.Minus(t);
  lista.Dodaj(c, t);
  return f * w;
}

// The simultaneity coefficients 1.0, 0.9, 0.8 and 0.7 by falling magnitude.
double WspolczynnikMiejsca(std::size_t i) { return i == 0 ? 1.0 : i == 1 ? 0.9 : i == 2 ? 0.8 : 0.7; }

// Whole records ranked by the magnitude of component c.
void WspolczynnikiJednoczesnosci(std::vector<Wektor8>& lista, int c) {
  auto& kolejnosc = RoboczeWatku().kolejnosc;
  kolejnosc.resize(lista.size());
  std::iota(kolejnosc.begin(), kolejnosc.end(), 0);
  std::stable_sort(kolejnosc.begin(), kolejnosc.end(),
                   [&](std::size_t a, std::size_t b) { return std::fabs(lista[a][c]) > std::fabs(lista[b][c]); });
  for (std::size_t i = 0; i < kolejnosc.size(); ++i)
    for (double& x : lista[kolejnosc[i]]) x *= WspolczynnikMiejsca(i);
}

// Entry c of the records of component c, ranked by magnitude. The records
// of the other components hold 0 at c and would rank last, where their
// coefficient changes nothing, so they are left out of the ranking.
void WspolczynnikiJednoczesnosci(Wklad* lista, std::size_t ile, int c) {
  auto& kolejnosc = RoboczeWatku().kolejnosc;
  kolejnosc.clear();
  for (std::size_t i = 0; i < ile; ++i)
    if (lista[i].c == c) kolejnosc.push_back(i);
  std::stable_sort(kolejnosc.begin(), kolejnosc.end(),
                   [&](std::size_t a, std::size_t b) { return std::fabs(lista[a].x) > std::fabs(lista[b].x); });
  for (std::size_t i = 0; i < kolejnosc.size(); ++i) lista[kolejnosc[i]].x *= WspolczynnikMiejsca(i);
}

// The leading action of 6.10b chosen among the candidates; `suma` is the
// sum of d·γQ·ψ0·W over all of them, in their order.
void WybierzWiodacy(const Dane& D, std::span<const int> kand, int c, bool maks, double suma, int& wiodacy,
                    std::uint8_t& znacznik) {
  wiodacy = 0;
  znacznik = 0;
  double naj = maks ? -1e20 : 1e20;
  const double* dg = D.M.dg.data();
  const double* dgp = D.M.dgp.data();
  for (int i : kand) {
    double s = dg[i] * D.W(i, c) + suma - dgp[i] * D.W(i, c);
    if (maks ? s > naj : s < naj) {
      naj = s;
      wiodacy = i;
    }
  }
  if (wiodacy > 0) znacznik = D.Znacznik(wiodacy);
}

void TrybWyboru(Dane& D, Wektor8& maks, Wektor8& min) {
  Wyniki& w = D.w;
  w.WariantyMaksimum.assign(1, Warianty8{});
  w.WariantyMinimum.assign(1, Warianty8{});
  for (int c = 0; c < D.n; ++c) {
    maks[c] = -1e20;
    min[c] = 1e20;
  }
  for (int v = 1; v <= D.V; ++v) {
    if (D.Kod(v) != w.AtrybutWyboru) continue;
    if (D.L == 0) {
      for (int c = 0; c < D.n; ++c) {
        double x = D.d(v) * D.W(v, c);
        if (D.stalychObliczeniowe) x *= D.W(v, c) > 0 ? D.Plus(v) : D.Minus(v);
        if (x > maks[c]) {
          maks[c] = x;
          w.WariantyMaksimum[0][c] = v;
        }
        if (x < min[c]) {
          min[c] = x;
          w.WariantyMinimum[0][c] = v;
        }
      }
    } else {
      int l = D.L - 1;
      double f = D.d(v);
      if (D.stalychObliczeniowe) f *= D.W(v, l) < 0 ? D.Minus(v) : D.Plus(v);
      if (f * D.W(v, l) > maks[l]) {
        w.WariantyMaksimum[0][l] = v;
        for (int c = 0; c < D.n; ++c) maks[c] = f * D.W(v, c);
      }
      if (f * D.W(v, l) < min[l]) {
        w.WariantyMinimum[0][l] = v;
        for (int c = 0; c < D.n; ++c) min[c] = f * D.W(v, c);
      }
    }
  }
}

void Sumowanie(Dane& D, Wektor8& maks, Wektor8& min) {
  Wyniki& w = D.w;
  Robocze& R = D.R;
  Wektor8 Sp{}, Sm{};
  for (int v : D.M.stale) {
    double fp = D.d(v), fm = D.d(v);
    if (D.stalychObliczeniowe) {
      fp *= D.Plus(v);
      fm *= D.Minus(v);
    }
    for (int c = 0; c < D.n; ++c) {
      if (!D.niezerowa[c]) continue;
      if (w.Warstwa.SilyPretow && c == 0) {
        Sp[c] += fm * D.W(v, c);
        Sm[c] += fp * D.W(v, c);
      } else {
        Sp[c] += fp * D.W(v, c);
        Sm[c] += fm * D.W(v, c);
      }
    }
  }

  Grupy(D);

  // Value records: with L = 0 entry c alone (the others are 0), with L > 0
  // whole records.
  const bool pelne = D.L > 0;
  const std::size_t naSkladowa = static_cast<std::size_t>(D.V) + D.M.zalezne.size();
  std::vector<Wklad>& wkMax = R.wkMax;
  std::vector<Wklad>& wkMin = R.wkMin;
  std::vector<Wektor8>& peMax = R.pelneMax;
  std::vector<Wektor8>& peMin = R.pelneMin;
  peMax.clear();
  peMin.clear();
  if (wkMax.size() < 8 * (naSkladowa + 1)) wkMax.resize(8 * (naSkladowa + 1));
  if (wkMin.size() < 8 * (naSkladowa + 1)) wkMin.resize(8 * (naSkladowa + 1));
  std::size_t ileMax = 0, ileMin = 0;
  Lista& warMax = R.lMax;
  Lista& warMin = R.lMin;
  warMax.Zacznij(D.V, naSkladowa);
  warMin.Zacznij(D.V, naSkladowa);
  auto pelny = [&](std::vector<Wektor8>& l, double f, int v) {
    Wektor8& r = l.emplace_back();
    for (int k = 0; k < D.n; ++k) r[k] = f * D.W(v, k);
  };
  const bool obl = D.obliczeniowe;
  for (int c : D) {
    Lista::Dopisywanie<true> dMax(warMax, c), dMin(warMin, c);
    for (int v : Kandydaci(D, w.WariantyMaksimum, c)) {
      const double f = D.d(v) * (obl ? D.Plus(v) : 1.0);
      const double x = f * D.W(v, c);
      const bool bierze = x > D.eps;
      if (pelne) {
        if (bierze) pelny(peMax, f, v);
      } else {
        wkMax[ileMax] = {x, c};
        ileMax += bierze;
      }
      dMax(v, v, bierze);
    }
    for (int v : Kandydaci(D, w.WariantyMinimum, c)) {
      const double f = D.d(v) * (obl ? D.Minus(v) : 1.0);
      const double x = f * D.W(v, c);
      const bool bierze = x < -D.eps;
      if (pelne) {
        if (bierze) pelny(peMin, f, v);
      } else {
        wkMin[ileMin] = {x, c};
        ileMin += bierze;
      }
      dMin(v, v, bierze);
    }
  }

  for (const TZaleznoscWariantu& a : D.M.zalezne) {
    for (int e = 0; e < 2; ++e) {
      Lista& lista = e == 0 ? warMax : warMin;
      if (lista.empty()) continue;
      for (int c : D) {
        if (!MozeDojsc(D, a, c, e == 0)) continue;
        double f = 0;
        std::size_t przed = lista.size();
        double x = DodajZalezny(D, a, c, e == 0, lista, f);
        if (lista.size() == przed) continue;
        if (pelne)
          pelny(e == 0 ? peMax : peMin, f, a.Wariant);
        else if (e == 0)
          wkMax[ileMax++] = {x, c};
        else
          wkMin[ileMin++] = {x, c};
      }
    }
  }

  if (w.Menu.WspJednoczesnosci) {
    if (pelne) {
      WspolczynnikiJednoczesnosci(peMax, D.L - 1);
      WspolczynnikiJednoczesnosci(peMin, D.L - 1);
    } else {
      for (int c = 0; c < D.n; ++c) {
        WspolczynnikiJednoczesnosci(wkMax.data(), ileMax, c);
        WspolczynnikiJednoczesnosci(wkMin.data(), ileMin, c);
      }
    }
  }

  warMax.Rekordy(w.WariantyMaksimum);
  warMin.Rekordy(w.WariantyMinimum);
  for (int c = 0; c < D.n; ++c) {
    maks[c] = D.niezerowa[c] ? Sp[c] : 0;
    min[c] = D.niezerowa[c] ? Sm[c] : 0;
  }
  // Each component summed in the order of its records; the entries of the
  // other components' records are 0 and change no sum.
  if (pelne) {
    for (int c = 0; c < D.n; ++c) {
      if (!D.niezerowa[c]) continue;
      for (const Wektor8& r : peMax) maks[c] += r[c];
      for (const Wektor8& r : peMin) min[c] += r[c];
    }
  } else {
    for (std::size_t i = 0; i < ileMax; ++i)
      if (D.niezerowa[wkMax[i].c]) maks[wkMax[i].c] += wkMax[i].x;
    for (std::size_t i = 0; i < ileMin; ++i)
      if (D.niezerowa[wkMin[i].c]) min[wkMin[i].c] += wkMin[i].x;
  }
}

void AutomatEN(Dane& D, Wektor8& maks, Wektor8& min) {
  Wyniki& w = D.w;
  const Magazyn& M = D.M;
  Robocze& R = D.R;
  maks.fill(0);
  min.fill(0);
  // Sums of one extreme: 6.10a with gamma G, 6.10a with 1.0, 6.10b with
  // xi gamma G, 6.10b with 1.0.
  struct Sumy {
    Wektor8 Asup{}, Ainf{}, Bsup{}, Binf{};
  } sMax, sMin;
  for (int v : M.stale) {
    const double g = M.gA[v], g2 = M.gB[v];
    for (int c = 0; c < D.n; ++c) {
      const double x = D.W(v, c);
      sMax.Asup[c] += g * x;
      sMax.Bsup[c] += g2 * x;
      sMax.Ainf[c] += x;
      sMax.Binf[c] += x;
    }
  }
  sMin = sMax;

  const int stan = M.stanEN;
  Grupy(D);

  Lista& aMax = R.lMax;
  Lista& aMin = R.lMin;
  Lista& bMax = R.lMax2;
  Lista& bMin = R.lMin2;
  const std::size_t naSkladowa = static_cast<std::size_t>(D.V) + M.zalezne.size();
  aMax.Zacznij(D.V, naSkladowa);
  aMin.Zacznij(D.V, naSkladowa);
  bMax.Zacznij(D.V, naSkladowa);
  bMin.Zacznij(D.V, naSkladowa);
  const double* fA = M.fA.data();
  const double* dg = M.dg.data();
  const double* dgp = M.dgp.data();
  // Equation 6.10a, then 6.10b, for each component and extreme over the
  // same candidates; each list still receives its records component by
  // component, as when the equations run one after the other.
  if (stan != 0) {
    for (int c : D) {
      for (int e = 0; e < 2; ++e) {
        bool mx = e == 0;
        Sumy& s = mx ? sMax : sMin;
        const std::span<const int> kand = Kandydaci(D, mx ? w.WariantyMaksimum : w.WariantyMinimum, c);
        // A contribution that does not count adds +0, which changes no sum:
        // the running sum starts at +0 and so never becomes -0. Alongside,
        // the sum of every candidate with psi0 that the choice of the
        // leading action of 6.10b starts from.
        double P = 0, suma = 0;
        {
          Lista::Dopisywanie<false> dopisz(mx ? aMax : aMin, c);
          for (int v : kand) {
            const double x = D.W(v, c);
            const bool bierze = mx ? x > D.eps : x < -D.eps;
            P += Gdy(bierze, fA[v] * x);
            suma += dgp[v] * x;
            dopisz(v, v, bierze);
          }
        }
        s.Asup[c] += P;
        s.Ainf[c] += P;

        int wiodacy = 0;
        std::uint8_t k = 0;
        if (stan == 1) {
          WybierzWiodacy(D, kand, c, mx, suma, wiodacy, k);
          if (wiodacy <= 0) continue;
        }
        P = 0;
        Lista::Dopisywanie<false> dopisz(mx ? bMax : bMin, c);
        for (int v : kand) {
          const double x = D.W(v, c);
          const bool bierze = mx ? x > D.eps : x < -D.eps;
          const bool prowadzi = stan == 1 ? (v == wiodacy || (k > 0 && D.Znacznik(v) == k)) : D.Kod(v) < 0;
          P += Gdy(bierze, (prowadzi ? dg[v] : dgp[v]) * x);
          dopisz(prowadzi ? -v : v, v, bierze);
        }
        s.Bsup[c] += P;
        s.Binf[c] += P;
      }
    }
  }

  for (const TZaleznoscWariantu& a : M.zalezne) {
    for (int i = 0; i < 4; ++i) {
      bool mx = i < 2;
      bool wzorA = i % 2 == 0;
      Lista& lista = mx ? (wzorA ? aMax : bMax) : (wzorA ? aMin : bMin);
      if (lista.empty()) continue;
      Sumy& s = mx ? sMax : sMin;
      for (int c : D) {
        // A dependent variant that cannot come adds 0, which changes no sum.
        if (!MozeDojsc(D, a, c, mx)) continue;
        double f = 0;
        double x = DodajZalezny(D, a, c, mx, lista, f);
        if (wzorA) {
          s.Asup[c] += x;
          s.Ainf[c] += x;
        } else {
          s.Bsup[c] += x;
          s.Binf[c] += x;
        }
      }
    }
  }

  // The governing combination of each extreme: B + A records, every
  // permanent variant named in every component (L alone when L > 0).
  auto przebuduj = [&](ListaWariantow& zbior) {
    zbior.assign(D.V, Warianty8{});
    for (int v : M.stale) {
      if (D.L > 0)
        zbior[v - 1][D.L - 1] = v;
      else
        for (int c = 0; c < D.n; ++c) zbior[v - 1][c] = v;
    }
  };
  przebuduj(w.WariantyMaksimum);
  przebuduj(w.WariantyMinimum);

  const int odK = D.L > 0 ? D.L - 1 : 0;
  const int doK = D.L > 0 ? D.L : D.n;
  for (int e = 0; e < 2; ++e) {
    bool mx = e == 0;
    Sumy& s = mx ? sMax : sMin;
    Wektor8& wynik = mx ? maks : min;
    ListaWariantow& zbior = mx ? w.WariantyMaksimum : w.WariantyMinimum;
    auto& wzor = mx ? w.WzorMaksimum : w.WzorMinimum;
    for (int c = odK; c < doK; ++c) {
      double naj = mx ? -1e10 : 1e10;
      bool a = true, jeden = false;
      const double proby[4] = {s.Asup[c], s.Ainf[c], s.Bsup[c], s.Binf[c]};
      for (int i = 0; i < 4; ++i) {
        if (mx ? proby[i] > naj : proby[i] < naj) {
          naj = proby[i];
          a = i < 2;
          jeden = i == 1 || i == 3;
        }
      }
      wynik[c] = naj;
      // Entry c is still set only in the permanent variants' records.
      if (jeden)
        for (int v : M.stale) zbior[v - 1][c] = -zbior[v - 1][c];
      wzor[c] = a ? 1 : 0;
      const Lista& rzadzaca = a ? (mx ? aMax : aMin) : (mx ? bMax : bMin);
      const std::int32_t* wpisy = rzadzaca.Wpisy(c);
      for (std::size_t i = 0; i < rzadzaca.ile[c]; ++i) zbior[std::abs(wpisy[i]) - 1][c] = wpisy[i];
    }
    if (D.L > 0) {
      int l = D.L - 1;
      bool a = wzor[l] != 0;
      for (int j = 0; j < D.n; ++j) {
        if (j == l) continue;
        double suma = 0;
        for (int v = 1; v <= D.V; ++v) {
          std::int32_t x = zbior[v - 1][l];
          if (x == 0) continue;
          std::int32_t k = D.Kod(v);
          double f;
          if (k == AtrStaly1)
            f = 1.0;
          else if (k == AtrStaly)
            f = x < 0 ? 1.0 : (a ? D.GammaG(v) : D.GammaG(v) * D.Ksi(v));
          else
            f = (x < 0 && !a) ? D.GammaQ(v) : D.GammaQ(v) * D.Psi0(v);
          suma += f * D.d(v) * D.W(v, j);
        }
        wynik[j] = suma;
      }
    }
  }
}

int LiczbaWariantowObwiedni(const Wyniki& w) {
  return static_cast<int>(std::min<std::size_t>(w.WartosciWariantow.size(), std::max(0, w.LiczbaWariantow())));
}

}  // namespace

SkrajneGrupy SkrajneWGrupie(int grupa, int c) {
  Wyniki& w = Stan();
  const int V = LiczbaWariantowObwiedni(w);
  Dane D(w, Przygotuj(w, V));
  D.V = V;
  D.wartosci = w.WartosciWariantow.data();
  D.en = w.Menu.AutomatEN;
  D.obliczeniowe = w.Menu.ObliczenObw;
  if (grupa < 1 || grupa > 10 || c < 0 || c > 7) return {};
  return Skrajne(D, grupa, c);
}

void PoliczObwiednie(int n, int L, Wektor8& maksimum, Wektor8& minimum) {
  Wyniki& w = Stan();
  const int V = LiczbaWariantowObwiedni(w);
  Dane D(w, Przygotuj(w, V));
  D.V = V;
  D.n = std::clamp(n, 1, 8);
  D.L = (L >= 1 && L <= D.n) ? L : 0;
  D.wartosci = w.WartosciWariantow.data();
  D.eps = static_cast<float>(w.ProgZera());
  D.en = w.Menu.AutomatEN;
  D.obliczeniowe = w.Menu.ObliczenObw;
  D.stalychObliczeniowe = !w.Menu.CharakterObw;
  const double eps0 = w.Warstwa.Ugiecia ? 0.0 : w.ProgZera();
  for (int c = 0; c < D.n; ++c)
    for (int v = 1; v <= D.V; ++v)
      if (std::fabs(D.W(v, c)) > eps0) {
        D.niezerowa[c] = true;
        break;
      }
  D.UstalSkladowe();
  w.WariantyMaksimum.clear();
  w.WariantyMinimum.clear();
  if (w.Menu.AutomatEN)
    AutomatEN(D, maksimum, minimum);
  else if (w.Menu.SumujObw)
    Sumowanie(D, maksimum, minimum);
  else
    TrybWyboru(D, maksimum, minimum);
}

}  // namespace qd6::wyniki
