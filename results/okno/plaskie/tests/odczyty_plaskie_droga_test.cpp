// Read-outs of plate results in the results window as a user meets them:
// the simply supported square plate of the road tests solved by the real
// Kalder6; the components checked in a layer's menu decide what the
// read-outs print, and the plate moment read-out picked by a window
// dragged over an element labels it with its moments, checked against
// Navier's series.
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "results/okno/plaskie/maska_skladowych.h"
#include "results/okno/tests/plyta_w_oknie.h"
#include "results/okno/warianty/warianty_okna.h"

namespace qd6::droga {
namespace {

class OdczytyPlyty : public PlytaWOknie {
 protected:
  // The distinct texts of the picture that begin with `poczatek` (the
  // pick's end paints the picture more than once).
  std::vector<std::string> Napisy(const std::string& poczatek) {
    std::set<std::string> n;
    for (const std::string& t : Rysunek().Texts())
      if (t.rfind(poczatek, 0) == 0) n.insert(t);
    return {n.begin(), n.end()};
  }
  double Wartosc(const std::string& napis, const std::string& poczatek) {
    return Liczba(napis.substr(poczatek.size()));
  }
  // The read-out started from the moment menu and a window dragged over
  // the centre of the element nearest (x, y).
  void Odczytaj(double x, double y) {
    const wyniki::Wyniki& w = wyniki::Stan();
    P().Mom.Pozycja("OdczytMom")->Click();
    ASSERT_EQ(w.Rysunek.KomunikatRysunku, "Odczyt momentów - wybierz miejsce");
    const int e = ElementW(w, x, y);
    ASSERT_GE(e, 1);
    const ui::TPoint s = w.Rysunek.SrodkiPlaskichEkranu.at(e - 1);
    Rysunek().Clear();
    okno->PaintBoxSzkic.MouseDown(ui::mbLeft, {}, s.X - 2, s.Y - 2);
    okno->PaintBoxSzkic.MouseUp(ui::mbLeft, {}, s.X + 2, s.Y + 2);
  }
};

// The mask of each surface layer follows the checked component: one byte
// per item in the layer's own numbering; the surface stresses leave byte 6
// clear and put "Tau Max" at byte 7; a layer outside the table gives none.
TEST_F(OdczytyPlyty, MaskaSkladowychWedlugZaznaczonychPozycji) {
  TFormWyniki& f = Otworz();
  f.SpeedButtonMomenty.Click();
  ASSERT_TRUE(wyniki::Stan().Warstwa.MomentyPlyt);
  struct Przypadek {
    wyniki::MenuWarstwyPlaskiej* menu;
    const char* pozycja;
    int bajt;
  };
  const Przypadek przypadki[] = {{&P().Mom, "momX", 0}, {&P().Mom, "momY", 1}, {&P().Mom, "momS", 2},
                                 {&P().Mom, "mom1", 3}, {&P().Mom, "mom2", 4}};
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.pozycja);
    p.menu->Pozycja(p.pozycja)->Click();
    wyniki::MaskaSkladowych oczekiwana{};
    oczekiwana[static_cast<std::size_t>(p.bajt)] = 1;
    EXPECT_EQ(wyniki::MaskaSkladowychMenu(wyniki::Stan(), f), oczekiwana);
  }
  f.SpeedButtonNaprezenia.Click();
  ASSERT_TRUE(wyniki::Stan().Warstwa.NaprezeniaPowierzchni);
  const Przypadek naprezenia[] = {{&P().Sig, "sigmaY", 1}, {&P().Sig, "tauXY", 3}, {&P().Sig, "sigma2", 5},
                                  {&P().Sig, "tauMax", 7}};
  for (const Przypadek& p : naprezenia) {
    SCOPED_TRACE(p.pozycja);
    P().Sig.Pozycja(p.pozycja)->Click();
    wyniki::MaskaSkladowych oczekiwana{};
    oczekiwana[static_cast<std::size_t>(p.bajt)] = 1;
    EXPECT_EQ(wyniki::MaskaSkladowychMenu(wyniki::Stan(), f), oczekiwana);
  }
  f.SpeedButtonTnace.Click();
  ASSERT_TRUE(wyniki::Stan().Warstwa.SilyPoprzeczne);
  P().Tnace.Pozycja("qYT")->Click();
  wyniki::MaskaSkladowych qy{};
  qy[1] = 1;
  EXPECT_EQ(wyniki::MaskaSkladowychMenu(wyniki::Stan(), f), qy);
  // "tau" is no read-out component of the transverse forces.
  P().Tnace.Pozycja("TauT")->Click();
  EXPECT_EQ(wyniki::MaskaSkladowychMenu(wyniki::Stan(), f), wyniki::MaskaSkladowych{});
}

// "Odczyt wartości" with "mX" checked labels the picked element with mX
// alone, which Navier's series gives at its centre within the mesh's 3 %;
// with "mY" checked, mY alone; with "m1" checked, the principal moments,
// whose sum and product are the invariants mx + my and mx my − mxy² of the
// series at the element's centre.
TEST_F(OdczytyPlyty, OdczytMomentowWedlugNaviera) {
  TFormWyniki& f = Otworz();
  f.SpeedButtonMomenty.Click();
  f.Warianty->CharakterWar.Click();
  ASSERT_TRUE(wyniki::Stan().Warstwa.MomentyPlyt);
  const double x = 1.75, y = 2.75;
  const MomentyNaviera n = Navier(x, y);

  ASSERT_NO_FATAL_FAILURE(Odczytaj(x, y));
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
  EXPECT_FALSE(wyniki::Stan().Rysunek.WyborWToku) << "one pick ends the read-out";
  EXPECT_TRUE(P().Mom.Pozycja("PokazOdczytyMom")->Checked());
  std::vector<std::string> mx = Napisy("mX=");
  ASSERT_EQ(mx.size(), 1u) << Rysunek().Listing().substr(0, 2000);
  EXPECT_NEAR(Wartosc(mx[0], "mX="), n.Mx, 0.03 * n.Mx);
  EXPECT_NE(mx[0].find("kNm/m"), std::string::npos);
  EXPECT_TRUE(Napisy("mY=").empty());
  EXPECT_TRUE(Napisy("m1=").empty());

  // The labels stay with the picture until "Pokaż odczyty" is unchecked.
  Rysunek().Clear();
  P().Mom.Pozycja("PokazOdczytyMom")->Click();
  EXPECT_TRUE(Napisy("mX=").empty());
  wyniki::Stan().Rysunek.MiejscaOdczytu.clear();

  P().Mom.Pozycja("momY")->Click();
  ASSERT_NO_FATAL_FAILURE(Odczytaj(x, y));
  const std::vector<std::string> my = Napisy("mY=");
  ASSERT_EQ(my.size(), 1u);
  EXPECT_NEAR(Wartosc(my[0], "mY="), n.My, 0.03 * n.My);
  EXPECT_TRUE(Napisy("mX=").empty());
  wyniki::Stan().Rysunek.MiejscaOdczytu.clear();

  P().Mom.Pozycja("mom1")->Click();
  ASSERT_NO_FATAL_FAILURE(Odczytaj(x, y));
  const std::vector<std::string> m1 = Napisy("m1="), m2 = Napisy("m2="), alfa = Napisy("alfa=");
  ASSERT_EQ(m1.size(), 1u);
  ASSERT_EQ(m2.size(), 1u);
  ASSERT_EQ(alfa.size(), 1u);
  const double a = Wartosc(m1[0], "m1="), b = Wartosc(m2[0], "m2=");
  EXPECT_GE(a, b);
  EXPECT_NEAR(a + b, n.Mx + n.My, 0.03 * (n.Mx + n.My));
  const double iloczyn = n.Mx * n.My - n.Mxy * n.Mxy;
  EXPECT_NEAR(a * b, iloczyn, 0.06 * std::fabs(iloczyn));
  EXPECT_NE(alfa[0].find("°"), std::string::npos);
}

}  // namespace
}  // namespace qd6::droga
