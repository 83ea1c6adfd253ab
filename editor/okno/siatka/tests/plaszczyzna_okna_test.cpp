// "Płaszczyzna.." in the real Tobrin6: a 3-D shell of two unit squares in
// the XZ plane, (0,0)-(1,1) and (1,0)-(2,1), cut by the plane square to XZ
// through the nodes (0,0,0) and (1,0,1) clicked on the sketch. The first
// square becomes two triangles along its diagonal; the side dialog then
// undoes the cut, removes the marked side or keeps only it.
#include <algorithm>
#include <cmath>
#include <fstream>

#include "editor/okno/siatka/okno_plaszczyzny.h"
#include "editor/okno/edycja/osie_plaskich.h"
#include "editor/okno/tests/obszar_testowy.h"
#include "editor/siatka/siatka.h"
#include "ui/canvas_recording.h"

namespace qd6::edytor::test {
namespace {

class PlaszczyznaWOknie : public TestObszaru {
 protected:
  void SetUp() override {
    TestObszaru::SetUp();
    std::vector<TWezel> w(6);
    const double xz[6][2] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}};
    for (int i = 0; i < 6; ++i) w[i].x = xz[i][0], w[i].z = xz[i][1];
    std::vector<TElementPlaski> kwadraty(2);
    for (int i = 0; i < 2; ++i) {
      const std::int32_t n[4] = {1 + i, 2 + i, 5 + i, 4 + i};
      std::copy(n, n + 4, kwadraty[i].Wezly);
      kwadraty[i].Material = kwadraty[i].Grubosc = kwadraty[i].Grupa = 1;
    }
    ASSERT_NO_FATAL_FAILURE(Zadanie(w, kwadraty));
    TNaglowekZadania h = NaglowekZPliku();
    h.TypModelu = 10;  // a shell object, not worked as a wall
    ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  }
  // The cut, then the side dialog's button.
  int Tnij(const std::string& przycisk) {
    const std::vector<ui::TPoint> px = PikseleWezlow();
    if (px.size() < 5) return -1;
    return UruchomEdytor("answer \"Liczby będą pokazywane bez części dziesiętnych\" Nie\n"
                         "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonElem\n"
                         "click TFormDane.Plaszczyzna\nclick TFormPlaszcz.RadioButtonZX\n"
                         "click TFormPlaszcz.ButtonOK\n" +
                         KlikSzkicu(px[0]) + KlikSzkicu(px[4]) + "click TFormUsuwanie." + przycisk + "\n");
  }
  // The live elements by their area in the XZ plane and the mean x of their
  // corners.
  std::vector<std::pair<double, double>> Zywe() {
    std::vector<TWezel> w;
    std::vector<TElementPlaski> el;
    EXPECT_EQ(E().Pliki().WEZ.CzytajWszystkie(w), StanPliku::Ok);
    EXPECT_EQ(E().Pliki().PLY.CzytajWszystkie(el), StanPliku::Ok);
    std::vector<std::pair<double, double>> v;
    for (const TElementPlaski& e : el) {
      if (e.Wezly[0] <= 0) continue;
      const int n = e.Wezly[3] > 0 ? 4 : 3;
      double a = 0, x = 0;
      for (int i = 0; i < n; ++i) {
        const TWezel& p = w[e.Wezly[i] - 1];
        const TWezel& q = w[e.Wezly[(i + 1) % n] - 1];
        a += p.x * q.z - q.x * p.z;
        x += p.x / n;
      }
      v.push_back({std::fabs(a) / 2, x});
    }
    std::sort(v.begin(), v.end());
    return v;
  }
};

TEST_F(PlaszczyznaWOknie, CutUndoneOrOneSideRemovedOrKept) {
  const std::vector<std::uint8_t> wez = Bajty("WEZ"), ply = Bajty("PLY");
  ASSERT_EQ(Tnij("SpeedButton1"), 0) << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  EXPECT_EQ(Bajty("WEZ"), wez);
  EXPECT_EQ(Bajty("PLY"), ply);

  ASSERT_EQ(Tnij("SpeedButton2"), 0) << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  const auto usuniete = Zywe();
  // The task again as it was for the third way.
  {
    std::ofstream(Plik("WEZ"), std::ios::binary).write(reinterpret_cast<const char*>(wez.data()), wez.size());
    std::ofstream(Plik("PLY"), std::ios::binary).write(reinterpret_cast<const char*>(ply.data()), ply.size());
    TNaglowekZadania h = NaglowekZPliku();
    h.LiczbaWezlow = 6, h.LiczbaPlaskich = 2;
    ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  }
  ASSERT_EQ(Tnij("SpeedButton3"), 0) << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  const auto zostawione = Zywe();
  // The two ways leave the two sides: the triangles of 0,5 m² on either
  // side of the diagonal, the second square with the lower one.
  std::vector<std::pair<double, double>> razem = usuniete;
  razem.insert(razem.end(), zostawione.begin(), zostawione.end());
  std::sort(razem.begin(), razem.end());
  ASSERT_EQ(razem.size(), 3u);
  EXPECT_NEAR(razem[0].first, 0.5, 1e-12);
  EXPECT_NEAR(razem[1].first, 0.5, 1e-12);
  EXPECT_NEAR(razem[2].first, 1, 1e-12);
  EXPECT_NEAR(razem[0].second + razem[1].second, 1, 1e-12);  // centres at x = 1/3 and 2/3
  EXPECT_NEAR(razem[2].second, 1.5, 1e-12);
  // The lower triangle (centre x = 2/3) goes with the second square.
  const auto& zKwadratem = usuniete.size() == 2 ? usuniete : zostawione;
  ASSERT_EQ(zKwadratem.size(), 2u);
  EXPECT_NEAR(zKwadratem[0].second, 2.0 / 3, 1e-12);
}

}  // namespace
}  // namespace qd6::edytor::test

namespace qd6::edytor::test {
namespace {

// The axes drawn while local systems are turned: a shell square in the XZ
// plane seen from the front has x` to the right and y` upwards (its z`
// points at the viewer and is no arrow); its corners turned by one, x`
// points up and y` to the left.
TEST_F(PlaszczyznaWOknie, TurnedAxesOfAShellElementOnTheSketch) {
  ASSERT_TRUE(CzytajNaglowekZadania(StanEdytora()));
  ASSERT_TRUE(CzytajModel(StanEdytora()));
  E().Naglowek().TypModelu = 10;
  E().WidoczneWezly.assign(6, 1);
  E().WidocznePlaskie.assign(2, 1);
  StanEdytora().Widok.SzerokoscSzkicu = 400;
  StanEdytora().Widok.WysokoscSzkicu = 300;
  UstawKierunekWidoku(StanEdytora(), false, 2);  // front: X across, Z up
  OdswiezSzkic(StanEdytora());
  UstawKoloryRysunku(StanEdytora(), true);
  auto grot = [](const ui::RecordingCanvas& c, const char* nazwa) {
    const ui::DrawOp* t = c.FindText(nazwa);
    return t != nullptr ? t->Points[0] : ui::TPoint{-1000, -1000};
  };
  for (bool obrocony : {false, true}) {
    SCOPED_TRACE(obrocony);
    if (obrocony) ObrocCzworobok(E().ElementyPlaskie[0]);
    ui::RecordingCanvas c(400, 300);
    RysujOsiePlaskich(E(), c);
    const ui::TPoint s = StanEdytora().Widok.PunktySrodkowPlaskich[0];
    // The labels stand 2 px beyond the 20 px tips.
    const ui::TPoint x = grot(c, "x`"), y = grot(c, "y`");
    if (!obrocony) {
      EXPECT_EQ(x.X, s.X + 22);
      EXPECT_EQ(x.Y, s.Y + 2);
      EXPECT_EQ(y.X, s.X + 2);
      EXPECT_EQ(y.Y, s.Y - 18);
    } else {
      EXPECT_EQ(x.X, s.X + 2);
      EXPECT_EQ(x.Y, s.Y - 18);
      EXPECT_EQ(y.X, s.X - 18);
      EXPECT_EQ(y.Y, s.Y + 2);
    }
    EXPECT_EQ(c.FindText("z`"), nullptr);
  }
}

}  // namespace
}  // namespace qd6::edytor::test

namespace qd6::edytor::test {
namespace {

// The plane dialog: the first use shows the task's pick tolerance and 10°,
// "Przez trzy punkty" with the way of picking hidden; OK with "Prostopadła
// do YZ" and "Punkt i kąt" stores kind 2, the angle and the distance, and
// the next opening shows that choice again; the distance arrows never go
// below 0,01 m; "Anuluj" keeps the record.
TEST(OknoPlaszczyzny, FirstUseReopeningArrowsAndCancel) {
  ::setenv("QD6_UI", "headless", 1);
  // A fresh state: a task read by an earlier test would bring its own
  // number settings into the fields.
  NowyStanEdytora();
  TParametryPlaszczyzny p;
  {
    TFormPlaszcz d(StanEdytora(), p, 0.005);
    EXPECT_EQ(d.EditOdl.Text(), "0,005m");
    EXPECT_EQ(d.EditKat.Text(), "10°");
    EXPECT_TRUE(d.RadioButtonIJK.Checked());
    EXPECT_FALSE(d.GroupBoxSposob.Visible());
    d.UpDownOdl.UserClick(ui::btPrev);
    EXPECT_EQ(d.EditOdl.Text(), "0,01m");
    d.RadioButtonYZ.Click();
    EXPECT_TRUE(d.GroupBoxSposob.Visible());
    EXPECT_EQ(d.Label5.Caption(), "obrotu osi Y wokół X");
    d.RadioButtonKat.Click();
    EXPECT_TRUE(d.EditKat.Visible());
    d.EditKat.SetText("-35°");
    d.EditOdl.SetText("0,02m");
    d.ButtonOK.Click();
  }
  EXPECT_EQ(p.Rodzaj, TRodzajPlaszczyzny::ProstopadlaDoYZ);
  EXPECT_EQ(p.DwaPunkty, 0);
  EXPECT_DOUBLE_EQ(p.Kat, -35);
  EXPECT_DOUBLE_EQ(p.Odleglosc, 0.02);
  {
    TFormPlaszcz d(StanEdytora(), p, 0.005);
    EXPECT_TRUE(d.RadioButtonYZ.Checked());
    EXPECT_TRUE(d.RadioButtonKat.Checked());
    EXPECT_TRUE(d.EditKat.Visible());
    EXPECT_EQ(d.EditKat.Text(), "-35°");
    EXPECT_EQ(d.EditOdl.Text(), "0,02m");
    d.RadioButtonXY.Click();
    d.SpeedButton1.Click();
  }
  EXPECT_EQ(p.Rodzaj, TRodzajPlaszczyzny::ProstopadlaDoYZ);
}

// With no decimals on the sketch the distance keeps its hundredths: the down
// arrow from 0,005 m gives 0,01 m (not "0m", which OK would read as 0), and
// a typed 0,015 ended with Enter stays 0,015 m.
TEST(OknoPlaszczyzny, DistanceUnderNoDecimalsKeepsItsValue) {
  ::setenv("QD6_UI", "headless", 1);
  NowyStanEdytora();
  StanEdytora().Liczby.MiejscaSzkicu = 0;
  TParametryPlaszczyzny p;
  {
    TFormPlaszcz d(StanEdytora(), p, 0.005);
    d.SetVisible(true);
    d.UpDownOdl.UserClick(ui::btPrev);
    EXPECT_EQ(d.EditOdl.Text(), "0,01m");
    d.EditOdl.SetText("");
    auto klawisz = [&d](ui::Word k, ui::KeyChar z) {
      d.SetActiveControl(&d.EditOdl);
      d.PressKey(&d.EditOdl, k, 0, z);
    };
    for (char32_t c : std::u32string(U"0,015")) klawisz(static_cast<ui::Word>(c), c);
    klawisz(13, U'\r');
    EXPECT_EQ(d.EditOdl.Text(), "0,015m");
    d.ButtonOK.Click();
  }
  EXPECT_DOUBLE_EQ(p.Odleglosc, 0.015);
  NowyStanEdytora();
}

}  // namespace
}  // namespace qd6::edytor::test

namespace qd6::edytor::test {
namespace {

// "Stożkowy.." in the real Tobrin6: a 3-D shell whose eight nodes on a
// circle of 2 m in the XZ plane carry triangles to a node above them; the
// dialog asks a cone of 3 m in two divisions; the pick offers the arc
// first, and a window round the circle picks the nodes instead: one row
// of eight quadrilaterals at half the radius and half the height, eight
// triangles to the apex 3 m off the circle's plane, of the thickness typed
// into the dialog. The cone ends the command.
class StozekWOknie : public TestObszaru {};

TEST_F(StozekWOknie, ConeRaisedOverThePickedContour) {
  constexpr double pi = 3.14159265358979323846;
  std::vector<TWezel> w(9);
  for (int i = 0; i < 8; ++i) w[i].x = 2 * std::cos(i * pi / 4), w[i].z = 2 * std::sin(i * pi / 4);
  w[8].z = 6;
  std::vector<TElementPlaski> el(8);
  for (int i = 0; i < 8; ++i) {
    el[i].Wezly[0] = i + 1, el[i].Wezly[1] = (i + 1) % 8 + 1, el[i].Wezly[2] = 9;
    el[i].Material = el[i].Grubosc = el[i].Grupa = 1;
  }
  ASSERT_NO_FATAL_FAILURE(Zadanie(w, el));
  TNaglowekZadania h = NaglowekZPliku();
  h.TypModelu = 10;
  ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  const std::vector<ui::TPoint> px = PikseleWezlow();
  ASSERT_EQ(px.size(), 9u);
  int l = 100000, r = -100000, t = 100000, d = -100000;
  for (int i = 0; i < 8; ++i) l = std::min(l, px[i].X), r = std::max(r, px[i].X), t = std::min(t, px[i].Y), d = std::max(d, px[i].Y);
  ASSERT_GT(t - 10, px[8].Y);  // the node above lies outside the window
  ASSERT_EQ(UruchomEdytor("answer \"Liczby będą pokazywane bez części dziesiętnych\" Nie\n"
                          "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonElem\n"
                          "click TFormDane.Stozkowy\n"
                          "set TFormStozek.EditH 3 m\nset TFormStozek.EditPh 2\nset TFormStozek.ComboBoxGr 0,35\n"
                          "click TFormStozek.ButtonOK\n"
                          "expect TFormDane.LukWybor 1\nclick TFormDane.OknoWybor\n"
                          "mouse TFormDane.PaintBoxSzkic down " + std::to_string(l - 10) + " " + std::to_string(t - 10) +
                          "\nmouse TFormDane.PaintBoxSzkic up " + std::to_string(r + 10) + " " + std::to_string(d + 10) + "\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  std::vector<TWezel> wez;
  std::vector<TElementPlaski> ply;
  ASSERT_EQ(E().Pliki().WEZ.CzytajWszystkie(wez), StanPliku::Ok);
  ASSERT_EQ(E().Pliki().PLY.CzytajWszystkie(ply), StanPliku::Ok);
  EXPECT_EQ(ply.size(), 8u + 16u);
  ASSERT_EQ(wez.size(), 9u + 8u + 1u);
  for (std::size_t i = 9; i < 17; ++i) {
    EXPECT_NEAR(std::hypot(wez[i].x, wez[i].z), 1, 1e-9) << i;
    EXPECT_NEAR(std::fabs(wez[i].y), 1.5, 1e-9) << i;
  }
  EXPECT_NEAR(std::hypot(wez[17].x, wez[17].z), 0, 1e-9);
  EXPECT_NEAR(std::fabs(wez[17].y), 3, 1e-9);
  // The thickness typed into the list: a third group of 0,35 m after the
  // task's 0,2 and 0,3 m, given to the cone's elements.
  std::vector<TGrubosc> gru;
  ASSERT_EQ(E().Pliki().GRU.CzytajWszystkie(gru), StanPliku::Ok);
  ASSERT_EQ(gru.size(), 3u);
  EXPECT_DOUBLE_EQ(gru[2].h, 0.35);
  for (std::size_t i = 8; i < ply.size(); ++i) EXPECT_EQ(ply[i].Grubosc, 3) << i;
}

}  // namespace
}  // namespace qd6::edytor::test
