// Fragments by coordinate ranges, by construction axes and levels, the
// hidden part shown in place of the shown one, the support fragments of
// Ctrl+P and the outline of the hidden part. The real Tobrin6 is driven by
// a script and the fragment it shows is saved to .FRA and read back; the
// window in the test's process where the shown nodes or the sketch are
// looked at.
//
// The portal frame of the example: nodes 1 (0, 0, 0), 2 (0, 0, 3),
// 3 (6, 0, 3), 4 (6, 0, 0); bars 1 (1-2, left column), 2 (2-3, beam),
// 3 (3-4, right column); fixed at nodes 1 and 4; pick tolerance 0.01 m.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "common/plik_tekstowy.h"
#include "common/rekordy_modelu.h"
#include "common/rekordy_podpor.h"
#include "editor/edycja/fragmenty.h"
#include "editor/okno/edycja/fragmenty_okna.h"
#include "editor/okno/edycja/tests/fragmenty_testowe.h"
#include "platform/tests/uruchom_program.h"
#include "ui/aplikacja.h"
#include "ui/canvas_recording.h"

namespace qd6::edytor::test {
namespace {

class FragmentyPokazuTest : public FragmentyTestowe {
 protected:
  // The axes x = 0, x = 6 and the level z = 3 in .OSP, by the standard
  // point sets of the axes dialog.
  void TrzyOsie() {
    auto os = [](const char* nazwa, double p[3][3]) {
      TOsKonstrukcyjna o{};
      o.Nazwa.Ustaw(nazwa);
      for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 3; ++k) o.Punkty[i][k] = p[i][k];
      return o;
    };
    double x0[3][3] = {{0, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    double x6[3][3] = {{6, 0, 0}, {6, 1, 0}, {6, 0, 1}};
    double z3[3][3] = {{0, 0, 3}, {1, 0, 3}, {0, 1, 3}};
    ASSERT_EQ(E().Pliki().OSP.ZapiszWszystkie(
                  std::vector<TOsKonstrukcyjna>{os("Oś X=0", x0), os("Oś X=6", x6), os("Poziom Z=3", z3)}),
              StanPliku::Ok);
  }
};

const char* const kZapiszFragmentyPokazu =
    "click TFormDane.ZapiszFragment\n"
    "click TFormOpisFrag.BitBtnZapisz\n";

// One range typed into "Xmin" and confirmed with Enter is a plane x = c
// widened by the tolerance 0.01 m; the bars with both end nodes inside
// are kept (or, with "Usunąć", hidden). x = 5,995 reaches the nodes at 6
// (5,985 … 6,005), x = 5,985 does not (5,975 … 5,995).
TEST_F(FragmentyPokazuTest, CoordinateRangeKeepsOrRemovesTheBarsWithin) {
  struct Przypadek {
    const char* xmin;
    bool usun;
    const char* flagi;
  };
  const Przypadek przypadki[] = {
      {"0", false, "B1\r\nB0\r\nB0\r\n"},
      {"0", true, "B0\r\nB1\r\nB1\r\n"},
      {"5,995", false, "B0\r\nB0\r\nB1\r\n"},
      {"5,985", false, "B0\r\nB0\r\nB0\r\n"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(std::string(p.xmin) + (p.usun ? " Usunąć" : " Zostawić"));
    std::filesystem::remove(folder_ / "Test.FRA");
    ASSERT_EQ(Uruchom(std::string("click TFormDane.SpeedButtonFrag\n"
                                  "click TFormDane.FragWspolrzedne\n"
                                  "set TFormWyborXYZ.EditXmin ") +
                      p.xmin + "\nkey TFormWyborXYZ.EditXmin Enter\n" +
                      (p.usun ? "click TFormWyborXYZ.RadioButtonUsu\n" : "") + "click TFormWyborXYZ.ButtonOK\n" +
                      kZapiszFragmentyPokazu),
              0)
        << wynik_.Bledy;
    EXPECT_EQ(Fra(), std::string("Fragment nr 1\r\n3\r\n") + p.flagi);
  }
}

// A reversed range is not taken: the first "OK" puts the minimum into the
// maximum and leaves the dialog open, the second applies x = 6 (the right
// column). The arrow of a minimum stops at the maximum: seven steps up
// from 0 stop at 6, the plane of the right column again (7 would show
// nothing).
TEST_F(FragmentyPokazuTest, ReversedRangeIsCorrectedAndTheArrowStopsAtTheMaximum) {
  ASSERT_EQ(Uruchom("click TFormDane.SpeedButtonFrag\n"
                    "click TFormDane.FragWspolrzedne\n"
                    "set TFormWyborXYZ.EditXmin 6\n"
                    "set TFormWyborXYZ.EditXmax 0\n"
                    "click TFormWyborXYZ.ButtonOK\n"
                    "expect TFormWyborXYZ.EditXmax 6\n"
                    "click TFormWyborXYZ.ButtonOK\n" +
                    std::string(kZapiszFragmentyPokazu) +
                    "click TFormDane.CalyModelFrag\n"
                    "click TFormDane.FragWspolrzedne\n" +
                    [] {
                      std::string s;
                      for (int i = 0; i < 7; ++i) s += "click TFormWyborXYZ.UpDownXmin up\n";
                      return s;
                    }() +
                    "click TFormWyborXYZ.ButtonOK\n" +
                    kZapiszFragmentyPokazu),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(Fra(), "Fragment nr 1\r\n3\r\nB0\r\nB0\r\nB1\r\nFragment nr 2\r\n3\r\nB0\r\nB0\r\nB1\r\n");
}

// Ctrl+C shows the hidden part in place of the shown one: the beam of a
// saved fragment gives way to the two columns; on the whole model it does
// nothing. "Pokaż &usunięte" of the menu swaps them back: the beam.
TEST_F(FragmentyPokazuTest, CtrlCAndTheMenuItemSwapTheShownAndTheHiddenPart) {
  ASSERT_TRUE(ZapiszPlikTekstowy((folder_ / "Test.FRA").string(), {"Rygiel", "12", "B0", "B1", "B0"}));
  ASSERT_EQ(Uruchom("key TFormDane.ButtonZamknij Ctrl+C\n" + std::string(kZapiszFragmentyPokazu) +
                    "click TFormDane.SpeedButtonFrag\n"
                    "click TFormDane.ZapisanyFragment1\n"
                    "key TFormDane.ButtonZamknij Ctrl+C\n" +
                    kZapiszFragmentyPokazu +
                    "click TFormDane.SpeedButtonFrag\n"
                    "click TFormDane.PokazUsunFrag\n" +
                    kZapiszFragmentyPokazu),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(Fra(),
            "Rygiel\r\n12\r\nB0\r\nB1\r\nB0\r\n"
            "Fragment nr 2\r\n0\r\nB1\r\nB1\r\nB1\r\n"
            "Fragment nr 3\r\n12\r\nB1\r\nB0\r\nB1\r\n"
            "Fragment nr 4\r\n12\r\nB0\r\nB1\r\nB0\r\n");
}

// Ctrl+O opens "Wybór osi i poziomów" on the axes of .OSP: the bars lying
// in the planes of the checked ones are kept, or hidden with "Usunąć".
TEST_F(FragmentyPokazuTest, CtrlOKeepsOrRemovesTheBarsOfTheCheckedAxes) {
  ASSERT_NO_FATAL_FAILURE(TrzyOsie());
  struct Przypadek {
    const char* zaznacz;
    bool usun;
    const char* flagi;
  };
  const Przypadek przypadki[] = {
      {"tick TFormWyborOsi.CheckListBox Oś X=0\n", false, "B1\r\nB0\r\nB0\r\n"},
      {"tick TFormWyborOsi.CheckListBox Oś X=0\ntick TFormWyborOsi.CheckListBox Poziom Z=3\n", false,
       "B1\r\nB1\r\nB0\r\n"},
      {"tick TFormWyborOsi.CheckListBox Oś X=0\n", true, "B0\r\nB1\r\nB1\r\n"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.zaznacz);
    std::filesystem::remove(folder_ / "Test.FRA");
    ASSERT_EQ(Uruchom(std::string("key TFormDane.ButtonZamknij Ctrl+O\n") + p.zaznacz +
                      (p.usun ? "click TFormWyborOsi.RadioButtonUsun\n" : "") + "click TFormWyborOsi.ButtonOK\n" +
                      kZapiszFragmentyPokazu),
              0)
        << wynik_.Bledy;
    EXPECT_EQ(Fra(), std::string("Fragment nr 1\r\n4\r\n") + p.flagi);
  }
}

// With one axis checked the arrows beside "Fragment" show the axes one at
// a time: up from "Oś X=0" shows "Oś X=6" (the right column), up again the
// level z = 3 (the beam), up once more round to "Oś X=0".
TEST_F(FragmentyPokazuTest, ArrowsStepThroughTheAxesOneAtATime) {
  ASSERT_NO_FATAL_FAILURE(TrzyOsie());
  ASSERT_EQ(Uruchom("key TFormDane.ButtonZamknij Ctrl+O\n"
                    "tick TFormWyborOsi.CheckListBox Oś X=0\n"
                    "click TFormWyborOsi.ButtonOK\n"
                    "click TFormDane.UpDownPrz up\n" +
                    std::string(kZapiszFragmentyPokazu) + "click TFormDane.UpDownPrz up\n" + kZapiszFragmentyPokazu +
                    "click TFormDane.UpDownPrz up\n" + kZapiszFragmentyPokazu),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(Fra(),
            "Fragment nr 1\r\n4\r\nB0\r\nB0\r\nB1\r\n"
            "Fragment nr 2\r\n4\r\nB0\r\nB1\r\nB0\r\n"
            "Fragment nr 3\r\n4\r\nB1\r\nB0\r\nB0\r\n");
}

// J opens "Wybór grup elementów" on the groups of .GRP, both checked as
// read: the bars of the groups left checked are kept, or hidden with
// "Usunąć" (kind 5). By hand from the groups: "Słupy" alone is bars 1
// and 3, its removal bar 2, both groups all three bars; "Anuluj" shows
// nothing and leaves the groups' choice as it was (the next J with both
// checked shows all three).
TEST_F(FragmentyPokazuTest, JKeepsOrRemovesTheBarsOfTheCheckedGroups) {
  ASSERT_NO_FATAL_FAILURE(DwieGrupyRamy());
  struct Przypadek {
    const char* skrypt;
    const char* fra;
  };
  const Przypadek przypadki[] = {
      {"tick TFormWyborOsi.CheckListBox 2.Rygiel\nclick TFormWyborOsi.ButtonOK\n", "5\r\nB1\r\nB0\r\nB1\r\n"},
      {"tick TFormWyborOsi.CheckListBox 2.Rygiel\nclick TFormWyborOsi.RadioButtonUsun\n"
       "click TFormWyborOsi.ButtonOK\n",
       "5\r\nB0\r\nB1\r\nB0\r\n"},
      // Both groups, saved; then "Grupy elementow" of the menu with
      // "Słupy" unchecked: the beam alone.
      {"click TFormWyborOsi.ButtonOK\n"
       "click TFormDane.ZapiszFragment\nclick TFormOpisFrag.BitBtnZapisz\n"
       "click TFormDane.SpeedButtonFrag\nclick TFormDane.FragGrupyElem\n"
       "tick TFormWyborOsi.CheckListBox 1.Słupy\nclick TFormWyborOsi.ButtonOK\n",
       "5\r\nB1\r\nB1\r\nB1\r\nFragment nr 2\r\n5\r\nB0\r\nB1\r\nB0\r\n"},
      {"tick TFormWyborOsi.CheckListBox 1.Słupy\nclick TFormWyborOsi.SpeedButtonAnuluj\n"
       "key TFormDane.ButtonZamknij J\nclick TFormWyborOsi.ButtonOK\n",
       "5\r\nB1\r\nB1\r\nB1\r\n"},
      {"tick TFormWyborOsi.CheckListBox 1.Słupy\nclick TFormWyborOsi.SpeedButtonAnuluj\n",
       "0\r\nB1\r\nB1\r\nB1\r\n"},
  };

  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.skrypt);
    std::filesystem::remove(folder_ / "Test.FRA");
    ASSERT_EQ(Uruchom(std::string("key TFormDane.ButtonZamknij J\n") + p.skrypt + kZapiszFragmentyPokazu), 0) << wynik_.Bledy;
    EXPECT_EQ(Fra(), std::string("Fragment nr 1\r\n") + p.fra);
  }
  EXPECT_EQ(NazwyGrup(), (std::vector<std::string>{"Słupy", "Rygiel"}));
}

// With one group checked the arrows beside "Fragment" show the groups one
// at a time: up from "Słupy" shows "Rygiel" (bar 2), up again round to
// "Słupy" (bars 1 and 3).
TEST_F(FragmentyPokazuTest, ArrowsStepThroughTheGroupsOneAtATime) {
  ASSERT_NO_FATAL_FAILURE(DwieGrupyRamy());
  ASSERT_EQ(Uruchom("key TFormDane.ButtonZamknij J\n"
                    "tick TFormWyborOsi.CheckListBox 2.Rygiel\n"
                    "click TFormWyborOsi.ButtonOK\n"
                    "click TFormDane.UpDownPrz up\n" +
                    std::string(kZapiszFragmentyPokazu) + "click TFormDane.UpDownPrz up\n" + kZapiszFragmentyPokazu),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(Fra(),
            "Fragment nr 1\r\n5\r\nB0\r\nB1\r\nB0\r\n"
            "Fragment nr 2\r\n5\r\nB1\r\nB0\r\nB1\r\n");
}

// "Zmień nazwę" renames the selected group, written to .GRP at once; the
// item shows the number and the new name. Without .GRP the key J does
// nothing.
TEST_F(FragmentyPokazuTest, GroupRenamedInTheDialogAndNoGroupsNoFragment) {
  ASSERT_NO_FATAL_FAILURE(DwieGrupyRamy());
  ASSERT_EQ(Uruchom("key TFormDane.ButtonZamknij J\n"
                    "choose TFormWyborOsi.CheckListBox 2.Rygiel\n"
                    "click TFormWyborOsi.SpeedButtonNazwa\n"
                    "expect TFormOpis.EditOpis Rygiel\n"
                    "set TFormOpis.EditOpis Belka górna\n"
                    "click TFormOpis.ButtonOk\n"
                    "expect TFormWyborOsi.CheckListBox 2.Belka górna\n"
                    "click TFormWyborOsi.SpeedButtonAnuluj\n"),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(NazwyGrup(), (std::vector<std::string>{"Słupy", "Belka górna"}));

  std::filesystem::remove(folder_ / "Test.GRP");
  ASSERT_EQ(Uruchom("key TFormDane.ButtonZamknij J\n" + std::string(kZapiszFragmentyPokazu)),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(Fra(), "Fragment nr 1\r\n0\r\nB1\r\nB1\r\nB1\r\n");
}

// Ctrl+P in turn: "tylko Podpory" (both feet, nodes 1 and 4), "tylko
// Słupy" (node 1, the only foot on a column type), "tylko Ściany" has no
// wall support and is passed over, so the next Ctrl+P after the columns
// gives the whole model. "tylko Podpory" is offered while "[P] Podpory"
// is ticked.
TEST_F(FragmentyPokazuTest, CtrlPStepsSupportsColumnsAndTheWholeModel) {
  std::vector<TTypPodpory> typy;
  ASSERT_EQ(E().Pliki().TYP.CzytajWszystkie(typy), StanPliku::Ok);
  typy.push_back(typy.at(0));
  typy[0].Rodzaj = TRodzajPodpory::Slup;
  ASSERT_EQ(E().Pliki().TYP.ZapiszWszystkie(typy), StanPliku::Ok);
  std::vector<TPodpora> podpory;
  ASSERT_EQ(E().Pliki().POD.CzytajWszystkie(podpory), StanPliku::Ok);
  for (TPodpora& p : podpory) p.Typ = p.Wezel == 1 ? 1 : 2;
  ASSERT_EQ(E().Pliki().POD.ZapiszWszystkie(podpory), StanPliku::Ok);
  TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f.SetVisible(true);
  f.PokazIkonyPodpor.SetChecked(false);
  f.SpeedButtonFrag.Click();
  EXPECT_FALSE(f.Fragmenty->TylkoPodp.Visible());
  f.PokazIkonyPodpor.SetChecked(true);
  f.SpeedButtonFrag.Click();
  EXPECT_TRUE(f.Fragmenty->TylkoPodp.Visible());
  const std::vector<std::uint8_t> brak{0, 0, 0};
  Klawisz(f, 16, ui::ssCtrl);
  EXPECT_TRUE(f.Fragmenty->TylkoPodp.Checked());
  EXPECT_EQ(E().WidoczneWezly, (std::vector<std::uint8_t>{1, 0, 0, 1}));
  EXPECT_EQ(E().WidocznePrety, brak);
  EXPECT_EQ(f.StatusBar1.Panels.at(7).Text, "Podpory");
  Klawisz(f, 16, ui::ssCtrl);
  EXPECT_TRUE(f.Fragmenty->TylkoSlupy.Checked());
  EXPECT_FALSE(f.Fragmenty->TylkoPodp.Checked());
  EXPECT_EQ(E().WidoczneWezly, (std::vector<std::uint8_t>{1, 0, 0, 0}));
  Klawisz(f, 16, ui::ssCtrl);
  EXPECT_FALSE(FragmentPokazany(E()));
  EXPECT_TRUE(f.Fragmenty->CalyModelFrag.Checked());
  EXPECT_FALSE(f.Fragmenty->TylkoSlupy.Checked());
  EXPECT_EQ(E().WidocznePrety, (std::vector<std::uint8_t>{1, 1, 1}));
}

// "&Zarys modelu" (ticked at start) outlines the bars a fragment hides in
// silver: with the beam alone shown the two columns; unticked, or on the
// whole model, no silver line. Both items are offered only while a
// fragment is shown.
TEST_F(FragmentyPokazuTest, OutlineOfTheHiddenPartFollowsZarysModelu) {
  ASSERT_TRUE(ZapiszPlikTekstowy((folder_ / "Test.FRA").string(), {"Rygiel", "12", "B0", "B1", "B0"}));
  TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f.SetVisible(true);
  auto& c = dynamic_cast<ui::RecordingCanvas&>(f.PaintBoxSzkic.Canvas());
  const auto srebrne = [&] {
    c.Clear();
    f.Przerysuj();
    int n = 0;
    for (const ui::DrawOp* o : c.OfKind(ui::DrawKind::LineTo)) n += o->Pen.Color == E().Rysunek.KolorSrebrny ? 1 : 0;
    return n;
  };
  FragmentyOkna& fr = *f.Fragmenty;
  f.SpeedButtonFrag.Click();
  EXPECT_FALSE(fr.ZarysModelu.Visible());
  EXPECT_FALSE(fr.PokazUsunFrag.Visible());
  EXPECT_EQ(srebrne(), 0);
  fr.PokazZapisany(1);
  f.SpeedButtonFrag.Click();
  EXPECT_TRUE(fr.ZarysModelu.Visible());
  EXPECT_TRUE(fr.PokazUsunFrag.Visible());
  EXPECT_TRUE(fr.ZarysModelu.Checked());
  EXPECT_EQ(srebrne(), 2);
  fr.ZarysModelu.Click();
  EXPECT_FALSE(fr.ZarysModelu.Checked());
  EXPECT_EQ(srebrne(), 0);
}

// "Pokaż &usunięte" on a fragment of plane elements alone (three elements
// in a row, the middle one shown, and one bar, hidden): the outer
// elements come with their nodes, the bar stays hidden, as nothing of its
// kind was shown.
TEST_F(FragmentyPokazuTest, HiddenPartOfAPlaneElementFragmentLeavesTheBarsHidden) {
  TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f.SetVisible(true);
  TrzyPlaskieIPret();
  Edytor& e = E();
  e.WidocznePrety = {0};
  e.WidocznePlaskie = {0, 1, 0};
  e.WidoczneWezly = {0, 1, 1, 0, 0, 1, 1, 0};
  e.Edycja.StanFragmentu = 15;
  f.Fragmenty->PokazUsunFrag.Click();
  EXPECT_EQ(e.WidocznePlaskie, (std::vector<std::uint8_t>{1, 0, 1}));
  EXPECT_EQ(e.WidocznePrety, (std::vector<std::uint8_t>{0}));
  EXPECT_EQ(e.WidoczneWezly, (std::vector<std::uint8_t>{1, 1, 1, 1, 1, 1, 1, 1}));
}

}  // namespace
}  // namespace qd6::edytor::test

namespace qd6::edytor::test {
namespace {

class FragmentyNiepasujace : public FragmentyTestowe {};

// A saved fragment with four bar lines for the portal frame's three bars:
// the model changed since, so reading it erases .FRA and the whole model
// stays shown (the fragment saved next has every bar and kind 0).
TEST_F(FragmentyNiepasujace, FileWithMoreBarLinesThanBarsIsErased) {
  ASSERT_TRUE(ZapiszPlikTekstowy((folder_ / "Test.FRA").string(), {"Stary", "12", "B0", "B1", "B0", "B1"}));
  ASSERT_EQ(Uruchom("click TFormDane.SpeedButtonFrag\n"
                    "click TFormDane.ZapisanyFragment1\n"),
            0)
      << wynik_.Bledy;
  EXPECT_FALSE(std::filesystem::exists(folder_ / "Test.FRA"));
}

}  // namespace
}  // namespace qd6::edytor::test
