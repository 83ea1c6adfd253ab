// What the plate stage makes of the editor's plate fields: mark 1 of a
// plane element (.PLS byte 40) with the single at 44 as the percentage of
// the torsional stiffness kept, and the thickness factor x 10 of a
// foundation plate (general record 251), where 0 means no factor.
#include <gtest/gtest.h>

#include <cmath>

#include "solver/plaskie/tests/przebieg_plaskich.h"
#include "solver/prety/obciazenia_pretow.h"

namespace qd6::kalder {
namespace {

using test::FolderPlaskich;
using test::Model;
using test::OknoTestu;
using test::WynikiPlaskie;

// A square plate element a = 1 m held in w at three corners and loaded by
// P = 1 kN at the fourth: a state of pure twist. Statics give mxy = P/2 and
// the plate twists by w,xy = P / (2 D (1 - nu)), so the free corner rises by
// P a^2 / (2 D (1 - nu)) above the plane of the other three with D = E h^3 / (12 (1 - nu^2)). Keeping k of the
// torsional stiffness divides the twist by k; a thickness factor f scales D
// by f^3.
TEST(OdczytPlyty, ProcentSztywnosciSkretnejIMnoznikGrubosci) {
  constexpr double a = 1, P = 1, E = 3e7, nu = 0.3, h = 0.2;
  const double D = E * h * h * h / (12 * (1 - nu * nu));
  struct Przypadek {
    const char* nazwa;
    std::uint8_t znacznik;
    float procent;
    std::uint8_t rodzajPlyty;
    std::uint8_t grubosc10;
    double k;  // factor of the torsional stiffness D (1 - nu)
  } tabela[] = {
      {"bez znacznika", 0, 50, 0, 0, 1},
      {"50 % sztywnosci skretnej", 1, 50, 0, 0, 0.5},
      {"100 % sztywnosci skretnej", 1, 100, 0, 0, 1},
      {"fundament bez mnoznika grubosci", 0, 0, 3, 0, 1},
      {"fundament, grubosc x 2", 0, 0, 3, 20, 8},
  };
  for (const auto& p : tabela) {
    SCOPED_TRACE(p.nazwa);
    FolderPlaskich folder;
    Model m;
    m.typ = 9;
    const int w1 = m.DodajWezel(0, 0, 0, {0, 0, 1, 1, 1, 0});
    const int w2 = m.DodajWezel(a, 0, 0, {0, 0, 1, 1, 1, 0});
    const int w3 = m.DodajWezel(a, a, 0, {0, 0, 1, 1, 1, 0});
    const int w4 = m.DodajWezel(0, a, 0, {0, 0, 1, 1, 1, 0});
    const int mat = m.DodajMaterial(E / 1000, nu);
    const int gr = test::DodajGrubosc(m, h);
    m.plaskie.push_back(test::Element({w1, w2, w3, w4}, mat, gr));
    m.plaskie[0].Element = 1;
    m.plaskie[0].Dane.Znacznik = p.znacznik;
    m.plaskie[0].Dane.WartoscZnacznika = p.procent;
    const int sztywna = m.DodajTyp(TRodzajPodpory::Sztywna);
    for (int w : {w1, w2, w4}) m.DodajPodpore(w, sztywna, {0, 0, 1, 0, 0, 0});
    test::ZapiszSily({test::Sila(w3, {0, 0, static_cast<float>(P)})});
    WynikiPlaskie wyniki;
    OknoTestu okno;
    ASSERT_TRUE(test::UruchomPlaskie(
        m, wyniki, [](Solver& s, ObciazeniaSchematu& o, int v) { WektorSilSkupionych(s, o, v); }, okno,
        [&](TNaglowekZadania& n) {
          n.RodzajPlyty = p.rodzajPlyty;
          n.RedukcjaSztywnosci = p.grubosc10;
        }))
        << (okno.komunikaty.empty() ? "" : okno.komunikaty[0]);
    // The supports are springs of 1e10 kN/m: their settlements move the
    // plate as a rigid body, which w3 - w2 - w4 + w1 leaves out.
    const double oczekiwane = P * a * a / (2 * p.k * D * (1 - nu));
    const double skret = wyniki.U(w3, 2) - wyniki.U(w2, 2) - wyniki.U(w4, 2) + wyniki.U(w1, 2);
    EXPECT_NEAR(skret, oczekiwane, 1e-6 * oczekiwane);
    EXPECT_NEAR(wyniki.U(w1, 2), 0.0, 1e-9);
  }
}

}  // namespace
}  // namespace qd6::kalder
