// "Odczyt wartości" of bar forces and bar stresses, and "Przedział.." of the
// reaction layer, on the two-span beam of the calculator's tests (spans of
// 6 m along X, q = 35 kN/m, pinned at 1, 2 and 3, a 0.30 x 0.50 section)
// solved by the real editor store and Kalder6; the read-out started from
// the window's menu, places picked with the mouse on the picture and the
// labels read back from what the picture draws.
//
// Hand values (three-moment equation): over the middle support
// M = -qL²/8 = -157.5 kNm and V = ±5qL/8 = ±131.25 kN; in span 1
// M(x) = 3qL/8·x - qx²/2, 9qL²/128 = 88.59375 kNm at x = 3L/8 = 2.25 m,
// zero again at x = 3L/4 (d/L = 0.75); in span 2, 2.25 m from the middle
// support, M = -157.5 + 131.25·2.25 - 35·2.25²/2 = 49.21875 kNm and
// V = 131.25 - 35·2.25 = 52.5 kN. W = 0.30·0.50²/6 = 0.0125 m³, so the
// extreme fibre stress M/W is 12.6 MPa over the support and 7.0875 MPa at
// 3L/8. Reactions: 3qL/8 = 78.75 kN at the ends, 10qL/8 = 262.5 kN in the
// middle.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/liczby.h"
#include "results/okno/menu_ugiec_okna.h"
#include "results/okno/menu_widoku_okna.h"
#include "results/design/kalkulator/tests/zadanie_kalkulatora.h"
#include "results/listy/odczyt_sil.h"
#include "results/listy/odczyty.h"
#include "results/okno/plaskie/dialog_przedzialu.h"
#include "results/okno/tests/wymiarowanie_testowe.h"
#include "results/okno/warianty/warianty_okna.h"
#include "results/okno/prety/prety_okna.h"

namespace qd6::wyniki::testy {
namespace {

constexpr double q = 35, L = 6;

class OdczytySil : public zelbet::test::ZadanieKalkulatora {
 protected:
  void SetUp() override {
    ZadanieKalkulatora::SetUp();
    ASSERT_NO_FATAL_FAILURE(Model());
    f = OtworzOkno(folder_);
  }
  void TearDown() override {
    f.reset();
    ZadanieKalkulatora::TearDown();
  }
  virtual void Model() { BelkaDwuprzeslowa(q); }
  void Menu(bool wDol) {
    if (f->SpeedButtonMenu.Down() != wDol) f->SpeedButtonMenu.Click();
  }
  // The characteristic values of the variant: the loads as given.
  void Charakterystyczne() {
    if (!f->Warianty->CharakterWar.Checked()) f->Warianty->CharakterWar.Click();
  }
  void Kliknij(ui::TPoint p) {
    f->PaintBoxSzkic.MouseDown(ui::mbLeft, 0, p.X, p.Y);
    f->PaintBoxSzkic.MouseUp(ui::mbLeft, 0, p.X, p.Y);
  }
  // The screen point a fraction t along bar n from its first node.
  static ui::TPoint NaPrecie(std::int32_t n, double t) {
    const Wyniki& w = Stan();
    const TPret& p = w.ElementyPretowe.at(static_cast<std::size_t>(n - 1));
    const ui::TPoint a = w.Rysunek.PunktyEkranu.at(static_cast<std::size_t>(p.Wezel1 - 1));
    const ui::TPoint b = w.Rysunek.PunktyEkranu.at(static_cast<std::size_t>(p.Wezel2 - 1));
    return {static_cast<int>(std::lround(a.X + t * (b.X - a.X))), static_cast<int>(std::lround(a.Y + t * (b.Y - a.Y)))};
  }
  static ui::TPoint Wezel(std::int32_t n) { return Stan().Rysunek.PunktyEkranu.at(static_cast<std::size_t>(n - 1)); }
  // The texts of one fresh paint of the picture.
  std::vector<std::string> Napisy() {
    Rysunek(*f).Clear();
    f->PaintBoxSzkicPaint();
    return Rysunek(*f).Texts();
  }
  // The values of the label lines that start with `przedrostek` and end
  // with `jednostka`, in drawing order.
  static std::vector<double> Wartosci(const std::vector<std::string>& napisy, const std::string& przedrostek,
                                      const std::string& jednostka) {
    std::vector<double> v;
    for (const std::string& t : napisy)
      if (t.rfind(przedrostek, 0) == 0 && t.size() > przedrostek.size() + jednostka.size() &&
          t.compare(t.size() - jednostka.size(), jednostka.size(), jednostka) == 0)
        v.push_back(TekstNaLiczbe(Stan().Liczby, t.substr(przedrostek.size(), t.size() - przedrostek.size() - jednostka.size())));
    return v;
  }
  static bool Jest(const std::vector<std::string>& napisy, const std::string& t) {
    return std::find(napisy.begin(), napisy.end(), t) != napisy.end();
  }
  std::unique_ptr<TFormWyniki> f;
};

TEST_F(OdczytySil, ForceReadOutAtTheMiddleSupportAndAtAClickedPlaceOfTheSpan) {
  Menu(false);
  f->SpeedButtonSily.Click();
  Charakterystyczne();
  f->Prety->MomZg.Click();
  ASSERT_TRUE(f->Prety->OdczytySW.Visible());
  f->Prety->OdczytySW.Click();
  // Without "M" no dialog: the pick starts at once.
  EXPECT_EQ(std::count(pokazane.begin(), pokazane.end(), "TFormOdczytSW"), 0);
  EXPECT_EQ(Stan().Rysunek.KomunikatRysunku, "Odczyt sił wewnętrznych - wybierz miejsce");
  // A click far from every bar and node marks nothing and keeps the pick.
  Kliknij({3, 3});
  EXPECT_TRUE(Stan().Rysunek.MiejscaOdczytu.empty());
  EXPECT_TRUE(Stan().Rysunek.WyborWToku);
  // The middle support: one place for each bar meeting it, read at its end.
  Kliknij(Wezel(2));
  EXPECT_FALSE(Stan().Rysunek.WyborWToku);
  ASSERT_EQ(Stan().Rysunek.MiejscaOdczytu.size(), 2u);
  std::vector<std::string> t = Napisy();
  EXPECT_TRUE(Jest(t, "ne=1") && Jest(t, "ne=2"));
  std::vector<double> M = Wartosci(t, "Mg=", " kNm");
  ASSERT_EQ(M.size(), 2u);
  EXPECT_NEAR(M[0], -q * L * L / 8, 0.06);
  EXPECT_NEAR(M[1], -q * L * L / 8, 0.06);
  // The shown component alone: no shear line.
  EXPECT_TRUE(Wartosci(t, "T=", " kN").empty());

  // A click on span 1 at 3L/8 reads there: the span's greatest moment.
  f->Prety->OdczytySW.Click();
  Kliknij(NaPrecie(1, 3.0 / 8));
  ASSERT_EQ(Stan().Rysunek.MiejscaOdczytu.size(), 3u);
  EXPECT_NEAR(Stan().Rysunek.MiejscaOdczytu[2].Polozenie, 3.0 / 8, 0.01);
  t = Napisy();
  M = Wartosci(t, "Mg=", " kNm");
  ASSERT_EQ(M.size(), 3u);
  EXPECT_NEAR(M[2], 9 * q * L * L / 128, 0.05);
  // The labels survive a repaint; "Pokaż odczyty" hides them.
  EXPECT_EQ(Napisy(), t);
  EXPECT_TRUE(f->Prety->PokazOdczytySW.Checked());
  f->SpeedButtonSily.Click();
  ASSERT_TRUE(f->Prety->PokazOdczytySW.Visible());
  f->Prety->PokazOdczytySW.Click();
  EXPECT_TRUE(Wartosci(Napisy(), "Mg=", " kNm").empty());
  EXPECT_TRUE(wiadomosci.empty()) << wiadomosci[0].tekst;
}

// "Odczyt wartości" over the deformed model of the colour bands (full
// menu): the read-out is picked on the model as it stands, so the deformed
// model goes off before the read-out dialog opens.
TEST_F(OdczytySil, ReadOutSwitchesTheDeformedModelOff) {
  Menu(true);
  f->SpeedButtonSily.Click();
  Charakterystyczne();
  f->Prety->KolorySW.Click();
  f->SpeedButtonSily.Click();
  ASSERT_TRUE(f->Prety->UgietySW.Visible());
  f->Prety->UgietySW.Click();
  ASSERT_TRUE(Stan().Warstwa.ModelUgiety);
  // The item's check mark comes with the menu shown again.
  EXPECT_FALSE(f->Prety->UgietySW.Checked());
  f->SpeedButtonSily.Click();
  ASSERT_TRUE(f->Prety->UgietySW.Checked());
  bool wDialogu = true;
  akcje["TFormOdczytSW"] = [&](ui::Form& forma) {
    wDialogu = Stan().Warstwa.ModelUgiety;
    static_cast<TFormOdczytSW&>(forma).SpeedButtonAnuluj.Click();
  };
  f->Prety->OdczytySW.Click();
  EXPECT_EQ(std::count(pokazane.begin(), pokazane.end(), "TFormOdczytSW"), 1);
  EXPECT_FALSE(wDialogu);
  EXPECT_FALSE(Stan().Warstwa.ModelUgiety);
  f->SpeedButtonSily.Click();
  EXPECT_FALSE(f->Prety->UgietySW.Checked());
}

// "&Odcinkiem" from the first to the last support: every node along it,
// and at each node every bar meeting it read at that end: 0 at the outer
// supports, -qL²/8 on both sides of the middle one.
TEST_F(OdczytySil, TheSegmentToolReadsEveryBarEndAlongTheLine) {
  Menu(false);
  f->SpeedButtonSily.Click();
  Charakterystyczne();
  f->Prety->MomZg.Click();
  f->Prety->OdczytySW.Click();
  ASSERT_TRUE(f->OdcinekWybor.Visible());
  f->OdcinekWybor.Click();
  EXPECT_TRUE(f->OdcinekWybor.Checked());
  EXPECT_FALSE(f->OknoWybor.Checked());
  // A click on a span is no node: it neither reads there nor adds a point.
  Kliknij(NaPrecie(1, 3.0 / 8));
  Kliknij(Wezel(1));
  EXPECT_TRUE(Stan().Rysunek.MiejscaOdczytu.empty());
  EXPECT_TRUE(Stan().Rysunek.WyborWToku);
  Kliknij(Wezel(3));
  EXPECT_FALSE(Stan().Rysunek.WyborWToku);
  const auto& m = Stan().Rysunek.MiejscaOdczytu;
  ASSERT_EQ(m.size(), 4u);
  const std::vector<std::pair<std::int32_t, double>> miejsca = {{1, 0.0}, {1, 1.0}, {2, 0.0}, {2, 1.0}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(m[i].Element, miejsca[i].first) << i;
    EXPECT_EQ(m[i].Polozenie, miejsca[i].second) << i;
  }
  const std::vector<double> M = Wartosci(Napisy(), "Mg=", " kNm");
  ASSERT_EQ(M.size(), 4u);
  const double oczekiwane[4] = {0, -q * L * L / 8, -q * L * L / 8, 0};
  for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(M[i], oczekiwane[i], 0.06) << i;
  // The pick tools go with the pick.
  EXPECT_FALSE(f->OdcinekWybor.Visible());
  EXPECT_TRUE(wiadomosci.empty()) << wiadomosci[0].tekst;
}

// Every click in the dialog gives the focus back to "OK", so that the next
// key reaches its key handler: a component box, "Wartość przy węźle", the
// kind of values and "Z".
TEST_F(OdczytySil, EveryClickInTheDialogGivesTheFocusBackToOk) {
  Menu(true);
  f->SpeedButtonSily.Click();
  Charakterystyczne();
  int otwarte = 0;
  akcje["TFormOdczytSW"] = [&](ui::Form& forma) {
    auto& d = static_cast<TFormOdczytSW&>(forma);
    ++otwarte;
    ASSERT_TRUE(d.CheckBoxZz.Visible() && d.GroupBox3.Visible());
    // The distance edit shown, to hold the focus before each click.
    d.CheckBoxPrzyW.Click();
    ASSERT_TRUE(d.EditOdW.Visible());
    for (ui::Control* c : std::initializer_list<ui::Control*>{&d.CheckBoxZz, &d.RadioButtonObl, &d.RadioButtonChar,
                                                              &d.CheckBoxRys, &d.CheckBoxRys, &d.SpeedButtonZmien,
                                                              &d.CheckBoxPrzyW}) {
      if (!c->Visible()) continue;
      d.EditOdW.SetFocus();
      ASSERT_EQ(d.ActiveControl(), &d.EditOdW);
      c->Click();
      EXPECT_EQ(d.ActiveControl(), &d.ButtonOK) << c->Name();
    }
    d.SpeedButtonAnuluj.Click();
  };
  f->Prety->OdczytySW.Click();
  EXPECT_EQ(otwarte, 1);
}

TEST_F(OdczytySil, DialogReadsTheChosenComponentsAtTheKeptDistanceFromTheNearerNode) {
  Menu(true);
  f->SpeedButtonSily.Click();
  Charakterystyczne();
  int otwarte = 0;
  bool anuluj = false;
  akcje["TFormOdczytSW"] = [&](ui::Form& forma) {
    auto& d = static_cast<TFormOdczytSW&>(forma);
    ++otwarte;
    EXPECT_EQ(d.Caption(), "Odczyt sił wewnętrznych");
    if (anuluj) {
      d.SpeedButtonAnuluj.Click();
      return;
    }
    // Later openings keep what the first one stored.
    if (otwarte > 1) {
      EXPECT_TRUE(d.CheckBoxY.Checked() && d.CheckBoxZz.Checked() && d.CheckBoxPrzyW.Checked());
      EXPECT_EQ(d.EditOdW.Text(), "2,25 m");
      d.ButtonOK.Click();
      return;
    }
    // A plane beam: N, its shear and its bending moment; the full
    // read-out belongs to the envelope, the global axes to frames.
    EXPECT_TRUE(d.CheckBoxX.Visible() && d.CheckBoxY.Visible() && d.CheckBoxZz.Visible());
    EXPECT_FALSE(d.CheckBoxZ.Visible() || d.CheckBoxXx.Visible() || d.CheckBoxYy.Visible());
    EXPECT_EQ(d.CheckBoxY.Caption(), "Siła T");
    EXPECT_EQ(d.CheckBoxZz.Caption(), "Moment Mg");
    EXPECT_FALSE(d.RadioButtonPelny.Visible());
    EXPECT_TRUE(d.RadioButtonZera.Visible());
    EXPECT_FALSE(d.CheckBoxRys.Visible());
    // The component shown in the window is ticked at first.
    EXPECT_TRUE(d.CheckBoxZz.Checked());
    EXPECT_FALSE(d.CheckBoxY.Checked());
    d.CheckBoxY.Click();
    d.CheckBoxPrzyW.Click();
    EXPECT_TRUE(d.EditOdW.Visible());
    d.EditOdW.SetText("2,25");
    d.PressKey(&d.EditOdW, 13, 0, '\r');
    EXPECT_EQ(d.EditOdW.Text(), "2,25 m");
    d.ButtonOK.Click();
  };
  f->Prety->MomZg.Click();
  f->Prety->OdczytySW.Click();
  ASSERT_EQ(otwarte, 1);
  const TOpcjeOdczytu o = Stan().Listy.OpcjeOdczytuSil;
  EXPECT_EQ(std::vector<int>(o.Pola.begin(), o.Pola.begin() + 6), (std::vector<int>{0, 1, 0, 0, 0, 1}));
  EXPECT_EQ(o.Pole(12), 2);
  EXPECT_EQ(o.Pole(18), 1);
  EXPECT_DOUBLE_EQ(o.Odleglosc, 2.25);
  // A click on span 2 near the middle support reads 2.25 m from it.
  Kliknij(NaPrecie(2, 0.2));
  ASSERT_EQ(Stan().Rysunek.MiejscaOdczytu.size(), 1u);
  EXPECT_NEAR(Stan().Rysunek.MiejscaOdczytu[0].Polozenie, 2.25 / L, 1e-9);
  std::vector<std::string> t = Napisy();
  std::vector<double> M = Wartosci(t, "Mg=", " kNm"), V = Wartosci(t, "T=", " kN");
  ASSERT_EQ(M.size(), 1u);
  ASSERT_EQ(V.size(), 1u);
  EXPECT_NEAR(M[0], -157.5 + 131.25 * 2.25 - q * 2.25 * 2.25 / 2, 0.05);
  EXPECT_NEAR(V[0], 131.25 - q * 2.25, 0.05);
  // The same click near the far end reads 2.25 m from node 3.
  f->Prety->OdczytySW.Click();
  Kliknij(NaPrecie(2, 0.9));
  ASSERT_EQ(Stan().Rysunek.MiejscaOdczytu.size(), 2u);
  EXPECT_NEAR(Stan().Rysunek.MiejscaOdczytu[1].Polozenie, 1 - 2.25 / L, 1e-9);
  M = Wartosci(Napisy(), "Mg=", " kNm");
  ASSERT_EQ(M.size(), 2u);
  EXPECT_NEAR(M[1], 9 * q * L * L / 128, 0.05);

  // "Anuluj": nothing is picked and the record stays.
  anuluj = true;
  f->Prety->OdczytySW.Click();
  ASSERT_EQ(otwarte, 3);
  EXPECT_FALSE(Stan().Rysunek.WyborWToku);
  EXPECT_EQ(Stan().Listy.OpcjeOdczytuSil.Pole(12), 2);
  EXPECT_DOUBLE_EQ(Stan().Listy.OpcjeOdczytuSil.Odleglosc, 2.25);
  EXPECT_TRUE(wiadomosci.empty()) << wiadomosci[0].tekst;
}

// "Od węzła" of the displacement read-out: the bars are picked along a
// segment between two nodes, each read at the kept distance along it.
// Each span of the beam deflects as a propped cantilever (pinned at the
// outer end, fixed over the middle support):
//   v(x) = q·x·(L³ − 3·L·x² + 2·x³) / (48·EI), x from the outer end,
// EI = 30 GPa · 0.30·0.50³/12 m⁴ = 93 750 kNm², so v(2.25 m) = 2.584 mm and
// v(3.75 m) = 1.993 mm, downwards (−Y).
TEST_F(OdczytySil, DeflectionFromTheNodeAlongASegmentAndAtAClickedBar) {
  const double EI = 30e6 * 0.30 * 0.125 / 12;
  auto v = [EI](double x) { return -q * x * (L * L * L - 3 * L * x * x + 2 * x * x * x) / (48 * EI) * 1000; };
  Menu(true);
  f->SpeedButtonUgiecia.Click();
  Charakterystyczne();
  int otwarte = 0;
  akcje["TFormOdczytU"] = [&](ui::Form& forma) {
    auto& d = static_cast<TFormOdczytU&>(forma);
    ++otwarte;
    if (otwarte > 1) {
      EXPECT_TRUE(d.CheckBoxOdl.Checked());
      EXPECT_EQ(d.EditOdl.Text(), "2,25 m");
      d.CheckBoxOdl.Click();
      EXPECT_FALSE(d.EditOdl.Visible());
      // The beam has no node systems, yet unticking shows "Układ".
      EXPECT_TRUE(d.CheckBoxUklad.Visible() && d.LabelUklad.Visible());
      d.ButtonOK.Click();
      return;
    }
    ASSERT_TRUE(d.CheckBoxOdl.Visible());
    EXPECT_FALSE(d.EditOdl.Visible());
    EXPECT_FALSE(d.CheckBoxUklad.Visible());
    d.CheckBoxOdl.Click();
    EXPECT_TRUE(d.EditOdl.Visible() && d.UpDownOdl.Visible());
    d.EditOdl.SetText("2,25");
    d.PressKey(&d.EditOdl, 13, 0, '\r');
    EXPECT_EQ(d.EditOdl.Text(), "2,25 m");
    d.ButtonOK.Click();
  };
  f->MenuUgiec->OdczytyUgiec.Click();
  ASSERT_EQ(otwarte, 1);
  EXPECT_EQ(Stan().Listy.OpcjeOdczytuUgiec.Pole(18), 1);
  EXPECT_DOUBLE_EQ(Stan().Listy.OpcjeOdczytuUgiec.Odleglosc, 2.25);
  EXPECT_EQ(Stan().Rysunek.KomunikatRysunku, "Odczyt ugięć - wybierz miejsca");
  EXPECT_TRUE(f->OdcinekWybor.Checked());
  EXPECT_FALSE(f->OknoWybor.Checked());
  // A click beside every node adds no point; one segment end alone marks
  // nothing.
  Kliknij(NaPrecie(1, 0.5));
  Kliknij(Wezel(3));
  EXPECT_TRUE(Stan().Rysunek.MiejscaOdczytu.empty());
  EXPECT_TRUE(Stan().Rysunek.WyborWToku);
  // From node 3 to node 1: bar 2, then bar 1. Neither begins at node 3, so
  // each is read at its length less 2.25 m from its first node: bar 2
  // 2.25 m from the outer support, bar 1 2.25 m from the middle one.
  Kliknij(Wezel(1));
  EXPECT_FALSE(Stan().Rysunek.WyborWToku);
  const auto& m = Stan().Rysunek.MiejscaOdczytu;
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0].Element, 2);
  EXPECT_NEAR(m[0].Polozenie, 1 - 2.25 / L, 1e-9);
  EXPECT_EQ(m[1].Element, 1);
  EXPECT_NEAR(m[1].Polozenie, 1 - 2.25 / L, 1e-9);
  std::vector<double> Y = Wartosci(Napisy(), "Y=", "mm");
  ASSERT_EQ(Y.size(), 2u) << Rysunek(*f).Listing();
  EXPECT_NEAR(Y[0], v(2.25), 0.02);
  EXPECT_NEAR(Y[1], v(L - 2.25), 0.02);

  // Without "Od węzła" the window tool picks, and a click on span 1 away
  // from its nodes reads at the clicked place: 3L/8 = 2.25 m from node 1.
  f->MenuUgiec->OdczytyUgiec.Click();
  ASSERT_EQ(otwarte, 2);
  EXPECT_EQ(Stan().Listy.OpcjeOdczytuUgiec.Pole(18), 0);
  EXPECT_TRUE(f->OknoWybor.Checked());
  EXPECT_FALSE(f->OdcinekWybor.Checked());
  Kliknij(NaPrecie(1, 3.0 / 8));
  ASSERT_EQ(m.size(), 3u);
  EXPECT_EQ(m[2].Element, 1);
  EXPECT_NEAR(m[2].Polozenie, 3.0 / 8, 0.01);
  Y = Wartosci(Napisy(), "Y=", "mm");
  ASSERT_EQ(Y.size(), 3u);
  EXPECT_NEAR(Y[2], v(2.25), 0.03);
  EXPECT_TRUE(wiadomosci.empty()) << wiadomosci[0].tekst;
}

TEST_F(OdczytySil, ZeroPlacesOfTheMomentAlongAPickedBar) {
  Menu(true);
  f->SpeedButtonSily.Click();
  Charakterystyczne();
  f->Prety->MomZg.Click();
  akcje["TFormOdczytSW"] = [&](ui::Form& forma) {
    auto& d = static_cast<TFormOdczytSW&>(forma);
    d.RadioButtonZera.Click();
    // The zero places are those of the component shown.
    EXPECT_TRUE(d.CheckBoxZz.Checked());
    EXPECT_FALSE(d.CheckBoxPrzyW.Visible());
    d.ButtonOK.Click();
  };
  f->Prety->OdczytySW.Click();
  EXPECT_EQ(Stan().Listy.OpcjeOdczytuSil.Pole(12), 4);
  EXPECT_EQ(Stan().Rysunek.KomunikatRysunku, "Miejsca zerowe - wybierz pręty");
  // Whole bars are picked: a click at the middle of span 1.
  Kliknij(NaPrecie(1, 0.5));
  ASSERT_EQ(Stan().Rysunek.MiejscaOdczytu.size(), 1u);
  EXPECT_EQ(Stan().Rysunek.MiejscaOdczytu[0].Element, 1);
  const std::vector<std::string> t = Napisy();
  const std::vector<double> dl = Wartosci(t, "L=", "m");
  ASSERT_FALSE(dl.empty()) << Rysunek(*f).Listing();
  EXPECT_NEAR(dl[0], L, 1e-9);
  // The moment changes sign at 3L/4 (the walk steps 1 cm).
  const std::vector<double> d = Wartosci(t, "d/L=", "");
  EXPECT_TRUE(std::any_of(d.begin(), d.end(), [](double x) { return std::fabs(x - 0.75) <= 0.002; }))
      << Rysunek(*f).Listing();
}

TEST_F(OdczytySil, StressReadOutGivesMOverWAtTheSupportAndInTheSpan) {
  f.reset();
  ASSERT_NO_FATAL_FAILURE(PunktyNaprezen());
  f = OtworzOkno(folder_);
  Menu(false);
  f->LabelNaprezeniaClick();
  Charakterystyczne();
  f->Prety->NormalneBp.Click();
  ASSERT_TRUE(f->Prety->OdczytSB.Visible());
  f->Prety->OdczytSB.Click();
  EXPECT_EQ(Stan().Rysunek.KomunikatRysunku, "Odczyt naprężeń - wybierz miejsce");
  Kliknij(Wezel(2));
  f->Prety->OdczytSB.Click();
  Kliknij(NaPrecie(1, 3.0 / 8));
  ASSERT_EQ(Stan().Rysunek.MiejscaOdczytu.size(), 3u);
  const std::vector<std::string> t = Napisy();
  const std::vector<double> s = Wartosci(t, "Sig=", "MPa");
  ASSERT_EQ(s.size(), 3u) << Rysunek(*f).Listing();
  const double W = 0.30 * 0.50 * 0.50 / 6;
  // The greatest normal stress: the top fibre over the support, the bottom
  // one in the span, both in tension (kPa to MPa).
  EXPECT_NEAR(s[0], q * L * L / 8 / W / 1000, 0.01);
  EXPECT_NEAR(s[1], q * L * L / 8 / W / 1000, 0.01);
  EXPECT_NEAR(s[2], 9 * q * L * L / 128 / W / 1000, 0.01);
  EXPECT_TRUE(Jest(t, "ne=1") && Jest(t, "ne=2"));
  // "Pokaz odczyty" of the stress menu hides them.
  f->LabelNaprezeniaClick();
  ASSERT_TRUE(f->Prety->PokazOdczytySB.Visible());
  f->Prety->PokazOdczytySB.Click();
  EXPECT_TRUE(Wartosci(Napisy(), "Sig=", "MPa").empty());
  EXPECT_TRUE(wiadomosci.empty()) << wiadomosci[0].tekst;
}

TEST_F(OdczytySil, ReactionRangeSnapsToTheExtremesAndLeavesOutTheRest) {
  Menu(true);
  f->SpeedButtonReakcje.Click();
  Charakterystyczne();
  // The beam carries its load along -Y: the reactions are RY.
  f->ReaY.Click();
  if (!f->LiczbyRea.Checked()) f->LiczbyRea.Click();
  auto wpisz = [](TFormOd_do& d, ui::Edit& e, const std::string& t) {
    e.SetText("");
    for (char k : t) d.PressKey(&e, k == '-' ? 189 : k, 0, static_cast<ui::KeyChar>(k));
    d.PressKey(&e, 13, 0, '\r');
  };
  struct Przypadek {
    const char* opis;
    std::string maks, min;
    bool usun;
    double gorna, dolna;  // the range in force, by the snapping rule
    bool konce, srodek;   // the 78.75 kN and 262.5 kN arrows drawn
  };
  const Przypadek przypadki[] = {
      {"near both extremes", "261", "70", false, 262.5, 78.75, true, true},
      {"inside", "200", "100", false, 200, 100, false, false},
      {"the middle kept", "300", "100", false, 262.5, 100, false, true},
      {"the middle removed", "300", "100", true, 262.5, 100, true, false},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    akcje["TFormOd_do"] = [&](ui::Form& forma) {
      auto& d = static_cast<TFormOd_do&>(forma);
      // Every reaction is positive: one sign only.
      EXPECT_FALSE(d.RadioButtonPlus.Enabled());
      wpisz(d, d.EditMax, p.maks);
      wpisz(d, d.EditMin, p.min);
      if (p.usun) d.RadioButtonUs.SetChecked(true);
      d.ButtonOK.Click();
    };
    ASSERT_TRUE(f->PrzedzialRea.Visible());
    f->PrzedzialRea.Click();
    const auto& z = Stan().Rysunek.ZakresPokazany;
    EXPECT_NEAR(z[0], p.gorna, 0.01);
    EXPECT_NEAR(z[1], p.dolna, 0.01);
    const std::vector<std::string> t = Napisy();
    auto liczba = [&](double v) {
      return std::any_of(t.begin(), t.end(), [v](const std::string& s) {
        return !s.empty() && std::isdigit(static_cast<unsigned char>(s[0])) && std::fabs(TekstNaLiczbe(Stan().Liczby, s) - v) < 0.01;
      });
    };
    EXPECT_EQ(liczba(3 * q * L / 8), p.konce) << Rysunek(*f).Listing();
    EXPECT_EQ(liczba(10 * q * L / 8), p.srodek) << Rysunek(*f).Listing();
  }
  EXPECT_TRUE(wiadomosci.empty()) << wiadomosci[0].tekst;
}

}  // namespace
}  // namespace qd6::wyniki::testy

namespace qd6::wyniki::testy {
namespace {

// The same beam with a second load case (a point force of 10 kN on the
// middle support), so that the task keeps diagram sides between openings.
class StronyRzednych : public OdczytySil {
 protected:
  void Model() override {
    Zelbet();
    Zapisz(3, {{0, 0, 0}, {6, 0, 0}, {12, 0, 0}}, {Pret(1, 2), Pret(2, 3)}, {},
           {Podpora(1, 1, {0, 1}), Podpora(2, 1, {1}), Podpora(3, 1, {1})});
    TSchematObciazen s1 = Schemat(), s2 = Schemat();
    s1.LinioweNaPretach = 1;
    s1.Atrybut = Staly;
    s1.Nazwa.Ustaw("Stałe");
    s2.SilySkupione = 1;
    s2.Atrybut = Zmienny;
    s2.Nazwa.Ustaw("Użytkowe");
    for (TSchematObciazen* s : {&s1, &s2}) s->Mnoznik[0] = s->Mnoznik[1] = s->Mnoznik[2] = 1.0f;
    Schematy({s1, s2});
    ObciazenieLiniowe({0, -static_cast<float>(q), 0}, {1, 2});
    ASSERT_EQ(P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(2, {0, -10, 0}, {}, 2)}), StanPliku::Ok);
    ASSERT_NO_FATAL_FAILURE(Licz());
    ASSERT_NO_FATAL_FAILURE(OtworzWyniki());
  }
};

// "Zmiana strony": a click on span 1 puts its moment diagram on the other
// side of the beam, span 2 keeps its side; "Zakończ" keeps the sides in
// .ZKB (-1 and 1 a byte), which the window draws again when it opens the
// task anew; "Usuń zmiany" erases the file and puts every diagram back.
TEST_F(StronyRzednych, ChangedSidesOfTheDiagramsAreKeptInTheTask) {
  // The beam and its diagrams lie in XY: seen from above.
  f->MenuWidoku->RzutNaXY.Click();
  Menu(true);
  f->SpeedButtonSily.Click();
  Charakterystyczne();
  f->Prety->MomZg.Click();
  // The ordinate farthest from the beam's line over span n, with its sign
  // (screen pixels, down positive).
  auto rzedna = [&](int n) {
    ui::RecordingCanvas& c = Rysunek(*f);
    c.Clear();
    f->PaintBoxSzkicPaint();
    const Wyniki& w = Stan();
    const ui::Color czerwony = static_cast<ui::Color>(w.KoloryRysunku[KolorCzerwony]);
    const ui::Color niebieski = static_cast<ui::Color>(w.KoloryRysunku[KolorNiebieski]);
    const int y = Wezel(1).Y, x0 = Wezel(n).X, x1 = Wezel(n + 1).X;
    int d = 0;
    for (const ui::DrawOp* op : c.OfKind(ui::DrawKind::LineTo)) {
      if (op->Pen.Color != czerwony && op->Pen.Color != niebieski) continue;
      for (const ui::TPoint& p : op->Points)
        if (p.X > x0 + 2 && p.X < x1 - 2 && std::abs(p.Y - y) > std::abs(d)) d = p.Y - y;
    }
    return d;
  };
  const int przed1 = rzedna(1), przed2 = rzedna(2);
  ASSERT_NE(przed1, 0);
  ASSERT_NE(przed2, 0);
  f->SpeedButtonSily.Click();
  ASSERT_TRUE(f->Prety->StronaSW.Visible());
  f->Prety->ZmianaStrony.Click();
  EXPECT_EQ(Stan().Rysunek.KomunikatRysunku, "Wybierz pręty do odwrócenia wykresu");
  Kliknij(NaPrecie(1, 0.3));
  EXPECT_EQ(rzedna(1), -przed1);
  EXPECT_EQ(rzedna(2), przed2);
  f->SpeedButtonZakoncz.Click();
  const std::string zkb = (folder_ / "Test.ZKB").string();
  EXPECT_EQ(Bajty(zkb), (std::vector<std::uint8_t>{255, 1}));

  // Opened again by a fresh program: the kept sides are drawn under
  // "Zmiana strony".
  f.reset();
  ASSERT_NO_FATAL_FAILURE(OtworzWyniki());
  f = OtworzOkno(folder_);
  f->MenuWidoku->RzutNaXY.Click();
  Menu(true);
  f->SpeedButtonSily.Click();
  Charakterystyczne();
  f->Prety->MomZg.Click();
  EXPECT_EQ(Stan().WarstwyPretow.StronyPretow, (std::vector<std::int8_t>{-1, 1}));
  EXPECT_EQ(rzedna(1), przed1) << "two sides: as before the change";
  f->SpeedButtonSily.Click();
  f->Prety->ZmianaStrony.Click();
  f->SpeedButtonZakoncz.Click();
  EXPECT_EQ(rzedna(1), -przed1);
  EXPECT_EQ(Bajty(zkb), (std::vector<std::uint8_t>{255, 1}));
  // "Usuń zmiany": no file, both diagrams back, "Dwie strony".
  f->SpeedButtonSily.Click();
  ASSERT_TRUE(f->Prety->UsunZmianyStrony.Visible());
  f->Prety->UsunZmianyStrony.Click();
  EXPECT_FALSE(std::filesystem::exists(zkb));
  EXPECT_TRUE(f->Prety->DwieStrony.Checked());
  EXPECT_EQ(rzedna(1), przed1);
  EXPECT_TRUE(wiadomosci.empty()) << wiadomosci[0].tekst;
}

}  // namespace
}  // namespace qd6::wyniki::testy

namespace qd6::wyniki::testy {
namespace {

// The stress menu of the envelope has one normal stress item, "Normalne",
// which shows the normal stress again after a shear; a variant has its
// two sides instead.
TEST_F(OdczytySil, EnvelopeStressMenuHasOneNormalItem) {
  Menu(true);
  f->LabelNaprezeniaClick();
  EXPECT_TRUE(f->Prety->NormalneBp.Visible() && f->Prety->NormalneBm.Visible());
  EXPECT_FALSE(f->Prety->NormalneB.Visible());
  f->SpeedButtonObwiednia.Click();
  f->LabelNaprezeniaClick();
  EXPECT_FALSE(f->Prety->NormalneBp.Visible() || f->Prety->NormalneBm.Visible());
  ASSERT_TRUE(f->Prety->NormalneB.Visible());
  EXPECT_TRUE(f->Prety->NormalneB.Checked());
  f->Prety->TnaceB.Click();
  EXPECT_EQ(Stan().SkladowaNaprezenPretow, 3);
  f->LabelNaprezeniaClick();
  EXPECT_FALSE(f->Prety->NormalneB.Checked());
  f->Prety->NormalneB.Click();
  EXPECT_EQ(Stan().SkladowaNaprezenPretow, 1);
  EXPECT_TRUE(f->Prety->NormalneBp.Checked());
}

}  // namespace
}  // namespace qd6::wyniki::testy
