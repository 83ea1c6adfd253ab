// The pick tools of the plate moment read-out on the square plate of the
// road tests (6 m, 12 x 12 elements of 0.5 m, solved by the real Kalder6):
// the polyline, the arc and the polygon pick the elements their figure
// passes, in the order the figure gives; the polyline and the polygon end
// with the right button.
#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "common/plik_tekstowy.h"

#include "results/listy/listy_wzdluz_linii.h"
#include "results/listy/odczyt_momentow.h"
#include "results/listy/odczyty_plaskie.h"
#include "results/okno/tests/plyta_w_oknie.h"
#include "ui/dialogi.h"

namespace qd6::droga {
namespace {

class NarzedziaPlaskich : public PlytaWOknie {
 protected:
  void SetUp() override {
    PlytaWOknie::SetUp();
    auto komunikat = ui::App().ModalHandler;
    ui::App().ModalHandler = [this, komunikat](ui::Form& f) {
      komunikat(f);
      // The read-out dialog: mX, OK.
      if (auto* d = dynamic_cast<wyniki::TFormOdczytMom*>(&f)) {
        d->CheckBoxMX.SetChecked(true);
        d->ButtonOK.Click();
      }
      // The reaction read-out: the supported directions, OK.
      if (auto* d = dynamic_cast<wyniki::TFormOdczytR*>(&f)) d->ButtonOK.Click();
      // The transverse list along a line: qX with the distance, OK.
      if (auto* d = dynamic_cast<wyniki::TFormOdczytTna*>(&f)) {
        d->CheckBoxOdl.SetChecked(true);
        d->ButtonOK.Click();
      }
      // A list is saved as text and closed.
      if (auto* l = dynamic_cast<wyniki::TFormListy*>(&f)) {
        ++listy;
        ui::App().DialogHandler = [this](ui::CommonDialog& d) {
          static_cast<ui::OpenDialog&>(d).Accept((folder_ / ("lista" + std::to_string(listy))).string());
          return true;
        };
        l->SpeedButtonZapisz.Click();
        l->ButtonOK.Click();
      }
    };
  }
  void TearDown() override {
    ui::App().DialogHandler = nullptr;
    PlytaWOknie::TearDown();
  }
  int listy = 0;
  // The moment read-out of the first variant started with "M" down: its
  // dialog answered, the pick running with every tool of a plate offered.
  TFormWyniki& Odczyt() {
    TFormWyniki& f = Otworz();
    if (!f.SpeedButtonMenu.Down()) f.SpeedButtonMenu.Click();
    f.SpeedButtonMomenty.Click();
    f.CharakterWar.Click();
    P().Mom.Pozycja("OdczytMom")->Click();
    EXPECT_TRUE(wyniki::Stan().Listy.TrwaOdczytMomentow);
    return f;
  }
  // The reaction read-out of the first variant started with "M" down.
  TFormWyniki& OdczytReakcji() {
    TFormWyniki& f = Otworz();
    if (!f.SpeedButtonMenu.Down()) f.SpeedButtonMenu.Click();
    f.SpeedButtonReakcje.Click();
    f.CharakterWar.Click();
    f.OdczytReakcji.Click();
    EXPECT_EQ(wyniki::Stan().Listy.TrwaOdczyt, wyniki::RodzajOdczytuWezlow::Reakcje);
    return f;
  }
  // The nodes of the reaction read-out places, in their order.
  std::vector<int> Podpory() const {
    std::vector<int> v;
    for (const auto& m : wyniki::Stan().Rysunek.MiejscaOdczytu)
      if (m.Rodzaj == wyniki::kOdczytReakcjiWezla) v.push_back(m.Wezel);
    return v;
  }
  // The node (solver position) at the plate point (i h, j h).
  static int Wezel(int i, int j) { return j * (kN + 1) + i + 1; }
  ui::TPoint EkranWezla(int i, int j) {
    return wyniki::Stan().Rysunek.PunktyEkranu.at(static_cast<std::size_t>(Wezel(i, j) - 1));
  }
  // The elements of the moment read-out places, in their order.
  std::vector<int> Czytane() const {
    std::vector<int> v;
    for (const auto& m : wyniki::Stan().Rysunek.MiejscaOdczytu)
      if (m.Rodzaj == wyniki::kOdczytMomentow) v.push_back(m.Element);
    return v;
  }
  // The screen centre of the element at the plate point (x, y).
  ui::TPoint Srodek(double x, double y) {
    const wyniki::Wyniki& w = wyniki::Stan();
    return w.Rysunek.SrodkiPlaskichEkranu.at(static_cast<std::size_t>(ElementW(w, x, y) - 1));
  }
  void Prawy(ui::TPoint p) {
    okno->PaintBoxSzkic.MouseDown(ui::mbRight, {}, p.X, p.Y);
    okno->PaintBoxSzkic.MouseUp(ui::mbRight, {}, p.X, p.Y);
  }
};

// A plate offers the polyline, the arc and the polygon (seen from above);
// the plane is a tool of spatial models.
TEST_F(NarzedziaPlaskich, APlateOffersTheLineArcAndPolygonTools) {
  TFormWyniki& f = Odczyt();
  EXPECT_TRUE(f.OknoWybor.Checked());
  EXPECT_TRUE(f.OdcinekWybor.Visible());
  EXPECT_TRUE(f.LamanaWybor.Visible());
  EXPECT_TRUE(f.LukWybor.Visible());
  EXPECT_TRUE(f.WielokatWybor.Visible());
  EXPECT_FALSE(f.PlaszczWybor.Visible());
  f.WielokatWybor.Click();
  EXPECT_TRUE(f.WielokatWybor.Checked());
  EXPECT_FALSE(f.OknoWybor.Checked());
  EXPECT_EQ(f.PaintBoxSzkic.GetCursor(), ui::crCross);
}

// The polyline through the centres of the corner elements (0.25, 0.25),
// (5.75, 0.25) and (5.75, 5.75): the first leg reads the 12 elements of
// the bottom row from left to right, the second the 11 of the right
// column above the corner, which is read once. The clicks read nothing;
// the right button ends the figure, reads its elements and ends the pick,
// opening no tool menu.
TEST_F(NarzedziaPlaskich, PolylineReadsEachLegInItsOrderAndTheCornerOnce) {
  TFormWyniki& f = Odczyt();
  f.LamanaWybor.Click();
  wyniki::Wyniki& w = wyniki::Stan();
  for (const auto& [x, y] : std::vector<std::pair<double, double>>{{0.25, 0.25}, {5.75, 0.25}, {5.75, 5.75}})
    Klik(Srodek(x, y));
  EXPECT_TRUE(Czytane().empty());
  EXPECT_TRUE(w.Rysunek.WyborWToku);
  Prawy({2, 2});
  EXPECT_EQ(f.PaintBoxSzkic.GetPopupMenu(), nullptr);
  std::vector<int> oczekiwane;
  for (int i = 0; i < 12; ++i) oczekiwane.push_back(ElementW(w, 0.25 + 0.5 * i, 0.25));
  for (int j = 1; j < 12; ++j) oczekiwane.push_back(ElementW(w, 5.75, 0.25 + 0.5 * j));
  EXPECT_EQ(Czytane(), oczekiwane);
  EXPECT_FALSE(w.Rysunek.WyborWToku);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// The right button before any point of the polyline opens the tool menu
// and ends nothing.
TEST_F(NarzedziaPlaskich, RightButtonWithoutPointsOpensTheToolMenu) {
  TFormWyniki& f = Odczyt();
  f.LamanaWybor.Click();
  Prawy({2, 2});
  EXPECT_EQ(f.PaintBoxSzkic.GetPopupMenu(), &f.PopupMenuWybor);
  EXPECT_TRUE(wyniki::Stan().Rysunek.WyborWToku);
  EXPECT_TRUE(Czytane().empty());
}

// The arc through the centres at (3.75, 2.25), (3.75, 3.25), (1.75, 3.25):
// the circle about (2.75, 2.75) of radius √1.25 m. Of the element centres
// only those 0.5 m and 1 m off the centre (±1, ±0.5), (±0.5, ±1) lie on
// it; from the first point counter-clockwise to the third the arc passes
// (1, −0.5), (1, 0.5), (0.5, 1), (−0.5, 1), (−1, 0.5) in that order, at
// −26.6°, 26.6°, 63.4°, 116.6° and 153.4°. The third click ends the pick.
TEST_F(NarzedziaPlaskich, ArcReadsTheElementsOnItsCircleByAngle) {
  TFormWyniki& f = Odczyt();
  f.LukWybor.Click();
  wyniki::Wyniki& w = wyniki::Stan();
  Klik(Srodek(3.75, 2.25));
  Klik(Srodek(3.75, 3.25));
  EXPECT_TRUE(Czytane().empty());
  Klik(Srodek(1.75, 3.25));
  std::vector<int> oczekiwane;
  for (const auto& [dx, dy] : std::vector<std::pair<double, double>>{{1, -0.5}, {1, 0.5}, {0.5, 1}, {-0.5, 1}, {-1, 0.5}})
    oczekiwane.push_back(ElementW(w, 2.75 + dx, 2.75 + dy));
  EXPECT_EQ(Czytane(), oczekiwane);
  EXPECT_FALSE(w.Rysunek.WyborWToku);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// The polygon of three clicks at the plate points (0.1, 0.1), (5.1, 0.1)
// and (0.1, 5.1), closed by the right button: the elements whose centre
// (0.25 + 0.5 i, 0.25 + 0.5 j) lies inside, x + y < 5.2, i.e. i + j ≤ 9:
// 1 + 2 + ... + 10 = 55 elements, read by ascending number. The cursor is
// the cross while the polygon is picked, and the default after.
TEST_F(NarzedziaPlaskich, PolygonReadsTheElementsWhoseCentreItHolds) {
  TFormWyniki& f = Odczyt();
  f.WielokatWybor.Click();
  wyniki::Wyniki& w = wyniki::Stan();
  for (const auto& [x, y] : std::vector<std::pair<double, double>>{{0.1, 0.1}, {5.1, 0.1}, {0.1, 5.1}})
    Klik(Ekran(x, y));
  EXPECT_TRUE(Czytane().empty());
  f.PaintBoxSzkicPaint();
  EXPECT_EQ(f.PaintBoxSzkic.GetCursor(), ui::crCross) << "while the polygon is picked";
  Prawy(Ekran(3, 3));
  std::vector<int> oczekiwane;
  for (int i = 0; i < 12; ++i)
    for (int j = 0; i + j <= 9; ++j) oczekiwane.push_back(ElementW(w, 0.25 + 0.5 * i, 0.25 + 0.5 * j));
  std::sort(oczekiwane.begin(), oczekiwane.end());
  ASSERT_EQ(oczekiwane.size(), 55u);
  EXPECT_EQ(Czytane(), oczekiwane);
  EXPECT_FALSE(w.Rysunek.WyborWToku);
  // The cross cursor goes with the pick.
  EXPECT_EQ(f.PaintBoxSzkic.GetCursor(), ui::crDefault);
}

// The transverse list along a line ("M" down, its distance box ticked),
// its segment from the element at (0.25, 0.25) to the one at (2.25, 1.25),
// in a view zoomed out until the elements stand a few pixels apart. The
// line runs in the model between the two centres: it passes the centre
// (1.25, 0.75) and no other (the nearest, (0.75, 0.25) and (0.75, 0.75),
// lie 0.5/√5 = 0.224 m off it, within the 3 pixels of a click at this
// zoom), so the list holds the three elements in their order along it,
// their distances from the first centre 0, √1.25 = 1.118 and 2.236 m.
TEST_F(NarzedziaPlaskich, ListSegmentRunsBetweenTheClickedElementsAtAnyZoom) {
  TFormWyniki& f = Otworz();
  if (!f.SpeedButtonMenu.Down()) f.SpeedButtonMenu.Click();
  f.SpeedButtonTnace.Click();
  f.CharakterWar.Click();
  wyniki::Wyniki& w = wyniki::Stan();
  w.NaglowekZadania.MiejscaListy = 3;
  f.PressKey(&f.ButtonZamknij, 'Z', ui::ssCtrl, 26);
  ASSERT_TRUE(w.Rysunek.TrybPowiekszeniaKlikiem);
  auto odstep = [this] { return std::abs(Srodek(0.75, 0.25).X - Srodek(0.25, 0.25).X); };
  for (int k = 0; k < 8 && odstep() > 6; ++k) {
    const ui::TPoint c = Ekran(3, 3);
    okno->PaintBoxSzkic.MouseDown(ui::mbRight, {}, c.X, c.Y);
    okno->PaintBoxSzkic.MouseUp(ui::mbRight, {}, c.X, c.Y);
  }
  f.SpeedButtonZoom.Click();
  ASSERT_FALSE(w.Rysunek.TrybPowiekszeniaKlikiem);
  ASSERT_GE(odstep(), 4) << "a click must still tell the elements apart";
  const ui::TPoint a = Srodek(0.25, 0.25), b = Srodek(2.25, 1.25);
  // At this zoom the picture's own 3 pixels take the rows beside the line.
  ASSERT_GT(wyniki::PlaskieNaOdcinku(w, a, b, 3).size(), 3u);

  P().Tnace.Pozycja("ListaT")->Click();
  ASSERT_TRUE(f.OdcinekWybor.Checked());
  Klik(a);
  EXPECT_EQ(listy, 0);
  Klik(b);
  ASSERT_EQ(listy, 1);
  std::vector<std::string> linie;
  ASSERT_TRUE(CzytajPlikTekstowy((folder_ / "lista1.TXT").string(), linie));
  ASSERT_GE(linie.size(), 10u);
  const std::vector<int> oczekiwane{ElementW(w, 0.25, 0.25), ElementW(w, 1.25, 0.75), ElementW(w, 2.25, 1.25)};
  const double odleglosci[] = {0, std::sqrt(1.25), 2 * std::sqrt(1.25)};
  std::vector<int> numery;
  for (std::size_t i = 7; i < linie.size(); ++i) {
    const std::vector<std::string> r = Slowa(linie[i]);
    if (r.empty() || r[0].find_first_not_of("0123456789") != std::string::npos) continue;
    numery.push_back(std::stoi(r[0]));
    ASSERT_GE(r.size(), 2u) << linie[i];
    if (numery.size() <= 3) { EXPECT_NEAR(Liczba(r[1]), odleglosci[numery.size() - 1], 0.0005) << linie[i]; }
  }
  EXPECT_EQ(numery, oczekiwane) << linie[6];
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// The reaction read-out by the polyline through the corner nodes (0, 0),
// (6, 0) and (6, 6) of the simply supported plate, ended by the right
// button: the 13 supported nodes of the edge y = 0 from left to right,
// then the 12 of the edge x = 6 above the corner, which is read once.
TEST_F(NarzedziaPlaskich, PolylineOfNodesReadsTheSupportsAlongBothEdges) {
  TFormWyniki& f = OdczytReakcji();
  f.LamanaWybor.Click();
  for (const auto& [i, j] : std::vector<std::pair<int, int>>{{0, 0}, {kN, 0}, {kN, kN}}) Klik(EkranWezla(i, j));
  EXPECT_TRUE(Podpory().empty());
  Prawy(Ekran(3, 3));
  std::vector<int> oczekiwane;
  for (int i = 0; i <= kN; ++i) oczekiwane.push_back(Wezel(i, 0));
  for (int j = 1; j <= kN; ++j) oczekiwane.push_back(Wezel(kN, j));
  EXPECT_EQ(Podpory(), oczekiwane);
  EXPECT_FALSE(wyniki::Stan().Rysunek.WyborWToku);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// The polygon (-0.2, -0.2), (2.45, -0.2), (-0.2, 2.45) about the corner:
// the nodes with x + y < 2.25 m inside it, of which those on the supported
// edges are read, by ascending number: (0, 0) to (2, 0) on y = 0 and
// (0, 0.5) to (0, 2) on x = 0, nine supports.
TEST_F(NarzedziaPlaskich, PolygonOfNodesReadsTheSupportsInside) {
  TFormWyniki& f = OdczytReakcji();
  f.WielokatWybor.Click();
  for (const auto& [x, y] : std::vector<std::pair<double, double>>{{-0.2, -0.2}, {2.45, -0.2}, {-0.2, 2.45}})
    Klik(Ekran(x, y));
  Prawy(Ekran(3, 3));
  std::vector<int> oczekiwane;
  for (int i = 0; i <= 4; ++i) oczekiwane.push_back(Wezel(i, 0));
  for (int j = 1; j <= 4; ++j) oczekiwane.push_back(Wezel(0, j));
  std::sort(oczekiwane.begin(), oczekiwane.end());
  EXPECT_EQ(Podpory(), oczekiwane);
  EXPECT_FALSE(wyniki::Stan().Rysunek.WyborWToku);
}

}  // namespace
}  // namespace qd6::droga
