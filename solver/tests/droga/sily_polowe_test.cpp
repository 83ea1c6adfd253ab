// Field forces of bar models along the whole road: a force given at a node
// reaches the case's loads; one between the nodes of a bar or away from
// every bar is left out with the solver's message.
//
// Every model is a simply supported beam along X, L = 6 m in two bars
// (nodes at x = 0, 3, 6), carrying P = 12 kN across it at x = a. By statics
// the supports take P(L - a)/L and Pa/L and the moment at the middle node is
// the right support's reaction times 3 m.
#include "solver/tests/droga/droga.h"

namespace qd6::droga {
namespace {

struct ModelSilyPolowej {
  const char* nazwa;
  int typ;
  int pion;                      // the component across the beam: Y in the beam, Z otherwise
  std::vector<int> lewa, prawa;  // held directions of the supports at x = 0 and x = 6
};

class SilyPoloweModeliPretowych : public TestDrogi, public ::testing::WithParamInterface<ModelSilyPolowej> {
 protected:
  using TestDrogi::Wczytaj;
  // The beam of the model with the field forces `sily` in case 1.
  void Belka(const std::vector<TSilaPola>& sily) {
    const ModelSilyPolowej& m = GetParam();
    Wlasciwosci(200000, 0.3, 0, 100, 3000, 3000, 3000);
    Zapisz(m.typ, {{0, 0, 0}, {3, 0, 0}, {6, 0, 0}}, {Pret(1, 2), Pret(2, 3)}, {},
           {Podpora(1, 1, m.lewa), Podpora(3, 1, m.prawa)});
    TSchematObciazen s = Schemat();
    s.SilyPolowe = 1;
    Schematy({s});
    EXPECT_EQ(P().SPR.ZapiszWszystkie(sily), StanPliku::Ok);
  }
  // P across the beam (against the component `pion`) at the point given.
  static TSilaPola Sila(int pion, double P, std::array<double, 3> punkt) {
    TSilaPola s{};
    s.Schemat = 1;
    s.P[pion] = -P;
    for (int k = 0; k < 3; ++k) s.Punkt[k] = punkt[k];
    return s;
  }
};

constexpr double kSilaPolowa = 12, kRozpietoscPolowa = 6;

// A force at the middle node (a = 3 m) and one a quarter of the way along
// bar 1 (a = 0,75 m) in one case. The node takes the first: the supports
// take 12·3/6 = 6 kN each, the moment at the middle node is 6·3 = 18 kNm,
// .SUM holds -12 kN across. A bar carries no field force between its nodes
// (spread to its ends it would bend wrongly), so the second is left out with
// the count message.
TEST_P(SilyPoloweModeliPretowych, SilaWWezleDochodziSilaNaPreciePomijanaZKomunikatem) {
  const ModelSilyPolowej& m = GetParam();
  Belka({Sila(m.pion, kSilaPolowa, {3, 0, 0}), Sila(m.pion, kSilaPolowa, {0.75, 0, 0})});
  ASSERT_NO_FATAL_FAILURE(Licz("answer \"Liczba opuszczonych sił polowych: 1\" OK\n"));
  const Wyniki w = Wczytaj(1);
  EXPECT_TRUE(Blisko(w.R(1, m.pion), kSilaPolowa / 2, 1e-6));
  EXPECT_TRUE(Blisko(w.R(3, m.pion), kSilaPolowa / 2, 1e-6));
  std::array<double, 3> suma{0, 0, 0};
  suma[static_cast<std::size_t>(m.pion)] = -kSilaPolowa;
  w.Rownowaga(1, suma, 1e-4);
  // The bending moment at node 2, from the end forces of bar 2: the right
  // reaction over 3 m (in whichever axis of the bar's own system it lies).
  const TWynikPreta& b2 = w.Pret(2);
  const double M = std::max({std::fabs(b2.SilyPoczatek[3]), std::fabs(b2.SilyPoczatek[4]),
                             std::fabs(b2.SilyPoczatek[5])});
  EXPECT_TRUE(Blisko(M, 3 * kSilaPolowa / 2, 1e-5)) << M;
}

// A force 1 m beside the beam lies on no bar and at no node: one message
// with its count, the run goes on, the case holds no load.
TEST_P(SilyPoloweModeliPretowych, SilaObokPretaPomijanaZKomunikatem) {
  const ModelSilyPolowej& m = GetParam();
  std::array<double, 3> obok{1.5, 0, 0};
  obok[static_cast<std::size_t>(m.pion == 1 ? 2 : 1)] = 1;
  Belka({Sila(m.pion, kSilaPolowa, obok)});
  ASSERT_NO_FATAL_FAILURE(Licz("answer \"Liczba opuszczonych sił polowych: 1\" OK\n"));
  const Wyniki w = Wczytaj(1);
  w.Rownowaga(1, {0, 0, 0}, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Modele, SilyPoloweModeliPretowych,
    ::testing::Values(ModelSilyPolowej{"Belka", 3, 1, {0, 1}, {1}},
                      ModelSilyPolowej{"RamaPlaska", 4, 2, {0, 2}, {2}},
                      ModelSilyPolowej{"Ruszt", 5, 2, {2, 3}, {2}},
                      ModelSilyPolowej{"Rama3D", 6, 2, {0, 1, 2, 3}, {1, 2}}),
    [](const ::testing::TestParamInfo<ModelSilyPolowej>& i) { return std::string(i.param.nazwa); });

}  // namespace
}  // namespace qd6::droga
