#include "solver/plaskie/elementy_pekajace.h"

#include <algorithm>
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
  std::vector<long double> u;
  if (!CzytajPrzemieszczeniaIteracji(s, u)) return false;
  const int NEQ = static_cast<int>(u.size());

  std::vector<TKorektaSztywnosci> kor;
  {
    PlikRoboczy f;
    if (f.Otworz(s.PlikTymczasowy("Korekta.$$$"), tymczasowe::Korekta)) {
      kor.resize(static_cast<std::size_t>(f.LiczbaRekordow()));
      if (!kor.empty() && !f.Czytaj(0, kor.data(), kor.size()))
        return PrzerwijObliczenia(s, "BŁĄD", "Błąd odczytu pliku", "Korekta.$$$");
    }
  }
  if (kor.size() < static_cast<std::size_t>(prety + plaskie))
    kor.resize(static_cast<std::size_t>(prety + plaskie), TKorektaSztywnosci{});
  PlikRoboczy psw;
  if (!psw.Otworz(s.PlikTymczasowy("MacPSW.$$$"), tymczasowe::MacPSW))
    return PrzerwijObliczenia(s, "BŁĄD", "Błąd odczytu pliku", "MacPSW.$$$");
  std::vector<TWynikPlaskiego> swp;
  if (!CzytajBlok(PlikZadania(s.Plik("SWP"), sizeof(TWynikPlaskiego)), schemat, plaskie, swp))
    return PrzerwijObliczenia(s, "BŁĄD", "Błąd odczytu pliku", s.zadanie.Nazwa + ".SWP");
  auto m = std::make_unique<TMacierzNaprezenPlaskiego>();
  for (int e = 0; e < plaskie && e < static_cast<int>(pls.size()); ++e) {
    const TElementPlaski& d = pls[static_cast<std::size_t>(e)].Dane;
    const int c = d.Znacznik % 100;
    TKorektaSztywnosci& k = kor[static_cast<std::size_t>(prety + e)];
    if (c == 0 || k.Flagi[0] == 1) continue;
    if (!psw.Czytaj(e, m.get())) return PrzerwijObliczenia(s, "BŁĄD", "Błąd odczytu pliku", "MacPSW.$$$");
    const int nn = std::min<int>(m->LiczbaWezlow, 5);
    double sig[4];
    for (int r = 0; r < 4; ++r) {
      long double suma = swp[static_cast<std::size_t>(e)].Naprezenia[r];
      for (int j = 0; j < 6 * nn; ++j) {
        const std::int32_t q = m->Rownania[j];
        if (q >= 1 && q <= NEQ) suma += m->S[r][j].Wartosc() * u[q - 1];
      }
      sig[r] = static_cast<double>(suma);
    }
    double nu = 0, wsp = 0;
    if (d.Material >= 1 && d.Material <= mat.size()) {
      nu = mat[d.Material - 1].Ni;
      wsp = mat[d.Material - 1].OstatniaWartosc;
    }
    if (PrzekroczoneKryterium(c, d.WartoscZnacznika * 1000.0, sig[0], sig[1], sig[2], sig[3], nu, wsp)) k.Flagi[0] = 1;
  }
  PlikRoboczy f;
  if (!f.Utworz(s.PlikTymczasowy("Korekta.$$$"), tymczasowe::Korekta) || !f.Dopisz(kor.data(), kor.size()))
    return PrzerwijObliczenia(s, "BŁĄD", "Błąd zapisu pliku", "Korekta.$$$");
  return true;
}

}  // namespace qd6::kalder
