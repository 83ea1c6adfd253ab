#pragma once
// The section description file: one 1792-byte record per entry, written by the
// section program into the file its caller names (task name and a three-digit
// number) and read by the editor, the solver and the results program.
// Record 0 is the section as a whole, records 1 and on are its contours or
// parts. Lengths in the outline are millimetres.
#include <cstdint>

#include "common/rekord.h"

namespace qd6 {

// The kind of a section (the first selection code of its record): the page
// of the section program's main window it is defined on. A value read from
// a file is kept as read, so that a kind outside these takes no branch of
// any of them.
enum class StronaPrzekroju : std::int32_t {
  Walcowane = 0,    // "Walcowane": rolled profiles
  Spawane = 1,      // "Spawane": welded
  Giete = 2,        // " Gięte ": cold-formed
  Zestawy = 3,      // "Zestawy": built-up sets
  Proste = 4,       // "Proste": plain shapes
  Zlozone = 5,      // "Złożone": composite
  Dowolne = 6,      // "Dowolne": free figures
  Uzebrowanie = 7,  // "Użebrowanie": ribbed plates
  Drewniane = 8,    // "Drewniane": timber
  Zelbetowe = 9,    // "Żelbetowe": reinforced concrete
};

#pragma pack(push, 1)

// The 392-byte property block at offset 1328 of a section record.
struct TParametryPrzekroju {
  ShortString<20> Opis;             // 0: empty = no section defined
  std::uint8_t Zarezerwowane21[3];  // 21
  double WymiaryProfilu[7];         // 24: catalogue dimensions, mm
  double RozstawWewnetrzny;         // 80: timber: clear gap of the webs or of spaced boards, cm
  std::uint8_t Zarezerwowane88[8];  // 88
  double A;                         // 96: cm²
  double Avx;                       // 104
  double Avy;                       // 112
  double Jx;                        // 120: cm⁴
  double Jy;                        // 128
  double Jt;                        // 136
  double JtPN;                      // 144
  double Wcx;                       // 152: cm³
  double Wtx;                       // 160
  double Wcy;                       // 168
  double Wty;                       // 176
  double Wplx;                      // 184
  double Wply;                      // 192
  double Wt;                        // 200
  double WtPN;                      // 208
  double Ivx;                       // 216
  double Ivy;                       // 224
  double xS;                        // 232: centroid, mm
  double yS;                        // 240
  double Alfa;                      // 248: principal axis angle, rad
  double Jw;                        // 256: cm⁶
  double w1;                        // 264
  double w2;                        // 272
  double xT;                        // 280: shear centre, mm
  double yT;                        // 288
  std::uint8_t Zarezerwowane296[16];
  double PrzesuniecieX;             // 312
  double PrzesuniecieY;             // 320
  double Masa;                      // 328: kg/m
  double ObwodWewn;                 // 336: mm
  double ObwodZewn;                 // 344: mm
  double Wartosc352;                // 352: written by the section program's main window
  double Wartosc360;                // 360
  double WagaE;                     // 368
  std::uint8_t Zarezerwowane376[16];
};

struct TPunktPrzekroju {
  double x;  // first coordinate (y of the editor's outline)
  double y;  // second coordinate (z of the editor's outline)
};

struct TRekordPrzekrojuPlik {
  // Byte 0 of record 0 is read by the solver as the number of part records;
  // the section program writes the eight bytes as zero otherwise.
  std::uint8_t LiczbaCzesci;
  std::uint8_t Zarezerwowane1[7];
  TPunktPrzekroju Zarys[37];          // 8: outline points
  TPunktPrzekroju Otwor[37];          // 600: hole (inner) points
  std::int32_t LiczbaPunktow;         // 1192: outline slots used
  std::int32_t LiczbaPunktowOtworu;   // 1196: hole points
  // 1200: [0] section kind, [1] family (kind 6: -1 = own contour numbers).
  // A timber section (kind 8) as its readers take it: [2] 1 = parts joined
  // by mechanical fasteners, [3..5] class codes of parts 1..3 (the common
  // timber table), [7] 1 = fasteners of part 1 in pre-drilled holes.
  std::int32_t KodyRodzaju[8];
  std::int32_t Zarezerwowane1232;     // 1232: timber: 1 = fasteners of part 3 in pre-drilled holes
  // 1236: the selection's texts; a timber section holds b1, h1, b2, h2, b3,
  // h3 (cm) and the fastener diameters d1, d3 (mm).
  ShortString<10> TekstyWymiarow[8];
  std::int32_t Zarezerwowane1324;     // 1324
  TParametryPrzekroju Parametry;      // 1328
  std::uint8_t Zarezerwowane1720[32]; // 1720 (battens block of steel sections)
  double PunktWstawienia[2];          // 1752
  double KatObrotu;                   // 1768: degrees
  double GruboscMaks;                 // 1776: cm; a jointed timber section: fastener spacing s1, mm
  double GruboscMin;                  // 1784: cm; a jointed timber section: fastener spacing s3, mm

  StronaPrzekroju RodzajPrzekroju() const { return static_cast<StronaPrzekroju>(KodyRodzaju[0]); }
  void UstawRodzajPrzekroju(StronaPrzekroju r) { KodyRodzaju[0] = static_cast<std::int32_t>(r); }
  // Contour records carry their own contour number at 1208 (KodyRodzaju[2]).
  std::int32_t NumerKonturu() const { return KodyRodzaju[2]; }
};

#pragma pack(pop)

QD6_ROZMIAR(TParametryPrzekroju, 392);
QD6_POLE(TParametryPrzekroju, WymiaryProfilu, 24);
QD6_POLE(TParametryPrzekroju, RozstawWewnetrzny, 80);
QD6_POLE(TParametryPrzekroju, A, 96);
QD6_POLE(TParametryPrzekroju, Jx, 120);
QD6_POLE(TParametryPrzekroju, Jt, 136);
QD6_POLE(TParametryPrzekroju, Wcx, 152);
QD6_POLE(TParametryPrzekroju, Wplx, 184);
QD6_POLE(TParametryPrzekroju, Ivx, 216);
QD6_POLE(TParametryPrzekroju, xS, 232);
QD6_POLE(TParametryPrzekroju, yS, 240);
QD6_POLE(TParametryPrzekroju, Alfa, 248);
QD6_POLE(TParametryPrzekroju, Jw, 256);
QD6_POLE(TParametryPrzekroju, xT, 280);
QD6_POLE(TParametryPrzekroju, PrzesuniecieX, 312);
QD6_POLE(TParametryPrzekroju, Masa, 328);
QD6_POLE(TParametryPrzekroju, ObwodZewn, 344);
QD6_POLE(TParametryPrzekroju, Wartosc352, 352);
QD6_POLE(TParametryPrzekroju, WagaE, 368);

QD6_ROZMIAR(TRekordPrzekrojuPlik, 1792);
QD6_POLE(TRekordPrzekrojuPlik, Zarys, 8);
QD6_POLE(TRekordPrzekrojuPlik, Otwor, 600);
QD6_POLE(TRekordPrzekrojuPlik, LiczbaPunktow, 1192);
QD6_POLE(TRekordPrzekrojuPlik, LiczbaPunktowOtworu, 1196);
QD6_POLE(TRekordPrzekrojuPlik, KodyRodzaju, 1200);
QD6_POLE(TRekordPrzekrojuPlik, TekstyWymiarow, 1236);
QD6_POLE(TRekordPrzekrojuPlik, Parametry, 1328);
QD6_POLE(TRekordPrzekrojuPlik, Zarezerwowane1720, 1720);
QD6_POLE(TRekordPrzekrojuPlik, PunktWstawienia, 1752);
QD6_POLE(TRekordPrzekrojuPlik, KatObrotu, 1768);
QD6_POLE(TRekordPrzekrojuPlik, GruboscMaks, 1776);
QD6_POLE(TRekordPrzekrojuPlik, GruboscMin, 1784);
// Fields of the header record read through the property block.
static_assert(offsetof(TRekordPrzekrojuPlik, Parametry) + offsetof(TParametryPrzekroju, xS) == 1560);
static_assert(offsetof(TRekordPrzekrojuPlik, Parametry) + offsetof(TParametryPrzekroju, yS) == 1568);
static_assert(offsetof(TRekordPrzekrojuPlik, Parametry) + offsetof(TParametryPrzekroju, Alfa) == 1576);
static_assert(offsetof(TRekordPrzekrojuPlik, KodyRodzaju) + 4 == 1204);
static_assert(offsetof(TRekordPrzekrojuPlik, KodyRodzaju) + 8 == 1208);
static_assert(offsetof(TRekordPrzekrojuPlik, Parametry) + offsetof(TParametryPrzekroju, RozstawWewnetrzny) == 1408);
QD6_POLE(TRekordPrzekrojuPlik, Zarezerwowane1232, 1232);

}  // namespace qd6
