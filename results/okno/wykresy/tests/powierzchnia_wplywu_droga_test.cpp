// "Obc.pow.wpływu" of the deflection menu as a user meets it: the simply
// supported plate of the road tests solved by the real Kalder6, the
// deflections shown with "M" down, the item clicked, the dialog
// "Obciążenia ciągłe" answered and the two text files of the task read
// back against the plate's antisymmetry; and the whole road of an influence
// surface of the centre moment, through the editor's load from the file and
// a second run, against plate theory.
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "common/plik_tekstowy.h"
#include "editor/edytor.h"
#include "editor/obciazenia/obciazenia.h"
#include "editor/obciazenia/powierzchnie_wplywu.h"
#include "results/okno/menu_ugiec_okna.h"
#include "results/dialogi/obciazenie_ciagle.h"
#include "results/listy/odczyt_momentow.h"
#include "results/okno/tests/plyta_w_oknie.h"
#include "results/okno/warianty/warianty_okna.h"

namespace qd6::droga {
namespace {

class PowierzchniaWplywu : public PlytaWOknie {
 protected:
  void SetUp() override {
    PlytaWOknie::SetUp();
    PrzechwytujDialog<wyniki::TFormObcCiagle>(dialogi, praca, [](wyniki::TFormObcCiagle& d) { d.SpeedButtonAnuluj.Click(); });
  }
  // The plate of 12 x 12 elements, no weight, pushed up by P at (1.5; 3)
  // and down by P at (4.5; 3): its deflection is antisymmetric about x = 3,
  // up on the left half and down on the right.
  void PlytaAntysymetryczna() {
    std::vector<TWezel> wezly;
    std::vector<TElementPlaski> el;
    ASSERT_NO_FATAL_FAILURE(KwadratZPodporami(kN, wezly, el));
    auto W = [](int i, int j) { return j * (kN + 1) + i + 1; };
    std::vector<TPodpora> podpory;
    for (int j = 0; j <= kN; ++j)
      for (int i = 0; i <= kN; ++i)
        if (i == 0 || j == 0 || i == kN || j == kN) podpory.push_back(Podpora(W(i, j), 1, {2}));
    Zapisz(9, wezly, {}, el, podpory);
    TSchematObciazen s = Schemat();
    s.SilySkupione = 1;
    s.Mnoznik[0] = s.Mnoznik[1] = s.Mnoznik[2] = 1;
    Schematy({s});
    ASSERT_EQ(P_().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(W(3, 6), {0, 0, 10}), Sila(W(9, 6), {0, 0, -10})}),
              StanPliku::Ok);
    ASSERT_NO_FATAL_FAILURE(Licz());
  }
  // The deflections shown with "M" down and the item clicked.
  void Kliknij() {
    if (!okno->SpeedButtonMenu.Down()) okno->SpeedButtonMenu.Click();
    okno->SpeedButtonUgiecia.Click();
    ASSERT_TRUE(wyniki::Stan().Warstwa.Ugiecia);
    ui::MenuItem* m = okno->MenuUgiec->PopupMenuUgiecia.Find("ObcPowWplywu");
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(m->Visible());
    m->Click();
  }
  std::vector<std::string> Linie(const char* roz) {
    std::vector<std::string> l;
    EXPECT_TRUE(CzytajPlikTekstowy((folder_ / (std::string("Test.") + roz)).string(), l)) << roz;
    return l;
  }
  int dialogi = 0;
  std::function<void(wyniki::TFormObcCiagle&)> praca;
};

// OK with the defaults writes the description and one line per element of
// each half: the 72 elements left of x = 3 to .PWP, the 72 right of it to
// .PWM, each "x y -1" of its centre in fields of ten with three decimals,
// ended by CR LF; then says so. The main window answers afterwards.
TEST_F(PowierzchniaWplywu, EachHalfOfAnAntisymmetricPlateGoesToItsFile) {
  ASSERT_NO_FATAL_FAILURE(PlytaAntysymetryczna());
  Otworz(false);
  praca = [](wyniki::TFormObcCiagle& d) {
    EXPECT_EQ(d.Caption(), "Obciążenia ciągłe");
    EXPECT_EQ(d.EditOpis.Text(), "Ciągłe do powierzchni wpływu");
    EXPECT_EQ(d.EditObc.Text(), "-1 kPa");
    EXPECT_EQ(d.Label3.Caption(), "Test.PWP");
    EXPECT_EQ(d.Label4.Caption(), "Test.PWM");
    d.ButtonOK.Click();
  };
  ASSERT_NO_FATAL_FAILURE(Kliknij());
  ASSERT_EQ(dialogi, 1);
  EXPECT_EQ(komunikaty, std::vector<std::string>{"Obciążenie zapisane do plików"});
  for (const char* roz : {"PWP", "PWM"}) {
    SCOPED_TRACE(roz);
    const std::vector<std::string> l = Linie(roz);
    ASSERT_EQ(l.size(), 73u);
    EXPECT_EQ(l[0], "Ciągłe do powierzchni wpływu");
    std::vector<std::string> oczekiwane;
    // Elements row by row, 0.5 m each: centres at 0.25 + 0.5 i.
    for (int j = 0; j < kN; ++j)
      for (int i = 0; i < kN; ++i) {
        const bool lewa = i < kN / 2;
        if (lewa != (std::string(roz) == "PWP")) continue;
        char b[64];
        std::snprintf(b, sizeof b, "%10.3f%10.3f%10.3f", 0.25 + 0.5 * i, 0.25 + 0.5 * j, -1.0);
        oczekiwane.push_back(b);
      }
    EXPECT_EQ(std::vector<std::string>(l.begin() + 1, l.end()), oczekiwane);
  }
  // The files are code page 1250 with CR LF: the description's "ą" is one
  // byte, the first line ends with "\r\n".
  std::ifstream f(folder_ / "Test.PWP", std::ios::binary);
  const std::string surowy((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  EXPECT_EQ(surowy.substr(0, 30), std::string("Ci\xB9g\xB3""e do powierzchni wp\xB3ywu\r\n", 30));
  EXPECT_TRUE(okno->SpeedButtonUgiecia.Enabled()) << "the result buttons come back";

  // Files present: "Nie" keeps them and the dialog stays; "Anuluj" ends.
  komunikaty.clear();
  tak = true;  // the question's second button, "Nie"
  praca = [](wyniki::TFormObcCiagle& d) {
    d.EditObc.SetText("-5 kPa");
    d.ButtonOK.Click();
    EXPECT_EQ(d.GetModalResult(), 0) << "the dialog stays open";
    d.SpeedButtonAnuluj.Click();
  };
  ASSERT_NO_FATAL_FAILURE(Kliknij());
  EXPECT_EQ(komunikaty, std::vector<std::string>{"Takie pliki już są"});
  EXPECT_EQ(Linie("PWP").at(1).substr(20), "    -1.000");
  // "Tak" rewrites them with the new load.
  komunikaty.clear();
  tak = false;
  praca = [](wyniki::TFormObcCiagle& d) {
    d.EditObc.SetText("-5 kPa");
    d.ButtonOK.Click();
  };
  ASSERT_NO_FATAL_FAILURE(Kliknij());
  EXPECT_EQ(komunikaty, (std::vector<std::string>{"Takie pliki już są", "Obciążenie zapisane do plików"}));
  EXPECT_EQ(Linie("PWM").at(1).substr(20), "    -5.000");
}

// A free plate on a Winkler subsoil under its weight sinks at every node:
// no zero line, refused before the dialog, no file written. (The simply
// supported plate would not do: its corners lift a little on the stiff
// springs of its supports.)
TEST_F(PowierzchniaWplywu, DeflectionOfOneSignIsRefused) {
  ASSERT_NO_FATAL_FAILURE(PlytaNaPodlozu(6, 6, 10));
  ASSERT_NO_FATAL_FAILURE(Licz());
  Otworz(false);
  komunikaty.clear();  // the start's question whether it is a foundation slab
  ASSERT_NO_FATAL_FAILURE(Kliknij());
  EXPECT_EQ(dialogi, 0);
  EXPECT_EQ(komunikaty, std::vector<std::string>{"Nie ma linii zerowej"});
  EXPECT_FALSE(std::filesystem::exists(folder_ / "Test.PWP"));
  EXPECT_FALSE(std::filesystem::exists(folder_ / "Test.PWM"));
}


// Plate theory of the centre moment of the fixture's plate (a x a, ν):
// Navier's series of mx at the centre C = (a/2, a/2), sagging positive, over
// odd m, n where sin(mπ/2) sin(nπ/2) = ±1. A load P at (ξ, η) has the
// coefficients 4P/a² sin(mπξ/a) sin(nπη/a); a uniform q over a square of
// side c centred at (ξ, η) has 16q/(π² m n) sin(mπξ/a) sin(nπη/a)
// sin(mπc/2a) sin(nπc/2a); either gives mx(C) = Σ q_mn a² (m² + ν n²) /
// (π² (m² + n²)²) sin(mπ/2) sin(nπ/2).
double MxSrodkaNaviera(const std::function<double(int m, int n)>& qmn) {
  constexpr double pi = std::numbers::pi;
  double s = 0;
  for (int m = 1; m < 400; m += 2)
    for (int n = 1; n < 400; n += 2) {
      const double znak = ((m / 2 + n / 2) % 2 == 0) ? 1 : -1;
      s += znak * qmn(m, n) * (m * m + kNi * n * n) / std::pow(double(m * m + n * n), 2.0);
    }
  return s * kA * kA / (pi * pi);
}
// The influence ordinate of mx(C) at (ξ, η): mx(C) under a downward 1 kN there.
double RzednaMxSrodka(double xi, double eta) {
  constexpr double pi = std::numbers::pi;
  return MxSrodkaNaviera([=](int m, int n) {
    return 4 / (kA * kA) * std::sin(m * pi * xi / kA) * std::sin(n * pi * eta / kA);
  });
}
// mx(C) under q downwards (kPa) over the squares of side c centred at the
// points given.
double MxSrodkaOdPol(const std::vector<std::array<double, 2>>& srodki, double c, double q) {
  constexpr double pi = std::numbers::pi;
  return MxSrodkaNaviera([&](int m, int n) {
    double s = 0;
    for (const auto& p : srodki) s += std::sin(m * pi * p[0] / kA) * std::sin(n * pi * p[1] / kA);
    return 16 * q / (pi * pi * m * n) * std::sin(m * pi * c / (2 * kA)) * std::sin(n * pi * c / (2 * kA)) * s;
  });
}

class PowierzchniaWplywuMomentu : public PowierzchniaWplywu {
 protected:
  // The simply supported plate of 12 x 12 elements (h = 0.5 m, no weight)
  // under the nodal forces whose deflection is the influence surface of
  // mx at the centre node C (i = j = 6). By Betti, the deflection at P under
  // forces F_k equals Σ F_k w_P(k), w_P the deflection under a unit load at
  // P; with F = −(D/h²) × (1 at C ± h along x, ν at C ± h along y,
  // −2(1 + ν) at C) that sum is D (w,xx + ν w,yy)(C) in central differences
  // of the upward w_P, which is mx(C) under a downward unit load at P.
  void PlytaZeSchodkiemKrzywizny() {
    std::vector<TWezel> wezly;
    std::vector<TElementPlaski> el;
    ASSERT_NO_FATAL_FAILURE(KwadratZPodporami(kN, wezly, el));
    std::vector<TPodpora> podpory;
    for (int j = 0; j <= kN; ++j)
      for (int i = 0; i <= kN; ++i)
        if (i == 0 || j == 0 || i == kN || j == kN) podpory.push_back(Podpora(Wz(i, j), 1, {2}));
    // The pick tolerance by which the editor finds the elements of the file's
    // centres (0.5 m apart).
    H().Odchylka = 0.1f;
    Zapisz(9, wezly, {}, el, podpory);
    TSchematObciazen s = Schemat();
    s.SilySkupione = 1;
    s.Mnoznik[0] = s.Mnoznik[1] = s.Mnoznik[2] = 1;
    Schematy({s});
    const double h = kA / kN;
    const double D = 30000e3 * kH * kH * kH / (12 * (1 - kNi * kNi));  // kNm
    const auto F = [&](double c) { return static_cast<float>(-D / (h * h) * c); };
    ASSERT_EQ(P_().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{
                  Sila(Wz(5, 6), {0, 0, F(1)}), Sila(Wz(7, 6), {0, 0, F(1)}), Sila(Wz(6, 5), {0, 0, F(kNi)}),
                  Sila(Wz(6, 7), {0, 0, F(kNi)}), Sila(Wz(6, 6), {0, 0, F(-2 * (1 + kNi))})}),
              StanPliku::Ok);
    ASSERT_NO_FATAL_FAILURE(Licz());
  }
  static int Wz(int i, int j) { return j * (kN + 1) + i + 1; }
  void SetUp() override {
    PowierzchniaWplywu::SetUp();
    // The moment read-out asked with its defaults (mX ticked).
    PrzechwytujDialog<wyniki::TFormOdczytMom>(odczyty, odczyt, [](wyniki::TFormOdczytMom& d) { d.ButtonOK.Click(); });
  }
  int odczyty = 0;
  std::function<void(wyniki::TFormOdczytMom&)> odczyt;
};

// The road of an influence surface: the plate's influence surface of the
// centre moment mx(C) solved by the real Kalder6; its ordinates at nodes
// away from C are plate theory's mx(C) under a unit load there (Navier's
// series, 3 %: the central differences over h = a/12 and the mesh); then
// "Obc.pow.wpływu" writes -1 kPa over the elements where the surface is
// positive (.PWP) and where it is negative (.PWM); the editor lays .PWP on
// the plate ("Z pliku Plus") and calculates again; the moment read at the
// four elements about C is plate theory's for that load on those elements
// (3 %, the mesh's accuracy). The surface has no zero line of its own: the
// item's refusal is passed only because the corners lift a hair (some
// 1e-7) on the stiff springs of their supports.
TEST_F(PowierzchniaWplywuMomentu, LoadOverThePositiveSurfaceGivesPlateTheorysCentreMoment) {
  ASSERT_NO_FATAL_FAILURE(PlytaZeSchodkiemKrzywizny());
  {
    const Wyniki r(folder_, 1);
    const struct {
      int i, j;
    } wezly[] = {{3, 6}, {6, 3}, {3, 3}, {1, 1}, {1, 6}, {6, 1}, {9, 9}, {10, 4}, {6, 9}, {9, 6}};
    for (const auto& w : wezly) {
      SCOPED_TRACE(testing::Message() << "node (" << w.i << ", " << w.j << ")");
      const double oczekiwana = RzednaMxSrodka(w.i * 0.5, w.j * 0.5);
      EXPECT_NEAR(r.U(Wz(w.i, w.j), 2), oczekiwana, 0.03 * oczekiwana);
    }
  }
  Otworz(false);
  praca = [](wyniki::TFormObcCiagle& d) { d.ButtonOK.Click(); };
  ASSERT_NO_FATAL_FAILURE(Kliknij());
  ASSERT_EQ(dialogi, 1);
  EXPECT_EQ(komunikaty, std::vector<std::string>{"Obciążenie zapisane do plików"});
  // The loaded elements: the centres of .PWP's lines.
  std::vector<std::array<double, 2>> plus;
  for (std::size_t k = 1; k < Linie("PWP").size(); ++k) {
    std::istringstream l(Linie("PWP")[k]);
    double x = 0, y = 0, q = 0;
    l >> x >> y >> q;
    EXPECT_EQ(q, -1.0);
    plus.push_back({x, y});
  }
  // Plate theory's surface is positive over every element of the plate
  // (its ordinate at each element centre), so .PWP holds them all and
  // .PWM only its description: the load is the whole plate's, whose
  // published value is mx(C) = 0.0368 (1 + ν) q a² (0.0479 q a² at ν = 0.3).
  std::size_t dodatnie = 0;
  for (int j = 0; j < kN; ++j)
    for (int i = 0; i < kN; ++i) dodatnie += RzednaMxSrodka(0.25 + 0.5 * i, 0.25 + 0.5 * j) > 0;
  EXPECT_EQ(plus.size(), dodatnie);
  EXPECT_EQ(Linie("PWM").size(), 1u);
  okno.reset();

  edytor::Edytor& e = edytor::StanEdytora();
  ASSERT_TRUE(edytor::obciazenia::OtworzSchemat(e, 1));
  edytor::obciazenia::UsunWszystkieSilySkupione(e);
  ASSERT_TRUE(edytor::obciazenia::CzytajPowierzchnieWplywu(e, true));
  edytor::obciazenia::ZapiszSchemat(e);
  starty_.clear();
  std::filesystem::remove(folder_ / "Varnel6.start");
  ASSERT_NO_FATAL_FAILURE(Licz());
  const double oczekiwany = MxSrodkaOdPol(plus, 0.5, 1.0);
  EXPECT_NEAR(oczekiwany, 0.0368 * (1 + kNi) * kA * kA, 0.002 * oczekiwany);
  Otworz(false);
  if (!okno->SpeedButtonMenu.Down()) okno->SpeedButtonMenu.Click();
  okno->SpeedButtonMomenty.Click();
  okno->Warianty->CharakterWar.Click();
  double suma = 0;
  for (const auto& c : {std::array{2.75, 2.75}, std::array{3.25, 2.75}, std::array{2.75, 3.25}, std::array{3.25, 3.25}}) {
    SCOPED_TRACE(testing::Message() << "element at (" << c[0] << ", " << c[1] << ")");
    P().Mom.Pozycja("OdczytMom")->Click();
    Rysunek().Clear();
    Wybierz(ElementW(wyniki::Stan(), c[0], c[1]));
    suma += Wartosc("mX=", "kNm/m");
    wyniki::Stan().Rysunek.MiejscaOdczytu.clear();
  }
  EXPECT_NEAR(suma / 4, oczekiwany, 0.03 * oczekiwany);
}

}  // namespace
}  // namespace qd6::droga
