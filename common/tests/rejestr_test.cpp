#include "common/rejestr.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/pliki.h"
#include "platform/rejestr_systemowy.h"

namespace {

namespace fs = std::filesystem;

// Every test gets its own empty settings store.
class RejestrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = fs::path(QD6_TEST_WORK_DIR) / "rejestr" / info->name();
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    sciezka_ = (folder_ / "registry.ini").string();
    if (const char* p = std::getenv("QD6_REGISTRY")) poprzedni_ = p, byl_ = true;
    setenv("QD6_REGISTRY", sciezka_.c_str(), 1);
  }
  // The store of the whole test program comes back for the tests that follow.
  void TearDown() override {
    if (byl_) setenv("QD6_REGISTRY", poprzedni_.c_str(), 1);
    else unsetenv("QD6_REGISTRY");
  }

  fs::path folder_;
  std::string sciezka_;
  std::string poprzedni_;
  bool byl_ = false;
};

const std::string kClose = std::string(qd6::KluczBazowy) + "\\CLOSE";
const std::string kBrak = std::string(qd6::KluczBazowy) + "\\NIEMA";

TEST_F(RejestrTest, BaseKeyIsTheSuiteSetupKey) { EXPECT_STREQ(qd6::KluczBazowy, "SOFTWARE\\QD6\\Setup"); }

TEST_F(RejestrTest, MissingKeyReadsFalseAndLeavesTheValue) {
  std::string tekst = "stary";
  bool flaga = true;
  EXPECT_FALSE(qd6::CzytajTekstRejestru(kBrak, "Kolor", tekst));
  EXPECT_EQ(tekst, "stary");
  EXPECT_FALSE(qd6::CzytajFlageRejestru(kBrak, "Zamknij", flaga));
  EXPECT_TRUE(flaga);
  // Reading never creates the key.
  EXPECT_FALSE(qd6::CzytajTekstRejestru(kBrak, "Kolor", tekst));
}

TEST_F(RejestrTest, ExistingKeyWithoutTheValue) {
  ASSERT_TRUE(qd6::ZapiszTekstRejestru(kClose, "Inna", "x"));
  std::string tekst = "stary";
  EXPECT_TRUE(qd6::CzytajTekstRejestru(kClose, "Kroki", tekst));
  EXPECT_EQ(tekst, "");
  bool flaga = true;
  EXPECT_FALSE(qd6::CzytajFlageRejestru(kClose, "Zamknij", flaga));
  EXPECT_TRUE(flaga);
}

TEST_F(RejestrTest, ValueOfAnotherKindReadsFalseAndLeavesTheValue) {
  ASSERT_TRUE(qd6::ZapiszTekstRejestru(kClose, "Kopia", "1"));
  ASSERT_TRUE(qd6::ZapiszFlageRejestru(kClose, "Zamknij", true));
  bool flaga = false;
  EXPECT_FALSE(qd6::CzytajFlageRejestru(kClose, "Kopia", flaga));
  EXPECT_FALSE(flaga);
  std::string tekst = "stary";
  EXPECT_FALSE(qd6::CzytajTekstRejestru(kClose, "Zamknij", tekst));
  EXPECT_EQ(tekst, "stary");
}

TEST_F(RejestrTest, WritingCreatesTheKeyAndValuesReadBack) {
  const std::string klucz = std::string(qd6::KluczBazowy) + "\\VURODA";
  std::string tekst;
  ASSERT_FALSE(qd6::CzytajTekstRejestru(klucz, "SciezkaPak", tekst));
  ASSERT_TRUE(qd6::ZapiszTekstRejestru(klucz, "SciezkaPak", "/opt/pak/spakuj ąćęłńóśźż"));
  EXPECT_TRUE(qd6::CzytajTekstRejestru(klucz, "SciezkaPak", tekst));
  EXPECT_EQ(tekst, "/opt/pak/spakuj ąćęłńóśźż");

  for (bool v : {true, false, true}) {
    ASSERT_TRUE(qd6::ZapiszFlageRejestru(kClose, "Kropka", v));
    bool flaga = !v;
    EXPECT_TRUE(qd6::CzytajFlageRejestru(kClose, "Kropka", flaga));
    EXPECT_EQ(flaga, v);
  }
}

TEST_F(RejestrTest, KeyAndValueNamesIgnoreLetterCase) {
  ASSERT_TRUE(qd6::ZapiszTekstRejestru("software\\qd6\\setup\\close", "KROKI", "10"));
  ASSERT_TRUE(qd6::ZapiszTekstRejestru(kClose, "Kroki", "12"));  // the same value, replaced
  std::string tekst;
  EXPECT_TRUE(qd6::CzytajTekstRejestru("SOFTWARE\\QD6\\SETUP\\Close", "kroki", tekst));
  EXPECT_EQ(tekst, "12");
  qd6::platform::Registry r;
  ASSERT_TRUE(r.OpenKeyReadOnly(kClose));
  EXPECT_EQ(r.GetValueNames(), std::vector<std::string>{"KROKI"});
}

TEST_F(RejestrTest, AnyNonZeroIntegerReadsAsTrue) {
  qd6::platform::Registry r;
  ASSERT_TRUE(r.OpenKey(kClose, true));
  r.WriteInteger("Archiw", 7);
  r.WriteInteger("Kopia", 0);
  bool flaga = false;
  EXPECT_TRUE(qd6::CzytajFlageRejestru(kClose, "Archiw", flaga));
  EXPECT_TRUE(flaga);
  EXPECT_TRUE(qd6::CzytajFlageRejestru(kClose, "Kopia", flaga));
  EXPECT_FALSE(flaga);
}

TEST_F(RejestrTest, AStoreThatCannotBeWrittenGivesFalse) {
  // The store's folder would have to lie below a plain file.
  std::ofstream(folder_ / "plik") << "x";
  std::string zla = (folder_ / "plik" / "registry.ini").string();
  setenv("QD6_REGISTRY", zla.c_str(), 1);
  EXPECT_FALSE(qd6::ZapiszTekstRejestru(kClose, "Kroki", "10"));
  EXPECT_FALSE(qd6::ZapiszFlageRejestru(kClose, "Zamknij", true));
  std::string tekst = "stary";
  EXPECT_FALSE(qd6::CzytajTekstRejestru(kClose, "Kroki", tekst));
  EXPECT_EQ(tekst, "stary");
}

TEST_F(RejestrTest, ModelFamilyFolderDefaultsToTheProgramFolder) {
  const std::string beam = std::string(qd6::KluczBazowy) + "\\BEAM";
  const std::string shell = std::string(qd6::KluczBazowy) + "\\SHELL";
  std::string tekst;
  EXPECT_TRUE(qd6::CzytajTekstRejestru(beam, "Miejsce", tekst));
  EXPECT_EQ(tekst, qd6::platform::ProgramFolder());
  EXPECT_FALSE(tekst.empty());
  // The family key exists even when empty: other values read as missing.
  tekst = "stary";
  EXPECT_TRUE(qd6::CzytajTekstRejestru(beam, "Roboczy", tekst));
  EXPECT_EQ(tekst, "");
  // A stored folder wins, for that family only.
  ASSERT_TRUE(qd6::ZapiszTekstRejestru(shell, "Miejsce", "/opt/qd6"));
  EXPECT_TRUE(qd6::CzytajTekstRejestru(shell, "Miejsce", tekst));
  EXPECT_EQ(tekst, "/opt/qd6");
  EXPECT_TRUE(qd6::CzytajTekstRejestru(beam, "Miejsce", tekst));
  EXPECT_EQ(tekst, qd6::platform::ProgramFolder());
}

}  // namespace
