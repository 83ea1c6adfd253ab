// Own bars of plate and wall elements: the offers given to picked elements
// of the shown layer (the plate designed again with each offer's bars, the
// wall compared only), the 1 mm²/m tolerance, the expert set, the kept
// larger provided area, a cover that does not fit, and the provided bars
// taken off again; the element records read back from .ZBP and .ZBT.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/miejsca_zbrojenia.h"
#include "results/design/zelbet_plyt/zelbet_plyt_obliczenia.h"
#include "results/design/zelbet_plyt/zelbet_plyt_wlasne.h"
#include "zelbet_plyt_zadanie.h"

namespace qd6::wyniki::testy {
namespace {

// The bottom X layer of the PN-B B25 set (fcd 13.333, fyd 420) in a 0.2 m
// plate under 25 mm of cover, for bars of diameter φ (mm): d = 0.2 −
// 0.025 − φ/2000, the rectangular stress block μ = M/(b d² fcd),
// ξ = 1 − √(1 − 2μ), A = M/(fyd d (1 − ξ/2)) in mm²/m.
double PoleDolneX(double M, double fi) {
  const double d = 0.2 - 0.025 - fi / 2000, mi = M / (d * d * (20 / 1.5) * 1000), xi = 1 - std::sqrt(1 - 2 * mi);
  return M * 1000 / (d * 420 * (1 - xi / 2));
}

TOpcjaZbrojenia Opcja(double pole, double fi, double otulina = 25) {
  TOpcjaZbrojenia o;
  o.Pole = pole, o.Srednica = fi, o.Otulina = otulina;
  o.Nazwa = std::to_string(static_cast<int>(fi));
  return o;
}

class WlasneZbrojenie : public ZadanieZelbetowe {
 protected:
  // Two plate elements under mx = 30 kNm/m designed with the set's 12 mm
  // bars, the bottom X layer shown.
  void Plyta(bool ekspert = false) {
    Sily s;
    s.mx = 30;
    Zadanie(9, 2, 1, 1.0, 0.2, {Schemat("G", 1)}, {{s, s}});
    TZbrojenieObszaru z = ZestawB25(1);
    z.Ekspert = ekspert;
    Zestawy({z});
    ZbrojPlyte(Stan());
    Stan().ZelbetPlyt.Menu.PlytaDX = true;
  }
  std::vector<TZbrojeniePlyty> Plik(const char* ext) { return Czytaj<TZbrojeniePlyty>(ext); }
};

// The hand areas: 12 mm bars (d = 0.169 m) need 440.8 mm²/m, 16 mm bars
// (d = 0.167 m) 446.4 mm²/m.
TEST_F(WlasneZbrojenie, PlytaProjektowanaNaNowoPretamiOferty) {
  const double A12 = PoleDolneX(30, 12), A16 = PoleDolneX(30, 16);
  ASSERT_GT(A16, A12 + 5);
  const struct {
    const char* przypadek;
    std::vector<TOpcjaZbrojenia> opcje;
    bool ekspert;
    double zadane, srednica, wymagane;
  } przypadki[] = {
      // The smaller offer falls short once designed with its 16 mm bars.
      {"the first offer that covers", {Opcja(500, 16), Opcja(300, 16)}, false, 500, 16, A16},
      {"within 1 mm²/m", {Opcja(A16 - 0.6, 16)}, false, A16 - 0.6, 16, A16},
      {"short by more than 1 mm²/m", {Opcja(A16 - 1.2, 16)}, false, 0, 16, A16},
      // The same bars as the design's: nothing designed again.
      {"the set's own bars", {Opcja(A12 - 0.5, 12)}, false, A12 - 0.5, 12, A12},
      {"an expert set takes the smallest", {Opcja(500, 16), Opcja(300, 16)}, true, 300, 16, A16},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.przypadek);
    Plyta(p.ekspert);
    ASSERT_NEAR(Plik("ZBP")[0].Pola[0], A12, 0.05);
    TStanZelbetuPlyt& s = Stan().ZelbetPlyt;
    s.OpcjeZbrojeniaZadanego = p.opcje;
    PrzypiszZbrojenieZadane(Stan(), {1});
    const std::vector<TZbrojeniePlyty> r = Plik("ZBP");
    ASSERT_EQ(r.size(), 2u);
    EXPECT_NEAR(r[0].Zadane[0], p.zadane, 1e-3);
    EXPECT_FLOAT_EQ(r[0].Srednice[0], static_cast<float>(p.srednica));
    EXPECT_NEAR(r[0].Pola[0], p.wymagane, 0.05);
    // The element not picked keeps what the design gave it.
    EXPECT_EQ(r[1].Zadane[0], 0);
    EXPECT_FLOAT_EQ(r[1].Srednice[0], 12);
    EXPECT_NEAR(r[1].Pola[0], A12, 0.05);
    EXPECT_TRUE(wiadomosci.empty()) << wiadomosci.front().tekst;
  }
}

// With the larger provided area kept, an element holding 600 mm²/m keeps
// comparing 600: the 500 offer does not serve, the 650 does.
TEST_F(WlasneZbrojenie, ZachowaneWiekszeZadane) {
  Plyta();
  TStanZelbetuPlyt& s = Stan().ZelbetPlyt;
  s.ZbrojenieWPunktach[0].Zadane[0] = 600;
  s.ZachowajWiekszeZadane = true;
  s.OpcjeZbrojeniaZadanego = {Opcja(500, 12), Opcja(650, 12)};
  PrzypiszZbrojenieZadane(Stan(), {1});
  EXPECT_FLOAT_EQ(Plik("ZBP")[0].Zadane[0], 650);
}

// Only where the design needs steel: the top layers of a sagging plate
// need none and get no bars.
TEST_F(WlasneZbrojenie, TylkoPolaZeZbrojeniemSGN) {
  Plyta();
  TStanZelbetuPlyt& s = Stan().ZelbetPlyt;
  s.Menu.PlytaDX = false;
  s.Menu.PlytaGX = true;
  ASSERT_EQ(s.ZbrojenieWPunktach[0].Pola[2], 0);
  s.TylkoPolaZeZbrojeniemSGN = true;
  s.OpcjeZbrojeniaZadanego = {Opcja(300, 10)};
  PrzypiszZbrojenieZadane(Stan(), {1, 2});
  for (const TZbrojeniePlyty& r : Plik("ZBP")) {
    EXPECT_EQ(r.Zadane[2], 0);
    EXPECT_FLOAT_EQ(r.Srednice[2], 12);
  }
  s.TylkoPolaZeZbrojeniemSGN = false;
  PrzypiszZbrojenieZadane(Stan(), {1, 2});
  for (const TZbrojeniePlyty& r : Plik("ZBP")) EXPECT_FLOAT_EQ(r.Zadane[2], 300);
}

// An offer whose cover leaves no depth: "Za duża otulina" once after the
// picked elements.
TEST_F(WlasneZbrojenie, ZaDuzaOtulina) {
  Plyta();
  Stan().ZelbetPlyt.OpcjeZbrojeniaZadanego = {Opcja(500, 12, 150)};
  PrzypiszZbrojenieZadane(Stan(), {1, 2});
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].naglowek, "BŁĄD");
  EXPECT_EQ(wiadomosci[0].tekst, "Za duża otulina");
}

// A wall compares the offers with its required areas (no design): 437
// takes 436.5 within the tolerance, an overloaded element (−1) is passed
// over, an element needing nothing takes the smallest offer; "Kierunek Y"
// gives the Y bars.
TEST_F(WlasneZbrojenie, TarczaPorownujeBezProjektowania) {
  Zadanie(8, 3, 1, 1.0, 0.2, {Schemat("G", 1)}, {{Sily{}, Sily{}, Sily{}}});
  Zestawy({ZestawB25(1)});
  TStanZelbetuPlyt& s = Stan().ZelbetPlyt;
  s.ZbrojenieWPunktach.assign(3, TZbrojeniePlyty{});
  const float wymagane[3] = {437, -1, 0};
  for (int e = 0; e < 3; ++e) {
    s.ZbrojenieWPunktach[e].Miejsce = 1;
    s.ZbrojenieWPunktach[e].Pola[0] = s.ZbrojenieWPunktach[e].Pola[1] = wymagane[e];
    s.ZbrojenieWPunktach[e].Srednice[0] = s.ZbrojenieWPunktach[e].Srednice[1] = 12;
  }
  s.OpcjeZbrojeniaZadanego = {Opcja(500, 14), Opcja(436.5, 10)};
  s.Menu.TarczaX = true;
  PrzypiszZbrojenieZadane(Stan(), {1, 2, 3});
  std::vector<TZbrojeniePlyty> r = Plik("ZBT");
  ASSERT_EQ(r.size(), 3u);
  EXPECT_FLOAT_EQ(r[0].Zadane[0], 436.5f);
  EXPECT_FLOAT_EQ(r[0].Srednice[0], 10);
  EXPECT_EQ(r[1].Zadane[0], 0);
  EXPECT_FLOAT_EQ(r[1].Srednice[0], 12);
  EXPECT_FLOAT_EQ(r[2].Zadane[0], 436.5f);
  EXPECT_EQ(r[0].Zadane[1], 0) << "the Y bars are not shown";
  s.Menu.TarczaX = false;
  s.Menu.TarczaY = true;
  s.OpcjeZbrojeniaZadanego = {Opcja(400, 14)};
  PrzypiszZbrojenieZadane(Stan(), {1});
  r = Plik("ZBT");
  EXPECT_EQ(r[0].Zadane[1], 0) << "437 is not covered by 400";
  EXPECT_FLOAT_EQ(r[0].Zadane[0], 436.5f);
}

// Taking the bars off the first element: the set's 12 mm bars again and
// the area they need by hand; the other element keeps its 16 mm bars.
TEST_F(WlasneZbrojenie, UsuniecieWracaDoPretowZestawu) {
  Plyta();
  TStanZelbetuPlyt& s = Stan().ZelbetPlyt;
  s.OpcjeZbrojeniaZadanego = {Opcja(500, 16)};
  PrzypiszZbrojenieZadane(Stan(), {1, 2});
  UsunZbrojenieZadanePlyty(Stan(), {1});
  const std::vector<TZbrojeniePlyty> r = Plik("ZBP");
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].Zadane[0], 0);
  EXPECT_FLOAT_EQ(r[0].Srednice[0], 12);
  EXPECT_FLOAT_EQ(r[0].Otuliny[0], 25);
  EXPECT_NEAR(r[0].Pola[0], PoleDolneX(30, 12), 0.05);
  EXPECT_FLOAT_EQ(r[1].Zadane[0], 500);
  EXPECT_FLOAT_EQ(r[1].Srednice[0], 16);
  EXPECT_NEAR(r[1].Pola[0], PoleDolneX(30, 16), 0.05);
  EXPECT_EQ(Stan().WidocznePlaskie, (std::vector<std::uint8_t>{1, 1})) << "every element shown again";
}

// A wall's own bars taken off picked elements: the X bars of the first
// element go back to the set's 12 mm bars with no provided area, its
// required areas stand as the wall run gave them (a plate run would give
// a wall's points bending steel); the other element keeps its offer, and
// the Y bars are not touched.
TEST_F(WlasneZbrojenie, TarczaUsuwaWlasneBezProjektowaniaPlyty) {
  Zadanie(8, 2, 1, 1.0, 0.2, {Schemat("G", 1)}, {{Sily{}, Sily{}}});
  Zestawy({ZestawB25(1)});
  TStanZelbetuPlyt& s = Stan().ZelbetPlyt;
  s.ZbrojenieWPunktach.assign(2, TZbrojeniePlyty{});
  for (TZbrojeniePlyty& r : s.ZbrojenieWPunktach) {
    r.Miejsce = 1;
    r.Pola[0] = 437, r.Pola[1] = 300;
    for (int k = 0; k < 2; ++k) r.Srednice[k] = 12, r.Otuliny[k] = 25;
  }
  s.Menu.TarczaX = true;
  s.OpcjeZbrojeniaZadanego = {Opcja(500, 14)};
  PrzypiszZbrojenieZadane(Stan(), {1, 2});
  s.Menu.TarczaX = false, s.Menu.TarczaY = true;
  PrzypiszZbrojenieZadane(Stan(), {1});
  s.Menu.TarczaY = false, s.Menu.TarczaX = true;
  UsunZbrojenieZadanePlyty(Stan(), {1});
  EXPECT_FALSE(Bylo("W opracowaniu"));
  const std::vector<TZbrojeniePlyty> r = Plik("ZBT");
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].Zadane[0], 0);
  EXPECT_FLOAT_EQ(r[0].Srednice[0], 12);
  EXPECT_FLOAT_EQ(r[0].Otuliny[0], 25);
  EXPECT_FLOAT_EQ(r[0].Pola[0], 437);
  EXPECT_FLOAT_EQ(r[0].Zadane[1], 500) << "the Y bars stay";
  EXPECT_FLOAT_EQ(r[0].Srednice[1], 14);
  EXPECT_FLOAT_EQ(r[0].Pola[1], 300);
  EXPECT_FLOAT_EQ(r[1].Zadane[0], 500);
  EXPECT_FLOAT_EQ(r[1].Srednice[0], 14);
  EXPECT_TRUE(Stan().Rysunek.ZbiorWyboru.empty());
}

// After own bars are given, the elements of a place whose bars lack a
// diameter or a cover are listed by layer: an element with no cover in
// "Dolne Y" and one with no diameter in "Górne X" and "Górne Y"; an
// element without a place is never listed.
TEST_F(WlasneZbrojenie, ZleZbrojenieWarstwPoPrzypisaniu) {
  Sily m;
  m.mx = 30;
  Zadanie(9, 3, 1, 1.0, 0.2, {Schemat("G", 1)}, {{m, m, m}});
  Zestawy({ZestawB25(1)});
  ZbrojPlyte(Stan());
  TStanZelbetuPlyt& s = Stan().ZelbetPlyt;
  s.Menu.PlytaDX = true;
  s.ZbrojenieWPunktach[1].Otuliny[1] = 0;
  s.ZbrojenieWPunktach[2].Srednice[2] = s.ZbrojenieWPunktach[2].Srednice[3] = 0;
  s.OpcjeZbrojeniaZadanego = {Opcja(500, 12)};
  PrzypiszZbrojenieZadane(Stan(), {1});
  using Warstwy = std::array<std::int32_t, 4>;
  EXPECT_EQ(s.ElementyZlegoZbrojenia, (std::vector<Warstwy>{{0, 2, 0, 0}, {0, 0, 3, 3}}));
  s.ZbrojenieWPunktach[1].Miejsce = 0;
  PrzypiszZbrojenieZadane(Stan(), {1});
  EXPECT_EQ(s.ElementyZlegoZbrojenia, (std::vector<Warstwy>{{0, 0, 3, 3}}));
}

// A beam strip of the plate: its axis segments (.ZBD) beside a picked
// element in the place given bars take the smallest offer's bar code in
// the face of the layer, and the beam record (.ZBB) named by the last of
// them its diameter and cover in whole millimetres; a segment of another
// place or beside no picked element keeps its bars. Taking the bars off
// clears the segments' code of that face.
TEST_F(WlasneZbrojenie, OdcinkiBelkiWPlycieDostajaWlasnePrety) {
  Plyta();
  TStanZelbetuPlyt& s = Stan().ZelbetPlyt;
  s.NumerBelki = 1;
  auto odcinek = [](std::int32_t zbb, std::int32_t miejsce, std::int32_t e1, std::int32_t e2) {
    TOdcinekBelki o{};
    o.Miejsce = zbb, o.ZestawDanych = miejsce, o.Element1 = e1, o.Element2 = e2;
    o.WlasneDolne = o.WlasneGorne = 4;
    return o;
  };
  Zapisz("ZBD", std::vector<TOdcinekBelki>{odcinek(1, 1, 2, 1), odcinek(1, 1, 2, 0), odcinek(2, 2, 1, 0),
                                           odcinek(2, 1, 0, 1)});
  Zapisz("ZBB", std::vector<TZbrojenieBelki>(2, TZbrojenieBelki{}));
  TOpcjaZbrojenia duza = Opcja(900, 20), mala = Opcja(500, 16, 30.4);
  duza.KodPreta = 9, mala.KodPreta = 7;
  s.OpcjeZbrojeniaZadanego = {duza, mala};
  PrzypiszZbrojenieZadane(Stan(), {1});
  std::vector<TOdcinekBelki> d = Czytaj<TOdcinekBelki>("ZBD");
  ASSERT_EQ(d.size(), 4u);
  const std::int32_t dolne[4] = {7, 4, 4, 7};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(d[i].WlasneDolne, dolne[i]) << "segment " << i + 1;
    EXPECT_EQ(d[i].WlasneGorne, 4) << "segment " << i + 1;
  }
  std::vector<TZbrojenieBelki> b = Czytaj<TZbrojenieBelki>("ZBB");
  ASSERT_EQ(b.size(), 2u);
  EXPECT_EQ(b[1].SrednicaDolna, 16) << "the last segment changed names beam record 2";
  EXPECT_EQ(b[1].OtulinaDolna, 30);
  EXPECT_EQ(b[1].SrednicaGorna, 0);
  EXPECT_EQ(b[0].SrednicaDolna, 0);

  s.Menu.PlytaDX = false, s.Menu.PlytaGX = true;
  PrzypiszZbrojenieZadane(Stan(), {1});
  d = Czytaj<TOdcinekBelki>("ZBD");
  EXPECT_EQ(d[0].WlasneGorne, 7);
  EXPECT_EQ(Czytaj<TZbrojenieBelki>("ZBB")[1].SrednicaGorna, 16);

  s.Menu.PlytaGX = false, s.Menu.PlytaDX = true;
  UsunZbrojenieZadanePlyty(Stan(), {1});
  d = Czytaj<TOdcinekBelki>("ZBD");
  const std::int32_t poUsunieciu[4] = {0, 4, 4, 0};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(d[i].WlasneDolne, poUsunieciu[i]) << "segment " << i + 1;
  EXPECT_EQ(d[0].WlasneGorne, 7) << "the top bars stay";
}

// A .ZBD that is not whole records is reported and left as it is; the
// plate's own bars are still given.
TEST_F(WlasneZbrojenie, UszkodzonyPlikOdcinkowZostajeNietkniety) {
  Plyta();
  TStanZelbetuPlyt& s = Stan().ZelbetPlyt;
  s.NumerBelki = 1;
  const PlikZadania zbd = Stan().Plik("ZBD", sizeof(TOdcinekBelki));
  const std::vector<std::uint8_t> bajty(44 + 7, 1);
  ASSERT_EQ(PlikZadania(zbd.Nazwa(), 1).ZapiszWszystkieSurowe(bajty.data(), bajty.size()), StanPliku::Ok);
  s.OpcjeZbrojeniaZadanego = {Opcja(500, 16)};
  PrzypiszZbrojenieZadane(Stan(), {1});
  EXPECT_TRUE(Bylo("Zadanie zniszczone"));
  std::vector<std::uint8_t> po;
  EXPECT_EQ(PlikZadania(zbd.Nazwa(), 1).CzytajSurowe(po), StanPliku::Ok);
  EXPECT_EQ(po, bajty);
  EXPECT_FLOAT_EQ(Plik("ZBP")[0].Zadane[0], 500);
}

}  // namespace
}  // namespace qd6::wyniki::testy
