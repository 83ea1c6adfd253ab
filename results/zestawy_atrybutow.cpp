#include "results/zestawy_atrybutow.h"

#include <cmath>

#include "komunikaty/komunikat.h"
#include "results/warianty.h"

namespace qd6::wyniki {

namespace {

std::string Nazwa(const char* rdzen, int n) { return rdzen + std::to_string(n); }

// A set file that does not hold what the task's variants need: the
// damage is reported by the file's name.
bool ZestawZniszczony(const Wyniki& w, const std::string& rozszerzenie) {
  Komunikat(w, "BŁĄD", "Zadanie zniszczone", w.NazwaZadania + "." + rozszerzenie);
  return false;
}

// The B + A records of a .WA set after its header. A set file cut short is
// damage (the message), never a set of fewer variants.
bool CzytajZestaw(const Wyniki& w, int n, std::vector<TSchematObciazen>& rek, bool zKomunikatem) {
  const std::size_t V = static_cast<std::size_t>(std::max(0, w.LiczbaWariantow()));
  const PlikZadania plik = w.Plik(Nazwa("WA", n), sizeof(TSchematObciazen));
  std::vector<TSchematObciazen> r;
  const StanPliku s = plik.CzytajWszystkie(r);
  if (s != StanPliku::Ok || r.size() < V + 1) return zKomunikatem && plik.Istnieje() ? ZestawZniszczony(w, Nazwa("WA", n)) : false;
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
  if (n < 0 || n > 5 || !CzytajZestaw(w, n, rek, true)) return false;
  const std::size_t V = rek.size();
  // Both files of the set are read before either task file is written, so
  // that a damaged one leaves .WAR and .AEN as they were.
  std::vector<TWspolczynnikiEN> e;
  bool zEN = false;
  if (en) {
    const PlikZadania ae = w.Plik(Nazwa("AE", n), sizeof(TWspolczynnikiEN));
    if (ae.Istnieje()) {
      if (ae.CzytajWszystkie(e) != StanPliku::Ok || e.size() < V) return ZestawZniszczony(w, Nazwa("AE", n));
      zEN = true;
    }
  }
  const PlikZadania war = w.Plik("WAR", sizeof(TSchematObciazen));
  if (!ZapisUdany(w, war, war.ZapiszWszystkie(rek))) return false;
  w.SchematyWariantow = rek;
  if (zEN) {
    e.resize(V);
    for (auto& x : e) x.GammaStale = std::fabs(x.GammaStale);
    const PlikZadania aen = w.Plik("AEN", sizeof(TWspolczynnikiEN));
    if (!ZapisUdany(w, aen, aen.ZapiszWszystkie(e))) return false;
    w.MnoznikiWariantowEN = e;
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
  if (CzytajZestaw(w, 0, rek, false)) {
    w.SchematyWariantow = rek;
    // The base set goes back into .WAR before its own file goes.
    if (w.Plik("WAR", sizeof(TSchematObciazen)).ZapiszWszystkie(rek) == StanPliku::Ok)
      static_cast<void>(UsunPlik(w, w.Plik("WA0", sizeof(TSchematObciazen))));  // its message is shown
  }
  BajtNaglowka(w.NaglowekZadania, OgZestawAtrybutow) = 0;
}

}  // namespace qd6::wyniki
