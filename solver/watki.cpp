#include "solver/watki.h"

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <exception>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "common/rejestr.h"

namespace qd6::kalder {

namespace {

// More threads than this are never started.
constexpr int kNajwiecejWatkow = 64;

// A count: the whole text a whole number. False for anything else.
bool LiczbaCalkowita(const std::string& t, long& n) {
  if (t.empty()) return false;
  char* koniec = nullptr;
  n = std::strtol(t.c_str(), &koniec, 10);
  return koniec && *koniec == 0;
}

// A job of the pool: its parts, the next part to take and the parts done.
// Threads of the pool hold it by shared_ptr, so that a thread woken after
// the job has ended still finds its counters (and no part left to take);
// the part function itself is called only for a part taken, while the
// starting thread still waits for it.
struct PracaPuli {
  const std::function<void(std::int64_t, int)>* zadanie = nullptr;
  std::int64_t ile = 0;
  std::atomic<std::int64_t> nastepna{0}, zrobione{0};
  std::atomic<bool> przerwana{false};
  std::atomic<int> miejsca{0};  // the places of the threads that joined
  std::mutex m;  // the exception and the end
  std::condition_variable koniec;
  bool czeka = false;
  std::exception_ptr blad;
};

// Parts of the job until none is left to take. After an exception the
// parts still taken are counted done without being run. The thread that
// completes the last part wakes the starting thread if it sleeps.
void WezCzesci(PracaPuli& p) {
  int miejsce = -1;
  for (;;) {
    const std::int64_t i = p.nastepna.fetch_add(1, std::memory_order_relaxed);
    if (i >= p.ile) return;
    if (!p.przerwana.load(std::memory_order_relaxed)) {
      try {
        if (miejsce < 0) miejsce = p.miejsca.fetch_add(1, std::memory_order_relaxed);
        (*p.zadanie)(i, miejsce);
      } catch (...) {
        std::lock_guard<std::mutex> l(p.m);
        if (!p.blad) p.blad = std::current_exception();
        p.przerwana.store(true, std::memory_order_relaxed);
      }
    }
    if (p.zrobione.fetch_add(1, std::memory_order_acq_rel) + 1 == p.ile) {
      std::lock_guard<std::mutex> l(p.m);
      if (p.czeka) p.koniec.notify_one();
    }
  }
}

// The pool: its threads sleep until a job comes, take its parts one by one
// (an atomic next index) and sleep again. The thread that started the job
// takes parts too and never sleeps while a part is left to take; then it
// waits only for the parts other threads are computing. A thread the
// system holds back -- not yet woken, or put aside while it works -- thus
// delays the job by no more than the one part it holds, and a thread that
// comes late finds no part left and goes back to sleep unwaited for.
class Pula {
 public:
  ~Pula() {
    {
      std::lock_guard<std::mutex> l(m_);
      koniec_ = true;
    }
    cv_.notify_all();
    for (std::thread& t : watki_) t.join();
  }

  void Wykonaj(int watki, std::int64_t ile, const std::function<void(std::int64_t, int)>& zadanie) {
    watki = std::clamp(watki, 1, kNajwiecejWatkow);
    auto Sam = [&] {
      for (std::int64_t i = 0; i < ile; ++i) zadanie(i, 0);
    };
    // A job from inside a part, or one part, or one thread: on this thread.
    if (wPuli_ || watki == 1 || ile <= 1) return Sam();
    // Another thread's job runs: this one on its own thread.
    std::unique_lock<std::mutex> zajeta(zajeta_, std::try_to_lock);
    if (!zajeta.owns_lock()) return Sam();
    struct WPuli {
      WPuli() { wPuli_ = true; }
      ~WPuli() { wPuli_ = false; }
    } wPuli;
    Dolicz(watki - 1);
    auto praca = std::make_shared<PracaPuli>();
    praca->zadanie = &zadanie;
    praca->ile = ile;
    // Helpers: as many as there are parts beside the caller's first one.
    const int pomocnicy = static_cast<int>(std::min<std::int64_t>({watki - 1, ile - 1, static_cast<std::int64_t>(watki_.size())}));
    if (pomocnicy > 0) {
      {
        std::lock_guard<std::mutex> l(m_);
        biezaca_ = praca;
        miejsca_ = pomocnicy;
        ++pokolenie_;
      }
      if (pomocnicy >= static_cast<int>(watki_.size())) cv_.notify_all();
      else
        for (int k = 0; k < pomocnicy; ++k) cv_.notify_one();
    }
    WezCzesci(*praca);
    // Every part is taken: wait for those still being computed.
    if (praca->zrobione.load(std::memory_order_acquire) < ile) {
      std::unique_lock<std::mutex> l(praca->m);
      praca->czeka = true;
      praca->koniec.wait(l, [&] { return praca->zrobione.load(std::memory_order_acquire) >= ile; });
    }
    std::lock_guard<std::mutex> l(praca->m);
    if (praca->blad) std::rethrow_exception(praca->blad);
  }

 private:
  // At least n threads of the pool, as many as the system gives (under an
  // address-space or process limit it may give none): the job runs on those
  // there are.
  void Dolicz(int n) {
    while (static_cast<int>(watki_.size()) < n) {
      try {
        watki_.emplace_back([this] { Watek(); });
      } catch (const std::system_error&) {
        return;
      }
      pthread_setname_np(watki_.back().native_handle(), "kalder");
    }
  }

  void Watek() {
    wPuli_ = true;
    std::uint64_t widziane = 0;
    std::unique_lock<std::mutex> l(m_);
    for (;;) {
      cv_.wait(l, [&] { return koniec_ || (miejsca_ > 0 && pokolenie_ != widziane); });
      if (koniec_) return;
      widziane = pokolenie_;
      --miejsca_;
      std::shared_ptr<PracaPuli> praca = biezaca_;
      l.unlock();
      WezCzesci(*praca);
      praca.reset();
      l.lock();
    }
  }

  std::mutex zajeta_;  // one job at a time
  std::mutex m_;       // the job offered and the places left in it
  std::condition_variable cv_;
  std::vector<std::thread> watki_;
  std::shared_ptr<PracaPuli> biezaca_;
  int miejsca_ = 0;
  std::uint64_t pokolenie_ = 0;
  bool koniec_ = false;
  static thread_local bool wPuli_;
};

thread_local bool Pula::wPuli_ = false;

Pula& PulaProcesu() {
  // Never destroyed: a thread of the pool may be waiting when the program
  // ends, and the system ends it.
  static Pula* p = new Pula;
  return *p;
}

}  // namespace

int RdzenieProcesu() {
  cpu_set_t zbior;
  CPU_ZERO(&zbior);
  if (sched_getaffinity(0, sizeof zbior, &zbior) != 0) return 1;
  return std::max(1, CPU_COUNT(&zbior));
}

int WatkiZUstawien(std::string* ostrzezenie) {
  if (ostrzezenie) ostrzezenie->clear();
  const int rdzenie = std::min(RdzenieProcesu(), kNajwiecejWatkow);
  long n = 0;
  if (const char* e = std::getenv("QD6_WATKI"); e && *e) {
    if (LiczbaCalkowita(e, n) && n >= 1) return static_cast<int>(std::min<long>(n, rdzenie));
    if (ostrzezenie)
      *ostrzezenie = std::string("QD6_WATKI=\"") + e + "\" nie jest liczbą wątków (1 lub więcej): obliczenia na jednym wątku";
    return 1;
  }
  std::string t;
  if (CzytajTekstRejestru(std::string(KluczBazowy) + "\\CLOSE", "Watki", t) && LiczbaCalkowita(t, n) && n >= 1)
    return static_cast<int>(std::min<long>(n, rdzenie));
  return rdzenie;
}

void Rownolegle(int watki, std::int64_t ile, const std::function<void(std::int64_t)>& zadanie) {
  PulaProcesu().Wykonaj(watki, ile, [&zadanie](std::int64_t i, int) { zadanie(i); });
}

void RownolegleNaMiejscach(int watki, std::int64_t ile, const std::function<void(std::int64_t, int)>& zadanie) {
  PulaProcesu().Wykonaj(watki, ile, zadanie);
}

}  // namespace qd6::kalder
