#include "common/zadanie_pliki.h"
#include "editor/model.h"
#include "editor/typy.h"
#include "editor/tests/pomocnicze.h"

namespace qd6::edytor::test {
namespace {

class Typy : public TestEdytora {
 protected:
  void SetUp() override {
    TestEdytora::SetUp();
    E().Naglowek().TypModelu = 9;
    E().Naglowek().LiczbaWezlow = 100;
    E().WspolrzedneWezlow.resize(100);
  }
};

TEST_F(Typy, EqualSupportTypesAreStoredOnce) {
  TTypPodpory t{};
  t.Rodzaj = TRodzajPodpory::Sztywna;
  t.Stopnie[0] = t.Stopnie[1] = t.Stopnie[2] = 1;
  TTypPodpory nazwany = t;
  nazwany.Nazwa.Ustaw("A");
  EXPECT_EQ(DodajTypPodpory(E(), nazwany), "Zadawanie podpór (Sztywna X/Y/Z)");
  EXPECT_EQ(E().NumerTypuPodpory, 1);
  EXPECT_EQ(DodajTypPodpory(E(), t), "Zadawanie podpór (Sztywna X/Y/Z)");
  EXPECT_EQ(E().NumerTypuPodpory, 1);
  EXPECT_EQ(E().BiezacyTypPodpory.Nazwa.Tekst(), "Sztywna X/Y/Z");
  std::vector<TTypPodpory> typy;
  EXPECT_TRUE(CzytajRekordy(E().Pliki().TYP, typy));
  ASSERT_EQ(typy.size(), 1u);
  EXPECT_EQ(typy[0].Nazwa.Tekst(), "A");

  TTypPodpory p{};
  p.Rodzaj = TRodzajPodpory::Podatna;
  p.Stopnie[2] = 1;
  p.Sztywnosci[2] = 10;
  DodajTypPodpory(E(), p);
  EXPECT_EQ(E().NumerTypuPodpory, 2);
  EXPECT_EQ(E().BiezacyTypPodpory.Nazwa.Tekst(), "Podatna Z(10)");
}

TEST_F(Typy, UnusedSupportTypesAreRemovedAndSupportsRenumbered) {
  std::vector<TTypPodpory> typy(4);
  for (int i = 0; i < 4; ++i) typy[i].Rodzaj = static_cast<TRodzajPodpory>(i + 1);
  EXPECT_EQ(E().Pliki().TYP.ZapiszWszystkie(typy), StanPliku::Ok);
  TPodpora a{}, b{};
  a.Wezel = 1;
  a.Typ = 2;
  b.Wezel = 2;
  b.Typ = 4;
  b.Typ2 = 2;
  E().PodporyWezlow = {a, b};
  UsunNieuzywaneTypy(E());
  EXPECT_TRUE(CzytajRekordy(E().Pliki().TYP, typy));
  ASSERT_EQ(typy.size(), 2u);
  EXPECT_EQ(typy[0].Rodzaj, TRodzajPodpory::Podatna);
  EXPECT_EQ(typy[1].Rodzaj, TRodzajPodpory::Sciana);
  std::vector<TPodpora> pod;
  EXPECT_TRUE(CzytajRekordy(E().Pliki().POD, pod));
  ASSERT_EQ(pod.size(), 2u);
  EXPECT_EQ(pod[0].Typ, 1);
  EXPECT_EQ(pod[1].Typ, 2);
  EXPECT_EQ(pod[1].Typ2, 1);
}

TEST_F(Typy, HingeTypesAndEndZones) {
  TTypPrzegubu belkowy{};
  belkowy.Rodzaj = TRodzajPrzegubu::Belkowy;
  belkowy.Zwolnione[4] = belkowy.Zwolnione[5] = 1;
  E().OpisPrzegubu = belkowy;
  DopiszTypPrzegubu(E());
  DopiszTypPrzegubu(E());
  EXPECT_EQ(E().NumerTypu, 1);
  E().OpisPrzegubu.Nosnosci[3] = 5;  // differs only in one capacity
  DopiszTypPrzegubu(E());
  EXPECT_EQ(E().NumerTypu, 2);
  E().OpisKonca = {0.5, 0.001, 1};
  DopiszKoniecPreta(E());
  DopiszKoniecPreta(E());
  EXPECT_EQ(E().NumerTypu, 101);
  EXPECT_EQ(E().Pliki().KON.LiczbaRekordow(), 1);
}

TEST_F(Typy, UnusedHingeTypesAreRemoved) {
  std::vector<TTypPrzegubu> typy(3);
  for (int i = 0; i < 3; ++i) typy[i].Odleglosc = static_cast<float>(i);
  EXPECT_EQ(E().Pliki().TYG.ZapiszWszystkie(typy), StanPliku::Ok);
  TPret a{}, b{};
  a.Koniec1 = 1;
  b.Koniec2 = 3;
  b.Koniec1 = 101;  // an end zone, not a hinge type
  E().ElementyPretowe = {a, b};
  odpowiedzi_ = {true};
  UsunZbedneTypyPrzegubow(E());
  EXPECT_TRUE(CzytajRekordy(E().Pliki().TYG, typy));
  ASSERT_EQ(typy.size(), 2u);
  EXPECT_EQ(typy[1].Odleglosc, 2.0f);
  EXPECT_EQ(E().ElementyPretowe[1].Koniec2, 2);
  EXPECT_EQ(E().ElementyPretowe[1].Koniec1, 101);
}

TEST_F(Typy, LineHingesOutsideTheModelDisappearAtTheNextWrite) {
  TPrzegubLiniowy p{}, q{};
  p.Wezel = 120;
  q.Wezel = 7;
  EXPECT_EQ(E().Pliki().PGP.ZapiszWszystkie(std::vector<TPrzegubLiniowy>{p, q}), StanPliku::Ok);
  CzytajPrzegubyWezlowe(E(), false);
  ASSERT_EQ(E().PrzegubyLiniowe.size(), 1u);
  E().PrzegubyLiniowe[0].Wezel = 0;  // deleted in memory
  ZapiszPrzegubyWezlowe(E());
  EXPECT_FALSE(Istnieje("PGP"));
}

}  // namespace
}  // namespace qd6::edytor::test
