// The unit change and scaling of a task in the real Tobrin6: a simply
// supported beam started from the beam dialog, given a point force and a
// uniform load, changed by "Jednostka /10" or "Skalowanie", saved and the
// editor restarted (the restarted editor is a stand-in that records how it
// was started); then calculated by the editor's calculate command and the
// real Kalder6 and compared with the closed form of the beam of the new
// length. The copy of a task as a 3D frame ("Jako Rama3D..") likewise.
#include <cmath>

#include "common/rodzaj_obliczen.h"
#include "editor/okno/tests/nowy_model_testowy.h"
#include "solver/tests/droga/wyniki.h"
#include "testy_wsparcie/programy_zastepcze.h"

namespace qd6::edytor::test {
namespace {

class ZmianaJednostek : public NowyModel {
 protected:
  void SetUp() override {
    NowyModel::SetUp();
    // The restarted editor and the results program become stand-ins that
    // record their start; the solver's stand-in of the fixture stays.
    qd6::test::PodstawProgramyZastepcze(folder_);
  }

  // "Belka prosta" of the beam dialog's defaults: nodes 1..11 at x = 0..10 m,
  // ten bars, a pinned support at node 1 and a roller at node 11. E = 200000
  // MPa, A = 100 cm2, J = 3000 cm4; a uniform load of 2 kN/m and a force of
  // 10 kN at node 6, both downwards; pick tolerance 0,02 m.
  void Belka() {
    NoweZadanie(3);
    ASSERT_EQ(Uruchom("Tobrin6", "click TFormStartBelki.ButtonOK\n"), 0) << wynik_.Bledy;
    TSilaSkupiona p{};
    p.Wezel = 6;
    p.Schemat = 1;
    p.P[1] = -10;
    ASSERT_NO_FATAL_FAILURE(WlasciwosciIObciazenie(Stal(), Przekroj(), {0, -2, 0}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {p}));
    TNaglowekZadania h = Naglowek();
    h.Odchylka = 0.02f;
    ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  }

  // The restart the command asked for: the task name alone, in its folder.
  void Restart() {
    const auto start = qd6::test::CzekajNaStartZastepczego(folder_, "Tobrin6");
    ASSERT_EQ(start.size(), 2u) << "the editor was not started again";
    EXPECT_EQ(start[0], "Test");
    EXPECT_TRUE(fs::equivalent(start[1], folder_)) << start[1];
    fs::remove(folder_ / "Tobrin6.start");
  }

  std::vector<double> X() {
    std::vector<double> x;
    for (const TWezel& w : Rekordy<TWezel>(E().Pliki().WEZ)) {
      EXPECT_EQ(w.y, 0);
      EXPECT_EQ(w.z, 0);
      x.push_back(w.x);
    }
    return x;
  }
};

// What the user gives and what a beam of the new span L carries: R = P/2 +
// qL/2 at each support, M = PL/4 + qL²/8 at midspan (node 6, the end of bar
// 5) and M(x) = R x - q x²/2 at node 3 (the end of bar 2, x = 0,2 L). The
// loads and the section data are the user's and stay as they were.
struct Skala {
  const char* nazwa;
  std::string skrypt;
  double L;
  float odchylka;  // the pick tolerance after the change
};
// A failing case prints as its name.
void PrintTo(const Skala& p, std::ostream* os) { *os << p.nazwa; }

class ZmianaSkali : public ZmianaJednostek, public ::testing::WithParamInterface<Skala> {};

TEST_P(ZmianaSkali, TheScaledBeamKeepsItsLoadsAndSectionAndCalculatesToItsClosedForm) {
  const Skala& k = GetParam();
  ASSERT_TRUE(fs::exists(std::string(QD6_BIN_DIR) + "/Kalder6"));
  ASSERT_NO_FATAL_FAILURE(Belka());
  const auto mat = Bajty("MAT"), prz = Bajty("PRZ"), sku = Bajty("SKU"), lib = Bajty("LIB"), tyl = Bajty("TYL"),
             bel = Bajty("BEL"), pod = Bajty("POD");
  ASSERT_EQ(Uruchom("Tobrin6", k.skrypt), 0) << wynik_.Bledy;
  ASSERT_NO_FATAL_FAILURE(Restart());

  const auto x = X();
  ASSERT_EQ(x.size(), 11u);
  for (int i = 0; i < 11; ++i) EXPECT_NEAR(x[i], k.L * i / 10, 1e-12) << "node " << i + 1;
  const TNaglowekZadania h = Naglowek();
  EXPECT_NEAR(h.Odchylka, k.odchylka, 1e-6 * k.odchylka);
  EXPECT_EQ(h.LiczbaWezlow, 11);
  EXPECT_EQ(h.LiczbaPretow, 10);
  EXPECT_EQ(Bajty("MAT"), mat);
  EXPECT_EQ(Bajty("PRZ"), prz);
  EXPECT_EQ(Bajty("SKU"), sku);
  EXPECT_EQ(Bajty("LIB"), lib);
  EXPECT_EQ(Bajty("TYL"), tyl);
  EXPECT_EQ(Bajty("BEL"), bel);
  EXPECT_EQ(Bajty("POD"), pod);

  ASSERT_NO_FATAL_FAILURE(Oblicz());
  const droga::Wyniki r(folder_, 1);
  using droga::Blisko;
  const double P = 10, q = 2, L = k.L, R = P / 2 + q * L / 2, x3 = 0.2 * L;
  EXPECT_TRUE(Blisko(r.R(1, 1), R, 1e-5));
  EXPECT_TRUE(Blisko(r.R(11, 1), R, 1e-5));
  EXPECT_TRUE(Blisko(r.Pret(5).SilyKoniec[5], P * L / 4 + q * L * L / 8, 1e-5));
  EXPECT_TRUE(Blisko(r.Pret(2).SilyKoniec[5], R * x3 - q * x3 * x3 / 2, 1e-5));
  r.Rownowaga(1, {0, -(P + q * L), 0}, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Polecenia, ZmianaSkali,
    ::testing::Values(Skala{"JednostkaMaleje", "click TFormDane.JednostkaMaleje\n", 1.0, 0.002f},
                      Skala{"JednostkaRosnie", "click TFormDane.JednostkaRosnie\n", 100.0, 0.2f},
                      Skala{"Skalowanie", "click TFormDane.Skaluj\nexpect TFormOdchylka.EditOdchylka 1 x\n"
                                          "set TFormOdchylka.EditOdchylka 2,5 x\nclick TFormOdchylka.ButtonOK\n",
                            25.0, 0.02f}),
    [](const ::testing::TestParamInfo<Skala>& i) { return std::string(i.param.nazwa); });

// "Jednostka /10" and then "Jednostka *10" give back the nodes, the
// tolerance, the underlay's lines, the points of a node system and a bar's
// reference point; the angles of a node system given by angles stay.
TEST_F(ZmianaJednostek, UnitDownThenUpRestoresNodesUnderlayAndReferencePoints) {
  ASSERT_NO_FATAL_FAILURE(Belka());
  PlikiZadania& p = E().Pliki();
  const std::vector<TLiniaCAD> cad = {{0, -1, 10, -1}, {2.5, 3, 7.5, 3}};
  ASSERT_EQ(p.CAD.ZapiszWszystkie(cad), StanPliku::Ok);
  TUkladWezla punkty{}, katy{};
  punkty.Wezel = 11, punkty.Rodzaj = RodzajUkladuWezla::JedenPunkt;
  punkty.Punkt1[0] = 12, punkty.Punkt1[1] = 4, punkty.Punkt1[2] = 0;
  katy.Wezel = 1, katy.Rodzaj = RodzajUkladuWezla::Katy, katy.KatZ = 30;
  katy.Punkt1[0] = 5;  // not a point of a system given by angles
  ASSERT_EQ(p.KIW.ZapiszWszystkie(std::vector<TUkladWezla>{punkty, katy}), StanPliku::Ok);
  ASSERT_EQ(p.KIE.ZapiszWszystkie(std::vector<TWektorOdniesienia>{{3, 6, 9}}), StanPliku::Ok);
  auto prety = Rekordy<TPret>(p.BEL);
  prety[0].WektorKIE = 1;
  ASSERT_EQ(p.BEL.ZapiszWszystkie(prety), StanPliku::Ok);

  ASSERT_EQ(Uruchom("Tobrin6", "click TFormDane.JednostkaMaleje\n"), 0) << wynik_.Bledy;
  ASSERT_NO_FATAL_FAILURE(Restart());
  {
    const auto x = X();
    ASSERT_EQ(x.size(), 11u);
    EXPECT_NEAR(x[10], 1.0, 1e-15);
    const auto c = Rekordy<TLiniaCAD>(p.CAD);
    ASSERT_EQ(c.size(), 2u);
    EXPECT_NEAR(c[1].x1, 0.25, 1e-15);
    EXPECT_NEAR(c[1].y1, 0.3, 1e-15);
    EXPECT_NEAR(c[0].x2, 1.0, 1e-15);
    const auto u = Rekordy<TUkladWezla>(p.KIW);
    ASSERT_EQ(u.size(), 2u);
    EXPECT_NEAR(u[0].Punkt1[0], 1.2, 1e-15);
    EXPECT_NEAR(u[0].Punkt1[1], 0.4, 1e-15);
    EXPECT_EQ(u[1].Punkt1[0], 5);
    EXPECT_EQ(u[1].KatZ, 30);
    const auto kie = Rekordy<TWektorOdniesienia>(p.KIE);
    ASSERT_EQ(kie.size(), 1u);
    EXPECT_NEAR(kie[0].x, 0.3, 1e-15);
    EXPECT_NEAR(kie[0].z, 0.9, 1e-15);
  }
  ASSERT_EQ(Uruchom("Tobrin6", "click TFormDane.JednostkaRosnie\n"), 0) << wynik_.Bledy;
  ASSERT_NO_FATAL_FAILURE(Restart());
  const auto x = X();
  ASSERT_EQ(x.size(), 11u);
  for (int i = 0; i < 11; ++i) EXPECT_NEAR(x[i], i, 1e-12);
  EXPECT_NEAR(Naglowek().Odchylka, 0.02, 1e-8);
  const auto c = Rekordy<TLiniaCAD>(p.CAD);
  ASSERT_EQ(c.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_NEAR(c[i].x1, cad[i].x1, 1e-12);
    EXPECT_NEAR(c[i].y1, cad[i].y1, 1e-12);
    EXPECT_NEAR(c[i].x2, cad[i].x2, 1e-12);
    EXPECT_NEAR(c[i].y2, cad[i].y2, 1e-12);
  }
  const auto u = Rekordy<TUkladWezla>(p.KIW);
  ASSERT_EQ(u.size(), 2u);
  EXPECT_NEAR(u[0].Punkt1[0], 12, 1e-12);
  EXPECT_NEAR(u[0].Punkt1[1], 4, 1e-12);
  const auto kie = Rekordy<TWektorOdniesienia>(p.KIE);
  ASSERT_EQ(kie.size(), 1u);
  EXPECT_NEAR(kie[0].y, 6, 1e-12);
}

// Scaling by 1 still saves and restarts, and a task without an underlay
// gets none.
TEST_F(ZmianaJednostek, ScaleOneRestartsAndCreatesNoUnderlay) {
  ASSERT_NO_FATAL_FAILURE(Belka());
  ASSERT_EQ(Uruchom("Tobrin6", "click TFormDane.Skaluj\nclick TFormOdchylka.ButtonOK\n"), 0) << wynik_.Bledy;
  ASSERT_NO_FATAL_FAILURE(Restart());
  EXPECT_FALSE(Istnieje("CAD"));
  EXPECT_FALSE(Istnieje("KIW"));
  const auto x = X();
  ASSERT_EQ(x.size(), 11u);
  EXPECT_EQ(x[10], 10);
}

// A cancelled dialog, a factor of 0 or below, and a close the user refuses
// ("Nie" to "Zamknąć moduł DANE?") change no file and start nothing; the
// underlay is not rewritten for a model that was not saved.
TEST_F(ZmianaJednostek, CancelBadFactorAndRefusedCloseChangeNothing) {
  ASSERT_NO_FATAL_FAILURE(Belka());
  ASSERT_EQ(E().Pliki().CAD.ZapiszWszystkie(std::vector<TLiniaCAD>{{0, 0, 10, 0}}), StanPliku::Ok);
  const auto wez = Bajty("WEZ"), cad = Bajty("CAD"), ogl = Bajty("OGL");
  const std::string s = "click TFormDane.Skaluj\nclick TFormOdchylka.SpeedButtonAnuluj\n"
                        "click TFormDane.Skaluj\nset TFormOdchylka.EditOdchylka 0 x\nclick TFormOdchylka.ButtonOK\n"
                        "answer \"Błędna skala\" OK\n"
                        "click TFormDane.Skaluj\nset TFormOdchylka.EditOdchylka -2 x\nclick TFormOdchylka.ButtonOK\n"
                        "answer \"Błędna skala\" OK\n";
  ASSERT_EQ(Uruchom("Tobrin6", s), 0) << wynik_.Bledy;
  EXPECT_TRUE(qd6::test::StartZastepczego(folder_, "Tobrin6").empty());
  EXPECT_EQ(Bajty("WEZ"), wez);
  EXPECT_EQ(Bajty("CAD"), cad);

  ASSERT_TRUE(ZapiszFlageRejestru("SOFTWARE\\QD6\\Setup\\CLOSE", "Zamknij", true));
  ASSERT_EQ(Uruchom("Tobrin6", "click TFormDane.JednostkaMaleje\nanswer \"Zamknąć moduł DANE?\" Nie\n"), 0)
      << wynik_.Bledy;
  EXPECT_TRUE(qd6::test::StartZastepczego(folder_, "Tobrin6").empty());
  EXPECT_EQ(Bajty("WEZ"), wez);
  EXPECT_EQ(Bajty("CAD"), cad);
  EXPECT_EQ(Naglowek().Odchylka, 0.02f);
}

// "Jako Rama3D..": the chosen name without spaces, points and commas (cut
// at ".BMP" in capitals only) names a copy of every file of the task whose
// model type is the 3D frame; the task itself stays open and unchanged.
TEST_F(ZmianaJednostek, CopyAs3DFrameNamesTheCopyFromTheChosenFile) {
  ASSERT_NO_FATAL_FAILURE(Belka());
  const auto wez = Bajty("WEZ"), ogl = Bajty("OGL");
  const std::pair<const char*, const char*> nazwy[] = {
      {"a b.c,d", "abcd"}, {"kopia.bmp", "kopiabmp"}, {"Rama.BMP", "Rama"}, {"R 2.BMP.x", "R2"}};
  for (const auto& [plik, nazwa] : nazwy) {
    SCOPED_TRACE(plik);
    ASSERT_EQ(Uruchom("Tobrin6", "click TFormDane.JakoRama3D\nfile TFormDane.SavePictureDialog \"" +
                                     (folder_ / plik).string() + "\"\n"),
              0)
        << wynik_.Bledy;
    Zadanie kopia;
    PrzypiszPlikiZadania(kopia, folder_.string(), nazwa);
    TNaglowekZadania hk{};
    ASSERT_EQ(CzytajNaglowekZadania(kopia.Pliki.OGL, hk), StanPliku::Ok);
    EXPECT_EQ(TypModelu(hk), TypModeluZadania::Rama3D);
    EXPECT_EQ(hk.LiczbaWezlow, 11);
    EXPECT_EQ(hk.LiczbaSchematow, 1);
    std::ifstream f(kopia.Sciezka("WEZ"), std::ios::binary);
    EXPECT_EQ(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(f), {}), wez);
    EXPECT_TRUE(fs::exists(kopia.Sciezka("SKU")));
    EXPECT_EQ(TypModelu(Naglowek()), TypModeluZadania::BelkaProsta);
  }
  EXPECT_EQ(Bajty("WEZ"), wez);
  EXPECT_TRUE(qd6::test::StartZastepczego(folder_, "Tobrin6").empty());

  // A name taken is refused and nothing is copied over it.
  const auto abcd = fs::file_size(folder_ / "abcd.OGL");
  ASSERT_EQ(Uruchom("Tobrin6", "click TFormDane.JakoRama3D\nfile TFormDane.SavePictureDialog \"" +
                                   (folder_ / "abcd.BMP").string() + "\"\nanswer \"Takie zadanie już jest\" OK\n"),
            0)
      << wynik_.Bledy;
  ASSERT_EQ(Uruchom("Tobrin6", "click TFormDane.JakoRama3D\nfile TFormDane.SavePictureDialog \"" +
                                   (folder_ / "a,b,c,d").string() + "\"\nanswer \"Takie zadanie już jest\" OK\n"),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(fs::file_size(folder_ / "abcd.OGL"), abcd);
}

// A task in the cracked-plate state: the copy is made only after "Tak", and
// it is a linear task without load cases or load files; the task keeps its
// loads.
TEST_F(ZmianaJednostek, CopyAs3DFrameOfACrackedStateTaskDropsTheLoads) {
  ASSERT_NO_FATAL_FAILURE(Belka());
  TNaglowekZadania h = Naglowek();
  h.ZarysowanaPlyta = 1;
  UstawRodzajObliczen(h, RodzajObliczenZadania::OdksztalceniaPlastyczne);
  ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  // The editor opens such a task read-only and says so.
  const std::string dialog = "answer \"Zadanie tylko do odczytu\" OK\nclick TFormDane.JakoRama3D\n";
  ASSERT_EQ(Uruchom("Tobrin6", dialog + "answer \"W zadaniu zostaną usunięte obciążenia\" Nie\n"), 0)
      << wynik_.Bledy;
  EXPECT_FALSE(fs::exists(folder_ / "Kopia.OGL"));
  ASSERT_EQ(Uruchom("Tobrin6", dialog + "answer \"W zadaniu zostaną usunięte obciążenia\" Tak\n"
                                        "file TFormDane.SavePictureDialog \"" + (folder_ / "Kopia").string() + "\"\n"),
            0)
      << wynik_.Bledy;
  Zadanie kopia;
  PrzypiszPlikiZadania(kopia, folder_.string(), "Kopia");
  TNaglowekZadania hk{};
  ASSERT_EQ(CzytajNaglowekZadania(kopia.Pliki.OGL, hk), StanPliku::Ok);
  EXPECT_EQ(TypModelu(hk), TypModeluZadania::Rama3D);
  EXPECT_EQ(hk.ZarysowanaPlyta, 0);
  EXPECT_EQ(RodzajObliczen(hk), RodzajObliczenZadania::StatykaLiniowa);
  EXPECT_EQ(hk.LiczbaSchematow, 0);
  for (const char* r : {"WAR", "SKU", "LIB"}) {
    EXPECT_FALSE(fs::exists(kopia.Sciezka(r))) << r;
    EXPECT_TRUE(Istnieje(r)) << r;
  }
  EXPECT_TRUE(fs::exists(kopia.Sciezka("WEZ")));
  EXPECT_EQ(Naglowek().LiczbaSchematow, 1);
}

}  // namespace
}  // namespace qd6::edytor::test
