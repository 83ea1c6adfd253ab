// The task note through the real launcher: Vyr6 run headless on a folder of
// one task, the note opened with "Notka" and closed with "OK". A note saved
// unchanged stays byte for byte as it was, whatever its bytes and line ends;
// a note changed keeps its LF line ends and the bytes code page 1250 leaves
// undefined.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "common/naglowek_zadania.h"
#include "common/rejestr.h"
#include "platform/tests/uruchom_program.h"
#include "ui/tests/folder_testu.h"

namespace qd6::vyr {
namespace {

namespace fs = std::filesystem;

class NotkaProgramu : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = ui::testy::FolderTestu("vyr_notka");
    const std::string beam = std::string(KluczBazowy) + "\\BEAM";
    ASSERT_TRUE(ZapiszTekstRejestru(beam, "Roboczy", folder_.string()));
    ASSERT_TRUE(ZapiszTekstRejestru(std::string(KluczBazowy) + "\\MAIN", "Rodzina", "BEAM"));
    TNaglowekZadania h{};
    h.TypModelu = 4;
    ASSERT_EQ(ZapiszNaglowekZadania(PlikZadania((folder_ / "Rama.OGL").string(), sizeof h), h), StanPliku::Ok);
  }
  // The user opens the note of the task, does `wNotce` and presses "OK".
  void Notka(const std::string& wNotce = "") {
    const testy::WynikProgramu w = testy::UruchomProgram(
        std::string(QD6_BIN_DIR) + "/Vyr6", {}, folder_.string(),
        "program Vyr6\nclick TFormVyr.ButtonNotka\n" + wNotce + "click TFormNotka.ButtonOK\nclick TFormVyr.ButtonKoniec\n");
    ASSERT_EQ(w.Kod, 0) << w.Bledy;
  }
  void Zapisz(const std::string& bajty) const { std::ofstream(folder_ / "Rama.NOT", std::ios::binary) << bajty; }
  std::string Bajty() const {
    std::ifstream f(folder_ / "Rama.NOT", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  fs::path folder_;
};

// Every byte value, the line ends CR LF, LF alone and CR alone among them,
// and no line end at the close: opened and closed with "OK", the file is
// the same, byte for byte. (It was rewritten with CR LF line ends and '?'
// for the five bytes code page 1250 leaves undefined.)
TEST_F(NotkaProgramu, ANoteSavedUnchangedStaysByteForByte) {
  std::string bajty = "Strop nad parterem\r\nLF\nCR\rbez\x81\x83\x88\x90\x98 znaku\n";
  for (int b = 0; b < 256; ++b) bajty += static_cast<char>(b);
  bajty += "koniec bez końca wiersza";
  Zapisz(bajty);
  ASSERT_NO_FATAL_FAILURE(Notka());
  EXPECT_EQ(Bajty(), bajty);
}

// A note of LF line ends with undefined bytes, a date added: the new line
// ends as the others do and every byte of the old lines stays.
TEST_F(NotkaProgramu, AChangedNoteKeepsItsLineEndsAndUndefinedBytes) {
  const std::string bajty = "Strop \x81 nad\n\x98 parterem \xB9\xEA\n";
  Zapisz(bajty);
  ASSERT_NO_FATAL_FAILURE(Notka("click TFormNotka.ButtonData\n"));
  const std::time_t t = std::time(nullptr);
  char data[32];
  std::strftime(data, sizeof data, "%Y-%m-%d", std::localtime(&t));
  EXPECT_EQ(Bajty(), bajty + data + "\n");
}

}  // namespace
}  // namespace qd6::vyr
