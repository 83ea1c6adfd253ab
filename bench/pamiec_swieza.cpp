// What fresh memory costs the machine: 1 GB mapped and written once (a page
// fault and a cleared page for every page, as a run's first touch of its
// blocks), written again (memory already touched: what the solver's arena
// gives a run the second time), and written fresh again after a pause of
// three seconds (a machine that hands its free memory back to a host
// after a while -- a virtual machine with free page reporting -- makes
// memory freed a while ago as dear as memory never touched). On huge pages
// and on small ones. Prints wall and system time of each pass; the system
// time of a solver run is about its peak times the first figure.
#include <sys/mman.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

namespace {

double Systemowy() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_stime.tv_sec + u.ru_stime.tv_usec * 1e-6;
}

// Maps n bytes, writes them, and writes them again; the times of both.
void Przejscie(std::size_t n, bool duze, const char* opis) {
  const auto t0 = std::chrono::steady_clock::now();
  const double s0 = Systemowy();
  void* p = mmap(nullptr, n, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) {
    std::printf("%s: no memory\n", opis);
    return;
  }
  madvise(p, n, duze ? MADV_HUGEPAGE : MADV_NOHUGEPAGE);
  std::memset(p, 1, n);
  const auto t1 = std::chrono::steady_clock::now();
  const double s1 = Systemowy();
  std::memset(p, 2, n);
  const auto t2 = std::chrono::steady_clock::now();
  munmap(p, n);
  std::printf("%-34s first write %6.3f s (system %6.3f s), again %6.3f s\n", opis,
              std::chrono::duration<double>(t1 - t0).count(), s1 - s0, std::chrono::duration<double>(t2 - t1).count());
}

}  // namespace

int main() {
  constexpr std::size_t kGB = std::size_t{1} << 30;
  for (const bool duze : {true, false}) {
    const char* strony = duze ? "huge pages" : "4 KB pages";
    char opis[64];
    std::snprintf(opis, sizeof opis, "1 GB, %s, fresh", strony);
    Przejscie(kGB, duze, opis);
    std::snprintf(opis, sizeof opis, "1 GB, %s, freed just now", strony);
    Przejscie(kGB, duze, opis);
    std::this_thread::sleep_for(std::chrono::seconds(3));
    std::snprintf(opis, sizeof opis, "1 GB, %s, freed 3 s ago", strony);
    Przejscie(kGB, duze, opis);
  }
  return 0;
}
