// The stored design places of RC bars as a user meets them in the results
// window: the solved two-span beam with place files of earlier designs,
// "Wymiar" opening the bar-design menu, "Usuń zbędne dane" and "Usuń
// wszystkie dane" answered, and the task folder read back.
#include <algorithm>

#include "common/miejsca_zbrojenia.h"
#include "results/design/kalkulator/tests/zadanie_kalkulatora.h"
#include "results/okno/zelbet/dialogi_belek.h"
#include "results/okno/tests/wymiarowanie_testowe.h"

namespace qd6::wyniki::testy {
namespace {

class MiejscaZbrojeniaOkna : public zelbet::test::ZadanieKalkulatora {
 protected:
  PlikiMiejsc Miejsca() const { return PlikiMiejsc((folder_ / "Test").string()); }
  // Three places M1..M3; bar 1 in place 1, bar 2 in place 3, and bar 5
  // left by a removed place.
  void TrzyMiejsca() {
    std::vector<TZbrojenieBelki> zbb(3);
    for (std::size_t i = 0; i < zbb.size(); ++i) {
      zbb[i].Opis.Ustaw("M" + std::to_string(i + 1));
      zbb[i].Rodzaj = TRodzajMiejscaZbrojenia::Belka;
    }
    ASSERT_EQ(Miejsca().ZBB.ZapiszWszystkie(zbb), StanPliku::Ok);
    std::vector<TPretMiejsca> zbe(3);
    zbe[0].Miejsce = 1, zbe[0].Pret = 1;
    zbe[1].Miejsce = 3, zbe[1].Pret = 2;
    zbe[2].Miejsce = 0, zbe[2].Pret = 5;
    ASSERT_EQ(Miejsca().ZBE.ZapiszWszystkie(zbe), StanPliku::Ok);
    ASSERT_EQ(PlikZadania((folder_ / "Test.ZBR").string(), sizeof(TZestawWymiarowaniaBelki))
                  .ZapiszWszystkie(std::vector<TZestawWymiarowaniaBelki>(1)),
              StanPliku::Ok);
  }
};

// With stored bar places "Wymiar" offers the place menu, not the load sets;
// "Usuń zbędne dane" asks, then keeps places 1 and 3 as places 1 and 2 and
// clears the bar of no place. "Usuń wszystkie dane" of a frame task asks
// at once (no menu of kinds): "Nie" keeps every file, "Tak" erases the RC
// design files and nothing else.
TEST_F(MiejscaZbrojeniaOkna, UsuwanieDanychMiejscPretowych) {
  ASSERT_NO_FATAL_FAILURE(BelkaDwuprzeslowa());
  ASSERT_NO_FATAL_FAILURE(TrzyMiejsca());
  auto f = OtworzOkno(folder_);
  wiadomosci.clear();
  pokazane.clear();
  f->SpeedButtonWymiar.Click();
  EXPECT_EQ(std::count(pokazane.begin(), pokazane.end(), "TFormZelbBelek"), 0);
  EXPECT_TRUE(f->MenuWym.NoweMiejsceZbrB.Visible());
  ASSERT_TRUE(f->MenuWym.UsunZbedneDane.Visible());

  f->MenuWym.UsunZbedneDane.Click();
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].tekst, "Usunąć zbędne dane wymiarowania?");
  EXPECT_EQ(wiadomosci[0].linia2, "Nastąpi zmiana numeracji miejsc");
  std::vector<TZbrojenieBelki> zbb;
  ASSERT_EQ(Miejsca().ZBB.CzytajWszystkie(zbb), StanPliku::Ok);
  ASSERT_EQ(zbb.size(), 2u);
  EXPECT_EQ(zbb[0].Opis.Tekst(), "M1");
  EXPECT_EQ(zbb[1].Opis.Tekst(), "M3");
  std::vector<TPretMiejsca> zbe;
  ASSERT_EQ(Miejsca().ZBE.CzytajWszystkie(zbe), StanPliku::Ok);
  ASSERT_EQ(zbe.size(), 3u);
  EXPECT_EQ(zbe[1].Miejsce, 2);
  EXPECT_EQ(zbe[1].Pret, 2);
  EXPECT_EQ(zbe[2].Pret, 0);

  const auto przed = Pliki();
  wiadomosci.clear();
  odpowiedzTak = false;  // "Nie"
  f->MenuWym.UsunAllZelbPr.Click();
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].naglowek, "PYTANIE");
  EXPECT_EQ(wiadomosci[0].tekst, "Usunąć wszystkie dane o wymiarowaniu żelbetu?");
  EXPECT_EQ(wiadomosci[0].linia2, "");
  EXPECT_EQ(Pliki(), przed);

  odpowiedzTak = true;  // "Tak"
  f->MenuWym.UsunAllZelbPr.Click();
  auto po = Pliki();
  for (const char* r : {"Test.ZBB", "Test.ZBE", "Test.ZBR"}) {
    EXPECT_EQ(po.count(r), 0u) << r;
    EXPECT_EQ(przed.count(r), 1u) << r;
  }
  // Every other file as it was, but the header written back.
  auto reszta = przed;
  for (const char* r : {"Test.ZBB", "Test.ZBE", "Test.ZBR", "Test.OGL"}) reszta.erase(r), po.erase(r);
  EXPECT_EQ(po, reszta);
  EXPECT_FALSE(f->SpeedButtonKasuj.Visible());
}

}  // namespace
}  // namespace qd6::wyniki::testy
