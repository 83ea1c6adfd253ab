#pragma once
// Records of the model files: geometry (.WEZ, .KIE, .KIZ, .BEL, .PLY, .GRP,
// .KIW, .KIG), properties (.MAT, .MAP, .GRU, .GRW, .PRZ, .BLP) and hinges
// (.TYG, .PGP, .PGO, .KON). Node, bar, element and record numbers are 1-based
// in the files; a negative first node marks a removed element.
#include <cstdint>

#include "common/rekord.h"

namespace qd6 {

#pragma pack(push, 1)

// .WEZ: a node, metres (24 bytes).
struct TWezel {
  double x, y, z;
};

// .KIE, .KIZ: a reference vector (point) of bars (24 bytes).
struct TWektorOdniesienia {
  double x, y, z;
};

// .BEL: a bar (40 bytes).
struct TPret {
  std::int32_t Wezel1;               // 0: negative when the bar is removed
  std::int32_t Wezel2;               // 4
  std::int32_t WektorKIE;            // 8: record of .KIE, 0 none
  std::uint8_t ObrotPrzekroju;       // 12: 0..3 quarter turns
  std::uint8_t Material;             // 13
  std::uint8_t Material2;            // 14: second element set
  std::uint8_t Przekroj;             // 15
  std::uint8_t Przekroj2;            // 16
  std::uint8_t Koniec1;              // 17: 0/100 plain, 1..99 hinge type, 101..255 end zone + 100
  std::uint8_t Koniec2;              // 18
  std::uint8_t Zarezerwowany19;      // 19
  std::int32_t WektorKIZ;            // 20: record of .KIZ, 0 none
  std::uint16_t PoprzedniWLancuchu;  // 24: timber chain
  std::uint16_t NastepnyWLancuchu;   // 26
  float DlugoscKonstrukcyjna;        // 28: m
  std::uint16_t PretMacierzysty;     // 32: parent of a stub bar
  std::uint8_t Grupa;                // 34
  std::uint8_t Zarezerwowany35;      // 35
  std::uint8_t KodOsi;               // 36: 0 none, 1..6 = +X, +Y, +Z, -X, -Y, -Z
  std::uint8_t RodzajPreta;          // 37: 0 ordinary, 1 shear, 2 and 3 cables
  std::uint8_t Wypelnienie38[2];     // 38
};

// .PLY: a plane element (44 bytes).
struct TElementPlaski {
  std::int32_t Wezly[5];             // 0..16: node 1 negative when removed; node 4 = 0 triangle
  std::uint8_t Zarezerwowane20[5];   // 20
  std::uint8_t ZlicowanaDolem;       // 25
  std::uint16_t SzerokoscPolki;      // 26: cm
  std::uint8_t BelkaWPlycie;         // 28: record of .BLP, 0 none
  std::uint8_t SzerokoscBelki;       // 29: cm
  std::uint8_t Grupa;                // 30
  std::uint8_t OpcjaOsi;             // 31
  std::uint8_t Material;             // 32
  std::uint8_t Material2;            // 33
  std::uint8_t Grubosc;              // 34: record of .GRU
  std::uint8_t Grubosc2;             // 35
  std::uint8_t Znacznik;             // 36: filigree and plane-strain mark
  std::uint8_t Wypelnienie37[3];     // 37
  float WartoscZnacznika;            // 40
};

// .GRP: the name of an element group (81 bytes).
struct TNazwaGrupy {
  ShortString<80> Nazwa;
};

// The editor's group entry: the mark byte and the name (82 bytes).
struct TGrupaElementow {
  std::uint8_t Oznaczona;
  ShortString<80> Nazwa;
};

// How a node coordinate system is given (TUkladWezla::Rodzaj).
enum class RodzajUkladuWezla : std::uint8_t {
  Brak = 0,        // no system: a record left by a removal
  JedenPunkt = 1,  // the direction towards P1 only
  DwaPunkty = 2,   // by the points P1 and P2
  Katy = 3,        // by rotation angles about X, Y, Z
};
static_assert(sizeof(RodzajUkladuWezla) == 1);

// A system given by its points (kind 1 or 2).
constexpr bool UkladZPunktow(RodzajUkladuWezla r) {
  return r == RodzajUkladuWezla::JedenPunkt || r == RodzajUkladuWezla::DwaPunkty;
}

// .KIW: a node coordinate system (72 bytes); .KIG holds the derived systems
// in the same layout.
struct TUkladWezla {
  std::int32_t Wezel;                // 0
  RodzajUkladuWezla Rodzaj;          // 4
  std::uint8_t Wypelnienie5[3];      // 5
  double Punkt1[3];                  // 8
  double Punkt2[3];                  // 32
  float KatX;                        // 56
  float KatY;                        // 60
  float KatZ;                        // 64
  std::uint8_t Wypelnienie68[4];     // 68
};
using TUkladPomocniczy = TUkladWezla;

// .MAT: a material (180 bytes).
// The material kind (TMaterial::Rodzaj); 2 and 7 to 10 are not used. A
// timber record keeps the shear modulus G in MPa at offset 132 where other
// materials keep Poisson's ratio.
enum class TRodzajMaterialu : std::uint8_t {
  PelnyOpis = 0,      // full description typed (the flag at 122 set)
  Stal = 1,           // steel
  Drewno = 3,         // timber
  Inny = 4,           // other isotropic material
  Grunt = 5,          // soil
  Powlokowy = 6,      // shell material, values in .MAP
  BetonPN84 = 11,     // concrete, PN-84/B-03264
  BetonPN99 = 12,     // concrete, PN-B-03264:1999
  BetonPN2002 = 13,   // concrete, PN-B-03264:2002
  BetonMostowy = 14,  // bridge concrete, PN-91/S-10042 and PN-85/S-10030
  BetonLekki = 15,    // light concrete, PN-B-03263:2000
  BetonEN = 16,       // concrete, PN-EN 1992-1-1:2008
};
static_assert(sizeof(TRodzajMaterialu) == 1);
constexpr TRodzajMaterialu MaterialDrewniany = TRodzajMaterialu::Drewno;

// Any of the concrete kinds (11 to 16), those with a dialog of their own.
constexpr bool JestBetonem(TRodzajMaterialu r) {
  return r >= TRodzajMaterialu::BetonPN84 && r <= TRodzajMaterialu::BetonEN;
}
// The ordinary concretes of the building codes (11, 12, 13 and 16): not the
// bridge nor the light concrete.
constexpr bool BetonBudowlany(TRodzajMaterialu r) {
  using enum TRodzajMaterialu;
  return r == BetonPN84 || r == BetonPN99 || r == BetonPN2002 || r == BetonEN;
}
// The concretes that RC members are designed in: PN-B-03264:2002 and EN.
constexpr bool BetonWymiarowany(TRodzajMaterialu r) {
  return r == TRodzajMaterialu::BetonPN2002 || r == TRodzajMaterialu::BetonEN;
}

struct TMaterial {
  ShortString<80> Nazwa;             // 0
  ShortString<40> Norma;             // 81
  std::uint8_t PelnyOpis;            // 122
  TRodzajMaterialu Rodzaj;           // 123
  std::uint8_t Klasa;                // 124
  std::uint8_t Klejone;              // 125
  std::uint8_t Kruszywo;             // 126
  std::uint8_t Srednie;              // 127
  float E;                           // 128: MPa
  float Ni;                          // 132 (timber: G in MPa)
  float D[6];                        // 136
  float TrzeciaWartosc;              // 160
  float CiezarObjetosciowy;          // 164: kN/m³
  float AlfaX;                       // 168
  float AlfaY;                       // 172
  float OstatniaWartosc;             // 176
};

// .MAP: a shell material (288 bytes).
struct TMaterialPowloki {
  ShortString<80> Nazwa;             // 0
  std::uint8_t Zarezerwowane81[3];   // 81
  std::int32_t Numer;                // 84
  double Punkt1[3];                  // 88
  double Punkt2[3];                  // 112
  double Punkt3[3];                  // 136
  double Dp[6];                      // 160
  double Dt[6];                      // 208
  std::uint8_t Zarezerwowane256[8];  // 256
  double CiezarObjetosciowy;         // 264
  double AlfaX;                      // 272
  double AlfaY;                      // 280
};

// .GRU: a thickness group (48 bytes), metres.
struct TGrubosc {
  double h;                          // 0: plain thickness, or P
  double T;                          // 8: membrane thickness, or X
  double Y;                          // 16
  double C;                          // 24: weight thickness
  double Wartosc32;                  // 32: precast slab, or torsion reduction
  double Zarezerwowane40;            // 40
};

// .GRW: the second record of an orthotropic thickness group (168 bytes).
struct TGruboscZebrowana {
  ShortString<40> Opis;              // 0
  std::uint8_t Wypelnienie41[3];     // 41
  std::int32_t Grupa;                // 44
  std::uint8_t Zarezerwowane48[48];  // 48
  double WloknaX[2];                 // 96: top, bottom fibre, bending about X
  double WloknaY[2];                 // 112
  double KatZeber;                   // 128: degrees
  std::uint8_t Zarezerwowane136[32]; // 136
};

// .PRZ: a bar section (320 bytes).
struct TPrzekroj {
  ShortString<40> Nazwa;             // 0
  std::uint8_t MaZarys;              // 41: has a description file
  std::uint8_t Zarezerwowany42;      // 42
  std::uint8_t Zmienny;              // 43: tapered section
  std::uint8_t Drewniany;            // 44
  std::uint8_t Wypelnienie45[3];     // 45
  double A;                          // 48: cm²
  double Ay;                         // 56
  double Az;                         // 64
  double Jx;                         // 72: cm⁴
  double Jy;                         // 80
  double Jz;                         // 88
  double Ws;                         // 96: cm³
  double Skrajna1;                   // 104
  double Skrajna2;                   // 112
  double Obwod;                      // 120: cm
  double Srodek1;                    // 128: mm
  double Srodek2;                    // 136
  double KatOsiGlownych;             // 144: rad
  double Zbieznosc;                  // 152: mm per m
  double WartoscOpisu;               // 160
  std::uint8_t Zarezerwowane168[16]; // 168
  std::int32_t LiczbaPunktow;        // 184
  std::uint8_t Wypelnienie188[4];    // 188
  double Punkty[8][2];               // 192: mm
};

// .BLP: a beam type in plates (100 bytes).
struct TBelkaWPlycie {
  ShortString<80> Nazwa;             // 0
  std::uint8_t Zarezerwowane81[3];   // 81
  std::int32_t Grubosc;              // 84
  std::int32_t Szerokosc;            // 88: cm
  std::int32_t SzerokoscPolki;       // 92: cm
  std::uint8_t ZlicowanaDolem;       // 96
  std::uint8_t Zarezerwowane97[3];   // 97
};

// The kind of a hinge type (TTypPrzegubu::Rodzaj). Kinds below 8 release
// freedoms in the bar's local axes, 8 in the global axes; 5 and 6 are line
// hinges kept in .PGP, never as a type.
enum class TRodzajPrzegubu : std::uint8_t {
  Belkowy = 1,      // beam hinge
  Kulowy = 2,       // ball hinge
  Teleskopowy = 3,  // telescopic hinge
  Platwiowy = 4,    // purlin hinge
  Slizgowy = 5,     // sliding hinge of walls
  Plytowy = 6,      // plate hinge
  Definiowany = 7,  // defined in the bar's local axes
  Obiektowy = 8,    // object hinge, or defined in the global axes
};
static_assert(sizeof(TRodzajPrzegubu) == 1);

// A hinge in the bar's local axes (any kind below 8, as read).
constexpr bool PrzegubWOsiachPreta(TRodzajPrzegubu r) {
  return static_cast<std::uint8_t>(r) < static_cast<std::uint8_t>(TRodzajPrzegubu::Obiektowy);
}
// A kind whose freedoms are fixed by the kind (below 7); the defined and the
// object hinge choose theirs.
constexpr bool PrzegubStalychSwobod(TRodzajPrzegubu r) {
  return static_cast<std::uint8_t>(r) < static_cast<std::uint8_t>(TRodzajPrzegubu::Definiowany);
}
// A line hinge: sliding or plate.
constexpr bool JestPrzegubemLiniowym(TRodzajPrzegubu r) {
  return r == TRodzajPrzegubu::Slizgowy || r == TRodzajPrzegubu::Plytowy;
}

// .TYG: a hinge type (68 bytes).
struct TTypPrzegubu {
  TRodzajPrzegubu Rodzaj;            // 0
  std::uint8_t Nieuzywane1[3];       // 1
  float Odleglosc;                   // 4: m from the bar end
  float MnoznikSztywnosci;           // 8
  float Wartosci[6];                 // 12
  float Nosnosci[6];                 // 36
  std::uint8_t Zwolnione[6];         // 60
  std::uint8_t Nieuzywane66[2];      // 66
};

// .PGP: a node of a line hinge (24 bytes).
struct TPrzegubLiniowy {
  std::int32_t Wezel;                // 0
  std::uint8_t Nieuzywane4[4];       // 4
  double Kierunek;                   // 8: radians
  std::uint8_t Skrzyzowanie;         // 16
  std::uint8_t Nieuzywane17[7];      // 17
};

// .PGO: an object hinge (12 bytes).
struct TPrzegubObiektowy {
  std::int32_t Wezel;                // 0
  std::int32_t Element;              // 4: plane element
  std::uint8_t Typ;                  // 8: record of .TYG
  std::uint8_t Nieuzywane9[3];       // 9
};

// .KON: a bar end zone (24 bytes).
struct TKoniecPreta {
  double Dlugosc;                    // 0: m
  double MnoznikY;                   // 8
  double MnoznikZ;                   // 16
};

#pragma pack(pop)

QD6_ROZMIAR(TWezel, 24);
QD6_POLE(TWezel, y, 8);
QD6_POLE(TWezel, z, 16);
QD6_ROZMIAR(TWektorOdniesienia, 24);

QD6_ROZMIAR(TPret, 40);
QD6_POLE(TPret, Wezel2, 4);
QD6_POLE(TPret, WektorKIE, 8);
QD6_POLE(TPret, ObrotPrzekroju, 12);
QD6_POLE(TPret, Material, 13);
QD6_POLE(TPret, Material2, 14);
QD6_POLE(TPret, Przekroj, 15);
QD6_POLE(TPret, Przekroj2, 16);
QD6_POLE(TPret, Koniec1, 17);
QD6_POLE(TPret, Koniec2, 18);
QD6_POLE(TPret, WektorKIZ, 20);
QD6_POLE(TPret, PoprzedniWLancuchu, 24);
QD6_POLE(TPret, NastepnyWLancuchu, 26);
QD6_POLE(TPret, DlugoscKonstrukcyjna, 28);
QD6_POLE(TPret, PretMacierzysty, 32);
QD6_POLE(TPret, Grupa, 34);
QD6_POLE(TPret, KodOsi, 36);
QD6_POLE(TPret, RodzajPreta, 37);

QD6_ROZMIAR(TElementPlaski, 44);
QD6_POLE(TElementPlaski, Zarezerwowane20, 20);
QD6_POLE(TElementPlaski, ZlicowanaDolem, 25);
QD6_POLE(TElementPlaski, SzerokoscPolki, 26);
QD6_POLE(TElementPlaski, BelkaWPlycie, 28);
QD6_POLE(TElementPlaski, SzerokoscBelki, 29);
QD6_POLE(TElementPlaski, Grupa, 30);
QD6_POLE(TElementPlaski, OpcjaOsi, 31);
QD6_POLE(TElementPlaski, Material, 32);
QD6_POLE(TElementPlaski, Material2, 33);
QD6_POLE(TElementPlaski, Grubosc, 34);
QD6_POLE(TElementPlaski, Grubosc2, 35);
QD6_POLE(TElementPlaski, Znacznik, 36);
QD6_POLE(TElementPlaski, WartoscZnacznika, 40);

QD6_ROZMIAR(TNazwaGrupy, 81);
QD6_ROZMIAR(TGrupaElementow, 82);

QD6_ROZMIAR(TUkladWezla, 72);
QD6_POLE(TUkladWezla, Rodzaj, 4);
QD6_POLE(TUkladWezla, Punkt1, 8);
QD6_POLE(TUkladWezla, Punkt2, 32);
QD6_POLE(TUkladWezla, KatX, 56);
QD6_POLE(TUkladWezla, KatY, 60);
QD6_POLE(TUkladWezla, KatZ, 64);

QD6_ROZMIAR(TMaterial, 180);
QD6_POLE(TMaterial, Norma, 81);
QD6_POLE(TMaterial, PelnyOpis, 122);
QD6_POLE(TMaterial, Rodzaj, 123);
QD6_POLE(TMaterial, Klasa, 124);
QD6_POLE(TMaterial, Klejone, 125);
QD6_POLE(TMaterial, Kruszywo, 126);
QD6_POLE(TMaterial, Srednie, 127);
QD6_POLE(TMaterial, E, 128);
QD6_POLE(TMaterial, Ni, 132);
QD6_POLE(TMaterial, D, 136);
QD6_POLE(TMaterial, TrzeciaWartosc, 160);
QD6_POLE(TMaterial, CiezarObjetosciowy, 164);
QD6_POLE(TMaterial, AlfaX, 168);
QD6_POLE(TMaterial, AlfaY, 172);
QD6_POLE(TMaterial, OstatniaWartosc, 176);

QD6_ROZMIAR(TMaterialPowloki, 288);
QD6_POLE(TMaterialPowloki, Numer, 84);
QD6_POLE(TMaterialPowloki, Punkt1, 88);
QD6_POLE(TMaterialPowloki, Punkt2, 112);
QD6_POLE(TMaterialPowloki, Punkt3, 136);
QD6_POLE(TMaterialPowloki, Dp, 160);
QD6_POLE(TMaterialPowloki, Dt, 208);
QD6_POLE(TMaterialPowloki, CiezarObjetosciowy, 264);
QD6_POLE(TMaterialPowloki, AlfaX, 272);
QD6_POLE(TMaterialPowloki, AlfaY, 280);

QD6_ROZMIAR(TGrubosc, 48);
QD6_POLE(TGrubosc, T, 8);
QD6_POLE(TGrubosc, Y, 16);
QD6_POLE(TGrubosc, C, 24);
QD6_POLE(TGrubosc, Wartosc32, 32);

QD6_ROZMIAR(TGruboscZebrowana, 168);
QD6_POLE(TGruboscZebrowana, Grupa, 44);
QD6_POLE(TGruboscZebrowana, WloknaX, 96);
QD6_POLE(TGruboscZebrowana, WloknaY, 112);
QD6_POLE(TGruboscZebrowana, KatZeber, 128);

QD6_ROZMIAR(TPrzekroj, 320);
QD6_POLE(TPrzekroj, MaZarys, 41);
QD6_POLE(TPrzekroj, Zarezerwowany42, 42);
QD6_POLE(TPrzekroj, Zmienny, 43);
QD6_POLE(TPrzekroj, Drewniany, 44);
QD6_POLE(TPrzekroj, A, 48);
QD6_POLE(TPrzekroj, Ay, 56);
QD6_POLE(TPrzekroj, Az, 64);
QD6_POLE(TPrzekroj, Jx, 72);
QD6_POLE(TPrzekroj, Jy, 80);
QD6_POLE(TPrzekroj, Jz, 88);
QD6_POLE(TPrzekroj, Ws, 96);
QD6_POLE(TPrzekroj, Skrajna1, 104);
QD6_POLE(TPrzekroj, Skrajna2, 112);
QD6_POLE(TPrzekroj, Obwod, 120);
QD6_POLE(TPrzekroj, Srodek1, 128);
QD6_POLE(TPrzekroj, Srodek2, 136);
QD6_POLE(TPrzekroj, KatOsiGlownych, 144);
QD6_POLE(TPrzekroj, Zbieznosc, 152);
QD6_POLE(TPrzekroj, WartoscOpisu, 160);
QD6_POLE(TPrzekroj, LiczbaPunktow, 184);
QD6_POLE(TPrzekroj, Punkty, 192);

QD6_ROZMIAR(TBelkaWPlycie, 100);
QD6_POLE(TBelkaWPlycie, Grubosc, 84);
QD6_POLE(TBelkaWPlycie, Szerokosc, 88);
QD6_POLE(TBelkaWPlycie, SzerokoscPolki, 92);
QD6_POLE(TBelkaWPlycie, ZlicowanaDolem, 96);

QD6_ROZMIAR(TTypPrzegubu, 68);
QD6_POLE(TTypPrzegubu, Odleglosc, 4);
QD6_POLE(TTypPrzegubu, MnoznikSztywnosci, 8);
QD6_POLE(TTypPrzegubu, Wartosci, 12);
QD6_POLE(TTypPrzegubu, Nosnosci, 36);
QD6_POLE(TTypPrzegubu, Zwolnione, 60);

QD6_ROZMIAR(TPrzegubLiniowy, 24);
QD6_POLE(TPrzegubLiniowy, Kierunek, 8);
QD6_POLE(TPrzegubLiniowy, Skrzyzowanie, 16);
QD6_ROZMIAR(TPrzegubObiektowy, 12);
QD6_POLE(TPrzegubObiektowy, Element, 4);
QD6_POLE(TPrzegubObiektowy, Typ, 8);
QD6_ROZMIAR(TKoniecPreta, 24);
QD6_POLE(TKoniecPreta, MnoznikY, 8);
QD6_POLE(TKoniecPreta, MnoznikZ, 16);

}  // namespace qd6

namespace qd6 {

#pragma pack(push, 1)

// .IMP: an initial imperfection of a node (72 bytes).
struct TImperfekcjaWezla {
  std::uint8_t Wektor;               // 0
  std::uint8_t OdPionu;              // 1
  std::uint8_t Wygiecie;             // 2
  std::uint8_t Mimosrod;             // 3
  std::uint8_t Uklad;                // 4: 0 global, 1 bar, 2 local
  std::uint8_t Zero5[3];             // 5
  std::int32_t Wezel;                // 8
  std::uint8_t Zero12[12];           // 12
  double Wartosci[3];                // 24
  double Przesuniecie[3];            // 48: m
};

// .OSP: a construction axis or level (96 bytes).
struct TOsKonstrukcyjna {
  ShortString<23> Nazwa;             // 0
  double Punkty[3][3];               // 24
};

// .CAD: a line of the CAD underlay (32 bytes).
struct TLiniaCAD {
  double x1, y1, x2, y2;
};

// .SLU: a column of forces entered from text (40 bytes).
struct TSilaZTekstu {
  std::uint8_t Slup;                 // 0
  std::uint8_t Zero1[7];             // 1
  double x, y;                       // 8, 16
  double a, b;                       // 24, 32
};

// .WSP: one integer factor (4 bytes).
struct TWspolczynnik {
  std::int32_t Wartosc;
};

// .ZBP (plates), .ZBT (walls), .ZBK (copy of .ZBP for accidental loads):
// the reinforcement of one plane element (104 bytes); record i - 1 belongs
// to plane element i. Layers 1 bottom X, 2 bottom Y, 3 top X, 4 top Y of a
// plate; a wall uses Pola[0..1] for its areas X and Y, Pola[2] as the
// concrete mark (-1 strut overloaded), Pola[3] as the element thickness (m)
// and Zadane[0..1] as its crack-driven areas. Areas mm²/m, diameters and
// covers mm, moments kNm/m.
struct TZbrojeniePlyty {
  std::uint8_t Miejsce;              // 0: design place (record of .ZBO), 0 none
  std::uint8_t Nieuzywane1[7];       // 1
  double Momenty[4];                 // 8: design moments of the layers
  float Pola[4];                     // 40: required areas, -1 overloaded
  float Srednice[4];                 // 56
  float Otuliny[4];                  // 72
  float Zadane[4];                   // 88: provided or crack-driven areas
};

// .ZB3: the reinforcement of one shell element (128 bytes).
struct TZbrojeniePowloki {
  std::uint8_t Miejsce;              // 0
  std::uint8_t Nieuzywane1[3];       // 1
  float Srednice[4];                 // 4
  float Otuliny[4];                  // 20
  std::uint8_t Nieuzywane36[4];      // 36
  double Momenty[4];                 // 40
  float Pola[4];                     // 72: bending areas, -1 overloaded
  float Rysy[4];                     // 88: crack-driven bending areas
  float PoleTarczyX;                 // 104: membrane area X, -1 overloaded
  float PoleTarczyY;                 // 108
  float ZnacznikBetonu;              // 112: -1 strut overloaded
  float Grubosc;                     // 116: m
  float RysaTarczyX;                 // 120
  float RysaTarczyY;                 // 124
};

#pragma pack(pop)

QD6_ROZMIAR(TImperfekcjaWezla, 72);
QD6_POLE(TImperfekcjaWezla, Uklad, 4);
QD6_POLE(TImperfekcjaWezla, Wezel, 8);
QD6_POLE(TImperfekcjaWezla, Wartosci, 24);
QD6_POLE(TImperfekcjaWezla, Przesuniecie, 48);
QD6_ROZMIAR(TOsKonstrukcyjna, 96);
QD6_POLE(TOsKonstrukcyjna, Punkty, 24);
QD6_ROZMIAR(TLiniaCAD, 32);
QD6_ROZMIAR(TSilaZTekstu, 40);
QD6_POLE(TSilaZTekstu, x, 8);
QD6_POLE(TSilaZTekstu, a, 24);
QD6_ROZMIAR(TWspolczynnik, 4);
QD6_ROZMIAR(TZbrojeniePlyty, 104);
QD6_POLE(TZbrojeniePlyty, Momenty, 8);
QD6_POLE(TZbrojeniePlyty, Pola, 40);
QD6_POLE(TZbrojeniePlyty, Srednice, 56);
QD6_POLE(TZbrojeniePlyty, Otuliny, 72);
QD6_POLE(TZbrojeniePlyty, Zadane, 88);
QD6_ROZMIAR(TZbrojeniePowloki, 128);
QD6_POLE(TZbrojeniePowloki, Srednice, 4);
QD6_POLE(TZbrojeniePowloki, Otuliny, 20);
QD6_POLE(TZbrojeniePowloki, Momenty, 40);
QD6_POLE(TZbrojeniePowloki, Pola, 72);
QD6_POLE(TZbrojeniePowloki, Rysy, 88);
QD6_POLE(TZbrojeniePowloki, PoleTarczyX, 104);
QD6_POLE(TZbrojeniePowloki, PoleTarczyY, 108);
QD6_POLE(TZbrojeniePowloki, ZnacznikBetonu, 112);
QD6_POLE(TZbrojeniePowloki, Grubosc, 116);
QD6_POLE(TZbrojeniePowloki, RysaTarczyX, 120);
QD6_POLE(TZbrojeniePowloki, RysaTarczyY, 124);

}  // namespace qd6
