#pragma once
// The two hand-off files by which a caller hands one reinforced-concrete
// member to the RC member calculator, in the task folder under names without
// extension: "DaneBelki" (one record: concrete class, section, title) and
// "DaneMiejsca" (one record per place along the member: position, support
// extents, design envelope, characteristic forces of the long-term and total
// variants, deflections and the eighteen combinations for eccentric
// compression). Lengths of the section in cm, of the member in m; forces kN,
// kNm; N positive in tension; deflections in m along the bar axes.
#include <cstdint>
#include <string>

#include "common/plik_zadania.h"
#include "common/rekord.h"
#include "results/design/zelbet/kalkulator_model.h"

namespace qd6::zelbet {

inline constexpr const char* PlikDanychBelki = "DaneBelki";
inline constexpr const char* PlikDanychMiejsc = "DaneMiejsca";

#pragma pack(push, 1)
struct TDaneBelki {
  double KlasaBetonu;              // 0: cube strength of the class, MPa (15 .. 60, or any number)
  double Wysokosc;                 // 8: h
  double Szerokosc;                // 16: bw
  double SzerokoscPolkiGornej;     // 24: beff,g; 0 or less: no flange
  double WysokoscPolkiGornej;      // 32: hg
  double SzerokoscPolkiDolnej;     // 40: beff,d; 0 or less: no flange
  double WysokoscPolkiDolnej;      // 48: hd
  double SkosPolkiGornej;          // 56: not read by the calculator
  double SkosPolkiDolnej;          // 64: not read by the calculator
  double WspolczynnikiWyboczenia[2];  // 72: written as 1.0 and 1.0, not read
  ShortString<80> OpisBelki;       // 88: title of the element
  std::uint8_t Zera[7];            // 169
};

struct TDaneMiejsca {
  double Polozenie;                // 0: x along the member, m
  std::uint8_t UwzglednijSzerokosc;  // 8: 1 when a support confirmed by the user lies here
  std::uint8_t Zera[7];            // 9
  double OdlegloscPrzed;           // 16: support extent towards smaller x, -1 none
  double OdlegloscZa;              // 24: support extent towards larger x, -1 none
  double SilyMax[6];               // 32: N, Ty, Tz, Ms, My, Mz design maxima
  double SilyMin[6];               // 80: the minima
  double SilyDlugotrwale[6];       // 128: characteristic, long-term variant
  double SilyCalkowite[6];         // 176: characteristic, total variant
  double UgiecieYDlugotrwale;      // 224: deflection in the plane of Mz, long-term
  double UgiecieYCalkowite;        // 232: the same, total
  double UgiecieZDlugotrwale;      // 240: deflection in the plane of My, long-term
  double UgiecieZCalkowite;        // 248: the same, total
  // 256: eighteen (N, My, Mz) triples in six groups of three: max N, min N,
  // max My, min My, max Mz, min Mz.
  double Zestawy[LiczbaKombinacji][3];
};
#pragma pack(pop)

QD6_ROZMIAR(TDaneBelki, 176);
QD6_POLE(TDaneBelki, KlasaBetonu, 0);
QD6_POLE(TDaneBelki, Wysokosc, 8);
QD6_POLE(TDaneBelki, Szerokosc, 16);
QD6_POLE(TDaneBelki, SzerokoscPolkiGornej, 24);
QD6_POLE(TDaneBelki, WysokoscPolkiGornej, 32);
QD6_POLE(TDaneBelki, SzerokoscPolkiDolnej, 40);
QD6_POLE(TDaneBelki, WysokoscPolkiDolnej, 48);
QD6_POLE(TDaneBelki, SkosPolkiGornej, 56);
QD6_POLE(TDaneBelki, SkosPolkiDolnej, 64);
QD6_POLE(TDaneBelki, WspolczynnikiWyboczenia, 72);
QD6_POLE(TDaneBelki, OpisBelki, 88);
QD6_POLE(TDaneBelki, Zera, 169);

QD6_ROZMIAR(TDaneMiejsca, 688);
QD6_POLE(TDaneMiejsca, Polozenie, 0);
QD6_POLE(TDaneMiejsca, UwzglednijSzerokosc, 8);
QD6_POLE(TDaneMiejsca, OdlegloscPrzed, 16);
QD6_POLE(TDaneMiejsca, OdlegloscZa, 24);
QD6_POLE(TDaneMiejsca, SilyMax, 32);
QD6_POLE(TDaneMiejsca, SilyMin, 80);
QD6_POLE(TDaneMiejsca, SilyDlugotrwale, 128);
QD6_POLE(TDaneMiejsca, SilyCalkowite, 176);
QD6_POLE(TDaneMiejsca, UgiecieYDlugotrwale, 224);
QD6_POLE(TDaneMiejsca, UgiecieYCalkowite, 232);
QD6_POLE(TDaneMiejsca, UgiecieZDlugotrwale, 240);
QD6_POLE(TDaneMiejsca, UgiecieZCalkowite, 248);
QD6_POLE(TDaneMiejsca, Zestawy, 256);
static_assert(offsetof(TDaneMiejsca, Zestawy) + 3 * 24 == 328, "ZestawyMinN");
static_assert(offsetof(TDaneMiejsca, Zestawy) + 15 * 24 == 616, "ZestawyMinMz");

// The path of a hand-off file in the task folder ("" the current folder).
std::string SciezkaPrzekazania(const std::string& folder, const char* nazwa);

// The system's message of a hand-off the calculator cannot take: caption and
// two lines.
struct TBladPrzekazania {
  std::string Naglowek = "BŁĄD", Linia1, Linia2;
};

// Reads "DaneBelki" into the section, concrete class and title of the model:
// cm to m; a flange width of 0 or less becomes the web width; FcCube holds
// the class number until the form's first activation.
bool CzytajDaneBelki(TKalkulator& k, const std::string& folder, TBladPrzekazania& blad);

// Reads "DaneMiejsca" into the places and spans: forces to four decimals,
// two records at one x merged into one place unless both carry a support
// (then a span ends there), the signs of N in the combinations and of the
// deflections reversed. Refuses more than 501 places, and a span of no
// length or one whose supports leave no room between their faces.
bool CzytajDaneMiejsc(TKalkulator& k, const std::string& folder, TBladPrzekazania& blad);

}  // namespace qd6::zelbet
