// The show menu ("Pokaż") as each press of its button prepares it: the
// items offered on the solved portal frame (bars only, supports, no hinges,
// no node systems, static results alone) with the short and the full menu,
// the items that come with what the user adds (a distance read-out, a
// dimension line, a description language), and the items of plane
// elements on the steel shell sheet of two thicknesses.
#include <memory>
#include <string>
#include <vector>

#include "results/okno/menu_ugiec_okna.h"
#include "results/okno/menu_widoku_okna.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/tests/arkusz_stali.h"
#include "results/okno/tests/okno_testowe.h"
#include "ui/canvas_recording.h"

namespace qd6::wyniki::test {
namespace {

class MenuPokazu : public TestOkna {
 protected:
  void SetUp() override {
    TestOkna::SetUp();
    ASSERT_NO_FATAL_FAILURE(Rozwiazana());
    f_ = OtworzOknoWynikow<TFormWyniki>(folder_);
  }
  void Pelne(bool pelne) {
    if (f_->SpeedButtonMenu.Down() != pelne) f_->SpeedButtonMenu.Click();
    ASSERT_EQ(f_->SpeedButtonMenu.Down(), pelne);
  }
  void Pokaz() { f_->SpeedButtonPokaz.Click(); }
  static ui::TPoint Wezel(std::int32_t n) { return Stan().Rysunek.PunktyEkranu.at(static_cast<std::size_t>(n - 1)); }
  int NapisyOdleglosci() {
    ui::RecordingCanvas& c = RysunekOkna(*f_);
    c.Clear();
    f_->PaintBoxSzkicPaint();
    int n = 0;
    for (const ui::DrawOp* op : c.OfKind(ui::DrawKind::TextOut)) n += op->Text.rfind("dx=", 0) == 0;
    return n;
  }
  std::unique_ptr<TFormWyniki> f_;
};

// Each item of the frame as the short and the full menu offer it; the
// expected states follow the menu's rules for a plane frame of bars with
// supports, no hinges, no node systems, no plane elements, static results
// only, Polish descriptions and no read-outs yet.
TEST_F(MenuPokazu, TheFrameOffersItsItemsByTheMenuRange) {
  struct Wiersz {
    ui::MenuItem TFormWyniki::*pozycja;
    bool krotkie, pelne;
  };
  const Wiersz wiersze[] = {
      {&TFormWyniki::Statyka, false, false},         {&TFormWyniki::Dynamika, false, false},
      {&TFormWyniki::MasySkupione, false, false},    {&TFormWyniki::PokazOpisPodpor, false, false},
      {&TFormWyniki::RoznePokaz, false, true},       {&TFormWyniki::DodajOpis, false, false},
      {&TFormWyniki::Odleglosci, false, true},       {&TFormWyniki::PokazOdl, false, false},
      {&TFormWyniki::PokazWym, false, false},        {&TFormWyniki::UsunWym, false, false},
      {&TFormWyniki::UsunAllWym, false, false},      {&TFormWyniki::NumeryWezlow, true, true},
      {&TFormWyniki::NumeryBelek, true, true},       {&TFormWyniki::NumeryPlaskich, false, false},
      {&TFormWyniki::PokazBrzegi, false, false},     {&TFormWyniki::PokazGrubosci, false, false},
      {&TFormWyniki::StronyElem, false, false},      {&TFormWyniki::UkladyBelek, false, true},
      {&TFormWyniki::UkladyPlaskich, false, false},  {&TFormWyniki::TylkoOsZ, false, false},
      {&TFormWyniki::UkladyWezlowe, false, false},   {&TFormWyniki::PokazIkonyPodpor, true, true},
      {&TFormWyniki::PrzegubyPokaz, false, false},   {&TFormWyniki::IkonyWezlow, false, true},
  };
  for (const bool pelne : {false, true}) {
    ASSERT_NO_FATAL_FAILURE(Pelne(pelne));
    Pokaz();
    for (const Wiersz& w : wiersze) {
      const ui::MenuItem& m = (*f_).*(w.pozycja);
      EXPECT_EQ(m.Visible(), pelne ? w.pelne : w.krotkie) << m.Name() << (pelne ? " (pełne)" : " (skrócone)");
    }
  }
}

// "Różne" offers the working area and the step of analysis along bars with
// the full menu only; the step names its value (0,5 m when the task and
// the settings give none).
TEST_F(MenuPokazu, TheStepOfAnalysisNamesItsValueInTheFullMenu) {
  for (const bool pelne : {false, true}) {
    ASSERT_NO_FATAL_FAILURE(Pelne(pelne));
    f_->SpeedButtonRozne.Click();
    EXPECT_EQ(f_->PoleRobocze.Visible(), pelne);
    EXPECT_EQ(f_->OdlegloscRob.Visible(), pelne);
  }
  EXPECT_EQ(f_->OdlegloscRob.Caption(), "Krok analizy (0,5m)");
}

// A distance read-out brings "Pokaż odczyty" under "[L]Odległości", ticked;
// unticking it takes the distance labels off the picture, ticking it again
// brings them back. With the short menu the distances are not offered, nor
// their switch.
TEST_F(MenuPokazu, DistanceReadOutsAreSwitchedByTheirOwnItem) {
  ASSERT_NO_FATAL_FAILURE(Pelne(true));
  f_->Odleglosci.Click();
  KliknijRysunek(*f_, Wezel(1));
  KliknijRysunek(*f_, Wezel(3));
  f_->SpeedButtonZakoncz.Click();
  Pokaz();
  ASSERT_TRUE(f_->PokazOdl.Visible());
  EXPECT_TRUE(f_->PokazOdl.Checked());
  EXPECT_EQ(NapisyOdleglosci(), 1);
  f_->PokazOdl.Click();
  EXPECT_FALSE(f_->PokazOdl.Checked());
  EXPECT_EQ(NapisyOdleglosci(), 0);
  Pokaz();
  f_->PokazOdl.Click();
  EXPECT_EQ(NapisyOdleglosci(), 1);
  ASSERT_NO_FATAL_FAILURE(Pelne(false));
  Pokaz();
  EXPECT_FALSE(f_->Odleglosci.Visible());
  EXPECT_FALSE(f_->PokazOdl.Visible());
}

// "Wymiary" belongs to a projection of the undeformed model with the full
// menu; its items that show and delete lines come with the first line.
// "Edytuj opisy.." comes with a language other than Polish.
TEST_F(MenuPokazu, DimensionsAndDescriptionsComeWithWhatTheyServe) {
  ASSERT_NO_FATAL_FAILURE(Pelne(true));
  if (Stan().NaglowekZadania.RzutPlaski != 2) f_->MenuWidoku->RzutNaXZ.Click();
  ASSERT_TRUE(Stan().Warstwa.ModelUgiety);
  Pokaz();
  EXPECT_FALSE(f_->Wymiary.Visible());  // the deflections draw the deformed model
  // The reactions are drawn on the model as it stands.
  f_->SpeedButtonReakcje.Click();
  ASSERT_FALSE(Stan().Warstwa.ModelUgiety);
  Pokaz();
  EXPECT_TRUE(f_->Wymiary.Visible());
  EXPECT_FALSE(f_->PokazWym.Visible());
  f_->DodajWym.Click();
  KliknijRysunek(*f_, Wezel(1));
  KliknijRysunek(*f_, Wezel(2));
  // The line placed by a click 40 pixels left of the nodes.
  const ui::TPoint a = Wezel(1), b = Wezel(2);
  f_->PaintBoxSzkic.MouseMove({}, a.X - 40, (a.Y + b.Y) / 2);
  KliknijRysunek(*f_, {a.X - 40, (a.Y + b.Y) / 2});
  f_->SpeedButtonZakoncz.Click();
  ASSERT_EQ(Stan().Rysunek.WymiaryRysunku.size(), 1u);
  Pokaz();
  for (const ui::MenuItem* m : {&f_->PokazWym, &f_->UsunWym, &f_->UsunAllWym}) EXPECT_TRUE(m->Visible()) << m->Name();
  ASSERT_NO_FATAL_FAILURE(Pelne(false));
  Pokaz();
  EXPECT_FALSE(f_->Wymiary.Visible());

  EXPECT_FALSE(f_->DodajOpis.Visible());
  f_->AngielskiOpis.Click();
  Pokaz();
  EXPECT_TRUE(f_->AngielskiOpis.Checked());
  EXPECT_TRUE(f_->DodajOpis.Visible());
  f_->PolskiOpis.Click();
  Pokaz();
  EXPECT_FALSE(f_->DodajOpis.Visible());
}

}  // namespace
}  // namespace qd6::wyniki::test

namespace qd6::wyniki::testy {
namespace {

// The steel shell sheet with its right element 20 mm thick and a bar
// along its right edge.
class MenuPokazuPowloki : public FragmentyArkusza {
 protected:
  void SetUp() override {
    ArkuszStali::SetUp();
    ASSERT_NO_FATAL_FAILURE(Arkusz(0.3, PodporyRozciagania(), {Przypadek(Staly)},
                                   {Sila(3, {50, 0, 0}), Sila(6, {50, 0, 0})}, {Pret(3, 6)}));
    okno_ = OtworzOkno(folder_);
  }
  void DodajWlasciwosci() override {
    std::vector<TGrubosc> gru(2);
    gru[0].h = 0.01;
    gru[1].h = 0.02;
    ASSERT_EQ(P().GRU.ZapiszWszystkie(gru), StanPliku::Ok);
  }
  void Elementy(std::vector<TPret>&, std::vector<TElementPlaski>& plaskie) override { plaskie.at(1).Grubosc = 2; }
};

// A shell offers its sides, the elements' systems and z axes, the edges,
// the numbers of "Powłok", the bars' systems and, its elements being of two
// thicknesses, the thickness outlines.
TEST_F(MenuPokazuPowloki, TheShellOffersItsPlaneElementItems) {
  if (!F().SpeedButtonMenu.Down()) F().SpeedButtonMenu.Click();
  F().SpeedButtonPokaz.Click();
  for (const ui::MenuItem* m : {&F().StronyElem, &F().UkladyPlaskich, &F().TylkoOsZ, &F().PokazBrzegi,
                                &F().NumeryPlaskich, &F().UkladyBelek, &F().PokazGrubosci})
    EXPECT_TRUE(m->Visible()) << m->Name();
  EXPECT_EQ(F().NumeryPlaskich.Caption(), "Powłok");
}

// A shell opens without the wire frame; "Lista ugięć" draws it (and the
// model outline with it) for the pick of its points.
TEST_F(MenuPokazuPowloki, TheDeflectionListDrawsTheWireFrame) {
  ASSERT_FALSE(F().ZarysDruciany.Checked());
  F().SpeedButtonUgiecia.Click();
  F().MenuUgiec->ListaUgNew.Click();
  EXPECT_TRUE(Stan().Rysunek.WyborWToku);
  EXPECT_TRUE(F().ZarysDruciany.Checked());
  EXPECT_TRUE(F().MenuUgiec->SiatkaModelu.Checked());
  EXPECT_TRUE(Stan().WarstwyPretow.Pokaz.ZarysDruciany);
}

}  // namespace
}  // namespace qd6::wyniki::testy
