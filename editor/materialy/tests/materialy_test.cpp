// Materials through the editor's state: the values of the class tables
// against published and hand-worked figures, and the commands on the task's
// material file with the files read back.
#include <cmath>

#include "editor/cofanie.h"
#include "editor/materialy/materialy.h"
#include "editor/model.h"
#include "editor/tests/pomocnicze.h"

namespace qd6::edytor::test {
namespace {

// The mean modulus Ecm of EN concrete with quartzite aggregate, GPa, as the
// Eurocode's strength table publishes it (rounded to 1 GPa).
TEST(TabliceMaterialow, EnConcreteModuliMatchThePublishedTable) {
  const double ecm[14] = {27, 29, 30, 31, 33, 34, 35, 36, 37, 38, 39, 41, 42, 44};
  Edytor& e = NowyStanEdytora();
  for (int k = 1; k <= 14; ++k) {
    const WlasnosciMaterialu w = WlasnosciBetonu(e, NormaBetonu::EN, k, 1);
    EXPECT_NEAR(w.E / 1000, ecm[k - 1], 0.5) << OpisBetonu(NormaBetonu::EN).Klasy[k - 1];
    EXPECT_EQ(w.Ni, 0.2);
    EXPECT_EQ(w.Ciezar, 25);
  }
}

// The moduli the dialog gives by code, class and aggregate or density:
// EN 1992-1-1 table 3.1 times the aggregate factor; PN-B-03264:2002 table
// 2; PN-B-03264:1999 100·[95·(fck + 8)^(1/3)] with fck of the class of that
// number (B25: 20); light concrete with (γ/22)² in the bracket; the older
// codes from their tables.
TEST(TabliceMaterialow, ConcreteModulusByCodeClassAndAggregate) {
  struct Przypadek {
    NormaBetonu norma;
    int klasa, kruszywo;
    double E, ni, ciezar, alfa;
    const char* nazwa;
  };
  const Przypadek p[] = {
      {NormaBetonu::EN, 3, 1, 30000, 0.2, 25, 0.00001, "Beton C20/25"},      // 30 GPa
      {NormaBetonu::EN, 5, 0, 39600, 0.2, 25, 0.00001, "Beton C30/37"},      // basalt, 33 GPa ·1.2
      {NormaBetonu::EN, 5, 3, 23100, 0.2, 25, 0.00001, "Beton C30/37"},      // sandstone, ·0.7
      {NormaBetonu::PNB2002, 3, 0, 30000, 0.2, 25, 0.00001, "Beton B25"},    // 30 GPa
      {NormaBetonu::PNB2002, 5, 0, 32000, 0.2, 25, 0.00001, "Beton B37"},    // 32 GPa
      {NormaBetonu::PNB1999, 3, 0, 28800, 0.2, 25, 0.00001, "Beton B25"},    // 95·28^(1/3) = 288.5
      {NormaBetonu::PNB1999, 4, 0, 30500, 0.2, 25, 0.00001, "Beton B30"},    // fck 25: 95·33^(1/3) = 304.8
      {NormaBetonu::Lekki, 3, 1, 6000, 0.2, 10, 0.000008, "Beton LB25"},     // 1000 kg/m³: 288.5·(10/22)² = 59.6
      {NormaBetonu::PN84, 3, 0, 25300, 0.1667, 25, 0.00001, "Beton B17.5"},
      {NormaBetonu::Mosty, 3, 0, 32600, 0.1667, 27, 0.00001, "Beton B30"},
  };
  Edytor& e = NowyStanEdytora();
  for (const Przypadek& c : p) {
    SCOPED_TRACE(c.nazwa);
    const WlasnosciMaterialu w = WlasnosciBetonu(e, c.norma, c.klasa, c.kruszywo);
    EXPECT_EQ(w.E, c.E);
    EXPECT_EQ(w.Ni, c.ni);
    EXPECT_EQ(w.Ciezar, c.ciezar);
    EXPECT_EQ(w.Alfa, c.alfa);
    const TMaterial m = RekordBetonu(c.norma, c.klasa, c.kruszywo, w);
    EXPECT_EQ(m.Nazwa.Tekst(), c.nazwa);
    EXPECT_EQ(m.Klasa, c.klasa);
    EXPECT_EQ(m.E, static_cast<float>(c.E));
  }
  // "Inny" of any code; the EN record's kind and code text.
  EXPECT_EQ(RekordBetonu(NormaBetonu::PNB2002, 10, 0, {}).Nazwa.Tekst(), "Beton Inny");
  const TMaterial en = RekordBetonu(NormaBetonu::EN, 3, 1, {});
  EXPECT_EQ(en.Rodzaj, TRodzajMaterialu::BetonEN);
  EXPECT_EQ(en.Norma.Tekst(), "PN-EN 1992-1-1:2008");
  EXPECT_EQ(en.Kruszywo, 1);
  // The class by modulus, by the code in force: 30 GPa is B25 of the PN-B
  // table and C20/25 of the EN one (39,6 GPa: C30/37 on basalt); the
  // modulus an older task's B25 has, 29900, is still B25.
  EXPECT_EQ(KlasaBetonu(30000, false), "B25");
  EXPECT_EQ(KlasaBetonu(30000, true), "C20/25");
  EXPECT_EQ(KlasaBetonu(39600, true), "C30/37");
  EXPECT_EQ(KlasaBetonu(29900, false), "B25");
  EXPECT_EQ(KlasaBetonu(43630, true), "C90/105");
  EXPECT_EQ(KlasaBetonu(30001, false), "Inny");
}

// Timber: E and G in MPa from GPa, the unit weight from the characteristic
// or mean density (ρ·9.81/1000), names by standard.
TEST(TabliceMaterialow, TimberValuesAndNames) {
  const WlasnosciMaterialu c24 = WlasnosciDrewna(NormaDrewna::EN338, 6, false);
  EXPECT_EQ(c24.E, 11000);
  EXPECT_NEAR(c24.Ni, 690, 1e-9);
  EXPECT_NEAR(c24.Ciezar, 3.4335, 1e-12);  // 350 kg/m³
  EXPECT_EQ(c24.Alfa, 0.0000037);
  const WlasnosciMaterialu gl = WlasnosciDrewna(NormaDrewna::EN14080, 3, true);
  EXPECT_EQ(gl.E, 11500);
  EXPECT_NEAR(gl.Ciezar, 4.1202, 1e-12);  // mean 420 kg/m³
  const TMaterial m = RekordDrewna(NormaDrewna::EN14080, 3, true, gl);
  EXPECT_EQ(m.Nazwa.Tekst(), "Drewno GL24h");
  EXPECT_EQ(m.Norma.Tekst(), "PN-EN 14080");
  EXPECT_EQ(m.Klejone, 1);
  EXPECT_EQ(m.Srednie, 1);
  EXPECT_EQ(m.Rodzaj, TRodzajMaterialu::Drewno);
  EXPECT_EQ(RekordDrewna(NormaDrewna::PNBKlej, 2, false, {}).Nazwa.Tekst(), "Drewno GL30");
  EXPECT_EQ(RekordDrewna(NormaDrewna::PNBLite, 6, false, {}).Nazwa.Tekst(), "Drewno Inne");
  EXPECT_EQ(RekordStali(NormaStali::PNB, WlasnosciStali(NormaStali::PNB), 0, false).E, 205000);
}

// A modulus of 0 or below and a Poisson ratio of 0.5 or more are refused
// with the system's messages; 0.49 passes.
TEST(TabliceMaterialow, BadValuesAreRefusedWithTheirMessage) {
  std::vector<Komunikat> k;
  NowyStanEdytora();
  UstawObslugeKomunikatow(StanEdytora(), [&](const Komunikat& m) {
    k.push_back(m);
    return true;
  });
  auto inny = [](double E, double ni) { return RekordInny("", "", "", {E, ni, 25, 0.00001}, 0); };
  EXPECT_FALSE(SprawdzWartosciMaterialu(StanEdytora(), inny(0, 0.2)));
  EXPECT_FALSE(SprawdzWartosciMaterialu(StanEdytora(), inny(-5, 0.2)));
  EXPECT_FALSE(SprawdzWartosciMaterialu(StanEdytora(), inny(20000, 0.5)));
  EXPECT_TRUE(SprawdzWartosciMaterialu(StanEdytora(), inny(20000, 0.49)));
  ASSERT_EQ(k.size(), 3u);
  EXPECT_EQ(k[0].Linia1, "Moduł sprężystości nie może być zerem");
  EXPECT_EQ(k[2].Linia1, "Liczba Poisson`a musi być");
  EXPECT_EQ(k[2].Linia2, "mniejsza od 0.5");
  UstawObslugeKomunikatow(StanEdytora(), nullptr);
}

class Materialy : public TestEdytora {
 protected:
  // A plane frame of four bars on five nodes and the given materials; the
  // bars' first and second materials as given.
  void Model(const std::vector<std::string>& nazwy, const std::vector<std::pair<int, int>>& materialy) {
    Edytor& e = E();
    e.Naglowek().TypModelu = 4;
    e.Naglowek().Odchylka = 0.01f;
    for (int i = 0; i < 5; ++i) e.WspolrzedneWezlow.push_back({double(i), 0, 0});
    e.Naglowek().LiczbaWezlow = 5;
    for (std::size_t b = 0; b < materialy.size(); ++b) {
      TPret p{};
      p.Wezel1 = static_cast<std::int32_t>(b + 1);
      p.Wezel2 = static_cast<std::int32_t>(b + 2);
      p.Material = static_cast<std::uint8_t>(materialy[b].first);
      p.Material2 = static_cast<std::uint8_t>(materialy[b].second);
      e.ElementyPretowe.push_back(p);
    }
    e.Naglowek().LiczbaPretow = static_cast<std::int32_t>(e.ElementyPretowe.size());
    std::vector<TMaterial> m;
    for (const std::string& n : nazwy) {
      TMaterial r{};
      r.Nazwa.Ustaw(n);
      r.Rodzaj = TRodzajMaterialu::Inny;
      r.E = 1000;
      m.push_back(r);
    }
    if (!m.empty()) { ASSERT_EQ(e.Pliki().MAT.ZapiszWszystkie(m), StanPliku::Ok); }
    ASSERT_TRUE(ZapiszPrety(e).empty());
    ASSERT_TRUE(ZapiszWezly(e).empty());
    ASSERT_TRUE(ZapiszNaglowekZadania(StanEdytora()));
    ASSERT_TRUE(CzytajModel(StanEdytora()));
  }
  std::vector<TPret> Prety() {
    std::vector<TPret> p;
    EXPECT_EQ(E().Pliki().BEL.CzytajWszystkie(p), StanPliku::Ok);
    return p;
  }
  std::vector<std::string> NazwyMat() {
    std::vector<std::string> n;
    for (const TMaterial& m : CzytajMaterialy(E())) n.push_back(m.Nazwa.Tekst());
    return n;
  }
};

// The first material of a model goes to every bar at once with the message
// of its kind; a second one added is appended and given to nothing until
// picked; a picked bar gets it in the bars file.
TEST_F(Materialy, FirstMaterialGoesEverywhereLaterOnesToPickedBars) {
  Model({}, {{0, 0}, {0, 0}, {0, 0}});
  Edytor& e = E();
  std::string napis;
  ASSERT_TRUE(ZapiszMaterial(e, RekordStali(NormaStali::EN, WlasnosciStali(NormaStali::EN), 0, false), true, napis));
  EXPECT_EQ(napis, " Materiał typu Stal został zadany we wszystkich elementach ");
  EXPECT_EQ(e.LiczbaMaterialow, 1);
  for (const TPret& p : Prety()) EXPECT_EQ(p.Material, 1);

  ASSERT_TRUE(ZapiszMaterial(e, RekordDrewna(NormaDrewna::EN338, 6, false, WlasnosciDrewna(NormaDrewna::EN338, 6, false)),
                             true, napis));
  EXPECT_TRUE(napis.empty());
  EXPECT_EQ(e.LiczbaMaterialow, 2);
  EXPECT_EQ(e.Materialy.Numer, 2);
  EXPECT_EQ(NazwyMat(), (std::vector<std::string>{"Stal PN-EN", "Drewno C24"}));
  EXPECT_EQ(ZadajMaterialWybranym(e, {2}, {}), 1);
  const auto p = Prety();
  EXPECT_EQ(p[0].Material, 1);
  EXPECT_EQ(p[1].Material, 2);
  EXPECT_EQ(p[2].Material, 1);
  // Replacing (not adding) writes over the current number.
  ASSERT_TRUE(ZapiszMaterial(e, RekordStali(NormaStali::PNB, WlasnosciStali(NormaStali::PNB), 0, false), false, napis));
  EXPECT_EQ(NazwyMat(), (std::vector<std::string>{"Stal PN-EN", "Stal"}));
}

// Materials 1..4 with only 2 and 4 in use: the file keeps those two in their
// order and the references 2 and 4 become 1 and 2; second materials count
// as use and are renumbered too.
TEST_F(Materialy, DeletingUnusedMaterialsRenumbersEveryReference) {
  Model({"A", "B", "C", "D"}, {{2, 0}, {4, 0}, {2, 4}});
  UsunZbedneMaterialy(E());
  EXPECT_EQ(E().LiczbaMaterialow, 2);
  EXPECT_EQ(NazwyMat(), (std::vector<std::string>{"B", "D"}));
  const std::vector<std::pair<int, int>> oczekiwane = {{1, 0}, {2, 0}, {1, 2}};
  for (std::size_t b = 0; b < oczekiwane.size(); ++b) {
    EXPECT_EQ(E().ElementyPretowe[b].Material, oczekiwane[b].first) << b;
    EXPECT_EQ(E().ElementyPretowe[b].Material2, oczekiwane[b].second) << b;
  }
  // Every material in use: nothing is deleted.
  UsunZbedneMaterialy(E());
  EXPECT_EQ(NazwyMat(), (std::vector<std::string>{"B", "D"}));
}

// Usages of double elements: material 2 is the first material of one bar
// and the second of another; counted over the first, the second or both.
TEST_F(Materialy, UsagesOfFirstAndSecondMaterials) {
  Model({"A", "B"}, {{1, 0}, {2, 0}, {1, 2}});
  EXPECT_TRUE(SaDrugieMaterialy(E()));
  EXPECT_EQ(UzyciaMaterialu(E(), 2, 1), 1);
  EXPECT_EQ(UzyciaMaterialu(E(), 2, 2), 1);
  EXPECT_EQ(UzyciaMaterialu(E(), 2, 0), 2);
  EXPECT_EQ(UzyciaMaterialu(E(), 1, 2), 0);
  E().ElementyPretowe[2].Material2 = 0;
  EXPECT_FALSE(SaDrugieMaterialy(E()));
}

// Shell materials name their .MAP records by their class byte: with A
// (record 3) and C (record 1) kept and B (record 2) gone, .MAP keeps
// records 1 and 3 as 1 and 2, their own numbers with them, and A now names
// 2; nothing else of either file changes.
TEST_F(Materialy, DeletingUnusedShellMaterialsCompactsTheirRecords) {
  Model({"A", "B", "C"}, {{1, 0}, {3, 0}});
  std::vector<TMaterial> m = CzytajMaterialy(E());
  const std::uint8_t klasy[3] = {3, 2, 1};
  for (int i = 0; i < 3; ++i) m[i].Rodzaj = TRodzajMaterialu::Powlokowy, m[i].Klasa = klasy[i];
  ASSERT_EQ(E().Pliki().MAT.ZapiszWszystkie(m), StanPliku::Ok);
  std::vector<TMaterialPowloki> r(3);
  for (int i = 0; i < 3; ++i) {
    r[i].Nazwa.Ustaw("R" + std::to_string(i + 1));
    r[i].Numer = i + 1;
    r[i].Dp[0] = 1000.0 * (i + 1);
  }
  ASSERT_EQ(E().Pliki().MAP.ZapiszWszystkie(r), StanPliku::Ok);
  UsunZbedneMaterialy(E());
  m = CzytajMaterialy(E());
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0].Nazwa.Tekst(), "A");
  EXPECT_EQ(m[0].Klasa, 2);
  EXPECT_EQ(m[1].Nazwa.Tekst(), "C");
  EXPECT_EQ(m[1].Klasa, 1);
  std::vector<TMaterialPowloki> z;
  ASSERT_EQ(E().Pliki().MAP.CzytajWszystkie(z), StanPliku::Ok);
  ASSERT_EQ(z.size(), 2u);
  EXPECT_EQ(z[0].Nazwa.Tekst(), "R1");
  EXPECT_EQ(z[0].Numer, 1);
  EXPECT_EQ(z[0].Dp[0], 1000.0);
  EXPECT_EQ(z[1].Nazwa.Tekst(), "R3");
  EXPECT_EQ(z[1].Numer, 2);
  EXPECT_EQ(z[1].Dp[0], 3000.0);
}

// Replacing 3 by 1 changes first and second references equal to 3 and no
// other; with "Usuń zbędne dane" material 3 then goes and 4 becomes 3. The
// files hold the result, and undo brings the bars back byte for byte.
TEST_F(Materialy, ReplacingKeepsEveryReferenceValid) {
  Model({"A", "B", "C", "D"}, {{3, 0}, {2, 3}, {4, 0}});
  const std::vector<TPret> przed = Prety();
  ZamienMaterial(E(), 3, 1, false);
  auto p = Prety();
  EXPECT_EQ(p[0].Material, 1);
  EXPECT_EQ(p[1].Material, 2);
  EXPECT_EQ(p[1].Material2, 1);
  EXPECT_EQ(p[2].Material, 4);
  EXPECT_EQ(E().LiczbaMaterialow, 4);

  CofnijKrok(E());
  ASSERT_TRUE(ZapiszPrety(E()).empty());
  EXPECT_EQ(std::memcmp(Prety().data(), przed.data(), przed.size() * sizeof(TPret)), 0);

  ZamienMaterial(E(), 3, 1, true);
  EXPECT_EQ(NazwyMat(), (std::vector<std::string>{"A", "B", "D"}));
  p = Prety();
  EXPECT_EQ(p[0].Material, 1);
  EXPECT_EQ(p[1].Material2, 1);
  EXPECT_EQ(p[2].Material, 3);
  for (const TPret& b : p) EXPECT_LE(b.Material, E().LiczbaMaterialow);
}

// Deleting unused materials drops the concrete design results only when no
// designed concrete (PN-B-03264:2002 or EN) is left.
TEST_F(Materialy, DesignResultsGoWithTheLastDesignedConcrete) {
  for (bool betonZostaje : {true, false}) {
    SCOPED_TRACE(betonZostaje);
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    NowyStart();
    Model({"A", "B"}, {{betonZostaje ? 2 : 1, 0}});
    std::vector<TMaterial> m = CzytajMaterialy(E());
    m[1].Rodzaj = TRodzajMaterialu::BetonEN;
    ASSERT_EQ(E().Pliki().MAT.ZapiszWszystkie(m), StanPliku::Ok);
    std::ofstream(Plik("ZBO")) << "x";
    UsunZbedneMaterialy(E());
    EXPECT_EQ(Istnieje("ZBO"), betonZostaje);
  }
}

// Giving a material to plane elements of a model with plate reinforcement:
// all of them picked deletes the results without a question; some of them
// with "Nie" keeps the files and drops only the picked elements' design
// places.
TEST_F(Materialy, PickedPlatesDropTheirReinforcement) {
  for (bool wszystkie : {true, false}) {
    SCOPED_TRACE(wszystkie);
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    NowyStart();
    komunikaty_.clear();
    Model({"A", "B"}, {});
    Edytor& e = E();
    e.Naglowek().TypModelu = 9;
    for (double x : {0.0, 1.0, 2.0}) e.WspolrzedneWezlow.push_back({x, 1, 0});
    e.Naglowek().LiczbaWezlow = 8;
    for (int k = 0; k < 2; ++k) {
      TElementPlaski p{};
      const int w[4] = {1 + k, 2 + k, 7 + k, 6 + k};
      for (int i = 0; i < 4; ++i) p.Wezly[i] = w[i];
      p.Material = 1;
      e.ElementyPlaskie.push_back(p);
    }
    e.Naglowek().LiczbaPlaskich = 2;
    std::vector<TZbrojeniePlyty> z(2);
    z[0].Miejsce = z[1].Miejsce = 1;
    ASSERT_EQ(e.Pliki().ZBP.ZapiszWszystkie(z), StanPliku::Ok);
    std::ofstream(Plik("ZBO")) << "x";
    e.Materialy.Numer = 2;
    odpowiedzi_ = {true};  // "Nie"
    EXPECT_EQ(ZadajMaterialWybranym(e, {}, wszystkie ? std::vector<std::int32_t>{1, 2} : std::vector<std::int32_t>{2}),
              wszystkie ? 2 : 1);
    EXPECT_EQ(komunikaty_.size(), wszystkie ? 0u : 1u);
    EXPECT_EQ(Istnieje("ZBO"), !wszystkie);
    EXPECT_EQ(Istnieje("ZBP"), !wszystkie);
    if (!wszystkie) {
      ASSERT_EQ(e.Pliki().ZBP.CzytajWszystkie(z), StanPliku::Ok);
      EXPECT_EQ(z[0].Miejsce, 1);
      EXPECT_EQ(z[1].Miejsce, 0);
      EXPECT_EQ(komunikaty_[0].Linia1, "Usunąć zbrojenie z całego modelu?");
    }
  }
}

}  // namespace
}  // namespace qd6::edytor::test
