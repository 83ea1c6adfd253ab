// The timber design of a solved frame through its task files: the check of
// every bar at its places from the PN-B envelope (the design forces of the
// max and the min variant sets), the overloaded bars, and the design of a
// picked post through its dialog, with its report.
#include <gtest/gtest.h>

#include <cmath>

#include "drewno_zadanie.h"
#include "results/design/drewno/drewno_dialogi.h"
#include "results/design/drewno/drewno_element.h"
#include "results/design/drewno/drewno_tryb.h"

namespace qd6::wyniki::testy {
namespace {

// C24, kmod 0,8 (as the single of the general record holds it), γM 1,3.
const double kmod = double(0.8f), fcd = 21 * kmod / 1.3, fmd = 24 * kmod / 1.3;

class ElementDrewniany : public ZadanieDrewna {
 protected:
  void Rama() { SlupIBelka(); }
};

TEST_F(ElementDrewniany, PrzejscieWszystkichPretowIPretyPrzeciazone) {
  Rama();
  EXPECT_FALSE(SprawdzPrzekrojDrewniany(Stan()));
  // Bar 3's section is no timber section.
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].tekst, "Przekrój drewniany nie jest zdefiniowany");
  EXPECT_EQ(wiadomosci[0].linia2, "na zakładce \"Drewniane\"");
  const auto& d = Stan().Drewno;
  EXPECT_EQ(d.PrzekrojSprawdzony, (std::vector<std::uint8_t>{1, 1, 0}));
  const auto& wyk = Stan().Wymiarowanie.WykorzystanieMiejsc;
  ASSERT_EQ(wyk.size(), 6u);
  // The post: the min set (1,1·20 + 1,5·10 = 37 kN) governs its section.
  // (The factors of .WAR are singles.)
  const double Nmin = 20 * double(1.1f) + 10 * double(1.5f), rs = Nmin / 0.02 * 0.001 / fcd;
  EXPECT_NEAR(wyk[0], rs, 1e-12);
  EXPECT_NEAR(wyk[1], rs, 1e-12);
  // The beam: 1,1·50 kNm at its end.
  EXPECT_NEAR(wyk[2], 0, 1e-12);
  EXPECT_NEAR(wyk[3], 50 * double(1.1f) / (0.1 * 0.04 / 6) * 0.001 / fmd, 1e-12);
  EXPECT_EQ(wyk[4], 0);
  EXPECT_EQ(d.RodzajSilPreta[0][1], 1);
  EXPECT_EQ(d.RodzajSilPreta[0][0], 0);
  EXPECT_EQ(PretyPrzeciazone(Stan()), (std::vector<std::int32_t>{2}));
  std::int32_t miejsce = -1;
  EXPECT_NEAR(NajwiekszeWykorzystanie(Stan(), miejsce), wyk[3], 1e-15);
  EXPECT_EQ(miejsce, 3);
}

TEST_F(ElementDrewniany, WymiarowanieSlupaPrzezDialog) {
  Rama();
  SprawdzPrzekrojDrewniany(Stan());
  std::vector<std::string> raport;
  Stan().Drewno.Okno.PokazWynikElementu = [&] {
    raport = Raport();
    return ui::mrOk;
  };
  akcje["TFormWymiarDr"] = [](ui::Form& f) {
    auto& d = static_cast<TFormWymiarDr&>(f);
    EXPECT_EQ(d.EditOpis.Text(), "Słup (10x20)");
    EXPECT_TRUE(d.EditLz.Visible());
    EXPECT_EQ(d.EditLz.Text(), "3 m");
    d.ButtonOK.Click();
  };
  EXPECT_EQ(WymiarujWybranyElementDr(Stan(), {1}, 1, {}), WynikElementu::Gotowy);
  ASSERT_FALSE(raport.empty());
  auto jest = [&](const std::string& t) { return std::find(raport.begin(), raport.end(), t) != raport.end(); };
  auto zaczyna = [&](const std::string& t) {
    for (const auto& l : raport)
      if (l.rfind(t, 0) == 0) return l;
    return std::string();
  };
  const TElementDrewniany& e = Stan().Drewno.Element;
  const double Sc = (20 * double(1.1f) + 10 * double(1.5f)) / 0.02 * 0.001, rs = Sc / fcd;
  EXPECT_NEAR(e.Rs, rs, 1e-12);
  // The post of C24 to PN-EN buckles about y over 3 m by EN 1995-1-1 (6.27):
  // λ = 103,92, λrel = 1,7622, k = 0,5·(1 + 0,2·(1,7622 − 0,3) + 1,7622²) =
  // 2,1989, kc = 0,2846.
  EXPECT_NEAR(e.Re, Sc / (0.2846 * fcd), 2e-4);
  EXPECT_EQ(raport[0], "OBIEKT: Słup (10x20)");
  EXPECT_TRUE(jest("  Przekrój nr: 1 (10x20)"));
  EXPECT_TRUE(jest("CECHY GEOMETRYCZNE PRZEKROJU"));
  EXPECT_TRUE(jest("  Pole przek.poprz.netto  (A)= 200 cm2"));
  EXPECT_TRUE(jest("Warianty i siły dla maksymalnych naprężeń"));
  EXPECT_TRUE(jest("Warianty i siły dla minimalnych naprężeń"));
  EXPECT_TRUE(jest("  Ściskanie (Nc)= 18 kN"));
  EXPECT_TRUE(jest("  Ściskanie (Nc)= 37 kN"));
  EXPECT_TRUE(jest("STOPIEŃ WYKORZYSTANIA NOŚNOŚCI PRZEKROJU"));
  // Under PN-EN each check line names its formula of EN 1995-1-1.
  EXPECT_EQ(zaczyna("  Ściskanie:  Sc/fcd= "),
            "  Ściskanie:  Sc/fcd= " + FormatujWartosc(Stan().Liczby, 2, 4, 2, rs) + "  (6.2)");
  EXPECT_TRUE(jest("STATECZNOŚĆ OGÓLNA ELEMENTU - WYBOCZENIE"));
  EXPECT_NE(zaczyna("  Wsp.wyboczeniowy "), "");
  EXPECT_TRUE(jest("STOPIEŃ WYKORZYSTANIA NOŚNOŚCI ELEMENTU"));
  EXPECT_TRUE(jest("Dla obciążeń MIN"));
  const double kc = 0.284566;
  EXPECT_TRUE(jest("  Wyboczenie:  Sc/(kc*fcd)= " +
                   FormatujWartosc(Stan().Liczby, 2, 4, 2, 20 * double(0.9f) / 0.02 * 0.001 / (kc * fcd)) + "  (6.23)"));
  EXPECT_TRUE(jest("  Wyboczenie:  Sc/(kc*fcd)= " + FormatujWartosc(Stan().Liczby, 2, 4, 2, Sc / (kc * fcd)) + "  (6.23)"));
  EXPECT_EQ(zaczyna("  Nośność elementu: "), "  Nośność elementu: " + FormatujWartosc(Stan().Liczby, 2, 4, 2, e.Re));
  // The report list is emptied after the run; the post is listed as designed.
  EXPECT_TRUE(Stan().BuforListy.Linie.empty());
  EXPECT_EQ(Stan().Drewno.ListaSprawdzonychPretow, (std::vector<std::int32_t>{1}));
}

TEST_F(ElementDrewniany, ZlyWyborBezDialogu) {
  Rama();
  SprawdzPrzekrojDrewniany(Stan());
  wiadomosci.clear();
  EXPECT_EQ(WymiarujWybranyElementDr(Stan(), {}, 0, {}), WynikElementu::Brak);
  EXPECT_EQ(WymiarujWybranyElementDr(Stan(), {1, 3}, 1, {}), WynikElementu::Brak);
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].tekst, "Wybrane miejsce musi mieć");
  EXPECT_EQ(WymiarujWybranyElementDr(Stan(), {3}, 3, {}), WynikElementu::NieDrewniany);
  EXPECT_EQ(wiadomosci.back().tekst, "Tego przekroju nie wymiaruje");
  // A bar whose two nodes coincide has no length to design.
  Stan().WspolrzedneWezlow[2] = Stan().WspolrzedneWezlow[1];
  EXPECT_EQ(WymiarujWybranyElementDr(Stan(), {2}, 2, {}), WynikElementu::Nieobslugiwany);
  EXPECT_EQ(wiadomosci.back().tekst, "Takiego elementu nie wymiaruje");
  EXPECT_TRUE(pokazane.empty());
}

TEST_F(ElementDrewniany, ZachowanieDlugosciKonstrukcyjnych) {
  Rama();
  Stan().Drewno.DaneDrewna[0].DlugoscKonstrukcyjna = 2.5;
  odpowiedzTak = false;
  ZachowajDlugosciKonstr(Stan());
  EXPECT_EQ(wiadomosci.back().tekst, "Wprowadzono zmiany dł.konstrukcyjnej");
  EXPECT_TRUE(Stan().Drewno.DaneDrewna.empty());
  auto ddr = Czytaj<TDaneDrewna>("DDR");
  ASSERT_EQ(ddr.size(), 3u);
  EXPECT_DOUBLE_EQ(ddr[0].DlugoscKonstrukcyjna, 0);
  // "Tak" keeps the new length in the bar records and marks the model
  // changed; the task's bar file gets it (its other fields as they were).
  std::vector<TPret> bel = Stan().ElementyPretowe;
  bel[1].Przekroj = 7;
  Zapisz("BEL", bel);
  Stan().Drewno.DaneDrewna = ddr;
  Stan().Drewno.DaneDrewna[0].DlugoscKonstrukcyjna = 2.5;
  odpowiedzTak = true;
  ZachowajDlugosciKonstr(Stan());
  EXPECT_FLOAT_EQ(Stan().ElementyPretowe[0].DlugoscKonstrukcyjna, 2.5f);
  EXPECT_EQ(Czytaj<TNaglowekZadania>("OGL")[0].ModelZmieniony, 1);
  EXPECT_DOUBLE_EQ(Czytaj<TDaneDrewna>("DDR")[0].DlugoscKonstrukcyjna, 2.5);
  const auto zapisane = Czytaj<TPret>("BEL");
  ASSERT_EQ(zapisane.size(), 3u);
  EXPECT_FLOAT_EQ(zapisane[0].DlugoscKonstrukcyjna, 2.5f);
  EXPECT_EQ(zapisane[1].Przekroj, 7);
  EXPECT_EQ(zapisane[1].DlugoscKonstrukcyjna, bel[1].DlugoscKonstrukcyjna);
}

}  // namespace
}  // namespace qd6::wyniki::testy
