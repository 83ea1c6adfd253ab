// From the element records to the message: a bar chain without supports is
// a mechanism; its last pivot vanishes and the message names the node of
// that equation.
#include <gtest/gtest.h>

#include "common/rekordy_solvera.h"
#include "solver/agregacja.h"
#include "solver/pliki_tymczasowe.h"
#include "solver/plik_roboczy.h"
#include "solver/rekordy_robocze.h"
#include "solver/rozklad.h"
#include "solver/tablice_wezlow.h"
#include "solver/tests/pomocnicze.h"

namespace qd6::kalder {
namespace {

TEST(Mechanizm, ZerowyPiwotWskazujeWezelWKomunikacie) {
  test::FolderTestu folder;
  test::OknoZapisujace okno;
  Solver& s = NowyStanSolvera();
  UstawZadanie(s, "LANCUCH");
  s.okno = &okno;
  auto& h = s.Naglowek();
  h.TypModelu = 1;
  h.LiczbaWezlow = 3;
  h.LiczbaWezlowSolvera = 3;
  h.LiczbaPretowSolvera = 2;
  h.LiczbaRownan = 3;
  // Solver order of the user's nodes: 2, 3, 1; one axial equation each.
  std::vector<TDaneSolveraWES> wes(3);
  std::vector<TDaneSolveraNUR> nur(3);
  const std::int32_t numery[3] = {2, 3, 1};
  for (int i = 0; i < 3; ++i) {
    wes[i].Wezel = numery[i];
    wes[i].x = i;
    nur[i].Rownania[0] = i + 1;
  }
  std::vector<TDaneSolveraBES> bes(2);
  bes[0].Dane.Wezel1 = 1;
  bes[0].Dane.Wezel2 = 2;
  bes[1].Dane.Wezel1 = 2;
  bes[1].Dane.Wezel2 = 3;
  ASSERT_EQ(PlikZadania(s.Plik("WES"), 32).ZapiszWszystkie(wes), StanPliku::Ok);
  ASSERT_EQ(PlikZadania(s.Plik("NUR"), 24).ZapiszWszystkie(nur), StanPliku::Ok);
  ASSERT_EQ(PlikZadania(s.Plik("BES"), 48).ZapiszWszystkie(bes), StanPliku::Ok);

  std::vector<TMacierzPreta> bel(2);
  for (int b = 0; b < 2; ++b) {
    bel[b].StopnieWezla = 1;
    bel[b].Rownania[0] = b + 1;
    bel[b].Rownania[1] = b + 2;
    bel[b].K[0][0].Ustaw(100);
    bel[b].K[1][1].Ustaw(100);
    bel[b].K[0][1].Ustaw(-100);
    bel[b].K[1][0].Ustaw(-100);
  }
  {
    PlikRoboczy p;
    ASSERT_TRUE(p.Utworz(StanSolvera().PlikTymczasowy("MacBel.$$$"), tymczasowe::MacBel));
    ASSERT_TRUE(p.Dopisz(bel.data(), 2));
  }
  s.rownania.BAND = 2;
  s.rownania.pamiec = 1ull << 30;
  ASSERT_TRUE(PrzygotujTabliceWezlow(s));
  UstawStanSchematu(s);
  ASSERT_TRUE(AgregujMacierzSztywnosci(s));
  const int kod = RozkladMacierzy(s.rownania, s.Kontekst(), s.Okno()).Kod();
  ASSERT_EQ(kod, 3);  // pivots 100, 100, 0
  EXPECT_FALSE(folder.Istnieje(StanSolvera().PlikTymczasowy("MacBel.$$$")));
  ZglosMacierzOsobliwa(s, kod);
  ASSERT_EQ(okno.komunikaty.size(), 1u);
  EXPECT_EQ(okno.komunikaty[0].tytul, "BŁĄD");
  EXPECT_EQ(okno.komunikaty[0].tekst, "Macierz osobliwa, brak rozwiązania");
  EXPECT_EQ(okno.komunikaty[0].linia2, "(wezeł/element: 1/0)");
}

}  // namespace
}  // namespace qd6::kalder
