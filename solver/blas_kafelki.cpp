// The BLAS of the factorisation on the threads of the run, the same to the
// last bit whatever their number.
//
// The factorisation library does its work in a few BLAS and LAPACK calls
// per supernode: dsyrk and dgemm for the updates from its descendants,
// dpotrf for its diagonal block and dtrsm for the rows below it. A BLAS
// that threads a call itself splits it by the number of its threads, and
// its result then depends on that number (OpenBLAS 0.3.21: dgemm of
// 100 x 100 x 100 on one thread and on two differs in the last bits), so
// the solver's results would too. Here the program's own definitions of
// these four routines stand before the library's (the dynamic linker binds
// the factorisation library's calls to the program's symbols): a large
// call is cut into tiles whose size is fixed, each tile computed by one
// call of the library's routine on one thread, the tiles spread over the
// run's threads (watki.h). A call below the size that pays for it goes to
// the library whole. The library itself runs every call on one thread
// (UstawWatkiBibliotek), so none of its threads waits for work, spinning
// or not.
//
// dpotrf of a large diagonal block is the blocked Cholesky factorisation by
// columns of kBlokRozkladu: the library's dpotrf of each diagonal block,
// the tiled dtrsm of the rows below it and the tiled dsyrk of what is
// left, as LAPACK's own blocked algorithm does with these routines.
#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "solver/rozklad_rzadki.h"
#include "solver/watki.h"

namespace qd6::kalder {

namespace {

using Dgemm = void (*)(const char*, const char*, const int*, const int*, const int*, const double*, const double*,
                       const int*, const double*, const int*, const double*, double*, const int*);
using Dsyrk = void (*)(const char*, const char*, const int*, const int*, const double*, const double*, const int*,
                       const double*, double*, const int*);
using Dtrsm = void (*)(const char*, const char*, const char*, const char*, const int*, const int*, const double*,
                       const double*, const int*, double*, const int*);
using Dpotrf = void (*)(const char*, const int*, double*, const int*, int*);

// Tiles of kKafel x kKafel of the result; a call of fewer multiply-adds
// than kProgKafelkow goes whole; diagonal blocks of more than
// kProgRozkladu columns are factored by columns of kBlokRozkladu. A tile
// of 128 x 128 over the inner dimension of a large supernode (a few
// thousand) is a few milliseconds of one core: a thread the system holds
// back in the middle of one delays the call by little, while the BLAS
// still works at its full speed on it.
constexpr int kKafel = 128;
constexpr double kProgKafelkow = 4.0 * (1 << 20);
constexpr int kProgRozkladu = 384;
constexpr int kBlokRozkladu = 256;

// The threads the tiles may take, and those the factorisation was given
// (UstawWatkiBibliotek).
std::atomic<int> watkiKafelkow{1}, watkiRozkladu{1};

template <class F>
F Biblioteczna(const char* nazwa) {
  void* f = dlsym(RTLD_NEXT, nazwa);
  if (!f) {
    // The factorisation library links the BLAS: this cannot be.
    std::fprintf(stderr, "Kalder6: brak funkcji %s biblioteki BLAS\n", nazwa);
    std::abort();
  }
  return reinterpret_cast<F>(f);
}

Dgemm GemmBiblioteki() {
  static const Dgemm f = Biblioteczna<Dgemm>("dgemm_");
  return f;
}
Dsyrk SyrkBiblioteki() {
  static const Dsyrk f = Biblioteczna<Dsyrk>("dsyrk_");
  return f;
}
Dtrsm TrsmBiblioteki() {
  static const Dtrsm f = Biblioteczna<Dtrsm>("dtrsm_");
  return f;
}
Dpotrf PotrfBiblioteki() {
  static const Dpotrf f = Biblioteczna<Dpotrf>("dpotrf_");
  return f;
}

bool Transponowana(char t) { return t != 'N' && t != 'n'; }
int Kafelki(int n) { return (n + kKafel - 1) / kKafel; }
std::size_t PrzesuniecieKafelka(int wiersz, int kolumna, int ld) {
  return static_cast<std::size_t>(wiersz) + static_cast<std::size_t>(kolumna) * static_cast<std::size_t>(ld);
}

// The tiles of a call over the run's threads.
template <class F>
void Kafelkami(std::int64_t ile, F&& kafelek) {
  Rownolegle(watkiKafelkow.load(std::memory_order_relaxed), ile, [&](std::int64_t t) { kafelek(t); });
}

void Gemm(const char* ta, const char* tb, int m, int n, int k, double alfa, const double* a, int lda,
          const double* b, int ldb, double beta, double* c, int ldc) {
  const Dgemm f = GemmBiblioteki();
  if (static_cast<double>(m) * n * k < kProgKafelkow || (m <= kKafel && n <= kKafel)) {
    f(ta, tb, &m, &n, &k, &alfa, a, &lda, b, &ldb, &beta, c, &ldc);
    return;
  }
  const int km = Kafelki(m), kn = Kafelki(n);
  Kafelkami(static_cast<std::int64_t>(km) * kn, [&](std::int64_t t) {
    const int i0 = static_cast<int>(t % km) * kKafel, j0 = static_cast<int>(t / km) * kKafel;
    const int mi = std::min(kKafel, m - i0), nj = std::min(kKafel, n - j0);
    // Rows i0.. of op(A), columns j0.. of op(B).
    const double* ai = a + (Transponowana(*ta) ? PrzesuniecieKafelka(0, i0, lda) : PrzesuniecieKafelka(i0, 0, lda));
    const double* bj = b + (Transponowana(*tb) ? PrzesuniecieKafelka(j0, 0, ldb) : PrzesuniecieKafelka(0, j0, ldb));
    f(ta, tb, &mi, &nj, &k, &alfa, ai, &lda, bj, &ldb, &beta, c + PrzesuniecieKafelka(i0, j0, ldc), &ldc);
  });
}

void Syrk(const char* uplo, const char* tr, int n, int k, double alfa, const double* a, int lda, double beta,
          double* c, int ldc) {
  if (static_cast<double>(n) * n * k / 2 < kProgKafelkow || n <= kKafel) {
    SyrkBiblioteki()(uplo, tr, &n, &k, &alfa, a, &lda, &beta, c, &ldc);
    return;
  }
  const bool dolny = *uplo == 'L' || *uplo == 'l', trans = Transponowana(*tr);
  const int kn = Kafelki(n);
  // The tiles of the triangle: (i, j) with j <= i below, j >= i above.
  std::vector<std::pair<int, int>> kafelki;
  for (int j = 0; j < kn; ++j)
    for (int i = dolny ? j : 0; i < (dolny ? kn : j + 1); ++i) kafelki.emplace_back(i, j);
  Kafelkami(static_cast<std::int64_t>(kafelki.size()), [&](std::int64_t t) {
    const int i0 = kafelki[t].first * kKafel, j0 = kafelki[t].second * kKafel;
    const int mi = std::min(kKafel, n - i0), nj = std::min(kKafel, n - j0);
    // Rows i0.. of op(A) (A·Aᵀ) or its columns (Aᵀ·A).
    const double* ai = a + (trans ? PrzesuniecieKafelka(0, i0, lda) : PrzesuniecieKafelka(i0, 0, lda));
    const double* aj = a + (trans ? PrzesuniecieKafelka(0, j0, lda) : PrzesuniecieKafelka(j0, 0, lda));
    double* cij = c + PrzesuniecieKafelka(i0, j0, ldc);
    if (i0 == j0) {
      SyrkBiblioteki()(uplo, tr, &mi, &k, &alfa, ai, &lda, &beta, cij, &ldc);
    } else {
      const char* t1 = trans ? "T" : "N";
      const char* t2 = trans ? "N" : "T";
      GemmBiblioteki()(t1, t2, &mi, &nj, &k, &alfa, ai, &lda, aj, &lda, &beta, cij, &ldc);
    }
  });
}

void Trsm(const char* strona, const char* uplo, const char* ta, const char* diag, int m, int n, double alfa,
          const double* a, int lda, double* b, int ldb) {
  const Dtrsm f = TrsmBiblioteki();
  // From the right the rows of B are solved each on its own, from the left
  // its columns.
  const bool prawa = *strona == 'R' || *strona == 'r';
  const int dzielona = prawa ? m : n, rzad = prawa ? n : m;
  if (static_cast<double>(dzielona) * rzad * rzad / 2 < kProgKafelkow || dzielona <= kKafel) {
    f(strona, uplo, ta, diag, &m, &n, &alfa, a, &lda, b, &ldb);
    return;
  }
  Kafelkami(Kafelki(dzielona), [&](std::int64_t t) {
    const int od = static_cast<int>(t) * kKafel, ile = std::min(kKafel, dzielona - od);
    if (prawa)
      f(strona, uplo, ta, diag, &ile, &n, &alfa, a, &lda, b + PrzesuniecieKafelka(od, 0, ldb), &ldb);
    else
      f(strona, uplo, ta, diag, &m, &ile, &alfa, a, &lda, b + PrzesuniecieKafelka(0, od, ldb), &ldb);
  });
}

void Potrf(const char* uplo, int n, double* a, int lda, int* info) {
  const Dpotrf f = PotrfBiblioteki();
  if (n <= kProgRozkladu || !(*uplo == 'L' || *uplo == 'l')) {
    f(uplo, &n, a, &lda, info);
    return;
  }
  *info = 0;
  for (int j = 0; j < n; j += kBlokRozkladu) {
    const int jb = std::min(kBlokRozkladu, n - j);
    f("L", &jb, a + PrzesuniecieKafelka(j, j, lda), &lda, info);
    if (*info != 0) {
      if (*info > 0) *info += j;
      return;
    }
    const int reszta = n - j - jb;
    if (reszta == 0) break;
    Trsm("R", "L", "T", "N", reszta, jb, 1.0, a + PrzesuniecieKafelka(j, j, lda), lda, a + PrzesuniecieKafelka(j + jb, j, lda), lda);
    Syrk("L", "N", reszta, jb, -1.0, a + PrzesuniecieKafelka(j + jb, j, lda), lda, 1.0, a + PrzesuniecieKafelka(j + jb, j + jb, lda), lda);
  }
}

}  // namespace

void UstawWatkiBibliotek(int watki) {
  // The library's own threads: none. Only a library that says it takes
  // calls from several threads at once gets tiles on several.
  if (auto f = reinterpret_cast<void (*)(int)>(dlsym(RTLD_DEFAULT, "openblas_set_num_threads"))) f(1);
  if (auto f = reinterpret_cast<void (*)(std::int64_t)>(dlsym(RTLD_DEFAULT, "bli_thread_set_num_threads"))) f(1);
  // The factorisation library's OpenMP regions are small loops of a
  // supernode: on the calling thread.
  if (auto f = reinterpret_cast<void (*)(int)>(dlsym(RTLD_DEFAULT, "omp_set_num_threads"))) f(1);
  if (auto f = reinterpret_cast<void (*)(int)>(dlsym(RTLD_DEFAULT, "omp_set_max_active_levels"))) f(0);
  const auto rownolegla = reinterpret_cast<int (*)()>(dlsym(RTLD_DEFAULT, "openblas_get_parallel"));
  watkiKafelkow.store(rownolegla && rownolegla() > 0 ? std::max(1, watki) : 1);
  watkiRozkladu.store(std::max(1, watki));
}

int WatkiRozkladu() { return watkiRozkladu.load(); }

void IloczynMacierzy(bool transA, bool transB, int m, int n, int k, const double* A, int lda, const double* B,
                     int ldb, double* C, int ldc) {
  Gemm(transA ? "T" : "N", transB ? "T" : "N", m, n, k, 1.0, A, lda, B, ldb, 0.0, C, ldc);
}

}  // namespace qd6::kalder

// The routines the factorisation library calls (the Fortran BLAS and
// LAPACK interface: every argument by address).
extern "C" {

void dgemm_(const char* ta, const char* tb, const int* m, const int* n, const int* k, const double* alfa,
            const double* a, const int* lda, const double* b, const int* ldb, const double* beta, double* c,
            const int* ldc) {
  qd6::kalder::Gemm(ta, tb, *m, *n, *k, *alfa, a, *lda, b, *ldb, *beta, c, *ldc);
}

void dsyrk_(const char* uplo, const char* tr, const int* n, const int* k, const double* alfa, const double* a,
            const int* lda, const double* beta, double* c, const int* ldc) {
  qd6::kalder::Syrk(uplo, tr, *n, *k, *alfa, a, *lda, *beta, c, *ldc);
}

void dtrsm_(const char* strona, const char* uplo, const char* ta, const char* diag, const int* m, const int* n,
            const double* alfa, const double* a, const int* lda, double* b, const int* ldb) {
  qd6::kalder::Trsm(strona, uplo, ta, diag, *m, *n, *alfa, a, *lda, b, *ldb);
}

void dpotrf_(const char* uplo, const int* n, double* a, const int* lda, int* info) {
  qd6::kalder::Potrf(uplo, *n, a, *lda, info);
}

// The start of an OpenMP parallel region (the entry the compiler emits for
// `#pragma omp parallel`), for the factorisation library: the solver's
// threads are its own pool's, and the library's regions run on the thread
// that calls them (UstawWatkiBibliotek gives the library one OpenMP
// thread). Its regions are loops split statically by omp_get_num_threads()
// and omp_get_thread_num(); the OpenMP runtime opens and closes a team
// even of one thread for each and wakes the team's barrier by a system
// call, some 800,000 times in a run of a million equations, and a thread
// that never had the library's one-thread setting (the ordering's) would
// get a team of every core. Here a region is its body called on this
// thread: outside a team the runtime gives 1 and 0 for those two, so the
// body takes its whole loop, as a team of one would.
void GOMP_parallel(void (*fn)(void*), void* data, unsigned /*num_threads*/, unsigned /*flags*/) { fn(data); }

}  // extern "C"
