#include "common/miejsca_zbrojenia.h"

#include <algorithm>
#include <cstdint>

namespace qd6 {

namespace {

// A missing file reads as empty; a damaged one as its whole records.
template <class T>
StanPliku Czytaj(const PlikZadania& f, std::vector<T>& v) {
  v.clear();
  const StanPliku s = f.CzytajWszystkie(v);
  return s == StanPliku::Brak ? StanPliku::Ok : s;
}

// Rewrites a file with its records, or erases it when none is left.
template <class T>
StanPliku Zapisz(const PlikZadania& f, const std::vector<T>& v) {
  if (!v.empty()) return f.ZapiszWszystkie(v);
  return f.Istnieje() ? f.Usun() : StanPliku::Ok;
}

StanPliku Pierwszy(std::initializer_list<StanPliku> s) {
  for (StanPliku x : s)
    if (x != StanPliku::Ok) return x;
  return StanPliku::Ok;
}

template <class T>
std::int32_t NajwyzszeMiejsce(const PlikZadania& f) {
  std::vector<T> v;
  static_cast<void>(Czytaj(f, v));
  std::int32_t n = 0;
  for (const T& r : v) n = std::max(n, r.Miejsce);
  return n;
}

// Lines of place n go, those above it step down by one.
template <class T>
StanPliku BezMiejsca(const PlikZadania& f, std::int32_t n) {
  std::vector<T> v;
  if (const StanPliku s = Czytaj(f, v); s != StanPliku::Ok) return s;
  if (v.empty()) return StanPliku::Ok;
  std::vector<T> zostaja;
  for (T r : v) {
    if (r.Miejsce == n) r.Miejsce = 0;
    if (r.Miejsce > n) --r.Miejsce;
    if (r.Miejsce != 0) zostaja.push_back(r);
  }
  return Zapisz(f, zostaja);
}

// The number after the highest one taken; a damaged file whose highest
// place is the largest int gets that one again rather than one beyond
// what an int holds.
std::int32_t NastepnyNumer(std::int64_t najwyzszy) {
  return static_cast<std::int32_t>(std::min<std::int64_t>(najwyzszy + 1, INT32_MAX));
}

}  // namespace

bool MiejscaWObecnymFormacie(const PlikiMiejsc& p) {
  // A missing file has no bytes.
  auto cale = [](const PlikZadania& f) {
    return std::max<std::int64_t>(f.RozmiarBajtow(), 0) % static_cast<std::int64_t>(f.RozmiarRekordu()) == 0;
  };
  return cale(p.ZBB) && cale(p.ZBD);
}

std::int32_t NowyNumerMiejscaBelki(const PlikiMiejsc& p) {
  const std::int64_t rekordy = p.ZBB.Istnieje() ? p.ZBB.LiczbaRekordow() : 0;
  return NastepnyNumer(std::max<std::int64_t>(rekordy, NajwyzszeMiejsce<TOdcinekBelki>(p.ZBD)));
}

std::int32_t NowyNumerMiejscaPreta(const PlikiMiejsc& p) { return NastepnyNumer(NajwyzszeMiejsce<TPretMiejsca>(p.ZBE)); }

StanPliku UsunMiejsce(const PlikiMiejsc& p, std::int32_t n, bool zPretami) {
  const StanPliku d = BezMiejsca<TOdcinekBelki>(p.ZBD, n);
  const StanPliku e = zPretami ? BezMiejsca<TPretMiejsca>(p.ZBE, n) : StanPliku::Ok;
  std::vector<TZbrojenieBelki> zbb;
  StanPliku b = Czytaj(p.ZBB, zbb);
  if (b == StanPliku::Ok && n >= 1 && n <= static_cast<std::int32_t>(zbb.size())) {
    zbb.erase(zbb.begin() + (n - 1));
    b = Zapisz(p.ZBB, zbb);
  }
  return Pierwszy({d, e, b});
}

StanPliku UsunMiejscaRodzaju(const PlikiMiejsc& p, RodzajMiejscDoUsuniecia r) {
  if (r == RodzajMiejscDoUsuniecia::Wszystkie) {
    StanPliku s[3];
    int i = 0;
    for (const PlikZadania* f : {&p.ZBB, &p.ZBD, &p.ZBE}) s[i++] = f->Istnieje() ? f->Usun() : StanPliku::Ok;
    return Pierwszy({s[0], s[1], s[2]});
  }
  std::vector<TZbrojenieBelki> zbb;
  if (const StanPliku s = Czytaj(p.ZBB, zbb); s != StanPliku::Ok) return s;
  // The new number of every old place, 0 for a removed one.
  std::vector<std::int32_t> nowy(zbb.size() + 1, 0);
  std::vector<TZbrojenieBelki> zostaja;
  for (std::size_t i = 0; i < zbb.size(); ++i) {
    const bool usun = (r == RodzajMiejscDoUsuniecia::Slupy) == MiejsceSlupa(zbb[i]);
    if (usun) continue;
    zostaja.push_back(zbb[i]);
    nowy[i + 1] = static_cast<std::int32_t>(zostaja.size());
  }
  const StanPliku b = Zapisz(p.ZBB, zostaja);
  const StanPliku e = p.ZBE.Istnieje() ? p.ZBE.Usun() : StanPliku::Ok;
  std::vector<TOdcinekBelki> zbd, linie;
  StanPliku d = Czytaj(p.ZBD, zbd);
  if (d == StanPliku::Ok && !zbd.empty()) {
    for (TOdcinekBelki l : zbd) {
      if (l.Miejsce < 1 || l.Miejsce >= static_cast<std::int32_t>(nowy.size()) || nowy[l.Miejsce] == 0) continue;
      l.Miejsce = nowy[l.Miejsce];
      linie.push_back(l);
    }
    d = Zapisz(p.ZBD, linie);
  }
  return Pierwszy({b, e, d});
}

StanPliku UsunZbedneMiejsca(const PlikiMiejsc& p, bool plyta,
                            const std::function<std::int32_t(std::int32_t)>& zestawElementu) {
  std::vector<TZbrojenieBelki> zbb;
  if (const StanPliku s = Czytaj(p.ZBB, zbb); s != StanPliku::Ok) return s;
  const std::int32_t N = static_cast<std::int32_t>(zbb.size());
  const bool odcinki = plyta && p.ZBD.Istnieje();
  std::vector<TOdcinekBelki> zbd;
  std::vector<TPretMiejsca> zbe;
  if (const StanPliku s = odcinki ? Czytaj(p.ZBD, zbd) : Czytaj(p.ZBE, zbe); s != StanPliku::Ok) return s;
  // The records something refers to; a reference beyond the last is none.
  std::vector<bool> potrzebny(static_cast<std::size_t>(N) + 1, false);
  auto oznacz = [&](std::int32_t& m) {
    if (m < 0 || m > N) m = 0;
    potrzebny[static_cast<std::size_t>(m)] = m > 0;
  };
  for (TOdcinekBelki& l : zbd) oznacz(l.Miejsce);
  for (TPretMiejsca& b : zbe) oznacz(b.Miejsce);
  // The unneeded records before each place shift it down.
  std::vector<std::int32_t> nowy(static_cast<std::size_t>(N) + 1, 0);
  std::vector<TZbrojenieBelki> zostaja;
  for (std::int32_t m = 1; m <= N; ++m)
    if (potrzebny[static_cast<std::size_t>(m)]) {
      zostaja.push_back(zbb[static_cast<std::size_t>(m - 1)]);
      nowy[static_cast<std::size_t>(m)] = static_cast<std::int32_t>(zostaja.size());
    }
  const StanPliku b = Zapisz(p.ZBB, zostaja);
  for (TOdcinekBelki& l : zbd) {
    l.Miejsce = nowy[static_cast<std::size_t>(l.Miejsce)];
    if (zestawElementu) l.ZestawDanych = zestawElementu(l.Element1);
  }
  for (TPretMiejsca& r : zbe) {
    r.Miejsce = nowy[static_cast<std::size_t>(r.Miejsce)];
    if (r.Miejsce == 0) r.Pret = 0;
  }
  const StanPliku l = odcinki ? Zapisz(p.ZBD, zbd) : (zbe.empty() ? StanPliku::Ok : Zapisz(p.ZBE, zbe));
  return Pierwszy({b, l});
}

}  // namespace qd6
