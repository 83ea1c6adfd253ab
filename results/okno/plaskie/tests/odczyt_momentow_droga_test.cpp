// The read-out dialog of plate moments with "M" down: the simply supported
// square plate of the road tests solved by the real Kalder6 and opened in
// the results window; "Odczyt wartości" of the moment menu asks the dialog
// before the pick, and the label of the picked element reads what the
// dialog chose, against Navier's series.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <sstream>
#include <vector>
#include <string>

#include "results/listy/odczyt_momentow.h"
#include "results/listy/okno_listy.h"
#include "results/okno/tests/plyta_w_oknie.h"
#include "results/okno/warianty/warianty_okna.h"

namespace qd6::droga {
namespace {

class OdczytMomentowZDialogiem : public PlytaWOknie {
 protected:
  void SetUp() override {
    PlytaWOknie::SetUp();
    auto komunikat = ui::App().ModalHandler;
    ui::App().ModalHandler = [this, komunikat](ui::Form& f) {
      komunikat(f);
      if (auto* d = dynamic_cast<wyniki::TFormOdczytMom*>(&f)) {
        ++dialogi;
        if (dialog) dialog(*d);
        else d->SpeedButtonAnuluj.Click();
      }
    };
  }
  // The plate under its own weight (variant 1, permanent, q = 10 kN/m²,
  // (+) factor 1.1) and under half of it (variant 2, variable, (+) factor
  // 1.3), solved, in the
  // window with "M" down on the moment layer's characteristic values.
  void WagaIPolowa() {
    ASSERT_NO_FATAL_FAILURE(Plyta());
    TSchematObciazen s1 = Schemat(), s2 = Schemat();
    s1.Nazwa.Ustaw("Ciężar własny");
    s1.Grawitacja[2] = -1;
    s2.Nazwa.Ustaw("Połowa");
    s2.Grawitacja[2] = -0.5;
    s1.Atrybut = Staly;
    s2.Atrybut = Zmienny;
    for (TSchematObciazen* s : {&s1, &s2}) s->Mnoznik[0] = s->Mnoznik[1] = s->Mnoznik[2] = 1;
    s1.Mnoznik[0] = 1.1f;
    s2.Mnoznik[0] = 1.3f;
    Schematy({s1, s2});
    ASSERT_NO_FATAL_FAILURE(Licz());
    TFormWyniki& f = Otworz(false);
    if (!f.SpeedButtonMenu.Down()) f.SpeedButtonMenu.Click();
    f.SpeedButtonMomenty.Click();
    f.Warianty->CharakterWar.Click();
    ASSERT_EQ(wyniki::Stan().LiczbaWariantow(), 2);
    ASSERT_TRUE(wyniki::Stan().Menu.WgPNB);
  }
  int Miejsca() const {
    int n = 0;
    for (const auto& m : wyniki::Stan().Rysunek.MiejscaOdczytu) n += m.Rodzaj == wyniki::kOdczytMomentow;
    return n;
  }
  // The solved task in the results window with "M" down, the moment layer
  // of the summed characteristic envelope.
  void MomentyObwiedni() {
    TFormWyniki& f = Otworz(false);
    if (!f.SpeedButtonMenu.Down()) f.SpeedButtonMenu.Click();
    f.SpeedButtonMomenty.Click();
    f.SpeedButtonObwiednia.Click();
    ASSERT_EQ(wyniki::Stan().BiezacyWariant, 0);
    if (!f.Warianty->SumujObw.Checked()) f.Warianty->SumujObw.Click();
    f.Warianty->CharakterObw.Click();
  }
  // The summed characteristic envelope of the plate under its weight
  // (permanent) and half of it (variable), the moment read-out opened with
  // "Pełny odczyt" and `uklad` ticked in its dialog; the list caught.
  void PelnyOdczytObwiedni(const std::function<void(wyniki::TFormOdczytMom&)>& uklad) {
    ASSERT_NO_FATAL_FAILURE(Plyta());
    StalyIZmienny(2);
    ASSERT_NO_FATAL_FAILURE(Licz());
    ASSERT_NO_FATAL_FAILURE(MomentyObwiedni());
    dialog = [uklad](wyniki::TFormOdczytMom& d) {
      ASSERT_TRUE(d.RadioButtonPelnyOdczyt.Visible());
      d.RadioButtonPelnyOdczyt.Click();
      uklad(d);
      d.ButtonOK.Click();
    };
    ChwytajListy();
    P().Mom.Pozycja("OdczytMom")->Click();
    ASSERT_EQ(dialogi, 1);
  }
  // The screen centre of the element at x on the row y = 2.75 m.
  static ui::TPoint SrodekWRzedzie(double x) {
    const wyniki::Wyniki& w = wyniki::Stan();
    return w.Rysunek.SrodkiPlaskichEkranu.at(static_cast<std::size_t>(ElementW(w, x, 2.75) - 1));
  }
  // The elements of the moment read-out places, in their order.
  static std::vector<std::int32_t> Czytane() {
    std::vector<std::int32_t> e;
    for (const auto& m : wyniki::Stan().Rysunek.MiejscaOdczytu)
      if (m.Rodzaj == wyniki::kOdczytMomentow) e.push_back(m.Element);
    return e;
  }
  // mX, mY and ms ticked, the principal moments not.
  static void TrzySkladowe(wyniki::TFormOdczytMom& d) {
    for (ui::CheckBox* b : {&d.CheckBoxMX, &d.CheckBoxMY, &d.CheckBoxMS}) b->SetChecked(true);
    for (ui::CheckBox* b : {&d.CheckBoxM1, &d.CheckBoxM2, &d.CheckBoxAlfa}) b->SetChecked(false);
  }
  // The solved plate in the window with "M" down on a variant's
  // characteristic moments; the element about (x, y) read in the
  // element's axes: its label's mX, mY and ms. The place is removed
  // afterwards.
  std::array<double, 3> MomentyWOsiachElementu(double x, double y) {
    TFormWyniki& f = Otworz();
    if (!f.SpeedButtonMenu.Down()) f.SpeedButtonMenu.Click();
    f.SpeedButtonMomenty.Click();
    f.Warianty->CharakterWar.Click();
    dialog = [](wyniki::TFormOdczytMom& d) {
      TrzySkladowe(d);
      d.RadioButtonElem.SetChecked(true);
      d.ButtonOK.Click();
    };
    P().Mom.Pozycja("OdczytMom")->Click();
    Rysunek().Clear();
    Wybierz(ElementW(wyniki::Stan(), x, y));
    const std::array<double, 3> m{Wartosc("mX=", "kNm/m"), Wartosc("mY=", "kNm/m"), Wartosc("ms=", "kNm/m")};
    wyniki::Stan().Rysunek.MiejscaOdczytu.clear();
    return m;
  }
  int dialogi = 0;
  std::function<void(wyniki::TFormOdczytMom&)> dialog;
};

// "Składniki obwiedni" of the plate moments: the envelope by summation of
// the weight (permanent, (+) factor 1.1) and half of it (variable, 1.3)
// read at the element about the centre opens "Obwiednia" with mX, mY and
// mS. For mX the maximum is made of both cases, their own moments Navier's
// Mx and half of it by linearity, the sum 1.1 Mx + 1.3 Mx / 2 = 1.75 Mx;
// the minimum of the weight alone by its (-) factor 1.0. For mY the list
// of the maximum's variants names both cases.
TEST_F(OdczytMomentowZDialogiem, EnvelopeComponentsOfPlateMomentsAreBothCasesByTheirFactors) {
  ASSERT_NO_FATAL_FAILURE(WagaIPolowa());
  TFormWyniki& f = *okno;
  wyniki::Stan().NaglowekZadania.MiejscaListy = 5;
  f.SpeedButtonObwiednia.Click();
  ASSERT_EQ(wyniki::Stan().BiezacyWariant, 0);
  if (!f.Warianty->SumujObw.Checked()) f.Warianty->ZmienTrybObwiedni(f.Warianty->SumujObw);
  ASSERT_TRUE(wyniki::Stan().Menu.SumujObw);
  dialog = [](wyniki::TFormOdczytMom& d) {
    TrzySkladowe(d);
    ASSERT_TRUE(d.RadioButtonZmienne.Visible());
    d.RadioButtonZmienne.Click();
    d.ButtonOK.Click();
  };
  ChwytajSkladnikiObwiedni([](wyniki::TFormNumeryZ& z) {
    EXPECT_EQ(z.SkladowaObwiedni, 1);
    EXPECT_TRUE(z.SpeedButtonWarMax.Enabled());
    z.SpeedButtonWarMax.Click();
    z.SpeedButtonWarMin.Click();
    z.RadioButtonY.Click();
    z.SpeedButtonMax.Click();
    z.ButtonOK.Click();
  });
  P().Mom.Pozycja("OdczytMom")->Click();
  ASSERT_EQ(dialogi, 1);
  const wyniki::Wyniki& w = wyniki::Stan();
  Wybierz(ElementW(w, 2.75, 2.75));
  ASSERT_EQ(oknaSkladnikow, 1) << (komunikaty.empty() ? "" : komunikaty.front());
  EXPECT_EQ(skladoweObwiedni, (std::vector<std::string>{"mX", "mY", "mS"}));
  const auto& listy = listySkladnikow;
  ASSERT_EQ(listy.size(), 3u);
  EXPECT_EQ(listy[0].tytul, "Momenty [kNm/m] dla MAX");
  EXPECT_EQ(listy[0].naglowki, (std::vector<std::string>{"Nr", " mX", " Mnoż.", " Oblicz.", " Atrybut"}));
  const double mx = Navier(2.75, 2.75).Mx;
  const auto& maks = listy[0].wiersze;
  ASSERT_EQ(maks.size(), 3u);
  ASSERT_EQ(maks[0].size(), 5u);
  ASSERT_EQ(maks[1].size(), 5u);
  EXPECT_EQ(maks[0][0], "1");
  EXPECT_NEAR(Liczba(maks[0][1]), mx, 0.03 * mx);
  EXPECT_NEAR(Liczba(maks[0][2]), 1.1, 1e-6);
  EXPECT_EQ(maks[0][4], "Stały");
  EXPECT_EQ(maks[1][0], "2");
  EXPECT_NEAR(Liczba(maks[1][1]), Liczba(maks[0][1]) / 2, 1e-3 * mx);
  EXPECT_NEAR(Liczba(maks[1][2]), 1.3, 1e-6);
  EXPECT_EQ(maks[1][4], "Zmienny");
  ASSERT_EQ(maks[2].size(), 3u);
  EXPECT_EQ(maks[2][0], "Suma:");
  EXPECT_NEAR(Liczba(maks[2][1]), 1.75 * Liczba(maks[0][1]), 2e-3 * mx);
  EXPECT_EQ(maks[2][2], "kNm");
  EXPECT_EQ(listy[1].tytul, "Momenty [kNm/m] dla MIN");
  const auto& mn = listy[1].wiersze;
  ASSERT_EQ(mn.size(), 1u);
  ASSERT_EQ(mn[0].size(), 5u);
  EXPECT_EQ(mn[0][0], "1");
  EXPECT_NEAR(Liczba(mn[0][2]), 1.0, 1e-6);
  EXPECT_EQ(listy[2].tytul, "Warianty dla MAX dla mY");
  const auto& warianty = listy[2].wiersze;
  ASSERT_EQ(warianty.size(), 2u);
  EXPECT_EQ(warianty[0].front(), "1");
  EXPECT_EQ(warianty[1].front(), "2");
}

// With "Wiodąca" > "wg mY" of the moment envelope kept in the task header
// the window opens on mY, its button ticked, and the value list of the
// maximum is the one led by mY.
TEST_F(OdczytMomentowZDialogiem, EnvelopeComponentsOpenOnTheLeadingMoment) {
  ASSERT_NO_FATAL_FAILURE(WagaIPolowa());
  TFormWyniki& f = *okno;
  f.SpeedButtonObwiednia.Click();
  ASSERT_EQ(wyniki::Stan().BiezacyWariant, 0);
  if (!f.Warianty->SumujObw.Checked()) f.Warianty->ZmienTrybObwiedni(f.Warianty->SumujObw);
  ASSERT_TRUE(P().Mom.Pozycja("WgmY")->Visible());
  P().Mom.Pozycja("WgmY")->Click();
  ASSERT_EQ(wyniki::Stan().BiezacyWariant, 0);
  dialog = [](wyniki::TFormOdczytMom& d) {
    TrzySkladowe(d);
    ASSERT_TRUE(d.RadioButtonZmienne.Visible());
    d.RadioButtonZmienne.Click();
    d.ButtonOK.Click();
  };
  int wybrana = -1;
  bool y = false;
  ChwytajSkladnikiObwiedni([&](wyniki::TFormNumeryZ& z) {
    wybrana = z.SkladowaObwiedni;
    y = z.RadioButtonY.Checked() && !z.RadioButtonX.Checked();
    z.SpeedButtonWarMax.Click();
    z.ButtonOK.Click();
  });
  P().Mom.Pozycja("OdczytMom")->Click();
  ASSERT_EQ(dialogi, 1);
  Wybierz(ElementW(wyniki::Stan(), 2.75, 2.75));
  ASSERT_EQ(oknaSkladnikow, 1) << (komunikaty.empty() ? "" : komunikaty.front());
  EXPECT_EQ(wybrana, 2);
  EXPECT_TRUE(y);
  ASSERT_EQ(listySkladnikow.size(), 1u);
  EXPECT_EQ(listySkladnikow[0].tytul, "Momenty [kNm/m] wg mY dla MAX (wiodąca)");
}

// A cancelled dialog starts no pick and gives the buttons back; a dialog
// opened with mX (the menu's component) ticked and answered with mY alone
// labels the centre element with mY = Navier's My (3 %, the mesh's
// accuracy) and no mX; the next opening shows that choice again.
TEST_F(OdczytMomentowZDialogiem, ChoicesOfTheDialogAreRead) {
  TFormWyniki& f = Otworz();
  if (!f.SpeedButtonMenu.Down()) f.SpeedButtonMenu.Click();
  f.SpeedButtonMomenty.Click();
  f.Warianty->CharakterWar.Click();
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_TRUE(w.Warstwa.MomentyPlyt);
  const int e = ElementW(w, 2.75, 2.75);

  P().Mom.Pozycja("OdczytMom")->Click();
  ASSERT_EQ(dialogi, 1);
  EXPECT_FALSE(w.Listy.TrwaOdczytMomentow);
  EXPECT_FALSE(w.Rysunek.WyborWToku);
  EXPECT_TRUE(f.SpeedButtonMomenty.Enabled());
  Wybierz(e);
  EXPECT_EQ(Miejsca(), 0);

  dialog = [](wyniki::TFormOdczytMom& d) {
    EXPECT_EQ(d.Caption(), "Odczyt momentów");
    EXPECT_EQ(d.RadioButtonElem.Caption(), "główny XY");
    EXPECT_TRUE(d.CheckBoxMX.Checked());
    EXPECT_FALSE(d.CheckBoxMY.Checked());
    d.CheckBoxMX.SetChecked(false);
    d.CheckBoxMY.SetChecked(true);
    d.ButtonOK.Click();
  };
  P().Mom.Pozycja("OdczytMom")->Click();
  ASSERT_EQ(dialogi, 2);
  EXPECT_TRUE(w.Listy.TrwaOdczytMomentow);
  EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Odczyt momentów - wybierz miejsce");
  Rysunek().Clear();
  Wybierz(e);
  EXPECT_EQ(Miejsca(), 1);
  const double my = Navier(2.75, 2.75).My;
  EXPECT_NEAR(Wartosc("mY=", "kNm/m"), my, 0.03 * my) << Rysunek().Listing().substr(0, 3000);
  EXPECT_TRUE(std::isnan(Wartosc("mX=", "kNm/m")));

  dialog = [](wyniki::TFormOdczytMom& d) {
    EXPECT_FALSE(d.CheckBoxMX.Checked());
    EXPECT_TRUE(d.CheckBoxMY.Checked());
    // The earlier read-out can be removed from here.
    EXPECT_TRUE(d.SpeedButtonUsun.Visible());
    d.SpeedButtonAnuluj.Click();
  };
  P().Mom.Pozycja("OdczytMom")->Click();
  EXPECT_EQ(dialogi, 3);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// "obrócony o" 30°: the arrows from the angle 0 give "10°" and tick the
// rotated system, the angle typed and Enter keep it; OK keeps 30 in the
// read-out record. At the element about (1.25, 1.25), near a corner where
// the twisting moment is large, the element's axes first give Navier's
// moments, the twisting one ms of the magnitude of his Mxy. The turned
// label keeps the invariants mx + my and mx my − ms², and its mx` is the
// moment on an axis turned by 30° by the tensor rule mx c² + my s² +
// 2 ms s c (c = cos 30°, s = sin 30°; the axes turned from X towards Y),
// within 3 % of the largest moment, the mesh's accuracy.
TEST_F(OdczytMomentowZDialogiem, RotatedReadOutTurnsTheMomentsByTheTensorRule) {
  const auto [mx, my, ms] = MomentyWOsiachElementu(1.25, 1.25);
  wyniki::Wyniki& w = wyniki::Stan();
  const int e = ElementW(w, 1.25, 1.25);
  const MomentyNaviera n = Navier(1.25, 1.25);
  const double tol = 0.03 * std::max({std::fabs(n.Mx), std::fabs(n.My), std::fabs(n.Mxy)});
  EXPECT_NEAR(mx, n.Mx, tol) << Rysunek().Listing().substr(0, 3000);
  EXPECT_NEAR(my, n.My, tol);
  ASSERT_GT(std::fabs(n.Mxy), 0.5 * n.Mx) << "the twisting moment must matter";
  EXPECT_NEAR(std::fabs(ms), std::fabs(n.Mxy), tol);

  dialog = [&](wyniki::TFormOdczytMom& d) {
    EXPECT_FALSE(d.RadioButtonKat.Checked());
    d.UpDownKat.UserClick(ui::btNext);
    EXPECT_EQ(d.EditKat.Text(), "10°");
    EXPECT_TRUE(d.RadioButtonKat.Checked());
    d.EditKat.SetText("30");
    d.PressKey(&d.EditKat, 13, 0, '\r');
    EXPECT_EQ(d.EditKat.Text(), "30°");
    EXPECT_TRUE(d.RadioButtonKat.Checked());
    TrzySkladowe(d);
    d.ButtonOK.Click();
  };
  P().Mom.Pozycja("OdczytMom")->Click();
  ASSERT_EQ(dialogi, 2);
  EXPECT_DOUBLE_EQ(w.Listy.OpcjeOdczytuMomentow.Kat, 30);
  EXPECT_EQ(w.Listy.OpcjeOdczytuMomentow.Pole(21), 1);
  Rysunek().Clear();
  Wybierz(e);
  const double c = std::cos(std::numbers::pi / 6), s = std::sin(std::numbers::pi / 6);
  const double a = Wartosc("mx`=", "kNm/m"), b = Wartosc("my`=", "kNm/m"), t = Wartosc("ms=", "kNm/m");
  EXPECT_NEAR(a + b, mx + my, tol) << Rysunek().Listing().substr(0, 3000);
  EXPECT_NEAR(a * b - t * t, mx * my - ms * ms, tol * (std::fabs(mx) + std::fabs(my) + 2 * std::fabs(ms)));
  const double obrot = mx * c * c + my * s * s, skret = 2 * ms * s * c;
  EXPECT_NEAR(a, obrot + skret, tol);
  EXPECT_GT(std::fabs(skret), 10 * tol) << "the two senses must differ";
  EXPECT_TRUE(std::isnan(Wartosc("mX=", "kNm/m")));
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// The turned read-out against the rotation rule of the plane moment tensor.
// At the element about (1.75, 0.75), where Navier's Mx and My differ and
// the twisting moment is large, the element's axes give mX, mY and ms (ms
// of Navier's sign: the tensor's own component). Each angle typed in the
// dialog with "Rysuj układ wsp." ticked then draws x` at the element; its
// direction, measured on the picture against the screen directions of the
// model's X and Y, is the angle itself, counter-clockwise from X. The label
// is the tensor turned to those axes:
//   mx` = mX c² + mY s² + 2 ms s c,  my` = mX s² + mY c² − 2 ms s c,
//   ms` = (mY − mX) s c + ms (c² − s²),
// from the unturned read-out's own numbers (4 digits). At 1° the twisting
// moment stays next to the unturned one; at 30° and at 120° the rule
// differs from the turn the other way by several kNm/m.
TEST_F(OdczytMomentowZDialogiem, TurnedReadOutFollowsTheRotationRuleOfTheDrawnAxes) {
  const auto [mx, my, ms] = MomentyWOsiachElementu(1.75, 0.75);
  wyniki::Wyniki& w = wyniki::Stan();
  const int e = ElementW(w, 1.75, 0.75);
  const MomentyNaviera n = Navier(1.75, 0.75);
  const double siatka = 0.03 * std::max({std::fabs(n.Mx), std::fabs(n.My), std::fabs(n.Mxy)});
  EXPECT_NEAR(mx, n.Mx, siatka) << Rysunek().Listing().substr(0, 3000);
  EXPECT_NEAR(my, n.My, siatka);
  EXPECT_NEAR(ms, n.Mxy, siatka) << "the twisting moment in the tensor's sign";
  ASSERT_GT(std::fabs(n.Mxy), 0.5 * n.Mx) << "the twisting moment must matter";
  ASSERT_GT(std::fabs(n.My - n.Mx), 10 * 0.005 * n.My) << "mX and mY must differ";

  // The screen vectors of one metre along the model's X and Y, from the
  // centres of neighbouring elements.
  const auto& S = w.Rysunek.SrodkiPlaskichEkranu;
  auto srodek = [&](double x, double y) { return S.at(static_cast<std::size_t>(ElementW(w, x, y) - 1)); };
  const ui::TPoint o = srodek(1.75, 0.75), px = srodek(2.25, 0.75), py = srodek(1.75, 1.25);
  const double ex[2] = {2.0 * (px.X - o.X), 2.0 * (px.Y - o.Y)}, ey[2] = {2.0 * (py.X - o.X), 2.0 * (py.Y - o.Y)};
  const double wyznacznik = ex[0] * ey[1] - ex[1] * ey[0];
  ASSERT_NE(wyznacznik, 0);

  const double dokladnosc = 0.005 * std::max({std::fabs(mx), std::fabs(my), std::fabs(ms)});
  for (const int stopnie : {1, 30, 120}) {
    SCOPED_TRACE(stopnie);
    dialog = [&](wyniki::TFormOdczytMom& d) {
      d.EditKat.SetText(std::to_string(stopnie));
      d.PressKey(&d.EditKat, 13, 0, '\r');
      ASSERT_TRUE(d.RadioButtonKat.Checked());
      ASSERT_TRUE(d.CheckBoxUklad.Visible());
      d.CheckBoxUklad.SetChecked(true);
      TrzySkladowe(d);
      d.ButtonOK.Click();
    };
    P().Mom.Pozycja("OdczytMom")->Click();
    Rysunek().Clear();
    Wybierz(e);
    // The letter x` stands centred on the drawn axis beyond its end.
    const ui::DrawOp* litera = Rysunek().FindText("x`");
    ASSERT_NE(litera, nullptr) << Rysunek().Listing().substr(0, 3000);
    const ui::TSize r = Rysunek().TextExtent("x`");
    const double dx = litera->Points[0].X + r.cx / 2.0 - o.X, dy = litera->Points[0].Y + r.cy / 2.0 - o.Y;
    const double a = (dx * ey[1] - dy * ey[0]) / wyznacznik, b = (ex[0] * dy - ex[1] * dx) / wyznacznik;
    double narysowany = std::atan2(b, a) * 180 / std::numbers::pi;
    if (narysowany < 0) narysowany += 360;
    EXPECT_NEAR(narysowany, stopnie, 3.0);

    const double t = stopnie * std::numbers::pi / 180, c = std::cos(t), s = std::sin(t);
    EXPECT_NEAR(Wartosc("mx`=", "kNm/m"), mx * c * c + my * s * s + 2 * ms * s * c, dokladnosc)
        << Rysunek().Listing().substr(0, 3000);
    EXPECT_NEAR(Wartosc("my`=", "kNm/m"), mx * s * s + my * c * c - 2 * ms * s * c, dokladnosc);
    EXPECT_NEAR(Wartosc("ms=", "kNm/m"), (my - mx) * s * c + ms * (c * c - s * s), dokladnosc);
    w.Rysunek.MiejscaOdczytu.clear();
  }
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// "Pełna lista" of the moment read-out: the plate under its own weight
// (variant 1, q = 10 kN/m²) and under half of it (variant 2); two picked
// elements give one block each, a line per variant with its attribute,
// mX and mY of each variant by Navier's series (3 %, the mesh's accuracy),
// the second variant half the first, a dashed line closing each block; OK
// removes the listed places and the pick stays on.
TEST_F(OdczytMomentowZDialogiem, FullListGivesEachVariantsMomentsAtTheReadElements) {
  ASSERT_NO_FATAL_FAILURE(WagaIPolowa());
  wyniki::Wyniki& w = wyniki::Stan();
  const int srodek = ElementW(w, 2.75, 2.75), obok = ElementW(w, 3.25, 2.75);
  bool obliczeniowe = false;
  dialog = [&obliczeniowe](wyniki::TFormOdczytMom& d) {
    ASSERT_TRUE(d.RadioButtonPelnaLista.Visible());
    d.CheckBoxMX.SetChecked(true);
    d.CheckBoxMY.SetChecked(true);
    d.RadioButtonPelnaLista.SetChecked(true);
    (obliczeniowe ? d.RadioButtonObl : d.RadioButtonChar).SetChecked(true);
    d.ButtonOK.Click();
  };
  ChwytajListy();
  // Characteristic values, then the design ones: each variant by its own
  // factor.
  const MomentyNaviera n = Navier(2.75, 2.75);
  for (const bool obl : {false, true}) {
    SCOPED_TRACE(obl ? "obl." : "char.");
    obliczeniowe = obl;
    P().Mom.Pozycja("OdczytMom")->Click();
    ASSERT_TRUE(w.Listy.TrwaOdczytMomentow);
    // A window over the centres of two neighbours across the plate's
    // middle line x = 3 m, where Navier's moments are the same by symmetry.
    const ui::TPoint a = w.Rysunek.SrodkiPlaskichEkranu.at(static_cast<std::size_t>(srodek - 1));
    const ui::TPoint b = w.Rysunek.SrodkiPlaskichEkranu.at(static_cast<std::size_t>(obok - 1));
    okno->PaintBoxSzkic.MouseDown(ui::mbLeft, {}, std::min(a.X, b.X) - 3, std::min(a.Y, b.Y) - 3);
    okno->PaintBoxSzkic.MouseUp(ui::mbLeft, {}, std::max(a.X, b.X) + 3, std::max(a.Y, b.Y) + 3);
    EXPECT_EQ(tytul, obl ? "Lista momentów [kNm/m] (obl.)" : "Lista momentów [kNm/m] (char.)");
    EXPECT_EQ(naglowki, (std::vector<std::string>{" Ne", " Nr", " mX", " mY", " Atrybut"}));
    ASSERT_EQ(wiersze.size(), 6u);
    const double f1 = obl ? 1.1 : 1.0, f2 = obl ? 1.3 : 1.0;
    for (int blok = 0; blok < 2; ++blok) {
      SCOPED_TRACE(blok);
      const auto& v1 = wiersze[static_cast<std::size_t>(3 * blok)];
      const auto& v2 = wiersze[static_cast<std::size_t>(3 * blok + 1)];
      ASSERT_EQ(v1.size(), 5u);
      ASSERT_EQ(v2.size(), 5u);
      EXPECT_NE(v1[0], "-");
      EXPECT_EQ(v2[0], "-");
      EXPECT_EQ(v1[1], "1");
      EXPECT_EQ(v2[1], "2");
      EXPECT_NEAR(Liczba(v1[2]), f1 * n.Mx, 0.03 * f1 * n.Mx);
      EXPECT_NEAR(Liczba(v1[3]), f1 * n.My, 0.03 * f1 * n.My);
      EXPECT_NEAR(Liczba(v2[2]), f2 * n.Mx / 2, 0.03 * f2 * n.Mx / 2);
      EXPECT_NEAR(Liczba(v2[3]), f2 * n.My / 2, 0.03 * f2 * n.My / 2);
      // The two variants' values keep the ratio of their loads and factors.
      EXPECT_NEAR(Liczba(v2[2]) / Liczba(v1[2]), f2 / (2 * f1), 0.01);
      ASSERT_EQ(wiersze[static_cast<std::size_t>(3 * blok + 2)].size(), 1u);
      EXPECT_EQ(wiersze[static_cast<std::size_t>(3 * blok + 2)][0].find_first_not_of('-'), std::string::npos);
    }
    // Confirmed, the places are gone and the pick goes on for further
    // places; "Zakończ" ends it.
    EXPECT_EQ(Miejsca(), 0);
    EXPECT_TRUE(w.Listy.TrwaOdczytMomentow);
    EXPECT_TRUE(w.Rysunek.WyborWToku);
    okno->SpeedButtonZakoncz.Click();
    EXPECT_FALSE(w.Listy.TrwaOdczytMomentow);
  }
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// The full list saved through "Zapisz" of the list window is no list of
// the shown variant: its caption line is the caption and "; " alone; under
// it the headings and, at the centre element, the line of each variant:
// Navier's mX and mY of the weight (3 %, the mesh's accuracy) and half of
// them, with the variants' attributes.
TEST_F(OdczytMomentowZDialogiem, SavedFullListCarriesItsCaptionAndEachVariantsMoments) {
  ASSERT_NO_FATAL_FAILURE(WagaIPolowa());
  wyniki::Wyniki& w = wyniki::Stan();
  dialog = [](wyniki::TFormOdczytMom& d) {
    d.CheckBoxMX.SetChecked(true);
    d.CheckBoxMY.SetChecked(true);
    d.RadioButtonPelnaLista.SetChecked(true);
    d.RadioButtonChar.SetChecked(true);
    d.ButtonOK.Click();
  };
  ZapisujListy("pelna_momentow");
  P().Mom.Pozycja("OdczytMom")->Click();
  const int e = ElementW(w, 2.75, 2.75);
  Wybierz(e);
  ASSERT_GE(zapisane.size(), 9u);
  EXPECT_EQ(zapisane[5], "Lista momentów [kNm/m] (char.); ");
  EXPECT_EQ(Slowa(zapisane[6]), (std::vector<std::string>{"Ne", "Nr", "mX", "mY", "Atrybut"}));
  const MomentyNaviera n = Navier(2.75, 2.75);
  for (std::size_t v = 0; v < 2; ++v) {
    SCOPED_TRACE(v);
    const std::vector<std::string> r = Slowa(zapisane[7 + v]);
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[0], v == 0 ? std::to_string(e) : "-");
    EXPECT_EQ(r[1], std::to_string(v + 1));
    const double k = v == 0 ? 1.0 : 0.5;
    EXPECT_NEAR(Liczba(r[2]), k * n.Mx, 0.03 * k * n.Mx);
    EXPECT_NEAR(Liczba(r[3]), k * n.My, 0.03 * k * n.My);
    EXPECT_EQ(r[4], v == 0 ? "Stały" : "Zmienny");
  }
  // At most the dashed line that closes the element's block follows.
  for (std::size_t i = 9; i < zapisane.size(); ++i) EXPECT_EQ(zapisane[i].find_first_not_of('-'), std::string::npos) << zapisane[i];
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// "Pełny odczyt" of the moments of the envelope, the read-out turned by 90°:
// the plate's weight permanent, half of it variable. At the element about
// (1.25, 2.75), where Navier's Mx and My differ, the turned mx` is the
// plate's My and my` its Mx. Summed characteristic envelope: each sagging
// moment is largest with the variable case (1.5 times the weight's) and
// least without it, and the other moment of the line follows the same
// state. Three lines per plate element, then the dash line.
TEST_F(OdczytMomentowZDialogiem, FullMaxMinReadOutOfTurnedMomentsGivesTheStatesOfTheExtremes) {
  ASSERT_NO_FATAL_FAILURE(PelnyOdczytObwiedni([](wyniki::TFormOdczytMom& d) {
    d.RadioButtonKat.Click();
    d.EditKat.SetText("90");
  }));
  wyniki::Wyniki& w = wyniki::Stan();
  const int e = ElementW(w, 1.25, 2.75);
  Wybierz(e);
  EXPECT_EQ(tytul, "Pełny odczyt momentów [kNm/m] (Max/Min)");
  EXPECT_EQ(naglowki, (std::vector<std::string>{" Ne", "    Wg", "mx`", "my`", "ms "}));
  ASSERT_EQ(wiersze.size(), 4u);
  ASSERT_EQ(wierszeMin.size(), 4u);
  EXPECT_EQ(wierszeMin[3], std::vector<std::string>{std::string(24, '-')});
  const MomentyNaviera n = Navier(1.25, 2.75);
  ASSERT_GT(std::fabs(n.My - n.Mx), 0.1 * n.My) << "the turn must show";
  // Lines led by mx` (the number first) and by my`.
  const std::vector<std::string>&a1 = wiersze[0], &b1 = wierszeMin[0], &a2 = wiersze[1], &b2 = wierszeMin[1];
  ASSERT_EQ(a1.size(), 5u);
  ASSERT_EQ(b1.size(), 5u);
  ASSERT_EQ(a2.size(), 4u);
  ASSERT_EQ(b2.size(), 4u);
  EXPECT_EQ(a1[0], std::to_string(e));
  EXPECT_EQ(a1[1], "mx`");
  EXPECT_EQ(a2[0], "my`");
  EXPECT_NEAR(Liczba(a1[2]), 1.5 * n.My, 0.03 * 1.5 * n.My);
  EXPECT_NEAR(Liczba(a1[3]), 1.5 * n.Mx, 0.03 * 1.5 * n.Mx);
  EXPECT_NEAR(Liczba(b1[2]), n.My, 0.03 * n.My);
  EXPECT_NEAR(Liczba(b1[3]), n.Mx, 0.03 * n.Mx);
  EXPECT_NEAR(Liczba(a2[2]), 1.5 * n.Mx, 0.03 * 1.5 * n.Mx);
  EXPECT_NEAR(Liczba(b2[2]), n.Mx, 0.03 * n.Mx);
  EXPECT_EQ(Miejsca(), 0);
  for (const std::string& k : komunikaty) EXPECT_EQ(k, "Ciężar własny uwzględniony");
}

// "Pełny odczyt" of a plate's moments in the element's axes, two elements
// picked: the heads and labels name the axes "X" and "Y", each element
// gives its three lines and its dash line. The plate's elements lie along
// the global axes, so mX is Navier's Mx and mY his My; with the weight
// permanent and half of it variable each sagging moment is largest under
// both (1.5 times the weight's) and least under the weight alone, and the
// twisting moment's two states are the same two multiples of Navier's Mxy.
TEST_F(OdczytMomentowZDialogiem, FullMaxMinReadOutInTheElementAxesNamesThemXAndY) {
  ASSERT_NO_FATAL_FAILURE(PelnyOdczytObwiedni([](wyniki::TFormOdczytMom& d) { d.RadioButtonElem.Click(); }));
  wyniki::Wyniki& w = wyniki::Stan();
  // One window over the centres of two neighbouring elements picks both.
  const int e1 = ElementW(w, 1.25, 1.75), e2 = ElementW(w, 1.25, 2.25);
  ASSERT_NE(e1, e2);
  const ui::TPoint a = w.Rysunek.SrodkiPlaskichEkranu.at(static_cast<std::size_t>(e1 - 1)),
                   b = w.Rysunek.SrodkiPlaskichEkranu.at(static_cast<std::size_t>(e2 - 1));
  okno->PaintBoxSzkic.MouseDown(ui::mbLeft, {}, std::min(a.X, b.X) - 3, std::min(a.Y, b.Y) - 3);
  okno->PaintBoxSzkic.MouseUp(ui::mbLeft, {}, std::max(a.X, b.X) + 3, std::max(a.Y, b.Y) + 3);
  EXPECT_EQ(tytul, "Pełny odczyt momentów [kNm/m] (Max/Min)");
  EXPECT_TRUE(dwieListy);
  EXPECT_EQ(naglowki, (std::vector<std::string>{" Ne", "    Wg", "mX", "mY", "ms "}));
  ASSERT_EQ(wiersze.size(), 8u);
  ASSERT_EQ(wierszeMin.size(), 8u);
  const int elementy[2] = {e1, e2};
  const double x[2] = {1.25, 1.25}, y[2] = {1.75, 2.25};
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(k);
    const std::size_t o = static_cast<std::size_t>(4 * k);
    for (const auto* z : {&wiersze, &wierszeMin}) {
      const auto& l = *z;
      ASSERT_EQ(l[o].size(), 5u);
      EXPECT_EQ(l[o][0], std::to_string(elementy[k]));
      EXPECT_EQ(l[o][1], "mX");
      ASSERT_EQ(l[o + 1].size(), 4u);
      EXPECT_EQ(l[o + 1][0], "mY");
      ASSERT_EQ(l[o + 2].size(), 4u);
      EXPECT_EQ(l[o + 2][0], "ms");
      EXPECT_EQ(l[o + 3], std::vector<std::string>{std::string(24, '-')});
    }
    const MomentyNaviera n = Navier(x[k], y[k]);
    const double t = 0.03;
    // Led by mX, then by mY: the whole line follows the state.
    EXPECT_NEAR(Liczba(wiersze[o][2]), 1.5 * n.Mx, t * 1.5 * n.Mx);
    EXPECT_NEAR(Liczba(wiersze[o][3]), 1.5 * n.My, t * 1.5 * n.My);
    EXPECT_NEAR(Liczba(wierszeMin[o][2]), n.Mx, t * n.Mx);
    EXPECT_NEAR(Liczba(wierszeMin[o][3]), n.My, t * n.My);
    EXPECT_NEAR(Liczba(wiersze[o + 1][1]), 1.5 * n.Mx, t * 1.5 * n.Mx);
    EXPECT_NEAR(Liczba(wiersze[o + 1][2]), 1.5 * n.My, t * 1.5 * n.My);
    EXPECT_NEAR(Liczba(wierszeMin[o + 1][1]), n.Mx, t * n.Mx);
    EXPECT_NEAR(Liczba(wierszeMin[o + 1][2]), n.My, t * n.My);
    // Led by ms: of ms and 1.5·ms the greater in the maximum box.
    const double a = Liczba(wiersze[o + 2][3]), b = Liczba(wierszeMin[o + 2][3]);
    ASSERT_GT(std::fabs(n.Mxy), 0.1 * std::max(n.Mx, n.My)) << "the twisting moment must show";
    EXPECT_GT(a, b);
    EXPECT_NEAR(std::fabs(a) + std::fabs(b), 2.5 * std::fabs(n.Mxy), t * 2.5 * std::fabs(n.Mxy));
    EXPECT_NEAR(std::max(std::fabs(a), std::fabs(b)), 1.5 * std::fabs(n.Mxy), t * 1.5 * std::fabs(n.Mxy));
  }
  EXPECT_EQ(Miejsca(), 0);
  for (const std::string& k : komunikaty) EXPECT_EQ(k, "Ciężar własny uwzględniony");
}

// "Wybór ze stałych" of the moment envelope: two permanent cases, the
// first half the weight lifting the plate, the second the whole weight on
// it. Each sagging moment at the centre is largest under the second case
// (+M) and least under the first (-M/2), so the variant of the maximum is 2
// and that of the minimum 1. The dialog offers "Wariant ekstremalny" for
// this envelope; with it ticked each component line of the label is
// followed by its "War: " line: both numbers with "Razem Max i Min", else
// the one of the extreme shown. Without it there is none, "Składniki
// obwiedni" or plain components ("Składowe") alike.
TEST_F(OdczytMomentowZDialogiem, ChoiceEnvelopeLabelsNameTheVariantOfEachExtreme) {
  ASSERT_NO_FATAL_FAILURE(Plyta());
  TSchematObciazen s1 = Schemat(), s2 = Schemat();
  s1.Nazwa.Ustaw("Uniesienie");
  s1.Grawitacja[2] = 0.5;
  s2.Nazwa.Ustaw("Ciężar własny");
  s2.Grawitacja[2] = -1;
  for (TSchematObciazen* s : {&s1, &s2}) {
    s->Atrybut = Staly;
    s->Mnoznik[0] = s->Mnoznik[1] = s->Mnoznik[2] = 1;
  }
  Schematy({s1, s2});
  ASSERT_NO_FATAL_FAILURE(Licz());
  TFormWyniki& f = Otworz(false);
  if (!f.SpeedButtonMenu.Down()) f.SpeedButtonMenu.Click();
  f.SpeedButtonMomenty.Click();
  f.SpeedButtonObwiednia.Click();
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_EQ(w.BiezacyWariant, 0);
  // Only permanent cases: the program offers the choice envelope and the
  // window's answer takes it.
  if (!f.Warianty->WyborObw.Checked()) f.Warianty->WyborObw.Click();
  const int e = ElementW(w, 2.75, 2.75);
  const MomentyNaviera n = Navier(2.75, 2.75);

  // The lines of the last label drawn that holds an "mX=" line.
  auto etykieta = [this] {
    const std::vector<std::string> t = Rysunek().Texts();
    std::vector<std::string> linie;
    for (std::size_t i = t.size(); i-- > 0;)
      if (t[i].rfind("mX=", 0) == 0) {
        for (std::size_t j = i; j < t.size() && j < i + 4; ++j) linie.push_back(t[j]);
        break;
      }
    return linie;
  };
  struct Przypadek {
    const char* opis;
    bool razem, maks, bezSkladnikow, ekstremalny;
    std::string war;  // the expected variant line, empty for none
    double mx;        // the moment shown (Navier's Mx times this)
  };
  const Przypadek przypadki[] = {
      {"Razem Max i Min", true, true, false, true, "War: 2/1", 1.0},
      {"Tylko maximum", false, true, false, true, "War: 2", 1.0},
      {"Tylko minimum", false, false, false, true, "War: 1", -0.5},
      {"składniki obwiedni bez wariantu ekstremalnego", false, true, false, false, "", 1.0},
      {"bez składników obwiedni", false, true, true, false, "", 1.0},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    ASSERT_TRUE(w.Menu.WyborObw);
    ASSERT_EQ(w.BiezacyWariant, 0);
    (p.maks ? f.Warianty->MaxObw : f.Warianty->MinObw).Click();
    w.Rysunek.MiejscaOdczytu.clear();
    dialog = [&p](wyniki::TFormOdczytMom& d) {
      d.CheckBoxMX.SetChecked(true);
      d.CheckBoxMY.SetChecked(true);
      d.CheckBoxMS.SetChecked(false);
      for (ui::CheckBox* c : {&d.CheckBoxM1, &d.CheckBoxM2, &d.CheckBoxAlfa}) c->SetChecked(false);
      if (p.bezSkladnikow) d.RadioButtonSklad.Click();
      else d.RadioButtonZmienne.Click();
      ASSERT_TRUE(d.CheckBoxExtrem.Visible());
      d.CheckBoxExtrem.SetChecked(p.ekstremalny);
      ASSERT_TRUE(d.CheckBoxRazem.Visible());
      d.CheckBoxRazem.SetChecked(p.razem);
      d.ButtonOK.Click();
    };
    P().Mom.Pozycja("OdczytMom")->Click();
    ASSERT_TRUE(w.Listy.TrwaOdczytMomentow);
    Rysunek().Clear();
    Wybierz(e);
    const std::vector<std::string> l = etykieta();
    ASSERT_GE(l.size(), 2u) << Rysunek().Listing().substr(0, 3000);
    if (p.war.empty()) {
      EXPECT_EQ(l[1].rfind("mY=", 0), 0u) << l[1];
      for (const std::string& t : Rysunek().Texts()) EXPECT_NE(t.rfind("War:", 0), 0u) << t;
      EXPECT_NEAR(Wartosc("mX=", "kNm/m"), p.mx * n.Mx, 0.03 * p.mx * n.Mx);
    } else {
      ASSERT_EQ(l.size(), 4u);
      EXPECT_EQ(l[1], p.war);
      EXPECT_EQ(l[2].rfind("mY=", 0), 0u) << l[2];
      EXPECT_EQ(l[3], p.war);
      if (p.razem) {
        // "mX=" max "/" min "kNm/m".
        const std::string& t = l[0];
        const std::size_t k = t.find('/');
        ASSERT_NE(k, std::string::npos) << t;
        EXPECT_NEAR(Liczba(t.substr(3, k - 3)), n.Mx, 0.03 * n.Mx) << t;
        EXPECT_NEAR(Liczba(t.substr(k + 1, t.size() - k - 1 - 5)), -0.5 * n.Mx, 0.03 * 0.5 * n.Mx) << t;
      } else {
        EXPECT_NEAR(Wartosc("mX=", "kNm/m"), p.mx * n.Mx, 0.03 * std::fabs(p.mx) * n.Mx);
      }
    }
  }
}

// The same square as a shell (model type 10) lying in the XY plane, its
// elements' x′ along global X, its edges held in Z, two corners in plane,
// every node's drilling turn held; the results shown in a common
// coordinate system whose x runs at 30° to global X. The full Max/Min
// read-out of moments at the element about (1.75, 1.25) lists the moments
// in the common axes: their sum and their determinant are Navier's (both
// do not depend on the axes), and mx` is Navier's moment on the turned
// axis, Mx cos²30° + My sin²30° ± Mxy sin 60° (the sign by the convention
// of the twisting moment), where the element's own Mx would be far off.
TEST_F(OdczytMomentowZDialogiem, ShellMomentsReadInTheCommonCoordinateSystem) {
  ASSERT_NO_FATAL_FAILURE(PowlokaNaKrawedziach());
  ASSERT_NO_FATAL_FAILURE(Licz());
  ASSERT_NO_FATAL_FAILURE(MomentyObwiedni());
  wyniki::Wyniki& w = wyniki::Stan();
  const double c = std::sqrt(3.0) / 2, s = 0.5;
  w.Plaskie.WspolnyUklad = {{0, 0, 0}, {c, s, 0}, {-s, c, 0}, {0, 0, 0}};
  dialog = [](wyniki::TFormOdczytMom& d) {
    ASSERT_TRUE(d.RadioButtonWspolny.Visible());
    EXPECT_TRUE(d.RadioButtonWspolny.Checked());
    d.RadioButtonPelnyOdczyt.Click();
    d.ButtonOK.Click();
  };
  ChwytajListy();
  P().Mom.Pozycja("OdczytMom")->Click();
  ASSERT_EQ(dialogi, 1);
  const int e = ElementW(w, 1.75, 1.25);
  Wybierz(e);
  for (const std::string& t : komunikaty) ASSERT_EQ(t, "Ciężar własny uwzględniony");
  EXPECT_EQ(tytul, "Pełny odczyt momentów [kNm/m] (Max/Min)");
  // Six lines (three moments, three membrane forces leading), the dashes.
  ASSERT_EQ(wiersze.size(), 7u);
  // The line led by mx` in the maximum box: the variable case on.
  MomentyWUkladzie(wiersze[0], c, s, 4);
}

// The segment tool of the read-out: its first click beside every element
// counts for nothing, then the centres of two clicked elements of the row
// y = 2.75 m (x = 0.25 m and x = 2.75 m) bound the segment, and the six
// elements of that row from the first to the second are read in that order
// (the next rows lie 0.5 m off the line, far beyond the 0.01 m tolerance).
// The pick then ends and its tools go.
TEST_F(OdczytMomentowZDialogiem, SegmentBetweenTwoClickedElementsReadsTheRowBetweenThem) {
  TFormWyniki& f = Otworz();
  if (!f.SpeedButtonMenu.Down()) f.SpeedButtonMenu.Click();
  f.SpeedButtonMomenty.Click();
  f.Warianty->CharakterWar.Click();
  wyniki::Wyniki& w = wyniki::Stan();
  dialog = [](wyniki::TFormOdczytMom& d) {
    d.CheckBoxMX.SetChecked(true);
    d.ButtonOK.Click();
  };
  P().Mom.Pozycja("OdczytMom")->Click();
  ASSERT_TRUE(w.Listy.TrwaOdczytMomentow);
  EXPECT_TRUE(f.OknoWybor.Visible());
  EXPECT_TRUE(f.OknoWybor.Checked());
  EXPECT_TRUE(f.LukWybor.Visible());
  ASSERT_TRUE(f.OdcinekWybor.Visible());
  f.OdcinekWybor.Click();
  EXPECT_TRUE(f.OdcinekWybor.Checked());
  EXPECT_FALSE(f.OknoWybor.Checked());

  Klik({1, 1});
  Klik(SrodekWRzedzie(0.25));
  EXPECT_EQ(Miejsca(), 0);
  EXPECT_TRUE(w.Rysunek.WyborWToku);
  Klik(SrodekWRzedzie(2.75));
  std::vector<std::int32_t> oczekiwane;
  for (double x = 0.25; x < 3; x += 0.5) oczekiwane.push_back(ElementW(w, x, 2.75));
  EXPECT_EQ(Czytane(), oczekiwane);
  EXPECT_FALSE(w.Rysunek.WyborWToku);
  EXPECT_FALSE(f.OdcinekWybor.Visible());
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// "obrócony o" with the angle 0 ("0 st") leaves the system to be picked on
// the picture: the read-out starts with the segment tool checked and
// "&Zakończ" and "Zakończ" shown, and the segment between two clicked
// elements of the row y = 2.75 m reads the row between them. Any other
// angle starts with the window tool, as a read-out in the element's axes
// does.
TEST_F(OdczytMomentowZDialogiem, TurnedSystemOfAngleZeroStartsWithTheSegmentTool) {
  TFormWyniki& f = Otworz();
  if (!f.SpeedButtonMenu.Down()) f.SpeedButtonMenu.Click();
  f.SpeedButtonMomenty.Click();
  f.Warianty->CharakterWar.Click();
  wyniki::Wyniki& w = wyniki::Stan();
  const struct {
    const char* kat;
    bool obrocony, odcinek;
  } przypadki[] = {{"30", true, false}, {"0 st", false, false}, {"0 st", true, true}};
  for (const auto& c : przypadki) {
    SCOPED_TRACE(std::string(c.kat) + (c.obrocony ? " obrócony" : " elementowy"));
    dialog = [&c](wyniki::TFormOdczytMom& d) {
      d.CheckBoxMX.SetChecked(true);
      d.EditKat.SetText(c.kat);
      (c.obrocony ? d.RadioButtonKat : d.RadioButtonElem).Click();
      d.ButtonOK.Click();
    };
    P().Mom.Pozycja("OdczytMom")->Click();
    ASSERT_TRUE(w.Listy.TrwaOdczytMomentow);
    EXPECT_EQ(w.Listy.OpcjeOdczytuMomentow.Pole(21), c.obrocony ? 1 : 0);
    EXPECT_EQ(f.OdcinekWybor.Checked(), c.odcinek);
    EXPECT_EQ(f.OknoWybor.Checked(), !c.odcinek);
    EXPECT_EQ(w.Rysunek.Metoda == wyniki::MetodaWyboru::Odcinek, c.odcinek);
    if (!c.odcinek) {
      f.SpeedButtonZakoncz.Click();
      continue;
    }
    EXPECT_TRUE(f.ZakonczWybor.Visible());
    EXPECT_TRUE(f.SpeedButtonZakoncz.Visible());
    Klik(SrodekWRzedzie(1.25));
    Klik(SrodekWRzedzie(2.75));
    std::vector<std::int32_t> oczekiwane;
    for (double x = 1.25; x < 3; x += 0.5) oczekiwane.push_back(ElementW(w, x, 2.75));
    EXPECT_EQ(Czytane(), oczekiwane);
    EXPECT_FALSE(w.Rysunek.WyborWToku);
  }
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// The summed characteristic envelope of the plate under its weight
// (permanent) and half of it (variable), read with "Tylko maximum" at the
// dialog's angle 30°: the label of the element about (1.75, 1.25) leads
// with "Kąt=30°" and gives the envelope of the turned moments, mx` =
// 1,5 (Mx cos²30° + My sin²30° ± Mxy sin 60°) and my` = 1,5 (Mx sin²30° +
// My cos²30° ∓ Mxy sin 60°) by Navier's series (both positive, so the
// variable half adds), not 1,5 Mx and 1,5 My. The envelope's note on the
// self-weight is the only message.
TEST_F(OdczytMomentowZDialogiem, EnvelopeLabelAtAnAngleEnvelopesTheTurnedMoments) {
  ASSERT_NO_FATAL_FAILURE(Plyta());
  StalyIZmienny(2);
  ASSERT_NO_FATAL_FAILURE(Licz());
  ASSERT_NO_FATAL_FAILURE(MomentyObwiedni());
  wyniki::Wyniki& w = wyniki::Stan();
  okno->Warianty->MaxObw.Click();
  ASSERT_TRUE(w.Menu.MaxObw);
  dialog = [](wyniki::TFormOdczytMom& d) {
    d.CheckBoxMX.SetChecked(true);
    d.CheckBoxMY.SetChecked(true);
    d.CheckBoxMS.SetChecked(false);
    d.RadioButtonKat.Click();
    d.EditKat.SetText("30");
    d.ButtonOK.Click();
  };
  P().Mom.Pozycja("OdczytMom")->Click();
  Rysunek().Clear();
  Wybierz(ElementW(w, 1.75, 1.25));
  const auto& T = Rysunek().Texts();
  EXPECT_NE(std::find(T.begin(), T.end(), std::string("Kąt=30°")), T.end());
  const double mx = Wartosc("mx`=", "kNm/m"), my = Wartosc("my`=", "kNm/m");
  const MomentyNaviera n = Navier(1.75, 1.25);
  const double k = 1.5, tol = 0.04 * k * std::max(n.Mx, n.My);
  const double skret = std::fabs(n.Mxy) * std::sin(std::numbers::pi / 3);
  ASSERT_GT(k * skret, 3 * tol) << "the twisting moment must show";
  const double znak = mx > k * (0.75 * n.Mx + 0.25 * n.My) ? 1 : -1;
  EXPECT_NEAR(mx, k * (0.75 * n.Mx + 0.25 * n.My + znak * skret), tol) << Rysunek().Listing().substr(0, 3000);
  EXPECT_NEAR(my, k * (0.25 * n.Mx + 0.75 * n.My - znak * skret), tol);
  for (const std::string& t : komunikaty) EXPECT_EQ(t, "Ciężar własny uwzględniony");
}

}  // namespace
}  // namespace qd6::droga
