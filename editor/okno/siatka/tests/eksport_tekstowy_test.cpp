// "Zapisz do plików" of the real Tobrin6 driven by a script: the node, bar
// and plane-element text files read back by a parser of the test's own
// (blank-separated node lines, bar and element lines cut into their
// columns of 6 characters) and compared with the task's records as the
// record layer reads them.
#include <array>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "common/plik_tekstowy.h"
#include "common/rekordy_modelu.h"
#include "editor/okno/tests/okno_testowe.h"

namespace qd6::edytor::test {
namespace {

// A node or reference-point line: its number and three coordinates, the
// decimal comma read as a point.
struct LiniaPunktu {
  long Numer = 0;
  double x = 0, y = 0, z = 0;
};
bool CzytajLiniePunktu(std::string l, LiniaPunktu& p) {
  for (char& c : l)
    if (c == ',') c = '.';
  std::istringstream s(l);
  std::string reszta;
  return static_cast<bool>(s >> p.Numer >> p.x >> p.y >> p.z) && !(s >> reszta);
}
// A line of whole numbers each right-aligned in 6 characters.
std::vector<long> KolumnySzesciu(const std::string& l, std::size_t kolumn) {
  std::vector<long> v;
  for (std::size_t k = 0; k < kolumn && 6 * k + 6 <= l.size(); ++k) v.push_back(std::stol(l.substr(6 * k, 6)));
  return v;
}

class EksportPlikowTekstowych : public TestOkna {
 protected:
  std::vector<std::string> Linie(const std::string& plik) {
    std::vector<std::string> l;
    EXPECT_TRUE(CzytajPlikTekstowy((folder_ / plik).string(), l)) << plik << wynikEdytora_.Bledy;
    return l;
  }
};

// The portal with a fourth bar removed (its first node negative) and a
// fifth after it; bar 2 turned by its reference point (3; 5; 3,25), bar 3
// by the axis code 2. The node file: the comment, the five nodes, then the
// reference point numbered from 1 again; the bar file: the comment and one
// line for each live bar, numbered by its place in the list (5 after the
// removed 4), with its nodes, reference point, axis code, material and
// section.
TEST_F(EksportPlikowTekstowych, FrameNodesAndBarsReadBackEqualTheRecords) {
  ASSERT_TRUE(przyklad::ZapiszRamePlaska(folder_.string(), "Test",
                                         {{0, 0, 0}, {0, 0, 3}, {6, 0, 3}, {6, 0, 0}, {3, 0, 4.5}},
                                         {{1, 2}, {2, 3}, {3, 4}, {2, 5}, {5, 3}}, {1, 4}));
  std::vector<TPret> bel;
  ASSERT_EQ(E().Pliki().BEL.CzytajWszystkie(bel), StanPliku::Ok);
  bel[1].WektorKIE = 1;
  bel[2].KodOsi = 2;
  bel[3].Wezel1 = -2;
  ASSERT_EQ(E().Pliki().BEL.ZapiszWszystkie(bel), StanPliku::Ok);
  ASSERT_EQ(E().Pliki().KIE.ZapiszWszystkie(std::vector<TWektorOdniesienia>{{3, 5, 3.25}}), StanPliku::Ok);
  ASSERT_EQ(UruchomEdytor("set TFormDane.SpeedButtonMenu 1\n"
                          "click TFormDane.SpeedButtonElem\n"
                          "click TFormDane.ZapiszPlikiBel\n"
                          "set TFormPliki.EditWezly Węzły ramy\n"
                          "set TFormPliki.EditBelki Pręty ramy\n"
                          "click TFormPliki.ButtonOK\n"
                          "answer \"Zapisano dwa pliki TXT do folderu:\" OK\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;

  std::vector<TWezel> wez;
  ASSERT_EQ(E().Pliki().WEZ.CzytajWszystkie(wez), StanPliku::Ok);
  ASSERT_EQ(E().Pliki().BEL.CzytajWszystkie(bel), StanPliku::Ok);
  const std::vector<std::string> w = Linie("Wezly-Test.txt");
  ASSERT_EQ(w.size(), 1 + wez.size() + 1);
  EXPECT_EQ(w[0], "Węzły ramy");
  for (std::size_t n = 0; n < wez.size(); ++n) {
    LiniaPunktu p;
    ASSERT_TRUE(CzytajLiniePunktu(w[n + 1], p)) << w[n + 1];
    EXPECT_EQ(w[n + 1].substr(0, 6), std::string(5, ' ') + std::to_string(n + 1));
    EXPECT_EQ(p.Numer, static_cast<long>(n + 1));
    EXPECT_DOUBLE_EQ(p.x, wez[n].x) << n;
    EXPECT_DOUBLE_EQ(p.y, wez[n].y) << n;
    EXPECT_DOUBLE_EQ(p.z, wez[n].z) << n;
  }
  LiniaPunktu k;
  ASSERT_TRUE(CzytajLiniePunktu(w.back(), k)) << w.back();
  EXPECT_EQ(k.Numer, 1);
  EXPECT_DOUBLE_EQ(k.y, 5);
  EXPECT_DOUBLE_EQ(k.z, 3.25);

  const std::vector<std::string> b = Linie("Prety-Test.txt");
  ASSERT_EQ(b.size(), 5u);
  EXPECT_EQ(b[0], "Pręty ramy");
  const long miejsca[4] = {1, 2, 3, 5};
  for (std::size_t i = 0; i < 4; ++i) {
    const std::vector<long> c = KolumnySzesciu(b[i + 1], 7);
    ASSERT_EQ(c.size(), 7u) << b[i + 1];
    EXPECT_EQ(b[i + 1].size(), 42u);
    const TPret& r = bel[static_cast<std::size_t>(miejsca[i] - 1)];
    EXPECT_EQ(c, (std::vector<long>{miejsca[i], r.Wezel1, r.Wezel2, r.WektorKIE, r.KodOsi, r.Material, r.Przekroj}))
        << b[i + 1];
  }
}

// A plate of two elements of 0,25 and 0,3 m written as "Obiekt" at the
// level "2 m": every node at z = 2 (x and y as they are); the element file
// holds each element's five nodes and its thickness, 10 characters with 4
// decimals and a point.
TEST_F(EksportPlikowTekstowych, PlateAsAnObjectAtItsLevel) {
  std::vector<TElementPlaski> el(2);
  const std::int32_t rogi[2][4] = {{1, 2, 5, 4}, {2, 3, 6, 5}};
  for (int i = 0; i < 2; ++i) {
    std::copy(rogi[i], rogi[i] + 4, el[i].Wezly);
    el[i].Material = 1, el[i].Grubosc = static_cast<std::uint8_t>(i + 1);
  }
  std::vector<TGrubosc> g(2);
  g[0].h = g[0].C = 0.25;
  g[1].h = g[1].C = 0.3;
  ASSERT_NO_FATAL_FAILURE(
      PlytaZadania({{0, 0, 0}, {2, 0, 0}, {5, 0, 0}, {0, 1.5, 0}, {2, 1.5, 0}, {5, 1.5, 0}}, el, g, {1, 3}));
  ASSERT_EQ(UruchomEdytor("click TFormDane.SpeedButtonElem\n"
                          "click TFormDane.PlikiPlaskich\n"
                          "click TFormPliki.RadioButtonObiekt\n"
                          "expect TFormPliki.LabelWsp Współrzędna Z\n"
                          "set TFormPliki.EditWsp 2 m\n"
                          "click TFormPliki.ButtonOK\n"
                          "answer \"Zapisano dwa pliki TXT do folderu:\" OK\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  std::vector<TWezel> wez;
  ASSERT_EQ(E().Pliki().WEZ.CzytajWszystkie(wez), StanPliku::Ok);
  const std::vector<std::string> w = Linie("Wezly-Test.txt");
  ASSERT_EQ(w.size(), 7u);
  for (std::size_t n = 0; n < 6; ++n) {
    LiniaPunktu p;
    ASSERT_TRUE(CzytajLiniePunktu(w[n + 1], p)) << w[n + 1];
    EXPECT_DOUBLE_EQ(p.x, wez[n].x);
    EXPECT_DOUBLE_EQ(p.y, wez[n].y);
    EXPECT_DOUBLE_EQ(p.z, 2) << w[n + 1];
  }
  const std::vector<std::string> p = Linie("Plaskie-Test.txt");
  ASSERT_EQ(p.size(), 3u);
  for (std::size_t i = 0; i < 2; ++i) {
    const std::vector<long> c = KolumnySzesciu(p[i + 1], 6);
    EXPECT_EQ(c, (std::vector<long>{static_cast<long>(i + 1), rogi[i][0], rogi[i][1], rogi[i][2], rogi[i][3], 0}));
    EXPECT_EQ(p[i + 1].substr(36), i == 0 ? "     0.2500" : "     0.3000");
  }
}

// A node file that cannot be written (its folder is a file): the error
// message, the dialog stays open for another name, no file is made, and
// the task's files are untouched.
TEST_F(EksportPlikowTekstowych, AFolderThatCannotBeWrittenWritesNothing) {
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  std::ofstream(folder_ / "zajety") << "plik";
  const std::string zly = (folder_ / "zajety" / "Wezly.txt").string();
  std::vector<TPret> przed;
  ASSERT_EQ(E().Pliki().BEL.CzytajWszystkie(przed), StanPliku::Ok);
  ASSERT_EQ(UruchomEdytor("set TFormDane.SpeedButtonMenu 1\n"
                          "click TFormDane.SpeedButtonElem\n"
                          "click TFormDane.ZapiszPlikiBel\n"
                          "set TFormPliki.EditPlikWezly " + zly + "\n"
                          "click TFormPliki.ButtonOK\n"
                          "answer \"Nie można zapisać pliku\" OK\n"
                          "click TFormPliki.SpeedButtonAbort\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  EXPECT_FALSE(fs::exists(folder_ / "Prety-Test.txt"));
  EXPECT_FALSE(fs::exists(folder_ / "Wezly-Test.txt"));
  std::vector<TPret> po;
  ASSERT_EQ(E().Pliki().BEL.CzytajWszystkie(po), StanPliku::Ok);
  ASSERT_EQ(po.size(), przed.size());
  for (std::size_t i = 0; i < po.size(); ++i) EXPECT_EQ(po[i].Wezel2, przed[i].Wezel2);
}


// A flat part of a shell: two squares 1-2-5-4 and 2-3-6-5 lie in the plane
// z = 0, a third, 3-6-8-7, stands in the plane x = 5 (nodes 7 and 8 at
// z = 2), seen in an oblique view. "Płyta" closes the dialog for the pick of
// a plane through three nodes; the dialog then opens again and writes only
// the elements lying wholly in the plane, their nodes numbered anew in the
// order the elements first use them, z = 0. As a plate (nodes 1, 3, 4) x and
// y are kept; as a wall (nodes 3, 6, 7) each node P becomes
// ((P − P3)·e1, (P − P3)·e2, 0), e1 = +Y along 3→6 and e2 = +Z in the plane.
TEST_F(EksportPlikowTekstowych, FlatPartOfAShellAsAPlateOrAWall) {
  struct Przypadek {
    const char* rodzaj;
    std::vector<std::size_t> wezly;  // the three nodes picked
    std::vector<std::array<double, 3>> punkty;
    std::vector<std::vector<long>> elementy;
  };
  const std::vector<Przypadek> przypadki{
      {"RadioButtonPlyta",
       {1, 3, 4},
       {{0, 0, 0}, {2, 0, 0}, {2, 1.5, 0}, {0, 1.5, 0}, {5, 0, 0}, {5, 1.5, 0}},
       {{1, 1, 2, 3, 4, 0}, {2, 2, 5, 6, 3, 0}}},
      {"RadioButtonTarcza", {3, 6, 7}, {{0, 0, 0}, {1.5, 0, 0}, {1.5, 2, 0}, {0, 2, 0}}, {{1, 1, 2, 3, 4, 0}}},
  };
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.rodzaj);
    std::vector<TElementPlaski> el(3);
    const std::int32_t rogi[3][4] = {{1, 2, 5, 4}, {2, 3, 6, 5}, {3, 6, 8, 7}};
    for (int i = 0; i < 3; ++i) {
      std::copy(rogi[i], rogi[i] + 4, el[i].Wezly);
      el[i].Material = 1, el[i].Grubosc = 1;
    }
    std::vector<TGrubosc> g(1);
    g[0].h = g[0].C = 0.2;
    ASSERT_NO_FATAL_FAILURE(PlytaZadania(
        {{0, 0, 0}, {2, 0, 0}, {5, 0, 0}, {0, 1.5, 0}, {2, 1.5, 0}, {5, 1.5, 0}, {5, 0, 2}, {5, 1.5, 2}}, el, g, {1, 3}));
    TNaglowekZadania h = NaglowekZPliku();
    h.TypModelu = TypModeluZadania::Powloka;
    h.RzutPlaski = 0;
    // A view turned about z and then about x, so that no two nodes meet.
    const double a = 0.5, b = 0.9;
    const double m[9] = {std::cos(a), -std::sin(a), 0,
                         std::cos(b) * std::sin(a), std::cos(b) * std::cos(a), -std::sin(b),
                         std::sin(b) * std::sin(a), std::sin(b) * std::cos(a), std::cos(b)};
    for (int i = 0; i < 9; ++i) h.MacierzWidoku[i] = m[i];
    ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
    fs::remove(folder_ / "Wezly-Test.txt");
    fs::remove(folder_ / "Plaskie-Test.txt");
    const std::vector<ui::TPoint> px = PikseleWezlow();
    ASSERT_EQ(px.size(), 8u);
    std::string klik;
    for (std::size_t w : c.wezly) klik += KlikSzkicu(px[w - 1]);
    ASSERT_EQ(UruchomEdytor("click TFormDane.SpeedButtonElem\n"
                            "click TFormDane.PlikiPlaskich\n"
                            "click TFormPliki." + std::string(c.rodzaj) + "\n" + klik +
                            "click TFormPliki.ButtonOK\n"
                            "answer \"Zapisano dwa pliki TXT do folderu:\" OK\n"),
              0)
        << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
    const std::vector<std::string> w = Linie("Wezly-Test.txt");
    ASSERT_EQ(w.size(), 1 + c.punkty.size());
    for (std::size_t n = 0; n < c.punkty.size(); ++n) {
      LiniaPunktu p;
      ASSERT_TRUE(CzytajLiniePunktu(w[n + 1], p)) << w[n + 1];
      EXPECT_EQ(p.Numer, static_cast<long>(n + 1));
      EXPECT_NEAR(p.x, c.punkty[n][0], 1e-3) << w[n + 1];
      EXPECT_NEAR(p.y, c.punkty[n][1], 1e-3) << w[n + 1];
      EXPECT_NEAR(p.z, c.punkty[n][2], 1e-3) << w[n + 1];
    }
    const std::vector<std::string> e = Linie("Plaskie-Test.txt");
    ASSERT_EQ(e.size(), 1 + c.elementy.size());
    for (std::size_t i = 0; i < c.elementy.size(); ++i) EXPECT_EQ(KolumnySzesciu(e[i + 1], 6), c.elementy[i]) << e[i + 1];
  }
}

}  // namespace
}  // namespace qd6::edytor::test
