#pragma once
// What the bar, support and load stages of a run share: the nodal loads and
// sums of the load case being built, the bars of the run with their
// material and section tables, the bar axes, and the block of one load case
// in a result file.
#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/rekordy_modelu.h"
#include "common/rekordy_solvera.h"
#include "common/rekordy_wynikow.h"
#include "solver/plik_roboczy.h"
#include "solver/procedury_numeryczne.h"
#include "solver/solver.h"

namespace qd6::kalder {

// The load vector of the case being built and the sums of every case.
struct ObciazeniaSchematu {
  // ObciazeniaWezlow: per solver node forces along X, Y, Z, then moments
  // about X, Y, Z, global axes.
  std::vector<std::array<long double, 6>> Wezly;
  // SumySchematow: per load case PX, PY, PZ, MX, MY, MZ.
  std::vector<std::array<float, 6>> Sumy;
  // WspolczynnikiSchematow: the factor of each load case (index case - 1)
  // in the case being built; a case outside the table counts 0.
  std::vector<double> Wspolczynniki;
  // Records written to "SilWez.$$$" in the run.
  std::int64_t LiczbaSilWezlowych = 0;

  // Zeroes the load vector for `wezly` solver nodes and makes room for
  // `schematy` load cases in the sums.
  void Przygotuj(int wezly, int schematy);
  // The factor of case c (1-based).
  double Wspolczynnik(std::int64_t c) const {
    return c >= 1 && c <= static_cast<std::int64_t>(Wspolczynniki.size()) ? Wspolczynniki[c - 1] : 0.0;
  }
  // Adds a force (and moment) triple to solver node n (1-based).
  void DodajSile(int n, const long double F[3]);
  void DodajMoment(int n, const long double M[3]);
  void DodajDoSum(int v, int pierwsza, const long double W[3]);
};

// The factors of a case built alone: 1 for case v, 0 for the others.
void UstawWspolczynnikiSchematu(ObciazeniaSchematu& o, int liczbaSchematow, int v);

// Material and section values of the run in the solver's units.
struct TabliceMaterialow {
  std::vector<TMaterial> materialy;    // .MAT
  std::vector<TPrzekroj> przekroje;    // .PRZ
  bool CzytajMaterialy(const Solver& s);
  bool CzytajPrzekroje(const Solver& s);
  // E [kPa], the unit weight [kN/m3]; 0 for a number outside the table.
  long double E(int m) const;
  long double Ciezar(int m) const;
  // A [m2] of section n; 0 outside the table.
  long double A(int n) const;
  bool Istnieje(int m) const { return m >= 1 && m <= static_cast<int>(materialy.size()); }
  bool IstniejePrzekroj(int n) const { return n >= 1 && n <= static_cast<int>(przekroje.size()); }
};

// The area A [m2] of the first section of a bar at its first node: of the
// section table, or of a tapered section (read from its file once for a run
// of bars of that section) where that reading and point work.
struct PolePoczatkuPreta {
  int czytany = 0;
  bool odczytany = false;
  long double A(Solver& s, const TabliceMaterialow& t, const TDaneSolveraBES& b);
};

// The bars of the run (.BES) and the map from model bar numbers.
struct PretyPrzebiegu {
  std::vector<TDaneSolveraBES> bes;
  // IndeksyPretow: model bar number -> position in .BES (1-based), 0 none.
  std::vector<std::int32_t> indeksy;
  bool Czytaj(const Solver& s);
  std::int32_t Indeks(std::int64_t pret) const {
    return pret >= 1 && pret < static_cast<std::int64_t>(indeksy.size()) ? indeksy[pret] : 0;
  }
};

// Counts an element of the element stage: its band entry (lowest and
// highest positive equation number of `rownania`), the band width and the
// progress bar.
void ZarejestrujElement(Solver& s, const std::int32_t* rownania, int n);

// One record of an element for one temp file of the element stage.
struct RekordElementu {
  PlikRoboczy& plik;
  const void* rekord;
};

// Writes one element of an element stage: counts it (ZarejestrujElement
// with its `n` equation numbers), then appends each of its records to its
// file. A failed write stops the run with "Błąd zapisu pliku" and the name
// `plikBledu`; false then.
bool ZapiszElement(Solver& s, const std::int32_t* rownania, int n, std::initializer_list<RekordElementu> rekordy,
                   const char* plikBledu);

// The end-point difference of a bar of the run; false when a node lies
// outside the node table.
bool WektorPreta(const Solver& s, const TDaneSolveraBES& pret, long double d[3]);

// The axes of a beam or frame bar (rows local x, y, z in global
// components), as the element stage builds them: the local-axis code, else
// the .KIE reference point, else the default axes. `bezUkladu` is set when
// the reference direction was parallel to the bar (default axes used).
// False only for a bar of no length.
bool OsiePreta(const Solver& s, const TDaneSolveraBES& pret, Macierz3 R, bool* bezUkladu = nullptr);

// y := R x and y := R' x for 3-vectors.
void Obroc(const Macierz3 R, const long double x[3], long double y[3]);
void ObrocWstecz(const Macierz3 R, const long double x[3], long double y[3]);
void Jednostkowa(Macierz3 R);

// The block of case v of a result file with `obiektow` records each. A
// file too short for the block gives false and a zeroed block.
template <class T>
bool CzytajBlok(const PlikZadania& plik, int v, int obiektow, std::vector<T>& blok) {
  blok.assign(static_cast<std::size_t>(std::max(0, obiektow)), T{});
  if (obiektow <= 0 || v < 1) return obiektow <= 0;
  std::vector<T> wszystkie;
  if (plik.CzytajWszystkie(wszystkie) != StanPliku::Ok) return false;
  const std::size_t od = static_cast<std::size_t>(v - 1) * obiektow;
  if (wszystkie.size() < od + obiektow) return false;
  std::copy(wszystkie.begin() + od, wszystkie.begin() + od + obiektow, blok.begin());
  return true;
}
// Writes the block of case v back in place (the whole file is rewritten
// through a temporary file); false when the file does not hold the block.
template <class T>
bool ZapiszBlok(const PlikZadania& plik, int v, const std::vector<T>& blok) {
  if (blok.empty() || v < 1) return true;
  std::vector<T> wszystkie;
  if (plik.CzytajWszystkie(wszystkie) != StanPliku::Ok) return false;
  const std::size_t od = static_cast<std::size_t>(v - 1) * blok.size();
  if (wszystkie.size() < od + blok.size()) return false;
  std::copy(blok.begin(), blok.end(), wszystkie.begin() + od);
  return plik.ZapiszWszystkie(wszystkie) == StanPliku::Ok;
}

// A stopping error of an element or load stage: the solver's message box,
// then the run's temp files are deleted. Always false, for `return`.
bool PrzerwijObliczenia(const Solver& s, const std::string& tytul, const std::string& tekst,
                        const std::string& linia2 = "");

}  // namespace qd6::kalder
