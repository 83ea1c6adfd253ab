// "Raport" of the "Ogólne" menu on the example portal frame: the summary's
// lines counted by hand from the task's files, and the topic edited from
// the list's heading kept in the task.
#include <string>
#include <vector>

#include "common/rekordy_modelu.h"
#include "editor/okno/raport_modelu.h"
#include "editor/okno/tests/okno_testowe.h"
#include "ui/aplikacja.h"

namespace qd6::edytor::test {
namespace {

class RaportModelu : public TestOkna {
 protected:
  void TearDown() override {
    ui::App().ModalHandler = nullptr;
    TestOkna::TearDown();
  }
};

// The portal (4 nodes, 3 bars, 1 material, 1 section, 1 support type, 2
// supported feet, 1 load case) with the beam hinged at its first end, the
// right column removed and one hinge type in .TYG: the removed bar and
// the hinge have their lines, a file of no record a line of 0, the counts
// that are 0 (plane elements, thicknesses) none.
TEST_F(RaportModelu, SummaryCountsWhatTheTaskHoldsAndTheHeadingEditsTheTopic) {
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  std::vector<TPret> prety;
  ASSERT_EQ(E().Pliki().BEL.CzytajWszystkie(prety), StanPliku::Ok);
  prety[1].Koniec1 = 1;
  prety[2].Wezel1 = -prety[2].Wezel1;
  ASSERT_EQ(E().Pliki().BEL.ZapiszWszystkie(prety), StanPliku::Ok);
  ASSERT_EQ(E().Pliki().TYG.ZapiszWszystkie(std::vector<TTypPrzegubu>{TTypPrzegubu{}}), StanPliku::Ok);
  ASSERT_EQ(E().Pliki().WIE.ZapiszWszystkie(std::vector<TZwolnienieStopni>{}), StanPliku::Ok);
  auto f = OtworzRame(false);
  f->SpeedButtonOgolne.Click();
  ASSERT_TRUE(f->Raport.Visible());
  std::vector<std::string> wiersze;
  std::string naglowek, poEdycji;
  ui::App().ModalHandler = [&](ui::Form& okno) {
    if (auto* o = dynamic_cast<TFormOpis*>(&okno)) {
      o->EditOpis.SetText("Most nad rzeką");
      o->ButtonOk.Click();
      return;
    }
    auto& r = dynamic_cast<TFormRaport&>(okno);
    for (int i = 0; i < r.ListBoxLista.Items().Count(); ++i) wiersze.push_back(r.ListBoxLista.Items()[i]);
    naglowek = r.HeaderControlLista.Sections.at(0).Text;
    r.HeaderControlLista.UserClickSection(0);
    poEdycji = r.HeaderControlLista.Sections.at(0).Text;
    r.ButtonOK.Click();
  };
  f->Raport.Click();
  EXPECT_EQ(wiersze, (std::vector<std::string>{
                         "Rodzaj: Rama_płaska",
                         "Liczby:",
                         "  węzłów           : 4",
                         "  prętów           : 2",
                         "  usun.prętów : 1",
                         "  materiałów       : 1",
                         "  przekrojów       : 1",
                         "  typów_przegubów  : 1",
                         "  przeg.w_belkach  : 1",
                         "  typów_podpór     : 1",
                         "  węzłow_podpartych: 2",
                         "  węzłów_z_więzami : 0",
                         "  obciążeń         : 1",
                     }));
  EXPECT_EQ(naglowek, "Rama portalowa");
  EXPECT_EQ(poEdycji, "Most nad rzeką");
  EXPECT_EQ(NaglowekZPliku().Temat.Tekst(), "Most nad rzeką");
}

// The heading is the topic's first 20 characters (letters, not bytes).
TEST_F(RaportModelu, HeadingIsTheFirstTwentyCharactersOfTheTopic) {
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  TNaglowekZadania h = NaglowekZPliku();
  h.Temat.Ustaw("Żelbetowa rama hali nr 2");
  ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  auto f = OtworzRame(false);
  std::string naglowek;
  ui::App().ModalHandler = [&](ui::Form& okno) {
    auto& r = dynamic_cast<TFormRaport&>(okno);
    naglowek = r.HeaderControlLista.Sections.at(0).Text;
    r.ButtonOK.Click();
  };
  f->Raport.Click();
  EXPECT_EQ(naglowek, "Żelbetowa rama hali ");
}

}  // namespace
}  // namespace qd6::edytor::test
