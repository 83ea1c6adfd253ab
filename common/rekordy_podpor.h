#pragma once
// Records of supports, support types, subgrades, constraints and the per-case
// change files of a task.
#include <cstdint>

#include "common/rekord.h"

namespace qd6 {

#pragma pack(push, 1)

// The kind of a support type (TTypPodpory::Rodzaj). 61 is an older form of
// the line kind, read and worked as 6; nothing writes it.
enum class TRodzajPodpory : std::uint8_t {
  Sztywna = 1,             // rigid support
  Podatna = 2,             // elastic support
  Slup = 3,                // column under a plate or shell
  Sciana = 4,              // wall under a plate or shell
  Fundament = 5,           // footing
  PodatnaLiniowa = 6,      // line elastic support
  PodatnaLamana = 7,       // elastic support along a broken line
  ScianaDwuwarstwowa = 41, // wall of two layers over its height
  PodatnaLiniowaStara = 61,
};
static_assert(sizeof(TRodzajPodpory) == 1);

// A wall of either form (4 or 41).
constexpr bool JestSciana(TRodzajPodpory r) {
  return r == TRodzajPodpory::Sciana || r == TRodzajPodpory::ScianaDwuwarstwowa;
}
// A column or a wall of either form: a member under the plate.
constexpr bool SlupLubSciana(TRodzajPodpory r) { return r == TRodzajPodpory::Slup || JestSciana(r); }

// .TYP: one support type (192 bytes). Its number is its 1-based position.
struct TTypPodpory {
  ShortString<35> Nazwa;             // 0
  char KodMuruGornego[2];            // 36
  char KodMuruDolnego[2];            // 38
  std::uint8_t NormaBetonu;          // 40: 1 PN-B, 2 PN-EN
  TRodzajPodpory Rodzaj;             // 41
  std::uint8_t Stopnie[6];           // 42: X, Y, Z, XX, YY, ZZ held
  float Sztywnosci[6];               // 48
  std::uint8_t GornyPrzegubGora;     // 72
  std::uint8_t Bajty73[2];           // 73
  std::uint8_t GornyOkragly;         // 75
  std::uint8_t Nieuzywane76[4];      // 76
  double GornyModul;                 // 80: MPa
  double GornaWysokosc;              // 88: m
  double GornyWymiarX;               // 96
  double GornyWymiarY;               // 104
  std::uint8_t DolnyPrzegubGora;     // 112
  std::uint8_t DolnyPrzegubDol;      // 113
  std::uint8_t DolnyPodatnyZ;        // 114
  std::uint8_t DolnyOkragly;         // 115
  std::uint8_t Nieuzywane116[4];     // 116
  double DolnyModul;                 // 120
  double DolnaWysokosc;              // 128
  double DolnyWymiarX;               // 136
  double DolnyWymiarY;               // 144
  double ModulC;                     // 152: MPa/m
  double FundamentX;                 // 160
  double FundamentY;                 // 168
  double CiezarDolnego;              // 176
  std::uint8_t PogrubieniePlyty;     // 184
  std::uint8_t Nieuzywane185[7];     // 185
};

// .POD: a support at a node (36 bytes).
struct TPodpora {
  std::int32_t Wezel;                // 0
  std::int32_t Wezly[4];             // 4, 8, 12, 16: further nodes
  std::uint8_t Typ;                  // 20: record of .TYP, 1-based
  std::uint8_t Typ2;                 // 21: second type (line supports)
  std::uint8_t Scienna;              // 22: wall-support mark
  std::uint8_t Wypelnienie23;        // 23
  float Kat;                         // 24: degrees about Z
  std::uint8_t Stopnie[6];           // 28: ux, uy, uz, rx, ry, rz held
  std::uint8_t Wypelnienie34[2];     // 34
};

// .PTX: a support given by stiffnesses (152 bytes).
struct TOpisPodpory {
  std::int32_t Wezel;                // 0
  std::uint8_t Nieuzywane4[4];       // 4
  double Sztywnosci[6];              // 8: -1 rigid, 0 free
  double GraniceDodatnie[6];         // 56: kN, -1 none
  double GraniceUjemne[6];           // 104
};

struct TSkladowaPodporyNieliniowej {
  std::uint8_t Skladowa;             // component code
  std::uint8_t Jednostronna;
  std::uint8_t Ograniczona;
  std::uint8_t Szczelina;
  float GranicaOdrywania;            // kN
  float Nosnosc;                     // kN
  float GranicaOgraniczona;          // kN
  float SzczelinaGorna;              // mm
  float SzczelinaDolna;              // mm
};

// .NPD: a non-linear support (160 bytes).
struct TPodporaNieliniowa {
  std::int32_t Wezel;                // 0
  std::uint8_t Obecna;               // 4
  std::uint8_t Wypelnienie5[3];      // 5
  TSkladowaPodporyNieliniowej Skladowe[6];  // 8
  std::uint8_t SkladowaTarcia;       // 152
  std::uint8_t Wypelnienie153[3];    // 153
  float WspolczynnikTarcia;          // 156
};

struct TPunktKrzywejPodpory {
  double Ugiecie;                    // mm
  double Sila;                       // kN
  double Sztywnosc;                  // kN/mm
};

// .ZPD: the curve of a non-linear support (128 bytes).
struct TZmianaPodporyNieliniowej {
  std::int32_t Wezel;                // 0
  std::uint8_t Skladowa;             // 4
  std::uint8_t Wypelnienie5[3];      // 5
  TPunktKrzywejPodpory Punkty[5];    // 8
};

// .TGR: a subgrade description or a layer of one (84 bytes).
struct TPodloze {
  ShortString<40> Opis;              // 0
  std::uint8_t Numer;                // 41
  std::uint8_t Styczne;              // 42
  std::uint8_t Jednostronne;         // 43
  std::uint8_t Ograniczone;          // 44
  std::uint8_t Wypelnienie45[3];     // 45
  float C;                           // 48: MPa/m, or E in MPa
  float Wartosc52;                   // 52: tangential modulus (MPa/m) or Poisson ratio
  float Wartosc56;                   // 56
  float CiezarObjetosciowy;          // 60
  float Wartosc64;                   // 64
  float Wartosc68;                   // 68
  float GranicaOdrywania;            // 72: kPa
  float GranicaNosnosci;             // 76: kPa
  float Wartosc80;                   // 80
};

// .EGR: the subgrade of an element (16 bytes).
struct TPodlozeElementu {
  std::int32_t Element;              // 0
  std::int32_t Wezel1;               // 4
  std::int32_t Wezel2;               // 8
  std::uint8_t Opis;                 // 12: description number
  std::uint8_t Wypelnienie13[3];     // 13
};

// .WGR: a node spring of the layered subsoil (24 bytes).
struct TWarstwaPodloza {
  std::int32_t Wezel;                // 0
  std::uint8_t Wypelnienie4[4];      // 4
  double Sztywnosc;                  // 8: kN/m
  double Pole;                       // 16: m²
};

// .WIE: degrees of freedom taken away at a node (16 bytes).
struct TZwolnienieStopni {
  std::int32_t Wezel;                // 0
  std::int32_t Wezel2;               // 4: second node (0 none)
  std::uint8_t Wypelnienie8;         // 8
  std::uint8_t Stopnie[6];           // 9
  std::uint8_t Wypelnienie15;        // 15
};

// .ZAL: two nodes sharing displacements (40 bytes).
struct TZaleznoscWezlow {
  std::int32_t WezelA;               // 0
  std::int32_t WezelB;               // 4
  std::uint8_t Stopnie[6];           // 8
  std::uint8_t Wypelnienie14[2];     // 14
  float Sprezyny[6];                 // 16
};

// .ZMB, .ZMC, .ZME, .ZMG: an element switched in one load case (8 bytes).
struct TZmianaWSchemacie {
  std::int32_t Element;              // 0
  std::int32_t Schemat;              // 4
};

// .ZMP: the support components of a node in one load case (16 bytes).
struct TZmianaPodporWSchemacie {
  std::int32_t Schemat;              // 0
  std::int32_t Wezel;                // 4
  std::int8_t Skladowe[6];           // 8: +1 held, -1 removed, 0 none
  std::uint8_t Wypelnienie14[2];     // 14
};

// .ZMM: a modulus multiplier of a material in one load case (16 bytes).
struct TZmianaMaterialuWSchemacie {
  std::int32_t Schemat;              // 0
  std::int32_t Material;             // 4
  double Mnoznik;                    // 8
};

#pragma pack(pop)

QD6_ROZMIAR(TTypPodpory, 192);
QD6_POLE(TTypPodpory, KodMuruGornego, 36);
QD6_POLE(TTypPodpory, KodMuruDolnego, 38);
QD6_POLE(TTypPodpory, NormaBetonu, 40);
QD6_POLE(TTypPodpory, Rodzaj, 41);
QD6_POLE(TTypPodpory, Stopnie, 42);
QD6_POLE(TTypPodpory, Sztywnosci, 48);
QD6_POLE(TTypPodpory, GornyPrzegubGora, 72);
QD6_POLE(TTypPodpory, GornyOkragly, 75);
QD6_POLE(TTypPodpory, GornyModul, 80);
QD6_POLE(TTypPodpory, GornaWysokosc, 88);
QD6_POLE(TTypPodpory, GornyWymiarX, 96);
QD6_POLE(TTypPodpory, GornyWymiarY, 104);
QD6_POLE(TTypPodpory, DolnyPrzegubGora, 112);
QD6_POLE(TTypPodpory, DolnyPrzegubDol, 113);
QD6_POLE(TTypPodpory, DolnyPodatnyZ, 114);
QD6_POLE(TTypPodpory, DolnyOkragly, 115);
QD6_POLE(TTypPodpory, DolnyModul, 120);
QD6_POLE(TTypPodpory, DolnaWysokosc, 128);
QD6_POLE(TTypPodpory, DolnyWymiarX, 136);
QD6_POLE(TTypPodpory, DolnyWymiarY, 144);
QD6_POLE(TTypPodpory, ModulC, 152);
QD6_POLE(TTypPodpory, FundamentX, 160);
QD6_POLE(TTypPodpory, FundamentY, 168);
QD6_POLE(TTypPodpory, CiezarDolnego, 176);
QD6_POLE(TTypPodpory, PogrubieniePlyty, 184);

QD6_ROZMIAR(TPodpora, 36);
QD6_POLE(TPodpora, Wezly, 4);
QD6_POLE(TPodpora, Typ, 20);
QD6_POLE(TPodpora, Typ2, 21);
QD6_POLE(TPodpora, Scienna, 22);
QD6_POLE(TPodpora, Kat, 24);
QD6_POLE(TPodpora, Stopnie, 28);

QD6_ROZMIAR(TOpisPodpory, 152);
QD6_POLE(TOpisPodpory, Sztywnosci, 8);
QD6_POLE(TOpisPodpory, GraniceDodatnie, 56);
QD6_POLE(TOpisPodpory, GraniceUjemne, 104);

QD6_ROZMIAR(TSkladowaPodporyNieliniowej, 24);
QD6_POLE(TSkladowaPodporyNieliniowej, GranicaOdrywania, 4);
QD6_POLE(TSkladowaPodporyNieliniowej, SzczelinaGorna, 16);
QD6_POLE(TSkladowaPodporyNieliniowej, SzczelinaDolna, 20);
QD6_ROZMIAR(TPodporaNieliniowa, 160);
QD6_POLE(TPodporaNieliniowa, Obecna, 4);
QD6_POLE(TPodporaNieliniowa, Skladowe, 8);
QD6_POLE(TPodporaNieliniowa, SkladowaTarcia, 152);
QD6_POLE(TPodporaNieliniowa, WspolczynnikTarcia, 156);

QD6_ROZMIAR(TZmianaPodporyNieliniowej, 128);
QD6_POLE(TZmianaPodporyNieliniowej, Skladowa, 4);
QD6_POLE(TZmianaPodporyNieliniowej, Punkty, 8);

QD6_ROZMIAR(TPodloze, 84);
QD6_POLE(TPodloze, Numer, 41);
QD6_POLE(TPodloze, Styczne, 42);
QD6_POLE(TPodloze, Jednostronne, 43);
QD6_POLE(TPodloze, Ograniczone, 44);
QD6_POLE(TPodloze, C, 48);
QD6_POLE(TPodloze, Wartosc52, 52);
QD6_POLE(TPodloze, Wartosc56, 56);
QD6_POLE(TPodloze, CiezarObjetosciowy, 60);
QD6_POLE(TPodloze, Wartosc64, 64);
QD6_POLE(TPodloze, Wartosc68, 68);
QD6_POLE(TPodloze, GranicaOdrywania, 72);
QD6_POLE(TPodloze, GranicaNosnosci, 76);
QD6_POLE(TPodloze, Wartosc80, 80);

QD6_ROZMIAR(TPodlozeElementu, 16);
QD6_POLE(TPodlozeElementu, Wezel1, 4);
QD6_POLE(TPodlozeElementu, Wezel2, 8);
QD6_POLE(TPodlozeElementu, Opis, 12);

QD6_ROZMIAR(TWarstwaPodloza, 24);
QD6_POLE(TWarstwaPodloza, Sztywnosc, 8);
QD6_POLE(TWarstwaPodloza, Pole, 16);

QD6_ROZMIAR(TZwolnienieStopni, 16);
QD6_POLE(TZwolnienieStopni, Wezel2, 4);
QD6_POLE(TZwolnienieStopni, Stopnie, 9);

QD6_ROZMIAR(TZaleznoscWezlow, 40);
QD6_POLE(TZaleznoscWezlow, WezelB, 4);
QD6_POLE(TZaleznoscWezlow, Stopnie, 8);
QD6_POLE(TZaleznoscWezlow, Sprezyny, 16);

QD6_ROZMIAR(TZmianaWSchemacie, 8);
QD6_POLE(TZmianaWSchemacie, Schemat, 4);
QD6_ROZMIAR(TZmianaPodporWSchemacie, 16);
QD6_POLE(TZmianaPodporWSchemacie, Wezel, 4);
QD6_POLE(TZmianaPodporWSchemacie, Skladowe, 8);
QD6_ROZMIAR(TZmianaMaterialuWSchemacie, 16);
QD6_POLE(TZmianaMaterialuWSchemacie, Material, 4);
QD6_POLE(TZmianaMaterialuWSchemacie, Mnoznik, 8);

// The support-type record being edited reset to zero with the default held
// translations of the model type: 1 and 4 hold X and Z, 3 and 7 hold Y, 8
// holds X and Y, 5 and 9 hold Z, any other type all three.
void UstawStopnieSwobody(TTypPodpory& typ, int typModelu);

}  // namespace qd6
