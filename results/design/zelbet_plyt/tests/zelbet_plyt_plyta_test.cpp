// The plate run on small tasks: the load basis of the set (one variant with
// its factors, the envelope by summation), the twisting-moment method, the
// foundation slab, bars where none are needed, places no element uses, and
// the bad inputs: a thickness of 0, a cover larger than half the thickness,
// a concrete class outside the table, a plate without results.
#include <gtest/gtest.h>

#include <cmath>

#include "results/design/zelbet_plyt/zelbet_plyt_obliczenia.h"
#include "results/sily_plaskie.h"
#include "zelbet_plyt_zadanie.h"

namespace qd6::wyniki::testy {
namespace {

class PlytaZelbetowa : public ZadanieZelbetowe {
 protected:
  std::vector<TZbrojeniePlyty> Wyniki() { return Czytaj<TZbrojeniePlyty>("ZBP"); }
  // The hand area of a PN-B bottom layer of the B25 set (d = 0.169 m,
  // fcd = 13.333, fyd 420) for a moment M above the minimum.
  static double Pole(double M) {
    const double d = 0.169, mi = M / (d * d * (20 / 1.5) * 1000), xi = 1 - std::sqrt(1 - 2 * mi);
    return M * 1000 / (d * 420 * (1 - xi / 2));
  }
};

TEST_F(PlytaZelbetowa, JedenWariantZMnoznikamiPNB) {
  // Case 2 (variable, factors 1.3 / 0.0): Mx = 20 designs as 26; My = -10
  // takes the factor of negative values, 0: nothing at the top.
  Sily s;
  s.mx = 20;
  s.my = -10;
  Zadanie(9, 1, 1, 1.0, 0.2, {Schemat("G", 1, 1.1f, 0.9f), Schemat("Q", 2, 1.3f, 0.0f)}, {{Sily{}}, {s}});
  Zestawy({ZestawB25(2)});
  ZbrojPlyte(Stan());
  const auto r = Wyniki();
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].Miejsce, 1);
  EXPECT_NEAR(r[0].Momenty[0], 26, 1e-5) << "factors are singles in .WAR";
  EXPECT_NEAR(r[0].Pola[0], Pole(26), 0.01);  // 379.74 mm²/m
  EXPECT_EQ(r[0].Pola[3], 0);
  EXPECT_FLOAT_EQ(r[0].Srednice[0], 12);
  EXPECT_FLOAT_EQ(r[0].Otuliny[0], 25);
}

TEST_F(PlytaZelbetowa, WariantBezMnoznikowLiczonyZJedynka) {
  // Both PN-B factors 0: the variant has no factors (the results program
  // warns of it when it reads the task).
  Sily s;
  s.mx = 30;
  Zadanie(9, 1, 1, 1.0, 0.2, {Schemat("G", 1, 0.0f, 0.0f)}, {{s}});
  Zestawy({ZestawB25(1)});
  ZbrojPlyte(Stan());
  EXPECT_NEAR(Wyniki()[0].Momenty[0], 30, 1e-9);
  EXPECT_NEAR(Wyniki()[0].Pola[0], Pole(30), 0.01);
}

TEST_F(PlytaZelbetowa, ObwiedniaPrzezSumowanie) {
  // Permanent G (factors 1.1 / 0.9) Mx = 10, variable Q (1.3 / 0) Mx = 20:
  // the largest Mx is 1.1 · 10 + 1.3 · 20 = 37; Q never lowers it.
  Sily g, q;
  g.mx = 10;
  q.mx = 20;
  Zadanie(9, 1, 1, 1.0, 0.2, {Schemat("G", 1, 1.1f, 0.9f), Schemat("Q", 2, 1.3f, 0.0f)}, {{g}, {q}});
  Zestawy({ZestawB25(0)});
  ZbrojPlyte(Stan());
  const auto r = Wyniki();
  ASSERT_EQ(r.size(), 1u);
  EXPECT_NEAR(r[0].Momenty[0], 37, 1e-5);
  EXPECT_NEAR(r[0].Pola[0], Pole(37), 0.01);  // 549.4 mm²/m
  EXPECT_TRUE(Stan().Menu.SumujObw);
  EXPECT_EQ(Stan().BiezacyWariant, 0);
}

TEST_F(PlytaZelbetowa, MetodaENVSkrecaniePlyty) {
  // Mx = 20 with Mxy = 5 by ENV: the bottom X bars design 20 + 5 = 25.
  Sily s;
  s.mx = 20;
  s.mxy = 5;
  Zadanie(9, 1, 1, 1.0, 0.2, {Schemat("G", 1)}, {{s}});
  TZbrojenieObszaru z = ZestawB25(1);
  z.MetodaMomentow = 1;
  Zestawy({z});
  ZbrojPlyte(Stan());
  const auto r = Wyniki();
  ASSERT_EQ(r.size(), 1u);
  EXPECT_NEAR(r[0].Momenty[0], 25, 1e-9);
  EXPECT_NEAR(r[0].Momenty[1], 5, 1e-9);
  EXPECT_NEAR(r[0].Momenty[3], -1.25, 1e-9);
  EXPECT_NEAR(r[0].Pola[0], Pole(25), 0.01);
  EXPECT_EQ(r[0].Pola[1], 0) << "5 kNm/m is below the cracking moment";
}

TEST_F(PlytaZelbetowa, ZbrojenieBiegunowe) {
  // Polar bars about (-1, 0.5): at the centre (0.5, 0.5) of the element the
  // radial direction is X, so Mx = 20 stays in the radial (first) layer; a
  // pole at (0.5, -1) turns it into the circumferential one.
  Sily s;
  s.mx = 20;
  Zadanie(9, 1, 1, 1.0, 0.2, {Schemat("G", 1)}, {{s}});
  TZbrojenieObszaru z = ZestawB25(1);
  z.Biegunowe = 1;
  z.XsBiegun = -1;
  z.YsBiegun = 0.5;
  Zestawy({z});
  ZbrojPlyte(Stan());
  EXPECT_NEAR(Wyniki()[0].Momenty[0], 20, 1e-9);
  z.XsBiegun = 0.5;
  z.YsBiegun = -1;
  Zestawy({z});
  Stan().ZelbetPlyt.ZbrojenieWPunktach.clear();
  ZbrojPlyte(Stan());
  EXPECT_NEAR(Wyniki()[0].Momenty[0], 0, 1e-9);
  EXPECT_NEAR(Wyniki()[0].Momenty[1], 20, 1e-9);
}

TEST_F(PlytaZelbetowa, PlytaFundamentowaBezMomentowCiezaruWlasnego) {
  Sily s;
  s.mx = 30;
  Zadanie(9, 1, 1, 1.0, 0.2, {Schemat("G", 1)}, {{s}});
  Stan().NaglowekZadania.WariantFundamentu = 1;
  Zestawy({ZestawB25(1)});
  ZbrojPlyte(Stan());
  EXPECT_EQ(Wyniki()[0].Pola[0], 0);
  EXPECT_EQ(Wyniki()[0].Momenty[0], 0);
}

TEST_F(PlytaZelbetowa, WkladkiTamGdzieNieMaZbrojeniaIUsuniecieNieuzywanegoMiejsca) {
  // Two elements, both of place 2 (place 1 used by none): place 1 leaves
  // the set file and place 2 becomes 1. With "Zadać wkładki ..." the layers
  // without reinforcement take the least area met: element 2 (Mx = 9 →
  // minimum 219.7) gives it to element 1's dY, gX, gY and to element 2's
  // other layers.
  Sily a, b;
  a.mx = 30;
  b.mx = 9;
  Zadanie(9, 2, 1, 1.0, 0.2, {Schemat("G", 1)}, {{a, b}});
  TZbrojenieObszaru p2 = ZestawB25(1);
  p2.DodajWkladki = 1;
  Zestawy({ZestawB25(1), p2});
  auto& s = Stan().ZelbetPlyt;
  s.NrMiejsca = 2;
  s.BiezaceMiejsca = {2};
  ZbrojPlyte(Stan());
  const auto r = Wyniki();
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(Czytaj<TZbrojenieObszaru>("ZBO").size(), 1u);
  EXPECT_EQ(r[0].Miejsce, 1);
  EXPECT_EQ(r[1].Miejsce, 1);
  EXPECT_EQ(s.NrMiejsca, 1);
  EXPECT_NEAR(r[0].Pola[0], Pole(30), 0.01);
  EXPECT_NEAR(r[1].Pola[0], 219.7, 0.01);
  for (int k = 1; k < 4; ++k) {
    EXPECT_NEAR(r[0].Pola[k], 219.7, 0.01) << k;
    EXPECT_NEAR(r[1].Pola[k], 219.7, 0.01) << k;
  }
}

TEST_F(PlytaZelbetowa, StrefyPrzeciazoneZgloszone) {
  Sily s;
  s.mx = 30;
  s.my = -200;
  Zadanie(9, 1, 1, 1.0, 0.2, {Schemat("G", 1)}, {{s}});
  Zestawy({ZestawB25(1)});
  ZbrojPlyte(Stan());
  EXPECT_EQ(Wyniki()[0].Pola[3], -1);
  ASSERT_FALSE(wiadomosci.empty());
  EXPECT_EQ(wiadomosci.back().tekst, "Strefy przeciążone");
  EXPECT_EQ(wiadomosci.back().linia2, "gY");
  EXPECT_TRUE(Stan().ZelbetPlyt.Menu.DodajOpisStref);
}

// ---------------------------------------------------------------------------
// Bad input

TEST_F(PlytaZelbetowa, GruboscZeroIOtulinaPonadPolowe) {
  // Element 1 of thickness group 2 (0 m), element 2 of group 1 (0.2 m) with
  // a 100 mm cover at the bottom: both fail the geometry check, reported
  // once after the run; .ZBP is written for the rest.
  Sily s;
  s.mx = 30;
  Zadanie(9, 2, 1, 1.0, 0.2, {Schemat("G", 1)}, {{s, s}});
  std::vector<TGrubosc> gru(2);
  gru[0].h = gru[0].T = 0.2;
  Zapisz("GRU", gru);
  Stan().ElementyPlaskie[0].Grubosc = 2;
  TZbrojenieObszaru z = ZestawB25(1);
  z.Otulina[0] = 100;
  Zestawy({z});
  ZbrojPlyte(Stan());
  ASSERT_GE(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].naglowek, "BŁĄD");
  EXPECT_EQ(wiadomosci[0].tekst, "Za mała grubość");
  EXPECT_EQ(wiadomosci[0].linia2, "lub za duża otulina");
  EXPECT_EQ(Stan().ZelbetPlyt.ElementyBledne, (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(Wyniki().size(), 2u);
}

TEST_F(PlytaZelbetowa, KlasaBetonuPozaTablicaBezWytrzymalosci) {
  // A set without strengths whose class (item 12) lies beyond the PN-B list
  // cannot get them: the run stops and writes nothing.
  Sily s;
  s.mx = 30;
  Zadanie(9, 1, 1, 1.0, 0.2, {Schemat("G", 1)}, {{s}});
  TZbrojenieObszaru z = ZestawB25(1);
  z.Beton = 12;
  z.WytrzKlasy = 0;
  z.Ecm = 0;
  Zestawy({z});
  ZbrojPlyte(Stan());
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].tekst, "Usuń zupełnie zbrojenie");
  EXPECT_EQ(wiadomosci[0].linia2, "i zadaj na nowo");
  EXPECT_FALSE(Stan().Plik("ZBP", 104).Istnieje());
}

TEST_F(PlytaZelbetowa, PlytaBezWynikowNiczegoNieZapisuje) {
  Sily s;
  s.mx = 30;
  Zadanie(9, 1, 1, 1.0, 0.2, {Schemat("G", 1)}, {{s}});
  std::filesystem::remove(Sciezka("SWP"));
  Zestawy({ZestawB25(1)});
  ZbrojPlyte(Stan());
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].naglowek, "BŁĄD");
  EXPECT_EQ(wiadomosci[0].tekst, "Brak pliku: T.SWP");
  EXPECT_FALSE(Stan().Plik("ZBP", 104).Istnieje());
  EXPECT_EQ(Czytaj<TZbrojenieObszaru>("ZBO").size(), 1u) << "the set file stays";
}

TEST_F(PlytaZelbetowa, StalBezGatunkuDostajeDomyslna) {
  Sily s;
  s.mx = 30;
  Zadanie(9, 1, 1, 1.0, 0.2, {Schemat("G", 1)}, {{s}});
  TZbrojenieObszaru z = ZestawB25(1);
  z.Stal[2] = 0;
  Zestawy({z});
  ZbrojPlyte(Stan());
  const auto zbo = Czytaj<TZbrojenieObszaru>("ZBO");
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(zbo[0].Stal[k], 18);
    EXPECT_EQ(zbo[0].NazwaStali[k].Tekst(), "500");
    EXPECT_EQ(zbo[0].Fyd[k], 420);
  }
  EXPECT_TRUE(Bylo("Została przyjęta stal zbrojenia"));
}

}  // namespace
}  // namespace qd6::wyniki::testy
