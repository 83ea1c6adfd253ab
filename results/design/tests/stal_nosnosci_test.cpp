// Section resistances of IPE 300 in S235 and the utilisation of a section
// place, the local-buckling factors of slender walls and the shear
// buckling coefficient, against hand calculations of the formulas.
#include <cmath>

#include "results/design/stal_klasy.h"
#include "results/design/stal_klasyfikacja.h"
#include "results/design/stal_nosnosci.h"
#include "results/design/stal_opis_przekroju.h"
#include "results/design/stal_sily.h"
#include "results/design/stal_wytrzymalosci.h"
#include "stal_zadanie.h"

namespace qd6::wyniki::testy {
namespace {

class Nosnosci : public ZadanieStali {
 protected:
  // The section read and classified in the grade given.
  void Przekroj(const Profil& p, bool en, int gatunek) {
    TStanStali& s = Stan().Stal;
    s.NormaStaliEN = en;
    ZapiszProfil(1, p);
    s.BiezacyPrzekroj = 1;
    ASSERT_TRUE(CzytajOpisPrzekrojuStali(Stan(), 0));
    if (en)
      UstawWytrzymalosciEN(Stan(), s, gatunek);
    else
      UstawWytrzymalosciPN(s, gatunek);
    ASSERT_TRUE(KlasaWgKsztaltu(Stan(), s, {}));
  }
};

// IPE 300 in S235 (fy = 235, the flange 10.7 mm in the first band):
//   NRt = NRc = A fy/10 = 53.81 · 23.5 = 1264.5 kN (class 2 in compression);
//   elastic MR = W fy = 557.1 · 0.235 = 130.92 kNm;
//   plastic (class 1): α = (Wpl/W + 1)/2 = (628.4/557.1 + 1)/2 = 1.0640,
//   MR = 139.30 kNm;
//   VR = 0.58 Av fy/10 = 0.58 · 25.68 · 23.5 = 350.02 kN.
TEST_F(Nosnosci, IPE300S235) {
  Przekroj(IPE300(), true, 1);
  TStanStali& s = Stan().Stal;
  EXPECT_EQ(s.NajmniejszaWytrzymalosc, 235);
  ASSERT_TRUE(NosnosciPrzekroju(Stan(), false));
  const TNosnosci& n = s.Nosnosci;
  EXPECT_NEAR(n.NRt, 1264.535, 1e-3);
  EXPECT_NEAR(n.NRc, 1264.535, 1e-3);
  EXPECT_NEAR(n.MRsDod, 130.9185, 1e-4);
  EXPECT_NEAR(n.MRsUj, 130.9185, 1e-4);
  EXPECT_NEAR(n.MRwDod, 80.50 * 0.235, 1e-4);
  EXPECT_NEAR(n.VRs, 350.0184, 1e-4);
  EXPECT_NEAR(n.VRw, 0.58 * 32.1 * 23.5, 1e-4);
  ASSERT_TRUE(NosnosciPrzekroju(Stan(), true));
  EXPECT_NEAR(n.AlfaP1, 1.063992, 1e-6);
  EXPECT_NEAR(n.MRsDod, 139.2962, 1e-3);
  // Weak axis: (125.2/80.5 + 1)/2 = 1.278, capped at 1.25.
  EXPECT_NEAR(n.MRwDod, 1.25 * 80.50 * 0.235, 1e-4);
  // A weakening of 20 % by holes: NRt = 0.8 A fy/10.
  s.OslabienieOtworami = 20;
  ASSERT_TRUE(NosnoscRozciagania(Stan(), s, nullptr));
  EXPECT_NEAR(n.NRt, 0.8 * 1264.535, 1e-3);
}

// The utilisation of a place: N = 300 kN compression, M = 60 kNm about the
// strong axis, V = 50 kN along the web, plastic reserve:
//   60/139.30 + 300/1264.5 = 0.4307 + 0.2372 = 0.6680;
//   the shear 50/350.02/√(1 − (300/1264.5)²) = 0.1470 does not govern.
// The minimum list (tension 200 kN with -20 kNm) gives
//   20/139.30 + 200/1264.5 = 0.3017.
TEST_F(Nosnosci, WytezenieMiejscaNiM) {
  Przekroj(IPE300(), true, 1);
  ASSERT_TRUE(NosnosciPrzekroju(Stan(), true));
  Stan().Wymiarowanie.SilyElementu.Max = TZestawSil{0, 300, 0, 50, 0, 60, 0};
  EXPECT_NEAR(PoliczWytezeniePrzekroju(Stan()), 0.667978, 1e-5);
  Stan().Wymiarowanie.SilyElementu.Max = TZestawSil{0, 0, 0, 300, 0, 1, 0};
  // Shear alone: 300/350.02 = 0.8571 (with V2 > 0.6 VR the moment 1 kNm is
  // reduced: 1/(139.30 (1.1 - 0.3 · 0.7346)) is small).
  EXPECT_NEAR(PoliczWytezeniePrzekroju(Stan()), 300 / 350.0184, 1e-5);
  Stan().Wymiarowanie.SilyElementu.Max = TZestawSil{0, 300, 0, 50, 0, 60, 0};
  Stan().Wymiarowanie.SilyElementu.Min = TZestawSil{200, 0, 0, 0, 0, -20, 0};
  EXPECT_NEAR(PoliczWytezeniePrzekroju(Stan()), 0.667978, 1e-5);
  Stan().Wymiarowanie.SilyElementu.Max = TZestawSil{};
  EXPECT_NEAR(PoliczWytezeniePrzekroju(Stan()), 20 / 139.2962 + 200 / 1264.535, 1e-5);
}

// An axial force counts also when a bending resistance is missing; a moment
// without resistance fails the section (the check of a place must never
// show a utilisation without its axial force).
TEST_F(Nosnosci, SilaOsiowaBezNosnosciNaZginanie) {
  TNosnosci n;
  n.NRc = 1000;
  n.NRt = 1000;
  TSilyBiezace f;
  f.Nc = 800;
  EXPECT_NEAR(WykorzystaniePrzekroju(f, n, 100, 0), 0.8, 1e-12);
  f.M2 = 5;
  EXPECT_GT(WykorzystaniePrzekroju(f, n, 100, 0), 1.0);
}

// φp of a compressed wall: an outstand with a/b below 1.6 keeps 1; an
// internal wall b/t = 60 at fd = 215 with a = 2b: K = 1, λp = 60/56 =
// 1.0714, φp = 0.8 · 1.0714^-1.6 = 0.7164. A box web at λp = 1.2 with
// ν = 1: 1.6 − 0.3 − 1.2 · 0.6 = 0.58.
TEST_F(Nosnosci, NiestatecznoscMiejscowaScianek) {
  TStanStali& s = Stan().Stal;
  UstawWytrzymalosciPN(s, 4);
  double fi = 0, fd = 0;
  s.RozstawZeberPsi = 150;
  ASSERT_TRUE(WspolczynnikPWspornikowej(Stan(), s, nullptr, "P", 100, 2, 1, fi, fd));
  EXPECT_EQ(fi, 1.0);
  s.RozstawZeberPsi = 0;
  ASSERT_TRUE(WspolczynnikPPrzeslowej(Stan(), s, nullptr, "W", 600, 10, 1, fi, fd));
  EXPECT_NEAR(fi, 0.716389, 1e-6);
  EXPECT_EQ(s.RozstawZeberProponowany, 1200);
  s.KsztaltPrzekroju = 84;
  ASSERT_TRUE(WspolczynnikPPrzeslowej(Stan(), s, nullptr, "W", 1.2 * 56 * 10, 10, 1, fi, fd));
  EXPECT_NEAR(fi, 0.58, 1e-9);
  // λp above 3: the wall is refused.
  EXPECT_FALSE(WspolczynnikPPrzeslowej(Stan(), s, nullptr, "W", 3.1 * 56 * 10, 10, 1, fi, fd));
  ASSERT_FALSE(wiadomosci.empty());
  EXPECT_EQ(wiadomosci.back().tekst.rfind("Zbyt smukła ścianka w przekroju: ", 0), 0u);
}

// A class-4 web in shear: an unstiffened web (a = 2 bw, β = 2) of a welded
// I 1000 x 6 in S235 (fd 215): Kv = 0.65 √(2 − 1/2) = 0.7961,
// λpv = (bw/t)(Kv/56) with bw = h − 2tf = 980: 163.3 · 0.01422 = 2.322;
// VR = 0.58 · Av · fd/10 / λpv.
TEST_F(Nosnosci, ScinanieSmuklegoSrodnika) {
  TStanStali& s = Stan().Stal;
  Profil p{"I 1000", 1, 0, 0, 0, 1000, 300, 6, 10, 0, 119.6, 60, 60, 230000, 4500, 4600, 300, 5300, 460, 50, 0};
  Przekroj(p, false, 4);
  EXPECT_EQ(s.KsztaltPrzekroju, 15);
  EXPECT_EQ(s.Klasy.KlasaVMocna, 4);
  ASSERT_TRUE(NosnoscScinania(Stan(), nullptr, false));
  const double Kv = 0.65 * std::sqrt(1.5), lpv = 980.0 / 6 * Kv / 56;
  EXPECT_NEAR(s.Nosnosci.LambdaPVs, lpv, 1e-9);
  EXPECT_NEAR(s.Nosnosci.VRs, 0.58 * 60 * 215 / 10 / lpv, 1e-6);
}

}  // namespace
}  // namespace qd6::wyniki::testy
