// Cables in the non-linear statics along the whole road: a tension-only bar
// with pretension, judged by its axial force in every iteration of the real
// Kalder6, the results read back against the closed forms of the state the
// iteration must end in.
//
// Units: E in MPa x 1000 = kPa, A in cm2 / 1e4 = m2, J in cm4 / 1e8 = m4.
#include "solver/tests/droga/droga.h"

#include "common/rekordy_obciazen.h"

namespace qd6::droga {
namespace {

class Ciegna : public TestDrogi {
 protected:
  // A simple beam of L = 6 m (plane frame in XZ, EI = 6000 kNm2, nodes 1,
  // 2, 3) hung at its middle from a cable of h = 3 m (EA = 2e5 kN) to the
  // fixed node 4 above. `rodzaj`: the cable's kind, `sila` its force T.
  void Belka(std::uint8_t rodzaj, float sila) {
    Wlasciwosci(200000, 0.3, 0, 10, 3000, 3000, 3000);
    TPret ciegno = Pret(2, 4);
    ciegno.RodzajPreta = rodzaj;
    ciegno.DlugoscKonstrukcyjna = sila;
    Zapisz(4, {{0, 0, 0}, {3, 0, 0}, {6, 0, 0}, {3, 0, 3}}, {Pret(1, 2), Pret(2, 3), ciegno}, {},
           {Podpora(1, 1, {0, 2}), Podpora(3, 1, {2}), Podpora(4, 1, {0, 2, 4})});
  }
  // Two such beams side by side in one model (nodes 1 .. 4 and 5 .. 8),
  // each hung at its middle (node 2, node 6) from a cable of bar kind 3 and
  // EA = 1000 kN (bars 3 and 6); bar 7, of the cables' section, ties the
  // two into one model and between two supported ends, with no horizontal
  // load, carries nothing. `podpory` are further supports. Each middle is
  // loaded by P down, and cables 3 and 6 are to carry F1 and F2 (.MON).
  void DwieBelkiNaLinkach(double P, double F1, double F2, const std::vector<TPodpora>& podpory = {}) {
    Wlasciwosci(200000, 0.3, 0, 10, 3000, 3000, 3000);
    std::vector<TPrzekroj> przekroje;
    ASSERT_EQ(this->P().PRZ.CzytajWszystkie(przekroje), StanPliku::Ok);
    TPrzekroj linka{};
    linka.A = 0.05;
    linka.Jx = linka.Jy = linka.Jz = 1e-3;  // EI = 2e-3 kNm2: no bending to speak of
    przekroje.push_back(linka);
    EXPECT_EQ(this->P().PRZ.ZapiszWszystkie(przekroje), StanPliku::Ok);
    auto Linka = [](int a, int b, std::uint8_t rodzaj) {
      TPret c = Pret(a, b);
      c.RodzajPreta = rodzaj;
      c.Przekroj = 2;
      return c;
    };
    std::vector<TPodpora> pod{Podpora(1, 1, {0, 2}), Podpora(3, 1, {2}), Podpora(4, 1, {0, 2, 4}),
                              Podpora(5, 1, {0, 2}), Podpora(7, 1, {2}), Podpora(8, 1, {0, 2, 4})};
    pod.insert(pod.end(), podpory.begin(), podpory.end());
    Zapisz(4, {{0, 0, 0}, {3, 0, 0}, {6, 0, 0}, {3, 0, 3}, {10, 0, 0}, {13, 0, 0}, {16, 0, 0}, {13, 0, 3}},
           {Pret(1, 2), Pret(2, 3), Linka(2, 4, 3), Pret(5, 6), Pret(6, 7), Linka(6, 8, 3), Linka(3, 5, 0)}, {}, pod);
    TSchematObciazen s = Schemat();
    s.SilySkupione = 1;
    s.Naciagi = 1;
    Schematy({s});
    EXPECT_EQ(this->P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(2, {0, 0, -static_cast<float>(P)}),
                                                                       Sila(6, {0, 0, -static_cast<float>(P)})}),
              StanPliku::Ok);
    std::vector<TNaciag> mon(2, TNaciag{});
    mon[0].Pret = 3, mon[1].Pret = 6;
    mon[0].Wartosc = static_cast<float>(F1), mon[1].Wartosc = static_cast<float>(F2);
    for (auto& m : mon) m.Schemat = 1, m.Sila = 1;
    EXPECT_EQ(this->P().MON.ZapiszWszystkie(mon), StanPliku::Ok);
  }
  static constexpr double kL = 6, kh = 3, kEI = 6000, kEA = 2e5;
  static constexpr double kb = 48 * kEI / (kL * kL * kL), kc = kEA / kh;
};

// The cable pretensioned by T0 = 20 kN in both cases. Case 1, P = 100 kN
// down at the middle: the cable stays taut, the middle settles by
// (P - T0) / (kb + kc) with kb = 48 EI / L^3 and kc = EA / h, and the cable
// carries T0 + kc w. Case 2, the same P up: the cable would be compressed,
// so it goes slack, gives back its pretension and the beam lifts as the
// simple beam alone, P / kb (75 mm), with no force in the cable.
TEST_F(Ciegna, NaciagnieteCiegnoNapinaSieLubLuzuje) {
  const double P = 100, T0 = 20;
  Belka(3, 0);
  TSchematObciazen s = Schemat();
  s.SilySkupione = 1;
  s.Naciagi = 1;
  Schematy({s, s});
  EXPECT_EQ(this->P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(2, {0, 0, -static_cast<float>(P)}, {}, 1),
                                                                     Sila(2, {0, 0, static_cast<float>(P)}, {}, 2)}),
            StanPliku::Ok);
  std::vector<TNaciag> mon(2, TNaciag{});
  for (int v = 0; v < 2; ++v) {
    mon[v].Pret = 3;
    mon[v].Schemat = v + 1;
    mon[v].Sila = 1;
    mon[v].Wartosc = static_cast<float>(T0);
  }
  EXPECT_EQ(this->P().MON.ZapiszWszystkie(mon), StanPliku::Ok);
  OpcjeObliczen(RodzajObliczenZadania::StatykaNieliniowa, 20, "0,01");
  ASSERT_NO_FATAL_FAILURE(LiczIteracyjnie(0.01, 2));
  const Wyniki w = Wczytaj(2);
  const double w1 = (P - T0) / (kb + kc);
  EXPECT_TRUE(Blisko(w.U(2, 2, 1), -w1, 1e-4));
  EXPECT_TRUE(Blisko(std::fabs(w.Pret(3, 1).SilyPoczatek[0]), T0 + kc * w1, 1e-4));
  EXPECT_TRUE(Blisko(w.U(2, 2, 2), P / kb, 1e-4));
  EXPECT_NEAR(w.Pret(3, 2).SilyPoczatek[0], 0, 1e-6);
  EXPECT_TRUE(Blisko(w.R(4, 2, 1), T0 + kc * w1, 1e-4));
  EXPECT_NEAR(w.R(4, 2, 2), 0, 1e-6);
}

// Cable kinds without pretension under the uplift P of 100 kN, which would
// compress the hanger by P kc / (kb + kc): a cable of kind 3 with force 0
// and a cable of kind 2 whose Euler force (pi^2 EI / h^2 = 6580 kN) is far
// beyond that. The first goes slack, the second stays and carries it.
TEST_F(Ciegna, CiegnoSciskaneWedlugRodzaju) {
  const double P = 100;
  struct Przypadek {
    const char* nazwa;
    std::uint8_t rodzaj;
    double ugiecie, sila;
  } przypadki[] = {
      {"ciegno rozciagane", 3, P / kb, 0},
      {"ciegno z sila Eulera", 2, P / (kb + kc), P * kc / (kb + kc)},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    TearDown();
    SetUp();
    Belka(p.rodzaj, 0);
    TSchematObciazen s = Schemat();
    s.SilySkupione = 1;
    Schematy({s});
    EXPECT_EQ(this->P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(2, {0, 0, static_cast<float>(P)})}),
              StanPliku::Ok);
    OpcjeObliczen(RodzajObliczenZadania::StatykaNieliniowa, 20, "0,01");
    ASSERT_NO_FATAL_FAILURE(LiczIteracyjnie(0.01));
    const Wyniki w = Wczytaj(1);
    EXPECT_TRUE(Blisko(w.U(2, 2), p.ugiecie, 1e-4));
    EXPECT_NEAR(std::fabs(w.Pret(3).SilyPoczatek[0]), p.sila, 1e-4 * P);
  }
}

// The selection of initial cable tensions (kind 4): two beams as above, side
// by side in one model, each hung at its middle from a cable of its own
// section, EA = 2e5 kPa x 0.05e-4 m2 = 1000 kN over h = 3 m (kc = 333.3
// kN/m), each under P = 100 kN down at the middle. The cables of bars 3 and
// 6 are to carry F = 60 and 100 kN. By compatibility the beam carries
// P - F at its middle, so it settles by (P - F) / kb (30 mm and 0), and the
// cable, stretched by that much, needs the initial force T0 = F - kc (P -
// F) / kb: 50 kN, a correction of -10 kN, and 100 kN, none. The cable
// already at its force must not end the iteration for the other: both end
// within the accuracy of 0.01 %.
//
// The iteration, by hand: from T0 = F the first cable carries F + kc (P -
// F) / (kb + kc) = 68 kN, 13.33 % off; each correction F - |N| leaves kc /
// (kb + kc) = 0.2 of the error, so the deviations are 13.33, 2.667, 0.5333,
// 0.1067, 0.02133 and 0.004267 %: six iterations, of which the window shows
// the last five, numbered by their place, with two decimals.
TEST_F(Ciegna, DoborNaciagowDoSilZadanych) {
  const double P = 100, F1 = 60, F2 = 100, kc = 1000 / kh;
  ASSERT_NO_FATAL_FAILURE(DwieBelkiNaLinkach(P, F1, F2));
  OpcjeObliczen(RodzajObliczenZadania::NaciagiCiegien, 30, "0,01");
  ASSERT_NO_FATAL_FAILURE(Oblicz());
  const auto k = Kalder6(
      "expect TFormSolver.LabelIter1 2. 2,67%\n"
      "expect TFormSolver.LabelIter2 3. 0,53%\n"
      "expect TFormSolver.LabelIter3 4. 0,11%\n"
      "expect TFormSolver.LabelIter4 5. 0,02%\n"
      "expect TFormSolver.LabelIter5 6. 0,00%\n");
  ASSERT_EQ(k.kod, 0) << k.bledy;
  EXPECT_EQ(PlikiTymczasowe(), std::vector<std::string>{});
  std::ifstream ite(folder_ / "Test.ITE");
  std::string linia;
  ASSERT_TRUE(std::getline(ite, linia));
  const LiniaITE l = Rozbierz(linia);
  EXPECT_EQ(l.przebieg, 1);
  EXPECT_EQ(l.iteracje, 6);
  EXPECT_NEAR(l.ostatnia, 0.0, 0.005);
  const Wyniki w = Wczytaj(1);
  EXPECT_TRUE(Blisko(w.U(2, 2), -(P - F1) / kb, 1e-3));
  EXPECT_NEAR(w.U(6, 2), 0, 1e-3 * (P - F1) / kb);
  EXPECT_TRUE(Blisko(std::fabs(w.Pret(3).SilyPoczatek[0]), F1, 1e-4));
  EXPECT_TRUE(Blisko(std::fabs(w.Pret(6).SilyPoczatek[0]), F2, 1e-4));
  EXPECT_TRUE(Blisko(w.R(4, 2), F1, 1e-4));
  std::vector<TKorektaNaciagu> kor;
  ASSERT_EQ(PlikZadania(Plik("KOR"), sizeof(TKorektaNaciagu)).CzytajWszystkie(kor), StanPliku::Ok);
  ASSERT_EQ(kor.size(), 2u);
  EXPECT_EQ(kor[0].Ciegno, 3);
  EXPECT_EQ(kor[1].Ciegno, 6);
  EXPECT_NEAR(kor[0].Korekta, -kc * (P - F1) / kb, 1e-3 * F1);
  EXPECT_NEAR(kor[1].Korekta, 0, 1e-3 * F1);
}

}  // namespace
}  // namespace qd6::droga

namespace qd6::droga {
namespace {

// The two hung beams of the selection above (kb = 48 EI / L^3 = 1333.3
// kN/m, kc = 333.3 kN/m, P = 100 kN down at each middle), each middle also
// resting on a support of ".NPD" that can only push it up. Cable 3 is to
// carry F1 = 60 kN < P: its beam presses on the support, which holds the
// middle where it is; the cable is not stretched, so it needs no
// correction and the support carries P - F1 = 40 kN. Cable 6 is to carry
// F2 = 140 kN > P: it lifts its beam off the support, which lets go; the
// beam rises by (F2 - P) / kb = 30 mm, the cable shortens by that, and it
// needs T0 = F2 + kc 0.030 = 150 kN, a correction of +10 kN.
TEST_F(Ciegna, DoborNaciagowZPodporamiJednostronnymi) {
  const double P = 100, F1 = 60, F2 = 140, kc = 1000 / kh;
  ASSERT_NO_FATAL_FAILURE(DwieBelkiNaLinkach(P, F1, F2, {Podpora(2, 1, {2}), Podpora(6, 1, {2})}));
  EXPECT_EQ(this->P().NPD.ZapiszWszystkie(std::vector<TPodporaNieliniowa>{PodporaJednostronna(2, 2), PodporaJednostronna(6, 2)}),
            StanPliku::Ok);
  OpcjeObliczen(RodzajObliczenZadania::NaciagiCiegien, 30, "0,01");
  ASSERT_NO_FATAL_FAILURE(LiczIteracyjnie(0.01));
  const Wyniki w = Wczytaj(1);
  const double wznios = (F2 - P) / kb;
  EXPECT_NEAR(w.U(2, 2), 0, 1e-6);
  EXPECT_TRUE(Blisko(w.R(2, 2), P - F1, 1e-3)) << w.R(2, 2);
  EXPECT_TRUE(Blisko(w.U(6, 2), wznios, 1e-3)) << w.U(6, 2);
  EXPECT_NEAR(w.R(6, 2), 0, 1e-6);
  EXPECT_TRUE(Blisko(std::fabs(w.Pret(3).SilyPoczatek[0]), F1, 1e-4));
  EXPECT_TRUE(Blisko(std::fabs(w.Pret(6).SilyPoczatek[0]), F2, 1e-4));
  std::vector<TKorektaNaciagu> kor;
  ASSERT_EQ(PlikZadania(Plik("KOR"), sizeof(TKorektaNaciagu)).CzytajWszystkie(kor), StanPliku::Ok);
  ASSERT_EQ(kor.size(), 2u);
  EXPECT_NEAR(kor[0].Korekta, 0, 1e-3 * F1);
  EXPECT_NEAR(kor[1].Korekta, kc * wznios, 1e-3 * F2);
}

// The selection of cable tensions in a shell: a strip (model type 10, in
// XY) 4 m long and 1 m wide of 8 x 1 elements, 0.2 m thick, E = 30000 MPa,
// nu = 0 (EI = 20000 kNm2 over its width), clamped at x = 0, its two tip
// nodes hung from cables of EA = 1000 kN over h = 3 m (kc = 333.3 kN/m) and
// each loaded by P = 100 kN down; each cable is to carry F = 60 kN. By
// compatibility the cantilever carries 2 (P - F) at its tip and drops by
// 2 (P - F) L^3 / (3 EI) = 85.3 mm, and each cable, stretched by that,
// needs the initial force F - kc times it: a correction of -28.4 kN.
TEST_F(Ciegna, DoborNaciagowWPowloce) {
  const double P = 100, F = 60, L = 4, EI = 3e7 * 0.008 / 12, kc = 1000 / kh;
  const int n = 8;
  Wlasciwosci(30000, 0, 0, 10, 3000, 3000, 3000);
  std::vector<TPrzekroj> przekroje;
  ASSERT_EQ(this->P().PRZ.CzytajWszystkie(przekroje), StanPliku::Ok);
  TPrzekroj linka{};
  linka.A = 0.05 * 200000 / 30000;  // EA = 1000 kN at the shell's modulus
  linka.Jx = linka.Jy = linka.Jz = 1e-3;
  przekroje.push_back(linka);
  EXPECT_EQ(this->P().PRZ.ZapiszWszystkie(przekroje), StanPliku::Ok);
  TGrubosc g{};
  g.h = 0.2;
  EXPECT_EQ(this->P().GRU.ZapiszWszystkie(std::vector<TGrubosc>{g}), StanPliku::Ok);
  H().OczkoX = H().OczkoY = 0.3f;
  std::vector<TWezel> wezly;
  for (int j = 0; j <= 1; ++j)
    for (int i = 0; i <= n; ++i) wezly.push_back(TWezel{L * i / n, double(j), 0});
  wezly.push_back(TWezel{L, 0, kh});
  wezly.push_back(TWezel{L, 1, kh});
  std::vector<TElementPlaski> el;
  for (int i = 1; i <= n; ++i) el.push_back(Plaski(i, i + 1, n + 2 + i, n + 1 + i));
  auto Linka = [](int a, int b) {
    TPret c = Pret(a, b);
    c.RodzajPreta = 3;
    c.Przekroj = 2;
    return c;
  };
  const int tip1 = n + 1, tip2 = 2 * n + 2, gora1 = 2 * n + 3, gora2 = 2 * n + 4;
  Zapisz(10, wezly, {Linka(tip1, gora1), Linka(tip2, gora2)}, el,
         {Podpora(1, 1, {0, 1, 2, 3, 4, 5}), Podpora(n + 2, 1, {0, 1, 2, 3, 4, 5}), Podpora(gora1, 1, {0, 1, 2}),
          Podpora(gora2, 1, {0, 1, 2})});
  TSchematObciazen s = Schemat();
  s.SilySkupione = 1;
  s.Naciagi = 1;
  Schematy({s});
  EXPECT_EQ(this->P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(tip1, {0, 0, -static_cast<float>(P)}),
                                                                     Sila(tip2, {0, 0, -static_cast<float>(P)})}),
            StanPliku::Ok);
  std::vector<TNaciag> mon(2, TNaciag{});
  mon[0].Pret = 1, mon[1].Pret = 2;
  for (auto& m : mon) m.Schemat = 1, m.Sila = 1, m.Wartosc = static_cast<float>(F);
  EXPECT_EQ(this->P().MON.ZapiszWszystkie(mon), StanPliku::Ok);
  OpcjeObliczen(RodzajObliczenZadania::NaciagiCiegien, 40, "0,01");
  ASSERT_NO_FATAL_FAILURE(LiczIteracyjnie(0.01));
  const Wyniki w = Wczytaj(1);
  const double opadanie = 2 * (P - F) * L * L * L / (3 * EI);
  EXPECT_TRUE(Blisko(-w.U(tip1, 2), opadanie, 0.01));
  EXPECT_TRUE(Blisko(-w.U(tip2, 2), opadanie, 0.01));
  for (int b = 1; b <= 2; ++b) EXPECT_TRUE(Blisko(std::fabs(w.Pret(b).SilyPoczatek[0]), F, 1e-3)) << b;
  std::vector<TKorektaNaciagu> kor;
  ASSERT_EQ(PlikZadania(Plik("KOR"), sizeof(TKorektaNaciagu)).CzytajWszystkie(kor), StanPliku::Ok);
  ASSERT_EQ(kor.size(), 2u);
  for (const auto& k : kor) EXPECT_NEAR(k.Korekta, -kc * opadanie, 0.01 * kc * opadanie);
}

}  // namespace
}  // namespace qd6::droga
