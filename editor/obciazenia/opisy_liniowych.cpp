#include "editor/obciazenia/opisy_liniowych.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "common/rekordy_obciazen.h"
#include "common/zadanie_pliki.h"
#include "editor/edytor.h"
#include "editor/schematy.h"

namespace qd6::edytor::obciazenia {

namespace {

struct Odcinek {
  std::int32_t a, b, typ;
};

double Odleglosc(const Edytor& e, std::int32_t a, std::int32_t b) {
  const std::int32_t n = static_cast<std::int32_t>(e.WspolrzedneWezlow.size());
  if (a < 1 || b < 1 || a > n || b > n) return 0;
  const TWezel& p = e.WspolrzedneWezlow[a - 1];
  const TWezel& q = e.WspolrzedneWezlow[b - 1];
  return std::sqrt((p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y) + (p.z - q.z) * (p.z - q.z));
}

void DodajLancuchy(Edytor& e, const std::vector<Odcinek>& odcinki) {
  std::vector<bool> wziety(odcinki.size(), false);
  std::size_t zostalo = odcinki.size();
  while (zostalo > 0) {
    std::deque<Odcinek> lancuch;
    bool dodano = true;
    while (dodano) {
      dodano = false;
      for (std::size_t i = 0; i < odcinki.size(); ++i) {
        if (wziety[i]) continue;
        Odcinek o = odcinki[i];
        if (lancuch.empty()) {
          lancuch.push_back(o);
        } else if (o.typ != lancuch.front().typ) {
          continue;
        } else if (o.a == lancuch.front().a || o.b == lancuch.front().a) {
          if (o.a == lancuch.front().a) std::swap(o.a, o.b);
          lancuch.push_front(o);
        } else if (o.a == lancuch.back().b || o.b == lancuch.back().b) {
          if (o.b == lancuch.back().b) std::swap(o.a, o.b);
          lancuch.push_back(o);
        } else {
          continue;
        }
        wziety[i] = true;
        --zostalo;
        dodano = true;
      }
    }
    TOdczytRysunku l{};
    l.Rodzaj = kOpisSilLiniowych;
    l.Numer = lancuch[lancuch.size() / 2].a;
    l.Klucz = e.AktualnySchemat;
    l.DrugiNumer = lancuch.front().a;
    l.TrzeciNumer = lancuch.back().b;
    l.Znacznik = lancuch.front().typ;
    for (const Odcinek& o : lancuch) l.Wartosc1 += Odleglosc(e, o.a, o.b);
    e.Opisy.OdczytyRysunku.push_back(l);
  }
}

}  // namespace

void OpisySilLiniowych(Edytor& e) {
  auto& opisy = e.Opisy.OdczytyRysunku;
  opisy.erase(std::remove_if(opisy.begin(), opisy.end(),
                             [](const TOdczytRysunku& o) { return o.Rodzaj == kOpisSilLiniowych; }),
              opisy.end());
  std::vector<Odcinek> prety;
  const std::int32_t lp = static_cast<std::int32_t>(e.ElementyPretowe.size());
  for (const TObcLiniowe& r : e.Obciazenia.LinioweNaPretach) {
    if (r.Element < 1 || r.Element > lp) continue;
    const TPret& p = e.ElementyPretowe[r.Element - 1];
    prety.push_back({p.Wezel1, p.Wezel2, r.Typ});
  }
  DodajLancuchy(e, prety);
  std::vector<Odcinek> krawedzie;
  for (const TObcLiniowe& r : e.Obciazenia.LinioweNaKrawedziach)
    if (r.Wezel1 > 0) krawedzie.push_back({r.Wezel1, r.Wezel2, r.Typ});
  DodajLancuchy(e, krawedzie);
}

bool SprawdzCiagloscObcLiniowych(Edytor& e) {
  auto& niespojne = e.Obciazenia.NiespojneKrawedzie;
  niespojne.clear();
  const auto krawedzie = KrawedzieElementow(e);
  if (krawedzie.empty()) return false;
  for (const TObcLiniowe& r : e.Obciazenia.LinioweNaKrawedziach) {
    if (r.Wezel1 <= 0) continue;
    if (!krawedzie.count({std::min(r.Wezel1, r.Wezel2), std::max(r.Wezel1, r.Wezel2)}))
      niespojne.push_back({r.Wezel1, r.Wezel2});
  }
  return !niespojne.empty();
}

std::vector<std::vector<std::string>> WierszeTypowLinii(Edytor& e) {
  std::vector<TTypLinii> typy;
  (void)CzytajRekordy(e.Pliki().TYL, typy);  // a damaged file gives its whole records
  std::vector<std::vector<std::string>> wiersze;
  for (std::size_t n = 1; n <= typy.size(); ++n) wiersze.push_back({std::to_string(n), typy[n - 1].Opis.Tekst()});
  return wiersze;
}

std::vector<std::vector<std::string>> WierszeMiejscLinii(Edytor& e, const std::vector<std::int32_t>& wybrane,
                                                         bool prety) {
  std::vector<TTypLinii> typy;
  (void)CzytajRekordy(e.Pliki().TYL, typy);  // a damaged file gives its whole records
  std::vector<std::vector<std::string>> wiersze;
  for (std::int32_t n : wybrane) {
    std::int32_t typ = 0;
    if (prety) {
      for (const TObcLiniowe& r : e.Obciazenia.LinioweNaPretach)
        if (r.Element == n) typ = r.Typ;
    } else {
      for (const TObcLiniowe& r : e.Obciazenia.LinioweNaKrawedziach)
        if (r.Wezel1 > 0 && (r.Wezel1 == n || r.Wezel2 == n)) typ = r.Typ;
    }
    if (typ < 1) continue;
    const std::string opis = typ <= static_cast<std::int32_t>(typy.size()) ? typy[typ - 1].Opis.Tekst() : "";
    wiersze.push_back({std::to_string(n), opis});
  }
  return wiersze;
}

}  // namespace qd6::edytor::obciazenia
