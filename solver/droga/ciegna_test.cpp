// Cables in the non-linear statics along the whole road: a tension-only bar
// with pretension, judged by its axial force in every iteration of the real
// Kalder6, the results read back against the closed forms of the state the
// iteration must end in.
//
// Units: E in MPa x 1000 = kPa, A in cm2 / 1e4 = m2, J in cm4 / 1e8 = m4.
#include "solver/droga/droga.h"

#include "common/rekordy_obciazen.h"

namespace qd6::droga {
namespace {

class Ciegna : public TestDrogi {
 protected:
  // A simple beam of L = 6 m (plane frame in XZ, EI = 6000 kNm2, nodes 1,
  // 2, 3) hung at its middle from a cable of h = 3 m (EA = 2e5 kN) to the
  // fixed node 4 above. `rodzaj`: the cable's kind, `sila` its force T.
  void Belka(std::uint8_t rodzaj, float sila) {
    Wlasciwosci(200000, 0.3, 0, 10, 3000, 3000, 3000);
    TPret ciegno = Pret(2, 4);
    ciegno.RodzajPreta = rodzaj;
    ciegno.DlugoscKonstrukcyjna = sila;
    Zapisz(4, {{0, 0, 0}, {3, 0, 0}, {6, 0, 0}, {3, 0, 3}}, {Pret(1, 2), Pret(2, 3), ciegno}, {},
           {Podpora(1, 1, {0, 2}), Podpora(3, 1, {2}), Podpora(4, 1, {0, 2, 4})});
  }
  static constexpr double kL = 6, kh = 3, kEI = 6000, kEA = 2e5;
  static constexpr double kb = 48 * kEI / (kL * kL * kL), kc = kEA / kh;
};

// The cable pretensioned by T0 = 20 kN in both cases. Case 1, P = 100 kN
// down at the middle: the cable stays taut, the middle settles by
// (P - T0) / (kb + kc) with kb = 48 EI / L^3 and kc = EA / h, and the cable
// carries T0 + kc w. Case 2, the same P up: the cable would be compressed,
// so it goes slack, gives back its pretension and the beam lifts as the
// simple beam alone, P / kb (75 mm), with no force in the cable.
TEST_F(Ciegna, NaciagnieteCiegnoNapinaSieLubLuzuje) {
  const double P = 100, T0 = 20;
  Belka(3, 0);
  TSchematObciazen s = Schemat();
  s.SilySkupione = 1;
  s.Naciagi = 1;
  Schematy({s, s});
  EXPECT_EQ(this->P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(2, {0, 0, -static_cast<float>(P)}, {}, 1),
                                                                     Sila(2, {0, 0, static_cast<float>(P)}, {}, 2)}),
            StanPliku::Ok);
  std::vector<TNaciag> mon(2, TNaciag{});
  for (int v = 0; v < 2; ++v) {
    mon[v].Pret = 3;
    mon[v].Schemat = v + 1;
    mon[v].Sila = 1;
    mon[v].Wartosc = static_cast<float>(T0);
  }
  EXPECT_EQ(this->P().MON.ZapiszWszystkie(mon), StanPliku::Ok);
  OpcjeObliczen(3, 20, "0,01");
  ASSERT_NO_FATAL_FAILURE(LiczIteracyjnie(0.01, 2));
  const Wyniki w = Wczytaj(2);
  const double w1 = (P - T0) / (kb + kc);
  EXPECT_TRUE(Blisko(w.U(2, 2, 1), -w1, 1e-4));
  EXPECT_TRUE(Blisko(std::fabs(w.Pret(3, 1).SilyPoczatek[0]), T0 + kc * w1, 1e-4));
  EXPECT_TRUE(Blisko(w.U(2, 2, 2), P / kb, 1e-4));
  EXPECT_NEAR(w.Pret(3, 2).SilyPoczatek[0], 0, 1e-6);
  EXPECT_TRUE(Blisko(w.R(4, 2, 1), T0 + kc * w1, 1e-4));
  EXPECT_NEAR(w.R(4, 2, 2), 0, 1e-6);
}

// Cable kinds without pretension under the uplift P of 100 kN, which would
// compress the hanger by P kc / (kb + kc): a cable of kind 3 with force 0
// and a cable of kind 2 whose Euler force (pi^2 EI / h^2 = 6580 kN) is far
// beyond that. The first goes slack, the second stays and carries it.
TEST_F(Ciegna, CiegnoSciskaneWedlugRodzaju) {
  const double P = 100;
  struct Przypadek {
    const char* nazwa;
    std::uint8_t rodzaj;
    double ugiecie, sila;
  } przypadki[] = {
      {"ciegno rozciagane", 3, P / kb, 0},
      {"ciegno z sila Eulera", 2, P / (kb + kc), P * kc / (kb + kc)},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    TearDown();
    SetUp();
    Belka(p.rodzaj, 0);
    TSchematObciazen s = Schemat();
    s.SilySkupione = 1;
    Schematy({s});
    EXPECT_EQ(this->P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(2, {0, 0, static_cast<float>(P)})}),
              StanPliku::Ok);
    OpcjeObliczen(3, 20, "0,01");
    ASSERT_NO_FATAL_FAILURE(LiczIteracyjnie(0.01));
    const Wyniki w = Wczytaj(1);
    EXPECT_TRUE(Blisko(w.U(2, 2), p.ugiecie, 1e-4));
    EXPECT_NEAR(std::fabs(w.Pret(3).SilyPoczatek[0]), p.sila, 1e-4 * P);
  }
}

}  // namespace
}  // namespace qd6::droga
