// The dialog of "Dodaj łuk.." in the headless main window of a space frame
// seen from above with two materials and two sections: the lines chosen
// in its lists go to every new bar of the arc, and the dialog opened
// again shows the last arc's values.
//
// The frame: nodes 1 A (0, 0, 0), 2 B (4, 4, 0), 3 E (8, 0, 0), bars 1-2
// and 2-3; the circle through them has its centre at (4, 0, 0) and the
// radius 4.
#include <cmath>
#include <string>
#include <vector>

#include "common/rekordy_modelu.h"
#include "editor/okno/edycja/dialogi_lukow.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/okno/edycja/tests/okno_portalu.h"

namespace qd6::edytor::test {
namespace {

class DialogLukow : public OknoPortalu {
 protected:
  // The frame with a second material and a second section, "Drugi".
  std::unique_ptr<TFormDane> RamaDwochMaterialow() {
    return OtworzRameZGory({{0, 0, 0}, {4, 4, 0}, {8, 0, 0}}, TypModeluZadania::Rama3D, {}, {},
                           [](Zadanie& z, TNaglowekZadania&) {
                             std::vector<TMaterial> m;
                             std::vector<TPrzekroj> s;
                             ASSERT_EQ(z.Pliki.MAT.CzytajWszystkie(m), StanPliku::Ok);
                             ASSERT_EQ(z.Pliki.PRZ.CzytajWszystkie(s), StanPliku::Ok);
                             ASSERT_EQ(m.size(), 1u);
                             ASSERT_EQ(s.size(), 1u);
                             m.push_back(m[0]);
                             m[1].Nazwa.Ustaw("Drugi");
                             s.push_back(s[0]);
                             s[1].Nazwa.Ustaw("Drugi");
                             ASSERT_EQ(z.Pliki.MAT.ZapiszWszystkie(m), StanPliku::Ok);
                             ASSERT_EQ(z.Pliki.PRZ.ZapiszWszystkie(s), StanPliku::Ok);
                           });
  }
  void OtworzDialog(TFormDane& f) {
    f.SpeedButtonMenu.SetDown(true);
    f.SpeedButtonElem.Click();
    ASSERT_TRUE(f.EdycjaGeometrii->DodajLuk.Visible());
    f.EdycjaGeometrii->DodajLuk.Click();
  }
};

TEST_F(DialogLukow, TheLinesChosenGoToEveryNewBarAndTheDialogReopensWithTheLastArc) {
  auto f = RamaDwochMaterialow();
  std::vector<std::string> materialy, przekroje;
  ui::App().ModalHandler = [&](ui::Form& okno) {
    auto* d = dynamic_cast<TFormLuki*>(&okno);
    if (!d) return;
    for (int i = 0; i < d->ComboBoxMat.Items().Count(); ++i) materialy.push_back(d->ComboBoxMat.Items()[i]);
    for (int i = 0; i < d->ComboBoxPrz.Items().Count(); ++i) przekroje.push_back(d->ComboBoxPrz.Items()[i]);
    EXPECT_TRUE(d->GroupBoxPret.Visible());
    d->RadioButtonKolowy.Click();
    d->RadioButtonLuku.Click();
    d->EditL.SetText("4");
    d->ComboBoxMat.SetItemIndex(1);
    d->ComboBoxPrz.SetItemIndex(1);
    d->ButtonOK.Click();
  };
  ASSERT_NO_FATAL_FAILURE(OtworzDialog(*f));
  for (int w : {1, 2, 3}) KliknijWezel(*f, w);
  ASSERT_EQ(materialy.size(), 3u);
  EXPECT_EQ(materialy[1], "Drugi");
  EXPECT_EQ(materialy[2], "Nowy");
  ASSERT_EQ(przekroje.size(), 3u);
  EXPECT_EQ(przekroje[1], "2.Drugi");
  EXPECT_EQ(przekroje[2], "Nowy");

  // Four bars of the half circle, each 2·4·sin(22,5°) long, every one of
  // material 2 and section 2.
  std::vector<TPret> b;
  ASSERT_EQ(E().Pliki().BEL.CzytajWszystkie(b), StanPliku::Ok);
  ASSERT_EQ(b.size(), 6u);
  const std::vector<TWezel> w = Wez();
  for (std::size_t i = 2; i < b.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(b[i].Material, 2);
    EXPECT_EQ(b[i].Przekroj, 2);
    const TWezel& p = w[b[i].Wezel1 - 1];
    const TWezel& q = w[b[i].Wezel2 - 1];
    EXPECT_NEAR(std::hypot(q.x - p.x, q.y - p.y, q.z - p.z), 8 * std::sin(M_PI / 8), 1e-9);
    EXPECT_NEAR(std::hypot(q.x - 4, q.y), 4, 1e-9);
  }
  f->SpeedButtonZakoncz.Click();

  // Opened again (by the EN convention): the kind, the division, the count
  // and both lines of the last arc, and the section axis named z′.
  E().Materialy.UkladWspEN = true;
  bool otwarty = false;
  ui::App().ModalHandler = [&](ui::Form& okno) {
    auto* d = dynamic_cast<TFormLuki*>(&okno);
    if (!d) return;
    otwarty = true;
    EXPECT_TRUE(d->RadioButtonKolowy.Checked());
    EXPECT_TRUE(d->RadioButtonLuku.Checked());
    EXPECT_TRUE(d->RadioButtonTrzy.Checked());
    EXPECT_TRUE(d->RadioButtonPK.Checked());
    EXPECT_EQ(d->EditL.Text(), "4");
    EXPECT_EQ(d->ComboBoxMat.ItemIndex(), 1);
    EXPECT_EQ(d->ComboBoxPrz.ItemIndex(), 1);
    EXPECT_EQ(d->GroupBoxOs.Caption(), " Oś z` przekroju ");
    d->SpeedButtonAnuluj.Click();
  };
  ASSERT_NO_FATAL_FAILURE(OtworzDialog(*f));
  EXPECT_TRUE(otwarty);
}

// A task with neither materials nor sections (its bars name none): the
// bar's group is not shown.
TEST_F(DialogLukow, WithoutMaterialsOrSectionsTheBarGroupIsHidden) {
  auto f = OtworzRameZGory({{0, 0, 0}, {4, 4, 0}, {8, 0, 0}}, TypModeluZadania::Rama3D, {}, {},
                           [](Zadanie& z, TNaglowekZadania&) {
                             std::vector<TPret> b;
                             ASSERT_EQ(z.Pliki.BEL.CzytajWszystkie(b), StanPliku::Ok);
                             for (TPret& p : b) p.Material = p.Przekroj = 0;
                             ASSERT_EQ(z.Pliki.BEL.ZapiszWszystkie(b), StanPliku::Ok);
                             ASSERT_EQ(z.Pliki.MAT.ZapiszWszystkie(std::vector<TMaterial>{}), StanPliku::Ok);
                             ASSERT_EQ(z.Pliki.PRZ.ZapiszWszystkie(std::vector<TPrzekroj>{}), StanPliku::Ok);
                           });
  bool otwarty = false;
  ui::App().ModalHandler = [&](ui::Form& okno) {
    auto* d = dynamic_cast<TFormLuki*>(&okno);
    if (!d) return;
    otwarty = true;
    EXPECT_FALSE(d->GroupBoxPret.Visible());
    EXPECT_FALSE(d->ComboBoxMat.Visible());
    EXPECT_FALSE(d->ComboBoxPrz.Visible());
    d->SpeedButtonAnuluj.Click();
  };
  ASSERT_NO_FATAL_FAILURE(OtworzDialog(*f));
  EXPECT_TRUE(otwarty);
}


// A half circle through three picks divided along its chord into four
// bars: the sweep worked out from the picks is π itself, not more, so no
// question about an equal division is asked, and the nodes stand over
// x = 2, 4, 6 of the chord on the circle about (4, 0) of radius 4: (2; √12),
// the middle pick (4; 4) and (6; √12).
TEST_F(DialogLukow, HalfCircleAlongTheChordAsksNothingAndSpacesTheProjections) {
  auto f = RamaDwochMaterialow();
  ui::App().ModalHandler = [&](ui::Form& okno) {
    auto* d = dynamic_cast<TFormLuki*>(&okno);
    if (!d) return;
    d->RadioButtonKolowy.Click();
    d->RadioButtonCieciwy.Click();
    d->EditL.SetText("4");
    d->ButtonOK.Click();
  };
  ASSERT_NO_FATAL_FAILURE(OtworzDialog(*f));
  for (int w : {1, 2, 3}) KliknijWezel(*f, w);
  EXPECT_EQ(IleKomunikatow("Musi być równy podział łuku"), 0);
  std::vector<TPret> b;
  ASSERT_EQ(E().Pliki().BEL.CzytajWszystkie(b), StanPliku::Ok);
  ASSERT_EQ(b.size(), 6u);
  const std::vector<TWezel> w = Wez();
  const double xs[] = {2, 4, 6, 8};
  for (std::size_t i = 2; i < 6; ++i) {
    SCOPED_TRACE(i);
    const TWezel& q = w[b[i].Wezel2 - 1];
    EXPECT_NEAR(q.x, xs[i - 2], 1e-6);
    EXPECT_NEAR(q.y, std::sqrt(16 - (q.x - 4) * (q.x - 4)), 1e-6);
  }
}

}  // namespace
}  // namespace qd6::edytor::test
