// The column and wall dialogs as the user meets them: a stored type shown
// or rewritten through the real Tobrin6, and the frame and groups of a
// dialog laid out so that nothing shown covers anything else.
#include <string>
#include <vector>

#include "editor/okno/podpory/dialog_winklera.h"
#include "editor/okno/podpory/dialogi_podpor.h"
#include "editor/okno/podpory/tests/okno_podpor_test.h"
#include "ui/klawisze.h"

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

// The wall dialog of a plate, define mode: the box of the wall above with
// the two-layer group under it, the lower wall, the transfer slabs and the
// pick; the wall above shows its group in place of the two-layer one; two
// layers rename the groups, and back to one the lower group is the wall
// under the plate. The frame ends at the pick's group, the footing group
// standing 3 pixels under its box. Nothing covers anything in any state.
TEST_F(PlytaNaSlupach, WallDialogGroupsFollowTheBoxes) {
  TFormSciana d(E());
  const auto pod = [](const ui::Control& c) { return c.Top() + c.Height() + 4; };
  const auto uklad = [&](const char* stan) {
    SCOPED_TRACE(stan);
    RamkaKonczySieNa(d, d.Bevel1, d.Bevel2, d.ButtonOK, d.GroupBoxWybor.Top() + d.GroupBoxWybor.Height());
    NicSieNieNakrywa(d, "");
    EXPECT_EQ(d.GroupBoxTr.Top(), pod(d.GroupBoxPod));
    EXPECT_EQ(d.LabelEnter.Top(), pod(d.GroupBoxTr));
    EXPECT_EQ(d.CheckBoxFund.Top(), pod(d.LabelEnter));
  };
  EXPECT_EQ(d.GroupBoxPod.Caption(), " Ściana POD ");
  EXPECT_EQ(d.GroupBoxTr.Caption(), " Stropy transferowe ");
  EXPECT_EQ(d.GroupBoxWybor.Caption(), " Sposób zadawania ");
  EXPECT_EQ(d.LabelCW.Caption() + " " + d.LabelCW2.Caption(), "Ciężar właściwy materiału ściany");
  EXPECT_FALSE(d.GroupBoxNad.Visible());
  EXPECT_FALSE(d.GroupBoxSztT.Visible());
  ASSERT_TRUE(d.GroupBoxDwie.Visible());
  EXPECT_EQ(d.GroupBoxDwie.Top(), pod(d.CheckBoxNad));
  EXPECT_EQ(d.GroupBoxPod.Top(), pod(d.GroupBoxDwie));
  uklad("new wall");

  d.CheckBoxNad.Click();
  ASSERT_TRUE(d.GroupBoxNad.Visible());
  EXPECT_FALSE(d.GroupBoxDwie.Visible());
  EXPECT_EQ(d.GroupBoxNad.Top(), pod(d.CheckBoxNad));
  EXPECT_EQ(d.GroupBoxPod.Top(), pod(d.GroupBoxNad));
  uklad("wall above");

  d.CheckBoxNad.Click();
  d.CheckBoxDwie.Click();
  EXPECT_FALSE(d.CheckBoxNad.Visible());
  ASSERT_TRUE(d.GroupBoxNad.Visible());
  EXPECT_EQ(d.GroupBoxNad.Caption(), " Górna część ściany ");
  EXPECT_EQ(d.GroupBoxPod.Caption(), " Dolna część ściany ");
  EXPECT_TRUE(d.EditCwg.Visible());
  EXPECT_EQ(d.ComboBoxEg.Items()[d.ComboBoxEg.Items().Count() - 1], "Mur");
  EXPECT_EQ(d.GroupBoxDwie.Top(), pod(d.GroupBoxNad));
  uklad("two layers");

  d.CheckBoxDwie.Click();
  EXPECT_FALSE(d.GroupBoxNad.Visible());
  EXPECT_EQ(d.GroupBoxPod.Caption(), " Ściana POD płytą ");
  EXPECT_EQ(d.ComboBoxEg.Items()[d.ComboBoxEg.Items().Count() - 1], "Inny");
  d.CheckBoxFund.Click();
  ASSERT_TRUE(d.GroupBoxFund.Visible());
  EXPECT_EQ(d.GroupBoxFund.Top(), d.CheckBoxFund.Top() + d.CheckBoxFund.Height() + 3);
  EXPECT_EQ(d.GroupBoxWybor.Top(), pod(d.GroupBoxFund));
  uklad("footing");
}

// A wall model: no wall above, no two layers, no yy` box; the in-plane
// stiffness stands under the description, at 4000 kN/mm/mb, with the lower
// wall under it. Typed and ended with Enter it takes its unit back.
class TarczaZeScianami : public PlytaNaSlupach {
 protected:
  TypModeluZadania Model() const override { return Tarcza; }
};
TEST_F(TarczaZeScianami, InPlaneStiffnessStandsUnderTheDescription) {
  {
    TFormSciana d(E());
    EXPECT_FALSE(d.CheckBoxNad.Visible());
    EXPECT_FALSE(d.GroupBoxDwie.Visible());
    EXPECT_FALSE(d.CheckBoxYY.Visible());
    ASSERT_TRUE(d.GroupBoxSztT.Visible());
    EXPECT_EQ(d.GroupBoxSztT.Caption(), " Pozioma sztywność w płaszczyźnie ściany ");
    EXPECT_EQ(d.GroupBoxSztT.Top(), d.Bevel1.Top() + 4);
    EXPECT_GE(d.GroupBoxSztT.Top(), d.EditOpis.Top() + d.EditOpis.Height());
    EXPECT_EQ(d.GroupBoxPod.Top(), d.GroupBoxSztT.Top() + d.GroupBoxSztT.Height() + 4);
    EXPECT_EQ(d.EditSztT.Text(), "4000 kN/mm/mb");
    NicSieNieNakrywa(d, "");
    // The text as typed; a key shows the Enter label.
    d.EditSztT.SetText("2500");
    d.PressKey(&d.EditSztT, '0', 0, '0');
    EXPECT_TRUE(d.LabelEnter.Visible());
    d.PressKey(&d.EditSztT, ui::VK_RETURN, 0, '\r');
    EXPECT_FALSE(d.LabelEnter.Visible());
    EXPECT_EQ(d.EditSztT.Text(), "2500 kN/mm/mb");
  }
}

// A stored wall of 31 475,4 MPa in a C25/30 task, an older task's
// modulus of that class (trunc(11 026 · 33^0,3) = 31 475 MPa by
// Ecm = 22·(fcm/10)^0,3 GPa, the relation of PN-EN 1992-1-1 table 3.1,
// which now gives the class its tabled 31 GPa), is still of C25/30:
// rewritten, it opens on that class, with hinges that can be changed. A
// modulus typed for the wall above or below is no class: "Inny"; the type
// keeps both.
TEST_F(PlytaNaSlupach, StoredWallOpensOnTheClassOfItsModulus) {
  ASSERT_EQ(E().Pliki().MAT.ZapiszWszystkie(std::vector<TMaterial>{BetonZadania(16, 4, 31476)}), StanPliku::Ok);
  TTypPodpory t{};
  t.Nazwa.Ustaw("Sciana C25");
  t.Rodzaj = kPodporaSciana;
  t.NormaBetonu = 2;
  t.DolnyModul = 31475.4, t.DolnaWysokosc = 3, t.DolnyWymiarX = 0.2, t.CiezarDolnego = 25, t.DolnyPodatnyZ = 1;
  t.FundamentX = 1;
  t.Stopnie[2] = 1;
  ASSERT_EQ(E().Pliki().TYP.ZapiszWszystkie(std::vector<TTypPodpory>{t}), StanPliku::Ok);
  const std::string d = "TFormSciana.";
  ASSERT_EQ(Uruchom("Tobrin6", kEdycja + "expect " + d + "ComboBoxEd C25/30\nset " + d + "CheckBoxPdG 1\nclick " + d +
                                   "CheckBoxNad\nexpect " + d + "ComboBoxEg C25/30\nset " + d + "EditEg 20000 MPa\nexpect " +
                                   d + "ComboBoxEg Inny\nset " + d + "EditEd 31200 MPa\nexpect " + d +
                                   "ComboBoxEd Inny\nclick " + d + "ButtonOK\n"),
            0)
      << wynik_.Bledy << wynik_.Niewykonane;
  const auto typy = Rekordy<TTypPodpory>(E().Pliki().TYP);
  ASSERT_EQ(typy.size(), 1u);
  EXPECT_EQ(typy[0].DolnyModul, 31200);
  EXPECT_EQ(typy[0].GornyModul, 20000);
  EXPECT_EQ(typy[0].DolnyPrzegubGora, 1);
  EXPECT_EQ(typy[0].Nazwa.Tekst(), "Sciana C25");
}

// A stored wall of the catalogue's unit 5c (3328 MPa, 9 kN/m³, hinged at
// both ends) is masonry: rewritten it opens on "Mur" with its hinges fixed;
// shown, the list gives way to the unit's name.
TEST_F(PlytaNaSlupach, StoredMasonryWallShowsItsUnit) {
  ASSERT_EQ(E().Pliki().MAT.ZapiszWszystkie(std::vector<TMaterial>{BetonZadania(16, 4, 31476)}), StanPliku::Ok);
  TTypPodpory t{};
  t.Nazwa.Ustaw("Mur");
  t.Rodzaj = kPodporaSciana;
  t.NormaBetonu = 2;
  t.KodMuruDolnego[0] = '5', t.KodMuruDolnego[1] = 'c';
  t.DolnyModul = 3328, t.DolnaWysokosc = 3, t.DolnyWymiarX = 0.25, t.CiezarDolnego = 9;
  t.DolnyPrzegubGora = t.DolnyPrzegubDol = 1;
  t.FundamentX = 1;
  t.Stopnie[2] = 1;
  ASSERT_EQ(E().Pliki().TYP.ZapiszWszystkie(std::vector<TTypPodpory>{t}), StanPliku::Ok);
  const std::string d = "TFormSciana.";
  EXPECT_NE(Uruchom("Tobrin6", kEdycja + "expect " + d + "ComboBoxEd Mur\nexpect " + d + "EditEd 3328 MPa\nexpect " + d +
                                   "CheckBoxPdD 1\nset " + d + "CheckBoxPdD 0\n"),
            0);
  EXPECT_NE(wynik_.Bledy.find("CheckBoxPdD jest wyłączona"), std::string::npos) << wynik_.Bledy;
  EXPECT_NE(Uruchom("Tobrin6", kPokaz + "expect " + d + "LabelBd Porotherm 25 P kl.15\nexpect " + d +
                                   "EditCW 9 kN/m^3\nset " + d + "ComboBoxEd 0\n"),
            0);
  EXPECT_NE(wynik_.Bledy.find("ComboBoxEd nie jest widoczna"), std::string::npos) << wynik_.Bledy;
}

// Controls that a mode hides give their room up: "Dodaj do istniejącej
// podpory" of the rigid dialog, absent in show mode, lets OK and the window
// move up; "M" of the Winkler dialog shows " Nieliniowe " with OK under it
// and, up again, shortens the window to what it was. In every state nothing
// shown covers anything else.
TEST_F(PlytaNaSlupach, HiddenGroupsGiveTheirRoomUp) {
  TFormSztywna zadawanie(E());
  TFormSztywna pokaz(E(), true);
  ASSERT_TRUE(zadawanie.CheckBoxDodaj.Visible());
  ASSERT_FALSE(pokaz.CheckBoxDodaj.Visible());
  EXPECT_GE(zadawanie.ButtonOK.Top(), zadawanie.CheckBoxDodaj.Top() + zadawanie.CheckBoxDodaj.Height());
  EXPECT_EQ(zadawanie.ButtonOK.Top() - pokaz.ButtonOK.Top(), zadawanie.ClientHeight() - pokaz.ClientHeight());
  EXPECT_GT(zadawanie.ClientHeight(), pokaz.ClientHeight());
  NicSieNieNakrywa(zadawanie, "zadawanie.");
  NicSieNieNakrywa(pokaz, "pokaz.");

  UkladDialoguWinklera u;
  u.Nieliniowe = true;
  TFormWinkler w(E(), TPodloze{}, u);
  ASSERT_TRUE(w.SpeedButtonNielin.Visible());
  ASSERT_FALSE(w.GroupBoxNielin.Visible());
  const int niska = w.ClientHeight();
  w.SpeedButtonNielin.Click();
  ASSERT_TRUE(w.GroupBoxNielin.Visible());
  EXPECT_GE(w.ButtonOK.Top(), w.GroupBoxNielin.Top() + w.GroupBoxNielin.Height());
  EXPECT_GE(w.ClientHeight() - niska, w.GroupBoxNielin.Height());
  NicSieNieNakrywa(w, "M.");
  w.SpeedButtonNielin.Click();
  EXPECT_FALSE(w.GroupBoxNielin.Visible());
  EXPECT_EQ(w.ClientHeight(), niska);
  NicSieNieNakrywa(w, "");
}

}  // namespace
}  // namespace qd6::edytor::test
