// The real Tobrin6 driven by a script: "Cofnij o krok" after "Przesuń do
// pkt.[0,0]" meets a task folder where the files cannot all be written: a
// folder in the place of the bars' file, a folder the user may only read,
// a full disk. The undo is one step of the task's files: it shows "Błąd
// zapisu pliku" once and leaves every file byte for byte as it was (never
// the nodes of one step with the bars of another); once the cause is gone
// the same undo goes through.
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "editor/okno/tests/okno_testowe.h"
#include "platform/tests/uruchom_program.h"

namespace qd6::edytor::test {
namespace {

// The script: the move, the test's turn to break the folder, the undo
// that fails with its message, the test's turn to mend it, the undo again.
// The lines numbered here are those the test waits for or takes itself.
constexpr const char* kSkrypt =
    "program Tobrin6\n"                          // 1
    "click TFormDane.SpeedButtonWezly\n"         // 2
    "click TFormDane.PrzesunDo0_0\n"             // 3
    "wait 1\n"                                   // 4: taken when the move is done
    "program Test\n"                             // 5
    "wait 1\n"                                   // 6: the test breaks the folder
    "program Tobrin6\n"                          // 7
    "click TFormDane.SpeedButtonWezly\n"         // 8
    "click TFormDane.CofnijWezly\n"              // 9
    "answer \"Błąd zapisu pliku\" OK\n"          // 10
    "wait 1\n"                                   // 11: taken when the undo has failed
    "program Test\n"                             // 12
    "wait 1\n"                                   // 13: the test mends the folder
    "program Tobrin6\n"                          // 14
    "click TFormDane.SpeedButtonWezly\n"         // 15
    "click TFormDane.CofnijWezly\n";             // 16
constexpr int kPoPrzesunieciu = 4, kZepsuj = 6, kPoCofnieciu = 11, kNapraw = 13;

// A folder's files, by name (folders as "<folder>").
std::map<std::string, std::string> Pliki(const fs::path& f) {
  std::map<std::string, std::string> m;
  for (const auto& e : fs::directory_iterator(f)) {
    const std::string n = e.path().filename().string();
    if (e.is_directory()) {
      m[n] = "<folder>";
      continue;
    }
    std::ifstream in(e.path(), std::ios::binary);
    m[n] = std::string(std::istreambuf_iterator<char>(in), {});
  }
  return m;
}

// The names of the files that differ between two snapshots (changed, made
// or gone), so that a failure names them rather than print their bytes.
std::string Roznice(const std::map<std::string, std::string>& a, const std::map<std::string, std::string>& b) {
  std::string r;
  for (const auto& [n, t] : a)
    if (!b.count(n) || b.at(n) != t) r += " " + n;
  for (const auto& [n, t] : b)
    if (!a.count(n)) r += " " + n;
  return r;
}

// A small file system of its own for the task (tmpfs), when the test may
// mount one (as root); unmounted and removed when the object goes.
class MalyDysk {
 public:
  MalyDysk() {
    char wzor[] = "/tmp/qd6-dysk-XXXXXX";
    if (!::mkdtemp(wzor)) return;
    sciezka_ = wzor;
    // 64 pages: the task, its undo steps and the step's temporaries.
    if (::mount("tmpfs", wzor, "tmpfs", 0, "size=256k,mode=0777") != 0) {
      ::rmdir(wzor);
      sciezka_.clear();
    }
  }
  ~MalyDysk() {
    if (sciezka_.empty()) return;
    ::umount2(sciezka_.c_str(), MNT_DETACH);
    ::rmdir(sciezka_.c_str());
  }
  const std::string& Sciezka() const { return sciezka_; }
  // Fills the disk up to `zostaw` bytes.
  bool Zapelnij(std::uintmax_t zostaw) {
    struct statvfs s {};
    if (::statvfs(sciezka_.c_str(), &s) != 0) return false;
    const std::uintmax_t wolne = static_cast<std::uintmax_t>(s.f_bavail) * s.f_frsize;
    if (wolne < zostaw) return false;
    std::ofstream f(sciezka_ + "/wypelnienie", std::ios::binary);
    const std::string blok(4096, 'x');
    for (std::uintmax_t n = 0; n + 4096 <= wolne - zostaw; n += 4096) f << blok;
    return static_cast<bool>(f);
  }
  void Zwolnij() { fs::remove(sciezka_ + "/wypelnienie"); }

 private:
  std::string sciezka_;
};

struct PrzypadekCofania {
  const char* nazwa;
  enum { FolderNaPliku, TylkoDoOdczytu, PelnyDysk } rodzaj;
};

class CofanieBleduZapisu : public TestOkna {};

// The frame of 10 bays and 6 storeys (77 nodes, 1 848 bytes of .WEZ; 126
// bars, 5 040 bytes of .BEL), moved 1 m off the origin, so that "Przesuń do
// pkt.[0,0]" moves it back.
TEST_F(CofanieBleduZapisu, AFailedUndoLeavesTheTaskAsItWas) {
  const bool root = ::geteuid() == 0;
  const PrzypadekCofania przypadki[] = {{"folder w miejscu pliku prętów", PrzypadekCofania::FolderNaPliku},
                                        {"folder tylko do odczytu", PrzypadekCofania::TylkoDoOdczytu},
                                        {"pełny dysk", PrzypadekCofania::PelnyDysk}};
  std::string pominiete;
  for (const PrzypadekCofania& c : przypadki) {
    SCOPED_TRACE(c.nazwa);
    std::unique_ptr<MalyDysk> dysk;
    fs::path zadanie = folder_ / "zadanie";
    if (c.rodzaj == PrzypadekCofania::PelnyDysk) {
      dysk = std::make_unique<MalyDysk>();
      if (dysk->Sciezka().empty()) {
        pominiete += std::string(" ") + c.nazwa + " (tmpfs needs root)";
        continue;
      }
      zadanie = dysk->Sciezka();
    }
    for (const auto& e : fs::directory_iterator(folder_)) fs::remove_all(e.path());
    fs::create_directories(zadanie);
    ASSERT_TRUE(przyklad::ZapiszRameWielokondygnacyjna(zadanie.string(), "Test", 10, 6));
    {
      PlikZadania wez((zadanie / "Test.WEZ").string(), sizeof(TWezel));
      std::vector<TWezel> w;
      ASSERT_EQ(wez.CzytajWszystkie(w), StanPliku::Ok);
      for (TWezel& x : w) x.x += 1;
      ASSERT_EQ(wez.ZapiszWszystkie(w), StanPliku::Ok);
    }
    for (const auto& [rodzina, nazwa] : kPoradyStartowe)
      ASSERT_TRUE(ZapiszFlageRejestru(std::string(KluczBazowy) + "\\" + rodzina, nazwa, true));
    // The read-only folder binds an ordinary user only: as root the program
    // runs as one (nobody), to whom the test's files are open.
    const bool innyUzytkownik = root && c.rodzaj == PrzypadekCofania::TylkoDoOdczytu;
    fs::create_directories(folder_ / "run");
    const auto wszyscy = fs::perms::all;
    for (const fs::path& f : {folder_, folder_ / "run", zadanie}) fs::permissions(f, wszyscy);
    for (const auto& e : fs::directory_iterator(folder_))
      if (e.is_regular_file()) fs::permissions(e.path(), wszyscy);
    for (const auto& e : fs::directory_iterator(zadanie)) fs::permissions(e.path(), wszyscy);

    const testy::UruchomionyProgram u =
        testy::StartProgramu(std::string(QD6_BIN_DIR) + "/Tobrin6", {(zadanie / "Test").string()}, folder_.string(),
                             kSkrypt, {}, innyUzytkownik ? 65534 : -1);
    ::chmod(u.PlikSkryptu.c_str(), 0666);
    ASSERT_TRUE(testy::CzekajNaLinie(u.PlikSkryptu, kPoPrzesunieciu));
    const std::map<std::string, std::string> przesuniete = Pliki(zadanie);
    ASSERT_TRUE(przesuniete.count("Test.WEZ") && przesuniete.count("$W$.001"));
    switch (c.rodzaj) {
      case PrzypadekCofania::FolderNaPliku:
        fs::rename(zadanie / "Test.BEL", folder_ / "Test.BEL");
        fs::create_directory(zadanie / "Test.BEL");
        break;
      case PrzypadekCofania::TylkoDoOdczytu:
        fs::permissions(zadanie, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                     fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
        break;
      case PrzypadekCofania::PelnyDysk:
        // One page left: the nodes' temporary fits, the bars' (two pages)
        // does not.
        ASSERT_TRUE(dysk->Zapelnij(4096));
        break;
    }
    const std::map<std::string, std::string> zepsute = Pliki(zadanie);
    ASSERT_TRUE(testy::ZrobLinie(u.PlikSkryptu, kZepsuj));
    ASSERT_TRUE(testy::CzekajNaLinie(u.PlikSkryptu, kPoCofnieciu));
    EXPECT_EQ(Roznice(Pliki(zadanie), zepsute), "");
    switch (c.rodzaj) {
      case PrzypadekCofania::FolderNaPliku:
        fs::remove(zadanie / "Test.BEL");
        fs::rename(folder_ / "Test.BEL", zadanie / "Test.BEL");
        break;
      case PrzypadekCofania::TylkoDoOdczytu:
        fs::permissions(zadanie, wszyscy);
        break;
      case PrzypadekCofania::PelnyDysk:
        dysk->Zwolnij();
        break;
    }
    EXPECT_EQ(Roznice(Pliki(zadanie), przesuniete), "");
    ASSERT_TRUE(testy::ZrobLinie(u.PlikSkryptu, kNapraw));
    const testy::WynikProgramu w = testy::CzekajNaProgram(u);
    EXPECT_EQ(w.Kod, 0) << w.Bledy;
    // The undo went through: the nodes are 1 m off the origin again.
    std::vector<TWezel> wezly;
    ASSERT_EQ(PlikZadania((zadanie / "Test.WEZ").string(), sizeof(TWezel)).CzytajWszystkie(wezly), StanPliku::Ok);
    ASSERT_EQ(wezly.size(), 77u);
    EXPECT_DOUBLE_EQ(wezly[0].x, 1);
    EXPECT_DOUBLE_EQ(wezly[76].x, 61);
    for (const auto& e : fs::directory_iterator(zadanie))
      EXPECT_EQ(e.path().filename().string().find(".~"), std::string::npos) << e.path();
  }
  if (!pominiete.empty()) GTEST_SKIP() << "not tried:" << pominiete;
}

}  // namespace
}  // namespace qd6::edytor::test
