// Courses of surface results along lines picked on the picture: the simply
// supported square plate of the road tests, solved by the real Kalder6
// through the editor's calculate path, opened in the results window and
// seen from above; "Przebiegi" of the moment menu clicked and a segment
// laid across the plate by two clicks. The picked elements, their order,
// and the arrows drawn along the line (read back from the recording
// canvas) against Navier's series.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <vector>

#include "results/design/zelbet_plyt/zelbet_plyt_kalkulator.h"
#include "results/okno/tests/plyta_w_oknie.h"

namespace qd6::droga {
namespace {

class PrzebiegiWOknie : public PlytaWOknie {
 protected:
  // The elements of the plate's row whose centres lie at height y (m),
  // left to right.
  std::vector<std::int32_t> Wiersz(double y) {
    std::vector<std::int32_t> p;
    for (int i = 0; i < kN; ++i) p.push_back(ElementW(wyniki::Stan(), 0.25 + 0.5 * i, y));
    return p;
  }
  // The moment layer's "Przebiegi" with the row at y = 2.75 m picked as
  // its first line.
  TFormWyniki& LiniaWiersza() {
    TFormWyniki& f = Otworz();
    // A failed solution leaves the window with no plate: the picks would
    // read elements that are not there (each test stops at this failure).
    if (HasFatalFailure()) return f;
    PelneMenu();
    f.SpeedButtonMomenty.Click();
    P().Mom.Pozycja("PrzebiegMom")->Click();
    Klik(Ekran(0.1, 2.75));
    Klik(Ekran(5.9, 2.75));
    return f;
  }
};

// A segment across the plate through the centres of the row at y = 2.75 m
// picks that row's twelve elements left to right; the arrows along it stand
// up (positive mX) and are as long, against the 20 pixels of the largest,
// as Navier's mX interpolated between the element centres (1 pixel: the
// rounding and 3 % of the mesh's accuracy).
TEST_F(PrzebiegiWOknie, MomentCourseAcrossThePlateFollowsNavier) {
  TFormWyniki& f = Otworz();
  ASSERT_FALSE(HasFatalFailure());
  PelneMenu();
  f.SpeedButtonMomenty.Click();
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_TRUE(w.Warstwa.MomentyPlyt);
  P().Mom.Pozycja("PrzebiegMom")->Click();
  EXPECT_TRUE(P().Mom.Pozycja("PrzebiegMom")->Checked());
  EXPECT_TRUE(w.Plaskie.WyborLiniiPrzebiegu);
  EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Przebieg momentów- wybierz linie");
  EXPECT_TRUE(w.Plaskie.PunktyPrzebiegu.empty());

  const ui::TPoint a = Ekran(0.1, 2.75), b = Ekran(5.9, 2.75);
  ASSERT_EQ(a.Y, b.Y) << "the plate is seen from above";
  Klik(a);
  EXPECT_TRUE(w.Plaskie.PunktyPrzebiegu.empty()) << "one click is half a segment";
  Rysunek().Clear();
  Klik(b);
  ASSERT_EQ(w.Plaskie.PunktyPrzebiegu, Wiersz(2.75));
  EXPECT_EQ(w.Plaskie.PunktyLiniiPrzebiegu, std::vector<std::int32_t>{kN});

  // Navier's mX at the element centres and their screen x.
  std::vector<int> xs;
  std::vector<double> m;
  double M = 0;
  for (int i = 0; i < kN; ++i) {
    xs.push_back(w.Rysunek.SrodkiPlaskichEkranu[static_cast<std::size_t>(w.Plaskie.PunktyPrzebiegu[i] - 1)].X);
    m.push_back(Navier(0.25 + 0.5 * i, 2.75).Mx);
    M = std::max(M, std::fabs(m.back()));
  }
  const int y = w.Rysunek.SrodkiPlaskichEkranu[static_cast<std::size_t>(w.Plaskie.PunktyPrzebiegu[0] - 1)].Y;
  const std::map<int, int> s = StrzalkiNaLinii(y);
  // One arrow every 4 pixels from the first centre to the last.
  ASSERT_GE(static_cast<int>(s.size()), (xs.back() - xs.front()) / 4) << Rysunek().Listing().substr(0, 3000);
  int sprawdzone = 0;
  for (const auto& [x, dl] : s) {
    if (x < xs.front() || x > xs.back()) continue;
    std::size_t k = 0;
    while (k + 2 < xs.size() && x > xs[k + 1]) ++k;
    const double v = m[k] + (m[k + 1] - m[k]) * (x - xs[k]) / double(xs[k + 1] - xs[k]);
    EXPECT_NEAR(dl, 20 * v / M, 1.0) << "x = " << x;
    ++sprawdzone;
  }
  EXPECT_GE(sprawdzone, (xs.back() - xs.front()) / 4);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// While the lines are picked every shown element is marked by a square at
// its centre (the pickable places); "Zakończ" takes the marks away.
TEST_F(PrzebiegiWOknie, PickablePlacesAreMarkedWhileLinesArePicked) {
  TFormWyniki& f = Otworz();
  ASSERT_FALSE(HasFatalFailure());
  PelneMenu();
  f.SpeedButtonMomenty.Click();
  wyniki::Wyniki& w = wyniki::Stan();
  auto oznaczone = [&] {
    std::set<std::int32_t> e;
    for (const ui::DrawOp* op : Rysunek().OfKind(ui::DrawKind::Rectangle))
      for (std::size_t i = 0; i < w.Rysunek.SrodkiPlaskichEkranu.size(); ++i) {
        const ui::TPoint c = w.Rysunek.SrodkiPlaskichEkranu[i];
        if (std::abs((op->Rect.Left + op->Rect.Right) / 2 - c.X) <= 1 &&
            std::abs((op->Rect.Top + op->Rect.Bottom) / 2 - c.Y) <= 1 && op->Rect.Right - op->Rect.Left < 12)
          e.insert(static_cast<std::int32_t>(i + 1));
      }
    return e;
  };
  Rysunek().Clear();
  f.PaintBoxSzkicPaint();
  EXPECT_TRUE(oznaczone().empty()) << "no marks before the pick";
  Rysunek().Clear();
  P().Mom.Pozycja("PrzebiegMom")->Click();
  EXPECT_EQ(oznaczone().size(), static_cast<std::size_t>(kN * kN));
  f.SpeedButtonZakoncz.Click();
  Rysunek().Clear();
  f.PaintBoxSzkicPaint();
  EXPECT_TRUE(oznaczone().empty()) << "the marks go with the pick";
}

// Lines accumulate while the pick goes on: a vertical segment through the
// column at x = 3.25 m adds that column bottom to top as a second line, a
// segment off the plate adds nothing; "Zakończ" ends the pick and the
// courses stay drawn. A new "Przebiegi" starts with no lines.
TEST_F(PrzebiegiWOknie, LinesAccumulateUntilTheCourseStartsAgain) {
  TFormWyniki& f = LiniaWiersza();
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  Klik(Ekran(3.25, 0.1));
  Klik(Ekran(3.25, 5.9));
  std::vector<std::int32_t> oczekiwane = Wiersz(2.75);
  for (int j = 0; j < kN; ++j) oczekiwane.push_back(ElementW(w, 3.25, 0.25 + 0.5 * j));
  ASSERT_EQ(w.Plaskie.PunktyPrzebiegu, oczekiwane);
  EXPECT_EQ(w.Plaskie.PunktyLiniiPrzebiegu, (std::vector<std::int32_t>{kN, kN}));
  // Off the plate, beyond its corner.
  const ui::TPoint r = Ekran(6, 6);
  Klik({r.X + 20, r.Y - 20});
  Klik({r.X + 60, r.Y - 20});
  EXPECT_EQ(w.Plaskie.PunktyLiniiPrzebiegu.size(), 2u);

  f.SpeedButtonZakoncz.Click();
  EXPECT_FALSE(w.Plaskie.WyborLiniiPrzebiegu);
  EXPECT_FALSE(w.Rysunek.WyborWToku);
  Rysunek().Clear();
  f.PaintBoxSzkicPaint();
  const int y = w.Rysunek.SrodkiPlaskichEkranu[static_cast<std::size_t>(oczekiwane[0] - 1)].Y;
  EXPECT_FALSE(StrzalkiNaLinii(y).empty()) << "the courses stay drawn";
  ASSERT_NE(Rysunek().FindText("Momenty mX [kNm/m]"), nullptr);

  P().Mom.Pozycja("PrzebiegMom")->Click();
  EXPECT_TRUE(w.Plaskie.PunktyPrzebiegu.empty());
  EXPECT_TRUE(w.Plaskie.PunktyLiniiPrzebiegu.empty());
}

// "Wariant" ends the running mode first: the course lines of the variant
// left go (and are no longer drawn), and the bar calculator left open is
// closed as by its "OK".
TEST_F(PrzebiegiWOknie, TheVariantButtonDropsTheCourseLinesAndClosesTheCalculator) {
  TFormWyniki& f = LiniaWiersza();
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_EQ(w.Plaskie.PunktyLiniiPrzebiegu, std::vector<std::int32_t>{kN});
  f.SpeedButtonZakoncz.Click();
  const int y = w.Rysunek.SrodkiPlaskichEkranu[static_cast<std::size_t>(w.Plaskie.PunktyPrzebiegu[0] - 1)].Y;
  f.PokazKalkulator.Click();
  wyniki::TFormKalkulator* k = wyniki::KalkulatorWkladek(w);
  ASSERT_NE(k, nullptr);
  ASSERT_TRUE(k->Visible());

  f.SpeedButtonWariant.Click();
  EXPECT_TRUE(w.Plaskie.PunktyPrzebiegu.empty());
  EXPECT_TRUE(w.Plaskie.PunktyLiniiPrzebiegu.empty());
  EXPECT_FALSE(k->Visible());
  Rysunek().Clear();
  f.PaintBoxSzkicPaint();
  EXPECT_TRUE(StrzalkiNaLinii(y).empty()) << "no course is drawn any more";
}

// The envelope shown with "Pokaż razem" draws each line twice, the
// maxima on the steps from the first centre and the minima 2 pixels later.
// The maxima hold the largest value, so they follow Navier's mX against
// 20 pixels (1 pixel); the minima stand on the same side and never beyond
// the maximum beside them (the plate's one load case sags everywhere).
TEST_F(PrzebiegiWOknie, EnvelopeShownTogetherDrawsMaximaAndMinima) {
  TFormWyniki& f = Otworz();
  ASSERT_FALSE(HasFatalFailure());
  PelneMenu();
  f.SpeedButtonMomenty.Click();
  f.SpeedButtonObwiednia.Click();
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_LE(w.BiezacyWariant, 0);
  ASSERT_TRUE(w.Menu.RazemObw);
  P().Mom.Pozycja("PrzebiegMom")->Click();
  Klik(Ekran(0.1, 2.75));
  Rysunek().Clear();
  Klik(Ekran(5.9, 2.75));
  ASSERT_EQ(w.Plaskie.PunktyLiniiPrzebiegu, std::vector<std::int32_t>{kN});
  std::vector<int> xs;
  std::vector<double> m;
  double M = 0;
  for (int i = 0; i < kN; ++i) {
    xs.push_back(w.Rysunek.SrodkiPlaskichEkranu[static_cast<std::size_t>(w.Plaskie.PunktyPrzebiegu[i] - 1)].X);
    m.push_back(Navier(0.25 + 0.5 * i, 2.75).Mx);
    M = std::max(M, m.back());
  }
  const int y = w.Rysunek.SrodkiPlaskichEkranu[static_cast<std::size_t>(w.Plaskie.PunktyPrzebiegu[0] - 1)].Y;
  int maksima = 0, minima = 0;
  const std::map<int, int> strzalki = StrzalkiNaLinii(y);
  for (const auto& [x, dl] : strzalki) {
    if (x < xs.front() || x > xs.back()) continue;
    const int reszta = (x - xs.front()) % 4;
    ASSERT_TRUE(reszta == 0 || reszta == 2) << "x = " << x;
    if (reszta == 2) {
      ++minima;
      EXPECT_GE(dl, 0) << "x = " << x;
      if (const auto p = strzalki.find(x - 2); p != strzalki.end()) {
        EXPECT_LE(dl, p->second + 1) << "x = " << x;
      }
      continue;
    }
    ++maksima;
    std::size_t k = 0;
    while (k + 2 < xs.size() && x > xs[k + 1]) ++k;
    const double v = m[k] + (m[k + 1] - m[k]) * (x - xs[k]) / double(xs[k + 1] - xs[k]);
    EXPECT_NEAR(dl, 20 * v / M, 1.0) << "x = " << x;
  }
  EXPECT_GE(maksima, (xs.back() - xs.front()) / 4);
  EXPECT_GE(minima, (xs.back() - xs.front()) / 4 - 1);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

}  // namespace
}  // namespace qd6::droga
