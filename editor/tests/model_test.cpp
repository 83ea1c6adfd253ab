#include <cstring>

#include "common/rekordy_obciazen.h"
#include "common/zadanie_pliki.h"
#include "editor/cofanie.h"
#include "editor/model.h"
#include "editor/schematy.h"
#include "editor/tests/pomocnicze.h"

namespace qd6::edytor::test {
namespace {

template <class T>
bool TakieSame(const std::vector<T>& a, const std::vector<T>& b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

TPret Pret(std::int32_t w1, std::int32_t w2) {
  TPret p{};
  p.Wezel1 = w1;
  p.Wezel2 = w2;
  return p;
}

TElementPlaski Element(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d = 0) {
  TElementPlaski el{};
  el.Wezly[0] = a;
  el.Wezly[1] = b;
  el.Wezly[2] = c;
  el.Wezly[3] = d;
  return el;
}

class Model : public TestEdytora {
 protected:
  // A shell model (type 10) of 6 nodes: bars 1-2, 2-3 (hinge), 3-4 (end zone),
  // one quadrilateral 1-2-5-6 and one triangle 2-3-5, with every property and
  // two load cases, written through the store.
  void ZbudujPelnyModel() {
    Edytor& e = E();
    TNaglowekZadania& h = e.Naglowek();
    h.TypModelu = 10;
    h.LiczbaMinimalna = 1e-6f;
    e.WspolrzedneWezlow = {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {6, 0, 0}, {2, 2, 0}, {0, 2, 0}};
    h.LiczbaWezlow = 6;
    e.WektoryKIE = {{0, 0, 10}, {9, 9, 9}, {0, 10, 0}};
    TPret a = Pret(1, 2), b = Pret(2, 3), c = Pret(3, 4);
    a.WektorKIE = 1;
    b.WektorKIE = 3;
    a.Material = b.Material = c.Material = 1;
    a.Przekroj = b.Przekroj = c.Przekroj = 1;
    b.Koniec2 = 1;
    c.Koniec1 = 101;
    c.Grupa = 2;
    c.PoprzedniWLancuchu = 40000;  // unsigned 16-bit
    e.ElementyPretowe = {a, b, c};
    h.LiczbaPretow = 3;
    TElementPlaski q = Element(1, 2, 5, 6), t = Element(2, 3, 5);
    q.Material = t.Material = 2;
    q.Grubosc = 1;
    t.Grubosc = 2;
    q.Grupa = 1;
    e.ElementyPlaskie = {q, t};
    h.LiczbaPlaskich = 2;
    e.GrupyElementow.resize(2);
    e.GrupyElementow[0].Nazwa.Ustaw("Płyta");
    e.GrupyElementow[1].Nazwa.Ustaw("Słupy");
    TPodpora p1{}, p2{};
    p1.Wezel = 1;
    p1.Typ = 1;
    p1.Stopnie[0] = p1.Stopnie[1] = p1.Stopnie[2] = 1;
    p2.Wezel = 4;
    p2.Typ = 1;
    p2.Kat = 30.0f;
    e.PodporyWezlow = {p1, p2};
    TUkladWezla u{};
    u.Wezel = 4;
    u.Rodzaj = RodzajUkladuWezla::Katy;
    u.KatZ = 30.0f;
    e.UkladyWezlowZadania = {u};

    PlikiZadania& pl = e.Pliki();
    TMaterial m{};
    m.Nazwa.Ustaw("Stal PN-EN");
    m.Rodzaj = TRodzajMaterialu::Stal;
    m.E = 210000;
    TMaterial beton{};
    beton.Nazwa.Ustaw("Beton C20/25");
    beton.Rodzaj = TRodzajMaterialu::BetonEN;
    EXPECT_EQ(pl.MAT.ZapiszWszystkie(std::vector<TMaterial>{m, beton}), StanPliku::Ok);
    TPrzekroj prz{};
    prz.Nazwa.Ustaw("IPE 200");
    prz.A = 28.5;
    EXPECT_EQ(pl.PRZ.ZapiszWszystkie(std::vector<TPrzekroj>{prz}), StanPliku::Ok);
    TGrubosc g1{}, g2{};
    g1.h = 0.2;
    g2.h = 0.3;
    EXPECT_EQ(pl.GRU.ZapiszWszystkie(std::vector<TGrubosc>{g1, g2}), StanPliku::Ok);
    TTypPodpory typ{};
    UstawStopnieSwobody(typ, 10);
    typ.Rodzaj = TRodzajPodpory::Sztywna;
    typ.Nazwa.Ustaw("Sztywna X/Y/Z");
    EXPECT_EQ(pl.TYP.ZapiszWszystkie(std::vector<TTypPodpory>{typ}), StanPliku::Ok);
    TTypPrzegubu tyg{};
    tyg.Rodzaj = TRodzajPrzegubu::Belkowy;
    tyg.Zwolnione[4] = tyg.Zwolnione[5] = 1;
    EXPECT_EQ(pl.TYG.ZapiszWszystkie(std::vector<TTypPrzegubu>{tyg}), StanPliku::Ok);
    TKoniecPreta kon{0.5, 0.001, 1};
    EXPECT_EQ(pl.KON.ZapiszWszystkie(std::vector<TKoniecPreta>{kon}), StanPliku::Ok);
    TPrzegubLiniowy pgp{};
    pgp.Wezel = 5;
    EXPECT_EQ(pl.PGP.ZapiszWszystkie(std::vector<TPrzegubLiniowy>{pgp}), StanPliku::Ok);
    TPrzegubObiektowy pgo{};
    pgo.Wezel = 2;
    pgo.Element = 2;
    pgo.Typ = 1;
    EXPECT_EQ(pl.PGO.ZapiszWszystkie(std::vector<TPrzegubObiektowy>{pgo}), StanPliku::Ok);
    EXPECT_EQ(pl.KIW.ZapiszWszystkie(e.UkladyWezlowZadania), StanPliku::Ok);
    TTypLinii tyl{};
    tyl.Rodzaj = TRodzajLinii::rlCiezar;
    tyl.PoczatekSily[2] = -5;
    tyl.KoniecSily[2] = -5;
    EXPECT_EQ(pl.TYL.ZapiszWszystkie(std::vector<TTypLinii>{tyl}), StanPliku::Ok);
    TTypObcCiaglego tyc{};
    tyc.Rodzaj = TRodzajObcCiaglego::rcCisnienie;
    tyc.P[0] = 2.5f;
    tyc.P[1] = 0;
    EXPECT_EQ(pl.TYC.ZapiszWszystkie(std::vector<TTypObcCiaglego>{tyc}), StanPliku::Ok);
    e.LiczbaMaterialow = 2;
    e.LiczbaPrzekrojow = 1;
    e.LiczbaGrubosci = 2;

    ZapiszPrety(e);
    ZapiszWezly(e);
    ZapiszPlaskie(e);
    PrzepiszPodpory(e);
    ZapiszGrupy(e);
    ZapiszNaglowekZadania(StanEdytora());

    // Case 1: point forces and a line load; case 2: a pressure and a
    // temperature.
    ASSERT_TRUE(OtworzSchematObciazen(StanEdytora(), true));
    e.BiezacySchemat.Nazwa.Ustaw("Stałe");
    TSilaSkupiona f{};
    f.Wezel = 3;
    f.Schemat = 1;
    f.P[2] = -10;
    TObcLiniowe lib{};
    lib.Element = 2;
    lib.Schemat = 1;
    lib.Typ = 1;
    lib.Pozycja2 = 1;
    e.Obciazenia.SilySkupione = {f};
    e.Obciazenia.LinioweNaPretach = {lib};
    e.SchematZmieniony = true;
    ZakonczObciazenia(StanEdytora());
    ASSERT_TRUE(OtworzSchematObciazen(StanEdytora(), true));
    e.BiezacySchemat.Nazwa.Ustaw("Zmienne");
    TCisnienie cis{};
    cis.Element = 1;
    cis.Schemat = 2;
    cis.Typ = 1;
    TTemperatura tem{};
    tem.Wezel = 5;
    tem.Schemat = 2;
    tem.TPlus = 20;
    tem.TMinus = -10;
    e.Obciazenia.Cisnienia = {cis};
    e.Obciazenia.Temperatury = {tem};
    e.SchematZmieniony = true;
    ZakonczObciazenia(StanEdytora());
    UsunKrokiCofania(e);
  }

  // Starts the editor again on the same task.
  void NowyEdytor() {
    NowyStart();
    ASSERT_TRUE(CzytajNaglowekZadania(StanEdytora()));
  }
};

TEST_F(Model, FullModelRoundTripThroughStoreAndReader) {
  ZbudujPelnyModel();
  Edytor zapisany = E();
  NowyEdytor();
  komunikaty_.clear();
  ASSERT_TRUE(CzytajModel(StanEdytora()));
  EXPECT_TRUE(komunikaty_.empty()) << komunikaty_.front().Linia1;
  Edytor& e = E();
  EXPECT_TRUE(TakieSame(e.WspolrzedneWezlow, zapisany.WspolrzedneWezlow));
  // ZapiszPrety kept the two vectors the bars use and renumbered 3 to 2.
  ASSERT_EQ(e.WektoryKIE.size(), 2u);
  EXPECT_EQ(e.WektoryKIE[1].y, 10.0);
  EXPECT_EQ(e.ElementyPretowe[1].WektorKIE, 2);
  EXPECT_TRUE(TakieSame(e.ElementyPretowe, zapisany.ElementyPretowe));
  EXPECT_EQ(e.ElementyPretowe[2].PoprzedniWLancuchu, 40000);
  EXPECT_TRUE(TakieSame(e.ElementyPlaskie, zapisany.ElementyPlaskie));
  EXPECT_TRUE(TakieSame(e.PodporyWezlow, zapisany.PodporyWezlow));
  EXPECT_TRUE(TakieSame(e.UkladyWezlowZadania, zapisany.UkladyWezlowZadania));
  ASSERT_EQ(e.GrupyElementow.size(), 2u);
  EXPECT_EQ(e.GrupyElementow[1].Nazwa.Tekst(), "Słupy");
  EXPECT_EQ(e.GrupyElementow[1].Oznaczona, 1);
  EXPECT_EQ(e.LiczbaMaterialow, 2);
  EXPECT_EQ(e.LiczbaPrzekrojow, 1);
  EXPECT_EQ(e.LiczbaGrubosci, 2);
  EXPECT_EQ(e.Naglowek().LiczbaSchematow, 2);
  EXPECT_EQ(e.Naglowek().LiczbaPodpor, 2);
  const std::vector<std::uint8_t> wszystkie(6, 1);
  EXPECT_EQ(e.UzyteWezly, wszystkie);

  e.AktualnySchemat = 1;
  e.Tryb = TrybSchematu::Edycja;
  ASSERT_TRUE(OtworzSchematObciazen(StanEdytora(), false));
  EXPECT_EQ(e.BiezacySchemat.Nazwa.Tekst(), "Stałe");
  ASSERT_EQ(e.Obciazenia.SilySkupione.size(), 1u);
  EXPECT_EQ(e.Obciazenia.SilySkupione[0].P[2], -10.0f);
  ASSERT_EQ(e.Obciazenia.LinioweNaPretach.size(), 1u);
  EXPECT_EQ(e.Obciazenia.LinioweNaPretach[0].Element, 2);
  EXPECT_TRUE(e.Obciazenia.Cisnienia.empty());
  ZakonczObciazenia(StanEdytora());
  e.AktualnySchemat = 2;
  ASSERT_TRUE(OtworzSchematObciazen(StanEdytora(), false));
  ASSERT_EQ(e.Obciazenia.Cisnienia.size(), 1u);
  ASSERT_EQ(e.Obciazenia.Temperatury.size(), 1u);
  EXPECT_EQ(e.Obciazenia.Temperatury[0].TMinus, -10.0f);
  EXPECT_TRUE(e.Obciazenia.SilySkupione.empty());
  EXPECT_TRUE(komunikaty_.empty());

  // The EN factors of the two cases got their defaults.
  std::vector<TWspolczynnikiEN> aen;
  EXPECT_TRUE(CzytajRekordy(e.Pliki().AEN, aen));
  ASSERT_EQ(aen.size(), 2u);
  EXPECT_EQ(aen[1].GammaStale, 1.35);
  EXPECT_EQ(aen[1].Psi0, 0.7);
}

// A file the reading repairs is named to the user, and its damaged original
// is kept beside it before anything can rewrite it; the other files stay.
TEST_F(Model, DamagedTasksAreRepairedOrReportedWithoutTouchingFiles) {
  ZbudujPelnyModel();
  struct Przypadek {
    const char* nazwa;
    void (*psuj)(PlikiZadania&);
    const char* komunikat;  // expected first line, "" for none
    std::int32_t prety, plaskie, podpory;
    const char* poprawiony;  // the repaired file, "" for none
  };
  const Przypadek przypadki[] = {
      {"bar naming a node beyond the count",
       [](PlikiZadania& pl) {
         TPret p = Pret(2, 99);
         EXPECT_EQ(pl.BEL.Zapisz(0, p), StanPliku::Ok);
       },
       "Poprawiono przy czytaniu plik Test.BEL", 2, 2, 2, "Test.BEL"},
      {"truncated .BEL",
       [](PlikiZadania& pl) { std::filesystem::resize_file(pl.BEL.Nazwa(), 40 * 2 + 17); },
       "Poprawiono przy czytaniu plik Test.BEL", 2, 2, 2, "Test.BEL"},
      {"support on a missing node",
       [](PlikiZadania& pl) {
         TPodpora p{};
         p.Wezel = 77;
         EXPECT_EQ(pl.POD.Dopisz(p), StanPliku::Ok);
       },
       "Zmieniono liczbę podpór", 3, 2, 2, "Test.POD"},
      {"two supports at one node",
       [](PlikiZadania& pl) {
         TPodpora p{};
         p.Wezel = 4;
         EXPECT_EQ(pl.POD.Dopisz(p), StanPliku::Ok);
       },
       "Zmieniono liczbę podpór", 3, 2, 2, "Test.POD"},
      {"element naming node 0 in its third slot",
       [](PlikiZadania& pl) {
         TElementPlaski el = Element(1, 2, 0);
         EXPECT_EQ(pl.PLY.Zapisz(1, el), StanPliku::Ok);
       },
       "Zmieniono liczbę elementów powłokowych", 3, 1, 2, "Test.PLY"},
  };
  const auto czyste = Migawka();
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    // Every case starts from the sound task.
    for (const auto& [n, b] : czyste) {
      std::ofstream f(folder_ / n, std::ios::binary | std::ios::trunc);
      f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    }
    NowyEdytor();
    p.psuj(E().Pliki());
    const auto przed = Migawka();
    komunikaty_.clear();
    ASSERT_TRUE(CzytajModel(StanEdytora()));
    EXPECT_EQ(E().LiczbaPretow(), p.prety);
    EXPECT_EQ(E().LiczbaPlaskich(), p.plaskie);
    EXPECT_EQ(E().Naglowek().LiczbaPodpor, p.podpory);
    if (*p.komunikat) {
      ASSERT_FALSE(komunikaty_.empty());
      EXPECT_EQ(komunikaty_[0].Linia1, p.komunikat);
      EXPECT_EQ(E().Naglowek().ModelZmieniony, 1);
    } else {
      EXPECT_TRUE(komunikaty_.empty());
    }
    const auto po = Migawka();
    std::vector<std::string> nowe;
    if (*p.poprawiony) {
      const std::string kopia = std::string(p.poprawiony) + ".BAK";
      ASSERT_FALSE(komunikaty_.empty());
      EXPECT_EQ(komunikaty_.back().Linia1, std::string("Poprawiono przy czytaniu plik ") + p.poprawiony);
      EXPECT_EQ(komunikaty_.back().Linia2, "Oryginał zachowano jako " + kopia);
      EXPECT_TRUE(E().PoprawionyPrzyCzytaniu);
      // The copy is the damaged file as it was read.
      ASSERT_TRUE(po.count(kopia));
      EXPECT_EQ(po.at(kopia), przed.at(p.poprawiony));
      nowe.push_back(kopia);
    }
    // The reader writes only the general record, its undo step and the copy.
    EXPECT_EQ(Rozne(przed, po, {"Test.OGL"}), nowe);
    for (const auto& n : nowe) std::filesystem::remove(folder_ / n);
  }
}

TEST_F(Model, LoadOnARemovedBarIsNotRead) {
  ZbudujPelnyModel();
  NowyEdytor();
  ASSERT_TRUE(CzytajModel(StanEdytora()));
  // Bar 2 carries the line load of case 1; removing it leaves the load in
  // the file and the case no longer reads it.
  E().ElementyPretowe[1].Wezel1 = -E().ElementyPretowe[1].Wezel1;
  ZapiszPrety(E());
  TObcLiniowe lib{};
  EXPECT_NE(E().Pliki().LIB.Czytaj(0, lib), StanPliku::Zniszczony);
  lib.Element = -2;  // removal disables the bar's line loads
  EXPECT_EQ(E().Pliki().LIB.Zapisz(0, lib), StanPliku::Ok);
  const auto przed = Migawka();
  E().AktualnySchemat = 1;
  ASSERT_TRUE(OtworzSchematObciazen(StanEdytora(), false));
  EXPECT_TRUE(E().Obciazenia.LinioweNaPretach.empty());
  EXPECT_EQ(E().Obciazenia.SilySkupione.size(), 1u);
  EXPECT_EQ(Rozne(przed, Migawka()), std::vector<std::string>{});
}

TEST_F(Model, MissingNodeFileOrUnreadablePlaneElementsFail) {
  ZbudujPelnyModel();
  NowyEdytor();
  std::filesystem::resize_file(Plik("PLY"), 44 + 10);
  const auto przed = Migawka();
  komunikaty_.clear();
  EXPECT_FALSE(CzytajModel(StanEdytora()));
  ASSERT_EQ(komunikaty_.size(), 1u);
  EXPECT_EQ(komunikaty_[0].Linia1, "Błędy w opisie el.płaskich");
  EXPECT_EQ(Rozne(przed, Migawka()), std::vector<std::string>{});

  NowyEdytor();
  std::filesystem::remove(Plik("WEZ"));
  const auto bezWez = Migawka();
  EXPECT_FALSE(CzytajModel(StanEdytora()));
  EXPECT_EQ(Rozne(bezWez, Migawka()), std::vector<std::string>{});
}

TEST_F(Model, NodeCoordinatesAndCountsAreCleaned) {
  E().Naglowek().LiczbaWezlow = 5;
  EXPECT_EQ(E().Pliki().WEZ.ZapiszWszystkie(std::vector<TWezel>{{1e-12, 2e10, 3}, {1, 2, 3}}), StanPliku::Ok);
  std::filesystem::resize_file(Plik("WEZ"), 24 * 2 + 8);  // a part record reads as the origin
  ASSERT_TRUE(CzytajModel(StanEdytora()));
  ASSERT_EQ(E().LiczbaWezlow(), 3);
  EXPECT_EQ(E().WspolrzedneWezlow[0].x, 0.0);
  EXPECT_EQ(E().WspolrzedneWezlow[0].y, 0.0);
  EXPECT_EQ(E().WspolrzedneWezlow[0].z, 3.0);
  EXPECT_EQ(E().WspolrzedneWezlow[2].x, 0.0);
  EXPECT_TRUE(BylKomunikat("Zmieniono liczbę węzłów"));
  EXPECT_EQ(E().Naglowek().ModelZmieniony, 1);
}

TEST_F(Model, ReferencesBeyondPropertyFilesAreClamped) {
  ZbudujPelnyModel();
  NowyEdytor();
  // .MAT with one record while bars use 1 and elements 2 (first set) and a
  // second-set 2 on one bar.
  TMaterial m{};
  EXPECT_EQ(E().Pliki().MAT.ZapiszWszystkie(std::vector<TMaterial>{m}), StanPliku::Ok);
  TPret b{};
  EXPECT_NE(E().Pliki().BEL.Czytaj(0, b), StanPliku::Zniszczony);
  b.Material2 = 2;
  EXPECT_EQ(E().Pliki().BEL.Zapisz(0, b), StanPliku::Ok);
  EXPECT_EQ(E().Pliki().PRZ.Usun(), StanPliku::Ok);
  ASSERT_TRUE(CzytajModel(StanEdytora()));
  EXPECT_EQ(E().LiczbaMaterialow, 1);
  EXPECT_EQ(E().ElementyPlaskie[0].Material, 1);
  EXPECT_EQ(E().ElementyPretowe[0].Material2, 1);
  ASSERT_GE(komunikaty_.size(), 2u);
  EXPECT_EQ(komunikaty_[0].Linia1, "Zmieniono materiał");
  EXPECT_EQ(komunikaty_[0].Linia2, "Sprawdź lokalizację mat: 1 w obu elementach");
  EXPECT_EQ(komunikaty_[1].Linia1, "Nie ma pliku z opisem przekrojów");
  for (const TPret& p : E().ElementyPretowe) EXPECT_EQ(p.Przekroj, 0);
}

TEST_F(Model, PlaneElementsRecoveredFromSolverInput) {
  E().Naglowek().TypModelu = 9;
  E().Naglowek().LiczbaWezlow = 4;
  E().Naglowek().LiczbaPlaskichSolvera = 1;
  EXPECT_EQ(E().Pliki().WEZ.ZapiszWszystkie(std::vector<TWezel>{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}), StanPliku::Ok);
  // Solver nodes 1..3 are model nodes 4, 2, 3.
  std::vector<std::uint8_t> wes(3 * 32, 0), pls(48, 0);
  const std::int32_t mapa[3] = {4, 2, 3};
  for (int i = 0; i < 3; ++i) std::memcpy(&wes[i * 32], &mapa[i], 4);
  const std::int32_t wezly[3] = {1, 2, 3};
  std::memcpy(&pls[4], wezly, 12);
  EXPECT_EQ(E().Pliki().WES.ZapiszWszystkieSurowe(wes.data(), 3), StanPliku::Ok);
  EXPECT_EQ(E().Pliki().PLS.ZapiszWszystkieSurowe(pls.data(), 1), StanPliku::Ok);
  odpowiedzi_ = {true};
  ASSERT_TRUE(CzytajModel(StanEdytora()));
  EXPECT_EQ(komunikaty_[0].Linia2, "Odzyskać model?");
  ASSERT_EQ(E().LiczbaPlaskich(), 1);
  EXPECT_EQ(E().ElementyPlaskie[0].Wezly[0], 4);
  EXPECT_EQ(E().ElementyPlaskie[0].Wezly[1], 2);
  EXPECT_EQ(E().ElementyPlaskie[0].Wezly[2], 3);
  EXPECT_TRUE(Istnieje("PLY"));
}

TEST_F(Model, WritersCompactVectorsAndRepairElements) {
  Edytor& e = E();
  e.Naglowek().TypModelu = 9;
  e.WspolrzedneWezlow = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  e.Naglowek().LiczbaWezlow = 4;
  e.WektoryKIE = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}};
  TPret a = Pret(1, 2), b = Pret(-2, 3);
  a.WektorKIE = 2;
  b.WektorKIE = 5;  // a removed bar's vector is kept and renumbered too
  e.ElementyPretowe = {a, b};
  e.Naglowek().LiczbaPretow = 2;
  ZapiszPrety(e);
  ASSERT_EQ(e.WektoryKIE.size(), 2u);
  EXPECT_EQ(e.WektoryKIE[1].x, 5.0);
  EXPECT_EQ(e.ElementyPretowe[0].WektorKIE, 1);
  EXPECT_EQ(e.ElementyPretowe[1].WektorKIE, 2);

  e.LiczbaMaterialow = 1;
  e.LiczbaGrubosci = 1;
  TElementPlaski trojkat = Element(1, 2, 3, 3), zly = Element(1, 2, 0, 0), obcy = Element(1, 2, 6);
  trojkat.Wezly[4] = 4;
  trojkat.Material = 3;
  trojkat.Grubosc = 2;
  trojkat.Grubosc2 = 5;
  e.ElementyPlaskie = {trojkat, zly, obcy};
  e.Naglowek().LiczbaPlaskich = 3;
  ZapiszPlaskie(e);
  EXPECT_EQ(e.ElementyPlaskie[0].Wezly[3], 0);
  EXPECT_EQ(e.ElementyPlaskie[0].Wezly[4], 0);
  EXPECT_EQ(e.ElementyPlaskie[0].Material, 1);
  EXPECT_EQ(e.ElementyPlaskie[0].Grubosc, 1);
  EXPECT_EQ(e.ElementyPlaskie[0].Grubosc2, 0);
  EXPECT_EQ(e.ElementyPlaskie[1].Wezly[0], -1);
  EXPECT_EQ(e.ElementyPlaskie[2].Wezly[0], -1);
  EXPECT_EQ(e.LiczbaWezlow(), 6);  // two nodes at the origin cover node 6
  EXPECT_EQ(e.WspolrzedneWezlow[5].x, 0.0);
  ASSERT_EQ(komunikaty_.size(), 3u);
  EXPECT_EQ(komunikaty_[0].Linia1, "Błędy w elementach");
  EXPECT_EQ(komunikaty_[1].Linia1, "Błędy w opisie materiału");
  EXPECT_EQ(komunikaty_[2].Linia1, "Błędy w opisie grubości");
  std::vector<TElementPlaski> ply;
  EXPECT_TRUE(CzytajRekordy(e.Pliki().PLY, ply));
  EXPECT_TRUE(TakieSame(ply, e.ElementyPlaskie));

  // A wild node number marks the element faulty but makes up no nodes.
  e.ElementyPlaskie = {Element(1, 2, 2000000000)};
  e.Naglowek().LiczbaPlaskich = 1;
  ZapiszPlaskie(e);
  EXPECT_EQ(e.LiczbaWezlow(), 6);
  EXPECT_EQ(e.ElementyPlaskie[0].Wezly[0], -1);
}

TEST_F(Model, GroupsSupportsAndThicknessGroups) {
  Edytor& e = E();
  e.GrupyElementow.resize(5);
  for (int g = 0; g < 5; ++g) e.GrupyElementow[g].Oznaczona = (g == 1 || g == 3);
  TPret a{}, b{}, c{};
  a.Grupa = 2;
  b.Grupa = 3;
  c.Grupa = 5;
  e.ElementyPretowe = {a, b, c};
  TElementPlaski el{};
  el.Grupa = 4;
  e.ElementyPlaskie = {el};
  UsunOznaczoneGrupy(e);
  EXPECT_EQ(e.GrupyElementow.size(), 3u);
  EXPECT_EQ(e.ElementyPretowe[0].Grupa, 0);
  EXPECT_EQ(e.ElementyPretowe[1].Grupa, 2);
  EXPECT_EQ(e.ElementyPretowe[2].Grupa, 3);
  EXPECT_EQ(e.ElementyPlaskie[0].Grupa, 0);

  e.Naglowek().LiczbaWezlow = 3;
  TPodpora p{};
  p.Wezel = 5;
  e.PodporyWezlow = {p};
  EXPECT_EQ(e.Pliki().POD.ZapiszWszystkie(e.PodporyWezlow), StanPliku::Ok);
  PrzepiszPodpory(e);
  EXPECT_FALSE(Istnieje("POD"));
  EXPECT_EQ(e.Naglowek().LiczbaPodpor, 0);
  TPodpora q{};
  q.Wezel = 2;
  e.PodporyWezlow = {p, q, TPodpora{}};
  PrzepiszPodpory(e);
  EXPECT_EQ(e.Naglowek().LiczbaPodpor, 2);  // node 5 is kept, node 0 dropped

  EXPECT_EQ(ZnajdzLubDodajGrubosc(StanEdytora(), 0.2), 1);
  EXPECT_EQ(ZnajdzLubDodajGrubosc(StanEdytora(), 0.2004), 1);
  EXPECT_EQ(ZnajdzLubDodajGruboscZebrowana(StanEdytora(), 0.2004), 2);
  EXPECT_EQ(ZnajdzLubDodajGruboscZebrowana(StanEdytora(), 0.2004), 2);
  EXPECT_EQ(e.LiczbaGrubosci, 2);
  EXPECT_FALSE(Istnieje("GRW"));
  e.Naglowek().RodzajPlyty = 1;
  EXPECT_EQ(ZnajdzLubDodajGruboscZebrowana(StanEdytora(), 0.5), 3);
  std::vector<TGruboscZebrowana> grw;
  EXPECT_TRUE(CzytajRekordy(e.Pliki().GRW, grw));
  ASSERT_EQ(grw.size(), 1u);
  EXPECT_EQ(grw[0].Opis.Tekst(), "Belka");
  EXPECT_EQ(grw[0].Grupa, 3);
  EXPECT_EQ(grw[0].WloknaY[1], 0.25);
  EXPECT_EQ(ZnajdzLubDodajGruboscZebrowana(StanEdytora(), 0.5), 3);  // found by X = Y = 0.5
}

}  // namespace
}  // namespace qd6::edytor::test
