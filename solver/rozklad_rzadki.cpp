#include "solver/rozklad_rzadki.h"

#include <cholmod.h>
#include <dlfcn.h>
#include <pthread.h>
#include <sys/mman.h>

#include <algorithm>
#include <chrono>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "solver/arena_pamieci.h"
#include "solver/kolejnosc_przekrojow.h"
#include "solver/pliki_tymczasowe.h"
#include "solver/praca_w_tle.h"
#include "solver/rozklad.h"
#include "solver/watki.h"

namespace qd6::kalder {

namespace {

// The factorisation library takes its memory from the arena of the run
// (its large blocks, the factor above all, are then memory the run has
// touched before, on huge pages), its small ones from the heap.
void* Przydziel(std::size_t bajty) { return ArenaPrzebiegu().Przydziel(bajty, false); }
void Zwolnij(void* blok) { ArenaPrzebiegu().Zwolnij(blok); }
void* PrzydzielZera(std::size_t ile, std::size_t rozmiar) {
  if (rozmiar && ile > SIZE_MAX / rozmiar) return nullptr;
  return ArenaPrzebiegu().Przydziel(ile * rozmiar, true);
}
void* Zmien(void* blok, std::size_t bajty) { return ArenaPrzebiegu().Zmien(blok, bajty); }

// One session of the factorisation library, closed on every way out.
struct Biblioteka {
  cholmod_common c;
  Biblioteka() {
    SuiteSparse_config.malloc_func = Przydziel;
    SuiteSparse_config.calloc_func = PrzydzielZera;
    SuiteSparse_config.realloc_func = Zmien;
    SuiteSparse_config.free_func = Zwolnij;
    cholmod_start(&c);
    c.print = 0;  // failures are ours to report
    c.error_handler = nullptr;
    // Supernodal LL': a zero or negative pivot stops the factorisation, and
    // the band path takes the system.
    c.supernodal = CHOLMOD_SUPERNODAL;
    c.final_ll = 1;
    c.quick_return_if_not_posdef = 1;
    // The ordering is chosen by Analizuj.
  }
  ~Biblioteka() { cholmod_finish(&c); }
  Biblioteka(const Biblioteka&) = delete;
  Biblioteka& operator=(const Biblioteka&) = delete;
};

struct Czynnik {
  cholmod_factor* L = nullptr;
  cholmod_common* c;
  explicit Czynnik(cholmod_common* c_) : c(c_) {}
  ~Czynnik() {
    if (L) cholmod_free_factor(&L, c);
  }
};

}  // namespace

namespace {

struct Gesta {
  cholmod_dense* d = nullptr;
  cholmod_common* c;
  explicit Gesta(cholmod_common* c_, cholmod_dense* d_ = nullptr) : d(d_), c(c_) {}
  ~Gesta() {
    if (d) cholmod_free_dense(&d, c);
  }
  Gesta(const Gesta&) = delete;
  Gesta& operator=(const Gesta&) = delete;
  double* x() const { return static_cast<double*>(d->x); }
};

}  // namespace

// The factor of a pass with the library session that made it and the
// matrix it was made from, and the dense blocks of its solves: kept from one
// solve to the next, so that the subspace steps of a frequency run do not
// map and clear fresh blocks every time.
struct ZachowanyRozkladRzadki {
  Biblioteka bib;
  Czynnik F{&bib.c};
  MacierzRzadka A;
  Gesta B{&bib.c}, X{&bib.c}, Y{&bib.c}, E{&bib.c};
  std::unique_ptr<WierszeSymetryczne> wiersze;
};

namespace {

// Every pivot of the factor (the squared diagonal of the supernodal L)
// against the diagonal of its equation before elimination.
bool PiwotyWiarygodne(const cholmod_factor& L, const MacierzRzadka& A) {
  if (!L.is_super || !L.is_ll) return false;
  const int* super = static_cast<const int*>(L.super);
  const int* pi = static_cast<const int*>(L.pi);
  const int* px = static_cast<const int*>(L.px);
  const int* perm = static_cast<const int*>(L.Perm);
  const double* x = static_cast<const double*>(L.x);
  for (std::size_t s = 0; s < L.nsuper; ++s) {
    const int k1 = super[s], k2 = super[s + 1];
    const int wiersze = pi[s + 1] - pi[s];
    for (int j = k1; j < k2; ++j) {
      const double l = x[px[s] + static_cast<std::int64_t>(j - k1) * wiersze + (j - k1)];
      const long double a = A.Przekatna((perm ? perm[j] : j) + 1);
      if (!(l > 0) || !(static_cast<long double>(l) * l >= kWzglednyPiwotRzadki * std::fabs(a))) return false;
    }
  }
  return true;
}

// r := b - A x for every right-hand side, in extended precision.
void Residuum(const MacierzRzadka& A, const WektorAreny<long double>& b, const WektorAreny<long double>& x,
              WektorAreny<long double>& r, int n, int nrhs) {
  std::fill(r.begin(), r.end(), 0.0L);
  for (int q = 0; q < nrhs; ++q) {
    const std::size_t o = static_cast<std::size_t>(q) * n;
    A.DodajIloczyn(x.data() + o, r.data() + o, WatkiRozkladu());
    for (int e = 0; e < n; ++e) r[o + e] = b[o + e] - r[o + e];
  }
}

// The same for right-hand sides and solutions in double, from the matrix by
// rows (made at the first such solve and kept with the factor).
void Residuum(ZachowanyRozkladRzadki& z, const WektorAreny<double>& b, const WektorAreny<double>& x,
              WektorAreny<long double>& r, int, int nrhs) {
  if (!z.wiersze) z.wiersze = std::make_unique<WierszeSymetryczne>(z.A);
  z.wiersze->Residua(b.data(), x.data(), r.data(), nrhs, WatkiRozkladu());
}

// The largest share of its solution that a correction changed, over the
// right-hand sides (a right-hand side solved to zero counts by its
// correction alone).
template <typename T>
long double UdzialPoprawy(const WektorAreny<T>& x, const double* d, int n, int nrhs) {
  long double najwiekszy = 0;
  for (int q = 0; q < nrhs; ++q) {
    const std::size_t o = static_cast<std::size_t>(q) * n;
    long double nx = 0, nd = 0;
    for (int e = 0; e < n; ++e) {
      nx = std::max<long double>(nx, std::fabs(x[o + e]));
      nd = std::max<long double>(nd, std::fabs(d[o + e]));
    }
    if (nd == 0) continue;
    najwiekszy = std::max(najwiekszy, nx > 0 ? nd / nx : nd);
  }
  return najwiekszy;
}

// The BLAS under the factorisation library maps a work buffer of 128 MB at
// its first call and, when it cannot have one, retries for ever. Whether
// the factor, its workspace and that buffer can be mapped now (an address
// space limit, or strict overcommit): the mapping is tried and given back.
constexpr double kBuforBlas = 136.0 * (1 << 20);
bool MoznaZmapowac(double bajty) {
  if (!(bajty > 0) || bajty > static_cast<double>(SIZE_MAX / 2)) return false;
  const std::size_t n = static_cast<std::size_t>(bajty);
  void* p = mmap(nullptr, n, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) return false;
  munmap(p, n);
  return true;
}


// The pattern of A's lower triangle for the library's analysis, sharing A's
// row indices (the analysis reads no values); `kolumny` holds the column
// starts.
cholmod_sparse WzorDlaAnalizy(const MacierzRzadka& A, WektorAreny<int>& kolumny) {
  kolumny.assign(A.Kolumny().begin(), A.Kolumny().end());
  static_assert(sizeof(int) == sizeof(std::int32_t));
  cholmod_sparse S{};
  S.nrow = S.ncol = static_cast<std::size_t>(A.Rozmiar());
  S.nzmax = A.Wiersze().size();
  S.p = kolumny.data();
  S.i = const_cast<std::int32_t*>(A.Wiersze().data());
  S.stype = -1;
  S.itype = CHOLMOD_INT;
  S.xtype = CHOLMOD_PATTERN;
  S.dtype = CHOLMOD_DOUBLE;
  S.sorted = 1;
  S.packed = 1;
  return S;
}

// The lower triangle of P A P' in double, entry (k, l) = A(Perm[k],
// Perm[l]) of the factor's ordering: the matrix the supernodal
// factorisation reads. The library's own factorisation would make it from
// a copy of A in double by two transpositions, the copy and both
// transpositions resident at once beside the factor (three copies of the
// matrix, 12 to 20 bytes an entry each); here it is made from A in one
// pass, the only copy. Its entries are the same doubles; within a column
// they are in A's order, not sorted by row (the factorisation places each
// entry by its row and sums none).
struct DolnaPermutowana {
  BlokAreny<int> p, i;
  BlokAreny<double> x;
  cholmod_sparse S{};
  DolnaPermutowana(const MacierzRzadka& A, const int* perm)
      : p(static_cast<std::size_t>(A.Rozmiar()) + 1), i(A.Wiersze().size()), x(A.Wiersze().size()) {
    const int n = A.Rozmiar();
    const std::int64_t nz = A.Niezerowe();
    BlokAreny<int> odwrotna(static_cast<std::size_t>(n)), miejsce(static_cast<std::size_t>(n));
    if (!p.data() || (nz > 0 && (!i.data() || !x.data())) || (n > 0 && (!odwrotna.data() || !miejsce.data())))
      throw std::bad_alloc();
    for (int k = 0; k < n; ++k) odwrotna.data()[perm ? perm[k] : k] = k;
    const auto& kol = A.Kolumny();
    const std::int32_t* wiersze = A.Wiersze().data();
    const long double* wartosci = A.Wartosci().data();
    int* pp = p.data();
    std::fill(pp, pp + n + 1, 0);
    for (int j = 0; j < n; ++j) {
      const int b = odwrotna.data()[j];
      for (std::int64_t q = kol[j]; q < kol[j + 1]; ++q) ++pp[std::min(odwrotna.data()[wiersze[q]], b) + 1];
    }
    for (int k = 0; k < n; ++k) pp[k + 1] += pp[k];
    std::copy(pp, pp + n, miejsce.data());
    for (int j = 0; j < n; ++j) {
      const int b = odwrotna.data()[j];
      for (std::int64_t q = kol[j]; q < kol[j + 1]; ++q) {
        const int a = odwrotna.data()[wiersze[q]];
        const int k = miejsce.data()[std::min(a, b)]++;
        i.data()[k] = std::max(a, b);
        x.data()[k] = static_cast<double>(wartosci[q]);
      }
    }
    S.nrow = S.ncol = static_cast<std::size_t>(n);
    S.nzmax = static_cast<std::size_t>(nz);
    S.p = pp;
    S.i = i.data();
    S.x = x.data();
    S.stype = -1;
    S.itype = CHOLMOD_INT;
    S.xtype = CHOLMOD_REAL;
    S.dtype = CHOLMOD_DOUBLE;
    S.sorted = 0;
    S.packed = 1;
  }
};

// The numeric factor of A on the symbolic factor L (supernodal, as the
// session asks): the library's supernodal factorisation on the permuted
// lower triangle. False when the library fails (its status says why); a
// matrix that is not positive definite returns true with L->minor < n.
bool FaktoryzujNaWzorze(const MacierzRzadka& A, cholmod_factor* L, cholmod_common* c) {
  if (!L->is_super) return false;
  DolnaPermutowana D(A, static_cast<const int*>(L->Perm));
  double beta[2] = {0, 0};
  c->status = CHOLMOD_OK;
  return cholmod_super_numeric(&D.S, nullptr, beta, L, c) && c->status >= CHOLMOD_OK;
}

}  // namespace

struct KolejnoscWTle {
  // The pattern searched (its size and entry count, to know it again).
  int rownania = 0;
  std::int64_t niezerowe = 0;
  std::vector<int> kolejnosc;
  bool znaleziona = false;
  std::thread watek;
  ~KolejnoscWTle() { Czekaj(); }
  void Czekaj() {
    if (watek.joinable()) watek.join();
  }
};

void SzukajKolejnosciWTle(UkladRownan& u, int watki, int odRownan) {
  PorzucKolejnosc(u);
  const MacierzRzadka& A = u.rzadka;
  if (watki < 2 || A.Rozmiar() < odRownan) return;
  auto k = std::make_shared<KolejnoscWTle>();
  k->rownania = A.Rozmiar();
  k->niezerowe = A.Niezerowe();
  KolejnoscWTle* w = k.get();
  try {
    k->watek = std::thread([w, &A] {
      try {
        w->znaleziona = KolejnoscPrzekrojow(A, w->kolejnosc);
      } catch (...) {
        // Nothing leaves the thread: the factorisation seeks the ordering
        // again and meets (and reports) what stopped this search.
        w->znaleziona = false;
      }
    });
  } catch (const std::system_error&) {
    return;  // no thread to be had: the factorisation seeks it itself
  }
  pthread_setname_np(k->watek.native_handle(), "kolejnosc");
  u.kolejnoscWzoru = std::move(k);
}

void PorzucKolejnosc(UkladRownan& u) { u.kolejnoscWzoru.reset(); }

namespace {

// The ordering sought beside the assembly for the pattern of A, when there
// is one: waited for and moved into `kolejnosc`. False when none was sought
// for this pattern, or the search found none.
bool OdbierzKolejnosc(const std::shared_ptr<KolejnoscWTle>& k, const MacierzRzadka& A, std::vector<int>& kolejnosc) {
  if (!k) return false;
  k->Czekaj();
  if (!k->znaleziona || k->rownania != A.Rozmiar() || k->niezerowe != A.Niezerowe()) return false;
  kolejnosc = std::move(k->kolejnosc);
  k->znaleziona = false;
  return true;
}

// Much fill: fl / lnz >= 500 and lnz / anz >= 5 (large systems), from the
// last analysis of the library session.
bool DuzoWypelnienia(const cholmod_common& c) { return c.fl >= 500 * c.lnz && c.lnz >= 5 * c.anz; }

// The symbolic factor of S on the given ordering; null with the session's
// status restored when the library refuses it.
cholmod_factor* AnalizaNaKolejnosci(cholmod_sparse& S, std::vector<int>& kolejnosc, cholmod_common* c) {
  c->nmethods = 1;
  c->method[0].ordering = CHOLMOD_GIVEN;
  cholmod_factor* P = cholmod_analyze_p(&S, kolejnosc.data(), nullptr, 0, c);
  if (P && c->status >= CHOLMOD_OK) return P;
  if (P) cholmod_free_factor(&P, c);
  c->status = CHOLMOD_OK;
  return nullptr;
}

// The ordering and the symbolic factor of A (its lower triangle S). The
// library's own choice, made here with the nodes' graph: minimum degree
// first; where that leaves much fill, nested dissection of the nodes' graph
// too, and the ordering of fewer operations kept. A large system goes the
// other way round: nested dissection first, and where that still leaves
// much fill it is kept without a minimum degree (seconds on such a system,
// for an ordering that would lose); where it leaves little, the choice
// above is made as for any system.
cholmod_factor* Analizuj(cholmod_sparse& S, const MacierzRzadka& A, cholmod_common* c,
                         const std::shared_ptr<KolejnoscWTle>& wTle = nullptr) {
  std::vector<int> kolejnosc;
  // The nested dissection: the one sought beside the assembly, else sought
  // here.
  const auto Przekroje = [&] { return OdbierzKolejnosc(wTle, A, kolejnosc) || KolejnoscPrzekrojow(A, kolejnosc); };
  bool przekroje = false;
  if (A.Rozmiar() >= kRownaniaNajpierwPrzekroje && Przekroje()) {
    przekroje = true;
    if (cholmod_factor* P = AnalizaNaKolejnosci(S, kolejnosc, c)) {
      if (DuzoWypelnienia(*c)) return P;
      cholmod_free_factor(&P, c);
    }
  }
  c->nmethods = 1;
  c->method[0].ordering = CHOLMOD_AMD;
  cholmod_factor* L = cholmod_analyze(&S, c);
  if (!L || c->status < CHOLMOD_OK) return L;
  const double fl = c->fl;
  if (!DuzoWypelnienia(*c) || !(przekroje || Przekroje())) return L;
  cholmod_factor* P = AnalizaNaKolejnosci(S, kolejnosc, c);
  if (!P) return L;
  if (!(c->fl < fl)) {
    cholmod_free_factor(&P, c);
    return L;
  }
  cholmod_free_factor(&L, c);
  return P;
}

// The ordering and the factorisation of the matrix of `u` into `z`. False
// hands the system to the band path.
bool Rozloz(UkladRownan& u, OknoObliczen& okno, ZachowanyRozkladRzadki& z) {
  const int n = u.NEQ, nrhs = u.NRHS;
  const MacierzRzadka& A = u.rzadka;
  cholmod_common* c = &z.bib.c;
  {
    WektorAreny<int> kolumny;
    cholmod_sparse S = WzorDlaAnalizy(A, kolumny);
    z.F.L = Analizuj(S, A, c, u.kolejnoscWzoru);
  }
  PorzucKolejnosc(u);
  if (!z.F.L || c->status < CHOLMOD_OK) return false;
  PostepZKomunikatami(okno, EtapObliczen::Rozklad, 0.1);
  // The factor, the right-hand sides, solutions and corrections must fit the
  // memory share of a matrix, or the band path takes the system.
  const double potrzeba = 8.0 * static_cast<double>(z.F.L->xsize) + 8.0 * static_cast<double>(c->maxrank + 4) * n +
                          40.0 * static_cast<double>(n) * nrhs;
  int odczyty = 0;
  const auto odczyt = [&] {
    // The system's readings a quarter of a second apart; given readings
    // (u.pamiec, u.odczytPamieci) without a wait.
    if (odczyty++ > 0 && !u.pamiec && !u.odczytPamieci) std::this_thread::sleep_for(std::chrono::milliseconds(250));
    return DostepnaPamiec(u);
  };
  switch (DecyzjaPamieciCzynnika(potrzeba, u, odczyt)) {
    case DecyzjaCzynnika::Rzadki: break;
    case DecyzjaCzynnika::Pasmo: return false;
    case DecyzjaCzynnika::PamiecZaMala: u.czynnikBezPamieci = true; return false;
  }
  if (!MoznaZmapowac(potrzeba + kBuforBlas)) {
    u.czynnikBezPamieci = true;
    return false;
  }
  if (!FaktoryzujNaWzorze(A, z.F.L, c) || c->status != CHOLMOD_OK || z.F.L->minor < z.F.L->n) {
    if (c->status == CHOLMOD_OUT_OF_MEMORY) u.czynnikBezPamieci = true;
    return false;
  }
  if (!PiwotyWiarygodne(*z.F.L, A)) return false;
  // A kept factor stays beside the next pass's matrix: only one that takes
  // at most half the memory share is kept.
  if (2 * potrzeba > static_cast<double>(UdzialPamieci(u))) u.zachowajRozklad = u.zachowajWzor = false;
  PostepZKomunikatami(okno, EtapObliczen::Rozklad, 1.0);
  return true;
}

}  // namespace

DecyzjaCzynnika DecyzjaPamieciCzynnika(double potrzeba, const UkladRownan& u,
                                       const std::function<std::uint64_t()>& odczyt) {
  const std::uint64_t pierwszy = odczyt();
  if (potrzeba <= static_cast<double>(UdzialPamieci(pierwszy))) return DecyzjaCzynnika::Rzadki;
  if (PasmoWPamieci(u, UdzialPamieci(pierwszy))) return DecyzjaCzynnika::Pasmo;
  std::uint64_t najwiecej = pierwszy;
  for (int k = 1; k < kOdczytyPamieci && !(potrzeba <= 0.75 * static_cast<double>(najwiecej)); ++k)
    najwiecej = std::max(najwiecej, odczyt());
  return potrzeba <= 0.75 * static_cast<double>(najwiecej) ? DecyzjaCzynnika::Rzadki : DecyzjaCzynnika::PamiecZaMala;
}

namespace {

// The numbers of the matrix of `u`, whose pattern is that of the kept
// factorisation `z`, factored on its ordering and symbolic factor. False
// hands the system to the band path.
bool RozlozNaWzorze(UkladRownan& u, OknoObliczen& okno, ZachowanyRozkladRzadki& z) {
  cholmod_common* c = &z.bib.c;
  PostepZKomunikatami(okno, EtapObliczen::Rozklad, 0.1);
  if (!FaktoryzujNaWzorze(u.rzadka, z.F.L, c) || c->status != CHOLMOD_OK || z.F.L->minor < z.F.L->n) return false;
  if (!PiwotyWiarygodne(*z.F.L, u.rzadka)) return false;
  PostepZKomunikatami(okno, EtapObliczen::Rozklad, 1.0);
  return true;
}

// The nrhs right-hand sides `prawe` of the matrix A from the factor of `z`,
// refined, in `x`. False hands the system to the band path. The solutions
// are summed in the type of `x`: extended precision for a pass's results,
// double for the subspace steps, whose refinement stops long before double
// would not hold the correction.
template <typename T>
bool RozwiazZCzynnika(const MacierzRzadka& A, const WektorAreny<T>& prawe, int nrhs, ZachowanyRozkladRzadki& z,
                      OknoObliczen& okno, WektorAreny<T>& x, long double dosc = LDBL_EPSILON,
                      int kroki = kKrokiPoprawy) {
  const int n = A.Rozmiar();
  cholmod_common* c = &z.bib.c;
  const std::size_t wszystkie = static_cast<std::size_t>(n) * nrhs;
  if (prawe.size() != wszystkie) return false;
  if (!z.B.d || z.B.d->nrow != static_cast<std::size_t>(n) || z.B.d->ncol != static_cast<std::size_t>(nrhs)) {
    if (z.B.d) cholmod_free_dense(&z.B.d, c);
    z.B.d = cholmod_allocate_dense(n, nrhs, n, CHOLMOD_REAL, c);
    if (!z.B.d) return false;
  }
  double* b = z.B.x();
  auto Rozwiaz = [&]() { return cholmod_solve2(CHOLMOD_A, z.F.L, z.B.d, nullptr, &z.X.d, nullptr, &z.Y.d, &z.E.d, c); };
  for (std::size_t k = 0; k < wszystkie; ++k) b[k] = static_cast<double>(prawe[k]);
  if (!Rozwiaz() || !z.X.d) return false;
  x.assign(z.X.x(), z.X.x() + wszystkie);
  PostepZKomunikatami(okno, EtapObliczen::Przemieszczenia, 0.5);
  if (kroki == 0) {
    for (const T& v : x)
      if (!std::isfinite(static_cast<double>(v))) return false;
    return true;
  }

  // Refinement: the residual in extended precision, the correction from the
  // factor, added to the solution. It ends when the correction is below
  // `dosc` (by default what extended precision resolves), when it stops
  // shrinking, or after a fixed number of steps.
  WektorAreny<long double> r(wszystkie);
  long double poprzedni = HUGE_VALL, udzial = HUGE_VALL;
  for (int krok = 1; krok <= kroki; ++krok) {
    if constexpr (std::is_same_v<T, double>)
      Residuum(z, prawe, x, r, n, nrhs);
    else
      Residuum(A, prawe, x, r, n, nrhs);
    for (std::size_t k = 0; k < wszystkie; ++k) b[k] = static_cast<double>(r[k]);
    if (!Rozwiaz() || !z.X.d) return false;
    const double* d = z.X.x();
    for (std::size_t k = 0; k < wszystkie; ++k) x[k] += d[k];
    udzial = UdzialPoprawy(x, d, n, nrhs);
    if (!std::isfinite(static_cast<double>(udzial))) return false;
    if (udzial <= dosc) break;
    if (krok > 1 && udzial > poprzedni / 2) break;
    poprzedni = udzial;
  }
  return udzial <= kPoprawaDopuszczalna;
}

// Everything from the ordering to the refined solution in `x`, or only
// the solution when the kept factorisation is that of this very matrix.
// False hands the system to the band path.
bool Rozwiaz(UkladRownan& u, OknoObliczen& okno, WektorAreny<long double>& x) {
  const int n = u.NEQ, nrhs = u.NRHS;
  if (u.rzadka.Rozmiar() != n || u.prawe.size() != static_cast<std::size_t>(n) * nrhs) return false;
  UstawWatkiBibliotek(u.watki > 0 ? u.watki : WatkiZUstawien(nullptr));
  auto Rozwiazanie = [&](ZachowanyRozkladRzadki& z) {
    okno.WlaczEtap(EtapObliczen::Przemieszczenia, "");
    okno.NumerRownania("");
    return RozwiazZCzynnika(u.rzadka, u.prawe, nrhs, z, okno, x);
  };
  if (u.zachowany && u.zachowany->F.L && u.zachowany->A == u.rzadka) {
    ++u.powtorzoneRozklady;
    PostepZKomunikatami(okno, EtapObliczen::Rozklad, 1.0);
    if (Rozwiazanie(*u.zachowany)) return true;
    u.zachowany.reset();
    return false;
  }
  // The same pattern with other numbers: the kept ordering and symbolic
  // factor serve.
  if (u.zachowajWzor && u.zachowany && u.zachowany->F.L && u.zachowany->A.TenSamWzor(u.rzadka)) {
    auto z = std::move(u.zachowany);
    if (!RozlozNaWzorze(u, okno, *z) || !Rozwiazanie(*z)) return false;
    ++u.powtorzoneWzory;
    u.zachowany = std::move(z);
    return true;
  }
  // Another matrix: the old factor goes before the new one is made.
  u.zachowany.reset();
  auto z = std::make_shared<ZachowanyRozkladRzadki>();
  if (!Rozloz(u, okno, *z) || !Rozwiazanie(*z)) return false;
  if (u.zachowajRozklad || u.zachowajWzor) u.zachowany = std::move(z);
  return true;
}

}  // namespace

int RozkladRzadki(UkladRownan& u, const KontekstPlikow& k, OknoObliczen& okno) {
  u.czynnikBezPamieci = false;
  okno.WlaczEtap(EtapObliczen::Rozklad, "");
  okno.PrzetworzKomunikaty();
  WektorAreny<long double> x;
  bool ok = false;
  try {
    // The ordering, factorisation and refinement report no progress of
    // their own for long stretches: they run on a worker while the window
    // keeps answering.
    ok = WykonajWTle(okno, u.watki > 0 ? u.watki : WatkiZUstawien(nullptr),
                     [&](OknoObliczen& o) { return Rozwiaz(u, o, x); });
  } catch (const std::bad_alloc&) {
    ok = false;  // the band path plans its blocks by the memory left
    u.czynnikBezPamieci = true;
  }
  // An ordering the factorisation did not take (a kept one served) ends
  // before the matrix goes.
  PorzucKolejnosc(u);
  if (!ok) {
    u.zachowany.reset();
    return kDoPasma;
  }
  // The matrix of a kept factorisation stays with it for the next pass's
  // comparison; otherwise it goes.
  if (u.zachowany)
    u.zachowany->A = std::move(u.rzadka);
  else
    u.rzadka.Zwolnij();
  u.rzadka = MacierzRzadka{};
  decltype(u.prawe)().swap(u.prawe);
  PlikRoboczy disp;
  bool zapisany = disp.Utworz(SciezkaTymczasowa(k.dyskTymczasowy, k.sciezkaZadania, "Disp.$$$"), tymczasowe::Disp);
  for (int q = 0; q < u.NRHS && zapisany; ++q)
    zapisany = ZapiszKolumnePrzemieszczen(disp, x.data() + static_cast<std::size_t>(q) * u.NEQ, 1, u.NEQ);
  disp.Zamknij();
  if (!zapisany) {
    // Displacements that did not reach the file must not be taken for results.
    okno.Komunikat({"BŁĄD", "Błąd zapisu pliku", "Disp.$$$"});
    UsunPlikiTymczasowe(k.dyskTymczasowy, k.sciezkaZadania);
    return kBladPliku;
  }
  PostepZKomunikatami(okno, EtapObliczen::Przemieszczenia, 1.0);
  return 0;
}

std::shared_ptr<ZachowanyRozkladRzadki> RozlozRzadko(UkladRownan& u, OknoObliczen& okno) {
  if (u.rzadka.Rozmiar() != u.NEQ || u.NEQ <= 0) return nullptr;
  UstawWatkiBibliotek(u.watki > 0 ? u.watki : WatkiZUstawien(nullptr));
  try {
    auto z = std::make_shared<ZachowanyRozkladRzadki>();
    u.zachowajRozklad = true;
    if (!WykonajWTle(okno, u.watki > 0 ? u.watki : WatkiZUstawien(nullptr),
                     [&](OknoObliczen& o) { return Rozloz(u, o, *z); }) ||
        !u.zachowajRozklad)
      return nullptr;
    z->A = std::move(u.rzadka);
    u.rzadka = MacierzRzadka{};
    return z;
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

bool RozwiazRzadko(ZachowanyRozkladRzadki& z, const WektorAreny<double>& prawe, int nrhs, WektorAreny<double>& x,
                   long double dosc, int kroki) {
  if (!z.F.L || nrhs < 1) return false;
  try {
    return RozwiazZCzynnika(z.A, prawe, nrhs, z, OknoDomyslne(), x, dosc, kroki);
  } catch (const std::bad_alloc&) {
    return false;
  }
}

namespace {

// The LDLᵀ of A without pivoting on the supernodes of P, the library's
// symbolic supernodal factor of A on its ordering: supernode after
// supernode, its columns factored in its dense block, their update of the
// later supernodes one product of the BLAS (L₂₁·D·L₂₁ᵀ), scattered into
// them. The number of negative pivots; -1 when a pivot is not clearly away
// from zero against the diagonal of its equation.
int UjemnePiwotySuperwezlow(const cholmod_factor& P, const MacierzRzadka& A) {
  const int n = A.Rozmiar();
  if (!P.is_super || P.itype != CHOLMOD_INT || !P.Perm || static_cast<int>(P.n) != n) return -1;
  const int ns = static_cast<int>(P.nsuper);
  const int* super = static_cast<const int*>(P.super);
  const int* pi = static_cast<const int*>(P.pi);
  const int* px = static_cast<const int*>(P.px);
  const int* rs = static_cast<const int*>(P.s);
  const int* perm = static_cast<const int*>(P.Perm);
  std::vector<int> odwrotna(static_cast<std::size_t>(n)), superwezel(static_cast<std::size_t>(n));
  for (int k = 0; k < n; ++k) odwrotna[perm[k]] = k;
  for (int t = 0; t < ns; ++t)
    for (int c = super[t]; c < super[t + 1]; ++c) superwezel[c] = t;
  // The entries of the lower triangle of A(p, p) by columns.
  const auto& K = A.Kolumny();
  const auto& W = A.Wiersze();
  const auto& V = A.Wartosci();
  std::vector<std::int64_t> od(static_cast<std::size_t>(n) + 1, 0);
  for (int j = 0; j < n; ++j)
    for (std::int64_t k = K[j]; k < K[j + 1]; ++k) ++od[std::min(odwrotna[W[k]], odwrotna[j]) + 1];
  for (int c = 0; c < n; ++c) od[c + 1] += od[c];
  std::vector<int> wierszeA(static_cast<std::size_t>(od[n]));
  std::vector<double> wartosciA(wierszeA.size());
  {
    std::vector<std::int64_t> wolne(od.begin(), od.end() - 1);
    for (int j = 0; j < n; ++j)
      for (std::int64_t k = K[j]; k < K[j + 1]; ++k) {
        const int a = odwrotna[W[k]], b = odwrotna[j];
        const std::int64_t p = wolne[std::min(a, b)]++;
        wierszeA[p] = std::max(a, b);
        wartosciA[p] = static_cast<double>(V[k]);
      }
  }
  // Where each row of supernode `zmapowany` lies in its block.
  std::vector<int> miejsce(static_cast<std::size_t>(n), -1);
  int zmapowany = -1;
  const auto Mapuj = [&](int t) {
    if (t == zmapowany) return;
    for (int q = pi[t]; q < pi[t + 1]; ++q) miejsce[rs[q]] = q - pi[t];
    zmapowany = t;
  };
  WektorAreny<double> x(P.xsize, 0.0);
  for (int t = 0; t < ns; ++t) {
    Mapuj(t);
    const std::int64_t ld = pi[t + 1] - pi[t];
    for (int c = super[t]; c < super[t + 1]; ++c)
      for (std::int64_t p = od[c]; p < od[c + 1]; ++p) x[px[t] + (c - super[t]) * ld + miejsce[wierszeA[p]]] += wartosciA[p];
  }
  int ujemne = 0;
  std::vector<double> ld21, aktualizacja;
  for (int s = 0; s < ns; ++s) {
    const int k1 = super[s], nscol = super[s + 1] - k1, nsrow = pi[s + 1] - pi[s], nr = nsrow - nscol;
    double* B = x.data() + px[s];
    const int* wiersze = rs + pi[s];
    for (int k = 0; k < nscol; ++k) {
      double* bk = B + static_cast<std::size_t>(k) * nsrow;
      const double d = bk[k];
      const double a = static_cast<double>(A.Przekatna(perm[k1 + k] + 1));
      if (!std::isfinite(d) || !(std::fabs(d) > kPiwotInercji * std::fabs(a))) return -1;
      if (d < 0) ++ujemne;
      // B(i, j) -= l(i, k)·d·l(j, k) = B(i, k)·B(j, k) / d over the later
      // columns of the supernode, then column k becomes l(·, k).
      for (int j = k + 1; j < nscol; ++j) {
        const double f = bk[j] / d;
        double* bj = B + static_cast<std::size_t>(j) * nsrow;
        for (int i = j; i < nsrow; ++i) bj[i] -= f * bk[i];
      }
      for (int i = k + 1; i < nsrow; ++i) bk[i] /= d;
    }
    if (nr == 0) continue;
    // L₂₁·D, then its product with L₂₁ᵀ.
    ld21.resize(static_cast<std::size_t>(nr) * nscol);
    for (int k = 0; k < nscol; ++k) {
      const double d = B[static_cast<std::size_t>(k) * nsrow + k];
      for (int i = 0; i < nr; ++i) ld21[static_cast<std::size_t>(k) * nr + i] = B[static_cast<std::size_t>(k) * nsrow + nscol + i] * d;
    }
    aktualizacja.resize(static_cast<std::size_t>(nr) * nr);
    IloczynMacierzy(false, true, nr, nr, nscol, ld21.data(), nr, B + nscol, nsrow, aktualizacja.data(), nr);
    for (int jj = 0; jj < nr; ++jj) {
      const int r = wiersze[nscol + jj], t = superwezel[r];
      Mapuj(t);
      double* bt = x.data() + px[t] + static_cast<std::int64_t>(r - super[t]) * (pi[t + 1] - pi[t]);
      for (int ii = jj; ii < nr; ++ii) bt[miejsce[wiersze[nscol + ii]]] -= aktualizacja[static_cast<std::size_t>(jj) * nr + ii];
    }
  }
  return ujemne;
}

}  // namespace

int UjemnePiwotyRzadko(const MacierzRzadka& A, std::uint64_t pamiec, const int* kolejnosc) {
  if (A.Pusta()) return -1;
  const int n = A.Rozmiar();
  try {
    // The LDLᵀ of A in double without pivoting on the supernodes of the
    // library's symbolic analysis: an indefinite matrix factors as long as
    // no pivot is zero, and the signs of D are the signs of its eigenvalues
    // (Sylvester's law of inertia, whatever the ordering). Only the signs
    // are wanted: a pivot that is not clearly away from zero against the
    // diagonal of its equation is left to the band, in extended precision.
    Biblioteka bib;
    cholmod_common* c = &bib.c;
    WektorAreny<int> kolumny;
    cholmod_sparse S = WzorDlaAnalizy(A, kolumny);
    Czynnik F(c);
    if (kolejnosc) {
      // The ordering of a factorisation of the same pattern, not sought again.
      c->nmethods = 1;
      c->method[0].ordering = CHOLMOD_GIVEN;
      F.L = cholmod_analyze_p(&S, const_cast<int*>(kolejnosc), nullptr, 0, c);
    } else {
      F.L = Analizuj(S, A, c);
    }
    if (!F.L || c->status < CHOLMOD_OK) return -1;
    if (8.0 * static_cast<double>(F.L->xsize) + 64.0 * n + 20.0 * static_cast<double>(A.Niezerowe()) +
            8.0 * static_cast<double>(F.L->maxcsize) > static_cast<double>(pamiec))
      return -1;
    return UjemnePiwotySuperwezlow(*F.L, A);
  } catch (const std::bad_alloc&) {
    return -1;
  }
}

const MacierzRzadka& MacierzRozkladu(const ZachowanyRozkladRzadki& z) { return z.A; }

const int* KolejnoscRozkladu(const ZachowanyRozkladRzadki& z) {
  return z.F.L ? static_cast<const int*>(z.F.L->Perm) : nullptr;
}

}  // namespace qd6::kalder
