// Supports and subgrade per load case: the records the commands leave in
// .ZMP and .ZMG, read back from the task's files. Node 1 holds X, Y and Z,
// node 2 holds Z alone, node 3 has no support; the model is marked as
// changed by every change.
#include <gtest/gtest.h>

#include <fstream>

#include "common/rodzaj_obliczen.h"
#include "common/zadanie_pliki.h"
#include "editor/edytor.h"
#include "editor/podpory/zmienny_uklad.h"
#include "editor/tests/pomocnicze.h"

namespace qd6::edytor::test {
namespace {

class ZmiennyUklad : public TestEdytora {
 protected:
  void SetUp() override {
    TestEdytora::SetUp();
    Edytor& e = E();
    e.Naglowek().TypModelu = 6;
    e.Naglowek().LiczbaWezlow = 3;
    e.Naglowek().LiczbaPretow = 4;
    e.Naglowek().LiczbaSchematow = 5;
    TPodpora a{}, b{};
    a.Wezel = 1, a.Typ = 1, a.Stopnie[0] = a.Stopnie[1] = a.Stopnie[2] = 1;
    b.Wezel = 2, b.Typ = 2, b.Stopnie[2] = 1;
    e.PodporyWezlow = {a, b};
    e.AktualnySchemat = 2;
  }
  // Records as "case:node:bytes", bytes as signs (+, -, 0).
  std::vector<std::string> Zmp() {
    std::vector<TZmianaPodporWSchemacie> v;
    EXPECT_TRUE(CzytajRekordy(E().Pliki().ZMP, v));
    std::vector<std::string> t;
    for (const auto& r : v) {
      std::string s = std::to_string(r.Schemat) + ":" + std::to_string(r.Wezel) + ":";
      for (std::int8_t b : r.Skladowe) s += b > 0 ? '+' : b < 0 ? '-' : '0';
      t.push_back(s);
    }
    return t;
  }
  void ZapiszZmp(const std::vector<std::string>& t) {
    std::vector<TZmianaPodporWSchemacie> v;
    for (const auto& s : t) {
      TZmianaPodporWSchemacie r{};
      r.Schemat = s[0] - '0';
      r.Wezel = s[2] - '0';
      for (int k = 0; k < 6; ++k) r.Skladowe[k] = s[4 + k] == '+' ? 1 : s[4 + k] == '-' ? -1 : 0;
      v.push_back(r);
    }
    ASSERT_EQ(E().Pliki().ZMP.ZapiszWszystkie(v), StanPliku::Ok);
  }
  // Records as (element, case).
  std::vector<std::pair<int, int>> Zmg() {
    std::vector<TZmianaWSchemacie> v;
    EXPECT_TRUE(CzytajRekordy(E().Pliki().ZMG, v));
    std::vector<std::pair<int, int>> t;
    for (const auto& r : v) t.emplace_back(r.Element, r.Schemat);
    return t;
  }
  void ZapiszZmg(const std::vector<std::pair<int, int>>& t) {
    std::vector<TZmianaWSchemacie> v;
    for (auto [el, c] : t) v.push_back(TZmianaWSchemacie{el, c});
    ASSERT_EQ(E().Pliki().ZMG.ZapiszWszystkie(v), StanPliku::Ok);
  }
};

constexpr Skladowe ZZmiennyUklad{false, false, true, false, false, false};
constexpr Skladowe XZZmiennyUklad{true, false, true, false, false, false};
constexpr Skladowe Wszystkie{true, true, true, true, true, true};

// Z removed at node 1 in case 2 is one record; restored, case 2 has no
// record left and the file goes; records of case 1 are never touched.
TEST_F(ZmiennyUklad, UsunietaIPrzywroconaSkladowaWSchemacie) {
  ASSERT_TRUE(UsunZbedneWezlom(E(), {1}, ZZmiennyUklad, {}));
  EXPECT_EQ(E().Naglowek().ModelZmieniony, 1);
  ASSERT_TRUE(ZapiszZmianyPodpor(E()));
  EXPECT_EQ(Zmp(), (std::vector<std::string>{"2:1:++-000"}));
  EXPECT_EQ(SkladoweUsuniete(E(), {1, 2}), ZZmiennyUklad);

  PrzywrocPodporyWezlom(E(), {1}, ZZmiennyUklad);
  ASSERT_TRUE(ZapiszZmianyPodpor(E()));
  EXPECT_FALSE(Istnieje("ZMP"));

  ZapiszZmp({"1:2:00-000"});
  ASSERT_TRUE(UsunZbedneWezlom(E(), {1}, ZZmiennyUklad, {}));
  ASSERT_TRUE(ZapiszZmianyPodpor(E()));
  PrzywrocPodporyWezlom(E(), {1}, ZZmiennyUklad);
  ASSERT_TRUE(ZapiszZmianyPodpor(E()));
  EXPECT_EQ(Zmp(), (std::vector<std::string>{"1:2:00-000"}));
}

// X and Z at two nodes: a component a support does not hold stays 0, and a
// node without support is left out.
TEST_F(ZmiennyUklad, SkladowaBezPodporyZostajeZerem) {
  ASSERT_TRUE(UsunZbedneWezlom(E(), {2, 1, 3}, XZZmiennyUklad, {}));
  ASSERT_TRUE(ZapiszZmianyPodpor(E()));
  EXPECT_EQ(Zmp(), (std::vector<std::string>{"2:1:-+-000", "2:2:00-000"}));
}

// Chosen cases: the file is written anew, case by case in the order chosen,
// nodes in pick order; earlier records of every case are gone and the load
// editing has ended.
TEST_F(ZmiennyUklad, WybraneSchematyZastepujaCalyPlik) {
  ZapiszZmp({"5:1:-++000", "2:2:00-000"});
  ASSERT_TRUE(UsunZbedneWezlom(E(), {2, 1}, ZZmiennyUklad, {3, 1}));
  EXPECT_EQ(Zmp(), (std::vector<std::string>{"3:2:00-000", "3:1:++-000", "1:2:00-000", "1:1:++-000"}));
  EXPECT_EQ(E().AktualnySchemat, 0);
}

// "Wszystkie podpory" in case 3 drops only the records of case 3; "Nie"
// changes nothing; "Stały układ podpór" deletes the file.
TEST_F(ZmiennyUklad, WszystkiePodporyIStalyUklad) {
  ZapiszZmp({"1:1:-++000", "3:1:++-000", "3:2:00-000", "4:2:00-000"});
  E().AktualnySchemat = 3;
  EXPECT_FALSE(WszystkiePodporySchematu(E()));
  EXPECT_EQ(Zmp().size(), 4u);
  EXPECT_EQ(E().Naglowek().ModelZmieniony, 0);
  odpowiedzi_ = {true};
  ASSERT_TRUE(WszystkiePodporySchematu(E()));
  EXPECT_EQ(Zmp(), (std::vector<std::string>{"1:1:-++000", "4:2:00-000"}));
  EXPECT_EQ(komunikaty_.back().Linia1, "Usunąć zmienny układ podpór?");
  EXPECT_EQ(komunikaty_.back().Linia2, "Tylko w tym schemacie");
  EXPECT_EQ(E().Naglowek().ModelZmieniony, 1);

  odpowiedzi_ = {true};
  ASSERT_TRUE(StalyUkladPodpor(E()));
  EXPECT_EQ(komunikaty_.back().Linia2, "W całym zadaniu");
  EXPECT_FALSE(Istnieje("ZMP"));
}

// A damaged tail of .ZMP is dropped; the sound records of other cases stay.
TEST_F(ZmiennyUklad, UszkodzonyPlikZachowujeInneSchematy) {
  ZapiszZmp({"1:2:00-000"});
  {
    std::ofstream f(Plik("ZMP"), std::ios::binary | std::ios::app);
    f.write("\x01\x02\x03", 3);
  }
  ASSERT_TRUE(UsunZbedneWezlom(E(), {1}, ZZmiennyUklad, {}));
  ASSERT_TRUE(ZapiszZmianyPodpor(E()));
  EXPECT_EQ(Zmp(), (std::vector<std::string>{"1:2:00-000", "2:1:++-000"}));
}

// The components are asked for only when there is a choice and the
// analysis kind is not 7.
TEST_F(ZmiennyUklad, PytanieOSkladowe) {
  EXPECT_FALSE(PytacOSkladoweZbedne(E(), ZZmiennyUklad));
  EXPECT_TRUE(PytacOSkladoweZbedne(E(), XZZmiennyUklad));
  UstawRodzajObliczen(E().Naglowek(), RodzajObliczenZadania::ObciazeniaWyjatkowe);
  EXPECT_FALSE(PytacOSkladoweZbedne(E(), Wszystkie));
}

// Subgrade: the current case's elements follow the other cases' records by
// increasing number; restoring all of the only case with records erases the
// file; "Całe podłoże" keeps the other cases; chosen cases replace all.
TEST_F(ZmiennyUklad, PodlozeWSchemacie) {
  ASSERT_TRUE(UsunPodlozeWSchemacie(E(), {4, 2}, false, {}));
  ASSERT_TRUE(ZapiszZmiennyUkladPodloza(E()));
  EXPECT_EQ(Zmg(), (std::vector<std::pair<int, int>>{{2, 2}, {4, 2}}));
  PrzywrocPodlozeWybranych(E(), {2, 4});
  ASSERT_TRUE(ZapiszZmiennyUkladPodloza(E()));
  EXPECT_FALSE(Istnieje("ZMG"));

  ZapiszZmg({{3, 1}, {1, 2}});
  ASSERT_TRUE(UsunPodlozeWSchemacie(E(), {4}, false, {}));
  ASSERT_TRUE(ZapiszZmiennyUkladPodloza(E()));
  EXPECT_EQ(Zmg(), (std::vector<std::pair<int, int>>{{3, 1}, {4, 2}}));
  odpowiedzi_ = {true};
  ASSERT_TRUE(PrzywrocPodlozeSchematu(E()));
  EXPECT_EQ(Zmg(), (std::vector<std::pair<int, int>>{{3, 1}}));
  EXPECT_TRUE(E().Obciazenia.ZmienionePodloze.empty());

  ASSERT_TRUE(UsunPodlozeWSchemacie(E(), {2, 1}, false, {4, 3}));
  EXPECT_EQ(Zmg(), (std::vector<std::pair<int, int>>{{2, 4}, {1, 4}, {2, 3}, {1, 3}}));
  EXPECT_EQ(E().AktualnySchemat, 0);
  EXPECT_FALSE(UsunZmiennyUkladPodloza(E()));
  EXPECT_TRUE(Istnieje("ZMG"));
  odpowiedzi_ = {true};
  ASSERT_TRUE(UsunZmiennyUkladPodloza(E()));
  EXPECT_FALSE(Istnieje("ZMG"));
}

}  // namespace
}  // namespace qd6::edytor::test
