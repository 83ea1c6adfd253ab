#pragma once
// The fixture of the fragment tests: the example portal frame as the task
// "Test", the real Tobrin6 run on it by a script, and the task's .FRA read
// back as it stands.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/rekordy_modelu.h"
#include "common/typ_modelu.h"
#include "editor/model.h"

#include "editor/okno/tests/okno_testowe.h"
#include "platform/tests/uruchom_program.h"

namespace qd6::edytor::test {

class FragmentyTestowe : public TestOkna {
 protected:
  // The portal frame: bars 1 (left column), 2 (beam), 3 (right column).
  void SetUp() override {
    TestOkna::SetUp();
    ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  }
  int Uruchom(const std::string& skrypt) {
    wynik_ = testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/Tobrin6", {"Test"}, folder_.string(), skrypt);
    return wynik_.Kod;
  }
  std::string Fra() {
    std::ifstream f(folder_ / "Test.FRA", std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
  }
  // In memory: three plane elements in a row on nodes 1-4 (y = 0) and 5-8
  // (y = 1), element k on nodes k, k+1, k+5, k+4, and one bar 1-5; all
  // shown.
  void TrzyPlaskieIPret() {
    Edytor& e = E();
    e.WspolrzedneWezlow = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}, {3, 1, 0}};
    e.Naglowek().LiczbaWezlow = 8;
    e.ElementyPlaskie.assign(3, TElementPlaski{});
    for (int k = 0; k < 3; ++k) {
      auto& w = e.ElementyPlaskie[k].Wezly;
      w[0] = k + 1, w[1] = k + 2, w[2] = k + 6, w[3] = k + 5;
    }
    e.Naglowek().LiczbaPlaskich = 3;
    e.ElementyPretowe.assign(1, TPret{});
    e.ElementyPretowe[0].Wezel1 = 1, e.ElementyPretowe[0].Wezel2 = 5;
    e.Naglowek().LiczbaPretow = 1;
    e.WidocznePrety.assign(1, 1);
    e.WidocznePlaskie.assign(3, 1);
  }
  // The same three plane elements and bar as the task's shell model,
  // written to its files.
  void ZapiszPowlokeTrzechPlaskich() {
    ASSERT_TRUE(CzytajNaglowekZadania(E()));
    TrzyPlaskieIPret();
    E().Naglowek().TypModelu = TypModeluZadania::Powloka;
    E().Naglowek().OczkoX = E().Naglowek().OczkoY = 0.5f;
    ASSERT_EQ(ZapiszWezly(E()), "");
    ASSERT_EQ(ZapiszPrety(E()), "");
    ASSERT_EQ(ZapiszPlaskie(E()), "");
    ASSERT_TRUE(ZapiszNaglowekZadania(E()));
  }
  // Two sections: 1 "Słup" for the columns (bars 1 and 3), 2 "Rygiel" for
  // the beam (bar 2), neither with a drawn outline.
  void PrzekrojeSlupaIRygla() {
    std::vector<TPrzekroj> prz;
    ASSERT_EQ(E().Pliki().PRZ.CzytajWszystkie(prz), StanPliku::Ok);
    prz.resize(1);
    prz.push_back(prz[0]);
    prz[0].Nazwa.Ustaw("Słup");
    prz[1].Nazwa.Ustaw("Rygiel");
    prz[0].MaZarys = prz[1].MaZarys = 0;
    ASSERT_EQ(E().Pliki().PRZ.ZapiszWszystkie(prz), StanPliku::Ok);
    std::vector<TPret> b;
    ASSERT_EQ(E().Pliki().BEL.CzytajWszystkie(b), StanPliku::Ok);
    for (TPret& p : b) p.Przekroj = 1, p.Przekroj2 = 0;
    b[1].Przekroj = 2;
    ASSERT_EQ(E().Pliki().BEL.ZapiszWszystkie(b), StanPliku::Ok);
  }
  // The group names of .GRP as the task holds them.
  std::vector<std::string> NazwyGrup() {
    std::vector<TNazwaGrupy> nazwy;
    EXPECT_EQ(E().Pliki().GRP.CzytajWszystkie(nazwy), StanPliku::Ok);
    std::vector<std::string> v;
    for (const TNazwaGrupy& n : nazwy) v.push_back(n.Nazwa.Tekst());
    return v;
  }
  testy::WynikProgramu wynik_;
};

}  // namespace qd6::edytor::test
