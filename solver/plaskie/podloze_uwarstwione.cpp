#include "solver/plaskie/podloze_uwarstwione.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

#include "common/plik_zadania.h"
#include "common/suma_sil.h"
#include "solver/plik_roboczy.h"
#include "solver/pliki_tymczasowe.h"
#include "solver/prety/iteracja_pretow.h"
#include "solver/rekordy_robocze.h"

namespace qd6::kalder {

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

bool BladPodloza(Solver& s, const char* tekst, const std::string& plik) {
  s.Okno().Komunikat({"BŁĄD", tekst, plik});
  return false;
}

// One step of the layered subsoil: its elements, the solution and, in the
// non-linear statics, the states of its nodes in the correction table.
struct KrokPodloza {
  Solver& s;
  int iteracja, schemat;
  std::vector<ProfilPodloza> profile;
  std::vector<TElementPodloza> win;
  std::vector<long double> u;
  // The non-linear statics keeps the state of every subsoil node in the
  // correction table, after the bars, the plane elements and the supports.
  bool nieliniowa = false, kontakt = false;
  std::vector<TKorektaSztywnosci> kor;
  std::size_t pierwszy = 0;
  std::int64_t podpory = 0;
  // The pressure resultant and the mean settlement of every element, and
  // the total of the pressures.
  std::vector<long double> I, srednie;
  long double T = 0;
  // The forces of the nodes held at the bearing limit.
  std::vector<TSilaWezlowa> nosnosci;

  KrokPodloza(Solver& solver, int it, int sch) : s(solver), iteracja(it), schemat(sch) {}
  const ProfilPodloza* Profil(int numer) const {
    for (const auto& p : profile)
      if (p.numer == numer) return &p;
    return nullptr;
  }
  long double U(std::int32_t e) const {
    return e >= 1 && e <= static_cast<int>(u.size()) ? u[e - 1] : 0.0L;
  }
};

// The states of the subsoil nodes the step judges: the first step of a
// case clears the states an earlier case left; the later ones judge.
bool CzytajStanyPodloza(KrokPodloza& k) {
  Solver& s = k.s;
  const TNaglowekZadania& h = s.Naglowek();
  PlikRoboczy pod;
  if (pod.Otworz(s.PlikTymczasowy("MacPod.$$$"), tymczasowe::MacPod)) k.podpory = pod.LiczbaRekordow();
  k.pierwszy =
      static_cast<std::size_t>(std::max(0, h.LiczbaPretowSolvera) + std::max(0, h.LiczbaPlaskichSolvera) + k.podpory);
  PlikRoboczy f;
  if (f.Otworz(s.PlikTymczasowy("Korekta.$$$"), tymczasowe::Korekta)) {
    k.kor.resize(static_cast<std::size_t>(f.LiczbaRekordow()));
    if (!k.kor.empty() && !f.Czytaj(0, k.kor.data(), k.kor.size()))
      return BladPodloza(s, "Błąd odczytu pliku", "Korekta.$$$");
  }
  if (k.kor.size() < k.pierwszy + k.win.size()) k.kor.resize(k.pierwszy + k.win.size(), TKorektaSztywnosci{});
  return true;
}

// The pressure resultant and the mean settlement of every element; a node
// held at the bearing limit carries the limit's force, which goes to the
// loads of the case.
void NaciskiElementow(KrokPodloza& k) {
  const std::size_t N = k.win.size();
  k.I.assign(N, 0);
  k.srednie.assign(N, 0);
  for (std::size_t i = 0; i < N; ++i) {
    const TElementPodloza& r = k.win[i];
    const int n = std::min<int>(r.LiczbaWezlow, 5);
    const ProfilPodloza* p = k.kontakt ? k.Profil(r.TypPodloza) : nullptr;
    for (int j = 0; j < n; ++j) {
      const long double uz = k.U(r.Rownania[j][2]);
      long double R = -r.Sprezyny[j][2].Wartosc() * uz;
      if (k.nieliniowa) {
        // Each node is judged anew: a node released before comes back when
        // the plate presses it down again.
        TKorektaSztywnosci& kor = k.kor[k.pierwszy + i];
        for (int d = 0; d < 3; ++d) kor.Flagi[3 * j + d] = 0, kor.Sily[3 * j + d] = 0;
      }
      if (k.kontakt && p) {
        TKorektaSztywnosci& kor = k.kor[k.pierwszy + i];
        const long double A = r.Pola[j].Wartosc();
        if ((p->bezRozciagania || p->nosnosc) && R < A * p->najmniejsze) {
          R = 0;
          kor.Flagi[3 * j + 2] = 1;
        }
        if (p->nosnosc && R > A * p->graniczne) {
          R = A * p->graniczne;
          kor.Flagi[3 * j + 2] = 1;
          kor.Sily[3 * j + 2] = static_cast<double>(-R);
          TSilaWezlowa f{};
          f.Sily[2].Ustaw(R);
          f.Rownania[2] = r.Rownania[j][2];
          f.Schemat = k.schemat;
          if (f.Rownania[2] > 0) k.nosnosci.push_back(f);
        }
      }
      k.I[i] += R;
      k.T += -R;
      k.srednie[i] += uz;
    }
    if (n > 0) k.srednie[i] /= n;
  }
}

// The non-linear statics: the pressures brought to the vertical load of the
// case, the node states to "Korekta.$$$" and the bearing-limit forces to
// "SilWez.$$$".
bool ZapiszStanyPodloza(KrokPodloza& k) {
  Solver& s = k.s;
  // With the subsoil carrying the whole vertical load, the pressures are
  // brought to that load. A support or a bar carrying part of it would make
  // this wrong (the springs would settle at a false settlement), so it is
  // left out then.
  std::vector<TSumaSil> sumy;
  const bool same = k.podpory == 0 && s.Naglowek().LiczbaPretowSolvera <= 0;
  if (k.kontakt && same && PlikZadania(s.Plik("SUM"), sizeof(TSumaSil)).CzytajWszystkie(sumy) == StanPliku::Ok &&
      static_cast<std::size_t>(k.schemat) <= sumy.size()) {
    const long double PZ = sumy[static_cast<std::size_t>(k.schemat - 1)].Sumy[2];
    if (k.T != 0 && k.T != PZ)
      for (auto& x : k.I) x *= PZ / k.T;
  }
  PlikRoboczy f;
  if (!f.Utworz(s.PlikTymczasowy("Korekta.$$$"), tymczasowe::Korekta) || !f.Dopisz(k.kor.data(), k.kor.size()))
    return BladPodloza(s, "Błąd zapisu pliku", "Korekta.$$$");
  // The forces of the nodes at the bearing limit follow the loads and the
  // constant forces the supports' step of this pass wrote.
  if (!k.nosnosci.empty()) {
    PlikRoboczy sily;
    if (!sily.Otworz(s.PlikTymczasowy("SilWez.$$$"), tymczasowe::SilWez) ||
        !sily.Zapisz(s.elementy.RekordySilWez, k.nosnosci.data(), k.nosnosci.size()))
      return BladPodloza(s, "Błąd zapisu pliku", "SilWez.$$$");
    s.elementy.RekordySilWez += static_cast<std::int64_t>(k.nosnosci.size());
  }
  return true;
}

// The first step of a pass: the active depth of every element ("Hmax.$$$")
// and the influence coefficients of every pair ("Apo.$$$").
bool WspolczynnikiWplywu(KrokPodloza& k) {
  Solver& s = k.s;
  const std::size_t N = k.win.size();
  // Centroids of the elements.
  std::vector<long double> X(N, 0), Y(N, 0);
  const auto& xyz = s.wezly.Wspolrzedne;
  for (std::size_t i = 0; i < N; ++i) {
    std::int32_t w[5];
    WezlyRekordu(k.win[i], w);
    int ile = 0;
    for (int j = 0; j < 5; ++j)
      if (w[j] >= 1 && w[j] <= static_cast<std::int32_t>(xyz.size())) {
        X[i] += xyz[w[j] - 1][0], Y[i] += xyz[w[j] - 1][1];
        ++ile;
      }
    if (ile > 0) X[i] /= ile, Y[i] /= ile;
  }
  // The active depth of each element: down in steps of 0.5 m until the
  // soil's own weight (times a) outweighs the stress of all pressures, at
  // most to the bottom of its profile.
  const long double kBoussinesq = 3 / (2 * std::numbers::pi_v<long double>);
  std::vector<double> glebokosci(N, 0);
  for (std::size_t i = 0; i < N; ++i) {
    const ProfilPodloza* p = k.Profil(k.win[i].TypPodloza);
    if (!p || p->warstwy.empty()) continue;
    const double dno = p->warstwy.back().dno;
    double z = 0;
    while (z < dno) {
      z = std::min(z + 0.5, dno);
      long double sigma = 0;
      for (std::size_t j = 0; j < N; ++j) {
        const long double d2 = (X[i] - X[j]) * (X[i] - X[j]) + (Y[i] - Y[j]) * (Y[i] - Y[j]);
        sigma += kBoussinesq * k.I[j] * z * z * z / std::pow(d2 + static_cast<long double>(z) * z, 2.5L);
      }
      if (NaprezenieWlasnePodloza(*p, p->a, z, p->c) > sigma) break;
    }
    glebokosci[i] = z;
  }
  if (PlikZadania(s.PlikTymczasowy("Hmax.$$$"), tymczasowe::Hmax).ZapiszWszystkieSurowe(glebokosci.data(), N) !=
      StanPliku::Ok)
    return BladPodloza(s, "Błąd zapisu pliku", "Hmax.$$$");
  // The influence coefficients: the settlement of element i under a unit
  // force at element j, over the layers down to i's active depth. The
  // element's own force counts too (at the distance 0, which the start of
  // the first layer's integral at 0.2 m keeps finite): without it an
  // element alone would not settle at all.
  PlikRoboczy apo;
  if (!apo.Utworz(s.PlikTymczasowy("Apo.$$$"), tymczasowe::Apo)) return BladPodloza(s, "Błąd zapisu pliku", "Apo.$$$");
  std::vector<Extended10> wiersz(N);
  for (std::size_t i = 0; i < N; ++i) {
    const ProfilPodloza* p = k.Profil(k.win[i].TypPodloza);
    for (std::size_t j = 0; j < N; ++j) {
      long double c = 0;
      const long double d2 = (X[i] - X[j]) * (X[i] - X[j]) + (Y[i] - Y[j]) * (Y[i] - Y[j]);
      for (std::size_t l = 0; p && l < p->warstwy.size(); ++l) {
        const auto& w = p->warstwy[l];
        const double zt = l == 0 ? 0.2 : p->warstwy[l - 1].dno;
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
    if (!apo.Dopisz(wiersz.data(), N)) return BladPodloza(s, "Błąd zapisu pliku", "Apo.$$$");
    s.Okno().PrzetworzKomunikaty();
  }
  return true;
}

// Settlements from the influence coefficients, then the springs of every
// element (pressure over settlement, shared by the nodes' areas), written
// back to "MacWin.$$$".
bool NoweSprezyny(KrokPodloza& k) {
  Solver& s = k.s;
  const std::size_t N = k.win.size();
  PlikRoboczy apo;
  if (!apo.Otworz(s.PlikTymczasowy("Apo.$$$"), tymczasowe::Apo)) return BladPodloza(s, "Błąd odczytu pliku", "Apo.$$$");
  std::vector<Extended10> wiersz(N);
  for (std::size_t i = 0; i < N; ++i) {
    if (!apo.Czytaj(static_cast<std::int64_t>(i * N), wiersz.data(), N))
      return BladPodloza(s, "Błąd odczytu pliku", "Apo.$$$");
    long double osiadanie = 0;
    for (std::size_t j = 0; j < N; ++j) osiadanie -= wiersz[j].Wartosc() * k.I[j];
    if (k.iteracja >= 2) osiadanie = (osiadanie + k.srednie[i]) / 2;
    const long double kz0 = osiadanie == 0 ? 1e20L : std::fabs(k.I[i] / osiadanie);
    if (!(kz0 > 0)) continue;
    TElementPodloza& r = k.win[i];
    const int n = std::min<int>(r.LiczbaWezlow, 5);
    long double A = 0;
    for (int j = 0; j < n; ++j) A += r.Pola[j].Wartosc();
    if (!(A > 0)) continue;
    const double W = CzynnikPoziomy(r);
    for (int j = 0; j < n; ++j) {
      const long double kz = r.Pola[j].Wartosc() / A * kz0;
      r.Sprezyny[j][0].Ustaw(kz * W);
      r.Sprezyny[j][1].Ustaw(kz * W);
      r.Sprezyny[j][2].Ustaw(kz);
    }
  }
  apo.Zamknij();
  PlikRoboczy plikWin;
  if (!plikWin.Utworz(s.PlikTymczasowy("MacWin.$$$"), tymczasowe::MacWin) || !plikWin.Dopisz(k.win.data(), N))
    return BladPodloza(s, "Błąd zapisu pliku", "MacWin.$$$");
  return true;
}

}  // namespace

bool IteracjaPodlozaUwarstwionego(Solver& s, int iteracja, int schemat) {
  KrokPodloza k(s, iteracja, schemat);
  std::vector<TPodloze> tgr;
  CzytajWejscie(s, "TGR", tgr);
  k.profile = ProfilePodloza(tgr);
  {
    PlikRoboczy plikWin;
    if (!plikWin.Otworz(s.PlikTymczasowy("MacWin.$$$"), tymczasowe::MacWin) || !plikWin.CzytajWszystkie(k.win))
      return BladPodloza(s, "Błąd odczytu pliku", "MacWin.$$$");
  }
  if (k.win.empty()) return true;
  if (!CzytajPrzemieszczeniaIteracji(s, k.u)) return false;
  k.nieliniowa = schemat > 0;
  k.kontakt = k.nieliniowa && iteracja >= 2;
  if (k.nieliniowa && !CzytajStanyPodloza(k)) return false;
  NaciskiElementow(k);
  if (k.nieliniowa && !ZapiszStanyPodloza(k)) return false;
  if (iteracja <= 1 && !WspolczynnikiWplywu(k)) return false;
  return NoweSprezyny(k);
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
