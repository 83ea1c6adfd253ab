// Steel members designed as a user designs them: the model written in the
// editor, calculated by the real Kalder6, opened by the results program;
// steel design entered with its assumptions, the member picked, its design
// dialog confirmed and the result read from the result dialog and the
// report. The expected numbers are the Part's formulas worked by hand with
// the published section values and the forces of hand statics.
#include <cmath>

#include "common/bufor_listy.h"
#include "results/design/stal_dane.h"
#include "results/design/stal_forma_zestawienie.h"
#include "results/design/wymiarowanie_wspolne.h"
#include "results/design/stal_zestawienie.h"
#include "stal_zadanie.h"

namespace qd6::wyniki::testy {
namespace {

using Droga = DrogaStali;

// A pinned column HEB 200 in S235, 4 m, under 500 kN (both planes with the
// length factor 1):
//   i_y = √(5696/78.08) = 8.541 cm, λ_y = 400/8.541 = 46.83;
//   i_z = √(2003/78.08) = 5.065 cm, λ_z = 78.97; λ_p = 84 √(235/235) = 84;
//   h/b = 1 ≤ 1.2: n = 1.6 about y, 1.2 about z;
//   φ_y = (1 + 0.5575^3.2)^(-1/1.6) = 0.9143, φ_z = (1 + 0.9402^2.4)^(-1/1.2)
//   = 0.5956; NRc = 78.08 · 23.5 = 1834.9 kN, NbRd = φ NRc = 1092.8 kN;
//   the member 500/1092.8 = 0.46, the section 500/1834.9 = 0.27.
TEST_F(Droga, SlupPrzegubowyHEB200) {
  ASSERT_NO_FATAL_FAILURE(Slup({Staly}, 500));
  ASSERT_NO_FATAL_FAILURE(WejdzWTrybStali());
  ASSERT_NO_FATAL_FAILURE(Wymiaruj({1}));

  EXPECT_EQ(Linia("  Ściskanie (Nc)= "), "  Ściskanie (Nc)= 500 kN  ");
  EXPECT_EQ(Linia("  Smukłość pręta "), "  Smukłość pręta    (l_y)= 46,83   (l_z)= 78,97  ");
  EXPECT_EQ(Linia("  Wsp.wyboczeniowy "), "  Wsp.wyboczeniowy  (fiy)= 0,9143  (fiz)= 0,5956  ");
  EXPECT_NEAR(Wartosc("  Nc/(fi*NRc) = "), 0.46, 1e-12);
  EXPECT_EQ(Linia("  Na ściskanie   (NRc)= "), "  Na ściskanie   (NRc)= 1835 kN  ");
  EXPECT_EQ(Linia("  Nc/NRc= "), "  Nc/NRc= 0,27 < 1  ");
  EXPECT_EQ(przekroj, "0,27");
  EXPECT_EQ(element, "0,46");
  EXPECT_EQ(smuklosc, "79");
  EXPECT_EQ(zwichrzenie, "Bez zginania");
  EXPECT_NEAR(Stan().Stal.WytezenieElementu, 500 / 1092.8198, 1e-4);
  // The design records are in the task: .DSE one record per bar.
  const auto dse = PlikZadania(Plik("DSE"), sizeof(TDaneStaliEN)).LiczbaRekordow();
  EXPECT_EQ(dse, 1);
}

// A simply supported IPE 300 in S235 of 6 m (six bars of 1 m) under 20 kN/m:
//   M = qL²/8 = 90 kNm at mid-span, V = 60 kN at the supports.
//   Plastic MR = 1.0640 · 557.1 · 0.235 = 139.30 kNm (class 1):
//   the section 90/139.30 = 0.65.
//   Lateral-torsional buckling over the whole span (h < 500 mm, β = 1):
//   λL = 0.045 √(1 · 300 · 6000/(150 · 10.7)) = 1.507, n = 2.5,
//   φL = (1 + 1.507^5)^(-0.4) = 0.4195, shown as 0,42 and taken back;
//   MbRd = 0.42 · 139.30 = 58.50 kNm, the member 90/58.50 = 1.54 > 1.
//   Deflection 5qL⁴/384EI = 5 · 20 · 6⁴/(384 · 210e6 · 8356e-8) = 19.23 mm:
//   over L/350 = 17.14 mm, within L/250 = 24 mm.
TEST_F(Droga, BelkaIPE300ZwichrzenieIUgiecie) {
  ASSERT_NO_FATAL_FAILURE(BelkaIPE300());
  ASSERT_NO_FATAL_FAILURE(OtworzWyniki());
  ASSERT_NO_FATAL_FAILURE(WejdzWTrybStali());
  ASSERT_NO_FATAL_FAILURE(Wymiaruj({1, 2, 3, 4, 5, 6}));

  EXPECT_EQ(Linia("  Zginanie  (My)= "), "  Zginanie  (My)= 90 kNm      Zginanie  (Mz)= 0,0 kNm  ");
  EXPECT_EQ(Linia("  Wsp.zwichrzenia    (fiL)= "), "  Wsp.zwichrzenia    (fiL)= 0,42  ");
  EXPECT_EQ(Linia("  Długość zwichrzenia (Lo)= "), "  Długość zwichrzenia (Lo)= 6 m  ");
  EXPECT_NEAR(Wartosc("  My/MRy= "), 0.65, 1e-12);
  EXPECT_EQ(Linia("  My/(fiL*MRy)= "), "  My/(fiL*MRy)= 1,54 > 1                               (ZA DUŻO)  ");
  EXPECT_EQ(element, "1,54");
  EXPECT_NEAR(Stan().Stal.WytezenieElementu, 90 / (0.42 * 139.2962), 1e-4);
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

// The right column of a two-hinged portal frame (columns HEB 200, 4 m; beam
// IPE 300, 6 m), a load of 200 kN on each corner and 10 kN sideways along
// the beam. The sway load is antisymmetric: the right column takes
// N = 200 + Hh/L = 206.67 kN and its moment rises from 0 at its foot to
// Hh/2 = 20 kNm at its top. In S235 with plastic reserve:
//   NRc = 1834.9 kN, MR = (642.5/569.6 + 1)/2 · 569.6 · 0.235 = 142.42 kNm;
//   the section, compression side: 206.67/1834.9 + 20/142.42 = 0.25;
//   lateral-torsional buckling over 4 m: λL = 0.045 √(200 · 4000/(200 · 15))
//   = 0.7348, φL = 0.9253 shown 0,93;
//   members: 20/(0.93 · 142.42) = 0.15; Nc/(φz NRc) = 206.67/1092.8 = 0.19;
//   the interaction about z: 0.1510 + 0.1891 = 0.34, about y:
//   0.1510 + 206.67/(0.9143 · 1834.9) = 0.27. The largest, 0.34, governs.
TEST_F(Droga, SlupPortaluNiM) {
  ASSERT_NO_FATAL_FAILURE(Portal());
  ASSERT_NO_FATAL_FAILURE(Wymiaruj({3}));

  for (const char* blok : {"KLASA PRZEKROJU: 1", "CECHY GEOMETRYCZNE PRZEKROJU", "NOŚNOŚCI OBLICZENIOWE PRZEKROJU",
                           "OBCIĄŻENIA OBLICZENIOWE (Wariant: 1*1)", "STOPIEŃ WYKORZYSTANIA NOŚNOŚCI PRZEKROJU",
                           "STATECZNOŚĆ OGÓLNA ELEMENTU - WYBOCZENIE", "STATECZNOŚĆ OGÓLNA ELEMENTU - ZWICHRZENIE",
                           "STOPIEŃ WYKORZYSTANIA NOŚNOŚCI ELEMENTU"})
    EXPECT_TRUE(Jest(blok)) << blok;
  EXPECT_EQ(Linia("  Ściskanie (Nc)= "), "  Ściskanie (Nc)= 206,7 kN  ");
  EXPECT_NEAR(Wartosc("  Nc/NRc+My/MRy= "), 0.25, 1e-12);
  EXPECT_NEAR(Wartosc("  My/(fiL*MRy)= "), 0.15, 1e-12);
  EXPECT_NEAR(Wartosc("  Nc/(fi*NRc) = "), 0.19, 1e-12);
  EXPECT_NEAR(Wartosc("  Nc/(fiy*NRc)+by*My/(fiL*MRy)+Dy= "), 0.27, 1e-12);
  EXPECT_NEAR(Wartosc("  Nc/(fiz*NRc)+by*My/(fiL*MRy)+Dz= "), 0.34, 1e-12);
  // The largest check of the member is the member's utilisation.
  double najwieksza = 0;
  bool elementu = false;
  for (const std::string& l : raport) {
    if (l.find("STOPIEŃ WYKORZYSTANIA NOŚNOŚCI ELEMENTU") != std::string::npos) elementu = true;
    if (elementu && (l.find(" < 1") != std::string::npos || l.find(" > 1") != std::string::npos))
      najwieksza = std::max(najwieksza, TekstNaLiczbe(Stan().Liczby, l.substr(l.find('=') + 1)));
  }
  EXPECT_NEAR(najwieksza, 0.34, 1e-12);
  EXPECT_EQ(element, "0,34");
  EXPECT_NEAR(Stan().Stal.WytezenieElementu, 20 / (0.93 * 142.42175) + 206.6667 / 1092.8198, 2e-4);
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
