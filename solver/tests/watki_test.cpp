// The threads of a run: as many as the cores the process may use, capped
// by QD6_WATKI or the settings; one, with a warning, for a QD6_WATKI that is
// no count. The pool runs every part of a job once, whatever the threads,
// hands an exception of a part to the caller, and runs a job started inside
// a part on that part's thread.
#include "solver/watki.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <map>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "common/rejestr.h"
#include "solver/tests/pomocnicze.h"

namespace qd6::kalder {
namespace {

using test::FolderTestu;

// The cores of the process from /proc/self/status ("Cpus_allowed_list:
// 0-3,8,10-11"), not from the call the solver makes.
int RdzenieZStatusu() {
  std::ifstream f("/proc/self/status");
  for (std::string linia; std::getline(f, linia);) {
    if (linia.rfind("Cpus_allowed_list:", 0) != 0) continue;
    std::stringstream lista(linia.substr(linia.find(':') + 1));
    int razem = 0;
    for (std::string zakres; std::getline(lista, zakres, ',');) {
      const auto kreska = zakres.find('-');
      const int od = std::stoi(zakres), do_ = kreska == std::string::npos ? od : std::stoi(zakres.substr(kreska + 1));
      razem += do_ - od + 1;
    }
    return razem;
  }
  return -1;
}

// QD6_WATKI for the scope of a test, the old value back after it.
class ZmiennaWatkow {
 public:
  ZmiennaWatkow() {
    const char* v = std::getenv("QD6_WATKI");
    if (v) stara_ = v, byla_ = true;
  }
  ~ZmiennaWatkow() {
    if (byla_) setenv("QD6_WATKI", stara_.c_str(), 1);
    else unsetenv("QD6_WATKI");
  }
  void Ustaw(const char* v) {
    if (v) setenv("QD6_WATKI", v, 1);
    else unsetenv("QD6_WATKI");
  }

 private:
  std::string stara_;
  bool byla_ = false;
};

TEST(Watki, RdzenieProcesuOgraniczoneUstawieniem) {
  FolderTestu folder;
  ZmiennaWatkow zmienna;
  const int rdzenie = std::min(RdzenieZStatusu(), 64);
  ASSERT_GE(rdzenie, 1);
  EXPECT_EQ(RdzenieProcesu(), RdzenieZStatusu());
  std::string ostrzezenie = "x";
  zmienna.Ustaw(nullptr);
  EXPECT_EQ(WatkiZUstawien(&ostrzezenie), rdzenie);
  EXPECT_EQ(ostrzezenie, "");
  // The settings' count caps the cores; QD6_WATKI stands before it.
  ASSERT_TRUE(ZapiszTekstRejestru(std::string(KluczBazowy) + "\\CLOSE", "Watki", "1"));
  EXPECT_EQ(WatkiZUstawien(&ostrzezenie), 1);
  zmienna.Ustaw("2");
  EXPECT_EQ(WatkiZUstawien(&ostrzezenie), std::min(2, rdzenie));
  zmienna.Ustaw("1000");
  EXPECT_EQ(WatkiZUstawien(&ostrzezenie), rdzenie);
  EXPECT_EQ(ostrzezenie, "");
  // A settings' text that is no count is passed over.
  zmienna.Ustaw(nullptr);
  ASSERT_TRUE(ZapiszTekstRejestru(std::string(KluczBazowy) + "\\CLOSE", "Watki", "wszystkie"));
  EXPECT_EQ(WatkiZUstawien(&ostrzezenie), rdzenie);
}

TEST(Watki, ZlaLiczbaWatkowDajeJedenZOstrzezeniem) {
  FolderTestu folder;
  ZmiennaWatkow zmienna;
  for (const char* zla : {"0", "-3", "dwa", "4x", " "}) {
    SCOPED_TRACE(zla);
    zmienna.Ustaw(zla);
    std::string ostrzezenie;
    EXPECT_EQ(WatkiZUstawien(&ostrzezenie), 1);
    EXPECT_NE(ostrzezenie.find("QD6_WATKI"), std::string::npos) << ostrzezenie;
    EXPECT_NE(ostrzezenie.find("jednym wątku"), std::string::npos) << ostrzezenie;
  }
}

TEST(Watki, KazdaCzescRazNaWatkachPuli) {
  for (const int watki : {1, 2, 4, 7}) {
    SCOPED_TRACE(watki);
    std::vector<std::atomic<int>> razy(1000);
    std::mutex m;
    std::set<std::thread::id> watkiCzesci;
    Rownolegle(watki, 1000, [&](std::int64_t i) {
      ++razy[static_cast<std::size_t>(i)];
      std::lock_guard<std::mutex> l(m);
      watkiCzesci.insert(std::this_thread::get_id());
    });
    for (std::size_t i = 0; i < razy.size(); ++i) ASSERT_EQ(razy[i].load(), 1) << i;
    EXPECT_LE(static_cast<int>(watkiCzesci.size()), watki);
  }
  // No part, one part.
  int ile = 0;
  Rownolegle(4, 0, [&](std::int64_t) { ++ile; });
  Rownolegle(4, 1, [&](std::int64_t) { ++ile; });
  EXPECT_EQ(ile, 1);
}

// Many short jobs one after another: a thread of the pool that took the
// last part while the starting thread, its own parts done, closes the job
// still runs that part of this job (a thread put aside by the system between
// taking the part and running it once ran a job already closed and crashed).
TEST(Watki, OstatniaCzescPoZamknieciuZadania) {
  for (int zadanie = 0; zadanie < 20000; ++zadanie) {
    std::atomic<int> razy{0};
    Rownolegle(8, 8, [&](std::int64_t) {
      // A little work, so that the pool's threads take parts.
      volatile int n = 0;
      for (int k = 0; k < 2000; ++k) n = n + k;
      razy.fetch_add(1, std::memory_order_relaxed);
    });
    ASSERT_EQ(razy.load(), 8) << zadanie;
  }
}

TEST(Watki, WyjatekCzesciIZadanieWCzesci) {
  EXPECT_THROW(Rownolegle(4, 100,
                          [](std::int64_t i) {
                            if (i == 37) throw std::runtime_error("część 37");
                          }),
               std::runtime_error);
  // A job inside a part runs on the part's thread, all of it.
  std::atomic<int> wewnatrz{0};
  std::atomic<bool> obcy{false};
  Rownolegle(3, 8, [&](std::int64_t) {
    const auto moj = std::this_thread::get_id();
    Rownolegle(3, 5, [&](std::int64_t) {
      ++wewnatrz;
      if (std::this_thread::get_id() != moj) obcy = true;
    });
  });
  EXPECT_EQ(wewnatrz.load(), 40);
  EXPECT_FALSE(obcy.load());
  // The pool serves again after both.
  std::atomic<int> potem{0};
  Rownolegle(4, 50, [&](std::int64_t) { ++potem; });
  EXPECT_EQ(potem.load(), 50);
}

// A thread of the pool held inside its first part (as the system may hold
// a thread back on a busy machine) delays only that part: the caller and
// the other threads take every other part meanwhile, so the held part can
// wait for all the others to be done. A pool that gave each thread a fixed
// share, or waited for its threads before taking their parts, would never
// finish the others (the held part gives up after 30 s, and the test
// fails). The values are those of one thread to the bit.
TEST(Watki, WstrzymanyWatekOpozniaTylkoSwojaCzesc) {
  constexpr int kCzesci = 64;
  const auto Wartosc = [](std::int64_t i) {
    double s = 0;
    for (int k = 1; k <= 2000; ++k) s += std::sin(static_cast<double>(i * k)) / k;
    return s;
  };
  std::vector<double> jeden(kCzesci), cztery(kCzesci);
  Rownolegle(1, kCzesci, [&](std::int64_t i) { jeden[static_cast<std::size_t>(i)] = Wartosc(i); });

  const auto wolajacy = std::this_thread::get_id();
  std::mutex m;
  std::condition_variable cv;
  bool wstrzymany = false;  // a thread of the pool holds its part
  int zrobione = 0;
  bool inneGotowe = false, wolajacyCzekal = false;
  Rownolegle(4, kCzesci, [&](std::int64_t i) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    std::unique_lock<std::mutex> l(m);
    if (std::this_thread::get_id() != wolajacy && !wstrzymany) {
      // Held until every other part is done.
      wstrzymany = true;
      cv.notify_all();
      inneGotowe = cv.wait_until(l, limit, [&] { return zrobione == kCzesci - 1; });
    } else if (std::this_thread::get_id() == wolajacy && !wolajacyCzekal) {
      // The caller's first part waits for a thread of the pool to be held,
      // so that one surely is.
      wolajacyCzekal = true;
      cv.wait_until(l, limit, [&] { return wstrzymany; });
    }
    l.unlock();
    cztery[static_cast<std::size_t>(i)] = Wartosc(i);
    l.lock();
    ++zrobione;
    cv.notify_all();
  });
  EXPECT_TRUE(wstrzymany);
  EXPECT_TRUE(inneGotowe);
  EXPECT_EQ(zrobione, kCzesci);
  EXPECT_EQ(std::memcmp(jeden.data(), cztery.data(), sizeof(double) * kCzesci), 0);
}

// Each thread of a job its own place below the thread count, never two
// threads one place.
TEST(Watki, MiejscaWatkowZadania) {
  for (const int watki : {1, 2, 4, 7}) {
    SCOPED_TRACE(watki);
    std::mutex m;
    std::map<int, std::set<std::thread::id>> naMiejscu;
    std::atomic<int> razy{0};
    RownolegleNaMiejscach(watki, 500, [&](std::int64_t, int miejsce) {
      volatile int n = 0;
      for (int k = 0; k < 20000; ++k) n = n + k;
      ++razy;
      std::lock_guard<std::mutex> l(m);
      naMiejscu[miejsce].insert(std::this_thread::get_id());
    });
    EXPECT_EQ(razy.load(), 500);
    std::set<std::thread::id> wszystkie;
    for (const auto& [miejsce, watkiMiejsca] : naMiejscu) {
      EXPECT_GE(miejsce, 0);
      EXPECT_LT(miejsce, watki);
      EXPECT_EQ(watkiMiejsca.size(), 1u) << miejsce;
      wszystkie.insert(watkiMiejsca.begin(), watkiMiejsca.end());
    }
    EXPECT_EQ(wszystkie.size(), naMiejscu.size());
  }
}

}  // namespace
}  // namespace qd6::kalder
