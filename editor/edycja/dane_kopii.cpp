// The data that hang on the nodes and bars of a duplicated motif carried over
// to each copy: line hinges always; supports and loads as the duplication
// dialog chose. Each file is read whole, the copies of its records appended
// with their node or bar numbers taken through the maps of the copy, and the
// file written back.
#include <algorithm>
#include <cstdlib>

#include "common/rekordy_obciazen.h"
#include "common/rekordy_podpor.h"
#include "common/zadanie_pliki.h"
#include "editor/edycja/edycja.h"
#include "editor/komunikaty.h"
#include "editor/model.h"
#include "editor/geometria.h"

namespace qd6::edytor {

namespace {

// The mapped number of an item, 0 when it has no copy.
std::int32_t Mapuj(const std::vector<std::int32_t>& mapa, std::int32_t k) {
  return k >= 1 && static_cast<std::size_t>(k) <= mapa.size() ? mapa[k - 1] : 0;
}

// Appends to file f a copy of each of its first `ile` records that
// `kopiuj` turns into its copy (false: the record has none), and writes
// the file back when a copy was made.
template <class T, class Kopiuj>
void PowielRekordyPrzez(const Edytor& e, const PlikZadania& f, std::size_t ile, Kopiuj kopiuj) {
  std::vector<T> r;
  if (!f.Istnieje() || !CzytajRekordy(f, r)) return;
  const std::size_t przed = r.size(), n = std::min(ile, przed);
  for (std::size_t i = 0; i < n; ++i) {
    T kopia = r[i];
    if (kopiuj(kopia)) r.push_back(kopia);
  }
  if (r.size() > przed) static_cast<void>(ZapisUdany(e, f, f.ZapiszWszystkie(r)));  // its message is shown
}

// The same for records of one item (read and set by `pole`) that has a copy.
template <class T, class Pole>
void PowielRekordy(const Edytor& e, const PlikZadania& f, std::size_t ile, const std::vector<std::int32_t>& mapa, Pole pole) {
  PowielRekordyPrzez<T>(e, f, ile, [&](T& kopia) {
    const std::int32_t m = Mapuj(mapa, pole(kopia));
    if (m <= 0) return false;
    pole(kopia) = m;
    return true;
  });
}

// Whether a subgrade record names a bar: every record of a model without
// plane elements, and in shells the ribs, whose record carries the bar's
// end nodes (a shell element's record has no node).
bool PodlozePreta(const Edytor& e, const TPodlozeElementu& g) {
  if (e.LiczbaPlaskich() == 0) return true;
  const std::uint8_t typ = e.TypModelu();
  return (typ == TypModeluZadania::Powloka || typ == TypModeluZadania::PowlokaZebra) && g.Wezel1 > 0;
}

// One subgrade copy per motif element that has a copy: of its first record
// among the `ile` there before the duplication, of the kind `prety` (bars
// or plane elements). A bar switched off (its number negative) passes its
// sign on; the nodes a record names (a bar's ends, a loaded side) become
// their copies, so the copy's subgrade lies on the copy.
void PowielPodloze(const Edytor& e, const PlikZadania& f, std::size_t ile, const std::vector<std::int32_t>& mapa,
                   const std::vector<std::int32_t>& mapaWezlow, bool prety) {
  std::vector<std::uint8_t> wziety(mapa.size() + 1, 0);
  PowielRekordyPrzez<TPodlozeElementu>(e, f, ile, [&](TPodlozeElementu& p) {
    if (PodlozePreta(e, p) != prety) return false;
    const std::int32_t el = std::abs(p.Element), m = Mapuj(mapa, el);
    if (m <= 0 || wziety[el]) return false;
    wziety[el] = 1;
    p.Element = p.Element < 0 ? -m : m;
    for (std::int32_t* w : {&p.Wezel1, &p.Wezel2})
      if (Mapuj(mapaWezlow, *w) > 0) *w = Mapuj(mapaWezlow, *w);
    return true;
  });
}

}  // namespace

TLiczbyPrzedPowieleniem LiczbyPrzedPowieleniem(Edytor& e) {
  const PlikiZadania& pl = e.Pliki();
  TLiczbyPrzedPowieleniem l;
  l.SKU = static_cast<std::size_t>(pl.SKU.LiczbaRekordow());
  l.LIB = static_cast<std::size_t>(pl.LIB.LiczbaRekordow());
  l.TEM = static_cast<std::size_t>(pl.TEM.LiczbaRekordow());
  l.EGR = static_cast<std::size_t>(pl.EGR.LiczbaRekordow());
  l.LIP = static_cast<std::size_t>(pl.LIP.LiczbaRekordow());
  l.CIS = static_cast<std::size_t>(pl.CIS.LiczbaRekordow());
  return l;
}

void PowielDaneElementow(Edytor& e, const std::vector<std::int32_t>& mapaWezlow,
                         const std::vector<std::int32_t>& mapaPretow, const TLiczbyPrzedPowieleniem& liczby) {
  const StanEdycji& s = e.Edycja;
  PlikiZadania& pl = e.Pliki();
  // Line hinges go with their nodes always.
  PowielRekordy<TPrzegubLiniowy>(e, pl.PGP, SIZE_MAX, mapaWezlow,
                                 [](TPrzegubLiniowy& p) -> std::int32_t& { return p.Wezel; });
  if (s.TezPodpory && pl.POD.Istnieje()) {
    // A support is copied to a node that has none; its further nodes are
    // mapped where they have copies.
    e.PodporyWezlow.clear();
    static_cast<void>(CzytajRekordy(pl.POD, e.PodporyWezlow));  // read only: a damaged file gives its whole records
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
  // The subgrade of bars: in a model without plane elements, and the ribs
  // of shells.
  if (s.TezPodloze) PowielPodloze(e, pl.EGR, liczby.EGR, mapaPretow, mapaWezlow, true);
  if (!s.TezObciazenie || e.Naglowek().LiczbaSchematow <= 0) return;
  // Of the loads only those there before the duplication are copied, so a
  // copy's loads are not copied again.
  PowielRekordy<TSilaSkupiona>(e, pl.SKU, liczby.SKU, mapaWezlow,
                               [](TSilaSkupiona& p) -> std::int32_t& { return p.Wezel; });
  PowielRekordy<TObcLiniowe>(e, pl.LIB, liczby.LIB, mapaPretow, [](TObcLiniowe& p) -> std::int32_t& { return p.Element; });
  PowielRekordy<TTemperatura>(e, pl.TEM, liczby.TEM, mapaWezlow,
                              [](TTemperatura& p) -> std::int32_t& { return p.Wezel; });
}

void PowielDanePlaskich(Edytor& e, const std::vector<std::int32_t>& mapaWezlow,
                        const std::vector<std::int32_t>& mapaPlaskich, const TLiczbyPrzedPowieleniem& liczby,
                        const TPunkt3& przesuniecie) {
  const StanEdycji& s = e.Edycja;
  PlikiZadania& pl = e.Pliki();
  // Object hinges go with their node and element when both have copies.
  PowielRekordyPrzez<TPrzegubObiektowy>(e, pl.PGO, SIZE_MAX, [&](TPrzegubObiektowy& p) {
    const std::int32_t w = Mapuj(mapaWezlow, p.Wezel), el = Mapuj(mapaPlaskich, p.Element);
    if (w <= 0 || el <= 0) return false;
    p.Wezel = w, p.Element = el;
    return true;
  });
  if (s.TezPodloze) PowielPodloze(e, pl.EGR, liczby.EGR, mapaPlaskich, mapaWezlow, false);
  if (!s.TezObciazenie || e.Naglowek().LiczbaSchematow <= 0) return;
  // Edge loads: both edge nodes need copies.
  PowielRekordyPrzez<TObcLiniowe>(e, pl.LIP, liczby.LIP, [&](TObcLiniowe& q) {
    const std::int32_t a = Mapuj(mapaWezlow, q.Wezel1), b = Mapuj(mapaWezlow, q.Wezel2);
    if (a <= 0 || b <= 0) return false;
    q.Wezel1 = a, q.Wezel2 = b;
    return true;
  });
  PowielRekordy<TCisnienie>(e, pl.CIS, liczby.CIS, mapaPlaskich, [](TCisnienie& p) -> std::int32_t& { return p.Element; });
  // Field forces by their point: inside a motif element seen from above.
  std::vector<TSilaPola> spr;
  if (pl.SPR.Istnieje() && CzytajRekordy(pl.SPR, spr)) {
    const double tol = e.Naglowek().Odchylka;
    auto wElemencie = [&](const TSilaPola& f, const TElementPlaski& el) {
      auto xy = [&](int k) { return e.WspolrzedneWezlow[el.Wezly[k] - 1]; };
      for (int k = 2; k < 5 && el.Wezly[k] > 0; ++k) {
        const int druga = k == 2 ? 1 : k - 1;
        const TWezel a = xy(0), b = xy(druga), c = xy(k);
        if (PunktWTrojkacie(f.Punkt[0], f.Punkt[1], a.x, a.y, b.x, b.y, c.x, c.y, tol)) return true;
      }
      return false;
    };
    const std::size_t przed = spr.size();
    for (std::size_t i = 0; i < przed; ++i) {
      bool w = false;
      for (std::size_t el = 1; el <= mapaPlaskich.size() && !w; ++el)
        w = mapaPlaskich[el - 1] > 0 && e.ElementyPlaskie[el - 1].Wezly[0] > 0 && wElemencie(spr[i], e.ElementyPlaskie[el - 1]);
      if (!w) continue;
      TSilaPola kopia = spr[i];
      kopia.Punkt[0] += przesuniecie.x, kopia.Punkt[1] += przesuniecie.y, kopia.Punkt[2] += przesuniecie.z;
      spr.push_back(kopia);
    }
    if (spr.size() > przed) static_cast<void>(ZapisUdany(e, pl.SPR, pl.SPR.ZapiszWszystkie(spr)));  // its message is shown
  }
}

}  // namespace qd6::edytor
