// The section parameters dialog under the two axis conventions: the EN
// convention calls y′ what the record keeps as z′, so the shear areas and
// moments of inertia are shown exchanged and typed values go back to the
// offsets they were shown from; the record keeps its meaning.
#include "editor/edytor.h"
#include "editor/okno/tests/okno_testowe.h"
#include "editor/przekroje/okno/dialogi_przekrojow.h"

namespace qd6::edytor::test {
namespace {

class ParametryPrzekroju : public TestOkna {
 protected:
  void SetUp() override {
    TestOkna::SetUp();
    E().Naglowek().TypModelu = TypModeluZadania::Rama3D;
    TPrzekroj& p = E().Przekroje.BiezacyPrzekroj;
    p = {};
    p.Nazwa.Ustaw("Dwuteownik");
    p.A = 50, p.Ay = 12, p.Az = 30, p.Jx = 20, p.Jy = 600, p.Jz = 8000;
  }
};

TEST_F(ParametryPrzekroju, EnConventionShowsAndStoresTheAxesExchanged) {
  struct Przypadek {
    bool en;
    const char *ay, *az, *jy, *jz;
  } przypadki[] = {{false, "12 cm^2", "30 cm^2", "600 cm^4", "8000 cm^4"},
                   {true, "30 cm^2", "12 cm^2", "8000 cm^4", "600 cm^4"}};
  for (const Przypadek& k : przypadki) {
    SCOPED_TRACE(k.en ? "EN" : "PN-B");
    E().Materialy.UkladWspEN = k.en;
    TFormPrzekroj d(E(), false);
    EXPECT_EQ(d.EditAy.Text(), k.ay);
    EXPECT_EQ(d.EditAz.Text(), k.az);
    EXPECT_EQ(d.EditJy.Text(), k.jy);
    EXPECT_EQ(d.EditJz.Text(), k.jz);
    // The field shown as Jz′ changed: under EN it is the record's Jy′.
    d.EditJz.SetText("700 cm^4");
    d.ButtonOK.Click();
    const WartosciPrzekroju& w = d.Wartosci;
    EXPECT_EQ(w.Ay, 12);
    EXPECT_EQ(w.Az, 30);
    EXPECT_EQ(w.Jy, k.en ? 700 : 600);
    EXPECT_EQ(w.Jz, k.en ? 8000 : 700);
    EXPECT_EQ(w.Jx, 20);
  }
}

// Seen at a bar turned by a quarter turn (the full read-out) the axes are
// exchanged once more: under PN-B Jy′ shows the record's Jz′, under EN the
// record's own Jy′.
TEST_F(ParametryPrzekroju, QuarterTurnedBarExchangesTheAxesOnceMore) {
  for (bool en : {false, true}) {
    SCOPED_TRACE(en ? "EN" : "PN-B");
    E().Materialy.UkladWspEN = en;
    TFormPrzekroj d(E(), false, true);
    EXPECT_EQ(d.EditJy.Text(), en ? "600 cm^4" : "8000 cm^4");
    EXPECT_EQ(d.EditAy.Text(), en ? "12 cm^2" : "30 cm^2");
  }
}

}  // namespace
}  // namespace qd6::edytor::test
