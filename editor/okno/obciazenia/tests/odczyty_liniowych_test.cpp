// "Odczyt liniowych" of the line-load menu in the window: the what-to-write
// dialog first, then mouse picks label the open case's line loads.
//
// A beam of three 3 m bars along X (nodes 1..4 at x = 0, 3, 6, 9 m, in XZ):
// bars 1 and 2 carry type 1 "Stałe", pZ = -10 kN/m at both ends; bar 3
// carries type 2 "Rosnące", pZ from -4 to -8 kN/m along its run.
#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "editor/obciazenia/odczyty_liniowych.h"
#include "editor/okno/obciazenia/obciazenia_okna.h"
#include "editor/okno/obciazenia/okno_co_pisac.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/obciazenia/okno_obciazen.h"
#include "editor/okno/obciazenia/panel_obciazen.h"
#include "editor/okno/przyklad/rama_przykladowa.h"
#include "editor/okno/szkic.h"
#include "editor/okno/podpory/tests/okno_podpor_test.h"
#include "ui/canvas_recording.h"

namespace qd6::edytor::test {
namespace {

namespace ob = obciazenia;

class OdczytyLiniowych : public OknoPodpor {
 protected:
  void SetUp() override {
    OknoPodpor::SetUp();
    ASSERT_TRUE(przyklad::ZapiszRamePlaska(folder_.string(), "Test", {{0, 0, 0}, {3, 0, 0}, {6, 0, 0}, {9, 0, 0}},
                                           {{1, 2}, {2, 3}, {3, 4}}, {1}));
    PlikiZadania& pl = E().Pliki();
    TTypLinii stale{}, rosnace{};
    stale.Opis.Ustaw("Stałe");
    stale.Rodzaj = TRodzajLinii::rlLiniowe;
    stale.PoczatekSily[2] = stale.KoniecSily[2] = -10;
    rosnace.Opis.Ustaw("Rosnące");
    rosnace.Rodzaj = TRodzajLinii::rlLiniowe;
    rosnace.PoczatekSily[2] = -4, rosnace.KoniecSily[2] = -8;
    ASSERT_EQ(pl.TYL.ZapiszWszystkie(std::vector<TTypLinii>{stale, rosnace}), StanPliku::Ok);
    auto obc = [](std::int32_t pret, std::int32_t typ) {
      TObcLiniowe r{};
      r.Element = pret, r.Schemat = 1, r.Typ = typ, r.Pozycja1 = 0, r.Pozycja2 = 1;
      return r;
    };
    ASSERT_EQ(pl.LIB.ZapiszWszystkie(std::vector<TObcLiniowe>{obc(1, 1), obc(2, 1), obc(3, 2)}), StanPliku::Ok);
    std::vector<TSchematObciazen> war;
    ASSERT_EQ(pl.WAR.CzytajWszystkie(war), StanPliku::Ok);
    war[0].LinioweNaPretach = 1;
    ASSERT_EQ(pl.WAR.ZapiszWszystkie(war), StanPliku::Ok);
    okno_ = std::make_unique<TFormDane>(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
    okno_->SetVisible(true);
    ASSERT_TRUE(EdycjaSchematu(*okno_, E()));
    // The what-to-write dialog: "Nazwa" and "Odległość" clicked as asked,
    // then "OK" (or "Anuluj").
    ui::App().ModalHandler = [this](ui::Form& d) {
      if (auto* p = dynamic_cast<TFormCoPisac*>(&d)) {
        ++dialogi_;
        if (p->CheckBoxNazwa.Checked() != nazwa_) p->CheckBoxNazwa.Click();
        if (p->CheckBoxOdl.Checked() != odleglosc_) p->CheckBoxOdl.Click();
        (anuluj_ ? static_cast<ui::Control&>(p->SpeedButtonAnuluj) : p->ButtonOK).Click();
        return;
      }
      d.SetModalResult(ui::mrOk);
    };
  }
  void TearDown() override {
    ui::App().ModalHandler = nullptr;
    if (okno_) {
      okno_->PrzyciskiObciazen->KoniecObc();
      okno_->SetVisible(false);
      okno_.reset();
    }
    OknoPodpor::TearDown();
  }
  ui::TPoint W(int n) { return E().Widok.PunktyWezlow.at(n - 1); }
  // A window of the mouse round the nodes given.
  void Okno(std::initializer_list<int> wezly) {
    int x1 = INT_MAX, y1 = INT_MAX, x2 = INT_MIN, y2 = INT_MIN;
    for (int w : wezly) x1 = std::min(x1, W(w).X), y1 = std::min(y1, W(w).Y), x2 = std::max(x2, W(w).X), y2 = std::max(y2, W(w).Y);
    okno_->PaintBoxSzkic.MouseDown(ui::mbLeft, {}, x1 - 6, y1 - 6);
    okno_->PaintBoxSzkic.MouseUp(ui::mbLeft, {}, x2 + 6, y2 + 6);
  }
  void Klik(int w) {
    okno_->PaintBoxSzkic.MouseDown(ui::mbLeft, {}, W(w).X, W(w).Y);
    okno_->PaintBoxSzkic.MouseUp(ui::mbLeft, {}, W(w).X, W(w).Y);
  }
  std::vector<std::string> Teksty() {
    ui::RecordingCanvas c(1200, 900);
    RysujSzkicModelu(E(), nullptr, c, 1200, 900);
    return c.Texts();
  }
  static int Ile(const std::vector<std::string>& t, const std::string& s) {
    return static_cast<int>(std::count(t.begin(), t.end(), s));
  }
  ObciazeniaOkna& O() { return *okno_->ObciazeniaStatyczne; }
  std::vector<const TOdczytRysunku*> Odczyty(RodzajOdczytu rodzaj) {
    std::vector<const TOdczytRysunku*> v;
    for (const TOdczytRysunku& o : E().Opisy.OdczytyRysunku)
      if (o.Rodzaj == rodzaj) v.push_back(&o);
    return v;
  }
  std::unique_ptr<TFormDane> okno_;
  bool nazwa_ = false, odleglosc_ = false, anuluj_ = false;
  int dialogi_ = 0;
};

// A window over the whole beam: the uniform loads of bars 1 and 2 get one
// label each at the bar, "pZ=-10kN/m"; the varying load of bar 3 gets two,
// at node 3 (the run's start, -4) and node 4 (its end, -8). With "Nazwa"
// each label starts with the type's number and name. "Pokaż odczyty" is
// ticked by the command and offered afterwards; unticking it hides them.
TEST_F(OdczytyLiniowych, BarsPickedAreLabelledAtTheirLoadsPlaces) {
  O().PopupMenuSilyL.Popup(0, 0);
  ASSERT_TRUE(O().OdczytLiniowych.Visible());
  EXPECT_FALSE(O().PokazOdczytyLin.Visible());
  nazwa_ = true;
  O().OdczytLiniowych.Click();
  EXPECT_EQ(dialogi_, 1);
  Okno({1, 4});
  okno_->SpeedButtonZakoncz.Click();
  EXPECT_EQ(Odczyty(kOdczytLiniowegoPreta).size(), 2u);
  const auto wezlowe = Odczyty(kOdczytLiniowegoWezla);
  ASSERT_EQ(wezlowe.size(), 2u);
  EXPECT_EQ(wezlowe[0]->DrugiNumer, 3);
  EXPECT_EQ(wezlowe[1]->DrugiNumer, 4);
  const std::vector<std::string> t = Teksty();
  EXPECT_EQ(Ile(t, "pZ=-10kN/m"), 2) << ::testing::PrintToString(t);
  EXPECT_EQ(Ile(t, "1.Stałe"), 2);
  EXPECT_EQ(Ile(t, "pZ=-4kN/m"), 1);
  EXPECT_EQ(Ile(t, "pZ=-8kN/m"), 1);
  EXPECT_EQ(Ile(t, "2.Rosnące"), 2);

  O().PopupMenuSilyL.Popup(0, 0);
  ASSERT_TRUE(O().PokazOdczytyLin.Visible());
  EXPECT_TRUE(O().PokazOdczytyLin.Checked());
  O().PokazOdczytyLin.Click();
  EXPECT_EQ(Ile(Teksty(), "pZ=-10kN/m"), 0);
}

// After "Automatycznie" of the distributed-loads dialog (which leaves its
// switch on) a window labels only distinct loads: bars 1 and 2 share type 1,
// so bar 1, picked first, is labelled and bar 2 is not; bar 3's type differs
// and gets its two labels. Labels picked one by one are not reduced again.
TEST_F(OdczytyLiniowych, AutomaticPlacementLabelsOnlyDistinctLoads) {
  E().Rysunek.Rozklad.OpisAutomatyczny = true;
  O().OdczytLiniowych.Click();
  Okno({1, 4});
  const auto pretowe = Odczyty(kOdczytLiniowegoPreta);
  ASSERT_EQ(pretowe.size(), 1u);
  EXPECT_EQ(pretowe[0]->Numer, 1);
  EXPECT_EQ(Odczyty(kOdczytLiniowegoWezla).size(), 2u);
  EXPECT_EQ(Ile(Teksty(), "pZ=-10kN/m"), 1);
  // The switch off again: the same window labels bar 2 as well.
  E().Rysunek.Rozklad.OpisAutomatyczny = false;
  Okno({1, 4});
  EXPECT_EQ(Odczyty(kOdczytLiniowegoPreta).size(), 2u);
  okno_->SpeedButtonZakoncz.Click();
}

// "Anuluj" in the dialog starts no pick and leaves the switches: a window
// afterwards labels nothing, and the next dialog opens with "Nazwa" as it
// was left by the last "OK" (unticked).
TEST_F(OdczytyLiniowych, CancelledDialogStartsNoPick) {
  anuluj_ = true;
  nazwa_ = true;
  O().OdczytLiniowych.Click();
  EXPECT_FALSE(okno_->SpeedButtonZakoncz.Visible());
  Okno({1, 4});
  EXPECT_TRUE(E().Opisy.OdczytyRysunku.empty());
  EXPECT_FALSE(O().PiszNazweOdczytu);
  EXPECT_FALSE(E().Rysunek.OdczytyLiniowychWidoczne);
}

// "Odległość": a segment from node 1 to node 3 runs over bars 1 and 2 of
// one uniform type: one label, at node 1, "L=6m" and "pZ=-10kN/m", with
// small squares at nodes 1 and 3. A segment along bar 3 meets one type whose
// values differ at its two ends: "Tych obciążeń nie czyta z długością",
// the switch is cleared and the pick ends.
TEST_F(OdczytyLiniowych, RunBetweenTwoNodesIsReadWithItsLength) {
  odleglosc_ = true;
  O().OdczytLiniowych.Click();
  Klik(1);
  Klik(3);
  const auto z = Odczyty(kOdczytLiniowegoZDlugoscia);
  ASSERT_EQ(z.size(), 1u);
  EXPECT_EQ(z[0]->DrugiNumer, 1);
  EXPECT_EQ(z[0]->TrzeciNumer, 3);
  EXPECT_DOUBLE_EQ(z[0]->Wartosc1, 6.0);
  const std::vector<std::string> t = Teksty();
  EXPECT_EQ(Ile(t, "L=6m"), 1) << ::testing::PrintToString(t);
  EXPECT_EQ(Ile(t, "pZ=-10kN/m"), 1);
  EXPECT_TRUE(komunikaty_.empty());

  Klik(3);
  Klik(4);
  ASSERT_EQ(komunikaty_.size(), 1u);
  EXPECT_EQ(komunikaty_[0].Naglowek, "INFORMACJA");
  EXPECT_EQ(komunikaty_[0].Linia1, "Tych obciążeń nie czyta z długością");
  EXPECT_FALSE(O().OdczytZDlugoscia);
  EXPECT_FALSE(okno_->SpeedButtonZakoncz.Visible());
  EXPECT_EQ(Odczyty(kOdczytLiniowegoZDlugoscia).size(), 1u);
}

}  // namespace
}  // namespace qd6::edytor::test
