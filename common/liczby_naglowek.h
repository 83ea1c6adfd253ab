#pragma once
// The number settings that travel with the task: each program copies them
// from the task's general record after reading it and after every change of
// the record's number-format fields. The decimal separator and the list mode
// are not part of the record and stay as they are.
#include "common/liczby.h"
#include "common/naglowek_zadania.h"

namespace qd6 {

namespace edytor {
// Listing decimals (byte 405), sketch decimals (byte 406), zero threshold (444).
inline void UstawZNaglowka(UstawieniaLiczb& u, const TNaglowekZadania& n) {
  u.MiejscaListy = n.MiejscaListy;
  u.MiejscaSzkicu = n.MiejscaSzkicu;
  u.LiczbaMinimalna = n.LiczbaMinimalna;
}
}  // namespace edytor

namespace wyniki {
// List decimals (byte 405), drawing decimals (byte 387), zero threshold (444).
inline void UstawZNaglowka(UstawieniaLiczb& u, const TNaglowekZadania& n) {
  u.MiejscaDziesietneList = n.MiejscaListy;
  u.MiejscaDziesietneRysunku = n.MiejscaDziesietne;
  u.LiczbaMinimalna = n.LiczbaMinimalna;
}
}  // namespace wyniki

// Zero threshold (byte 444).
inline void UstawZNaglowka(UstawieniaLiczbObliczen& u, const TNaglowekZadania& n) {
  u.LiczbaMinimalna = n.LiczbaMinimalna;
}

}  // namespace qd6
