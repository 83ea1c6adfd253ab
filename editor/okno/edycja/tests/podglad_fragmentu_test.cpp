// The fragment by materials (and by sections) previewed on the sketch of the
// real editor window while its check list is open, and the caption of the
// one material of a fragment by materials once it is shown.
//
// The portal frame of the example: bars 1 (left column, nodes 1-2), 2 (beam,
// 2-3), 3 (right column, 3-4); here of materials 1 "Beton", 2 "Stal",
// 3 "Drewno" in turn.
#include "editor/okno/edycja/fragmenty_okna.h"
#include "editor/okno/edycja/tests/fragmenty_testowe.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/szkic.h"
#include "ui/aplikacja.h"
#include "ui/canvas_recording.h"

namespace qd6::edytor::test {
namespace {

using Linie = std::vector<std::pair<ui::TPoint, ui::TPoint>>;

class PodgladFragmentu : public FragmentyTestowe {
 protected:
  void SetUp() override {
    FragmentyTestowe::SetUp();
    std::vector<TMaterial> m;
    ASSERT_EQ(E().Pliki().MAT.CzytajWszystkie(m), StanPliku::Ok);
    m.resize(3, m.at(0));
    m[0].Nazwa.Ustaw("Beton");
    m[1].Nazwa.Ustaw("Stal");
    m[2].Nazwa.Ustaw("Drewno");
    ASSERT_EQ(E().Pliki().MAT.ZapiszWszystkie(m), StanPliku::Ok);
    std::vector<TPret> b;
    ASSERT_EQ(E().Pliki().BEL.CzytajWszystkie(b), StanPliku::Ok);
    ASSERT_EQ(b.size(), 3u);
    for (int i = 0; i < 3; ++i) b[i].Material = static_cast<std::uint8_t>(i + 1);
    ASSERT_EQ(E().Pliki().BEL.ZapiszWszystkie(b), StanPliku::Ok);
  }
  // The fuchsia 2-pixel lines of the sketch, as (from, to) pairs.
  static Linie Podglad(const ui::RecordingCanvas& c) {
    Linie v;
    for (const ui::DrawOp* o : c.OfKind(ui::DrawKind::LineTo))
      if (o->Pen.Color == ui::clFuchsia && o->Pen.Width == 2) v.emplace_back(o->Points[0], o->Points[1]);
    return v;
  }
  // Bar n between its nodes' sketch points.
  static std::pair<ui::TPoint, ui::TPoint> Pret(std::int32_t n) {
    ui::TPoint a, b;
    EXPECT_TRUE(PunktyPreta(StanEdytora(), n, a, b));
    return {a, b};
  }
};

// Unticking all but "2.Stal" previews the beam alone, ticking "3.Drewno"
// adds the right column, "Z" turns the ticks over to "1.Beton" (the left
// column). Kept with "Zostawić", the beam alone is shown and, being the one
// material, it is named at the frame's top left, 10 and 3 pixels in, in the
// second scheme colour on the background; the preview is gone.
TEST_F(PodgladFragmentu, TicksArePreviewedAndTheOneMaterialKeptIsNamed) {
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  auto& c = dynamic_cast<ui::RecordingCanvas&>(f.PaintBoxSzkic.Canvas());
  Linie poOdznaczeniu, poDodaniu, poZamianie, prety;
  ui::App().ModalHandler = [&](ui::Form& okno) {
    auto* d = dynamic_cast<TFormFragMat*>(&okno);
    if (d == nullptr) return;
    ASSERT_EQ(d->CheckListBoxMater.Items().Count(), 3);
    prety = {Pret(1), Pret(2), Pret(3)};
    d->CheckListBoxMater.UserToggle(0);
    c.Clear();
    d->CheckListBoxMater.UserToggle(2);
    poOdznaczeniu = Podglad(c);
    EXPECT_TRUE(d->SpeedButtonNext.Visible());
    c.Clear();
    d->CheckListBoxMater.UserToggle(2);
    poDodaniu = Podglad(c);
    EXPECT_FALSE(d->SpeedButtonNext.Visible());
    c.Clear();
    d->CheckListBoxMater.UserToggle(2);
    c.Clear();
    d->SpeedButtonZamiana.Click();  // 2 alone becomes 1 and 3
    poZamianie = Podglad(c);
    c.Clear();
    d->CheckListBoxMater.UserToggle(0);
    d->CheckListBoxMater.UserToggle(2);
    d->CheckListBoxMater.UserToggle(1);
    c.Clear();
    d->ButtonOK.Click();
  };
  f.Fragmenty->FragMat.Click();
  ui::App().ModalHandler = nullptr;
  ASSERT_EQ(prety.size(), 3u);
  EXPECT_EQ(poOdznaczeniu, Linie{prety[1]});
  EXPECT_EQ(poDodaniu, (Linie{prety[1], prety[2]}));
  EXPECT_EQ(poZamianie, (Linie{prety[0], prety[2]}));
  EXPECT_FALSE(PretWidoczny(StanEdytora(), 1));
  EXPECT_TRUE(PretWidoczny(StanEdytora(), 2));

  c.Clear();
  f.Przerysuj();
  EXPECT_TRUE(Podglad(c).empty());
  const ui::DrawOp* napis = c.FindText("Materiał nr: 2 (Stal)");
  ASSERT_NE(napis, nullptr);
  const StanRysunku& r = StanEdytora().Rysunek;
  EXPECT_EQ(napis->Points[0], (ui::TPoint{r.PoczatekRamkiX + 10, r.PoczatekRamkiY + 3}));
  EXPECT_EQ(napis->Font.Color, r.KolorNiebieski);
  EXPECT_EQ(napis->Brush.Style, ui::bsSolid);
  EXPECT_EQ(napis->Brush.Color, r.KolorTla);
}

// "Następny" after the last material wraps to the first and closes the
// dialog with it: the left column alone, named "Beton". Two materials kept
// name none; the fragment by sections names no material either.
TEST_F(PodgladFragmentu, NextWrapsToTheFirstAndOnlyOneMaterialIsNamed) {
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  auto& c = dynamic_cast<ui::RecordingCanvas&>(f.PaintBoxSzkic.Canvas());
  std::vector<int> odznacz = {0, 1};
  bool nastepny = true;
  ui::App().ModalHandler = [&](ui::Form& okno) {
    auto* d = dynamic_cast<TFormFragMat*>(&okno);
    if (d == nullptr) return;
    for (int i = 0; i < d->CheckListBoxMater.Items().Count(); ++i)
      if (d->CheckListBoxMater.Checked(i)) d->CheckListBoxMater.UserToggle(i);
    for (int i : odznacz) d->CheckListBoxMater.UserToggle(i);
    if (nastepny) d->SpeedButtonNext.Click();
    else d->ButtonOK.Click();
  };
  odznacz = {2};
  f.Fragmenty->FragMat.Click();
  EXPECT_TRUE(PretWidoczny(StanEdytora(), 1));
  EXPECT_FALSE(PretWidoczny(StanEdytora(), 2));
  EXPECT_FALSE(PretWidoczny(StanEdytora(), 3));
  c.Clear();
  f.Przerysuj();
  EXPECT_NE(c.FindText("Materiał nr: 1 (Beton)"), nullptr);

  odznacz = {0, 1};
  nastepny = false;
  f.Fragmenty->CalyModelFragClick();
  f.Fragmenty->FragMat.Click();
  c.Clear();
  f.Przerysuj();
  for (const std::string& t : c.Texts()) EXPECT_EQ(t.rfind("Materiał nr: ", 0), std::string::npos) << t;

  // By sections the preview follows the first section: all bars have
  // section 1, so ticking it previews the three.
  odznacz = {};
  Linie podglad, prety;
  ui::App().ModalHandler = [&](ui::Form& okno) {
    auto* d = dynamic_cast<TFormFragMat*>(&okno);
    if (d == nullptr) return;
    c.Clear();
    d->CheckListBoxMater.UserToggle(0);
    c.Clear();
    d->CheckListBoxMater.UserToggle(0);
    podglad = Podglad(c);
    prety = {Pret(1), Pret(2), Pret(3)};
    d->ButtonOK.Click();
  };
  f.Fragmenty->CalyModelFragClick();
  f.Fragmenty->FragmentWgListyClick(8);
  ui::App().ModalHandler = nullptr;
  EXPECT_EQ(podglad, prety);
  c.Clear();
  f.Przerysuj();
  for (const std::string& t : c.Texts()) EXPECT_EQ(t.rfind("Materiał nr: ", 0), std::string::npos) << t;
}

}  // namespace
}  // namespace qd6::edytor::test
