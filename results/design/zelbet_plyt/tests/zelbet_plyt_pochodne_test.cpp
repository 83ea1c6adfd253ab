// The new task of a derived run made from a linear task: the files copied,
// the chosen variants as its load cases with their base cases' factors,
// its general record, the old results gone; read back from the files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/naglowek_zadania.h"
#include "common/rekordy_modelu.h"
#include "common/rekordy_obciazen.h"
#include "common/rekordy_podpor.h"
#include "common/rekordy_solvera.h"
#include "common/rekordy_wynikow.h"
#include "results/design/zelbet_plyt/zelbet_plyt_pochodne.h"
#include "results/rekordy_kombinacji.h"
#include "results/tests/zadanie_testowe.h"
#include "results/wyniki.h"

namespace qd6::wyniki::testy {
namespace {

// Three base cases: 1 "Ciężar" (self-weight −Z, point forces), 2
// "Użytkowe" (edge loads, node temperatures), 3 "Ciężar 2" (self-weight
// −Z); the added variant 4 "Komb" (crack flag) = 1,35·1 + 1,5·2 + 1,0·3.
// Upper multipliers 1,1, 1,3, 1,2. Old results in .SWR, a design set in
// .ZBO.
class ZadaniePochodne : public ZadanieWynikow {
 protected:
  void SetUp() override {
    ZadanieWynikow::SetUp();
    Wyniki& w = Stan();
    TSchematObciazen c1{}, c2{}, c3{}, k{};
    c1.Nazwa.Ustaw("Ciężar");
    c1.Grawitacja[2] = -1;
    c1.SilySkupione = 1;
    c2.Nazwa.Ustaw("Użytkowe");
    c2.LinioweNaKrawedziach = 1;
    c2.Temperatury = 1;
    c2.Atrybut = 2;
    c2.Mnoznik[0] = 1.3f;
    c3.Nazwa.Ustaw("Ciężar 2");
    c3.Grawitacja[2] = -1;
    k.Nazwa.Ustaw("Komb");
    k.Rysy = 1;
    Zapisz("WAR", std::vector<TSchematObciazen>{c1, c2, c3, k});
    Zapisz("DOD", std::vector<TWariantDodany>{{4, 1, 1.35f}, {4, 2, 1.5f}, {4, 3, 1.0f}});
    Zapisz("SWR", std::vector<TWynikReakcji>(3));
    Zapisz("ZBO", std::vector<TZbrojenieObszaru>(2));
    w.NaglowekZadania.LiczbaSchematow = 3;
    w.NaglowekZadania.LiczbaWariantowDodanych = 1;
    w.MnoznikiDodatnie = {1.1, 1.3, 1.2};
    ZapiszNaglowek();
    nowe = (folder_ / "N").string();
  }
  DaneZadaniaPochodnego Dane(std::vector<std::int32_t> warianty) const {
    DaneZadaniaPochodnego d;
    d.Nazwa = nowe;
    d.Opis = "Ugięcia płyty zarysowanej";
    d.Warianty = std::move(warianty);
    d.Rodzaj = RodzajObliczenZadania::PlytaZarysowana;
    d.Iteracje = 10;
    d.Dokladnosc = 2.5;
    d.Obliczeniowe = true;
    return d;
  }
  template <class T>
  std::vector<T> CzytajNowe(const std::string& ext) const {
    std::vector<T> r;
    EXPECT_EQ(PlikZadania(nowe + "." + ext, sizeof(T)).CzytajWszystkie(r), StanPliku::Ok) << ext;
    return r;
  }
  static std::string Bajty(const std::string& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  }
  std::string nowe;
};

// The base case 2 and the added variant 4 with design values. Case 2 keeps
// its record, its multipliers 1 and permanent, its factor the upper
// multiplier 1,3. Variant 4 is a new case "4.Komb": the self-weights
// summed, −1,35 − 1,0 = −2,35 along Z (two cases carry one: the warning
// with 2), the flags of its cases ORed (point forces, edge loads, case 2's
// node temperatures among the old ones), its own crack flag; its .DEF row
// the three factors, its .DEO rows the factors and the names.
TEST_F(ZadaniePochodne, WariantyJakoSchematyNowegoZadania) {
  Wyniki& w = Stan();
  ASSERT_TRUE(NoweZadaniePochodne(w, Dane({2, 4})));
  EXPECT_EQ(w.NazwaZadania, "N");
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].naglowek, "UWAGA");
  EXPECT_EQ(wiadomosci[0].tekst, "Ciężar własny w wariancie 4");
  EXPECT_EQ(wiadomosci[0].linia2, "uwzględniony wielokrotnie (2)");

  const auto war = CzytajNowe<TSchematObciazen>("WAR");
  ASSERT_EQ(war.size(), 2u);
  EXPECT_EQ(war[0].Nazwa.Tekst(), "Użytkowe");
  EXPECT_EQ(war[0].LinioweNaKrawedziach, 1);
  EXPECT_EQ(war[0].Atrybut, 1);
  for (float m : war[0].Mnoznik) EXPECT_EQ(m, 1.0f);
  EXPECT_EQ(war[1].Nazwa.Tekst(), "4.Komb");
  EXPECT_FLOAT_EQ(war[1].Grawitacja[2], -2.35f);
  EXPECT_EQ(war[1].Grawitacja[0], 0.0f);
  EXPECT_EQ(war[1].SilySkupione, 1);
  EXPECT_EQ(war[1].LinioweNaKrawedziach, 1);
  EXPECT_EQ(war[1].TemperaturyStare, 1);
  EXPECT_EQ(war[1].Rysy, 1);
  EXPECT_EQ(war[1].Atrybut, 1);
  for (float m : war[1].Mnoznik) EXPECT_EQ(m, 1.0f);

  const auto def = CzytajNowe<double>("DEF");
  const std::vector<double> oczekiwane{0, 1.3, 0, 1.35, 1.5, 1.0};
  ASSERT_EQ(def.size(), oczekiwane.size());
  for (std::size_t i = 0; i < def.size(); ++i) EXPECT_NEAR(def[i], oczekiwane[i], 1e-6) << i;
  const auto deo = CzytajNowe<TWierszDEO>("DEO");
  ASSERT_EQ(deo.size(), 3u);
  const char* nazwy[3] = {"Ciężar", "Użytkowe", "Ciężar 2"};
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ(deo[c].WariantLiniowy, 4);
    EXPECT_NEAR(deo[c].Mnoznik, oczekiwane[3 + c], 1e-6);
    EXPECT_EQ(deo[c].Nazwa.Tekst(), nazwy[c]);
  }

  TNaglowekZadania h{};
  ASSERT_EQ(CzytajNaglowekZadania(PlikZadania(nowe + ".OGL", sizeof(TNaglowekZadania)), h), StanPliku::Ok);
  EXPECT_EQ(h.Temat.Tekst(), "Ugięcia płyty zarysowanej");
  EXPECT_EQ(h.RodzajObliczen, 5);
  EXPECT_EQ(h.LiczbaIteracji, 10);
  EXPECT_FLOAT_EQ(h.DokladnoscIteracji, 2.5f);
  EXPECT_EQ(h.LiczbaSchematow, 2);
  EXPECT_EQ(h.LiczbaSchematowPrzyObliczeniach, 3);
  EXPECT_EQ(h.LiczbaWariantowDodanych, 0);
  EXPECT_EQ(h.ZarysowanaPlyta, 1);
  EXPECT_EQ(h.WariantFundamentu, 0);

  // The design is copied as it was; the added variants and old results go.
  EXPECT_EQ(Bajty(nowe + ".ZBO"), Bajty(Sciezka("ZBO")));
  EXPECT_FALSE(std::filesystem::exists(nowe + ".DOD"));
  EXPECT_FALSE(std::filesystem::exists(nowe + ".SWR"));
  EXPECT_TRUE(std::filesystem::exists(folder_ / "T.SWR"));
}

// Characteristic values: a base case's factor is 1.
TEST_F(ZadaniePochodne, BezWartosciObliczeniowychMnoznikJeden) {
  DaneZadaniaPochodnego d = Dane({1});
  d.Obliczeniowe = false;
  ASSERT_TRUE(NoweZadaniePochodne(Stan(), d));
  const auto def = CzytajNowe<double>("DEF");
  EXPECT_EQ(def, (std::vector<double>{1, 0, 0}));
  EXPECT_TRUE(wiadomosci.empty());
}

// An added variant without .DOD: "Nie można utworzyć nowego zadania", and
// no file of the new task is left.
TEST_F(ZadaniePochodne, BezPlikuDodanychNicNieZostaje) {
  std::filesystem::remove(Sciezka("DOD"));
  EXPECT_FALSE(NoweZadaniePochodne(Stan(), Dane({1, 4})));
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].tekst, "Nie można utworzyć nowego zadania");
  for (const auto& e : std::filesystem::directory_iterator(folder_))
    EXPECT_NE(e.path().stem().string(), "N") << e.path();
  EXPECT_EQ(Stan().NazwaZadania, "T");
}

// A task that is not linear keeps its load cases as copied; only the
// general record changes.
TEST_F(ZadaniePochodne, NieliniowePozostawiaSchematy) {
  Stan().NaglowekZadania.RodzajObliczen = 3;
  ASSERT_TRUE(NoweZadaniePochodne(Stan(), Dane({2})));
  EXPECT_EQ(Bajty(nowe + ".WAR"), Bajty(Sciezka("WAR")));
  EXPECT_FALSE(std::filesystem::exists(nowe + ".DEF"));
  TNaglowekZadania h{};
  ASSERT_EQ(CzytajNaglowekZadania(PlikZadania(nowe + ".OGL", sizeof(TNaglowekZadania)), h), StanPliku::Ok);
  EXPECT_EQ(h.RodzajObliczen, 5);
  EXPECT_EQ(h.LiczbaSchematow, 3);
}

// Settlement on layered subsoil: the copied subgrade goes before the other
// task's is taken (the pick gets the new task's path), the task is marked
// layered, and the run waits for the user's word; "Nie", or no subgrade
// taken, leaves the current task as it was.
TEST_F(ZadaniePochodne, PodlozeUwarstwioneZInnegoZadaniaIPytanie) {
  Zapisz("TGR", std::vector<TPodloze>(2));
  Zapisz("EGR", std::vector<TPodlozeElementu>(3));
  struct Proba {
    bool wybrane, tak, wynik;
  };
  for (const Proba p : {Proba{true, true, true}, Proba{true, false, false}, Proba{false, true, false}}) {
    SCOPED_TRACE(std::string(p.wybrane ? "picked" : "not picked") + (p.tak ? ", Tak" : ", Nie"));
    Stan().NazwaZadania = "T";
    wiadomosci.clear();
    odpowiedzTak = p.tak;
    DaneZadaniaPochodnego d = Dane({1});
    d.Rodzaj = RodzajObliczenZadania::StatykaNieliniowa;
    d.Uwarstwione = true;
    std::vector<std::string> cele;
    bool bylyStare = true;
    d.PorownajUwarstwione = [&](const std::string& cel) {
      cele.push_back(cel);
      bylyStare = std::filesystem::exists(cel + ".TGR") || std::filesystem::exists(cel + ".EGR");
      return p.wybrane;
    };
    EXPECT_EQ(NoweZadaniePochodne(Stan(), d), p.wynik);
    EXPECT_EQ(cele, std::vector<std::string>{nowe});
    EXPECT_FALSE(bylyStare) << "the copied subgrade is gone before the other is taken";
    ASSERT_GE(wiadomosci.size(), 1u);
    EXPECT_EQ(wiadomosci[0].tekst, "Wybierz zadanie na podłożu uwarstwionym");
    EXPECT_EQ(wiadomosci[0].linia2, "Potrzebny opis podłoża");
    ASSERT_EQ(wiadomosci.size(), p.wybrane ? 2u : 1u);
    if (p.wybrane) {
      EXPECT_EQ(wiadomosci[1].tekst, "Obliczyć osiadanie na podłożu uwarstwionym?");
    }
    EXPECT_EQ(Stan().NazwaZadania, p.wynik ? "N" : "T");
    TNaglowekZadania h{};
    ASSERT_EQ(CzytajNaglowekZadania(PlikZadania(nowe + ".OGL", sizeof(TNaglowekZadania)), h), StanPliku::Ok);
    EXPECT_EQ(h.RodzajPodloza, 1);
    EXPECT_EQ(h.OdczytPodloza, 1);
    EXPECT_EQ(h.RodzajObliczen, 3);
  }
  EXPECT_EQ(Czytaj<TPodloze>("TGR").size(), 2u) << "the source keeps its subgrade";
}

// A second-order run made from a non-linear task: a material "Cięgna" is
// appended to .MAT, and the cables of the second kind that carry nothing
// under the working variant (2) take it, in .BEL by the model number that
// .BES names and in .BES. Solver bar 1 is model bar 3, 2 is 1, 3 is 2:
// model bar 3 a slack cable (N = 0), model bar 1 a taut one (N = 5 kN),
// model bar 2 an ordinary bar with N = 0; in variant 1 all carry 5 kN.
TEST_F(ZadaniePochodne, DrugiegoRzeduZNieliniowegoDajeCiegna) {
  Wyniki& w = Stan();
  Prety({{1, 2}, {2, 3}, {3, 4}});
  auto bes = Czytaj<TDaneSolveraBES>("BES");
  ASSERT_EQ(bes.size(), 3u);
  const std::int32_t modele[3] = {3, 1, 2};
  const std::uint8_t rodzaje[3] = {3, 3, 0};
  std::vector<TPret> bel(3);
  for (std::size_t i = 0; i < 3; ++i) {
    bes[i].Pret = modele[i];
    bes[i].Dane.RodzajPreta = rodzaje[i];
    bes[i].Dane.Material = 1;
    bel[static_cast<std::size_t>(modele[i] - 1)] = bes[i].Dane;
  }
  Zapisz("BES", bes);
  Zapisz("BEL", bel);
  TMaterial stal{};
  stal.Nazwa.Ustaw("Stal");
  Zapisz("MAT", std::vector<TMaterial>{stal});
  std::vector<TWynikPreta> swb(6);
  for (TWynikPreta& r : swb) r.SilyPoczatek[0] = 5;
  swb[3].SilyPoczatek[0] = 0;  // variant 2, solver bar 1
  swb[5].SilyPoczatek[0] = 0;  // variant 2, solver bar 3
  Zapisz("SWB", swb);
  w.NaglowekZadania.RodzajObliczen = 3;
  w.BiezacyWariant = 2;
  ZapiszNaglowek();
  DaneZadaniaPochodnego d = Dane({1});
  d.Rodzaj = RodzajObliczenZadania::DrugiRzad;
  ASSERT_TRUE(NoweZadaniePochodne(w, d)) << (wiadomosci.empty() ? "" : wiadomosci.front().tekst);
  const auto mat = CzytajNowe<TMaterial>("MAT");
  ASSERT_EQ(mat.size(), 2u);
  EXPECT_EQ(mat[1].Nazwa.Tekst(), "Cięgna");
  EXPECT_EQ(mat[1].Rodzaj, TRodzajMaterialu::PelnyOpis);
  const auto nowyBel = CzytajNowe<TPret>("BEL");
  const auto nowyBes = CzytajNowe<TDaneSolveraBES>("BES");
  ASSERT_EQ(nowyBel.size(), 3u);
  ASSERT_EQ(nowyBes.size(), 3u);
  EXPECT_EQ(nowyBel[2].Material, 2) << "model bar 3: the slack cable";
  EXPECT_EQ(nowyBel[0].Material, 1) << "model bar 1: a taut cable";
  EXPECT_EQ(nowyBel[1].Material, 1) << "model bar 2: no cable";
  EXPECT_EQ(nowyBes[0].Dane.Material, 2);
  EXPECT_EQ(nowyBes[1].Dane.Material, 1);
  EXPECT_EQ(nowyBes[2].Dane.Material, 1);
  // The source task keeps its materials.
  std::vector<TMaterial> zrodlo;
  ASSERT_EQ(PlikZadania((folder_ / "T.MAT").string(), sizeof(TMaterial)).CzytajWszystkie(zrodlo), StanPliku::Ok);
  EXPECT_EQ(zrodlo.size(), 1u);
}

}  // namespace
}  // namespace qd6::wyniki::testy
