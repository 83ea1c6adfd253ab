// "Punkt": a point typed by its coordinates, or by increments added to the
// last point entered; the arrows step the fields by 1 m.
#include "results/dialogi/punkt_wspolrzednych.h"

#include "common/liczby.h"
#include "zadanie_dialogow.h"

namespace qd6::wyniki::testy {
namespace {

class PunktWspolrzednychDialog : public ZadanieDialogow {
 protected:
  void SetUp() override {
    ZadanieDialogow::SetUp();
    PunktWspolrzednych() = {};
  }
  bool Pokaz(const std::function<void(TFormWspWezla&)>& akcja) {
    akcje["TFormWspWezla"] = [&](ui::Form& f) { akcja(static_cast<TFormWspWezla&>(f)); };
    return DodajPunktWspolrzednymi(Stan());
  }
  static double Liczba(const ui::Edit& e) { return TekstNaLiczbe(Stan().Liczby, e.Text()); }
};

// With no point entered yet the increments are not offered and OK takes
// the typed coordinates; the next time, with the increments (0,5; 0; -1)
// from that point (1, 2, 3), the new point is (1,5; 2; 2).
TEST_F(PunktWspolrzednychDialog, CoordinatesFirstThenIncrementsFromTheLastPoint) {
  Stan().NaglowekZadania.TypModelu = TypModeluZadania::Rama3D;
  ASSERT_TRUE(Pokaz([](TFormWspWezla& d) {
    EXPECT_FALSE(d.RadioButtonDodaj.Visible());
    EXPECT_TRUE(d.RadioButtonWsp.Checked());
    EXPECT_TRUE(d.GroupBox1.Visible());
    EXPECT_FALSE(d.GroupBox2.Visible());
    for (auto [pole, tekst] : {std::pair{&d.EditX, "1\r"}, std::pair{&d.EditY, "2\r"}, std::pair{&d.EditZ, "3\r"}}) {
      pole->SetFocus();
      pole->SelectAll();
      Pisz(*pole, tekst);
    }
    EXPECT_EQ(d.ActiveControl(), &d.ButtonOK);
    d.ButtonOK.Click();
  }));
  auto& p = Stan().WarstwyPretow.Wybor.PunktyWyboru;
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].P, (std::array<double, 3>{1, 2, 3}));
  EXPECT_EQ(p[0].Numer, 0);

  ASSERT_TRUE(Pokaz([](TFormWspWezla& d) {
    ASSERT_TRUE(d.RadioButtonDodaj.Visible());
    // The typed coordinates are shown again.
    EXPECT_DOUBLE_EQ(Liczba(d.EditX), 1);
    EXPECT_DOUBLE_EQ(Liczba(d.EditZ), 3);
    d.RadioButtonDodaj.Click();
    EXPECT_FALSE(d.GroupBox1.Visible());
    EXPECT_TRUE(d.GroupBox2.Visible());
    for (auto [pole, tekst] : {std::pair{&d.EditdX, "0,5\r"}, std::pair{&d.EditdY, "0\r"}, std::pair{&d.EditdZ, "-1\r"}}) {
      pole->SetFocus();
      pole->SelectAll();
      Pisz(*pole, tekst);
    }
    d.ButtonOK.Click();
  }));
  ASSERT_EQ(p.size(), 2u);
  EXPECT_DOUBLE_EQ(p[1].P[0], 1.5);
  EXPECT_DOUBLE_EQ(p[1].P[1], 2);
  EXPECT_DOUBLE_EQ(p[1].P[2], 2);
  // The dialog opens again in the increments mode; "Anuluj" adds nothing.
  EXPECT_FALSE(Pokaz([](TFormWspWezla& d) {
    EXPECT_TRUE(d.RadioButtonDodaj.Checked());
    d.SpeedButtonAnuluj.Click();
  }));
  EXPECT_EQ(p.size(), 2u);
}

// The arrows: 0 stepped down is -1, -1 stepped up is exactly 0; the zero
// button empties the field back to 0.
TEST_F(PunktWspolrzednychDialog, ArrowsStepByOneMetreAndZeroButtonClears) {
  ASSERT_TRUE(Pokaz([](TFormWspWezla& d) {
    d.UpDownX.UserClick(ui::btPrev);
    EXPECT_DOUBLE_EQ(Liczba(d.EditX), -1);
    d.UpDownX.UserClick(ui::btNext);
    EXPECT_EQ(Liczba(d.EditX), 0.0);
    d.EditX.SetFocus();
    d.EditX.SelectAll();
    Pisz(d.EditX, "0,3\r");
    d.UpDownX.UserClick(ui::btPrev);
    EXPECT_NEAR(Liczba(d.EditX), -0.7, 1e-12);
    EXPECT_EQ(d.EditX.Text().substr(d.EditX.Text().size() - 2), " m");
    d.SpeedButtonY.Click();
    EXPECT_EQ(d.EditY.Text(), "0,0 m");
    EXPECT_EQ(d.ActiveControl(), &d.EditY);
    d.ButtonOK.Click();
  }));
  EXPECT_NEAR(Stan().WarstwyPretow.Wybor.PunktyWyboru.back().P[0], -0.7, 1e-12);
}

}  // namespace
}  // namespace qd6::wyniki::testy
