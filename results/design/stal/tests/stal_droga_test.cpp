// Steel members designed as a user designs them: the model written in the
// editor, calculated by the real Kalder6, opened by the results program;
// steel design entered with its assumptions, the member picked, its design
// dialog confirmed and the result read from the result dialog and the
// report. The expected numbers are the Part's formulas worked by hand with
// the published section values and the forces of hand statics.
#include <cmath>

#include "common/bufor_listy.h"
#include "results/design/stal/stal_dane.h"
#include "results/design/stal/stal_forma_zestawienie.h"
#include "results/design/wymiarowanie/wymiarowanie_wspolne.h"
#include "results/design/stal/stal_zestawienie.h"
#include "stal_zadanie.h"

namespace qd6::wyniki::testy {
namespace {

using Droga = DrogaStali;

// A pinned column HEB 200 in S235, 4 m, under 500 kN (both planes with the
// length factor 1), by PN-EN 1993-1-1 (γM0 = γM1 = 1.0):
//   class 1 (web c/t = 134/9 = 14.9 ≤ 33ε, flange 77.5/15 = 5.17 ≤ 9ε);
//   NRk = A fy = 78.08 · 23.5 = 1834.9 kN (6.10);
//   λ1 = π √(210000/235) = 93.91 (6.3.1.3); i_y = √(5696/78.08) = 8.541 cm,
//   λ̄y = 400/8.541/93.91 = 0.4987; i_z = √(2003/78.08) = 5.065 cm,
//   λ̄z = 400/5.065/93.91 = 0.8409;
//   rolled I, h/b = 1 ≤ 1.2, tf ≤ 100 mm: curve b about y, c about z
//   (Table 6.2), α = 0.34 and 0.49 (Table 6.1);
//   Φy = 0.5 (1 + 0.34 · 0.2987 + 0.4987²) = 0.6751,
//   χy = 1/(0.6751 + √(0.6751² − 0.4987²)) = 0.8848;
//   Φz = 0.5 (1 + 0.49 · 0.6409 + 0.8409²) = 1.0106,
//   χz = 1/(1.0106 + √(1.0106² − 0.8409²)) = 0.6365 (6.49);
//   Nb,Rd = χz NRk/γM1 = 0.6365 · 1834.9 = 1167.9 kN (6.47):
//   the member 500/1167.9 = 0.43, the section 500/1834.9 = 0.27.
TEST_F(Droga, SlupPrzegubowyHEB200) {
  ASSERT_NO_FATAL_FAILURE(Slup({Staly}, 500));
  ASSERT_NO_FATAL_FAILURE(WejdzWTrybStali());
  ASSERT_NO_FATAL_FAILURE(Wymiaruj({1}, [](TFormWymiarSt& d) { d.CheckBoxPelna.SetChecked(true); }));

  EXPECT_EQ(Linia("  Ściskanie osiowe "), "  Ściskanie osiowe       : 1  ");
  EXPECT_EQ(Linia("  Ściskanie (Nc)= "), "  Ściskanie (Nc)= 500 kN  ");
  EXPECT_EQ(Linia("  Smukłość pręta "), "  Smukłość pręta    (l_y)= 46,83   (l_z)= 78,97  ");
  EXPECT_EQ(Linia("  Smukłość porówn."), "  Smukłość porówn.  (l_p)= 93,91 (l_p)= 93,91  ");
  EXPECT_EQ(Linia("  Smukłość względna"), "  Smukłość względna (lwy)= 0,4987 (lwz)= 0,8409  ");
  EXPECT_EQ(Linia("  Wsp.wyboczeniowy "), "  Wsp.wyboczeniowy  (fiy)= 0,8848  (fiz)= 0,6365  ");
  EXPECT_NEAR(Wartosc("  Nc/(fi*NRc) = "), 0.43, 1e-12);
  EXPECT_EQ(Linia("  Na ściskanie   (NRc)= "), "  Na ściskanie   (NRc)= 1835 kN  ");
  EXPECT_EQ(Linia("  Nc/NRc= "), "  Nc/NRc= 0,27 < 1  ");
  EXPECT_EQ(przekroj, "0,27");
  EXPECT_EQ(element, "0,43");
  EXPECT_EQ(smuklosc, "79");
  EXPECT_EQ(zwichrzenie, "Bez zginania");
  EXPECT_NEAR(Stan().Stal.WytezenieElementu, 500 / (0.636485 * 1834.88), 1e-5);
  // The design records are in the task: .DSE one record per bar.
  const auto dse = PlikZadania(Plik("DSE"), sizeof(TDaneStaliEN)).LiczbaRekordow();
  EXPECT_EQ(dse, 1);
}

// The same column under PN-90/B-03200 in St3S (fd = 215 MPa for walls up
// to 16 mm), whose results are the Polish code's:
//   λp = 84 √(215/215) = 84; λ̄x = 46.83/84 = 0.5575, λ̄y = 78.97/84 = 0.9402;
//   h/b ≤ 1.2: n = 1.6 and 1.2; φx = (1 + 0.5575^3.2)^(-1/1.6) = 0.9143,
//   φy = (1 + 0.9402^2.4)^(-1/1.2) = 0.5956;
//   NRc = 78.08 · 21.5 = 1678.7 kN, NbRd = 0.5956 · 1678.7 = 999.8 kN;
//   the member 500/999.8 = 0.50, the section 500/1678.7 = 0.30.
TEST_F(Droga, SlupPrzegubowyHEB200PN) {
  ASSERT_NO_FATAL_FAILURE(Slup({Staly}, 500, "PN-90/B-03200"));
  ASSERT_NO_FATAL_FAILURE(WejdzWTrybStali(ZGatunkiem(3)));
  ASSERT_NO_FATAL_FAILURE(Wymiaruj({1}, [](TFormWymiarSt& d) { d.CheckBoxPelna.SetChecked(true); }));

  EXPECT_EQ(Linia("  Smukłość pręta "), "  Smukłość pręta    (l_x)= 46,83   (l_y)= 78,97  ");
  EXPECT_EQ(Linia("  Smukłość porówn."), "  Smukłość porówn.  (l_p)= 84 (l_p)= 84  ");
  EXPECT_EQ(Linia("  Wsp.wyboczeniowy "), "  Wsp.wyboczeniowy  (fix)= 0,9143  (fiy)= 0,5956  ");
  EXPECT_EQ(Linia("  Na ściskanie   (NRc)= "), "  Na ściskanie   (NRc)= 1679 kN  ");
  EXPECT_EQ(Linia("  Nc/(fi*NRc) = "), "  Nc/(fi*NRc) = 0,5 < 1  ");
  EXPECT_EQ(przekroj, "0,3");
  EXPECT_EQ(element, "0,5");
  EXPECT_NEAR(Stan().Stal.WytezenieElementu, 500 / (0.595588 * 1678.72), 1e-4);
  EXPECT_EQ(PlikZadania(Plik("DST"), sizeof(TDaneStaliPN)).LiczbaRekordow(), 1);
}

// A simply supported IPE 300 in S235 of 6 m (six bars of 1 m) under 20 kN/m:
//   M = qL²/8 = 90 kNm at mid-span, V = 60 kN at the supports.
//   Class 1: Mc,Rd = Wpl fy/γM0 = 628.4 · 0.235 = 147.67 kNm (6.13): the
//   section 90/147.67 = 0.61.
//   Lateral-torsional buckling over the whole span: χLT = 0.528 (worked in
//   BelkaIPE300WgEN below), shown as 0,53 and taken back; the member
//   90/(0.53 · 147.67) = 1.15 > 1.
//   Deflection 5qL⁴/384EI = 5 · 20 · 6⁴/(384 · 210e6 · 8356e-8) = 19.23 mm:
//   over L/350 = 17.14 mm, within L/250 = 24 mm.
TEST_F(Droga, BelkaIPE300ZwichrzenieIUgiecie) {
  ASSERT_NO_FATAL_FAILURE(BelkaIPE300());
  ASSERT_NO_FATAL_FAILURE(OtworzWyniki());
  ASSERT_NO_FATAL_FAILURE(WejdzWTrybStali());
  ASSERT_NO_FATAL_FAILURE(Wymiaruj({1, 2, 3, 4, 5, 6}));

  EXPECT_EQ(Linia("  Zginanie  (My)= "), "  Zginanie  (My)= 90 kNm      Zginanie  (Mz)= 0,0 kNm  ");
  EXPECT_EQ(Linia("  Wsp.zwichrzenia    (fiL)= "), "  Wsp.zwichrzenia    (fiL)= 0,53  ");
  EXPECT_EQ(Linia("  Długość zwichrzenia (Lo)= "), "  Długość zwichrzenia (Lo)= 6 m  ");
  EXPECT_NEAR(Wartosc("  My/MRy= "), 0.61, 1e-12);
  EXPECT_EQ(Linia("  My/(fiL*MRy)= "), "  My/(fiL*MRy)= 1,15 > 1                               (ZA DUŻO)  ");
  EXPECT_EQ(element, "1,15");
  EXPECT_NEAR(Stan().Stal.WytezenieElementu, 90 / (0.53 * 147.674), 1e-4);
  EXPECT_EQ(zwichrzenie, "Ze zwichrzeniem");
  // The default limit L/350 is exceeded; the report says so.
  // The deflection of the one SLS variant ticked in the assumptions.
  EXPECT_EQ(Linia("STRZAŁKA UGIĘCIA"), "STRZAŁKA UGIĘCIA (z wariantu: 1)  ");
  EXPECT_EQ(Linia("  f= "), "  f= 19,23 mm > 17,14 mm (L/350)                       (ZA DUŻO)  ");
  EXPECT_EQ(ugiecie, "Strzałka: 19,23mm");
  // The same member checked against L/250.
  ASSERT_NO_FATAL_FAILURE(Wymiaruj({1, 2, 3, 4, 5, 6}, [](TFormWymiarSt& d) { d.ComboBoxUg.UserSelect(2); }));
  EXPECT_EQ(Linia("  f= "), "  f= 19,23 mm < 24 mm (L/250)  ");
  const std::vector<TDaneStaliEN> dse = [&] {
    std::vector<TDaneStaliEN> r;
    EXPECT_NE(PlikZadania(Plik("DSE"), sizeof(TDaneStaliEN)).CzytajWszystkie(r), StanPliku::Zniszczony);
    return r;
  }();
  ASSERT_EQ(dse.size(), 6u);
  for (const TDaneStaliEN& r : dse) {
    EXPECT_EQ(r.Ugiecie.Tekst(), "250");
    EXPECT_EQ(r.DlugoscZwichrzenia.Tekst(), "6");
  }
}

// The same beam under PN-90/B-03200 in St3S (fd = 215 MPa), by the Polish
// code's formulas:
//   plastic MR = (628.4/557.1 + 1)/2 · 557.1 · 0.215 = 1.0640 · 119.78
//   = 127.44 kNm (class 1): the section 90/127.44 = 0.71;
//   lateral-torsional buckling over the span (h < 500 mm, β = 1,
//   e = fd/215 = 1): λL = 0.045 √(300 · 6000/(150 · 10.7)) = 1.507, n = 2.5,
//   φL = (1 + 1.507^5)^(-0.4) = 0.4196, shown as 0,42 and taken back;
//   the member 90/(0.42 · 127.44) = 1.68 > 1.
TEST_F(Droga, BelkaIPE300ZwichrzeniePN) {
  ASSERT_NO_FATAL_FAILURE(BelkaIPE300(20, {IPE300()}, "PN-90/B-03200"));
  ASSERT_NO_FATAL_FAILURE(OtworzWyniki());
  ASSERT_NO_FATAL_FAILURE(WejdzWTrybStali(ZGatunkiem(3)));
  ASSERT_NO_FATAL_FAILURE(Wymiaruj({1, 2, 3, 4, 5, 6}, [](TFormWymiarSt& d) { d.CheckBoxPelna.SetChecked(true); }));

  EXPECT_EQ(Linia("  Na zginanie    (MRx)= "), "  Na zginanie    (MRx)= 127,4 kNm  ");
  EXPECT_EQ(Linia("      Wsp.rezerwy plastycznej (alfa_px)= "), "      Wsp.rezerwy plastycznej (alfa_px)= 1,064  ");
  EXPECT_EQ(Linia("  Smukłość wzgl."), "  Smukłość wzgl. (wzór 51)= 1,507  ");
  EXPECT_EQ(Linia("  Wsp.zwichrzenia    (fiL)= "), "  Wsp.zwichrzenia    (fiL)= 0,42  ");
  EXPECT_NEAR(Wartosc("  Mx/MRx= "), 0.71, 1e-12);
  EXPECT_EQ(Linia("  Mx/(fiL*MRx)= "), "  Mx/(fiL*MRx)= 1,68 > 1                               (ZA DUŻO)  ");
  EXPECT_EQ(element, "1,68");
  EXPECT_NEAR(Stan().Stal.WytezenieElementu, 90 / (0.42 * 127.440), 1e-4);
}

// The right column of a two-hinged portal frame (columns HEB 200, 4 m; beam
// IPE 300, 6 m), a load of 200 kN on each corner and 10 kN sideways along
// the beam. The sway load is antisymmetric: the right column takes
// N = 200 + Hh/L = 206.67 kN and its moment rises from 0 at its foot to
// Hh/2 = 20 kNm at its top. In S235 by PN-EN 1993-1-1 (γM0 = γM1 = 1.0):
//   NRk = 1834.9 kN, My,Rk = Wpl fy = 642.5 · 0.235 = 150.99 kNm (class 1);
//   the section, compression side: 206.67/1834.9 + 20/150.99 = 0.25;
//   lateral-torsional buckling over 4 m, the diagram linear from 20 kNm to
//   0 (ψ = 0): C1 = 1.88 − 1.40 ψ + 0.52 ψ² = 1.88, with Iz = 2003 cm⁴,
//   It = 59.28 cm⁴, Iw = 171100 cm⁶, E = 210000, G = 81000 MPa:
//   π²E Iz/L² = π² · 210e6 · 2003e-8/4² = 2594.7 kN,
//   √(Iw/Iz + L²G It/(π²E Iz)) = √(0.008542 + 16 · 81e6 · 59.28e-8/41514)
//   = √(0.008542 + 0.018506) = 0.16446 m,
//   Mcr = C1 π²E Iz/L² · 0.16446 = 1.88 · 2594.7 · 0.16446 = 802.2 kNm;
//   λ̄LT = √(150.99/802.2) = 0.4338 > λLT,0 = 0.4 (Polish NA); curve a
//   (rolled, h/b ≤ 2, Table 6.4): χLT = 0.9437 (6.56), shown 0,94 and taken
//   back; the member in bending 20/(0.94 · 150.99) = 0.14;
//   buckling χz = 0.6365: 206.67/(0.6365 · 1834.9) = 0.18;
//   6.3.3 by Annex B, Table B.2 (an open section free to twist):
//   Cmy = CmLT = 0.6 + 0.4 ψ = 0.6 (Table B.3);
//   ny = 206.67/(0.8848 · 1834.9) = 0.1273, nz = 0.1770;
//   kyy = 0.6 (1 + (0.4987 − 0.2) · 0.1273) = 0.6228 (≤ 0.6 (1 + 0.8 · 0.1273));
//   kzy = 1 − 0.1 · 0.8409 · 0.1770/(0.6 − 0.25) = 0.9575
//   (≥ 1 − 0.1 · 0.1770/0.35 = 0.9494);
//   (6.61): 0.1273 + 0.6228 · 0.1409 = 0.22; (6.62): 0.1770 + 0.9575 · 0.1409
//   = 0.31, which governs.
TEST_F(Droga, SlupPortaluNiM) {
  ASSERT_NO_FATAL_FAILURE(Portal());
  ASSERT_NO_FATAL_FAILURE(Wymiaruj({3}, [](TFormWymiarSt& d) { d.CheckBoxPelna.SetChecked(true); }));

  for (const char* blok : {"KLASY PRZEKROJU", "CECHY GEOMETRYCZNE PRZEKROJU", "NOŚNOŚCI OBLICZENIOWE PRZEKROJU",
                           "OBCIĄŻENIA OBLICZENIOWE (Wariant: 1*1)", "STOPIEŃ WYKORZYSTANIA NOŚNOŚCI PRZEKROJU",
                           "STATECZNOŚĆ OGÓLNA ELEMENTU - WYBOCZENIE", "STATECZNOŚĆ OGÓLNA ELEMENTU - ZWICHRZENIE",
                           "STOPIEŃ WYKORZYSTANIA NOŚNOŚCI ELEMENTU"})
    EXPECT_TRUE(Jest(blok)) << blok;
  EXPECT_EQ(Linia("  Ściskanie osiowe "), "  Ściskanie osiowe       : 1  ");
  EXPECT_EQ(Linia("  Zginanie względem osi y: "), "  Zginanie względem osi y: 1  ");
  EXPECT_EQ(Linia("  Ściskanie (Nc)= "), "  Ściskanie (Nc)= 206,7 kN  ");
  EXPECT_EQ(Linia("  Na zginanie    (MRy)= "), "  Na zginanie    (MRy)= 151 kNm  ");
  EXPECT_NEAR(Wartosc("  Nc/NRc+My/MRy= "), 0.25, 1e-12);
  EXPECT_EQ(Linia("  Smukłość wzgl."), "  Smukłość wzgl.= 0,4338  ");
  EXPECT_EQ(Linia("  Współczynnik dla MgMax (betaY)= "), "  Współczynnik dla MgMax (betaY)= 0,6  ");
  EXPECT_EQ(Linia("  Wsp.zwichrzenia    (fiL)= "), "  Wsp.zwichrzenia    (fiL)= 0,94  ");
  EXPECT_NEAR(Wartosc("  My/(fiL*MRy)= "), 0.14, 1e-12);
  EXPECT_NEAR(Wartosc("  Nc/(fi*NRc) = "), 0.18, 1e-12);
  EXPECT_EQ(Linia("     Wsp.beta by= "), "     Wsp.beta by= 0,6228         bz= 1,191  ");
  EXPECT_EQ(Linia("     Poprawki Dy= "), "     Poprawki Dy= 0,0      Dz= 0,0  ");
  EXPECT_NEAR(Wartosc("  Nc/(fiy*NRc)+by*My/(fiL*MRy)+Dy= "), 0.22, 1e-12);
  EXPECT_NEAR(Wartosc("  Nc/(fiz*NRc)+by*My/(fiL*MRy)+Dz= "), 0.31, 1e-12);
  EXPECT_NEAR(Stan().Stal.Statecznosc.Mcr, 802.25, 0.01);
  EXPECT_DOUBLE_EQ(Stan().Stal.Statecznosc.C1, 1.88);
  // The largest check of the member is the member's utilisation.
  double najwieksza = 0;
  bool elementu = false;
  for (const std::string& l : raport) {
    if (l.find("STOPIEŃ WYKORZYSTANIA NOŚNOŚCI ELEMENTU") != std::string::npos) elementu = true;
    if (elementu && (l.find(" < 1") != std::string::npos || l.find(" > 1") != std::string::npos))
      najwieksza = std::max(najwieksza, TekstNaLiczbe(Stan().Liczby, l.substr(l.find('=') + 1)));
  }
  EXPECT_NEAR(najwieksza, 0.31, 1e-12);
  EXPECT_EQ(element, "0,31");
  EXPECT_NEAR(Stan().Stal.WytezenieElementu, 0.176960 + 0.957482 * 20 / (0.94 * 150.9875), 1e-5);
}

// The same column under PN-90/B-03200 in St3S (fd = 215 MPa):
//   NRc = 78.08 · 21.5 = 1678.7 kN,
//   MR = (642.5/569.6 + 1)/2 · 569.6 · 0.215 = 130.30 kNm;
//   the section, compression side: 206.67/1678.7 + 20/130.30 = 0.28;
//   λL = 0.045 √(200 · 4000/(200 · 15)) = 0.7348, φL = (1 + 0.7348^5)^(-0.4)
//   = 0.9253 shown 0,93; members: 20/(0.93 · 130.30) = 0.17;
//   Nc/(φy NRc) = 206.67/(0.5956 · 1678.7) = 0.21; with β = 1 and Δ = 0 of
//   the dialog: about x 0.1650 + 206.67/(0.9143 · 1678.7) = 0.30, about y
//   0.1650 + 0.2067 = 0.37, which governs.
TEST_F(Droga, SlupPortaluNiMPN) {
  ASSERT_NO_FATAL_FAILURE(Portal("PN-90/B-03200", 3));
  ASSERT_NO_FATAL_FAILURE(Wymiaruj({3}));

  EXPECT_NEAR(Wartosc("  Nc/NRc+Mx/MRx= "), 0.28, 1e-12);
  EXPECT_EQ(Linia("  Wsp.zwichrzenia    (fiL)= "), "  Wsp.zwichrzenia    (fiL)= 0,93  ");
  EXPECT_NEAR(Wartosc("  Mx/(fiL*MRx)= "), 0.17, 1e-12);
  EXPECT_NEAR(Wartosc("  Nc/(fi*NRc) = "), 0.21, 1e-12);
  EXPECT_NEAR(Wartosc("  Nc/(fix*NRc)+bx*Mx/(fiL*MRx)+Dx= "), 0.30, 1e-12);
  EXPECT_NEAR(Wartosc("  Nc/(fiy*NRc)+bx*Mx/(fiL*MRx)+Dy= "), 0.37, 1e-12);
  EXPECT_EQ(element, "0,37");
  EXPECT_NEAR(Stan().Stal.WytezenieElementu, 20 / (0.93 * 130.3006) + 206.6667 / (0.595588 * 1678.72), 2e-4);
}

// A cantilever HEB 200 of 3 m along X, fixed at node 1, loaded at its tip
// by case 1 (permanent, 10 kN down) and case 2 (variable, 4 kN up); the
// design forces from case 1 and the "Wspornik" box ticked in the member
// dialog. By the cantilever formula PL³/3EI with Iy = 5696 cm⁴:
//   case 1: 10 · 3³/(3 · 210e6 · 5696e-8) = 7.524 mm down,
//   case 2: 4 · 27/35884.8 = 3.010 mm up; the fixed end does not move.
// The limit of a cantilever is 2L/350 = 6000/350 = 17.14 mm.
class WspornikStali : public DrogaStali {
 protected:
  void SetUp() override {
    DrogaStali::SetUp();
    Stal({HEB200()});
    Zapisz(4, {{0, 0, 0}, {3, 0, 0}}, {Pret(1, 2)}, {}, {Podpora(1, 1, {0, 2, 4})});
    TSchematObciazen stale = Schemat(), zmienne = Schemat();
    stale.SilySkupione = zmienne.SilySkupione = 1;
    stale.Atrybut = Staly;
    zmienne.Atrybut = Zmienny;
    Schematy({stale, zmienne});
    ASSERT_EQ(P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(2, {0, 0, -10}, {}, 1), Sila(2, {0, 0, 4}, {}, 2)}),
              StanPliku::Ok);
    ASSERT_NO_FATAL_FAILURE(Licz());
    ASSERT_NO_FATAL_FAILURE(OtworzWyniki());
  }
  // The assumptions: they open on the envelope; "Wariant" ticked, case 1
  // chosen with the multiplier 1; `obwiedniaSGU` unticks the SLS cases.
  void Zalozenia(bool obwiedniaSGU) {
    ASSERT_NO_FATAL_FAILURE(WejdzWTrybStali([obwiedniaSGU](TFormStaleSt& d) {
      EXPECT_TRUE(d.RadioButtonObw.Checked());
      d.RadioButtonWar.Click();
      d.ComboBoxWar.UserSelect(0);
      Wpisz(d.EditMn, "1\r");
      if (obwiedniaSGU) d.RadioButtonObwU.Click();
      d.ButtonOK.Click();
    }));
  }
  static void Wspornik(TFormWymiarSt& d) {
    if (!d.CheckBoxWspornik.Checked()) d.CheckBoxWspornik.Click();
  }
};

// The one SLS variant ticked: the tip moves 7.524 mm, the fixed end 0.
TEST_F(WspornikStali, UgiecieZWariantuToRoznicaKoncow) {
  ASSERT_NO_FATAL_FAILURE(Zalozenia(false));
  ASSERT_NO_FATAL_FAILURE(Wymiaruj({1}, Wspornik));
  EXPECT_EQ(Linia("UGIĘCIE WSPORNIKA"), "UGIĘCIE WSPORNIKA (z wariantu: 1)  ");
  EXPECT_EQ(Linia("  f= "), "  f= 7,524 mm < 17,14 mm (2L/350)  ");
  EXPECT_NEAR(Stan().Wymiarowanie.UgiecieElementu, 10 * 27 / (3 * 210e6 * 5696e-8), 1e-6);
  EXPECT_EQ(ugiecie, "Ugięcie: 7,52mm");
  // The design forces of case 1: the moment PL = 30 kNm at the fixed end.
  EXPECT_EQ(Linia("  Zginanie  (My)= "), "  Zginanie  (My)= 30 kNm      Zginanie  (Mz)= 0,0 kNm  ");
}

// No SLS variant ticked: the characteristic envelope of the tip. The
// permanent case always acts, the variable one where it adds:
//   largest vector: −7.524 + 3.010 = −4.514 mm (length 4.514),
//   least vector: −7.524 mm (length 7.524);
// the larger of the two end differences, 7.524 mm, is the deflection.
TEST_F(WspornikStali, UgiecieZObwiedniCharakterystycznej) {
  ASSERT_NO_FATAL_FAILURE(Zalozenia(true));
  ASSERT_TRUE(Stan().Stal.WariantySGU.empty());
  ASSERT_NO_FATAL_FAILURE(Wymiaruj({1}, Wspornik));
  EXPECT_EQ(Linia("UGIĘCIE WSPORNIKA"), "UGIĘCIE WSPORNIKA (z obwiedni char.)  ");
  EXPECT_NEAR(Stan().Wymiarowanie.UgiecieElementu, 10 * 27 / (3 * 210e6 * 5696e-8), 1e-6);
  // The envelope switch is back on design values afterwards.
  EXPECT_TRUE(Stan().Menu.ObliczenObw);
  EXPECT_FALSE(Stan().Menu.CharakterObw);
}

// The summary of the documentation: two designed members saved as the list
// window saves them, then the summary of both analyses with every column.
TEST_F(Droga, ZestawienieZbieraZwymiarowanePrety) {
  ASSERT_NO_FATAL_FAILURE(Portal());
  ASSERT_NO_FATAL_FAILURE(Wymiaruj({3}));
  ASSERT_TRUE(DopiszAnalize(Plik("WST"), raport));
  const std::string slup = element;
  ASSERT_NO_FATAL_FAILURE(Wymiaruj({2}));
  ASSERT_TRUE(DopiszAnalize(Plik("WST"), raport));
  const std::string rygiel = element, rygielPrzekroj = przekroj;

  EXPECT_EQ(PozycjeDokumentacji(Stan(), "WST"), (std::vector<std::string>{"1.Słup (HEB 200)  ", "2.Rygiel (IPE 300)  "}));
  Akcja<TFormProfilStali>("TFormProfilStali", [](TFormProfilStali& d) {
    EXPECT_EQ(d.CheckListBox.Items().Count(), 2);
    d.ButtonOK.Click();
  });
  std::vector<TWierszZestawieniaStali> wiersze;
  Stan().Stal.Okno.PokazZestawienieStali = [&](const std::string& naglowek) {
    EXPECT_EQ(naglowek, "Wymiarowanie stalowych prętów");
    wiersze = Stan().Stal.ZestawienieStaliWiersze;
  };
  ZestawienieStali(Stan());
  ASSERT_EQ(wiersze.size(), 2u);
  EXPECT_EQ(wiersze[0].Analiza, 1);
  EXPECT_EQ(wiersze[0].Przekroj, 1);
  EXPECT_EQ(wiersze[0].Opis, "HEB 200");
  EXPECT_EQ(wiersze[0].Gatunek, "S235");
  EXPECT_DOUBLE_EQ(wiersze[0].Dlugosc, 4);
  EXPECT_NEAR(wiersze[0].Masa, 4 * 78.08 * 0.785, 1e-9);
  EXPECT_DOUBLE_EQ(wiersze[0].Smuklosc, 78.97);
  EXPECT_EQ(F(Stan(), 2, wiersze[0].WytezenieElementu), slup);
  EXPECT_EQ(wiersze[1].Przekroj, 2);
  EXPECT_DOUBLE_EQ(wiersze[1].Dlugosc, 6);
  EXPECT_EQ(F(Stan(), 2, wiersze[1].WytezenieElementu), rygiel);
  EXPECT_EQ(F(Stan(), 2, wiersze[1].WytezeniePrzekroju), rygielPrzekroj);
  EXPECT_TRUE(Stan().Stal.ZestawienieStaliWiersze.empty());
}

}  // namespace
}  // namespace qd6::wyniki::testy
