#pragma once
// The hand-back file SKV of the section program: one 2048-byte record written
// into the current folder when the program ends. Byte 0 is 1 when the user
// accepted the section (it was saved into the file the caller named), 0
// otherwise; the other bytes are zero. The editor and the results program
// wait for it and read byte 0 of record 0.
#include <cstdint>
#include <string>

#include "common/plik_zadania.h"
#include "common/rekord.h"

namespace qd6 {

#pragma pack(push, 1)
struct TZwrotSekvio {
  std::uint8_t Zaakceptowano;    // 0: 1 = section accepted
  std::uint8_t Reszta[2047];     // 1: zero
};
#pragma pack(pop)

QD6_ROZMIAR(TZwrotSekvio, 2048);
QD6_POLE(TZwrotSekvio, Zaakceptowano, 0);
QD6_POLE(TZwrotSekvio, Reszta, 1);

inline constexpr const char* NazwaPlikuSKV = "SKV";

// Writes the hand-back file at `sciezka` (one record, the whole file replaced).
inline StanPliku ZapiszZwrotSekvio(const std::string& sciezka, bool zaakceptowano) {
  TZwrotSekvio z{};
  z.Zaakceptowano = zaakceptowano ? 1 : 0;
  return PlikZadania(sciezka, sizeof(TZwrotSekvio)).ZapiszWszystkie(std::vector<TZwrotSekvio>{z});
}

// Reads record 0 of the hand-back file. A missing, empty or damaged file
// gives its state and `zaakceptowano` false.
inline StanPliku CzytajZwrotSekvio(const std::string& sciezka, bool& zaakceptowano) {
  zaakceptowano = false;
  PlikZadania plik(sciezka, sizeof(TZwrotSekvio));
  std::int64_t n = 0;
  StanPliku s = plik.LiczbaRekordow(n);
  if (s == StanPliku::Brak) return s;
  if (n < 1) return s == StanPliku::Ok ? StanPliku::ZlyIndeks : s;
  TZwrotSekvio z{};
  StanPliku c = plik.Czytaj(0, z);
  if (c != StanPliku::Ok) return c;
  zaakceptowano = z.Zaakceptowano != 0;
  return s;
}

}  // namespace qd6
