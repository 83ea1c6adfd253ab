// The member design dialog as the engineer uses it: what it shows for the
// member in hand, what it refuses, and what its OK writes into the bars'
// design records (.DSE read back) and gives to the check.
#include <algorithm>

#include "results/design/stal/stal_dane.h"
#include "results/design/stal/stal_forma_male.h"
#include "results/design/stal/stal_forma_otwory.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialogi.h"
#include "stal_zadanie.h"
#include "ui/canvas_recording.h"

namespace qd6::wyniki::testy {
namespace {

class WymiarElementu : public DrogaStali {
 protected:
  // A plane-truss tie HEB 200 of 4 m under 500 kN of tension, in the steel
  // design.
  void Ciegno() { ASSERT_NO_FATAL_FAILURE(CiegnoZ(HEB200(), "PN-EN 1993-1-1", 0)); }
  // The tie of another profile under the code of `norma`, the grade of list
  // position `gatunek` (0: the one the assumptions offer).
  void CiegnoZ(const Profil& profil, const std::string& norma, int gatunek) {
    Stal({profil}, norma);
    Zapisz(1, {{0, 0, 0}, {4, 0, 0}}, {Pret(1, 2)}, {}, {Podpora(1, 1, {0, 2}), Podpora(2, 1, {2})});
    TSchematObciazen s = Schemat();
    s.SilySkupione = 1;
    Schematy({s});
    ASSERT_EQ(P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(2, {500, 0, 0})}), StanPliku::Ok);
    ASSERT_NO_FATAL_FAILURE(Licz());
    ASSERT_NO_FATAL_FAILURE(OtworzWyniki());
    ASSERT_NO_FATAL_FAILURE(WejdzWTrybStali(gatunek != 0 ? ZGatunkiem(gatunek) : nullptr));
  }
  // OK of the holes dialog, which takes the holes without a message.
  void OKOtworow(TFormOtwory& o) {
    wiadomosci.clear();
    o.ButtonOK.Click();
    EXPECT_EQ(o.GetModalResult(), ui::mrOk);
    EXPECT_TRUE(wiadomosci.empty()) << wiadomosci.front().tekst;
  }
  // The tie designed after "Oblicz" of its weakening (the holes dialog
  // answered by the action given before): the weakening as computed and
  // the field's text.
  void WymiarujZOtworami(double& oslabienie, std::string& wDialogu) {
    ASSERT_NO_FATAL_FAILURE(Wymiaruj({1}, [&](TFormWymiarSt& d) {
      d.SpeedButtonOtwory.Click();
      oslabienie = Stan().Stal.OslabienieOtworami;
      wDialogu = d.EditOtwory.Text();
    }));
  }
};

// A plane-truss tie HEB 200 in S235 under 500 kN of tension. The dialog
// shows neither the deflection nor the lateral-torsional buckling groups,
// no buckling lengths and no β group, but the weakening by holes. A
// weakening of 100 % is refused and the dialog stays; 20 % is taken. By
// EN 1993-1-1 6.2.3 (fu = 360 MPa, γM2 = 1.25) the net section governs:
//   Npl = 78.08 · 23.5 = 1834.9 kN, Nu = 0.9 · 0.8 · 78.08 · 28.8 = 1619.1 kN,
//   500/1619.1 = 0.31.
TEST_F(WymiarElementu, KratownicaRozciaganaZOslabieniem) {
  ASSERT_NO_FATAL_FAILURE(Ciegno());
  int wyniki = 0;
  ASSERT_NO_FATAL_FAILURE(Wymiaruj({1}, [this, &wyniki](TFormWymiarSt& d) {
    EXPECT_FALSE(d.GroupBox2.Visible());
    EXPECT_FALSE(d.GroupBox3.Visible());
    EXPECT_FALSE(d.CheckBoxPrz.Visible());
    EXPECT_FALSE(d.EditLx.Visible());
    EXPECT_FALSE(d.GroupBoxBeta.Visible());
    ASSERT_TRUE(d.EditOtwory.Visible());
    const auto poprzednia = akcje["TFormWynikSt"];
    Akcja<TFormWynikSt>("TFormWynikSt", [&wyniki](TFormWynikSt& r) {
      ++wyniki;
      r.ButtonOK.Click();
    });
    Wpisz(d.EditOtwory, "100\r");
    EXPECT_EQ(d.EditOtwory.Text(), "100%");
    d.ButtonOK.Click();
    EXPECT_EQ(d.GetModalResult(), ui::mrNone);
    EXPECT_EQ(wyniki, 0);
    EXPECT_TRUE(JestWiadomosc("Osłabienie nie może wynosić 100%"));
    // The records were written before the refusal.
    EXPECT_EQ(Rekordy<TDaneStaliEN>("DSE").at(0).Oslabienie.Tekst(), "100");
    Wpisz(d.EditOtwory, "20\r");
    // Wymiaruj's own result-dialog action takes over for the next OK.
    akcje["TFormWynikSt"] = poprzednia;
  }));
  EXPECT_EQ(przekroj, "0,31");
  EXPECT_EQ(Linia("      (Osłab.przekroju otworami/mimośrodem= "), "      (Osłab.przekroju otworami/mimośrodem= 20 %)  ");
  EXPECT_EQ(Rekordy<TDaneStaliEN>("DSE").at(0).Oslabienie.Tekst(), "20");
  EXPECT_EQ(smuklosc, "");
  EXPECT_EQ(opisSmuklosci, "Rozciąganie");
  EXPECT_EQ(ugiecie, "");
  EXPECT_EQ(zwichrzenie, "Bez zginania");
}

// "Oblicz" of the weakening on the HEB 200 tie (h = b = 200, tw = 9,
// tf = 15, r = 18 mm, A = 78.08 cm²). The flange holes come in pairs about
// the web: free width b/2 − tw/2 − r = 77.5 mm. Two rows of 18 mm in line,
// one hole each side of the web in each flange, take
//   4 · 18 · 15 = 1080 mm² off the section; the web and the root fillets
//   stay whole: Anet = 78.08 − 10.80 = 67.28 cm²,
//   10.80/78.08 · 100 = 13.83 % → "14%";
//   NRt = Nu = 0.9 · 67.28 · 36.0/1.25 = 1743.9 kN (below Npl = 1834.9 kN),
//   500/1743.9 = 0.29.
// Three rows are refused ("Musi być parzysta liczba rzędów"), staggered
// holes 40 mm apart too (2.5 · 18 = 45 > 40); the dialog stays for both.
TEST_F(WymiarElementu, OslabienieOtworamiZDialoguOtworow) {
  ASSERT_NO_FATAL_FAILURE(Ciegno());
  int otwarte = 0;
  std::string wDialogu;
  Akcja<TFormOtwory>("TFormOtwory", [&](TFormOtwory& o) {
    ++otwarte;
    EXPECT_EQ(o.EditFiPas.Text(), "16 mm");
    EXPECT_EQ(o.EditAPas.Text(), "41 mm") << "trunc(2.5 · 16) + 1";
    EXPECT_FALSE(o.EditFiPas.Enabled());
    o.SpeedButtonPas1.Click();
    EXPECT_TRUE(o.EditFiPas.Enabled());
    EXPECT_FALSE(o.EditAPas.Enabled()) << "no spacing for holes in line";
    o.EditFiPas.SetText("18 mm");
    o.EditLiczbaPas.SetText("3");
    wiadomosci.clear();
    o.ButtonOK.Click();
    EXPECT_EQ(o.GetModalResult(), ui::mrNone);
    EXPECT_TRUE(JestWiadomosc("Musi być parzysta liczba rzędów"));
    o.EditLiczbaPas.SetText("2");
    o.SpeedButtonPas2.Click();
    EXPECT_TRUE(o.EditAPas.Enabled());
    o.EditAPas.SetText("40 mm");
    wiadomosci.clear();
    o.ButtonOK.Click();
    EXPECT_EQ(o.GetModalResult(), ui::mrNone);
    EXPECT_TRUE(JestWiadomosc("Za mały rozstaw otworów"));
    o.SpeedButtonPas1.Click();
    wiadomosci.clear();
    o.ButtonOK.Click();
    EXPECT_EQ(o.GetModalResult(), ui::mrOk);
    EXPECT_TRUE(wiadomosci.empty()) << wiadomosci.front().tekst;
  });
  ASSERT_NO_FATAL_FAILURE(Wymiaruj({1}, [&](TFormWymiarSt& d) {
    ASSERT_TRUE(d.SpeedButtonOtwory.Visible());
    d.SpeedButtonOtwory.Click();
    wDialogu = d.EditOtwory.Text();
  }));
  EXPECT_EQ(otwarte, 1);
  EXPECT_EQ(wDialogu, "14%");
  EXPECT_EQ(Rekordy<TDaneStaliEN>("DSE").at(0).Oslabienie.Tekst(), "14");
  EXPECT_EQ(przekroj, "0,29");
}

// The holes dialog cancelled keeps the weakening typed in the design
// dialog: 12 % of the HEB 200 tie,
//   Nu = 0.9 · 0.88 · 78.08 · 28.8 = 1780.9 kN below Npl = 1834.9 kN,
//   500/1780.9 = 0.28.
TEST_F(WymiarElementu, OtworyAnulowaneZostawiajaWpisaneOslabienie) {
  ASSERT_NO_FATAL_FAILURE(Ciegno());
  int otwarte = 0;
  Akcja<TFormOtwory>("TFormOtwory", [&](TFormOtwory& o) {
    ++otwarte;
    o.SpeedButtonAnuluj.Click();
  });
  std::string poAnulowaniu;
  ASSERT_NO_FATAL_FAILURE(Wymiaruj({1}, [&](TFormWymiarSt& d) {
    Wpisz(d.EditOtwory, "12\r");
    d.SpeedButtonOtwory.Click();
    poAnulowaniu = d.EditOtwory.Text();
  }));
  EXPECT_EQ(otwarte, 1);
  EXPECT_EQ(poAnulowaniu, "12%");
  EXPECT_EQ(Rekordy<TDaneStaliEN>("DSE").at(0).Oslabienie.Tekst(), "12");
  EXPECT_EQ(przekroj, "0,28");
}

// Holes in the flanges of an IPE 300 tie (h = 300, b = 150, tw = 7.1,
// tf = 10.7, r = 15 mm, A = 53.81 cm²). The flange holes come in pairs about
// the web; the free width of one flange part is b/2 − tw/2 − r = 56.45 mm,
// so one row a side takes at most 56.45/(2.5 + 0.5) = 18.8 mm: the 22 mm
// holes of M20 bolts are refused ("Za duża średnica otworu"), and typed with
// Enter they are lowered to 18 mm. Two staggered rows of 18 mm holes 50 mm
// apart along the member:
//   s = (150 − 4 · 18)/1 = 78, g = 50/2 = 25, √(78² + 25²) = 81.909 mm;
//   zigzag 10.7 · (72 + 81.909) − 10.7 · 18 · 2 = 1261.62 mm²,
//   straight 150 · 10.7 − 10.7 · 18 · 1 = 1412.40 mm²; the zigzag governs,
//   the two flanges 2 · 1261.62 = 2523.24 mm² of their 2 · 150 · 10.7 =
//   3210 mm²: the holes take 686.76 mm².
// One row of 18 mm in the web, in line:
//   (300 − 2 · 10.7) · 7.1 − 7.1 · 18 = 1850.26 mm² of 1978.06 mm²: 127.80.
// PN-EN 1993-1-1 (S235): Anet = 5381 − 686.76 − 127.80 = 4566.44 mm²,
//   the root fillets kept, (1 − 45.664/53.81) · 100 = 15.14 % → "15%"; by
//   6.2.3 with fu = 360 MPa: Npl = 53.81 · 23.5 = 1264.5 kN,
//   Nu = 0.9 · 45.664 · 28.8 = 1183.6 kN, 500/1183.6 = 0.42.
// PN-90/B-03200 (St3S, Re = 235, Rm = 375 MPa below 16 mm, fd = 215 MPa):
// the net area counts by ψ = 0.8 · 375/235 = 1.277, which lifts it above A
// with the flange holes alone (1.277 · 46.94 cm²) and with the web holes
// too: no weakening, shown "0,0%" as every zero;
//   NRt = 53.81 · 21.5 = 1156.9 kN, 500/1156.9 = 0.43.
struct PrzypadekOtworowIPE300 {
  const char* nazwa;
  const char* norma;
  int gatunek;
  bool srodnik;
  double oslabienie;
  const char* tekst;
  const char* wytezenie;
};

class OtworyIPE300 : public WymiarElementu, public ::testing::WithParamInterface<PrzypadekOtworowIPE300> {};

TEST_P(OtworyIPE300, PrzestawioneWPasachIWLiniiWSrodniku) {
  const PrzypadekOtworowIPE300& p = GetParam();
  ASSERT_NO_FATAL_FAILURE(CiegnoZ(IPE300(), p.norma, p.gatunek));
  Akcja<TFormOtwory>("TFormOtwory", [&](TFormOtwory& o) {
    o.SpeedButtonPas2.Click();
    o.EditLiczbaPas.SetText("2");
    o.EditFiPas.SetText("22 mm");
    o.EditAPas.SetText("56 mm");
    wiadomosci.clear();
    o.ButtonOK.Click();
    EXPECT_EQ(o.GetModalResult(), ui::mrNone);
    EXPECT_TRUE(JestWiadomosc("Za duża średnica otworu"));
    Wpisz(o.EditFiPas, "22\r");
    EXPECT_EQ(o.EditFiPas.Text(), "18 mm");
    Wpisz(o.EditAPas, "50\r");
    if (p.srodnik) {
      o.SpeedButtonSrod1.Click();
      o.EditLiczbaStojka.SetText("1");
      o.EditFiStojka.SetText("18 mm");
    }
    OKOtworow(o);
  });
  double oslabienie = -1;
  std::string wDialogu;
  ASSERT_NO_FATAL_FAILURE(WymiarujZOtworami(oslabienie, wDialogu));
  EXPECT_NEAR(oslabienie, p.oslabienie, 1e-3);
  EXPECT_EQ(wDialogu, p.tekst);
  EXPECT_EQ(przekroj, p.wytezenie);
}

INSTANTIATE_TEST_SUITE_P(
    WgObuNorm, OtworyIPE300,
    ::testing::Values(PrzypadekOtworowIPE300{"EN_PasyISrodnik", "PN-EN 1993-1-1", 0, true, 15.1377, "15%", "0,42"},
                      PrzypadekOtworowIPE300{"PN_Pasy", "PN-90/B-03200", 3, false, 0, "0,0%", "0,43"},
                      PrzypadekOtworowIPE300{"PN_PasyISrodnik", "PN-90/B-03200", 3, true, 0, "0,0%", "0,43"}),
    [](const ::testing::TestParamInfo<PrzypadekOtworowIPE300>& i) { return std::string(i.param.nazwa); });

// Holes in the flanges alone, two rows of 18 mm in line (one hole each side
// of the web in each flange, four in all), of the HEB 200 and the IPE 300
// tie under 500 kN. The holes take Σ d0 · tf off the section, the web and
// the root fillets stay whole:
//   HEB 200: 4 · 1.8 · 1.5 = 10.80 cm², Anet = 78.08 − 10.80 = 67.28 cm²;
//   IPE 300: 4 · 1.8 · 1.07 = 7.704 cm², Anet = 53.81 − 7.704 = 46.106 cm².
// PN-EN 1993-1-1 6.2.3 (S235, fu = 360 MPa, γM2 = 1.25): the weakening
//   10.80/78.08 = 13.83 % and 7.704/53.81 = 14.32 %; NRt = Nu =
//   0.9 · Anet · 28.8 = 1743.9 and 1195.1 kN (Npl = 1834.9 and 1264.5 kN).
// PN-90/B-03200 counts the net area by ψ = 0.8 Rm / Re, at most A:
//   St3S (Re 235, Rm 375 MPa, fd = 215 MPa): ψ = 1.2766 lifts the net area
//   above A, no weakening: NRt = A · fd = 1678.7 and 1156.9 kN;
//   18G2AV (Re 440, Rm 560 MPa, fd = 370 MPa for t ≤ 16 mm): ψ = 1.01818,
//   Aψ = 68.503 and 46.944 cm², the weakening 12.27 % and 12.76 %,
//   NRt = Aψ · fd = 2534.6 and 1736.9 kN.
// The weakening goes into the check as computed: the field shows it
// rounded ("14%"), and OK of the member dialog with that text keeps it.
struct PrzypadekPasowOtworow {
  const char* nazwa;
  bool ipe;
  const char* norma;
  int gatunek;  // the grade's position in the assumptions' list (0: S235)
  double oslabienie, NRt;
  const char* tekst;
};

class OtworyWPasach : public WymiarElementu, public ::testing::WithParamInterface<PrzypadekPasowOtworow> {};

TEST_P(OtworyWPasach, SrodnikZostajeWPrzekrojuNetto) {
  const PrzypadekPasowOtworow& p = GetParam();
  ASSERT_NO_FATAL_FAILURE(CiegnoZ(p.ipe ? IPE300() : HEB200(), p.norma, p.gatunek));
  Akcja<TFormOtwory>("TFormOtwory", [&](TFormOtwory& o) {
    o.SpeedButtonPas1.Click();
    o.EditFiPas.SetText("18 mm");
    o.EditLiczbaPas.SetText("2");
    OKOtworow(o);
  });
  double oslabienie = -1;
  std::string wDialogu;
  ASSERT_NO_FATAL_FAILURE(WymiarujZOtworami(oslabienie, wDialogu));
  EXPECT_NEAR(oslabienie, p.oslabienie, 5e-3);
  EXPECT_EQ(wDialogu, p.tekst);
  const std::string l = Linia("  Na rozciąganie (NRt)= ");
  ASSERT_EQ(l.rfind("  Na rozciąganie (NRt)= ", 0), 0u) << l;
  const double NRt = TekstNaLiczbe(Stan().Liczby, l.substr(l.find('=') + 1));
  EXPECT_NEAR(NRt, p.NRt, 5e-4 * p.NRt) << l;
}

INSTANTIATE_TEST_SUITE_P(
    ProfileINormy, OtworyWPasach,
    ::testing::Values(PrzypadekPasowOtworow{"HEB200_EN", false, "PN-EN 1993-1-1", 0, 13.8320, 1743.9, "14%"},
                      PrzypadekPasowOtworow{"IPE300_EN", true, "PN-EN 1993-1-1", 0, 14.3170, 1195.1, "14%"},
                      PrzypadekPasowOtworow{"HEB200_St3S", false, "PN-90/B-03200", 3, 0, 1678.7, "0,0%"},
                      PrzypadekPasowOtworow{"IPE300_St3S", true, "PN-90/B-03200", 3, 0, 1156.9, "0,0%"},
                      PrzypadekPasowOtworow{"HEB200_18G2AV", false, "PN-90/B-03200", 12, 12.2653, 2534.6, "12%"},
                      PrzypadekPasowOtworow{"IPE300_18G2AV", true, "PN-90/B-03200", 12, 12.7592, 1736.9, "13%"}),
    [](const ::testing::TestParamInfo<PrzypadekPasowOtworow>& i) { return std::string(i.param.nazwa); });

// The description the member dialog proposes follows the first bar's run
// in the frame's XZ plane: the vertical column "Słup", the horizontal beam
// "Rygiel", the sloping rafter (6,0,4) – (9,0,8) "Belka".
TEST_F(WymiarElementu, OpisElementuWgPrzebieguPreta) {
  Stal({HEB200()});
  Zapisz(4, {{0, 0, 0}, {0, 0, 4}, {6, 0, 4}, {9, 0, 8}}, {Pret(1, 2), Pret(2, 3), Pret(3, 4)}, {},
         {Podpora(1, 1, {0, 2}), Podpora(4, 1, {0, 2})});
  TSchematObciazen sch = Schemat();
  sch.SilySkupione = 1;
  Schematy({sch});
  ASSERT_EQ(P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(2, {5, 0, -50}), Sila(3, {0, 0, -50})}),
            StanPliku::Ok);
  ASSERT_NO_FATAL_FAILURE(Licz());
  ASSERT_NO_FATAL_FAILURE(OtworzWyniki());
  ASSERT_NO_FATAL_FAILURE(WejdzWTrybStali());
  const std::pair<std::int32_t, const char*> przypadki[] = {
      {1, "Słup (HEB 200)"}, {2, "Rygiel (HEB 200)"}, {3, "Belka (HEB 200)"}};
  for (const auto& [pret, opis] : przypadki) {
    std::string wDialogu;
    ASSERT_NO_FATAL_FAILURE(Wymiaruj({pret}, [&](TFormWymiarSt& d) { wDialogu = d.EditOpis.Text(); }));
    EXPECT_EQ(wDialogu, opis) << "bar " << pret;
  }
}

// The sketch of a rectangular tube 50 × 100 mm with its hole (outer outline
// (0,0)–(50,100), inner (4,4)–(46,96), centroid (25, 50), principal angle
// 0): the larger extent, 100 mm, fills the box less 25 pixels, s = (W − 25)
// /100, centred. Unturned (code 0) the outer corner (50, 100) lies at
// u = 25, v = 50: (W/2 + round(25 s), W/2 − round(50 s)), the inner one
// (46, 96) at (W/2 + round(21 s), W/2 − round(46 s)); the horizontal axis is
// named "y" and the vertical "z" (European names). Turned by a quarter
// (code 1), u = y − 50, v = −(x − 25): the outer corner at (W/2 + round(50 s),
// W/2 + round(25 s)), and the axis names swap.
TEST_F(WymiarElementu, SzkicPrzekrojuZOtworemIObrotem) {
  Profil rura = RHS100x50x4();
  ASSERT_NO_FATAL_FAILURE(Slup({Staly}, 100, "PN-EN 1993-1-1", rura));
  std::vector<TRekordPrzekrojuPlik> rekordy = RekordyProfilu(rura);
  rekordy[0].Parametry.xS = 25;
  rekordy[0].Parametry.yS = 50;
  const double x[4] = {4, 46, 46, 4}, y[4] = {4, 4, 96, 96};
  for (int i = 0; i < 4; ++i) rekordy[1].Otwor[i] = {x[i], y[i]};
  rekordy[1].LiczbaPunktowOtworu = 4;
  ASSERT_EQ(PlikZadania(Plik("001"), sizeof(TRekordPrzekrojuPlik)).ZapiszWszystkie(rekordy), StanPliku::Ok);
  ASSERT_NO_FATAL_FAILURE(WejdzWTrybStali());
  for (std::uint8_t obrot : {0, 1}) {
    SCOPED_TRACE(static_cast<int>(obrot));
    Stan().ElementyPretowe[0].ObrotPrzekroju = obrot;
    std::vector<ui::TPoint> punkty;
    std::vector<std::pair<ui::TPoint, std::string>> napisy;
    int W = 0;
    ASSERT_NO_FATAL_FAILURE(Wymiaruj({1}, [&](TFormWymiarSt& d) {
      auto& c = dynamic_cast<ui::RecordingCanvas&>(d.PaintBoxPrz.Canvas());
      c.Clear();
      d.PaintBoxPrz.Paint();
      W = d.PaintBoxPrz.Width();
      for (const ui::DrawOp* op : c.OfKind(ui::DrawKind::LineTo)) punkty.push_back(op->Points.back());
      for (const ui::DrawOp* op : c.OfKind(ui::DrawKind::TextOut)) napisy.push_back({op->Points[0], op->Text});
    }));
    ASSERT_GT(W, 25);
    const double sk = (W - 25) / 100.0;
    auto r = [](double v) { return static_cast<int>(std::lround(v)); };
    auto jest = [&](ui::TPoint p) { return std::find(punkty.begin(), punkty.end(), p) != punkty.end(); };
    if (obrot == 0) {
      EXPECT_TRUE(jest({W / 2 + r(25 * sk), W / 2 - r(50 * sk)}));
      EXPECT_TRUE(jest({W / 2 + r(21 * sk), W / 2 - r(46 * sk)})) << "the hole is drawn";
    } else {
      EXPECT_TRUE(jest({W / 2 + r(50 * sk), W / 2 + r(25 * sk)}));
      EXPECT_TRUE(jest({W / 2 + r(46 * sk), W / 2 + r(21 * sk)}));
    }
    // The outer outline's 4 sides, the hole's 4 and the two axes.
    EXPECT_EQ(punkty.size(), 10u);
    const int Y0 = W / 2, X0 = W / 2;
    const std::string poziomo = obrot == 0 ? "y" : "z", pionowo = obrot == 0 ? "z" : "y";
    const std::vector<std::pair<ui::TPoint, std::string>> oczekiwane{
        {{1, Y0 - 12}, poziomo}, {{W - 9, Y0 - 12}, poziomo}, {{X0 + 1, 0}, pionowo}, {{X0 + 1, W - 15}, pionowo}};
    EXPECT_EQ(napisy, oczekiwane);
  }
}

// A welded I 600 × 200 with a web of 6 mm and flanges of 12 mm (PN-90/B-03200,
// St3S, fd = 215 MPa): the web, (600 − 24)/6 = 96 thick-ratios, is of
// class 4 in compression. The pinned column of 4 m under 300 kN opens
// "Wsp.redukcji" with the compression row alone (no moment); a factor
// typed above 1 is held to 1, then 0,5 is taken:
//   A = 2 · 200 · 12 + 576 · 6 = 8256 mm², NRc = 0.5 · 82.56 · 21.5 = 887.5 kN.
TEST_F(WymiarElementu, WspolczynnikPsiWpisanyDlaKlasy4) {
  Profil p{"I 600x200", 4, 4, 0, 0, 600, 200, 6, 12, 0, 82.56, 48.0, 36.0, 48560, 1601, 1618.7, 160.1,
           1830, 245, 6.2, 0};
  ASSERT_NO_FATAL_FAILURE(Slup({Staly}, 300, "PN-90/B-03200", p));
  ASSERT_NO_FATAL_FAILURE(WejdzWTrybStali(ZGatunkiem(3)));
  std::vector<bool> widoczne;
  std::string poJedynce;
  ASSERT_NO_FATAL_FAILURE(Wymiaruj({1}, [&](TFormWymiarSt& d) {
    ASSERT_EQ(Stan().Stal.Klasy.KlasaN, 4);
    ASSERT_TRUE(d.SpeedButtonPsi.Visible());
    Akcja<TFormPsi>("TFormPsi", [&](TFormPsi& f) {
      widoczne = {f.EditC.Visible(), f.EditMx.Visible(), f.EditMy.Visible()};
      Wpisz(f.EditC, "1,7\r");
      poJedynce = f.EditC.Text();
      Wpisz(f.EditC, "0,5\r");
      f.ButtonOK.Click();
    });
    d.SpeedButtonPsi.Click();
  }));
  EXPECT_EQ(widoczne, (std::vector<bool>{true, false, false}));
  EXPECT_EQ(poJedynce, "1");
  EXPECT_DOUBLE_EQ(Stan().Stal.WspolczynnikiPsi[0], 0.5);
  EXPECT_EQ(Linia("  Na ściskanie   (NRc)= "), "  Na ściskanie   (NRc)= 887,5 kN  ");
  EXPECT_EQ(Linia("      Wsp.reduk.nośności przek.(psiC-zadany)= "), "      Wsp.reduk.nośności przek.(psiC-zadany)= 0,5  ");
}

// A steel of the engineer's own chosen in the member dialog: fy typed as
// "300 MPa" is kept as "300" in the bar's record and designs the tie:
//   NRt = 78.08 · 30.0 = 2342.4 kN, 500/2342.4 = 0.21.
TEST_F(WymiarElementu, StalWlasnaWybranaWDialoguElementu) {
  ASSERT_NO_FATAL_FAILURE(Ciegno());
  int otwarte = 0;
  Akcja<TFormDaneStali>("TFormDaneStali", [&](TFormDaneStali& u) {
    ++otwarte;
    u.EditFy.SetText("300 MPa");
    u.EditFu.SetText("400 MPa");
    u.EditOpis.SetText("Stal X");
    u.ButtonOK.Click();
  });
  ASSERT_NO_FATAL_FAILURE(Wymiaruj({1}, [](TFormWymiarSt& d) { d.ComboBoxStal.UserSelect(7); }));
  EXPECT_EQ(otwarte, 1);
  const TDaneStaliEN r = Rekordy<TDaneStaliEN>("DSE").at(0);
  EXPECT_EQ(r.Gatunek, GatunekInnyEN);
  EXPECT_EQ(r.Fy.Tekst(), "300");
  EXPECT_EQ(r.Fu.Tekst(), "400");
  EXPECT_EQ(r.Opis.Tekst(), "Stal X");
  EXPECT_EQ(przekroj, "0,21");
}

// A simply supported IPE 300 of 6 m (one bar) under 20 kN/m. The dialog
// opens with lateral-torsional buckling over the member's length; the
// engineer types 12,35 m and the limit L/300. By PN-EN 1993-1-1 (6.3.2.2)
// the parabolic diagram gives C1 = 1.127 and, over Lo = 12.35 m,
//   π²E Iz/Lo² = 12514.5/12.35² = 82.05 kN,
//   Mcr = 1.127 · 82.05 · √(0.020851 + 12.35² · 81e6 · 20.12e-8/12514.5)
//   = 1.127 · 82.05 · √0.219476 = 43.32 kNm;
//   λ̄LT = √(628.4 · 0.235/43.32) = 1.8463, curve a:
//   ΦLT = 0.5 (1 + 0.21 · 1.6463 + 1.8463²) = 2.3773,
//   χLT = 1/(2.3773 + √(2.3773² − 1.8463²)) = 0.2581, shown 0,26.
// The European record keeps four characters of each text: "12,3" and "300";
// the next opening shows what the record holds.
TEST_F(WymiarElementu, DlugoscZwichrzeniaIStrzalkaWRekordzie) {
  Stal({IPE300()});
  Zapisz(4, {{0, 0, 0}, {6, 0, 0}}, {Pret(1, 2)}, {}, {Podpora(1, 1, {0, 2}), Podpora(2, 1, {2})});
  TSchematObciazen s = Schemat();
  s.LinioweNaPretach = 1;
  Schematy({s});
  ObciazenieLiniowe({0, 0, -20}, {1});
  ASSERT_NO_FATAL_FAILURE(Licz());
  ASSERT_NO_FATAL_FAILURE(OtworzWyniki());
  ASSERT_NO_FATAL_FAILURE(WejdzWTrybStali());
  ASSERT_NO_FATAL_FAILURE(Wymiaruj({1}, [](TFormWymiarSt& d) {
    EXPECT_TRUE(d.CheckBoxZwich.Checked());
    EXPECT_EQ(d.EditZwich.Text(), "6 m");
    EXPECT_TRUE(d.GroupBoxBeta.Visible());
    Wpisz(d.EditZwich, "12,35\r");
    EXPECT_EQ(d.EditZwich.Text(), "12,35 m");
    EXPECT_EQ(d.EditFiL.Text(), "0,26");
    d.ComboBoxUg.SetText("300");
    // A box ticked (and again unticked) hands the focus to OK.
    for (ui::CheckBox* c : {&d.CheckBoxWspornik, &d.CheckBoxPelna}) {
      d.SetActiveControl(&d.EditOpis);
      c->Click();
      EXPECT_EQ(d.ActiveControl(), &d.ButtonOK) << c->Caption();
      c->Click();
    }
    d.SetActiveControl(&d.EditOpis);
  }));
  EXPECT_EQ(zwichrzenie, "Ze zwichrzeniem");
  EXPECT_EQ(Linia("  Wsp.zwichrzenia    (fiL)= "), "  Wsp.zwichrzenia    (fiL)= 0,26  ");
  const TDaneStaliEN r = Rekordy<TDaneStaliEN>("DSE").at(0);
  EXPECT_EQ(r.DlugoscZwichrzenia.Tekst(), "12,3");
  EXPECT_EQ(r.Ugiecie.Tekst(), "300");
  ASSERT_NO_FATAL_FAILURE(Wymiaruj({1}, [](TFormWymiarSt& d) {
    EXPECT_EQ(d.EditZwich.Text(), "12,3 m");
    EXPECT_EQ(d.ComboBoxUg.Text(), "300");
  }));
}

// Material that steel design does not design, and a member whose section
// has no description file.
TEST_F(WymiarElementu, ZlyMaterialIBrakOpisuPrzekroju) {
  Stal({HEB200()});
  Zapisz(4, {{0, 0, 0}, {0, 0, 4}}, {Pret(1, 2)}, {}, {Podpora(1, 1, {0, 2}), Podpora(2, 1, {0})});
  TSchematObciazen s = Schemat();
  s.SilySkupione = 1;
  Schematy({s});
  ASSERT_EQ(P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(2, {0, 0, -100})}), StanPliku::Ok);
  std::vector<TMaterial> mat;
  EXPECT_NE(P().MAT.CzytajWszystkie(mat), StanPliku::Zniszczony);
  TMaterial beton = mat.at(0);
  beton.Nazwa.Ustaw("Beton");
  beton.Rodzaj = static_cast<TRodzajMaterialu>(2);  // a kind no dialog writes
  mat.push_back(beton);
  ASSERT_EQ(P().MAT.ZapiszWszystkie(mat), StanPliku::Ok);
  ASSERT_NO_FATAL_FAILURE(Licz());
  ASSERT_NO_FATAL_FAILURE(OtworzWyniki());
  EXPECT_FALSE(WybierzMaterialStali(Stan(), 2));
  EXPECT_TRUE(JestWiadomosc("Tego materiału nie wymiaruje"));
  ASSERT_NO_FATAL_FAILURE(WejdzWTrybStali());
  fs::remove(folder_ / "Test.001");
  wiadomosci.clear();
  Stan().Stal.ZbiorWyboru = {1};
  WymiarujWybranyElement(Stan());
  EXPECT_EQ(pokazane, (std::vector<std::string>{"TFormStaleSt"}));
  EXPECT_TRUE(JestWiadomosc("Brak pliku z opisem przekroju: 1"));
}

// "Klasy" of the portal frame's right column (HEB 200 in S235, class 1 in
// every respect): the dialog lists the classes with the European axis
// names; class 4 chosen by hand shows "Bez żeber" and hides the ψ button,
// and the check then takes the elastic resistance:
//   206.67/1834.9 + 20/(569.6 · 0.235) = 0.1126 + 0.1494 = 0.26
// (0.25 with the plastic reserve of class 1).
TEST_F(WymiarElementu, KlasaZadanaRecznie) {
  ASSERT_NO_FATAL_FAILURE(Portal());
  ASSERT_NO_FATAL_FAILURE(Wymiaruj({3}, [this](TFormWymiarSt& d) {
    Akcja<TFormKlasaSt>("TFormKlasaSt", [](TFormKlasaSt& k) {
      EXPECT_EQ(k.LabelNc.Caption(), "Ściskanie osiowe: 1");
      EXPECT_EQ(k.LabelMx.Caption(), "Zginanie względem osi y: 1");
      EXPECT_EQ(k.LabelMy.Caption(), "Zginanie względem osi z: 1");
      EXPECT_TRUE(k.RadioButton1.Checked());
      k.RadioButton4.Click();
      k.ButtonOK.Click();
    });
    d.SpeedButtonKlasaSt.Click();
    EXPECT_EQ(d.LabelKlasa.Caption(), "Klasa 4");
    EXPECT_TRUE(d.CheckBoxBez.Visible());
    EXPECT_FALSE(d.SpeedButtonPsi.Visible());
  }));
  EXPECT_EQ(przekroj, "0,26");
}

// Buckling lengths of 0 in both planes: no buckling; the member check takes
// φ = 1, so the pinned HEB 200 column under 500 kN gives 500/1834.9 = 0.27
// for the member as for the section. A minus sign cannot be typed.
TEST_F(WymiarElementu, DlugosciWyboczenioweZerowe) {
  ASSERT_NO_FATAL_FAILURE(Slup({Staly}, 500));
  ASSERT_NO_FATAL_FAILURE(WejdzWTrybStali());
  ASSERT_NO_FATAL_FAILURE(Wymiaruj({1}, [](TFormWymiarSt& d) {
    ASSERT_TRUE(d.EditLx.Visible());
    Wpisz(d.EditLx, "-0\r");
    EXPECT_EQ(d.EditLx.Text(), "0 m");
    Wpisz(d.EditLy, "0\r");
  }));
  EXPECT_EQ(Linia("  Nc/(fi*NRc) = "), "  Nc/(fi*NRc) = 0,27 < 1  ");
  EXPECT_EQ(element, "0,27");
  EXPECT_TRUE(Jest("  Dł.oblicz.pręta   W kierunku"));
}

}  // namespace
}  // namespace qd6::wyniki::testy
