#pragma once
// The solver's side of the section description files (the task path, a
// point and three digits; 1792-byte records): the text-to-number
// conversions of their dimension texts, variable sections that grow with the
// distance from a reference point, and built-up timber sections by the
// gamma method of mechanically jointed members.
#include <cstdint>
#include <string_view>

#include "common/opis_przekroju_zmiennego.h"
#include "common/rekord.h"

namespace qd6::kalder {

struct Solver;

#pragma pack(push, 1)
// The section table record of the element stage.
struct TPrzekrojObliczeniowy {
  double A;        // 0: m²
  double Ay;       // 8: shear area for shear along y (vertical)
  double Az;       // 16
  double J;        // 24: torsion constant, m⁴
  double Iv;       // 32: ∫x² dA, about the vertical axis
  double Ih;       // 40: ∫y² dA, about the horizontal axis
  double Zbieznosc;          // 48: taper rate, mm per m
  std::uint8_t Skladany;     // 56: built-up timber section
  std::uint8_t Wypelnienie57[7];
};
#pragma pack(pop)
QD6_ROZMIAR(TPrzekrojObliczeniowy, 64);
QD6_POLE(TPrzekrojObliczeniowy, Zbieznosc, 48);
QD6_POLE(TPrzekrojObliczeniowy, Skladany, 56);

using PunktPrzekroju = PunktOpisu;

// The parametric section read last.
using OpisPrzekrojuObliczen = TOpisPrzekrojuParam;

struct TPrzekrojSkladany {
  std::uint8_t rodzaj = 0;  // 2..6
  double b1 = 0, h1 = 0, b2 = 0, h2 = 0, b3 = 0, h3 = 0;  // m
  double s1 = 0, d1 = 0;  // fastener spacing (m) and diameter (mm) of joint 1
  double s2 = 0, d2 = 0;
  double a = 0;  // clear spacing of the two webs of kind 5 (m)
  std::uint8_t k1 = 0, k2 = 0;
  std::uint8_t c1 = 0, c2 = 0, c3 = 0;  // class codes of the common timber table (1..31)
};

struct SztywnoscSkladanego {
  double A = 0, Ay = 0, Az = 0, J = 0, Iv = 0, Ih = 0;
};

long double TekstNaLiczbeObliczen(std::string_view tekst);
long double TekstWykladniczyNaLiczbe(std::string_view tekst);

// Fills s.opisPrzekroju from the description file of section `numer`;
// false (and the description all zero) when the file cannot be read.
bool CzytajPrzekrojZPliku(Solver& s, int numer);

// The section read last, grown at the bar of solver nodes w1, w2 by the
// taper rate (mm per m) with the distance from reference point `odniesienie`
// (.KIZ, 1-based). False when an outline section has no area.
bool PrzekrojZmiennyWPunkcie(const Solver& s, int w1, int w2, int odniesienie, double zbieznosc,
                             TPrzekrojObliczeniowy& przekroj);

bool CzytajPrzekrojSkladany(const Solver& s, TPrzekrojSkladany& przekroj, int numer);

// The effective properties in the material of member 2; L the span (m)
// scaling the joint flexibility, 0 for rigid joints. Kinds outside 2..6,
// class codes outside the common timber table, members of no size or (over a
// span) fasteners of no diameter give false and write nothing.
bool SztywnoscPrzekrojuSkladanego(const TPrzekrojSkladany& p, double L, SztywnoscSkladanego& wynik);

}  // namespace qd6::kalder
