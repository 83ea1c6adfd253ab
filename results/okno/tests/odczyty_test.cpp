// The read-outs at picked nodes on the portal frame of the suite (6 m span,
// 3 m high, both feet fixed, one 30x40 concrete section, self-weight only:
// q = 25 kN/m3 · 0.12 m2 = 3 kN/m on every bar, EA = 3.6e6 kN,
// EI = 27,000 kNm2) solved by the real editor and solver: the read-out
// started from the window's menu, its dialog answered when "M" is down, the
// nodes picked with the mouse on the picture and the labels read back from
// what the picture draws. By hand (slope-deflection, no sway):
//   corner node: sinks by the column's shortening ∫N dz / EA =
//   40.5 / 3.6e6 m = 0.01125 mm and turns by 1.8 q / EI = 2.0e-4 rad =
//   0.011459°;
//   feet: vertical 18 kN each (half of the 36 kN of self-weight),
//   horizontal 3.6 kN, fixing moment 1.2 q = 3.6 kNm.
#include <QImage>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <array>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "komunikaty/komunikat_sufler.h"
#include "results/okno/menu_ugiec_okna.h"
#include "results/listy/odczyty.h"
#include "results/listy/okno_listy.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/warianty/warianty_okna.h"
#include "results/okno/tests/okno_testowe.h"
#include "results/rysunki/warstwy_pretow.h"
#include "ui/canvas_image.h"
#include "ui/canvas_recording.h"

namespace qd6::wyniki::test {
namespace {

double Liczba(std::string s) {
  std::replace(s.begin(), s.end(), ',', '.');
  return std::stod(s);
}

class Odczyty : public TestOkna {
 protected:
  std::unique_ptr<TFormWyniki> Otworz() {
    Rozwiazana();
    auto f = std::make_unique<TFormWyniki>(wyniki::Stan(), std::vector<std::string>{(folder_ / "Rama").string()});
    f->SetVisible(true);
    return f;
  }
  static ui::RecordingCanvas& Rysunek(TFormWyniki& f) {
    return dynamic_cast<ui::RecordingCanvas&>(f.PaintBoxSzkic.Canvas());
  }
  static void Kliknij(TFormWyniki& f, ui::TPoint p) {
    f.PaintBoxSzkic.MouseDown(ui::mbLeft, {}, p.X, p.Y);
    f.PaintBoxSzkic.MouseUp(ui::mbLeft, {}, p.X, p.Y);
  }
  static void WybierzWszystko(TFormWyniki& f) {
    f.PaintBoxSzkic.MouseDown(ui::mbLeft, {}, 1, 1);
    f.PaintBoxSzkic.MouseUp(ui::mbLeft, {}, f.PaintBoxSzkic.Width() - 1, f.PaintBoxSzkic.Height() - 1);
  }
  // The texts of one fresh paint of the picture.
  static std::vector<std::string> Napisy(TFormWyniki& f) {
    Rysunek(f).Clear();
    f.PaintBoxSzkicPaint();
    return Rysunek(f).Texts();
  }
  // The value of the label line that starts with `przedrostek` and ends
  // with `jednostka`; NaN when no such line was drawn.
  static std::vector<double> Wartosci(const std::vector<std::string>& napisy, const std::string& przedrostek,
                                      const std::string& jednostka) {
    std::vector<double> v;
    for (const std::string& t : napisy)
      if (t.rfind(przedrostek, 0) == 0 && t.size() > przedrostek.size() + jednostka.size() &&
          t.compare(t.size() - jednostka.size(), jednostka.size(), jednostka) == 0)
        v.push_back(Liczba(t.substr(przedrostek.size(), t.size() - przedrostek.size() - jednostka.size())));
    return v;
  }
};

TEST_F(Odczyty, DeflectionReadOutAtACornerLabelsTheColumnShorteningAndTheTurn) {
  auto f = Otworz();
  f->SpeedButtonUgiecia.Click();
  f->Warianty->CharakterWar.Click();
  f->MenuUgiec->OdczytyUgiec.Click();
  EXPECT_EQ(Stan().Rysunek.KomunikatRysunku, "Odczyt ugięć - wybierz miejsca");
  // A click on empty space marks nothing and keeps the pick on.
  Kliknij(*f, {3, 3});
  EXPECT_TRUE(Stan().Rysunek.MiejscaOdczytu.empty());
  EXPECT_TRUE(Stan().Rysunek.WyborWToku);
  // The left corner (node 2), picked 2 pixels beside its point.
  const ui::TPoint naroze = Stan().Rysunek.PunktyEkranu[1];
  Kliknij(*f, {naroze.X + 2, naroze.Y - 1});
  EXPECT_FALSE(Stan().Rysunek.WyborWToku);
  const std::vector<std::string> t = Napisy(*f);
  // A plane frame in XZ: X, Z and the turn about Y, in mm and degrees.
  const auto X = Wartosci(t, "X=", "mm"), Z = Wartosci(t, "Z=", "mm"), Yy = Wartosci(t, "Yy=", "°");
  ASSERT_EQ(X.size(), 1u);
  ASSERT_EQ(Z.size(), 1u);
  ASSERT_EQ(Yy.size(), 1u);
  EXPECT_LT(std::fabs(X[0]), 0.01);
  EXPECT_NEAR(Z[0], -0.01125, 0.0002);
  EXPECT_NEAR(std::fabs(Yy[0]), 0.011459, 0.00015);
  // The labels survive a repaint.
  EXPECT_EQ(Napisy(*f), t);
  EXPECT_TRUE(wiadomosci.empty()) << wiadomosci[0].Tekst;
}

// The pick tools of the read-out: "Ł&ukiem" through the left foot, the
// left corner and the right corner takes those three nodes in their order
// along the arc, not the right foot, which lies on the other part of the
// same circle; "&Odcinkiem" between the corners takes both. A click beside
// every node adds no point, and the window tool is checked again at the
// next read-out. The feet are fixed (0 mm), each corner sinks by 0.01125 mm.
TEST_F(Odczyty, TheArcAndTheSegmentToolsPickTheNodesAlongTheirLine) {
  auto f = Otworz();
  f->SpeedButtonUgiecia.Click();
  f->Warianty->CharakterWar.Click();
  if (f->SpeedButtonMenu.Down()) f->SpeedButtonMenu.Click();
  f->MenuUgiec->OdczytyUgiec.Click();
  ASSERT_TRUE(f->OknoWybor.Checked());
  ASSERT_TRUE(f->LukWybor.Visible() && f->OdcinekWybor.Visible());
  f->LukWybor.Click();
  EXPECT_TRUE(f->LukWybor.Checked());
  EXPECT_FALSE(f->OknoWybor.Checked() || f->OdcinekWybor.Checked());
  const auto& P = Stan().Rysunek.PunktyEkranu;
  const auto& X = Stan().WspolrzedneWezlow;
  // A window dragged over the whole frame is no node click.
  WybierzWszystko(*f);
  Kliknij(*f, {3, 3});
  Kliknij(*f, P[0]);
  Kliknij(*f, P[1]);
  EXPECT_TRUE(Stan().Rysunek.MiejscaOdczytu.empty());
  EXPECT_TRUE(Stan().Rysunek.WyborWToku);
  Kliknij(*f, P[2]);
  EXPECT_FALSE(Stan().Rysunek.WyborWToku);
  std::vector<std::int32_t> wezly;
  for (const TMiejsceOdczytu& m : Stan().Rysunek.MiejscaOdczytu) wezly.push_back(m.Wezel);
  ASSERT_EQ(wezly, (std::vector<std::int32_t>{1, 2, 3}));
  auto oczekiwane = [&](const std::vector<std::int32_t>& w) {
    std::vector<double> z;
    for (std::int32_t n : w) z.push_back(X[static_cast<std::size_t>(n - 1)][2] == 0 ? 0.0 : -0.01125);
    return z;
  };
  std::vector<double> Z = Wartosci(Napisy(*f), "Z=", "mm");
  std::vector<double> z = oczekiwane(wezly);
  ASSERT_EQ(Z.size(), 3u);
  ASSERT_EQ(std::count(z.begin(), z.end(), 0.0), 1) << "one foot and two corners on the arc";
  for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(Z[i], z[i], 0.0002) << i;

  // The next read-out starts with the window tool again.
  f->MenuUgiec->OdczytyUgiec.Click();
  EXPECT_TRUE(f->OknoWybor.Checked());
  EXPECT_FALSE(f->LukWybor.Checked());
  f->OdcinekWybor.Click();
  Kliknij(*f, P[1]);
  EXPECT_TRUE(Stan().Rysunek.WyborWToku);
  Kliknij(*f, P[2]);
  EXPECT_FALSE(Stan().Rysunek.WyborWToku);
  ASSERT_EQ(Stan().Rysunek.MiejscaOdczytu.size(), 5u);
  EXPECT_EQ(Stan().Rysunek.MiejscaOdczytu[3].Wezel, 2);
  EXPECT_EQ(Stan().Rysunek.MiejscaOdczytu[4].Wezel, 3);
  Z = Wartosci(Napisy(*f), "Z=", "mm");
  ASSERT_EQ(Z.size(), 5u);
  EXPECT_NEAR(Z[3], -0.01125, 0.0002);
  EXPECT_NEAR(Z[4], -0.01125, 0.0002);
  EXPECT_TRUE(wiadomosci.empty()) << wiadomosci[0].Tekst;
}

// The reaction read-out along a line takes the supported nodes on it: the
// segment between the feet both feet (18 kN each, half of the 36 kN of
// self-weight), the arc from the left foot over both corners the left foot
// alone.
TEST_F(Odczyty, TheSegmentAndTheArcTakeTheSupportsAlongTheirLine) {
  auto f = Otworz();
  f->SpeedButtonReakcje.Click();
  f->Warianty->CharakterWar.Click();
  if (f->SpeedButtonMenu.Down()) f->SpeedButtonMenu.Click();
  f->OdczytReakcji.Click();
  ASSERT_TRUE(f->OdcinekWybor.Visible());
  f->OdcinekWybor.Click();
  const auto& P = Stan().Rysunek.PunktyEkranu;
  Kliknij(*f, P[0]);
  Kliknij(*f, P[3]);
  std::vector<std::int32_t> wezly;
  for (const TMiejsceOdczytu& m : Stan().Rysunek.MiejscaOdczytu) wezly.push_back(m.Wezel);
  EXPECT_EQ(wezly, (std::vector<std::int32_t>{1, 4}));
  const auto RZ = Wartosci(Napisy(*f), "RZ=", " kN");
  ASSERT_EQ(RZ.size(), 2u);
  for (double r : RZ) EXPECT_NEAR(r, 18.0, 0.01);
  f->OdczytReakcji.Click();
  f->LukWybor.Click();
  for (std::size_t i : {0u, 1u, 2u}) Kliknij(*f, P[i]);
  ASSERT_EQ(Stan().Rysunek.MiejscaOdczytu.size(), 3u);
  EXPECT_EQ(Stan().Rysunek.MiejscaOdczytu[2].Wezel, 1);
  EXPECT_FALSE(Stan().Rysunek.WyborWToku);
  EXPECT_TRUE(wiadomosci.empty()) << wiadomosci[0].Tekst;
}

// The deflection read-out of characteristic values started, the picture
// at 1:1.
void OdczytUgiec(TFormWyniki& f) {
  f.SpeedButtonUgiecia.Click();
  f.Warianty->CharakterWar.Click();
  f.MenuUgiec->OdczytyUgiec.Click();
  ASSERT_TRUE(Stan().Rysunek.WyborWToku);
  ASSERT_EQ(Stan().Rysunek.Powiekszenie, 1);
}

// A read-out label is moved with the mouse: a press strictly inside its
// box grabs it (no pan, no pick), the moves carry a dotted frame, and the
// release leaves the label's box 30 pixels right and 20 down, where the
// next picture draws it. A press beside the box pans the picture as before.
TEST_F(Odczyty, ALabelPressedIsDraggedToWhereItIsReleased) {
  auto f = Otworz();
  ASSERT_NO_FATAL_FAILURE(OdczytUgiec(*f));
  Kliknij(*f, Stan().Rysunek.PunktyEkranu[1]);
  f->SpeedButtonZakoncz.Click();
  ASSERT_EQ(Stan().Rysunek.MiejscaOdczytu.size(), 1u);
  f->PaintBoxSzkicPaint();
  const TStanRysunku& r = Stan().Rysunek;
  ASSERT_EQ(r.PudelkaEtykiet.size(), 1u);
  const ui::TRect b = r.PudelkaEtykiet[0].Pudelko;
  ASSERT_GT(b.Right - b.Left, 4);
  const ui::TPoint chwyt{b.Left + 3, b.Top + 3};
  ui::RecordingCanvas& c = Rysunek(*f);
  c.Clear();
  f->PaintBoxSzkic.MouseDown(ui::mbLeft, 0, chwyt.X, chwyt.Y);
  EXPECT_TRUE(r.PrzesuwanaEtykieta);
  EXPECT_FALSE(r.Przesuwanie);
  f->PaintBoxSzkic.MouseMove(0, chwyt.X + 15, chwyt.Y + 10);
  f->PaintBoxSzkic.MouseMove(0, chwyt.X + 30, chwyt.Y + 20);
  // The frame at the grab, then each move: off where it stood, on where it goes.
  const auto ramki = c.OfKind(ui::DrawKind::DrawFocusRect);
  ASSERT_EQ(ramki.size(), 5u);
  EXPECT_EQ(ramki.back()->Rect, (ui::TRect{b.Left + 30, b.Top + 20, b.Right + 30, b.Bottom + 20}));
  f->PaintBoxSzkic.MouseUp(ui::mbLeft, 0, chwyt.X + 30, chwyt.Y + 20);
  EXPECT_FALSE(r.PrzesuwanaEtykieta);
  f->PaintBoxSzkicPaint();
  ASSERT_EQ(r.PudelkaEtykiet.size(), 1u);
  EXPECT_EQ(r.PudelkaEtykiet[0].Pudelko, (ui::TRect{b.Left + 30, b.Top + 20, b.Right + 30, b.Bottom + 20}));
  EXPECT_EQ(r.MiejscaOdczytu.size(), 1u);
  // Beside every box the press pans.
  f->PaintBoxSzkic.MouseDown(ui::mbLeft, 0, b.Left - 5, b.Top - 5);
  EXPECT_FALSE(r.PrzesuwanaEtykieta);
  EXPECT_TRUE(r.Przesuwanie);
  f->PaintBoxSzkic.MouseUp(ui::mbLeft, 0, b.Left - 5, b.Top - 5);
}

// Click zoom started by Ctrl+Z while the deflection read-out picks takes
// the press: the picture doubles and nothing is read; after "Koniec" the
// pick goes on and the corner reads its hand-worked shortening.
TEST_F(Odczyty, ClickZoomDuringAReadOutTakesThePressAndThePickGoesOnAfterIt) {
  auto f = Otworz();
  ASSERT_NO_FATAL_FAILURE(OdczytUgiec(*f));
  f->PressKey(&f->ButtonZamknij, 'Z', ui::ssCtrl, 26);
  ASSERT_TRUE(Stan().Rysunek.TrybPowiekszeniaKlikiem);
  Kliknij(*f, Stan().Rysunek.PunktyEkranu[1]);
  EXPECT_DOUBLE_EQ(Stan().Rysunek.Powiekszenie, 2);
  EXPECT_TRUE(Stan().Rysunek.MiejscaOdczytu.empty());
  EXPECT_TRUE(Stan().Rysunek.WyborWToku);
  f->SpeedButtonZoom.Click();
  ASSERT_FALSE(Stan().Rysunek.TrybPowiekszeniaKlikiem);
  // A pick still runs: the result buttons stay off.
  EXPECT_FALSE(f->SpeedButtonUgiecia.Enabled());
  const ui::TPoint naroze = Stan().Rysunek.PunktyEkranu[1];
  Kliknij(*f, naroze);
  EXPECT_FALSE(Stan().Rysunek.WyborWToku);
  const auto Z = Wartosci(Napisy(*f), "Z=", "mm");
  ASSERT_EQ(Z.size(), 1u);
  EXPECT_NEAR(Z[0], -0.01125, 0.0002);
}

// Key Z during a deflection read-out: the window dragged over the corner
// node zooms the picture by the smaller of the picture's width and height
// over the window's (a 40 x 20 pixel window: the height's ratio), reads
// nothing, and the pick mode ends with the zoom, the read-out with it.
TEST_F(Odczyty, WindowZoomDuringAReadOutTakesTheWindowAndEndsThePick) {
  auto f = Otworz();
  ASSERT_NO_FATAL_FAILURE(OdczytUgiec(*f));
  f->PressKey(&f->ButtonZamknij, 'Z', 0, 'z');
  ASSERT_TRUE(Stan().Rysunek.TrybPowiekszeniaOknem);
  const ui::TPoint n = Stan().Rysunek.PunktyEkranu[1];
  const double W = Stan().Rysunek.SzerokoscRysunku, H = Stan().Rysunek.WysokoscRysunku;
  f->PaintBoxSzkic.MouseDown(ui::mbLeft, 0, n.X - 20, n.Y - 10);
  f->PaintBoxSzkic.MouseMove(0, n.X + 20, n.Y + 10);
  f->PaintBoxSzkic.MouseUp(ui::mbLeft, 0, n.X + 20, n.Y + 10);
  EXPECT_DOUBLE_EQ(Stan().Rysunek.Powiekszenie, std::min(W / 40, H / 20));
  EXPECT_TRUE(Stan().Rysunek.MiejscaOdczytu.empty());
  EXPECT_FALSE(Stan().Rysunek.TrybPowiekszeniaOknem);
  EXPECT_FALSE(Stan().Rysunek.WyborWToku);
  EXPECT_EQ(Stan().Listy.TrwaOdczyt, wyniki::RodzajOdczytuWezlow::Brak);
  EXPECT_FALSE(f->SpeedButtonZakoncz.Visible());
  EXPECT_TRUE(f->SpeedButtonUgiecia.Enabled());
  // A click on the node now pans; it reads nothing.
  Kliknij(*f, Stan().Rysunek.PunktyEkranu[1]);
  EXPECT_TRUE(Stan().Rysunek.MiejscaOdczytu.empty());
}

// The pick crosshair of a read-out follows the mouse: each move draws it
// once more where it stood (not-XOR, which takes it off) and then at the
// mouse: a hairline across the picture's width, one across its height and
// a square of half-size 3 div 2 + 1 = 2 pixels (the click slack 3); a
// repaint during the pick draws it where it stands; a press takes it off;
// "Zakończ" leaves the repainted picture without it. Drawn twice on an
// image, it leaves the picture's pixels as they were.
TEST_F(Odczyty, PickCrosshairFollowsTheMouseAndTwoDrawingsLeaveNoTrace) {
  auto f = Otworz();
  ASSERT_NO_FATAL_FAILURE(OdczytUgiec(*f));
  const int W = Stan().Rysunek.SzerokoscRysunku, H = Stan().Rysunek.WysokoscRysunku;
  ui::RecordingCanvas& c = Rysunek(*f);
  auto nici = [&c](ui::TPoint a, ui::TPoint b) {
    return std::count_if(c.Ops().begin(), c.Ops().end(), [&](const ui::DrawOp& op) {
      return op.Kind == ui::DrawKind::LineTo && op.Pen.Mode == ui::pmNotXor && op.Points.size() == 2 &&
             op.Points[0] == a && op.Points[1] == b;
    });
  };
  auto poziome = [&](int y) { return nici({0, y}, {W, y}); };
  auto pionowe = [&](int x) { return nici({x, 0}, {x, H}); };
  auto kwadraty = [&c](int x, int y) {
    return std::count_if(c.Ops().begin(), c.Ops().end(), [&](const ui::DrawOp& op) {
      return op.Kind == ui::DrawKind::Rectangle && op.Pen.Mode == ui::pmNotXor &&
             op.Rect == ui::TRect{x - 2, y - 2, x + 2, y + 2};
    });
  };
  c.Clear();
  f->PaintBoxSzkic.MouseMove(0, 100, 80);
  EXPECT_EQ(poziome(80), 1);
  EXPECT_EQ(pionowe(100), 1);
  EXPECT_EQ(kwadraty(100, 80), 1);
  f->PaintBoxSzkic.MouseMove(0, 130, 90);
  EXPECT_EQ(poziome(80), 2);
  EXPECT_EQ(pionowe(100), 2);
  EXPECT_EQ(kwadraty(100, 80), 2);
  EXPECT_EQ(poziome(90), 1);
  EXPECT_EQ(pionowe(130), 1);
  c.Clear();
  f->PaintBoxSzkicPaint();
  EXPECT_EQ(poziome(90), 1);
  EXPECT_EQ(pionowe(130), 1);
  c.Clear();
  f->PaintBoxSzkic.MouseDown(ui::mbLeft, {}, 130, 90);
  EXPECT_EQ(poziome(90), 1);
  EXPECT_EQ(pionowe(130), 1);
  f->PaintBoxSzkic.MouseUp(ui::mbLeft, {}, 130, 90);
  f->SpeedButtonZakoncz.Click();
  c.Clear();
  f->PaintBoxSzkicPaint();
  EXPECT_EQ(poziome(90), 0);
  EXPECT_EQ(pionowe(130), 0);

  // Twice over a drawn picture: every pixel as before.
  QImage obraz(W, H, QImage::Format_RGB32);
  obraz.fill(Qt::white);
  ui::ImageCanvas k(&obraz);
  k.Pen.Color = ui::clRed;
  k.MoveTo(0, 0);
  k.LineTo(W, H);
  const QImage przed = obraz.copy();
  Stan().WarstwyPretow.Wybor.PunktKursora = {130, 90};
  RysujProstokatWyboru(Stan(), k);
  EXPECT_NE(obraz, przed);
  EXPECT_EQ(obraz.pixel(130, 10), qRgb(0, 0, 0));
  RysujProstokatWyboru(Stan(), k);
  EXPECT_EQ(obraz, przed);
}

// The crosshair takes the line colour that the family's SCREEN value
// "KolorNici" chooses by its index into black, maroon, green, olive, navy,
// purple, grey, silver: 4 is navy, 7 silver; 8 lies beyond the table and a
// word is no index, both give the black of a missing value. On a white
// picture a not-XOR hairline shows its pen's own colour.
TEST_F(Odczyty, CrosshairTakesTheLineColourOfTheSettings) {
  struct Przypadek {
    const char* wartosc;
    QRgb piksel;
  };
  const Przypadek przypadki[] = {
      {"4", qRgb(0, 0, 128)}, {"7", qRgb(192, 192, 192)}, {"8", qRgb(0, 0, 0)}, {"czarny", qRgb(0, 0, 0)}};
  for (const Przypadek& p : przypadki) {
    ASSERT_TRUE(ZapiszTekstRejestru(std::string(KluczBazowy) + "\\BEAM\\SCREEN", "KolorNici", p.wartosc));
    auto f = Otworz();
    ASSERT_NO_FATAL_FAILURE(OdczytUgiec(*f));
    Rysunek(*f).Clear();
    f->PaintBoxSzkic.MouseMove(0, 130, 90);
    const int W = Stan().Rysunek.SzerokoscRysunku, H = Stan().Rysunek.WysokoscRysunku;
    QImage obraz(W, H, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    ui::ImageCanvas k(&obraz);
    for (const ui::DrawOp& op : Rysunek(*f).Ops())
      if (op.Kind == ui::DrawKind::LineTo && op.Pen.Mode == ui::pmNotXor && op.Points.size() == 2 &&
          op.Points[0] == ui::TPoint{130, 0}) {
        k.Pen = op.Pen;
        k.MoveTo(op.Points[0].X, op.Points[0].Y);
        k.LineTo(op.Points[1].X, op.Points[1].Y);
      }
    EXPECT_EQ(obraz.pixel(130, 10), p.piksel) << p.wartosc;
    f->SpeedButtonZakoncz.Click();
  }
}

// The picture's background by the settings' index into white, green,
// olive, teal, grey, navy, maroon, black: 5 is navy, 7 black; 8, -1 and a
// word are no index and leave it white.
TEST_F(Odczyty, BackgroundTakesTheIndexOfTheSettings) {
  const std::pair<const char*, ui::Color> przypadki[] = {
      {"5", ui::clNavy}, {"7", ui::clBlack}, {"8", ui::clWhite}, {"-1", ui::clWhite}, {"zielony", ui::clWhite}};
  for (const auto& [wartosc, kolor] : przypadki) {
    ASSERT_TRUE(ZapiszTekstRejestru(std::string(KluczBazowy) + "\\BEAM\\SCREEN", "KolorTla", wartosc));
    auto f = Otworz();
    EXPECT_EQ(f->PanelSzkic.GetColor(), kolor) << wartosc;
    EXPECT_EQ(static_cast<ui::Color>(Stan().KoloryRysunku[KolorTla]), kolor) << wartosc;
  }
}

// A task with hinges offers "Też w węzłach przegubów"; the read-out taken
// with it ticks "Przeguby" of the main window, so the hinges are drawn, and
// the pick starts.
TEST_F(Odczyty, TheReadOutAtHingeNodesShowsTheHinges) {
  auto f = Otworz();
  // The hinge descriptions of the task: their file alone tells that the
  // task has hinges.
  std::ofstream(Stan().Plik("PGP", 1).Nazwa(), std::ios::binary).flush();
  ASSERT_FALSE(f->PrzegubyPokaz.Checked());
  f->SpeedButtonUgiecia.Click();
  if (!f->SpeedButtonMenu.Down()) f->SpeedButtonMenu.Click();
  bool pokazane = false;
  obslugaOkna = [&](ui::Form& form) {
    auto* d = dynamic_cast<TFormOdczytU*>(&form);
    if (!d) return;
    pokazane = d->CheckBoxPrg.Visible();
    d->CheckBoxPrg.Click();
    d->ButtonOK.Click();
  };
  f->MenuUgiec->OdczytyUgiec.Click();
  EXPECT_TRUE(pokazane);
  EXPECT_EQ(Stan().Listy.OpcjeOdczytuUgiec.Pole(16), 1);
  EXPECT_TRUE(f->PrzegubyPokaz.Checked());
  EXPECT_TRUE(Stan().Rysunek.Pokaz.PrzegubyPokaz);
  EXPECT_TRUE(Stan().Rysunek.WyborWToku);
}

// The nodes numbered above the model's own node count are those added at
// bar-end hinges: the deflection read-out takes them only with "Też w
// węzłach przegubów". The frame's header is made to count two own nodes,
// so its nodes 3 and 4 stand for added ones.
TEST_F(Odczyty, TheReadOutTakesTheHingeNodesOnlyWhenAsked) {
  auto f = Otworz();
  std::ofstream(Stan().Plik("PGP", 1).Nazwa(), std::ios::binary).flush();
  Stan().NaglowekZadania.LiczbaWezlow = 2;
  f->SpeedButtonUgiecia.Click();
  if (f->SpeedButtonMenu.Down()) f->SpeedButtonMenu.Click();
  f->MenuUgiec->OdczytyUgiec.Click();
  WybierzWszystko(*f);
  std::vector<std::int32_t> wezly;
  for (const TMiejsceOdczytu& m : Stan().Rysunek.MiejscaOdczytu) wezly.push_back(m.Wezel);
  EXPECT_EQ(wezly, (std::vector<std::int32_t>{1, 2}));
  Stan().Rysunek.MiejscaOdczytu.clear();
  f->SpeedButtonMenu.Click();
  obslugaOkna = [&](ui::Form& form) {
    auto* d = dynamic_cast<TFormOdczytU*>(&form);
    if (!d) return;
    d->CheckBoxPrg.Click();
    d->ButtonOK.Click();
  };
  f->MenuUgiec->OdczytyUgiec.Click();
  WybierzWszystko(*f);
  wezly.clear();
  for (const TMiejsceOdczytu& m : Stan().Rysunek.MiejscaOdczytu) wezly.push_back(m.Wezel);
  EXPECT_EQ(wezly, (std::vector<std::int32_t>{1, 2, 3, 4}));
}

TEST_F(Odczyty, DeflectionDialogFillsTheDefaultsOfAPlaneFrameAndKeepsThemWhenCancelled) {
  auto f = Otworz();
  f->SpeedButtonUgiecia.Click();
  f->SpeedButtonMenu.Click();
  ASSERT_TRUE(f->SpeedButtonMenu.Down());
  int otwarte = 0;
  bool anuluj = true;
  obslugaOkna = [&](ui::Form& form) {
    auto* d = dynamic_cast<TFormOdczytU*>(&form);
    if (!d) return;
    ++otwarte;
    EXPECT_EQ(d->Caption(), "Odczyt ugięć");
    // The plane frame shows X, Z and Yy; the first opening ticks X alone
    // on the screen (the hidden Y is set too).
    EXPECT_TRUE(d->CheckBoxX.Visible() && d->CheckBoxZ.Visible() && d->CheckBoxYy.Visible());
    EXPECT_FALSE(d->CheckBoxY.Visible() || d->CheckBoxXx.Visible() || d->CheckBoxZz.Visible());
    EXPECT_TRUE(d->CheckBoxX.Checked());
    EXPECT_FALSE(d->CheckBoxZ.Checked() || d->CheckBoxYy.Checked());
    // No node systems in the frame.
    EXPECT_FALSE(d->CheckBoxUklad.Visible());
    if (anuluj) {
      d->SpeedButtonAnuluj.Click();
      return;
    }
    d->CheckBoxZ.Click();
    d->ButtonOK.Click();
  };
  f->MenuUgiec->OdczytyUgiec.Click();
  ASSERT_EQ(otwarte, 1);
  // Cancelled: nothing is picked, the defaults stay in the record.
  EXPECT_FALSE(Stan().Rysunek.WyborWToku);
  EXPECT_EQ(Stan().Listy.OpcjeOdczytuUgiec.Pole(1), 1);
  EXPECT_EQ(Stan().Listy.OpcjeOdczytuUgiec.Pole(2), 1);
  anuluj = false;
  f->MenuUgiec->OdczytyUgiec.Click();
  ASSERT_EQ(otwarte, 2);
  // OK stores only the shown boxes ticked: X and Z.
  const TOpcjeOdczytu& o = Stan().Listy.OpcjeOdczytuUgiec;
  EXPECT_EQ(std::vector<int>(o.Pola.begin(), o.Pola.begin() + 6), (std::vector<int>{1, 0, 1, 0, 0, 0}));
  const ui::TPoint naroze = Stan().Rysunek.PunktyEkranu[2];
  Kliknij(*f, naroze);
  const std::vector<std::string> t = Napisy(*f);
  EXPECT_EQ(Wartosci(t, "X=", "mm").size(), 1u);
  ASSERT_EQ(Wartosci(t, "Z=", "mm").size(), 1u);
  EXPECT_NEAR(Wartosci(t, "Z=", "mm")[0], -0.01125, 0.0002);
  EXPECT_TRUE(Wartosci(t, "Yy=", "°").empty());
}

// "Od węzła" of the deflection read-out on the frame (no node systems):
// ticked it shows the distance and its arrows (0,1 m a step, not below 0)
// and hides "Układ"; unticked it shows "Układ", whose tick shows all six
// boxes in the node's primed directions and whose untick gives back the
// plane frame's X, Z and Yy.
TEST_F(Odczyty, DeflectionDialogOffersTheNodeSystemOnlyWithoutADistance) {
  auto f = Otworz();
  f->SpeedButtonUgiecia.Click();
  f->SpeedButtonMenu.Click();
  int otwarte = 0;
  obslugaOkna = [&](ui::Form& form) {
    auto* d = dynamic_cast<TFormOdczytU*>(&form);
    if (!d) return;
    ++otwarte;
    ui::CheckBox* b[6] = {&d->CheckBoxX, &d->CheckBoxY, &d->CheckBoxZ, &d->CheckBoxXx, &d->CheckBoxYy, &d->CheckBoxZz};
    auto widoczne = [&b] {
      std::vector<std::string> v;
      for (ui::CheckBox* c : b)
        if (c->Visible()) v.push_back(c->Caption());
      return v;
    };
    const std::vector<std::string> plaska = widoczne();
    EXPECT_EQ(plaska.size(), 3u);
    EXPECT_FALSE(d->CheckBoxUklad.Visible());
    EXPECT_FALSE(d->EditOdl.Visible() || d->UpDownOdl.Visible());
    d->CheckBoxOdl.Click();
    EXPECT_TRUE(d->EditOdl.Visible() && d->UpDownOdl.Visible());
    EXPECT_FALSE(d->CheckBoxUklad.Visible() || d->LabelUklad.Visible());
    // Below the minimum number the distance is 0, written "0,0" as every
    // zero of the results program.
    d->EditOdl.SetText("0 m");
    d->UpDownOdl.UserClick(ui::btPrev);
    EXPECT_EQ(d->EditOdl.Text(), "0,0 m");
    d->UpDownOdl.UserClick(ui::btNext);
    d->UpDownOdl.UserClick(ui::btNext);
    EXPECT_EQ(d->EditOdl.Text(), "0,2 m");
    d->CheckBoxOdl.Click();
    EXPECT_FALSE(d->EditOdl.Visible());
    ASSERT_TRUE(d->CheckBoxUklad.Visible() && d->LabelUklad.Visible());
    d->CheckBoxUklad.Click();
    EXPECT_EQ(widoczne(), (std::vector<std::string>{"x`", "y`", "z`", "xx`", "yy`", "zz`"}));
    d->CheckBoxUklad.Click();
    EXPECT_EQ(widoczne(), plaska);
    d->SpeedButtonAnuluj.Click();
  };
  f->MenuUgiec->OdczytyUgiec.Click();
  EXPECT_EQ(otwarte, 1);
  EXPECT_FALSE(Stan().Rysunek.WyborWToku);
}

// Keys on the dialog's "OK": Backspace opens the advice of the dialog's
// keyword; any other key runs the main window's shortcut ("+" enlarges the
// symbols when no read-out is on the picture).
TEST_F(Odczyty, KeysOnTheDialogsOkOpenTheAdviceOrReachTheMainWindow) {
  auto f = Otworz();
  // The description file (code page 1250) with the dialog's keyword.
  const std::string opisy = PlikOpisow(Stan().Sufler);
  std::ofstream(opisy, std::ios::binary) << "$Ugi\xEA" "cia/Odczyt\r\nOdczyt przemieszcze\xF1 w wybranych miejscach\r\n";
  f->SpeedButtonUgiecia.Click();
  if (!f->SpeedButtonMenu.Down()) f->SpeedButtonMenu.Click();
  const int symbole = Stan().Rysunek.SkalaSymboli;
  std::vector<std::string> porady;
  obslugaOkna = [&](ui::Form& form) {
    if (form.Name() == "TFormHelp") {
      porady.push_back(form.Caption());
      form.SetModalResult(ui::mrOk);
      return;
    }
    auto* d = dynamic_cast<TFormOdczytU*>(&form);
    if (!d) return;
    d->PressKey(&d->ButtonOK, ui::VK_BACK, 0, '\b');
    d->PressKey(&d->ButtonOK, 0, 0, '+');
    d->SpeedButtonAnuluj.Click();
  };
  f->MenuUgiec->OdczytyUgiec.Click();
  EXPECT_EQ(porady, std::vector<std::string>{"Porada: Ugięcia/Odczyt"});
  EXPECT_EQ(Stan().Rysunek.SkalaSymboli, symbole + 1);
  std::filesystem::remove(opisy);
}

TEST_F(Odczyty, ReactionReadOutOfBothFeetSumsToTheSelfWeight) {
  auto f = Otworz();
  f->SpeedButtonReakcje.Click();
  f->Warianty->CharakterWar.Click();
  f->OdczytReakcji.Click();
  EXPECT_EQ(Stan().Rysunek.KomunikatRysunku, "Odczyt reakcji - wybierz węzły");
  // The whole picture: the corners have no support and get no label.
  WybierzWszystko(*f);
  ASSERT_EQ(Stan().Rysunek.MiejscaOdczytu.size(), 2u);
  const std::vector<std::string> t = Napisy(*f);
  const auto RX = Wartosci(t, "RX=", " kN"), RZ = Wartosci(t, "RZ=", " kN"), MY = Wartosci(t, "MY=", " kNm");
  ASSERT_EQ(RX.size(), 2u);
  ASSERT_EQ(RZ.size(), 2u);
  ASSERT_EQ(MY.size(), 2u);
  for (int i : {0, 1}) {
    EXPECT_NEAR(std::fabs(RX[i]), 3.6, 0.05);
    EXPECT_NEAR(RZ[i], 18.0, 0.01);
    EXPECT_NEAR(std::fabs(MY[i]), 3.6, 0.05);
  }
  EXPECT_LT(RX[0] * RX[1], 0);
  // The running sum under the title: the vertical sum is the whole load,
  // the horizontal thrusts cancel.
  auto suma = std::find_if(t.begin(), t.end(), [](const std::string& s) { return s.rfind("Suma odczytanych: ", 0) == 0; });
  ASSERT_NE(suma, t.end());
  const std::string s = suma->substr(std::string("Suma odczytanych: ").size());
  const auto X = Wartosci({s.substr(0, s.find(';'))}, "X=", "kN");
  const auto Z = Wartosci({s.substr(s.find("Z="), s.find(';', s.find("Z=")) - s.find("Z="))}, "Z=", "kN");
  ASSERT_EQ(X.size(), 1u);
  ASSERT_EQ(Z.size(), 1u);
  EXPECT_NEAR(X[0], 0.0, 0.01);
  EXPECT_NEAR(Z[0], 36.0, 0.01);
  // Picking one foot again adds a place but not its support twice in a row.
  f->OdczytReakcji.Click();
  Kliknij(*f, Stan().Rysunek.PunktyEkranu[3]);
  const std::vector<std::string> t2 = Napisy(*f);
  auto suma2 = std::find_if(t2.begin(), t2.end(), [](const std::string& x) { return x.rfind("Suma odczytanych: ", 0) == 0; });
  ASSERT_NE(suma2, t2.end());
  const std::string s2 = suma2->substr(std::string("Suma odczytanych: ").size());
  const auto Z2 = Wartosci({s2.substr(s2.find("Z="), s2.find(';', s2.find("Z=")) - s2.find("Z="))}, "Z=", "kN");
  ASSERT_EQ(Z2.size(), 1u);
  EXPECT_NEAR(Z2[0], 36.0, 0.01);
  EXPECT_TRUE(wiadomosci.empty()) << wiadomosci[0].Tekst;
}

// The reaction dialog's frames reach down to the weight box, 4 pixels
// below it; "OK" ends 1 pixel above the frames' bottom and the window is
// 40 pixels taller than they reach; nothing of the dialog lies beyond its
// client area.
TEST_F(Odczyty, ReactionDialogFramesEndBelowTheWeightBox) {
  auto f = Otworz();
  f->SpeedButtonReakcje.Click();
  f->SpeedButtonMenu.Click();
  bool otwarty = false;
  obslugaOkna = [&](ui::Form& form) {
    auto* d = dynamic_cast<TFormOdczytR*>(&form);
    if (!d) return;
    otwarty = true;
    ASSERT_TRUE(d->CheckBoxCws.Visible());
    const int spod = d->CheckBoxCws.Top() + d->CheckBoxCws.Height() + 4;
    EXPECT_EQ(d->Bevel1.Top() + d->Bevel1.Height(), spod);
    EXPECT_EQ(d->Bevel2.Top(), d->Bevel1.Top());
    EXPECT_EQ(d->Bevel2.Height(), d->Bevel1.Height());
    EXPECT_EQ(d->ButtonOK.Top() + d->ButtonOK.Height(), spod - 1);
    EXPECT_EQ(d->Height(), spod + 40);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&d->GroupBox2, &d->GroupBox3, &d->GroupBox4, &d->EditDod,
                                                              &d->UpDownDod, &d->LabelEnter, &d->CheckBoxCws})
      EXPECT_LE(c->Top() + c->Height(), d->ClientHeight()) << c->Name();
    // The added length sits under the components, clear of the kind of
    // values beside it.
    EXPECT_LE(d->UpDownDod.Left() + d->UpDownDod.Width(), d->GroupBox4.Left());
    EXPECT_GE(d->EditDod.Top(), d->GroupBox2.Top() + d->GroupBox2.Height());
    d->SpeedButtonAnuluj.Click();
  };
  f->OdczytReakcji.Click();
  ASSERT_TRUE(otwarty);
}

TEST_F(Odczyty, ReactionDialogShowsTheRestrainedDirectionsAndUsunRemovesTheMarks) {
  auto f = Otworz();
  f->SpeedButtonReakcje.Click();
  f->OdczytReakcji.Click();
  WybierzWszystko(*f);
  ASSERT_EQ(Stan().Rysunek.MiejscaOdczytu.size(), 2u);
  f->SpeedButtonMenu.Click();
  bool otwarty = false;
  obslugaOkna = [&](ui::Form& form) {
    auto* d = dynamic_cast<TFormOdczytR*>(&form);
    if (!d) return;
    otwarty = true;
    EXPECT_EQ(d->Caption(), "Odczyt reakcji");
    // Fixed feet of a plane frame: X, Z and the moment about Y.
    EXPECT_TRUE(d->CheckBoxX.Visible() && d->CheckBoxZ.Visible() && d->CheckBoxYy.Visible());
    EXPECT_FALSE(d->CheckBoxY.Visible() || d->CheckBoxXx.Visible() || d->CheckBoxZz.Visible());
    EXPECT_TRUE(d->SpeedButtonUsun.Visible());
    d->SpeedButtonUsun.Click();
    EXPECT_FALSE(d->SpeedButtonUsun.Visible());
    d->SpeedButtonAnuluj.Click();
  };
  f->OdczytReakcji.Click();
  ASSERT_TRUE(otwarty);
  EXPECT_TRUE(Stan().Rysunek.MiejscaOdczytu.empty());
  EXPECT_FALSE(Stan().Rysunek.WyborWToku);
  const std::vector<std::string> t = Napisy(*f);
  EXPECT_TRUE(Wartosci(t, "RZ=", " kN").empty());
}

// Without the dialog the read-out takes the components a node of the
// model type moves in: all six for a space frame and a shell (a shell's
// nodes translate and turn about every axis).
TEST_F(Odczyty, DefaultComponentsWithoutTheDialogFollowTheModelType) {
  struct Przypadek {
    TypModeluZadania typ;
    std::array<int, 6> pola;
  };
  const Przypadek przypadki[] = {{Krata3D, {1, 1, 1, 0, 0, 0}},
                                 {RamaPlaska, {1, 0, 1, 0, 1, 0}},
                                 {Plyta, {0, 0, 1, 1, 1, 0}},
                                 {Rama3D, {1, 1, 1, 1, 1, 1}},
                                 {Powloka, {1, 1, 1, 1, 1, 1}}};
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(static_cast<int>(p.typ));
    NowyStan();
    Stan().NaglowekZadania.TypModelu = p.typ;
    DomyslneSkladoweUgiec(Stan());
    const TOpcjeOdczytu& o = Stan().Listy.OpcjeOdczytuUgiec;
    for (int k = 0; k < 6; ++k) EXPECT_EQ(o.Pole(k + 1), p.pola[k]) << "component " << k + 1;
  }
}


// "Pełna lista" of the read-out dialogs with a second variant, 2 × the
// self-weight (an added variant): every picked node lists each variant as
// it acts alone. The corner (node 2) sinks 0.01125 mm under the weight and
// 0.0225 mm under twice the weight; each foot carries 18 and 36 kN; two
// feet make two blocks, each closed by a dashed line. The pick stays on
// after each list.
TEST_F(Odczyty, FullListsGiveEveryVariantAtThePickedNodes) {
  auto f = Otworz();
  ASSERT_NO_FATAL_FAILURE(DefiniujWariantDodany(*f, 2.0f, "Podwojony"));
  ASSERT_TRUE(f->SpeedButtonMenu.Down());
  Stan().NaglowekZadania.MiejscaListy = 5;
  std::vector<std::string> linie, naglowki;
  int listy = 0;
  obslugaOkna = [&](ui::Form& form) {
    if (auto* d = dynamic_cast<TFormOdczytU*>(&form)) {
      ASSERT_TRUE(d->RadioButtonPelnaL.Visible());
      d->RadioButtonPelnaL.Click();
      if (!d->CheckBoxZ.Checked()) d->CheckBoxZ.Click();
      if (d->CheckBoxX.Checked()) d->CheckBoxX.Click();
      d->ButtonOK.Click();
      return;
    }
    if (auto* d = dynamic_cast<TFormOdczytR*>(&form)) {
      ASSERT_TRUE(d->RadioButtonLista.Enabled());
      d->RadioButtonLista.Click();
      for (ui::CheckBox* b : {&d->CheckBoxX, &d->CheckBoxXx, &d->CheckBoxYy, &d->CheckBoxZz})
        if (b->Checked()) b->Click();
      if (!d->CheckBoxZ.Checked()) d->CheckBoxZ.Click();
      d->ButtonOK.Click();
      return;
    }
    if (auto* l = dynamic_cast<TFormListy*>(&form)) {
      ++listy;
      linie = l->Lista.Max;
      naglowki.assign(l->Lista.Naglowki.begin(), l->Lista.Naglowki.begin() + l->Lista.LiczbaKolumn);
      l->ButtonOK.Click();
    }
  };
  auto slowa = [](const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> v;
    for (std::string x; in >> x;) v.push_back(x);
    return v;
  };
  f->SpeedButtonUgiecia.Click();
  f->MenuUgiec->OdczytyUgiec.Click();
  Kliknij(*f, Stan().Rysunek.PunktyEkranu[1]);
  ASSERT_EQ(listy, 1);
  // The pick stays on for further places; "Zakończ" ends it.
  EXPECT_TRUE(Stan().Rysunek.WyborWToku);
  EXPECT_TRUE(f->SpeedButtonZakoncz.Visible());
  EXPECT_FALSE(f->SpeedButtonReakcje.Enabled());
  // A full list leaves no read-out marks.
  EXPECT_TRUE(Stan().Rysunek.MiejscaOdczytu.empty());
  EXPECT_EQ(naglowki, (std::vector<std::string>{" Nw", " Nr", " Z[mm]", " Atrybut"}));
  ASSERT_EQ(linie.size(), 2u);
  const auto a = slowa(linie[0]), b = slowa(linie[1]);
  ASSERT_GE(a.size(), 3u);
  ASSERT_GE(b.size(), 3u);
  EXPECT_EQ(a[0], "2");
  EXPECT_EQ(a[1], "1");
  EXPECT_NEAR(Liczba(a[2]), -0.01125, 0.0002);
  EXPECT_EQ(b[0], "-");
  EXPECT_EQ(b[1], "2/1");
  EXPECT_NEAR(Liczba(b[2]), -0.0225, 0.0004);

  // A further node lists again.
  Kliknij(*f, Stan().Rysunek.PunktyEkranu[1]);
  ASSERT_EQ(listy, 2);
  f->SpeedButtonZakoncz.Click();
  EXPECT_FALSE(Stan().Rysunek.WyborWToku);

  f->SpeedButtonReakcje.Click();
  f->OdczytReakcji.Click();
  WybierzWszystko(*f);
  ASSERT_EQ(listy, 3);
  EXPECT_EQ(naglowki, (std::vector<std::string>{" Nw", " Nr", " RZ[kN]", " Atrybut"}));
  ASSERT_EQ(linie.size(), 6u);
  for (int p : {0, 1}) {
    SCOPED_TRACE(p);
    const auto v1 = slowa(linie[3 * p]), v2 = slowa(linie[3 * p + 1]);
    ASSERT_GE(v1.size(), 3u);
    ASSERT_GE(v2.size(), 3u);
    EXPECT_NEAR(Liczba(v1[2]), 18.0, 0.01);
    EXPECT_NEAR(Liczba(v2[2]), 36.0, 0.02);
    // As long as the line above in characters (its attribute is UTF-8).
    const std::string& nad = linie[3 * p + 1];
    const auto znaki = std::count_if(nad.begin(), nad.end(), [](char c) { return (c & 0xC0) != 0x80; });
    EXPECT_EQ(linie[3 * p + 2], std::string(static_cast<std::size_t>(znaki), '-'));
  }
  EXPECT_TRUE(Stan().Rysunek.MiejscaOdczytu.empty());
}


// "Pełny odczyt" of the envelope's reactions on the EN frame: its one
// permanent case enters with 1.35 for the largest and 1.0 for the smallest
// vertical reaction (EN 1990, table A1.2(B)), and the accompanying
// reactions of each state follow the same factor: 24.3 kN with a thrust
// and a fixing moment of 1.35 × 3.6 = 4.86, and 18 kN with 3.6 and 3.6.
TEST_F(Odczyty, FullEnvelopeReadOutListsTheStatesOfTheExtremes) {
  auto f = Otworz();
  f->SpeedButtonReakcje.Click();
  f->SpeedButtonObwiednia.Click();
  ASSERT_EQ(Stan().BiezacyWariant, 0);
  if (!f->SpeedButtonMenu.Down()) f->SpeedButtonMenu.Click();
  Stan().NaglowekZadania.MiejscaListy = 3;
  TLista lista;
  int listy = 0;
  obslugaOkna = [&](ui::Form& form) {
    if (auto* d = dynamic_cast<TFormOdczytR*>(&form)) {
      ASSERT_TRUE(d->RadioButtonPelny.Visible());
      d->RadioButtonPelny.Click();
      for (ui::CheckBox* b : {&d->CheckBoxX, &d->CheckBoxXx, &d->CheckBoxYy, &d->CheckBoxZz})
        if (b->Checked()) b->Click();
      if (!d->CheckBoxZ.Checked()) d->CheckBoxZ.Click();
      ASSERT_TRUE(d->CheckBoxSklad.Visible());
      if (!d->CheckBoxSklad.Checked()) d->CheckBoxSklad.Click();
      d->ButtonOK.Click();
      return;
    }
    if (auto* l = dynamic_cast<TFormListy*>(&form)) {
      ++listy;
      lista = l->Lista;
      l->ButtonOK.Click();
    }
  };
  f->OdczytReakcji.Click();
  WybierzWszystko(*f);
  ASSERT_EQ(listy, 1);
  EXPECT_EQ(lista.Tytul, "Pełny odczyt reakcji (Max/Min)");
  EXPECT_TRUE(lista.DwieListy);
  EXPECT_EQ(std::vector<std::string>(lista.Naglowki.begin(), lista.Naglowki.begin() + lista.LiczbaKolumn),
            (std::vector<std::string>{" Nw", " Wg", " RX[kN]", " RZ[kN]", " MY[kNm]"}));
  auto slowa = [](const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> v;
    for (std::string x; in >> x;) v.push_back(x);
    return v;
  };
  // Per foot: the RZ line, the support's type line, the dashes.
  for (auto [linie, czynnik] : {std::pair{&lista.Max, 1.35}, std::pair{&lista.Min, 1.0}}) {
    SCOPED_TRACE(czynnik);
    ASSERT_EQ(linie->size(), 6u);
    for (int p : {0, 1}) {
      const auto r = slowa((*linie)[3 * p]);
      ASSERT_EQ(r.size(), 5u);
      EXPECT_EQ(r[1], "RZ");
      // The thrust and fixing moment to the accuracy of the hand method
      // (it neglects the bars' shortening), as the read-out test.
      EXPECT_NEAR(std::fabs(Liczba(r[2])), czynnik * 3.6, czynnik * 0.05);
      EXPECT_NEAR(Liczba(r[3]), czynnik * 18.0, 0.01);
      EXPECT_NEAR(std::fabs(Liczba(r[4])), czynnik * 3.6, czynnik * 0.05);
      EXPECT_EQ((*linie)[3 * p + 1].rfind("Podpora typ: ", 0), 0u);
      EXPECT_EQ((*linie)[3 * p + 2].find_first_not_of('-'), std::string::npos);
    }
  }
  // The two states differ by the factor alone: 1.35 on every component.
  for (int p : {0, 1})
    for (std::size_t c = 2; c < 5; ++c) {
      const double a = Liczba(slowa(lista.Max[3 * p])[c]), b = Liczba(slowa(lista.Min[3 * p])[c]);
      EXPECT_NEAR(a, 1.35 * b, 0.002) << c;
    }
  EXPECT_TRUE(Stan().Rysunek.MiejscaOdczytu.empty());
}

// The deflection read-out shows the node icons to pick from; "Zakończ"
// ends the pick and takes them off again.
TEST_F(Odczyty, EndingTheDeflectionReadOutTakesTheNodeIconsOff) {
  auto f = Otworz();
  f->SpeedButtonUgiecia.Click();
  f->MenuUgiec->OdczytyUgiec.Click();
  ASSERT_TRUE(f->IkonyWezlow.Checked());
  ASSERT_TRUE(Stan().Rysunek.Pokaz.IkonyWezlow);
  ASSERT_TRUE(f->SpeedButtonZakoncz.Visible());
  f->SpeedButtonZakoncz.Click();
  EXPECT_FALSE(f->IkonyWezlow.Checked());
  EXPECT_FALSE(Stan().Rysunek.Pokaz.IkonyWezlow);
  EXPECT_FALSE(Stan().Rysunek.WyborWToku);
}

// The deflection and reaction labels show with their own layer only, over
// any other layer once "Różne odczyty" is ticked, and never while their
// own "Pokaż odczyty" is unticked. The values are the hand values of the
// corner (sinks 0.01125 mm) and of a foot (RZ = 18 kN).
TEST_F(Odczyty, DeflectionAndReactionLabelsStayOverOtherLayersWithRozneOdczyty) {
  auto f = Otworz();
  f->SpeedButtonUgiecia.Click();
  f->Warianty->CharakterWar.Click();
  f->MenuUgiec->OdczytyUgiec.Click();
  EXPECT_TRUE(f->MenuUgiec->PokazOdczytyUg.Checked());
  EXPECT_TRUE(f->IkonyWezlow.Checked());
  Kliknij(*f, Stan().Rysunek.PunktyEkranu[1]);
  ASSERT_FALSE(Stan().Rysunek.WyborWToku);
  auto ugiecie = [&] { return Wartosci(Napisy(*f), "Z=", "mm"); };
  ASSERT_EQ(ugiecie().size(), 1u);
  EXPECT_NEAR(ugiecie()[0], -0.01125, 0.0002);

  // Another layer hides them until "Różne odczyty" is ticked (the values
  // still characteristic).
  f->SpeedButtonReakcje.Click();
  f->Warianty->CharakterWar.Click();
  ASSERT_TRUE(Stan().Warstwa.Reakcje);
  EXPECT_TRUE(ugiecie().empty());
  f->SpeedButtonPokaz.Click();
  ASSERT_TRUE(f->RozneOdczyty.Visible());
  f->RozneOdczyty.Click();
  ASSERT_EQ(ugiecie().size(), 1u);
  EXPECT_NEAR(ugiecie()[0], -0.01125, 0.0002);
  f->RozneOdczyty.Click();
  EXPECT_TRUE(ugiecie().empty());

  // Back on the deflections: their own item hides them there too.
  f->SpeedButtonUgiecia.Click();
  ASSERT_EQ(ugiecie().size(), 1u);
  ASSERT_TRUE(f->MenuUgiec->PokazOdczytyUg.Visible());
  f->MenuUgiec->PokazOdczytyUg.Click();
  EXPECT_FALSE(f->MenuUgiec->PokazOdczytyUg.Checked());
  EXPECT_TRUE(ugiecie().empty());
  f->MenuUgiec->PokazOdczytyUg.Click();
  EXPECT_EQ(ugiecie().size(), 1u);

  // The reactions of both feet, hidden over the bar forces until
  // "Różne odczyty" is ticked, and by their own unticked item.
  f->SpeedButtonReakcje.Click();
  f->Warianty->CharakterWar.Click();
  f->OdczytReakcji.Click();
  EXPECT_TRUE(f->PokazOdczytyRea.Checked());
  WybierzWszystko(*f);
  auto reakcje = [&] { return Wartosci(Napisy(*f), "RZ=", " kN"); };
  ASSERT_EQ(reakcje().size(), 2u);
  EXPECT_NEAR(reakcje()[0], 18.0, 0.01);
  f->SpeedButtonSily.Click();
  ASSERT_FALSE(Stan().Warstwa.Reakcje);
  ASSERT_FALSE(Stan().Warstwa.ModelUgiety);
  EXPECT_TRUE(reakcje().empty());
  f->SpeedButtonPokaz.Click();
  f->RozneOdczyty.Click();
  ASSERT_EQ(reakcje().size(), 2u);
  EXPECT_NEAR(reakcje()[1], 18.0, 0.01);
  f->SpeedButtonReakcje.Click();
  f->PokazOdczytyRea.Click();
  EXPECT_FALSE(f->PokazOdczytyRea.Checked());
  EXPECT_TRUE(reakcje().empty());
  EXPECT_TRUE(wiadomosci.empty()) << wiadomosci[0].Tekst;
}

}  // namespace
}  // namespace qd6::wyniki::test
