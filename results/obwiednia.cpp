#include "results/obwiednia.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <numeric>

#include "results/obwiednia_wybor.h"

namespace qd6::wyniki {

namespace {

using obwiednia::Pamiec;
using obwiednia::Struktura;

// Byte-wise equality of a span and a stored copy (a changed sign of zero or
// a NaN counts as a change, so the copy always mirrors the data).
template <class T>
bool Rowne(std::span<const T> a, const std::vector<T>& b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

bool Rowne(std::span<const TZaleznoscWariantu> a, const std::vector<TZaleznoscWariantu>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].Wariant != b[i].Wariant || a[i].Liczba != b[i].Liczba || a[i].Nieobecnosc != b[i].Nieobecnosc ||
        a[i].Numery != b[i].Numery)
      return false;
  return true;
}

// The variant data in plain arrays indexed by the variant number (entry 0
// unused; entries beyond a short array take the defaults), with what follows
// from it alone: the factors of the sums, the permanent variants, the state
// of the automatic EN mode and the structure of the admissible combinations.
// An envelope asks the engine place by place with the same data, so the copy
// is kept between calls and rebuilt only when the data differ from it.
struct Magazyn {
  int V = -1;
  // The data as copied.
  std::vector<std::int32_t> zAtrybuty;
  std::vector<double> zDyn, zPlus, zMinus;
  std::vector<TWspolczynnikiEN> zEN;
  std::vector<std::uint8_t> zZnaczniki, zScianki;
  std::array<std::vector<std::int32_t>, 10> grupy;
  std::vector<TZaleznoscWariantu> zalezne;

  std::vector<std::int32_t> kod;
  std::vector<double> dyn, plus, minus, gG, ksi, gQ, psi;
  std::vector<std::uint8_t> znacznik;
  bool saZnaczniki = false;           // some variant has a mark
  bool saScianki = false;             // some variant has the walls flag
  std::vector<double> gA, gB;         // permanent factor of 6.10a and 6.10b: |γG|·d and |γG|·d·ξ, 1.0 for code 10
  std::vector<double> fA;             // variable factor of 6.10a: d·γQ·ψ0, d·γQ with walls
  std::vector<double> dg, dgp;        // d·γQ and d·γQ·ψ0
  std::vector<double> dPlus, dMinus;  // d·(+) and d·(-)
  std::vector<int> stale;             // code 1 or 10
  int stanEN = 0;                     // 2 leading actions marked, 1 variable actions, 0 none
  Struktura S;

  bool Aktualny(const DaneObwiedni& d, int liczba) const {
    if (V != liczba || !Rowne(d.Atrybuty, zAtrybuty) || !Rowne(d.MnoznikiDynamiczne, zDyn) ||
        !Rowne(d.MnoznikiDodatnie, zPlus) || !Rowne(d.MnoznikiUjemne, zMinus) || !Rowne(d.MnoznikiEN, zEN) ||
        !Rowne(d.Znaczniki, zZnaczniki) || !Rowne(d.Scianki, zScianki) || !Rowne(d.Zaleznosci, zalezne))
      return false;
    for (std::size_t g = 0; g < 10; ++g) {
      std::span<const std::int32_t> a;
      if (g < d.GrupyWykluczen.size()) a = d.GrupyWykluczen[g];
      if (!Rowne(a, grupy[g])) return false;
    }
    return true;
  }

  void Zbuduj(const DaneObwiedni& d, int liczba) {
    V = liczba;
    zAtrybuty.assign(d.Atrybuty.begin(), d.Atrybuty.end());
    zDyn.assign(d.MnoznikiDynamiczne.begin(), d.MnoznikiDynamiczne.end());
    zPlus.assign(d.MnoznikiDodatnie.begin(), d.MnoznikiDodatnie.end());
    zMinus.assign(d.MnoznikiUjemne.begin(), d.MnoznikiUjemne.end());
    zEN.assign(d.MnoznikiEN.begin(), d.MnoznikiEN.end());
    zZnaczniki.assign(d.Znaczniki.begin(), d.Znaczniki.end());
    zScianki.assign(d.Scianki.begin(), d.Scianki.end());
    for (std::size_t g = 0; g < 10; ++g)
      if (g < d.GrupyWykluczen.size())
        grupy[g] = d.GrupyWykluczen[g];
      else
        grupy[g].clear();
    zalezne.assign(d.Zaleznosci.begin(), d.Zaleznosci.end());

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
    saZnaczniki = false;
    for (int i = 0; i < V && i < static_cast<int>(zZnaczniki.size()); ++i) {
      znacznik[i + 1] = zZnaczniki[i];
      saZnaczniki = saZnaczniki || zZnaczniki[i] != 0;
    }
    std::vector<std::uint8_t> scianki(V1, 0);
    saScianki = false;
    for (int i = 0; i < V && i < static_cast<int>(zScianki.size()); ++i) {
      scianki[i + 1] = zScianki[i];
      saScianki = saScianki || zScianki[i] != 0;
    }

    gA.assign(V1, 1.0);
    gB.assign(V1, 1.0);
    fA.assign(V1, 0.0);
    dg.assign(V1, 0.0);
    dgp.assign(V1, 0.0);
    dPlus.assign(V1, 0.0);
    dMinus.assign(V1, 0.0);
    stale.clear();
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
      dPlus[v] = dyn[v] * plus[v];
      dMinus[v] = dyn[v] * minus[v];
      if (KodStaly(kod[v])) stale.push_back(v);
      if (kod[v] == -2 || kod[v] == -3) stanEN = 2;
    }
    if (stanEN == 0)
      for (int v = 1; v <= V; ++v)
        if (kod[v] == 2 || kod[v] == 3 || kod[v] == 4) stanEN = 1;
    S.Zbuduj(zAtrybuty, grupy, zalezne, V);
  }
};

Magazyn& MagazynWatku() {
  static thread_local Magazyn m;
  return m;
}

// Scratch storage kept by the thread between calls, so that a call
// allocates next to nothing once it has grown.
struct Robocze {
  Pamiec pamiec;
  std::vector<double> y, y0, y1;
  std::vector<std::uint8_t> wybrane;
  // The base entries of the result lists in the order of counting, and per
  // extreme and component the dependent variants taken.
  std::array<std::vector<std::pair<int, std::int32_t>>, 2> bazowe;
  std::array<std::array<std::vector<std::uint8_t>, 8>, 2> zalezne;
  // Automatic EN mode: the members of the combination of 6.10b, and the
  // entries of the governing equation's list per extreme and component.
  std::vector<std::uint8_t> wybraneB;
  std::array<std::array<std::vector<std::int32_t>, 8>, 2> listaA;
  std::vector<std::int32_t> czlonkowie;
  std::vector<std::size_t> kolejnosc;
};

Robocze& RoboczeWatku() {
  static thread_local Robocze r;
  return r;
}

// The data of one call.
struct Dane {
  const UstawieniaObwiedni& u;
  const Magazyn& M;
  Robocze& R;
  int V = 0;       // variants taking part: records of the values
  int n = 0;       // components
  int L = 0;       // leading component, 1-based, 0 none
  double eps = 0;  // threshold of a contribution
  std::array<bool, 8> niezerowa{};
  int skladowe[8] = {};  // the components the steps run over: every non-zero one, or L alone
  int liczbaSkladowych = 0;
  const Wektor8* wartosci = nullptr;

  Dane(const UstawieniaObwiedni& ust, const Magazyn& m) : u(ust), M(m), R(RoboczeWatku()) {}

  double W(int v, int c) const { return wartosci[v - 1][c]; }
  std::int32_t Kod(int v) const { return M.kod[v]; }
  double d(int v) const { return M.dyn[v]; }
  double Plus(int v) const { return M.plus[v]; }
  double Minus(int v) const { return M.minus[v]; }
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
  void Przygotuj() {
    const std::size_t V1 = static_cast<std::size_t>(V) + 1;
    for (auto* t : {&R.y, &R.y0, &R.y1})
      if (t->size() < V1) t->resize(V1);
    if (R.wybrane.size() < V1) R.wybrane.resize(V1);
    if (R.wybraneB.size() < V1) R.wybraneB.resize(V1);
    if (R.czlonkowie.size() < V1) R.czlonkowie.resize(V1);
  }
};

// x when positive, else +0: a select by bit mask, so that the loops over
// variants of either sign at random do not branch on every value.
inline double Dodatnia(double x) {
  return std::bit_cast<double>(std::bit_cast<std::uint64_t>(x) &
                               (std::uint64_t{0} - static_cast<std::uint64_t>(x > 0)));
}

void TrybWyboru(Dane& D, WynikObwiedni& wy) {
  Wektor8& maks = wy.Maksimum;
  Wektor8& min = wy.Minimum;
  wy.WariantyMaksimum.assign(1, Warianty8{});
  wy.WariantyMinimum.assign(1, Warianty8{});
  for (int c = 0; c < D.n; ++c) {
    maks[c] = -1e20;
    min[c] = 1e20;
  }
  const bool obl = D.u.StaleObliczeniowe;
  for (int v = 1; v <= D.V; ++v) {
    if (D.Kod(v) != D.u.AtrybutWyboru) continue;
    if (D.L == 0) {
      for (int c = 0; c < D.n; ++c) {
        double x = D.d(v) * D.W(v, c);
        if (obl) x *= D.W(v, c) > 0 ? D.Plus(v) : D.Minus(v);
        if (x > maks[c]) {
          maks[c] = x;
          wy.WariantyMaksimum[0][c] = v;
        }
        if (x < min[c]) {
          min[c] = x;
          wy.WariantyMinimum[0][c] = v;
        }
      }
    } else {
      int l = D.L - 1;
      double f = D.d(v);
      if (obl) f *= D.W(v, l) < 0 ? D.Minus(v) : D.Plus(v);
      if (f * D.W(v, l) > maks[l]) {
        wy.WariantyMaksimum[0][l] = v;
        for (int c = 0; c < D.n; ++c) maks[c] = f * D.W(v, c);
      }
      if (f * D.W(v, l) < min[l]) {
        wy.WariantyMinimum[0][l] = v;
        for (int c = 0; c < D.n; ++c) min[c] = f * D.W(v, c);
      }
    }
  }
}

// The result lists of summation: the variable contributions of each
// component in ascending order, then the dependent variants record by
// record.
void ListySumowania(const Dane& D, WynikObwiedni& wy) {
  const Struktura& S = D.M.S;
  for (int e = 0; e < 2; ++e) {
    std::vector<Warianty8>& zbior = e == 0 ? wy.WariantyMaksimum : wy.WariantyMinimum;
    zbior.clear();
    for (const auto& [c, v] : D.R.bazowe[e]) {
      Warianty8& r = zbior.emplace_back();
      r[c] = v;
    }
    for (std::size_t j = 0; j < S.zalezne.size(); ++j)
      for (int c : D)
        if (D.R.zalezne[e][c][j]) {
          Warianty8& r = zbior.emplace_back();
          r[c] = S.zalezne[j];
        }
  }
}

void Sumowanie(Dane& D, WynikObwiedni& wy) {
  Robocze& R = D.R;
  const Struktura& S = D.M.S;
  const bool obl = D.u.Obliczeniowe, wsp = D.u.WspJednoczesnosci, pelne = D.L > 0;
  Wektor8 Sp{}, Sm{};
  for (int v : D.M.stale) {
    double fp = D.d(v), fm = D.d(v);
    if (D.u.StaleObliczeniowe) {
      fp *= D.Plus(v);
      fm *= D.Minus(v);
    }
    for (int c = 0; c < D.n; ++c) {
      if (!D.niezerowa[c]) continue;
      if (D.u.SilyPretow && c == 0) {
        Sp[c] += fm * D.W(v, c);
        Sm[c] += fp * D.W(v, c);
      } else {
        Sp[c] += fp * D.W(v, c);
        Sm[c] += fm * D.W(v, c);
      }
    }
  }

  Wektor8 wMax{}, wMin{};
  std::vector<double>& y = R.y;
  std::vector<double>& x = R.y0;  // the signed contributions
  const bool listy = D.u.Listy;
  for (int e = 0; e < 2; ++e) {
    R.bazowe[e].clear();
    if (listy)
      for (int c : D) R.zalezne[e][c].assign(S.zalezne.size(), 0);
  }
  for (int c : D) {
    for (int e = 0; e < 2; ++e) {
      const bool mx = e == 0;
      const double s = mx ? 1.0 : -1.0;
      const double* f = (obl ? (mx ? D.M.dPlus : D.M.dMinus) : D.M.dyn).data();
      const double eps = D.eps;
      for (std::int32_t v : S.bazowe) {
        const double xv = f[v] * D.W(v, c);
        x[v] = std::fabs(xv) > eps ? xv : 0.0;
        y[v] = s * x[v];
      }
      // A dependent variant counts when its own value passes the threshold.
      for (std::int32_t t : S.zalezne) {
        const double w = D.W(t, c);
        x[t] = std::fabs(w) > eps ? f[t] * w : 0.0;
        y[t] = s * x[t];
      }
      std::uint8_t* wyb = R.wybrane.data();
      const double naj = obwiednia::NajlepszyZbior(S, y.data(), wyb, wsp, R.pamiec);
      Wektor8& suma = mx ? wMax : wMin;
      if (!pelne && !wsp && !listy) {
        suma[c] += s * naj;
        continue;
      }

      // The combination's members in the order of counting.
      std::int32_t* cz = R.czlonkowie.data();
      std::size_t m = 0;
      for (std::int32_t v : S.bazowe) {
        cz[m] = v;
        m += wyb[v];
      }
      if (listy)
        for (std::size_t i = 0; i < m; ++i) R.bazowe[e].push_back({c, cz[i]});
      for (std::size_t j = 0; j < S.zalezne.size(); ++j) {
        const std::int32_t t = S.zalezne[j];
        if (listy) R.zalezne[e][c][j] = wyb[t];
        cz[m] = t;
        m += wyb[t];
      }
      if (!pelne && !wsp) {
        suma[c] += s * naj;
        continue;
      }
      // The coefficients by falling magnitude of the leading contribution;
      // of equal magnitudes the one towards the extreme first, equal values
      // in the order of counting.
      R.kolejnosc.resize(m);
      std::iota(R.kolejnosc.begin(), R.kolejnosc.end(), 0);
      if (wsp)
        std::stable_sort(R.kolejnosc.begin(), R.kolejnosc.end(), [&](std::size_t a, std::size_t b) {
          return obwiednia::PrzedWeWspolczynnikach(y[cz[a]], y[cz[b]]);
        });
      for (std::size_t i = 0; i < m; ++i) {
        const int v = cz[R.kolejnosc[i]];
        const double k = wsp ? obwiednia::WspolczynnikMiejsca(i) : 1.0;
        if (!pelne) {
          suma[c] += k * x[v];
        } else {
          for (int j = 0; j < D.n; ++j) suma[j] += k * (j == c ? x[v] : f[v] * D.W(v, j));
        }
      }
    }
  }
  if (listy) ListySumowania(D, wy);
  for (int c = 0; c < D.n; ++c) {
    wy.Maksimum[c] = D.niezerowa[c] ? Sp[c] + wMax[c] : 0;
    wy.Minimum[c] = D.niezerowa[c] ? Sm[c] + wMin[c] : 0;
  }
}

// The best variable part of equations 6.10a and 6.10b for one component and
// one extreme; the members of each equation's combination stay marked in
// R.wybrane (6.10a) and R.wybraneB (6.10b), with the leading variant of
// 6.10b.
void WariantyEN(Dane& D, int c, bool mx, double& Pa, double& Pb, std::int32_t& wiodacy) {
  Robocze& R = D.R;
  const Magazyn& M = D.M;
  const Struktura& S = M.S;
  const double s = mx ? 1.0 : -1.0;
  std::vector<double>&ya = R.y, &y0 = R.y0, &y1 = R.y1;
  const double eps = D.eps;
  const bool scianki = M.saScianki || M.stanEN != 1;
  const bool zZnacznikami = M.saZnaczniki && M.stanEN == 1;
  // The free variables straight from the values (into the arrays only
  // where another step reads them), the others into the arrays.
  obwiednia::WolneEN wolne;
  if (M.stanEN == 1 && !zZnacznikami) {
    // Sums in locals: the flag stores could otherwise alias them.
    std::uint8_t* wA = R.wybrane.data();
    std::uint8_t* wB = R.wybraneB.data();
    const double *dgp = M.dgp.data(), *dg = M.dg.data(), *fA = M.fA.data();
    double zn = 0, sa = 0, sb = 0;
    std::int32_t n = 0;
    for (std::int32_t v : S.wolne) {
      const double w = D.W(v, c);
      const double sw = std::fabs(w) > eps ? s * w : 0.0;
      const double x0 = Dodatnia(dgp[v] * sw);
      wB[v] = x0 > 0;
      sb += x0;
      const double z = Dodatnia(dg[v] * sw) - x0;
      if (z > zn) {
        zn = z;
        n = v;
      }
      if (scianki) {
        const double xa = fA[v] * sw;
        wA[v] = xa > 0;
        sa += Dodatnia(xa);
      }
    }
    wolne = {sa, sb, zn, n};
  }
  for (std::int32_t v : (M.stanEN == 1 && !zZnacznikami) ? S.niewolneBazowe : S.bazowe) {
    const double w = D.W(v, c);
    const double sw = std::fabs(w) > eps ? s * w : 0.0;
    if (scianki) ya[v] = M.fA[v] * sw;
    y0[v] = M.dgp[v] * sw;
    y1[v] = M.dg[v] * sw;
  }
  // A dependent variant accompanies with psi0 in both equations.
  for (std::int32_t t : S.zalezne) {
    const double w = D.W(t, c);
    ya[t] = y0[t] = y1[t] = std::fabs(w) > eps ? s * M.dgp[t] * w : 0.0;
  }
  wiodacy = 0;
  if (M.stanEN == 1) {
    // Without the walls flag 6.10a weighs as 6.10b without a leading action.
    if (zZnacznikami) {
      // With marks the free variables go through the arrays like the rest.
      std::uint8_t* wA = R.wybrane.data();
      std::uint8_t* wB = R.wybraneB.data();
      double zn = 0, sa = 0, sb = 0;
      std::int32_t n = 0;
      for (std::int32_t v : S.wolne) {
        wB[v] = y0[v] > 0;
        sb += Dodatnia(y0[v]);
        const double z = Dodatnia(y1[v]) - Dodatnia(y0[v]);
        if (z > zn && M.znacznik[v] == 0) {
          zn = z;
          n = v;
        }
        if (scianki) {
          wA[v] = ya[v] > 0;
          sa += Dodatnia(ya[v]);
        }
      }
      wolne = {sa, sb, zn, n};
    }
    obwiednia::NajlepszeEN(S, scianki ? ya.data() : nullptr, y0.data(), y1.data(),
                           zZnacznikami ? M.znacznik.data() : nullptr, wolne, R.wybrane.data(), R.wybraneB.data(), Pa,
                           Pb, wiodacy, R.pamiec);
    Pa *= s;
    Pb *= s;
  } else {
    Pa = s * obwiednia::NajlepszyZbior(S, ya.data(), R.wybrane.data(), false, R.pamiec);
    // The leading actions marked by the user take gamma Q.
    for (std::int32_t v : S.bazowe)
      if (D.Kod(v) < 0) y0[v] = y1[v];
    Pb = s * obwiednia::NajlepszyZbior(S, y0.data(), R.wybraneB.data(), false, R.pamiec);
  }
}

// The entries of the governing equation's list for one component: every
// member of its combination, the leading ones of 6.10b negated.
void ListaEN(const Dane& D, bool a, std::int32_t wiodacy, std::vector<std::int32_t>& l) {
  const Magazyn& M = D.M;
  const Struktura& S = M.S;
  const std::uint8_t* wyb = (a ? D.R.wybrane : D.R.wybraneB).data();
  const std::uint8_t k = wiodacy > 0 ? M.znacznik[wiodacy] : 0;
  l.resize(S.bazowe.size() + S.zalezne.size());
  std::size_t m = 0;
  if (a || (M.stanEN == 1 && k == 0)) {
    // At most the one leading variant is negated.
    for (std::int32_t v : S.bazowe) {
      l[m] = v;
      m += wyb[v];
    }
    if (!a && wiodacy > 0)
      for (std::size_t i = 0; i < m; ++i)
        if (l[i] == wiodacy) l[i] = -wiodacy;
  } else {
    for (std::int32_t v : S.bazowe) {
      const bool wiodace = M.stanEN == 1 ? (v == wiodacy || M.znacznik[v] == k) : D.Kod(v) < 0;
      l[m] = wiodace ? -v : v;
      m += wyb[v];
    }
  }
  for (std::int32_t t : S.zalezne) {
    l[m] = t;
    m += wyb[t];
  }
  l.resize(m);
}

// The governing sum of an extreme: 6.10a with gamma G, 6.10a with 1.0,
// 6.10b with xi gamma G, 6.10b with 1.0 tried in this order, a later one
// replacing only a strictly better one; `a` tells 6.10a, `jeden` the
// permanent factor 1.0.
double Rzadzaca(double Asup, double Ainf, double Bsup, double Binf, bool mx, bool& a, bool& jeden) {
  double naj = mx ? -1e10 : 1e10;
  a = true;
  jeden = false;
  const double proby[4] = {Asup, Ainf, Bsup, Binf};
  for (int i = 0; i < 4; ++i) {
    if (mx ? proby[i] > naj : proby[i] < naj) {
      naj = proby[i];
      a = i < 2;
      jeden = i == 1 || i == 3;
    }
  }
  return naj;
}

bool RzadziA(double Asup, double Ainf, double Bsup, double Binf, bool mx) {
  bool a = true, jeden = false;
  Rzadzaca(Asup, Ainf, Bsup, Binf, mx, a, jeden);
  return a;
}

void AutomatEN(Dane& D, WynikObwiedni& wy) {
  const Magazyn& M = D.M;
  Robocze& R = D.R;
  Wektor8& maks = wy.Maksimum;
  Wektor8& min = wy.Minimum;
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
  for (int e = 0; e < 2; ++e)
    for (int c = 0; c < 8; ++c) R.listaA[e][c].clear();
  // The accompanying values of a leading component are summed over the
  // governing combination's list, which is then always wanted.
  const bool listy = D.u.Listy || D.L > 0;

  // The four sums of each component and extreme, and the governing
  // equation's list (the equation is settled as in the comparison below).
  if (M.stanEN != 0) {
    for (int c : D) {
      for (int e = 0; e < 2; ++e) {
        const bool mx = e == 0;
        Sumy& s = mx ? sMax : sMin;
        double Pa = 0, Pb = 0;
        std::int32_t wiodacy = 0;
        WariantyEN(D, c, mx, Pa, Pb, wiodacy);
        s.Asup[c] += Pa;
        s.Ainf[c] += Pa;
        s.Bsup[c] += Pb;
        s.Binf[c] += Pb;
        if (listy) ListaEN(D, RzadziA(s.Asup[c], s.Ainf[c], s.Bsup[c], s.Binf[c], mx), wiodacy, R.listaA[e][c]);
      }
    }
  }

  // The governing combination of each extreme: B + A records, every
  // permanent variant named in every component (L alone when L > 0).
  auto przebuduj = [&](std::vector<Warianty8>& zbior) {
    zbior.assign(D.V, Warianty8{});
    for (int v : M.stale) {
      if (D.L > 0)
        zbior[v - 1][D.L - 1] = v;
      else
        for (int c = 0; c < D.n; ++c) zbior[v - 1][c] = v;
    }
  };
  if (listy) {
    przebuduj(wy.WariantyMaksimum);
    przebuduj(wy.WariantyMinimum);
  }

  const int odK = D.L > 0 ? D.L - 1 : 0;
  const int doK = D.L > 0 ? D.L : D.n;
  for (int e = 0; e < 2; ++e) {
    bool mx = e == 0;
    Sumy& s = mx ? sMax : sMin;
    Wektor8& wynik = mx ? maks : min;
    std::vector<Warianty8>& zbior = mx ? wy.WariantyMaksimum : wy.WariantyMinimum;
    auto& wzor = mx ? wy.WzorMaksimum : wy.WzorMinimum;
    for (int c = odK; c < doK; ++c) {
      bool a = true, jeden = false;
      wynik[c] = Rzadzaca(s.Asup[c], s.Ainf[c], s.Bsup[c], s.Binf[c], mx, a, jeden);
      wzor[c] = a ? 1 : 0;
      if (!listy) continue;
      // Entry c is still set only in the permanent variants' records.
      if (jeden)
        for (int v : M.stale) zbior[v - 1][c] = -zbior[v - 1][c];
      for (std::int32_t x : R.listaA[e][c]) zbior[std::abs(x) - 1][c] = x;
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
            f = x < 0 ? 1.0 : (a ? M.gG[v] : M.gG[v] * M.ksi[v]);
          else
            f = (x < 0 && !a) ? M.gQ[v] : M.gQ[v] * M.psi[v];
          suma += f * D.d(v) * D.W(v, j);
        }
        wynik[j] = suma;
      }
    }
  }
}

const Magazyn& Przygotuj(const DaneObwiedni& d, int V) {
  Magazyn& m = MagazynWatku();
  if (!m.Aktualny(d, V)) m.Zbuduj(d, V);
  return m;
}

int LiczbaWariantowObwiedni(const Wyniki& w) {
  return static_cast<int>(std::min<std::size_t>(w.WartosciWariantow.size(), std::max(0, w.LiczbaWariantow())));
}

}  // namespace

DaneObwiedni DaneObwiedniWynikow(const Wyniki& w) {
  DaneObwiedni d;
  d.Atrybuty = w.AtrybutyWariantow;
  d.MnoznikiDodatnie = w.MnoznikiDodatnie;
  d.MnoznikiUjemne = w.MnoznikiUjemne;
  d.MnoznikiDynamiczne = w.MnoznikiDynamiczne;
  d.MnoznikiEN = w.MnoznikiWariantowEN;
  d.Znaczniki = w.ZnacznikiWariantow;
  d.Scianki = w.SciankiWariantow;
  d.GrupyWykluczen = w.GrupyWykluczen;
  d.Zaleznosci = w.ZaleznosciWariantow;
  return d;
}

UstawieniaObwiedni UstawieniaObwiedniWynikow(const Wyniki& w) {
  UstawieniaObwiedni u;
  const UstawieniaWynikow& m = w.Menu;
  u.Tryb = m.AutomatEN  ? ObwAutomatEN
           : m.SumujObw ? ObwSumowanie
                        : (w.AtrybutWyboru == AtrKombinacjaEN ? ObwWyborKombEN : ObwWyborStalych);
  u.AtrybutWyboru = w.AtrybutWyboru;
  u.Obliczeniowe = m.ObliczenObw;
  u.StaleObliczeniowe = !m.CharakterObw;
  u.WspJednoczesnosci = m.WspJednoczesnosci;
  u.SilyPretow = w.Warstwa.SilyPretow;
  u.Ugiecia = w.Warstwa.Ugiecia;
  u.ProgZera = w.ProgZera();
  return u;
}

void PoliczObwiednie(const DaneObwiedni& dane, const UstawieniaObwiedni& ustawienia, std::span<const Wektor8> wartosci,
                     int n, int L, WynikObwiedni& wynik) {
  const int V = static_cast<int>(wartosci.size());
  Dane D(ustawienia, Przygotuj(dane, V));
  D.V = V;
  D.n = std::clamp(n, 1, 8);
  D.L = (L >= 1 && L <= D.n) ? L : 0;
  D.wartosci = wartosci.data();
  D.eps = static_cast<float>(ustawienia.ProgZera);
  D.Przygotuj();
  const double eps0 = ustawienia.Ugiecia ? 0.0 : ustawienia.ProgZera;
  for (int c = 0; c < D.n; ++c)
    for (int v = 1; v <= D.V; ++v)
      if (std::fabs(D.W(v, c)) > eps0) {
        D.niezerowa[c] = true;
        break;
      }
  D.UstalSkladowe();
  wynik.WariantyMaksimum.clear();
  wynik.WariantyMinimum.clear();
  if (ustawienia.Tryb == ObwAutomatEN)
    AutomatEN(D, wynik);
  else if (ustawienia.Tryb == ObwSumowanie)
    Sumowanie(D, wynik);
  else
    TrybWyboru(D, wynik);
  if (!ustawienia.Listy) {
    wynik.WariantyMaksimum.clear();
    wynik.WariantyMinimum.clear();
  }
}

void PoliczObwiednie(Wyniki& w, int n, int L, Wektor8& maksimum, Wektor8& minimum, bool listy) {
  const int V = LiczbaWariantowObwiedni(w);
  // The state's lists and marks move through the call, keeping their
  // storage and, where a mode does not write them, their contents.
  WynikObwiedni wynik;
  wynik.Maksimum = maksimum;
  wynik.Minimum = minimum;
  wynik.WariantyMaksimum.swap(w.WariantyMaksimum);
  wynik.WariantyMinimum.swap(w.WariantyMinimum);
  wynik.WzorMaksimum = w.WzorMaksimum;
  wynik.WzorMinimum = w.WzorMinimum;
  UstawieniaObwiedni u = UstawieniaObwiedniWynikow(w);
  u.Listy = listy;
  PoliczObwiednie(DaneObwiedniWynikow(w), u,
                  std::span<const Wektor8>(w.WartosciWariantow.data(), static_cast<std::size_t>(V)), n, L, wynik);
  w.WariantyMaksimum.swap(wynik.WariantyMaksimum);
  w.WariantyMinimum.swap(wynik.WariantyMinimum);
  w.WzorMaksimum = wynik.WzorMaksimum;
  w.WzorMinimum = wynik.WzorMinimum;
  maksimum = wynik.Maksimum;
  minimum = wynik.Minimum;
}

SkrajneGrupy MinMaxWGrupieWariantow(const DaneObwiedni& dane, const UstawieniaObwiedni& ustawienia,
                                    std::span<const Wektor8> wartosci, int grupa, int c) {
  SkrajneGrupy s;
  if (grupa < 1 || grupa > 10 || c < 0 || c > 7 || static_cast<std::size_t>(grupa) > dane.GrupyWykluczen.size())
    return s;
  const int V = static_cast<int>(wartosci.size());
  const Magazyn& M = Przygotuj(dane, V);
  for (std::int32_t v : dane.GrupyWykluczen[grupa - 1]) {
    if (v < 1 || v > V) continue;
    // Characteristic values unless "Obliczeniowe": then the "(+)" multiplier
    // under summation (for values of either sign) and gammaQ psi0 in the
    // other modes.
    double f = 1.0;
    if (ustawienia.Obliczeniowe) f = ustawienia.Tryb == ObwSumowanie ? M.plus[v] : M.gQ[v] * M.psi[v];
    const double x = f * wartosci[v - 1][c];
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

SkrajneGrupy MinMaxWGrupieWariantow(const Wyniki& w, int grupa, int c) {
  return MinMaxWGrupieWariantow(
      DaneObwiedniWynikow(w), UstawieniaObwiedniWynikow(w),
      std::span<const Wektor8>(w.WartosciWariantow.data(), static_cast<std::size_t>(LiczbaWariantowObwiedni(w))), grupa,
      c);
}

}  // namespace qd6::wyniki
