// "Animacja" of the deflection menu on a simply supported beam of 6 m in
// four bars (nodes every 1.5 m), solved by the real editor and solver, with
// a mode shape sin(pi x / L) written as its dynamic result: node 3 swings
// the most, nodes 2 and 4 by sin(pi/4) = 0.7071 of it, the supports not at
// all. The frames run 1..17 and back at 100, 98, ..., 0 (frame 9), ...,
// -100 per cent of the deformed offset.
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include "common/plik_zadania.h"
#include "common/rekordy_podpor.h"
#include "common/rekordy_wynikow.h"
#include "editor/okno/przyklad/rama_przykladowa.h"
#include "results/okno/menu_ugiec_okna.h"
#include "results/okno/animacja.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/tests/listy_testowe.h"
#include "ui/canvas_recording.h"

namespace qd6::wyniki::test {
namespace {

class AnimacjaOkna : public Listy {
 protected:
  void SetUp() override {
    Listy::SetUp();
    const bool ok = RozwiazZadanie(folder_, "Belka", [](const std::string& f, const std::string& n) {
      const std::vector<TWezel> wezly{{0, 0, 0}, {1.5, 0, 0}, {3, 0, 0}, {4.5, 0, 0}, {6, 0, 0}};
      if (!edytor::przyklad::ZapiszRamePlaska(f, n, wezly, {{1, 2}, {2, 3}, {3, 4}, {4, 5}}, {1, 5})) return false;
      const std::string baza = (std::filesystem::path(f) / n).string();
      TPrzekroj p{};
      p.Nazwa.Ustaw("30x30");
      p.A = 900;
      p.Jx = 114000;
      p.Jy = p.Jz = 67500;
      return PlikZadania(baza + ".PRZ", sizeof(TPrzekroj)).ZapiszWszystkie(std::vector<TPrzekroj>{p}) == StanPliku::Ok;
    });
    ASSERT_TRUE(ok) << "the editor and the solver did not solve the beam";
    ::setenv("QD6_REGISTRY", (folder_ / "registry.ini").c_str(), 1);
    okno = std::make_unique<TFormWyniki>(wyniki::Stan(), std::vector<std::string>{(folder_ / "Belka").string()});
    okno->SetVisible(true);
    ASSERT_TRUE(wiadomosci.empty()) << wiadomosci[0].Tekst;
    const double pi = std::acos(-1.0);
    std::vector<TWynikSchematu> prd(5, TWynikSchematu{});
    for (int k = 0; k < 5; ++k) prd[static_cast<std::size_t>(k)].Przemieszczenia[2] = std::sin(pi * k / 4);
    ASSERT_EQ(PlikZadania(Stan().Sciezka("PRD"), sizeof(TWynikSchematu)).ZapiszWszystkie(prd), StanPliku::Ok);
    Stan().NaglowekZadania.LiczbaCzestosci = 1;
  }
  void TearDown() override {
    okno.reset();
    Listy::TearDown();
  }
  // Lets the real timer tick until the frame `klatka` is drawn.
  bool CzekajNaKlatke(int klatka) {
    for (int i = 0; i < 400; ++i) {
      if (okno->FormAnima && okno->FormAnima->Animacja.KlatkaAnimacji == klatka) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      ui::App().ProcessMessages();
    }
    return false;
  }
  // The row of the drawn line in the bitmap's column x (-1: none).
  int Wiersz(int x) {
    const QImage& o = okno->FormAnima->Animacja.BitmapaAnimacji.Image();
    const QRgb tlo = o.pixel(0, 0);
    for (int y = 0; y < o.height(); ++y)
      if (o.pixel(x, y) != tlo) return y;
    return -1;
  }
  bool CzerwonyPiksel(int x, int y) {
    const QImage& o = okno->FormAnima->Animacja.BitmapaAnimacji.Image();
    const QRgb c = o.pixel(x, y);
    return qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60;
  }
  std::unique_ptr<TFormWyniki> okno;
};

TEST_F(AnimacjaOkna, TheModeShapeSwingsThroughItsFramesAndStoppingRestoresThePicture) {
  // Statics: the deflection menu has no animation.
  okno->SpeedButtonUgiecia.Click();
  ui::MenuItem* a = okno->MenuUgiec->PopupMenuUgiecia.Find("Animacja");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Caption(), "Animacja");
  EXPECT_FALSE(a->Visible());
  okno->Dynamika.Click();
  okno->SpeedButtonUgiecia.Click();
  EXPECT_TRUE(a->Visible());
  if (!okno->PokazIkonyPodpor.Checked()) okno->PokazIkonyPodpor.Click();
  ASSERT_TRUE(okno->PokazIkonyPodpor.Checked());

  const auto& P = Stan().Rysunek.PunktyEkranu;
  const auto& U = Stan().Rysunek.PunktyEkranuUgiete;
  ASSERT_GE(P.size(), 5u);
  ASSERT_GE(U.size(), 5u);
  // A horizontal beam swings vertically: the supports stay, node 3 moves
  // the most and nodes 2 and 4 by 0.7071 of it.
  const int d3 = U[2].Y - P[2].Y;
  ASSERT_GE(std::abs(d3), 20) << "a visible swing";
  EXPECT_EQ(U[0], P[0]);
  EXPECT_EQ(U[4], P[4]);
  EXPECT_NEAR(U[1].Y - P[1].Y, 0.7071 * d3, 1);
  EXPECT_NEAR(U[3].Y - P[3].Y, 0.7071 * d3, 1);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(U[static_cast<std::size_t>(i)].X, P[static_cast<std::size_t>(i)].X) << i;

  auto& c = dynamic_cast<ui::RecordingCanvas&>(okno->PaintBoxSzkic.Canvas());
  c.Clear();
  a->Click();
  EXPECT_TRUE(a->Checked());
  EXPECT_TRUE(okno->MenuUgiec->WidokUgiec.Checked());
  for (ui::Control* k : std::initializer_list<ui::Control*>{&okno->SpeedButtonPokaz, &okno->SpeedButtonRys,
                                                            &okno->SpeedButtonOsie, &okno->SpeedButtonFragment,
                                                            &okno->UpDownPrz, &okno->SpeedButtonZoom})
    EXPECT_FALSE(k->Enabled()) << k->Name();
  EXPECT_FALSE(okno->PanelSklad.Visible());
  EXPECT_TRUE(okno->PokazIkonyPodpor.Checked()) << "checked again after the still picture";
  ASSERT_NE(okno->FormAnima, nullptr);
  const TStanAnimacji& s = okno->FormAnima->Animacja;
  // The box holds the beam at +d3 and at -d3: as wide as the beam, 2|d3|
  // high, 3 pixels more each way; its corner is the left end at the upper
  // swing.
  const int minY = P[2].Y - std::abs(d3);
  EXPECT_EQ(s.MinX, P[0].X);
  EXPECT_EQ(s.MinY, minY);
  EXPECT_EQ(s.BitmapaAnimacji.Width(), P[4].X - P[0].X + 3);
  EXPECT_EQ(s.BitmapaAnimacji.Height(), 2 * std::abs(d3) + 3);
  // The first frame is drawn at once, at full swing, and copied to the
  // picture at the box's corner.
  EXPECT_EQ(s.KlatkaAnimacji, 1);
  const auto rysunki = c.OfKind(ui::DrawKind::Draw);
  ASSERT_FALSE(rysunki.empty());
  EXPECT_EQ(rysunki.back()->Points.at(0), (ui::TPoint{P[0].X, minY}));
  const int x3 = P[2].X - s.MinX, x2 = P[1].X - s.MinX;
  const int y0 = P[2].Y - minY;  // the undeformed beam's row
  EXPECT_EQ(Wiersz(x3), y0 + d3);
  EXPECT_NEAR(Wiersz(x2), y0 + 0.7071 * d3, 1);
  // The supports as red squares of +-3 pixels at the beam's ends.
  EXPECT_TRUE(CzerwonyPiksel(1, y0));
  EXPECT_TRUE(CzerwonyPiksel(P[4].X - s.MinX - 1, y0));

  // The real timer draws the next frames: 98 % differs from 100 %.
  ASSERT_TRUE(CzekajNaKlatke(2));
  EXPECT_EQ(Wiersz(x3), y0 + static_cast<int>(std::lround(0.98 * d3)));
  // Frame 9 is the undeformed beam, frame 17 the full swing mirrored.
  ASSERT_TRUE(CzekajNaKlatke(9));
  EXPECT_EQ(Wiersz(x3), y0);
  EXPECT_EQ(Wiersz(x2), y0);
  ASSERT_TRUE(CzekajNaKlatke(17));
  EXPECT_EQ(Wiersz(x3), y0 - d3);
  EXPECT_EQ(s.KrokAnimacji, -1);
  // ... and back.
  ASSERT_TRUE(CzekajNaKlatke(16));
  EXPECT_EQ(Wiersz(x3), y0 - static_cast<int>(std::lround(0.98 * d3)));

  // Hiding the supports removes the squares from the next frame on.
  okno->PokazIkonyPodpor.Click();
  ASSERT_FALSE(okno->PokazIkonyPodpor.Checked());
  const int teraz = s.KlatkaAnimacji;
  ASSERT_TRUE(CzekajNaKlatke(teraz - 1));
  EXPECT_FALSE(CzerwonyPiksel(1, y0));

  // Unchecked: the controls and the panel come back, the animation goes and
  // the still picture is painted without the frame bitmap.
  c.Clear();
  a->Click();
  EXPECT_FALSE(a->Checked());
  for (ui::Control* k : std::initializer_list<ui::Control*>{&okno->SpeedButtonPokaz, &okno->SpeedButtonRys,
                                                            &okno->SpeedButtonOsie, &okno->SpeedButtonFragment,
                                                            &okno->UpDownPrz, &okno->SpeedButtonZoom})
    EXPECT_TRUE(k->Enabled()) << k->Name();
  EXPECT_TRUE(okno->PanelSklad.Visible());
  EXPECT_EQ(okno->FormAnima, nullptr);
  EXPECT_FALSE(c.OfKind(ui::DrawKind::LineTo).empty());
  EXPECT_TRUE(c.OfKind(ui::DrawKind::Draw).empty());
  c.Clear();
  for (int i = 0; i < 10; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ui::App().ProcessMessages();
  }
  EXPECT_TRUE(c.OfKind(ui::DrawKind::Draw).empty()) << "no frame after the stop";
  for (const auto& m : wiadomosci) ADD_FAILURE() << m.Naglowek << ": " << m.Tekst;
}

// Entering the deflection layer again stops a running animation.
TEST_F(AnimacjaOkna, EnteringTheDeflectionsAgainStopsTheAnimation) {
  okno->Dynamika.Click();
  okno->SpeedButtonUgiecia.Click();
  ui::MenuItem* a = okno->MenuUgiec->PopupMenuUgiecia.Find("Animacja");
  ASSERT_NE(a, nullptr);
  a->Click();
  ASSERT_NE(okno->FormAnima, nullptr);
  okno->SpeedButtonUgiecia.Click();
  EXPECT_FALSE(a->Checked());
  EXPECT_EQ(okno->FormAnima, nullptr);
  EXPECT_TRUE(okno->SpeedButtonZoom.Enabled());
}

// Elastic supports (.PTX) given after the rigid ones replace the first
// entries of the support list and grow it by their number: three records
// at nodes 2, 3, 4 over the two reaction points of the beam give the list
// 2, 3, 4, 0, 0, of which the frames mark the first two.
TEST_F(AnimacjaOkna, ElasticSupportRecordsLeadTheSupportList) {
  std::vector<TOpisPodpory> ptx(3, TOpisPodpory{});
  for (int i = 0; i < 3; ++i) ptx[static_cast<std::size_t>(i)].Wezel = i + 2;
  ASSERT_EQ(PlikZadania(Stan().Sciezka("PTX"), sizeof(TOpisPodpory)).ZapiszWszystkie(ptx), StanPliku::Ok);
  ASSERT_EQ(Stan().LiczbaReakcji(), 2);
  okno->Dynamika.Click();
  okno->SpeedButtonUgiecia.Click();
  if (!okno->PokazIkonyPodpor.Checked()) okno->PokazIkonyPodpor.Click();
  ui::MenuItem* a = okno->MenuUgiec->PopupMenuUgiecia.Find("Animacja");
  ASSERT_NE(a, nullptr);
  a->Click();
  ASSERT_NE(okno->FormAnima, nullptr);
  const TStanAnimacji& s = okno->FormAnima->Animacja;
  EXPECT_EQ(s.WezlyPodporAnimacji, (std::vector<std::int32_t>{2, 3, 4, 0, 0}));
  const auto& P = Stan().Rysunek.PunktyEkranu;
  const auto& U = Stan().Rysunek.PunktyEkranuUgiete;
  auto wBitmapie = [&](std::size_t i) { return ui::TPoint{U[i].X - s.MinX, U[i].Y - s.MinY}; };
  for (std::size_t i : {1u, 2u}) {
    const ui::TPoint q = wBitmapie(i);
    EXPECT_TRUE(CzerwonyPiksel(q.X + 1, q.Y + 1)) << "node " << i + 1;
  }
  for (std::size_t i : {0u, 3u, 4u}) {
    const ui::TPoint q = wBitmapie(i);
    EXPECT_FALSE(CzerwonyPiksel(q.X + (i == 4 ? -1 : 1), q.Y + 1)) << "node " << i + 1;
  }
  EXPECT_EQ(U[0], P[0]);
  a->Click();
}

}  // namespace
}  // namespace qd6::wyniki::test
