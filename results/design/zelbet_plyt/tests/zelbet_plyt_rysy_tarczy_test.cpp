// The crack map of a PN-B wall: one element in tension along X, designed,
// then the crack command asks for the wall's crack data ("Dane do
// zarysowania tarczy"), whose OK writes the one 24-byte record of .RYT, and
// the map follows: the width of the X bars against the hand value of the
// code's membrane formula, the crack across the tension.
#include <gtest/gtest.h>

#include <cmath>

#include "results/design/zelbet_plyt/zelbet_plyt_obliczenia.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_mapa.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_tarczy.h"
#include "zelbet_plyt_zadanie.h"

namespace qd6::wyniki::testy {
namespace {

class MapaRysTarczy : public ZadanieZelbetowe {
 protected:
  // σx = 4 MPa in a 0.2 m wall: As X = 4·0.2/420·10⁶ = 1904.76 mm²/m.
  void TarczaRozciagana() {
    Sily s;
    s.sx = 4000;
    Punkt(8, 0.2, s);
    Zestawy({ZestawB25(1)});
    ZbrojTarcze(Stan());
    Stan().ZelbetPlyt.ZbrojenieWPunktach.clear();
  }
};

// Exposure class 3: cover 20 mm, not below the 12 mm vertical bars
// outside; c = 20 + Δc 5 = 25 mm; the X bars lie inside the vertical ones:
// dX = 25 + 12 + 6 = 43 mm, heff = min(200, 5·43) = 200 mm;
// ρ = 1904.76/200/1000 = 0.0095238, srm = 0.25·0.8·12/ρ + 50 = 302 mm;
// σs = 4·0.2/As = 420 MPa, σsr = fctm·0.2/As = 232.09 MPa (fctm = 2.2104),
// εsm = (1 − (σsr/σs)²)·σs/200000 (short-term, ribbed: β1 = β2 = 1),
// w = 1.7·srm·εsm = 0.7489 mm.
TEST_F(MapaRysTarczy, SzerokoscPretowXZDanychDialogu) {
  TarczaRozciagana();
  int dialogi = 0;
  akcje["TFormRysyTarczy"] = [&dialogi](ui::Form& f) {
    auto& d = dynamic_cast<TFormRysyTarczy&>(f);
    ++dialogi;
    EXPECT_EQ(d.EditDc.Text(), "5 mm");
    d.RadioButtonKrotko.Click();
    d.ButtonOK.Click();
  };
  EXPECT_EQ(PokazRysy(Stan()), WynikRys::ZDialogu);
  EXPECT_EQ(dialogi, 1);

  const auto ryt = Czytaj<TRysaTarczy>("RYT");
  ASSERT_EQ(ryt.size(), 1u);
  EXPECT_EQ(ryt[0].Wariant, 1);
  EXPECT_EQ(ryt[0].DeltaC, 5);
  EXPECT_EQ(ryt[0].PionoweZewnatrz, 1);
  EXPECT_EQ(ryt[0].Wymuszenie, 0);
  EXPECT_EQ(ryt[0].Dlugotrwale, 0);
  EXPECT_EQ(ryt[0].Monolityczna, 1);
  EXPECT_EQ(ryt[0].WGruncie, 0);
  EXPECT_EQ(ryt[0].KruszywoPonad32, 0);

  ASSERT_NO_FATAL_FAILURE(SprawdzRyseRozciaganiaX());
  EXPECT_FALSE(Bylo("Zostało dodane zbrojenie"));
}

// A limit of 0.3 mm on the X bars: 12 mm bars are added one by one and the
// records' given areas rewritten to .ZBT. The given
// area 0 becomes (n + 2)·π·12²/4 with n = ⌊4·1904.76/(π·144)⌋ = 16, then a
// bar more per pass while w > 0.3 mm.
TEST_F(MapaRysTarczy, DozbrojenieDoGranicy) {
  TarczaRozciagana();
  akcje["TFormRysyTarczy"] = [](ui::Form& f) {
    auto& d = dynamic_cast<TFormRysyTarczy&>(f);
    d.RadioButtonKrotko.Click();
    d.ButtonOK.Click();
  };
  ASSERT_EQ(PokazRysy(Stan()), WynikRys::ZDialogu);
  Stan().ZelbetPlyt.GranicaDozbrojeniaTarczy = 0.3;
  RysyTarczy(Stan());
  const auto zbt = Czytaj<TZbrojeniePlyty>("ZBT");
  ASSERT_EQ(zbt.size(), 1u);
  // The same formula for the areas of 18, 19, ... bars until the width fits.
  const double bar = M_PI * 144 / 4;
  double A = 18 * bar;
  while (RysaTarczyB25(4, 0.2, A) > 0.3) A += bar;
  const double w = RysaTarczyB25(4, 0.2, A);
  EXPECT_NEAR(zbt[0].Zadane[0], A, 0.05);
  EXPECT_NEAR(Stan().ZelbetPlyt.MapaRys.WartosciMapyRys[0], w, 1e-6);
  EXPECT_EQ(Stan().ZelbetPlyt.GranicaDozbrojeniaTarczy, -1);
  // The user is told that the points got bars of their own.
  EXPECT_TRUE(Stan().ZelbetPlyt.ZbrojenieDodaneRysy);
  EXPECT_TRUE(Bylo("Zostało dodane zbrojenie"));

  // A limit the width already meets adds nothing and says nothing.
  wiadomosci.clear();
  Stan().ZelbetPlyt.GranicaDozbrojeniaTarczy = 0.5;
  RysyTarczy(Stan());
  EXPECT_FALSE(Stan().ZelbetPlyt.ZbrojenieDodaneRysy);
  EXPECT_FALSE(Bylo("Zostało dodane zbrojenie"));
  EXPECT_NEAR(Czytaj<TZbrojeniePlyty>("ZBT").at(0).Zadane[0], A, 0.05);

  // A limit of 0 cannot be met by bars: none are added and .ZBT keeps its
  // bars (the width is the one of those bars).
  Stan().ZelbetPlyt.GranicaDozbrojeniaTarczy = 0;
  RysyTarczy(Stan());
  EXPECT_FALSE(Stan().ZelbetPlyt.ZbrojenieDodaneRysy);
  EXPECT_FALSE(Bylo("Zostało dodane zbrojenie"));
  EXPECT_NEAR(Czytaj<TZbrojeniePlyty>("ZBT").at(0).Zadane[0], A, 0.05);
  EXPECT_NEAR(Stan().ZelbetPlyt.MapaRys.WartosciMapyRys[0], w, 1e-6);
}

}  // namespace
}  // namespace qd6::wyniki::testy
