// The timber design on a task whose member data file (.DDR) is damaged: cut
// short, every byte flipped, or a length that is no number. The design's
// check of the bars goes on with the system's message where the file is
// damaged, every length it designs with is a number, and no task file but
// the design's own changes.
#include <gtest/gtest.h>

#include <cmath>

#include "drewno_zadanie.h"
#include "results/design/drewno/drewno_tryb.h"
#include "testy_wsparcie/uszkodzenia_pliku.h"

namespace qd6::wyniki::testy {
namespace {

class DrewnoUszkodzone : public ZadanieDrewna {};

TEST_F(DrewnoUszkodzone, UszkodzonyPlikDanychPretowDajeKomunikat) {
  using qd6::testy::Uszkodzenie;
  struct {
    Uszkodzenie u;
    bool komunikat;
  } const przypadki[] = {{Uszkodzenie::Obciety, true},
                         {Uszkodzenie::Odwrocony, true},  // zeros flip to NaN
                         {Uszkodzenie::NaN, true}};
  SlupIBelka();
  ASSERT_TRUE(ZapiszDaneDrewna(Stan()));
  const std::string ddr = Sciezka("DDR");
  const auto wzor = qd6::testy::BajtyZadania(folder_, "T");
  for (const auto& p : przypadki) {
    SCOPED_TRACE(qd6::testy::NazwaUszkodzenia(p.u));
    {
      std::ofstream(ddr, std::ios::binary | std::ios::trunc) << wzor.at("T.DDR");
    }
    // The constructional length of each bar (offset 16).
    qd6::testy::Uszkodz(ddr, p.u, sizeof(TDaneDrewna), 16);
    const auto przed = qd6::testy::BajtyZadania(folder_, "T");
    Stan().Drewno.DaneDrewna.clear();
    wiadomosci.clear();
    SprawdzPrzekrojDrewniany(Stan());
    bool zniszczone = false;
    for (const Wiadomosc& m : wiadomosci) zniszczone = zniszczone || (m.tekst == "Zadanie zniszczone" && m.linia2 == "T.DDR");
    EXPECT_EQ(zniszczone, p.komunikat);
    ASSERT_EQ(Stan().Drewno.DaneDrewna.size(), 3u);
    for (const TDaneDrewna& d : Stan().Drewno.DaneDrewna) {
      EXPECT_TRUE(std::isfinite(d.DlugoscKonstrukcyjna));
      EXPECT_TRUE(std::isfinite(d.DlugoscZwichrzenia));
      EXPECT_TRUE(std::isfinite(d.WspolczynnikLdL));
    }
    for (double u : Stan().Wymiarowanie.WykorzystanieMiejsc) EXPECT_TRUE(std::isfinite(u));
    EXPECT_EQ(qd6::testy::ZmienionePliki(przed, qd6::testy::BajtyZadania(folder_, "T"), {"DDR"}),
              std::vector<std::string>{});
  }
}

// The strengths of a timber "Inne" (.DIN) with one that is no number: the
// file is damaged, said with its name, and its strengths are not taken.
TEST_F(DrewnoUszkodzone, WytrzymalosciInnegoDrewnaBezLiczbyDajaKomunikat) {
  ASSERT_TRUE(ZapiszWytrzymalosciDrewna(Stan(), 14, 21, 24, 4));
  ASSERT_TRUE(CzytajWytrzymalosciDrewna(Stan()));
  EXPECT_EQ(Stan().Drewno.WytrzymalosciDrewna.fck, 21);
  qd6::testy::Uszkodz(Sciezka("DIN"), qd6::testy::Uszkodzenie::NaN, sizeof(TWytrzymalosciDrewna), 48);
  EXPECT_FALSE(CzytajWytrzymalosciDrewna(Stan()));
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].tekst, "Zadanie zniszczone");
  EXPECT_EQ(wiadomosci[0].linia2, "T.DIN");
  EXPECT_EQ(Stan().Drewno.WytrzymalosciDrewna.fmk, 24);  // as read before
}

}  // namespace
}  // namespace qd6::wyniki::testy
