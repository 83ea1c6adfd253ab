#pragma once
// Records of the steel design files of a task: the design data of one bar
// under the Polish code (.DST, 64 bytes) and under the European code (.DSE,
// 83 bytes, typed numbers kept as typed), the data of one steel-shell design
// place (.STP, 128 bytes) and the battens block of a section description
// file (32 bytes at offset 1720 of its first record). Record k of .DST and
// .DSE belongs to bar k + 1 of the results store.
#include <cstdint>

#include "common/rekord.h"

namespace qd6 {

#pragma pack(push, 1)

// .DST: design data of a bar under PN-90/B-03200.
struct TDaneStaliPN {
  std::uint8_t Gatunek;              // 0: grade 1..29 of the PN-B list (29 user steel)
  std::uint8_t KlasaN;               // 1: class in axial compression, 0 not classified
  std::uint8_t Klasa;                // 2: governing class, 0 not classified
  std::uint8_t Spawanie;             // 3: 0 none, 1 mechanically, 2 manually
  std::uint8_t RezerwaPlastyczna;    // 4
  std::uint8_t ZimnoGiety;           // 5: cold-rolled steel or cold-bent tube
  std::uint8_t StopaPodatna;         // 6: column base flexible per the code
  std::uint8_t Wypelnienie7;         // 7
  std::int32_t Ugiecie;              // 8: deflection limit n of L/n
  std::uint8_t Wypelnienie12[4];     // 12
  double WytrzymaloscUzytkownika;    // 16: fd of the user steel, MPa
  double RozstawZeber;               // 24: stiffener spacing m; negative: none, the last spacing kept
  double Oslabienie;                 // 32: weakening by holes, %
  double DlugoscZwichrzenia;         // 40: m; 0 not checked, -1 not yet given, other negative: member
  std::uint8_t Zarezerwowane48[16];  // 48
};

// .DSE: design data of a bar under PN-EN 1993-1-1; typed numbers as texts.
struct TDaneStaliEN {
  std::uint8_t Gatunek;              // 0: grade 1..8 of the EN list (8 user steel)
  std::uint8_t KlasaN;               // 1
  std::uint8_t Klasa;                // 2
  std::uint8_t Spawanie;             // 3
  std::uint8_t Zarezerwowane4[5];    // 4
  std::uint8_t RezerwaPlastyczna;    // 9
  std::uint8_t ZimnoGiety;           // 10
  std::uint8_t StopaPodatna;         // 11
  std::uint8_t Zarezerwowane12[5];   // 12
  ShortString<10> Opis;              // 17: grade name or the user steel's description
  ShortString<4> Fy;                 // 28: user steel fy, MPa
  ShortString<4> Fu;                 // 33: user steel fu, MPa
  ShortString<4> Ugiecie;            // 38: deflection limit n
  ShortString<4> Oslabienie;         // 43: %
  ShortString<4> GammaM0;            // 48
  ShortString<4> GammaM1;            // 53
  ShortString<4> GammaM2;            // 58
  ShortString<4> RozstawZeber;       // 63: m; empty: no stiffeners
  ShortString<4> DlugoscZwichrzenia; // 68: m; "0" not checked, "-1" not yet given
  std::uint8_t Zarezerwowane73[10];  // 73
};

// .STP: one steel-shell design place.
struct TDaneStaliPowloki {
  ShortString<40> Opis;              // 0
  ShortString<40> OpisStali;         // 41: the user steel (grade 8)
  std::uint8_t Gatunek;              // 82: 1..8 of the EN list
  std::uint8_t TrybObwiedni;         // 83: 1 "Automat wg EN", 2 "Kombinacje EN"
  std::int32_t Wariant;              // 84: 0 the envelope
  double Fy;                         // 88: MPa
  double Mnoznik;                    // 96
  double GammaM0;                    // 104
  std::uint8_t Zarezerwowane112[16]; // 112
};

// How the branches of a built-up section are joined (byte 0 of its battens
// block): not at all, by battens, or by one of three lacing patterns.
enum class RodzajPrzewiazek : std::uint8_t {
  Brak = 0,               // none given
  Przewiazki = 1,         // battens
  SlupkiIKrzyzulce = 2,   // lacing of posts and diagonals ("Rys.8.b")
  Krzyzulce = 3,          // lacing of diagonals ("Rys.8.c")
  PodwojneKrzyzulce = 4,  // lacing of double diagonals ("Rys.8.d")
};
// Whether the branches are laced (one of the three patterns).
constexpr bool Wykratowanie(RodzajPrzewiazek r) {
  return r >= RodzajPrzewiazek::SlupkiIKrzyzulce && r <= RodzajPrzewiazek::PodwojneKrzyzulce;
}
// Whether no lacing pattern is chosen: no join yet, or battens.
constexpr bool BezKrzyzulcow(RodzajPrzewiazek r) { return r <= RodzajPrzewiazek::Przewiazki; }

// The battens block of a built-up section (offset 1720 of the section file).
struct TPrzewiazki {
  RodzajPrzewiazek Rodzaj;           // 0
  std::uint8_t Wypelnienie1[7];      // 1
  double Wartosc1;                   // 8: battens spacing m, or lacing angle degrees
  double Wartosc2;                   // 16: battens width mm, or lacing bar area cm²
  double Wartosc3;                   // 24: battens thickness mm
};

#pragma pack(pop)

QD6_ROZMIAR(TDaneStaliPN, 64);
QD6_POLE(TDaneStaliPN, KlasaN, 1);
QD6_POLE(TDaneStaliPN, Klasa, 2);
QD6_POLE(TDaneStaliPN, Spawanie, 3);
QD6_POLE(TDaneStaliPN, RezerwaPlastyczna, 4);
QD6_POLE(TDaneStaliPN, ZimnoGiety, 5);
QD6_POLE(TDaneStaliPN, StopaPodatna, 6);
QD6_POLE(TDaneStaliPN, Ugiecie, 8);
QD6_POLE(TDaneStaliPN, WytrzymaloscUzytkownika, 16);
QD6_POLE(TDaneStaliPN, RozstawZeber, 24);
QD6_POLE(TDaneStaliPN, Oslabienie, 32);
QD6_POLE(TDaneStaliPN, DlugoscZwichrzenia, 40);
QD6_POLE(TDaneStaliPN, Zarezerwowane48, 48);

QD6_ROZMIAR(TDaneStaliEN, 83);
QD6_POLE(TDaneStaliEN, Spawanie, 3);
QD6_POLE(TDaneStaliEN, RezerwaPlastyczna, 9);
QD6_POLE(TDaneStaliEN, ZimnoGiety, 10);
QD6_POLE(TDaneStaliEN, StopaPodatna, 11);
QD6_POLE(TDaneStaliEN, Opis, 17);
QD6_POLE(TDaneStaliEN, Fy, 28);
QD6_POLE(TDaneStaliEN, Fu, 33);
QD6_POLE(TDaneStaliEN, Ugiecie, 38);
QD6_POLE(TDaneStaliEN, Oslabienie, 43);
QD6_POLE(TDaneStaliEN, GammaM0, 48);
QD6_POLE(TDaneStaliEN, GammaM1, 53);
QD6_POLE(TDaneStaliEN, GammaM2, 58);
QD6_POLE(TDaneStaliEN, RozstawZeber, 63);
QD6_POLE(TDaneStaliEN, DlugoscZwichrzenia, 68);
QD6_POLE(TDaneStaliEN, Zarezerwowane73, 73);

QD6_ROZMIAR(TDaneStaliPowloki, 128);
QD6_POLE(TDaneStaliPowloki, OpisStali, 41);
QD6_POLE(TDaneStaliPowloki, Gatunek, 82);
QD6_POLE(TDaneStaliPowloki, TrybObwiedni, 83);
QD6_POLE(TDaneStaliPowloki, Wariant, 84);
QD6_POLE(TDaneStaliPowloki, Fy, 88);
QD6_POLE(TDaneStaliPowloki, Mnoznik, 96);
QD6_POLE(TDaneStaliPowloki, GammaM0, 104);
QD6_POLE(TDaneStaliPowloki, Zarezerwowane112, 112);

QD6_ROZMIAR(TPrzewiazki, 32);
QD6_POLE(TPrzewiazki, Rodzaj, 0);
QD6_POLE(TPrzewiazki, Wartosc1, 8);
QD6_POLE(TPrzewiazki, Wartosc2, 16);
QD6_POLE(TPrzewiazki, Wartosc3, 24);

}  // namespace qd6
