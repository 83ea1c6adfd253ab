// Section resistances of IPE 300 in S235 and the utilisation of a section
// place, the local-buckling factors of slender walls and the shear
// buckling coefficient, against hand calculations of the formulas.
#include <cmath>

#include "results/design/stal/stal_dane.h"
#include "results/design/stal/stal_klasy.h"
#include "results/design/stal/stal_klasyfikacja.h"
#include "results/design/stal/stal_nosnosci.h"
#include "results/design/stal/stal_opis_przekroju.h"
#include "results/design/stal/stal_sily.h"
#include "results/design/stal/stal_wytrzymalosci.h"
#include "stal_zadanie.h"

namespace qd6::wyniki::testy {
namespace {

class Nosnosci : public ZadanieStali {
 protected:
  // The section read and classified in the grade given.
  void Przekroj(const Profil& p, bool en, int gatunek) {
    TStanStali& s = Stan().Stal;
    s.NormaStaliEN = en;
    ASSERT_NO_FATAL_FAILURE(CzytajProfil(p));
    if (en)
      UstawWytrzymalosciEN(Stan(), s, gatunek);
    else
      UstawWytrzymalosciPN(s, gatunek);
    ASSERT_TRUE(KlasaWgKsztaltu(Stan(), s, {}));
  }
};

// IPE 300 under PN-90/B-03200 in St4VX (fd = 235 MPa for walls up to
// 16 mm, the flange 10.7 mm in the first band):
//   NRt = NRc = A fd/10 = 53.81 · 23.5 = 1264.5 kN (class 2 in compression);
//   elastic MR = W fd = 557.1 · 0.235 = 130.92 kNm;
//   plastic (class 1): α = (Wpl/W + 1)/2 = (628.4/557.1 + 1)/2 = 1.0640,
//   MR = 139.30 kNm;
//   VR = 0.58 Av fd/10 = 0.58 · 25.68 · 23.5 = 350.02 kN.
TEST_F(Nosnosci, IPE300PN) {
  Przekroj(IPE300(), false, 7);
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

// The same section by PN-EN 1993-1-1 in S235 (fy = 235 MPa), γM0 = 1.0:
//   Npl,Rd = Nc,Rd = A fy/γM0 = 1264.5 kN (6.6, 6.10; class 2 in compression);
//   elastic Mel,Rd = Wel fy = 130.92 kNm, plastic (class 1) Mpl,Rd = Wpl fy
//   = 628.4 · 0.235 = 147.67 kNm and about z 125.2 · 0.235 = 29.42 kNm
//   (6.13, no cap on Wpl/Wel);
//   Vpl,Rd = Av fy/(√3 γM0) with Av of 6.2.6(3): 25.68 · 23.5/√3 = 348.42 kN
//   along the web, (53.81 − 19.78) · 23.5/√3 = 461.70 kN along the flanges
//   (6.18); the description's areas are not used.
// γM0 typed as 1,1 divides each: 1264.5/1.1 = 1149.6 kN, 147.67/1.1 = 134.25 kNm.
TEST_F(Nosnosci, IPE300EN) {
  TStanStali& s = Stan().Stal;
  Przekroj(IPE300(), true, 1);
  ASSERT_TRUE(NosnosciPrzekroju(Stan(), false));
  const TNosnosci& n = s.Nosnosci;
  EXPECT_NEAR(n.NRt, 1264.535, 1e-3);
  EXPECT_NEAR(n.NRc, 1264.535, 1e-3);
  EXPECT_NEAR(n.MRsDod, 130.9185, 1e-4);
  EXPECT_NEAR(n.VRs, 348.4153, 1e-4);
  EXPECT_NEAR(n.VRw, 461.7018, 1e-4);
  EXPECT_NEAR(n.AvS, 25.6797, 1e-4);
  ASSERT_TRUE(NosnosciPrzekroju(Stan(), true));
  EXPECT_NEAR(n.MRsDod, 147.674, 1e-6);
  EXPECT_NEAR(n.MRwDod, 29.422, 1e-6);
  EXPECT_NEAR(n.AlfaP1, 628.4 / 557.1, 1e-12);
  TDaneStaliEN r = DomyslnyRekordEN(s, 1, "1,1");
  s.DaneStaliEN.assign(1, r);
  UstawWytrzymalosciEN(Stan(), s, 1, 1);
  EXPECT_DOUBLE_EQ(s.GammaM0, 1.1);
  ASSERT_TRUE(NosnosciPrzekroju(Stan(), true));
  EXPECT_NEAR(n.NRc, 1264.535 / 1.1, 1e-3);
  EXPECT_NEAR(n.MRsDod, 147.674 / 1.1, 1e-6);
}

// The tension resistance of IPE 300 weakened by holes under PN-EN 1993-1-1
// 6.2.3: Nt,Rd = min(A fy/γM0, 0.9 Anet fu/γM2) with Anet = (1 − w/100) A,
// γM0 = 1.0, γM2 = 1.25, fu of Table 3.1 (walls below 40 mm):
//   S235, w = 20 %: Npl = 53.81 · 23.5 = 1264.54 kN,
//     Nu = 0.9 · 43.048 · 36.0/1.25 = 1115.80 kN, which governs;
//   S460M, w = 20 %: Npl = 53.81 · 46.0 = 2475.26 kN,
//     Nu = 0.9 · 43.048 · 54.0/1.25 = 1673.71 kN (the net section at fy,
//     0.8 · 2475.26 = 1980.2 kN, would overrate it);
//   S235, w = 2 %: Nu = 0.9 · 52.734 · 28.8 = 1366.86 kN > Npl = 1264.54 kN;
//   no holes: Npl alone.
TEST_F(Nosnosci, RozciaganieOslabioneOtworamiEN) {
  struct Przypadek {
    const char* nazwa;
    int gatunek;
    double oslabienie, NRt;
  };
  const Przypadek przypadki[] = {{"S235 20%", 1, 20, 1115.804},
                                 {"S460M 20%", 6, 20, 1673.706},
                                 {"S235 2%", 1, 2, 1264.535},
                                 {"S235 bez otworów", 1, 0, 1264.535}};
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    Przekroj(IPE300(), true, p.gatunek);
    TStanStali& s = Stan().Stal;
    s.OslabienieOtworami = p.oslabienie;
    ASSERT_TRUE(NosnoscRozciagania(Stan(), s, nullptr));
    EXPECT_NEAR(s.Nosnosci.NRt, p.NRt, 1e-3);
  }
}

// The utilisation of a place under PN-90/B-03200 (St4VX, fd = 235): N =
// 300 kN compression, M = 60 kNm about the strong axis, V = 50 kN along
// the web, plastic reserve:
//   60/139.30 + 300/1264.5 = 0.4307 + 0.2372 = 0.6680;
//   the shear 50/350.02/√(1 − (300/1264.5)²) = 0.1470 does not govern.
// The minimum list (tension 200 kN with -20 kNm) gives
//   20/139.30 + 200/1264.5 = 0.3017.
TEST_F(Nosnosci, WytezenieMiejscaNiM) {
  Przekroj(IPE300(), false, 7);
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

// The same place by PN-EN 1993-1-1 (S235): 60/147.67 + 300/1264.5 = 0.6435
// (6.2.1(7)). A shear of 300 kN along the web is above half of Vpl,Rd =
// 348.42 kN: ρ = (600/348.42 − 1)² = 0.5214 (6.29), and the strong-axis
// resistance becomes (628.4 − 0.5214 · 278.6² · 7.1/4/1000) · 0.235 =
// 130.79 kNm (6.30); with 120 kNm: 120/130.79 = 0.9175, above the shear
// ratio 300/348.42 = 0.8610, which the axial force does not raise (6.2.6).
TEST_F(Nosnosci, WytezenieMiejscaEN) {
  Przekroj(IPE300(), true, 1);
  ASSERT_TRUE(NosnosciPrzekroju(Stan(), true));
  TSilyElementu& f = Stan().Wymiarowanie.SilyElementu;
  f.Max = TZestawSil{0, 300, 0, 50, 0, 60, 0};
  EXPECT_NEAR(PoliczWytezeniePrzekroju(Stan()), 0.643542, 1e-5);
  f.Max = TZestawSil{0, 0, 0, 300, 0, 120, 0};
  EXPECT_NEAR(PoliczWytezeniePrzekroju(Stan()), 120 / 130.792826, 1e-5);
  f.Max = TZestawSil{0, 1200, 0, 300, 0, 0, 0};
  EXPECT_NEAR(PoliczWytezeniePrzekroju(Stan()), std::max(1200 / 1264.535, 300 / 348.415270), 1e-5);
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

// The same welded web by PN-EN 1993-1-1 in S235: hw/tw = 980/6 = 163.3
// exceeds 72ε/η = 60 (6.2.6(6)); with stiffeners at the supports only
// (PN-EN 1993-1-5 5.3(3)) λ̄w = hw/(86.4 t ε) = 980/518.4 = 1.8904 ≥ 0.83/η,
// χw = 0.83/1.8904 = 0.4391 (Table 5.1, non-rigid end posts);
//   Vbw,Rd = χw fyw hw t/(√3 γM1) = 0.4391 · 235 · 980 · 6/√3 = 350.28 kN,
// below Vpl,Rd = η hw tw fy/√3 = 70.56 · 23.5/√3 = 957.34 kN (6.2.6(3)(d)).
TEST_F(Nosnosci, ScinanieSmuklegoSrodnikaEN) {
  TStanStali& s = Stan().Stal;
  Profil p{"I 1000", 1, 0, 0, 0, 1000, 300, 6, 10, 0, 119.6, 60, 60, 230000, 4500, 4600, 300, 5300, 460, 50, 0};
  Przekroj(p, true, 1);
  ASSERT_TRUE(NosnoscScinania(Stan(), nullptr, false));
  const TNosnosci& n = s.Nosnosci;
  EXPECT_NEAR(n.VplS, 70.56 * 23.5 / std::sqrt(3.0), 1e-9);
  EXPECT_NEAR(n.LambdaPVs, 980.0 / 518.4, 1e-9);
  EXPECT_NEAR(n.FiPVs, 0.83 / (980.0 / 518.4), 1e-9);
  EXPECT_NEAR(n.VRs, 0.83 / (980.0 / 518.4) * 235 * 980 * 6 / std::sqrt(3.0) / 1000, 1e-9);
}

}  // namespace
}  // namespace qd6::wyniki::testy
