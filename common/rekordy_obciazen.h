#pragma once
// Records of load cases and of the load files. Every load record carries its
// load case (1-based); each file holds the records of all cases grouped in
// ascending case order.
#include <cstdint>

#include "common/rekord.h"

namespace qd6 {

#pragma pack(push, 1)

// .WAR: a load case (232 bytes); record n is case n.
struct TSchematObciazen {
  std::int32_t SchematZrodlowy;      // 0: case distributed from, 0 ordinary
  std::uint8_t WymiarowanieStali;    // 4
  std::uint8_t WymiarowanieDrewna;   // 5
  std::uint8_t Nieuzywane6[2];       // 6
  ShortString<40> Nazwa;             // 8
  std::uint8_t Nieuzywane49[3];      // 49
  float Grawitacja[3];               // 52: gravity unit vector X, Y, Z
  float Obroty;                      // 64: rpm
  float Przyspieszenie;              // 68: 1/s²
  float DlugoscObrotu;               // 72: m
  std::uint8_t PunktyOsi;            // 76
  std::uint8_t Nieuzywane77[3];      // 77
  double PunktA[3];                  // 80
  double PunktB[3];                  // 104
  std::uint8_t SilyRuchome;          // 128: .SRU
  std::uint8_t SilySkupione;         // 129: .SKU
  std::uint8_t LinioweNaPretach;     // 130: .LIB
  std::uint8_t LinioweNaKrawedziach; // 131: .LIP
  std::uint8_t Ciagle;               // 132: .LIC (type 7) or .CIS
  std::uint8_t TemperaturyStare;     // 133
  std::uint8_t TemperaturyPretow;    // 134: old .TEB
  std::uint8_t TemperaturyPlyt;      // 135: old .TEP
  std::uint8_t SkurczPretow;         // 136: .SKB
  std::uint8_t SkurczPlaskich;       // 137: .SKP
  std::uint8_t Naciagi;              // 138: .MON
  std::uint8_t Przemieszczenia;      // 139: 0 none, 1 .PRW, 2..4 mining damage
  float Mnoznik[3];                  // 140: (+), (-), dynamic
  std::uint8_t Atrybut;              // 152: TAtrybutSchematu
  std::uint8_t GrupyWykluczen[4];    // 153
  ShortString<50> Zalezny;           // 157
  std::uint8_t Sejsmiczny;           // 208
  std::uint8_t CiezarMasSkupionych;  // 209
  std::uint8_t SilyPolowe;           // 210: .SPR
  std::uint8_t Temperatury;          // 211: .TEM
  std::uint8_t KlasaTrwania;         // 212
  std::uint8_t SilyJednostkowe;      // 213
  std::uint8_t Nieuzywane214;        // 214
  std::uint8_t Wiodacy;              // 215
  std::uint8_t Rysy;                 // 216
  std::uint8_t Scianki;              // 217
  std::uint8_t Nieuzywane218[2];     // 218
  std::int32_t KatCiezaru;           // 220: hundredths of a degree
  std::uint8_t Nieuzywane224[4];     // 224
  ShortString<3> Psi;                // 228
};

enum TAtrybutSchematu : std::uint8_t { Wylaczony = 0, Staly = 1, Zmienny = 2, Warunkowy = 3, Zalezny = 4 };

// .AEN: EN factors of a load case (32 bytes); 0 = not set.
struct TWspolczynnikiEN {
  double GammaStale;                 // 0: default 1.35
  double Ksi;                        // 8: default 0.85
  double GammaZmienne;               // 16: default 1.5
  double Psi0;                       // 24: default 0.7
};

// .SKU: a point force at a node (32 bytes).
struct TSilaSkupiona {
  std::int32_t Wezel;                // 0
  std::int32_t Schemat;              // 4
  float P[3];                        // 8: PX, PY, PZ, kN
  float M[3];                        // 20: MX, MY, MZ, kNm
};

// .SPR field forces and .SRU moving forces (56 bytes).
struct TSilaPola {
  std::int32_t Schemat;              // 0
  std::uint8_t Wypelnienie4[4];      // 4
  double P[3];                       // 8: kN
  double Punkt[3];                   // 32: m
};
using TSilaRuchoma = TSilaPola;

// .LIB, .LIP, .LIC and the derived .LIS: a line load (28 bytes).
struct TObcLiniowe {
  std::int32_t Element;              // 0: bar (.LIB, .LIS; negative disabled) or plane element (.LIC)
  std::int32_t Wezel1;               // 4: edge node A (.LIP, .LIC)
  std::int32_t Wezel2;               // 8: edge node B
  std::int32_t Schemat;              // 12
  std::int32_t Typ;                  // 16: record of .TYL (.LIC: of .TYC)
  float Pozycja1;                    // 20
  float Pozycja2;                    // 24
};

// The kind of a line-load type (TTypLinii::Rodzaj).
enum class TRodzajLinii : std::uint8_t {
  rlCiezar = 1,   // weight, along the global axes
  rlSnieg = 2,    // snow, along the global axes
  rlLod = 3,      // an ice layer
  rlWiatr = 4,    // wind, along the bar's local axes
  rlLiniowe = 5,  // a force along the global axes; in plates also with moments
  rlWiatrZ = 6,   // wind along local axes whose z' follows the global Z
};
static_assert(sizeof(TRodzajLinii) == 1);

// .TYL: a line-load type (92 bytes).
struct TTypLinii {
  ShortString<40> Opis;              // 0
  TRodzajLinii Rodzaj;               // 41
  std::uint8_t Zarezerwowane42[2];   // 42
  float PoczatekSily[3];             // 44: PX, PY, PZ
  float KoniecSily[3];               // 56: KX, KY, KZ
  float PoczatekMomentu[3];          // 68
  float KoniecMomentu[3];            // 80
};

// The kind of a continuous-load type (TTypObcCiaglego::Rodzaj); 9 is not
// used.
enum class TRodzajObcCiaglego : std::uint8_t {
  rcCiezar = 1,      // weight: constant or variable pressure, a layer's weight
  rcSnieg = 2,       // snow
  rcCisnienie = 3,   // pressure, constant or variable
  rcHydro = 4,       // hydrostatic pressure of a liquid
  rcSypkie = 5,      // pressure of a bulk material
  rcSilos = 6,       // pressure in a circular silo
  rcLepkosc = 7,     // tangential load of a viscous liquid on a cylinder
  rcElementowe = 8,  // pressure components in the local axes of the elements
  rcWiatr = 10,      // wind on a cylinder or a dome
};
static_assert(sizeof(TRodzajObcCiaglego) == 1);

// .TYC: a continuous-load type (72 bytes).
struct TTypObcCiaglego {
  ShortString<28> Opis;              // 0
  ShortString<5> TekstCh;            // 29
  ShortString<5> TekstCw;            // 35
  TRodzajObcCiaglego Rodzaj;         // 41
  std::uint8_t Zarezerwowane42[2];   // 42
  float P[7];                        // 44: P1..P7
};

// .CIS: a pressure on a plane element (24 bytes).
struct TCisnienie {
  std::int32_t Element;              // 0
  std::int32_t Schemat;              // 4
  std::int32_t Typ;                  // 8: record of .TYC
  std::uint8_t Zarezerwowane12[4];   // 12
  double Polozenie;                  // 16
};

// .TEM, .TEN node temperatures; .TEB, .TEP, .TEO old forms (16 bytes).
struct TTemperatura {
  std::int32_t Wezel;                // 0: node (negative: across y′), bar or element
  std::int32_t Schemat;              // 4
  float TPlus;                       // 8
  float TMinus;                      // 12
};

// .TEW: the oldest temperature form (12 bytes).
struct TTemperaturaStara {
  std::int32_t Wezel;                // 0
  std::int32_t Schemat;              // 4
  float T;                           // 8
};

// .SKB, .SKP: shrinkage of a bar or plane element (12 bytes).
struct TSkurcz {
  std::int32_t Element;              // 0
  std::int32_t Schemat;              // 4
  float Skurcz;                      // 8: percent
};

// .MON: pretension of a bar (16 bytes).
struct TNaciag {
  std::int32_t Pret;                 // 0
  std::int32_t Schemat;              // 4
  std::uint8_t Sila;                 // 8: 1 force kN, 0 length difference mm
  std::uint8_t Zarezerwowane9[3];    // 9
  float Wartosc;                     // 12
};

// The kind of a forced displacement (TPrzemieszczenieWymuszone::Rodzaj):
// displacements given as such, or the mining damage that laid them.
enum class TRodzajPrzemieszczenia : std::int32_t {
  Zadane = 1,                // displacements given
  OdksztalceniePoziome = 2,  // a horizontal strain of the ground
  PromienKrzywizny = 3,      // a radius of ground curvature
  Nachylenie = 4,            // a slope of the ground
};
static_assert(sizeof(TRodzajPrzemieszczenia) == 4);

// .PRW: a forced displacement of a node (36 bytes).
struct TPrzemieszczenieWymuszone {
  std::int32_t Wezel;                // 0
  std::int32_t Schemat;              // 4
  TRodzajPrzemieszczenia Rodzaj;     // 8
  float U[3];                        // 12: mm
  float Obrot[3];                    // 24: degrees
};

// .MAS: a lumped mass at a node (8 bytes).
struct TMasa {
  std::int32_t Wezel;                // 0
  float Masa;                        // 4: kg
};

// .MAW: the multiplier of an element's own mass (8 bytes).
struct TMnoznikMasy {
  double Mnoznik;
};

// .DRU: a moving-load definition (4840 bytes).
struct TObcDrogowe {
  ShortString<50> Opis;              // 0
  std::uint8_t Rodzina;              // 51
  std::uint8_t TypPojazdu;           // 52
  std::uint8_t Klasa;                // 53
  std::uint8_t NumerPojazdu;         // 54
  std::uint8_t ModelSil;             // 55: divisions of the contact square
  std::uint16_t LiczbaSchematow;     // 56: cases made by the last generation
  std::uint8_t Zarezerwowane58[3];   // 58
  std::uint8_t EN;                   // 61
  std::uint8_t Suwnica;              // 62: the vehicle never leaves the track
  std::uint8_t Zarezerwowane63;      // 63
  std::int32_t LiczbaPozycji;        // 64: vehicle positions of the last generation
  std::int32_t LiczbaPozycjiRazem;   // 68: positions of all generations
  double MnoznikObciazenia;          // 72
  double WspolczynnikDynamiczny;     // 80
  double Hamowanie;                  // 88: percent
  double Krok;                       // 96: m
  double Przeslo;                    // 104: railway: span of a wagon-load case, m
  double NaciskOsi;                  // 112: railway: locomotive axle load, kN
  double ObciazenieWagonow;          // 120: railway: wagon load, kN/m
  double Odchylka;                   // 128: m
  double BokPola;                    // 136: m
  std::uint8_t Zarezerwowane144[24]; // 144
  std::uint8_t LiczbaSil;            // 168
  std::uint8_t Zarezerwowane169[7];  // 169
  double Sily[80][3];                // 176: vertical (down), along, across the travel, kN
  double Miejsca[80][2];             // 2096
  std::uint8_t LiczbaTorow;          // 3376
  std::uint8_t ProstyTor[20];        // 3377
  std::uint8_t Zarezerwowane3397[3]; // 3397
  double PunktyToru[20][9];          // 3400: per track three points (x, y, z)
};

// The vehicle kind of a moving-load definition (offset 51).
enum RodzajPojazdu : std::uint8_t { PojazdDrogowy = 1, PojazdKolejowy = 2, PojazdDowolny = 3 };

#pragma pack(pop)

QD6_ROZMIAR(TSchematObciazen, 232);
QD6_POLE(TSchematObciazen, WymiarowanieStali, 4);
QD6_POLE(TSchematObciazen, Nazwa, 8);
QD6_POLE(TSchematObciazen, Grawitacja, 52);
QD6_POLE(TSchematObciazen, Obroty, 64);
QD6_POLE(TSchematObciazen, Przyspieszenie, 68);
QD6_POLE(TSchematObciazen, DlugoscObrotu, 72);
QD6_POLE(TSchematObciazen, PunktyOsi, 76);
QD6_POLE(TSchematObciazen, PunktA, 80);
QD6_POLE(TSchematObciazen, PunktB, 104);
QD6_POLE(TSchematObciazen, SilyRuchome, 128);
QD6_POLE(TSchematObciazen, SilySkupione, 129);
QD6_POLE(TSchematObciazen, LinioweNaPretach, 130);
QD6_POLE(TSchematObciazen, LinioweNaKrawedziach, 131);
QD6_POLE(TSchematObciazen, Ciagle, 132);
QD6_POLE(TSchematObciazen, TemperaturyStare, 133);
QD6_POLE(TSchematObciazen, TemperaturyPretow, 134);
QD6_POLE(TSchematObciazen, TemperaturyPlyt, 135);
QD6_POLE(TSchematObciazen, SkurczPretow, 136);
QD6_POLE(TSchematObciazen, SkurczPlaskich, 137);
QD6_POLE(TSchematObciazen, Naciagi, 138);
QD6_POLE(TSchematObciazen, Przemieszczenia, 139);
QD6_POLE(TSchematObciazen, Mnoznik, 140);
QD6_POLE(TSchematObciazen, Atrybut, 152);
QD6_POLE(TSchematObciazen, GrupyWykluczen, 153);
QD6_POLE(TSchematObciazen, Zalezny, 157);
QD6_POLE(TSchematObciazen, Sejsmiczny, 208);
QD6_POLE(TSchematObciazen, CiezarMasSkupionych, 209);
QD6_POLE(TSchematObciazen, SilyPolowe, 210);
QD6_POLE(TSchematObciazen, Temperatury, 211);
QD6_POLE(TSchematObciazen, KlasaTrwania, 212);
QD6_POLE(TSchematObciazen, SilyJednostkowe, 213);
QD6_POLE(TSchematObciazen, Wiodacy, 215);
QD6_POLE(TSchematObciazen, Rysy, 216);
QD6_POLE(TSchematObciazen, Scianki, 217);
QD6_POLE(TSchematObciazen, KatCiezaru, 220);
QD6_POLE(TSchematObciazen, Psi, 228);

QD6_ROZMIAR(TWspolczynnikiEN, 32);
QD6_POLE(TWspolczynnikiEN, Psi0, 24);
QD6_ROZMIAR(TSilaSkupiona, 32);
QD6_POLE(TSilaSkupiona, Schemat, 4);
QD6_POLE(TSilaSkupiona, P, 8);
QD6_POLE(TSilaSkupiona, M, 20);
QD6_ROZMIAR(TSilaPola, 56);
QD6_POLE(TSilaPola, P, 8);
QD6_POLE(TSilaPola, Punkt, 32);
QD6_ROZMIAR(TObcLiniowe, 28);
QD6_POLE(TObcLiniowe, Wezel1, 4);
QD6_POLE(TObcLiniowe, Wezel2, 8);
QD6_POLE(TObcLiniowe, Schemat, 12);
QD6_POLE(TObcLiniowe, Typ, 16);
QD6_POLE(TObcLiniowe, Pozycja1, 20);
QD6_POLE(TObcLiniowe, Pozycja2, 24);
QD6_ROZMIAR(TTypLinii, 92);
QD6_POLE(TTypLinii, Rodzaj, 41);
QD6_POLE(TTypLinii, PoczatekSily, 44);
QD6_POLE(TTypLinii, KoniecSily, 56);
QD6_POLE(TTypLinii, PoczatekMomentu, 68);
QD6_POLE(TTypLinii, KoniecMomentu, 80);
QD6_ROZMIAR(TTypObcCiaglego, 72);
QD6_POLE(TTypObcCiaglego, TekstCh, 29);
QD6_POLE(TTypObcCiaglego, TekstCw, 35);
QD6_POLE(TTypObcCiaglego, Rodzaj, 41);
QD6_POLE(TTypObcCiaglego, P, 44);
QD6_ROZMIAR(TCisnienie, 24);
QD6_POLE(TCisnienie, Schemat, 4);
QD6_POLE(TCisnienie, Typ, 8);
QD6_POLE(TCisnienie, Polozenie, 16);
QD6_ROZMIAR(TTemperatura, 16);
QD6_POLE(TTemperatura, Schemat, 4);
QD6_POLE(TTemperatura, TPlus, 8);
QD6_POLE(TTemperatura, TMinus, 12);
QD6_ROZMIAR(TTemperaturaStara, 12);
QD6_ROZMIAR(TSkurcz, 12);
QD6_POLE(TSkurcz, Schemat, 4);
QD6_POLE(TSkurcz, Skurcz, 8);
QD6_ROZMIAR(TNaciag, 16);
QD6_POLE(TNaciag, Schemat, 4);
QD6_POLE(TNaciag, Sila, 8);
QD6_POLE(TNaciag, Wartosc, 12);
QD6_ROZMIAR(TPrzemieszczenieWymuszone, 36);
QD6_POLE(TPrzemieszczenieWymuszone, Schemat, 4);
QD6_POLE(TPrzemieszczenieWymuszone, Rodzaj, 8);
QD6_POLE(TPrzemieszczenieWymuszone, U, 12);
QD6_POLE(TPrzemieszczenieWymuszone, Obrot, 24);
QD6_ROZMIAR(TMasa, 8);
QD6_POLE(TMasa, Masa, 4);
QD6_ROZMIAR(TMnoznikMasy, 8);
QD6_ROZMIAR(TObcDrogowe, 4840);
QD6_POLE(TObcDrogowe, Rodzina, 51);
QD6_POLE(TObcDrogowe, NumerPojazdu, 54);
QD6_POLE(TObcDrogowe, ModelSil, 55);
QD6_POLE(TObcDrogowe, LiczbaSchematow, 56);
QD6_POLE(TObcDrogowe, EN, 61);
QD6_POLE(TObcDrogowe, LiczbaPozycji, 64);
QD6_POLE(TObcDrogowe, LiczbaPozycjiRazem, 68);
QD6_POLE(TObcDrogowe, Przeslo, 104);
QD6_POLE(TObcDrogowe, NaciskOsi, 112);
QD6_POLE(TObcDrogowe, ObciazenieWagonow, 120);
QD6_POLE(TObcDrogowe, Suwnica, 62);
QD6_POLE(TObcDrogowe, MnoznikObciazenia, 72);
QD6_POLE(TObcDrogowe, WspolczynnikDynamiczny, 80);
QD6_POLE(TObcDrogowe, Hamowanie, 88);
QD6_POLE(TObcDrogowe, Krok, 96);
QD6_POLE(TObcDrogowe, Odchylka, 128);
QD6_POLE(TObcDrogowe, BokPola, 136);
QD6_POLE(TObcDrogowe, LiczbaSil, 168);
QD6_POLE(TObcDrogowe, Sily, 176);
QD6_POLE(TObcDrogowe, Miejsca, 2096);
QD6_POLE(TObcDrogowe, LiczbaTorow, 3376);
QD6_POLE(TObcDrogowe, ProstyTor, 3377);
QD6_POLE(TObcDrogowe, PunktyToru, 3400);

}  // namespace qd6
