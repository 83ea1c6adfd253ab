// The deformed view and the bar stress layer of the results window on
// small frames solved by the real editor and solver, with a square 30x30 cm
// section of concrete (E = 30 GPa, 25 kN/m3): A = 900 cm2,
// I = 30^4/12 = 67500 cm4 about both axes, W = I/15 cm = 4500 cm3, and its
// four corners as stress points. The self-weight is q = 25 · 0.09 =
// 2.25 kN/m and EI = 3e7 kPa · 6.75e-4 m4 = 20250 kNm2; the load case keeps
// one PN-B factor 1.1 for both signs, so the design values are 1.1 times
// the characteristic ones.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/plik_zadania.h"
#include "common/rekordy_podpor.h"
#include "common/rekordy_przekroju.h"
#include "common/zadanie.h"
#include "editor/okno/przyklad/rama_przykladowa.h"
#include "common/rekordy_obciazen.h"
#include "results/okno/menu_ugiec_okna.h"
#include "results/dialogi/wektor_korekty.h"
#include "results/okno/plaskie/dialog_przedzialu.h"
#include "results/okno/dialogi_widoku.h"
#include "results/okno/wykresy/okno_przebiegow.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/prety/prety_okna.h"
#include "results/okno/warianty/warianty_okna.h"
#include "results/okno/tests/przebiegi_testowe.h"
#include "results/okno/tests/listy_testowe.h"
#include "results/okno/tests/okno_testowe.h"
#include "results/rysunki/rysunek.h"
#include "results/sily_pretow.h"
#include "ui/canvas_recording.h"

namespace qd6::wyniki::test {
namespace {

constexpr double qUgieciaNaprezenia = 2.25;          // kN/m
constexpr double EIUgieciaNaprezenia = 20250;        // kNm2
constexpr double A = 900, W = 4500;  // cm2, cm3

class UgieciaNaprezenia : public Listy {
 protected:
  // Solves the plane frame of the nodes and bars with the square section;
  // `podpory` gives the held ux, uz, ry of each supported node.
  void Rozwiaz(const std::string& nazwa, const std::vector<TWezel>& wezly, const std::vector<std::pair<int, int>>& prety,
               const std::vector<std::pair<int, std::array<int, 3>>>& podpory, bool uniesienie = false,
               const std::function<bool(const std::string& baza)>& dopisz = nullptr) {
    const bool ok = RozwiazZadanie(folder_, nazwa, [&](const std::string& f, const std::string& n) {
      std::vector<int> wezlyPodpor;
      for (const auto& [w, s] : podpory) wezlyPodpor.push_back(w);
      if (!edytor::przyklad::ZapiszRamePlaska(f, n, wezly, prety, wezlyPodpor)) return false;
      const std::string baza = (std::filesystem::path(f) / n).string();
      std::vector<TPodpora> pod;
      PlikZadania plikPod(baza + ".POD", sizeof(TPodpora));
      if (plikPod.CzytajWszystkie(pod) != StanPliku::Ok) return false;
      for (std::size_t i = 0; i < pod.size(); ++i) {
        const auto& s = podpory[i].second;
        pod[i].Stopnie[0] = static_cast<std::uint8_t>(s[0]);
        pod[i].Stopnie[2] = static_cast<std::uint8_t>(s[1]);
        pod[i].Stopnie[4] = static_cast<std::uint8_t>(s[2]);
      }
      TPrzekroj p{};
      p.Nazwa.Ustaw("30x30");
      p.A = A;
      p.Jx = 114000;
      p.Jy = p.Jz = 67500;
      p.LiczbaPunktow = 4;
      const double rogi[4][2] = {{150, 150}, {150, -150}, {-150, -150}, {-150, 150}};  // mm
      for (int i = 0; i < 4; ++i) p.Punkty[i][0] = rogi[i][0], p.Punkty[i][1] = rogi[i][1];
      std::vector<TSchematObciazen> war;
      PlikZadania plikWar(baza + ".WAR", sizeof(TSchematObciazen));
      if (plikWar.CzytajWszystkie(war) != StanPliku::Ok) return false;
      for (auto& s : war) s.Mnoznik[0] = s.Mnoznik[1] = 1.1f;
      if (uniesienie) {
        // A variable case of the same weight acting upwards, factor 1.5.
        TSchematObciazen u = war[0];
        u.Nazwa.Ustaw("Uniesienie");
        u.Grawitacja[2] = 1;
        u.Atrybut = AtrZmienny;
        u.Mnoznik[0] = u.Mnoznik[1] = 1.5f;
        war.push_back(u);
        PlikZadania ogl(baza + ".OGL", sizeof(TNaglowekZadania));
        TNaglowekZadania h{};
        if (CzytajNaglowekZadania(ogl, h) != StanPliku::Ok) return false;
        h.LiczbaSchematow = 2;
        if (ZapiszNaglowekZadania(ogl, h) != StanPliku::Ok) return false;
      }
      return plikPod.ZapiszWszystkie(pod) == StanPliku::Ok && plikWar.ZapiszWszystkie(war) == StanPliku::Ok &&
             PlikZadania(baza + ".PRZ", sizeof(TPrzekroj)).ZapiszWszystkie(std::vector<TPrzekroj>{p}) ==
                 StanPliku::Ok &&
             (!dopisz || dopisz(baza));
    });
    ASSERT_TRUE(ok) << "the editor and the solver did not solve " << nazwa;
    ::setenv("QD6_REGISTRY", (folder_ / "registry.ini").c_str(), 1);
  }
  std::unique_ptr<TFormWyniki> Otworz(const std::string& nazwa) {
    auto f = std::make_unique<TFormWyniki>(wyniki::Stan(), std::vector<std::string>{(folder_ / nazwa).string()});
    f->SetVisible(true);
    return f;
  }
  static ui::RecordingCanvas& Rysunek(TFormWyniki& f) {
    return dynamic_cast<ui::RecordingCanvas&>(f.PaintBoxSzkic.Canvas());
  }
  // The numbers of the drawn texts that end with `jednostka`.
  static std::vector<double> Liczby(const ui::RecordingCanvas& c, const std::string& jednostka) {
    std::vector<double> v;
    for (std::string t : c.Texts()) {
      if (t.size() <= jednostka.size() || t.compare(t.size() - jednostka.size(), jednostka.size(), jednostka) != 0)
        continue;
      std::replace(t.begin(), t.end(), ',', '.');
      double x = 0;
      if (std::sscanf(t.c_str(), "%lf", &x) == 1) v.push_back(x);
    }
    return v;
  }
  // A left click on node n of the picture.
  static void KliknijWezel(TFormWyniki& f, int n) {
    const ui::TPoint p = Stan().Rysunek.PunktyEkranu.at(static_cast<std::size_t>(n - 1));
    f.PaintBoxSzkic.MouseDown(ui::mbLeft, 0, p.X, p.Y);
    f.PaintBoxSzkic.MouseUp(ui::mbLeft, 0, p.X, p.Y);
  }
  // "Przebieg naprężeń" of the bar stress menu, then the chain from node a
  // to node b clicked on the picture.
  static void PrzebiegNaprezen(TFormWyniki& f, int a, int b) {
    f.SpeedButtonNaprezenia.Click();
    ASSERT_TRUE(Stan().Warstwa.NaprezeniaPretow);
    ASSERT_TRUE(f.Prety->PrzebiegSB.Visible());
    f.Prety->PrzebiegSB.Click();
    ASSERT_TRUE(f.SpeedButtonZakoncz.Visible());
    EXPECT_EQ(Stan().Rysunek.KomunikatRysunku, "Przebiegi naprężeń - wybierz odcinek");
    KliknijWezel(f, a);
    KliknijWezel(f, b);
  }
  // Whether a line of colour `kolor` is drawn with an end within a pixel of p.
  static bool LiniaPrzez(const ui::RecordingCanvas& c, ui::Color kolor, ui::TPoint p) {
    for (const ui::DrawOp* op : c.OfKind(ui::DrawKind::LineTo)) {
      if (op->Pen.Color != kolor) continue;
      for (const ui::TPoint& e : op->Points)
        if (std::abs(e.X - p.X) <= 1 && std::abs(e.Y - p.Y) <= 1) return true;
    }
    return false;
  }
};

// Two beams of the self-weight, each deflection the largest of its task and
// labelled in millimetres; the deflections show characteristic values:
//   simply supported, 6 m in two bars (1-2-3), midspan node 2:
//     5qL^4/384EI = 5 · 2.25 · 6^4 / (384 · 20250) m = 1.875 mm, 2.0625 mm;
//   cantilever of 3 m (1-2), tip node 2:
//     qL^4/8EI = 2.25 · 3^4 / (8 · 20250) m = 1.125 mm, 1.2375 mm.
// The deformed bars are drawn through node + scale · displacement; the
// supports stay where they are.
TEST_F(UgieciaNaprezenia, DeformedViewDrawsMidspanAndTipAtTheirClosedFormDeflections) {
  struct Przypadek {
    const char* nazwa;
    std::vector<TWezel> wezly;
    std::vector<std::pair<int, int>> prety;
    std::vector<std::pair<int, std::array<int, 3>>> podpory;
    int wezel;
    double ugiecie;
  };
  const Przypadek przypadki[] = {
      {"Belka", {{0, 0, 0}, {3, 0, 0}, {6, 0, 0}}, {{1, 2}, {2, 3}}, {{1, {1, 1, 0}}, {3, {0, 1, 0}}}, 2, 1.875},
      {"Wspornik", {{0, 0, 0}, {3, 0, 0}}, {{1, 2}}, {{1, {1, 1, 1}}}, 2, 1.125}};
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    wiadomosci.clear();
    fs::current_path(poprzedni_);  // the folder is made anew for each task
    NowyStan();
    Rozwiaz(p.nazwa, p.wezly, p.prety, p.podpory);
    auto f = Otworz(p.nazwa);
    Wyniki& w = Stan();
    ASSERT_TRUE(wiadomosci.empty()) << wiadomosci[0].Tekst;
    ui::RecordingCanvas& c = Rysunek(*f);
    c.Clear();
    f->SpeedButtonUgiecia.Click();
    f->MenuUgiec->WidokUgiec.Click();
    ASSERT_TRUE(w.Warstwa.Ugiecia);
    ASSERT_TRUE(w.Warstwa.ModelUgiety);
    EXPECT_TRUE(f->MenuUgiec->WidokUgiec.Checked());
    EXPECT_EQ(f->SpeedButtonUgiecia.GetFont().Color, ui::clPurple);

    const auto mm = Liczby(c, "mm");
    ASSERT_EQ(mm.size(), 1u) << c.Listing();
    EXPECT_NEAR(mm[0], p.ugiecie, 0.01);

    // Drawn pixels per millimetre of displacement.
    const TStanRysunku& r = w.Rysunek;
    const double px = r.SkalaUgiec * r.SkalaRysunku * r.Powiekszenie;
    ASSERT_GT(px * p.ugiecie, 10) << "the deflection must show";
    const ui::Color granat = static_cast<ui::Color>(w.KoloryRysunku[KolorGranatowy]);
    // The node of the deflection is found by its place, x = 3 m: the editor
    // divides a one-bar model in two before the calculation, and the
    // solver numbers the nodes along the beam.
    std::size_t i = 0;
    while (i < w.WspolrzedneWezlow.size() && std::fabs(w.WspolrzedneWezlow[i][0] - 3.0) > 1e-9) ++i;
    ASSERT_LT(i, w.WspolrzedneWezlow.size());
    ASSERT_DOUBLE_EQ(p.wezly[p.wezel - 1].x, 3.0);
    const ui::TPoint n = r.PunktyEkranu[i];
    const ui::TPoint oczekiwany{n.X, n.Y + static_cast<int>(std::lround(p.ugiecie * px))};
    EXPECT_TRUE(LiniaPrzez(c, granat, oczekiwany)) << c.Listing();
    EXPECT_NEAR(r.PunktyEkranuUgiete[i].Y - n.Y, p.ugiecie * px, 1);
    EXPECT_EQ(r.PunktyEkranuUgiete[i].X, n.X);
    for (const auto& [podparty, s] : p.podpory)
      EXPECT_EQ(r.PunktyEkranuUgiete[podparty - 1], r.PunktyEkranu[podparty - 1]) << podparty;
  }
}

// The deflections open in characteristic values (5qL^4/384EI = 1.875 mm at
// midspan of the simply supported beam); "Obliczeniowe" gives 1.1 times,
// 2.0625 mm. Choosing "Widok" or "Mapa" again leaves the layer and enters
// it anew, and keeps whichever kind was chosen.
TEST_F(UgieciaNaprezenia, KindOfValuesOfTheDeflectionsStaysThroughTheirPresentations) {
  Rozwiaz("Belka", {{0, 0, 0}, {3, 0, 0}, {6, 0, 0}}, {{1, 2}, {2, 3}}, {{1, {1, 1, 0}}, {3, {0, 1, 0}}});
  auto f = Otworz("Belka");
  ui::RecordingCanvas& c = Rysunek(*f);
  // The drawn largest deflection after `krok`.
  auto ugiecie = [&](const std::function<void()>& krok) {
    c.Clear();
    krok();
    c.Clear();
    f->PaintBoxSzkicPaint();
    const auto mm = Liczby(c, "mm");
    return mm.size() == 1 ? mm[0] : -1.0;
  };
  // Another layer first, so that the deflections are entered anew.
  f->LabelReakcjeClick();
  EXPECT_NEAR(ugiecie([&] { f->SpeedButtonUgiecia.Click(); }), 1.875, 0.01);
  EXPECT_TRUE(f->Warianty->CharakterWar.Checked());
  EXPECT_NEAR(ugiecie([&] { f->MenuUgiec->WidokUgiec.Click(); }), 1.875, 0.01);
  EXPECT_TRUE(f->Warianty->CharakterWar.Checked());
  EXPECT_NEAR(ugiecie([&] { f->Warianty->ObliczenWar.Click(); }), 2.0625, 0.01);
  EXPECT_NEAR(ugiecie([&] { f->MenuUgiec->WidokUgiec.Click(); }), 2.0625, 0.01);
  EXPECT_TRUE(f->Warianty->ObliczenWar.Checked());
  EXPECT_FALSE(f->Warianty->CharakterWar.Checked());
  EXPECT_NEAR(ugiecie([&] { f->Warianty->CharakterWar.Click(); }), 1.875, 0.01);
  EXPECT_NEAR(ugiecie([&] { f->MenuUgiec->WidokUgiec.Click(); }), 1.875, 0.01);
  EXPECT_TRUE(f->Warianty->CharakterWar.Checked());
}

// The deflection menu's components: X alone of a beam bent in Z leaves it
// straight; Z brings the deflection back. One item of the group is checked.
TEST_F(UgieciaNaprezenia, DeflectionComponentItemsSwitchTheDrawnComponents) {
  Rozwiaz("Belka", {{0, 0, 0}, {3, 0, 0}, {6, 0, 0}}, {{1, 2}, {2, 3}}, {{1, {1, 1, 0}}, {3, {0, 1, 0}}});
  auto f = Otworz("Belka");
  Wyniki& w = Stan();
  // A plane frame in XZ offers X, Z and both; both are shown at the start.
  EXPECT_TRUE(f->MenuUgiec->ZXUg.Checked());
  EXPECT_TRUE(f->MenuUgiec->ZXUg.Visible());
  f->SpeedButtonUgiecia.Click();
  f->MenuUgiec->WidokUgiec.Click();
  const TStanRysunku& r = w.Rysunek;
  ASSERT_GT(r.PunktyEkranuUgiete[1].Y, r.PunktyEkranu[1].Y + 10);
  f->MenuUgiec->XUg.Click();
  EXPECT_TRUE(f->MenuUgiec->XUg.Checked());
  EXPECT_FALSE(f->MenuUgiec->ZUg.Checked());
  EXPECT_FALSE(f->MenuUgiec->ZXUg.Checked());
  EXPECT_NEAR(r.PunktyEkranuUgiete[1].Y, r.PunktyEkranu[1].Y, 1);
  f->MenuUgiec->ZUg.Click();
  EXPECT_TRUE(f->MenuUgiec->ZUg.Checked());
  EXPECT_FALSE(f->MenuUgiec->XUg.Checked());
  EXPECT_GT(r.PunktyEkranuUgiete[1].Y, r.PunktyEkranu[1].Y + 10);
}

// "Dodaj wektor.." on the simply supported beam of the plane frame in XZ:
// the dialog offers X (not typed) and Z, the components the frame moves
// in. A correction of 2 mm along Z lifts the held node 1, which has no
// displacement, by the pixels of 2 mm of deflection, and leaves it where
// it is across; midspan still sags 1.875 mm below it.
TEST_F(UgieciaNaprezenia, CorrectionVectorOfAPlaneFrameMovesItAlongZ) {
  Rozwiaz("Belka", {{0, 0, 0}, {3, 0, 0}, {6, 0, 0}}, {{1, 2}, {2, 3}}, {{1, {1, 1, 0}}, {3, {0, 1, 0}}});
  auto f = Otworz("Belka");
  Wyniki& w = Stan();
  f->SpeedButtonUgiecia.Click();
  f->MenuUgiec->WidokUgiec.Click();
  const TStanRysunku& r = w.Rysunek;
  std::size_t srodek = 0;
  while (srodek < w.WspolrzedneWezlow.size() && std::fabs(w.WspolrzedneWezlow[srodek][0] - 3.0) > 1e-9) ++srodek;
  ASSERT_LT(srodek, w.WspolrzedneWezlow.size());
  auto przesuniecie = [&r](std::size_t i) {
    return ui::TPoint{r.PunktyEkranuUgiete.at(i).X - r.PunktyEkranu.at(i).X,
                      r.PunktyEkranuUgiete.at(i).Y - r.PunktyEkranu.at(i).Y};
  };
  ASSERT_EQ(przesuniecie(0), (ui::TPoint{0, 0}));
  ui::MenuItem* m = f->MenuUgiec->PopupMenuUgiecia.Find("DodajUgiecie");
  ASSERT_NE(m, nullptr);
  bool pokazany = false;
  obslugaOkna = [&pokazany](ui::Form& d) {
    auto* k = dynamic_cast<TFormDodajW*>(&d);
    if (k == nullptr) return;
    pokazany = true;
    EXPECT_TRUE(k->EditX.Visible());
    EXPECT_FALSE(k->EditX.Enabled());
    EXPECT_FALSE(k->EditY.Visible());
    ASSERT_TRUE(k->EditZ.Visible());
    EXPECT_EQ(k->LabelZ.Caption(), "Oś Z");
    k->EditZ.SetText("2 mm");
    k->ButtonOK.Click();
  };
  m->Click();
  obslugaOkna = nullptr;
  ASSERT_TRUE(pokazany);
  EXPECT_EQ(r.WektorKorekty, (std::array<double, 3>{0, 0, 2}));
  const double px = r.SkalaUgiec * r.SkalaRysunku * r.Powiekszenie;
  ASSERT_GT(2 * px, 3) << "the correction must show";
  EXPECT_EQ(przesuniecie(0).X, 0);
  EXPECT_NEAR(przesuniecie(0).Y, -2 * px, 1);
  EXPECT_NEAR(przesuniecie(srodek).Y - przesuniecie(0).Y, 1.875 * px, 1);
}

// The portal frame of the suite (6 m span, 3 m high, fixed feet) with the
// square section. Slope-deflection by hand (no sway, axial strains
// neglected): corner moment 2.4 q, foot moment 1.2 q, each foot carries
// half of 12 m of weight, 6 q, the columns' shear (2.4 q + 1.2 q)/3 m =
// 1.2 q compresses the beam. Design stresses of the corners at
// sigma = 1.1 (N/A ± M/W):
//   foot of a column:  N = -6 q, M = 1.2 q:  +0.495 and -0.825 MPa
//   beam at a corner:  N = -1.2 q, M = 2.4 q: +1.287 and -1.353 MPa
//   column at a corner: N = -3 q, M = 2.4 q: +1.2375 and -1.4025 MPa
TEST_F(UgieciaNaprezenia, StressLayerOfThePortalFrameGivesNOverAPlusMinusMOverW) {
  Rozwiaz("Rama", {{0, 0, 0}, {0, 0, 3}, {6, 0, 3}, {6, 0, 0}}, {{1, 2}, {2, 3}, {3, 4}},
          {{1, {1, 1, 1}}, {4, {1, 1, 1}}});
  auto f = Otworz("Rama");
  Wyniki& w = Stan();
  if (!f->SpeedButtonMenu.Down()) f->SpeedButtonMenu.Click();
  ASSERT_TRUE(f->SpeedButtonNaprezenia.Visible());
  ASSERT_TRUE(f->SpeedButtonNaprezenia.Enabled());
  ui::RecordingCanvas& c = Rysunek(*f);
  c.Clear();
  f->SpeedButtonNaprezenia.Click();
  ASSERT_TRUE(w.Warstwa.NaprezeniaPretow);
  EXPECT_FALSE(w.Warstwa.Ugiecia);
  EXPECT_TRUE(wiadomosci.empty()) << wiadomosci[0].Tekst;
  EXPECT_EQ(f->SpeedButtonNaprezenia.GetFont().Color, ui::clPurple);
  EXPECT_TRUE(f->Prety->NormalneBp.Checked());
  ASSERT_NE(c.FindText("Naprężenia s+[MPa]"), nullptr) << c.Listing();

  auto wzgl = [](double a, double b) { return std::fabs(a - b) / std::fabs(b); };
  // The foot of the left column, the start of bar 1.
  ASSERT_EQ(w.SilyKoncowPretow.size(), 3u);
  EXPECT_LT(wzgl(w.SilyKoncowPretow[0][0], 0.495), 0.04) << w.SilyKoncowPretow[0][0];
  EXPECT_LT(wzgl(w.SilyKoncowPretow[0][1], -0.825), 0.04) << w.SilyKoncowPretow[0][1];

  // The labels of the extremes: the greatest of the plus side is the beam
  // at a corner; the least of the minus side the column at a corner.
  auto mpa = Liczby(c, "MPa");
  ASSERT_FALSE(mpa.empty()) << c.Listing();
  const double najw = *std::max_element(mpa.begin(), mpa.end());
  EXPECT_LT(wzgl(najw, 1.287), 0.04) << c.Listing();

  c.Clear();
  f->Prety->NormalneBm.Click();
  EXPECT_TRUE(f->Prety->NormalneBm.Checked());
  EXPECT_FALSE(f->Prety->NormalneBp.Checked());
  ASSERT_NE(c.FindText("Naprężenia s-[MPa]"), nullptr) << c.Listing();
  mpa = Liczby(c, "MPa");
  ASSERT_FALSE(mpa.empty()) << c.Listing();
  const double najm = *std::min_element(mpa.begin(), mpa.end());
  EXPECT_LT(wzgl(najm, -1.4025), 0.04) << c.Listing();
}

// A cantilever of 3 m fixed at the origin, of a tapered section: 300 mm
// wide, 300 mm deep at the origin and 100 mm/m deeper along the bar (a
// rectangle of the section program, no reference point, so the depth grows
// with the distance from the origin). At each place of the stress layer,
// of the list's places and of the courses the extreme fibre stress is
// ±6 M / (b h(x)^2) with h(x) = 300 + 100 x mm and M the moment of the
// force layer there; a constant 300 x 300 section would give 6M/(b b^2),
// 2.25 times as much at midspan.
TEST_F(UgieciaNaprezenia, StressesOfATaperedBarFollowItsDepthAlongIt) {
  Rozwiaz("Zbiezny", {{0, 0, 0}, {3, 0, 0}}, {{1, 2}}, {{1, {1, 1, 1}}}, false, [](const std::string& baza) {
    std::vector<TPrzekroj> prz;
    PlikZadania plik(baza + ".PRZ", sizeof(TPrzekroj));
    if (plik.CzytajWszystkie(prz) != StanPliku::Ok || prz.empty()) return false;
    prz[0].Zmienny = 1;
    prz[0].Zbieznosc = 100;
    std::vector<TRekordPrzekrojuPlik> r(2);
    r[0].TekstyWymiarow[0].Ustaw("300");
    r[0].TekstyWymiarow[1].Ustaw("300");
    r[0].GruboscMaks = r[0].GruboscMin = 30;
    const double z[5][2] = {{150, 150}, {-150, 150}, {-150, -150}, {150, -150}, {0, 0}};
    for (int i = 0; i < 5; ++i) r[1].Zarys[i] = {z[i][0], z[i][1]};
    r[1].LiczbaPunktow = 5;
    return plik.ZapiszWszystkie(prz) == StanPliku::Ok &&
           PlikZadania(NazwaPlikuNumerowana(baza, 1), sizeof(TRekordPrzekrojuPlik)).ZapiszWszystkie(r) ==
               StanPliku::Ok;
  });
  auto f = Otworz("Zbiezny");
  Wyniki& w = Stan();
  if (!f->SpeedButtonMenu.Down()) f->SpeedButtonMenu.Click();
  f->SpeedButtonNaprezenia.Click();
  ASSERT_TRUE(w.Warstwa.NaprezeniaPretow);
  ASSERT_TRUE(wiadomosci.empty()) << wiadomosci[0].Tekst;
  // The calculate command divides a one-bar model in two: bar 1 is the
  // half at the origin, where the depth grows from.
  const double L = DlugoscPreta(Stan(), 1);
  ASSERT_NEAR(L, 1.5, 1e-9);
  auto sigma = [&](double x) {
    Sily6 A{}, B{};
    EXPECT_TRUE(SilyPretaWzdluz(Stan(), 1, x / L, A, B));
    const double h = 0.3 + 0.1 * x;  // m
    return 6 * std::fabs(A[5]) / (0.3 * h * h) / 1000;  // MPa
  };
  ASSERT_GT(sigma(0), 0.1);
  ASSERT_FALSE(w.PunktyPosrednie.empty());
  const int m = w.PunktyPosrednie[0];
  ASSERT_GE(m, 1);
  ASSERT_GE(w.SilyKoncowPretow.size(), 1u);
  EXPECT_NEAR(w.SilyKoncowPretow[0][0], sigma(0), 1e-3 * sigma(0));
  EXPECT_NEAR(w.SilyKoncowPretow[0][1], -sigma(0), 1e-3 * sigma(0));
  for (int j = 1; j <= m; ++j) {
    const double x = j * L / (m + 1);
    SCOPED_TRACE(x);
    EXPECT_NEAR(w.SilyPunktowPosrednich.at(static_cast<std::size_t>(j - 1))[0], sigma(x), 1e-3 * sigma(0));
    EXPECT_NEAR(w.SilyPunktowPosrednich.at(static_cast<std::size_t>(j - 1))[1], -sigma(x), 1e-3 * sigma(0));
  }
  // The places of a list or a course.
  Naprezenia5 A{}, B{};
  ASSERT_TRUE(NaprezeniaPretaWzdluz(Stan(), 1, 0.5, A, B));
  EXPECT_NEAR(A[0], sigma(0.5 * L), 1e-3 * sigma(0));
}

// The envelope of a simply supported beam of 6 m (two bars) under its
// permanent self-weight G and a variable uplift Q of the same weight. The
// envelope sums to EN 1990 (STR): the permanent case times 1.35 where it
// makes the extreme worse and 1.00 where it relieves it, the variable one
// times 1.5 where it makes the extreme worse and not at all elsewhere. Midspan moment of the weight
// qL^2/8 = 10.125 kNm:
//   max M = 1.35 · 10.125 = 13.669 kNm (G alone),
//   min M = (1.00 - 1.5) · 10.125 = -5.0625 kNm (with the uplift).
// Fibre stresses of G there: ±M/W = ±2.25 MPa (bottom +, top -):
//   bottom: max 1.35 · 2.25 = 3.0375, min (1.00 - 1.5) · 2.25 = -1.125;
//   top:    max (-1.00 + 1.5) · 2.25 = 1.125, min -1.35 · 2.25 = -3.0375;
// the layer shows the greatest maximum, 3.0375 MPa, and the least
// minimum, -3.0375 MPa.
TEST_F(UgieciaNaprezenia, EnvelopeOfTwoVariantsShowsMaximaAndMinimaByHand) {
  Rozwiaz("Obwiednia", {{0, 0, 0}, {3, 0, 0}, {6, 0, 0}}, {{1, 2}, {2, 3}}, {{1, {1, 1, 0}}, {3, {0, 1, 0}}}, true);
  auto f = Otworz("Obwiednia");
  Wyniki& w = Stan();
  ASSERT_TRUE(wiadomosci.empty()) << wiadomosci[0].Tekst;
  ASSERT_EQ(w.LiczbaWariantow(), 2);
  if (!f->SpeedButtonMenu.Down()) f->SpeedButtonMenu.Click();
  f->SpeedButtonObwiednia.Click();
  ASSERT_EQ(w.BiezacyWariant, 0);
  ui::RecordingCanvas& c = Rysunek(*f);
  c.Clear();
  f->SpeedButtonSily.Click();
  f->Prety->MomZg.Click();
  ASSERT_TRUE(w.Warstwa.SilyPretow);
  EXPECT_TRUE(w.Menu.RazemObw);
  // The maxima and minima at the midspan node, the end of bar 1.
  ASSERT_EQ(w.SilyKoncowPretow.size(), 4u);
  EXPECT_NEAR(w.SilyKoncowPretow[0][11], 13.669, 0.02);
  EXPECT_NEAR(w.SilyKoncowPretow[2][11], -5.0625, 0.02);
  // Both are drawn and labelled.
  auto kNm = Liczby(c, "kNm");
  ASSERT_GE(kNm.size(), 2u) << c.Listing();
  EXPECT_NEAR(*std::max_element(kNm.begin(), kNm.end()), 13.67, 0.02) << c.Listing();
  EXPECT_NEAR(*std::min_element(kNm.begin(), kNm.end()), -5.06, 0.02) << c.Listing();

  c.Clear();
  f->SpeedButtonNaprezenia.Click();
  ASSERT_TRUE(w.Warstwa.NaprezeniaPretow);
  EXPECT_NEAR(w.SilyKoncowPretow[0][6], 3.0375, 0.005);
  EXPECT_NEAR(w.SilyKoncowPretow[2][6], -3.0375, 0.005);
  // The variants that make them: the weight alone for both.
  bool maks = false, min = false;
  for (const TSkladnikMiejsca& s : w.WarstwyPretow.SkladnikiObwiedni) {
    if (s.Miejsce != 1) continue;
    EXPECT_EQ(s.Wariant, 1);
    (s.Maks ? maks : min) = true;
  }
  EXPECT_TRUE(maks && min);
  const auto mpa = Liczby(c, "MPa");
  ASSERT_GE(mpa.size(), 2u) << c.Listing();
  EXPECT_NEAR(*std::max_element(mpa.begin(), mpa.end()), 3.04, 0.01) << c.Listing();
  EXPECT_NEAR(*std::min_element(mpa.begin(), mpa.end()), -3.04, 0.01) << c.Listing();

  // Colour bands show one extreme of the envelope: "Pokaż razem" gives way
  // to "Tylko maximum" and comes back with the ordinates.
  f->Prety->KolorySB.Click();
  EXPECT_TRUE(f->Prety->KolorySB.Checked());
  EXPECT_FALSE(f->Prety->WykresySB.Checked());
  EXPECT_FALSE(f->Warianty->RazemObw.Visible());
  EXPECT_TRUE(w.Menu.MaxObw);
  EXPECT_FALSE(w.Menu.RazemObw);
  f->Prety->WykresySB.Click();
  EXPECT_FALSE(f->Prety->KolorySB.Checked());
  EXPECT_TRUE(f->Prety->WykresySB.Checked());
  EXPECT_TRUE(f->Warianty->RazemObw.Visible());
}

// A bar result file shorter than the task's bars and variants need: the
// stress layer names the damaged file, draws no stresses and changes no
// file of the task.
TEST_F(UgieciaNaprezenia, StressLayerOfATruncatedBarResultFileSaysSoAndChangesNothing) {
  Rozwiaz("Uszkodzone", {{0, 0, 0}, {0, 0, 3}, {6, 0, 3}, {6, 0, 0}}, {{1, 2}, {2, 3}, {3, 4}},
          {{1, {1, 1, 1}}, {4, {1, 1, 1}}});
  const fs::path swb = Sciezka("Uszkodzone", "SWB");
  const auto data = fs::last_write_time(swb);
  fs::resize_file(swb, fs::file_size(swb) / 2);
  fs::last_write_time(swb, data);
  auto f = Otworz("Uszkodzone");
  Wyniki& w = Stan();
  if (!f->SpeedButtonMenu.Down()) f->SpeedButtonMenu.Click();
  const auto przed = Pliki("Uszkodzone");
  f->SpeedButtonNaprezenia.Click();
  EXPECT_TRUE(BylaWiadomosc("Zadanie zniszczone"));
  EXPECT_TRUE(w.SilyKoncowPretow.empty());
  f->PaintBoxSzkicPaint();
  EXPECT_TRUE(Zmienione(przed, Pliki("Uszkodzone")).empty());
}

// "[V] Układy wsp.prętów" draws the local axes of every bar at its middle:
// x` along the bar from its first node (the left column 1-2 upwards, the
// beam 2-3 to the right), 20 pixels long; the axis seen end-on of a plane
// frame gets a cross and no letter. "Tylko osie y`z` prętów" leaves x` out;
// "[V]" switched on again shows all three.
TEST_F(UgieciaNaprezenia, LocalAxesOfBarsFollowTheirItems) {
  Rozwiaz("Osie", {{0, 0, 0}, {0, 0, 3}, {6, 0, 3}, {6, 0, 0}}, {{1, 2}, {2, 3}, {3, 4}},
          {{1, {1, 1, 1}}, {4, {1, 1, 1}}});
  auto f = Otworz("Osie");
  Wyniki& w = Stan();
  ui::RecordingCanvas& c = Rysunek(*f);
  auto ile = [&](const std::string& t) {
    int n = 0;
    for (const std::string& x : c.Texts()) n += x == t;
    return n;
  };
  const std::string x = "x`";
  ASSERT_EQ(ile(x), 0);
  c.Clear();
  f->UkladyBelek.Click();
  EXPECT_TRUE(f->UkladyBelek.Checked());
  EXPECT_EQ(ile(x), 3) << c.Listing();
  EXPECT_EQ(ile("y`") + ile("z`"), 3) << c.Listing();
  const auto& S = w.Rysunek.SrodkiPretowEkranu;
  const ui::Color n = static_cast<ui::Color>(w.KoloryRysunku[KolorNiebieski]);
  auto os = [&](ui::TPoint a, ui::TPoint b) {
    for (const ui::DrawOp* op : c.OfKind(ui::DrawKind::LineTo))
      if (op->Pen.Color == n && op->Points[0] == a && op->Points[1] == b) return true;
    return false;
  };
  EXPECT_TRUE(os(S[0], {S[0].X, S[0].Y - 20})) << c.Listing();
  EXPECT_TRUE(os(S[1], {S[1].X + 20, S[1].Y})) << c.Listing();
  EXPECT_TRUE(os(S[2], {S[2].X, S[2].Y + 20})) << c.Listing();

  c.Clear();
  f->TylkoZBelek.Click();
  EXPECT_EQ(ile(x), 0) << c.Listing();
  EXPECT_EQ(ile("y`") + ile("z`"), 3) << c.Listing();
  c.Clear();
  f->UkladyBelek.Click();
  EXPECT_FALSE(f->UkladyBelek.Checked());
  EXPECT_EQ(ile("y`") + ile("z`"), 0) << c.Listing();
  // Switched on again it shows all three axes, the y`z` restriction gone.
  c.Clear();
  f->UkladyBelek.Click();
  EXPECT_FALSE(f->TylkoZBelek.Checked());
  EXPECT_EQ(ile(x), 3) << c.Listing();
  EXPECT_EQ(ile("y`") + ile("z`"), 3) << c.Listing();
}

// The reaction menu on the portal frame with the square section: its feet
// hold ux, uz and ry, so RX and RZ are offered, RY is not and refuses a
// click. Each foot carries half of 12 m of weight, 6 q = 13.5 kN, times 1.1
// = 14.85 kN; the fixing moments are the foot moments 1.2 q = 2.7 kNm,
// times 1.1 = 2.97 kNm, of opposite senses at the two feet (slope-
// deflection, axial strains neglected).
TEST_F(UgieciaNaprezenia, ReactionMenuChoosesComponentsAndFixingMoments) {
  Rozwiaz("Reakcje", {{0, 0, 0}, {0, 0, 3}, {6, 0, 3}, {6, 0, 0}}, {{1, 2}, {2, 3}, {3, 4}},
          {{1, {1, 1, 1}}, {4, {1, 1, 1}}});
  auto f = Otworz("Reakcje");
  Wyniki& w = Stan();
  ui::RecordingCanvas& c = Rysunek(*f);
  f->SpeedButtonReakcje.Click();
  ASSERT_TRUE(w.Warstwa.Reakcje);
  EXPECT_TRUE(f->PokazReakcje.Checked());
  EXPECT_TRUE(f->RazemRea.Checked());
  EXPECT_TRUE(f->ReaX.Visible());
  EXPECT_FALSE(f->ReaY.Visible());
  EXPECT_TRUE(f->ReaZ.Visible());
  EXPECT_FALSE(f->MuY.Visible());

  // A component the supports do not hold is refused: nothing changes.
  const auto przed = w.SkladoweReakcji;
  f->ReaY.Click();
  EXPECT_EQ(w.SkladoweReakcji, przed);
  EXPECT_TRUE(f->RazemRea.Checked());

  c.Clear();
  f->ReaZ.Click();
  EXPECT_TRUE(f->ReaZ.Checked());
  EXPECT_FALSE(f->RazemRea.Checked());
  ASSERT_NE(c.FindText("Reakcje: Z"), nullptr) << c.Listing();
  auto kN = Liczby(c, "kN");
  ASSERT_FALSE(kN.empty()) << c.Listing();
  EXPECT_NEAR(*std::max_element(kN.begin(), kN.end()), 14.85, 0.15) << c.Listing();

  // "Liczby" belongs to the full menu.
  EXPECT_FALSE(f->LiczbyRea.Visible());
  f->SpeedButtonMenu.Click();
  ASSERT_TRUE(f->SpeedButtonMenu.Down());
  f->SpeedButtonReakcje.Click();
  ASSERT_TRUE(f->LiczbyRea.Visible());
  c.Clear();
  f->LiczbyRea.Click();
  EXPECT_TRUE(f->LiczbyRea.Checked());
  int wartosci = 0;
  for (std::string t : c.Texts()) {
    std::replace(t.begin(), t.end(), ',', '.');
    double x = 0;
    char reszta = 0;
    if (std::sscanf(t.c_str(), "%lf%c", &x, &reszta) == 1 && std::fabs(x - 14.85) < 0.15) ++wartosci;
  }
  EXPECT_EQ(wartosci, 2) << c.Listing();

  c.Clear();
  f->PokazUtwierdz.Click();
  EXPECT_TRUE(f->PokazUtwierdz.Checked());
  EXPECT_FALSE(f->PokazReakcje.Checked());
  EXPECT_TRUE(f->MuY.Visible());
  EXPECT_FALSE(f->ReaX.Visible());
  ASSERT_NE(c.FindText("Momenty utwierdzenia: Y"), nullptr) << c.Listing();
  const auto kNm = Liczby(c, "kNm");
  ASSERT_EQ(kNm.size(), 2u) << c.Listing();
  EXPECT_NEAR(std::max(kNm[0], kNm[1]), 2.97, 0.1) << c.Listing();
  EXPECT_NEAR(std::min(kNm[0], kNm[1]), -2.97, 0.1) << c.Listing();

  // "Jednostkowe" is offered only while a course of reactions is picked.
  EXPECT_FALSE(f->JednostkoweRea.Visible());
}

// Hinges of a two-span beam 1-2-3 (pinned at 1, rollers at 2 and 3) whose
// first bar is hinged at node 2, icon size 6 pixels. A hinge type with a
// zero real is drawn inside the bar: its centre 6 pixels from node 2
// towards node 1; a non-zero real (0.5 m from the end) puts it on the
// bar's end node, the hinge node 0.5 m before node 2; an end code of 100 is
// a plain end. "Przeguby" switches them and is kept in the header.
TEST_F(UgieciaNaprezenia, HingesAreDrawnInsideTheBarOrAtTheNodeByTheirType) {
  struct Przypadek {
    const char* nazwa;
    std::uint8_t koniec;
    double odleglosc;
    int przesuniecie;  // pixels from node 2 towards node 1; -1 no circle
  };
  const Przypadek przypadki[] = {{"Wewnatrz", 1, 0, 6}, {"WWezle", 1, 0.5, 0}, {"Zwykly", 100, 0, -1}};
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    wiadomosci.clear();
    fs::current_path(poprzedni_);
    NowyStan();
    Rozwiaz(p.nazwa, {{0, 0, 0}, {3, 0, 0}, {6, 0, 0}}, {{1, 2}, {2, 3}},
            {{1, {1, 1, 0}}, {2, {0, 1, 0}}, {3, {0, 1, 0}}}, false, [&](const std::string& baza) {
              std::vector<TPret> bel;
              PlikZadania plikBel(baza + ".BEL", sizeof(TPret));
              if (plikBel.CzytajWszystkie(bel) != StanPliku::Ok || bel.size() != 2) return false;
              bel[0].Koniec2 = p.koniec;
              TTypPrzegubu t{};
              t.Odleglosc = p.odleglosc;
              PlikZadania ogl(baza + ".OGL", sizeof(TNaglowekZadania));
              TNaglowekZadania h{};
              if (CzytajNaglowekZadania(ogl, h) != StanPliku::Ok) return false;
              h.IkonyPrzegubow = 6;
              h.PokazPrzeguby = 0;
              return plikBel.ZapiszWszystkie(bel) == StanPliku::Ok &&
                     PlikZadania(baza + ".TYG", sizeof(TTypPrzegubu))
                             .ZapiszWszystkie(std::vector<TTypPrzegubu>{t}) == StanPliku::Ok &&
                     ZapiszNaglowekZadania(ogl, h) == StanPliku::Ok;
            });
    auto f = Otworz(p.nazwa);
    ASSERT_TRUE(wiadomosci.empty()) << wiadomosci[0].Tekst;
    ui::RecordingCanvas& c = Rysunek(*f);
    EXPECT_FALSE(f->PrzegubyPokaz.Checked());
    c.Clear();
    f->PrzegubyPokaz.Click();
    EXPECT_TRUE(f->PrzegubyPokaz.Checked());
    // Model nodes 1 and 2 by their numbers: the hinge adds solver nodes.
    const Wyniki& w = Stan();
    const ui::TPoint n1 = w.Rysunek.PunktyEkranu[w.IndeksyWezlow[1] - 1];
    const ui::TPoint n2 = w.Rysunek.PunktyEkranu[w.IndeksyWezlow[2] - 1];
    ASSERT_EQ(n1.Y, n2.Y);
    ASSERT_LT(n1.X, n2.X);
    const auto kola = c.OfKind(ui::DrawKind::Ellipse);
    if (p.przesuniecie < 0) {
      EXPECT_TRUE(kola.empty()) << c.Listing();
    } else {
      ASSERT_EQ(kola.size(), 1u) << c.Listing();
      const ui::TRect& o = kola[0]->Rect;
      EXPECT_EQ(o.Right - o.Left, 12);
      EXPECT_EQ(o.Bottom - o.Top, 12);
      const double sx = (o.Left + o.Right) / 2.0, sy = (o.Top + o.Bottom) / 2.0;
      if (p.odleglosc == 0) {
        EXPECT_EQ(sx, n2.X - p.przesuniecie);
        EXPECT_EQ(sy, n2.Y);  // node 2 is held vertically
      } else {
        // The hinge node 0.5 m before node 2, on the deformed beam: the
        // hinged span sags there.
        EXPECT_NEAR(sx, n1.X + (n2.X - n1.X) * 2.5 / 3, 1);
        EXPECT_GT(sy, n2.Y);
      }
    }
    // The mark is in the task header on disk; switched off, no circle.
    TNaglowekZadania h{};
    ASSERT_EQ(CzytajNaglowekZadania(PlikZadania((folder_ / p.nazwa).string() + ".OGL", sizeof(TNaglowekZadania)), h),
              StanPliku::Ok);
    EXPECT_EQ(h.PokazPrzeguby, 1);
    c.Clear();
    f->PrzegubyPokaz.Click();
    EXPECT_TRUE(c.OfKind(ui::DrawKind::Ellipse).empty()) << c.Listing();
  }
}


// The stress list of the bar stress menu over the simply supported beam of
// 6 m in two bars, picked by a window over both, at the ends and the middle
// of each bar (the profile's "w środku pręta" with the distances), normal
// stresses only, along the two bars: the middle node, where both bars give
// the same stresses, is listed once; with the window tool the first row
// carries the first bar and the others none. N = 0, so n(+) = M/W and
// n(-) = -M/W with
// M(x) = q x (6 - x) / 2:
//   the variant, design values 1.1 q: M(1.5) = 8.3531 kNm, M(3) = 11.1375
//   kNm, stresses 1.8563 and 2.475 MPa;
//   the envelope of the weight and the uplift at midspan: 1.35 · 2.25 =
//   3.0375 MPa both ways (the weight alone makes both extremes).
TEST_F(UgieciaNaprezenia, StressListOfTheBeamGivesPlusMinusMOverWAtTheListedPlaces) {
  struct Przypadek {
    bool obwiednia;
    const char* tytul;
    std::vector<double> n;  // |n| at 0, 1.5, 3, 4.5 and 6 m
  };
  const Przypadek przypadki[] = {
      {false, "Lista naprężeń [MPa] (obl.)", {0, 1.85625, 2.475, 1.85625, 0}},
      {true, "Lista naprężeń [MPa] (Max/Min) (obl.)", {0, 0.75 * 3.0375, 3.0375, 0.75 * 3.0375, 0}}};
  Rozwiaz("Obwiednia", {{0, 0, 0}, {3, 0, 0}, {6, 0, 0}}, {{1, 2}, {2, 3}}, {{1, {1, 1, 0}}, {3, {0, 1, 0}}}, true);
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.tytul);
    auto f = Otworz("Obwiednia");
    Wyniki& w = Stan();
    ASSERT_TRUE(wiadomosci.empty()) << wiadomosci[0].Tekst;
    if (!f->SpeedButtonMenu.Down()) f->SpeedButtonMenu.Click();
    if (c.obwiednia) f->SpeedButtonObwiednia.Click();
    f->SpeedButtonNaprezenia.Click();
    ASSERT_TRUE(w.Warstwa.NaprezeniaPretow);
    ASSERT_TRUE(f->Prety->ListaSB.Visible());
    bool profil = false;
    const std::string plik = c.obwiednia ? "obwiednia" : "wariant";
    otwarteListy = 0;
    obslugaOkna = [&](ui::Form& form) {
      if (auto* p = dynamic_cast<TFormProfil*>(&form)) {
        profil = true;
        EXPECT_EQ(p->Caption(), "Lista naprężeń");
        // A plane frame: the two normal stresses and the one shear.
        EXPECT_EQ(p->CheckBoxX.Caption(), "Sigma s+");
        EXPECT_EQ(p->CheckBoxY.Caption(), "Sigma s-");
        EXPECT_EQ(p->CheckBoxZ.Caption(), "Tau t");
        EXPECT_TRUE(p->CheckBoxX.Visible() && p->CheckBoxY.Visible() && p->CheckBoxZ.Visible());
        EXPECT_FALSE(p->CheckBoxXx.Visible() || p->CheckBoxYy.Visible() || p->CheckBoxZz.Visible());
        p->CheckBoxX.SetChecked(true);
        p->CheckBoxY.SetChecked(true);
        p->CheckBoxZ.SetChecked(false);
        p->CheckBoxS.SetChecked(true);
        p->CheckBoxOdc.SetChecked(true);
        p->ButtonOK.Click();
        return;
      }
      ZapiszListe(form, plik);
    };
    f->Prety->ListaSB.Click();
    ASSERT_TRUE(profil);
    WybierzWszystko(*f);
    ASSERT_EQ(otwarteListy, 1);
    const ListaZPliku l = Czytaj(plik + ".TXT");
    EXPECT_EQ(l.podpis.substr(0, std::string(c.tytul).size()), c.tytul) << l.podpis;
    EXPECT_EQ(l.naglowki, (std::vector<std::string>{"Nr", "L[m]", "n(+)[MPa]", "n(-)[MPa]"}));
    ASSERT_GE(l.wiersze.size(), 5u);
    const double x[5] = {0, 1.5, 3, 4.5, 6};
    for (int i = 0; i < 5; ++i) {
      SCOPED_TRACE(i);
      std::vector<std::string> v = l.wiersze[i];
      if (i > 0) v.insert(v.begin(), "");
      ASSERT_EQ(v.size(), 4u);
      EXPECT_EQ(v[0], i == 0 ? "1" : "");
      EXPECT_NEAR(Liczba(v[1]), x[i], 1e-9);
      EXPECT_NEAR(Liczba(v[2]), c.n[i], 0.002);
      EXPECT_NEAR(Liczba(v[3]), -c.n[i], 0.002);
    }
    // The envelope with "Pokaż razem" lists its minimum half below; the
    // variant one half only.
    EXPECT_EQ(l.wiersze.size(), c.obwiednia ? 12u : 5u);
    f.reset();
  }
}

// The course of stresses along the simply supported beam of 6 m (two bars,
// pinned at node 1, on a roller at node 3) under its weight and a thrust of
// 90 kN pushing node 3 towards node 1, design values 1.1 times. N is the
// same all along, 1.1 · -90 = -99 kN, so N/A = -1.1 MPa; the moment
// M(x) = 1.1 q x (6 - x) / 2 over W = 4500 cm3 gives ±M/W, at midspan
// 11.1375 kNm and 2.475 MPa, at 1.5 m 8.3531 kNm and 1.85625 MPa; the shear
// 1.1 q (3 - x) over the shear area 100 cm2, 0.7425 MPa at the ends and
// 0.37125 MPa at 1.5 m. So n(-) runs from -1.1 to -3.575 MPa at midspan,
// n(+) from -1.1 to +1.375 MPa.
TEST_F(UgieciaNaprezenia, StressCourseOfTheThrustBeamGivesNOverAPlusMinusMOverWAlongTheChain) {
  Rozwiaz("Pchana", {{0, 0, 0}, {3, 0, 0}, {6, 0, 0}}, {{1, 2}, {2, 3}}, {{1, {1, 1, 0}}, {3, {0, 1, 0}}}, false,
          [](const std::string& baza) {
            PlikZadania prz(baza + ".PRZ", sizeof(TPrzekroj));
            std::vector<TPrzekroj> p;
            if (prz.CzytajWszystkie(p) != StanPliku::Ok || p.empty()) return false;
            p[0].Ay = p[0].Az = 100;
            // The case takes the point forces too.
            PlikZadania plikWar(baza + ".WAR", sizeof(TSchematObciazen));
            std::vector<TSchematObciazen> war;
            if (plikWar.CzytajWszystkie(war) != StanPliku::Ok || war.empty()) return false;
            war[0].SilySkupione = 1;
            const std::vector<TSilaSkupiona> sila{TSilaSkupiona{3, 1, {-90, 0, 0}, {}}};
            return prz.ZapiszWszystkie(p) == StanPliku::Ok && plikWar.ZapiszWszystkie(war) == StanPliku::Ok &&
                   PlikZadania(baza + ".SKU", sizeof(TSilaSkupiona)).ZapiszWszystkie(sila) == StanPliku::Ok;
          });
  auto f = Otworz("Pchana");
  ASSERT_TRUE(wiadomosci.empty()) << wiadomosci[0].Tekst;
  if (!f->SpeedButtonMenu.Down()) f->SpeedButtonMenu.Click();
  using namespace przebiegi_testy;
  bool okno = false, lista = false;
  obslugaOkna = [&](ui::Form& form) {
    if (ZapiszListe(form, "przebieg")) {
      lista = true;
      return;
    }
    auto* d = dynamic_cast<TFormPrzebiegSW*>(&form);
    if (!d) return;
    okno = true;
    EXPECT_EQ(d->Caption(), "Przebiegi naprężeń [MPa] (obl.)");
    // A plane frame: the minus side above the plus side, then the shear.
    EXPECT_TRUE(Nazwa(*d, 1, "n-") && Nazwa(*d, 2, "n+") && Nazwa(*d, 3, "t")) << Plotno(*d).Listing();
    // The extremes of each row, with no unit: the caption names MPa.
    struct Wiersz {
      int r;
      double najmniejsza, najwieksza;
    };
    for (const Wiersz& w : {Wiersz{1, -3.575, -1.1}, Wiersz{2, -1.1, 1.375}, Wiersz{3, 0, 0.7425}}) {
      SCOPED_TRACE(w.r);
      const std::vector<Opis> o = Opisy(*d, w.r, "");
      ASSERT_EQ(o.size(), 2u) << Plotno(*d).Listing();
      EXPECT_NEAR(o[0].wartosc, w.najmniejsza, 0.006);
      EXPECT_NEAR(o[1].wartosc, w.najwieksza, 0.006);
    }
    // The window opens long; read-outs at midspan and at 1.5 m, then the
    // same in the short window.
    EXPECT_TRUE(d->SpeedButtonMax.Down());
    EXPECT_EQ(d->PaintBoxSW.Width(), 520);
    for (int dlugie = 1; dlugie >= 0; --dlugie) {
      SCOPED_TRACE(dlugie);
      std::vector<double> v = Odczyt(*d, 3, 3);
      EXPECT_NEAR(v[0], -3.575, 0.006);
      EXPECT_NEAR(v[1], 1.375, 0.006);
      EXPECT_NEAR(v[2], 0, 0.006);
      v = Odczyt(*d, 1.5, 3);
      EXPECT_NEAR(v[0], -1.1 - 1.85625, 0.006);
      EXPECT_NEAR(v[1], -1.1 + 1.85625, 0.006);
      EXPECT_NEAR(v[2], 0.37125, 0.006);
      if (dlugie) {
        d->SpeedButtonMax.Click();
        EXPECT_FALSE(d->SpeedButtonMax.Down());
        EXPECT_EQ(d->SpeedButtonMax.Hint(), "Długie okno");
        EXPECT_EQ(d->PaintBoxSW.Width(), 289);
        EXPECT_LT(d->Panel2.Left(), 320);
      }
    }
    d->SpeedButtonLista.Click();
    d->ButtonOK.Click();
  };
  ASSERT_NO_FATAL_FAILURE(PrzebiegNaprezen(*f, 1, 3));
  ASSERT_TRUE(okno);
  ASSERT_TRUE(lista);
  for (const auto& m : wiadomosci) ADD_FAILURE() << m.Naglowek << ": " << m.Tekst;
  EXPECT_EQ(Stan().Rysunek.KomunikatRysunku, "Przebiegi naprężeń");
  // The list of the course, place by place: the ends and the middle node
  // (twice, once a bar) carry the hand values.
  const ListaZPliku l = Czytaj("przebieg.TXT");
  EXPECT_EQ(l.podpis.substr(0, l.podpis.find(';')), "Lista naprężeń (obl.)");
  EXPECT_EQ(l.naglowki, (std::vector<std::string>{"L[m]", "n(-)[MPa]", "n(+)[MPa]", "t[MPa]"}));
  int srodek = 0, konce = 0;
  for (const auto& r : l.wiersze) {
    ASSERT_EQ(r.size(), 4u);
    const double x = Liczba(r[0]);
    if (std::fabs(x - 3) < 1e-9) {
      ++srodek;
      EXPECT_NEAR(Liczba(r[1]), -3.575, 0.006);
      EXPECT_NEAR(Liczba(r[2]), 1.375, 0.006);
    } else if (x < 1e-9 || std::fabs(x - 6) < 1e-9) {
      ++konce;
      EXPECT_NEAR(Liczba(r[1]), -1.1, 0.006);
      EXPECT_NEAR(Liczba(r[2]), -1.1, 0.006);
      EXPECT_NEAR(Liczba(r[3]), 0.7425, 0.006);
    }
  }
  EXPECT_EQ(konce, 2);
  EXPECT_GE(srodek, 1);
  f->SpeedButtonZakoncz.Click();
}

// A grillage carries its shear along the local z axis: the stress course
// of a cantilever of 3 m fixed at node 1 (the same section, shear area
// 100 cm2, design weight 1.1 q) lists under " tz[MPa]" the shear
// 1.1 q (3 - x) / 100 cm2: 0.7425 MPa at the fixed end, 0.37125 MPa at
// midspan; the bending 1.1 q (3 - x)² / 2 over W = 4500 cm3 gives
// ±2.475 MPa at the fixed end and ±0.61875 MPa at midspan.
TEST_F(UgieciaNaprezenia, StressCourseOfAGrillageListsTheShearAlongZ) {
  Rozwiaz("Ruszt", {{0, 0, 0}, {3, 0, 0}}, {{1, 2}}, {{1, {1, 1, 1}}}, false, [](const std::string& baza) {
    PlikZadania prz(baza + ".PRZ", sizeof(TPrzekroj)), pod(baza + ".POD", sizeof(TPodpora));
    PlikZadania ogl(baza + ".OGL", sizeof(TNaglowekZadania));
    std::vector<TPrzekroj> p;
    std::vector<TPodpora> s;
    TNaglowekZadania h{};
    if (prz.CzytajWszystkie(p) != StanPliku::Ok || p.empty() || pod.CzytajWszystkie(s) != StanPliku::Ok ||
        s.empty() || CzytajNaglowekZadania(ogl, h) != StanPliku::Ok)
      return false;
    p[0].Ay = p[0].Az = 100;
    for (auto& k : s[0].Stopnie) k = 1;
    // The grillage lies in the XY plane, seen from above.
    h.TypModelu = TypModeluZadania::Ruszt;
    h.RzutPlaski = 1;
    const double xy[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (int i = 0; i < 9; ++i) h.MacierzWidoku[i] = xy[i];
    return prz.ZapiszWszystkie(p) == StanPliku::Ok && pod.ZapiszWszystkie(s) == StanPliku::Ok &&
           ZapiszNaglowekZadania(ogl, h) == StanPliku::Ok;
  });
  auto f = Otworz("Ruszt");
  ASSERT_TRUE(wiadomosci.empty()) << wiadomosci[0].Tekst;
  ASSERT_EQ(Stan().TypModelu(), TypModeluZadania::Ruszt);
  if (!f->SpeedButtonMenu.Down()) f->SpeedButtonMenu.Click();
  using namespace przebiegi_testy;
  bool lista = false;
  obslugaOkna = [&](ui::Form& form) {
    if (ZapiszListe(form, "ruszt")) {
      lista = true;
      return;
    }
    auto* d = dynamic_cast<TFormPrzebiegSW*>(&form);
    if (!d) return;
    d->SpeedButtonLista.Click();
    d->ButtonOK.Click();
  };
  // The editor divides the bar in two before the calculation: the course
  // runs from the fixed node to the free end at x = 3 m, over both halves.
  const Wyniki& w = Stan();
  int koniec = 0;
  for (std::size_t i = 0; i < w.WspolrzedneWezlow.size(); ++i)
    if (std::fabs(w.WspolrzedneWezlow[i][0] - 3.0) < 1e-9) koniec = static_cast<int>(i + 1);
  ASSERT_GT(koniec, 0);
  ASSERT_NO_FATAL_FAILURE(PrzebiegNaprezen(*f, 1, koniec));
  ASSERT_TRUE(lista);
  for (const auto& m : wiadomosci) ADD_FAILURE() << m.Naglowek << ": " << m.Tekst;
  const ListaZPliku l = Czytaj("ruszt.TXT");
  ASSERT_EQ(l.naglowki, (std::vector<std::string>{"L[m]", "n(-)[MPa]", "n(+)[MPa]", "tz[MPa]", "ts[MPa]"}));
  int utwierdzenie = 0, polowa = 0, wolny = 0;
  for (const auto& r : l.wiersze) {
    ASSERT_GE(r.size(), 4u);
    const double x = Liczba(r[0]);
    if (x < 1e-9) {
      ++utwierdzenie;
      EXPECT_NEAR(Liczba(r[3]), 0.7425, 0.006);
      EXPECT_NEAR(std::fabs(Liczba(r[1])), 2.475, 0.006);
      EXPECT_NEAR(Liczba(r[1]), -Liczba(r[2]), 0.006);
    } else if (std::fabs(x - 1.5) < 1e-9) {
      ++polowa;
      EXPECT_NEAR(Liczba(r[3]), 0.37125, 0.006);
      EXPECT_NEAR(std::fabs(Liczba(r[1])), 0.61875, 0.006);
    } else if (std::fabs(x - 3) < 1e-9) {
      // The free end carries nothing.
      ++wolny;
      EXPECT_NEAR(Liczba(r[3]), 0, 0.006);
      EXPECT_NEAR(Liczba(r[1]), 0, 0.006);
    }
  }
  EXPECT_EQ(utwierdzenie, 1);
  EXPECT_GE(polowa, 1);
  EXPECT_EQ(wolny, 1);
  ASSERT_FALSE(l.wiersze.empty());
  EXPECT_NEAR(Liczba(l.wiersze.back()[0]), 3, 1e-9);
  f->SpeedButtonZakoncz.Click();
}

// The grillage of the two cantilevers below, written over the plane frame
// the editor saved: node 1 fixed, bars 1-2 along X and 1-3 along Y of 2 m
// with the axis code 3 the editor gives drawn grillage bars (y' along +Z),
// 10 kN downwards at nodes 2 and 3, a weightless material; the square's
// shear areas 2A/3 = 600 cm2, so the shear stress T/Ay is 1,5 T/A, and its
// torsion modulus 0,208 a³ = 5616 cm3 (the square's table coefficient).
bool ZapiszRusztWspornikow(const std::string& baza) {
  PlikZadania prz(baza + ".PRZ", sizeof(TPrzekroj));
  std::vector<TPrzekroj> przekroje;
  if (prz.CzytajWszystkie(przekroje) != StanPliku::Ok || przekroje.empty()) return false;
  przekroje[0].Ay = przekroje[0].Az = 600;
  przekroje[0].Ws = 5616;
  if (prz.ZapiszWszystkie(przekroje) != StanPliku::Ok || !edytor::przyklad::ZamienNaRuszt(baza)) return false;
  PlikZadania war(baza + ".WAR", sizeof(TSchematObciazen));
  std::vector<TSchematObciazen> w;
  if (war.CzytajWszystkie(w) != StanPliku::Ok || w.empty()) return false;
  // The self-weight case stays, of a weightless material.
  PlikZadania mat(baza + ".MAT", sizeof(TMaterial));
  std::vector<TMaterial> m;
  if (mat.CzytajWszystkie(m) != StanPliku::Ok || m.empty()) return false;
  for (auto& r : m) r.CiezarObjetosciowy = 0;
  w.resize(1);
  w[0].SilySkupione = 1;
  w[0].Mnoznik[0] = w[0].Mnoznik[1] = 1;
  std::vector<TSilaSkupiona> p;
  for (int n : {2, 3}) {
    TSilaSkupiona f{};
    f.Wezel = n;
    f.Schemat = 1;
    f.P[2] = -10;
    p.push_back(f);
  }
  return war.ZapiszWszystkie(w) == StanPliku::Ok && mat.ZapiszWszystkie(m) == StanPliku::Ok &&
         PlikZadania(baza + ".SKU", sizeof(TSilaSkupiona)).ZapiszWszystkie(p) == StanPliku::Ok;
}

// The bar forces of a grillage drawn as the editor draws it (y' vertical,
// axis code 3): node 1 fixed, bars 1-2 along X and 1-3 along Y of
// L = 2 m, P = 10 kN downwards at nodes 2 and 3, a weightless material. Each bar
// is a cantilever: by hand T = P = 10 kN along it, Mg = P L = 20 kNm at the
// fixed node, 10 kNm at midspan and 0 at the tip, and no torsion, Ms = 0. The profile offers
// exactly T, Ms and Mg, and the list of each bar shows them.
TEST_F(UgieciaNaprezenia, BarForceListOfAGrillageShowsTheShearAndBendingOfBothBars) {
  Rozwiaz("RusztSily", {{0, 0, 0}, {2, 0, 0}, {0, 2, 0}}, {{1, 2}, {1, 3}}, {{1, {1, 1, 1}}}, false,
          ZapiszRusztWspornikow);
  auto f = Otworz("RusztSily");
  ASSERT_TRUE(wiadomosci.empty()) << wiadomosci[0].Tekst;
  ASSERT_EQ(Stan().TypModelu(), TypModeluZadania::Ruszt);
  ASSERT_EQ(Stan().Rysunek.SrodkiPretowEkranu.size(), 2u);
  Warstwa(*f, f->SpeedButtonSily);
  // "M" down: the list starts from its profile.
  if (!f->SpeedButtonMenu.Down()) f->SpeedButtonMenu.Click();
  ASSERT_TRUE(f->SpeedButtonMenu.Down());
  int profil = 0;
  auto profilListy = [&](ui::Form& form) {
    auto* p = dynamic_cast<TFormProfil*>(&form);
    if (!p) return;
    ++profil;
    EXPECT_EQ(p->Caption(), "Lista sił wewnętrznych");
    // One box each for T, Ms and Mg; N and the second T and Mg are hidden.
    EXPECT_TRUE(p->CheckBoxY.Visible() && p->CheckBoxXx.Visible() && p->CheckBoxZz.Visible());
    EXPECT_FALSE(p->CheckBoxX.Visible() || p->CheckBoxZ.Visible() || p->CheckBoxYy.Visible());
    EXPECT_TRUE(p->CheckBoxY.Checked() && p->CheckBoxXx.Checked() && p->CheckBoxZz.Checked());
    p->CheckBoxS.SetChecked(true);  // the middles as well
    p->ButtonOK.Click();
  };
  // Each bar its own list: the profile, then a click on the bar.
  for (int pret = 0; pret < 2; ++pret) {
    SCOPED_TRACE(pret + 1);
    const std::string nazwa = "pret" + std::to_string(pret + 1);
    obslugaOkna = profilListy;
    f->Prety->ListaSW.Click();
    ASSERT_EQ(profil, pret + 1);
    otwarteListy = 0;
    ZapisujListe(nazwa);
    Kliknij(*f, Stan().Rysunek.SrodkiPretowEkranu[static_cast<std::size_t>(pret)]);
    ASSERT_EQ(otwarteListy, 1);
    const ListaZPliku l = Czytaj(nazwa + ".TXT");
    ASSERT_EQ(l.naglowki, (std::vector<std::string>{"Nr", "T[kN]", "Ms[kNm]", "Mg[kNm]"}));
    // The first row carries the bar number and its first end (node 1), the
    // next its middle (Mg = P L / 2 = 10 kNm) and its far end.
    ASSERT_EQ(l.wiersze.size(), 3u);
    EXPECT_EQ(l.wiersze[0][0], std::to_string(pret + 1));
    std::vector<std::vector<std::string>> v = l.wiersze;
    for (std::size_t i = 1; i < 3; ++i) v[i].insert(v[i].begin(), "");
    const double mg[3] = {20, 10, 0};
    for (std::size_t i = 0; i < 3; ++i) {
      ASSERT_EQ(v[i].size(), 4u);
      EXPECT_NEAR(std::fabs(Liczba(v[i][1])), 10, 0.01);
      EXPECT_NEAR(Liczba(v[i][2]), 0, 0.01);
      EXPECT_NEAR(std::fabs(Liczba(v[i][3])), mg[i], 0.01);
    }
  }
  for (const auto& m : wiadomosci) ADD_FAILURE() << m.Naglowek << ": " << m.Tekst;
}

// The stress list of the same grillage with the model type's own columns
// ("M" up, no profile): the two normal stresses, the shear and the torsion.
// By hand at the fixed end of each cantilever M = P L = 20 kNm over
// W = 4500 cm3 gives n = ±4,444 MPa, at the tip 0; the shear of the
// vertical force T = 10 kN is 1,5 T/A = 1,5 · 10 kN / 900 cm2 = 0,1667 MPa
// along the whole bar; no torsion.
TEST_F(UgieciaNaprezenia, StressListOfAGrillageShowsTheShearOfTheVerticalForce) {
  Rozwiaz("RusztNapr", {{0, 0, 0}, {2, 0, 0}, {0, 2, 0}}, {{1, 2}, {1, 3}}, {{1, {1, 1, 1}}}, false,
          ZapiszRusztWspornikow);
  auto f = Otworz("RusztNapr");
  ASSERT_TRUE(wiadomosci.empty()) << wiadomosci[0].Tekst;
  ASSERT_EQ(Stan().Rysunek.SrodkiPretowEkranu.size(), 2u);
  if (f->SpeedButtonMenu.Down()) f->SpeedButtonMenu.Click();
  f->SpeedButtonNaprezenia.Click();
  ASSERT_TRUE(Stan().Warstwa.NaprezeniaPretow);
  for (int pret = 0; pret < 2; ++pret) {
    SCOPED_TRACE(pret + 1);
    const std::string nazwa = "napr" + std::to_string(pret + 1);
    f->Prety->ListaSB.Click();
    otwarteListy = 0;
    ZapisujListe(nazwa);
    Kliknij(*f, Stan().Rysunek.SrodkiPretowEkranu[static_cast<std::size_t>(pret)]);
    ASSERT_EQ(otwarteListy, 1);
    const ListaZPliku l = Czytaj(nazwa + ".TXT");
    ASSERT_EQ(l.naglowki, (std::vector<std::string>{"Nr", "n(+)[MPa]", "n(-)[MPa]", "t[MPa]", "ts[MPa]"}));
    ASSERT_GE(l.wiersze.size(), 2u);
    std::vector<std::vector<std::string>> v = l.wiersze;
    for (std::size_t i = 1; i < v.size(); ++i) v[i].insert(v[i].begin(), "");
    const double n[2] = {20e3 / 4500, 0};  // kNm / cm3 as MPa
    for (std::size_t i : {std::size_t{0}, v.size() - 1}) {
      SCOPED_TRACE(i);
      ASSERT_EQ(v[i].size(), 5u);
      const double ni = n[i == 0 ? 0 : 1];
      EXPECT_NEAR(Liczba(v[i][1]), ni, 0.002);
      EXPECT_NEAR(Liczba(v[i][2]), -ni, 0.002);
      EXPECT_NEAR(Liczba(v[i][3]), 1.5 * 10 * 10 / 900, 0.001);
      EXPECT_NEAR(Liczba(v[i][4]), 0, 0.001);
    }
  }
  for (const auto& m : wiadomosci) ADD_FAILURE() << m.Naglowek << ": " << m.Tekst;
}

// The envelope of the weight and the uplift shown together: the stress
// course of the beam carries both extremes in every normal-stress row,
// 1.35 · 2.25 = 3.0375 MPa either way at midspan (see the envelope test
// above), and offers no read-out.
TEST_F(UgieciaNaprezenia, StressCourseOfTheEnvelopeShowsBothExtremesAndNoReadOut) {
  Rozwiaz("Obwiednia", {{0, 0, 0}, {3, 0, 0}, {6, 0, 0}}, {{1, 2}, {2, 3}}, {{1, {1, 1, 0}}, {3, {0, 1, 0}}}, true);
  auto f = Otworz("Obwiednia");
  ASSERT_TRUE(wiadomosci.empty()) << wiadomosci[0].Tekst;
  if (!f->SpeedButtonMenu.Down()) f->SpeedButtonMenu.Click();
  f->SpeedButtonObwiednia.Click();
  ASSERT_TRUE(Stan().Menu.RazemObw);
  using namespace przebiegi_testy;
  bool okno = false;
  obslugaOkna = [&](ui::Form& form) {
    auto* d = dynamic_cast<TFormPrzebiegSW*>(&form);
    if (!d) return;
    okno = true;
    EXPECT_EQ(d->Caption(), "Przebiegi naprężeń [MPa] (Max/Min) (obl.)");
    for (int r = 1; r <= 2; ++r) {
      SCOPED_TRACE(r);
      const std::vector<Opis> o = Opisy(*d, r, "");
      ASSERT_EQ(o.size(), 2u) << Plotno(*d).Listing();
      EXPECT_NEAR(o[0].wartosc, -3.0375, 0.006);
      EXPECT_NEAR(o[1].wartosc, 3.0375, 0.006);
    }
    EXPECT_FALSE(d->EditX.Visible() || d->SpeedButtonOdczyt.Visible());
    // A click reads nothing out.
    EXPECT_EQ(Odczyt(*d, 3, 1)[0], 1e9);
    d->ButtonOK.Click();
  };
  ASSERT_NO_FATAL_FAILURE(PrzebiegNaprezen(*f, 1, 3));
  EXPECT_TRUE(okno);
  f->SpeedButtonZakoncz.Click();
}

// "Skala rzędnych" of the bar force and the bar stress menus: the
// ordinate of the largest magnitude stands 30 pixels from its bar at
// multiplier 1, so twice as far at 2; a multiplier that is not a positive
// number keeps the one there is.
TEST_F(UgieciaNaprezenia, OrdinateScaleMultipliesTheLongestOrdinateOfEachBarLayer) {
  Rozwiaz("Belka", {{0, 0, 0}, {3, 0, 0}, {6, 0, 0}}, {{1, 2}, {2, 3}}, {{1, {1, 1, 0}}, {3, {0, 1, 0}}});
  auto f = Otworz("Belka");
  ASSERT_TRUE(wiadomosci.empty()) << wiadomosci[0].Tekst;
  if (!f->SpeedButtonMenu.Down()) f->SpeedButtonMenu.Click();
  Wyniki& w = Stan();
  ui::RecordingCanvas& c = Rysunek(*f);
  // The farthest end of a red or blue line from the beam's line.
  auto najdalej = [&] {
    const ui::Color czerwony = static_cast<ui::Color>(w.KoloryRysunku[KolorCzerwony]);
    const ui::Color niebieski = static_cast<ui::Color>(w.KoloryRysunku[KolorNiebieski]);
    const int y = w.Rysunek.PunktyEkranu[0].Y;
    const int x0 = w.Rysunek.PunktyEkranu[0].X, x1 = w.Rysunek.PunktyEkranu[2].X;
    int d = 0;
    for (const ui::DrawOp* op : c.OfKind(ui::DrawKind::LineTo)) {
      if (op->Pen.Color != czerwony && op->Pen.Color != niebieski) continue;
      for (const ui::TPoint& p : op->Points)
        if (p.X >= x0 && p.X <= x1) d = std::max(d, std::abs(p.Y - y));
    }
    return d;
  };
  std::string tekst;
  obslugaOkna = [&](ui::Form& form) {
    auto* d = dynamic_cast<TFormSkalaU*>(&form);
    if (!d) return;
    EXPECT_EQ(d->Caption(), "Skala rzędnych");
    EXPECT_EQ(d->CheckBoxStala.Caption(), "Dla wszystkich");
    d->EditSkala.SetText(tekst);
    d->ButtonOk.Click();
  };
  struct Warstwa {
    ui::SpeedButton* przycisk;
    ui::MenuItem* skala;
  };
  for (const Warstwa& l : {Warstwa{&f->SpeedButtonSily, &f->Prety->SkalaSW}, Warstwa{&f->SpeedButtonNaprezenia, &f->Prety->SkalaSB}}) {
    SCOPED_TRACE(l.skala->Name());
    c.Clear();
    l.przycisk->Click();
    EXPECT_NEAR(najdalej(), 30, 1) << c.Listing();
    ASSERT_TRUE(l.skala->Visible());
    for (const auto& [t, odleglosc] : {std::pair<std::string, int>{"2", 60}, {"-3", 60}, {"abc", 60}, {"0,5", 15}}) {
      SCOPED_TRACE(t);
      tekst = t;
      c.Clear();
      l.skala->Click();
      EXPECT_NEAR(najdalej(), odleglosc, 1) << c.Listing();
    }
  }
  EXPECT_TRUE(wiadomosci.empty());
}

// "Przedział wart.." of the bar force menu on a cantilever of 6 m in two
// bars (1-2-3), fixed at node 1: M = -1.1 q (6 - x)^2 / 2, so bar 1 runs
// from -44.55 to -11.1375 kNm and bar 2 from -11.1375 to 0. Each case types
// the bounds into the dialog and names the bars whose ordinates are drawn.
TEST_F(UgieciaNaprezenia, ValueRangeDrawsOnlyTheBarsWithAValueInIt) {
  Rozwiaz("Wspornik", {{0, 0, 0}, {3, 0, 0}, {6, 0, 0}}, {{1, 2}, {2, 3}}, {{1, {1, 1, 1}}});
  auto f = Otworz("Wspornik");
  ASSERT_TRUE(wiadomosci.empty()) << wiadomosci[0].Tekst;
  if (!f->SpeedButtonMenu.Down()) f->SpeedButtonMenu.Click();
  Wyniki& w = Stan();
  ui::RecordingCanvas& c = Rysunek(*f);
  f->SpeedButtonSily.Click();
  f->Prety->MomZg.Click();
  // Whether a red or blue ordinate stands off the beam between nodes a and b.
  auto rzedne = [&](int a, int b) {
    const ui::Color czerwony = static_cast<ui::Color>(w.KoloryRysunku[KolorCzerwony]);
    const ui::Color niebieski = static_cast<ui::Color>(w.KoloryRysunku[KolorNiebieski]);
    const int y = w.Rysunek.PunktyEkranu[0].Y;
    const int x0 = w.Rysunek.PunktyEkranu[a - 1].X, x1 = w.Rysunek.PunktyEkranu[b - 1].X;
    for (const ui::DrawOp* op : c.OfKind(ui::DrawKind::LineTo)) {
      if (op->Pen.Color != czerwony && op->Pen.Color != niebieski) continue;
      for (const ui::TPoint& p : op->Points)
        if (p.X > x0 + 2 && p.X < x1 - 2 && std::abs(p.Y - y) > 3) return true;
    }
    return false;
  };
  auto wpisz = [](TFormOd_do& d, ui::Edit& e, const std::string& t) {
    e.SetText("");
    for (char k : t) d.PressKey(&e, k == '-' ? 189 : k, 0, static_cast<ui::KeyChar>(k));
    d.PressKey(&e, 13, 0, '\r');
  };
  struct Przypadek {
    const char* opis;
    std::string maks, min;
    bool usun;
    bool pret1, pret2;
    const char* naglowek;
  };
  const Przypadek przypadki[] = {
      {"from -50 to -20 kept", "-20", "-50", false, true, false, "Wartości od: -50 do: -20"},
      {"from -12 to 1 removed", "1", "-12", true, true, false, "Wartości od: -12 do: 1 (pominięte)"},
      {"from -60 to -50 kept", "-50", "-60", false, false, false, "Wartości od: -60 do: -50"},
      {"from -15 to -5 kept", "-5", "-15", false, true, true, "Wartości od: -15 do: -5"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    obslugaOkna = [&](ui::Form& form) {
      auto* d = dynamic_cast<TFormOd_do*>(&form);
      ASSERT_TRUE(d);
      EXPECT_EQ(d->Caption(), "Przedział");
      // Every moment is negative or zero: one sign only.
      EXPECT_FALSE(d->RadioButtonPlus.Enabled());
      EXPECT_FALSE(d->RadioButtonMinus.Enabled());
      // A bound typed ticks "Od - do" and shows its keep-or-remove choice.
      const int bez = d->ClientHeight();
      wpisz(*d, d->EditMax, p.maks);
      EXPECT_TRUE(d->RadioButtonOdDo.Checked());
      EXPECT_TRUE(d->GroupBox2.Visible());
      // It stands under the ranges and the bounds, the form grown by it so
      // that the buttons' panel stays below it inside the form.
      EXPECT_GE(d->GroupBox2.Top(), d->GroupBox1.Top() + d->GroupBox1.Height());
      EXPECT_GE(d->GroupBox2.Top(), d->EditMin.Top() + d->EditMin.Height());
      EXPECT_GE(d->Panel1.Top(), d->GroupBox2.Top() + d->GroupBox2.Height());
      EXPECT_LE(d->Panel1.Top() + d->Panel1.Height(), d->ClientHeight());
      EXPECT_GT(d->ClientHeight(), bez);
      wpisz(*d, d->EditMin, p.min);
      if (p.usun) d->RadioButtonUs.SetChecked(true);
      d->ButtonOK.Click();
    };
    ASSERT_TRUE(f->Prety->PrzedzialSW.Visible());
    c.Clear();
    f->Prety->PrzedzialSW.Click();
    EXPECT_EQ(rzedne(1, 2), p.pret1) << c.Listing();
    EXPECT_EQ(rzedne(2, 3), p.pret2) << c.Listing();
    const std::vector<std::string> teksty = c.Texts();
    EXPECT_NE(std::find(teksty.begin(), teksty.end(), p.naglowek), teksty.end()) << c.Listing();
  }
  // "Cały" brings every bar back; a minimum not below the maximum is
  // refused with the dialog left open.
  obslugaOkna = [&](ui::Form& form) {
    auto* d = dynamic_cast<TFormOd_do*>(&form);
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->RadioButtonCaly.Enabled());
    wpisz(*d, d->EditMax, "-30");
    wpisz(*d, d->EditMin, "-10");
    d->ButtonOK.Click();
    EXPECT_TRUE(BylaWiadomosc("Wartość minimalna musi być mniejsza od maksymalnej"));
    EXPECT_EQ(d->GetModalResult(), ui::mrNone);
    const int zGrupa = d->ClientHeight();
    d->RadioButtonCaly.SetChecked(true);
    // "Cały" hides the keep-or-remove choice and the form gives its room up.
    EXPECT_FALSE(d->GroupBox2.Visible());
    EXPECT_LT(d->ClientHeight(), zGrupa);
    d->ButtonOK.Click();
  };
  c.Clear();
  f->Prety->PrzedzialSW.Click();
  EXPECT_TRUE(rzedne(1, 2));
  EXPECT_TRUE(rzedne(2, 3));
  EXPECT_FALSE(w.Rysunek.ZakresWlaczony);
}

// "Stara lista": after a list of stresses of the beam picked by a window,
// the stress menu and the bar force menu list the same bars again without
// a new pick, each with its own values (design, 1.1 q): the stresses
// ±M/W, 2.475 MPa at midspan; the moment there 1.1 · qL²/8 = 11.1375 kNm.
TEST_F(UgieciaNaprezenia, OldListListsTheLastPickedBarsAgainWithTheLayersValues) {
  Rozwiaz("Belka", {{0, 0, 0}, {3, 0, 0}, {6, 0, 0}}, {{1, 2}, {2, 3}}, {{1, {1, 1, 0}}, {3, {0, 1, 0}}});
  auto f = Otworz("Belka");
  ASSERT_TRUE(wiadomosci.empty()) << wiadomosci[0].Tekst;
  if (!f->SpeedButtonMenu.Down()) f->SpeedButtonMenu.Click();
  std::string plik = "pierwsza";
  obslugaOkna = [&](ui::Form& form) {
    if (auto* p = dynamic_cast<TFormProfil*>(&form)) {
      // The stresses: both normal stresses; the forces: every one offered.
      const bool sily = p->Caption() != "Lista naprężeń";
      p->CheckBoxX.SetChecked(true);
      p->CheckBoxY.SetChecked(true);
      p->CheckBoxZ.SetChecked(sily);
      for (ui::CheckBox* k : {&p->CheckBoxXx, &p->CheckBoxYy, &p->CheckBoxZz}) k->SetChecked(sily);
      p->CheckBoxS.SetChecked(true);
      p->CheckBoxOdc.SetChecked(true);
      p->ButtonOK.Click();
      return;
    }
    ZapiszListe(form, plik);
  };
  f->SpeedButtonNaprezenia.Click();
  EXPECT_FALSE(f->Prety->StaraListaSB.Visible()) << "no list yet";
  f->Prety->ListaSB.Click();
  WybierzWszystko(*f);
  ASSERT_EQ(otwarteListy, 1);
  const ListaZPliku pierwsza = Czytaj("pierwsza.TXT");

  f->SpeedButtonNaprezenia.Click();
  ASSERT_TRUE(f->Prety->StaraListaSB.Visible());
  plik = "stara";
  f->Prety->StaraListaSB.Click();
  ASSERT_EQ(otwarteListy, 2) << "the old list needs no pick";
  // The old stress list leaves the pick mode on; "Zakończ" ends it.
  ASSERT_TRUE(f->SpeedButtonZakoncz.Visible());
  f->SpeedButtonZakoncz.Click();
  EXPECT_FALSE(f->SpeedButtonZakoncz.Visible());
  const ListaZPliku stara = Czytaj("stara.TXT");
  EXPECT_EQ(stara.naglowki, pierwsza.naglowki);
  EXPECT_EQ(stara.wiersze, pierwsza.wiersze);
  // Picked by the window: the first row carries the first bar, the rows
  // after it none (the middle node, where both bars agree, once).
  auto zNumerem = [](const ListaZPliku& l) {
    std::vector<std::vector<std::string>> v = l.wiersze;
    for (auto& r : v)
      if (!r.empty() && r.size() + 1 == l.naglowki.size()) r.insert(r.begin(), "");
    return v;
  };
  bool srodek = false;
  for (const auto& r : zNumerem(stara))
    if (r.size() >= 4 && std::fabs(Liczba(r[1]) - 3) < 1e-9) {
      srodek = true;
      EXPECT_EQ(r[0], "");
      EXPECT_NEAR(Liczba(r[2]), 2.475, 0.002);
    }
  EXPECT_TRUE(srodek);

  // The bar force menu lists the same bars' forces, with the force
  // profile chosen once by a list that was given up before its pick.
  f->SpeedButtonSily.Click();
  f->Prety->ListaSW.Click();
  ASSERT_TRUE(f->SpeedButtonZakoncz.Visible());
  f->SpeedButtonZakoncz.Click();
  ASSERT_EQ(otwarteListy, 2);
  f->SpeedButtonSily.Click();
  ASSERT_TRUE(f->Prety->StaraListaSW.Visible());
  plik = "sily";
  f->Prety->StaraListaSW.Click();
  ASSERT_EQ(otwarteListy, 3);
  const ListaZPliku sily = Czytaj("sily.TXT");
  EXPECT_EQ(sily.podpis.substr(0, std::string("Lista sił wewnętrznych").size()), "Lista sił wewnętrznych");
  // The column of the bending moment, by its heading.
  std::size_t m = 0;
  for (std::size_t j = 0; j < sily.naglowki.size(); ++j)
    if (sily.naglowki[j].rfind("M", 0) == 0 && sily.naglowki[j].find("[kNm]") != std::string::npos) m = j;
  ASSERT_GT(m, 1u) << sily.linie[6];
  std::vector<std::string> numery;
  double mSrodka = 0;
  for (const auto& r : zNumerem(sily)) {
    if (r.empty()) continue;
    if (!r[0].empty()) numery.push_back(r[0]);
    if (r.size() > m && std::fabs(Liczba(r[1]) - 3) < 1e-9) mSrodka = std::max(mSrodka, std::fabs(Liczba(r[m])));
  }
  EXPECT_EQ(numery, (std::vector<std::string>{"1"}));
  EXPECT_NEAR(mSrodka, 11.1375, 0.01);
  EXPECT_TRUE(wiadomosci.empty());
}

}  // namespace
}  // namespace qd6::wyniki::test
