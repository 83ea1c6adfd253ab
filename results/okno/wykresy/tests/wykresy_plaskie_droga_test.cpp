// Diagrams of plate results along picked lines: the simply supported
// square plate of the road tests (12 x 12 elements of 0.5 m, q = 10 kN/m²),
// solved by the real Kalder6 through the editor's calculate path, opened in
// the results window and seen from above; "Wykresy" of a surface menu
// clicked and the path clicked on the picture. The picked elements, the
// stations, the element widths and the values of the diagram window
// against Navier's series and hand geometry.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "results/linie_wykresu.h"
#include "results/okno/wykresy/okno_wykresu.h"
#include "results/okno/tests/plyta_w_oknie.h"
#include "results/okno/warianty/warianty_okna.h"

namespace qd6::droga {
namespace {

using wyniki::TFormWykres;
using wyniki::TLinieWykresu;

class WykresyPlaskie : public PlytaWOknie {
 protected:
  // The elements whose centres lie at height y (m), left to right.
  std::vector<std::int32_t> Wiersz(double y, int od = 0, int ile = kN) {
    std::vector<std::int32_t> p;
    for (int i = od; i < od + ile; ++i) p.push_back(ElementW(wyniki::Stan(), 0.25 + 0.5 * i, y));
    return p;
  }
  TFormWykres* Okno() { return wyniki::OknoWykresu(*okno); }
  // The segment across the plate through the centres of the row at y.
  void Odcinek(double y) {
    Klik(Ekran(0.1, y));
    Klik(Ekran(5.9, y));
  }
  // The plate layer of a menu ("Mom", "Sig" with the bottom σX, "Tnace")
  // shown and its "Wykresy" clicked.
  void WykresWarstwy(TFormWyniki& f, const std::string& m) {
    if (m == "Mom") f.SpeedButtonMomenty.Click();
    if (m == "Tnace") f.SpeedButtonTnace.Click();
    if (m == "Sig") {
      f.SpeedButtonNaprezenia.Click();
      P().Sig.Pozycja("DolPlyty")->Click();
      P().Sig.Pozycja("sigmaX")->Click();
    }
    wyniki::MenuWarstwyPlaskiej& menu = m == "Mom" ? P().Mom : m == "Sig" ? P().Sig : P().Tnace;
    ui::MenuItem* p = menu.Pozycja(m == "Mom" ? "WykresyMom" : m == "Sig" ? "WykresySig" : "WykresyT");
    ASSERT_NE(p, nullptr);
    p->Click();
    ASSERT_TRUE(wyniki::Stan().LinieWykresu.WyborLiniiWykresu);
  }
  static std::vector<std::string> Pozycje(const ui::ComboBox& c) {
    std::vector<std::string> p;
    for (int i = 0; i < c.Items().Count(); ++i) p.push_back(c.Items()[i]);
    return p;
  }
};

// One layer's diagram along the row at y = 2.75 m: the item of its menu,
// the component chosen in the window (-1: the one it opens on), the
// caption and unit the window shows and the closed form at (x, 2.75) with
// its tolerance: 3 % of the row's largest value (the accuracy of the 0.5 m
// mesh; the elements beside the supports differ most), plus a floor for
// the transverse force, which the elements' nodal forces give less
// closely.
struct PrzypadekWykresu {
  const char* menu;
  const char* pozycja;
  int skladowa;
  const char* tytul;
  const char* jednostka;
  double (*wartosc)(double x);
  double podloga;
};

TEST_F(WykresyPlaskie, DiagramAlongARowFollowsNavier) {
  const PrzypadekWykresu przypadki[] = {
      {"Mom", "WykresyMom", -1, "Momenty mX", "[kNm/m]", [](double x) { return Navier(x, 2.75).Mx; }, 0},
      {"Mom", "WykresyMom", 1, "Momenty mY", "[kNm/m]", [](double x) { return Navier(x, 2.75).My; }, 0},
      // The bottom face of a sagging plate in tension: σx = 6 mx / h².
      {"Sig", "WykresySig", -1, "Naprężenia Sig X (na dole płyty)", "[MPa]",
       [](double x) { return 6 * Navier(x, 2.75).Mx / (kH * kH) / 1000; }, 0},
      {"Tnace", "WykresyT", -1, "Siły poprzeczne qX", "[kN/m]", [](double x) { return QxNaviera(x, 2.75); },
       0.02},
  };
  TFormWyniki& f = Otworz();
  PelneMenu();
  wyniki::Wyniki& w = wyniki::Stan();
  f.Warianty->CharakterWar.Click();
  for (const PrzypadekWykresu& c : przypadki) {
    SCOPED_TRACE(std::string(c.pozycja) + " " + c.tytul);
    ASSERT_NO_FATAL_FAILURE(WykresWarstwy(f, c.menu));
    Odcinek(2.75);
    TFormWykres* d = Okno();
    ASSERT_NE(d, nullptr);
    if (c.skladowa >= 0) d->ComboBoxSklad.UserSelect(c.skladowa);
    EXPECT_EQ(w.Rysunek.ZbiorWyboru, Wiersz(2.75));
    const TLinieWykresu& l = w.LinieWykresu;
    ASSERT_EQ(l.LiczbyPunktowWykresu, std::vector<std::int32_t>{kN});
    ASSERT_EQ(l.PunktyWykresu.size(), static_cast<std::size_t>(kN));
    double M = 0;
    for (int k = 0; k < kN; ++k) M = std::max(M, std::fabs(c.wartosc(0.25 + 0.5 * k)));
    for (int k = 0; k < kN; ++k) {
      SCOPED_TRACE(k);
      const double x = 0.25 + 0.5 * k, v = c.wartosc(x);
      EXPECT_NEAR(l.PunktyWykresu[static_cast<std::size_t>(k)].Stacja, 0.5 * k, 1e-9);
      EXPECT_NEAR(l.PunktyWykresu[static_cast<std::size_t>(k)].Wartosc, v, (0.03 + c.podloga) * M);
    }
    d->PaintBox.Paint();
    EXPECT_EQ(d->Caption(), c.tytul);
    EXPECT_EQ(d->JednostkaWartosci, c.jednostka);
    EXPECT_EQ(d->JednostkaOdleglosci, "[m]");
    d->ButtonOK.Click();
    EXPECT_EQ(Okno(), nullptr);
    f.SpeedButtonZakoncz.Click();
    EXPECT_FALSE(w.LinieWykresu.WyborLiniiWykresu);
  }
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// The pick: the status text, the pickable elements marked, the tools of a
// path; a moment diagram of the variant offers the principal moments too.
// Each element of the row is 0.5 m long along the path, and so is its
// width; the weighted mean then equals the arithmetic one.
TEST_F(WykresyPlaskie, ThePickMarksTheElementsAndTheWindowOffersTheComponents) {
  TFormWyniki& f = Otworz();
  PelneMenu();
  wyniki::Wyniki& w = wyniki::Stan();
  f.Warianty->CharakterWar.Click();
  f.SpeedButtonMomenty.Click();
  P().Mom.Pozycja("WykresyMom")->Click();
  EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Wykres momentów- wybierz linie");
  EXPECT_EQ(w.Rysunek.IkonyPlaskich, std::vector<std::uint8_t>(kN * kN, 1));
  EXPECT_TRUE(f.OdcinekWybor.Checked());
  for (ui::MenuItem* m : {&f.OdcinekWybor, &f.LamanaWybor, &f.LukWybor, &f.OdchylkaWybor, &f.ZakonczWybor})
    EXPECT_TRUE(m->Visible()) << m->Caption();
  EXPECT_FALSE(f.OknoWybor.Visible());

  Klik(Ekran(0.1, 2.75));
  EXPECT_EQ(Okno(), nullptr) << "one click is half a segment";
  Klik(Ekran(5.9, 2.75));
  TFormWykres* d = Okno();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(Pozycje(d->ComboBoxSklad), (std::vector<std::string>{"- mX -", "- mY -", "- mS -", "- m1 -", "- m2 -"}));
  EXPECT_EQ(d->ComboBoxSklad.Text(), "- mX -");
  const TLinieWykresu& l = w.LinieWykresu;
  ASSERT_EQ(l.SzerokosciElementowWykresu.size(), static_cast<std::size_t>(kN));
  for (double s : l.SzerokosciElementowWykresu) EXPECT_NEAR(s, 0.5, 1e-9);
  // The principal moment m1 at the row's middle: mX and mY there with the
  // twisting moment of Navier's series, by the closed form of the tensor.
  d->ComboBoxSklad.UserSelect(3);
  EXPECT_EQ(d->Caption(), "Momenty główny m1");
  const MomentyNaviera n = Navier(3.25, 2.75);
  const double m1 = (n.Mx + n.My) / 2 + std::hypot((n.Mx - n.My) / 2, n.Mxy);
  EXPECT_NEAR(l.PunktyWykresu[6].Wartosc, m1, 0.03 * m1);

  d->CheckBoxSred.Click();
  EXPECT_TRUE(d->PanelSred.Visible());
  ASSERT_EQ(l.LiczbyPunktowWykresu, (std::vector<std::int32_t>{kN, 2}));
  double suma = 0;
  for (int k = 0; k < kN; ++k) suma += l.PunktyWykresu[static_cast<std::size_t>(k)].Wartosc;
  const double arytmetyczna = l.PunktyWykresu[kN].Wartosc;
  EXPECT_NEAR(arytmetyczna, suma / kN, 1e-9);
  d->RadioButtonWaga.Click();
  ASSERT_EQ(l.LiczbyPunktowWykresu, (std::vector<std::int32_t>{kN, 2}));
  EXPECT_NEAR(l.PunktyWykresu[kN].Wartosc, arytmetyczna, 1e-9);
  d->PaintBox.Paint();
  EXPECT_NE(d->StatusBar.Panels[0].Text.find(" - Średnia ważona"), std::string::npos) << d->StatusBar.Panels[0].Text;
  d->ButtonOK.Click();
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// A polyline along the row at y = 2.75 m to x = 3.25 m and up the column
// there, ended by the right button: seven elements of the row, then six of
// the column, the stations running on by 0.5 m; the pick goes on with the
// segment tool after "&Zakończ" of the pick menu.
TEST_F(WykresyPlaskie, APolylineTurnsACornerOfElements) {
  TFormWyniki& f = Otworz();
  PelneMenu();
  wyniki::Wyniki& w = wyniki::Stan();
  f.Warianty->CharakterWar.Click();
  f.SpeedButtonMomenty.Click();
  P().Mom.Pozycja("WykresyMom")->Click();
  f.LamanaWybor.Click();
  Klik(Ekran(0.1, 2.75));
  Klik(Ekran(3.25, 2.75));
  Klik(Ekran(3.25, 5.9));
  EXPECT_EQ(Okno(), nullptr) << "a polyline waits for its end";
  const ui::TPoint k = Ekran(3.25, 5.9);
  okno->PaintBoxSzkic.MouseDown(ui::mbRight, {}, k.X, k.Y);
  okno->PaintBoxSzkic.MouseUp(ui::mbRight, {}, k.X, k.Y);
  ASSERT_NE(Okno(), nullptr);
  std::vector<std::int32_t> oczekiwane = Wiersz(2.75, 0, 7);
  for (int j = 6; j < kN; ++j) oczekiwane.push_back(ElementW(w, 3.25, 0.25 + 0.5 * j));
  EXPECT_EQ(w.Rysunek.ZbiorWyboru, oczekiwane);
  const TLinieWykresu& l = w.LinieWykresu;
  ASSERT_EQ(l.PunktyWykresu.size(), oczekiwane.size());
  for (std::size_t i = 0; i < oczekiwane.size(); ++i) EXPECT_NEAR(l.PunktyWykresu[i].Stacja, 0.5 * static_cast<double>(i), 1e-9);
  // Up the column the moment is Navier's mX at (3.25, y).
  EXPECT_NEAR(l.PunktyWykresu[12].Wartosc, Navier(3.25, 5.75).Mx, 0.03 * Navier(3.25, 5.75).Mx);

  // A polyline ended from the pick menu; the segment tool comes back.
  Okno()->ButtonOK.Click();
  f.LamanaWybor.Click();
  Klik(Ekran(0.1, 0.25));
  Klik(Ekran(2.9, 0.25));
  f.ZakonczWybor.Click();
  ASSERT_NE(Okno(), nullptr);
  EXPECT_EQ(w.Rysunek.ZbiorWyboru, Wiersz(0.25, 0, 6));
  EXPECT_TRUE(f.OdcinekWybor.Checked());
  EXPECT_TRUE(w.LinieWykresu.WyborLiniiWykresu) << "the pick goes on";
  f.SpeedButtonZakoncz.Click();
  EXPECT_EQ(Okno(), nullptr);
  EXPECT_TRUE(w.Rysunek.IkonyPlaskich.empty());
}

// A wall column 1 m wide, 4 m high and 0.25 m thick (2 x 4 elements of
// 0.5 x 1 m) under its own weight (γ = 24 kN/m³, variant 1) and half of it
// (variant 2): up the left column the membrane force is
// ny = −γ (H − y) t = −21, −15, −9, −3 kN/m at the element centres, and
// half of that in variant 2; the stations are 1 m apart and every element
// of a wall weighs 0.3. The envelope shown "Razem" gives two lines of the
// same stations, maximum first; both cases are permanent, so the envelope
// by summation adds them in both halves: 1.5 ny.
TEST_F(WykresyPlaskie, AWallColumnCarriesTheWeightAboveInBothLinesOfTheEnvelope) {
  TarczaPodCiezarem(1, 4, 0.25, 24, 2, 4);
  DwaWarianty(1, {1, 1, 1}, {1, 1, 1});
  ASSERT_NO_FATAL_FAILURE(Licz());
  TFormWyniki& f = Otworz(false);
  PelneMenu();
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_EQ(w.LiczbaWariantow(), 2);
  f.Warianty->CharakterWar.Click();
  f.SpeedButtonTnace.Click();
  ASSERT_TRUE(w.Warstwa.SilyTarczowe);
  std::vector<std::int32_t> kolumna;
  for (int j = 0; j < 4; ++j) kolumna.push_back(ElementW(w, 0.25, 0.5 + j));
  auto srodek = [&w](std::int32_t e) { return w.Rysunek.SrodkiPlaskichEkranu.at(static_cast<std::size_t>(e - 1)); };
  auto odcinek = [&] {
    P().Tar.Pozycja("WykresyTar")->Click();
    Klik(srodek(kolumna.front()));
    Klik(srodek(kolumna.back()));
  };
  odcinek();
  TFormWykres* d = Okno();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(w.Rysunek.ZbiorWyboru, kolumna);
  EXPECT_EQ(w.LinieWykresu.SzerokosciElementowWykresu, std::vector<double>(4, 0.3));
  d->ComboBoxSklad.UserSelect(1);
  EXPECT_EQ(d->ComboBoxSklad.Text(), "- ny` -");
  const double ny[4] = {-21, -15, -9, -3};
  const TLinieWykresu& l = w.LinieWykresu;
  ASSERT_EQ(l.PunktyWykresu.size(), 4u);
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(l.PunktyWykresu[static_cast<std::size_t>(k)].Stacja, k, 1e-9);
    EXPECT_NEAR(l.PunktyWykresu[static_cast<std::size_t>(k)].Wartosc, ny[k], 0.05);
  }
  // Variant 2 chosen in the window: half the weight.
  d->ComboBoxWar.UserSelect(1);
  ASSERT_EQ(l.PunktyWykresu.size(), 4u);
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(l.PunktyWykresu[static_cast<std::size_t>(k)].Wartosc, ny[k] / 2, 0.05);
  d->PaintBox.Paint();
  EXPECT_EQ(d->Caption(), "Siły tarczowe ny`");
  EXPECT_EQ(d->JednostkaWartosci, "[kN/m]");
  d->ButtonOK.Click();
  f.SpeedButtonZakoncz.Click();

  // The envelope, both halves ("Pokaż razem" ticked in the layer: its
  // button shows the maxima alone).
  f.SpeedButtonObwiednia.Click();
  if (!w.Menu.CharakterObw) f.Warianty->CharakterObw.Click();
  f.SpeedButtonTnace.Click();
  if (!w.Menu.RazemObw) f.Warianty->RazemObw.Click();
  ASSERT_TRUE(w.Menu.RazemObw);
  odcinek();
  d = Okno();
  ASSERT_NE(d, nullptr);
  d->ComboBoxSklad.UserSelect(1);
  EXPECT_EQ(Pozycje(d->ComboBoxSklad), (std::vector<std::string>{"- nx` -", "- ny` -", "- nx`y` -"}))
      << "no principal forces in the envelope";
  ASSERT_EQ(l.LiczbyPunktowWykresu, (std::vector<std::int32_t>{4, 4}));
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(l.PunktyWykresu[static_cast<std::size_t>(k)].Stacja, k, 1e-9);
    EXPECT_NEAR(l.PunktyWykresu[static_cast<std::size_t>(4 + k)].Stacja, k, 1e-9);
    EXPECT_NEAR(l.PunktyWykresu[static_cast<std::size_t>(k)].Wartosc, 1.5 * ny[k], 0.05);
    EXPECT_NEAR(l.PunktyWykresu[static_cast<std::size_t>(4 + k)].Wartosc, 1.5 * ny[k], 0.05);
  }
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// "Łukiem": three clicks on a circle of 2.2 m about (2.9, 2.9) (a quarter
// from the left to the top through 45°, the clicks off the mesh lines) pick the elements the arc
// passes, in order along it: the first and last under the end clicks,
// each centre within half a diagonal of the circle, and the chain holds.
TEST_F(WykresyPlaskie, AnArcPicksTheElementsAlongIt) {
  TFormWyniki& f = Otworz();
  PelneMenu();
  wyniki::Wyniki& w = wyniki::Stan();
  f.Warianty->CharakterWar.Click();
  f.SpeedButtonMomenty.Click();
  P().Mom.Pozycja("WykresyMom")->Click();
  f.LukWybor.Click();
  const double R = 2.2, c = 2.9, r2 = R / std::sqrt(2.0);
  Klik(Ekran(c - R, c));
  Klik(Ekran(c - r2, c + r2));
  EXPECT_EQ(Okno(), nullptr) << "an arc takes three clicks";
  Klik(Ekran(c, c + R));
  ASSERT_NE(Okno(), nullptr);
  const std::vector<std::int32_t>& Z = w.Rysunek.ZbiorWyboru;
  ASSERT_GE(Z.size(), 6u);
  EXPECT_EQ(Z.front(), ElementW(w, c - R, c));
  EXPECT_EQ(Z.back(), ElementW(w, c, c + R));
  double kat = -1;
  for (std::int32_t e : Z) {
    const auto& s = w.SrodkiPlaskich.at(static_cast<std::size_t>(e - 1));
    EXPECT_NEAR(std::hypot(s[0] - c, s[1] - c), R, 0.36) << e;
    // The angle from the left end, turning towards the top.
    const double a = std::atan2(s[1] - c, c - s[0]);
    EXPECT_GE(a, kat - 0.3) << "in order along the arc";
    kat = std::max(kat, a);
  }
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// Design values of the diagrams. A diagram of a variant in design values
// over the same diagram in characteristic values, point by point, is the
// factor its layer takes: the ratio is exact whatever the mesh gives.
class WykresyObliczeniowe : public WykresyPlaskie {
 protected:
  // Variant 1 the whole weight, permanent, variant 2 half of it, variable;
  // their PN-B factors (+), (−) and dynamic as given.
  void StalyIZmiennyZMnoznikami(int os, const std::array<float, 3>& f1, const std::array<float, 3>& f2) {
    TSchematObciazen s1 = Schemat(), s2 = Schemat();
    s1.Nazwa.Ustaw("Ciężar własny");
    s1.Grawitacja[os] = -1;
    s1.Atrybut = Staly;
    s2.Nazwa.Ustaw("Użytkowe");
    s2.Grawitacja[os] = -0.5;
    s2.Atrybut = Zmienny;
    for (int k = 0; k < 3; ++k) s1.Mnoznik[k] = f1[static_cast<std::size_t>(k)], s2.Mnoznik[k] = f2[static_cast<std::size_t>(k)];
    Schematy({s1, s2});
  }
  // Design values with the dynamic factor ticked, as the maps take it.
  void ObliczenioweZDynamicznym(TFormWyniki& f) {
    f.Warianty->ObliczenWar.Click();
    ASSERT_TRUE(f.Warianty->WspDynamiczny.Visible());
    if (!f.Warianty->WspDynamiczny.Checked()) f.Warianty->WspDynamiczny.Click();
    ASSERT_TRUE(wyniki::Stan().Menu.WspDynamiczny && wyniki::Stan().Menu.ObliczenWar);
  }
  // The values of the open diagram for variant v (1-based), in design or
  // characteristic values, chosen in the diagram window.
  std::vector<double> Wartosci(int v, bool obliczeniowe) {
    TFormWykres* d = Okno();
    EXPECT_NE(d, nullptr);
    if (!d) return {};
    d->ComboBoxWar.UserSelect(v - 1);
    (obliczeniowe ? d->RadioButtonOblicz : d->RadioButtonChar).Click();
    std::vector<double> p;
    for (const wyniki::TPunktWykresu& q : wyniki::Stan().LinieWykresu.PunktyWykresu) p.push_back(q.Wartosc);
    return p;
  }
  // Each design value over its characteristic one (values near zero left
  // out), for both variants: the factors f1 and f2.
  void Stosunki(double f1, double f2, int ile) {
    for (int v = 1; v <= 2; ++v) {
      SCOPED_TRACE("wariant " + std::to_string(v));
      const std::vector<double> c = Wartosci(v, false), o = Wartosci(v, true);
      ASSERT_EQ(c.size(), static_cast<std::size_t>(ile));
      ASSERT_EQ(o.size(), c.size());
      int porownane = 0;
      for (std::size_t k = 0; k < c.size(); ++k) {
        if (std::fabs(c[k]) < 1e-6) continue;
        EXPECT_NEAR(o[k] / c[k], v == 1 ? f1 : f2, 1e-5) << k << ": " << o[k] << " / " << c[k];
        ++porownane;
      }
      EXPECT_GT(porownane, ile / 2);
    }
  }
};

// The simply supported plate, variant 1 (+) 1.1, (−) 0.9, dynamic 1.5 and
// variant 2 (+) 1.3, (−) 0.8, dynamic 2. Along the row at y = 2.75 m the
// moments mX and the bottom stresses σX are positive and take the (+)
// factor alone, without the dynamic one; the transverse force qX changes
// sign at the middle and takes the (+) factor on both sides. Under
// "Wg PN-EN" the moments take γG = 1.35 of the permanent variant and
// γQ = 1.5 of the variable one (the default EN factors), while the
// stresses and transverse forces keep their PN-B factors.
TEST_F(WykresyObliczeniowe, PlateDiagramsTakeTheFactorsOfTheirLayer) {
  ASSERT_NO_FATAL_FAILURE(Plyta());
  StalyIZmiennyZMnoznikami(2, {1.1f, 0.9f, 1.5f}, {1.3f, 0.8f, 2});
  ASSERT_NO_FATAL_FAILURE(Licz());
  TFormWyniki& f = Otworz(false);
  PelneMenu();
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_EQ(w.LiczbaWariantow(), 2);
  ASSERT_NO_FATAL_FAILURE(ObliczenioweZDynamicznym(f));
  struct Warstwa {
    const char* menu;
    double pnb1, pnb2, en1, en2;
  };
  const Warstwa warstwy[] = {{"Mom", 1.1, 1.3, 1.35, 1.5}, {"Sig", 1.1, 1.3, 1.1, 1.3}, {"Tnace", 1.1, 1.3, 1.1, 1.3}};
  for (bool en : {false, true}) {
    if (en) f.Warianty->WgPNEN.Click();
    ASSERT_EQ(w.Menu.WgPNEN, en);
    for (const Warstwa& c : warstwy) {
      SCOPED_TRACE(std::string(c.menu) + (en ? " PN-EN" : " PN-B"));
      ASSERT_NO_FATAL_FAILURE(WykresWarstwy(f, c.menu));
      Odcinek(2.75);
      ASSERT_NE(Okno(), nullptr);
      if (std::string(c.menu) == "Tnace") {
        const std::vector<double> q = Wartosci(1, false);
        ASSERT_EQ(q.size(), static_cast<std::size_t>(kN));
        ASSERT_GT(q.front(), 0);
        ASSERT_LT(q.back(), 0) << "both signs along the row";
      }
      ASSERT_NO_FATAL_FAILURE(Stosunki(en ? c.en1 : c.pnb1, en ? c.en2 : c.pnb2, kN));
      Okno()->ButtonOK.Click();
      f.SpeedButtonZakoncz.Click();
    }
  }
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// The wall column under its weight, variant 1 (+) 1.2, (−) 0.9, dynamic
// 1.5 and variant 2 (+) 1.5, (−) 1.1, dynamic 2: up the left column ny and
// σy are compressive and take the (−) factor, 0.9 and 1.1, with no dynamic
// factor, under "Wg PN-B" and under "Wg PN-EN" alike.
TEST_F(WykresyObliczeniowe, WallDiagramsTakeThePnbFactorBySignUnderEitherCode) {
  TarczaPodCiezarem(1, 4, 0.25, 24, 2, 4);
  StalyIZmiennyZMnoznikami(1, {1.2f, 0.9f, 1.5f}, {1.5f, 1.1f, 2});
  ASSERT_NO_FATAL_FAILURE(Licz());
  TFormWyniki& f = Otworz(false);
  PelneMenu();
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_EQ(w.LiczbaWariantow(), 2);
  ASSERT_NO_FATAL_FAILURE(ObliczenioweZDynamicznym(f));
  std::vector<std::int32_t> kolumna;
  for (int j = 0; j < 4; ++j) kolumna.push_back(ElementW(w, 0.25, 0.5 + j));
  auto srodek = [&w](std::int32_t e) { return w.Rysunek.SrodkiPlaskichEkranu.at(static_cast<std::size_t>(e - 1)); };
  for (bool en : {false, true}) {
    if (en) f.Warianty->WgPNEN.Click();
    ASSERT_EQ(w.Menu.WgPNEN, en);
    for (bool naprezenia : {false, true}) {
      SCOPED_TRACE(std::string(naprezenia ? "sigma Y" : "ny") + (en ? " PN-EN" : " PN-B"));
      if (naprezenia) {
        f.SpeedButtonNaprezenia.Click();
        P().Sig.Pozycja("WykresySig")->Click();
      } else {
        f.SpeedButtonTnace.Click();
        ASSERT_TRUE(w.Warstwa.SilyTarczowe);
        P().Tar.Pozycja("WykresyTar")->Click();
      }
      Klik(srodek(kolumna.front()));
      Klik(srodek(kolumna.back()));
      ASSERT_NE(Okno(), nullptr);
      ASSERT_EQ(w.Rysunek.ZbiorWyboru, kolumna);
      Okno()->ComboBoxSklad.UserSelect(1);
      const std::vector<double> c = Wartosci(1, false);
      ASSERT_EQ(c.size(), 4u);
      // The weight above the lowest centre: ny = −21 kN/m, σy = −0.084 MPa.
      EXPECT_NEAR(c[0], naprezenia ? -0.084 : -21, naprezenia ? 1e-4 : 0.05);
      ASSERT_NO_FATAL_FAILURE(Stosunki(0.9, 1.1, 4));
      Okno()->ButtonOK.Click();
      f.SpeedButtonZakoncz.Click();
    }
  }
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// Elements that share no node are no line: the message, and the path is
// dropped.
TEST_F(WykresyPlaskie, ElementsThatDoNotTouchAreNoLine) {
  Otworz();
  PelneMenu();
  wyniki::Wyniki& w = wyniki::Stan();
  w.LinieWykresu.Rodzaj = wyniki::RodzajLinii::Momenty;
  w.Rysunek.ZbiorWyboru = {ElementW(w, 0.25, 2.75), ElementW(w, 0.75, 2.75), ElementW(w, 2.25, 2.75)};
  EXPECT_FALSE(wyniki::SprawdzLinieElementow(w));
  EXPECT_EQ(komunikaty, std::vector<std::string>{"Źle wybrana linia wykresu"});
  EXPECT_TRUE(w.Rysunek.ZbiorWyboru.empty());
  // Two elements meeting at a corner node make a line.
  w.Rysunek.ZbiorWyboru = {ElementW(w, 0.25, 0.25), ElementW(w, 0.75, 0.75)};
  EXPECT_TRUE(wyniki::SprawdzLinieElementow(w));
}

}  // namespace
}  // namespace qd6::droga
