// Fragments in the editor: the real Tobrin6 driven by a script shows the
// fragments saved in .FRA, steps through them, saves the shown one; the
// window in the test's process for status panel 7 and the sketch.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "common/plik_tekstowy.h"
#include "common/rekordy_podpor.h"
#include "editor/edycja/fragmenty.h"
#include "editor/okno/edycja/fragmenty_okna.h"
#include "editor/okno/edycja/tests/fragmenty_testowe.h"
#include "platform/tests/uruchom_program.h"
#include "ui/aplikacja.h"

namespace qd6::edytor::test {
namespace {

class FragmentyOknaTest : public FragmentyTestowe {
 protected:
  // Three saved fragments, one bar each, in code page 1250 ("ł" is 0xB3).
  void TrzyFragmenty() {
    ASSERT_TRUE(ZapiszPlikTekstowy((folder_ / "Test.FRA").string(),
                                   {"Słup lewy", "16", "B1", "B0", "B0", "Rygiel", "12", "B0", "B1", "B0",
                                    "Słup prawy", "16", "B0", "B0", "B1"}));
    fra_ = Fra();
    ASSERT_NE(fra_.find("S\xb3up lewy\r\n16\r\nB1\r\n"), std::string::npos);
  }
  std::string fra_;
};

const char* const kZapisz =
    "click TFormDane.ZapiszFragment\n"
    "click TFormOpisFrag.BitBtnZapisz\n";

// The dialog counts three fragments and proposes the fourth; saved, the
// block holds the kind and the flags of the fragment shown (the beam).
TEST_F(FragmentyOknaTest, ShownSavedFragmentIsAppendedUnderTheProposedName) {
  ASSERT_NO_FATAL_FAILURE(TrzyFragmenty());
  ASSERT_EQ(Uruchom("click TFormDane.SpeedButtonFrag\n"
                    "click TFormDane.ZapisanyFragment2\n"
                    "click TFormDane.ZapiszFragment\n"
                    "expect TFormOpisFrag.Label2 Liczba fragmentów: 3\n"
                    "expect TFormOpisFrag.EditOpis Fragment nr 4\n"
                    "click TFormOpisFrag.BitBtnZapisz\n"),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(Fra(), fra_ + "Fragment nr 4\r\n12\r\nB0\r\nB1\r\nB0\r\n");
}

// The whole model saved on an empty file: kind 0 and every bar shown;
// "Anuluj" writes nothing; "Usuń" answered "Tak" deletes the saved ones and
// the next is number 1 again; "Nie" or the question closed unanswered keeps
// them.
TEST_F(FragmentyOknaTest, CancelWritesNothingAndDeleteStartsTheFileAnew) {
  ASSERT_EQ(Uruchom(std::string(kZapisz) +
                    "click TFormDane.ZapiszFragment\n"
                    "set TFormOpisFrag.EditOpis Nic\n"
                    "click TFormOpisFrag.BitBtnAnuluj\n"),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(Fra(), "Fragment nr 1\r\n0\r\nB1\r\nB1\r\nB1\r\n");
  ASSERT_EQ(Uruchom("click TFormDane.ZapiszFragment\n"
                    "click TFormOpisFrag.ButtonUsun\n"
                    "answer \"Usunąć opisy fragmentów?\" Nie\n"
                    "expect TFormOpisFrag.EditOpis Fragment nr 2\n"
                    // Closed by its frame, unanswered, the question deletes nothing.
                    "click TFormOpisFrag.ButtonUsun\n"
                    "answer \"Usunąć opisy fragmentów?\" close\n"
                    "expect TFormOpisFrag.EditOpis Fragment nr 2\n"
                    "click TFormOpisFrag.ButtonUsun\n"
                    "answer \"Usunąć opisy fragmentów?\" Tak\n"
                    "expect TFormOpisFrag.EditOpis Fragment nr 1\n"
                    "set TFormOpisFrag.EditOpis Całość\n"
                    "click TFormOpisFrag.BitBtnZapisz\n"),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(Fra(), "Ca\xb3o\x9c\xe6\r\n0\r\nB1\r\nB1\r\nB1\r\n");
}

// "Previous" at the first saved fragment shows the last one, "next" at the
// last the first; what is saved then is what the arrows showed. The
// fragment saved on the way is one more to step through: from the third,
// "next" shows it (the fourth), and "next" again the first.
TEST_F(FragmentyOknaTest, ArrowsStepThroughTheSavedFragmentsCyclically) {
  ASSERT_NO_FATAL_FAILURE(TrzyFragmenty());
  ASSERT_EQ(Uruchom("click TFormDane.SpeedButtonFrag\n"
                    "click TFormDane.ZapisanyFragment1\n"
                    "click TFormDane.UpDownPrz down\n" +
                    std::string(kZapisz) + "click TFormDane.UpDownPrz up\nclick TFormDane.UpDownPrz up\n" + kZapisz),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(Fra(), fra_ + "Fragment nr 4\r\n16\r\nB0\r\nB0\r\nB1\r\nFragment nr 5\r\n16\r\nB1\r\nB0\r\nB0\r\n");
}

// A removed bar is deleted for good before the fragment is saved, so the
// block has the two bars that stay.
TEST_F(FragmentyOknaTest, RemovedBarsAreDeletedBeforeTheFragmentIsSaved) {
  std::vector<TPret> prety;
  ASSERT_EQ(E().Pliki().BEL.CzytajWszystkie(prety), StanPliku::Ok);
  prety[1].Wezel1 = -prety[1].Wezel1;
  ASSERT_EQ(E().Pliki().BEL.ZapiszWszystkie(prety), StanPliku::Ok);
  ASSERT_EQ(Uruchom(kZapisz), 0) << wynik_.Bledy;
  EXPECT_EQ(Fra(), "Fragment nr 1\r\n0\r\nB1\r\nB1\r\n");
  ASSERT_EQ(E().Pliki().BEL.CzytajWszystkie(prety), StanPliku::Ok);
  EXPECT_EQ(prety.size(), 2u);
}

// In the window: a saved fragment shows its bars alone, panel 7 reads
// "Fragment" and a click on it gives the whole model back; a fragment of
// no bar of the model shows the message and changes nothing; "Cofnij"
// gives the fragment before.
TEST_F(FragmentyOknaTest, PanelSevenGivesTheWholeModelBack) {
  ASSERT_TRUE(ZapiszPlikTekstowy((folder_ / "Test.FRA").string(),
                                 {"Rygiel", "12", "B0", "B1", "B0", "Pusty", "16", "B0", "B0", "B0", "Prawy", "16",
                                  "B0", "B0", "B1"}));
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  auto& p = f.StatusBar1.Panels;
  EXPECT_EQ(p[7].Text, "");
  f.Fragmenty->PokazZapisany(1);
  EXPECT_EQ(p[7].Text, "Fragment");
  EXPECT_FALSE(PretWidoczny(StanEdytora(), 1));
  EXPECT_TRUE(PretWidoczny(StanEdytora(), 2));
  EXPECT_FALSE(PretWidoczny(StanEdytora(), 3));
  EXPECT_EQ(f.SpeedButtonFrag.GetFont().Color, ui::clPurple);
  f.Fragmenty->PokazZapisany(2);
  EXPECT_TRUE(BylKomunikat("Brak elementów do pokazania"));
  EXPECT_TRUE(PretWidoczny(StanEdytora(), 2));
  f.Fragmenty->PokazZapisany(3);
  EXPECT_TRUE(PretWidoczny(StanEdytora(), 3));
  EXPECT_FALSE(PretWidoczny(StanEdytora(), 2));
  f.Fragmenty->CofnijFClick();
  EXPECT_TRUE(PretWidoczny(StanEdytora(), 2));
  EXPECT_FALSE(PretWidoczny(StanEdytora(), 3));
  KliknijPanel(f, 7);
  EXPECT_EQ(p[7].Text, "");
  for (int n = 1; n <= 3; ++n) EXPECT_TRUE(PretWidoczny(StanEdytora(), n)) << n;
  EXPECT_TRUE(f.Fragmenty->CalyModelFrag.Checked());
}

// The menu of the "Fragment" button in the window: "Czytaj fragment" lists
// the saved fragments numbered "1.", "2.", "3." before their descriptions;
// "Pokaż cały" is offered only while a fragment is shown. With the beam
// shown (nodes 2 and 3, 3 m up) "Pokaż cały" fits the whole portal,
// centred half-way up the columns, and reads "Pokaz fragment"; again, the
// sketch is fitted to the beam, centred on it, and it reads "Pokaz cały".
TEST_F(FragmentyOknaTest, MenuReadsTheSavedFragmentsAndShowsTheWholeModelAroundOne) {
  ASSERT_NO_FATAL_FAILURE(TrzyFragmenty());
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  FragmentyOkna& g = *f.Fragmenty;
  f.SpeedButtonFrag.Click();
  ASSERT_TRUE(g.CzytajFragment.Visible());
  EXPECT_EQ(g.CzytajFragment.Caption(), "Czytaj fragment");
  std::vector<std::string> pozycje;
  for (int i = 0; i < g.CzytajFragment.Count(); ++i) pozycje.push_back(g.CzytajFragment.Items(i)->Caption());
  EXPECT_EQ(pozycje, (std::vector<std::string>{"1.Słup lewy", "2.Rygiel", "3.Słup prawy"}));
  EXPECT_FALSE(g.PokazCalyFrag.Visible());
  g.CzytajFragment.Items(1)->Click();
  ASSERT_FALSE(PretWidoczny(StanEdytora(), 1));
  const int srodek = f.PaintBoxSzkic.Height() / 2;
  const auto& w = StanEdytora().Widok.PunktyWezlow;
  f.SpeedButtonFrag.Click();
  ASSERT_TRUE(g.PokazCalyFrag.Visible());
  EXPECT_EQ(g.PokazCalyFrag.Caption(), "Pokaż cały");
  g.PokazCalyFrag.Click();
  EXPECT_EQ(g.PokazCalyFrag.Caption(), "Pokaz fragment");
  EXPECT_NEAR((w[0].Y + w[1].Y) / 2.0, srodek, 2);
  EXPECT_GT(w[0].Y - w[1].Y, 10) << "the columns stand up the sketch";
  EXPECT_FALSE(PretWidoczny(StanEdytora(), 1)) << "the fragment stays as it was";
  g.PokazCalyFrag.Click();
  EXPECT_EQ(g.PokazCalyFrag.Caption(), "Pokaz cały");
  EXPECT_NEAR(w[1].Y, srodek, 2);
}

// "tylko Słupy" on the portal whose left foot (node 1) stands on a column
// type and the right (node 4) on a plain one: the menu offers "tylko
// Słupy" and not "tylko Ściany"; the fragment shows node 1 alone and no
// bar, panel 7 reads "Podpory"; "Cofnij" gives the whole model back.
TEST_F(FragmentyOknaTest, ColumnsOnlyShowTheNodesOfColumnSupports) {
  std::vector<TTypPodpory> typy;
  ASSERT_EQ(E().Pliki().TYP.CzytajWszystkie(typy), StanPliku::Ok);
  typy.push_back(typy.at(0));
  typy[0].Rodzaj = TRodzajPodpory::Slup;
  typy[1].Rodzaj = TRodzajPodpory::Sztywna;
  ASSERT_EQ(E().Pliki().TYP.ZapiszWszystkie(typy), StanPliku::Ok);
  std::vector<TPodpora> podpory;
  ASSERT_EQ(E().Pliki().POD.CzytajWszystkie(podpory), StanPliku::Ok);
  ASSERT_EQ(podpory.size(), 2u);
  for (TPodpora& p : podpory) p.Typ = p.Wezel == 1 ? 1 : 2;
  ASSERT_EQ(E().Pliki().POD.ZapiszWszystkie(podpory), StanPliku::Ok);
  TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f.SetVisible(true);
  f.SpeedButtonFrag.Click();
  EXPECT_TRUE(f.Fragmenty->TylkoSlupy.Visible());
  EXPECT_FALSE(f.Fragmenty->TylkoSciany.Visible());
  EXPECT_FALSE(f.Fragmenty->TylkoGrunt.Visible());
  f.Fragmenty->TylkoSlupy.Click();
  EXPECT_TRUE(f.Fragmenty->TylkoSlupy.Checked());
  EXPECT_EQ(E().WidoczneWezly, (std::vector<std::uint8_t>{1, 0, 0, 0}));
  for (int n = 1; n <= 3; ++n) EXPECT_FALSE(PretWidoczny(StanEdytora(), n)) << n;
  EXPECT_EQ(f.StatusBar1.Panels.at(7).Text, "Podpory");
  f.Fragmenty->CofnijFClick();
  for (int n = 1; n <= 3; ++n) EXPECT_TRUE(PretWidoczny(StanEdytora(), n)) << n;
  EXPECT_FALSE(f.Fragmenty->TylkoSlupy.Checked());
}

// "tylko na Podłożu" of three plane elements of which .EGR names element
// 2 (and a record of a bar, element 0): "Zostawić" shows element 2 alone
// with its nodes, "Usunąć" elements 1 and 3; bars stay hidden.
TEST_F(FragmentyOknaTest, ElementsOnSubgradeKeptOrRemoved) {
  TrzyPlaskieIPret();
  Edytor& e = E();
  TPodlozeElementu a{}, b{};
  a.Element = 2;
  b.Element = 0;
  b.Wezel1 = 1;
  ASSERT_EQ(e.Pliki().EGR.ZapiszWszystkie(std::vector<TPodlozeElementu>{b, a}), StanPliku::Ok);
  EXPECT_TRUE(SaPlaskieNaPodlozu(e));
  ASSERT_TRUE(FragmentNaPodlozu(e, false));
  EXPECT_EQ(e.Edycja.StanFragmentu, 15);
  EXPECT_EQ(e.WidocznePlaskie, (std::vector<std::uint8_t>{0, 1, 0}));
  EXPECT_EQ(e.WidocznePrety, (std::vector<std::uint8_t>{0}));
  EXPECT_EQ(e.WidoczneWezly, (std::vector<std::uint8_t>{0, 1, 1, 0, 0, 1, 1, 0}));
  ASSERT_TRUE(FragmentNaPodlozu(e, true));
  EXPECT_EQ(e.WidocznePlaskie, (std::vector<std::uint8_t>{1, 0, 1}));
  EXPECT_EQ(e.WidocznePrety, (std::vector<std::uint8_t>{0}));
}

// "Wybór 3D" on the portal (bars 1-2 at x = 0, 2-3 from x = 0 to 6, 3-4
// at x = 6): the plane x = 3 through (3, 0, 0), (3, 0, 1), (3, 1, 0) has
// the normal (0, 0, 1) × (0, 1, 0) = (−1, 0, 0), so the bars whose
// midpoint has x < 3 + t are marked: the left column and the beam (its
// midpoint on the plane). "Zostawić" keeps them with nodes 1, 2, 3;
// "Usunąć" the right column with nodes 3 and 4; collinear points mark
// nothing.
TEST_F(FragmentyOknaTest, HalfSpaceOfThreePointsKeptOrRemoved) {
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  Edytor& e = E();
  std::vector<std::uint8_t> p, q;
  ASSERT_TRUE(ZaznaczPolprzestrzen(e, {3, 0, 0}, {3, 0, 1}, {3, 1, 0}, 0.01, p, q));
  EXPECT_EQ(p, (std::vector<std::uint8_t>{1, 1, 0}));
  EXPECT_FALSE(ZaznaczPolprzestrzen(e, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, 0.01, p, q));
  ASSERT_TRUE(ZaznaczPolprzestrzen(e, {3, 0, 0}, {3, 0, 1}, {3, 1, 0}, 0.01, p, q));
  ZastosujPolprzestrzen(e, p, q, false);
  EXPECT_EQ(e.Edycja.StanFragmentu, 16);
  EXPECT_EQ(e.WidocznePrety, (std::vector<std::uint8_t>{1, 1, 0}));
  EXPECT_EQ(e.WidoczneWezly, (std::vector<std::uint8_t>{1, 1, 1, 0}));
  f.Fragmenty->CofnijFClick();
  ZastosujPolprzestrzen(e, p, q, true);
  EXPECT_EQ(e.WidocznePrety, (std::vector<std::uint8_t>{0, 0, 1}));
  EXPECT_EQ(e.WidoczneWezly, (std::vector<std::uint8_t>{0, 0, 1, 1}));
}

// The cone through the circle of radius 4 about Z (points (4, 0, 0),
// (0, 4, 0), (−4, 0, 0)) with its generatrix through (2, 0, 3): at height
// 1.5 m its radius is 4 − 1.5/3 · 2 = 3 m, at −3 m it is 6 m. Nodes 1-3 on
// it are chosen, node 4 at 3.2 m beside it is not. "Zostawić" keeps the
// bar 1-2 lying on chosen nodes and hides the bar 3-4; a fourth point in
// the circle's plane gives no cone.
TEST(FragmentStozka, NodesOnTheConeAndTheElementsOnThem) {
  NowyStanEdytora();
  Edytor& e = StanEdytora();
  e.WspolrzedneWezlow = {{3, 0, 1.5}, {0, 6, -3}, {0, -3, 1.5}, {3.2, 0, 1.5}};
  e.Naglowek().LiczbaWezlow = 4;
  e.ElementyPretowe.assign(2, TPret{});
  e.ElementyPretowe[0].Wezel1 = 1, e.ElementyPretowe[0].Wezel2 = 2;
  e.ElementyPretowe[1].Wezel1 = 3, e.ElementyPretowe[1].Wezel2 = 4;
  e.Naglowek().LiczbaPretow = 2;
  e.WidocznePrety.assign(2, 1);
  std::vector<std::uint8_t> w;
  ASSERT_TRUE(ZaznaczStozek(e, {4, 0, 0}, {0, 4, 0}, {-4, 0, 0}, {2, 0, 3}, 0.01, w));
  EXPECT_EQ(w, (std::vector<std::uint8_t>{1, 1, 1, 0}));
  EXPECT_FALSE(ZaznaczStozek(e, {4, 0, 0}, {0, 4, 0}, {-4, 0, 0}, {1, 1, 0}, 0.01, w));
  ASSERT_TRUE(ZaznaczStozek(e, {4, 0, 0}, {0, 4, 0}, {-4, 0, 0}, {2, 0, 3}, 0.01, w));
  ZastosujWyborWezlow(e, w, false, 14);
  EXPECT_EQ(e.Edycja.StanFragmentu, 14);
  EXPECT_EQ(e.WidocznePrety, (std::vector<std::uint8_t>{1, 0}));
  e.WidocznePrety.assign(2, 1);
  ZastosujWyborWezlow(e, w, true, 14);
  EXPECT_EQ(e.WidocznePrety, (std::vector<std::uint8_t>{0, 1}));
}

// The cylinder through three nodes of a circle of radius 5 m about Z with
// t = 0.01 m takes a node 5.009 m from its axis at any height, not one
// 5.011 m away; the plane of three points takes the shown nodes within t.
TEST(FragmentWalca, NodesOnTheCylinderAndOnThePlane) {
  NowyStanEdytora();
  Edytor& e = StanEdytora();
  e.WspolrzedneWezlow = {{5.009, 0, 7}, {0, -5.011, 0}, {0, 0, 0.005}, {3, 4, -2}};
  e.Naglowek().LiczbaWezlow = 4;
  std::vector<std::uint8_t> w;
  ASSERT_TRUE(ZaznaczWalec(e, {5, 0, 0}, {0, 5, 0}, {-5, 0, 0}, 0.01, w));
  EXPECT_EQ(w, (std::vector<std::uint8_t>{1, 0, 0, 1}));
  ASSERT_TRUE(ZaznaczPlaszczyzne(e, {5, 0, 0}, {0, 5, 0}, {-5, 0, 0}, 0.01, w));
  EXPECT_EQ(w, (std::vector<std::uint8_t>{0, 1, 1, 0}));
  e.WidoczneWezly = {1, 0, 1, 1};
  ASSERT_TRUE(ZaznaczPlaszczyzne(e, {5, 0, 0}, {0, 5, 0}, {-5, 0, 0}, 0.01, w));
  EXPECT_EQ(w, (std::vector<std::uint8_t>{0, 0, 1, 0}));
  EXPECT_FALSE(ZaznaczWalec(e, {0, 0, 0}, {1, 1, 1}, {2, 2, 2}, 0.01, w));
}

// "&Wybór obszaru" on the portal: a window round the left column's nodes
// 1 and 2, then "Usunąć" hides the column lying wholly on them and keeps
// the beam and the right column; "Zostawić" after "Cofnij" keeps the column
// alone.
TEST_F(FragmentyOknaTest, WindowOfNodesKeptOrRemoved) {
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  const ui::TPoint a = StanEdytora().Widok.PunktyWezlow[0], b = StanEdytora().Widok.PunktyWezlow[1];
  auto okno = [&] {
    f.Fragmenty->WyborObszaruClick();
    f.PaintBoxSzkic.MouseDown(ui::mbLeft, 0, std::min(a.X, b.X) - 6, std::min(a.Y, b.Y) - 6);
    f.PaintBoxSzkic.MouseUp(ui::mbLeft, 0, std::max(a.X, b.X) + 6, std::max(a.Y, b.Y) + 6);
  };
  okno();
  f.Fragmenty->UsunFrag.Click();
  EXPECT_EQ(E().Edycja.StanFragmentu, 1);
  EXPECT_FALSE(PretWidoczny(StanEdytora(), 1));
  EXPECT_TRUE(PretWidoczny(StanEdytora(), 2));
  EXPECT_TRUE(PretWidoczny(StanEdytora(), 3));
  f.Fragmenty->CofnijFClick();
  okno();
  f.Fragmenty->ZostawFrag.Click();
  EXPECT_TRUE(PretWidoczny(StanEdytora(), 1));
  EXPECT_FALSE(PretWidoczny(StanEdytora(), 2));
  EXPECT_FALSE(PretWidoczny(StanEdytora(), 3));
}

// "Materiały..": the beam of material 2 ("Stal"), the columns of material
// 1. Only "2.Stal" checked with "Zostawić" shows the beam alone and names
// it in panel 7; with "Usunąć" the columns; nothing checked is refused.
TEST_F(FragmentyOknaTest, FragmentByMaterialKeepsOrRemovesItsElements) {
  std::vector<TMaterial> m;
  ASSERT_EQ(E().Pliki().MAT.CzytajWszystkie(m), StanPliku::Ok);
  m.push_back(m.at(0));
  m[1].Nazwa.Ustaw("Stal");
  ASSERT_EQ(E().Pliki().MAT.ZapiszWszystkie(m), StanPliku::Ok);
  std::vector<TPret> b;
  ASSERT_EQ(E().Pliki().BEL.CzytajWszystkie(b), StanPliku::Ok);
  b[1].Material = 2;
  ASSERT_EQ(E().Pliki().BEL.ZapiszWszystkie(b), StanPliku::Ok);
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  bool usun = false;
  std::vector<std::string> pozycje;
  ui::App().ModalHandler = [&](ui::Form& okno) {
    auto* d = dynamic_cast<TFormFragMat*>(&okno);
    if (d == nullptr) return;
    pozycje.clear();
    for (int i = 0; i < d->CheckListBoxMater.Items().Count(); ++i) pozycje.push_back(d->CheckListBoxMater.Items()[i]);
    d->CheckListBoxMater.SetChecked(0, false);
    d->CheckListBoxMater.SetChecked(1, false);
    d->ButtonOK.Click();  // nothing checked: refused, the dialog stays
    d->CheckListBoxMater.SetChecked(1, true);
    (usun ? d->RadioButtonUsun : d->RadioButtonZostaw).SetChecked(true);
    d->ButtonOK.Click();
  };
  f.Fragmenty->FragMat.Click();
  EXPECT_TRUE(BylKomunikat("Nic nie wybrano"));
  ASSERT_EQ(pozycje.size(), 2u);
  EXPECT_EQ(pozycje[1], "2.Stal");
  EXPECT_FALSE(PretWidoczny(StanEdytora(), 1));
  EXPECT_TRUE(PretWidoczny(StanEdytora(), 2));
  EXPECT_FALSE(PretWidoczny(StanEdytora(), 3));
  EXPECT_EQ(f.StatusBar1.Panels.at(7).Text, "Stal");
  usun = true;
  f.Fragmenty->CalyModelFragClick();
  f.Fragmenty->FragMat.Click();
  ui::App().ModalHandler = nullptr;
  EXPECT_TRUE(PretWidoczny(StanEdytora(), 1));
  EXPECT_FALSE(PretWidoczny(StanEdytora(), 2));
  EXPECT_TRUE(PretWidoczny(StanEdytora(), 3));
}

// "Prze&kroje..": the columns of section 1 "Słup", the beam of section 2
// "Rygiel". The first checked alone (the default) and kept: the button
// names it, and the arrows show one section at a time, round at both
// ends; each shown section saved as a fragment of kind 8.
TEST_F(FragmentyOknaTest, ArrowsStepThroughTheSectionsOneAtATime) {
  ASSERT_NO_FATAL_FAILURE(PrzekrojeSlupaIRygla());
  ASSERT_EQ(Uruchom("click TFormDane.FragPrz\n"
                    "click TFormFragMat.ButtonOK\n" +
                    std::string(kZapisz) + "click TFormDane.UpDownPrz up\n" + kZapisz + "click TFormDane.UpDownPrz up\n" + kZapisz + "click TFormDane.UpDownPrz down\n" + kZapisz),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(Fra(),
            "Fragment nr 1\r\n8\r\nB1\r\nB0\r\nB1\r\n"
            "Fragment nr 2\r\n8\r\nB0\r\nB1\r\nB0\r\n"
            "Fragment nr 3\r\n8\r\nB1\r\nB0\r\nB1\r\n"
            "Fragment nr 4\r\n8\r\nB0\r\nB1\r\nB0\r\n");

  // The button names the section shown.
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  ui::App().ModalHandler = [](ui::Form& okno) {
    if (auto* d = dynamic_cast<TFormFragMat*>(&okno)) d->ButtonOK.Click();
  };
  f.Fragmenty->FragPrz.Click();
  ui::App().ModalHandler = nullptr;
  EXPECT_EQ(f.SpeedButtonFrag.Caption(), "1.Słup");
  f.Fragmenty->UpDownPrz.UserClick(ui::btNext);
  EXPECT_EQ(f.SpeedButtonFrag.Caption(), "2.Rygiel");
  EXPECT_EQ(f.StatusBar1.Panels.at(7).Text, "Rygiel");
}

// The count of the description dialog: a line of at least three
// characters is a description and the line after it is its kind. "Xy" has
// two characters: a plane-element flag of the first block, not a block.
TEST(FragmentyPliku, CountAndBlocksOfTheFile) {
  const std::vector<std::string> linie{"Abc", "255", "B1", "P0", "P1", "Xy", "3", "b0"};
  EXPECT_EQ(LiczbaOpisowFragmentow(linie), 1);
  ZapisanyFragment f;
  ASSERT_TRUE(CzytajBlokFragmentu(linie, 1, 1, 4, f));
  EXPECT_EQ(f.Stan, 255);
  EXPECT_EQ(f.Prety, (std::vector<std::uint8_t>{1}));
  EXPECT_EQ(f.Plaskie, (std::vector<std::uint8_t>{0, 1, 0, 0})) << "P0, P1, Xy, b0; the fourth has no line";
  EXPECT_TRUE(f.Pasuje);
  EXPECT_FALSE(CzytajBlokFragmentu(linie, 2, 1, 4, f));
  for (auto [numer, krok, n, wynik] : {std::tuple{1, -1, 3, 3}, {3, 1, 3, 1}, {2, 1, 3, 3}, {1, 1, 0, 0}})
    EXPECT_EQ(NastepnyCyklicznie(numer, krok, n), wynik) << numer << " " << krok << " " << n;
}

// A key pressed on "OK" of the materials list is a shortcut of the main
// window: Ctrl+N turns the node icons on, and a second Ctrl+N off again,
// while the list stays open for OK.
TEST_F(FragmentyOknaTest, KeyOnTheListsOkIsAMainWindowShortcut) {
  ASSERT_EQ(Uruchom("expect TFormDane.PokazWezly 0\n"
                    "click TFormDane.FragMat\n"
                    "key TFormFragMat.ButtonOK Ctrl+N\n"
                    "click TFormFragMat.SpeedButtonAnuluj\n"
                    "expect TFormDane.PokazWezly 1\n"
                    "click TFormDane.FragMat\n"
                    "key TFormFragMat.ButtonOK Ctrl+N\n"
                    "click TFormFragMat.ButtonOK\n" +
                    std::string(kZapisz)),
            0)
      << wynik_.Bledy;
  // OK after the key still makes the fragment by materials (kind 7).
  EXPECT_NE(Fra().find("Fragment nr 1\r\n7\r\n"), std::string::npos) << Fra();
}

}  // namespace
}  // namespace qd6::edytor::test
