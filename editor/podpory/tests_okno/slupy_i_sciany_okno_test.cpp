// The column and wall dialogs as the user meets them: a stored type shown
// or rewritten through the real Tobrin6, and the frame and groups of a
// dialog laid out so that nothing shown covers anything else.
#include <string>
#include <vector>

#include "editor/podpory/okno/dialogi_podpor.h"
#include "editor/podpory/tests_okno/okno_podpor_test.h"

namespace qd6::edytor::test {
namespace {

const std::string kPokaz = "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonPodp\nclick TFormDane.PokazOpisPodp1\n";
const std::string kEdycja = "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonPodp\nclick TFormDane.EdytujTypPodp1\n";

// Every shown control lies inside its parent's client area and covers no
// shown sibling (the bevels, which frame the others, aside); the groups are
// walked the same way.
void NicSieNieNakrywa(const ui::WinControl& rodzic, const std::string& sciezka) {
  std::vector<const ui::Control*> widoczne;
  for (const ui::Control* c : rodzic.Controls())
    if (c->Visible() && !dynamic_cast<const ui::Bevel*>(c)) widoczne.push_back(c);
  for (std::size_t i = 0; i < widoczne.size(); ++i) {
    const ui::TRect a = widoczne[i]->BoundsRect();
    EXPECT_TRUE(a.Left >= 0 && a.Top >= 0 && a.Right <= rodzic.ClientWidth() && a.Bottom <= rodzic.ClientHeight())
        << sciezka << widoczne[i]->Name() << " reaches out of its parent";
    for (std::size_t j = i + 1; j < widoczne.size(); ++j) {
      const ui::TRect b = widoczne[j]->BoundsRect();
      EXPECT_FALSE(a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom)
          << sciezka << widoczne[i]->Name() << " covers " << widoczne[j]->Name();
    }
    if (const auto* w = dynamic_cast<const ui::WinControl*>(widoczne[i]))
      NicSieNieNakrywa(*w, sciezka + w->Name() + ".");
  }
}

// The two bevels of the frame run side by side to one bottom; OK's bottom
// is theirs and the window ends 12 pixels below them.
void RamkaKonczySieNa(const ui::Form& f, const ui::Bevel& b1, const ui::Bevel& b2, const ui::Button& ok, int dol) {
  EXPECT_EQ(b1.Top() + b1.Height(), dol);
  EXPECT_EQ(b2.Top(), b1.Top());
  EXPECT_EQ(b2.Height(), b1.Height());
  EXPECT_GE(b2.Left(), b1.Left() + b1.Width());
  EXPECT_EQ(ok.Top() + ok.Height(), dol);
  EXPECT_EQ(f.ClientHeight(), dol + 12);
}

// A column of 6000 MPa hinged at both ends is masonry: rewritten, it opens
// on "Cegła" with both hinges ticked, and they cannot be unticked (the
// script may not click a disabled box).
TEST_F(PlytaNaSlupach, StoredMasonryColumnKeepsItsHingesFixed) {
  TTypPodpory t{};
  t.Nazwa.Ustaw("Mur");
  t.Rodzaj = kPodporaSlup;
  t.DolnyModul = 6000, t.DolnaWysokosc = 3, t.DolnyWymiarX = t.DolnyWymiarY = 0.38, t.CiezarDolnego = 18;
  t.DolnyPrzegubGora = t.DolnyPrzegubDol = 1;
  t.FundamentX = 1;
  t.Stopnie[2] = 1;
  ASSERT_EQ(E().Pliki().TYP.ZapiszWszystkie(std::vector<TTypPodpory>{t}), StanPliku::Ok);
  const std::string d = "TFormSlup.";
  EXPECT_NE(Uruchom("Tobrin6", kEdycja + "expect " + d + "ComboBoxEd Cegła\nexpect " + d + "CheckBoxPdG 1\nexpect " + d +
                                   "CheckBoxPdD 1\nset " + d + "CheckBoxPdG 0\n"),
            0);
  EXPECT_NE(wynik_.Bledy.find("CheckBoxPdG jest wyłączona"), std::string::npos) << wynik_.Bledy;
}

// A stored column is shown with five significant digits: 12,3456 m as
// 12,346 m, 0,45678 m as it is, a size Y of 0 as the size X, 2,71828 m
// above as 2,7183 m. Rewritten, the fields take four: 12,35 m, 0,4568 m.
TEST_F(PlytaNaSlupach, ShownColumnHasFiveDigitsAndARewrittenOneFour) {
  TTypPodpory t{};
  t.Nazwa.Ustaw("Dokladny");
  t.Rodzaj = kPodporaSlup;
  t.DolnyModul = 30000, t.DolnaWysokosc = 12.3456, t.DolnyWymiarX = 0.45678, t.CiezarDolnego = 25;
  t.GornyModul = 30000, t.GornaWysokosc = 2.71828, t.GornyWymiarX = t.GornyWymiarY = 0.3;
  t.FundamentX = 1;
  t.Stopnie[2] = 1;
  ASSERT_EQ(E().Pliki().TYP.ZapiszWszystkie(std::vector<TTypPodpory>{t}), StanPliku::Ok);
  const std::string d = "TFormSlup.";
  ASSERT_EQ(Uruchom("Tobrin6", kPokaz + "expect " + d + "EditHd 12,346 m\nexpect " + d + "EditXd 0,45678 m\nexpect " + d +
                                   "EditYd 0,45678 m\nexpect " + d + "EditHg 2,7183 m\nexpect " + d +
                                   "EditEd 30000 MPa\nclick " + d + "ButtonOK\n"),
            0)
      << wynik_.Bledy << wynik_.Niewykonane;
  ASSERT_EQ(Uruchom("Tobrin6", kEdycja + "expect " + d + "EditHd 12,35 m\nexpect " + d + "EditXd 0,4568 m\nclick " + d +
                                   "SpeedButtonAnuluj\n"),
            0)
      << wynik_.Bledy << wynik_.Niewykonane;
}

// The column dialog of a plate: the frame ends at the footing box, or at
// the footing group once the box is ticked; the two-line labels and every
// group leave each other room, with the column above too.
TEST_F(PlytaNaSlupach, ColumnDialogFrameFollowsTheFooting) {
  TFormSlup d(E());
  ASSERT_TRUE(d.GroupBoxGr.Visible());
  EXPECT_EQ(d.LabelCW.Caption() + " " + d.LabelCW2.Caption(), "Ciężar właściwy materiału słupa");
  EXPECT_EQ(d.LabelRed.Caption() + " " + d.LabelRed2.Caption(), "Redukcja sztywności");
  RamkaKonczySieNa(d, d.Bevel1, d.Bevel2, d.ButtonOK, d.CheckBoxFund.Top() + d.CheckBoxFund.Height());
  NicSieNieNakrywa(d, "");
  d.CheckBoxFund.Click();
  d.CheckBoxSlupG.Click();
  ASSERT_TRUE(d.GroupBoxFund.Visible());
  ASSERT_TRUE(d.GroupBoxSlupG.Visible());
  RamkaKonczySieNa(d, d.Bevel1, d.Bevel2, d.ButtonOK, d.GroupBoxFund.Top() + d.GroupBoxFund.Height());
  NicSieNieNakrywa(d, "");
}

}  // namespace
}  // namespace qd6::edytor::test
