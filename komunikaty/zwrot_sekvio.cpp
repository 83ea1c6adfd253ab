#include "komunikaty/zwrot_sekvio.h"

#include <chrono>
#include <thread>

#include "common/rekordy_skv.h"
#include "platform/pliki.h"
#include "ui/aplikacja.h"

namespace qd6 {

namespace {
// The longest wait for the section program's answer.
constexpr int NajdluzszeCzekanieMinut = 120;
}  // namespace

bool CzekajNaZwrotSekvio(const std::string& skv, bool& zaakceptowano, StanPliku& stan) {
  zaakceptowano = false;
  stan = StanPliku::Brak;
  using Zegar = std::chrono::steady_clock;
  const auto koniec = Zegar::now() + std::chrono::minutes(NajdluzszeCzekanieMinut);
  while (!platform::FileExists(skv)) {
    if (Zegar::now() > koniec || ui::App().Terminated()) return false;
    ui::App().ProcessMessages();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  const auto pelny = Zegar::now() + std::chrono::milliseconds(2592);
  while (platform::FileSize(skv) <= 0 && Zegar::now() < pelny) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  stan = CzytajZwrotSekvio(skv, zaakceptowano);
  static_cast<void>(platform::RemoveFile(skv));  // clean-up: the reply is read already
  return true;
}

}  // namespace qd6
