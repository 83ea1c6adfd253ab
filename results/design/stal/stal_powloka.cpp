#include "results/design/stal/stal_powloka.h"

#include <algorithm>
#include <cmath>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "common/tensory_plaskie.h"
#include "results/design/stal/stal_dane.h"
#include "results/design/stal/stal_wytrzymalosci.h"
#include "results/obwiednia.h"
#include "results/sily_plaskie.h"
#include "results/warianty.h"

namespace qd6::wyniki {

std::uint8_t& MiejsceStaliPowloki(TElementPlaski& e) { return e.Zarezerwowane20[4]; }
std::uint8_t MiejsceStaliPowloki(const TElementPlaski& e) { return e.Zarezerwowane20[4]; }

namespace {

// The face stresses (MPa) of one element's result: the membrane stress ∓
// the bending stress 6m/t² of each component x, y, xy; face 1 takes the
// minus, face 2 the plus.
struct NaprezeniaScian {
  std::array<double, 3> s1{}, s2{};
};
NaprezeniaScian Sciany(const TWynikPlaskiego& r, double w6, double mnoznik) {
  NaprezeniaScian s;
  const double n[3] = {r.Naprezenia[0], r.Naprezenia[1], r.Naprezenia[3]};
  for (int i = 0; i < 3; ++i) {
    s.s1[static_cast<std::size_t>(i)] = (n[i] - w6 * r.Momenty[i]) / 1000 * mnoznik;
    s.s2[static_cast<std::size_t>(i)] = (n[i] + w6 * r.Momenty[i]) / 1000 * mnoznik;
  }
  return s;
}

struct Hipoteza {
  int numer = 6;
  double nu = 0, K = 0;
  double operator()(const std::array<double, 3>& s) const {
    return static_cast<double>(NaprezenieZastepczeObliczen(numer, s[0], s[1], 0, s[2], nu, K));
  }
};

// The face value by the side chosen: the yellow face (+), the green one
// (−), or the worse of the two.
double Strona(std::uint8_t strona, double zolta, double zielona) {
  return strona == 1 ? zolta : strona == 2 ? zielona : std::max(zolta, zielona);
}

// The largest equivalent stress of one face over the envelope: the engine
// taken with each component leading, its maximum and its minimum vectors.
double ObwiedniaSciany(const DaneObwiedni& dane, const UstawieniaObwiedni& u, const std::vector<Wektor8>& wartosci,
                       const Hipoteza& h) {
  double m = 0;
  for (int L = 1; L <= 3; ++L) {
    WynikObwiedni wynik;
    PoliczObwiednie(dane, u, wartosci, 3, L, wynik);
    for (const Wektor8* v : {&wynik.Maksimum, &wynik.Minimum}) m = std::max(m, h({(*v)[0], (*v)[1], (*v)[2]}));
  }
  return m;
}

}  // namespace

bool PoliczWykorzystanieStalPow(Wyniki& w, std::vector<double>& wynik) {
  const int E = static_cast<int>(w.ElementyPlaskie.size());
  wynik.assign(static_cast<std::size_t>(E), 0.0);
  const PlikZadania stp = w.Plik("STP", sizeof(TDaneStaliPowloki));
  std::vector<TDaneStaliPowloki> miejsca;
  if (!stp.Istnieje()) return false;
  if (stp.CzytajWszystkie(miejsca) != StanPliku::Ok) {
    // A file of another size: it goes and the places are described anew.
    static_cast<void>(UsunPlik(w, stp));  // its message is shown
    return false;
  }
  w.Stal.StalMiejscStalPow.clear();
  bool jedna = !miejsca.empty() && miejsca[0].Gatunek >= 1;
  for (const TDaneStaliPowloki& m : miejsca)
    jedna = jedna && m.Gatunek == miejsca[0].Gatunek && m.Fy == miejsca[0].Fy &&
            m.OpisStali.Tekst() == miejsca[0].OpisStali.Tekst();
  if (jedna) {
    const TDaneStaliPowloki& m = miejsca[0];
    w.Stal.StalMiejscStalPow = (m.Gatunek <= 7 ? NazwaGatunkuStaliEN(w.Stal, m.Gatunek) : m.OpisStali.Tekst()) +
                               " fy: " + FormatujLiczbe(w.Liczby, 0, m.Fy) + " MPa";
  }
  const DaneGrubosci d = CzytajDaneGrubosci(w);
  // The steel's faces reduced without the material's ν and C/R (0 and 0:
  // C/R taken as 1), as the design code's yield criterion wants.
  Hipoteza h;
  h.numer = w.NaglowekZadania.HipotezaWytezenia == 0 ? 6 : w.NaglowekZadania.HipotezaWytezenia;
  const int V = w.LiczbaWariantow();
  // The blocks of the variants read as they are needed.
  std::vector<std::vector<TWynikPlaskiego>> bloki(static_cast<std::size_t>(std::max(V, 0)));
  auto blok = [&](int v) -> const std::vector<TWynikPlaskiego>* {
    if (v < 1 || v > V) return nullptr;
    auto& b = bloki[static_cast<std::size_t>(v - 1)];
    if (b.empty() && !BlokPlaskich(w, v, b)) return nullptr;
    return &b;
  };
  if (w.MnoznikiWariantowEN.empty()) CzytajMnoznikiEN(w);
  const DaneObwiedni dane = DaneObwiedniWynikow(w);
  const std::uint8_t strona = w.Stal.StronaStalPow;
  TDaneStaliPowloki r{};
  for (int e = 1; e <= E; ++e) {
    const TElementPlaski& el = w.ElementyPlaskie[static_cast<std::size_t>(e - 1)];
    const int miejsce = MiejsceStaliPowloki(el);
    if (miejsce == 0 || el.Wezly[0] <= 0) continue;
    // A place without its record would take another place's steel and
    // variant: the utilisation is not shown.
    if (static_cast<std::size_t>(miejsce) > miejsca.size()) {
      Komunikat(w, "BŁĄD", "Zadanie zniszczone", w.NazwaZadania + ".STP");
      wynik.clear();
      return false;
    }
    r = miejsca[static_cast<std::size_t>(miejsce - 1)];
    const double t = d.Grubosc(el.Grubosc, 0);
    if (t <= 0 || r.Fy <= 0) continue;
    const double w6 = 6 / (t * t);
    double zolta = 0, zielona = 0;
    if (r.Wariant >= 1) {
      const auto* b = blok(r.Wariant);
      if (!b) return false;
      const NaprezeniaScian s = Sciany((*b)[static_cast<std::size_t>(e - 1)], w6, r.Mnoznik > 0 ? r.Mnoznik : 1);
      zielona = h(s.s1);
      zolta = h(s.s2);
    } else {
      UstawieniaObwiedni u = UstawieniaObwiedniWynikow(w);
      u.Tryb = r.TrybObwiedni == 2 ? ObwWyborKombEN : ObwAutomatEN;
      u.AtrybutWyboru = r.TrybObwiedni == 2 ? AtrKombinacjaEN : u.AtrybutWyboru;
      u.Obliczeniowe = u.StaleObliczeniowe = true;
      std::vector<Wektor8> a(static_cast<std::size_t>(V)), z(static_cast<std::size_t>(V));
      for (int v = 1; v <= V; ++v) {
        const auto* b = blok(v);
        if (!b) return false;
        const NaprezeniaScian s = Sciany((*b)[static_cast<std::size_t>(e - 1)], w6, 1);
        for (std::size_t i = 0; i < 3; ++i) {
          a[static_cast<std::size_t>(v - 1)][i] = s.s1[i];
          z[static_cast<std::size_t>(v - 1)][i] = s.s2[i];
        }
      }
      zielona = ObwiedniaSciany(dane, u, a, h);
      zolta = ObwiedniaSciany(dane, u, z, h);
    }
    const double gamma = r.GammaM0 > 0 ? r.GammaM0 : 1.0;
    wynik[static_cast<std::size_t>(e - 1)] = Strona(strona, zolta, zielona) * gamma / r.Fy;
  }
  return true;
}

}  // namespace qd6::wyniki
