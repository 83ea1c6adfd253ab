// Sections drawn to scale along the bars of a space frame on a recording
// canvas: a 100 x 300 mm rectangle (first coordinate across, second up) on
// a 4 m bar along X whose y′ follows +Z, so that z′ = x′ × y′ = −Y. At a
// magnification of 10 the outline's corners lie 0,5 m along ∓Y and 1,5 m
// along ±Z from each end.
#include <algorithm>
#include <cmath>

#include "common/rekordy_modelu.h"
#include "common/rekordy_przekroju.h"
#include "common/zadanie.h"
#include "editor/okno/tests/okno_testowe.h"
#include "editor/okno/przekroje/zarysy_na_pretach.h"
#include "editor/przekroje/przekroje.h"
#include "ui/canvas_recording.h"

namespace qd6::edytor::test {
namespace {

using ui::DrawKind;

class ZarysyNaPretach : public TestOkna {
 protected:
  void SetUp() override {
    TestOkna::SetUp();
    TNaglowekZadania& h = E().Naglowek();
    h.TypModelu = TypModeluZadania::Rama3D;
    E().WspolrzedneWezlow = {{0, 0, 0}, {4, 0, 0}, {0, 0, 3}};
    h.LiczbaWezlow = 3;
    TPret b{};
    b.Wezel1 = 1, b.Wezel2 = 2, b.Przekroj = 2, b.KodOsi = 3;
    TPret s{};  // a column of section 1, which has no outline
    s.Wezel1 = 1, s.Wezel2 = 3, s.Przekroj = 1, s.KodOsi = 1;
    E().ElementyPretowe = {b, s};
    h.LiczbaPretow = 2;
    std::vector<TPrzekroj> p(2);
    p[0].Nazwa.Ustaw("Bez zarysu");
    p[0].A = 100;
    p[1].Nazwa.Ustaw("Prostokąt 10x30");
    p[1].A = 300;
    p[1].MaZarys = 1;
    ASSERT_EQ(E().Pliki().PRZ.ZapiszWszystkie(p), StanPliku::Ok);
    E().LiczbaPrzekrojow = 2;
    // The description: the header, then one part of four corners and the
    // closing point, about the centroid.
    TRekordPrzekrojuPlik n{}, k{};
    n.UstawRodzajPrzekroju(StronaPrzekroju::Proste);
    const double rogi[5][2] = {{-50, -150}, {50, -150}, {50, 150}, {-50, 150}, {-50, -150}};
    for (int i = 0; i < 5; ++i) k.Zarys[i] = {rogi[i][0], rogi[i][1]};
    k.LiczbaPunktow = 5;
    PlikZadania opis(Opis(), sizeof(TRekordPrzekrojuPlik));
    ASSERT_EQ(opis.ZapiszWszystkie(std::vector<TRekordPrzekrojuPlik>{n, k}), StanPliku::Ok);
    E().WidoczneWezly.assign(3, 1);
    E().WidocznePrety.assign(2, 1);
    StanEdytora().Widok.SzerokoscSzkicu = 400;
    StanEdytora().Widok.WysokoscSzkicu = 300;
    UstawKierunekWidoku(StanEdytora(), false, 2);  // front: X across, Z up
    OdswiezSzkic(StanEdytora());
    UstawKoloryRysunku(StanEdytora(), true);
    StanEdytora().Rysunek.PokazPrz = true;
    E().NumerPrzekroju = 2;
    E().Przekroje.PretyPrzekroju = {1};
    E().Przekroje.SkalaPrzekroju = 10;
  }
  std::string Opis() { return E().zadanie.PlikWFolderze(NazwaPlikuNumerowana(E().zadanie.Nazwa, 2)); }
  static void Blisko(ui::TPoint a, ui::TPoint b, const std::string& co) {
    EXPECT_LE(std::abs(a.X - b.X), 1) << co << ": " << a.X << "," << a.Y << " vs " << b.X << "," << b.Y;
    EXPECT_LE(std::abs(a.Y - b.Y), 1) << co << ": " << a.X << "," << a.Y << " vs " << b.X << "," << b.Y;
  }
  // The closed outline of the corners at the model point p, offset by
  // (±0,5 m along −Y, ±1,5 m along Z), or turned by 90° about x′ (y″ = z′,
  // z″ = −y′): the second coordinate then runs along −Y, the first along −Z.
  static std::vector<TPunkt3> Rogi(TPunkt3 p, bool obrocony) {
    const double rogi[4][2] = {{-0.5, -1.5}, {0.5, -1.5}, {0.5, 1.5}, {-0.5, 1.5}};
    std::vector<TPunkt3> v;
    for (const auto& r : rogi) {
      const double s = r[0], t = r[1];
      v.push_back(obrocony ? TPunkt3{p.x, p.y - t, p.z - s} : TPunkt3{p.x, p.y - s, p.z + t});
    }
    v.push_back(v.front());
    return v;
  }
  std::vector<const ui::DrawOp*> Zarysy(const ui::RecordingCanvas& c) {
    std::vector<const ui::DrawOp*> v;
    for (const ui::DrawOp* o : c.OfKind(DrawKind::Polyline))
      if (o->Points.size() == 5) v.push_back(o);
    return v;
  }
};

// Both ends carry the closed outline at the hand-placed corners, each corner
// joined to its partner at the other end; green unturned, blue turned by a
// quarter turn, where the 3 m depth lies flat and only the 1 m width stands.
TEST_F(ZarysyNaPretach, OutlinesAtBothEndsToScaleAndTurned) {
  for (bool obrocony : {false, true}) {
    SCOPED_TRACE(obrocony ? "turned" : "unturned");
    E().ElementyPretowe[0].ObrotPrzekroju = obrocony ? 1 : 0;
    ui::RecordingCanvas c(400, 300);
    RysujSzkicModelu(StanEdytora(), nullptr, c, 400, 300);
    const auto z = Zarysy(c);
    ASSERT_EQ(z.size(), 2u);
    const TPunkt3 konce[2] = {{0, 0, 0}, {4, 0, 0}};
    for (int k = 0; k < 2; ++k) {
      EXPECT_EQ(z[k]->Pen.Color, obrocony ? StanEdytora().Rysunek.KolorNiebieski : StanEdytora().Rysunek.KolorZielony);
      const auto rogi = Rogi(konce[k], obrocony);
      for (int i = 0; i < 5; ++i) Blisko(z[k]->Points[i], RzutujPunkt(StanEdytora(), rogi[i]), "corner " + std::to_string(i));
    }
    // The vertical extent on the sketch: 3 m unturned, 1 m turned.
    const auto [lo, hi] = std::minmax_element(z[0]->Points.begin(), z[0]->Points.end(),
                                              [](ui::TPoint a, ui::TPoint b) { return a.Y < b.Y; });
    const double piksele = StanEdytora().Widok.SkalaRysunku * StanEdytora().Widok.Powiekszenie;
    EXPECT_NEAR(hi->Y - lo->Y, (obrocony ? 1.0 : 3.0) * piksele, 1.0);
    // The four edges of the prism.
    int krawedzie = 0;
    for (const ui::DrawOp* o : c.OfKind(DrawKind::LineTo))
      for (int i = 0; i < 4; ++i)
        if (o->Points[0] == z[0]->Points[i] && o->Points[1] == z[1]->Points[i]) {
          ++krawedzie;
          break;
        }
    EXPECT_EQ(krawedzie, 4);
  }
}

// A variable section grows from the bar's taper start point: 100 mm per m
// along the 4 m bar gives the far end half of 400 mm more on each side, so
// the 300 mm depth (3 m on the sketch at a magnification of 10) is 700 mm
// (7 m) there; with the start at the other node the ends exchange. A bar
// that names no start point keeps its outline at both ends.
TEST_F(ZarysyNaPretach, VariableSectionGrowsFromItsStartPoint) {
  std::vector<TPrzekroj> p;
  ASSERT_EQ(E().Pliki().PRZ.CzytajWszystkie(p), StanPliku::Ok);
  p[1].Zmienny = 1;
  p[1].Zbieznosc = 100;
  ASSERT_EQ(E().Pliki().PRZ.ZapiszWszystkie(p), StanPliku::Ok);
  E().WektoryKIZ = {{0, 0, 0}, {4, 0, 0}};
  const double piksele = StanEdytora().Widok.SkalaRysunku * StanEdytora().Widok.Powiekszenie;
  struct Przypadek {
    std::int32_t kiz;
    double poczatek, koniec;  // m on the sketch
  } przypadki[] = {{1, 3, 7}, {2, 7, 3}, {0, 3, 3}};
  for (const Przypadek& k : przypadki) {
    SCOPED_TRACE(k.kiz);
    E().ElementyPretowe[0].WektorKIZ = k.kiz;
    ui::RecordingCanvas c(400, 300);
    RysujSzkicModelu(StanEdytora(), nullptr, c, 400, 300);
    const auto z = Zarysy(c);
    ASSERT_EQ(z.size(), 2u);
    const double wysokosci[2] = {k.poczatek, k.koniec};
    for (int e = 0; e < 2; ++e) {
      const auto [lo, hi] = std::minmax_element(z[e]->Points.begin(), z[e]->Points.end(),
                                                [](ui::TPoint a, ui::TPoint b) { return a.Y < b.Y; });
      EXPECT_NEAR(hi->Y - lo->Y, wysokosci[e] * piksele, 1.0) << "end " << e + 1;
    }
  }
}

// No outline at a magnification of 0, in a space truss, or with the
// description file gone (then "Brak pliku: " and the name on the sketch,
// no message box); all sections together draw the outlined bar and leave
// the column of a section without outline as a red line.
TEST_F(ZarysyNaPretach, NoOutlineCasesAndAllSectionsTogether) {
  struct Przypadek {
    const char* nazwa;
    int skala;
    TypModeluZadania typ;
  };
  for (const Przypadek& p : {Przypadek{"magnification 0", 0, TypModeluZadania::Rama3D},
                             Przypadek{"space truss", 10, TypModeluZadania::Krata3D}}) {
    SCOPED_TRACE(p.nazwa);
    E().Przekroje.SkalaPrzekroju = p.skala;
    E().Naglowek().TypModelu = p.typ;
    ui::RecordingCanvas c(400, 300);
    RysujSzkicModelu(StanEdytora(), nullptr, c, 400, 300);
    EXPECT_TRUE(Zarysy(c).empty());
  }
  E().Przekroje.SkalaPrzekroju = 10;
  E().Naglowek().TypModelu = TypModeluZadania::Rama3D;

  E().NumerPrzekroju = 0;
  E().Przekroje.PrzekrojeRazem = true;
  ui::RecordingCanvas r(400, 300);
  RysujSzkicModelu(StanEdytora(), nullptr, r, 400, 300);
  EXPECT_EQ(Zarysy(r).size(), 2u);
  bool czerwonaKolumna = false;
  for (const ui::DrawOp* o : r.OfKind(DrawKind::LineTo))
    if (o->Pen.Color == StanEdytora().Rysunek.KolorCzerwony && o->Pen.Width == 2 && o->Points[0].X == o->Points[1].X)
      czerwonaKolumna = true;
  EXPECT_TRUE(czerwonaKolumna);
  EXPECT_EQ(E().NumerPrzekroju, 0);

  E().Przekroje.PrzekrojeRazem = false;
  E().NumerPrzekroju = 2;
  ASSERT_TRUE(std::filesystem::remove(Opis()));
  komunikaty_.clear();
  ui::RecordingCanvas b(400, 300);
  RysujSzkicModelu(StanEdytora(), nullptr, b, 400, 300);
  EXPECT_TRUE(Zarysy(b).empty());
  EXPECT_NE(b.FindText("Brak pliku: " + Opis()), nullptr);
  EXPECT_TRUE(komunikaty_.empty());
}

// The box at the top right of the sketch (125 × 125 from x = 275 on a 400
// wide sketch): the 100 × 300 outline scaled so that its 300 mm depth fills
// the box less 15 px on each side, 95 px high and 95 / 3 px wide, centred,
// the depth standing along the vertical y′ axis; the vertical axis is y` and
// the horizontal z`, exchanged under the European naming. A section no bar
// has says "Tego przekroju nie ma w modelu" on the sketch and "Nie używany"
// in its box; a turned bar "Przekrój obrócony".
TEST_F(ZarysyNaPretach, SectionBoxScalesTheOutlineAndNamesItsAxes) {
  for (bool en : {false, true}) {
    SCOPED_TRACE(en ? "EN" : "PN");
    E().Materialy.UkladWspEN = en;
    ui::RecordingCanvas c(400, 300);
    RysujSzkicModelu(StanEdytora(), nullptr, c, 400, 300);
    std::vector<const ui::DrawOp*> w;
    for (const ui::DrawOp* o : c.OfKind(DrawKind::Polygon))
      if (o->Points.size() >= 4 && o->Pen.Color == ui::clNavy) w.push_back(o);
    ASSERT_EQ(w.size(), 1u);
    int x0 = 1000, x1 = -1000, y0 = 1000, y1 = -1000;
    for (ui::TPoint p : w[0]->Points) {
      x0 = std::min(x0, p.X), x1 = std::max(x1, p.X), y0 = std::min(y0, p.Y), y1 = std::max(y1, p.Y);
    }
    EXPECT_NEAR(y1 - y0, 95, 1);
    EXPECT_NEAR(x1 - x0, 95.0 / 3, 1);
    EXPECT_NEAR((x0 + x1) / 2.0, 275 + 62.5, 1);
    EXPECT_NEAR((y0 + y1) / 2.0, 62.5, 1);
    // The labels of the vertical axis at the top (y = -3) and bottom
    // (y = 125 - 13), of the horizontal at both ends (x = 3 + 275 and
    // 400 - 8), 14 px above it.
    std::vector<std::string> pion, poziom;
    for (const ui::DrawOp* o : c.OfKind(DrawKind::TextOut)) {
      const ui::TPoint p = o->Points[0];
      if ((p.Y == -3 || p.Y == 112) && std::abs(p.X - 343) <= 1) pion.push_back(o->Text);
      if ((p.X == 278 || p.X == 392) && std::abs(p.Y - 49) <= 1) poziom.push_back(o->Text);
    }
    const std::string y = en ? "z`" : "y`", z = en ? "y`" : "z`";
    EXPECT_EQ(pion, (std::vector<std::string>{y, y}));
    EXPECT_EQ(poziom, (std::vector<std::string>{z, z}));
    EXPECT_EQ(c.FindText("Tego przekroju nie ma w modelu"), nullptr);
    EXPECT_EQ(c.FindText("Nie używany"), nullptr);
    EXPECT_EQ(c.FindText("Przekrój obrócony"), nullptr);
  }
  E().ElementyPretowe[0].ObrotPrzekroju = 1;
  ui::RecordingCanvas o(400, 300);
  RysujSzkicModelu(StanEdytora(), nullptr, o, 400, 300);
  EXPECT_NE(o.FindText("Przekrój obrócony"), nullptr);

  E().Przekroje.PretyPrzekroju.clear();
  ui::RecordingCanvas n(400, 300);
  RysujSzkicModelu(StanEdytora(), nullptr, n, 400, 300);
  EXPECT_NE(n.FindText("Tego przekroju nie ma w modelu"), nullptr);
  EXPECT_NE(n.FindText("Nie używany"), nullptr);
  EXPECT_EQ(n.FindText("Przekrój obrócony"), nullptr);
}

// On a print the box is the picture procedure's: 27 mm at 10 printer pixels
// per mm is 270 px, its margins 15 units of 2 px (10 / 5) each, so the
// 300 mm depth fills 270 − 60 = 210 px; the box's corner is where the print
// puts it, and the painter itself draws no screen box on a print.
TEST_F(ZarysyNaPretach, PrintedSectionBoxIsTwentySevenMillimetres) {
  StanRysunku& r = StanEdytora().Rysunek;
  r.CelRysunku = 2;
  r.PunktyNaMilimetr = 10;
  ui::RecordingCanvas c(2000, 2000);
  RysujSzkicModelu(StanEdytora(), nullptr, c, 400, 300);
  auto zarysy = [&c] {
    std::vector<const ui::DrawOp*> w;
    for (const ui::DrawOp* o : c.OfKind(DrawKind::Polygon))
      if (o->Points.size() >= 4 && o->Pen.Color == ui::clNavy) w.push_back(o);
    return w;
  };
  EXPECT_TRUE(zarysy().empty());
  ASSERT_TRUE(RysujPrzekrojNaObrazie(E(), c, 500, 40, 270, true));
  const auto w = zarysy();
  ASSERT_EQ(w.size(), 1u);
  int y0 = 10000, y1 = -10000, x0 = 10000, x1 = -10000;
  for (ui::TPoint p : w[0]->Points) {
    x0 = std::min(x0, p.X), x1 = std::max(x1, p.X), y0 = std::min(y0, p.Y), y1 = std::max(y1, p.Y);
  }
  EXPECT_NEAR(y1 - y0, 210, 1);
  EXPECT_NEAR((x0 + x1) / 2.0, 500 + 135, 1);
  EXPECT_NEAR((y0 + y1) / 2.0, 40 + 135, 1);
  // All sections shown together leave a picture without the box, not a
  // print.
  E().Przekroje.PrzekrojeRazem = true;
  EXPECT_FALSE(RysujPrzekrojNaObrazie(E(), c, 500, 40, 270, false));
  EXPECT_TRUE(RysujPrzekrojNaObrazie(E(), c, 500, 40, 270, true));
  E().Przekroje.PrzekrojeRazem = false;
  r.CelRysunku = 0;
  r.PunktyNaMilimetr = 4;
}

}  // namespace
}  // namespace qd6::edytor::test
