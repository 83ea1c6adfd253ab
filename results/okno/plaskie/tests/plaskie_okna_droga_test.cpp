// Plate results in the results window as a user meets them: the simply
// supported square plate of the road tests, written through the editor's
// store and solved by the real Kalder6, opened by the results window; the
// layer entered by its button, the presentation and the component chosen
// in its menu, and what the picture and the legend panels show read back
// against Navier's series.
#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <numbers>
#include <sstream>
#include <string>

#include "komunikaty/komunikat_formy.h"
#include "komunikaty/okno_podpisu.h"
#include "komunikaty/okno_strony.h"
#include "common/plik_tekstowy.h"
#include "common/plik_zadania.h"
#include "results/okno/menu_ugiec_okna.h"
#include "results/okno/okno_zestawienia.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialogi.h"
#include "results/design/zelbet_plyt/zelbet_plyt_obliczenia.h"
#include "results/design/zelbet_plyt/zelbet_plyt_zestawy.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/listy/okno_listy.h"
#include "results/listy/opis_wydruku.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/plaskie/plaskie_okna.h"
#include "results/okno/tests/plyta_w_oknie.h"
#include "results/okno/tests/plyta_zelbetowa_w_oknie.h"
#include "results/okno/zelbet/zelbet_okna.h"
#include "results/rysunki/rysunek.h"
#include "results/tests/plyta_navier.h"
#include "results/wyniki.h"
#include "ui/aplikacja.h"
#include "ui/canvas_recording.h"
#include "ui/dialogi.h"
#include "ui/printer.h"
#include "ui/skrypt.h"

namespace qd6::droga {
namespace {

using wyniki::TFormWyniki;

// Transverse force qx of the same plate (Navier's series):
//   Qx = 16 q a / π³ Σ 1 / (n (m² + n²)) cos(mπx/a) sin(nπy/a), m, n odd.
double QxNaviera(double x, double y) {
  constexpr double pi = std::numbers::pi;
  double s = 0;
  for (int m = 1; m < 2000; m += 2)
    for (int n = 1; n < 2000; n += 2)
      s += std::cos(m * pi * x / kA) * std::sin(n * pi * y / kA) / (n * double(m * m + n * n));
  return 16 * kQ * kA / std::pow(pi, 3) * s;
}

// Navier's series of the deflection and of its slope along y:
//   w = 16 q a⁴ / (π⁶ D) Σ sin(mπx/a) sin(nπy/a) / (m n (m² + n²)²),
//   D = E h³ / (12 (1 − ν²)), E = 30 000 MPa.
constexpr double kD = 3.0e7 * kH * kH * kH / (12 * (1 - kNi * kNi));
double UgiecieNavieraPlaskieOknaDroga(double x, double y, bool nachylenieY = false) {
  constexpr double pi = std::numbers::pi;
  double s = 0;
  for (int m = 1; m < 200; m += 2)
    for (int n = 1; n < 200; n += 2) {
      const double k = m * n * std::pow(m * m + n * n, 2.0);
      s += nachylenieY ? std::sin(m * pi * x / kA) * std::cos(n * pi * y / kA) * n * pi / kA / k
                       : std::sin(m * pi * x / kA) * std::sin(n * pi * y / kA) / k;
    }
  return 16 * kQ * std::pow(kA, 4) / (std::pow(pi, 6) * kD) * s;
}

// The moment map of the plate: the button enters the layer with "Mapy" and
// "mX" checked; the legend's top label is the largest node moment, at the
// centre, which Navier's series gives; every element away from a class
// limit is filled with the swatch of the class its Navier moment falls in;
// "mY" chosen in the menu gives the same map turned by a right angle.
TEST_F(PlytaWOknie, MapaMomentowZLegendaWedlugNaviera) {
  TFormWyniki& f = Otworz();
  ASSERT_TRUE(f.SpeedButtonMomenty.Visible());
  ASSERT_TRUE(f.SpeedButtonMomenty.Enabled());
  f.SpeedButtonMomenty.Click();
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_TRUE(w.Warstwa.MomentyPlyt);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
  EXPECT_TRUE(P().Mom.Pozycja("MapyMom")->Checked());
  EXPECT_TRUE(P().Mom.Pozycja("momX")->Checked());
  ASSERT_TRUE(f.PanelLegenda.Visible());
  EXPECT_EQ(P().LabelJedn->Caption(), "kNm/m");
  ASSERT_NE(Rysunek().FindText("Momenty mX [kNm/m]"), nullptr) << Rysunek().Listing().substr(0, 3000);

  for (const char* skladowa : {"momX", "momY"}) {
    SCOPED_TRACE(skladowa);
    if (std::string(skladowa) == "momY") P().Mom.Pozycja("momY")->Click();
    const bool y = std::string(skladowa) == "momY";
    const std::vector<double> g = Granice();
    ASSERT_EQ(g.size(), 11u) << "ten classes between eleven limits";
    // The centre node averages four elements whose centroids lie 0.25 m
    // off both axes: 3 % of the series at the middle.
    const double srodek = Navier(3, 3).Mx;
    EXPECT_NEAR(g.front(), srodek, 0.03 * srodek);
    // A simply supported plate sags everywhere: mX and mY keep one sign,
    // so the ten classes take the positive half of the scale, its lowest
    // label the small moment of the corner node (0.25 m from both edges in
    // the element it averages).
    EXPECT_GT(g.back(), 0);
    EXPECT_LT(g.back(), 0.1 * srodek);
    for (std::size_t k = 1; k < g.size(); ++k) EXPECT_LT(g[k], g[k - 1]);
    for (std::size_t k = 0; k < 10; ++k)
      EXPECT_EQ(P().Pola[k]->GetColor(), w.Plaskie.KoloryMapy[20 - k]) << "swatch " << k + 1;

    int sprawdzone = 0;
    // The elements along the edges are left out: their outer nodes average
    // one side only.
    for (double x = 0.75; x < kA - 0.5; x += 0.5)
      for (double yy = 0.75; yy < kA - 0.5; yy += 0.5) {
        const MomentyNaviera n = Navier(x, yy);
        const double v = y ? n.My : n.Mx;
        // The class of the Navier moment; a point within 4 % of the range of
        // a limit is left out (the mesh's own error and the straight
        // interpolation over the triangles of the curved field).
        const double zakres = g.front() - g.back();
        std::size_t k = 0;
        bool blisko = false;
        for (std::size_t i = 0; i < g.size(); ++i) blisko = blisko || std::fabs(v - g[i]) < 0.04 * zakres;
        while (k + 1 < g.size() && v < g[k + 1]) ++k;
        if (blisko || v > g.front() || v < g.back()) continue;
        // Swatch 1 (top) is the class between labels 1 and 2.
        EXPECT_EQ(KolorW(Ekran(x, yy)), static_cast<long long>(P().Pola[k]->GetColor()))
            << "at " << x << ", " << yy << ": " << v << " kNm/m in class " << k + 1;
        ++sprawdzone;
      }
    EXPECT_GT(sprawdzone, 15);
  }
}

// Isolines with their legend panel, the label spacing shared by the surface
// layers, and the transverse forces entered through the button "Siły tnące"
// with their components in the menu and on the component buttons.
TEST_F(PlytaWOknie, IzolinieIQxWedlugNaviera) {
  TFormWyniki& f = Otworz();
  PelneMenu();
  f.SpeedButtonMomenty.Click();
  P().Mom.Pozycja("WarstwiceMom")->Click();
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_TRUE(w.Warstwa.MomentyPlyt);
  EXPECT_TRUE(P().Mom.Pozycja("WarstwiceMom")->Checked());
  EXPECT_FALSE(f.PanelLegenda.Visible());
  ASSERT_TRUE(f.PanelWLegenda.Visible());
  ASSERT_GT(w.Plaskie.LiczbaIzolinii, 2);
  for (int k = 0; k < w.Plaskie.LiczbaIzolinii; ++k)
    EXPECT_TRUE(P().EtykietyW[static_cast<std::size_t>(k)]->Visible());
  EXPECT_EQ(P().EtykietyW[0]->Caption(), w.Plaskie.EtykietyIzolinii[0]);

  // "Rzadko" sets the label spacing of every surface layer.
  P().Mom.Pozycja("RzadkoMom")->Click();
  EXPECT_EQ(w.Plaskie.Menu.OdstepOpisowIzolinii, 50);
  EXPECT_TRUE(P().Mom.Pozycja("RzadkoMom")->Checked());
  EXPECT_FALSE(P().Mom.Pozycja("NormalnieMom")->Checked());

  // The transverse forces: a plate's button enters them at once, "qX"
  // first (the read-outs keep it as component 2).
  f.SpeedButtonTnace.Click();
  ASSERT_TRUE(w.Warstwa.SilyPoprzeczne);
  EXPECT_FALSE(w.Warstwa.MomentyPlyt);
  EXPECT_TRUE(P().Tnace.Pozycja("qXT")->Checked());
  EXPECT_EQ(w.Plaskie.NumerSkladowej, 2);
  ASSERT_TRUE(f.PanelLegenda.Visible());
  EXPECT_EQ(P().LabelJedn->Caption(), "kN/m");
  const std::vector<double> g = Granice();
  ASSERT_EQ(g.size(), 11u);
  // qx is odd about the middle line x = 3: the map's extremes are equal and
  // opposite, positive (the shear towards the support) at the edge x = 0
  // as Navier's series has it.
  EXPECT_NEAR(g.front(), -g.back(), 0.02 * g.front());
  EXPECT_GT(QxNaviera(0.25, 3), 0);
  // The layer's qx beside the middle of the edge and in the quarter region
  // against Navier's Qx, the twisting part included (3 %, the difference
  // over two elements of the twisting moment at h = a/12); the extremes of
  // the map are those of the edge elements next to the middle.
  const auto& S = w.Plaskie.SilyTnaceElementow;
  ASSERT_EQ(S.size(), static_cast<std::size_t>(kN * kN));
  const double h = kA / kN;
  for (auto [x, y] : {std::pair{0.25, 2.75}, {1.25, 1.25}, {1.75, 4.25}}) {
    const int e = static_cast<int>(y / h) * kN + static_cast<int>(x / h);
    EXPECT_NEAR(S[static_cast<std::size_t>(e)][0], QxNaviera(x, y), 0.03 * QxNaviera(x, y)) << x << ", " << y;
  }
  EXPECT_NEAR(std::max(std::fabs(g.front()), std::fabs(g.back())), QxNaviera(0.25, 2.75), 0.03 * QxNaviera(0.25, 2.75));
  EXPECT_EQ(KolorW(Ekran(0.1, 3.0)), static_cast<long long>(P().Pola[0]->GetColor()));
  EXPECT_EQ(KolorW(Ekran(5.9, 3.0)), static_cast<long long>(P().Pola[9]->GetColor()));
  P().Tnace.Pozycja("qYT")->Click();
  EXPECT_EQ(w.Plaskie.NumerSkladowej, 1);
  // The component buttons follow the menu's components.
  EXPECT_EQ(P().PrzyciskiSkladowych[0]->Caption(), "qX");
  P().PrzyciskiSkladowych[0]->Click();
  EXPECT_TRUE(P().Tnace.Pozycja("qXT")->Checked());
  EXPECT_EQ(w.Plaskie.Menu.SkladowaPoprzeczna, 1);
}

// A wall (model type 8, in XY) 1 m wide, 4 m high, 0.25 m thick, of 2 x 4
// elements, its foot held along X and Y, under its own weight (γ = 24
// kN/m³, ν = 0): a column in uniaxial compression, σy = −γ (H − y). The
// membrane-force layer entered through "Siły tarczowe" with "ny" chosen:
// the node values of the top and the foot are those of the top and bottom
// element rows, ny = σy t = −24 · 0.5 · 0.25 = −3 kN/m and
// −24 · 3.5 · 0.25 = −21 kN/m; the stress layer's "Sigma Y" the same
// divided by the thickness, −0.012 and −0.084 MPa.
TEST_F(PlytaWOknie, TarczaPodCiezaremWlasnym) {
  const double B = 1, H = 4, t = 0.25, gamma = 24;
  const int nx = 2, ny = 4;
  TarczaPodCiezarem(B, H, t, gamma, nx, ny);
  ASSERT_NO_FATAL_FAILURE(Licz());

  TFormWyniki& f = Otworz(false);
  if (!f.SpeedButtonMenu.Down()) f.SpeedButtonMenu.Click();  // the full menu
  ASSERT_EQ(f.SpeedButtonTnace.Caption(), "Siły tarczowe");
  f.SpeedButtonTnace.Click();
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_TRUE(w.Warstwa.SilyTarczowe);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
  EXPECT_TRUE(P().Tar.Pozycja("nxTar")->Checked());
  P().Tar.Pozycja("nyTar")->Click();
  EXPECT_EQ(w.Plaskie.Menu.SkladowaTarczowa, 2);
  ASSERT_TRUE(f.PanelLegenda.Visible());
  EXPECT_EQ(P().LabelJedn->Caption(), "kN/m");
  std::vector<double> g = Granice();
  ASSERT_EQ(g.size(), 11u);
  EXPECT_NEAR(g.front(), -gamma * 0.5 * t, 0.01);
  EXPECT_NEAR(g.back(), -gamma * 3.5 * t, 0.01);

  f.SpeedButtonNaprezenia.Click();
  ASSERT_TRUE(w.Warstwa.NaprezeniaPowierzchni);
  EXPECT_FALSE(w.Warstwa.SilyTarczowe);
  P().Sig.Pozycja("sigmaY")->Click();
  EXPECT_EQ(P().LabelJedn->Caption(), "MPa");
  g = Granice();
  ASSERT_EQ(g.size(), 11u);
  EXPECT_NEAR(g.front(), -gamma * 0.5 / 1000, 0.0005);
  EXPECT_NEAR(g.back(), -gamma * 3.5 / 1000, 0.0005);
}

// The reinforcement layer of the plate designed through "Żelbet SGN": the
// map of the required bottom X steel ("Dolne X", "Pola wkładek", "Pokaż
// niezbędne") has its largest value at the centre, where the PN-B design of
// the plate-theory moment gives it (about 680 mm²/m at three times the
// weight), and the centre is filled in the top class's colour; "Dolne Y"
// shows the same moment by symmetry, designed at the depth of the inner
// layer that lies on the X bars (about 5 % more steel).
TEST_F(PlytaZelbetowaWOknie, ZbrojenieDolneWedlugRecznegoObliczenia) {
  // Three times the weight (q = 30 kN/m²), so that the bending steel of the
  // middle exceeds the minimum of 0.13 % b d = 222 mm²/m.
  TFormWyniki& f = PlytaZaprojektowana(3);
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  wyniki::ZelbetOkna& Z = *P().Zelbet;
  EXPECT_TRUE(Z.Pozycja("PlytaDX")->Checked());
  EXPECT_TRUE(Z.Pozycja("PolaZbrojenia")->Checked());
  EXPECT_TRUE(Z.Pozycja("NiezbedneZbr")->Checked());
  EXPECT_FALSE(Z.Pozycja("TarczaX")->Visible());

  for (const char* warstwa : {"PlytaDX", "PlytaDY"}) {
    SCOPED_TRACE(warstwa);
    const bool y = std::string(warstwa) == "PlytaDY";
    const double A = y ? PoleSrodkaY(3) : PoleSrodka(3);
    Z.Pozycja(warstwa)->Click();
    ASSERT_TRUE(f.PanelLegenda.Visible());
    EXPECT_EQ(P().LabelJedn->Caption(), "mm^2/m");
    // The labels run upwards: the largest area at the bottom.
    const std::vector<double> g = Granice();
    ASSERT_GE(g.size(), 10u);
    EXPECT_NEAR(g.back(), A, 0.03 * A);
    EXPECT_NE(Rysunek().FindText(std::string("Pola wkładek [mm^2/m] na dole płyty - kierunek ") + (y ? "Y" : "X")),
              nullptr)
        << Rysunek().Listing().substr(0, 2000);
    EXPECT_NE(Rysunek().FindText("PN-B-03264:2002"), nullptr);
    // The centre element carries the largest area: the top class.
    const std::size_t klasy = w.Plaskie.KoloryKlas.size() - 1;
    EXPECT_EQ(KolorW(Ekran(2.75, 2.75)), static_cast<long long>(w.Plaskie.KoloryMapy[klasy]));
  }
  // Top steel only where the corners twist upwards (|mx| + |mxy| of the
  // corner element), none in the middle: the corner in the top class, the
  // middle left unfilled.
  Z.Pozycja("PlytaGX")->Click();
  EXPECT_NE(Rysunek().FindText("Pola wkładek [mm^2/m] na górze płyty - kierunek X"), nullptr);
  ASSERT_TRUE(f.PanelLegenda.Visible());
  const std::size_t klasy = w.Plaskie.KoloryKlas.size() - 1;
  for (auto [x, y] : {std::pair{0.25, 0.25}, {5.75, 0.25}, {0.25, 5.75}, {5.75, 5.75}})
    EXPECT_EQ(KolorW(Ekran(x, y)), static_cast<long long>(w.Plaskie.KoloryMapy[klasy])) << x << ", " << y;
  const long long srodek = KolorW(Ekran(2.75, 2.75));
  for (std::size_t k = 1; k <= klasy; ++k) EXPECT_NE(srodek, static_cast<long long>(w.Plaskie.KoloryKlas[k]));
}

// The steel at the centre as a bar count, a spacing and a percentage from
// "Co pokazać", against the hand area A of the centre: 8 mm bars of
// a1 = π · 8² / 4 = 50.27 mm², so A / a1 bars a metre (the next whole
// bar), 1000 a1 / A mm apart (the smallest spacing of the map), and
// A / (1000 · 171) · 100 % of the effective section (d = 200 − 25 − 8/2 =
// 171 mm). The second heading line names the bars, the cover and the steel
// grade of the layer.
TEST_F(PlytaZelbetowaWOknie, LiczbaRozstawIProcentWkladekWSrodku) {
  PlytaZaprojektowana(3);
  ASSERT_FALSE(HasFatalFailure());
  wyniki::ZelbetOkna& Z = *P().Zelbet;
  const double A = PoleSrodka(3), a1 = std::numbers::pi * 8 * 8 / 4;
  EXPECT_NE(Rysunek().FindText("Zbrojenie niezbędne (#8) (c=25) (B500SP)"), nullptr)
      << Rysunek().Listing().substr(0, 3000);
  // The spacing is an item of the full menu.
  EXPECT_FALSE(Z.Pozycja("RozstawWkladek")->Visible());
  PelneMenu();
  const struct {
    const char* pozycja;
    const char* naglowek;
    const char* jednostka;
    double wartosc, tolerancja;
    bool najmniejsza;
  } przypadki[] = {
      {"LiczbyWkladek", "Liczba wkładek [szt/m] na dole płyty - kierunek X", "szt/m", std::ceil(A / a1), 1, false},
      {"RozstawWkladek", "Rozstaw wkładek [mm] na dole płyty - kierunek X", "mm", 1000 * a1 / A, 0.03 * 1000 * a1 / A + 1,
       true},
      {"ProcentZbr", "Procent zbrojenia [%] na dole płyty - kierunek X", "%", A / 1710, 0.03 * A / 1710 + 0.006, false},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.pozycja);
    Rysunek().Clear();
    Z.Pozycja(p.pozycja)->Click();
    EXPECT_TRUE(Z.Pozycja(p.pozycja)->Checked());
    EXPECT_FALSE(Z.Pozycja("PolaZbrojenia")->Checked());
    EXPECT_NE(Rysunek().FindText(p.naglowek), nullptr);
    EXPECT_EQ(P().LabelJedn->Caption(), p.jednostka);
    // The labels run upwards (the smallest value at the top); a spacing is
    // written after the bars' name ("#8/72").
    std::vector<double> g;
    for (const auto& l : P().EtykietyM)
      if (l->Visible()) {
        const std::string t = l->Caption();
        const std::size_t u = t.find('/');
        g.push_back(Liczba(u == std::string::npos ? t : t.substr(u + 1)));
      }
    ASSERT_GE(g.size(), 2u);
    EXPECT_NEAR(p.najmniejsza ? g.front() : g.back(), p.wartosc, p.tolerancja);
  }
}

// A bar-count map printed with the task's prints in English: the legend
// on the page gives the unit as the English description file has it where
// the Polish file has "szt/m", a text much wider than it; the window's
// legend stays Polish. The page printed in Polish and the page in English
// differ only in the legend, in the lower left part of the picture, and
// there the English unit widens the legend's box to the right.
TEST_F(PlytaZelbetowaWOknie, LegendaLiczbWkladekNaWydrukuWJezykuWydrukow) {
  if (std::system("command -v pdftoppm > /dev/null 2>&1") != 0) GTEST_SKIP() << "pdftoppm is not installed";
  TFormWyniki& f = PlytaZaprojektowana(3);
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  P().Zelbet->Pozycja("LiczbyWkladek")->Click();
  EXPECT_EQ(P().LabelJedn->Caption(), "szt/m");
  std::ofstream(folder_ / "OPISY.POL") << "Nośność\nszt/m\n";
  std::ofstream(folder_ / "OPISY.ANG") << "Capacity\nnumber of bars per metre of width\n";
  w.Sufler.FolderProgramu = folder_.string();
  auto drukuj = [&](int jezyk, const std::string& nazwa) {
    w.NaglowekZadania.JezykOpisow = jezyk;
    ui::GetPrinter().FileName = (folder_ / (nazwa + ".pdf")).string();
    auto poprzedni = ui::App().ModalHandler;
    ui::App().ModalHandler = [&](ui::Form& form) {
      if (auto* d = dynamic_cast<TFormPodpis*>(&form)) {
        d->RadioButtonDruk.Click();
        d->ButtonOk.Click();
      } else if (auto* d = dynamic_cast<TFormDrukuj*>(&form)) {
        d->SpeedButtonDrukuj.Click();
      } else {
        poprzedni(form);
      }
    };
    f.SpeedButtonRys.Click();
    ui::App().ModalHandler = poprzedni;
    const std::string pdf = (folder_ / (nazwa + ".pdf")).string(), png = (folder_ / nazwa).string();
    EXPECT_EQ(std::system(("pdftoppm -r 100 -png -singlefile '" + pdf + "' '" + png + "'").c_str()), 0);
    return QImage(QString::fromStdString(png + ".png"));
  };
  const QImage pl = drukuj(0, "polski"), ang = drukuj(1, "angielski");
  EXPECT_EQ(P().LabelJedn->Caption(), "szt/m");
  ASSERT_FALSE(pl.isNull());
  ASSERT_EQ(pl.size(), ang.size());
  // The bounding box of the differing pixels.
  int x0 = pl.width(), x1 = -1, y0 = pl.height(), y1 = -1;
  for (int y = 0; y < pl.height(); ++y)
    for (int x = 0; x < pl.width(); ++x)
      if (pl.pixel(x, y) != ang.pixel(x, y)) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
  ASSERT_GE(x1, 0) << "the pages are the same";
  // The picture on the page: the dark pixels of the Polish page (its
  // frame, the mesh and the texts).
  int px0 = pl.width(), px1 = -1, py0 = pl.height(), py1 = -1;
  for (int y = 0; y < pl.height(); ++y)
    for (int x = 0; x < pl.width(); ++x) {
      const QRgb c = pl.pixel(x, y);
      if (std::max({qRed(c), qGreen(c), qBlue(c)}) < 160)
        px0 = std::min(px0, x), px1 = std::max(px1, x), py0 = std::min(py0, y), py1 = std::max(py1, y);
    }
  EXPECT_LT(x1, px0 + (px1 - px0) / 3) << x1 << " of " << px0 << ".." << px1;
  EXPECT_GT(y0, py0 + (py1 - py0) / 2) << y0 << " of " << py0 << ".." << py1;
  // 34 characters of 8 points against 5: at 100 dpi the English unit is
  // over 120 pixels wide, the Polish one about 20.
  EXPECT_GT(x1 - x0, 120);
}

// Provided bars of 1.5 times the required steel at the centre element and
// of exactly the required steel at its neighbour (as "Zadaj własne" leaves
// them): "Dod.do niezbęd." shows 0.5 A at the centre and nothing at the
// neighbour; "Przyrost zbrojenia" shows (1.5 − 1) · 100 = 50 % there.
TEST_F(PlytaZelbetowaWOknie, DodaneDoNiezbednegoIPrzyrost) {
  TFormWyniki& f = PlytaZaprojektowana(3);
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  wyniki::ZelbetOkna& Z = *P().Zelbet;
  EXPECT_FALSE(Z.Pozycja("DodaneZbr")->Visible()) << "nothing provided yet";
  auto element = [&w](double x, double y) {
    std::size_t c = 0;
    double najblizej = 1e9;
    for (std::size_t e = 0; e < w.SrodkiPlaskich.size(); ++e) {
      const double r = std::hypot(w.SrodkiPlaskich[e][0] - x, w.SrodkiPlaskich[e][1] - y);
      if (r < najblizej) najblizej = r, c = e;
    }
    return c;
  };
  TZbrojeniePlyty& srodek = w.ZelbetPlyt.ZbrojenieWPunktach[element(2.75, 2.75)];
  TZbrojeniePlyty& obok = w.ZelbetPlyt.ZbrojenieWPunktach[element(2.25, 2.75)];
  const double A = srodek.Pola[0];
  ASSERT_GT(A, 0);
  srodek.Zadane[0] = static_cast<float>(1.5 * A);
  obok.Zadane[0] = obok.Pola[0];
  wyniki::UstawFlagiWarstwZbrojenia(wyniki::Stan());
  // The menu again, the full one: the added steel can be shown now.
  f.SpeedButtonMenu.Click();
  f.SpeedButtonZelbet.Click();
  ASSERT_TRUE(Z.Pozycja("DodaneZbr")->Visible());
  EXPECT_FALSE(Z.Pozycja("PrzyrostZbr")->Visible());
  // The picture recorded from here on.
  Rysunek().Clear();
  Z.Pozycja("DodaneZbr")->Click();
  EXPECT_TRUE(Z.Pozycja("DodaneZbr")->Checked());
  EXPECT_FALSE(Z.Pozycja("NiezbedneZbr")->Checked());
  EXPECT_NE(Rysunek().FindText("Dodane do niezbędnego (#8) (c=25) (B500SP)"), nullptr);
  std::vector<double> g = Granice();
  ASSERT_FALSE(g.empty());
  EXPECT_NEAR(g.front(), 0.5 * A, 0.01 * A);
  // Only the centre is filled in a class colour.
  auto wKlasie = [&w, this](double x, double y) {
    const long long k = KolorW(Ekran(x, y));
    for (std::size_t i = 1; i < w.Plaskie.KoloryKlas.size(); ++i)
      if (k == static_cast<long long>(w.Plaskie.KoloryKlas[i])) return true;
    return false;
  };
  EXPECT_TRUE(wKlasie(2.75, 2.75));
  EXPECT_FALSE(wKlasie(2.25, 2.75)) << "provided equal to required adds nothing";
  EXPECT_FALSE(wKlasie(0.75, 0.75));
  ASSERT_TRUE(Z.Pozycja("PrzyrostZbr")->Visible());
  Z.Pozycja("PrzyrostZbr")->Click();
  EXPECT_NE(Rysunek().FindText("Przyrost zbrojenia [%] na dole płyty - kierunek X"), nullptr);
  EXPECT_EQ(P().LabelJedn->Caption(), "%");
  g = Granice();
  ASSERT_FALSE(g.empty());
  EXPECT_NEAR(g.front(), 50, 1e-9);
}

// Fifteen times the weight: the centre moment, 15 · 15.4 = 231 kNm/m, is
// beyond the 0.2 m section (μ = 231 / (0.171² · 13 333) = 0.59 > 0.5,
// 1 − 2μ < 0), while the corner's bottom moment is a small fraction of it.
// The layer's caption carries " (*)"; the map hatches the overloaded
// elements in the highlight colour, labelled "Strefa" (the design ticks
// "Dodaj opis stref"); "Strefy przeciążone" shows them alone, filled, under
// their own heading; unticking "Dodaj opis stref" drops the labels.
TEST_F(PlytaZelbetowaWOknie, StrefyPrzeciazoneWSrodku) {
  PlytaZaprojektowana(15);
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  wyniki::ZelbetOkna& Z = *P().Zelbet;
  EXPECT_EQ(Z.Pozycja("PlytaDX")->Caption(), "Dolne X (*)");
  EXPECT_EQ(Z.Pozycja("PlytaGX")->Caption(), "Górne X");
  ASSERT_TRUE(Z.Pozycja("StrefyZelb")->Visible());
  const ui::TPoint srodek = Ekran(2.75, 2.75), naroze = Ekran(0.25, 0.25);
  auto kreskowane = [&](ui::TPoint q) {
    for (const ui::DrawOp* op : Rysunek().OfKind(ui::DrawKind::Polygon))
      if (op->Brush.Style == ui::bsDiagCross && WWielokacie(op->Points, q.X + 0.5, q.Y + 0.5)) return true;
    return false;
  };
  EXPECT_TRUE(kreskowane(srodek));
  EXPECT_FALSE(kreskowane(naroze));
  // The design ticks "Dodaj opis stref" when it finds overloads.
  EXPECT_TRUE(Z.Pozycja("DodajOpisStref")->Checked());
  EXPECT_NE(Rysunek().FindText("Strefa"), nullptr);
  const long long czerwony = static_cast<long long>(wyniki::Kolor(w, wyniki::KolorCzerwony));
  Rysunek().Clear();
  Z.Pozycja("StrefyZelb")->Click();
  EXPECT_NE(Rysunek().FindText("Strefy przeciążone na dole płyty - kierunek X"), nullptr);
  // The zones alone are one of the quantities of "Co pokazać".
  EXPECT_TRUE(Z.Pozycja("StrefyZelb")->Checked());
  for (const char* k : {"PolaZbrojenia", "LiczbyWkladek", "RozstawWkladek", "ProcentZbr"})
    EXPECT_FALSE(Z.Pozycja(k)->Checked()) << k;
  EXPECT_EQ(KolorW(srodek), czerwony);
  EXPECT_NE(KolorW(naroze), czerwony);
  EXPECT_NE(Rysunek().FindText("Strefa"), nullptr);
  Rysunek().Clear();
  Z.Pozycja("DodajOpisStref")->Click();
  EXPECT_FALSE(Z.Pozycja("DodajOpisStref")->Checked());
  EXPECT_EQ(Rysunek().FindText("Strefa"), nullptr);
  EXPECT_EQ(KolorW(srodek), czerwony);
  // Another quantity unticks the zones alone: the bar counts, the zones
  // hatched under them.
  Z.Pozycja("DodajOpisStref")->Click();
  Rysunek().Clear();
  Z.Pozycja("LiczbyWkladek")->Click();
  EXPECT_FALSE(Z.Pozycja("StrefyZelb")->Checked());
  EXPECT_TRUE(Z.Pozycja("LiczbyWkladek")->Checked());
  EXPECT_EQ(Rysunek().FindText("Strefy przeciążone na dole płyty - kierunek X"), nullptr);
  EXPECT_TRUE(kreskowane(srodek));
  // A layer without overloads hides the zone items and the zones; the
  // zones alone give way to the bar counts last chosen.
  Z.Pozycja("StrefyZelb")->Click();
  EXPECT_FALSE(Z.Pozycja("LiczbyWkladek")->Checked());
  Rysunek().Clear();
  Z.Pozycja("PlytaGX")->Click();
  EXPECT_FALSE(Z.Pozycja("StrefyZelb")->Visible());
  EXPECT_FALSE(Z.Pozycja("StrefyZelb")->Checked());
  EXPECT_TRUE(Z.Pozycja("LiczbyWkladek")->Checked());
  EXPECT_EQ(Rysunek().FindText("Strefa"), nullptr);
  EXPECT_NE(KolorW(srodek), czerwony);
}

// The RC summary printed from its summary window: the print description
// offers neither "Rysunek" nor "Tylko model"; once the summary is closed,
// a later print offers the picture again.
TEST_F(PlytaZelbetowaWOknie, WydrukZestawieniaBezRysunku) {
  PlytaZaprojektowana(3);
  ASSERT_FALSE(HasFatalFailure());
  wyniki::ZelbetOkna& Z = *P().Zelbet;
  std::vector<bool> rysunek, tylkoModel;
  auto komunikat = ui::App().ModalHandler;
  ui::App().ModalHandler = [&](ui::Form& f) {
    komunikat(f);
    if (auto* o = dynamic_cast<wyniki::TFormNumerStr*>(&f)) {
      rysunek.push_back(o->CheckBoxRys.Visible());
      tylkoModel.push_back(o->CheckBoxWyniki.Visible());
      o->SpeedButtonAnuluj.Click();
      return;
    }
    if (auto* l = dynamic_cast<wyniki::TFormListaSt*>(&f)) {
      l->SpeedButtonDruk.Click();
      l->ButtonOK.Click();
    }
  };
  Z.Pozycja("ListaZelb")->Click();
  ASSERT_EQ(rysunek.size(), 1u);
  EXPECT_FALSE(rysunek[0]);
  EXPECT_FALSE(tylkoModel[0]);
  // The print description of a list of the results themselves.
  const wyniki::TLista pusta;
  wyniki::TFormNumerStr o(wyniki::Stan(), pusta);
  o.ShowModal();
  ASSERT_EQ(rysunek.size(), 2u);
  EXPECT_TRUE(rysunek[1]);
  EXPECT_TRUE(tylkoModel[1]);
}

// The list of the designed plate from the RC menu's "Lista", saved from the
// summary window and read back: its steel take-off is the sum over the
// elements of their plan area (0.5 m · 0.5 m) × required steel × 7850
// kg/m³, all of it in the 8 mm bars of the set; the concrete is 6 · 6 · 0.2
// = 7.2 m³, 18 t at 2.5 t/m³.
TEST_F(PlytaZelbetowaWOknie, ListaZZestawieniemStali) {
  PlytaZaprojektowana(3);
  ASSERT_FALSE(HasFatalFailure());
  wyniki::ZelbetOkna& Z = *P().Zelbet;
  int listy = 0;
  auto komunikat = ui::App().ModalHandler;
  ui::App().ModalHandler = [this, komunikat, &listy](ui::Form& f) {
    komunikat(f);
    auto* l = dynamic_cast<wyniki::TFormListaSt*>(&f);
    if (!l) return;
    ++listy;
    ui::App().DialogHandler = [this](ui::CommonDialog& d) {
      static_cast<ui::OpenDialog&>(d).Accept((folder_ / "zbrojenie").string());
      return true;
    };
    l->SpeedButtonZapisz.Click();
    l->ButtonOK.Click();
  };
  ASSERT_TRUE(Z.Pozycja("ListaZelb")->Visible());
  EXPECT_FALSE(Z.Pozycja("ListaDlaModelu")->Visible());
  Z.Pozycja("ListaZelb")->Click();
  ui::App().DialogHandler = nullptr;
  ASSERT_EQ(listy, 1);
  std::vector<std::string> linie;
  ASSERT_TRUE(CzytajPlikTekstowy((folder_ / "zbrojenie.TXT").string(), linie));

  std::vector<TZbrojeniePlyty> zbp;
  ASSERT_EQ(wyniki::Stan().Plik("ZBP", sizeof(TZbrojeniePlyty)).CzytajWszystkie(zbp), StanPliku::Ok);
  double masa = 0;
  for (const TZbrojeniePlyty& r : zbp)
    for (float a : r.Pola)
      if (a > 0) masa += 0.25 * a * 7850e-6;
  ASSERT_GT(masa, 20.0);
  // The value after a label, and the diameter rows after the table's head.
  auto liczbaPo = [&linie](const std::string& etykieta) -> double {
    for (std::string l : linie) {
      const std::size_t p = l.find(etykieta);
      if (p == std::string::npos) continue;
      std::replace(l.begin(), l.end(), ',', '.');
      return std::strtod(l.c_str() + p + etykieta.size(), nullptr);
    }
    ADD_FAILURE() << "no line with " << etykieta;
    return -1;
  };
  EXPECT_EQ(std::lround(liczbaPo(" Masa stali : ")), std::lround(masa));
  EXPECT_EQ(std::lround(liczbaPo(" Masa potrzebnej stali : ")), std::lround(masa));
  EXPECT_NEAR(liczbaPo(" Beton (Objętość/Masa): "), 7.2, 1e-9);
  EXPECT_EQ(std::lround(liczbaPo(" Masa stali w m^3 betonu : ")), std::lround(masa / 7.2));
  std::vector<std::vector<std::string>> wiersze;
  bool tabela = false;
  for (const std::string& l : linie) {
    if (l.find("Zestawienie stali:") != std::string::npos) tabela = true;
    else if (tabela && l.find("UWAGA") != std::string::npos) break;
    else if (tabela) {
      std::istringstream in(l);
      std::vector<std::string> slowa;
      for (std::string x; in >> x;) slowa.push_back(x);
      if (!slowa.empty()) wiersze.push_back(slowa);
    }
  }
  ASSERT_EQ(wiersze.size(), 1u);
  ASSERT_EQ(wiersze[0].size(), 2u);
  EXPECT_EQ(wiersze[0][0], "8");
  EXPECT_EQ(std::atol(wiersze[0][1].c_str()), std::lround(masa));
}

// "Odczyt wartości" of the RC menu and a window dragged over the centre
// element: with the menu button up the label reads the layer and quantity
// shown, the required bottom X area at the centre (the hand area A); with
// it down the read-out dialog asks for the spacing and the steel grade:
// 8 mm bars 1000 · 50.27 / A mm apart, B500SP.
TEST_F(PlytaZelbetowaWOknie, OdczytZbrojeniaWSrodku) {
  TFormWyniki& f = PlytaZaprojektowana(3);
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  wyniki::ZelbetOkna& Z = *P().Zelbet;
  const double A = PoleSrodka(3);
  std::size_t c = 0;
  double najblizej = 1e9;
  for (std::size_t e = 0; e < w.SrodkiPlaskich.size(); ++e) {
    const double r = std::hypot(w.SrodkiPlaskich[e][0] - 2.75, w.SrodkiPlaskich[e][1] - 2.75);
    if (r < najblizej) najblizej = r, c = e;
  }
  // The label lines that begin with the text, and the number after it.
  auto linie = [this](const std::string& poczatek) {
    std::vector<std::string> l;
    for (const ui::DrawOp* op : Rysunek().OfKind(ui::DrawKind::TextOut))
      if (op->Text.rfind(poczatek, 0) == 0) l.push_back(op->Text);
    return l;
  };
  auto odczytaj = [&] {
    Z.Pozycja("OdczytZelb")->Click();
    ASSERT_EQ(w.Rysunek.KomunikatRysunku, "Wybierz miejsce");
    const ui::TPoint s = w.Rysunek.SrodkiPlaskichEkranu.at(c);
    Rysunek().Clear();
    f.PaintBoxSzkic.MouseDown(ui::mbLeft, {}, s.X - 2, s.Y - 2);
    f.PaintBoxSzkic.MouseUp(ui::mbLeft, {}, s.X + 2, s.Y + 2);
    EXPECT_FALSE(f.SpeedButtonZakoncz.Visible()) << "the pick ends with the labelled place";
    // One picture read back.
    Rysunek().Clear();
    f.PaintBoxSzkicPaint();
  };
  ASSERT_FALSE(f.SpeedButtonMenu.Down());
  odczytaj();
  std::vector<std::string> l = linie("dX=");
  ASSERT_EQ(l.size(), 1u) << Rysunek().Listing().substr(0, 3000);
  EXPECT_NEAR(Liczba(l[0].substr(3)), A, 0.03 * A) << l[0];
  EXPECT_NE(l[0].find("mm^2/m"), std::string::npos) << l[0];
  EXPECT_TRUE(linie("dY=").empty()) << "only the layer shown";

  // The full read-out through its dialog.
  f.SpeedButtonMenu.Click();
  ASSERT_TRUE(f.SpeedButtonMenu.Down());
  auto komunikat = ui::App().ModalHandler;
  ui::App().ModalHandler = [komunikat](ui::Form& d) {
    komunikat(d);
    auto* o = dynamic_cast<wyniki::TFormOdczytZelb*>(&d);
    if (!o) return;
    // The spacing names its bars itself: "Średnice" goes off.
    o->RadioButtonRozstaw.Click();
    EXPECT_FALSE(o->CheckBoxFi.Enabled());
    if (!o->CheckBoxGat.Checked()) o->CheckBoxGat.Click();
    o->ButtonOK.Click();
  };
  w.Rysunek.MiejscaOdczytu.clear();
  odczytaj();
  ui::App().ModalHandler = komunikat;
  l = linie("dX");
  ASSERT_EQ(l.size(), 2u) << Rysunek().Listing().substr(0, 3000);
  EXPECT_EQ(l[0], "dX(B500SP)");
  ASSERT_EQ(l[1].rfind("dX=#8/", 0), 0u) << l[1];
  const double rozstaw = 1000 * std::numbers::pi * 16 / A;
  EXPECT_NEAR(Liczba(l[1].substr(6)), rozstaw, 0.03 * rozstaw + 1) << l[1];
}

// A result file one record short: the layer gives the program's message
// and paints no map; nothing crashes and the task's files stay.
TEST_F(PlytaWOknie, UszkodzonyPlikWynikowPlyt) {
  Plyta();
  Licz();
  const fs::path swp = folder_ / "Test.SWP";
  fs::resize_file(swp, fs::file_size(swp) - sizeof(TWynikPlaskiego));
  const auto rozmiar = fs::file_size(swp);
  TFormWyniki& f = Otworz(false);
  f.SpeedButtonMomenty.Click();
  EXPECT_FALSE(komunikaty.empty());
  EXPECT_TRUE(Rysunek().OfKind(ui::DrawKind::Polygon).empty());
  EXPECT_FALSE(f.PanelLegenda.Visible());
  EXPECT_EQ(fs::file_size(swp), rozmiar);
}

// The deflection map of the plate: the deflection button, then "Mapa" or
// "Izolinie" of the deflection menu, the legend read back against Navier's
// series of the deflection.
TEST_F(PlytaWOknie, MapOfTheSagAndOfTheEdgeRotationAgreeWithNaviersSeries) {
  TFormWyniki& f = Otworz();
  f.SpeedButtonUgiecia.Click();
  ASSERT_TRUE(f.MenuUgiec->MapaUgiec.Visible());
  f.MenuUgiec->MapaUgiec.Click();
  wyniki::Wyniki& w = wyniki::Stan();
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
  ASSERT_TRUE(w.Warstwa.Ugiecia);
  EXPECT_FALSE(w.Warstwa.ModelUgiety);
  EXPECT_TRUE(f.MenuUgiec->MapaUgiec.Checked());
  EXPECT_FALSE(f.MenuUgiec->WidokUgiec.Checked());
  // A plate's map shows Z although "XYZ" was checked.
  EXPECT_TRUE(f.MenuUgiec->ZUg.Checked());
  ASSERT_TRUE(f.PanelLegenda.Visible());
  EXPECT_EQ(P().LabelJedn->Caption(), "mm");
  Rysunek().Clear();
  f.PaintBoxSzkicPaint();
  EXPECT_NE(Rysunek().FindText("Ugięcia Z mm"), nullptr) << Rysunek().Listing().substr(0, 2000);
  // The caption of the components and the scale belongs to the deformed
  // view ("Widok"), not to its map.
  auto opisWidoku = [this] {
    for (const std::string& t : Rysunek().Texts())
      if (t.rfind("Ugięcia: ", 0) == 0) return true;
    return false;
  };
  EXPECT_FALSE(opisWidoku());
  // The plate sags: the lowest label is the centre's deflection (mm), the
  // highest the supported edge's zero. Mesh of 12 x 12: 3 %.
  std::vector<double> g = Granice();
  ASSERT_EQ(g.size(), 11u);
  const double srodek = 1000 * UgiecieNavieraPlaskieOknaDroga(kA / 2, kA / 2);
  EXPECT_NEAR(srodek, 1000 * 0.00406 * kQ * std::pow(kA, 4) / kD, 0.01);  // the published coefficient
  EXPECT_NEAR(-g.back(), srodek, 0.03 * srodek);
  EXPECT_NEAR(g.front(), 0, 0.01 * srodek);

  // The rotation about X: largest at the middle of the edges y = 0 and
  // y = a, in degrees (5 %: a slope of a mesh of 12 x 12).
  f.MenuUgiec->XxUg.Click();
  EXPECT_EQ(P().LabelJedn->Caption(), "°");
  g = Granice();
  ASSERT_EQ(g.size(), 11u);
  const double krawedz = UgiecieNavieraPlaskieOknaDroga(kA / 2, 0, true) * 180 / std::numbers::pi;
  EXPECT_NEAR(std::max(std::fabs(g.front()), std::fabs(g.back())), krawedz, 0.05 * krawedz);
  EXPECT_NEAR(g.front(), -g.back(), 0.02 * krawedz) << "antisymmetric about the middle line";
  // Each map names what it shows in the picture's corner.
  Rysunek().Clear();
  f.PaintBoxSzkicPaint();
  EXPECT_NE(Rysunek().FindText("Kąt obrotu wokół osi X°"), nullptr) << Rysunek().Listing().substr(0, 2000);
  // "Widok" cannot draw a rotation as a shape: the plate's deformed model
  // shows its sag Z, and the map is left.
  f.MenuUgiec->WidokUgiec.Click();
  EXPECT_TRUE(f.MenuUgiec->ZUg.Checked());
  EXPECT_FALSE(f.MenuUgiec->XxUg.Checked());
  EXPECT_FALSE(f.MenuUgiec->MapaUgiec.Checked());
  EXPECT_TRUE(w.Warstwa.ModelUgiety);

  // Isolines of the sag; "Widok" goes back to the deformed model.
  f.MenuUgiec->ZUg.Click();
  f.MenuUgiec->WarstwiceUgiec.Click();
  EXPECT_TRUE(f.MenuUgiec->WarstwiceUgiec.Checked());
  EXPECT_FALSE(f.MenuUgiec->MapaUgiec.Checked());
  ASSERT_GT(w.Plaskie.LiczbaIzolinii, 2);
  EXPECT_EQ(P().LabelWjedn->Caption(), "mm") << "the sag's unit, as its map";
  f.MenuUgiec->WidokUgiec.Click();
  EXPECT_TRUE(w.Warstwa.ModelUgiety);
  EXPECT_FALSE(f.MenuUgiec->WarstwiceUgiec.Checked());
  Rysunek().Clear();
  f.PaintBoxSzkicPaint();
  EXPECT_TRUE(opisWidoku());
}

// A strip 3,25 m by 0,5 m resting on two lines across it, x = 0 and x = 2 m,
// its end past the second line free (an overhang of a = 1,25 m), under its
// own weight, meshed in squares of 0,25 m. As a beam: the overhang's moment
// qa²/2 at the support lifts the span near it, the span sags near x = 0;
// w(x) ∝ x(L³ − 2Lx² + x³)/24 − (a²/2)·x(L² − x²)/(6L) changes sign at
// 1,179 m, between the nodes at 1,0 and 1,25 m (0,013021 and −0,005493,
// interpolated: 1 + 0,25·0,7033). "Linia zerowa" is offered over the
// deformed view in the full menu only; ticked (with the support icons
// shown), it joins the two zero points of each element of that column: two
// green lines across the strip.
TEST_F(PlytaWOknie, ZeroLineCrossesTheSpanWhereTheOverhangTurnsItsDeflection) {
  constexpr int nx = 13, ny = 2;
  constexpr double d = 0.25;
  ASSERT_NO_FATAL_FAILURE(BetonIGrubosc());
  TTypPodpory t{};
  t.Rodzaj = 1;
  ASSERT_EQ(P_().TYP.ZapiszWszystkie(std::vector<TTypPodpory>{t}), StanPliku::Ok);
  auto W = [](int i, int j) { return j * (nx + 1) + i + 1; };
  std::vector<TWezel> wezly;
  std::vector<TElementPlaski> el;
  std::vector<TPodpora> podpory;
  for (int j = 0; j <= ny; ++j)
    for (int i = 0; i <= nx; ++i) {
      wezly.push_back({i * d, j * d, 0});
      if (i == 0 || i == 8) podpory.push_back(Podpora(W(i, j), 1, {2}));
    }
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) el.push_back(Plaski(W(i, j), W(i + 1, j), W(i + 1, j + 1), W(i, j + 1)));
  Zapisz(9, wezly, {}, el, podpory);
  TylkoCiezar("Ciężar własny");
  ASSERT_NO_FATAL_FAILURE(Licz());
  TFormWyniki& f = Otworz(false);
  f.SpeedButtonUgiecia.Click();
  if (!f.MenuUgiec->WidokUgiec.Checked()) f.MenuUgiec->WidokUgiec.Click();
  ASSERT_TRUE(f.MenuUgiec->WidokUgiec.Checked());
  f.SpeedButtonUgiecia.Click();
  EXPECT_FALSE(f.MenuUgiec->LiniaZerowa.Visible()) << "not without the full menu";
  PelneMenu();
  f.SpeedButtonUgiecia.Click();
  ASSERT_TRUE(f.MenuUgiec->LiniaZerowa.Visible());
  auto zielone = [&] {
    std::vector<const ui::DrawOp*> v;
    for (const ui::DrawOp* o : Rysunek().OfKind(ui::DrawKind::LineTo))
      if (o->Pen.Color == ui::clGreen && o->Pen.Width == 2) v.push_back(o);
    return v;
  };
  Rysunek().Clear();
  f.PaintBoxSzkicPaint();
  EXPECT_TRUE(zielone().empty());
  f.MenuUgiec->LiniaZerowa.Click();
  EXPECT_TRUE(f.MenuUgiec->LiniaZerowa.Checked());
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
  // Lines in the span's column; any other lies on the second support line,
  // where the held deflections are zero but for rounding.
  const auto& E = wyniki::Stan().Rysunek.PunktyEkranu;
  const ui::TPoint a = E.at(Pozycja(W(4, 0)) - 1), b = E.at(Pozycja(W(5, 0)) - 1);
  const int podpora = E.at(Pozycja(W(8, 0)) - 1).X;
  const double x = a.X + 0.7033 * (b.X - a.X);
  const double tol = 0.15 * std::abs(b.X - a.X);
  int wPrzesle = 0;
  for (const ui::DrawOp* o : zielone()) {
    const bool naPodporze = std::all_of(o->Points.begin(), o->Points.end(),
                                        [&](const ui::TPoint& q) { return std::abs(q.X - podpora) <= 2; });
    if (naPodporze) continue;
    ++wPrzesle;
    ASSERT_EQ(o->Points.size(), 2u);
    for (const ui::TPoint& q : o->Points) EXPECT_NEAR(q.X, x, tol);
    // Across the element: the zero points are rounded each on its own edge.
    EXPECT_NEAR(std::abs(o->Points[1].Y - o->Points[0].Y), std::abs(E.at(Pozycja(W(4, 1)) - 1).Y - a.Y), 1);
  }
  EXPECT_EQ(wPrzesle, 2);
  // Unticked, the line goes.
  f.SpeedButtonUgiecia.Click();
  Rysunek().Clear();
  f.MenuUgiec->LiniaZerowa.Click();
  EXPECT_FALSE(f.MenuUgiec->LiniaZerowa.Checked());
  EXPECT_FALSE(Rysunek().Ops().empty());
  EXPECT_TRUE(zielone().empty());
}

// The square plate whose 2 × 2 elements at the origin's corner belong to a
// second, thicker group (0,3 m in a 0,2 m plate): "[G] Grubości" outlines
// the block along its free edges in purple, 3 pixels wide, its 8 edges of
// 0,5 m on the lines x ≤ 1 and y ≤ 1; the thinnest elements, the rest of
// the plate, are not outlined. The key G unticks it.
TEST_F(PlytaWOknie, ThicknessesOutlineAllButTheThinnestElements) {
  std::vector<TWezel> wezly;
  std::vector<TElementPlaski> el;
  ASSERT_NO_FATAL_FAILURE(KwadratZPodporami(kN, wezly, el));
  TGrubosc g1{}, g2{};
  g1.h = kH;
  g2.h = 0.3;
  ASSERT_EQ(P_().GRU.ZapiszWszystkie(std::vector<TGrubosc>{g1, g2}), StanPliku::Ok);
  for (int j = 0; j < 2; ++j)
    for (int i = 0; i < 2; ++i) el.at(static_cast<std::size_t>(j * kN + i)).Grubosc = 2;
  ASSERT_NO_FATAL_FAILURE(PodpartaPodCiezarem(wezly, el));
  auto W = [](int i, int j) { return j * (kN + 1) + i + 1; };
  TFormWyniki& f = Otworz(false);
  auto fioletowe = [&] {
    std::vector<const ui::DrawOp*> v;
    for (const ui::DrawOp* o : Rysunek().OfKind(ui::DrawKind::LineTo))
      if (o->Pen.Color == ui::clPurple && o->Pen.Width == 3) v.push_back(o);
    return v;
  };
  Rysunek().Clear();
  f.PaintBoxSzkicPaint();
  EXPECT_TRUE(fioletowe().empty()) << "not before the item is ticked";
  Rysunek().Clear();
  f.PokazGrubosci.Click();
  EXPECT_TRUE(f.PokazGrubosci.Checked());
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
  const auto linie = fioletowe();
  EXPECT_EQ(linie.size(), 8u);
  const auto& E = wyniki::Stan().Rysunek.PunktyEkranu;
  const ui::TPoint a = E.at(Pozycja(W(0, 0)) - 1), b = E.at(Pozycja(W(2, 2)) - 1);
  for (const ui::DrawOp* o : linie)
    for (const ui::TPoint& q : o->Points) {
      EXPECT_GE(q.X, std::min(a.X, b.X));
      EXPECT_LE(q.X, std::max(a.X, b.X));
      EXPECT_GE(q.Y, std::min(a.Y, b.Y));
      EXPECT_LE(q.Y, std::max(a.Y, b.Y));
    }
  f.PressKey(&f.ButtonZamknij, 'G', 0, 'g');
  EXPECT_FALSE(f.PokazGrubosci.Checked());
  Rysunek().Clear();
  f.PaintBoxSzkicPaint();
  EXPECT_TRUE(fioletowe().empty());
}

// The moments as ordinates: a plate's positive moments hang below the mesh
// (sign -1), the largest magnitude 40 pixels long at the centre node, drawn
// in the highlight colour; the numbers of "Liczby" are the elements'
// moments at their centres, rounded to whole kNm/m.
TEST_F(PlytaWOknie, MomentsAsOrdinatesAndAsNumbers) {
  TFormWyniki& f = Otworz();
  PelneMenu();
  f.SpeedButtonMomenty.Click();
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_TRUE(w.Warstwa.MomentyPlyt);
  ui::RecordingCanvas& C = Rysunek();
  C.Clear();
  P().Mom.Pozycja("WidokiMom")->Click();
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
  EXPECT_TRUE(P().Mom.Pozycja("WidokiMom")->Checked());
  EXPECT_FALSE(f.PanelLegenda.Visible());
  ASSERT_NE(C.FindText("Momenty mX [kNm/m]"), nullptr);
  // The centre node (6, 6) of the 13 x 13 nodes carries the largest mX.
  const ui::TPoint s = w.Rysunek.PunktyEkranu.at(6 * (kN + 1) + 6);
  const ui::Color czerwony = wyniki::Kolor(w, wyniki::KolorCzerwony);
  int ponizej = 0, powyzej = 0;
  bool szczyt = false;
  for (const ui::DrawOp* op : C.OfKind(ui::DrawKind::Polygon)) {
    for (const ui::TPoint& q : op->Points) {
      if (op->Pen.Color == czerwony && q.X == s.X && q.Y == s.Y + 40) szczyt = true;
    }
    (op->Pen.Color == czerwony ? ponizej : powyzej)++;
  }
  EXPECT_TRUE(szczyt) << "the centre's ordinate, 40 pixels below its node";
  // mX >= 0 over the plate: every element hangs below the mesh; only
  // elements with a node of zero moment add a part above.
  EXPECT_EQ(ponizej, kN * kN);
  EXPECT_LT(powyzej, ponizej / 4);
  // "*" doubles the ordinates: the centre's now stands 80 pixels below it.
  C.Clear();
  f.PressKey(&f.ButtonZamknij, 0, 0, '*');
  bool podwojny = false;
  for (const ui::DrawOp* op : C.OfKind(ui::DrawKind::Polygon))
    for (const ui::TPoint& q : op->Points)
      podwojny = podwojny || (op->Pen.Color == czerwony && q.X == s.X && q.Y == s.Y + 80);
  EXPECT_TRUE(podwojny) << "the centre's ordinate at twice the scale";
  f.PressKey(&f.ButtonZamknij, 0, 0, '/');

  C.Clear();
  P().Mom.Pozycja("LiczbyMom")->Click();
  EXPECT_TRUE(P().Mom.Pozycja("LiczbyMom")->Checked());
  int sprawdzone = 0;
  for (auto [x, y] : {std::pair{2.75, 2.75}, {0.75, 3.25}, {1.25, 1.25}, {4.75, 2.25}}) {
    const int e = ElementW(w, x, y);
    ASSERT_GT(e, 0);
    const ui::TPoint srodek = w.Rysunek.SrodkiPlaskichEkranu.at(e - 1);
    const double N = Navier(x, y).Mx;
    const ui::DrawOp* najblizszy = nullptr;
    double d = 1e9;
    for (const ui::DrawOp* op : C.OfKind(ui::DrawKind::TextOut)) {
      const ui::TSize r = C.TextExtent(op->Text);
      const double dd = std::hypot(op->Points[0].X + r.cx / 2.0 - srodek.X, op->Points[0].Y + r.cy / 2.0 - srodek.Y);
      if (dd < d) d = dd, najblizszy = op;
    }
    ASSERT_NE(najblizszy, nullptr);
    EXPECT_LE(d, 2) << "centred on the element";
    // The element's moment differs from Navier's at its centre by the
    // mesh's error (3 %) and the rounding to whole numbers.
    EXPECT_NEAR(Liczba(najblizszy->Text), N, 0.03 * N + 0.5) << x << ", " << y;
    ++sprawdzone;
  }
  EXPECT_EQ(sprawdzone, 4);
}

}  // namespace
}  // namespace qd6::droga
