#include "common/klasy_betonu.h"

#include <cmath>

namespace qd6 {

// PN-B-03264:2002 table 2: class, cube strength, fck, fctk, fctm, fcd,
// fctd, Ecm [GPa].
const std::array<TBetonPNB, LiczbaKlasBetonuPNB> TablicaBetonuPNB = {{
    {"15", 15, 12, 1.1, 1.6, 8.0, 0.73, 27},
    {"20", 20, 16, 1.3, 1.9, 10.6, 0.87, 29},
    {"25", 25, 20, 1.5, 2.2, 13.3, 1.00, 30},
    {"30", 30, 25, 1.8, 2.6, 16.7, 1.20, 31},
    {"37", 37, 30, 2.0, 2.9, 20.0, 1.33, 32},
    {"45", 45, 35, 2.2, 3.2, 23.3, 1.47, 34},
    {"50", 50, 40, 2.5, 3.5, 26.7, 1.67, 35},
    {"55", 55, 45, 2.7, 3.8, 30.0, 1.80, 36},
    {"60", 60, 50, 2.9, 4.1, 33.3, 1.93, 37},
}};

// EN 1992-1-1 table 3.1: class, fck, fck,cube, fcm, fctm, fctk,0,05,
// Ecm [GPa], εcu3 [‰].
const std::array<TBetonEN, LiczbaKlasBetonuEN> TablicaBetonuEN = {{
    {"12/15", 12, 15, 20, 1.6, 1.1, 27, 3.5},
    {"16/20", 16, 20, 24, 1.9, 1.3, 29, 3.5},
    {"20/25", 20, 25, 28, 2.2, 1.5, 30, 3.5},
    {"25/30", 25, 30, 33, 2.6, 1.8, 31, 3.5},
    {"30/37", 30, 37, 38, 2.9, 2.0, 33, 3.5},
    {"35/45", 35, 45, 43, 3.2, 2.2, 34, 3.5},
    {"40/50", 40, 50, 48, 3.5, 2.5, 35, 3.5},
    {"45/55", 45, 55, 53, 3.8, 2.7, 36, 3.5},
    {"50/60", 50, 60, 58, 4.1, 2.9, 37, 3.5},
    {"55/67", 55, 67, 63, 4.2, 3.0, 38, 3.1},
    {"60/75", 60, 75, 68, 4.4, 3.1, 39, 2.9},
    {"70/85", 70, 85, 78, 4.6, 3.2, 41, 2.7},
    {"80/95", 80, 95, 88, 4.8, 3.4, 42, 2.6},
    {"90/105", 90, 105, 98, 5.0, 3.5, 44, 2.6},
}};

namespace {
// A cube strength names a class when it is that class's number; the
// strengths are whole numbers, stored as reals.
bool Rowne(double a, double b) { return std::fabs(a - b) < 1e-6; }
}  // namespace

const TBetonPNB* BetonPNB(int k) {
  return k >= 1 && k <= LiczbaKlasBetonuPNB ? &TablicaBetonuPNB[static_cast<std::size_t>(k - 1)] : nullptr;
}

const TBetonEN* BetonEN(int k) {
  return k >= 1 && k <= LiczbaKlasBetonuEN ? &TablicaBetonuEN[static_cast<std::size_t>(k - 1)] : nullptr;
}

const TBetonPNB* BetonPNBWgKostki(double n) {
  for (const TBetonPNB& b : TablicaBetonuPNB)
    if (Rowne(b.FcKostka, n)) return &b;
  return nullptr;
}

const TBetonEN* BetonENWgKostki(double n) {
  for (const TBetonEN& b : TablicaBetonuEN)
    if (Rowne(b.FckKostka, n)) return &b;
  return nullptr;
}

bool WartosciBetonuWgKostki(double n, TWartosciBetonu& w) {
  if (const TBetonPNB* b = BetonPNBWgKostki(n)) {
    w = {b->Fck, b->Fctk, b->Fctm, b->Ecm * 1000};
    return true;
  }
  if (const TBetonEN* b = BetonENWgKostki(n)) {
    w = {b->Fck, b->Fctk005, b->Fctm, b->Ecm * 1000};
    return true;
  }
  return false;
}

namespace {
const TBetonEN* BetonENWgFck(double fck) {
  for (const TBetonEN& b : TablicaBetonuEN)
    if (Rowne(b.Fck, fck)) return &b;
  return nullptr;
}
}  // namespace

TWartosciBetonu WartosciBetonuEN(double fck) {
  if (const TBetonEN* b = BetonENWgFck(fck)) return {b->Fck, b->Fctk005, b->Fctm, b->Ecm * 1000};
  const double fcm = fck + 8;
  const double fctm = fck <= 50 ? 0.30 * std::pow(fck, 2.0 / 3.0) : 2.12 * std::log(1 + fcm / 10);
  // 11026 is 22000 / 10^0,3: the modulus in MPa with fcm in MPa.
  return {fck, 0.7 * fctm, fctm, 11026.0 * std::pow(fcm, 0.3)};
}

double OdksztalcenieGraniczneEN(double fck) {
  if (const TBetonEN* b = BetonENWgFck(fck)) return b->EpsCu3;
  return fck <= 50 ? 3.5 : 2.6 + 35 * std::pow((90 - fck) / 100, 4);
}

double FckWgKostki(double n) {
  TWartosciBetonu w;
  return WartosciBetonuWgKostki(n, w) ? w.Fck : 0.8 * n;
}

std::string NazwaBetonuPNB(int k) {
  const TBetonPNB* b = BetonPNB(k);
  return b ? std::string("B") + b->Nazwa : std::string();
}

std::string NazwaBetonuEN(int k) {
  const TBetonEN* b = BetonEN(k);
  return b ? std::string("C") + b->Nazwa : std::string();
}

}  // namespace qd6
