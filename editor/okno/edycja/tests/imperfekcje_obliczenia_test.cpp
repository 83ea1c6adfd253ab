// Imperfections given in the headless main window reach the second-order
// run: a sway picked along a cantilever column, "Obliczenia" of the real
// Tobrin6 with "Teoria II-go rzędu" and "Dodaj imperfekcje", the real
// Kalder6, and the base moment read back from the results.
#include <cmath>
#include <string>
#include <vector>

#include "common/rekordy_obciazen.h"
#include "editor/okno/edycja/imperfekcje_okna.h"
#include "editor/okno/edycja/tests/okno_portalu.h"
#include "solver/tests/droga/wyniki.h"

namespace qd6::edytor::test {
namespace {

class ImperfekcjeWObliczeniach : public OknoPortalu {
 protected:
  // A column of 3 m along Z in four bars (nodes 1 to 5 at 0,75 m steps),
  // fixed at node 1, weightless, EI = 30 000 MPa · 160 000 cm⁴ =
  // 48 000 kNm², one case of P = 6000 kN down at its top.
  void SetUp() override {
    OknoPortalu::SetUp();
    TSilaSkupiona sila{};
    sila.Wezel = 5;
    sila.Schemat = 1;
    sila.P[2] = -6000;
    ASSERT_NO_FATAL_FAILURE(RamaBezCiezaru({{0, 0, 0}, {0, 0, 0.75}, {0, 0, 1.5}, {0, 0, 2.25}, {0, 0, 3}},
                                           {{1, 2}, {2, 3}, {3, 4}, {4, 5}},
                                           {przyklad::PodporaPrzykladu(1, {0, 2, 4})}, {sila}, 160000));
  }
  // "Obliczenia" with the second-order run, imperfections added or not,
  // then the solver; the base moment about Y.
  double MomentUtwierdzenia(bool imperfekcje) {
    ObliczWProgramach(std::string("click TFormOblicz.RadioButtonIIrzad\nset TFormOblicz.CheckBoxImper ") +
                      (imperfekcje ? "1" : "0") + "\n");
    const droga::Wyniki r(folder_, 1);
    EXPECT_NEAR(r.R(1, 0), 0, 1e-6);
    EXPECT_NEAR(r.R(1, 2), 6000, 1e-3);
    return r.R(1, 4);
  }
};

// A sway of 5 mm/m picked along the column from its foot: the nodes move
// by 0,005·z along X, the column a straight line leaning e₀ = 15 mm at
// the top. Without imperfections the upright column carries no moment;
// with them the base moment of the leaning cantilever under its top load
// is P·φ·tan(kL)/k, k = √(P/EI) (the equation EI·w'' + P·w = P·φ·(L − z)
// + P·w(L) with w(0) = w'(0) = 0): P·e₀ = 90 kNm times tan(kL)/(kL) =
// 1,70 for kL = 3·√0,125.
TEST_F(ImperfekcjeWObliczeniach, SwayOfAColumnIsAmplifiedInTheSecondOrderRun) {
  auto f = Otworz(false);
  ui::App().ModalHandler = [](ui::Form& okno) {
    auto* d = dynamic_cast<TFormImper*>(&okno);
    if (!d) return;
    d->RadioButtonPion.Click();
    d->EditX.SetText("5");
    d->ButtonOK.Click();
  };
  f->Imperfekcje->ZadajImp.Click();
  KliknijWezel(*f, 1);
  KliknijWezel(*f, 5);
  f->SpeedButtonZakoncz.Click();
  std::vector<TImperfekcjaWezla> imp;
  ASSERT_EQ(E().Pliki().IMP.CzytajWszystkie(imp), StanPliku::Ok);
  ASSERT_EQ(imp.size(), 5u);
  for (const TImperfekcjaWezla& r : imp) {
    SCOPED_TRACE(r.Wezel);
    EXPECT_NEAR(r.Przesuniecie[0], 0.005 * 0.75 * (r.Wezel - 1), 1e-12);
    EXPECT_EQ(r.Przesuniecie[2], 0);
  }
  f.reset();

  EXPECT_NEAR(MomentUtwierdzenia(false), 0, 1e-6);
  const double P = 6000, EI = 48000, L = 3, fi = 0.005, k = std::sqrt(P / EI);
  const double M = P * fi * std::tan(k * L) / k;
  EXPECT_TRUE(droga::Blisko(std::fabs(MomentUtwierdzenia(true)), M, 2e-2)) << M;
}

}  // namespace
}  // namespace qd6::edytor::test
