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

// The pool: its threads wait for a job, take its parts one by one and
// sleep again; the thread that started the job takes parts too, and once
// every part is taken waits only for the threads that joined to finish
// theirs (a thread woken late finds the job closed).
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

  void Wykonaj(int watki, std::int64_t ile, const std::function<void(std::int64_t)>& zadanie) {
    watki = std::clamp(watki, 1, kNajwiecejWatkow);
    auto Sam = [&] {
      for (std::int64_t i = 0; i < ile; ++i) zadanie(i);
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
    {
      std::lock_guard<std::mutex> l(m_);
      zadanie_ = &zadanie;
      ile_ = ile;
      nastepna_.store(0);
      blad_ = nullptr;
      uczestnicy_ = std::min<std::int64_t>({watki - 1, ile - 1, static_cast<std::int64_t>(watki_.size())});
      ++pokolenie_;
    }
    cv_.notify_all();
    Pracuj(zadanie, ile);
    // Every part is taken: the job closes, so that a thread the system has
    // not woken yet does not join it (nor is waited for); those that joined
    // finish the parts they have.
    std::unique_lock<std::mutex> l(m_);
    zadanie_ = nullptr;
    gotowe_.wait(l, [this] { return aktywni_ == 0; });
    if (blad_) std::rethrow_exception(blad_);
  }

 private:
  // At least n threads of the pool, as many as the system gives (under an
  // address-space or process limit it may give none): the job runs on those
  // there are.
  void Dolicz(int n) {
    while (static_cast<int>(watki_.size()) < n) {
      const int numer = static_cast<int>(watki_.size());
      try {
        watki_.emplace_back([this, numer] { Watek(numer); });
      } catch (const std::system_error&) {
        return;
      }
      pthread_setname_np(watki_.back().native_handle(), "kalder");
    }
  }

  // Parts of the job until none is left. The job comes as its thread took
  // it under the lock: the starting thread closes the job (zadanie_ goes)
  // as soon as every part is taken, while a thread that took the last part
  // may not have begun it yet; the job itself lives until that thread ends
  // (the starting thread waits for every thread that joined).
  void Pracuj(const std::function<void(std::int64_t)>& zadanie, std::int64_t ile) {
    for (;;) {
      const std::int64_t i = nastepna_.fetch_add(1);
      if (i >= ile) return;
      try {
        zadanie(i);
      } catch (...) {
        std::lock_guard<std::mutex> l(m_);
        if (!blad_) blad_ = std::current_exception();
        nastepna_.store(ile);
      }
    }
  }

  void Watek(int numer) {
    wPuli_ = true;
    std::uint64_t widziane = 0;
    std::unique_lock<std::mutex> l(m_);
    for (;;) {
      cv_.wait(l, [&] { return koniec_ || (zadanie_ && pokolenie_ != widziane); });
      if (koniec_) return;
      widziane = pokolenie_;
      // Only the threads the job asks for take part.
      if (numer >= uczestnicy_) continue;
      ++aktywni_;
      const std::function<void(std::int64_t)>& zadanie = *zadanie_;
      const std::int64_t ile = ile_;
      l.unlock();
      Pracuj(zadanie, ile);
      l.lock();
      if (--aktywni_ == 0) gotowe_.notify_all();
    }
  }

  std::mutex zajeta_;  // one job at a time
  std::mutex m_;
  std::condition_variable cv_, gotowe_;
  std::vector<std::thread> watki_;
  const std::function<void(std::int64_t)>* zadanie_ = nullptr;
  std::int64_t ile_ = 0;
  std::atomic<std::int64_t> nastepna_{0};
  std::int64_t uczestnicy_ = 0, aktywni_ = 0;
  std::uint64_t pokolenie_ = 0;
  std::exception_ptr blad_;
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
  PulaProcesu().Wykonaj(watki, ile, zadanie);
}

}  // namespace qd6::kalder
