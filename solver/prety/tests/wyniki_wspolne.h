#pragma once
// A solver state of task "T" in a private test folder for the result stage
// on hand-made work records: the solution vector in "Disp.$$$" and one
// subsoil element in "MacWin.$$$", and the .SWG records the stage writes.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "common/plik_zadania.h"
#include "common/rekordy_wynikow.h"
#include "solver/macierz_pasmowa.h"
#include "solver/prety/tests/model.h"
#include "solver/rekordy_robocze.h"

namespace qd6::kalder::test {

struct StanWynikow : ::testing::Test {
  Folder folder;
  OknoTestu okno;
  Solver& s = NowyStanSolvera();
  StanWynikow() {
    UstawZadanie(s, "T");
    s.okno = &okno;
  }
  // "Disp.$$$" with one solution vector.
  void Przemieszczenia(const std::vector<long double>& u) {
    s.Naglowek().LiczbaRownan = static_cast<std::int32_t>(u.size());
    std::vector<std::uint8_t> b(static_cast<std::size_t>(RekordowNaWiersz(static_cast<int>(u.size()))) *
                                kRozmiarRekorduMacierzy);
    SpakujRozszerzone(u.data(), b.data(), u.size());
    PlikRoboczy d;
    ASSERT_TRUE(d.Utworz(StanSolvera().PlikTymczasowy("Disp.$$$"), tymczasowe::Disp));
    ASSERT_TRUE(d.Dopisz(b.data(), b.size() / kRozmiarRekorduMacierzy));
  }
  // Runs the result stage of load case 1 in a model of type `typ` whose one
  // subsoil element is the record `rekord`, with the
  // solution `u`; `swg` gets the .SWG records (none where the stage failed).
  void WynikiPodloza(const std::vector<std::uint8_t>& rekord, int typ, const std::vector<long double>& u,
                     std::vector<TWynikPodloza>& swg) {
    swg.clear();
    {
      PlikRoboczy w;
      ASSERT_TRUE(w.Utworz(StanSolvera().PlikTymczasowy("MacWin.$$$"), tymczasowe::MacWin));
      ASSERT_TRUE(w.Dopisz(rekord.data()));
    }
    s.Naglowek().TypModelu = static_cast<std::uint8_t>(typ);
    s.Naglowek().LiczbaPodlozySolvera = 1;
    s.Naglowek().RodzajPodloza = 3;
    Przemieszczenia(u);
    ASSERT_TRUE(WynikiSchematu(s, 0, 1));
    EXPECT_NE(PlikZadania("T.SWG", sizeof(TWynikPodloza)).CzytajWszystkie(swg), StanPliku::Zniszczony);
  }
};

}  // namespace qd6::kalder::test
