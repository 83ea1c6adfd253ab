#pragma once
// Records of the section program: the profile base record of PROFILE.DAT,
// the selection record of the main window and a dimension line of the sketch.
#include <cstdint>
#include <string>

#include "common/rekord.h"
#include "common/rekordy_przekroju.h"

namespace qd6::sekvio {

// The section kind, named here too for the section program's callers.
using qd6::StronaPrzekroju;

// Whether a section of the kind is made of parts (elements 1 onwards of
// the store): the built-up sets and the composite, free, ribbed and timber
// sections.
constexpr bool JestWieloczesciowy(StronaPrzekroju r) {
  return r == StronaPrzekroju::Zestawy || (r >= StronaPrzekroju::Zlozone && r <= StronaPrzekroju::Drewniane);
}
// Whether the kind's page comes before "Drewniane" (the steel, plain,
// composite, free and ribbed sections).
constexpr bool PrzedDrewnianymi(StronaPrzekroju r) { return r < StronaPrzekroju::Drewniane; }
// Whether the kind is made of parts but is no built-up set: the composite,
// free, ribbed and timber sections, whose dimension lines span the outlines
// shown.
constexpr bool WieloczesciowyBezZestawow(StronaPrzekroju r) {
  return r >= StronaPrzekroju::Zlozone && r <= StronaPrzekroju::Drewniane;
}

#pragma pack(push, 1)

// One profile of the steel profile base PROFILE.DAT (116 bytes, singles).
struct TProfilBazy {
  ShortString<4> Rodzina;    // 0: family code, e.g. "HEB"
  ShortString<14> Nazwa;     // 5: size name, e.g. "300"
  float Wymiary[7];          // 20: main dimensions in the family's order, mm
  float w1;                  // 48: sectorial coordinate, cm²
  float w2;                  // 52
  float A;                   // 56: cm²
  float Jx;                  // 60: cm⁴
  float Jy;                  // 64
  float Jt;                  // 68: 0 = none in the base
  float xS;                  // 72: mm
  float yS;                  // 76
  float Alfa;                // 80: degrees
  float Jw;                  // 84: cm⁶
  float xT;                  // 88: mm
  float Dodatkowe[6];        // 92..112: family-specific extras
};

// The selection made on the main window's pages; copied and compared whole.
struct TWyborPrzekroju {
  StronaPrzekroju Rodzaj;
  std::int32_t Rodzina;
  std::int32_t Wariant;
  std::int32_t OpcjaA;
  std::int32_t OpcjaB;
  std::int32_t OpcjaC;
  std::int32_t IndeksListy1;
  std::int32_t IndeksListy2;
  std::uint8_t LustroX;
  std::uint8_t LustroY;
  std::uint8_t Przelacznik;
  ShortString<14> Tekst1;
  ShortString<10> Tekst2;
  ShortString<10> Tekst3;
  ShortString<10> Tekst4;
  ShortString<10> Tekst5;
  ShortString<10> Tekst6;
  ShortString<10> Tekst7;
  ShortString<10> Tekst8;
  ShortString<10> Tekst9;
  ShortString<10> Tekst10;
};

#pragma pack(pop)

QD6_ROZMIAR(TProfilBazy, 116);
QD6_POLE(TProfilBazy, Nazwa, 5);
QD6_POLE(TProfilBazy, Wymiary, 20);
QD6_POLE(TProfilBazy, w1, 48);
QD6_POLE(TProfilBazy, w2, 52);
QD6_POLE(TProfilBazy, A, 56);
QD6_POLE(TProfilBazy, Jx, 60);
QD6_POLE(TProfilBazy, Jy, 64);
QD6_POLE(TProfilBazy, Jt, 68);
QD6_POLE(TProfilBazy, xS, 72);
QD6_POLE(TProfilBazy, yS, 76);
QD6_POLE(TProfilBazy, Alfa, 80);
QD6_POLE(TProfilBazy, Jw, 84);
QD6_POLE(TProfilBazy, xT, 88);
QD6_POLE(TProfilBazy, Dodatkowe, 92);
QD6_ROZMIAR(TWyborPrzekroju, 149);
QD6_POLE(TWyborPrzekroju, LustroX, 32);
QD6_POLE(TWyborPrzekroju, Tekst1, 35);
QD6_POLE(TWyborPrzekroju, Tekst2, 50);
QD6_POLE(TWyborPrzekroju, Tekst10, 138);

// Text k (1..10) of a selection, in UTF-8.
std::string TekstWyboru(const TWyborPrzekroju& w, int k);
void UstawTekstWyboru(TWyborPrzekroju& w, int k, const std::string& t);

// A dimension line of the sketch.
struct TLiniaWymiarowa {
  std::uint8_t Kierunek = 0;   // 0 measures a vertical extent, 1 a horizontal one
  std::int32_t PunktA = 0;
  std::int32_t PartnerA = 0;
  std::int32_t PunktB = 0;
  std::int32_t PartnerB = 0;
  std::int32_t Odsuniecie = 0;
  std::int32_t Ekran[10] = {};  // screen points of the two extension lines and the text anchor
  double Wartosc = 0;
};

}  // namespace qd6::sekvio
