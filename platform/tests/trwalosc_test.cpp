// The whole-file rewrite survives a power cut: the new contents and the
// temporary name reach the disk before the rename, and the rename itself
// after it. The calls are watched by standing in for fsync and rename in
// this test program (the real ones still run).
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/pliki.h"

namespace {

struct Wywolanie {
  std::string co, sciezka, cel;
};
bool g_zapisuj = false;
std::vector<Wywolanie>& Wywolania() {
  static std::vector<Wywolanie> w;
  return w;
}

std::string SciezkaDeskryptora(int fd) {
  char bufor[PATH_MAX] = {};
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t n = ::readlink(link.c_str(), bufor, sizeof bufor - 1);
  return n > 0 ? std::string(bufor, static_cast<std::size_t>(n)) : std::string();
}

}  // namespace

extern "C" int fsync(int fd) {
  using F = int (*)(int);
  static F prawdziwa = reinterpret_cast<F>(::dlsym(RTLD_NEXT, "fsync"));
  if (g_zapisuj) Wywolania().push_back({"fsync", SciezkaDeskryptora(fd), ""});
  return prawdziwa(fd);
}

extern "C" int rename(const char* z, const char* na) {
  using F = int (*)(const char*, const char*);
  static F prawdziwa = reinterpret_cast<F>(::dlsym(RTLD_NEXT, "rename"));
  if (g_zapisuj) {
    namespace fs = std::filesystem;
    Wywolania().push_back({"rename", fs::absolute(z).lexically_normal().string(),
                           fs::absolute(na).lexically_normal().string()});
  }
  return prawdziwa(z, na);
}

namespace {

namespace fs = std::filesystem;

TEST(Trwalosc, PlikIFolderNaDyskuPrzedIPoZmianieNazwy) {
  const fs::path folder = fs::canonical(fs::path(QD6_TEST_WORK_DIR)) / "trwalosc";
  fs::remove_all(folder);
  fs::create_directories(folder);
  const std::string cel = (folder / "T.OGL").string();
  Wywolania().clear();
  g_zapisuj = true;
  ASSERT_TRUE(qd6::platform::WriteFileAtomically(cel, std::string(528, 'x')));
  g_zapisuj = false;

  const auto& w = Wywolania();
  std::size_t zmiana = w.size();
  for (std::size_t i = 0; i < w.size(); ++i)
    if (w[i].co == "rename" && w[i].cel == cel) zmiana = i;
  ASSERT_LT(zmiana, w.size()) << "no rename onto the target";
  const std::string tymczasowy = w[zmiana].sciezka;
  bool plikPrzed = false, folderPrzed = false, folderPo = false;
  for (std::size_t i = 0; i < w.size(); ++i) {
    if (w[i].co != "fsync") continue;
    if (i < zmiana && w[i].sciezka == tymczasowy) plikPrzed = true;
    if (i < zmiana && w[i].sciezka == folder.string()) folderPrzed = true;
    if (i > zmiana && w[i].sciezka == folder.string()) folderPo = true;
  }
  EXPECT_TRUE(plikPrzed) << "the new contents were not flushed before the rename";
  EXPECT_TRUE(folderPrzed) << "the folder was not flushed before the rename";
  EXPECT_TRUE(folderPo) << "the rename was not flushed";
  std::string tresc;
  ASSERT_TRUE(qd6::platform::ReadWholeFile(cel, tresc));
  EXPECT_EQ(tresc, std::string(528, 'x'));
}

}  // namespace
