#include "solver/praca_w_tle.h"

#include <pthread.h>

#include <chrono>
#include <deque>
#include <exception>
#include <future>
#include <mutex>
#include <system_error>
#include <thread>

#include "solver/rozklad_rzadki.h"

namespace qd6::kalder {

namespace {

// The window of the worker: every call becomes a report the calling thread
// hands to the real window. Progress and labels do not wait; a message
// and the list of bars wait until they have been shown.
class OknoPosrednie : public OknoObliczen {
 public:
  using Raport = std::function<void(OknoObliczen&)>;

  bool Komunikat(const TrescKomunikatu& k) override {
    bool odpowiedz = false;
    Czekaj([&](OknoObliczen& o) { odpowiedz = o.Komunikat(k); });
    return odpowiedz;
  }
  void Postep(EtapObliczen etap, double ulamek) override {
    Dodaj([etap, ulamek](OknoObliczen& o) { o.Postep(etap, ulamek); });
  }
  void WlaczEtap(EtapObliczen etap, const std::string& tekst) override {
    Dodaj([etap, tekst](OknoObliczen& o) { o.WlaczEtap(etap, tekst); });
  }
  void NumerRownania(const std::string& tekst) override {
    Dodaj([tekst](OknoObliczen& o) { o.NumerRownania(tekst); });
  }
  void Pasmo(int pasmo) override {
    Dodaj([pasmo](OknoObliczen& o) { o.Pasmo(pasmo); });
  }
  void WierszeBloku(int wiersze) override {
    Dodaj([wiersze](OknoObliczen& o) { o.WierszeBloku(wiersze); });
  }
  // The calling thread turns the message loop itself.
  void PrzetworzKomunikaty() override {}
  void ListaBelek(const std::vector<std::string>& linie) override {
    Czekaj([&](OknoObliczen& o) { o.ListaBelek(linie); });
  }

  // On the calling thread: the reports so far, in their order, to `okno`.
  void Oddaj(OknoObliczen& okno) {
    std::deque<Raport> teraz;
    {
      std::lock_guard<std::mutex> l(m_);
      teraz.swap(raporty_);
    }
    for (Raport& r : teraz) r(okno);
  }

 private:
  void Dodaj(Raport r) {
    std::lock_guard<std::mutex> l(m_);
    raporty_.push_back(std::move(r));
  }
  // A report the worker waits for until the calling thread has handed it
  // over (an exception of the real window is thrown again here).
  void Czekaj(const Raport& r) {
    std::promise<void> zrobione;
    std::future<void> koniec = zrobione.get_future();
    Dodaj([&](OknoObliczen& o) {
      try {
        r(o);
        zrobione.set_value();
      } catch (...) {
        zrobione.set_exception(std::current_exception());
      }
    });
    koniec.get();
  }

  std::mutex m_;
  std::deque<Raport> raporty_;
};

}  // namespace

bool WykonajWTle(OknoObliczen& okno, int watki, const std::function<bool(OknoObliczen&)>& praca) {
  OknoPosrednie posrednie;
  std::packaged_task<bool()> zadanie([&] {
    // Named, so that a look at the process (top, a debugger) tells it.
    pthread_setname_np(pthread_self(), "rozklad");
    UstawWatkiBibliotek(watki);
    return praca(posrednie);
  });
  std::future<bool> wynik = zadanie.get_future();
  std::thread watek;
  try {
    watek = std::thread(std::ref(zadanie));
  } catch (const std::system_error&) {
    // No thread for the worker (an address-space or process limit): the
    // work runs here, the window waiting for it.
    UstawWatkiBibliotek(watki);
    return praca(okno);
  }
  while (wynik.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready) {
    posrednie.Oddaj(okno);
    okno.PrzetworzKomunikaty();
  }
  watek.join();
  posrednie.Oddaj(okno);
  okno.PrzetworzKomunikaty();
  return wynik.get();
}

}  // namespace qd6::kalder
