// Bar internal forces from result records written as the solver writes
// them: a simply supported beam under uniform load and under a point load,
// and the two-variant design example of the EN and PN-B rules.
#include "results/sily_pretow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "results/czytanie_zadania.h"
#include "results/kombinacje_en.h"
#include "results/warianty.h"
#include "zadanie_testowe.h"

namespace qd6::wyniki::testy {
namespace {

// The record of a bar loaded by py at both ends, with its end forces on
// the bar ends in bar axes: Fy and Mz at the first and the second end.
TWynikPreta Rekord(double py, double Fy1, double Mz1, double Fy2, double Mz2) {
  TWynikPreta r{};
  r.ObciazeniaPrzesla[1] = py;
  r.ObciazeniaPrzesla[4] = py;
  r.SilyPoczatek[1] = Fy1;
  r.SilyPoczatek[5] = Mz1;
  r.SilyKoniec[1] = Fy2;
  r.SilyKoniec[5] = Mz2;
  return r;
}

class SilyPretow : public ZadanieTestowe {
 protected:
  // A beam of span L = 6 m on two supports, one bar.
  void Belka(const std::vector<TWynikPreta>& warianty, const std::vector<TSchematObciazen>& war) {
    Stan().NaglowekZadania.TypModelu = 3;
    Stan().NaglowekZadania.LiczbaSchematow = static_cast<std::int32_t>(war.size());
    Wezly({{0, 0, 0}, {6, 0, 0}});
    Prety({{1, 2}});
    Zapisz("SWB", warianty);
    Zapisz("WAR", war);
    Zapisz("PRS", std::vector<TWynikSchematu>(2 * war.size(), TWynikSchematu{{1e-3, 0, 0, 0, 0, 0}}));
    ZapiszNaglowek();
    ASSERT_TRUE(CzytajZadanieIWyniki(Stan()));
    CzytajAtrybutyWariantow(Stan());
  }
};

TEST_F(SilyPretow, RekordCzytanyJakoSilyWewnetrzne) {
  TWynikPreta r{};
  for (int k = 0; k < 6; ++k) {
    r.SilyPoczatek[k] = 1 + k;
    r.SilyKoniec[k] = 11 + k;
  }
  r.ObciazeniaPrzesla[11] = 7;
  // The byte layout the solver writes: span loads from 16, end forces from 112.
  double d;
  std::memcpy(&d, reinterpret_cast<const char*>(&r) + 16 + 8 * 11, 8);
  EXPECT_EQ(d, 7);
  std::memcpy(&d, reinterpret_cast<const char*>(&r) + 112, 8);
  EXPECT_EQ(d, 1);
  std::memcpy(&d, reinterpret_cast<const char*>(&r) + 160 + 40, 8);
  EXPECT_EQ(d, 16);
  Obciazenia12 q;
  Sily6 p, k;
  CzytajSilyPreta(r, q, p, k);
  EXPECT_EQ(p, (Sily6{-1, 2, 3, 4, 5, -6}));
  EXPECT_EQ(k, (Sily6{11, -12, -13, -14, -15, 16}));
  EXPECT_EQ(q[11], 7);
}

TEST_F(SilyPretow, MomentBelkiObciazonejRownomiernieWDziesieciuPunktach) {
  const double q = 10, L = 6;
  // Reactions qL/2 upward at both ends, no end moments.
  Belka({Rekord(-q, q * L / 2, 0, q * L / 2, 0)}, {Schemat("G", 1)});
  Stan().Menu.CharakterWar = true;
  Stan().BiezacyWariant = 1;
  for (int k = 0; k <= 10; ++k) {
    double x = k * L / 10;
    Sily6 A{}, B{};
    ASSERT_TRUE(SilyPretaWzdluz(Stan(), 1, k / 10.0, A, B));
    EXPECT_NEAR(A[5], q * x * (L - x) / 2, 1e-9) << "x = " << x;
    EXPECT_NEAR(A[1], q * (L / 2 - x), 1e-9) << "x = " << x;
    EXPECT_EQ(B, Sily6{});
  }
  // The intermediate points at a spacing of 0.6 m: nine points inside.
  Stan().OdlegloscRobocza = 0.6;
  UtworzPunktyPosrednie(Stan());
  ASSERT_EQ(Stan().LiczbaPunktowPosrednich, 9);
  ASSERT_TRUE(SilyWewnetrznePretow(Stan()));
  ASSERT_EQ(Stan().SilyPunktowPosrednich.size(), 9u);
  for (int j = 1; j <= 9; ++j) {
    double x = 0.6 * j;
    EXPECT_NEAR(Stan().SilyPunktowPosrednich[j - 1][5], q * x * (L - x) / 2, 1e-4);
  }
  EXPECT_NEAR(Stan().SilyKoncowPretow[0][1], 30, 1e-6);   // Ty at the start
  EXPECT_NEAR(Stan().SilyKoncowPretow[0][7], -30, 1e-6);  // Ty at the end
}

// The intermediate points are bounded. A node 10,000 km away (a damaged
// coordinate) would ask its bar for 2·10^7 points at 0.5 m: it takes
// 10,000, evenly spaced (1e7 / 10001 apart), while the bar of 6 m keeps its
// 11. A spacing that is no positive number is taken as 0.5 (the spacing of
// a 0). 300 bars of 6 m at 1 µm would want 10,000 each, 3 million in all:
// each keeps 500,000 / 300 = 1666 (floor), 499,800 in all.
TEST_F(SilyPretow, PunktyPosrednieMajaGranice) {
  Stan().NaglowekZadania.TypModelu = 4;
  Stan().NaglowekZadania.LiczbaSchematow = 1;
  Wezly({{0, 0, 0}, {6, 0, 0}, {1e7, 0, 0}});
  Prety({{1, 2}, {2, 3}});
  Zapisz("SWB", std::vector<TWynikPreta>(2, TWynikPreta{}));
  Zapisz("WAR", std::vector<TSchematObciazen>{Schemat("G", 1)});
  Zapisz("PRS", std::vector<TWynikSchematu>(3, TWynikSchematu{}));
  ZapiszNaglowek();
  ASSERT_TRUE(CzytajZadanieIWyniki(Stan()));
  for (double odstep : {0.5, 0.0, -3.0, std::nan(""), HUGE_VAL}) {
    SCOPED_TRACE(odstep);
    Stan().OdlegloscRobocza = odstep;
    UtworzPunktyPosrednie(Stan());
    EXPECT_EQ(Stan().OdlegloscRobocza, 0.5);
    ASSERT_EQ(Stan().PunktyPosrednie, (std::vector<std::int32_t>{11, 10000}));
    ASSERT_EQ(Stan().LiczbaPunktowPosrednich, 10011);
    ASSERT_EQ(Stan().WspolrzedneWezlow.size(), 3u + 10011u);
    EXPECT_NEAR(Stan().WspolrzedneWezlow[3 + 11][0], 6 + (1e7 - 6) / 10001, 1e-6);
    EXPECT_NEAR(Stan().WspolrzedneWezlow.back()[0], 6 + (1e7 - 6) * 10000 / 10001, 1e-6);
  }

  std::vector<Punkt3> wezly;
  std::vector<std::pair<int, int>> prety;
  for (int i = 0; i <= 300; ++i) wezly.push_back({6.0 * i, 0, 0});
  for (int i = 1; i <= 300; ++i) prety.push_back({i, i + 1});
  Wezly(wezly);
  Prety(prety);
  Zapisz("SWB", std::vector<TWynikPreta>(300, TWynikPreta{}));
  Zapisz("PRS", std::vector<TWynikSchematu>(301, TWynikSchematu{}));
  ZapiszNaglowek();
  ASSERT_TRUE(CzytajZadanieIWyniki(Stan()));
  Stan().OdlegloscRobocza = 1e-6;
  UtworzPunktyPosrednie(Stan());
  EXPECT_EQ(Stan().LiczbaPunktowPosrednich, 300 * 1666);
  for (std::int32_t k : Stan().PunktyPosrednie) ASSERT_EQ(k, 1666);
}

TEST_F(SilyPretow, SilaSkupionaDajeSkokSilyTnacej) {
  // P = 20 kN at mid-span node 2 of a beam 1-2-3 (two bars of 3 m).
  Stan().NaglowekZadania.TypModelu = 3;
  Stan().NaglowekZadania.LiczbaSchematow = 1;
  Wezly({{0, 0, 0}, {3, 0, 0}, {6, 0, 0}});
  Prety({{1, 2}, {2, 3}});
  Zapisz("SWB", std::vector<TWynikPreta>{Rekord(0, 10, 0, -10, 30), Rekord(0, -10, -30, 10, 0)});
  Zapisz("WAR", std::vector<TSchematObciazen>{Schemat("P", 2)});
  ZapiszNaglowek();
  ASSERT_TRUE(CzytajZadanieIWyniki(Stan()));
  CzytajAtrybutyWariantow(Stan());
  Stan().Menu.CharakterWar = true;
  Stan().BiezacyWariant = 1;
  Sily6 lewy{}, prawy{}, B{};
  ASSERT_TRUE(SilyPretaWariantu(Stan(), 1, false, lewy, B));
  ASSERT_TRUE(SilyPretaWariantu(Stan(), 2, true, prawy, B));
  EXPECT_DOUBLE_EQ(lewy[1], 10);
  EXPECT_DOUBLE_EQ(prawy[1], -10);
  EXPECT_DOUBLE_EQ(lewy[1] - prawy[1], 20);  // the jump equals the force
  EXPECT_DOUBLE_EQ(lewy[5], 30);              // PL/4 on both sides
  EXPECT_DOUBLE_EQ(prawy[5], 30);
}

// A timber beam reinforced by a steel member (a bar with a second member):
// the timber record keeps its shear modulus G = 690 MPa where steel keeps
// nu = 0.3 (G = 210000/2.6 = 80769.2 MPa). The shares of the timber member,
// S1/(S1 + S2) with S = E A, G Ay, G Az, G J, E Iy, E Iz:
//   N  11000·200 / (11000·200 + 210000·20)           = 0.343750
//   Ty 690·200 / (690·200 + 80769.23·10)             = 0.145925
//   Ms 690·1000 / (690·1000 + 80769.23·1)            = 0.895209
//   Mz 11000·166.7 / (11000·166.7 + 210000·40)       = 0.179182
// (Read as nu, 690 would give the timber G = 7.96 MPa and a shear share of
// 0.0020.)
TEST_F(SilyPretow, UdzialyBelkiDrewnianejZeStalowymDrugimPretem) {
  Stan().NaglowekZadania.TypModelu = 6;
  Stan().NaglowekZadania.LiczbaSchematow = 1;
  Wezly({{0, 0, 0}, {4, 0, 0}});
  Prety({{1, 2}});
  std::vector<TDaneSolveraBES> bes = Czytaj<TDaneSolveraBES>("BES");
  bes[0].Dane.Material = 1;
  bes[0].Dane.Przekroj = 1;
  bes[0].Dane.Material2 = 2;
  bes[0].Dane.Przekroj2 = 2;
  Zapisz("BES", bes);
  TMaterial drewno{}, stal{};
  drewno.Rodzaj = MaterialDrewniany;
  drewno.E = 11000;
  drewno.Ni = 690;
  stal.E = 210000;
  stal.Ni = 0.3f;
  Zapisz("MAT", std::vector<TMaterial>{drewno, stal});
  TPrzekroj p1{}, p2{};
  p1.A = 200, p1.Ay = 200, p1.Az = 200, p1.Jx = 1000, p1.Jy = 666.7, p1.Jz = 166.7;
  p2.A = 20, p2.Ay = 10, p2.Az = 10, p2.Jx = 1, p2.Jy = 400, p2.Jz = 40;
  Zapisz("PRZ", std::vector<TPrzekroj>{p1, p2});
  TWynikPreta r{};
  r.SilyPoczatek[0] = -100;  // N = 100 at the start
  r.SilyPoczatek[1] = 10;    // Ty
  r.SilyPoczatek[3] = 5;     // Ms
  r.SilyPoczatek[5] = -8;    // Mz = 8
  Zapisz("SWB", std::vector<TWynikPreta>{r});
  Zapisz("WAR", std::vector<TSchematObciazen>{Schemat("G", 1)});
  ZapiszNaglowek();
  ASSERT_TRUE(CzytajZadanieIWyniki(Stan()));
  CzytajAtrybutyWariantow(Stan());
  Stan().BiezacyWariant = 1;
  Sily6 A{}, B{};
  ASSERT_TRUE(SilyPretaWariantu(Stan(), 1, true, A, B));
  EXPECT_NEAR(A[0], 100 * 0.343750, 1e-4);
  EXPECT_NEAR(A[1], 10 * 0.145925, 1e-4);
  EXPECT_NEAR(A[3], 5 * 0.895209, 1e-4);
  EXPECT_NEAR(A[5], 8 * 0.179182, 1e-4);
  // The steel member takes the rest.
  Stan().Menu.DrugiePrety = true;
  ASSERT_TRUE(SilyPretaWariantu(Stan(), 1, true, A, B));
  EXPECT_NEAR(A[1], 10 * (1 - 0.145925), 1e-4);
}

// G gives 45 kNm and Q 30 kNm at mid-span (q = 10 and q = 20/3 kN/m).
class DwaWarianty : public SilyPretow {
 protected:
  void SetUp() override {
    SilyPretow::SetUp();
    const double qg = 10, qq = 20.0 / 3;
    Belka({Rekord(-qg, 3 * qg, 0, 3 * qg, 0), Rekord(-qq, 3 * qq, 0, 3 * qq, 0)},
          {Schemat("G", 1, 1.1f, 0.9f), Schemat("Q", 2, 1.3f, 1.3f)});
  }
  double MomentWPolowie(Sily6* min = nullptr) {
    Sily6 A{}, B{};
    EXPECT_TRUE(SilyPretaWzdluz(Stan(), 1, 0.5, A, B));
    if (min) *min = B;
    return A[5];
  }
};

TEST_F(DwaWarianty, MnoznikiPNBIWspolczynnikiENWariantu) {
  Stan().Menu.ObliczenWar = true;
  Stan().BiezacyWariant = 1;
  Stan().Menu.WgPNB = true;
  EXPECT_NEAR(MomentWPolowie(), 1.1 * 45, 1e-5);
  Stan().Menu.WgPNB = false;
  Stan().Menu.WgPNEN = true;
  EXPECT_NEAR(MomentWPolowie(), 1.35 * 45, 1e-9);
  Stan().BiezacyWariant = 2;
  EXPECT_NEAR(MomentWPolowie(), 1.5 * 30, 1e-9);
}

TEST_F(DwaWarianty, ObwiedniaAutomatEN610aI610b) {
  Stan().BiezacyWariant = 0;
  Stan().Menu.AutomatEN = true;
  Sily6 mn{};
  // 6.10a: 1.35*45 + 1.5*0.7*30 = 92.25; 6.10b: 0.85*1.35*45 + 1.5*30 = 96.6375.
  EXPECT_NEAR(MomentWPolowie(&mn), 96.6375, 1e-9);
  EXPECT_EQ(Stan().WzorMaksimum[5], 0);
  EXPECT_NEAR(mn[5], 45, 1e-9);  // G alone with factor 1.0
}

TEST_F(DwaWarianty, ObwiedniaSumowaniePNB) {
  Stan().BiezacyWariant = 0;
  Stan().Menu.SumujObw = true;
  Sily6 mn{};
  EXPECT_NEAR(MomentWPolowie(&mn), 1.1 * 45 + 1.3 * 30, 1e-5);  // 88.5
  EXPECT_NEAR(mn[5], 0.9 * 45, 1e-5);                          // 40.5
}

TEST_F(DwaWarianty, KombinacjaENJakoWariantDodany) {
  std::vector<TKombinacjaEN> s(2, TKombinacjaEN{});
  s[0].NumerSkladnika = 1;
  s[0].MnoznikObciazenia = 1.35;
  s[0].WspolczynnikRedukcyjny = 0.85;
  s[1].NumerSkladnika = 2;
  s[1].Wiodacy = 1;
  s[1].MnoznikObciazenia = 1.5;
  s[1].WspolczynnikRedukcyjny = 1.0;
  ASSERT_EQ(ZapiszNowaKombinacje(Stan(), "6.10b", s), 3);
  auto dod = Czytaj<TWariantDodany>("DOD");
  ASSERT_EQ(dod.size(), 2u);
  EXPECT_EQ(dod[0].Mnoznik, static_cast<float>(1.35 * 0.85));
  EXPECT_EQ(Czytaj<TNaglowekZadania>("OGL")[0].LiczbaWariantowDodanych, 1);
  EXPECT_EQ(Czytaj<TSchematObciazen>("WAR")[2].Atrybut, 5);
  Stan().BiezacyWariant = 3;
  Stan().Menu.CharakterWar = true;
  EXPECT_NEAR(MomentWPolowie(), 1.1475f * 45 + 1.5 * 30, 1e-5);
  // Choice among the EN combinations takes it.
  Stan().BiezacyWariant = 0;
  Stan().Menu.SumujObw = false;
  Stan().Menu.WyborKombEN = true;
  Stan().AtrybutWyboru = 5;
  EXPECT_NEAR(MomentWPolowie(), 1.1475f * 45 + 1.5 * 30, 1e-5);
}

TEST_F(SilyPretow, ObwiedniaMaksimaIMinimaWOsobnychPolowach) {
  Belka({Rekord(-10, 30, 0, 30, 0), Rekord(10, -30, 0, -30, 0)}, {Schemat("A", 2), Schemat("B", 2)});
  Stan().Menu.ObliczenObw = false;
  Stan().Menu.CharakterObw = true;
  Stan().BiezacyWariant = 0;
  Stan().OdlegloscRobocza = 3.0;  // one point at mid-span
  UtworzPunktyPosrednie(Stan());
  ASSERT_TRUE(SilyWewnetrznePretow(Stan()));
  ASSERT_EQ(Stan().SilyKoncowPretow.size(), 2u);
  ASSERT_EQ(Stan().SilyPunktowPosrednich.size(), 2u);
  EXPECT_NEAR(Stan().SilyPunktowPosrednich[0][5], 45, 1e-4);
  EXPECT_NEAR(Stan().SilyPunktowPosrednich[1][5], -45, 1e-4);
  EXPECT_NEAR(Stan().SilyKoncowPretow[0][1], 30, 1e-6);
  EXPECT_NEAR(Stan().SilyKoncowPretow[1][1], -30, 1e-6);
}

// More bars than one slice of the envelope's reading holds (the last slice
// partial): every bar gets the envelope of its own records, and a single
// variant its own block.
TEST_F(SilyPretow, ObwiedniaWieluPretowCzytanychPorcjami) {
  constexpr int Prety_ = 1100, V = 3;
  // N of bar b in variant v at both ends: 10 (v - 2) + b mod 5.
  auto N = [](int v, int b) { return 10.0 * (v - 2) + b % 5; };
  std::vector<TWynikPreta> swb(static_cast<std::size_t>(Prety_) * V);
  for (int v = 1; v <= V; ++v)
    for (int b = 0; b < Prety_; ++b) {
      TWynikPreta& r = swb[static_cast<std::size_t>(v - 1) * Prety_ + b];
      r = TWynikPreta{};
      r.SilyPoczatek[0] = -N(v, b);  // the first end's N is read with its sign turned
      r.SilyKoniec[0] = N(v, b);
    }
  std::vector<Punkt3> wezly;
  std::vector<std::pair<int, int>> prety;
  for (int i = 0; i <= Prety_; ++i) wezly.push_back({1.0 * i, 0, 0});
  for (int b = 1; b <= Prety_; ++b) prety.push_back({b, b + 1});
  Stan().NaglowekZadania.TypModelu = 3;
  Stan().NaglowekZadania.LiczbaSchematow = V;
  Wezly(wezly);
  Prety(prety);
  Zapisz("SWB", swb);
  Zapisz("WAR", std::vector<TSchematObciazen>{Schemat("A", 2), Schemat("B", 2), Schemat("C", 2)});
  Zapisz("PRS", std::vector<TWynikSchematu>((Prety_ + 1) * V, TWynikSchematu{{1e-3, 0, 0, 0, 0, 0}}));
  ZapiszNaglowek();
  ASSERT_TRUE(CzytajZadanieIWyniki(Stan()));
  CzytajAtrybutyWariantow(Stan());
  Stan().OdlegloscRobocza = 5.0;  // 1 m bars: no intermediate points
  UtworzPunktyPosrednie(Stan());
  Stan().Menu.ObliczenObw = false;
  Stan().Menu.CharakterObw = true;
  Stan().BiezacyWariant = 0;
  ASSERT_TRUE(SilyWewnetrznePretow(Stan()));
  ASSERT_EQ(Stan().SilyKoncowPretow.size(), 2u * Prety_);
  for (int b = 0; b < Prety_; ++b) {
    // Summation of variable variants: the positive values to the maximum,
    // the negative ones to the minimum.
    double mx = 0, mn = 0;
    for (int v = 1; v <= V; ++v) (N(v, b) > 0 ? mx : mn) += N(v, b);
    SCOPED_TRACE("bar " + std::to_string(b + 1));
    EXPECT_FLOAT_EQ(Stan().SilyKoncowPretow[b][0], static_cast<float>(mx));
    EXPECT_FLOAT_EQ(Stan().SilyKoncowPretow[b][6], static_cast<float>(mx));
    EXPECT_FLOAT_EQ(Stan().SilyKoncowPretow[Prety_ + b][0], static_cast<float>(mn));
    EXPECT_FLOAT_EQ(Stan().SilyKoncowPretow[Prety_ + b][6], static_cast<float>(mn));
  }
  Stan().Menu.CharakterWar = true;
  Stan().BiezacyWariant = 3;
  ASSERT_TRUE(SilyWewnetrznePretow(Stan()));
  ASSERT_EQ(Stan().SilyKoncowPretow.size(), static_cast<std::size_t>(Prety_));
  for (int b : {0, 511, 512, 1023, 1024, Prety_ - 1}) EXPECT_FLOAT_EQ(Stan().SilyKoncowPretow[b][6], N(3, b)) << b;
}

TEST_F(SilyPretow, PunktyPosrednieWedlugOdstepu) {
  struct P {
    double dlugosc;
    int punkty;
  };
  for (P p : {P{2.0, 3}, P{2.1, 4}, P{0.5, 0}, P{0.4, 0}}) {
    NowyStan();
    Stan().NaglowekZadania.LiczbaWezlowSolvera = 2;
    Stan().WspolrzedneWezlow = {{0, 0, 0}, {p.dlugosc, 0, 0}};
    TPret b{};
    b.Wezel1 = 1;
    b.Wezel2 = 2;
    Stan().ElementyPretowe = {b};
    UtworzPunktyPosrednie(Stan());
    EXPECT_EQ(Stan().LiczbaPunktowPosrednich, p.punkty) << p.dlugosc;
    if (p.punkty > 0) {
      EXPECT_NEAR(Stan().WspolrzedneWezlow[2][0], p.dlugosc / (p.punkty + 1), 1e-12);
    }
  }
}

TEST_F(SilyPretow, UszkodzonyPlikWynikowPretowZglaszaBlad) {
  Belka({Rekord(-10, 30, 0, 30, 0)}, {Schemat("A", 1), Schemat("B", 1)});  // one block for two variants
  const auto rozmiar = std::filesystem::file_size(Sciezka("SWB"));
  Stan().BiezacyWariant = 0;
  wiadomosci.clear();
  EXPECT_FALSE(SilyWewnetrznePretow(Stan()));
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].naglowek, "BŁĄD");
  EXPECT_EQ(wiadomosci[0].tekst, "Zadanie zniszczone");
  EXPECT_EQ(wiadomosci[0].linia2, "T.SWB");
  EXPECT_TRUE(Stan().SilyKoncowPretow.empty());
  Sily6 A{}, B{};
  EXPECT_FALSE(SilyPretaWzdluz(Stan(), 1, 0.5, A, B));
  EXPECT_EQ(wiadomosci.size(), 1u);  // reported once
  EXPECT_EQ(std::filesystem::file_size(Sciezka("SWB")), rozmiar);
}

}  // namespace
}  // namespace qd6::wyniki::testy

namespace qd6::wyniki::testy {
namespace {

// A plate of two triangles over the unit square, 1-2-3 and 1-3-4, shown.
Wyniki& DwaTrojkaty() {
  NowyStan();
  Wyniki& w = Stan();
  w.NaglowekZadania.TypModelu = 9;
  w.NaglowekZadania.LiczbaWezlowSolvera = 4;
  w.WspolrzedneWezlow = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  w.WidoczneWezly.assign(4, 1);
  TElementPlaski a{}, b{};
  a.Wezly[0] = 1, a.Wezly[1] = 2, a.Wezly[2] = 3;
  b.Wezly[0] = 1, b.Wezly[1] = 3, b.Wezly[2] = 4;
  w.ElementyPlaskie = {a, b};
  w.WidocznePlaskie.assign(2, 1);
  return w;
}

TEST_F(SilyPretow, KrawedzieSwobodneDwochTrojkatow) {
  Wyniki& w = DwaTrojkaty();
  WyznaczKrawedzieBrzegowe(Stan(), false);
  using K = std::array<std::int32_t, 2>;
  EXPECT_EQ(w.KrawedzieSwobodne, (std::vector<K>{{1, 2}, {1, 4}, {2, 3}, {3, 4}}));
  w.FragmentZelbetowy = true;
  WyznaczKrawedzieBrzegowe(Stan(), false);
  EXPECT_EQ(w.KrawedzieSwobodne.size(), 8u);  // each free edge from both ends
}

// The subgrade layer shows only the plane elements that pass the value
// range filter: with element 2 filtered out the free edges are those of
// element 1 alone; with "GlebokoscCalki" ticked, or another layer shown,
// the filter hides nothing.
TEST_F(SilyPretow, FiltrZakresuUkrywaElementyWarstwyPodloza) {
  Wyniki& w = DwaTrojkaty();
  w.FiltrZakresuPlaskich = {1, 0};
  using K = std::array<std::int32_t, 2>;
  const std::vector<K> oba{{1, 2}, {1, 4}, {2, 3}, {3, 4}};
  WyznaczKrawedzieBrzegowe(Stan(), false);
  EXPECT_EQ(w.KrawedzieSwobodne, oba);
  w.Warstwa.Podloze = true;
  WyznaczKrawedzieBrzegowe(Stan(), false);
  EXPECT_EQ(w.KrawedzieSwobodne, (std::vector<K>{{1, 2}, {1, 3}, {2, 3}}));
  EXPECT_TRUE(ElementPlaskiWidoczny(Stan(), 1));
  EXPECT_FALSE(ElementPlaskiWidoczny(Stan(), 2));
  w.Menu.GlebokoscCalki = true;
  WyznaczKrawedzieBrzegowe(Stan(), false);
  EXPECT_EQ(w.KrawedzieSwobodne, oba);
}

TEST_F(SilyPretow, NaprezeniaPrzekrojuIObrot) {
  NowyStan();
  Stan().NaglowekZadania.TypModelu = 6;
  TPrzekroj p{};
  p.A = 100;   // cm2
  p.Jy = 1e4;  // cm4
  p.Jz = 2e4;
  p.Az = 40;
  p.Ws = 50;
  Stan().PunktyNaprezen = {{10, 0, 1}, {-10, 0, 1}, {0, 5, 1}};
  std::array<double, 8> s{};
  std::array<double, 3> d{};
  double mx = 0, mn = 0;
  std::int32_t n = 0;
  // N = 100 kN, My = 20 kNm, Ty = 5 kN, Tz = 8 kN, Ms = 1 kNm.
  ASSERT_TRUE(NaprezeniaWPrzekroju(Stan(), {100, 5, 8, 1, 20, 0}, p, s, d, mx, mn, n));
  EXPECT_EQ(n, 3);
  EXPECT_NEAR(s[0], 10 - 2, 1e-12);  // 10 N/A - 100 z My / Iy, MPa
  EXPECT_NEAR(s[1], 10 + 2, 1e-12);
  EXPECT_NEAR(mx, 12, 1e-12);
  EXPECT_NEAR(mn, 8, 1e-12);
  EXPECT_EQ(d[0], -1);               // no shear area for Ty
  EXPECT_NEAR(d[1], 10 * 8.0 / 40, 1e-12);
  EXPECT_NEAR(d[2], 1000 * 1.0 / 50, 1e-12);
  Stan().NaglowekZadania.TypModelu = 1;
  p.A = 0;
  EXPECT_FALSE(NaprezeniaWPrzekroju(Stan(), {100, 0, 0, 0, 0, 0}, p, s, d, mx, mn, n));
  EXPECT_EQ(s[0], 0);
  // A quarter turn exchanges the two axes of the section.
  p.A = 100;
  TPrzekroj o{};
  ObrocPrzekrojPreta(Stan(), p, 1, o);
  EXPECT_EQ(o.Jy, 2e4);
  EXPECT_EQ(o.Ay, 40);
  EXPECT_NEAR(o.KatOsiGlownych, M_PI / 2, 1e-12);
  EXPECT_NEAR(Stan().PunktyNaprezen[2][0], 5, 1e-12);
  EXPECT_NEAR(Stan().PunktyNaprezen[2][1], 0, 1e-12);
}

TEST_F(SilyPretow, ObrotTensoraZachowujeNiezmienniki) {
  const double X = 10, Y = 2, S = 3;
  for (double kat : {0.3, 1.1, -0.7}) {
    double Xp, Yp, Sp;
    RzutujSilyNaPrzekroj(Stan(), 1, Xp, kat, X, Y, S, Yp, Sp);
    EXPECT_NEAR(Xp + Yp, X + Y, 1e-12);
    EXPECT_NEAR(Xp * Yp - Sp * Sp, X * Y - S * S, 1e-12);
  }
  double Xp, Yp, Sp;
  RzutujSilyNaPrzekroj(Stan(), 1, Xp, M_PI / 2, X, Y, S, Yp, Sp);
  EXPECT_NEAR(Xp, Y, 1e-12);
  EXPECT_NEAR(Yp, X, 1e-12);
}

// A shell's plane tensor shown in the common coordinate system: one
// triangle, whose local x runs from its first node to its second, and a
// common system given by three points. Expected values by the textbook
// rotation of a plane tensor (sx' = (sx+sy)/2 + (sx-sy)/2 cos 2t + txy sin 2t,
// txy' = -(sx-sy)/2 sin 2t + txy cos 2t) or, for the turned-over plane, by
// reading the components along the element's own axes.
TEST_F(SilyPretow, PowlokaWeWspolnymUkladzie) {
  const double c30 = std::sqrt(3.0) / 2, s30 = 0.5;
  struct Przypadek {
    const char* nazwa;
    std::vector<std::array<double, 3>> wezly;  // the triangle's three nodes
    std::vector<std::array<double, 3>> uklad;  // the common system's points
    double kat;                                // the angle handed in (ignored)
    double X, Y, S;                            // expected in the common axes
  };
  // The tensor in the element's axes: sx = 10, sy = 4, txy = 2.
  const std::vector<Przypadek> przypadki = {
      {"common x at 30 deg to the element's x, same plane",
       {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, 0}, {c30, s30, 0}, {-s30, c30, 0}}, 0,
       7 + 3 * 0.5 + 2 * c30, 7 - 3 * 0.5 - 2 * c30, -3 * c30 + 2 * 0.5},
      {"the angle of the read-out is not applied", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}},
       {{5, 5, 0}, {5 + 2 * c30, 5 + 2 * s30, 0}, {5 - s30, 5 + c30, 0}}, 0.7,
       7 + 3 * 0.5 + 2 * c30, 7 - 3 * 0.5 - 2 * c30, -3 * c30 + 2 * 0.5},
      // A vertical element in the XZ plane with its x along global Z; the
      // common x along global X, its y along Z: the element's y is the
      // common x and its x the common y, the element seen from the back.
      {"element in XZ plane, axes exchanged", {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}},
       {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, 0, 4, 10, 2},
      // A tilted plane (through the X axis, rising 45 deg in Y-Z); the
      // element's x along the plane's slope line, the common x along
      // global X: a quarter turn within the plane.
      {"tilted plane, a quarter turn", {{0, 0, 0}, {0, 1, 1}, {-1, 0, 0}},
       {{0, 0, 0}, {1, 0, 0}, {0, 1, 1}}, 0, 4, 10, -2},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    NowyStan();
    Wyniki& w = Stan();
    w.NaglowekZadania.TypModelu = 10;
    w.WspolrzedneWezlow = p.wezly;
    TElementPlaski a{};
    a.Wezly[0] = 1, a.Wezly[1] = 2, a.Wezly[2] = 3;
    w.ElementyPlaskie = {a};
    w.Plaskie.WspolnyUklad = p.uklad;
    w.Plaskie.WspolnyUklad.push_back({0, 0, 0});  // the axes-drawing record
    double Xp = 0, Yp = 0, Sp = 0;
    RzutujSilyNaPrzekroj(Stan(), 1, Xp, p.kat, 10, 4, 2, Yp, Sp);
    EXPECT_NEAR(Xp, p.X, 1e-12);
    EXPECT_NEAR(Yp, p.Y, 1e-12);
    EXPECT_NEAR(Sp, p.S, 1e-12);
  }
  // Without the common system the shell's tensor turns by the angle only.
  Stan().Plaskie.WspolnyUklad.clear();
  double Xp = 0, Yp = 0, Sp = 0;
  RzutujSilyNaPrzekroj(Stan(), 1, Xp, 0, 10, 4, 2, Yp, Sp);
  EXPECT_EQ(Xp, 10);
  EXPECT_EQ(Yp, 4);
  EXPECT_EQ(Sp, 2);
}

TEST_F(SilyPretow, UkladPodporyZKatowIPunktow) {
  NowyStan();
  std::array<double, 9> M{};
  TUkladWezla u{};
  u.Rodzaj = RodzajUkladuWezla::Katy;
  EXPECT_TRUE(UkladLokalnyPodpory(Stan(), u, M));
  EXPECT_EQ(M, (std::array<double, 9>{1, 0, 0, 0, 1, 0, 0, 0, 1}));
  u.KatZ = 90;
  ASSERT_TRUE(UkladLokalnyPodpory(Stan(), u, M));
  EXPECT_NEAR(M[1], -1, 1e-12);
  EXPECT_NEAR(M[3], 1, 1e-12);
  // By two points: collinear points give no frame.
  Stan().WspolrzedneWezlow = {{0, 0, 0}};
  Stan().IndeksyWezlow = {0, 1};
  u = TUkladWezla{};
  u.Wezel = 1;
  u.Rodzaj = RodzajUkladuWezla::DwaPunkty;
  u.Punkt1[0] = 1;
  u.Punkt2[0] = 2;
  EXPECT_FALSE(UkladLokalnyPodpory(Stan(), u, M));
  u.Punkt2[0] = 0;
  u.Punkt2[1] = 1;
  ASSERT_TRUE(UkladLokalnyPodpory(Stan(), u, M));
  EXPECT_NEAR(M[0], 1, 1e-12);  // first column along node -> first point
  EXPECT_NEAR(M[8], 1, 1e-12);  // normal along Z
}

}  // namespace
}  // namespace qd6::wyniki::testy
