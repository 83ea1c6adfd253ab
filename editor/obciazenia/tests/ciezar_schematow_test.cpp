// Two load cases of self-weight, both permanent ("Stały"), through the
// editor's calculate command and the real Kalder6. The command asks
// "Liczba schematów z ciężarem własnym: 2" / "Zadać im atrybut Warunkowe?
// (grupa G+1)": "Tak" makes both conditional in one exclusion group, "Nie"
// leaves them permanent; either way the task solves and each case carries
// its own weight. A run from a script must answer this question, or the
// headless editor stops at it.
//
// Frame (model type 4, in XZ, Z up): feet 1 (0, 0, 0) and 4 (6, 0, 0) fixed,
// top corners 2 (0, 0, 3) and 3 (6, 0, 3); bars of A = 1200 cm² and
// γ = 25 kN/m³: 3 kN/m over 12 m, 36 kN, by symmetry 18 kN at each foot.
// Case 2 takes half the gravity vector: 9 kN at each foot.
// Beam (model type 3, in XY, Y up): 6 m, pinned at 1 and on rollers at 2,
// the same bar: 18 kN, 9 kN at each end; its vertical is Y, so its
// self-weight cases are the ones the question is about.
#include <cmath>
#include <string>

#include "solver/tests/droga/droga.h"

namespace qd6::droga {
namespace {

struct Przypadek {
  const char* nazwa;
  int typ;         // model type
  bool tak;        // the answer to the question
  int grupa;       // an exclusion group case 2 already holds (0 none)
};
// A failing case prints as its name.
void PrintTo(const Przypadek& p, std::ostream* os) { *os << p.nazwa; }

class CiezarSchematow : public TestDrogi, public ::testing::WithParamInterface<Przypadek> {
 protected:
  void Model(int typ) {
    Wlasciwosci(200000, 0.3, 25, 1200, 10000, 10000, 10000);
    if (typ == 4)
      Zapisz(4, {{0, 0, 0}, {0, 0, 3}, {6, 0, 3}, {6, 0, 0}}, {Pret(1, 2), Pret(2, 3), Pret(3, 4)}, {},
             {Podpora(1, 1, {0, 2, 4}), Podpora(4, 1, {0, 2, 4})});
    else
      Zapisz(3, {{0, 0, 0}, {3, 0, 0}, {6, 0, 0}}, {Pret(1, 2), Pret(2, 3)}, {},
             {Podpora(1, 1, {0, 1}), Podpora(3, 1, {1})});
  }
};

TEST_P(CiezarSchematow, BothPermanentSelfWeightCasesSolveAfterTheQuestion) {
  const Przypadek& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(Model(c.typ));
  const int pion = c.typ == 4 ? 2 : 1;
  std::vector<TSchematObciazen> w(2, Schemat());
  w[0].Grawitacja[pion] = -1;
  w[1].Grawitacja[pion] = -0.5f;
  w[1].GrupyWykluczen[1] = static_cast<std::uint8_t>(c.grupa);
  Schematy(w);
  ASSERT_EQ(Czytaj<TSchematObciazen>(P().WAR)[1].Atrybut, Staly);

  odpowiedzi_ = {c.tak};
  ASSERT_NO_FATAL_FAILURE(Licz());
  const edytor::Komunikat* pytanie = nullptr;
  for (const auto& k : komunikaty_)
    if (k.Linia1 == "Liczba schematów z ciężarem własnym: 2") pytanie = &k;
  ASSERT_NE(pytanie, nullptr);
  EXPECT_EQ(pytanie->Linia2, "Zadać im atrybut Warunkowe? (grupa " + std::to_string(c.grupa + 1) + ")");

  const auto war = Czytaj<TSchematObciazen>(P().WAR);
  ASSERT_EQ(war.size(), 2u);
  for (const auto& s : war) {
    EXPECT_EQ(static_cast<int>(s.Atrybut), c.tak ? Warunkowy : Staly);
    EXPECT_EQ(static_cast<int>(s.GrupyWykluczen[0]), c.tak ? c.grupa + 1 : 0);
  }
  const Wyniki r = Wczytaj(2);
  const int stopa = c.typ == 4 ? 4 : 3;
  for (int v : {1, 2}) {
    SCOPED_TRACE(v);
    const double Q = 36 / v, G = c.typ == 4 ? Q : Q / 2;
    std::array<double, 3> suma{};
    suma[static_cast<std::size_t>(pion)] = -G;
    r.Rownowaga(v, suma, 1e-3);
    EXPECT_TRUE(Blisko(r.R(1, pion, v), G / 2, 1e-5));
    EXPECT_TRUE(Blisko(r.R(stopa, pion, v), G / 2, 1e-5));
  }
}

INSTANTIATE_TEST_SUITE_P(, CiezarSchematow,
                         ::testing::Values(Przypadek{"RamaTak", 4, true, 0}, Przypadek{"RamaNie", 4, false, 0},
                                           Przypadek{"BelkaTak", 3, true, 2}, Przypadek{"BelkaNie", 3, false, 0}),
                         [](const auto& i) { return std::string(i.param.nazwa); });

}  // namespace
}  // namespace qd6::droga
