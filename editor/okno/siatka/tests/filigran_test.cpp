// The "Filigran" button in the real Tobrin6: the zones of a filigree plate
// where Ms is reduced, given by a pick after the change of Ms is asked for,
// removed from a picked element and everywhere; the element file and the
// header read back.
#include <algorithm>

#include "editor/okno/lista_wyboru.h"
#include "editor/okno/tests/obszar_testowy.h"
#include "editor/okno/widok.h"
#include "ui/canvas_recording.h"
#include "editor/okno/siatka/filigran_okna.h"
#include "editor/okno/przekroje/przekroje_okna.h"

namespace qd6::edytor::test {
namespace {

class Filigran : public TestObszaru {
 protected:
  // A filigree plate of two unit squares (0..2) × (0..1).
  void SetUp() override {
    TestObszaru::SetUp();
    ASSERT_NO_FATAL_FAILURE(ZadanieDwochKwadratow());
    TNaglowekZadania h = NaglowekZPliku();
    h.RodzajPlyty = 2;
    ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  }
  int Edytor(const std::string& skrypt) {
    return UruchomEdytor("answer \"Liczby będą pokazywane bez części dziesiętnych\" Nie\n"
                         "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonStan\n" +
                         skrypt);
  }
};

// With no zone yet the button asks for the change of Ms at once: 40 % goes
// to both squares picked by a window round the plate (mark 1, value 40).
// Picked again, the button offers its menu: "Usuń wybrane" clears the first
// square alone; "Usuń wszędzie" answered "Tak" clears the second and makes
// the plate an ordinary one (kind 0).
TEST_F(Filigran, ZonesGivenByTheirChangeOfMsThenRemovedFromOneAndEverywhere) {
  ASSERT_EQ(Edytor("set TFormOdchylka.EditOdchylka 40\nclick TFormOdchylka.ButtonOK\n"
                   "mouse TFormDane.PaintBoxSzkic down 1 1\nmouse TFormDane.PaintBoxSzkic up 1270 1000\n"
                   "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  std::vector<TElementPlaski> el = Elementy();
  ASSERT_EQ(el.size(), 2u);
  for (const TElementPlaski& p : el) {
    EXPECT_EQ(p.Znacznik, 1);
    EXPECT_FLOAT_EQ(p.WartoscZnacznika, 40.0f);
  }
  EXPECT_EQ(NaglowekZPliku().RodzajPlyty, 2);

  std::vector<ui::TPoint> srodki;
  {
    TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
    f.SetVisible(true);
    srodki = E().Widok.PunktySrodkowPlaskich;
  }
  ASSERT_EQ(srodki.size(), 2u);
  ASSERT_EQ(Edytor("click TFormDane.UsunWybraneFil\n" + KlikSzkicu(srodki[0]) + "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  el = Elementy();
  EXPECT_EQ(el[0].Znacznik, 0);
  EXPECT_EQ(el[0].WartoscZnacznika, 0);
  EXPECT_EQ(el[1].Znacznik, 1);
  EXPECT_FLOAT_EQ(el[1].WartoscZnacznika, 40.0f);

  // "Nie" keeps the zone; "Tak" removes it.
  ASSERT_EQ(Edytor("click TFormDane.UsunWszedzieFil\nanswer \"Usunąć zupełnie cechy filigranu?\" Nie\n"), 0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  EXPECT_EQ(Elementy()[1].Znacznik, 1);
  EXPECT_EQ(NaglowekZPliku().RodzajPlyty, 2);
  ASSERT_EQ(Edytor("click TFormDane.UsunWszedzieFil\nanswer \"Usunąć zupełnie cechy filigranu?\" Tak\n"), 0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  el = Elementy();
  EXPECT_TRUE(std::all_of(el.begin(), el.end(), [](const TElementPlaski& p) {
    return p.Znacznik == 0 && p.WartoscZnacznika == 0;
  }));
  EXPECT_EQ(NaglowekZPliku().RodzajPlyty, 0);
}

// Pressed while the thickness menu's list of thicknesses (two groups,
// 0,2 and 0,3 m) stands on the sketch and the thicknesses are shown in
// colours, the button takes the list away and shows the thicknesses as
// edges ("Brzegi"), so that the zones are seen over them. The plate has a
// zone already (square 1), so the button offers its menu.
TEST_F(Filigran, ButtonHidesTheListAndTurnsColouredThicknessesToEdges) {
  std::vector<TElementPlaski> el = Elementy();
  el[0].Znacznik = 1, el[0].WartoscZnacznika = 40;
  ASSERT_EQ(E().Pliki().PLY.ZapiszWszystkie(el), StanPliku::Ok);
  TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f.SetVisible(true);
  PrzekrojeOkna& g = *f.PrzekrojeIGrubosci;
  f.SpeedButtonGrub.Click();
  ASSERT_TRUE(f.ListaWyboru->PanelWybor.Visible());
  if (!E().Rysunek.PokazGrubosci) g.PokazGrub.Click();
  g.KoloryG.Click();
  ASSERT_TRUE(E().Rysunek.PokazGrubosci);
  ASSERT_TRUE(g.KoloryG.Checked());
  f.SpeedButtonStan.Click();
  EXPECT_FALSE(f.ListaWyboru->PanelWybor.Visible());
  EXPECT_TRUE(g.LinieG.Checked());
  EXPECT_FALSE(g.KoloryG.Checked());
}

// The zone of square 1 (Ms changed by 40 %) shown as "Jak pokazać" asks
// in the window, after the button has ticked "Pokaż miejsca":
// "Słupki" raises square 1 alone, by the full 30 pixels (the only value),
// labelled by its change "40%ms" once "[M] Bez opisu" (ticked at the start)
// is unticked by key M; "Kolory" fills square 1 alone.
TEST_F(Filigran, ZoneShownAsPrismsOrColours) {
  std::vector<TElementPlaski> el = Elementy();
  el[0].Znacznik = 1, el[0].WartoscZnacznika = 40;
  ASSERT_EQ(E().Pliki().PLY.ZapiszWszystkie(el), StanPliku::Ok);
  TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f.SetVisible(true);
  auto& c = dynamic_cast<ui::RecordingCanvas&>(f.PaintBoxSzkic.Canvas());
  f.SpeedButtonStan.Click();
  FiligranOkna& g = *f.Filigran;
  ASSERT_TRUE(g.PokazMiejsca.Checked());
  const std::vector<ui::TPoint> e1 = ZarysPlaskiego(E(), 1);
  g.SlupkiStan.Click();
  Klawisz(f, 'm');
  c.Clear();
  f.Przerysuj();
  std::vector<std::vector<ui::TPoint>> gory;
  for (const ui::DrawOp* o : c.OfKind(ui::DrawKind::Polygon))
    if (o->Pen.Width == 2) gory.push_back(o->Points);
  ASSERT_EQ(gory.size(), 1u);
  for (std::size_t k = 0; k < gory[0].size(); ++k) {
    EXPECT_EQ(gory[0][k].X, e1[k].X);
    EXPECT_EQ(gory[0][k].Y, e1[k].Y - 30);
  }
  const auto teksty = c.Texts();
  EXPECT_EQ(std::count(teksty.begin(), teksty.end(), "40%ms"), 1);

  g.KoloryStan.Click();
  EXPECT_FALSE(g.SlupkiStan.Checked());
  c.Clear();
  f.Przerysuj();
  int wypelnione1 = 0, wypelnione2 = 0;
  const std::vector<ui::TPoint> e2 = ZarysPlaskiego(E(), 2);
  for (const ui::DrawOp* o : c.OfKind(ui::DrawKind::Polygon))
    if (o->Brush.Style == ui::bsSolid && o->Brush.Color == E().Rysunek.SkalaKolorow[1]) {
      wypelnione1 += o->Points == e1;
      wypelnione2 += o->Points == e2;
    }
  EXPECT_EQ(wypelnione1, 1);
  EXPECT_EQ(wypelnione2, 0);
}

}  // namespace
}  // namespace qd6::edytor::test
