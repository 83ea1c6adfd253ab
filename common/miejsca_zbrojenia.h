#pragma once
// The design places of RC beams and columns: a beam lying in a plate, a
// column under a plate, or a bar place of a frame or shell model (a chain of
// bars designed as one member). A place is record n of .ZBB (counted from
// 1); the axis segments of a beam in a plate (.ZBD) and the bars of a bar
// place (.ZBE) carry its number. The rules here keep the three files
// linked whenever places are numbered, removed or dropped as unneeded.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/plik_zadania.h"
#include "common/rekord.h"

namespace qd6 {

#pragma pack(push, 1)

// The kind of a design place (TZbrojenieBelki::Rodzaj): the member it
// designs. A cantilever is worked as a beam; a value read that is none of
// these is kept as it stands.
enum class TRodzajMiejscaZbrojenia : std::uint8_t {
  Belka = 1,         // a horizontal member: a beam in a plate, or a horizontal bar place
  Wspornik = 2,      // a cantilever, worked as a beam
  Slup = 3,          // a vertical member: a column under a plate, or a vertical bar place
  Zastrzal = 4,      // an inclined bar place
  ZebroPowloki = 5,  // a bar place along a rib (an edge) of a shell
};
static_assert(sizeof(TRodzajMiejscaZbrojenia) == 1);

// .ZBB: the design data of one place (456 bytes). Bytes without a name are
// reserved, written as zero.
struct TZbrojenieBelki {
  ShortString<20> Opis;                // 0
  ShortString<19> NazwaBelki;          // 21: beam: its name in .BLP
  std::uint8_t NierownaPowierzchnia;   // 41
  std::uint8_t GornePrzyPodporze;      // 42: beam: the bars at the support are the top bars
  std::uint8_t ZalacznikKrajowy;       // 43: 1 the Polish annex
  std::uint8_t KontrolaJakosci;        // 44
  std::uint8_t Okres100Lat;            // 45
  std::uint8_t KierunekX;              // 46: beam: the axis runs in the plate's x direction
  std::uint8_t PlaszczyznaZginania;    // 47: bar place: 0 or 1; column: bending about X governs
  std::uint8_t Symetryczne;            // 48: column
  std::uint8_t JednaWarstwaWPolce;     // 49: beam
  std::uint8_t JednokierunkoweZginanie;// 50: column
  std::uint8_t NieudanyWymiar;         // 51: column
  std::uint8_t WlasnaSilaOsiowa;       // 52: column (offset 448)
  std::uint8_t BezMomentowZPlyty;      // 53: column
  std::int8_t KorektyOtulin[6];        // 54: mm, bottom and top in pairs
  std::uint8_t KlasaScierania;         // 60: 0 none, 1..3 XM1..XM3
  std::uint8_t Kruszywo;               // 61: d_g, mm
  std::uint8_t OdchylkaCdev;           // 62: mm
  std::uint8_t CnomDol, CnomGora;      // 63, 64: mm
  std::uint8_t EkspozycjaGora;         // 65: 0..10 X0 .. XS3
  std::uint8_t EkspozycjaDol;          // 66
  std::uint8_t KlasaBetonu;            // 67: 1..14 C12/15 .. C90/105, 15 given by fck
  std::uint8_t RodzajKruszywa;         // 68
  std::uint8_t KlasaCementu;           // 69: 0 R, 1 N, 2 S
  std::uint8_t WiekBetonu;             // 70: days
  std::uint8_t AlfaCc, AlfaCt;         // 71, 72: 0 for 1,0, 1 for 0,8
  std::uint8_t Zarezerwowane73;        // 73
  std::uint8_t StalDolna, StalGorna, StalStrzemion;      // 74..76: 1-based in the EN steel list
  std::uint8_t SrednicaDolna, SrednicaGorna, SrednicaStrzemion;  // 77..79: mm
  std::uint8_t CieteStrzemion;         // 80: legs 0 two, 1 four, 2 six
  std::uint8_t OtulinaDolna, OtulinaGorna;  // 81, 82: mm
  std::uint8_t RzedyDolne, RzedyGorne; // 83, 84
  std::uint8_t Zarezerwowane85[2];     // 85
  std::uint8_t DlugosciDolne, DlugosciGorne;  // 87, 88
  std::uint8_t DoPodpory;              // 89: bottom bars carried to the support
  std::uint8_t StrefyStrzemion;        // 90
  std::uint8_t UgiecieDlugotrwale;     // 91: bar place: L/n of the long-term deflection, 0 none
  std::uint8_t UgiecieCalkowite;       // 92: L/n of the total deflection, 0 none
  std::uint8_t Sytuacja;               // 93: 0 persistent, 1 accidental, 2 fire
  std::uint8_t RysaDol, RysaGora;      // 94, 95: bar place: crack width item 0..3 (0,1 .. 0,4 mm)
  std::uint8_t CzasTrwaniaObciazenia;  // 96: 1 short-term, 2 medium-term, 3 long-term
  std::uint8_t Wilgotnosc;             // 97: relative humidity, %
  std::uint8_t Zarezerwowane98;        // 98
  std::uint8_t KlasaOgniowa;           // 99: 0 fire conditions off
  std::uint8_t Zarezerwowane100;       // 100
  TRodzajMiejscaZbrojenia Rodzaj;      // 101
  std::uint8_t NumerOpisu;             // 102: beam .BLP, column .TYP record; bar place section
  std::uint8_t Ksztalt;                // 103: 0 round, 1 rectangle, 2 top flange, 3 bottom flange, 4 wide web
  std::uint8_t GruboscPolki;           // 104: beam: .GRU record, 0 none
  std::uint8_t PretyOkraglego;         // 105: column: least bars of a round column, 0 = 6
  std::uint8_t PretowWRzedzieDol, PretowWRzedzieGora;  // 106, 107: 0 computed
  std::uint8_t PretyOgniowe;           // 108: column
  std::uint8_t CnomDolOgien;           // 109: mm
  std::uint8_t Zarezerwowane110[6];    // 110
  std::int32_t WariantNosnosci;        // 116: 0 the envelope
  std::int32_t WariantDlugotrwaly;     // 120: bar place, 0 none
  std::int32_t WariantCalkowity;       // 124: bar place, 0 none
  std::int32_t ZnakMomentu;            // 128
  std::int32_t LiczbaPretow;           // 132: bar place
  std::int32_t FykDol, FydDol;         // 136, 140: MPa
  std::int32_t FykGora, FydGora;       // 144, 148
  std::int32_t FykStrzemion, FydStrzemion;  // 152, 156
  std::int32_t Es;                     // 160: GPa
  std::int32_t CzasUgiecia;            // 164: bar place, days
  std::int32_t WezelSlupa;             // 168: column; 0 every other kind
  std::int32_t PodporaSlupa;           // 172: column: its .POD record
  std::uint8_t Zarezerwowane176[16];   // 176
  double B;                            // 192: cm; column: diameter or first side
  double H;                            // 200: cm; column: second side
  double BeffGora, HfGora;             // 208, 216: cm (shapes 2 and 4)
  double BeffDol, HfDol;               // 224, 232: cm (shape 3); column: sides in m
  double Ac;                           // 240
  double Mnoznik;                      // 248
  double FctEff;                       // 256: MPa; 0 takes fctm
  double GammaC, GammaS;               // 264, 272
  double Fck, Fcd, Fcm, Fctm, Fctk005, Fctd, Fbd, Ecm;  // 280 .. 336: MPa
  double Poisson;                      // 344
  double Gestosc;                      // 352: t/m³
  double Dlugosc;                      // 360: m
  double Mimosrod;                     // 368: column, m
  double Zarezerwowane376;             // 376
  double WspolczynnikWyboczeniaX, WspolczynnikWyboczeniaY;  // 384, 392: column
  double RamieScinania;                // 400: column, m
  double GruboscPlyty;                 // 408: column, m
  std::uint8_t Zarezerwowane416[24];   // 416
  float UdzialMomentuX, UdzialMomentuY;  // 440, 444: column
  float SilaOsiowa;                    // 448: column, kN, used when above 0
  std::uint8_t Zarezerwowane452[4];    // 452
};

// .ZBD: one axis segment of a beam in a plate (44 bytes).
struct TOdcinekBelki {
  std::int32_t Miejsce;          // 0: the .ZBB record number, from 1; 0 none
  std::int32_t ZestawDanych;     // 4: the plate's .ZBO design set
  std::int32_t WezelPoczatkowy;  // 8
  std::int32_t WezelKoncowy;     // 12: the next segment's start node
  std::int32_t Element1;         // 16: plane elements on the two sides
  std::int32_t Element2;         // 20
  std::int32_t WlasneDolne;      // 24: own bottom bars across the beam, 0 none
  std::int32_t WlasneGorne;      // 28: own top bars, 0 none
  std::int32_t WlasneStrzemiona; // 32: own stirrup spacing, cm, 0 none
  std::int32_t PodporaPoczatku;  // 36: 0 none, 2 a support type of kind below 3, 1 another
  std::int32_t PodporaKonca;     // 40
};

// .ZBE: one bar of a bar place (56 bytes).
struct TPretMiejsca {
  std::int32_t Miejsce;          // 0: 0 the place was removed
  std::int32_t Pret;             // 4: 0 a cleared record
  std::int32_t Wezel1, Wezel2;   // 8, 12
  std::uint8_t Odwrocony;        // 16: the bar runs against the place
  std::uint8_t Koniec1, Koniec2; // 17, 18: 0..2 members crossing, 3 a support, 4 a support of the other kind
  std::uint8_t Zarezerwowane19[5];
  double PolSzerokosci1;         // 24: m
  double BezPrzekrojow1;         // 32: m from the first node with no section designed
  double PolSzerokosci2;         // 40
  double BezPrzekrojow2;         // 48
};

#pragma pack(pop)

QD6_ROZMIAR(TZbrojenieBelki, 456);
QD6_POLE(TZbrojenieBelki, NazwaBelki, 21);
QD6_POLE(TZbrojenieBelki, NierownaPowierzchnia, 41);
QD6_POLE(TZbrojenieBelki, KorektyOtulin, 54);
QD6_POLE(TZbrojenieBelki, KlasaBetonu, 67);
QD6_POLE(TZbrojenieBelki, StalDolna, 74);
QD6_POLE(TZbrojenieBelki, SrednicaDolna, 77);
QD6_POLE(TZbrojenieBelki, OtulinaDolna, 81);
QD6_POLE(TZbrojenieBelki, DlugosciDolne, 87);
QD6_POLE(TZbrojenieBelki, KlasaCementu, 69);
QD6_POLE(TZbrojenieBelki, UgiecieDlugotrwale, 91);
QD6_POLE(TZbrojenieBelki, Sytuacja, 93);
QD6_POLE(TZbrojenieBelki, RysaDol, 94);
QD6_POLE(TZbrojenieBelki, Wilgotnosc, 97);
QD6_POLE(TZbrojenieBelki, KlasaOgniowa, 99);
QD6_POLE(TZbrojenieBelki, Rodzaj, 101);
QD6_POLE(TZbrojenieBelki, CnomDolOgien, 109);
QD6_POLE(TZbrojenieBelki, WariantNosnosci, 116);
QD6_POLE(TZbrojenieBelki, LiczbaPretow, 132);
QD6_POLE(TZbrojenieBelki, FykDol, 136);
QD6_POLE(TZbrojenieBelki, Es, 160);
QD6_POLE(TZbrojenieBelki, CzasUgiecia, 164);
QD6_POLE(TZbrojenieBelki, WezelSlupa, 168);
QD6_POLE(TZbrojenieBelki, PodporaSlupa, 172);
QD6_POLE(TZbrojenieBelki, B, 192);
QD6_POLE(TZbrojenieBelki, BeffDol, 224);
QD6_POLE(TZbrojenieBelki, Ac, 240);
QD6_POLE(TZbrojenieBelki, Mnoznik, 248);
QD6_POLE(TZbrojenieBelki, FctEff, 256);
QD6_POLE(TZbrojenieBelki, GammaC, 264);
QD6_POLE(TZbrojenieBelki, Fck, 280);
QD6_POLE(TZbrojenieBelki, Ecm, 336);
QD6_POLE(TZbrojenieBelki, Gestosc, 352);
QD6_POLE(TZbrojenieBelki, Dlugosc, 360);
QD6_POLE(TZbrojenieBelki, WspolczynnikWyboczeniaX, 384);
QD6_POLE(TZbrojenieBelki, GruboscPlyty, 408);
QD6_POLE(TZbrojenieBelki, UdzialMomentuX, 440);
QD6_POLE(TZbrojenieBelki, SilaOsiowa, 448);
QD6_ROZMIAR(TOdcinekBelki, 44);
QD6_POLE(TOdcinekBelki, Element1, 16);
QD6_POLE(TOdcinekBelki, PodporaKonca, 40);
QD6_ROZMIAR(TPretMiejsca, 56);
QD6_POLE(TPretMiejsca, Odwrocony, 16);
QD6_POLE(TPretMiejsca, PolSzerokosci1, 24);
QD6_POLE(TPretMiejsca, BezPrzekrojow2, 48);

// A column place; every other kind (beam, inclined, shell rib) counts with
// the beams.
inline bool MiejsceSlupa(const TZbrojenieBelki& r) { return r.Rodzaj == TRodzajMiejscaZbrojenia::Slup; }
// A beam place, or a cantilever worked as one.
inline bool MiejsceBelkowe(const TZbrojenieBelki& r) {
  return r.Rodzaj == TRodzajMiejscaZbrojenia::Belka || r.Rodzaj == TRodzajMiejscaZbrojenia::Wspornik;
}

// The three place files of a task: its path without the extension.
struct PlikiMiejsc {
  explicit PlikiMiejsc(const std::string& zadanie)
      : ZBB(zadanie + ".ZBB", sizeof(TZbrojenieBelki)), ZBD(zadanie + ".ZBD", sizeof(TOdcinekBelki)),
        ZBE(zadanie + ".ZBE", sizeof(TPretMiejsca)) {}
  PlikZadania ZBB, ZBD, ZBE;
};

// Record counts whose byte sizes are whole records: a .ZBB or .ZBD of
// another size holds data of an older layout (a missing file passes).
bool MiejscaWObecnymFormacie(const PlikiMiejsc& p);

// The number of a new place: a beam in a plate takes the larger of the
// .ZBB record count and the highest place of .ZBD, plus 1; a bar place the
// highest place of .ZBE plus 1.
std::int32_t NowyNumerMiejscaBelki(const PlikiMiejsc& p);
std::int32_t NowyNumerMiejscaPreta(const PlikiMiejsc& p);

// Removes place n: its segments (and, with `zPretami`, its bars) are
// dropped and those of higher places step down by one; a file left empty
// is erased; .ZBB loses record n. The first failing state, else Ok.
StanPliku UsunMiejsce(const PlikiMiejsc& p, std::int32_t n, bool zPretami);

enum class RodzajMiejscDoUsuniecia { Belki, Slupy, Wszystkie };
// Removes the places of a kind (beams: every kind but columns): .ZBB keeps
// the other records, .ZBE is erased, and the segments of the places left
// take their new numbers while those of removed places (or of none) go.
StanPliku UsunMiejscaRodzaju(const PlikiMiejsc& p, RodzajMiejscDoUsuniecia r);

// Drops the .ZBB records that no segment refers to (plate tasks with a .ZBD)
// or no bar (the other tasks) and renumbers what refers to the others; a
// reference beyond the last record becomes 0, a bar of place 0 is cleared.
// `zestawElementu`, when given, refreshes each segment's design set from its
// first plane element.
StanPliku UsunZbedneMiejsca(const PlikiMiejsc& p, bool plyta,
                            const std::function<std::int32_t(std::int32_t)>& zestawElementu = {});

}  // namespace qd6
