// Courses along a chain of bars in the results window: the two-span beam
// of the calculator's tests (spans of 6 m along X, q = 35 kN/m, pinned at
// 1, 2 and 3) solved by the real Kalder6, "Przebieg" of the bar force menu,
// the chain picked by clicking its end nodes on the picture, and the
// courses window read back from what it draws and from its read-out.
//
// Hand values of the beam (three-moment equation): over the middle support
// M = -qL²/8 = -157.5 kNm; in a span M(x) = 3qL/8·x - qx²/2, greatest at
// x = 3L/8 = 2.25 m, 9qL²/128 = 88.59375 kNm; end shear 3qL/8 = 78.75 kN.
// Deflections between nodes include the sag of each bar's own bending. The
// middle support of the symmetric beam does not turn, so each span deflects
// as a beam pinned at x = 0 and fixed at x = L: EI·w'''' = q with
// w(0) = w''(0) = w(L) = w'(L) = 0 gives w = q·x·(L³ - 3L·x² + 2x³)/(48 EI),
// deepest where L³ - 9L·x² + 8x³ = 0, x = (1 + √33)/16·L = 0.4215 L, there
// 0.25998·qL⁴/(48 EI) = qL⁴/(184.6 EI); EI of the 0.30 x 0.50 section about
// its strong axis, E = 30 GPa: 93 750 kNm², so 2.621 mm.
#include <QImage>
#include <algorithm>
#include <filesystem>
#include <array>
#include <filesystem>
#include <sstream>
#include <cmath>
#include <string>
#include <vector>

#include "common/liczby.h"
#include "komunikaty/okno_podpisu.h"
#include "results/okno/menu_ugiec_okna.h"
#include "results/design/kalkulator/tests/zadanie_kalkulatora.h"
#include "common/plik_tekstowy.h"
#include "results/listy/okno_listy.h"
#include "results/okno/tests/porady_listy.h"
#include "results/okno/wykresy/okno_przebiegow.h"
#include "results/okno/wykresy/okno_wykresu.h"
#include "results/okno/tests/menu_qt.h"
#include "results/okno/tests/przebiegi_testowe.h"
#include "results/okno/tests/wymiarowanie_testowe.h"
#include "results/tests/zadanie_qt.h"
#include "testy_wsparcie/strony_pdf.h"
#include "results/okno/prety/prety_okna.h"

namespace qd6::wyniki::testy {
namespace {

namespace fs = std::filesystem;

constexpr double qPrzebiegi = 35, LPrzebiegi = 6;
constexpr double MPodpory = -qPrzebiegi * LPrzebiegi * LPrzebiegi / 8;          // -157.5
constexpr double MPrzesla = 9 * qPrzebiegi * LPrzebiegi * LPrzebiegi / 128;     // 88.59375
constexpr double VKonca = 3 * qPrzebiegi * LPrzebiegi / 8;             // 78.75
const double EI = 30e6 * 0.30 * 0.5 * 0.5 * 0.5 / 12;  // kNm²
const double xMax = (1 + std::sqrt(33.0)) / 16 * LPrzebiegi;
const double fMax = qPrzebiegi * xMax * (LPrzebiegi * LPrzebiegi * LPrzebiegi - 3 * LPrzebiegi * xMax * xMax + 2 * xMax * xMax * xMax) / (48 * EI) * 1000;  // mm

using namespace przebiegi_testy;

class Przebiegi : public zelbet::test::ZadanieKalkulatora {
 protected:
  void SetUp() override {
    ZadanieKalkulatora::SetUp();
    ASSERT_NO_FATAL_FAILURE(Model());
    f = OtworzOkno(folder_);
    if (!f->SpeedButtonMenu.Down()) f->SpeedButtonMenu.Click();
  }
  void TearDown() override {
    f.reset();
    ZadanieKalkulatora::TearDown();
  }
  virtual void Model() { BelkaDwuprzeslowa(qPrzebiegi); }
  // A left click on node n of the picture.
  void KliknijWezel(int n) {
    const ui::TPoint p = Stan().Rysunek.PunktyEkranu.at(static_cast<std::size_t>(n - 1));
    f->PaintBoxSzkic.MouseDown(ui::mbLeft, 0, p.X, p.Y);
    f->PaintBoxSzkic.MouseUp(ui::mbLeft, 0, p.X, p.Y);
  }
  void ZacznijPrzebiegSil() {
    f->SpeedButtonSily.Click();
    ASSERT_TRUE(f->Prety->PrzebiegSW.Visible());
    f->Prety->PrzebiegSW.Click();
    ASSERT_TRUE(f->SpeedButtonZakoncz.Visible());
  }
  // The middle of a written text.
  static int Srodek(TFormPrzebiegSW& d, const ui::DrawOp* op) {
    return op->Points[0].X + Plotno(d).TextWidth(op->Text) / 2;
  }
  std::unique_ptr<TFormWyniki> f;
};

TEST_F(Przebiegi, TwoSpanBeamPickedAsOneChainShowsTheClosedFormForcesWhereTheyAre) {
  bool pokazane = false;
  akcje["TFormPrzebiegSW"] = [&](ui::Form& forma) {
    pokazane = true;
    auto& d = static_cast<TFormPrzebiegSW&>(forma);
    EXPECT_EQ(d.Caption(), std::string("Przebiegi sił wewnętrznych") +
                               (Stan().Menu.CharakterWar ? " (char.)" : " (obl.)"));
    // While the window is open the chain is drawn over the picture.
    const Wyniki& w = Stan();
    EXPECT_TRUE(w.WarstwyPretow.LancuchPokazany);
    EXPECT_EQ(w.Rysunek.ZbiorWyboru, (std::vector<std::int32_t>{1, 2}));
    // A plane beam: N, V and M.
    EXPECT_TRUE(Nazwa(d, 1, "N") && Nazwa(d, 2, "V") && Nazwa(d, 3, "M")) << Plotno(d).Listing();

    // The moment row: the greatest value in the first span at 3L/8 above
    // the line, the least over the middle support on it.
    const std::vector<Opis> m = Opisy(d, 3, "kNm");
    ASSERT_EQ(m.size(), 2u) << Plotno(d).Listing();
    EXPECT_NEAR(m[1].wartosc, MPrzesla, 0.01);
    EXPECT_NEAR(m[0].wartosc, MPodpory, 0.06);
    EXPECT_NEAR(Srodek(d, m[1].op), d.Kolumna(3 * LPrzebiegi / 8), 1);
    EXPECT_NEAR(Srodek(d, m[0].op), d.Kolumna(LPrzebiegi), 1);
    EXPECT_EQ(m[1].op->Points[0].Y, 45 * 3 - 18);
    EXPECT_EQ(m[0].op->Points[0].Y, 45 * 3);
    // The hatch reaches its longest ordinate, 22 pixels up, over the support.
    const int y = 45 * 3 - 1;
    const ui::DrawOp* najdluzsza = nullptr;
    for (const ui::DrawOp* op : Plotno(d).OfKind(ui::DrawKind::LineTo)) {
      const ui::TPoint a = op->Points[0], b = op->Points[1];
      if (a.Y != y || a.X != b.X || op->Pen.Width != 1) continue;
      if (!najdluzsza || std::abs(b.Y - y) > std::abs(najdluzsza->Points[1].Y - y)) najdluzsza = op;
    }
    ASSERT_NE(najdluzsza, nullptr);
    EXPECT_EQ(najdluzsza->Points[0].X, d.Kolumna(LPrzebiegi));
    EXPECT_EQ(najdluzsza->Points[1].Y, y - 22) << "a negative moment stands above the line";

    // The shear: 5qL/8 either side of the middle support; four digits are
    // written, 131.25 as 131,2.
    const std::vector<Opis> v = Opisy(d, 2, "kN");
    ASSERT_EQ(v.size(), 2u);
    EXPECT_NEAR(v[1].wartosc, 5 * qPrzebiegi * LPrzebiegi / 8, 0.06);
    EXPECT_NEAR(v[0].wartosc, -5 * qPrzebiegi * LPrzebiegi / 8, 0.06);
    // No axial force: the row says so.
    EXPECT_NE(Plotno(d).FindText(" Zerowe wartości "), nullptr);
    // The axis of 12 m: ticks every 5 m and the length at its end.
    EXPECT_NE(Plotno(d).FindText("5"), nullptr);
    EXPECT_NE(Plotno(d).FindText("10"), nullptr);
    EXPECT_NE(Plotno(d).FindText("12m"), nullptr);

    // Read-outs by clicks: at 3L/8 the span moment and no shear, over the
    // support the support moment, at the start the end shear.
    std::vector<double> o = Odczyt(d, 3 * LPrzebiegi / 8, 3);
    EXPECT_NEAR(o[2], MPrzesla, 0.01);
    EXPECT_NEAR(o[1], 0, 0.6);
    o = Odczyt(d, LPrzebiegi, 3);
    EXPECT_NEAR(o[2], MPodpory, 0.06);
    o = Odczyt(d, 0, 3);
    EXPECT_NEAR(std::fabs(o[1]), VKonca, 0.01);
    // A place typed in the box and Enter.
    Plotno(d).Clear();
    d.EditX.SetText("2,25");
    d.PressKey(&d.EditX, 13, 0, '\r');
    EXPECT_EQ(d.EditX.Text(), "2,25 m");
    o = Odczytane(d, d.Kolumna(2.25), 3);
    EXPECT_NEAR(o[2], MPrzesla, 0.01) << Plotno(d).Listing();
    // The close box.
    d.SetModalResult(ui::mrCancel);
  };
  ASSERT_NO_FATAL_FAILURE(ZacznijPrzebiegSil());
  KliknijWezel(1);
  KliknijWezel(3);
  EXPECT_TRUE(pokazane);
  for (const auto& w : wiadomosci) ADD_FAILURE() << w.naglowek << ": " << w.tekst;
  // Closing without OK ends the pick: the tools are hidden and the status
  // cleared.
  EXPECT_FALSE(f->SpeedButtonZakoncz.Visible());
  EXPECT_FALSE(f->OdcinekWybor.Visible());
  EXPECT_TRUE(Stan().Rysunek.KomunikatRysunku.empty());
  EXPECT_FALSE(Stan().WarstwyPretow.LancuchPokazany);
}

// "Lista" of the courses window: the forces of the two-span beam place by
// place, saved as text and read back. The chain runs from 0 to 12 m; the
// middle support is listed twice, the shear jumping from -5qL/8 to +5qL/8
// under the support moment -qL²/8; the ends carry ±3qL/8 and no moment.
// Neighbouring places of equal forces are one line, so no two lines agree.
TEST_F(Przebiegi, CourseListHoldsTheSupportJumpAndTheEndShearsOnce) {
  bool lista = false;
  std::vector<std::vector<std::string>> wiersze;
  std::string podpis;
  std::vector<std::string> naglowki;
  akcje["TFormListy"] = [&](ui::Form& forma) {
    auto& l = static_cast<TFormListy&>(forma);
    lista = true;
    EXPECT_FALSE(l.CheckBoxNumery.Visible());
    EXPECT_EQ(PoradyListy(l), std::vector<std::string>{"Porada: Przebieg/Lista"});
    ui::App().DialogHandler = [this](ui::CommonDialog& d) {
      static_cast<ui::OpenDialog&>(d).Accept((folder_ / "przebieg").string());
      return true;
    };
    l.SpeedButtonZapisz.Click();
    ui::App().DialogHandler = nullptr;
    l.ButtonOK.Click();
  };
  akcje["TFormPrzebiegSW"] = [&](ui::Form& forma) {
    auto& d = static_cast<TFormPrzebiegSW&>(forma);
    ASSERT_TRUE(d.SpeedButtonLista.Visible());
    d.SpeedButtonLista.Click();
    d.SetModalResult(ui::mrCancel);
  };
  // Lists of this task write three decimals.
  Stan().NaglowekZadania.MiejscaListy = 3;
  PlikPoradList(Stan(), folder_);
  ASSERT_NO_FATAL_FAILURE(ZacznijPrzebiegSil());
  KliknijWezel(1);
  KliknijWezel(3);
  ASSERT_TRUE(lista);
  for (const auto& w : wiadomosci) ADD_FAILURE() << w.naglowek << ": " << w.tekst;
  std::vector<std::string> linie;
  ASSERT_TRUE(CzytajPlikTekstowy((folder_ / "przebieg.TXT").string(), linie));
  ASSERT_GE(linie.size(), 10u);
  const std::string wartosci = Stan().Menu.CharakterWar ? " (char.)" : " (obl.)";
  EXPECT_EQ(linie[5].substr(0, linie[5].find(';')), "Lista sił wewnętrznych" + wartosci);
  auto slowa = [](const std::string& t) {
    std::istringstream in(t);
    std::vector<std::string> v;
    for (std::string x; in >> x;) v.push_back(x);
    return v;
  };
  EXPECT_EQ(slowa(linie[6]), (std::vector<std::string>{"L[m]", "N[kN]", "V[kN]", "M[kNm]"}));
  std::vector<std::array<double, 4>> r;
  for (std::size_t i = 7; i < linie.size(); ++i) {
    const auto w = slowa(linie[i]);
    ASSERT_EQ(w.size(), 4u) << linie[i];
    r.push_back({TekstNaLiczbe(Stan().Liczby, w[0]), TekstNaLiczbe(Stan().Liczby, w[1]), TekstNaLiczbe(Stan().Liczby, w[2]), TekstNaLiczbe(Stan().Liczby, w[3])});
  }
  // The design values are the characteristic ones times the case's factor:
  // the end shear gives it.
  const double c = std::fabs(r.front()[2]) / VKonca;
  EXPECT_NEAR(r.front()[0], 0, 1e-9);
  EXPECT_NEAR(r.front()[3], 0, 0.01);
  EXPECT_NEAR(r.back()[0], 2 * LPrzebiegi, 1e-9);
  EXPECT_NEAR(std::fabs(r.back()[2]), c * VKonca, 0.01);
  EXPECT_NEAR(r.back()[3], 0, 0.01);
  int podpora = 0;
  for (std::size_t i = 0; i < r.size(); ++i) {
    EXPECT_NEAR(r[i][1], 0, 0.01);
    if (i > 0) { EXPECT_TRUE(r[i][2] != r[i - 1][2] || r[i][3] != r[i - 1][3]) << "line " << i; }
    if (std::fabs(r[i][0] - LPrzebiegi) > 1e-9) continue;
    ++podpora;
    EXPECT_NEAR(r[i][3], c * MPodpory, 0.06);
    EXPECT_NEAR(r[i][2], (podpora == 1 ? -1 : 1) * c * 5 * qPrzebiegi * LPrzebiegi / 8, 0.06);
  }
  ASSERT_EQ(podpora, 2);
}

// "Rysuj" of the courses window saves the main picture as a BMP file with
// the courses in a box at the window's place: its left and top and the
// width of its drawing scaled by the picture's width over the screen
// picture's, and as high as a twelfth of the picture a row (three rows of
// a plane beam: a quarter) and two and a half lines of text. In the box the
// moment row's ordinates are proportional to the moments on its own scale:
// the support moment qL²/8 stands up as far as the hatch reaches, the
// greatest moment of the second span 9qL²/128 down 9/16 of that.
TEST_F(Przebiegi, RysujSavesThePictureWithTheCoursesBoxAtTheWindowsPlace) {
  int lewy = 0, gora = 0, szerokosc = 0;
  akcje["TFormPodpis"] = [&](ui::Form& forma) {
    auto& p = static_cast<TFormPodpis&>(forma);
    p.RadioButtonPlik.Click();
    p.RadioButtonBMP.Click();
    p.EditPlik.SetText("Przebieg");
    p.ButtonOk.Click();
  };
  akcje["TFormPrzebiegSW"] = [&](ui::Form& forma) {
    auto& d = static_cast<TFormPrzebiegSW&>(forma);
    // The user moves the window near the picture's corner.
    d.SetLeft(30);
    d.SetTop(20);
    lewy = d.Left();
    gora = d.Top();
    szerokosc = d.PaintBoxSW.Width();
    ASSERT_TRUE(d.SpeedButtonRys.Visible());
    d.SpeedButtonRys.Click();
    d.SetModalResult(ui::mrCancel);
  };
  const int ekran = Stan().Rysunek.SzerokoscRysunku;
  ASSERT_NO_FATAL_FAILURE(ZacznijPrzebiegSil());
  KliknijWezel(1);
  KliknijWezel(3);
  for (const auto& w : wiadomosci) ADD_FAILURE() << w.naglowek << ": " << w.tekst;
  QImage obraz(QString::fromStdString((folder_ / "Przebieg.BMP").string()));
  ASSERT_FALSE(obraz.isNull()) << "no picture saved";
  auto ciemny = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= obraz.width() || y >= obraz.height()) return false;
    const QRgb c = obraz.pixel(x, y);
    return std::min({qRed(c), qGreen(c), qBlue(c)}) < 160;
  };
  const double s = static_cast<double>(obraz.width()) / ekran;
  const int x0 = static_cast<int>(std::lround(lewy * s)), y0 = static_cast<int>(std::lround(gora * s));
  const int bw = static_cast<int>(std::lround(szerokosc * s));
  const int bh = obraz.height() / 4;  // without the text lines
  // The frame: its top edge and both sides.
  int gorna = 0, lewa = 0, prawa = 0;
  for (int x = x0; x < x0 + bw; ++x) gorna += ciemny(x, y0) ? 1 : 0;
  for (int y = y0; y < y0 + bh; ++y) {
    lewa += ciemny(x0, y) ? 1 : 0;
    prawa += ciemny(x0 + bw - 1, y) || ciemny(x0 + bw - 2, y) || ciemny(x0 + bw, y) ? 1 : 0;
  }
  EXPECT_GE(gorna, bw - 3);
  EXPECT_GE(lewa, bh - 3);
  EXPECT_GE(prawa, bh - 3);
  // The long lines: dark runs across most of the box below its top edge;
  // the last row's is the moment row's.
  std::vector<std::pair<int, std::pair<int, int>>> linie;  // y and the run's ends
  for (int y = y0 + 3; y < y0 + bh + 50 && y < obraz.height(); ++y) {
    int najd = 0, od = 0;
    for (int x = x0 + 2, bieg = 0; x < x0 + bw - 2; ++x) {
      bieg = ciemny(x, y) ? bieg + 1 : 0;
      if (bieg > najd) najd = bieg, od = x - bieg + 1;
    }
    if (najd > bw / 2 && (linie.empty() || y > linie.back().first + 1)) linie.push_back({y, {od, od + najd - 1}});
  }
  // The axis, three rows and the frame's bottom edge.
  // The axis, the rows' zero lines (a row of zeros writes so across its
  // line) and the frame's bottom edge, a quarter of the picture and two and
  // a half lines of text (8 to 16 pixels a line) below its top.
  std::string znalezione;
  for (const auto& l : linie) znalezione += " " + std::to_string(l.first);
  ASSERT_GE(linie.size(), 4u) << "lines at" << znalezione;
  EXPECT_GE(linie.back().first - y0 - bh, 2.5 * 8) << znalezione;
  EXPECT_LE(linie.back().first - y0 - bh, 2.5 * 16) << znalezione;
  const auto& wiersz = linie[linie.size() - 2];
  const int zero = wiersz.first, a = wiersz.second.first, b = wiersz.second.second;
  // From the middle support (half the row) on: the farthest ordinate up
  // and, right of the written value under the support, down.
  auto bieg = [&](int x, int krok) {
    int n = 0;
    for (int y = zero + 2 * krok; ciemny(x, y); y += krok) ++n;
    return n;
  };
  int gora1 = 0, dol = 0;
  for (int x = a + (b - a) * 45 / 100; x <= b; ++x) gora1 = std::max(gora1, bieg(x, -1));
  for (int x = a + (b - a) * 60 / 100; x <= b; ++x) dol = std::max(dol, bieg(x, 1));
  ASSERT_GT(dol, 3);
  EXPECT_NEAR(static_cast<double>(gora1 + 1) / (dol + 1), (qPrzebiegi * LPrzebiegi * LPrzebiegi / 8) / MPrzesla, 0.3)
      << gora1 << " up, " << dol << " down";
}

TEST_F(Przebiegi, OkKeepsThePickAndAChainAgainstTheBarsKeepsTheBarsSigns) {
  akcje["TFormPrzebiegSW"] = [&](ui::Form& forma) { static_cast<TFormPrzebiegSW&>(forma).ButtonOK.Click(); };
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
  // (the bar's far end) the opposite sign of that at its end.
  std::vector<double> a, b;
  akcje["TFormPrzebiegSW"] = [&](ui::Form& forma) {
    auto& d = static_cast<TFormPrzebiegSW&>(forma);
    EXPECT_NE(Plotno(d).FindText("6m"), nullptr);
    a = Odczyt(d, 0, 3);
    b = Odczyt(d, LPrzebiegi, 3);
    // The up-down steps the place by 0.1 m, not past the chain's end.
    d.EditX.SetText("5,95 m");
    d.UpDownX.UserClick(ui::btNext);
    d.UpDownX.UserClick(ui::btNext);
    EXPECT_EQ(TekstNaLiczbe(Stan().Liczby, d.EditX.Text()), 6.0) << "at most the chain's end";
    d.ButtonOK.Click();
  };
  pokazane.clear();
  KliknijWezel(3);
  KliknijWezel(2);
  ASSERT_EQ(std::count(pokazane.begin(), pokazane.end(), "TFormPrzebiegSW"), 1);
  ASSERT_EQ(a.size(), 3u);
  EXPECT_NEAR(std::fabs(a[1]), VKonca, 0.01);
  EXPECT_NEAR(std::fabs(b[1]), 5 * qPrzebiegi * LPrzebiegi / 8, 0.06);
  EXPECT_LT(a[1] * b[1], 0) << "the shear changes sign along the span";
  EXPECT_NEAR(b[2], MPodpory, 0.06);
  EXPECT_NEAR(a[2], 0, 0.01);
  f->SpeedButtonZakoncz.Click();
  EXPECT_FALSE(f->SpeedButtonZakoncz.Visible());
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

// The pick tools go with the end of a pick, and each pick started after
// it offers its own again: the course shows the segment, the deflection
// list the window and the segment, the deflection arrow of a beam the
// segment alone, the side change of the diagrams the window again.
TEST_F(Przebiegi, ThePickToolsGoWithThePickAndComeBackWithTheNext) {
  auto widoczne = [&] {
    std::string s;
    for (ui::MenuItem* m : {&f->OknoWybor, &f->OdcinekWybor, &f->OdchylkaWybor, &f->ZakonczWybor})
      s += m->Visible() ? "1" : "0";
    return s;
  };
  ASSERT_NO_FATAL_FAILURE(ZacznijPrzebiegSil());
  EXPECT_EQ(widoczne(), "1111");
  f->SpeedButtonZakoncz.Click();
  EXPECT_EQ(widoczne(), "0000");

  // With "M" up the list asks for no profile.
  f->SpeedButtonMenu.Click();
  ASSERT_FALSE(f->SpeedButtonMenu.Down());
  f->SpeedButtonUgiecia.Click();
  f->MenuUgiec->ListaUgNew.Click();
  ASSERT_TRUE(Stan().Rysunek.WyborWToku);
  EXPECT_EQ(widoczne(), "1111");
  EXPECT_TRUE(f->OknoWybor.Checked());
  f->SpeedButtonZakoncz.Click();
  EXPECT_EQ(widoczne(), "0000");
  f->SpeedButtonMenu.Click();
  ASSERT_TRUE(f->SpeedButtonMenu.Down());

  f->MenuUgiec->StrzalkaUgiec.Click();
  ASSERT_TRUE(Stan().WarstwyPretow.Wybor.Tryby.StrzalkaUgiecia);
  EXPECT_EQ(widoczne(), "0111");
  f->SpeedButtonZakoncz.Click();
  EXPECT_EQ(widoczne(), "0000");

  f->SpeedButtonSily.Click();
  f->Prety->ZmianaStrony.Click();
  ASSERT_TRUE(Stan().Rysunek.WyborWToku);
  EXPECT_EQ(widoczne(), "1111");
  EXPECT_TRUE(f->OknoWybor.Checked());
  f->SpeedButtonZakoncz.Click();
  EXPECT_EQ(widoczne(), "0000");
  for (const auto& w : wiadomosci) ADD_FAILURE() << w.naglowek << ": " << w.tekst;
}

// The one case is permanent: the envelope of design values takes it with
// the partial factor 1.35 where it adds to the effect and 1.0 where it
// relieves (EN 1990), so the greatest moment is 1.35·9qL²/128 and the
// least 1.35·(-qL²/8), while over the support the maxima keep 1.0·(-qL²/8).
// Both hatches are drawn side by side, and there is no read-out.
TEST_F(Przebiegi, EnvelopeShowsTheGreatestMaximumAndTheLeastMinimum) {
  f->SpeedButtonObwiednia.Click();
  ASSERT_EQ(Stan().BiezacyWariant, 0);
  ASSERT_TRUE(Stan().Menu.RazemObw);
  akcje["TFormPrzebiegSW"] = [&](ui::Form& forma) {
    auto& d = static_cast<TFormPrzebiegSW&>(forma);
    EXPECT_EQ(d.Caption(), std::string("Przebiegi sił wewnętrznych (Max/Min)") +
                               (Stan().Menu.CharakterObw ? " (char.)" : " (obl.)"));
    EXPECT_FALSE(d.EditX.Visible());
    EXPECT_FALSE(d.SpeedButtonOdczyt.Visible());
    const std::vector<Opis> m = Opisy(d, 3, "kNm");
    ASSERT_EQ(m.size(), 2u) << Plotno(d).Listing();
    EXPECT_NEAR(m[1].wartosc, 1.35 * MPrzesla, 0.06);
    EXPECT_NEAR(m[0].wartosc, 1.35 * MPodpory, 0.06);
    // The minima hatched 2 pixels right of the maxima: over the support
    // the minimum is the row's greatest magnitude (22 pixels) and the
    // maximum 1/1.35 of it.
    const int y = 45 * 3 - 1, u = d.Kolumna(LPrzebiegi);
    int maks = 0, min = 0;
    for (const ui::DrawOp* op : Plotno(d).OfKind(ui::DrawKind::LineTo)) {
      if (op->Points[0].Y != y || op->Points[0].X != op->Points[1].X || op->Pen.Width != 1) continue;
      if (op->Points[0].X == u) maks = op->Points[1].Y - y;
      if (op->Points[0].X == u + 2) min = op->Points[1].Y - y;
    }
    EXPECT_EQ(min, -22);
    EXPECT_EQ(maks, static_cast<int>(std::lround(-22 / 1.35)));
    // A click reads nothing.
    Plotno(d).Clear();
    d.PaintBoxSW.MouseUp(ui::mbLeft, 0, u, 100);
    EXPECT_EQ(Plotno(d).Ops().size(), 0u);
    d.ButtonOK.Click();
  };
  ASSERT_NO_FATAL_FAILURE(ZacznijPrzebiegSil());
  KliknijWezel(1);
  KliknijWezel(3);
  EXPECT_EQ(std::count(pokazane.begin(), pokazane.end(), "TFormPrzebiegSW"), 1);
  for (const auto& w : wiadomosci) ADD_FAILURE() << w.naglowek << ": " << w.tekst;
}

TEST_F(Przebiegi, DeflectionCourseShowsTheChosenComponent) {
  f->SpeedButtonUgiecia.Click();
  ASSERT_TRUE(f->MenuUgiec->PrzebiegUg.Visible());
  f->MenuUgiec->YUg.Click();
  akcje["TFormPrzebiegSW"] = [&](ui::Form& forma) {
    auto& d = static_cast<TFormPrzebiegSW&>(forma);
    EXPECT_EQ(d.Caption().rfind("Przebieg ugięć (", 0), 0u) << d.Caption();
    ASSERT_EQ(d.Wiersze().size(), 1u);
    EXPECT_TRUE(Nazwa(d, 1, "uY"));
    const std::vector<Opis> u = Opisy(d, 1, "mm");
    ASSERT_FALSE(u.empty()) << Plotno(d).Listing();
    EXPECT_NEAR(u.front().wartosc, -fMax, 0.002 * fMax);
    EXPECT_NEAR(Srodek(d, u.front().op), d.Kolumna(xMax), 2);
    d.ButtonOK.Click();
  };
  f->MenuUgiec->PrzebiegUg.Click();
  EXPECT_TRUE(f->MenuUgiec->PrzebiegUg.Checked());
  EXPECT_EQ(Stan().Rysunek.KomunikatRysunku, "Przebieg ugięć - wybierz odcinek");
  KliknijWezel(1);
  KliknijWezel(3);
  EXPECT_EQ(std::count(pokazane.begin(), pokazane.end(), "TFormPrzebiegSW"), 1);
  EXPECT_EQ(Stan().Rysunek.KomunikatRysunku, "Przebieg ugięć");
  // Chosen again while checked, the course goes straight to its pick: the
  // deformed view is not built anew, so the wire outline switched off by
  // the user stays off.
  f->ZarysDruciany.Click();
  ASSERT_FALSE(f->ZarysDruciany.Checked());
  f->MenuUgiec->PrzebiegUg.Click();
  EXPECT_FALSE(f->ZarysDruciany.Checked());
  EXPECT_TRUE(f->MenuUgiec->YUg.Checked());
  EXPECT_EQ(Stan().Rysunek.KomunikatRysunku, "Przebieg ugięć - wybierz odcinek");
}

// The deflection course is picked over the deformed model; "Zakończ" ends
// its pick and switches the deformed model off, "Widok" of the deflection
// menu puts it back. A force course's end leaves the model as it was.
TEST_F(Przebiegi, ZakonczAfterADeflectionCourseSwitchesTheDeformedModelOff) {
  f->SpeedButtonUgiecia.Click();
  f->MenuUgiec->YUg.Click();
  akcje["TFormPrzebiegSW"] = [&](ui::Form& forma) { static_cast<TFormPrzebiegSW&>(forma).ButtonOK.Click(); };
  f->MenuUgiec->PrzebiegUg.Click();
  ASSERT_TRUE(Stan().Warstwa.ModelUgiety);
  KliknijWezel(1);
  KliknijWezel(3);
  ASSERT_EQ(std::count(pokazane.begin(), pokazane.end(), "TFormPrzebiegSW"), 1);
  EXPECT_TRUE(Stan().Warstwa.ModelUgiety) << "the pick goes on over the deformed model";
  f->SpeedButtonZakoncz.Click();
  EXPECT_FALSE(Stan().WarstwyPretow.Wybor.Tryby.LancuchPrzebiegow);
  EXPECT_FALSE(Stan().Warstwa.ModelUgiety);
  EXPECT_TRUE(Stan().Warstwa.Ugiecia) << "the deflection layer stays";
  f->MenuUgiec->WidokUgiec.Click();
  EXPECT_TRUE(Stan().Warstwa.ModelUgiety);

  // The force course over the deformed model (Ctrl+U): its end keeps it.
  ASSERT_NO_FATAL_FAILURE(ZacznijPrzebiegSil());
  if (!Stan().Warstwa.ModelUgiety) f->PressKey(&f->ButtonZamknij, 'U', ui::ssCtrl, 21);
  ASSERT_TRUE(Stan().Warstwa.ModelUgiety);
  KliknijWezel(1);
  KliknijWezel(3);
  f->SpeedButtonZakoncz.Click();
  EXPECT_FALSE(Stan().WarstwyPretow.Wybor.Tryby.LancuchPrzebiegow);
  EXPECT_TRUE(Stan().Warstwa.ModelUgiety);
  for (const auto& w : wiadomosci) ADD_FAILURE() << w.naglowek << ": " << w.tekst;
}


// Single-bar beams of the 0.30 x 0.50 section (E = 30 GPa, L = 6 m) solved
// by Kalder6, their deflection course read back: the greatest deflection
// and its place. Hand values of the beam tables: simply supported under q,
// 5qL⁴/(384 EI) at mid-span; fixed at both ends, qL⁴/(384 EI) at mid-span;
// a cantilever with a tip load P, PL³/(3 EI) at the tip; simply supported
// with P at mid-span (a node there), PL³/(48 EI). EI about the strong axis
// 0.30·0.50³/12·30e6 = 93 750 kNm², about the weak one 0.50·0.30³/12·30e6
// = 33 750 kNm².
struct BelkaJednoprzeslowa {
  const char* nazwa;
  int typ;                        // model type
  bool wezelWSrodku;              // two bars with a node at mid-span
  std::vector<int> stopnie1, stopnie2;  // held at the first and the last node
  std::array<float, 3> q, P;  // uniform load on the bars; force at the last node (or the middle one)
  bool skladowaZ;                 // the course of uZ, else of uY
  double f;                       // mm, hand value (downwards, negative)
  double x;                       // its place, m
};

void PrintTo(const BelkaJednoprzeslowa& b, std::ostream* o) { *o << b.nazwa; }

const double EIz = 30e6 * 0.30 * 0.5 * 0.5 * 0.5 / 12, EIy = 30e6 * 0.5 * 0.3 * 0.3 * 0.3 / 12;
const BelkaJednoprzeslowa Belki[] = {
    {"SwobodniePodpartaQ", 3, false, {0, 1}, {1}, {0, -35, 0}, {}, false, -5 * 35 * 1296 / (384 * EIz) * 1000, 3},
    {"UtwierdzonaQ", 3, false, {0, 1, 5}, {0, 1, 5}, {0, -35, 0}, {}, false, -35 * 1296 / (384 * EIz) * 1000, 3},
    {"WspornikSilaNaKoncu", 3, false, {0, 1, 5}, {}, {}, {0, -10, 0}, false, -10 * 216 / (3 * EIz) * 1000, 6},
    {"SwobodniePodpartaSilaWSrodku", 3, true, {0, 1}, {1}, {}, {0, -10, 0}, false, -10 * 216 / (48 * EIz) * 1000, 3},
    // In a space frame the bar's y axis stands vertical: a load along Z
    // bends it about the strong axis, one along Y about the weak one.
    {"RamaPrzestrzennaQWzdluzZ", 6, false, {0, 1, 2, 3}, {1, 2}, {0, 0, -35}, {}, true,
     -5 * 35 * 1296 / (384 * EIz) * 1000, 3},
    {"RamaPrzestrzennaQWzdluzY", 6, false, {0, 1, 2, 3}, {1, 2}, {0, -35, 0}, {}, false,
     -5 * 35 * 1296 / (384 * EIy) * 1000, 3},
};

class UgieciaBelek : public Przebiegi, public ::testing::WithParamInterface<BelkaJednoprzeslowa> {
 protected:
  void Model() override {
    const BelkaJednoprzeslowa& b = GetParam();
    Zelbet();
    std::vector<TWezel> wezly{{0, 0, 0}, {6, 0, 0}};
    std::vector<TPret> prety{Pret(1, 2)};
    if (b.wezelWSrodku) {
      wezly = {{0, 0, 0}, {3, 0, 0}, {6, 0, 0}};
      prety = {Pret(1, 2), Pret(2, 3)};
    }
    ostatni = static_cast<int>(wezly.size());
    std::vector<TPodpora> podpory{Podpora(1, 1, b.stopnie1)};
    if (!b.stopnie2.empty()) podpory.push_back(Podpora(ostatni, 1, b.stopnie2));
    Zapisz(b.typ, wezly, prety, {}, podpory);
    TSchematObciazen s = Schemat();
    s.Atrybut = Staly;
    s.Mnoznik[0] = s.Mnoznik[1] = s.Mnoznik[2] = 1.0f;
    s.Nazwa.Ustaw("Stałe");
    if (b.q != std::array<float, 3>{}) {
      s.LinioweNaPretach = 1;
      ObciazenieLiniowe(b.q, b.wezelWSrodku ? std::vector<int>{1, 2} : std::vector<int>{1});
    }
    if (b.P != std::array<float, 3>{}) {
      s.SilySkupione = 1;
      ASSERT_EQ(P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(b.wezelWSrodku ? 2 : ostatni, b.P)}),
                StanPliku::Ok);
    }
    Schematy({s});
    ASSERT_NO_FATAL_FAILURE(Licz());
    ASSERT_NO_FATAL_FAILURE(OtworzWyniki());
  }
  int ostatni = 2;
};

TEST_P(UgieciaBelek, CourseShowsTheBeamTableDeflection) {
  const BelkaJednoprzeslowa& b = GetParam();
  f->SpeedButtonUgiecia.Click();
  (b.skladowaZ ? f->MenuUgiec->ZUg : f->MenuUgiec->YUg).Click();
  bool pokazany = false;
  akcje["TFormPrzebiegSW"] = [&](ui::Form& forma) {
    auto& d = static_cast<TFormPrzebiegSW&>(forma);
    pokazany = true;
    const std::vector<Opis> u = Opisy(d, 1, "mm");
    ASSERT_FALSE(u.empty()) << Plotno(d).Listing();
    const Opis& m = *std::min_element(u.begin(), u.end(), [](const Opis& a, const Opis& c) { return a.wartosc < c.wartosc; });
    EXPECT_NEAR(m.wartosc, b.f, 0.002 * std::fabs(b.f) + 0.0005);
    // A label at the end of the course is kept inside the window.
    if (b.x < 6) { EXPECT_NEAR(Srodek(d, m.op), d.Kolumna(b.x), 2); }
    d.ButtonOK.Click();
  };
  f->MenuUgiec->PrzebiegUg.Click();
  KliknijWezel(1);
  KliknijWezel(ostatni);
  EXPECT_TRUE(pokazany);
  for (const auto& w : wiadomosci) ADD_FAILURE() << w.naglowek << ": " << w.tekst;
}

// A plane portal frame (in XZ) picked as one chain by the polyline tool:
// columns 4 m high on pinned feet at x = 0 and x = 6, the beam 6 m long between their
// heads, every bar the 0.30 x 0.50 section (E = 30 GPa), q = 10 kN/m on the
// beam. The right column is defined from its foot up, so the chain (foot
// 1, head 2, head 3, foot 4) runs against it. By the force method with the
// feet's horizontal thrust H as the unknown (bending of all bars and the
// beam's shortening): H = (h q L³/12/EI) / ((2h³/3 + h²L)/EI + L/EA), so
// about 5.19 kN; the corner moments −H h, the beam's middle qL²/8 − H h,
// the columns' axial force −qL/2, the beam's −H. Stations along the
// chain: the left column 0 to 4 m, the beam 4 to 10 m, the right column
// 10 to 14 m.
class PrzebiegRamy : public Przebiegi {
 protected:
  void Model() override {
    Zelbet();
    Zapisz(4, {{0, 0, 0}, {0, 0, kHRamy}, {kLRamy, 0, kHRamy}, {kLRamy, 0, 0}}, {Pret(1, 2), Pret(2, 3), Pret(4, 3)}, {},
           {Podpora(1, 1, {0, 2}), Podpora(4, 1, {0, 2})});
    ObciazenieStale(kQRamy, {2}, {0, 0, -1});
    ASSERT_NO_FATAL_FAILURE(Licz());
    ASSERT_NO_FATAL_FAILURE(OtworzWyniki());
  }
  static constexpr double kHRamy = 4, kLRamy = 6, kQRamy = 10;
  static double Parcie() {
    const double EIr = 30e6 * 0.30 * 0.5 * 0.5 * 0.5 / 12, EAr = 30e6 * 0.30 * 0.5;
    const double d10 = kHRamy * kQRamy * kLRamy * kLRamy * kLRamy / 12 / EIr;
    const double d11 = (2 * kHRamy * kHRamy * kHRamy / 3 + kHRamy * kHRamy * kLRamy) / EIr + kLRamy / EAr;
    return d10 / d11;
  }
};

TEST_F(PrzebiegRamy, ChainRoundAPortalFrameShowsTheFrameForcesAtTheirStations) {
  const double H = Parcie(), Mn = -H * kHRamy, Ms = kQRamy * kLRamy * kLRamy / 8 - H * kHRamy;
  ASSERT_NEAR(H, 5.1876, 0.001);
  bool pokazane = false;
  akcje["TFormPrzebiegSW"] = [&](ui::Form& forma) {
    pokazane = true;
    auto& d = static_cast<TFormPrzebiegSW&>(forma);
    EXPECT_EQ(Stan().Rysunek.ZbiorWyboru, (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_NE(Plotno(d).FindText("14m"), nullptr) << Plotno(d).Listing();
    // The moment row's extremes: the beam's middle at 7 m above the line,
    // the least the corner moment at the first corner, 4 m (the leftmost of
    // the equal corner values).
    const std::vector<Opis> m = Opisy(d, 3, "kNm");
    ASSERT_EQ(m.size(), 2u) << Plotno(d).Listing();
    EXPECT_NEAR(m[1].wartosc, Ms, 0.06);
    EXPECT_NEAR(Srodek(d, m[1].op), d.Kolumna(kHRamy + kLRamy / 2), 1);
    EXPECT_NEAR(m[0].wartosc, Mn, 0.06);
    EXPECT_NEAR(Srodek(d, m[0].op), d.Kolumna(kHRamy), 1);
    // The axial force: the columns carry the beam's load, the least value.
    const std::vector<Opis> n = Opisy(d, 1, "kN");
    ASSERT_FALSE(n.empty()) << Plotno(d).Listing();
    EXPECT_NEAR(n.front().wartosc, -kQRamy * kLRamy / 2, 0.06);
    // Read-outs by clicks at five stations: N, V (its size: each bar keeps
    // its own sign) and M, by hand at the station of the clicked pixel
    // column (within a pixel, 14 m / 488 px, of the one aimed at).
    auto NaRecznie = [&](double s) {
      struct {
        double N, V, M;
      } r{};
      if (s <= kHRamy || s >= kHRamy + kLRamy) {
        const double y = s <= kHRamy ? s : 2 * kHRamy + kLRamy - s;
        r = {-kQRamy * kLRamy / 2, H, -H * y};
      } else {
        const double x = s - kHRamy;
        r = {-H, kQRamy * (kLRamy / 2 - x), kQRamy * x * (kLRamy - x) / 2 + Mn};
      }
      return r;
    };
    for (double cel : {2.0, kHRamy + 1.5, kHRamy + kLRamy / 2, kHRamy + 4.5, kHRamy + kLRamy + 2}) {
      SCOPED_TRACE(cel);
      const double s = d.Miejsce(d.Kolumna(cel));
      ASSERT_NEAR(s, cel, 14.0 / 400);
      const auto r = NaRecznie(s);
      const std::vector<double> o = Odczyt(d, cel, 3);
      EXPECT_NEAR(o[0], r.N, 0.06);
      EXPECT_NEAR(std::fabs(o[1]), std::fabs(r.V), 0.06);
      // The right column's moment in its own axes, against the chain.
      if (s > kHRamy + kLRamy) {
        EXPECT_NEAR(std::fabs(o[2]), std::fabs(r.M), 0.06);
      } else {
        EXPECT_NEAR(o[2], r.M, 0.06);
      }
    }
    d.ButtonOK.Click();
  };
  ASSERT_NO_FATAL_FAILURE(ZacznijPrzebiegSil());
  f->LamanaWybor.Click();
  ASSERT_TRUE(f->LamanaWybor.Checked());
  for (int n : {1, 2, 3, 4}) KliknijWezel(n);
  EXPECT_FALSE(pokazane) << "the polyline goes on until the right button";
  const ui::TPoint p = Stan().Rysunek.PunktyEkranu.at(3);
  f->PaintBoxSzkic.MouseDown(ui::mbRight, 0, p.X, p.Y);
  f->PaintBoxSzkic.MouseUp(ui::mbRight, 0, p.X, p.Y);
  EXPECT_TRUE(pokazane);
  for (const auto& w : wiadomosci) ADD_FAILURE() << w.naglowek << ": " << w.tekst;
}

// The same frame in real Qt windows, every step a real mouse event: "Siły"
// and "Przebieg" of its popup, the beam picked by clicks on its nodes, the
// courses window shown, "Rysuj" printed to a PDF and then saved as a BMP,
// "OK"; then the deflection diagram of the beam, printed and saved the same
// way from its "[R]ysuj" and a click where its sketch goes, "OK". After each
// window the main window goes on answering: the pick ends by its
// "Zakończ".
class PrzebiegIWykresQt : public ZadanieQt<PrzebiegRamy> {
 protected:
  // The Qt backend before the results window is opened.
  void SetUp() override {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ui::qt::EnsureWidgetApplication();
    ui::App().SetBackend(ui::qt::MakeQtBackend());
    PrzebiegRamy::SetUp();
  }
  void TearDown() override {
    PrzebiegRamy::TearDown();
    ui::App().SetBackend(ui::MakeHeadlessBackend());
  }
  void KliknijWezelQt(int n) {
    const ui::TPoint p = Stan().Rysunek.PunktyEkranu.at(static_cast<std::size_t>(n - 1));
    Kliknij(ui::qt::WidgetOf(f->PaintBoxSzkic), QPointF(p.X, p.Y));
    ui::App().ProcessMessages();
  }
  // The caption dialog of a picture answered with real clicks: to the
  // printer (a PDF file here) or to a BMP file named `plik`.
  void Podpis(const std::string& plik) {
    akcje["TFormPodpis"] = [plik](ui::Form& forma) {
      auto& p = static_cast<TFormPodpis&>(forma);
      if (plik.empty()) {
        Klik(p.RadioButtonDruk);
      } else {
        Klik(p.RadioButtonPlik);
        Klik(p.RadioButtonBMP);
        p.EditPlik.SetText(plik);
      }
      Klik(p.ButtonOk);
    };
  }
  // The main window answers: "Zakończ" ends the pick.
  void ZakonczWyborQt() {
    ASSERT_TRUE(f->SpeedButtonZakoncz.Visible());
    Klik(f->SpeedButtonZakoncz);
    EXPECT_FALSE(f->SpeedButtonZakoncz.Visible());
    EXPECT_FALSE(Stan().Rysunek.WyborWToku);
  }
  OdpowiedziMenuQt menu;
};

TEST_F(PrzebiegIWykresQt, CoursesAndDiagramWindowsPrintSaveAndGiveTheMainWindowBack) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  Stan().Rysunek.Strona.PokazStroneRysunkow = false;
  ui::Printer& drukarka = ui::GetPrinter();
  const std::filesystem::path pdf1 = folder_ / "przebieg.pdf", pdf2 = folder_ / "wykres.pdf";

  bool pokazane = false;
  akcje["TFormPrzebiegSW"] = [&](ui::Form& forma) {
    auto& d = static_cast<TFormPrzebiegSW&>(forma);
    QWidget* okno = ui::qt::WidgetOf(d);
    ASSERT_NE(okno, nullptr);
    pokazane = okno->isVisible();
    EXPECT_EQ(okno->window()->windowTitle().toStdString(), d.Caption());
    drukarka.FileName = pdf1.string();
    Podpis("");
    Klik(d.SpeedButtonRys);
    drukarka.FileName.clear();
    Podpis("Przebieg");
    Klik(d.SpeedButtonRys);
    Klik(d.ButtonOK);
  };
  menu.Odpowiedz({"Przebieg"});
  Klik(f->SpeedButtonSily);
  ASSERT_EQ(menu.otwarte.size(), 1u);
  ASSERT_TRUE(Stan().WarstwyPretow.Wybor.Tryby.LancuchPrzebiegow);
  KliknijWezelQt(2);
  KliknijWezelQt(3);
  EXPECT_TRUE(pokazane);
  for (const auto& w : wiadomosci) ADD_FAILURE() << w.naglowek << ": " << w.tekst;
  EXPECT_FALSE(drukarka.Printing());
  ASSERT_TRUE(std::filesystem::exists(pdf1)) << "nothing printed";
  EXPECT_EQ(qd6::testy::StronyPdf(pdf1), 1);
  EXPECT_FALSE(QImage(QString::fromStdString((folder_ / "Przebieg.BMP").string())).isNull()) << "no picture saved";
  ASSERT_NO_FATAL_FAILURE(ZakonczWyborQt());

  // The deflection diagram along the beam.
  menu.Odpowiedz({"Wykres"});
  Klik(f->SpeedButtonUgiecia);
  ASSERT_EQ(menu.otwarte.size(), 2u);
  KliknijWezelQt(2);
  KliknijWezelQt(3);
  TFormWykres* d = OknoWykresu(*f);
  ASSERT_NE(d, nullptr);
  QWidget* okno = ui::qt::WidgetOf(*d);
  ASSERT_NE(okno, nullptr);
  EXPECT_TRUE(okno->isVisible());
  QWidget* rysunek = ui::qt::WidgetOf(d->PaintBox);
  ASSERT_NE(rysunek, nullptr);
  const QPointF srodek(rysunek->width() / 2.0, rysunek->height() / 3.0);
  drukarka.FileName = pdf2.string();
  Podpis("");
  Klik(d->SpeedButtonRysuj);
  Kliknij(rysunek, srodek);
  ui::App().ProcessMessages();
  drukarka.FileName.clear();
  Podpis("Wykres");
  Klik(d->SpeedButtonRysuj);
  Kliknij(rysunek, srodek);
  ui::App().ProcessMessages();
  EXPECT_FALSE(drukarka.Printing());
  ASSERT_TRUE(std::filesystem::exists(pdf2)) << "nothing printed";
  EXPECT_EQ(qd6::testy::StronyPdf(pdf2), 1);
  EXPECT_FALSE(QImage(QString::fromStdString((folder_ / "Wykres.BMP").string())).isNull()) << "no picture saved";
  Klik(d->ButtonOK);
  EXPECT_EQ(OknoWykresu(*f), nullptr);
  for (const auto& w : wiadomosci) ADD_FAILURE() << w.naglowek << ": " << w.tekst;
  if (Stan().Rysunek.WyborWToku) {
    ASSERT_NO_FATAL_FAILURE(ZakonczWyborQt());
  }
  // The main window still answers: the next course's pick starts.
  menu.Odpowiedz({"Przebieg"});
  Klik(f->SpeedButtonSily);
  ASSERT_EQ(menu.otwarte.size(), 3u);
  EXPECT_TRUE(Stan().WarstwyPretow.Wybor.Tryby.LancuchPrzebiegow);
  ASSERT_NO_FATAL_FAILURE(ZakonczWyborQt());
}

INSTANTIATE_TEST_SUITE_P(Belki, UgieciaBelek, ::testing::ValuesIn(Belki),
                         [](const ::testing::TestParamInfo<BelkaJednoprzeslowa>& i) { return std::string(i.param.nazwa); });

}  // namespace
}  // namespace qd6::wyniki::testy
