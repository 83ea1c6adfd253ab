// The two ways of solving the equations along the whole road: the same
// derived files run by Kalder6 once on the sparse path and once on the band
// path give the same result files, to far more digits than the results
// program prints.
#include "solver/tests/droga/droga.h"
#include "solver/tests/zgodnosc_wynikow.h"

namespace qd6::droga {
namespace {

class ZgodnoscDrog : public TestDrogi {
 protected:
  // Runs Kalder6 on the derived files of the last calculation with the path
  // given, the result files moved to a folder of their own.
  fs::path Uruchom(const char* droga) {
    setenv("QD6_ROWNANIA", droga, 1);
    const auto w = TestDrogi::Kalder6();
    unsetenv("QD6_ROWNANIA");
    EXPECT_EQ(w.kod, 0) << w.bledy;
    EXPECT_EQ(PlikiTymczasowe(), std::vector<std::string>{});
    const fs::path cel = folder_ / droga;
    kalder::test::PrzeniesWyniki("Test", cel);
    EXPECT_TRUE(fs::exists(cel / "Test.PRS")) << w.bledy;
    return cel;
  }
  void Porownaj() {
    const fs::path a = Uruchom("rzadko"), b = Uruchom("pasmo");
    const double roznica = kalder::test::PorownajWyniki(a, b, "Test");
    char tekst[32];
    std::snprintf(tekst, sizeof tekst, "%.3g", roznica);
    RecordProperty("najwieksza_roznica", tekst);
  }
};

// A space frame (model type 6) of 2 x 1 bays and two storeys: columns fixed
// at the ground but one on elastic springs, beams along X and Y, one beam
// hinged at its end; three load cases (self-weight, a line load on the top
// beams, horizontal forces and a moment at the top).
TEST_F(ZgodnoscDrog, RamaPrzestrzennaTrzySchematy) {
  Wlasciwosci(30000, 0.2, 25, 900, 60000, 67500, 67500, {{50, 50, 80, 20, 20, 20}});
  EXPECT_EQ(this->P().TYG.ZapiszWszystkie(std::vector<TTypPrzegubu>{Przegub(TRodzajPrzegubu::Belkowy, 5)}), StanPliku::Ok);
  std::vector<TWezel> wezly;
  auto N = [](int i, int j, int k) { return k * 6 + j * 3 + i + 1; };
  for (int k = 0; k <= 2; ++k)
    for (int j = 0; j <= 1; ++j)
      for (int i = 0; i <= 2; ++i) wezly.push_back({6.0f * i, 5.0f * j, 3.5f * k});
  std::vector<TPret> prety;
  std::vector<int> gorne;
  for (int k = 0; k < 2; ++k)
    for (int j = 0; j <= 1; ++j)
      for (int i = 0; i <= 2; ++i) {
        TPret slup = Pret(N(i, j, k), N(i, j, k + 1));
        slup.KodOsi = 1;
        prety.push_back(slup);
      }
  for (int k = 1; k <= 2; ++k) {
    for (int j = 0; j <= 1; ++j)
      for (int i = 0; i < 2; ++i) {
        prety.push_back(Pret(N(i, j, k), N(i + 1, j, k), 0, k == 2 && i == 1 && j == 0 ? 1 : 0));
        if (k == 2) gorne.push_back(static_cast<int>(prety.size()));
      }
    for (int i = 0; i <= 2; ++i) prety.push_back(Pret(N(i, 0, k), N(i, 1, k)));
  }
  for (auto& p : prety)
    if (p.KodOsi == 0) p.KodOsi = 3;
  std::vector<TPodpora> podpory;
  for (int j = 0; j <= 1; ++j)
    for (int i = 0; i <= 2; ++i) podpory.push_back(Podpora(N(i, j, 0), i == 2 && j == 1 ? 2 : 1, {0, 1, 2, 3, 4, 5}));
  Zapisz(6, wezly, prety, {}, podpory);
  TSchematObciazen ciezar = Schemat(), liniowe = Schemat(), sily = Schemat();
  ciezar.Grawitacja[2] = -1;
  liniowe.LinioweNaPretach = 1;
  sily.SilySkupione = 1;
  Schematy({ciezar, liniowe, sily});
  ObciazenieLiniowe({0, 0, -12}, gorne, 2);
  EXPECT_EQ(this->P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(N(0, 0, 2), {20, 5, 0}, {}, 3),
                                                                    Sila(N(2, 1, 2), {15, -8, 0}, {0, 0, 4}, 3)}), StanPliku::Ok);
  ASSERT_NO_FATAL_FAILURE(Oblicz());
  Porownaj();
}

// A space truss (model type 2): a square pyramid on four pinned corners
// with a braced ring at mid-height, loaded at its top and ring nodes in two
// cases.
TEST_F(ZgodnoscDrog, KratownicaPrzestrzennaDwaSchematy) {
  Wlasciwosci(200000, 0.3, 0, 12, 0, 0, 0);
  const std::vector<TWezel> wezly{{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {1, 1, 2},
                                  {3, 1, 2}, {3, 3, 2}, {1, 3, 2}, {2, 2, 4}};
  std::vector<TPret> prety;
  for (int k = 0; k < 4; ++k) {
    prety.push_back(Pret(k + 1, k + 5));
    prety.push_back(Pret(k + 1, (k + 1) % 4 + 5));
    prety.push_back(Pret(k + 5, (k + 1) % 4 + 5));
    prety.push_back(Pret(k + 5, 9));
  }
  prety.push_back(Pret(5, 7));
  Zapisz(2, wezly, prety, {},
         {Podpora(1, 1, {0, 1, 2}), Podpora(2, 1, {0, 1, 2}), Podpora(3, 1, {0, 1, 2}), Podpora(4, 1, {0, 1, 2})});
  TSchematObciazen s = Schemat();
  s.SilySkupione = 1;
  Schematy({s, s});
  EXPECT_EQ(this->P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(9, {0, 0, -40}), Sila(6, {10, 3, -5}, {}, 2),
                                                                    Sila(8, {-4, 6, 0}, {}, 2)}), StanPliku::Ok);
  ASSERT_NO_FATAL_FAILURE(Oblicz());
  Porownaj();
}

}  // namespace
}  // namespace qd6::droga
