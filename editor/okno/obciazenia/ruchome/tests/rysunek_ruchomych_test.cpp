// The moving loads on the sketch of the real editor window: the tracks of
// .DRU under "Pokaz tory jazdy" with their labels, and the moving forces
// of an open generated case as arrows scaled to the largest, their
// descriptions and read-outs, at sketch points worked out from the node
// pixels of the view.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/rekordy_obciazen.h"
#include "editor/obciazenia/obciazenia.h"
#include "editor/okno/edycja/dialog_przesuwu.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/okno/obciazenia/panel_obciazen.h"
#include "editor/okno/obciazenia/ruchome/ruchome_okna.h"
#include "editor/okno/tests/okno_testowe.h"
#include "editor/okno/widok.h"
#include "ui/canvas_recording.h"

namespace qd6::edytor::test {
namespace {

// A plane frame of one 10 m bar along X (nodes 1 at x = 0 and 2 at x = 10)
// in its XZ view; case 1 its self weight, case 2 a generated case.
class RysunekRuchomych : public TestOkna {
 protected:
  void SetUp() override {
    TestOkna::SetUp();
    ASSERT_TRUE(przyklad::ZapiszRamePlaska(folder_.string(), "Test", {{0, 0, 0}, {10, 0, 0}}, {{1, 2}}, {}));
    px_ = PikseleWezlow();
    ASSERT_EQ(px_.size(), 2u);
    ASSERT_EQ(px_[0].Y, px_[1].Y);
  }
  // The sketch point of x on the bar, from the pixels of its end nodes.
  ui::TPoint NaPrecie(double x) const {
    return {px_[0].X + static_cast<int>(std::lround((px_[1].X - px_[0].X) * x / 10)), px_[0].Y};
  }
  static TObcDrogowe Definicja(std::vector<std::array<double, 2>> tory) {
    TObcDrogowe d{};
    d.Rodzina = PojazdDowolny;
    d.LiczbaTorow = static_cast<std::uint8_t>(tory.size());
    for (std::size_t k = 0; k < tory.size(); ++k) {
      d.ProstyTor[k] = 1;
      d.PunktyToru[k][0] = tory[k][0];
      d.PunktyToru[k][3] = tory[k][1];
    }
    return d;
  }
  // Case 2 as the generator leaves it, with the moving forces given.
  void SchematRuchomy(const std::vector<TSilaRuchoma>& sily) {
    std::vector<TSchematObciazen> war(2);
    war[0].Nazwa.Ustaw("Ciężar");
    war[1].Nazwa.Ustaw("Pojazd");
    war[1].SilyRuchome = 1;
    ASSERT_EQ(E().Pliki().WAR.ZapiszWszystkie(war), StanPliku::Ok);
    ASSERT_EQ(E().Pliki().SRU.ZapiszWszystkie(sily), StanPliku::Ok);
    TNaglowekZadania h = NaglowekZPliku();
    h.LiczbaSchematow = 2;
    h.RodzajRuchomego = PojazdDowolny;
    h.Odchylka = 0.01f;
    ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  }
  // Case 2 as a case of field forces, with the forces given.
  void SchematPolowy(const std::vector<TSilaPola>& spr) {
    ASSERT_NO_FATAL_FAILURE(SchematRuchomy({}));
    std::vector<TSchematObciazen> war;
    ASSERT_EQ(E().Pliki().WAR.CzytajWszystkie(war), StanPliku::Ok);
    war[1].SilyRuchome = 0;
    war[1].SilyPolowe = 1;
    ASSERT_EQ(E().Pliki().WAR.ZapiszWszystkie(war), StanPliku::Ok);
    ASSERT_EQ(E().Pliki().SRU.Usun(), StanPliku::Ok);
    ASSERT_EQ(E().Pliki().SPR.ZapiszWszystkie(spr), StanPliku::Ok);
  }
  static TSilaRuchoma Sila(double pz, double x, double px = 0) {
    TSilaRuchoma s{};
    s.Schemat = 2;
    s.P[0] = px, s.P[2] = pz;
    s.Punkt[0] = x;
    return s;
  }
  // The box of a label's text: where its text stands.
  static const ui::DrawOp* Napis(const ui::RecordingCanvas& c, const std::string& t, int ktory = 0) {
    for (const ui::DrawOp& o : c.Ops())
      if ((o.Kind == ui::DrawKind::TextOut || o.Kind == ui::DrawKind::TextRect) && o.Text == t && ktory-- == 0) return &o;
    return nullptr;
  }
  static int IleNapisow(const ui::RecordingCanvas& c, const std::string& t) {
    const auto v = c.Texts();
    return static_cast<int>(std::count(v.begin(), v.end(), t));
  }
  // The lines drawn from p in the pen's colour and width.
  static std::vector<ui::TPoint> KonceLinii(const ui::RecordingCanvas& c, ui::TPoint p, ui::Color kolor, int grubosc) {
    std::vector<ui::TPoint> k;
    for (const ui::DrawOp* o : c.OfKind(ui::DrawKind::LineTo))
      if (o->Pen.Color == kolor && o->Pen.Width == grubosc && o->Points.size() == 2 && o->Points[0] == p)
        k.push_back(o->Points[1]);
    return k;
  }
  // The lines drawn from within a pixel of p in the pen's colour and
  // width, as steps from their start.
  static std::vector<ui::TPoint> KrokiLinii(const ui::RecordingCanvas& c, ui::TPoint p, ui::Color kolor, int grubosc) {
    std::vector<ui::TPoint> k;
    for (const ui::DrawOp* o : c.OfKind(ui::DrawKind::LineTo))
      if (o->Pen.Color == kolor && o->Pen.Width == grubosc && o->Points.size() == 2 &&
          std::abs(o->Points[0].X - p.X) <= 1 && std::abs(o->Points[0].Y - p.Y) <= 1)
        k.push_back({o->Points[1].X - o->Points[0].X, o->Points[1].Y - o->Points[0].Y});
    return k;
  }
  std::vector<ui::TPoint> px_;
};

// One definition of two tracks, 0-10 m and 2-8 m: with "Pokaz tory jazdy"
// each is a green 3-pixel line between the sketch points of its ends,
// labelled "Tor: 1" and "Tor: 2" left of and above its start and right of
// and below its end; unchecked, none is drawn. Three definitions label
// every track of the second one "Tor: 2".
TEST_F(RysunekRuchomych, TracksOfTheDefinitionsWithTheirLabels) {
  ASSERT_EQ(E().Pliki().DRU.ZapiszWszystkie(std::vector<TObcDrogowe>{Definicja({{0, 10}, {2, 8}})}), StanPliku::Ok);
  TNaglowekZadania h = NaglowekZPliku();
  h.RodzajRuchomego = PojazdDowolny;
  ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  {
    TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
    f.SetVisible(true);
    auto& c = dynamic_cast<ui::RecordingCanvas&>(f.PaintBoxSzkic.Canvas());
    f.SpeedButtonMenu.SetDown(true);
    f.PopupMenuObc.OnPopup(&f.PopupMenuObc);
    ASSERT_TRUE(f.Ruchome->PokazTory.Visible());
    c.Clear();
    f.Ruchome->PokazTory.Click();
    EXPECT_TRUE(f.Ruchome->PokazTory.Checked());
    const ui::Color zielony = E().Rysunek.KolorZielony;
    EXPECT_EQ(KonceLinii(c, px_[0], zielony, 3), std::vector<ui::TPoint>{px_[1]});
    // The second track's ends lie between the node pixels (within a pixel).
    const auto krok = KrokiLinii(c, NaPrecie(2), zielony, 3);
    ASSERT_EQ(krok.size(), 1u);
    EXPECT_NEAR(krok[0].X, NaPrecie(8).X - NaPrecie(2).X, 2);
    EXPECT_EQ(krok[0].Y, 0);
    for (const auto& [nr, a, b] : {std::tuple{"Tor: 1", px_[0], px_[1]}, std::tuple{"Tor: 2", NaPrecie(2), NaPrecie(8)}}) {
      SCOPED_TRACE(nr);
      ASSERT_EQ(IleNapisow(c, nr), 2);
      const ui::DrawOp* p = Napis(c, nr, 0);
      const ui::DrawOp* k = Napis(c, nr, 1);
      EXPECT_LT(p->Points[0].X, a.X);
      EXPECT_LT(p->Points[0].Y, a.Y);
      EXPECT_GT(k->Points[0].X, b.X);
      EXPECT_GT(k->Points[0].Y, b.Y);
    }
    c.Clear();
    f.Ruchome->PokazTory.Click();
    EXPECT_TRUE(KonceLinii(c, px_[0], zielony, 3).empty());
    EXPECT_EQ(IleNapisow(c, "Tor: 1"), 0);
  }
  std::vector<TObcDrogowe> trzy = {Definicja({{0, 10}}), Definicja({{0, 5}, {5, 10}}), Definicja({{1, 9}})};
  ASSERT_EQ(E().Pliki().DRU.ZapiszWszystkie(trzy), StanPliku::Ok);
  TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f.SetVisible(true);
  auto& c = dynamic_cast<ui::RecordingCanvas&>(f.PaintBoxSzkic.Canvas());
  f.SpeedButtonMenu.SetDown(true);
  f.PopupMenuObc.OnPopup(&f.PopupMenuObc);
  c.Clear();
  f.Ruchome->PokazTory.Click();
  EXPECT_EQ(IleNapisow(c, "Tor: 1"), 2);
  EXPECT_EQ(IleNapisow(c, "Tor: 2"), 4);
  EXPECT_EQ(IleNapisow(c, "Tor: 3"), 2);
}

// Case 2 with 80 kN down at x = 4 m, 40 kN down with 8 kN along at x = 6
// m, and 50 kN at x = 10,02 m, 0,02 m beyond the model's end (tolerance
// 0,01 m): the largest component is 80 kN, so the arrows are 30 pixels
// (the full length) and 15 pixels downwards and the along one 3 pixels to
// the right; the third force is not drawn and "Siły poza modelem" is. With
// "Opis sił" the 40 kN force is described "PXr=8kN", "PZr=40kN".
TEST_F(RysunekRuchomych, MovingForcesOfTheCaseAsArrowsAndDescriptions) {
  ASSERT_NO_FATAL_FAILURE(SchematRuchomy({Sila(-80, 4), Sila(-40, 6, 8), Sila(-50, 10.02)}));
  ASSERT_EQ(E().Pliki().DRU.ZapiszWszystkie(std::vector<TObcDrogowe>{Definicja({{0, 10}})}), StanPliku::Ok);
  TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f.SetVisible(true);
  auto& c = dynamic_cast<ui::RecordingCanvas&>(f.PaintBoxSzkic.Canvas());
  ASSERT_TRUE(obciazenia::OtworzSchemat(E(), 2));
  c.Clear();
  f.Przerysuj();
  // An arrow of length l drawn with a 3-pixel pen reaches l + 1 pixels;
  // the screen's y grows downwards.
  auto kroki = [&](double x) { return KrokiLinii(c, NaPrecie(x), ui::clPurple, 3); };
  const ui::TPoint b = NaPrecie(6);
  EXPECT_EQ(kroki(4), (std::vector<ui::TPoint>{{0, 31}}));
  const auto kb = kroki(6);
  ASSERT_EQ(kb.size(), 2u);
  EXPECT_TRUE(std::find(kb.begin(), kb.end(), ui::TPoint{0, 16}) != kb.end());
  EXPECT_TRUE(std::find(kb.begin(), kb.end(), ui::TPoint{4, 0}) != kb.end());
  EXPECT_TRUE(kroki(10.02).empty());
  EXPECT_EQ(IleNapisow(c, "Siły poza modelem"), 1);
  EXPECT_EQ(IleNapisow(c, "PZr=40kN"), 0);

  f.Ruchome->OpisSilPol.Click();
  c.Clear();
  f.Przerysuj();
  ASSERT_EQ(IleNapisow(c, "PZr=40kN"), 1);
  EXPECT_EQ(IleNapisow(c, "PXr=8kN"), 1);
  EXPECT_EQ(IleNapisow(c, "PZr=80kN"), 1);
  // The box stands left of and above the force.
  EXPECT_LT(Napis(c, "PZr=40kN")->Points[0].X, b.X);
  EXPECT_LT(Napis(c, "PZr=40kN")->Points[0].Y, b.Y);
}

// A definition whose wheels act over a field of side 0,5 m: in the plane
// frame each force shows its field as a purple 3-pixel line from x - 0,25
// to x + 0,25 m along the bar.
TEST_F(RysunekRuchomych, WheelFieldsOfTheForces) {
  ASSERT_NO_FATAL_FAILURE(SchematRuchomy({Sila(-80, 4)}));
  TObcDrogowe d = Definicja({{0, 10}});
  d.ModelSil = 1;
  d.BokPola = 0.5;
  ASSERT_EQ(E().Pliki().DRU.ZapiszWszystkie(std::vector<TObcDrogowe>{d}), StanPliku::Ok);
  TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f.SetVisible(true);
  auto& c = dynamic_cast<ui::RecordingCanvas&>(f.PaintBoxSzkic.Canvas());
  ASSERT_TRUE(obciazenia::OtworzSchemat(E(), 2));
  c.Clear();
  f.Przerysuj();
  const auto k = KrokiLinii(c, NaPrecie(3.75), ui::clPurple, 3);
  ASSERT_EQ(k.size(), 1u);
  EXPECT_NEAR(k[0].X, NaPrecie(4.25).X - NaPrecie(3.75).X, 2);
  EXPECT_EQ(k[0].Y, 0);
}

// "Odczyt sił" of the forces' menu, then a window dragged round x = 6 m on
// the sketch: the 40 kN force gets a read-out "PXr=8kN", "PZr=40kN" with
// its point, the 80 kN one none; a second window over the same force adds
// no second read-out.
TEST_F(RysunekRuchomych, ReadOutOfPickedMovingForces) {
  ASSERT_NO_FATAL_FAILURE(SchematRuchomy({Sila(-80, 4), Sila(-40, 6, 8)}));
  ASSERT_EQ(E().Pliki().DRU.ZapiszWszystkie(std::vector<TObcDrogowe>{Definicja({{0, 10}})}), StanPliku::Ok);
  TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f.SetVisible(true);
  auto& c = dynamic_cast<ui::RecordingCanvas&>(f.PaintBoxSzkic.Canvas());
  ASSERT_TRUE(obciazenia::OtworzSchemat(E(), 2));
  f.Przerysuj();
  f.Ruchome->OdczytSilPol.Click();
  EXPECT_TRUE(f.Ruchome->PokazOdczytyPol.Checked());
  const ui::TPoint a = NaPrecie(5.5), b = NaPrecie(6.5);
  auto okno = [&] {
    f.PaintBoxSzkic.MouseDown(ui::mbLeft, ui::ssLeft, a.X, a.Y - 15);
    f.PaintBoxSzkic.MouseMove(ui::ssLeft, b.X, b.Y + 15);
    f.PaintBoxSzkic.MouseUp(ui::mbLeft, 0, b.X, b.Y + 15);
  };
  okno();
  c.Clear();
  f.Przerysuj();
  EXPECT_EQ(IleNapisow(c, "PZr=40kN"), 1);
  EXPECT_EQ(IleNapisow(c, "PXr=8kN"), 1);
  EXPECT_EQ(IleNapisow(c, "PZr=80kN"), 0);
  okno();
  c.Clear();
  f.Przerysuj();
  EXPECT_EQ(IleNapisow(c, "PZr=40kN"), 1);
  const auto& o = E().Opisy.OdczytyRysunku;
  EXPECT_EQ(std::count_if(o.begin(), o.end(), [](const TOdczytRysunku& r) { return r.Rodzaj == kOdczytSilyRuchomej; }), 1);
}

// 21 field forces of case 2, force i at x = 0,4·i m with Pz = -i kN, the
// first also with Px = 1 kN: the forces' menu offers "Opis sił" as the
// submenu whose "Większych od" reads the mean of the largest and smallest
// |Pz|, (21 + 1)/2 = 11 kN. Chosen, force 1 is described by "PX=1kN" only,
// force 11 (not above 11) not at all, force 12 by "PZ=-12kN".
TEST_F(RysunekRuchomych, FieldForceDescriptionsAboveTheLimit) {
  std::vector<TSilaPola> spr;
  for (int i = 1; i <= 21; ++i) spr.push_back(Sila(-i, 0.4 * i, i == 1 ? 1 : 0));
  ASSERT_NO_FATAL_FAILURE(SchematPolowy(spr));
  TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f.SetVisible(true);
  auto& c = dynamic_cast<ui::RecordingCanvas&>(f.PaintBoxSzkic.Canvas());
  ASSERT_TRUE(obciazenia::OtworzSchemat(E(), 2));
  ASSERT_EQ(E().Obciazenia.SilyPolowe.size(), 21u);
  f.Ruchome->PokazMenuSilRuchomych();
  EXPECT_FALSE(f.Ruchome->OpisSilPol.Visible());
  ASSERT_TRUE(f.Ruchome->OpisSilPolMenu.Visible());
  EXPECT_EQ(f.Ruchome->WiekszychPol.Caption(), "Większych od: 11 kN");
  f.Ruchome->WiekszychPol.Click();
  c.Clear();
  f.Przerysuj();
  EXPECT_EQ(IleNapisow(c, "PX=1kN"), 1);
  EXPECT_EQ(IleNapisow(c, "PZ=-1kN"), 0);
  EXPECT_EQ(IleNapisow(c, "PZ=-11kN"), 0);
  EXPECT_EQ(IleNapisow(c, "PZ=-12kN"), 1);
  EXPECT_EQ(IleNapisow(c, "PZ=-21kN"), 1);
  // Every force is described once "Wszystkich" is chosen.
  f.Ruchome->AllSilyPol.Click();
  c.Clear();
  f.Przerysuj();
  EXPECT_EQ(IleNapisow(c, "PZ=-1kN"), 1);
  EXPECT_EQ(IleNapisow(c, "PZ=-11kN"), 1);
}

// Field forces of case 2, Pz = -10 kN at x = 5 m and Pz = -5 kN at x = 2 m,
// drawn maroon with a 3-pixel pen along the view's Z (vertical on the XZ
// sketch), as long as their share of the largest: 30 px (the arrow length)
// and 15 px; nothing of them is purple.
TEST_F(RysunekRuchomych, FieldForcesMaroonScaledToTheLargest) {
  ASSERT_NO_FATAL_FAILURE(SchematPolowy({Sila(-10, 5), Sila(-5, 2)}));
  TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f.SetVisible(true);
  auto& c = dynamic_cast<ui::RecordingCanvas&>(f.PaintBoxSzkic.Canvas());
  ASSERT_TRUE(obciazenia::OtworzSchemat(E(), 2));
  ASSERT_EQ(E().Rysunek.WymiarSilySkupionej, 30);
  c.Clear();
  f.Przerysuj();
  auto najdluzsza = [&](ui::TPoint p) {
    int d = 0;
    for (const ui::TPoint k : KrokiLinii(c, p, ui::clMaroon, 3))
      if (k.X == 0) d = std::max(d, std::abs(k.Y));
    return d;
  };
  EXPECT_NEAR(najdluzsza(NaPrecie(5)), 30, 1);
  EXPECT_NEAR(najdluzsza(NaPrecie(2)), 15, 1);
  for (const ui::DrawOp* o : c.OfKind(ui::DrawKind::LineTo)) EXPECT_NE(o->Pen.Color, E().Rysunek.KolorFioletowy);
}

// Forces left outside the model by an import from text, beside one field
// force of case 2 (Pz = -10 kN at x = 5 m): Pz = -20 kN at x = 3 m and
// Px = 40 kN (no Pz) at x = 7 m. Only the first is drawn, lime, scaled to
// the largest component of the left-out ones: 20 / 40 · 30 = 15 px; the
// field force stays 30 px maroon. "Siły poza modelem" is written once; the
// aqua labels "Siła= -20 kN" and "X= 3/Y= 2" (y = 2 m) above and right of the point
// only after "Siły poza siatką" of the forces' menu is ticked; the item is
// offered only while such forces exist.
TEST_F(RysunekRuchomych, LeftOutForcesLimeWithTheirLabels) {
  ASSERT_NO_FATAL_FAILURE(SchematPolowy({Sila(-10, 5)}));
  TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f.SetVisible(true);
  auto& c = dynamic_cast<ui::RecordingCanvas&>(f.PaintBoxSzkic.Canvas());
  ASSERT_TRUE(obciazenia::OtworzSchemat(E(), 2));
  TSilaPola a = Sila(-20, 3), b = Sila(0, 7, 40);
  a.Schemat = b.Schemat = 0;
  a.Punkt[1] = 2;  // depth of the XZ view: the sketch point stays on the bar
  E().Obciazenia.SilyPolowePominiete = {a, b};
  auto najdluzsza = [&](ui::TPoint p, ui::Color kolor) {
    int d = 0;
    for (const ui::TPoint k : KrokiLinii(c, p, kolor, 3))
      if (k.X == 0) d = std::max(d, std::abs(k.Y));
    return d;
  };
  for (const bool opis : {false, true}) {
    SCOPED_TRACE(opis);
    if (opis) {
      f.Ruchome->PokazMenuSilRuchomych();
      ASSERT_TRUE(f.Ruchome->OpisSilOpu.Visible());
      EXPECT_FALSE(f.Ruchome->OpisSilOpu.Checked());
      f.Ruchome->OpisSilOpu.Click();
      EXPECT_TRUE(f.Ruchome->OpisSilOpu.Checked());
    }
    c.Clear();
    f.Przerysuj();
    EXPECT_NEAR(najdluzsza(NaPrecie(5), ui::clMaroon), 30, 1);
    EXPECT_NEAR(najdluzsza(NaPrecie(3), ui::clLime), 15, 1);
    EXPECT_TRUE(KrokiLinii(c, NaPrecie(7), ui::clLime, 3).empty());
    EXPECT_EQ(IleNapisow(c, "Siły poza modelem"), 1);
    EXPECT_EQ(IleNapisow(c, "Siła= -20 kN"), opis ? 1 : 0);
    EXPECT_EQ(IleNapisow(c, "X= 3/Y= 2"), opis ? 1 : 0);
    if (const ui::DrawOp* n = Napis(c, "Siła= -20 kN"); opis && n != nullptr) {
      EXPECT_GT(n->Points[0].X, NaPrecie(3).X);
      EXPECT_LT(n->Points[0].Y, NaPrecie(3).Y);
    }
  }
  // Emptied, nothing of them is left and the item is not offered.
  E().Obciazenia.SilyPolowePominiete.clear();
  f.Ruchome->PokazMenuSilRuchomych();
  EXPECT_FALSE(f.Ruchome->OpisSilOpu.Visible());
  c.Clear();
  f.Przerysuj();
  EXPECT_EQ(IleNapisow(c, "Siły poza modelem"), 0);
  EXPECT_EQ(najdluzsza(NaPrecie(3), ui::clLime), 0);
}

// The pick popup of a running force pick ("Przesuń siły..") offers "Nie
// pokazuj opuszczonych sił" while forces of a file lie outside the model:
// chosen, they are forgotten, their lime arrow and "Siły poza modelem" go
// from the sketch, the field force of the case stays, and the next right
// click no longer offers the item.
TEST_F(RysunekRuchomych, PickPopupForgetsTheForcesLeftOutsideTheModel) {
  ASSERT_NO_FATAL_FAILURE(SchematPolowy({Sila(-10, 5)}));
  TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f.SetVisible(true);
  auto& c = dynamic_cast<ui::RecordingCanvas&>(f.PaintBoxSzkic.Canvas());
  ASSERT_TRUE(obciazenia::OtworzSchemat(E(), 2));
  TSilaPola a = Sila(-20, 3);
  a.Schemat = 0;
  a.Punkt[1] = 2;  // depth of the XZ view: the sketch point stays on the bar
  E().Obciazenia.SilyPolowePominiete = {a};
  f.Ruchome->PokazMenuSilRuchomych();
  f.Ruchome->PrzesunSily.Click();
  ASSERT_TRUE(f.TrybWyboru);
  EdycjaOkna& g = *f.EdycjaGeometrii;
  auto prawy = [&f] {
    f.PaintBoxSzkic.MouseDown(ui::mbRight, 0, 10, 10);
    f.PaintBoxSzkic.MouseUp(ui::mbRight, 0, 10, 10);
  };
  prawy();
  ASSERT_TRUE(g.NiePokazujSil.Visible());
  EXPECT_EQ(g.NiePokazujSil.Caption(), "Nie pokazuj opuszczonych sił");
  c.Clear();
  g.NiePokazujSil.Click();
  EXPECT_TRUE(E().Obciazenia.SilyPolowePominiete.empty());
  c.Clear();
  f.Przerysuj();
  EXPECT_EQ(IleNapisow(c, "Siły poza modelem"), 0);
  EXPECT_TRUE(KrokiLinii(c, NaPrecie(3), ui::clLime, 3).empty());
  EXPECT_FALSE(KrokiLinii(c, NaPrecie(5), ui::clMaroon, 3).empty());
  prawy();
  EXPECT_FALSE(g.NiePokazujSil.Visible());
  f.SpeedButtonZakoncz.Click();
}

// "Przesuń siły.." moves a field force of case 2 (Pz = -10 kN at x = 9,8
// m) in the shifting dialog, which offers neither the underlay, nor "Bez
// podpór", nor the choice of one item: 0,5 m along X takes it past the
// bar's end (x = 10,3 m, beyond the tolerance of 0,01 m), so it leaves the
// case and is kept outside the model; picked there and moved back it lies
// on the bar again and joins the case, which "Koniec obc." stores with the
// force at x = 9,8 m.
TEST_F(RysunekRuchomych, FieldForceMovedOffTheModelAndBack) {
  ASSERT_NO_FATAL_FAILURE(SchematPolowy({Sila(-10, 9.8)}));
  TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f.SetVisible(true);
  ASSERT_TRUE(obciazenia::OtworzSchemat(E(), 2));
  f.Ruchome->PokazMenuSilRuchomych();
  std::string dx;
  bool ukryte = false;
  ui::App().ModalHandler = [&](ui::Form& d) {
    auto* p = dynamic_cast<TFormPrzesunWez*>(&d);
    if (p == nullptr) return;
    EXPECT_EQ(p->Caption(), "Przesuwanie sił polowych");
    ukryte = !p->CheckBoxCAD.Visible() && !p->CheckBoxBez.Visible() && !p->RadioButtonWybrane.Visible() &&
             !p->RadioButtonPierwszy.Visible();
    p->EditdX.SetText(dx);
    p->ButtonOK.Click();
  };
  auto przesun = [&](TPunkt3 gdzie, const char* o) {
    dx = o;
    f.Ruchome->PrzesunSily.Click();
    const ui::TPoint p = RzutujPunkt(E(), gdzie);
    f.PaintBoxSzkic.MouseDown(ui::mbLeft, 0, p.X - 15, p.Y - 15);
    f.PaintBoxSzkic.MouseUp(ui::mbLeft, 0, p.X + 15, p.Y + 15);
    f.SpeedButtonZakoncz.Click();
  };
  przesun({9.8, 0, 0}, "0,5 m");
  EXPECT_TRUE(ukryte);
  const TObciazeniaSchematu& o = E().Obciazenia;
  ASSERT_EQ(o.SilyPolowePominiete.size(), 1u);
  EXPECT_EQ(o.SilyPolowePominiete[0].Schemat, 0);
  EXPECT_NEAR(o.SilyPolowePominiete[0].Punkt[0], 10.3, 1e-9);
  EXPECT_TRUE(std::none_of(o.SilyPolowe.begin(), o.SilyPolowe.end(), [](const TSilaPola& s) { return s.Schemat > 0; }));
  przesun({10.3, 0, 0}, "-0,5 m");
  EXPECT_TRUE(o.SilyPolowePominiete.empty());
  f.PrzyciskiObciazen->ButtonKoniecObc.Click();
  ui::App().ModalHandler = nullptr;
  std::vector<TSilaPola> spr;
  ASSERT_EQ(E().Pliki().SPR.CzytajWszystkie(spr), StanPliku::Ok);
  ASSERT_EQ(spr.size(), 1u);
  EXPECT_EQ(spr[0].Schemat, 2);
  EXPECT_NEAR(spr[0].Punkt[0], 9.8, 1e-9);
  EXPECT_DOUBLE_EQ(spr[0].P[2], -10);
}

}  // namespace
}  // namespace qd6::edytor::test
