// The texts around the model on pictures and prints, and the overall
// dimensions of the sketch, on the example portal (0,0)–(0,3)–(6,3)–(6,0)
// of the XZ plane with its 30 × 40 cm section (recording canvas).
#include "editor/edycja/uklady_wezlowe.h"
#include "editor/obciazenia/obciazenia.h"
#include "editor/okno/obciazenia/panel_obciazen.h"
#include "editor/okno/tests/okno_testowe.h"
#include "ui/canvas_recording.h"

namespace qd6::edytor::test {
namespace {

class NaglowekRysunku : public TestOkna {
 protected:
  // The drawing on a picture (or the printer) of 400 × 300.
  static void NaObrazie(ui::RecordingCanvas& c, int cel) {
    StanEdytora().Rysunek.CelRysunku = cel;
    RysujSzkicModelu(StanEdytora(), nullptr, c, 400, 300);
    StanEdytora().Rysunek.CelRysunku = 0;
  }
  static bool ZaczynaSie(const ui::RecordingCanvas& c, const std::string& p) {
    for (const std::string& t : c.Texts())
      if (t.rfind(p, 0) == 0) return true;
    return false;
  }
};

// With a case open holding one force of 10 kN along X, the picture's first
// line names the case and sums its loads: PX only (the other forces are
// zero), no trailing "/". The section shown alone gives its name, area and
// moments of inertia (30·40³/12 = 160000 and 40·30³/12 = 90000 cm⁴); the
// scale line belongs to the printer only.
TEST_F(NaglowekRysunku, HeaderNamesTheCaseItsSumsTheSectionAndThePrintScale) {
  auto f = OtworzRame();
  ASSERT_TRUE(obciazenia::NowySchemat(E(), 2));
  E().BiezacySchemat.Nazwa.Ustaw("Wiatr");
  ASSERT_TRUE(obciazenia::PrzylozSilySkupione(E(), {2}, {10, 0, 0}));
  f->PrzyciskiObciazen->Pokaz();
  ui::RecordingCanvas c(400, 300);
  NaObrazie(c, 1);
  EXPECT_NE(c.FindText("Schemat: 2 (Wiatr)"), nullptr);
  bool sumy = false;
  for (const std::string& t : c.Texts()) {
    if (t.rfind("Sumy: ", 0) != 0) continue;
    sumy = true;
    EXPECT_EQ(t.rfind("Sumy: PX=10kN", 0), 0u) << t;
    EXPECT_EQ(t.find("PY="), std::string::npos) << t;
    EXPECT_EQ(t.find("PZ="), std::string::npos) << t;
    EXPECT_NE(t.back(), '/') << t;
  }
  EXPECT_TRUE(sumy);
  EXPECT_FALSE(ZaczynaSie(c, "Skala"));
  f->PrzyciskiObciazen->KoniecObc();

  StanEdytora().Rysunek.PokazPrz = true;
  E().NumerPrzekroju = 1;
  StanEdytora().Rysunek.SkalaWydruku = 50;
  c.Clear();
  NaObrazie(c, 2);
  EXPECT_NE(c.FindText("Przekrój: 1 (30x40)"), nullptr);
  EXPECT_NE(c.FindText("A=1200cm2; Js=100000cm4; Jy=160000cm4; Jz=90000cm4"), nullptr);
  const ui::DrawOp* skala = c.FindText("Skala 1:50");
  ASSERT_NE(skala, nullptr);
  EXPECT_GT(skala->Points.at(0).X, 200);  // at the right
  EXPECT_EQ(c.FindText("Schemat: 2 (Wiatr)"), nullptr);
  StanEdytora().Rysunek.PokazPrz = false;
}

// On the screen the open case's sums stand in the caption box of the picks:
// bold, size 10, in the sketch's red, centred at the top of the 400 pixel
// wide sketch; while a pick has the box, its prompt does and the sums wait.
TEST_F(NaglowekRysunku, TheScreenShowsTheSumsInThePickCaptionBox) {
  auto f = OtworzRame();
  ASSERT_TRUE(obciazenia::NowySchemat(E(), 2));
  ASSERT_TRUE(obciazenia::PrzylozSilySkupione(E(), {2}, {10, 0, 0}));
  f->PrzyciskiObciazen->Pokaz();
  E().Rysunek.OpisWyboru.clear();
  ui::RecordingCanvas c(400, 300);
  NaObrazie(c, 0);
  const ui::DrawOp* t = c.FindText("Sumy: PX=10kN");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->Font.Size, 10);
  EXPECT_TRUE(t->Font.Style & ui::fsBold);
  EXPECT_EQ(t->Font.Color, E().Rysunek.KolorCzerwony);
  EXPECT_NEAR(t->Points.at(0).X + c.TextWidth("Sumy: PX=10kN") / 2.0, 200, 2);
  EXPECT_EQ(c.FindText("Schemat: 2 ()"), nullptr);

  E().Rysunek.OpisWyboru = "Wybierz węzły";
  c.Clear();
  NaObrazie(c, 0);
  EXPECT_EQ(c.FindText("Sumy: PX=10kN"), nullptr);
  E().Rysunek.OpisWyboru.clear();
  f->PrzyciskiObciazen->KoniecObc();
}

// A force of 10 kN along x′ of a node whose own system, given by two
// directional points, has x′ along global +Y sums as PY = 10 and no PX.
TEST_F(NaglowekRysunku, PointForceInANodeSystemSumsInGlobalAxes) {
  auto f = OtworzRame();
  const TWezel w = E().WspolrzedneWezlow.at(1);
  TUkladWezla u{};
  u.Rodzaj = RodzajUkladuWezla::DwaPunkty;
  const double x[3] = {w.x, w.y + 1, w.z}, z[3] = {w.x, w.y, w.z + 1};
  for (int k = 0; k < 3; ++k) u.Punkt1[k] = x[k], u.Punkt2[k] = z[k];
  PrzypiszUkladyWezlowe(E(), {2}, u);
  ASSERT_TRUE(ZapiszUkladyWezlowe(E()));
  ASSERT_TRUE(obciazenia::NowySchemat(E(), 1));
  ASSERT_TRUE(obciazenia::PrzylozSilySkupione(E(), {2}, {10, 0, 0}));
  f->PrzyciskiObciazen->Pokaz();
  ui::RecordingCanvas c(400, 300);
  NaObrazie(c, 1);
  EXPECT_NE(c.FindText("Sumy: PY=10kN"), nullptr);
  const obciazenia::SumyObciazen s = obciazenia::LiczSumyObciazen(E());
  EXPECT_NEAR(s.P[0], 0, 1e-9);
  EXPECT_NEAR(s.P[1], 10, 1e-9);
  f->PrzyciskiObciazen->KoniecObc();
}

// The self weight of bars whose section is given by its mass per metre:
// 50 kg/m over the 3 + 6 + 3 m of the portal weighs 12·50·9,81/1000 =
// 5,886 kN, and "Obciążenia sejsmiczne" does not divide it by g.
TEST_F(NaglowekRysunku, SectionGivenByMassPerMetreWeighsItsMass) {
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  TPrzekroj p{};
  ASSERT_EQ(E().Pliki().PRZ.Czytaj(0, p), StanPliku::Ok);
  p.WartoscOpisu = 50;
  ASSERT_EQ(E().Pliki().PRZ.Zapisz(0, p), StanPliku::Ok);
  auto f = OtworzRame(false);
  ASSERT_TRUE(obciazenia::NowySchemat(E(), 1));
  for (const bool sejsmiczny : {false, true}) {
    E().BiezacySchemat.Sejsmiczny = sejsmiczny;
    for (int k = 0; k < 3; ++k) E().BiezacySchemat.Grawitacja[k] = k == 2 ? -1 : 0;
    const obciazenia::SumyObciazen s = obciazenia::LiczSumyObciazen(E());
    EXPECT_NEAR(s.P[2], -5.886, 1e-9) << sejsmiczny;
    EXPECT_NEAR(s.P[0], 0, 1e-12);
  }
}

// A wall element weighing with a thickness group of no thickness at all
// writes " Zerowe grubości ciężarowe " in bold on the sketch; a group
// of 0,2 m weighs 2·2·0,2·γ and writes nothing.
TEST_F(NaglowekRysunku, ZeroWeightThicknessIsNamedOnTheSketch) {
  ASSERT_NO_FATAL_FAILURE(ScianaBezGrubosci());
  TMaterial m{};
  ASSERT_EQ(E().Pliki().MAT.Czytaj(0, m), StanPliku::Ok);
  auto f = OtworzRame(false);
  ASSERT_TRUE(obciazenia::NowySchemat(E(), 1));
  E().BiezacySchemat.Grawitacja[1] = -1;
  f->PrzyciskiObciazen->Pokaz();
  ui::RecordingCanvas c(400, 300);
  NaObrazie(c, 1);
  const ui::DrawOp* t = c.FindText(" Zerowe grubości ciężarowe ");
  ASSERT_NE(t, nullptr);
  EXPECT_TRUE(t->Font.Style & ui::fsBold);

  TGrubosc g{};
  g.h = 0.2;
  ASSERT_EQ(E().Pliki().GRU.ZapiszWszystkie(std::vector<TGrubosc>{g}), StanPliku::Ok);
  c.Clear();
  NaObrazie(c, 1);
  EXPECT_EQ(c.FindText(" Zerowe grubości ciężarowe "), nullptr);
  EXPECT_NEAR(obciazenia::LiczSumyObciazen(E()).P[1], -4 * 0.2 * m.CiezarObjetosciowy, 1e-6);
  f->PrzyciskiObciazen->KoniecObc();
}

// "Gabaryty" is on when the task opens: a dimension line 17 pixels over the
// model from the screen x of node 1 to that of node 4 with " 6 ", and one at
// the right from node 2's height to node 1's with " 3 " reading upwards.
// Zoomed, nothing; unticked, nothing, and the task keeps the choice.
TEST_F(NaglowekRysunku, OverallDimensionsStandOverAndBesideTheModel) {
  auto f = OtworzRame();
  EXPECT_TRUE(f->Gabaryty.Checked());
  auto& c = dynamic_cast<ui::RecordingCanvas&>(f->PaintBoxSzkic.Canvas());
  c.Clear();
  f->Przerysuj();
  const auto& w = StanEdytora().Widok.PunktyWezlow;
  const int gora = w[1].Y, dol = w[0].Y, lewy = w[0].X, prawy = w[3].X;
  bool pozioma = false, pionowa = false;
  for (const ui::DrawOp* o : c.OfKind(ui::DrawKind::LineTo)) {
    const ui::TPoint a = o->Points[0], b = o->Points[1];
    pozioma = pozioma || (a.Y == gora - 17 && b.Y == gora - 17 && std::min(a.X, b.X) == lewy && std::max(a.X, b.X) == prawy);
    pionowa = pionowa || (a.X == prawy + 30 && b.X == prawy + 30 && std::min(a.Y, b.Y) == gora && std::max(a.Y, b.Y) == dol);
  }
  EXPECT_TRUE(pozioma);
  EXPECT_TRUE(pionowa);
  EXPECT_NE(c.FindText(" 6 "), nullptr);
  const ui::DrawOp* t = c.FindText(" 3 ");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->Font.Orientation, 900);

  Klawisz(*f, 24, ui::ssCtrl);  // Ctrl+X: zoom x2
  c.Clear();
  f->Przerysuj();
  EXPECT_EQ(c.FindText(" 6 "), nullptr);
  f->PrzywrocPelnyWidok();

  f->Gabaryty.Click();
  c.Clear();
  f->Przerysuj();
  EXPECT_EQ(c.FindText(" 6 "), nullptr);
  EXPECT_EQ(NaglowekZPliku().BezGabarytow, 1);
  f.reset();
  NowyStart();
  auto g = OtworzRame(false);
  EXPECT_FALSE(g->Gabaryty.Checked());
}

// A case holding no load writes "   Brak obciążeń    " on the picture and
// no sums; once a 10 kN force is laid the sums replace it.
TEST_F(NaglowekRysunku, CaseWithoutLoadsSaysSoInPlaceOfTheSums) {
  auto f = OtworzRame();
  ASSERT_TRUE(obciazenia::NowySchemat(E(), 1));
  f->PrzyciskiObciazen->Pokaz();
  ui::RecordingCanvas c(400, 300);
  NaObrazie(c, 1);
  EXPECT_NE(c.FindText("   Brak obciążeń    "), nullptr);
  EXPECT_FALSE(ZaczynaSie(c, "Sumy"));
  ASSERT_TRUE(obciazenia::PrzylozSilySkupione(E(), {2}, {10, 0, 0}));
  c.Clear();
  NaObrazie(c, 1);
  EXPECT_EQ(c.FindText("   Brak obciążeń    "), nullptr);
  EXPECT_NE(c.FindText("Sumy: PX=10kN"), nullptr);
  f->PrzyciskiObciazen->KoniecObc();
}

// A line load on bar 1 whose type file .TYL is missing adds nothing: the
// picture shows "Błędy w opisie obciążenia" once, the case's line-load flag
// is cleared, and the 10 kN force of the case still sums alone.
TEST_F(NaglowekRysunku, MissingLineLoadTypesAreAnErrorOfTheLoadDescription) {
  auto f = OtworzRame();
  ASSERT_TRUE(obciazenia::NowySchemat(E(), 1));
  TTypLinii q{};
  q.Rodzaj = TRodzajLinii::rlCiezar;
  q.PoczatekSily[2] = q.KoniecSily[2] = -2;
  ASSERT_EQ(E().Pliki().TYL.ZapiszWszystkie(std::vector<TTypLinii>{q}), StanPliku::Ok);
  ASSERT_TRUE(obciazenia::PrzylozSilyLiniowe(E(), {1}, 1));
  ASSERT_TRUE(obciazenia::PrzylozSilySkupione(E(), {2}, {10, 0, 0}));
  f->PrzyciskiObciazen->Pokaz();
  ui::RecordingCanvas c(400, 300);
  // With its type the 3 m column carries 2·3 = 6 kN downwards.
  NaObrazie(c, 1);
  EXPECT_NE(c.FindText("Sumy: PX=10kN/PZ=-6kN"), nullptr);
  EXPECT_EQ(c.FindText("Błędy w opisie obciążenia"), nullptr);
  std::filesystem::remove(folder_ / "Test.TYL");
  ASSERT_FALSE(E().Pliki().TYL.Istnieje());
  c.Clear();
  NaObrazie(c, 1);
  EXPECT_NE(c.FindText("Błędy w opisie obciążenia"), nullptr);
  EXPECT_NE(c.FindText("Sumy: PX=10kN"), nullptr);
  EXPECT_EQ(E().BiezacySchemat.LinioweNaPretach, 0);
  c.Clear();
  NaObrazie(c, 1);
  EXPECT_EQ(c.FindText("Błędy w opisie obciążenia"), nullptr);
  f->PrzyciskiObciazen->KoniecObc();
}

// A line load whose type is no longer in .TYL (the file was cut to one type)
// adds nothing and is an error of the load description, which keeps the
// case's line-load flag. On the screen the sums follow every redraw, but
// "Błędy w opisie obciążenia" is told once: on the first redraw after the
// case is shown, not on the next ones, and again after the case's loads are
// scaled (the sum then 2·10 = 20 kN) or the case is shown again.
TEST_F(NaglowekRysunku, UnreadableLoadTypeIsToldOnceOnTheScreen) {
  auto f = OtworzRame();
  ASSERT_TRUE(obciazenia::NowySchemat(E(), 1));
  TTypLinii q{};
  q.Rodzaj = TRodzajLinii::rlCiezar;
  q.PoczatekSily[2] = q.KoniecSily[2] = -2;
  ASSERT_EQ(E().Pliki().TYL.ZapiszWszystkie(std::vector<TTypLinii>{q, q}), StanPliku::Ok);
  ASSERT_TRUE(obciazenia::PrzylozSilyLiniowe(E(), {1}, 2));
  ASSERT_TRUE(obciazenia::PrzylozSilySkupione(E(), {2}, {10, 0, 0}));
  ASSERT_EQ(E().Pliki().TYL.ZapiszWszystkie(std::vector<TTypLinii>{q}), StanPliku::Ok);
  obciazenia::ZapiszSchemat(E());
  ASSERT_TRUE(obciazenia::OtworzSchemat(E(), 1, TrybSchematu::Pokaz));
  f->PrzyciskiObciazen->Pokaz();
  auto& c = dynamic_cast<ui::RecordingCanvas&>(f->PaintBoxSzkic.Canvas());
  // Whether the redraw told the error, and the sums it wrote.
  const auto przerysuj = [&](const std::string& sumy) {
    c.Clear();
    f->Przerysuj();
    EXPECT_NE(c.FindText(sumy), nullptr) << sumy;
    return c.FindText("Błędy w opisie obciążenia") != nullptr;
  };
  EXPECT_TRUE(przerysuj("Sumy: PX=10kN"));
  EXPECT_FALSE(przerysuj("Sumy: PX=10kN"));
  EXPECT_FALSE(przerysuj("Sumy: PX=10kN"));
  EXPECT_NE(E().BiezacySchemat.LinioweNaPretach, 0);
  ASSERT_TRUE(obciazenia::SkalujObciazenia(E(), obciazenia::RodzajSkalowania::SilySkupione, "2"));
  EXPECT_TRUE(przerysuj("Sumy: PX=20kN"));
  EXPECT_FALSE(przerysuj("Sumy: PX=20kN"));
  ASSERT_TRUE(obciazenia::OtworzSchemat(E(), 1, TrybSchematu::Pokaz));
  EXPECT_TRUE(przerysuj("Sumy: PX=20kN"));
  EXPECT_FALSE(przerysuj("Sumy: PX=20kN"));
  f->PrzyciskiObciazen->KoniecObc();
}

}  // namespace
}  // namespace qd6::edytor::test
