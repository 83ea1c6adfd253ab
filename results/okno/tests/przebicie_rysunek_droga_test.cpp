// The punching check's warnings on the picture of the results window: the
// designed plate of the road tests (the real Kalder6's results), the test
// load picked at the centre node and the plate's thickness typed into the
// punching dialog.
#include <string>

#include "results/okno/dialog_przebicia.h"
#include "results/okno/przebicie_okna.h"
#include "results/okno/tests/plyta_zelbetowa_w_oknie.h"
#include "ui/klawisze.h"

namespace qd6::droga {
namespace {

class PrzebicieNaRysunku : public PlytaZelbetowaWOknie {};

// A thickness of 0,02 m leaves no effective depth under the covers and bars
// (d = h − (cX + cY + φX/2 + φY/2)/2000 < 0): the contour has no area, so
// "Zerowe pole konturu kontrolnego" is written in red on the picture, no
// message box opens and the verdict shown before stays.
TEST_F(PrzebicieNaRysunku, ZeroAreaOfTheContourIsWrittenOnThePicture) {
  TFormWyniki& f = PlytaZaprojektowana(3);
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  f.SpeedButtonMenu.Click();
  f.SpeedButtonWymiar.Click();
  ASSERT_TRUE(f.SpeedButtonSlup.Visible()) << (komunikaty.empty() ? "" : komunikaty.front());
  f.SpeedButtonSlup.Click();
  ASSERT_TRUE(f.Przebicia);
  if (!f.Przebicia->SilaTest.Checked()) f.Przebicia->SilaTest.Click();
  const int wezel = (kN / 2) * (kN + 1) + kN / 2 + 1;
  const ui::TPoint e = w.Rysunek.PunktyEkranu.at(static_cast<std::size_t>(Pozycja(wezel) - 1));
  f.PaintBoxSzkic.MouseDown(ui::mbLeft, 0, e.X, e.Y);
  f.PaintBoxSzkic.MouseUp(ui::mbLeft, 0, e.X, e.Y);
  ASSERT_TRUE(f.Przebicia->Formularz && f.Przebicia->Formularz->Visible())
      << (komunikaty.empty() ? "" : komunikaty.front());
  wyniki::TFormPrzebicie& d = *f.Przebicia->Formularz;
  const std::string werdykt = d.LabelWynik1.Caption();
  ASSERT_FALSE(werdykt.empty());
  komunikaty.clear();
  Rysunek().Clear();
  d.ComboBoxGr.SetText("0,02");
  d.PressKey(&d.ComboBoxGr, ui::VK_RETURN, 0, 13);
  const zelbet::DanePrzebicia& dane = f.Przebicia->Stan.Dane;
  EXPECT_DOUBLE_EQ(dane.h, 0.02);
  ASSERT_LT(dane.d, 0);
  const ui::DrawOp* napis = Rysunek().FindText("Zerowe pole konturu kontrolnego");
  ASSERT_NE(napis, nullptr) << Rysunek().Listing().substr(0, 2000);
  EXPECT_EQ(napis->Font.Color, ui::clRed);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
  EXPECT_EQ(d.LabelWynik1.Caption(), werdykt);
}

}  // namespace
}  // namespace qd6::droga
