// Design forces of a bar place: one variant's forces added with the factor
// its sign and list call for, and the envelope of a solved task composed by
// the results program's envelope and summed for the member check.
#include "results/design/stal/stal_sily.h"

#include "stal_zadanie.h"

namespace qd6::wyniki::testy {
namespace {

struct PrzypadekSily {
  const char* nazwa;
  int wariant;  // shown: 0 the envelope
  bool charakterystyczne, obliczeniowe, maksimum;
  double zDodatniej, zUjemnej;  // what +100 and -100 add
};
// A failing case prints as its name.
void PrintTo(const PrzypadekSily& p, std::ostream* os) { *os << p.nazwa; }

class SilaWariantu : public ZadanieStali, public ::testing::WithParamInterface<PrzypadekSily> {};

// The variant's factors are γ+ = 1.2 for positive and γ- = 0.9 for negative
// values; the minimum list of the envelope swaps them. Each component takes
// the factor of its own sign.
TEST_P(SilaWariantu, CzynnikWedlugZnakuIListy) {
  const PrzypadekSily& p = GetParam();
  Wyniki& w = Stan();
  w.BiezacyWariant = p.wariant;
  w.Menu.CharakterWar = w.Menu.CharakterObw = p.charakterystyczne;
  w.Menu.ObliczenWar = w.Menu.ObliczenObw = p.obliczeniowe;
  Sily6 suma{};
  DodajSilyWariantu(w, p.maksimum, {100, 0, 0, 0, -100, 0}, suma, TSkladnikObwiedni{1, 1.2, 0.9});
  EXPECT_DOUBLE_EQ(suma[0], p.zDodatniej);
  EXPECT_DOUBLE_EQ(suma[4], p.zUjemnej);
  EXPECT_EQ(suma[1], 0);
}

INSTANTIATE_TEST_SUITE_P(
    Sily, SilaWariantu,
    ::testing::Values(PrzypadekSily{"Wariant", 1, false, true, true, 120, -90},
                      PrzypadekSily{"WariantListaMin", 1, false, true, false, 120, -90},
                      PrzypadekSily{"ObwiedniaMaks", 0, false, true, true, 120, -90},
                      PrzypadekSily{"ObwiedniaMin", 0, false, true, false, 90, -120},
                      PrzypadekSily{"Charakterystyczne", 0, true, false, false, 100, -100},
                      PrzypadekSily{"NicNieZaznaczone", 1, false, false, true, 0, 0}),
    [](const auto& i) { return std::string(i.param.nazwa); });

// Sums at or below the zero threshold are stored as 0.
TEST_F(ZadanieStali, SumaPonizejProgu) {
  Wyniki& w = Stan();
  w.BiezacyWariant = 1;
  w.Menu.CharakterWar = true;
  Sily6 suma{1e-6, 0, 0, 0, 0, 0};
  DodajSilyWariantu(w, true, {-5e-7, 2e-6, 0, 0, 0, 0}, suma, TSkladnikObwiedni{1, 1, 1});
  EXPECT_EQ(suma[0], 0);
  EXPECT_DOUBLE_EQ(suma[1], 2e-6);
}

// The envelope of a portal frame under the Polish code with "Sumowanie"
// led by the axial force: case 1 permanent (200 kN on each corner, factors
// 1.1 for positive and 0.9 for negative values), case 2 variable (10 kN
// sideways along the beam, factor 1.4). The right column's forces are
// N = -200 kN, M = 0 from case 1 and N = -Hh/L = -6.67 kN, |M| = Hh/2 =
// 20 kNm at its top from case 2. Case 2 lowers N, so it joins the minimum:
//   maximum: N = 0.9 · (-200) = -180 kN;
//   minimum: N = 1.1 · (-200) + 1.4 · (-6.67) = -229.3 kN, |M| = 1.4 · 20 = 28.
// In St3S (fd = 215 MPa for flanges up to 16 mm) with plastic reserve:
//   NRc = 78.08 · 21.5 = 1678.7 kN,
//   MR = (642.5/569.6 + 1)/2 · 569.6 · 0.215 = 130.30 kNm,
//   minimum set 229.33/1678.7 + 28/130.30 = 0.1366 + 0.2149 = 0.35 governs
//   the maximum set's 180/1678.7 = 0.11.
TEST_F(DrogaStali, ObwiedniaSumowaniaPNB) {
  Stal({HEB200(), IPE300()}, "PN-90/B-03200");
  TPret belka = Pret(2, 3);
  belka.Przekroj = 2;
  Zapisz(4, {{0, 0, 0}, {0, 0, 4}, {6, 0, 4}, {6, 0, 0}}, {Pret(1, 2), belka, Pret(3, 4)}, {},
         {Podpora(1, 1, {0, 2}), Podpora(4, 1, {0, 2})});
  TSchematObciazen stale = Schemat(), zmienne = Schemat();
  stale.SilySkupione = zmienne.SilySkupione = 1;
  stale.Atrybut = Staly;
  zmienne.Atrybut = Zmienny;
  stale.Mnoznik[0] = 1.1f;
  stale.Mnoznik[1] = 0.9f;
  zmienne.Mnoznik[0] = zmienne.Mnoznik[1] = 1.4f;
  stale.Mnoznik[2] = zmienne.Mnoznik[2] = 1.0f;
  Schematy({stale, zmienne});
  ASSERT_EQ(P().SKU.ZapiszWszystkie(
                std::vector<TSilaSkupiona>{Sila(2, {0, 0, -200}), Sila(3, {0, 0, -200}), Sila(2, {10, 0, 0}, {}, 2)}),
            StanPliku::Ok);
  ASSERT_NO_FATAL_FAILURE(Licz());
  ASSERT_NO_FATAL_FAILURE(OtworzWyniki());
  // The bar-force envelope led by N, as chosen in the window's envelope menu.
  UstawPoleNaglowka<std::uint8_t>(Stan().NaglowekZadania, OgWiodacaSilPretow, 1);
  ASSERT_NO_FATAL_FAILURE(WejdzWTrybStali([](TFormStaleSt& d) {
    ASSERT_TRUE(d.RadioButtonObw.Checked());
    EXPECT_EQ(d.ComboBoxObw.Text(), "Sumowanie");
    d.ComboBoxStal.UserSelect(3);  // St3S
    d.ButtonOK.Click();
  }));
  ASSERT_NO_FATAL_FAILURE(Wymiaruj({3}));

  EXPECT_TRUE(Jest("OBCIĄŻENIA OBLICZENIOWE  "));
  std::vector<std::string> sily;
  for (const std::string& l : raport)
    if (l.find("naprężeń") != std::string::npos || l.rfind("   Ściskanie (Nc)= ", 0) == 0 ||
        l.rfind("   Zginanie  (Mx)= ", 0) == 0)
      sily.push_back(l.find('=') == std::string::npos ? l.substr(1) : l.substr(1, l.find('=')));
  // The sets in order: the maximum with its compression only, the minimum
  // with compression and bending.
  EXPECT_EQ(sily, (std::vector<std::string>{"Warianty i siły dla maksymalnych naprężeń  ", "  Ściskanie (Nc)=",
                                            "Warianty i siły dla minimalnych naprężeń  ", "  Ściskanie (Nc)=",
                                            "  Zginanie  (Mx)="}));
  EXPECT_EQ(Linia("  Ściskanie (Nc)= 1"), "  Ściskanie (Nc)= 180 kN  ");
  EXPECT_EQ(Linia("  Ściskanie (Nc)= 2"), "  Ściskanie (Nc)= 229,3 kN  ");
  // The beam's axial shortening leaves the right column a little below half
  // the sway moment (19.99 kNm in the solution).
  EXPECT_NEAR(TekstNaLiczbe(Stan().Liczby, Linia("  Zginanie  (Mx)= ").substr(18)), 28, 0.05);
  EXPECT_NEAR(Wartosc("  Nc/NRc+Mx/MRx= "), 0.35, 1e-12);
  EXPECT_EQ(przekroj, "0,35");
}

}  // namespace
}  // namespace qd6::wyniki::testy
