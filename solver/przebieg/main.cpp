// Kalder6: the solver of the suite.
#include <malloc.h>
#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/opcje_programu.h"
#include "solver/przebieg/forma_solvera.h"
#include "solver/watki.h"

namespace {

// The BLAS library starts its threads when it is loaded, as many as the
// environment asks for or as the machine has cores, before main: threads
// the run never gives work (it spreads the factorisation over threads of
// its own, watki.h), and under an address-space limit threads it cannot
// have, which end the program there. The limit of one thread has to be in
// the environment the libraries see as they start. The program's
// pre-initialiser runs before any library's, but the C library takes the
// environment array as the program was given it: so one entry of that very
// array is turned into the limit while the libraries start -- the old value
// of OPENBLAS_NUM_THREADS when there is one, else an entry no library
// reads as it starts -- and main puts the entry back, so that the run and
// the programs it starts see the environment as it was. With no such entry
// the program starts itself again with the limit added (kZnacznik says it
// was, and what to put back).
constexpr char kZmienna[] = "OPENBLAS_NUM_THREADS";
constexpr char kJeden[] = "OPENBLAS_NUM_THREADS=1";
constexpr char kZnacznik[] = "QD6_POPRZEDNIE_OPENBLAS_NUM_THREADS";
// Entries the libraries do not read as they load, in the order they are
// taken.
constexpr const char* kZastepowalne[] = {"_", "OLDPWD", "SHLVL", "PWD", "QD6_SCRIPT", "QD6_REGISTRY"};

bool Zaczyna(const char* wpis, const char* nazwa) {
  const std::size_t n = std::strlen(nazwa);
  return std::strncmp(wpis, nazwa, n) == 0 && wpis[n] == '=';
}

// The entry of the array turned into the limit, and what it was.
char** zastapiony = nullptr;
char* staryWpis = nullptr;

void JedenWatekBlas(int, char** argv, char** env) {
  if (!env) return;
  std::size_t ile = 0;
  for (; env[ile]; ++ile)
    if (std::strcmp(env[ile], kJeden) == 0 || Zaczyna(env[ile], kZnacznik)) return;  // as wanted, or started again
  for (std::size_t i = 0; i < ile; ++i)
    if (Zaczyna(env[i], kZmienna)) zastapiony = &env[i];
  for (const char* nazwa : kZastepowalne)
    for (std::size_t i = 0; i < ile && !zastapiony; ++i)
      if (Zaczyna(env[i], nazwa)) zastapiony = &env[i];
  if (zastapiony) {
    staryWpis = *zastapiony;
    *zastapiony = const_cast<char*>(kJeden);
    return;
  }
  // No entry to lend: the program again, with the limit and the note that
  // OPENBLAS_NUM_THREADS was not set. (No library is ready yet: static room.)
  static char* nowe[4096];
  if (ile + 3 > sizeof nowe / sizeof nowe[0]) return;
  for (std::size_t i = 0; i < ile; ++i) nowe[i] = env[i];
  static char znacznik[sizeof kZnacznik + 1];
  std::memcpy(znacznik, kZnacznik, sizeof kZnacznik - 1);
  znacznik[sizeof kZnacznik - 1] = '=';
  znacznik[sizeof kZnacznik] = 0;
  nowe[ile] = const_cast<char*>(kJeden);
  nowe[ile + 1] = znacznik;
  nowe[ile + 2] = nullptr;
  execve("/proc/self/exe", argv, nowe);
  // Not started again: the program goes on with the library's threads.
}

__attribute__((section(".preinit_array"), used)) void (*const kPrzedBibliotekami)(int, char**, char**) =
    JedenWatekBlas;

// The environment as it was given.
void PrzywrocSrodowisko() {
  if (std::getenv(kZnacznik)) {
    unsetenv(kZmienna);
    unsetenv(kZnacznik);
    return;
  }
  if (!staryWpis) return;
  unsetenv(kZmienna);
  const char* rowna = std::strchr(staryWpis, '=');
  if (!rowna) return;
  const std::string nazwa(staryWpis, static_cast<std::size_t>(rowna - staryWpis));
  setenv(nazwa.c_str(), rowna + 1, 1);
}

// Under an address-space limit every thread's own malloc arena reserves
// 64 MB of that space, and how many of the run's threads reach malloc
// first depends on the machine's load: a run that fits when the machine is
// quiet would run out of memory beside other work, somewhere else than in
// the equations. With one arena what fits is the same on every run. The
// threads' stacks take that space too (8 MB each by default, a thread
// for each core): under the limit they get 2 MB each, ample for the
// solver's work, so the room left for the equations hardly depends on the
// number of cores.
void PamiecPodLimitemAdresow() {
  rlimit r{};
  if (getrlimit(RLIMIT_AS, &r) != 0 || r.rlim_cur == RLIM_INFINITY) return;
  mallopt(M_ARENA_MAX, 1);
  pthread_attr_t a;
  if (pthread_attr_init(&a) != 0) return;
  if (pthread_attr_setstacksize(&a, std::size_t{2} << 20) == 0)
    static_cast<void>(pthread_setattr_default_np(&a));  // without it the threads keep the default stacks
  pthread_attr_destroy(&a);
}

}  // namespace

int main(int argc, char** argv) {
  PrzywrocSrodowisko();
  PamiecPodLimitemAdresow();
  if (qd6::OdpowiedzNaOpcje("Kalder6", argc, argv)) return 0;
  std::string ostrzezenie;
  static_cast<void>(qd6::kalder::WatkiZUstawien(&ostrzezenie));  // the count is read again where it is used
  if (!ostrzezenie.empty()) std::fprintf(stderr, "Kalder6: %s\n", ostrzezenie.c_str());
  return qd6::kalder::UruchomKalder6(argc, argv);
}
