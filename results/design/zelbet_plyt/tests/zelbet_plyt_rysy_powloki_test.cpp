// The crack map of a PN-B shell: one shell element designed, then the
// crack command asks for the shell's crack data ("Dane do zarysowania
// powłoki"), whose OK writes the 864-byte record of .RY3, and the map of
// the state shown follows: in the membrane state the width of the X bars
// by the membrane formula, in the bending state the width of the bottom X
// layer by the bending formula, each against its hand value.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "results/design/zelbet_plyt/zelbet_plyt_obliczenia.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_mapa.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_lista.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_powloki.h"
#include "results/rysunki/powierzchnie.h"
#include "ui/canvas_recording.h"
#include "zelbet_plyt_zadanie.h"

namespace qd6::wyniki::testy {
namespace {

class MapaRysPowloki : public ZadanieZelbetowe {
 protected:
  // One 0.2 m shell element with the forces given, designed by the set of
  // B25 with 12 mm bars under 25 mm covers; the crack menu in the state
  // asked for.
  void Powloka(const Sily& s, bool tarczowy) {
    Punkt(10, 0.2, s);
    Zestawy({ZestawB25(1)});
    ZbrojPowloke(Stan());
    // The check starts from the required areas alone: no bars of the
    // crack check are given yet.
    std::vector<TZbrojeniePowloki> zb3 = Czytaj<TZbrojeniePowloki>("ZB3");
    for (TZbrojeniePowloki& r : zb3) {
      r.RysaTarczyX = r.RysaTarczyY = 0;
      for (float& a : r.Rysy) a = 0;
    }
    Zapisz("ZB3", zb3);
    TMenuRys& m = Stan().ZelbetPlyt.MapaRys.Menu;
    m.StanTarczowyRys = tarczowy, m.StanPlytowyRys = !tarczowy;
  }
  // The crack command with the data dialog answered: a short-term load
  // and OK.
  int DaneKrotkotrwale() {
    int dialogi = 0;
    akcje["TFormRysyPowloki"] = [&dialogi](ui::Form& f) {
      auto& d = dynamic_cast<TFormRysyPowloki&>(f);
      ++dialogi;
      EXPECT_EQ(d.Caption(), "Dane do zarysowania powłoki");
      EXPECT_EQ(d.EditOd.Text(), "5 mm");
      d.RadioButtonKrotko.Click();
      d.ButtonOK.Click();
    };
    EXPECT_EQ(PokazRysy(Stan()), WynikRys::ZDialogu);
    return dialogi;
  }
  // The hand width (mm) of the bottom X layer alone of the 0.2 m section,
  // As in mm²/m, the moment M in kNm/m (formulas above the bending test);
  // the cracking moment W·fctm (kNm/m) into `mcr`.
  static double SzerokoscDolnaX(double AsMm2, double M, double* mcr = nullptr) {
    const double h = 0.2, a = 0.031, d = h - a, As = AsMm2 * 1e-6, al = 200000.0 / 30000, Es = 200000;
    const double fct = 0.3 * std::pow(20.0, 2.0 / 3.0);
    const double A = h + al * As, y = (h * h / 2 + al * As * a) / A;
    const double W = ((h - y) * (h - y) * (h - y) / 3 + y * y * y / 3 + al * As * (y - a) * (y - a)) / y;
    const double n = al * As, x = -n + std::sqrt(n * n + 2 * n * d);
    const double III = x * x * x / 3 + n * (d - x) * (d - x);
    const double srm = 50 + 0.25 * 0.8 * 0.5 * 12 / (As / std::min(2.5 * a, 0.333 * (h - x)));
    const double Mcr = W * fct, ssr = al * Mcr * (h - x - a) / III, ss = ssr * M / 1000 / Mcr;
    if (mcr) *mcr = Mcr * 1000;
    return 1.7 * srm * std::max((1 - (ssr / ss) * (ssr / ss)) * ss / Es, 0.4 * ss / Es);
  }
};

// σx = 4 MPa in the membrane state: the X bars of the design carry
// As = 4·0.2/420·10⁶ = 1904.76 mm²/m. The record's tail holds the wall
// data: vertical bars outside, Δc 5 mm, short-term, monolithic; so, as for
// a wall, c = max(20, 12) + 5 = 25 mm, dX = 25 + 12 + 6 = 43 mm,
// heff = min(200, 215) = 200 mm, ρ = 0.0095238, srm = 0.25·0.8·12/ρ + 50,
// σs = 420 MPa, σsr = fctm·0.2/As, εsm = (1 − (σsr/σs)²)·σs/200000,
// w = 1.7·srm·εsm = 0.7489 mm. .RY3 read back byte for byte.
TEST_F(MapaRysPowloki, StanTarczowyZDanychDialogu) {
  Sily s;
  s.sx = 4000;
  Powloka(s, true);
  ASSERT_EQ(DaneKrotkotrwale(), 1);
  EXPECT_TRUE(Bylo("Wybierz lub zdefiniuj")) << "no crack data yet";

  const auto ry3 = Czytaj<TRysaPowloki>("RY3");
  ASSERT_EQ(ry3.size(), 1u);
  TRysaPowloki o{};
  o.Plyta.Wariant = 1, o.Plyta.Trwanie = 1, o.Plyta.Dzialanie = 1, o.Plyta.Cement = 1;
  o.Plyta.T0 = 28, o.Plyta.T = 25528, o.Plyta.Wilgotnosc = 80;
  o.Plyta.Okresy[0] = 28, o.Plyta.Temperatury[0] = 20;
  o.Tarcza.Wariant = 1, o.Tarcza.DeltaC = 5, o.Tarcza.PionoweZewnatrz = 1, o.Tarcza.Monolityczna = 1;
  EXPECT_EQ(ry3[0].Tarcza.Wariant, 1) << "the tail repeats the variant";
  EXPECT_EQ(ry3[0].Tarcza.DeltaC, 5);
  EXPECT_EQ(std::memcmp(&ry3[0], &o, sizeof o), 0) << "every other byte";

  ASSERT_NO_FATAL_FAILURE(SprawdzRyseRozciaganiaX());
}

// Mx = 30 kNm/m in the bending state: the design gives the bottom X layer
// 440.76 mm²/m (the plate rule) and nothing else. The crack of that one
// layer by hand (αe = Es/Ecm = 6.667 for a short-term load):
//   uncracked: A = h + αAs, y = (h²/2 + αAs·a)/A, II = (h−y)³/3 + y³/3 +
//   αAs(y−a)², W = II/y; cracked: x = −αAs + √((αAs)² + 2αAs·d),
//   III = x³/3 + αAs(d−x)²; Act = min(2.5a, 0.333(h−x)), ρr = As/Act,
//   srm = 50 + 0.25·0.8·0.5·12/ρr (ribbed bars); Mcr = W·fctm,
//   σsr = αMcr(h−x−a)/III, σs = σsr·M/Mcr, εsm = max((1 − (σsr/σs)²)σs/Es,
//   0.4σs/Es), w = 1.7·srm·εsm; a = 6 + 25 mm, d = h − a.
TEST_F(MapaRysPowloki, StanZgieciowyZDanychDialogu) {
  Sily s;
  s.mx = 30;
  Powloka(s, false);
  ASSERT_EQ(DaneKrotkotrwale(), 1);
  const TZbrojeniePowloki zb3 = Czytaj<TZbrojeniePowloki>("ZB3").at(0);
  ASSERT_NEAR(zb3.Pola[0], 440.76, 0.01);
  ASSERT_EQ(zb3.Pola[1], 0);
  ASSERT_EQ(zb3.Pola[2], 0);

  double Mcr = 0;
  const double w = SzerokoscDolnaX(zb3.Pola[0], 30, &Mcr);
  ASSERT_GT(30, Mcr) << "the section is cracked";

  const TMapaRys& r = Stan().ZelbetPlyt.MapaRys;
  ASSERT_EQ(r.SzerokosciWarstw.size(), 1u);
  EXPECT_NEAR(r.SzerokosciWarstw[0][0], w, 1e-6);
  EXPECT_EQ(r.SzerokosciWarstw[0][1], 0) << "no Y bars, no Y moment";
  EXPECT_EQ(r.SzerokosciWarstw[0][2], 0) << "no top crack under a sagging moment";
  EXPECT_NEAR(r.MaksimaRys.Dol, w, 1e-6);
  EXPECT_TRUE(r.WarstwaZarysowana[0]);
  EXPECT_NEAR(Stan().ZelbetPlyt.MinMomentRysujacyDol, Mcr, 1e-6);
}

// A bottom limit of 0.2 mm in the bending state adds 12 mm bars to the
// bottom X layer until the width fits, and .ZB3 keeps the added area as
// the layer's crack bars: the given area 0 becomes (n + 2)·π·12²/4 with
// n = ⌊4·440.76/(π·144)⌋ = 3, one bar more per pass after that.
TEST_F(MapaRysPowloki, DozbrojenieZginaniaZapisaneWZb3) {
  Sily s;
  s.mx = 30;
  Powloka(s, false);
  ASSERT_EQ(DaneKrotkotrwale(), 1);
  const double przed = Stan().ZelbetPlyt.MapaRys.SzerokosciWarstw.at(0)[0];
  ASSERT_GT(przed, 0.2);
  Stan().ZelbetPlyt.GranicaDozbrojeniaDol = 0.2;
  RysyPowloki(Stan());
  // The hand passes: 5 bars, then one more while the width exceeds 0.2.
  const double pret = M_PI * 144 / 4;
  double A = 5 * pret;
  while (SzerokoscDolnaX(A, 30) > 0.2) A += pret;
  const TZbrojeniePowloki zb3 = Czytaj<TZbrojeniePowloki>("ZB3").at(0);
  EXPECT_NEAR(zb3.Rysy[0], A, 0.05);
  EXPECT_NEAR(Stan().ZelbetPlyt.MapaRys.SzerokosciWarstw.at(0)[0], SzerokoscDolnaX(A, 30), 1e-6);
  EXPECT_EQ(Stan().ZelbetPlyt.GranicaDozbrojeniaDol, -1);
}

// The crack list of the membrane shell: its bending state has no crack, so
// "Brak rys dla stanu zgięciowego" comes straight before the line of 49
// asterisks; the membrane state lists the wall data of the record's tail
// and the width of the membrane formula, 0.7489 mm written as 0,75 mm. The
// map afterwards is that of the state shown.
TEST_F(MapaRysPowloki, ListaRysStanowPowloki) {
  Sily s;
  s.sx = 4000;
  Powloka(s, true);
  ASSERT_EQ(DaneKrotkotrwale(), 1);
  ListaRys(Stan());
  const std::vector<std::string> oczekiwane = {
      " Zarysowanie obliczono wg: PN-B-03264:2002",
      " Wariant: 1 (G)",
      " Brak rys dla stanu zgięciowego",
      std::string(49, '*'),
      " Obciążenie: jednokrotne lub krótkotrwałe",
      " Konstrukcja monolityczna",
      " Zbrojenie pionowe umieszczone na zewnątrz",
      " Kruszywo < 32mm",
      " Odchyłka otulenia: 5 mm",
      " Maksymalna rozwartość rysy: 0,75 mm",
  };
  // Each line of the list is framed by a blank before and two after.
  std::vector<std::string> linie;
  for (const std::string& t : Stan().BuforListy.Linie) linie.push_back(t.size() >= 3 ? t.substr(1, t.size() - 3) : t);
  EXPECT_EQ(linie, oczekiwane);
  EXPECT_TRUE(Stan().ZelbetPlyt.MapaRys.Menu.StanTarczowyRys);
  EXPECT_NEAR(Stan().ZelbetPlyt.MapaRys.MaksimaRys.Dol, 0.7489, 1e-4);
}


// The crack pattern painted for the shell names its state and face by the
// shell's own words: "Rysy w stanie tarczowym" for the membrane state,
// "Zarysowanie na zielonej stronie (-)" for the bending state's lower
// face, "Zarysowanie na żółtej stronie (+)" for its upper one; none of
// them the plate's "płyty" headings.
class NaglowkiRysPowloki : public MapaRysPowloki {
 protected:
  void Sprawdz(bool tarczowy, bool naGorze, const std::string& naglowek) {
    Sily s;
    if (tarczowy) s.sx = 4000;
    else s.mx = 30;
    Powloka(s, tarczowy);
    ASSERT_EQ(DaneKrotkotrwale(), 1);
    TMenuRys& m = Stan().ZelbetPlyt.MapaRys.Menu;
    m.RysyModelu = true, m.RozwarciaRys = false;
    m.NaGorze = naGorze, m.NaDole = !naGorze;
    ui::RecordingCanvas c(800, 600);
    RysujZarysowanie(Stan(), c, 800, 600);
    const std::vector<std::string> t = c.Texts();
    EXPECT_TRUE(std::any_of(t.begin(), t.end(), [&](const std::string& x) { return x.rfind(naglowek, 0) == 0; }))
        << ::testing::PrintToString(t);
    EXPECT_TRUE(std::none_of(t.begin(), t.end(), [](const std::string& x) { return x.find("płyty") != std::string::npos; }));
  }
};

TEST_F(NaglowkiRysPowloki, MembraneState) { Sprawdz(true, false, "Rysy w stanie tarczowym"); }
TEST_F(NaglowkiRysPowloki, BendingStateLowerSide) { Sprawdz(false, false, "Zarysowanie na zielonej stronie (-)"); }
TEST_F(NaglowkiRysPowloki, BendingStateUpperSide) { Sprawdz(false, true, "Zarysowanie na żółtej stronie (+)"); }

}  // namespace
}  // namespace qd6::wyniki::testy
