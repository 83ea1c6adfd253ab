// A column of a frame handed to the calculator: the compression member's
// form, the column path of the calculation, its results window and report.
#include "results/design/kalkulator/tests/zadanie_kalkulatora.h"

namespace qd6::zelbet::test {
namespace {

class KalkulatorSlupa : public ZadanieKalkulatora {};

bool ZawieraSlup(const std::string& t, const std::string& s) { return t.find(s) != std::string::npos; }

TEST_F(KalkulatorSlupa, WspornikRamyPrzechodziSciezkaSlupa) {
  // A cantilever column of a frame (type 4, plane XZ), 3 m, 0.30 x 0.30,
  // fixed at its foot; at its head 1000 kN down and 20 kN across: N = -1000
  // kN everywhere, M = 20·(3 - z), 60 kNm at the foot. The mean stress
  // 1000/0.09 kPa is far above 0.08·fck = 1600 kPa: a compression member.
  Zelbet(TRodzajMaterialu::BetonPN2002, 3, 30, 30);
  Zapisz(4, {{0, 0, 0}, {0, 0, 3}}, {Pret(1, 2)}, {}, {Podpora(1, 1, {0, 2, 4})});
  TSchematObciazen s = Schemat();
  s.SilySkupione = 1;
  s.Atrybut = Staly;
  s.Mnoznik[0] = s.Mnoznik[1] = s.Mnoznik[2] = 1.0f;
  Schematy({s});
  ASSERT_EQ(P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(2, {20, 0, -1000})}), StanPliku::Ok);
  ASSERT_NO_FATAL_FAILURE(Licz());
  ASSERT_NO_FATAL_FAILURE(OtworzWyniki());

  std::string raport;
  bool wyniki = false;
  akcje["TForm6"] = [&](ui::Form& f) {
    auto& d = static_cast<TForm6&>(f);
    EXPECT_EQ(d.NazwaRodzajuPreta, "ŚCISKANIE");
    EXPECT_EQ(d.K->RodzajPreta, 0);
    // The column's form: one diameter and cover, the sway option, no
    // flanges, 16 mm bars; the storey's buckling coefficients 1.2 and the
    // accidental eccentricities max(h/30, 0.02) = 0.02 m.
    EXPECT_TRUE(d.CheckBox11.Visible());
    EXPECT_FALSE(d.Edit3.Visible());
    EXPECT_FALSE(d.Edit10.Visible());
    EXPECT_FALSE(d.GroupBox4.Visible());
    EXPECT_EQ(d.Edit9.Text(), "16");
    EXPECT_EQ(d.Label24.Caption(), "Mimośrody");
    ASSERT_EQ(d.TreeView1.Items.Count(), 5);
    EXPECT_EQ(d.TreeView1.Items.Item(0)->Text, "Kond. 1(1,20/1,20; 0,020/0,020m)");
    EXPECT_TRUE(d.ToolButton1.Enabled());
    d.CheckBox11.SetChecked(true);  // a cantilever sways
    d.Edit9.SetText("20");
    d.ToolButton1.Click();
    // Back from the results window the form is activated again; the
    // diameter chosen stays (16 mm is the column's first value only).
    EXPECT_EQ(d.Edit9.Text(), "20");
    EXPECT_EQ(d.Edit10.Text(), "20");
    d.ToolButton3.Click();
  };
  akcje["TForm3"] = [&](ui::Form& f) {
    auto& r = static_cast<TForm3&>(f);
    wyniki = true;
    EXPECT_EQ(r.Caption(), "Wymiarowanie pręta żelbetowego - Wyniki obliczeń dla momentu Mz");
    EXPECT_EQ(r.Rysunek.W.RodzajPreta, 0);
    // Bending in one plane: one view, no biaxial check.
    EXPECT_NE(r.Rysunek.W.PrzypadekSciskania, 0);
    EXPECT_FALSE(r.RadioButton2.Visible());
    // Both faces carry bars all along the storey.
    for (int k = 0; k < PunktowPrzesla; ++k) {
      EXPECT_GT(r.Rysunek.W.PunktyWyniku[1][k].LiczbaDolnych, 0) << k;
      EXPECT_GT(r.Rysunek.W.PunktyWynikuY[1][k].LiczbaDolnych, 0) << k;
    }
    // The foot of the column.
    const TRysunekWynikow& w = r.Rysunek;
    r.Image1.MouseMove(0, w.PoczatekX + 2, w.GoraBelki + 5);
    r.Image1.DblClick();
    ASSERT_NE(r.WybraneOkna[0], nullptr);
    TForm8& o = *r.WybraneOkna[0];
    EXPECT_TRUE(o.SpinEdit1.Visible()) << "a column's report chooses the combination";
    o.SpeedButton2.Click();
    raport = ui::GetClipboard().AsText();
    o.SpinEdit1.SetValue(18);
    EXPECT_EQ(o.Zestaw(), 18);
    r.Close();
  };
  TBelkaDoKalkulatora b;
  b.Prety = {1};
  b.Opis = "Słup S1";
  ASSERT_TRUE(PrzekazBelkeDoKalkulatora(wyniki::Stan(), b));
  for (const auto& m : wiadomosci) ADD_FAILURE() << m.naglowek << ": " << m.tekst << " " << m.linia2;
  EXPECT_TRUE(wyniki) << "the column was designed and its results shown";
  // Over the envelope of the column's places its largest compression is
  // the 1000 kN of the head load (the variant's factor 1,0).
  EXPECT_NEAR(wyniki::Stan().MaksymalneSciskanieBelki, 1000.0, 1e-6);
  // The eccentric compression check of the section: the design axial force
  // of the combination, 1000 kN in compression.
  EXPECT_TRUE(ZawieraSlup(raport, "Stan graniczny nośności - ŚCISKANIE 1 kier.")) << raport;
  EXPECT_TRUE(ZawieraSlup(raport, "kN > Nsd=1000,00kN (M")) << raport;
  EXPECT_TRUE(ZawieraSlup(raport, "Stan graniczny nośności - ŚCINANIE")) << raport;
  EXPECT_FALSE(ZawieraSlup(raport, "ZGINANIE")) << raport;
}

}  // namespace
}  // namespace qd6::zelbet::test
