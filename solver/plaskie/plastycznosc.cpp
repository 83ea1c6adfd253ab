#include "solver/plaskie/plastycznosc.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "common/plik_zadania.h"
#include "common/rekordy_wynikow.h"
#include "solver/plaskie/rekordy_plaskie.h"
#include "solver/plaskie/tensory.h"
#include "solver/prety/iteracja_pretow.h"
#include "solver/plik_roboczy.h"
#include "solver/pliki_tymczasowe.h"
#include "solver/transformacje.h"

namespace qd6::kalder {

namespace {

// The displacements of one plane element in its own axes: per node the
// three translations and the three rotations turned by the node's matrix
// (the element's rotation, or that and the node's own system).
void PrzemieszczeniaElementu(Solver& s, const TMacierzOdksztalcenPlaskiego& r, const std::vector<long double>& u,
                             long double v[30]) {
  const int NEQ = static_cast<int>(u.size());
  auto U = [&](std::int32_t e) { return e >= 1 && e <= NEQ ? u[e - 1] : 0.0L; };
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) s.MacierzElementu[i][j] = r.Obrot[i][j].Wartosc();
  const int n = std::min<int>(r.LiczbaWezlow, 5);
  std::fill(v, v + 30, 0.0L);
  for (int k = 0; k < n; ++k) {
    Macierz3 T;
    TransformacjaKoncaElementu(s, r.Wezly[k], T);
    for (int g = 0; g < 2; ++g)
      for (int i = 0; i < 3; ++i) {
        long double suma = 0;
        for (int j = 0; j < 3; ++j) suma += T[i][j] * U(r.Rownania[6 * k + 3 * g + j]);
        v[6 * k + 3 * g + i] = suma;
      }
  }
}

// The four rows `wiersze` of an element's record times its displacements
// in its own axes.
void IloczynyWierszy(Solver& s, const TMacierzOdksztalcenPlaskiego& r, const Extended10 (*wiersze)[30],
                     const std::vector<long double>& u, long double wynik[4]) {
  long double v[30];
  PrzemieszczeniaElementu(s, r, u, v);
  const int wyrazy = 6 * std::min<int>(r.LiczbaWezlow, 5);
  for (int j = 0; j < 4; ++j) {
    long double suma = 0;
    for (int c = 0; c < wyrazy; ++c) suma += wiersze[j][c].Wartosc() * v[c];
    wynik[j] = suma;
  }
}

// The displacements of the solution just made and the strain records of
// the plane elements.
bool CzytajRekordyOdksztalcen(Solver& s, std::vector<long double>& u,
                              std::vector<TMacierzOdksztalcenPlaskiego>& rekordy) {
  const int plaskie = std::max(0, s.Naglowek().LiczbaPlaskichSolvera);
  if (!CzytajPrzemieszczeniaIteracji(s, u)) return false;
  rekordy.resize(static_cast<std::size_t>(plaskie));
  PlikRoboczy f;
  if (plaskie > 0 && (!f.Otworz(s.PlikTymczasowy("MacPls.$$$"), tymczasowe::MacPls) ||
                      !f.Czytaj(0, rekordy.data(), rekordy.size()))) {
    s.Okno().Komunikat({"BŁĄD", "Błąd odczytu pliku", "MacPls.$$$"});
    return false;
  }
  return true;
}

}  // namespace

bool IteracjaOdksztalcenPlastycznych(Solver& s) {
  const int plaskie = std::max(0, s.Naglowek().LiczbaPlaskichSolvera);
  if (plaskie == 0) return true;
  std::vector<long double> u;
  std::vector<TMacierzOdksztalcenPlaskiego> rekordy;
  if (!CzytajRekordyOdksztalcen(s, u, rekordy)) return false;
  std::vector<TDaneSolveraPLS> pls;
  std::vector<TMaterial> mat;
  CzytajWejscie(s, "PLS", pls);
  CzytajWejscie(s, "MAT", mat);
  if (s.WspolczynnikSztywnosciPlaskich.size() < static_cast<std::size_t>(plaskie))
    s.WspolczynnikSztywnosciPlaskich.resize(static_cast<std::size_t>(plaskie), 1.0);
  for (int e = 0; e < plaskie && e < static_cast<int>(pls.size()); ++e) {
    const TMacierzOdksztalcenPlaskiego& r = rekordy[static_cast<std::size_t>(e)];
    long double sig[4];
    IloczynyWierszy(s, r, r.DB, u, sig);
    const long double zastepcze =
        NaprezenieZastepczeObliczen(6, static_cast<double>(sig[0]), static_cast<double>(sig[1]),
                                    static_cast<double>(sig[2]), static_cast<double>(sig[3]), 0, 0) /
        1000;
    const int m = pls[static_cast<std::size_t>(e)].Dane.Material;
    if (m < 1 || m > static_cast<int>(mat.size())) continue;
    // A material without a yield strength stays elastic: a factor of 0
    // would take the element out of the stiffness altogether.
    const long double fy = mat[static_cast<std::size_t>(m - 1)].TrzeciaWartosc;
    if (fy > 0 && zastepcze > fy) {
      double& w = s.WspolczynnikSztywnosciPlaskich[static_cast<std::size_t>(e)];
      w = static_cast<double>(0.9L * w * fy / zastepcze);
    }
  }
  return true;
}

bool ZapiszOdksztalcenia(Solver& s, int przebieg) {
  const int plaskie = std::max(0, s.Naglowek().LiczbaPlaskichSolvera);
  if (plaskie == 0) return true;
  std::vector<long double> u;
  std::vector<TMacierzOdksztalcenPlaskiego> rekordy;
  if (!CzytajRekordyOdksztalcen(s, u, rekordy)) return false;
  std::vector<TWynikEPS> eps(static_cast<std::size_t>(plaskie), TWynikEPS{});
  for (int e = 0; e < plaskie; ++e) {
    if (StanSchematu::Flaga(s.schemat.PlaskieWylaczone, e + 1)) continue;
    const TMacierzOdksztalcenPlaskiego& r = rekordy[static_cast<std::size_t>(e)];
    long double odk[4];
    IloczynyWierszy(s, r, r.B, u, odk);
    for (int i = 0; i < 4; ++i) eps[static_cast<std::size_t>(e)].Odksztalcenia[i] = static_cast<double>(100 * odk[i]);
  }
  const PlikZadania plik(s.Plik("EPS"), sizeof(TWynikEPS));
  StanPliku st = StanPliku::Ok;
  if (przebieg <= 1) {
    st = plik.ZapiszWszystkie(eps);
  } else {
    const std::int64_t od = static_cast<std::int64_t>(przebieg - 1) * plaskie;
    for (int e = 0; e < plaskie && st == StanPliku::Ok; ++e) st = plik.Zapisz(od + e, eps[static_cast<std::size_t>(e)]);
  }
  if (st != StanPliku::Ok) {
    s.Okno().Komunikat({"BŁĄD", "Błąd zapisu pliku", s.zadanie.Nazwa + ".EPS"});
    return false;
  }
  return true;
}

}  // namespace qd6::kalder
