// A backslash in a folder's or a task's name, through the real programs:
// the portal frame as task "a\b" in the folder "q\w", computed by the
// editor and the solver, its picture saved by the results program, the
// settings store in that folder too. Linux names them so, and so each
// program finds and writes them; no folder "q" comes into being.
#include <QImage>

#include "results/okno/tests/okno_testowe.h"

namespace qd6::wyniki::test {
namespace {

class UkosnikWNazwie : public TestOkna {};

// (The editor said "Nie ma takiego zadania": every `\` of the paths it was
// given was taken for a separator, and the settings went to "q/w".)
TEST_F(UkosnikWNazwie, ZadanieIFolderZUkosnikiemLiczoneIPokazane) {
  const fs::path folder = folder_ / "q\\w";
  const std::string nazwa = "a\\b";
  // The editor's road to the solver, which computes the task and starts the
  // results program (a stand-in that notes its argument).
  ASSERT_TRUE(RozwiazZadanie(folder, nazwa, [](const std::string& f, const std::string& n) {
    return edytor::przyklad::ZapiszRamePortalowa(f, n);
  }));
  for (const char* roz : {".OGL", ".WES", ".BES", ".PRS"}) EXPECT_TRUE(fs::exists(folder / (nazwa + roz))) << roz;
  // The solver hands the results program the task as it was given it.
  std::ifstream start(folder / "Varnel6.start");
  std::string argument;
  std::getline(start, argument);
  EXPECT_EQ(fs::path(argument).filename().string(), nazwa + ".PRS");
  EXPECT_TRUE(fs::exists(folder / "registry.ini"));

  // The results program on the task: the picture lands beside it.
  const qd6::testy::WynikProgramu w = qd6::testy::CzekajNaProgram(qd6::testy::StartProgramu(
      std::string(QD6_BIN_DIR) + "/Varnel6", {(folder / nazwa).string() + ".PRS"}, folder.string(),
      kSkryptObrazuBMP,
      {"QD6_REGISTRY=" + (folder / "registry.ini").string(), "QD6_RUNTIME_DIR=" + (folder / "run").string()}, -1,
      "obraz.skrypt"));
  ASSERT_EQ(w.Kod, 0) << w.Bledy;
  QImage bmp(QString::fromStdString((folder / "Obraz.BMP").string()));
  EXPECT_FALSE(bmp.isNull());
  EXPECT_FALSE(fs::exists(folder_ / "q"));
}

}  // namespace
}  // namespace qd6::wyniki::test
