// The courses window's width against the points of the analysis, and its
// "1:1" button. Beams along X built through the editor's store, solved by
// the real Kalder6 and opened in the results window; the chain picked by
// clicking its end nodes.
//
// The hatch spends at least 4 pixels on every stretch between two result
// points of the chain, and the long window has 520 - 22 = 498 pixels for
// them: a chain of 130 bars (130 stretches at least, whatever inner points
// the bars have) needs 520 pixels and cannot be drawn, while the two spans
// of the calculator's beam fit.
#include <string>
#include <vector>

#include "results/design/kalkulator/tests/zadanie_kalkulatora.h"
#include "results/okno/menu_widoku_okna.h"
#include "results/okno/wykresy/okno_przebiegow.h"
#include "results/okno/tests/przebiegi_testowe.h"
#include "results/okno/tests/wymiarowanie_testowe.h"
#include "results/okno/prety/prety_okna.h"

namespace qd6::wyniki::testy {
namespace {

using namespace przebiegi_testy;

class PrzebiegiKrok : public zelbet::test::ZadanieKalkulatora {
 protected:
  void TearDown() override {
    f.reset();
    ZadanieKalkulatora::TearDown();
  }
  // A simply supported beam of n bars of 0.1 m under q = 10 kN/m.
  void BelkaGesta(int n) {
    Zelbet();
    std::vector<TWezel> wezly;
    std::vector<TPret> prety;
    std::vector<int> obciazone;
    for (int i = 0; i <= n; ++i) wezly.push_back({0.1f * static_cast<float>(i), 0, 0});
    for (int i = 1; i <= n; ++i) {
      prety.push_back(Pret(i, i + 1));
      obciazone.push_back(i);
    }
    Zapisz(3, wezly, prety, {}, {Podpora(1, 1, {0, 1}), Podpora(n + 1, 1, {1})});
    ObciazenieStale(10, obciazone);
    ASSERT_NO_FATAL_FAILURE(Licz());
    ASSERT_NO_FATAL_FAILURE(OtworzWyniki());
  }
  void Otworz() {
    f = OtworzOkno(folder_);
    if (!f->SpeedButtonMenu.Down()) f->SpeedButtonMenu.Click();
  }
  void KliknijWezel(int n) {
    const ui::TPoint p = Stan().Rysunek.PunktyEkranu.at(static_cast<std::size_t>(n - 1));
    f->PaintBoxSzkic.MouseDown(ui::mbLeft, 0, p.X, p.Y);
    f->PaintBoxSzkic.MouseUp(ui::mbLeft, 0, p.X, p.Y);
  }
  void ZacznijPrzebiegSil() {
    f->SpeedButtonSily.Click();
    ASSERT_TRUE(f->Prety->PrzebiegSW.Visible());
    f->Prety->PrzebiegSW.Click();
  }
  std::unique_ptr<TFormWyniki> f;
};

TEST_F(PrzebiegiKrok, TooManyPointsForTheWindowGiveTheWarningInPlaceOfTheRows) {
  constexpr int n = 130;
  ASSERT_NO_FATAL_FAILURE(BelkaGesta(n));
  Otworz();
  bool pokazane = false;
  akcje["TFormPrzebiegSW"] = [&](ui::Form& forma) {
    pokazane = true;
    auto& d = static_cast<TFormPrzebiegSW&>(forma);
    ASSERT_EQ(d.PaintBoxSW.Width(), 520);
    const ui::DrawOp* op = Plotno(d).FindText("Zwiększ krok analizy");
    ASSERT_NE(op, nullptr) << Plotno(d).Listing();
    EXPECT_NE(Plotno(d).FindText("lub zwiększ szerokość okna"), nullptr);
    // No row is drawn: no value is written.
    EXPECT_TRUE(Opisy(d, 3, "kNm").empty());
    d.SetModalResult(ui::mrCancel);
  };
  ASSERT_NO_FATAL_FAILURE(ZacznijPrzebiegSil());
  KliknijWezel(1);
  KliknijWezel(n + 1);
  EXPECT_TRUE(pokazane);
}

TEST_F(PrzebiegiKrok, TwoSpansFitAndOneToOneBringsThePictureBackFromTheZoom) {
  ASSERT_NO_FATAL_FAILURE(BelkaDwuprzeslowa(35));
  Otworz();
  f->MenuWidoku->PowiekszWSrodku();
  ASSERT_EQ(Stan().Rysunek.Powiekszenie, 2);
  bool pokazane = false;
  akcje["TFormPrzebiegSW"] = [&](ui::Form& forma) {
    pokazane = true;
    auto& d = static_cast<TFormPrzebiegSW&>(forma);
    EXPECT_EQ(Plotno(d).FindText("Zwiększ krok analizy"), nullptr);
    EXPECT_EQ(Opisy(d, 3, "kNm").size(), 2u) << Plotno(d).Listing();
    // The main picture is zoomed: "1:1" sits in the picture's corner.
    ASSERT_TRUE(d.SpeedButton1_1.Visible());
    EXPECT_EQ(d.SpeedButton1_1.Left() + d.SpeedButton1_1.Width(), d.Panel1.Width() - 2);
    d.SpeedButton1_1.Click();
    EXPECT_EQ(Stan().Rysunek.Powiekszenie, 1);
    EXPECT_FALSE(d.SpeedButton1_1.Visible());
    d.SetModalResult(ui::mrCancel);
  };
  ASSERT_NO_FATAL_FAILURE(ZacznijPrzebiegSil());
  KliknijWezel(1);
  KliknijWezel(3);
  EXPECT_TRUE(pokazane);
}

}  // namespace
}  // namespace qd6::wyniki::testy
