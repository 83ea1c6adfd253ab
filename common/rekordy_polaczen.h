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

// A member block of the tube-joint record: the member data and the bytes
// after it up to the next role (320 bytes a role).
struct TBlokCzlonuRurowego {
  TDaneCzlonuRurowego Dane;
  std::uint8_t Wypelnienie68[252];
};

// One load set of the tube-joint record (320 bytes): its description, then
// the design forces of each role's member at the joint, N, V, M of the
// chord roles A and B and N, M of the brace roles C to F.
struct TZestawSilRurowych {
  ShortString<200> Opis;                 // 0
  std::uint8_t Wypelnienie201[7];
  double A[3];                           // 208
  double B[3];                           // 232
  double C[2];                           // 256
  double D[2];                           // 272
  double E[2];                           // 288
  double F[2];                           // 304
};

// The tube joint (11248 bytes): the joint type, the members' data of the
// roles A to F, the brace angles, the turned flags, and the load sets:
// set 0 the variant shown, sets 1 to 28 the envelope.
struct TDanePolaczeniaRurowego {
  std::uint8_t Typ;                      // 0: 0 K, 1 N, 2 X, 3 Y, 4 T
  std::uint8_t Wypelnienie1[211];
  TBlokCzlonuRurowego Czlony[5];         // 212 + 320·r: roles A to E
  TDaneCzlonuRurowego CzlonF;            // 1812: role F
  std::uint8_t Wypelnienie1880[48];
  double KatC;                           // 1928: degrees, K joint
  double KatD;                           // 1936: X joint
  double KatE;                           // 1944: K, N, X and Y joints
  std::uint8_t Obrocony[5];              // 1952: roles B to F
  std::uint8_t JedenWariant;             // 1957: 1 set 0 holds a variant, 0 the envelope
  std::uint8_t Wypelnienie1958[2];
  TZestawSilRurowych Zestawy[29];        // 1960 + 320·k
  std::uint8_t Wypelnienie11240[4];
  std::int32_t NumerWezla;               // 11244
};

// The member data of a tube tie's bar (at 212 and 532 of its record).
struct TCzlonSciagu {
  std::int32_t Numer;                    // 0
  std::int32_t KodKatalogu;              // 4: 46 round, 49 rectangular tube
  std::uint8_t Wypelnienie8[4];
  double d1;                             // 12
  double d2;                             // 20
  double d3;                             // 28
  std::uint8_t Wypelnienie36[24];
  double d4;                             // 60
  std::uint8_t Wypelnienie68[16];
  std::int32_t Stan208;                  // 84: the modules' state word
};

// One force set of a tube tie (456 bytes): the composition texts, then the
// design and characteristic N, V2 and V3 of the first bar, in pairs.
struct TZestawSilSciagu {
  ShortString<200> SkladZMnoznikami;     // 0
  ShortString<200> SkladBezMnoznikow;    // 201
  std::uint8_t Wypelnienie402[6];
  double Sily[6];                        // 408: N, N char, V2, V2 char, V3, V3 char
};

// The tube tie (3848 bytes): state word 208 in both member blocks (296,
// 616); set 0 the variant shown, sets 1 to 6 the envelope.
struct TDanePolaczeniaSciagu {
  std::uint8_t Tryb;                     // 0: 1 a variant shown, 2 the envelope
  std::uint8_t Wypelnienie1[211];
  TCzlonSciagu Pret1;                    // 212
  std::uint8_t Wypelnienie300[232];
  TCzlonSciagu Pret2;                    // 532
  std::uint8_t Wypelnienie620[28];
  TZestawSilSciagu Zestawy[7];           // 648 + 456·k
  std::int32_t NumerWezla;               // 3840
  std::uint8_t Wypelnienie3844[4];
};

// One reaction set of a column base (504 bytes): the composition texts,
// the reaction R1 to R6 in the column's axes, and (set 0 only) its
// characteristic values.
struct TZestawReakcjiStopy {
  ShortString<200> SkladZMnoznikami;     // 0
  ShortString<200> SkladBezMnoznikow;    // 201
  std::uint8_t Wypelnienie402[6];
  double R[6];                           // 408
  double RCharakterystyczne[6];          // 456
};

// The column base (6888 bytes): set 0 the variant shown, maximum sets 1 to
// 6 and minimum sets 1 to 6 of the envelope, the column's profile and the
// support node.
struct TDanePolaczeniaStopy {
  std::uint8_t Tryb;                     // 0: 1 a variant shown
  std::uint8_t Wypelnienie1[7];
  TZestawReakcjiStopy Wariant;           // 8
  TZestawReakcjiStopy Maksimum[6];       // 512 + 504·(k-1)
  TZestawReakcjiStopy Minimum[6];        // 3536 + 504·(k-1)
  std::uint8_t Wypelnienie6560[208];
  std::int32_t KodKatalogu;              // 6768
  std::int32_t Wiersz;                   // 6772: -1 for codes 46 and 49
  double d1;                             // 6776
  double d2;                             // 6784
  double d3;                             // 6792
  std::uint8_t Wypelnienie6800[24];
  double d4;                             // 6824
  std::uint8_t Wypelnienie6832[52];
  std::int32_t NumerWezla;               // 6884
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
QD6_ROZMIAR(TBlokCzlonuRurowego, 320);
QD6_ROZMIAR(TZestawSilRurowych, 320);
QD6_POLE(TZestawSilRurowych, A, 208);
QD6_POLE(TZestawSilRurowych, B, 232);
QD6_POLE(TZestawSilRurowych, C, 256);
QD6_POLE(TZestawSilRurowych, D, 272);
QD6_POLE(TZestawSilRurowych, E, 288);
QD6_POLE(TZestawSilRurowych, F, 304);
QD6_ROZMIAR(TDanePolaczeniaRurowego, 11248);
QD6_POLE(TDanePolaczeniaRurowego, Czlony, 212);
QD6_POLE(TDanePolaczeniaRurowego, CzlonF, 212 + 320 * 5);
QD6_POLE(TDanePolaczeniaRurowego, KatC, 1928);
QD6_POLE(TDanePolaczeniaRurowego, KatD, 1936);
QD6_POLE(TDanePolaczeniaRurowego, KatE, 1944);
QD6_POLE(TDanePolaczeniaRurowego, Obrocony, 1952);
QD6_POLE(TDanePolaczeniaRurowego, JedenWariant, 1957);
QD6_POLE(TDanePolaczeniaRurowego, Zestawy, 1960);
static_assert(offsetof(TDanePolaczeniaRurowego, Zestawy) + 320 * 1 == 2280);
QD6_POLE(TDanePolaczeniaRurowego, NumerWezla, 11244);

QD6_POLE(TCzlonSciagu, d1, 12);
QD6_POLE(TCzlonSciagu, d4, 60);
QD6_POLE(TCzlonSciagu, Stan208, 84);
QD6_ROZMIAR(TCzlonSciagu, 88);
QD6_ROZMIAR(TZestawSilSciagu, 456);
QD6_POLE(TZestawSilSciagu, SkladBezMnoznikow, 201);
QD6_POLE(TZestawSilSciagu, Sily, 408);
QD6_ROZMIAR(TDanePolaczeniaSciagu, 3848);
QD6_POLE(TDanePolaczeniaSciagu, Pret1, 212);
static_assert(offsetof(TDanePolaczeniaSciagu, Pret1) + offsetof(TCzlonSciagu, Stan208) == 296);
QD6_POLE(TDanePolaczeniaSciagu, Pret2, 532);
static_assert(offsetof(TDanePolaczeniaSciagu, Pret2) + offsetof(TCzlonSciagu, Stan208) == 616);
QD6_POLE(TDanePolaczeniaSciagu, Zestawy, 648);
static_assert(offsetof(TDanePolaczeniaSciagu, Zestawy) + 456 == 1104);
QD6_POLE(TDanePolaczeniaSciagu, NumerWezla, 3840);

QD6_ROZMIAR(TZestawReakcjiStopy, 504);
QD6_POLE(TZestawReakcjiStopy, SkladBezMnoznikow, 201);
QD6_POLE(TZestawReakcjiStopy, R, 408);
QD6_POLE(TZestawReakcjiStopy, RCharakterystyczne, 456);
QD6_ROZMIAR(TDanePolaczeniaStopy, 6888);
QD6_POLE(TDanePolaczeniaStopy, Wariant, 8);
QD6_POLE(TDanePolaczeniaStopy, Maksimum, 512);
QD6_POLE(TDanePolaczeniaStopy, Minimum, 3536);
QD6_POLE(TDanePolaczeniaStopy, KodKatalogu, 6768);
QD6_POLE(TDanePolaczeniaStopy, Wiersz, 6772);
QD6_POLE(TDanePolaczeniaStopy, d1, 6776);
QD6_POLE(TDanePolaczeniaStopy, d2, 6784);
QD6_POLE(TDanePolaczeniaStopy, d3, 6792);
QD6_POLE(TDanePolaczeniaStopy, d4, 6824);
QD6_POLE(TDanePolaczeniaStopy, NumerWezla, 6884);

QD6_ROZMIAR(TMiejscePolaczenia, 28);

}  // namespace qd6
