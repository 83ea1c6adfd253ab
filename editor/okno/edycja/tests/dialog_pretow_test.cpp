// "Dodaj pręty.." clicked in the editor's window: the bars' dialog offers
// the direction of the section only in the space models, and its "Przeguby"
// store the beam hinge that releases the bending rotations of the model.
#include "editor/okno/edycja/dialogi_edycji.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/okno/edycja/tests/okno_portalu.h"

namespace qd6::edytor::test {
namespace {

class DialogPretow : public OknoPortalu {};

struct Przypadek {
  TypModeluZadania typ;
  bool kierunek;          // the direction's radio buttons shown
  std::uint8_t wokolY;    // released rotation about y′
  std::uint8_t wokolZ;    // released rotation about z′
};

// A space frame and a shell bend about both section axes; a grillage's
// bars (y′ vertical), a plane frame's and a straight beam's about z′.
TEST_F(DialogPretow, DirectionAndHingeFollowTheModelType) {
  const Przypadek przypadki[] = {{TypModeluZadania::Rama3D, true, 1, 1},
                                 {TypModeluZadania::Powloka, true, 1, 1},
                                 {TypModeluZadania::Ruszt, false, 0, 1},
                                 {TypModeluZadania::RamaPlaska, false, 0, 1},
                                 {TypModeluZadania::BelkaProsta, false, 0, 1}};
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE("model type " + std::to_string(static_cast<int>(p.typ)));
    auto f = OtworzRameZGory({{0, 0, 0}, {2, 0, 0}}, p.typ);
    // Each case starts as a new session: no direction chosen, no hinges.
    E().Edycja.KierunekOsiPrzekroju = 0;
    E().Edycja.PrzegubyNowychPretow = false;
    bool widoczne = false, zWybrane = false, ok = false;
    ui::App().ModalHandler = [&](ui::Form& d) {
      auto* dp = dynamic_cast<TFormPrzRamy*>(&d);
      if (!dp) return;
      widoczne = dp->RadioButtonX.Visible() && dp->RadioButtonY.Visible() && dp->RadioButtonZ.Visible();
      zWybrane = dp->RadioButtonZ.Checked();
      if (p.kierunek) dp->RadioButtonX.Click();
      if (!dp->CheckBoxPrg.Checked()) dp->CheckBoxPrg.Click();
      dp->ButtonOK.Click();
      ok = true;
    };
    f->EdycjaGeometrii->DodajPret.Click();
    ASSERT_TRUE(ok);
    EXPECT_EQ(widoczne, p.kierunek);
    // Nothing chosen before: "Z" in the space models, "Y" otherwise.
    EXPECT_EQ(zWybrane, p.kierunek);
    EXPECT_EQ(E().Edycja.KierunekOsiPrzekroju, p.kierunek ? 1 : 2);
    ASSERT_GT(E().NumerTypu, 0);
    std::vector<TTypPrzegubu> typy;
    ASSERT_EQ(E().Pliki().TYG.CzytajWszystkie(typy), StanPliku::Ok);
    ASSERT_GE(typy.size(), static_cast<std::size_t>(E().NumerTypu));
    const TTypPrzegubu& t = typy[E().NumerTypu - 1];
    EXPECT_EQ(t.Rodzaj, TRodzajPrzegubu::Belkowy);
    EXPECT_EQ(t.MnoznikSztywnosci, 1.0f);
    EXPECT_EQ(t.Zwolnione[4], p.wokolY);
    EXPECT_EQ(t.Zwolnione[5], p.wokolZ);
    for (int j = 0; j < 4; ++j) EXPECT_EQ(t.Zwolnione[j], 0) << "degree " << j;
    f->SpeedButtonZakoncz.Click();
    ui::App().ModalHandler = nullptr;
  }
}

}  // namespace
}  // namespace qd6::edytor::test
