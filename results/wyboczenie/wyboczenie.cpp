#include "results/wyboczenie/wyboczenie.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/rekordy_modelu.h"
#include "common/rekordy_solvera.h"
#include "platform/pliki.h"
#include "results/miejsce_preta.h"
#include "results/przemieszczenia.h"
#include "results/sily_pretow.h"
#include "results/wyboczenie/dialogi_wyboczenia.h"
#include "results/wyboczenie/macierze_wyboczenia.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

namespace {

constexpr double Sztywna = 1e10;  // a held degree of freedom

// The state of one degree of freedom of a member node.
enum StanStopnia : std::uint8_t { Wolny = 0, Sasiad = 1, Podparty = 2 };

// A node of the member, in order along it.
struct TWezelPreta {
  std::int32_t Wezel = 0;
  std::int32_t Kontynuacja = 0;  // a bar that continues the member beyond the node (0 none)
  std::uint8_t PrzesuwZ = Wolny, ObrotY = Wolny, PrzesuwY = Wolny, ObrotZ = Wolny;
  TRodzajPodpory RodzajPodpory{};
};

// A spring of the rest of the structure at a member node (the exact mode):
// its direction code 2 y', 3 z', 5 rotation about y', 6 rotation about z'.
struct TSprezynaWezla {
  std::int32_t Wezel = 0;
  double Sztywnosc = 0;
  std::uint8_t Kierunek = 0;
};

// The data of one computation: the member's nodes, its axes (rows x', y',
// z' in global components) and the task records it reads.
struct Obliczenie {
  Wyniki& w;
  TStanWyboczenia& s;
  std::vector<TWezelPreta> wezly;
  std::array<double, 9> R{};
  std::vector<TPrzekroj> przekroje;
  std::vector<TMaterial> materialy;
  std::vector<TPodpora> podpory;
  std::vector<TTypPodpory> typy;
  std::vector<TZwolnienieStopni> zwolnienia;
  bool saTypy = false, saZwolnienia = false;
  std::vector<TSprezynaWezla> sprezyny;

  const TPret& Pret(std::int32_t n) const { return w.ElementyPretowe[static_cast<std::size_t>(n - 1)]; }
  // The constants of a bar's first section and material (zeros when they are missing).
  TStaleBelki Stale(std::int32_t pret) const {
    const TPret& p = Pret(pret);
    TStaleBelki k;
    if (p.Przekroj >= 1 && p.Przekroj <= przekroje.size()) {
      const TPrzekroj& q = przekroje[p.Przekroj - 1u];
      k.A = q.A, k.Ix = q.Jx, k.Iy = q.Jy, k.Iz = q.Jz;
    }
    if (p.Material >= 1 && p.Material <= materialy.size()) {
      const TMaterial& m = materialy[p.Material - 1u];
      k.E = m.E, k.Ni = m.Ni;
    }
    return k;
  }
  // The position of a node of a support or release record (task numbering).
  std::int32_t Pozycja(std::int32_t model) const {
    return model >= 1 && model < static_cast<std::int32_t>(w.IndeksyWezlow.size()) ? w.IndeksyWezlow[model] : 0;
  }
  // The same node, or one at the same place.
  bool TenSamWezel(std::int32_t a, std::int32_t b) const { return a == b || (a > 0 && b > 0 && WezlyPokrywajaSie(w, a, b)); }
  const TTypPodpory* Typ(const TPodpora& p) const {
    return p.Typ >= 1 && p.Typ <= typy.size() ? &typy[p.Typ - 1u] : nullptr;
  }
  // The global component r of local axis a (1 y', 2 z').
  double A(int r, int a) const { return R[static_cast<std::size_t>(3 * a + r)]; }
};

// The plane's moment of inertia of a bar's section with its rotation code.
double MomentPlaszczyzny(const TStaleBelki& k, int plaszczyzna, int obrot) {
  const bool zamiana = obrot == 1 || obrot == 3;
  return plaszczyzna == 1 ? (zamiana ? k.Iy : k.Iz) : (zamiana ? k.Iz : k.Iy);
}

// The .TYP stiffnesses in the analysis units: the record keeps translations
// in kN/mm and rotations in kNm per degree, as the solver reads them.
double SztywnoscTypu(const TTypPodpory& t, int c) {
  return c < 3 ? t.Sztywnosci[c] * 1000.0 : t.Sztywnosci[c] * 180.0 / std::numbers::pi;
}

// The global springs of a support record by its type's kind (none for the
// other kinds: column, wall and line supports give no defined spring).
std::array<double, 6> SprezynyPodpory(const TPodpora& p, const TTypPodpory& t) {
  std::array<double, 6> k{};
  if (t.Rodzaj == TRodzajPodpory::Fundament) return SztywnoscFundamentu(t);
  for (int c = 0; c < 6; ++c) {
    if (!p.Stopnie[c]) continue;
    if (t.Rodzaj == TRodzajPodpory::Sztywna) k[static_cast<std::size_t>(c)] = Sztywna;
    if (t.Rodzaj == TRodzajPodpory::Podatna) k[static_cast<std::size_t>(c)] = SztywnoscTypu(t, c);
  }
  return k;
}

// The held local directions of six global flags: translations along y'
// and z', rotations about y' and z'.
void StanyZFlag(const Obliczenie& o, const std::uint8_t* flagi, TWezelPreta& n) {
  auto trzymany = [&](int przesuniecie, int a) {
    for (int r = 0; r < 3; ++r)
      if (flagi[przesuniecie + r] && std::fabs(o.A(r, a)) > 0.5) return true;
    return false;
  };
  if (trzymany(0, 1)) n.PrzesuwY = Podparty;
  if (trzymany(0, 2)) n.PrzesuwZ = Podparty;
  if (trzymany(3, 1)) n.ObrotY = Podparty;
  if (trzymany(3, 2)) n.ObrotZ = Podparty;
}

// The first member node that is the node or lies at its place.
TWezelPreta* WezelCzlonu(Obliczenie& o, std::int32_t wezel) {
  if (wezel <= 0) return nullptr;
  for (TWezelPreta& n : o.wezly)
    if (o.TenSamWezel(n.Wezel, wezel)) return &n;
  return nullptr;
}

bool Plaska(const Wyniki& w) {
  return w.TypModelu() == TypModeluZadania::RamaPlaska || w.NaglowekZadania.Bajt292 != 0;
}

// The rotational restraint of a member node by the bars crossing the member
// there, in one plane: a walk in each direction across the member along
// bars at right angles to it, to the first joint of more than two bar ends.
double SztywnoscPretowPoprzecznych(const Obliczenie& o, std::int32_t wezel, int plaszczyzna) {
  const Wyniki& w = o.w;
  const std::size_t N = w.WspolrzedneWezlow.size();
  std::vector<std::array<double, 3>> lok(N);
  const Punkt3 P0 = w.WspolrzedneWezlow[static_cast<std::size_t>(wezel - 1)];
  for (std::size_t i = 0; i < N; ++i) {
    const Punkt3& P = w.WspolrzedneWezlow[i];
    for (int a = 0; a < 3; ++a) {
      double v = 0;
      for (int r = 0; r < 3; ++r) v += (P[static_cast<std::size_t>(r)] - P0[static_cast<std::size_t>(r)]) * o.A(r, a);
      lok[i][static_cast<std::size_t>(a)] = v;
    }
  }
  std::vector<int> konce(N + 1, 0);
  for (const TPret& p : w.ElementyPretowe)
    for (std::int32_t k : {p.Wezel1, p.Wezel2})
      if (k >= 1 && static_cast<std::size_t>(k) <= N) ++konce[static_cast<std::size_t>(k)];
  const int obrot = o.Pret(o.s.ZbiorWyboru.front()).ObrotPrzekroju;
  double suma = 0;
  for (int kierunek : {1, -1}) {
    auto x = lok;  // the walk marks the nodes it leaves
    double Lc = 0;
    std::int32_t biezacy = wezel, notowany = 0;
    for (bool dalej = true; dalej;) {
      dalej = false;
      for (std::size_t b = 0; b < w.ElementyPretowe.size(); ++b) {
        const TPret& p = w.ElementyPretowe[b];
        if (p.Wezel1 != biezacy && p.Wezel2 != biezacy) continue;
        notowany = static_cast<std::int32_t>(b + 1);
        const std::int32_t inny = p.Wezel1 == biezacy ? p.Wezel2 : p.Wezel1;
        if (inny < 1 || static_cast<std::size_t>(inny) > N) continue;
        const auto& q = x[static_cast<std::size_t>(inny - 1)];
        const double wzdluz = kierunek * (plaszczyzna == 1 ? q[1] : q[2]);
        const double poprzek = plaszczyzna == 1 ? q[2] : q[1];
        if (!(std::fabs(q[0]) < 0.01 && wzdluz > 0 && std::fabs(poprzek / wzdluz) < 0.5)) continue;
        const auto& c = x[static_cast<std::size_t>(biezacy - 1)];
        Lc += std::sqrt((q[0] - c[0]) * (q[0] - c[0]) + (q[1] - c[1]) * (q[1] - c[1]) + (q[2] - c[2]) * (q[2] - c[2]));
        if (konce[static_cast<std::size_t>(inny)] > 2) break;
        x[static_cast<std::size_t>(biezacy - 1)][0] = 1.0;
        biezacy = inny;
        dalej = true;
        break;
      }
    }
    if (Lc > 0.001 && notowany > 0) {
      const TStaleBelki k = o.Stale(notowany);
      suma += 4 * k.E * MomentPlaszczyzny(k, plaszczyzna, obrot) / Lc / 100000;
    }
  }
  return suma;
}

// The rotational restraint by a bar that continues the member: the (θ, θ)
// term of its own element matrix.
double SztywnoscPretaKontynuacji(const Obliczenie& o, std::int32_t pret, int plaszczyzna) {
  const double L = DlugoscPreta(o.w, pret);
  if (!(L > 0.001)) return 0;
  const Macierz12 K = MacierzSztywnosciPreta(false, o.Pret(pret).ObrotPrzekroju, o.Stale(pret), L);
  return plaszczyzna == 1 ? K[5][5] : K[4][4];
}

// The 3 × 3 product A·Bᵀ of two direction matrices kept row by row.
std::array<double, 9> RazyTransponowana(const std::array<double, 9>& A, const std::array<double, 9>& B) {
  std::array<double, 9> C{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k) C[static_cast<std::size_t>(3 * i + j)] += A[3 * i + k] * B[3 * j + k];
  return C;
}

// The exact mode ("Ścisłe"): the flexibility of the rest of the structure
// at the member nodes restrained by neighbouring bars. The whole bar model
// is assembled with the solver's equation numbers (the member's own bars by
// their axial terms only, so that the member's bending is the analysis's
// own), a unit load is put along each restrained direction of the member
// (y', z', the rotations about them) and the spring is the inverse of the
// displacement it gives along that direction. The loads and displacements
// are taken in the node systems the solver numbered its equations in, so
// components the solver holds carry no load. False, after the message,
// when the task is too large or the structure cannot be solved; the spring
// records are then dropped.
bool PodatnoscKonstrukcji(Obliczenie& o) {
  Wyniki& w = o.w;
  o.sprezyny.clear();
  if (o.saZwolnienia) Komunikat(w, "UWAGA", "Zastąp odebrane stopnie swobody", "podporami");
  for (const TWezelPreta& n : o.wezly) {
    if (n.PrzesuwY == Sasiad) o.sprezyny.push_back({n.Wezel, 0, 2});
    if (n.PrzesuwZ == Sasiad) o.sprezyny.push_back({n.Wezel, 0, 3});
    if (n.ObrotY == Sasiad) o.sprezyny.push_back({n.Wezel, 0, 5});
    if (n.ObrotZ == Sasiad) o.sprezyny.push_back({n.Wezel, 0, 6});
  }
  if (o.sprezyny.empty()) return false;
  auto nieRozwiazane = [&o] {
    Komunikat(o.w, "UWAGA", "Nie można wyznaczyć podatności", "Zostaje sposób uproszczony");
    o.sprezyny.clear();
    return false;
  };
  std::vector<TDaneSolveraNUR> nur;
  const std::size_t n = static_cast<std::size_t>(std::max(0, w.NaglowekZadania.LiczbaRownan));
  const std::size_t N = w.WspolrzedneWezlow.size();
  // A node has six equations at most: a count beyond them (a damaged
  // record) would size the band matrix.
  if (n == 0 || n > 6 * N || !CzytajPlik(w, w.Plik("NUR", sizeof(TDaneSolveraNUR)), nur) ||
      nur.size() < static_cast<std::size_t>(w.LiczbaWezlow()))
    return nieRozwiazane();
  auto rownanie = [&](std::int32_t wezel, int k) -> std::size_t {
    if (wezel < 1 || static_cast<std::size_t>(wezel) > nur.size()) return 0;
    const std::int32_t r = nur[static_cast<std::size_t>(wezel - 1)].Rownania[k];
    return r >= 1 && static_cast<std::size_t>(r) <= n ? static_cast<std::size_t>(r) : 0;
  };
  // The node systems of the solver's equations.
  std::vector<std::array<double, 9>> uklady(N + 1, std::array<double, 9>{1, 0, 0, 0, 1, 0, 0, 0, 1});
  for (const TUkladWezla& u : w.UkladyWezlow) {
    const std::int32_t i = o.Pozycja(u.Wezel);
    std::array<double, 9> M{};
    if (i >= 1 && static_cast<std::size_t>(i) <= N && UkladLokalnyPodpory(w, u, M)) uklady[static_cast<std::size_t>(i)] = M;
  }
  // The band width: the largest spread of a bar's equations.
  std::size_t szerokosc = 1;
  for (const TPret& p : w.ElementyPretowe) {
    std::size_t lo = n + 1, hi = 0;
    for (std::int32_t k : {p.Wezel1, p.Wezel2})
      for (int c = 0; c < 6; ++c)
        if (const std::size_t r = rownanie(k, c)) lo = std::min(lo, r), hi = std::max(hi, r);
    if (hi >= lo) szerokosc = std::max(szerokosc, hi - lo + 1);
  }
  if (static_cast<double>(n) * static_cast<double>(szerokosc + 1) * sizeof(double) >
      static_cast<double>(platform::AvailablePhysicalMemory()) / 8) {
    Komunikat(w, "UWAGA", "Za duże zadanie", "Zostaje sposób uproszczony");
    o.sprezyny.clear();
    return false;
  }
  MacierzPasmowa K(n, szerokosc);
  const std::vector<std::int32_t>& wybrane = o.s.ZbiorWyboru;
  for (std::size_t b = 0; b < w.ElementyPretowe.size(); ++b) {
    const TPret& p = w.ElementyPretowe[b];
    if (p.Wezel1 < 1 || p.Wezel2 < 1 || static_cast<std::size_t>(p.Wezel1) > N || static_cast<std::size_t>(p.Wezel2) > N)
      continue;
    const std::int32_t nr = static_cast<std::int32_t>(b + 1);
    const bool osiowa = std::find(wybrane.begin(), wybrane.end(), nr) != wybrane.end();
    double L = DlugoscPreta(w, nr);
    if (L < 1e-6) L = 0.1;
    std::array<double, 9> R{};
    if (!WspolrzedneLokalnePreta(w, nr, R)) continue;
    Macierz12 Ke = MacierzSztywnosciPreta(osiowa, p.ObrotPrzekroju, o.Stale(nr), L);
    if (p.Przekroj2 != 0 && p.Material2 != 0) {
      TPret drugi = p;
      drugi.Przekroj = p.Przekroj2, drugi.Material = p.Material2;
      TStaleBelki k;
      if (drugi.Przekroj <= o.przekroje.size()) {
        const TPrzekroj& q = o.przekroje[drugi.Przekroj - 1u];
        k.A = q.A, k.Ix = q.Jx, k.Iy = q.Jy, k.Iz = q.Jz;
      }
      if (drugi.Material <= o.materialy.size()) k.E = o.materialy[drugi.Material - 1u].E, k.Ni = o.materialy[drugi.Material - 1u].Ni;
      const Macierz12 K2 = MacierzSztywnosciPreta(osiowa, p.ObrotPrzekroju, k, L);
      for (std::size_t i = 0; i < 12; ++i)
        for (std::size_t j = 0; j < 12; ++j) Ke[i][j] += K2[i][j];
    }
    // From the bar's axes to the node systems of its ends: blocks T·Rᵀ.
    const std::array<double, 9> S[2] = {RazyTransponowana(uklady[static_cast<std::size_t>(p.Wezel1)], R),
                                        RazyTransponowana(uklady[static_cast<std::size_t>(p.Wezel2)], R)};
    Macierz12 Q{};
    for (std::size_t blok = 0; blok < 4; ++blok)
      for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t j = 0; j < 3; ++j) Q[3 * blok + i][3 * blok + j] = S[blok / 2][3 * i + j];
    Macierz12 QK{};
    for (std::size_t i = 0; i < 12; ++i)
      for (std::size_t k = 0; k < 12; ++k)
        if (Q[i][k] != 0)
          for (std::size_t j = 0; j < 12; ++j) QK[i][j] += Q[i][k] * Ke[k][j];
    std::array<std::size_t, 12> r{};
    for (int c = 0; c < 6; ++c) r[static_cast<std::size_t>(c)] = rownanie(p.Wezel1, c), r[static_cast<std::size_t>(6 + c)] = rownanie(p.Wezel2, c);
    for (std::size_t i = 0; i < 12; ++i) {
      if (!r[i]) continue;
      for (std::size_t j = 0; j < 12; ++j) {
        if (!r[j] || r[j] < r[i]) continue;
        double v = 0;
        for (std::size_t k = 0; k < 12; ++k) v += QK[i][k] * Q[j][k];
        K(r[i] - 1, r[j] - r[i]) += v;
      }
    }
  }
  // Supports by their kind, projected on the node systems.
  for (const TPodpora& p : o.podpory) {
    const std::int32_t i = o.Pozycja(p.Wezel);
    const TTypPodpory* t = o.Typ(p);
    if (i < 1 || static_cast<std::size_t>(i) > N || !t) continue;
    const std::array<double, 6> k = SprezynyPodpory(p, *t);
    const std::array<double, 9>& T = uklady[static_cast<std::size_t>(i)];
    for (int c = 0; c < 6; ++c) {
      const std::size_t e = rownanie(i, c);
      if (!e) continue;
      const int baza = c < 3 ? 0 : 3, a = c % 3;
      double v = 0;
      for (int g = 0; g < 3; ++g) v += k[static_cast<std::size_t>(baza + g)] * T[static_cast<std::size_t>(3 * a + g)];
      K.Przekatna(e - 1) += std::fabs(v);
    }
  }
  for (std::size_t e = 0; e < n; ++e)
    if (K.Przekatna(e) == 0) K.Przekatna(e) = 1.0;
  UkladPasmowy uklad(std::move(K));
  bool pierwsza = true;
  for (TSprezynaWezla& z : o.sprezyny) {
    // The direction in global components, then in the node's system.
    const int os = (z.Kierunek == 2 || z.Kierunek == 5) ? 1 : 2;
    const int baza = z.Kierunek >= 5 ? 3 : 0;
    const std::array<double, 9>& T = uklady[static_cast<std::size_t>(z.Wezel)];
    std::array<double, 3> d{};
    for (int a = 0; a < 3; ++a)
      for (int g = 0; g < 3; ++g) d[static_cast<std::size_t>(a)] += T[static_cast<std::size_t>(3 * a + g)] * o.A(g, os);
    std::vector<double> x(n, 0.0);
    bool wolny = false;
    for (int a = 0; a < 3; ++a)
      if (const std::size_t e = rownanie(z.Wezel, baza + a); e && std::fabs(d[static_cast<std::size_t>(a)]) > 1e-9) {
        x[e - 1] = d[static_cast<std::size_t>(a)];
        wolny = true;
      }
    // A direction the solver's model holds.
    if (!wolny) {
      z.Sztywnosc = 1e20;
      continue;
    }
    if (!uklad.Rozwiaz(pierwsza ? 0 : 1, x)) return nieRozwiazane();
    pierwsza = false;
    double f = 0;
    for (int a = 0; a < 3; ++a)
      if (const std::size_t e = rownanie(z.Wezel, baza + a)) f += d[static_cast<std::size_t>(a)] * x[e - 1];
    z.Sztywnosc = f != 0 && std::fabs(f) < 10 ? std::fabs(1 / f) : 0;
  }
  return true;
}

// One plane of the member; false when no critical force was found.
bool WyboczenieWPlaszczyznie(Obliczenie& o, int plaszczyzna, bool przegubowo, double& Ncr, double& Mu) {
  Wyniki& w = o.w;
  TStanWyboczenia& s = o.s;
  const std::vector<std::int32_t>& prety = s.ZbiorWyboru;
  Ncr = 0;
  Mu = 1.0;
  if (przegubowo) {
    // The whole member as one pin-ended bar of its first bar's section.
    const TStaleBelki k = o.Stale(prety.front());
    const Punkt3 a = w.WspolrzedneWezlow[static_cast<std::size_t>(s.PierwszyWezelPreta - 1)];
    const Punkt3 b = w.WspolrzedneWezlow[static_cast<std::size_t>(s.OstatniWezelPreta - 1)];
    const double L = std::sqrt((b[0] - a[0]) * (b[0] - a[0]) + (b[1] - a[1]) * (b[1] - a[1]) + (b[2] - a[2]) * (b[2] - a[2]));
    const double I = MomentPlaszczyzny(k, plaszczyzna, o.Pret(prety.front()).ObrotPrzekroju);
    if (L > 0) Ncr = std::numbers::pi * std::numbers::pi * k.E * I / (L * L) / 100000;
    if (s.PostacWyboczenia.empty()) s.PostacWyboczenia.push_back({0, 0});
    return true;
  }
  // The analysis nodes: the member's nodes and the bars' intermediate points.
  std::size_t ile = o.wezly.size();
  for (std::int32_t p : prety)
    ile += static_cast<std::size_t>(std::max(0, w.PunktyPosrednie.size() >= static_cast<std::size_t>(p)
                                                    ? w.PunktyPosrednie[static_cast<std::size_t>(p - 1)]
                                                    : 0));
  const std::size_t n = 2 * ile;
  if (s.TrybWyboczenia && s.PostacWyboczenia.size() != ile) s.PostacWyboczenia.assign(ile, {0, 0});
  MacierzPasmowa K(n), Kg(n);
  const std::array<int, 4> T = plaszczyzna == 1 ? std::array<int, 4>{2, 6, 8, 12} : std::array<int, 4>{3, 5, 9, 11};
  std::vector<std::size_t> rownanie(o.wezly.size(), 0);  // the deflection equation of each member node
  std::size_t baza = 0;
  double L = 0, E = 0, I = 0;
  int przekroj = 0, material = 0;
  bool mieszane = false;
  for (std::size_t i = 0; i < prety.size(); ++i) {
    const TPret& p = o.Pret(prety[i]);
    if (przekroj != 0 && p.Przekroj != 0 && p.Przekroj != przekroj) mieszane = true;
    if (material != 0 && p.Material != 0 && p.Material != material) mieszane = true;
    if (p.Przekroj != 0) przekroj = p.Przekroj;
    if (p.Material != 0) material = p.Material;
    const TStaleBelki k = o.Stale(prety[i]);
    E = k.E;
    I = MomentPlaszczyzny(k, plaszczyzna, p.ObrotPrzekroju);
    const double Lb = DlugoscPreta(w, prety[i]);
    L += Lb;
    const std::int32_t m = static_cast<std::size_t>(prety[i]) <= w.PunktyPosrednie.size()
                               ? std::max(0, w.PunktyPosrednie[static_cast<std::size_t>(prety[i] - 1)])
                               : 0;
    const double le = Lb / (m + 1);
    if (!(le > 0)) return false;
    const Macierz12 Ke = MacierzSztywnosciPreta(false, p.ObrotPrzekroju, k, le);
    const Macierz12 Ge = MacierzGeometrycznaPreta(le);
    for (std::int32_t e = 0; e <= m; ++e) {
      K.DodajElement(Ke, T, baza);
      Kg.DodajElement(Ge, T, baza);
      baza += 2;
    }
    rownanie[i + 1] = baza;
  }
  if (!(L > 0)) return false;
  auto dodaj = [&](std::size_t r, double v) { K.Przekatna(r) += v; };
  const TypModeluZadania typ = w.TypModelu();
  const bool przestrzenny = typ == TypModeluZadania::Rama3D || typ == TypModeluZadania::Powloka;
  // Supports: the first record at a node held along y' or z'.
  if (o.saTypy) {
    for (std::size_t i = 0; i < o.wezly.size(); ++i) {
      const TWezelPreta& n = o.wezly[i];
      if (n.PrzesuwY != Podparty && n.PrzesuwZ != Podparty) continue;
      for (const TPodpora& p : o.podpory) {
        if (!o.TenSamWezel(n.Wezel, o.Pozycja(p.Wezel))) continue;
        const TTypPodpory* t = o.Typ(p);
        const std::array<double, 6> k = t ? SprezynyPodpory(p, *t) : std::array<double, 6>{};
        auto lokalnie = [&](int przesuniecie, int a) {
          double v = 0;
          for (int r = 0; r < 3; ++r) v += k[static_cast<std::size_t>(przesuniecie + r)] * o.A(r, a);
          return std::fabs(v);
        };
        const double normowa = 2.0 * E * I / L / 100000, przegubowa = 0.2 * E * I / L / 100000;
        if (plaszczyzna == 1) {
          dodaj(rownanie[i], lokalnie(0, 1));
          dodaj(rownanie[i] + 1, s.StopaNormowa ? (n.ObrotZ == Podparty ? normowa : przegubowa) : lokalnie(3, 2));
        } else {
          dodaj(rownanie[i], lokalnie(0, 2));
          if (s.StopaNormowa && przestrzenny)
            dodaj(rownanie[i] + 1, n.ObrotY == Podparty ? normowa : przegubowa);
          else
            dodaj(rownanie[i] + 1, lokalnie(3, 1));
        }
        break;
      }
    }
  }
  // Removed degrees of freedom are held like rigid supports.
  if (o.saZwolnienia) {
    for (std::size_t i = 0; i < o.wezly.size(); ++i) {
      const TWezelPreta& n = o.wezly[i];
      if (n.PrzesuwY != Podparty && n.PrzesuwZ != Podparty) continue;
      for (const TZwolnienieStopni& z : o.zwolnienia) {
        if (!o.TenSamWezel(n.Wezel, o.Pozycja(z.Wezel))) continue;
        auto lokalnie = [&](int przesuniecie, int a) {
          double v = 0;
          for (int r = 0; r < 3; ++r) v += (z.Stopnie[przesuniecie + r] ? Sztywna : 0.0) * o.A(r, a);
          return std::fabs(v);
        };
        dodaj(rownanie[i], lokalnie(0, plaszczyzna == 1 ? 1 : 2));
        dodaj(rownanie[i] + 1, lokalnie(3, plaszczyzna == 1 ? 2 : 1));
        break;
      }
    }
  }
  // Straight beams and plane frames are held at both ends out of their plane.
  if (plaszczyzna == 2 && (typ == TypModeluZadania::BelkaProsta || typ == TypModeluZadania::RamaPlaska)) {
    dodaj(rownanie.front(), Sztywna);
    dodaj(rownanie.back(), Sztywna);
  }
  // The rest of the structure: the exact springs, or the simplified rules.
  if (s.WyboczenieScisle) {
    for (const TSprezynaWezla& z : o.sprezyny)
      for (std::size_t i = 0; i < o.wezly.size(); ++i) {
        if (o.wezly[i].Wezel != z.Wezel) continue;
        if (plaszczyzna == 1 && (z.Kierunek == 2 || z.Kierunek == 6)) dodaj(rownanie[i] + (z.Kierunek == 6), z.Sztywnosc);
        if (plaszczyzna == 2 && (z.Kierunek == 3 || z.Kierunek == 5)) dodaj(rownanie[i] + (z.Kierunek == 5), z.Sztywnosc);
      }
  }
  for (std::size_t i = 0; i < o.wezly.size() && !s.WyboczenieScisle; ++i) {
    const TWezelPreta& n = o.wezly[i];
    if ((i == 0 || i + 1 == o.wezly.size()) && n.Kontynuacja != 0)
      dodaj(rownanie[i] + 1, SztywnoscPretaKontynuacji(o, n.Kontynuacja, plaszczyzna));
    if ((plaszczyzna == 1 ? n.PrzesuwY : n.PrzesuwZ) == Sasiad) dodaj(rownanie[i], 1e6);
    if ((plaszczyzna == 1 ? n.ObrotZ : n.ObrotY) == Sasiad)
      dodaj(rownanie[i] + 1, SztywnoscPretowPoprzecznych(o, n.Wezel, plaszczyzna));
  }
  double lambda = 0;
  std::vector<double> x;
  if (!NajmniejszaWartoscWlasna(K, Kg, lambda, x)) return false;
  const double NE = mieszane ? 0.0 : std::numbers::pi * std::numbers::pi * E * I / (L * L) / 100000;
  if (std::fabs(lambda) <= 1e-6) return false;
  Ncr = lambda;
  if (s.TrybWyboczenia)
    for (std::size_t j = 0; j < ile; ++j) s.PostacWyboczenia[j][static_cast<std::size_t>(plaszczyzna - 1)] = x[2 * j];
  Mu = std::sqrt(NE / lambda);
  return true;
}

// The sway questions at the member nodes restrained by neighbouring bars.
void PytajOWezly(Obliczenie& o) {
  TStanWyboczenia& s = o.s;
  int c = 0;
  for (const TWezelPreta& n : o.wezly) c += n.PrzesuwY;
  const TPret& pierwszy = o.Pret(s.ZbiorWyboru.front());
  const TPret& ostatni = o.Pret(s.ZbiorWyboru.back());
  auto przegub = [](const TPret& p) { return p.Koniec1 > 0 || p.Koniec2 > 0; };
  if (c == 2 && o.wezly.front().Kontynuacja == 0 && o.wezly.back().Kontynuacja == 0 && przegub(pierwszy) &&
      przegub(ostatni))
    c = 0;
  if (c <= 0) return;
  const auto& P = o.w.Rysunek.PunktyEkranu;
  for (TWezelPreta& n : o.wezly) {
    if (n.PrzesuwY != Sasiad) continue;
    const ui::TPoint p = n.Wezel >= 1 && static_cast<std::size_t>(n.Wezel) <= P.size()
                             ? P[static_cast<std::size_t>(n.Wezel - 1)]
                             : ui::TPoint{};
    PytajOPrzesuwnosc(o.w, p.X, p.Y);
    if ((s.PrzesuwnoscY == MiJeden && s.PrzesuwnoscZ == MiJeden) || s.WyboczenieScisle) return;
    if (s.PrzesuwnoscZ == Przesuwny) n.PrzesuwZ = Wolny;
    if (s.PrzesuwnoscY == Przesuwny) n.PrzesuwY = Wolny;
    // Each answered node leaves one neighbour restraint less to ask about.
    --c;
    if (c <= 1) return;
  }
}

}  // namespace

std::array<double, 6> SztywnoscFundamentu(const TTypPodpory& t) {
  const double C = t.ModulC, dx = t.FundamentX, dy = t.FundamentY;
  const double dz = t.CiezarDolnego;  // the record's third footing size (offset 176)
  return {C * dy * dz,
          C * dz * dx,
          C * dx * dy,
          C * dx * (dy * dy * dy + dz * dz * dz) / 12 * 1000,
          C * dy * (dz * dz * dz + dx * dx * dx) / 12 * 1000,
          C * dz * (dx * dx * dx + dy * dy * dy) / 12 * 1000};
}

bool WyznaczWyboczeniePreta(Wyniki& w, TWynikWyboczenia& wynik) {
  TStanWyboczenia& s = w.Wyboczenie;
  std::vector<std::int32_t>& prety = s.ZbiorWyboru;
  if (prety.empty()) return false;
  Obliczenie o{w, s};
  static_cast<void>(CzytajPlik(w, w.Plik("PRZ", sizeof(TPrzekroj)), o.przekroje));  // its message is shown
  static_cast<void>(CzytajPlik(w, w.Plik("MAT", sizeof(TMaterial)), o.materialy));  // its message is shown
  const TypModeluZadania typ = w.TypModelu();
  const bool krata = typ == TypModeluZadania::KrataPlaska || typ == TypModeluZadania::Krata3D;
  // Trusses and axial-force bars: the first bar alone.
  if ((krata && prety.size() >= 2) || o.Pret(prety.front()).RodzajPreta == 3) {
    prety.resize(1);
    s.PierwszyWezelPreta = o.Pret(prety[0]).Wezel1;
    s.OstatniWezelPreta = o.Pret(prety[0]).Wezel2;
  }
  const TPret& p0 = o.Pret(prety.front());
  // Pin-ended in both planes.
  if ((prety.size() == 1 && (krata || p0.RodzajPreta == 3)) || (p0.Koniec1 == 1 && p0.Koniec2 == 1)) {
    s.NieWyznaczonoY = !WyboczenieWPlaszczyznie(o, 1, true, wynik.NcrY, wynik.MuY);
    s.NieWyznaczonoZ = !WyboczenieWPlaszczyznie(o, 2, true, wynik.NcrZ, wynik.MuZ);
    return true;
  }
  if (prety.size() >= 2 && !PretProsty(w, prety)) {
    Komunikat(w, "UWAGA", "Pręt jest krzywy lub", "nie ma spójnego układu współrzędnych");
    return false;
  }
  // The member's nodes in order from its first node.
  o.wezly.push_back({s.PierwszyWezelPreta});
  for (std::int32_t n : prety) {
    const TPret& p = o.Pret(n);
    o.wezly.push_back({p.Wezel1 == o.wezly.back().Wezel ? p.Wezel2 : p.Wezel1});
  }
  if (!WspolrzedneLokalnePreta(w, prety.front(), o.R)) return false;
  // Valence: bar ends, supports and releases at every node.
  const std::size_t N = w.WspolrzedneWezlow.size();
  std::vector<int> walencja(N + 1, 0);
  auto policz = [&](std::int32_t k) {
    if (k >= 1 && static_cast<std::size_t>(k) <= N) ++walencja[static_cast<std::size_t>(k)];
  };
  for (const TPret& p : w.ElementyPretowe) policz(p.Wezel1), policz(p.Wezel2);
  PlikZadania typy = w.Plik("TYP", sizeof(TTypPodpory)), wie = w.Plik("WIE", sizeof(TZwolnienieStopni));
  static_cast<void>(CzytajPlik(w, w.Plik("POD", sizeof(TPodpora)), o.podpory));  // its message is shown
  o.saTypy = typy.Istnieje() && CzytajPlik(w, typy, o.typy);
  o.saZwolnienia = wie.Istnieje() && CzytajPlik(w, wie, o.zwolnienia);
  for (const TPodpora& p : o.podpory) policz(o.Pozycja(p.Wezel));
  for (const TZwolnienieStopni& z : o.zwolnienia) policz(o.Pozycja(z.Wezel));
  // Supports and removed degrees of freedom in the member's axes.
  if (o.saTypy)
    for (const TPodpora& p : o.podpory)
      if (TWezelPreta* n = WezelCzlonu(o, o.Pozycja(p.Wezel))) {
        StanyZFlag(o, p.Stopnie, *n);
        if (const TTypPodpory* t = o.Typ(p)) n->RodzajPodpory = t->Rodzaj;
      }
  if (o.saZwolnienia)
    for (const TZwolnienieStopni& z : o.zwolnienia)
      if (TWezelPreta* n = WezelCzlonu(o, o.Pozycja(z.Wezel))) StanyZFlag(o, z.Stopnie, *n);
  // Neighbouring bars: continuations of the member and bars across it.
  const bool plaska = Plaska(w);
  for (TWezelPreta& n : o.wezly) {
    const Punkt3 P = w.WspolrzedneWezlow[static_cast<std::size_t>(n.Wezel - 1)];
    for (std::size_t j = 0; j < w.ElementyPretowe.size(); ++j) {
      const std::int32_t nr = static_cast<std::int32_t>(j + 1);
      if (std::find(prety.begin(), prety.end(), nr) != prety.end()) continue;
      const TPret& b = w.ElementyPretowe[j];
      std::int32_t koniec = 0, inny = 0;
      if (o.TenSamWezel(n.Wezel, b.Wezel1)) koniec = b.Wezel1, inny = b.Wezel2;
      else if (o.TenSamWezel(n.Wezel, b.Wezel2)) koniec = b.Wezel2, inny = b.Wezel1;
      if (koniec == 0 || inny < 1 || static_cast<std::size_t>(inny) > N) continue;
      const Punkt3 Q = w.WspolrzedneWezlow[static_cast<std::size_t>(inny - 1)];
      double a = 0, c = 0;
      for (int r = 0; r < 3; ++r) {
        a += (Q[static_cast<std::size_t>(r)] - P[static_cast<std::size_t>(r)]) * o.A(r, 1);
        c += (Q[static_cast<std::size_t>(r)] - P[static_cast<std::size_t>(r)]) * o.A(r, 2);
      }
      if (koniec == n.Wezel && walencja[static_cast<std::size_t>(inny)] > 1 && std::fabs(a) < 0.01 &&
          std::fabs(c) < 0.01)
        n.Kontynuacja = nr;
      if (std::fabs(a) > 1e-6 && std::fabs(c / a) <= 1) {
        if (n.PrzesuwY != Podparty) n.PrzesuwY = Sasiad;
        if (n.ObrotZ != Podparty) n.ObrotZ = Sasiad;
      }
      if (plaska) {
        if (n.PrzesuwZ != Podparty) n.PrzesuwZ = Sasiad;
      } else if (std::fabs(c) > 1e-6 && std::fabs(a / c) <= 1) {
        if (n.PrzesuwZ != Podparty) n.PrzesuwZ = Sasiad;
        if (n.ObrotY != Podparty) n.ObrotY = Sasiad;
      }
    }
  }
  // The footing question at fixed bases; the last answer holds for all.
  if (s.PytajOStope) {
    const auto& E = w.Rysunek.PunktyEkranu;
    for (const TWezelPreta& n : o.wezly) {
      if (n.RodzajPodpory != TRodzajPodpory::Sztywna || (n.ObrotY != Podparty && n.ObrotZ != Podparty)) continue;
      const ui::TPoint p = static_cast<std::size_t>(n.Wezel) <= E.size() ? E[static_cast<std::size_t>(n.Wezel - 1)]
                                                                         : ui::TPoint{};
      PytajOSztywnoscStopy(w, p.X, p.Y);
    }
  }
  s.WyboczenieScisle = false;
  s.PierwszePytanie = true;
  PytajOWezly(o);
  // The exact mode falls back to the simplified one, whose node questions
  // are asked again (without "Ścisłe").
  while (s.WyboczenieScisle && !PodatnoscKonstrukcji(o)) {
    s.WyboczenieScisle = false;
    PytajOWezly(o);
  }
  s.NieWyznaczonoY = !WyboczenieWPlaszczyznie(o, 1, s.PrzesuwnoscY == MiJeden, wynik.NcrY, wynik.MuY);
  s.NieWyznaczonoZ = !WyboczenieWPlaszczyznie(o, 2, s.PrzesuwnoscZ == MiJeden, wynik.NcrZ, wynik.MuZ);
  if (plaska) {
    s.NieWyznaczonoZ = false;
    wynik.MuZ = 1.0;
  }
  return true;
}

}  // namespace qd6::wyniki
