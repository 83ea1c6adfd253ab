// "Obróć układ wsp." of the bars menu in the real Tobrin6, driven by a
// script: the bars menu opened, "Wokół osi x'", "y'" or "z'", a window over
// the whole sketch, "Zakończ"; .BEL and .KIE read back. The expected codes
// and points are worked by hand from the bars' geometry.
#include "common/rekordy_podpor.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/okno/edycja/tests/okno_portalu.h"
#include "editor/okno/tests/okno_testowe.h"

namespace qd6::edytor::test {
namespace {

class ObrotUkladowPretow : public TestOkna {
 protected:
  // The portal's nodes (0,0,0), (0,0,3), (6,0,3), (6,0,0) and bars 1-2,
  // 2-3, 3-4 as a model of type `typ`: bar 1 (along Z) with code +X, bar 2
  // (along X) with code +Z, bar 3 (down Z) with the reference point (7,0,3),
  // one metre along +X from its first node.
  void Zapisz(TypModeluZadania typ) {
    ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
    Zadanie z;
    PrzypiszPlikiZadania(z, folder_.string(), "Test");
    std::vector<TPret> b;
    ASSERT_EQ(z.Pliki.BEL.CzytajWszystkie(b), StanPliku::Ok);
    b[0].KodOsi = 1;
    b[1].KodOsi = 3;
    b[2].WektorKIE = 1;
    b[2].Koniec1 = 101;  // an end zone at its first end: the reversal keeps it there
    ASSERT_EQ(z.Pliki.BEL.ZapiszWszystkie(b), StanPliku::Ok);
    ASSERT_EQ(z.Pliki.KIE.ZapiszWszystkie(std::vector<TWektorOdniesienia>{{7, 0, 3}}), StanPliku::Ok);
    TNaglowekZadania h{};
    ASSERT_EQ(CzytajNaglowekZadania(z.Pliki.OGL, h), StanPliku::Ok);
    h.TypModelu = static_cast<std::uint8_t>(typ);
    ASSERT_EQ(ZapiszNaglowekZadania(z.Pliki.OGL, h), StanPliku::Ok);
  }
  // The full option range, the bars menu, the turn, every bar picked.
  std::string Obrot(const char* pozycja, int razy = 1) {
    std::string s = "set TFormDane.SpeedButtonMenu 1\n";
    for (int i = 0; i < razy; ++i)
      s += "click TFormDane.SpeedButtonElem\n"
           "click TFormDane." + std::string(pozycja) + "\n"
           "mouse TFormDane.PaintBoxSzkic down 2 2\n"
           "mouse TFormDane.PaintBoxSzkic up 1200 900\n"
           "click TFormDane.SpeedButtonZakoncz\n";
    return s;
  }
  std::vector<TPret> Bel() {
    std::vector<TPret> b;
    EXPECT_EQ(E().Pliki().BEL.CzytajWszystkie(b), StanPliku::Ok);
    return b;
  }
  TWektorOdniesienia Kie() {
    std::vector<TWektorOdniesienia> v;
    EXPECT_EQ(E().Pliki().KIE.CzytajWszystkie(v), StanPliku::Ok);
    return v.empty() ? TWektorOdniesienia{} : v[0];
  }
};

// A space frame turned about x': bar 1 along Z steps from +X to +Y; bar 2
// along X steps from +Z past -X (parallel to it, no axes) to -Y; bar 3's
// reference point R = (1,0,0) from A = (6,0,3) turns a quarter about
// e1 = (0,0,-1): e2 = (1,0,0), e3 = e1 x e2 = (0,-1,0), P = A + e3.
TEST_F(ObrotUkladowPretow, SpaceFrameStepsAQuarterTurnAboutTheBarAxis) {
  Zapisz(TypModeluZadania::Rama3D);
  ASSERT_EQ(UruchomEdytor(Obrot("WokolOsiX")), 0) << wynikEdytora_.Bledy;
  const auto b = Bel();
  ASSERT_EQ(b.size(), 3u);
  EXPECT_EQ(b[0].KodOsi, 2);
  EXPECT_EQ(b[1].KodOsi, 5);
  const TWektorOdniesienia p = Kie();
  EXPECT_NEAR(p.x, 6, 1e-12);
  EXPECT_NEAR(p.y, -1, 1e-12);
  EXPECT_NEAR(p.z, 3, 1e-12);
  EXPECT_EQ(b[2].Wezel1, 3);
}

// A plane frame: about x' the system flips (+X <-> -X, +Z <-> -Z, the
// reference point mirrored to (5,0,3)); twice gives everything back.
TEST_F(ObrotUkladowPretow, PlaneFrameFlipsAndTwiceRestores) {
  Zapisz(TypModeluZadania::RamaPlaska);
  ASSERT_EQ(UruchomEdytor(Obrot("WokolOsiX")), 0) << wynikEdytora_.Bledy;
  auto b = Bel();
  EXPECT_EQ(b[0].KodOsi, 4);
  EXPECT_EQ(b[1].KodOsi, 6);
  EXPECT_NEAR(Kie().x, 5, 1e-12);
  ASSERT_EQ(UruchomEdytor(Obrot("WokolOsiX")), 0) << wynikEdytora_.Bledy;
  b = Bel();
  EXPECT_EQ(b[0].KodOsi, 1);
  EXPECT_EQ(b[1].KodOsi, 3);
  EXPECT_NEAR(Kie().x, 7, 1e-12);
}

// About z' each bar is reversed, its codes and end descriptions where they
// were; about y' the reversal is followed by the flip: bar 1 gets -X, and
// bar 3 (back from A = (6,0,3) to (6,0,0)) gets its point mirrored across
// its axis: R = (1,0,0), e2 = (1,0,0), P = A - e2 = (5,0,3).
TEST_F(ObrotUkladowPretow, ReversalAboutZAndYAxes) {
  Zapisz(TypModeluZadania::Rama3D);
  ASSERT_EQ(UruchomEdytor(Obrot("WokolOsiZ")), 0) << wynikEdytora_.Bledy;
  auto b = Bel();
  EXPECT_EQ(b[0].Wezel1, 2);
  EXPECT_EQ(b[0].Wezel2, 1);
  EXPECT_EQ(b[0].KodOsi, 1);
  EXPECT_EQ(b[2].Wezel1, 4);
  EXPECT_EQ(b[2].Koniec1, 101);
  EXPECT_NEAR(Kie().x, 7, 1e-12);
  ASSERT_EQ(UruchomEdytor(Obrot("WokolOsiY")), 0) << wynikEdytora_.Bledy;
  b = Bel();
  EXPECT_EQ(b[0].Wezel1, 1);
  EXPECT_EQ(b[0].KodOsi, 4);
  EXPECT_EQ(b[2].Wezel1, 3);
  const TWektorOdniesienia p = Kie();
  EXPECT_NEAR(p.x, 5, 1e-12);
  EXPECT_NEAR(p.z, 3, 1e-12);
}

// Without the full option range, and in a truss, the item is not offered;
// nothing changes.
TEST_F(ObrotUkladowPretow, OfferedOnlyInFullRangeOfFramesWithAxes) {
  Zapisz(TypModeluZadania::Rama3D);
  EXPECT_NE(UruchomEdytor("set TFormDane.SpeedButtonMenu 0\nclick TFormDane.SpeedButtonElem\nclick TFormDane.WokolOsiX\n"), 0);
  EXPECT_NE(wynikEdytora_.Bledy.find("niedostępna"), std::string::npos) << wynikEdytora_.Bledy;
  Zapisz(TypModeluZadania::Krata3D);
  EXPECT_NE(UruchomEdytor("set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonElem\nclick TFormDane.WokolOsiX\n"),
            0);
  EXPECT_NE(wynikEdytora_.Bledy.find("niedostępna"), std::string::npos) << wynikEdytora_.Bledy;
  EXPECT_EQ(Bel()[0].KodOsi, 1);
}

class OsiePretowWOknie : public OknoPortalu {
 protected:
  static int Napisy(TFormDane& f, const std::string& t) {
    int n = 0;
    for (const std::string& s : Plotno(f).Texts()) n += s == t;
    return n;
  }
};

// Turning local systems ticks "[V] Układy wsp.prętów" of the Show menu: every
// bar of the portal shows its axes x`, y`, z` at its middle while the pick
// runs and after it; unticking the item takes them off the sketch.
TEST_F(OsiePretowWOknie, BarAxesAreDrawnWhileTheyAreTurned) {
  auto f = Otworz();
  EdycjaOkna& g = *f->EdycjaGeometrii;
  EXPECT_FALSE(f->UkladyBelek.Checked());
  Plotno(*f).Clear();
  f->Przerysuj();
  EXPECT_EQ(Napisy(*f, "x`"), 0);

  f->SpeedButtonMenu.SetDown(true);
  f->SpeedButtonElem.Click();
  ASSERT_TRUE(g.WokolOsiX.Visible());
  g.WokolOsiX.Click();
  EXPECT_TRUE(f->UkladyBelek.Checked());
  Plotno(*f).Clear();
  f->Przerysuj();
  EXPECT_EQ(Napisy(*f, "x`"), 3);
  f->SpeedButtonZakoncz.Click();

  f->PopupMenuPokaz.Popup(0, 0);
  f->UkladyBelek.Click();
  EXPECT_FALSE(f->UkladyBelek.Checked());
  Plotno(*f).Clear();
  f->Przerysuj();
  EXPECT_EQ(Napisy(*f, "x`"), 0);
}

// "Obróć układ" of the subgrade menu is offered for a space frame on
// Winkler subgrade only; there its "Wokół osi x`" turns the picked bars as
// the bars menu's item does (the quarter turn worked out above). In a
// plane frame on the same subgrade the item is not there to click.
TEST_F(ObrotUkladowPretow, SubgradeMenuTurnsTheBarsOfASpaceFrameOnly) {
  for (const TypModeluZadania typ : {TypModeluZadania::Rama3D, TypModeluZadania::RamaPlaska}) {
    SCOPED_TRACE(static_cast<int>(typ));
    Zapisz(typ);
    Zadanie z;
    PrzypiszPlikiZadania(z, folder_.string(), "Test");
    TNaglowekZadania h{};
    ASSERT_EQ(CzytajNaglowekZadania(z.Pliki.OGL, h), StanPliku::Ok);
    h.RodzajPodloza = 3;
    ASSERT_EQ(ZapiszNaglowekZadania(z.Pliki.OGL, h), StanPliku::Ok);
    TPodloze t{};
    t.Opis.Ustaw("Winkler");
    t.Numer = 1;
    t.C = 50;
    ASSERT_EQ(z.Pliki.TGR.ZapiszWszystkie(std::vector<TPodloze>{t}), StanPliku::Ok);
    TPodlozeElementu g{};
    g.Element = 2, g.Wezel1 = 2, g.Wezel2 = 3, g.Opis = 1;
    ASSERT_EQ(z.Pliki.EGR.ZapiszWszystkie(std::vector<TPodlozeElementu>{g}), StanPliku::Ok);
    // The pick follows only where the turn can start.
    std::string skrypt = "set TFormDane.SpeedButtonMenu 1\n"
                         "click TFormDane.SpeedButtonPodloze\n"
                         "click TFormDane.WokolOsiXPodl\n";
    if (typ == TypModeluZadania::Rama3D)
      skrypt += "mouse TFormDane.PaintBoxSzkic down 2 2\n"
                "mouse TFormDane.PaintBoxSzkic up 1200 900\n"
                "click TFormDane.SpeedButtonZakoncz\n";
    const int kod = UruchomEdytor(skrypt);
    const auto b = Bel();
    ASSERT_EQ(b.size(), 3u);
    if (typ == TypModeluZadania::Rama3D) {
      ASSERT_EQ(kod, 0) << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
      EXPECT_EQ(b[0].KodOsi, 2);
      EXPECT_EQ(b[1].KodOsi, 5);
    } else {
      EXPECT_NE(wynikEdytora_.Bledy.find("WokolOsiXPodl"), std::string::npos) << wynikEdytora_.Bledy;
      EXPECT_EQ(b[0].KodOsi, 1);
      EXPECT_EQ(b[1].KodOsi, 3);
    }
  }
}

}  // namespace
}  // namespace qd6::edytor::test
