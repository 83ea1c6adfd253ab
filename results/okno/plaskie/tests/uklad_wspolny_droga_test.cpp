// The common coordinate system of surface results defined from the
// moment menu of the results window: the 6 m square of the road tests
// solved by the real Kalder6, the system's nodes clicked on the picture
// and "Zakończ" pressed; the moment read-out then lists the moments in the
// common axes, against Navier's series.
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "results/design/zelbet_plyt/zelbet_plyt_dialogi.h"
#include "results/listy/odczyt_momentow.h"
#include "results/listy/odczyty_plaskie.h"
#include "results/okno/tests/plyta_w_oknie.h"
#include "results/okno/warianty/warianty_okna.h"

namespace qd6::droga {
namespace {

constexpr double kH_ = kA / kN;  // the mesh's step, 0.5 m

class UkladWspolnyWOknie : public PlytaWOknie {
 protected:
  void SetUp() override {
    PlytaWOknie::SetUp();
    auto dalej = ui::App().ModalHandler;
    ui::App().ModalHandler = [this, dalej](ui::Form& f) {
      dalej(f);
      if (auto* d = dynamic_cast<wyniki::TFormOdczytMom*>(&f)) {
        if (odczyt) odczyt(*d);
        else d->SpeedButtonAnuluj.Click();
      }
      if (auto* d = dynamic_cast<wyniki::TFormOdczytSig*>(&f)) {
        if (naprezenia) naprezenia(*d);
        else d->SpeedButtonAnuluj.Click();
      }
      if (auto* d = dynamic_cast<wyniki::TFormFcdFck*>(&f)) {
        ++katy;
        if (kat) kat(*d);
        else d->SpeedButtonAnuluj.Click();
      }
    };
  }
  // The node at (i, j) of the mesh, 1-based.
  static int Wezel(int i, int j) { return j * (kN + 1) + i + 1; }
  ui::TPoint EkranWezla(int n) { return wyniki::Stan().Rysunek.PunktyEkranu.at(static_cast<std::size_t>(n - 1)); }
  void KlikWezel(int i, int j) { Klik(EkranWezla(Wezel(i, j))); }
  ui::MenuItem& Pozycja(const char* n) { return *P().Mom.Pozycja(n); }
  // The square as a shell (model type 10) under its own weight, simply
  // supported along its edges, with a permanent and a variable case; the
  // moment layer of the characteristic summed envelope with "M" down.
  void PowlokaWOknie() {
    ASSERT_NO_FATAL_FAILURE(PowlokaNaKrawedziach());
    ASSERT_NO_FATAL_FAILURE(Licz());
    TFormWyniki& f = Otworz(false);
    if (!f.SpeedButtonMenu.Down()) f.SpeedButtonMenu.Click();
    f.SpeedButtonMomenty.Click();
    f.SpeedButtonObwiednia.Click();
    ASSERT_EQ(wyniki::Stan().BiezacyWariant, 0);
    if (!f.Warianty->SumujObw.Checked()) f.Warianty->SumujObw.Click();
    f.Warianty->CharakterObw.Click();
    // The envelope's note on the self-weight is not what these tests read.
    for (const std::string& t : komunikaty) ASSERT_EQ(t, "Ciężar własny uwzględniony");
    komunikaty.clear();
  }
  // The screen directions of x` and y` of a system turned by 30° from X
  // towards Y in the plate's plane, X and Y as the nodes' screen points
  // show them.
  std::array<std::array<double, 2>, 2> Osie30() {
    auto jednostkowy = [](ui::TPoint a, ui::TPoint b) {
      const double dx = b.X - a.X, dy = b.Y - a.Y, d = std::hypot(dx, dy);
      return std::array<double, 2>{dx / d, dy / d};
    };
    const auto ex = jednostkowy(EkranWezla(Wezel(0, 0)), EkranWezla(Wezel(kN, 0)));
    const auto ey = jednostkowy(EkranWezla(Wezel(0, 0)), EkranWezla(Wezel(0, kN)));
    const double c = std::cos(std::numbers::pi / 6), sn = std::sin(std::numbers::pi / 6);
    return {{{c * ex[0] + sn * ey[0], c * ex[1] + sn * ey[1]}, {-sn * ex[0] + c * ey[0], -sn * ex[1] + c * ey[1]}}};
  }
  std::function<void(wyniki::TFormOdczytMom&)> odczyt;
  std::function<void(wyniki::TFormFcdFck&)> kat;
  std::function<void(wyniki::TFormOdczytSig&)> naprezenia;
  int katy = 0;
  // The ends of the shafts drawn in colour `kolor` from the screen centre
  // of element e.
  std::vector<ui::TPoint> Ramiona(int e, ui::Color kolor) {
    const ui::TPoint S = wyniki::Stan().Rysunek.SrodkiPlaskichEkranu.at(static_cast<std::size_t>(e - 1));
    std::vector<ui::TPoint> k;
    for (const ui::DrawOp& op : Rysunek().Ops())
      if (op.Kind == ui::DrawKind::LineTo && op.Points.size() == 2 && op.Points[0].X == S.X && op.Points[0].Y == S.Y &&
          op.Pen.Color == kolor)
        k.push_back(op.Points[1]);
    return k;
  }
  // True when one of `konce` lies within 1,5 pixels of the point 28 pixels
  // from the centre of element e along a·X + b·Y of the model as the
  // picture shows X and Y.
  bool Ramie(const std::vector<ui::TPoint>& konce, int e, double a, double b) {
    auto jednostkowy = [](ui::TPoint p, ui::TPoint q) {
      const double dx = q.X - p.X, dy = q.Y - p.Y, d = std::hypot(dx, dy);
      return std::array<double, 2>{dx / d, dy / d};
    };
    const auto ex = jednostkowy(EkranWezla(Wezel(0, 0)), EkranWezla(Wezel(kN, 0)));
    const auto ey = jednostkowy(EkranWezla(Wezel(0, 0)), EkranWezla(Wezel(0, kN)));
    const ui::TPoint S = wyniki::Stan().Rysunek.SrodkiPlaskichEkranu.at(static_cast<std::size_t>(e - 1));
    const double x = S.X + 28 * (a * ex[0] + b * ey[0]), y = S.Y + 28 * (a * ex[1] + b * ey[1]);
    for (const ui::TPoint& k : konce)
      if (std::fabs(k.X - x) <= 1.5 && std::fabs(k.Y - y) <= 1.5) return true;
    return false;
  }
};

// "Wspólny układ" of a shell asks for three nodes; a click beside every
// node picks nothing; nodes (0.5, 0.5), (1.5, 1.0) and (0.5, 1.0) clicked
// and "Zakończ" set the system with its x axis along (2, 1)/√5. The full
// read-out at the element about (1.75, 1.25) then gives mx` = Mx cos²a +
// My sin²a ± Mxy sin 2a with cos a = 2/√5 (the sign by the convention of
// the twisting moment), not the element's own Mx; the sum and determinant
// of the moments stay Navier's. Clicking the item again removes the system.
TEST_F(UkladWspolnyWOknie, ThreeClickedNodesOfAShellSetTheAxesOfTheMoments) {
  ASSERT_NO_FATAL_FAILURE(PowlokaWOknie());
  wyniki::Wyniki& w = wyniki::Stan();
  TFormWyniki& f = *okno;
  ASSERT_TRUE(Pozycja("UkladWspMom").Visible());
  EXPECT_EQ(Pozycja("UkladWspMom").Caption(), "Wspólny układ");
  EXPECT_FALSE(Pozycja("UkladWspMom").Checked());
  Pozycja("UkladWspMom").Click();
  EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Wybierz trzy węzły");
  EXPECT_TRUE(f.LukWybor.Checked());
  EXPECT_FALSE(f.SpeedButtonMomenty.Enabled());
  // Beside every node: half a step off a node, in the middle of an element.
  const ui::TPoint a = EkranWezla(Wezel(1, 1)), b = EkranWezla(Wezel(2, 2));
  Klik({(a.X + b.X) / 2, (a.Y + b.Y) / 2});
  KlikWezel(1, 1);
  KlikWezel(3, 2);
  EXPECT_TRUE(w.Plaskie.WspolnyUklad.empty()) << "set only when the pick ends";
  KlikWezel(1, 2);
  f.SpeedButtonZakoncz.Click();
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
  ASSERT_EQ(w.Plaskie.WspolnyUklad.size(), 4u);
  EXPECT_TRUE(Pozycja("UkladWspMom").Checked());
  EXPECT_TRUE(f.SpeedButtonMomenty.Enabled());
  EXPECT_FALSE(w.Rysunek.WyborWToku);

  odczyt = [](wyniki::TFormOdczytMom& d) {
    ASSERT_TRUE(d.RadioButtonWspolny.Visible());
    EXPECT_TRUE(d.RadioButtonWspolny.Checked());
    d.RadioButtonPelnyOdczyt.Click();
    d.ButtonOK.Click();
  };
  ChwytajListy();
  Pozycja("OdczytMom").Click();
  Wybierz(ElementW(w, 1.75, 1.25));
  ASSERT_EQ(tytul, "Pełny odczyt momentów [kNm/m] (Max/Min)");
  ASSERT_FALSE(wiersze.empty());
  MomentyWUkladzie(wiersze[0], 2 / std::sqrt(5.0), 1 / std::sqrt(5.0), 2);

  // Clicked again: no common system, the read-out offers none.
  Pozycja("UkladWspMom").Click();
  EXPECT_TRUE(w.Plaskie.WspolnyUklad.empty());
  EXPECT_FALSE(Pozycja("UkladWspMom").Checked());
  bool wspolny = true;
  odczyt = [&wspolny](wyniki::TFormOdczytMom& d) {
    wspolny = d.RadioButtonWspolny.Visible();
    d.SpeedButtonAnuluj.Click();
  };
  Pozycja("OdczytMom").Click();
  EXPECT_FALSE(wspolny);
}

// Three nodes on one line set no system: "Trzy węzły na prostej"; too few
// nodes when "Zakończ" is pressed set none and say nothing.
TEST_F(UkladWspolnyWOknie, NodesOnOneLineOrTooFewSetNoSystem) {
  ASSERT_NO_FATAL_FAILURE(PowlokaWOknie());
  wyniki::Wyniki& w = wyniki::Stan();
  Pozycja("UkladWspMom").Click();
  KlikWezel(1, 1);
  KlikWezel(2, 2);
  KlikWezel(4, 4);
  okno->SpeedButtonZakoncz.Click();
  ASSERT_EQ(komunikaty.size(), 1u);
  EXPECT_EQ(komunikaty[0], "Trzy węzły na prostej");
  EXPECT_TRUE(w.Plaskie.WspolnyUklad.empty());
  EXPECT_FALSE(Pozycja("UkladWspMom").Checked());

  komunikaty.clear();
  Pozycja("UkladWspMom").Click();
  KlikWezel(1, 1);
  KlikWezel(3, 2);
  okno->SpeedButtonZakoncz.Click();
  EXPECT_TRUE(komunikaty.empty());
  EXPECT_TRUE(w.Plaskie.WspolnyUklad.empty());
  EXPECT_FALSE(w.Rysunek.WyborWToku);
  EXPECT_TRUE(okno->SpeedButtonMomenty.Enabled());
}

// A plate asks an angle ("Inny układ współrzędnych", "Kąt" alone): 0 is
// refused with "Kąt nie może być zerem" and "10°" put back; 30° sets the
// system at once, no pick, with the points (0, 0, 0), (1, tan 30°, 0) and
// the third 1 m in +y from the second. "Wybierz na modelu" picks two
// nodes instead; two with the same x put the third 1 m in -x.
TEST_F(UkladWspolnyWOknie, APlateTakesAnAngleOrTwoPickedNodes) {
  TFormWyniki& f = Otworz();
  wyniki::Wyniki& w = wyniki::Stan();
  if (!f.SpeedButtonMenu.Down()) f.SpeedButtonMenu.Click();
  f.SpeedButtonMomenty.Click();
  ASSERT_TRUE(Pozycja("UkladWspMom").Visible());
  EXPECT_EQ(Pozycja("UkladWspMom").Caption(), "Inny układ");

  std::string poZerze;
  kat = [&poZerze](wyniki::TFormFcdFck& d) {
    EXPECT_EQ(d.Caption(), "Inny układ współrzędnych");
    EXPECT_EQ(d.Label1.Caption(), "Kąt");
    EXPECT_FALSE(d.EditFck.Visible());
    EXPECT_TRUE(d.SpeedButtonWybor.Visible());
    EXPECT_EQ(d.EditFcd.Text(), "0°");
    d.EditFcd.SetText("0");
    d.ButtonOK.Click();
    poZerze = d.EditFcd.Text();
    d.EditFcd.SetText("30");
    d.ButtonOK.Click();
  };
  Pozycja("UkladWspMom").Click();
  ASSERT_EQ(katy, 1);
  ASSERT_EQ(komunikaty.size(), 1u);
  EXPECT_EQ(komunikaty[0], "Kąt nie może być zerem");
  EXPECT_EQ(poZerze, "10°");
  EXPECT_FALSE(w.Rysunek.WyborWToku);
  const auto& u = w.Plaskie.WspolnyUklad;
  ASSERT_EQ(u.size(), 4u);
  const double t30 = 0.57735026919;
  const std::array<double, 3> oczekiwane[3] = {{0, 0, 0}, {1, t30, 0}, {1, t30 + 1, 0}};
  for (int r = 0; r < 3; ++r)
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(u[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)], oczekiwane[r][k], 1e-9) << r << k;
  EXPECT_TRUE(Pozycja("UkladWspMom").Checked());
  EXPECT_TRUE(w.PunktyInnegoUkladu.empty()) << "the RC design's own system is untouched";

  Pozycja("UkladWspMom").Click();
  ASSERT_TRUE(u.empty());
  kat = [](wyniki::TFormFcdFck& d) { d.SpeedButtonWybor.Click(); };
  Pozycja("UkladWspMom").Click();
  EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Wybierz dwa węzły");
  EXPECT_TRUE(f.OdcinekWybor.Checked());
  KlikWezel(2, 1);
  KlikWezel(2, 5);
  f.SpeedButtonZakoncz.Click();
  ASSERT_EQ(u.size(), 4u);
  const std::array<double, 3> wezlowe[3] = {{2 * kH_, kH_, 0}, {2 * kH_, 5 * kH_, 0}, {2 * kH_ - 1, 5 * kH_, 0}};
  for (int r = 0; r < 3; ++r)
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(u[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)], wezlowe[r][k], 1e-9) << r << k;
}

// The plate's moments in a common system turned by 30°: the axis triad in
// the picture's corner gets the system's x` and y` as two navy shafts of
// 28 pixels from its origin, x` = cos 30° X + sin 30° Y and y` = −sin 30° X
// + cos 30° Y of the plate's plane (the screen directions of X and Y taken
// from the nodes' screen points); without the system, none.
TEST_F(UkladWspolnyWOknie, TurnedSystemIsDrawnInNavyAtTheAxisTriad) {
  TFormWyniki& f = Otworz();
  wyniki::Wyniki& w = wyniki::Stan();
  if (!f.SpeedButtonMenu.Down()) f.SpeedButtonMenu.Click();
  f.SpeedButtonMomenty.Click();
  // The navy shafts that start in the picture's lower right corner, where
  // the triad stands (the model's lines are navy too, but lie elsewhere).
  auto granatowe = [&] {
    Rysunek().Clear();
    f.PaintBoxSzkic.Paint();
    std::vector<std::pair<ui::TPoint, ui::TPoint>> l;
    for (const ui::DrawOp& op : Rysunek().Ops())
      if (op.Kind == ui::DrawKind::LineTo && op.Points.size() == 2 && op.Pen.Color == ui::clNavy &&
          op.Points[0].X > f.PaintBoxSzkic.Width() * 9 / 10 && op.Points[0].Y > f.PaintBoxSzkic.Height() * 8 / 10)
        l.push_back({op.Points[0], op.Points[1]});
    return l;
  };
  EXPECT_TRUE(granatowe().empty());
  kat = [](wyniki::TFormFcdFck& d) {
    d.EditFcd.SetText("30");
    d.ButtonOK.Click();
  };
  Pozycja("UkladWspMom").Click();
  ASSERT_EQ(w.Plaskie.WspolnyUklad.size(), 4u);
  const auto l = granatowe();
  ASSERT_EQ(l.size(), 2u);
  const ui::TPoint O = l[0].first;
  EXPECT_EQ(l[1].first.X, O.X);
  EXPECT_EQ(l[1].first.Y, O.Y);
  const auto osie = Osie30();
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(l[static_cast<std::size_t>(k)].second.X, O.X + 28 * osie[static_cast<std::size_t>(k)][0], 1.0);
    EXPECT_NEAR(l[static_cast<std::size_t>(k)].second.Y, O.Y + 28 * osie[static_cast<std::size_t>(k)][1], 1.0);
  }
  // Unticked, the system is gone and so are the shafts.
  Pozycja("UkladWspMom").Click();
  ASSERT_TRUE(w.Plaskie.WspolnyUklad.empty());
  EXPECT_TRUE(granatowe().empty());
}

// The same system of 30° marks its own axes on the model: from the node
// the system keeps, the plate's corner at (0, 0) (the lowest of the
// leftmost), two red arrows of 20 pixels along x` and y` of the plate's
// plane, lettered "x`" and "y`"; once the system is gone, none.
TEST_F(UkladWspolnyWOknie, TheCommonSystemsAxesStandAtTheModelsCorner) {
  TFormWyniki& f = Otworz();
  wyniki::Wyniki& w = wyniki::Stan();
  if (!f.SpeedButtonMenu.Down()) f.SpeedButtonMenu.Click();
  f.SpeedButtonMomenty.Click();
  const ui::TPoint O = EkranWezla(Wezel(0, 0));
  const ui::Color czerwony = wyniki::Kolor(w, wyniki::KolorCzerwony);
  auto ramiona = [&] {
    Rysunek().Clear();
    f.PaintBoxSzkic.Paint();
    std::vector<ui::TPoint> l;
    for (const ui::DrawOp& op : Rysunek().Ops())
      if (op.Kind == ui::DrawKind::LineTo && op.Points.size() == 2 && op.Pen.Color == czerwony &&
          op.Points[0] == O && std::hypot(op.Points[1].X - O.X, op.Points[1].Y - O.Y) > 15)
        l.push_back(op.Points[1]);
    return l;
  };
  EXPECT_TRUE(ramiona().empty());
  kat = [](wyniki::TFormFcdFck& d) {
    d.EditFcd.SetText("30");
    d.ButtonOK.Click();
  };
  Pozycja("UkladWspMom").Click();
  ASSERT_EQ(w.Plaskie.WspolnyUklad.size(), 4u);
  const auto l = ramiona();
  ASSERT_EQ(l.size(), 2u);
  const auto osie = Osie30();
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(l[static_cast<std::size_t>(k)].X, O.X + 20 * osie[static_cast<std::size_t>(k)][0], 1.0);
    EXPECT_NEAR(l[static_cast<std::size_t>(k)].Y, O.Y + 20 * osie[static_cast<std::size_t>(k)][1], 1.0);
  }
  for (const char* t : {"x`", "y`"}) {
    const ui::DrawOp* op = Rysunek().FindText(t);
    ASSERT_NE(op, nullptr) << t;
    EXPECT_EQ(op->Font.Color, czerwony) << t;
  }
  Pozycja("UkladWspMom").Click();
  ASSERT_TRUE(w.Plaskie.WspolnyUklad.empty());
  EXPECT_TRUE(ramiona().empty());
}

// A plate whose common system is turned by 30° ("Inny układ"): the moment
// label of variant 1 at the element about (1.75, 1.25), read with the
// dialog's angle 0, gives the moments along that system, mX = Mx cos²30° +
// My sin²30° ± Mxy sin 60° and mY = Mx sin²30° + My cos²30° ∓ Mxy sin 60°
// by Navier's series (the sign by the convention of the twisting moment,
// the same for both); without the system it reads Navier's Mx and My.
TEST_F(UkladWspolnyWOknie, PlateMomentLabelsFollowTheCommonSystem) {
  TFormWyniki& f = Otworz();
  wyniki::Wyniki& w = wyniki::Stan();
  if (!f.SpeedButtonMenu.Down()) f.SpeedButtonMenu.Click();
  f.SpeedButtonMomenty.Click();
  f.Warianty->CharakterWar.Click();
  ASSERT_EQ(w.BiezacyWariant, 1);
  const int e = ElementW(w, 1.75, 1.25);
  const MomentyNaviera n = Navier(1.75, 1.25);
  odczyt = [](wyniki::TFormOdczytMom& d) {
    d.RadioButtonElem.Click();
    d.CheckBoxMX.SetChecked(true);
    d.CheckBoxMY.SetChecked(true);
    d.CheckBoxMS.SetChecked(false);
    d.ButtonOK.Click();
  };
  auto czytaj = [&](double& mx, double& my) {
    w.Rysunek.MiejscaOdczytu.clear();
    Pozycja("OdczytMom").Click();
    Rysunek().Clear();
    Wybierz(e);
    mx = Wartosc("mX=", "kNm/m");
    my = Wartosc("mY=", "kNm/m");
    okno->SpeedButtonZakoncz.Click();
  };
  const double tol = 0.04 * std::max(n.Mx, n.My);
  double mx = 0, my = 0;
  czytaj(mx, my);
  EXPECT_NEAR(mx, n.Mx, tol);
  EXPECT_NEAR(my, n.My, tol);

  kat = [](wyniki::TFormFcdFck& d) {
    d.EditFcd.SetText("30");
    d.ButtonOK.Click();
  };
  Pozycja("UkladWspMom").Click();
  ASSERT_EQ(w.Plaskie.WspolnyUklad.size(), 4u);
  czytaj(mx, my);
  const double c2 = 0.75, s2 = 0.25, skret = std::fabs(n.Mxy) * std::sin(std::numbers::pi / 3);
  ASSERT_GT(skret, 3 * tol) << "the twisting moment must show";
  const double znak = mx > n.Mx * c2 + n.My * s2 ? 1 : -1;
  EXPECT_NEAR(mx, n.Mx * c2 + n.My * s2 + znak * skret, tol) << Rysunek().Listing().substr(0, 3000);
  EXPECT_NEAR(my, n.Mx * s2 + n.My * c2 - znak * skret, tol);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// A shell's element axes drawn by the stress read-out ("Rysuj układ wsp."):
// in the shell's own axes x` and y` lie along X and Y; with the common
// system of the clicked nodes (its x along (2, 1)/√5, its y along
// (−1, 2)/√5) they are drawn as that system measures them, x` = (2, −1)/√5
// and y` = (1, 2)/√5.
TEST_F(UkladWspolnyWOknie, ShellElementAxesAreDrawnInTheCommonSystem) {
  ASSERT_NO_FATAL_FAILURE(PowlokaWOknie());
  wyniki::Wyniki& w = wyniki::Stan();
  TFormWyniki& f = *okno;
  const int e = ElementW(w, 2.75, 2.75);
  naprezenia = [](wyniki::TFormOdczytSig& d) {
    d.CheckBoxSX.SetChecked(true);
    d.CheckBoxUklad.SetChecked(true);
    d.RadioButtonBialy.SetChecked(true);
    d.ButtonOK.Click();
  };
  auto rysuj = [&] {
    f.SpeedButtonNaprezenia.Click();
    w.Rysunek.MiejscaOdczytu.clear();
    P().Sig.Pozycja("OdczytSig")->Click();
    Rysunek().Clear();
    Wybierz(e);
    const auto k = Ramiona(e, ui::clWhite);
    f.SpeedButtonZakoncz.Click();
    return k;
  };
  auto k = rysuj();
  EXPECT_TRUE(Ramie(k, e, 1, 0)) << Rysunek().Listing().substr(0, 4000);
  EXPECT_TRUE(Ramie(k, e, 0, 1));

  f.SpeedButtonMomenty.Click();
  Pozycja("UkladWspMom").Click();
  KlikWezel(1, 1);
  KlikWezel(3, 2);
  KlikWezel(1, 2);
  f.SpeedButtonZakoncz.Click();
  ASSERT_EQ(w.Plaskie.WspolnyUklad.size(), 4u);
  k = rysuj();
  const double r5 = 1 / std::sqrt(5.0);
  EXPECT_TRUE(Ramie(k, e, 2 * r5, -r5)) << Rysunek().Listing().substr(0, 4000);
  EXPECT_TRUE(Ramie(k, e, r5, 2 * r5));
  EXPECT_FALSE(Ramie(k, e, 1, 0));
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

}  // namespace
}  // namespace qd6::droga
