// The reduced stress of the stress read-out by each of the eight strength
// hypotheses, through the results window as a user meets it: tasks written
// through the editor's store and solved by the real Kalder6, the stress
// layer entered by its button, "Odczyt wartości" with "M" down, the
// hypothesis chosen in the read-out dialog and an element picked; the
// label read back from the recording canvas against the hypotheses worked
// by hand for two states of stress that the meshes carry exactly: a wall
// strip in uniaxial tension or compression (σ1 = σ, σ2 = σz = 0) and a free
// plate in pure bending by equal edge moments on all four edges (σx = σy =
// ±6 m/t² on its faces, τxy = 0).
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "results/listy/odczyty_plaskie.h"
#include "results/okno/tests/plyta_w_oknie.h"
#include "results/okno/warianty/warianty_okna.h"

namespace qd6::droga {
namespace {

constexpr double kHipNi = 0.25;   // Poisson's ratio of both models
constexpr double kHipKapa = 10;   // C/R of the asymmetric hypotheses

// The hypotheses by hand for the principal stresses a >= b (σz = 0) of a
// plane state along the axes (τxy = 0), ν = 0.25 and κ = 10: H = a² − ab +
// b², I = a + b.
struct ZastepczeRecznie {
  double a, b;
  double Venant() const { return std::max({a - kHipNi * b, b - kHipNi * a, -kHipNi * (a + b)}); }
  double Coulomb() const { return std::max({a, b, 0.0}) - std::min({a, b, 0.0}); }
  double Mohr() const { return std::max({a, b, 0.0}) - std::min({a, b, 0.0}) / kHipKapa; }
  double Tresca() const { return std::max({std::fabs(a), std::fabs(b), std::fabs(a - b)}); }
  double Beltrami() const { return std::sqrt(a * a + b * b - 2 * kHipNi * a * b); }
  double Huber() const { return std::sqrt(a * a - a * b + b * b); }
  double Burzynski() const {
    const double k = kHipKapa;
    return (Huber() * (k + 1) + (k - 1) * (a + b)) / (2 * k);
  }
  double Balandin() const {
    const double k = kHipKapa, I = a + b;
    return 0.5 * std::sqrt((k - 1) * (k - 1) / (k * k) * I * I + 4 / k * Huber() * Huber()) + (k - 1) * I / (2 * k);
  }
  // By the hypothesis code of the task header (1 to 8).
  double Wg(int h) const {
    switch (h) {
      case 1: return Venant();
      case 2: return Coulomb();
      case 3: return Mohr();
      case 4: return Tresca();
      case 5: return Beltrami();
      case 6: return Huber();
      case 7: return Burzynski();
      default: return Balandin();
    }
  }
};

class HipotezyOdczytu : public PlytaWOknie {
 protected:
  void SetUp() override {
    PlytaWOknie::SetUp();
    auto dalej = ui::App().ModalHandler;
    ui::App().ModalHandler = [this, dalej](ui::Form& f) {
      dalej(f);
      auto* d = dynamic_cast<wyniki::TFormOdczytSig*>(&f);
      if (!d) return;
      ++dialogi;
      // Every component that the read-out of the reduced stress needs.
      for (ui::CheckBox* b : {&d->CheckBoxSX, &d->CheckBoxSY, &d->CheckBoxTXY, &d->CheckBoxS1, &d->CheckBoxS2,
                              &d->CheckBoxTMax})
        b->SetChecked(true);
      for (ui::CheckBox* b : {&d->CheckBoxSZ, &d->CheckBoxAlfa, &d->CheckBoxTGruntu, &d->CheckBoxPGruntu})
        b->SetChecked(false);
      d->CheckBoxReduk.SetChecked(true);
      EXPECT_TRUE(d->ComboBoxHipoteza.Enabled());
      d->ComboBoxHipoteza.SetItemIndex(hipoteza - 1);
      d->RadioButtonElem.SetChecked(true);
      d->ButtonOK.Click();
    };
  }
  // Material E = 30000 MPa, ν = 0.25, κ = 10 and the thickness t.
  void MaterialIGrubosc(double t) {
    Wlasciwosci(30000, kHipNi, 0, 100, 1000, 1000, 1000);
    std::vector<TMaterial> mat;
    ASSERT_EQ(P_().MAT.CzytajWszystkie(mat), StanPliku::Ok);
    mat.at(0).OstatniaWartosc = static_cast<float>(kHipKapa);
    ASSERT_EQ(P_().MAT.ZapiszWszystkie(mat), StanPliku::Ok);
    TGrubosc g{};
    g.h = t;
    ASSERT_EQ(P_().GRU.ZapiszWszystkie(std::vector<TGrubosc>{g}), StanPliku::Ok);
  }
  // A wall strip (model type 8) of two square elements over 2 m x 1 m,
  // t = 0.2 m, held along X and Y at node 1 and along X at node 4, pulled
  // along X by F [kN] shared by its end nodes 3 and 6: σx = F / (1 m · t)
  // in both elements, free to contract across.
  void PasekOsiowy(double F) {
    ASSERT_NO_FATAL_FAILURE(MaterialIGrubosc(0.2));
    Zapisz(8, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}}, {},
           {Plaski(1, 2, 5, 4), Plaski(2, 3, 6, 5)}, {Podpora(1, 1, {0, 1}), Podpora(4, 1, {0})});
    TSchematObciazen s = Schemat();
    s.SilySkupione = 1;
    s.Mnoznik[0] = s.Mnoznik[1] = s.Mnoznik[2] = 1;
    Schematy({s});
    const float pol = static_cast<float>(F / 2);
    ASSERT_EQ(P_().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(3, {pol, 0, 0}), Sila(6, {pol, 0, 0})}),
              StanPliku::Ok);
    ASSERT_NO_FATAL_FAILURE(Licz());
  }
  // A free square plate (model type 9) 2 m wide of 4 x 4 elements, t =
  // 0.2 m, under the edge moment m [kNm/m] that bends every edge downwards
  // at its middle (mx = my = m, mxy = 0 across the plate), m h at an edge
  // node, half of it from each edge at a corner; three corners held along
  // z, which carry nothing of the self-equilibrated load.
  void PlytaZginana(double m) {
    ASSERT_NO_FATAL_FAILURE(MaterialIGrubosc(0.2));
    const int n = 4;
    const double a = 2, h = a / n;
    std::vector<TWezel> wezly;
    std::vector<TElementPlaski> el;
    SiatkaKwadratu(a, n, wezly, el);
    auto W = [](int i, int j) { return j * (n + 1) + i + 1; };
    std::vector<TSilaSkupiona> sily;
    for (int j = 0; j <= n; ++j)
      for (int i = 0; i <= n; ++i) {
        // A moment vector along an edge, turned so that the bottom face
        // is stretched: +y at x = 0, −y at x = a, −x at y = 0, +x at y = a.
        double Mx = 0, My = 0;
        const double wj = (j == 0 || j == n) ? 0.5 : 1.0, wi = (i == 0 || i == n) ? 0.5 : 1.0;
        if (i == 0) My += m * h * wj;
        if (i == n) My -= m * h * wj;
        if (j == 0) Mx -= m * h * wi;
        if (j == n) Mx += m * h * wi;
        if (Mx != 0 || My != 0)
          sily.push_back(Sila(W(i, j), {0, 0, 0}, {static_cast<float>(Mx), static_cast<float>(My), 0}));
      }
    TTypPodpory t{};
    t.Rodzaj = TRodzajPodpory::Sztywna;
    ASSERT_EQ(P_().TYP.ZapiszWszystkie(std::vector<TTypPodpory>{t}), StanPliku::Ok);
    Zapisz(9, wezly, {}, el, {Podpora(W(0, 0), 1, {2}), Podpora(W(n, 0), 1, {2}), Podpora(W(0, n), 1, {2})});
    TSchematObciazen s = Schemat();
    s.SilySkupione = 1;
    s.Mnoznik[0] = s.Mnoznik[1] = s.Mnoznik[2] = 1;
    Schematy({s});
    ASSERT_EQ(P_().SKU.ZapiszWszystkie(sily), StanPliku::Ok);
    ASSERT_NO_FATAL_FAILURE(Licz());
  }
  // The solved task in the stress layer, characteristic values, "M" down.
  void OtworzNaprezenia() {
    Otworz(false);
    if (!okno->SpeedButtonMenu.Down()) okno->SpeedButtonMenu.Click();
    okno->SpeedButtonNaprezenia.Click();
    okno->Warianty->CharakterWar.Click();
    ASSERT_TRUE(wyniki::Stan().Warstwa.NaprezeniaPowierzchni);
  }
  // The read-out at element e with hypothesis h chosen in its dialog;
  // the earlier places go first.
  void Odczytaj(int h, int e) {
    hipoteza = h;
    wyniki::Stan().Rysunek.MiejscaOdczytu.clear();
    P().Sig.Pozycja("OdczytSig")->Click();
    Rysunek().Clear();
    Wybierz(e);
  }
  // The components and the reduced stress of the label of element e by
  // every hypothesis against the hand values of principal stresses a, b.
  void SprawdzWszystkie(int e, double sx, double sy, double tol) {
    const ZastepczeRecznie r{std::max(sx, sy), std::min(sx, sy)};
    const wyniki::Wyniki& w = wyniki::Stan();
    for (int h = 1; h <= 8; ++h) {
      SCOPED_TRACE("hipoteza " + std::to_string(h));
      ASSERT_NO_FATAL_FAILURE(Odczytaj(h, e));
      EXPECT_EQ(w.NaglowekZadania.HipotezaWytezenia, h);
      EXPECT_NEAR(Wartosc("sigX=", "MPa"), sx, tol) << Rysunek().Listing().substr(0, 3000);
      EXPECT_NEAR(Wartosc("sigY=", "MPa"), sy, tol);
      EXPECT_NEAR(Wartosc("tXY=", "MPa"), 0, tol);
      EXPECT_NEAR(Wartosc("sig1=", "MPa"), r.a, tol);
      EXPECT_NEAR(Wartosc("sig2=", "MPa"), r.b, tol);
      EXPECT_NEAR(Wartosc("tMax=", "MPa"), (r.a - r.b) / 2, tol);
      EXPECT_NEAR(Wartosc("sRed=", "MPa"), r.Wg(h), tol);
    }
    EXPECT_EQ(dialogi, 8);
    EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
  }
  int dialogi = 0, hipoteza = 6;
};

// Uniaxial tension σ = 1000 kN / (1 m · 0.2 m) = 5 MPa: every hypothesis
// is calibrated on it and gives 5 MPa.
TEST_F(HipotezyOdczytu, WallInUniaxialTensionGivesSigmaByEveryHypothesis) {
  ASSERT_NO_FATAL_FAILURE(PasekOsiowy(1000));
  ASSERT_NO_FATAL_FAILURE(OtworzNaprezenia());
  const ZastepczeRecznie r{5, 0};
  for (int h = 1; h <= 8; ++h) EXPECT_NEAR(r.Wg(h), 5, 1e-12) << h;
  SprawdzWszystkie(1, 5, 0, 1e-5);
}

// Uniaxial compression σ = −5 MPa: St.Venant's strain gives ν|σ| = 1.25,
// Coulomb's, Tresca's, Beltrami's and Huber's 5, Mohr's, Burzyński's and
// Bałandin's |σ|/κ = 0.5 MPa.
TEST_F(HipotezyOdczytu, WallInUniaxialCompressionSeparatesTheHypotheses) {
  ASSERT_NO_FATAL_FAILURE(PasekOsiowy(-1000));
  ASSERT_NO_FATAL_FAILURE(OtworzNaprezenia());
  const ZastepczeRecznie r{0, -5};
  const double reka[8] = {1.25, 5, 0.5, 5, 5, 5, 0.5, 0.5};
  for (int h = 1; h <= 8; ++h) EXPECT_NEAR(r.Wg(h), reka[h - 1], 1e-12) << h;
  SprawdzWszystkie(2, -5, 0, 1e-5);
}

// Pure bending by m = 10 kNm/m on every edge: σx = σy = s = 6 m / t² =
// 1.5 MPa on the bottom face and −s on the top. With equal principal
// stresses ±s: St.Venant (1 − ν) s below and 2ν s above, Coulomb, Tresca
// and Huber s, Beltrami √(2(1 − ν)) s, Mohr s below and s/κ above,
// Burzyński s (3κ − 1)/(2κ) below and s (3 − κ)/(2κ) above, Bałandin
// s (√(κ² − κ + 1) ± (κ − 1))/κ. The labels show four digits, so the
// values agree within half a unit of the last (the mesh carries the state
// exactly).
TEST_F(HipotezyOdczytu, PlateInPureBendingGivesTheHandValuesOnBothFaces) {
  ASSERT_NO_FATAL_FAILURE(PlytaZginana(10));
  ASSERT_NO_FATAL_FAILURE(OtworzNaprezenia());
  const double s = 6 * 10 / (0.2 * 0.2) / 1000;  // 1.5 MPa
  // The hand values for s = 1.5 and −1.5 MPa, κ = 10, ν = 0.25.
  const double k = kHipKapa;
  const double dol[8] = {0.75 * s, s, s, s, std::sqrt(1.5) * s, s, s * (3 * k - 1) / (2 * k),
                         s * (std::sqrt(k * k - k + 1) + k - 1) / k};
  const double gora[8] = {0.5 * s, s, s / k, s, std::sqrt(1.5) * s, s, s * (3 - k) / (2 * k),
                          s * (std::sqrt(k * k - k + 1) - k + 1) / k};
  const ZastepczeRecznie d{s, s}, g{-s, -s};
  for (int h = 1; h <= 8; ++h) {
    EXPECT_NEAR(d.Wg(h), dol[h - 1], 1e-12) << h;
    EXPECT_NEAR(g.Wg(h), gora[h - 1], 1e-12) << h;
  }
  const int e = ElementW(wyniki::Stan(), 0.75, 0.75);
  P().Sig.Pozycja("DolPlyty")->Click();
  {
    SCOPED_TRACE("dół");
    SprawdzWszystkie(e, s, s, 6e-4);
  }
  dialogi = 0;
  P().Sig.Pozycja("GoraPlyty")->Click();
  {
    SCOPED_TRACE("góra");
    SprawdzWszystkie(e, -s, -s, 6e-4);
  }
}

}  // namespace
}  // namespace qd6::droga
