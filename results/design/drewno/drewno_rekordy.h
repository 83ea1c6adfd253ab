#pragma once
// The task files of the timber design and its constant tables: the member
// data of every bar (.DDR), the characteristic strengths of a user-defined
// timber (.DIN), the timber fields of the task's general record, the
// strength classes and the modification factors kmod and kdef.
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "common/klasy_drewna.h"
#include "common/naglowek_zadania.h"
#include "common/rekord.h"

namespace qd6::wyniki {

#pragma pack(push, 1)

// .DDR: the member data of one bar (40 bytes); record n - 1 belongs to bar n.
struct TDaneDrewna {
  std::uint8_t KlasaCzesci1;          // 0: class index (1..31) of the section or of part 1
  std::uint8_t KlasaCzesci2;          // 1: part 2 of a built-up section, 0 none
  std::uint8_t KlasaCzesci3;          // 2: part 3, 0 none
  std::uint8_t MiejsceObciazenia;     // 3: 0 top, 1 centroid, 2 bottom
  std::uint8_t ObiektStary;           // 4: 1 an old (refurbished) object
  std::uint8_t Zarezerwowany5;        // 5
  std::uint16_t UgiecieGraniczne;     // 6: x of the deflection limit L/x
  std::int16_t Oslabienie;            // 8: weakening by holes, percent
  std::uint8_t Zarezerwowane10[6];    // 10
  double DlugoscKonstrukcyjna;        // 16: m
  double DlugoscZwichrzenia;          // 24: m; 0 no check, -1 not given yet
  double WspolczynnikLdL;             // 32
};

// .DIN: the characteristic strengths of a timber "Inne" (96 bytes, one record).
struct TWytrzymalosciDrewna {
  std::uint8_t Zarezerwowane0[32];    // 0
  double ftk;                         // 32: MPa
  double fck;                         // 40
  double fmk;                         // 48
  double fvk;                         // 56
  std::uint8_t Zarezerwowane64[32];   // 64
};

#pragma pack(pop)

QD6_ROZMIAR(TDaneDrewna, 40);
QD6_POLE(TDaneDrewna, MiejsceObciazenia, 3);
QD6_POLE(TDaneDrewna, ObiektStary, 4);
QD6_POLE(TDaneDrewna, UgiecieGraniczne, 6);
QD6_POLE(TDaneDrewna, Oslabienie, 8);
QD6_POLE(TDaneDrewna, DlugoscKonstrukcyjna, 16);
QD6_POLE(TDaneDrewna, DlugoscZwichrzenia, 24);
QD6_POLE(TDaneDrewna, WspolczynnikLdL, 32);
QD6_ROZMIAR(TWytrzymalosciDrewna, 96);
QD6_POLE(TWytrzymalosciDrewna, ftk, 32);
QD6_POLE(TWytrzymalosciDrewna, fck, 40);
QD6_POLE(TWytrzymalosciDrewna, fmk, 48);
QD6_POLE(TWytrzymalosciDrewna, fvk, 56);

// The timber fields of the task's general record that it keeps in bytes
// the record type leaves unnamed (offsets in bytes).
enum OffsetNaglowkaDrewna : int {
  OgMnoznikWariantu = 192,         // byte: load multiplier of one design variant, percent
  OgWariantDrewna = 372,           // int32: design variant, 0 the envelope
  OgObwiedniaDrewna = 381,         // byte: envelope rule of the assumptions
  OgZwiekszenieWytrzymalosci = 402,// byte
  OgKlasaUzytkowania = 403,        // byte: service class 0..2
  OgPelnaListaDrewna = 415,        // byte
  OgKmod = 500,                    // single
};
static_assert(OgKmod + 4 <= static_cast<int>(sizeof(TNaglowekZadania)));
static_assert(offsetof(TNaglowekZadania, Bajt381) == OgObwiedniaDrewna);
static_assert(offsetof(TNaglowekZadania, Bajt403) == OgKlasaUzytkowania);

inline std::int32_t WariantDrewnaNaglowka(const TNaglowekZadania& n) {
  std::int32_t v;
  std::memcpy(&v, reinterpret_cast<const std::uint8_t*>(&n) + OgWariantDrewna, 4);
  return v;
}
inline void UstawWariantDrewnaNaglowka(TNaglowekZadania& n, std::int32_t v) {
  std::memcpy(reinterpret_cast<std::uint8_t*>(&n) + OgWariantDrewna, &v, 4);
}

// The strength classes are the common table (common/klasy_drewna.h): the
// class index stored in .DDR is its code.

// A solid class (1..20, and 0), for which the depth factor and the
// imperfection factor of solid timber apply.
inline bool KlasaLita(int k) { return k <= 20; }

// The class index of a material by its name (the first 40 characters):
// solid timber C14..D70, glued laminated timber of the Polish code GL24..GL40,
// or to PN-EN GL20h..GL32h. A name naming no class of its group gives the
// index after the group (21, 25 or 32); `ZnalezionoKlase` tells it apart.
std::uint8_t KlasaDrewnaZNazwy(std::string_view nazwa, bool klejone, bool en);
bool ZnalezionoKlase(std::string_view nazwa, bool klejone, bool en);

// kmod by service class (0..2) and load-duration class (0..4); 0 outside
// the table.
double TablicaKmod(int klasaUzytkowania, int klasaTrwania);
// kdef of the deflection with creep: the Polish code by load-duration class
// and service class, the EN mode by service class alone; -1 outside the
// tables.
double TablicaKdef(bool en, int klasaTrwania, int klasaUzytkowania);

// The names of the load-duration classes ("Stałe" .. "Chwilowe").
extern const std::array<const char*, 5> NazwyKlasTrwania;

}  // namespace qd6::wyniki
