#pragma once
// The records handed to the steel-connection modules, one per connection
// kind, and the 28-byte records of the task's file of connection places
// (.POL). A module gets the address of a fresh record filled by the results
// program, shows its own window and may change the two state words in it,
// which go back into the general record (offsets 208 and 212 of .OGL).
// Integers are 32-bit, reals 64-bit, texts string[200] in code page 1250;
// bytes no field names are zero.
#include <cstddef>
#include <cstdint>

#include "common/rekord.h"

namespace qd6 {

#pragma pack(push, 1)

// Bar number, catalogue code and catalogue row (-1 when the section is
// given by its dimensions) of one bar of a connection.
struct TPretPolaczenia {
  std::int32_t Numer;
  std::int32_t KodKatalogu;
  std::int32_t Wiersz;
};

// A triple of end forces of a bar at the common node: N, Ty, Mz.
using TTrojkaSil = double[3];

// One envelope group of a single-bar record: the composition texts of the
// combination (with and without the factors), then the design and the
// characteristic triple.
struct TGrupaSilPreta {
  ShortString<200> SkladZMnoznikami;   // 0
  ShortString<200> SkladBezMnoznikow;  // 201
  std::uint8_t Wypelnienie402[6];
  double Obliczeniowe[3];              // 408
  double Charakterystyczne[3];         // 432
};

// One envelope group of a two-bar record: the texts, then the design
// triples of bar 1 and bar 2 and the characteristic ones of bar 1 and 2.
struct TGrupaSilDwochPretow {
  ShortString<200> SkladZMnoznikami;   // 0
  ShortString<200> SkladBezMnoznikow;  // 201
  std::uint8_t Wypelnienie402[6];
  double Obliczeniowe1[3];             // 408
  double Obliczeniowe2[3];             // 432
  double Charakterystyczne1[3];        // 456
  double Charakterystyczne2[3];        // 480
};

// Bar to gusset plate (1936 bytes).
struct TDanePolaczeniaCiegna {
  std::uint8_t Tryb;                     // 0: 1 a variant shown, 2 the envelope
  std::uint8_t Wypelnienie1[7];
  ShortString<200> TekstWariantu;        // 8
  ShortString<200> NazwaWariantu;        // 209
  std::uint8_t Wypelnienie410[6];
  double NObliczeniowe;                  // 416
  double NCharakterystyczne;             // 424
  ShortString<200> SkladMaksZMnoznikami; // 432
  ShortString<200> SkladMaksBezMnoznikow;// 633
  std::uint8_t Wypelnienie834[6];
  double NMaksObliczeniowe;              // 840
  double NMaksCharakterystyczne;         // 848
  ShortString<200> SkladMinZMnoznikami;  // 856
  ShortString<200> SkladMinBezMnoznikow; // 1057
  std::uint8_t Wypelnienie1258[6];
  double NMinObliczeniowe;               // 1264
  double NMinCharakterystyczne;          // 1272
  std::uint8_t Wypelnienie1280[204];
  TPretPolaczenia Pret1;                 // 1484
  std::uint8_t Wypelnienie1496[72];
  std::int32_t Stan208;                  // 1568
  std::uint8_t Wypelnienie1572[28];
  // The host given by its dimensions (codes 46 and 49): its section name,
  // dimensions and two constants of its section record.
  ShortString<200> NazwaPrzekroju2;      // 1600
  std::uint8_t Wypelnienie1801[3];
  TPretPolaczenia Pret2;                 // 1804
  double Wymiary2[5];                    // 1816
  std::uint8_t Wypelnienie1856[16];
  double Stala1424;                      // 1872
  double Stala1456;                      // 1880
  std::int32_t Stan208Kopia;             // 1888
  std::uint8_t Wypelnienie1892[28];
  double KatMiedzyPretami;               // 1920: degrees, at most 90
  std::uint8_t Wypelnienie1928[4];
  std::int32_t NumerWezla;               // 1932: own number of the common node
};

// What the beam-to-girder and beam-to-column records share from offset 8
// on: the forces of bar 1 (the beam), the bar tails and the state words.
struct TSilyPolaczeniaBelki {
  ShortString<200> TekstWariantu;        // 8
  ShortString<200> NazwaWariantu;        // 209
  std::uint8_t Wypelnienie410[6];
  double Obliczeniowe[3];                // 416
  double Charakterystyczne[3];           // 440
  // The envelope: groups led by N, Ty and Mz, maxima then minima.
  TGrupaSilPreta Maksimum[3];            // 464, 920, 1376
  TGrupaSilPreta Minimum[3];             // 1832, 2288, 2744
  std::uint8_t Wypelnienie3200[204];
  TPretPolaczenia Pret2;                 // 3404
  double Wymiary2[3];                    // 3416: lap beam-to-column, host given by dimensions
  std::uint8_t Wypelnienie3440[24];
  double Wymiar2d4;                      // 3464
  std::uint8_t Wypelnienie3472[16];
  std::int32_t Stan212;                  // 3488
  std::uint8_t Wypelnienie3492[232];
  TPretPolaczenia Pret1;                 // 3724
  std::uint8_t Wypelnienie3736[72];
  std::int32_t Stan208;                  // 3808
};

// Beam to girder, lap or fin plate (3856 bytes).
struct TDanePolaczeniaPodciag {
  std::uint8_t Tryb;                     // 0: 1 a variant shown, 6 the envelope
  std::uint8_t Wypelnienie1[7];
  TSilyPolaczeniaBelki Sily;             // 8
  std::uint8_t Wypelnienie3812[36];
  std::uint8_t DaneKatownikow;           // 3848: 1 the angle connectors' data file exists
  std::uint8_t Wypelnienie3849[3];
  std::int32_t NumerWezla;               // 3852
};

// Beam to column, lap or fin plate (3848 bytes).
struct TDanePolaczeniaSlup {
  std::int32_t FlagaSrodnika;            // 0: 1 the beam meets the column's web
  std::uint8_t Tryb;                     // 4: 1 or 6
  std::uint8_t Wypelnienie5[3];
  TSilyPolaczeniaBelki Sily;             // 8
  std::uint8_t Wypelnienie3812[30];
  std::uint8_t DaneKatownikow;           // 3842
  std::uint8_t Wypelnienie3843;
  std::int32_t NumerWezla;               // 3844
};

// What the beam-to-beam records share: the forces of both bars.
struct TSilyPolaczeniaBelek {
  std::uint8_t Tryb;                     // 0: 1 a variant shown, 12 the envelope
  std::uint8_t Wypelnienie1[7];
  ShortString<200> TekstWariantu;        // 8
  ShortString<200> NazwaWariantu;        // 209
  std::uint8_t Wypelnienie410[6];
  double Obliczeniowe1[3];               // 416
  double Obliczeniowe2[3];               // 440
  double Charakterystyczne1[3];          // 464
  double Charakterystyczne2[3];          // 488
  // Groups led by N, Ty, Mz of bar 1, then by those of bar 2.
  TGrupaSilDwochPretow Maksimum[6];      // 512 + 504·k
  TGrupaSilDwochPretow Minimum[6];       // 3536 + 504·k
  std::uint8_t Wypelnienie6560[204];
  TPretPolaczenia Pret1;                 // 6764
  std::uint8_t Wypelnienie6776[72];
  std::int32_t Stan208;                  // 6848
  std::uint8_t Wypelnienie6852[232];
  TPretPolaczenia Pret2;                 // 7084
  std::uint8_t Wypelnienie7096[72];
  std::int32_t Stan212;                  // 7168
};

// Beam-to-beam lap splice (7208 bytes).
struct TDanePolaczeniaStyk {
  TSilyPolaczeniaBelek Sily;             // 0
  std::uint8_t Wypelnienie7172[32];
  std::int32_t NumerWezla;               // 7204
};

// Beam to column with an end plate (3864 bytes).
struct TDanePolaczeniaDoczolowegoSlup {
  std::uint8_t Tryb;                     // 0: 1 or 6
  std::uint8_t Wypelnienie1[7];
  TSilyPolaczeniaBelki Sily;             // 8
  std::uint8_t Wypelnienie3812[36];
  double NachylenieBelki;                // 3848: degrees
  std::int32_t SlupObrocony;             // 3856: 1 the column's section is turned
  std::int32_t NumerWezla;               // 3860
};

// Beam to beam with end plates (7232 bytes).
struct TDanePolaczeniaDoczolowegoBelek {
  TSilyPolaczeniaBelek Sily;             // 0
  std::uint8_t Wypelnienie7172[36];
  double Nachylenie1;                    // 7208: degrees
  double Nachylenie2;                    // 7216
  std::int32_t NumerWezla;               // 7224
  std::uint8_t Wypelnienie7228[4];
};

// The profile data of one member of a tube joint, at 212 + 320·role in
// the tube-joint record (roles A to F).
struct TDaneCzlonuRurowego {
  std::int32_t Numer;                    // 0: the member's bar
  std::int32_t KodKatalogu;              // 4: 46 round tube, 49 rectangular tube, else a catalogue
  std::int32_t Wiersz;                   // 8: catalogue row (chord roles, catalogue profiles)
  double d1;                             // 12
  double d2;                             // 20: 0 for a round tube
  double d3;                             // 28
  std::uint8_t Wypelnienie36[24];
  double d4;                             // 60: 0 for a round tube
};

// The tube joint (11248 bytes): the joint type in byte 0, the members'
// data, the angles and the load sets filled by the joint type's routine.
struct TDanePolaczeniaRurowego {
  std::uint8_t Dane[11244];
  std::int32_t NumerWezla;               // 11244
};

// The tube tie (3848 bytes): state word 208 at 296, again at 616.
struct TDanePolaczeniaSciagu {
  std::uint8_t Dane296[296];
  std::int32_t Stan208;                  // 296
  std::uint8_t Dane300[316];
  std::int32_t Stan208Kopia;             // 616
  std::uint8_t Dane620[3228];
};

// The column base (6888 bytes).
struct TDanePolaczeniaStopy {
  std::uint8_t Dane[6888];
};

// One computed connection of the task's .POL file: the kind code in the
// low byte of word 0, then nodes and bars as running numbers.
struct TMiejscePolaczenia {
  std::int32_t Slowa[7];
};

#pragma pack(pop)

QD6_ROZMIAR(TPretPolaczenia, 12);
QD6_ROZMIAR(TGrupaSilPreta, 456);
QD6_POLE(TGrupaSilPreta, SkladBezMnoznikow, 201);
QD6_POLE(TGrupaSilPreta, Obliczeniowe, 408);
QD6_POLE(TGrupaSilPreta, Charakterystyczne, 432);
QD6_ROZMIAR(TGrupaSilDwochPretow, 504);
QD6_POLE(TGrupaSilDwochPretow, Obliczeniowe1, 408);
QD6_POLE(TGrupaSilDwochPretow, Obliczeniowe2, 432);
QD6_POLE(TGrupaSilDwochPretow, Charakterystyczne1, 456);
QD6_POLE(TGrupaSilDwochPretow, Charakterystyczne2, 480);

QD6_ROZMIAR(TDanePolaczeniaCiegna, 1936);
QD6_POLE(TDanePolaczeniaCiegna, TekstWariantu, 8);
QD6_POLE(TDanePolaczeniaCiegna, NazwaWariantu, 209);
QD6_POLE(TDanePolaczeniaCiegna, NObliczeniowe, 416);
QD6_POLE(TDanePolaczeniaCiegna, NCharakterystyczne, 424);
QD6_POLE(TDanePolaczeniaCiegna, SkladMaksZMnoznikami, 432);
QD6_POLE(TDanePolaczeniaCiegna, SkladMaksBezMnoznikow, 633);
QD6_POLE(TDanePolaczeniaCiegna, NMaksObliczeniowe, 840);
QD6_POLE(TDanePolaczeniaCiegna, NMaksCharakterystyczne, 848);
QD6_POLE(TDanePolaczeniaCiegna, SkladMinZMnoznikami, 856);
QD6_POLE(TDanePolaczeniaCiegna, SkladMinBezMnoznikow, 1057);
QD6_POLE(TDanePolaczeniaCiegna, NMinObliczeniowe, 1264);
QD6_POLE(TDanePolaczeniaCiegna, NMinCharakterystyczne, 1272);
QD6_POLE(TDanePolaczeniaCiegna, Pret1, 1484);
QD6_POLE(TDanePolaczeniaCiegna, Stan208, 1568);
QD6_POLE(TDanePolaczeniaCiegna, NazwaPrzekroju2, 1600);
QD6_POLE(TDanePolaczeniaCiegna, Pret2, 1804);
QD6_POLE(TDanePolaczeniaCiegna, Wymiary2, 1816);
QD6_POLE(TDanePolaczeniaCiegna, Stala1424, 1872);
QD6_POLE(TDanePolaczeniaCiegna, Stala1456, 1880);
QD6_POLE(TDanePolaczeniaCiegna, Stan208Kopia, 1888);
QD6_POLE(TDanePolaczeniaCiegna, KatMiedzyPretami, 1920);
QD6_POLE(TDanePolaczeniaCiegna, NumerWezla, 1932);

// The shared body's offsets as they lie in the records (body at 8).
QD6_ROZMIAR(TSilyPolaczeniaBelki, 3808 + 4 - 8);
static_assert(8 + offsetof(TSilyPolaczeniaBelki, Obliczeniowe) == 416);
static_assert(8 + offsetof(TSilyPolaczeniaBelki, Charakterystyczne) == 440);
static_assert(8 + offsetof(TSilyPolaczeniaBelki, Maksimum) == 464);
static_assert(8 + offsetof(TSilyPolaczeniaBelki, Maksimum) + sizeof(TGrupaSilPreta) == 920);
static_assert(8 + offsetof(TSilyPolaczeniaBelki, Maksimum) + 2 * sizeof(TGrupaSilPreta) == 1376);
static_assert(8 + offsetof(TSilyPolaczeniaBelki, Minimum) == 464 + 1368);
static_assert(8 + offsetof(TSilyPolaczeniaBelki, Pret2) == 3404);
static_assert(8 + offsetof(TSilyPolaczeniaBelki, Wymiary2) == 3416);
static_assert(8 + offsetof(TSilyPolaczeniaBelki, Wymiar2d4) == 3464);
static_assert(8 + offsetof(TSilyPolaczeniaBelki, Stan212) == 3488);
static_assert(8 + offsetof(TSilyPolaczeniaBelki, Pret1) == 3724);
static_assert(8 + offsetof(TSilyPolaczeniaBelki, Stan208) == 3808);

QD6_ROZMIAR(TDanePolaczeniaPodciag, 3856);
QD6_POLE(TDanePolaczeniaPodciag, Sily, 8);
QD6_POLE(TDanePolaczeniaPodciag, DaneKatownikow, 3848);
QD6_POLE(TDanePolaczeniaPodciag, NumerWezla, 3852);
QD6_ROZMIAR(TDanePolaczeniaSlup, 3848);
QD6_POLE(TDanePolaczeniaSlup, Tryb, 4);
QD6_POLE(TDanePolaczeniaSlup, Sily, 8);
QD6_POLE(TDanePolaczeniaSlup, DaneKatownikow, 3842);
QD6_POLE(TDanePolaczeniaSlup, NumerWezla, 3844);

QD6_ROZMIAR(TSilyPolaczeniaBelek, 7172);
QD6_POLE(TSilyPolaczeniaBelek, Obliczeniowe1, 416);
QD6_POLE(TSilyPolaczeniaBelek, Obliczeniowe2, 440);
QD6_POLE(TSilyPolaczeniaBelek, Charakterystyczne1, 464);
QD6_POLE(TSilyPolaczeniaBelek, Charakterystyczne2, 488);
QD6_POLE(TSilyPolaczeniaBelek, Maksimum, 512);
QD6_POLE(TSilyPolaczeniaBelek, Minimum, 512 + 3024);
QD6_POLE(TSilyPolaczeniaBelek, Pret1, 6764);
QD6_POLE(TSilyPolaczeniaBelek, Stan208, 6848);
QD6_POLE(TSilyPolaczeniaBelek, Pret2, 7084);
QD6_POLE(TSilyPolaczeniaBelek, Stan212, 7168);
QD6_ROZMIAR(TDanePolaczeniaStyk, 7208);
QD6_POLE(TDanePolaczeniaStyk, NumerWezla, 7204);

QD6_ROZMIAR(TDanePolaczeniaDoczolowegoSlup, 3864);
QD6_POLE(TDanePolaczeniaDoczolowegoSlup, Sily, 8);
QD6_POLE(TDanePolaczeniaDoczolowegoSlup, NachylenieBelki, 3848);
QD6_POLE(TDanePolaczeniaDoczolowegoSlup, SlupObrocony, 3856);
QD6_POLE(TDanePolaczeniaDoczolowegoSlup, NumerWezla, 3860);
QD6_ROZMIAR(TDanePolaczeniaDoczolowegoBelek, 7232);
QD6_POLE(TDanePolaczeniaDoczolowegoBelek, Nachylenie1, 7208);
QD6_POLE(TDanePolaczeniaDoczolowegoBelek, Nachylenie2, 7216);
QD6_POLE(TDanePolaczeniaDoczolowegoBelek, NumerWezla, 7224);

QD6_ROZMIAR(TDaneCzlonuRurowego, 68);
QD6_POLE(TDaneCzlonuRurowego, d1, 12);
QD6_POLE(TDaneCzlonuRurowego, d3, 28);
QD6_POLE(TDaneCzlonuRurowego, d4, 60);
QD6_ROZMIAR(TDanePolaczeniaRurowego, 11248);
QD6_POLE(TDanePolaczeniaRurowego, NumerWezla, 11244);
QD6_ROZMIAR(TDanePolaczeniaSciagu, 3848);
QD6_POLE(TDanePolaczeniaSciagu, Stan208, 296);
QD6_POLE(TDanePolaczeniaSciagu, Stan208Kopia, 616);
QD6_ROZMIAR(TDanePolaczeniaStopy, 6888);

QD6_ROZMIAR(TMiejscePolaczenia, 28);

}  // namespace qd6
