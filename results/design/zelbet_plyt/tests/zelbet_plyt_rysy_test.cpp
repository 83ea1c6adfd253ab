// Cracks: the width at a plate point and the bars added to a limit, the
// creep coefficient of the load history, the PN-B width of a membrane
// point, the crack records of a place and their validation; the shear check
// of plate points by both codes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "results/design/zelbet_plyt/zelbet_plyt_obliczenia.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy.h"
#include "zelbet_plyt_zadanie.h"

namespace qd6::wyniki::testy {
namespace {

class RysyZelbetu : public ZadanieZelbetowe {
 protected:
  void SetUp() override {
    ZadanieZelbetowe::SetUp();
    Punkt(9, 0.2, Sily{});
    auto& s = Stan().ZelbetPlyt;
    s.AktualneDaneZelb = ZestawB25(1);
    s.GrubosciElementow = {{0.2, 0.2, 0, 0, 0, 0}};
    s.LiczbaMaterialowHistorii = s.LiczbaGrubosciHistorii = 1;
    s.DaneHistoriiObciazen = {{0.2, 28, 30000, 200000.0 / 30000, 0}};
    s.RysaPlyty = TRysaPlyty{};
    s.RysaPlyty.Trwanie = 1;
    s.RysaPlyty.Dzialanie = 1;
  }
};

// PN-B, h = 0.2 m, bottom X bars of 500 mm²/m (12 mm, cover 25: a = 0.031,
// d = 0.169), αe = 200000/30000 = 6.667, fct = fctm = 2.2104, M = 30 kNm/m:
//   uncracked: A = 0.2 + αe·As = 0.20333, y = (0.02 + αe·As·a)/A = 0.098869,
//              II = 6.8228e-4, W = II/y = 6.9008e-3 m³/m → Mcr = W·fct·1000 = 15.254 < 30
//   cracked:   x = -αe·As + √((αe·As)² + 2αe·As·d) = 0.030398, III = 7.3398e-5 m⁴/m
//   spacing:   Act,eff = min(2.5·0.031, 0.333·(0.2 - 0.030398))·10⁶ = 56478 mm², ρr = 0.0088531,
//              srm = 50 + 0.25·0.8·0.5·12/ρr = 185.546 mm
//   stresses:  σsr = αe·Mcr·(d - x)/III = 192.03, σs = σsr·30/15.254 = 377.67 MPa
//   strain:    εsm = (1 - (σsr/σs)²)·σs/Es = 1.40017e-3
//   width:     w = 1.7 · 185.546 · 1.40017e-3 = 0.44165 mm
TEST_F(RysyZelbetu, SzerokoscRysyWPunkciePlyty) {
  TZbrojeniePlyty R{};
  for (int k = 0; k < 4; ++k) R.Srednice[k] = 12, R.Otuliny[k] = 25;
  R.Pola[0] = 500;
  const auto w = RysaWPunkcie(Stan(), 1, 1, 0, 1, {30, 0, 0, 0}, R);
  EXPECT_NEAR(w[0], 0.441654, 1e-5);
  EXPECT_EQ(w[1], 0);
  EXPECT_EQ(w[2], 0);
  EXPECT_EQ(R.Zadane[0], 0) << "no limit, no bars";
  const auto& s = Stan().ZelbetPlyt;
  EXPECT_NEAR(s.MinMomentRysujacyDol, 15.2537, 1e-3);
  EXPECT_NEAR(s.MaksRysaDol, 0.441654, 1e-5);
  // Below the cracking moment, or a top moment of the wrong sign: no width.
  const auto w2 = RysaWPunkcie(Stan(), 1, 1, 0, 1, {15, 0, 30, 0}, R);
  EXPECT_EQ(w2[0], 0);
  EXPECT_EQ(w2[2], 0);
}

// PN-EN 1992-1-1 7.3.4 at a plate point: bottom X bars of 12 mm (cover 25:
// a = 0.031, d = 0.169), h = 0.2, αe = αe,t = Es/Ecm = 200000/30000,
// fct,eff = fctm = 2.2104, the required area taken as whole bars.
//   cracking  Mcr = W·fct = 15.32 (5 bars) / 15.67 kNm/m (8 bars), below M;
//   cracked   x = −αe·As + √((αe·As)² + 2αe·As·d), III = x³/3 + αe·As·(d − x)²,
//             σs = αe·M·(d − x)/III;
//   7.3.2(3)  hc,ef = min(2.5·a, (h − x)/3, h/2) = (h − x)/3, ρp,eff = As/hc,ef (7.10);
//   spacing   500 mm²/m: 5 bars 200 mm apart > 5·(c + φ/2) = 155 mm, so
//             sr,max = 1.3·(h − x) (7.14); 800 mm²/m: 8 bars 125 mm apart,
//             sr,max = 3.4·0.025 + 0.425·0.8·0.5·0.012/ρp,eff (7.11);
//   (7.9)     ε = max((σs − kt·fct/ρ·(1 + αe·ρ))/Es, 0.6·σs/Es), kt 0.6 short-term, 0.4 long-term;
//   (7.8)     wk = sr,max·ε.
struct PrzypadekRysyEN {
  const char* nazwa;
  float pole;
  double M;
  std::uint8_t trwanie;
  double sigmaS, sr, eps, wk;
  bool odstep714;
};
const PrzypadekRysyEN kPrzypadkiRysyEN[] = {
    // x = 0.032125, III = 8.16796e-5, hc,ef = 0.055958, ρ = 0.0101055: the bound of (7.9) governs.
    {"Rzadkie_7_14", 500, 30, 1, 335.1512, 0.2182375, 1.0054536e-3, 0.2194277, true},
    // x = 0.039522, III = 1.21699e-4, hc,ef = 0.053493, ρ = 0.0169141: the bound governs.
    {"Geste_7_11", 800, 30, 1, 212.7840, 0.2056097, 0.6383520e-3, 0.1312513, false},
    {"Geste_7_9", 800, 45, 1, 319.1760, 0.2056097, 1.1596158e-3, 0.2384282, false},
    {"Dlugotrwale_kt_0_4", 800, 45, 3, 319.1760, 0.2056097, 1.3050372e-3, 0.2683283, false},
};
class RysyPlytyEN : public RysyZelbetu, public ::testing::WithParamInterface<PrzypadekRysyEN> {};
INSTANTIATE_TEST_SUITE_P(Przypadki, RysyPlytyEN, ::testing::ValuesIn(kPrzypadkiRysyEN),
                         [](const auto& i) { return std::string(i.param.nazwa); });

TEST_P(RysyPlytyEN, SzerokoscWgEN) {
  const PrzypadekRysyEN& p = GetParam();
  Stan().NaglowekZadania.KodBetonu = 1;
  Stan().ZelbetPlyt.RysaPlyty.Trwanie = p.trwanie;
  TZbrojeniePlyty R{};
  for (int k = 0; k < 4; ++k) R.Srednice[k] = 12, R.Otuliny[k] = 25;
  R.Pola[0] = p.pole;
  std::array<TRysaEN, 4> q{};
  const auto w = RysaWPunkcie(Stan(), 1, 1, 0, 1, {p.M, 0, 0, 0}, R, &q);
  EXPECT_NEAR(w[0], p.wk, 1e-6);
  EXPECT_NEAR(q[0].SigmaS, p.sigmaS, 1e-3);
  EXPECT_NEAR(q[0].SrMax, p.sr, 1e-6);
  EXPECT_EQ(q[0].Odstep714, p.odstep714);
  EXPECT_FALSE(q[0].Ukosna);
  EXPECT_NEAR(q[0].Eps, p.eps, 1e-8);
  EXPECT_EQ(q[0].Kt, p.trwanie == 1 ? 0.6 : 0.4);
  EXPECT_EQ(w[1], 0);
  EXPECT_EQ(w[2], 0);
}

// Both bottom layers of 800 mm²/m under 30 kNm/m with the principal moment
// at 45° to the bars: each crack crosses both meshes, sr,max = 1/(cos 45°/sr
// + sin 45°/sr) = 0.205610/√2 = 0.145388 m (7.15), wk = 0.145388·0.638352e-3
// ·1000 = 0.0928087 mm in both layers. A moment that is not a number, or a
// thickness of 0, gives the point no crack and is kept, with the element,
// for the map's message.
TEST_F(RysyZelbetu, SzerokoscWgENRysaUkosna) {
  Stan().NaglowekZadania.KodBetonu = 1;
  TZbrojeniePlyty R{};
  for (int k = 0; k < 4; ++k) R.Srednice[k] = 12, R.Otuliny[k] = 25;
  R.Pola[0] = R.Pola[1] = 800;
  std::array<TRysaEN, 4> q{};
  const auto w = RysaWPunkcie(Stan(), 1, 1, M_PI / 4, 1, {30, 30, 0, 0}, R, &q);
  EXPECT_NEAR(w[0], 0.0928087, 1e-6);
  EXPECT_NEAR(w[1], 0.0928087, 1e-6);
  EXPECT_NEAR(q[1].SrMax, 0.145388, 1e-6);
  EXPECT_TRUE(q[0].Ukosna && q[1].Ukosna);
  auto& mapa = Stan().ZelbetPlyt.MapaRys;
  EXPECT_TRUE(mapa.BledneDane.empty());
  const auto n = RysaWPunkcie(Stan(), 7, 1, 0, 1, {std::nan(""), 0, 0, 0}, R, &q);
  EXPECT_EQ(n, (std::array<double, 4>{}));
  EXPECT_EQ(q[0].Wk, 0);
  EXPECT_EQ(R.Zadane[0], 0);
  EXPECT_EQ(mapa.BledneDane, "Moment zginający (element 7)");
  // The first bad input is kept; a thickness of 0 is one too.
  mapa.BledneDane.clear();
  Stan().ZelbetPlyt.GrubosciElementow = {{0.2, 0, 0, 0, 0, 0}};
  EXPECT_EQ(RysaWPunkcie(Stan(), 3, 1, 0, 1, {30, 0, 0, 0}, R), (std::array<double, 4>{}));
  EXPECT_EQ(mapa.BledneDane, "Grubość elementu (element 3)");
}

// With a limit of 0.3 mm the first pass (0.44 mm) adds bars: the given area
// is 0, so it becomes (n + 2)·π·12²/4 with n = ⌊4·500/(π·144)⌋ = 4: 678.58
// mm²/m, whose width 0.2585 mm (the same steps with As = 678.58) fits.
TEST_F(RysyZelbetu, DozbrojenieDoSzerokosciGranicznej) {
  TZbrojeniePlyty R{};
  for (int k = 0; k < 4; ++k) R.Srednice[k] = 12, R.Otuliny[k] = 25;
  R.Pola[0] = 500;
  Stan().ZelbetPlyt.GranicaDozbrojeniaDol = 0.3;
  const auto w = RysaWPunkcie(Stan(), 1, 1, 0, 1, {30, 0, 0, 0}, R);
  EXPECT_NEAR(R.Zadane[0], 6 * M_PI * 36, 1e-3);
  EXPECT_NEAR(w[0], 0.258500, 1e-5);
}

// Annex B of EN 1992-1-1 for t0 = 28, t = 25500 days at 20 °C, RH 80 %,
// normal cement, h0 = 200 mm, fcm = 28 MPa:
//   e^-(4000/293 - 13.65) = 0.998125, t0T = 27.947, tT = t0T + 0.998125·25472
//   βH = 1.5·(1 + 0.96¹⁸)·200 + 250 = 693.88, βc = (Δ/(βH + Δ))^0.3 = 0.99195
//   β(t0) = 1/(0.1 + 27.947^0.2) = 0.48862, β(fcm) = 16.8/√28 = 3.17490
//   φRH = 1 + 0.2/(0.1·∛200) = 1.34200 → φ = 2.06513
// long-term: αe = 200000/30000·(1 + φ) = 20.4342.
TEST_F(RysyZelbetu, WspolczynnikPelzaniaIModulEfektywny) {
  auto& s = Stan().ZelbetPlyt;
  TRysaPlyty& r = s.RysaPlyty;
  r.T0 = 28;
  r.T = 25500;
  r.Wilgotnosc = 80;
  r.Cement = 1;
  r.Trwanie = 3;
  r.Okresy[0] = 25500;
  r.Temperatury[0] = 20;
  ASSERT_TRUE(HistoriaObciazenRysy(Stan(), 1, 1));
  EXPECT_NEAR(s.DaneHistoriiObciazen[0][4], 2.065132, 1e-5);
  EXPECT_NEAR(s.DaneHistoriiObciazen[0][3], 20.434214, 1e-4);
  // Medium-term loads take 15; t = t0 with normal cement is wrong.
  r.Trwanie = 2;
  ASSERT_TRUE(HistoriaObciazenRysy(Stan(), 1, 1));
  EXPECT_EQ(s.DaneHistoriiObciazen[0][3], 15.0);
  r.T = 28;
  EXPECT_FALSE(HistoriaObciazenRysy(Stan(), 1, 1));
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].tekst, "Błędne czasy");
  EXPECT_EQ(wiadomosci[0].linia2, "Zadaj nowe dane do rys");
}

// PN-B membrane width, X direction: σ1 = 3 MPa > fctm, As = 1000 mm²/m of
// 12 mm bars inside, XC3 (cover 20), h = 0.2: dX = 20 + 6 = 26 mm, heff =
// min(200, 130) = 130, ρ = 1000/130/1000, srm = 0.25·0.8·12/ρ + 50 = 362;
// σs = 3·0.2/1000·10⁶ = 600, σsr = 2.2104·0.2/1000·10⁶ = 442.08; long-term
// β2 = 0.5: εsm = (1 - 0.5·(442.08/600)²)·600/200000 = 2.18567e-3;
// w = 1.7·362·εsm = 1.34506 mm. σ2 = 2 MPa does not crack (below fctm).
TEST_F(RysyZelbetu, SzerokoscRysyTarczyPNB) {
  auto& s = Stan().ZelbetPlyt;
  s.RysaTarczy = TRysaTarczy{};
  s.RysaTarczy.DeltaC = 5;
  s.RysaTarczy.Dlugotrwale = 1;
  s.AktualneDaneZelb.DeltaC = 5;
  TZbrojeniePlyty R{};
  R.Srednice[0] = R.Srednice[1] = 12;
  R.Pola[0] = R.Pola[1] = 1000;
  const auto w = DozbrojTarczeDoRysy(Stan(), R, 3, 2, 0.2);
  EXPECT_NEAR(w[0], 1.345064, 1e-5);
  EXPECT_EQ(w[1], 0);
}

// PN-EN 1992-1-1 7.3.4 for a wall point: X bars outside, c = 30 mm, 12 mm
// bars: aX = 0.036, cX = 0.030; 1000 mm²/m are 9 bars (8.84 rounded up past
// 8.05): As = 9·π·0.012²/4 = 1.01788e-3 m²/m; Ac,eff of both faces =
// min(0.2, 5·0.036) = 0.18 m²/m, ρp,eff = 5.6549e-3 (7.10); a face's bars lie
// 2/9 = 0.222 m apart, more than 5·(c + φ/2) = 0.18 m, so sr,max =
// 1.3·(h − x) = 1.3·0.2 = 0.26 m (7.14, no compression zone). φ = 0: σcr =
// ((αe − 1)·As/h + 1)·2.5 = 2.5721 < tX = 2.6 with αe = 200000/30000;
// σs = 2.6·0.2/As = 510.87 < fyk 600; short-term kt = 0.6 (7.9):
// (σs − 0.6·2.5/ρ·(1 + αe·ρ))/Es = 1.17805e-3, below 0.6·σs/Es =
// 1.53260e-3, which stands; wk = 0.26·1.53260e-3·1000 = 0.398477 mm (7.8).
// Y carries no tension.
TEST_F(RysyZelbetu, SzerokoscRysyTarczyEN) {
  auto& s = Stan().ZelbetPlyt;
  s.AktualneDaneZelb.OtulinaMin[1] = 30;
  // The strength factor kt of the set is not the kt of (7.9).
  s.AktualneDaneZelb.Kt = 0.85;
  s.AktualneDaneZelb.NazwaStali[0].Ustaw("600");
  s.RysaPlyty.FctEff = 2.5;
  s.RysaPlyty.Strona = 0;
  TZbrojeniePlyty R{};
  R.Srednice[0] = R.Srednice[1] = 12;
  R.Pola[0] = 1000;
  R.Pola[1] = 1000;
  std::array<TRysaEN, 2> q{};
  const auto w = SzerokoscRysTarczyEN(Stan(), 2.6, 0.5, 0, R, 0, 0, 0.2, &q);
  EXPECT_NEAR(w[0], 0.398477, 1e-6);
  EXPECT_EQ(w[1], 0);
  EXPECT_EQ(R.Zadane[0], 0) << "no bar added: the bound of (7.9) is a bound, not a call for bars";
  EXPECT_NEAR(q[0].SigmaS, 510.868, 1e-3);
  EXPECT_NEAR(q[0].RoPEff, 5.65487e-3, 1e-8);
  EXPECT_NEAR(q[0].SrMax, 0.26, 1e-12);
  EXPECT_TRUE(q[0].Odstep714);
  EXPECT_NEAR(q[0].Eps, 1.532603e-3, 1e-9);
  EXPECT_EQ(q[0].Kt, 0.6);
  // Long-term: kt = 0.4, (σs − 0.4·2.5/ρ·(1 + αe·ρ))/Es = 1.63681e-3 is above
  // the bound: wk = 0.26·1.63681e-3·1000 = 0.425571 mm.
  s.RysaPlyty.Trwanie = 3;
  EXPECT_NEAR(SzerokoscRysTarczyEN(Stan(), 2.6, 0.5, 0, R, 0, 0, 0.2)[0], 0.425571, 1e-6);
  s.RysaPlyty.Trwanie = 1;
  // Above fyk a bar is added to the crack area of the direction.
  s.AktualneDaneZelb.NazwaStali[0].Ustaw("500");
  SzerokoscRysTarczyEN(Stan(), 2.6, 0.5, 0, R, 0, 0, 0.2);
  EXPECT_NEAR(R.Zadane[0], 1000 + 36 * M_PI, 1e-3);
  EXPECT_TRUE(s.ZbrojenieDodaneRysy);
}

TEST_F(RysyZelbetu, PrzekrojPaskaSymetryczny) {
  // Without bars: the uncracked strip is the plain rectangle, W = h²/6.
  const TPrzekrojPaska p = PrzekrojPaska(0.3, 0, 0, 0.03, 0.03, 0.27, 0.27, 7);
  EXPECT_NEAR(p.II, 0.3 * 0.3 * 0.3 / 12, 1e-15);
  EXPECT_NEAR(p.W, 0.3 * 0.3 / 6, 1e-15);
  EXPECT_EQ(p.x, 0);
}

// ---------------------------------------------------------------------------
// Crack records

TEST_F(RysyZelbetu, PlikRysUzupelnionyDoLiczbyMiejscIWariant) {
  Zapisz("ZBO", std::vector<TZbrojenieObszaru>(3, ZestawB25(1)));
  TRysaPlyty r{};
  r.Wariant = 1;
  r.T0 = 100;
  r.T = 28;
  Zapisz("RYP", std::vector<TRysaPlyty>{r});
  Stan().ZelbetPlyt.NrMiejsca = 2;
  EXPECT_TRUE(SprawdzPlikRys(Stan(), "RYP"));
  const auto zapis = Czytaj<TRysaPlyty>("RYP");
  ASSERT_EQ(zapis.size(), 3u);
  EXPECT_EQ(zapis[1].T0, 28) << "the ages of the read record put in order";
  EXPECT_EQ(zapis[1].T, 100);
  EXPECT_EQ(Stan().ZelbetPlyt.WariantyDoRys, (std::vector<std::int32_t>{1}));
  // A variant beyond the task's: the file goes.
  r.Wariant = 7;
  Zapisz("RYP", std::vector<TRysaPlyty>{r});
  EXPECT_FALSE(SprawdzPlikRys(Stan(), "RYP"));
  EXPECT_FALSE(std::filesystem::exists(Sciezka("RYP")));
}

// ---------------------------------------------------------------------------
// Shear

// h = 0.2, dX of 500 mm²/m (12 mm, cover 25): d = 0.169, ρL = 0.0029586.
// PN-B (B25: fctd = 1.0315, ν fcd = 7.36): VRd1 = 0.35·1·1.0315·(1.2 +
// 40·ρL)·0.169·1000 = 80.44 kN/m. PN-EN (fck 25): k = 1 + √(0.2/0.169) =
// 2.088 → 2.0, VRd,c = 0.18/1.4·2·(100·ρL·25)^⅓·169 = 84.68 kN/m (vmin·d =
// 0.035·2^1.5·5·169 = 83.65 below it).
TEST_F(RysyZelbetu, ScinaniePNBIEN) {
  auto& s = Stan().ZelbetPlyt;
  s.ZbrojenieWPunktach.assign(1, TZbrojeniePlyty{});
  TZbrojeniePlyty& r = s.ZbrojenieWPunktach[0];
  for (int k = 0; k < 4; ++k) r.Srednice[k] = 12, r.Otuliny[k] = 25;
  r.Pola[0] = 500;
  s.Menu.TarczaX = true;
  s.DaneScinania = {20 / 1.5, 20, 0.6 * (1 - 20.0 / 250), false, false};
  double V = 0;
  Stan().Plaskie.SilyPoprzeczneElementow = {{0, 80, 0, -79, 0, 0}};
  EXPECT_FALSE(WymagaZbrojeniaNaScinanie(Stan(), 1, 0.2, V));
  EXPECT_EQ(V, 80);
  Stan().Plaskie.SilyPoprzeczneElementow = {{0, 0, 0, -80.5, 0, 0}};
  EXPECT_TRUE(WymagaZbrojeniaNaScinanie(Stan(), 1, 0.2, V));
  // EN: 84.5 passes, 84.8 needs stirrups.
  Stan().NaglowekZadania.KodBetonu = 1;
  s.DaneScinania = {25 / 1.4, 25, 0, false, false};
  Stan().Plaskie.SilyPoprzeczneElementow = {{0, 84.5, 0, 0, 0, 0}};
  EXPECT_FALSE(WymagaZbrojeniaNaScinanie(Stan(), 1, 0.2, V));
  Stan().Plaskie.SilyPoprzeczneElementow = {{0, 84.8, 0, 0, 0, 0}};
  EXPECT_TRUE(WymagaZbrojeniaNaScinanie(Stan(), 1, 0.2, V));
  // CRd,c = 0.18/γc: without the Polish annex γc = 1.5, CRd,c = 0.12 and
  // 0.12·2·(100·ρL·25)^⅓·169 = 79.03 falls below vmin·d = 83.65, which
  // stands: 84.0 needs stirrups there and not under the annex (84.68).
  Stan().Plaskie.SilyPoprzeczneElementow = {{0, 84.0, 0, 0, 0, 0}};
  EXPECT_FALSE(WymagaZbrojeniaNaScinanie(Stan(), 1, 0.2, V));
  s.AktualneDaneZelb.BezZalacznikaPL = 1;
  EXPECT_TRUE(WymagaZbrojeniaNaScinanie(Stan(), 1, 0.2, V));
  Stan().Plaskie.SilyPoprzeczneElementow = {{0, 83.6, 0, 0, 0, 0}};
  EXPECT_FALSE(WymagaZbrojeniaNaScinanie(Stan(), 1, 0.2, V));
  s.AktualneDaneZelb.BezZalacznikaPL = 0;
  // Without any longitudinal area the element is not marked.
  r.Pola[0] = 0;
  EXPECT_FALSE(WymagaZbrojeniaNaScinanie(Stan(), 1, 0.2, V));
}

}  // namespace
}  // namespace qd6::wyniki::testy
