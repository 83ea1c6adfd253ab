// The sketch of a designed RC bar place in the results window: a simply
// supported beam of EN concrete solved by the real Kalder6, its place made
// by clicks on its end nodes, then picked again ("Ostatnio wybrane"); the
// sketch read back from the picture and a section of it picked by a window.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <QImage>

#include "common/miejsca_zbrojenia.h"
#include "komunikaty/okno_podpisu.h"
#include "komunikaty/okno_strony.h"
#include "results/design/kalkulator/tests/zadanie_kalkulatora.h"
#include "results/okno/zelbet/dane_zelbet_preta.h"
#include "results/okno/zelbet/dialog_otulin.h"
#include "results/okno/zelbet/opis_miejsca.h"
#include "results/okno/tests/wymiarowanie_testowe.h"
#include "results/projekt_miejsca.h"
#include "results/rysunki/rysunek.h"
#include "ui/canvas_recording.h"
#include "ui/printer.h"

namespace qd6::wyniki::testy {
namespace {

class SzkicMiejscaPreta : public zelbet::test::ZadanieKalkulatora {
 protected:
  // One span of 6 m along X, pinned at both ends, q = 35 kN/m; section
  // 30 × 50 cm of C20/25.
  void Belka() {
    Zelbet(TRodzajMaterialu::BetonEN);
    Zapisz(3, {{0, 0, 0}, {6, 0, 0}}, {Pret(1, 2)}, {}, {Podpora(1, 1, {0, 1}), Podpora(2, 1, {1})});
    ObciazenieStale(35, {1});
    ASSERT_NO_FATAL_FAILURE(Licz());
    ASSERT_NO_FATAL_FAILURE(OtworzWyniki());
  }
  // A column 3 m high along Z of the XZ frame (model type 4), node 1 its
  // head, fixed at its foot, held along X and against turning at its head,
  // under a permanent q = 8 kN/m along X: end moments qL²/12 = 6 kNm,
  // 1,35·6 = 8,1 kNm designed.
  void Slup() {
    Zelbet(TRodzajMaterialu::BetonEN);
    Zapisz(4, {{0, 0, 3}, {0, 0, 0}}, {Pret(1, 2)}, {}, {Podpora(1, 1, {0, 4}), Podpora(2, 1, {0, 2, 4})});
    ObciazenieStale(8, {1}, {1, 0, 0});
    ASSERT_NO_FATAL_FAILURE(Licz());
    ASSERT_NO_FATAL_FAILURE(OtworzWyniki());
  }
  // The results window with the place made by clicks on nodes a and b,
  // its dialogs confirmed.
  std::unique_ptr<TFormWyniki> MiejsceKlikami(std::int32_t a, std::int32_t b) {
    auto f = OtworzOkno(folder_);
    akcje["TFormOpisBelki"] = [](ui::Form& form) { static_cast<TFormOpisBelki&>(form).ButtonOK.Click(); };
    akcje["TFormOtulenia_R"] = [](ui::Form& form) { static_cast<TFormOtulenia_R&>(form).ButtonOK.Click(); };
    akcje["TFormDaneZelbR_EN"] = [](ui::Form& form) { static_cast<TFormDaneZelbR_EN&>(form).ButtonOK.Click(); };
    wiadomosci.clear();
    f->SpeedButtonWymiar.Click();
    KliknijWezel(*f, a);
    KliknijWezel(*f, b);
    return f;
  }
  // The share of the head's moment stored in the column's place, the place
  // picked again and its sketch painted.
  void UdzialGlowicy(TFormWyniki& f, float udzial) {
    const PlikZadania plik((folder_ / "Test.ZBB").string(), sizeof(TZbrojenieBelki));
    std::vector<TZbrojenieBelki> zbb;
    ASSERT_EQ(plik.CzytajWszystkie(zbb), StanPliku::Ok);
    zbb.at(0).UdzialMomentuX = udzial;
    ASSERT_EQ(plik.ZapiszWszystkie(zbb), StanPliku::Ok);
    f.SpeedButtonWymiar.Click();
    f.MenuWym.OstatnieMiejsce.Click();
    Rysunek(f).Clear();
    f.PaintBoxSzkicPaint();
  }
  // The design ended and the place picked again.
  static void WybierzPonownie(TFormWyniki& f) {
    f.SpeedButtonWymiar.Click();
    f.MenuWym.KoniecZbrojenia.Click();
    f.SpeedButtonWymiar.Click();
    f.MenuWym.OstatnieMiejsce.Click();
  }
  // The place made by clicks on its end nodes, picked again and its sketch
  // painted.
  std::unique_ptr<TFormWyniki> SzkicMiejsca() {
    auto f = MiejsceKlikami(1, 2);
    WybierzPonownie(*f);
    EXPECT_TRUE(Stan().ProjektMiejscaPreta.Szkic.TrybSzkicuElementu);
    Rysunek(*f).Clear();
    f->PaintBoxSzkicPaint();
    return f;
  }
  // "Odczyt wyników" and a window of 8 pixels round (x, y) on the sketch,
  // then the picture painted again.
  static void OdczytNaSzkicu(TFormWyniki& f, int x, int y) {
    f.SpeedButtonWymiar.Click();
    f.MenuWym.OdczytWynikow.Click();
    f.PaintBoxSzkic.MouseDown(ui::mbLeft, 0, x - 4, y - 4);
    f.PaintBoxSzkic.MouseUp(ui::mbLeft, 0, x + 4, y + 4);
    Rysunek(f).Clear();
    f.PaintBoxSzkicPaint();
  }
};

// The place picked again replaces the model by its sketch: the elevation
// to the scale W/(1,1·6 m) centred across the picture, pinned ends drawn
// as triangles under it, MEd = 1,35·35·6²/8 = 212,6 kNm at mid-span and
// VEd = 1,35·35·3 = 141,8 kN at the supports in the diagrams. "Pełna
// lista" asks for another section on the sketch and takes it by a window
// round the sketch's mid-span.
// "Koniec zbrojenia" gives the model back.
TEST_F(SzkicMiejscaPreta, PlacePickedAgainShowsItsSketchAndItsSections) {
  ASSERT_NO_FATAL_FAILURE(Belka());
  {
    const PlikZadania plik((folder_ / qd6::NazwaPlikuNumerowana("Test", 1)).string(), sizeof(TRekordPrzekrojuPlik));
    std::vector<TRekordPrzekrojuPlik> opis;
    ASSERT_EQ(plik.CzytajWszystkie(opis), StanPliku::Ok);
    opis[0].Parametry.A = 1500;
    ASSERT_EQ(plik.ZapiszWszystkie(opis), StanPliku::Ok);
  }
  auto f = MiejsceKlikami(1, 2);
  ASSERT_TRUE(wiadomosci.empty()) << wiadomosci[0].tekst;
  ASSERT_EQ(Stan().ProjektMiejscaPreta.Miejsce, 1);
  EXPECT_FALSE(Stan().ProjektMiejscaPreta.Szkic.TrybSzkicuElementu);
  WybierzPonownie(*f);
  ASSERT_TRUE(Stan().ProjektMiejscaPreta.Szkic.TrybSzkicuElementu);
  Rysunek(*f).Clear();
  f->PaintBoxSzkicPaint();
  ui::RecordingCanvas& c = Rysunek(*f);
  // No model: the place's teal line is not drawn.
  for (const ui::DrawOp* op : c.OfKind(ui::DrawKind::LineTo)) EXPECT_NE(op->Pen.Color, ui::clTeal);
  const std::vector<std::string> t = c.Texts();
  auto zaczyna = [&](const std::string& p) {
    return std::any_of(t.begin(), t.end(), [&](const std::string& s) { return s.rfind(p, 0) == 0; });
  };
  EXPECT_TRUE(zaczyna("Belka - "));
  EXPECT_TRUE(Narysowano(*f, " 6 m "));
  EXPECT_TRUE(Narysowano(*f, "212,6 kNm"));
  EXPECT_TRUE(Narysowano(*f, "141,8 kN"));
  EXPECT_TRUE(zaczyna("Strzemiona dwucięte #"));
  EXPECT_FALSE(Narysowano(*f, "Brak skali pionowej"));
  EXPECT_TRUE(f->OknoWybor.Checked());
  EXPECT_EQ(f->SpeedButtonZakoncz.Caption(), "Opcje");

  const int W = Stan().Rysunek.SzerokoscRysunku, H = Stan().Rysunek.WysokoscRysunku;
  // Painted onto any canvas (a picture file here), the sketch ticks "Wybór
  // oknem" again and draws nothing of the model's over itself.
  f->OknoWybor.SetChecked(false);
  {
    Stan().Rysunek.Cel = CelRysunku::Eksport;
    ui::RecordingCanvas plik(W, H);
    RysujWyniki(Stan(), plik, W, H);
    EXPECT_TRUE(f->OknoWybor.Checked());
    EXPECT_EQ(Stan().Rysunek.Cel, CelRysunku::Eksport) << "the sketch leaves the target as the caller set it";
    Stan().Rysunek.Cel = CelRysunku::Ekran;
  }
  const double skala = W / (1.1 * 6);
  const TGeometriaSzkicu& g = Stan().ProjektMiejscaPreta.Szkic.GeometriaSzkicu;
  const int lewy = static_cast<int>(std::nearbyint(W / 2 - 3 * skala));
  const int os = (H - 200) / 2 + 150;
  const int dol = os + static_cast<int>(std::nearbyint(0.25 * skala));
  EXPECT_EQ(g.LewyX, lewy);
  EXPECT_EQ(g.OsY, os);
  EXPECT_EQ(g.DolnyY, dol);
  const int prawy = lewy + static_cast<int>(std::nearbyint(6 * skala));
  std::vector<int> trojkaty;
  for (const ui::DrawOp* op : c.OfKind(ui::DrawKind::Polygon))
    if (op->Points.size() == 3 && op->Points[0].Y == dol) trojkaty.push_back(op->Points[0].X);
  EXPECT_EQ(trojkaty, (std::vector<int>{lewy, prawy}));
  // The stirrup legs' steel: two legs of (50 cm less both covers) for each
  // stirrup, a zone holding one more stirrup than the spacings in it.
  {
    const StanSzkicuZelbetu& s = Stan().ProjektMiejscaPreta.Szkic;
    const TZbrojenieBelki& r = Stan().ProjektMiejscaPreta.Rekord;
    ASSERT_FALSE(s.StrefyStrzemion.empty());
    const double pi = std::acos(-1.0), fi = r.SrednicaStrzemion / 10.0;
    double nogi = 0, dlugosc = 0;
    for (const TStrefaStrzemion& z : s.StrefyStrzemion) {
      const int spacje = static_cast<int>((z.Do - z.Od) * 100 / z.Rozstaw + 1e-9);
      nogi += (spacje + 1) * 2 * pi * fi * fi / 4 * (50 - 2 * r.OtulinaDolna / 10.0);
      dlugosc += z.Do - z.Od;
    }
    EXPECT_NEAR(dlugosc, 6, 1e-9);
    EXPECT_NEAR(s.ObjetoscStaliStrzemion, nogi, 1e-6);
  }

  // The full list of the section at 3 m by a window round its sketch point.
  std::vector<std::string> raport;
  PelnaListaMiejsca(*f, akcje, raport);
  const std::string prosba = "  Klikiem wybierz inny przekrój  ";
  Rysunek(*f).Clear();
  f->PaintBoxSzkicPaint();
  ASSERT_TRUE(Narysowano(*f, prosba));
  EXPECT_EQ(Rysunek(*f).FindText(prosba)->Font.Color, ui::clPurple);
  const int xs = static_cast<int>(std::nearbyint(3 * skala)) + lewy;
  f->PaintBoxSzkic.MouseDown(ui::mbLeft, 0, xs - 4, os - 4);
  f->PaintBoxSzkic.MouseUp(ui::mbLeft, 0, xs + 4, os + 4);
  EXPECT_EQ(f->MenuWym.Wybor, WyborWymiarowania::Brak);
  EXPECT_NE(std::find(raport.begin(), raport.end(), " Wyniki dla przekroju o wsp.: 3 m  "), raport.end());
  Rysunek(*f).Clear();
  f->PaintBoxSzkicPaint();
  EXPECT_FALSE(Narysowano(*f, prosba));

  f->SpeedButtonWymiar.Click();
  f->MenuWym.KoniecZbrojenia.Click();
  EXPECT_FALSE(Stan().ProjektMiejscaPreta.Szkic.TrybSzkicuElementu);
  EXPECT_EQ(f->SpeedButtonZakoncz.Caption(), "Zakończ");
  Rysunek(*f).Clear();
  f->PaintBoxSzkicPaint();
  EXPECT_FALSE(Narysowano(*f, " 6 m "));
}

// A column place picked again is drawn upright in the picture's middle to
// the scale (H − status bar)/(1,03·3 m), 30 cm wide, its fixed foot on a
// support triangle at each corner, the bars of its faces 30 pixels right
// and left of it, and beside it the end moments: with no moment share
// "0,0 kNm" at the head and M1 = 1,35·8·3²/12 = 8,1 kNm at the foot. The
// steel sum is the stirrups at the drawn spacing over the 3 m plus π/4·φ²
// of every bar over the length written on it; a section is taken by a
// window round its point on the column's axis. With the share 0,7 of the
// head's moment stored in the place the foot's moment is 0 and the loaded
// face is marked along the column's left side.
TEST_F(SzkicMiejscaPreta, ColumnPlaceIsDrawnUprightWithItsBarsStirrupsAndEndMoments) {
  ASSERT_NO_FATAL_FAILURE(Slup());
  auto f = MiejsceKlikami(1, 2);
  ASSERT_TRUE(wiadomosci.empty()) << wiadomosci[0].tekst;
  WybierzPonownie(*f);
  ASSERT_EQ(Stan().ProjektMiejscaPreta.Miejsce, 1);
  ASSERT_TRUE(MiejsceSlupa(Stan().ProjektMiejscaPreta.Rekord));
  ASSERT_TRUE(Stan().ProjektMiejscaPreta.Szkic.TrybSzkicuElementu);
  Rysunek(*f).Clear();
  f->PaintBoxSzkicPaint();
  const ui::RecordingCanvas& c = Rysunek(*f);
  const std::vector<std::string> t = c.Texts();
  auto tekst = [&](auto warunek) -> const ui::DrawOp* {
    for (const ui::DrawOp& op : c.Ops())
      if (op.Kind == ui::DrawKind::TextOut && warunek(op.Text)) return &op;
    return nullptr;
  };
  auto konczy = [](const std::string& s, const std::string& k) {
    return s.size() >= k.size() && s.compare(s.size() - k.size(), k.size(), k) == 0;
  };
  EXPECT_TRUE(tekst([](const std::string& s) { return s.rfind("Słup - ", 0) == 0; }));
  EXPECT_FALSE(Narysowano(*f, "Brak skali pionowej"));
  EXPECT_FALSE(Narysowano(*f, "  Klikiem wybierz inny przekrój  "));

  // The frame of the elevation.
  const int W = Stan().Rysunek.SzerokoscRysunku, H = Stan().Rysunek.WysokoscRysunku;
  const int pasek = f->StatusBar1.Height();
  const double skala = (H - pasek) / (3 * 1.03);
  const int szer = static_cast<int>(std::nearbyint(0.3 * skala)), wys = static_cast<int>(std::nearbyint(3 * skala));
  const TGeometriaSzkicu& g = Stan().ProjektMiejscaPreta.Szkic.GeometriaSzkicu;
  EXPECT_EQ(g.LewyX, W / 2 - szer / 2);
  EXPECT_EQ(g.PrawyX, W / 2 + szer - szer / 2);
  EXPECT_EQ(g.GornyY, (H - pasek - wys) / 2 + 20);
  EXPECT_EQ(g.DolnyY, g.GornyY + wys);
  EXPECT_TRUE(Narysowano(*f, "3 m"));
  std::vector<ui::TPoint> trojkaty;
  for (const ui::DrawOp* op : c.OfKind(ui::DrawKind::Polygon))
    if (op->Points.size() == 3) trojkaty.push_back(op->Points[0]);
  EXPECT_EQ(trojkaty, (std::vector<ui::TPoint>{{g.LewyX, g.DolnyY}, {g.PrawyX, g.DolnyY}}));

  // The end moments beside the column.
  const ui::DrawOp* gora = c.FindText("0,0 kNm");
  ASSERT_TRUE(gora);
  EXPECT_EQ(gora->Points[0].Y, g.GornyY - 13);
  const ui::DrawOp* dol = tekst([&](const std::string& s) { return konczy(s, "8,1 kNm"); });
  ASSERT_TRUE(dol);
  EXPECT_EQ(dol->Points[0].Y, g.DolnyY + 2);

  // The bars of the two faces and the steel sum.
  std::vector<int> kolumny;
  for (const ui::DrawOp* op : c.OfKind(ui::DrawKind::LineTo))
    if (op->Pen.Width == 4 && op->Points[0].X == op->Points[1].X) kolumny.push_back(op->Points[0].X);
  EXPECT_NE(std::find(kolumny.begin(), kolumny.end(), g.PrawyX + 30), kolumny.end());
  EXPECT_NE(std::find(kolumny.begin(), kolumny.end(), g.LewyX - 30), kolumny.end());
  const TZbrojenieBelki& r = Stan().ProjektMiejscaPreta.Rekord;
  const double pi = std::acos(-1.0);
  double pretow = 0;
  int grup = 0;
  for (const std::string& s : t) {
    int n = 0, d = 0, l = 0;
    char cm[3] = {};
    if (std::sscanf(s.c_str(), "%d#%d x %d %2s", &n, &d, &l, cm) == 4 && std::string(cm) == "cm") {
      pretow += pi / 4 * (d / 10.0) * (d / 10.0) * n * l;
      ++grup;
    }
  }
  EXPECT_GE(grup, 2);
  int rozstaw = 0, fiS = 0;
  for (const std::string& s : t) std::sscanf(s.c_str(), "#%d co %d cm", &fiS, &rozstaw);
  ASSERT_GT(rozstaw, 0);
  EXPECT_EQ(fiS, r.SrednicaStrzemion);
  const double cb = r.OtulinaDolna / 10.0, ct = r.OtulinaGorna / 10.0;
  const double strzemie = pi / 4 * (fiS / 10.0) * (fiS / 10.0) * (2 * (30 - 2 * cb) + 2 * (50 - cb - ct));
  const double strzemion = std::nearbyint(300.0 / rozstaw);
  EXPECT_NEAR(Stan().ProjektMiejscaPreta.Szkic.ObjetoscStaliPodluznej, strzemion * strzemie + pretow, 1e-6);
  // One stirrup line a spacing below the head.
  int linie = 0;
  for (const ui::DrawOp* op : c.OfKind(ui::DrawKind::LineTo))
    if (op->Points[0].X == g.LewyX + 5 && op->Points[1].X == g.PrawyX - 5 && op->Points[0].Y == op->Points[1].Y)
      ++linie;
  EXPECT_EQ(linie, 300 / rozstaw);

  // The section at 1,5 m by a window round its point on the axis.
  std::vector<std::string> raport;
  PelnaListaMiejsca(*f, akcje, raport);
  const int xa = (g.LewyX + g.PrawyX) / 2, ya = g.GornyY + static_cast<int>(std::nearbyint(1.5 * skala));
  f->PaintBoxSzkic.MouseDown(ui::mbLeft, 0, xa - 4, ya - 4);
  f->PaintBoxSzkic.MouseUp(ui::mbLeft, 0, xa + 4, ya + 4);
  EXPECT_NE(std::find(raport.begin(), raport.end(), " Wyniki dla przekroju o wsp.: 1,5 m  "), raport.end());

  // The head's share of the moment 0,7 stored in the place.
  ASSERT_NO_FATAL_FAILURE(UdzialGlowicy(*f, 0.7f));
  const ui::DrawOp* zero = c.FindText("0,0/0,0 kNm");
  ASSERT_TRUE(zero);
  EXPECT_EQ(zero->Points[0].Y, g.DolnyY + 2);
  EXPECT_TRUE(tekst([](const std::string& s) { return s.find("8,1/") != std::string::npos; }));
  bool znak = false;
  for (const ui::DrawOp* op : c.OfKind(ui::DrawKind::LineTo))
    znak |= op->Pen.Style == ui::psDot && op->Points[0] == ui::TPoint{g.LewyX - 4, g.GornyY} &&
            op->Points[1] == ui::TPoint{g.LewyX - 4, g.DolnyY};
  EXPECT_TRUE(znak);
}

// "Odczyt wyników" on the beam's sketch, a section picked by a window round
// its point at 1,5 m: a bending and a shear plaque open there, their boxes
// (180 × 220 as made) 330 pixels above the axis, the bending box right of
// the place, the shear box left of it; each with its value 98 pixels above
// its centre: VEd = 1,35·35·(3 − 1,5) = 70,88 kN and MEd = 1,35·35·1,5·4,5/2
// = 159,5 kNm. The summary along the top reports the two sections: the
// shear and the bottom steel with its use As·100/(n·π·φ²/400). A second
// pick of the same section takes the plaques off again, and "Koniec
// zbrojenia" ends the summary with the sketch.
TEST_F(SzkicMiejscaPreta, ReadOutOnTheSketchOpensPlaquesAndTheDesignSummary) {
  ASSERT_NO_FATAL_FAILURE(Belka());
  auto f = SzkicMiejsca();
  ASSERT_TRUE(wiadomosci.empty()) << wiadomosci[0].tekst;
  // The plaque boxes of a paint.
  auto ramki = [&]() {
    std::vector<std::array<int, 4>> r;
    for (const ui::DrawOp* op : Rysunek(*f).OfKind(ui::DrawKind::Rectangle))
      if (op->Brush.Color == ui::clInfoBk)
        r.push_back({op->Rect.Left, op->Rect.Top, op->Rect.Right, op->Rect.Bottom});
    return r;
  };
  // No plaques yet: no summary.
  EXPECT_TRUE(ramki().empty());
  EXPECT_FALSE(Narysowano(*f, "Siła tnąca obliczeniowa: 0 kN"));
  EXPECT_TRUE(Stan().ProjektMiejscaPreta.Szkic.SrodkiPlakietek.empty());

  const int W = Stan().Rysunek.SzerokoscRysunku;
  const double skala = W / (1.1 * 6);
  const TGeometriaSzkicu g = Stan().ProjektMiejscaPreta.Szkic.GeometriaSzkicu;
  const int xs = static_cast<int>(std::nearbyint(1.5 * skala)) + g.LewyX;
  auto wybierz = [&]() { OdczytNaSzkicu(*f, xs, g.OsY); };
  wybierz();
  ui::RecordingCanvas& c = Rysunek(*f);
  ASSERT_TRUE(wiadomosci.empty()) << wiadomosci[0].tekst;
  // The two boxes: right and left of the place.
  const int gora = g.OsY - 330;
  EXPECT_EQ(ramki(), (std::vector<std::array<int, 4>>{{xs, gora, xs + 180, gora + 220}, {xs - 180, gora, xs, gora + 220}}));
  EXPECT_EQ(Stan().ProjektMiejscaPreta.Szkic.SrodkiPlakietek,
            (std::vector<ui::TPoint>{{xs + 90, gora + 110}, {xs - 90, gora + 110}}));
  const ui::DrawOp* mg = nullptr;
  for (const ui::DrawOp* op : c.OfKind(ui::DrawKind::TextOut))
    if (op->Text == "Mg" && op->Font.Style == ui::fsBold) mg = op;
  ASSERT_TRUE(mg);
  EXPECT_EQ(mg->Font.Color, ui::clBlack);
  const ui::DrawOp* T = c.FindText("T");
  ASSERT_TRUE(T);
  EXPECT_EQ(T->Font.Color, ui::clPurple);
  const ui::DrawOp* v = c.FindText("70,88 kN");
  ASSERT_TRUE(v);
  EXPECT_EQ(v->Points[0].Y, gora + 110 - 98);
  const ui::DrawOp* m = nullptr;
  for (const ui::DrawOp* op : c.OfKind(ui::DrawKind::TextOut))
    if (op->Text.rfind("159,5", 0) == 0 && op->Points[0].Y == gora + 110 - 98) m = op;
  ASSERT_TRUE(m);
  // The position under the axis with its square.
  EXPECT_TRUE(Narysowano(*f, "1,5 m"));

  // The summary.
  const ui::DrawOp* zg = c.FindText("Zginanie X=1,5 m");
  ASSERT_TRUE(zg);
  EXPECT_EQ(zg->Points[0], (ui::TPoint{280, 20}));
  EXPECT_EQ(zg->Font.Style, ui::fsBold);
  const ui::DrawOp* sc = c.FindText("Ścinanie X=1,5 m");
  ASSERT_TRUE(sc);
  EXPECT_EQ(sc->Points[0], (ui::TPoint{680, 20}));
  EXPECT_EQ(sc->Font.Color, ui::clPurple);
  const ui::DrawOp* V = c.FindText("Siła tnąca obliczeniowa: 70,88 kN");
  ASSERT_TRUE(V);
  EXPECT_EQ(V->Points[0], (ui::TPoint{700, 40}));
  const TPrzekrojMiejsca& s = Stan().ProjektMiejscaPreta.PrzekrojZginania;
  const TZbrojenieBelki& r = Stan().ProjektMiejscaPreta.Rekord;
  ASSERT_GT(s.nDol, 0);
  ASSERT_EQ(s.nGora, 0);
  const double pi = std::acos(-1.0);
  const double uzycie = s.AsDol * 100 / (s.nDol * pi * r.SrednicaDolna * r.SrednicaDolna / 400);
  char oczekiwany[80];
  std::snprintf(oczekiwany, sizeof oczekiwany, "Zbrojenie przyjęte dołem: %d#%d (%.1f%%)", s.nDol, r.SrednicaDolna,
                uzycie);
  std::string tekst = oczekiwany;
  std::replace(tekst.begin(), tekst.end(), '.', ',');
  // No top bars: the bottom lines take rows 60 and 80.
  const ui::DrawOp* dol = c.FindText(tekst);
  ASSERT_TRUE(dol) << tekst;
  EXPECT_EQ(dol->Points[0], (ui::TPoint{300, 80}));
  const ui::DrawOp* ot = c.FindText("Otulenie górą: " + std::to_string(r.OtulinaGorna) + " mm");
  ASSERT_TRUE(ot);
  EXPECT_EQ(ot->Points[0], (ui::TPoint{1080, 20}));
  EXPECT_TRUE(Narysowano(*f, "Beton-Stal: C20/25-" + std::string(StaleEN[r.StalDolna])));

  // The same section again: the plaques go, the summary stays empty of them.
  wybierz();
  EXPECT_TRUE(ramki().empty());
  EXPECT_TRUE(Stan().ProjektMiejscaPreta.Szkic.SrodkiPlakietek.empty());
  wybierz();
  EXPECT_EQ(ramki().size(), 2u);
  f->SpeedButtonWymiar.Click();
  f->MenuWym.KoniecZbrojenia.Click();
  EXPECT_FALSE(Stan().ProjektMiejscaPreta.Szkic.OpisElementuWidoczny);
  EXPECT_TRUE(std::none_of(Stan().Rysunek.MiejscaOdczytu.begin(), Stan().Rysunek.MiejscaOdczytu.end(),
                           [](const TMiejsceOdczytu& o) { return o.Rodzaj == kOdczytMiejscaZelbetowego; }));
}

// With the plaques open, "Odczyt wyników" again puts a red square of ±4
// pixels on each box centre, bordered 2 pixels in the highlight colour,
// and "Kliknij w czerwony kwadrat" in red across the member's axis; a
// click on the shear box's square chooses that plaque: it alone is drawn,
// the squares and the prompt go. The next read-out shows both again.
TEST_F(SzkicMiejscaPreta, RedSquaresOfThePlaquesChooseOneOfThem) {
  ASSERT_NO_FATAL_FAILURE(Belka());
  auto f = SzkicMiejsca();
  ASSERT_TRUE(wiadomosci.empty()) << wiadomosci[0].tekst;
  const double skala = Stan().Rysunek.SzerokoscRysunku / (1.1 * 6);
  const TGeometriaSzkicu g = Stan().ProjektMiejscaPreta.Szkic.GeometriaSzkicu;
  const int xs = static_cast<int>(std::nearbyint(1.5 * skala)) + g.LewyX, srodekY = g.OsY - 330 + 110;
  OdczytNaSzkicu(*f, xs, g.OsY);
  const char* prosba = "  Kliknij w czerwony kwadrat  ";
  // Before a new read-out no square is drawn.
  EXPECT_FALSE(Narysowano(*f, prosba));
  auto kwadraty = [&]() {
    std::vector<std::array<int, 4>> r;
    for (const ui::DrawOp* op : Rysunek(*f).OfKind(ui::DrawKind::Rectangle))
      if (op->Pen.Width == 2 && op->Pen.Color == Kolor(Stan(), KolorCzerwony))
        r.push_back({op->Rect.Left, op->Rect.Top, op->Rect.Right, op->Rect.Bottom});
    return r;
  };
  auto ramki = [&]() {
    std::vector<int> r;
    for (const ui::DrawOp* op : Rysunek(*f).OfKind(ui::DrawKind::Rectangle))
      if (op->Brush.Color == ui::clInfoBk) r.push_back(op->Rect.Left);
    return r;
  };
  EXPECT_TRUE(kwadraty().empty());
  f->SpeedButtonWymiar.Click();
  f->MenuWym.OdczytWynikow.Click();
  Rysunek(*f).Clear();
  f->PaintBoxSzkicPaint();
  EXPECT_EQ(kwadraty(), (std::vector<std::array<int, 4>>{{xs + 90 - 4, srodekY - 4, xs + 90 + 4, srodekY + 4},
                                                          {xs - 90 - 4, srodekY - 4, xs - 90 + 4, srodekY + 4}}));
  const ui::DrawOp* k = Rysunek(*f).FindText(prosba);
  ASSERT_TRUE(k);
  EXPECT_EQ(k->Font.Color, ui::clRed);
  EXPECT_NEAR(k->Points[0].Y + Rysunek(*f).TextHeight("H") / 2, g.OsY, 1);
  // The shear box's square (left of the place).
  f->PaintBoxSzkic.MouseDown(ui::mbLeft, 0, xs - 90, srodekY);
  f->PaintBoxSzkic.MouseUp(ui::mbLeft, 0, xs - 90, srodekY);
  EXPECT_EQ(Stan().ProjektMiejscaPreta.Szkic.WybranaPlakietka, 2);
  Rysunek(*f).Clear();
  f->PaintBoxSzkicPaint();
  EXPECT_EQ(ramki(), (std::vector<int>{xs - 180}));
  EXPECT_TRUE(kwadraty().empty());
  EXPECT_FALSE(Narysowano(*f, prosba));
  EXPECT_TRUE(Narysowano(*f, "Ścinanie X=1,5 m"));
  f->SpeedButtonWymiar.Click();
  f->MenuWym.OdczytWynikow.Click();
  Rysunek(*f).Clear();
  f->PaintBoxSzkicPaint();
  EXPECT_EQ(ramki().size(), 2u);
  EXPECT_EQ(kwadraty().size(), 2u);
}

// A read-out on the column's sketch at 1,5 m: the bending plaque's box 200
// pixels right of the axis and 100 below the place (opening upwards when it
// would pass the picture's bottom), the shear box above it; the summary in
// lines on the left, the base "Słup Z=0,0 m" bold at (50, H/2 − 150), the
// cover and, with no share of the head's moment (below 0,6), the head's
// section "Słup Z=3 m". A share of 0,7 leaves the head's section out.
TEST_F(SzkicMiejscaPreta, ReadOutOnAColumnListsItsBaseAndHeadSections) {
  ASSERT_NO_FATAL_FAILURE(Slup());
  auto f = SzkicMiejsca();
  ASSERT_TRUE(wiadomosci.empty()) << wiadomosci[0].tekst;
  const int W = Stan().Rysunek.SzerokoscRysunku, H = Stan().Rysunek.WysokoscRysunku;
  const TGeometriaSzkicu g = Stan().ProjektMiejscaPreta.Szkic.GeometriaSzkicu;
  const double skala = Stan().ProjektMiejscaPreta.Szkic.SkalaSzkicu;
  const int xa = (g.LewyX + g.PrawyX) / 2, ya = g.GornyY + static_cast<int>(std::nearbyint(1.5 * skala));
  OdczytNaSzkicu(*f, xa, ya);
  ui::RecordingCanvas& c = Rysunek(*f);
  std::vector<std::array<int, 4>> ramki;
  for (const ui::DrawOp* op : c.OfKind(ui::DrawKind::Rectangle))
    if (op->Brush.Color == ui::clInfoBk) ramki.push_back({op->Rect.Left, op->Rect.Top, op->Rect.Right, op->Rect.Bottom});
  const int ax = W / 2;
  const int dol = ya + 100 + 220 > H ? ya + 100 - 220 : ya + 100;
  ASSERT_EQ(ramki.size(), 2u);
  EXPECT_EQ(ramki[0], (std::array<int, 4>{ax + 200, dol, ax + 380, dol + 220}));
  EXPECT_EQ(ramki[1], (std::array<int, 4>{ax + 200, ya - 220, ax + 380, ya}));
  // The plaques' values at 1,5 m: M = qL²/12 − q·x(L − x)/2 = 6 − 9 = −3
  // kNm, times 1,35 = −4,05 kNm; no shear in the middle.
  EXPECT_TRUE(Narysowano(*f, "-4,05/-4,05 kNm"));
  EXPECT_TRUE(Narysowano(*f, "0,0 kN"));
  const ui::DrawOp* baza = c.FindText("Słup Z=0,0 m");
  ASSERT_TRUE(baza);
  EXPECT_EQ(baza->Points[0], (ui::TPoint{50, H / 2 - 150}));
  EXPECT_EQ(baza->Font.Style, ui::fsBold);
  const TZbrojenieBelki& r = Stan().ProjektMiejscaPreta.Rekord;
  EXPECT_TRUE(Narysowano(*f, "Otulenie: " + std::to_string(r.OtulinaDolna) + " mm"));
  // The head's moment −2/3 of the foot's 8,1 kNm.
  EXPECT_TRUE(Narysowano(*f, "Słup Z=3 m"));
  EXPECT_TRUE(Narysowano(*f, "Moment obliczeniowy MX: -5,4 kNm"));
  EXPECT_TRUE(Narysowano(*f, "Strzemiona"));

  ASSERT_NO_FATAL_FAILURE(UdzialGlowicy(*f, 0.7f));
  EXPECT_TRUE(Narysowano(*f, "Słup Z=0,0 m"));
  EXPECT_FALSE(Narysowano(*f, "Słup Z=3 m"));
}

// A beam of 0,25 m (30 × 50 cm, pinned ends, q = 35 kN/m): at the support
// VEd = 1,35·35·0,25/2 = 5,906 kN is far below the concrete's own
// resistance, so the stirrups take the largest spacing 0,75·d; d, the
// 50 cm less the bottom cover and half a bar, is well above 26 / 0,75 =
// 35 cm, so the spacing passes 26 cm: longer than the beam. A read-out at the left support writes the shear column,
// then stops the summary with "Długość belki mniejsza od rozstawu
// strzemion": the covers and materials column stays unwritten.
TEST_F(SzkicMiejscaPreta, StirrupSpacingLongerThanTheBeamStopsTheSummary) {
  Zelbet(TRodzajMaterialu::BetonEN);
  Zapisz(3, {{0, 0, 0}, {0.25, 0, 0}}, {Pret(1, 2)}, {}, {Podpora(1, 1, {0, 1}), Podpora(2, 1, {1})});
  ObciazenieStale(35, {1});
  ASSERT_NO_FATAL_FAILURE(Licz());
  ASSERT_NO_FATAL_FAILURE(OtworzWyniki());
  auto f = SzkicMiejsca();
  const TGeometriaSzkicu g = Stan().ProjektMiejscaPreta.Szkic.GeometriaSzkicu;
  wiadomosci.clear();
  OdczytNaSzkicu(*f, g.LewyX, g.OsY);
  ui::RecordingCanvas& c = Rysunek(*f);
  const ui::DrawOp* strz = nullptr;
  for (const ui::DrawOp* op : c.OfKind(ui::DrawKind::TextOut))
    if (op->Text.rfind("Strzemiona dwucięte #", 0) == 0 && op->Text.find(" co: ") != std::string::npos) strz = op;
  ASSERT_TRUE(strz) << "the shear column is written";
  EXPECT_TRUE(Narysowano(*f, "Siła tnąca obliczeniowa: 5,906 kN"));
  const std::string& t = strz->Text;
  const std::size_t co = t.find(" co: ");
  ASSERT_NE(co, std::string::npos) << t;
  EXPECT_GT(std::stoi(t.substr(co + 5)), 25) << t;
  ASSERT_FALSE(wiadomosci.empty());
  EXPECT_EQ(wiadomosci.back().tekst, "Długość belki mniejsza od rozstawu strzemion");
  EXPECT_FALSE(std::any_of(c.Ops().begin(), c.Ops().end(), [](const ui::DrawOp& op) {
    return op.Text.rfind("Otulenie górą: ", 0) == 0 || op.Text.rfind("Beton-Stal: ", 0) == 0;
  }));
}

// The sketch with its summary printed to a PDF through "Rysunek", the
// signature dialog set to the printer, then "Drukuj": once with the
// description "Belka B-1" typed in it, once with none. The pages (the
// picture goes to paper as an image, read back with pdftoppm) differ only
// where the footer writes the description: in the bottom row of the
// picture, about its middle.
TEST_F(SzkicMiejscaPreta, PrintedSketchWritesTheDescriptionInItsFooter) {
  if (std::system("command -v pdftoppm > /dev/null 2>&1") != 0) GTEST_SKIP() << "pdftoppm is not installed";
  ASSERT_NO_FATAL_FAILURE(Belka());
  auto f = SzkicMiejsca();
  ASSERT_TRUE(wiadomosci.empty()) << wiadomosci[0].tekst;
  const TGeometriaSzkicu g = Stan().ProjektMiejscaPreta.Szkic.GeometriaSzkicu;
  const int xs = static_cast<int>(std::nearbyint(1.5 * Stan().Rysunek.SzerokoscRysunku / (1.1 * 6))) + g.LewyX;
  OdczytNaSzkicu(*f, xs, g.OsY);
  ASSERT_TRUE(Narysowano(*f, "Zginanie X=1,5 m"));
  auto drukuj = [&](const std::string& opis, const std::string& nazwa) {
    const std::filesystem::path pdf = folder_ / (nazwa + ".pdf"), png = folder_ / nazwa;
    ui::GetPrinter().FileName = pdf.string();
    akcje["TFormPodpis"] = [opis](ui::Form& form) {
      auto& d = static_cast<TFormPodpis&>(form);
      d.EditOpis.SetText(opis);
      d.RadioButtonDruk.Click();
      d.ButtonOk.Click();
    };
    akcje["TFormDrukuj"] = [](ui::Form& form) { static_cast<TFormDrukuj&>(form).SpeedButtonDrukuj.Click(); };
    f->SpeedButtonRys.Click();
    EXPECT_EQ(std::system(("pdftoppm -r 100 -png -singlefile '" + pdf.string() + "' '" + png.string() + "'").c_str()), 0);
    return QImage(QString::fromStdString(png.string() + ".png"));
  };
  const QImage z = drukuj("Belka B-1", "z_opisem"), bez = drukuj("", "bez_opisu");
  ASSERT_FALSE(z.isNull());
  ASSERT_EQ(z.size(), bez.size());
  int x0 = z.width(), x1 = -1, y0 = z.height(), y1 = -1;
  int px0 = z.width(), px1 = -1, py0 = z.height(), py1 = -1;
  for (int y = 0; y < z.height(); ++y)
    for (int x = 0; x < z.width(); ++x) {
      if (z.pixel(x, y) != bez.pixel(x, y)) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
      const QRgb c = bez.pixel(x, y);
      if (std::max({qRed(c), qGreen(c), qBlue(c)}) < 160)
        px0 = std::min(px0, x), px1 = std::max(px1, x), py0 = std::min(py0, y), py1 = std::max(py1, y);
    }
  ASSERT_GE(x1, 0) << "the description is not on the page";
  ASSERT_GT(py1, py0);
  EXPECT_GE(y0, py1 - (py1 - py0) / 20) << "the description is in the picture's bottom row";
  EXPECT_LE(y1, py1 + 2);
  const int srodek = (px0 + px1) / 2;
  EXPECT_LT(x0, srodek);
  EXPECT_GT(x1, srodek);
  EXPECT_LT(x1 - x0, (px1 - px0) / 4);
}

}  // namespace
}  // namespace qd6::wyniki::testy
