// The data that hang on the nodes and bars of a duplicated motif carried over
// to each copy: line hinges always; supports and loads as the duplication
// dialog chose. Each file is read whole, the copies of its records appended
// with their node or bar numbers taken through the maps of the copy, and the
// file written back.
#include <algorithm>

#include "common/rekordy_obciazen.h"
#include "common/rekordy_podpor.h"
#include "common/zadanie_pliki.h"
#include "editor/edycja/edycja.h"
#include "editor/komunikaty.h"
#include "editor/model.h"

namespace qd6::edytor {

namespace {

// The mapped number of an item, 0 when it has no copy.
std::int32_t Mapuj(const std::vector<std::int32_t>& mapa, std::int32_t k) {
  return k >= 1 && static_cast<std::size_t>(k) <= mapa.size() ? mapa[k - 1] : 0;
}

// Appends to file f a copy of each of its first `ile` records whose item
// (read and set by `pole`) has a copy; returns false when nothing was read.
template <class T, class Pole>
void PowielRekordy(const PlikZadania& f, std::size_t ile, const std::vector<std::int32_t>& mapa, Pole pole) {
  std::vector<T> r;
  if (!f.Istnieje() || !CzytajRekordy(f, r)) return;
  const std::size_t n = std::min(ile, r.size());
  bool dopisane = false;
  for (std::size_t i = 0; i < n; ++i) {
    const std::int32_t m = Mapuj(mapa, pole(r[i]));
    if (m <= 0) continue;
    T kopia = r[i];
    pole(kopia) = m;
    r.push_back(kopia);
    dopisane = true;
  }
  if (dopisane) ZapisUdany(f, f.ZapiszWszystkie(r));
}

}  // namespace

TLiczbyPrzedPowieleniem LiczbyPrzedPowieleniem(Edytor& e) {
  const PlikiZadania& pl = e.Pliki();
  return {static_cast<std::size_t>(pl.SKU.LiczbaRekordow()), static_cast<std::size_t>(pl.LIB.LiczbaRekordow()),
          static_cast<std::size_t>(pl.TEM.LiczbaRekordow())};
}

void PowielDaneElementow(Edytor& e, const std::vector<std::int32_t>& mapaWezlow,
                         const std::vector<std::int32_t>& mapaPretow, const TLiczbyPrzedPowieleniem& liczby) {
  const StanEdycji& s = e.Edycja;
  PlikiZadania& pl = e.Pliki();
  // Line hinges go with their nodes always.
  PowielRekordy<TPrzegubLiniowy>(pl.PGP, SIZE_MAX, mapaWezlow,
                                 [](TPrzegubLiniowy& p) -> std::int32_t& { return p.Wezel; });
  if (s.TezPodpory && pl.POD.Istnieje()) {
    // A support is copied to a node that has none; its further nodes are
    // mapped where they have copies.
    e.PodporyWezlow.clear();
    CzytajRekordy(pl.POD, e.PodporyWezlow);
    const std::size_t n = e.PodporyWezlow.size();
    for (std::size_t i = 0; i < n; ++i) {
      TPodpora p = e.PodporyWezlow[i];
      const std::int32_t m = Mapuj(mapaWezlow, p.Wezel);
      if (m <= 0) continue;
      const bool jest = std::any_of(e.PodporyWezlow.begin(), e.PodporyWezlow.end(),
                                    [m](const TPodpora& q) { return q.Wezel == m; });
      if (jest) continue;
      p.Wezel = m;
      for (std::int32_t& w : p.Wezly)
        if (w > 0 && Mapuj(mapaWezlow, w) > 0) w = Mapuj(mapaWezlow, w);
      e.PodporyWezlow.push_back(p);
    }
    e.Naglowek().LiczbaPodpor = static_cast<std::int32_t>(e.PodporyWezlow.size());
    PrzepiszPodpory(e);
  }
  if (!s.TezObciazenie || e.Naglowek().LiczbaSchematow <= 0) return;
  // Of the loads only those there before the duplication are copied, so a
  // copy's loads are not copied again.
  PowielRekordy<TSilaSkupiona>(pl.SKU, liczby.SKU, mapaWezlow,
                               [](TSilaSkupiona& p) -> std::int32_t& { return p.Wezel; });
  PowielRekordy<TObcLiniowe>(pl.LIB, liczby.LIB, mapaPretow, [](TObcLiniowe& p) -> std::int32_t& { return p.Element; });
  PowielRekordy<TTemperatura>(pl.TEM, liczby.TEM, mapaWezlow,
                              [](TTemperatura& p) -> std::int32_t& { return p.Wezel; });
}

}  // namespace qd6::edytor
