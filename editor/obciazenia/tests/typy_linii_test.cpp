// Line-load types as the type dialog makes them: the rows a model type
// offers and the slots they feed, the default description, and a type
// defined again with another description.
#include "editor/obciazenia/obciazenia.h"
#include "editor/obciazenia/odczyty_liniowych.h"
#include "editor/obciazenia/typy_linii.h"
#include "editor/obliczenia/tests/model_testowy.h"

namespace qd6::edytor::test {
namespace {

namespace ob = obciazenia;

// Rows typed (start, end) read into the slots of the record by model type:
// a grillage keeps its load across the plane in the second slot, a wall has
// no third, and the moment rows count only with "M".
TEST(TypyLinii, RowsFeedTheSlotsOfTheModelType) {
  struct Przypadek {
    int typModelu;
    bool momenty;
    std::array<std::array<double, 2>, 6> wiersze;
    float P[3], K[3], PM[3], KM[3];
  };
  const Przypadek przypadki[] = {
      // Grillage: -3 kN/m typed in row Z is stored in PY, KY.
      {5, false, {{{0, 0}, {0, 0}, {-3, -3}, {0, 0}, {0, 0}, {0, 0}}}, {0, -3, 0}, {0, -3, 0}, {}, {}},
      // Plane frame: rows X and Z, the moment row Yy ignored without "M".
      {4, false, {{{1, 2}, {0, 0}, {-4, -6}, {0, 0}, {5, 5}, {0, 0}}}, {1, 0, -4}, {2, 0, -6}, {}, {}},
      // The same with "M": the moment about Y is kept.
      {4, true, {{{1, 2}, {0, 0}, {-4, -6}, {0, 0}, {5, 7}, {0, 0}}}, {1, 0, -4}, {2, 0, -6}, {0, 5, 0}, {0, 7, 0}},
      // Beam: rows X and Y; row Z hidden.
      {3, false, {{{0, 0}, {-2, -8}, {9, 9}, {0, 0}, {0, 0}, {0, 0}}}, {0, -2, 0}, {0, -8, 0}, {}, {}},
      // Wall: rows X and Y; row Z hidden.
      {8, false, {{{3, 3}, {-1, -1}, {7, 7}, {0, 0}, {0, 0}, {0, 0}}}, {3, -1, 0}, {3, -1, 0}, {}, {}},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE("model type " + std::to_string(p.typModelu) + (p.momenty ? " with moments" : ""));
    TTypLinii t{};
    t.Rodzaj = ob::rlCiezar;
    t.Opis.Ustaw("stary");
    ob::TypZWierszy(t, p.typModelu, false, ob::WidoczneWierszeTypu(p.typModelu, ob::rlCiezar, false), p.wiersze,
                    p.momenty);
    EXPECT_EQ(t.Rodzaj, ob::rlCiezar);
    EXPECT_EQ(t.Opis.Tekst(), "");
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(t.PoczatekSily[k], p.P[k]) << k;
      EXPECT_EQ(t.KoniecSily[k], p.K[k]) << k;
      EXPECT_EQ(t.PoczatekMomentu[k], p.PM[k]) << k;
      EXPECT_EQ(t.KoniecMomentu[k], p.KM[k]) << k;
    }
  }
  // A plate type read with "M" is a general one whatever opened the dialog.
  TTypLinii t{};
  t.Rodzaj = ob::rlCiezar;
  ob::TypZWierszy(t, 9, false, ob::WidoczneWierszeTypu(9, ob::rlCiezar, false),
                  {{{0, 0}, {0, 0}, {-1, -1}, {2, 2}, {0, 0}, {0, 0}}}, true);
  EXPECT_EQ(t.Rodzaj, ob::rlLiniowe);
  EXPECT_EQ(t.PoczatekMomentu[0], 2.0f);
}

// The default description: the kind's prefix and the non-zero components,
// the end value after "/" only when it differs.
TEST(TypyLinii, DefaultDescriptionNamesTheKindAndTheComponents) {
  StanEdytora().Liczby = UstawieniaLiczb{};
  struct Przypadek {
    TRodzajLinii rodzaj;
    float P[3], K[3], PM[3], KM[3];
    const char* opis;
  };
  const Przypadek przypadki[] = {
      {ob::rlCiezar, {0, 0, -2}, {0, 0, -4}, {}, {}, "Ciężar pZ=-2/-4 kN/m"},
      {ob::rlSnieg, {0, 0, -1.5f}, {0, 0, -1.5f}, {}, {}, "Śnieg pZ=-1,5 kN/m"},
      {ob::rlWiatr, {0, 3, 0}, {0, 3, 0}, {}, {}, "Wiatr py=3 kN/m"},
      {ob::rlLiniowe, {1, 0, -2}, {1, 0, -2}, {0, 4, 0}, {0, 4, 0}, "Liniowe pX=1,pZ=-2 kN/m;mY=4 kNm/m"},
  };
  for (const Przypadek& p : przypadki) {
    TTypLinii t{};
    t.Rodzaj = p.rodzaj;
    for (int k = 0; k < 3; ++k)
      t.PoczatekSily[k] = p.P[k], t.KoniecSily[k] = p.K[k], t.PoczatekMomentu[k] = p.PM[k],
      t.KoniecMomentu[k] = p.KM[k];
    ob::OpisTypuLinii(StanEdytora(), t, 4, false);
    EXPECT_EQ(t.Opis.Tekst(), p.opis);
  }
  // A description given stays.
  TTypLinii t{};
  t.Rodzaj = ob::rlCiezar;
  t.PoczatekSily[2] = t.KoniecSily[2] = -1;
  t.Opis.Ustaw("Strop");
  ob::OpisTypuLinii(StanEdytora(), t, 4, false);
  EXPECT_EQ(t.Opis.Tekst(), "Strop");
}

class TypyLiniiZadania : public TestObliczen {};

// The same weight defined twice with another description is the first
// type, whose description stays; another kind of equal values is a new one.
TEST_F(TypyLiniiZadania, EqualValuesGiveTheFirstTypeWithItsDescription) {
  Wlasciwosci();
  Zapisz(3, {{0, 0, 0}, {4, 0, 0}}, {Pret(1, 2)}, {}, {Podpora(1, 1, {0, 1}), Podpora(2, 1, {1})});
  TTypLinii a{};
  a.Rodzaj = ob::rlCiezar;
  a.PoczatekSily[1] = a.KoniecSily[1] = -5;
  a.Opis.Ustaw("Pierwszy");
  TTypLinii b = a;
  b.Opis.Ustaw("Drugi");
  TTypLinii c = a;
  c.Rodzaj = ob::rlSnieg;
  EXPECT_EQ(ob::DodajTypLinii(E(), a), 1);
  EXPECT_EQ(ob::DodajTypLinii(E(), b), 1);
  EXPECT_EQ(ob::DodajTypLinii(E(), c), 2);
  std::vector<TTypLinii> typy;
  ASSERT_EQ(P().TYL.CzytajWszystkie(typy), StanPliku::Ok);
  ASSERT_EQ(typy.size(), 2u);
  EXPECT_EQ(typy[0].Opis.Tekst(), "Pierwszy");
}

// EN wind in the bar's axes names its second slot z' and its third y' in
// the models whose bars have both axes across them (plane and space
// trusses, plane and space frames, the bars of shells); beams, grillages
// and the models of plane elements name each slot on its axis, and wind
// along the global Z is never exchanged. The read-out label of a load and
// the default description of its type must agree for every model type
// (grillages and plates describe wind as "Liniowe").
TEST_F(TypyLiniiZadania, EnWindNamesTheSameAxisInEveryPlace) {
  StanEdytora().Liczby = UstawieniaLiczb{};
  struct Przypadek {
    int typModelu;
    TRodzajLinii rodzaj;
    bool en;
    const char* odczyt;  // the read-out label of slot 2
    const char* opis;    // the description
  };
  const Przypadek przypadki[] = {
      {1, ob::rlWiatr, true, "pz`=", "Wiatr pz=3 kN/m"},
      {2, ob::rlWiatr, true, "pz`=", "Wiatr pz=3 kN/m"},
      {3, ob::rlWiatr, true, "py`=", "Wiatr py=3 kN/m"},
      {4, ob::rlWiatr, true, "pz`=", "Wiatr pz=3 kN/m"},
      {5, ob::rlWiatr, true, "py`=", "Liniowe pZ=3 kN/m"},
      {6, ob::rlWiatr, true, "pz`=", "Wiatr pz=3 kN/m"},
      {7, ob::rlWiatr, true, "py`=", "Wiatr py=3 kN/m"},
      {8, ob::rlWiatr, true, "py`=", "Wiatr py=3 kN/m"},
      {9, ob::rlWiatr, true, "py`=", "Liniowe py=3 kN/m"},
      {10, ob::rlWiatr, true, "pz`=", "Wiatr pz=3 kN/m"},
      {6, ob::rlWiatr, false, "py`=", "Wiatr py=3 kN/m"},
      {6, ob::rlWiatrZ, true, "py`=", "Wiatr pY=3 kN/m"},
  };
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE("model type " + std::to_string(c.typModelu) + " kind " + std::to_string(static_cast<int>(c.rodzaj)) +
                 (c.en ? " EN" : " PN-B"));
    E().Naglowek().TypModelu = static_cast<std::uint8_t>(c.typModelu);
    E().Materialy.UkladWspEN = c.en;
    TTypLinii t{};
    t.Rodzaj = c.rodzaj;
    t.PoczatekSily[1] = t.KoniecSily[1] = 3;
    const std::string odczyt = ob::OpisWartosciLinii(E(), 0, t, 0);
    EXPECT_EQ(odczyt.rfind(c.odczyt, 0), 0u) << odczyt;
    ob::OpisTypuLinii(E(), t, c.typModelu, c.en);
    EXPECT_EQ(t.Opis.Tekst(), c.opis);
  }
}

}  // namespace
}  // namespace qd6::edytor::test
