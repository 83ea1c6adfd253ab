// The calculate and results commands: where they stop, what they leave on
// disk and which program they start with which argument.
#include <array>
#include <cmath>

#include "common/rejestr.h"
#include "editor/obliczenia/tests/model_testowy.h"

namespace qd6::edytor::test {
namespace {

class Uruchomienie : public TestObliczen {
 protected:
  void Rama(std::vector<TPret> prety = {}, bool wlasciwosci = true) {
    if (wlasciwosci) Wlasciwosci();
    if (prety.empty()) prety = {Pret(1, 2), Pret(2, 3)};
    Zapisz(4, {{0, 0, 0}, {0, 0, 3}, {4, 0, 3}}, prety, {}, {Podpora(1, 1, {0, 2, 4}), Podpora(3, 1, {0, 2})});
    SchematCiezaru();
  }
  bool Wystartowal() const { return !starty_.empty(); }
  // Two unit squares with supports at nodes 1 and 3; bars may be added.
  void Plyta(int typ, std::vector<TPret> prety = {}) {
    Zapisz(typ, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}, {1, 1, 2}}, prety,
           {Plaski(1, 2, 5, 4), Plaski(2, 3, 6, 5)}, {Podpora(1, 1, {0, 1, 2}), Podpora(3, 1, {0, 1, 2})});
    SchematCiezaru();
  }
};

TEST_F(Uruchomienie, FailingCheckNeverReachesTheSolverAndLeavesFiles) {
  Rama();
  H().TypModelu = 6;
  ZapiszNaglowekZadania(StanEdytora());
  std::vector<TPrzekroj> s(1);
  s[0].A = 10;  // no moments of inertia: code 4 in a space frame
  EXPECT_EQ(P().PRZ.ZapiszWszystkie(s), StanPliku::Ok);
  const auto przed = Migawka();
  SprawdzIUruchomSolver(E());
  EXPECT_TRUE(BylKomunikat("Zerowe parametry przekrojów"));
  EXPECT_FALSE(Wystartowal());
  EXPECT_EQ(zamkniecia_, 0);
  // Every file as it was; of the general record only the flag "changed
  // since the last calculation" may be set by the deletion pass.
  auto po = Migawka();
  EXPECT_EQ(Rozne(przed, po, {"Test.OGL"}), std::vector<std::string>{});
  auto ogl = po.at("Test.OGL");
  ASSERT_EQ(ogl.size(), 528u);
  ogl[424] = przed.at("Test.OGL")[424];
  EXPECT_EQ(ogl, przed.at("Test.OGL"));
}

TEST_F(Uruchomienie, StopsBeforeTheSolver) {
  struct Przypadek {
    const char* nazwa;
    std::function<void()> przygotuj;
    const char* komunikat;
  };
  const std::vector<Przypadek> przypadki{
      {"material missing",
       [this] {
         Rama();
         EXPECT_EQ(P().MAT.Usun(), StanPliku::Ok);
       },
       "Nie ma danych o materiale"},
      {"section missing",
       [this] {
         Rama();
         EXPECT_EQ(P().PRZ.Usun(), StanPliku::Ok);
       },
       "Nie ma danych o przekrojach"},
      {"no support",
       [this] {
         Rama();
         E().PodporyWezlow.clear();
         H().LiczbaPodpor = 0;
         EXPECT_EQ(P().POD.Usun(), StanPliku::Ok);
       },
       "Brak podparcia"},
      {"no load case",
       [this] {
         Rama();
         EXPECT_EQ(P().WAR.Usun(), StanPliku::Ok);
         H().LiczbaSchematow = 0;
       },
       "Brak obciążeń"},
      {"data not looked at",
       [this] {
         Rama();
         StanEdytora().Obliczenia.ZnacznikDoSprawdzenia = 3;
       },
       "Czy sprawdzono obciążenia?"},
      {"support changes without their description",
       [this] {
         Rama();
         H().RodzajObliczen = 7;
       },
       "Nie ma opisu zmian podpór"},
      {"foundation plate without subsoil",
       [this] {
         Wlasciwosci();
         Plyta(9);
         H().RodzajPlyty = 3;
       },
       "Nie ma podłoża sprężystego"},
      {"shell of a weightless group with a heavy material",
       [this] {
         Wlasciwosci();
         EXPECT_EQ(P().GRU.ZapiszWszystkie(std::vector<TGrubosc>(1)), StanPliku::Ok);
         Plyta(10);
       },
       "Materiał powinien być bez ciężaru"},
      {"bar without material in a 3-D object",
       [this] {
         Wlasciwosci();
         TPret p = Pret(5, 7);
         p.Material = 0;
         Plyta(10, {p});
       },
       "W prętach nie ma opisu materiału"},
      {"zero-length bar",
       [this] {
         Rama();
         E().WspolrzedneWezlow[2] = E().WspolrzedneWezlow[1];
       },
       "Popraw błędne elementy"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    TearDown();
    SetUp();
    bool wylaczony = false;
    StanEdytora().Obliczenia.Okno.WylaczPrzyciskOblicz = [&] { wylaczony = true; };
    p.przygotuj();
    SprawdzIUruchomSolver(E());
    EXPECT_TRUE(BylKomunikat(p.komunikat));
    EXPECT_FALSE(Wystartowal());
    EXPECT_EQ(zamkniecia_, 0);
    EXPECT_EQ(wylaczony, std::string(p.komunikat) == "Brak podparcia");
  }
}

TEST_F(Uruchomienie, NoMaterialNorSectionAsksToGoOn) {
  Rama({}, false);
  SprawdzIUruchomSolver(E());  // "Nie"
  EXPECT_TRUE(BylKomunikat("Nie ma danych o materiale i przekrojach"));
  EXPECT_FALSE(Wystartowal());
  for (TPret& p : E().ElementyPretowe) p.Material = p.Przekroj = 0;
  odpowiedzi_ = {true};
  SprawdzIUruchomSolver(E());
  EXPECT_TRUE(Wystartowal());
}

// The short option range writes SolBegin and SolEnd under the family key;
// duplicate bars are removed silently before the checks.
TEST_F(Uruchomienie, ShortOptionRangeAndDuplicateBars) {
  Rama({Pret(1, 2), Pret(2, 3), Pret(3, 2)});
  SprawdzIUruchomSolver(E());
  ASSERT_TRUE(Wystartowal());
  EXPECT_EQ(P().BEL.LiczbaRekordow(), 2);
  EXPECT_EQ(NaglowekZPliku().LiczbaPretowSolvera, 2);
  bool begin = false, end = true;
  EXPECT_TRUE(CzytajFlageRejestru(KluczModulu(4), "SolBegin", begin));
  EXPECT_TRUE(CzytajFlageRejestru(KluczModulu(4), "SolEnd", end));
  EXPECT_TRUE(begin);
  EXPECT_FALSE(end);
}

TEST_F(Uruchomienie, OptionsDialogShowsBandAndSetsTheAnalysis) {
  Rama();
  StanEdytora().Obliczenia.Okno.PelneOpcje = [] { return true; };
  OpcjeObliczen pokazane;
  StanEdytora().Obliczenia.Okno.DialogOpcji = [&](OpcjeObliczen& o) {
    pokazane = o;
    return false;
  };
  SprawdzIUruchomSolver(E());
  // Rows (1,2), (2,3): band 1 before and after; the dialog shows it plus one.
  EXPECT_EQ(pokazane.PasmoPrzed, 1);
  EXPECT_EQ(pokazane.PasmoMinimalne, 2);
  EXPECT_FALSE(Wystartowal());
  EXPECT_EQ(E().ElementyPretowe.size(), 2u);  // model read again

  StanEdytora().Obliczenia.Okno.DialogOpcji = [&](OpcjeObliczen& o) {
    o.Rodzaj = RodzajObliczenZadania::DrugiRzad;
    o.LiczbaIteracji = 20;
    o.Dokladnosc = "0,5";
    return true;
  };
  SprawdzIUruchomSolver(E());
  ASSERT_TRUE(Wystartowal());
  const TNaglowekZadania h = NaglowekZPliku();
  EXPECT_EQ(h.RodzajObliczen, 2);
  EXPECT_EQ(h.LiczbaIteracji, 20);
  EXPECT_FLOAT_EQ(h.DokladnoscIteracji, 0.5f);
  EXPECT_EQ(h.LiczbaSchematowPrzyObliczeniach, 1);
  for (const auto& w : Czytaj<TSchematObciazen>(P().WAR)) EXPECT_FLOAT_EQ(w.Mnoznik[2], 1.0f);
}

TEST_F(Uruchomienie, DisconnectedModel) {
  Wlasciwosci();
  Zapisz(4, {{0, 0, 0}, {5, 0, 0}, {1, 0, 0}, {6, 0, 0}}, {Pret(1, 3), Pret(2, 4)}, {},
         {Podpora(1, 1, {0, 2, 4}), Podpora(2, 1, {0, 2, 4})});
  SchematCiezaru();
  std::vector<std::pair<Wyroznienie, std::int32_t>> wyroznienia;
  StanEdytora().Obliczenia.Okno.Wyroznij = [&](Wyroznienie w, std::int32_t n) { wyroznienia.push_back({w, n}); };
  SprawdzIUruchomSolver(E());  // "Nie": the second bar is shown
  EXPECT_TRUE(BylKomunikat("Czy model jest wieloobszarowy?"));
  EXPECT_TRUE(BylKomunikat("Element nie związany z resztą"));
  ASSERT_FALSE(wyroznienia.empty());
  EXPECT_EQ(wyroznienia.back().first, Wyroznienie::WskazanyPret);
  EXPECT_EQ(wyroznienia.back().second, 2);
  EXPECT_FALSE(Wystartowal());
  // "Tak": numbered along x (nodes 1, 3, 2, 4 become 1..4), band 1.
  odpowiedzi_ = {true};
  SprawdzIUruchomSolver(E());
  ASSERT_TRUE(Wystartowal());
  const auto wes = Czytaj<TDaneSolveraWES>(P().WES);
  ASSERT_EQ(wes.size(), 4u);
  EXPECT_EQ(std::vector<std::int32_t>({wes[0].Wezel, wes[1].Wezel, wes[2].Wezel, wes[3].Wezel}),
            std::vector<std::int32_t>({1, 3, 2, 4}));
}

// Two plane elements whose centres are 0.00005 m apart: the later one is
// removed and the command stops to let the loads be checked.
TEST_F(Uruchomienie, DuplicatePlaneElementsStop) {
  Wlasciwosci();
  Zapisz(9, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0.00005, 0, 0}, {1.00005, 0, 0}, {1.00005, 1, 0},
             {0.00005, 1, 0}},
         {}, {Plaski(1, 2, 3, 4), Plaski(5, 6, 7, 8)}, {Podpora(1, 1, {2})});
  SchematCiezaru();
  SprawdzIUruchomSolver(E());
  EXPECT_TRUE(BylKomunikat("Usunięto zdublowane elementy płaskie"));
  EXPECT_FALSE(Wystartowal());
  EXPECT_EQ(P().PLY.LiczbaRekordow(), 1);
}

// A shell mesh of 30 x 30 unit squares with planted copies, found however
// far apart their centres lie in the mesh: copies within 0.0001 m of an
// element that stays go (also across the boundaries of any grid the search
// may use: the centres lie at x.5 m, so shifted copies straddle them),
// copies beyond it stay, a copy listed before its original keeps its place
// and the original goes, and a copy that is only close to a removed copy
// stays. Duplicate bars (either direction) go, a bar sharing one node
// stays. What remains is read back from the task files.
TEST_F(Uruchomienie, PlantedDuplicatesInALargeMesh) {
  constexpr int kPola = 30, kBok = kPola + 1;
  std::vector<TWezel> wezly;
  for (int j = 0; j < kBok; ++j)
    for (int i = 0; i < kBok; ++i) wezly.push_back({1.0 * i, 1.0 * j, 0});
  auto W = [](int i, int j) { return static_cast<std::int32_t>(j * kBok + i + 1); };
  std::vector<TElementPlaski> siatka;
  for (int j = 0; j < kPola; ++j)
    for (int i = 0; i < kPola; ++i) siatka.push_back(Plaski(W(i, j), W(i + 1, j), W(i + 1, j + 1), W(i, j + 1)));
  // A copy of the square (i, j) on four new nodes shifted by d.
  auto Kopia = [&](int i, int j, TWezel d) {
    const std::int32_t n = static_cast<std::int32_t>(wezly.size());
    for (auto [a, b] : {std::pair{i, j}, {i + 1, j}, {i + 1, j + 1}, {i, j + 1}})
      wezly.push_back({a + d.x, b + d.y, d.z});
    return Plaski(n + 1, n + 2, n + 3, n + 4);
  };
  struct Zasadzony {
    const char* opis;
    TElementPlaski el;
    bool zostaje;
  };
  const std::vector<Zasadzony> zasadzone = {
      {"same nodes, another first corner", Plaski(W(1, 0), W(1, 1), W(0, 1), W(0, 0)), false},
      {"3e-5 m to -x, across x = 5.5", Kopia(5, 0, {-3e-5, 0, 0}), false},
      {"9e-5 m along z", Kopia(10, 7, {0, 0, 9e-5}), false},
      {"1.5e-4 m along x", Kopia(20, 3, {1.5e-4, 0, 0}), true},
      {"6e-5 m along each axis (1.04e-4 m)", Kopia(12, 12, {6e-5, 6e-5, 6e-5}), true},
      {"7e-5 m along y", Kopia(29, 29, {0, 7e-5, 0}), false},
      {"1.4e-4 m along y: only near the removed copy", Kopia(29, 29, {0, 1.4e-4, 0}), true},
  };
  std::vector<TElementPlaski> plaskie;
  // Listed before its original: the copy stays, the original (3, 3) goes.
  plaskie.push_back(Kopia(3, 3, {2e-5, -2e-5, 0}));
  plaskie.insert(plaskie.end(), siatka.begin(), siatka.end());
  for (const Zasadzony& z : zasadzone) plaskie.push_back(z.el);

  // The centres expected to remain, from the planting.
  auto Srodek = [&](const TElementPlaski& el) {
    TWezel c{0, 0, 0};
    for (int k = 0; k < 4; ++k) {
      const TWezel& p = wezly[static_cast<std::size_t>(std::abs(el.Wezly[k])) - 1];
      c = {c.x + p.x / 4, c.y + p.y / 4, c.z + p.z / 4};
    }
    return c;
  };
  std::vector<std::array<double, 3>> oczekiwane;
  oczekiwane.push_back({3.5 + 2e-5, 3.5 - 2e-5, 0});
  for (int j = 0; j < kPola; ++j)
    for (int i = 0; i < kPola; ++i)
      if (!(i == 3 && j == 3)) oczekiwane.push_back({i + 0.5, j + 0.5, 0});
  for (const Zasadzony& z : zasadzone)
    if (z.zostaje) {
      const TWezel c = Srodek(z.el);
      oczekiwane.push_back({c.x, c.y, c.z});
    }

  const std::vector<TPret> prety = {Pret(W(0, 0), W(1, 0)), Pret(W(1, 0), W(0, 0)), Pret(W(1, 0), W(2, 0)),
                                    Pret(W(0, 0), W(1, 0)), Pret(W(2, 0), W(1, 1))};
  Wlasciwosci();
  Zapisz(10, wezly, prety, plaskie, {Podpora(W(0, 0), 1, {0, 1, 2})});
  SchematCiezaru();
  SprawdzIUruchomSolver(E());
  EXPECT_TRUE(BylKomunikat("Usunięto zdublowane elementy płaskie"));
  EXPECT_FALSE(Wystartowal());

  const auto wez = Czytaj<TWezel>(P().WEZ);
  std::vector<std::array<double, 3>> zostaly;
  for (const TElementPlaski& el : Czytaj<TElementPlaski>(P().PLY)) {
    TWezel c{0, 0, 0};
    for (int k = 0; k < 4; ++k) {
      const std::int32_t w = el.Wezly[k];
      ASSERT_TRUE(w >= 1 && static_cast<std::size_t>(w) <= wez.size());
      const TWezel& p = wez[static_cast<std::size_t>(w) - 1];
      c = {c.x + p.x / 4, c.y + p.y / 4, c.z + p.z / 4};
    }
    zostaly.push_back({c.x, c.y, c.z});
  }
  ASSERT_EQ(zostaly.size(), oczekiwane.size());
  for (std::size_t k = 0; k < zostaly.size(); ++k)
    for (int o = 0; o < 3; ++o) EXPECT_NEAR(zostaly[k][o], oczekiwane[k][o], 1e-9) << "element " << k + 1;

  // Bars: (0,0)-(1,0) once, (1,0)-(2,0) and (2,0)-(1,1).
  std::vector<std::pair<TWezel, TWezel>> konce;
  for (const TPret& b : Czytaj<TPret>(P().BEL))
    konce.push_back({wez[static_cast<std::size_t>(b.Wezel1) - 1], wez[static_cast<std::size_t>(b.Wezel2) - 1]});
  ASSERT_EQ(konce.size(), 3u);
  const double x1[] = {0, 1, 2}, y2[] = {0, 0, 1}, x2[] = {1, 2, 1};
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(konce[k].first.x, x1[k]) << k;
    EXPECT_EQ(konce[k].second.x, x2[k]) << k;
    EXPECT_EQ(konce[k].second.y, y2[k]) << k;
  }
}

// A single bar hinged at both ends under self-weight: the question, and on
// "Tak" the popup menu of the main window and no file written.
TEST_F(Uruchomienie, SingleHingedBarQuestion) {
  EXPECT_EQ(P().TYG.ZapiszWszystkie(std::vector<TTypPrzegubu>{Przegub(TRodzajPrzegubu::Belkowy, 5)}), StanPliku::Ok);
  Wlasciwosci();
  Zapisz(4, {{0, 0, 0}, {0, 0, 3}, {4, 0, 3}, {4, 0, 0}}, {Pret(1, 2), Pret(2, 3, 1, 1), Pret(3, 4)}, {},
         {Podpora(1, 1, {0, 2, 4}), Podpora(4, 1, {0, 2, 4})});
  SchematCiezaru();
  int menu = 0;
  StanEdytora().Obliczenia.Okno.MenuZamiany = [&](bool) { ++menu; };
  odpowiedzi_ = {true};
  SprawdzIUruchomSolver(E());
  EXPECT_TRUE(BylKomunikat("Są pojedyncze pręty z przegubami"));
  EXPECT_EQ(menu, 1);
  EXPECT_EQ(StanEdytora().Obliczenia.PojedynczePretyPrzegubowe, std::vector<std::int32_t>{2});
  EXPECT_FALSE(Wystartowal());
  EXPECT_FALSE(Istnieje("ROW"));
  // "Nie" goes on: two coincident pairs at nodes 2 and 3.
  CzytajModel(StanEdytora());
  SprawdzIUruchomSolver(E());
  ASSERT_TRUE(Wystartowal());
  EXPECT_EQ(NaglowekZPliku().LiczbaWezlowDodanych, 2);
}

// A stop after the hinges were turned into added nodes reads the model
// again, so that a later save cannot write the extended model.
TEST_F(Uruchomienie, StopAfterHingeSplitRestoresTheUsersModel) {
  EXPECT_EQ(P().TYG.ZapiszWszystkie(std::vector<TTypPrzegubu>{Przegub(TRodzajPrzegubu::Belkowy, 5)}), StanPliku::Ok);
  Rama({Pret(1, 2), Pret(2, 3, 1, 0)});
  EXPECT_EQ(P().WAR.Usun(), StanPliku::Ok);
  H().LiczbaSchematow = 0;
  SprawdzIUruchomSolver(E());
  EXPECT_TRUE(BylKomunikat("Brak obciążeń"));
  EXPECT_FALSE(Wystartowal());
  EXPECT_EQ(E().WspolrzedneWezlow.size(), 3u);
  ASSERT_EQ(E().ElementyPretowe.size(), 2u);
  EXPECT_EQ(E().ElementyPretowe[1].Wezel1, 2);
}

// A node that has its own system gets no second one from a hinge.
TEST_F(Uruchomienie, NodeWithSystemKeepsIt) {
  TUkladWezla u{};
  u.Wezel = 2;
  u.Rodzaj = RodzajUkladuWezla::Katy;
  EXPECT_EQ(P().KIW.ZapiszWszystkie(std::vector<TUkladWezla>{u}), StanPliku::Ok);
  EXPECT_EQ(P().TYG.ZapiszWszystkie(std::vector<TTypPrzegubu>{Przegub(TRodzajPrzegubu::Belkowy, 5)}), StanPliku::Ok);
  Rama({Pret(1, 2), Pret(2, 3, 1, 0)});
  SprawdzIUruchomSolver(E());
  ASSERT_TRUE(Wystartowal());
  const auto kig = Czytaj<TUkladWezla>(P().KIG);
  ASSERT_EQ(kig.size(), 1u);
  EXPECT_EQ(kig[0].Wezel, 4);
}

// A damaged source of the derived files stops the command before any of
// them is written.
TEST_F(Uruchomienie, DamagedSourceFileStops) {
  Rama();
  EXPECT_EQ(P().KON.ZapiszWszystkie(std::vector<TKoniecPreta>(1)), StanPliku::Ok);
  { std::ofstream(Plik("KON"), std::ios::app) << "xyz"; }
  SprawdzIUruchomSolver(E());
  EXPECT_TRUE(BylKomunikat("Zadanie zniszczone"));
  EXPECT_FALSE(Wystartowal());
  for (const char* ext : {"ROW", "WES", "NUR", "BES"}) EXPECT_FALSE(Istnieje(ext)) << ext;
  EXPECT_EQ(P().KON.RozmiarBajtow(), 27);
}

class Wyniki : public TestObliczen {
 protected:
  void Utworz(const char* ext) { std::ofstream(Plik(ext)) << "x"; }
};

TEST_F(Wyniki, StartsResultsProgramWithTheResultSetThatExists) {
  struct Przypadek {
    std::vector<const char*> pliki;
    std::vector<std::string> argument;
  };
  for (const Przypadek& p : std::vector<Przypadek>{{{"PRS"}, {"Test.PRS"}}, {{"PRD"}, {"Test.PRD"}}, {{}, {""}}}) {
    TearDown();
    SetUp();
    for (const char* e : p.pliki) Utworz(e);
    bool zamknij = false;
    UruchomWyniki(E(), zamknij);
    EXPECT_TRUE(zamknij);
    ASSERT_EQ(starty_.size(), 1u);
    EXPECT_EQ(starty_[0].program, "/opt/qd6/Varnel6.exe");
    EXPECT_EQ(starty_[0].arguments, p.argument);
    EXPECT_EQ(fs::path(starty_[0].workingFolder), folder_);
  }
}

TEST_F(Wyniki, BothResultSetsOfferThePopup) {
  Utworz("PRS");
  Utworz("PRD");
  int menu = 0;
  StanEdytora().Obliczenia.Okno.MenuWynikow = [&] { ++menu; };
  bool zamknij = true;
  UruchomWyniki(E(), zamknij);
  EXPECT_FALSE(zamknij);
  EXPECT_EQ(menu, 1);
  EXPECT_TRUE(starty_.empty());
}

TEST_F(Wyniki, ChangedModelAsksForCalculation) {
  Utworz("PRS");
  H().ModelZmieniony = 1;
  bool zamknij = true;
  UruchomWyniki(E(), zamknij);  // "Nie"
  EXPECT_TRUE(BylKomunikat("Do modelu wprowadzono zmiany"));
  EXPECT_FALSE(zamknij);
  EXPECT_TRUE(starty_.empty());
}

}  // namespace
}  // namespace qd6::edytor::test
