#include "solver/transformacje.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/osie_preta.h"
#include "solver/solver.h"

namespace qd6::kalder {

namespace {

void Jednostkowa(Macierz3 M) {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) M[i][j] = i == j ? 1.0L : 0.0L;
}

// Block-diagonal transformation of n degrees of freedom (at most 30, five
// nodes of six): 3 x 3 blocks on the groups that start where `Dodaj` puts
// them, the unit elsewhere. Each column keeps its rows that can be non-zero
// in increasing order, so that a product sums its terms in that order; the
// tables live on the stack, as the element stages turn every element.
struct TransformacjaBlokowa {
  static constexpr int kNajwiecej = 30;
  int n = 0;
  int ile[kNajwiecej];
  int wiersze[kNajwiecej][3];
  long double wartosci[kNajwiecej][3];

  explicit TransformacjaBlokowa(int n_) : n(std::min(n_, kNajwiecej)) {
    for (int c = 0; c < n; ++c) {
      ile[c] = 1;
      wiersze[c][0] = c;
      wartosci[c][0] = 1.0L;
    }
  }
  void Dodaj(int start, const Macierz3 t) {
    for (int j = 0; j < 3 && start + j < n; ++j) {
      const int c = start + j;
      ile[c] = 0;
      for (int i = 0; i < 3 && start + i < n; ++i) {
        wiersze[c][ile[c]] = start + i;
        wartosci[c][ile[c]++] = t[i][j];
      }
    }
  }
  // The rows k that can be non-zero in column c, with T(k, c).
  template <class F>
  void Kolumna(int c, F&& f) const {
    for (int q = 0; q < ile[c]; ++q) f(wiersze[c][q], wartosci[c][q]);
  }
};

// Sums of products in extended precision, four at a time: each sum takes
// its terms in the order of the column's rows, from zero, as one sum alone
// would (so the results are those of one sum after another to the last
// bit), and the four chains of additions run side by side.
//   out[i] = sum over q of a(i, k_q) * v_q,   (k_q, v_q) the column c of T,
// for the four i from i0 (fewer at the end: `ile`).
template <class A>
void CzterySumy(const TransformacjaBlokowa& t, int c, int ile, A&& a, long double* out) {
  long double s0 = 0, s1 = 0, s2 = 0, s3 = 0;
  for (int q = 0; q < t.ile[c]; ++q) {
    const int k = t.wiersze[c][q];
    const long double v = t.wartosci[c][q];
    s0 += a(0, k) * v;
    if (ile > 1) s1 += a(1, k) * v;
    if (ile > 2) s2 += a(2, k) * v;
    if (ile > 3) s3 += a(3, k) * v;
  }
  out[0] = s0;
  if (ile > 1) out[1] = s1;
  if (ile > 2) out[2] = s2;
  if (ile > 3) out[3] = s3;
}

// M (rows x n, stored in m with row stride `krok`) := M T.
template <class Wartosc>
void PomnozPrzezT(Wartosc* m, int wiersze, int krok, const TransformacjaBlokowa& t) {
  constexpr int N = TransformacjaBlokowa::kNajwiecej;
  long double M[4][N], wynik[N][4];
  for (int r0 = 0; r0 < wiersze; r0 += 4) {
    const int ile = std::min(4, wiersze - r0);
    for (int i = 0; i < ile; ++i)
      for (int c = 0; c < t.n; ++c) M[i][c] = m[(r0 + i) * krok + c].Wartosc();
    for (int c = 0; c < t.n; ++c)
      CzterySumy(t, c, ile, [&](int i, int k) { return M[i][k]; }, wynik[c]);
    for (int i = 0; i < ile; ++i)
      for (int c = 0; c < t.n; ++c) m[(r0 + i) * krok + c].Ustaw(wynik[c][i]);
  }
}

// K (n x n, row stride krok) := T' K T: first K T, then T' (K T), whose
// entry (r, c) sums T(m, r) KT(m, c) over the rows m of column r of T.
void TransformujSztywnosc(Extended10* k, int krok, const TransformacjaBlokowa& t) {
  constexpr int N = TransformacjaBlokowa::kNajwiecej;
  const int n = t.n;
  long double K[N * N], KT[N * N], cztery[4];
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) K[r * n + c] = k[r * krok + c].Wartosc();
  for (int r0 = 0; r0 < n; r0 += 4) {
    const int ile = std::min(4, n - r0);
    for (int c = 0; c < n; ++c) {
      CzterySumy(t, c, ile, [&](int i, int m) { return K[(r0 + i) * n + m]; }, cztery);
      for (int i = 0; i < ile; ++i) KT[(r0 + i) * n + c] = cztery[i];
    }
  }
  for (int r = 0; r < n; ++r)
    for (int c0 = 0; c0 < n; c0 += 4) {
      const int ile = std::min(4, n - c0);
      CzterySumy(t, r, ile, [&](int i, int m) { return KT[m * n + c0 + i]; }, cztery);
      for (int i = 0; i < ile; ++i) k[r * krok + c0 + i].Ustaw(cztery[i]);
    }
}

// True when T is the unit matrix exactly: turning by it changes no value
// (each product is the value times 1 plus terms times 0), so it is skipped.
bool JestJednostkowa(const Macierz3 T) {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      if (T[i][j] != (i == j ? 1.0L : 0.0L)) return false;
  return true;
}

void KoniecLubR(const Solver& s, const Macierz3 R, int wezel, Macierz3 T) {
  if (s.wezly.UkladWezla.empty()) {
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) T[i][j] = R[i][j];
  } else {
    TransformacjaKoncaElementu(s, R, wezel, T);
  }
}

}  // namespace

bool MacierzTransformacjiPreta(bool Domyslny, Macierz3 R, long double Dx, long double Dy, long double Dz,
                               long double Vx, long double Vy, long double Vz, int typModelu) {
  const long double d[3] = {Dx, Dy, Dz}, r[3] = {Vx, Vy, Vz};
  if (Domyslny) return OsieDomyslnePreta(typModelu, d, R);
  return OsieZKierunku(d, r, R);
}

void TransformacjaKoncaElementu(const Solver& s, int wezel, Macierz3 T) {
  TransformacjaKoncaElementu(s, s.MacierzElementu, wezel, T);
}

void TransformacjaKoncaElementu(const Solver& s, const Macierz3 R, int wezel, Macierz3 T) {
  const TabliceWezlow& t = s.wezly;
  const std::int32_t c =
      wezel >= 1 && wezel <= static_cast<int>(t.UkladWezla.size()) ? t.UkladWezla[wezel - 1] : 0;
  if (c <= 0) {
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) T[i][j] = R[i][j];
    return;
  }
  // The node's system.
  TUkladWezla u{};
  bool jest = false;
  if (c > t.LiczbaKIW + t.LiczbaKIG) {
    const std::int64_t k = c - t.LiczbaKIW - t.LiczbaKIG;
    if (k <= static_cast<std::int64_t>(t.RekordyPOD.size())) {
      u.Wezel = t.RekordyPOD[k - 1].Wezel;
      u.Rodzaj = RodzajUkladuWezla::Katy;
      u.KatZ = t.RekordyPOD[k - 1].Kat;
      jest = true;
    }
  } else if (c > t.LiczbaKIW) {
    if (c - t.LiczbaKIW <= static_cast<std::int64_t>(t.RekordyKIG.size())) {
      u = t.RekordyKIG[c - t.LiczbaKIW - 1];
      jest = true;
    }
  } else if (c <= static_cast<std::int64_t>(t.RekordyKIW.size())) {
    u = t.RekordyKIW[c - 1];
    jest = true;
  }
  long double S[3][3];
  Jednostkowa(S);
  if (jest && u.Rodzaj == RodzajUkladuWezla::Katy) {
    const long double rad = std::numbers::pi_v<long double> / 180.0L;
    if (u.KatX != 0) {
      const long double co = std::cos(u.KatX * rad), si = std::sin(u.KatX * rad);
      const long double M[3][3] = {{1, 0, 0}, {0, co, si}, {0, -si, co}};
      std::copy(&M[0][0], &M[0][0] + 9, &S[0][0]);
    } else if (u.KatY != 0) {
      const long double co = std::cos(u.KatY * rad), si = std::sin(u.KatY * rad);
      const long double M[3][3] = {{co, 0, -si}, {0, 1, 0}, {si, 0, co}};
      std::copy(&M[0][0], &M[0][0] + 9, &S[0][0]);
    } else if (u.KatZ != 0) {
      const long double co = std::cos(u.KatZ * rad), si = std::sin(u.KatZ * rad);
      const long double M[3][3] = {{co, si, 0}, {-si, co, 0}, {0, 0, 1}};
      std::copy(&M[0][0], &M[0][0] + 9, &S[0][0]);
    }
  } else if (jest) {
    std::array<double, 3> p{0, 0, 0};
    if (wezel >= 1 && wezel <= static_cast<int>(t.Wspolrzedne.size())) p = t.Wspolrzedne[wezel - 1];
    MacierzTransformacjiPreta(false, S, static_cast<long double>(u.Punkt1[0]) - p[0],
                              static_cast<long double>(u.Punkt1[1]) - p[1], static_cast<long double>(u.Punkt1[2]) - p[2],
                              static_cast<long double>(u.Punkt2[0]) - p[0], static_cast<long double>(u.Punkt2[1]) - p[1],
                              static_cast<long double>(u.Punkt2[2]) - p[2], s.Naglowek().TypModelu);
  }
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      long double v = 0;
      for (int k = 0; k < 3; ++k) v += R[i][k] * S[j][k];
      T[i][j] = v;
    }
}

void ObrotyKoncowPreta(const Solver& s, const TDaneSolveraBES& pret, Macierz3 T1, Macierz3 T2) {
  ObrotyKoncowPreta(s, s.MacierzElementu, pret, T1, T2);
}

void ObrotyKoncowPreta(const Solver& s, const Macierz3 R, const TDaneSolveraBES& pret, Macierz3 T1, Macierz3 T2) {
  KoniecLubR(s, R, pret.Dane.Wezel1, T1);
  KoniecLubR(s, R, pret.Dane.Wezel2, T2);
}

void TransformujMacierzePreta(const Solver& s, const TDaneSolveraBES& pret, TMacierzPreta& sztywnosc,
                              TWynikowaPreta& wyniki) {
  TransformujMacierzePreta(s, s.MacierzElementu, pret, sztywnosc, wyniki);
}

void TransformujMacierzePreta(const Solver& s, const Macierz3 R, const TDaneSolveraBES& pret,
                              TMacierzPreta& sztywnosc, TWynikowaPreta& wyniki) {
  long double T1[3][3], T2[3][3];
  ObrotyKoncowPreta(s, R, pret, T1, T2);
  if (JestJednostkowa(T1) && JestJednostkowa(T2)) return;
  auto Buduj = [&](int n) {
    TransformacjaBlokowa t(2 * n);
    for (int g = 0; g < n / 3; ++g) {
      t.Dodaj(3 * g, T1);
      t.Dodaj(n + 3 * g, T2);
    }
    return t;
  };
  const int n = std::min<int>(sztywnosc.StopnieWezla, 6);
  if (n > 0) TransformujSztywnosc(&sztywnosc.K[0][0], 12, Buduj(n));
  const int nw = std::min<int>(wyniki.StopnieWezla, 6);
  if (nw > 0) {
    const auto t = Buduj(nw);
    PomnozPrzezT(&wyniki.A[0][0], 12, 12, t);
    if (wyniki.UzyteB) PomnozPrzezT(&wyniki.B[0][0], 12, 12, t);
  }
}

void TransformujMacierzeElementuPlaskiego(const Solver& s, const TDaneSolveraPLS& element, TMacierzPlaska& sztywnosc,
                                          TWynikowaPlaska& wyniki) {
  TransformujMacierzeElementuPlaskiego(s, s.MacierzElementu, element, sztywnosc, wyniki);
}

void TransformujMacierzeElementuPlaskiego(const Solver& s, const Macierz3 R, const TDaneSolveraPLS& element,
                                          TMacierzPlaska& sztywnosc, TWynikowaPlaska& wyniki) {
  const int m = std::min<int>(sztywnosc.LiczbaWezlow, 5);
  if (m <= 0) return;
  TransformacjaBlokowa t(6 * m);
  bool jednostkowa = true;
  for (int k = 0; k < m; ++k) {
    long double T[3][3];
    KoniecLubR(s, R, element.Dane.Wezly[k], T);
    jednostkowa = jednostkowa && JestJednostkowa(T);
    t.Dodaj(6 * k, T);
    t.Dodaj(6 * k + 3, T);
  }
  if (jednostkowa) return;
  TransformujSztywnosc(&sztywnosc.K[0][0], 30, t);
  PomnozPrzezT(&wyniki.S[0][0], 7, 30, t);
}

}  // namespace qd6::kalder
