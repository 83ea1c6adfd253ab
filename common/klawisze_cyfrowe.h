#pragma once
// The digit-key assignments of a model family, kept in the program folder
// and shared by the editor and the results program: one 2048-byte record
// per family (frames, plane models, plates, shells). Each of the twenty
// table bytes sits in the last byte of a 10-byte cell: ten reserved bytes
// first, then the command numbers of the digit keys 1 … 9 and 0 (0: no
// command). Each program reads the numbers with its own list of commands.
#include <array>
#include <cstdint>
#include <string>

#include "common/plik_zadania.h"
#include "common/rekord.h"

namespace qd6 {

#pragma pack(push, 1)

struct TKomorkaKlawisza {
  std::uint8_t Zero[9];  // 0
  std::uint8_t Numer;    // 9
};

struct TPlikKlawiszy {
  std::uint8_t Poczatek[100];                       // 0
  std::array<TKomorkaKlawisza, 10> Zarezerwowane;  // 100: bytes 109, 119, … 199
  std::array<TKomorkaKlawisza, 10> Cyfry;          // 200: keys 1 … 9 at 209 … 289, key 0 at 299
  std::uint8_t Reszta[1748];                       // 300
};

#pragma pack(pop)

QD6_ROZMIAR(TKomorkaKlawisza, 10);
QD6_POLE(TKomorkaKlawisza, Numer, 9);
QD6_ROZMIAR(TPlikKlawiszy, 2048);
QD6_POLE(TPlikKlawiszy, Zarezerwowane, 100);
QD6_POLE(TPlikKlawiszy, Cyfry, 200);
QD6_POLE(TPlikKlawiszy, Reszta, 300);

// The table in memory: the reserved bytes and the command numbers of the
// digit keys in the order 1, 2, … 9, 0.
struct TKlawiszeCyfrowe {
  std::array<std::uint8_t, 10> Zarezerwowane{};
  std::array<std::uint8_t, 10> Polecenia{};
};

// The family file of a model type in the program folder: "Num_Key_Ra.dat"
// for types 1 to 6, "Num_Key_Ta.dat" for 7 and 8, "Num_Key_Pl.dat" for 9,
// "Num_Key_Po.dat" for 10 and above.
std::string PlikKlawiszyRodziny(const std::string& folderProgramu, int typModelu);

// The index of a digit key in the table (1 … 9 → 0 … 8, 0 → 9), −1 for
// any other character.
int IndeksCyfry(char znak);

// Reads the family's table; a missing or damaged file leaves every key
// without a command (Brak or Zniszczony).
StanPliku CzytajKlawiszeCyfrowe(const std::string& sciezka, TKlawiszeCyfrowe& t);
// Writes the table as the family's whole file, replacing it.
StanPliku ZapiszKlawiszeCyfrowe(const std::string& sciezka, const TKlawiszeCyfrowe& t);

}  // namespace qd6
