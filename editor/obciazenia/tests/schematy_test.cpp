#include <algorithm>
// Load cases as whole: new cases in place of others, scaling one kind of
// the current case, deleting cases with the renumbering of every load
// file, and the refused inputs that must leave the files as they were.
#include <cstring>
#include <filesystem>
#include <functional>

#include "editor/obciazenia/obciazenia.h"
#include "editor/obliczenia/tests/model_testowy.h"
#include "editor/schematy.h"

namespace qd6::edytor::test {
namespace {

namespace ob = obciazenia;

class Schematy : public TestObliczen {
 protected:
  // A beam of 3 bars along X, 4 m each, pinned at 1 and on rollers at 2..4.
  void Belka() {
    Wlasciwosci();
    Zapisz(3, {{0, 0, 0}, {4, 0, 0}, {8, 0, 0}, {12, 0, 0}}, {Pret(1, 2), Pret(2, 3), Pret(3, 4)}, {},
           {Podpora(1, 1, {0, 1}), Podpora(2, 1, {1}), Podpora(3, 1, {1}), Podpora(4, 1, {1})});
  }
  // Case n (created in order) with a point force of PY = -n at node n.
  void SchematySil(int ile) {
    for (int n = 1; n <= ile; ++n) {
      ASSERT_TRUE(ob::NowySchemat(E(), n));
      ASSERT_TRUE(ob::PrzylozSilySkupione(E(), {n}, {0, -static_cast<float>(n), 0}));
      ob::NazwijSchemat(E(), std::string("S").append(std::to_string(n)));
    }
    ZakonczObciazenia(StanEdytora());
  }
  std::vector<TSilaSkupiona> Sku() {
    std::vector<TSilaSkupiona> v;
    EXPECT_TRUE(CzytajRekordy(P().SKU, v));
    return v;
  }
  std::vector<std::string> Nazwy() {
    std::vector<TSchematObciazen> war;
    EXPECT_TRUE(CzytajRekordy(P().WAR, war));
    std::vector<std::string> n;
    for (const auto& s : war) n.push_back(s.Nazwa.Tekst());
    return n;
  }
  static TTypLinii Rowny(float qy) {
    TTypLinii t{};
    t.Rodzaj = TRodzajLinii::rlCiezar;
    t.PoczatekSily[1] = t.KoniecSily[1] = qy;
    return t;
  }
};

// Deleting case 2 of 4 moves cases 3 and 4 down in .WAR and in the load
// files; a file that held only case 2's loads is erased; the per-case
// material factor of old case 4 follows it to case 3.
TEST_F(Schematy, UsuniecieSchematuPrzenumerowujePozostale) {
  ASSERT_NO_FATAL_FAILURE(Belka());
  ASSERT_NO_FATAL_FAILURE(SchematySil(4));
  ASSERT_TRUE(ob::OtworzSchemat(E(), 2));
  ASSERT_TRUE(ob::PrzylozTemperatury(E(), {1, 2}, 5, -5));
  ZakonczObciazenia(StanEdytora());
  ASSERT_TRUE(fs::exists(P().TEM.Nazwa()));
  TZmianaMaterialuWSchemacie z{};
  z.Schemat = 4, z.Material = 1, z.Mnoznik = 0.5;
  ASSERT_EQ(P().ZMM.ZapiszWszystkie(std::vector<TZmianaMaterialuWSchemacie>{z}), StanPliku::Ok);

  ob::UsunIPrzenumerujSchematy(E(), {0, 1, 0, 0});

  EXPECT_EQ(H().LiczbaSchematow, 3);
  EXPECT_EQ(Nazwy(), (std::vector<std::string>{"S1", "S3", "S4"}));
  const auto sku = Sku();
  ASSERT_EQ(sku.size(), 3u);
  const int wezly[3] = {1, 3, 4};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(sku[k].Schemat, k + 1);
    EXPECT_EQ(sku[k].Wezel, wezly[k]);
  }
  EXPECT_FALSE(fs::exists(P().TEM.Nazwa()));
  std::vector<TZmianaMaterialuWSchemacie> zmm;
  EXPECT_TRUE(CzytajRekordy(P().ZMM, zmm));
  ASSERT_EQ(zmm.size(), 1u);
  EXPECT_EQ(zmm[0].Schemat, 3);
  std::vector<TWspolczynnikiEN> aen;
  EXPECT_TRUE(CzytajRekordy(P().AEN, aen));
  EXPECT_EQ(aen.size(), 3u);
  // The header read back agrees.
  EXPECT_EQ(NaglowekZPliku().LiczbaSchematow, 3);
}

// Deleting by attribute removes exactly the cases of that attribute.
TEST_F(Schematy, UsuniecieWedlugAtrybutu) {
  ASSERT_NO_FATAL_FAILURE(Belka());
  ASSERT_NO_FATAL_FAILURE(SchematySil(3));
  std::vector<TSchematObciazen> war;
  EXPECT_TRUE(CzytajRekordy(P().WAR, war));
  war[0].Atrybut = Zmienny;
  war[2].Atrybut = Zmienny;
  ASSERT_EQ(P().WAR.ZapiszWszystkie(war), StanPliku::Ok);
  ob::UsunSchematyAtrybutu(E(), Zmienny);
  EXPECT_EQ(Nazwy(), std::vector<std::string>{"S2"});
  const auto sku = Sku();
  ASSERT_EQ(sku.size(), 1u);
  EXPECT_EQ(sku[0].Schemat, 1);
  EXPECT_EQ(sku[0].Wezel, 2);
}

// A new case under number 1 of a task of two moves both up; the loads
// follow their cases.
TEST_F(Schematy, NowySchematWMiejsceIstniejacego) {
  ASSERT_NO_FATAL_FAILURE(Belka());
  ASSERT_NO_FATAL_FAILURE(SchematySil(2));
  ASSERT_TRUE(ob::NowySchemat(E(), 1));
  ob::NazwijSchemat(E(), "Nowy");
  ZakonczObciazenia(StanEdytora());
  EXPECT_EQ(Nazwy(), (std::vector<std::string>{"Nowy", "S1", "S2"}));
  const auto sku = Sku();
  ASSERT_EQ(sku.size(), 2u);
  EXPECT_EQ(sku[0].Schemat, 2);
  EXPECT_EQ(sku[0].Wezel, 1);
  EXPECT_EQ(sku[1].Schemat, 3);
  EXPECT_EQ(sku[1].Wezel, 2);
}

// Scaling the line loads of case 2 by 2 doubles its loads; case 1, laid
// with the same type, keeps its values; point forces of case 2 stay.
TEST_F(Schematy, SkalowanieZmieniaTylkoJedenRodzajJednegoSchematu) {
  ASSERT_NO_FATAL_FAILURE(Belka());
  const std::int32_t typ = ob::DodajTypLinii(E(), Rowny(-3));
  for (int n = 1; n <= 2; ++n) {
    ASSERT_TRUE(ob::NowySchemat(E(), n));
    ASSERT_TRUE(ob::PrzylozSilyLiniowe(E(), {1, 2}, typ));
    ASSERT_TRUE(ob::PrzylozSilySkupione(E(), {3}, {0, -7, 0}));
  }
  ASSERT_TRUE(ob::SkalujObciazenia(E(), ob::RodzajSkalowania::Liniowe, "2"));
  ob::ZapiszSchemat(E());
  // 2 bars x 4 m x 3 kN/m x 2, and the point force unchanged.
  EXPECT_NEAR(ob::LiczSumyObciazen(E()).P[1], -48 - 7, 1e-9);
  ASSERT_TRUE(ob::OtworzSchemat(E(), 1));
  EXPECT_NEAR(ob::LiczSumyObciazen(E()).P[1], -24 - 7, 1e-9);
  // Point forces and temperatures scale as well.
  ASSERT_TRUE(ob::SkalujObciazenia(E(), ob::RodzajSkalowania::SilySkupione, "-0,5"));
  EXPECT_FLOAT_EQ(E().Obciazenia.SilySkupione.at(0).P[1], 3.5f);
}

// Refused input changes nothing in the files.
TEST_F(Schematy, BledneDaneNicNieZapisuja) {
  ASSERT_NO_FATAL_FAILURE(Belka());
  ASSERT_NO_FATAL_FAILURE(SchematySil(2));
  const auto przed = Sku();

  struct Przypadek {
    const char* nazwa;
    std::function<bool()> polecenie;
    const char* komunikat;
  };
  const std::int32_t typ = ob::DodajTypLinii(E(), Rowny(-1));
  const std::vector<Przypadek> przypadki = {
      {"case beyond the limit", [&] { return ob::NowySchemat(E(), 4); }, "Numer nie może być większy"},
      {"case zero", [&] { return ob::NowySchemat(E(), 0); }, "Nie może być zero"},
      {"factor not a number",
       [&] {
         EXPECT_TRUE(ob::OtworzSchemat(E(), 1));
         return ob::SkalujObciazenia(E(), ob::RodzajSkalowania::SilySkupione, "abc");
       },
       "Mnożnik nie może być zerem"},
      {"force at a node not in the model", [&] { return ob::PrzylozSilySkupione(E(), {9}, {0, -1, 0}); },
       "Nie ma węzła nr 9"},
      {"line load on a removed bar",
       [&] {
         E().ElementyPretowe[1].Wezel1 = -E().ElementyPretowe[1].Wezel1;
         return ob::PrzylozSilyLiniowe(E(), {1, 2}, typ);
       },
       "Nie ma pręta nr 2"},
      {"settlement of a free node",
       [&] {
         E().PodporyWezlow.pop_back();
         return ob::PrzylozPrzemieszczenia(E(), {4}, {0, -5, 0});
       },
       "Węzeł 4 nie jest podparty"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    komunikaty_.clear();
    EXPECT_FALSE(p.polecenie());
    EXPECT_TRUE(BylKomunikat(p.komunikat));
  }
  EXPECT_FALSE(E().SchematZmieniony);
  ZakonczObciazenia(StanEdytora());
  EXPECT_EQ(H().LiczbaSchematow, 2);
  const auto po = Sku();
  ASSERT_EQ(po.size(), przed.size());
  EXPECT_EQ(std::memcmp(po.data(), przed.data(), po.size() * sizeof(TSilaSkupiona)), 0);
  EXPECT_FALSE(fs::exists(P().LIB.Nazwa()));
  EXPECT_FALSE(fs::exists(P().PRW.Nazwa()));
}

// A varying type laid on one bar from its second node runs backwards; a
// chain whose first bar starts at the node it shares with the second is
// laid reversed.
TEST_F(Schematy, PolozeniaObciazeniaZmiennego) {
  ASSERT_NO_FATAL_FAILURE(Belka());
  TTypLinii t = Rowny(0);
  t.KoniecSily[1] = -10;
  const std::int32_t typ = ob::DodajTypLinii(E(), t);
  ASSERT_TRUE(ob::NowySchemat(E(), 1));
  ASSERT_TRUE(ob::PrzylozSilyLiniowe(E(), {1}, typ, 2));
  EXPECT_EQ(E().Obciazenia.LinioweNaPretach.at(0).Pozycja1, 1.0f);
  EXPECT_EQ(E().Obciazenia.LinioweNaPretach.at(0).Pozycja2, 0.0f);
  // Bar 2 (2-3) then bar 1 (1-2): bar 2's first node is shared.
  ASSERT_TRUE(ob::PrzylozSilyLiniowe(E(), {2, 1}, typ));
  const auto& l = E().Obciazenia.LinioweNaPretach;
  ASSERT_EQ(l.size(), 2u);  // bar 1 reused its record
  EXPECT_EQ(l[0].Element, 1);
  EXPECT_NEAR(l[1].Pozycja1, 0.5, 1e-7);
  EXPECT_NEAR(l[1].Pozycja2, 0.0, 1e-7);
  EXPECT_NEAR(l[0].Pozycja1, 1.0, 1e-7);
  EXPECT_NEAR(l[0].Pozycja2, 0.5, 1e-7);
  // The sum: a chain of 8 m from 0 to 10 kN/m carries 40 kN.
  EXPECT_NEAR(ob::LiczSumyObciazen(E()).P[1], -40, 1e-5);
}


// Self weight along -Y of the three bars of 4 m (25 kN/m3, 100 cm²): 1 kN
// each; bar 2 given a second element set of the same material and
// section weighs twice: 4 kN in all.
TEST_F(Schematy, CiezarPretowZDrugimZestawem) {
  ASSERT_NO_FATAL_FAILURE(Belka());
  ASSERT_TRUE(ob::NowySchemat(E(), 1));
  E().BiezacySchemat.Grawitacja[1] = -1;
  EXPECT_NEAR(ob::LiczSumyObciazen(E()).P[1], -3, 1e-9);
  E().ElementyPretowe[1].Material2 = 1, E().ElementyPretowe[1].Przekroj2 = 1;
  EXPECT_NEAR(ob::LiczSumyObciazen(E()).P[1], -4, 1e-9);
}

// Ice on two bars of 4 m whose section has a perimeter of 120 cm: a coat
// 2 cm thick of 9 kN/m3 weighs 4 · 1,2 · 0,02 · 9 = 0,864 kN a bar, along
// the type's direction -Y: 1,728 kN in all.
TEST_F(Schematy, SumaLoduNaPretach) {
  ASSERT_NO_FATAL_FAILURE(Belka());
  std::vector<TPrzekroj> prz;
  ASSERT_EQ(P().PRZ.CzytajWszystkie(prz), StanPliku::Ok);
  prz.at(0).Obwod = 120;
  ASSERT_EQ(P().PRZ.ZapiszWszystkie(prz), StanPliku::Ok);
  TTypLinii t{};
  t.Rodzaj = TRodzajLinii::rlLod;
  t.PoczatekSily[1] = -1;
  t.KoniecSily[0] = 0.02f, t.KoniecSily[1] = 9;
  const std::int32_t typ = ob::DodajTypLinii(E(), t);
  ASSERT_TRUE(ob::NowySchemat(E(), 1));
  ASSERT_TRUE(ob::PrzylozSilyLiniowe(E(), {1, 3}, typ));
  const ob::SumyObciazen s = ob::LiczSumyObciazen(E());
  EXPECT_NEAR(s.P[0], 0, 1e-9);
  EXPECT_NEAR(s.P[1], -1.728, 1e-6);
  EXPECT_NEAR(s.P[2], 0, 1e-9);
}

// "Takie samo" in a new case 2: case 1's name, forces, line load and
// temperatures are taken over under case 2; case 1 keeps exactly its own
// (its temperatures are not doubled under its number), and taking over the
// open case itself or a case that is not there is refused.
TEST_F(Schematy, PrzejecieSchematuPrzenumerowujeObciazenia) {
  ASSERT_NO_FATAL_FAILURE(Belka());
  ASSERT_TRUE(ob::NowySchemat(E(), 1));
  ASSERT_TRUE(ob::PrzylozSilySkupione(E(), {2}, {0, -5, 0}));
  ASSERT_TRUE(ob::PrzylozSilyLiniowe(E(), {1, 3}, ob::DodajTypLinii(E(), Rowny(-2))));
  ASSERT_TRUE(ob::PrzylozTemperatury(E(), {1, 2}, 10, -10));
  ob::NazwijSchemat(E(), "Wzorzec");
  ZakonczObciazenia(StanEdytora());
  ASSERT_TRUE(ob::NowySchemat(E(), 2));
  EXPECT_FALSE(ob::PrzejmijSchemat(E(), 2));
  EXPECT_FALSE(ob::PrzejmijSchemat(E(), 3));
  ASSERT_TRUE(ob::PrzejmijSchemat(E(), 1));
  EXPECT_EQ(E().BiezacySchemat.Nazwa.Tekst(), "Wzorzec");
  ZakonczObciazenia(StanEdytora());

  EXPECT_EQ(Nazwy(), (std::vector<std::string>{"Wzorzec", "Wzorzec"}));
  auto ile = [](const auto& v, int schemat) {
    return std::count_if(v.begin(), v.end(), [&](const auto& r) { return r.Schemat == schemat; });
  };
  const std::vector<TSilaSkupiona> sku = Sku();
  EXPECT_EQ(ile(sku, 1), 1);
  EXPECT_EQ(ile(sku, 2), 1);
  std::vector<TObcLiniowe> lib;
  EXPECT_TRUE(CzytajRekordy(P().LIB, lib));
  EXPECT_EQ(ile(lib, 1), 2);
  EXPECT_EQ(ile(lib, 2), 2);
  std::vector<TTemperatura> tem;
  EXPECT_TRUE(CzytajRekordy(P().TEM, tem));
  EXPECT_EQ(ile(tem, 1), 2);
  EXPECT_EQ(ile(tem, 2), 2);
}

}  // namespace
}  // namespace qd6::edytor::test
