// Conversions of older tasks, the axis-swap completion, the plate-beam check
// and the moving-force test.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <limits>

#include "editor/obliczenia/tests/model_testowy.h"

namespace qd6::edytor::test {
namespace {

using V = std::vector<std::int32_t>;

class Konwersje : public TestObliczen {
 protected:
  // Frame 1 (0,0,0) - 2 (2,0,0) - 3 (4,0,0) with one load case.
  void Belka() {
    Zapisz(4, {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}}, {Pret(1, 2), Pret(2, 3)});
    std::vector<TSchematObciazen> war(1);
    war[0].Atrybut = 1;
    war[0].TemperaturyPretow = 1;
    war[0].TemperaturyStare = 1;
    EXPECT_EQ(P().WAR.ZapiszWszystkie(war), StanPliku::Ok);
    H().LiczbaSchematow = 1;
    H().ModelZmieniony = 0;
  }
};

// Bar temperatures 10 and 20 meet at node 2, which takes their mean 15; the
// bars then differ and the task must be calculated again.
TEST_F(Konwersje, BarTemperaturesBecomeNodalOnes) {
  Belka();
  EXPECT_EQ(P().TEB.ZapiszWszystkie(std::vector<TTemperatura>{{1, 1, 10, 0}, {2, 1, 20, 0}}), StanPliku::Ok);
  PrzeliczTermike(E());
  const auto tem = Czytaj<TTemperatura>(P().TEM);
  ASSERT_EQ(tem.size(), 3u);
  const float v[3] = {10, 15, 20};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(tem[i].Wezel, i + 1);
    EXPECT_EQ(tem[i].Schemat, 1);
    EXPECT_FLOAT_EQ(tem[i].TPlus, v[i]);
    EXPECT_FLOAT_EQ(tem[i].TMinus, -v[i]);
  }
  EXPECT_FALSE(Istnieje("TEB"));
  const auto war = Czytaj<TSchematObciazen>(P().WAR);
  EXPECT_EQ(war[0].TemperaturyPretow, 0);
  EXPECT_EQ(war[0].Temperatury, 1);
  EXPECT_TRUE(BylKomunikat("Po konwersji termiki"));
  EXPECT_EQ(H().ModelZmieniony, 1);
}

// A load-case count of the general record far beyond .WAR: the conversion
// walks the cases that the old files name and gives what the true count
// gives, without memory or time for every number up to the count. Run in a
// child process limited to 1 GiB.
TEST_F(Konwersje, DamagedCaseCountCostsNothing) {
  Belka();
  H().LiczbaSchematow = std::numeric_limits<std::int32_t>::max();
  EXPECT_EQ(P().TEB.ZapiszWszystkie(std::vector<TTemperatura>{{1, 1, 10, 0}, {2, 1, 20, 0}}), StanPliku::Ok);
  EXPECT_EQ(P().TEW.ZapiszWszystkie(std::vector<TTemperaturaStara>{{3, 1, 5}}), StanPliku::Ok);
  const pid_t pid = ::fork();
  if (pid == 0) {
    rlimit r{1ul << 30, 1ul << 30};
    ::setrlimit(RLIMIT_AS, &r);
    PrzeliczTermike(E());
    ::_exit(0);
  }
  int stan = 0;
  ::waitpid(pid, &stan, 0);
  ASSERT_TRUE(WIFEXITED(stan) && WEXITSTATUS(stan) == 0) << "the conversion did not end normally";
  // .TEW gives node 3 its 5, then .TEB appends the bar values 10, 15, 20.
  const auto tem = Czytaj<TTemperatura>(P().TEM);
  ASSERT_EQ(tem.size(), 4u);
  EXPECT_EQ(tem[0].Wezel, 3);
  EXPECT_FLOAT_EQ(tem[0].TPlus, 5);
  const float v[3] = {10, 15, 20};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(tem[i + 1].Wezel, i + 1);
    EXPECT_EQ(tem[i + 1].Schemat, 1);
    EXPECT_FLOAT_EQ(tem[i + 1].TPlus, v[i]);
  }
  EXPECT_EQ(Czytaj<TSchematObciazen>(P().WAR)[0].Temperatury, 1);
}

TEST_F(Konwersje, EqualBarTemperaturesNeedNoRecalculation) {
  Belka();
  EXPECT_EQ(P().TEB.ZapiszWszystkie(std::vector<TTemperatura>{{1, 1, 10, 0}, {2, 1, 10, 0}}), StanPliku::Ok);
  PrzeliczTermike(E());
  EXPECT_EQ(Czytaj<TTemperatura>(P().TEM).size(), 3u);
  EXPECT_FALSE(BylKomunikat("Po konwersji termiki"));
  EXPECT_EQ(H().ModelZmieniony, 0);
}

// .TEW replaces what .TEO gave: one value becomes both values of .TEM.
TEST_F(Konwersje, NodeTemperaturesOfTheOlderForms) {
  Belka();
  EXPECT_EQ(P().TEO.ZapiszWszystkie(std::vector<TTemperatura>{{1, 1, 3, 4}}), StanPliku::Ok);
  EXPECT_EQ(P().TEW.ZapiszWszystkie(std::vector<TTemperaturaStara>{{2, 1, 7}}), StanPliku::Ok);
  PrzeliczTermike(E());
  const auto tem = Czytaj<TTemperatura>(P().TEM);
  ASSERT_EQ(tem.size(), 1u);
  EXPECT_EQ(tem[0].Wezel, 2);
  EXPECT_FLOAT_EQ(tem[0].TPlus, 7);
  EXPECT_FLOAT_EQ(tem[0].TMinus, 7);
  EXPECT_FALSE(Istnieje("TEO"));
  EXPECT_FALSE(Istnieje("TEW"));
  const auto war = Czytaj<TSchematObciazen>(P().WAR);
  EXPECT_EQ(war[0].TemperaturyStare, 0);
  EXPECT_EQ(war[0].Temperatury, 1);
}

// A plate element of thickness 0.2 with value 10: v = 2 at each of its own
// nodes, written as (node, case, 1.0, -1.0).
TEST_F(Konwersje, PlateTemperaturesWeightedByThickness) {
  TGrubosc g{};
  g.h = 0.2;
  EXPECT_EQ(P().GRU.ZapiszWszystkie(std::vector<TGrubosc>{g}), StanPliku::Ok);
  Zapisz(9, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, {}, {Plaski(1, 2, 3, 0)});
  H().FlagaGrubosci = 1;
  std::vector<TSchematObciazen> war(1);
  war[0].TemperaturyPlyt = 1;
  EXPECT_EQ(P().WAR.ZapiszWszystkie(war), StanPliku::Ok);
  H().LiczbaSchematow = 1;
  EXPECT_EQ(P().TEP.ZapiszWszystkie(std::vector<TTemperatura>{{1, 1, 0, 10}}), StanPliku::Ok);
  PrzeliczTermike(E());
  const auto tem = Czytaj<TTemperatura>(P().TEM);
  ASSERT_EQ(tem.size(), 3u);
  for (const auto& t : tem) {
    EXPECT_FLOAT_EQ(t.TPlus, 1.0f);
    EXPECT_FLOAT_EQ(t.TMinus, -1.0f);
  }
  EXPECT_EQ(Czytaj<TSchematObciazen>(P().WAR)[0].TemperaturyPlyt, 0);
}

// Square 0..2 with a side node M (0,1) on the side from D (0,2) back to
// A (0,0): the right order is A, B, C, D, M. Given as B, C, D, M, A it takes
// four rotations; a removed element is repaired too and stays removed.
TEST_F(Konwersje, FiveNodeElementsPutInOrder) {
  TElementPlaski el{};
  const std::int32_t zle[5] = {2, 3, 4, 5, 1};
  for (int i = 0; i < 5; ++i) el.Wezly[i] = zle[i];
  TElementPlaski usuniety = el;
  usuniety.Wezly[0] = -2;
  TElementPlaski dobry{};
  const std::int32_t ok[5] = {1, 2, 3, 4, 5};
  for (int i = 0; i < 5; ++i) dobry.Wezly[i] = ok[i];
  Edytor& e = E();
  e.WspolrzedneWezlow = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {0, 1, 0}};
  H().LiczbaWezlow = 5;
  e.ElementyPlaskie = {el, usuniety, dobry};
  H().LiczbaPlaskich = 3;
  NaprawElementyPieciowezlowe(E(), true);
  EXPECT_EQ(V(e.ElementyPlaskie[0].Wezly, e.ElementyPlaskie[0].Wezly + 5), V({1, 2, 3, 4, 5}));
  EXPECT_EQ(V(e.ElementyPlaskie[1].Wezly, e.ElementyPlaskie[1].Wezly + 5), V({-1, 2, 3, 4, 5}));
  EXPECT_EQ(V(e.ElementyPlaskie[2].Wezly, e.ElementyPlaskie[2].Wezly + 5), V({1, 2, 3, 4, 5}));
  ASSERT_TRUE(BylKomunikat("Poprawiono 2 elementów"));
  EXPECT_EQ(H().ModelZmieniony, 1);
  // A second run finds every element in order.
  komunikaty_.clear();
  NaprawElementyPieciowezlowe(E(), true);
  EXPECT_TRUE(komunikaty_.empty());
}

TEST_F(Konwersje, AxisSwapCompletion) {
  Edytor& e = E();
  std::vector<TElementPlaski> el{Plaski(1, 2, 3, 0), Plaski(1, 2, 3, 4), Plaski(1, 2, 3, 4)};
  el[2].Wezly[4] = 5;
  Zapisz(9, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0.5, 1.5, 0}}, {}, el);
  // Wall supports at 90, 0, 360, 270 and 45 degrees.
  const float katy[5] = {90, 0, 360, 270, 45};
  for (int i = 0; i < 5; ++i) {
    TPodpora p = Podpora(i + 1, 1, {2});
    p.Scienna = 1;
    p.Kat = katy[i];
    e.PodporyWezlow.push_back(p);
  }
  TLiniaCAD l{1, 2, 3, 4};
  EXPECT_EQ(P().CAD.ZapiszWszystkie(std::vector<TLiniaCAD>{l}), StanPliku::Ok);
  TSilaPola f{};
  f.Punkt[0] = 1;
  f.Punkt[1] = 2;
  EXPECT_EQ(P().SPR.ZapiszWszystkie(std::vector<TSilaPola>{f}), StanPliku::Ok);
  EXPECT_EQ(P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{TSilaSkupiona{1, 1, {0, 0, 1}, {}}}), StanPliku::Ok);
  H().LiczbaSchematow = 1;
  DokonczZamianeOsi(E());
  EXPECT_EQ(V(e.ElementyPlaskie[0].Wezly, e.ElementyPlaskie[0].Wezly + 5), V({1, 3, 2, 0, 0}));
  EXPECT_EQ(V(e.ElementyPlaskie[1].Wezly, e.ElementyPlaskie[1].Wezly + 5), V({1, 4, 3, 2, 0}));
  EXPECT_EQ(V(e.ElementyPlaskie[2].Wezly, e.ElementyPlaskie[2].Wezly + 5), V({1, 5, 4, 3, 2}));
  const auto pod = Czytaj<TPodpora>(P().POD);
  ASSERT_EQ(pod.size(), 5u);
  const float nowe[5] = {0, -90, 270, 90, -135};
  for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(pod[i].Kat, nowe[i]) << i;
  const auto cad = Czytaj<TLiniaCAD>(P().CAD);
  EXPECT_EQ(std::vector<double>({cad[0].x1, cad[0].y1, cad[0].x2, cad[0].y2}), std::vector<double>({2, 1, 4, 3}));
  const auto spr = Czytaj<TSilaPola>(P().SPR);
  EXPECT_EQ(spr[0].Punkt[0], 2);
  EXPECT_EQ(spr[0].Punkt[1], 1);
  // A plate with point forces without moments gets no reminder at all.
  EXPECT_TRUE(komunikaty_.empty());
  EXPECT_EQ(NaglowekZPliku().ModelZmieniony, 1);
}

TEST_F(Konwersje, AxisSwapRemindersOfAFrame) {
  Zapisz(4, {{0, 0, 0}, {0, 0, 3}}, {Pret(1, 2)});
  H().LiczbaSchematow = 1;
  EXPECT_EQ(P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{TSilaSkupiona{1, 1, {}, {0, 2, 0}}}), StanPliku::Ok);
  DokonczZamianeOsi(E());
  ASSERT_EQ(komunikaty_.size(), 3u);
  EXPECT_EQ(komunikaty_[0].Linia1, "Sprawdź ustawienie przekrojow");
  EXPECT_EQ(komunikaty_[1].Linia1, "Sprawdź obciążenia związane z grawitacją");
  EXPECT_EQ(komunikaty_[2].Linia1, "Sprawdź obciążenia momentami");
}

TEST_F(Konwersje, PlateBeams) {
  std::vector<TElementPlaski> el{Plaski(1, 2, 3, 0), Plaski(1, 3, 4, 0), Plaski(2, 3, 4, 0)};
  el[0].BelkaWPlycie = 3;
  el[1].BelkaWPlycie = 1;
  el[2].BelkaWPlycie = 2;
  EXPECT_EQ(P().GRU.ZapiszWszystkie(std::vector<TGrubosc>(2)), StanPliku::Ok);
  Zapisz(9, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {}, el);
  std::vector<TBelkaWPlycie> b(4);
  for (auto& x : b) {
    x.Grubosc = 2;
    x.Szerokosc = 30;
  }
  b[0].Szerokosc = 0;
  b[3].Grubosc = 9;  // beyond .GRU and used by no element: not reported
  EXPECT_EQ(P().BLP.ZapiszWszystkie(b), StanPliku::Ok);
  SprawdzSzerokoscBelek(E());
  ASSERT_EQ(komunikaty_.size(), 2u);
  EXPECT_EQ(komunikaty_[0].Linia1, "Przyjęto szerokość belki: 0,2 m");
  EXPECT_EQ(komunikaty_[0].Linia2, "(nr: 1)");
  EXPECT_EQ(komunikaty_[1].Linia1, "Błędne grubości w opisie belek");
  EXPECT_EQ(komunikaty_[1].Linia2, "(nr: 1,2,3)");
  EXPECT_EQ(StanEdytora().Obliczenia.BiezacaBelka.Szerokosc, 20);
  EXPECT_EQ(Czytaj<TBelkaWPlycie>(P().BLP)[0].Szerokosc, 0);  // only read
  // One faulty beam is named in the first line.
  komunikaty_.clear();
  for (auto& x : b) x.Grubosc = 1;
  b[0].Szerokosc = 30;
  b[1].Grubosc = 2;
  EXPECT_EQ(P().BLP.ZapiszWszystkie(b), StanPliku::Ok);
  SprawdzSzerokoscBelek(E());
  ASSERT_EQ(komunikaty_.size(), 1u);
  EXPECT_EQ(komunikaty_[0].Linia1, "Błędne grubości w opisie belki: 2");
}

TEST_F(Konwersje, MovingForcesInArea) {
  EXPECT_TRUE(SaSilyRuchomeWObszarze(E(), 1, 1e20, -1e20, 1e20, -1e20));
  TSilaRuchoma r{};
  r.Schemat = 2;
  r.Punkt[0] = 1;
  r.Punkt[1] = 3;
  EXPECT_EQ(P().SRU.ZapiszWszystkie(std::vector<TSilaRuchoma>{r}), StanPliku::Ok);
  EXPECT_FALSE(SaSilyRuchomeWObszarze(E(), 2, 1e20, -1e20, 1e20, -1e20));
  EXPECT_TRUE(SaSilyRuchomeWObszarze(E(), 2, 1, 2, 0, 3));  // bounds included
  EXPECT_FALSE(SaSilyRuchomeWObszarze(E(), 1, 1, 2, 0, 3));
  EXPECT_FALSE(SaSilyRuchomeWObszarze(E(), 2, 1.5, 2, 0, 3));
}

// A regular pentagon has no straight side: no rotation puts it in order, so
// it is listed as faulty and left as it was.
TEST_F(Konwersje, FiveNodeElementWithoutStraightSideIsListed) {
  Edytor& e = E();
  for (int i = 0; i < 5; ++i)
    e.WspolrzedneWezlow.push_back({std::cos(2 * M_PI * i / 5), std::sin(2 * M_PI * i / 5), 0});
  H().LiczbaWezlow = 5;
  TElementPlaski el{};
  for (int i = 0; i < 5; ++i) el.Wezly[i] = i + 1;
  e.ElementyPlaskie = {el};
  H().LiczbaPlaskich = 1;
  int lista = 0;
  StanEdytora().Obliczenia.Okno.ListaBlednychElementow = [&] { ++lista; };
  StanEdytora().Obliczenia.BledneElementy.clear();
  NaprawElementyPieciowezlowe(E(), true);
  EXPECT_EQ(lista, 1);
  EXPECT_EQ(StanEdytora().Obliczenia.BledneElementy, V{1});
  EXPECT_EQ(V(e.ElementyPlaskie[0].Wezly, e.ElementyPlaskie[0].Wezly + 5), V({1, 2, 3, 4, 5}));
  EXPECT_FALSE(BylKomunikat("Poprawiono 1 elementów"));
  StanEdytora().Obliczenia.BledneElementy.clear();
}

}  // namespace
}  // namespace qd6::edytor::test
