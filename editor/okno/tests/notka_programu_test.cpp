// The task's note through the real editor: Tobrin6 run headless on the
// portal frame, "Notka" of "Ogólne" (with "M" down) opened and closed with
// "OK", the note's bytes read back. A note closed unchanged keeps its bytes,
// however its lines end, however often it is closed; a changed note keeps
// the line ends it had and whether its last line had one.
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "editor/okno/tests/okno_testowe.h"

namespace qd6::edytor::test {
namespace {

class NotkaProgramu : public TestOkna {
 protected:
  void SetUp() override {
    TestOkna::SetUp();
    ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  }
  // The user opens the note `razy` times, each time doing `wNotce` and
  // closing it with "OK"; the editor ends when the script does.
  void Notka(int razy, const std::string& wNotce = "") {
    std::string skrypt = "program Tobrin6\nset TFormDane.SpeedButtonMenu 1\n";
    for (int i = 0; i < razy; ++i) skrypt += "click TFormDane.Notka\n" + wNotce + "click TFormNotka.ButtonOK\n";
    const testy::WynikProgramu w = testy::CzekajNaProgram(testy::StartProgramu(
        std::string(QD6_BIN_DIR) + "/Tobrin6", {(folder_ / "Test").string()}, folder_.string(), skrypt));
    ASSERT_EQ(w.Kod, 0) << w.Bledy;
    EXPECT_EQ(testy::NiewykonaneLinie((folder_ / "skrypt.txt").string()), "");
  }
  void Zapisz(const std::string& bajty) const { std::ofstream(Plik("NOT"), std::ios::binary) << bajty; }
  std::string Bajty() const {
    std::ifstream f(Plik("NOT"), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
};

// Opened and closed with "OK" twice, with no edit: the file stays as it was,
// byte for byte. (It was rewritten: LF and a lone CR became CR LF, a last
// line got its line end, and each "OK" dropped one empty last line.)
TEST_F(NotkaProgramu, NotkaBezZmianZachowujeBajty) {
  struct {
    const char* nazwa;
    std::string bajty;
  } const przypadki[] = {
      {"CR LF", "Zadanie: Test\r\nStrop nad parterem\r\n"},
      {"LF alone", "Zadanie: Test\nStrop nad parterem\n"},
      {"no line end at the close", "Zadanie: Test\r\nbez ko\xF1" "ca wiersza"},
      {"a lone CR", "Zadanie: Test\rCR\r\nLF\n"},
      {"empty last lines", "Zadanie: Test\r\n\r\n\r\n"},
      {"the letters of code page 1250", "\xA3uk \xBF" "elbetowy, \x9C" "nieg \x81\x98\r\n"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    Zapisz(p.bajty);
    ASSERT_NO_FATAL_FAILURE(Notka(2));
    EXPECT_EQ(Bajty(), p.bajty);
  }
}

// "Dodaj datę" changes the note: the date is its new last line, ended as the
// note ends its lines (after every line, or all but the last), and every
// byte of the old lines stays.
TEST_F(NotkaProgramu, ZmienionaNotkaZachowujeKonceLinii) {
  struct {
    const char* nazwa;
    std::string bajty, przed, po;  // the note; the text before the date and after it
  } const przypadki[] = {
      {"CR LF", "Zadanie: Test\r\nStrop\r\n", "Zadanie: Test\r\nStrop\r\n", "\r\n"},
      {"LF alone", "Zadanie: Test\nStrop\n", "Zadanie: Test\nStrop\n", "\n"},
      {"CR alone", "Zadanie: Test\rStrop\r", "Zadanie: Test\rStrop\r", "\r"},
      {"no line end at the close", "Zadanie: Test\nStrop", "Zadanie: Test\nStrop\n", ""},
      {"an empty last line", "Zadanie: Test\r\n\r\n", "Zadanie: Test\r\n\r\n", "\r\n"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    Zapisz(p.bajty);
    ASSERT_NO_FATAL_FAILURE(Notka(1, "click TFormNotka.SpeedButtonData\n"));
    const std::string b = Bajty();
    ASSERT_GE(b.size(), p.przed.size());
    EXPECT_EQ(b.substr(0, p.przed.size()), p.przed);
    const std::string data = b.substr(p.przed.size());
    EXPECT_TRUE(std::regex_match(data, std::regex(R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2})" + p.po))) << data;
  }
}

}  // namespace
}  // namespace qd6::edytor::test
