// The sketch of a designed RC bar place in the results window: a simply
// supported beam of EN concrete solved by the real Kalder6, its place made
// by clicks on its end nodes, then picked again ("Ostatnio wybrane"); the
// sketch read back from the picture and a section of it picked by a window.
#include <algorithm>
#include <cmath>

#include "common/miejsca_zbrojenia.h"
#include "results/design/kalkulator/tests/zadanie_kalkulatora.h"
#include "results/okno/dane_zelbet_preta.h"
#include "results/okno/dialog_otulin.h"
#include "results/okno/opis_miejsca.h"
#include "results/okno/tests/wymiarowanie_testowe.h"

namespace qd6::wyniki::testy {
namespace {

class SzkicMiejscaPreta : public zelbet::test::ZadanieKalkulatora {
 protected:
  // One span of 6 m along X, pinned at both ends, q = 35 kN/m; section
  // 30 × 50 cm of C20/25.
  void Belka() {
    Zelbet(16);
    Zapisz(3, {{0, 0, 0}, {6, 0, 0}}, {Pret(1, 2)}, {}, {Podpora(1, 1, {0, 1}), Podpora(2, 1, {1})});
    ObciazenieStale(35, {1});
    ASSERT_NO_FATAL_FAILURE(Licz());
    ASSERT_NO_FATAL_FAILURE(OtworzWyniki());
  }
  static void KliknijWezel(TFormWyniki& f, std::int32_t n) {
    const ui::TPoint p = Stan().Rysunek.PunktyEkranu[static_cast<std::size_t>(n - 1)];
    f.PaintBoxSzkic.MouseDown(ui::mbLeft, 0, p.X, p.Y);
    f.PaintBoxSzkic.MouseUp(ui::mbLeft, 0, p.X, p.Y);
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
    const PlikZadania plik((folder_ / NazwaPlikuNumerowana("Test", 1)).string(), sizeof(TRekordPrzekrojuPlik));
    std::vector<TRekordPrzekrojuPlik> opis;
    ASSERT_EQ(plik.CzytajWszystkie(opis), StanPliku::Ok);
    opis[0].Parametry.A = 1500;
    ASSERT_EQ(plik.ZapiszWszystkie(opis), StanPliku::Ok);
  }
  auto f = OtworzOkno(folder_);
  akcje["TFormOpisBelki"] = [](ui::Form& form) { static_cast<TFormOpisBelki&>(form).ButtonOK.Click(); };
  akcje["TFormOtulenia_R"] = [](ui::Form& form) { static_cast<TFormOtulenia_R&>(form).ButtonOK.Click(); };
  akcje["TFormDaneZelbR_EN"] = [](ui::Form& form) { static_cast<TFormDaneZelbR_EN&>(form).ButtonOK.Click(); };
  wiadomosci.clear();
  f->SpeedButtonWymiar.Click();
  KliknijWezel(*f, 1);
  KliknijWezel(*f, 2);
  ASSERT_TRUE(wiadomosci.empty()) << wiadomosci[0].tekst;
  ASSERT_EQ(Stan().ProjektMiejscaPreta.Miejsce, 1);
  EXPECT_FALSE(Stan().ProjektMiejscaPreta.Szkic.TrybSzkicuElementu);

  f->SpeedButtonWymiar.Click();
  f->MenuWym.KoniecZbrojenia.Click();
  f->SpeedButtonWymiar.Click();
  f->MenuWym.OstatnieMiejsce.Click();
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

  const int W = Stan().Rysunek.SzerokoscRysunku, H = Stan().Rysunek.WysokoscRysunku;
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

  // The full list of the section at 3 m by a window round its sketch point.
  std::vector<std::string> raport;
  akcje["TFormListy"] = [&](ui::Form& forma) {
    raport = Stan().BuforListy.Linie;
    forma.SetModalResult(ui::mrOk);
  };
  f->SpeedButtonWymiar.Click();
  f->MenuWym.PelnaListaZbb.Click();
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
  Rysunek(*f).Clear();
  f->PaintBoxSzkicPaint();
  EXPECT_FALSE(Narysowano(*f, " 6 m "));
}

}  // namespace
}  // namespace qd6::wyniki::testy
