#include "solver/prety/iteracja_pretow.h"

#include <algorithm>
#include <cmath>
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

constexpr long double kPi = 3.14159265358979323846L;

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

bool KorektyNieliniowe(Solver& s, int przebieg, bool pretyNieliniowe, int podporyNieliniowe, bool podlozeNieliniowe,
                       std::int64_t rekordyObciazen) {
  const TNaglowekZadania& h = s.Naglowek();
  const int prety = std::max(0, h.LiczbaPretowSolvera);
  const int plaskie = std::max(0, h.LiczbaPlaskichSolvera);
  const int NEQ = std::max(0, h.LiczbaRownan);
  auto Blad = [&](const std::string& plik) {
    s.Okno().Komunikat({"BŁĄD", "Błąd odczytu pliku", plik});
    return false;
  };
  std::vector<long double> u;
  if (!CzytajPrzemieszczeniaIteracji(s, u)) return false;
  auto U = [&](std::int32_t e) { return e >= 1 && e <= NEQ ? u[e - 1] : 0.0L; };
  // Under forced displacements the equations of the one-sided directions
  // released by this pass: their forced loads leave the case below.
  const bool wymuszone = s.ZnacznikPrzemieszczen > 0;
  std::vector<std::int32_t> zwolnione;
  struct SilaWymuszona {
    std::int32_t rownanie;
    int skladowa;
    double sila;
  };
  std::vector<SilaWymuszona> bezWymuszen;
  s.PodporaZwolnionaPrzyWymuszonych = false;

  // Support and subsoil element records.
  std::vector<TElementPodpory> pod;
  {
    PlikRoboczy f;
    if (f.Otworz(s.PlikTymczasowy("MacPod.$$$"), tymczasowe::MacPod)) {
      pod.resize(static_cast<std::size_t>(f.LiczbaRekordow()));
      if (!pod.empty() && !f.Czytaj(0, pod.data(), pod.size())) return Blad("MacPod.$$$");
    }
  }
  std::vector<TElementPodloza> win;
  if (podlozeNieliniowe && h.LiczbaPodlozySolvera > 0) {
    PlikRoboczy f;
    if (!f.Otworz(s.PlikTymczasowy("MacWin.$$$"), tymczasowe::MacWin)) return Blad("MacWin.$$$");
    win.resize(static_cast<std::size_t>(f.LiczbaRekordow()));
    if (!win.empty() && !f.Czytaj(0, win.data(), win.size())) return Blad("MacWin.$$$");
  }

  // The correction table of the previous iteration.
  const std::size_t wszystkie = static_cast<std::size_t>(prety + plaskie) + pod.size() +
                                static_cast<std::size_t>(std::max(0, h.LiczbaPodlozySolvera));
  std::vector<TKorektaSztywnosci> kor(wszystkie, TKorektaSztywnosci{});
  {
    PlikRoboczy f;
    if (f.Otworz(s.PlikTymczasowy("Korekta.$$$"), tymczasowe::Korekta)) {
      const std::size_t ile = std::min<std::size_t>(wszystkie, static_cast<std::size_t>(f.LiczbaRekordow()));
      if (ile > 0 && !f.Czytaj(0, kor.data(), ile)) return Blad("Korekta.$$$");
    }
  }
  // Only the non-linear statics carries the states of supports and subsoil
  // from one iteration to the next; the other runs judge them afresh from
  // the last solution.
  if (RodzajObliczen(h) != RodzajObliczenZadania::StatykaNieliniowa)
    std::fill(kor.begin() + std::min(kor.size(), static_cast<std::size_t>(prety + plaskie)), kor.end(),
              TKorektaSztywnosci{});
  // Cables: a bar of kind 3 leaves the next aggregation while its tension
  // is beyond its force T (T = 0: while it is compressed at all), a bar of
  // kind 2 while its compression is beyond the Euler force. Both are judged
  // anew in every iteration and come back when their force does.
  PretyPrzebiegu bes;
  if (pretyNieliniowe && prety > 0) {
    std::vector<double> P;
    TabliceMaterialow t;
    if (!SilyOsiowePretow(s, przebieg, u, P)) return false;
    if (!bes.Czytaj(s)) return Blad(s.zadanie.Nazwa + ".BES");
    t.CzytajMaterialy(s);
    t.CzytajPrzekroje(s);
    const auto& xyz = s.wezly.Wspolrzedne;
    for (int b = 0; b < prety && b < static_cast<int>(bes.bes.size()); ++b) {
      const TPret& d = bes.bes[b].Dane;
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
        T = L2 > 0 ? -kPi * kPi * t.E(d.Material) * J * 1e-8L / L2 : 0.0L;
      }
      TKorektaSztywnosci& k = kor[static_cast<std::size_t>(b)];
      k.Flagi[0] = (T > 0 && P[b] > T) || (T <= 0 && P[b] < T) ? 1 : 0;
      k.Sily[0] = 0;
    }
  }

  std::vector<TSilaWezlowa> dopisane;
  auto Dopisz = [&](const std::int32_t rownania[], const long double sily[], int ile) {
    TSilaWezlowa r{};
    for (int c = 0; c < ile; ++c) {
      r.Rownania[c] = rownania[c];
      r.Sily[c].Ustaw(rownania[c] > 0 ? sily[c] : 0.0L);
    }
    r.Schemat = przebieg;
    dopisane.push_back(r);
  };

  bool zmienione = false;
  const std::size_t pierwszaPodpora = static_cast<std::size_t>(prety + plaskie);
  auto Podparty = [&](int wezel, int c) {
    return wezel >= 1 && wezel <= static_cast<int>(s.schemat.PodparcieWezla.size()) &&
           s.schemat.PodparcieWezla[wezel - 1][c] != 0;
  };
  if (podporyNieliniowe == 2) {
    // Springs of kind 7: the stiffness of the side the node moves to.
    for (auto& p : pod) {
      if (!p.Rodzaj7) continue;
      for (int c = 0; c < 3; ++c)
        if (p.Rownania[c] > 0) {
          const long double uc = U(p.Rownania[c]);
          p.Sprezyny[c].Ustaw(1000.0L * (uc > 0 ? p.SztywnosciDodatnie[c] : p.SztywnosciUjemne[c]));
          zmienione = true;
        }
    }
  } else if (podporyNieliniowe == 1) {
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
    const std::int64_t N = static_cast<std::int64_t>(pod.size());
    std::vector<TWynikReakcji> swr(pod.size(), TWynikReakcji{});
    PlikZadania plikSwr(s.Plik("SWR"), sizeof(TWynikReakcji));
    std::int64_t naSchemat = 0;
    // The run wrote the file; the read below checks the records it takes.
    static_cast<void>(plikSwr.LiczbaRekordow(naSchemat));
    naSchemat = h.LiczbaSchematow > 0 ? naSchemat / h.LiczbaSchematow : 0;
    const std::int64_t ileSwr = std::min(N, naSchemat);
    if (ileSwr > 0 &&
        plikSwr.CzytajZakres(static_cast<std::int64_t>(przebieg - 1) * naSchemat, ileSwr, swr.data()) != StanPliku::Ok)
      return Blad(s.zadanie.Nazwa + ".SWR");
    for (std::size_t i = 0; i < pod.size(); ++i) {
      TElementPodpory& p = pod[i];
      const TPodporaNieliniowa* n =
          p.Wezel >= 1 && p.Wezel < static_cast<std::int32_t>(wgWezla.size()) ? wgWezla[p.Wezel] : nullptr;
      if (!n) continue;
      TKorektaSztywnosci& k = kor[pierwszaPodpora + i];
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
        uk[c] = U(p.Rownania[c]);
        if (krzywa && krzywa->Skladowa == c + 1 && Podparty(p.Wezel, c) && p.Rownania[c] > 0) {
          p.Sprezyny[c].Ustaw(SztywnoscPodporyZKrzywej(*krzywa, static_cast<double>(uk[c])));
          zmienione = true;
        }
        R[c] = Podparty(p.Wezel, c) && p.Rownania[c] > 0
                   ? static_cast<long double>(swr[i].Reakcje[c]) - p.Sprezyny[c].Wartosc() * uk[c]
                   : 0.0L;
        // A released direction carries nothing; its stored reaction still
        // holds the force of a forced displacement that no longer acts.
        if (wymuszone && k.Flagi[c] == 1) R[c] = 0;
      }
      if (!n->Obecna) continue;
      for (int c = 0; c < 6; ++c) {
        const TSkladowaPodporyNieliniowej& d = n->Skladowe[c];
        if (!d.Skladowa) R[c] = 0;
        if (!d.Skladowa || !Podparty(p.Wezel, c) || p.Rownania[c] <= 0) continue;
        std::int32_t rown[6] = {};
        long double sily[6] = {};
        rown[c] = p.Rownania[c];
        // The direction takes the state `flaga` and the constant force F,
        // which is also its reaction and goes to the loads of the case.
        auto Zastap = [&](std::uint8_t flaga, long double F) {
          k.Flagi[c] = flaga;
          k.Sily[c] = static_cast<double>(F);
          R[c] = F;
          sily[c] = F;
          Dopisz(rown, sily, 6);
        };
        if (d.Jednostronna) {
          if (k.Flagi[c] == 1 && uk[c] < 0) {
            k.Flagi[c] = 0;
          } else if (R[c] < d.GranicaOdrywania) {
            k.Flagi[c] = 1;
            k.Sily[c] = 0;
            if (wymuszone) zwolnione.push_back(p.Rownania[c]);
          }
        }
        if (d.Ograniczona) {
          const long double dolna = d.GranicaOgraniczona, gorna = d.Nosnosc;
          if (R[c] < dolna || R[c] > gorna) {
            Zastap(1, R[c] < dolna ? dolna : gorna);
          } else {
            k.Flagi[c] = 0;
          }
        }
        if (d.Szczelina) {
          // The gap limits are in mm (degrees for rotations).
          const long double delta = c < 3 ? 0.001L : kPi / 180;
          const long double dolna = delta * d.SzczelinaDolna, gorna = delta * d.SzczelinaGorna;
          if (uk[c] < dolna || uk[c] > gorna) {
            Zastap(255, p.Sprezyny[c].Wartosc() * (uk[c] < dolna ? dolna : gorna));
          } else {
            k.Flagi[c] = 1;
            k.Sily[c] = 0;
            R[c] = 0;
          }
          // The reaction record of the case keeps the offset force of a
          // closed gap: the result stage takes the spring's force from it.
          // Only the gap's own direction is written back, so that no other
          // reaction counts its spring twice.
          if (static_cast<std::int64_t>(i) < ileSwr) {
            swr[i].Reakcje[c] = static_cast<double>(R[c]);
            if (plikSwr.Zapisz(static_cast<std::int64_t>(przebieg - 1) * naSchemat + static_cast<std::int64_t>(i),
                               swr[i]) != StanPliku::Ok)
              return Blad(s.zadanie.Nazwa + ".SWR");
          }
        }
        // The force of the forced displacement of a released one-sided
        // direction, which its reaction record holds since the loads of
        // the case were built.
        if (wymuszone && d.Jednostronna && k.Flagi[c] == 1 && static_cast<std::int64_t>(i) < ileSwr)
          bezWymuszen.push_back({p.Rownania[c], c, swr[i].Reakcje[c]});
      }
      // Friction: the tangential reaction beyond mu times the normal one
      // is replaced by the friction force.
      const long double mu = n->WspolczynnikTarcia;
      if (n->SkladowaTarcia == 2) {
        if (k.Flagi[1] == 0 && std::fabs(R[0]) > mu * std::fabs(R[1])) {
          std::int32_t rown[6] = {p.Rownania[0]};
          long double sily[6] = {ZnakLiczby(R[0]) * mu * std::fabs(R[1])};
          Dopisz(rown, sily, 6);
          k.Flagi[0] = 2;
          k.Sily[0] = static_cast<double>(sily[0]);
        }
        if (k.Flagi[1] == 1) k.Flagi[0] = 1;
      } else if (n->SkladowaTarcia == 3) {
        const long double T = std::hypot(R[0], R[1]);
        if (T > mu * std::fabs(R[2])) {
          std::int32_t rown[6] = {p.Rownania[0], p.Rownania[1]};
          long double sily[6] = {std::fabs(R[2]) * mu * R[0] / T, std::fabs(R[2]) * mu * R[1] / T};
          Dopisz(rown, sily, 6);
          for (int c = 0; c < 2; ++c) k.Flagi[c] = 2, k.Sily[c] = static_cast<double>(sily[c]);
        }
      }
    }
  }
  if (zmienione) {
    PlikRoboczy f;
    if (!f.Utworz(s.PlikTymczasowy("MacPod.$$$"), tymczasowe::MacPod) ||
        (!pod.empty() && !f.Dopisz(pod.data(), pod.size())))
      return Blad("MacPod.$$$");
  }

  // Subsoil contact.
  if (podlozeNieliniowe && !win.empty()) {
    std::vector<TPodloze> tgr;
    CzytajWejscie(s, "TGR", tgr);
    const TypModeluZadania typ = TypModelu(h);
    const std::size_t pierwszy = pierwszaPodpora + pod.size();
    // The tangential direction of the subsoil's own axes.
    const int t2 = typ == TypModeluZadania::Ruszt || typ == TypModeluZadania::Plyta || typ == TypModeluZadania::Powloka ? 1 : 2;
    for (std::size_t e = 0; e < win.size() && pierwszy + e < kor.size(); ++e) {
      const TElementPodloza& w = win[e];
      TKorektaSztywnosci& k = kor[pierwszy + e];
      k = TKorektaSztywnosci{};
      if (w.TypPodloza < 1 || w.TypPodloza > tgr.size()) continue;
      const TPodloze& g = tgr[w.TypPodloza - 1];
      const int nd = w.LiczbaWezlow == 2 ? 1 : 2;
      // The pressure, positive when the element presses on its subsoil:
      // -k times the displacement along the subsoil's axes, the other way
      // round for the subsoil on a shell's other face (the result stage
      // signs the pressures of the case alike).
      const long double f = w.Strona == 255 ? 1.0L : -1.0L;
      for (int n = 0; n < std::min<int>(w.LiczbaWezlow, 5); ++n) {
        long double uc[3], G[3];
        for (int c = 0; c < 3; ++c) uc[c] = U(w.Rownania[n][c]);
        for (int d = 0; d < 3; ++d) {
          long double suma = 0;
          for (int c = 0; c < 3; ++c) suma += w.Transformacje[n][d][c].Wartosc() * uc[c];
          G[d] = f * w.Sprezyny[n][d].Wartosc() * suma;
        }
        // A bar's subsoil record keeps its contact areas by direction.
        const long double A = w.LiczbaWezlow == 2 ? w.Pola[nd].Wartosc() : w.Pola[n].Wartosc();
        auto Odrywanie = [&] {
          if (G[nd] < A * g.GranicaOdrywania) {
            for (int d = 0; d < 3; ++d) k.Flagi[3 * n + d] = 1, k.Sily[3 * n + d] = 0, G[d] = 0;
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
            Dopisz(w.Rownania[n], sily, 3);
            k.Flagi[3 * n + nd] = 1;
            k.Sily[3 * n + nd] = static_cast<double>(-nosnosc);
            G[nd] = -nosnosc;
          }
        }
        if (const long double mu = g.Wartosc80; mu > 0) {
          const long double T = std::hypot(G[0], G[t2]);
          if (T > mu * std::fabs(G[nd])) {
            k.Flagi[3 * n] = k.Flagi[3 * n + t2] = 1;
            k.Sily[3 * n] = k.Sily[3 * n + t2] = 0;
            if (G[nd] != 0) {
              long double tau[3] = {};
              tau[0] = std::fabs(G[nd]) * mu * G[0] / T;
              tau[t2] = std::fabs(G[nd]) * mu * G[t2] / T;
              long double sily[3];
              for (int r = 0; r < 3; ++r) {
                sily[r] = 0;
                for (int c = 0; c < 3; ++c) sily[r] += tau[c] * w.Transformacje[n][r][c].Wartosc();
              }
              Dopisz(w.Rownania[n], sily, 3);
              k.Sily[3 * n] = static_cast<double>(tau[0]);
              k.Sily[3 * n + t2] = static_cast<double>(tau[t2]);
            }
          }
        }
      }
    }
  }

  // The table for the next aggregation.
  {
    PlikRoboczy f;
    if (!f.Utworz(s.PlikTymczasowy("Korekta.$$$"), tymczasowe::Korekta) ||
        (!kor.empty() && !f.Dopisz(kor.data(), kor.size())))
      return Blad("Korekta.$$$");
  }
  // The loads of the cases, then the constant forces of this iteration.
  // With pretension in the run the loads start again from their copy made
  // before the first iteration, and a bar switched off now gives back its
  // pretension forces at its two nodes.
  {
    std::vector<TSilaWezlowa> sily;
    PlikRoboczy f;
    const bool naciagi = !s.ListaSilPretow.empty();
    // Forced displacements also start from the copy: a support that comes
    // back into contact takes its forced displacement again.
    const bool kopia = naciagi || wymuszone;
    const char* zrodlo = kopia ? "SilWe0.$$$" : "SilWez.$$$";
    if (f.Otworz(s.PlikTymczasowy(zrodlo), kopia ? tymczasowe::SilWe0 : tymczasowe::SilWez)) {
      sily.resize(static_cast<std::size_t>(std::min(rekordyObciazen, f.LiczbaRekordow())));
      if (!sily.empty() && !f.Czytaj(0, sily.data(), sily.size())) return Blad(zrodlo);
    } else if (kopia) {
      return Blad(zrodlo);
    }
    f.Zamknij();
    // A released support no longer imposes its forced displacement: its
    // force leaves the loads of the case at the direction's equation, while
    // the other loads of the node (such as the shares of the loads of the
    // bars meeting there) stay. A release makes the case solve again.
    s.PodporaZwolnionaPrzyWymuszonych = !zwolnione.empty();
    for (const SilaWymuszona& z : bezWymuszen)
      for (auto& r : sily)
        if (r.Schemat == przebieg && r.Rownania[z.skladowa] == z.rownanie) {
          r.Sily[z.skladowa].Ustaw(r.Sily[z.skladowa].Wartosc() - z.sila);
          break;
        }
    if (naciagi && bes.bes.empty() && !bes.Czytaj(s)) return Blad(s.zadanie.Nazwa + ".BES");
    for (const WpisNaciagu& n : s.ListaSilPretow) {
      const std::int32_t i = naciagi ? bes.Indeks(n.pret) : 0;
      if (n.przypadek != przebieg || i < 1 || i > prety || kor[static_cast<std::size_t>(i - 1)].Flagi[0] != 1) continue;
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
    sily.insert(sily.end(), dopisane.begin(), dopisane.end());
    if (!f.Utworz(s.PlikTymczasowy("SilWez.$$$"), tymczasowe::SilWez) ||
        (!sily.empty() && !f.Dopisz(sily.data(), sily.size())))
      return Blad("SilWez.$$$");
    s.elementy.RekordySilWez = static_cast<std::int64_t>(sily.size());
  }
  return true;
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
