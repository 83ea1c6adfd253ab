#include "solver/prety/skurcz_naciag.h"

#include <cmath>
#include <numbers>

#include "common/rekordy_obciazen.h"
#include "common/rodzaj_obliczen.h"
#include "solver/plik_roboczy.h"
#include "solver/pliki_tymczasowe.h"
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

void WektorObciazenSkurczuPretow(Solver& s, ObciazeniaSchematu& o, int v) {
  const PlikZadania skb(s.Plik("SKB"), sizeof(TSkurcz));
  if (!skb.Istnieje()) return;
  PretyIWynikiSchematu d(s, v);
  const TabliceMaterialow& t = d.t;
  const PretyPrzebiegu& prety = d.prety;
  std::vector<TSkurcz> rekordy;
  static_cast<void>(skb.CzytajWszystkie(rekordy));  // checked whole at the start of the run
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
  const RodzajObliczenZadania rodzaj = RodzajObliczen(s.Naglowek());
  PretyIWynikiSchematu dane(s, v);
  const TabliceMaterialow& t = dane.t;
  const PretyPrzebiegu& prety = dane.prety;
  std::vector<TNaciag> rekordy;
  static_cast<void>(mon.CzytajWszystkie(rekordy));  // checked whole at the start of the run
  for (std::size_t k = 0; k < rekordy.size(); ++k) {
    const TNaciag& r = rekordy[k];
    long double w = r.Wartosc;
    if (opcje.przyrosty) {
      if (r.Sila == 0 || k >= opcje.przyrosty->size() || (*opcje.przyrosty)[k] == 0) continue;
      w = (*opcje.przyrosty)[k];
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
      N = -w;
    } else {
      N = -t.E(p.Material) * t.A(p.Przekroj) * (w / 1000) / L;
      if (p.Material2 != 0 && p.Przekroj2 != 0) N += -t.E(p.Material2) * t.A(p.Przekroj2) * (w / 1000) / L;
    }
    dane.DodajOsiowa(i, f * N);
    long double e[3], Lb;
    SilyOsiowe(s, o, b, f * N, e, Lb);
    if (rodzaj == RodzajObliczenZadania::StatykaNieliniowa && opcje.lista) {
      WpisNaciagu wpis{r.Pret, p.Wezel1, p.Wezel2, r.Schemat, v, {}};
      for (int k = 0; k < 3; ++k) wpis.sila[k] = static_cast<double>(f * N * e[k]);
      opcje.lista->push_back(wpis);
    }
  }
  dane.Zapisz(v);
}

void WektorPrzemieszczenWymuszonych(Solver& s, ObciazeniaSchematu& o, int v) {
  std::vector<TPrzemieszczenieWymuszone> prw;
  CzytajWejscie(s, "PRW", prw);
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
