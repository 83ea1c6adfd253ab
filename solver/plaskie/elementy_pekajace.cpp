#include "solver/plaskie/elementy_pekajace.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "common/rekordy_modelu.h"
#include "common/rekordy_solvera.h"
#include "common/rekordy_wynikow.h"
#include "common/tensory_plaskie.h"
#include "solver/plaskie/rekordy_plaskie.h"
#include "solver/plik_roboczy.h"
#include "solver/pliki_tymczasowe.h"
#include "solver/prety/dane_pretow.h"
#include "solver/prety/iteracja_pretow.h"
#include "solver/rekordy_robocze.h"

namespace qd6::kalder {

bool PrzekroczoneKryterium(int c, double L, double sx, double sy, double sz, double txy, double nu, double k) {
  double s1 = 0, s2 = 0, kat = 0;
  NaprezeniaGlowneElementu(s1, s2, sy, sx, txy, kat);
  switch (c) {
    case 1: return sx > L;
    case 2: return sx < L;
    case 3: return sy > L;
    case 4: return sy < L;
    case 5: return std::fabs(txy) > L;
    case 6: return s1 > L;
    case 7: return s2 < L;
    case 8: return std::fabs(s1 + s2) / 2 > L;
    case 9:
    case 10: return false;
    default:
      return c > 10 && c < 100 && NaprezenieZastepczeObliczen(c - 10, sx, sy, sz, txy, nu, k) > L;
  }
}

namespace {

// The correction table as the last step left it, at least one record per
// bar and plane element. False on a file error (reported).
bool CzytajKorekty(Solver& s, std::vector<TKorektaSztywnosci>& kor) {
  const TNaglowekZadania& h = s.Naglowek();
  const std::size_t ile =
      static_cast<std::size_t>(std::max(0, h.LiczbaPretowSolvera) + std::max(0, h.LiczbaPlaskichSolvera));
  kor.clear();
  PlikRoboczy f;
  if (f.Otworz(s.PlikTymczasowy("Korekta.$$$"), tymczasowe::Korekta)) {
    kor.resize(static_cast<std::size_t>(f.LiczbaRekordow()));
    if (!kor.empty() && !f.Czytaj(0, kor.data(), kor.size()))
      return PrzerwijObliczenia(s, "BŁĄD", "Błąd odczytu pliku", "Korekta.$$$");
  }
  if (kor.size() < ile) kor.resize(ile, TKorektaSztywnosci{});
  return true;
}

bool ZapiszKorekty(Solver& s, const std::vector<TKorektaSztywnosci>& kor) {
  PlikRoboczy f;
  if (!f.Utworz(s.PlikTymczasowy("Korekta.$$$"), tymczasowe::Korekta) || !f.Dopisz(kor.data(), kor.size()))
    return PrzerwijObliczenia(s, "BŁĄD", "Błąd zapisu pliku", "Korekta.$$$");
  return true;
}

}  // namespace

bool NaprezeniaPlaskichIteracji(Solver& s, int schemat, const std::vector<bool>& ktore,
                                std::vector<std::array<double, 4>>& naprezenia) {
  const int plaskie = std::max(0, s.Naglowek().LiczbaPlaskichSolvera);
  naprezenia.assign(static_cast<std::size_t>(plaskie), {0, 0, 0, 0});
  if (plaskie == 0) return true;
  std::vector<long double> u;
  if (!CzytajPrzemieszczeniaIteracji(s, u)) return false;
  const int NEQ = static_cast<int>(u.size());
  PlikRoboczy psw;
  if (!psw.Otworz(s.PlikTymczasowy("MacPSW.$$$"), tymczasowe::MacPSW))
    return PrzerwijObliczenia(s, "BŁĄD", "Błąd odczytu pliku", "MacPSW.$$$");
  std::vector<TWynikPlaskiego> swp;
  if (!CzytajBlok(PlikZadania(s.Plik("SWP"), sizeof(TWynikPlaskiego)), schemat, plaskie, swp))
    return PrzerwijObliczenia(s, "BŁĄD", "Błąd odczytu pliku", s.zadanie.Nazwa + ".SWP");
  auto m = std::make_unique<TMacierzNaprezenPlaskiego>();
  for (int e = 0; e < plaskie; ++e) {
    if (!ktore.empty() && (static_cast<std::size_t>(e) >= ktore.size() || !ktore[static_cast<std::size_t>(e)]))
      continue;
    if (!psw.Czytaj(e, m.get())) return PrzerwijObliczenia(s, "BŁĄD", "Błąd odczytu pliku", "MacPSW.$$$");
    const int nn = std::min<int>(m->LiczbaWezlow, 5);
    for (int r = 0; r < 4; ++r) {
      long double suma = swp[static_cast<std::size_t>(e)].Naprezenia[r];
      for (int j = 0; j < 6 * nn; ++j) {
        const std::int32_t q = m->Rownania[j];
        if (q >= 1 && q <= NEQ) suma += m->S[r][j].Wartosc() * u[q - 1];
      }
      naprezenia[static_cast<std::size_t>(e)][static_cast<std::size_t>(r)] = static_cast<double>(suma);
    }
  }
  return true;
}

bool KorektyElementowPekajacych(Solver& s, int schemat) {
  const TNaglowekZadania& h = s.Naglowek();
  const int prety = std::max(0, h.LiczbaPretowSolvera), plaskie = std::max(0, h.LiczbaPlaskichSolvera);
  if (plaskie == 0) return true;
  std::vector<TDaneSolveraPLS> pls;
  CzytajWejscie(s, "PLS", pls);
  if (std::none_of(pls.begin(), pls.end(), [](const TDaneSolveraPLS& p) { return p.Dane.Znacznik % 100 != 0; }))
    return true;
  std::vector<TMaterial> mat;
  CzytajWejscie(s, "MAT", mat);
  std::vector<TKorektaSztywnosci> kor;
  if (!CzytajKorekty(s, kor)) return false;
  // Only the marked elements still in the stiffness are judged.
  std::vector<bool> ktore(static_cast<std::size_t>(plaskie), false);
  for (int e = 0; e < plaskie && e < static_cast<int>(pls.size()); ++e)
    ktore[static_cast<std::size_t>(e)] = pls[static_cast<std::size_t>(e)].Dane.Znacznik % 100 != 0 &&
                                         kor[static_cast<std::size_t>(prety + e)].Flagi[0] != 1;
  std::vector<std::array<double, 4>> sig;
  if (!NaprezeniaPlaskichIteracji(s, schemat, ktore, sig)) return false;
  for (int e = 0; e < plaskie && e < static_cast<int>(pls.size()); ++e) {
    if (!ktore[static_cast<std::size_t>(e)]) continue;
    const TElementPlaski& d = pls[static_cast<std::size_t>(e)].Dane;
    double nu = 0, wsp = 0;
    if (d.Material >= 1 && d.Material <= mat.size()) {
      nu = mat[d.Material - 1].Ni;
      wsp = mat[d.Material - 1].OstatniaWartosc;
    }
    const auto& q = sig[static_cast<std::size_t>(e)];
    if (PrzekroczoneKryterium(d.Znacznik % 100, d.WartoscZnacznika * 1000.0, q[0], q[1], q[2], q[3], nu, wsp))
      kor[static_cast<std::size_t>(prety + e)].Flagi[0] = 1;
  }
  return ZapiszKorekty(s, kor);
}

bool NaprezeniaBlonoweIteracji(Solver& s, int schemat) {
  const TNaglowekZadania& h = s.Naglowek();
  const int prety = std::max(0, h.LiczbaPretowSolvera), plaskie = std::max(0, h.LiczbaPlaskichSolvera);
  if (plaskie == 0) return true;
  std::vector<TKorektaSztywnosci> kor;
  std::vector<std::array<double, 4>> sig;
  if (!CzytajKorekty(s, kor) || !NaprezeniaPlaskichIteracji(s, schemat, {}, sig)) return false;
  for (int e = 0; e < plaskie; ++e) {
    TKorektaSztywnosci& k = kor[static_cast<std::size_t>(prety + e)];
    const auto& q = sig[static_cast<std::size_t>(e)];
    k.Sily[0] = q[0];
    k.Sily[1] = q[1];
    k.Sily[2] = q[3];
  }
  return ZapiszKorekty(s, kor);
}

}  // namespace qd6::kalder
