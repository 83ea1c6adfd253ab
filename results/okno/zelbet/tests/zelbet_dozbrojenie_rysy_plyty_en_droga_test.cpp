// The crack group of the EN plate data dialog on the plate of the road
// tests designed: "Dozbroić ze wzg.na rysę" without .RYP opens the crack
// data dialog, whose variant names the group's label; the limits of the
// ticked sides reach the set's bytes 585 (top) and 586 (bottom) of .ZBO,
// read back byte by byte; unticking both sides unticks the group and
// clears both bytes.
#include <filesystem>
#include <string>
#include <vector>

#include "common/rekordy_zbrojenia_plyt.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_en.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_plyty_en.h"
#include "results/design/zelbet_plyt/zelbet_plyt_warianty_do_rys.h"
#include "results/okno/tests/plyta_zelbetowa_w_oknie.h"
#include "results/okno/zelbet/zelbet_okna.h"
#include "results/wyniki.h"
#include "testy_wsparcie/bajty_pliku.h"
#include "testy_wsparcie/klawisze_dialogu.h"
#include "ui/aplikacja.h"

namespace qd6::droga {
namespace {

class DozbrojenieRysyEN : public PlytaZelbetowaWOknie {
 protected:
  // "WgPNEN_Bet" with the EN plate dialog answered by `dialog`, the crack
  // data dialog by choosing the first variant and OK; the crack dialogs shown.
  int DaneZelb(const std::function<void(wyniki::TFormDaneZelbEN&)>& dialog) {
    auto poprzedni = ui::App().ModalHandler;
    int rysy = 0;
    ui::App().ModalHandler = [&](ui::Form& f) {
      if (auto* d = dynamic_cast<wyniki::TFormDaneZelbEN*>(&f)) return dialog(*d);
      if (auto* r = dynamic_cast<wyniki::TFormRysyPlytyEN*>(&f)) {
        ++rysy;
        r->SpeedButtonWybierz.Click();
        return r->ButtonOK.Click();
      }
      if (auto* c = dynamic_cast<wyniki::TFormDoRys*>(&f)) {
        c->CheckListBox.UserToggle(0);
        return c->ButtonOK.Click();
      }
      poprzedni(f);
    };
    P().Zelbet->Pozycja("WgPNEN_Bet")->Click();
    ui::App().ModalHandler = poprzedni;
    return rysy;
  }
  std::vector<unsigned char> Zbo() { return testy::BajtyPliku(folder_ / "Test.ZBO"); }
};

TEST_F(DozbrojenieRysyEN, GranicaDoluDoZboIOdznaczenieObuStron) {
  PlytaZaprojektowana(3);
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_FALSE(std::filesystem::exists(folder_ / "Test.RYP"));
  const int rysy = DaneZelb([&](wyniki::TFormDaneZelbEN& d) {
    // No .RYP counts as no records: the first set may ask for cracks.
    EXPECT_TRUE(d.CheckBoxRysy.Visible());
    EXPECT_FALSE(d.CheckBoxRysy.Checked());
    EXPECT_FALSE(d.CheckBoxGora.Visible());
    EXPECT_FALSE(d.SpeedButtonDaneDoRys.Visible());
    d.CheckBoxRysy.Click();
    EXPECT_TRUE(d.CheckBoxRysy.Checked());
    EXPECT_TRUE(d.CheckBoxGora.Checked());
    EXPECT_TRUE(d.CheckBoxDol.Checked());
    // Nothing stored: both sides at "0,3 mm".
    EXPECT_EQ(d.ComboBoxGora.Text(), "0,3 mm");
    EXPECT_EQ(d.ComboBoxDol.Text(), "0,3 mm");
    EXPECT_TRUE(d.SpeedButtonDaneDoRys.Visible());
    ASSERT_EQ(w.ZelbetPlyt.WariantyDoRys, std::vector<std::int32_t>{1});
    EXPECT_TRUE(d.LabelWariant.Visible());
    EXPECT_EQ(d.LabelWariant.Caption().substr(0, 2), "1.");
    testy::WybierzPozycje(d.ComboBoxDol, "0,2 mm");
    d.CheckBoxGora.Click();
    EXPECT_FALSE(d.ComboBoxGora.Visible());
    EXPECT_TRUE(d.CheckBoxRysy.Checked()) << "the bottom is still ticked";
    d.ButtonOK.Click();
  });
  EXPECT_EQ(rysy, 1);
  EXPECT_TRUE(std::filesystem::exists(folder_ / "Test.RYP"));
  std::vector<unsigned char> b = Zbo();
  ASSERT_EQ(b.size(), sizeof(TZbrojenieObszaru));
  EXPECT_EQ(b[585], 0) << "top unticked";
  EXPECT_EQ(b[586], 2) << "\"0,2 mm\" is the second item";

  // Opened again: the stored bottom limit with the variant of .RYP; the
  // top, unstored, offers "0,3 mm". Both sides unticked untick the group.
  const int znow = DaneZelb([&](wyniki::TFormDaneZelbEN& d) {
    EXPECT_TRUE(d.CheckBoxRysy.Checked());
    EXPECT_EQ(d.ComboBoxDol.Text(), "0,2 mm");
    EXPECT_EQ(d.ComboBoxGora.Text(), "0,3 mm");
    EXPECT_EQ(d.LabelWariant.Caption().substr(0, 2), "1.");
    d.CheckBoxGora.Click();
    EXPECT_TRUE(d.CheckBoxRysy.Checked());
    d.CheckBoxDol.Click();
    EXPECT_FALSE(d.CheckBoxRysy.Checked());
    EXPECT_FALSE(d.LabelWariant.Visible());
    EXPECT_TRUE(w.ZelbetPlyt.WariantyDoRys.empty());
    d.ButtonOK.Click();
  });
  EXPECT_EQ(znow, 0) << ".RYP holds the set's record";
  b = Zbo();
  ASSERT_EQ(b.size(), sizeof(TZbrojenieObszaru));
  EXPECT_EQ(b[585], 0);
  EXPECT_EQ(b[586], 0);
}

// A stored limit whose crack variant the task no longer has is dropped on
// activation, and the box is not ticked.
TEST_F(DozbrojenieRysyEN, WariantSpozaZadaniaZerujeGranice) {
  PlytaZaprojektowana(3);
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  const PlikZadania zbo = w.Plik("ZBO", sizeof(TZbrojenieObszaru));
  TZbrojenieObszaru z{};
  ASSERT_EQ(zbo.Czytaj(0, z), StanPliku::Ok);
  z.RysaGora = 4;
  z.RysaDol = 1;
  ASSERT_EQ(zbo.Zapisz(0, z), StanPliku::Ok);
  TRysaPlyty r{};
  r.Wariant = w.LiczbaWariantow() + 1;
  ASSERT_EQ(w.Plik("RYP", sizeof(TRysaPlyty)).Zapisz(0, r), StanPliku::Ok);
  (void)DaneZelb([&](wyniki::TFormDaneZelbEN& d) {
    EXPECT_FALSE(d.CheckBoxRysy.Checked());
    EXPECT_EQ(d.GetModalResult(), 0);
    d.ButtonOK.Click();
  });
  const std::vector<unsigned char> b = Zbo();
  ASSERT_EQ(b.size(), sizeof(TZbrojenieObszaru));
  EXPECT_EQ(b[585], 0);
  EXPECT_EQ(b[586], 0);
}

}  // namespace
}  // namespace qd6::droga
