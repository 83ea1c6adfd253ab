// "Osie i poziomy..": the real Tobrin6 driven by a script on the example
// portal frame (a plane frame: X and Y axes only), .OSP read back.
#include <filesystem>
#include <string>
#include <vector>

#include "common/rekordy_modelu.h"
#include "editor/okno/edycja/osie_poziomy.h"
#include "editor/okno/edycja/tests/fragmenty_testowe.h"

namespace qd6::edytor::test {
namespace {

const char* const kOtworzOsiePoziomy =
    "set TFormDane.SpeedButtonMenu 1\n"
    "click TFormDane.OpiszPoziomy\n";

class OsiePoziomyTest : public FragmentyTestowe {
 protected:
  std::vector<TOsKonstrukcyjna> Osie() {
    std::vector<TOsKonstrukcyjna> o;
    EXPECT_EQ(E().Pliki().OSP.CzytajWszystkie(o), StanPliku::Ok);
    return o;
  }
  // The three points of an X axis x = c, as the plane x = c.
  static void OsX(const TOsKonstrukcyjna& o, double c) {
    const double p[3][3] = {{c, 0, 0}, {c, 1, 0}, {c, 0, 1}};
    for (int i = 0; i < 3; ++i)
      for (int k = 0; k < 3; ++k) EXPECT_DOUBLE_EQ(o.Punkty[i][k], p[i][k]) << i << " " << k;
  }
};

// Two X axes added: x = 6 typed and confirmed with Enter (the description
// proposed "Oś X=6 m"), and x = 0 under a description of 23 characters,
// kept as its first 20. Then the second is moved to x = 3 with "Zmień",
// the first deleted with "Usuń" (the file rewritten at once, "Anuluj"
// keeps that), and "Usuń wszystkie" answered "Tak" erases .OSP.
TEST_F(OsiePoziomyTest, AxesAddedChangedAndDeleted) {
  ASSERT_EQ(Uruchom(std::string(kOtworzOsiePoziomy) +
                    "click TFormOsiePoz.SpeedButtonOsX\n"
                    "set TFormOsiePoz.EditWsp 6\n"
                    "key TFormOsiePoz.EditWsp Enter\n"
                    "expect TFormOsiePoz.EditOpis Oś X=6 m\n"
                    "click TFormOsiePoz.SpeedButtonDodaj\n"
                    "set TFormOsiePoz.EditWsp 0\n"
                    "set TFormOsiePoz.EditOpis Oś pośrednia ramy nr 12\n"
                    "click TFormOsiePoz.SpeedButtonDodaj\n"
                    "click TFormOsiePoz.ButtonOK\n"),
            0)
      << wynik_.Bledy;
  std::vector<TOsKonstrukcyjna> o = Osie();
  ASSERT_EQ(o.size(), 2u);
  EXPECT_EQ(o[0].Nazwa.Tekst(), "Oś X=6 m");
  OsX(o[0], 6);
  EXPECT_EQ(o[1].Nazwa.Tekst(), "Oś pośrednia ramy nr");
  OsX(o[1], 0);
  EXPECT_EQ(RodzajOsi(o[0]), 1);

  ASSERT_EQ(Uruchom(std::string(kOtworzOsiePoziomy) +
                    "choose TFormOsiePoz.ListBox Oś pośrednia ramy nr\n"
                    "set TFormOsiePoz.EditWsp 3\n"
                    "set TFormOsiePoz.EditOpis Oś B\n"
                    "click TFormOsiePoz.SpeedButtonZmien\n"
                    "click TFormOsiePoz.ButtonOK\n"),
            0)
      << wynik_.Bledy;
  o = Osie();
  ASSERT_EQ(o.size(), 2u);
  EXPECT_EQ(o[1].Nazwa.Tekst(), "Oś B");
  OsX(o[1], 3);

  ASSERT_EQ(Uruchom(std::string(kOtworzOsiePoziomy) +
                    "choose TFormOsiePoz.ListBox Oś X=6 m\n"
                    "click TFormOsiePoz.SpeedButtonUsun\n"
                    "click TFormOsiePoz.SpeedButtonAnuluj\n"),
            0)
      << wynik_.Bledy;
  o = Osie();
  ASSERT_EQ(o.size(), 1u);
  EXPECT_EQ(o[0].Nazwa.Tekst(), "Oś B");

  ASSERT_EQ(Uruchom(std::string(kOtworzOsiePoziomy) +
                    "click TFormOsiePoz.SpeedButtonUsunAll\n"
                    "answer \"Usunąć wszystkie osie i poziomy?\" Tak\n"
                    "click TFormOsiePoz.ButtonOK\n"),
            0)
      << wynik_.Bledy;
  EXPECT_FALSE(std::filesystem::exists(folder_ / "Test.OSP"));
}

// "Wybierz na modelu" in a plane frame: a segment of two nodes, 2 (0, 0, 3)
// and 3 (6, 0, 3); the name proposed "Oś nr: 1"; the plane holds the
// segment and is square to the drawing (the frame seen along y), so its
// third point is node 2 moved 1 m along y: (0, 1, 3). All three at z = 3,
// it counts as a level.
TEST_F(OsiePoziomyTest, SkewAxisPickedOnTheModel) {
  const std::vector<ui::TPoint> px = PikseleWezlow();
  ASSERT_GE(px.size(), 4u);
  ASSERT_EQ(Uruchom(std::string(kOtworzOsiePoziomy) + "click TFormOsiePoz.SpeedButtonZmodelu\n" + KlikSzkicu(px[1]) +
                    KlikSzkicu(px[2]) +
                    "expect TFormOpis.EditOpis Oś nr: 1\n"
                    "click TFormOpis.ButtonOk\n"
                    "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy;
  const std::vector<TOsKonstrukcyjna> o = Osie();
  ASSERT_EQ(o.size(), 1u);
  EXPECT_EQ(o[0].Nazwa.Tekst(), "Oś nr: 1");
  const double p[3][3] = {{0, 0, 3}, {6, 0, 3}, {0, 1, 3}};
  for (int i = 0; i < 3; ++i)
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(o[0].Punkty[i][k], p[i][k], 1e-9) << i << " " << k;
  EXPECT_EQ(RodzajOsi(o[0]), 3);
}

// "Czytaj z pliku": the records of another task's .OSP, taken as whole
// 96-byte records (a part record trailing them is left out), replace the
// list and are written at "OK".
TEST_F(OsiePoziomyTest, AxesReadFromAnotherFile) {
  TOsKonstrukcyjna a{}, b{};
  a.Nazwa.Ustaw("Oś A");
  for (int i = 0; i < 3; ++i) a.Punkty[i][0] = 2;
  a.Punkty[1][1] = a.Punkty[2][2] = 1;
  b.Nazwa.Ustaw("Oś B");
  const std::filesystem::path inny = folder_ / "Inne.OSP";
  ASSERT_EQ(PlikZadania(inny.string(), sizeof(TOsKonstrukcyjna)).ZapiszWszystkie(std::vector<TOsKonstrukcyjna>{a, b}),
            StanPliku::Ok);
  std::filesystem::resize_file(inny, 2 * sizeof(TOsKonstrukcyjna) + 10);
  ASSERT_EQ(Uruchom(std::string(kOtworzOsiePoziomy) + "click TFormOsiePoz.SpeedButtonZPliku\n" + "file TFormOsiePoz.OpenDialog " +
                    inny.string() + "\nclick TFormOsiePoz.ButtonOK\n"),
            0)
      << wynik_.Bledy;
  const std::vector<TOsKonstrukcyjna> o = Osie();
  ASSERT_EQ(o.size(), 2u);
  EXPECT_EQ(o[0].Nazwa.Tekst(), "Oś A");
  OsX(o[0], 2);
  EXPECT_EQ(o[1].Nazwa.Tekst(), "Oś B");
}

// A task's older .OSI replaces its .OSP when the dialog opens: "Oś A" an
// X axis at 6 m gets (6, 0, 0), (6, 1, 0), (6, 0, 1); "Poziom 1" a level
// at 2,5 m gets (0, 0, 2,5), (1, 0, 2,5), (0, 1, 2,5); a record of kind 7
// keeps its name with every point at 0. .OSI is gone.
TEST_F(OsiePoziomyTest, OlderFileReplacesTheAxes) {
  auto stara = [](std::uint8_t rodzaj, double c, const char* opis) {
    TOsKonstrukcyjnaStara s{};
    s.Rodzaj = static_cast<TRodzajOsiStarej>(rodzaj);  // as the file holds it, 7 too
    s.Wspolrzedna = c;
    s.Opis.Ustaw(opis);
    return s;
  };
  const std::filesystem::path osi = folder_ / "Test.OSI";
  ASSERT_EQ(PlikZadania(osi.string(), sizeof(TOsKonstrukcyjnaStara))
                .ZapiszWszystkie(std::vector<TOsKonstrukcyjnaStara>{stara(1, 6, "Oś A"), stara(3, 2.5, "Poziom 1"),
                                                                      stara(7, 1, "Inna")}),
            StanPliku::Ok);
  TOsKonstrukcyjna dawna{};
  dawna.Nazwa.Ustaw("Dawna");
  ASSERT_EQ(E().Pliki().OSP.ZapiszWszystkie(std::vector<TOsKonstrukcyjna>{dawna}), StanPliku::Ok);
  ASSERT_EQ(Uruchom(std::string(kOtworzOsiePoziomy) + "click TFormOsiePoz.SpeedButtonAnuluj\n"), 0) << wynik_.Bledy;
  EXPECT_FALSE(std::filesystem::exists(osi));
  const std::vector<TOsKonstrukcyjna> o = Osie();
  ASSERT_EQ(o.size(), 3u);
  EXPECT_EQ(o[0].Nazwa.Tekst(), "Oś A");
  OsX(o[0], 6);
  EXPECT_EQ(o[1].Nazwa.Tekst(), "Poziom 1");
  const double poziom[3][3] = {{0, 0, 2.5}, {1, 0, 2.5}, {0, 1, 2.5}};
  for (int i = 0; i < 3; ++i)
    for (int k = 0; k < 3; ++k) {
      EXPECT_DOUBLE_EQ(o[1].Punkty[i][k], poziom[i][k]);
      EXPECT_DOUBLE_EQ(o[2].Punkty[i][k], 0.0);
    }
  EXPECT_EQ(o[2].Nazwa.Tekst(), "Inna");
}

// The kinds by the points: the later agreement wins, three equal points
// are a level, no agreement a skew plane.
TEST(RodzajOsiTest, KindByThePointsThatAgree) {
  struct Przypadek {
    const char* nazwa;
    double p[3][3];
    std::uint8_t rodzaj;
  };
  const Przypadek przypadki[] = {
      {"X axis", {{2, 0, 0}, {2, 1, 0}, {2, 0, 1}}, 1},
      {"Y axis", {{0, 2, 0}, {1, 2, 0}, {0, 2, 1}}, 2},
      {"level", {{0, 0, 2}, {1, 0, 2}, {0, 1, 2}}, 3},
      {"x within 0,001", {{2, 0, 0}, {2.0009, 1, 0}, {2, 0, 1}}, 1},
      {"three equal points", {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}, 3},
      {"skew", {{0, 0, 0}, {1, 1, 0}, {0, 0, 1}}, 0},
  };
  for (const Przypadek& p : przypadki) {
    TOsKonstrukcyjna o{};
    for (int i = 0; i < 3; ++i)
      for (int k = 0; k < 3; ++k) o.Punkty[i][k] = p.p[i][k];
    EXPECT_EQ(RodzajOsi(o), p.rodzaj) << p.nazwa;
  }
}

}  // namespace
}  // namespace qd6::edytor::test
