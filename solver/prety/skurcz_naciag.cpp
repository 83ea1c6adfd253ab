#include "solver/prety/skurcz_naciag.h"

#include <cmath>
#include <numbers>

#include "common/rekordy_obciazen.h"
#include "solver/plaskie/jadra_plaskie.h"
#include "solver/plaskie/macierze_plaskie.h"
#include "solver/pliki_tymczasowe.h"
#include "solver/plik_roboczy.h"
#include "solver/rekordy_robocze.h"
#include "solver/transformacje.h"

namespace qd6::kalder {

namespace {

// Adds the pair of axial forces N of a bar: the first node gets -N d/L, the
// second +N d/L.
bool SilyOsiowe(const Solver& s, ObciazeniaSchematu& o, const TDaneSolveraBES& b, long double N, long double e[3],
                long double& L) {
  long double d[3];
  if (!WektorPreta(s, b, d)) return false;
  L = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
  if (!(L > 0)) return false;
  for (int k = 0; k < 3; ++k) e[k] = d[k] / L;
  const long double F2[3] = {N * e[0], N * e[1], N * e[2]};
  const long double F1[3] = {-F2[0], -F2[1], -F2[2]};
  o.DodajSile(b.Dane.Wezel1, F1);
  o.DodajSile(b.Dane.Wezel2, F2);
  return true;
}

// What a bar load routine reads: the material and section tables, the bars
// of the run, and the block of case v of the bar results (where there is
// one), whose axial forces it corrects as it adds its loads.
struct PretyIWynikiSchematu {
  TabliceMaterialow t;
  PretyPrzebiegu prety;
  const PlikZadania swb;
  std::vector<TWynikPreta> blok;
  bool wyniki = false;

  PretyIWynikiSchematu(Solver& s, int v) : swb(s.Plik("SWB"), sizeof(TWynikPreta)) {
    t.CzytajMaterialy(s);
    t.CzytajPrzekroje(s);
    prety.Czytaj(s);
    const int n = static_cast<int>(prety.bes.size());
    wyniki = n > 0 && CzytajBlok(swb, v, n, blok);
  }
  // A tension N of bar i (1-based) in the results read.
  void DodajOsiowa(std::int32_t i, long double N) {
    if (!wyniki) return;
    blok[i - 1].SilyPoczatek[0] += static_cast<double>(N);
    blok[i - 1].SilyKoniec[0] -= static_cast<double>(N);
  }
  void Zapisz(int v) const {
    if (wyniki) ZapiszBlok(swb, v, blok);
  }
};

}  // namespace

namespace {

// The shrinkage of one plane element: its nodal loads (times f) and its
// initial stresses. False when the element routine meets a degenerate
// element (zero area or Jacobian).
bool SkurczElementuPlaskiego(Solver& s, ObciazeniaSchematu& o, const TDaneSolveraPLS& element, float skurcz,
                             const std::vector<TMaterial>& materialy, const std::vector<TGrubosc>& grubosci,
                             double f, TWynikPlaskiego& wynik) {
  const TNaglowekZadania& h = s.Naglowek();
  const int typ = h.TypModelu;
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
  PlikZadania(s.Plik("PLS"), sizeof(TDaneSolveraPLS)).CzytajWszystkie(pls);
  std::vector<TMaterial> materialy;
  PlikZadania(s.Plik("MAT"), sizeof(TMaterial)).CzytajWszystkie(materialy);
  std::vector<TGrubosc> grubosci;
  PlikZadania(s.Plik("GRU"), sizeof(TGrubosc)).CzytajWszystkie(grubosci);
  const PlikZadania swp(s.Plik("SWP"), sizeof(TWynikPlaskiego));
  std::vector<TWynikPlaskiego> blok;
  const bool wyniki = CzytajBlok(swp, v, plaskie, blok);
  std::vector<TSkurcz> rekordy;
  skp.CzytajWszystkie(rekordy);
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

void WektorObciazenSkurczuPretow(Solver& s, ObciazeniaSchematu& o, int v) {
  const PlikZadania skb(s.Plik("SKB"), sizeof(TSkurcz));
  if (!skb.Istnieje()) return;
  PretyIWynikiSchematu d(s, v);
  const TabliceMaterialow& t = d.t;
  const PretyPrzebiegu& prety = d.prety;
  std::vector<TSkurcz> rekordy;
  skb.CzytajWszystkie(rekordy);
  for (const auto& r : rekordy) {
    const double f = o.Wspolczynnik(r.Schemat);
    if (f == 0) continue;
    const std::int32_t i = prety.Indeks(r.Element);
    if (i <= 0 || StanSchematu::Flaga(s.schemat.PretyWylaczone, i)) continue;
    const auto& p = prety.bes[i - 1].Dane;
    long double N = -f * t.E(p.Material) * t.A(p.Przekroj) * r.Skurcz / 100;
    if (p.Material2 != 0 && p.Przekroj2 != 0) N += -f * t.E(p.Material2) * t.A(p.Przekroj2) * r.Skurcz / 100;
    long double e[3], L;
    if (!SilyOsiowe(s, o, prety.bes[i - 1], N, e, L)) continue;
    d.DodajOsiowa(i, N);
  }
  d.Zapisz(v);
}

void WektorObciazenMON(Solver& s, ObciazeniaSchematu& o, int v, const OpcjeNaciagu& opcje) {
  const PlikZadania mon(s.Plik("MON"), sizeof(TNaciag));
  if (!mon.Istnieje()) return;
  const int rodzaj = s.Naglowek().RodzajObliczen;
  PretyIWynikiSchematu dane(s, v);
  const TabliceMaterialow& t = dane.t;
  const PretyPrzebiegu& prety = dane.prety;
  std::vector<TNaciag> rekordy;
  mon.CzytajWszystkie(rekordy);
  for (const auto& r : rekordy) {
    long double w = r.Wartosc;
    if (rodzaj == 4 && r.Sila != 0 && opcje.korekty)
      for (const auto& [pret, korekta] : *opcje.korekty)
        if (pret == r.Pret) {
          w += korekta;
          break;
        }
    const double f = o.Wspolczynnik(r.Schemat);
    if (f == 0) continue;
    const std::int32_t i = prety.Indeks(r.Pret);
    if (i <= 0 || StanSchematu::Flaga(s.schemat.PretyWylaczone, i)) continue;
    const auto& b = prety.bes[i - 1];
    const auto& p = b.Dane;
    long double d[3];
    if (!WektorPreta(s, b, d)) continue;
    const long double L = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    if (!(L > 0)) continue;
    long double N;
    if (r.Sila != 0) {
      if (rodzaj == 4 && dane.wyniki) dane.blok[i - 1].SilyPoczatek[0] = dane.blok[i - 1].SilyKoniec[0] = 0;
      N = -w;
    } else {
      N = -t.E(p.Material) * t.A(p.Przekroj) * (w / 1000) / L;
      if (p.Material2 != 0 && p.Przekroj2 != 0) N += -t.E(p.Material2) * t.A(p.Przekroj2) * (w / 1000) / L;
    }
    dane.DodajOsiowa(i, f * N);
    long double e[3], Lb;
    SilyOsiowe(s, o, b, f * N, e, Lb);
    if (rodzaj == 3 && opcje.lista) {
      WpisNaciagu wpis{r.Pret, p.Wezel1, p.Wezel2, r.Schemat, {}};
      for (int k = 0; k < 3; ++k) wpis.sila[k] = static_cast<double>(f * N * e[k]);
      opcje.lista->push_back(wpis);
    }
  }
  dane.Zapisz(v);
}

void WektorPrzemieszczenWymuszonych(Solver& s, ObciazeniaSchematu& o, int v) {
  std::vector<TPrzemieszczenieWymuszone> prw;
  PlikZadania(s.Plik("PRW"), sizeof(TPrzemieszczenieWymuszone)).CzytajWszystkie(prw);
  if (prw.empty()) return;
  const int npod = std::max(0, s.Naglowek().Solver324);
  const int podpory = npod + s.LiczbaPTX;
  std::vector<TElementPodpory> robocze(static_cast<std::size_t>(npod));
  if (npod > 0) {
    PlikRoboczy mac;
    if (!mac.Otworz(s.PlikTymczasowy("MacPod.$$$"), tymczasowe::MacPod) || !mac.Czytaj(0, robocze.data(), npod))
      robocze.assign(static_cast<std::size_t>(npod), TElementPodpory{});
  }
  const PlikZadania swr(s.Plik("SWR"), sizeof(TWynikReakcji));
  std::vector<TWynikReakcji> blok;
  const bool wyniki = podpory > 0 && CzytajBlok(swr, v, podpory, blok);
  const auto& uzyte = s.schemat.WezelUzyty;
  constexpr long double kRad = std::numbers::pi_v<long double> / 180.0L;
  Jednostkowa(s.MacierzElementu);
  for (const auto& r : prw) {
    if (s.ZnacznikPrzemieszczen == 0) {
      const float sk[6] = {r.U[0], r.U[1], r.U[2], r.Obrot[0], r.Obrot[1], r.Obrot[2]};
      for (int c = 0; c < 6; ++c)
        if (sk[c] != 0) {
          s.ZnacznikPrzemieszczen = c + 1;
          break;
        }
    }
    const double f = o.Wspolczynnik(r.Schemat);
    if (f == 0) continue;
    const std::int32_t n = s.wezly.WezelSolvera(r.Wezel);
    if (n < 1 || n > static_cast<std::int32_t>(uzyte.size()) || !uzyte[n - 1] || !wyniki) continue;
    int j = -1;
    for (int k = 0; k < npod; ++k)
      if (blok[k].Wezel == r.Wezel) {
        j = k;
        break;
      }
    if (j < 0) continue;
    long double F[6];
    for (int c = 0; c < 3; ++c) {
      F[c] = robocze[j].Sprezyny[c].Wartosc() * f * r.U[c] / 1000;
      F[3 + c] = robocze[j].Sprezyny[3 + c].Wartosc() * f * r.Obrot[c] * kRad;
    }
    for (int c = 0; c < 6; ++c) blok[j].Reakcje[c] += static_cast<double>(F[c]);
    // The springs act along the support's axes; the load table is global.
    Macierz3 T;
    TransformacjaKoncaElementu(s, n, T);
    long double G[3], M[3];
    Obroc(T, F, G);
    Obroc(T, F + 3, M);
    o.DodajSile(n, G);
    o.DodajMoment(n, M);
  }
  if (wyniki) ZapiszBlok(swr, v, blok);
}

}  // namespace qd6::kalder
