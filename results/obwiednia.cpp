#include "results/obwiednia.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace qd6::wyniki {

namespace {

using ListaWartosci = std::vector<Wektor8>;
using ListaWariantow = std::vector<Warianty8>;

// The variant data of one call, read from the store with every array
// guarded against a length short of the variant count.
struct Dane {
  Wyniki& w;
  int V = 0;      // variants taking part: records of WartosciWariantow
  int n = 0;      // components
  int L = 0;      // leading component, 1-based, 0 none
  double eps = 0; // threshold of a contribution
  bool en = false;
  bool obliczeniowe = false;  // design values of variable contributions
  bool stalychObliczeniowe = false;  // design values of permanent sums and choice
  std::array<bool, 8> niezerowa{};
  std::vector<int> skladowe;  // the components the steps run over

  // The variant data copied once per call into plain arrays (index v - 1).
  const Wektor8* wartosci = nullptr;
  // Scratch arrays kept by the thread between calls, so that a call
  // allocates nothing once they have grown.
  struct Bufory {
    std::vector<std::int32_t> kod;
    std::vector<double> dyn, plus, minus, gG, ksi, gQ, psi;
    std::vector<std::uint8_t> znacznik, scianki;
  };
  static Bufory& BuforyWatku() {
    static thread_local Bufory b;
    return b;
  }
  std::vector<std::int32_t>& kod = BuforyWatku().kod;
  std::vector<double>&dyn = BuforyWatku().dyn, &plus = BuforyWatku().plus, &minus = BuforyWatku().minus,
                      &gG = BuforyWatku().gG, &ksi = BuforyWatku().ksi, &gQ = BuforyWatku().gQ,
                      &psi = BuforyWatku().psi;
  std::vector<std::uint8_t>&znacznik = BuforyWatku().znacznik, &scianki = BuforyWatku().scianki;

  explicit Dane(Wyniki& s) : w(s) {}

  void Przygotuj() {
    wartosci = w.WartosciWariantow.data();
    auto z = [&](const std::vector<double>& t, std::vector<double>& cel) {
      cel.assign(V, 1.0);
      for (int i = 0; i < V && i < static_cast<int>(t.size()); ++i) cel[i] = t[i];
    };
    kod.assign(V, 0);
    for (int i = 0; i < V && i < static_cast<int>(w.AtrybutyWariantow.size()); ++i) kod[i] = w.AtrybutyWariantow[i];
    z(w.MnoznikiDynamiczne, dyn);
    z(w.MnoznikiDodatnie, plus);
    z(w.MnoznikiUjemne, minus);
    gG.assign(V, 1.35);
    ksi.assign(V, 0.85);
    gQ.assign(V, 1.5);
    psi.assign(V, 0.7);
    for (int i = 0; i < V && i < static_cast<int>(w.MnoznikiWariantowEN.size()); ++i) {
      const TWspolczynnikiEN& e = w.MnoznikiWariantowEN[i];
      gG[i] = std::fabs(e.GammaStale);
      ksi[i] = e.Ksi;
      gQ[i] = e.GammaZmienne;
      psi[i] = e.Psi0;
    }
    znacznik.assign(V, 0);
    for (int i = 0; i < V && i < static_cast<int>(w.ZnacznikiWariantow.size()); ++i) znacznik[i] = w.ZnacznikiWariantow[i];
    scianki.assign(V, 0);
    for (int i = 0; i < V && i < static_cast<int>(w.SciankiWariantow.size()); ++i) scianki[i] = w.SciankiWariantow[i];
  }

  double W(int v, int c) const { return wartosci[v - 1][c]; }
  std::int32_t Kod(int v) const { return kod[v - 1]; }
  double d(int v) const { return dyn[v - 1]; }
  double Plus(int v) const { return plus[v - 1]; }
  double Minus(int v) const { return minus[v - 1]; }
  double GammaG(int v) const { return gG[v - 1]; }
  double Ksi(int v) const { return ksi[v - 1]; }
  double GammaQ(int v) const { return gQ[v - 1]; }
  double Psi0(int v) const { return psi[v - 1]; }
  std::uint8_t Znacznik(int v) const { return znacznik[v - 1]; }
  bool Scianki(int v) const { return scianki[v - 1] != 0; }
  // The components a step runs over: every non-zero one, or L alone.
  const std::vector<int>& Skladowe() const { return skladowe; }
  void UstalSkladowe() {
    skladowe.clear();
    if (L > 0) {
      skladowe.push_back(L - 1);
      return;
    }
    for (int c = 0; c < n; ++c)
      if (niezerowa[c]) skladowe.push_back(c);
  }
};

// A working list of variant records with, per component, the variants it
// names (by absolute value), so that presence tests do not scan the list.
struct Lista {
  ListaWariantow r;
  std::array<std::vector<std::int32_t>, 8> wpisy;  // the non-zero entries of component c, in order
  std::vector<char> jest;  // component c, variant v at c * (V + 1) + v
  std::size_t V1;
  explicit Lista(int V) : jest(8 * (static_cast<std::size_t>(V) + 1), 0), V1(static_cast<std::size_t>(V) + 1) {
    r.reserve(64);
  }
  void Dodaj(const Warianty8& x) {
    r.push_back(x);
    for (int c = 0; c < 8; ++c) {
      if (x[c] != 0) wpisy[c].push_back(x[c]);
      std::size_t a = static_cast<std::size_t>(std::abs(x[c]));
      if (a > 0 && a < V1) jest[c * V1 + a] = 1;
    }
  }
  bool Jest(int c, std::int32_t v) const {
    return v > 0 && static_cast<std::size_t>(v) < V1 && jest[c * V1 + v] != 0;
  }
  bool empty() const { return r.empty(); }
};

bool WLiscie(const ListaWariantow& lista, int c, std::int32_t v) {
  for (const Warianty8& r : lista)
    if (r[c] == v) return true;
  return false;
}

// Every variant with |code| = 2 and every variant that is entry c of a
// record of the list, in ascending order.
std::vector<int> Kandydaci(const Dane& D, const ListaWariantow& lista, int c) {
  static thread_local std::vector<char> jest;
  jest.assign(static_cast<std::size_t>(D.V) + 1, 0);
  for (const Warianty8& r : lista)
    if (r[c] >= 1 && r[c] <= D.V) jest[r[c]] = 1;
  std::vector<int> k;
  k.reserve(static_cast<std::size_t>(D.V));
  for (int v = 1; v <= D.V; ++v)
    if (std::abs(D.Kod(v)) == 2 || jest[v]) k.push_back(v);
  return k;
}

SkrajneGrupy Skrajne(const Dane& D, int grupa, int c) {
  SkrajneGrupy s;
  for (std::int32_t v : D.w.GrupyWykluczen[grupa - 1]) {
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

// One group into both result sets (with its group values).
void DodajZGrupy(const Dane& D, int grupa, ListaWariantow& wMax, ListaWartosci& gMax, ListaWariantow& wMin,
                 ListaWartosci& gMin) {
  const auto& czlonkowie = D.w.GrupyWykluczen[grupa - 1];
  for (int c : D.Skladowe()) {
    SkrajneGrupy s = Skrajne(D, grupa, c);
    auto juz = [&](const ListaWariantow& l) {
      for (std::int32_t m : czlonkowie)
        if (WLiscie(l, c, m)) return true;
      return false;
    };
    if (s.WariantMaks != 0 && s.Maks > 0 && !juz(wMax)) {
      Warianty8 r{};
      r[c] = s.WariantMaks;
      wMax.push_back(r);
      Wektor8 g{};
      g[c] = s.Maks;
      gMax.push_back(g);
    }
    if (s.WariantMin != 0 && s.Min < 0 && !juz(wMin)) {
      Warianty8 r{};
      r[c] = s.WariantMin;
      wMin.push_back(r);
      Wektor8 g{};
      g[c] = s.Min;
      gMin.push_back(g);
    }
  }
}

// Overlapping groups: of the members of one group chosen through several
// groups, only the one with the best group value stays.
void RozstrzygnijGrupe(const Dane& D, int grupa, int c, bool maks, const ListaWariantow& kopia,
                       const ListaWartosci& wartosci, ListaWariantow& zbior) {
  struct Zebrany {
    std::int32_t v;
    double wartosc;
  };
  std::vector<Zebrany> zebrane;
  for (std::int32_t m : D.w.GrupyWykluczen[grupa - 1])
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

void RozstrzygnijGrupy(const Dane& D, ListaWariantow& wMax, const ListaWartosci& gMax, ListaWariantow& wMin,
                       const ListaWartosci& gMin) {
  // Without a variant in two groups every group brings at most one member
  // per component, and there is nothing to resolve.
  std::vector<char> raz(static_cast<std::size_t>(D.V) + 1, 0);
  bool nakladanie = false;
  for (const auto& g : D.w.GrupyWykluczen)
    for (std::int32_t v : g) {
      if (v < 1 || v > D.V) continue;
      if (raz[v]) nakladanie = true;
      raz[v] = 1;
    }
  if (!nakladanie) return;
  for (int e = 0; e < 2; ++e) {
    ListaWariantow& zbior = e == 0 ? wMax : wMin;
    const ListaWartosci& wart = e == 0 ? gMax : gMin;
    const ListaWariantow kopia = zbior;
    for (int c : D.Skladowe())
      for (int g = 1; g <= 10; ++g)
        if (!D.w.GrupyWykluczen[g - 1].empty()) RozstrzygnijGrupe(D, g, c, e == 0, kopia, wart, zbior);
  }
}

// One dependent variant against a working list; returns the contribution
// (0 when it adds nothing) and its factor.
double DodajZalezny(const Dane& D, const TZaleznoscWariantu& a, int c, bool maks, Lista& lista, double& f) {
  f = 0;
  int t = a.Wariant;
  if (t < 1 || t > D.V) return 0;
  bool obecny = false;
  for (int i = 0; i < a.Liczba && i < 50; ++i)
    if (lista.Jest(c, a.Numery[i])) obecny = true;
  bool bierze = (a.Nieobecnosc == 0 && obecny) || (a.Nieobecnosc == 1 && !obecny);
  if (!bierze) return 0;
  double w = D.W(t, c);
  if (maks ? !(w > D.eps) : !(w < -D.eps)) return 0;
  f = D.d(t);
  if (D.en)
    f *= D.GammaQ(t) * D.Psi0(t);
  else if (D.obliczeniowe)
    f *= maks ? D.Plus(t) : D.Minus(t);
  Warianty8 r{};
  r[c] = t;
  lista.Dodaj(r);
  return f * w;
}

// Simultaneity coefficients 1.0, 0.9, 0.8 and 0.7 by falling magnitude of
// component c.
void WspolczynnikiJednoczesnosci(ListaWartosci& lista, int c, bool calyRekord) {
  std::vector<std::size_t> kolejnosc(lista.size());
  std::iota(kolejnosc.begin(), kolejnosc.end(), 0);
  std::stable_sort(kolejnosc.begin(), kolejnosc.end(),
                   [&](std::size_t a, std::size_t b) { return std::fabs(lista[a][c]) > std::fabs(lista[b][c]); });
  for (std::size_t i = 0; i < kolejnosc.size(); ++i) {
    double k = i == 0 ? 1.0 : i == 1 ? 0.9 : i == 2 ? 0.8 : 0.7;
    Wektor8& r = lista[kolejnosc[i]];
    if (calyRekord)
      for (double& x : r) x *= k;
    else
      r[c] *= k;
  }
}

// The leading action of 6.10b chosen among the candidates.
void WybierzWiodacy(const Dane& D, const std::vector<int>& kand, int c, bool maks, int& wiodacy,
                    std::uint8_t& znacznik) {
  wiodacy = 0;
  znacznik = 0;
  double naj = maks ? -1e20 : 1e20;
  double suma = 0;
  for (int j : kand) suma += D.d(j) * D.GammaQ(j) * D.Psi0(j) * D.W(j, c);
  for (int i : kand) {
    double s = D.d(i) * D.GammaQ(i) * D.W(i, c) + suma - D.d(i) * D.GammaQ(i) * D.Psi0(i) * D.W(i, c);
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
  Wektor8 Sp{}, Sm{};
  for (int v = 1; v <= D.V; ++v) {
    if (!KodStaly(D.Kod(v))) continue;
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

  ListaWartosci gMax, gMin;
  for (int g = 1; g <= 10; ++g)
    if (!w.GrupyWykluczen[g - 1].empty()) DodajZGrupy(D, g, w.WariantyMaksimum, gMax, w.WariantyMinimum, gMin);
  RozstrzygnijGrupy(D, w.WariantyMaksimum, gMax, w.WariantyMinimum, gMin);

  ListaWartosci wartMax, wartMin;
  Lista warMax(D.V), warMin(D.V);
  for (int c : D.Skladowe()) {
    for (int v : Kandydaci(D, w.WariantyMaksimum, c)) {
      double f = D.d(v) * (D.obliczeniowe ? D.Plus(v) : 1.0);
      if (f * D.W(v, c) > D.eps) {
        Wektor8 r{};
        if (D.L > 0)
          for (int k = 0; k < D.n; ++k) r[k] = f * D.W(v, k);
        else
          r[c] = f * D.W(v, c);
        wartMax.push_back(r);
        Warianty8 x{};
        x[c] = v;
        warMax.Dodaj(x);
      }
    }
    for (int v : Kandydaci(D, w.WariantyMinimum, c)) {
      double f = D.d(v) * (D.obliczeniowe ? D.Minus(v) : 1.0);
      if (f * D.W(v, c) < -D.eps) {
        Wektor8 r{};
        if (D.L > 0)
          for (int k = 0; k < D.n; ++k) r[k] = f * D.W(v, k);
        else
          r[c] = f * D.W(v, c);
        wartMin.push_back(r);
        Warianty8 x{};
        x[c] = v;
        warMin.Dodaj(x);
      }
    }
  }

  for (const TZaleznoscWariantu& a : w.ZaleznosciWariantow) {
    for (int e = 0; e < 2; ++e) {
      Lista& lista = e == 0 ? warMax : warMin;
      ListaWartosci& wart = e == 0 ? wartMax : wartMin;
      if (lista.empty()) continue;
      for (int c : D.Skladowe()) {
        double f = 0;
        std::size_t przed = lista.r.size();
        double x = DodajZalezny(D, a, c, e == 0, lista, f);
        if (lista.r.size() == przed) continue;
        Wektor8 r{};
        if (D.L > 0)
          for (int k = 0; k < D.n; ++k) r[k] = f * D.W(a.Wariant, k);
        else
          r[c] = x;
        wart.push_back(r);
      }
    }
  }

  if (w.Menu.WspJednoczesnosci) {
    if (D.L > 0) {
      WspolczynnikiJednoczesnosci(wartMax, D.L - 1, true);
      WspolczynnikiJednoczesnosci(wartMin, D.L - 1, true);
    } else {
      for (int c = 0; c < D.n; ++c) {
        WspolczynnikiJednoczesnosci(wartMax, c, false);
        WspolczynnikiJednoczesnosci(wartMin, c, false);
      }
    }
  }

  w.WariantyMaksimum = std::move(warMax.r);
  w.WariantyMinimum = std::move(warMin.r);
  for (int c = 0; c < D.n; ++c) {
    if (!D.niezerowa[c]) {
      maks[c] = 0;
      min[c] = 0;
      continue;
    }
    maks[c] = Sp[c];
    min[c] = Sm[c];
    for (const Wektor8& r : wartMax) maks[c] += r[c];
    for (const Wektor8& r : wartMin) min[c] += r[c];
  }
}

void AutomatEN(Dane& D, Wektor8& maks, Wektor8& min) {
  Wyniki& w = D.w;
  maks.fill(0);
  min.fill(0);
  // Sums of one extreme: 6.10a with gamma G, 6.10a with 1.0, 6.10b with
  // xi gamma G, 6.10b with 1.0.
  struct Sumy {
    Wektor8 Asup{}, Ainf{}, Bsup{}, Binf{};
  } sMax, sMin;
  for (int v = 1; v <= D.V; ++v) {
    std::int32_t k = D.Kod(v);
    if (!KodStaly(k)) continue;
    double g = k == AtrStaly ? D.GammaG(v) * D.d(v) : 1.0;
    double g2 = k == AtrStaly ? D.GammaG(v) * D.d(v) * D.Ksi(v) : 1.0;
    for (int c = 0; c < D.n; ++c) {
      sMax.Asup[c] += g * D.W(v, c);
      sMax.Bsup[c] += g2 * D.W(v, c);
      sMax.Ainf[c] += D.W(v, c);
      sMax.Binf[c] += D.W(v, c);
    }
  }
  sMin = sMax;

  int stan = 0;
  for (int v = 1; v <= D.V; ++v)
    if (D.Kod(v) == -2 || D.Kod(v) == -3) stan = 2;
  if (stan == 0)
    for (int v = 1; v <= D.V; ++v)
      if (D.Kod(v) == 2 || D.Kod(v) == 3 || D.Kod(v) == 4) stan = 1;

  ListaWartosci gMax, gMin;
  for (int g = 1; g <= 10; ++g)
    if (!w.GrupyWykluczen[g - 1].empty()) DodajZGrupy(D, g, w.WariantyMaksimum, gMax, w.WariantyMinimum, gMin);
  RozstrzygnijGrupy(D, w.WariantyMaksimum, gMax, w.WariantyMinimum, gMin);

  Lista aMax(D.V), aMin(D.V), bMax(D.V), bMin(D.V);
  if (stan != 0) {
    for (int c : D.Skladowe()) {
      for (int e = 0; e < 2; ++e) {
        bool mx = e == 0;
        Sumy& s = mx ? sMax : sMin;
        Lista& lista = mx ? aMax : aMin;
        double P = 0;
        for (int v : Kandydaci(D, mx ? w.WariantyMaksimum : w.WariantyMinimum, c)) {
          double x = D.W(v, c);
          if (mx ? !(x > D.eps) : !(x < -D.eps)) continue;
          P += D.d(v) * D.GammaQ(v) * (D.Scianki(v) ? 1.0 : D.Psi0(v)) * x;
          Warianty8 r{};
          r[c] = v;
          lista.Dodaj(r);
        }
        s.Asup[c] += P;
        s.Ainf[c] += P;
      }
    }
  }
  if (stan == 1 || stan == 2) {
    for (int c : D.Skladowe()) {
      for (int e = 0; e < 2; ++e) {
        bool mx = e == 0;
        Sumy& s = mx ? sMax : sMin;
        Lista& lista = mx ? bMax : bMin;
        std::vector<int> kand = Kandydaci(D, mx ? w.WariantyMaksimum : w.WariantyMinimum, c);
        int wiodacy = 0;
        std::uint8_t k = 0;
        if (stan == 1) {
          WybierzWiodacy(D, kand, c, mx, wiodacy, k);
          if (wiodacy <= 0) continue;
        }
        double P = 0;
        for (int v : kand) {
          double x = D.W(v, c);
          if (mx ? !(x > D.eps) : !(x < -D.eps)) continue;
          bool prowadzi = stan == 1 ? (v == wiodacy || (k > 0 && D.Znacznik(v) == k)) : D.Kod(v) < 0;
          Warianty8 r{};
          if (prowadzi) {
            P += D.d(v) * D.GammaQ(v) * x;
            r[c] = -v;
          } else {
            P += D.d(v) * D.GammaQ(v) * D.Psi0(v) * x;
            r[c] = v;
          }
          lista.Dodaj(r);
        }
        s.Bsup[c] += P;
        s.Binf[c] += P;
      }
    }
  }

  for (const TZaleznoscWariantu& a : w.ZaleznosciWariantow) {
    for (int i = 0; i < 4; ++i) {
      bool mx = i < 2;
      bool wzorA = i % 2 == 0;
      Lista& lista = mx ? (wzorA ? aMax : bMax) : (wzorA ? aMin : bMin);
      if (lista.empty()) continue;
      Sumy& s = mx ? sMax : sMin;
      for (int c : D.Skladowe()) {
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

  // The governing combination of each extreme.
  auto przebuduj = [&](ListaWariantow& zbior) {
    zbior.assign(D.V, Warianty8{});
    for (int v = 1; v <= D.V; ++v) {
      if (!KodStaly(D.Kod(v))) continue;
      if (D.L > 0)
        zbior[v - 1][D.L - 1] = v;
      else
        for (int c = 0; c < D.n; ++c) zbior[v - 1][c] = v;
    }
  };
  przebuduj(w.WariantyMaksimum);
  przebuduj(w.WariantyMinimum);

  std::vector<int> komponenty;
  if (D.L > 0)
    komponenty.push_back(D.L - 1);
  else
    for (int c = 0; c < D.n; ++c) komponenty.push_back(c);

  for (int e = 0; e < 2; ++e) {
    bool mx = e == 0;
    Sumy& s = mx ? sMax : sMin;
    Wektor8& wynik = mx ? maks : min;
    ListaWariantow& zbior = mx ? w.WariantyMaksimum : w.WariantyMinimum;
    auto& wzor = mx ? w.WzorMaksimum : w.WzorMinimum;
    for (int c : komponenty) {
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
      if (jeden)
        for (Warianty8& r : zbior) r[c] = -r[c];
      wzor[c] = a ? 1 : 0;
      const Lista& rzadzaca = a ? (mx ? aMax : aMin) : (mx ? bMax : bMin);
      for (std::int32_t x : rzadzaca.wpisy[c])
        if (std::abs(x) <= D.V) zbior[std::abs(x) - 1][c] = x;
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

}  // namespace

SkrajneGrupy SkrajneWGrupie(int grupa, int c) {
  Wyniki& w = Stan();
  Dane D(w);
  D.V = static_cast<int>(std::min<std::size_t>(w.WartosciWariantow.size(), std::max(0, w.LiczbaWariantow())));
  D.Przygotuj();
  D.en = w.Menu.AutomatEN;
  D.obliczeniowe = w.Menu.ObliczenObw;
  if (grupa < 1 || grupa > 10 || c < 0 || c > 7) return {};
  return Skrajne(D, grupa, c);
}

void PoliczObwiednie(int n, int L, Wektor8& maksimum, Wektor8& minimum) {
  Wyniki& w = Stan();
  Dane D(w);
  D.n = std::clamp(n, 1, 8);
  D.L = (L >= 1 && L <= D.n) ? L : 0;
  D.V = static_cast<int>(std::min<std::size_t>(w.WartosciWariantow.size(), std::max(0, w.LiczbaWariantow())));
  D.Przygotuj();
  D.eps = static_cast<float>(w.ProgZera());
  D.en = w.Menu.AutomatEN;
  D.obliczeniowe = w.Menu.ObliczenObw;
  D.stalychObliczeniowe = !w.Menu.CharakterObw;
  double eps0 = w.Warstwa.Ugiecia ? 0.0 : w.ProgZera();
  for (int c = 0; c < D.n; ++c)
    for (int v = 1; v <= D.V; ++v)
      if (std::fabs(D.W(v, c)) > eps0) D.niezerowa[c] = true;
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
