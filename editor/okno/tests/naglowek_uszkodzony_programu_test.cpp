// The real editor on a task whose general record is damaged in a way its
// size does not show: a view matrix that is no rotation, a load-case count
// beyond the records of .WAR. Tobrin6 run headless says "Zadanie
// zniszczone", ends with a failure and leaves every file of the task as it
// was.
#include <algorithm>
#include <limits>
#include <map>
#include <span>

#include "editor/okno/tests/okno_testowe.h"
#include "testy_wsparcie/bajty_pliku.h"

namespace qd6::edytor::test {
namespace {

class NaglowekUszkodzonyProgramu : public TestOkna {
 protected:
  // The files of task "Test" with their bytes.
  std::map<std::string, std::vector<unsigned char>> PlikiZadania() const {
    auto p = testy::PlikiFolderu(folder_);
    std::erase_if(p, [](const auto& e) { return e.first.rfind("Test.", 0) != 0; });
    return p;
  }
  // The frame's general record changed by `zmien`.
  template <class F>
  void ZmienNaglowek(F zmien) {
    ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
    PlikZadania ogl(Plik("OGL"), sizeof(TNaglowekZadania));
    TNaglowekZadania h{};
    ASSERT_EQ(CzytajNaglowekZadania(ogl, h), StanPliku::Ok);
    zmien(h);
    ASSERT_EQ(ogl.ZapiszWszystkie(std::span<const TNaglowekZadania>(&h, 1)), StanPliku::Ok);
  }
  // Tobrin6 on the task, answering the message that names `linia`; its
  // address space capped at 1 GB.
  testy::WynikProgramu Tobrin6(const std::string& linia) {
    return testy::CzekajNaProgram(testy::StartProgramu(std::string(QD6_BIN_DIR) + "/Tobrin6",
                                                       {(folder_ / "Test").string()}, folder_.string(),
                                                       "program Tobrin6\nanswer \"" + linia + "\" OK\n", {}, -1,
                                                       "skrypt.txt", 1024));
  }
};

// (The matrix was taken: a 1 turned into -0 flattened the sketch.)
TEST_F(NaglowekUszkodzonyProgramu, MacierzNieBedacaObrotemToZniszczoneZadanie) {
  struct {
    const char* nazwa;
    void (*zmien)(double* m);
  } const przypadki[] = {{"a 1 turned into -0", [](double* m) { *std::find(m, m + 9, 1.0) = -0.0; }},
                         {"a NaN", [](double* m) { m[4] = std::numeric_limits<double>::quiet_NaN(); }},
                         {"the depth row negated", [](double* m) {
                            for (int i = 6; i < 9; ++i) m[i] = -m[i];
                          }}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    ASSERT_NO_FATAL_FAILURE(ZmienNaglowek([&](TNaglowekZadania& h) { p.zmien(h.MacierzWidoku); }));
    const auto przed = PlikiZadania();
    const testy::WynikProgramu w = Tobrin6("Zadanie zniszczone");
    EXPECT_EQ(w.Kod, 1) << w.Bledy;
    EXPECT_EQ(testy::NiewykonaneLinie((folder_ / "skrypt.txt").string()), "") << "the message did not come";
    EXPECT_TRUE(PlikiZadania() == przed) << "the task's files changed";
  }
}

// A load-case count of 2^31 - 1 (the int32 at offset 260) against the one
// record of .WAR: the message names that file, and the editor takes no
// memory for the cases. (The count was taken and sized the case lists of
// the load commands.)
TEST_F(NaglowekUszkodzonyProgramu, LiczbaSchematowPozaPlikiemToZniszczoneZadanie) {
  ASSERT_NO_FATAL_FAILURE(
      ZmienNaglowek([](TNaglowekZadania& h) { h.LiczbaSchematow = std::numeric_limits<std::int32_t>::max(); }));
  ASSERT_TRUE(fs::exists(Plik("WAR")));
  const auto przed = PlikiZadania();
  const testy::WynikProgramu w = Tobrin6("Test.WAR");
  EXPECT_EQ(w.Kod, 1) << w.Bledy;
  EXPECT_EQ(testy::NiewykonaneLinie((folder_ / "skrypt.txt").string()), "") << "the message did not come";
  EXPECT_LT(w.MaksRssKB, 300 * 1024);
  EXPECT_TRUE(PlikiZadania() == przed) << "the task's files changed";
}

}  // namespace
}  // namespace qd6::edytor::test
