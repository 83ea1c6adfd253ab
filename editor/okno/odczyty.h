#pragma once
// The two lists of texts drawn on the sketch: the number labels and the
// read-outs that the read-out commands place, and the switch between bars
// and plane elements that the support commands use.
#include <cstdint>
#include <string>
#include <vector>

#include "common/rekord.h"

namespace qd6::edytor {

#pragma pack(push, 1)
// One read-out placed on the sketch (104 bytes in memory).
struct TOdczytRysunku {
  std::uint8_t Zarezerwowany0;    // 0
  std::uint8_t PunktAlternatywny; // 1
  std::uint8_t PiszNumer;         // 2
  std::uint8_t Rodzaj;            // 3
  std::int32_t Numer;             // 4: node or element
  std::int32_t Klucz;             // 8: load case of load read-outs, else 0
  std::uint8_t Wypelnienie12[8];  // 12
  std::int32_t Znacznik;          // 20
  std::int32_t PrzesuniecieX;     // 24: label offset
  std::int32_t PrzesuniecieY;     // 28
  std::int32_t SzerokoscRamki;    // 32
  std::int32_t WysokoscRamki;     // 36
  double Wartosc1;                // 40
  double Wartosc2;                // 48
  std::uint8_t Wypelnienie56[48]; // 56
};
#pragma pack(pop)
QD6_ROZMIAR(TOdczytRysunku, 104);
QD6_POLE(TOdczytRysunku, Rodzaj, 3);
QD6_POLE(TOdczytRysunku, Numer, 4);
QD6_POLE(TOdczytRysunku, Klucz, 8);
QD6_POLE(TOdczytRysunku, Znacznik, 20);
QD6_POLE(TOdczytRysunku, PrzesuniecieX, 24);
QD6_POLE(TOdczytRysunku, SzerokoscRamki, 32);
QD6_POLE(TOdczytRysunku, Wartosc1, 40);
QD6_POLE(TOdczytRysunku, Wartosc2, 48);

struct ListyOpisow {
  std::vector<std::string> EtykietyLiczb;
  std::vector<TOdczytRysunku> OdczytyRysunku;
  std::int32_t BiezacyOdczyt = -1;  // index of the read-out last pointed at
};
ListyOpisow& Opisy();

// Appends prefix + the value in the sketch's number format + suffix, cut to
// 40 characters.
void DodajEtykieteLiczby(const std::string& przedrostek, const std::string& przyrostek, double wartosc);
// Removes every read-out whose kind and key both match.
void UsunOpisyRodzaju(std::uint8_t rodzaj, std::int32_t klucz);
// Removes the current read-out; false when there is none.
bool UsunOdczyt();

}  // namespace qd6::edytor
