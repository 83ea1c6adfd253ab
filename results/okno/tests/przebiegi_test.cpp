// Courses along a chain of bars in the results window: the two-span beam
// of the calculator's tests (spans of 6 m along X, q = 35 kN/m, pinned at
// 1, 2 and 3) solved by the real Kalder6, "Przebieg" of the bar force menu,
// the chain picked by clicking its end nodes on the picture, and the
// courses window read back from what it draws and from its read-out.
//
// Hand values of the beam (three-moment equation): over the middle support
// M = -qL²/8 = -157.5 kNm; in a span M(x) = 3qL/8·x - qx²/2, greatest at
// x = 3L/8 = 2.25 m, 9qL²/128 = 88.59375 kNm; end shear 3qL/8 = 78.75 kN.
// Deflections between nodes are drawn, read and listed by the program as
// the cubic through the displacements and rotations of the bar's ends. The
// end slope of the beam is θ = qL³/(48 EI) (EI of the 0.30 x 0.50 section
// about its strong axis, E = 30 GPa: 93 750 kNm²) and the middle support
// does not turn, so the cubic of a span is θ·x·(1 - x/L)², deepest at L/3:
// 4θL/27 = qL⁴/(324 EI) = 1.493 mm.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/liczby.h"
#include "results/design/kalkulator/tests/zadanie_kalkulatora.h"
#include "results/okno/okno_przebiegow.h"
#include "results/okno/tests/wymiarowanie_testowe.h"

namespace qd6::wyniki::testy {
namespace {

constexpr double q = 35, L = 6;
constexpr double MPodpory = -q * L * L / 8;          // -157.5
constexpr double MPrzesla = 9 * q * L * L / 128;     // 88.59375
constexpr double VKonca = 3 * q * L / 8;             // 78.75
const double EI = 30e6 * 0.30 * 0.5 * 0.5 * 0.5 / 12;  // kNm²
const double fMax = q * L * L * L * L / (324 * EI) * 1000;  // mm

// What one row of the courses window shows: its base line (found by the
// row's name written at its right end) and the values written beside it.
struct Wiersz {
  int y = 0;
  int gora = 0, dol = 0;  // the band of the row
  std::vector<std::pair<double, const ui::DrawOp*>> opisy;
};

class Przebiegi : public zelbet::test::ZadanieKalkulatora {
 protected:
  void SetUp() override {
    ZadanieKalkulatora::SetUp();
    ASSERT_NO_FATAL_FAILURE(BelkaDwuprzeslowa(q));
    f = OtworzOkno(folder_);
    if (!f->SpeedButtonMenu.Down()) f->SpeedButtonMenu.Click();
  }
  void TearDown() override {
    f.reset();
    ZadanieKalkulatora::TearDown();
  }
  // A left click on node n of the picture.
  void KliknijWezel(int n) {
    const ui::TPoint p = Stan().Rysunek.PunktyEkranu.at(static_cast<std::size_t>(n - 1));
    f->PaintBoxSzkic.MouseDown(ui::mbLeft, 0, p.X, p.Y);
    f->PaintBoxSzkic.MouseUp(ui::mbLeft, 0, p.X, p.Y);
  }
  void ZacznijPrzebiegSil() {
    f->SpeedButtonSily.Click();
    ASSERT_TRUE(f->PrzebiegSW.Visible());
    f->PrzebiegSW.Click();
    ASSERT_TRUE(f->SpeedButtonZakoncz.Visible());
  }
  static ui::RecordingCanvas& Plotno(TFormPrzebiegSW& d) {
    return dynamic_cast<ui::RecordingCanvas&>(d.PaintBoxPrzebieg.Canvas());
  }
  // The row named `nazwa` and the numbers written with `jednostka` in its
  // band (between the base lines of its neighbours).
  static Wiersz CzytajWiersz(TFormPrzebiegSW& d, const std::string& nazwa, const std::string& jednostka) {
    ui::RecordingCanvas& c = Plotno(d);
    Wiersz w;
    std::vector<int> bazy;
    const int x = d.X0 + d.DlugoscOsi + c.TextWidth("0");
    for (const ui::DrawOp* op : c.OfKind(ui::DrawKind::TextOut)) {
      if (op->Points[0].X != x) continue;
      const int y = op->Points[0].Y + c.TextHeight("0") / 2;
      bazy.push_back(y);
      if (op->Text == nazwa) w.y = y;
    }
    std::sort(bazy.begin(), bazy.end());
    int od = -1000000, doY = 1000000;
    for (int b : bazy) {
      if (b < w.y) od = b;
      if (b > w.y && doY == 1000000) doY = b;
    }
    w.gora = od == -1000000 ? 0 : (od + w.y) / 2;
    w.dol = doY == 1000000 ? w.y + 1000 : (w.y + doY) / 2;
    for (const ui::DrawOp* op : c.OfKind(ui::DrawKind::TextOut)) {
      const std::string& t = op->Text;
      const int y = op->Points[0].Y;
      if (t.size() <= jednostka.size() || t.substr(t.size() - jednostka.size()) != jednostka) continue;
      if (y <= (od + w.y) / 2 || y >= (w.y + doY) / 2) continue;
      w.opisy.push_back({TekstNaLiczbe(t.substr(0, t.size() - jednostka.size())), op});
    }
    return w;
  }
  // The pixel of path position s on the window's axis.
  static int Piksel(TFormPrzebiegSW& d, double s) {
    return d.X0 + static_cast<int>(std::lround((s - d.Od) * d.DlugoscOsi / (d.Do - d.Od)));
  }
  // The middle of a written text.
  static int Srodek(TFormPrzebiegSW& d, const ui::DrawOp* op) {
    return op->Points[0].X + Plotno(d).TextWidth(op->Text) / 2;
  }
  std::unique_ptr<TFormWyniki> f;
};

TEST_F(Przebiegi, TwoSpanBeamPickedAsOneChainShowsTheClosedFormMomentsWhereTheyAre) {
  bool pokazane = false;
  akcje["TFormPrzebiegSW"] = [&](ui::Form& forma) {
    pokazane = true;
    auto& d = static_cast<TFormPrzebiegSW&>(forma);
    EXPECT_EQ(d.Caption(), "Przebiegi sił wewnętrznych");
    // While the window is open the chain is drawn thick over the picture.
    const Wyniki& w = Stan();
    EXPECT_TRUE(w.WarstwyPretow.LancuchPokazany);
    EXPECT_EQ(w.Rysunek.ZbiorWyboru, (std::vector<std::int32_t>{1, 2}));
    // A plane beam: N, T and Mg, and the displacements.
    EXPECT_TRUE(d.CheckBoxN.Visible() && d.CheckBoxTy.Visible() && d.CheckBoxMz.Visible());
    EXPECT_FALSE(d.CheckBoxTz.Visible() || d.CheckBoxMs.Visible() || d.CheckBoxMy.Visible());
    EXPECT_EQ(d.CheckBoxTy.Caption(), "T");
    EXPECT_EQ(d.CheckBoxMz.Caption(), "Mg");
    EXPECT_DOUBLE_EQ(d.Do, 2 * L);

    // The moment row: the greatest value in the first span at 3L/8, the
    // least over the middle support.
    const Wiersz m = CzytajWiersz(d, "Mg", "kNm");
    ASSERT_EQ(m.opisy.size(), 2u) << Plotno(d).Listing();
    const auto [maks, opMaks] = m.opisy[0].first > m.opisy[1].first ? m.opisy[0] : m.opisy[1];
    const auto [min, opMin] = m.opisy[0].first > m.opisy[1].first ? m.opisy[1] : m.opisy[0];
    EXPECT_NEAR(maks, MPrzesla, 0.01);
    EXPECT_NEAR(min, MPodpory, 0.06);
    EXPECT_NEAR(Srodek(d, opMaks), Piksel(d, 3 * L / 8), 1);
    EXPECT_NEAR(Srodek(d, opMin) - 10, Piksel(d, L), 1) << "the least value's label is shifted by 10 pixels";
    // Positive values written above the base line, negative below.
    EXPECT_LT(opMaks->Points[0].Y, m.y);
    EXPECT_GT(opMin->Points[0].Y, m.y);
    // The outline reaches its farthest ordinate over the middle support.
    int najdalej = 0;
    ui::TPoint gdzie{};
    for (const ui::DrawOp* op : Plotno(d).OfKind(ui::DrawKind::LineTo)) {
      const ui::TPoint p = op->Points[1];
      if (op->Pen.Color != ui::clNavy || op->Pen.Width != 1 || p.X == op->Points[0].X) continue;
      if (p.Y <= m.gora || p.Y >= m.dol || op->Points[0].Y <= m.gora || op->Points[0].Y >= m.dol) continue;
      if (std::abs(p.Y - m.y) > najdalej) {
        najdalej = std::abs(p.Y - m.y);
        gdzie = p;
      }
    }
    EXPECT_EQ(gdzie.X, Piksel(d, L));
    EXPECT_LT(gdzie.Y, m.y) << "a negative moment stands above the axis";

    // The shear: 3qL/8 at the ends, 5qL/8 either side of the middle.
    const Wiersz t = CzytajWiersz(d, "T", "kN");
    ASSERT_EQ(t.opisy.size(), 2u);
    // Four significant digits are written: 131.25 as 131,2.
    EXPECT_NEAR(std::max(t.opisy[0].first, t.opisy[1].first), 5 * q * L / 8, 0.06);
    EXPECT_NEAR(std::min(t.opisy[0].first, t.opisy[1].first), -5 * q * L / 8, 0.06);
    // No axial force: the row says so.
    EXPECT_NE(Plotno(d).FindText(" Zerowe wartości "), nullptr);
    // The axis of 12 m: ticks every 5 m, the first node's number at its
    // start and the length at its end.
    EXPECT_NE(Plotno(d).FindText("(1)"), nullptr);
    EXPECT_NE(Plotno(d).FindText("5"), nullptr);
    EXPECT_NE(Plotno(d).FindText("10"), nullptr);
    EXPECT_NE(Plotno(d).FindText("12,00m"), nullptr) << Plotno(d).Listing();

    // The read-out: a click on the picture at 2.25 m and over the support.
    d.PaintBoxPrzebieg.MouseDown(ui::mbLeft, 0, Piksel(d, 3 * L / 8), 100);
    const std::string odczyt = d.LabelOdczyt.Caption();
    const auto wartosc = [](const std::string& t, const std::string& nazwa) {
      const std::size_t i = t.find("   " + nazwa + " = ");
      return i == std::string::npos ? 1e9 : TekstNaLiczbe(t.substr(i + nazwa.size() + 6));
    };
    EXPECT_NEAR(wartosc(odczyt, "Mg"), MPrzesla, 0.01) << odczyt;
    EXPECT_NEAR(std::fabs(wartosc(odczyt, "T")), 0, 0.4) << "no shear where the moment peaks";
    d.PaintBoxPrzebieg.MouseDown(ui::mbLeft, 0, Piksel(d, L), 100);
    EXPECT_NEAR(wartosc(d.LabelOdczyt.Caption(), "Mg"), MPodpory, 0.05) << d.LabelOdczyt.Caption();
    d.PaintBoxPrzebieg.MouseDown(ui::mbLeft, 0, Piksel(d, 0), 100);
    EXPECT_NEAR(std::fabs(wartosc(d.LabelOdczyt.Caption(), "T")), VKonca, 0.01);

    // The deflection row: the deepest point of a span.
    const Wiersz u = CzytajWiersz(d, "uY", "mm");
    ASSERT_FALSE(u.opisy.empty()) << Plotno(d).Listing();
    double najnizsze = 0;
    for (const auto& [v, op] : u.opisy) najnizsze = std::min(najnizsze, v);
    EXPECT_NEAR(najnizsze, -fMax, 0.01 * fMax);
    d.ButtonAnuluj.Click();
  };
  ASSERT_NO_FATAL_FAILURE(ZacznijPrzebiegSil());
  KliknijWezel(1);
  KliknijWezel(3);
  EXPECT_TRUE(pokazane);
  for (const auto& w : wiadomosci) ADD_FAILURE() << w.naglowek << ": " << w.tekst;
  // "Anuluj" ends the pick: the tools are hidden and the status cleared.
  EXPECT_FALSE(f->SpeedButtonZakoncz.Visible());
  EXPECT_FALSE(f->OdcinekWybor.Visible());
  EXPECT_TRUE(Stan().Rysunek.KomunikatRysunku.empty());
  EXPECT_FALSE(Stan().WarstwyPretow.LancuchPokazany);
}

TEST_F(Przebiegi, RangeAndScaleChangeWhatTheRowsShow) {
  akcje["TFormPrzebiegSW"] = [&](ui::Form& forma) {
    auto& d = static_cast<TFormPrzebiegSW&>(forma);
    const int y = CzytajWiersz(d, "Mg", "kNm").y;
    // The longest hatch line of the moment row, in pixels.
    auto najdluzsza = [&] {
      int n = 0;
      for (const ui::DrawOp* op : Plotno(d).OfKind(ui::DrawKind::LineTo))
        if (op->Points[0].Y == y && op->Points[0].X == op->Points[1].X && op->Pen.Width == 1)
          n = std::max(n, std::abs(op->Points[1].Y - y));
      return n;
    };
    const int jednokrotna = najdluzsza();
    ASSERT_GT(jednokrotna, 10);
    Plotno(d).Clear();
    d.UpDownSkala.UserClick(ui::btNext);
    EXPECT_EQ(d.EditSkala.Text(), "2x");
    EXPECT_NEAR(najdluzsza(), 2 * jednokrotna, 1);

    // From 3 m to 9 m: the support moment and the span moments at the ends
    // of the range, M(3) = 78.75 kNm.
    Plotno(d).Clear();
    d.EditOd.SetText("3");
    Plotno(d).Clear();
    d.EditDo.SetText("9");
    const Wiersz m = CzytajWiersz(d, "Mg", "kNm");
    ASSERT_EQ(m.opisy.size(), 2u) << Plotno(d).Listing();
    EXPECT_NEAR(std::max(m.opisy[0].first, m.opisy[1].first), 78.75, 0.01);
    EXPECT_NEAR(std::min(m.opisy[0].first, m.opisy[1].first), MPodpory, 0.06);
    EXPECT_NE(Plotno(d).FindText("3,00"), nullptr) << "the range starts at 3 m, not at a node";
    // A range that ends before it starts is not taken.
    d.EditDo.SetText("2");
    EXPECT_DOUBLE_EQ(d.Do, 9);

    // A row unticked is not drawn.
    Plotno(d).Clear();
    d.CheckBoxMz.SetChecked(false);
    EXPECT_EQ(CzytajWiersz(d, "Mg", "kNm").y, 0);
    d.ButtonOK.Click();
  };
  ASSERT_NO_FATAL_FAILURE(ZacznijPrzebiegSil());
  KliknijWezel(1);
  KliknijWezel(3);
  // OK keeps the segment pick for the next chain.
  EXPECT_TRUE(f->SpeedButtonZakoncz.Visible());
  EXPECT_TRUE(f->OdcinekWybor.Visible() && f->OdcinekWybor.Checked());
  EXPECT_TRUE(f->ZakonczWybor.Visible());
  EXPECT_EQ(Stan().Rysunek.KomunikatRysunku, "Przebiegi sił wewnętrznych");

  // The next chain: the second span alone, picked from node 3 back to
  // node 2. Its shear is read in the bar's own axes: at the chain's start
  // (the bar's far end) the opposite of the first end's.
  double tPoczatek = 0, tKoniec = 0;
  akcje["TFormPrzebiegSW"] = [&](ui::Form& forma) {
    auto& d = static_cast<TFormPrzebiegSW&>(forma);
    EXPECT_DOUBLE_EQ(d.Do, L);
    EXPECT_NE(Plotno(d).FindText("(3)"), nullptr);
    d.PaintBoxPrzebieg.MouseDown(ui::mbLeft, 0, Piksel(d, 0), 100);
    const std::string a = d.LabelOdczyt.Caption();
    d.PaintBoxPrzebieg.MouseDown(ui::mbLeft, 0, Piksel(d, L), 100);
    const std::string b = d.LabelOdczyt.Caption();
    tPoczatek = TekstNaLiczbe(a.substr(a.find("   T = ") + 7));
    tKoniec = TekstNaLiczbe(b.substr(b.find("   T = ") + 7));
    d.ButtonAnuluj.Click();
  };
  pokazane.clear();
  KliknijWezel(3);
  KliknijWezel(2);
  ASSERT_EQ(std::count(pokazane.begin(), pokazane.end(), "TFormPrzebiegSW"), 1);
  EXPECT_NEAR(std::fabs(tPoczatek), VKonca, 0.01);
  EXPECT_NEAR(std::fabs(tKoniec), 5 * q * L / 8, 0.06);
  EXPECT_LT(tPoczatek * tKoniec, 0) << "the shear changes sign along the span";
}

TEST_F(Przebiegi, ClicksThatPickNoChainOpenNoWindowAndZakonczEndsThePick) {
  ASSERT_NO_FATAL_FAILURE(ZacznijPrzebiegSil());
  // Empty space picks nothing; the same node twice joins no bar.
  f->PaintBoxSzkic.MouseDown(ui::mbLeft, 0, 3, 3);
  f->PaintBoxSzkic.MouseUp(ui::mbLeft, 0, 3, 3);
  EXPECT_TRUE(Stan().WarstwyPretow.Wybor.PunktyWyboru.empty());
  KliknijWezel(2);
  KliknijWezel(2);
  EXPECT_TRUE(pokazane.empty());
  EXPECT_TRUE(f->SpeedButtonZakoncz.Visible()) << "the pick goes on";
  f->SpeedButtonZakoncz.Click();
  EXPECT_FALSE(f->SpeedButtonZakoncz.Visible());
  EXPECT_FALSE(Stan().WarstwyPretow.Wybor.Tryby.LancuchPrzebiegow);
  // Clicks on the picture no longer pick.
  KliknijWezel(1);
  KliknijWezel(3);
  EXPECT_TRUE(pokazane.empty());
  EXPECT_TRUE(wiadomosci.empty());
}

TEST_F(Przebiegi, DeflectionCourseShowsTheChosenComponentAlone) {
  f->SpeedButtonUgiecia.Click();
  ASSERT_TRUE(f->PrzebiegUg.Visible());
  f->YUg.Click();
  akcje["TFormPrzebiegSW"] = [&](ui::Form& forma) {
    auto& d = static_cast<TFormPrzebiegSW&>(forma);
    EXPECT_EQ(d.Caption(), "Przebieg ugięć");
    EXPECT_TRUE(d.CheckBoxUy.Checked());
    for (ui::CheckBox* c : {&d.CheckBoxN, &d.CheckBoxTy, &d.CheckBoxMz, &d.CheckBoxUx, &d.CheckBoxUz})
      EXPECT_FALSE(c->Checked()) << c->Name();
    const Wiersz u = CzytajWiersz(d, "uY", "mm");
    ASSERT_FALSE(u.opisy.empty()) << Plotno(d).Listing();
    const auto najnizszy = *std::min_element(u.opisy.begin(), u.opisy.end());
    EXPECT_NEAR(najnizszy.first, -fMax, 0.01 * fMax);
    EXPECT_NEAR(Srodek(d, najnizszy.second) - 10, Piksel(d, L / 3), 1);
    d.ButtonAnuluj.Click();
  };
  f->PrzebiegUg.Click();
  EXPECT_TRUE(f->PrzebiegUg.Checked());
  EXPECT_EQ(Stan().Rysunek.KomunikatRysunku, "Przebieg ugięć - wybierz odcinek");
  KliknijWezel(1);
  KliknijWezel(3);
  EXPECT_EQ(std::count(pokazane.begin(), pokazane.end(), "TFormPrzebiegSW"), 1);
}

}  // namespace
}  // namespace qd6::wyniki::testy
