#include "common/rekordy_obciazen.h"
#include "common/zadanie_pliki.h"
#include "editor/model.h"
#include "editor/schematy.h"
#include "editor/tests/pomocnicze.h"

namespace qd6::edytor::test {
namespace {

class Schematy : public TestEdytora {
 protected:
  void SetUp() override {
    TestEdytora::SetUp();
    TNaglowekZadania& h = E().Naglowek();
    h.TypModelu = 4;
    h.LiczbaMinimalna = 1e-6f;
    h.LiczbaWezlow = 8;
    E().WspolrzedneWezlow.resize(8);
  }
  static TSilaSkupiona Sila(std::int32_t wezel, std::int32_t schemat, float px) {
    TSilaSkupiona f{};
    f.Wezel = wezel;
    f.Schemat = schemat;
    f.P[0] = px;
    return f;
  }
};

TEST_F(Schematy, NewCaseWithoutLoadsIsNotStored) {
  ASSERT_TRUE(OtworzSchematObciazen(StanEdytora(), true));
  EXPECT_EQ(E().AktualnySchemat, 1);
  ZapiszSchematObciazen(StanEdytora());
  EXPECT_FALSE(Istnieje("WAR"));
  EXPECT_FALSE(Istnieje("AEN"));
  EXPECT_EQ(E().Naglowek().LiczbaSchematow, 0);
}

TEST_F(Schematy, FirstCaseCreatesCaseAndFactorFiles) {
  ASSERT_TRUE(OtworzSchematObciazen(StanEdytora(), true));
  E().BiezacySchemat.Grawitacja[2] = -1;
  ZapiszSchematObciazen(StanEdytora());
  EXPECT_EQ(E().Naglowek().LiczbaSchematow, 1);
  std::vector<TWspolczynnikiEN> aen;
  EXPECT_TRUE(CzytajRekordy(E().Pliki().AEN, aen));
  ASSERT_EQ(aen.size(), 1u);
  EXPECT_EQ(aen[0].GammaStale, 1.35);
  EXPECT_EQ(aen[0].Ksi, 0.85);
  EXPECT_EQ(aen[0].GammaZmienne, 1.5);
  EXPECT_EQ(aen[0].Psi0, 0.7);
  TSchematObciazen s{};
  EXPECT_NE(E().Pliki().WAR.Czytaj(0, s), StanPliku::Zniszczony);
  EXPECT_EQ(s.Mnoznik[0], 1.0f);
  EXPECT_EQ(s.Atrybut, 1);
}

TEST_F(Schematy, AppendingCaseFiveFillsTheFactorsOfTheMissingCases) {
  std::vector<TSchematObciazen> war(4, NowyRekordSchematu());
  EXPECT_EQ(E().Pliki().WAR.ZapiszWszystkie(war), StanPliku::Ok);
  E().Naglowek().LiczbaSchematow = 4;
  TWspolczynnikiEN w{1.2, 0, 1.4, 0};
  EXPECT_EQ(E().Pliki().AEN.ZapiszWszystkie(std::vector<TWspolczynnikiEN>{w, w}), StanPliku::Ok);
  ASSERT_TRUE(OtworzSchematObciazen(StanEdytora(), true));
  EXPECT_EQ(E().AktualnySchemat, 5);
  E().BiezacySchemat.Sejsmiczny = 1;
  E().Obciazenia.SilySkupione = {Sila(3, 5, 2)};
  ZapiszSchematObciazen(StanEdytora());
  std::vector<TWspolczynnikiEN> aen;
  EXPECT_TRUE(CzytajRekordy(E().Pliki().AEN, aen));
  ASSERT_EQ(aen.size(), 5u);
  EXPECT_EQ(aen[1].GammaStale, 1.2);  // kept
  EXPECT_EQ(aen[1].Ksi, 0.85);        // 0 defaulted
  EXPECT_EQ(aen[4].GammaZmienne, 1.5);
  TSchematObciazen s{};
  EXPECT_NE(E().Pliki().WAR.Czytaj(4, s), StanPliku::Zniszczony);
  EXPECT_EQ(s.Atrybut, 2);  // a new seismic case is variable
  EXPECT_EQ(s.SilySkupione, 1);
  EXPECT_EQ(E().Naglowek().LiczbaSchematow, 5);
}

TEST_F(Schematy, WritersKeepTheFileGroupedByCase) {
  std::vector<TSchematObciazen> war(3, NowyRekordSchematu());
  for (auto& s : war) s.SilySkupione = 1;
  EXPECT_EQ(E().Pliki().WAR.ZapiszWszystkie(war), StanPliku::Ok);
  E().Naglowek().LiczbaSchematow = 3;
  EXPECT_EQ(E().Pliki().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(1, 1, 1), Sila(2, 2, 2), Sila(3, 3, 3)}), StanPliku::Ok);
  E().AktualnySchemat = 2;
  ASSERT_TRUE(OtworzSchematObciazen(StanEdytora(), false));
  ASSERT_EQ(E().Obciazenia.SilySkupione.size(), 1u);
  E().Obciazenia.SilySkupione.push_back(Sila(5, 2, 4));
  E().Obciazenia.SilySkupione[0].Wezel = 0;  // deleted in memory
  E().SchematZmieniony = true;
  ZakonczObciazenia(StanEdytora());
  std::vector<TSilaSkupiona> sku;
  EXPECT_TRUE(CzytajRekordy(E().Pliki().SKU, sku));
  ASSERT_EQ(sku.size(), 3u);
  EXPECT_EQ(sku[0].Schemat, 1);
  EXPECT_EQ(sku[1].Wezel, 5);
  EXPECT_EQ(sku[1].Schemat, 2);
  EXPECT_EQ(sku[2].Schemat, 3);
  EXPECT_EQ(E().AktualnySchemat, 0);
}

TEST_F(Schematy, RepeatedAndZeroPointForcesAreRepaired) {
  TSchematObciazen s = NowyRekordSchematu();
  s.SilySkupione = 1;
  EXPECT_EQ(E().Pliki().WAR.ZapiszWszystkie(std::vector<TSchematObciazen>{s}), StanPliku::Ok);
  E().Naglowek().LiczbaSchematow = 1;
  EXPECT_EQ(E().Pliki().SKU.ZapiszWszystkie(
      std::vector<TSilaSkupiona>{Sila(7, 1, 1), Sila(2, 1, 0), Sila(7, 1, 9), Sila(20, 1, 1)}), StanPliku::Ok);
  E().AktualnySchemat = 1;
  ASSERT_TRUE(OtworzSchematObciazen(StanEdytora(), false));
  EXPECT_TRUE(BylKomunikat("Są wielokrotne siły węzłowe"));
  std::vector<TSilaSkupiona> sku;
  EXPECT_TRUE(CzytajRekordy(E().Pliki().SKU, sku));
  // Only the later force on node 7 is left; the zero force and the force on
  // a node beyond the model drop out with the rewrite.
  ASSERT_EQ(sku.size(), 1u);
  EXPECT_EQ(sku[0].P[0], 9.0f);
  ASSERT_EQ(E().Obciazenia.SilySkupione.size(), 1u);
}

TEST_F(Schematy, PressureTypesMissingFromTheirFile) {
  E().Naglowek().TypModelu = 9;
  E().Naglowek().LiczbaPlaskich = 2;
  E().ElementyPlaskie.resize(2);
  TSchematObciazen s = NowyRekordSchematu();
  s.Ciagle = 1;
  EXPECT_EQ(E().Pliki().WAR.ZapiszWszystkie(std::vector<TSchematObciazen>{s}), StanPliku::Ok);
  E().Naglowek().LiczbaSchematow = 1;
  TCisnienie c{1, 1, 3, {}, 0};
  EXPECT_EQ(E().Pliki().CIS.ZapiszWszystkie(std::vector<TCisnienie>{c}), StanPliku::Ok);
  EXPECT_EQ(E().Pliki().TYC.ZapiszWszystkie(std::vector<TTypObcCiaglego>(2)), StanPliku::Ok);
  E().AktualnySchemat = 1;
  ASSERT_TRUE(OtworzSchematObciazen(StanEdytora(), false));
  EXPECT_TRUE(BylKomunikat("Błędy w opisie obc.ciągłych"));
  EXPECT_FALSE(Istnieje("TYC"));
  EXPECT_FALSE(Istnieje("CIS"));
  EXPECT_TRUE(E().Obciazenia.Cisnienia.empty());
}

TEST_F(Schematy, AddedVariantsAreDeletedOnlyAfterConsent) {
  E().Naglowek().LiczbaWariantowDodanych = 2;
  std::ofstream(Plik("DOD")) << "x";
  odpowiedzi_ = {true};  // "Nie" is the first button
  EXPECT_FALSE(OtworzSchematObciazen(StanEdytora(), true));
  EXPECT_TRUE(Istnieje("DOD"));
  odpowiedzi_ = {false};
  EXPECT_TRUE(OtworzSchematObciazen(StanEdytora(), true));
  EXPECT_FALSE(Istnieje("DOD"));
  EXPECT_EQ(E().Naglowek().LiczbaWariantowDodanych, 0);
}

TEST_F(Schematy, CaseTitle) {
  E().AktualnySchemat = 3;
  E().BiezacySchemat = NowyRekordSchematu();
  EXPECT_EQ(TytulSchematu(StanEdytora()), "");
  E().BiezacySchemat.Nazwa.Ustaw("Śnieg");
  E().BiezacySchemat.Mnoznik[0] = 1.5f;
  E().BiezacySchemat.Atrybut = 2;
  EXPECT_EQ(TytulSchematu(StanEdytora()), "Obciążenie nr: 3 / Śnieg (Mnożniki: 1,5/1/1 ; Atrybut: Zmienny)");
  E().BiezacySchemat.Atrybut = 7;
  EXPECT_EQ(TytulSchematu(StanEdytora()), "Obciążenie nr: 3 / Śnieg (Mnożniki: 1,5/1/1");
}

}  // namespace
}  // namespace qd6::edytor::test
