#include "solver/prety/iteracja_pretow.h"

#include <algorithm>
#include <vector>

#include "common/plik_zadania.h"
#include "common/rekordy_wynikow.h"
#include "solver/macierz_pasmowa.h"
#include "solver/pliki_tymczasowe.h"
#include "solver/plik_roboczy.h"
#include "solver/procedury_numeryczne.h"
#include "solver/rekordy_robocze.h"

namespace qd6::kalder {

bool SilyOsioweIteracji(Solver& s, int przebieg) {
  const TNaglowekZadania& h = s.Naglowek();
  const int prety = std::max(0, h.LiczbaPretowSolvera);
  const int NEQ = std::max(0, h.LiczbaRownan);
  std::vector<TKorektaSztywnosci> korekty(static_cast<std::size_t>(prety), TKorektaSztywnosci{});
  auto Blad = [&](const std::string& plik) {
    s.Okno().Komunikat("BŁĄD", "Błąd odczytu pliku", plik, "OK", "");
    return false;
  };
  if (prety > 0) {
    std::vector<long double> u(static_cast<std::size_t>(NEQ), 0.0L);
    PlikRoboczy disp;
    if (NEQ > 0 && (!disp.Otworz(s.PlikTymczasowy("Disp.$$$"), tymczasowe::Disp) ||
                    !CzytajTabliceBlokami(disp, u.data(), NEQ, 0)))
      return Blad("Disp.$$$");
    auto U = [&](std::int32_t e) { return e >= 1 && e <= NEQ ? u[e - 1] : 0.0L; };
    std::vector<TWynikowaPreta> bsw(static_cast<std::size_t>(prety));
    PlikRoboczy plik;
    if (!plik.Otworz(s.PlikTymczasowy("MacBSW.$$$"), tymczasowe::MacBSW) || !plik.Czytaj(0, bsw.data(), prety))
      return Blad("MacBSW.$$$");
    // The part of the first-end force that the loads on the bar give.
    PlikZadania swb(s.Plik("SWB"), sizeof(TWynikPreta));
    std::vector<TWynikPreta> blok(static_cast<std::size_t>(prety), TWynikPreta{});
    if (swb.CzytajZakres(static_cast<std::int64_t>(przebieg - 1) * prety, prety, blok.data()) != StanPliku::Ok)
      std::fill(blok.begin(), blok.end(), TWynikPreta{});
    const bool kratownica = h.TypModelu == 1 || h.TypModelu == 2;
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
      korekty[b].Sily[0] = static_cast<double>(-A);
    }
  }
  PlikRoboczy korekta;
  if (!korekta.Utworz(s.PlikTymczasowy("Korekta.$$$"), tymczasowe::Korekta)) return Blad("Korekta.$$$");
  for (const auto& k : korekty)
    if (!korekta.Dopisz(&k)) return Blad("Korekta.$$$");
  korekta.Zamknij();
  return true;
}

}  // namespace qd6::kalder
