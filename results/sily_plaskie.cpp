#include "results/sily_plaskie.h"

#include <algorithm>

#include "results/pliki_wynikow.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

namespace {

bool CzytajPlaster(std::int32_t e) {
  Wyniki& w = Stan();
  TPamiecSilPlaskich& p = w.SilyPlaskie;
  p.Pierwszy = 0;
  const std::int32_t E = w.LiczbaPlaskich(), V = w.LiczbaWariantow();
  if (e < 1 || e > E || V < 1) return false;
  if (!w.Plik("SWP", sizeof(TWynikPlaskiego)).Istnieje()) {
    const std::string nazwa = w.NazwaZadania + ".SWP";
    if (std::find(w.ZgloszonePliki.begin(), w.ZgloszonePliki.end(), nazwa) == w.ZgloszonePliki.end()) {
      w.ZgloszonePliki.push_back(nazwa);
      Komunikat("BŁĄD", "Brak pliku: " + nazwa);
    }
    return false;
  }
  if (!SprawdzPlikWynikow("SWP", sizeof(TWynikPlaskiego), E, V)) return false;
  // Some 20 MB of records at most.
  const std::int32_t porcja = std::clamp<std::int32_t>(200000 / V, 1, 2048);
  const std::int32_t ile = std::min(porcja, E - e + 1);
  p.Rekordy.resize(static_cast<std::size_t>(ile) * V);
  const PlikZadania plik = w.Plik("SWP", sizeof(TWynikPlaskiego));
  for (std::int32_t v = 1; v <= V; ++v)
    if (plik.CzytajZakres(static_cast<std::int64_t>(v - 1) * E + (e - 1), ile,
                          p.Rekordy.data() + static_cast<std::size_t>(v - 1) * ile) != StanPliku::Ok) {
      p.Rekordy.clear();
      return false;
    }
  p.Pierwszy = e;
  p.Liczba = ile;
  p.Warianty = V;
  return true;
}

}  // namespace

bool CzytajWynikPlaskiego(std::int32_t v, std::int32_t e, TWynikPlaskiego& r) {
  Wyniki& w = Stan();
  TPamiecSilPlaskich& p = w.SilyPlaskie;
  if (v < 1 || v > w.LiczbaWariantow()) return false;
  if (p.Pierwszy == 0 || p.Warianty != w.LiczbaWariantow() || e < p.Pierwszy || e >= p.Pierwszy + p.Liczba)
    if (!CzytajPlaster(e)) return false;
  r = p.Rekordy[static_cast<std::size_t>(v - 1) * p.Liczba + (e - p.Pierwszy)];
  return true;
}

void ZapomnijWynikiPlaskie() { Stan().SilyPlaskie = TPamiecSilPlaskich{}; }

}  // namespace qd6::wyniki
