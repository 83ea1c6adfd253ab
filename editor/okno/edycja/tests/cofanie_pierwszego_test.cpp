// The real Tobrin6 driven by a script on an empty plane-frame task: the
// first command after opening it (two nodes typed, the bar between them
// drawn) is taken back by "Cofnij o krok", and the files are as they were.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "editor/okno/tests/okno_testowe.h"
#include "platform/tests/uruchom_program.h"

namespace qd6::edytor::test {
namespace {

class CofanieNaPoczatku : public TestOkna {
 protected:
  void SetUp() override {
    TestOkna::SetUp();
    ASSERT_TRUE(przyklad::ZapiszRamePlaska(folder_.string(), "Test", {}, {}, {}));
  }
  int Uruchom(const std::string& skrypt) {
    wynik_ = testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/Tobrin6", {"Test"}, folder_.string(), skrypt);
    return wynik_.Kod;
  }
  std::string Bajty(const char* rozszerzenie) {
    std::ifstream f(folder_ / (std::string("Test.") + rozszerzenie), std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
  }
  testy::WynikProgramu wynik_;
};

// The new frame's start, then one command: nodes (0, 0) and (0, 4) typed at
// an empty spot of the sketch and the bar between them ended by "Zakończ".
const char* const kPierwszePolecenie =
    "click TFormStartRamy.ButtonOK\n"
    "answer \"Zawsze kończ pracę przyciskiem Zamknij\" OK\n"
    "mouse TFormDane.PaintBoxSzkic click 300 550\n"
    "set TFormWspWezla.EditX 0\n"
    "set TFormWspWezla.EditZ 0\n"
    "click TFormWspWezla.ButtonOK\n"
    "mouse TFormDane.PaintBoxSzkic click 300 550\n"
    "set TFormWspWezla.EditX 0\n"
    "set TFormWspWezla.EditZ 4\n"
    "click TFormWspWezla.ButtonOK\n"
    "click TFormDane.SpeedButtonZakoncz\n";

TEST_F(CofanieNaPoczatku, FirstCommandOnAnEmptyTaskIsUndoneByteForByte) {
  const std::string wez = Bajty("WEZ"), bel = Bajty("BEL");
  // The command itself wrote two nodes and one bar.
  ASSERT_EQ(Uruchom(kPierwszePolecenie), 0) << wynik_.Bledy;
  ASSERT_EQ(Bajty("WEZ").size(), 2 * sizeof(TWezel));
  ASSERT_EQ(Bajty("BEL").size(), sizeof(TPret));
  ASSERT_TRUE(przyklad::ZapiszRamePlaska(folder_.string(), "Test", {}, {}, {}));
  ASSERT_EQ(Uruchom(std::string(kPierwszePolecenie) +
                    "click TFormDane.SpeedButtonWezly\n"
                    "click TFormDane.CofnijWezly\n"),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(Bajty("WEZ"), wez);
  EXPECT_EQ(Bajty("BEL"), bel);
  EXPECT_EQ(NaglowekZPliku().LiczbaWezlow, 0);
  EXPECT_EQ(NaglowekZPliku().LiczbaPretow, 0);
}

// The empty model is the oldest step: a second "Cofnij o krok" is not
// offered.
TEST_F(CofanieNaPoczatku, NothingBeforeTheEmptyModelIsOffered) {
  EXPECT_NE(Uruchom(std::string(kPierwszePolecenie) +
                    "click TFormDane.SpeedButtonWezly\n"
                    "click TFormDane.CofnijWezly\n"
                    "click TFormDane.SpeedButtonWezly\n"
                    "click TFormDane.CofnijWezly\n"),
            0);
  EXPECT_NE(wynik_.Bledy.find("CofnijWezly jest niedostępna"), std::string::npos) << wynik_.Bledy;
}

}  // namespace
}  // namespace qd6::edytor::test
