// "Dodaj spiralę.." in the headless main window of a space frame seen from
// above: the start and the axis picked by clicks at their nodes, the spiral
// dialog filled, and the nodes, bars and reference points read back from
// the task's files.
//
// The frame: nodes 1 (0, 0, 0), 2 (2, 0, 0), 3 (0, 1, 0), bars 1-2 and 2-3.
// Picked: node 3 (the start), node 1 and node 2 (the axis along +X). The
// spiral's frame: e1 = +X along the axis, e2 = +Y towards the start,
// e3 = e1 × e2 = +Z; a point of angle φ and rise z is
// (z, cos φ, sin φ) for the radius 1 of the start.
#include <cmath>
#include <numbers>
#include <string>

#include "common/rekordy_modelu.h"
#include "editor/okno/edycja/dialog_spirali.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/edycja/spirale.h"
#include "editor/okno/edycja/tests/okno_portalu.h"
#include "testy_wsparcie/calka_simpsona.h"

namespace qd6::edytor::test {
namespace {

class Spirala : public OknoPortalu {
 protected:
  std::unique_ptr<TFormDane> Rama() {
    return OtworzRameZGory({{0, 0, 0}, {2, 0, 0}, {0, 1, 0}});
  }
  // The bars menu opened with the full option range, the command started
  // from it, the three nodes clicked.
  void Spirale(TFormDane& f) {
    f.SpeedButtonMenu.SetDown(true);
    f.SpeedButtonElem.Click();
    ASSERT_TRUE(f.EdycjaGeometrii->DodajSpirale.Visible());
    f.EdycjaGeometrii->DodajSpirale.Click();
    for (int w : {3, 1, 2}) KliknijWezel(f, w);
  }
  // The dialog's value of a field, its unit dropped.
  static double Pole(const ui::Edit& p) {
    std::string t = p.Text();
    for (char& c : t)
      if (c == ',') c = '.';
    return std::strtod(t.c_str(), nullptr);
  }
  std::vector<TPret> Bel() {
    std::vector<TPret> b;
    EXPECT_EQ(E().Pliki().BEL.CzytajWszystkie(b), StanPliku::Ok);
    return b;
  }
};

// The dialog opens with 10°, 18 elements and 3 m a turn: 180° in all,
// 18·3/36 = 1,5 m high, 3·10/360 = 0,0833 m a step; the radius proposed is
// the start's distance from the axis, 1 m. A ramp of 4 elements of 90°
// with 4 m a turn rises 1 m an element: new nodes (1, 0, 1), (2, −1, 0),
// (3, 0, −1), (4, 1, 0) after the start, one chain of 4 bars, each with
// its section axis pointing 1 m along +X from its second node.
TEST_F(Spirala, RampIsOneChainRisingAlongTheAxis) {
  auto f = Rama();
  bool otwarty = false;
  ui::App().ModalHandler = [&otwarty](ui::Form& okno) {
    auto* d = dynamic_cast<TFormSpirala*>(&okno);
    if (!d) return;
    otwarty = true;
    EXPECT_NEAR(Pole(d->EditKatCalkowity), 180, 1e-9);
    EXPECT_NEAR(Pole(d->EditWysokosc), 1.5, 1e-9);
    EXPECT_NEAR(Pole(d->EditStopien), 0.08333, 1e-5);
    EXPECT_NEAR(Pole(d->EditPromien), 1, 1e-9);
    d->EditKat.SetText("90°");
    d->EditLiczba.SetText("4");
    d->EditZwoj.SetText("4 m");
    d->CheckBoxPochylnia.Click();
    EXPECT_NEAR(Pole(d->EditStopien), 1, 1e-9);
    EXPECT_NEAR(Pole(d->EditWysokosc), 4, 1e-9);
    EXPECT_NEAR(Pole(d->EditKatCalkowity), 360, 1e-9);
    d->ButtonOK.Click();
  };
  ASSERT_NO_FATAL_FAILURE(Spirale(*f));
  EXPECT_TRUE(otwarty);
  EXPECT_EQ(E().Edycja.Polecenie, PolecenieEdycji::Brak);
  const std::vector<TWezel> w = Wez();
  ASSERT_EQ(w.size(), 7u);
  const double oczekiwane[4][3] = {{1, 0, 1}, {2, -1, 0}, {3, 0, -1}, {4, 1, 0}};
  for (int i = 0; i < 4; ++i) Punkt(w[3 + i], oczekiwane[i][0], oczekiwane[i][1], oczekiwane[i][2], 1e-9);
  const std::vector<TPret> b = Bel();
  ASSERT_EQ(b.size(), 6u);
  std::vector<TWektorOdniesienia> kie;
  ASSERT_EQ(E().Pliki().KIE.CzytajWszystkie(kie), StanPliku::Ok);
  const int lancuch[5] = {3, 4, 5, 6, 7};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(b[2 + i].Wezel1, lancuch[i]);
    EXPECT_EQ(b[2 + i].Wezel2, lancuch[i + 1]);
    EXPECT_EQ(b[2 + i].KodOsi, 0);
    ASSERT_GE(b[2 + i].WektorKIE, 1);
    ASSERT_LE(b[2 + i].WektorKIE, static_cast<std::int32_t>(kie.size()));
    const TWektorOdniesienia& k = kie[b[2 + i].WektorKIE - 1];
    EXPECT_NEAR(k.x, oczekiwane[i][0] + 1, 1e-9);
    EXPECT_NEAR(k.y, oczekiwane[i][1], 1e-9);
    EXPECT_NEAR(k.z, oczekiwane[i][2], 1e-9);
  }
}

// Without "Pochylnia" the spiral is a stair: element j a level bar at the
// rise j from the angle (j − 1)·90° to j·90°: (1, 1, 0)–(1, 0, 1),
// (2, 0, 1)–(2, −1, 0), (3, −1, 0)–(3, 0, −1), (4, 0, −1)–(4, 1, 0); no
// bar joins the levels and no bar has a reference point.
TEST_F(Spirala, StairIsALevelBarForEachElement) {
  auto f = Rama();
  ui::App().ModalHandler = [](ui::Form& okno) {
    auto* d = dynamic_cast<TFormSpirala*>(&okno);
    if (!d) return;
    d->EditKat.SetText("90°");
    d->EditLiczba.SetText("4");
    d->EditZwoj.SetText("4 m");
    d->ButtonOK.Click();
  };
  ASSERT_NO_FATAL_FAILURE(Spirale(*f));
  const std::vector<TWezel> w = Wez();
  ASSERT_EQ(w.size(), 11u);
  const double oczekiwane[8][3] = {{1, 1, 0}, {1, 0, 1}, {2, 0, 1}, {2, -1, 0},
                                   {3, -1, 0}, {3, 0, -1}, {4, 0, -1}, {4, 1, 0}};
  for (int i = 0; i < 8; ++i) Punkt(w[3 + i], oczekiwane[i][0], oczekiwane[i][1], oczekiwane[i][2], 1e-9);
  const std::vector<TPret> b = Bel();
  ASSERT_EQ(b.size(), 6u);
  for (int j = 0; j < 4; ++j) {
    SCOPED_TRACE(j);
    EXPECT_EQ(b[2 + j].Wezel1, 4 + 2 * j);
    EXPECT_EQ(b[2 + j].Wezel2, 5 + 2 * j);
    EXPECT_EQ(b[2 + j].WektorKIE, 0);
  }
}

// An Archimedean spiral growing 1 m a turn, 24 elements of 30° with 3 m a
// turn: 24·3·30/360 = 6 m high, so 0,25 m an element. Node i lies at the
// angle φ = i·π/6 of the curve P(φ) = (3φ/2π, r cos φ, r sin φ) with
// r = 1 + φ/2π. The chords sum to the curve's length
// ∫₀^{4π} √((3/2π)² + (1/2π)² + r²) dφ (Simpson's rule) less the chord
// error, at most Σ L³·κ²/24 with κ = r/(r² + (3/2π)²) the curvature of the
// helix of the chord's larger end radius, with a margin for the growth.
TEST_F(Spirala, GrowingSpiralNodesLieOnTheCurveAndItsBarsSumToItsLength) {
  auto f = Rama();
  ui::App().ModalHandler = [](ui::Form& okno) {
    auto* d = dynamic_cast<TFormSpirala*>(&okno);
    if (!d) return;
    d->EditKat.SetText("30°");
    d->EditLiczba.SetText("24");
    d->EditZwoj.SetText("3 m");
    d->CheckBoxPochylnia.Click();
    d->RadioButtonArch.Click();
    d->EditMetry.SetText("1 m");
    EXPECT_NEAR(Pole(d->EditWysokosc), 6, 1e-9);
    d->ButtonOK.Click();
  };
  ASSERT_NO_FATAL_FAILURE(Spirale(*f));
  const std::vector<TWezel> w = Wez();
  ASSERT_EQ(w.size(), 27u);  // the start is node 3
  const double pi = std::numbers::pi, c = 3 / (2 * pi);
  auto r = [&](double fi) { return 1 + fi / (2 * pi); };
  for (int i = 0; i <= 24; ++i) {
    SCOPED_TRACE(i);
    const double fi = i * pi / 6;
    Punkt(w[2 + i], c * fi, r(fi) * std::cos(fi), r(fi) * std::sin(fi), 1e-9);
  }
  const std::vector<TPret> b = Bel();
  ASSERT_EQ(b.size(), 26u);
  double suma = 0, blad = 0;
  for (std::size_t j = 2; j < b.size(); ++j) {
    const TWezel &p = w[b[j].Wezel1 - 1], &q = w[b[j].Wezel2 - 1];
    const double L = std::hypot(q.x - p.x, q.y - p.y, q.z - p.z), rk = std::hypot(q.y, q.z);
    suma += L;
    blad += L * L * L * std::pow(rk / (rk * rk + c * c), 2) / 24;
  }
  const double calka = testy::CalkaSimpsona(
      [&](double fi) { return std::sqrt(c * c + 1 / (4 * pi * pi) + r(fi) * r(fi)); }, 0, 4 * pi);
  EXPECT_LE(suma, calka);
  EXPECT_GE(suma, calka - 1.2 * blad);
}

// A radius of 0 is refused with "Promień nie być zerowy" and the field
// shows 1 m again; the dialog stays open, "Anuluj" then makes nothing.
TEST_F(Spirala, ZeroRadiusIsRefusedAndTheModelStays) {
  auto f = Rama();
  bool otwarty = true;
  ui::App().ModalHandler = [&](ui::Form& okno) {
    auto* d = dynamic_cast<TFormSpirala*>(&okno);
    if (!d) return;
    d->EditPromien.SetText("0 m");
    d->ButtonOK.Click();
    otwarty = d->GetModalResult() == ui::mrNone;
    EXPECT_EQ(d->EditPromien.Text(), "1 m");
    d->SpeedButtonAnuluj.Click();
  };
  ASSERT_NO_FATAL_FAILURE(Spirale(*f));
  EXPECT_TRUE(otwarty);
  EXPECT_EQ(IleKomunikatow("Promień nie być zerowy"), 1);
  EXPECT_EQ(Wez().size(), 3u);
  EXPECT_EQ(Bel().size(), 2u);
}

// The start on the axis: "Trzy węzły na prostej", no dialog, nothing made;
// "Anuluj" of the dialog makes nothing either.
TEST_F(Spirala, StartOnTheAxisOrCancelMakesNothing) {
  auto f = OtworzRameZGory({{0, 0, 0}, {2, 0, 0}, {1, 0, 0}});
  bool otwarty = false;
  ui::App().ModalHandler = [&otwarty](ui::Form& okno) {
    if (auto* d = dynamic_cast<TFormSpirala*>(&okno)) {
      otwarty = true;
      d->SpeedButtonAnuluj.Click();
    }
  };
  ASSERT_NO_FATAL_FAILURE(Spirale(*f));
  EXPECT_FALSE(otwarty);
  EXPECT_EQ(IleKomunikatow("Trzy węzły na prostej"), 1);
  EXPECT_EQ(Wez().size(), 3u);
  EXPECT_EQ(E().Edycja.Polecenie, PolecenieEdycji::Brak);

  auto g = Rama();
  ASSERT_NO_FATAL_FAILURE(Spirale(*g));
  EXPECT_TRUE(otwarty);
  EXPECT_EQ(Wez().size(), 3u);
  EXPECT_EQ(Bel().size(), 2u);
}

// The angle step of an element of given length on a circle (no growth) is
// the chord's angle 2·arcsin(L/2r), to the search's step of 1e-5: for
// L = r = 1 it is π/3; on an Archimedean spiral of 1 m a turn the radius
// grows by f/(2π).
TEST(KrokSpirali, ChordOfTheLengthGivesTheAngle) {
  double r = 1;
  const double f = KrokSpirali(false, r, 0, 0, 0, 1, 1);
  EXPECT_NEAR(f, std::numbers::pi / 3, 1.1e-5);
  EXPECT_NEAR(r, 1, 1e-12);
  double r2 = 1;
  const double f2 = KrokSpirali(false, r2, 0, 0, 1, 1, 1);
  EXPECT_NEAR(r2, 1 + f2 / (2 * std::numbers::pi), 1e-12);
  // The chord from (1, 0) to (r2 cos f2, r2 sin f2) has just reached 1.
  EXPECT_GE(std::hypot(r2 * std::cos(f2) - 1, r2 * std::sin(f2)), 1);
  EXPECT_LT(f2, std::numbers::pi / 3);
}

}  // namespace
}  // namespace qd6::edytor::test
