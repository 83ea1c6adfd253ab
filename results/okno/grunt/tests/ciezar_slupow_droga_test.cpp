// "+Ciężar słupów i ścian" of the reactions menu on the road: the 6 × 6 m
// plate of the road tests under its own weight, resting on four corner
// columns, solved by the real Kalder6 and opened in the results window.
// Two corners stand on a rectangular column 0,4 × 0,5 m, 3 m high, of
// C30/37 (E = 32836 MPa) and 24 kN/m³; the other two on a round column of
// 0,5 m, 3,5 m high, of a modulus no class has and no unit weight given
// (listed as 25 kN/m³). Ticking the item opens "Ciężar właściwy"; on OK the
// vertical reactions grow by the columns' weights γ·A·H, times the
// dialog's multiplier under design values and as they are under
// characteristic ones. .TYP and .OGL are read back.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "common/naglowek_zadania.h"
#include "common/plik_zadania.h"
#include "common/rekordy_podpor.h"
#include "results/okno/grunt/dialog_ciezaru_podpor.h"
#include "results/okno/tests/plyta_w_oknie.h"
#include "results/okno/warianty/warianty_okna.h"

namespace qd6::droga {
namespace {

// The hand weights [kN] of the two columns.
const double kCiezarProstokatnego = 24 * 0.4 * 0.5 * 3.0;                    // 14,4
double CiezarOkraglego(double g) { return g * std::numbers::pi * 0.5 * 0.5 / 4 * 3.5; }  // 25: 17,18

class CiezarSlupow : public PlytaWOknie {
 protected:
  // The dialog's list and buttons recorded as it opens, then `praca` acts
  // on it; OK unless it ended the dialog.
  void SetUp() override {
    PlytaWOknie::SetUp();
    obsluga = [this](wyniki::TFormCW& d) {
      linie.clear();
      for (int i = 0; i < d.ListBox1.Items().Count(); ++i) linie.push_back(d.ListBox1.Items()[i]);
      en = d.SpeedButtonEN.Visible();
      if (praca) praca(d);
      if (d.GetModalResult() == 0) d.ButtonOK.Click();
    };
    PrzechwytujDialog<wyniki::TFormCW>(dialogi, obsluga, [](wyniki::TFormCW&) {});
  }
  void PlytaNaSlupach(const std::vector<TTypPodpory>& inneTypy = {}) {
    std::vector<TWezel> wezly;
    std::vector<TElementPlaski> el;
    ASSERT_NO_FATAL_FAILURE(KwadratZPodporami(kN, wezly, el));
    TTypPodpory zwykly{}, prostokatny{}, okragly{};
    zwykly.Rodzaj = TRodzajPodpory::Sztywna;
    prostokatny.Rodzaj = okragly.Rodzaj = TRodzajPodpory::Slup;
    prostokatny.DolnyModul = 32836;
    prostokatny.DolnaWysokosc = 3;
    prostokatny.DolnyWymiarX = 0.4;
    prostokatny.DolnyWymiarY = 0.5;
    prostokatny.CiezarDolnego = 24;
    okragly.DolnyModul = 30000;
    okragly.DolnaWysokosc = 3.5;
    okragly.DolnyWymiarX = 0.5;
    okragly.DolnyOkragly = 1;
    std::vector<TTypPodpory> typy{zwykly, prostokatny, okragly};
    typy.insert(typy.end(), inneTypy.begin(), inneTypy.end());
    ASSERT_EQ(P_().TYP.ZapiszWszystkie(typy), StanPliku::Ok);
    const int n[4] = {1, kN + 1, kN * (kN + 1) + 1, (kN + 1) * (kN + 1)};
    std::vector<TPodpora> podpory;
    for (int i = 0; i < 4; ++i) podpory.push_back(Podpora(n[i], i < 2 ? 2 : 3, {2, 3, 4}));
    Zapisz(9, wezly, {}, el, podpory);
    TylkoCiezar("Ciężar własny");
    ASSERT_NO_FATAL_FAILURE(Licz());
    Otworz(false);
    komunikaty.clear();
    okno->SpeedButtonReakcje.Click();
    ASSERT_TRUE(wyniki::Stan().Warstwa.Reakcje);
  }
  // RZ of the supports in .POD order (the first block of the records).
  std::vector<double> RZ() {
    const wyniki::Wyniki& w = wyniki::Stan();
    std::vector<double> r;
    for (std::size_t i = 0; i < 4 && i < w.ReakcjeWariantu.size(); ++i) r.push_back(w.ReakcjeWariantu[i].Skladowe[2]);
    return r;
  }
  std::vector<TTypPodpory> Typy() {
    std::vector<TTypPodpory> t;
    EXPECT_EQ(P_().TYP.CzytajWszystkie(t), StanPliku::Ok);
    return t;
  }
  float MnoznikWPliku() {
    TNaglowekZadania h{};
    EXPECT_EQ(PlikZadania((folder_ / "Test.OGL").string(), sizeof(TNaglowekZadania)).Czytaj(0, h), StanPliku::Ok);
    return wyniki::SingleNaglowka(h, wyniki::OgMnoznikCiezaruSlupow);
  }
  int dialogi = 0;
  bool en = false;
  std::vector<std::string> linie;
  std::function<void(wyniki::TFormCW&)> praca, obsluga;
};

// The dialog lists the column types with their classes; the round
// column's weight is changed to 26 kN/m³ through its line, the multiplier
// typed as 1,2. After OK: the vertical reactions under design values grow
// by 1,2·γ·A·H, the files hold the new unit weight and the multiplier; the
// characteristic reactions grow by γ·A·H alone.
TEST_F(CiezarSlupow, SupportLoadsGrowByTheColumnsWeights) {
  ASSERT_NO_FATAL_FAILURE(PlytaNaSlupach());
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_TRUE(okno->CiezarSlupow.Visible());
  EXPECT_EQ(okno->CiezarSlupow.Caption(), "+Ciężar słupów i ścian");
  EXPECT_FALSE(okno->CiezarSlupow.Checked());
  ASSERT_TRUE(w.Menu.ObliczenWar);
  const std::vector<double> przed = RZ();
  ASSERT_EQ(przed.size(), 4u);

  praca = [](wyniki::TFormCW& d) {
    d.ListBox1.SetItemIndex(1);
    d.ListBox1.Click();
    EXPECT_TRUE(d.EditGam.Visible());
    EXPECT_EQ(d.EditGam.Text(), "25 kN/m^3");
    d.EditGam.SetText("26");
    d.SpeedButtonZmien.Click();
    EXPECT_FALSE(d.EditGam.Visible());
    EXPECT_EQ(d.EditMnoz.Text(), "1,35") << "nothing stored yet";
    d.EditMnoz.SetText("1,2");
  };
  okno->CiezarSlupow.Click();
  EXPECT_EQ(dialogi, 1);
  EXPECT_EQ(linie, (std::vector<std::string>{"2. 24 kN/m^3 (Słup(C30/37))", "3. 25 kN/m^3 (Słup(Inny))"}));
  EXPECT_TRUE(en) << "no multiplier stored: PN-EN offered";
  EXPECT_TRUE(okno->CiezarSlupow.Checked());
  EXPECT_TRUE(okno->ReaZ.Checked());
  const std::vector<double> po = RZ();
  ASSERT_EQ(po.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    const double c = i < 2 ? kCiezarProstokatnego : CiezarOkraglego(26);
    EXPECT_GT(przed[i], 0) << "upward reactions: the weight adds to them";
    EXPECT_NEAR(po[i] - przed[i], 1.2 * c, 1e-3) << i;
  }
  // Read back: the round column's unit weight, the rectangular one's as
  // it was, the multiplier in the task record.
  const std::vector<TTypPodpory> t = Typy();
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[1].CiezarDolnego, 24);
  EXPECT_EQ(t[2].CiezarDolnego, 26);
  EXPECT_FLOAT_EQ(MnoznikWPliku(), 1.2f);

  // Characteristic values: the weights as they are, without the multiplier.
  okno->Warianty->CharakterWar.Click();
  ASSERT_TRUE(w.Menu.CharakterWar);
  okno->CiezarSlupow.Click();  // unticked: the reactions without weights
  EXPECT_FALSE(w.Menu.CiezarSlupow);
  const std::vector<double> bez = RZ();
  ASSERT_EQ(bez.size(), 4u);
  // Statics: the four characteristic reactions carry the plate's 360 kN.
  EXPECT_NEAR(std::fabs(bez[0] + bez[1] + bez[2] + bez[3]), 360, 1e-3);
  // "PN-EN" sets the multiplier back to 1,35; it is offered while 1,2 is
  // stored, and "1,0" once 1,35 is.
  praca = [](wyniki::TFormCW& d) { d.SpeedButtonEN.Click(); };
  okno->CiezarSlupow.Click();
  EXPECT_EQ(dialogi, 2);
  EXPECT_EQ(linie.at(1), "3. 26 kN/m^3 (Słup(Inny))");
  EXPECT_TRUE(en);
  EXPECT_FLOAT_EQ(MnoznikWPliku(), 1.35f);
  const std::vector<double> z = RZ();
  ASSERT_EQ(z.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    const double c = i < 2 ? kCiezarProstokatnego : CiezarOkraglego(26);
    EXPECT_NEAR(z[i] - bez[i], c, 1e-3) << i;
  }
  praca = nullptr;
  okno->CiezarSlupow.Click();
  okno->CiezarSlupow.Click();
  EXPECT_EQ(dialogi, 3);
  EXPECT_FALSE(en);
}

// "Anuluj" after a change: the item stays unticked, the reactions, .TYP and
// the task record as they were.
TEST_F(CiezarSlupow, CancelChangesNothing) {
  ASSERT_NO_FATAL_FAILURE(PlytaNaSlupach());
  const std::vector<double> przed = RZ();
  praca = [](wyniki::TFormCW& d) {
    d.ListBox1.SetItemIndex(0);
    d.ListBox1.Click();
    d.EditGam.SetText("30");
    d.SpeedButtonZmien.Click();
    d.SpeedButtonEN.Click();
    d.SpeedButtonAnuluj.Click();
  };
  okno->CiezarSlupow.Click();
  EXPECT_EQ(dialogi, 1);
  EXPECT_FALSE(okno->CiezarSlupow.Checked());
  EXPECT_FALSE(wyniki::Stan().Menu.CiezarSlupow);
  EXPECT_EQ(RZ(), przed);
  const std::vector<TTypPodpory> t = Typy();
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[1].CiezarDolnego, 24);
  EXPECT_EQ(t[2].CiezarDolnego, 0);
  EXPECT_EQ(MnoznikWPliku(), 0.0f);
}

// A two-layer wall type (kind 41), its lower layer of 29961 MPa (C20/25
// by its relation), its upper one of 29960 MPa (no class), neither with a
// unit weight: two lines of one number, the lower first, each at 25. The
// upper line changed to 18 kN/m³ reaches only the upper layer's weight
// (offset 104) at OK; the lower one is written back as the 25 it was
// listed with. The multiplier's arrow goes down from 1,05 to 1, not 0,95.
TEST_F(CiezarSlupow, TwoLayerWallListsAndStoresEachLayer) {
  TTypPodpory sciana{};
  sciana.Rodzaj = TRodzajPodpory::ScianaDwuwarstwowa;
  sciana.DolnyModul = 29961;
  sciana.GornyModul = 29960;
  sciana.GornyWymiarX = 0.25;
  ASSERT_NO_FATAL_FAILURE(PlytaNaSlupach({sciana}));
  praca = [](wyniki::TFormCW& d) {
    d.ListBox1.SetItemIndex(3);
    d.ListBox1.Click();
    EXPECT_EQ(d.EditGam.Text(), "25 kN/m^3");
    d.EditGam.SetText("18");
    d.SpeedButtonZmien.Click();
    d.EditMnoz.SetText("1,05");
    d.UpDownMnoz.UserClick(ui::btPrev);
    EXPECT_EQ(d.EditMnoz.Text(), "1");
  };
  okno->CiezarSlupow.Click();
  ASSERT_EQ(dialogi, 1);
  EXPECT_EQ(linie, (std::vector<std::string>{"2. 24 kN/m^3 (Słup(C30/37))", "3. 25 kN/m^3 (Słup(Inny))",
                                             "4. 25 kN/m^3 (Dolna część(C20/25))",
                                             "4. 25 kN/m^3 (Górna część(Inny))"}));
  const std::vector<TTypPodpory> t = Typy();
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(t[3].GornyWymiarY, 18) << "the upper layer's unit weight";
  EXPECT_EQ(t[3].CiezarDolnego, 25) << "the lower layer's, as listed";
  EXPECT_EQ(t[3].GornyWymiarX, 0.25) << "the rest of the record as it was";
  EXPECT_EQ(t[3].DolnyModul, 29961);
  EXPECT_EQ(t[2].CiezarDolnego, 25);
  EXPECT_FLOAT_EQ(MnoznikWPliku(), 1.0f);
}

}  // namespace
}  // namespace qd6::droga
