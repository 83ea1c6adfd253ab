// The plate of the road tests in C25/30 to PN-EN under three times its
// weight, solved by the real Kalder6 and designed by "Żelbet SGN" with the
// EN data dialog's defaults; then "Rysy" with the EN crack data of a
// short-term load. Every number is worked by hand: the moment at the
// centre from Navier's series, the bending steel by the rectangular stress
// block of PN-EN 1992-1-1 3.1.7 and the minimum of 9.2.1.1, the crack
// width by 7.3.4, the concrete from table 3.1 (fck 25, fctm 2.6 MPa, Ecm 31
// GPa) with γc = 1.4 of the Polish annex, the steel fyk/1.15.
#include <algorithm>
#include <array>
#include <filesystem>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "common/rekordy_wynikow.h"
#include "common/rekordy_zbrojenia_plyt.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_en.h"
#include "results/design/zelbet_plyt/zelbet_plyt_otulenia_dialog.h"
#include "results/sily_plaskie.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_plyty_en.h"
#include "results/design/zelbet_plyt/zelbet_plyt_warianty_do_rys.h"
#include "results/okno/okno_zestawienia.h"
#include "results/okno/tests/plyta_zelbetowa_w_oknie.h"
#include "results/okno/zelbet/rysy_okna.h"
#include "testy_wsparcie/klawisze_dialogu.h"

namespace qd6::droga {
namespace {

constexpr double kFck = 25, kFctm = 2.6, kEcm = 31000, kEs = 200000;

class PlytaEN : public PlytaZelbetowaWOknie {
 protected:
  void SetUp() override {
    PlytaZelbetowaWOknie::SetUp();
    ui::App().ModalHandler = [this](ui::Form& f) {
      if (OdpowiedzNaKomunikat(f)) return;
      if (auto* o = dynamic_cast<wyniki::TFormOtulenia_P*>(&f)) return o->ButtonOK.Click();
      if (auto* d = dynamic_cast<wyniki::TFormDaneZelbEN*>(&f)) {
        if (skurczX && !d->CheckBoxSkurczX.Checked()) d->CheckBoxSkurczX.Click();
        return d->ButtonOK.Click();
      }
      if (auto* r = dynamic_cast<wyniki::TFormRysyPlytyEN*>(&f)) {
        testy::WpiszZEnterem(r->EditFct_Eff, "2,6");
        r->RadioButtonKrotko.Click();
        r->SpeedButtonWybierz.Click();
        return r->ButtonOK.Click();
      }
      if (auto* c = dynamic_cast<wyniki::TFormDoRys*>(&f)) {
        c->CheckListBox.UserToggle(0);
        return c->ButtonOK.Click();
      }
      if (auto* l = dynamic_cast<wyniki::TFormListaSt*>(&f)) {
        lista = LinieZestawienia(*l);
        return l->ButtonOK.Click();
      }
    };
    BetonC2530();
  }
  static TZbrojenieObszaru Zestaw() {
    std::vector<TZbrojenieObszaru> z;
    EXPECT_EQ(wyniki::Stan().Plik("ZBO", sizeof(TZbrojenieObszaru)).CzytajWszystkie(z), StanPliku::Ok);
    return z.empty() ? TZbrojenieObszaru{} : z.front();
  }
  // The element of the centre (2.75, 2.75) of the mesh numbered row by row
  // from the origin.
  static int ElementSrodka() { return 5 * kN + 5 + 1; }
  std::vector<std::string> lista;
  // "dla kier.Xzbr" of the minimum from shrinkage and temperature ticked
  // in the plate's data.
  bool skurczX = false;
};

// The rectangular block on a 1 m strip (3.1.7, λ = 0.8, η = 1): μ = M/(d²
// fcd), ξ = 1 − √(1 − 2μ), As = M/(d fyd (1 − ξ/2)) (mm²/m).
double PoleEN(double M, double d, double fcd, double fyd) {
  const double mi = M / (d * d * fcd * 1000), xi = 1 - std::sqrt(1 - 2 * mi);
  return M * 1000 / (d * fyd * (1 - xi / 2));
}

// Bars of diameter φ (mm) for an area A (mm²/m): whole bars, one more when
// A exceeds n bars by more than a twentieth of a bar.
double PolePretow(double fi, double A) {
  const double a1 = std::numbers::pi * fi * fi / 4;
  int n = static_cast<int>(A / a1);
  if (A > (n + 0.05) * a1) ++n;
  return n * a1;
}

// One bottom layer of bars As (m²/m, axis a from the face, φ mm) under M
// (kNm/m) by PN-EN 1992-1-1 7.3.4, no bars at the top: the cracked section
// x = −αe·As + √((αe·As)² + 2αe·As·d), III = x³/3 + αe·As·(d − x)², σs =
// αe·M·(d − x)/III; hc,ef = min(2.5·a, (h − x)/3, h/2), ρ = As/hc,ef;
// sr,max = 3.4·c + 0.425·0.8·0.5·φ/ρ (7.11) when the bars lie at most
// 5·(c + φ/2) apart, else 1.3·(h − x) (7.14); ε = max((σs − kt·fct/ρ·(1 +
// αe·ρ))/Es, 0.6·σs/Es) (7.9).
struct WarstwaEN {
  double sr = 0, eps = 0, sigmaS = 0, ro = 0;
};
WarstwaEN Warstwa(double As, double a, double fi, double M, double alfa, double fct, double kt) {
  const double h = kH, d = h - a, n = alfa * As;
  const double x = -n + std::sqrt(n * n + 2 * n * d);
  const double III = x * x * x / 3 + n * (d - x) * (d - x);
  WarstwaEN r;
  r.sigmaS = alfa * M / 1000 * (d - x) / III;
  r.ro = As / std::min({2.5 * a, (h - x) / 3, h / 2});
  const double c = a - fi / 2000, rozstaw = std::numbers::pi * fi * fi / 4e6 / As;
  r.sr = rozstaw <= 5 * (c + fi / 2000) ? 3.4 * c + 0.425 * 0.8 * 0.5 * fi / 1000 / r.ro : 1.3 * (h - x);
  r.eps = std::max((r.sigmaS - kt * fct / r.ro * (1 + alfa * r.ro)) / kEs, 0.6 * r.sigmaS / kEs);
  return r;
}

// Bending and minimum steel: the centre element (2.75, 2.75) carries by
// Navier mx = my = 15.726 kNm/m per unit weight, three times the weight at
// the EN factor 1.35 of the permanent load: 63.69 kNm/m in both bottom
// layers, each designed at its own depth. An element whose bottom X moment
// lies above its cracking moment but needs less than the minimum gets the
// minimum of 9.2.1.1 (9.1N): max(0.26·fctm/fyk, 0.0013)·d.
TEST_F(PlytaEN, ZginanieIMinimumWgEN) {
  PlytaZaprojektowana(3);
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_NE(w.NaglowekZadania.KodBetonu, 0) << "an EN task";
  const TZbrojenieObszaru z = Zestaw();
  EXPECT_NEAR(z.Fcd, kFck / 1.4, 1e-6);
  const double fyk = std::atof(z.NazwaStali[0].Tekst().c_str());
  ASSERT_GT(fyk, 0);
  EXPECT_NEAR(z.Fyd[0], fyk / 1.15, 0.5);
  const auto& zbp = w.ZelbetPlyt.ZbrojenieWPunktach;
  const int e = ElementW(w, 2.75, 2.75);
  const TZbrojeniePlyty& c = zbp.at(static_cast<std::size_t>(e - 1));
  const double M = 1.35 * 3 * Navier(2.75, 2.75).Mx;
  EXPECT_NEAR(c.Momenty[0], M, 0.03 * M);
  EXPECT_NEAR(c.Momenty[1], M, 0.03 * M);
  for (int k : {0, 1}) {
    const double d = kH - (z.Otulina[k] + z.Srednica[k] / 2) / 1000;
    const double A = PoleEN(c.Momenty[k], d, kFck / 1.4, fyk / 1.15);
    EXPECT_NEAR(c.Pola[k], A, 1e-3 * A) << "layer " << k;
  }
  EXPECT_EQ(c.Pola[2], 0);

  // fctd = 0.7·fctm/1.4 = 1.3 MPa: Mcr = 1.3·1000·h²/6 = 8.667 kNm/m.
  const double Mcr = 0.7 * kFctm / 1.4 * 1000 * kH * kH / 6;
  const double d0 = kH - (z.Otulina[0] + z.Srednica[0] / 2) / 1000;
  const double Amin = std::max(0.26 * kFctm / fyk, 0.0013) * d0 * 1e6;
  int minimalnych = 0;
  for (const TZbrojeniePlyty& r : zbp) {
    if (!(r.Momenty[0] > 1.05 * Mcr) || PoleEN(r.Momenty[0], d0, kFck / 1.4, fyk / 1.15) > 0.95 * Amin) continue;
    ++minimalnych;
    EXPECT_NEAR(r.Pola[0], Amin, 1e-3 * Amin);
  }
  EXPECT_GT(minimalnych, 0);
}

// The crack map of the short-term load (the one case, characteristic: M =
// 3·15.726 = 47.18 kNm/m at the centre), fct,eff = 2.6 MPa typed, kt = 0.6:
// the centre's bottom bars are the required areas as whole bars; the
// principal moment lies at 45° to both meshes (mx = my), so each crack
// crosses both: sr,max = 1/(cos 45°/sr,X + sin 45°/sr,Y) (7.15) and wk =
// sr,max·(εsm − εcm) (7.8). The crack list names the clauses with the
// quantities of the largest bottom width.
TEST_F(PlytaEN, SzerokoscRysWSrodkuWgEN) {
  TFormWyniki& f = PlytaZaprojektowana(3);
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  f.SpeedButtonRysy.Click();
  ASSERT_TRUE(w.Warstwa.Rysy);
  const TZbrojenieObszaru z = Zestaw();
  const int e = ElementW(w, 2.75, 2.75);
  const TZbrojeniePlyty& c = w.ZelbetPlyt.ZbrojenieWPunktach.at(static_cast<std::size_t>(e - 1));
  const double M = 3 * Navier(2.75, 2.75).Mx, alfa = kEs / kEcm;
  ASSERT_NEAR(z.Ecm, kEcm, 1);
  WarstwaEN L[2];
  for (int k : {0, 1}) {
    const double As = PolePretow(z.Srednica[k], c.Pola[k]) / 1e6, a = (z.Otulina[k] + z.Srednica[k] / 2) / 1000;
    L[k] = Warstwa(As, a, z.Srednica[k], M, alfa, 2.6, 0.6);
  }
  const double s = 1 / (std::cos(std::numbers::pi / 4) / L[0].sr + std::sin(std::numbers::pi / 4) / L[1].sr);
  const double wX = s * L[0].eps * 1000, wY = s * L[1].eps * 1000;
  const wyniki::TMapaRys& r = w.ZelbetPlyt.MapaRys;
  ASSERT_EQ(r.SzerokosciWarstw.size(), static_cast<std::size_t>(kN * kN));
  EXPECT_NEAR(r.SzerokosciWarstw[e - 1][0], wX, 0.03 * wX);
  EXPECT_NEAR(r.SzerokosciWarstw[e - 1][1], wY, 0.03 * wY);
  EXPECT_EQ(r.SzerokosciWarstw[e - 1][2], 0);
  const wyniki::TRysaEN& q = r.SkladnikiRysEN[e - 1][0];
  EXPECT_NEAR(q.SigmaS, L[0].sigmaS, 0.03 * L[0].sigmaS);
  EXPECT_NEAR(q.RoPEff, L[0].ro, 1e-3 * L[0].ro);
  EXPECT_NEAR(q.SrMax, s, 1e-3 * s);
  EXPECT_TRUE(q.Ukosna);
  EXPECT_EQ(q.Kt, 0.6);

  P().Rysy->Pozycja("ListaRys")->Click();
  const auto jest = [this](const std::string& t) {
    return std::any_of(lista.begin(), lista.end(), [&t](const std::string& l) { return l.find(t) != std::string::npos; });
  };
  EXPECT_TRUE(jest("Zarysowanie obliczono wg: PN-EN 1992-1-1:2008"));
  EXPECT_TRUE(jest("Szerokość rysy wg PN-EN 1992-1-1, p. 7.3.4 - element "));
  for (const char* t : {"(7.3.2(3))", "(7.10)", "(7.15)", "(7.9), kt = 0,6", "(7.8)"}) EXPECT_TRUE(jest(t)) << t;
}

// A result of the plate that is no number (a damaged .SWP: the bottom
// moment of the centre element): the RC command says "Niepoprawne dane"
// naming the moment and the element, and designs nothing (no .ZBP).
TEST_F(PlytaEN, ZleDaneZbrojeniaWgEN) {
  TFormWyniki& f = PlytaRozwiazana(3, [this] {
    PlikZadania swp((folder_ / "Test.SWP").string(), sizeof(TWynikPlaskiego));
    TWynikPlaskiego r{};
    ASSERT_EQ(swp.Czytaj(ElementSrodka() - 1, r), StanPliku::Ok);
    r.Momenty[0] = std::nan("");
    ASSERT_EQ(swp.Zapisz(ElementSrodka() - 1, r), StanPliku::Ok);
  });
  ASSERT_FALSE(HasFatalFailure());
  komunikaty.clear();
  f.SpeedButtonZelbet.Click();
  EXPECT_EQ(std::count(komunikaty.begin(), komunikaty.end(), "Niepoprawne dane"), 1);
  EXPECT_FALSE(std::filesystem::exists(folder_ / "Test.ZBP"));
}

// The same damage met by the crack map of a designed plate, as a later
// session reads the results: "Rysy" says "Niepoprawne dane" once, naming
// the moment and the element; that element gets no crack and its
// neighbour keeps its own.
TEST_F(PlytaEN, ZleDaneRysWgEN) {
  TFormWyniki& f = PlytaZaprojektowana(3);
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  const int e = ElementW(w, 2.75, 2.75), obok = ElementW(w, 3.25, 2.75);
  ASSERT_EQ(e, ElementSrodka());
  PlikZadania swp = w.Plik("SWP", sizeof(TWynikPlaskiego));
  TWynikPlaskiego r{};
  ASSERT_EQ(swp.Czytaj(e - 1, r), StanPliku::Ok);
  r.Momenty[0] = std::nan("");
  ASSERT_EQ(swp.Zapisz(e - 1, r), StanPliku::Ok);
  wyniki::ZapomnijWynikiPlaskie(w);
  komunikaty.clear();
  f.SpeedButtonRysy.Click();
  const wyniki::TMapaRys& m = w.ZelbetPlyt.MapaRys;
  EXPECT_EQ(std::count(komunikaty.begin(), komunikaty.end(), "Niepoprawne dane"), 1);
  EXPECT_EQ(m.BledneDane, "Moment zginający (element " + std::to_string(e) + ")");
  EXPECT_EQ(m.SzerokosciWarstw.at(static_cast<std::size_t>(e - 1)), (std::array<double, 4>{}));
  EXPECT_GT(m.SzerokosciWarstw.at(static_cast<std::size_t>(obok - 1))[0], 0);
  // Another map of the same command tells nothing more.
  P().Rysy->Pozycja("DolneYRys")->Click();
  EXPECT_EQ(std::count(komunikaty.begin(), komunikaty.end(), "Niepoprawne dane"), 1);
}

// The minimum from restrained shrinkage and temperature in X: the plate's
// in-plane stresses as the stress menu of the data stores them (.SIP),
// σx = −2.6 MPa of tension in every element, "dla kier.Xzbr" ticked, the
// limit width 0.3 mm and the permanent variant of the data's defaults. By
// PN-EN 1992-1-1 7.3.2: h = 0.2 m ≤ 0.3 m, k = 1.0; (7.2) with σc = −2.6
// (tension) and k1 = 2h*/(3h) = 2/3: kc = 0.4·(1 + 2.6/(2/3·2.6)) = 1.0,
// the section wholly in tension; (7.1) As,min·σs = kc·k·fct,eff·Act with
// Act = 0.2 m²/m, half to each face; σs = σs,lim of table 7.2N for the bar
// diameter at 0.3 mm. In the plate's inner part the permanent load bends
// the bottom face into tension, which the check does not add: each bottom
// X layer takes the larger of its bending steel (zero below the cracking
// moment, Mcr = fctd·h²/6 = 8.667 kNm/m) and this minimum. At the centre
// the same bending compresses the top face by 6·M/h² = 6·3·15.726/0.2² =
// 7.1 MPa, more than the restraint's 2.6 MPa: no minimum there. The Y
// layers, without the check, take their bending steel alone.
TEST_F(PlytaEN, MinimumSkurczoweWgEN) {
  skurczX = true;
  PlytaZaprojektowana(3, [this] {
    std::vector<TNaprezeniaPlyty> sip;
    for (std::int32_t e = 1; e <= kN * kN; ++e) sip.push_back({e, {}, -2.6, 0.0});
    PlikZadania plik((folder_ / "Test.SIP").string(), sizeof(TNaprezeniaPlyty));
    ASSERT_EQ(plik.ZapiszWszystkie(sip), StanPliku::Ok);
  });
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  const TZbrojenieObszaru z = Zestaw();
  ASSERT_EQ(z.SkurczX, 1);
  ASSERT_EQ(z.RysaGraniczna, 3) << "0.3 mm";
  ASSERT_NEAR(z.FctEff, kFctm, 1e-6);
  // Table 7.2N, wk = 0.3 mm: the steel stress for the bar diameter.
  const double fi = z.Srednica[0];
  const double sigmaS = fi == 6 ? 400 : fi == 8 ? 360 : fi == 10 ? 320 : fi == 12 ? 280 : fi == 16 ? 240 : 0;
  ASSERT_GT(sigmaS, 0) << "a diameter of the table: " << fi;
  const double kc = 0.4 * (1 + 2.6 / (2.0 / 3.0 * kFctm));
  ASSERT_NEAR(kc, 1.0, 1e-12);
  const double Amin = 0.5 * kc * 1.0 * kFctm * kH * 1e6 / sigmaS;
  const double fyk = std::atof(z.NazwaStali[0].Tekst().c_str());
  const double d = kH - (z.Otulina[0] + fi / 2) / 1000;
  ASSERT_GT(Amin, std::max(0.26 * kFctm / fyk, 0.0013) * d * 1e6) << "above the minimum of 9.2.1.1";
  const double Mcr = 0.7 * kFctm / 1.4 * 1000 * kH * kH / 6;
  int minimalnych = 0, zginanych = 0;
  for (double x = 1.25; x < 5; x += 0.5)
    for (double y = 1.25; y < 5; y += 0.5) {
      const TZbrojeniePlyty& r = w.ZelbetPlyt.ZbrojenieWPunktach.at(static_cast<std::size_t>(ElementW(w, x, y) - 1));
      const double zginanie = r.Momenty[0] > Mcr ? PoleEN(r.Momenty[0], d, kFck / 1.4, fyk / 1.15) : 0;
      ++(zginanie < Amin ? minimalnych : zginanych);
      EXPECT_NEAR(r.Pola[0], std::max(zginanie, Amin), 1e-3 * Amin) << x << ", " << y;
    }
  EXPECT_GT(minimalnych, 0);
  EXPECT_GT(zginanych, 0);
  const int e = ElementW(w, 2.75, 2.75);
  const TZbrojeniePlyty& c = w.ZelbetPlyt.ZbrojenieWPunktach.at(static_cast<std::size_t>(e - 1));
  EXPECT_EQ(c.Pola[2], 0) << "top X at the centre: compressed by the permanent load";
  EXPECT_EQ(c.Pola[3], 0);
  const double dY = kH - (z.Otulina[1] + z.Srednica[1] / 2) / 1000;
  EXPECT_NEAR(c.Pola[1], PoleEN(c.Momenty[1], dY, kFck / 1.4, fyk / 1.15), 1e-3 * c.Pola[1]);
}

}  // namespace
}  // namespace qd6::droga
