// The whole road of a plate: a simply supported 6 m x 6 m plate under a
// uniform load written through the editor's store, solved by the real
// Kalder6 through the editor's calculate path, then opened by the results
// program, designed through the RC design command (its data dialog answered
// with OK) and listed: the bottom steel at the centre against the hand
// design of the plate-theory moment, the list's steel take-off against the
// sum over the elements.
#include <cmath>

#include "komunikaty/komunikat_formy.h"
#include "results/czytanie_zadania.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialogi.h"
#include "results/design/zelbet_plyt/zelbet_plyt_lista.h"
#include "results/design/zelbet_plyt/zelbet_plyt_polecenie.h"
#include "results/design/zelbet_plyt/zelbet_plyt_zestawy.h"
#include "results/warianty.h"
#include "results/wyniki.h"
#include "results/tests/plyta_navier.h"
#include "ui/aplikacja.h"

namespace qd6::droga {
namespace {

class PlytaZelbetowaDroga : public TestPlytyNaviera {};

TEST_F(PlytaZelbetowaDroga, ZbrojenieSrodkaIZestawienieStali) {
  ASSERT_NO_FATAL_FAILURE(Plyta());
  ASSERT_NO_FATAL_FAILURE(Licz());

  // The results program on the solved task.
  using namespace wyniki;
  NowyStan();
  struct Odpowiedz {
    std::vector<std::string> komunikaty, formy;
  } o;
  ::ui::App().ModalHandler = [&o](::ui::Form& f) {
    if (auto* m = dynamic_cast<TFormMojBlad*>(&f)) {
      o.komunikaty.push_back(m->PanelOpis.Caption());
      m->SpeedButtonOK.Click();
      return;
    }
    o.formy.push_back(f.ClassName());
    if (auto* d = dynamic_cast<TFormDaneZelb*>(&f)) d->ButtonOK.Click();
  };
  ASSERT_TRUE(OtworzZadanie(Stan(), folder_.string(), "Test"));
  ASSERT_TRUE(CzytajZadanieIWyniki(Stan()));
  CzytajAtrybutyWariantow(Stan());
  UstawMaterialZelbetu(Stan(), 1);

  // The RC button: no sets yet, so the plate data dialog opens; its OK
  // designs the plate.
  WymiarujZelbet(Stan());
  ::ui::App().ModalHandler = nullptr;
  EXPECT_EQ(o.formy, std::vector<std::string>{"TFormDaneZelb"});
  // The one load case has the factors 1: the dialog says so and goes on.
  EXPECT_EQ(o.komunikaty, std::vector<std::string>{"Nie ma mnożników obciążenia"});
  const wyniki::Wyniki& w = Stan();
  std::vector<TZbrojeniePlyty> zbp;
  ASSERT_EQ(w.Plik("ZBP", sizeof(TZbrojeniePlyty)).CzytajWszystkie(zbp), StanPliku::Ok);
  ASSERT_EQ(zbp.size(), static_cast<std::size_t>(kN * kN));

  // The element at the centre (its centroid at 2.75, 2.75 or a mirror of
  // it) against the plate theory and the PN-B design of B25 / B500SP with
  // the dialog's defaults: 8 mm bars, the outer layer dX under the 25 mm
  // nominal cover (d = 0.2 − 0.025 − 0.004 = 0.171 m), the inner layer dY
  // on it under 25 + 8 = 33 mm (d = 0.2 − 0.025 − 0.008 − 0.004 = 0.163 m).
  std::vector<TZbrojenieObszaru> zbo;
  ASSERT_EQ(w.Plik("ZBO", sizeof(TZbrojenieObszaru)).CzytajWszystkie(zbo), StanPliku::Ok);
  ASSERT_EQ(zbo.size(), 1u);
  EXPECT_EQ(zbo[0].Otulina[0], 25);
  EXPECT_EQ(zbo[0].Otulina[1], 33);
  EXPECT_EQ(zbo[0].Otulina[2], 25);
  EXPECT_EQ(zbo[0].Otulina[3], 33);
  std::size_t c = 0;
  double najblizej = 1e9;
  for (std::size_t e = 0; e < w.SrodkiPlaskich.size(); ++e) {
    const double r = std::hypot(w.SrodkiPlaskich[e][0] - 3.0, w.SrodkiPlaskich[e][1] - 3.0);
    if (r < najblizej) najblizej = r, c = e;
  }
  // The rectangular block of PN-B-03264 on a 1 m strip, fcd = 20/1,5,
  // fyd = 420 MPa: μ = M/(d² fcd), ξ = 1 − √(1 − 2μ), A = M/(d fyd (1 − ξ/2)).
  auto Pole = [](double M, double d) {
    const double fcd = 20 / 1.5, mi = M / (d * d * fcd * 1000), xi = 1 - std::sqrt(1 - 2 * mi);
    return M * 1000 / (d * 420 * (1 - xi / 2));
  };
  const double Mx = Navier(2.75, 2.75).Mx;  // 0.0429 q a² = 15.4 kNm/m
  EXPECT_NEAR(zbp[c].Momenty[0], Mx, 0.03 * Mx) << "plate moment at the centre";
  EXPECT_NEAR(zbp[c].Momenty[1], Mx, 0.03 * Mx) << "the same across, by symmetry";
  const double Ax = Pole(zbp[c].Momenty[0], 0.171), Ay = Pole(zbp[c].Momenty[1], 0.163);
  EXPECT_NEAR(zbp[c].Pola[0], Ax, 1e-3 * Ax) << "required bottom X steel at the centre";
  EXPECT_NEAR(zbp[c].Pola[1], Ay, 1e-3 * Ay) << "required bottom Y steel at the centre, at its own depth";
  // The inner layer needs about 5 % more steel than the outer at one moment.
  EXPECT_GT(Pole(Mx, 0.163) / Pole(Mx, 0.171), 1.04);
  EXPECT_EQ(zbp[c].Pola[2], 0);
  EXPECT_EQ(zbp[c].Pola[3], 0);

  // The steel take-off of the list: the sum over the elements of area x
  // required steel x density (7850 kg/m³).
  double masa = 0;
  const double pole = (kA / kN) * (kA / kN);
  for (const TZbrojeniePlyty& r : zbp)
    for (float a : r.Pola)
      if (a > 0) masa += pole * a * 7850e-6;
  ListaZbrojenia(Stan(), 0);
  bool znaleziono = false;
  for (const std::string& l : Stan().BuforListy.Linie) {
    const std::size_t p = l.find(" Masa stali : ");
    if (p == std::string::npos) continue;
    znaleziono = true;
    EXPECT_EQ(std::atoi(l.c_str() + p + 14), std::lround(masa)) << l;
  }
  EXPECT_TRUE(znaleziono);
  EXPECT_GT(masa, 10.0);
}

}  // namespace
}  // namespace qd6::droga
