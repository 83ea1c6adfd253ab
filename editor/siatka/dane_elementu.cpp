// The records attached to a plane element by its number (the subgrade of
// .EGR, the pressures of .CIS, the shrinkage of .SKP) follow the element
// when a division makes new pieces of it.
#include <vector>

#include "common/rekordy_plikow.h"
#include "editor/komunikaty.h"
#include "editor/siatka/siatka.h"

namespace qd6::edytor {

namespace {

// After every record of the element a copy for each new piece, in file
// order; the file rewritten only when it held one.
template <PlikZadania PlikiZadania::*Plik>
void PowielRekordy(Edytor& e, std::int32_t element, const std::vector<std::int32_t>& nowe) {
  using Rekord = typename RekordPliku<Plik>::Typ;
  const PlikZadania& plik = e.Pliki().*Plik;
  if (!plik.Istnieje()) return;
  std::vector<Rekord> r, wynik;
  if (!CzytajPlik<Plik>(e.Pliki(), r)) return;
  bool jest = false;
  for (const Rekord& x : r) {
    wynik.push_back(x);
    if (x.Element != element) continue;
    jest = true;
    for (std::int32_t n : nowe) {
      wynik.push_back(x);
      wynik.back().Element = n;
    }
  }
  if (jest) static_cast<void>(ZapisUdany(e, plik, plik.ZapiszWszystkie(wynik)));  // its message is shown
}

}  // namespace

void KopiujDaneElementu(Edytor& e, std::int32_t element, const std::vector<std::int32_t>& nowe) {
  if (nowe.empty()) return;
  PlikiZadania& pl = e.Pliki();
  const bool podloze = pl.EGR.Istnieje(), obciazenia = pl.CIS.Istnieje() || pl.SKP.Istnieje();
  if (e.Naglowek().PelneCofnij) {
    // The automatic correction is off: the user checks before calculating.
    std::uint8_t& z = e.Obliczenia.ZnacznikDoSprawdzenia;
    if (podloze && obciazenia) z = 4;
    else if (obciazenia) z = 3;
    else if (podloze) z = 2;
    return;
  }
  if (podloze) {
    // Only the element's first subgrade record, through the list the
    // calculation checks keep.
    std::vector<TPodlozeElementu>& lista = e.Obliczenia.PodlozeElementow;
    if (lista.empty() && !CzytajPlik<&PlikiZadania::EGR>(pl, lista)) lista.clear();
    for (std::size_t i = 0; i < lista.size(); ++i) {
      if (lista[i].Element != element) continue;
      const TPodlozeElementu wzor = lista[i];
      for (std::int32_t n : nowe) {
        lista.push_back(wzor);
        lista.back().Element = n;
      }
      static_cast<void>(ZapisUdany(e, pl.EGR, pl.EGR.ZapiszWszystkie(lista)));  // its message is shown
      break;
    }
  }
  PowielRekordy<&PlikiZadania::CIS>(e, element, nowe);
  PowielRekordy<&PlikiZadania::SKP>(e, element, nowe);
}

}  // namespace qd6::edytor
