#include "results/zestawy_atrybutow.h"

#include <cmath>

#include "common/komunikat.h"
#include "results/warianty.h"

namespace qd6::wyniki {

namespace {

std::string Nazwa(const char* rdzen, int n) { return rdzen + std::to_string(n); }

// The B + A records of a .WA set after its header.
bool CzytajZestaw(const Wyniki& w, int n, std::vector<TSchematObciazen>& rek) {
  const std::size_t V = static_cast<std::size_t>(std::max(0, w.LiczbaWariantow()));
  std::vector<TSchematObciazen> r;
  if (w.Plik(Nazwa("WA", n), sizeof(TSchematObciazen)).CzytajWszystkie(r) != StanPliku::Ok || r.size() < V + 1)
    return false;
  rek.assign(r.begin() + 1, r.begin() + 1 + static_cast<std::ptrdiff_t>(V));
  return true;
}


}  // namespace

std::vector<std::string> PodpisyZestawow(const Wyniki& w) {
  std::vector<std::string> p{"Bazowy"};
  for (int n = 1; n <= 5; ++n) {
    TSchematObciazen h{};
    if (w.Plik(Nazwa("WA", n), sizeof(TSchematObciazen)).Czytaj(0, h) != StanPliku::Ok) continue;
    p.push_back(UtnijZnaki(std::to_string(n) + "." + h.Nazwa.Tekst(), 42));
  }
  return p;
}

bool WybierzZestaw(Wyniki& w, int n, bool en) {
  std::vector<TSchematObciazen> rek;
  if (n < 0 || n > 5 || !CzytajZestaw(w, n, rek)) return false;
  const std::size_t V = rek.size();
  w.SchematyWariantow = rek;
  if (w.Plik("WAR", sizeof(TSchematObciazen)).ZapiszWszystkie(rek) != StanPliku::Ok) return false;
  if (en) {
    std::vector<TWspolczynnikiEN> e;
    if (w.Plik(Nazwa("AE", n), sizeof(TWspolczynnikiEN)).CzytajWszystkie(e) == StanPliku::Ok && e.size() >= V) {
      e.resize(V);
      for (auto& x : e) x.GammaStale = std::fabs(x.GammaStale);
      w.MnoznikiWariantowEN = e;
      if (w.Plik("AEN", sizeof(TWspolczynnikiEN)).ZapiszWszystkie(e) != StanPliku::Ok) return false;
    }
  }
  BajtNaglowka(w.NaglowekZadania, OgZestawAtrybutow) = static_cast<std::uint8_t>(n);
  return true;
}

void UsunZestawy(Wyniki& w) {
  for (int n = 1; n <= 5; ++n) {
    static_cast<void>(UsunPlik(w, w.Plik(Nazwa("WA", n), sizeof(TSchematObciazen))));  // its message is shown
    static_cast<void>(UsunPlik(w, w.Plik(Nazwa("AE", n), sizeof(TWspolczynnikiEN))));  // its message is shown
  }
  std::vector<TSchematObciazen> rek;
  if (CzytajZestaw(w, 0, rek)) {
    w.SchematyWariantow = rek;
    // The base set goes back into .WAR before its own file goes.
    if (w.Plik("WAR", sizeof(TSchematObciazen)).ZapiszWszystkie(rek) == StanPliku::Ok)
      static_cast<void>(UsunPlik(w, w.Plik("WA0", sizeof(TSchematObciazen))));  // its message is shown
  }
  BajtNaglowka(w.NaglowekZadania, OgZestawAtrybutow) = 0;
}

}  // namespace qd6::wyniki
