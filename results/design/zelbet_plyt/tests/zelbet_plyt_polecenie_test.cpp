// The RC design command as a function of the results state: the first set
// of an EN task, a second entry that reads nothing again, the places of
// the task, a shell whose results hold membrane reinforcement only, and the
// change of the designed variant of an accidental-load design.
#include <gtest/gtest.h>

#include "results/design/zelbet_plyt/zelbet_plyt_obliczenia.h"
#include "results/design/zelbet_plyt/zelbet_plyt_polecenie.h"
#include "zelbet_plyt_zadanie.h"

namespace qd6::wyniki::testy {
namespace {

class PolecenieZelbetu : public ZadanieZelbetowe {};

TEST_F(PolecenieZelbetu, PierwszyZestawBetonuENOtwieraDialogEN) {
  Sily s;
  s.mx = 30;
  Zadanie(9, 1, 1, 1.0, 0.2, {Schemat("G", 1)}, {{s}}, TRodzajMaterialu::BetonEN, 4, "Beton C25/30");
  int pokazan = 0;
  Stan().ZelbetPlyt.Okno.DialogDanychPlytyEN = [&] {
    ++pokazan;
    return ui::mrAbort;
  };
  WymiarujZelbet(Stan());
  EXPECT_EQ(pokazan, 1);
  EXPECT_EQ(Stan().NaglowekZadania.KodBetonu, 1);
  const TZbrojenieObszaru& z = Stan().ZelbetPlyt.AktualneDaneZelb;
  for (int k = 0; k < 4; ++k) EXPECT_EQ(z.Stal[k], 9);
  EXPECT_EQ(z.Beton, 4);
  EXPECT_FALSE(std::filesystem::exists(Sciezka("ZBO"))) << "a cancelled dialog writes no set";
  // Without a window's own dialog the command opens the EN data dialog of
  // the program, and says nothing is ready or not.
  Stan().ZelbetPlyt.Okno.DialogDanychPlytyEN = nullptr;
  pokazane.clear();
  WymiarujZelbet(Stan());
  EXPECT_EQ(pokazane, (std::vector<std::string>{"TFormDaneZelbEN"}));
  EXPECT_FALSE(Bylo("W opracowaniu"));
}

TEST_F(PolecenieZelbetu, DrugieWejscieNieCzytaWynikowPonownie) {
  Sily s;
  s.mx = 30;
  Zadanie(9, 2, 1, 1.0, 0.2, {Schemat("G", 1)}, {{s, s}});
  Zestawy({ZestawB25(1)});
  std::vector<TZbrojeniePlyty> r(2);
  r[0].Miejsce = r[1].Miejsce = 1;
  r[0].Pola[0] = 111;
  r[1].Pola[2] = 222;
  Zapisz("ZBP", r);
  UstawPrzeliczZbrojenie(Stan(), false);
  int menu = 0;
  Stan().ZelbetPlyt.Okno.PokazMenuZelbetu = [&] { ++menu; };
  WymiarujZelbet(Stan());
  auto& st = Stan().ZelbetPlyt;
  EXPECT_EQ(menu, 1);
  EXPECT_TRUE(st.TrybZelbetu);
  EXPECT_EQ(st.ZbrojenieWPunktach[0].Pola[0], 111) << "the stored results are read, not computed";
  EXPECT_TRUE(st.WarstwaNiezbedna[0]);
  EXPECT_FALSE(st.WarstwaNiezbedna[1]);
  EXPECT_TRUE(st.WarstwaNiezbedna[2]);
  EXPECT_TRUE(st.Menu.NiezbedneZbr);
  EXPECT_FALSE(st.Menu.StrefaDanychWidoczna);
  // A second entry of the mode does not read the file again.
  r[0].Pola[0] = 999;
  Zapisz("ZBP", r);
  WymiarujZelbet(Stan());
  EXPECT_EQ(menu, 2);
  EXPECT_EQ(st.ZbrojenieWPunktach[0].Pola[0], 111);
}

TEST_F(PolecenieZelbetu, WynikiNieaktualneLiczoneOdNowa) {
  Sily s;
  s.mx = 30;
  Zadanie(9, 1, 1, 1.0, 0.2, {Schemat("G", 1)}, {{s}});
  Zestawy({ZestawB25(1)});
  std::vector<TZbrojeniePlyty> r(1);
  r[0].Miejsce = 1;
  r[0].Pola[0] = 111;
  Zapisz("ZBP", r);
  UstawPrzeliczZbrojenie(Stan(), true);
  WymiarujZelbet(Stan());
  EXPECT_NEAR(Czytaj<TZbrojeniePlyty>("ZBP")[0].Pola[0], 440.76, 0.01);
  EXPECT_FALSE(PrzeliczZbrojenie(Stan()));
}

TEST_F(PolecenieZelbetu, ElementBezMiejscaZgloszony) {
  Zadanie(9, 2, 1, 1.0, 0.2, {Schemat("G", 1)}, {std::vector<Sily>(2)});
  Zestawy({ZestawB25(1)});
  std::vector<TZbrojeniePlyty> r(2);
  r[0].Miejsce = 1;
  // The place holds some steel (a plate with none shows every element).
  r[0].Pola[0] = 111;
  Zapisz("ZBP", r);
  UstawPrzeliczZbrojenie(Stan(), false);
  WymiarujZelbet(Stan());
  EXPECT_TRUE(Bylo("Są miejsca bez zbrojenia"));
  EXPECT_EQ(Stan().WidocznePlaskie[1], 0) << "the element without a place is not shown";
}

TEST_F(PolecenieZelbetu, PowlokaTylkoZeZbrojeniemTarczowym) {
  Zadanie(10, 1, 1, 1.0, 0.2, {Schemat("G", 1)}, {{Sily{}}});
  Zestawy({ZestawB25(1)});
  std::vector<TZbrojeniePowloki> r(1);
  r[0].Miejsce = 1;
  r[0].PoleTarczyX = 500;
  r[0].PoleTarczyY = 400;
  r[0].Grubosc = 0.2f;
  Zapisz("ZB3", r);
  WymiarujZelbet(Stan());
  const auto& st = Stan().ZelbetPlyt;
  EXPECT_TRUE(st.Menu.StanTarczowy);
  EXPECT_FALSE(st.Menu.StanPlytowy);
  EXPECT_EQ(st.ZbrojenieWPunktach[0].Pola[0], 500);
  EXPECT_EQ(st.ZbrojenieWPunktach[0].Pola[1], 400);
  EXPECT_FLOAT_EQ(st.ZbrojenieWPunktach[0].Pola[3], 0.2f);
}

TEST_F(PolecenieZelbetu, ZmianaWariantuWszystkichMiejsc) {
  Sily a, b;
  a.mx = 10;
  b.mx = 30;
  Zadanie(9, 1, 1, 1.0, 0.2, {Schemat("G", 1), Schemat("W", 1)}, {{a}, {b}});
  Zestawy({ZestawB25(1), ZestawB25(1)});
  ZmienWariantZbrojenia(Stan(), 2);
  for (const TZbrojenieObszaru& z : Czytaj<TZbrojenieObszaru>("ZBO")) EXPECT_EQ(z.Wariant, 2);
  EXPECT_NEAR(Czytaj<TZbrojeniePlyty>("ZBP")[0].Pola[0], 440.76, 0.01);
}

}  // namespace
}  // namespace qd6::wyniki::testy
