// Kalder6: the solver of the suite.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "solver/przebieg/forma_solvera.h"
#include "solver/watki.h"

namespace {

// The BLAS library starts its threads when it is loaded, as many as the
// environment asks for or as the machine has cores, before main: threads
// the run never gives work (it spreads the factorisation over threads of
// its own, watki.h), and under an address-space limit threads it cannot
// have, which end the program there. The limit of one thread has to be in
// the environment the program starts with: the program's pre-initialiser,
// run before any library's, starts the program again with it when it is
// not there. The value the environment had goes along under kStara, and
// main gives it back, so that the programs the solver starts see the
// environment as it was.
constexpr char kZmienna[] = "OPENBLAS_NUM_THREADS";
constexpr char kJeden[] = "OPENBLAS_NUM_THREADS=1";
constexpr char kStara[] = "QD6_POPRZEDNIE_OPENBLAS_NUM_THREADS";

bool Zaczyna(const char* wpis, const char* nazwa) {
  const std::size_t n = std::strlen(nazwa);
  return std::strncmp(wpis, nazwa, n) == 0 && wpis[n] == '=';
}

void JedenWatekBlas(int, char** argv, char** env) {
  if (!env) return;
  // No library is ready yet: static room, no heap, no formatted output.
  static char* nowe[4096];
  static char zachowana[sizeof kStara + 1 + 256];
  std::size_t ile = 0;
  const char* stara = nullptr;
  for (; env[ile]; ++ile) {
    if (std::strcmp(env[ile], kJeden) == 0 || Zaczyna(env[ile], kStara)) return;  // as wanted, or started again
    if (Zaczyna(env[ile], kZmienna)) stara = env[ile] + sizeof kZmienna;
  }
  if (ile + 3 > sizeof nowe / sizeof nowe[0] || (stara && std::strlen(stara) > 255)) return;
  // The environment without the old value, with one thread and the old
  // value kept ("=value", or nothing when it was not set).
  std::size_t k = 0;
  for (std::size_t i = 0; i < ile; ++i)
    if (!Zaczyna(env[i], kZmienna)) nowe[k++] = env[i];
  nowe[k++] = const_cast<char*>(kJeden);
  std::memcpy(zachowana, kStara, sizeof kStara - 1);
  std::size_t d = sizeof kStara - 1;
  zachowana[d++] = '=';
  if (stara) {
    zachowana[d++] = '=';
    std::memcpy(zachowana + d, stara, std::strlen(stara));
    d += std::strlen(stara);
  }
  zachowana[d] = 0;
  nowe[k++] = zachowana;
  nowe[k] = nullptr;
  execve("/proc/self/exe", argv, nowe);
  // Not started again: the program goes on with the library's threads.
}

__attribute__((section(".preinit_array"), used)) void (*const kPrzedBibliotekami)(int, char**, char**) =
    JedenWatekBlas;

// The environment as it was: OPENBLAS_NUM_THREADS unset, or its value
// after the '=' that kStara's value begins with.
void PrzywrocSrodowisko() {
  const char* stara = std::getenv(kStara);
  if (!stara) return;
  if (stara[0] == '=')
    setenv(kZmienna, stara + 1, 1);
  else
    unsetenv(kZmienna);
  unsetenv(kStara);
}

}  // namespace

int main(int argc, char** argv) {
  PrzywrocSrodowisko();
  std::string ostrzezenie;
  static_cast<void>(qd6::kalder::WatkiZUstawien(&ostrzezenie));  // the count is read again where it is used
  if (!ostrzezenie.empty()) std::fprintf(stderr, "Kalder6: %s\n", ostrzezenie.c_str());
  return qd6::kalder::UruchomKalder6(argc, argv);
}
