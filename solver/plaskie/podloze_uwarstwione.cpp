#include "solver/plaskie/podloze_uwarstwione.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "common/plik_zadania.h"
#include "common/suma_sil.h"
#include "solver/plik_roboczy.h"
#include "solver/pliki_tymczasowe.h"
#include "solver/prety/iteracja_pretow.h"
#include "solver/rekordy_robocze.h"

namespace qd6::kalder {

std::vector<ProfilPodloza> ProfilePodloza(const std::vector<TPodloze>& tgr) {
  std::vector<ProfilPodloza> profile;
  for (const TPodloze& t : tgr) {
    if (profile.empty() || t.Numer > profile.back().numer) {
      ProfilPodloza p;
      p.numer = t.Numer;
      p.a = t.Wartosc64;
      p.c = t.Wartosc80;
      p.bezRozciagania = t.Jednostronne != 0;
      p.najmniejsze = t.GranicaOdrywania;
      p.nosnosc = t.Ograniczone != 0;
      p.graniczne = t.GranicaNosnosci;
      profile.push_back(p);
    }
    profile.back().warstwy.push_back({t.C * 1000.0, t.Wartosc52, t.Wartosc56, t.CiezarObjetosciowy});
  }
  return profile;
}

long double CalkaBoussinesqa(long double rho2, long double zb, long double zt) {
  static constexpr long double x[4] = {-0.861136311594052575224L, -0.339981043584856264803L,
                                       0.339981043584856264803L, 0.861136311594052575224L};
  static constexpr long double w[4] = {0.347854845137453857373L, 0.652145154862546142627L,
                                       0.652145154862546142627L, 0.347854845137453857373L};
  const long double L = zb - zt;
  const int n = L <= 2 ? 1 : static_cast<int>(std::floor(L / 2)) + 1;
  const long double h = L / n;
  long double suma = 0;
  for (int k = 0; k < n; ++k) {
    const long double srodek = zt + (k + 0.5L) * h;
    for (int g = 0; g < 4; ++g) {
      const long double z = srodek + x[g] * h / 2;
      suma += w[g] * z * z * z / std::pow(rho2 + z * z, 2.5L);
    }
  }
  return suma * h / 2;
}

double NaprezenieWlasnePodloza(const ProfilPodloza& p, double a, double z, double c) {
  double sigma = 0, gora = 0;
  for (std::size_t k = 0; k < p.warstwy.size(); ++k) {
    const auto& w = p.warstwy[k];
    sigma += k == 0 ? w.gamma * (c + std::min(z, w.dno)) : w.gamma * (std::min(z, w.dno) - gora);
    if (z <= w.dno) break;
    gora = w.dno;
  }
  return a * sigma;
}

namespace {

// The solver nodes of a plane element's subsoil record (slots at 264).
void WezlyRekordu(const TElementPodloza& r, std::int32_t wezly[5]) {
  std::memcpy(wezly, reinterpret_cast<const unsigned char*>(&r) + 264, 5 * sizeof(std::int32_t));
}

double CzynnikPoziomy(const TElementPodloza& r) {
  double W = 0;
  std::memcpy(&W, reinterpret_cast<const unsigned char*>(&r) + 304, sizeof W);
  return W;
}

}  // namespace

bool IteracjaPodlozaUwarstwionego(Solver& s, int iteracja, int schemat) {
  auto Blad = [&](const char* tekst, const std::string& plik) {
    s.Okno().Komunikat({"BŁĄD", tekst, plik});
    return false;
  };
  std::vector<TPodloze> tgr;
  CzytajWejscie(s, "TGR", tgr);
  const std::vector<ProfilPodloza> profile = ProfilePodloza(tgr);
  auto Profil = [&](int numer) -> const ProfilPodloza* {
    for (const auto& p : profile)
      if (p.numer == numer) return &p;
    return nullptr;
  };
  std::vector<TElementPodloza> win;
  PlikRoboczy plikWin;
  if (!plikWin.Otworz(s.PlikTymczasowy("MacWin.$$$"), tymczasowe::MacWin) || !plikWin.CzytajWszystkie(win))
    return Blad("Błąd odczytu pliku", "MacWin.$$$");
  plikWin.Zamknij();
  const std::size_t N = win.size();
  if (N == 0) return true;
  std::vector<long double> u;
  if (!CzytajPrzemieszczeniaIteracji(s, u)) return false;
  const int NEQ = static_cast<int>(u.size());
  auto U = [&](std::int32_t e) { return e >= 1 && e <= NEQ ? u[e - 1] : 0.0L; };

  // The non-linear statics keeps the state of every subsoil node in the
  // correction table, after the bars, the plane elements and the supports.
  // The first step of a case clears the states an earlier case left; the
  // later ones judge.
  const bool nieliniowa = schemat > 0;
  const bool kontakt = nieliniowa && iteracja >= 2;
  std::vector<TKorektaSztywnosci> kor;
  std::size_t pierwszy = 0;
  std::int64_t podpory = 0;
  if (nieliniowa) {
    const TNaglowekZadania& h = s.Naglowek();
    PlikRoboczy pod;
    if (pod.Otworz(s.PlikTymczasowy("MacPod.$$$"), tymczasowe::MacPod)) podpory = pod.LiczbaRekordow();
    pierwszy = static_cast<std::size_t>(std::max(0, h.LiczbaPretowSolvera) + std::max(0, h.LiczbaPlaskichSolvera) + podpory);
    PlikRoboczy f;
    if (f.Otworz(s.PlikTymczasowy("Korekta.$$$"), tymczasowe::Korekta)) {
      kor.resize(static_cast<std::size_t>(f.LiczbaRekordow()));
      if (!kor.empty() && !f.Czytaj(0, kor.data(), kor.size())) return Blad("Błąd odczytu pliku", "Korekta.$$$");
    }
    if (kor.size() < pierwszy + N) kor.resize(pierwszy + N, TKorektaSztywnosci{});
  }

  // The pressure resultant and the mean settlement of every element; a
  // node held at the bearing limit carries the limit's force, which goes
  // to the loads of the case.
  std::vector<long double> I(N, 0), srednie(N, 0);
  std::vector<TSilaWezlowa> nosnosci;
  long double T = 0;
  for (std::size_t i = 0; i < N; ++i) {
    const TElementPodloza& r = win[i];
    const int n = std::min<int>(r.LiczbaWezlow, 5);
    const ProfilPodloza* p = kontakt ? Profil(r.TypPodloza) : nullptr;
    for (int j = 0; j < n; ++j) {
      const long double uz = U(r.Rownania[j][2]);
      long double R = -r.Sprezyny[j][2].Wartosc() * uz;
      if (nieliniowa) {
        // Each node is judged anew: a node released before comes back when
        // the plate presses it down again.
        TKorektaSztywnosci& k = kor[pierwszy + i];
        for (int d = 0; d < 3; ++d) k.Flagi[3 * j + d] = 0, k.Sily[3 * j + d] = 0;
      }
      if (kontakt && p) {
        TKorektaSztywnosci& k = kor[pierwszy + i];
        const long double A = r.Pola[j].Wartosc();
        if ((p->bezRozciagania || p->nosnosc) && R < A * p->najmniejsze) {
          R = 0;
          k.Flagi[3 * j + 2] = 1;
        }
        if (p->nosnosc && R > A * p->graniczne) {
          R = A * p->graniczne;
          k.Flagi[3 * j + 2] = 1;
          k.Sily[3 * j + 2] = static_cast<double>(-R);
          TSilaWezlowa f{};
          f.Sily[2].Ustaw(R);
          f.Rownania[2] = r.Rownania[j][2];
          f.Schemat = schemat;
          if (f.Rownania[2] > 0) nosnosci.push_back(f);
        }
      }
      I[i] += R;
      T += -R;
      srednie[i] += uz;
    }
    if (n > 0) srednie[i] /= n;
  }
  if (nieliniowa) {
    // With the subsoil carrying the whole vertical load, the pressures are
    // brought to that load. A support or a bar carrying part of it would
    // make this wrong (the springs would settle at a false settlement), so
    // it is left out then.
    std::vector<TSumaSil> sumy;
    const bool same = podpory == 0 && s.Naglowek().LiczbaPretowSolvera <= 0;
    if (kontakt && same && PlikZadania(s.Plik("SUM"), sizeof(TSumaSil)).CzytajWszystkie(sumy) == StanPliku::Ok &&
        static_cast<std::size_t>(schemat) <= sumy.size()) {
      const long double PZ = sumy[static_cast<std::size_t>(schemat - 1)].Sumy[2];
      if (T != 0 && T != PZ)
        for (auto& x : I) x *= PZ / T;
    }
    PlikRoboczy f;
    if (!f.Utworz(s.PlikTymczasowy("Korekta.$$$"), tymczasowe::Korekta) || !f.Dopisz(kor.data(), kor.size()))
      return Blad("Błąd zapisu pliku", "Korekta.$$$");
    // The forces of the nodes at the bearing limit follow the loads and
    // the constant forces the supports' step of this pass wrote.
    if (!nosnosci.empty()) {
      PlikRoboczy sily;
      if (!sily.Otworz(s.PlikTymczasowy("SilWez.$$$"), tymczasowe::SilWez) ||
          !sily.Zapisz(s.elementy.RekordySilWez, nosnosci.data(), nosnosci.size()))
        return Blad("Błąd zapisu pliku", "SilWez.$$$");
      s.elementy.RekordySilWez += static_cast<std::int64_t>(nosnosci.size());
    }
  }

  if (iteracja <= 1) {
    // Centroids of the elements.
    std::vector<long double> X(N, 0), Y(N, 0);
    const auto& xyz = s.wezly.Wspolrzedne;
    for (std::size_t i = 0; i < N; ++i) {
      std::int32_t w[5];
      WezlyRekordu(win[i], w);
      int ile = 0;
      for (int k = 0; k < 5; ++k)
        if (w[k] >= 1 && w[k] <= static_cast<std::int32_t>(xyz.size())) {
          X[i] += xyz[w[k] - 1][0], Y[i] += xyz[w[k] - 1][1];
          ++ile;
        }
      if (ile > 0) X[i] /= ile, Y[i] /= ile;
    }
    // The active depth of each element: down in steps of 0.5 m until the
    // soil's own weight (times a) outweighs the stress of all pressures,
    // at most to the bottom of its profile.
    const long double kBoussinesq = 3 / (2 * std::numbers::pi_v<long double>);
    std::vector<double> glebokosci(N, 0);
    for (std::size_t i = 0; i < N; ++i) {
      const ProfilPodloza* p = Profil(win[i].TypPodloza);
      if (!p || p->warstwy.empty()) continue;
      const double dno = p->warstwy.back().dno;
      double z = 0;
      while (z < dno) {
        z = std::min(z + 0.5, dno);
        long double sigma = 0;
        for (std::size_t j = 0; j < N; ++j) {
          const long double d2 = (X[i] - X[j]) * (X[i] - X[j]) + (Y[i] - Y[j]) * (Y[i] - Y[j]);
          sigma += kBoussinesq * I[j] * z * z * z / std::pow(d2 + static_cast<long double>(z) * z, 2.5L);
        }
        if (NaprezenieWlasnePodloza(*p, p->a, z, p->c) > sigma) break;
      }
      glebokosci[i] = z;
    }
    if (PlikZadania(s.PlikTymczasowy("Hmax.$$$"), tymczasowe::Hmax).ZapiszWszystkieSurowe(glebokosci.data(), N) !=
        StanPliku::Ok)
      return Blad("Błąd zapisu pliku", "Hmax.$$$");
    // The influence coefficients: the settlement of element i under a unit
    // force at element j, over the layers down to i's active depth. The
    // element's own force counts too (at the distance 0, which the start
    // of the first layer's integral at 0.2 m keeps finite): without it an
    // element alone would not settle at all.
    PlikRoboczy apo;
    if (!apo.Utworz(s.PlikTymczasowy("Apo.$$$"), tymczasowe::Apo)) return Blad("Błąd zapisu pliku", "Apo.$$$");
    std::vector<Extended10> wiersz(N);
    for (std::size_t i = 0; i < N; ++i) {
      const ProfilPodloza* p = Profil(win[i].TypPodloza);
      for (std::size_t j = 0; j < N; ++j) {
        long double c = 0;
        const long double d2 = (X[i] - X[j]) * (X[i] - X[j]) + (Y[i] - Y[j]) * (Y[i] - Y[j]);
        for (std::size_t k = 0; p && k < p->warstwy.size(); ++k) {
          const auto& w = p->warstwy[k];
          const double zt = k == 0 ? 0.2 : p->warstwy[k - 1].dno;
          const double zb = std::min(w.dno, glebokosci[i]);
          // The oedometric modulus of the layer.
          const long double M0 = w.E * (1 - w.nu) / ((1 + w.nu) * (1 - 2 * w.nu));
          // Boussinesq: a point force P gives the vertical stress
          // 3P/(2 pi) z^3 / (rho^2 + z^2)^(5/2), the same factor as the
          // active depth above; over a wide loaded area it adds up to the
          // pressure, so a layer h thick compresses by p h / M0.
          if (zb > zt && M0 > 0) c += kBoussinesq / M0 * CalkaBoussinesqa(d2, zb, zt);
        }
        wiersz[j].Ustaw(c);
      }
      if (!apo.Dopisz(wiersz.data(), N)) return Blad("Błąd zapisu pliku", "Apo.$$$");
      s.Okno().PrzetworzKomunikaty();
    }
  }

  // Settlements, then springs.
  PlikRoboczy apo;
  if (!apo.Otworz(s.PlikTymczasowy("Apo.$$$"), tymczasowe::Apo)) return Blad("Błąd odczytu pliku", "Apo.$$$");
  std::vector<Extended10> wiersz(N);
  for (std::size_t i = 0; i < N; ++i) {
    if (!apo.Czytaj(static_cast<std::int64_t>(i * N), wiersz.data(), N)) return Blad("Błąd odczytu pliku", "Apo.$$$");
    long double osiadanie = 0;
    for (std::size_t j = 0; j < N; ++j) osiadanie -= wiersz[j].Wartosc() * I[j];
    if (iteracja >= 2) osiadanie = (osiadanie + srednie[i]) / 2;
    const long double k = osiadanie == 0 ? 1e20L : std::fabs(I[i] / osiadanie);
    if (!(k > 0)) continue;
    TElementPodloza& r = win[i];
    const int n = std::min<int>(r.LiczbaWezlow, 5);
    long double A = 0;
    for (int j = 0; j < n; ++j) A += r.Pola[j].Wartosc();
    if (!(A > 0)) continue;
    const double W = CzynnikPoziomy(r);
    for (int j = 0; j < n; ++j) {
      const long double kz = r.Pola[j].Wartosc() / A * k;
      r.Sprezyny[j][0].Ustaw(kz * W);
      r.Sprezyny[j][1].Ustaw(kz * W);
      r.Sprezyny[j][2].Ustaw(kz);
    }
  }
  apo.Zamknij();
  if (!plikWin.Utworz(s.PlikTymczasowy("MacWin.$$$"), tymczasowe::MacWin) || !plikWin.Dopisz(win.data(), N))
    return Blad("Błąd zapisu pliku", "MacWin.$$$");
  return true;
}

bool NiezgodnoscPodlozaUwarstwionego(Solver& s, double& niezgodnosc, bool nieliniowa) {
  niezgodnosc = 0;
  auto Blad = [&](const char* tekst, const std::string& plik) {
    s.Okno().Komunikat({"BŁĄD", tekst, plik});
    return false;
  };
  PlikRoboczy plikApo;
  if (!plikApo.Otworz(s.PlikTymczasowy("Apo.$$$"), tymczasowe::Apo)) return true;
  std::vector<TElementPodloza> win;
  PlikRoboczy plikWin;
  if (!plikWin.Otworz(s.PlikTymczasowy("MacWin.$$$"), tymczasowe::MacWin)) return Blad("Błąd odczytu pliku", "MacWin.$$$");
  win.resize(static_cast<std::size_t>(plikWin.LiczbaRekordow()));
  if (!win.empty() && !plikWin.Czytaj(0, win.data(), win.size())) return Blad("Błąd odczytu pliku", "MacWin.$$$");
  plikWin.Zamknij();
  const std::size_t N = win.size();
  if (N == 0) return true;
  if (plikApo.LiczbaRekordow() < static_cast<std::int64_t>(N * N)) return Blad("Błąd odczytu pliku", "Apo.$$$");
  std::vector<long double> u;
  if (!CzytajPrzemieszczeniaIteracji(s, u)) return false;
  const int NEQ = static_cast<int>(u.size());
  auto U = [&](std::int32_t e) { return e >= 1 && e <= NEQ ? u[e - 1] : 0.0L; };

  // In the non-linear statics the states the pass was solved with: a node
  // let go by the tension cut-off has no spring in it (its entry follows
  // the bars, the plane elements and the supports in the correction table).
  std::vector<TKorektaSztywnosci> kor;
  std::size_t pierwszy = 0;
  if (nieliniowa && s.LicznikIteracji > 0) {
    const TNaglowekZadania& h = s.Naglowek();
    std::int64_t podpory = 0;
    PlikRoboczy pod;
    if (pod.Otworz(s.PlikTymczasowy("MacPod.$$$"), tymczasowe::MacPod)) podpory = pod.LiczbaRekordow();
    pierwszy = static_cast<std::size_t>(std::max(0, h.LiczbaPretowSolvera) + std::max(0, h.LiczbaPlaskichSolvera) + podpory);
    PlikRoboczy f;
    if (f.Otworz(s.PlikTymczasowy("Korekta.$$$"), tymczasowe::Korekta)) {
      kor.resize(static_cast<std::size_t>(f.LiczbaRekordow()));
      if (!kor.empty() && !f.Czytaj(0, kor.data(), kor.size())) return Blad("Błąd odczytu pliku", "Korekta.$$$");
    }
  }
  auto Zwolniony = [&](std::size_t i, int j) {
    return pierwszy + i < kor.size() && kor[pierwszy + i].Flagi[3 * j + 2] != 0;
  };

  // The pressure resultant of every element under the springs it was
  // solved with, the displacement those springs saw (the mean of its nodes
  // weighted by their areas, as the spring is shared) and the plain mean of
  // its nodes, which the spring update takes. An element with a node let
  // go is not compared: its spring stands for the nodes that press, not
  // for its settlement (its pressure still loads the soil of the others).
  std::vector<long double> I(N, 0), przemieszczenia(N, 0), srednie(N, 0);
  std::vector<bool> porownywany(N, true);
  for (std::size_t i = 0; i < N; ++i) {
    const TElementPodloza& r = win[i];
    const int n = std::min<int>(r.LiczbaWezlow, 5);
    long double A = 0;
    for (int j = 0; j < n; ++j) {
      const long double uz = U(r.Rownania[j][2]);
      // A node let go carries nothing, one at the bearing limit the
      // limit's force.
      if (Zwolniony(i, j)) {
        porownywany[i] = false;
        I[i] += -kor[pierwszy + i].Sily[3 * j + 2];
      } else {
        I[i] += -r.Sprezyny[j][2].Wartosc() * uz;
      }
      przemieszczenia[i] += r.Pola[j].Wartosc() * uz;
      srednie[i] += uz;
      A += r.Pola[j].Wartosc();
    }
    if (A > 0) przemieszczenia[i] /= A;
    if (n > 0) srednie[i] /= n;
  }
  long double najwieksze = 0, roznica = 0;
  std::vector<Extended10> wiersz(N);
  for (std::size_t i = 0; i < N; ++i) {
    if (!porownywany[i]) continue;
    if (!plikApo.Czytaj(static_cast<std::int64_t>(i * N), wiersz.data(), N)) return Blad("Błąd odczytu pliku", "Apo.$$$");
    long double osiadanie = 0;
    for (std::size_t j = 0; j < N; ++j) osiadanie -= wiersz[j].Wartosc() * I[j];
    najwieksze = std::max({najwieksze, std::fabs(osiadanie), std::fabs(przemieszczenia[i])});
    // The settlement against the displacement the springs saw. Where the
    // node shares of an element differ (a triangle), the update's plain
    // mean differs from that by a little even once the springs have
    // settled (they then hold the two means' average to the settlement);
    // that difference is the mesh's, not the soil's, and is taken off.
    roznica = std::max(roznica, std::fabs(osiadanie - przemieszczenia[i] - (przemieszczenia[i] - srednie[i])));
  }
  if (najwieksze > 0) niezgodnosc = static_cast<double>(roznica / najwieksze);
  return true;
}

}  // namespace qd6::kalder
