// The soil mode of the surface stresses: a wall with a soil material,
// solved by the real Kalder6, shows in its stress layer the soil's shear
// strength ("Tau gruntu", button "tGrunt") and its sliding places
// ("Poślizg", button "Poslizg") beside the stresses; a wall of another
// material has neither.
#include <cmath>
#include <cctype>
#include <functional>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "common/plik_tekstowy.h"
#include "common/poslizg_gruntu.h"
#include "results/listy/okno_listy.h"
#include "results/listy/odczyty_plaskie.h"
#include "results/okno/plaskie/plaskie_okna.h"
#include "results/okno/tests/plyta_w_oknie.h"
#include "results/okno/warianty/warianty_okna.h"

namespace qd6::droga {
namespace {

class NaprezeniaGruntu : public PlytaWOknie {
 protected:
  // The wall column (1 m x 4 m, 0.25 m, γ = 24 kN/m³, ν = 0, 2 x 4
  // elements, its foot held) under its own weight, of a soil of cohesion
  // 0.01 MPa and friction angle 30° when `grunt`; its stress layer entered
  // for the variant's characteristic values.
  TFormWyniki& Sciana(bool grunt) {
    TarczaPodCiezarem(1, 4, 0.25, 24, 2, 4);
    if (grunt) Grunt();
    Licz();
    TFormWyniki& f = Otworz(false);
    f.SpeedButtonNaprezenia.Click();
    f.Warianty->CharakterWar.Click();
    return f;
  }
  // The task's first material becomes a soil of cohesion 0.01 MPa and
  // friction angle 30°.
  void Grunt() {
    std::vector<TMaterial> mat;
    EXPECT_EQ(P_().MAT.CzytajWszystkie(mat), StanPliku::Ok);
    ASSERT_FALSE(mat.empty());
    mat[0].Rodzaj = kMaterialGruntu;
    mat[0].TrzeciaWartosc = 0.01f;
    mat[0].OstatniaWartosc = 30;
    EXPECT_EQ(P_().MAT.ZapiszWszystkie(mat), StanPliku::Ok);
  }
  ui::SpeedButton& B(int n) { return *P().PrzyciskiSkladowych.at(static_cast<std::size_t>(n - 1)); }
};

// Under its own weight the column carries σy = −γ (H − y), σx = τ = 0: at
// the centroids of its left column σy = −84, −60, −36, −12 kPa, so the mean
// principal stress is σy / 2 and the soil's shear strength
// c − σy/2 · tan 30° = 0.034249, 0.027321, 0.020392, 0.013464 MPa. The
// principal directions lie along the axes, outside 30°..60°: nothing
// slides, the ratio is 0 everywhere.
TEST_F(NaprezeniaGruntu, SoilWallMapsItsShearStrengthAndSliding) {
  TFormWyniki& f = Sciana(true);
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_TRUE(w.Warstwa.NaprezeniaPowierzchni);
  EXPECT_TRUE(w.Plaskie.TrybGruntu);
  wyniki::MenuWarstwyPlaskiej& Sig = P().Sig;
  EXPECT_TRUE(Sig.Pozycja("TauGruntu")->Visible());
  EXPECT_TRUE(Sig.Pozycja("Poslizg")->Visible());
  ASSERT_TRUE(B(9).Visible() && B(10).Visible());
  EXPECT_EQ(B(9).Caption(), "tGrunt");
  EXPECT_EQ(B(9).Hint(), "Wytrzymałość gruntu na ścinanie");
  EXPECT_EQ(B(10).Caption(), "Poslizg");
  EXPECT_EQ(B(10).Hint(), "Miejsca poślizgu w gruncie");

  // "tGrunt" maps the strength: the component checked in the menu, the
  // button down, each element's value by hand.
  B(9).Click();
  EXPECT_EQ(w.Plaskie.Menu.SkladowaNaprezen, 9);
  EXPECT_TRUE(Sig.Pozycja("TauGruntu")->Checked());
  EXPECT_TRUE(B(9).Down());
  const double tanFi = std::tan(30 * std::numbers::pi / 180);
  const double sigma[4] = {-0.084, -0.060, -0.036, -0.012};
  for (int r = 0; r < 4; ++r) {
    SCOPED_TRACE(r);
    const std::size_t e = static_cast<std::size_t>(ElementW(w, 0.25, 0.5 + r));
    ASSERT_LT(e, w.Plaskie.WartosciElementowMapy.size());
    EXPECT_NEAR(w.Plaskie.WartosciElementowMapy[e], 0.01 - sigma[r] / 2 * tanFi, 0.0004);
  }
  Rysunek().Clear();
  f.PaintBoxSzkicPaint();
  EXPECT_NE(Rysunek().FindText("Naprężenia tau Gruntu [MPa]"), nullptr);

  // "Poslizg" maps the sliding ratio: 0 everywhere here, which the map
  // says instead of drawing classes, and without the colour legend.
  B(10).Click();
  EXPECT_EQ(w.Plaskie.Menu.SkladowaNaprezen, 10);
  EXPECT_TRUE(Sig.Pozycja("Poslizg")->Checked());
  for (std::size_t e = 1; e < w.Plaskie.WartosciElementowMapy.size(); ++e)
    EXPECT_EQ(w.Plaskie.WartosciElementowMapy[e], 0) << e;
  Rysunek().Clear();
  f.PaintBoxSzkicPaint();
  EXPECT_NE(Rysunek().FindText(" Wartości zerowe "), nullptr);
  EXPECT_FALSE(f.PanelLegenda.Visible());

  // The first stress button is σX again, not a soil component.
  B(1).Click();
  EXPECT_EQ(w.Plaskie.Menu.SkladowaNaprezen, 1);
}

// The same wall of concrete: no soil mode, neither item nor button.
TEST_F(NaprezeniaGruntu, WallWithoutSoilHasNoSoilComponents) {
  Sciana(false);
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_TRUE(w.Warstwa.NaprezeniaPowierzchni);
  EXPECT_FALSE(w.Plaskie.TrybGruntu);
  EXPECT_FALSE(P().Sig.Pozycja("TauGruntu")->Visible());
  EXPECT_FALSE(P().Sig.Pozycja("Poslizg")->Visible());
  EXPECT_FALSE(B(9).Visible());
  EXPECT_FALSE(B(10).Visible());
}

// A soil panel 2 m x 2 m, 0.25 m thick (ν = 0, 2 x 2 elements, its foot
// held), loaded along its free edges by the tractions of the uniform state
// σx = 0, σy = −p, τxy = τ (p = 10 kPa, τ = 20 kPa): on the top edge τ·t
// along X and −p·t along Y, on the left edge −τ·t and on the right edge +τ·t
// along Y, each edge's load shared out to its nodes (halves at the ends).
// That state is linear in the displacements, so every element carries it.
// The one load case has the factors (+) 1.2 and (−) 0.9; "Obliczeniowe"
// is ticked, so the stresses shown are σy = −0.9 p and τxy = 1.2 τ.
//
// The soil criteria take the characteristic state (by hand): σm = −p/2,
// strength c + (p/2)·tan 30° = 0.01 + 0.005·0.57735 = 0.0128868 MPa;
// σ1,2 = −p/2 ± √((p/2)² + τ²) = −5 ± 20.6155 kPa, the direction of σ1 at
// ½·atan(2τ/p) = 37.98° from X, between 30° and 60°, so the ratio is
// 20.6155 / 12.8868 = 1.59975. From the design state it would be a
// strength of 0.012598 and a ratio of 1.938.
class PoslizgPanelu : public NaprezeniaGruntu {
 protected:
  static constexpr double kP = 10, kTau = 20, kT = 0.25;  // kPa, kPa, m
  void SetUp() override {
    NaprezeniaGruntu::SetUp();
    auto komunikat = ui::App().ModalHandler;
    ui::App().ModalHandler = [this, komunikat](ui::Form& f) {
      komunikat(f);
      if (auto* d = dynamic_cast<wyniki::TFormOdczytSig*>(&f)) {
        if (dialog) dialog(*d);
        else d->SetModalResult(ui::mrAbort);
      }
      // A list window saves its list as text and closes.
      if (auto* l = dynamic_cast<wyniki::TFormListy*>(&f)) {
        ++listy;
        ui::App().DialogHandler = [this](ui::CommonDialog& d) {
          static_cast<ui::OpenDialog&>(d).Accept((folder_ / ("grunt" + std::to_string(listy))).string());
          return true;
        };
        l->SpeedButtonZapisz.Click();
        l->ButtonOK.Click();
      }
    };
  }
  void TearDown() override {
    ui::App().DialogHandler = nullptr;
    NaprezeniaGruntu::TearDown();
  }
  TFormWyniki& Panel() {
    std::vector<TWezel> wezly;
    std::vector<TElementPlaski> el;
    SiatkaTarczy(2, 2, kT, 24, 2, 2, wezly, el);
    std::vector<TPodpora> podpory;
    for (int i = 1; i <= 3; ++i) podpory.push_back(Podpora(i, 1, {0, 1}));
    Zapisz(8, wezly, {}, el, podpory);
    Grunt();
    // Nodes 7, 8, 9 on the top edge, 4 and 6 the middle of the sides.
    const float F = static_cast<float>(kTau * kT), N = static_cast<float>(kP * kT);  // kN per metre of edge
    std::vector<TSilaSkupiona> sily{Sila(7, {F / 2, -N / 2 - F / 2, 0}), Sila(8, {F, -N, 0}),
                                    Sila(9, {F / 2, -N / 2 + F / 2, 0}), Sila(4, {0, -F, 0}), Sila(6, {0, F, 0})};
    EXPECT_EQ(P_().SKU.ZapiszWszystkie(sily), StanPliku::Ok);
    TSchematObciazen s = Schemat();
    s.Nazwa.Ustaw("Krawędzie");
    s.SilySkupione = 1;
    s.Mnoznik[0] = 1.2f, s.Mnoznik[1] = 0.9f, s.Mnoznik[2] = 1;
    Schematy({s});
    Licz();
    TFormWyniki& f = Otworz(false);
    wyniki::Stan().NaglowekZadania.MiejscaDziesietne = 6;
    f.SpeedButtonNaprezenia.Click();
    f.Warianty->ObliczenWar.Click();
    return f;
  }
  static double Wytrzymalosc() { return 0.01 + kP / 2000 * std::tan(30 * std::numbers::pi / 180); }
  static double Wskaznik() { return std::hypot(kP / 2, kTau) / 1000 / Wytrzymalosc(); }
  std::function<void(wyniki::TFormOdczytSig&)> dialog;
  int listy = 0;
};

// The read-out of a picked element with "Obliczeniowe": the stresses in
// design values, the soil's strength and ratio of the characteristic
// state; in axes turned by 45° (the direction of σ1 then at −7° from the
// turned X) the soil criteria stay those of the element's own axes.
TEST_F(PoslizgPanelu, ReadOutTakesTheSoilCriteriaBeforeTheDesignFactorsAndTheTurn) {
  TFormWyniki& f = Panel();
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_TRUE(w.Warstwa.NaprezeniaPowierzchni);
  ASSERT_TRUE(w.Menu.ObliczenWar && w.Menu.WgPNB);
  if (!f.SpeedButtonMenu.Down()) f.SpeedButtonMenu.Click();
  for (const char* kat : {"0", "45"}) {
    SCOPED_TRACE(kat);
    dialog = [kat](wyniki::TFormOdczytSig& d) {
      ASSERT_TRUE(d.CheckBoxTGruntu.Visible());
      for (ui::CheckBox* c : {&d.CheckBoxSX, &d.CheckBoxSZ, &d.CheckBoxS1, &d.CheckBoxS2, &d.CheckBoxAlfa,
                              &d.CheckBoxTMax, &d.CheckBoxReduk})
        c->SetChecked(false);
      for (ui::CheckBox* c : {&d.CheckBoxSY, &d.CheckBoxTXY, &d.CheckBoxTGruntu, &d.CheckBoxPGruntu})
        c->SetChecked(true);
      d.RadioButtonObl.SetChecked(true);
      if (std::string(kat) != "0") {
        d.RadioButtonKat.SetChecked(true);
        d.EditKat.SetText(kat);
      } else {
        d.RadioButtonElem.SetChecked(true);
      }
      d.ButtonOK.Click();
    };
    P().Sig.Pozycja("OdczytSig")->Click();
    ASSERT_EQ(w.Listy.TrwaOdczytPowierzchni, wyniki::kOdczytNaprezenPlaskich);
    Rysunek().Clear();
    Wybierz(ElementW(w, 1.5, 0.5));
    const std::string l = Rysunek().Listing().substr(0, 3000);
    if (std::string(kat) == "0") {
      EXPECT_NEAR(Wartosc("sigY=", "MPa"), -0.9 * kP / 1000, 2e-6) << l;
      EXPECT_NEAR(Wartosc("tXY=", "MPa"), 1.2 * kTau / 1000, 2e-6) << l;
    }
    EXPECT_NEAR(Wartosc("tGruntu=", "MPa"), Wytrzymalosc(), 2e-6) << l;
    EXPECT_NEAR(Wartosc("Poślizg=", ""), Wskaznik(), 2e-4) << l;
    EXPECT_FALSE(w.Listy.TrwaOdczytPowierzchni);
  }
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// The maps of "tGrunt" and "Poslizg" with "Obliczeniowe": every element
// the characteristic strength and ratio.
TEST_F(PoslizgPanelu, MapsTakeTheSoilCriteriaOfTheCharacteristicState) {
  Panel();
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_TRUE(w.Plaskie.TrybGruntu);
  for (int b : {9, 10}) {
    SCOPED_TRACE(b);
    B(b).Click();
    EXPECT_EQ(w.Plaskie.Menu.SkladowaNaprezen, b);
    const auto& m = w.Plaskie.WartosciElementowMapy;
    ASSERT_GE(m.size(), 5u);
    for (int e = 1; e <= 4; ++e)
      EXPECT_NEAR(m[static_cast<std::size_t>(e)], b == 9 ? Wytrzymalosc() : Wskaznik(), b == 9 ? 2e-6 : 2e-4) << e;
  }
}

// "Lista wartości" of the stress menu with "tGrunt", then "Poslizg" ticked
// and "Obliczeniowe": the list of the four elements, picked by a window
// over the whole wall, has in its one column the characteristic strength
// and ratio of every element.
TEST_F(PoslizgPanelu, StressListTakesTheSoilCriteriaOfTheCharacteristicState) {
  TFormWyniki& f = Panel();
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_TRUE(w.Plaskie.TrybGruntu);
  ASSERT_TRUE(w.Menu.ObliczenWar);
  if (f.SpeedButtonMenu.Down()) f.SpeedButtonMenu.Click();
  w.NaglowekZadania.MiejscaListy = 6;
  struct Przypadek {
    int przycisk;
    const char* naglowek;
    double wartosc, tolerancja;
  };
  for (const Przypadek& c : {Przypadek{9, "tGruntu", Wytrzymalosc(), 2e-6}, Przypadek{10, "Poślizg", Wskaznik(), 2e-4}}) {
    SCOPED_TRACE(c.naglowek);
    B(c.przycisk).Click();
    const int przed = listy;
    P().Sig.Pozycja("ListaSig")->Click();
    f.PaintBoxSzkic.MouseDown(ui::mbLeft, {}, 1, 1);
    f.PaintBoxSzkic.MouseUp(ui::mbLeft, {}, f.PaintBoxSzkic.Width() - 1, f.PaintBoxSzkic.Height() - 1);
    ASSERT_EQ(listy, przed + 1);
    std::vector<std::string> linie;
    ASSERT_TRUE(CzytajPlikTekstowy((folder_ / ("grunt" + std::to_string(listy) + ".TXT")).string(), linie));
    ASSERT_GE(linie.size(), 11u);
    std::istringstream naglowki(linie[6]);
    std::string nr, kolumna;
    naglowki >> nr >> kolumna;
    EXPECT_EQ(kolumna, c.naglowek) << linie[6];
    int wiersze = 0;
    for (std::size_t i = 7; i < linie.size(); ++i) {
      std::istringstream in(linie[i]);
      std::string e, x;
      if (!(in >> e >> x) || e.empty() || !std::isdigit(static_cast<unsigned char>(e[0]))) continue;
      ++wiersze;
      EXPECT_NEAR(Liczba(x), c.wartosc, c.tolerancja) << linie[i];
    }
    EXPECT_EQ(wiersze, 4);
  }
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

}  // namespace
}  // namespace qd6::droga
