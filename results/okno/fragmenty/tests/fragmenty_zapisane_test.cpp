// The saved fragments of the results window on the steel sheet of the
// group tests (results/okno/fragmenty/tests/fragmenty_grup_test.cpp has the model):
// "Zapisz fragment" appends a block to .FRA, read back as text;
// "Czytaj fragment" lists the blocks and shows the one clicked; the stepper
// goes through them; a file that does not fit the model is erased.
#include <filesystem>
#include <fstream>

#include "komunikaty/okno_opisu_fragmentu.h"
#include "common/plik_tekstowy.h"
#include "results/dialogi/wybor_osi.h"
#include "results/okno/fragmenty/fragmenty_okna.h"
#include "results/okno/tests/arkusz_stali.h"

namespace qd6::wyniki::testy {
namespace {

class FragmentyZapisane : public ArkuszZGrupami {
 protected:
  // The group fragment of group g (1-based) alone.
  void Grupa(int g) {
    akcje["TFormWyborOsi"] = [g](ui::Form& f) {
      auto& d = static_cast<TFormWyborOsi&>(f);
      for (int i = 0; i < d.CheckListBox.Items().Count(); ++i)
        if (d.CheckListBox.Checked(i) != (i == g - 1)) {
          d.CheckListBox.UserSelect(i);
          d.CheckListBox.UserToggle(i);
        }
      d.ButtonOK.Click();
    };
    F().SpeedButtonFragment.Click();
    M().GrupyElem.Click();
  }
  std::filesystem::path Fra() const { return folder_ / "Test.FRA"; }
  std::vector<std::string> LinieFra() const {
    std::vector<std::string> l;
    EXPECT_TRUE(CzytajPlikTekstowy(Fra().string(), l));
    return l;
  }
  void PiszFra(const std::vector<std::string>& linie) {
    std::filesystem::remove(Fra());
    ASSERT_TRUE(DopiszPlikTekstowy(Fra().string(), linie));
  }
  // "Fragment" and the sub-items of "Czytaj fragment".
  std::vector<std::string> Zapisane() {
    F().SpeedButtonFragment.Click();
    std::vector<std::string> r;
    if (!M().CzytajFragment.Visible()) return r;
    for (int i = 0; i < M().CzytajFragment.Count(); ++i) r.push_back(M().CzytajFragment.Items(i)->Caption());
    return r;
  }
};

// Two fragments saved: the dialog proposes "Fragment nr 1" with no count
// and no "Usuń" the first time, "Fragment nr 2" and "Liczba fragmentów: 1"
// the second; the file holds the two blocks as typed (the kind 5 of the
// group fragment, the bar flags in bar order, then the plane elements).
TEST_F(FragmentyZapisane, ZapisIOdczyt) {
  std::vector<std::string> dialog;
  akcje["TFormOpisFrag"] = [&dialog](ui::Form& f) {
    auto& d = static_cast<TFormOpisFrag&>(f);
    dialog.push_back(d.EditOpis.Text() + "|" + (d.Label2.Visible() ? d.Label2.Caption() : "") + "|" +
                     (d.ButtonUsun.Visible() ? "Usuń" : ""));
    if (d.EditOpis.Text() == "Fragment nr 2") d.EditOpis.SetText("Prawa strona");
    d.BitBtnZapisz.Click();
  };
  F().SpeedButtonFragment.Click();
  EXPECT_FALSE(M().ZapiszFragment.Visible()) << "only while a fragment is shown";
  EXPECT_FALSE(M().CzytajFragment.Visible());
  Grupa(1);
  F().SpeedButtonFragment.Click();
  ASSERT_TRUE(M().ZapiszFragment.Visible());
  M().ZapiszFragment.Click();
  Grupa(2);
  F().SpeedButtonFragment.Click();
  M().ZapiszFragment.Click();
  EXPECT_EQ(dialog, (std::vector<std::string>{"Fragment nr 1||", "Fragment nr 2|Liczba fragmentów: 1|Usuń"}));
  EXPECT_EQ(LinieFra(), (std::vector<std::string>{"Fragment nr 1", "5", "B1", "B0", "P1", "P0", "Prawa strona", "5",
                                                   "B0", "B0", "P0", "P1"}));

  M().CalyModelFrag.Click();
  EXPECT_EQ(Zapisane(), (std::vector<std::string>{"1.Fragment nr 1", "2.Prawa strona"}));
  M().CzytajFragment.Items(0)->Click();
  EXPECT_EQ(Pokazane(), (std::array<bool, 4>{true, false, true, false}));
  EXPECT_EQ(F().SpeedButtonFragment.Caption(), "1.Frag");
  EXPECT_EQ(F().SpeedButtonFragment.GetFont().Color, ui::clPurple);
  EXPECT_EQ(Stan().Rysunek.StanFragmentu, 5);
  EXPECT_TRUE(F().UpDownPrz.Visible());
  // The stepper: the second saved fragment, round to the first. Both are
  // group fragments (kind 5), so each press also steps the single group
  // (2 the last one chosen, then 1, then 2) and that group is what stays
  // shown: the left element with the bar 3–6, then the right element.
  F().UpDownPrz.UserClick(ui::btNext);
  EXPECT_EQ(M().ZapisanyFragment, 2);
  EXPECT_EQ(Pokazane(), (std::array<bool, 4>{true, false, true, false}));
  EXPECT_EQ(F().SpeedButtonFragment.Caption(), "1.Grupa");
  F().UpDownPrz.UserClick(ui::btNext);
  EXPECT_EQ(M().ZapisanyFragment, 1);
  EXPECT_EQ(Pokazane(), (std::array<bool, 4>{false, false, false, true}));
  EXPECT_EQ(F().SpeedButtonFragment.Caption(), "2.Grupa");
}

// Saved fragments of bar sections (kind 8): one press of the stepper moves
// both the saved fragment (1 to 2: the right element alone) and the single
// section (none to 1), whose bars, both of the sheet's one section, join
// the elements the saved fragment shows.
TEST_F(FragmentyZapisane, OneStepMovesTheSavedFragmentAndTheSection) {
  PiszFra({"Lewa", "8", "B1", "B0", "P1", "P0", "Prawa", "8", "B0", "B0", "P0", "P1"});
  ASSERT_EQ(Zapisane().size(), 2u);
  M().CzytajFragment.Items(0)->Click();
  ASSERT_EQ(Pokazane(), (std::array<bool, 4>{true, false, true, false}));
  ASSERT_EQ(Stan().Rysunek.StanFragmentu, 8);
  F().UpDownPrz.UserClick(ui::btNext);
  EXPECT_EQ(M().ZapisanyFragment, 2);
  EXPECT_EQ(M().PrzekrojFragmentu, 1);
  EXPECT_EQ(Pokazane(), (std::array<bool, 4>{true, true, false, true}));
  std::vector<TPrzekroj> prz;
  ASSERT_EQ(P().PRZ.CzytajWszystkie(prz), StanPliku::Ok);
  ASSERT_EQ(prz.size(), 1u);
  EXPECT_EQ(F().SpeedButtonFragment.Caption(), "1." + prz[0].Nazwa.Tekst());
}

// A file written by hand: block 1 has fewer flag lines than the model has
// elements (the missing ones read as hidden) and a two-character line that
// is no description; block 2 is read after it all the same.
TEST_F(FragmentyZapisane, BlokPoKrotszym) {
  PiszFra({"Krótki", "1", "B0", "xx", "Drugi", "12", "B0", "B1"});
  EXPECT_EQ(Zapisane(), (std::vector<std::string>{"1.Krótki", "2.Drugi"}));
  M().CzytajFragment.Items(1)->Click();
  EXPECT_EQ(Pokazane(), (std::array<bool, 4>{false, true, false, false}));
  EXPECT_EQ(Stan().Rysunek.StanFragmentu, 12);
}

// More bar lines than the model has bars: the file does not fit and is
// erased; what is shown stays.
TEST_F(FragmentyZapisane, PlikNiepasujacyUsuniety) {
  PiszFra({"Stary model", "1", "B0", "B0", "B1", "P1", "P1"});
  ASSERT_EQ(Zapisane().size(), 1u);
  M().CzytajFragment.Items(0)->Click();
  EXPECT_FALSE(std::filesystem::exists(Fra()));
  EXPECT_EQ(Pokazane(), (std::array<bool, 4>{true, true, true, true}));
  EXPECT_TRUE(Zapisane().empty());
}

// "Usuń" in the description dialog: answered "Nie" the file stays, "Tak"
// erases it and the proposal becomes "Fragment nr 1"; "Anuluj" then saves
// nothing.
TEST_F(FragmentyZapisane, UsunOpisy) {
  PiszFra({"Jeden", "1", "B1", "B1", "P1", "P1", "Dwa", "1", "B1", "B1", "P1", "P1"});
  std::string po;
  akcje["TFormOpisFrag"] = [this, &po](ui::Form& f) {
    auto& d = static_cast<TFormOpisFrag&>(f);
    odpowiedzTak = true;  // the first button, "Nie"
    d.ButtonUsun.Click();
    EXPECT_TRUE(std::filesystem::exists(Fra()));
    EXPECT_EQ(d.EditOpis.Text(), "Fragment nr 3");
    odpowiedzTak = false;  // "Tak"
    d.ButtonUsun.Click();
    po = d.EditOpis.Text() + "|" + (d.ButtonUsun.Visible() ? "Usuń" : "");
    d.BitBtnAnuluj.Click();
  };
  Grupa(1);
  F().SpeedButtonFragment.Click();
  M().ZapiszFragment.Click();
  ASSERT_GE(wiadomosci.size(), 2u);
  EXPECT_EQ(wiadomosci.back().naglowek, "PYTANIE");
  EXPECT_EQ(wiadomosci.back().tekst, "Usunąć opisy fragmentów?");
  EXPECT_EQ(po, "Fragment nr 1|");
  EXPECT_FALSE(std::filesystem::exists(Fra()));
}

}  // namespace
}  // namespace qd6::wyniki::testy
