#include "solver/uklad_rownan.h"

#include "platform/pliki.h"

#include <algorithm>
#include <climits>

namespace qd6::kalder {

std::uint64_t DostepnaPamiec(const UkladRownan& u) { return u.pamiec ? u.pamiec : platform::AvailablePhysicalMemory(); }

bool PlanujBloki(UkladRownan& u, int minimalnaLiczbaBlokow) {
  if (u.BAND < 1) u.BAND = 1;  // a row holds its diagonal at least
  if (u.NRHS < 1) u.NRHS = 1;
  if (u.NEQ <= 0) {
    u.ROWS = 0;
    u.NB = 0;
    return true;
  }
  const std::uint64_t A = DostepnaPamiec(u);
  // Share of memory for the matrix, then in entries.
  std::uint64_t udzial = (A / (1ull << 20) < 4000) ? A / 2 : A / 4;
  std::uint64_t M = udzial / sizeof(long double);
  if (M == 0) M = 2147483647ull / 40;
  const std::uint64_t naWiersz = static_cast<std::uint64_t>(u.BAND) + u.NRHS + 1;
  std::int64_t rows = u.NEQ;
  if (M / naWiersz < static_cast<std::uint64_t>(rows)) rows = static_cast<std::int64_t>(M / naWiersz);
  if (minimalnaLiczbaBlokow > 0 && u.NEQ / minimalnaLiczbaBlokow < rows) rows = u.NEQ / minimalnaLiczbaBlokow;
  u.ROWS = static_cast<int>(rows);
  if (u.BAND > u.ROWS) return false;
  u.NB = u.NEQ / u.ROWS;
  if (static_cast<std::int64_t>(u.ROWS) * (u.NEQ / u.ROWS) < u.NEQ) u.NB += 1;
  return true;
}

}  // namespace qd6::kalder
