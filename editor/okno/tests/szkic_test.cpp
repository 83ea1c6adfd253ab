// The model sketch painter on a recording canvas: the fixed order of its
// layers, its early ends, the drawing colours and the colour scale, and the
// drawing primitives.
#include <fstream>

#include "common/rejestr.h"
#include "editor/okno/tests/okno_testowe.h"
#include "ui/canvas_recording.h"

namespace qd6::edytor::test {
namespace {

using ui::DrawKind;

class Szkic : public TestOkna {
 protected:
  // A shell model (type 10) with two bars, one quadrilateral plane element
  // and one support, fitted to a 400 × 300 sketch.
  void MalyModel() {
    TNaglowekZadania& h = E().Naglowek();
    h.TypModelu = 10;
    // As a wire outline ("[K] Zarys druciany"): the plane elements outlined,
    // not filled as faces.
    E().Rysunek.ZarysDruciany = true;
    h.StopienWypelnienia = 0.75f;
    E().WspolrzedneWezlow = {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 3, 0}, {2, 5, 0}};
    h.LiczbaWezlow = 5;
    TPret a{}, b{};
    a.Wezel1 = 3, a.Wezel2 = 5;
    b.Wezel1 = 4, b.Wezel2 = 5;
    E().ElementyPretowe = {a, b};
    h.LiczbaPretow = 2;
    TElementPlaski p{};
    p.Wezly[0] = 1, p.Wezly[1] = 2, p.Wezly[2] = 3, p.Wezly[3] = 4;
    E().ElementyPlaskie = {p};
    h.LiczbaPlaskich = 1;
    TPodpora s{};
    s.Wezel = 1;
    s.Typ = 1;
    s.Stopnie[0] = s.Stopnie[1] = 1;
    E().PodporyWezlow = {s};
    h.LiczbaPodpor = 1;
    TTypPodpory t{};
    t.Rodzaj = TRodzajPodpory::Sztywna;
    ASSERT_EQ(E().Pliki().TYP.ZapiszWszystkie(std::vector<TTypPodpory>{t}), StanPliku::Ok);
    E().WidoczneWezly.assign(5, 1);
    E().WidocznePrety.assign(2, 1);
    E().WidocznePlaskie.assign(1, 1);
    StanEdytora().Widok.SzerokoscSzkicu = 400;
    StanEdytora().Widok.WysokoscSzkicu = 300;
    UstawKierunekWidoku(StanEdytora(), false, 3);
    OdswiezSzkic(StanEdytora());
    UstawKoloryRysunku(StanEdytora(), true);
  }
  static std::size_t Pierwszy(const ui::RecordingCanvas& c, const std::function<bool(const ui::DrawOp&)>& f,
                              std::size_t od = 0) {
    for (std::size_t i = od; i < c.Ops().size(); ++i)
      if (f(c.Ops()[i])) return i;
    return std::string::npos;
  }
};

TEST_F(Szkic, LayersComeInTheirFixedOrder) {
  MalyModel();
  StanRysunku& r = StanEdytora().Rysunek;
  r.PokazIkonyPodpor = r.NumeryWezlow = r.NumeryPretow = r.NumeryPlaskich = r.IkonyWezlow = true;
  ui::RecordingCanvas c(400, 300);
  RysujSzkicModelu(StanEdytora(), nullptr, c, 400, 300);

  // A shell's bars come over its mesh, in blue.
  const auto bar = Pierwszy(c, [&](const ui::DrawOp& o) {
    return o.Kind == DrawKind::LineTo && o.Pen.Color == r.KolorNiebieski && o.Points.size() == 2;
  });
  const auto plaski = Pierwszy(c, [](const ui::DrawOp& o) { return o.Kind == DrawKind::Polyline && o.Points.size() == 5; });
  const auto podpora = Pierwszy(c, [&](const ui::DrawOp& o) { return o.Kind == DrawKind::LineTo && o.Pen.Color == r.KolorRozowy; });
  const auto numerWezla = Pierwszy(c, [&](const ui::DrawOp& o) { return o.Kind == DrawKind::TextOut && o.Text == "5"; });
  const auto numerPreta = Pierwszy(c, [&](const ui::DrawOp& o) {
    return o.Kind == DrawKind::TextOut && o.Text == "2" && o.Font.Color == r.KolorCzerwony;
  });
  const auto numerPlaskiego = Pierwszy(c, [&](const ui::DrawOp& o) {
    return o.Kind == DrawKind::TextOut && o.Text == "1" && o.Font.Color == r.KolorCzerwony;
  }, numerPreta);
  const auto ikonaWezla = Pierwszy(c, [](const ui::DrawOp& o) { return o.Kind == DrawKind::Rectangle && o.Rect.Right - o.Rect.Left < 10; });
  const auto podpora2 = Pierwszy(c, [&](const ui::DrawOp& o) { return o.Kind == DrawKind::LineTo && o.Pen.Color == r.KolorRozowy; }, ikonaWezla);
  const auto osie = Pierwszy(c, [](const ui::DrawOp& o) { return o.Kind == DrawKind::TextOut && o.Text == "Y"; });

  EXPECT_EQ(c.Ops().front().Kind, DrawKind::Rectangle);  // the frame first
  const std::vector<std::size_t> kolejnosc = {plaski,    bar,         podpora,  numerWezla, numerPreta,
                                              numerPlaskiego, ikonaWezla, podpora2, osie};
  for (std::size_t i = 0; i < kolejnosc.size(); ++i) ASSERT_NE(kolejnosc[i], std::string::npos) << i << "\n" << c.Listing();
  for (std::size_t i = 1; i < kolejnosc.size(); ++i) EXPECT_LT(kolejnosc[i - 1], kolejnosc[i]) << i << "\n" << c.Listing();
  // Node numbers stand 13 pixels above their nodes.
  const ui::TPoint w5 = StanEdytora().Widok.PunktyWezlow[4];
  EXPECT_EQ(c.Ops()[numerWezla].Points.at(0), (ui::TPoint{w5.X, w5.Y - 13}));
}

TEST_F(Szkic, HiddenLayersAndEarlyEnds) {
  MalyModel();
  StanRysunku& r = StanEdytora().Rysunek;
  {
    // Switched off: no support lines, no numbers.
    ui::RecordingCanvas c(400, 300);
    RysujSzkicModelu(StanEdytora(), nullptr, c, 400, 300);
    EXPECT_EQ(Pierwszy(c, [&](const ui::DrawOp& o) { return o.Pen.Color == r.KolorRozowy; }), std::string::npos);
    EXPECT_EQ(c.FindText("5"), nullptr);
  }
  {
    // "tylko Pręty" of a shell model hides the plane element.
    r.TylkoBelki = true;
    ui::RecordingCanvas c(400, 300);
    RysujSzkicModelu(StanEdytora(), nullptr, c, 400, 300);
    EXPECT_EQ(c.Count(DrawKind::Polyline), 0u);
    r.TylkoBelki = false;
  }
  {
    // Dragging the view: model and supports only, not even the axes symbol.
    r.KursorReki = r.PokazIkonyPodpor = r.NumeryWezlow = true;
    ui::RecordingCanvas c(400, 300);
    RysujSzkicModelu(StanEdytora(), nullptr, c, 400, 300);
    EXPECT_EQ(c.FindText("5"), nullptr);
    EXPECT_EQ(c.FindText("Y"), nullptr);
    EXPECT_NE(Pierwszy(c, [&](const ui::DrawOp& o) { return o.Pen.Color == r.KolorRozowy; }), std::string::npos);
    r.KursorReki = false;
  }
  {
    // While the model is read only the message.
    r.CzytanieModelu = true;
    ui::RecordingCanvas c(400, 300);
    RysujSzkicModelu(StanEdytora(), nullptr, c, 400, 300);
    EXPECT_EQ(c.Texts(), std::vector<std::string>{"Czytanie danych o modelu"});
    EXPECT_EQ(c.Count(DrawKind::LineTo), 0u);
    r.CzytanieModelu = false;
  }
  {
    // A model without nodes: the frame and the axes symbol only (Z points
    // out of the XY view: a cross without its letter).
    E().Naglowek().LiczbaWezlow = 0;
    ui::RecordingCanvas c(400, 300);
    RysujSzkicModelu(StanEdytora(), nullptr, c, 400, 300);
    EXPECT_EQ(c.Texts(), (std::vector<std::string>{"X", "Y"}));
    EXPECT_EQ(c.Count(DrawKind::Polyline), 0u);
  }
}

TEST_F(Szkic, OneTimeMessageIsWrittenOnce) {
  MalyModel();
  StanEdytora().Rysunek.NapisJednorazowy = "Sumy";
  ui::RecordingCanvas c(400, 300);
  RysujSzkicModelu(StanEdytora(), nullptr, c, 400, 300);
  EXPECT_NE(c.FindText("Sumy"), nullptr);
  c.Clear();
  RysujSzkicModelu(StanEdytora(), nullptr, c, 400, 300);
  EXPECT_EQ(c.FindText("Sumy"), nullptr);
}

TEST_F(Szkic, DrawingColoursByBackground) {
  struct Przypadek {
    ui::Color tlo;
    bool kolorowo;
    ui::Color granatowy, niebieski, czerwony, fioletowy, zielony;
  };
  const Przypadek przypadki[] = {
      {ui::clWhite, true, ui::clNavy, ui::clBlue, ui::clRed, ui::clPurple, ui::clGreen},
      {ui::clWhite, false, ui::clBlack, ui::clBlack, ui::clBlack, ui::clBlack, ui::clBlack},
      {ui::clBlack, false, ui::clAqua, ui::clWhite, ui::clRed, ui::clRed, ui::clGreen},
      {ui::clGray, true, ui::clAqua, ui::clAqua, ui::clYellow, ui::clSilver, ui::clLime},
  };
  for (const auto& p : przypadki) {
    StanEdytora().Rysunek.KolorTla = p.tlo;
    UstawKoloryRysunku(StanEdytora(), p.kolorowo);
    const StanRysunku& r = StanEdytora().Rysunek;
    EXPECT_EQ(r.KolorGranatowy, p.granatowy) << p.tlo;
    EXPECT_EQ(r.KolorNiebieski, p.niebieski) << p.tlo;
    EXPECT_EQ(r.KolorCzerwony, p.czerwony) << p.tlo;
    EXPECT_EQ(r.KolorFioletowy, p.fioletowy) << p.tlo;
    EXPECT_EQ(r.KolorZielony, p.zielony) << p.tlo;
    EXPECT_EQ(r.KolorSrebrny, ui::clSilver);
  }
}

TEST_F(Szkic, ColourScaleFromTheTableAndFromAColourMap) {
  StanEdytora().Obliczenia.FolderProgramu = folder_.string();
  CzytajMapyKolorow(StanEdytora(), false);
  const auto& s = StanEdytora().Rysunek.SkalaKolorow;
  EXPECT_EQ(s[1], 150u + 255u * 256 + 255u * 65536 + 0x02000000u);
  EXPECT_EQ(s[10], 109u * 65536 + 0x02000000u);
  EXPECT_EQ(s[11], 136u + 0x02000000u);
  EXPECT_EQ(s[20], 255u + 255u * 256 + 0x02000000u);
  // Kolo20.map: the first record fills entry 20.
  {
    std::ofstream f(folder_ / "Kolo20.map", std::ios::binary);
    for (int i = 0; i < 20; ++i) f.put(i == 0 ? char(255) : 0).put(0).put(0);
  }
  CzytajMapyKolorow(StanEdytora(), false);
  EXPECT_EQ(s[20], 0x020000FFu);
  EXPECT_EQ(s[1], 0x02000000u);
  // The general map does not read Kolo20.map.
  CzytajMapyKolorow(StanEdytora(), true);
  EXPECT_EQ(s[20], 255u + 255u * 256 + 0x02000000u);
}

TEST_F(Szkic, ForceSymbolPrimitives) {
  UstawKoloryRysunku(StanEdytora(), true);
  ui::RecordingCanvas c(200, 200);
  // A length that rounds to 0 still draws one pixel in its sign's direction.
  RysujSymbolSily(StanEdytora(), c, 50, 50, -0.3, 1, 0, 0, "", true, false, false);
  ASSERT_EQ(c.Count(DrawKind::LineTo), 1u);
  EXPECT_EQ(c.OfKind(DrawKind::LineTo)[0]->Points.back(), (ui::TPoint{49, 50}));
  // Along the viewing axis: a cross of half-size 5; a thick pen stays at 2.
  c.Clear();
  c.Pen.Width = 3;
  RysujSymbolSily(StanEdytora(), c, 50, 50, 20, 0, 0, 0, "", true, false, false);
  ASSERT_EQ(c.Count(DrawKind::LineTo), 2u);
  EXPECT_EQ(c.OfKind(DrawKind::LineTo)[0]->Points.back(), (ui::TPoint{55, 55}));
  EXPECT_EQ(c.Pen.Width, 2);
  // Two heads one after the other; dy is positive upwards.
  c.Clear();
  c.Pen.Width = 1;
  RysujSymbolSily(StanEdytora(), c, 50, 50, 30, 0, 1, 2, "P", true, false, false);
  const auto groty = c.OfKind(DrawKind::Polyline);
  ASSERT_EQ(groty.size(), 2u);
  EXPECT_EQ(groty[0]->Points[1], (ui::TPoint{50, 50 - 36}));  // tip of the first head: 30 + 6
  EXPECT_EQ(groty[1]->Points[1], (ui::TPoint{50, 50 - 42}));
  ASSERT_NE(c.FindText("P"), nullptr);
}

TEST_F(Szkic, ShrunkBarsAndElements) {
  MalyModel();
  E().Naglowek().IkonyPrzegubow = 4;
  StanEdytora().Rysunek.Skurczone = true;
  // A horizontal bar from node 3 to node 4: each end 4 pixels inwards.
  E().ElementyPretowe[0].Wezel2 = 4;
  ui::TPoint a, b;
  ASSERT_TRUE(PunktyPreta(StanEdytora(), 1, a, b));
  const ui::TPoint w3 = StanEdytora().Widok.PunktyWezlow[2], w4 = StanEdytora().Widok.PunktyWezlow[3];
  EXPECT_EQ(a, (ui::TPoint{w3.X - 4, w3.Y}));
  EXPECT_EQ(b, (ui::TPoint{w4.X + 4, w4.Y}));
  E().ElementyPretowe[0].Wezel2 = 5;
  // Coincident end points are not pulled.
  E().WspolrzedneWezlow[4] = E().WspolrzedneWezlow[2];
  OdswiezSzkic(StanEdytora());
  ASSERT_TRUE(PunktyPreta(StanEdytora(), 1, a, b));
  EXPECT_EQ(a, b);
  const auto zarys = ZarysPlaskiego(StanEdytora(), 1);
  ASSERT_EQ(zarys.size(), 5u);
  EXPECT_EQ(zarys.front(), zarys.back());
}

// A task without its own shrink distance takes the setting IkonyP (4 when
// there is none) and keeps it; on a printer of 12 dots per millimetre the
// distance is three times the screen's (4 dots per millimetre).
TEST_F(Szkic, ShrinkDistanceFromTheTaskOrTheSetting) {
  struct Przypadek {
    std::uint8_t zadania;
    const char* ustawienie;  // nullptr: none
    int odleglosc;
  };
  for (const Przypadek& p : {Przypadek{0, nullptr, 4}, Przypadek{0, "6", 6}, Przypadek{3, "6", 3}}) {
    SCOPED_TRACE(p.odleglosc);
    NowyStart();
    UstawZadanie(StanEdytora(), (folder_ / "Test").string());
    MalyModel();
    if (p.ustawienie) { ASSERT_TRUE(ZapiszTekstRejestru("SOFTWARE\\QD6\\Setup\\CLOSE", "IkonyP", p.ustawienie)); }
    E().Naglowek().IkonyPrzegubow = p.zadania;
    StanEdytora().Rysunek.Skurczone = true;
    E().ElementyPretowe[0].Wezel2 = 4;
    ui::RecordingCanvas szkic(400, 300);
    RysujSzkicModelu(StanEdytora(), nullptr, szkic, 400, 300);
    ui::TPoint a, b;
    ASSERT_TRUE(PunktyPreta(StanEdytora(), 1, a, b));
    const ui::TPoint w3 = StanEdytora().Widok.PunktyWezlow[2], w4 = StanEdytora().Widok.PunktyWezlow[3];
    EXPECT_EQ(a, (ui::TPoint{w3.X - p.odleglosc, w3.Y}));
    EXPECT_EQ(b, (ui::TPoint{w4.X + p.odleglosc, w4.Y}));
    EXPECT_EQ(E().Naglowek().IkonyPrzegubow, p.odleglosc);
    StanEdytora().Rysunek.CelRysunku = 2;
    StanEdytora().Rysunek.PunktyNaMilimetr = 12;
    EXPECT_EQ(OdlegloscSkurczenia(StanEdytora()), 3 * p.odleglosc);
    StanEdytora().Rysunek.CelRysunku = 0;
    StanEdytora().Rysunek.PunktyNaMilimetr = 4;
    EXPECT_TRUE(ZapiszTekstRejestru("SOFTWARE\\QD6\\Setup\\CLOSE", "IkonyP", ""));
  }
}

}  // namespace
}  // namespace qd6::edytor::test
