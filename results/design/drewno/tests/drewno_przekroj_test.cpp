// The section of a timber bar: the stored description turned into the
// design section, the torsion modulus of rectangles, and the jointed
// sections with the same properties as the section program computes them.
#include <gtest/gtest.h>

#include <cmath>

#include "drewno_zadanie.h"
#include "sections/drewno_zlozone.h"
#include "sections/sekvio.h"
#include "sections/tests/pomoc.h"

namespace qd6::wyniki::testy {
namespace {

class PrzekrojDrewna : public ZadanieDrewna {
 protected:
  // DaneDrewna of one bar with its construction length.
  void Dlugosc(double L) {
    TDaneDrewna r{};
    r.DlugoscKonstrukcyjna = L;
    Stan().Drewno.DaneDrewna = {r};
  }
  const TPrzekrojDrewna& P() const { return Stan().Drewno.Przekroj; }
};

TEST(SkrecanieProstokata, WspolczynnikEtaIWskaznik) {
  struct P {
    double b, h, eta, Wt;
  };
  // Wt = c·d²/(3·eta) with the eta of the side ratio, interpolated between
  // the tabulated ratios 1..10 and 1.07 beyond 10.
  for (const P& p : {P{0.10, 0.20, 1.36, 0.2 * 0.01 / (3 * 1.36)}, P{0.1, 0.1, 1.61, 0.001 / (3 * 1.61)},
                     P{0.01, 0.12, 1.07, 0.12 * 0.0001 / (3 * 1.07)}, P{0.08, 0.20, 1.305, 0.2 * 0.0064 / (3 * 1.305)},
                     P{0.02, 0.20, 1.07, 0.2 * 0.0004 / (3 * 1.07)}}) {
    TPrzekrojDrewna t;
    t.B2 = p.b;
    t.H2 = p.h;
    EXPECT_NEAR(WspolczynnikSkrecania(std::max(p.b, p.h), std::min(p.b, p.h)), p.eta, 1e-12) << p.b << "x" << p.h;
    EXPECT_NEAR(WskaznikSkrecaniaProstokata(t), p.Wt, 1e-12);
  }
  EXPECT_NEAR(0.2 * 0.01 / (3 * 1.36), 0.00049, 1e-6);
}

TEST_F(PrzekrojDrewna, ProstokatStaleZPlikuWskaznikSkrecaniaLiczony) {
  Opis o = Prostokat(10, 20, "10x20");
  o.Wt = 999;
  ZapiszOpis(4, o);
  Dlugosc(0);
  ASSERT_TRUE(CzytajPrzekrojDrewna(Stan(), 4, 1));
  EXPECT_EQ(P().Nazwa, "10x20");
  EXPECT_EQ(P().Ksztalt, 0);
  EXPECT_DOUBLE_EQ(P().B2, 0.10);
  EXPECT_DOUBLE_EQ(P().H2, 0.20);
  EXPECT_NEAR(P().Pole, 0.02, 1e-15);
  EXPECT_NEAR(P().MomentBezwladnosciEf, 0.1 * 0.008 / 12, 1e-15);
  EXPECT_NEAR(P().WskaznikEf, 0.1 * 0.04 / 6, 1e-15);
  EXPECT_NEAR(P().MomentBezwladnosciWzdluz, 0.2 * 0.001 / 12, 1e-15);
  EXPECT_NEAR(P().WskaznikSkrecania, 0.2 * 0.01 / (3 * 1.36), 1e-12);
}

TEST_F(PrzekrojDrewna, BrakPlikuInnyMaterialINiepelnyOpis) {
  Dlugosc(0);
  EXPECT_FALSE(CzytajPrzekrojDrewna(Stan(), 7, 1));
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].naglowek, "BŁĄD");
  EXPECT_EQ(wiadomosci[0].tekst, "Brak pliku z opisem przekroju: 7");
  // A steel section file: false without a message.
  Opis o = Prostokat(10, 20);
  ZapiszOpis(8, o);
  auto r = PlikOpisuPrzekroju(Stan(), 8);
  TRekordPrzekrojuPlik rek{};
  ASSERT_EQ(r.Czytaj(0, rek), StanPliku::Ok);
  rek.UstawRodzajPrzekroju(StronaPrzekroju::Giete);
  ASSERT_EQ(r.Zapisz(0, rek), StanPliku::Ok);
  EXPECT_FALSE(CzytajPrzekrojDrewna(Stan(), 8, 1));
  // A rectangle without its sides, a built-up section with a class beyond
  // the table: not fully described.
  o.teksty[2] = "";
  ZapiszOpis(9, o);
  EXPECT_FALSE(CzytajPrzekrojDrewna(Stan(), 9, 1));
  Opis z = Prostokat(10, 20);
  z.ksztalt = 2;
  z.teksty = {"20 cm", "4 cm", "6 cm", "20 cm", "", "", "", ""};
  z.klasy = {40, 6, 0};
  ZapiszOpis(10, z);
  EXPECT_FALSE(CzytajPrzekrojDrewna(Stan(), 10, 1));
  EXPECT_EQ(wiadomosci.size(), 1u);
}

TEST(LacznikiDrewna, SztywnoscLacznikaIGamma) {
  // C24 on C24 (ρ = 350): Kser = ρ^1.5·d/20 with holes, ρ^1.5·d^0.8/25
  // without, Ku two thirds of it; γ = 1/(1 + π²·E05·A·s/(Ku·L²)) in N and mm.
  const double rho15 = std::pow(350.0, 1.5);
  const double KuOtwory = 2.0 / 3 * rho15 * 8 / 20, KuBez = 2.0 / 3 * rho15 * std::pow(8.0, 0.8) / 25;
  EXPECT_NEAR(KuOtwory, 1746, 1);
  EXPECT_NEAR(KuBez, 922, 1);
  const sekvio::TModulyDrewna c24{11, 7.4, 350};
  // A flange of 80 cm² (8000 mm²), fasteners at 50 mm, span 4 m.
  auto gamma = [](double Ku) { return 1 / (1 + M_PI * M_PI * 7400 * 8000 * 50 / (Ku * 4000.0 * 4000.0)); };
  EXPECT_NEAR(sekvio::GammaLaczenia(80, c24, c24, 8, 50, true, 4, false), gamma(KuOtwory), 1e-12);
  EXPECT_NEAR(sekvio::GammaLaczenia(80, c24, c24, 8, 50, false, 4, false), gamma(KuBez), 1e-12);
}

TEST_F(PrzekrojDrewna, ZlozonyNaZerowejDlugosciJestSztywny) {
  // An I of three boards: flanges 20 x 4 cm, web 6 x 20 cm, all C24, nailed;
  // with construction length 0 the joints count as rigid.
  const Opis z = DwuteownikC24();
  ZapiszOpis(3, z);
  Dlugosc(0);
  ASSERT_TRUE(CzytajPrzekrojDrewna(Stan(), 3, 1));
  EXPECT_DOUBLE_EQ(P().Gamma1, 1);
  EXPECT_DOUBLE_EQ(P().Gamma3, 1);
  // Equal flanges: the web does not shift, both flanges lie 12 cm off.
  EXPECT_NEAR(P().A2Przesuniecie, 0, 1e-15);
  EXPECT_NEAR(P().A1, 0.12, 1e-12);
  EXPECT_NEAR(P().A3, 0.12, 1e-12);
  const double A1 = 0.2 * 0.04;
  const double Iz = 2 * (0.2 * std::pow(0.04, 3) / 12 + A1 * 0.12 * 0.12) + 0.06 * std::pow(0.2, 3) / 12;
  EXPECT_NEAR(P().MomentBezwladnosciEf, Iz, 1e-12);
  EXPECT_NEAR(P().Pole, 2 * A1 + 0.012, 1e-12);
  EXPECT_NEAR(P().PolePasow, 2 * A1, 1e-12);
  EXPECT_NEAR(P().PoleSrodnika, 0.012, 1e-12);
  // With a length the nails give.
  Dlugosc(4);
  ASSERT_TRUE(CzytajPrzekrojDrewna(Stan(), 3, 1));
  EXPECT_LT(P().Gamma1, 1);
  EXPECT_LT(P().MomentBezwladnosciEf, Iz);
  // Glued parts (no fasteners described) act together over any length.
  Opis klejony = z;
  klejony.mechaniczne = false;
  klejony.teksty[6] = klejony.teksty[7] = "";
  klejony.s1 = klejony.s3 = 0;
  ZapiszOpis(3, klejony);
  ASSERT_TRUE(CzytajPrzekrojDrewna(Stan(), 3, 1));
  EXPECT_DOUBLE_EQ(P().Gamma1, 1);
  EXPECT_NEAR(P().MomentBezwladnosciEf, Iz, 1e-12);
}

// The jointed section of the section program and of the design, with the
// same boards, classes, nails and span, have the same properties.
TEST_F(PrzekrojDrewna, TeSameWlasnosciCoProgramPrzekrojow) {
  struct P {
    int rodzina;
    std::vector<std::string> wybor;          // texts of the section program's page
    std::array<std::string, 8> opis;         // texts the design reads
  };
  const std::vector<P> przypadki = {
      {2, {"4 cm", "20 cm", "20 cm", "6 cm"}, {"20 cm", "4 cm", "6 cm", "20 cm", "", "", "6", "6"}},
      {3, {"4", "20", "20", "6", "", "20", "", "4"}, {"20 cm", "4 cm", "6 cm", "20 cm", "20 cm", "4 cm", "6", "6"}},
      {4, {"4", "10", "20", "4", "", "10", "", "4"}, {"10 cm", "4 cm", "4 cm", "20 cm", "10 cm", "4 cm", "6", "6"}},
      {6, {"4", "10", "20", "6", "", "10", "", "4"}, {"10 cm", "4 cm", "6 cm", "20 cm", "10 cm", "4 cm", "6", "6"}},
  };
  for (const P& p : przypadki) {
    sekvio::NowyStanSekvio();
    auto& ok = sekvio::Sekvio().Okno;
    ok.RadioButtonGwozdzie = true;
    ok.SpeedButtonKlasa1 = "C30";
    ok.SpeedButtonKlasaDr = "C24";
    ok.SpeedButtonKlasa3 = "C30";
    ok.EditDl = "4 m";
    const sekvio::Parametry S = sekvio::testy::Zbuduj(sekvio::testy::Wybor(8, p.rodzina, 0, p.wybor));

    Opis z;
    z.ksztalt = p.rodzina;
    z.teksty = p.opis;
    z.klasy = {8, 6, 8};  // C30, C24, C30 of the design's class table
    z.mechaniczne = true;
    z.s1 = z.s3 = 50;
    ZapiszOpis(p.rodzina, z);
    Dlugosc(4);
    ASSERT_TRUE(CzytajPrzekrojDrewna(Stan(), p.rodzina, 1)) << p.rodzina;
    SCOPED_TRACE(p.rodzina);
    EXPECT_NEAR(this->P().Pole * 1e4, S.A, 1e-9 * S.A);
    EXPECT_NEAR(this->P().MomentBezwladnosciEf * 1e8, S.Jx, 1e-9 * S.Jx);
    EXPECT_NEAR(this->P().MomentBezwladnosciWzdluz * 1e8, S.Jy, 1e-9 * S.Jy);
    EXPECT_NEAR(this->P().MomentSkrecania * 1e8, S.Jt, 1e-9 * S.Jt);
    EXPECT_NEAR(this->P().WskaznikEf * 1e6, S.Wcx, 1e-9 * S.Wcx);
    EXPECT_NEAR(this->P().PoleSrodnika * 1e4, S.Avy, 1e-9 * S.Avy);
    EXPECT_NEAR(this->P().PolePasow * 1e4, S.Avx, 1e-9 * S.Avx);
    EXPECT_NEAR(this->P().A2Przesuniecie * 1000, S.yS, 1e-9 + 1e-9 * std::fabs(S.yS));
    EXPECT_GT(this->P().Gamma1, 0);
    EXPECT_LT(this->P().Gamma1, 1);
  }
}

}  // namespace
}  // namespace qd6::wyniki::testy
