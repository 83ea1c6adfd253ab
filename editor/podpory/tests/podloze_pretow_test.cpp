// The Winkler subgrade of bars on a three-bar beam: the description record,
// refused values with their messages and nothing stored, an equal
// description reused, bars found by their end nodes, and undo.
#include <gtest/gtest.h>

#include "common/zadanie_pliki.h"
#include "editor/cofanie.h"
#include "editor/model.h"
#include "editor/podpory/podloze_pretow.h"
#include "editor/tests/pomocnicze.h"

namespace qd6::edytor::test {
namespace {

class PodlozePretow : public TestEdytora {
 protected:
  void SetUp() override {
    TestEdytora::SetUp();
    Edytor& e = E();
    e.Naglowek().TypModelu = Rama3D;
    e.WspolrzedneWezlow = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    e.Naglowek().LiczbaWezlow = 4;
    e.UzyteWezly = {1, 1, 1, 1};
    e.WidoczneWezly = e.UzyteWezly;
    for (int i = 1; i <= 3; ++i) {
      TPret p{};
      p.Wezel1 = i, p.Wezel2 = i + 1;
      e.ElementyPretowe.push_back(p);
    }
    e.Naglowek().LiczbaPretow = 3;
  }
  template <class T>
  std::vector<T> Rekordy(const PlikZadania& p) {
    std::vector<T> v;
    if (p.Istnieje()) { EXPECT_EQ(p.CzytajWszystkie(v), StanPliku::Ok); }
    return v;
  }
};

// Cx goes to 52; the main stiffness at 48 is Cz under the EN convention and
// Cy otherwise, the other one at 56; a pile marks 64 and the bar length 68.
TEST(OpisPodlozaPretow, StiffnessesFollowTheAxisConvention) {
  DanePodlozaPretow d;
  d.Cx = 3, d.Cy = 5, d.Cz = 20, d.Pal = true, d.MaksymalnaDlugosc = 0.5;
  const TPodloze en = OpisPodlozaPretow(StanEdytora(), d, true), pn = OpisPodlozaPretow(StanEdytora(), d, false);
  EXPECT_EQ(en.Wartosc52, 3.0f);
  EXPECT_EQ(en.C, 20.0f);
  EXPECT_EQ(en.Wartosc56, 5.0f);
  EXPECT_EQ(pn.C, 5.0f);
  EXPECT_EQ(pn.Wartosc56, 20.0f);
  EXPECT_EQ(pn.Wartosc64, 1.0f);
  EXPECT_EQ(pn.Wartosc68, 0.5f);
  EXPECT_EQ(pn.Opis.Tekst(), "Winkler 3/5/20 MPa/m");
}

// Refused values: the message, no description and the kind untouched.
TEST_F(PodlozePretow, RefusedValuesStoreNothing) {
  struct Przypadek {
    double cx, cy, cz, l;
    const char* komunikat;
  } tabela[] = {
      {10, -5, 10, 1, "Sztywność podłoża nie może być ujemna"},
      {0, 0, 0, 1, "Nie mogą być wszystkie sztywności zerowe"},
      {10, 10, 10, 0, "Nie może być zerowa długość"},
  };
  for (const Przypadek& p : tabela) {
    SCOPED_TRACE(p.komunikat);
    komunikaty_.clear();
    DanePodlozaPretow d;
    d.Cx = p.cx, d.Cy = p.cy, d.Cz = p.cz, d.MaksymalnaDlugosc = p.l;
    EXPECT_EQ(ZadajPodlozePretow(E(), d), 0);
    EXPECT_TRUE(BylKomunikat(p.komunikat));
    EXPECT_FALSE(Istnieje("TGR"));
    EXPECT_EQ(E().Naglowek().RodzajPodloza, 0);
  }
}

// A second equal description (another text) reuses number 1; a different
// one is number 2. Bars take their records by end nodes; giving bar 2 the
// second description changes its record, not adds one. Undo steps back.
TEST_F(PodlozePretow, DescriptionsAndBarsAreStoredAndUndone) {
  DanePodlozaPretow a;
  a.Cx = 0, a.Cy = a.Cz = 50;
  ASSERT_EQ(ZadajPodlozePretow(E(), a), 1);
  a.Opis = "Grunt";
  EXPECT_EQ(ZadajPodlozePretow(E(), a), 1);
  DanePodlozaPretow b = a;
  b.Cy = b.Cz = 80;
  EXPECT_EQ(ZadajPodlozePretow(E(), b), 2);
  EXPECT_EQ(E().Naglowek().RodzajPodloza, 3);
  ASSERT_EQ(Rekordy<TPodloze>(E().Pliki().TGR).size(), 2u);

  PrzypiszPodlozePretom(E(), 1, {1, 2, 3, 7});
  PrzypiszPodlozePretom(E(), 2, {2});
  auto egr = Rekordy<TPodlozeElementu>(E().Pliki().EGR);
  ASSERT_EQ(egr.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(egr[i].Element, i + 1);
    EXPECT_EQ(egr[i].Wezel1, i + 1);
    EXPECT_EQ(egr[i].Wezel2, i + 2);
    EXPECT_EQ(egr[i].Opis, i == 1 ? 2 : 1);
  }
  CofnijKrok(E());
  egr = Rekordy<TPodlozeElementu>(E().Pliki().EGR);
  ASSERT_EQ(egr.size(), 3u);
  EXPECT_EQ(egr[1].Opis, 1);
  CofnijKrok(E());
  EXPECT_FALSE(Istnieje("EGR"));
  EXPECT_EQ(E().Naglowek().RodzajPodloza, 0);
}

}  // namespace
}  // namespace qd6::edytor::test
