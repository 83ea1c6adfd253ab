// The steel design on a task whose bar design file (.DST, the Polish code)
// is damaged: cut short, every byte flipped, or a real of every record that
// is no number. The column, calculated by the real Kalder6 and opened by the
// results program, is designed again as a user designs it: the system's
// message where the file is damaged, a report without a number that is no
// number, and no task file changed but the design's own.
#include <cmath>

#include "results/design/stal/stal_dane.h"
#include "stal_zadanie.h"
#include "testy_wsparcie/uszkodzenia_pliku.h"

namespace qd6::wyniki::testy {
namespace {

using qd6::testy::Uszkodzenie;

class StalUszkodzone : public DrogaStali {};

TEST_F(StalUszkodzone, UszkodzonyPlikDanychStaliDajeKomunikat) {
  struct {
    Uszkodzenie u;
    std::size_t offset;  // the real set to NaN: the buckling length, the user steel's fd
    bool komunikat;
  } const przypadki[] = {{Uszkodzenie::Obciety, 0, true},
                         {Uszkodzenie::Odwrocony, 0, false},  // a grade out of the list: the file goes
                         {Uszkodzenie::NaN, 40, true},
                         {Uszkodzenie::NaN, 16, true}};
  ASSERT_NO_FATAL_FAILURE(Slup({Staly}, 100, "PN-90/B-03200"));
  ASSERT_NO_FATAL_FAILURE(WejdzWTrybStali());
  ASSERT_NO_FATAL_FAILURE(Wymiaruj({1}));
  ASSERT_TRUE(ZapiszDaneStali(Stan()));
  const auto wzor = qd6::testy::BajtyZadania(folder_, "Test");
  ASSERT_TRUE(wzor.count("Test.DST"));
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::string(qd6::testy::NazwaUszkodzenia(p.u)) + " " + std::to_string(p.offset));
    std::ofstream(Plik("DST"), std::ios::binary | std::ios::trunc) << wzor.at("Test.DST");
    // Two bars' records where the task has one: cut short the file still
    // holds the record of bar 1.
    if (p.u == Uszkodzenie::Obciety) std::ofstream(Plik("DST"), std::ios::binary | std::ios::app) << wzor.at("Test.DST");
    qd6::testy::Uszkodz(Plik("DST"), p.u, sizeof(TDaneStaliPN), p.offset);
    const auto przed = qd6::testy::BajtyZadania(folder_, "Test");
    NowyProgramWynikow();
    Zainstaluj();
    ASSERT_NO_FATAL_FAILURE(OtworzWyniki());
    ASSERT_NO_FATAL_FAILURE(WejdzWTrybStali());
    ASSERT_NO_FATAL_FAILURE(Wymiaruj({1}));
    bool zniszczone = false;
    for (const Wiadomosc& m : wiadomosci) zniszczone = zniszczone || (m.tekst == "Zadanie zniszczone" && m.linia2 == "Test.DST");
    EXPECT_EQ(zniszczone, p.komunikat);
    for (const std::string& l : raport) {
      EXPECT_EQ(l.find("nan"), std::string::npos) << l;
      EXPECT_EQ(l.find("inf"), std::string::npos) << l;
    }
    EXPECT_TRUE(std::isfinite(Stan().Stal.WytezenieElementu));
    EXPECT_EQ(qd6::testy::ZmienionePliki(przed, qd6::testy::BajtyZadania(folder_, "Test"), {"DST", "DSE", "WST", "STX"}),
              std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace qd6::wyniki::testy
