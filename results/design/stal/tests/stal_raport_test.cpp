// The utilisation lines of the steel member report: the formula label of
// every case of forces, under both codes, as the report's table of labels
// gives them, and the ending of a line by its ratio.
#include "results/design/stal/stal_raport.h"
#include "stal_zadanie.h"

namespace qd6::wyniki::testy {
namespace {

enum Pisarz { Rozciaganie, Sciskanie, Zwichrzenie };

struct PrzypadekEtykiety {
  const char* nazwa;
  Pisarz pisarz;
  bool Nt, M1, M2;
  const char* en;
  const char* pn;
};
// A failing case prints as its name.
void PrintTo(const PrzypadekEtykiety& p, std::ostream* os) { *os << p.nazwa; }

class EtykietaWiersza : public ZadanieStali, public ::testing::WithParamInterface<PrzypadekEtykiety> {};

TEST_P(EtykietaWiersza, WedlugSilINormy) {
  const PrzypadekEtykiety& p = GetParam();
  for (bool en : {true, false}) {
    Stan().BuforListy.Linie.clear();
    Stan().Stal.NormaStaliEN = en;
    TSilyBiezace& f = Stan().Stal.SilyBiezace;
    f.Nt = p.Nt ? 50 : 0;
    f.Nc = p.pisarz == Sciskanie ? 50 : 0;
    f.M1 = p.M1 ? -10 : 0;
    f.M2 = p.M2 ? 3 : 0;
    if (p.pisarz == Rozciaganie) WierszRozciaganiaZginania(Stan(), 0.456);
    if (p.pisarz == Sciskanie) WierszSciskania(Stan(), 0.456);
    if (p.pisarz == Zwichrzenie) WierszRozciaganiaZwichrzenia(Stan(), 0.456);
    EXPECT_EQ(Stan().BuforListy.Linie,
              std::vector<std::string>{" " + std::string(en ? p.en : p.pn) + "0,46 < 1  "})
        << (en ? "EN" : "PN-B");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Stal, EtykietaWiersza,
    ::testing::Values(
        PrzypadekEtykiety{"NtBezMomentu", Rozciaganie, true, false, false, "  Nt/NRt= ", "  Nt/NRt= "},
        PrzypadekEtykiety{"NtSlaby", Rozciaganie, true, false, true, "  Nt/NRt+Mz/MRz= ", "  Nt/NRt+My/MRy= "},
        PrzypadekEtykiety{"NtOba", Rozciaganie, true, true, true, "  Nt/NRt+My/MRy+Mz/MRz= ",
                          "  Nt/NRt+Mx/MRx+My/MRy= "},
        PrzypadekEtykiety{"NtMocny", Rozciaganie, true, true, false, "  Nt/NRt+My/MRy= ", "  Nt/NRt+Mx/MRx= "},
        PrzypadekEtykiety{"BezNtNic", Rozciaganie, false, false, false, "  Mz/MRz= ", "  My/MRy= "},
        PrzypadekEtykiety{"BezNtSlaby", Rozciaganie, false, false, true, "  Mz/MRz= ", "  My/MRy= "},
        PrzypadekEtykiety{"BezNtOba", Rozciaganie, false, true, true, "  My/MRy+Mz/MRz= ", "  Mx/MRx+My/MRy= "},
        PrzypadekEtykiety{"BezNtMocny", Rozciaganie, false, true, false, "  My/MRy= ", "  Mx/MRx= "},
        PrzypadekEtykiety{"NcBezMomentu", Sciskanie, false, false, false, "  Nc/NRc= ", "  Nc/NRc= "},
        PrzypadekEtykiety{"NcSlaby", Sciskanie, false, false, true, "  Nc/NRc+Mz/MRz= ", "  Nc/NRc+My/MRy= "},
        PrzypadekEtykiety{"NcOba", Sciskanie, false, true, true, "  Nc/NRc+My/MRy+Mz/MRz= ",
                          "  Nc/NRc+Mx/MRx+My/MRy= "},
        PrzypadekEtykiety{"NcMocny", Sciskanie, false, true, false, "  Nc/NRc+My/MRy= ", "  Nc/NRc+Mx/MRx= "},
        PrzypadekEtykiety{"ZwNtSlaby", Zwichrzenie, true, false, true, "  Nt/NRt+Mz/MRz= ", "  Nt/NRt+My/MRy= "},
        PrzypadekEtykiety{"ZwNtOba", Zwichrzenie, true, true, true, "  Nt/NRt+My/(fiL*MRy)+Mz/MRz= ",
                          "  Nt/NRt+Mx/(fiL*MRx)+My/MRy= "},
        PrzypadekEtykiety{"ZwNtMocny", Zwichrzenie, true, true, false, "  Nt/NRt+My/(fiL*MRy)= ",
                          "  Nt/NRt+Mx/(fiL*MRx)= "},
        PrzypadekEtykiety{"ZwBezNtNic", Zwichrzenie, false, false, false, "  Mz/MRz= ", "  My/MRy= "},
        PrzypadekEtykiety{"ZwBezNtOba", Zwichrzenie, false, true, true, "  My/(fiL*MRy)+Mz/MRz= ",
                          "  Mx/(fiL*MRx)+My/MRy= "},
        PrzypadekEtykiety{"ZwBezNtMocny", Zwichrzenie, false, true, false, "  My/(fiL*MRy)= ", "  Mx/(fiL*MRx)= "}),
    [](const auto& i) { return std::string(i.param.nazwa); });

// A ratio of 1.00 and above is flagged, the mark beginning at column 56
// of the line (after the list's blank); 0.999 shows 1,00 (trailing zeros
// dropped, as every number of the program) but stays below.
TEST_F(ZadanieStali, WierszZaDuzo) {
  Stan().Stal.NormaStaliEN = true;
  Stan().Stal.SilyBiezace = TSilyBiezace{};
  Stan().Stal.SilyBiezace.Nc = 10;
  WierszSciskania(Stan(), 1.0);
  WierszSciskania(Stan(), 0.999);
  ASSERT_EQ(Stan().BuforListy.Linie.size(), 2u);
  const std::string& l = Stan().BuforListy.Linie[0];
  EXPECT_EQ(l, "   Nc/NRc= 1 > 1" + std::string(40, ' ') + "(ZA DUŻO)  ");
  EXPECT_EQ(l.find("(ZA"), 56u);
  EXPECT_EQ(Stan().BuforListy.Linie[1], "   Nc/NRc= 1 < 1  ");
}

}  // namespace
}  // namespace qd6::wyniki::testy
