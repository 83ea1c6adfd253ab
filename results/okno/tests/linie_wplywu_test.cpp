// The dialog of the load cases of an influence line on a portal frame
// solved by the real editor and solver: five cases, two permanent (one of
// them "Stały(1)"), two positions of a moving load and one variable case
// that the dialog does not offer.
#include <filesystem>
#include <string>
#include <vector>

#include "common/naglowek_zadania.h"
#include "editor/okno/przyklad/rama_przykladowa.h"
#include "results/okno/linie_wplywu.h"
#include "results/okno/tests/listy_testowe.h"

namespace qd6::wyniki::test {
namespace {

class LinieWplywu : public Listy {
 protected:
  void SetUp() override {
    Listy::SetUp();
    const bool ok = RozwiazZadanie(folder_, "Ruchome", [](const std::string& f, const std::string& n) {
      if (!edytor::przyklad::ZapiszRamePortalowa(f, n)) return false;
      const std::string baza = (std::filesystem::path(f) / n).string();
      std::vector<TSchematObciazen> war;
      PlikZadania plikWar(baza + ".WAR", sizeof(TSchematObciazen));
      if (plikWar.CzytajWszystkie(war) != StanPliku::Ok || war.empty()) return false;
      const TSchematObciazen wzor = war[0];
      war.clear();
      const std::pair<const char*, std::uint8_t> przypadki[] = {
          {"Ciężar", AtrStaly}, {"Wyposażenie", AtrStaly1}, {"Siła w 1", AtrWarunkowy},
          {"Wiatr", AtrZmienny}, {"Siła w 2", AtrWarunkowy}};
      for (const auto& [nazwa, atrybut] : przypadki) {
        TSchematObciazen z = wzor;
        z.Nazwa.Ustaw(nazwa);
        z.Atrybut = atrybut;
        war.push_back(z);
      }
      PlikZadania ogl(baza + ".OGL", sizeof(TNaglowekZadania));
      TNaglowekZadania h{};
      if (CzytajNaglowekZadania(ogl, h) != StanPliku::Ok) return false;
      h.LiczbaSchematow = 5;
      return ZapiszNaglowekZadania(ogl, h) == StanPliku::Ok && plikWar.ZapiszWszystkie(war) == StanPliku::Ok;
    });
    ASSERT_TRUE(ok) << "the editor and the solver did not solve the task";
    ::setenv("QD6_REGISTRY", (folder_ / "registry.ini").c_str(), 1);
    okno = Otworz("Ruchome");
  }
  static std::vector<std::string> Wiersze(const ui::CheckListBox& l) {
    std::vector<std::string> v;
    for (int i = 0; i < l.Items().Count(); ++i) v.push_back(l.Items()[i]);
    return v;
  }
  static std::vector<bool> Znaczniki(const ui::CheckListBox& l) {
    std::vector<bool> v;
    for (int i = 0; i < l.Items().Count(); ++i) v.push_back(l.Checked(i));
    return v;
  }
  std::unique_ptr<TFormWyniki> okno;
};

// The rows name each case by its number in the task; permanent ones
// (code 1 and code 10) unticked, the moving positions ticked; the
// variable case is in neither list.
TEST_F(LinieWplywu, OffersPermanentAndMovingCasesByNumber) {
  TFormLinie d(Stan(), 1);
  d.FormActivate();
  EXPECT_EQ(d.Caption(), "Linie wpływu");
  EXPECT_EQ(Wiersze(d.CheckListBoxSt), (std::vector<std::string>{"1.Ciężar", "2.Wyposażenie"}));
  EXPECT_EQ(Znaczniki(d.CheckListBoxSt), (std::vector<bool>{false, false}));
  EXPECT_EQ(Wiersze(d.CheckListBoxZm), (std::vector<std::string>{"3.Siła w 1", "5.Siła w 2"}));
  EXPECT_EQ(Znaczniki(d.CheckListBoxZm), (std::vector<bool>{true, true}));
  EXPECT_TRUE(d.CheckBoxStale.Enabled());
  d.ButtonOK.Click();
  EXPECT_EQ(d.GetModalResult(), ui::mrOk);
  EXPECT_EQ(d.ListaPrzebiegow, (std::vector<std::int32_t>{0, 0, 3, 0, 3}));
  // A node's line of a frame in its X-Z plane starts with the translation
  // across it (component 2); element lines start with the first component.
  EXPECT_EQ(d.SkladowaWykresu, 2);
  TFormLinie e(Stan(), 3);
  e.FormActivate();
  e.ButtonOK.Click();
  EXPECT_EQ(e.SkladowaWykresu, 1);
}

// "Dodać stałe" and "Zamień ustalenia" invert every row of their list, so
// a second click restores the first checks; a row ticked by hand counts.
TEST_F(LinieWplywu, InvertingTheChecksChoosesTheCases) {
  TFormLinie d(Stan(), 7);
  d.FormActivate();
  d.CheckBoxStale.Click();
  d.ButtonOK.Click();
  EXPECT_EQ(d.ListaPrzebiegow, (std::vector<std::int32_t>{1, 1, 3, 0, 3}));
  d.CheckBoxStale.Click();
  d.ButtonOK.Click();
  EXPECT_EQ(d.ListaPrzebiegow, (std::vector<std::int32_t>{0, 0, 3, 0, 3}));
  d.CheckListBoxSt.UserToggle(1);
  d.SpeedButtonZmien.Click();
  EXPECT_EQ(Znaczniki(d.CheckListBoxZm), (std::vector<bool>{false, false}));
  d.CheckListBoxZm.UserToggle(1);
  d.ButtonOK.Click();
  EXPECT_EQ(d.ListaPrzebiegow, (std::vector<std::int32_t>{0, 1, 0, 0, 3}));
}

TEST_F(LinieWplywu, CancelChoosesNothing) {
  TFormLinie d(Stan(), 1);
  d.FormActivate();
  d.SpeedButtonAnuluj.Click();
  EXPECT_EQ(d.GetModalResult(), ui::mrAbort);
  EXPECT_TRUE(d.ListaPrzebiegow.empty());
}

}  // namespace
}  // namespace qd6::wyniki::test
