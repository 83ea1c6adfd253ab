// A solved two-span beam handed from the results program to the calculator:
// the input form filled from the bars, the calculation, the results window
// with its read-out, a picked section's limit-state report on the clipboard
// and on paper.
#include <fstream>

#include "results/design/kalkulator/rysunek_raportu.h"
#include "results/design/kalkulator/wspolna_strona.h"
#include "results/design/kalkulator/tests/zadanie_kalkulatora.h"
#include "ui/canvas_recording.h"

namespace qd6::zelbet::test {
namespace {

class KalkulatorBelki : public ZadanieKalkulatora {};

bool Zawiera(const std::string& t, const std::string& s) { return t.find(s) != std::string::npos; }

// The mouse over the member at abscissa x of the window's picture.
void NadX(TForm3& r, double x) {
  const TRysunekWynikow& w = r.Rysunek;
  r.Image1.MouseMove(0, w.PoczatekX + static_cast<int>(std::lround(w.Skala * x)), w.GoraBelki + 5);
}

TEST_F(KalkulatorBelki, DwuprzeslowaBelkaOdPretowDoRaportuPrzekroju) {
  ASSERT_NO_FATAL_FAILURE(BelkaDwuprzeslowa());
  int obliczen = 0;
  std::string schowek, schowekSgu;
  akcje["TForm6"] = [&](ui::Form& f) {
    auto& d = static_cast<TForm6&>(f);
    // The section and the concrete of the bars, the two spans of the chain.
    EXPECT_EQ(d.Caption(), "Wymiarowanie pręta żelbetowego - Dane początkowe");
    EXPECT_EQ(d.Edit7.Text(), "0,50");
    EXPECT_EQ(d.Edit4.Text(), "0,30");
    EXPECT_EQ(d.Edit3.Text(), "0,30");
    EXPECT_EQ(d.ComboBox1.Text(), "B25");
    EXPECT_EQ(d.Edit2.Text(), "Belka B1");
    EXPECT_EQ(d.StatusBar1.Panels[1].Text, "Długość pręta: 6,0+6,0=12,0m");
    EXPECT_EQ(d.NazwaRodzajuPreta, "ZGINANIE");
    ASSERT_EQ(d.K->LiczbaPrzesel, 2);
    // Span 1 alim = 6/200 = 0.030 m.
    ASSERT_EQ(d.TreeView1.Items.Count(), 6);
    EXPECT_EQ(d.TreeView1.Items.Item(1)->Text, "Ugięcie gr. = 0,030m");
    // The bars of the core's hand check: φ20 at the top, φ16 at the bottom,
    // covers of 30 mm, bars laid out in layers.
    d.Edit9.SetText("20");
    d.Edit11.SetText("0,03");
    d.Edit12.SetText("0,03");
    d.CheckBox1.SetChecked(true);
    d.ToolButton1.Click();
    EXPECT_FALSE(d.ToolButton5.Enabled()) << "the activation after the results window disables \"Wyniki\"";
    // Again with both serviceability checks.
    d.CheckBox2.SetChecked(true);
    d.CheckBox3.SetChecked(true);
    d.ToolButton1.Click();
    d.ToolButton3.Click();
  };
  akcje["TForm3"] = [&](ui::Form& f) {
    auto& r = static_cast<TForm3&>(f);
    const TWynikiKalkulatora& W = r.Rysunek.W;
    ++obliczen;
    if (obliczen == 1) {
      // Span 1, point 9 (x = 2.16): M = 87.5 kNm between the places at 2.0
      // and 2.5 -> 3 bars φ16 (2 carry 63.72, 3 carry 93.96 kNm). Point 25
      // at the middle support: M = -157.5 kNm -> 4 bars φ20 (3 carry 141.37,
      // 4 carry 180.98 kNm). The second span mirrors the first.
      EXPECT_EQ(W.PunktyWyniku[1][9].LiczbaDolnych, 3);
      EXPECT_EQ(W.PunktyWyniku[1][9].LiczbaGornych, 0);
      EXPECT_EQ(W.PunktyWyniku[1][25].LiczbaGornych, 4);
      EXPECT_EQ(W.PunktyWyniku[1][25].LiczbaDolnych, 0);
      EXPECT_EQ(W.PunktyWyniku[2][0].LiczbaGornych, 4);
      EXPECT_EQ(W.PunktyWyniku[2][16].LiczbaDolnych, 3);
    }
    EXPECT_EQ(r.Caption(), "Wymiarowanie pręta żelbetowego - Wyniki obliczeń");
    EXPECT_FALSE(r.RadioButton2.Visible()) << "no torsion view without torsion";

    // The read-out at midspan x = 3.0: the two full-length bars and the
    // third one of the span, no top bars; stirrups at the largest spacing
    // 0.75 · 0.9 · 0.5 = 0.3375 m. (With the serviceability checks the
    // crack widths ask for more bars.)
    const int nd = obliczen == 1 ? 3 : W.PunktyWyniku[1][12].LiczbaDolnych;
    NadX(r, 3.0);
    EXPECT_EQ(r.StatusBar1.Panels[1].Text, "X=3,000m");
    EXPECT_EQ(r.StatusBar1.Panels[2].Text, "Nd=" + std::to_string(nd) + "szt");
    EXPECT_EQ(r.StatusBar1.Panels[3].Text, "Ng=0szt");
    if (obliczen == 1) { EXPECT_EQ(r.StatusBar1.Panels[4].Text, "Sw=338mm"); }
    // Off the member nothing is read.
    r.Image1.MouseMove(0, 2, 2);
    EXPECT_EQ(r.StatusBar1.Panels[1].Text, "");
    r.Image1.DblClick();
    EXPECT_EQ(r.WybraneOkna[0], nullptr) << "a double click off the member picks nothing";

    NadX(r, 3.0);
    r.Image1.DblClick();
    ASSERT_NE(r.WybraneOkna[0], nullptr);
    TForm8& raport = *r.WybraneOkna[0];
    EXPECT_TRUE(raport.Visible());
    EXPECT_EQ(raport.Caption(), "A-A    X=3,000m");
    EXPECT_EQ(raport.Dane.LiczbaDolnych, nd);
    EXPECT_EQ(raport.Dane.LiczbaGornych, 0);
    EXPECT_FALSE(raport.SpinEdit1.Visible()) << "a beam has no combination number";

    // The report's scheme: three φ16 bars of the bottom layer, centres
    // c + φ/2 = 38 mm from the faces, 36 mm apart (φ + 20 mm); at 264 px/m
    // in the 132-pixel square at (11, 44), centre (77, 110): bars at
    // x = 77 ± 0.112·264 and 77 + 0.076·264, y = 110 + 0.212·264.
    if (obliczen == 1) {
      ui::RecordingCanvas schemat(220, 220);
      TCel ekran;
      RysujSchematZbrojenia(schemat, 220, 220, ekran, raport.Dane, Strakon());
      std::vector<ui::TRect> prety;
      for (const ui::DrawOp* e : schemat.OfKind(ui::DrawKind::Ellipse)) prety.push_back(e->Rect);
      const std::vector<ui::TRect> oczekiwane = {{105, 164, 109, 168}, {45, 164, 49, 168}, {95, 164, 99, 168}};
      EXPECT_EQ(prety, oczekiwane);
    }

    raport.SpeedButton2.Click();
    (obliczen == 1 ? schowek : schowekSgu) = ui::GetClipboard().AsText();
    EXPECT_TRUE(ui::GetClipboard().HasBitmap());
    raport.SpeedButton1.Click();
    EXPECT_EQ(CzytajLicznikCwiartek(folder_.string()), obliczen) << "one quarter of the shared page a report";
    r.Close();
  };
  TBelkaDoKalkulatora b;
  b.Prety = {1, 2};
  b.WariantDlugotrwaly = 1;
  b.Opis = "Belka B1";
  ASSERT_TRUE(PrzekazBelkeDoKalkulatora(wyniki::Stan(), b));
  for (const auto& w : wiadomosci) ADD_FAILURE() << w.naglowek << ": " << w.tekst << " " << w.linia2;
  EXPECT_EQ(obliczen, 2);

  // The report as text: the bars with their area 3·π·16²/4 = 603.19 mm²
  // and centroid 30 + 8 mm, the design moment and shear at x = 3.0:
  // M = 78.75·3 - 17.5·9 = 78.75 kNm, V = 78.75 - 35·3 = -26.25 kN.
  EXPECT_TRUE(Zawiera(schowek, "Belka B1 - Przekrój A-A    X=3,000m")) << schowek;
  EXPECT_TRUE(Zawiera(schowek, "As1=6,032cm2 (3#16); a1=38mm")) << schowek;
  EXPECT_TRUE(Zawiera(schowek, "Stan graniczny nośności - ZGINANIE")) << schowek;
  EXPECT_TRUE(Zawiera(schowek, "kNm > Msd=78,75kNm")) << schowek;
  EXPECT_TRUE(Zawiera(schowek, "Stan graniczny nośności - ŚCINANIE")) << schowek;
  EXPECT_TRUE(Zawiera(schowek, "Vsd=26,25kN < Vrd")) << schowek;
  EXPECT_FALSE(Zawiera(schowek, "RYSA PROSTOPADŁA")) << "serviceability off in the first run";
  // With the serviceability checks the characteristic (long-term) moment of
  // the permanent case, 78.75 kNm, is far above the cracking moment
  // fctm·b·h²/6 ≈ 27.5 kNm; alim = 6/200.
  EXPECT_TRUE(Zawiera(schowekSgu, "Stan graniczny użytkowalności - RYSA PROSTOPADŁA")) << schowekSgu;
  EXPECT_TRUE(Zawiera(schowekSgu, "Mk1=78,75kNm > Mcr1=")) << schowekSgu;
  EXPECT_TRUE(Zawiera(schowekSgu, "wk1=")) << schowekSgu;
  EXPECT_TRUE(Zawiera(schowekSgu, "Stan graniczny użytkowalności - UGIĘCIE (dla x=")) << schowekSgu;
  EXPECT_TRUE(Zawiera(schowekSgu, "m < alim=0,030m")) << schowekSgu;

  // Two reports took two quarters; closing the calculator printed the page
  // and removed the slot file.
  EXPECT_FALSE(fs::exists(folder_ / "ind.bin"));
  std::ifstream pdf(folder_ / "wydruk.pdf", std::ios::binary);
  std::string poczatek(4, '\0');
  pdf.read(poczatek.data(), 4);
  EXPECT_EQ(poczatek, "%PDF");
  // The calculator's files in the task folder: the hand-off and the
  // preferences.
  EXPECT_TRUE(fs::exists(folder_ / "DaneBelki"));
  EXPECT_TRUE(fs::exists(folder_ / "DaneMiejsca"));
  EXPECT_TRUE(fs::exists(folder_ / "Pn2002B.dat"));
}

}  // namespace
}  // namespace qd6::zelbet::test
