// Readings of the editor's load and support records in the bar stages:
// line-load kind 5 acts in the bar's own axes, support kind 61 is worked as
// kind 6.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "solver/prety/obciazenia_pretow.h"
#include "solver/prety/tests/model.h"
#include "solver/rekordy_robocze.h"

namespace qd6::kalder {
namespace {

using test::Folder;
using test::Model;

// A cantilever of a space frame along X, L = 3 m, fixed at node 1, bar
// axes x' = X, y' = Z, z' = -Y (reference +Z). Jy = Jz = 3000 cm4 and
// E = 200000 MPa: EI = 6000 kNm2 about both axes. A uniform q = 2 kN/m
// deflects the tip by qL^4 / 8EI = 2 * 81 / 48000 = 0.003375 m along q.
// Kind 5 given as (0, q, 0) acts along y' = global Z; kind 1 given the same
// numbers acts along global Y. In .SWB both are in bar axes.
TEST(OdczytObciazen, ObciazenieRodzaju5WOsiachPreta) {
  constexpr double L = 3, q = 2, EI = 6000, f = q * L * L * L * L / (8 * EI);
  struct Przypadek {
    TRodzajLinii rodzaj;
    int skladowa;           // global component of the tip deflection
    int skladowaPrzesla;    // component of the span load in bar axes
    double obciazenie;
  } tabela[] = {{TRodzajLinii::rlLiniowe, 2, 1, q}, {TRodzajLinii::rlCiezar, 1, 2, -q}};
  for (const auto& p : tabela) {
    SCOPED_TRACE(static_cast<int>(p.rodzaj));
    Folder folder;
    Model m;
    m.typ = 6;
    const int mat = m.DodajMaterial(200000, 0.25);
    const int prz = m.DodajPrzekroj(100, 1000, 3000, 3000);
    const int A = m.DodajWezel(0, 0, 0, {1, 1, 1, 1, 1, 1});
    const int B = m.DodajWezel(L, 0, 0, {1, 1, 1, 1, 1, 1});
    m.DodajPret(A, B, mat, prz, 3);
    m.DodajPodpore(A, m.DodajTyp(TRodzajPodpory::Sztywna), {1, 1, 1, 1, 1, 1});
    Model::Zapisz("TYL", std::vector{test::TypLinii(p.rodzaj, {0, static_cast<float>(q), 0},
                                                    {0, static_cast<float>(q), 0})});
    Model::Zapisz("LIB", std::vector{test::Liniowe(1, 1)});
    test::Wyniki w;
    ASSERT_TRUE(test::Uruchom(m, w, [](Solver& s, ObciazeniaSchematu& o, int v) { WektorObciazenLiniowych(s, o, v); }));
    for (int c = 0; c < 3; ++c) {
      const double oczekiwane = c == p.skladowa ? f : 0.0;
      EXPECT_NEAR(w.U(B, c), oczekiwane, 1e-5 * f) << c;
    }
    const TWynikPreta& r = w.Pret(1);
    for (int c = 0; c < 3; ++c) {
      const double oczekiwane = c == p.skladowaPrzesla ? p.obciazenie : 0.0;
      EXPECT_NEAR(r.ObciazeniaPrzesla[c], oczekiwane, 1e-12) << c;
      EXPECT_NEAR(r.ObciazeniaPrzesla[3 + c], oczekiwane, 1e-12) << c;
    }
  }
}

// Global line loads of a grillage keep the Z force in the third slot like
// every other model: a cantilever grillage bar along X (EI = 6000 kNm2,
// L = 3 m) under kind 1 or 2 given as (0, 0, -q) sinks at the tip by
// qL^4 / 8EI (a horizontal bar: the projected length is L for kind 2 too).
TEST(OdczytObciazen, ObciazenieGlobalneRusztuWTrzeciejPozycji) {
  constexpr double L = 3, q = 2, EI = 6000, f = q * L * L * L * L / (8 * EI);
  for (TRodzajLinii rodzaj : {TRodzajLinii::rlCiezar, TRodzajLinii::rlSnieg}) {
    SCOPED_TRACE(static_cast<int>(rodzaj));
    Folder folder;
    Model m;
    m.typ = 5;
    const int mat = m.DodajMaterial(200000, 0.25);
    const int prz = m.DodajPrzekroj(100, 1000, 3000, 3000);
    const int A = m.DodajWezel(0, 0, 0, {0, 0, 1, 1, 1, 0});
    const int B = m.DodajWezel(L, 0, 0, {0, 0, 1, 1, 1, 0});
    m.DodajPret(A, B, mat, prz);
    m.DodajPodpore(A, m.DodajTyp(TRodzajPodpory::Sztywna), {0, 0, 1, 1, 1, 0});
    Model::Zapisz("TYL", std::vector{test::TypLinii(rodzaj, {0, 0, -static_cast<float>(q)},
                                                    {0, 0, -static_cast<float>(q)})});
    Model::Zapisz("LIB", std::vector{test::Liniowe(1, 1)});
    test::Wyniki w;
    ASSERT_TRUE(test::Uruchom(m, w, [](Solver& s, ObciazeniaSchematu& o, int v) { WektorObciazenLiniowych(s, o, v); }));
    EXPECT_NEAR(w.U(B, 2), -f, 1e-5 * f);
    ASSERT_FALSE(w.sumy.empty());
    EXPECT_NEAR(w.sumy[0][2], -q * L, 1e-5);
  }
}

// A line support of the older form (kind 61) gets the springs of kind 6:
// node 2 of three nodes 1 m apart takes half of each side, 1 m of line;
// translations 1000 x value per metre, rotations 180/pi x value per metre.
TEST(OdczytPodpor, PodporaLiniowa61JakRodzaj6) {
  for (TRodzajPodpory rodzaj : {TRodzajPodpory::PodatnaLiniowa, TRodzajPodpory::PodatnaLiniowaStara}) {
    SCOPED_TRACE(static_cast<int>(rodzaj));
    Folder folder;
    Model m;
    m.typ = 6;
    const int mat = m.DodajMaterial(200000, 0.25);
    const int prz = m.DodajPrzekroj(100, 1000, 3000, 3000);
    for (int i = 0; i < 3; ++i) m.DodajWezel(i, 0, 0, {1, 1, 1, 1, 1, 1});
    m.DodajPret(1, 2, mat, prz, 3);
    m.DodajPret(2, 3, mat, prz, 3);
    const int typ = m.DodajTyp(rodzaj, {1, 2, 4, 0.5f, 0, 0});
    m.DodajPodpore(2, typ, {1, 1, 1, 1, 1, 1});
    m.podpory.back().Wezly[0] = 1;
    m.podpory.back().Wezly[1] = 3;
    test::OknoTestu okno;
    Solver& s = NowyStanSolvera();
    UstawZadanie(s, "T");
    s.okno = &okno;
    m.ZapiszPliki(s.Naglowek());
    ASSERT_TRUE(PrzygotujTabliceWezlow(s));
    ZliczPodpory(s);
    ASSERT_TRUE(MacierzePodpor(s));
    PlikRoboczy plik;
    ASSERT_TRUE(plik.Otworz(StanSolvera().PlikTymczasowy("MacPod.$$$"), tymczasowe::MacPod));
    ASSERT_EQ(plik.LiczbaRekordow(), 1);
    TElementPodpory r{};
    ASSERT_TRUE(plik.Czytaj(0, &r, 1));
    const double oczekiwane[6] = {1000, 2000, 4000, 0.5 * 180 / std::numbers::pi, 0, 0};
    for (int c = 0; c < 6; ++c)
      EXPECT_NEAR(static_cast<double>(r.Sprezyny[c].Wartosc()), oczekiwane[c], 1e-9) << c;
    EXPECT_TRUE(okno.komunikaty.empty());
  }
}

}  // namespace
}  // namespace qd6::kalder
