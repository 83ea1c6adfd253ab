#pragma once
// What the bar, support and load stages of a run share: the nodal loads and
// sums of the load case being built, the bars of the run with their
// material and section tables, the bar axes, and the block of one load case
// in a result file.
#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "common/rekordy_modelu.h"
#include "common/rekordy_solvera.h"
#include "common/rekordy_wynikow.h"
#include "solver/arena_pamieci.h"
#include "solver/plik_roboczy.h"
#include "solver/procedury_numeryczne.h"
#include "solver/solver.h"
#include "solver/watki.h"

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

// An element of an element stage made ready to be written: its `n`
// equation numbers (n = 0: an element left out, counted by no one) and,
// when it stops the run, the message. A stage's type of ready element adds
// its records.
struct ElementGotowy {
  std::int32_t rown[30] = {};
  int n = 0;
  bool stop = false;
  std::string tytul, tekst, linia2;
  bool Stop() const { return stop; }
  void Wyczysc() {
    n = 0;
    stop = false;
  }
  void Blad(const char* t, std::string a, std::string b = "") {
    stop = true, tytul = t, tekst = std::move(a), linia2 = std::move(b);
  }
};

// Elements a thread makes at a time, and elements made before their
// records are written.
inline constexpr int kElementowWCzesci = 8;
inline constexpr int kElementowWPaczce = 64 * kElementowWCzesci;

// The element stage of `liczba` elements on the run's threads:
// przygotuj(i, gotowy) makes element i (1-based) from the model alone (it
// must write nothing shared but stores with locks of their own); then, in
// the elements' order, each is counted (ZarejestrujElement) up to the first
// that stops the run, and zapisz(paczka, ile) appends the records of the
// first `ile` of the batch, file by file (false: the run stops, its message
// given). The element that stops the run gives its message through
// zatrzymaj(gotowy), which returns false. The same records in the same
// order as one thread making them one after another.
template <class Gotowy, class Przygotuj, class Zapisz, class Zatrzymaj>
bool EtapElementow(Solver& s, int liczba, Przygotuj&& przygotuj, Zapisz&& zapisz, Zatrzymaj&& zatrzymaj) {
  const int watki = s.Watki();
  std::vector<Gotowy, AlokatorAreny<Gotowy>> paczka(static_cast<std::size_t>(std::min(liczba, kElementowWPaczce)));
  for (int od = 0; od < liczba; od += kElementowWPaczce) {
    const int ile = std::min(kElementowWPaczce, liczba - od);
    Rownolegle(watki, (ile + kElementowWCzesci - 1) / kElementowWCzesci, [&](std::int64_t c) {
      const int k0 = static_cast<int>(c) * kElementowWCzesci, k1 = std::min(ile, k0 + kElementowWCzesci);
      for (int k = k0; k < k1; ++k) {
        Gotowy& g = paczka[static_cast<std::size_t>(k)];
        g.Wyczysc();
        przygotuj(od + k + 1, g);
      }
    });
    int gotowe = 0;
    for (; gotowe < ile; ++gotowe) {
      const Gotowy& g = paczka[static_cast<std::size_t>(gotowe)];
      if (g.Stop()) break;
      if (g.n > 0) ZarejestrujElement(s, g.rown, g.n);
    }
    if (!zapisz(static_cast<const Gotowy*>(paczka.data()), gotowe)) return false;
    if (gotowe < ile) return zatrzymaj(paczka[static_cast<std::size_t>(gotowe)]);
  }
  return true;
}

// Appends to `plik` the record rekord(g) of each of the first `ile` ready
// elements that are not left out.
template <class Gotowy, class Rekord>
bool DopiszPaczke(PlikRoboczy& plik, const Gotowy* paczka, int ile, int watki, Rekord&& rekord) {
  std::vector<const void*> r;
  r.reserve(static_cast<std::size_t>(ile));
  for (int k = 0; k < ile; ++k)
    if (paczka[k].n > 0) r.push_back(rekord(paczka[k]));
  return plik.DopiszRekordy(r.data(), r.size(), watki);
}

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

// The block of case v of a result file with `obiektow` records each, read
// alone (not the file whole, which holds every case). A file too short for
// the block, or damaged (a part record at its end), gives false and a
// zeroed block.
template <class T>
bool CzytajBlok(const PlikZadania& plik, int v, int obiektow, std::vector<T>& blok) {
  blok.assign(static_cast<std::size_t>(std::max(0, obiektow)), T{});
  if (obiektow <= 0 || v < 1) return obiektow <= 0;
  std::int64_t rekordy = 0;
  if (plik.LiczbaRekordow(rekordy) != StanPliku::Ok) return false;
  const std::int64_t od = static_cast<std::int64_t>(v - 1) * obiektow;
  if (rekordy < od + obiektow) return false;
  if (plik.CzytajZakres(od, obiektow, blok.data()) == StanPliku::Ok) return true;
  std::fill(blok.begin(), blok.end(), T{});
  return false;
}
// Writes the block of case v back in place (the whole file is rewritten
// through a temporary file, its copy in the run's arena); false when the
// file does not hold the block or is damaged.
template <class T>
bool ZapiszBlok(const PlikZadania& plik, int v, const std::vector<T>& blok) {
  if (blok.empty() || v < 1) return true;
  std::int64_t rekordy = 0;
  if (plik.LiczbaRekordow(rekordy) != StanPliku::Ok) return false;
  const std::size_t od = static_cast<std::size_t>(v - 1) * blok.size();
  if (static_cast<std::size_t>(rekordy) < od + blok.size()) return false;
  WektorAreny<T> wszystkie(static_cast<std::size_t>(rekordy));
  if (plik.CzytajZakres(0, rekordy, wszystkie.data()) != StanPliku::Ok) return false;
  std::copy(blok.begin(), blok.end(), wszystkie.begin() + od);
  return plik.ZapiszWszystkie(std::span<const T>(wszystkie.data(), wszystkie.size())) == StanPliku::Ok;
}

// A stopping error of an element or load stage: the solver's message box,
// then the run's temp files are deleted. Always false, for `return`.
bool PrzerwijObliczenia(const Solver& s, const std::string& tytul, const std::string& tekst,
                        const std::string& linia2 = "");

}  // namespace qd6::kalder
