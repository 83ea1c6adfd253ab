#include "solver/uklad_rownan.h"

#include "common/rejestr.h"
#include "platform/pliki.h"
#include "solver/arena_pamieci.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>

namespace qd6::kalder {

namespace {
const std::string kKluczUstawien = std::string(KluczBazowy) + "\\CLOSE";
}  // namespace

SciezkaRownan SciezkaZUstawien() {
  if (const char* e = std::getenv("QD6_ROWNANIA"); e && *e) {
    const std::string v = e;
    if (v == "pasmo") return SciezkaRownan::Pasmowa;
    if (v == "rzadko") return SciezkaRownan::Rzadka;
  }
  bool pasmo = false;
  if (CzytajFlageRejestru(kKluczUstawien, "Pasmo", pasmo) && pasmo) return SciezkaRownan::Pasmowa;
  return SciezkaRownan::Rzadka;
}

std::uint64_t DostepnaPamiec(const UkladRownan& u) {
  if (u.pamiec) return u.pamiec;
  // The free ranges of the run's arena are resident: the system does not
  // count them as available, but the run has them.
  return u.odczytPamieci ? u.odczytPamieci()
                         : platform::AvailablePhysicalMemory() + ArenaPrzebiegu().WolneRezydentne();
}

std::uint64_t UdzialPamieci(std::uint64_t dostepna) {
  return (dostepna / (1ull << 20) < 4000) ? dostepna / 2 : dostepna / 4;
}

std::uint64_t UdzialPamieci(const UkladRownan& u) { return UdzialPamieci(DostepnaPamiec(u)); }

namespace {

// The rows of one block: as many rows of BAND + NRHS + 1 entries as the
// share `udzial` holds, at most NEQ / minimalnaLiczbaBlokow.
std::int64_t WierszeJednegoBloku(const UkladRownan& u, std::uint64_t udzial, int minimalnaLiczbaBlokow) {
  std::uint64_t M = udzial / sizeof(long double);
  if (M == 0) M = 2147483647ull / 40;
  const std::uint64_t naWiersz = static_cast<std::uint64_t>(std::max(u.BAND, 1)) + std::max(u.NRHS, 1) + 1;
  std::int64_t rows = u.NEQ;
  if (M / naWiersz < static_cast<std::uint64_t>(rows)) rows = static_cast<std::int64_t>(M / naWiersz);
  if (minimalnaLiczbaBlokow > 0 && u.NEQ / minimalnaLiczbaBlokow < rows) rows = u.NEQ / minimalnaLiczbaBlokow;
  return rows;
}

}  // namespace

bool PlanujBloki(UkladRownan& u, int minimalnaLiczbaBlokow) {
  if (u.BAND < 1) u.BAND = 1;  // a row holds its diagonal at least
  if (u.NRHS < 1) u.NRHS = 1;
  if (u.NEQ <= 0) {
    u.ROWS = 0;
    u.NB = 0;
    return true;
  }
  u.ROWS = static_cast<int>(WierszeJednegoBloku(u, UdzialPamieci(u), minimalnaLiczbaBlokow));
  if (u.BAND > u.ROWS) return false;
  u.NB = u.NEQ / u.ROWS;
  if (static_cast<std::int64_t>(u.ROWS) * (u.NEQ / u.ROWS) < u.NEQ) u.NB += 1;
  return true;
}

bool PasmoWPamieci(const UkladRownan& u, std::uint64_t udzial) {
  return u.NEQ <= 0 || WierszeJednegoBloku(u, udzial, u.minimalnaLiczbaBlokow) >= u.NEQ;
}

}  // namespace qd6::kalder
