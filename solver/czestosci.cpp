#include "solver/czestosci.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "solver/rozklad_rzadki.h"
#include "solver/uklad_rownan.h"

namespace qd6::kalder {

int RozmiarPodprzestrzeni(int p) { return p > 8 ? p + 8 : 2 * p; }

int DopuszczalnaLiczbaCzestosci(int p, int dodatnieMasy) {
  while (p > 0 && RozmiarPodprzestrzeni(p) > dodatnieMasy) --p;
  return std::max(p, 0);
}

namespace {

// The refinement of the subspace steps' solutions ends below this share of
// them: a step of extended residuals past what the double factor gives at
// once (about 1e-10 on a plate of 30,000 equations); further steps stall
// near 1e-14.
constexpr long double kDoscCzestosci = 1e-12L;

// The q vectors of the subspace in one block, one after another (vector j
// from j·n), in double: the subspace steps converge to the frequencies by
// themselves, and what double loses in a step is far below the accuracy the
// steps are asked for; the solves of K·X̄ = Y keep their residuals in
// extended precision.
class Wektory {
 public:
  Wektory() = default;
  Wektory(int q, int n) : q_(q), n_(n), v_(static_cast<std::size_t>(q) * n, 0.0) {}
  int Ile() const { return q_; }
  int Dlugosc() const { return n_; }
  double* operator[](int j) { return v_.data() + static_cast<std::size_t>(j) * n_; }
  const double* operator[](int j) const { return v_.data() + static_cast<std::size_t>(j) * n_; }
  WektorAreny<double>& Dane() { return v_; }
  const WektorAreny<double>& Dane() const { return v_; }
  // q vectors of n entries, in the block already held when it has that
  // size (its entries then left as they are).
  void Wymiaruj(int q, int n) {
    if (q != q_ || n != n_) *this = Wektory(q, n);
  }
  // The same, all entries 0.
  void Wyzeruj(int q, int n) {
    Wymiaruj(q, n);
    std::fill(v_.begin(), v_.end(), 0.0);
  }

 private:
  int q_ = 0, n_ = 0;
  WektorAreny<double> v_;
};

// The diagonal as the decomposition sees it: a degree of freedom without
// stiffness was given a huge diagonal by the assembly so that a static run
// holds it; here it counts as no stiffness.
bool BezSztywnosci(long double d) { return d == 0 || d == kPrzekatnaBezSztywnosci; }

// Symmetric band Gauss elimination without pivoting, upper triangle in
// place; rows whose diagonal is 0 are skipped, and so are the zero entries
// of the pivot row: its non-zero entries are listed once (the row does not
// change while it is eliminated) and only they are walked.
void RozkladPasmaWPamieci(MacierzPasmowa& K, int n, int B, const std::function<void(double)>& postep) {
  std::vector<int> kolumny(static_cast<std::size_t>(B));
  std::vector<long double> wartosci(static_cast<std::size_t>(B));
  for (int b = 1; b <= n; ++b) {
    const long double* wb = K.Wiersz(b);
    const long double d = wb[0];
    if (d != 0) {
      int ile = 0;
      for (int c = 2; c <= B; ++c)
        if (wb[c - 1] != 0) kolumny[ile] = c, wartosci[ile++] = wb[c - 1];
      for (int k = 0; k < ile; ++k) {
        const int o = kolumny[k];
        if (b + o - 1 > n) break;
        long double* wl = K.Wiersz(b + o - 1);
        const long double f = wartosci[k] / d;
        for (int j = k; j < ile; ++j) wl[kolumny[j] - o] -= f * wartosci[j];
      }
    }
    if (postep && (b % 256 == 0 || b == n)) postep(static_cast<double>(b) / n);
  }
}

// X := K⁻¹·X for every vector on the decomposed band; false on a zero pivot.
bool RozwiazPasmem(const MacierzPasmowa& K, int n, int B, Wektory& X, const std::function<void(double)>& postep) {
  if (K(n, 1) == 0) return false;
  std::vector<long double> x(static_cast<std::size_t>(n));
  for (int j = 0; j < X.Ile(); ++j) {
    std::copy(X[j], X[j] + n, x.begin());
    // Forward reduction.
    for (int f = 1; f <= n; ++f) {
      const long double* w = K.Wiersz(f);
      if (w[0] == 0 || x[f - 1] == 0) continue;
      const long double xf = x[f - 1] / w[0];
      for (int o = 2; o <= B && f + o - 1 <= n; ++o)
        if (w[o - 1] != 0) x[f + o - 2] -= w[o - 1] * xf;
    }
    // Back substitution.
    x[n - 1] /= K(n, 1);
    for (int r = n - 1; r >= 1; --r) {
      const long double* w = K.Wiersz(r);
      long double suma = 0;
      for (int c = 2; c <= B && r + c - 1 <= n; ++c)
        if (w[c - 1] != 0) suma += w[c - 1] * x[r + c - 2];
      if (w[0] == 0) return false;
      x[r - 1] = (x[r - 1] - suma) / w[0];
    }
    std::copy(x.begin(), x.end(), X[j]);
  }
  if (postep) postep(1.0);
  return true;
}

// Vector 1 the mass diagonal; vectors 2..q unit vectors at the equations of
// the largest mass-to-stiffness ratios. False when some vector has none.
bool WektoryStartowe(const MacierzPasmowa& K, int n, const std::vector<long double>& m, int q, Wektory& Y) {
  std::vector<long double> stosunek(static_cast<std::size_t>(n));
  for (int i = 1; i <= n; ++i) {
    const long double d = K(i, 1);
    stosunek[i - 1] = BezSztywnosci(d) ? 0.0L : m[i - 1] / d;
  }
  Y = Wektory(q, n);
  std::copy(m.begin(), m.end(), Y[0]);
  const int krok = n / (q - 1);
  for (int j = 1; j <= q - 1; ++j) {
    long double najwiekszy = 0;
    int pozycja = 0;
    const int granica = std::clamp(j * krok, 1, n);
    for (int i = 1; i <= granica; ++i)
      if (pozycja == 0 || stosunek[i - 1] >= najwiekszy) najwiekszy = stosunek[i - 1], pozycja = i;
    for (int i = granica; i <= n; ++i)
      if (stosunek[i - 1] > najwiekszy) najwiekszy = stosunek[i - 1], pozycja = i;
    if (!(najwiekszy > 0)) return false;
    stosunek[pozycja - 1] = 0;
    Y[j][pozycja - 1] = 1.0;
  }
  return true;
}

// Aᵀ·B of two vector sets (q × q), in double, by the BLAS of the
// factorisation (its upper triangle taken, the lower the same).
MacierzKwadratowa Iloczyn(const Wektory& A, const Wektory& B) {
  const int q = A.Ile(), n = A.Dlugosc();
  MacierzKwadratowa R(q);
  if (q == 0 || n == 0) return R;
  std::vector<double> s(static_cast<std::size_t>(q) * q);
  IloczynMacierzy(true, false, q, q, n, A.Dane().data(), n, B.Dane().data(), n, s.data(), q);
  for (int j = 0; j < q; ++j)
    for (int i = 0; i <= j; ++i) R(i, j) = R(j, i) = s[static_cast<std::size_t>(j) * q + i];
  return R;
}

// W := V·Φ (its first `ile` columns): each new vector a combination of the
// old ones, by the BLAS of the factorisation.
void Kombinacja(const Wektory& V, const MacierzKwadratowa& Phi, int ile, Wektory& W) {
  const int n = V.Dlugosc(), q = Phi.n;
  W.Wyzeruj(ile, n);
  if (n == 0 || ile == 0 || q == 0) return;
  std::vector<double> f(static_cast<std::size_t>(q) * ile);
  for (int j = 0; j < ile; ++j)
    for (int k = 0; k < q; ++k) f[static_cast<std::size_t>(j) * q + k] = static_cast<double>(Phi(k, j));
  IloczynMacierzy(false, false, n, ile, q, V.Dane().data(), n, f.data(), q, W.Dane().data(), n);
}

}  // namespace

bool JacobiUogolniony(MacierzKwadratowa& A, MacierzKwadratowa& Bm, std::vector<long double>& lambda,
                      MacierzKwadratowa& X) {
  const int n = A.n;
  X = MacierzKwadratowa(n);
  for (int i = 0; i < n; ++i) X(i, i) = 1;
  lambda.assign(static_cast<std::size_t>(n), 0.0L);
  std::vector<long double> d(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    if (!(A(i, i) > 0) || !(Bm(i, i) > 0)) return false;
    d[i] = lambda[i] = A(i, i) / Bm(i, i);
  }
  if (n == 1) return true;
  constexpr long double kTolerancja = 1e-15L;
  for (int przebieg = 1; przebieg <= 15; ++przebieg) {
    const long double eps = std::pow(0.01L, 2 * przebieg);
    for (int j = 0; j < n - 1; ++j)
      for (int k = j + 1; k < n; ++k) {
        const long double epsa = A(j, k) * A(j, k) / (A(j, j) * A(k, k));
        const long double epsb = Bm(j, k) * Bm(j, k) / (Bm(j, j) * Bm(k, k));
        if (epsa < eps && epsb < eps) continue;
        const long double akk = A(k, k) * Bm(j, k) - Bm(k, k) * A(j, k);
        const long double ajj = A(j, j) * Bm(j, k) - Bm(j, j) * A(j, k);
        const long double ab = A(j, j) * Bm(k, k) - A(k, k) * Bm(j, j);
        const long double c = (ab * ab + 4 * akk * ajj) / 4;
        // A negative discriminant is the breakdown of the method; 0 is a
        // pair of equal eigenvalues, turned by the rotation of den = 0.
        if (c < 0) return false;
        const long double sq = std::sqrt(c);
        const long double d1 = ab / 2 + sq, d2 = ab / 2 - sq;
        const long double den = std::fabs(d2) > std::fabs(d1) ? d2 : d1;
        long double ca, cg;
        if (den == 0) {
          ca = 0;
          cg = -A(j, k) / A(k, k);
        } else {
          ca = akk / den;
          cg = -ajj / den;
        }
        // Rotate rows and columns j and k of both matrices (upper triangle).
        for (int i = 0; i < n; ++i) {
          if (i == j || i == k) continue;
          long double& aj = i < j ? A(i, j) : A(j, i);
          long double& ak = i < k ? A(i, k) : A(k, i);
          long double& bj = i < j ? Bm(i, j) : Bm(j, i);
          long double& bk = i < k ? Bm(i, k) : Bm(k, i);
          const long double a1 = aj, a2 = ak, b1 = bj, b2 = bk;
          aj = a1 + cg * a2;
          ak = a2 + ca * a1;
          bj = b1 + cg * b2;
          bk = b2 + ca * b1;
        }
        const long double ak = A(k, k), bk = Bm(k, k);
        A(k, k) = ak + 2 * ca * A(j, k) + ca * ca * A(j, j);
        Bm(k, k) = bk + 2 * ca * Bm(j, k) + ca * ca * Bm(j, j);
        A(j, j) = A(j, j) + 2 * cg * A(j, k) + cg * cg * ak;
        Bm(j, j) = Bm(j, j) + 2 * cg * Bm(j, k) + cg * cg * bk;
        A(j, k) = Bm(j, k) = 0;
        for (int i = 0; i < n; ++i) {
          const long double xj = X(i, j), xk = X(i, k);
          X(i, j) = xj + cg * xk;
          X(i, k) = xk + ca * xj;
        }
      }
    bool zbiezny = true;
    for (int i = 0; i < n; ++i) {
      if (!(Bm(i, i) > 0) || !(A(i, i) > 0)) return false;
      lambda[i] = A(i, i) / Bm(i, i);
      if (std::fabs(lambda[i] - d[i]) > kTolerancja * std::fabs(d[i])) zbiezny = false;
    }
    if (zbiezny)
      for (int j = 0; j < n - 1 && zbiezny; ++j)
        for (int k = j + 1; k < n; ++k) {
          const long double epsa = A(j, k) * A(j, k) / (A(j, j) * A(k, k));
          const long double epsb = Bm(j, k) * Bm(j, k) / (Bm(j, j) * Bm(k, k));
          if (epsa >= kTolerancja * kTolerancja || epsb >= kTolerancja * kTolerancja) {
            zbiezny = false;
            break;
          }
        }
    if (zbiezny) break;
    d = lambda;
  }
  for (int j = 0; j < n; ++j)
    for (int k = j + 1; k < n; ++k) A(k, j) = A(j, k), Bm(k, j) = Bm(j, k);
  return true;
}

namespace {

// How the subspace steps have K⁻¹·X: from the sparse factorisation of K in
// double, refined in extended precision, which leaves the band as it was
// assembled; or from the band decomposed in place in extended precision,
// the reference, which takes over whenever the sparse path cannot settle
// the system (a pivot that fails, a refinement that does not settle, a
// factor that does not fit) and whenever the settings ask for the band.
class RozwiazanieCzestosci {
 public:
  RozwiazanieCzestosci(MacierzPasmowa& K, int n, int B, const ZadanieCzestosci& z) : K_(K), n_(n), B_(B), z_(z) {}

  void Rozloz() {
    const SciezkaRownan sciezka = z_.sciezka == SciezkaRownan::ZUstawien ? SciezkaZUstawien() : z_.sciezka;
    if (sciezka == SciezkaRownan::Rzadka) {
      UkladRownan u;
      u.NEQ = n_;
      u.NRHS = RozmiarPodprzestrzeni(z_.p);
      u.watki = z_.watki;
      if (u.rzadka.ZWierszyPasma(K_, n_, B_)) rzadki_ = RozlozRzadko(u, OknoDomyslne());
      if (rzadki_) {
        if (z_.postepRozkladu) z_.postepRozkladu(1.0);
        return;
      }
    }
    RozlozPasmo();
  }

  bool Rzadko() const { return rzadki_ != nullptr; }

  // X := K⁻¹·Y for every vector; false on a zero pivot of the band. On the
  // sparse path the solutions are refined with residuals in extended
  // precision when `poprawa`; otherwise they are the double factor's own.
  bool Rozwiaz(const Wektory& Y, Wektory& X, bool poprawa) {
    if (rzadki_) {
      X.Wymiaruj(Y.Ile(), Y.Dlugosc());
      // The subspace steps themselves iterate: a solution refined to 1e-12
      // of itself moves the subspace far less than the accuracy the steps
      // are asked for, so the refinement stops there.
      if (RozwiazRzadko(*rzadki_, Y.Dane(), Y.Ile(), X.Dane(), kDoscCzestosci, poprawa ? kKrokiPoprawy : 0)) {
        if (z_.postepPodstawienia) z_.postepPodstawienia(1.0);
        return true;
      }
      rzadki_.reset();
      RozlozPasmo();
    }
    X = Y;
    return RozwiazPasmem(K_, n_, B_, X, z_.postepPodstawienia);
  }

  // The number of eigenvalues of K·φ = λ·M·φ below sigma (Sturm sequence:
  // the negative pivots of K - sigma·M); -1 when K as assembled is gone.
  // On the sparse path the LDLᵀ of the sparse matrix counts them in double
  // on the ordering of K's factorisation (the count does not depend on the
  // ordering, and only the signs of the pivots are wanted); the band counts
  // them in extended precision when a pivot there is too close to zero.
  int LiczbaPonizej(const std::vector<long double>& m, long double sigma) {
    const MacierzPasmowa* zlozona = !pasmoRozlozone_ ? &K_ : (kopia_.Pusta() ? nullptr : &kopia_);
    if (!zlozona) return -1;
    if (rzadki_) {
      // K as the factorisation has it (made from the band as assembled).
      MacierzRzadka A = MacierzRozkladu(*rzadki_);
      for (int e = 1; e <= n_; ++e) A.Przekatna(e) -= sigma * m[e - 1];
      const int ujemne = UjemnePiwotyRzadko(A, UdzialPamieci(UkladRownan{}), KolejnoscRozkladu(*rzadki_));
      if (ujemne >= 0) return ujemne;
    }
    MacierzPasmowa robocza;
    if (!robocza.Wymiaruj(n_, B_)) return -1;
    for (int i = 1; i <= n_; ++i) {
      std::copy(zlozona->Wiersz(i), zlozona->Wiersz(i) + B_, robocza.Wiersz(i));
      robocza(i, 1) -= sigma * m[i - 1];
    }
    RozkladPasmaWPamieci(robocza, n_, B_, {});
    int ujemne = 0;
    for (int i = 1; i <= n_; ++i)
      if (robocza(i, 1) < 0) ++ujemne;
    return ujemne;
  }

 private:
  // The band decomposed in place; K as assembled is kept beside it for the
  // Sturm count when the memory allows.
  void RozlozPasmo() {
    if (pasmoRozlozone_) return;
    if (kopia_.Wymiaruj(n_, B_))
      for (int i = 1; i <= n_; ++i) std::copy(K_.Wiersz(i), K_.Wiersz(i) + B_, kopia_.Wiersz(i));
    RozkladPasmaWPamieci(K_, n_, B_, z_.postepRozkladu);
    pasmoRozlozone_ = true;
  }

  MacierzPasmowa& K_;
  int n_, B_;
  const ZadanieCzestosci& z_;
  std::shared_ptr<ZachowanyRozkladRzadki> rzadki_;
  bool pasmoRozlozone_ = false;
  MacierzPasmowa kopia_;
};

// The subspace steps from the starting vectors Y.
WynikCzestosci Iteruj(RozwiazanieCzestosci& uklad, int n, const std::vector<long double>& m,
                      const ZadanieCzestosci& z, Wektory Y, int krokiPrzed) {
  WynikCzestosci w;
  w.iteracje = krokiPrzed;
  const int p = z.p;
  const int q = Y.Ile();
  std::vector<long double> poprzednie(static_cast<std::size_t>(q), 0.0L), zmiany(static_cast<std::size_t>(q), 0.0L);
  std::vector<double> masy(m.begin(), m.end());
  Wektory X, nowe;
  // The steps converge from solutions of the double factor (each a little
  // off the exact K⁻¹·Y, which moves the subspace far less than the
  // accuracy asked for and is corrected by the next step); the step whose
  // subspace gives the results takes solutions refined in extended
  // precision: the step after the ones that converged, or the last one the
  // limit allows. On the band path every solution is the exact one.
  bool poprawa = !uklad.Rzadko();
  for (;;) {
    if (z.krok) z.krok(w.iteracje + 1);
    if (w.iteracje - krokiPrzed + 1 >= std::max(1, z.limitIteracji)) poprawa = true;
    // X̄ = K⁻¹·Y.
    if (!uklad.Rozwiaz(Y, X, poprawa)) {
      w.kod = kBrakPierwiastkow;
      return w;
    }
    // Projection: K_r = X̄ᵀ·Y, M_r = X̄ᵀ·M·X̄.
    MacierzKwadratowa Kr = Iloczyn(X, Y);
    for (int j = 0; j < q; ++j) {
      double* y = Y[j];
      const double* x = X[j];
      for (int i = 0; i < n; ++i) y[i] = masy[i] * x[i];
    }
    MacierzKwadratowa Mr = Iloczyn(X, Y);
    std::vector<long double> lambda;
    MacierzKwadratowa Phi;
    if (!JacobiUogolniony(Kr, Mr, lambda, Phi)) {
      w.kod = kBrakWartosciWlasnych;
      return w;
    }
    for (int j = 0; j < q; ++j) {
      if (!(Mr(j, j) > 0)) {
        w.kod = kBrakWartosciWlasnych;
        return w;
      }
      const long double s = std::sqrt(Mr(j, j));
      for (int i = 0; i < q; ++i) Phi(i, j) /= s;
    }
    // Ascending order, by exchanges of neighbours.
    for (bool zamiana = true; zamiana;) {
      zamiana = false;
      for (int j = 0; j + 1 < q; ++j)
        if (lambda[j] > lambda[j + 1]) {
          std::swap(lambda[j], lambda[j + 1]);
          std::swap(Mr(j, j), Mr(j + 1, j + 1));
          for (int i = 0; i < q; ++i) std::swap(Phi(i, j), Phi(i, j + 1));
          zamiana = true;
        }
    }
    for (int j = 0; j < q; ++j) {
      if (!(lambda[j] > 0)) {
        w.kod = kBrakWartosciWlasnych;
        return w;
      }
      zmiany[j] = std::fabs(poprzednie[j] - lambda[j]) * 100 / lambda[j];
    }
    ++w.iteracje;
    bool dalej = false;
    for (int j = 0; j < p; ++j)
      if (!(zmiany[j] < z.dokladnosc)) {
        dalej = true;
        break;
      }
    // Converged on unrefined solutions: one more step, refined.
    const bool ostatniNiedokladny = !dalej && !poprawa && uklad.Rzadko();
    if (ostatniNiedokladny) poprawa = true;
    if ((dalej || ostatniNiedokladny) && w.iteracje - krokiPrzed < z.limitIteracji) {
      poprzednie = lambda;
      Kombinacja(Y, Phi, q, nowe);
      std::swap(Y, nowe);
      continue;
    }
    w.wyczerpano = w.iteracje - krokiPrzed >= z.limitIteracji;
    // The mode shapes X̄·Φ, each divided by its largest component.
    Wektory postacie;
    Kombinacja(X, Phi, p, postacie);
    w.postacie.assign(static_cast<std::size_t>(p), {});
    for (int j = 0; j < p; ++j) {
      auto& v = w.postacie[j];
      v.assign(postacie[j], postacie[j] + n);
      long double najwiekszy = 0;
      for (long double x : v)
        if (std::fabs(x) >= std::fabs(najwiekszy) && x != 0) najwiekszy = x;
      if (najwiekszy != 0)
        for (long double& x : v) x /= najwiekszy;
    }
    for (int k = 0; k < p; ++k) {
      w.omega.push_back(std::sqrt(lambda[k]));
      w.zmiany.push_back(zmiany[k]);
    }
    return w;
  }
}

// Vector 1 the mass diagonal, the others pseudo-random (the same every run).
Wektory WektoryLosowe(const std::vector<long double>& m, int q) {
  const std::size_t n = m.size();
  Wektory Y(q, static_cast<int>(n));
  std::copy(m.begin(), m.end(), Y[0]);
  std::uint64_t x = 0x9E3779B97F4A7C15ull;
  for (int j = 1; j < q; ++j)
    for (std::size_t i = 0; i < n; ++i) {
      x ^= x << 13, x ^= x >> 7, x ^= x << 17;
      Y[j][i] = m[i] > 0 ? static_cast<double>(x >> 11) / 9007199254740992.0 - 0.5 : 0.0;
    }
  return Y;
}

}  // namespace

WynikCzestosci IteracjaPodprzestrzeni(MacierzPasmowa& K, int n, int B, const std::vector<long double>& m,
                                      const ZadanieCzestosci& z) {
  WynikCzestosci w;
  const int p = z.p;
  const int q = RozmiarPodprzestrzeni(p);
  if (p < 1 || q < 2 || q > n) {
    w.kod = kZaMaloStopniSwobody;
    return w;
  }
  Wektory Y;
  if (!WektoryStartowe(K, n, m, q, Y)) {
    w.kod = kBrakWektorowStartowych;
    return w;
  }
  RozwiazanieCzestosci uklad(K, n, B, z);
  uklad.Rozloz();
  w = Iteruj(uklad, n, m, z, Y, 0);
  w.rozkladRzadki = uklad.Rzadko();
  if (w.kod != kCzestosciGotowe) return w;
  // Unit starting vectors can all fall on degrees of freedom that do not
  // couple with the lowest modes (the axial ones of a straight beam): the
  // iteration then converges to higher eigenvalues and skips lower ones.
  // The Sturm count just below the last one found tells; such a result is
  // computed again from pseudo-random starting vectors.
  const long double sigma = w.omega.back() * w.omega.back() * (1 - 1e-6L);
  int znalezione = 0;
  for (long double o : w.omega)
    if (o * o < sigma) ++znalezione;
  if (uklad.LiczbaPonizej(m, sigma) <= znalezione) return w;
  w = Iteruj(uklad, n, m, z, WektoryLosowe(m, q), w.iteracje);
  w.rozkladRzadki = uklad.Rzadko();
  return w;
}

}  // namespace qd6::kalder
