// "Usuń zbrojenie" of the current place, read back from the task's files:
// a plate of six elements in three places (elements 1–2 place 1, 3–4
// place 2, 5–6 place 3).
#include <gtest/gtest.h>

#include "common/miejsca_zbrojenia.h"
#include "results/design/zelbet_plyt/zelbet_plyt_usun_miejsce.h"
#include "zelbet_plyt_zadanie.h"

namespace qd6::wyniki::testy {
namespace {

class UsuwanieMiejsca : public ZadanieZelbetowe {
 protected:
  void TrzyMiejsca(std::uint8_t typ = 9) {
    Zadanie(typ, 6, 1, 1.0, 0.2, {Schemat("G", 1)}, {std::vector<Sily>(6)});
    std::vector<TZbrojenieObszaru> z;
    for (int i = 1; i <= 3; ++i) {
      z.push_back(ZestawB25());
      z.back().Opis.Ustaw("miejsce " + std::to_string(i));
    }
    Zestawy(z);
    std::vector<TZbrojeniePlyty> r(6);
    for (int e = 0; e < 6; ++e) {
      r[e].Miejsce = static_cast<std::uint8_t>(e / 2 + 1);
      r[e].Pola[0] = static_cast<float>(100 * (e + 1));
    }
    Zapisz(typ == 8 ? "ZBT" : "ZBP", r);
    Stan().ZelbetPlyt.NrMiejsca = 2;
    Stan().ZelbetPlyt.BiezaceMiejsca = {2};
  }
  static TOdcinekBelki Odcinek(std::int32_t miejsce, std::int32_t e1, std::int32_t e2) {
    TOdcinekBelki o{};
    o.Miejsce = miejsce;
    o.ZestawDanych = 1;
    o.Element1 = e1;
    o.Element2 = e2;
    return o;
  }
};

// Place 2 of three removed ("Tak", the second button): .ZBO keeps places 1
// and 3 (now 1 and 2); the elements of place 2 have zeroed records, those
// of place 3 carry place 2; place 1 is current with its elements shown.
// Walls the same through .ZBT.
TEST_F(UsuwanieMiejsca, DrugieZTrzechMiejsc) {
  for (std::uint8_t typ : {std::uint8_t{9}, std::uint8_t{8}}) {
    SCOPED_TRACE(typ);
    TrzyMiejsca(typ);
    odpowiedzTak = false;
    ASSERT_TRUE(UsunZbrojenieMiejsca(Stan()));
    ASSERT_FALSE(wiadomosci.empty());
    EXPECT_EQ(wiadomosci.back().tekst, "Usunąć zbrojenie z aktualnego miejsca?");
    EXPECT_EQ(wiadomosci.back().linia2, "") << "no beams";
    const auto zbo = Czytaj<TZbrojenieObszaru>("ZBO");
    ASSERT_EQ(zbo.size(), 2u);
    EXPECT_EQ(zbo[0].Opis.Tekst(), "miejsce 1");
    EXPECT_EQ(zbo[1].Opis.Tekst(), "miejsce 3");
    const auto r = Czytaj<TZbrojeniePlyty>(typ == 8 ? "ZBT" : "ZBP");
    ASSERT_EQ(r.size(), 6u);
    const int miejsca[6] = {1, 1, 0, 0, 2, 2};
    const float pola[6] = {100, 200, 0, 0, 500, 600};
    for (int e = 0; e < 6; ++e) {
      EXPECT_EQ(r[e].Miejsce, miejsca[e]) << e + 1;
      EXPECT_EQ(r[e].Pola[0], pola[e]) << e + 1;
    }
    const TStanZelbetuPlyt& s = Stan().ZelbetPlyt;
    EXPECT_EQ(s.NrMiejsca, 1);
    EXPECT_EQ(s.BiezaceMiejsca, std::vector<std::int32_t>{1});
    EXPECT_EQ(s.AktualneDaneZelb.Opis.Tekst(), "miejsce 1");
    EXPECT_TRUE(ElementPlaskiWidoczny(Stan(), 1));
    EXPECT_FALSE(ElementPlaskiWidoczny(Stan(), 5));
    wiadomosci.clear();
  }
}

// "Nie" (the first button) changes nothing.
TEST_F(UsuwanieMiejsca, NieZmieniaNiczego) {
  TrzyMiejsca();
  odpowiedzTak = true;
  EXPECT_FALSE(UsunZbrojenieMiejsca(Stan()));
  EXPECT_EQ(Czytaj<TZbrojenieObszaru>("ZBO").size(), 3u);
  EXPECT_EQ(Czytaj<TZbrojeniePlyty>("ZBP")[2].Miejsce, 2);
  EXPECT_EQ(Stan().ZelbetPlyt.NrMiejsca, 2);
}

// Beam segments: the one over element 3 (place 2) is dropped and its beam
// record, which nothing refers to any more, goes; the segment over
// elements 1 and 5 stays and its beam becomes record 1. The question names
// the beams. With the last segment gone .ZBD is erased.
TEST_F(UsuwanieMiejsca, OdcinkiBelekNadUsunietymiElementami) {
  TrzyMiejsca();
  Zapisz("ZBD", std::vector<TOdcinekBelki>{Odcinek(1, 2, 3), Odcinek(2, 1, 5)});
  Zapisz("ZBB", std::vector<TZbrojenieBelki>(2));
  odpowiedzTak = false;
  ASSERT_TRUE(UsunZbrojenieMiejsca(Stan()));
  EXPECT_EQ(wiadomosci.back().linia2, "Też prętowe belek");
  const auto zbd = Czytaj<TOdcinekBelki>("ZBD");
  ASSERT_EQ(zbd.size(), 1u);
  EXPECT_EQ(zbd[0].Element1, 1);
  EXPECT_EQ(zbd[0].Element2, 5);
  EXPECT_EQ(zbd[0].Miejsce, 1);
  EXPECT_EQ(Czytaj<TZbrojenieBelki>("ZBB").size(), 1u);

  // Place 1 now: its elements 1 and 2 hold the last segment.
  Stan().ZelbetPlyt.NrMiejsca = 1;
  ASSERT_TRUE(UsunZbrojenieMiejsca(Stan()));
  EXPECT_FALSE(std::filesystem::exists(Sciezka("ZBD")));
  EXPECT_EQ(Czytaj<TZbrojenieObszaru>("ZBO").size(), 1u);
  EXPECT_EQ(Czytaj<TZbrojeniePlyty>("ZBP")[4].Miejsce, 1);
}

// The sets above the removed place 2 step down, and so does the set a beam
// segment over elements of place 3 names (3 becomes 2), whether or not a
// segment over place 2 was dropped with it.
TEST_F(UsuwanieMiejsca, OdcinkiBelekBioraZestawSwoichElementow) {
  const struct {
    std::vector<TOdcinekBelki> odcinki;
    std::size_t zostaje;
  } przypadki[] = {
      {{Odcinek(1, 3, 4), Odcinek(2, 5, 6)}, 1},
      {{Odcinek(1, 5, 6)}, 1},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.odcinki.size());
    TrzyMiejsca();
    std::vector<TOdcinekBelki> odcinki = p.odcinki;
    for (TOdcinekBelki& o : odcinki) o.ZestawDanych = (o.Element1 + 1) / 2;
    Zapisz("ZBD", odcinki);
    Zapisz("ZBB", std::vector<TZbrojenieBelki>(odcinki.size()));
    odpowiedzTak = false;
    ASSERT_TRUE(UsunZbrojenieMiejsca(Stan()));
    const auto zbd = Czytaj<TOdcinekBelki>("ZBD");
    ASSERT_EQ(zbd.size(), p.zostaje);
    EXPECT_EQ(zbd[0].Element1, 5);
    EXPECT_EQ(zbd[0].ZestawDanych, 2);
    EXPECT_EQ(zbd[0].Miejsce, 1);
    EXPECT_EQ(Czytaj<TZbrojenieBelki>("ZBB").size(), 1u);
  }
}

}  // namespace
}  // namespace qd6::wyniki::testy
