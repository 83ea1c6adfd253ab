#include "solver/plaskie/skurcz_plaskich.h"

#include <vector>

#include "common/typ_modelu.h"
#include "common/rekordy_obciazen.h"
#include "solver/plaskie/jadra_plaskie.h"
#include "solver/plaskie/macierze_plaskie.h"
#include "solver/prety/skurcz_naciag.h"
#include "solver/transformacje.h"

namespace qd6::kalder {

namespace {

// The shrinkage of one plane element: its nodal loads (times f) and its
// initial stresses. False when the element routine meets a degenerate
// element (zero area or Jacobian).
bool SkurczElementuPlaskiego(Solver& s, ObciazeniaSchematu& o, const TDaneSolveraPLS& element, float skurcz,
                             const std::vector<TMaterial>& materialy, const std::vector<TGrubosc>& grubosci,
                             double f, TWynikPlaskiego& wynik) {
  const TNaglowekZadania& h = s.Naglowek();
  const TypModeluZadania typ = TypModelu(h);
  const auto& w = element.Dane.Wezly;
  int wezly[5];
  int n = 0;
  for (int k = 0; k < 5; ++k)
    if (w[k] > 0 && w[k] <= static_cast<std::int32_t>(s.wezly.Wspolrzedne.size())) wezly[n++] = w[k];
  if (n < 3) return true;
  // Elasticity.
  TMacierzSprezystosci D = {};
  const int m = element.Dane.Material;
  if (m >= 1 && m <= static_cast<int>(materialy.size())) {
    bool ortotropia = false;
    long double alfa[3];
    double ni = 0, E = 0;
    StaleMaterialuElementu(kModelTarcza, materialy[m - 1], D, ortotropia, alfa, ni, E);
    if (!ortotropia) {
      const bool plaskiStan = typ != kModelOsiowy && element.Dane.Znacznik / 100 != 1;
      MacierzSprezystosci(plaskiStan, D, E, ni);
    }
  }
  double t = 1.0;
  if (typ == kModelTarcza || typ == kModelPowloka) {
    const int g = element.Dane.Grubosc;
    t = g >= 1 && g <= static_cast<int>(grubosci.size()) ? (grubosci[g - 1].h > 0 ? grubosci[g - 1].h : grubosci[g - 1].C)
                                                           : 0.0;
  }
  // Corners in the element's plane.
  long double X[5], Y[5];
  Macierz3 B;
  Jednostkowa(B);
  if (typ == kModelPowloka) {
    long double psi = 0;
    if (!UkladLokalnyElementuPlaskiego(s, element, X, Y, psi, B)) return false;
  } else {
    for (int k = 0; k < n; ++k) {
      X[k] = s.wezly.Wspolrzedne[wezly[k] - 1][0];
      Y[k] = s.wezly.Wspolrzedne[wezly[k] - 1][1];
    }
  }
  // Shrinkage is a free volumetric strain: no shear.
  const long double e0 = -static_cast<long double>(skurcz) / 100;
  const long double Eps0[4] = {e0, e0, e0, 0};
  const long double T[4] = {1, 1, 1, 1};
  long double Bm[4][12], DB[4][12], K[12][12], F[2][12], S0[4];
  long double sily[10] = {}, naprezenia[4] = {};
  if (n == 3) {
    if (!MacierzTrojkata(typ, X, Y, T, Eps0, D, t, Bm, DB, K, F, S0)) return false;
    std::copy(F[1], F[1] + 6, sily);
    std::copy(S0, S0 + 4, naprezenia);
  } else if (n == 4) {
    long double det = 0;
    MacierzCzworokata(typ, X, Y, T, Eps0, D, t, Bm, DB, K, F, S0, det);
    if (det == 0) return false;
    std::copy(F[1], F[1] + 8, sily);
    std::copy(S0, S0 + 4, naprezenia);
  } else {
    // Five nodes: two quadrilaterals (5, 1, 2, M) and (3, 4, 5, M), M the
    // midpoint of edge 2-3, assembled on six points (M last); M condensed.
    const long double XM = (X[1] + X[2]) / 2, YM = (Y[1] + Y[2]) / 2;
    const int czesci[2][4] = {{4, 0, 1, 5}, {2, 3, 4, 5}};
    long double KK[12][12] = {}, FF[12] = {};
    for (const auto& c : czesci) {
      long double Xc[4], Yc[4];
      for (int k = 0; k < 4; ++k) {
        Xc[k] = c[k] == 5 ? XM : X[c[k]];
        Yc[k] = c[k] == 5 ? YM : Y[c[k]];
      }
      long double det = 0;
      MacierzCzworokata(typ, Xc, Yc, T, Eps0, D, t, Bm, DB, K, F, S0, det);
      if (det == 0) return false;
      for (int a = 0; a < 8; ++a) {
        const int ga = 2 * c[a / 2] + a % 2;
        FF[ga] += F[1][a];
        for (int b = 0; b < 8; ++b) KK[ga][2 * c[b / 2] + b % 2] += K[a][b];
      }
      for (int q = 0; q < 4; ++q) naprezenia[q] += S0[q] / 2;
    }
    for (int p = 11; p >= 10; --p) {
      if (KK[p][p] == 0) continue;
      for (int i = 0; i < p; ++i) {
        const long double c = KK[i][p] / KK[p][p];
        FF[i] -= c * FF[p];
        for (int j = 0; j < p; ++j) KK[i][j] -= c * KK[p][j];
      }
    }
    std::copy(FF, FF + 10, sily);
  }
  if (typ != kModelPlyta) {
    for (int k = 0; k < n; ++k) {
      long double G[3] = {0, 0, 0};
      if (typ == kModelPowloka) {
        for (int j = 0; j < 3; ++j) G[j] = f * (sily[2 * k] * B[0][j] + sily[2 * k + 1] * B[1][j]);
      } else {
        G[0] = f * sily[2 * k];
        G[1] = f * sily[2 * k + 1];
      }
      o.DodajSile(wezly[k], G);
    }
  }
  for (int q = 0; q < 4; ++q) wynik.Naprezenia[q] += static_cast<double>(f * naprezenia[q]);
  return true;
}

}  // namespace

bool WektorObciazenSkurczu(Solver& s, ObciazeniaSchematu& o, int v) {
  WektorObciazenSkurczuPretow(s, o, v);
  const PlikZadania skp(s.Plik("SKP"), sizeof(TSkurcz));
  const int plaskie = std::max(0, s.Naglowek().LiczbaPlaskichSolvera);
  if (!skp.Istnieje() || plaskie == 0) return true;
  std::vector<TDaneSolveraPLS> pls;
  CzytajWejscie(s, "PLS", pls);
  std::vector<TMaterial> materialy;
  CzytajWejscie(s, "MAT", materialy);
  std::vector<TGrubosc> grubosci;
  CzytajWejscie(s, "GRU", grubosci);
  const PlikZadania swp(s.Plik("SWP"), sizeof(TWynikPlaskiego));
  std::vector<TWynikPlaskiego> blok;
  const bool wyniki = CzytajBlok(swp, v, plaskie, blok);
  std::vector<TSkurcz> rekordy;
  static_cast<void>(skp.CzytajWszystkie(rekordy));  // checked whole at the start of the run
  for (const auto& r : rekordy) {
    const double f = o.Wspolczynnik(r.Schemat);
    if (f == 0) continue;
    const std::int32_t e = r.Element;
    if (e < 1 || e > plaskie || e > static_cast<std::int32_t>(pls.size())) continue;
    if (StanSchematu::Flaga(s.schemat.PlaskieWylaczone, e)) continue;
    TWynikPlaskiego pusty{};
    if (!SkurczElementuPlaskiego(s, o, pls[e - 1], r.Skurcz, materialy, grubosci, f, wyniki ? blok[e - 1] : pusty))
      return PrzerwijObliczenia(s, "BŁĄD", "Zerowy wyznacznik w", "elemencie nr: " + std::to_string(e));
  }
  if (wyniki) ZapiszBlok(swp, v, blok);
  return true;
}

}  // namespace qd6::kalder
