#include "common/rekordy_obciazen.h"
#include "common/zadanie_pliki.h"
#include "editor/cofanie.h"
#include "editor/model.h"
#include "editor/tests/pomocnicze.h"

namespace qd6::edytor::test {
namespace {

class Cofanie : public TestEdytora {
 protected:
  // A frame of three nodes and two bars, read by the model reader (step 000).
  void ZacznijRame() {
    Edytor& e = E();
    e.Naglowek().TypModelu = 4;
    e.WspolrzedneWezlow = {{0, 0, 0}, {3, 0, 0}, {3, 0, 3}};
    e.Naglowek().LiczbaWezlow = 3;
    TPret a{}, b{};
    a.Wezel1 = 1;
    a.Wezel2 = 2;
    b.Wezel1 = 2;
    b.Wezel2 = 3;
    e.ElementyPretowe = {a, b};
    e.Naglowek().LiczbaPretow = 2;
    ZapiszPrety(e);
    ZapiszWezly(e);
    ZapiszNaglowekZadania(StanEdytora());
    ASSERT_TRUE(CzytajModel(StanEdytora()));
  }
  // A command: a new node and a bar to it, written and stored as a step.
  void DodajPret(double x) {
    Edytor& e = E();
    e.WspolrzedneWezlow.push_back({x, 0, 5});
    ++e.Naglowek().LiczbaWezlow;
    TPret p{};
    p.Wezel1 = 3;
    p.Wezel2 = e.LiczbaWezlow();
    e.ElementyPretowe.push_back(p);
    ++e.Naglowek().LiczbaPretow;
    e.WidocznePrety.push_back(1);
    e.UzyteWezly.push_back(1);
    ZapiszPrety(e);
    ZapiszWezly(e);
    ZapiszNaglowekZadania(StanEdytora());
    ZapamietajKrok(e);
  }
  std::map<std::string, std::vector<std::uint8_t>> Geometria() {
    auto m = Migawka();
    std::map<std::string, std::vector<std::uint8_t>> g;
    for (const char* n : {"Test.WEZ", "Test.BEL"}) g[n] = m[n];
    return g;
  }
};

TEST_F(Cofanie, EachUndoRestoresTheFilesOfItsStep) {
  ZacznijRame();
  EXPECT_EQ(E().NumerKroku, 1);
  const auto krok0 = Geometria();
  DodajPret(5);
  const auto krok1 = Geometria();
  DodajPret(7);
  EXPECT_EQ(E().NumerKroku, 3);
  EXPECT_TRUE(CofnijDostepne(E()));

  CofnijKrok(E());
  EXPECT_EQ(Geometria(), krok1);
  EXPECT_EQ(E().LiczbaWezlow(), 4);
  EXPECT_EQ(E().LiczbaPretow(), 3);
  EXPECT_TRUE(WrocDostepne(E()));
  CofnijKrok(E());
  EXPECT_EQ(Geometria(), krok0);
  EXPECT_EQ(E().NumerKroku, 1);
  EXPECT_FALSE(CofnijDostepne(E()));
  // The general record follows the files: a new start reads the same model
  // without a message.
  NowyStart();
  ASSERT_TRUE(CzytajNaglowekZadania(StanEdytora()));
  komunikaty_.clear();
  ASSERT_TRUE(CzytajModel(StanEdytora()));
  EXPECT_TRUE(komunikaty_.empty());
  EXPECT_EQ(E().LiczbaPretow(), 2);
}

TEST_F(Cofanie, NewChangeAfterUndoOverwritesTheNextStep) {
  ZacznijRame();
  DodajPret(5);
  DodajPret(7);
  CofnijKrok(E());
  CofnijKrok(E());
  // All bars deleted by a command: the step it stores has no bar file, and
  // an undo into it must not bring back the bars of the overwritten step.
  E().ElementyPretowe.clear();
  E().Naglowek().LiczbaPretow = 0;
  ZapiszPrety(E());
  ZapamietajKrok(E());
  EXPECT_FALSE(std::filesystem::exists(Sciezka("$B$.001")));
  EXPECT_EQ(E().NajwyzszyKrok, 3);
}

TEST_F(Cofanie, StepLimitQuestionDeletesAllSteps) {
  ZacznijRame();
  E().LimitKrokow = 3;
  odpowiedzi_ = {false};
  DodajPret(5);
  DodajPret(6);  // third step: "Nie"
  EXPECT_TRUE(BylKomunikat("Liczba pamiętanych kroków=3"));
  EXPECT_TRUE(std::filesystem::exists(Sciezka("$W$.002")));
  odpowiedzi_ = {true};
  DodajPret(7);
  DodajPret(8);
  DodajPret(9);  // sixth step: "Tak"
  EXPECT_EQ(E().NumerKroku, 0);
  EXPECT_FALSE(std::filesystem::exists(Sciezka("$W$.000")));
  EXPECT_FALSE(std::filesystem::exists(Sciezka("$W$.005")));
  const auto przed = Migawka();
  CofnijKrok(E());  // nothing to go back to
  EXPECT_EQ(Rozne(przed, Migawka()), std::vector<std::string>{});
}

TEST_F(Cofanie, UndoJoinsEdgeLoadsAndDropsLoadsOfMissingElements) {
  ZacznijRame();
  DodajPret(5);  // node 4 exists in step 001 only
  // Edge loads 1-4 and 4-2 meet at node 4, which step 000 does not have.
  TObcLiniowe a{}, b{}, c{};
  a.Wezel1 = 1;
  a.Wezel2 = 4;
  a.Schemat = 1;
  a.Typ = 1;
  b.Wezel1 = 4;
  b.Wezel2 = 2;
  b.Schemat = 1;
  b.Typ = 1;
  c.Wezel1 = 2;
  c.Wezel2 = 3;
  c.Schemat = 1;
  c.Typ = 0;  // no type: dropped when the file is rewritten
  EXPECT_EQ(E().Pliki().LIP.ZapiszWszystkie(std::vector<TObcLiniowe>{a, b, c}), StanPliku::Ok);
  TCisnienie p{};
  p.Element = 3;
  p.Typ = 1;
  EXPECT_EQ(E().Pliki().CIS.ZapiszWszystkie(std::vector<TCisnienie>{p}), StanPliku::Ok);
  CofnijKrok(E());
  std::vector<TObcLiniowe> lip;
  EXPECT_TRUE(CzytajRekordy(E().Pliki().LIP, lip));
  ASSERT_EQ(lip.size(), 1u);
  EXPECT_EQ(lip[0].Wezel1, 1);
  EXPECT_EQ(lip[0].Wezel2, 2);
  EXPECT_FALSE(Istnieje("CIS"));  // no plane elements in the step
}

TEST_F(Cofanie, AutosaveIsTakenAndRecoveredExactly) {
  ZacznijRame();
  DodajPret(5);
  Edytor& e = E();
  {
    std::ofstream f(Plik("SWB"), std::ios::binary);
    f << "wyniki";
  }
  e.Naglowek().ModelZmieniony = 1;
  e.CzasAutozapisu = 100.0;
  e.OdstepAutozapisu = 0;
  Autozapis(StanEdytora(), 101.0);
  EXPECT_FALSE(std::filesystem::exists(Sciezka("AutoPack.OGL")));  // switched off
  e.OdstepAutozapisu = 2;
  Autozapis(StanEdytora(), 100.0 + 1.5 * 6.95e-4);  // a minute and a half: too early
  EXPECT_FALSE(std::filesystem::exists(Sciezka("AutoPack.OGL")));
  Autozapis(StanEdytora(), 101.0);
  EXPECT_TRUE(e.RatujDostepne);
  EXPECT_EQ(e.CzasAutozapisu, 101.0);
  const auto stan = Migawka();
  for (const char* ext : {"OGL", "WEZ", "BEL"})
    EXPECT_EQ(Bajty(Sciezka(std::string("AutoPack.") + ext)), stan.at(std::string("Test.") + ext)) << ext;
  EXPECT_FALSE(std::filesystem::exists(Sciezka("AutoPack.SWB")));

  // Later changes are lost by the recovery: the task is as it was saved.
  DodajPret(9);
  EXPECT_EQ(e.Pliki().BEL.Usun(), StanPliku::Ok);
  odpowiedzi_ = {true};
  NowyStart();
  ASSERT_TRUE(CzytajNaglowekZadania(StanEdytora()));
  EXPECT_TRUE(OdzyskajLubCzytajPrzyStarcie(E()));
  EXPECT_TRUE(BylKomunikat("Odzyskać poprzedni model?"));
  for (const char* ext : {"OGL", "WEZ", "BEL"}) {
    std::string n = std::string("Test.") + ext;
    if (std::string(ext) != "OGL") {
      EXPECT_EQ(Bajty(Sciezka(n)), stan.at(n)) << ext;
    }
  }
  EXPECT_EQ(E().LiczbaPretow(), 3);
  EXPECT_FALSE(std::filesystem::exists(Sciezka("AutoPack.OGL")));
  EXPECT_FALSE(std::filesystem::exists(Sciezka("AutoPack.WEZ")));
}

TEST_F(Cofanie, StepNamesHaveThreeDigitsAtLeast) {
  EXPECT_EQ(NazwaKroku("$W$", 0), "$W$.000");
  EXPECT_EQ(NazwaKroku("$JB$", 42), "$JB$.042");
  EXPECT_EQ(NazwaKroku("$P$", 1000), "$P$.1000");
}

}  // namespace
}  // namespace qd6::edytor::test
