#include "results/linie_gruntu.h"

#include <algorithm>
#include <cmath>

#include "common/rekordy_podpor.h"
#include "results/czytanie_zadania.h"
#include "results/grunt/rekordy_gruntu.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

namespace {

// 3/(2π): the vertical stress under a point force on an elastic half-space.
constexpr double kBoussinesq = 0.477464829275686;
// The profile's depths: 31 points, 30 steps.
constexpr int kPunktyProfilu = 31;

// The layers of soil profile `numer` in file order and the foundation depth
// of its first layer; none when no layer carries the number.
std::vector<TWarstwaPierwotna> WarstwyProfilu(const std::vector<TPodloze>& tgr, int numer, double& D) {
  std::vector<TWarstwaPierwotna> warstwy;
  D = 0;
  for (const TPodloze& t : tgr) {
    if (t.Numer != numer) continue;
    if (warstwy.empty()) D = t.Wartosc80;
    warstwy.push_back({t.Wartosc56, t.CiezarObjetosciowy});
  }
  return warstwy;
}

}  // namespace

double NaprezenieOdSilSkupionych(const std::vector<TObciazenieGruntu>& sily, double x0, double y0, double z) {
  double s = 0;
  for (const TObciazenieGruntu& f : sily) {
    if (f.P == 0) continue;
    const double R2 = z * z + (x0 - f.x) * (x0 - f.x) + (y0 - f.y) * (y0 - f.y);
    // A force at the point itself, at depth 0, gives nothing (z³ is 0).
    if (R2 <= 0) continue;
    s += kBoussinesq * f.P * z * z * z / (R2 * R2 * std::sqrt(R2));
  }
  return s;
}

std::vector<TPunktWykresu> LiniaNaprezenPierwotnych(const std::vector<TWarstwaPierwotna>& warstwy, double D,
                                                    double stosunek, double zmax) {
  std::vector<TPunktWykresu> p;
  if (warstwy.empty()) return p;
  std::vector<TWarstwaPierwotna> W = warstwy;
  // A profile that ends above zmax goes on with its last layer's weight.
  if (W.back().Spod < zmax) W.push_back({zmax, W.back().Gamma});
  double s = stosunek * D * W.front().Gamma, z0 = 0;
  p.push_back({s, 0, 0});
  for (const TWarstwaPierwotna& L : W) {
    const double z = std::min(L.Spod, zmax);
    s += stosunek * L.Gamma * (z - z0);
    p.push_back({s, -z, 0});
    z0 = z;
    if (!(L.Spod < zmax)) break;
  }
  return p;
}

bool ProfilNaprezenWGruncie(Wyniki& w, const std::vector<TObciazenieGruntu>& sily) {
  TLinieWykresu& l = w.LinieWykresu;
  l.Wyczysc();
  if (w.Rysunek.ZbiorWyboru.empty()) return false;
  const std::int32_t e = w.Rysunek.ZbiorWyboru.front();
  const Punkt3 c = SrodekPlaskiego(w, e);
  const double zmin = l.GlebokoscPoczatkowa, zmax = l.GlebokoscKoncowa;
  // A plate's subsoil forces point down (negative): the soil below is
  // compressed, shown positive; a shell's by their own sign.
  const double znak = w.TypModelu() == TypModeluZadania::Powloka ? 1.0 : -1.0;
  for (int i = 1; i <= kPunktyProfilu; ++i) {
    const double z = zmin + (i - 1) * (zmax - zmin) / (kPunktyProfilu - 1);
    l.PunktyWykresu.push_back({znak * NaprezenieOdSilSkupionych(sily, c[0], c[1], z), -z, 0});
  }
  l.LiczbyPunktowWykresu.push_back(kPunktyProfilu);
  if (!l.RysujNaprezeniaPierwotne) return true;

  // The cell's soil profile: its number in .SGR, its layers in .TGR.
  const PlikZadania sgr = w.Plik("SGR", sizeof(TGruntKomorki));
  TGruntKomorki numer{};
  if (!OdczytUdany(w, sgr, sgr.Czytaj(e - 1, numer))) return false;
  std::vector<TPodloze> tgr;
  if (!CzytajPlik(w, w.Plik("TGR", sizeof(TPodloze)), tgr)) return false;
  double D = 0;
  const std::vector<TWarstwaPierwotna> warstwy =
      WarstwyProfilu(tgr, static_cast<int>(std::lround(numer.Numer)), D);
  // A number no layer carries gives no primary line: the profile alone.
  const std::vector<TPunktWykresu> p = LiniaNaprezenPierwotnych(warstwy, D, l.StosunekNaprezen, zmax);
  if (p.empty()) return true;
  l.PunktyWykresu.insert(l.PunktyWykresu.end(), p.begin(), p.end());
  l.LiczbyPunktowWykresu.push_back(static_cast<std::int32_t>(p.size()));
  return true;
}

bool CzytajLinieNaprezenGruntu(Wyniki& w) {
  TPunktWykresu *linia = nullptr, *pierwsza = nullptr;
  double dlugosc = 0;
  if (!StacjeLinii(w, 1, linia, pierwsza, dlugosc)) return false;
  const std::vector<double>& V = w.Plaskie.WartosciMapy;
  const std::vector<std::int32_t>& Z = w.Rysunek.ZbiorWyboru;
  for (std::size_t k = 0; k < Z.size(); ++k) {
    const std::size_t n = static_cast<std::size_t>(std::max(0, Z[k]));
    linia[k].Wartosc = n < V.size() ? V[n] : 0;
  }
  return true;
}

}  // namespace qd6::wyniki
