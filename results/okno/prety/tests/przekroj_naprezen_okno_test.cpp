// The section window of the stress read-out ("Zarys przekroju") on an
// IPE 300 cantilever of 2 m solved by Kalder6: at the tip N = 100 kN along
// the bar and P = 10 kN downwards, so at the fixed end N = 100 kN and
// M = -P·L = -20 kNm (tension on top). With the published IPE 300 values
// A = 53.81 cm², Iy = 8356 cm⁴ (W = 8356/15 = 557.07 cm³):
//   N/A = 100/53.81e-4 = 18 584 kPa = 18.584 MPa,
//   M/W = 20/557.07e-6 = 35 902 kPa = 35.902 MPa,
//   σ = N/A ± M/W: 54.486 MPa on the top flange edge, -17.318 MPa on the
//   bottom one; σ = 0 at y = -(N/A)/(M/W)·150 = -77.6 mm, 0.2588 of the
//   depth below the centroid.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "common/liczby.h"
#include "common/rekordy_przekroju.h"
#include "common/zadanie.h"
#include "results/design/kalkulator/tests/zadanie_kalkulatora.h"
#include "results/listy/odczyt_sil.h"
#include "results/okno/tests/wymiarowanie_testowe.h"
#include "results/okno/warianty/warianty_okna.h"
#include "results/okno/prety/prety_okna.h"

namespace qd6::wyniki::testy {
namespace {

class PrzekrojNaprezenIPE : public zelbet::test::ZadanieKalkulatora {
 protected:
  void SetUp() override {
    ZadanieKalkulatora::SetUp();
    // Steel, IPE 300: torsion 20.12 cm⁴, the weak axis 603.8, the strong
    // 8356 cm⁴ (the bar bends about it in the XY plane).
    Wlasciwosci(210000, 0.3, 0, 53.81, 20.12, 603.8, 8356);
    Zapisz(3, {{0, 0, 0}, {2, 0, 0}}, {Pret(1, 2)}, {}, {Podpora(1, 1, {0, 1, 5})});
    TSchematObciazen s = Schemat();
    s.Atrybut = Staly;
    s.SilySkupione = 1;
    s.Mnoznik[0] = s.Mnoznik[1] = s.Mnoznik[2] = 1.0f;
    s.Nazwa.Ustaw("Stałe");
    Schematy({s});
    ASSERT_EQ(P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(2, {100, -10, 0})}), StanPliku::Ok);
    ASSERT_NO_FATAL_FAILURE(Licz());
    ASSERT_NO_FATAL_FAILURE(OtworzWyniki());
    ASSERT_NO_FATAL_FAILURE(PunktyIZarys());
    f = OtworzOkno(folder_);
  }
  void TearDown() override {
    f.reset();
    ZadanieKalkulatora::TearDown();
  }
  // The stress points at the four flange edges (mm about the centroid, the
  // depth along y) and the description file with the I outline (h 300,
  // b 150, tw 7.1, tf 10.7); the section keeps its date, so the results
  // stay newer than the model.
  void PunktyIZarys() {
    ASSERT_NO_FATAL_FAILURE(PunktyNaprezen({{-75, -150}, {75, -150}, {75, 150}, {-75, 150}}));
    std::vector<TRekordPrzekrojuPlik> z(2);
    std::memset(static_cast<void*>(z.data()), 0, z.size() * sizeof(TRekordPrzekrojuPlik));
    z[0].LiczbaCzesci = 1;
    const double s = 7.1 / 2, p = 150 - 10.7;
    const double zarys[13][2] = {{75, 150},  {-75, 150},  {-75, p},  {-s, p},  {-s, -p}, {-75, -p}, {-75, -150},
                                 {75, -150}, {75, -p},    {s, -p},   {s, p},   {75, p},  {75, 150}};
    for (int i = 0; i < 13; ++i) z[1].Zarys[i] = {zarys[i][0], zarys[i][1]};
    z[1].LiczbaPunktow = 13;
    const PlikZadania opis((folder_ / ::qd6::NazwaPlikuNumerowana("Test", 1)).string(), sizeof(TRekordPrzekrojuPlik));
    ASSERT_EQ(opis.ZapiszWszystkieSurowe(z.data(), 2), StanPliku::Ok);
  }
  void Kliknij(ui::TPoint x) {
    f->PaintBoxSzkic.MouseDown(ui::mbLeft, 0, x.X, x.Y);
    f->PaintBoxSzkic.MouseUp(ui::mbLeft, 0, x.X, x.Y);
  }
  std::unique_ptr<TFormWyniki> f;
};

TEST_F(PrzekrojNaprezenIPE, FlangeEdgesShowNOverAPlusMinusMOverWAndTheNeutralAxisSitsOnTheCompressedSide) {
  if (!f->SpeedButtonMenu.Down()) f->SpeedButtonMenu.Click();
  f->LabelNaprezeniaClick();
  if (!f->Warianty->CharakterWar.Checked()) f->Warianty->CharakterWar.Click();
  f->Prety->NormalneBp.Click();
  akcje["TFormOdczytSW"] = [](ui::Form& forma) {
    auto& d = static_cast<TFormOdczytSW&>(forma);
    d.CheckBoxRys.SetChecked(true);
    d.ButtonOK.Click();
  };
  f->Prety->OdczytSB.Click();
  Kliknij(Stan().Rysunek.PunktyEkranu.at(0));
  ASSERT_EQ(Stan().Rysunek.MiejscaOdczytu.size(), 1u);
  ui::RecordingCanvas& c = Rysunek(*f);
  c.Clear();
  f->PaintBoxSzkicPaint();
  const ui::DrawOp* okno = nullptr;
  for (const ui::DrawOp* op : c.OfKind(ui::DrawKind::Rectangle))
    if (op->Rect.Right - op->Rect.Left == 120 && op->Rect.Bottom - op->Rect.Top == 120) {
      okno = op;
      break;
    }
  ASSERT_NE(okno, nullptr) << c.Listing();
  const ui::TRect o = okno->Rect;
  // The stresses written inside the window, top first.
  std::vector<std::pair<int, double>> mpa;
  for (const ui::DrawOp* op : c.OfKind(ui::DrawKind::TextOut))
    if (op->Text.size() > 3 && op->Text.compare(op->Text.size() - 3, 3, "MPa") == 0 && op->Points.at(0).X >= o.Left &&
        op->Points.at(0).X <= o.Right && op->Points.at(0).Y >= o.Top && op->Points.at(0).Y <= o.Bottom)
      mpa.push_back({op->Points.at(0).Y, TekstNaLiczbe(Stan().Liczby, op->Text.substr(0, op->Text.size() - 3))});
  ASSERT_EQ(mpa.size(), 2u) << c.Listing();
  std::sort(mpa.begin(), mpa.end());
  EXPECT_NEAR(mpa[0].second, 18.584 + 35.902, 0.02);
  EXPECT_NEAR(mpa[1].second, 18.584 - 35.902, 0.02);
  // The hatched I: its height on the screen is the section's depth.
  const ui::DrawOp* dwuteownik = nullptr;
  for (const ui::DrawOp* op : c.OfKind(ui::DrawKind::Polygon))
    if (op->Brush.Style == ui::bsBDiagonal) dwuteownik = op;
  ASSERT_NE(dwuteownik, nullptr);
  ASSERT_EQ(dwuteownik->Points.size(), 12u);
  int gora = dwuteownik->Points[0].Y, dol = gora;
  for (const ui::TPoint& p : dwuteownik->Points) gora = std::min(gora, p.Y), dol = std::max(dol, p.Y);
  // The neutral axis across the window, 0.2588 of the depth below the
  // middle: on the side of the compressed bottom flange.
  const int oczekiwane = o.Top + 60 + static_cast<int>(std::lround(0.2588 * (dol - gora)));
  const ui::DrawOp* os = nullptr;
  for (const ui::DrawOp* op : c.OfKind(ui::DrawKind::LineTo))
    if (op->Points.size() == 2 && op->Points[0].X == o.Left && op->Points[1].X == o.Right &&
        op->Points[0].Y == op->Points[1].Y)
      os = op;
  ASSERT_NE(os, nullptr) << c.Listing();
  EXPECT_NEAR(os->Points[0].Y, oczekiwane, 1) << "the middle " << o.Top + 60 << ", the depth " << dol - gora;
  EXPECT_TRUE(wiadomosci.empty()) << wiadomosci[0].tekst;
}

}  // namespace
}  // namespace qd6::wyniki::testy
