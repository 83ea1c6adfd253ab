#include "platform/instalacja.h"

#include <cstdlib>

#include "platform/pliki.h"

// The data and library folders of an installation relative to its program
// folder; the build sets them from its install folders.
#ifndef QD6_DANE_WZGLEDEM_PROGRAMOW
#define QD6_DANE_WZGLEDEM_PROGRAMOW "../share/qd6"
#endif
#ifndef QD6_BIBLIOTEKI_WZGLEDEM_PROGRAMOW
#define QD6_BIBLIOTEKI_WZGLEDEM_PROGRAMOW "../lib"
#endif

namespace qd6::platform {

namespace {

std::string BezUkosnika(std::string s) {
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

// "a/b/../c" as "a/c": the folders are compared and shown without the
// steps up that the relative install folders bring.
std::string Uprosc(const std::string& sciezka) {
  std::vector<std::string> czesci;
  std::size_t p = 0;
  const bool bezwzgledna = !sciezka.empty() && sciezka.front() == '/';
  while (p <= sciezka.size()) {
    std::size_t k = sciezka.find('/', p);
    if (k == std::string::npos) k = sciezka.size();
    std::string c = sciezka.substr(p, k - p);
    if (c == "..") {
      if (!czesci.empty() && czesci.back() != "..")
        czesci.pop_back();
      else if (!bezwzgledna)
        czesci.push_back(c);
    } else if (!c.empty() && c != ".") {
      czesci.push_back(c);
    }
    p = k + 1;
  }
  std::string w = bezwzgledna ? "/" : "";
  for (std::size_t i = 0; i < czesci.size(); ++i) w += (i ? "/" : "") + czesci[i];
  return w.empty() ? "." : w;
}

std::string Obok(const std::string& folder, const std::string& wzgledna) {
  return Uprosc(folder + "/" + wzgledna);
}

void DodajFolderyXdg(std::vector<std::string>& w) {
  if (const char* dom = std::getenv("XDG_DATA_HOME"); dom && *dom) {
    w.push_back(Uprosc(std::string(dom) + "/qd6"));
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    w.push_back(Uprosc(std::string(home) + "/.local/share/qd6"));
  }
  const char* env = std::getenv("XDG_DATA_DIRS");
  const std::string dirs = env && *env ? env : "/usr/local/share:/usr/share";
  std::size_t p = 0;
  while (p <= dirs.size()) {
    std::size_t k = dirs.find(':', p);
    if (k == std::string::npos) k = dirs.size();
    // Relative entries are not valid by the XDG rules and are skipped.
    if (const std::string d = dirs.substr(p, k - p); !d.empty() && d.front() == '/')
      w.push_back(Uprosc(d + "/qd6"));
    p = k + 1;
  }
}

bool MaDane(const std::string& folder) {
  for (const std::string& plik : DataFiles())
    if (!FileExists(folder + "/" + plik)) return false;
  return true;
}

}  // namespace

const std::vector<std::string>& DataFiles() {
  // The description file, the editor's hints, the steel profile base and
  // the scheme picture of the RC calculator.
  static const std::vector<std::string> pliki{"OPISY.POL", "TOBRIN6.HLP", "PROFILE.DAT", "Przekroj.bmp"};
  return pliki;
}

std::vector<std::string> DataFolderCandidates() {
  const std::string programy = ProgramFolder();
  std::vector<std::string> w{programy, Obok(programy, QD6_DANE_WZGLEDEM_PROGRAMOW)};
  DodajFolderyXdg(w);
  return w;
}

std::string DataFolder() {
  if (ProgramFolderIsSet()) return ProgramFolder();
  for (const std::string& f : DataFolderCandidates())
    if (MaDane(f)) return f;
  return {};
}

std::string DataFolderOf(const std::string& programFolder) {
  const std::string wlasny = ProgramFolder();
  const std::string folder = programFolder.empty() ? wlasny : BezUkosnika(programFolder);
  if (folder != wlasny) return folder;
  const std::string dane = DataFolder();
  return dane.empty() ? folder : dane;
}

std::string DataFile(const std::string& programFolder, const std::string& name) {
  const std::string folder = DataFolderOf(programFolder);
  return (folder == "/" ? "" : folder) + "/" + name;
}

std::vector<std::string> LibraryFolders() {
  const std::string programy = ProgramFolder();
  return {programy, Obok(programy, QD6_BIBLIOTEKI_WZGLEDEM_PROGRAMOW)};
}

}  // namespace qd6::platform
