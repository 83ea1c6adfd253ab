#include "solver/prety/iteracja_pretow.h"

#include <algorithm>
#include <numbers>
#include <cmath>
#include <string>
#include <vector>

#include "common/typ_modelu.h"
#include "common/plik_zadania.h"
#include "common/rekordy_podpor.h"
#include "common/rekordy_wynikow.h"
#include "common/rodzaj_obliczen.h"
#include "solver/macierz_pasmowa.h"
#include "solver/prety/dane_pretow.h"
#include "solver/prety/skurcz_naciag.h"
#include "solver/prety/sily_wezlow.h"
#include "solver/pliki_tymczasowe.h"
#include "solver/plik_roboczy.h"
#include "solver/procedury_numeryczne.h"
#include "solver/rekordy_robocze.h"

namespace qd6::kalder {

bool CzytajPrzemieszczeniaIteracji(Solver& s, std::vector<long double>& u) {
  const int NEQ = std::max(0, s.Naglowek().LiczbaRownan);
  u.assign(static_cast<std::size_t>(NEQ), 0.0L);
  PlikRoboczy disp;
  if (NEQ > 0 && (!disp.Otworz(s.PlikTymczasowy("Disp.$$$"), tymczasowe::Disp) ||
                  !CzytajTabliceBlokami(disp, u.data(), NEQ, 0))) {
    s.Okno().Komunikat({"BŁĄD", "Błąd odczytu pliku", "Disp.$$$"});
    return false;
  }
  return true;
}

namespace {

// The axial force (tension positive) of every solver bar in case
// `przebieg`: the load part of the first-end force in ".SWB" plus the axial
// row of the bar's work record times the displacements `u`. False on a file
// error (reported).
bool SilyOsiowePretow(Solver& s, int przebieg, const std::vector<long double>& u, std::vector<double>& P) {
  const TNaglowekZadania& h = s.Naglowek();
  const int prety = std::max(0, h.LiczbaPretowSolvera);
  const int NEQ = std::max(0, h.LiczbaRownan);
  P.assign(static_cast<std::size_t>(prety), 0.0);
  if (prety == 0) return true;
  auto U = [&](std::int32_t e) { return e >= 1 && e <= NEQ && e <= static_cast<std::int32_t>(u.size()) ? u[e - 1] : 0.0L; };
  std::vector<TWynikowaPreta> bsw(static_cast<std::size_t>(prety));
  PlikRoboczy plik;
  if (!plik.Otworz(s.PlikTymczasowy("MacBSW.$$$"), tymczasowe::MacBSW) || !plik.Czytaj(0, bsw.data(), prety)) {
    s.Okno().Komunikat({"BŁĄD", "Błąd odczytu pliku", "MacBSW.$$$"});
    return false;
  }
  // The part of the first-end force that the loads on the bar give.
  PlikZadania swb(s.Plik("SWB"), sizeof(TWynikPreta));
  std::vector<TWynikPreta> blok(static_cast<std::size_t>(prety), TWynikPreta{});
  if (swb.CzytajZakres(static_cast<std::int64_t>(przebieg - 1) * prety, prety, blok.data()) != StanPliku::Ok)
    std::fill(blok.begin(), blok.end(), TWynikPreta{});
  const bool kratownica = TypModelu(h) == TypModeluZadania::KrataPlaska || TypModelu(h) == TypModeluZadania::Krata3D;
  for (int b = 0; b < prety; ++b) {
    const TWynikowaPreta& m = bsw[b];
    long double A = blok[b].SilyPoczatek[0];
    if (kratownica) {
      long double suma = 0;
      for (int c = 0; c < 6; ++c) suma += m.A[0][c].Wartosc() * U(m.Rownania[c]);
      A -= suma;
    } else {
      for (int c = 0; c < 12; ++c) A += m.A[0][c].Wartosc() * U(m.Rownania[c]);
    }
    P[b] = static_cast<double>(-A);
  }
  return true;
}

}  // namespace

bool SilyOsioweIteracji(Solver& s, int przebieg) {
  const TNaglowekZadania& h = s.Naglowek();
  const int prety = std::max(0, h.LiczbaPretowSolvera);
  std::vector<TKorektaSztywnosci> korekty(static_cast<std::size_t>(prety), TKorektaSztywnosci{});
  auto Blad = [&](const std::string& plik) {
    s.Okno().Komunikat({"BŁĄD", "Błąd odczytu pliku", plik});
    return false;
  };
  if (prety > 0) {
    std::vector<long double> u;
    std::vector<double> P;
    if (!CzytajPrzemieszczeniaIteracji(s, u) || !SilyOsiowePretow(s, przebieg, u, P)) return false;
    for (int b = 0; b < prety; ++b) korekty[b].Sily[0] = P[b];
  }
  PlikRoboczy korekta;
  if (!korekta.Utworz(s.PlikTymczasowy("Korekta.$$$"), tymczasowe::Korekta)) return Blad("Korekta.$$$");
  for (const auto& k : korekty)
    if (!korekta.Dopisz(&k)) return Blad("Korekta.$$$");
  korekta.Zamknij();
  return true;
}

}  // namespace qd6::kalder

namespace qd6::kalder {

namespace {


long double ZnakLiczby(long double x) { return x >= 0 ? 1.0L : -1.0L; }

}  // namespace

double SztywnoscPodporyZKrzywej(const TZmianaPodporyNieliniowej& z, double u) {
  for (const auto& p : z.Punkty)
    if (p.Ugiecie > std::fabs(u) * 1000) {
      if (p.Sztywnosc != 0) return p.Sztywnosc * 1000;
      break;
    }
  for (int j = 4; j >= 1; --j)
    if (z.Punkty[j].Sztywnosc > 0) return z.Punkty[j].Sztywnosc * 1000;
  return 0;
}

namespace {

bool BladOdczytuKorekt(Solver& s, const std::string& plik) {
  s.Okno().Komunikat({"BŁĄD", "Błąd odczytu pliku", plik});
  return false;
}

// The force of a forced displacement that a released one-sided direction
// no longer imposes: it leaves the loads of the case at that equation.
struct SilaWymuszona {
  std::int32_t rownanie;
  int skladowa;
  double sila;
};

// What one pass of the corrections works on: the solution just made, the
// support and subsoil records, the correction table handed to the next
// aggregation and the constant forces that join the loads of the case.
struct KorektyPrzebiegu {
  Solver& s;
  int przebieg;
  int prety = 0, plaskie = 0, NEQ = 0;
  std::vector<long double> u;
  // Under forced displacements the equations of the one-sided directions
  // released by this pass: their forced loads leave the case.
  bool wymuszone = false;
  std::vector<std::int32_t> zwolnione;
  std::vector<SilaWymuszona> bezWymuszen;
  std::vector<TElementPodpory> pod;
  std::vector<TElementPodloza> win;
  std::vector<TKorektaSztywnosci> kor;
  PretyPrzebiegu bes;
  std::vector<TSilaWezlowa> dopisane;
  // Some support spring took a new stiffness: "MacPod.$$$" is rewritten.
  bool zmienione = false;

  KorektyPrzebiegu(Solver& solver, int nr) : s(solver), przebieg(nr) {}

  long double U(std::int32_t e) const { return e >= 1 && e <= NEQ ? u[e - 1] : 0.0L; }
  std::size_t PierwszaPodpora() const { return static_cast<std::size_t>(prety + plaskie); }
  bool Podparty(int wezel, int c) const {
    return wezel >= 1 && wezel <= static_cast<int>(s.schemat.PodparcieWezla.size()) &&
           s.schemat.PodparcieWezla[wezel - 1][c] != 0;
  }
  // A constant force of this iteration at the given equations.
  void Dopisz(const std::int32_t rownania[], const long double sily[], int ile) {
    TSilaWezlowa r{};
    for (int c = 0; c < ile; ++c) {
      r.Rownania[c] = rownania[c];
      r.Sily[c].Ustaw(rownania[c] > 0 ? sily[c] : 0.0L);
    }
    r.Schemat = przebieg;
    dopisane.push_back(r);
  }
};

// The support and subsoil element records of the run, and the correction
// table of the previous iteration, one record per element.
bool CzytajElementyIKorekty(KorektyPrzebiegu& k, bool podlozeNieliniowe) {
  Solver& s = k.s;
  const TNaglowekZadania& h = s.Naglowek();
  {
    PlikRoboczy f;
    if (f.Otworz(s.PlikTymczasowy("MacPod.$$$"), tymczasowe::MacPod)) {
      k.pod.resize(static_cast<std::size_t>(f.LiczbaRekordow()));
      if (!k.pod.empty() && !f.Czytaj(0, k.pod.data(), k.pod.size())) return BladOdczytuKorekt(s, "MacPod.$$$");
    }
  }
  if (podlozeNieliniowe && h.LiczbaPodlozySolvera > 0) {
    PlikRoboczy f;
    if (!f.Otworz(s.PlikTymczasowy("MacWin.$$$"), tymczasowe::MacWin)) return BladOdczytuKorekt(s, "MacWin.$$$");
    k.win.resize(static_cast<std::size_t>(f.LiczbaRekordow()));
    if (!k.win.empty() && !f.Czytaj(0, k.win.data(), k.win.size())) return BladOdczytuKorekt(s, "MacWin.$$$");
  }
  const std::size_t wszystkie =
      k.PierwszaPodpora() + k.pod.size() + static_cast<std::size_t>(std::max(0, h.LiczbaPodlozySolvera));
  k.kor.assign(wszystkie, TKorektaSztywnosci{});
  {
    PlikRoboczy f;
    if (f.Otworz(s.PlikTymczasowy("Korekta.$$$"), tymczasowe::Korekta)) {
      const std::size_t ile = std::min<std::size_t>(wszystkie, static_cast<std::size_t>(f.LiczbaRekordow()));
      if (ile > 0 && !f.Czytaj(0, k.kor.data(), ile)) return BladOdczytuKorekt(s, "Korekta.$$$");
    }
  }
  // Only the non-linear statics carries the states of supports and subsoil
  // from one iteration to the next; the other runs judge them afresh from
  // the last solution.
  if (RodzajObliczen(h) != RodzajObliczenZadania::StatykaNieliniowa)
    std::fill(k.kor.begin() + std::min(k.kor.size(), k.PierwszaPodpora()), k.kor.end(), TKorektaSztywnosci{});
  return true;
}

// Cables: a bar of kind 3 leaves the next aggregation while its tension is
// beyond its force T (T = 0: while it is compressed at all), a bar of kind
// 2 while its compression is beyond the Euler force. Both are judged anew
// in every iteration and come back when their force does.
bool OcenCiegna(KorektyPrzebiegu& k) {
  Solver& s = k.s;
  std::vector<double> P;
  TabliceMaterialow t;
  if (!SilyOsiowePretow(s, k.przebieg, k.u, P)) return false;
  if (!k.bes.Czytaj(s)) return BladOdczytuKorekt(s, s.zadanie.Nazwa + ".BES");
  t.CzytajMaterialy(s);
  t.CzytajPrzekroje(s);
  const auto& xyz = s.wezly.Wspolrzedne;
  for (int b = 0; b < k.prety && b < static_cast<int>(k.bes.bes.size()); ++b) {
    const TPret& d = k.bes.bes[b].Dane;
    if (d.RodzajPreta != 2 && d.RodzajPreta != 3) continue;
    long double T = d.DlugoscKonstrukcyjna;
    if (d.RodzajPreta == 2) {
      long double L2 = 0;
      if (d.Wezel1 >= 1 && d.Wezel2 >= 1 && d.Wezel1 <= static_cast<std::int32_t>(xyz.size()) &&
          d.Wezel2 <= static_cast<std::int32_t>(xyz.size()))
        for (int c = 0; c < 3; ++c) {
          const long double r = xyz[d.Wezel2 - 1][c] - xyz[d.Wezel1 - 1][c];
          L2 += r * r;
        }
      long double J = 0;
      if (t.IstniejePrzekroj(d.Przekroj)) {
        const TPrzekroj& q = t.przekroje[d.Przekroj - 1];
        J = q.Jy < q.Jz ? q.Jy : q.Jz;
      }
      // E in kPa, J in cm4.
      T = L2 > 0 ? -std::numbers::pi_v<long double> * std::numbers::pi_v<long double> * t.E(d.Material) * J * 1e-8L / L2 : 0.0L;
    }
    TKorektaSztywnosci& r = k.kor[static_cast<std::size_t>(b)];
    r.Flagi[0] = (T > 0 && P[b] > T) || (T <= 0 && P[b] < T) ? 1 : 0;
    r.Sily[0] = 0;
  }
  return true;
}

// Springs of kind 7: the stiffness of the side the node moves to.
void SprezynyRodzaju7(KorektyPrzebiegu& k) {
  for (auto& p : k.pod) {
    if (!p.Rodzaj7) continue;
    for (int c = 0; c < 3; ++c)
      if (p.Rownania[c] > 0) {
        const long double uc = k.U(p.Rownania[c]);
        p.Sprezyny[c].Ustaw(1000.0L * (uc > 0 ? p.SztywnosciDodatnie[c] : p.SztywnosciUjemne[c]));
        k.zmienione = true;
      }
  }
}

// The reactions of case `przebieg` in ".SWR", which the support rules
// read and the gap rule writes back.
struct ReakcjeSchematu {
  PlikZadania plik;
  std::vector<TWynikReakcji> swr;
  std::int64_t naSchemat = 0, ile = 0;
  explicit ReakcjeSchematu(const Solver& s) : plik(s.Plik("SWR"), sizeof(TWynikReakcji)) {}
  std::int64_t Pozycja(int przebieg, std::size_t i) const {
    return static_cast<std::int64_t>(przebieg - 1) * naSchemat + static_cast<std::int64_t>(i);
  }
};

// The one-sided, limited and gap rules of direction c of support element
// i, in this order (a later rule overwrites the state of an earlier one).
bool OcenKierunekPodpory(KorektyPrzebiegu& k, ReakcjeSchematu& r, std::size_t i, const TSkladowaPodporyNieliniowej& d,
                         int c, long double R[6], const long double uk[6]) {
  TElementPodpory& p = k.pod[i];
  TKorektaSztywnosci& kor = k.kor[k.PierwszaPodpora() + i];
  std::int32_t rown[6] = {};
  long double sily[6] = {};
  rown[c] = p.Rownania[c];
  // The direction takes the state `flaga` and the constant force F, which
  // is also its reaction and goes to the loads of the case.
  auto Zastap = [&](std::uint8_t flaga, long double F) {
    kor.Flagi[c] = flaga;
    kor.Sily[c] = static_cast<double>(F);
    R[c] = F;
    sily[c] = F;
    k.Dopisz(rown, sily, 6);
  };
  if (d.Jednostronna) {
    if (kor.Flagi[c] == 1 && uk[c] < 0) {
      kor.Flagi[c] = 0;
    } else if (R[c] < d.GranicaOdrywania) {
      kor.Flagi[c] = 1;
      kor.Sily[c] = 0;
      if (k.wymuszone) k.zwolnione.push_back(p.Rownania[c]);
    }
  }
  if (d.Ograniczona) {
    const long double dolna = d.GranicaOgraniczona, gorna = d.Nosnosc;
    if (R[c] < dolna || R[c] > gorna) {
      Zastap(1, R[c] < dolna ? dolna : gorna);
    } else {
      kor.Flagi[c] = 0;
    }
  }
  if (d.Szczelina) {
    // The gap limits are in mm (degrees for rotations).
    const long double delta = c < 3 ? 0.001L : std::numbers::pi_v<long double> / 180;
    const long double dolna = delta * d.SzczelinaDolna, gorna = delta * d.SzczelinaGorna;
    if (uk[c] < dolna || uk[c] > gorna) {
      Zastap(255, p.Sprezyny[c].Wartosc() * (uk[c] < dolna ? dolna : gorna));
    } else {
      kor.Flagi[c] = 1;
      kor.Sily[c] = 0;
      R[c] = 0;
    }
    // The reaction record of the case keeps the offset force of a closed
    // gap: the result stage takes the spring's force from it. Only the
    // gap's own direction is written back, so that no other reaction
    // counts its spring twice.
    if (static_cast<std::int64_t>(i) < r.ile) {
      r.swr[i].Reakcje[c] = static_cast<double>(R[c]);
      if (r.plik.Zapisz(r.Pozycja(k.przebieg, i), r.swr[i]) != StanPliku::Ok)
        return BladOdczytuKorekt(k.s, k.s.zadanie.Nazwa + ".SWR");
    }
  }
  // The force of the forced displacement of a released one-sided
  // direction, which its reaction record holds since the loads of the case
  // were built.
  if (k.wymuszone && d.Jednostronna && kor.Flagi[c] == 1 && static_cast<std::int64_t>(i) < r.ile)
    k.bezWymuszen.push_back({p.Rownania[c], c, r.swr[i].Reakcje[c]});
  return true;
}

// Friction: the tangential reaction beyond mu times the normal one is
// replaced by the friction force.
void TarciePodpory(KorektyPrzebiegu& k, std::size_t i, const TPodporaNieliniowa& n, const long double R[6]) {
  const TElementPodpory& p = k.pod[i];
  TKorektaSztywnosci& kor = k.kor[k.PierwszaPodpora() + i];
  const long double mu = n.WspolczynnikTarcia;
  if (n.SkladowaTarcia == 2) {
    if (kor.Flagi[1] == 0 && std::fabs(R[0]) > mu * std::fabs(R[1])) {
      std::int32_t rown[6] = {p.Rownania[0]};
      long double sily[6] = {ZnakLiczby(R[0]) * mu * std::fabs(R[1])};
      k.Dopisz(rown, sily, 6);
      kor.Flagi[0] = 2;
      kor.Sily[0] = static_cast<double>(sily[0]);
    }
    if (kor.Flagi[1] == 1) kor.Flagi[0] = 1;
  } else if (n.SkladowaTarcia == 3) {
    const long double T = std::hypot(R[0], R[1]);
    if (T > mu * std::fabs(R[2])) {
      std::int32_t rown[6] = {p.Rownania[0], p.Rownania[1]};
      long double sily[6] = {std::fabs(R[2]) * mu * R[0] / T, std::fabs(R[2]) * mu * R[1] / T};
      k.Dopisz(rown, sily, 6);
      for (int c = 0; c < 2; ++c) kor.Flagi[c] = 2, kor.Sily[c] = static_cast<double>(sily[c]);
    }
  }
}

// The supports of ".NPD": each support element with a non-linear record
// takes its spring curve, then its reactions are judged direction by
// direction and by friction.
bool OcenPodporyNieliniowe(KorektyPrzebiegu& k) {
  Solver& s = k.s;
  const TNaglowekZadania& h = s.Naglowek();
  std::vector<TPodporaNieliniowa> npd;
  std::vector<TZmianaPodporyNieliniowej> zpd;
  CzytajWejscie(s, "NPD", npd);
  CzytajWejscie(s, "ZPD", zpd);
  std::vector<const TPodporaNieliniowa*> wgWezla(s.wezly.Wspolrzedne.size() + 1, nullptr);
  for (const auto& n : npd) {
    const std::int32_t w = s.wezly.WezelSolvera(n.Wezel);
    if (w >= 1 && w < static_cast<std::int32_t>(wgWezla.size())) wgWezla[w] = &n;
  }
  // The reactions of the case as the loads on the elements give them.
  const std::int64_t N = static_cast<std::int64_t>(k.pod.size());
  ReakcjeSchematu r(s);
  r.swr.assign(k.pod.size(), TWynikReakcji{});
  // The run wrote the file; the read below checks the records it takes.
  static_cast<void>(r.plik.LiczbaRekordow(r.naSchemat));  // the count holds the whole records in every state
  r.naSchemat = h.LiczbaSchematow > 0 ? r.naSchemat / h.LiczbaSchematow : 0;
  r.ile = std::min(N, r.naSchemat);
  if (r.ile > 0 && r.plik.CzytajZakres(r.Pozycja(k.przebieg, 0), r.ile, r.swr.data()) != StanPliku::Ok)
    return BladOdczytuKorekt(s, s.zadanie.Nazwa + ".SWR");
  for (std::size_t i = 0; i < k.pod.size(); ++i) {
    TElementPodpory& p = k.pod[i];
    const TPodporaNieliniowa* n =
        p.Wezel >= 1 && p.Wezel < static_cast<std::int32_t>(wgWezla.size()) ? wgWezla[p.Wezel] : nullptr;
    if (!n) continue;
    TKorektaSztywnosci& kor = k.kor[k.PierwszaPodpora() + i];
    // The first spring curve of the node.
    const TZmianaPodporyNieliniowej* krzywa = nullptr;
    for (const auto& z : zpd)
      if (s.wezly.WezelSolvera(z.Wezel) == p.Wezel) {
        krzywa = &z;
        break;
      }
    long double R[6];
    long double uk[6];
    for (int c = 0; c < 6; ++c) {
      uk[c] = k.U(p.Rownania[c]);
      if (krzywa && krzywa->Skladowa == c + 1 && k.Podparty(p.Wezel, c) && p.Rownania[c] > 0) {
        p.Sprezyny[c].Ustaw(SztywnoscPodporyZKrzywej(*krzywa, static_cast<double>(uk[c])));
        k.zmienione = true;
      }
      R[c] = k.Podparty(p.Wezel, c) && p.Rownania[c] > 0
                 ? static_cast<long double>(r.swr[i].Reakcje[c]) - p.Sprezyny[c].Wartosc() * uk[c]
                 : 0.0L;
      // A released direction carries nothing; its stored reaction still
      // holds the force of a forced displacement that no longer acts.
      if (k.wymuszone && kor.Flagi[c] == 1) R[c] = 0;
    }
    if (!n->Obecna) continue;
    for (int c = 0; c < 6; ++c) {
      const TSkladowaPodporyNieliniowej& d = n->Skladowe[c];
      if (!d.Skladowa) R[c] = 0;
      if (!d.Skladowa || !k.Podparty(p.Wezel, c) || p.Rownania[c] <= 0) continue;
      if (!OcenKierunekPodpory(k, r, i, d, c, R, uk)) return false;
    }
    TarciePodpory(k, i, *n, R);
  }
  return true;
}

// Subsoil contact: the no-tension, bearing and friction rules of every
// subsoil node, on the pressures along the subsoil's own axes.
void OcenKontaktPodloza(KorektyPrzebiegu& k) {
  Solver& s = k.s;
  const TNaglowekZadania& h = s.Naglowek();
  std::vector<TPodloze> tgr;
  CzytajWejscie(s, "TGR", tgr);
  const TypModeluZadania typ = TypModelu(h);
  const std::size_t pierwszy = k.PierwszaPodpora() + k.pod.size();
  // The tangential direction of the subsoil's own axes.
  const int t2 = typ == TypModeluZadania::Ruszt || typ == TypModeluZadania::Plyta || typ == TypModeluZadania::Powloka ? 1 : 2;
  for (std::size_t e = 0; e < k.win.size() && pierwszy + e < k.kor.size(); ++e) {
    const TElementPodloza& w = k.win[e];
    TKorektaSztywnosci& kor = k.kor[pierwszy + e];
    kor = TKorektaSztywnosci{};
    if (w.TypPodloza < 1 || w.TypPodloza > tgr.size()) continue;
    const TPodloze& g = tgr[w.TypPodloza - 1];
    const int nd = w.LiczbaWezlow == 2 ? 1 : 2;
    // The pressure, positive when the element presses on its subsoil: -k
    // times the displacement along the subsoil's axes, the other way round
    // for the subsoil on a shell's other face (the result stage signs the
    // pressures of the case alike).
    const long double f = w.Strona == 255 ? 1.0L : -1.0L;
    for (int n = 0; n < std::min<int>(w.LiczbaWezlow, 5); ++n) {
      long double uc[3], G[3];
      for (int c = 0; c < 3; ++c) uc[c] = k.U(w.Rownania[n][c]);
      for (int d = 0; d < 3; ++d) {
        long double suma = 0;
        for (int c = 0; c < 3; ++c) suma += w.Transformacje[n][d][c].Wartosc() * uc[c];
        G[d] = f * w.Sprezyny[n][d].Wartosc() * suma;
      }
      // A bar's subsoil record keeps its contact areas by direction.
      const long double A = w.LiczbaWezlow == 2 ? w.Pola[nd].Wartosc() : w.Pola[n].Wartosc();
      auto Odrywanie = [&] {
        if (G[nd] < A * g.GranicaOdrywania) {
          for (int d = 0; d < 3; ++d) kor.Flagi[3 * n + d] = 1, kor.Sily[3 * n + d] = 0, G[d] = 0;
        }
      };
      if (g.Jednostronne) Odrywanie();
      if (g.Ograniczone) {
        Odrywanie();
        const long double nosnosc = static_cast<long double>(g.GranicaNosnosci) * A;
        if (G[nd] > nosnosc) {
          long double sily[3];
          // The subsoil pushes the element off its face with the limit's
          // force: the sense of a spring's force under a pressure.
          for (int r = 0; r < 3; ++r) sily[r] = -f * w.Transformacje[n][r][nd].Wartosc() * nosnosc;
          k.Dopisz(w.Rownania[n], sily, 3);
          kor.Flagi[3 * n + nd] = 1;
          kor.Sily[3 * n + nd] = static_cast<double>(-nosnosc);
          G[nd] = -nosnosc;
        }
      }
      if (const long double mu = g.Wartosc80; mu > 0) {
        const long double T = std::hypot(G[0], G[t2]);
        if (T > mu * std::fabs(G[nd])) {
          kor.Flagi[3 * n] = kor.Flagi[3 * n + t2] = 1;
          kor.Sily[3 * n] = kor.Sily[3 * n + t2] = 0;
          if (G[nd] != 0) {
            long double tau[3] = {};
            tau[0] = std::fabs(G[nd]) * mu * G[0] / T;
            tau[t2] = std::fabs(G[nd]) * mu * G[t2] / T;
            long double sily[3];
            for (int r = 0; r < 3; ++r) {
              sily[r] = 0;
              for (int c = 0; c < 3; ++c) sily[r] += tau[c] * w.Transformacje[n][r][c].Wartosc();
            }
            k.Dopisz(w.Rownania[n], sily, 3);
            kor.Sily[3 * n] = static_cast<double>(tau[0]);
            kor.Sily[3 * n + t2] = static_cast<double>(tau[t2]);
          }
        }
      }
    }
  }
}

// The loads of the cases, then the constant forces of this iteration, as
// "SilWez.$$$" for the next aggregation. With pretension in the run the
// loads start again from their copy made before the first iteration, and a
// bar switched off now gives back its pretension forces at its two nodes.
bool ZapiszObciazeniaIteracji(KorektyPrzebiegu& k, std::int64_t rekordyObciazen) {
  Solver& s = k.s;
  const int przebieg = k.przebieg;
  std::vector<TSilaWezlowa> sily;
  PlikRoboczy f;
  const bool naciagi = !s.ListaSilPretow.empty();
  // Forced displacements also start from the copy: a support that comes
  // back into contact takes its forced displacement again.
  const bool kopia = naciagi || k.wymuszone;
  const char* zrodlo = kopia ? "SilWe0.$$$" : "SilWez.$$$";
  if (f.Otworz(s.PlikTymczasowy(zrodlo), kopia ? tymczasowe::SilWe0 : tymczasowe::SilWez)) {
    sily.resize(static_cast<std::size_t>(std::min(rekordyObciazen, f.LiczbaRekordow())));
    if (!sily.empty() && !f.Czytaj(0, sily.data(), sily.size())) return BladOdczytuKorekt(s, zrodlo);
  } else if (kopia) {
    return BladOdczytuKorekt(s, zrodlo);
  }
  f.Zamknij();
  // A released support no longer imposes its forced displacement: its
  // force leaves the loads of the case at the direction's equation, while
  // the other loads of the node (such as the shares of the loads of the
  // bars meeting there) stay. A release makes the case solve again.
  s.PodporaZwolnionaPrzyWymuszonych = !k.zwolnione.empty();
  for (const SilaWymuszona& z : k.bezWymuszen)
    for (auto& r : sily)
      if (r.Schemat == przebieg && r.Rownania[z.skladowa] == z.rownanie) {
        r.Sily[z.skladowa].Ustaw(r.Sily[z.skladowa].Wartosc() - z.sila);
        break;
      }
  if (naciagi && k.bes.bes.empty() && !k.bes.Czytaj(s)) return BladOdczytuKorekt(s, s.zadanie.Nazwa + ".BES");
  for (const WpisNaciagu& n : s.ListaSilPretow) {
    const std::int32_t i = naciagi ? k.bes.Indeks(n.pret) : 0;
    if (n.przypadek != przebieg || i < 1 || i > k.prety || k.kor[static_cast<std::size_t>(i - 1)].Flagi[0] != 1)
      continue;
    auto Dodaj = [&](std::int32_t wezel, long double znak) {
      for (auto& r : sily)
        if (r.Schemat == przebieg && r.Wezel == wezel) {
          for (int c = 0; c < 3; ++c) r.Sily[c].Ustaw(r.Sily[c].Wartosc() + znak * n.sila[c]);
          return;
        }
    };
    Dodaj(n.wezel1, 1);
    Dodaj(n.wezel2, -1);
  }
  sily.insert(sily.end(), k.dopisane.begin(), k.dopisane.end());
  if (!f.Utworz(s.PlikTymczasowy("SilWez.$$$"), tymczasowe::SilWez) ||
      (!sily.empty() && !f.Dopisz(sily.data(), sily.size())))
    return BladOdczytuKorekt(s, "SilWez.$$$");
  s.elementy.RekordySilWez = static_cast<std::int64_t>(sily.size());
  return true;
}

}  // namespace

bool KorektyNieliniowe(Solver& s, int przebieg, bool pretyNieliniowe, int podporyNieliniowe, bool podlozeNieliniowe,
                       std::int64_t rekordyObciazen) {
  const TNaglowekZadania& h = s.Naglowek();
  KorektyPrzebiegu k(s, przebieg);
  k.prety = std::max(0, h.LiczbaPretowSolvera);
  k.plaskie = std::max(0, h.LiczbaPlaskichSolvera);
  k.NEQ = std::max(0, h.LiczbaRownan);
  if (!CzytajPrzemieszczeniaIteracji(s, k.u)) return false;
  k.wymuszone = s.ZnacznikPrzemieszczen > 0;
  s.PodporaZwolnionaPrzyWymuszonych = false;
  if (!CzytajElementyIKorekty(k, podlozeNieliniowe)) return false;
  if (pretyNieliniowe && k.prety > 0 && !OcenCiegna(k)) return false;
  if (podporyNieliniowe == 2)
    SprezynyRodzaju7(k);
  else if (podporyNieliniowe == 1 && !OcenPodporyNieliniowe(k))
    return false;
  if (k.zmienione) {
    PlikRoboczy f;
    if (!f.Utworz(s.PlikTymczasowy("MacPod.$$$"), tymczasowe::MacPod) ||
        (!k.pod.empty() && !f.Dopisz(k.pod.data(), k.pod.size())))
      return BladOdczytuKorekt(s, "MacPod.$$$");
  }
  if (podlozeNieliniowe && !k.win.empty()) OcenKontaktPodloza(k);
  // The table for the next aggregation.
  {
    PlikRoboczy f;
    if (!f.Utworz(s.PlikTymczasowy("Korekta.$$$"), tymczasowe::Korekta) ||
        (!k.kor.empty() && !f.Dopisz(k.kor.data(), k.kor.size())))
      return BladOdczytuKorekt(s, "Korekta.$$$");
  }
  return ZapiszObciazeniaIteracji(k, rekordyObciazen);
}

bool KorektyNaciagow(Solver& s, int przebieg, const std::vector<double>& wspolczynniki) {
  const TNaglowekZadania& h = s.Naglowek();
  s.OdchylkaCiegien = 1.0;
  std::vector<TNaciag> mon;
  CzytajWejscie(s, "MON", mon);
  s.KorektyNaciagow.resize(mon.size(), 0.0);
  const int prety = std::max(0, h.LiczbaPretowSolvera);
  if (mon.empty() || prety == 0) return true;
  std::vector<long double> u;
  std::vector<double> P;
  PretyPrzebiegu bes;
  if (!CzytajPrzemieszczeniaIteracji(s, u) || !SilyOsiowePretow(s, przebieg, u, P)) return false;
  if (!bes.Czytaj(s)) {
    s.Okno().Komunikat({"BŁĄD", "Błąd odczytu pliku", s.zadanie.Nazwa + ".BES"});
    return false;
  }
  ObciazeniaSchematu o;
  o.Wspolczynniki = wspolczynniki;
  std::vector<double> przyrosty(mon.size(), 0.0);
  bool jest = false;
  double odchylka = 0;
  for (std::size_t k = 0; k < mon.size(); ++k) {
    const TNaciag& r = mon[k];
    const std::int32_t i = bes.Indeks(r.Pret);
    if (r.Schemat != przebieg || r.Sila == 0 || i < 1 || i > prety) continue;
    const std::uint8_t rodzaj = bes.bes[static_cast<std::size_t>(i - 1)].Dane.RodzajPreta;
    if (rodzaj != 2 && rodzaj != 3) continue;
    const double F = r.Wartosc, roznica = F - std::fabs(P[static_cast<std::size_t>(i - 1)]);
    // The pretension enters the case with its factor: the change of the
    // record's force is the change wanted of the bar's.
    const double f = o.Wspolczynnik(r.Schemat);
    if (f == 0) continue;
    przyrosty[k] = roznica / f;
    s.KorektyNaciagow[k] += przyrosty[k];
    jest = true;
    odchylka = std::max(odchylka, F != 0 ? std::fabs(roznica / F) : (roznica != 0 ? 1.0 : 0.0));
  }
  if (!jest) return true;
  s.OdchylkaCiegien = odchylka;
  o.Przygotuj(static_cast<int>(s.wezly.Wspolrzedne.size()), std::max(1, h.LiczbaSchematow));
  OpcjeNaciagu opcje;
  opcje.przyrosty = &przyrosty;
  WektorObciazenMON(s, o, przebieg, opcje);
  PlikRoboczy silWez;
  if (!silWez.Otworz(s.PlikTymczasowy("SilWez.$$$"), tymczasowe::SilWez)) {
    s.Okno().Komunikat({"BŁĄD", "Błąd odczytu pliku", "SilWez.$$$"});
    return false;
  }
  if (!ZapiszSilyWezlow(s, o, przebieg, silWez)) {
    s.Okno().Komunikat({"BŁĄD", "Błąd zapisu pliku", "SilWez.$$$"});
    return false;
  }
  s.elementy.RekordySilWez = silWez.LiczbaRekordow();
  return true;
}

bool NaciagiDoObciazen(Solver& s, std::int64_t& podstawa, std::int64_t przed) {
  auto Blad = [&](const char* tekst, const char* plik) {
    s.Okno().Komunikat({"BŁĄD", tekst, plik});
    return false;
  };
  std::vector<TSilaWezlowa> sily;
  {
    PlikRoboczy f;
    if (!f.Otworz(s.PlikTymczasowy("SilWez.$$$"), tymczasowe::SilWez) || !f.CzytajWszystkie(sily))
      return Blad("Błąd odczytu pliku", "SilWez.$$$");
  }
  const std::size_t p = static_cast<std::size_t>(std::clamp<std::int64_t>(podstawa, 0, static_cast<std::int64_t>(sily.size())));
  const std::size_t q = std::clamp<std::size_t>(static_cast<std::size_t>(std::max<std::int64_t>(0, przed)), p, sily.size());
  const std::vector<TSilaWezlowa> nowe(sily.begin() + static_cast<std::ptrdiff_t>(q), sily.end());
  sily.resize(p);
  sily.insert(sily.end(), nowe.begin(), nowe.end());
  PlikRoboczy f;
  if (!f.Utworz(s.PlikTymczasowy("SilWez.$$$"), tymczasowe::SilWez) ||
      (!sily.empty() && !f.Dopisz(sily.data(), sily.size())))
    return Blad("Błąd zapisu pliku", "SilWez.$$$");
  f.Zamknij();
  PlikRoboczy kopia;
  if (!kopia.Otworz(s.PlikTymczasowy("SilWe0.$$$"), tymczasowe::SilWe0) ||
      (!nowe.empty() && !kopia.Dopisz(nowe.data(), nowe.size())))
    return Blad("Błąd zapisu pliku", "SilWe0.$$$");
  podstawa = static_cast<std::int64_t>(sily.size());
  s.elementy.RekordySilWez = podstawa;
  return true;
}

}  // namespace qd6::kalder
