// The European code's member checks on members designed as a user designs
// them (PN-EN 1993-1-1 with the Polish National Annex): the section read
// from its description file, the model calculated by the real Kalder6, the
// member picked and its dialog confirmed, the report read back; expected
// values are hand calculations with the clauses named.
#include <cmath>
#include <cstring>

#include "results/design/stal/stal_dane.h"
#include "results/design/stal/stal_en.h"
#include "stal_zadanie.h"

namespace qd6::wyniki::testy {
namespace {
// The shear areas of 6.2.6(3), η = 1.2:
//   IPE 300, (a): A − 2btf + (tw + 2r)tf = 53.81 − 32.10 + 3.97 = 25.68 cm²,
//   not less than η hw tw = 1.2 · 27.86 · 0.71 = 23.74; along the flanges
//   A − hw tw = 53.81 − 19.78 = 34.03;
//   HEB 200: 78.08 − 60.00 + 6.75 = 24.83 (η hw tw = 18.36);
//   a welded I 1000 × 300 × 6/10, (d): η hw tw = 1.2 · 98 · 0.6 = 70.56;
//   RHS 100 × 50 × 4, (f): A h/(b + h) = 10.95 · 100/150 = 7.30 along its
//   depth, A b/(b + h) = 3.65 along its width; a tube, (h): 2A/π.
class PolaScinaniaEN : public ZadanieStali {
 protected:
  // The shear area of the profile read from its description file.
  double Av(const Profil& p, bool wzdluzSrodnika) {
    CzytajProfil(p);
    const TStanStali& s = Stan().Stal;
    return PoleScinaniaEN(s.OpisPrzekrojuStali, s.KsztaltPrzekroju, wzdluzSrodnika, 1.2);
  }
};

TEST_F(PolaScinaniaEN, WedlugPunktu626) {
  EXPECT_NEAR(Av(IPE300(), true), 25.6797, 1e-4);
  EXPECT_NEAR(Av(IPE300(), false), 53.81 - 278.6 * 7.1 / 100, 1e-9);
  EXPECT_NEAR(Av(HEB200(), true), 24.83, 1e-9);
  const Profil spawany{"I 1000", 1, 0, 0, 0, 1000, 300, 6, 10, 0, 119.6, 60, 60, 230000, 4500, 4600, 300, 5300, 460, 50, 0};
  EXPECT_NEAR(Av(spawany, true), 70.56, 1e-9);
  EXPECT_EQ(Stan().Stal.KsztaltPrzekroju, 15);
  EXPECT_NEAR(Av(RHS100x50x4(), true), 7.30, 1e-9);
  EXPECT_NEAR(Av(RHS100x50x4(), false), 3.65, 1e-9);
  EXPECT_NEAR(Av({"RO 120x1", 4, 2, 0, 0, 120, 120, 1, 1, 0, 3.7, 1.8, 1.8, 66, 66, 11, 11, 14, 14, 132, 0}, true),
              2 * 3.7 / M_PI, 1e-12);
  EXPECT_EQ(Stan().Stal.KsztaltPrzekroju, 81);
  // η of PN-EN 1993-1-5 5.1(2): 1.2 up to S460.
  EXPECT_DOUBLE_EQ(EtaEN(460), 1.2);
  EXPECT_DOUBLE_EQ(EtaEN(500), 1.0);
}

class DrogaEN : public DrogaStali {
 protected:
  // The member of bar 1 picked for design as the road does; the member
  // dialogs that open are cancelled and counted.
  int WybierzElementBezWyniku() {
    int dialogi = 0;
    Akcja<TFormWymiarSt>("TFormWymiarSt", [&dialogi](TFormWymiarSt& d) {
      ++dialogi;
      d.SpeedButton1.Click();
    });
    Stan().Stal.ZbiorWyboru = {1};
    WymiarujElementStalowy(Stan());
    WymiarujWybranyElement(Stan());
    return dialogi;
  }
};

// The IPE 300 in S235 of 6 m (six bars) under 12 kN/m, by PN-EN 1993-1-1
// with γM0 = γM1 = 1.0; its section description holds the shear area
// h tw = 21.3 cm² of the profile base, which the European code does not use:
//   class 1 in bending: web c/t = 248.6/7.1 = 35.0 ≤ 72ε, flange c/t =
//   56.45/10.7 = 5.28 ≤ 9ε (Table 5.2);
//   Mc,Rd = Wpl fy/γM0 = 628.4 · 0.235 = 147.7 kNm (6.13), α = Wpl/Wel
//   = 628.4/557.1 = 1.128;
//   Av = A − 2btf + (tw + 2r)tf = 25.68 cm² (6.2.6(3)(a)),
//   Vpl,Rd = 25.68 · 23.5/√3 = 348.4 kN (6.18);
//   VEd = qL/2 = 36 kN ≤ 0.5 Vpl,Rd: no reduction of the moment (6.2.8(2));
//   MEd = qL²/8 = 54 kNm: the section 54/147.67 = 0.37;
//   lateral-torsional buckling over 6 m, the diagram a parabola: C1 = 1.127,
//   the load at the shear centre: Mcr = 101.96 kNm, λ̄LT = 1.203, curve a,
//   χLT = 0.528 (worked in StalEN.MomentKrytycznyISrodekScinaniaIPasGorny),
//   shown as 0,53 and taken back: Mb,Rd = 0.53 · 147.67 = 78.27 kNm, the
//   member 54/78.27 = 0.69.
TEST_F(DrogaEN, BelkaIPE300) {
  Profil p = IPE300();
  p.Av2 = 30 * 0.71;
  ASSERT_NO_FATAL_FAILURE(BelkaIPE300(12, {p}));
  ASSERT_NO_FATAL_FAILURE(OtworzWyniki());
  ASSERT_NO_FATAL_FAILURE(WejdzWTrybStali());
  std::string fiL;
  ASSERT_NO_FATAL_FAILURE(Wymiaruj({1, 2, 3, 4, 5, 6}, [&fiL](TFormWymiarSt& d) {
    d.CheckBoxPelna.SetChecked(true);
    fiL = d.EditFiL.Text();
  }));
  EXPECT_EQ(fiL, "0,53");
  EXPECT_EQ(Linia("  Zginanie względem osi y: "), "  Zginanie względem osi y: 1  ");
  EXPECT_EQ(Linia("  Klasa My= "), "  Klasa My= 1  (max b/t= 72)  ");
  EXPECT_EQ(Linia("  Pola na ścinanie (Avz)= "), "  Pola na ścinanie (Avz)= 25,68 cm2  ");
  EXPECT_EQ(Linia("  Na ścinanie    (VRz)= "), "  Na ścinanie    (VRz)= 348,4 kN  ");
  EXPECT_EQ(Linia("  Na zginanie    (MRy)= "), "  Na zginanie    (MRy)= 147,7 kNm  ");
  EXPECT_EQ(Linia("      Wsp.rezerwy plastycznej (alfa_py)= "), "      Wsp.rezerwy plastycznej (alfa_py)= 1,128  ");
  EXPECT_EQ(Linia("  Zginanie  (My)= "), "  Zginanie  (My)= 54 kNm      Zginanie  (Mz)= 0,0 kNm  ");
  EXPECT_NEAR(Wartosc("  My/MRy= "), 0.37, 1e-12);
  EXPECT_NEAR(Wartosc("  Vz/VRz= "), 0.1, 1e-12);
  EXPECT_EQ(Linia("  Współczynnik dla MgMax (betaY)= "), "  Współczynnik dla MgMax (betaY)= 0,95  ");
  EXPECT_EQ(Linia("  Smukłość wzgl."), "  Smukłość wzgl.= 1,203  ");
  EXPECT_EQ(Linia("  Wsp.zwichrzenia    (fiL)= "), "  Wsp.zwichrzenia    (fiL)= 0,53  ");
  EXPECT_EQ(Linia("  My/(fiL*MRy)= "), "  My/(fiL*MRy)= 0,69 < 1  ");
  EXPECT_FALSE(Jest("  Spawanie")) << "the Polish code's curves of welded sections";
  EXPECT_EQ(element, "0,69");
  EXPECT_EQ(przekroj, "0,37");
  EXPECT_DOUBLE_EQ(Stan().Stal.Statecznosc.C1, 1.127);
  EXPECT_NEAR(Stan().Stal.Statecznosc.Mcr, 101.961, 1e-3);
  EXPECT_NEAR(Stan().Stal.WytezenieElementu, 54 / (0.53 * 147.674), 1e-5);
}

// A short IPE 300 of 1 m (four bars) under 560 kN at mid-span: V = 280 kN,
// M = 140 kNm. The shear exceeds half of Vpl,Rd = 348.4 kN (6.2.8(2)):
//   ρ = (2 · 280/348.4 − 1)² = 0.6073² = 0.3688 (6.29);
//   My,V,Rd = (Wpl − ρ hw² tw/4) fy/γM0, hw = 300 − 2 · 10.7 = 278.6 mm:
//   hw² tw/4 = 278.6² · 7.1/4 = 137.77 cm³,
//   (628.4 − 0.3688 · 137.77) · 0.235 = 135.73 kNm (6.30);
//   the section 140/135.73 = 1.03 > 1, where Mc,Rd alone gave 0.95.
//   Lateral-torsional buckling over 1 m (a point load: C1 = 1.348):
//   Mcr = 2510.9 kNm, λ̄LT = √(147.67/2510.9) = 0.243 ≤ 0.4: none.
TEST_F(DrogaEN, ScinanieZeZginaniem) {
  Stal({IPE300()});
  Zapisz(4, {{0, 0, 0}, {0.25, 0, 0}, {0.5, 0, 0}, {0.75, 0, 0}, {1, 0, 0}},
         {Pret(1, 2), Pret(2, 3), Pret(3, 4), Pret(4, 5)}, {}, {Podpora(1, 1, {0, 2}), Podpora(5, 1, {2})});
  TSchematObciazen s = Schemat();
  s.SilySkupione = 1;
  Schematy({s});
  ASSERT_EQ(P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(3, {0, 0, -560})}), StanPliku::Ok);
  ASSERT_NO_FATAL_FAILURE(Licz());
  ASSERT_NO_FATAL_FAILURE(OtworzWyniki());
  ASSERT_NO_FATAL_FAILURE(WejdzWTrybStali());
  ASSERT_NO_FATAL_FAILURE(Wymiaruj({1, 2, 3, 4}));
  EXPECT_EQ(Linia("  Zginanie  (My)= "), "  Zginanie  (My)= 140 kNm     Zginanie  (Mz)= 0,0 kNm  ");
  EXPECT_EQ(Linia("  Na zginanie    (MRy)= "), "  Na zginanie    (MRy)= 135,7 kNm  ");
  EXPECT_NEAR(Wartosc("  My/MRy= "), 1.03, 1e-12);
  EXPECT_NE(Linia("  My/MRy= ").find("(ZA DUŻO)"), std::string::npos);
  EXPECT_NEAR(Wartosc("  Vz/VRz= "), 0.8, 1e-12);
  EXPECT_EQ(Linia("  Zabezpieczenie"), "  Zabezpieczenie przed zwichrzeniem; fiL= 1.0  ");
  EXPECT_DOUBLE_EQ(Stan().Stal.Statecznosc.C1, 1.348);
  EXPECT_NEAR(Stan().Stal.WytezeniePrzekroju, 140 / 135.73404, 1e-5);
}

// Buckling lengths the engineer changes: a length of 0 about z leaves that
// plane without buckling (the Part's "W kierunku y` bez wyboczenia"), the
// member then buckles about y only: 500/(0.8848 · 1834.9) = 0.31. A minus
// typed before a length factor is not taken: "-2" gives μz = 2, Lcr = 8 m,
//   λ̄z = 800/5.065/93.91 = 1.6819, Φ = 0.5 (1 + 0.49 · 1.4819 + 1.6819²)
//   = 2.2774, χz = 0.2623, 500/(0.2623 · 1834.9) = 1.04 > 1.
TEST_F(DrogaEN, DlugosciWyboczenioweZeroIMinus) {
  ASSERT_NO_FATAL_FAILURE(Slup({Staly}, 500));
  ASSERT_NO_FATAL_FAILURE(WejdzWTrybStali());
  ASSERT_NO_FATAL_FAILURE(Wymiaruj({1}, [](TFormWymiarSt& d) { Wpisz(d.EditLy, "0\r"); }));
  EXPECT_EQ(Linia("  Dł.oblicz.pręta "), "  Dł.oblicz.pręta   (Loy)= 4 m     W kierunku y` bez wyboczenia  ");
  EXPECT_EQ(Linia("  Wsp.wyboczeniowy "), "  Wsp.wyboczeniowy  (fiy)= 0,8848  (fiz)= 1  ");
  EXPECT_NEAR(Wartosc("  Nc/(fi*NRc) = "), 0.31, 1e-12);
  std::string mi;
  ASSERT_NO_FATAL_FAILURE(Wymiaruj({1}, [&mi](TFormWymiarSt& d) {
    Wpisz(d.EditMy, "-2\r");
    mi = d.EditMy.Text();
  }));
  EXPECT_EQ(mi, "2");
  EXPECT_EQ(Linia("  Wsp.wyboczeniowy "), "  Wsp.wyboczeniowy  (fiy)= 0,8848  (fiz)= 0,2623  ");
  const std::string przekroczenie = "  Nc/(fi*NRc) = 1,04 > 1";
  EXPECT_EQ(Linia("  Nc/(fi*NRc) = "), przekroczenie + std::string(55 - przekroczenie.size(), ' ') + "(ZA DUŻO)  ");
}

// A member whose section description holds no section moduli: the
// message, no member dialog and no documentation; the design records stay
// those of the assumptions.
TEST_F(DrogaEN, PrzekrojBezWskaznikow) {
  Profil bez = HEB200();
  bez.W1 = bez.W2 = 0;
  ASSERT_NO_FATAL_FAILURE(Slup({Staly}, 500, "PN-EN 1993-1-1", bez));
  ASSERT_NO_FATAL_FAILURE(WejdzWTrybStali());
  const auto dse = Rekordy<TDaneStaliEN>("DSE");
  EXPECT_EQ(WybierzElementBezWyniku(), 0);
  EXPECT_TRUE(JestWiadomosc("Elementu z tego przekroju nie wymiaruje"));
  EXPECT_FALSE(fs::exists(Plik("WST")));
  const auto po = Rekordy<TDaneStaliEN>("DSE");
  ASSERT_EQ(po.size(), dse.size());
  EXPECT_EQ(std::memcmp(po.data(), dse.data(), po.size() * sizeof(TDaneStaliEN)), 0);
}

// A wall of 110 mm is beyond the table of S235 (to 100 mm): the
// classification says so and the member is not designed.
TEST_F(DrogaEN, ScianaPozaTablicaGatunku) {
  Profil gruby = HEB200();
  gruby.Nazwa = "HD 400x1086";
  gruby.tf = 110;
  ASSERT_NO_FATAL_FAILURE(Slup({Staly}, 500, "PN-EN 1993-1-1", gruby));
  ASSERT_NO_FATAL_FAILURE(WejdzWTrybStali());
  EXPECT_TRUE(JestWiadomosc("Za duża grubość w przekroju: 1"));
  EXPECT_EQ(WybierzElementBezWyniku(), 0);
  EXPECT_TRUE(JestWiadomosc("Tego przekroju nie wymiaruje"));
  EXPECT_FALSE(fs::exists(Plik("WST")));
}

// A European design file whose grade lies outside the list (S235 … S460Q,
// "Inna": 1 to 8) does not reach the design: steel design is entered
// without a message, the assumptions leave the file with the grade they
// confirm, and the member is designed in it (0.43 as worked above).
TEST_F(DrogaEN, GatunekPozaLista) {
  ASSERT_NO_FATAL_FAILURE(Slup({Staly}, 500));
  TDaneStaliEN zly = DomyslnyRekordEN(Stan().Stal, 1);
  zly.Gatunek = 9;
  ASSERT_EQ(PlikZadania(Plik("DSE"), sizeof(TDaneStaliEN)).ZapiszWszystkie(std::vector<TDaneStaliEN>{zly}),
            StanPliku::Ok);
  ASSERT_NO_FATAL_FAILURE(WejdzWTrybStali());
  EXPECT_TRUE(wiadomosci.empty()) << wiadomosci.front().tekst;
  const auto dse = Rekordy<TDaneStaliEN>("DSE");
  ASSERT_EQ(dse.size(), 1u);
  EXPECT_EQ(dse[0].Gatunek, 1);
  ASSERT_NO_FATAL_FAILURE(Wymiaruj({1}));
  EXPECT_EQ(element, "0,43");
}

}  // namespace
}  // namespace qd6::wyniki::testy
