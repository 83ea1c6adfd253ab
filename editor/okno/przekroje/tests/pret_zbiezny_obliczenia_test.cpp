// A tapered cantilever made in the real Tobrin6 ("Zmienny przekroj" along
// a picked line, divided into parts), calculated through the editor's
// calculate command and solved by the real Kalder6: the tip deflection read
// from the solver's results against the closed-form integral of the
// tapered bar and against the sum over its parts, each of the section at
// its middle.
#include <cmath>
#include <string>
#include <vector>

#include "common/zadanie.h"
#include "common/rekordy_obciazen.h"
#include "common/rekordy_przekroju.h"
#include "editor/okno/przyklad/rama_przykladowa.h"
#include "editor/okno/tests/okno_testowe.h"
#include "platform/tests/uruchom_program.h"
#include "solver/tests/droga/wyniki.h"

namespace qd6::edytor::test {
namespace {

// A horizontal cantilever of L = 4 m in the plane frame (XZ): node 1 at
// x = 0 fixed, node 2 at x = 4 free, E = 30 000 MPa (the example's
// concrete), no self weight, P = 10 kN down at the tip in case 1. Section
// 2 is a solid circle of the section program, 200 mm across, growing by
// 50 mm per metre of distance from the taper's start point, the first
// node of the picked line: picked from the tip (node 2) to the foot, the
// diameter is 200 mm at the tip and 400 mm at the foot.
constexpr double kLWspornika = 4, kPWspornika = 10, kEWspornika = 3e7;  // m, kN, kPa
constexpr double kD0Wspornika = 0.2, kWzrostWspornika = 0.05;            // m, m per m

class WspornikZbiezny : public TestOkna {
 protected:
  void SetUp() override {
    TestOkna::SetUp();
    ASSERT_NO_FATAL_FAILURE(ProgramyZastepcze());
    ASSERT_TRUE(przyklad::ZapiszRamePlaska(folder_.string(), "Test", {{0, 0, 0}, {kLWspornika, 0, 0}}, {{1, 2}}, {1}));
    std::vector<TPrzekroj> prz;
    ASSERT_EQ(E().Pliki().PRZ.CzytajWszystkie(prz), StanPliku::Ok);
    ASSERT_EQ(prz.size(), 1u);
    TPrzekroj z = prz[0];
    z.Nazwa.Ustaw("Stożek");
    z.Zmienny = 1;
    z.Zbieznosc = kWzrostWspornika * 1000;
    z.A = 314.159;
    prz.push_back(z);
    ASSERT_EQ(E().Pliki().PRZ.ZapiszWszystkie(prz), StanPliku::Ok);
    // The section program's description: a parametric solid circle.
    TRekordPrzekrojuPlik n{}, k{};
    n.UstawRodzajPrzekroju(StronaPrzekroju::Proste);
    n.KodyRodzaju[1] = 1;
    n.TekstyWymiarow[0].Ustaw("200");
    PlikZadania opis(E().zadanie.PlikWFolderze(NazwaPlikuNumerowana(E().zadanie.Nazwa, 2)),
                     sizeof(TRekordPrzekrojuPlik));
    ASSERT_EQ(opis.ZapiszWszystkie(std::vector<TRekordPrzekrojuPlik>{n, k}), StanPliku::Ok);
    // Case 1 holds the tip force alone.
    std::vector<TSchematObciazen> war;
    ASSERT_EQ(E().Pliki().WAR.CzytajWszystkie(war), StanPliku::Ok);
    war[0].Nazwa.Ustaw("Siła");
    war[0].Grawitacja[2] = 0;
    war[0].SilySkupione = 1;
    ASSERT_EQ(E().Pliki().WAR.ZapiszWszystkie(war), StanPliku::Ok);
    TSilaSkupiona f{};
    f.Wezel = 2;
    f.Schemat = 1;
    f.P[2] = static_cast<float>(-kPWspornika);
    ASSERT_EQ(E().Pliki().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{f}), StanPliku::Ok);
  }
  int UruchomProgramWspornika(const std::string& program, const std::string& skrypt) {
    wynik_ = testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/" + program, {"Test"}, folder_.string(), skrypt);
    return wynik_.Kod;
  }
  testy::WynikProgramu wynik_;
};

// δ = ∫ P·r² / (E·I(r)) dr over the distance r from the tip, I = π·D⁴/64,
// D = a + b·r: with u = a + b·r the integrand is (u - a)²/(b³·u⁴), so
// δ = 64·P/(π·E·b³) · [-1/u + a/u² - a²/(3u³)] from a to a + b·L. For a =
// 0,2, b = 0,05, L = 4: the bracket is 0,208333, δ = 11,3177 mm. Each part
// of constant section takes the diameter at its middle (the mean distance
// of its ends); for parts of constant stiffness the beam solution is
// exact, so the solver must give Σ P·(r₂³ - r₁³)/(3·E·Iᵢ) over the parts,
// and that sum differs from the integral by the midpoint rule's error,
// about 3,8 % / n² · 16 (0,23 % for 16 parts).
TEST_F(WspornikZbiezny, TipDeflectionOfTheTaperedCantileverMeetsTheIntegral) {
  const auto px = PikseleWezlow();
  ASSERT_EQ(px.size(), 2u);
  ASSERT_EQ(UruchomProgramWspornika("Tobrin6", "program Tobrin6\n"
                                               "click TFormDane.SpeedButtonPrzek\n"
                                               "click TFormDane.MiejscePrz2\n" +
                                                   KlikSzkicu(px[1]) + KlikSzkicu(px[0]) +
                                                   "set TFormKierPrz.EditMaxD 0,25 m\n"
                                                   "click TFormKierPrz.ButtonOK\n"
                                                   "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy << wynik_.Niewykonane;
  EXPECT_EQ(wynik_.Niewykonane, "");
  ASSERT_EQ(UruchomProgramWspornika(
                "Tobrin6", "program Tobrin6\nclick TFormDane.SpeedButtonOblicz\n"
                           "answer \"Nie ma obciążenia ciężarem własnym\" OK\n"),
            0)
      << wynik_.Bledy << wynik_.Niewykonane;

  std::vector<TWezel> w;
  std::vector<TPret> b;
  ASSERT_EQ(E().Pliki().WEZ.CzytajWszystkie(w), StanPliku::Ok);
  ASSERT_EQ(E().Pliki().BEL.CzytajWszystkie(b), StanPliku::Ok);
  ASSERT_EQ(b.size(), 16u);
  // The expected deflection part by part, each at the distances of its
  // ends from the tip.
  double suma = 0;
  for (const TPret& p : b) {
    EXPECT_EQ(p.Przekroj, 2);
    const double r1 = kLWspornika - w.at(p.Wezel1 - 1).x, r2 = kLWspornika - w.at(p.Wezel2 - 1).x;
    const double D = kD0Wspornika + kWzrostWspornika * (r1 + r2) / 2;
    const double I = M_PI * std::pow(D, 4) / 64;
    suma += kPWspornika * std::fabs(r2 * r2 * r2 - r1 * r1 * r1) / (3 * kEWspornika * I);
  }
  const double a = kD0Wspornika, c = kWzrostWspornika, u = a + c * kLWspornika;
  const double calka =
      64 * kPWspornika / (M_PI * kEWspornika * c * c * c) * (-1 / u + a / (u * u) - a * a / (3 * u * u * u) + 1 / (3 * a));
  EXPECT_NEAR(calka, 0.0113177, 1e-7);

  ASSERT_EQ(UruchomProgramWspornika("Kalder6", "program Kalder6\nclick TFormSolver.ButtonLicz\n"), 0) << wynik_.Bledy;
  const droga::Wyniki wyn(folder_, 1);
  int koniec = 0;
  for (std::size_t i = 0; i < w.size(); ++i)
    if (std::fabs(w[i].x - kLWspornika) < 1e-9) koniec = static_cast<int>(i) + 1;
  ASSERT_GT(koniec, 0);
  const double ugiecie = -wyn.U(koniec, 2, 1);
  EXPECT_TRUE(droga::Blisko(ugiecie, suma, 1e-5));
  EXPECT_TRUE(droga::Blisko(ugiecie, calka, 3e-3));
  EXPECT_FALSE(droga::Blisko(ugiecie, calka, 1e-3)) << "the parts should differ from the integral by the midpoint error";
}

}  // namespace
}  // namespace qd6::edytor::test
