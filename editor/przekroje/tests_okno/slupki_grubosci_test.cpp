// "Słupki" of the thickness display in the editor's own window: two plate
// elements of 0,2 and 0,4 m raised into prisms, the thicker one by 30
// pixels (times the setting "SkalaGr"), the thinner by half of it; the
// chosen kind kept in the settings and ticked again when the menu opens.
#include <algorithm>
#include <memory>

#include "common/rejestr.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/tests/okno_testowe.h"
#include "editor/przekroje/okno/przekroje_okna.h"
#include "ui/canvas_recording.h"

namespace qd6::edytor::test {
namespace {

using ui::DrawKind;

const std::string kMain = std::string(KluczBazowy) + "\\MAIN";

class SlupkiGrubosci : public TestOkna {
 protected:
  // Two unit squares along X in the XY plane: element 1 of group 1
  // (0,2 m), element 2 of group 2 (0,4 m).
  std::unique_ptr<TFormDane> Otworz() {
    Zadanie z;
    PrzypiszPlikiZadania(z, folder_.string(), "Test");
    std::vector<TWezel> w;
    for (int j = 0; j <= 1; ++j)
      for (int i = 0; i <= 2; ++i) w.push_back({static_cast<double>(i), static_cast<double>(j), 0});
    std::vector<TElementPlaski> el(2);
    for (int i = 0; i < 2; ++i) {
      const std::int32_t rogi[4] = {i + 1, i + 2, i + 5, i + 4};
      for (int k = 0; k < 4; ++k) el[i].Wezly[k] = rogi[k];
      el[i].Material = 1;
      el[i].Grubosc = static_cast<std::uint8_t>(i + 1);
    }
    TMaterial m{};
    m.Nazwa.Ustaw("Beton");
    m.E = 30000;
    m.Ni = 0.2f;
    std::vector<TGrubosc> g(2);
    g[0].h = 0.2;
    g[1].h = 0.4;
    TNaglowekZadania h{};
    h.TypModelu = TypModeluZadania::Plyta;
    h.LiczbaWezlow = 6;
    h.LiczbaPlaskich = 2;
    h.RzutPlaski = 3;
    const double xy[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (int i = 0; i < 9; ++i) h.MacierzWidoku[i] = xy[i];
    h.MiejscaListy = h.MiejscaSzkicu = -1;
    h.LiczbaMinimalna = 1e-4f;
    h.OczkoX = h.OczkoY = 0.3f;
    h.Odchylka = 0.01f;
    EXPECT_EQ(z.Pliki.WEZ.ZapiszWszystkie(w), StanPliku::Ok);
    EXPECT_EQ(z.Pliki.PLY.ZapiszWszystkie(el), StanPliku::Ok);
    EXPECT_EQ(z.Pliki.MAT.ZapiszWszystkie(std::vector<TMaterial>{m}), StanPliku::Ok);
    EXPECT_EQ(z.Pliki.GRU.ZapiszWszystkie(g), StanPliku::Ok);
    EXPECT_EQ(qd6::ZapiszNaglowekZadania(z.Pliki.OGL, h), StanPliku::Ok);
    auto f = std::make_unique<TFormDane>(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
    f->SetVisible(true);
    return f;
  }
  static ui::RecordingCanvas& Plotno(TFormDane& f) {
    return dynamic_cast<ui::RecordingCanvas&>(f.PaintBoxSzkic.Canvas());
  }
  // The rise in pixels of each prism top (a 2-pixel polygon) above its
  // element's outline, ordered by the elements' x on the sketch.
  static std::vector<int> Wzniesienia(TFormDane& f) {
    ui::RecordingCanvas& c = Plotno(f);
    c.Clear();
    f.Przerysuj();
    const auto& pw = StanEdytora().Widok.PunktyWezlow;
    std::vector<std::pair<int, int>> v;
    for (const ui::DrawOp* o : c.OfKind(DrawKind::Polygon)) {
      // The closed outline of a quadrilateral: its four corners and the first again.
      if (o->Pen.Width != 2 || o->Points.size() != 5) continue;
      int x = 0;
      for (int k = 0; k < 4; ++k) x += o->Points[k].X;
      // The first corner of element 1 or 2 is node 1 or 2.
      const std::size_t n = x / 4 < pw[1].X ? 0 : 1;
      v.push_back({x, pw[n].Y - o->Points[0].Y});
    }
    std::sort(v.begin(), v.end());
    std::vector<int> h;
    for (const auto& [x, d] : v) h.push_back(d);
    return h;
  }
};

// Prisms rise by |h| × 30 / 0,4 pixels: 15 and 30; "SkalaGr" = "2" doubles
// them. The kind goes to the settings ("2"); the menu opened with "3"
// there ticks "Brzegi" and draws no prisms.
TEST_F(SlupkiGrubosci, ThicknessesRaisedIntoPrismsByTheirValue) {
  auto f = Otworz();
  ASSERT_FALSE(f->KoniecProgramu);
  PrzekrojeOkna& p = *f->PrzekrojeIGrubosci;
  f->SpeedButtonGrub.Click();
  ASSERT_TRUE(p.SlupkiG.Visible());
  p.SlupkiG.Click();
  EXPECT_TRUE(p.SlupkiG.Checked());
  EXPECT_FALSE(p.KoloryG.Checked());
  EXPECT_TRUE(p.PokazGrub.Checked());
  std::string t;
  ASSERT_TRUE(CzytajTekstRejestru(kMain, "Grubosc", t));
  EXPECT_EQ(t, "2");
  EXPECT_EQ(Wzniesienia(*f), (std::vector<int>{15, 30}));

  ASSERT_TRUE(ZapiszTekstRejestru(kMain, "SkalaGr", "2"));
  EXPECT_EQ(Wzniesienia(*f), (std::vector<int>{30, 60}));

  ASSERT_TRUE(ZapiszTekstRejestru(kMain, "Grubosc", "3"));
  f->SpeedButtonGrub.Click();
  EXPECT_TRUE(p.LinieG.Checked());
  EXPECT_FALSE(p.SlupkiG.Checked());
  EXPECT_TRUE(Wzniesienia(*f).empty());
}

}  // namespace
}  // namespace qd6::edytor::test
