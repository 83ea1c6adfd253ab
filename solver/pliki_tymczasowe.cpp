#include "solver/pliki_tymczasowe.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/okna.h"
#include "platform/pliki.h"
#include "solver/okno_obliczen.h"

namespace qd6::kalder {

namespace {

const char* const kNazwyTymczasowe[] = {"A.$$$",      "Apo.$$$",    "Disp.$$$",   "MacBel.$$$", "MacBSW.$$$",
                                        "MacPly.$$$", "MacPSW.$$$", "MacPls.$$$", "MacPSE.$$$", "MacPod.$$$",
                                        "MacWin.$$$", "SilWez.$$$", "SilWe0.$$$", "Sis.$$$",    "Przem0.$$$",
                                        "Hmax.$$$",   "Korekta.$$$"};

// The task name: the path after its last separator.
std::string NazwaZadania(const std::string& sciezkaZadania) {
  const auto k = sciezkaZadania.find_last_of('/');
  return k == std::string::npos ? sciezkaZadania : sciezkaZadania.substr(k + 1);
}

// The path as one absolute, normalised text (links resolved where the
// folders exist), so that two spellings of one place give one lock.
std::string Kanoniczna(const std::string& sciezka) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path p = fs::absolute(sciezka, ec);
  if (ec) return sciezka;
  fs::path c = fs::weakly_canonical(p, ec);
  return ec ? p.lexically_normal().string() : c.string();
}

// A registration name for a path: the program's name and a 64-bit FNV-1a
// hash of the path in hexadecimal (registration names are identifiers).
std::string NazwaBlokady(const char* rodzaj, const std::string& sciezka) {
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned char c : sciezka) {
    h ^= c;
    h *= 1099511628211ull;
  }
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
  return std::string("Kalder6_") + rodzaj + "_" + hex;
}

}  // namespace

std::string FolderTymczasowy(int dyskTymczasowy) {
  if (dyskTymczasowy >= 1 && dyskTymczasowy <= 26) {
    std::string f(1, static_cast<char>('A' + dyskTymczasowy - 1));
    return f + ":\\";
  }
  return {};
}

std::string FolderRoboczy(int dyskTymczasowy, const std::string& sciezkaZadania) {
  const std::string nazwa = NazwaZadania(sciezkaZadania);
  if (nazwa.empty()) return platform::FromWindowsPath(FolderTymczasowy(dyskTymczasowy));
  // The drive's root, which the system names in the Windows form, turned;
  // the task's name taken as it stands.
  return platform::FromWindowsPath(FolderTymczasowy(dyskTymczasowy)) + nazwa + ".$$$/";
}

std::string SciezkaTymczasowa(int dyskTymczasowy, const std::string& sciezkaZadania, std::string_view nazwa) {
  return FolderRoboczy(dyskTymczasowy, sciezkaZadania) + std::string(nazwa);
}

void UsunPlikiTymczasowe(int dyskTymczasowy, const std::string& sciezkaZadania) {
  for (const char* n : kNazwyTymczasowe) {
    std::string s = SciezkaTymczasowa(dyskTymczasowy, sciezkaZadania, n);
    if (platform::FileExists(s)) static_cast<void>(platform::RemoveFile(s));  // clean-up: a file left behind is written anew
  }
  if (!NazwaZadania(sciezkaZadania).empty())
    static_cast<void>(platform::RemoveFolder(FolderRoboczy(dyskTymczasowy, sciezkaZadania)));  // only when emptied
  if (!sciezkaZadania.empty()) {
    for (const char* roz : {".TEB", ".TEP"}) {
      std::string s = sciezkaZadania + roz;
      if (platform::FileExists(s)) static_cast<void>(platform::RemoveFile(s));  // clean-up: a file left behind is written anew
    }
  }
}

void UsunPozostalosciPrzebiegu(int dyskTymczasowy, const std::string& sciezkaZadania) {
  if (NazwaZadania(sciezkaZadania).empty()) return;
  const std::string folder = FolderRoboczy(dyskTymczasowy, sciezkaZadania);
  std::error_code ec;
  // A link in its place is removed as a link; nothing outside is touched.
  std::filesystem::remove_all(folder, ec);
}

BlokadaPrzebiegu::BlokadaPrzebiegu() = default;
BlokadaPrzebiegu::~BlokadaPrzebiegu() = default;

bool BlokadaPrzebiegu::Zajeta() const { return zadanie_ && zadanie_->Held() && folder_ && folder_->Held(); }

bool BlokadaPrzebiegu::Zajmij(int dyskTymczasowy, const std::string& sciezkaZadania) {
  if (Zajeta()) return true;
  Zwolnij();
  zadanie_ = std::make_unique<platform::ExclusiveRegistration>(NazwaBlokady("Z", Kanoniczna(sciezkaZadania)));
  if (zadanie_->Held()) {
    const std::string folder = FolderRoboczy(dyskTymczasowy, sciezkaZadania);
    folder_ = std::make_unique<platform::ExclusiveRegistration>(NazwaBlokady("F", Kanoniczna(folder)));
  }
  obca_ = (zadanie_ && zadanie_->HeldElsewhere()) || (folder_ && folder_->HeldElsewhere());
  if (Zajeta()) return true;
  const bool obca = obca_;
  Zwolnij();
  obca_ = obca;
  // Without a runtime folder no lock can be had: the run goes on unguarded
  // rather than not at all.
  return !obca;
}

void BlokadaPrzebiegu::Zwolnij() {
  folder_.reset();
  zadanie_.reset();
  obca_ = false;
}

std::string TekstPotrzeby(std::int64_t potrzeba) {
  std::int64_t w = potrzeba / 1024 / 1024;
  const char* jednostka = "MB";
  if (w > 1024) {
    w /= 1024;
    jednostka = "GB";
  }
  return "Potrzeba: " + std::to_string(w) + jednostka;
}

std::int64_t WolneNaDysku(int dysk) {
  const std::string f = FolderTymczasowy(dysk);
  return platform::DiskFree(f.empty() ? std::string(".") : f);
}

bool SprawdzMiejsceNaDysku(std::int64_t potrzeba, bool etapElementow, const LicznikiElementow& l, int dysk,
                           const std::string& sciezkaZadania, OknoObliczen& okno, std::int64_t wolne) {
  if (wolne < 0) wolne = WolneNaDysku(dysk);
  if (wolne >= potrzeba) return true;
  if (!etapElementow) potrzeba += 3032 * l.prety + 4744 * l.plaskie + 144 * l.podpory + l.rekordyEGR;
  okno.Komunikat({"BŁĄD", "Za mały dysk", TekstPotrzeby(potrzeba)});
  UsunPlikiTymczasowe(dysk, sciezkaZadania);
  return false;
}

}  // namespace qd6::kalder
