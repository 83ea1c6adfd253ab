// Construction lengths of timber members through the editor's state: the
// chain a pick forms (broken by a hinge or a gap), the bars hinged at both
// ends that are members by themselves, the lengths and links given and
// deleted, the bars read back from the task's files.
#include <algorithm>

#include "editor/model.h"
#include "editor/przekroje/dlugosci_drewna.h"
#include "editor/tests/pomocnicze.h"

namespace qd6::edytor::test {
namespace {

class DlugosciDrewna : public TestEdytora {
 protected:
  // Bars along x between nodes at x = 0, 2, 4, 7 and a post of 3 m at the
  // far end: bars 1..3 of the timber section 1, the post (bar 4) of the
  // timber section 1 too, bar 5 from x = 0 to 2 of the concrete section 2.
  void SetUp() override {
    TestEdytora::SetUp();
    Edytor& e = E();
    e.WspolrzedneWezlow = {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {7, 0, 0}, {7, 0, 3}};
    e.ElementyPretowe.assign(5, TPret{});
    const std::int32_t konce[5][2] = {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {1, 2}};
    for (int i = 0; i < 5; ++i) {
      e.ElementyPretowe[i].Wezel1 = konce[i][0];
      e.ElementyPretowe[i].Wezel2 = konce[i][1];
      e.ElementyPretowe[i].Przekroj = i == 4 ? 2 : 1;
    }
    e.Naglowek().LiczbaWezlow = 5;
    e.Naglowek().LiczbaPretow = 5;
    std::vector<TPrzekroj> p(2);
    p[0].Nazwa.Ustaw("2T3-28x12/12");
    p[0].Drewniany = 1;
    p[1].Nazwa.Ustaw("30x40");
    ASSERT_EQ(e.Pliki().PRZ.ZapiszWszystkie(p), StanPliku::Ok);
  }
  std::vector<TPret> Prety() {
    std::vector<TPret> b;
    EXPECT_EQ(E().Pliki().BEL.CzytajWszystkie(b), StanPliku::Ok);
    return b;
  }
};

TEST_F(DlugosciDrewna, LancuchKonczyPrzegubLubPrzerwa) {
  Edytor& e = E();
  struct Przypadek {
    std::vector<std::int32_t> wybrane;
    std::uint8_t przegub;  // hinge of bar 2 at node 3
    std::vector<std::int32_t> lancuch;
  };
  for (const Przypadek& p : {Przypadek{{1, 2, 3}, 0, {1, 2, 3}}, Przypadek{{1, 2, 3}, 1, {1, 2}},
                             Przypadek{{3, 2, 1}, 0, {3, 2, 1}}, Przypadek{{1, 3}, 0, {1}},
                             Przypadek{{3, 4}, 0, {3, 4}}}) {
    e.ElementyPretowe[1].Koniec2 = p.przegub;
    EXPECT_EQ(LancuchDrewna(e, p.wybrane), p.lancuch);
  }
  // Bar 5 lies on bar 1's nodes but has the concrete section.
  EXPECT_FALSE(JedenPrzekrojLancucha(e, LancuchDrewna(e, {1, 5})));
  EXPECT_TRUE(JedenPrzekrojLancucha(e, {1, 2, 3}));
  EXPECT_TRUE(SaPretyDrewniane(e));
  EXPECT_FALSE(PretDrewniany(e, 5));
}

// Three bars of 2, 2 and 3 m as one continuous beam: 7 m × 0,8 for each,
// linked 1–2–3; a post hinged at both ends gets its own 3 m; deleting
// clears every length and link.
TEST_F(DlugosciDrewna, DlugosciILinkiZapisane) {
  Edytor& e = E();
  e.ElementyPretowe[3].Koniec1 = e.ElementyPretowe[3].Koniec2 = 1;
  e.ElementyPretowe[0].Koniec1 = e.ElementyPretowe[0].Koniec2 = 100;  // plain ends, no hinge
  EXPECT_TRUE(DlugosciPretowPrzegubowych(e));
  EXPECT_FLOAT_EQ(Prety()[3].DlugoscKonstrukcyjna, 3.0f);
  EXPECT_EQ(Prety()[0].DlugoscKonstrukcyjna, 0.0f);
  const auto l = LancuchDrewna(e, {1, 2, 3});
  double suma = 0;
  for (std::int32_t n : l) suma += DlugoscPreta(e, n);
  EXPECT_DOUBLE_EQ(suma, 7.0);
  ZadajDlugoscLancucha(e, l, 0.8 * suma);
  const auto b = Prety();
  const std::uint16_t poprzedni[3] = {0, 1, 2}, nastepny[3] = {2, 3, 0};
  for (int i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(b[i].DlugoscKonstrukcyjna, 5.6f) << i;
    EXPECT_EQ(b[i].PoprzedniWLancuchu, poprzedni[i]) << i;
    EXPECT_EQ(b[i].NastepnyWLancuchu, nastepny[i]) << i;
  }
  EXPECT_TRUE(SaDlugosciDrewna(e));
  UsunDlugosciDrewna(e);
  for (const TPret& p : Prety()) {
    EXPECT_EQ(p.DlugoscKonstrukcyjna, 0.0f);
    EXPECT_EQ(p.PoprzedniWLancuchu + p.NastepnyWLancuchu, 0);
  }
  EXPECT_FALSE(SaDlugosciDrewna(e));
}

// The members drawn: bars 1..3 linked as one member run from node 1 to node
// 4 (in either pick order); the post hinged at both ends with its own
// length is one of its own; bar 5 without a length is none; a bar not
// shown leaves its member out.
TEST_F(DlugosciDrewna, CzlonyOdKoncaDoKonca) {
  Edytor& e = E();
  e.ElementyPretowe[3].Koniec1 = e.ElementyPretowe[3].Koniec2 = 1;
  for (const std::vector<std::int32_t>& wybor : {std::vector<std::int32_t>{1, 2, 3}, std::vector<std::int32_t>{3, 2, 1}}) {
    UsunDlugosciDrewna(e);
    ZadajDlugoscLancucha(e, LancuchDrewna(e, wybor), 7);
    DlugosciPretowPrzegubowych(e);
    const std::vector<CzlonDrewna> c = CzlonyDrewna(e, std::vector<std::uint8_t>(5, 1));
    ASSERT_EQ(c.size(), 2u);
    const std::pair<std::int32_t, std::int32_t> konce = std::minmax(c[0].Poczatek, c[0].Koniec);
    EXPECT_EQ(konce, (std::pair<std::int32_t, std::int32_t>{1, 4}));
    EXPECT_EQ(c[1].Poczatek, 4);
    EXPECT_EQ(c[1].Koniec, 5);
  }
  std::vector<std::uint8_t> pokazane(5, 1);
  pokazane[3] = 0;
  EXPECT_EQ(CzlonyDrewna(e, pokazane).size(), 1u);
}

}  // namespace
}  // namespace qd6::edytor::test
