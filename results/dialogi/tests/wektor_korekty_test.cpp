// "Wektor korekty": the components the model type offers, the values shown
// when it opens, typing with Enter, zeroing, and what "OK" and "Anuluj"
// leave in the correction vector; the envelope clears it.
#include "results/dialogi/wektor_korekty.h"

#include "common/liczby.h"
#include "results/warianty.h"
#include "zadanie_dialogow.h"

namespace qd6::wyniki::testy {
namespace {

class WektorKorekty : public ZadanieDialogow {
 protected:
  bool Pokaz(const std::function<void(TFormDodajW&)>& akcja) {
    akcje["TFormDodajW"] = [&](ui::Form& f) { akcja(static_cast<TFormDodajW&>(f)); };
    return PokazWektorKorekty(Stan());
  }
};

// A plane frame (type 4) lies in XZ and moves in X and Z, a wall (type 8)
// in X and Y, a grillage (type 5) in Z alone, a space frame (type 6) in all
// three. X is typed only in space trusses and frames.
TEST_F(WektorKorekty, SkladoweWedlugTypuModelu) {
  struct P {
    std::uint8_t typ;
    bool x, y, z, xWlaczony;
  };
  for (P p : {P{1, true, false, true, false}, P{4, true, false, true, false}, P{5, false, false, true, false},
              P{6, true, true, true, true}, P{2, true, true, true, true}, P{8, true, true, false, false},
              P{9, false, false, true, false}}) {
    Stan().NaglowekZadania.TypModelu = p.typ;
    Pokaz([&](TFormDodajW& d) {
      EXPECT_EQ(d.EditX.Visible(), p.x) << int(p.typ);
      EXPECT_EQ(d.EditY.Visible(), p.y) << int(p.typ);
      EXPECT_EQ(d.EditZ.Visible(), p.z) << int(p.typ);
      EXPECT_EQ(d.LabelZ.Visible(), p.z) << int(p.typ);
      EXPECT_EQ(d.EditX.Enabled(), p.xWlaczony) << int(p.typ);
      EXPECT_EQ(d.LabelX.Enabled(), p.xWlaczony) << int(p.typ);
      d.SpeedButtonAnuluj.Click();
    });
  }
}

TEST_F(WektorKorekty, WpisaneWartosciZapisaneNaOK) {
  Stan().NaglowekZadania.TypModelu = TypModeluZadania::Tarcza;
  Stan().Rysunek.WektorKorekty = {1.5, 0, 7};
  EXPECT_TRUE(Pokaz([](TFormDodajW& d) {
    EXPECT_EQ(d.EditX.Text(), "1,5 mm");
    EXPECT_EQ(d.EditY.Text(), "0 mm");
    EXPECT_EQ(d.ActiveControl(), &d.ButtonOK);
    // Typing: a letter is refused, the hint shows; Enter adds the unit.
    d.EditY.SetFocus();
    d.EditY.SelectAll();
    Pisz(d.EditY, "-2x,5");
    EXPECT_EQ(d.EditY.Text(), "-2,5");
    EXPECT_TRUE(d.LabelEnter.Visible());
    Pisz(d.EditY, "\r");
    EXPECT_EQ(d.EditY.Text(), "-2,5 m");
    EXPECT_FALSE(d.LabelEnter.Visible());
    EXPECT_EQ(d.ActiveControl(), &d.ButtonOK);
    d.ButtonOK.Click();
  }));
  // The hidden Z field keeps the text shown at opening: 7 stays.
  EXPECT_EQ(Stan().Rysunek.WektorKorekty, (std::array<double, 3>{1.5, -2.5, 7}));
  // "Z" zeroes, "Anuluj" stores nothing.
  EXPECT_FALSE(Pokaz([](TFormDodajW& d) {
    d.SpeedButton.Click();
    EXPECT_EQ(d.EditX.Text(), "0 mm");
    d.SpeedButtonAnuluj.Click();
  }));
  EXPECT_EQ(Stan().Rysunek.WektorKorekty[1], -2.5);
  EXPECT_TRUE(Pokaz([](TFormDodajW& d) {
    d.SpeedButton.Click();
    d.ButtonOK.Click();
  }));
  EXPECT_EQ(Stan().Rysunek.WektorKorekty, (std::array<double, 3>{0, 0, 0}));
}

TEST_F(WektorKorekty, ObwiedniaZerujeWektor) {
  Warianty({Schemat("G", 1)});
  Stan().Rysunek.WektorKorekty = {1, 2, 3};
  Stan().BiezacyWariant = 1;
  UzupelnijMnoznikiEN(Stan());
  EXPECT_EQ(Stan().BiezacyWariant, 0);
  EXPECT_EQ(Stan().Rysunek.WektorKorekty, (std::array<double, 3>{0, 0, 0}));
}

}  // namespace
}  // namespace qd6::wyniki::testy
